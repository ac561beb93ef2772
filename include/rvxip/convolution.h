/** @file
 * Convolution of two images: the full result, or its valid part, by direct sums, the general filter or transforms.
 */
#ifndef RVXIP_CONVOLUTION_H
#define RVXIP_CONVOLUTION_H

#include "types.h"

RVX_BEGIN_DECLS

/** The words of #RvxAlgType that convolution reads: an algorithm, ORed with a shape of the output. */
enum {
    rvxAlgAuto = 0, /**< Chosen by the sizes of the operands. */
    rvxAlgDirect = 1,
    rvxAlgFFT = 2,
    rvxConvFull = 0, /**< (W + kw - 1) x (H + kh - 1) pixels. */
    rvxConvValid = 0x10000, /**< (W - kw + 1) x (H - kh + 1) pixels, where the kernel lies inside the image. */
};

/** Reports the bytes of the work buffer of a convolution of operands of these sizes.
 *
 * The plan is the one that the `rvxiConv` function of `dataType` (8u, 16s or 32f) makes; the buffer serves only calls
 * with the same sizes, type, channel count and word. Bits 8 to 15 and 24 to 31 of `algType` are ignored.
 *
 * @return In this order: #rvxStsNullPointer, #rvxStsBadSize, #rvxStsBadAlgType (an algorithm above 2),
 *         #rvxStsBadChannelCount (not 1, 3 or 4); then, with `*pBufferSize` set to 0, #rvxStsBadAlgType for a shape
 *         other than full and valid, #rvxStsBadDataType, #rvxStsBadSize for an empty valid output. Last
 *         #rvxStsSizeOverflow, with nothing written, if a side of the full output or the size exceeds an `int`.
 */
RvxStatus rvxiConvGetBufferSize(RvxiSize src1Size, RvxiSize src2Size, RvxDataType dataType, int numChannels,
                                RvxAlgType algType, int* pBufferSize);

RVX_END_DECLS

#endif
