// Counting the set bits of lanes. The instruction is not among those that the back ends require.
#pragma once

#include <rvxcore.h>

#include "simd/vec.h"

namespace rvx::simd {

/// Whether countBits may be called. Where it is false, a kernel needs another way.
inline bool canCountBits() { return RVX_EMULATED_AVX512 || (RVX_AVX512 && ownGetFeature(rvxFeatureAvx512BitCount)); }

RVX_INLINE Vec<uint32_t> countBits(Vec<uint32_t> v) {
#if RVX_EMULATED_AVX512
    return Vec<uint32_t>::of(_mm512_popcnt_epi32(v.raw()));
#elif RVX_AVX512
    detail::Raw counts;
    asm("vpopcntd %1, %0" : "=v"(counts) : "v"(v.raw()));
    return Vec<uint32_t>::of(counts);
#else
    return generate<uint32_t>([v](int i) { return __builtin_popcount(lane(v, i)); });
#endif
}

}  // namespace rvx::simd
