// Counting the values in a range.
#include <rvxip/compare.h>

#include <bit>

#include "arith/compare/element_bits.h"
#include "base/checks.h"
#include "base/rounding.h"
#include "frame/export.h"

namespace rvx::compare {
namespace {

// Counts, for each colour channel, the elements that lie between two inclusive bounds. The range
// test yields one bit per element, 64 pixels at a time, and the bits of each channel are then
// masked out and counted. The totals reach the caller only after the whole image has been walked,
// so a failed check leaves them unwritten.
struct InRange {
    template <class T, int N>
    RVX_INLINE auto operator()(simd::Vec<T, N> x, simd::Vec<T, N> lower, simd::Vec<T, N> upper) const {
        // One wrapping comparison tests both bounds: for 10 to 20, a value of 5 becomes 251 in
        // bytes, which is above 10.
        if constexpr (std::is_unsigned_v<T>) return x - lower <= upper - lower;
        else return (x <= upper) & ~(x < lower);  // a NaN lower bound sets no limit
    }
};

template <class Layout, class T, class Bound>
RvxStatus countInRange(const T* pSrc, int srcStep, RvxiSize roiSize, int* pCounts, Bound lowerBound, Bound upperBound) {
    RVX_CHECK(notNull(pSrc, pCounts, valuesOf(lowerBound), valuesOf(upperBound)));
    RVX_CHECK(positiveSteps(srcStep));
    RVX_CHECK(notEmpty(roiSize));
    const auto lower = perChannel<Layout>(valuesOf(lowerBound)), upper = perChannel<Layout>(valuesOf(upperBound));
    // The wrapping test relies on this order: with bounds 20 and 10, a byte of 5 would give 241 <=
    // 246 and be counted.
    RVX_CHECK(require(!anyAbove(lower, upper), rvxStsRangeOrder));

    constexpr int C = Layout::kChannels;
    // An image can hold more elements than an int can count, so the totals are 64-bit and saturate
    // at the end.
    int64_t counts[Layout::kColors] = {};
    const auto add = [&](int64_t, int64_t, auto pixels, ElementBits<C> bits) RVX_INLINE_LAMBDA {
        // Visits each pair of word and channel: with 4 channels, i = 7 is word 3 and channel 1.
        simd::unroll<C * Layout::kColors>([&](auto i) RVX_INLINE_LAMBDA {
            constexpr int k = i % C, c = i / C;
            counts[c] += std::popcount(bits[k] & kChannelBits<C, c, k> & lowBits(elementsOfWord<C>(pixels, k)));
        });
    };
    forEachTestedBlock<C>(roiSize, InRange{}, add, Rows{pSrc, srcStep}, lower, upper);
    simd::unroll<Layout::kColors>([&](auto c) { storeValue(pCounts + c, saturate<int>(counts[c])); });
    return rvxStsNoError;
}

}  // namespace

RVX_EXPORT(rvxiCountInRange_8u_C1R, countInRange<C1>);
RVX_EXPORT(rvxiCountInRange_8u_C3R, countInRange<C3>);
RVX_EXPORT(rvxiCountInRange_8u_AC4R, countInRange<AC4>);
RVX_EXPORT(rvxiCountInRange_32f_C1R, countInRange<C1>);
RVX_EXPORT(rvxiCountInRange_32f_C3R, countInRange<C3>);
RVX_EXPORT(rvxiCountInRange_32f_AC4R, countInRange<AC4>);

}  // namespace rvx::compare
