// The adaptive threshold against the box mean. Sums slide along the rows and then down the columns, so a pixel costs
// the same for every mask.
#include <cmath>
#include <numeric>

#include "arith/threshold/adaptive.h"
#include "base/carver.h"
#include "simd/simd.h"

namespace rvx::threshold {
namespace {

using simd::Vec;

/// Up to this radius the sum of a neighbourhood fits a signed 16-bit lane.
constexpr int64_t kLargestShortRadius = 5;

/// The horizontal sums of the rows that the mask covers.
template <class RowSum>
class RowSums {
public:
    /// Takes in the rows around the first, except the last of them.
    RowSums(const Adaptive& job, Carver& buffer)
        : job_(job),
          pitch_(roundUp(job.size.width, kRowUnit / sizeof(RowSum))),
          ring_(buffer.take<RowSum>(pitch_ * job.maskSide())),
          line_(buffer.take<Rvx8u>(1 + job.borderedWidth(), 1)) {
        line_[0] = 0;
        for (int64_t y = -job.radius; y < job.radius; ++y) takeIn(y);
    }

    RowSum* operator[](int64_t y) const { return ring_ + (y + job_.radius) % job_.maskSide() * pitch_; }

    /// Row y replaces the row that lies a mask's height above it.
    void takeIn(int64_t y) {
        job_.copyBorderedRow(y, line_ + 1);
        const Rvx8u *leaving = line_, *entering = line_ + job_.maskSide();
        RowSum* const sums = (*this)[y];
        Vec<RowSum> before = RowSum(std::accumulate(leaving, entering, 0));
        simd::forEachBlock<simd::kLanes<RowSum>>(job_.size.width, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
            const auto changes =
                prefixSums(simd::loadAs<RowSum>(entering + x, count) - simd::loadAs<RowSum>(leaving + x, count));
            store(sums + x, before + changes, count);
            before += spreadLast(changes);
        });
    }

private:
    const Adaptive& job_;
    const int64_t pitch_;
    RowSum* const ring_;
    Rvx8u* const line_;  ///< A zero, and then a bordered row.
};

/// The sums of whole neighbourhoods, one for each column. With the mask's area a and t = a * delta rounded to single
/// precision, a pixel p is greater if a * p - sum > -t. Sums of float start at -t instead and carry their rounding
/// errors from row to row; the other types are exact.
template <class Sum>
class ColumnSums {
public:
    ColumnSums(const Adaptive& job, Carver& buffer)
        : job_(job), sums_(buffer.take<Sum>(job.size.width)), area_(Sum(job.maskSide() * job.maskSide())) {
        const float t = float(job.maskSide() * job.maskSide()) * job.delta;
        if constexpr (std::is_same_v<Sum, float>) start_ = -t;
        else limit_ = Sum(-std::ceil(t));
    }

    /// Writes the columns from `begin` up to `end` of row y. Unless it restarts, the last call was for the row above.
    template <class RowSum>
    void threshold(const RowSums<RowSum>& rows, int64_t y, int64_t begin, int64_t end, bool restarts) const {
        const int64_t r = job_.radius, width = end - begin;
        Sum* const sums = sums_ + begin;
        if (restarts) {
            std::fill_n(sums, width, start_);
            for (int64_t above = y - r; above < y + r; ++above) add(rows[above] + begin, sums, width);
        }
        const RowSum *entering = rows[y + r] + begin, *leaving = rows[y - r] + begin;
        const Rvx8u* const src = job_.src[y] + begin;
        Rvx8u* const dst = job_.dst[y] + begin;
        const Sums area = area_, limit = limit_;
        const Vec<Rvx8u> valGT = job_.valGT, valLE = job_.valLE;
        simd::forEachBlock<kBlock>(width, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
            const Sums sum = load(sums + x, count) + load(entering + x, count);
            store(sums + x, sum - load(leaving + x, count), count);
            const auto greater = load(src + x, count) * area - sum > limit;
            store(dst + x, select(simd::maskFor<Rvx8u>(greater), valGT, valLE), count);
        });
    }

private:
    static constexpr int kBlock = simd::kLanes<Rvx8u>;
    using Sums = Vec<Sum, kBlock>;

    RVX_INLINE static Sums load(const auto* p, auto count) { return simd::convert<Sum>(simd::load<kBlock>(p, count)); }

    static void add(const auto* row, Sum* sums, int64_t width) {
        simd::forEachBlock<kBlock>(width, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
            store(sums + x, load(sums + x, count) + load(row + x, count), count);
        });
    }

    const Adaptive& job_;
    Sum* const sums_;
    const Sum area_;
    Sum start_ = 0, limit_ = 0;
};

void thresholdBySmallBox(const Adaptive& job) {
    Carver buffer(job.pBuffer);
    RowSums<int16_t> rows(job, buffer);
    const ColumnSums<int16_t> columns(job, buffer);
    for (int64_t y = 0; y < job.size.height; ++y) {
        rows.takeIn(y + job.radius);
        columns.threshold(rows, y, 0, job.size.width, y == 0);
    }
}

/// Callers can observe which pixels take the single-precision sums, and where those restart. A built border at the top
/// or the bottom makes a band of `radius` rows, with a restart at its edge. Between the bands, a built border at the
/// left or the right makes a strip of exact columns. All columns are exact if the region is narrow, or if it is smaller
/// than the mask and has a border to build.
void thresholdByLargeBox(const Adaptive& job) {
    constexpr int64_t kNarrowestInexact = 32;
    const auto [width, height] = job.size;
    const bool allInMemory = (job.borderType & rvxBorderInMem) == rvxBorderInMem;
    const bool allExact = width < kNarrowestInexact || (job.maskSide() > std::min(width, height) && !allInMemory);
    const int64_t top = job.built(rvxBorderInMemTop), bottom = height - job.built(rvxBorderInMemBottom);

    Carver buffer(job.pBuffer);
    RowSums<int32_t> rows(job, buffer);
    const ColumnSums<float> inexact(job, buffer);
    const ColumnSums<double> exact(job, buffer);
    for (int64_t y = 0; y < height; ++y) {
        int64_t left = 0, right = width;
        if (allExact) left = width;
        else if (y >= top && y < bottom) left = job.built(rvxBorderInMemLeft), right -= job.built(rvxBorderInMemRight);
        const bool restarts = y == 0 || y == top || y == bottom;
        rows.takeIn(y + job.radius);
        exact.threshold(rows, y, 0, left, restarts);
        inexact.threshold(rows, y, left, right, restarts);
        exact.threshold(rows, y, right, width, restarts);
    }
}

}  // namespace

void thresholdByBox(const Adaptive& job) {
    if (job.radius <= kLargestShortRadius) thresholdBySmallBox(job);
    else thresholdByLargeBox(job);
}

}  // namespace rvx::threshold
