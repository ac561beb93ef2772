// Splitting interleaved pixels into planes, and merging planes.
#include <rvxip/copy.h>

#include "base/checks.h"
#include "core/copy/runs.h"
#include "frame/export.h"

namespace rvx {
namespace {

// Conversions between interleaved pixels and planes start by turning the caller's array of plane
// pointers into typed rows, which readPlanes checks one by one. The kernels split and merge then
// join gapless rows into one, and work in blocks of one vector per plane against C vectors of
// pixels. Both write through a RunWriter that lives for the whole loop, because its destructor
// issues the fence that streamed stores need.
template <class T, size_t C>
using Planes = std::array<Rows<T>, C>;

/// One long row, where neither the pixels nor the planes have gaps.
template <class A, class B, size_t C>
Size mergedSize(Rows<A> pixels, const Planes<B, C>& planes, Size size) {
    // Widths are in elements here, so a pixel row is C times as long as a plane row. Testing
    // planes[0] is enough because readPlanes gives every plane the same step.
    const bool contiguous = pixels.isContiguous(size.width * int{C}) && planes[0].isContiguous(size.width);
    // A gapless 100 by 50 region becomes 5000 by 1, which leaves at most one partial block instead
    // of one per row.
    return contiguous ? Size{size.width * size.height, 1} : size;
}

template <class T, size_t C>
RVX_OUT_OF_LINE void split(Rows<const T> src, Planes<T, C> planes, Size size) {
    size = mergedSize(src, planes, size);
    // The factor 2 counts both sides, as the planes together hold as many bytes as the pixels. For
    // 1000 by 1000 pixels of three floats that is 24,000,000 bytes.
    const RunWriter writer(2 * size.width * size.height * kPixelBytes<T, Interleaved<C>>);
    forEachRowBlock<simd::kLanes<T>>(size.width, size.height, [&](int64_t x, int64_t y, auto count) RVX_INLINE_LAMBDA {
        // Here count is in pixels, while loadRun needs elements: 5 remaining pixels of three
        // channels load 15 elements, and then 5 go to each plane.
        const auto channels = simd::deinterleave(loadRun<C>(src[y] + x * C, count * int{C}));
        // The writer tests alignment at each store, so one plane may be streamed while another,
        // aligned differently, is stored normally.
        simd::unroll<C>([&](int c)
                            RVX_INLINE_LAMBDA { writer.store(planes[c][y] + x, Run<T, 1>{channels[c]}, count); });
    });
}

template <class T, size_t C>
RVX_OUT_OF_LINE void merge(Planes<const T, C> planes, Rows<T> dst, Size size) {
    size = mergedSize(dst, planes, size);
    const RunWriter writer(2 * size.width * size.height * kPixelBytes<T, Interleaved<C>>);
    forEachRowBlock<simd::kLanes<T>>(size.width, size.height, [&](int64_t x, int64_t y, auto count) RVX_INLINE_LAMBDA {
        const auto channels = makeRun<C>([&](int c) RVX_INLINE_LAMBDA { return simd::load(planes[c][y] + x, count); });
        // The interleaved run holds C elements for each pixel, so both the offset and the count
        // are scaled by C.
        writer.store(dst[y] + x * C, simd::interleave(channels), count * int{C});
    });
}

template <class Bits, size_t C, class T>
RvxStatus readPlanes(T* const* pPlanes, int step, Planes<Bits, C>& planes) {
    // The array itself must be checked before the loop reads the plane pointers from it.
    RVX_CHECK(notNull(pPlanes));
    for (size_t c = 0; c < C; ++c) {
        // The element type is passed without const, and rowsOf takes constness from the pointer,
        // so one function serves source and destination planes.
        planes[c] = rowsOf<std::remove_const_t<Bits>>(loadValue(pPlanes + c), step);
        // A failure leaves the later planes unfilled, so callers must not use the array unless the
        // status is good.
        RVX_CHECK(notNull(planes[c].origin));
    }
    return rvxStsNoError;
}

template <class Layout, class T>
RvxStatus copyToPlanes(const T* pSrc, int srcStep, T* const* pDst, int dstStep, RvxiSize roiSize) {
    using Bits = simd::Unsigned<T>;
    Planes<Bits, Layout::kChannels> planes;
    RVX_CHECK(notNull(pSrc));
    RVX_CHECK(readPlanes(pDst, dstStep, planes));
    // The size is tested last, so a null plane is reported even for an empty region.
    RVX_CHECK(notEmpty(roiSize));
    split(rowsOf<Bits>(pSrc, srcStep), planes, roiSize);
    return rvxStsNoError;
}

template <class Layout, class T>
RvxStatus copyFromPlanes(const T* const* pSrc, int srcStep, T* pDst, int dstStep, RvxiSize roiSize) {
    using Bits = simd::Unsigned<T>;
    Planes<const Bits, Layout::kChannels> planes;
    RVX_CHECK(notNull(pDst));
    RVX_CHECK(readPlanes(pSrc, srcStep, planes));
    RVX_CHECK(notEmpty(roiSize));
    merge<Bits>(planes, rowsOf<Bits>(pDst, dstStep), roiSize);
    return rvxStsNoError;
}

}  // namespace

RVX_EXPORT(rvxiCopy_8u_C3P3R, copyToPlanes<C3>);
RVX_EXPORT(rvxiCopy_16u_C3P3R, copyToPlanes<C3>);
RVX_EXPORT(rvxiCopy_16s_C3P3R, copyToPlanes<C3>);
RVX_EXPORT(rvxiCopy_32s_C3P3R, copyToPlanes<C3>);
RVX_EXPORT(rvxiCopy_32f_C3P3R, copyToPlanes<C3>);
RVX_EXPORT(rvxiCopy_8u_C4P4R, copyToPlanes<C4>);
RVX_EXPORT(rvxiCopy_16u_C4P4R, copyToPlanes<C4>);
RVX_EXPORT(rvxiCopy_16s_C4P4R, copyToPlanes<C4>);
RVX_EXPORT(rvxiCopy_32s_C4P4R, copyToPlanes<C4>);
RVX_EXPORT(rvxiCopy_32f_C4P4R, copyToPlanes<C4>);

RVX_EXPORT(rvxiCopy_8u_P3C3R, copyFromPlanes<C3>);
RVX_EXPORT(rvxiCopy_16u_P3C3R, copyFromPlanes<C3>);
RVX_EXPORT(rvxiCopy_16s_P3C3R, copyFromPlanes<C3>);
RVX_EXPORT(rvxiCopy_32s_P3C3R, copyFromPlanes<C3>);
RVX_EXPORT(rvxiCopy_32f_P3C3R, copyFromPlanes<C3>);
RVX_EXPORT(rvxiCopy_8u_P4C4R, copyFromPlanes<C4>);
RVX_EXPORT(rvxiCopy_16u_P4C4R, copyFromPlanes<C4>);
RVX_EXPORT(rvxiCopy_16s_P4C4R, copyFromPlanes<C4>);
RVX_EXPORT(rvxiCopy_32s_P4C4R, copyFromPlanes<C4>);
RVX_EXPORT(rvxiCopy_32f_P4C4R, copyFromPlanes<C4>);

}  // namespace rvx
