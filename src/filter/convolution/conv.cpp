// The convolution exports: checks, the plan, and the driver of its kind.
#include <rvxip/convolution.h>

#include "base/checks.h"
#include "base/layout.h"
#include "filter/convolution/drivers.h"
#include "frame/export.h"

namespace rvx::convolution {
namespace {

using Driver = RvxStatus (*)(const Plan&, const Target&);

/// The drivers of kinds 1 to 5.
template <class T, class Layout>
struct Drivers;
template <>
struct Drivers<Rvx32f, C1> {
    // The position is the contract: entry i serves kind i + 1, so kind 3 takes filterValid_32f_C1
    // at index 2. Reordering the entries sends plans to the wrong driver.
    static constexpr Driver kByKind[] = {directFull_32f_C1, transformPlan<Rvx32f, C1>, filterValid_32f_C1,
                                         filterRowsValid_32f_C1, transformPlan<Rvx32f, C1>};
};
template <>
struct Drivers<Rvx8u, C1> {
    // Kinds 3 and 4 have separate drivers for one channel, unlike the tables built by
    // DirectDrivers.
    static constexpr Driver kByKind[] = {directFull_8u_C1, transformPlan<Rvx8u, C1>, integerValid_8u_C1,
                                         directValid_8u_C1, transformPlan<Rvx8u, C1>};
};
template <>
struct Drivers<Rvx16s, C1> {
    static constexpr Driver kByKind[] = {directFull_16s_C1, transformPlan<Rvx16s, C1>, filterValid_16s_C1,
                                         validRows_16s_C1, transformPlan<Rvx16s, C1>};
};
/// Direct sums for kinds 1, 3 and 4, transforms for kinds 2 and 5.
template <Driver Full, Driver Valid, class T, class Layout>
struct DirectDrivers {
    // Valid stands twice so that kind 4 still finds an entry at index 3; with several channels
    // both valid kinds run the same sums.
    static constexpr Driver kByKind[] = {Full, transformPlan<T, Layout>, Valid, Valid, transformPlan<T, Layout>};
};
// The base supplies kByKind, so run reads this table just as it reads those written out above. A
// type and layout without a specialization does not compile, since the primary template has no
// body.
template <>
struct Drivers<Rvx32f, C3> : DirectDrivers<directFull_32f_C3, directValid_32f_C3, Rvx32f, C3> {};
template <>
struct Drivers<Rvx32f, C4> : DirectDrivers<directFull_32f_C4, directValid_32f_C4, Rvx32f, C4> {};
template <>
struct Drivers<Rvx8u, C3> : DirectDrivers<directFull_8u_C3, directValid_8u_C3, Rvx8u, C3> {};
template <>
struct Drivers<Rvx8u, C4> : DirectDrivers<directFull_8u_C4, directValid_8u_C4, Rvx8u, C4> {};
template <>
struct Drivers<Rvx16s, C3> : DirectDrivers<directFull_16s_C3, directValid_16s_C3, Rvx16s, C3> {};
template <>
struct Drivers<Rvx16s, C4> : DirectDrivers<directFull_16s_C4, directValid_16s_C4, Rvx16s, C4> {};

/// The checks before the divisor, in the order that callers see.
template <class T>
RvxStatus checkOperands(const T* pSrc1, int src1Step, RvxiSize src1Size, const T* pSrc2, int src2Step,
                        RvxiSize src2Size, T* pDst, int dstStep, Rvx8u* pBuffer) {
    // Null sources or destination are reported before any size or step is looked at.
    RVX_CHECK(notNull(pSrc1, pSrc2, pDst));
    RVX_CHECK(notEmpty(src1Size));
    RVX_CHECK(notEmpty(src2Size));
    RVX_CHECK(positiveSteps(src1Step, src2Step, dstStep));
    // The work buffer comes last: a call with both an empty size and a null buffer reports the
    // size.
    return notNull(pBuffer);
}

template <class T, class Layout>
RvxStatus run(const T* pSrc1, int src1Step, RvxiSize src1Size, const T* pSrc2, int src2Step, RvxiSize src2Size, T* pDst,
              int dstStep, RvxAlgType algType, Rvx8u* pBuffer, float invDivisor, simd::Rounding rounding) {
    // The algorithm is checked only here, after the operands and, for integers, the divisor; a
    // zero divisor together with a bad algorithm reports the divisor.
    RVX_CHECK(require(algorithmOf(algType) <= 2, rvxStsBadAlgType));
    RVX_CHECK(require(shapeOf(algType) == 0 || shapeOf(algType) == kValidShape, rvxStsBadAlgType));
    Plan plan;
    // The plan is made from sizes alone, so the pointers and steps have to be filled in after it
    // succeeds and before a driver runs.
    RVX_CHECK(makePlan(kDataType<T>, Layout::kChannels, src1Size, src2Size, algType, plan));
    // When the plan swaps the operands, the second source plays the image and the first the
    // kernel. Each pointer must move with its own step, or rows would be addressed with the other
    // source's stride.
    plan.pImage = plan.swapped ? pSrc2 : pSrc1;
    plan.pKernel = plan.swapped ? pSrc1 : pSrc2;
    plan.imageStep = plan.swapped ? src2Step : src1Step;
    plan.kernelStep = plan.swapped ? src1Step : src2Step;
    // Kinds count from 1, so kind 1 reads index 0 and kind 5 index 4; a kind outside 1 to 5 would
    // read past the table.
    return Drivers<T, Layout>::kByKind[int(plan.kind) - 1](plan, {pDst, dstStep, pBuffer, invDivisor, rounding});
}

template <class T, class Layout>
RvxStatus convolveFloats(const T* pSrc1, int src1Step, RvxiSize src1Size, const T* pSrc2, int src2Step,
                         RvxiSize src2Size, T* pDst, int dstStep, RvxAlgType algType, Rvx8u* pBuffer) {
    RVX_CHECK(checkOperands(pSrc1, src1Step, src1Size, pSrc2, src2Step, src2Size, pDst, dstStep, pBuffer));
    // Floats have no divisor, so the scale is 1, and they run in the caller's rounding mode.
    return run<T, Layout>(pSrc1, src1Step, src1Size, pSrc2, src2Step, src2Size, pDst, dstStep, algType, pBuffer, 1,
                          simd::Rounding::current);
}

/// The integer forms divide by the caller's divisor, in single precision: sums times 1 / divisor.
template <class T, class Layout>
RvxStatus divideAndRun(const T* pSrc1, int src1Step, RvxiSize src1Size, const T* pSrc2, int src2Step, RvxiSize src2Size,
                       T* pDst, int dstStep, int divisor, RvxAlgType algType, Rvx8u* pBuffer, simd::Rounding rounding) {
    // A divisor of 4 gives exactly 0.25, but 3 gives only the float nearest to a third, so results
    // can differ from those of a true division. Divisors beyond 2^24 may already be rounded by the
    // conversion: 16777217 becomes 16777216.
    return run<T, Layout>(pSrc1, src1Step, src1Size, pSrc2, src2Step, src2Size, pDst, dstStep, algType, pBuffer,
                          1.0F / float(divisor), rounding);
}

/// Their own steps, the reciprocal and the single-precision sums of 16s among them, round to nearest whatever the
/// caller's mode, which only the rounding of the results follows.
template <class T, class Layout>
RvxStatus convolveIntegers(const T* pSrc1, int src1Step, RvxiSize src1Size, const T* pSrc2, int src2Step,
                           RvxiSize src2Size, T* pDst, int dstStep, int divisor, RvxAlgType algType, Rvx8u* pBuffer) {
    RVX_CHECK(checkOperands(pSrc1, src1Step, src1Size, pSrc2, src2Step, src2Size, pDst, dstStep, pBuffer));
    // This has to come before divideAndRun, which forms the reciprocal without a test of its own.
    // Negative divisors pass.
    RVX_CHECK(require(divisor != 0, rvxStsZeroKernelDivisor));
    // The call leaves out divideAndRun's last parameter, the rounding, which the wrapper supplies.
    // The reciprocal is formed inside the wrapped function so that it too is rounded to nearest.
    return roundingToNearestFrom<divideAndRun<T, Layout>>(pSrc1, src1Step, src1Size, pSrc2, src2Step, src2Size, pDst,
                                                          dstStep, divisor, algType, pBuffer);
}

}  // namespace
}  // namespace rvx::convolution

// The integer exports take the divisor between the destination step and the algorithm; the float
// exports have no such argument.
RVX_EXPORT(rvxiConv_8u_C1R, rvx::convolution::convolveIntegers<Rvx8u, rvx::C1>);
RVX_EXPORT(rvxiConv_8u_C3R, rvx::convolution::convolveIntegers<Rvx8u, rvx::C3>);
RVX_EXPORT(rvxiConv_8u_C4R, rvx::convolution::convolveIntegers<Rvx8u, rvx::C4>);
RVX_EXPORT(rvxiConv_16s_C1R, rvx::convolution::convolveIntegers<Rvx16s, rvx::C1>);
RVX_EXPORT(rvxiConv_16s_C3R, rvx::convolution::convolveIntegers<Rvx16s, rvx::C3>);
RVX_EXPORT(rvxiConv_16s_C4R, rvx::convolution::convolveIntegers<Rvx16s, rvx::C4>);

RVX_EXPORT(rvxiConv_32f_C1R, rvx::convolution::convolveFloats<Rvx32f, rvx::C1>);
RVX_EXPORT(rvxiConv_32f_C3R, rvx::convolution::convolveFloats<Rvx32f, rvx::C3>);
RVX_EXPORT(rvxiConv_32f_C4R, rvx::convolution::convolveFloats<Rvx32f, rvx::C4>);
