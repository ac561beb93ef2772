/*
 * Answers feature queries and fills a processor record by decoding CPUID words. Feature queries go
 * through one table that pairs each feature with a leaf, a register and a bit, and the record
 * takes most of its flags from those same queries. Nothing is kept between calls, so no order of
 * calls is needed.
 */
#include "base/processor.h"

#include <cstring>

#include "identify.h"

namespace rvx {
namespace {

struct FeatureBit {
    uint32_t leaf;
    // A pointer to member, so that one table can name bits in different registers of a leaf.
    uint32_t CpuidLeaf::*word;
    uint32_t bit;
};

// In the order of Feature, after `always`.
constexpr FeatureBit kFeatureBits[] = {
    {1, &CpuidLeaf::edx, 1u << 4},         {1, &CpuidLeaf::edx, bit_MMX},   {1, &CpuidLeaf::edx, bit_SSE},
    {1, &CpuidLeaf::edx, bit_SSE2},        {1, &CpuidLeaf::edx, 1u << 28},  {1, &CpuidLeaf::ecx, bit_SSE3},
    {0x80000001, &CpuidLeaf::edx, bit_LM}, {1, &CpuidLeaf::ecx, bit_SSSE3}, {1, &CpuidLeaf::ecx, bit_SSE4_1},
    {1, &CpuidLeaf::ecx, bit_SSE4_2},      {1, &CpuidLeaf::ecx, bit_MOVBE}, {1, &CpuidLeaf::ecx, bit_AVX},
};

}  // namespace

bool ownHasFeature(Feature feature) {
    if (feature == Feature::always) return true;
    // `always` has no entry, hence the minus 1: sse is 3 and reads entry 2. A new enumerator needs
    // its entry at the same place.
    const FeatureBit& flag = kFeatureBits[int(feature) - 1];
    const CpuidLeaf words = cpuid(flag.leaf);
    if (!(words.*flag.word & flag.bit)) return false;
    // The flag alone is not enough: the logical processor count in EBX must also exceed one.
    if (feature == Feature::multithreading) return bitField(words.ebx, 16, 8) > 1;
    return feature != Feature::usableAvx || systemSaves(kAvxStates);
}

// The field holds the count less one, so 3 gives 4 cores.
uint32_t ownCoreCount() { return bitField(cpuid(4).eax, 26, 6) + 1; }

void ownDescribeProcessor(ProcessorRecord& record) {
    const CpuidLeaf basic = cpuid(1), caches = cpuid(2);
    // The right side is built in full before the assignment, so callersOwn still reads the old
    // value.
    record = {
        .family = bitField(basic.eax, 8, 4),
        .stepping = bitField(basic.eax, 0, 4),
        .model = bitField(basic.eax, 4, 4),
        .type = bitField(basic.eax, 12, 2),
        .featureWord = basic.edx,
        .firstCacheWord = caches.eax,
        .lastCacheWord = caches.edx,
        .mmx = ownHasFeature(Feature::mmx),
        .callersOwn = record.callersOwn,
        .sse = ownHasFeature(Feature::sse),
        .sse2 = ownHasFeature(Feature::sse2),
        .multithreading = ownHasFeature(Feature::multithreading),
        .sse3 = ownHasFeature(Feature::sse3),
        .longMode = ownHasFeature(Feature::longMode),
        .ssse3 = ownHasFeature(Feature::ssse3),
        .cores = ownCoreCount(),
        .sse41 = ownHasFeature(Feature::sse41),
        .sse42 = ownHasFeature(Feature::sse42),
        .extendedFamily = bitField(basic.eax, 20, 8),
        .extendedModel = bitField(basic.eax, 16, 4),
        .movbe = ownHasFeature(Feature::movbe),
        .avx = (basic.ecx & bit_AVX) != 0,
        .osxsave = (basic.ecx & bit_OSXSAVE) != 0,
    };
}

uint64_t ownReadTimeStamp() { return __builtin_ia32_rdtsc(); }

bool ownIsVendor(const char* vendor) {
    const CpuidLeaf words = cpuid(0);
    // CPUID spreads the vendor text over EBX, EDX, ECX in that order.
    const uint32_t text[] = {words.ebx, words.edx, words.ecx};
    return std::memcmp(text, vendor, sizeof text) == 0;
}

}  // namespace rvx
