// Dilation and erosion of doubles by a 3 x 3 square, from a source framed by one valid pixel on every side. Which NaN
// or which zero comes out follows from the order in which each pixel's nine values are combined, which callers see;
// the orders are a table of forms by position.
#include <rvxip/extrema.h>

#include "base/checks.h"
#include "base/rows.h"
#include "filter/extrema/ring.h"
#include "frame/export.h"

namespace rvx::filter::extrema {
namespace {

using V = simd::Vec<double>;
constexpr int64_t kN = simd::kLanes<double>;

/// The order of a fold of three values: f(x, f(y, z)), or with `nestedFirst` f(f(x, y), z), naming the values by
/// their places: left, centre and right of a row, or top, middle and bottom rows.
struct Order {
    bool nestedFirst;
    int x, y, z;
};
inline constexpr Order kCLR = {false, 1, 0, 2}, kCRL = {false, 1, 2, 0}, kLRC = {true, 0, 2, 1}, kLCR = {true, 0, 1, 2};
inline constexpr Order kBTM = {false, 2, 0, 1}, kBMT = {false, 2, 1, 0}, kMTB = {true, 1, 0, 2}, kTMB = {true, 0, 1, 2};

template <class Op, Order O>
RVX_INLINE V fold(V first, V second, V third) {
    const V v[3] = {first, second, third};
    const Op f;
    if constexpr (O.nestedFirst) return f(f(v[O.x], v[O.y]), v[O.z]);
    else return f(v[O.x], f(v[O.y], v[O.z]));
}

/// Output row y of a ROI at least 3 wide and 2 high folds its rows in this order; any other, and the rows between the
/// first and the last two, in kBMT.
template <class Op>
RVX_INLINE V foldDown(int64_t y, int64_t height, V top, V middle, V bottom) {
    if (y == height - 1 || height == 2) return fold<Op, kTMB>(top, middle, bottom);
    if (y == 0) return fold<Op, kBTM>(top, middle, bottom);
    return fold<Op, kMTB>(top, middle, bottom);
}

/// One column block of up to kN pixels, walked down the frame rows with three rows of h in registers.
template <class Op, class Count>
void filterColumns(Rows<const double> frame, Rows<double> dst, int64_t x, Count count, Size roi, bool thin) {
    const auto [width, height] = roi;
    // Lanes that are the last column of an odd width, and the bottom frame row's last (width mod 4) + 4 columns.
    const auto lanes = simd::iota<int64_t>() + x;
    const auto oddLast = simd::maskFor<double>(lanes == (width % 2 == 1 ? width - 1 : -1));
    const bool holdsOddLast = width % 2 == 1 && x + kN >= width;
    const auto bottomLate = simd::maskFor<double>(lanes >= std::max<int64_t>(4 * (width / 4) - 4, 0));
    const auto maxima = [&](int64_t r) {
        const double* row = frame[r] + x;  // column -1 of the block
        const V l = simd::load(row, count), c = simd::load(row + 1, count), rt = simd::load(row + 2, count);
        if (thin) return fold<Op, kLCR>(l, c, rt);
        const V usual = fold<Op, kCLR>(l, c, rt);
        if (r == height + 1) return simd::select(bottomLate, fold<Op, kLRC>(l, c, rt), usual);
        return holdsOddLast ? simd::select(oddLast, fold<Op, kCRL>(l, c, rt), usual) : usual;
    };
    V top = maxima(0), middle = maxima(1);
    for (int64_t y = 0; y < height; ++y) {
        const V bottom = maxima(y + 2);
        const bool between = thin || (y > 0 && y < height - 2);
        simd::store(dst[y] + x,
                    between ? fold<Op, kBMT>(top, middle, bottom) : foldDown<Op>(y, height, top, middle, bottom),
                    count);
        top = middle, middle = bottom;
    }
}

template <class Op>
RvxStatus filter3x3(const Rvx64f* pSrc, int srcStep, Rvx64f* pDst, int dstStep, RvxiSize roiSize) {
    RVX_CHECK(notNull(pSrc, pDst));
    RVX_CHECK(positiveSteps(srcStep, dstStep));
    RVX_CHECK(notEmpty(roiSize));
    const int64_t width = roiSize.width;
    RVX_CHECK(require(srcStep >= 8 * width + 16 && dstStep >= 8 * width, rvxStsStepBelowRow));
    // Frame row r is row r - 1 of these, and their origin column -1.
    const Rows<const double> frame{addBytes(pSrc, -int64_t{srcStep}) - 1, srcStep};
    const Rows<double> dst{pDst, dstStep};
    const bool thin = roiSize.height == 1 || width < 3;
    int64_t x = 0;
    for (; x + kN <= width; x += kN) filterColumns<Op>(frame, dst, x, simd::whole, roiSize, thin);
    if (x < width) filterColumns<Op>(frame, dst, x, width - x, roiSize, thin);
    return rvxStsNoError;
}

}  // namespace

RVX_EXPORT(rvxiDilate3x3_64f_C1R, filter3x3<Max>);
RVX_EXPORT(rvxiErode3x3_64f_C1R, filter3x3<Min>);

}  // namespace rvx::filter::extrema
