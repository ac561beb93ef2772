// The plan of a convolution: which operand is the image, the output's size, the way of summing, the transform and the
// pieces of the work buffer. The exports and the buffer-size query make it by one function.
#pragma once

#include <rvxip/types.h>

#include "base/byte_count.h"
#include "base/geometry.h"

namespace rvx::convolution {

enum class Kind {
    directFull = 1,
    transformFull = 2,
    valid = 3,  ///< The general filter for one channel, direct sums for more.
    validRows = 4,  ///< Row by row for one channel, direct sums for more.
    transformValid = 5,
};

struct Plan {
    Size image, kernel, fft, tile, dst;
    const void* pImage;
    const void* pKernel;
    int64_t imageStep, kernelStep;
    int orderX = 0, orderY = 0;
    int64_t specSize = 0, initSize = 0, workSize = 0;
    ByteCount scratchSize = 0;  ///< Of the transform's images or the filter's blocks, which can outgrow any buffer.
    Kind kind;
    bool swapped = false;

    ByteCount bufferBytes() const { return scratchSize + specSize + initSize + workSize + 64; }
};

/// Plans a call of an element type and channel count that the caller has checked. Returns rvxStsBadSize for an empty
/// valid output and rvxStsSizeOverflow for a full output side beyond 32 bits.
RvxStatus makePlan(RvxDataType type, int channels, Size src1, Size src2, RvxAlgType algType, Plan& plan);

constexpr int algorithmOf(RvxAlgType algType) { return algType & 0xFF; }
constexpr int shapeOf(RvxAlgType algType) { return algType & 0xFF0000; }
constexpr int kValidShape = 0x10000;

}  // namespace rvx::convolution
