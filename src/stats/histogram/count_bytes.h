// What the histogram offers the rest of the library.
#pragma once

#include "base/geometry.h"
#include "base/rows.h"

namespace rvx::stats {

/// Adds to each of 256 counters how often its value occurs in a one-channel region.
void countBytes(Rows<const uint8_t> src, Size size, uint32_t* counters);

}  // namespace rvx::stats
