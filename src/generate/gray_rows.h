// What the test patterns share: their checks, and rows whose channels all hold one value.
#pragma once

#include <algorithm>

#include "base/checks.h"
#include "core/copy/regions.h"
#include "simd/simd.h"

namespace rvx::generate {

inline RvxStatus checkPattern(DstRows dst, Size size) {
    RVX_CHECK(notNull(dst.origin));
    RVX_CHECK(positiveSteps(dst.step));
    return notEmpty(size);
}

/// The values of a row come in pieces of this many. The AC4 ramp restarts its sums there, so callers can see it.
template <class T>
inline constexpr int64_t kPiece = 1024 / sizeof(T);

inline void spreadOverChannels(const void* pValues, void* pPixels, int64_t count, PixelFormat format) {
    moveChannels({pValues, 0}, {pPixels, 0}, {count, 1}, ChannelMap::duplicating(format));
}

/// piece(pValues, x, count) writes the one-channel values of the pixels from x on.
template <class T, class Piece>
void writeGrayRow(T* row, int64_t width, PixelFormat format, Piece piece) {
    alignas(64) T values[kPiece<T>];
    for (int64_t x = 0; x < width; x += kPiece<T>) {
        const int64_t count = std::min(kPiece<T>, width - x);
        piece(format.channels == 1 ? row + x : values, x, count);
        if (format.channels > 1) spreadOverChannels(values, row + x * format.channels, count, format);
    }
}

/// first, first + 1, ...
template <int N>
RVX_INLINE simd::Vec<int32_t, N> positionsFrom(int64_t first) {
    return simd::iota<int32_t, N>() + int32_t(first);
}

}  // namespace rvx::generate
