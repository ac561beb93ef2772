/** @file
 * Perspective warps and the geometry that plans them.
 *
 * The pixel in column i and row j is the point (i, j), and a region stands for its first and last pixel. Coefficients
 * `c` map (x, y) to ((c[0][0] x + c[0][1] y + c[0][2]) / w, (c[1][0] x + c[1][1] y + c[1][2]) / w), where
 * w = c[2][0] x + c[2][1] y + c[2][2]. No function divides the coefficients by c[2][2] or by the determinant: a map
 * stays the same map when all nine are scaled alike.
 *
 * A warp takes four steps: rvxiWarpPerspectiveGetSize(), a set-up in a block of that size, rvxiWarpGetBufferSize(), and
 * one call for each destination tile. Tiles may be warped in any order and on many threads, each with its own work
 * buffer. As for the affine warps, sizes and specifications are the same in every rounding mode of the caller.
 */
#ifndef RVXIP_PERSPECTIVE_H
#define RVXIP_PERSPECTIVE_H

#include "warp.h"

RVX_BEGIN_DECLS

/** @name Where a region lands
 * rvxiGetPerspectiveQuad() maps the corners of `srcRoi` in the order top left, top right, bottom right, bottom left,
 * each as its numerators times the reciprocal of its denominator. rvxiGetPerspectiveBound() gives the smallest x and
 * y of those four points, then the largest.
 *
 * Statuses, in this order: #rvxStsNullPointer; #rvxStsBadSize for a negative origin or an empty region;
 * #rvxStsBadCoefficients when the quadrangle is degenerate (as for a region one pixel wide or high), not convex or not
 * finite (as where the denominator vanishes at a corner). With this last error the result is still written.
 * @{ */
RvxStatus rvxiGetPerspectiveQuad(RvxiRect srcRoi, double quad[4][2], const double coeffs[3][3]);
RvxStatus rvxiGetPerspectiveBound(RvxiRect srcRoi, double bound[2][2], const double coeffs[3][3]);
/** @} */

/** @name The map from a region onto a quadrangle
 * Computes the map that takes the four corners of `srcRoi`, in the order above, onto the four vertices of `quad`,
 * which may run either way round. For a parallelogram with whole-numbered vertices, c[2][0] = c[2][1] = 0 and
 * c[2][2] = 1 exactly.
 *
 * Statuses, in this order: #rvxStsNullPointer; #rvxStsBadSize for a negative origin or an empty region; #rvxStsBadQuad
 * when `quad` is degenerate, not finite or not convex; #rvxStsBadSrcRoi for a region one pixel wide or high.
 * @{ */
RvxStatus rvxiGetPerspectiveTransform(RvxiRect srcRoi, const double quad[4][2], double coeffs[3][3]);
/** @} */

/** @name Size of a perspective specification
 * Reports the bytes of the specification and of the initialisation buffer for a set-up with the same arguments.
 * `srcRoi` is the part of the source that is warped, or rvxiWarpGetRectInfinite() for the whole image with the border
 * beyond it. `interpolation` is #rvxInterpNearest, #rvxInterpLinear or #rvxInterpCubic3.
 *
 * Statuses, in this order: #rvxStsBadBorder; #rvxStsNullPointer for the results or `coeffs`; #rvxStsBadSize for an
 * empty image; #rvxStsBadSrcRoi for a region that starts outside the source or is empty; #rvxStsBadDataType;
 * #rvxStsBadInterpolation; #rvxStsBadDirection; #rvxStsBadSize for a source one pixel wide or high;
 * #rvxStsBadCoefficients for coefficients that are not finite or make no map, and as the set-ups give it;
 * #rvxStsBadSize for a specification of 2^31 - 1 bytes or more. The warning #rvxStsNothingCovered comes with both
 * sizes. Nothing is written unless the status is 0 or that warning.
 * @{ */
RvxStatus rvxiWarpPerspectiveGetSize(RvxiSize srcSize, RvxiRect srcRoi, RvxiSize dstSize, RvxDataType dataType,
                                     const double coeffs[3][3], RvxiInterpolationType interpolation,
                                     RvxiWarpDirection direction, RvxiBorderType borderType, int* pSpecSize,
                                     int* pInitBufSize);
/** @} */

/** @name Perspective set-up
 * Prepares a warp of 8u, 16u, 16s or 32f images with 1, 3 or 4 channels, with the coefficients of either direction.
 * The specification is placed at `pSpec` itself.
 *
 * With rvxiWarpGetRectInfinite() as `srcRoi` the whole source is warped and `borderType` says what becomes of
 * destination pixels that map outside it:
 * - #rvxBorderTransparent, #rvxBorderInMem: they are left alone. Only points between the first and the last source
 *   pixel are written, and nothing outside the source is read.
 * - #rvxBorderReplicate: they take the nearest edge pixel. Every destination pixel must map back, through a
 *   denominator of one sign, for the set-up to succeed.
 * - #rvxBorderConst: they take `pBorderValue`, one value a channel, rounded and saturated to the type. The source
 *   reaches half a pixel beyond its edge pixels for nearest, and fades into the constant over one pixel for linear.
 *   Where that widened source crosses the line on which the denominator vanishes, a nearest warp tests each pixel.
 *
 * Any other `srcRoi` is cut to the source image and warped as with a transparent border, keeping the in-memory flags.
 * With all four in-memory flags any kind samples as #rvxBorderInMem does; a constant border still fills the rest.
 *
 * Statuses, in this order: #rvxStsBadBorder; #rvxStsNullPointer for `pSpec` or `coeffs`; #rvxStsBadSize for an empty
 * image; #rvxStsBadSrcRoi; #rvxStsBadDataType; #rvxStsBadDirection; #rvxStsNullPointer for the value of a constant
 * border; #rvxStsBadChannelCount; #rvxStsNotSupported for `smoothEdge` with a constant or replicated border;
 * #rvxStsBadSize for a source one pixel wide or high; #rvxStsBadCoefficients for coefficients that are not finite or
 * make no map. These leave the block untouched. Then #rvxStsBadCoefficients for a source that maps onto no convex
 * quadrangle where the border needs one; this leaves a block that every warp refuses. The warning
 * #rvxStsNothingCovered says that no call will ever write a pixel; #rvxStsSizeReduced that `srcRoi` was cut.
 * @{ */
RvxStatus rvxiWarpPerspectiveNearestInit(RvxiSize srcSize, RvxiRect srcRoi, RvxiSize dstSize, RvxDataType dataType,
                                         const double coeffs[3][3], RvxiWarpDirection direction, int numChannels,
                                         RvxiBorderType borderType, const double* pBorderValue, int smoothEdge,
                                         RvxiWarpSpec* pSpec);
RvxStatus rvxiWarpPerspectiveLinearInit(RvxiSize srcSize, RvxiRect srcRoi, RvxiSize dstSize, RvxDataType dataType,
                                        const double coeffs[3][3], RvxiWarpDirection direction, int numChannels,
                                        RvxiBorderType borderType, const double* pBorderValue, int smoothEdge,
                                        RvxiWarpSpec* pSpec);

/** Prepares a cubic warp as the other set-ups do, with the filter of parameters `valueB` and `valueC`, whichever they
 * are. Only a replicated border becomes transparent with a source region; a constant one then samples the constant
 * beyond the region's edge and leaves the rest of a tile alone. `pInitBuf` must not be null; it is not used. Statuses as
 * above, with #rvxStsNullPointer for `pInitBuf` before the size of the source is checked. */
RvxStatus rvxiWarpPerspectiveCubicInit(RvxiSize srcSize, RvxiRect srcRoi, RvxiSize dstSize, RvxDataType dataType,
                                       const double coeffs[3][3], RvxiWarpDirection direction, int numChannels,
                                       double valueB, double valueC, RvxiBorderType borderType,
                                       const double* pBorderValue, int smoothEdge, RvxiWarpSpec* pSpec,
                                       Rvx8u* pInitBuf);
/** @} */

/** @name Perspective warp, nearest neighbour and linear
 * Computes a destination tile. `pSrc` is the first pixel of the set-up's source region (pixel (0, 0) of the source
 * for the whole image), `pDst` the first pixel of the tile, and `dstRoiOffset` that pixel's place in the destination.
 * Steps may be negative. Nearest gives each pixel the bits of the source pixel nearest to its position, halves up;
 * linear blends four, down the columns first, in single precision. Positions are summed from the tile's first row and
 * from the first column of each row's part, so a pixel within rounding of a half can depend on the tiling. Linear
 * follows the caller's rounding mode; nearest sums its positions to nearest whatever the mode, so that it picks the
 * same pixels in every mode. A specification of an affine set-up is warped by the affine warp of the same
 * interpolation.
 *
 * Statuses, in this order: #rvxStsNullPointer (also for `pBuffer`); #rvxStsBadSize for a negative side;
 * #rvxStsNoOperation for an empty tile; #rvxStsBadSpec for another interpolation, type or channel count, an `_L`
 * specification, or a block that no set-up filled; #rvxStsBadStep for a step that is no multiple of the element size;
 * #rvxStsOutOfRange for an offset outside the destination; the warning #rvxStsNothingCovered when the set-up gave it;
 * #rvxStsBadBorder; the warning #rvxStsNothingCovered when a transparent or in-memory border writes no pixel of the
 * tile; the warning #rvxStsSizeReduced when the tile was cut to the destination.
 * @{ */
RvxStatus rvxiWarpPerspectiveNearest_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep,
                                            RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                            Rvx8u* pBuffer);
RvxStatus rvxiWarpPerspectiveNearest_8u_C3R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep,
                                            RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                            Rvx8u* pBuffer);
RvxStatus rvxiWarpPerspectiveNearest_8u_C4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep,
                                            RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                            Rvx8u* pBuffer);
RvxStatus rvxiWarpPerspectiveNearest_16u_C1R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep,
                                             RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                             Rvx8u* pBuffer);
RvxStatus rvxiWarpPerspectiveNearest_16u_C3R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep,
                                             RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                             Rvx8u* pBuffer);
RvxStatus rvxiWarpPerspectiveNearest_16u_C4R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep,
                                             RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                             Rvx8u* pBuffer);
RvxStatus rvxiWarpPerspectiveNearest_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                             RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                             Rvx8u* pBuffer);
RvxStatus rvxiWarpPerspectiveNearest_16s_C3R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                             RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                             Rvx8u* pBuffer);
RvxStatus rvxiWarpPerspectiveNearest_16s_C4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                             RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                             Rvx8u* pBuffer);
RvxStatus rvxiWarpPerspectiveNearest_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                             RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                             Rvx8u* pBuffer);
RvxStatus rvxiWarpPerspectiveNearest_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                             RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                             Rvx8u* pBuffer);
RvxStatus rvxiWarpPerspectiveNearest_32f_C4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                             RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                             Rvx8u* pBuffer);
RvxStatus rvxiWarpPerspectiveLinear_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep,
                                           RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                           Rvx8u* pBuffer);
RvxStatus rvxiWarpPerspectiveLinear_8u_C3R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep,
                                           RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                           Rvx8u* pBuffer);
RvxStatus rvxiWarpPerspectiveLinear_8u_C4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep,
                                           RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                           Rvx8u* pBuffer);
RvxStatus rvxiWarpPerspectiveLinear_16u_C1R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep,
                                            RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                            Rvx8u* pBuffer);
RvxStatus rvxiWarpPerspectiveLinear_16u_C3R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep,
                                            RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                            Rvx8u* pBuffer);
RvxStatus rvxiWarpPerspectiveLinear_16u_C4R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep,
                                            RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                            Rvx8u* pBuffer);
RvxStatus rvxiWarpPerspectiveLinear_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                            RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                            Rvx8u* pBuffer);
RvxStatus rvxiWarpPerspectiveLinear_16s_C3R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                            RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                            Rvx8u* pBuffer);
RvxStatus rvxiWarpPerspectiveLinear_16s_C4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                            RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                            Rvx8u* pBuffer);
RvxStatus rvxiWarpPerspectiveLinear_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                            RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                            Rvx8u* pBuffer);
RvxStatus rvxiWarpPerspectiveLinear_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                            RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                            Rvx8u* pBuffer);
RvxStatus rvxiWarpPerspectiveLinear_32f_C4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                            RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                            Rvx8u* pBuffer);
/** @} */

/** @name Perspective warp, cubic
 * Computes a destination tile as the nearest and linear warps do, from the sixteen pixels around each position,
 * weighed by the cubic of the set-up's B and C in single precision; subnormal results are zero. Positions, weights and
 * sums follow the caller's rounding mode, as linear does, and integer results are rounded in it and saturated.
 * Statuses as above; a specification of the affine cubic set-up is warped by the affine cubic warp.
 * @{ */
RvxStatus rvxiWarpPerspectiveCubic_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep,
                                          RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                          Rvx8u* pBuffer);
RvxStatus rvxiWarpPerspectiveCubic_8u_C3R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep,
                                          RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                          Rvx8u* pBuffer);
RvxStatus rvxiWarpPerspectiveCubic_8u_C4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep,
                                          RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                          Rvx8u* pBuffer);
RvxStatus rvxiWarpPerspectiveCubic_16u_C1R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep,
                                           RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                           Rvx8u* pBuffer);
RvxStatus rvxiWarpPerspectiveCubic_16u_C3R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep,
                                           RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                           Rvx8u* pBuffer);
RvxStatus rvxiWarpPerspectiveCubic_16u_C4R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep,
                                           RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                           Rvx8u* pBuffer);
RvxStatus rvxiWarpPerspectiveCubic_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                           RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                           Rvx8u* pBuffer);
RvxStatus rvxiWarpPerspectiveCubic_16s_C3R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                           RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                           Rvx8u* pBuffer);
RvxStatus rvxiWarpPerspectiveCubic_16s_C4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                           RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                           Rvx8u* pBuffer);
RvxStatus rvxiWarpPerspectiveCubic_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                           RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                           Rvx8u* pBuffer);
RvxStatus rvxiWarpPerspectiveCubic_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                           RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                           Rvx8u* pBuffer);
RvxStatus rvxiWarpPerspectiveCubic_32f_C4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                           RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                           Rvx8u* pBuffer);
/** @} */

RVX_END_DECLS

#endif
