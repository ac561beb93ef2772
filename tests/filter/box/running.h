// The running row sum of the box means that form each row sum from the one before.
#pragma once

#include <vector>

namespace rvx::test {

/// h(x) = s + v[x + mw - 1], then s = h(x) - v[x], s starting as v[0] + (v[1] + ... + v[mw - 2]).
template <class T>
std::vector<T> runningSums(const std::vector<T>& v, int width, int mw) {
    std::vector<T> r(width);
    T s = 0;
    if (mw >= 2) s = v[0];
    if (mw >= 3) {
        T inner = v[1];
        for (int k = 2; k <= mw - 2; ++k) inner += v[k];
        s += inner;
    }
    for (int x = 0; x < width; ++x) {
        r[x] = s + v[x + mw - 1];
        s = r[x] - v[x];
    }
    return r;
}

}  // namespace rvx::test
