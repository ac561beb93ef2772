// The plain and the managed copy, and the plain fill.
#include <rvxip/copy.h>
#include <rvxip/fill.h>

#include "base/carver.h"
#include "base/checks.h"
#include "core/copy/regions.h"
#include "frame/export.h"
#include "simd/simd.h"

namespace rvx {
namespace {

// The step and size types are template parameters, so the plain exports and the _L ones share this
// body whatever types their signatures use. Null pointers are reported before an empty size.
template <class Layout, class T, class Step, class RoiSize>
RvxStatus copy(const T* pSrc, Step srcStep, T* pDst, Step dstStep, RoiSize roiSize) {
    RVX_CHECK(notNull(pSrc, pDst));
    RVX_CHECK(notEmpty(roiSize));
    copyRegion({pSrc, srcStep}, {pDst, dstStep}, roiSize, kFormat<T, Layout>);
    return rvxStsNoError;
}

/// Both kinds of streaming need aligned addresses. Where only one side can have them, the loads do.
void copyRowManaged(const uint8_t* src, uint8_t* dst, int64_t length, bool streamLoads, bool streamStores) {
    // The head brings one side to an aligned address, and is cut to the row if that is shorter.
    // With a 64-byte alignment, a source 48 bytes past a boundary gives a head of 16. A row of 10
    // bytes would then be all head, leaving nothing for the loop or the tail.
    const int64_t head = std::min(length, bytesToAlignment(streamLoads ? src : dst));
    // If the head was chosen for the source, the destination is aligned after it just when both
    // began equally far from a boundary. Otherwise this row falls back to ordinary stores, as a
    // streaming store to an unaligned address faults.
    streamStores = streamStores && bytesToAlignment(dst + head) == 0;
    simd::store(dst, simd::load(src, head), head);
    int64_t x = head;
    // Steps of a whole vector keep the alignment that the head gained.
    for (; x + simd::kVectorBytes <= length; x += simd::kVectorBytes) {
        const auto bytes = streamLoads ? simd::loadStreaming(src + x) : simd::load(src + x);
        if (streamStores) simd::stream(dst + x, bytes);
        else simd::store(dst + x, bytes);
    }
    // Fewer than kVectorBytes bytes are left here, possibly none.
    simd::store(dst + x, simd::load(src + x, length - x), length - x);
}

// The flags change how the bytes travel, not the result. Each is tested by its own bit, and other
// bits are ignored.
RvxStatus copyManaged(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize, int flags) {
    RVX_CHECK(notNull(pSrc, pDst));
    RVX_CHECK(notEmpty(roiSize));
    const bool streamLoads = flags & rvxCopyNonTemporalLoad, streamStores = flags & rvxCopyNonTemporalStore;
    const Rows src{pSrc, srcStep};
    const Rows dst{pDst, dstStep};
    Size size = roiSize;
    // Rows without gaps are joined, so that head and tail are handled once instead of once a row:
    // 640 x 480 with both steps 640 becomes a single row of 307200 bytes. The width serves as a
    // byte count because a pixel is one byte.
    if (src.isContiguous(size.width) && dst.isContiguous(size.width)) size = {size.width * size.height, 1};
    for (int64_t y = 0; y < size.height; ++y) copyRowManaged(src[y], dst[y], size.width, streamLoads, streamStores);
    // Streaming accesses are weakly ordered, so one fence after the last row puts them in order
    // before the caller goes on. The first branch also serves a call with both flags, hence the
    // else.
    if (streamLoads) simd::fenceAll();
    else if (streamStores) simd::fenceStreams();
    return rvxStsNoError;
}

// pValue points to the channel values of one pixel, not to a single value for all channels.
template <class Layout, class T>
RvxStatus set(const T* pValue, T* pDst, int dstStep, RvxiSize roiSize) {
    RVX_CHECK(notNull(pDst, pValue));
    RVX_CHECK(notEmpty(roiSize));
    fillRegion(pValue, {pDst, dstStep}, roiSize, kFormat<T, Layout>);
    return rvxStsNoError;
}

// The address of the by-value parameter stays valid long enough, as the fill is done before this
// returns.
template <class T>
RvxStatus setGray(T value, T* pDst, int dstStep, RvxiSize roiSize) {
    return set<C1>(&value, pDst, dstStep, roiSize);
}

}  // namespace

RVX_EXPORT(rvxiCopy_8u_C1R, copy<C1>);
RVX_EXPORT(rvxiCopy_16u_C1R, copy<C1>);
RVX_EXPORT(rvxiCopy_16s_C1R, copy<C1>);
RVX_EXPORT(rvxiCopy_32s_C1R, copy<C1>);
RVX_EXPORT(rvxiCopy_32f_C1R, copy<C1>);
RVX_EXPORT(rvxiCopy_8u_C3R, copy<C3>);
RVX_EXPORT(rvxiCopy_16u_C3R, copy<C3>);
RVX_EXPORT(rvxiCopy_16s_C3R, copy<C3>);
RVX_EXPORT(rvxiCopy_32s_C3R, copy<C3>);
RVX_EXPORT(rvxiCopy_32f_C3R, copy<C3>);
RVX_EXPORT(rvxiCopy_8u_C4R, copy<C4>);
RVX_EXPORT(rvxiCopy_16u_C4R, copy<C4>);
RVX_EXPORT(rvxiCopy_16s_C4R, copy<C4>);
RVX_EXPORT(rvxiCopy_32s_C4R, copy<C4>);
RVX_EXPORT(rvxiCopy_32f_C4R, copy<C4>);
RVX_EXPORT(rvxiCopy_8u_AC4R, copy<AC4>);
RVX_EXPORT(rvxiCopy_16u_AC4R, copy<AC4>);
RVX_EXPORT(rvxiCopy_16s_AC4R, copy<AC4>);
RVX_EXPORT(rvxiCopy_32s_AC4R, copy<AC4>);
RVX_EXPORT(rvxiCopy_32f_AC4R, copy<AC4>);
// These reuse the templates above, with Step and RoiSize deduced anew.
RVX_EXPORT(rvxiCopy_8u_C1R_L, copy<C1>);
RVX_EXPORT(rvxiCopy_32f_C1R_L, copy<C1>);
RVX_EXPORT(rvxiCopy_8u_C3R_L, copy<C3>);
RVX_EXPORT(rvxiCopy_32f_C3R_L, copy<C3>);
RVX_EXPORT(rvxiCopy_8u_C4R_L, copy<C4>);
RVX_EXPORT(rvxiCopy_32f_C4R_L, copy<C4>);
RVX_EXPORT(rvxiCopy_8u_AC4R_L, copy<AC4>);
RVX_EXPORT(rvxiCopy_32f_AC4R_L, copy<AC4>);

RVX_EXPORT(rvxiCopyManaged_8u_C1R, copyManaged);

RVX_EXPORT(rvxiSet_8u_C1R, setGray);
RVX_EXPORT(rvxiSet_16u_C1R, setGray);
RVX_EXPORT(rvxiSet_16s_C1R, setGray);
RVX_EXPORT(rvxiSet_32s_C1R, setGray);
RVX_EXPORT(rvxiSet_32f_C1R, setGray);
RVX_EXPORT(rvxiSet_8u_C3R, set<C3>);
RVX_EXPORT(rvxiSet_16u_C3R, set<C3>);
RVX_EXPORT(rvxiSet_16s_C3R, set<C3>);
RVX_EXPORT(rvxiSet_32s_C3R, set<C3>);
RVX_EXPORT(rvxiSet_32f_C3R, set<C3>);
RVX_EXPORT(rvxiSet_8u_C4R, set<C4>);
RVX_EXPORT(rvxiSet_16u_C4R, set<C4>);
RVX_EXPORT(rvxiSet_16s_C4R, set<C4>);
RVX_EXPORT(rvxiSet_32s_C4R, set<C4>);
RVX_EXPORT(rvxiSet_32f_C4R, set<C4>);
RVX_EXPORT(rvxiSet_8u_AC4R, set<AC4>);
RVX_EXPORT(rvxiSet_16u_AC4R, set<AC4>);
RVX_EXPORT(rvxiSet_16s_AC4R, set<AC4>);
RVX_EXPORT(rvxiSet_32s_AC4R, set<AC4>);
RVX_EXPORT(rvxiSet_32f_AC4R, set<AC4>);

}  // namespace rvx
