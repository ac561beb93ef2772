// Sides at the top of their types, where a size query's products and sums leave 32 or 64 bits before its overflow test
// can see them: the largest, one past half of it, the first whose square leaves 31 bits, and a power of two.
#pragma once

#include <climits>
#include <cstdint>

namespace rvx::test {

inline constexpr int kTopSides[] = {INT_MAX, INT_MAX / 2 + 1, 46341, 65536};
inline constexpr int64_t kTopSidesL[] = {INT64_MAX, INT64_MAX / 2 + 1, 3037000500, int64_t{1} << 32};

}  // namespace rvx::test
