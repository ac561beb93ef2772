// Copies between channel layouts, and channel swaps.
#include <rvxip/copy.h>

#include "base/checks.h"
#include "core/copy/regions.h"
#include "frame/export.h"

namespace rvx {
namespace {

/// Each colour to the same channel, and a gray value to all.
template <class From, class To, class T>
RvxStatus copyColors(const T* pSrc, int srcStep, T* pDst, int dstStep, RvxiSize roiSize) {
    // The fourth entry matters just where the destination has four channels: C3 to AC4 then leaves
    // each destination pixel's fourth channel as it was. From AC4 to C3 the map is read for three
    // channels, so the source's fourth channel is dropped.
    constexpr ChannelMap kMap =
        From::kChannels == 1 ? ChannelMap::duplicating(kFormat<T, To>)
                             : ChannelMap{sizeof(T), From::kChannels, To::kChannels, {0, 1, 2, ChannelMap::kKept}};
    RVX_CHECK(notNull(pSrc, pDst));
    RVX_CHECK(notEmpty(roiSize));
    moveChannels({pSrc, srcStep}, {pDst, dstStep}, roiSize, kMap);
    return rvxStsNoError;
}

/// The order of a swap's checks. Image pointers always come first, and the entries of the order last.
enum class Checks { stepSizeOrder, orderStepSize, orderSizeStep };

// A call with several bad arguments gets the status of the first check that fails, so the order of
// these lines is part of the result. A null pOrder together with a zero step, for example, gives
// rvxStsBadStep under stepSizeOrder, but the null pointer's status under the other two orders.
// Negative steps pass, as just zero is refused.
RvxStatus checkSwap(Checks checks, SrcRows src, DstRows dst, Size size, const int* pOrder) {
    RVX_CHECK(notNull(src.origin, dst.origin));
    if (checks != Checks::stepSizeOrder) RVX_CHECK(notNull(pOrder));
    if (checks == Checks::orderSizeStep) RVX_CHECK(notEmpty(size));
    RVX_CHECK(require(src.step != 0 && dst.step != 0, rvxStsBadStep));
    RVX_CHECK(notEmpty(size));
    // This decides something just for stepSizeOrder, since the other orders have tested pOrder
    // above.
    return notNull(pOrder);
}

// Turns the caller's order into a ChannelMap and hands it to moveChannels. All entries are checked
// while the map is built, before a pixel is written, so a bad order leaves the destination
// untouched.
RvxStatus swapChannels(Checks checks, SrcRows src, PixelFormat from, DstRows dst, PixelFormat to, Size size,
                       const int* pOrder, uint32_t value = 0) {
    RVX_CHECK(checkSwap(checks, src, dst, size, pOrder));
    const bool addsChannel = to.channels > from.channels;
    // The fourth entry starts as kKept and stays so unless the loop below reaches it. A
    // four-channel destination with three colors() thus keeps its fourth channel, and pOrder needs
    // just three entries. The element size is taken from the destination format, so both formats
    // must share it.
    ChannelMap map{to.elementBytes, from.channels, to.channels, {0, 0, 0, ChannelMap::kKept}, value};
    for (int c = 0; c < to.colors(); ++c) {
        const int entry = loadValue(pOrder + c);
        // With a channel added, an entry may be any number from 0 up, as those past the source's
        // colours have a meaning of their own below. Otherwise each entry must name a source
        // colour.
        RVX_CHECK(require(entry >= 0 && (addsChannel || entry < from.colors()), rvxStsBadChannelOrder));
        // From C3 to C4, the order {2, 1, 0, 3} gives the map {2, 1, 0, kValue}, and {2, 1, 0, 4}
        // gives {2, 1, 0, kKept}. With a C4 source, 3 is an ordinary channel and takes the first
        // branch.
        map.from[c] = entry < from.colors() ? entry : entry == 3 ? ChannelMap::kValue : ChannelMap::kKept;
    }
    moveChannels(src, dst, size, map);
    return rvxStsNoError;
}

template <class From, class To = From, class T>
RvxStatus swap(const T* pSrc, int srcStep, T* pDst, int dstStep, RvxiSize roiSize, const int* pOrder) {
    // Of the exports below, this holds for 8u C3 alone.
    constexpr bool kThreeBytes = kPixelBytes<T, From> == 3;
    // Picks the order of checks for each export: swaps from C4 to C3 and the 8u C3 swap test the
    // order and size before the steps, while the others test the steps first and the order last.
    constexpr bool kSizeBeforeStep = From::kChannels != To::kChannels || kThreeBytes;
    // In place, the source step has only to pass its check.
    if (kThreeBytes && pSrc == pDst && srcStep != 0) srcStep = dstStep;
    return swapChannels(kSizeBeforeStep ? Checks::orderSizeStep : Checks::stepSizeOrder, {pSrc, srcStep},
                        kFormat<T, From>, {pDst, dstStep}, kFormat<T, To>, roiSize, pOrder);
}

// The added value lands in each destination channel whose order entry is 3, which may be several
// channels or none.
template <class T>
RvxStatus swapAndAdd(const T* pSrc, int srcStep, T* pDst, int dstStep, RvxiSize roiSize, const int* pOrder, T value) {
    // The value travels as raw bytes, so a float is not converted. The word starts at zero because
    // a narrow type fills just its first bytes: on a little-endian processor a 16-bit -1 becomes
    // 0x0000FFFF, from which BlockMap takes the two low bytes.
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof value);
    return swapChannels(Checks::orderSizeStep, {pSrc, srcStep}, kFormat<T, C3>, {pDst, dstStep}, kFormat<T, C4>,
                        roiSize, pOrder, bits);
}

// Source and destination are the same rows, so moveInBlocks declines and moveGroups does the work.
// That is sound because it loads a whole group before storing it, and equal channel counts put
// each group back where it came from.
template <class Layout, Checks Order>
RvxStatus swapInPlace(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize, const int* pOrder) {
    const DstRows image{pSrcDst, srcDstStep};
    return swapChannels(Order, image, kFormat<Rvx8u, Layout>, image, kFormat<Rvx8u, Layout>, roiSize, pOrder);
}

}  // namespace

RVX_EXPORT(rvxiCopy_8u_AC4C3R, copyColors<AC4, C3>);
RVX_EXPORT(rvxiCopy_16u_AC4C3R, copyColors<AC4, C3>);
RVX_EXPORT(rvxiCopy_16s_AC4C3R, copyColors<AC4, C3>);
RVX_EXPORT(rvxiCopy_32s_AC4C3R, copyColors<AC4, C3>);
RVX_EXPORT(rvxiCopy_32f_AC4C3R, copyColors<AC4, C3>);
RVX_EXPORT(rvxiCopy_8u_C3AC4R, copyColors<C3, AC4>);
RVX_EXPORT(rvxiCopy_16u_C3AC4R, copyColors<C3, AC4>);
RVX_EXPORT(rvxiCopy_16s_C3AC4R, copyColors<C3, AC4>);
RVX_EXPORT(rvxiCopy_32s_C3AC4R, copyColors<C3, AC4>);
RVX_EXPORT(rvxiCopy_32f_C3AC4R, copyColors<C3, AC4>);

RVX_EXPORT(rvxiDup_8u_C1C3R, copyColors<C1, C3>);
RVX_EXPORT(rvxiDup_8u_C1C4R, copyColors<C1, C4>);

RVX_EXPORT(rvxiSwapChannels_8u_C3R, swap<C3>);
RVX_EXPORT(rvxiSwapChannels_16u_C3R, swap<C3>);
RVX_EXPORT(rvxiSwapChannels_16s_C3R, swap<C3>);
RVX_EXPORT(rvxiSwapChannels_32s_C3R, swap<C3>);
RVX_EXPORT(rvxiSwapChannels_32f_C3R, swap<C3>);
RVX_EXPORT(rvxiSwapChannels_8u_C4R, swap<C4>);
RVX_EXPORT(rvxiSwapChannels_16u_C4R, swap<C4>);
RVX_EXPORT(rvxiSwapChannels_16s_C4R, swap<C4>);
RVX_EXPORT(rvxiSwapChannels_32s_C4R, swap<C4>);
RVX_EXPORT(rvxiSwapChannels_32f_C4R, swap<C4>);
RVX_EXPORT(rvxiSwapChannels_8u_AC4R, swap<AC4>);
RVX_EXPORT(rvxiSwapChannels_16u_AC4R, swap<AC4>);
RVX_EXPORT(rvxiSwapChannels_16s_AC4R, swap<AC4>);
RVX_EXPORT(rvxiSwapChannels_32s_AC4R, swap<AC4>);
RVX_EXPORT(rvxiSwapChannels_32f_AC4R, swap<AC4>);
RVX_EXPORT(rvxiSwapChannels_8u_C4C3R, swap<C4, C3>);
RVX_EXPORT(rvxiSwapChannels_16u_C4C3R, swap<C4, C3>);
RVX_EXPORT(rvxiSwapChannels_16s_C4C3R, swap<C4, C3>);
RVX_EXPORT(rvxiSwapChannels_32s_C4C3R, swap<C4, C3>);
RVX_EXPORT(rvxiSwapChannels_32f_C4C3R, swap<C4, C3>);
// No layouts are given here, as swapAndAdd fixes them to C3 and C4.
RVX_EXPORT(rvxiSwapChannels_8u_C3C4R, swapAndAdd);
RVX_EXPORT(rvxiSwapChannels_16u_C3C4R, swapAndAdd);
RVX_EXPORT(rvxiSwapChannels_16s_C3C4R, swapAndAdd);
RVX_EXPORT(rvxiSwapChannels_32s_C3C4R, swapAndAdd);
RVX_EXPORT(rvxiSwapChannels_32f_C3C4R, swapAndAdd);
// The two in-place swaps differ in their checks: C3 reports a null order after a bad step or size,
// C4 before them.
RVX_EXPORT(rvxiSwapChannels_8u_C3IR, swapInPlace<C3, Checks::stepSizeOrder>);
RVX_EXPORT(rvxiSwapChannels_8u_C4IR, swapInPlace<C4, Checks::orderStepSize>);

}  // namespace rvx
