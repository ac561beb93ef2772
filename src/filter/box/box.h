// What the box filter and the window sums share: the work buffer's areas, and the size of a 32f band.
#pragma once

#include <array>

#include "base/byte_count.h"
#include "base/geometry.h"

namespace rvx::filter::box {

/// The four areas of the work buffer, in bytes: band slots, the column-sum line, the ring (or a copy of the whole
/// ROI) and the ring's row pointers. Any data type other than 16u, 16s and 32f counts as 1-byte elements.
std::array<ByteCount, 4> bufferLayout(Size roi, Size mask, int dataType, int channels);

/// The bytes of one 32f band, or -1 when its element count exceeds 2^31 - 1.
int64_t borderSize32f(Size roi, Size mask, int channels);

/// What the work buffer must hold for any path of the ROI, mask, data type and channel count.
ByteCount bufferBytes(Size roi, Size mask, int dataType, int channels);

}  // namespace rvx::filter::box
