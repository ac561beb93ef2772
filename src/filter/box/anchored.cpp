// The box filter of doubles whose borders lie in memory. It needs no buffer: the destination rows keep the row sums
// that are still to leave the window and a running column sum, which is never taken afresh, so the order of every
// addition is the result.
#include <rvxip/box.h>

#include "base/checks.h"
#include "base/layout.h"
#include "filter/box/box.h"
#include "filter/box/column_frame.h"
#include "frame/export.h"
#include "simd/simd.h"

namespace rvx::filter::box {
namespace {

RvxStatus filterBox(const Rvx64f* pSrc, int srcStep, Rvx64f* pDst, int dstStep, RvxiSize roiSize, RvxiSize maskSize,
                    RvxiPoint anchor) {
    RVX_CHECK(notNull(pSrc, pDst));
    RVX_CHECK(require(roiSize.width >= 1 && roiSize.height >= 1, rvxStsBadSize));
    RVX_CHECK(require(maskSize.width >= 1 && maskSize.height >= 1, rvxStsBadSize));
    const int64_t w = roiSize.width, h = roiSize.height, mw = maskSize.width, mh = maskSize.height;
    RVX_CHECK(require(srcStep >= 8 * (w + mw - 1) && dstStep >= 8 * w, rvxStsBadStep));

    const double recip = reciprocalOf<double>(uint64_t(mw * mh));
    const Rows<const double> window{pSrc, srcStep};
    const Rows<const double> rows{window.from(-int64_t(anchor.x), -int64_t(anchor.y))};
    const Rows<double> dst{pDst, dstStep};
    const auto aligned = [](const void* p) { return reinterpret_cast<uintptr_t>(p) % 16 == 0; };
    const bool unaligned = !aligned(rows[0]) || !aligned(pDst) || srcStep % 16 || dstStep % 16;
    RowRule rule = RowRule::running;
    if (mh >= 2 && mw == 3) rule = RowRule::three;
    else if (mh >= 2 && mw == 5) rule = RowRule::five;
    else if (mh >= 2 && mw >= 4) rule = RowRule::pairs;
    const auto sumsOf = [&](int64_t i) {
        const bool last = i == h + mh - 2;
        return RowSums<double>(rule, rows[i], w, mw, last, last && unaligned && mw % 2 == 0 && w % 2 == 1 && w >= 3);
    };
    // Runs f(x, count, R) over the row sums of window row i.
    const auto overRow = [&](int64_t i, auto&& f) {
        RowSums<double> sums = sumsOf(i);
        simd::forEachBlock<kFrameLanes>(
            w, [&](int64_t x, auto count) RVX_INLINE_LAMBDA { f(x, count, sums.take(x, count)); });
    };
    if (mh == 1) {
        for (int64_t y = 0; y < h; ++y)
            overRow(y, [&](int64_t x, auto count, RowSums<double>::Block r)
                           RVX_INLINE_LAMBDA { simd::store(dst[y] + x, r * recip, count); });
        return rvxStsNoError;
    }
    runColumns<double>(
        h, mh, recip, overRow, [&](int64_t k) { return dst[k]; }, [&](int64_t y) { return dst[y]; });
    return rvxStsNoError;
}

}  // namespace

RVX_EXPORT(rvxiFilterBox_64f_C1R, filterBox);

}  // namespace rvx::filter::box
