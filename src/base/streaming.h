#pragma once

#include <rvxcore.h>

#include <algorithm>

#include "base/rows.h"
#include "simd/simd.h"

namespace rvx {

/// Whether a call that reads and writes `footprint` bytes in all should store its output past the caches. Within two
/// thirds of the largest cache, a repeated call finds its output still cached, and storing through the caches is
/// quicker; beyond, the output would only evict what comes next, and going past the caches saves fetching every line
/// before it is written.
inline bool worthStreaming(int64_t footprint) {
    int cacheBytes = 0;
    return rvxGetMaxCacheSizeB(&cacheBytes) == rvxStsNoError && footprint > int64_t{cacheBytes} * 2 / 3;
}

/// How far ahead of its stores a loop that writes through the caches asks for the lines it will write. The processor
/// fetches ahead of loads by itself, but fetches the line of a store only when the store is due, a few lines at a
/// time, and an output that lives in the last-level cache goes at the pace of those fetches. Not a multiple of 4 KiB,
/// at which each request would wait for the stores to the same place in an earlier page.
inline constexpr int64_t kStoreAheadBytes = 2560;

/// Whether a call that reads and writes `footprint` bytes through the caches gains from asking for the lines of its
/// stores ahead. Where they all fit in the caches of a core, the lines are at hand, and the requests only take time.
inline bool worthFetchingAhead(int64_t footprint) { return footprint > (int64_t{256} << 10); }

/// Asks for the lines of the `Bytes` bytes that lie kStoreAheadBytes beyond p, which the caller will store to.
template <int Bytes, class T>
RVX_INLINE void fetchAheadOfStores(T* p) {
    constexpr int kLineBytes = 64;
    simd::unroll<(Bytes + kLineBytes - 1) / kLineBytes>(
        [&](auto line) RVX_INLINE_LAMBDA { simd::prefetch(addBytes(p, kStoreAheadBytes + line * kLineBytes)); });
}

/// The row, pixel or element that a loop asks for ahead of its use, held to the last of the `count` that it may read: a
/// prefetch does not fault, but an address past the memory that the caller gave is no pointer of its image. Every
/// prefetch goes through it, or is bounded as plainly.
constexpr int64_t heldWithin(int64_t index, int64_t count) { return std::min(index, count - 1); }

}  // namespace rvx
