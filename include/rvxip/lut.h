/** @file
 * Look-up tables with interpolation between levels, and palettes.
 *
 * A look-up table gives each channel levels L and values V. An element x with L[k] <= x < L[k + 1] becomes
 * - V[k], for #rvxInterpNearest;
 * - the value at x of the line through the points k and k + 1, for #rvxInterpLinear;
 * - the value at x of the cubic through the four points around the segment, for #rvxInterpCubic3. If any channel has
 *   fewer than 4 levels, all channels are linear.
 *
 * Every other element stays as it is, one that equals the last level too. Integer results are rounded half up and
 * saturated. The levels should increase, but that is not checked.
 */
#ifndef RVXIP_LUT_H
#define RVXIP_LUT_H

#include "types.h"

RVX_BEGIN_DECLS

/** A prepared look-up table. It may lie at any address, but must not be moved once it is initialised. */
typedef struct RvxiLutSpec RvxiLutSpec;

/**
 * Reports the bytes of a specification with `nLevels[c]` levels in channel c. `channels` is 1, 3, 4 or
 * #rvxChannelsAC4, which has three channels of levels. The size does not depend on `roiSize`.
 * @return #rvxStsBadInterpolation, #rvxStsNullPointer, #rvxStsBadSize, #rvxStsBadChannel, #rvxStsLutTooFewLevels for
 * fewer than 2, #rvxStsBadDataType for a type other than 8u, 16u, 16s and 32f, then #rvxStsSizeOverflow.
 */
RvxStatus rvxiLUT_GetSize(RvxiInterpolationType interpolation, RvxDataType dataType, int channels, RvxiSize roiSize,
                          const int nLevels[], int* pSpecSize);

/** @name Look-up-table set-up
 * Builds a specification from the `nLevels[c]` values and levels of each channel c, which may lie outside the range of
 * the element type and are not needed afterwards. A call that fails writes nothing.
 * @return #rvxStsBadInterpolation, #rvxStsBadSize, #rvxStsNullPointer, #rvxStsBadChannel, #rvxStsNullPointer for a
 * channel's array, #rvxStsLutTooFewLevels, then #rvxStsSizeOverflow. Nearest 16u, 16s and 32f and linear 32f test the
 * arrays and the count of one channel before the next; the others test all arrays before any count.
 * @{ */
RvxStatus rvxiLUT_Init_8u(RvxiInterpolationType interpolation, int channels, RvxiSize roiSize,
                          const Rvx32s* const pValues[], const Rvx32s* const pLevels[], const int nLevels[],
                          RvxiLutSpec* pSpec);
RvxStatus rvxiLUT_Init_16u(RvxiInterpolationType interpolation, int channels, RvxiSize roiSize,
                           const Rvx32s* const pValues[], const Rvx32s* const pLevels[], const int nLevels[],
                           RvxiLutSpec* pSpec);
RvxStatus rvxiLUT_Init_16s(RvxiInterpolationType interpolation, int channels, RvxiSize roiSize,
                           const Rvx32s* const pValues[], const Rvx32s* const pLevels[], const int nLevels[],
                           RvxiLutSpec* pSpec);
RvxStatus rvxiLUT_Init_32f(RvxiInterpolationType interpolation, int channels, RvxiSize roiSize,
                           const Rvx32f* const pValues[], const Rvx32f* const pLevels[], const int nLevels[],
                           RvxiLutSpec* pSpec);
/** @} */

/** @name Look-up
 * Maps every element through its channel's table. AC4 leaves the destination's alpha as it is.
 *
 * Where levels decrease, segments overlap: the last one wins for integers and the first for 32f. Nearest 16-bit C1 and
 * C3 regions of at most 4096 pixels bisect such levels instead, so that their results can differ from a larger
 * region's.
 * @return #rvxStsNullPointer, #rvxStsBadStep for a step below 1, #rvxStsBadSize, then #rvxStsBadArgument unless the
 * specification was built for this element type and layout.
 * @{ */
RvxStatus rvxiLUT_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                         const RvxiLutSpec* pSpec);
RvxStatus rvxiLUT_8u_C3R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                         const RvxiLutSpec* pSpec);
RvxStatus rvxiLUT_8u_C4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                         const RvxiLutSpec* pSpec);
RvxStatus rvxiLUT_8u_AC4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                          const RvxiLutSpec* pSpec);
RvxStatus rvxiLUT_16u_C1R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                          const RvxiLutSpec* pSpec);
RvxStatus rvxiLUT_16u_C3R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                          const RvxiLutSpec* pSpec);
RvxStatus rvxiLUT_16u_C4R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                          const RvxiLutSpec* pSpec);
RvxStatus rvxiLUT_16u_AC4R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                           const RvxiLutSpec* pSpec);
RvxStatus rvxiLUT_16s_C1R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                          const RvxiLutSpec* pSpec);
RvxStatus rvxiLUT_16s_C3R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                          const RvxiLutSpec* pSpec);
RvxStatus rvxiLUT_16s_C4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                          const RvxiLutSpec* pSpec);
RvxStatus rvxiLUT_16s_AC4R(const Rvx16s* pSrc, int srcStep, Rvx16s* pDst, int dstStep, RvxiSize roiSize,
                           const RvxiLutSpec* pSpec);
RvxStatus rvxiLUT_32f_C1R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                          const RvxiLutSpec* pSpec);
RvxStatus rvxiLUT_32f_C3R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                          const RvxiLutSpec* pSpec);
RvxStatus rvxiLUT_32f_C4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                          const RvxiLutSpec* pSpec);
RvxStatus rvxiLUT_32f_AC4R(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                           const RvxiLutSpec* pSpec);
RvxStatus rvxiLUT_8u_C1IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, const RvxiLutSpec* pSpec);
RvxStatus rvxiLUT_8u_C3IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, const RvxiLutSpec* pSpec);
RvxStatus rvxiLUT_8u_C4IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, const RvxiLutSpec* pSpec);
RvxStatus rvxiLUT_8u_AC4IR(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, const RvxiLutSpec* pSpec);
RvxStatus rvxiLUT_16u_C1IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, const RvxiLutSpec* pSpec);
RvxStatus rvxiLUT_16u_C3IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, const RvxiLutSpec* pSpec);
RvxStatus rvxiLUT_16u_C4IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, const RvxiLutSpec* pSpec);
RvxStatus rvxiLUT_16u_AC4IR(Rvx16u* pSrcDst, int srcDstStep, RvxiSize roiSize, const RvxiLutSpec* pSpec);
RvxStatus rvxiLUT_16s_C1IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, const RvxiLutSpec* pSpec);
RvxStatus rvxiLUT_16s_C3IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, const RvxiLutSpec* pSpec);
RvxStatus rvxiLUT_16s_C4IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, const RvxiLutSpec* pSpec);
RvxStatus rvxiLUT_16s_AC4IR(Rvx16s* pSrcDst, int srcDstStep, RvxiSize roiSize, const RvxiLutSpec* pSpec);
RvxStatus rvxiLUT_32f_C1IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize, const RvxiLutSpec* pSpec);
RvxStatus rvxiLUT_32f_C3IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize, const RvxiLutSpec* pSpec);
RvxStatus rvxiLUT_32f_C4IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize, const RvxiLutSpec* pSpec);
RvxStatus rvxiLUT_32f_AC4IR(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize, const RvxiLutSpec* pSpec);
/** @} */

/** @name Palette look-up
 * Replaces each element by the palette entry that its low `nBitSize` bits select. A palette has 2^nBitSize entries; a
 * 24u entry is three bytes. C3, C4 and AC4 take one palette for each channel, and AC4 leaves the destination's alpha.
 * @return #rvxStsNullPointer, #rvxStsBadSize, #rvxStsNullPointer for a channel's palette, #rvxStsOutOfRange unless
 * `nBitSize` lies between 1 and the bits of a source element, then #rvxStsBadStep for a step below the row's bytes.
 * @{ */
RvxStatus rvxiLUTPalette_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                const Rvx8u* pTable, int nBitSize);
RvxStatus rvxiLUTPalette_8u_C3R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                const Rvx8u* const pTable[3], int nBitSize);
RvxStatus rvxiLUTPalette_8u_C4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                const Rvx8u* const pTable[4], int nBitSize);
RvxStatus rvxiLUTPalette_8u_AC4R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                 const Rvx8u* const pTable[3], int nBitSize);
RvxStatus rvxiLUTPalette_8u24u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                   const Rvx8u* pTable, int nBitSize);
RvxStatus rvxiLUTPalette_8u32u_C1R(const Rvx8u* pSrc, int srcStep, Rvx32u* pDst, int dstStep, RvxiSize roiSize,
                                   const Rvx32u* pTable, int nBitSize);
RvxStatus rvxiLUTPalette_16u_C1R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                 const Rvx16u* pTable, int nBitSize);
RvxStatus rvxiLUTPalette_16u_C3R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                 const Rvx16u* const pTable[3], int nBitSize);
RvxStatus rvxiLUTPalette_16u_C4R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                 const Rvx16u* const pTable[4], int nBitSize);
RvxStatus rvxiLUTPalette_16u_AC4R(const Rvx16u* pSrc, int srcStep, Rvx16u* pDst, int dstStep, RvxiSize roiSize,
                                  const Rvx16u* const pTable[3], int nBitSize);
RvxStatus rvxiLUTPalette_16u8u_C1R(const Rvx16u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                   const Rvx8u* pTable, int nBitSize);
RvxStatus rvxiLUTPalette_16u24u_C1R(const Rvx16u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                    const Rvx8u* pTable, int nBitSize);
RvxStatus rvxiLUTPalette_16u32u_C1R(const Rvx16u* pSrc, int srcStep, Rvx32u* pDst, int dstStep, RvxiSize roiSize,
                                    const Rvx32u* pTable, int nBitSize);
/** @} */

RVX_END_DECLS

#endif
