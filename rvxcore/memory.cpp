/*
 * Hands out and releases memory blocks on 64-byte boundaries, giving null for a length below 1 or
 * a failed allocation.
 */
#include <rvxcore.h>

#include "exported.h"

#include <cstdlib>
#ifdef _WIN32
#include <malloc.h>
#endif

namespace {

constexpr size_t kAlignment = 64;

void* allocate(int64_t length) {
    if (length < 1) return nullptr;
#ifdef _WIN32
    return _aligned_malloc(size_t(length), kAlignment);
#else
    void* block = nullptr;
    return posix_memalign(&block, kAlignment, size_t(length)) == 0 ? block : nullptr;
#endif
}

}  // namespace

RVX_EXPORTED void* rvxMalloc(int length) { return allocate(length); }

RVX_EXPORTED void* rvxMalloc_L(int64_t length) { return allocate(length); }

RVX_EXPORTED void rvxFree(void* pBlock) {
#ifdef _WIN32
    // Blocks from _aligned_malloc have to be released here; passing them to free would corrupt the
    // heap.
    _aligned_free(pBlock);
#else
    std::free(pBlock);
#endif
}
