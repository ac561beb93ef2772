// The volume resize: its checks, the region that it writes, its work buffer, and the choice of a path.
#include "volume/resize.h"

#include <rvxip/volume.h>

#include <cmath>

#include "base/byte_count.h"
#include "base/checks.h"
#include "base/float_scope.h"
#include "frame/export.h"

namespace rvx::volume {
namespace {

/// A factor that is not a number, or whose inverse is not finite, is no more above 0 than 0 itself.
RvxStatus checkFactors(const double (&factors)[3]) {
    // The test on the inverse catches factors too small to invert: 1e-310 is above 0 and finite,
    // but 1 / 1e-310 overflows to infinity. A NaN already fails the first comparison.
    for (const double factor : factors)
        RVX_CHECK(require(factor > 0 && ownIsFinite_64f(factor) && ownIsFinite_64f(1 / factor), rvxStsBadResizeFactor));
    return rvxStsNoError;
}

/// The destination voxels on one axis whose centres lie between the mapped faces of [first, end) of the source, a
/// centre within 1e-10 of a face counting as inside, and within [low, high). Empty where the end is not a number.
struct Span {
    // Whole numbers, half open, kept as doubles since a mapped face can lie far beyond int64_t.
    // Callers compare the two before they convert either.
    double begin, end;
};
// A voxel d has its centre at d + 0.5, so adding about one half to a face and truncating gives the
// first voxel at or after it. With factor 0.6 and shift 0, the source [0, 4) maps to [0, 2.4):
// begin is trunc(0.4999999999) = 0 and end is trunc(2.9000000001) = 2, as the centre 1.5 lies
// inside and 2.5 does not.
Span mappedSpan(int64_t first, int64_t end, double factor, double shift, int64_t low, int64_t high) {
    const double lo = std::fma(double(first), factor, shift), hi = std::fma(double(end), factor, shift);
    // The bias just under one half keeps a centre that sits on the face: lo = 1.5 gives
    // trunc(1.9999999999) = 1, not 2.
    const double from = std::trunc((lo > double(low) ? lo : double(low)) + 0.4999999999);
    const double to = std::trunc((hi < double(high) ? hi : double(high)) + 0.5000000001);
    // A NaN face loses both comparisons above and would leave the whole of [low, high), so the
    // span is closed here by hand.
    return {from, std::isnan(hi) || std::isnan(lo) ? from : to};
}

/// Runs while rounding to nearest, so that neither the region nor a voxel follows the caller's mode.
template <class T>
RvxStatus resize(Planes<const T> src, RvxrVolume srcVolume, RvxrCuboid srcVoi, Planes<T> dst, RvxrCuboid dstVoi,
                 double xFactor, double yFactor, double zFactor, double xShift, double yShift, double zShift,
                 int interpolation, uint8_t* pBuffer) {
    // The first check that fails decides the status, so their order is part of what callers see.
    RVX_CHECK(require(!isEmpty(srcVolume), rvxStsBadSize));
    RVX_CHECK(checkCuboid(srcVoi));
    RVX_CHECK(checkCuboid(dstVoi));
    const double factors[3] = {xFactor, yFactor, zFactor}, shifts[3] = {xShift, yShift, zShift};
    RVX_CHECK(checkFactors(factors));
    RVX_CHECK(require(isVolumeKind(interpolation), rvxStsBadInterpolation));
    const int64_t srcSize[3] = {srcVolume.width, srcVolume.height, srcVolume.depth};
    const int64_t first[3] = {srcVoi.x, srcVoi.y, srcVoi.z}, length[3] = {srcVoi.width, srcVoi.height, srcVoi.depth};
    const int64_t low[3] = {dstVoi.x, dstVoi.y, dstVoi.z}, extent[3] = {dstVoi.width, dstVoi.height, dstVoi.depth};
    // Past this point each axis has at least one source voxel in the region, which keeps the
    // clipped length below positive.
    for (int axis = 0; axis < 3; ++axis)
        if (first[axis] >= srcSize[axis]) return rvxStsVoiNoIntersection;

    ResizeJob<T> job{src, {srcSize[0], srcSize[1], srcSize[2]}, dst, {}, pBuffer};
    for (int axis = 0; axis < 3; ++axis) {
        // Clips the region to the source: first 10 and length 100 in a source of 64 end at 10 +
        // min(100, 54) = 64.
        const int64_t end = first[axis] + std::min(length[axis], srcSize[axis] - first[axis]);
        const Span span =
            mappedSpan(first[axis], end, factors[axis], shifts[axis], low[axis], low[axis] + extent[axis]);
        // Has to come before the conversions: a span that is not empty lies within [low, low +
        // extent], so both ends fit int64_t, whereas an empty one may hold an infinity.
        if (!(span.end > span.begin)) return rvxStsNoOperation;
        job.geometry.begin[axis] = int64_t(span.begin);
        job.geometry.size[axis] = int64_t(span.end) - int64_t(span.begin);
        // The way back from destination to source, s = d * inverse + offset, solved from d = s *
        // factor + shift. Factor 2 and shift 3 give 0.5 and -1.5, which take 7 back to 2.
        job.geometry.inverse[axis] = 1 / factors[axis];
        job.geometry.offset[axis] = -shifts[axis] / factors[axis];
    }
    RVX_CHECK(checkPlanes(src, 0, srcSize[2]));
    // Only the planes about to be written are checked, not the whole depth of the destination
    // region.
    RVX_CHECK(checkPlanes(dst, job.geometry.begin[2], job.geometry.begin[2] + job.geometry.size[2]));
    // isVolumeKind has already turned other values away, so the default case takes the cubic
    // kinds, numbered from rvxInterpCubic.
    switch (interpolation) {
    case rvxInterpNearest: resizeNearest(job); break;
    case rvxInterpLinear: resizeLinear(job); break;
    default: resizeCubic(job, resize::FixedCubic(interpolation - rvxInterpCubic));
    }
    return rvxStsNoError;
}

// Takes each volume as an array of plane pointers. The null check comes first, before the arrays
// are wrapped.
template <class T>
RvxStatus resizePlanes(const T* const pSrc[], RvxrVolume srcVolume, int srcStep, RvxrCuboid srcVoi, T* const pDst[],
                       int dstStep, RvxrCuboid dstVoi, double xFactor, double yFactor, double zFactor, double xShift,
                       double yShift, double zShift, int interpolation, Rvx8u* pBuffer) {
    RVX_CHECK(notNull(pSrc, pDst, pBuffer));
    return roundingToNearest<resize<T>>(Planes<const T>::ofPointers(pSrc, srcStep), srcVolume, srcVoi,
                                        Planes<T>::ofPointers(pDst, dstStep), dstVoi, xFactor, yFactor, zFactor, xShift,
                                        yShift, zShift, interpolation, pBuffer);
}

// Takes each volume as one block whose planes lie a plane step apart, then runs the same resize as
// resizePlanes.
template <class T>
RvxStatus resizeStacked(const T* pSrc, RvxrVolume srcVolume, int srcStep, int srcPlaneStep, RvxrCuboid srcVoi, T* pDst,
                        int dstStep, int dstPlaneStep, RvxrCuboid dstVoi, double xFactor, double yFactor,
                        double zFactor, double xShift, double yShift, double zShift, int interpolation,
                        Rvx8u* pBuffer) {
    RVX_CHECK(notNull(pSrc, pDst, pBuffer));
    return roundingToNearest<resize<T>>(Planes<const T>::ofStep(pSrc, srcStep, srcPlaneStep), srcVolume, srcVoi,
                                        Planes<T>::ofStep(pDst, dstStep, dstPlaneStep), dstVoi, xFactor, yFactor,
                                        zFactor, xShift, yShift, zShift, interpolation, pBuffer);
}

// Uses the same mappedSpan as resize, but knows no source size or destination region to clip to,
// so the result can reach past either. *pDstCuboid is written only once every check has passed.
RvxStatus cuboid(RvxrCuboid srcVoi, RvxrCuboid* pDstCuboid, double xFactor, double yFactor, double zFactor,
                 double xShift, double yShift, double zShift, int interpolation) {
    RVX_CHECK(notNull(pDstCuboid));
    RVX_CHECK(checkCuboid(srcVoi));
    const double factors[3] = {xFactor, yFactor, zFactor}, shifts[3] = {xShift, yShift, zShift};
    RVX_CHECK(checkFactors(factors));
    RVX_CHECK(require(isVolumeKind(interpolation), rvxStsBadInterpolation));
    const int64_t first[3] = {srcVoi.x, srcVoi.y, srcVoi.z}, length[3] = {srcVoi.width, srcVoi.height, srcVoi.depth};
    Span spans[3];
    for (int axis = 0; axis < 3; ++axis) {
        // The region starts at 0 at the latest and has no end; its faces are what the resize would write.
        spans[axis] = mappedSpan(first[axis], first[axis] + length[axis], factors[axis], shifts[axis], 0, INT64_MAX);
        if (!(spans[axis].end > spans[axis].begin)) return rvxStsNoOperation;
    }
    // begin lies below end, so bounding end makes both conversions to int fit. An empty axis has
    // already returned, and so takes precedence over an overflow on another.
    for (const Span& span : spans) RVX_CHECK(require(span.end <= double(INT32_MAX), rvxStsSizeOverflow));
    int begin[3], size[3];
    for (int axis = 0; axis < 3; ++axis)
        begin[axis] = int(spans[axis].begin), size[axis] = int(spans[axis].end) - begin[axis];
    *pDstCuboid = {begin[0], begin[1], begin[2], size[0], size[1], size[2]};
    return rvxStsNoError;
}

/// The region that a resize writes, in every mode.
RvxStatus resizeCuboid(RvxrCuboid srcVoi, RvxrCuboid* pDstCuboid, double xFactor, double yFactor, double zFactor,
                       double xShift, double yShift, double zShift, int interpolation) {
    return roundingToNearest<cuboid>(srcVoi, pDstCuboid, xFactor, yFactor, zFactor, xShift, yShift, zShift,
                                     interpolation);
}

// srcVoi is checked but does not enter the size, which follows from the destination region and the
// interpolation alone. Depth counts only through per-axis terms, while width times height
// dominates for linear and cubic.
RvxStatus resizeBufferSize(RvxrCuboid srcVoi, RvxrCuboid dstVoi, int nChannel, int interpolation, int* pSize) {
    RVX_CHECK(notNull(pSize));
    RVX_CHECK(checkCuboid(srcVoi));
    RVX_CHECK(checkCuboid(dstVoi));
    RVX_CHECK(require(nChannel == 1, rvxStsBadChannelCount));
    RVX_CHECK(require(isVolumeKind(interpolation), rvxStsBadInterpolation));
    const int64_t w = dstVoi.width, h = dstVoi.height, d = dstVoi.depth;
    const auto a16 = [](int64_t n) { return roundUp(n, 16); };
    const auto a64 = [](int64_t n) { return roundUp(n, 64); };
    // The other terms stay far from 2^63; only the rows, h x w, need a count that cannot wrap.
    const int64_t tables = 4 * (a16(w) + a16(h) + a16(d)), fractions = 4 * (a64(w) + a64(h) + a64(d));
    // All that nearest needs: a region of 100 x 50 x 20 gives 4 * (112 + 64 + 32) + 64 = 896
    // bytes. For the same region the h x w term adds 8 * 50 * 128 = 51200 bytes for linear and
    // twice that for cubic.
    ByteCount bytes = tables + 64;
    if (interpolation == rvxInterpLinear)
        bytes += fractions + 4 * a64(2 * w + 64) + ByteCount(8 * h) * a64(w) + 4 * a64(8 * (w + h) + 64);
    else if (interpolation != rvxInterpNearest)
        bytes += fractions + 8 * a64(4 * w + 192) + ByteCount(16 * h) * a64(w) + 4 * a64(4 * h + 192) +
                 4 * a64(4 * d + 192) + 512 * (w + h) + 768;
    // The size is returned through an int, so a larger count is refused and *pSize stays as it
    // was.
    RVX_CHECK(require(bytes.fits<int>(), rvxStsSizeOverflow));
    *pSize = bytes.as<int>();
    return rvxStsNoError;
}

}  // namespace
}  // namespace rvx::volume

using rvx::volume::resizePlanes;
using rvx::volume::resizeStacked;

RVX_EXPORT(rvxrGetResizeCuboid, rvx::volume::resizeCuboid);
RVX_EXPORT(rvxrResizeGetBufSize, rvx::volume::resizeBufferSize);
// The PV entries take arrays of plane pointers, the V entries a base pointer with a plane step.
RVX_EXPORT(rvxrResize_8u_C1PV, resizePlanes<Rvx8u>);
RVX_EXPORT(rvxrResize_8u_C1V, resizeStacked<Rvx8u>);
RVX_EXPORT(rvxrResize_16u_C1PV, resizePlanes<Rvx16u>);
RVX_EXPORT(rvxrResize_16u_C1V, resizeStacked<Rvx16u>);
RVX_EXPORT(rvxrResize_32f_C1PV, resizePlanes<Rvx32f>);
RVX_EXPORT(rvxrResize_32f_C1V, resizeStacked<Rvx32f>);
