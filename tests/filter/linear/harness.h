// Runs a bordered filter on guarded memory and compares every element with a model of one window.
#pragma once

#include <rvxip/filter.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <functional>
#include <sstream>

#include "base/layout.h"
#include "support/support.h"

namespace rvx::test {

template <class T>
struct Export {
    Named<RvxStatus(const T*, int, T*, int, RvxiSize, RvxiBorderType, const T*, const RvxiFilterBorderSpec*, Rvx8u*)>
        call;
    int channels;
};

// The index counts exports, not channels: k8u[1] has three channels and k8u[2] has four.
inline const Export<Rvx8u> k8u[] = {{RVX_NAMED(rvxiFilterBorder_8u_C1R), 1},
                                    {RVX_NAMED(rvxiFilterBorder_8u_C3R), 3},
                                    {RVX_NAMED(rvxiFilterBorder_8u_C4R), 4}};
inline const Export<Rvx16s> k16s[] = {{RVX_NAMED(rvxiFilterBorder_16s_C1R), 1},
                                      {RVX_NAMED(rvxiFilterBorder_16s_C3R), 3},
                                      {RVX_NAMED(rvxiFilterBorder_16s_C4R), 4}};
inline const Export<Rvx16u> k16u[] = {{RVX_NAMED(rvxiFilterBorder_16u_C1R), 1},
                                      {RVX_NAMED(rvxiFilterBorder_16u_C3R), 3},
                                      {RVX_NAMED(rvxiFilterBorder_16u_C4R), 4}};
inline const Export<Rvx32f> k32f[] = {{RVX_NAMED(rvxiFilterBorder_32f_C1R), 1},
                                      {RVX_NAMED(rvxiFilterBorder_32f_C3R), 3},
                                      {RVX_NAMED(rvxiFilterBorder_32f_C4R), 4}};
inline const Export<Rvx64f> k64f = {RVX_NAMED(rvxiFilterBorder_64f_C1R), 1};

template <class K>
struct Call {
    // Tests fill these fields by position, so their order matters. The kernel is stored row by row
    // and needs size.width * size.height values.
    RvxiSize roi, size;
    std::vector<K> kernel = {};
    RvxiBorderType border = rvxBorderInMem;
    RvxRoundMode mode = rvxRndNear;
    int divisor = 1, offset = 0;
    int callerRounding = FE_TONEAREST;
};

/// One destination element, as a model sees it.
template <class T>
struct Window {
    RvxiSize region;
    int x, y;  ///< Within the region.
    int channels;
    // Row and column count from the window's top left pixel, not from the anchor.
    std::function<T(int row, int column)> at;
    std::function<uintptr_t(int row)> address;  ///< Only where the whole border is in memory.
};

template <class T>
using Model = std::type_identity_t<std::function<T(const Window<T>&)>>;

/// One direction of a bordered ROI.
struct Axis {
    int length, mask, kind;
    bool startInMemory, endInMemory;

    int anchor() const { return (mask - 1) / 2; }
    int before() const { return startInMemory ? anchor() : 0; }
    // For a mask of 4 the anchor is 1, so one pixel before the ROI and two behind it are stored,
    // mask - 1 in all; for a mask of 5 it is two and two.
    int stored() const { return before() + length + (endInMemory ? mask / 2 : 0); }
    int firstBand() const { return startInMemory ? 0 : anchor(); }
    int lastBand() const { return endInMemory ? 0 : mask == 2 && kind == rvxBorderMirror ? 2 : mask / 2; }

    /// Where a position of the ROI, or beyond it, is found among the stored pixels; -1 for the constant.
    int source(int i) const {
        // Mirroring does not repeat the edge pixel, and a wide kernel may bounce several times:
        // with 3 stored pixels, -5 becomes 5, then -1, then 1. A single stored pixel needs the
        // test inside the loop, since i would otherwise change its sign without end.
        for (i += before(); i < 0 || i >= stored(); i = i < 0 ? -i : 2 * (stored() - 1) - i) {
            if (kind == rvxBorderConst) return -1;
            if (kind == rvxBorderReplicate || stored() == 1) return std::clamp(i, 0, stored() - 1);
        }
        return i;
    }
    /// The start and the length of the band that holds a position.
    std::pair<int, int> band(int i) const {
        // With length 10, mask 5 and neither side in memory the bands are {0, 2}, {2, 6} and {8,
        // 2}. The middle one is not empty as long as the length exceeds the mask, which `check`
        // makes sure of before it asks for a band.
        if (i < firstBand()) return {0, firstBand()};
        if (i >= length - lastBand()) return {length - lastBand(), lastBand()};
        return {firstBand(), length - firstBand() - lastBand()};
    }
    bool isInner(int i) const { return i >= firstBand() && i < length - lastBand(); }
};

template <class K>
RvxStatus init(const Call<K>& call, RvxDataType type, int channels, RvxiFilterBorderSpec* spec) {
    const K* kernel = call.kernel.data();
    if constexpr (sizeof(K) == 2)
        return rvxiFilterBorderInit_16s(kernel, call.size, call.divisor, type, channels, call.mode, spec);
    else if constexpr (sizeof(K) == 4)
        return rvxiFilterBorderInit_32f(kernel, call.size, type, channels, call.mode, spec);
    else return rvxiFilterBorderInit_64f(kernel, call.size, type, channels, call.mode, spec);
}

template <class T, class K>
bool check(const Export<T>& filter, const Call<K>& call, const std::type_identity_t<std::function<T()>>& pixel,
           const Model<T>& model) {
    const int channels = filter.channels, border = call.border;
    const auto axis = [&](int length, int mask, int start, int end) {
        return Axis{length, mask, border & 15, (border & start) != 0, (border & end) != 0};
    };
    const Axis across = axis(call.roi.width, call.size.width, rvxBorderInMemLeft, rvxBorderInMemRight);
    const Axis down = axis(call.roi.height, call.size.height, rvxBorderInMemTop, rvxBorderInMemBottom);
    const Guard guard = randomIn(0, 1) ? Guard::behind : Guard::inFront;
    const Shape shape{call.roi.width, call.roi.height, randomIn(0, 2), guard, randomIn(0, 1)};
    // The source is sized by `stored()`, so it has border pixels only on the sides that the border
    // type declares to be in memory; a filter that reads others leaves the image.
    const Image<T> src(shape.resized(across.stored(), down.stored()), channels, pixel), dst(shape, channels);
    const Image<T> constant({1, 1}, channels, pixel);

    int specBytes = 0, bufferBytes = 0;
    EXPECT_EQ(
        rvxiFilterBorderGetSize(call.size, call.roi, kDataType<T>, kDataType<K>, channels, &specBytes, &bufferBytes),
        0);
    const Buffer block(specBytes), buffer(bufferBytes, guard);
    auto* const spec = block.data<RvxiFilterBorderSpec>();
    EXPECT_EQ(init(call, kDataType<T>, channels, spec), rvxStsNoError);
    // The offset is not an argument of the init functions. Setting it also passes a hint, which
    // repeats the accurate flag of the mode so that the two agree.
    if (call.offset != 0) {
        const RvxHint hint = call.mode & rvxRndAccurateFlag ? rvxHintAccurate : rvxHintFast;
        EXPECT_EQ(rvxiFilterBorderSetMode(hint, call.offset, spec), rvxStsNoError);
    }

    std::ostringstream what;
    what << filter.call.name << ", kernel " << call.size.width << " x " << call.size.height << ", border " << border
         << ", mode " << call.mode << ", divisor " << call.divisor << ", offset " << call.offset << ", rounding "
         << call.callerRounding;
    // Lives to the end of the function, so the model below runs under the caller's control just as
    // the filter does; a model that needs another one asks `under` for it.
    const CallerRounding rounding(call.callerRounding);
    EXPECT_EQ(filter.call(src.data(across.before(), down.before()), src.step(), dst.data(), dst.step(), call.roi,
                          border, constant.data(), spec, buffer.data()),
              rvxStsNoError);
    EXPECT_TRUE(border < rvxBorderInMem || buffer.isUntouched()) << what.str();

    const bool split = across.length > across.mask && down.length > down.mask;
    const auto expected = [&](int x, int y, int c) {
        // The top and bottom bands span the full width, and only inner rows are cut into left,
        // middle and right. In a 10 x 7 ROI with a 3 x 3 kernel and nothing in memory, x = 3, y =
        // 0 lies in a 10 x 1 region, and x = 5, y = 3 in one of 8 x 5, at (4, 2).
        const auto [top, height] = split ? down.band(y) : std::pair{0, down.length};
        const auto [left, width] = split && down.isInner(y) ? across.band(x) : std::pair{0, across.length};
        const auto at = [&](int row, int column) {
            const int u = across.source(x + column - across.anchor()), v = down.source(y + row - down.anchor());
            return u < 0 || v < 0 ? constant(0, 0, c) : src(u, v, c);
        };
        // Column x of the source is the window's leftmost pixel because `before()` pixels precede
        // the ROI; this holds only where the border is in memory.
        const auto address = [&](int row) { return reinterpret_cast<uintptr_t>(src.data(x, y + row)); };
        return model({{width, height}, x - left, y - top, channels, at, address});
    };
    return expectPixels(what.str(), dst, expected, {.anyNan = true});
}

/// The compiler must not move the arithmetic of `compute` out of the rounding that is set for it.
[[gnu::noipa]] inline long double under(int rounding, const std::function<long double()>& compute) {
    const CallerRounding scope(rounding);
    return compute();
}

template <class T>
T oneOf(std::initializer_list<T> values) {
    // A value listed twice is drawn twice as often, which `randomCall` uses to favour
    // FE_TONEAREST. An empty list would divide by zero.
    return values.begin()[randomBits() % values.size()];
}

/// Any border, rounding mode and rounding control, with a kernel that is yet to be filled.
template <class K>
Call<K> randomCall(RvxiSize roi, RvxiSize size) {
    // The factor randomIn(0, 1) leaves about half of the borders with no side in memory; the
    // others get a random set of the four sides. Double kernels keep rvxRndNear.
    return {
        .roi = roi,
        .size = size,
        .kernel = std::vector<K>(size.width * size.height),
        .border = oneOf({rvxBorderReplicate, rvxBorderMirror, rvxBorderConst}) + 16 * randomIn(0, 1) * randomIn(0, 15),
        .mode = sizeof(K) == 8 ? rvxRndNear : randomIn(0, 2),
        .callerRounding = oneOf({FE_TONEAREST, FE_TONEAREST, FE_TOWARDZERO, FE_UPWARD, FE_DOWNWARD})};
}

/// Mostly small, and now and then long enough for several tiles, or for several pieces of a strip.
inline RvxiSize randomRoi() {
    if (randomIn(0, 15) > 0) return {randomIn(1, oneOf({9, 80})), randomIn(1, 12)};
    return oneOf<RvxiSize>({{randomIn(1000, 1100), randomIn(1, 5)}, {randomIn(1, 12), randomIn(300, 1400)}});
}

/// Rounds by a mode, without the help of the floating-point control.
inline long double roundBy(RvxRoundMode mode, long double v) {
    // `mode` must come without the accurate flag, or the comparisons fail. The near mode halves a
    // tie first: 2.5 gives 2 * round(1.25) = 2 and 3.5 gives 2 * round(1.75) = 4. The financial
    // mode takes 2.5 to 3 and -2.5 to -3.
    if (mode == rvxRndZero) return std::trunc(v);
    const bool tie = std::fabs(v - std::trunc(v)) == 0.5L;
    return mode == rvxRndNear && tie ? 2 * std::round(v / 2) : std::round(v);
}

}  // namespace rvx::test
