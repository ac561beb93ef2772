// The frame of every math row. A body is two functions: a common path without branches, which computes one vector and
// marks the lanes that it cannot be trusted with, and a special routine, which computes those lanes afresh.
#pragma once

#include <array>

#include "base/checks.h"
#include "base/float_scope.h"
#include "base/geometry.h"
#include "base/rows.h"
#include "core/math/lanes.h"
#include "core/math/rows.h"

namespace rvx::math {

/// What a common path returns, for N lanes at a time.
template <class T, size_t Outputs = 1, int N = simd::kLanes<T>>
struct Block {
    simd::Vec<T, N> results[Outputs];
    simd::Mask<T, N> special;
};

/// The lanes that a common path takes at a time.
template <class Common>
constexpr int kLanesOf = 0;
template <class T, size_t Outputs, int N, class... More>
constexpr int kLanesOf<Block<T, Outputs, N> (*)(simd::Vec<T, N>, More...)> = N;

/// What a special routine returns. Only the lanes that it was asked for count.
template <class T, size_t Outputs = 1>
struct Settled {
    simd::Vec<T> results[Outputs];
    simd::Vec<simd::Signed<T>> codes = rvxStsNoError;

    RVX_INLINE Settled warning(RvxStatus code, simd::Mask<T> where) const {
        Settled warned = *this;
        warned.codes = select(where, code, codes);
        return warned;
    }
};

/// Completes sines or cosines that are right where x is finite.
template <class T, class... Results>
RVX_INLINE auto withNonFiniteAngles(simd::Vec<T> x, Results... results) {
    const Settled<T, sizeof...(results)> settled{{select(abs(x) < kInfinity<T>, results, x * 0)...}};
    return settled.warning(rvxStsDomain, abs(x) == kInfinity<T>);
}

/// Is told of each element that has a warning, once its results are stored. This library has no use for that.
inline void ownMathErrorHook(RvxStatus /*code*/, int64_t /*index*/, const void* /*src1*/, const void* /*src2*/,
                             void* /*dst1*/, void* /*dst2*/, const int32_t* /*context*/) {}

/// Masks all exceptions, rounds to nearest and keeps subnormal values, and leaves the flags as rows.h says. What runs
/// under it must be out of line.
class MathRowScope {
public:
    MathRowScope() : entry_(ownSetMxcsrMasked(mxcsr::kExceptionMasks, mxcsr::kExceptionMasks | kArithmetic)) {}
    MathRowScope(const MathRowScope&) = delete;
    ~MathRowScope() {
        if (ownGetFpuStatus() & mxcsr::kFlags) ownClearFpuStatus();
        if (~entry_ & mxcsr::kExceptionMasks) ownSetMxcsr(entry_);
        else ownSetMxcsrMasked(entry_ & ~kCleared, kArithmetic | kCleared);
    }

private:
    static constexpr uint32_t kArithmetic = FloatScope::kArithmeticBits;
    static constexpr uint32_t kCleared = mxcsr::kFlags & ~uint32_t{0x0020};  // all flags but "inexact"
    uint32_t entry_;
};

template <class T, size_t Inputs, size_t Outputs>
struct MathOperands {
    std::array<const T*, Inputs> sources;
    std::array<T*, Outputs> destinations;
};

/// Replaces the results of the `special` lanes of the block at `first`, one vector at a time, and returns the row's
/// status so far.
template <auto Special, class T, size_t Inputs, size_t Outputs, int N>
RVX_OUT_OF_LINE RvxStatus settleSpecials(const MathOperands<T, Inputs, Outputs>& rows, int64_t first, uint64_t special,
                                         const T (&arguments)[Inputs][N], RvxStatus status) {
    static constexpr int32_t kContext = 0;
    constexpr int kLanes = simd::kLanes<T>;
    for (int part = 0; part < N; part += kLanes) {
        const uint64_t partSpecial = special >> part & (~uint64_t{0} >> (64 - kLanes));
        if (!partSpecial) continue;
        const auto lanes = simd::maskFromBits<T>(partSpecial);
        Settled<T, Outputs> settled;
        if constexpr (Inputs == 1) settled = Special(lanes, simd::load(arguments[0] + part));
        else settled = Special(lanes, simd::load(arguments[0] + part), simd::load(arguments[1] + part));
        for (size_t i = 0; i < Outputs; ++i)
            simd::storeMasked(rows.destinations[i] + first + part, settled.results[i], lanes);

        const uint64_t warned = partSpecial & toBits(settled.codes != rvxStsNoError);
        for (uint64_t left = warned; left; left &= left - 1) {
            const int i = std::countr_zero(left);
            ownMathErrorHook(RvxStatus(lane(settled.codes, i)), first + part + i, rows.sources.front(),
                             rows.sources.back(), rows.destinations.front(), rows.destinations.back(), &kContext);
        }
        if (warned) status = RvxStatus(lane(settled.codes, int(std::bit_width(warned)) - 1));
    }
    return status;
}

template <auto Common, auto Special, class T, size_t Inputs, size_t Outputs>
RVX_OUT_OF_LINE RvxStatus walkMathRow(const MathOperands<T, Inputs, Outputs>& rows, int64_t len) {
    constexpr int N = kLanesOf<decltype(Common)>;
    static_assert(N > 0, "a common path takes one vector of each source and returns a block of the same lanes");
    RvxStatus status = rvxStsNoError;
    simd::forEachBlock<N>(
        len, [&, sources = rows.sources, destinations = rows.destinations](int64_t x, auto count) RVX_INLINE_LAMBDA {
            const simd::Vec<T, N> first = simd::load<N>(sources.front() + x, count),
                                  last = simd::load<N>(sources.back() + x, count);
            Block<T, Outputs, N> block;
            if constexpr (Inputs == 1) block = Common(first);
            else block = Common(first, last);
            simd::unroll<Outputs>([&](auto i)
                                      RVX_INLINE_LAMBDA { simd::store(destinations[i] + x, block.results[i], count); });
            if (const auto special = block.special & simd::firstLanes<T, N>(count); any(special)) [[unlikely]] {
                T arguments[Inputs][N];  // the row itself may just have been overwritten
                simd::store(arguments[0], first);
                simd::store(arguments[Inputs - 1], last);
                status = settleSpecials<Special>(rows, x, toBits(special), arguments, status);
            }
        });
    return status;
}

template <auto Common, auto Special, class T, size_t Inputs, size_t Outputs>
RvxStatus mathRow(const MathOperands<T, Inputs, Outputs>& rows, int64_t len) {
    RVX_CHECK(notEmpty({len, 1}));
    RVX_CHECK(notNull(rows.sources.front(), rows.sources.back(), rows.destinations.front(), rows.destinations.back()));
    const MathRowScope scope;
    return walkMathRow<Common, Special>(rows, len);
}

template <auto Common, auto Special, class T>
RvxStatus unaryRow(const T* src, T* dst, int64_t len) {
    return mathRow<Common, Special, T, 1, 1>({{src}, {dst}}, len);
}

/// unaryRow of each row of a region that the caller has checked, under one scope: the status of the first row that
/// warns, or 0. Reading the flags waits for all arithmetic in flight, which a scope for each row would do every row.
template <auto Common, auto Special, class T>
RvxStatus unaryRows(Rows<const T> src, Rows<T> dst, Size size) {
    const MathRowScope scope;
    RvxStatus first = rvxStsNoError;
    for (int64_t y = 0; y < size.height; ++y) {
        const RvxStatus status = walkMathRow<Common, Special, T, 1, 1>({{src[y]}, {dst[y]}}, size.width);
        if (!first) first = status;
    }
    return first;
}

}  // namespace rvx::math
