// The drivers of the convolution plans. Each takes a plan of its kind, with the call's destination and buffer.
#pragma once

#include "base/rounding.h"
#include "base/rows.h"
#include "filter/convolution/plan.h"

namespace rvx::convolution {

/// What a driver writes to, and the reciprocal of an integer divisor.
struct Target {
    void* pDst;
    int64_t dstStep;
    uint8_t* pBuffer;
    float invDivisor = 1;
    /// The caller's direction, in which integer results round while the call's own steps round to nearest.
    simd::Rounding rounding = simd::Rounding::current;
};

/// The rows of a plan's operands and of its destination, for the direct drivers.
template <class T>
class PlanRows {
protected:
    PlanRows(const Plan& p, const Target& target)
        : image_{static_cast<const T*>(p.pImage), p.imageStep},
          kernel_{static_cast<const T*>(p.pKernel), p.kernelStep},
          dst_{static_cast<T*>(target.pDst), target.dstStep} {}

    Rows<const T> image_, kernel_;
    Rows<T> dst_;
};

/// Kinds 2 and 5, for 8u, 16s and 32f with 1, 3 or 4 channels.
template <class T, class Layout>
RvxStatus transformPlan(const Plan& plan, const Target& target);

/// Kind 1 of one-channel floats.
RvxStatus directFull_32f_C1(const Plan& plan, const Target& target);
/// Kinds 3 and 4 of one-channel floats, through the general filter.
RvxStatus filterValid_32f_C1(const Plan& plan, const Target& target);
RvxStatus filterRowsValid_32f_C1(const Plan& plan, const Target& target);
/// Kind 1, and kinds 3 and 4, of three- and four-channel floats.
RvxStatus directFull_32f_C3(const Plan& plan, const Target& target);
RvxStatus directValid_32f_C3(const Plan& plan, const Target& target);
RvxStatus directFull_32f_C4(const Plan& plan, const Target& target);
RvxStatus directValid_32f_C4(const Plan& plan, const Target& target);

/// Kind 1 of one-channel 16s, and kind 3 through the general filter.
RvxStatus directFull_16s_C1(const Plan& plan, const Target& target);
RvxStatus filterValid_16s_C1(const Plan& plan, const Target& target);
/// Kind 4 of one-channel 16s: valid rows of large kernels over small outputs.
RvxStatus validRows_16s_C1(const Plan& plan, const Target& target);
/// Kinds 1 and 4 of one-channel 8u, and kind 3 by the integer divisor.
RvxStatus directFull_8u_C1(const Plan& plan, const Target& target);
RvxStatus directValid_8u_C1(const Plan& plan, const Target& target);
RvxStatus integerValid_8u_C1(const Plan& plan, const Target& target);
/// Kind 1, and kinds 3 and 4, of three- and four-channel integers.
RvxStatus directFull_8u_C3(const Plan& plan, const Target& target);
RvxStatus directFull_8u_C4(const Plan& plan, const Target& target);
RvxStatus directValid_8u_C3(const Plan& plan, const Target& target);
RvxStatus directValid_8u_C4(const Plan& plan, const Target& target);
RvxStatus directFull_16s_C3(const Plan& plan, const Target& target);
RvxStatus directFull_16s_C4(const Plan& plan, const Target& target);
RvxStatus directValid_16s_C3(const Plan& plan, const Target& target);
RvxStatus directValid_16s_C4(const Plan& plan, const Target& target);

}  // namespace rvx::convolution
