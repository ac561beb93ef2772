// Cubic sampling of a vector of voxels at a time: the weights, taps and sums of cubicSample in each lane. Where every
// chosen lane lies inside the volume along x, each row of four taps comes as one piece a lane; otherwise tap by tap.
#pragma once

#include "volume/lanes.h"

namespace rvx::volume::lanes {

/// One axis of cubic samples in each lane: the four voxels that its taps read, held at 0 below and at `last` above,
/// their weights from the table of the kind, and whether the taps run from base - 1 to base + 2 unheld.
struct CubicAxis {
    Ints taps[4];
    Floats weights[4];
    Chosen interior;

    /// `base` is the truncated coordinate and `fraction` the distance above it. Any lane may hold any value: the
    /// distances are held at 2, so every table entry read lies in the table.
    RVX_INLINE CubicAxis(const float* table, Ints base, Floats fraction, int32_t last) {
        for (int k = 0; k < 4; ++k) {
            const Floats d = simd::min(simd::abs(float(k - 1) - fraction), 2.0f);  // a NaN gives 2
            const Ints j = simd::toInt32<simd::Rounding::towardZero>(d * 100.0f);
            const Floats u = simd::fms(d, Floats(100.0f), simd::convert<float>(j));
            alignas(64) int32_t at[kLanes];
            simd::store(at, j);
            const auto pairs =
                simd::loadPieces<float, 2 * kLanes, 2>([&](int i) RVX_INLINE_LAMBDA { return table + at[i]; });
            const auto [lower, upper] = simd::deinterleave<float, kLanes, 2>({pairs.lo, pairs.hi});
            weights[k] = simd::fma(upper - lower, u, lower);
        }
        const Chosen low = base < 1;
        for (int k = 0; k < 4; ++k)
            taps[k] = simd::select(low, Ints(std::max(k - 1, 0)), simd::min(base + (k - 1), last));
        interior = ~low & (base <= last - 2);
    }
};

/// Sample values as floats: floats by their bits, integers by their values.
template <class T>
RVX_INLINE Floats samplesOf(Ints v) {
    if constexpr (std::is_same_v<T, float>) return simd::bitCast<float>(v);
    else return simd::convert<float>(v);
}

/// The four elements from each chosen lane's offset on, one piece a lane; other lanes read the first four voxels.
template <class T>
RVX_INLINE std::array<Floats, 4> fourAt(const Source<T>& src, Ints offsets, Chosen chosen) {
    alignas(64) int32_t at[kLanes];
    simd::store(at, simd::select(chosen, offsets, 0));
    const auto address = [&](int i) RVX_INLINE_LAMBDA { return src.origin + at[i]; };
    if constexpr (sizeof(T) == 1) {
        const Ints word = simd::loadPieces<int32_t, kLanes, 1>(address);
        return {samplesOf<T>(word & 0xFF), samplesOf<T>(word >> 8 & 0xFF), samplesOf<T>(word >> 16 & 0xFF),
                samplesOf<T>(word >> 24 & 0xFF)};
    } else if constexpr (sizeof(T) == 2) {
        const auto pieces = simd::loadPieces<int32_t, 2 * kLanes, 2>(address);
        const auto [low, high] = simd::deinterleave<int32_t, kLanes, 2>({pieces.lo, pieces.hi});
        return {samplesOf<T>(low & 0xFFFF), samplesOf<T>(low >> 16 & 0xFFFF), samplesOf<T>(high & 0xFFFF),
                samplesOf<T>(high >> 16 & 0xFFFF)};
    } else {
        const std::array<Floats, 4> pieces = {
            simd::loadPieces<float, kLanes, 4, 0>(address), simd::loadPieces<float, kLanes, 4, 4>(address),
            simd::loadPieces<float, kLanes, 4, 8>(address), simd::loadPieces<float, kLanes, 4, 12>(address)};
        return simd::deinterleave(pieces);
    }
}

/// The weighted sum of the 4 x 4 x 4 voxels in the chosen lanes, as the lanes of a voxel. `kAdjacent` when every
/// chosen lane lies inside along x, `kEdges` when some lie at an edge and take the chains of fused steps.
template <bool kAdjacent, bool kEdges, class T>
RVX_INLINE Ints cubicSums(const Source<T>& src, const CubicAxis& x, const CubicAxis& y, const CubicAxis& z,
                          Chosen chosen) {
    const auto pairs = [](const Floats(&v)[4], const Floats(&w)[4])
                           RVX_INLINE_LAMBDA { return (v[0] * w[0] + v[1] * w[1]) + (v[2] * w[2] + v[3] * w[3]); };
    const auto chain = [](const Floats(&v)[4], const Floats(&w)[4]) RVX_INLINE_LAMBDA {
        return simd::fma(v[3], w[3], simd::fma(v[2], w[2], simd::fma(v[0], w[0], v[1] * w[1])));
    };
    constexpr int32_t kSize = sizeof(T);
    Floats planes[4];
    [[maybe_unused]] Floats edgePlanes[4];
    for (int c = 0; c < 4; ++c) {
        const Ints plane = src.plane(z.taps[c]);
        Floats rows[4];
        [[maybe_unused]] Floats edgeRows[4];
        for (int r = 0; r < 4; ++r) {
            const Ints row = plane + y.taps[r] * src.rowStep;
            Floats s[4];
            if constexpr (kAdjacent) {
                const auto four = fourAt(src, row + x.taps[0] * kSize, chosen);
                for (int k = 0; k < 4; ++k) s[k] = four[k];
            } else {
                for (int k = 0; k < 4; ++k)
                    s[k] = samplesOf<T>(elements<T, false>(src, plane, row + x.taps[k] * kSize, chosen)[0]);
            }
            rows[r] = pairs(s, x.weights);
            if constexpr (kEdges)
                edgeRows[r] = simd::fma(s[1], x.weights[1], s[2] * x.weights[2]) +
                              simd::fma(s[0], x.weights[0], s[3] * x.weights[3]);
        }
        planes[c] = pairs(rows, y.weights);
        if constexpr (kEdges) edgePlanes[c] = chain(edgeRows, y.weights);
    }
    const Floats(&w)[4] = z.weights;
    const Floats inner = simd::fma(planes[0], w[0], planes[2] * w[2]) + simd::fma(planes[1], w[1], planes[3] * w[3]);
    const Chosen interior = x.interior & y.interior & z.interior;
    if constexpr (std::is_same_v<T, float>) {
        if constexpr (kEdges) return simd::bitCast<int32_t>(simd::select(interior, inner, chain(edgePlanes, w)));
        else return simd::bitCast<int32_t>(inner);
    } else {
        // Inside, the sum rounds in the current mode; at an edge, 0.5000001 is added in double precision and the sum
        // truncated. Either way a NaN gives 0.
        Ints v = simd::toInt32<simd::Rounding::current>(inner);
        if constexpr (kEdges) {
            const auto biased = simd::convert<double>(chain(edgePlanes, w)) + 0.5000001;
            v = simd::select(interior, v, simd::toInt32<simd::Rounding::towardZero>(biased));
        }
        return simd::clamp(v, 0, int32_t{kHighest<T>});
    }
}

/// The cubic sample of the chosen lanes, with the taps and weights of each axis.
template <class T>
RVX_INLINE Ints cubic(const Source<T>& src, const CubicAxis& x, const CubicAxis& y, const CubicAxis& z, Chosen chosen) {
    const Chosen outside = ~chosen;
    if (simd::all((x.interior & y.interior & z.interior) | outside))
        return cubicSums<true, false>(src, x, y, z, chosen);
    if (simd::all(x.interior | outside)) return cubicSums<true, true>(src, x, y, z, chosen);
    return cubicSums<false, true>(src, x, y, z, chosen);
}

}  // namespace rvx::volume::lanes
