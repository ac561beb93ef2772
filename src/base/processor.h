// What the processor says of itself. These ask it on every call; rvxcore has the facts that kernels need.
#pragma once

#include <cstdint>

namespace rvx {

enum class Feature {
    always,
    timeStamp,
    mmx,
    sse,
    sse2,
    multithreading,
    sse3,
    longMode,
    ssse3,
    sse41,
    sse42,
    movbe,
    usableAvx
};

struct ProcessorRecord {
    uint32_t family, stepping, model, type, featureWord, firstCacheWord, lastCacheWord, mmx;
    uint32_t callersOwn;  ///< Left as it is.
    uint32_t sse, sse2, multithreading, sse3, longMode, ssse3, cores, sse41, sse42;
    uint32_t extendedFamily, extendedModel, movbe, avx, osxsave;
};

bool ownHasFeature(Feature feature);
uint32_t ownCoreCount();
void ownDescribeProcessor(ProcessorRecord& record);
uint64_t ownReadTimeStamp();
/// Compares the processor's vendor with twelve characters.
bool ownIsVendor(const char* vendor);

}  // namespace rvx
