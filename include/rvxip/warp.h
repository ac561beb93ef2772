/** @file
 * Affine warps and the geometry that plans them.
 *
 * The pixel in column i and row j is the point (i, j), and a region stands for its first and last pixel. Coefficients
 * `c` map (x, y) to (c[0][0] x + c[0][1] y + c[0][2], c[1][0] x + c[1][1] y + c[1][2]).
 *
 * A warp takes four steps: rvxiWarpAffineGetSize(), a set-up in a block of that size, rvxiWarpGetBufferSize(), and one
 * call for each destination tile. Tiles may be warped in any order and on many threads, each with its own work buffer.
 * A specification set up by an `_L` function serves the `_L` functions only, and the other way round. Size queries and
 * set-ups compute to nearest whatever the caller's rounding mode, so that sizes and specifications are the same in
 * every mode; only the warps' own results follow the mode, where they say so.
 */
#ifndef RVXIP_WARP_H
#define RVXIP_WARP_H

#include "types.h"

RVX_BEGIN_DECLS

/** A prepared warp. It lives in the caller's block, at any alignment, and must not be moved. */
typedef struct RvxiWarpSpec RvxiWarpSpec;

/** @name Where a region lands
 * rvxiGetAffineQuad() maps the corners of `srcRoi` in the order top left, top right, bottom right, bottom left.
 * rvxiGetAffineBound() gives the smallest x and y of those four points, then the largest.
 *
 * Statuses, in this order: #rvxStsNullPointer; #rvxStsBadSize for a negative origin or an empty region;
 * #rvxStsBadCoefficients when the quadrangle is not finite, or degenerate as it is for a region one pixel wide or high.
 * With this last error the result is still written.
 * @{ */
RvxStatus rvxiGetAffineQuad(RvxiRect srcRoi, double quad[4][2], const double coeffs[2][3]);
RvxStatus rvxiGetAffineQuad_L(RvxiRectL srcRoi, double quad[4][2], const double coeffs[2][3]);
RvxStatus rvxiGetAffineBound(RvxiRect srcRoi, double bound[2][2], const double coeffs[2][3]);
RvxStatus rvxiGetAffineBound_L(RvxiRectL srcRoi, double bound[2][2], const double coeffs[2][3]);
/** @} */

/** @name The map from a region onto a quadrangle
 * Computes the map that takes the top left, top right and bottom right corner of `srcRoi` to the first three vertices
 * of `quad`.
 *
 * Statuses, in this order: #rvxStsNullPointer; #rvxStsBadSize for a negative origin or an empty region; #rvxStsBadQuad
 * when `quad` is degenerate, not finite or not convex; #rvxStsBadSrcRoi for a region one pixel wide or high; the warning
 * #rvxStsNotParallelogram, with the coefficients written, when the fourth corner misses the fourth vertex.
 * @{ */
RvxStatus rvxiGetAffineTransform(RvxiRect srcRoi, const double quad[4][2], double coeffs[2][3]);
RvxStatus rvxiGetAffineTransform_L(RvxiRectL srcRoi, const double quad[4][2], double coeffs[2][3]);
/** @} */

/** @name The source region of a destination tile
 * Computes the part of the source that the tile needs: the bound of its corners in the source, one pixel more where
 * that falls on whole numbers, cut to the image, and no smaller than the footprint of 2 x 2 destination pixels.
 *
 * Statuses, in this order: #rvxStsNullPointer for `pSrcRoi`; #rvxStsSizeOverflow for a tile side of 2^25 or more (the
 * `_L` form tests this first); #rvxStsNullPointer for `coeffs`; #rvxStsOutOfRange for a negative offset; #rvxStsBadSize
 * for an empty tile; #rvxStsBadDirection; #rvxStsBadCoefficients for a map that is singular or not finite.
 * @{ */
RvxStatus rvxiGetAffineSrcRoi(RvxiSize srcSize, const double coeffs[2][3], RvxiWarpDirection direction,
                              RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, RvxiRect* pSrcRoi);
RvxStatus rvxiGetAffineSrcRoi_L(RvxiSizeL srcSize, const double coeffs[2][3], RvxiWarpDirection direction,
                                RvxiPointL dstRoiOffset, RvxiSizeL dstRoiSize, RvxiRectL* pSrcRoi);
/** @} */

/** @name Rotations
 * rvxiGetRotateTransform() gives the coefficients of a turn about the origin by `angle` degrees, counter-clockwise on
 * the screen, followed by a shift. rvxiGetRotateShift() gives the shift that makes it a turn about (`xCenter`,
 * `yCenter`). Multiples of 90 degrees give exact results.
 *
 * Statuses, in this order: #rvxStsOutOfRange for an angle that is not finite (rvxiGetRotateShift() succeeds instead,
 * with shifts that are NaN); #rvxStsNullPointer.
 * @{ */
RvxStatus rvxiGetRotateTransform(double angle, double xShift, double yShift, double coeffs[2][3]);
RvxStatus rvxiGetRotateTransform_L(double angle, double xShift, double yShift, double coeffs[2][3]);
RvxStatus rvxiGetRotateShift(double xCenter, double yCenter, double angle, double* pXShift, double* pYShift);
RvxStatus rvxiGetRotateShift_L(double xCenter, double yCenter, double angle, double* pXShift, double* pYShift);
/** @} */

/** The rectangle that stands for "no bound on the source region". */
RvxiRect rvxiWarpGetRectInfinite(void);

/** @name Size of an affine specification
 * Reports the bytes of the specification and of the initialisation buffer for a set-up with the same arguments.
 * `interpolation` is #rvxInterpNearest, #rvxInterpLinear or #rvxInterpCubic3. `reserved` is not read.
 *
 * Statuses, in this order: #rvxStsNullPointer for the results; #rvxStsBadBorder; #rvxStsNullPointer for `coeffs`;
 * #rvxStsBadSize for an empty image; #rvxStsSizeOverflow for a side of 2^25 or more; #rvxStsBadDataType;
 * #rvxStsBadInterpolation; #rvxStsBadDirection; #rvxStsBadCoefficients; #rvxStsBadSize for a source one pixel wide or
 * high; #rvxStsBadCoefficients as last in the set-ups. The warning #rvxStsNothingCovered comes with both sizes; a
 * border with in-memory flags can get it here and not from the set-up.
 * @{ */
RvxStatus rvxiWarpAffineGetSize(RvxiSize srcSize, RvxiSize dstSize, RvxDataType dataType, const double coeffs[2][3],
                                RvxiInterpolationType interpolation, RvxiWarpDirection direction,
                                RvxiBorderType borderType, int* pSpecSize, int* pInitBufSize);
RvxStatus rvxiWarpAffineGetSize_L(RvxiSizeL srcSize, RvxiSizeL dstSize, RvxDataType dataType, const double coeffs[2][3],
                                  RvxiInterpolationType interpolation, RvxiWarpDirection direction,
                                  RvxiBorderType borderType, int reserved, int64_t* pSpecSize, int64_t* pInitBufSize);
/** @} */

/** @name Affine set-up
 * Prepares a warp of 8u, 16u, 16s, 32f or 64f images with 1, 3 or 4 channels.
 *
 * `borderType` says what becomes of destination pixels that map outside the source:
 * - #rvxBorderTransparent, #rvxBorderInMem: they are left alone. Only points between the first and the
 *   last source pixel are written, and nothing outside the source is read.
 * - #rvxBorderReplicate: they take the nearest edge pixel.
 * - #rvxBorderConst: they take `pBorderValue`, one value a channel, rounded and saturated to the type.
 *   The source reaches half a pixel beyond its edge pixels for nearest, and fades into the constant over
 *   one pixel for linear.
 *
 * With all four in-memory flags any kind samples as #rvxBorderInMem does. With any flag, a shift by whole pixels, and a
 * linear warp of 16u, 16s or 32f that only scales and shifts, leave the outside alone.
 *
 * `smoothEdge` blends the pixels just outside the slanted edges of the warped image with their neighbours inside, where
 * both lie in the same tile.
 *
 * Statuses, in this order: #rvxStsBadBorder; #rvxStsNullPointer for `pSpec` or `coeffs`; #rvxStsBadSize for an empty
 * image; #rvxStsBadDataType; #rvxStsBadDirection; #rvxStsBadCoefficients for a singular map or one that is not finite;
 * #rvxStsNullPointer for the value of a constant border; #rvxStsBadChannelCount; #rvxStsNotSupported for `smoothEdge`
 * with a constant or replicated border; #rvxStsBadSize for a source one pixel wide or high; #rvxStsSizeOverflow for a
 * side of 2^25 or more. These leave the block untouched. Then #rvxStsBadCoefficients for a determinant below 2^-52 in
 * magnitude, or when the inverse map or the mapped source overflows or degenerates; this leaves a block that every warp
 * refuses. The warning #rvxStsNothingCovered says that no call will ever write a pixel.
 * @{ */
RvxStatus rvxiWarpAffineNearestInit(RvxiSize srcSize, RvxiSize dstSize, RvxDataType dataType, const double coeffs[2][3],
                                    RvxiWarpDirection direction, int numChannels, RvxiBorderType borderType,
                                    const double* pBorderValue, int smoothEdge, RvxiWarpSpec* pSpec);
RvxStatus rvxiWarpAffineNearestInit_L(RvxiSizeL srcSize, RvxiSizeL dstSize, RvxDataType dataType,
                                      const double coeffs[2][3], RvxiWarpDirection direction, int numChannels,
                                      RvxiBorderType borderType, const double* pBorderValue, int smoothEdge,
                                      RvxiWarpSpec* pSpec);
RvxStatus rvxiWarpAffineLinearInit(RvxiSize srcSize, RvxiSize dstSize, RvxDataType dataType, const double coeffs[2][3],
                                   RvxiWarpDirection direction, int numChannels, RvxiBorderType borderType,
                                   const double* pBorderValue, int smoothEdge, RvxiWarpSpec* pSpec);
RvxStatus rvxiWarpAffineLinearInit_L(RvxiSizeL srcSize, RvxiSizeL dstSize, RvxDataType dataType,
                                     const double coeffs[2][3], RvxiWarpDirection direction, int numChannels,
                                     RvxiBorderType borderType, const double* pBorderValue, int smoothEdge,
                                     RvxiWarpSpec* pSpec);
/** @} */

/** @name Size of the work buffer
 * Reports the bytes of work buffer that any warp needs for tiles of up to `dstRoiSize`.
 *
 * Statuses, in this order: #rvxStsNullPointer for `pBufSize`; #rvxStsNullPointer for `pSpec`; #rvxStsBadSpec for a
 * block that holds no specification of this form (one of the other form, or one that no set-up filled); #rvxStsBadSize
 * for a negative side; #rvxStsNoOperation, with a size of 0, for an empty tile; #rvxStsSizeOverflow when the size does
 * not fit its result; the warning #rvxStsSizeReduced for a tile larger than the destination.
 * @{ */
RvxStatus rvxiWarpGetBufferSize(const RvxiWarpSpec* pSpec, RvxiSize dstRoiSize, int* pBufSize);
RvxStatus rvxiWarpGetBufferSize_L(const RvxiWarpSpec* pSpec, RvxiSizeL dstRoiSize, int64_t* pBufSize);
/** @} */

/** @name Affine warp, nearest neighbour
 * Gives each pixel of a destination tile the bits of the source pixel nearest to its source position; halves go up.
 * Positions are summed to nearest whatever the caller's rounding mode, so that the pixels are the same in every mode.
 * `pSrc` is pixel (0, 0) of the source, `pDst` the first pixel of the tile, and `dstRoiOffset` that pixel's place in
 * the destination. Steps may be negative. Positions are summed from the tile's corner, so a pixel within rounding of a
 * half can depend on the tiling, and on whether a step exceeds 2^31 - 1 in magnitude.
 *
 * Statuses, in this order: #rvxStsBadSpec for a block that holds no affine specification of this form (one of the
 * other form, a perspective one, or one that no set-up filled); #rvxStsNullPointer (also for `pBuffer`);
 * #rvxStsNoOperation for an empty tile; #rvxStsBadSpec for another interpolation, type or channel count;
 * #rvxStsBadSize for a negative side; #rvxStsBadStep for a step that is no multiple of the element size;
 * #rvxStsOutOfRange for an offset outside the destination; the warning #rvxStsNothingCovered when the set-up gave it,
 * or when the source misses the tile and the border samples nothing outside it; the warning #rvxStsSizeReduced when the
 * tile was cut to the destination.
 * @{ */
RvxStatus rvxiWarpAffineNearest_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiPoint dstRoiOffset,
                                       RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineNearest_8u_C3R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiPoint dstRoiOffset,
                                       RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineNearest_8u_C4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiPoint dstRoiOffset,
                                       RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineNearest_16u_C1R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep,
                                        RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                        Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineNearest_16u_C3R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep,
                                        RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                        Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineNearest_16u_C4R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep,
                                        RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                        Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineNearest_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                        RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                        Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineNearest_16s_C3R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                        RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                        Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineNearest_16s_C4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                        RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                        Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineNearest_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                        RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                        Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineNearest_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                        RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                        Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineNearest_32f_C4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                        RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                        Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineNearest_64f_C1R(const Rvx64f* pSrc, int srcStep, Rvx64f* pDst, int dstStep,
                                        RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                        Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineNearest_64f_C3R(const Rvx64f* pSrc, int srcStep, Rvx64f* pDst, int dstStep,
                                        RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                        Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineNearest_64f_C4R(const Rvx64f* pSrc, int srcStep, Rvx64f* pDst, int dstStep,
                                        RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                        Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineNearest_8u_C1R_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pDst, int64_t dstStep,
                                         RvxiPointL dstRoiOffset, RvxiSizeL dstRoiSize, const RvxiWarpSpec* pSpec,
                                         Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineNearest_8u_C3R_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pDst, int64_t dstStep,
                                         RvxiPointL dstRoiOffset, RvxiSizeL dstRoiSize, const RvxiWarpSpec* pSpec,
                                         Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineNearest_8u_C4R_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pDst, int64_t dstStep,
                                         RvxiPointL dstRoiOffset, RvxiSizeL dstRoiSize, const RvxiWarpSpec* pSpec,
                                         Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineNearest_16u_C1R_L(const Rvx16u* pSrc, int64_t srcStep, Rvx16u* pDst, int64_t dstStep,
                                          RvxiPointL dstRoiOffset, RvxiSizeL dstRoiSize, const RvxiWarpSpec* pSpec,
                                          Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineNearest_16u_C3R_L(const Rvx16u* pSrc, int64_t srcStep, Rvx16u* pDst, int64_t dstStep,
                                          RvxiPointL dstRoiOffset, RvxiSizeL dstRoiSize, const RvxiWarpSpec* pSpec,
                                          Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineNearest_16u_C4R_L(const Rvx16u* pSrc, int64_t srcStep, Rvx16u* pDst, int64_t dstStep,
                                          RvxiPointL dstRoiOffset, RvxiSizeL dstRoiSize, const RvxiWarpSpec* pSpec,
                                          Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineNearest_16s_C1R_L(const Rvx16s* pSrc, int64_t srcStep, Rvx16s* pDst, int64_t dstStep,
                                          RvxiPointL dstRoiOffset, RvxiSizeL dstRoiSize, const RvxiWarpSpec* pSpec,
                                          Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineNearest_16s_C3R_L(const Rvx16s* pSrc, int64_t srcStep, Rvx16s* pDst, int64_t dstStep,
                                          RvxiPointL dstRoiOffset, RvxiSizeL dstRoiSize, const RvxiWarpSpec* pSpec,
                                          Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineNearest_16s_C4R_L(const Rvx16s* pSrc, int64_t srcStep, Rvx16s* pDst, int64_t dstStep,
                                          RvxiPointL dstRoiOffset, RvxiSizeL dstRoiSize, const RvxiWarpSpec* pSpec,
                                          Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineNearest_32f_C1R_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pDst, int64_t dstStep,
                                          RvxiPointL dstRoiOffset, RvxiSizeL dstRoiSize, const RvxiWarpSpec* pSpec,
                                          Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineNearest_32f_C3R_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pDst, int64_t dstStep,
                                          RvxiPointL dstRoiOffset, RvxiSizeL dstRoiSize, const RvxiWarpSpec* pSpec,
                                          Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineNearest_32f_C4R_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pDst, int64_t dstStep,
                                          RvxiPointL dstRoiOffset, RvxiSizeL dstRoiSize, const RvxiWarpSpec* pSpec,
                                          Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineNearest_64f_C1R_L(const Rvx64f* pSrc, int64_t srcStep, Rvx64f* pDst, int64_t dstStep,
                                          RvxiPointL dstRoiOffset, RvxiSizeL dstRoiSize, const RvxiWarpSpec* pSpec,
                                          Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineNearest_64f_C3R_L(const Rvx64f* pSrc, int64_t srcStep, Rvx64f* pDst, int64_t dstStep,
                                          RvxiPointL dstRoiOffset, RvxiSizeL dstRoiSize, const RvxiWarpSpec* pSpec,
                                          Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineNearest_64f_C4R_L(const Rvx64f* pSrc, int64_t srcStep, Rvx64f* pDst, int64_t dstStep,
                                          RvxiPointL dstRoiOffset, RvxiSizeL dstRoiSize, const RvxiWarpSpec* pSpec,
                                          Rvx8u* pBuffer);
/** @} */

/** @name Affine warp, linear
 * As the nearest warp, but each pixel is the bilinear blend of the four source pixels around its position, in single
 * precision (double for 64f). Positions, weights and sums follow the caller's rounding mode, so that an integer result
 * may move by a unit from one mode to another. Integer results are rounded in the current rounding mode and saturated.
 * 8u takes its weights from single-precision positions, so they grow coarse in a source tens of thousands of pixels
 * wide or high.
 *
 * The statuses are those of the nearest warp, except that a tile which the source misses does not get
 * #rvxStsNothingCovered for 8u and 64f. The other types resample a map that scales without turning or shearing as a
 * resize does, with last bits of its own, and do not give that warning for it either. This excludes a shift by whole
 * pixels, and a map under which no destination pixel lies between the source's first and last but one column and row.
 * @{ */
RvxStatus rvxiWarpAffineLinear_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiPoint dstRoiOffset,
                                      RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineLinear_8u_C3R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiPoint dstRoiOffset,
                                      RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineLinear_8u_C4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiPoint dstRoiOffset,
                                      RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineLinear_16u_C1R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep,
                                       RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                       Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineLinear_16u_C3R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep,
                                       RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                       Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineLinear_16u_C4R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep,
                                       RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                       Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineLinear_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                       RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                       Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineLinear_16s_C3R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                       RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                       Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineLinear_16s_C4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                       RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                       Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineLinear_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                       RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                       Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineLinear_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                       RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                       Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineLinear_32f_C4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                       RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                       Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineLinear_64f_C1R(const Rvx64f* pSrc, int srcStep, Rvx64f* pDst, int dstStep,
                                       RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                       Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineLinear_64f_C3R(const Rvx64f* pSrc, int srcStep, Rvx64f* pDst, int dstStep,
                                       RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                       Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineLinear_64f_C4R(const Rvx64f* pSrc, int srcStep, Rvx64f* pDst, int dstStep,
                                       RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                       Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineLinear_8u_C1R_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pDst, int64_t dstStep,
                                        RvxiPointL dstRoiOffset, RvxiSizeL dstRoiSize, const RvxiWarpSpec* pSpec,
                                        Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineLinear_8u_C3R_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pDst, int64_t dstStep,
                                        RvxiPointL dstRoiOffset, RvxiSizeL dstRoiSize, const RvxiWarpSpec* pSpec,
                                        Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineLinear_8u_C4R_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pDst, int64_t dstStep,
                                        RvxiPointL dstRoiOffset, RvxiSizeL dstRoiSize, const RvxiWarpSpec* pSpec,
                                        Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineLinear_16u_C1R_L(const Rvx16u* pSrc, int64_t srcStep, Rvx16u* pDst, int64_t dstStep,
                                         RvxiPointL dstRoiOffset, RvxiSizeL dstRoiSize, const RvxiWarpSpec* pSpec,
                                         Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineLinear_16u_C3R_L(const Rvx16u* pSrc, int64_t srcStep, Rvx16u* pDst, int64_t dstStep,
                                         RvxiPointL dstRoiOffset, RvxiSizeL dstRoiSize, const RvxiWarpSpec* pSpec,
                                         Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineLinear_16u_C4R_L(const Rvx16u* pSrc, int64_t srcStep, Rvx16u* pDst, int64_t dstStep,
                                         RvxiPointL dstRoiOffset, RvxiSizeL dstRoiSize, const RvxiWarpSpec* pSpec,
                                         Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineLinear_16s_C1R_L(const Rvx16s* pSrc, int64_t srcStep, Rvx16s* pDst, int64_t dstStep,
                                         RvxiPointL dstRoiOffset, RvxiSizeL dstRoiSize, const RvxiWarpSpec* pSpec,
                                         Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineLinear_16s_C3R_L(const Rvx16s* pSrc, int64_t srcStep, Rvx16s* pDst, int64_t dstStep,
                                         RvxiPointL dstRoiOffset, RvxiSizeL dstRoiSize, const RvxiWarpSpec* pSpec,
                                         Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineLinear_16s_C4R_L(const Rvx16s* pSrc, int64_t srcStep, Rvx16s* pDst, int64_t dstStep,
                                         RvxiPointL dstRoiOffset, RvxiSizeL dstRoiSize, const RvxiWarpSpec* pSpec,
                                         Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineLinear_32f_C1R_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pDst, int64_t dstStep,
                                         RvxiPointL dstRoiOffset, RvxiSizeL dstRoiSize, const RvxiWarpSpec* pSpec,
                                         Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineLinear_32f_C3R_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pDst, int64_t dstStep,
                                         RvxiPointL dstRoiOffset, RvxiSizeL dstRoiSize, const RvxiWarpSpec* pSpec,
                                         Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineLinear_32f_C4R_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pDst, int64_t dstStep,
                                         RvxiPointL dstRoiOffset, RvxiSizeL dstRoiSize, const RvxiWarpSpec* pSpec,
                                         Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineLinear_64f_C1R_L(const Rvx64f* pSrc, int64_t srcStep, Rvx64f* pDst, int64_t dstStep,
                                         RvxiPointL dstRoiOffset, RvxiSizeL dstRoiSize, const RvxiWarpSpec* pSpec,
                                         Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineLinear_64f_C3R_L(const Rvx64f* pSrc, int64_t srcStep, Rvx64f* pDst, int64_t dstStep,
                                         RvxiPointL dstRoiOffset, RvxiSizeL dstRoiSize, const RvxiWarpSpec* pSpec,
                                         Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineLinear_64f_C4R_L(const Rvx64f* pSrc, int64_t srcStep, Rvx64f* pDst, int64_t dstStep,
                                         RvxiPointL dstRoiOffset, RvxiSizeL dstRoiSize, const RvxiWarpSpec* pSpec,
                                         Rvx8u* pBuffer);
/** @} */

/** @name Affine set-up, cubic
 * Prepares a cubic warp with the two-parameter filter of B and C (Catmull-Rom is B = 0, C = 0.5; the cubic B-spline
 * B = 1, C = 0), as rvxiWarpAffineNearestInit() prepares its warp. `pInitBuf` is scratch of the size that
 * rvxiWarpAffineGetSize() reports; nothing of it is kept. B and C are not checked.
 *
 * A shift by whole pixels is a copy only when B is 0. A map that scales by at least 2/3 along each axis, without turning
 * or shearing, is resampled as a resize, except for 64f; B and C then pick their weights as single-precision numbers.
 * With all four in-memory flags, any kind samples inside the source and leaves the rest alone (a constant border fills
 * it first). A transparent border writes the pixels whose positions lie in the source, reading taps beyond its edges
 * where a flag puts memory there and the nearest edge pixel elsewhere.
 *
 * Statuses, in this order: #rvxStsBadBorder; #rvxStsNullPointer for `pSpec` or `coeffs`; #rvxStsBadSize for an empty
 * image; #rvxStsBadDataType; #rvxStsBadDirection; #rvxStsBadCoefficients; #rvxStsNullPointer for the value of a
 * constant border; #rvxStsBadChannelCount; #rvxStsNotSupported for `smoothEdge` with a constant or replicated border;
 * #rvxStsNullPointer for `pInitBuf`; #rvxStsBadSize for a source one pixel wide or high; #rvxStsSizeOverflow for a side
 * of 2^25 or more; then as for the other set-ups.
 * @{ */
RvxStatus rvxiWarpAffineCubicInit(RvxiSize srcSize, RvxiSize dstSize, RvxDataType dataType, const double coeffs[2][3],
                                  RvxiWarpDirection direction, int numChannels, double valueB, double valueC,
                                  RvxiBorderType borderType, const double* pBorderValue, int smoothEdge,
                                  RvxiWarpSpec* pSpec, Rvx8u* pInitBuf);
RvxStatus rvxiWarpAffineCubicInit_L(RvxiSizeL srcSize, RvxiSizeL dstSize, RvxDataType dataType,
                                    const double coeffs[2][3], RvxiWarpDirection direction, int numChannels,
                                    double valueB, double valueC, RvxiBorderType borderType, const double* pBorderValue,
                                    int smoothEdge, RvxiWarpSpec* pSpec, Rvx8u* pInitBuf);
/** @} */

/** @name Affine warp, cubic
 * As the nearest warp, but each pixel is the cubic interpolation of the 4 x 4 source pixels around its position, with
 * weights in single precision (double for 64f) from the specification's B and C. Positions, weights and sums follow
 * the caller's rounding mode, so that an integer result may move by a unit from one mode to another. Integer results
 * are rounded in the current rounding mode and saturated; floats are not clamped. A replicated border repeats the edge
 * pixels without end; a constant one puts its value in place of every tap outside the source.
 *
 * The statuses are those of the nearest warp. A map that the set-up resamples as a resize gives no
 * #rvxStsNothingCovered for the tiles it splits.
 * @{ */
RvxStatus rvxiWarpAffineCubic_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiPoint dstRoiOffset,
                                     RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineCubic_8u_C3R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiPoint dstRoiOffset,
                                     RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineCubic_8u_C4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiPoint dstRoiOffset,
                                     RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineCubic_16u_C1R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep,
                                      RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                      Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineCubic_16u_C3R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep,
                                      RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                      Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineCubic_16u_C4R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep,
                                      RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                      Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineCubic_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                      RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                      Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineCubic_16s_C3R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                      RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                      Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineCubic_16s_C4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                      RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                      Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineCubic_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                      RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                      Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineCubic_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                      RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                      Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineCubic_32f_C4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                      RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                      Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineCubic_64f_C1R(const Rvx64f* pSrc, int srcStep, Rvx64f* pDst, int dstStep,
                                      RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                      Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineCubic_64f_C3R(const Rvx64f* pSrc, int srcStep, Rvx64f* pDst, int dstStep,
                                      RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                      Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineCubic_64f_C4R(const Rvx64f* pSrc, int srcStep, Rvx64f* pDst, int dstStep,
                                      RvxiPoint dstRoiOffset, RvxiSize dstRoiSize, const RvxiWarpSpec* pSpec,
                                      Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineCubic_8u_C1R_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pDst, int64_t dstStep,
                                       RvxiPointL dstRoiOffset, RvxiSizeL dstRoiSize, const RvxiWarpSpec* pSpec,
                                       Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineCubic_8u_C3R_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pDst, int64_t dstStep,
                                       RvxiPointL dstRoiOffset, RvxiSizeL dstRoiSize, const RvxiWarpSpec* pSpec,
                                       Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineCubic_8u_C4R_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pDst, int64_t dstStep,
                                       RvxiPointL dstRoiOffset, RvxiSizeL dstRoiSize, const RvxiWarpSpec* pSpec,
                                       Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineCubic_16u_C1R_L(const Rvx16u* pSrc, int64_t srcStep, Rvx16u* pDst, int64_t dstStep,
                                        RvxiPointL dstRoiOffset, RvxiSizeL dstRoiSize, const RvxiWarpSpec* pSpec,
                                        Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineCubic_16u_C3R_L(const Rvx16u* pSrc, int64_t srcStep, Rvx16u* pDst, int64_t dstStep,
                                        RvxiPointL dstRoiOffset, RvxiSizeL dstRoiSize, const RvxiWarpSpec* pSpec,
                                        Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineCubic_16u_C4R_L(const Rvx16u* pSrc, int64_t srcStep, Rvx16u* pDst, int64_t dstStep,
                                        RvxiPointL dstRoiOffset, RvxiSizeL dstRoiSize, const RvxiWarpSpec* pSpec,
                                        Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineCubic_16s_C1R_L(const Rvx16s* pSrc, int64_t srcStep, Rvx16s* pDst, int64_t dstStep,
                                        RvxiPointL dstRoiOffset, RvxiSizeL dstRoiSize, const RvxiWarpSpec* pSpec,
                                        Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineCubic_16s_C3R_L(const Rvx16s* pSrc, int64_t srcStep, Rvx16s* pDst, int64_t dstStep,
                                        RvxiPointL dstRoiOffset, RvxiSizeL dstRoiSize, const RvxiWarpSpec* pSpec,
                                        Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineCubic_16s_C4R_L(const Rvx16s* pSrc, int64_t srcStep, Rvx16s* pDst, int64_t dstStep,
                                        RvxiPointL dstRoiOffset, RvxiSizeL dstRoiSize, const RvxiWarpSpec* pSpec,
                                        Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineCubic_32f_C1R_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pDst, int64_t dstStep,
                                        RvxiPointL dstRoiOffset, RvxiSizeL dstRoiSize, const RvxiWarpSpec* pSpec,
                                        Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineCubic_32f_C3R_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pDst, int64_t dstStep,
                                        RvxiPointL dstRoiOffset, RvxiSizeL dstRoiSize, const RvxiWarpSpec* pSpec,
                                        Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineCubic_32f_C4R_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pDst, int64_t dstStep,
                                        RvxiPointL dstRoiOffset, RvxiSizeL dstRoiSize, const RvxiWarpSpec* pSpec,
                                        Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineCubic_64f_C1R_L(const Rvx64f* pSrc, int64_t srcStep, Rvx64f* pDst, int64_t dstStep,
                                        RvxiPointL dstRoiOffset, RvxiSizeL dstRoiSize, const RvxiWarpSpec* pSpec,
                                        Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineCubic_64f_C3R_L(const Rvx64f* pSrc, int64_t srcStep, Rvx64f* pDst, int64_t dstStep,
                                        RvxiPointL dstRoiOffset, RvxiSizeL dstRoiSize, const RvxiWarpSpec* pSpec,
                                        Rvx8u* pBuffer);
RvxStatus rvxiWarpAffineCubic_64f_C4R_L(const Rvx64f* pSrc, int64_t srcStep, Rvx64f* pDst, int64_t dstStep,
                                        RvxiPointL dstRoiOffset, RvxiSizeL dstRoiSize, const RvxiWarpSpec* pSpec,
                                        Rvx8u* pBuffer);
/** @} */

RVX_END_DECLS

#endif
