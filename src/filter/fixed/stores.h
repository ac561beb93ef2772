// Destination rows of the fixed filters, through the caches or, for large outputs, past them.
#pragma once

#include <algorithm>

#include "base/carver.h"
#include "base/geometry.h"
#include "base/rows.h"
#include "base/streaming.h"
#include "simd/simd.h"

namespace rvx::filter::fixed {

/// Whether to store a destination past the caches: a large one that is not the source, whose rows the caches hold
/// when the destination row is stored.
template <class Src, class Dst>
bool streamsRows(Rows<const Src> src, Rows<Dst> dst, Size roi) {
    return static_cast<const void*>(src.origin) != static_cast<const void*>(dst.origin) &&
           worthStreaming(roi.width * roi.height * int64_t{sizeof(Src) + sizeof(Dst)});
}

/// Stores value(x, count), the vector of the elements from x on, for the blocks of a row of `width` elements. With
/// `stream`, the blocks at 64-byte boundaries go past the caches; the call must then end with simd::fenceStreams.
template <class T, class F>
RVX_INLINE void storeRow(T* out, int64_t width, bool stream, F&& value) {
    constexpr int N = simd::kLanes<T>;
    const int64_t misalignment = bytesToAlignment(out);
    if (!stream || misalignment % sizeof(T)) {
        simd::forEachBlock<N>(
            width, [&](int64_t x, auto count) RVX_INLINE_LAMBDA { simd::store(out + x, value(x, count), count); });
        return;
    }
    const int64_t head = std::min<int64_t>(width, misalignment / sizeof(T));
    if (head) simd::store(out, value(0, head), head);
    int64_t x = head;
    for (; x + N <= width; x += N) simd::stream(out + x, value(x, simd::whole));
    if (x < width) simd::store(out + x, value(x, width - x), width - x);
}

}  // namespace rvx::filter::fixed
