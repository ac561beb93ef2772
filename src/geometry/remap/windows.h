// The taps of linear points that lie close together, as a warp's neighbouring points do: each half of a batch takes
// its taps from three source rows loaded whole, picked out by permutes, which cost far less than gathers.
#pragma once

#include <algorithm>
#include <array>

#include "simd/simd.h"

namespace rvx::remap::vector {

/// The taps of a batch in the order of a linear kernel: the two of the upper row, then the two of the lower row,
/// from first taps (ix, iy) and the next column and row. Elements of one byte and of four.
using LinearTaps = std::array<simd::Vec<int32_t>, 4>;

/// Elements of a window: from the first tap column of its half batch on, the pair of each point within them.
template <class T>
inline constexpr int kWindowElements = 16;

template <class T>
inline constexpr bool kHasWindows = sizeof(T) == 1 || sizeof(T) == 4;

/// Where the taps of a batch lie in the windows of its halves: the window rows' offsets in bytes, and each point's
/// column and row within its half's window.
struct WindowPlaces {
    int64_t a, b;
    simd::Vec<int32_t> dx, dy;
};

/// Places the taps of a batch, when every point has its taps within the windows of its half and the windows lie in
/// the image of `span` bytes. The next column and row are there.
template <class T>
RVX_INLINE bool placeInWindows(const void* src, int32_t step, int64_t span, simd::Vec<int32_t> ix,
                               simd::Vec<int32_t> iy, WindowPlaces& at) {
    using Ints = simd::Vec<int32_t>;
    constexpr int kLanes = simd::kLanes<int32_t>, kHalf = kLanes / 2, kWidth = kWindowElements<T>;
    // Points that run either way along a row start their half at one end. Four lanes are taken out of registers
    // faster than from memory.
    const auto ends = [](Ints v, int first, int last)
                          RVX_INLINE_LAMBDA { return std::min(simd::lane(v, first), simd::lane(v, last)); };
    const int32_t xA = ends(ix, 0, kHalf - 1), xB = ends(ix, kHalf, kLanes - 1), yA = ends(iy, 0, kHalf - 1),
                  yB = ends(iy, kHalf, kLanes - 1);
    at.a = int64_t{yA} * step + int64_t{xA} * int64_t{sizeof(T)};
    at.b = int64_t{yB} * step + int64_t{xB} * int64_t{sizeof(T)};
    if (std::max(at.a, at.b) + 2 * int64_t{step} + kWidth * int64_t{sizeof(T)} > span) return false;
    // The rows of the next few destination rows' points lie just below.
    if (std::max(at.a, at.b) + 4 * int64_t{step} + kWidth * int64_t{sizeof(T)} <= span) {
        simd::prefetch(static_cast<const std::byte*>(src) + at.a + 3 * int64_t{step});
        simd::prefetch(static_cast<const std::byte*>(src) + at.b + 3 * int64_t{step});
    }
    const auto lower = simd::firstLanes<int32_t, kLanes>(kHalf);
    at.dx = ix - simd::select(lower, Ints(xA), Ints(xB));
    at.dy = iy - simd::select(lower, Ints(yA), Ints(yB));
    return simd::all((at.dx >= 0) & (at.dx <= kWidth - 2) & (at.dy >= 0) & (at.dy <= 1));
}

/// The pairs of 8u taps of the upper and the lower row, the first in the low 16 bits of a lane and the second in the
/// high ones, as placeInWindows found them.
RVX_INLINE std::pair<simd::Vec<int32_t>, simd::Vec<int32_t>> windowPairs(const void* src, int32_t step,
                                                                         const WindowPlaces& at) {
    const auto* origin = static_cast<const std::byte*>(src);
    // Each 16-byte block picks from its own copy of its half's window.
    const auto row = [&](int j) RVX_INLINE_LAMBDA {
        return simd::loadPieces<uint8_t, simd::kLanes<uint8_t>, 16>(
            [&](int i) RVX_INLINE_LAMBDA { return origin + (i < 2 ? at.a : at.b) + j * int64_t{step}; });
    };
    const auto r0 = row(0), r1 = row(1);
    const auto picks = simd::bitCast<uint8_t>(at.dx | (at.dx + 1) << 16 | int32_t(0x80008000u));
    const auto pick = [&](simd::Vec<uint8_t> window)
                          RVX_INLINE_LAMBDA { return simd::bitCast<int32_t>(simd::permuteInBlocks(window, picks)); };
    const auto same = at.dy == 0;
    // Most batches keep to the rows of their halves' first points, and then take no third row.
    if (simd::all(same)) return {pick(r0), pick(r1)};
    const auto r2 = row(2);
    return {simd::select(same, pick(r0), pick(r1)), simd::select(same, pick(r1), pick(r2))};
}

/// Fills `taps` as placeInWindows allows; says no and leaves them alone where it does not.
template <class T>
requires kHasWindows<T> RVX_INLINE bool windowTaps(const void* src, int32_t step, int64_t span, simd::Vec<int32_t> ix,
                                                   simd::Vec<int32_t> iy, LinearTaps& taps) {
    using Ints = simd::Vec<int32_t>;
    constexpr int kHalf = simd::kLanes<int32_t> / 2;
    WindowPlaces at;
    if (!placeInWindows<T>(src, step, span, ix, iy, at)) return false;
    if constexpr (sizeof(T) == 1) {
        const auto [upper, lower] = windowPairs(src, step, at);
        const auto second = [](Ints pair) RVX_INLINE_LAMBDA {
            return simd::bitCast<int32_t>(simd::bitCast<uint32_t>(pair) >> 16);
        };
        taps = {upper & 0xFFFF, second(upper), lower & 0xFFFF, second(lower)};
    } else {
        const auto* origin = static_cast<const std::byte*>(src);
        struct Window {
            Ints first, second;  // the first and last eight elements of each half's window
        };
        const auto row = [&](int j) RVX_INLINE_LAMBDA {
            const auto part = [&](int from) RVX_INLINE_LAMBDA {
                return simd::loadPieces<int32_t, simd::kLanes<int32_t>, kHalf>([&](int i) RVX_INLINE_LAMBDA {
                    return origin + (i == 0 ? at.a : at.b) + j * int64_t{step} + from * int64_t{sizeof(T)};
                });
            };
            return Window{part(0), part(kHalf)};
        };
        const Window r0 = row(0), r1 = row(1);
        const auto pick = [](const Window& w, Ints k)
                              RVX_INLINE_LAMBDA { return simd::permuteInHalves(w.first, w.second, k); };
        const auto same = at.dy == 0;
        const Ints dx = at.dx, next = dx + 1;
        // Most batches keep to the rows of their halves' first points, and then take no third row.
        if (simd::all(same)) {
            taps = {pick(r0, dx), pick(r0, next), pick(r1, dx), pick(r1, next)};
        } else {
            const Window r2 = row(2);
            taps = {simd::select(same, pick(r0, dx), pick(r1, dx)), simd::select(same, pick(r0, next), pick(r1, next)),
                    simd::select(same, pick(r1, dx), pick(r2, dx)), simd::select(same, pick(r1, next), pick(r2, next))};
        }
    }
    return true;
}

/// Where the taps of 8u pixels of C channels lie in windows of their own for each 16-byte block of a batch, four
/// points: the window rows' offsets, and each point's pixel and row within its block's window.
struct BlockPlaces {
    int64_t at[4];
    simd::Vec<int32_t> dx, dy;
};

/// Places the taps of a batch of 8u pixels, when every point has its left taps within the 16 bytes of its block's
/// window from the first tap pixel on, its right taps within the 16 bytes a pixel further, and the windows lie in the
/// image of `span` bytes. The next column and row are there.
template <int C>
RVX_INLINE bool placeInBlocks(const void* src, int32_t step, int64_t span, simd::Vec<int32_t> ix, simd::Vec<int32_t> iy,
                              BlockPlaces& at) {
    constexpr int kLanes = simd::kLanes<int32_t>, kBlock = 4, kMost = (16 - C) / C;
    const simd::Spilled columns(ix), rows(iy);
    int64_t furthest = 0;
    for (int b = 0; b < kLanes / kBlock; ++b) {
        const int first = kBlock * b, last = first + kBlock - 1;
        at.at[b] =
            int64_t{std::min(rows[first], rows[last])} * step + int64_t{std::min(columns[first], columns[last])} * C;
        furthest = std::max(furthest, at.at[b]);
    }
    if (furthest + 2 * int64_t{step} + C + 16 > span) return false;
    if (furthest + 4 * int64_t{step} + C + 16 <= span) {
        simd::prefetch(static_cast<const std::byte*>(src) + at.at[0] + 3 * int64_t{step});
        simd::prefetch(static_cast<const std::byte*>(src) + at.at[3] + 3 * int64_t{step} + 16);
    }
    // Points that run either way along a row start their block at one end.
    const auto blockStart = [](simd::Vec<int32_t> v) RVX_INLINE_LAMBDA {
        return simd::min(simd::shuffle(v, [](int i) { return i / 4 * 4; }),
                         simd::shuffle(v, [](int i) { return i / 4 * 4 + 3; }));
    };
    at.dx = ix - blockStart(ix);
    at.dy = iy - blockStart(iy);
    return simd::all((at.dx >= 0) & (at.dx <= kMost) & (at.dy >= 0) & (at.dy <= 1));
}

/// The left and right taps of the upper row, then of the lower row, as placeInBlocks found them: each pixel's C bytes
/// in the low bytes of a lane, the others zero.
template <int C>
RVX_INLINE std::array<simd::Vec<int32_t>, 4> blockPixels(const void* src, int32_t step, const BlockPlaces& at) {
    const auto* origin = static_cast<const std::byte*>(src);
    const auto row = [&](int j, int shift) RVX_INLINE_LAMBDA {
        return simd::loadPieces<uint8_t, simd::kLanes<uint8_t>, 16>(
            [&](int i) RVX_INLINE_LAMBDA { return origin + at.at[i] + j * int64_t{step} + shift; });
    };
    const auto first =
        simd::bitCast<int32_t>(simd::permuteInBlocks(simd::bitCast<uint8_t>(C == 4 ? at.dx << 2 : (at.dx << 1) + at.dx),
                                                     simd::generate<uint8_t>([](int i) { return i / 4 * 4; })));
    const auto picks = simd::bitCast<uint8_t>(first + simd::Vec<int32_t>(C == 4 ? 0x03020100 : int32_t(0x80020100u)));
    const auto pick = [&](simd::Vec<uint8_t> window)
                          RVX_INLINE_LAMBDA { return simd::bitCast<int32_t>(simd::permuteInBlocks(window, picks)); };
    const auto same = at.dy == 0;
    const auto l0 = row(0, 0), l1 = row(1, 0), r0 = row(0, C), r1 = row(1, C);
    // Most batches keep to the rows of their blocks' first points, and then take no third row.
    if (simd::all(same)) return {pick(l0), pick(r0), pick(l1), pick(r1)};
    const auto l2 = row(2, 0), r2 = row(2, C);
    return {simd::select(same, pick(l0), pick(l1)), simd::select(same, pick(r0), pick(r1)),
            simd::select(same, pick(l1), pick(l2)), simd::select(same, pick(r1), pick(r2))};
}

}  // namespace rvx::remap::vector
