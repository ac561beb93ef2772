// DivC. How the quotient is formed depends on the type, the layout and the constants, and callers can see which.
#include <rvxip/mul_div.h>

#include <cmath>

#include "arith/basic/quotient.h"
#include "frame/export.h"

namespace rvx::arith {
namespace {

/// For channels whose reciprocal would overflow the factor is 1, and for the others the divisor is.
struct TimesAndOver {
    // In each channel one of the two steps does nothing. A divisor of 4 gives x * 0.25 / 1, while
    // 1e-39, whose reciprocal is beyond the largest float, gives x * 1 / 1e-39. The product is
    // formed first, which is exact when the factor is 1.
    RVX_INLINE Vec<float> operator()(Vec<float> x, Vec<float> factor, Vec<float> divisor) const {
        return x * factor / divisor;
    }
};

// A function of its own so that it can also be given to roundingToNearest as a template argument.
template <class Layout, class T>
void timesFactor(Size size, Rows<T> dst, Rows<const T> src, float factor) {
    // The C1 here belongs to the factor, not the image: a single value serves all channels of
    // Layout. The pointer refers to the parameter, which lives until mapRows returns.
    mapRows<Layout, kMergeRows>(size, dst, TimesFactor{}, src, perChannel<C1>(&factor));
}

// Rounds twice, once for the factor and once for the product, so the result can differ from that
// of a true division. It therefore must not replace divideIntegers at will.
template <class Layout, class T>
void timesRoundedFactor(Size size, Rows<T> dst, Rows<const T> src, T divisor, float scale) {
    // Division of 16u by 1 is a shift, which rounds to nearest whatever the caller has set.
    const float factor = scale / divisor;
    // Only 16u gets the fixed rounding, as this function is called for 16-bit types alone. With
    // scale factor 2, 5 / 1 becomes 1.25 and is stored as 1 even if the caller rounds upward,
    // whereas 16s follows the caller.
    if (std::is_unsigned_v<T> && divisor == 1) roundingToNearest<timesFactor<Layout, T>>(size, dst, src, factor);
    else timesFactor<Layout>(size, dst, src, factor);
}

// Operation for withConstant. Zero constants are refused before any pixel is written, so the loops
// need no test for them.
struct DivC {
    // For 16u the steps are not checked at all, so callers of those forms have to pass valid ones.
    template <class T, class Layout>
    static constexpr Checks kChecks = {.steps = std::is_same_v<T, Rvx16u> ? Checks::unchecked : Checks::afterSize};

    // Multiplies by reciprocals where it can, so x / 3 is really x * (1 / 3) and may differ from
    // the true quotient in the last bit.
    template <class Layout, int Period>
    static RvxStatus run(Size size, Rows<float> dst, Rows<const float> src, Constants<float, Period> divisors) {
        // Negative zero equals 0.0f and is refused too, while a NaN passes. One zero among the
        // constants is enough to fail the call.
        RVX_CHECK(require(std::ranges::count(divisors.values, 0.0f) == 0, rvxStsDivByZero));
        // Whether a reciprocal overflows depends on the rounding direction.
        const auto overflows = [](float v) { return std::isinf(1 / v); };
        // Under rounding toward zero a reciprocal that is too large becomes the largest finite
        // float instead of infinity, and then counts as usable.
        const auto factors = transformed(divisors, [&](float v) { return overflows(v) ? 1 : 1 / v; });
        // The usual way out. A single overflowing channel sends the whole call to the loop below,
        // but the other channels still multiply by the same reciprocals and then divide by 1,
        // which is exact, so their results do not change.
        if (std::ranges::none_of(divisors.values, overflows)) return Mul::run<Layout>(size, dst, src, factors);
        // Complements factors: the real divisor stands just where the factor is 1. Both have to
        // use the same test, or a channel would be divided twice or not at all.
        mapRows<Layout>(size, dst, TimesAndOver{}, src, factors,
                        transformed(divisors, [&](float v) { return overflows(v) ? v : 1; }));
        return rvxStsNoError;
    }

    // Chooses between one rounded factor for all channels and divideIntegers with a divisor per
    // channel.
    template <class Layout, class T, int Period>
    static RvxStatus run(Size size, Rows<T> dst, Rows<const T> src, Constants<T, Period> divisors, int scaleFactor) {
        // Tested ahead of the scale and the choice of route, so both can divide freely.
        RVX_CHECK(require(std::ranges::count(divisors.values, 0) == 0, rvxStsDivByZero));
        constexpr bool kIs16u = std::is_same_v<T, Rvx16u>;
        const float scale = quotientScale(scaleFactor, kLargestScaleFactor<T>);
        // Open to 16-bit types only: 16s with one channel, and 16u in any layout that does not
        // keep alpha. Bytes go straight to divideIntegers.
        if constexpr (sizeof(T) == 2 && (Layout::kChannels == 1 || (kIs16u && !Layout::kKeepsAlpha))) {
            // All constants have to be equal, as the shortcut has just one factor. For 16u C3, {5,
            // 5, 5} takes it and {5, 5, 6} does not, so changing one constant can also change how
            // the other channels are rounded.
            if (std::ranges::count(divisors.values, divisors.values[0]) == Period) {
                timesRoundedFactor<Layout>(size, dst, src, divisors.values[0], scale);
                return rvxStsNoError;
            }
        }
        // All 16u layouts use RoundFixed16 here, whereas Div does so only where alpha is kept.
        return divideIntegers<Layout>(size, dst, src, divisors, scale,
                                      std::conditional_t<kIs16u, RoundFixed16, RoundCurrent<>>{});
    }
};

}  // namespace

// Byte images do not use the single factor, even with one channel or equal constants.
RVX_EXPORT(rvxiDivC_8u_C1RSfs, withConstant<DivC, C1>);
RVX_EXPORT(rvxiDivC_8u_C1IRSfs, withConstantInPlace<DivC, C1>);
RVX_EXPORT(rvxiDivC_8u_C3RSfs, withConstant<DivC, C3>);
RVX_EXPORT(rvxiDivC_8u_C3IRSfs, withConstantInPlace<DivC, C3>);
RVX_EXPORT(rvxiDivC_8u_C4RSfs, withConstant<DivC, C4>);
RVX_EXPORT(rvxiDivC_8u_C4IRSfs, withConstantInPlace<DivC, C4>);
RVX_EXPORT(rvxiDivC_8u_AC4RSfs, withConstant<DivC, AC4>);
RVX_EXPORT(rvxiDivC_8u_AC4IRSfs, withConstantInPlace<DivC, AC4>);

// C1, C3 and C4 can take the single factor, and AC4 cannot.
RVX_EXPORT(rvxiDivC_16u_C1RSfs, withConstant<DivC, C1>);
RVX_EXPORT(rvxiDivC_16u_C1IRSfs, withConstantInPlace<DivC, C1>);
RVX_EXPORT(rvxiDivC_16u_C3RSfs, withConstant<DivC, C3>);
RVX_EXPORT(rvxiDivC_16u_C3IRSfs, withConstantInPlace<DivC, C3>);
RVX_EXPORT(rvxiDivC_16u_C4RSfs, withConstant<DivC, C4>);
RVX_EXPORT(rvxiDivC_16u_C4IRSfs, withConstantInPlace<DivC, C4>);
RVX_EXPORT(rvxiDivC_16u_AC4RSfs, withConstant<DivC, AC4>);
RVX_EXPORT(rvxiDivC_16u_AC4IRSfs, withConstantInPlace<DivC, AC4>);

// Only the C1 forms can take the single factor. The others divide per channel even when their
// constants are equal.
RVX_EXPORT(rvxiDivC_16s_C1RSfs, withConstant<DivC, C1>);
RVX_EXPORT(rvxiDivC_16s_C1IRSfs, withConstantInPlace<DivC, C1>);
RVX_EXPORT(rvxiDivC_16s_C3RSfs, withConstant<DivC, C3>);
RVX_EXPORT(rvxiDivC_16s_C3IRSfs, withConstantInPlace<DivC, C3>);
RVX_EXPORT(rvxiDivC_16s_C4RSfs, withConstant<DivC, C4>);
RVX_EXPORT(rvxiDivC_16s_C4IRSfs, withConstantInPlace<DivC, C4>);
RVX_EXPORT(rvxiDivC_16s_AC4RSfs, withConstant<DivC, AC4>);
RVX_EXPORT(rvxiDivC_16s_AC4IRSfs, withConstantInPlace<DivC, AC4>);

// These use the float overload, where the choice depends on the size of the constants and not on
// the layout.
RVX_EXPORT(rvxiDivC_32f_C1R, withConstant<DivC, C1>);
RVX_EXPORT(rvxiDivC_32f_C1IR, withConstantInPlace<DivC, C1>);
RVX_EXPORT(rvxiDivC_32f_C3R, withConstant<DivC, C3>);
RVX_EXPORT(rvxiDivC_32f_C3IR, withConstantInPlace<DivC, C3>);
RVX_EXPORT(rvxiDivC_32f_C4R, withConstant<DivC, C4>);
RVX_EXPORT(rvxiDivC_32f_C4IR, withConstantInPlace<DivC, C4>);
RVX_EXPORT(rvxiDivC_32f_AC4R, withConstant<DivC, AC4>);
RVX_EXPORT(rvxiDivC_32f_AC4IR, withConstantInPlace<DivC, AC4>);

// The _L forms share the instantiations above, and with them the choice of route for each type and
// layout.
RVX_EXPORT(rvxiDivC_8u_C1RSfs_L, withConstant<DivC, C1>);
RVX_EXPORT(rvxiDivC_8u_C1IRSfs_L, withConstantInPlace<DivC, C1>);
RVX_EXPORT(rvxiDivC_8u_C3RSfs_L, withConstant<DivC, C3>);
RVX_EXPORT(rvxiDivC_8u_C3IRSfs_L, withConstantInPlace<DivC, C3>);
RVX_EXPORT(rvxiDivC_8u_C4RSfs_L, withConstant<DivC, C4>);
RVX_EXPORT(rvxiDivC_8u_C4IRSfs_L, withConstantInPlace<DivC, C4>);
RVX_EXPORT(rvxiDivC_8u_AC4RSfs_L, withConstant<DivC, AC4>);
RVX_EXPORT(rvxiDivC_8u_AC4IRSfs_L, withConstantInPlace<DivC, AC4>);

RVX_EXPORT(rvxiDivC_16u_C1RSfs_L, withConstant<DivC, C1>);
RVX_EXPORT(rvxiDivC_16u_C1IRSfs_L, withConstantInPlace<DivC, C1>);
RVX_EXPORT(rvxiDivC_16u_C3RSfs_L, withConstant<DivC, C3>);
RVX_EXPORT(rvxiDivC_16u_C3IRSfs_L, withConstantInPlace<DivC, C3>);
RVX_EXPORT(rvxiDivC_16u_C4RSfs_L, withConstant<DivC, C4>);
RVX_EXPORT(rvxiDivC_16u_C4IRSfs_L, withConstantInPlace<DivC, C4>);
RVX_EXPORT(rvxiDivC_16u_AC4RSfs_L, withConstant<DivC, AC4>);
RVX_EXPORT(rvxiDivC_16u_AC4IRSfs_L, withConstantInPlace<DivC, AC4>);

RVX_EXPORT(rvxiDivC_16s_C1RSfs_L, withConstant<DivC, C1>);
RVX_EXPORT(rvxiDivC_16s_C1IRSfs_L, withConstantInPlace<DivC, C1>);
RVX_EXPORT(rvxiDivC_16s_C3RSfs_L, withConstant<DivC, C3>);
RVX_EXPORT(rvxiDivC_16s_C3IRSfs_L, withConstantInPlace<DivC, C3>);
RVX_EXPORT(rvxiDivC_16s_C4RSfs_L, withConstant<DivC, C4>);
RVX_EXPORT(rvxiDivC_16s_C4IRSfs_L, withConstantInPlace<DivC, C4>);
RVX_EXPORT(rvxiDivC_16s_AC4RSfs_L, withConstant<DivC, AC4>);
RVX_EXPORT(rvxiDivC_16s_AC4IRSfs_L, withConstantInPlace<DivC, AC4>);

RVX_EXPORT(rvxiDivC_32f_C1R_L, withConstant<DivC, C1>);
RVX_EXPORT(rvxiDivC_32f_C1IR_L, withConstantInPlace<DivC, C1>);
RVX_EXPORT(rvxiDivC_32f_C3R_L, withConstant<DivC, C3>);
RVX_EXPORT(rvxiDivC_32f_C3IR_L, withConstantInPlace<DivC, C3>);
RVX_EXPORT(rvxiDivC_32f_C4R_L, withConstant<DivC, C4>);
RVX_EXPORT(rvxiDivC_32f_C4IR_L, withConstantInPlace<DivC, C4>);
RVX_EXPORT(rvxiDivC_32f_AC4R_L, withConstant<DivC, AC4>);
RVX_EXPORT(rvxiDivC_32f_AC4IR_L, withConstantInPlace<DivC, AC4>);

}  // namespace rvx::arith
