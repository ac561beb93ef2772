// Norms of one row, or of the difference of two. They check no argument, and L2 stops before the root.
#pragma once

#include <cmath>

#include "stats/reduce/norm_forms.h"

namespace rvx::stats {

namespace row_norms {

/// Floating-point rows pass through two accumulators of 16 bytes. Those of `a`'s elements that lie before its first
/// 16-byte boundary come first, so the last bits of a sum depend on that address.
template <Norm N, class T, class F>
T accumulate(const T* a, int64_t length, F valueAt) {
    constexpr int kLanes = 16 / sizeof(T);
    const auto combine = [](T running, T next) { return N != kInf ? running + next : running > next ? running : next; };
    T lanes[2 * kLanes] = {};
    int64_t x = 0;
    // A piece that does not fill the first accumulator gives its other lanes a zero, which displaces a NaN maximum.
    const auto takePieces = [&](int64_t end) {
        for (int piece = 2 * kLanes; piece; piece /= 2)
            for (; x + piece <= end; x += piece)
                for (int i = 0; i < std::max(piece, kLanes); ++i) {
                    const T value = i < piece ? valueAt(x + i) : 0;
                    lanes[i] = combine(lanes[i], N == kL2 ? value * value : std::fabs(value));
                }
    };
    const int64_t gap = bytesToAlignment(a, 16), head = gap % sizeof(T) ? 0 : gap / int64_t{sizeof(T)};
    if (length > head) takePieces(head);
    takePieces(length);
    for (int half = kLanes; half > 1; half /= 2)
        for (int i = 0; i < half; ++i) lanes[i] = combine(lanes[i], lanes[i + half]);
    return sizeof(T) == 4 ? combine(lanes[1], lanes[0]) : combine(lanes[0], lanes[1]);
}

template <Norm N, Term Kind>
uint64_t ofIntegers(const int16_t* a, const int16_t* b, int64_t length) {
    const Sources<int16_t> src{{a, 0}, {b, 0}};
    if constexpr (N == kInf) return uint64_t(largestTerms<1, Scan::vectors, Kind>(src, {length, 1})[0][0]);
    uint64_t sum = 0;
    constexpr int64_t kExactPiece = 1 << 21;  // its squares add up to less than 2^53
    for (int64_t x = 0; x < length; x += kExactPiece)
        sum += uint64_t(exactSums<1, Kind>(src.from(x, 0), {std::min(kExactPiece, length - x), 1})[0][0]);
    return sum;
}

}  // namespace row_norms

/// For 16s, 32f and 64f. The 16s result has 32 bits, and wraps.
template <Norm N, class T>
auto ownsNorm(const T* pSrc, uint32_t len) {
    if constexpr (std::is_integral_v<T>) return uint32_t(row_norms::ofIntegers<N, kImageTerm<N>>(pSrc, pSrc, len));
    else return row_norms::accumulate<N>(pSrc, len, [=](int64_t x) { return loadValue(pSrc + x); });
}

/// For 16s, 32f and 64f. The 16s result has 64 bits, and is exact.
template <Norm N, class T>
auto ownsNormDiff(const T* pSrc1, const T* pSrc2, uint32_t len) {
    if constexpr (std::is_integral_v<T>) return row_norms::ofIntegers<N, kDifferenceTerm<N>>(pSrc1, pSrc2, len);
    else
        return row_norms::accumulate<N>(pSrc1, len,
                                        [=](int64_t x) { return loadValue(pSrc1 + x) - loadValue(pSrc2 + x); });
}

}  // namespace rvx::stats
