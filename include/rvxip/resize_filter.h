/** @file
 * Resizing one-channel 8u images with a three-lobe windowed-sinc filter, in fixed point.
 *
 * Along each axis the source and destination lengths are divided by their greatest common divisor: a period of A
 * source pixels gives B destination pixels, and each of the B phases has a row of integer coefficients that every
 * period reuses. A shrinking axis stretches the filter by A / B, so that it keeps three lobes at the destination rate.
 * The columns are filtered first, then the rows; each pass reads the image with its edge pixels repeated.
 *
 * 1. rvxiResizeFilterGetSize_8u_C1R reports the size of the specification block.
 * 2. rvxiResizeFilterInit_8u_C1R builds the specification in it. It holds pointers into itself: do not move or copy
 *    it. The block needs no alignment.
 * 3. rvxiResizeFilter_8u_C1R resizes images of the two sizes given to Init. The block also holds the call's work area,
 *    so one specification serves one call at a time.
 */
#ifndef RVXIP_RESIZE_FILTER_H
#define RVXIP_RESIZE_FILTER_H

#include "types.h"

RVX_BEGIN_DECLS

/** The filter of one resize, in a block of the caller's memory. */
typedef struct RvxiResizeFilterSpec RvxiResizeFilterSpec;

/** The window of the sinc. */
typedef int32_t RvxiResizeFilterType;
enum {
    rvxResizeFilterHann = 0, /**< sin(u) / u * (1 + cos(u / 3)) / 2 */
    rvxResizeFilterLanczos = 1 /**< sin(u) / u * sin(u / 3) / (u / 3) */
};

/** Writes the size in bytes of the specification block, which also holds the work area of the resize.
 * @return In this order: #rvxStsBadSize if a length is below 1 (source width, source height, destination width,
 *         destination height); #rvxStsNotSupported for a filter type other than 0 or 1; #rvxStsNullPointer;
 *         #rvxStsSizeOverflow if the size does not fit in an int. Nothing is written on failure. */
RvxStatus rvxiResizeFilterGetSize_8u_C1R(RvxiSize srcSize, RvxiSize dstSize, RvxiResizeFilterType filter, int* pSize);

/** Builds the specification in a block of the size that #rvxiResizeFilterGetSize_8u_C1R reported; the block comes
 * first. The coefficients of each phase have scale 512 and are rounded so that their sum stays 512 where that keeps
 * the row's symmetry.
 * @return In this order: #rvxStsNullPointer; #rvxStsBadSize if a length is below 1; #rvxStsNotSupported for a
 *         filter type other than 0 or 1. Nothing is written on failure. */
RvxStatus rvxiResizeFilterInit_8u_C1R(RvxiResizeFilterSpec* pSpec, RvxiSize srcSize, RvxiSize dstSize,
                                      RvxiResizeFilterType filter);

/** Resizes a whole image: each pixel is (the sum of its taps times their coefficients + 256) >> 9, clamped to
 * 0..255. For a set of short horizontal ratios (such as 2:1, 3:2, 1:2 or 10:11) the pixels of the whole steps of a
 * row use built-in rows of scale 256, rounded as (sum + 128) >> 8; the rest of the row uses the specification's. When
 * neither axis changes, the image is copied. Steps are not compared with the row widths.
 * @return In this order: #rvxStsNullPointer; #rvxStsBadStep for a source step below 1; #rvxStsBadSize for a source
 *         length below 1; #rvxStsBadStep for a destination step below 1; #rvxStsBadSize for a destination length below
 *         1; #rvxStsBadSpec for a block that Init did not build, or for sizes other than those given to Init. */
RvxStatus rvxiResizeFilter_8u_C1R(const Rvx8u* pSrc, int srcStep, RvxiSize srcSize, Rvx8u* pDst, int dstStep,
                                  RvxiSize dstSize, RvxiResizeFilterSpec* pSpec);

RVX_END_DECLS

#endif
