/*
 * Defines the image products: plain multiplication, multiplication scaled by the maximum of the
 * type, and squares. `Mul` does the arithmetic for both the plain products and the squares, while
 * `MulScale` brings its own for unsigned bytes and words. The exports combine an operation and a
 * channel layout with one of the entry templates, which checks the arguments in the order the
 * operation asks for and then calls its `run`. An image and a constant reach the same `run`, as
 * its right operand.
 */
#include <rvxip/mul_div.h>
#include <rvxip/unary.h>

#include "arith/basic/scaled.h"
#include "frame/export.h"

namespace rvx::arith {
namespace {

// Squares by giving `Mul` the same rows as both sources, so a square equals the product of an
// image with itself under the same scale factor. It has no `kChecks` because `oneImage` fixes the
// order of its tests.
struct Sqr {
    template <class Layout, class T, class... ScaleFactor>
    static RvxStatus run(Size size, Rows<T> dst, Rows<const T> src, ScaleFactor... scaleFactor) {
        // The pack holds one scale factor for integers and is empty for floats.
        return Mul::run<Layout>(size, dst, src, src, scaleFactor...);
    }
};

/// floor(a * b / maximum).
struct MulScale {
    // C3 and C4 test the size before the pointers, C1 and AC4 do not: a null pointer with an empty
    // size is a size error for C3 but a pointer error for C1. Steps come before the size in the
    // tests that follow the pointers, so a bad step with an empty size is a step error for C1.
    template <class T, class Layout>
    static constexpr Checks kChecks = {whenWidened<Layout>(Checks::size), Checks::beforeSize};

    // Divides by 255 without a division: (p + 1) * 257 / 65536, cut off, equals p / 255, cut off,
    // for every product of two bytes. For 200 * 100, 20001 * 257 / 65536 gives 78, as 20000 / 255
    // does. Without the + 1, a product of 255 would give 65535 / 65536 and so 0 instead of 1. The
    // largest sum, 65026, still fits 16 bits, and no quotient exceeds 255, so the narrowing
    // changes nothing.
    RVX_INLINE Vec<Rvx8u> operator()(Vec<Rvx8u> a, Vec<Rvx8u> b) const {
        return simd::saturateInBlocks<Rvx8u>(simd::bitCast<int16_t>(simd::mulHigh(Product::exact(a, b) + 1, 257)));
    }
    /// high * 65536 + low is high * 65535 + (high + low), and the last sum is below twice the maximum.
    RVX_INLINE Vec<Rvx16u> operator()(Vec<Rvx16u> a, Vec<Rvx16u> b) const {
        // For 300 * 400 = 120000, high is 1 and low is 54464. Their sum is below 65535, so the
        // result stays 1.
        const Vec<Rvx16u> high = simd::mulHigh(a, b);
        // `a * b` wraps to the low half, and `~high` is 65535 - high, so this tests high + low >=
        // 65535 without a sum that could overflow. For 65535 * 65535, high is 65534 and low is 1,
        // which meets ~high = 1 and gives 65535. As high is at most 65534, high + 1 cannot wrap.
        return simd::select(a * b >= ~high, high + 1, high);
    }

    // `right` is either the rows of the first source or the constants for each channel. There is
    // no scale factor, because the division by the maximum already brings the product back into
    // range.
    template <class Layout, class T, class Right>
    static RvxStatus run(Size size, Rows<T> dst, Rows<const T> left, Right right) {
        mapRows<Layout, kMergeRows>(size, dst, MulScale{}, left, right);
        return rvxStsNoError;
    }
};

}  // namespace

// Only the operation and the layout are named here. The element type, the step type and the size
// type are left to deduction, which is why all the types below share the same templates.
RVX_EXPORT(rvxiMul_8u_C1RSfs, twoImages<Mul, C1>);
// The in-place forms pass `pSrcDst` as both second source and destination, with the same step for
// both.
RVX_EXPORT(rvxiMul_8u_C1IRSfs, twoImagesInPlace<Mul, C1>);
RVX_EXPORT(rvxiMul_8u_C3RSfs, twoImages<Mul, C3>);
RVX_EXPORT(rvxiMul_8u_C3IRSfs, twoImagesInPlace<Mul, C3>);
RVX_EXPORT(rvxiMul_8u_C4RSfs, twoImages<Mul, C4>);
RVX_EXPORT(rvxiMul_8u_C4IRSfs, twoImagesInPlace<Mul, C4>);
// AC4 has four channels but keeps the destination's alpha, so it cannot be treated as a wider C1
// image as C3 and C4 can.
RVX_EXPORT(rvxiMul_8u_AC4RSfs, twoImages<Mul, AC4>);
RVX_EXPORT(rvxiMul_8u_AC4IRSfs, twoImagesInPlace<Mul, AC4>);

RVX_EXPORT(rvxiMul_16u_C1RSfs, twoImages<Mul, C1>);
RVX_EXPORT(rvxiMul_16u_C1IRSfs, twoImagesInPlace<Mul, C1>);
RVX_EXPORT(rvxiMul_16u_C3RSfs, twoImages<Mul, C3>);
RVX_EXPORT(rvxiMul_16u_C3IRSfs, twoImagesInPlace<Mul, C3>);
RVX_EXPORT(rvxiMul_16u_C4RSfs, twoImages<Mul, C4>);
RVX_EXPORT(rvxiMul_16u_C4IRSfs, twoImagesInPlace<Mul, C4>);
RVX_EXPORT(rvxiMul_16u_AC4RSfs, twoImages<Mul, AC4>);
RVX_EXPORT(rvxiMul_16u_AC4IRSfs, twoImagesInPlace<Mul, AC4>);

RVX_EXPORT(rvxiMul_16s_C1RSfs, twoImages<Mul, C1>);
RVX_EXPORT(rvxiMul_16s_C1IRSfs, twoImagesInPlace<Mul, C1>);
RVX_EXPORT(rvxiMul_16s_C3RSfs, twoImages<Mul, C3>);
RVX_EXPORT(rvxiMul_16s_C3IRSfs, twoImagesInPlace<Mul, C3>);
RVX_EXPORT(rvxiMul_16s_C4RSfs, twoImages<Mul, C4>);
RVX_EXPORT(rvxiMul_16s_C4IRSfs, twoImagesInPlace<Mul, C4>);
RVX_EXPORT(rvxiMul_16s_AC4RSfs, twoImages<Mul, AC4>);
RVX_EXPORT(rvxiMul_16s_AC4IRSfs, twoImagesInPlace<Mul, AC4>);

// Float products have no scale factor, so `Mul::run` receives an empty parameter pack.
RVX_EXPORT(rvxiMul_32f_C1R, twoImages<Mul, C1>);
RVX_EXPORT(rvxiMul_32f_C1IR, twoImagesInPlace<Mul, C1>);
RVX_EXPORT(rvxiMul_32f_C3R, twoImages<Mul, C3>);
RVX_EXPORT(rvxiMul_32f_C3IR, twoImagesInPlace<Mul, C3>);
RVX_EXPORT(rvxiMul_32f_C4R, twoImages<Mul, C4>);
RVX_EXPORT(rvxiMul_32f_C4IR, twoImagesInPlace<Mul, C4>);
RVX_EXPORT(rvxiMul_32f_AC4R, twoImages<Mul, AC4>);
RVX_EXPORT(rvxiMul_32f_AC4IR, twoImagesInPlace<Mul, AC4>);

// The _L forms take 64-bit sizes and steps. Calls within reach of the 32-bit twin are tested in
// the same order as there. Beyond it, a negative size is refused, an empty one succeeds before the
// pointers are looked at, and the steps are not tested.
RVX_EXPORT(rvxiMul_8u_C1RSfs_L, twoImages<Mul, C1>);
RVX_EXPORT(rvxiMul_8u_C1IRSfs_L, twoImagesInPlace<Mul, C1>);
RVX_EXPORT(rvxiMul_8u_C3RSfs_L, twoImages<Mul, C3>);
RVX_EXPORT(rvxiMul_8u_C3IRSfs_L, twoImagesInPlace<Mul, C3>);
RVX_EXPORT(rvxiMul_8u_C4RSfs_L, twoImages<Mul, C4>);
RVX_EXPORT(rvxiMul_8u_C4IRSfs_L, twoImagesInPlace<Mul, C4>);
RVX_EXPORT(rvxiMul_8u_AC4RSfs_L, twoImages<Mul, AC4>);
RVX_EXPORT(rvxiMul_8u_AC4IRSfs_L, twoImagesInPlace<Mul, AC4>);

// Reach is counted in bytes: 40000 by 40000 words of one channel are 3200000000 bytes and so
// large, while as many bytes of one channel are not.
RVX_EXPORT(rvxiMul_16u_C1RSfs_L, twoImages<Mul, C1>);
RVX_EXPORT(rvxiMul_16u_C1IRSfs_L, twoImagesInPlace<Mul, C1>);
RVX_EXPORT(rvxiMul_16u_C3RSfs_L, twoImages<Mul, C3>);
RVX_EXPORT(rvxiMul_16u_C3IRSfs_L, twoImagesInPlace<Mul, C3>);
RVX_EXPORT(rvxiMul_16u_C4RSfs_L, twoImages<Mul, C4>);
RVX_EXPORT(rvxiMul_16u_C4IRSfs_L, twoImagesInPlace<Mul, C4>);
RVX_EXPORT(rvxiMul_16u_AC4RSfs_L, twoImages<Mul, AC4>);
RVX_EXPORT(rvxiMul_16u_AC4IRSfs_L, twoImagesInPlace<Mul, AC4>);

RVX_EXPORT(rvxiMul_16s_C1RSfs_L, twoImages<Mul, C1>);
RVX_EXPORT(rvxiMul_16s_C1IRSfs_L, twoImagesInPlace<Mul, C1>);
RVX_EXPORT(rvxiMul_16s_C3RSfs_L, twoImages<Mul, C3>);
RVX_EXPORT(rvxiMul_16s_C3IRSfs_L, twoImagesInPlace<Mul, C3>);
RVX_EXPORT(rvxiMul_16s_C4RSfs_L, twoImages<Mul, C4>);
RVX_EXPORT(rvxiMul_16s_C4IRSfs_L, twoImagesInPlace<Mul, C4>);
RVX_EXPORT(rvxiMul_16s_AC4RSfs_L, twoImages<Mul, AC4>);
RVX_EXPORT(rvxiMul_16s_AC4IRSfs_L, twoImagesInPlace<Mul, AC4>);

// A step of 2147483647 or more, or of -2147483647 or less, makes a call large by itself, whatever
// its size.
RVX_EXPORT(rvxiMul_32f_C1R_L, twoImages<Mul, C1>);
RVX_EXPORT(rvxiMul_32f_C1IR_L, twoImagesInPlace<Mul, C1>);
RVX_EXPORT(rvxiMul_32f_C3R_L, twoImages<Mul, C3>);
RVX_EXPORT(rvxiMul_32f_C3IR_L, twoImagesInPlace<Mul, C3>);
RVX_EXPORT(rvxiMul_32f_C4R_L, twoImages<Mul, C4>);
RVX_EXPORT(rvxiMul_32f_C4IR_L, twoImagesInPlace<Mul, C4>);
RVX_EXPORT(rvxiMul_32f_AC4R_L, twoImages<Mul, AC4>);
RVX_EXPORT(rvxiMul_32f_AC4IR_L, twoImagesInPlace<Mul, AC4>);

// `withConstant` takes the constant by value or through a pointer. A pointer is tested for null
// together with the image pointers, while the address of a value can never fail that test.
RVX_EXPORT(rvxiMulC_8u_C1RSfs, withConstant<Mul, C1>);
RVX_EXPORT(rvxiMulC_8u_C1IRSfs, withConstantInPlace<Mul, C1>);
// Constant forms use only the `steps` part of `kChecks`, so C3 and C4 do not look at the size
// before the pointers here, even where the two-image forms do.
RVX_EXPORT(rvxiMulC_8u_C3RSfs, withConstant<Mul, C3>);
RVX_EXPORT(rvxiMulC_8u_C3IRSfs, withConstantInPlace<Mul, C3>);
RVX_EXPORT(rvxiMulC_8u_C4RSfs, withConstant<Mul, C4>);
RVX_EXPORT(rvxiMulC_8u_C4IRSfs, withConstantInPlace<Mul, C4>);
RVX_EXPORT(rvxiMulC_8u_AC4RSfs, withConstant<Mul, AC4>);
RVX_EXPORT(rvxiMulC_8u_AC4IRSfs, withConstantInPlace<Mul, AC4>);

RVX_EXPORT(rvxiMulC_16u_C1RSfs, withConstant<Mul, C1>);
RVX_EXPORT(rvxiMulC_16u_C1IRSfs, withConstantInPlace<Mul, C1>);
RVX_EXPORT(rvxiMulC_16u_C3RSfs, withConstant<Mul, C3>);
RVX_EXPORT(rvxiMulC_16u_C3IRSfs, withConstantInPlace<Mul, C3>);
RVX_EXPORT(rvxiMulC_16u_C4RSfs, withConstant<Mul, C4>);
RVX_EXPORT(rvxiMulC_16u_C4IRSfs, withConstantInPlace<Mul, C4>);
RVX_EXPORT(rvxiMulC_16u_AC4RSfs, withConstant<Mul, AC4>);
RVX_EXPORT(rvxiMulC_16u_AC4IRSfs, withConstantInPlace<Mul, AC4>);

RVX_EXPORT(rvxiMulC_16s_C1RSfs, withConstant<Mul, C1>);
RVX_EXPORT(rvxiMulC_16s_C1IRSfs, withConstantInPlace<Mul, C1>);
RVX_EXPORT(rvxiMulC_16s_C3RSfs, withConstant<Mul, C3>);
RVX_EXPORT(rvxiMulC_16s_C3IRSfs, withConstantInPlace<Mul, C3>);
RVX_EXPORT(rvxiMulC_16s_C4RSfs, withConstant<Mul, C4>);
RVX_EXPORT(rvxiMulC_16s_C4IRSfs, withConstantInPlace<Mul, C4>);
RVX_EXPORT(rvxiMulC_16s_AC4RSfs, withConstant<Mul, AC4>);
RVX_EXPORT(rvxiMulC_16s_AC4IRSfs, withConstantInPlace<Mul, AC4>);

RVX_EXPORT(rvxiMulC_32f_C1R, withConstant<Mul, C1>);
RVX_EXPORT(rvxiMulC_32f_C1IR, withConstantInPlace<Mul, C1>);
RVX_EXPORT(rvxiMulC_32f_C3R, withConstant<Mul, C3>);
RVX_EXPORT(rvxiMulC_32f_C3IR, withConstantInPlace<Mul, C3>);
RVX_EXPORT(rvxiMulC_32f_C4R, withConstant<Mul, C4>);
RVX_EXPORT(rvxiMulC_32f_C4IR, withConstantInPlace<Mul, C4>);
RVX_EXPORT(rvxiMulC_32f_AC4R, withConstant<Mul, AC4>);
RVX_EXPORT(rvxiMulC_32f_AC4IR, withConstantInPlace<Mul, AC4>);

// The large-call rules of the two-image _L forms hold here too, with two steps to consider instead
// of three.
RVX_EXPORT(rvxiMulC_8u_C1RSfs_L, withConstant<Mul, C1>);
RVX_EXPORT(rvxiMulC_8u_C1IRSfs_L, withConstantInPlace<Mul, C1>);
RVX_EXPORT(rvxiMulC_8u_C3RSfs_L, withConstant<Mul, C3>);
RVX_EXPORT(rvxiMulC_8u_C3IRSfs_L, withConstantInPlace<Mul, C3>);
RVX_EXPORT(rvxiMulC_8u_C4RSfs_L, withConstant<Mul, C4>);
RVX_EXPORT(rvxiMulC_8u_C4IRSfs_L, withConstantInPlace<Mul, C4>);
RVX_EXPORT(rvxiMulC_8u_AC4RSfs_L, withConstant<Mul, AC4>);
RVX_EXPORT(rvxiMulC_8u_AC4IRSfs_L, withConstantInPlace<Mul, AC4>);

RVX_EXPORT(rvxiMulC_16u_C1RSfs_L, withConstant<Mul, C1>);
RVX_EXPORT(rvxiMulC_16u_C1IRSfs_L, withConstantInPlace<Mul, C1>);
RVX_EXPORT(rvxiMulC_16u_C3RSfs_L, withConstant<Mul, C3>);
RVX_EXPORT(rvxiMulC_16u_C3IRSfs_L, withConstantInPlace<Mul, C3>);
RVX_EXPORT(rvxiMulC_16u_C4RSfs_L, withConstant<Mul, C4>);
RVX_EXPORT(rvxiMulC_16u_C4IRSfs_L, withConstantInPlace<Mul, C4>);
RVX_EXPORT(rvxiMulC_16u_AC4RSfs_L, withConstant<Mul, AC4>);
RVX_EXPORT(rvxiMulC_16u_AC4IRSfs_L, withConstantInPlace<Mul, AC4>);

RVX_EXPORT(rvxiMulC_16s_C1RSfs_L, withConstant<Mul, C1>);
RVX_EXPORT(rvxiMulC_16s_C1IRSfs_L, withConstantInPlace<Mul, C1>);
RVX_EXPORT(rvxiMulC_16s_C3RSfs_L, withConstant<Mul, C3>);
RVX_EXPORT(rvxiMulC_16s_C3IRSfs_L, withConstantInPlace<Mul, C3>);
RVX_EXPORT(rvxiMulC_16s_C4RSfs_L, withConstant<Mul, C4>);
RVX_EXPORT(rvxiMulC_16s_C4IRSfs_L, withConstantInPlace<Mul, C4>);
RVX_EXPORT(rvxiMulC_16s_AC4RSfs_L, withConstant<Mul, AC4>);
RVX_EXPORT(rvxiMulC_16s_AC4IRSfs_L, withConstantInPlace<Mul, AC4>);

RVX_EXPORT(rvxiMulC_32f_C1R_L, withConstant<Mul, C1>);
RVX_EXPORT(rvxiMulC_32f_C1IR_L, withConstantInPlace<Mul, C1>);
RVX_EXPORT(rvxiMulC_32f_C3R_L, withConstant<Mul, C3>);
RVX_EXPORT(rvxiMulC_32f_C3IR_L, withConstantInPlace<Mul, C3>);
RVX_EXPORT(rvxiMulC_32f_C4R_L, withConstant<Mul, C4>);
RVX_EXPORT(rvxiMulC_32f_C4IR_L, withConstantInPlace<Mul, C4>);
RVX_EXPORT(rvxiMulC_32f_AC4R_L, withConstant<Mul, AC4>);
RVX_EXPORT(rvxiMulC_32f_AC4IR_L, withConstantInPlace<Mul, AC4>);

// These have no _L forms, so the branch for large calls in `checked` is not taken.
RVX_EXPORT(rvxiMulScale_8u_C1R, twoImages<MulScale, C1>);
RVX_EXPORT(rvxiMulScale_8u_C1IR, twoImagesInPlace<MulScale, C1>);
RVX_EXPORT(rvxiMulScale_8u_C3R, twoImages<MulScale, C3>);
RVX_EXPORT(rvxiMulScale_8u_C3IR, twoImagesInPlace<MulScale, C3>);
RVX_EXPORT(rvxiMulScale_8u_C4R, twoImages<MulScale, C4>);
RVX_EXPORT(rvxiMulScale_8u_C4IR, twoImagesInPlace<MulScale, C4>);
RVX_EXPORT(rvxiMulScale_8u_AC4R, twoImages<MulScale, AC4>);
RVX_EXPORT(rvxiMulScale_8u_AC4IR, twoImagesInPlace<MulScale, AC4>);

RVX_EXPORT(rvxiMulScale_16u_C1R, twoImages<MulScale, C1>);
RVX_EXPORT(rvxiMulScale_16u_C1IR, twoImagesInPlace<MulScale, C1>);
RVX_EXPORT(rvxiMulScale_16u_C3R, twoImages<MulScale, C3>);
RVX_EXPORT(rvxiMulScale_16u_C3IR, twoImagesInPlace<MulScale, C3>);
RVX_EXPORT(rvxiMulScale_16u_C4R, twoImages<MulScale, C4>);
RVX_EXPORT(rvxiMulScale_16u_C4IR, twoImagesInPlace<MulScale, C4>);
RVX_EXPORT(rvxiMulScale_16u_AC4R, twoImages<MulScale, AC4>);
RVX_EXPORT(rvxiMulScale_16u_AC4IR, twoImagesInPlace<MulScale, AC4>);

// A constant of 255 leaves bytes as they are, and 128 turns 200 into 25600 / 255, cut off to 100.
RVX_EXPORT(rvxiMulCScale_8u_C1R, withConstant<MulScale, C1>);
RVX_EXPORT(rvxiMulCScale_8u_C1IR, withConstantInPlace<MulScale, C1>);
RVX_EXPORT(rvxiMulCScale_8u_C3R, withConstant<MulScale, C3>);
RVX_EXPORT(rvxiMulCScale_8u_C3IR, withConstantInPlace<MulScale, C3>);
RVX_EXPORT(rvxiMulCScale_8u_C4R, withConstant<MulScale, C4>);
RVX_EXPORT(rvxiMulCScale_8u_C4IR, withConstantInPlace<MulScale, C4>);
RVX_EXPORT(rvxiMulCScale_8u_AC4R, withConstant<MulScale, AC4>);
RVX_EXPORT(rvxiMulCScale_8u_AC4IR, withConstantInPlace<MulScale, AC4>);

// Here 65535 is the constant that changes nothing: for x > 0, high is x - 1 and low equals ~high,
// so the result is x.
RVX_EXPORT(rvxiMulCScale_16u_C1R, withConstant<MulScale, C1>);
RVX_EXPORT(rvxiMulCScale_16u_C1IR, withConstantInPlace<MulScale, C1>);
RVX_EXPORT(rvxiMulCScale_16u_C3R, withConstant<MulScale, C3>);
RVX_EXPORT(rvxiMulCScale_16u_C3IR, withConstantInPlace<MulScale, C3>);
RVX_EXPORT(rvxiMulCScale_16u_C4R, withConstant<MulScale, C4>);
RVX_EXPORT(rvxiMulCScale_16u_C4IR, withConstantInPlace<MulScale, C4>);
RVX_EXPORT(rvxiMulCScale_16u_AC4R, withConstant<MulScale, AC4>);
RVX_EXPORT(rvxiMulCScale_16u_AC4IR, withConstantInPlace<MulScale, AC4>);

// Squares test pointers, size and steps in that order for every layout, unlike `MulScale`, which
// tests the steps before the size.
RVX_EXPORT(rvxiSqr_8u_C1RSfs, oneImage<Sqr, C1>);
RVX_EXPORT(rvxiSqr_8u_C1IRSfs, oneImageInPlace<Sqr, C1>);
RVX_EXPORT(rvxiSqr_8u_C3RSfs, oneImage<Sqr, C3>);
RVX_EXPORT(rvxiSqr_8u_C3IRSfs, oneImageInPlace<Sqr, C3>);
RVX_EXPORT(rvxiSqr_8u_C4RSfs, oneImage<Sqr, C4>);
RVX_EXPORT(rvxiSqr_8u_C4IRSfs, oneImageInPlace<Sqr, C4>);
RVX_EXPORT(rvxiSqr_8u_AC4RSfs, oneImage<Sqr, AC4>);
RVX_EXPORT(rvxiSqr_8u_AC4IRSfs, oneImageInPlace<Sqr, AC4>);

RVX_EXPORT(rvxiSqr_16u_C1RSfs, oneImage<Sqr, C1>);
RVX_EXPORT(rvxiSqr_16u_C1IRSfs, oneImageInPlace<Sqr, C1>);
RVX_EXPORT(rvxiSqr_16u_C3RSfs, oneImage<Sqr, C3>);
RVX_EXPORT(rvxiSqr_16u_C3IRSfs, oneImageInPlace<Sqr, C3>);
RVX_EXPORT(rvxiSqr_16u_C4RSfs, oneImage<Sqr, C4>);
RVX_EXPORT(rvxiSqr_16u_C4IRSfs, oneImageInPlace<Sqr, C4>);
RVX_EXPORT(rvxiSqr_16u_AC4RSfs, oneImage<Sqr, AC4>);
RVX_EXPORT(rvxiSqr_16u_AC4IRSfs, oneImageInPlace<Sqr, AC4>);

RVX_EXPORT(rvxiSqr_16s_C1RSfs, oneImage<Sqr, C1>);
RVX_EXPORT(rvxiSqr_16s_C1IRSfs, oneImageInPlace<Sqr, C1>);
RVX_EXPORT(rvxiSqr_16s_C3RSfs, oneImage<Sqr, C3>);
RVX_EXPORT(rvxiSqr_16s_C3IRSfs, oneImageInPlace<Sqr, C3>);
RVX_EXPORT(rvxiSqr_16s_C4RSfs, oneImage<Sqr, C4>);
RVX_EXPORT(rvxiSqr_16s_C4IRSfs, oneImageInPlace<Sqr, C4>);
RVX_EXPORT(rvxiSqr_16s_AC4RSfs, oneImage<Sqr, AC4>);
RVX_EXPORT(rvxiSqr_16s_AC4IRSfs, oneImageInPlace<Sqr, AC4>);

// With no scale factor to pass on, the float squares call `Mul::run` with the size and the rows
// alone.
RVX_EXPORT(rvxiSqr_32f_C1R, oneImage<Sqr, C1>);
RVX_EXPORT(rvxiSqr_32f_C1IR, oneImageInPlace<Sqr, C1>);
RVX_EXPORT(rvxiSqr_32f_C3R, oneImage<Sqr, C3>);
RVX_EXPORT(rvxiSqr_32f_C3IR, oneImageInPlace<Sqr, C3>);
RVX_EXPORT(rvxiSqr_32f_C4R, oneImage<Sqr, C4>);
RVX_EXPORT(rvxiSqr_32f_C4IR, oneImageInPlace<Sqr, C4>);
RVX_EXPORT(rvxiSqr_32f_AC4R, oneImage<Sqr, AC4>);
RVX_EXPORT(rvxiSqr_32f_AC4IR, oneImageInPlace<Sqr, AC4>);

}  // namespace rvx::arith
