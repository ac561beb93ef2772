// Gradient vectors of a region whose surroundings are all addressable: Gx, Gy, their magnitude and their angle.
// Other families that need gradients call gradientRegion with one of the operators below.
#pragma once

#include <rvxip/types.h>

#include <algorithm>
#include <array>

#include "base/carver.h"
#include "base/rows.h"
#include "base/streaming.h"
#include "core/math/atan2.h"
#include "core/rows/arithmetic.h"
#include "filter/fixed/taps.h"
#include "simd/simd.h"
#include "transform/fourier/polar_rows.h"

namespace rvx::filter::gradient {

using fixed::Difference;
using fixed::NegDifference;
using fixed::Smooth;
using fixed::Taps;

/// Prewitt's sums, first two then the third: (a + b) + c. `Late` is a + (b + c).
template <bool Late = false>
struct Box3 {
    static constexpr int kRadius = 1;
    template <class V, class At>
    RVX_INLINE static V apply(At&& at) {
        if constexpr (Late) return at(-1) + (at(0) + at(1));
        else return (at(-1) + at(0)) + at(1);
    }
};

/// An operator: column smoothing S and column difference D down the window, Gx across S and Gy across D. Gx is left
/// minus right for Sobel and Prewitt and right minus left for Scharr; Gy is always the lower rows minus the upper.
template <class S, class D, class X, class Y, class YEarly = Y>
struct Operator {
    using ColumnSmooth = S;
    using ColumnDifference = D;
    using AlongX = X;
    using AlongY = Y;
    /// The Gy of the leading blocks of 16 pixels when a region has two or more (32f Prewitt of one channel).
    using AlongYEarly = YEarly;
    static constexpr int kRadius = S::kRadius;
    static constexpr bool kEarlyBlocks = !std::is_same_v<Y, YEarly>;
};

template <int R>
using Sobel = Operator<Smooth<R>, NegDifference<R>, Difference<R>, Smooth<R>>;
template <int Channels>
using Prewitt = std::conditional_t<Channels == 1, Operator<Box3<>, NegDifference<1>, Difference<1>, Box3<>, Box3<true>>,
                                   Operator<Box3<>, NegDifference<1>, Difference<1>, Box3<>>>;
template <int Channels>
using Scharr = std::conditional_t<
    Channels == 1, Operator<Taps<3, 10, 3>, NegDifference<1>, NegDifference<1>, Taps<3, 10, 3>>,
    Operator<fixed::Scharr3CentreFirst, NegDifference<1>, NegDifference<1>, fixed::Scharr3CentreFirst>>;

/// Where a region's results go: rows from its first pixel, or null for a result that is not wanted.
template <class Grad>
struct GradientRows {
    Rows<Grad> gx, gy, magnitude;
    Rows<float> angle;
};

/// The lanes in which an operator's sums of a source type are exact, or single precision.
template <class Src>
using GradientLane = std::conditional_t<std::is_same_v<Src, uint8_t>, int16_t,
                                        std::conditional_t<std::is_same_v<Src, float>, float, int32_t>>;

namespace detail {

template <class Grad, class V>
RVX_INLINE auto valueOf(V v) {
    if constexpr (std::is_same_v<Grad, typename V::Lane>) return v;
    else return simd::convert<Grad>(v);
}

/// Of N pixels of three channels, the gradient of the channel with the largest measure, the first of equals.
template <class Grad, class L, class Count>
RVX_INLINE auto reduceChannels(const L* gxs, const L* gys, Count count) {
    constexpr int N = simd::kLanes<L>;
    const auto planes = [&](const L* p) RVX_INLINE_LAMBDA {
        const int64_t elements = simd::countOf<N>(count) * 3;
        const auto part = [&](int k) RVX_INLINE_LAMBDA {
            if constexpr (std::is_same_v<Count, simd::Whole>) return simd::load<N>(p + k * N);
            else return simd::load<N>(p + k * N, std::clamp<int64_t>(elements - k * N, 0, N));
        };
        return simd::deinterleave(std::array{part(0), part(1), part(2)});
    };
    const auto xs = planes(gxs), ys = planes(gys);
    if constexpr (std::is_same_v<Grad, int16_t>) {
        // Measures of pairs (Gx, Gy) in one multiply-add each, below 2 x 4080^2. A channel wins where its measure is
        // above the best so far, which the packed differences show in the gradients' own lanes.
        const auto measures = [&](int c) RVX_INLINE_LAMBDA {
            const auto low = simd::zipLow(xs[c], ys[c]), high = simd::zipHigh(xs[c], ys[c]);
            return std::array{simd::dotPairs(low, low), simd::dotPairs(high, high)};
        };
        auto best = measures(0);
        auto bestX = xs[0], bestY = ys[0];
        for (int c = 1; c < 3; ++c) {
            const auto m = measures(c);
            const auto wins = simd::packInBlocks<int16_t>(best[0] - m[0], best[1] - m[1]) < 0;
            best = {simd::max(best[0], m[0]), simd::max(best[1], m[1])};
            bestX = simd::select(wins, xs[c], bestX);
            bestY = simd::select(wins, ys[c], bestY);
        }
        return std::array{bestX, bestY};
    }
    using Measure = std::conditional_t<std::is_same_v<Grad, float>, float, int32_t>;
    using Wide = simd::Vec<Measure, N>;
    const auto measure = [&](int c) RVX_INLINE_LAMBDA {
        if constexpr (std::is_same_v<Grad, float>) {
            const auto x = valueOf<Grad>(xs[c]), y = valueOf<Grad>(ys[c]);
            return simd::fma(x, x, y * y);
        } else {
            const Wide x = simd::convert<int32_t>(xs[c]), y = simd::convert<int32_t>(ys[c]);
            return Wide(x * x + y * y);
        }
    };
    auto bestX = valueOf<Grad>(xs[0]), bestY = valueOf<Grad>(ys[0]);
    Wide best = measure(0);
    for (int c = 1; c < 3; ++c) {
        const Wide m = measure(c);
        const auto wins = m > best;
        best = simd::select(wins, m, best);
        const auto chosen = simd::maskFor<Grad>(wins);
        bestX = simd::select(chosen, valueOf<Grad>(xs[c]), bestX);
        bestY = simd::select(chosen, valueOf<Grad>(ys[c]), bestY);
    }
    return std::array{bestX, bestY};
}

/// The magnitude of vectors of gradients: |Gx| + |Gy|, or the Euclidean length, rounded for 16-bit gradients.
template <class V>
RVX_INLINE V magnitudeOf(V gx, V gy, RvxNormType norm) {
    if (norm == 2) return simd::abs(gx) + simd::abs(gy);
    if constexpr (std::is_floating_point_v<typename V::Lane>) {
        return magnitude(gx, gy);
    } else {
        // Gradients of 8-bit sources stay within 48 x 255, so their lengths never saturate. Each sum of squares is one
        // multiply-add of a pair; packing the roots undoes the pairing.
        const V low = simd::zipLow(gx, gy), high = simd::zipHigh(gx, gy);
        return simd::packInBlocks<int16_t>(roundedRoot(simd::dotPairs(low, low)),
                                           roundedRoot(simd::dotPairs(high, high)));
    }
}

/// Stores past the caches where asked and where the address allows.
template <class T, int N, class Count>
RVX_INLINE void put(T* p, simd::Vec<T, N> v, Count count, bool stream) {
    if constexpr (std::is_same_v<Count, simd::Whole>)
        if (stream && bytesToAlignment(p) == 0) return simd::stream(p, v);
    simd::store(p, v, count);
}

/// The angles of a vector of gradients, half found: the points turned into the first octant, a vector of floats at a
/// time, and where the angles go.
template <class V>
struct HalfAngles {
    static constexpr int kVectors = V::kSize / simd::kLanes<float>;
    std::array<math::Floats, kVectors> xs, ys;
    std::array<math::arctangent::Turned, kVectors> turned;
    float* angles;
};

template <class V>
RVX_INLINE HalfAngles<V> beginAngles(float* angles, V gx, V gy) {
    HalfAngles<V> half;
    const auto x = valueOf<float>(gx), y = valueOf<float>(gy);
    if constexpr (HalfAngles<V>::kVectors == 1) half.xs = {x}, half.ys = {y};
    else half.xs = {x.lo, x.hi}, half.ys = {y.lo, y.hi};
    simd::unroll<HalfAngles<V>::kVectors>(
        [&](auto i) RVX_INLINE_LAMBDA { half.turned[i] = math::arctangent::turned(half.ys[i], half.xs[i]); });
    half.angles = angles;
    return half;
}

template <class V, class Count>
RVX_INLINE void finishAngles(const HalfAngles<V>& half, Count count) {
    constexpr int N = simd::kLanes<float>;
    simd::unroll<HalfAngles<V>::kVectors>([&](auto i) RVX_INLINE_LAMBDA {
        const auto lanes = simd::countFrom<N>(count, i * N);
        simd::store(half.angles + i * N, math::arctangent::of(half.ys[i], half.xs[i], half.turned[i], lanes), lanes);
    });
}

}  // namespace detail

/// Computes the results of a region of `size` pixels whose windows start at `windows`: r rows above and r pixels
/// left of its first pixel, all in memory, of `Channels` interleaved elements a pixel. Three channels keep the
/// gradient of the one with the largest Gx^2 + Gy^2, the first of equals; a NaN measure never wins. The angles come
/// from the gradients in registers, under the floating-point scope of the math rows, which the caller holds. With
/// `stream` and no angles the outputs may be stored past the caches; the caller then fences the streams. Regions with
/// angles have a loop of their own, so that the others' loop does not carry the angles' code.
template <class Op, int Channels, class Src, class Grad, bool Angles>
void gradientRegionOf(Rows<const Src> windows, Size size, const GradientRows<Grad>& out, RvxNormType norm,
                      bool stream) {
    using L = GradientLane<Src>;
    using V = simd::Vec<L>;
    constexpr int R = Op::kRadius, C = Channels, N = simd::kLanes<L>;
    constexpr int64_t kChunk = 256, kAhead = 3;
    alignas(64) L smooth[(kChunk + 2 * R) * C + N], difference[(kChunk + 2 * R) * C + N];
    alignas(64) L gxs[kChunk * C + N], gys[kChunk * C + N];
    const int64_t width = size.width;
    // Measured, streams lose where the angles' arithmetic sets the pace.
    const bool streams = stream && !Angles;
    // 32f Prewitt of one channel sums Gy the other way in every whole block of 16 but the last.
    const int64_t early = Op::kEarlyBlocks && width / 16 >= 2 ? (width / 16 - 1) * 16 : 0;

    // The angles of each whole block are finished after the next block's points are turned, so that the long chains
    // of dependent steps of two blocks overlap; a row's last block is finished with the row.
    detail::HalfAngles<simd::Vec<Grad>> pendingAngles{};
    bool pending = false;
    for (int64_t y = 0; y < size.height; ++y) {
        Grad* const gxRow = out.gx.origin ? out.gx[y] : nullptr;
        Grad* const gyRow = out.gy.origin ? out.gy[y] : nullptr;
        Grad* const magnitudeRow = out.magnitude.origin ? out.magnitude[y] : nullptr;
        float* const angleRow = Angles ? out.angle[y] : nullptr;
        const auto finish = [&](int64_t x, auto gx, auto gy, auto count) RVX_INLINE_LAMBDA {
            if (gxRow) detail::put(gxRow + x, gx, count, streams);
            if (gyRow) detail::put(gyRow + x, gy, count, streams);
            if (magnitudeRow) detail::put(magnitudeRow + x, detail::magnitudeOf(gx, gy, norm), count, streams);
            if constexpr (Angles) {
                const auto begun = detail::beginAngles(angleRow + x, gx, gy);
                if (pending) detail::finishAngles(pendingAngles, simd::whole);
                if constexpr (std::is_same_v<decltype(count), simd::Whole>) pendingAngles = begun, pending = true;
                else detail::finishAngles(begun, count), pending = false;
            }
        };
        // A short first chunk brings the blocks of the main output to 64-byte boundaries, where they can stream.
        Grad* const main = magnitudeRow ? magnitudeRow : gxRow ? gxRow : gyRow;
        const int64_t misalignment = main ? bytesToAlignment(main) : 0;
        const int64_t head = streams && misalignment % sizeof(Grad) == 0
                                 ? std::min<int64_t>(width, misalignment / int64_t{sizeof(Grad)})
                                 : 0;
        // Outputs that stay in the caches keep them busy: the row that enters the windows a few rows on is asked for
        // ahead, while there is one.
        const Src* const ahead = windows[heldWithin(y + 2 * R + kAhead, size.height + 2 * R)];
        for (int64_t x0 = 0, n = 0; x0 < width; x0 += n) {
            n = x0 == 0 && head ? head : std::min(kChunk, width - x0);
            // Whole vectors of columns up to the end of the row: those past the chunk's are window pixels too.
            const int64_t columns = std::min(((n + 2 * R) * C + N - 1) / N * N, (width - x0 + 2 * R) * C);
            simd::forEachBlock<N>(columns, [&](int64_t e, auto count) RVX_INLINE_LAMBDA {
                const auto at = [&](int k) RVX_INLINE_LAMBDA {
                    return simd::loadAs<L, N>(windows[y + R + k] + x0 * C + e, count);
                };
                if (!streams) simd::prefetch(ahead + x0 * C + e);
                simd::store(smooth + e, Op::ColumnSmooth::template apply<V>(at), count);
                simd::store(difference + e, Op::ColumnDifference::template apply<V>(at), count);
            });
            simd::forEachBlock<N>(n * C, [&](int64_t e, auto count) RVX_INLINE_LAMBDA {
                const auto along = [&](const L* values) RVX_INLINE_LAMBDA {
                    return [=](int k) RVX_INLINE_LAMBDA { return simd::load<N>(values + e + (k + R) * C, count); };
                };
                const V gx = Op::AlongX::template apply<V>(along(smooth));
                V gy = Op::AlongY::template apply<V>(along(difference));
                if constexpr (Op::kEarlyBlocks && std::is_same_v<L, float>)
                    if (x0 + e < early) {
                        const auto position = simd::iota<int32_t, N>() + int32_t(x0 + e);
                        gy = simd::select(position < early, Op::AlongYEarly::template apply<V>(along(difference)), gy);
                    }
                if constexpr (C == 1) finish(x0 + e, detail::valueOf<Grad>(gx), detail::valueOf<Grad>(gy), count);
                else simd::store(gxs + e, gx, count), simd::store(gys + e, gy, count);
            });
            if constexpr (C == 3)
                simd::forEachBlock<N>(n, [&](int64_t i, auto count) RVX_INLINE_LAMBDA {
                    const auto [gx, gy] = detail::reduceChannels<Grad>(gxs + 3 * i, gys + 3 * i, count);
                    finish(x0 + i, gx, gy, count);
                });
        }
        if (pending) detail::finishAngles(pendingAngles, simd::whole), pending = false;
    }
}

template <class Op, int Channels, class Src, class Grad>
void gradientRegion(Rows<const Src> windows, Size size, const GradientRows<Grad>& out, RvxNormType norm,
                    bool stream = false) {
    if (out.angle.origin) gradientRegionOf<Op, Channels, Src, Grad, true>(windows, size, out, norm, stream);
    else gradientRegionOf<Op, Channels, Src, Grad, false>(windows, size, out, norm, stream);
}

}  // namespace rvx::filter::gradient
