// The exports that warp a tile with a perspective specification.
#include "base/carver.h"
#include "base/checks.h"
#include "frame/export.h"
#include "geometry/warp/apply.h"
#include "geometry/warp/pixel.h"

namespace rvx::warp {
namespace {

// The per-pixel check is asked first because its rows find the nearest pixel and choose the border
// themselves, whatever the interpolation. Below it, anything neither cubic nor linear ends as
// nearest.
RowKernel kernelFor(const Spec& spec) {
    if (spec.perPixelCheck) return perPixelKernel(spec);
    if (spec.interpolation() == rvxInterpCubic3) return cubicKernel(spec);
    return spec.interpolation() == rvxInterpLinear ? linearKernel(spec) : nearestKernel(spec);
}

// The arguments are checked first, then the tile is cut to the destination, and then either the
// affine warp takes over or a Tile is filled and its rows are warped. When several arguments are
// wrong, the order of the checks decides which status the caller sees.
RvxStatus applyPerspective(Form form, const void* pSrc, int64_t srcStep, void* pDst, int64_t dstStep, Point offset,
                           Size size, const RvxiWarpSpec* pSpec, Rvx8u* pBuffer) {
    RVX_CHECK(notNull(pSrc, pDst, pSpec, pBuffer));
    RVX_CHECK(require(size.width >= 0 && size.height >= 0, rvxStsBadSize));
    // An empty tile ends here before the specification is read, yet its pointers must already be
    // non-null.
    if (isEmpty(size)) return rvxStsNoOperation;
    // A 32-bit affine specification of the same kind is warped by the affine warp.
    Form affine = form;
    // Only the family changes, so interpolation, data type and channels stay those of the called
    // export.
    affine.family = rvxTagWarpAffine;
    const bool isAffine = tagOf(pSpec) == affine.tag();
    // The tag is compared before Spec::of interprets the memory behind pSpec.
    RVX_CHECK(require(isAffine || tagOf(pSpec) == form.tag(), rvxStsBadSpec));
    const Spec spec = Spec::of(pSpec);
    const int elementSize = elementBytes(form.dataType);
    // Steps must be whole elements: for floats, 1030 fails as 1030 % 4 is 2. Negative multiples
    // pass.
    RVX_CHECK(require(srcStep % elementSize == 0 && dstStep % elementSize == 0, rvxStsBadStep));
    // An offset inside the destination leaves at least one column and one row after the cut below.
    RVX_CHECK(require(Box::of(spec.dstSize).contains(offset.x, offset.y), rvxStsOutOfRange));
    RVX_CHECK(spec.status);

    // With a destination 640 wide, an offset of 600 and a width of 100 leave min(100, 40) = 40
    // columns, and `done` becomes rvxStsSizeReduced.
    const Size clipped{std::min(size.width, spec.dstSize.width - offset.x),
                       std::min(size.height, spec.dstSize.height - offset.y)};
    const RvxStatus done = clipped == size ? rvxStsNoError : rvxStsSizeReduced;
    if (isAffine) {
        // The affine warp gets the size already cut, so the reduction is reported from here,
        // unless it returns a status of its own.
        const RvxStatus status = apply(affine, pSrc, srcStep, pDst, dstStep, offset, clipped, pSpec, pBuffer);
        return status ? status : done;
    }
    RVX_CHECK(require(spec.border.isValid(), rvxStsBadBorder));

    const PixelFormat format{elementSize, form.numChannels};
    // Cubic taps read the image around a source region; the others, which the set-up cut the image for, keep within it.
    const Point first = spec.interpolation() == rvxInterpCubic3 ? Point{} : spec.srcOrigin;
    // Moves the origin back so that whole-image coordinates address it. For a region at (10, 2), a
    // step of 4096 and 3-byte pixels, that is 2 * 4096 + 10 * 3 = 8222 bytes, and pixel (10, 2) is
    // again at pSrc.
    const Source src{.origin = addBytes(static_cast<const std::byte*>(pSrc),
                                        -(spec.srcOrigin.y * srcStep + spec.srcOrigin.x * format.bytes())),
                     .step = srcStep,
                     .firstColumn = first.x,
                     .firstRow = first.y,
                     .lastColumn = spec.srcSize.width - 1,
                     .lastRow = spec.srcSize.height - 1,
                     .format = format};
    // The box is in destination coordinates: 40 columns at offset 600 are 600 to 639.
    Tile tile{spec, src, static_cast<std::byte*>(pDst), dstStep, Box::of(clipped) + offset, {}};
    // The positions start at an aligned address within the caller's buffer, which therefore needs
    // room for that shift.
    tile.positions = alignedUp(reinterpret_cast<double*>(pBuffer));
    // Must come before the rows are warped, since the samplers take the border pixel from the
    // tile.
    setBorderPixel(tile);
    // When nothing is covered, that status replaces `done`, even for a reduced size.
    return warpRows(tile, kernelFor(spec)) ? done : rvxStsNothingCovered;
}

// T is deduced from the exported signature, so one interpolation and layout serve all four pixel
// types.
template <RvxiInterpolationType Interpolation, class Layout, class T>
RvxStatus warpPerspective(const T* pSrc, int srcStep, T* pDst, int dstStep, RvxiPoint dstRoiOffset, RvxiSize dstRoiSize,
                          const RvxiWarpSpec* pSpec, Rvx8u* pBuffer) {
    constexpr Form kForm{rvxTagWarpPersp, Interpolation, kDataType<T>, Layout::kChannels};
    return applyInForm<applyPerspective>(kForm, pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}

}  // namespace

RVX_EXPORT(rvxiWarpPerspectiveNearest_8u_C1R, warpPerspective<rvxInterpNearest, C1>);
RVX_EXPORT(rvxiWarpPerspectiveNearest_8u_C3R, warpPerspective<rvxInterpNearest, C3>);
RVX_EXPORT(rvxiWarpPerspectiveNearest_8u_C4R, warpPerspective<rvxInterpNearest, C4>);
RVX_EXPORT(rvxiWarpPerspectiveNearest_16u_C1R, warpPerspective<rvxInterpNearest, C1>);
RVX_EXPORT(rvxiWarpPerspectiveNearest_16u_C3R, warpPerspective<rvxInterpNearest, C3>);
RVX_EXPORT(rvxiWarpPerspectiveNearest_16u_C4R, warpPerspective<rvxInterpNearest, C4>);
RVX_EXPORT(rvxiWarpPerspectiveNearest_16s_C1R, warpPerspective<rvxInterpNearest, C1>);
RVX_EXPORT(rvxiWarpPerspectiveNearest_16s_C3R, warpPerspective<rvxInterpNearest, C3>);
RVX_EXPORT(rvxiWarpPerspectiveNearest_16s_C4R, warpPerspective<rvxInterpNearest, C4>);
RVX_EXPORT(rvxiWarpPerspectiveNearest_32f_C1R, warpPerspective<rvxInterpNearest, C1>);
RVX_EXPORT(rvxiWarpPerspectiveNearest_32f_C3R, warpPerspective<rvxInterpNearest, C3>);
RVX_EXPORT(rvxiWarpPerspectiveNearest_32f_C4R, warpPerspective<rvxInterpNearest, C4>);

RVX_EXPORT(rvxiWarpPerspectiveLinear_8u_C1R, warpPerspective<rvxInterpLinear, C1>);
RVX_EXPORT(rvxiWarpPerspectiveLinear_8u_C3R, warpPerspective<rvxInterpLinear, C3>);
RVX_EXPORT(rvxiWarpPerspectiveLinear_8u_C4R, warpPerspective<rvxInterpLinear, C4>);
RVX_EXPORT(rvxiWarpPerspectiveLinear_16u_C1R, warpPerspective<rvxInterpLinear, C1>);
RVX_EXPORT(rvxiWarpPerspectiveLinear_16u_C3R, warpPerspective<rvxInterpLinear, C3>);
RVX_EXPORT(rvxiWarpPerspectiveLinear_16u_C4R, warpPerspective<rvxInterpLinear, C4>);
RVX_EXPORT(rvxiWarpPerspectiveLinear_16s_C1R, warpPerspective<rvxInterpLinear, C1>);
RVX_EXPORT(rvxiWarpPerspectiveLinear_16s_C3R, warpPerspective<rvxInterpLinear, C3>);
RVX_EXPORT(rvxiWarpPerspectiveLinear_16s_C4R, warpPerspective<rvxInterpLinear, C4>);
RVX_EXPORT(rvxiWarpPerspectiveLinear_32f_C1R, warpPerspective<rvxInterpLinear, C1>);
RVX_EXPORT(rvxiWarpPerspectiveLinear_32f_C3R, warpPerspective<rvxInterpLinear, C3>);
RVX_EXPORT(rvxiWarpPerspectiveLinear_32f_C4R, warpPerspective<rvxInterpLinear, C4>);

// For these the first column and row are 0 even when the specification has a source region, so the
// pixels around the region must be readable too.
RVX_EXPORT(rvxiWarpPerspectiveCubic_8u_C1R, warpPerspective<rvxInterpCubic3, C1>);
RVX_EXPORT(rvxiWarpPerspectiveCubic_8u_C3R, warpPerspective<rvxInterpCubic3, C3>);
RVX_EXPORT(rvxiWarpPerspectiveCubic_8u_C4R, warpPerspective<rvxInterpCubic3, C4>);
RVX_EXPORT(rvxiWarpPerspectiveCubic_16u_C1R, warpPerspective<rvxInterpCubic3, C1>);
RVX_EXPORT(rvxiWarpPerspectiveCubic_16u_C3R, warpPerspective<rvxInterpCubic3, C3>);
RVX_EXPORT(rvxiWarpPerspectiveCubic_16u_C4R, warpPerspective<rvxInterpCubic3, C4>);
RVX_EXPORT(rvxiWarpPerspectiveCubic_16s_C1R, warpPerspective<rvxInterpCubic3, C1>);
RVX_EXPORT(rvxiWarpPerspectiveCubic_16s_C3R, warpPerspective<rvxInterpCubic3, C3>);
RVX_EXPORT(rvxiWarpPerspectiveCubic_16s_C4R, warpPerspective<rvxInterpCubic3, C4>);
RVX_EXPORT(rvxiWarpPerspectiveCubic_32f_C1R, warpPerspective<rvxInterpCubic3, C1>);
RVX_EXPORT(rvxiWarpPerspectiveCubic_32f_C3R, warpPerspective<rvxInterpCubic3, C3>);
RVX_EXPORT(rvxiWarpPerspectiveCubic_32f_C4R, warpPerspective<rvxInterpCubic3, C4>);

}  // namespace rvx::warp
