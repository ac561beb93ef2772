// Letting the second source show where the first has a key colour.
#include <rvxip/alpha.h>

#include "arith/alpha/arguments.h"
#include "arith/alpha/narrow_formulas.h"
#include "arith/compare/element_bits.h"
#include "frame/export.h"

namespace rvx::alpha {
namespace {

// Writes the second source where `equal` reports a key pixel and the first elsewhere, blending by
// mask instead of branching.
template <class Layout, class T, class Key>
RvxStatus selectByKey(const T* pSrc1, int src1Step, const T* pSrc2, int src2Step, T* pDst, int dstStep,
                      RvxiSize roiSize, Key colorKey) {
    RVX_CHECK(notNull(pSrc1, pSrc2, pDst, valuesOf(colorKey)));
    RVX_CHECK(notEmpty(roiSize));
    RVX_CHECK(positiveSteps(src1Step, src2Step, dstStep));

    using namespace compare;
    constexpr int C = Layout::kChannels;
    const Rows first{pSrc1, src1Step}, second{pSrc2, src2Step};
    const Rows dst{pDst, dstStep};
    const auto write = [=](int64_t x, int64_t y, auto pixels, ElementBits<C> equal) RVX_INLINE_LAMBDA {
        uint64_t spill = 0;  // of a C3 pixel that began in the word before
        simd::unroll<C>([&](auto k) RVX_INLINE_LAMBDA {
            // The factor, C ones in binary, widens a pixel's single bit at its first element to
            // all C elements. For C = 3, bit 3 times 7 gives bits 3 to 5; a pixel starting at bit
            // 63 gives bits 63 to 65, hence the 128-bit product.
            const auto spread = static_cast<unsigned __int128>(passedPixels<C, k>(equal)) * ((1 << C) - 1);
            const auto keyed = simd::maskFromBits<T, kBlock>(uint64_t(spread) | spill);
            // Bits 64 and 65 become bits 0 and 1 of the next word, so the words must run in
            // ascending k.
            if constexpr (kBlock % C != 0) spill = uint64_t(spread >> 64);
            const int64_t at = x * C + kBlock * k;
            const auto count = elementsOfWord<C>(pixels, k);
            store(dst[y] + at,
                  select(keyed, simd::load<kBlock>(second[y] + at, count), simd::load<kBlock>(first[y] + at, count)),
                  count);
        });
    };
    const auto isKey = [](auto values, auto key) RVX_INLINE_LAMBDA { return values == key; };
    forEachTestedBlock<C>(roiSize, isKey, write, first, perChannel<Layout>(valuesOf(colorKey)));
    return rvxStsNoError;
}

/// Unlike the other 8u compositions, all but Over round a single-precision quotient.
template <Operation Op>
struct ComposeUnlessKey {
    static constexpr Mode kMode{Op, false, Form::constantAC4};
    uint8_t alpha1, alpha2;

    RVX_INLINE Bytes colors(Bytes first, Bytes second) const {
        if constexpr (Op == Operation::over) {
            return compose<kMode, uint8_t>({first, alpha1, second, alpha2});
        } else {
            // With a share up to 255, no product exceeds 255^3 = 16581375, below 2^24, so a float
            // holds each exactly before scaling.
            constexpr float kPerSquare = kPerFullSquared<uint8_t, float>;
            const float a = alpha1, b = alpha2, share = firstShare<kMode, uint8_t>(b);
            const auto A = simd::convert<float>(first), B = simd::convert<float>(second);
            Vec<float, Bytes::kSize> value;
            // Plus divides by 255, the others by 255 squared, as their terms carry two opacity
            // factors. For A = 200, a = 128, B = 100, b = 255 and a share of 255, the second
            // formula gives (6528000 + 3238500) / 65025 = 150.2.
            if constexpr (Op == Operation::plus) value = fma(A, a, B * b) * kPerFull<uint8_t, float>;
            else if constexpr (kMode.showsSecond()) value = fma(A, a * share, B * (b * (255 - a))) * kPerSquare;
            else value = A * (a * kPerSquare * share);
            return simd::saturate<uint8_t>(simd::toInt32<simd::Rounding::current>(value));
        }
    }

    RVX_INLINE Bytes operator()(Bytes first, Bytes second, Bytes key) const {
        using simd::bitCast;
        // The fourth byte takes part too: a key of 10, 20, 30, 255 does not match a pixel of 10,
        // 20, 30, 254.
        const auto keyed = bitCast<uint32_t>(first) == bitCast<uint32_t>(key);
        // Colours are computed for keyed pixels too and then dropped; those pixels take the second
        // source as it is, not scaled by alpha2.
        return bitCast<uint8_t>(select(keyed, bitCast<uint32_t>(second), bitCast<uint32_t>(colors(first, second))));
    }
};

RvxStatus composeByKey(const Rvx8u* pSrc1, int src1Step, Rvx8u alpha1, const Rvx8u* pSrc2, int src2Step, Rvx8u alpha2,
                       Rvx8u* pDst, int dstStep, RvxiSize roiSize, const Rvx8u* colorKey, RvxAlphaType alphaType) {
    RVX_CHECK(notNull(pSrc1, pSrc2, pDst, colorKey));
    RVX_CHECK(checkSizeAndType(roiSize, alphaType, rvxAlphaPlus));
    // Turns the runtime type into a template argument: only the operation equal to alphaType runs.
    // Premultiplied types have to be rejected before this, since they would match none.
    simd::unroll<kOperations>([&](auto type) {
        if (type == alphaType)
            mapRows<AC4>(roiSize, Rows{pDst, dstStep}, ComposeUnlessKey<Operation(type())>{alpha1, alpha2},
                         Rows{pSrc1, src1Step}, Rows{pSrc2, src2Step}, perChannel<C4>(colorKey));
    });
    return rvxStsNoError;
}

}  // namespace

RVX_EXPORT(rvxiCompColorKey_8u_C1R, selectByKey<C1>);
RVX_EXPORT(rvxiCompColorKey_8u_C3R, selectByKey<C3>);
RVX_EXPORT(rvxiCompColorKey_8u_C4R, selectByKey<C4>);
RVX_EXPORT(rvxiCompColorKey_16u_C1R, selectByKey<C1>);
RVX_EXPORT(rvxiCompColorKey_16u_C3R, selectByKey<C3>);
RVX_EXPORT(rvxiCompColorKey_16u_C4R, selectByKey<C4>);
RVX_EXPORT(rvxiCompColorKey_16s_C1R, selectByKey<C1>);
RVX_EXPORT(rvxiCompColorKey_16s_C3R, selectByKey<C3>);
RVX_EXPORT(rvxiCompColorKey_16s_C4R, selectByKey<C4>);

RVX_EXPORT(rvxiAlphaCompColorKey_8u_AC4R, composeByKey);

}  // namespace rvx::alpha
