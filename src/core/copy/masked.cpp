// Copying and filling under a mask.
#include <rvxip/copy.h>
#include <rvxip/fill.h>

#include "base/checks.h"
#include "core/copy/runs.h"
#include "frame/export.h"

namespace rvx {
namespace {

// Repeats each lane Times times in a row, over a run of Times vectors. With Times = 3 the lanes
// become 0, 0, 0, 1, 1, 1, 2 and so on, which sets one mask value beside each channel of its
// pixel.
template <int Times, class T>
RVX_INLINE Run<T, Times> repeatLanes(simd::Vec<T> v) {
    return shuffleToRun<Times>(v, [](int i) { return i / Times; });
}

/// The source is an image or a perChannel constant.
template <class Layout, class T, class Source>
RVX_OUT_OF_LINE void storeSelected(Source source, Rows<T> dst, Rows<const uint8_t> mask, Size size) {
    // N pixels are handled at a time: one vector of mask values, widened to the element size,
    // governs C vectors of elements.
    constexpr int N = simd::kLanes<T>, C = Layout::kChannels;
    const detail::Reader<Source, N> reader(source);
    // Joining the rows needs all three to be free of gaps, since one x then runs through source,
    // destination and mask alike. The mask holds one byte a pixel, so it is measured against the
    // width without C.
    if (reader.isContiguous(size.width * C) && dst.isContiguous(size.width * C) && mask.isContiguous(size.width))
        size = {size.width * size.height, 1};

    forEachRowBlock<N>(size.width, size.height, [&](int64_t x, int64_t y, auto count) RVX_INLINE_LAMBDA {
        const simd::Vec<T> selectors = simd::loadAs<T>(mask[y] + x, count);
        // Where none of these pixels is selected, the source is not read and the destination not
        // written.
        if (!simd::any(selectors != 0)) return;
        const auto perElement = repeatLanes<C>(selectors);
        forEachVector<T, C>(count * C, [&](int k, int offset, auto lanes) RVX_INLINE_LAMBDA {
            // Any nonzero mask byte selects its pixel, so 1 works as well as 255.
            auto selected = perElement[k] != 0;
            // Takes the fourth channel out of the selection, so that it keeps its value even in
            // selected pixels. One pattern serves every k, because four-channel pixels fill each
            // vector evenly.
            if constexpr (Layout::kKeepsAlpha) selected &= colorLanes<T>();
            // x counts pixels and offset counts elements, hence x * C. Elements that are not
            // selected keep what the destination held.
            simd::storeBlended(dst[y] + x * C + offset, reader.read(x * C + offset, y, lanes), selected, lanes);
        });
    });
}

// The pixels are handled as unsigned integers of the same size. Values are moved as bit patterns,
// so NaNs and negative zeros survive, and types of equal size such as 32s and 32f can share one
// instance of storeSelected.
template <class Layout, class T>
RvxStatus copyMasked(const T* pSrc, int srcStep, T* pDst, int dstStep, RvxiSize roiSize, const Rvx8u* pMask,
                     int maskStep) {
    using Bits = simd::Unsigned<T>;
    RVX_CHECK(notNull(pSrc, pDst, pMask));
    RVX_CHECK(notEmpty(roiSize));
    storeSelected<Layout>(rowsOf<Bits>(pSrc, srcStep), rowsOf<Bits>(pDst, dstStep), {pMask, maskStep}, roiSize);
    return rvxStsNoError;
}

template <class Layout, class T>
RvxStatus setMasked(const T* pValue, T* pDst, int dstStep, RvxiSize roiSize, const Rvx8u* pMask, int maskStep) {
    using Bits = simd::Unsigned<T>;
    RVX_CHECK(notNull(pDst, pMask, pValue));
    RVX_CHECK(notEmpty(roiSize));
    // This must follow the null check, as it is built from what pValue points to. The constant
    // then takes the place of the source image in storeSelected.
    const auto value = perChannel<Layout>(reinterpret_cast<const Bits*>(pValue));
    storeSelected<Layout>(value, rowsOf<Bits>(pDst, dstStep), {pMask, maskStep}, roiSize);
    return rvxStsNoError;
}

// Passes its own parameter by address, so the null check on the value cannot fail here.
template <class T>
RvxStatus setGrayMasked(T value, T* pDst, int dstStep, RvxiSize roiSize, const Rvx8u* pMask, int maskStep) {
    return setMasked<C1>(&value, pDst, dstStep, roiSize, pMask, maskStep);
}

}  // namespace

// For copies and fills alike, the AC4 exports differ from the C4 ones in leaving the fourth
// channel alone.
RVX_EXPORT(rvxiCopy_8u_C1MR, copyMasked<C1>);
RVX_EXPORT(rvxiCopy_16u_C1MR, copyMasked<C1>);
RVX_EXPORT(rvxiCopy_16s_C1MR, copyMasked<C1>);
RVX_EXPORT(rvxiCopy_32s_C1MR, copyMasked<C1>);
RVX_EXPORT(rvxiCopy_32f_C1MR, copyMasked<C1>);
RVX_EXPORT(rvxiCopy_8u_C3MR, copyMasked<C3>);
RVX_EXPORT(rvxiCopy_16u_C3MR, copyMasked<C3>);
RVX_EXPORT(rvxiCopy_16s_C3MR, copyMasked<C3>);
RVX_EXPORT(rvxiCopy_32s_C3MR, copyMasked<C3>);
RVX_EXPORT(rvxiCopy_32f_C3MR, copyMasked<C3>);
RVX_EXPORT(rvxiCopy_8u_C4MR, copyMasked<C4>);
RVX_EXPORT(rvxiCopy_16u_C4MR, copyMasked<C4>);
RVX_EXPORT(rvxiCopy_16s_C4MR, copyMasked<C4>);
RVX_EXPORT(rvxiCopy_32s_C4MR, copyMasked<C4>);
RVX_EXPORT(rvxiCopy_32f_C4MR, copyMasked<C4>);
RVX_EXPORT(rvxiCopy_8u_AC4MR, copyMasked<AC4>);
RVX_EXPORT(rvxiCopy_16u_AC4MR, copyMasked<AC4>);
RVX_EXPORT(rvxiCopy_16s_AC4MR, copyMasked<AC4>);
RVX_EXPORT(rvxiCopy_32s_AC4MR, copyMasked<AC4>);
RVX_EXPORT(rvxiCopy_32f_AC4MR, copyMasked<AC4>);

RVX_EXPORT(rvxiSet_8u_C1MR, setGrayMasked);
RVX_EXPORT(rvxiSet_16u_C1MR, setGrayMasked);
RVX_EXPORT(rvxiSet_16s_C1MR, setGrayMasked);
RVX_EXPORT(rvxiSet_32s_C1MR, setGrayMasked);
RVX_EXPORT(rvxiSet_32f_C1MR, setGrayMasked);
RVX_EXPORT(rvxiSet_8u_C3MR, setMasked<C3>);
RVX_EXPORT(rvxiSet_16u_C3MR, setMasked<C3>);
RVX_EXPORT(rvxiSet_16s_C3MR, setMasked<C3>);
RVX_EXPORT(rvxiSet_32s_C3MR, setMasked<C3>);
RVX_EXPORT(rvxiSet_32f_C3MR, setMasked<C3>);
RVX_EXPORT(rvxiSet_8u_C4MR, setMasked<C4>);
RVX_EXPORT(rvxiSet_16u_C4MR, setMasked<C4>);
RVX_EXPORT(rvxiSet_16s_C4MR, setMasked<C4>);
RVX_EXPORT(rvxiSet_32s_C4MR, setMasked<C4>);
RVX_EXPORT(rvxiSet_32f_C4MR, setMasked<C4>);
RVX_EXPORT(rvxiSet_8u_AC4MR, setMasked<AC4>);
RVX_EXPORT(rvxiSet_16u_AC4MR, setMasked<AC4>);
RVX_EXPORT(rvxiSet_16s_AC4MR, setMasked<AC4>);
RVX_EXPORT(rvxiSet_32s_AC4MR, setMasked<AC4>);
RVX_EXPORT(rvxiSet_32f_AC4MR, setMasked<AC4>);

}  // namespace rvx
