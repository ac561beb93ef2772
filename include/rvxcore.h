/** @file
 * rvxcore, the support library: aligned memory and facts about the processor. Any number of threads may call it.
 */
#ifndef RVXCORE_H
#define RVXCORE_H

#include "rvxip/types.h"

RVX_BEGIN_DECLS

/** @name Memory
 * A block of `length` bytes at a multiple of 64, or null when `length` is below 1 or there is no memory.
 * @{ */
void* rvxMalloc(int length);
void* rvxMalloc_L(int64_t length);
/** @} */

/** Releases a block from either allocator. A null pointer is ignored. */
void rvxFree(void* pBlock);

/** @name Caches
 * Write the bytes of the largest cache, and of a cache line. Return #rvxStsNullPointer, or #rvxStsNotSupported with a
 * size of 0 when the processor does not tell.
 * @{ */
RvxStatus rvxGetMaxCacheSizeB(int* pBytes);
RvxStatus rvx_get_cache_line_size(int* pBytes);
/** @} */

/** The bits of ownGetFeature(). */
enum {
    rvxFeatureAvx2 = 0x00008000,
    rvxFeatureAvx512 = 0x10000000, /**< The foundation instructions. */
    rvxFeatureAvx512Bytes = 0x20000000, /**< The byte and word instructions. */
    rvxFeatureAvx512BitCount = 0x40000000, /**< The count of set bits in 32- and 64-bit lanes. */
};

/** Returns 1 when the processor and the system support every feature of the mask, and 0 otherwise. */
int ownGetFeature(uint64_t mask);

RVX_END_DECLS

#endif
