#pragma once

#include <rvxcore.h>

namespace rvx {

/// Whether an output is so large that storing it through the caches would only evict what the caller needs next.
inline bool worthStreaming(int64_t bytes) {
    constexpr int64_t kFloor = 3 << 20;
    int cacheBytes = 0;
    return bytes > kFloor && rvxGetMaxCacheSizeB(&cacheBytes) == rvxStsNoError && bytes >= cacheBytes / 2;
}

}  // namespace rvx
