/** @file
 * Resizing 8-bit images with subsampled chroma.
 *
 * Packed 4:2:2 images have two bytes a pixel: the pair of pixels 2m, 2m + 1 takes the four bytes luma 2m, Cb, luma
 * 2m + 1, Cr. Luma is resampled pixel by pixel, each chroma component pair by pair; a chroma sample stands for the
 * centre of its pair, so it moves with the luma of the pair's first pixel.
 *
 * The YUV 4:2:2 resize is prepared once for a pair of image sizes and applied tile by tile, as the resize of
 * rvxip/resize.h is: rvxiResizeYUV422GetSize, an Init, then for each tile rvxiResizeYUV422GetBufSize and
 * rvxiResizeYUV422GetSrcOffset, which tells where the source pointer must point. Horizontal tile offsets must be
 * even; odd widths draw the warning #rvxStsSizeReduced, and the last pixel of an odd tile row is left as it was.
 *
 * On each axis, destination position i lies at the source position (i + 0.5) * srcLength / dstLength - 0.5.
 */
#ifndef RVXIP_RESIZE_YUV_H
#define RVXIP_RESIZE_YUV_H

#include "resize.h"

RVX_BEGIN_DECLS

/** The geometry of one YUV 4:2:2 resize, in a block of the caller's memory. */
typedef struct RvxiResizeYuv422Spec RvxiResizeYuv422Spec;

/** Writes the size of the specification, and 64 for an initialisation buffer that no Init uses.
 * @param interpolation #rvxInterpNearest or #rvxInterpLinear.
 * @return In this order: #rvxStsNullPointer; #rvxStsNoOperation if a length is 0; #rvxStsBadSize for a width below 2
 *         or a height below 1; #rvxStsBadInterpolation for an interpolation other than 0, 1, 2, 6, 8 or 16;
 *         #rvxStsNotSupported for 0, 6, 8, 16, and for linear with antialiasing; #rvxStsBadSize for a linear source
 *         below 4 x 2; #rvxStsSizeOverflow. With the sizes written: #rvxStsSizeReduced for an odd width, else
 *         #rvxStsAntialiasingIgnored for nearest with antialiasing. */
RvxStatus rvxiResizeYUV422GetSize(RvxiSize srcSize, RvxiSize dstSize, RvxiInterpolationType interpolation,
                                  Rvx32u antialiasing, int* pSpecSize, int* pInitBufSize);

/** Writes the size of the work buffer of a tile of `dstSize`.
 * @return In this order: #rvxStsNullPointer; #rvxStsNoOperation for a length of 0; #rvxStsBadSpec; #rvxStsBadSize for
 *         a width below 2; #rvxStsSizeOverflow. With the size written: #rvxStsSizeReduced for an odd width, or a tile
 *         larger than the destination. */
RvxStatus rvxiResizeYUV422GetBufSize(const RvxiResizeYuv422Spec* pSpec, RvxiSize dstSize, int* pBufSize);

/** Writes how many source pixels the filter reads beyond each side of a tile's source region: 2, 1, 2, 1 for
 * linear, none for nearest.
 * @return #rvxStsNullPointer, then #rvxStsBadSpec. */
RvxStatus rvxiResizeYUV422GetBorderSize(const RvxiResizeYuv422Spec* pSpec, RvxiBorderSize* pBorderSize);

/** Writes the source pixel at which the source pointer of a tile at `dstOffset` must point: x rounded down to even.
 * @return In this order: #rvxStsNullPointer; #rvxStsBadSpec; #rvxStsOutOfRange for an offset outside the destination;
 *         #rvxStsOddSize for an odd x. */
RvxStatus rvxiResizeYUV422GetSrcOffset(const RvxiResizeYuv422Spec* pSpec, RvxiPoint dstOffset, RvxiPoint* pSrcOffset);

/** Writes the source region, in whole pixel pairs and without the filter's border, that a destination region reads.
 * A region beyond the destination is clipped to it.
 * @return In this order: #rvxStsNullPointer; #rvxStsBadSpec; #rvxStsOutOfRange for an offset outside the destination;
 *         #rvxStsBadSize for a width below 2 or a height below 1; #rvxStsOddSize for an odd x. With the region
 *         written: #rvxStsSizeReduced for a region larger than the destination, or of odd width. */
RvxStatus rvxiResizeYUV422GetSrcRoi(const RvxiResizeYuv422Spec* pSpec, RvxiPoint dstRoiOffset, RvxiSize dstRoiSize,
                                    RvxiPoint* pSrcRoiOffset, RvxiSize* pSrcRoiSize);

/** @name Inits
 * Build the specification of whole source and destination images. The linear one needs a source of at least 4 x 2.
 * @return In this order: #rvxStsNullPointer; #rvxStsNoOperation if a length is 0; #rvxStsBadSize. With the
 *         specification built: #rvxStsSizeReduced for an odd width.
 * @{ */
RvxStatus rvxiResizeYUV422NearestInit(RvxiSize srcSize, RvxiSize dstSize, RvxiResizeYuv422Spec* pSpec);
RvxStatus rvxiResizeYUV422LinearInit(RvxiSize srcSize, RvxiSize dstSize, RvxiResizeYuv422Spec* pSpec);
/** @} */

/** Resizes one tile of a packed 4:2:2 image with linear interpolation, in single precision: each source row is
 * interpolated along x as a + w * (b - a) with one rounding, then the two rows likewise; values are rounded in the
 * current rounding mode and clamped. The steps are not checked.
 * @param border #rvxBorderReplicate repeats the edge samples of the image (chroma: its last whole pair);
 *        #rvxBorderInMem reads every tap where it lies.
 * @param pBorderValue Not read.
 * @return In this order: #rvxStsNoOperation for a length of 0; #rvxStsBadSize for a width below 2;
 *         #rvxStsNullPointer; #rvxStsBadSpec, also for a nearest specification; #rvxStsOutOfRange for an offset
 *         outside the destination; #rvxStsOddSize for an odd x; #rvxStsBadBorder. After the work:
 *         #rvxStsSizeReduced for an odd width or a tile clipped to the destination. */
RvxStatus rvxiResizeYUV422Linear_8u_C2R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiPoint dstOffset,
                                        RvxiSize dstSize, RvxiBorderType border, const Rvx8u* pBorderValue,
                                        const RvxiResizeYuv422Spec* pSpec, Rvx8u* pBuffer);

/** Resizes one tile with nearest interpolation: luma from the nearest source pixel, both chroma bytes from the
 * nearest source pair. Positions that fall exactly between two sources take the lower one. The steps are not checked.
 * @return As #rvxiResizeYUV422Linear_8u_C2R, without a border to check; #rvxStsBadSpec also for a linear
 *         specification. */
RvxStatus rvxiResizeYUV422Nearest_8u_C2R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiPoint dstOffset,
                                         RvxiSize dstSize, const RvxiResizeYuv422Spec* pSpec, Rvx8u* pBuffer);

/** Writes the size of the work buffer of #rvxiResizeYCbCr422_8u_C2R for a destination region.
 * @param srcRoi Serves the checks and the warning only.
 * @param interpolation #rvxInterpNearest, #rvxInterpLinear, #rvxInterpCubic (Lagrange), #rvxInterpCubic3
 *        (Catmull-Rom) or #rvxInterpLanczos (3 lobes).
 * @return In this order: #rvxStsBadSize for a width below 2 or a height below 1; #rvxStsBadInterpolation;
 *         #rvxStsNullPointer; #rvxStsSizeOverflow. With the size written: 35 when the region's x or width or the
 *         destination width is odd. */
RvxStatus rvxiResizeYCbCr422GetBufSize(RvxiRect srcRoi, RvxiSize dstRoiSize, RvxiInterpolationType interpolation,
                                       int* pBufSize);

/** Resizes a region of a packed 4:2:2 image into a destination region in one call, by the ratio of the two sizes.
 * `pSrc` is pixel (0, 0) of the whole image: taps beyond the region read the image where it has pixels, and its edge
 * samples beyond it (chroma: its last whole pair). An odd region x or width is taken as the even one below; the
 * destination's odd last column is left as it was. Samples whose taps all lie in the image round in the current
 * mode; the others, along the image's edges, round halves up. Nearest positions exactly between two pixels take the
 * lower one. The linear interpolation masks underflow during the call. The steps are not checked.
 * @return In this order: #rvxStsNullPointer; #rvxStsBadSize for a width below 2 or a height below 1;
 *         #rvxStsBadInterpolation; #rvxStsNoIntersection, with nothing written, for a region outside the image. After
 *         the work: 35 for an odd region x or width, image width or destination width. */
RvxStatus rvxiResizeYCbCr422_8u_C2R(const Rvx8u* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, Rvx8u* pDst,
                                    int dstStep, RvxiSize dstRoiSize, RvxiInterpolationType interpolation,
                                    Rvx8u* pBuffer);

/** @name YUV 4:2:0
 * Two planes: luma, one byte a pixel, and chroma at half its width and height, two interleaved bytes a pixel, which
 * are resampled alike. The specification is a resize specification of its own kind; it holds the luma lengths
 * rounded down to even, and tiles have even offsets and are cut to even sizes (odd ones draw #rvxStsSizeReduced). The
 * chroma of a tile at (x, y) lies at (x / 2, y / 2), and its source pointer at half the luma's.
 *
 * rvxiResizeYUV420GetSize: @param interpolation #rvxInterpLanczos or #rvxInterpSuper.
 * @return In this order: #rvxStsNullPointer; #rvxStsNoOperation for a length of 0; #rvxStsBadSize for one below 2;
 *         #rvxStsBadInterpolation for an interpolation other than 0, 1, 2, 6, 8 or 16; for Lanczos
 *         #rvxStsNotSupported with antialiasing, then #rvxStsBadSize for a source below 8 x 8; #rvxStsNotSupported
 *         for the others but super-sampling, which takes #rvxStsBadSize for a source smaller than the destination;
 *         #rvxStsSizeOverflow. With the sizes written: #rvxStsSizeReduced for an odd length, else
 *         #rvxStsAntialiasingIgnored for super-sampling with antialiasing.
 *
 * rvxiResizeYUV420GetBufferSize: the work buffer of a tile, which serves both planes. In this order:
 * #rvxStsNullPointer; #rvxStsNoOperation; #rvxStsBadSpec; #rvxStsBadSize for a length below 2; #rvxStsSizeOverflow;
 * with the size written, #rvxStsSizeReduced for an odd tile or one beyond the destination.
 *
 * rvxiResizeYUV420GetSrcOffset: where the luma source pointer of a tile must point, rounded down to even. In this
 * order: #rvxStsNullPointer; #rvxStsBadSpec; #rvxStsOutOfRange for an offset outside the destination; #rvxStsOddSize.
 *
 * rvxiResizeYUV420GetSrcRoi: the luma source region, without the filter's border and widened to even bounds, that a
 * destination region (clipped to the destination) reads. As GetSrcOffset, with #rvxStsBadSize for a length below 2
 * before #rvxStsOddSize; with the region written, #rvxStsSizeReduced for a region beyond the destination or odd.
 * @{ */
RvxStatus rvxiResizeYUV420GetSize(RvxiSize srcSize, RvxiSize dstSize, RvxiInterpolationType interpolation,
                                  Rvx32u antialiasing, int* pSpecSize, int* pInitBufSize);
RvxStatus rvxiResizeYUV420GetBufferSize(const RvxiResizeSpec* pSpec, RvxiSize dstSize, int* pBufSize);
RvxStatus rvxiResizeYUV420GetBorderSize(const RvxiResizeSpec* pSpec, RvxiBorderSize* pBorderSize);
RvxStatus rvxiResizeYUV420GetSrcOffset(const RvxiResizeSpec* pSpec, RvxiPoint dstOffset, RvxiPoint* pSrcOffset);
RvxStatus rvxiResizeYUV420GetSrcRoi(const RvxiResizeSpec* pSpec, RvxiPoint dstRoiOffset, RvxiSize dstRoiSize,
                                    RvxiPoint* pSrcRoiOffset, RvxiSize* pSrcRoiSize);
/** @} */

/** Builds a Lanczos specification of 2 or 3 lobes; the initialisation buffer is scratch.
 * @return In this order: #rvxStsNullPointer; #rvxStsNoOperation for a length of 0; #rvxStsBadSize for one below 2;
 *         #rvxStsNotSupported for other lobes; #rvxStsBadSize for a source below 8 x 8 (2 lobes) or 12 x 12 (3 lobes).
 *         Nothing is written on failure. With the specification built: #rvxStsSizeReduced for an odd length. */
RvxStatus rvxiResizeYUV420LanczosInit(RvxiSize srcSize, RvxiSize dstSize, Rvx32u numLobes, RvxiResizeSpec* pSpec,
                                      Rvx8u* pInitBuf);

/** Resizes one tile of both planes with the Lanczos filter of the specification, in single precision, rounded in the
 * current mode and saturated. The steps are not checked.
 * @param border #rvxBorderReplicate repeats the edge pixels of each plane; #rvxBorderInMem reads every tap where it
 *        lies. @param pBorderValue Not read.
 * @return In this order: #rvxStsNoOperation for a length of 0; #rvxStsBadSize for one below 2; #rvxStsNullPointer;
 *         #rvxStsBadSpec; #rvxStsOutOfRange; #rvxStsOddSize for an odd offset; #rvxStsBadBorder; #rvxStsBadSpec for a
 *         super-sampling specification. After the work: #rvxStsSizeReduced for an odd tile or one beyond the
 *         destination. */
RvxStatus rvxiResizeYUV420Lanczos_8u_P2R(const Rvx8u* pSrcY, int srcYStep, const Rvx8u* pSrcUV, int srcUVStep,
                                         Rvx8u* pDstY, int dstYStep, Rvx8u* pDstUV, int dstUVStep, RvxiPoint dstOffset,
                                         RvxiSize dstSize, RvxiBorderType border, const Rvx8u* pBorderValue,
                                         const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);

/** Builds a super-sampling specification, which shrinks or keeps each axis. Its weights are computed in the current
 * rounding mode, as those of #rvxiResizeSuperInit_8u are.
 * @return In this order: #rvxStsNullPointer; #rvxStsNoOperation for a length of 0; #rvxStsBadSize for one below 2, or
 *         a source smaller than the destination. With the specification built: #rvxStsSizeReduced for an odd length.
 */
RvxStatus rvxiResizeYUV420SuperInit(RvxiSize srcSize, RvxiSize dstSize, RvxiResizeSpec* pSpec);

/** Shrinks one tile of both planes by area averaging: each destination pixel is the mean of the source area it
 * covers, rounded in the current mode. Luma gives the bits of the one-channel 8u super-sampling resize, except where
 * a horizontal period has one destination pixel: there the factor is the vertical quotient divided by the horizontal
 * source period. The steps are not checked.
 * @return As #rvxiResizeYUV420Lanczos_8u_P2R, without a border to check; #rvxStsBadSpec also for a Lanczos
 *         specification. */
RvxStatus rvxiResizeYUV420Super_8u_P2R(const Rvx8u* pSrcY, int srcYStep, const Rvx8u* pSrcUV, int srcUVStep,
                                       Rvx8u* pDstY, int dstYStep, Rvx8u* pDstUV, int dstUVStep, RvxiPoint dstOffset,
                                       RvxiSize dstSize, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);

RVX_END_DECLS

#endif
