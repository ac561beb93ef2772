// The drivers of the convolution plans. Each takes a plan of its kind, with the call's destination and buffer.
#pragma once

#include "filter/convolution/plan.h"

namespace rvx::convolution {

/// What a driver writes to, and the reciprocal of an integer divisor.
struct Target {
    void* pDst;
    int64_t dstStep;
    uint8_t* pBuffer;
    float invDivisor = 1;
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
