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

/// The lanes that lie in 0 to `most`, by one unsigned comparison.
RVX_INLINE simd::Mask<uint32_t, simd::kLanes<int32_t>> fromZeroTo(simd::Vec<int32_t> v, int32_t most) {
    return simd::bitCast<uint32_t>(v) <= uint32_t(most);
}

/// Whether every lane of a and b lies in 0 to `most`: their unsigned maximum does.
RVX_INLINE bool allFromZeroTo(simd::Vec<int32_t> a, simd::Vec<int32_t> b, int32_t most) {
    return simd::all(simd::max(simd::bitCast<uint32_t>(a), simd::bitCast<uint32_t>(b)) <= uint32_t(most));
}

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
    return simd::all(fromZeroTo(at.dx, kWidth - 2) & fromZeroTo(at.dy, 1));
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
/// window from the first tap pixel on, its right taps within the 16 bytes a pixel further (with `kOneWindow`, within
/// the same 16 bytes), and the windows lie in the image of `span` bytes. The next column and row are there.
template <int C, bool kOneWindow = false>
RVX_INLINE bool placeInBlocks(const void* src, int32_t step, int64_t span, simd::Vec<int32_t> ix, simd::Vec<int32_t> iy,
                              BlockPlaces& at) {
    using Ints = simd::Vec<int32_t>;
    constexpr int kMost = (16 - (kOneWindow ? 2 : 1) * C) / C;
    // Points that run either way along a row start their block at one end.
    const auto blockStart = [](Ints v) RVX_INLINE_LAMBDA {
        return simd::min(simd::shuffle(v, [](int i) { return i / 4 * 4; }),
                         simd::shuffle(v, [](int i) { return i / 4 * 4 + 3; }));
    };
    const Ints columns = blockStart(ix), rows = blockStart(iy);
    at.dx = ix - columns;
    at.dy = iy - rows;
    // With a most of 3, both ranges are one unsigned comparison: dy below 2 doubled sets no bit above the second.
    const auto placed = [&] RVX_INLINE_LAMBDA {
        if constexpr (kMost == 3) return fromZeroTo(at.dx | at.dy << 1, 3);
        else return fromZeroTo(at.dx, kMost) & fromZeroTo(at.dy, 1);
    };
    if (!simd::all(placed())) return false;
    // The windows' rows and the two below them lie in the image.
    const Ints starts = rows * step + columns * C;
    const int64_t room = span - 2 * int64_t{step} - C - 16;
    if (room < 0 || !simd::all(starts <= int32_t(std::min<int64_t>(room, INT32_MAX)))) return false;
    // Four lanes are read back from memory faster than they are taken out of registers.
    const simd::Spilled lanes(starts);
    for (int b = 0; b < 4; ++b) at.at[b] = lanes[4 * b];
    if (std::max(at.at[0], at.at[3]) + 2 * int64_t{step} <= room) {
        simd::prefetch(static_cast<const std::byte*>(src) + at.at[0] + 3 * int64_t{step});
        simd::prefetch(static_cast<const std::byte*>(src) + at.at[3] + 3 * int64_t{step} + 16);
    }
    return true;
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

/// Calls `pairs(c, upper, lower)` for each channel c of 8u pixels, as placeInBlocks<C, kOneWindow> found them: the
/// pairs of the upper row and of the lower row, the left tap in the low 16 bits of a lane and the right one in the
/// high 16 bits. A channel's pairs are picked as they are used, which keeps the registers free.
template <int C, bool kOneWindow, class Pairs>
RVX_INLINE void eachBlockPair(const void* src, int32_t step, const BlockPlaces& at, Pairs pairs) {
    using Ints = simd::Vec<int32_t>;
    using Bytes = simd::Vec<uint8_t>;
    const auto* origin = static_cast<const std::byte*>(src);
    const auto row = [&](int j, int shift) RVX_INLINE_LAMBDA {
        return simd::loadPieces<uint8_t, simd::kLanes<uint8_t>, 16>(
            [&](int i) RVX_INLINE_LAMBDA { return origin + at.at[i] + j * int64_t{step} + shift; });
    };
    // The first byte of each pixel's left tap, in every byte of its lane.
    const auto first = simd::bitCast<int32_t>(simd::permuteInBlocks(
        simd::bitCast<uint8_t>(at.dx * C), simd::generate<uint8_t>([](int i) { return i / 4 * 4; })));
    struct Window {
        Bytes l, r;
    };
    const auto window = [&](int j) RVX_INLINE_LAMBDA {
        if constexpr (kOneWindow) return Window{row(j, 0), {}};
        else return Window{row(j, 0), row(j, C)};
    };
    // One window holds both taps; two hold the left taps and, a pixel further on, the right ones.
    const auto pick = [&](const Window& w, int c) RVX_INLINE_LAMBDA {
        if constexpr (kOneWindow) {
            const auto left = simd::bitCast<uint8_t>(first + Ints(int32_t(0x80008000u) | c | (c + C) << 16));
            return simd::bitCast<int32_t>(simd::permuteInBlocks(w.l, left));
        } else {
            const auto left = simd::bitCast<uint8_t>(first + Ints(int32_t(0x80808000u) | c)),
                       right = simd::bitCast<uint8_t>(first + Ints(int32_t(0x80008080u) | c << 16));
            return simd::bitCast<int32_t>(simd::permuteInBlocks(w.l, left) | simd::permuteInBlocks(w.r, right));
        }
    };
    const auto same = at.dy == 0;
    const Window r0 = window(0), r1 = window(1);
    // Most batches keep to the rows of their blocks' first points, and then take no third row.
    if (simd::all(same)) {
        simd::unroll<C>([&](int c) RVX_INLINE_LAMBDA { pairs(c, pick(r0, c), pick(r1, c)); });
        return;
    }
    // Picked afresh, so that the picks of the batches that keep to two rows are not made ahead of the test.
    const Window r2 = window(2), upper = {simd::inRegisters(r0.l), simd::inRegisters(r0.r)},
                 middle = {simd::inRegisters(r1.l), simd::inRegisters(r1.r)};
    simd::unroll<C>([&](int c) RVX_INLINE_LAMBDA {
        const Ints centre = pick(middle, c);
        pairs(c, simd::select(same, pick(upper, c), centre), simd::select(same, centre, pick(r2, c)));
    });
}

}  // namespace rvx::remap::vector
