// The frame of every math row. A body is two functions: a common path without branches, which computes one vector and
// marks the lanes that it cannot be trusted with, and a special routine, which computes one such element afresh.
#pragma once

#include <array>
#include <cstring>

#include "base/float_scope.h"
#include "core/math/float_bits.h"
#include "core/math/rows.h"
#include "simd/simd.h"

namespace rvx::math {

using Floats = simd::Vec<float>;
using Doubles = simd::Vec<double>;

/// What a common path returns.
template <class T, size_t Outputs = 1>
struct Block {
    simd::Vec<T> results[Outputs];
    simd::Mask<T> special;
};

/// What a special routine returns.
template <class T, size_t Outputs = 1>
struct Element {
    T results[Outputs];
    RvxStatus code = rvxStsNoError;
};

template <class T>
RVX_INLINE simd::Vec<BitsOf<T>> bitsOf(simd::Vec<T> v) {
    return simd::bitCast<BitsOf<T>>(v);
}

template <class T, int N>
RVX_INLINE simd::Vec<T, N> signOf(simd::Vec<T, N> v) {
    return v & T(-0.0);
}

/// The sign bit where a sum with a shifter holds an odd integer.
template <class T>
RVX_INLINE simd::Vec<T> signIfOdd(simd::Vec<T> shifted) {
    return simd::bitCast<T>(bitsOf(shifted) << (8 * sizeof(T) - 1));
}

/// x * factor + shifter, rounded down once, whatever the rounding mode.
template <class T>
RVX_INLINE simd::Vec<T> shiftedFloor(simd::Vec<T> x, T factor, T shifter) {
    const auto shifted = fma(x, factor, shifter);
    return select(fma(x, factor, shifter - shifted) < 0, simd::bitCast<T>(bitsOf(shifted) - 1), shifted);
}

/// The sine or cosine of an infinity or a NaN.
template <class T>
Element<T> sinCosOfNonFinite(T x) {
    if (x != x) return {{x * x}};
    return {{kDefaultNan<T>}, rvxStsDomain};
}

/// Is told of each element that has a warning, once its results are stored. This library has no use for that.
inline void ownMathErrorHook(RvxStatus /*code*/, int64_t /*index*/, const void* /*src1*/, const void* /*src2*/,
                             void* /*dst1*/, void* /*dst2*/, const int32_t* /*context*/) {}

/// Masks all exceptions, and leaves the flags as rows.h says.
class MathRowScope {
public:
    MathRowScope() : entry_(ownSetMxcsrMasked(mxcsr::kExceptionMasks, mxcsr::kExceptionMasks)) {}
    MathRowScope(const MathRowScope&) = delete;
    ~MathRowScope() {
        if (ownGetFpuStatus() & mxcsr::kFlags) ownClearFpuStatus();
        if (~entry_ & mxcsr::kExceptionMasks) ownSetMxcsr(entry_);
        else ownSetMxcsrMasked(0, mxcsr::kFlags & ~kInexactFlag);
    }

private:
    static constexpr uint32_t kInexactFlag = 0x0020;
    uint32_t entry_;
};

template <class T, size_t Inputs, size_t Outputs>
struct MathOperands {
    std::array<const T*, Inputs> sources;
    std::array<T*, Outputs> destinations;
};

/// Replaces the results of the `special` lanes of the block at `first`, and returns the row's status so far.
template <auto Special, class T, size_t Inputs, size_t Outputs>
RVX_OUT_OF_LINE RvxStatus settleSpecials(const MathOperands<T, Inputs, Outputs>& rows, int64_t first, uint64_t special,
                                         const T (&arguments)[Inputs][simd::kLanes<T>], RvxStatus status) {
    static constexpr int32_t kContext = 0;
    for (; special; special &= special - 1) {
        const int lane = std::countr_zero(special);
        Element<T, Outputs> element;
        if constexpr (Inputs == 1) element = Special(arguments[0][lane]);
        else element = Special(arguments[0][lane], arguments[1][lane]);
        for (size_t i = 0; i < Outputs; ++i)
            std::memcpy(rows.destinations[i] + first + lane, &element.results[i], sizeof(T));
        if (element.code == rvxStsNoError) continue;
        status = element.code;
        ownMathErrorHook(status, first + lane, rows.sources.front(), rows.sources.back(), rows.destinations.front(),
                         rows.destinations.back(), &kContext);
    }
    return status;
}

template <auto Common, auto Special, class T, size_t Inputs, size_t Outputs>
RVX_OUT_OF_LINE RvxStatus walkMathRow(const MathOperands<T, Inputs, Outputs>& rows, int64_t len) {
    RvxStatus status = rvxStsNoError;
    simd::forEachBlock<simd::kLanes<T>>(len, [&, sources = rows.sources, destinations = rows.destinations](
                                                 int64_t x, auto count) RVX_INLINE_LAMBDA {
        const simd::Vec<T> first = simd::load(sources.front() + x, count), last = simd::load(sources.back() + x, count);
        Block<T, Outputs> block;
        if constexpr (Inputs == 1) block = Common(first);
        else block = Common(first, last);
        simd::unroll<Outputs>([&](auto i)
                                  RVX_INLINE_LAMBDA { simd::store(destinations[i] + x, block.results[i], count); });
        if (const auto special = block.special & simd::firstLanes<T>(count); any(special)) [[unlikely]] {
            T arguments[Inputs][simd::kLanes<T>];  // the row itself may just have been overwritten
            simd::store(arguments[0], first);
            simd::store(arguments[Inputs - 1], last);
            status = settleSpecials<Special>(rows, x, toBits(special), arguments, status);
        }
    });
    return status;
}

template <auto Common, auto Special, class T, size_t Inputs, size_t Outputs>
RvxStatus mathRow(const MathOperands<T, Inputs, Outputs>& rows, int64_t len) {
    if (len < 1) return rvxStsBadSize;
    if (!rows.sources.front() || !rows.sources.back() || !rows.destinations.front() || !rows.destinations.back())
        return rvxStsNullPointer;
    const MathRowScope scope;
    return walkMathRow<Common, Special>(rows, len);
}

template <auto Common, auto Special, class T>
RvxStatus unaryRow(const T* src, T* dst, int64_t len) {
    return mathRow<Common, Special, T, 1, 1>({{src}, {dst}}, len);
}

}  // namespace rvx::math
