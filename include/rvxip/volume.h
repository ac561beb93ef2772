/** @file
 * Volumes: filtering, resizing, remapping and warping one-channel volumes.
 *
 * A volume comes in one of two forms. A `PV` function takes an array of plane pointers, each at voxel (0, 0) of its
 * plane, and one row step; a `V` function takes a pointer to voxel (0, 0, 0), a row step and a plane step. Steps are in
 * bytes, of any sign and parity, and are not checked. Voxel (x, y) of a plane lies x elements and y row steps after
 * the plane's start.
 */
#ifndef RVXIP_VOLUME_H
#define RVXIP_VOLUME_H

#include "types.h"

RVX_BEGIN_DECLS

/** @name Filtering
 * Convolves a region of a 16s volume with a cuboid kernel of 32-bit integers, divides by `divisor`, rounds and
 * saturates: destination voxel (x, y, z) is the sum of kernel(i, j, l) * source(x + ax - i, y + ay - j, z + az - l)
 * over the kernel, so that the kernel value at the anchor meets the voxel at the destination's own position. The kernel
 * value at (i, j, l) is element (l * height + j) * width + i. No border is built: every source voxel that the kernel
 * reaches must be readable, planes before the first and after the last included; a `PV` source array is read at the
 * indices from -(kernel depth - 1 - az) to dstVolume.depth - 1 + az. The anchor is not checked.
 *
 * How a quotient is rounded depends on the kernel, as the routes of the filter differ:
 * - where every kernel value lies in [-32767, 32766], their sum is at most 98301, the width is at least 16 and every
 *   side of the kernel at least 3 (or the kernel is 3x3x3 or 5x5x5), a sum is divided by a shift that rounds half to
 *   even for a divisor of 2^k above 1, and otherwise multiplied by the single-precision 1 / divisor and rounded in the
 *   current mode;
 * - other 3x3x3 and 5x5x5 kernels add the sums of each kernel row in single precision, multiply by that reciprocal and
 *   round half to even;
 * - other kernels divide the exact sum by the divisor rounded to single precision, in double precision, and round
 *   half to even.
 * Sums are exact on every route; a negative divisor is an ordinary one.
 *
 * @param pBuffer A work buffer of the size that rvxrFilterGetBufSize reports, at any alignment.
 * @return In this order: #rvxStsNullPointer for pSrc, pDst, pKernel or pBuffer; #rvxStsBadSize for a side of
 *         dstVolume or kernelVolume below 1, or a divisor of 0.
 * @{ */
RvxStatus rvxrFilter_16s_C1PV(const Rvx16s* const pSrc[], int srcStep, Rvx16s* const pDst[], int dstStep,
                              RvxrVolume dstVolume, const Rvx32s* pKernel, RvxrVolume kernelVolume, RvxrPoint anchor,
                              int divisor, Rvx8u* pBuffer);
RvxStatus rvxrFilter_16s_C1V(const Rvx16s* pSrc, int srcStep, int srcPlaneStep, Rvx16s* pDst, int dstStep,
                             int dstPlaneStep, RvxrVolume dstVolume, const Rvx32s* pKernel, RvxrVolume kernelVolume,
                             RvxrPoint anchor, int divisor, Rvx8u* pBuffer);
/** @} */

/** Writes the size in bytes of the work buffer of a filter: 32 * ceil(kernel width / 2) * kernel height * kernel depth
 * + 4 * (the width of dstVolume rounded up to a multiple of 16) + 64.
 * @param nChannel 1.
 * @return In this order: #rvxStsNullPointer; #rvxStsBadSize for a side below 1; #rvxStsBadChannelCount;
 *         #rvxStsSizeOverflow if the size reaches 2^31. */
RvxStatus rvxrFilterGetBufSize(RvxrVolume dstVolume, RvxrVolume kernelVolume, int nChannel, int* pSize);

/** @name Resizing
 * Resamples a volume of interest of the source into the destination, with a factor and a shift for each axis: the
 * centre d + 0.5 of a destination voxel on an axis lies at (d + 0.5 - shift) / factor in the source. The region written
 * holds the voxels of dstVoi whose centres lie between the faces of srcVoi mapped by factor * face + shift, a centre
 * within 1e-10 of a face counting as inside; rvxrGetResizeCuboid reports it. srcVoi is clipped to the source volume.
 *
 * - rvxInterpNearest takes the voxel that holds the mapped centre, less 1e-10, so that a boundary takes the lower one.
 * - rvxInterpLinear interpolates along x, y and z in turn; rvxInterpCubic (the Lagrange cubic through four voxels),
 *   rvxInterpCubic2 (the cubic B-spline), rvxInterpCubic3 (Catmull-Rom) and rvxInterpCubic4 (B = 1/2, C = 3/10) take
 *   four voxels on each axis.
 *
 * Taps beyond the source volume, not beyond srcVoi, take its nearest voxel. A voxel whose taps leave the source on x
 * or y is an edge voxel: linear interpolation there runs along the other axis only. 8u and 16u edge voxels are rounded
 * as trunc(v + 0.5000001), other voxels are truncated, so that the same value can come out one apart; 8u linear works in
 * 14-bit weights, and its edge voxels are rounded before the blend along z. 32f results are stored as they are. The
 * cubic kinds run with subnormal results flushed to zero, and give the caller back its floating-point state.
 *
 * @param srcVolume The size of the whole source volume, which taps may reach.
 * @param pBuffer A work buffer of the size that rvxrResizeGetBufSize reports, at any alignment.
 * @return In this order: #rvxStsNullPointer for pSrc, pDst or pBuffer; #rvxStsBadSize for a side of srcVolume below
 *         1, or a negative corner or a side below 1 of srcVoi, then of dstVoi; #rvxStsBadResizeFactor for a factor
 *         that is not a positive number (or whose inverse is infinite); #rvxStsBadInterpolation;
 *         #rvxStsVoiNoIntersection if srcVoi starts outside the source volume; #rvxStsNoOperation if the region is
 *         empty. Nothing is written unless the result is #rvxStsNoError.
 * @{ */
RvxStatus rvxrResize_8u_C1PV(const Rvx8u* const pSrc[], RvxrVolume srcVolume, int srcStep, RvxrCuboid srcVoi,
                             Rvx8u* const pDst[], int dstStep, RvxrCuboid dstVoi, double xFactor, double yFactor,
                             double zFactor, double xShift, double yShift, double zShift, int interpolation,
                             Rvx8u* pBuffer);
RvxStatus rvxrResize_16u_C1PV(const Rvx16u* const pSrc[], RvxrVolume srcVolume, int srcStep, RvxrCuboid srcVoi,
                              Rvx16u* const pDst[], int dstStep, RvxrCuboid dstVoi, double xFactor, double yFactor,
                              double zFactor, double xShift, double yShift, double zShift, int interpolation,
                              Rvx8u* pBuffer);
RvxStatus rvxrResize_32f_C1PV(const Rvx32f* const pSrc[], RvxrVolume srcVolume, int srcStep, RvxrCuboid srcVoi,
                              Rvx32f* const pDst[], int dstStep, RvxrCuboid dstVoi, double xFactor, double yFactor,
                              double zFactor, double xShift, double yShift, double zShift, int interpolation,
                              Rvx8u* pBuffer);
RvxStatus rvxrResize_8u_C1V(const Rvx8u* pSrc, RvxrVolume srcVolume, int srcStep, int srcPlaneStep, RvxrCuboid srcVoi,
                            Rvx8u* pDst, int dstStep, int dstPlaneStep, RvxrCuboid dstVoi, double xFactor,
                            double yFactor, double zFactor, double xShift, double yShift, double zShift,
                            int interpolation, Rvx8u* pBuffer);
RvxStatus rvxrResize_16u_C1V(const Rvx16u* pSrc, RvxrVolume srcVolume, int srcStep, int srcPlaneStep, RvxrCuboid srcVoi,
                             Rvx16u* pDst, int dstStep, int dstPlaneStep, RvxrCuboid dstVoi, double xFactor,
                             double yFactor, double zFactor, double xShift, double yShift, double zShift,
                             int interpolation, Rvx8u* pBuffer);
RvxStatus rvxrResize_32f_C1V(const Rvx32f* pSrc, RvxrVolume srcVolume, int srcStep, int srcPlaneStep, RvxrCuboid srcVoi,
                             Rvx32f* pDst, int dstStep, int dstPlaneStep, RvxrCuboid dstVoi, double xFactor,
                             double yFactor, double zFactor, double xShift, double yShift, double zShift,
                             int interpolation, Rvx8u* pBuffer);
/** @} */

/** Writes the region of the destination that a resize of srcVoi would write, were the destination unbounded and the
 * source no smaller than srcVoi: on each axis from trunc(max(0, first * factor + shift) + 0.4999999999) to
 * trunc((first + length) * factor + shift + 0.5000000001).
 * @param interpolation Checked, and of no other influence.
 * @return In this order: #rvxStsNullPointer; #rvxStsBadSize for srcVoi; #rvxStsBadResizeFactor;
 *         #rvxStsBadInterpolation; #rvxStsNoOperation, with nothing written, if the region is empty;
 *         #rvxStsSizeOverflow if it ends beyond 2^31 - 1. */
RvxStatus rvxrGetResizeCuboid(RvxrCuboid srcVoi, RvxrCuboid* pDstCuboid, double xFactor, double yFactor, double zFactor,
                              double xShift, double yShift, double zShift, int interpolation);

/** Writes the size in bytes of the work buffer of a resize into dstVoi, which depends on the interpolation and the
 * sides of dstVoi only.
 * @param nChannel 1.
 * @return In this order: #rvxStsNullPointer; #rvxStsBadSize for srcVoi, then dstVoi; #rvxStsBadChannelCount;
 *         #rvxStsBadInterpolation; #rvxStsSizeOverflow if the size reaches 2^31. */
RvxStatus rvxrResizeGetBufSize(RvxrCuboid srcVoi, RvxrCuboid dstVoi, int nChannel, int interpolation, int* pSize);

/** @name Remapping
 * Samples the source at the point (x, y, z) that three maps of 32-bit floats give for each destination voxel, in
 * coordinates of the whole source volume, where voxel (i, j, k) lies at the point (i, j, k). A voxel whose point lies
 * outside srcVoi (clipped to the source volume) is not written.
 *
 * - rvxInterpNearest takes the voxel that the point rounds to, halves to even, in every rounding mode.
 * - rvxInterpLinear blends the 2 x 2 x 2 voxels from the base below the point, which steps back on the upper bound of
 *   srcVoi; 8u and 16u round in the current mode.
 * - rvxInterpCubic, rvxInterpCubic2, rvxInterpCubic3 and rvxInterpCubic4 take 4 x 4 x 4 voxels, with weights from
 *   tables of the four cubics sampled every 0.01, and no prefilter. Taps are held at 0 below and at the upper bound of
 *   srcVoi above. Where they are held, 8u and 16u round as trunc(v + 0.5000001), elsewhere in the current mode.
 *   A point that is not a number gives 0.
 *
 * A source whose width, height or depth is below 4 is sampled linearly in place of a cubic, and one whose width or
 * height is 1 by the nearest voxel. A point that is not a number leaves its voxel unwritten under those two kinds.
 * A source of one plane is remapped as an image by rvxiRemap of its type, whose status the call returns: only the first
 * destination plane is written, the z map is not read, and the rules of the image remap apply.
 *
 * @param dstVolume The size of the destination, and of each map.
 * @return In this order: #rvxStsNullPointer for pSrc, pDst, pxMap, pyMap or pzMap; #rvxStsBadSize for srcVolume,
 *         srcVoi and dstVolume; #rvxStsBadInterpolation for any other value, flags included; the image remap's status
 *         for a source of one plane; #rvxStsVoiNoIntersection if srcVoi starts outside the source.
 * @{ */
RvxStatus rvxrRemap_8u_C1PV(const Rvx8u* const pSrc[], RvxrVolume srcVolume, int srcStep, RvxrCuboid srcVoi,
                            const Rvx32f* const pxMap[], const Rvx32f* const pyMap[], const Rvx32f* const pzMap[],
                            int mapStep, Rvx8u* const pDst[], int dstStep, RvxrVolume dstVolume, int interpolation);
RvxStatus rvxrRemap_16u_C1PV(const Rvx16u* const pSrc[], RvxrVolume srcVolume, int srcStep, RvxrCuboid srcVoi,
                             const Rvx32f* const pxMap[], const Rvx32f* const pyMap[], const Rvx32f* const pzMap[],
                             int mapStep, Rvx16u* const pDst[], int dstStep, RvxrVolume dstVolume, int interpolation);
RvxStatus rvxrRemap_32f_C1PV(const Rvx32f* const pSrc[], RvxrVolume srcVolume, int srcStep, RvxrCuboid srcVoi,
                             const Rvx32f* const pxMap[], const Rvx32f* const pyMap[], const Rvx32f* const pzMap[],
                             int mapStep, Rvx32f* const pDst[], int dstStep, RvxrVolume dstVolume, int interpolation);
RvxStatus rvxrRemap_8u_C1V(const Rvx8u* pSrc, RvxrVolume srcVolume, int srcStep, int srcPlaneStep, RvxrCuboid srcVoi,
                           const Rvx32f* pxMap, const Rvx32f* pyMap, const Rvx32f* pzMap, int mapStep, int mapPlaneStep,
                           Rvx8u* pDst, int dstStep, int dstPlaneStep, RvxrVolume dstVolume, int interpolation);
RvxStatus rvxrRemap_16u_C1V(const Rvx16u* pSrc, RvxrVolume srcVolume, int srcStep, int srcPlaneStep, RvxrCuboid srcVoi,
                            const Rvx32f* pxMap, const Rvx32f* pyMap, const Rvx32f* pzMap, int mapStep,
                            int mapPlaneStep, Rvx16u* pDst, int dstStep, int dstPlaneStep, RvxrVolume dstVolume,
                            int interpolation);
RvxStatus rvxrRemap_32f_C1V(const Rvx32f* pSrc, RvxrVolume srcVolume, int srcStep, int srcPlaneStep, RvxrCuboid srcVoi,
                            const Rvx32f* pxMap, const Rvx32f* pyMap, const Rvx32f* pzMap, int mapStep,
                            int mapPlaneStep, Rvx32f* pDst, int dstStep, int dstPlaneStep, RvxrVolume dstVolume,
                            int interpolation);
/** @} */

/** @name Affine warping
 * Samples the source at the point that the inverse of an affine map gives for each voxel of dstVoi, when that point
 * lies in srcVoi clipped to the source volume; other voxels are not written, and dstVoi is not clipped. The map
 * takes source voxel (x, y, z) to coeffs[i][0] x + coeffs[i][1] y + coeffs[i][2] z + coeffs[i][3] on destination axis
 * i. Within a row the source point advances by repeated addition of the inverse's first column, so that voxel k of a
 * row has the sum of k additions.
 *
 * - rvxInterpNearest takes the voxel that the point rounds to, halves to even.
 * - rvxInterpLinear blends 2 x 2 x 2 voxels in single precision and rounds 8u and 16u in the caller's mode.
 * - rvxInterpCubic, rvxInterpCubic2, rvxInterpCubic3 and rvxInterpCubic4 sample as the volume remap does.
 *
 * The inverse, the points summed along rows and the weights round to nearest whatever the caller's rounding mode, so
 * that every kind samples the same voxels in every mode; only the rounding of 8u and 16u results to integers follows
 * the caller's mode where a kind says so.
 *
 * As in the remap, small sources fall back to linear or nearest sampling. A source of one plane is warped as an image
 * by rvxiWarpBilinear of its type, under its rules, with the map of the plane z = 0, and the call returns that status.
 *
 * @param pBuffer A work buffer of the size that rvxrWarpAffineGetBufSize reports; only a source of one plane uses it.
 * @return In this order: #rvxStsNullPointer for pSrc, pDst or coeffs; #rvxStsBadSize for srcVolume, srcVoi and
 *         dstVoi; #rvxStsBadCoefficients for a coefficient that is not finite, three diagonal values within 1e-100 of
 *         0, or last two rows that depend on each other within a relative 1e-10; #rvxStsBadInterpolation; the image
 *         warp's status for a source of one plane; #rvxStsVoiNoIntersection if srcVoi starts outside the source;
 *         #rvxStsBadCoefficients for a determinant within 1e-10 of 0.
 * @{ */
RvxStatus rvxrWarpAffine_8u_C1PV(const Rvx8u* const pSrc[], RvxrVolume srcVolume, int srcStep, RvxrCuboid srcVoi,
                                 Rvx8u* const pDst[], int dstStep, RvxrCuboid dstVoi, const double coeffs[3][4],
                                 int interpolation, Rvx8u* pBuffer);
RvxStatus rvxrWarpAffine_16u_C1PV(const Rvx16u* const pSrc[], RvxrVolume srcVolume, int srcStep, RvxrCuboid srcVoi,
                                  Rvx16u* const pDst[], int dstStep, RvxrCuboid dstVoi, const double coeffs[3][4],
                                  int interpolation, Rvx8u* pBuffer);
RvxStatus rvxrWarpAffine_32f_C1PV(const Rvx32f* const pSrc[], RvxrVolume srcVolume, int srcStep, RvxrCuboid srcVoi,
                                  Rvx32f* const pDst[], int dstStep, RvxrCuboid dstVoi, const double coeffs[3][4],
                                  int interpolation, Rvx8u* pBuffer);
RvxStatus rvxrWarpAffine_8u_C1V(const Rvx8u* pSrc, RvxrVolume srcVolume, int srcStep, int srcPlaneStep,
                                RvxrCuboid srcVoi, Rvx8u* pDst, int dstStep, int dstPlaneStep, RvxrCuboid dstVoi,
                                const double coeffs[3][4], int interpolation, Rvx8u* pBuffer);
RvxStatus rvxrWarpAffine_16u_C1V(const Rvx16u* pSrc, RvxrVolume srcVolume, int srcStep, int srcPlaneStep,
                                 RvxrCuboid srcVoi, Rvx16u* pDst, int dstStep, int dstPlaneStep, RvxrCuboid dstVoi,
                                 const double coeffs[3][4], int interpolation, Rvx8u* pBuffer);
RvxStatus rvxrWarpAffine_32f_C1V(const Rvx32f* pSrc, RvxrVolume srcVolume, int srcStep, int srcPlaneStep,
                                 RvxrCuboid srcVoi, Rvx32f* pDst, int dstStep, int dstPlaneStep, RvxrCuboid dstVoi,
                                 const double coeffs[3][4], int interpolation, Rvx8u* pBuffer);
/** @} */

/** Writes the size in bytes of the work buffer of an affine warp: 0 for a source of more than one plane, and otherwise
 * what rvxiWarpBilinearGetBufferSize reports for the warp of the plane.
 * @param nChannel 1.
 * @return In this order: #rvxStsNullPointer for pSize or coeffs; #rvxStsBadSize for srcVolume, srcVoi and dstVoi;
 *         #rvxStsBadChannelCount; #rvxStsBadInterpolation; for one plane, #rvxStsBadCoefficients for the maps that
 *         the warp refuses before it warps the plane, then the image query's status. */
RvxStatus rvxrWarpAffineGetBufSize(RvxrVolume srcVolume, RvxrCuboid srcVoi, RvxrCuboid dstVoi,
                                   const double coeffs[3][4], int nChannel, int interpolation, int* pSize);

RVX_END_DECLS

#endif
