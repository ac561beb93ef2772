// Counting how often each 8- or 16-bit value occurs in each channel.
#pragma once

#include "base/geometry.h"
#include "base/rows.h"
#include "simd/simd.h"

namespace rvx::stats {

RVX_INLINE void increment(uint32_t* counter) { storeValue(counter, loadValue(counter) + 1); }

/// Fills `table` with one counter for each value, from the lowest up, channel after channel.
template <int C, class T>
void countValues(Rows<const T> src, Size size, uint32_t* table);

}  // namespace rvx::stats
