// Comparison masks. The forms against an image and against a constant are compiled in two files, each of which takes
// long.
#pragma once

#include <rvxip/compare.h>

#include "arith/compare/element_bits.h"
#include "base/checks.h"
#include "base/float_scope.h"

namespace rvx::compare {

template <RvxCmpOp Op>
struct Relation {
    RVX_INLINE auto operator()(auto a, auto b) const {
        if constexpr (Op == rvxCmpLess) return a < b;
        else if constexpr (Op == rvxCmpLessEq) return a <= b;
        else return a == b;
    }
};

struct WithinTolerance {
    float eps;
    RVX_INLINE auto operator()(auto a, auto b) const { return abs(a - b) <= eps; }
};

/// How the answers of a test count, so that one kernel serves a test and its negation, and both C4 and AC4.
struct Verdict {
    uint64_t negated, ignored;
};

template <class Layout>
constexpr Verdict verdictFor(bool negated) {
    return {negated ? ~uint64_t{0} : 0, Layout::kKeepsAlpha ? kChannelBits<4, 3, 0> : 0};
}

/// Bit i says whether all channels of pixel i have passed.
template <int Channels>
RVX_INLINE uint64_t bitPerPixel(const ElementBits<Channels>& bits) {
    if constexpr (Channels == 1) return bits[0];
    uint64_t pixels = 0;
    simd::unroll<Channels>([&](auto k) RVX_INLINE_LAMBDA {
        const uint64_t passed = passedPixels<Channels, k>(bits);
        pixels |= simd::extractBits(passed, kChannelBits<Channels, 0, k>) << divideUp(kBlock * k, Channels);
    });
    return pixels;
}

template <int Channels, class Test, class T, class Second>
RVX_OUT_OF_LINE void writeMask(Size size, Rows<Rvx8u> dst, Test test, Verdict verdict, Rows<const T> first,
                               Second second) {
    const auto write = [&](int64_t x, int64_t y, auto pixels, ElementBits<Channels> bits) RVX_INLINE_LAMBDA {
        simd::unroll<Channels>([&](auto k) RVX_INLINE_LAMBDA {
            bits[k] ^= verdict.negated;
            if constexpr (Channels == 4) bits[k] |= verdict.ignored;
        });
        const uint64_t passed = bitPerPixel<Channels>(bits);
        store(dst[y] + x, select(simd::maskFromBits<Rvx8u>(passed), simd::Vec<Rvx8u>(255), 0), pixels);
    };
    forEachTestedBlock<Channels>(size, test, write, first, second);
}

/// The two greater operators are left to the caller.
template <class Layout, class... Sources>
RvxStatus writeRelation(Size size, Rows<Rvx8u> dst, RvxCmpOp cmpOp, bool negated, Sources... sources) {
    constexpr int C = Layout::kChannels;
    const Verdict verdict = verdictFor<Layout>(negated);
    switch (cmpOp) {
    case rvxCmpLess: writeMask<C>(size, dst, Relation<rvxCmpLess>{}, verdict, sources...); break;
    case rvxCmpLessEq: writeMask<C>(size, dst, Relation<rvxCmpLessEq>{}, verdict, sources...); break;
    case rvxCmpEq: writeMask<C>(size, dst, Relation<rvxCmpEq>{}, verdict, sources...); break;
    default: return rvxStsNotSupported;
    }
    return rvxStsNoError;
}

template <class Layout, class T, class Second>
RvxStatus writeEquality(Size size, Rows<Rvx8u> dst, float eps, Rows<const T> first, Second second) {
    RVX_CHECK(require(!(eps < 0), rvxStsNegativeEpsilon));
    // The difference is rounded to nearest in every mode of the caller's, so that the mask does not move with it.
    roundingToNearest<writeMask<Layout::kChannels, WithinTolerance, T, Second>>(
        size, dst, WithinTolerance{eps}, verdictFor<Layout>(false), first, second);
    return rvxStsNoError;
}

RvxStatus checkArguments(const void* pFirst, const void* pSecond, const void* pDst, Size size, auto... steps) {
    RVX_CHECK(notNull(pFirst, pSecond, pDst));
    RVX_CHECK(positiveSteps(steps...));
    return notEmpty(size);
}

/// The greater operators exchange the images, so a NaN fails them.
template <class Layout, class T>
RvxStatus withImage(const T* pSrc1, int src1Step, const T* pSrc2, int src2Step, Rvx8u* pDst, int dstStep,
                    RvxiSize roiSize, RvxCmpOp cmpOp) {
    RVX_CHECK(checkArguments(pSrc1, pSrc2, pDst, roiSize, src1Step, src2Step, dstStep));
    Rows first{pSrc1, src1Step}, second{pSrc2, src2Step};
    if (cmpOp == rvxCmpGreater || cmpOp == rvxCmpGreaterEq) {
        std::swap(first, second);
        cmpOp = cmpOp == rvxCmpGreater ? rvxCmpLess : rvxCmpLessEq;
    }
    return writeRelation<Layout>(roiSize, {pDst, dstStep}, cmpOp, false, first, second);
}

/// The greater operators negate their opposites, so a NaN passes them.
template <class Layout, class T, class Constant>
RvxStatus withConstant(const T* pSrc, int srcStep, Constant value, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                       RvxCmpOp cmpOp) {
    RVX_CHECK(checkArguments(pSrc, valuesOf(value), pDst, roiSize, srcStep, dstStep));
    const bool negated = cmpOp == rvxCmpGreater || cmpOp == rvxCmpGreaterEq;
    if (negated) cmpOp = cmpOp == rvxCmpGreater ? rvxCmpLessEq : rvxCmpLess;
    return writeRelation<Layout>(roiSize, {pDst, dstStep}, cmpOp, negated, Rows{pSrc, srcStep},
                                 perChannel<Layout>(valuesOf(value)));
}

template <class Layout>
RvxStatus nearImage(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, Rvx8u* pDst, int dstStep,
                    RvxiSize roiSize, float eps) {
    RVX_CHECK(checkArguments(pSrc1, pSrc2, pDst, roiSize, src1Step, src2Step, dstStep));
    return writeEquality<Layout>(roiSize, {pDst, dstStep}, eps, Rows{pSrc1, src1Step}, Rows{pSrc2, src2Step});
}

template <class Layout, class Constant>
RvxStatus nearConstant(const float* pSrc, int srcStep, Constant value, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                       float eps) {
    RVX_CHECK(checkArguments(pSrc, valuesOf(value), pDst, roiSize, srcStep, dstStep));
    return writeEquality<Layout>(roiSize, {pDst, dstStep}, eps, Rows{pSrc, srcStep},
                                 perChannel<Layout>(valuesOf(value)));
}

}  // namespace rvx::compare
