/*
 * Sums or averages each channel of an image. total checks the arguments, picks sums or means at
 * compile time and stores one result for each channel. sums adds integers exactly and floats in an
 * order chosen by channels, width and hint, and means scales those sums by the number of pixels.
 */
#include <rvxip/statistics.h>

#include "base/checks.h"
#include "frame/export.h"
#include "stats/reduce/exact_sum.h"
#include "stats/reduce/ordered_sum.h"
#include "stats/reduce/reduce.h"

namespace rvx::stats {
namespace {

template <const Order& O, int C>
PerChannel<double> sumsInOrder(Rows<const float> src, Size size) {
    return orderedSums<O, C, Term::value>(Sources{src}, size)[0];
}

template <int C, class T>
PerChannel<double> sums(Rows<const T> src, Size size, RvxHint hint) {
    using namespace order;
    if constexpr (std::is_integral_v<T>) {
        return exactSums<C, Term::value>(Sources{src}, size)[0];
    } else if constexpr (C == 4) {
        // Only the fast hint selects single precision here, whereas for wider images below only
        // the accurate one selects double. Any other hint therefore gives double with four
        // channels and single with one or three.
        if (hint == rvxHintFast) return sumsInOrder<kFourPixels<kSingle>, C>(src, size);
        return sumsInOrder<kFourPixels<kDouble>, C>(src, size);
    } else {
        // Narrow images ignore the hint. A row of 13 three-channel pixels has 39 elements, too few
        // for the 48-lane stage, so it passes as blocks of 24 and 15.
        if (size.width <= (C == 1 ? 16 : 13)) return sumsInOrder<kAccurate<C, Tail::firstEight>, C>(src, size);
        if (hint == rvxHintAccurate) return sumsInOrder<(C == 1 ? kDoublePairs : kDoubleTriples), C>(src, size);
        // kTriplesByRow folds each row and adds the rows in double; kPairsWithTwoTails runs its
        // single-precision lanes over the whole image.
        return sumsInOrder<(C == 1 ? kPairsWithTwoTails : kTriplesByRow), C>(src, size);
    }
}

enum class Total { sum, mean };

template <Total What, class Layout, class T, class... Hint>
RvxStatus total(const T* pSrc, int srcStep, RvxiSize roiSize, double* pResult, Hint... hint) {
    constexpr int C = Layout::kChannels;
    RVX_CHECK(notNull(pSrc, pResult));
    RVX_CHECK(notEmpty(roiSize));
    constexpr auto compute = What == Total::sum ? sums<C, T> : means<C, T>;
    storeChannels(pResult, compute({pSrc, srcStep}, roiSize, RvxHint{hint...}), C);
    return rvxStsNoError;
}

}  // namespace

template <int C, class T>
PerChannel<double> means(Rows<const T> src, Size size, RvxHint hint) {
    // Must not be zero: total has refused empty sizes, and other callers have to do so themselves.
    const auto pixels = double(size.width * size.height);
    PerChannel<double> result = sums<C>(src, size, hint);
    // The reciprocal rounds twice: a sum of 49 over 49 pixels gives 1 with one channel, but just
    // under 1 with three or four.
    for (int c = 0; c < C; ++c) result[c] = C == 1 ? result[c] / pixels : result[c] * (1 / pixels);
    return result;
}

// The template is only declared in reduce.h, so a type that other families use needs its line
// here.
template PerChannel<double> means<1>(Rows<const uint8_t>, Size, RvxHint);
template PerChannel<double> means<3>(Rows<const uint8_t>, Size, RvxHint);
template PerChannel<double> means<4>(Rows<const uint8_t>, Size, RvxHint);
template PerChannel<double> means<1>(Rows<const uint16_t>, Size, RvxHint);
template PerChannel<double> means<3>(Rows<const uint16_t>, Size, RvxHint);
template PerChannel<double> means<4>(Rows<const uint16_t>, Size, RvxHint);
template PerChannel<double> means<1>(Rows<const float>, Size, RvxHint);
template PerChannel<double> means<3>(Rows<const float>, Size, RvxHint);
template PerChannel<double> means<4>(Rows<const float>, Size, RvxHint);

RVX_EXPORT(rvxiSum_8u_C1R, total<Total::sum, C1>);
RVX_EXPORT(rvxiSum_8u_C3R, total<Total::sum, C3>);
RVX_EXPORT(rvxiSum_8u_C4R, total<Total::sum, C4>);
RVX_EXPORT(rvxiSum_16u_C1R, total<Total::sum, C1>);
RVX_EXPORT(rvxiSum_16u_C3R, total<Total::sum, C3>);
RVX_EXPORT(rvxiSum_16u_C4R, total<Total::sum, C4>);
RVX_EXPORT(rvxiSum_16s_C1R, total<Total::sum, C1>);
RVX_EXPORT(rvxiSum_16s_C3R, total<Total::sum, C3>);
RVX_EXPORT(rvxiSum_16s_C4R, total<Total::sum, C4>);
RVX_EXPORT(rvxiSum_32f_C1R, total<Total::sum, C1>);
RVX_EXPORT(rvxiSum_32f_C3R, total<Total::sum, C3>);
RVX_EXPORT(rvxiSum_32f_C4R, total<Total::sum, C4>);

RVX_EXPORT(rvxiMean_8u_C1R, total<Total::mean, C1>);
RVX_EXPORT(rvxiMean_8u_C3R, total<Total::mean, C3>);
RVX_EXPORT(rvxiMean_8u_C4R, total<Total::mean, C4>);
RVX_EXPORT(rvxiMean_16u_C1R, total<Total::mean, C1>);
RVX_EXPORT(rvxiMean_16u_C3R, total<Total::mean, C3>);
RVX_EXPORT(rvxiMean_16u_C4R, total<Total::mean, C4>);
// The 16s means have no line above; these exports instantiate them.
RVX_EXPORT(rvxiMean_16s_C1R, total<Total::mean, C1>);
RVX_EXPORT(rvxiMean_16s_C3R, total<Total::mean, C3>);
RVX_EXPORT(rvxiMean_16s_C4R, total<Total::mean, C4>);
RVX_EXPORT(rvxiMean_32f_C1R, total<Total::mean, C1>);
RVX_EXPORT(rvxiMean_32f_C3R, total<Total::mean, C3>);
RVX_EXPORT(rvxiMean_32f_C4R, total<Total::mean, C4>);

}  // namespace rvx::stats
