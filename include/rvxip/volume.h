/** @file
 * Volumes: filtering and resizing one-channel volumes.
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

RVX_END_DECLS

#endif
