// Weighted sums of rows.
#include <rvxip/norm.h>

#include "base/checks.h"
#include "base/map_rows.h"
#include "frame/export.h"

namespace rvx::stats {
namespace {

/// The first row of one or two. A weight of one copies it, and a weight of zero hides even infinities and NaNs.
template <class T>
struct Scale {
    T weight;
    RVX_INLINE simd::Vec<T> operator()(simd::Vec<T> row) const {
        return weight == 1 ? row : weight == 0 ? simd::Vec<T>(0) : row * weight;
    }
};

template <class T>
struct AddOne {
    T weight;
    RVX_INLINE simd::Vec<T> operator()(simd::Vec<T> row, simd::Vec<T> sum) const { return fma(row, weight, sum); }
};

template <class T>
struct AddThree {
    using V = simd::Vec<T>;
    T w0, w1, w2;
    RVX_INLINE V operator()(V r0, V r1, V r2) const { return fma(r2, w2, fma(r0, w0, r1 * w1)); }
    RVX_INLINE V operator()(V r0, V r1, V r2, V sum) const { return fma(r0, w0, fma(r1, w1, fma(r2, w2, sum))); }
};

/// Takes the rows three at a time for the columns from x on.
template <class T>
void addRows(const T* const* pRows, const T* pWeights, int count, T* pDst, int64_t x, int64_t width) {
    const Rows dst{pDst + x, 0};
    const auto pass = [&](auto op, auto... sources) { mapRows<C1>({width, 1}, dst, op, sources...); };
    const auto row = [&](int i) { return Rows{loadValue(pRows + i) + x, 0}; };
    const auto weight = [&](int i) { return loadValue(pWeights + i); };
    const auto weights = [&](int i) { return AddThree<T>{weight(i), weight(i + 1), weight(i + 2)}; };

    int i = count < 3 ? 1 : 3;
    if (count < 3) pass(Scale<T>{weight(0)}, row(0));
    else pass(weights(0), row(0), row(1), row(2));
    for (; count - i >= 3; i += 3) pass(weights(i), row(i), row(i + 1), row(i + 2), dst);
    for (; i < count; ++i) pass(AddOne<T>{weight(i)}, row(i), dst);
}

template <class T>
RvxStatus dotColumns(const T* const* pRows, const T* pWeights, int rowCount, T* pDst, int width) {
    RVX_CHECK(notNull(pRows, pWeights, pDst));
    RVX_CHECK(notEmpty({width, rowCount}));
    for (int i = 0; i < rowCount; ++i) RVX_CHECK(notNull(loadValue(pRows + i)));
    constexpr int64_t kStrip = (16 << 10) / sizeof(T);  // the sums stay in the first cache from pass to pass
    for (int64_t x = 0; x < width; x += kStrip)
        addRows(pRows, pWeights, rowCount, pDst, x, std::min(kStrip, width - x));
    return rvxStsNoError;
}

}  // namespace

RVX_EXPORT(rvxiDotProdCol_32f_L2, dotColumns<float>);
RVX_EXPORT(rvxiDotProdCol_64f_L2, dotColumns<double>);

}  // namespace rvx::stats
