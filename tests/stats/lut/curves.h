// The levels and values of look-up tables, and their set-up.
#pragma once

#include <rvxip/lut.h>

#include <type_traits>
#include <vector>

namespace rvx::test {

template <class T>
using LevelOf = std::conditional_t<std::is_integral_v<T>, int32_t, float>;

/// The levels and values of one channel.
template <class T>
struct Curve {
    std::vector<LevelOf<T>> levels, values;

    int count() const { return int(levels.size()); }
    /// Whether no level lies below the one before it, or is NaN.
    bool inOrder() const {
        for (int k = 1; k < count(); ++k)
            if (!(levels[k - 1] <= levels[k])) return false;
        return true;
    }
    /// Whether segment k holds x.
    bool holds(int k, double x) const { return x >= levels[k] && levels[k + 1] > x; }
};

template <class T>
constexpr auto kInit = std::is_same_v<T, Rvx8u>    ? rvxiLUT_Init_8u
                       : std::is_same_v<T, Rvx16u> ? rvxiLUT_Init_16u
                                                   : rvxiLUT_Init_16s;
template <>
constexpr auto kInit<Rvx32f> = rvxiLUT_Init_32f;

}  // namespace rvx::test
