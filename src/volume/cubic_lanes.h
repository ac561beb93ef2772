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

    CubicAxis() = default;
    /// `base` is the truncated coordinate and `fraction` the distance above it. Any lane may hold any value: the
    /// distances are held at 2, so every table entry read lies in the table.
    RVX_INLINE CubicAxis(const float* table, Ints base, Floats fraction, int32_t last) {
        for (int k = 0; k < 4; ++k) {
            const Floats d = simd::min(simd::abs(float(k - 1) - fraction), 2.0f);  // a NaN gives 2
            const Ints j = simd::toInt32<simd::Rounding::towardZero>(d * 100.0f);
            const Floats u = simd::fms(d, Floats(100.0f), simd::convert<float>(j));
            const simd::Spilled at(j);
            const auto [lower, upper] =
                simd::loadPieceColumns<float, kLanes, 2>([&](int i) RVX_INLINE_LAMBDA { return table + at[i]; });
            weights[k] = simd::fma(upper - lower, u, lower);
        }
        const Chosen low = base < 1;
        for (int k = 0; k < 4; ++k)
            taps[k] = simd::select(low, Ints(std::max(k - 1, 0)), simd::min(base + (k - 1), last));
        interior = ~low & (base <= last - 2);
    }
};

/// The axes of the last vector of voxels, kept so that an axis whose bases and fractions are the same in every lane,
/// as in a plane that a row does not leave, is not weighed again.
class KeptAxes {
public:
    RVX_INLINE const CubicAxis& operator()(int a, const float* table, Ints base, Floats fraction, int32_t last) {
        const Ints bits = simd::bitCast<int32_t>(fraction);
        if (!kept_[a] || !simd::all((base == bases_[a]) & (bits == fractions_[a]))) {
            axes_[a] = CubicAxis(table, base, fraction, last);
            bases_[a] = base, fractions_[a] = bits, kept_[a] = true;
        }
        return axes_[a];
    }

private:
    CubicAxis axes_[3] = {};
    Ints bases_[3] = {Ints(0), Ints(0), Ints(0)}, fractions_[3] = {Ints(0), Ints(0), Ints(0)};
    bool kept_[3] = {};
};

/// The four elements from each lane's address on, one piece a lane.
template <class T, class Address>
RVX_INLINE std::array<Floats, 4> fourAt(Address address) {
    if constexpr (sizeof(T) == 1) {
        const Ints word = simd::loadPieces<int32_t, kLanes, 1>(address);
        return {samplesOf<T>(word & 0xFF), samplesOf<T>(word >> 8 & 0xFF), samplesOf<T>(word >> 16 & 0xFF),
                samplesOf<T>(word >> 24 & 0xFF)};
    } else if constexpr (sizeof(T) == 2) {
        const auto [low, high] = simd::loadPieceColumns<int32_t, kLanes, 2>(address);
        return {samplesOf<T>(low & 0xFFFF), samplesOf<T>(low >> 16 & 0xFFFF), samplesOf<T>(high & 0xFFFF),
                samplesOf<T>(high >> 16 & 0xFFFF)};
    } else {
        return simd::loadPieceColumns<float, kLanes, 4>(address);
    }
}

/// The weighted sum of the 4 x 4 x 4 voxels, whose row r of plane c rowAt(c, r) gives, as the lanes of a voxel.
/// `kEdges` when some lanes lie at an edge and take the chains of fused steps.
template <bool kEdges, class T, class RowAt>
RVX_INLINE Ints cubicSums(const CubicAxis& x, const CubicAxis& y, const CubicAxis& z, simd::Rounding direction,
                          RowAt rowAt) {
    const auto pairs = [](const Floats(&v)[4], const Floats(&w)[4])
                           RVX_INLINE_LAMBDA { return (v[0] * w[0] + v[1] * w[1]) + (v[2] * w[2] + v[3] * w[3]); };
    const auto chain = [](const Floats(&v)[4], const Floats(&w)[4]) RVX_INLINE_LAMBDA {
        return simd::fma(v[3], w[3], simd::fma(v[2], w[2], simd::fma(v[0], w[0], v[1] * w[1])));
    };
    Floats planes[4];
    [[maybe_unused]] Floats edgePlanes[4];
    for (int c = 0; c < 4; ++c) {
        Floats rows[4];
        [[maybe_unused]] Floats edgeRows[4];
        for (int r = 0; r < 4; ++r) {
            const std::array<Floats, 4> four = rowAt(c, r);
            const Floats s[4] = {four[0], four[1], four[2], four[3]};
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
        // Inside, the sum rounds in `direction`; at an edge, 0.5000001 is added in double precision and the sum
        // truncated. Either way a NaN gives 0.
        Ints v = toInt32In(inner, direction);
        if constexpr (kEdges) {
            const auto biased = simd::convert<double>(chain(edgePlanes, w)) + 0.5000001;
            v = simd::select(interior, v, simd::toInt32<simd::Rounding::towardZero>(biased));
        }
        return simd::clamp(v, 0, int32_t{kHighest<T>});
    }
}

/// The cubic sample of the chosen lanes, with the taps and weights of each axis. Lanes that are not chosen read the
/// first voxels of the volume.
template <class T>
RVX_INLINE Ints cubic(const Source<T>& src, const CubicAxis& x, const CubicAxis& y, const CubicAxis& z, Chosen chosen,
                      simd::Rounding direction = simd::Rounding::current) {
    constexpr int32_t kSize = sizeof(T);
    const Chosen outside = ~chosen;
    const bool inside = simd::all((x.interior & y.interior & z.interior) | outside);
    if (inside && !src.offsets) {
        // Each tap lies a fixed distance from the first, so each lane's address is read once.
        const Addresses first(src.origin, src.at(src.plane(z.taps[0]), x.taps[0], y.taps[0]), chosen);
        return cubicSums<false, T>(x, y, z, direction, [&](int c, int r) RVX_INLINE_LAMBDA {
            const int64_t shift = c * int64_t{src.planeStep} + r * int64_t{src.rowStep};
            return fourAt<T>([&](int i) RVX_INLINE_LAMBDA { return first(i) + shift; });
        });
    }
    Ints planes[4];
    for (int c = 0; c < 4; ++c) planes[c] = src.plane(z.taps[c]);
    const auto adjacent = [&](int c, int r) RVX_INLINE_LAMBDA {
        return fourAt<T>(Addresses(src.origin, planes[c] + y.taps[r] * src.rowStep + x.taps[0] * kSize, chosen));
    };
    if (inside) return cubicSums<false, T>(x, y, z, direction, adjacent);
    if (simd::all(x.interior | outside)) return cubicSums<true, T>(x, y, z, direction, adjacent);
    return cubicSums<true, T>(x, y, z, direction, [&](int c, int r) RVX_INLINE_LAMBDA {
        const Ints row = planes[c] + y.taps[r] * src.rowStep;
        std::array<Floats, 4> s;
        for (int k = 0; k < 4; ++k)
            s[k] = samplesOf<T>(elements<T, false>(src, planes[c], row + x.taps[k] * kSize, chosen)[0]);
        return s;
    });
}

}  // namespace rvx::volume::lanes
