// The YUV 4:2:0 applies: the checks, then each plane of the tile, luma and then chroma at half its offset and size.
#include "frame/export.h"
#include "geometry/resize/super.h"
#include "geometry/resize/yuv420/yuv420.h"

namespace rvx::yuv420 {
namespace {

struct Planes {
    const Rvx8u *pSrcY, *pSrcUV;
    int srcYStep, srcUVStep;
    Rvx8u *pDstY, *pDstUV;
    int dstYStep, dstUVStep;
};

RvxStatus checkCall(const Planes& p, RvxiPoint dstOffset, RvxiSize dstSize, const RvxiResizeSpec* pSpec,
                    const Rvx8u* pBuffer) {
    RVX_CHECK(resize::notZero(dstSize));
    RVX_CHECK(require(dstSize.width >= 2 && dstSize.height >= 2, rvxStsBadSize));
    RVX_CHECK(notNull(p.pSrcY, p.pSrcUV, p.pDstY, p.pDstUV, pSpec, pBuffer));
    RVX_CHECK(checkFamily(pSpec));
    return checkOffset(specIn(pSpec), dstOffset);
}

/// Lanczos and super-sampling specifications share the family, but not their tables.
RvxStatus checkKind(const RvxiResizeSpec* pSpec, RvxiInterpolationType interpolation) {
    return require(resize::SpecKind::of(tagOf(pSpec)).interpolation == interpolation, rvxStsBadSpec);
}

/// The specification as the chroma plane sees it: every length halved, the tables and edge counts unchanged.
RvxiResizeSpec chromaOf(const RvxiResizeSpec& spec) {
    RvxiResizeSpec chroma = spec;
    for (RvxiResizeAxis* axis : {&chroma.axisY, &chroma.axisX}) axis->srcLen /= 2, axis->dstLen /= 2;
    return chroma;
}

/// One plane, its tile at `offset` of the plane. Chroma has two bytes a pixel and half the luma's resolution, and its
/// source pointer lies at half the luma's.
void lanczosPlane(const RvxiResizeSpec& spec, const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, Point offset,
                  Size size, int channels, RvxiBorderType border) {
    const int radius = spec.radiusX;
    const int64_t sx = srcOffsetOn(spec, spec.axisX, channels * offset.x) / channels;
    const int64_t sy = srcOffsetOn(spec, spec.axisY, channels * offset.y) / channels;
    const resize::Block<uint8_t> block = {
        .src = Rows{pSrc, int64_t{srcStep}}.from(-sx * channels, -sy),
        .dst = Rows{pDst, int64_t{dstStep}},
        .size = size,
        .channels = channels,
        .columns = resize::AxisTable<float>{spec.axisX.pIndex, spec.axisX.pWeight, 2 * radius}.from(offset.x),
        .rows = resize::AxisTable<float>{spec.axisY.pIndex, spec.axisY.pWeight, 2 * radius}.from(offset.y)};
    resize::ownResizeConvolve(block, radius, resize::frameOf(spec, offset, size, border));
}

RvxStatus lanczos(const Rvx8u* pSrcY, int srcYStep, const Rvx8u* pSrcUV, int srcUVStep, Rvx8u* pDstY, int dstYStep,
                  Rvx8u* pDstUV, int dstUVStep, RvxiPoint dstOffset, RvxiSize dstSize, RvxiBorderType border,
                  const Rvx8u*, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer) {
    const Planes planes{pSrcY, pSrcUV, srcYStep, srcUVStep, pDstY, pDstUV, dstYStep, dstUVStep};
    RVX_CHECK(checkCall(planes, dstOffset, dstSize, pSpec, pBuffer));
    RVX_CHECK(require(border == rvxBorderReplicate || border == rvxBorderInMem, rvxStsBadBorder));
    RVX_CHECK(checkKind(pSpec, rvxInterpLanczos));
    const RvxiResizeSpec& spec = specIn(pSpec);
    if (spec.radiusX != 2 && spec.radiusX != 3) return tileWarning(spec, dstSize);
    const Point offset(dstOffset);
    const Size size = evenTile(spec, dstOffset, dstSize);
    lanczosPlane(spec, pSrcY, srcYStep, pDstY, dstYStep, offset, size, 1, border);
    lanczosPlane(chromaOf(spec), pSrcUV, srcUVStep, pDstUV, dstUVStep, {offset.x / 2, offset.y / 2},
                 {size.width / 2, size.height / 2}, 2, border);
    return tileWarning(spec, dstSize);
}

RvxStatus super(const Rvx8u* pSrcY, int srcYStep, const Rvx8u* pSrcUV, int srcUVStep, Rvx8u* pDstY, int dstYStep,
                Rvx8u* pDstUV, int dstUVStep, RvxiPoint dstOffset, RvxiSize dstSize, const RvxiResizeSpec* pSpec,
                Rvx8u* pBuffer) {
    const Planes planes{pSrcY, pSrcUV, srcYStep, srcUVStep, pDstY, pDstUV, dstYStep, dstUVStep};
    RVX_CHECK(checkCall(planes, dstOffset, dstSize, pSpec, pBuffer));
    RVX_CHECK(checkKind(pSpec, rvxInterpSuper));
    const RvxiResizeSpec& spec = specIn(pSpec);
    const Point offset(dstOffset);
    const Size size = evenTile(spec, dstOffset, dstSize);
    // The caller's luma pointer lies at the even first source pixel; chroma's at half of it is exact.
    const auto firstOf = [&](const RvxiResizeAxis& axis, int64_t o) {
        const int64_t taps = resize::superTaps(axis.srcReduced, axis.dstReduced);
        return o / axis.dstReduced * axis.srcReduced + axis.pIndex[o % axis.dstReduced * taps];
    };
    const int64_t oddX = firstOf(spec.axisX, offset.x) & 1, oddY = firstOf(spec.axisY, offset.y) & 1;
    constexpr auto kRule = resize::SuperFactor::byPeriodForOnePhase;
    resize::ownResizeSuperTile<uint8_t, 1>(addBytes(pSrcY, oddY * srcYStep + oddX), srcYStep, pDstY, dstYStep, offset,
                                           size, spec, pBuffer, kRule);
    resize::ownResizeSuperTile<uint8_t, 2>(pSrcUV, srcUVStep, pDstUV, dstUVStep, {offset.x / 2, offset.y / 2},
                                           {size.width / 2, size.height / 2}, chromaOf(spec), pBuffer, kRule);
    return tileWarning(spec, dstSize);
}

}  // namespace

RVX_EXPORT(rvxiResizeYUV420Lanczos_8u_P2R, lanczos);
RVX_EXPORT(rvxiResizeYUV420Super_8u_P2R, super);

}  // namespace rvx::yuv420
