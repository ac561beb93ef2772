// The affine warp of volumes: each destination voxel samples the source at its point under the inverse map, when that
// point lies in the source volume of interest. A source of one plane is warped as an image. Each voxel type's
// exports are compiled in a unit of their own.
#pragma once

#include <rvxip/volume.h>

#include <cmath>
#include <cstring>

#include "base/checks.h"
#include "base/rounding.h"
#include "geometry/warp/bilinear/warp.h"
#include "volume/cubic_lanes.h"
#include "volume/sampling.h"

namespace rvx::volume::affine {

using Matrix = double[3][4];

/// Rejects a map whose diagonal vanishes, or whose last two rows are dependent, each minor judged against its leading
/// product. Coefficients that are not finite are rejected too.
RvxStatus checkCoefficients(const Matrix& c);

/// The inverse map, from destination voxels to source points, by cofactors times one reciprocal of the determinant.
/// Rounds in the mode in force, which the warp sets to nearest.
RvxStatus invert(const Matrix& m, Matrix& inverse);

struct Box {
    double min[3], max[3];
    /// The caller's direction, in which integer results round while the points and weights round to nearest.
    simd::Rounding rounding = simd::Rounding::current;
};

using Doubles = simd::Vec<double, lanes::kLanes>;

/// Each sampler takes one point, or a vector of points in the lanes that `inside` chooses.
struct Nearest {
    template <class T>
    RVX_INLINE static T sample(const Voxels<T>& src, const Box&, const double (&p)[3]) {
        return src.raw(int64_t(std::nearbyint(p[0])), int64_t(std::nearbyint(p[1])), int64_t(std::nearbyint(p[2])));
    }
    template <class T>
    RVX_INLINE static lanes::Ints sample(const lanes::Source<T>& src, const Box&, const Doubles (&p)[3],
                                         lanes::Chosen inside) {
        constexpr auto kCurrent = simd::Rounding::current;
        return lanes::voxels(src, simd::toInt32<kCurrent>(p[0]), simd::toInt32<kCurrent>(p[1]),
                             simd::toInt32<kCurrent>(p[2]), inside);
    }
};

/// The rounding of integer results: the mode in force, or the caller's where the kernels run to nearest for a caller
/// who rounds another way. Both kinds of kernel are built, so that the usual one stays as lean as it can be.
template <bool kDirected>
constexpr simd::Rounding directionOf(const Box& box) {
    return kDirected ? box.rounding : simd::Rounding::current;
}

/// Along x the fraction weighs the upper voxel in a fused step; along y the complement weighs the lower row in one;
/// along z two products are added. On the upper bound the base steps back, except in a box one voxel wide at 0.
template <bool kDirected>
struct LinearIn {
    template <class T>
    RVX_INLINE static T sample(const Voxels<T>& src, const Box& box, const double (&p)[3]) {
        int64_t base[3];
        float t[3], a[3];
#pragma GCC unroll 4
        for (int k = 0; k < 3; ++k) {
            base[k] = int64_t(p[k]);
            if (double(base[k]) == box.max[k]) base[k] = std::max<int64_t>(base[k] - 1, 0);
            t[k] = float(p[k]) - float(base[k]);
            a[k] = 1 - t[k];
        }
        const auto plane = [&](int64_t z) RVX_INLINE_LAMBDA {
            const Rows<const T> rows = src.planes[z];
            const auto row = [&](int64_t y) RVX_INLINE_LAMBDA {
                const T* p0 = rows[y] + base[0];
                return std::fma(t[0], float(loadValue(p0 + 1)), a[0] * float(loadValue(p0)));
            };
            return std::fma(row(base[1]), a[1], t[1] * row(base[1] + 1));
        };
        return roundedVoxel<T>(t[2] * plane(base[2] + 1) + a[2] * plane(base[2]), directionOf<kDirected>(box));
    }
    template <class T>
    RVX_INLINE static lanes::Ints sample(const lanes::Source<T>& src, const Box& box, const Doubles (&p)[3],
                                         lanes::Chosen inside) {
        lanes::Ints base[3];
        lanes::Floats t[3], a[3];
        for (int k = 0; k < 3; ++k) {
            const lanes::Ints b = simd::toInt32<simd::Rounding::towardZero>(p[k]);
            base[k] = simd::select(b == int32_t(box.max[k]), simd::max(b - 1, 0), b);
            t[k] = simd::convert<float>(p[k]) - simd::convert<float>(base[k]);
            a[k] = 1 - t[k];
        }
        const bool upperCounts = lanes::upperPlaneCounts<T>(t[2], inside);
        return lanes::withCell(
            src, base[0], base[1], base[2], inside, upperCounts, [&](auto lower, auto upper) RVX_INLINE_LAMBDA {
                const auto plane = [&](auto rows) RVX_INLINE_LAMBDA {
                    const auto row = [&](int dy) RVX_INLINE_LAMBDA {
                        const auto [v0, v1] = rows(dy);
                        return simd::fma(t[0], v1, a[0] * v0);
                    };
                    return simd::fma(row(0), a[1], t[1] * row(1));
                };
                return lanes::rounded<T>(t[2] * plane(upper) + a[2] * plane(lower), directionOf<kDirected>(box));
            });
    }
};

template <int Kind, bool kDirected>
struct CubicIn {
    static constexpr const float* kTable = kCubicTables.data() + (Kind - 4) * kTableEntries;

    template <class T>
    RVX_INLINE static T sample(const Voxels<T>& src, const Box& box, const double (&p)[3]) {
        const auto axis = [&](int k) {
            const int64_t base = int64_t(p[k]);
            return CubicAxis(kTable, base, float(p[k]) - float(base), int64_t(box.max[k]));
        };
        return cubicSample(src, axis(0), axis(1), axis(2), directionOf<kDirected>(box));
    }
    /// Rows and planes that the block's rows do not leave are weighed once.
    template <class T>
    RVX_INLINE lanes::Ints sample(const lanes::Source<T>& src, const Box& box, const Doubles (&p)[3],
                                  lanes::Chosen inside) {
        lanes::Ints base[3];
        lanes::Floats fraction[3];
        for (int k = 0; k < 3; ++k) {
            base[k] = simd::toInt32<simd::Rounding::towardZero>(p[k]);
            fraction[k] = simd::convert<float>(p[k]) - simd::convert<float>(base[k]);
        }
        return lanes::cubic(src, lanes::CubicAxis(kTable, base[0], fraction[0], int32_t(box.max[0])),
                            kept(1, kTable, base[1], fraction[1], int32_t(box.max[1])),
                            kept(2, kTable, base[2], fraction[2], int32_t(box.max[2])), inside,
                            directionOf<kDirected>(box));
    }

    lanes::KeptAxes kept;
};

using Linear = LinearIn<false>;
using DirectedLinear = LinearIn<true>;
template <int Kind>
using Cubic = CubicIn<Kind, false>;
template <int Kind>
using DirectedCubic = CubicIn<Kind, true>;

template <class T>
struct Warp {
    Voxels<T> src;
    Planes<T> dst;
    Box box;
    int64_t dstMin[3], dstMax[3];
    Matrix inverse;
};

/// Calls visit(z, y, rows, starts) for the destination rows in blocks of up to N rows of a plane, with the first point
/// of each row of the block (starts[k][r] on axis k, NaN from `rows` on). Rows run in planes; a row's first point is a
/// fused step from sums that grow by the y and z columns.
template <int N, class T, class Visit>
RVX_INLINE void forEachRowBlock(const Warp<T>& job, Visit visit) {
    const Matrix& m = job.inverse;
    const double x0 = double(job.dstMin[0]), y0 = double(job.dstMin[1]), z0 = double(job.dstMin[2]);
    double plane[3];
    for (int k = 0; k < 3; ++k) plane[k] = std::fma(m[k][2], z0, std::fma(m[k][1], y0, m[k][3]));
    for (int64_t z = job.dstMin[2]; z <= job.dstMax[2]; ++z) {
        double row[3] = {plane[0], plane[1], plane[2]};
        for (int64_t y = job.dstMin[1]; y <= job.dstMax[1]; y += N) {
            const int rows = int(std::min<int64_t>(N, job.dstMax[1] - y + 1));
            alignas(64) double starts[3][N];
            for (int r = 0; r < N; ++r)
                for (int k = 0; k < 3; ++k) {
                    starts[k][r] = r < rows ? std::fma(m[k][0], x0, row[k]) : NAN;
                    if (r < rows) row[k] += m[k][1];
                }
            visit(z, y, rows, starts);
        }
        for (int k = 0; k < 3; ++k) plane[k] += m[k][2];
    }
}

/// Each voxel after a row's first adds the x column, so that every voxel gets the running sums that callers can
/// observe.
template <class Kind, class T>
RVX_OUT_OF_LINE void warpVoxels(const Warp<T>& job) {
    const Matrix& m = job.inverse;
    forEachRowBlock<1>(job, [&](int64_t z, int64_t y, int, const double(&start)[3][1]) {
        T* const pDst = job.dst[z][y];
        double p[3] = {start[0][0], start[1][0], start[2][0]};
        for (int64_t x = job.dstMin[0]; x <= job.dstMax[0]; ++x) {
            bool inside = true;
#pragma GCC unroll 4
            for (int k = 0; k < 3; ++k) inside = inside && p[k] >= job.box.min[k] && p[k] <= job.box.max[k];
            if (inside) storeValue(pDst + x, Kind::sample(job.src, job.box, p));
#pragma GCC unroll 4
            for (int k = 0; k < 3; ++k) p[k] += m[k][0];
        }
    });
}

/// Stores the first `count` lanes of voxel bits at p.
template <class T>
RVX_INLINE void storeRun(T* p, lanes::Ints v, int count) {
    if constexpr (std::is_same_v<T, float>) {
        if (count == lanes::kLanes) simd::store(p, simd::bitCast<float>(v));
        else simd::store(p, simd::bitCast<float>(v), count);
    } else {
        constexpr int32_t kMask = sizeof(T) == 1 ? 0xFF : 0xFFFF;
        if (count == lanes::kLanes) simd::storeAs(p, v & kMask);
        else simd::storeAs(p, v & kMask, count);
    }
}

/// The walk of warpVoxels with a block of rows in the lanes, each lane adding the x column once a voxel. The samples of
/// up to N columns at a time are kept column by column and then written row by row.
///
/// The running sums of a row move one way only along each axis. So the voxels of a row that lie in the box are one run,
/// and a row writes the columns from the first to the last that lay in the box. And a lane whose first and last points
/// of the N columns both lie in the box, or both beyond one side of it, lies so at every point between: where every
/// lane does, the box is not tested column by column.
template <class Kind, class T>
RVX_OUT_OF_LINE void warpInLanes(const Warp<T>& job, const lanes::Source<T>& src) {
    constexpr int N = lanes::kLanes;
    using lanes::Ints;
    using DoubleMask = simd::Mask<double, N>;
    const Matrix& m = job.inverse;
    const auto inBox = [&](const Doubles(&at)[3]) RVX_INLINE_LAMBDA {
        auto within = ~DoubleMask{};
        for (int k = 0; k < 3; ++k) within = within & (at[k] >= job.box.min[k]) & (at[k] <= job.box.max[k]);
        return within;
    };
    Kind kind;
    alignas(64) int32_t tile[2 * N][N] = {};  // a row's run reads N columns from its first; only N are written
    Doubles points[N][3];  // the points of N columns
    forEachRowBlock<N>(job, [&](int64_t z, int64_t y, int rows, const double(&starts)[3][N]) {
        T* pRows[N];
        for (int r = 0; r < rows; ++r) pRows[r] = job.dst[z][y + r];
        // The running sums stay in registers: the axes are written out, not looped over.
        Doubles px = simd::load<N>(starts[0]), py = simd::load<N>(starts[1]), pz = simd::load<N>(starts[2]);
        for (int64_t x0 = job.dstMin[0]; x0 <= job.dstMax[0]; x0 += N) {
            const int columns = int(std::min<int64_t>(N, job.dstMax[0] - x0 + 1));
            for (int c = 0; c < columns; ++c) {
                points[c][0] = px, points[c][1] = py, points[c][2] = pz;
                px = px + m[0][0], py = py + m[1][0], pz = pz + m[2][0];
            }
            const Doubles(&p0)[3] = points[0];
            const Doubles(&p1)[3] = points[columns - 1];
            const DoubleMask throughout = inBox(p0) & inBox(p1);
            auto beyond = DoubleMask{};  // NaN too
            for (int k = 0; k < 3; ++k)
                beyond = beyond | (~(p0[k] >= job.box.min[k]) & ~(p1[k] >= job.box.min[k])) |
                         (~(p0[k] <= job.box.max[k]) & ~(p1[k] <= job.box.max[k]));
            Ints first(N), last(-1);
            if (simd::all(throughout | beyond)) {
                const lanes::Chosen inside = simd::maskFor<float>(throughout);
                if (!simd::any(inside)) continue;
                for (int c = 0; c < columns; ++c) simd::store(tile[c], kind.sample(src, job.box, points[c], inside));
                first = simd::select(inside, Ints(0), Ints(N));
                last = simd::select(inside, Ints(columns - 1), Ints(-1));
            } else {
                for (int c = 0; c < columns; ++c) {
                    const Doubles(&p)[3] = points[c];
                    const lanes::Chosen inside = simd::maskFor<float>(inBox(p));
                    if (!simd::any(inside)) continue;
                    simd::store(tile[c], kind.sample(src, job.box, p, inside));
                    first = simd::min(first, simd::select(inside, Ints(c), Ints(N)));
                    last = simd::select(inside, Ints(c), last);
                }
            }
            const simd::Spilled from(first), to(last);
            for (int r = 0; r < rows; ++r) {
                const int count = to[r] - from[r] + 1;
                if (count <= 0) continue;
                const int32_t* run = &tile[from[r]][r];
                const Ints v = simd::loadPieces<int32_t, N, 1>([&](int i) RVX_INLINE_LAMBDA { return run + i * N; });
                storeRun(pRows[r] + x0 + from[r], v, count);
            }
        }
    });
}

/// The warp of a volume once the map is checked, with every step rounded to nearest and integer results rounded in
/// `direction`, the caller's.
template <class T>
RvxStatus warpToNearest(Warp<T>* job, const Matrix* coefficients, const int64_t (*size)[3], int interpolation,
                        simd::Rounding direction) {
    RVX_CHECK(invert(*coefficients, job->inverse));
    RVX_CHECK(checkPlanes(job->src.planes, 0, (*size)[2]));
    RVX_CHECK(checkPlanes(job->dst, job->dstMin[2], job->dstMax[2] + 1));
    job->box.rounding = direction;
    const auto run = [&](auto sampler, const auto* gathered) {
        using Sampler = decltype(sampler);
        if (gathered) warpInLanes<Sampler>(*job, *gathered);
        else warpVoxels<Sampler>(*job);
    };
    const Planes<const T>& src = job->src.planes;
    if (direction == simd::Rounding::nearest) lanes::withSource<Nearest, Linear, Cubic>(interpolation, src, *size, run);
    else lanes::withSource<Nearest, DirectedLinear, DirectedCubic>(interpolation, src, *size, run);
    return rvxStsNoError;
}

/// The map restricted to the plane z = 0, as the image warp takes it.
struct PlaneMap {
    double c[2][4];
};
PlaneMap planeMapOf(const Matrix& c);

template <class T>
RvxStatus warp(Planes<const T> src, RvxrVolume srcVolume, RvxrCuboid srcVoi, Planes<T> dst, RvxrCuboid dstVoi,
               const double* pCoeffs, int interpolation, uint8_t* pBuffer) {
    RVX_CHECK(require(!isEmpty(srcVolume), rvxStsBadSize));
    RVX_CHECK(checkCuboid(srcVoi));
    RVX_CHECK(checkCuboid(dstVoi));
    Matrix c;
    std::copy(pCoeffs, pCoeffs + 12, &c[0][0]);
    RVX_CHECK(checkCoefficients(c));
    RVX_CHECK(require(isVolumeKind(interpolation), rvxStsBadInterpolation));
    if (srcVolume.depth == 1) {
        const Rows<const T> plane = src[0];
        const Rows<T> to = dst[0];
        return warp::warpBilinear<T, 1, rvxWarpForward>(
            plane.origin, {srcVolume.width, srcVolume.height}, int(plane.step),
            {srcVoi.x, srcVoi.y, srcVoi.width, srcVoi.height}, to.origin, int(to.step),
            {dstVoi.x, dstVoi.y, dstVoi.width, dstVoi.height}, planeMapOf(c).c, interpolation, pBuffer);
    }

    const int64_t size[3] = {srcVolume.width, srcVolume.height, srcVolume.depth};
    const int64_t first[3] = {srcVoi.x, srcVoi.y, srcVoi.z}, length[3] = {srcVoi.width, srcVoi.height, srcVoi.depth};
    const int64_t dstFirst[3] = {dstVoi.x, dstVoi.y, dstVoi.z},
                  dstLength[3] = {dstVoi.width, dstVoi.height, dstVoi.depth};
    Warp<T> job = {{src}, dst, {}, {}, {}, {}};
    for (int k = 0; k < 3; ++k) {
        if (first[k] >= size[k]) return rvxStsVoiNoIntersection;
        job.box.min[k] = double(first[k]);
        job.box.max[k] = double(first[k] + std::min(length[k], size[k] - first[k]) - 1);
        job.dstMin[k] = dstFirst[k];
        job.dstMax[k] = dstFirst[k] + dstLength[k] - 1;
    }
    // The inverse, the points summed along rows and the weights come out as in the default mode; only the rounding of
    // integer results follows the caller's.
    return roundingToNearestFrom<warpToNearest<T>>(&job, &c, &size, interpolation);
}

template <class T>
RvxStatus warpPlanes(const T* const pSrc[], RvxrVolume srcVolume, int srcStep, RvxrCuboid srcVoi, T* const pDst[],
                     int dstStep, RvxrCuboid dstVoi, const double coeffs[3][4], int interpolation, Rvx8u* pBuffer) {
    RVX_CHECK(notNull(pSrc, pDst, coeffs));
    return warp(Planes<const T>::ofPointers(pSrc, srcStep), srcVolume, srcVoi, Planes<T>::ofPointers(pDst, dstStep),
                dstVoi, &coeffs[0][0], interpolation, pBuffer);
}

template <class T>
RvxStatus warpStacked(const T* pSrc, RvxrVolume srcVolume, int srcStep, int srcPlaneStep, RvxrCuboid srcVoi, T* pDst,
                      int dstStep, int dstPlaneStep, RvxrCuboid dstVoi, const double coeffs[3][4], int interpolation,
                      Rvx8u* pBuffer) {
    RVX_CHECK(notNull(pSrc, pDst, coeffs));
    return warp(Planes<const T>::ofStep(pSrc, srcStep, srcPlaneStep), srcVolume, srcVoi,
                Planes<T>::ofStep(pDst, dstStep, dstPlaneStep), dstVoi, &coeffs[0][0], interpolation, pBuffer);
}

}  // namespace rvx::volume::affine
