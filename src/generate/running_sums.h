// The values of a horizontal ramp. Callers can see how the additions are grouped.
#pragma once

#include "base/rounding.h"
#include "simd/simd.h"

namespace rvx::generate {

/// The type in which a ramp of T is summed.
template <class T>
using RampSum = std::conditional_t<sizeof(T) <= 2 || std::is_same_v<T, float>, float, double>;

/// The wider unsigned types are summed in the signed range.
template <class T>
inline constexpr int64_t kRampBias = std::is_unsigned_v<T> && sizeof(T) > 1 ? int64_t{1} << (8 * sizeof(T) - 1) : 0;

/// Rounds in the caller's mode. Only the types below 32 bits saturate.
template <class T, class Sum>
RVX_INLINE void storeSums(T* p, simd::Vec<Sum> sums, int64_t count) {
    constexpr auto kCurrent = simd::Rounding::current;
    if constexpr (std::is_same_v<T, Sum>) {
        simd::store(p, sums, count);
    } else if constexpr (sizeof(T) == 4) {
        simd::store(p, simd::bitCast<T>(simd::toInt32<kCurrent>(simd::join(sums, sums))) + T(kRampBias<T>), count);
    } else {
        const auto clamped = simd::clamp(sums, kLowest<T> - kRampBias<T>, kHighest<T> - kRampBias<T>);
        simd::storeAs(p, simd::toInt32<kCurrent>(clamped) + kRampBias<T>, count);
    }
}

/// Writes `len` values near offset + slope * i: single ones until `address` plus their size is a multiple of 16, then
/// passes of four groups of 16 bytes' worth of sums, then single ones again.
template <class T>
void ownsImageRampKernel(T* pDst, int64_t len, RampSum<T> offset, RampSum<T> slope, uintptr_t address) {
    using Sum = RampSum<T>;
    constexpr int N = simd::kLanes<Sum>, kGroup = N / 4;
    if (kRampBias<T>) offset -= Sum(kRampBias<T>);

    int64_t x = 0;
    simd::Vec<Sum> lanes = simd::generate<Sum>([](int i) { return i % kGroup; }) * slope;
    for (; x < len && (address + x * sizeof(T)) % 16 != 0; ++x, lanes += slope) storeSums(pDst + x, lanes + offset, 1);

    for (int group = 1; group < 4; ++group)
        lanes = simd::select(simd::firstLanes<Sum>(group * kGroup), lanes, lanes + kGroup * slope);
    simd::Vec<Sum> sums = lanes + offset;
    for (; x + N <= len; x += N, sums += N * slope) storeSums(pDst + x, sums, N);
    for (; x < len; ++x, sums += slope) storeSums(pDst + x, sums, 1);
}

}  // namespace rvx::generate
