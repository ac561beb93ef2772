// The bilinear warps: an affine map has paths of its own, with the step checks first.
#include <rvxip/bilinear.h>

#include "base/float_scope.h"
#include "frame/export.h"
#include "geometry/warp/bilinear/back.h"
#include "geometry/warp/bilinear/forward.h"
#include "geometry/warp/bilinear/quad.h"
#include "geometry/warp/bilinear/warp.h"

namespace rvx::warp {

namespace {

// Picks the body from the coefficients, not from the entry point: the same exported function runs
// the affine path or the general one depending on the map it is given. The direction is a template
// argument and is settled at compile time.
template <class T, int C, RvxiWarpDirection kDirection>
RvxStatus warpBilinearSteps(const T* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, T* pDst, int dstStep,
                            RvxiRect dstRoi, const double (*coeffs)[4], int interpolation, Rvx8u* pBuffer) {
    // Reads the coefficients straight away, so the caller must already have refused a null
    // pointer.
    const BilinearMap map = BilinearMap::of(coeffs);
    if (map.isAffine()) {
        // On this path a bad step is reported before any other argument is looked at. The general
        // bodies below get the steps as they came, so moving this check above the branch would
        // change which error they report first.
        RVX_CHECK(positiveSteps(srcStep, dstStep));
        return warpBilinearAffine<T, C, kDirection>(pSrc, srcSize, srcStep, srcRoi, pDst, dstStep, dstRoi, map.affine(),
                                                    interpolation, pBuffer);
    }
    // Only the body for the instantiated direction is compiled in. Both take the full map, where
    // the affine path gets just its affine part.
    if constexpr (kDirection == rvxWarpForward)
        return warpBilinearForwardGeneral<T, C>(pSrc, srcSize, srcStep, srcRoi, pDst, dstStep, dstRoi, map,
                                                interpolation, pBuffer);
    else
        return warpBilinearBackGeneral<T, C>(pSrc, srcSize, srcStep, srcRoi, pDst, dstStep, dstRoi, map, interpolation,
                                             pBuffer);
}

}  // namespace

// Runs the steps in the default rounding whatever the caller's mode. The buffer size query does
// the same, so the rows counted for pBuffer and the rows warped come from equal arithmetic.
template <class T, int C, RvxiWarpDirection kDirection>
RvxStatus warpBilinear(const T* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, T* pDst, int dstStep,
                       RvxiRect dstRoi, const double coeffs[2][4], int interpolation, Rvx8u* pBuffer) {
    // Only the coefficients are tested here, because the steps read them first; the other pointers
    // are passed on as they are.
    RVX_CHECK(notNull(coeffs));
    return roundingToNearest<warpBilinearSteps<T, C, kDirection>>(pSrc, srcSize, srcStep, srcRoi, pDst, dstStep, dstRoi,
                                                                  coeffs, interpolation, pBuffer);
}

// The map is given by two quadrangles in place of coefficients, so there is no direction and no
// affine branch here. All arguments, the quadrangle pointers included, go on to
// warpBilinearQuadSteps untested.
template <class T, int C>
RvxStatus warpBilinearQuad(const T* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, const double srcQuad[4][2],
                           T* pDst, int dstStep, RvxiRect dstRoi, const double dstQuad[4][2], int interpolation,
                           Rvx8u* pBuffer) {
    return roundingToNearest<warpBilinearQuadSteps<T, C>>(pSrc, srcSize, srcStep, srcRoi, srcQuad, pDst, dstStep,
                                                          dstRoi, dstQuad, interpolation, pBuffer);
}

// The volume warp calls these three bodies.
template RvxStatus warpBilinear<Rvx8u, 1, rvxWarpForward>(const Rvx8u*, RvxiSize, int, RvxiRect, Rvx8u*, int, RvxiRect,
                                                          const double[2][4], int, Rvx8u*);
// The template's body is in this source file, so a caller elsewhere links only against
// instantiations made here. A further type, channel count or direction for such a caller needs its
// own line.
template RvxStatus warpBilinear<Rvx16u, 1, rvxWarpForward>(const Rvx16u*, RvxiSize, int, RvxiRect, Rvx16u*, int,
                                                           RvxiRect, const double[2][4], int, Rvx8u*);
template RvxStatus warpBilinear<Rvx32f, 1, rvxWarpForward>(const Rvx32f*, RvxiSize, int, RvxiRect, Rvx32f*, int,
                                                           RvxiRect, const double[2][4], int, Rvx8u*);

// The name and the template arguments have to be kept in step by hand. The channel count does not
// appear in the function's type, so 8u_C3R bound to a count of 1 would have the same signature as
// the right one.
RVX_EXPORT(rvxiWarpBilinearQuad_8u_C1R, warpBilinearQuad<Rvx8u, 1>);
RVX_EXPORT(rvxiWarpBilinearQuad_8u_C3R, warpBilinearQuad<Rvx8u, 3>);
RVX_EXPORT(rvxiWarpBilinearQuad_8u_C4R, warpBilinearQuad<Rvx8u, 4>);
RVX_EXPORT(rvxiWarpBilinearQuad_16u_C1R, warpBilinearQuad<Rvx16u, 1>);
RVX_EXPORT(rvxiWarpBilinearQuad_16u_C3R, warpBilinearQuad<Rvx16u, 3>);
RVX_EXPORT(rvxiWarpBilinearQuad_16u_C4R, warpBilinearQuad<Rvx16u, 4>);
RVX_EXPORT(rvxiWarpBilinearQuad_32f_C1R, warpBilinearQuad<Rvx32f, 1>);
RVX_EXPORT(rvxiWarpBilinearQuad_32f_C3R, warpBilinearQuad<Rvx32f, 3>);
RVX_EXPORT(rvxiWarpBilinearQuad_32f_C4R, warpBilinearQuad<Rvx32f, 4>);
// Forward and backward instantiations share one signature as well, so the direction argument is
// all that tells this group from the Back group below.
RVX_EXPORT(rvxiWarpBilinear_8u_C1R, warpBilinear<Rvx8u, 1, rvxWarpForward>);
RVX_EXPORT(rvxiWarpBilinear_8u_C3R, warpBilinear<Rvx8u, 3, rvxWarpForward>);
RVX_EXPORT(rvxiWarpBilinear_8u_C4R, warpBilinear<Rvx8u, 4, rvxWarpForward>);
RVX_EXPORT(rvxiWarpBilinear_16u_C1R, warpBilinear<Rvx16u, 1, rvxWarpForward>);
RVX_EXPORT(rvxiWarpBilinear_16u_C3R, warpBilinear<Rvx16u, 3, rvxWarpForward>);
RVX_EXPORT(rvxiWarpBilinear_16u_C4R, warpBilinear<Rvx16u, 4, rvxWarpForward>);
RVX_EXPORT(rvxiWarpBilinear_32f_C1R, warpBilinear<Rvx32f, 1, rvxWarpForward>);
RVX_EXPORT(rvxiWarpBilinear_32f_C3R, warpBilinear<Rvx32f, 3, rvxWarpForward>);
RVX_EXPORT(rvxiWarpBilinear_32f_C4R, warpBilinear<Rvx32f, 4, rvxWarpForward>);
// With an affine map these reach the same warpBilinearAffine as the forward group, told apart
// there by its direction argument.
RVX_EXPORT(rvxiWarpBilinearBack_8u_C1R, warpBilinear<Rvx8u, 1, rvxWarpBackward>);
RVX_EXPORT(rvxiWarpBilinearBack_8u_C3R, warpBilinear<Rvx8u, 3, rvxWarpBackward>);
RVX_EXPORT(rvxiWarpBilinearBack_8u_C4R, warpBilinear<Rvx8u, 4, rvxWarpBackward>);
RVX_EXPORT(rvxiWarpBilinearBack_16u_C1R, warpBilinear<Rvx16u, 1, rvxWarpBackward>);
RVX_EXPORT(rvxiWarpBilinearBack_16u_C3R, warpBilinear<Rvx16u, 3, rvxWarpBackward>);
RVX_EXPORT(rvxiWarpBilinearBack_16u_C4R, warpBilinear<Rvx16u, 4, rvxWarpBackward>);
RVX_EXPORT(rvxiWarpBilinearBack_32f_C1R, warpBilinear<Rvx32f, 1, rvxWarpBackward>);
RVX_EXPORT(rvxiWarpBilinearBack_32f_C3R, warpBilinear<Rvx32f, 3, rvxWarpBackward>);
RVX_EXPORT(rvxiWarpBilinearBack_32f_C4R, warpBilinear<Rvx32f, 4, rvxWarpBackward>);

}  // namespace rvx::warp
