/** @file
 * Bilinear and quadrangle warps, and the geometry of bilinear maps.
 *
 * Coefficients `c` map (x, y) to (c[0][0] x y + c[0][1] x + c[0][2] y + c[0][3], c[1][0] x y + c[1][1] x + c[1][2] y +
 * c[1][3]). The pixel in column i and row j is the point (i, j), and a region stands for its first and last pixel: its
 * quadrangle lists the images of its top left, top right, bottom right and bottom left pixel.
 */
#ifndef RVXIP_BILINEAR_H
#define RVXIP_BILINEAR_H

#include "types.h"
#include "warp.h"

RVX_BEGIN_DECLS

/** @name Where a region lands under a bilinear map
 * rvxiGetBilinearQuad() maps the corners of `srcRoi`; rvxiGetBilinearBound() gives the smallest x and y of the four
 * points, then the largest. Their doubles round in the caller's rounding mode.
 *
 * Statuses, in this order: #rvxStsNullPointer; #rvxStsBadSize for a negative origin or an empty region;
 * #rvxStsBadCoefficients, with the result still written, when the quadrangle is degenerate or not convex.
 * @{ */
RvxStatus rvxiGetBilinearQuad(RvxiRect srcRoi, double quad[4][2], const double coeffs[2][4]);
RvxStatus rvxiGetBilinearBound(RvxiRect srcRoi, double bound[2][2], const double coeffs[2][4]);
/** @} */

/** @name The bilinear map of a region onto a quadrangle
 * Computes the map that takes the four corners of `srcRoi` to the four vertices of `quad`, which may turn either way.
 * Its doubles round in the caller's rounding mode.
 *
 * Statuses, in this order: #rvxStsNullPointer; #rvxStsBadSize for a negative origin or an empty region;
 * #rvxStsBadQuad when `quad` is degenerate, not convex or not finite; #rvxStsBadSrcRoi for a region one pixel wide or
 * high.
 * @{ */
RvxStatus rvxiGetBilinearTransform(RvxiRect srcRoi, const double quad[4][2], double coeffs[2][4]);
/** @} */

/** @name Work buffers of the bilinear and quadrangle warps
 * Report the bytes of work buffer that a warp with the same arguments needs. `coeffs` map source to destination for
 * #rvxWarpForward, destination to source for #rvxWarpBackward. The size depends on the width of `dstRoi` and on the
 * destination rows that the warp covers. #rvxSmoothEdge needs no buffer and is ignored. The sizes are the same in every
 * rounding mode of the caller.
 *
 * Statuses, in this order, with `*pBufSize` written only on success: #rvxStsNullPointer; #rvxStsBadSize for a size or
 * region below 1 or a negative origin; #rvxStsBadDirection; #rvxStsBadInterpolation (only the forward warp of an
 * affine map takes #rvxInterpCubic3); for an affine map #rvxStsBadCoefficients when it is singular (forward: before the
 * next warning, backward: after it), and backward for any other map that the warp finds singular or not finite; the
 * warning #rvxStsNoIntersection for a source region that starts at or beyond the image's right or bottom edge; forward,
 * #rvxStsBadSrcRoi for a region that the image cuts to one pixel wide or high; #rvxStsBadCoefficients for a quadrangle
 * that is degenerate or not convex as the warp computes it (backward, for a map that is not affine, that of `dstRoi`);
 * the warning #rvxStsNothingCovered when no destination row is covered; #rvxStsSizeOverflow for a size beyond an int.
 * The quadrangle query gives #rvxStsBadQuad for a quadrangle that is degenerate or not convex and
 * #rvxStsNothingCovered also when the bound of a quadrangle misses its region.
 * @{ */
RvxStatus rvxiWarpBilinearGetBufferSize(RvxiSize srcSize, RvxiRect srcRoi, RvxiRect dstRoi, RvxiWarpDirection direction,
                                        const double coeffs[2][4], int interpolation, int* pBufSize);
RvxStatus rvxiWarpBilinearQuadGetBufferSize(RvxiSize srcSize, RvxiRect srcRoi, const double srcQuad[4][2],
                                            RvxiRect dstRoi, const double dstQuad[4][2], int interpolation,
                                            int* pBufSize);
/** @} */

/** @name Bilinear warps
 * rvxiWarpBilinear() takes `coeffs` from source to destination, and gives each destination pixel of `dstRoi` that the
 * quadrangle of `srcRoi` covers the source value at the point that the map carries onto it. rvxiWarpBilinearBack()
 * takes `coeffs` from destination to source and gives each pixel of `dstRoi` the value at its point; when the corners
 * of `dstRoi` do not all map into `srcRoi`, only pixels whose points lie in `srcRoi` are written. Other pixels keep
 * their values. `pSrc` and `pDst` point at pixel (0, 0) of their images; `srcRoi` is cut to the source image, and the
 * caller keeps `dstRoi` inside the destination. `pBuffer` holds as many bytes as rvxiWarpBilinearGetBufferSize()
 * reports.
 *
 * `interpolation` is #rvxInterpNearest, #rvxInterpLinear or #rvxInterpCubic (the Lagrange cubic, linear for a source
 * narrower or lower than 4), and for the forward warp of an affine map also #rvxInterpCubic3 (Catmull-Rom). With
 * #rvxSmoothEdge the forward warp then blends the pixels along the slanted sides of its quadrangle with their inner
 * neighbours; the backward warp ignores the flag. Points, chosen pixels, weights and results are the same in every
 * rounding mode of the caller.
 *
 * Statuses, in this order, nothing written on any but success: #rvxStsNullPointer for `coeffs`; for an affine map
 * (c[0][0] and c[1][0] both zero) #rvxStsBadStep for a step below 1 and then the others, otherwise the others with
 * #rvxStsBadStep after #rvxStsBadSize: #rvxStsNullPointer, #rvxStsBadSize for a size or region below 1 or a negative
 * origin; #rvxStsBadInterpolation; #rvxStsBadCoefficients for a map that is singular or not finite (the forward warp of
 * a general map has no such test); the warning #rvxStsNoIntersection for a source region that starts at or beyond the
 * image's right or bottom edge; forward, #rvxStsBadSrcRoi for a region that the image cuts to one pixel wide or high;
 * #rvxStsBadCoefficients for a quadrangle that is degenerate or not convex; the warning #rvxStsNothingCovered when no
 * destination pixel is covered, or backward, when the bound of the mapped `dstRoi` misses `srcRoi`. Steps are not
 * compared with the length of a row.
 * @{ */
RvxStatus rvxiWarpBilinear_8u_C1R(const Rvx8u* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, Rvx8u* pDst,
                                  int dstStep, RvxiRect dstRoi, const double coeffs[2][4], int interpolation,
                                  Rvx8u* pBuffer);
RvxStatus rvxiWarpBilinear_8u_C3R(const Rvx8u* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, Rvx8u* pDst,
                                  int dstStep, RvxiRect dstRoi, const double coeffs[2][4], int interpolation,
                                  Rvx8u* pBuffer);
RvxStatus rvxiWarpBilinear_8u_C4R(const Rvx8u* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, Rvx8u* pDst,
                                  int dstStep, RvxiRect dstRoi, const double coeffs[2][4], int interpolation,
                                  Rvx8u* pBuffer);
RvxStatus rvxiWarpBilinearBack_8u_C1R(const Rvx8u* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, Rvx8u* pDst,
                                      int dstStep, RvxiRect dstRoi, const double coeffs[2][4], int interpolation,
                                      Rvx8u* pBuffer);
RvxStatus rvxiWarpBilinearBack_8u_C3R(const Rvx8u* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, Rvx8u* pDst,
                                      int dstStep, RvxiRect dstRoi, const double coeffs[2][4], int interpolation,
                                      Rvx8u* pBuffer);
RvxStatus rvxiWarpBilinearBack_8u_C4R(const Rvx8u* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, Rvx8u* pDst,
                                      int dstStep, RvxiRect dstRoi, const double coeffs[2][4], int interpolation,
                                      Rvx8u* pBuffer);
RvxStatus rvxiWarpBilinear_16u_C1R(const Rvx16u* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, Rvx16u* pDst,
                                   int dstStep, RvxiRect dstRoi, const double coeffs[2][4], int interpolation,
                                   Rvx8u* pBuffer);
RvxStatus rvxiWarpBilinear_16u_C3R(const Rvx16u* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, Rvx16u* pDst,
                                   int dstStep, RvxiRect dstRoi, const double coeffs[2][4], int interpolation,
                                   Rvx8u* pBuffer);
RvxStatus rvxiWarpBilinear_16u_C4R(const Rvx16u* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, Rvx16u* pDst,
                                   int dstStep, RvxiRect dstRoi, const double coeffs[2][4], int interpolation,
                                   Rvx8u* pBuffer);
RvxStatus rvxiWarpBilinearBack_16u_C1R(const Rvx16u* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, Rvx16u* pDst,
                                       int dstStep, RvxiRect dstRoi, const double coeffs[2][4], int interpolation,
                                       Rvx8u* pBuffer);
RvxStatus rvxiWarpBilinearBack_16u_C3R(const Rvx16u* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, Rvx16u* pDst,
                                       int dstStep, RvxiRect dstRoi, const double coeffs[2][4], int interpolation,
                                       Rvx8u* pBuffer);
RvxStatus rvxiWarpBilinearBack_16u_C4R(const Rvx16u* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, Rvx16u* pDst,
                                       int dstStep, RvxiRect dstRoi, const double coeffs[2][4], int interpolation,
                                       Rvx8u* pBuffer);
RvxStatus rvxiWarpBilinear_32f_C1R(const Rvx32f* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, Rvx32f* pDst,
                                   int dstStep, RvxiRect dstRoi, const double coeffs[2][4], int interpolation,
                                   Rvx8u* pBuffer);
RvxStatus rvxiWarpBilinear_32f_C3R(const Rvx32f* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, Rvx32f* pDst,
                                   int dstStep, RvxiRect dstRoi, const double coeffs[2][4], int interpolation,
                                   Rvx8u* pBuffer);
RvxStatus rvxiWarpBilinear_32f_C4R(const Rvx32f* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, Rvx32f* pDst,
                                   int dstStep, RvxiRect dstRoi, const double coeffs[2][4], int interpolation,
                                   Rvx8u* pBuffer);
RvxStatus rvxiWarpBilinearBack_32f_C1R(const Rvx32f* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, Rvx32f* pDst,
                                       int dstStep, RvxiRect dstRoi, const double coeffs[2][4], int interpolation,
                                       Rvx8u* pBuffer);
RvxStatus rvxiWarpBilinearBack_32f_C3R(const Rvx32f* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, Rvx32f* pDst,
                                       int dstStep, RvxiRect dstRoi, const double coeffs[2][4], int interpolation,
                                       Rvx8u* pBuffer);
RvxStatus rvxiWarpBilinearBack_32f_C4R(const Rvx32f* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, Rvx32f* pDst,
                                       int dstStep, RvxiRect dstRoi, const double coeffs[2][4], int interpolation,
                                       Rvx8u* pBuffer);
/** @} */

/** @name Quadrangle warps
 * Carry `srcQuad` onto `dstQuad`, vertex i onto vertex i, through the unit square: each quadrangle is the image of the
 * square under a bilinear map, and each destination pixel of `dstRoi` inside `dstQuad` takes the source value at the
 * point that the source map gives the square's point of the pixel. Where a vertex of `srcQuad` lies outside `srcRoi`
 * (cut to the image), only pixels whose points lie in `srcRoi` are written. `pBuffer` holds as many bytes as
 * rvxiWarpBilinearQuadGetBufferSize() reports.
 *
 * `interpolation` is #rvxInterpNearest, #rvxInterpLinear or #rvxInterpCubic, with #rvxSmoothEdge blending the pixels
 * along the slanted sides of `dstQuad`, unless a source vertex lies outside `srcRoi` or `dstQuad` is an axis-aligned
 * rectangle. Points, chosen pixels, weights and results are the same in every rounding mode of the caller.
 *
 * Statuses, in this order, nothing written on any but success: #rvxStsNullPointer; #rvxStsBadSize; #rvxStsBadStep
 * for a step below 1; #rvxStsBadInterpolation; #rvxStsBadQuad for a quadrangle that is degenerate, not convex or not
 * finite; the warning #rvxStsNoIntersection for a source region that starts at or beyond the image's right or bottom
 * edge; the warning #rvxStsNothingCovered when the bound of a quadrangle misses its region or no destination pixel is
 * covered. Steps are not compared with the length of a row.
 * @{ */
RvxStatus rvxiWarpBilinearQuad_8u_C1R(const Rvx8u* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi,
                                      const double srcQuad[4][2], Rvx8u* pDst, int dstStep, RvxiRect dstRoi,
                                      const double dstQuad[4][2], int interpolation, Rvx8u* pBuffer);
RvxStatus rvxiWarpBilinearQuad_8u_C3R(const Rvx8u* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi,
                                      const double srcQuad[4][2], Rvx8u* pDst, int dstStep, RvxiRect dstRoi,
                                      const double dstQuad[4][2], int interpolation, Rvx8u* pBuffer);
RvxStatus rvxiWarpBilinearQuad_8u_C4R(const Rvx8u* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi,
                                      const double srcQuad[4][2], Rvx8u* pDst, int dstStep, RvxiRect dstRoi,
                                      const double dstQuad[4][2], int interpolation, Rvx8u* pBuffer);
RvxStatus rvxiWarpBilinearQuad_16u_C1R(const Rvx16u* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi,
                                       const double srcQuad[4][2], Rvx16u* pDst, int dstStep, RvxiRect dstRoi,
                                       const double dstQuad[4][2], int interpolation, Rvx8u* pBuffer);
RvxStatus rvxiWarpBilinearQuad_16u_C3R(const Rvx16u* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi,
                                       const double srcQuad[4][2], Rvx16u* pDst, int dstStep, RvxiRect dstRoi,
                                       const double dstQuad[4][2], int interpolation, Rvx8u* pBuffer);
RvxStatus rvxiWarpBilinearQuad_16u_C4R(const Rvx16u* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi,
                                       const double srcQuad[4][2], Rvx16u* pDst, int dstStep, RvxiRect dstRoi,
                                       const double dstQuad[4][2], int interpolation, Rvx8u* pBuffer);
RvxStatus rvxiWarpBilinearQuad_32f_C1R(const Rvx32f* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi,
                                       const double srcQuad[4][2], Rvx32f* pDst, int dstStep, RvxiRect dstRoi,
                                       const double dstQuad[4][2], int interpolation, Rvx8u* pBuffer);
RvxStatus rvxiWarpBilinearQuad_32f_C3R(const Rvx32f* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi,
                                       const double srcQuad[4][2], Rvx32f* pDst, int dstStep, RvxiRect dstRoi,
                                       const double dstQuad[4][2], int interpolation, Rvx8u* pBuffer);
RvxStatus rvxiWarpBilinearQuad_32f_C4R(const Rvx32f* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi,
                                       const double srcQuad[4][2], Rvx32f* pDst, int dstStep, RvxiRect dstRoi,
                                       const double dstQuad[4][2], int interpolation, Rvx8u* pBuffer);
/** @} */

/** @name Quadrangle warps by an affine or a perspective map
 * Prepare a specification for the affine (#rvxWarpTransformAffine) or perspective (#rvxWarpTransformPerspective) warp
 * that takes `srcQuad` onto `dstQuad`, vertex i onto vertex i, for the affine or perspective warp functions. An affine
 * map is fitted to vertices 0 to 2; when vertex 3 misses it, the warp covers the parallelogram of the first three and
 * the warning #rvxStsNotParallelogram says so. The warp writes the destination pixels onto which the part of
 * `srcQuad` inside the source image lands. The border is #rvxBorderTransparent alone, or a kind with all four
 * #rvxBorderInMem flags (#rvxBorderReplicate not for nearest); border values are not taken, and `pBorderValue` may be
 * null. Smooth edges are kept only where `srcQuad` lies within the source image. The cubic set-up needs, and leaves
 * alone, an initialisation buffer. rvxiWarpQuadGetSize() reports the sizes of the specification and of that buffer.
 * Sizes and specifications are the same in every rounding mode of the caller.
 *
 * Statuses of the set-ups, in this order: #rvxStsBadBorder for the border; #rvxStsNullPointer; #rvxStsBadSize;
 * #rvxStsSizeOverflow for a side of 2^25 or more; #rvxStsBadDataType (64f only affine); #rvxStsBadBorder for the
 * flags; #rvxStsBadChannelCount; #rvxStsNotSupported for smooth edges with a filling border; #rvxStsBadTransform;
 * #rvxStsNullPointer for the cubic initialisation buffer; #rvxStsBadSize for a source one pixel wide or high;
 * #rvxStsBadQuad; then the warnings #rvxStsNotParallelogram and #rvxStsNothingCovered, with the specification built.
 * The size query takes `interpolation` #rvxInterpNearest, #rvxInterpLinear or #rvxInterpCubic3 (else
 * #rvxStsBadInterpolation), and gives #rvxStsSizeOverflow for a size beyond an int.
 * @{ */
RvxStatus rvxiWarpQuadGetSize(RvxiSize srcSize, const double srcQuad[4][2], RvxiSize dstSize,
                              const double dstQuad[4][2], RvxiWarpTransform transform, RvxDataType dataType,
                              int interpolation, RvxiBorderType borderType, int* pSpecSize, int* pInitBufSize);
RvxStatus rvxiWarpQuadNearestInit(RvxiSize srcSize, const double srcQuad[4][2], RvxiSize dstSize,
                                  const double dstQuad[4][2], RvxiWarpTransform transform, RvxDataType dataType,
                                  int numChannels, RvxiBorderType borderType, const double* pBorderValue,
                                  int smoothEdge, RvxiWarpSpec* pSpec);
RvxStatus rvxiWarpQuadLinearInit(RvxiSize srcSize, const double srcQuad[4][2], RvxiSize dstSize,
                                 const double dstQuad[4][2], RvxiWarpTransform transform, RvxDataType dataType,
                                 int numChannels, RvxiBorderType borderType, const double* pBorderValue, int smoothEdge,
                                 RvxiWarpSpec* pSpec);
RvxStatus rvxiWarpQuadCubicInit(RvxiSize srcSize, const double srcQuad[4][2], RvxiSize dstSize,
                                const double dstQuad[4][2], RvxiWarpTransform transform, RvxDataType dataType,
                                int numChannels, double valueB, double valueC, RvxiBorderType borderType,
                                const double* pBorderValue, int smoothEdge, RvxiWarpSpec* pSpec, Rvx8u* pInitBuf);
/** @} */

RVX_END_DECLS

#endif
