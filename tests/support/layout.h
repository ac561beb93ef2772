// Channel layouts for tables of cases, and the constants that go with them.
#pragma once

#include <gtest/gtest.h>

#include "support/image.h"

namespace rvx::test {

struct Layout {
    int channels, colors;
};
inline constexpr Layout kC1{1, 1}, kC3{3, 3}, kC4{4, 4}, kAC4{4, 3};

/// One value for each colour, with no byte to spare. It passes as the value that C1 forms take, or as the others'
/// array.
template <class T>
class PerColor {
public:
    template <class F>
    PerColor(Layout layout, F value) : values_({1, 1}, layout.colors, value) {}

    T at(int c) const { return values_(0, 0, c); }
    operator T() const { return at(0); }
    operator const T*() const { return values_.data(); }

private:
    Image<T> values_;
};

/// Makes call(dst) on a copy of `before`. Its colours must become expected(x, y, c), and its alpha must stay.
template <class T>
void expectColors(const char* what, Layout layout, const Image<T>& before,
                  const std::type_identity_t<std::function<RvxStatus(const Image<T>& dst)>>& call,
                  const std::type_identity_t<std::function<T(int x, int y, int c)>>& expected, Match match = {}) {
    const Image<T> dst = before;
    ASSERT_EQ(call(dst), rvxStsNoError) << what;
    expectPixels(
        what, dst, [&](int x, int y, int c) { return c < layout.colors ? expected(x, y, c) : before(x, y, c); }, match);
}

/// Unless its rows are contiguous, the shape with another step, so that exchanged steps show.
constexpr Shape repadded(Shape shape, int more = 2) {
    shape.padding += shape.padding ? more : 0;
    return shape;
}

}  // namespace rvx::test
