// What the adaptive thresholds hand to their kernels.
//
// A kernel goes down the image once. It takes each source row, with its border, before it writes the row that lies
// `radius` above, and keeps what it needs of it in a ring; so the destination may be the source.
#pragma once

#include "base/byte_count.h"
#include "base/geometry.h"
#include "base/rows.h"

namespace rvx::threshold {

struct Adaptive {
    Rows<const Rvx8u> src;
    Rows<Rvx8u> dst;
    Size size;
    float delta;
    Rvx8u valGT, valLE;
    RvxiBorderType borderType;
    Rvx8u borderValue;
    Rvx8u* pBuffer;
    int64_t radius = 0;

    int64_t maskSide() const { return 2 * radius + 1; }
    int64_t borderedWidth() const { return size.width + 2 * radius; }
    /// The depth of the border that has to be built on the side that an in-memory flag names.
    int64_t built(RvxiBorderType side) const { return borderType & side ? 0 : radius; }

    /// Writes the borderedWidth() pixels around row y, which may lie up to `radius` rows outside the region.
    void copyBorderedRow(int64_t y, Rvx8u* line) const;
};

/// The part of the work buffer that kernels may count on, since it also fits every smaller region: a bordered line of
/// bytes for each row of the mask, one row of 32-bit values more than that, and eight bytes for each row.
inline constexpr int64_t kRowUnit = 32;
constexpr ByteCount kernelBytes(int64_t width, int64_t maskSide) {
    const ByteCount line = roundUp(width + maskSide - 1, kRowUnit), row = roundUp(4 * width, kRowUnit);
    return (line * maskSide + row * (maskSide + 1) + 8 * maskSide).roundedUp(kRowUnit);
}

// For a radius of at least 1, and a delta above -255 and at most 255.
void thresholdByBox(const Adaptive& job);
void thresholdByGauss(const Adaptive& job, const float* weights);

}  // namespace rvx::threshold
