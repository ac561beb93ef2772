/** @file
 * Remapping: resampling an image at the points that two maps give.
 *
 * Destination pixel (i, j) takes the value of the source at the point (`pxMap`(i, j), `pyMap`(i, j)), in the
 * coordinates of the whole source image: `pSrc` points at its pixel (0, 0), and the point (3, 5) is the centre of
 * column 3 in row 5. Only points within `srcRoi`, cut to the image, are written; the others leave their destination
 * pixels as they were. Interpolating taps come from the whole image and may lie outside `srcRoi`; at the image's edge
 * they stop or repeat its edge pixels. The maps have the size of the destination region and are read in full. AC4
 * leaves the fourth element of every destination pixel alone.
 */
#ifndef RVXIP_REMAP_H
#define RVXIP_REMAP_H

#include "types.h"

RVX_BEGIN_DECLS

/** @name Remap
 * `interpolation` is #rvxInterpNearest, #rvxInterpLinear, #rvxInterpCubic (the Lagrange cubic through four taps),
 * #rvxInterpCubic3 (the Catmull-Rom cubic) or #rvxInterpLanczos (three lobes), optionally with #rvxSmoothEdge. A
 * source image smaller than the kind needs gets a simpler one: below 6 pixels on a side Lanczos becomes the Lagrange
 * cubic, below 4 the cubics become linear, and at 1 every kind is nearest.
 *
 * - Nearest copies the pixel in column trunc(x + 0.5) and row trunc(y + 0.5).
 * - Linear 8u works in 14-bit fixed point and rounds its result down after adding 33 units of 2^-20, which is nearly
 *   truncation: 127.5 gives 127, and 3.75 gives 3. The other types round in the caller's rounding mode, to nearest
 *   by default.
 * - The Lagrange cubic shifts its four taps inward at the image's edge. The Catmull-Rom cubic and Lanczos repeat the
 *   edge pixels; where they do, the sums are doubles, halves round upward and 32f values below 2^-126 become +0.
 * - Integer results saturate. A point with a NaN coordinate is left alone, but the Catmull-Rom cubic, and Lanczos for
 *   all types but 64f, write 0 (NaN for floats) there.
 * - With #rvxSmoothEdge, a point outside `srcRoi` by at most one pixel on each axis blends the nearest pixel of
 *   `srcRoi` s into the destination's present value d as s + (d - s) w, where 1 - w is the product of 1 - the
 *   distances beyond `srcRoi`; it is rounded in the caller's rounding mode for integers. The destination is then an
 *   input.
 *
 * Only #rvxInterpLinear for the types other than 8u, and the blend of #rvxSmoothEdge, follow the caller's rounding
 * mode: their sums and products round in it, and so may move by a unit. Every other kind, also where a small image
 * lowers it, computes its taps, weights and results to nearest whatever the caller's mode, and gives the same results
 * in every mode.
 *
 * Statuses, in this order: #rvxStsNullPointer; #rvxStsBadSize for a size or a region below 1 or a negative region
 * origin; #rvxStsBadInterpolation; #rvxStsBadStep for a step below 1; the warning #rvxStsNoIntersection, with nothing
 * written, for a region that starts at or beyond the image's right or bottom edge.
 * @{ */
RvxStatus rvxiRemap_8u_C1R(const Rvx8u* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, const Rvx32f* pxMap,
                           int xMapStep, const Rvx32f* pyMap, int yMapStep, Rvx8u* pDst, int dstStep,
                           RvxiSize dstRoiSize, int interpolation);
RvxStatus rvxiRemap_8u_C3R(const Rvx8u* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, const Rvx32f* pxMap,
                           int xMapStep, const Rvx32f* pyMap, int yMapStep, Rvx8u* pDst, int dstStep,
                           RvxiSize dstRoiSize, int interpolation);
RvxStatus rvxiRemap_8u_C4R(const Rvx8u* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, const Rvx32f* pxMap,
                           int xMapStep, const Rvx32f* pyMap, int yMapStep, Rvx8u* pDst, int dstStep,
                           RvxiSize dstRoiSize, int interpolation);
RvxStatus rvxiRemap_8u_AC4R(const Rvx8u* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, const Rvx32f* pxMap,
                            int xMapStep, const Rvx32f* pyMap, int yMapStep, Rvx8u* pDst, int dstStep,
                            RvxiSize dstRoiSize, int interpolation);
RvxStatus rvxiRemap_16u_C1R(const Rvx16u* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, const Rvx32f* pxMap,
                            int xMapStep, const Rvx32f* pyMap, int yMapStep, Rvx16u* pDst, int dstStep,
                            RvxiSize dstRoiSize, int interpolation);
RvxStatus rvxiRemap_16u_C3R(const Rvx16u* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, const Rvx32f* pxMap,
                            int xMapStep, const Rvx32f* pyMap, int yMapStep, Rvx16u* pDst, int dstStep,
                            RvxiSize dstRoiSize, int interpolation);
RvxStatus rvxiRemap_16u_C4R(const Rvx16u* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, const Rvx32f* pxMap,
                            int xMapStep, const Rvx32f* pyMap, int yMapStep, Rvx16u* pDst, int dstStep,
                            RvxiSize dstRoiSize, int interpolation);
RvxStatus rvxiRemap_16u_AC4R(const Rvx16u* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, const Rvx32f* pxMap,
                             int xMapStep, const Rvx32f* pyMap, int yMapStep, Rvx16u* pDst, int dstStep,
                             RvxiSize dstRoiSize, int interpolation);
RvxStatus rvxiRemap_16s_C1R(const Rvx16s* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, const Rvx32f* pxMap,
                            int xMapStep, const Rvx32f* pyMap, int yMapStep, Rvx16s* pDst, int dstStep,
                            RvxiSize dstRoiSize, int interpolation);
RvxStatus rvxiRemap_16s_C3R(const Rvx16s* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, const Rvx32f* pxMap,
                            int xMapStep, const Rvx32f* pyMap, int yMapStep, Rvx16s* pDst, int dstStep,
                            RvxiSize dstRoiSize, int interpolation);
RvxStatus rvxiRemap_16s_C4R(const Rvx16s* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, const Rvx32f* pxMap,
                            int xMapStep, const Rvx32f* pyMap, int yMapStep, Rvx16s* pDst, int dstStep,
                            RvxiSize dstRoiSize, int interpolation);
RvxStatus rvxiRemap_16s_AC4R(const Rvx16s* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, const Rvx32f* pxMap,
                             int xMapStep, const Rvx32f* pyMap, int yMapStep, Rvx16s* pDst, int dstStep,
                             RvxiSize dstRoiSize, int interpolation);
RvxStatus rvxiRemap_32f_C1R(const Rvx32f* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, const Rvx32f* pxMap,
                            int xMapStep, const Rvx32f* pyMap, int yMapStep, Rvx32f* pDst, int dstStep,
                            RvxiSize dstRoiSize, int interpolation);
RvxStatus rvxiRemap_32f_C3R(const Rvx32f* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, const Rvx32f* pxMap,
                            int xMapStep, const Rvx32f* pyMap, int yMapStep, Rvx32f* pDst, int dstStep,
                            RvxiSize dstRoiSize, int interpolation);
RvxStatus rvxiRemap_32f_C4R(const Rvx32f* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, const Rvx32f* pxMap,
                            int xMapStep, const Rvx32f* pyMap, int yMapStep, Rvx32f* pDst, int dstStep,
                            RvxiSize dstRoiSize, int interpolation);
RvxStatus rvxiRemap_32f_AC4R(const Rvx32f* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, const Rvx32f* pxMap,
                             int xMapStep, const Rvx32f* pyMap, int yMapStep, Rvx32f* pDst, int dstStep,
                             RvxiSize dstRoiSize, int interpolation);
RvxStatus rvxiRemap_64f_C1R(const Rvx64f* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, const Rvx64f* pxMap,
                            int xMapStep, const Rvx64f* pyMap, int yMapStep, Rvx64f* pDst, int dstStep,
                            RvxiSize dstRoiSize, int interpolation);
RvxStatus rvxiRemap_64f_C3R(const Rvx64f* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, const Rvx64f* pxMap,
                            int xMapStep, const Rvx64f* pyMap, int yMapStep, Rvx64f* pDst, int dstStep,
                            RvxiSize dstRoiSize, int interpolation);
RvxStatus rvxiRemap_64f_C4R(const Rvx64f* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, const Rvx64f* pxMap,
                            int xMapStep, const Rvx64f* pyMap, int yMapStep, Rvx64f* pDst, int dstStep,
                            RvxiSize dstRoiSize, int interpolation);
RvxStatus rvxiRemap_64f_AC4R(const Rvx64f* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, const Rvx64f* pxMap,
                             int xMapStep, const Rvx64f* pyMap, int yMapStep, Rvx64f* pDst, int dstStep,
                             RvxiSize dstRoiSize, int interpolation);
/** @} */

RVX_END_DECLS

#endif
