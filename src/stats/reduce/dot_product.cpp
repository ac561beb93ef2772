/*
 * Multiplies two images element by element and sums the products of each channel into doubles. The
 * entry template checks its arguments, wraps both images in one pair of sources and picks one of
 * two paths. Layouts without alpha take sums whose method depends on the element type. Layouts
 * with alpha run one ordered chain for each colour, which for 8- and 16-bit elements may start
 * from rows summed exactly. The exports at the end bind each public name to a layout.
 */
#include <rvxip/norm.h>

#include <cmath>

#include "base/checks.h"
#include "frame/export.h"
#include "stats/reduce/exact_sum.h"
#include "stats/reduce/ordered_sum.h"

namespace rvx::stats {
namespace {

// The trailing [0] takes the only term asked for, as both helpers return one set of channel sums
// for each term.
template <int C, class T>
PerChannel<double> products(const Sources<T>& src, Size size) {
    using namespace order;
    // Elements under four bytes have products small enough for integer totals. Wider ones are
    // summed in floating point, where the order of additions shows in the result, so the order is
    // part of the template arguments.
    if constexpr (sizeof(T) < 4) return exactSums<C, Term::product>(src, size)[0];
    else if constexpr (std::is_integral_v<T>)
        return orderedSums<kRoundRobin<C == 3 ? 12 : 8>, C, Term::product>(src, size)[0];
    else return orderedSums<(C == 3 ? kDoubleTriples : kDoubleSixteens), C, Term::product>(src, size)[0];
}

/// Adds whole rows exactly for as long as no sum along the way can pass 2^53, because until then adding pixel by pixel
/// is exact too. Returns the number of rows taken.
template <class T>
int64_t addExactRows(const Sources<T>& src, Size size, PerChannel<double>& sums) {
    // The bound is a power of two that no product exceeds in magnitude: 2^16 for 8u, 2^32 for 16u
    // and 2^30 for 16s, which -32768 * -32768 just reaches.
    constexpr int64_t kExact = int64_t{1} << 53, kLargestProduct = int64_t{1} << 2 * std::numeric_limits<T>::digits;
    for (int64_t y = 0;;) {
        // Signed sums can be negative, so magnitudes count. Alpha is left out because its sum is
        // thrown away.
        const auto largestSum = int64_t(std::max({std::fabs(sums[0]), std::fabs(sums[1]), std::fabs(sums[2])}));
        // For 16u, zero sums and a width of 1000 this allows 2^21 / 1000 = 2097 rows. The next
        // turn starts from the real sums, which are often far below the worst case, so more rows
        // may fit. Zero means that the rows or the headroom have run out.
        const int64_t rows = std::min((kExact - largestSum) / kLargestProduct / size.width, size.height - y);
        if (rows == 0) return y;
        const PerChannel<double> band = products<4>(src.from(0, y), {size.width, rows});
        for (int c = 0; c < 3; ++c) sums[c] += band[c];
        y += rows;
    }
}

/// The sums of AC4: one chain of fused multiply-adds for each colour, pixel by pixel.
template <class T>
PerChannel<double> productsInSequence(const Sources<T>& src, Size size) {
    PerChannel<double> sums{};
    int64_t y = 0;
    if constexpr (sizeof(T) < 4) y = addExactRows(src, size, sums);
    auto chains = simd::load(sums.data(), 3);
    for (; y < size.height; ++y) {
        simd::forEachBlock<8>(size.width * 4, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
            const auto a = simd::loadAs<double>(src.a[y] + x, count), b = simd::loadAs<double>(src.b[y] + x, count);
            // A block holds two pixels of four channels. The inner step adds the first pixel to
            // lanes 0 to 2 and the outer one then adds the second, swapped down into the same
            // lanes. Exchanging the steps would change the rounding.
            chains = fma(simd::swapLanes<4>(a), simd::swapLanes<4>(b), fma(a, b, chains));
        });
    }
    return {lane(chains, 0), lane(chains, 1), lane(chains, 2)};
}

template <class Layout, class T>
RvxStatus dotProduct(const T* pSrc1, int src1Step, const T* pSrc2, int src2Step, RvxiSize roiSize, double* pDp) {
    RVX_CHECK(notNull(pSrc1, pSrc2, pDp));
    RVX_CHECK(notEmpty(roiSize));
    // Only a zero step is refused here, so negative steps pass this check.
    RVX_CHECK(require(src1Step != 0 && src2Step != 0, rvxStsBadSize));
    const Sources<T> src{{pSrc1, src1Step}, {pSrc2, src2Step}};
    if constexpr (Layout::kKeepsAlpha) storeChannels(pDp, productsInSequence(src, roiSize), Layout::kColors);
    else storeChannels(pDp, products<Layout::kChannels>(src, roiSize), Layout::kColors);
    return rvxStsNoError;
}

}  // namespace

RVX_EXPORT(rvxiDotProd_8u64f_C1R, dotProduct<C1>);
RVX_EXPORT(rvxiDotProd_8u64f_C3R, dotProduct<C3>);
RVX_EXPORT(rvxiDotProd_8u64f_C4R, dotProduct<C4>);
RVX_EXPORT(rvxiDotProd_8u64f_AC4R, dotProduct<AC4>);
RVX_EXPORT(rvxiDotProd_16u64f_C1R, dotProduct<C1>);
RVX_EXPORT(rvxiDotProd_16u64f_C3R, dotProduct<C3>);
RVX_EXPORT(rvxiDotProd_16u64f_C4R, dotProduct<C4>);
RVX_EXPORT(rvxiDotProd_16u64f_AC4R, dotProduct<AC4>);
RVX_EXPORT(rvxiDotProd_16s64f_C1R, dotProduct<C1>);
RVX_EXPORT(rvxiDotProd_16s64f_C3R, dotProduct<C3>);
RVX_EXPORT(rvxiDotProd_16s64f_C4R, dotProduct<C4>);
RVX_EXPORT(rvxiDotProd_16s64f_AC4R, dotProduct<AC4>);
RVX_EXPORT(rvxiDotProd_32u64f_C1R, dotProduct<C1>);
RVX_EXPORT(rvxiDotProd_32u64f_C3R, dotProduct<C3>);
RVX_EXPORT(rvxiDotProd_32u64f_C4R, dotProduct<C4>);
RVX_EXPORT(rvxiDotProd_32u64f_AC4R, dotProduct<AC4>);
RVX_EXPORT(rvxiDotProd_32s64f_C1R, dotProduct<C1>);
RVX_EXPORT(rvxiDotProd_32s64f_C3R, dotProduct<C3>);
RVX_EXPORT(rvxiDotProd_32s64f_C4R, dotProduct<C4>);
RVX_EXPORT(rvxiDotProd_32s64f_AC4R, dotProduct<AC4>);
RVX_EXPORT(rvxiDotProd_32f64f_C1R, dotProduct<C1>);
RVX_EXPORT(rvxiDotProd_32f64f_C3R, dotProduct<C3>);
RVX_EXPORT(rvxiDotProd_32f64f_C4R, dotProduct<C4>);
RVX_EXPORT(rvxiDotProd_32f64f_AC4R, dotProduct<AC4>);

}  // namespace rvx::stats
