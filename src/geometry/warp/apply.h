// The checked call of an affine warp, which the other warps hand affine specifications to.
#pragma once

#include "base/float_scope.h"
#include "geometry/warp/tile.h"

namespace rvx::warp {

/// What an export expects of its specification.
struct Form {
    uint32_t family;
    RvxiInterpolationType interpolation;
    RvxDataType dataType;
    int numChannels;

    SpecTag tag() const { return warpTag(family, interpolation, dataType, numChannels); }
};

/// Converts the specification's border values to the tile's pixel type.
void setBorderPixel(Tile& tile);

RvxStatus apply(Form form, const void* pSrc, int64_t srcStep, void* pDst, int64_t dstStep, Point offset, Size size,
                const RvxiWarpSpec* pSpec, Rvx8u* pBuffer);

/// kApply, apply or the perspective's, for an export of `form`. The positions of nearest pixels are summed to nearest,
/// so that no caller's mode picks another pixel; the other forms' follow the caller.
template <auto kApply>
[[gnu::always_inline]] inline RvxStatus applyInForm(Form form, const void* pSrc, int64_t srcStep, void* pDst,
                                                    int64_t dstStep, Point offset, Size size, const RvxiWarpSpec* pSpec,
                                                    Rvx8u* pBuffer) {
    if (form.interpolation == rvxInterpNearest)
        return roundingToNearest<kApply>(form, pSrc, srcStep, pDst, dstStep, offset, size, pSpec, pBuffer);
    return kApply(form, pSrc, srcStep, pDst, dstStep, offset, size, pSpec, pBuffer);
}

}  // namespace rvx::warp
