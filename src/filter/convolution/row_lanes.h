// Reading a row into lanes where a vector may reach past either end of it.
#pragma once

#include <algorithm>

#include "simd/simd.h"

namespace rvx::convolution {

/// Elements first + i of a row of `end` elements, as 32-bit lanes: zero outside the row, of which nothing is read.
template <class T>
RVX_INLINE simd::Vec<int32_t> fetch(const T* row, int64_t first, int64_t end) {
    using Lanes = simd::Vec<int32_t>;
    constexpr int kLanes = simd::kLanes<int32_t>;
    const int64_t from = std::clamp<int64_t>(first, 0, end), to = std::clamp<int64_t>(first + kLanes, 0, end);
    const Lanes v = simd::loadAs<int32_t>(row + from, to - from);
    const Lanes at = simd::iota<int32_t>() + int32_t(first - from);
    const Lanes lane = simd::iota<int32_t>() + int32_t(first);
    return simd::select((lane >= 0) & (lane < int32_t(end)), simd::permute(v, at), Lanes(0));
}

}  // namespace rvx::convolution
