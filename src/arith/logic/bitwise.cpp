// AND, OR, exclusive OR and complement.
#include <rvxip/logic.h>

#include "arith/logic/with_constant.h"
#include "frame/export.h"

namespace rvx::logic {
namespace {

// Combines pixels bit by bit, either from two images or from one image and a constant, and exports
// an entry for each pairing of operation, pixel type and layout. `combine` checks its arguments
// and hands both sources to `mapRows` with a `Bitwise` functor. The constant entries go through
// `withConstant`, which does its own checks and then calls back into `Bitwise::apply`. A
// complement is an exclusive OR with all ones, so it takes the constant route too. The in-place
// forms pass one image as both source and destination.
template <char Operator>
struct Bitwise {
    // One element type is deduced from both operands, so pixels of different widths cannot be
    // mixed.
    template <class T>
    RVX_INLINE simd::Vec<T> operator()(simd::Vec<T> a, simd::Vec<T> b) const {
        // Operator is a template argument, so the choice is fixed for each instantiation. Whatever
        // is neither '&' nor '|' falls through to exclusive OR, so a further operator needs its
        // own case before that. For a = 0x3C and b = 0x0F the three results are 0x0C, 0x3F and
        // 0x33.
        return Operator == '&' ? a & b : Operator == '|' ? a | b : a ^ b;
    }

    // This is the hook that `withConstant` calls once pointers, steps and size have passed its
    // checks, so none are repeated here. T is deduced from the values as well as from the rows,
    // which makes the constant's type the pixel's type.
    template <class Layout, class T>
    static void apply(Size size, Rows<T> dst, Rows<const T> src, const T* pValues) {
        // The source arrives in the functor as `a` and the constant as `b`. The functor is the
        // same one that `combine` uses, so both routes give equal results for equal operands.
        mapRows<Layout, kMergeAndStream>(size, dst, Bitwise{}, src, perChannel<Layout>(pValues));
    }
};
using And = Bitwise<'&'>;
using Or = Bitwise<'|'>;
using Xor = Bitwise<'^'>;

// Op and Layout come first because callers name them, while T is left to deduction. That lets one
// instantiation expression serve every pixel width.
template <class Op, class Layout, class T>
RvxStatus combine(const T* pSrc1, int src1Step, const T* pSrc2, int src2Step, T* pDst, int dstStep, RvxiSize roiSize) {
    // The order of the checks decides which status is reported when several arguments are bad:
    // pointers come before steps, and steps before the size.
    RVX_CHECK(notNull(pSrc1, pSrc2, pDst));
    RVX_CHECK(positiveSteps(src1Step, src2Step, dstStep));
    RVX_CHECK(notEmpty(roiSize));
    // The destination precedes the functor and the sources follow it, in the order of the
    // functor's parameters. The destination may be the second source, as `combineInPlace` relies
    // on, so each pixel has to be read before it is overwritten.
    mapRows<Layout, kMergeAndStream>(roiSize, Rows{pDst, dstStep}, Op{}, Rows{pSrc1, src1Step}, Rows{pSrc2, src2Step});
    return rvxStsNoError;
}

// The image at pSrcDst is the second operand and is replaced by the result, while pSrc is only
// read.
template <class Op, class Layout, class T>
RvxStatus combineInPlace(const T* pSrc, int srcStep, T* pSrcDst, int srcDstStep, RvxiSize roiSize) {
    // Taking the destination as the second operand rather than the first makes no difference,
    // since all three operations are commutative. An operation that is not would need this order
    // looked at again. The checks in `combine` cover this form too.
    return combine<Op, Layout>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}

// Unlike `combine`, this is written for bytes only, because the constant below is made of bytes.
template <class Layout>
RvxStatus complement(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize) {
    // There is one value for each of up to four channels, so the same array serves every layout
    // exported below.
    static constexpr Rvx8u kOnes[] = {0xFF, 0xFF, 0xFF, 0xFF};
    // Exclusive OR with a set bit flips it: 0x5A ^ 0xFF is 0xA5, which equals 255 - 0x5A. The
    // array is passed as a pointer, and the argument checks are those of `withConstant`.
    return withConstant<Xor, Layout>(pSrc, srcStep, kOnes, pDst, dstStep, roiSize);
}

// Calling this twice on the same region restores it, as each flip undoes the last.
template <class Layout>
RvxStatus complementInPlace(Rvx8u* pSrcDst, int srcDstStep, RvxiSize roiSize) {
    return complement<Layout>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}

}  // namespace

// The template arguments are the same for 8u, 16u and 32s, so the element type has to come from
// the signature of the exported function. A name paired with the wrong layout or operation could
// still compile, so check both when adding an entry.
RVX_EXPORT(rvxiAnd_8u_C1R, combine<And, C1>);
RVX_EXPORT(rvxiAnd_8u_C3R, combine<And, C3>);
RVX_EXPORT(rvxiAnd_8u_C4R, combine<And, C4>);
RVX_EXPORT(rvxiAnd_8u_AC4R, combine<And, AC4>);
RVX_EXPORT(rvxiAnd_16u_C1R, combine<And, C1>);
RVX_EXPORT(rvxiAnd_16u_C3R, combine<And, C3>);
RVX_EXPORT(rvxiAnd_16u_C4R, combine<And, C4>);
RVX_EXPORT(rvxiAnd_16u_AC4R, combine<And, AC4>);
RVX_EXPORT(rvxiAnd_32s_C1R, combine<And, C1>);
RVX_EXPORT(rvxiAnd_32s_C3R, combine<And, C3>);
RVX_EXPORT(rvxiAnd_32s_C4R, combine<And, C4>);
RVX_EXPORT(rvxiAnd_32s_AC4R, combine<And, AC4>);
// These overwrite the second source: 0x0F in pSrc and 0x3C in pSrcDst leave 0x0C there.
RVX_EXPORT(rvxiAnd_8u_C1IR, combineInPlace<And, C1>);
RVX_EXPORT(rvxiAnd_8u_C3IR, combineInPlace<And, C3>);
RVX_EXPORT(rvxiAnd_8u_C4IR, combineInPlace<And, C4>);
RVX_EXPORT(rvxiAnd_8u_AC4IR, combineInPlace<And, AC4>);
RVX_EXPORT(rvxiAnd_16u_C1IR, combineInPlace<And, C1>);
RVX_EXPORT(rvxiAnd_16u_C3IR, combineInPlace<And, C3>);
RVX_EXPORT(rvxiAnd_16u_C4IR, combineInPlace<And, C4>);
RVX_EXPORT(rvxiAnd_16u_AC4IR, combineInPlace<And, AC4>);
RVX_EXPORT(rvxiAnd_32s_C1IR, combineInPlace<And, C1>);
RVX_EXPORT(rvxiAnd_32s_C3IR, combineInPlace<And, C3>);
RVX_EXPORT(rvxiAnd_32s_C4IR, combineInPlace<And, C4>);
RVX_EXPORT(rvxiAnd_32s_AC4IR, combineInPlace<And, AC4>);

// OR can only set bits, so for the unsigned types a result is never below either source.
RVX_EXPORT(rvxiOr_8u_C1R, combine<Or, C1>);
RVX_EXPORT(rvxiOr_8u_C3R, combine<Or, C3>);
RVX_EXPORT(rvxiOr_8u_C4R, combine<Or, C4>);
RVX_EXPORT(rvxiOr_8u_AC4R, combine<Or, AC4>);
RVX_EXPORT(rvxiOr_16u_C1R, combine<Or, C1>);
RVX_EXPORT(rvxiOr_16u_C3R, combine<Or, C3>);
RVX_EXPORT(rvxiOr_16u_C4R, combine<Or, C4>);
RVX_EXPORT(rvxiOr_16u_AC4R, combine<Or, AC4>);
RVX_EXPORT(rvxiOr_32s_C1R, combine<Or, C1>);
RVX_EXPORT(rvxiOr_32s_C3R, combine<Or, C3>);
RVX_EXPORT(rvxiOr_32s_C4R, combine<Or, C4>);
RVX_EXPORT(rvxiOr_32s_AC4R, combine<Or, AC4>);
// A zero pixel in pSrc leaves the destination's pixel as it was.
RVX_EXPORT(rvxiOr_8u_C1IR, combineInPlace<Or, C1>);
RVX_EXPORT(rvxiOr_8u_C3IR, combineInPlace<Or, C3>);
RVX_EXPORT(rvxiOr_8u_C4IR, combineInPlace<Or, C4>);
RVX_EXPORT(rvxiOr_8u_AC4IR, combineInPlace<Or, AC4>);
RVX_EXPORT(rvxiOr_16u_C1IR, combineInPlace<Or, C1>);
RVX_EXPORT(rvxiOr_16u_C3IR, combineInPlace<Or, C3>);
RVX_EXPORT(rvxiOr_16u_C4IR, combineInPlace<Or, C4>);
RVX_EXPORT(rvxiOr_16u_AC4IR, combineInPlace<Or, AC4>);
RVX_EXPORT(rvxiOr_32s_C1IR, combineInPlace<Or, C1>);
RVX_EXPORT(rvxiOr_32s_C3IR, combineInPlace<Or, C3>);
RVX_EXPORT(rvxiOr_32s_C4IR, combineInPlace<Or, C4>);
RVX_EXPORT(rvxiOr_32s_AC4IR, combineInPlace<Or, AC4>);

// For 32s the sign is treated as one more bit: -1 ^ 5 is -6.
RVX_EXPORT(rvxiXor_8u_C1R, combine<Xor, C1>);
RVX_EXPORT(rvxiXor_8u_C3R, combine<Xor, C3>);
RVX_EXPORT(rvxiXor_8u_C4R, combine<Xor, C4>);
RVX_EXPORT(rvxiXor_8u_AC4R, combine<Xor, AC4>);
RVX_EXPORT(rvxiXor_16u_C1R, combine<Xor, C1>);
RVX_EXPORT(rvxiXor_16u_C3R, combine<Xor, C3>);
RVX_EXPORT(rvxiXor_16u_C4R, combine<Xor, C4>);
RVX_EXPORT(rvxiXor_16u_AC4R, combine<Xor, AC4>);
RVX_EXPORT(rvxiXor_32s_C1R, combine<Xor, C1>);
RVX_EXPORT(rvxiXor_32s_C3R, combine<Xor, C3>);
RVX_EXPORT(rvxiXor_32s_C4R, combine<Xor, C4>);
RVX_EXPORT(rvxiXor_32s_AC4R, combine<Xor, AC4>);
// Passing the same image as both arguments clears the channels that are processed, since x ^ x is
// 0.
RVX_EXPORT(rvxiXor_8u_C1IR, combineInPlace<Xor, C1>);
RVX_EXPORT(rvxiXor_8u_C3IR, combineInPlace<Xor, C3>);
RVX_EXPORT(rvxiXor_8u_C4IR, combineInPlace<Xor, C4>);
RVX_EXPORT(rvxiXor_8u_AC4IR, combineInPlace<Xor, AC4>);
RVX_EXPORT(rvxiXor_16u_C1IR, combineInPlace<Xor, C1>);
RVX_EXPORT(rvxiXor_16u_C3IR, combineInPlace<Xor, C3>);
RVX_EXPORT(rvxiXor_16u_C4IR, combineInPlace<Xor, C4>);
RVX_EXPORT(rvxiXor_16u_AC4IR, combineInPlace<Xor, AC4>);
RVX_EXPORT(rvxiXor_32s_C1IR, combineInPlace<Xor, C1>);
RVX_EXPORT(rvxiXor_32s_C3IR, combineInPlace<Xor, C3>);
RVX_EXPORT(rvxiXor_32s_C4IR, combineInPlace<Xor, C4>);
RVX_EXPORT(rvxiXor_32s_AC4IR, combineInPlace<Xor, AC4>);

// The constant forms bind `withConstant` directly. Its checks include the pointer to the
// constant's values.
RVX_EXPORT(rvxiAndC_8u_C1R, withConstant<And, C1>);
RVX_EXPORT(rvxiAndC_8u_C3R, withConstant<And, C3>);
RVX_EXPORT(rvxiAndC_8u_C4R, withConstant<And, C4>);
RVX_EXPORT(rvxiAndC_8u_AC4R, withConstant<And, AC4>);
RVX_EXPORT(rvxiAndC_16u_C1R, withConstant<And, C1>);
RVX_EXPORT(rvxiAndC_16u_C3R, withConstant<And, C3>);
RVX_EXPORT(rvxiAndC_16u_C4R, withConstant<And, C4>);
RVX_EXPORT(rvxiAndC_16u_AC4R, withConstant<And, AC4>);
RVX_EXPORT(rvxiAndC_32s_C1R, withConstant<And, C1>);
RVX_EXPORT(rvxiAndC_32s_C3R, withConstant<And, C3>);
RVX_EXPORT(rvxiAndC_32s_C4R, withConstant<And, C4>);
RVX_EXPORT(rvxiAndC_32s_AC4R, withConstant<And, AC4>);
// In the in-place constant forms the constant is the first parameter, ahead of the image, because
// `withConstantInPlace` declares it so.
RVX_EXPORT(rvxiAndC_8u_C1IR, withConstantInPlace<And, C1>);
RVX_EXPORT(rvxiAndC_8u_C3IR, withConstantInPlace<And, C3>);
RVX_EXPORT(rvxiAndC_8u_C4IR, withConstantInPlace<And, C4>);
RVX_EXPORT(rvxiAndC_8u_AC4IR, withConstantInPlace<And, AC4>);
RVX_EXPORT(rvxiAndC_16u_C1IR, withConstantInPlace<And, C1>);
RVX_EXPORT(rvxiAndC_16u_C3IR, withConstantInPlace<And, C3>);
RVX_EXPORT(rvxiAndC_16u_C4IR, withConstantInPlace<And, C4>);
RVX_EXPORT(rvxiAndC_16u_AC4IR, withConstantInPlace<And, AC4>);
RVX_EXPORT(rvxiAndC_32s_C1IR, withConstantInPlace<And, C1>);
RVX_EXPORT(rvxiAndC_32s_C3IR, withConstantInPlace<And, C3>);
RVX_EXPORT(rvxiAndC_32s_C4IR, withConstantInPlace<And, C4>);
RVX_EXPORT(rvxiAndC_32s_AC4IR, withConstantInPlace<And, AC4>);

// A constant of 0 copies the source, and one with all bits set fills the result with ones.
RVX_EXPORT(rvxiOrC_8u_C1R, withConstant<Or, C1>);
RVX_EXPORT(rvxiOrC_8u_C3R, withConstant<Or, C3>);
RVX_EXPORT(rvxiOrC_8u_C4R, withConstant<Or, C4>);
RVX_EXPORT(rvxiOrC_8u_AC4R, withConstant<Or, AC4>);
RVX_EXPORT(rvxiOrC_16u_C1R, withConstant<Or, C1>);
RVX_EXPORT(rvxiOrC_16u_C3R, withConstant<Or, C3>);
RVX_EXPORT(rvxiOrC_16u_C4R, withConstant<Or, C4>);
RVX_EXPORT(rvxiOrC_16u_AC4R, withConstant<Or, AC4>);
RVX_EXPORT(rvxiOrC_32s_C1R, withConstant<Or, C1>);
RVX_EXPORT(rvxiOrC_32s_C3R, withConstant<Or, C3>);
RVX_EXPORT(rvxiOrC_32s_C4R, withConstant<Or, C4>);
RVX_EXPORT(rvxiOrC_32s_AC4R, withConstant<Or, AC4>);
RVX_EXPORT(rvxiOrC_8u_C1IR, withConstantInPlace<Or, C1>);
RVX_EXPORT(rvxiOrC_8u_C3IR, withConstantInPlace<Or, C3>);
RVX_EXPORT(rvxiOrC_8u_C4IR, withConstantInPlace<Or, C4>);
RVX_EXPORT(rvxiOrC_8u_AC4IR, withConstantInPlace<Or, AC4>);
RVX_EXPORT(rvxiOrC_16u_C1IR, withConstantInPlace<Or, C1>);
RVX_EXPORT(rvxiOrC_16u_C3IR, withConstantInPlace<Or, C3>);
RVX_EXPORT(rvxiOrC_16u_C4IR, withConstantInPlace<Or, C4>);
RVX_EXPORT(rvxiOrC_16u_AC4IR, withConstantInPlace<Or, AC4>);
RVX_EXPORT(rvxiOrC_32s_C1IR, withConstantInPlace<Or, C1>);
RVX_EXPORT(rvxiOrC_32s_C3IR, withConstantInPlace<Or, C3>);
RVX_EXPORT(rvxiOrC_32s_C4IR, withConstantInPlace<Or, C4>);
RVX_EXPORT(rvxiOrC_32s_AC4IR, withConstantInPlace<Or, AC4>);

// Applying the same constant a second time gives back the source: 0x5A ^ 0x0F is 0x55, and 0x55 ^
// 0x0F is 0x5A.
RVX_EXPORT(rvxiXorC_8u_C1R, withConstant<Xor, C1>);
RVX_EXPORT(rvxiXorC_8u_C3R, withConstant<Xor, C3>);
RVX_EXPORT(rvxiXorC_8u_C4R, withConstant<Xor, C4>);
RVX_EXPORT(rvxiXorC_8u_AC4R, withConstant<Xor, AC4>);
RVX_EXPORT(rvxiXorC_16u_C1R, withConstant<Xor, C1>);
RVX_EXPORT(rvxiXorC_16u_C3R, withConstant<Xor, C3>);
RVX_EXPORT(rvxiXorC_16u_C4R, withConstant<Xor, C4>);
RVX_EXPORT(rvxiXorC_16u_AC4R, withConstant<Xor, AC4>);
RVX_EXPORT(rvxiXorC_32s_C1R, withConstant<Xor, C1>);
RVX_EXPORT(rvxiXorC_32s_C3R, withConstant<Xor, C3>);
RVX_EXPORT(rvxiXorC_32s_C4R, withConstant<Xor, C4>);
RVX_EXPORT(rvxiXorC_32s_AC4R, withConstant<Xor, AC4>);
RVX_EXPORT(rvxiXorC_8u_C1IR, withConstantInPlace<Xor, C1>);
RVX_EXPORT(rvxiXorC_8u_C3IR, withConstantInPlace<Xor, C3>);
RVX_EXPORT(rvxiXorC_8u_C4IR, withConstantInPlace<Xor, C4>);
RVX_EXPORT(rvxiXorC_8u_AC4IR, withConstantInPlace<Xor, AC4>);
RVX_EXPORT(rvxiXorC_16u_C1IR, withConstantInPlace<Xor, C1>);
RVX_EXPORT(rvxiXorC_16u_C3IR, withConstantInPlace<Xor, C3>);
RVX_EXPORT(rvxiXorC_16u_C4IR, withConstantInPlace<Xor, C4>);
RVX_EXPORT(rvxiXorC_16u_AC4IR, withConstantInPlace<Xor, AC4>);
RVX_EXPORT(rvxiXorC_32s_C1IR, withConstantInPlace<Xor, C1>);
RVX_EXPORT(rvxiXorC_32s_C3IR, withConstantInPlace<Xor, C3>);
RVX_EXPORT(rvxiXorC_32s_C4IR, withConstantInPlace<Xor, C4>);
RVX_EXPORT(rvxiXorC_32s_AC4IR, withConstantInPlace<Xor, AC4>);

// Only Layout is named here, as neither the operation nor the byte type varies.
RVX_EXPORT(rvxiNot_8u_C1R, complement<C1>);
RVX_EXPORT(rvxiNot_8u_C3R, complement<C3>);
RVX_EXPORT(rvxiNot_8u_C4R, complement<C4>);
RVX_EXPORT(rvxiNot_8u_AC4R, complement<AC4>);
RVX_EXPORT(rvxiNot_8u_C1IR, complementInPlace<C1>);
RVX_EXPORT(rvxiNot_8u_C3IR, complementInPlace<C3>);
RVX_EXPORT(rvxiNot_8u_C4IR, complementInPlace<C4>);
RVX_EXPORT(rvxiNot_8u_AC4IR, complementInPlace<AC4>);

}  // namespace rvx::logic
