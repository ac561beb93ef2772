// Resizing one value at a time, in plain arithmetic. Only the weights of four and six taps come from the library.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <numeric>

#include "geometry/resize/resize.h"
#include "prepared.h"

namespace rvx::test {

/// One export, behind the arguments of the widest form.
template <class T>
struct Export {
    // Also used as the label in failure messages, and the constructor reads the channel count out
    // of it.
    const char* name;
    int channels;
    bool wide;
    std::function<RvxStatus(const T*, int, T*, int, RvxiPoint, AnySize, RvxiBorderType, const RvxiResizeSpec*, Rvx8u*)>
        call;

    // The channel count is the digit after the first "_C" of the name, so rvxiResizeCubic_8u_C3R
    // gives 3, and a name has to contain "_C". A form counts as wide when its steps take eight
    // bytes.
    template <class Step, class... Rest>
    Export(Named<RvxStatus(const T*, Step, T*, Step, Rest...)> function)
        : name(function.name), channels(std::strstr(name, "_C")[2] - '0'), wide(sizeof(Step) == 8) {
        call = [function](const T* pSrc, int srcStep, T* pDst, int dstStep, RvxiPoint at, AnySize size,
                          [[maybe_unused]] RvxiBorderType border, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer) {
            // Four remaining parameters are the point, size, specification and buffer: such a form
            // has no border, so the given one is dropped. Other forms get a null border value.
            if constexpr (sizeof...(Rest) == 4)
                return function(pSrc, srcStep, pDst, dstStep, {at.x, at.y}, size, pSpec, pBuffer);
            else return function(pSrc, srcStep, pDst, dstStep, {at.x, at.y}, size, border, nullptr, pSpec, pBuffer);
        };
    }
};

struct Position {
    int index;
    double fraction;
    float weights[6];
    // Set once clamping has moved at least one tap. Taps that lie in a margin in memory leave it
    // false.
    bool inFrame;
    int taps[6];  ///< Replicated where the border says so.
};

inline std::vector<Position> positionsOf(Kind kind, int src, int dst, bool lowInMemory, bool highInMemory) {
    std::vector<Position> positions(dst);
    const double scale = double(src) / dst;
    for (int i = 0; i < dst; ++i) {
        Position& p = positions[i];
        // Pixel centres are aligned. From 8 to 16 pixels, i = 0 gives 0.5 * 0.5 - 0.5 = -0.25,
        // hence index -1 and fraction 0.75.
        const double x = std::fma(i + 0.5, scale, -0.5);
        // Nearest stays in integers, and the - 1 sends a centre on the boundary of two pixels to
        // the lower one: 6 to 1 pixels gives (6 - 1) / 2 = 2, not 3.
        p.index = kind.radius ? int(std::floor(x)) : int((int64_t{2 * i + 1} * src - 1) / (2 * dst));
        p.fraction = x - p.index;
        const auto fraction = float(p.fraction);
        if (kind.interpolation == rvxInterpCubic3)
            resize::ownResizeCubicCoefs(&fraction, 1, kind.valueB, kind.valueC, p.weights);
        if (kind.interpolation == rvxInterpLanczos) resize::ownResizeLanczosCoefs(&fraction, 1, kind.radius, p.weights);
        for (int k = 0; k < 2 * kind.radius; ++k) {
            const int tap = p.index - kind.radius + 1 + k;
            p.taps[k] = std::clamp(tap, lowInMemory ? tap : 0, highInMemory ? std::max(tap, 0) : src - 1);
            p.inFrame |= p.taps[k] != tap;
        }
    }
    return positions;
}

/// `at(x, y)` is one channel of the source.
template <class T, class At>
T linearValue(const Position& x, const Position& y, At at) {
    if constexpr (std::is_same_v<T, Rvx8u>) {
        const auto mix = [](int a, int b, const Position& p) {
            // Weights have 14 fractional bits; the small addend lifts a product that falls just
            // short of an integer before truncation.
            const int w = int(p.fraction * 16384 + 1e-7);
            return a * (16384 - w) + b * w;
        };
        const auto row = [&](int k) { return mix(at(x.taps[0], y.taps[k]), at(x.taps[1], y.taps[k]), x); };
        // Rows keep 6 of their 14 fractional bits, and the second mix brings them to 20. A flat 7
        // gives 114688, then 448, then 7340032, which shifts back to 7.
        if (!x.inFrame && !y.inFrame) return T((mix((row(0) + 128) >> 8, (row(1) + 128) >> 8, y) + (1 << 19)) >> 20);
        // In the frame the two taps of the clamped axis are the same pixel, so one pass along the
        // other axis is enough.
        const int sum = y.inFrame ? row(0) : mix(at(x.taps[0], y.taps[0]), at(x.taps[0], y.taps[1]), y);
        // A remainder of 8192 rounds up, and under an odd quotient 8191 does as well.
        return T((sum + 8192 + (sum >> 14 & 1)) >> 14);
    } else {
        using Real = std::conditional_t<std::is_same_v<T, double>, double, float>;
        const auto mix = [](Real a, Real b, const Position& p) { return std::fma(Real(p.fraction), b - a, a); };
        const auto row = [&](int k) { return mix(at(x.taps[0], y.taps[k]), at(x.taps[1], y.taps[k]), x); };
        if (y.inFrame) return roundedTo<T>(row(0));
        if (x.inFrame) return roundedTo<T>(mix(at(x.taps[0], y.taps[0]), at(x.taps[0], y.taps[1]), y));
        return roundedTo<T>(mix(row(0), row(1), y));
    }
}

/// A grouping such as "13+20": each group is a product followed by fused steps.
inline float groupedSum(std::string_view grouping, const float* values, const float* weights) {
    // Digits index both arrays. The order of the fused steps and of the additions decides the last
    // bits of a float sum, so a grouping must not be rearranged.
    if (const size_t plus = grouping.find('+'); plus != grouping.npos)
        return groupedSum(grouping.substr(0, plus), values, weights) +
               groupedSum(grouping.substr(plus + 1), values, weights);
    float sum = values[grouping[0] - '0'] * weights[grouping[0] - '0'];
    for (const char k : grouping.substr(1)) sum = std::fma(values[k - '0'], weights[k - '0'], sum);
    return sum;
}

template <class T, class At>
T modelValue(Kind kind, int channels, const Position& x, const Position& y, At at) {
    if (kind.radius == 0) return at(x.index, y.index);
    if (kind.radius == 1) return linearValue<T>(x, y, at);
    const bool four = kind.radius == 2, inFrame = x.inFrame || y.inFrame;
    const char* across = four            ? (channels == 4 && std::is_integral_v<T> ? "21+30" : "13+20")
                         : channels == 1 ? "215+340"
                                         : "421+530";
    // In the frame, four taps are summed as one fused chain instead of two groups.
    const char* down = four ? (inFrame ? "1023" : "10+32") : inFrame ? "035+124" : "420+531";
    float rows[6], samples[6];
    for (int r = 0; r < 2 * kind.radius; ++r) {
        for (int k = 0; k < 2 * kind.radius; ++k) samples[k] = float(at(x.taps[k], y.taps[r]));
        rows[r] = groupedSum(across, samples, x.weights);
    }
    return roundedTo<T>(groupedSum(down, rows, y.weights));
}

}  // namespace rvx::test
