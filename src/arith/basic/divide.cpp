// Div and Div_Round: the quotient of two images.
#include <rvxip/mul_div.h>

#include "arith/basic/quotient.h"
#include "frame/export.h"

namespace rvx::arith {
namespace {

/// Never divides by zero, so that it raises no exception for one.
struct FloatQuotient {
    // With 1 in both operands a lane computes 1 / 1, which is exact and leaves metZero alone. A 0
    // in a lane that holds no pixel would be taken for a zero divisor and change the status of the
    // call.
    static constexpr int kIdle = 1;
    // Set once a zero divisor turns up and not cleared again, so it sums up all the vectors that
    // one object has handled. Div::run reads it from the object that mapRows returns.
    bool metZero = false;

    // Not const, as it records zeros in metZero. Lanes with a zero divisor get their result by
    // selection, the others by division: 6 / 2 gives 3, 5 / -0 gives minus infinity, and 0 / 0
    // gives the undefined pattern.
    RVX_INLINE Vec<float> operator()(Vec<float> dividend, Vec<float> divisor) {
        // Negative zero compares equal to zero and is caught too. A NaN divisor does not, so it
        // takes the ordinary division.
        const simd::Mask<float> zero = divisor == 0;
        if (!any(zero)) [[likely]]
            return dividend / divisor;

        metZero = true;
        // Made from bits and from then on only selected, not calculated with, so that this exact
        // pattern arrives in the destination.
        const Vec<float> undefined = simd::bitCast<float>(Vec<uint32_t>(0x7FBFFFFF));
        // The exclusive or leaves the sign bit set just where the signs differ, and copySign
        // ignores the other bits. Thus -5 over -0 gives plus infinity.
        const Vec<float> infinite =
            simd::copySign(Vec<float>(std::numeric_limits<float>::infinity()), dividend ^ divisor);
        // A NaN over zero gets the same pattern as 0 / 0, so its own payload is not passed on.
        const Vec<float> overZero = simd::select((dividend == 0) | simd::isNan(dividend), undefined, infinite);
        // The inner select puts 1 in place of zero divisors before the division runs, as the
        // hardware divides all lanes, including those whose quotient is then thrown away.
        // Selecting only afterwards would still raise the exception.
        return simd::select(zero, overZero, dividend / simd::select(zero, 1, divisor));
    }
};

// Operation for twoImages: kChecks tells how the arguments are to be checked, and the overloads of
// run do the work. Images of float have their own overload, without a scale factor.
struct Div {
    // The checks depend on the pixel type, which callers can notice when several arguments are bad
    // at once, as the order decides which status they get.
    template <class T, class Layout>
    static constexpr Checks kChecks =
        std::is_same_v<T, Rvx16u> ? Checks{.beforePointers = whenWidened<Layout>(Checks::size)}
                                  : Checks{.steps = Checks::afterSize};

    // A zero divisor does not stop the work. The whole image is computed, and the status then
    // tells that at least one was met, unlike in DivC, where a zero constant is refused
    // beforehand.
    template <class Layout>
    static RvxStatus run(Size size, Rows<float> dst, Rows<const float> dividend, Rows<const float> divisor) {
        return mapRows<Layout, kMergeRows>(size, dst, FloatQuotient{}, dividend, divisor).metZero ? rvxStsDivByZeroMet
                                                                                                  : rvxStsNoError;
    }

    // The type and the layout together choose the rounding: 16u with alpha kept uses RoundFixed16,
    // and all other cases use RoundCurrent.
    template <class Layout, class T>
    static RvxStatus run(Size size, Rows<T> dst, Rows<const T> dividend, Rows<const T> divisor, int scaleFactor) {
        using Round =
            std::conditional_t<std::is_same_v<T, Rvx16u> && Layout::kKeepsAlpha, RoundFixed16, RoundCurrent<>>;
        // The scale is worked out once per call and then applies to all pixels.
        return divideIntegers<Layout>(size, dst, dividend, divisor, quotientScale(scaleFactor, kLargestScaleFactor<T>),
                                      Round{});
    }
};

// Takes the rounding from an argument. One run serves all its integer types.
struct DivRound {
    template <class T, class Layout>
    static constexpr Checks kChecks = {.steps = Checks::afterSize};

    // Three modes come down to a rounding direction and an optional half. A quotient of 2.5
    // becomes 2 with rvxRndNear (ties go to even), 2 with rvxRndZero, and 3 with rvxRndFinancial,
    // where 2.5 + 0.5 is cut to 3.
    template <class Layout, class T>
    static RvxStatus run(Size size, Rows<T> dst, Rows<const T> dividend, Rows<const T> divisor, RvxRoundMode rndMode,
                         int scaleFactor) {
        // Comes first, so a bad mode returns before the rounding direction is changed or a pixel
        // is written. The later code relies on it, as it treats whatever is not near or financial
        // as zero.
        RVX_CHECK(
            require(rndMode == rvxRndZero || rndMode == rvxRndNear || rndMode == rvxRndFinancial, rvxStsBadRoundMode));
        // Has to be a named local: a temporary would end at once, and the division would run in
        // the caller's rounding mode. The return expressions below are evaluated before it is
        // destroyed.
        const auto scope = FloatScope::rounding(rndMode == rvxRndNear ? mxcsr::kNearest : mxcsr::kTowardZero);
        // -32768 / 1 is still a half one scale factor further, which financial rounding takes to -1.
        const float scale = quotientScale(scaleFactor, kLargestScaleFactor<T> + 1);
        // Cutting after adding a half rounds ties away from zero, which no rounding direction of
        // the processor does by itself. The half is a template argument, so the other modes go
        // without it.
        if (rndMode == rvxRndFinancial)
            return divideIntegers<Layout>(size, dst, dividend, divisor, scale, RoundCurrent<0.5f>{});
        return divideIntegers<Layout>(size, dst, dividend, divisor, scale, RoundCurrent<>{});
    }
};

}  // namespace

// Dividing by a byte of 1 or more cannot enlarge the dividend, so only a negative scale factor can
// push such a quotient above 255.
RVX_EXPORT(rvxiDiv_8u_C1RSfs, twoImages<Div, C1>);
RVX_EXPORT(rvxiDiv_8u_C1IRSfs, twoImagesInPlace<Div, C1>);
RVX_EXPORT(rvxiDiv_8u_C3RSfs, twoImages<Div, C3>);
RVX_EXPORT(rvxiDiv_8u_C3IRSfs, twoImagesInPlace<Div, C3>);
RVX_EXPORT(rvxiDiv_8u_C4RSfs, twoImages<Div, C4>);
RVX_EXPORT(rvxiDiv_8u_C4IRSfs, twoImagesInPlace<Div, C4>);
RVX_EXPORT(rvxiDiv_8u_AC4RSfs, twoImages<Div, AC4>);
RVX_EXPORT(rvxiDiv_8u_AC4IRSfs, twoImagesInPlace<Div, AC4>);

RVX_EXPORT(rvxiDiv_16u_C1RSfs, twoImages<Div, C1>);
RVX_EXPORT(rvxiDiv_16u_C1IRSfs, twoImagesInPlace<Div, C1>);
RVX_EXPORT(rvxiDiv_16u_C3RSfs, twoImages<Div, C3>);
RVX_EXPORT(rvxiDiv_16u_C3IRSfs, twoImagesInPlace<Div, C3>);
RVX_EXPORT(rvxiDiv_16u_C4RSfs, twoImages<Div, C4>);
RVX_EXPORT(rvxiDiv_16u_C4IRSfs, twoImagesInPlace<Div, C4>);
RVX_EXPORT(rvxiDiv_16u_AC4RSfs, twoImages<Div, AC4>);
RVX_EXPORT(rvxiDiv_16u_AC4IRSfs, twoImagesInPlace<Div, AC4>);

// At scale factor 0 one pair with a nonzero divisor leaves the range of 16s: -32768 / -1 = 32768.
RVX_EXPORT(rvxiDiv_16s_C1RSfs, twoImages<Div, C1>);
RVX_EXPORT(rvxiDiv_16s_C1IRSfs, twoImagesInPlace<Div, C1>);
RVX_EXPORT(rvxiDiv_16s_C3RSfs, twoImages<Div, C3>);
RVX_EXPORT(rvxiDiv_16s_C3IRSfs, twoImagesInPlace<Div, C3>);
RVX_EXPORT(rvxiDiv_16s_C4RSfs, twoImages<Div, C4>);
RVX_EXPORT(rvxiDiv_16s_C4IRSfs, twoImagesInPlace<Div, C4>);
RVX_EXPORT(rvxiDiv_16s_AC4RSfs, twoImages<Div, AC4>);
RVX_EXPORT(rvxiDiv_16s_AC4IRSfs, twoImagesInPlace<Div, AC4>);

// These reach the float overload of Div::run, and so may return rvxStsDivByZeroMet along with a
// finished image.
RVX_EXPORT(rvxiDiv_32f_C1R, twoImages<Div, C1>);
RVX_EXPORT(rvxiDiv_32f_C1IR, twoImagesInPlace<Div, C1>);
RVX_EXPORT(rvxiDiv_32f_C3R, twoImages<Div, C3>);
RVX_EXPORT(rvxiDiv_32f_C3IR, twoImagesInPlace<Div, C3>);
RVX_EXPORT(rvxiDiv_32f_C4R, twoImages<Div, C4>);
RVX_EXPORT(rvxiDiv_32f_C4IR, twoImagesInPlace<Div, C4>);
RVX_EXPORT(rvxiDiv_32f_AC4R, twoImages<Div, AC4>);
RVX_EXPORT(rvxiDiv_32f_AC4IR, twoImagesInPlace<Div, AC4>);

// Same instantiations as above, so rounding, checks and statuses of Div are common to both sets.
RVX_EXPORT(rvxiDiv_8u_C1RSfs_L, twoImages<Div, C1>);
RVX_EXPORT(rvxiDiv_8u_C1IRSfs_L, twoImagesInPlace<Div, C1>);
RVX_EXPORT(rvxiDiv_8u_C3RSfs_L, twoImages<Div, C3>);
RVX_EXPORT(rvxiDiv_8u_C3IRSfs_L, twoImagesInPlace<Div, C3>);
RVX_EXPORT(rvxiDiv_8u_C4RSfs_L, twoImages<Div, C4>);
RVX_EXPORT(rvxiDiv_8u_C4IRSfs_L, twoImagesInPlace<Div, C4>);
RVX_EXPORT(rvxiDiv_8u_AC4RSfs_L, twoImages<Div, AC4>);
RVX_EXPORT(rvxiDiv_8u_AC4IRSfs_L, twoImagesInPlace<Div, AC4>);

RVX_EXPORT(rvxiDiv_16u_C1RSfs_L, twoImages<Div, C1>);
RVX_EXPORT(rvxiDiv_16u_C1IRSfs_L, twoImagesInPlace<Div, C1>);
RVX_EXPORT(rvxiDiv_16u_C3RSfs_L, twoImages<Div, C3>);
RVX_EXPORT(rvxiDiv_16u_C3IRSfs_L, twoImagesInPlace<Div, C3>);
RVX_EXPORT(rvxiDiv_16u_C4RSfs_L, twoImages<Div, C4>);
RVX_EXPORT(rvxiDiv_16u_C4IRSfs_L, twoImagesInPlace<Div, C4>);
RVX_EXPORT(rvxiDiv_16u_AC4RSfs_L, twoImages<Div, AC4>);
RVX_EXPORT(rvxiDiv_16u_AC4IRSfs_L, twoImagesInPlace<Div, AC4>);

RVX_EXPORT(rvxiDiv_16s_C1RSfs_L, twoImages<Div, C1>);
RVX_EXPORT(rvxiDiv_16s_C1IRSfs_L, twoImagesInPlace<Div, C1>);
RVX_EXPORT(rvxiDiv_16s_C3RSfs_L, twoImages<Div, C3>);
RVX_EXPORT(rvxiDiv_16s_C3IRSfs_L, twoImagesInPlace<Div, C3>);
RVX_EXPORT(rvxiDiv_16s_C4RSfs_L, twoImages<Div, C4>);
RVX_EXPORT(rvxiDiv_16s_C4IRSfs_L, twoImagesInPlace<Div, C4>);
RVX_EXPORT(rvxiDiv_16s_AC4RSfs_L, twoImages<Div, AC4>);
RVX_EXPORT(rvxiDiv_16s_AC4IRSfs_L, twoImagesInPlace<Div, AC4>);

RVX_EXPORT(rvxiDiv_32f_C1R_L, twoImages<Div, C1>);
RVX_EXPORT(rvxiDiv_32f_C1IR_L, twoImagesInPlace<Div, C1>);
RVX_EXPORT(rvxiDiv_32f_C3R_L, twoImages<Div, C3>);
RVX_EXPORT(rvxiDiv_32f_C3IR_L, twoImagesInPlace<Div, C3>);
RVX_EXPORT(rvxiDiv_32f_C4R_L, twoImages<Div, C4>);
RVX_EXPORT(rvxiDiv_32f_C4IR_L, twoImagesInPlace<Div, C4>);
RVX_EXPORT(rvxiDiv_32f_AC4R_L, twoImages<Div, AC4>);
RVX_EXPORT(rvxiDiv_32f_AC4IR_L, twoImagesInPlace<Div, AC4>);

// Div_Round is exported for 8u, 16u and 16s only, and without _L forms, because its run needs a
// rounding mode and a scale factor to turn quotients into integers.
RVX_EXPORT(rvxiDiv_Round_8u_C1RSfs, twoImages<DivRound, C1>);
RVX_EXPORT(rvxiDiv_Round_8u_C1IRSfs, twoImagesInPlace<DivRound, C1>);
RVX_EXPORT(rvxiDiv_Round_8u_C3RSfs, twoImages<DivRound, C3>);
RVX_EXPORT(rvxiDiv_Round_8u_C3IRSfs, twoImagesInPlace<DivRound, C3>);
RVX_EXPORT(rvxiDiv_Round_8u_C4RSfs, twoImages<DivRound, C4>);
RVX_EXPORT(rvxiDiv_Round_8u_C4IRSfs, twoImagesInPlace<DivRound, C4>);
RVX_EXPORT(rvxiDiv_Round_8u_AC4RSfs, twoImages<DivRound, AC4>);
RVX_EXPORT(rvxiDiv_Round_8u_AC4IRSfs, twoImagesInPlace<DivRound, AC4>);

RVX_EXPORT(rvxiDiv_Round_16u_C1RSfs, twoImages<DivRound, C1>);
RVX_EXPORT(rvxiDiv_Round_16u_C1IRSfs, twoImagesInPlace<DivRound, C1>);
RVX_EXPORT(rvxiDiv_Round_16u_C3RSfs, twoImages<DivRound, C3>);
RVX_EXPORT(rvxiDiv_Round_16u_C3IRSfs, twoImagesInPlace<DivRound, C3>);
RVX_EXPORT(rvxiDiv_Round_16u_C4RSfs, twoImages<DivRound, C4>);
RVX_EXPORT(rvxiDiv_Round_16u_C4IRSfs, twoImagesInPlace<DivRound, C4>);
RVX_EXPORT(rvxiDiv_Round_16u_AC4RSfs, twoImages<DivRound, AC4>);
RVX_EXPORT(rvxiDiv_Round_16u_AC4IRSfs, twoImagesInPlace<DivRound, AC4>);

RVX_EXPORT(rvxiDiv_Round_16s_C1RSfs, twoImages<DivRound, C1>);
RVX_EXPORT(rvxiDiv_Round_16s_C1IRSfs, twoImagesInPlace<DivRound, C1>);
RVX_EXPORT(rvxiDiv_Round_16s_C3RSfs, twoImages<DivRound, C3>);
RVX_EXPORT(rvxiDiv_Round_16s_C3IRSfs, twoImagesInPlace<DivRound, C3>);
RVX_EXPORT(rvxiDiv_Round_16s_C4RSfs, twoImages<DivRound, C4>);
RVX_EXPORT(rvxiDiv_Round_16s_C4IRSfs, twoImagesInPlace<DivRound, C4>);
RVX_EXPORT(rvxiDiv_Round_16s_AC4RSfs, twoImages<DivRound, AC4>);
RVX_EXPORT(rvxiDiv_Round_16s_AC4IRSfs, twoImagesInPlace<DivRound, AC4>);

}  // namespace rvx::arith
