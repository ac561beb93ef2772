/*
 * Checks the parameters of a HOG descriptor, writes the specification into the caller's block and
 * answers size queries about it. checkParams guards both getSize and init, so a block of the size
 * given has room for the tag, the header and four weights for each block pixel. init computes the
 * weights toward the first cell and mirrors them for the other three. The two later queries read
 * the header back, so they need a block that init has filled.
 */
#include "stats/features/hog_spec.h"

#include <cmath>
#include <limits>

#include "base/byte_count.h"
#include "base/checks.h"
#include "base/float_scope.h"
#include "base/rows.h"
#include "core/math/scalar.h"
#include "frame/export.h"

namespace rvx::stats::hog {
namespace {

RvxStatus checkParams(const RvxiHOGParams* pParams) {
    RVX_CHECK(notNull(pParams));
    const RvxiHOGParams p = loadValue(pParams);
    const int64_t cell = p.cellSize, block = p.blockSize, stride = p.blockStride;
    RVX_CHECK(require(cell >= 2 && cell <= 16, rvxStsNotSupported));
    // A block is exactly two cells a side, so with cells of at most 16 its side is at most 32, the
    // length of the arrays in init.
    RVX_CHECK(require(block <= 64 && block >= cell && block % cell == 0 && block / cell == 2, rvxStsNotSupported));
    // A stride of 0 or below would pass the multiple test and then divide.
    RVX_CHECK(require(stride > 0 && stride % cell == 0, rvxStsNotSupported));
    RVX_CHECK(require(p.binCount >= 2 && p.binCount <= 16, rvxStsNotSupported));
    RVX_CHECK(require(p.sigma > 0, rvxStsNotSupported));
    RVX_CHECK(require(p.clipThreshold > 0, rvxStsNotSupported));
    const int64_t width = p.windowSize.width, height = p.windowSize.height;
    RVX_CHECK(require(width >= block && height >= block, rvxStsBadSize));
    // With a block of 16 and a stride of 8, a width of 64 passes, while 60 gives 16 + 5 * 8 = 56
    // and fails.
    RVX_CHECK(require(width == block + (width - block) / stride * stride, rvxStsBadSize));
    RVX_CHECK(require(height == block + (height - block) / stride * stride, rvxStsBadSize));
    // The specification keeps the descriptor's length, in floats, in 32 bits.
    const ByteCount floats = ByteCount((width - block) / stride + 1) * ((height - block) / stride + 1) * 4 * p.binCount;
    RVX_CHECK(require(floats.fits<int32_t>(), rvxStsSizeOverflow));
    return rvxStsNoError;
}

RvxStatus getSize(const RvxiHOGParams* pParams, int* pSpecSize) {
    RVX_CHECK(notNull(pSpecSize));
    RVX_CHECK(checkParams(pParams));
    storeValue(pSpecSize, int(specBytes(loadValue(pParams).blockSize)));
    return rvxStsNoError;
}

RvxStatus init(const RvxiHOGParams* pParams, RvxiHOGSpec* pSpec) {
    RVX_CHECK(notNull(pParams, pSpec));
    RVX_CHECK(checkParams(pParams));
    const RvxiHOGParams p = loadValue(pParams);
    const int b = p.blockSize, cell = p.cellSize;
    Header h{p.blockOrderByColumns,
             cell,
             b,
             p.blockStride,
             p.binCount,
             p.sigma,
             p.clipThreshold,
             p.windowSize.width,
             p.windowSize.height,
             b / cell,
             b / cell,
             0,
             0};
    h.histogramLength = h.cellsPerBlockX * h.cellsPerBlockY * h.binCount;
    h.descriptorLength = int32_t(h.blocksDown() * h.blocksAcross() * h.histogramLength);

    // The weight toward the first cell along an axis falls linearly with the distance from its centre, in cells.
    float share[32], distance[32];
    for (int t = 0; t < b; ++t) {
        // For a cell of 8, pixel 3 has 1 - |3.5 / 8 - 0.5| = 0.9375 and pixel 11 has 0.0625. From
        // pixel 12, past the second cell's centre, the share would be negative, so `beyond` sets
        // those weights to 0.
        share[t] = 1 - std::fabs((float(t) + 0.5f) / float(cell) - 0.5f);
        distance[t] = float(t - b / 2) + 0.5f;
    }
    const float inverse = 1 / ((p.sigma * p.sigma) * 2);
    float first[32][32];
    for (int r = 0; r < b; ++r)
        for (int c = 0; c < b; ++c) {
            const float gauss = ownExp_32f(-(distance[r] * distance[r] + distance[c] * distance[c]) * inverse);
            const bool beyond = r >= b - cell / 2 || c >= b - cell / 2;
            first[r][c] = beyond ? 0 : share[r] * share[c] * gauss;
        }
    std::memcpy(afterTag(pSpec), &h, sizeof h);
    uint8_t* table = afterTag(pSpec) + sizeof h;
    for (int r = 0; r < b; ++r)
        for (int c = 0; c < b; ++c) {
            // The Gaussian is symmetric about the block's centre, so the other cells' weights are
            // the first cell's with the row, the column or both mirrored. The order is the one
            // that weights() promises.
            const float entry[4] = {first[r][c], first[b - 1 - r][c], first[r][b - 1 - c], first[b - 1 - r][b - 1 - c]};
            std::memcpy(table + sizeof entry * (r * b + c), entry, sizeof entry);
        }
    writeTag(pSpec, kTag);
    return rvxStsNoError;
}

RvxStatus descriptorSize(const RvxiHOGSpec* pSpec, int* pDescriptorSize) {
    RVX_CHECK(notNull(pSpec, pDescriptorSize));
    Header h;
    RVX_CHECK(readHeader(pSpec, h));
    // init limits the count of floats, not of bytes: a descriptor of 536,870,912 floats passes
    // there and is refused here.
    const int64_t bytes = int64_t{h.descriptorLength} * 4;
    RVX_CHECK(require(bytes <= std::numeric_limits<int32_t>::max(), rvxStsSizeOverflow));
    storeValue(pDescriptorSize, int(bytes));
    return rvxStsNoError;
}

RvxStatus bufferSize(const RvxiHOGSpec* pSpec, RvxiSize roiSize, int* pBufferSize) {
    RVX_CHECK(notNull(pSpec, pBufferSize));
    Header h;
    RVX_CHECK(readHeader(pSpec, h));
    RVX_CHECK(require(roiSize.height >= h.windowHeight, rvxStsBadSize));
    RVX_CHECK(require(roiSize.width >= h.windowWidth, rvxStsBadSize));
    // Each pixel takes 12 bytes: a 32-bit bin and two float votes, in three planes.
    const ByteCount bytes = ByteCount(roiSize.width) * roiSize.height * 12;
    RVX_CHECK(require(bytes.fits<int>(), rvxStsSizeOverflow));
    storeValue(pBufferSize, bytes.as<int>());
    return rvxStsNoError;
}

}  // namespace

RVX_EXPORT(rvxiHOGGetSize, getSize);
RVX_EXPORT(rvxiHOGInit, roundingToNearest<init>);
RVX_EXPORT(rvxiHOGGetDescriptorSize, descriptorSize);
RVX_EXPORT(rvxiHOGGetBufferSize, bufferSize);

}  // namespace rvx::stats::hog
