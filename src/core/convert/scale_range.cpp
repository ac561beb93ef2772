// Linear maps between the range of 8u and the whole range of a wider integer type, or a given range of floats.
#include <rvxip/scale.h>

#include "core/convert/convert.h"
#include "frame/export.h"

namespace rvx {
namespace {

using Bytes = simd::Vec<Rvx8u>;
using Floats = simd::Vec<Rvx32f, Bytes::kSize>;

/// The byte in every byte of the result.
template <class Dst>
struct Expand {
    RVX_INLINE auto operator()(Bytes x) const {
        // The factor is 257 for 16-bit types and 0x01010101 for 32-bit ones, so 0xAB becomes
        // 0xABAB. For signed types the xor then flips the top bit: 0 gives -32768, and 255 gives
        // the bits 0xFFFF and so 32767. For 16u the lowest value is 0 and the xor changes nothing.
        constexpr auto kOnes = Dst(kHighest<simd::Unsigned<Dst>> / 255);
        return simd::convert<Dst>(x) * kOnes ^ kLowest<Dst>;
    }
};

/// Multiplies by 255/256 and keeps the top byte. That misses the nearest integer only for the negative values that it
/// puts exactly on a step, so taking one from all negative values makes it accurate.
template <bool Accurate>
struct Reduce {
    template <class Src, int N>
    RVX_INLINE Bytes operator()(simd::Vec<Src, N> x) const {
        constexpr int kWidth = 8 * sizeof(Src);
        auto centred = simd::bitCast<simd::Signed<Src>>(x);
        // Flipping the top bit subtracts half the range, so that unsigned and signed sources share
        // the arithmetic below: 16u 0 becomes -32768.
        if constexpr (std::is_unsigned_v<Src>) centred ^= kLowest<simd::Signed<Src>>;
        auto shrunk = centred - (centred >> 8);
        // The shift yields -1 for negative values and 0 for others. For 16u 32510, centred is -258
        // and shrunk is -256, which ends as 127; taking one more gives -257 and ends as 126, the
        // nearest to 32510 / 257 = 126.498.
        if constexpr (Accurate) shrunk += centred >> (kWidth - 1);
        // The shifted value already lies in -128 to 127, so saturate only narrows it. The xor
        // moves it back to 0 to 255.
        return simd::bitCast<Rvx8u>(simd::saturate<Rvx8s>(shrunk >> (kWidth - 8))) ^ 0x80;
    }
};

template <bool Fused>
struct ToRange {
    float scale, vMin;

    RVX_INLINE Floats operator()(Bytes x) const {
        const Floats value = simd::convert<float>(x);
        // The fused form rounds once and the other twice, so the layouts can differ in the last
        // bit.
        return Fused ? fma(value, scale, vMin) : value * scale + vMin;
    }
};

template <bool Fused>
struct FromRange {
    // The order of the members matters: scale is computed from the limits, and offset from scale.
    // Limits of -1 and 1 give 127.5 for both, which maps -1 to 0 and 1 to 255.
    float vMin, vMax, scale = 255 / (vMax - vMin), offset = -(vMin * scale);

    RVX_INLINE Bytes operator()(Floats x) const {
        // The fused form leaves values outside the range to the saturation, while the other clamps
        // them first. With limits of -1 and 1, an input of 3 gives 510 and then 255 in the one,
        // and is cut to 1 and gives 255 in the other.
        return roundSaturated<Rvx8u>(Fused ? fma(x, scale, offset) : max(min(x, vMax), vMin) * scale + offset);
    }
};

template <class Layout, class Src, class Dst, class Op>
RvxStatus mapChecked(const Src* pSrc, int srcStep, Dst* pDst, int dstStep, RvxiSize roiSize, const Op& op) {
    RVX_CHECK(notNull(pSrc, pDst));
    RVX_CHECK(notEmpty(roiSize));
    RVX_CHECK(positiveSteps(srcStep, dstStep));
    mapRows<Layout, kMergeAndStream>(roiSize, Rows{pDst, dstStep}, op, Rows{pSrc, srcStep});
    return rvxStsNoError;
}

/// A NaN difference passes.
RvxStatus rangeNotEmpty(float vMin, float vMax) { return require(!(vMax - vMin <= 0), rvxStsEmptyRange); }

template <class Layout, class Dst>
RvxStatus expand(const Rvx8u* pSrc, int srcStep, Dst* pDst, int dstStep, RvxiSize roiSize) {
    return mapChecked<Layout>(pSrc, srcStep, pDst, dstStep, roiSize, Expand<Dst>{});
}

template <class Layout, class Src>
RvxStatus reduce(const Src* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize, RvxHint hint) {
    // The hint becomes a template argument here, so it is tested once per call and not per vector.
    // Any hint but rvxHintAccurate selects the faster form.
    if (hint == rvxHintAccurate) return mapChecked<Layout>(pSrc, srcStep, pDst, dstStep, roiSize, Reduce<true>{});
    return mapChecked<Layout>(pSrc, srcStep, pDst, dstStep, roiSize, Reduce<false>{});
}

template <class Layout>
RvxStatus toRange(const Rvx8u* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize, float vMin, float vMax) {
    // Tested before the pointers and the size, so an empty range is what gets reported when
    // several arguments are bad. Equal limits count as empty.
    RVX_CHECK(rangeNotEmpty(vMin, vMax));
    return mapChecked<Layout>(pSrc, srcStep, pDst, dstStep, roiSize,
                              ToRange<Layout::kKeepsAlpha>{(vMax - vMin) / 255, vMin});
}

template <class Layout>
RVX_OUT_OF_LINE RvxStatus fromRange(const Rvx32f* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize,
                                    float vMin, float vMax) {
    RVX_CHECK(rangeNotEmpty(vMin, vMax));
    // The choice is the reverse of that in toRange: here AC4 is the layout that does not fuse.
    return mapChecked<Layout>(pSrc, srcStep, pDst, dstStep, roiSize, FromRange<!Layout::kKeepsAlpha>{vMin, vMax});
}

template <class Layout>
RvxStatus fromRangeToNearest(const Rvx32f* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize, float vMin,
                             float vMax) {
    // Has to stay alive until fromRange returns, since roundSaturated there rounds in the current
    // mode. The scale and offset are computed under it too.
    const FloatScope scope = conversion::roundingFor<Rvx32f>(rvxRndNear);
    return fromRange<Layout>(pSrc, srcStep, pDst, dstStep, roiSize, vMin, vMax);
}

}  // namespace

RVX_EXPORT(rvxiScale_8u16u_C1R, expand<C1>);
RVX_EXPORT(rvxiScale_8u16u_C3R, expand<C3>);
RVX_EXPORT(rvxiScale_8u16u_C4R, expand<C4>);
RVX_EXPORT(rvxiScale_8u16u_AC4R, expand<AC4>);
RVX_EXPORT(rvxiScale_8u16s_C1R, expand<C1>);
RVX_EXPORT(rvxiScale_8u16s_C3R, expand<C3>);
RVX_EXPORT(rvxiScale_8u16s_C4R, expand<C4>);
RVX_EXPORT(rvxiScale_8u16s_AC4R, expand<AC4>);
RVX_EXPORT(rvxiScale_8u32s_C1R, expand<C1>);
RVX_EXPORT(rvxiScale_8u32s_C3R, expand<C3>);
RVX_EXPORT(rvxiScale_8u32s_C4R, expand<C4>);
RVX_EXPORT(rvxiScale_8u32s_AC4R, expand<AC4>);
RVX_EXPORT(rvxiScale_8u32f_C1R, toRange<C1>);
RVX_EXPORT(rvxiScale_8u32f_C3R, toRange<C3>);
RVX_EXPORT(rvxiScale_8u32f_C4R, toRange<C4>);
RVX_EXPORT(rvxiScale_8u32f_AC4R, toRange<AC4>);

RVX_EXPORT(rvxiScale_16u8u_C1R, reduce<C1>);
RVX_EXPORT(rvxiScale_16u8u_C3R, reduce<C3>);
RVX_EXPORT(rvxiScale_16u8u_C4R, reduce<C4>);
RVX_EXPORT(rvxiScale_16u8u_AC4R, reduce<AC4>);

RVX_EXPORT(rvxiScale_16s8u_C1R, reduce<C1>);
RVX_EXPORT(rvxiScale_16s8u_C3R, reduce<C3>);
RVX_EXPORT(rvxiScale_16s8u_C4R, reduce<C4>);
RVX_EXPORT(rvxiScale_16s8u_AC4R, reduce<AC4>);

RVX_EXPORT(rvxiScale_32s8u_C1R, reduce<C1>);
RVX_EXPORT(rvxiScale_32s8u_C3R, reduce<C3>);
RVX_EXPORT(rvxiScale_32s8u_C4R, reduce<C4>);
RVX_EXPORT(rvxiScale_32s8u_AC4R, reduce<AC4>);

RVX_EXPORT(rvxiScale_32f8u_C1R, fromRange<C1>);
RVX_EXPORT(rvxiScale_32f8u_C3R, fromRange<C3>);
RVX_EXPORT(rvxiScale_32f8u_C4R, fromRange<C4>);
// Only this layout sets rounding to nearest itself; the three above open no FloatScope and round
// in the mode they are called in.
RVX_EXPORT(rvxiScale_32f8u_AC4R, fromRangeToNearest<AC4>);

}  // namespace rvx
