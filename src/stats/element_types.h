// The element types of histograms and look-up tables.
#pragma once

#include "base/checks.h"
#include "base/layout.h"

namespace rvx::stats {

constexpr RvxStatus checkElementType(RvxDataType type) { return require(isCommonType(type), rvxStsBadDataType); }

/// The number of different 8- or 16-bit values, and so the length of a table with an entry for each.
template <class T>
inline constexpr int kValueCount = 1 << 8 * sizeof(T);

}  // namespace rvx::stats
