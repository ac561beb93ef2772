#include <rvxcore.h>

#include <algorithm>

#include "exported.h"
#include "identify.h"

namespace rvx {
namespace {

struct Cache {
    int bytes = 0, lineBytes = 0;
};

/// The older summary of the second and third levels, which some virtual machines show in place of the list.
Cache summarisedCache() {
    const CpuidLeaf levels = cpuid(0x80000006);
    const uint64_t second = uint64_t{bitField(levels.ecx, 16, 16)} << 10,
                   third = uint64_t{bitField(levels.edx, 18, 14)} << 19;
    const auto bytes = int(std::min<uint64_t>(std::max(second, third), INT32_MAX));
    return {bytes, bytes ? int(bitField(levels.ecx, 0, 8)) : 0};
}

/// Vendors list their caches in the same form, but under one of two leaves.
Cache largestCache() {
    constexpr uint32_t kMostCaches = 16;
    Cache largest;
    for (const uint32_t leaf : {4u, 0x8000001Du}) {
        for (uint32_t index = 0; index < kMostCaches; ++index) {
            const CpuidLeaf cache = cpuid(leaf, index);
            if (bitField(cache.eax, 0, 5) == 0) break;
            const uint64_t line = bitField(cache.ebx, 0, 12) + 1, partitions = bitField(cache.ebx, 12, 10) + 1;
            const uint64_t ways = bitField(cache.ebx, 22, 10) + 1, sets = uint64_t{cache.ecx} + 1;
            const auto bytes = int(std::min<uint64_t>(line * partitions * ways * sets, INT32_MAX));
            if (bytes > largest.bytes) largest = {bytes, int(line)};
        }
    }
    return largest.bytes ? largest : summarisedCache();
}

uint64_t usableFeatures() {
    const uint32_t flags = cpuid(7).ebx;
    const bool wide = systemSaves(kAvx512States);
    uint64_t features = 0;
    if (flags & bit_AVX2 && systemSaves(kAvxStates)) features |= rvxFeatureAvx2;
    if (flags & bit_AVX512F && wide) features |= rvxFeatureAvx512;
    if (flags & bit_AVX512BW && wide) features |= rvxFeatureAvx512Bytes;
    if (cpuid(7).ecx & bit_AVX512VPOPCNTDQ && wide) features |= rvxFeatureAvx512BitCount;
    return features;
}

// Read once, on loading: in a virtual machine each question to the processor takes over a microsecond.
const Cache kCache = largestCache();
const uint64_t kFeatures = usableFeatures();

RvxStatus report(int bytes, int* pBytes) {
    if (!pBytes) return rvxStsNullPointer;
    *pBytes = bytes;
    return bytes ? rvxStsNoError : rvxStsNotSupported;
}

}  // namespace
}  // namespace rvx

RVX_EXPORTED RvxStatus rvxGetMaxCacheSizeB(int* pBytes) { return rvx::report(rvx::kCache.bytes, pBytes); }

RVX_EXPORTED RvxStatus rvx_get_cache_line_size(int* pBytes) { return rvx::report(rvx::kCache.lineBytes, pBytes); }

RVX_EXPORTED int ownGetFeature(uint64_t mask) { return (rvx::kFeatures & mask) == mask; }
