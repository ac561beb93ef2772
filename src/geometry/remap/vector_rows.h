// The rows of remaps in vectors of 16 points, with their taps gathered. They give the bits of the one-point kernels,
// point for point.
#pragma once

#include <algorithm>
#include <array>
#include <utility>

#include "geometry/remap/catmull_rom.h"
#include "geometry/remap/cubic.h"
#include "geometry/remap/linear.h"
#include "geometry/remap/windows.h"
#include "simd/pieces.h"
#include "simd/simd.h"

namespace rvx::remap::vector {

inline constexpr int kLanes = 16;
using Floats = simd::Vec<float, kLanes>;
using Ints = simd::Vec<int32_t, kLanes>;
using Lanes = simd::Mask<float, kLanes>;
/// Coordinates and fractions in the map's type.
template <class R>
using Reals = simd::Vec<R, kLanes>;
/// Gathered elements: integers, the bits of floats, or doubles.
template <class T>
using Elements = std::conditional_t<std::is_same_v<T, double>, simd::Vec<double, kLanes>, Ints>;

/// The region's bounds in the map's type, and the band of one pixel around it.
template <class R>
struct Region {
    Reals<R> xMin, xMax, yMin, yMax;

    explicit Region(const Bounds& b) : xMin(R(b.xMin)), xMax(R(b.xMax)), yMin(R(b.yMin)), yMax(R(b.yMax)) {}

    /// NaN never.
    RVX_INLINE simd::Mask<R, kLanes> contains(Reals<R> x, Reals<R> y) const {
        return (x >= xMin) & (x <= xMax) & (y >= yMin) & (y <= yMax);
    }
    /// NaN never.
    RVX_INLINE simd::Mask<R, kLanes> excludes(Reals<R> x, Reals<R> y) const {
        return (x < xMin) | (x > xMax) | (y < yMin) | (y > yMax);
    }
    /// Outside, but by at most a pixel along each axis; NaN never.
    RVX_INLINE simd::Mask<R, kLanes> band(Reals<R> x, Reals<R> y) const {
        const auto beyond = (x < xMin - R(1)) | (x > xMax + R(1)) | (y < yMin - R(1)) | (y > yMax + R(1));
        return excludes(x, y) & ~beyond;
    }
};

/// Whether 32-bit byte offsets reach every pixel, and 4-byte gathers fit in the image from its first pixel on.
inline bool gathersFit(int64_t step, const Bounds& b, int pixelBytes) {
    const int64_t span = int64_t{b.yLast} * step + int64_t{b.xLast + 1} * pixelBytes;
    return step > 0 && span >= 4 && span < INT32_MAX - 64;
}

/// The element at each byte offset, from a 4-byte gather that ends at the element where it can, and starts at the
/// image otherwise; `chosen` lanes only.
template <class T>
RVX_INLINE Elements<T> gatherElements(const void* origin, Ints offsets, Lanes chosen) {
    if constexpr (sizeof(T) == 8) return simd::gather<double>(origin, offsets, simd::maskFor<double>(chosen));
    else if constexpr (sizeof(T) == 4) return simd::gather<int32_t>(origin, offsets, chosen);
    else {
        constexpr int32_t kBack = 4 - int32_t{sizeof(T)}, kMask = sizeof(T) == 1 ? 0xFF : 0xFFFF;
        const Ints start = simd::max(offsets - kBack, 0);
        const Ints element = simd::gather<int32_t>(origin, start, chosen) >> ((offsets - start) * 8) & kMask;
        constexpr int kSpare = 32 - 8 * int{sizeof(T)};
        return std::is_signed_v<T> ? (element << kSpare) >> kSpare : element;
    }
}

/// Two adjacent elements from one gather, `next` apart (0 or 1 elements): the first and then the second.
template <class T>
RVX_INLINE std::pair<Ints, Ints> gatherPair(const void* origin, Ints offsets, int32_t next, Lanes chosen) {
    if constexpr (sizeof(T) == 4) {
        return {simd::gather<int32_t>(origin, offsets, chosen),
                simd::gather<int32_t>(origin, offsets + 4 * next, chosen)};
    } else {
        // The pair ends within the image; an 8u gather reaches back two bytes for it, where there are two.
        constexpr int32_t kBack = sizeof(T) == 1 ? 2 : 0, kBits = 8 * sizeof(T), kMask = (1 << kBits) - 1;
        const Ints start = kBack ? simd::max(offsets - kBack, 0) : offsets;
        const Ints shift = (offsets - start) * 8;
        const Ints word = simd::gather<int32_t>(origin, start, chosen);
        const Ints first = word >> shift & kMask;
        return {first, next ? word >> (shift + kBits) & kMask : first};
    }
}

/// Stores the chosen lanes of integer or float results as elements; integers keep their low bits.
template <class T>
RVX_INLINE void storeChosen(T* dst, Elements<T> values, Lanes chosen, int count) {
    if constexpr (std::is_floating_point_v<T>) {
        const Reals<T> v = simd::bitCast<T>(values);
        if (count == kLanes && simd::all(chosen)) simd::store(dst, v);
        else simd::storeMasked(dst, v, simd::maskFor<T>(chosen & simd::firstLanes<float, kLanes>(count)));
    } else {
        constexpr int32_t kMask = sizeof(T) == 1 ? 0xFF : 0xFFFF;
        using U = simd::Unsigned<T>;
        if (simd::all(chosen | ~simd::firstLanes<float, kLanes>(count))) {
            simd::storeAs(reinterpret_cast<U*>(dst), values & kMask, count);
        } else {
            const simd::Spilled lanes(values);
            for (uint64_t left = simd::toBits(chosen); left; left &= left - 1) {
                const int k = __builtin_ctzll(left);
                const U element = U(lanes[k]);
                std::memcpy(dst + k, &element, sizeof(T));
            }
        }
    }
}

/// The bytes of 8u pixels of C channels at byte offsets, from a 4-byte gather that ends at a three-byte pixel where it
/// can.
template <int C>
RVX_INLINE std::array<Ints, C> gatherColours(const void* origin, Ints offsets, Lanes chosen) {
    const Ints start = C == 3 ? simd::max(offsets - 1, 0) : offsets;
    const Ints word = simd::gather<int32_t>(origin, start, chosen) >> ((offsets - start) * 8);
    std::array<Ints, C> colours;
    for (int c = 0; c < C; ++c) colours[c] = word >> 8 * c & 0xFF;
    return colours;
}

/// Writes the first `kColors` bytes of each chosen pixel of `Stride` bytes, and no other.
template <int Stride, int kColors, size_t N>
RVX_INLINE void storeColours(uint8_t* dst, const std::array<Ints, N>& colours, Lanes chosen) {
    Ints packed = colours[0];
    for (int c = 1; c < kColors; ++c) packed = packed | colours[c] << 8 * c;
    if constexpr (Stride == 3 && kColors == 3) {
        // A whole batch of three-byte pixels lies side by side: 48 bytes, stored at once. Each block packs its own
        // pixels, which leaves fewer bytes to move across blocks.
        if (simd::all(chosen)) {
            const auto inBlocks = simd::permuteInBlocks(
                simd::bitCast<uint8_t>(packed),
                simd::generate<uint8_t>([](int i) { return i % 16 < 12 ? i % 16 / 3 * 4 + i % 16 % 3 : 0x80; }));
            const auto words =
                simd::shuffle(simd::bitCast<int32_t>(inBlocks), [](int i) { return i < 12 ? i / 3 * 4 + i % 3 : -1; });
            return simd::store(dst, simd::bitCast<uint8_t>(words), 3 * kLanes);
        }
    }
    const simd::Spilled lanes(packed);
    for (uint64_t left = simd::toBits(chosen); left; left &= left - 1) {
        const int k = __builtin_ctzll(left);
        const int32_t pixel = lanes[k];
        std::memcpy(dst + Stride * k, &pixel, kColors);
    }
}

/// The first `kColors` channels of pixels of C elements at byte offsets: one gather a pixel for 8u, one a channel
/// otherwise.
template <class T, int C, int kColors>
RVX_INLINE std::array<Elements<T>, kColors> gatherPixels(const void* origin, Ints offsets, Lanes chosen) {
    std::array<Elements<T>, kColors> channels;
    if constexpr (sizeof(T) == 1 && C > 1) {
        const auto colours = gatherColours<C>(origin, offsets, chosen);
        for (int c = 0; c < kColors; ++c) channels[c] = colours[c];
    } else {
        for (int c = 0; c < kColors; ++c)
            channels[c] = gatherElements<T>(origin, offsets + c * int32_t{sizeof(T)}, chosen);
    }
    return channels;
}

/// `Count` pixels side by side from each byte offset, by channel. One channel of 8u and 16u comes from as few 4-byte
/// gathers as cover the run, the last of them ending at its last element, so that nothing after it is read.
template <class T, int C, int kColors, int Count>
RVX_INLINE std::array<std::array<Elements<T>, kColors>, Count> gatherRun(const void* origin, Ints offsets,
                                                                         Lanes chosen) {
    std::array<std::array<Elements<T>, kColors>, Count> run;
    if constexpr (C == 1 && sizeof(T) < 4 && Count * sizeof(T) >= 4) {
        constexpr int kPerWord = 4 / sizeof(T), kBits = 8 * sizeof(T), kSpare = 32 - kBits;
        for (int first = 0; first < Count; first += kPerWord) {
            const int start = std::min(first, Count - kPerWord);
            const Ints word = simd::gather<int32_t>(origin, offsets + start * int32_t{sizeof(T)}, chosen);
            for (int k = first; k < std::min(first + kPerWord, Count); ++k) {
                const Ints element = word << (kSpare - kBits * (k - start));
                run[k][0] = std::is_signed_v<T> ? element >> kSpare
                                                : simd::bitCast<int32_t>(simd::bitCast<uint32_t>(element) >> kSpare);
            }
        }
    } else {
        for (int k = 0; k < Count; ++k)
            run[k] = gatherPixels<T, C, kColors>(origin, offsets + k * C * int32_t{sizeof(T)}, chosen);
    }
    return run;
}

/// Whether loadRun serves runs of `Count` pixels of type T in a layout.
template <class T, class Layout, int Count>
inline constexpr bool kLoadsRuns = Layout::kChannels == 1 && (std::is_same_v<T, float> || sizeof(T) == 1);

/// The offsets of the chosen lanes, and in the others that of the first chosen lane, for loads that read every lane.
RVX_INLINE Ints chosenEverywhere(Ints offsets, Lanes chosen) {
    return simd::select(chosen, offsets, simd::lane(offsets, __builtin_ctzll(simd::toBits(chosen))));
}

/// The 4-byte word at each byte offset, from loads a lane, which cost less than a gather; every lane is read. The
/// offsets come out of registers, which was faster here than reading them back from memory.
RVX_INLINE Ints loadWords(const void* origin, Ints offsets) {
    const auto* bytes = static_cast<const uint8_t*>(origin);
    return simd::loadPieces<int32_t, kLanes, 1>([&](int i)
                                                    RVX_INLINE_LAMBDA { return bytes + simd::lane(offsets, i); });
}

/// Runs of one channel as gatherRun gives them, from loads a lane, which cost less than gathers; every lane is read.
/// 32f comes from sixteen bytes, and eight more for a run of six; four 8u elements from their word, six from the
/// eight bytes that end at the last of them, or from the image's first byte on.
template <class T, int Count>
class RunLoads {
    static_assert(kLoadsRuns<T, C1, Count> && (Count == 4 || Count == 6));
    static constexpr bool kEnding = sizeof(T) == 1 && Count == 6;
    using Pieces = std::conditional_t<kEnding, simd::PiecesEnding<8, kLanes>, Ints>;

public:
    /// The runs from each byte offset.
    RVX_INLINE RunLoads(const void* origin, Ints offsets)
        : bytes_(static_cast<const uint8_t*>(origin)), pieces_(piecesOf(offsets)) {}

    /// The runs `shift` bytes further on, which the image holds as it holds the first: those of a row below, say.
    RVX_INLINE std::array<std::array<Ints, 1>, Count> operator()(int64_t shift = 0) const {
        const uint8_t* const at = bytes_ + shift;
        const Ints starts = startsOf(pieces_);
        const auto from = [&](int i) RVX_INLINE_LAMBDA { return at + simd::lane(starts, i); };
        const auto top = [](Ints v)
                             RVX_INLINE_LAMBDA { return simd::bitCast<int32_t>(simd::bitCast<uint32_t>(v) >> 24); };
        std::array<std::array<Ints, 1>, Count> run;
        if constexpr (sizeof(T) == 1 && Count == 4) {
            const Ints word = simd::loadPieces<int32_t, kLanes, 1>(from);
            for (int k = 0; k < 3; ++k) run[k][0] = word >> 8 * k & 0xFF;
            run[3][0] = top(word);
        } else if constexpr (kEnding) {
            const auto [low, high] = pieces_.load(from);
            run[0][0] = low >> 16 & 0xFF, run[1][0] = top(low);
            for (int k = 2; k < 5; ++k) run[k][0] = high >> 8 * (k - 2) & 0xFF;
            run[5][0] = top(high);
        } else {
            const auto front = simd::loadPieceColumns<int32_t, kLanes, 4>(from);
            for (int k = 0; k < 4; ++k) run[k][0] = front[k];
            if constexpr (Count == 6) {
                const auto back =
                    simd::loadPieceColumns<int32_t, kLanes, 2>([&](int i) RVX_INLINE_LAMBDA { return from(i) + 16; });
                run[4][0] = back[0], run[5][0] = back[1];
            }
        }
        return run;
    }

private:
    RVX_INLINE static Pieces piecesOf(Ints offsets) {
        if constexpr (kEnding) return Pieces(offsets + 6, Ints(0));
        else return offsets;
    }
    RVX_INLINE static Ints startsOf(const Pieces& pieces) {
        if constexpr (kEnding) return pieces.starts();
        else return pieces;
    }

    const uint8_t* bytes_;
    Pieces pieces_;
};

/// The run at each byte offset, as RunLoads gives it.
template <class T, int Count>
RVX_INLINE std::array<std::array<Ints, 1>, Count> loadRun(const void* origin, Ints offsets) {
    return RunLoads<T, Count>(origin, offsets)();
}

/// Writes the first `kColors` channels of each chosen pixel of C elements, and no other element; integers keep their
/// low bits, floats are bits.
template <class T, int C, int kColors>
RVX_INLINE void storePixels(T* dst, const std::array<Elements<T>, kColors>& channels, Lanes chosen) {
    if constexpr (C == 1) {
        storeChosen(dst, channels[0], chosen, kLanes);  // the chosen lanes are among the counted ones
    } else if constexpr (sizeof(T) == 1) {
        storeColours<C, kColors>(dst, channels, chosen);
    } else {
        using Lane = typename Elements<T>::Lane;
        const auto lanes = [&]<size_t... c>(std::index_sequence<c...>) RVX_INLINE_LAMBDA {
            return std::array{simd::Spilled(channels[c])...};
        }
        (std::make_index_sequence<kColors>{});
        for (uint64_t left = simd::toBits(chosen); left; left &= left - 1) {
            const int k = __builtin_ctzll(left);
            for (int c = 0; c < kColors; ++c) {
                const Lane lane = lanes[c][k];
                if constexpr (sizeof(Lane) == sizeof(T)) {
                    std::memcpy(dst + C * k + c, &lane, sizeof(T));
                } else {
                    const auto element = simd::Unsigned<T>(lane);
                    std::memcpy(dst + C * k + c, &element, sizeof(T));
                }
            }
        }
    }
}

/// How a nearest row rounds and which points it writes.
enum class NearestRule {
    halfUp,  ///< trunc(x + 0.5), at the points of the region.
    clipped,  ///< Rounded in the current mode, at the points of the region, taps clamped into the image.
    untested,  ///< Rounded in the current mode, at the points that are not NaN, taps clamped into the image.
};

/// Nearest: the pixel at the rounded point, for each point that the rule takes.
template <class T, class Layout = C1, NearestRule kRule = NearestRule::halfUp, class R = Real<T>>
void nearestRow(const T* src, int64_t srcStep, T* dst, const R* xs, const R* ys, int width, const Bounds& b) {
    // Held in locals: the stores of bytes could otherwise alias the bounds.
    const int32_t step = int32_t(srcStep), xLast = b.xLast, yLast = b.yLast;
    const Region<R> region(b);
    for (int i = 0; i < width; i += kLanes) {
        const int count = std::min(kLanes, width - i);
        const Reals<R> x = simd::load<kLanes>(xs + i, count), y = simd::load<kLanes>(ys + i, count);
        const auto valid = simd::firstLanes<R, kLanes>(count) &
                           (kRule == NearestRule::untested ? (x == x) & (y == y) : region.contains(x, y));
        if (!simd::any(valid)) continue;
        const auto nearest = [&](Reals<R> v, int32_t last) RVX_INLINE_LAMBDA {
            v = simd::select(valid, v, R(0));
            if constexpr (kRule == NearestRule::halfUp) {
                return simd::min(simd::toInt32<simd::Rounding::towardZero>(v + R(0.5)), last);
            } else {
                constexpr R kLimit = R(1 << 30);  // as truncated holds them
                return simd::clamp(simd::toInt32<simd::Rounding::current>(simd::min(simd::max(v, -kLimit), kLimit)), 0,
                                   last);
            }
        };
        const Ints column = nearest(x, xLast), row = nearest(y, yLast);
        constexpr int C = Layout::kChannels;
        const Ints offsets = row * step + column * int32_t{sizeof(T) * C};
        const Lanes chosen = simd::maskFor<float>(valid);
        storePixels<T, C, Layout::kColors>(dst + C * i, gatherPixels<T, C, Layout::kColors>(src, offsets, chosen),
                                           chosen);
    }
}

/// The points of a batch with their first taps, stepped back from the last column and row, and their fractions.
template <class R>
struct LinearPoints {
    Lanes chosen;
    Ints ix, iy;
    Reals<R> fx, fy;
};

/// `kTested` takes the points of the region, the others those that are not NaN.
template <bool kTested, class R>
RVX_INLINE LinearPoints<R> linearPointsOf(const R* xs, const R* ys, int count, const Region<R>& region, int32_t lastX,
                                          int32_t lastY) {
    Reals<R> x = simd::load<kLanes>(xs, count), y = simd::load<kLanes>(ys, count);
    const auto valid = simd::firstLanes<R, kLanes>(count) & (kTested ? region.contains(x, y) : (x == x) & (y == y));
    x = simd::select(valid, x, R(0)), y = simd::select(valid, y, R(0));
    // Clamped to the last column and stepped back from it at once.
    const Ints ix = simd::clamp(simd::toInt32<simd::Rounding::towardZero>(x), 0, lastX - (lastX > 0)),
               iy = simd::clamp(simd::toInt32<simd::Rounding::towardZero>(y), 0, lastY - (lastY > 0));
    return {simd::maskFor<float>(valid), ix, iy, x - simd::convert<R>(ix), y - simd::convert<R>(iy)};
}

/// Rounds and saturates to T, or keeps floating-point results.
template <class T>
RVX_INLINE Elements<T> resultOf(Reals<Real<T>> v) {
    if constexpr (std::is_same_v<T, double>) return v;
    else if constexpr (std::is_same_v<T, float>) return simd::bitCast<int32_t>(v);
    else return simd::clamp(simd::toInt32<simd::Rounding::current>(v), int32_t{kLowest<T>}, int32_t{kHighest<T>});
}

template <class T>
RVX_INLINE Reals<Real<T>> valuesOf(Elements<T> v) {
    if constexpr (std::is_same_v<T, double>) return v;
    else if constexpr (std::is_same_v<T, float>) return simd::bitCast<float>(v);
    else return simd::convert<float>(v);
}

/// Calls `batch(i, count, points)` for each batch of a row that holds a point to write.
template <bool kTested, class R, class Batch>
RVX_INLINE void eachLinearBatch(const R* xs, const R* ys, int width, const Bounds& b, int32_t lastX, int32_t lastY,
                                Batch batch) {
    const Region<R> region(b);
    for (int i = 0; i < width; i += kLanes) {
        const int count = std::min(kLanes, width - i);
        const LinearPoints<R> points = linearPointsOf<kTested>(xs + i, ys + i, count, region, lastX, lastY);
        if (simd::any(points.chosen)) batch(i, count, points);
    }
}

inline constexpr int32_t kFixedOne = 1 << 14;

/// The 14-bit fractions of the 8u form, rounded in the current mode.
template <bool kClampFraction>
RVX_INLINE std::pair<Ints, Ints> fixedFractions(const LinearPoints<float>& p) {
    Floats sx = p.fx * float(kFixedOne), sy = p.fy * float(kFixedOne);
    if constexpr (kClampFraction) sx = simd::min(sx, float(kFixedOne)), sy = simd::min(sy, float(kFixedOne));
    return {simd::toInt32<simd::Rounding::current>(sx), simd::toInt32<simd::Rounding::current>(sy)};
}

/// Rows first, +33 and a shift by 20.
RVX_INLINE Ints fixedBlend(Ints a, Ints c, Ints d, Ints e, Ints qx, Ints qy) {
    const Ints h0 = (a * (kFixedOne - qx) + c * qx) >> 8, h1 = (d * (kFixedOne - qx) + e * qx) >> 8;
    return (h0 * (kFixedOne - qy) + h1 * qy + 33) >> 20;
}

/// fixedBlend of taps in pairs, the first in the low 16 bits of a lane, for fractions of 0 to kFixedOne.
RVX_INLINE Ints fixedBlendPairs(Ints upper, Ints lower, Ints qx, Ints qy) {
    const auto weights = [](Ints q) RVX_INLINE_LAMBDA { return simd::bitCast<int16_t>((kFixedOne - q) | q << 16); };
    const auto wx = weights(qx);
    const Ints h0 = simd::dotPairs(simd::bitCast<int16_t>(upper), wx) >> 8,
               h1 = simd::dotPairs(simd::bitCast<int16_t>(lower), wx) >> 8;
    return (simd::dotPairs(simd::bitCast<int16_t>(h0 | h1 << 16), weights(qy)) + 33) >> 20;
}

/// Linear, as linearPixel computes it for one channel. `kTested` writes only the points of the region, and the others
/// that are not NaN otherwise; `kLastColumnsFirst` takes the last point of the row columns first.
template <class T, LinearForm kForm, bool kTested, bool kClampFraction, bool kLastColumnsFirst>
void linearRow(const T* src, int64_t srcStep, T* dst, const float* xs, const float* ys, int width, const Bounds& b,
               int32_t lastX, int32_t lastY) {
    const int32_t step = int32_t(srcStep), nextX = lastX > 0, nextY = lastY > 0;
    const int64_t span = int64_t{b.yLast} * step + int64_t{b.xLast + 1} * int64_t{sizeof(T)};
    const bool windows = nextX && nextY;
    eachLinearBatch<kTested>(
        xs, ys, width, b, lastX, lastY, [&](int i, int count, const LinearPoints<float>& p) RVX_INLINE_LAMBDA {
            const bool whole = windows && count == kLanes && simd::all(p.chosen);
            if constexpr (kForm == LinearForm::fixedPoint && sizeof(T) == 1) {
                // Fractions of 0 to 1 keep the weights and the rows' sums within 16 bits.
                const auto [qx, qy] = fixedFractions<kClampFraction>(p);
                WindowPlaces at;
                if (whole && allFromZeroTo(qx, qy, kFixedOne) && placeInWindows<T>(src, step, span, p.ix, p.iy, at)) {
                    const auto [upper, lower] = windowPairs(src, step, at);
                    return storeChosen(dst + i, fixedBlendPairs(upper, lower, qx, qy), p.chosen, count);
                }
            }
            LinearTaps taps;
            const auto inWindows = [&] RVX_INLINE_LAMBDA {
                if constexpr (kHasWindows<T>) return whole && windowTaps<T>(src, step, span, p.ix, p.iy, taps);
                return false;
            };
            if (!inWindows()) {
                const Ints top = p.iy * step + p.ix * int32_t{sizeof(T)};
                const auto [a, c] = gatherPair<T>(src, top, nextX, p.chosen);
                const auto [d, e] = gatherPair<T>(src, top + step * nextY, nextX, p.chosen);
                taps = {a, c, d, e};
            }
            const auto& [a, c, d, e] = taps;
            Ints result;
            if constexpr (kForm == LinearForm::fixedPoint) {
                const auto [qx, qy] = fixedFractions<kClampFraction>(p);
                result = fixedBlend(a, c, d, e, qx, qy);
            } else {
                const Floats pa = valuesOf<T>(a), pc = valuesOf<T>(c), pd = valuesOf<T>(d), pe = valuesOf<T>(e);
                Floats v;
                if constexpr (kForm == LinearForm::weights) {
                    const Floats gx = 1.0f - p.fx, gy = 1.0f - p.fy;
                    v = (pa * gx + pc * p.fx) * gy + (pd * gx + pe * p.fx) * p.fy;
                } else {
                    const Floats upper = pa + (pc - pa) * p.fx, lower = pd + (pe - pd) * p.fx;
                    v = upper + (lower - upper) * p.fy;
                }
                result =
                    std::is_same_v<T, float> ? simd::bitCast<int32_t>(v) : simd::toInt32<simd::Rounding::current>(v);
            }
            storeChosen(dst + i, result, p.chosen, count);
        });
    if constexpr (kLastColumnsFirst) {
        const float x = loadValue(xs + width - 1), y = loadValue(ys + width - 1);
        if (width > 0 && (!kTested || inside(x, y, b)) && x == x && y == y)
            linearPixel<kForm, true, true>(Source<T, C1>{{src, srcStep}}, x, y, lastX, lastY, dst + width - 1);
    }
}

/// The Lagrange cubic, as cubicPixel computes it, at the points of the region.
template <class T, class Layout, CubicForm kForm>
void cubicRow(const T* src, int64_t srcStep, T* dst, const Map<T>* xs, const Map<T>* ys, int width, const Bounds& b) {
    using R = Real<T>;
    using V = Reals<R>;
    constexpr int C = Layout::kChannels, kColors = Layout::kColors;
    const int32_t step = int32_t(srcStep), xLast = b.xLast, yLast = b.yLast;
    const Region<R> region(b);
    for (int i = 0; i < width; i += kLanes) {
        const int count = std::min(kLanes, width - i);
        V x = simd::load<kLanes>(xs + i, count), y = simd::load<kLanes>(ys + i, count);
        const auto valid = simd::firstLanes<R, kLanes>(count) & region.contains(x, y);
        if (!simd::any(valid)) continue;
        const Lanes chosen = simd::maskFor<float>(valid);
        x = simd::select(valid, x, R(0)), y = simd::select(valid, y, R(0));
        const auto firstTap = [](V v, int32_t last) RVX_INLINE_LAMBDA {
            return simd::max(simd::min(simd::toInt32<simd::Rounding::towardZero>(v) - 1, last - 3), 0);
        };
        const Ints c0 = firstTap(x, xLast), r0 = firstTap(y, yLast);
        const V dx = x - simd::convert<R>(c0), dy = y - simd::convert<R>(r0);
        // The four pixels of tap row j, by channel.
        // The lanes beyond the region take taps from the image's first pixel.
        const auto rowTaps = [&](int j) RVX_INLINE_LAMBDA {
            const Ints offsets = (r0 + j) * step + c0 * int32_t{C * sizeof(T)};
            if constexpr (kLoadsRuns<T, Layout, 4>) return loadRun<T, 4>(src, offsets);
            else return gatherRun<T, C, kColors, 4>(src, offsets, chosen);
        };
        std::array<Elements<T>, kColors> result;
        if constexpr (kForm == CubicForm::table) {
            const auto weights = [&](Floats d) RVX_INLINE_LAMBDA {
                const Ints q = simd::clamp(simd::toInt32<simd::Rounding::current>(d * 512.0f), 0, 1536);
                const Ints low = loadWords(detail::kCubicTable.data(), q * 4),
                           high = loadWords(detail::kCubicTable.data(), (1536 - q) * 4);
                return std::array<Ints, 4>{(low << 16) >> 16, low >> 16, high >> 16, (high << 16) >> 16};
            };
            const auto wx = weights(dx), wy = weights(dy);
            std::array<Ints, kColors> r;
            r.fill(1 << 19);
            for (int j = 0; j < 4; ++j) {
                const auto taps = rowTaps(j);
                for (int c = 0; c < kColors; ++c) {
                    Ints h = 0;
                    simd::unroll<4>([&](int k) RVX_INLINE_LAMBDA { h += wx[k] * taps[k][c]; });
                    r[c] += wy[j] * (h >> 8);
                }
            }
            for (int c = 0; c < kColors; ++c) result[c] = simd::clamp(r[c] >> 20, 0, 255);
        } else if constexpr (kForm == CubicForm::powers) {
            constexpr float a[4][4] = {{0, -1.0f / 3, 0.5f, -1.0f / 6},
                                       {1, -0.5f, -1, 0.5f},
                                       {0, 1, 0.5f, -0.5f},
                                       {0, -1.0f / 6, 0, 1.0f / 6}};
            const auto weights = [&](Floats d) RVX_INLINE_LAMBDA {
                const Floats t = d - 1.0f, t2 = t * t, t3 = t * t2;
                std::array<Floats, 4> w;
                for (int k = 0; k < 4; ++k) w[k] = (a[k][3] * t3 + a[k][2] * t2) + (a[k][1] * t + a[k][0]);
                return w;
            };
            const auto wx = weights(dx), wy = weights(dy);
            Floats h[4][kColors];
            for (int j = 0; j < 4; ++j) {
                const auto taps = rowTaps(j);
                for (int c = 0; c < kColors; ++c) {
                    const auto p = [&](int k) RVX_INLINE_LAMBDA { return valuesOf<T>(taps[k][c]); };
                    h[j][c] = (wx[0] * p(0) + wx[1] * p(1)) + (wx[2] * p(2) + wx[3] * p(3));
                }
            }
            for (int c = 0; c < kColors; ++c)
                result[c] = resultOf<T>((wy[1] * h[1][c] + wy[3] * h[3][c]) + (wy[0] * h[0][c] + wy[2] * h[2][c]));
        } else {
            const auto weights = [](V d) RVX_INLINE_LAMBDA {
                const V t = d - R(1);
                constexpr R kSixth = R(1) / 6, kThird = R(1) / 3, kHalf = R(0.5);
                return std::array<V, 4>{((kHalf - t * kSixth) * t - kThird) * t, (t * t - R(1)) * (t * kHalf - R(1)),
                                        (t * kHalf) * (t - t * t) + t, (t * t - R(1)) * (t * kSixth)};
            };
            const auto wx = weights(dx), wy = weights(dy);
            std::array<V, kColors> v;
            v.fill(R(0));
            for (int j = 0; j < 4; ++j) {
                const auto taps = rowTaps(j);
                for (int c = 0; c < kColors; ++c) {
                    V h = R(0);
                    simd::unroll<4>([&](int k) RVX_INLINE_LAMBDA { h += wx[k] * valuesOf<T>(taps[k][c]); });
                    v[c] += wy[j] * h;
                }
            }
            for (int c = 0; c < kColors; ++c) result[c] = resultOf<T>(v[c]);
        }
        storePixels<T, C, kColors>(dst + C * i, result, chosen);
    }
}

/// Sixteen whole parts of nudged coordinates: x + 1e-7 truncated, so that a point just below a whole number counts as
/// it.
template <class R>
struct Nudged {
    Reals<R> x, y;
    Ints n, m;
};

/// The points of a row that are not outside the region, by the window rows of its pixels: `window(points, lanes)`
/// gives the channels of the lanes whose taps, `kBefore` before and `kAfter` after the whole parts, lie in the image;
/// `single(x, y, dst)` writes each other point, NaN included.
template <int kBefore, int kAfter, class T, class Layout, class Single, class Window>
void windowRow(T* dst, const Map<T>* xs, const Map<T>* ys, int width, const Bounds& b, Single single, Window window) {
    using R = Real<T>;
    constexpr int C = Layout::kChannels;
    const Region<R> region(b);
    for (int i = 0; i < width; i += kLanes) {
        const int count = std::min(kLanes, width - i);
        const Reals<R> x = simd::load<kLanes>(xs + i, count), y = simd::load<kLanes>(ys + i, count);
        const auto valid = simd::firstLanes<R, kLanes>(count) & ~region.excludes(x, y);
        if (!simd::any(valid)) continue;
        const Nudged<R> p{x, y, simd::toInt32<simd::Rounding::towardZero>(simd::select(valid, x, R(0)) + R(1e-7)),
                          simd::toInt32<simd::Rounding::towardZero>(simd::select(valid, y, R(0)) + R(1e-7))};
        const Lanes taken = simd::maskFor<float>(valid);
        const Lanes inner = taken & simd::maskFor<float>((x == x) & (y == y)) & (p.n >= kBefore) &
                            (p.n <= b.xLast - kAfter) & (p.m >= kBefore) & (p.m <= b.yLast - kAfter);
        for (uint64_t left = simd::toBits(taken & ~inner); left; left &= left - 1) {
            const int k = __builtin_ctzll(left);
            single(loadValue(xs + i + k), loadValue(ys + i + k), dst + C * (i + k));
        }
        if (simd::any(inner)) storePixels<T, C, Layout::kColors>(dst + C * i, window(p, inner), inner);
    }
}

/// Linear for pixels of any channels, as linearPixel computes it: 8u in 14-bit fixed point unless it asks for
/// differences, the other types in differences. `kTested` as linearRow.
template <class T, class Layout, bool kTested, bool kClampFraction,
          LinearForm kForm = sizeof(T) == 1 ? LinearForm::fixedPoint : LinearForm::differences>
void linearPixelRow(const T* src, int64_t srcStep, T* dst, const Map<T>* xs, const Map<T>* ys, int width,
                    const Bounds& b, int32_t lastX, int32_t lastY) {
    using R = Real<T>;
    constexpr int C = Layout::kChannels, kColors = Layout::kColors;
    constexpr int32_t kPixel = C * int32_t{sizeof(T)};
    const int32_t step = int32_t(srcStep), nextX = lastX > 0, nextY = lastY > 0;
    const int64_t span = int64_t{b.yLast} * step + int64_t{b.xLast + 1} * kPixel;
    const bool windows = sizeof(T) == 1 && (C == 3 || C == 4) && nextX && nextY;
    eachLinearBatch<kTested>(
        xs, ys, width, b, lastX, lastY, [&](int i, int count, const LinearPoints<R>& p) RVX_INLINE_LAMBDA {
            if constexpr (sizeof(T) == 1 && C == 3 && kForm == LinearForm::fixedPoint) {
                // Fractions of 0 to 1 keep the weights and the rows' sums within 16 bits.
                const auto [qx, qy] = fixedFractions<kClampFraction>(p);
                BlockPlaces at;
                if (windows && count == kLanes && simd::all(p.chosen) && allFromZeroTo(qx, qy, kFixedOne)) {
                    const auto blend = [&](auto oneWindow) RVX_INLINE_LAMBDA {
                        std::array<Elements<T>, kColors> result;
                        eachBlockPair<C, decltype(oneWindow)::value>(
                            src, step, at, [&](int c, Ints upper, Ints lower) RVX_INLINE_LAMBDA {
                                result[c] = fixedBlendPairs(upper, lower, qx, qy);
                            });
                        storePixels<T, C, kColors>(dst + C * i, result, p.chosen);
                    };
                    if (placeInBlocks<C, true>(src, step, span, p.ix, p.iy, at)) return blend(std::true_type{});
                    if (placeInBlocks<C, false>(src, step, span, p.ix, p.iy, at)) return blend(std::false_type{});
                }
            }
            std::array<std::array<Elements<T>, kColors>, 4> taps;
            const auto inWindows = [&] RVX_INLINE_LAMBDA {
                if constexpr (sizeof(T) == 1 && (C == 3 || C == 4)) {
                    BlockPlaces at;
                    if (!windows || count < kLanes || !simd::all(p.chosen) ||
                        !placeInBlocks<C>(src, step, span, p.ix, p.iy, at))
                        return false;
                    const auto pixels = blockPixels<C>(src, step, at);
                    for (int k = 0; k < 4; ++k)
                        for (int c = 0; c < kColors; ++c) taps[k][c] = pixels[k] >> 8 * c & 0xFF;
                    return true;
                }
                return false;
            };
            if (!inWindows()) {
                const Ints top = p.iy * step + p.ix * kPixel, bottom = top + step * nextY;
                taps = {gatherPixels<T, C, kColors>(src, top, p.chosen),
                        gatherPixels<T, C, kColors>(src, top + kPixel * nextX, p.chosen),
                        gatherPixels<T, C, kColors>(src, bottom, p.chosen),
                        gatherPixels<T, C, kColors>(src, bottom + kPixel * nextX, p.chosen)};
            }
            const auto& [a, c, d, e] = taps;
            std::array<Elements<T>, kColors> result;
            if constexpr (kForm == LinearForm::fixedPoint) {
                const auto [qx, qy] = fixedFractions<kClampFraction>(p);
                for (int k = 0; k < kColors; ++k)
                    result[k] = simd::clamp(fixedBlend(a[k], c[k], d[k], e[k], qx, qy), 0, 255);
            } else {
                for (int k = 0; k < kColors; ++k) {
                    const Reals<R> pa = valuesOf<T>(a[k]), pd = valuesOf<T>(d[k]);
                    const Reals<R> upper = pa + (valuesOf<T>(c[k]) - pa) * p.fx,
                                   lower = pd + (valuesOf<T>(e[k]) - pd) * p.fx;
                    result[k] = resultOf<T>(upper + (lower - upper) * p.fy);
                }
            }
            storePixels<T, C, kColors>(dst + C * i, result, p.chosen);
        });
}

/// The Catmull-Rom cubic, as catmullRomPixel computes it.
template <class T, class Layout>
void catmullRomRow(const T* src, int64_t srcStep, T* dst, const Map<T>* xs, const Map<T>* ys, int width,
                   const Bounds& b) {
    using R = Real<T>;
    using V = Reals<R>;
    constexpr int C = Layout::kChannels, kColors = Layout::kColors;
    constexpr int32_t kPixel = C * int32_t{sizeof(T)};
    const int32_t step = int32_t(srcStep);
    const Source<T, Layout> source{{src, srcStep}};
    const auto single = [&](R x, R y, T* d) { catmullRomPixel(source, x, y, b, d); };
    windowRow<1, 2, T, Layout>(dst, xs, ys, width, b, single, [&](const Nudged<R>& p, Lanes inner) RVX_INLINE_LAMBDA {
        const auto wx = detail::catmullRomWeights<V>(p.x - simd::convert<R>(p.n)),
                   wy = detail::catmullRomWeights<V>(p.y - simd::convert<R>(p.m));
        const Ints first = chosenEverywhere((p.m - 1) * step + (p.n - 1) * kPixel, inner);
        std::array<V, kColors> v;
        v.fill(R(0));
        for (int j = 0; j < 4; ++j) {
            std::array<V, kColors> h;
            h.fill(R(0));
            const Ints row = first + j * step;
            const auto taps = [&] {
                if constexpr (kLoadsRuns<T, Layout, 4>) return loadRun<T, 4>(src, row);
                else return gatherRun<T, C, kColors, 4>(src, row, inner);
            }();
            simd::unroll<4>([&](int k) RVX_INLINE_LAMBDA {
                for (int c = 0; c < kColors; ++c) h[c] += wx[k] * valuesOf<T>(taps[k][c]);
            });
            for (int c = 0; c < kColors; ++c) v[c] += wy[j] * h[c];
        }
        std::array<Elements<T>, kColors> result;
        for (int c = 0; c < kColors; ++c) result[c] = resultOf<T>(v[c]);
        return result;
    });
}

}  // namespace rvx::remap::vector

namespace rvx::remap {

/// The linear kernel of a plain remap of 8u, 16u and 32f, whose region decides which pixels are written and where
/// the taps step back. The bounded warps call it too.
template <class T, class Layout, LinearForm kForm = kLinearForm<T, Layout>>
void linearBoundedRow(const T* pSrc, int64_t srcStep, T* dst, const Map<T>* xs, const Map<T>* ys, int width,
                      const Bounds& b) {
    if constexpr (Layout::kChannels == 1) {
        if (vector::gathersFit(srcStep, b, sizeof(T)))
            return vector::linearRow<T, kForm, true, false, false>(pSrc, srcStep, dst, xs, ys, width, b, b.xMax,
                                                                   b.yMax);
    } else {
        if (vector::gathersFit(srcStep, b, sizeof(T) * Layout::kChannels))
            return vector::linearPixelRow<T, Layout, true, false>(pSrc, srcStep, dst, xs, ys, width, b, b.xMax, b.yMax);
    }
    const Source<T, Layout> src{{pSrc, srcStep}};
    for (int i = 0; i < width; ++i, dst += Layout::kChannels) {
        const Real<T> x = loadValue(xs + i), y = loadValue(ys + i);
        if (inside(x, y, b)) linearPixel<kForm, true>(src, x, y, b.xMax, b.yMax, dst);
    }
}

/// Writes the points of a row that lie in the region; the warps also pass points up to a pixel outside the image.
template <class T, class Layout, CubicForm kForm = kPlainCubicForm<T>>
void cubicRow(const T* pSrc, int64_t srcStep, T* dst, const Map<T>* xs, const Map<T>* ys, int width, const Bounds& b) {
    if (vector::gathersFit(srcStep, b, sizeof(T) * Layout::kChannels))
        return vector::cubicRow<T, Layout, kForm>(pSrc, srcStep, dst, xs, ys, width, b);
    const Source<T, Layout> src{{pSrc, srcStep}};
    for (int i = 0; i < width; ++i, dst += Layout::kChannels) {
        const Real<T> x = loadValue(xs + i), y = loadValue(ys + i);
        if (inside(x, y, b)) cubicPixel<kForm>(src, x, y, b, dst);
    }
}

/// Blends the points of a row that lie in the band around the region, one at a time: `blend(x, y, dst)`. A point
/// with one NaN coordinate and the other in the band is blended where `kNanBlends`, and left alone otherwise.
template <bool kNanBlends, class T, class Layout, class Blend>
void eachBandPoint(T* dst, const Map<T>* xs, const Map<T>* ys, int width, const Bounds& b, Blend blend) {
    using R = Real<T>;
    const vector::Region<R> region(b);
    for (int i = 0; i < width; i += vector::kLanes) {
        const int count = std::min(vector::kLanes, width - i);
        const vector::Reals<R> x = simd::load<vector::kLanes>(xs + i, count),
                               y = simd::load<vector::kLanes>(ys + i, count);
        auto band = simd::firstLanes<R, vector::kLanes>(count) & region.band(x, y);
        if constexpr (!kNanBlends) band &= (x == x) & (y == y);
        for (uint64_t left = simd::toBits(band); left; left &= left - 1) {
            const int k = __builtin_ctzll(left);
            blend(loadValue(xs + i + k), loadValue(ys + i + k), dst + Layout::kChannels * (i + k));
        }
    }
}

/// The band of a smooth edge, blended as blendBand does.
template <class T, class Layout, bool kNanBlends = false>
void blendBandRow(const T* pSrc, int64_t srcStep, T* dst, const Map<T>* xs, const Map<T>* ys, int width,
                  const Bounds& b) {
    const Source<T, Layout> src{{pSrc, srcStep}};
    eachBandPoint<kNanBlends, T, Layout>(dst, xs, ys, width, b,
                                         [&](Real<T> x, Real<T> y, T* d) { blendBand(src, x, y, b, d); });
}

}  // namespace rvx::remap
