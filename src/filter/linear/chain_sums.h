// The chains of fused multiply-adds. Their instances take long to compile, so those for 8-bit, 16-bit and
// floating-point pixels are made in three files.
#pragma once

#include "filter/linear/block_sums.h"

namespace rvx::filter {

template <class K, class S>
struct FusedTaps {
    using Sum = S;
    static constexpr int kColumns = 1;
    Kernel<K> kernel;
    int64_t split;
    Sum start;

    RVX_INLINE int64_t column(int64_t i) const { return i; }

    template <int N>
    RVX_INLINE simd::Vec<Sum, N> load(const auto* p, int64_t, int64_t, auto count) const {
        return simd::inRegisters(simd::loadAs<Sum, N>(p, count));
    }
    template <int N>
    RVX_INLINE simd::Vec<Sum, N> add(simd::Vec<Sum, N> sum, simd::Vec<Sum, N> pixels, const K* pTap) const {
        return simd::fma(pixels, Sum(*pTap), sum);
    }
};

/// Float pixels under a 5 x 5 kernel, unrolled, in blocks of two rows twice as wide as those of six: they leave at most
/// one row over, and run faster. Integer pixels, whose conversions fewer rows share, run slower so.
using Floats5x5 = Shape<5, 5, 2>;

template <class T, class K, class Sum>
void sumChain(const Windows<T>& windows, const Kernel<K>& kernel, Chain<Sum> chain, Rows<Sum> sums) {
    const FusedTaps<K, Sum> rule{kernel, chain.split, chain.start};
    if constexpr (std::is_same_v<T, float> && std::is_same_v<K, float>) {
        sumBlocks<Shape<3, 3>, Floats5x5, Shape<3>, Shape<kAnyWidth, 3>, Shape<kAnyWidth, 2>>(rule, windows, sums);
    } else if constexpr (std::is_same_v<K, Sum>) {
        sumBlocks<Shape<3, 3>, Shape<3>, Shape<kAnyWidth, 3>, Shape<kAnyWidth, 2>>(rule, windows, sums);
    } else {
        sumBlocks<>(rule, windows, sums);  // small integer kernels seldom need doubles
    }
}

}  // namespace rvx::filter
