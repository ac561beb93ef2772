// Remapping volumes: each destination voxel samples the source at the point that three coordinate maps give, when that
// point lies in the source volume of interest. A source of one plane is remapped as an image.
#include <rvxip/volume.h>

#include <cmath>

#include "base/checks.h"
#include "base/float_scope.h"
#include "base/prefetch_reach.h"
#include "base/streaming.h"
#include "frame/export.h"
#include "geometry/remap/remap.h"
#include "simd/simd.h"
#include "volume/cubic_lanes.h"
#include "volume/sampling.h"

namespace rvx::volume {
namespace {

struct Bounds {
    int64_t min[3], max[3];
};

template <class T>
struct Remap {
    Voxels<T> src;
    Planes<const float> maps[3];
    Planes<T> dst;
    RvxrVolume size;
    Bounds bounds;
};

/// The inclusive bounds in float, and the last voxel of the region on each axis, for every lane.
struct LaneBounds {
    float lower[3], upper[3];
    int32_t last[3];
};

/// Each sampler takes one point, or a vector of points in the lanes that `inside` chooses. A map coordinate that is
/// not a number sends neither nearest nor linear sampling anywhere: the voxel is left as it is.
struct Nearest {
    template <class T>
    RVX_INLINE static bool sample(const Voxels<T>& src, const Bounds&, const float (&c)[3], T& out) {
        out = src.raw(int64_t(std::nearbyint(c[0])), int64_t(std::nearbyint(c[1])), int64_t(std::nearbyint(c[2])));
        return true;
    }
    template <class T>
    RVX_INLINE static lanes::Ints sample(const lanes::Source<T>& src, const LaneBounds&, const lanes::Floats (&c)[3],
                                         lanes::Chosen inside) {
        constexpr auto kCurrent = simd::Rounding::current;
        return lanes::voxels(src, simd::toInt32<kCurrent>(c[0]), simd::toInt32<kCurrent>(c[1]),
                             simd::toInt32<kCurrent>(c[2]), inside);
    }
};

struct Linear {
    template <class T>
    RVX_INLINE static bool sample(const Voxels<T>& src, const Bounds& b, const float (&c)[3], T& out) {
        int64_t base[3];
        float f[3], g[3];
#pragma GCC unroll 4
        for (int a = 0; a < 3; ++a) {
            // On the upper bound the base steps back and the fraction is 1; a region of one voxel at 0 keeps base 0.
            base[a] = int64_t(c[a]);
            if (base[a] == b.max[a]) base[a] = std::max<int64_t>(base[a] - 1, 0);
            f[a] = c[a] - float(base[a]);
            g[a] = 1 - f[a];
        }
        const auto [x0, y0, z0] = base;
        const auto plane = [&](int64_t z) RVX_INLINE_LAMBDA {
            const Rows<const T> rows = src.planes[z];
            const T *pUpper = rows[y0] + x0, *pLower = rows[y0 + 1] + x0;
            const float a0 = float(loadValue(pUpper)), b0 = float(loadValue(pUpper + 1));
            const float a1 = float(loadValue(pLower)), b1 = float(loadValue(pLower + 1));
            const float upper = std::fma(f[0], b1, g[0] * a1) * f[1], lower = a0 * g[1];
            return std::fma(f[0], std::fma(g[1], b0, -lower), lower + upper);
        };
        out = roundedVoxel<T>(plane(z0) * g[2] + plane(z0 + 1) * f[2]);
        return true;
    }
    template <class T>
    RVX_INLINE static lanes::Ints sample(const lanes::Source<T>& src, const LaneBounds& b, const lanes::Floats (&c)[3],
                                         lanes::Chosen inside) {
        lanes::Floats f[3], g[3];
        lanes::Ints base[3];
        for (int a = 0; a < 3; ++a) {
            const lanes::Ints t = simd::toInt32<simd::Rounding::towardZero>(c[a]);
            base[a] = simd::select(t == b.last[a], simd::max(t - 1, 0), t);
            f[a] = c[a] - simd::convert<float>(base[a]);
            g[a] = 1 - f[a];
        }
        const bool upperCounts = lanes::upperPlaneCounts<T>(f[2], inside);
        return lanes::withCell(
            src, base[0], base[1], base[2], inside, upperCounts, [&](auto lower, auto upper) RVX_INLINE_LAMBDA {
                const auto plane = [&](auto rows) RVX_INLINE_LAMBDA {
                    const auto [a0, b0] = rows(0);
                    const auto [a1, b1] = rows(1);
                    const lanes::Floats lowerRow = a0 * g[1], sum = lowerRow + simd::fma(f[0], b1, g[0] * a1) * f[1];
                    return simd::fma(f[0], simd::fms(g[1], b0, lowerRow), sum);
                };
                return lanes::rounded<T>(plane(lower) * g[2] + plane(upper) * f[2]);
            });
    }
};

/// A coordinate that is not a number lies at the low edge with weights of 0.
template <int Kind>
struct Cubic {
    static constexpr const float* kTable = kCubicTables.data() + (Kind - 4) * kTableEntries;

    template <class T>
    RVX_INLINE static bool sample(const Voxels<T>& src, const Bounds& b, const float (&c)[3], T& out) {
        const auto axis = [&](int a) {
            const int64_t base = std::isnan(c[a]) ? INT32_MIN : int64_t(c[a]);
            return CubicAxis(kTable, base, c[a] - float(base), b.max[a]);
        };
        out = cubicSample(src, axis(0), axis(1), axis(2));
        return true;
    }
    /// Rows and planes that a row of the maps does not leave are weighed once.
    template <class T>
    RVX_INLINE lanes::Ints sample(const lanes::Source<T>& src, const LaneBounds& b, const lanes::Floats (&c)[3],
                                  lanes::Chosen inside) {
        lanes::Ints base[3];
        lanes::Floats fraction[3];
        for (int a = 0; a < 3; ++a) {
            base[a] = simd::toInt32<simd::Rounding::towardZero>(c[a]);  // a NaN gives -2^31
            fraction[a] = c[a] - simd::convert<float>(base[a]);
        }
        return lanes::cubic(src, lanes::CubicAxis(kTable, base[0], fraction[0], b.last[0]),
                            kept(1, kTable, base[1], fraction[1], b.last[1]),
                            kept(2, kTable, base[2], fraction[2], b.last[2]), inside);
    }

    lanes::KeptAxes kept;
};

/// Cubic sampling lets a coordinate that is not a number through; the others do not.
template <class Kind>
constexpr bool kLetsNanIn = !std::is_same_v<Kind, Nearest> && !std::is_same_v<Kind, Linear>;

template <class Kind, class T>
RVX_OUT_OF_LINE void remapVoxels(const Remap<T>& job) {
    float lower[3], upper[3];
    for (int a = 0; a < 3; ++a) lower[a] = float(job.bounds.min[a]), upper[a] = float(job.bounds.max[a]);
    for (int64_t k = 0; k < job.size.depth; ++k)
        for (int64_t j = 0; j < job.size.height; ++j) {
            const float *xs = job.maps[0][k][j], *ys = job.maps[1][k][j], *zs = job.maps[2][k][j];
            T* const pDst = job.dst[k][j];
            for (int64_t i = 0; i < job.size.width; ++i) {
                const float c[3] = {loadValue(xs + i), loadValue(ys + i), loadValue(zs + i)};
                bool inside = true;
#pragma GCC unroll 4
                for (int a = 0; a < 3; ++a)
                    inside = inside && (kLetsNanIn<Kind> ? !(c[a] < lower[a] || c[a] > upper[a])
                                                         : c[a] >= lower[a] && c[a] <= upper[a]);
                T value;
                if (inside && Kind::sample(job.src, job.bounds, c, value)) storeValue(pDst + i, value);
            }
        }
}

/// Samples a vector of destination voxels at a time, from a source whose taps can be gathered. Points that are not
/// numbers fail the inside test and leave their voxels alone, as in Nearest and Linear.
template <class Kind, class T>
RVX_OUT_OF_LINE void remapInLanes(const Remap<T>& job, const lanes::Source<T>& src) {
    LaneBounds b;
    for (int a = 0; a < 3; ++a) {
        b.lower[a] = float(job.bounds.min[a]), b.upper[a] = float(job.bounds.max[a]);
        b.last[a] = int32_t(job.bounds.max[a]);
    }
    Kind kind;
    for (int64_t k = 0; k < job.size.depth; ++k)
        for (int64_t j = 0; j < job.size.height; ++j) {
            const float* maps[3] = {job.maps[0][k][j], job.maps[1][k][j], job.maps[2][k][j]};
            // Each plane of a map is an image of its own.
            int64_t reach = INT64_MAX;
            for (const auto& map : job.maps)
                reach = std::min(reach, elementsToImageEnd(map[k], j, job.size.height, job.size.width));
            T* const pDst = job.dst[k][j];
            simd::forEachBlock<lanes::kLanes>(job.size.width, [&](int64_t i, auto count) RVX_INLINE_LAMBDA {
                lanes::Floats c[3];
                auto inside = simd::firstLanes<float, lanes::kLanes>(count);
                for (int a = 0; a < 3; ++a) {
                    c[a] = simd::load<lanes::kLanes>(maps[a] + i, count);
                    simd::prefetch(maps[a] + heldWithin(i + 512, reach));  // the maps stream from memory: 2 KiB on
                    inside = inside & (kLetsNanIn<Kind> ? ~((c[a] < b.lower[a]) | (c[a] > b.upper[a]))
                                                        : (c[a] >= b.lower[a]) & (c[a] <= b.upper[a]));
                }
                if (!simd::any(inside)) return;
                int n = lanes::kLanes;
                if constexpr (!std::is_same_v<decltype(count), simd::Whole>) n = int(count);
                remap::vector::storeChosen(pDst + i, kind.sample(src, b, c, inside), inside, n);
            });
        }
}

/// Samples every destination voxel, with the sampler of the interpolation.
template <class T>
void remapAll(const Remap<T>* job, int interpolation, const int64_t (*size)[3]) {
    const auto run = [&](auto sampler, const auto* gathered) {
        using Sampler = decltype(sampler);
        if (gathered) remapInLanes<Sampler>(*job, *gathered);
        else remapVoxels<Sampler>(*job);
    };
    lanes::withSource<Nearest, Linear, Cubic>(interpolation, job->src.planes, *size, run);
}

template <class T>
RvxStatus remap(Planes<const T> src, RvxrVolume srcVolume, RvxrCuboid srcVoi, const Planes<const float> (&maps)[3],
                Planes<T> dst, RvxrVolume dstVolume, int interpolation) {
    RVX_CHECK(require(!isEmpty(srcVolume), rvxStsBadSize));
    RVX_CHECK(require(
        srcVoi.x >= 0 && srcVoi.width >= 1 && srcVoi.y >= 0 && srcVoi.height >= 1 && srcVoi.z >= 0 && srcVoi.depth >= 1,
        rvxStsBadSize));
    RVX_CHECK(require(!isEmpty(dstVolume), rvxStsBadSize));
    RVX_CHECK(require(isVolumeKind(interpolation), rvxStsBadInterpolation));
    if (srcVolume.depth == 1) {
        return remap::remap<T, C1>(src[0].origin, {srcVolume.width, srcVolume.height}, int(src.rowStep),
                                   {srcVoi.x, srcVoi.y, srcVoi.width, srcVoi.height}, maps[0][0].origin,
                                   int(maps[0].rowStep), maps[1][0].origin, int(maps[1].rowStep), dst[0].origin,
                                   int(dst.rowStep), {dstVolume.width, dstVolume.height}, interpolation);
    }
    const int64_t size[3] = {srcVolume.width, srcVolume.height, srcVolume.depth};
    const int64_t first[3] = {srcVoi.x, srcVoi.y, srcVoi.z}, length[3] = {srcVoi.width, srcVoi.height, srcVoi.depth};
    Remap<T> job = {{src}, {maps[0], maps[1], maps[2]}, dst, dstVolume, {}};
    for (int a = 0; a < 3; ++a) {
        if (first[a] >= size[a]) return rvxStsVoiNoIntersection;
        job.bounds.min[a] = first[a];
        job.bounds.max[a] = first[a] + std::min(length[a], size[a] - first[a]) - 1;
    }
    RVX_CHECK(checkPlanes(src, 0, size[2]));
    for (const Planes<const float>& map : maps) RVX_CHECK(checkPlanes(map, 0, dstVolume.depth));
    RVX_CHECK(checkPlanes(dst, 0, dstVolume.depth));
    // A nearest voxel is chosen alike in every mode; the other kinds follow the caller's.
    if (samplesNearest(interpolation, size)) roundingToNearest<remapAll<T>>(&job, interpolation, &size);
    else remapAll(&job, interpolation, &size);
    return rvxStsNoError;
}

template <class T>
RvxStatus remapPlanes(const T* const pSrc[], RvxrVolume srcVolume, int srcStep, RvxrCuboid srcVoi,
                      const Rvx32f* const pxMap[], const Rvx32f* const pyMap[], const Rvx32f* const pzMap[],
                      int mapStep, T* const pDst[], int dstStep, RvxrVolume dstVolume, int interpolation) {
    RVX_CHECK(notNull(pSrc, pDst, pxMap, pyMap, pzMap));
    using Maps = Planes<const float>;
    const Maps maps[3] = {Maps::ofPointers(pxMap, mapStep), Maps::ofPointers(pyMap, mapStep),
                          Maps::ofPointers(pzMap, mapStep)};
    return remap(Planes<const T>::ofPointers(pSrc, srcStep), srcVolume, srcVoi, maps,
                 Planes<T>::ofPointers(pDst, dstStep), dstVolume, interpolation);
}

template <class T>
RvxStatus remapStacked(const T* pSrc, RvxrVolume srcVolume, int srcStep, int srcPlaneStep, RvxrCuboid srcVoi,
                       const Rvx32f* pxMap, const Rvx32f* pyMap, const Rvx32f* pzMap, int mapStep, int mapPlaneStep,
                       T* pDst, int dstStep, int dstPlaneStep, RvxrVolume dstVolume, int interpolation) {
    RVX_CHECK(notNull(pSrc, pDst, pxMap, pyMap, pzMap));
    using Maps = Planes<const float>;
    const Maps maps[3] = {Maps::ofStep(pxMap, mapStep, mapPlaneStep), Maps::ofStep(pyMap, mapStep, mapPlaneStep),
                          Maps::ofStep(pzMap, mapStep, mapPlaneStep)};
    return remap(Planes<const T>::ofStep(pSrc, srcStep, srcPlaneStep), srcVolume, srcVoi, maps,
                 Planes<T>::ofStep(pDst, dstStep, dstPlaneStep), dstVolume, interpolation);
}

}  // namespace
}  // namespace rvx::volume

using rvx::volume::remapPlanes;
using rvx::volume::remapStacked;

RVX_EXPORT(rvxrRemap_8u_C1PV, remapPlanes<Rvx8u>);
RVX_EXPORT(rvxrRemap_8u_C1V, remapStacked<Rvx8u>);
RVX_EXPORT(rvxrRemap_16u_C1PV, remapPlanes<Rvx16u>);
RVX_EXPORT(rvxrRemap_16u_C1V, remapStacked<Rvx16u>);
RVX_EXPORT(rvxrRemap_32f_C1PV, remapPlanes<Rvx32f>);
RVX_EXPORT(rvxrRemap_32f_C1V, remapStacked<Rvx32f>);
