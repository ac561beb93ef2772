// MulC64f: multiplication by double-precision constants, with a choice of rounding.
#include <rvxip/mul_div.h>

#include "arith/basic/float_factor.h"
#include "frame/export.h"

namespace rvx::arith {
namespace {

/// The double-precision product is first rounded to single precision, and its halves then go away from zero.
struct TimesFactorFinancial {
    // The sum of whole halves is turned into an integer without a branch on the sign: 2.5 doubles
    // to 5 and gives (5 + 1) >> 1 = 3, while -2.5 doubles to -5 and gives (-5 + 1 - 1) >> 1 = -3.
    template <class T, int N>
    RVX_INLINE Vec<T, N> operator()(Vec<T, N> x, Vec<double, N> factor) const {
        // Narrowing comes before the halves are judged, so under rounding to nearest a product of
        // 2.49999999 becomes 2.5 here and ends as 3. The clamp precedes the doubling, which keeps
        // huge products away from the integer conversion.
        const Vec<float, N> product = clampedTo<T>(simd::convert<float>(simd::convert<double>(x) * factor));
        // Truncation drops what lies below a half: 2.4 doubles to 4.8, is cut to 4 and ends as 5
        // >> 1 = 2.
        const Vec<int32_t, N> halves = simd::toInt32<simd::Rounding::towardZero>(product + product);
        return simd::saturate<T>((halves + 1 + (halves >> 31)) >> 1);
    }
};

/// Out of line, so that the constants too are narrowed in the direction that the caller of this has set.
template <class Layout, class T, int Period>
RVX_OUT_OF_LINE void multiplyInSingle(Size size, Rows<T> dst, Rows<const T> src,
                                      const Constants<double, Period>& factors) {
    // The constants are narrowed once, before the rows are walked. To nearest, 0.1 becomes about
    // 0.1000000015, but toward zero about 0.0999999940, so the mode in force here affects every
    // product.
    mapRows<Layout, kMergeRows>(size, dst, TimesFactor{}, src, transformed(factors, [](double v) { return float(v); }));
}

template <class Layout, class T, int Period>
void multiplyAsHinted(Size size, Rows<T> dst, Rows<const T> src, const Constants<double, Period>& factors,
                      RvxHint hint) {
    // Any hint other than the accurate one takes the single-precision path.
    if (hint == rvxHintAccurate) mapRows<Layout, kMergeRows>(size, dst, TimesFactor{}, src, factors);
    else multiplyInSingle<Layout>(size, dst, src, factors);
}

struct MulC64f {
    template <class T, class Layout>
    static constexpr Checks kChecks = {};

    template <class Layout, class T, int Period>
    static RvxStatus run(Size size, Rows<T> dst, Rows<const T> src, Constants<double, Period> factors, RvxHint hint,
                         RvxRoundMode roundMode) {
        // This mode does not consult the hint: the factors stay in double precision.
        // Floating-point pixels have no integer halves to settle, so they take the plain product.
        if (roundMode == rvxRndFinancial) {
            using Op = std::conditional_t<std::is_integral_v<T>, TimesFactorFinancial, TimesFactor>;
            mapRows<Layout, kMergeRows>(size, dst, Op{}, src, factors);
            return rvxStsNoError;
        }
        // Any mode not named here, unknown values included, runs in the rounding direction already
        // in force and still reports success.
        if (roundMode != rvxRndNear && roundMode != rvxRndZero) {
            multiplyAsHinted<Layout>(size, dst, src, factors, hint);
            return rvxStsNoError;
        }
        // A direction that the caller names, unlike the call's own steps, leaves FTZ and DAZ as the caller set them.
        const auto scope = FloatScope::rounding(roundMode == rvxRndZero ? mxcsr::kTowardZero : mxcsr::kNearest);
        // The scope must outlive this call, because both the narrowing of the constants and the
        // products depend on its direction.
        multiplyAsHinted<Layout>(size, dst, src, factors, hint);
        return rvxStsNoError;
    }
};

// Moves the arguments from the in-place order, image first, to the order of the shared frame,
// constants first. The constant is a pointer even for one channel.
template <class Layout, class T>
RvxStatus mulC64fInPlace(T* pSrcDst, int srcDstStep, const double* value, RvxiSize roiSize, RvxHint hint,
                         RvxRoundMode roundMode) {
    return withConstantInPlace<MulC64f, Layout>(value, pSrcDst, srcDstStep, roiSize, hint, roundMode);
}

}  // namespace

RVX_EXPORT(rvxiMulC64f_8u_C1R, withConstant<MulC64f, C1>);
RVX_EXPORT(rvxiMulC64f_8u_C1IR, mulC64fInPlace<C1>);
RVX_EXPORT(rvxiMulC64f_8u_C3R, withConstant<MulC64f, C3>);
RVX_EXPORT(rvxiMulC64f_8u_C3IR, mulC64fInPlace<C3>);
RVX_EXPORT(rvxiMulC64f_8u_C4R, withConstant<MulC64f, C4>);
RVX_EXPORT(rvxiMulC64f_8u_C4IR, mulC64fInPlace<C4>);

RVX_EXPORT(rvxiMulC64f_16u_C1R, withConstant<MulC64f, C1>);
RVX_EXPORT(rvxiMulC64f_16u_C1IR, mulC64fInPlace<C1>);
RVX_EXPORT(rvxiMulC64f_16u_C3R, withConstant<MulC64f, C3>);
RVX_EXPORT(rvxiMulC64f_16u_C3IR, mulC64fInPlace<C3>);
RVX_EXPORT(rvxiMulC64f_16u_C4R, withConstant<MulC64f, C4>);
RVX_EXPORT(rvxiMulC64f_16u_C4IR, mulC64fInPlace<C4>);

RVX_EXPORT(rvxiMulC64f_16s_C1R, withConstant<MulC64f, C1>);
RVX_EXPORT(rvxiMulC64f_16s_C1IR, mulC64fInPlace<C1>);
RVX_EXPORT(rvxiMulC64f_16s_C3R, withConstant<MulC64f, C3>);
RVX_EXPORT(rvxiMulC64f_16s_C3IR, mulC64fInPlace<C3>);
RVX_EXPORT(rvxiMulC64f_16s_C4R, withConstant<MulC64f, C4>);
RVX_EXPORT(rvxiMulC64f_16s_C4IR, mulC64fInPlace<C4>);

RVX_EXPORT(rvxiMulC64f_32f_C1R, withConstant<MulC64f, C1>);
RVX_EXPORT(rvxiMulC64f_32f_C1IR, mulC64fInPlace<C1>);
RVX_EXPORT(rvxiMulC64f_32f_C3R, withConstant<MulC64f, C3>);
RVX_EXPORT(rvxiMulC64f_32f_C3IR, mulC64fInPlace<C3>);
RVX_EXPORT(rvxiMulC64f_32f_C4R, withConstant<MulC64f, C4>);
RVX_EXPORT(rvxiMulC64f_32f_C4IR, mulC64fInPlace<C4>);

}  // namespace rvx::arith
