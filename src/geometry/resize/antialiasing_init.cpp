// Specifications for antialiasing resizing: along a reduced axis the kernel is stretched over all the source pixels
// under a destination pixel; along any other axis it is the plain interpolation.
#include <cmath>
#include <optional>

#include "base/float_scope.h"
#include "frame/export.h"
#include "geometry/resize/resize.h"
#include "geometry/resize/spec.h"

namespace rvx::resize {
namespace {

/// The half-width and the scale of one axis for a kernel of `support` units.
struct Stretch {
    // Half the number of taps: each destination position has 2 * radius weights.
    int32_t radius;
    // Destination length over source length, held at 1 when the axis is not reduced.
    double scale;
};

// Reducing 1000 pixels to 300 with support 2 gives scale 0.3 and radius ceil(2 * 3.33) = 7, so 14
// taps; enlarging 100 to 200 keeps radius 2 and scale 1. Both lengths are divisors, so the sizes
// must be checked first.
Stretch stretchOf(int64_t src, int64_t dst, int support) {
    const double scale = double(dst) / double(src);
    if (scale >= 1) return {support, 1.0};
    // Rounding up keeps the tails of the stretched kernel inside the taps.
    return {int32_t(std::ceil(double(support) * (double(src) / double(dst)))), scale};
}

// Runs before anything is written to either buffer. An empty optional skips its check: only the
// Lanczos forms pass lobes, and only the _L forms pass a data type.
RvxStatus checkArguments(const void* pSpec, const void* pInitBuf, Size src, Size dst, std::optional<uint32_t> lobes,
                         std::optional<RvxDataType> dataType, uint32_t tag) {
    RVX_CHECK(notNull(pSpec, pInitBuf));
    RVX_CHECK(checkImageSizes(src, dst));
    // Tests the unsigned count as passed; the int copy in the kernel is not used until this has
    // succeeded.
    if (lobes) RVX_CHECK(require(*lobes == 2 || *lobes == 3, rvxStsNotSupported));
    // The type is only validated. It does not reach build, so the tables are the same for every
    // type.
    if (dataType) RVX_CHECK(require(isCommonType(*dataType), rvxStsBadDataType));
    return checkLengthLimit(src, dst, tag);
}

/// Out of line, since buildFlushing runs it under a floating-point scope.
RVX_OUT_OF_LINE void build(AtNearest nearest, void* pSpec, Rvx8u* pInitBuf, Size src, Size dst, uint32_t tag,
                           const StretchedKernel& kernel) {
    // Half-width of the kernel before stretching, in source pixels.
    const int support = kernel.shape == StretchedKernel::triangle ? 1
                        : kernel.shape == StretchedKernel::cubic  ? 2
                                                                  : kernel.lobes;
    // The axes are independent: cubic from 800x600 to 400x600 gives radius 4 across and 2 down.
    const Stretch x = stretchOf(src.width, dst.width, support), y = stretchOf(src.height, dst.height, support);
    const bool isLinear = kernel.shape == StretchedKernel::triangle;

    Carver block(pSpec);
    // Lanczos is recorded as cubic too; its support and weights carry the difference.
    RvxiResizeSpec& spec = startSpec(block, isLinear ? rvxInterpLinear : rvxInterpCubic3, support, src, dst);
    // startSpec was given the unstretched support, so the stretched radii are stored here; the
    // tile derives its tap counts from them.
    spec.radiusX = x.radius, spec.radiusY = y.radius, spec.antialiasing = 1;
    // Taps run from radius - 1 pixels before their index to radius after it, so a border of radius
    // covers either side.
    spec.borderSize = {uint32_t(x.radius), uint32_t(y.radius), uint32_t(x.radius), uint32_t(y.radius)};

    // The fractions are needed only until the weights are computed, so they go in the init buffer
    // and not in the specification.
    Carver scratch(pInitBuf);
    double* pFractionsY = scratch.take<double>(spec.axisY.dstLen, 8);
    double* pFractionsX = scratch.take<double>(spec.axisX.dstLen, 8);
    // Must precede the coefficients, which read the fractions written here.
    ownResizeBuildPosTable(nearest, spec.axisY, pFractionsY, y.radius);
    ownResizeBuildPosTable(nearest, spec.axisX, pFractionsX, x.radius);
    for (RvxiResizeAxis* axis : {&spec.axisY, &spec.axisX}) {
        const int64_t radius = axis == &spec.axisY ? y.radius : x.radius;
        // One run of 2 * radius floats per destination position: 300 positions of radius 7 take
        // 4200. The vertical table is carved first.
        axis->pWeight = block.take<float>(axis->dstLen * 2 * radius, 32);
    }
    ownResizeAntialiasingCoefs(nearest, pFractionsX, spec.axisX.dstLen, kernel, x.radius, x.scale, spec.axisX.pWeight);
    ownResizeAntialiasingCoefs(nearest, pFractionsY, spec.axisY.dstLen, kernel, y.radius, y.scale, spec.axisY.pWeight);

    // Without a horizontal reduction, the linear bodies take the second tap of each column on its own.
    if (isLinear && x.radius == 1) {
        // Any reduction gives the triangle a radius of at least 2, as 101 to 100 does with
        // ceil(1.01), so radius 1 means two taps per column.
        RvxiResizeAxis& axis = spec.axisX;
        axis.pFrac = block.take<float>(axis.dstLen, 32);
        // Column 3 owns weights 6 and 7, and its second tap is weight 7.
        for (int64_t j = 0; j < axis.dstLen; ++j) axis.pFrac[j] = axis.pWeight[2 * j + 1];
    }
    // Comes last, once every table and pointer is in place.
    sealSpec(pSpec, tag, spec);
}

/// Only the linear kind flushes subnormal weights to zero.
RVX_OUT_OF_LINE void buildFlushing(AtNearest nearest, void* pSpec, Rvx8u* pInitBuf, Size src, Size dst, uint32_t tag,
                                   const StretchedKernel& kernel) {
    // Must stay a named variable: a temporary would be destroyed before build runs.
    const auto scope = FloatScope::flushingToZero();
    build(nearest, pSpec, pInitBuf, src, dst, tag, kernel);
}

// Common path of all the init functions. Once the checks pass the result is rvxStsNoError, since
// build reports no status.
template <class SizeType>
RvxStatus setUp(AtNearest nearest, SizeType srcSize, SizeType dstSize, std::optional<RvxDataType> dataType,
                std::optional<uint32_t> lobes, StretchedKernel kernel, void* pSpec, Rvx8u* pInitBuf) {
    const Size src = srcSize, dst = dstSize;
    constexpr uint32_t tag = kTagOf<SizeType>;
    RVX_CHECK(checkArguments(pSpec, pInitBuf, src, dst, lobes, dataType, tag));
    if (kernel.shape == StretchedKernel::triangle) buildFlushing(nearest, pSpec, pInitBuf, src, dst, tag, kernel);
    else build(nearest, pSpec, pInitBuf, src, dst, tag, kernel);
    return rvxStsNoError;
}

constexpr StretchedKernel kTriangle = {StretchedKernel::triangle};

// Lobes are left out because build fixes the cubic support at 2.
StretchedKernel cubicOf(Rvx32f valueB, Rvx32f valueC) { return {StretchedKernel::cubic, valueB, valueC}; }
StretchedKernel lanczosOf(Rvx32u numLobes) { return {.shape = StretchedKernel::lanczos, .lobes = int(numLobes)}; }

// The two empty optionals stand for no data type and no lobe count to check.
RvxStatus linearInit(AtNearest nearest, RvxiSize srcSize, RvxiSize dstSize, RvxiResizeSpec* pSpec, Rvx8u* pInitBuf) {
    return setUp(nearest, srcSize, dstSize, {}, {}, kTriangle, pSpec, pInitBuf);
}

RvxStatus linearInitL(AtNearest nearest, RvxiSizeL srcSize, RvxiSizeL dstSize, RvxDataType dataType,
                      RvxiResizeSpec* pSpec, Rvx8u* pInitBuf) {
    return setUp(nearest, srcSize, dstSize, dataType, {}, kTriangle, pSpec, pInitBuf);
}

RvxStatus cubicInit(AtNearest nearest, RvxiSize srcSize, RvxiSize dstSize, Rvx32f valueB, Rvx32f valueC,
                    RvxiResizeSpec* pSpec, Rvx8u* pInitBuf) {
    return setUp(nearest, srcSize, dstSize, {}, {}, cubicOf(valueB, valueC), pSpec, pInitBuf);
}

RvxStatus cubicInitL(AtNearest nearest, RvxiSizeL srcSize, RvxiSizeL dstSize, RvxDataType dataType, Rvx32f valueB,
                     Rvx32f valueC, RvxiResizeSpec* pSpec, Rvx8u* pInitBuf) {
    return setUp(nearest, srcSize, dstSize, dataType, {}, cubicOf(valueB, valueC), pSpec, pInitBuf);
}

// The lobe count goes in twice: unsigned for the check, and inside the kernel for the support.
RvxStatus lanczosInit(AtNearest nearest, RvxiSize srcSize, RvxiSize dstSize, Rvx32u numLobes, RvxiResizeSpec* pSpec,
                      Rvx8u* pInitBuf) {
    return setUp(nearest, srcSize, dstSize, {}, numLobes, lanczosOf(numLobes), pSpec, pInitBuf);
}

RvxStatus lanczosInitL(AtNearest nearest, RvxiSizeL srcSize, RvxiSizeL dstSize, RvxDataType dataType, Rvx32u numLobes,
                       RvxiResizeSpec* pSpec, Rvx8u* pInitBuf) {
    return setUp(nearest, srcSize, dstSize, dataType, numLobes, lanczosOf(numLobes), pSpec, pInitBuf);
}

}  // namespace

// Each init function takes an AtNearest first, which is handed down to the position tables and
// coefficients; the wrapper supplies it.
RVX_EXPORT(rvxiResizeAntialiasingLinearInit, roundingToNearest<linearInit>);
RVX_EXPORT(rvxiResizeAntialiasingLinearInit_L, roundingToNearest<linearInitL>);
RVX_EXPORT(rvxiResizeAntialiasingCubicInit, roundingToNearest<cubicInit>);
RVX_EXPORT(rvxiResizeAntialiasingCubicInit_L, roundingToNearest<cubicInitL>);
RVX_EXPORT(rvxiResizeAntialiasingLanczosInit, roundingToNearest<lanczosInit>);
RVX_EXPORT(rvxiResizeAntialiasingLanczosInit_L, roundingToNearest<lanczosInitL>);

}  // namespace rvx::resize
