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
 * buffer.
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

RVX_END_DECLS

#endif
