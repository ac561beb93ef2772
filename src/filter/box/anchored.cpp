// The box filter of doubles whose borders lie in memory. It needs no buffer: the destination rows keep the row sums
// that are still to leave the window and a running column sum, which is never taken afresh, so the order of every
// addition is the result.
#include <rvxip/box.h>

#include "base/checks.h"
#include "base/layout.h"
#include "filter/box/box.h"
#include "frame/export.h"
#include "simd/simd.h"

namespace rvx::filter::box {
namespace {

/// Four vectors a block: a whole number of registers on both back ends.
constexpr int kLanes = simd::kLanes<uint16_t>;
using Doubles = simd::Vec<double, kLanes>;

/// How the sums along one window row are formed: by the mask width, and for the running sums by where the row lies.
enum class RowRule { running, three, five, pairs };

/// The row sums R[x] of one window row, handed out a block at a time from left to right.
class RowSums {
public:
    RowSums(RowRule rule, const double* s, int64_t width, int64_t mask, bool lastRow, bool oddEnding)
        : rule_(rule), s_(s), width_(width), mask_(mask), lastRow_(lastRow), oddEnding_(oddEnding) {}

    /// R[x] to R[x + count - 1], into out.
    RVX_INLINE Doubles take(int64_t x, auto count) {
        const auto tap = [&](int64_t k) { return simd::load<kLanes>(s_ + x + k, count); };
        if (rule_ == RowRule::three) return (tap(0) + tap(1)) + tap(2);
        if (rule_ == RowRule::five) return ((tap(0) + tap(1)) + (tap(2) + tap(3))) + tap(4);
        double out[kLanes] = {};
        const int64_t n = std::min<int64_t>(kLanes, width_ - x);
        for (int64_t i = 0; i < n; ++i) out[i] = rule_ == RowRule::running ? running(x + i) : pairs(x + i);
        return simd::load<kLanes>(out, count);
    }

private:
    double at(int64_t j) const { return loadValue(s_ + j); }

    /// One running sum: R[x] = P + s[x + m - 1], and then P = R[x] - s[x].
    double running(int64_t x) {
        if (x == 0) {
            p_ = 0.0;
            if (mask_ >= 2) p_ = at(0);
            if (mask_ >= 3) {
                double inner = at(1);
                for (int64_t k = 2; k + 1 < mask_; ++k) inner += at(k);
                p_ += inner;
            }
        }
        const double r = p_ + at(x + mask_ - 1);
        p_ = r - at(x);
        return r;
    }

    /// Two running sums, through the even and through the odd columns, two columns a step.
    double pairs(int64_t x) {
        const int64_t m = mask_;
        double& r = last_[x % 2];
        if (x < 2) {
            const int64_t o = x;
            double p = 0.0;
            if (!lastRow_) {
                p = at(o);
                for (int64_t j = 1; 2 * j <= m - 2; ++j) p = p + (at(o + 2 * j - 1) + at(o + 2 * j));
                if (m % 2) p = p + at(o + m - 2);
                r = p + at(o + m - 1);
            } else {
                int64_t k = o;
                if (m % 2) p = at(k++);
                for (bool first = m % 2 == 0; k + 1 <= o + m - 3; k += 2, first = false)
                    p = first ? at(k) + at(k + 1) : p + (at(k) + at(k + 1));
                r = p + (at(o + m - 2) + at(o + m - 1));
            }
        } else if (!lastRow_) {
            r = (((r + at(x + m - 2)) - at(x - 1)) - at(x - 2)) + at(x + m - 1);
        } else if (oddEnding_ && x == width_ - 1) {
            r = (r - (at(x - 2) + at(x - 1))) + (at(x + m - 2) + at(x + m - 1));
        } else {
            r = ((r - at(x - 1)) - at(x - 2)) + (at(x + m - 2) + at(x + m - 1));
        }
        return r;
    }

    RowRule rule_;
    const double* s_;
    int64_t width_, mask_;
    bool lastRow_, oddEnding_;
    double p_ = 0.0, last_[2] = {};
};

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
        return RowSums(rule, rows[i], w, mw, last, last && unaligned && mw % 2 == 0 && w % 2 == 1 && w >= 3);
    };
    // Runs f(x, count, R) over the row sums of window row i.
    const auto overRow = [&](int64_t i, auto&& f) {
        RowSums sums = sumsOf(i);
        simd::forEachBlock<kLanes>(w,
                                   [&](int64_t x, auto count) RVX_INLINE_LAMBDA { f(x, count, sums.take(x, count)); });
    };
    const auto load = [](const double* p, auto count) RVX_INLINE_LAMBDA { return simd::load<kLanes>(p, count); };
    if (mh == 1) {
        for (int64_t y = 0; y < h; ++y)
            overRow(y, [&](int64_t x, auto count, Doubles r)
                           RVX_INLINE_LAMBDA { simd::store(dst[y] + x, r * recip, count); });
        return rvxStsNoError;
    }
    const int64_t m = std::min(mh, h);
    double* const first = dst[m - 1];
    overRow(0, [&](int64_t x, auto count, Doubles r) RVX_INLINE_LAMBDA {
        simd::store(dst[0] + x, r, count);
        simd::store(first + x, r, count);
    });
    for (int64_t i = 1; i + 1 < mh; ++i)
        overRow(i, [&](int64_t x, auto count, Doubles r) RVX_INLINE_LAMBDA {
            simd::store(first + x, load(first + x, count) + r, count);
            if (i <= m - 2) simd::store(dst[i] + x, r, count);
        });
    for (int64_t y = 0; y + 1 < h; ++y) {
        // Row a holds the running sum; while the window has rows below the ROI's last, the entering sums are kept.
        const bool sliding = y < h - mh;
        const int64_t a = sliding ? y + mh - 1 : h - 1;
        overRow(y + mh - 1, [&](int64_t x, auto count, Doubles r) RVX_INLINE_LAMBDA {
            const Doubles leaving = load(dst[y] + x, count), sum = load(dst[a] + x, count) + r;
            simd::store(dst[y] + x, sum * recip, count);
            if (sliding) simd::store(dst[a] + x, r, count);
            simd::store(dst[sliding ? a + 1 : a] + x, sum - leaving, count);
        });
    }
    overRow(h + mh - 2, [&](int64_t x, auto count, Doubles r) RVX_INLINE_LAMBDA {
        simd::store(dst[h - 1] + x, (load(dst[h - 1] + x, count) + r) * recip, count);
    });
    return rvxStsNoError;
}

}  // namespace

RVX_EXPORT(rvxiFilterBox_64f_C1R, filterBox);

}  // namespace rvx::filter::box
