// Elementary functions over rows of floating-point values.
//
// Every row function returns rvxStsBadSize for a length below 1, and only then rvxStsNullPointer. Otherwise it computes
// the whole row and returns 0, or the warning of the last element that has one. A destination may be one of the
// sources. The results are the same whatever the caller's rounding mode, flush-to-zero and denormals-are-zero: a row
// works in round to nearest with subnormal values kept. No floating-point exception is delivered. A caller who had
// masked them all finds every flag but "inexact" cleared, even those set before the call, and the rest of the register
// as it was; any other caller finds the register as it was.
#pragma once

#include <rvxip/types.h>

#include "base/geometry.h"
#include "base/rows.h"

namespace rvx {

template <class T>
using UnaryMathRow = RvxStatus(const T* src, T* dst, int64_t len);
using Atan2Row = RvxStatus(const float* y, const float* x, float* dst, int64_t len);
using SinCosRow = RvxStatus(const float* src, float* dstSin, float* dstCos, int64_t len);

/// Three bodies of one function. A is good to a few units in the last place and B to less than one. C is the
/// cheapest; it may keep only half of the bits, and warns of less.
template <class Row>
struct OwnVmDispatch {
    Row* bodyA;
    Row* bodyB;
    Row* bodyC;
    float reservedValues[3] = {2, 3, 1};
    int32_t reservedWord = 0;
};

extern const OwnVmDispatch<UnaryMathRow<float>> kExpDispatch_32f, kLnDispatch_32f, kSinDispatch_32f, kCosDispatch_32f;
extern const OwnVmDispatch<UnaryMathRow<double>> kCosDispatch_64f;
extern const OwnVmDispatch<Atan2Row> kAtan2Dispatch_32f;
extern const OwnVmDispatch<SinCosRow> kSinCosDispatch_32f;

/// Warns with rvxStsOverflow or rvxStsUnderflow of a finite argument whose result is not a normal number.
inline RvxStatus ownsExp_32f(const float* src, float* dst, int64_t len) {
    return kExpDispatch_32f.bodyA(src, dst, len);
}

/// Warns with rvxStsSingularity of a zero and with rvxStsDomain of a negative argument.
inline RvxStatus ownsLn_32f(const float* src, float* dst, int64_t len) { return kLnDispatch_32f.bodyA(src, dst, len); }
/// ownsLn_32f of each row of a region with neither a null row nor an empty side: the status of the first row that warns.
RvxStatus ownsLnRows_32f(Rows<const float> src, Rows<float> dst, Size size);

/// The angle of the point (x, y), in [-pi, pi]. Never warns.
inline RvxStatus ownsAtan2_32f(const float* y, const float* x, float* dst, int64_t len) {
    return kAtan2Dispatch_32f.bodyA(y, x, dst, len);
}

// The sines and cosines take any finite argument, and warn with rvxStsDomain of an infinite one.
inline RvxStatus ownsSin_32f(const float* src, float* dst, int64_t len) {
    return kSinDispatch_32f.bodyA(src, dst, len);
}
inline RvxStatus ownsSinSlotB_32f(const float* src, float* dst, int64_t len) {
    return kSinDispatch_32f.bodyB(src, dst, len);
}
inline RvxStatus ownsCosSlotB_32f(const float* src, float* dst, int64_t len) {
    return kCosDispatch_32f.bodyB(src, dst, len);
}
inline RvxStatus ownsCos_64f(const double* src, double* dst, int64_t len) {
    return kCosDispatch_64f.bodyA(src, dst, len);
}
inline RvxStatus ownsSinCos_32f(const float* src, float* dstSin, float* dstCos, int64_t len) {
    return kSinCosDispatch_32f.bodyA(src, dstSin, dstCos, len);
}

// The first bodies of some records without their checks and their floating-point scope, for callers that hold a
// math::MathRowScope over all their rows and pass a length of at least 1 and no null row: the scope is slow to take.
RvxStatus ownsExpInScope_32f(const float* src, float* dst, int64_t len);
RvxStatus ownsSinInScope_32f(const float* src, float* dst, int64_t len);
RvxStatus ownsSinCosInScope_32f(const float* src, float* dstSin, float* dstCos, int64_t len);
RvxStatus ownsAtan2InScope_32f(const float* y, const float* x, float* dst, int64_t len);
RvxStatus ownsCosInScope_64f(const double* src, double* dst, int64_t len);

}  // namespace rvx
