#pragma once

#include <rvxcore.h>

namespace rvx {

/// Whether a call that reads and writes `footprint` bytes in all should store its output past the caches. Within two
/// thirds of the largest cache, a repeated call finds its output still cached, and storing through the caches is
/// quicker; beyond, the output would only evict what comes next, and going past the caches saves fetching every line
/// before it is written.
inline bool worthStreaming(int64_t footprint) {
    int cacheBytes = 0;
    return rvxGetMaxCacheSizeB(&cacheBytes) == rvxStsNoError && footprint > int64_t{cacheBytes} * 2 / 3;
}

}  // namespace rvx
