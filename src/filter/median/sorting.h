// Sorting and minima over one row of floats, each with the checks of a one-row routine: a null pointer, then a length
// below 1. No filter of this family needs them, as each selects its medians on order keys without sorting.
#pragma once

#include <rvxip/types.h>

#include <cstdint>

namespace rvx::filter::median {

/// Ascending by comparison. A NaN is neither less nor greater than anything, so it stays where the sort leaves it.
RvxStatus sortAscending(float* values, int length);

/// The bytes that sortByKeys needs for `length` elements of a type: rvxStsBadDataType, with 0, for one without a size.
RvxStatus radixSortBytes(int length, RvxDataType dataType, int* pSize);

/// Ascending in the order of the values' keys: -NaN, -inf, ..., -0, +0, ..., +inf, +NaN. The buffer has
/// radixSortBytes(length, rvxDataType32f) bytes.
RvxStatus sortByKeys(float* values, int length, uint8_t* buffer);

/// The least value, where a later one wins only if it is less. So a NaN in front is kept, and no other NaN is taken.
RvxStatus minimumOf(const float* values, int length, float* pMinimum);

/// The same with the index of its first place. Without `pIndex`, only the value.
RvxStatus minimumAndIndexOf(const float* values, int length, float* pMinimum, int* pIndex);

}  // namespace rvx::filter::median
