// The exports that warp a tile.
#include "geometry/warp/apply.h"

#include "base/checks.h"
#include "frame/export.h"
#include "geometry/warp/pixel.h"

namespace rvx::warp {
namespace {

/// Returns false for a tile that gets rvxStsNothingCovered.
bool warpTile(const Tile& tile) {
    const Spec& spec = tile.spec;
    const bool cubic = spec.interpolation() == rvxInterpCubic3;
    // Only the cubic scaler reports whether it covered anything; the other one counts as having
    // covered the tile.
    if (spec.scaleTables && cubic) return warpCubicScaled(tile);
    if (spec.scaleTables) {
        warpScaled(tile);
        return true;
    }
    const bool linear = spec.interpolation() == rvxInterpLinear;
    // The wide step is tested first, so linear and nearest share one kernel there and differ only
    // when steps are small. This picks a function; it is called with the specification only if
    // rows are really warped.
    const auto kernelFor = hasWideStep(tile) ? (cubic ? cubicWideStepKernel : wideStepKernel)
                           : cubic           ? cubicKernel
                           : linear          ? linearKernel
                                             : nearestKernel;
    // A pure shift bypasses the kernels whatever the interpolation is, cubic included.
    const bool covered = spec.isShift ? warpShift(tile) : warpRows(tile, kernelFor(spec));
    // Linear 8u and 64f report success even when no pixel was covered. The remaining types, and
    // the other interpolations, pass the miss on to apply.
    return covered || (linear && (spec.dataType() == rvxDataType8u || spec.dataType() == rvxDataType64f));
}

}  // namespace

void setBorderPixel(Tile& tile) {
    // The specification decides T and C at run time, and the lambda is instantiated for the pair.
    // Only the first C elements are set; the rest of the pixel stays as it was.
    withPixelType(tile.spec, [&]<class T, int C>() {
        for (int c = 0; c < C; ++c) setElement(tile.borderPixel, c, toElement<T>(tile.spec.borderValue[c]));
    });
}

RvxStatus apply(Form form, const void* pSrc, int64_t srcStep, void* pDst, int64_t dstStep, Point offset, Size size,
                const RvxiWarpSpec* pSpec, Rvx8u* pBuffer) {
    // The family tells the form apart before the pointers are checked, the rest of the kind after an empty tile.
    RVX_CHECK(require(!pSpec || tagOf(pSpec).family == form.family, rvxStsBadSpec));
    // A null pSpec slips through the family test above on purpose of its condition and is caught
    // here, before anything else reads it.
    RVX_CHECK(notNull(pSrc, pDst, pSpec, pBuffer));
    // Zero in one dimension is enough if the other is not negative: 0 x 5 ends here, while -1 x 0
    // has a minimum of -1 and goes on to notEmpty.
    if (std::min(size.width, size.height) == 0) return rvxStsNoOperation;
    // The whole tag has to match before Spec::of interprets the memory behind the pointer.
    RVX_CHECK(checkTag(pSpec, form.tag()));
    const Spec spec = Spec::of(pSpec);
    // Zero minimums have already left, so what this can still turn away is a negative width or
    // height.
    RVX_CHECK(notEmpty(size));
    const int elementSize = elementBytes(form.dataType);
    // Steps are in bytes and may be negative, since -200 % 2 is 0 as well. With elements of two
    // bytes, a step of 101 is refused.
    RVX_CHECK(require(srcStep % elementSize == 0 && dstStep % elementSize == 0, rvxStsBadStep));
    // Only the tile's start has to lie in the destination. A tile that reaches beyond the far edge
    // is clipped below.
    RVX_CHECK(require(Box::of(spec.dstSize).contains(offset.x, offset.y), rvxStsOutOfRange));
    RVX_CHECK(spec.status);
    RVX_CHECK(require(spec.border.isValid(), rvxStsBadBorder));

    // Subtracting the offset from the destination's size avoids the sum of offset and size, which
    // could overflow. In a destination 100 wide, a tile of 20 at offset 90 keeps 10 columns.
    const Size clipped{std::min(size.width, spec.dstSize.width - offset.x),
                       std::min(size.height, spec.dstSize.height - offset.y)};
    // The limits are the indices of the last column and row, inclusive, so a source 640 wide has
    // lastColumn 639.
    const Source src{.origin = static_cast<const std::byte*>(pSrc),
                     .step = srcStep,
                     .lastColumn = spec.srcSize.width - 1,
                     .lastRow = spec.srcSize.height - 1,
                     .format = {elementSize, form.numChannels}};
    // The box is in destination coordinates, the clipped size moved by the offset, because the map
    // is defined on the whole destination and not on the tile.
    Tile tile{spec, src, static_cast<std::byte*>(pDst), dstStep, Box::of(clipped) + offset, {}};
    // Has to come before warpTile, as the tile is built with an empty border pixel.
    setBorderPixel(tile);
    // A miss takes precedence: a tile that was both clipped and not covered returns
    // rvxStsNothingCovered and not rvxStsSizeReduced.
    if (!warpTile(tile)) return rvxStsNothingCovered;
    return clipped == size ? rvxStsNoError : rvxStsSizeReduced;
}

namespace {

// An export names only the interpolation and the layout. The element, step, point and size types
// follow from its signature.
template <RvxiInterpolationType Interpolation, class Layout, class T, class Step, class PublicPoint, class PublicSize>
RvxStatus warpAffine(const T* pSrc, Step srcStep, T* pDst, Step dstStep, PublicPoint dstRoiOffset,
                     PublicSize dstRoiSize, const RvxiWarpSpec* pSpec, Rvx8u* pBuffer) {
    // The size type selects the family and T the data type, so the form is a constant that apply
    // compares with the specification's tag.
    constexpr Form kForm{kAffineFamily<PublicSize>, Interpolation, kDataType<T>, Layout::kChannels};
    return applyInForm<apply>(kForm, pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}

}  // namespace

// The type in an export's name is not repeated in its template arguments, but the channel count
// is: C1, C3 or C4 has to agree with the name by hand.
RVX_EXPORT(rvxiWarpAffineNearest_8u_C1R, warpAffine<rvxInterpNearest, C1>);
RVX_EXPORT(rvxiWarpAffineNearest_8u_C3R, warpAffine<rvxInterpNearest, C3>);
RVX_EXPORT(rvxiWarpAffineNearest_8u_C4R, warpAffine<rvxInterpNearest, C4>);
RVX_EXPORT(rvxiWarpAffineNearest_16u_C1R, warpAffine<rvxInterpNearest, C1>);
RVX_EXPORT(rvxiWarpAffineNearest_16u_C3R, warpAffine<rvxInterpNearest, C3>);
RVX_EXPORT(rvxiWarpAffineNearest_16u_C4R, warpAffine<rvxInterpNearest, C4>);
RVX_EXPORT(rvxiWarpAffineNearest_16s_C1R, warpAffine<rvxInterpNearest, C1>);
RVX_EXPORT(rvxiWarpAffineNearest_16s_C3R, warpAffine<rvxInterpNearest, C3>);
RVX_EXPORT(rvxiWarpAffineNearest_16s_C4R, warpAffine<rvxInterpNearest, C4>);
RVX_EXPORT(rvxiWarpAffineNearest_32f_C1R, warpAffine<rvxInterpNearest, C1>);
RVX_EXPORT(rvxiWarpAffineNearest_32f_C3R, warpAffine<rvxInterpNearest, C3>);
RVX_EXPORT(rvxiWarpAffineNearest_32f_C4R, warpAffine<rvxInterpNearest, C4>);
RVX_EXPORT(rvxiWarpAffineNearest_64f_C1R, warpAffine<rvxInterpNearest, C1>);
RVX_EXPORT(rvxiWarpAffineNearest_64f_C3R, warpAffine<rvxInterpNearest, C3>);
RVX_EXPORT(rvxiWarpAffineNearest_64f_C4R, warpAffine<rvxInterpNearest, C4>);

// The arguments equal those of the plain exports. The public size type alone sets the family, and
// a specification of another family gets rvxStsBadSpec.
RVX_EXPORT(rvxiWarpAffineNearest_8u_C1R_L, warpAffine<rvxInterpNearest, C1>);
RVX_EXPORT(rvxiWarpAffineNearest_8u_C3R_L, warpAffine<rvxInterpNearest, C3>);
RVX_EXPORT(rvxiWarpAffineNearest_8u_C4R_L, warpAffine<rvxInterpNearest, C4>);
RVX_EXPORT(rvxiWarpAffineNearest_16u_C1R_L, warpAffine<rvxInterpNearest, C1>);
RVX_EXPORT(rvxiWarpAffineNearest_16u_C3R_L, warpAffine<rvxInterpNearest, C3>);
RVX_EXPORT(rvxiWarpAffineNearest_16u_C4R_L, warpAffine<rvxInterpNearest, C4>);
RVX_EXPORT(rvxiWarpAffineNearest_16s_C1R_L, warpAffine<rvxInterpNearest, C1>);
RVX_EXPORT(rvxiWarpAffineNearest_16s_C3R_L, warpAffine<rvxInterpNearest, C3>);
RVX_EXPORT(rvxiWarpAffineNearest_16s_C4R_L, warpAffine<rvxInterpNearest, C4>);
RVX_EXPORT(rvxiWarpAffineNearest_32f_C1R_L, warpAffine<rvxInterpNearest, C1>);
RVX_EXPORT(rvxiWarpAffineNearest_32f_C3R_L, warpAffine<rvxInterpNearest, C3>);
RVX_EXPORT(rvxiWarpAffineNearest_32f_C4R_L, warpAffine<rvxInterpNearest, C4>);
RVX_EXPORT(rvxiWarpAffineNearest_64f_C1R_L, warpAffine<rvxInterpNearest, C1>);
RVX_EXPORT(rvxiWarpAffineNearest_64f_C3R_L, warpAffine<rvxInterpNearest, C3>);
RVX_EXPORT(rvxiWarpAffineNearest_64f_C4R_L, warpAffine<rvxInterpNearest, C4>);

// Linear positions follow the caller's rounding mode, unlike the nearest ones above. For 8u, a
// tile that misses the source still returns success or rvxStsSizeReduced.
RVX_EXPORT(rvxiWarpAffineLinear_8u_C1R, warpAffine<rvxInterpLinear, C1>);
RVX_EXPORT(rvxiWarpAffineLinear_8u_C3R, warpAffine<rvxInterpLinear, C3>);
RVX_EXPORT(rvxiWarpAffineLinear_8u_C4R, warpAffine<rvxInterpLinear, C4>);
// From here to the 32f exports, a miss is reported as rvxStsNothingCovered, unless the
// specification has scale tables.
RVX_EXPORT(rvxiWarpAffineLinear_16u_C1R, warpAffine<rvxInterpLinear, C1>);
RVX_EXPORT(rvxiWarpAffineLinear_16u_C3R, warpAffine<rvxInterpLinear, C3>);
RVX_EXPORT(rvxiWarpAffineLinear_16u_C4R, warpAffine<rvxInterpLinear, C4>);
RVX_EXPORT(rvxiWarpAffineLinear_16s_C1R, warpAffine<rvxInterpLinear, C1>);
RVX_EXPORT(rvxiWarpAffineLinear_16s_C3R, warpAffine<rvxInterpLinear, C3>);
RVX_EXPORT(rvxiWarpAffineLinear_16s_C4R, warpAffine<rvxInterpLinear, C4>);
RVX_EXPORT(rvxiWarpAffineLinear_32f_C1R, warpAffine<rvxInterpLinear, C1>);
RVX_EXPORT(rvxiWarpAffineLinear_32f_C3R, warpAffine<rvxInterpLinear, C3>);
RVX_EXPORT(rvxiWarpAffineLinear_32f_C4R, warpAffine<rvxInterpLinear, C4>);
// 64f behaves like 8u again and hides a miss.
RVX_EXPORT(rvxiWarpAffineLinear_64f_C1R, warpAffine<rvxInterpLinear, C1>);
RVX_EXPORT(rvxiWarpAffineLinear_64f_C3R, warpAffine<rvxInterpLinear, C3>);
RVX_EXPORT(rvxiWarpAffineLinear_64f_C4R, warpAffine<rvxInterpLinear, C4>);

RVX_EXPORT(rvxiWarpAffineLinear_8u_C1R_L, warpAffine<rvxInterpLinear, C1>);
RVX_EXPORT(rvxiWarpAffineLinear_8u_C3R_L, warpAffine<rvxInterpLinear, C3>);
RVX_EXPORT(rvxiWarpAffineLinear_8u_C4R_L, warpAffine<rvxInterpLinear, C4>);
RVX_EXPORT(rvxiWarpAffineLinear_16u_C1R_L, warpAffine<rvxInterpLinear, C1>);
RVX_EXPORT(rvxiWarpAffineLinear_16u_C3R_L, warpAffine<rvxInterpLinear, C3>);
RVX_EXPORT(rvxiWarpAffineLinear_16u_C4R_L, warpAffine<rvxInterpLinear, C4>);
RVX_EXPORT(rvxiWarpAffineLinear_16s_C1R_L, warpAffine<rvxInterpLinear, C1>);
RVX_EXPORT(rvxiWarpAffineLinear_16s_C3R_L, warpAffine<rvxInterpLinear, C3>);
RVX_EXPORT(rvxiWarpAffineLinear_16s_C4R_L, warpAffine<rvxInterpLinear, C4>);
RVX_EXPORT(rvxiWarpAffineLinear_32f_C1R_L, warpAffine<rvxInterpLinear, C1>);
RVX_EXPORT(rvxiWarpAffineLinear_32f_C3R_L, warpAffine<rvxInterpLinear, C3>);
RVX_EXPORT(rvxiWarpAffineLinear_32f_C4R_L, warpAffine<rvxInterpLinear, C4>);
RVX_EXPORT(rvxiWarpAffineLinear_64f_C1R_L, warpAffine<rvxInterpLinear, C1>);
RVX_EXPORT(rvxiWarpAffineLinear_64f_C3R_L, warpAffine<rvxInterpLinear, C3>);
RVX_EXPORT(rvxiWarpAffineLinear_64f_C4R_L, warpAffine<rvxInterpLinear, C4>);

// Cubic reports a miss for each data type, with or without scale tables, because warpCubicScaled
// returns its own result.
RVX_EXPORT(rvxiWarpAffineCubic_8u_C1R, warpAffine<rvxInterpCubic3, C1>);
RVX_EXPORT(rvxiWarpAffineCubic_8u_C3R, warpAffine<rvxInterpCubic3, C3>);
RVX_EXPORT(rvxiWarpAffineCubic_8u_C4R, warpAffine<rvxInterpCubic3, C4>);
RVX_EXPORT(rvxiWarpAffineCubic_16u_C1R, warpAffine<rvxInterpCubic3, C1>);
RVX_EXPORT(rvxiWarpAffineCubic_16u_C3R, warpAffine<rvxInterpCubic3, C3>);
RVX_EXPORT(rvxiWarpAffineCubic_16u_C4R, warpAffine<rvxInterpCubic3, C4>);
RVX_EXPORT(rvxiWarpAffineCubic_16s_C1R, warpAffine<rvxInterpCubic3, C1>);
RVX_EXPORT(rvxiWarpAffineCubic_16s_C3R, warpAffine<rvxInterpCubic3, C3>);
RVX_EXPORT(rvxiWarpAffineCubic_16s_C4R, warpAffine<rvxInterpCubic3, C4>);
RVX_EXPORT(rvxiWarpAffineCubic_32f_C1R, warpAffine<rvxInterpCubic3, C1>);
RVX_EXPORT(rvxiWarpAffineCubic_32f_C3R, warpAffine<rvxInterpCubic3, C3>);
RVX_EXPORT(rvxiWarpAffineCubic_32f_C4R, warpAffine<rvxInterpCubic3, C4>);
RVX_EXPORT(rvxiWarpAffineCubic_64f_C1R, warpAffine<rvxInterpCubic3, C1>);
RVX_EXPORT(rvxiWarpAffineCubic_64f_C3R, warpAffine<rvxInterpCubic3, C3>);
RVX_EXPORT(rvxiWarpAffineCubic_64f_C4R, warpAffine<rvxInterpCubic3, C4>);

// The checks and their order are shared with the forms above; a change in apply reaches all of
// these exports at once.
RVX_EXPORT(rvxiWarpAffineCubic_8u_C1R_L, warpAffine<rvxInterpCubic3, C1>);
RVX_EXPORT(rvxiWarpAffineCubic_8u_C3R_L, warpAffine<rvxInterpCubic3, C3>);
RVX_EXPORT(rvxiWarpAffineCubic_8u_C4R_L, warpAffine<rvxInterpCubic3, C4>);
RVX_EXPORT(rvxiWarpAffineCubic_16u_C1R_L, warpAffine<rvxInterpCubic3, C1>);
RVX_EXPORT(rvxiWarpAffineCubic_16u_C3R_L, warpAffine<rvxInterpCubic3, C3>);
RVX_EXPORT(rvxiWarpAffineCubic_16u_C4R_L, warpAffine<rvxInterpCubic3, C4>);
RVX_EXPORT(rvxiWarpAffineCubic_16s_C1R_L, warpAffine<rvxInterpCubic3, C1>);
RVX_EXPORT(rvxiWarpAffineCubic_16s_C3R_L, warpAffine<rvxInterpCubic3, C3>);
RVX_EXPORT(rvxiWarpAffineCubic_16s_C4R_L, warpAffine<rvxInterpCubic3, C4>);
RVX_EXPORT(rvxiWarpAffineCubic_32f_C1R_L, warpAffine<rvxInterpCubic3, C1>);
RVX_EXPORT(rvxiWarpAffineCubic_32f_C3R_L, warpAffine<rvxInterpCubic3, C3>);
RVX_EXPORT(rvxiWarpAffineCubic_32f_C4R_L, warpAffine<rvxInterpCubic3, C4>);
RVX_EXPORT(rvxiWarpAffineCubic_64f_C1R_L, warpAffine<rvxInterpCubic3, C1>);
RVX_EXPORT(rvxiWarpAffineCubic_64f_C3R_L, warpAffine<rvxInterpCubic3, C3>);
RVX_EXPORT(rvxiWarpAffineCubic_64f_C4R_L, warpAffine<rvxInterpCubic3, C4>);

}  // namespace rvx::warp
