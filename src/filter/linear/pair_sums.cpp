#include "filter/linear/block_sums.h"

namespace rvx::filter {
namespace {

/// Multiplies two neighbouring taps with their two pixels in each 32-bit lane.
struct PairedTaps {
    using Sum = int32_t;
    static constexpr int kLeast = simd::kLanes<int16_t>, kColumns = 2;
    static constexpr Sum start = 0;
    Kernel<int16_t> kernel;
    int64_t split;

    RVX_INLINE int64_t column(int64_t i) const { return i; }

    template <int N>
    RVX_INLINE simd::Vec<int16_t, 2 * N> load(const auto* p, int64_t column, int64_t channels, auto count) const {
        // The zero that ends an odd row meets the last pixel again, not the one beyond the window.
        const auto left = simd::loadAs<int16_t, N>(p, count);
        const auto right = simd::loadAs<int16_t, N>(p + channels * (column + 1 < kernel.width), count);
        return simd::join(simd::zipLow(left, right), simd::zipHigh(left, right));
    }
    template <int N>
    RVX_INLINE simd::Vec<Sum, N> add(simd::Vec<Sum, N> sum, simd::Vec<int16_t, 2 * N> pairs,
                                     const int16_t* pTaps) const {
        const simd::Vec<int32_t, N> taps = loadValue(reinterpret_cast<const int32_t*>(pTaps));
        return simd::addDotPairs(sum, pairs, simd::bitCast<int16_t>(taps));
    }
    /// Zipping put the first four of every eight elements into the lower half of the lanes.
    template <int N>
    RVX_INLINE simd::Vec<Sum, N> inOrder(simd::Vec<Sum, N> sums) const {
        return simd::shuffle(sums, [](int i) { return i / 4 % 2 * (N / 2) + i / 8 * 4 + i % 4; });
    }
};

}  // namespace

template <class T>
void sumPairs(const Windows<T>& windows, const Kernel<int16_t>& kernel, Rows<int32_t> sums) {
    sumBlocks(PairedTaps{kernel, kernel.width}, windows, sums);
}

template void sumPairs(const Windows<uint8_t>&, const Kernel<int16_t>&, Rows<int32_t>);
template void sumPairs(const Windows<int16_t>&, const Kernel<int16_t>&, Rows<int32_t>);

}  // namespace rvx::filter
