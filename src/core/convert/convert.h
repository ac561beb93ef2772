// Conversion between element types for the rest of the library: of images, which are not checked, and of rows.
//
// The results are those of the rvxiConvert function of the same types. A destination whose elements are no wider than
// the source's may start at the same address.
#pragma once

#include "base/checks.h"
#include "base/map_rows.h"
#include "core/convert/float_ops.h"
#include "core/convert/integer_ops.h"
#include "core/copy/regions.h"

namespace rvx {
namespace conversion {

template <class Src, class Dst>
struct Pair;

template <class Src, class Dst, class... Pairs>
inline constexpr bool kIsAmong = (std::is_same_v<Pair<Src, Dst>, Pairs> || ...);

/// From this scale factor on, an integer conversion writes zeros. Three of them give up one step early.
template <class Src, class Dst>
inline constexpr int kZerosFrom = 8 * sizeof(Src) +
                                  !kIsAmong<Src, Dst, Pair<Rvx16u, Rvx8s>, Pair<Rvx32u, Rvx16s>, Pair<Rvx32s, Rvx16s>>;

/// What a NaN gives with rvxRndZero or rvxRndNear, and with financial rounding.
struct NanRule {
    NanGives zeroOrNear, financial;
};
inline constexpr NanRule kNanLowest = {NanGives::lowest, NanGives::lowest},
                         kNanHighest = {NanGives::highest, NanGives::highest},
                         kNanByMode = {NanGives::lowest, NanGives::highest},
                         kNanBySign = {NanGives::bySign, NanGives::bySign};

template <class Dst, class Layout>
inline constexpr NanRule kUnscaledNanRule = std::is_same_v<Dst, Rvx16u>                          ? kNanLowest
                                            : std::is_same_v<Dst, Rvx8u> && !Layout::kKeepsAlpha ? kNanByMode
                                                                                                 : kNanHighest;

template <class Src, class Dst>
inline constexpr NanRule kScaledNanRule = kIsAmong<Src, Dst, Pair<Rvx32f, Rvx32s>>                         ? kNanBySign
                                          : kIsAmong<Src, Dst, Pair<Rvx32f, Rvx16u>, Pair<Rvx32f, Rvx16s>> ? kNanLowest
                                                                                                           : kNanByMode;

constexpr bool isFinancial(RvxRoundMode mode) { return mode != rvxRndZero && mode != rvxRndNear; }

/// No exception is delivered, and no flag is left behind. Doubles add their financial half in the caller's mode.
template <class Src>
FloatScope roundingFor(RvxRoundMode mode) {
    if (std::is_same_v<Src, Rvx64f> && isFinancial(mode)) return {mxcsr::kExceptionMasks, mxcsr::kExceptionMasks};
    return {(mode == rvxRndNear ? mxcsr::kNearest : mxcsr::kTowardZero) | mxcsr::kExceptionMasks,
            mxcsr::kRounding | mxcsr::kExceptionMasks};
}

template <class Layout, NanRule Nan, class Src, class Dst, class Scale>
void roundFloats(Size size, Rows<const Src> src, Rows<Dst> dst, RvxRoundMode mode, Scale scale) {
    const FloatScope scope = roundingFor<Src>(mode);
    if (isFinancial(mode))
        mapRows<Layout, kMergeRows>(size, dst, RoundHalvesAway<Dst, Nan.financial, Scale>{scale}, src);
    else mapRows<Layout, kMergeRows>(size, dst, Round<Dst, Nan.zeroOrNear, Scale>{scale}, src);
}

template <class Src, class Dst>
void scaleFloats(Size size, Rows<const Src> src, Rows<Dst> dst, RvxRoundMode mode, int scaleFactor) {
    constexpr NanRule kNan = kScaledNanRule<Src, Dst>;
    if (std::is_same_v<Src, Rvx64f> && isFinancial(mode)) scaleFactor = std::clamp(scaleFactor, -1008, 1022);
    if (scaleFactor == 0) roundFloats<C1, kNan>(size, src, dst, mode, Unscaled{});
    else roundFloats<C1, kNan>(size, src, dst, mode, Scaled<Src>(scaleFactor));
}

inline void scaleFloats(Size size, Rows<const Rvx32f> src, Rows<Rvx32u> dst, RvxRoundMode mode, int scaleFactor) {
    const bool saturatesAll = scaleFactor < -159;
    const bool nanGivesZero = saturatesAll || (mode == rvxRndZero && scaleFactor != 0 && scaleFactor <= 128);
    const RoundToUnsigned32 op = {.scale = Scaled<float>(saturatesAll ? INT32_MIN : scaleFactor),
                                  .half = isFinancial(mode) ? 0.5F : 0,
                                  .nanResult = nanGivesZero ? 0 : kHighest<Rvx32u>};
    const FloatScope scope = roundingFor<Rvx32f>(mode);
    mapRows<C1, kMergeRows>(size, dst, op, src);
}

template <class Src, class Dst>
void scaleIntegers(Size size, Rows<const Src> src, Rows<Dst> dst, RvxRoundMode mode, int scaleFactor) {
    constexpr Dst kZero = 0;
    if (scaleFactor >= kZerosFrom<Src, Dst>) fillRegion(&kZero, dst, size, kFormat<Dst>);
    else if (scaleFactor > 0) mapRows<C1, kMergeRows>(size, dst, ShiftRight<Src, Dst>(scaleFactor, mode), src);
    else if (scaleFactor < 0) mapRows<C1, kMergeRows>(size, dst, ShiftLeft<Dst>{-std::max(scaleFactor, -32)}, src);
    else mapRows<C1, kMergeAndStream>(size, dst, Cast<Dst>{}, src);
}

}  // namespace conversion

/// From integers to any type.
template <class Layout = C1, class Src, class Dst>
void ownConvert(Size size, Rows<const Src> src, Rows<Dst> dst) {
    mapRows<Layout, kMergeAndStream>(size, dst, conversion::Cast<Dst>{}, src);
}

/// From floats to integers of 8 or 16 bits.
template <class Layout = C1, class Dst>
void ownConvert(Size size, Rows<const Rvx32f> src, Rows<Dst> dst, RvxRoundMode mode) {
    using namespace conversion;
    roundFloats<Layout, kUnscaledNanRule<Dst, Layout>>(size, src, dst, mode, Unscaled{});
}

/// One channel times 2^-scaleFactor, to integers.
template <class Src, class Dst>
void ownConvert_Sfs(Size size, Rows<const Src> src, Rows<Dst> dst, RvxRoundMode mode, int scaleFactor) {
    if constexpr (std::is_floating_point_v<Src>) conversion::scaleFloats(size, src, dst, mode, scaleFactor);
    else conversion::scaleIntegers(size, src, dst, mode, scaleFactor);
}

template <class Src, class Dst>
RvxStatus ownsConvert(const Src* pSrc, Dst* pDst, int64_t len) {
    RVX_CHECK(notNull(pSrc, pDst));
    RVX_CHECK(notEmpty({len, 1}));
    ownConvert({len, 1}, Rows{pSrc, 0}, Rows{pDst, 0});
    return rvxStsNoError;
}

template <class Src, class Dst>
RvxStatus ownsConvert_Sfs(const Src* pSrc, Dst* pDst, int64_t len, RvxRoundMode mode, int scaleFactor) {
    RVX_CHECK(notNull(pSrc, pDst));
    RVX_CHECK(notEmpty({len, 1}));
    ownConvert_Sfs({len, 1}, Rows{pSrc, 0}, Rows{pDst, 0}, mode, scaleFactor);
    return rvxStsNoError;
}

}  // namespace rvx
