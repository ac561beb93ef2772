// The HOG specification as it lies in the caller's block: from its tag at its first byte, a header of 32-bit fields, then
// the weights of each block pixel toward the block's four cells. The block may lie at any alignment, so the weights
// are read through copies.
#pragma once

#include <rvxip/features.h>

#include <cstdint>
#include <cstring>

#include "base/spec_tag.h"

namespace rvx::stats::hog {

/// One kind: a specification serves every type and channel count.
inline constexpr SpecTag kTag{0x4B61738F};

struct Header {
    int32_t blockOrderByColumns, cellSize, blockSize, blockStride, binCount;
    float sigma, clipThreshold;
    int32_t windowWidth, windowHeight, cellsPerBlockX, cellsPerBlockY, histogramLength, descriptorLength;

    int64_t blocksAcross() const { return (windowWidth - blockSize) / blockStride + 1; }
    int64_t blocksDown() const { return (windowHeight - blockSize) / blockStride + 1; }
};
static_assert(sizeof(Header) == 52);

/// Where the header lies, after the tag.
inline uint8_t* afterTag(RvxiHOGSpec* spec) { return reinterpret_cast<uint8_t*>(spec) + sizeof(SpecTag); }
inline const uint8_t* afterTag(const RvxiHOGSpec* spec) {
    return reinterpret_cast<const uint8_t*>(spec) + sizeof(SpecTag);
}

/// The weights of block pixel (r, c) toward cells 0 to 3 (top-left, bottom-left, top-right, bottom-right).
inline const float* weights(const RvxiHOGSpec* spec, int64_t r, int64_t c, int64_t blockSize) {
    return reinterpret_cast<const float*>(afterTag(spec) + sizeof(Header)) + 4 * (r * blockSize + c);
}

/// The size of a specification of blocks of this side: the tag, the header and the weights, with room to spare.
constexpr int64_t specBytes(int64_t blockSize) { return 72 + 16 * blockSize * blockSize; }
static_assert(sizeof(SpecTag) + sizeof(Header) <= 72);

/// Reads the header of a block that holds a specification, or else gives rvxStsBadSpec.
inline RvxStatus readHeader(const RvxiHOGSpec* spec, Header& header) {
    RVX_CHECK(checkTag(spec, kTag));
    std::memcpy(&header, afterTag(spec), sizeof header);
    return rvxStsNoError;
}

}  // namespace rvx::stats::hog
