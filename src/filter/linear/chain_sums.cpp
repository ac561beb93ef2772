/*
 * Sums windows of pixels under a kernel as chains of fused multiply-adds. FusedTaps is the rule
 * that sumBlocks applies step by step, and sumChain picks the kernel shapes to unroll.
 * sumChainTurning changes just the order in which the columns enter a sum, which matters because
 * float sums depend on it.
 */
#include "filter/linear/block_sums.h"

namespace rvx::filter {
namespace {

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
        // The tap is converted to the type of the sum first, so 16-bit taps enter double sums
        // exactly.
        return simd::fma(pixels, Sum(*pTap), sum);
    }
};

struct TurningTaps : FusedTaps<float, float> {
    int64_t turn;

    // With a width of 5 and a turn of 2 the columns come as 0, 1, 4, 3, 2.
    RVX_INLINE int64_t column(int64_t i) const { return i < turn ? i : kernel.width - 1 - (i - turn); }
};

}  // namespace

template <class T, class K, class Sum>
void sumChain(const Windows<T>& windows, const Kernel<K>& kernel, Chain<Sum> chain, Rows<Sum> sums) {
    const FusedTaps<K, Sum> rule{kernel, chain.split, chain.start};
    if constexpr (std::is_same_v<K, Sum>) {
        // The first shape that fits is taken, so the most specific one stands first.
        sumBlocks<Shape<3, 3>, Shape<3>, Shape<kAnyWidth, 3>, Shape<kAnyWidth, 2>>(rule, windows, sums);
    } else {
        sumBlocks<>(rule, windows, sums);  // small integer kernels seldom need doubles
    }
}

template void sumChain(const Windows<uint8_t>&, const Kernel<float>&, Chain<float>, Rows<float>);
template void sumChain(const Windows<uint16_t>&, const Kernel<float>&, Chain<float>, Rows<float>);
template void sumChain(const Windows<int16_t>&, const Kernel<float>&, Chain<float>, Rows<float>);
template void sumChain(const Windows<float>&, const Kernel<float>&, Chain<float>, Rows<float>);
template void sumChain(const Windows<double>&, const Kernel<double>&, Chain<double>, Rows<double>);
template void sumChain(const Windows<uint8_t>&, const Kernel<int16_t>&, Chain<double>, Rows<double>);
template void sumChain(const Windows<int16_t>&, const Kernel<int16_t>&, Chain<double>, Rows<double>);

void sumChainTurning(const Windows<float>& windows, const Kernel<float>& kernel, int64_t turn, Rows<float> sums) {
    // The split equals the width, so each row's columns are taken in one pass; blocks of one row
    // suit any number of rows.
    sumRows<AnyShape, 1>(TurningTaps{{kernel, kernel.width, 0}, turn}, windows, sums);
}

}  // namespace rvx::filter
