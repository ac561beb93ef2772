// The running sums of the box means whose borders lie in memory: along a window row, and down the columns.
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

/// The means of h rows from the row sums of the window rows: A summed in row order, S = A + h_new, the next
/// A = S - h_y, one product each; under a mask one row high, each row sum times recip.
template <class T>
std::vector<std::vector<T>> columnMeans(const std::vector<std::vector<T>>& sums, int h, int mh, T recip) {
    const size_t w = sums[0].size();
    std::vector<std::vector<T>> out(h, std::vector<T>(w));
    std::vector<T> a = sums[0];
    for (int i = 1; i + 1 < mh; ++i)
        for (size_t x = 0; x < w; ++x) a[x] = a[x] + sums[i][x];
    for (int y = 0; y < h; ++y)
        for (size_t x = 0; x < w; ++x) {
            if (mh == 1) {
                out[y][x] = sums[y][x] * recip;
                continue;
            }
            const T sum = a[x] + sums[y + mh - 1][x];
            out[y][x] = sum * recip;
            a[x] = sum - sums[y][x];
        }
    return out;
}

}  // namespace rvx::test
