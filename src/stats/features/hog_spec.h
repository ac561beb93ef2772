// The HOG specification as it lies in the caller's block: a header of 32-bit fields, then the weights of each block
// pixel toward the block's four cells. It may lie at any alignment, so it is read through copies.
#pragma once

#include <rvxip/features.h>

#include <cstdint>
#include <cstring>

namespace rvx::stats::hog {

inline constexpr uint32_t kTag = 0x4B61738F;

struct Header {
    uint32_t tag;
    int32_t blockOrderByColumns, cellSize, blockSize, blockStride, binCount;
    float sigma, clipThreshold;
    int32_t windowWidth, windowHeight, cellsPerBlockX, cellsPerBlockY, histogramLength, descriptorLength;

    int64_t blocksAcross() const { return (windowWidth - blockSize) / blockStride + 1; }
    int64_t blocksDown() const { return (windowHeight - blockSize) / blockStride + 1; }
};
static_assert(sizeof(Header) == 56);

/// The weights of block pixel (r, c) toward cells 0 to 3 (top-left, bottom-left, top-right, bottom-right).
inline const float* weights(const RvxiHOGSpec* spec, int64_t r, int64_t c, int64_t blockSize) {
    return reinterpret_cast<const float*>(reinterpret_cast<const uint8_t*>(spec) + sizeof(Header)) +
           4 * (r * blockSize + c);
}

/// The size of a specification of blocks of this side.
constexpr int64_t specBytes(int64_t blockSize) { return int64_t{sizeof(Header)} + 16 * blockSize * blockSize + 16; }

/// Reads the header; false if the block does not start with the tag.
inline bool readHeader(const RvxiHOGSpec* spec, Header& header) {
    std::memcpy(&header, spec, sizeof header);
    return header.tag == kTag;
}

}  // namespace rvx::stats::hog
