// The separable extremum: each source row is folded across once into a ring of mask-height rows, and each output row
// is the fold of the whole ring down its columns.
#pragma once

#include <cstdint>
#include <type_traits>

#include "base/geometry.h"
#include "base/rows.h"
#include "simd/simd.h"

namespace rvx::filter::extrema {

/// One step of a fold, a > b ? a : b: a NaN or a pair of equal zeros gives the later operand.
struct Max {
    template <class V>
    RVX_INLINE V operator()(V earlier, V later) const {
        if constexpr (std::is_arithmetic_v<V>) return earlier > later ? earlier : later;
        else return simd::max(earlier, later);
    }
};

/// a < b ? a : b.
struct Min {
    template <class V>
    RVX_INLINE V operator()(V earlier, V later) const {
        if constexpr (std::is_arithmetic_v<V>) return earlier < later ? earlier : later;
        else return simd::min(earlier, later);
    }
};

/// Folds `taps` elements `stride` apart, left to right, for each of `length` outputs.
template <class Op, class T>
void foldAcross(const T* src, T* out, int64_t length, int64_t taps, int64_t stride) {
    constexpr int64_t kN = simd::kLanes<T>;
    const auto fold = [&](int64_t i, auto count) {
        auto r = simd::load(src + i, count);
        for (int64_t k = 1; k < taps; ++k) r = Op{}(r, simd::load(src + i + k * stride, count));
        simd::store(out + i, r, count);
    };
    int64_t i = 0;
    for (; i + kN <= length; i += kN) fold(i, simd::whole);
    if (i < length) fold(i, length - i);
}

/// Folds the `slots` rows of the ring, `pitch` elements apart, in address order. With `keepsAlpha` the fourth element
/// of each pixel is not written.
template <class Op, class T>
void foldDown(const T* ring, int64_t pitch, int64_t slots, T* dst, int64_t length, bool keepsAlpha) {
    constexpr int kN = simd::kLanes<T>;
    // Pixels of four elements start at every lane that is a multiple of 4.
    const auto colors = simd::maskFromBits<T>(0x7777'7777'7777'7777ull);
    const auto fold = [&](int64_t i, auto count) {
        auto r = simd::load(ring + i, count);
        for (int64_t s = 1; s < slots; ++s) r = Op{}(r, simd::load(ring + s * pitch + i, count));
        if (!keepsAlpha) simd::store(dst + i, r, count);
        else if constexpr (std::is_same_v<decltype(count), simd::Whole>) simd::storeMasked(dst + i, r, colors);
        else simd::storeMasked(dst + i, r, colors & simd::firstLanes<T>(count));
    };
    int64_t i = 0;
    for (; i + kN <= length; i += kN) fold(i, simd::whole);
    if (i < length) fold(i, length - i);
}

/// The filter of `size` pixels of `channels` elements from the windows' top left on. Source row r of the windows goes
/// to ring slot r mod mask.height, so that each band restarts the ring. The ring rows are rounded up to 32 bytes.
template <class Op, class T>
void filterByRing(Rows<const T> windows, Rows<T> dst, Size size, Size mask, int channels, bool keepsAlpha, T* ring) {
    const int64_t length = size.width * channels;
    const int64_t pitch = (length * int64_t{sizeof(T)} + 31) / 32 * 32 / int64_t{sizeof(T)};
    const auto across = [&](int64_t r) {
        foldAcross<Op>(windows[r], ring + r % mask.height * pitch, length, mask.width, channels);
    };
    for (int64_t r = 0; r < mask.height - 1; ++r) across(r);
    for (int64_t y = 0; y < size.height; ++y) {
        across(y + mask.height - 1);
        foldDown<Op>(ring, pitch, mask.height, dst[y], length, keepsAlpha);
    }
}

/// The bytes of the ring of filterByRing.
inline int64_t ringBytes(int64_t width, int64_t mask, int pixelBytes) {
    return mask * ((width * pixelBytes + 31) & ~31);
}

}  // namespace rvx::filter::extrema
