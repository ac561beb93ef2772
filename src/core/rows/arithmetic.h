// Arithmetic on one row. A routine with a status checks its pointers and then that the length is at least 1.
// Rows run forward, and the destination may be a source.
#pragma once

#include <rvxip/types.h>

#include "base/geometry.h"
#include "base/rows.h"
#include "simd/control.h"
#include "simd/simd.h"

namespace rvx {

/// The products of interleaved complex numbers. Only b's imaginary part enters rounded products, so the order of the
/// factors shows in the last bit.
template <int N>
RVX_INLINE simd::Vec<float, N> complexProduct(simd::Vec<float, N> a, simd::Vec<float, N> b) {
    const auto re = simd::shuffle(b, [](int i) { return i & ~1; }), im = simd::shuffle(b, [](int i) { return i | 1; });
    return simd::fmaddsub(a, re, simd::swapLanes<1>(a) * im);
}

RvxStatus ownsMul_32fc(const Rvx32fc* pSrc1, const Rvx32fc* pSrc2, Rvx32fc* pDst, int64_t len);
inline RvxStatus ownsMul_32fc_I(const Rvx32fc* pSrc, Rvx32fc* pSrcDst, int64_t len) {
    return ownsMul_32fc(pSrcDst, pSrc, pSrcDst, len);
}

/// A value of 1 copies the bits, and a value of 0 writes +0 whatever the source holds.
RvxStatus ownMulC_32f(const float* pSrc, float value, float* pDst, int64_t len);
inline RvxStatus ownsMulC_32f_I(float value, float* pSrcDst, int64_t len) {
    return ownMulC_32f(pSrcDst, value, pSrcDst, len);
}

/// The second minus the first. A source may also begin after the destination's start.
RvxStatus ownsSub_32f(const float* pSrc1, const float* pSrc2, float* pDst, int64_t len);

/// A value of 0 copies the bits.
RvxStatus ownsSubC_32f(const float* pSrc, float value, float* pDst, int64_t len);

void ownAddSat_16u(const Rvx16u* pSrc1, const Rvx16u* pSrc2, Rvx16u* pDst, int64_t len);

/// Conjugates `len` pairs of float or double by their sign bit, or of Rvx16s by saturated negation.
template <class T>
void ownsConj(const T* pSrc, T* pDst, int64_t len);
RvxStatus ownsConj_32fc(const Rvx32fc* pSrc, Rvx32fc* pDst, int64_t len);

/// Masks every exception. Afterwards the caller has its own invalid and divide-by-zero flags, and of the other flags
/// only those among `reported` that are then set.
class [[nodiscard]] QuietRoots {
public:
    explicit QuietRoots(uint32_t reported) : saved_(ownGetMxcsr()), reported_(reported) {
        if (~saved_ & mxcsr::kExceptionMasks)
            ownSetMxcsr((saved_ | mxcsr::kExceptionMasks) & (~mxcsr::kFlags | kPrecision));
    }
    QuietRoots(const QuietRoots&) = delete;
    ~QuietRoots() {
        constexpr uint32_t kRestored = ~mxcsr::kFlags | mxcsr::kInvalidFlag | mxcsr::kDivideByZeroFlag;
        const uint32_t now = ownGetMxcsr();
        if ((now ^ saved_) & ~kPrecision) ownSetMxcsr((saved_ & kRestored) | (now & reported_));
    }

    static constexpr uint32_t kDenormal = 0x02, kOverflow = 0x08, kPrecision = 0x20;

private:
    uint32_t saved_, reported_;
};

/// Correctly rounded square roots; tells whether an element was below zero. Nothing traps, and the invalid and
/// divide-by-zero flags stay as they were.
template <class Layout>
bool squareRoots(Size size, Rows<float> dst, Rows<const float> src);
bool ownsSqrt_32f(const float* pSrc, float* pDst, int64_t len);
/// The same, without that protection.
bool ownsSqrtShort_32f(const float* pSrc, float* pDst, int64_t len);

/// What ownsMagnitude_32f stores. The square of y is rounded, that of x is not.
template <int N>
RVX_INLINE simd::Vec<float, N> magnitude(simd::Vec<float, N> x, simd::Vec<float, N> y) {
    return simd::sqrt(simd::fma(x, x, y * y));
}

/// Protected as ownsSqrt_32f is.
RvxStatus ownsMagnitude_32f(const float* pSrc1, const float* pSrc2, float* pDst, int64_t len);

}  // namespace rvx
