// Copying and filling one channel of interleaved pixels, to which the caller's pointer points.
#include <rvxip/copy.h>
#include <rvxip/fill.h>

#include "base/checks.h"
#include "core/copy/runs.h"
#include "frame/export.h"

namespace rvx {
namespace {

// Each exported entry checks its pointers and size, then views the caller's memory as unsigned
// elements of the same size. From there copyStrided or fillStrided walks the rows in vector
// blocks, one element per pixel. The channel count of a layout serves only as the distance between
// those elements. No channel offset is added anywhere, so a caller selects the second channel by
// passing a pointer one element further on.
template <int SrcStride, int DstStride, class T>
RVX_OUT_OF_LINE void copyStrided(Rows<const T> src, Rows<T> dst, Size size) {
    // Blocks count pixels, not elements, so x is scaled by each side's own stride. From three
    // channels to one, the pixel at x = 2 is read at element 6 and written at element 2. At the
    // end of a row, count limits both the load and the store.
    forEachRowBlock<simd::kLanes<T>>(size.width, size.height, [&](int64_t x, int64_t y, auto count) RVX_INLINE_LAMBDA {
        simd::storeStrided<DstStride>(dst[y] + x * DstStride,
                                      simd::loadStrided<SrcStride>(src[y] + x * SrcStride, count), count);
    });
}

template <int Stride, class T>
RVX_OUT_OF_LINE void fillStrided(T value, Rows<T> dst, Size size) {
    forEachRowBlock<simd::kLanes<T>>(size.width, size.height, [&](int64_t x, int64_t y, auto count) RVX_INLINE_LAMBDA {
        // The offset x * Stride stays on the channel that dst points to, because every block
        // starts a whole number of pixels into the row.
        simd::storeStrided<Stride>(dst[y] + x * Stride, simd::Vec<T>(value), count);
    });
}

template <class From, class To, class T>
RvxStatus copyChannel(const T* pSrc, int srcStep, T* pDst, int dstStep, RvxiSize roiSize) {
    using Bits = simd::Unsigned<T>;
    // Pointers are tested before the size, so a call that has a null pointer and an empty region
    // reports the pointer.
    RVX_CHECK(notNull(pSrc, pDst));
    RVX_CHECK(notEmpty(roiSize));
    copyStrided<From::kChannels, To::kChannels>(rowsOf<Bits>(pSrc, srcStep), rowsOf<Bits>(pDst, dstStep), roiSize);
    return rvxStsNoError;
}

template <class Layout, class T>
RvxStatus setChannel(T value, T* pDst, int dstStep, RvxiSize roiSize) {
    using Bits = simd::Unsigned<T>;
    RVX_CHECK(notNull(pDst));
    RVX_CHECK(notEmpty(roiSize));
    // The cast keeps the bits where a conversion would change them: 1.0F becomes 0x3F800000, not
    // 1. It is also needed to compile, since fillStrided deduces T from both the value and the
    // rows.
    fillStrided<Layout::kChannels>(std::bit_cast<Bits>(value), rowsOf<Bits>(pDst, dstStep), roiSize);
    return rvxStsNoError;
}

}  // namespace

// Types of one size share a kernel: 16u and 16s both run copyStrided on 16-bit unsigned elements,
// and 32s and 32f on 32-bit ones.
RVX_EXPORT(rvxiCopy_8u_C3C1R, copyChannel<C3, C1>);
RVX_EXPORT(rvxiCopy_16u_C3C1R, copyChannel<C3, C1>);
RVX_EXPORT(rvxiCopy_16s_C3C1R, copyChannel<C3, C1>);
RVX_EXPORT(rvxiCopy_32s_C3C1R, copyChannel<C3, C1>);
RVX_EXPORT(rvxiCopy_32f_C3C1R, copyChannel<C3, C1>);
RVX_EXPORT(rvxiCopy_8u_C4C1R, copyChannel<C4, C1>);
RVX_EXPORT(rvxiCopy_16u_C4C1R, copyChannel<C4, C1>);
RVX_EXPORT(rvxiCopy_16s_C4C1R, copyChannel<C4, C1>);
RVX_EXPORT(rvxiCopy_32s_C4C1R, copyChannel<C4, C1>);
RVX_EXPORT(rvxiCopy_32f_C4C1R, copyChannel<C4, C1>);
RVX_EXPORT(rvxiCopy_8u_C1C3R, copyChannel<C1, C3>);
RVX_EXPORT(rvxiCopy_16u_C1C3R, copyChannel<C1, C3>);
RVX_EXPORT(rvxiCopy_16s_C1C3R, copyChannel<C1, C3>);
RVX_EXPORT(rvxiCopy_32s_C1C3R, copyChannel<C1, C3>);
RVX_EXPORT(rvxiCopy_32f_C1C3R, copyChannel<C1, C3>);
RVX_EXPORT(rvxiCopy_8u_C1C4R, copyChannel<C1, C4>);
RVX_EXPORT(rvxiCopy_16u_C1C4R, copyChannel<C1, C4>);
RVX_EXPORT(rvxiCopy_16s_C1C4R, copyChannel<C1, C4>);
RVX_EXPORT(rvxiCopy_32s_C1C4R, copyChannel<C1, C4>);
RVX_EXPORT(rvxiCopy_32f_C1C4R, copyChannel<C1, C4>);
// With equal strides on both sides, the two pointers may still select different channels, such as
// the first of the source and the third of the destination.
RVX_EXPORT(rvxiCopy_8u_C3CR, copyChannel<C3, C3>);
RVX_EXPORT(rvxiCopy_16u_C3CR, copyChannel<C3, C3>);
RVX_EXPORT(rvxiCopy_16s_C3CR, copyChannel<C3, C3>);
RVX_EXPORT(rvxiCopy_32s_C3CR, copyChannel<C3, C3>);
RVX_EXPORT(rvxiCopy_32f_C3CR, copyChannel<C3, C3>);
RVX_EXPORT(rvxiCopy_8u_C4CR, copyChannel<C4, C4>);
RVX_EXPORT(rvxiCopy_16u_C4CR, copyChannel<C4, C4>);
RVX_EXPORT(rvxiCopy_16s_C4CR, copyChannel<C4, C4>);
RVX_EXPORT(rvxiCopy_32s_C4CR, copyChannel<C4, C4>);
RVX_EXPORT(rvxiCopy_32f_C4CR, copyChannel<C4, C4>);

RVX_EXPORT(rvxiSet_8u_C3CR, setChannel<C3>);
RVX_EXPORT(rvxiSet_16u_C3CR, setChannel<C3>);
RVX_EXPORT(rvxiSet_16s_C3CR, setChannel<C3>);
RVX_EXPORT(rvxiSet_32s_C3CR, setChannel<C3>);
RVX_EXPORT(rvxiSet_32f_C3CR, setChannel<C3>);
RVX_EXPORT(rvxiSet_8u_C4CR, setChannel<C4>);
RVX_EXPORT(rvxiSet_16u_C4CR, setChannel<C4>);
RVX_EXPORT(rvxiSet_16s_C4CR, setChannel<C4>);
RVX_EXPORT(rvxiSet_32s_C4CR, setChannel<C4>);
RVX_EXPORT(rvxiSet_32f_C4CR, setChannel<C4>);

}  // namespace rvx
