/** @file
 * Resizing with nearest, linear, cubic and Lanczos interpolation.
 *
 * A resize is prepared once for a pair of image sizes and then applied to any number of images, whole or in tiles:
 *
 * 1. rvxiResizeGetSize reports the sizes of the specification and of its initialisation buffer.
 * 2. An Init function builds the specification. It holds pointers into itself: do not move or copy it.
 * 3. rvxiResizeGetBufferSize reports the size of the work buffer for a tile size.
 * 4. For each tile, rvxiResizeGetSrcOffset tells where the source pointer must point, and a resize function writes the
 *    tile. Every tiling gives the same bits. Threads may share a specification, each with its own work buffer.
 *
 * No block or buffer needs any alignment. The functions that end in `_L` take 64-bit sizes and steps and accept only
 * specifications built by an `_L` Init; the others accept only specifications built by the other Inits.
 *
 * On each axis, destination position i lies at the source position x = (i + 0.5) * srcLength / dstLength - 0.5.
 */
#ifndef RVXIP_RESIZE_H
#define RVXIP_RESIZE_H

#include "types.h"

RVX_BEGIN_DECLS

/** The geometry of one resize, in a block of the caller's memory. */
typedef struct RvxiResizeSpec RvxiResizeSpec;

/** How many source pixels a filter reads beyond each side of a tile's source region. */
typedef struct {
    Rvx32u borderLeft;
    Rvx32u borderTop;
    Rvx32u borderRight;
    Rvx32u borderBottom;
} RvxiBorderSize;

/** @name Sizes of a specification
 * Writes the sizes in bytes of the specification and of the buffer that its Init needs.
 *
 * @param interpolation rvxInterpNearest, rvxInterpLinear, rvxInterpCubic3, rvxInterpLanczos or rvxInterpSuper.
 *        64f images have linear interpolation only.
 * @param antialiasing Non-zero asks for the sizes of an antialiasing specification.
 * @return In this order: #rvxStsNullPointer; #rvxStsNoOperation if any length is 0; #rvxStsBadSize if any is negative;
 *         #rvxStsBadInterpolation; `_L` only: #rvxStsBadDataType (also for 64f with another interpolation than linear),
 *         then #rvxStsSizeOverflow for a length of 2^25 or more; #rvxStsNotSupported for interpolation 0, and for 64f
 *         with antialiasing or another interpolation; #rvxStsBadSize for a source length below 2 (linear), 4 (cubic,
 *         Lanczos) or the destination's (super-sampling); #rvxStsSizeOverflow if a 32-bit result would reach 2^31 - 1.
 *         With the sizes written: #rvxStsAntialiasingIgnored for antialiasing with nearest or super-sampling.
 * @{ */
RvxStatus rvxiResizeGetSize_8u(RvxiSize srcSize, RvxiSize dstSize, RvxiInterpolationType interpolation,
                               Rvx32u antialiasing, int* pSpecSize, int* pInitBufSize);
RvxStatus rvxiResizeGetSize_16u(RvxiSize srcSize, RvxiSize dstSize, RvxiInterpolationType interpolation,
                                Rvx32u antialiasing, int* pSpecSize, int* pInitBufSize);
RvxStatus rvxiResizeGetSize_16s(RvxiSize srcSize, RvxiSize dstSize, RvxiInterpolationType interpolation,
                                Rvx32u antialiasing, int* pSpecSize, int* pInitBufSize);
RvxStatus rvxiResizeGetSize_32f(RvxiSize srcSize, RvxiSize dstSize, RvxiInterpolationType interpolation,
                                Rvx32u antialiasing, int* pSpecSize, int* pInitBufSize);
RvxStatus rvxiResizeGetSize_64f(RvxiSize srcSize, RvxiSize dstSize, RvxiInterpolationType interpolation,
                                Rvx32u antialiasing, int* pSpecSize, int* pInitBufSize);
RvxStatus rvxiResizeGetSize_L(RvxiSizeL srcSize, RvxiSizeL dstSize, RvxDataType dataType,
                              RvxiInterpolationType interpolation, Rvx32u antialiasing, int64_t* pSpecSize,
                              int64_t* pInitBufSize);
/** @} */

/** @name Size of the work buffer
 * Writes the size in bytes of the work buffer for destination tiles of at most `dstSize` with 1, 3 or 4 channels.
 *
 * @return In this order: #rvxStsNullPointer; #rvxStsNoOperation for a width or height of 0; #rvxStsBadSpec (the 64f
 *         queries accept only specifications for 64f images); #rvxStsBadChannelCount; #rvxStsBadSize;
 *         #rvxStsNotSupported if the block holds an interpolation that no Init makes for its element type, and the
 *         32-bit forms then write a size of 0; #rvxStsSizeOverflow if a 32-bit result would reach 2^31 - 1. With the
 *         size written: #rvxStsSizeReduced if the tile is wider or higher than the destination image.
 * @{ */
RvxStatus rvxiResizeGetBufferSize_8u(const RvxiResizeSpec* pSpec, RvxiSize dstSize, Rvx32u numChannels, int* pBufSize);
RvxStatus rvxiResizeGetBufferSize_16u(const RvxiResizeSpec* pSpec, RvxiSize dstSize, Rvx32u numChannels, int* pBufSize);
RvxStatus rvxiResizeGetBufferSize_16s(const RvxiResizeSpec* pSpec, RvxiSize dstSize, Rvx32u numChannels, int* pBufSize);
RvxStatus rvxiResizeGetBufferSize_32f(const RvxiResizeSpec* pSpec, RvxiSize dstSize, Rvx32u numChannels, int* pBufSize);
RvxStatus rvxiResizeGetBufferSize_64f(const RvxiResizeSpec* pSpec, RvxiSize dstSize, Rvx32u numChannels, int* pBufSize);
RvxStatus rvxiResizeGetBufferSize_L(const RvxiResizeSpec* pSpec, RvxiSizeL dstSize, Rvx32u numChannels,
                                    int64_t* pBufSize);
/** @} */

/** @name Border of a source region
 * Writes how far the filter reads beyond a tile's source region: 0 for nearest, 1 for linear, 2 for cubic, the number
 * of lobes for Lanczos.
 *
 * @return #rvxStsNullPointer, then #rvxStsBadSpec.
 * @{ */
RvxStatus rvxiResizeGetBorderSize_8u(const RvxiResizeSpec* pSpec, RvxiBorderSize* pBorderSize);
RvxStatus rvxiResizeGetBorderSize_16u(const RvxiResizeSpec* pSpec, RvxiBorderSize* pBorderSize);
RvxStatus rvxiResizeGetBorderSize_16s(const RvxiResizeSpec* pSpec, RvxiBorderSize* pBorderSize);
RvxStatus rvxiResizeGetBorderSize_32f(const RvxiResizeSpec* pSpec, RvxiBorderSize* pBorderSize);
RvxStatus rvxiResizeGetBorderSize_64f(const RvxiResizeSpec* pSpec, RvxiBorderSize* pBorderSize);
RvxStatus rvxiResizeGetBorderSize_L(const RvxiResizeSpec* pSpec, RvxiBorderSize* pBorderSize);
/** @} */

/** @name Source offset of a tile
 * Writes the source pixel at which `pSrc` must point for the tile that starts at `dstOffset`. Always ask: the offset is
 * floor(dstOffset * (srcLength / dstLength)) in double precision, which can be one less than the exact quotient.
 *
 * @return #rvxStsNullPointer, #rvxStsBadSpec, then #rvxStsOutOfRange for an offset outside the destination image.
 * @{ */
RvxStatus rvxiResizeGetSrcOffset_8u(const RvxiResizeSpec* pSpec, RvxiPoint dstOffset, RvxiPoint* srcOffset);
RvxStatus rvxiResizeGetSrcOffset_16u(const RvxiResizeSpec* pSpec, RvxiPoint dstOffset, RvxiPoint* srcOffset);
RvxStatus rvxiResizeGetSrcOffset_16s(const RvxiResizeSpec* pSpec, RvxiPoint dstOffset, RvxiPoint* srcOffset);
RvxStatus rvxiResizeGetSrcOffset_32f(const RvxiResizeSpec* pSpec, RvxiPoint dstOffset, RvxiPoint* srcOffset);
RvxStatus rvxiResizeGetSrcOffset_64f(const RvxiResizeSpec* pSpec, RvxiPoint dstOffset, RvxiPoint* srcOffset);
RvxStatus rvxiResizeGetSrcOffset_L(const RvxiResizeSpec* pSpec, RvxiPointL dstOffset, RvxiPointL* srcOffset);
/** @} */

/** @name Source region of a tile
 * Writes the source region of a tile, clipped to the destination image, without the border that
 * rvxiResizeGetBorderSize reports. A tile that reaches the end of the destination gets a region that reaches the end of
 * the source. A small tile of an enlargement may get a length of 0: it reads border pixels only.
 *
 * @return In this order: #rvxStsNullPointer; #rvxStsBadSize for a width or height below 1; #rvxStsBadSpec;
 *         #rvxStsOutOfRange. With the region written: #rvxStsSizeReduced if the tile is wider or higher than the
 *         destination image.
 * @{ */
RvxStatus rvxiResizeGetSrcRoi_8u(const RvxiResizeSpec* pSpec, RvxiPoint dstRoiOffset, RvxiSize dstRoiSize,
                                 RvxiPoint* srcRoiOffset, RvxiSize* srcRoiSize);
RvxStatus rvxiResizeGetSrcRoi_16u(const RvxiResizeSpec* pSpec, RvxiPoint dstRoiOffset, RvxiSize dstRoiSize,
                                  RvxiPoint* srcRoiOffset, RvxiSize* srcRoiSize);
RvxStatus rvxiResizeGetSrcRoi_16s(const RvxiResizeSpec* pSpec, RvxiPoint dstRoiOffset, RvxiSize dstRoiSize,
                                  RvxiPoint* srcRoiOffset, RvxiSize* srcRoiSize);
RvxStatus rvxiResizeGetSrcRoi_32f(const RvxiResizeSpec* pSpec, RvxiPoint dstRoiOffset, RvxiSize dstRoiSize,
                                  RvxiPoint* srcRoiOffset, RvxiSize* srcRoiSize);
RvxStatus rvxiResizeGetSrcRoi_64f(const RvxiResizeSpec* pSpec, RvxiPoint dstRoiOffset, RvxiSize dstRoiSize,
                                  RvxiPoint* srcRoiOffset, RvxiSize* srcRoiSize);
RvxStatus rvxiResizeGetSrcRoi_L(const RvxiResizeSpec* pSpec, RvxiPointL dstRoiOffset, RvxiSizeL dstRoiSize,
                                RvxiPointL* srcRoiOffset, RvxiSizeL* srcRoiSize);
/** @} */

/** @name Specification for nearest resizing
 * Each destination pixel takes the source pixel under its centre; a tie goes to the lower one, so that halving picks
 * 0, 2, 4 and so on. The specification serves every element type.
 *
 * @return In this order: #rvxStsNullPointer; #rvxStsNoOperation if any length is 0; #rvxStsBadSize if any is negative;
 *         `_L` only: #rvxStsBadDataType, then #rvxStsSizeOverflow for a length of 2^25 or more.
 * @{ */
RvxStatus rvxiResizeNearestInit_8u(RvxiSize srcSize, RvxiSize dstSize, RvxiResizeSpec* pSpec);
RvxStatus rvxiResizeNearestInit_16u(RvxiSize srcSize, RvxiSize dstSize, RvxiResizeSpec* pSpec);
RvxStatus rvxiResizeNearestInit_16s(RvxiSize srcSize, RvxiSize dstSize, RvxiResizeSpec* pSpec);
RvxStatus rvxiResizeNearestInit_32f(RvxiSize srcSize, RvxiSize dstSize, RvxiResizeSpec* pSpec);
RvxStatus rvxiResizeNearestInit_L(RvxiSizeL srcSize, RvxiSizeL dstSize, RvxDataType dataType, RvxiResizeSpec* pSpec);
/** @} */

/** @name Specification for super-sampling
 * Shrinks each axis by its ratio: a destination pixel is the mean of the source area under it, each source pixel
 * weighed by the part of it that the destination pixel covers. The specification holds one period of each axis (the
 * ratio in lowest terms), and serves every element type. The weights are computed in the current rounding mode. The
 * block must have the size that #rvxiResizeGetSize_8u reports for #rvxInterpSuper; it is not checked, and the
 * specification holds pointers into itself, so it must not be moved.
 *
 * @return In this order: #rvxStsNullPointer; #rvxStsNoOperation if any length is 0 (the source's first);
 *         #rvxStsBadSize if any is negative, then if the destination is longer than the source on either axis;
 *         `_L` only: #rvxStsSizeOverflow for a length of 2^25 or more, then #rvxStsBadDataType unless `dataType` is
 *         8u, 16u, 16s or 32f, which changes nothing in the specification.
 * @{ */
RvxStatus rvxiResizeSuperInit_8u(RvxiSize srcSize, RvxiSize dstSize, RvxiResizeSpec* pSpec);
RvxStatus rvxiResizeSuperInit_16u(RvxiSize srcSize, RvxiSize dstSize, RvxiResizeSpec* pSpec);
RvxStatus rvxiResizeSuperInit_16s(RvxiSize srcSize, RvxiSize dstSize, RvxiResizeSpec* pSpec);
RvxStatus rvxiResizeSuperInit_32f(RvxiSize srcSize, RvxiSize dstSize, RvxiResizeSpec* pSpec);
RvxStatus rvxiResizeSuperInit_L(RvxiSizeL srcSize, RvxiSizeL dstSize, RvxDataType dataType, RvxiResizeSpec* pSpec);
/** @} */

/** @name Specification for linear resizing
 * There are three kinds, which cannot stand in for each other: for 8u, for 64f, and one for 16u, 16s and 32f.
 *
 * @return As for nearest resizing; a source length below 2 is #rvxStsBadSize too.
 * @{ */
RvxStatus rvxiResizeLinearInit_8u(RvxiSize srcSize, RvxiSize dstSize, RvxiResizeSpec* pSpec);
RvxStatus rvxiResizeLinearInit_16u(RvxiSize srcSize, RvxiSize dstSize, RvxiResizeSpec* pSpec);
RvxStatus rvxiResizeLinearInit_16s(RvxiSize srcSize, RvxiSize dstSize, RvxiResizeSpec* pSpec);
RvxStatus rvxiResizeLinearInit_32f(RvxiSize srcSize, RvxiSize dstSize, RvxiResizeSpec* pSpec);
RvxStatus rvxiResizeLinearInit_64f(RvxiSize srcSize, RvxiSize dstSize, RvxiResizeSpec* pSpec);
RvxStatus rvxiResizeLinearInit_L(RvxiSizeL srcSize, RvxiSizeL dstSize, RvxDataType dataType, RvxiResizeSpec* pSpec);
/** @} */

/** @name Specification for cubic resizing
 * Four taps on each axis, weighted by the two-parameter cubic with any `valueB` and `valueC`: (0, 0.5) is Catmull-Rom,
 * (1, 0) the B-spline. The specification serves every element type. `pInitBuf` is not needed after the call.
 *
 * @return As for nearest resizing; a source length below 4 is #rvxStsBadSize too.
 * @{ */
RvxStatus rvxiResizeCubicInit_8u(RvxiSize srcSize, RvxiSize dstSize, Rvx32f valueB, Rvx32f valueC,
                                 RvxiResizeSpec* pSpec, Rvx8u* pInitBuf);
RvxStatus rvxiResizeCubicInit_16u(RvxiSize srcSize, RvxiSize dstSize, Rvx32f valueB, Rvx32f valueC,
                                  RvxiResizeSpec* pSpec, Rvx8u* pInitBuf);
RvxStatus rvxiResizeCubicInit_16s(RvxiSize srcSize, RvxiSize dstSize, Rvx32f valueB, Rvx32f valueC,
                                  RvxiResizeSpec* pSpec, Rvx8u* pInitBuf);
RvxStatus rvxiResizeCubicInit_32f(RvxiSize srcSize, RvxiSize dstSize, Rvx32f valueB, Rvx32f valueC,
                                  RvxiResizeSpec* pSpec, Rvx8u* pInitBuf);
RvxStatus rvxiResizeCubicInit_L(RvxiSizeL srcSize, RvxiSizeL dstSize, RvxDataType dataType, Rvx32f valueB,
                                Rvx32f valueC, RvxiResizeSpec* pSpec, Rvx8u* pInitBuf);
/** @} */

/** @name Specification for Lanczos resizing
 * Four or six taps on each axis for 2 or 3 lobes. The weights are interpolated in a table of the kernel, which keeps
 * them within about 1e-4 of it, and sum to 1. The specification serves every element type. `pInitBuf` is not needed
 * after the call.
 *
 * @return In this order: #rvxStsNullPointer; #rvxStsNoOperation if any length is 0; #rvxStsBadSize if any is negative;
 *         #rvxStsNotSupported for another number of lobes; `_L` only: #rvxStsBadDataType; #rvxStsBadSize for a source
 *         length below 2 * numLobes; `_L` only: #rvxStsSizeOverflow for a length of 2^25 or more.
 * @{ */
RvxStatus rvxiResizeLanczosInit_8u(RvxiSize srcSize, RvxiSize dstSize, Rvx32u numLobes, RvxiResizeSpec* pSpec,
                                   Rvx8u* pInitBuf);
RvxStatus rvxiResizeLanczosInit_16u(RvxiSize srcSize, RvxiSize dstSize, Rvx32u numLobes, RvxiResizeSpec* pSpec,
                                    Rvx8u* pInitBuf);
RvxStatus rvxiResizeLanczosInit_16s(RvxiSize srcSize, RvxiSize dstSize, Rvx32u numLobes, RvxiResizeSpec* pSpec,
                                    Rvx8u* pInitBuf);
RvxStatus rvxiResizeLanczosInit_32f(RvxiSize srcSize, RvxiSize dstSize, Rvx32u numLobes, RvxiResizeSpec* pSpec,
                                    Rvx8u* pInitBuf);
RvxStatus rvxiResizeLanczosInit_L(RvxiSizeL srcSize, RvxiSizeL dstSize, RvxDataType dataType, Rvx32u numLobes,
                                  RvxiResizeSpec* pSpec, Rvx8u* pInitBuf);
/** @} */

/** @name Specification for antialiasing resizing
 * Along an axis that is reduced from `src` to `dst` pixels, the triangle (linear), the cubic of any `valueB` and
 * `valueC`, or Lanczos of 2 or 3 lobes (`numLobes`) is stretched by src / dst, so that each destination pixel averages
 * every source pixel under it: ceil(k * src / dst) taps on each side, for a support of k = 1, 2 or `numLobes`. Along
 * any other axis the plain kernel has k taps on each side. The weights of each pixel sum to 1. Sizes come from
 * rvxiResizeGetSize_8u (or its form of the element type) with a non-zero antialiasing argument. The specification
 * serves every element type and channel count, and is reported with the cubic interpolation, or the linear one for the
 * triangle. Source lengths are not tested against the least that the size query demands. `pInitBuf` is not needed after
 * the call.
 *
 * @return In this order: #rvxStsNullPointer for `pSpec`, then for `pInitBuf`; #rvxStsNoOperation if any length is 0;
 *         #rvxStsBadSize if any is negative; #rvxStsNotSupported for another number of lobes; `_L` only:
 *         #rvxStsBadDataType for a type other than 8u, 16u, 16s and 32f, then #rvxStsSizeOverflow for a length of 2^25
 *         or more.
 * @{ */
RvxStatus rvxiResizeAntialiasingLinearInit(RvxiSize srcSize, RvxiSize dstSize, RvxiResizeSpec* pSpec, Rvx8u* pInitBuf);
RvxStatus rvxiResizeAntialiasingLinearInit_L(RvxiSizeL srcSize, RvxiSizeL dstSize, RvxDataType dataType,
                                             RvxiResizeSpec* pSpec, Rvx8u* pInitBuf);
RvxStatus rvxiResizeAntialiasingCubicInit(RvxiSize srcSize, RvxiSize dstSize, Rvx32f valueB, Rvx32f valueC,
                                          RvxiResizeSpec* pSpec, Rvx8u* pInitBuf);
RvxStatus rvxiResizeAntialiasingCubicInit_L(RvxiSizeL srcSize, RvxiSizeL dstSize, RvxDataType dataType, Rvx32f valueB,
                                            Rvx32f valueC, RvxiResizeSpec* pSpec, Rvx8u* pInitBuf);
RvxStatus rvxiResizeAntialiasingLanczosInit(RvxiSize srcSize, RvxiSize dstSize, Rvx32u numLobes, RvxiResizeSpec* pSpec,
                                            Rvx8u* pInitBuf);
RvxStatus rvxiResizeAntialiasingLanczosInit_L(RvxiSizeL srcSize, RvxiSizeL dstSize, RvxDataType dataType,
                                              Rvx32u numLobes, RvxiResizeSpec* pSpec, Rvx8u* pInitBuf);
/** @} */

/** @name Nearest resizing
 * Writes the tile of `dstSize` pixels at `dstOffset` of the destination image, clipped to that image. Pixels are copied
 * bit for bit.
 *
 * @param pSrc The source pixel that rvxiResizeGetSrcOffset reports for `dstOffset`.
 * @param pDst The first pixel of the tile.
 * @param srcStep,dstStep In bytes, of either sign. They are not compared with the length of a row.
 * @return In this order: #rvxStsNullPointer; #rvxStsNoOperation for a width or height of 0; #rvxStsBadSpec for a block
 *         that is no resize specification of this form; #rvxStsBadSize; #rvxStsBadStep for a step that is no
 *         multiple of the element size; #rvxStsOutOfRange for an offset outside the destination image;
 *         #rvxStsNotSupported for an antialiasing specification; #rvxStsBadSpec for one of another interpolation.
 *         With the tile written: #rvxStsSizeReduced if `dstSize` by itself exceeds the destination image; a tile that
 *         is clipped only because of its offset gives #rvxStsNoError.
 * @{ */
RvxStatus rvxiResizeNearest_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiPoint dstOffset,
                                   RvxiSize dstSize, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeNearest_8u_C3R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiPoint dstOffset,
                                   RvxiSize dstSize, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeNearest_8u_C4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiPoint dstOffset,
                                   RvxiSize dstSize, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeNearest_16u_C1R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiPoint dstOffset,
                                    RvxiSize dstSize, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeNearest_16u_C3R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiPoint dstOffset,
                                    RvxiSize dstSize, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeNearest_16u_C4R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiPoint dstOffset,
                                    RvxiSize dstSize, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeNearest_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiPoint dstOffset,
                                    RvxiSize dstSize, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeNearest_16s_C3R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiPoint dstOffset,
                                    RvxiSize dstSize, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeNearest_16s_C4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiPoint dstOffset,
                                    RvxiSize dstSize, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeNearest_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiPoint dstOffset,
                                    RvxiSize dstSize, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeNearest_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiPoint dstOffset,
                                    RvxiSize dstSize, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeNearest_32f_C4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiPoint dstOffset,
                                    RvxiSize dstSize, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeNearest_8u_C1R_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pDst, int64_t dstStep,
                                     RvxiPointL dstOffset, RvxiSizeL dstSize, const RvxiResizeSpec* pSpec,
                                     Rvx8u* pBuffer);
RvxStatus rvxiResizeNearest_8u_C3R_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pDst, int64_t dstStep,
                                     RvxiPointL dstOffset, RvxiSizeL dstSize, const RvxiResizeSpec* pSpec,
                                     Rvx8u* pBuffer);
RvxStatus rvxiResizeNearest_8u_C4R_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pDst, int64_t dstStep,
                                     RvxiPointL dstOffset, RvxiSizeL dstSize, const RvxiResizeSpec* pSpec,
                                     Rvx8u* pBuffer);
RvxStatus rvxiResizeNearest_16u_C1R_L(const Rvx16u* pSrc, int64_t srcStep, Rvx16u* pDst, int64_t dstStep,
                                      RvxiPointL dstOffset, RvxiSizeL dstSize, const RvxiResizeSpec* pSpec,
                                      Rvx8u* pBuffer);
RvxStatus rvxiResizeNearest_16u_C3R_L(const Rvx16u* pSrc, int64_t srcStep, Rvx16u* pDst, int64_t dstStep,
                                      RvxiPointL dstOffset, RvxiSizeL dstSize, const RvxiResizeSpec* pSpec,
                                      Rvx8u* pBuffer);
RvxStatus rvxiResizeNearest_16u_C4R_L(const Rvx16u* pSrc, int64_t srcStep, Rvx16u* pDst, int64_t dstStep,
                                      RvxiPointL dstOffset, RvxiSizeL dstSize, const RvxiResizeSpec* pSpec,
                                      Rvx8u* pBuffer);
RvxStatus rvxiResizeNearest_16s_C1R_L(const Rvx16s* pSrc, int64_t srcStep, Rvx16s* pDst, int64_t dstStep,
                                      RvxiPointL dstOffset, RvxiSizeL dstSize, const RvxiResizeSpec* pSpec,
                                      Rvx8u* pBuffer);
RvxStatus rvxiResizeNearest_16s_C3R_L(const Rvx16s* pSrc, int64_t srcStep, Rvx16s* pDst, int64_t dstStep,
                                      RvxiPointL dstOffset, RvxiSizeL dstSize, const RvxiResizeSpec* pSpec,
                                      Rvx8u* pBuffer);
RvxStatus rvxiResizeNearest_16s_C4R_L(const Rvx16s* pSrc, int64_t srcStep, Rvx16s* pDst, int64_t dstStep,
                                      RvxiPointL dstOffset, RvxiSizeL dstSize, const RvxiResizeSpec* pSpec,
                                      Rvx8u* pBuffer);
RvxStatus rvxiResizeNearest_32f_C1R_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pDst, int64_t dstStep,
                                      RvxiPointL dstOffset, RvxiSizeL dstSize, const RvxiResizeSpec* pSpec,
                                      Rvx8u* pBuffer);
RvxStatus rvxiResizeNearest_32f_C3R_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pDst, int64_t dstStep,
                                      RvxiPointL dstOffset, RvxiSizeL dstSize, const RvxiResizeSpec* pSpec,
                                      Rvx8u* pBuffer);
RvxStatus rvxiResizeNearest_32f_C4R_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pDst, int64_t dstStep,
                                      RvxiPointL dstOffset, RvxiSizeL dstSize, const RvxiResizeSpec* pSpec,
                                      Rvx8u* pBuffer);
/** @} */

/** @name Super-sampling resizing
 * Writes a tile as nearest resizing does, each pixel the mean of the source area under it: rvxiResizeSuperInit tells
 * how. The source rows under a destination row are summed first, each weighted by its share, then the columns, and
 * the sum is multiplied by the reciprocal of the area, all in single precision and the current rounding mode, which
 * also rounds integer results before they are saturated. With a width or a height unchanged, that axis is read as it
 * stands; with both, the tile is copied.
 *
 * The frequent horizontal ratios 2:1, 3:2, 4:3, 5:4, 6:5, 9:8, 3:1, 5:2, 5:3, 7:3, 9:4, 10:7, 4:1, 7:2, 8:3 and 8:1
 * (in lowest terms; fewer with more channels) weigh whole periods of the source with fixed weights and orders, thirds
 * one unit in the last place below the nearest, and partial periods at the ends of a tile with the specification's
 * weights. So with those ratios an integer pixel can differ by one between tilings where its mean lies next to a
 * half. Halving one-channel 8u pixels on both axes rounds the sum of four to nearest, ties to even, in every rounding
 * mode; halving 32f pixels on both axes sums the two rows first, so that negative zeros give -0.
 *
 * @param pSrc The source pixel that rvxiResizeGetSrcOffset reports for `dstOffset`.
 * @param srcStep,dstStep In bytes, of either sign. They are not compared with the length of a row.
 * @param pBuffer At least the size that rvxiResizeGetBufferSize reports for the tile and the channels.
 * @return In this order: #rvxStsNullPointer; #rvxStsNoOperation for a width or height of 0; #rvxStsBadSpec for a block
 *         that is no resize specification of this form (`_L`: also one for 64f images); #rvxStsBadSize;
 *         #rvxStsBadStep for a step that is no multiple of the element size; #rvxStsOutOfRange for an offset outside
 *         the destination image; #rvxStsNotSupported for an antialiasing specification; #rvxStsBadSpec for one of
 *         another interpolation. With the tile written: #rvxStsSizeReduced if `dstSize` by itself exceeds the
 *         destination image; a tile that is clipped only because of its offset gives #rvxStsNoError.
 * @{ */
RvxStatus rvxiResizeSuper_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiPoint dstOffset,
                                 RvxiSize dstSize, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeSuper_8u_C3R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiPoint dstOffset,
                                 RvxiSize dstSize, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeSuper_8u_C4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiPoint dstOffset,
                                 RvxiSize dstSize, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeSuper_16u_C1R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiPoint dstOffset,
                                  RvxiSize dstSize, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeSuper_16u_C3R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiPoint dstOffset,
                                  RvxiSize dstSize, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeSuper_16u_C4R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiPoint dstOffset,
                                  RvxiSize dstSize, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeSuper_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiPoint dstOffset,
                                  RvxiSize dstSize, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeSuper_16s_C3R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiPoint dstOffset,
                                  RvxiSize dstSize, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeSuper_16s_C4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiPoint dstOffset,
                                  RvxiSize dstSize, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeSuper_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiPoint dstOffset,
                                  RvxiSize dstSize, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeSuper_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiPoint dstOffset,
                                  RvxiSize dstSize, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeSuper_32f_C4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiPoint dstOffset,
                                  RvxiSize dstSize, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeSuper_8u_C1R_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pDst, int64_t dstStep,
                                   RvxiPointL dstOffset, RvxiSizeL dstSize, const RvxiResizeSpec* pSpec,
                                   Rvx8u* pBuffer);
RvxStatus rvxiResizeSuper_8u_C3R_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pDst, int64_t dstStep,
                                   RvxiPointL dstOffset, RvxiSizeL dstSize, const RvxiResizeSpec* pSpec,
                                   Rvx8u* pBuffer);
RvxStatus rvxiResizeSuper_8u_C4R_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pDst, int64_t dstStep,
                                   RvxiPointL dstOffset, RvxiSizeL dstSize, const RvxiResizeSpec* pSpec,
                                   Rvx8u* pBuffer);
RvxStatus rvxiResizeSuper_16u_C1R_L(const Rvx16u* pSrc, int64_t srcStep, Rvx16u* pDst, int64_t dstStep,
                                    RvxiPointL dstOffset, RvxiSizeL dstSize, const RvxiResizeSpec* pSpec,
                                    Rvx8u* pBuffer);
RvxStatus rvxiResizeSuper_16u_C3R_L(const Rvx16u* pSrc, int64_t srcStep, Rvx16u* pDst, int64_t dstStep,
                                    RvxiPointL dstOffset, RvxiSizeL dstSize, const RvxiResizeSpec* pSpec,
                                    Rvx8u* pBuffer);
RvxStatus rvxiResizeSuper_16u_C4R_L(const Rvx16u* pSrc, int64_t srcStep, Rvx16u* pDst, int64_t dstStep,
                                    RvxiPointL dstOffset, RvxiSizeL dstSize, const RvxiResizeSpec* pSpec,
                                    Rvx8u* pBuffer);
RvxStatus rvxiResizeSuper_16s_C1R_L(const Rvx16s* pSrc, int64_t srcStep, Rvx16s* pDst, int64_t dstStep,
                                    RvxiPointL dstOffset, RvxiSizeL dstSize, const RvxiResizeSpec* pSpec,
                                    Rvx8u* pBuffer);
RvxStatus rvxiResizeSuper_16s_C3R_L(const Rvx16s* pSrc, int64_t srcStep, Rvx16s* pDst, int64_t dstStep,
                                    RvxiPointL dstOffset, RvxiSizeL dstSize, const RvxiResizeSpec* pSpec,
                                    Rvx8u* pBuffer);
RvxStatus rvxiResizeSuper_16s_C4R_L(const Rvx16s* pSrc, int64_t srcStep, Rvx16s* pDst, int64_t dstStep,
                                    RvxiPointL dstOffset, RvxiSizeL dstSize, const RvxiResizeSpec* pSpec,
                                    Rvx8u* pBuffer);
RvxStatus rvxiResizeSuper_32f_C1R_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pDst, int64_t dstStep,
                                    RvxiPointL dstOffset, RvxiSizeL dstSize, const RvxiResizeSpec* pSpec,
                                    Rvx8u* pBuffer);
RvxStatus rvxiResizeSuper_32f_C3R_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pDst, int64_t dstStep,
                                    RvxiPointL dstOffset, RvxiSizeL dstSize, const RvxiResizeSpec* pSpec,
                                    Rvx8u* pBuffer);
RvxStatus rvxiResizeSuper_32f_C4R_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pDst, int64_t dstStep,
                                    RvxiPointL dstOffset, RvxiSizeL dstSize, const RvxiResizeSpec* pSpec,
                                    Rvx8u* pBuffer);
/** @} */

/** @name Linear resizing
 * Writes a tile as nearest resizing does, blending two by two source pixels: first along the rows, then between them.
 *
 * 16u, 16s and 32f are computed in single precision, 64f in double precision; integer results are rounded in the
 * caller's rounding mode. 8u is computed in fixed point, with weights of 14 bits, and halves are rounded up. Where a
 * tap would leave the source on a replicated side, the pixel is blended along that edge alone, for 8u with one rounding
 * in place of two. A tap of weight 0 is still read, so a NaN or an infinity spreads to its neighbours.
 *
 * @param pSrc As for nearest resizing. Taps may lie before it, as far as rvxiResizeGetBorderSize says.
 * @param border rvxBorderReplicate, with an in-memory flag for each side of the source *image* beyond which pixels may
 *        be read, or rvxBorderInMem alone.
 * @param pBorderValue Not read; may be null.
 * @return #rvxStsBadBorder first, then as for nearest resizing. A linear specification built for another kind of
 *         element is #rvxStsBadSpec: the last error, except that the 64f and `_L` forms tell 64f from the other kinds
 *         when they first look at the block.
 * @{ */
RvxStatus rvxiResizeLinear_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiPoint dstOffset,
                                  RvxiSize dstSize, RvxiBorderType border, const Rvx8u* pBorderValue,
                                  const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLinear_8u_C3R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiPoint dstOffset,
                                  RvxiSize dstSize, RvxiBorderType border, const Rvx8u* pBorderValue,
                                  const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLinear_8u_C4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiPoint dstOffset,
                                  RvxiSize dstSize, RvxiBorderType border, const Rvx8u* pBorderValue,
                                  const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLinear_16u_C1R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiPoint dstOffset,
                                   RvxiSize dstSize, RvxiBorderType border, const Rvx16u* pBorderValue,
                                   const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLinear_16u_C3R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiPoint dstOffset,
                                   RvxiSize dstSize, RvxiBorderType border, const Rvx16u* pBorderValue,
                                   const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLinear_16u_C4R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiPoint dstOffset,
                                   RvxiSize dstSize, RvxiBorderType border, const Rvx16u* pBorderValue,
                                   const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLinear_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiPoint dstOffset,
                                   RvxiSize dstSize, RvxiBorderType border, const Rvx16s* pBorderValue,
                                   const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLinear_16s_C3R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiPoint dstOffset,
                                   RvxiSize dstSize, RvxiBorderType border, const Rvx16s* pBorderValue,
                                   const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLinear_16s_C4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiPoint dstOffset,
                                   RvxiSize dstSize, RvxiBorderType border, const Rvx16s* pBorderValue,
                                   const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLinear_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiPoint dstOffset,
                                   RvxiSize dstSize, RvxiBorderType border, const Rvx32f* pBorderValue,
                                   const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLinear_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiPoint dstOffset,
                                   RvxiSize dstSize, RvxiBorderType border, const Rvx32f* pBorderValue,
                                   const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLinear_32f_C4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiPoint dstOffset,
                                   RvxiSize dstSize, RvxiBorderType border, const Rvx32f* pBorderValue,
                                   const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLinear_64f_C1R(const Rvx64f* pSrc, int srcStep, Rvx64f* pDst, int dstStep, RvxiPoint dstOffset,
                                   RvxiSize dstSize, RvxiBorderType border, const Rvx64f* pBorderValue,
                                   const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLinear_64f_C3R(const Rvx64f* pSrc, int srcStep, Rvx64f* pDst, int dstStep, RvxiPoint dstOffset,
                                   RvxiSize dstSize, RvxiBorderType border, const Rvx64f* pBorderValue,
                                   const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLinear_64f_C4R(const Rvx64f* pSrc, int srcStep, Rvx64f* pDst, int dstStep, RvxiPoint dstOffset,
                                   RvxiSize dstSize, RvxiBorderType border, const Rvx64f* pBorderValue,
                                   const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLinear_8u_C1R_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pDst, int64_t dstStep,
                                    RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                    const Rvx8u* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLinear_8u_C3R_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pDst, int64_t dstStep,
                                    RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                    const Rvx8u* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLinear_8u_C4R_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pDst, int64_t dstStep,
                                    RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                    const Rvx8u* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLinear_16u_C1R_L(const Rvx16u* pSrc, int64_t srcStep, Rvx16u* pDst, int64_t dstStep,
                                     RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                     const Rvx16u* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLinear_16u_C3R_L(const Rvx16u* pSrc, int64_t srcStep, Rvx16u* pDst, int64_t dstStep,
                                     RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                     const Rvx16u* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLinear_16u_C4R_L(const Rvx16u* pSrc, int64_t srcStep, Rvx16u* pDst, int64_t dstStep,
                                     RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                     const Rvx16u* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLinear_16s_C1R_L(const Rvx16s* pSrc, int64_t srcStep, Rvx16s* pDst, int64_t dstStep,
                                     RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                     const Rvx16s* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLinear_16s_C3R_L(const Rvx16s* pSrc, int64_t srcStep, Rvx16s* pDst, int64_t dstStep,
                                     RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                     const Rvx16s* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLinear_16s_C4R_L(const Rvx16s* pSrc, int64_t srcStep, Rvx16s* pDst, int64_t dstStep,
                                     RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                     const Rvx16s* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLinear_32f_C1R_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pDst, int64_t dstStep,
                                     RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                     const Rvx32f* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLinear_32f_C3R_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pDst, int64_t dstStep,
                                     RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                     const Rvx32f* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLinear_32f_C4R_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pDst, int64_t dstStep,
                                     RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                     const Rvx32f* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLinear_64f_C1R_L(const Rvx64f* pSrc, int64_t srcStep, Rvx64f* pDst, int64_t dstStep,
                                     RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                     const Rvx64f* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLinear_64f_C3R_L(const Rvx64f* pSrc, int64_t srcStep, Rvx64f* pDst, int64_t dstStep,
                                     RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                     const Rvx64f* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLinear_64f_C4R_L(const Rvx64f* pSrc, int64_t srcStep, Rvx64f* pDst, int64_t dstStep,
                                     RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                     const Rvx64f* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
/** @} */

/** @name Cubic resizing
 * Writes a tile from four by four source pixels each, with the arguments and statuses of linear resizing.
 *
 * Sums are formed in single precision. Integer results are rounded in the caller's rounding mode and saturated; a NaN,
 * which only the cubic's parameters can cause there, gives the type's minimum. 32f results keep their overshoot. Where
 * taps are replicated, the sums are grouped differently, so the last bit may differ from that of a padded source.
 * @{ */
RvxStatus rvxiResizeCubic_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiPoint dstOffset,
                                 RvxiSize dstSize, RvxiBorderType border, const Rvx8u* pBorderValue,
                                 const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeCubic_8u_C3R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiPoint dstOffset,
                                 RvxiSize dstSize, RvxiBorderType border, const Rvx8u* pBorderValue,
                                 const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeCubic_8u_C4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiPoint dstOffset,
                                 RvxiSize dstSize, RvxiBorderType border, const Rvx8u* pBorderValue,
                                 const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeCubic_16u_C1R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiPoint dstOffset,
                                  RvxiSize dstSize, RvxiBorderType border, const Rvx16u* pBorderValue,
                                  const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeCubic_16u_C3R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiPoint dstOffset,
                                  RvxiSize dstSize, RvxiBorderType border, const Rvx16u* pBorderValue,
                                  const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeCubic_16u_C4R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiPoint dstOffset,
                                  RvxiSize dstSize, RvxiBorderType border, const Rvx16u* pBorderValue,
                                  const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeCubic_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiPoint dstOffset,
                                  RvxiSize dstSize, RvxiBorderType border, const Rvx16s* pBorderValue,
                                  const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeCubic_16s_C3R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiPoint dstOffset,
                                  RvxiSize dstSize, RvxiBorderType border, const Rvx16s* pBorderValue,
                                  const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeCubic_16s_C4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiPoint dstOffset,
                                  RvxiSize dstSize, RvxiBorderType border, const Rvx16s* pBorderValue,
                                  const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeCubic_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiPoint dstOffset,
                                  RvxiSize dstSize, RvxiBorderType border, const Rvx32f* pBorderValue,
                                  const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeCubic_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiPoint dstOffset,
                                  RvxiSize dstSize, RvxiBorderType border, const Rvx32f* pBorderValue,
                                  const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeCubic_32f_C4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiPoint dstOffset,
                                  RvxiSize dstSize, RvxiBorderType border, const Rvx32f* pBorderValue,
                                  const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeCubic_8u_C1R_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pDst, int64_t dstStep,
                                   RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                   const Rvx8u* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeCubic_8u_C3R_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pDst, int64_t dstStep,
                                   RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                   const Rvx8u* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeCubic_8u_C4R_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pDst, int64_t dstStep,
                                   RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                   const Rvx8u* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeCubic_16u_C1R_L(const Rvx16u* pSrc, int64_t srcStep, Rvx16u* pDst, int64_t dstStep,
                                    RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                    const Rvx16u* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeCubic_16u_C3R_L(const Rvx16u* pSrc, int64_t srcStep, Rvx16u* pDst, int64_t dstStep,
                                    RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                    const Rvx16u* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeCubic_16u_C4R_L(const Rvx16u* pSrc, int64_t srcStep, Rvx16u* pDst, int64_t dstStep,
                                    RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                    const Rvx16u* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeCubic_16s_C1R_L(const Rvx16s* pSrc, int64_t srcStep, Rvx16s* pDst, int64_t dstStep,
                                    RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                    const Rvx16s* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeCubic_16s_C3R_L(const Rvx16s* pSrc, int64_t srcStep, Rvx16s* pDst, int64_t dstStep,
                                    RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                    const Rvx16s* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeCubic_16s_C4R_L(const Rvx16s* pSrc, int64_t srcStep, Rvx16s* pDst, int64_t dstStep,
                                    RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                    const Rvx16s* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeCubic_32f_C1R_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pDst, int64_t dstStep,
                                    RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                    const Rvx32f* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeCubic_32f_C3R_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pDst, int64_t dstStep,
                                    RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                    const Rvx32f* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeCubic_32f_C4R_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pDst, int64_t dstStep,
                                    RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                    const Rvx32f* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
/** @} */

/** @name Lanczos resizing
 * Writes a tile from four by four or six by six source pixels each; otherwise as cubic resizing.
 * @{ */
RvxStatus rvxiResizeLanczos_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiPoint dstOffset,
                                   RvxiSize dstSize, RvxiBorderType border, const Rvx8u* pBorderValue,
                                   const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLanczos_8u_C3R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiPoint dstOffset,
                                   RvxiSize dstSize, RvxiBorderType border, const Rvx8u* pBorderValue,
                                   const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLanczos_8u_C4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiPoint dstOffset,
                                   RvxiSize dstSize, RvxiBorderType border, const Rvx8u* pBorderValue,
                                   const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLanczos_16u_C1R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiPoint dstOffset,
                                    RvxiSize dstSize, RvxiBorderType border, const Rvx16u* pBorderValue,
                                    const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLanczos_16u_C3R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiPoint dstOffset,
                                    RvxiSize dstSize, RvxiBorderType border, const Rvx16u* pBorderValue,
                                    const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLanczos_16u_C4R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiPoint dstOffset,
                                    RvxiSize dstSize, RvxiBorderType border, const Rvx16u* pBorderValue,
                                    const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLanczos_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiPoint dstOffset,
                                    RvxiSize dstSize, RvxiBorderType border, const Rvx16s* pBorderValue,
                                    const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLanczos_16s_C3R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiPoint dstOffset,
                                    RvxiSize dstSize, RvxiBorderType border, const Rvx16s* pBorderValue,
                                    const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLanczos_16s_C4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiPoint dstOffset,
                                    RvxiSize dstSize, RvxiBorderType border, const Rvx16s* pBorderValue,
                                    const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLanczos_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiPoint dstOffset,
                                    RvxiSize dstSize, RvxiBorderType border, const Rvx32f* pBorderValue,
                                    const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLanczos_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiPoint dstOffset,
                                    RvxiSize dstSize, RvxiBorderType border, const Rvx32f* pBorderValue,
                                    const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLanczos_32f_C4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiPoint dstOffset,
                                    RvxiSize dstSize, RvxiBorderType border, const Rvx32f* pBorderValue,
                                    const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLanczos_8u_C1R_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pDst, int64_t dstStep,
                                     RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                     const Rvx8u* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLanczos_8u_C3R_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pDst, int64_t dstStep,
                                     RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                     const Rvx8u* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLanczos_8u_C4R_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pDst, int64_t dstStep,
                                     RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                     const Rvx8u* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLanczos_16u_C1R_L(const Rvx16u* pSrc, int64_t srcStep, Rvx16u* pDst, int64_t dstStep,
                                      RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                      const Rvx16u* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLanczos_16u_C3R_L(const Rvx16u* pSrc, int64_t srcStep, Rvx16u* pDst, int64_t dstStep,
                                      RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                      const Rvx16u* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLanczos_16u_C4R_L(const Rvx16u* pSrc, int64_t srcStep, Rvx16u* pDst, int64_t dstStep,
                                      RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                      const Rvx16u* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLanczos_16s_C1R_L(const Rvx16s* pSrc, int64_t srcStep, Rvx16s* pDst, int64_t dstStep,
                                      RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                      const Rvx16s* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLanczos_16s_C3R_L(const Rvx16s* pSrc, int64_t srcStep, Rvx16s* pDst, int64_t dstStep,
                                      RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                      const Rvx16s* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLanczos_16s_C4R_L(const Rvx16s* pSrc, int64_t srcStep, Rvx16s* pDst, int64_t dstStep,
                                      RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                      const Rvx16s* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLanczos_32f_C1R_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pDst, int64_t dstStep,
                                      RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                      const Rvx32f* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLanczos_32f_C3R_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pDst, int64_t dstStep,
                                      RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                      const Rvx32f* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeLanczos_32f_C4R_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pDst, int64_t dstStep,
                                      RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                      const Rvx32f* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
/** @} */

/** @name Antialiasing resizing
 * Writes the tile of `dstSize` pixels at `dstOffset` of the destination image, clipped to that image, with a
 * specification from an antialiasing Init: each destination pixel is the weighted sum of its 2 * rX by 2 * rY taps, the
 * rows filtered first (rX and rY are what rvxiResizeGetBorderSize reports). Sums are formed in single precision. Where
 * no tap leaves the source on a side that is not in memory, integers are rounded in the caller's rounding mode; in the
 * frame of pixels whose taps do, each such tap takes the nearest edge pixel, the rows are chained from the first, and
 * integers are truncated toward zero, so that a frame pixel can come out one lower than the same sum inside. Integers
 * are saturated (a NaN gives the least value); 32f is stored as computed. Any tiling gives the same pixels.
 *
 * @param pSrc The source pixel that rvxiResizeGetSrcOffset reports for `dstOffset`. Taps may lie before it, as far as
 *        the whole source image and the sides in memory reach.
 * @param srcStep,dstStep In bytes, of either sign; a whole number of elements for 16u, 16s and 32f.
 * @param border rvxBorderReplicate, with an in-memory flag for each side of the source image beyond which pixels may be
 *        read, or rvxBorderInMem alone, or with the replicate kind.
 * @param pBorderValue Not read; may be null.
 * @param pBuffer Of the size that rvxiResizeGetBufferSize reports for a tile at least as large, and this channel count.
 * @return In this order: #rvxStsBadBorder; #rvxStsNullPointer for an image, the specification or the buffer;
 *         #rvxStsNoOperation for a width or height of 0; #rvxStsBadSpec for a block that is no resize specification of
 *         this form; #rvxStsBadSize; #rvxStsBadStep; #rvxStsOutOfRange for an offset outside the destination image;
 *         #rvxStsNotSupported for a specification without antialiasing. With the tile written: #rvxStsSizeReduced if
 *         `dstSize` by itself exceeds the destination image.
 * @{ */
RvxStatus rvxiResizeAntialiasing_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiPoint dstOffset,
                                        RvxiSize dstSize, RvxiBorderType border, const Rvx8u* pBorderValue,
                                        const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeAntialiasing_8u_C3R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiPoint dstOffset,
                                        RvxiSize dstSize, RvxiBorderType border, const Rvx8u* pBorderValue,
                                        const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeAntialiasing_8u_C4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiPoint dstOffset,
                                        RvxiSize dstSize, RvxiBorderType border, const Rvx8u* pBorderValue,
                                        const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeAntialiasing_16u_C1R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep,
                                         RvxiPoint dstOffset, RvxiSize dstSize, RvxiBorderType border,
                                         const Rvx16u* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeAntialiasing_16u_C3R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep,
                                         RvxiPoint dstOffset, RvxiSize dstSize, RvxiBorderType border,
                                         const Rvx16u* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeAntialiasing_16u_C4R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep,
                                         RvxiPoint dstOffset, RvxiSize dstSize, RvxiBorderType border,
                                         const Rvx16u* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeAntialiasing_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                         RvxiPoint dstOffset, RvxiSize dstSize, RvxiBorderType border,
                                         const Rvx16s* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeAntialiasing_16s_C3R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                         RvxiPoint dstOffset, RvxiSize dstSize, RvxiBorderType border,
                                         const Rvx16s* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeAntialiasing_16s_C4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep,
                                         RvxiPoint dstOffset, RvxiSize dstSize, RvxiBorderType border,
                                         const Rvx16s* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeAntialiasing_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                         RvxiPoint dstOffset, RvxiSize dstSize, RvxiBorderType border,
                                         const Rvx32f* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeAntialiasing_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                         RvxiPoint dstOffset, RvxiSize dstSize, RvxiBorderType border,
                                         const Rvx32f* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeAntialiasing_32f_C4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep,
                                         RvxiPoint dstOffset, RvxiSize dstSize, RvxiBorderType border,
                                         const Rvx32f* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeAntialiasing_8u_C1R_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pDst, int64_t dstStep,
                                          RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                          const Rvx8u* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeAntialiasing_8u_C3R_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pDst, int64_t dstStep,
                                          RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                          const Rvx8u* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeAntialiasing_8u_C4R_L(const Rvx8u* pSrc, int64_t srcStep, Rvx8u* pDst, int64_t dstStep,
                                          RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                          const Rvx8u* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeAntialiasing_16u_C1R_L(const Rvx16u* pSrc, int64_t srcStep, Rvx16u* pDst, int64_t dstStep,
                                           RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                           const Rvx16u* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeAntialiasing_16u_C3R_L(const Rvx16u* pSrc, int64_t srcStep, Rvx16u* pDst, int64_t dstStep,
                                           RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                           const Rvx16u* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeAntialiasing_16u_C4R_L(const Rvx16u* pSrc, int64_t srcStep, Rvx16u* pDst, int64_t dstStep,
                                           RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                           const Rvx16u* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeAntialiasing_16s_C1R_L(const Rvx16s* pSrc, int64_t srcStep, Rvx16s* pDst, int64_t dstStep,
                                           RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                           const Rvx16s* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeAntialiasing_16s_C3R_L(const Rvx16s* pSrc, int64_t srcStep, Rvx16s* pDst, int64_t dstStep,
                                           RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                           const Rvx16s* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeAntialiasing_16s_C4R_L(const Rvx16s* pSrc, int64_t srcStep, Rvx16s* pDst, int64_t dstStep,
                                           RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                           const Rvx16s* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeAntialiasing_32f_C1R_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pDst, int64_t dstStep,
                                           RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                           const Rvx32f* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeAntialiasing_32f_C3R_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pDst, int64_t dstStep,
                                           RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                           const Rvx32f* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
RvxStatus rvxiResizeAntialiasing_32f_C4R_L(const Rvx32f* pSrc, int64_t srcStep, Rvx32f* pDst, int64_t dstStep,
                                           RvxiPointL dstOffset, RvxiSizeL dstSize, RvxiBorderType border,
                                           const Rvx32f* pBorderValue, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer);
/** @} */

RVX_END_DECLS

#endif
