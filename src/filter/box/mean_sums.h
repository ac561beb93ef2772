// What the box means of floats share out of place and in place: the kernel's scale, and the row sums of a window row
// by the kernel's rule.
#pragma once

#include <cmath>

#include "base/rows.h"
#include "filter/box/box.h"
#include "filter/box/column_frame.h"
#include "simd/simd.h"

namespace rvx::filter::box {

/// The side as a float, rounded to nearest even in integers: it may exceed 2^24.
inline uint64_t asFloat(int64_t side) {
    int shift = 0;
    return uint64_t(detail::leadingBits(uint64_t(side), 24, false, shift)) << shift;
}

/// The kernel's scale: 1 / (float(mw) * float(mh)) as a float, each step rounded to the nearest float whatever the
/// caller's mode, but for the widths 3 and 5 built in.
template <int Width>
float recipOf(RvxiSize mask) {
    const uint64_t mh = uint64_t(mask.height);
    if constexpr (Width == 3) return nearestFloat(reciprocalOf<double>(3 * mh));
    // 0.2f is 13421773 / 2^26.
    else if constexpr (Width == 5) return std::ldexp(quotientOf<float>(13421773, mh), -26);
    else return reciprocalOf<float>(asFloat(Width ? Width : mask.width) * asFloat(mask.height));
}

/// The row sums of the window row s, by the kernel's rule.
template <RowRule Rule, int Width>
auto sumsOf(const float* s, int64_t w, int64_t mw, bool lastRow) {
    if constexpr (Width > 0) return DirectSums<float, Width>(s);
    else if constexpr (Rule == RowRule::fours) return CarriedSums<float, 4>(s, w, mw, lastRow);
    else if constexpr (Rule == RowRule::eights) return CarriedSums<float, 8>(s, w, mw, lastRow);
    else return RowSums<float>(mw == 1 ? RowRule::direct : RowRule::running, s, w, mw);
}

/// Calls f(x, count, R) over the row sums of the window row s, a block at a time.
template <RowRule Rule, int Width>
RVX_INLINE void overSums(const float* s, int64_t w, int64_t mw, bool lastRow, auto&& f) {
    auto sums = sumsOf<Rule, Width>(s, w, mw, lastRow);
    simd::forEachBlock<kFrameLanes>(w,
                                    [&](int64_t x, auto count) RVX_INLINE_LAMBDA { f(x, count, sums.take(x, count)); });
}

}  // namespace rvx::filter::box
