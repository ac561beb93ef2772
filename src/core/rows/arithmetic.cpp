/*
 * Applies element-wise arithmetic to single rows of floats, complex numbers and 16-bit integers.
 * Most routines check their arguments, then pass a small lambda to mapRow, which presents the row
 * to the general image walker as an image of height 1. The square roots use a functor with state
 * instead, because they must also report negative input. Conjugation runs its own block loop,
 * since it has to tell real lanes from imaginary ones.
 */
#include "core/rows/arithmetic.h"

#include "base/map_rows.h"
#include "core/rows/moves.h"

namespace rvx {
namespace {

using Floats = simd::Vec<float>;

// Returns the operation after the walk, so that state gathered in it, such as
// SquareRoot::negative, reaches the caller. The steps can be 0 because there is no second row.
template <class T, class Op, class... Sources>
Op mapRow(T* pDst, int64_t len, Op op, const Sources*... pSources) {
    return mapRows<C1>({len, 1}, Rows{pDst, 0}, op, Rows{pSources, 0}...);
}

struct SquareRoot {
    simd::Mask<float> negative{};
    RVX_INLINE Floats operator()(Floats v) {
        // Accumulates over all blocks of the walk. -0 and NaN do not compare below zero and so are
        // not reported.
        negative |= v < 0;
        return simd::sqrt(v);
    }
};

}  // namespace

RvxStatus ownsMul_32fc(const Rvx32fc* pSrc1, const Rvx32fc* pSrc2, Rvx32fc* pDst, int64_t len) {
    RVX_CHECK(checkRow(len, pSrc1, pSrc2, pDst));
    // A number is one wide element to the walker, so that no block begins between its parts.
    const auto multiply = [](simd::Vec<uint64_t> a, simd::Vec<uint64_t> b) RVX_INLINE_LAMBDA {
        // Even lanes subtract and odd lanes add: (1 + 2i)(3 + 4i) gives 1*3 - 2*4 = -5 and 2*3 +
        // 1*4 = 10.
        return simd::bitCast<uint64_t>(complexProduct(simd::bitCast<float>(a), simd::bitCast<float>(b)));
    };
    mapRow(reinterpret_cast<uint64_t*>(pDst), len, multiply, reinterpret_cast<const uint64_t*>(pSrc1),
           reinterpret_cast<const uint64_t*>(pSrc2));
    return rvxStsNoError;
}

RvxStatus ownMulC_32f(const float* pSrc, float value, float* pDst, int64_t len) {
    RVX_CHECK(checkRow(len, pSrc, pDst));
    if (value == 1) return pSrc == pDst ? rvxStsNoError : ownsCopy(pSrc, pDst, len);
    // A value of -0 compares equal to 0 and takes this path too; a NaN value fails both tests and
    // is multiplied through.
    if (value == 0) return ownsZero(pDst, len);
    const auto multiply = [value](Floats v) RVX_INLINE_LAMBDA { return v * value; };
    mapRow(pDst, len, multiply, pSrc);
    return rvxStsNoError;
}

RvxStatus ownsSub_32f(const float* pSrc1, const float* pSrc2, float* pDst, int64_t len) {
    RVX_CHECK(checkRow(len, pSrc1, pSrc2, pDst));
    const auto subtract = [](Floats a, Floats b) RVX_INLINE_LAMBDA { return b - a; };
    mapRow(pDst, len, subtract, pSrc1, pSrc2);
    return rvxStsNoError;
}

RvxStatus ownsSubC_32f(const float* pSrc, float value, float* pDst, int64_t len) {
    RVX_CHECK(checkRow(len, pSrc, pDst));
    if (value == 0) return ownsCopy(pSrc, pDst, len);
    const auto subtract = [value](Floats v) RVX_INLINE_LAMBDA { return v - value; };
    mapRow(pDst, len, subtract, pSrc);
    return rvxStsNoError;
}

void ownAddSat_16u(const Rvx16u* pSrc1, const Rvx16u* pSrc2, Rvx16u* pDst, int64_t len) {
    const auto add = [](simd::Vec<Rvx16u> a, simd::Vec<Rvx16u> b)
                         RVX_INLINE_LAMBDA { return simd::addSaturated(a, b); };
    // There is no status and no checkRow here, so this test is what makes a length of 0 or less do
    // nothing.
    if (len > 0) mapRow(pDst, len, add, pSrc1, pSrc2);
}

template <class T>
void ownsConj(const T* pSrc, T* pDst, int64_t len) {
    // Selects the odd lanes. Blocks start at multiples of the even lane count, so these are always
    // the imaginary parts.
    const auto imaginary = simd::maskFromBits<T>(0xAAAA'AAAA);
    simd::forEachBlock<simd::kLanes<T>>(2 * len, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
        const simd::Vec<T> v = simd::load(pSrc + x, count);
        // Saturation matters for -32768, which becomes 32767 instead of wrapping back to itself.
        if constexpr (std::is_integral_v<T>)
            simd::store(pDst + x, simd::select(imaginary, simd::subSaturated(simd::Vec<T>(0), v), v), count);
        else simd::store(pDst + x, simd::select(imaginary, -v, v), count);
    });
}
template void ownsConj(const Rvx16s*, Rvx16s*, int64_t);
template void ownsConj(const float*, float*, int64_t);
template void ownsConj(const double*, double*, int64_t);

RvxStatus ownsConj_32fc(const Rvx32fc* pSrc, Rvx32fc* pDst, int64_t len) {
    RVX_CHECK(checkRow(len, pSrc, pDst));
    ownsConj(reinterpret_cast<const float*>(pSrc), reinterpret_cast<float*>(pDst), len);
    return rvxStsNoError;
}

bool ownsSqrtShort_32f(const float* pSrc, float* pDst, int64_t len) {
    return simd::any(mapRow(pDst, len, SquareRoot{}, pSrc).negative);
}

template <class Layout>
bool squareRoots(Size size, Rows<float> dst, Rows<const float> src) {
    // Must be a named object, so that it lives until the walk has finished. The root of a negative
    // number raises the invalid flag, which the destructor sets back to the caller's state; the
    // returned bool reports such input instead.
    const QuietRoots scope(QuietRoots::kDenormal | QuietRoots::kOverflow | mxcsr::kUnderflowFlag |
                           QuietRoots::kPrecision);
    return simd::any(mapRows<Layout>(size, dst, SquareRoot{}, src).negative);
}
template bool squareRoots<C1>(Size, Rows<float>, Rows<const float>);
template bool squareRoots<C3>(Size, Rows<float>, Rows<const float>);
template bool squareRoots<C4>(Size, Rows<float>, Rows<const float>);
template bool squareRoots<AC4>(Size, Rows<float>, Rows<const float>);

bool ownsSqrt_32f(const float* pSrc, float* pDst, int64_t len) {
    return squareRoots<C1>({len, 1}, {pDst, 0}, {pSrc, 0});
}

RvxStatus ownsMagnitude_32f(const float* pSrc1, const float* pSrc2, float* pDst, int64_t len) {
    RVX_CHECK(checkRow(len, pSrc1, pSrc2, pDst));
    // The squares are not scaled, so x = 1e20 overflows to infinity; that flag is among those left
    // for the caller.
    const QuietRoots scope(QuietRoots::kOverflow | QuietRoots::kPrecision);
    const auto length = [](Floats x, Floats y) RVX_INLINE_LAMBDA { return magnitude(x, y); };
    mapRow(pDst, len, length, pSrc1, pSrc2);
    return rvxStsNoError;
}

}  // namespace rvx
