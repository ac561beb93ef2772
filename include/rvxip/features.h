/** @file
 * Histograms of oriented gradients, which describe windows of an image; local binary patterns: images of codes that
 * compare each pixel with some of its neighbours, and the bit distance between two such code images.
 *
 * Border types: only the four flags #rvxBorderInMemTop, #rvxBorderInMemBottom, #rvxBorderInMemLeft and
 * #rvxBorderInMemRight are read. A side whose flag is set is read from the caller's memory beyond the ROI (where two
 * such sides meet, the corner too); every other side repeats the ROI's edge pixel, whatever the kind, and nothing
 * beyond it is read. No border type is rejected.
 */
#ifndef RVXIP_FEATURES_H
#define RVXIP_FEATURES_H

#include "types.h"

RVX_BEGIN_DECLS

/** The parameters of a HOG specification. A block is two cells by two; blocks lie `blockStride` apart in a window. */
typedef struct RvxiHOGParams {
    int blockOrderByColumns; /**< 0: a descriptor holds its blocks row by row; any other value: column by column. */
    int cellSize; /**< 2 to 16 pixels. */
    int blockSize; /**< Twice `cellSize`. */
    int blockStride; /**< A positive multiple of `cellSize`. */
    int binCount; /**< Orientations of a cell, over half a turn: 2 to 16. */
    Rvx32f sigma; /**< Of the Gaussian weight about a block's centre, in pixels; above 0. */
    Rvx32f clipThreshold; /**< Where normalised block entries are clipped; above 0. */
    RvxiSize windowSize; /**< Each side `blockSize` plus a whole number of `blockStride`. */
} RvxiHOGParams;

/** A HOG specification: 16 blockSize^2 + 72 bytes from the caller's pointer itself, at any alignment. It holds no
 * pointer, so a byte copy of one is one too. */
typedef struct RvxiHOGSpec RvxiHOGSpec;

/** @name HOG set-up
 * rvxiHOGGetSize reports the bytes of a specification, and rvxiHOGInit builds one: its parameters and the weights of
 * each block pixel toward the four cells, the bilinear share between the cells' centres times a Gaussian about the
 * block's centre. rvxiHOGGetDescriptorSize reports the bytes of one window's descriptor, and rvxiHOGGetBufferSize the
 * bytes of work buffer for an ROI, 12 per pixel.
 *
 * @return rvxiHOGGetSize: #rvxStsNullPointer (`pSpecSize`, then `pParams`); then the parameter checks:
 *         #rvxStsNotSupported for a cell size, block size, stride (a multiple of the cell size, and positive), bin
 *         count, `sigma` or `clipThreshold` out of range, in that order; #rvxStsBadSize for a window side below the
 *         block size, then for a width and a height that the blocks do not tile; #rvxStsSizeOverflow for a
 *         descriptor of more floats than an `int` holds. rvxiHOGInit: #rvxStsNullPointer, then the same checks,
 *         writing nothing on failure. The two queries of a specification: #rvxStsNullPointer, #rvxStsBadSpec for a
 *         block that is none; rvxiHOGGetBufferSize then #rvxStsBadSize for an ROI lower, then narrower, than the
 *         window. Each query then gives #rvxStsSizeOverflow, with nothing written, for a size of more bytes than an
 *         `int` holds.
 * @{ */
RvxStatus rvxiHOGGetSize(const RvxiHOGParams* pParams, int* pSpecSize);
RvxStatus rvxiHOGInit(const RvxiHOGParams* pParams, RvxiHOGSpec* pSpec);
RvxStatus rvxiHOGGetDescriptorSize(const RvxiHOGSpec* pSpec, int* pDescriptorSize);
RvxStatus rvxiHOGGetBufferSize(const RvxiHOGSpec* pSpec, RvxiSize roiSize, int* pBufferSize);
/** @} */

/** @name HOG descriptors
 * Writes the descriptor of the window at each location (its top-left pixel, in ROI coordinates) in turn. The
 * gradients, (-1, 0, 1) differences on both axes, cover the ROI cut down to the block size plus a whole number of
 * strides on each axis, and a location whose window does not fit that area is skipped, taking no room in `pDst`. A
 * null `pLocations` with a count of 1 stands for (0, 0). Of three channels, each pixel takes the one with the
 * largest gx^2 + gy^2, the first on a tie.
 *
 * Beyond the area, a side with its in-memory flag is read from the caller's memory, one row or column further (also
 * where that column lies inside the ROI); otherwise #rvxBorderReplicate repeats the edge pixel, #rvxBorderMirror
 * takes the pixel beyond it, and #rvxBorderConst `borderValue`. #rvxBorderInMem alone is also accepted.
 *
 * Each pixel votes for the two bins whose centres lie nearest its orientation, modulo half a turn, in shares that
 * fall linearly with the distance; a pixel whose orientation is undefined (32f: infinite or NaN gradients) votes for
 * the last and the first bin. A block's histogram adds each pixel's votes times its weights, pixel by pixel, and is
 * normalised by L2-Hys: divided by sqrt(s + 2^-22), clipped at `clipThreshold`, and divided by sqrt(s + 2^-23 +
 * 2^-23), s being the sum of squares each time. A descriptor holds its blocks row by row or column by column, each
 * block its cells top-left, bottom-left, top-right, bottom-right, each cell its bins in order. Descriptors are the
 * same in every rounding mode of the caller, and under flush-to-zero and denormals-are-zero.
 *
 * @return In this order: #rvxStsNullPointer (`pSpec`, `pSrc`, `pDst`, `pBuffer`, and for C3 `borderValue`, whatever
 *         the border), #rvxStsBadSpec, #rvxStsBadStep for a step below 1, #rvxStsStepNotMultiple for a step of
 *         16- or 32-bit data that is no whole number of elements, #rvxStsBadSize for an ROI narrower or lower than the
 *         window, #rvxStsBadArgument for a count below 1, #rvxStsNullPointer for null locations of a count above 1,
 *         #rvxStsBadBorder. The step is not compared with the length of a row.
 * @{ */
RvxStatus rvxiHOG_8u32f_C1R(const Rvx8u* pSrc, int srcStep, RvxiSize roiSize, const RvxiPoint* pLocations,
                            int locationCount, Rvx32f* pDst, const RvxiHOGSpec* pSpec, RvxiBorderType borderType,
                            Rvx8u borderValue, Rvx8u* pBuffer);
RvxStatus rvxiHOG_8u32f_C3R(const Rvx8u* pSrc, int srcStep, RvxiSize roiSize, const RvxiPoint* pLocations,
                            int locationCount, Rvx32f* pDst, const RvxiHOGSpec* pSpec, RvxiBorderType borderType,
                            const Rvx8u borderValue[3], Rvx8u* pBuffer);
RvxStatus rvxiHOG_16u32f_C1R(const Rvx16u* pSrc, int srcStep, RvxiSize roiSize, const RvxiPoint* pLocations,
                             int locationCount, Rvx32f* pDst, const RvxiHOGSpec* pSpec, RvxiBorderType borderType,
                             Rvx16u borderValue, Rvx8u* pBuffer);
RvxStatus rvxiHOG_16u32f_C3R(const Rvx16u* pSrc, int srcStep, RvxiSize roiSize, const RvxiPoint* pLocations,
                             int locationCount, Rvx32f* pDst, const RvxiHOGSpec* pSpec, RvxiBorderType borderType,
                             const Rvx16u borderValue[3], Rvx8u* pBuffer);
RvxStatus rvxiHOG_16s32f_C1R(const Rvx16s* pSrc, int srcStep, RvxiSize roiSize, const RvxiPoint* pLocations,
                             int locationCount, Rvx32f* pDst, const RvxiHOGSpec* pSpec, RvxiBorderType borderType,
                             Rvx16s borderValue, Rvx8u* pBuffer);
RvxStatus rvxiHOG_16s32f_C3R(const Rvx16s* pSrc, int srcStep, RvxiSize roiSize, const RvxiPoint* pLocations,
                             int locationCount, Rvx32f* pDst, const RvxiHOGSpec* pSpec, RvxiBorderType borderType,
                             const Rvx16s borderValue[3], Rvx8u* pBuffer);
RvxStatus rvxiHOG_32f_C1R(const Rvx32f* pSrc, int srcStep, RvxiSize roiSize, const RvxiPoint* pLocations,
                          int locationCount, Rvx32f* pDst, const RvxiHOGSpec* pSpec, RvxiBorderType borderType,
                          Rvx32f borderValue, Rvx8u* pBuffer);
RvxStatus rvxiHOG_32f_C3R(const Rvx32f* pSrc, int srcStep, RvxiSize roiSize, const RvxiPoint* pLocations,
                          int locationCount, Rvx32f* pDst, const RvxiHOGSpec* pSpec, RvxiBorderType borderType,
                          const Rvx32f borderValue[3], Rvx8u* pBuffer);
/** @} */

/** @name Local-binary-pattern images
 * Writes for every ROI pixel a code with one bit per neighbour, set where the neighbour is at least the centre (a NaN
 * on either side sets none). Mode3x3 compares the eight pixels around the centre, clockwise from the top-left one;
 * Mode5x5 with 8-bit codes the four diagonal neighbours and the four pixels two steps away along the axes, clockwise
 * from the top-left one; Mode5x5 with 16-bit codes the sixteen pixels of the outer ring of the 5x5 window that are no
 * corner, clockwise from (-2, -1), that is one row up and two columns left. The window reaches 1 (3x3) or 2 (5x5)
 * pixels beyond the ROI on in-memory sides.
 *
 * Only the two low bits of `mode` are read, and no value is rejected. With N neighbours numbered k = 0 to N - 1 in
 * the order above, neighbour k sets bit (N - k) mod N in mode 0, bit k in mode 1, bit N - 1 - k in mode 2 and bit
 * (k + 1) mod N in mode 3.
 *
 * Steps are in bytes, are not checked and may be negative; source and destination must not overlap.
 * @return #rvxStsNullPointer (`pSrc`, then `pDst`), then #rvxStsBadSize for a width, then a height, below 1.
 * @{ */
RvxStatus rvxiLBPImageMode3x3_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize dstRoiSize,
                                     int mode, RvxiBorderType borderType);
RvxStatus rvxiLBPImageMode3x3_32f8u_C1R(const Rvx32f* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize dstRoiSize,
                                        int mode, RvxiBorderType borderType);
RvxStatus rvxiLBPImageMode5x5_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize dstRoiSize,
                                     int mode, RvxiBorderType borderType);
RvxStatus rvxiLBPImageMode5x5_32f8u_C1R(const Rvx32f* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize dstRoiSize,
                                        int mode, RvxiBorderType borderType);
RvxStatus rvxiLBPImageMode5x5_8u16u_C1R(const Rvx8u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize dstRoiSize,
                                        int mode, RvxiBorderType borderType);
RvxStatus rvxiLBPImageMode5x5_32f16u_C1R(const Rvx32f* pSrc, int srcStep, Rvx16u* pDst, int dstStep,
                                         RvxiSize dstRoiSize, int mode, RvxiBorderType borderType);
/** @} */

/** @name Bit distance of two code images at a horizontal shift
 * Writes for every ROI pixel (x, y) the sum, over the 5x5 window around it, of the number of bits in which the first
 * source at (x + j, y + i) differs from the second at (x + shift + j, y + i), for i and j from -2 to 2: at most 200
 * (8u) or 400 (16u). `shift` is first clamped to [-W, W], W being the ROI width. A row beyond a built side is
 * replaced once for both sources; the two columns are replaced each on its own, the second after the shift.
 *
 * On in-memory sides the sources are read 2 rows above and below, 2 columns left and right in the first source, and
 * in the second up to 2 + max(-shift, 0) columns left and 2 + max(shift, 0) right. Steps are not checked.
 * @return #rvxStsNullPointer (`pSrc1`, `pSrc2`, then `pDst`), then #rvxStsBadSize for a width, then a height, below 1.
 * @{ */
RvxStatus rvxiLBPImageHorizCorr_8u_C1R(const Rvx8u* pSrc1, int src1Step, const Rvx8u* pSrc2, int src2Step, Rvx8u* pDst,
                                       int dstStep, RvxiSize dstRoiSize, int shift, RvxiBorderType borderType);
RvxStatus rvxiLBPImageHorizCorr_16u_C1R(const Rvx16u* pSrc1, int src1Step, const Rvx16u* pSrc2, int src2Step,
                                        Rvx16u* pDst, int dstStep, RvxiSize dstRoiSize, int shift,
                                        RvxiBorderType borderType);
/** @} */

RVX_END_DECLS

#endif
