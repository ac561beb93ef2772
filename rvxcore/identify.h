#pragma once

#include <cpuid.h>

#include <cstdint>

namespace rvx {

struct CpuidLeaf {
    uint32_t eax, ebx, ecx, edx;
};

/// All zeros for a leaf that the processor does not have.
inline CpuidLeaf cpuid(uint32_t leaf, uint32_t subleaf = 0) {
    CpuidLeaf words{};
    __get_cpuid_count(leaf, subleaf, &words.eax, &words.ebx, &words.ecx, &words.edx);
    return words;
}

constexpr uint32_t bitField(uint32_t word, int first, int count = 1) { return word >> first & ((1u << count) - 1); }

/// Whether the system saves all the register sets that the bits of `states` name.
inline bool systemSaves(uint32_t states) {
    if (!(cpuid(1).ecx & bit_OSXSAVE)) return false;
    uint32_t saved, high;
    asm("xgetbv" : "=a"(saved), "=d"(high) : "c"(0));
    return (saved & states) == states;
}

inline constexpr uint32_t kAvxStates = 0x06, kAvx512States = 0xE6;

}  // namespace rvx
