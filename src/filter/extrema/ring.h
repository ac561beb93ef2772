// The separable extremum: each source row is folded across once into a ring of mask-height rows, and each output row
// is the fold of the whole ring down its columns.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "base/geometry.h"
#include "base/rows.h"
#include "filter/border/regions.h"
#include "simd/simd.h"
#include "simd/slide.h"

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

/// Vectors folded side by side, so that their chains of dependent steps overlap.
inline constexpr int64_t kFoldGroup = 4;

/// Calls step(x, count) for the vectors of [from, length): whole ones, and a last one that ends at `length`, whole where
/// the row holds a vector, so that it overlaps the one before it. Each output depends only on the inputs, so that one
/// made twice is the same.
template <int64_t N, class F>
RVX_INLINE void forEachVector(int64_t from, int64_t length, F&& step) {
    int64_t x = from;
    for (; x + N <= length; x += N) step(x, simd::whole);
    if (x == length) return;
    if (length >= N) step(length - N, simd::whole);
    else step(x, length - x);
}

/// A count of taps or slots, fixed where the folds over it unroll.
template <int64_t N>
using Fixed = std::integral_constant<int64_t, N>;

/// Calls f(count), with the common mask sides 3 and 5 as constants, so that the folds over them unroll.
template <class F>
RVX_INLINE void withFixedCount(int64_t count, F&& f) {
    if (count == 3) return f(Fixed<3>{});
    if (count == 5) return f(Fixed<5>{});
    f(count);
}

/// Calls f(k) for k from 1 to count - 1, in order.
template <class Count, class F>
RVX_INLINE void forEachLater(Count count, F&& f) {
    if constexpr (std::is_integral_v<Count>) {
        for (int64_t k = 1; k < count; ++k) f(k);
    } else {
        simd::unroll<int(Count::value) - 1>([&](auto k) RVX_INLINE_LAMBDA { f(int64_t{k + 1}); });
    }
}

/// get(0) folded with get(1) to get(count - 1), in that order.
template <class Op, class Count, class Get>
RVX_INLINE auto foldOf(Count count, Get&& get) {
    auto r = get(int64_t{0});
    forEachLater(count, [&](int64_t k) RVX_INLINE_LAMBDA { r = Op{}(r, get(k)); });
    return r;
}

/// Folds `taps` elements `stride` apart, left to right, for each of `length` outputs.
template <class Op, class T>
void foldAcross(const T* src, T* out, int64_t length, int64_t taps, int64_t stride) {
    constexpr int64_t kN = simd::kLanes<T>;
    int64_t i = 0;
    for (; i + kFoldGroup * kN <= length; i += kFoldGroup * kN) {
        simd::Vec<T> r[kFoldGroup];
        simd::unroll<kFoldGroup>([&](auto g) RVX_INLINE_LAMBDA { r[g] = simd::load(src + i + g * kN); });
        forEachLater(taps, [&](int64_t k) RVX_INLINE_LAMBDA {
            simd::unroll<kFoldGroup>(
                [&](auto g) RVX_INLINE_LAMBDA { r[g] = Op{}(r[g], simd::load(src + i + g * kN + k * stride)); });
        });
        simd::unroll<kFoldGroup>([&](auto g) RVX_INLINE_LAMBDA { simd::store(out + i + g * kN, r[g]); });
    }
    forEachVector<kN>(i, length, [&](int64_t j, auto count) RVX_INLINE_LAMBDA {
        simd::store(
            out + j,
            foldOf<Op>(taps, [&](int64_t k) RVX_INLINE_LAMBDA { return simd::load(src + j + k * stride, count); }),
            count);
    });
}

/// Stores a row of results; with `keepsAlpha` the fourth element of each pixel is not written.
template <class T, class Count>
RVX_INLINE void storeResults(T* dst, simd::Vec<T> v, Count count, bool keepsAlpha) {
    // Pixels of four elements start at every lane that is a multiple of 4.
    const auto colors = simd::maskFromBits<T>(0x7777'7777'7777'7777ull);
    if (!keepsAlpha) simd::store(dst, v, count);
    else if constexpr (std::is_same_v<Count, simd::Whole>) simd::storeMasked(dst, v, colors);
    else simd::storeMasked(dst, v, colors & simd::firstLanes<T>(count));
}

/// The fold across of `taps` elements `stride` apart from `from`, left to right. In a whole vector of neighbours, each
/// tap between two that lie a 16-byte block apart slides out of their loads, so that an element is loaded about once.
/// Where the last tap is not a whole number of blocks away, the last load would reach beyond it: taps are loaded.
template <class Op, class T, class Taps, class Count>
RVX_INLINE simd::Vec<T> foldAcrossAt(const T* from, Taps taps, int64_t stride, Count count) {
    constexpr int kBlock = 16 / int(sizeof(T));
    if constexpr (!std::is_integral_v<Taps> && std::is_same_v<Count, simd::Whole>) {
        if constexpr ((Taps::value - 1) % kBlock == 0) {
            if (stride == 1) {
                simd::Vec<T> r;
                simd::unroll<int(Taps::value)>([&](auto k) RVX_INLINE_LAMBDA {
                    constexpr int kShift = k % kBlock, kBase = k - kShift;
                    simd::Vec<T> tap;
                    if constexpr (kShift == 0) tap = simd::load(from + kBase);
                    else tap = simd::slideInBlocks<kShift>(simd::load(from + kBase), simd::load(from + kBase + kBlock));
                    r = k == 0 ? tap : Op{}(r, tap);
                });
                return r;
            }
        }
    }
    return foldOf<Op>(taps, [&](int64_t k) RVX_INLINE_LAMBDA { return simd::load(from + k * stride, count); });
}

/// The newest window rows of one or two output rows, which foldDown folds across from the source as it goes and keeps
/// in the ring: `taps` elements `stride` apart from src[0] into `slot`, and from src[1] into the slot after it. With no
/// source, every slot is read from the ring.
template <class T>
struct Incoming {
    const T* src[2] = {};
    int64_t taps = 0, stride = 0, slot = -1;
};

/// Folds the `slots` rows of the ring, `pitch` elements apart, in address order, the incoming ones from registers, into
/// dst[0], and with `kPair` into dst[1] as well. The two output rows load the ring rows that they share once; each folds
/// its own slots in order, so that they share the steps that they have in common, which `slot` known at compile time
/// lets the compiler see.
template <class Op, bool kPair, class T, class Slots, class Taps, class Slot>
void foldDownBy(T* ring, int64_t pitch, Slots slots, T* const* dst, int64_t length, bool keepsAlpha,
                Incoming<T> incoming, Taps taps, Slot slot) {
    constexpr int64_t kN = simd::kLanes<T>, kOutputs = kPair ? 2 : 1, kGroup = kFoldGroup / kOutputs;
    using Results = std::array<simd::Vec<T>, kOutputs>;
    const auto fold = [&](int64_t i, auto count) RVX_INLINE_LAMBDA {
        const int64_t next = slot + 1 == slots ? 0 : slot + 1;
        simd::Vec<T> fresh[kOutputs]{};
        simd::unroll<kOutputs>([&](auto o) RVX_INLINE_LAMBDA {
            if (!incoming.src[o]) return;
            fresh[o] = foldAcrossAt<Op>(incoming.src[o] + i, taps, incoming.stride, count);
        });
        const auto row = [&](int64_t s) RVX_INLINE_LAMBDA { return simd::load(ring + s * pitch + i, count); };
        Results r;
        r[0] = foldOf<Op>(slots, [&](int64_t s) RVX_INLINE_LAMBDA { return s == slot ? fresh[0] : row(s); });
        if constexpr (kPair)
            r[1] = foldOf<Op>(slots, [&](int64_t s) RVX_INLINE_LAMBDA {
                return s == next ? fresh[1] : s == slot ? fresh[0] : row(s);
            });
        // The upper row has read the slot after `slot` before the lower row's newest row takes it.
        simd::unroll<kOutputs>([&](auto o) RVX_INLINE_LAMBDA {
            if (incoming.src[o]) simd::store(ring + (o == 0 ? slot : next) * pitch + i, fresh[o], count);
        });
        return r;
    };
    const auto store = [&](int64_t i, const Results& r, auto count) RVX_INLINE_LAMBDA {
        simd::unroll<kOutputs>([&](auto o) RVX_INLINE_LAMBDA { storeResults(dst[o] + i, r[o], count, keepsAlpha); });
    };
    int64_t i = 0;
    for (; i + kGroup * kN <= length; i += kGroup * kN) {
        Results r[kGroup];
        simd::unroll<kGroup>([&](auto g) RVX_INLINE_LAMBDA { r[g] = fold(i + g * kN, simd::whole); });
        simd::unroll<kGroup>([&](auto g) RVX_INLINE_LAMBDA { store(i + g * kN, r[g], simd::whole); });
    }
    const auto last = [&](int64_t j, auto count) RVX_INLINE_LAMBDA { store(j, fold(j, count), count); };
    if constexpr (!kPair) return forEachVector<kN>(i, length, last);
    // A last vector that overlapped the one before would read a slot that the lower row's newest row has taken.
    for (; i + kN <= length; i += kN) last(i, simd::whole);
    if (i < length) last(i, length - i);
}

/// Calls f with `slot` as a constant below N.
template <int64_t N, class F>
RVX_INLINE void withFixedSlot(int64_t slot, F&& f) {
    simd::unroll<int(N)>([&](auto k) RVX_INLINE_LAMBDA {
        if (k == slot) f(Fixed<decltype(k)::value>{});
    });
}

/// Square masks of 3 and 5 unroll both folds; other shapes fold by counts, which keeps the instances few. Two output
/// rows, dst[0] and dst[1], come from two incoming rows; a null dst[1] makes one. Float pairs of the unrolled folds
/// take their slot as a constant, so that they share the steps of the order that they have in common.
template <class Op, class T>
void foldDown(T* ring, int64_t pitch, int64_t slots, T* const* dst, int64_t length, bool keepsAlpha,
              Incoming<T> incoming = {}) {
    const auto by = [&](auto s, auto taps) {
        if (!dst[1])
            return foldDownBy<Op, false>(ring, pitch, s, dst, length, keepsAlpha, incoming, taps, incoming.slot);
        if constexpr (std::is_floating_point_v<T> && !std::is_integral_v<decltype(s)>)
            withFixedSlot<decltype(s)::value>(incoming.slot, [&](auto slot) {
                foldDownBy<Op, true>(ring, pitch, s, dst, length, keepsAlpha, incoming, taps, slot);
            });
        else foldDownBy<Op, true>(ring, pitch, s, dst, length, keepsAlpha, incoming, taps, incoming.slot);
    };
    if (incoming.src[0] && incoming.taps != slots) return by(slots, incoming.taps);
    withFixedCount(slots, [&](auto s) { by(s, s); });
}

/// Folds `taps` elements `stride` apart for each of n outputs by runs of doubling length, of which the last two overlap
/// where taps is no power of two: integers only. `run` holds n + (taps - 1) stride elements.
template <class Op, class T>
void foldAcrossByDoubling(const T* src, T* out, int64_t n, int64_t taps, int64_t stride, T* run) {
    constexpr int64_t kN = simd::kLanes<T>;
    const Op op;
    const auto each = [](int64_t count, auto step) { simd::forEachBlock<kN>(count, step); };
    const auto fold = [&](T* to, const T* from, int64_t apart) {
        return [=](int64_t i, auto c) {
            simd::store(to + i, op(simd::load(from + i, c), simd::load(from + i + apart, c)), c);
        };
    };
    if (taps == 1) return each(n, [&](int64_t i, auto c) { simd::store(out + i, simd::load(src + i, c), c); });
    const int64_t total = n + (taps - 1) * stride;
    each(total - stride, fold(run, src, stride));
    int64_t w = 2;  // run[i] folds the w taps from i
    // Each step reads ahead of what it writes, so the runs double in place.
    for (; 2 * w <= taps; w *= 2) each(total - (2 * w - 1) * stride, fold(run, run, w * stride));
    each(n, fold(out, run, (taps - w) * stride));
}

/// Windows whose rows all lie in memory.
template <class T>
struct InMemory {
    Rows<const T> rows;
    /// The `count` elements from `first` on of window row r.
    const T* elements(int64_t r, int64_t first, int64_t) const { return rows[r] + first; }
};

/// The scratch of filterByRuns, on the stack.
inline constexpr int64_t kRunScratchBytes = 24 * 1024;
/// The widest mask whose rows BuiltWindows build in pieces on the stack.
inline constexpr int64_t kMostBuiltWidth = 64;

/// The windows of a ROI that exceeds its mask, taken from the source where they lie in it or in memory: the rows beyond
/// the top and the bottom are those that the border repeats or reflects, or the constant, and a piece of a row that
/// reaches a built side is copied with its border. Integers only, whose extremes do not depend on the bands of rows
/// that the floats' folds keep apart. A piece holds the most that filterByRuns asks for: a tile of at least four rows
/// of its scratch, and the mask's reach.
template <class T>
class BuiltWindows {
public:
    static_assert(std::is_integral_v<T>);
    static constexpr int64_t kMostElements = kRunScratchBytes / 4 / int64_t{sizeof(T)} + 4 * kMostBuiltWidth;

    /// Builds the pieces at `piece`, where given, which holds a whole row with the mask's reach.
    explicit BuiltWindows(const BorderedSource& source, T* piece = nullptr)
        : src_(source.pixels.as<T>()),
          value_(static_cast<const T*>(source.border.value)),
          w_(source.roi.width),
          h_(source.roi.height),
          c_(source.format.channels),
          ax_((source.mask.width - 1) / 2),
          ay_((source.mask.height - 1) / 2),
          kind_(source.border.kind()),
          border_(source.border),
          piece_(piece ? piece : own_) {}

    /// The `count` elements from `first` on of window row r, counted from the top left of the first window.
    const T* elements(int64_t r, int64_t first, int64_t count) {
        const int64_t line = borderedLine(r - ay_, h_, border_.inMemory(rvxBorderInMemTop),
                                          border_.inMemory(rvxBorderInMemBottom), kind_);
        if (line == kConstantLine) {
            for (int64_t i = 0; i < count; ++i) piece_[i] = value_[(first + i) % c_];
            return piece_;
        }
        const T* const row = src_[line];
        const bool leftInMemory = border_.inMemory(rvxBorderInMemLeft),
                   rightInMemory = border_.inMemory(rvxBorderInMemRight);
        // Elements of the row, counted from its first pixel.
        const int64_t start = first - ax_ * c_, end = start + count, length = w_ * c_;
        const int64_t from = leftInMemory ? start : std::max<int64_t>(start, 0);
        const int64_t to = rightInMemory ? end : std::min(end, length);
        if (from == start && to == end) return row + start;
        std::memcpy(piece_ + (from - start), row + from, (to - from) * sizeof(T));
        // Element by element from `begin`, stepping through pixels and channels without dividing.
        const auto build = [&](int64_t begin, int64_t stop) {
            int64_t pixel = begin < 0 ? (begin - c_ + 1) / c_ : begin / c_, channel = begin - pixel * c_;
            int64_t column = borderedLine(pixel, w_, leftInMemory, rightInMemory, kind_);
            for (int64_t i = begin; i < stop; ++i) {
                piece_[i - start] = column == kConstantLine ? value_[channel] : loadValue(row + column * c_ + channel);
                if (++channel == c_)
                    channel = 0, column = borderedLine(++pixel, w_, leftInMemory, rightInMemory, kind_);
            }
        };
        build(start, from);
        build(to, end);
        return piece_;
    }

private:
    Rows<const T> src_;
    const T* value_;
    int64_t w_, h_, c_, ax_, ay_;
    int kind_;
    Border border_;
    T* piece_;
    alignas(64) T own_[kMostElements];
};

/// The least mask side that filterByRuns takes.
inline constexpr int64_t kLeastRunMask = 7;

/// Down by blocks of mask-height rows from the first window row: each output row is the fold of the next block's
/// prefix and a block's suffix, the order of the ring's slots. Integers fold across by doubling runs, which overlap, as
/// their extremes do not depend on the order; floats fold across directly, and a suffix that holds a NaN is passed on
/// unchanged, as a left fold passes on the part after its last NaN. Returns false where the tile would not fit on the
/// stack, or the direct folds cost less. An `area` of the caller's, where it holds wider tiles than the stack, takes
/// their place: whole rows go fastest.
template <class Op, class T, class Windows>
bool filterByRuns(Windows& windows, Rows<T> dst, Size size, Size mask, int channels, bool keepsAlpha, T* area = nullptr,
                  int64_t areaElements = 0) {
    constexpr bool kFloat = std::is_floating_point_v<T>;
    constexpr int64_t kN = simd::kLanes<T>, kScratch = kRunScratchBytes / int64_t{sizeof(T)};
    const int64_t mh = mask.height, margin = kFloat ? 0 : (mask.width - 1) * channels, length = size.width * channels;
    if (mh < kLeastRunMask && (kFloat || mask.width < kLeastRunMask)) return false;
    const int64_t rowsNeeded = kFloat ? 3 * mh + 1 : 2 * mh + 2;
    const auto tileOf = [&](int64_t elements) {
        return std::min((elements - margin) / rowsNeeded / kN * kN, roundUp(length, kN));
    };
    const bool wide = area && tileOf(areaElements) > tileOf(kScratch);
    const int64_t tile = tileOf(wide ? areaElements : kScratch);
    if (tile < kN) return false;
    alignas(64) T stack[kScratch];
    T* const scratch = wide ? area : stack;
    T* done = scratch;  // the suffixes of the last whole block
    T* filling = done + mh * tile;  // the rows of the block being read
    T* const prefix = filling + mh * tile;
    T* const run = prefix + tile;  // integers: the runs across
    T* const nans = run;  // floats: 1 where a suffix of `done` holds a NaN
    const Op op;
    const int64_t rows = size.height + mh - 1;
    for (int64_t x = 0; x < length; x += tile) {
        const int64_t n = std::min(tile, length - x);
        const auto across = [&](int64_t r, T* out) {
            const T* const from = windows.elements(r, x, n + (mask.width - 1) * channels);
            if constexpr (kFloat) foldAcross<Op>(from, out, n, mask.width, channels);
            else foldAcrossByDoubling<Op>(from, out, n, mask.width, channels, run);
        };
        const auto suffixes = [&](T* block) {
            if constexpr (kFloat)
                simd::forEachBlock<kN>(n, [&](int64_t i, auto c) {
                    const auto last = block + (mh - 1) * tile + i;
                    simd::store(nans + (mh - 1) * tile + i,
                                simd::select(isNan(simd::load(last, c)), simd::Vec<T>(1), T(0)), c);
                });
            for (int64_t j = mh - 2; j >= 0; --j)
                simd::forEachBlock<kN>(n, [&](int64_t i, auto c) {
                    T* const row = block + j * tile + i;
                    const auto v = simd::load(row, c), later = simd::load(row + tile, c);
                    if constexpr (kFloat) {
                        const auto laterNan = simd::load(nans + (j + 1) * tile + i, c) != T(0);
                        simd::store(row, simd::select(laterNan, later, op(v, later)), c);
                        simd::store(nans + j * tile + i, simd::select(laterNan | isNan(v), simd::Vec<T>(1), T(0)), c);
                    } else {
                        simd::store(row, op(v, later), c);
                    }
                });
        };
        const auto emitWhole = [&](int64_t y, const T* block) {
            if (y < size.height)
                simd::forEachBlock<kN>(n, [&](int64_t i, auto c) {
                    storeResults(dst[y] + x + i, simd::load(block + i, c), c, keepsAlpha);
                });
        };
        for (int64_t r = 0; r < mh; ++r) across(r, done + r * tile);
        suffixes(done);
        emitWhole(0, done);
        for (int64_t first = mh; first < rows; first += mh) {
            const int64_t count = std::min(mh, rows - first);
            for (int64_t j = 0; j < count; ++j) {
                T* const row = filling + j * tile;
                across(first + j, row);
                // Output row first + j - mh + 1 holds the rows up to j of this block and from j + 1 of the last.
                T* const out = dst[first + j - mh + 1] + x;
                simd::forEachBlock<kN>(n, [&](int64_t i, auto c) {
                    const auto p =
                        j == 0 ? simd::load(row + i, c) : op(simd::load(prefix + i, c), simd::load(row + i, c));
                    simd::store(prefix + i, p, c);
                    if (j + 1 == mh) return;
                    const auto suffix = simd::load(done + (j + 1) * tile + i, c);
                    auto v = op(p, suffix);
                    if constexpr (kFloat) v = simd::select(simd::load(nans + (j + 1) * tile + i, c) != T(0), suffix, v);
                    storeResults(out + i, v, c, keepsAlpha);
                });
            }
            if (count < mh) break;
            suffixes(filling);
            emitWhole(first, filling);
            std::swap(done, filling);
        }
    }
    return true;
}

/// The filter of `size` pixels of `channels` elements from the windows' top left on. Source row r of the windows goes
/// to ring slot r mod mask.height, so that each band restarts the ring. The ring rows are rounded up to 32 bytes.
template <class Op, class T>
void filterByRing(Rows<const T> windows, Rows<T> dst, Size size, Size mask, int channels, bool keepsAlpha, T* ring) {
    InMemory<T> inMemory{windows};
    if (filterByRuns<Op>(inMemory, dst, size, mask, channels, keepsAlpha)) return;
    const int64_t length = size.width * channels;
    const int64_t pitch = (length * int64_t{sizeof(T)} + 31) / 32 * 32 / int64_t{sizeof(T)};
    const auto across = [&](int64_t r) {
        foldAcross<Op>(windows[r], ring + r % mask.height * pitch, length, mask.width, channels);
    };
    for (int64_t r = 0; r < mask.height - 1; ++r) across(r);
    // Output rows come in pairs, the last one alone where the height is odd.
    for (int64_t y = 0; y < size.height; y += 2) {
        const int64_t r = y + mask.height - 1;
        const bool pair = y + 1 < size.height;
        T* const rows[2] = {dst[y], pair ? dst[y + 1] : nullptr};
        foldDown<Op>(ring, pitch, mask.height, rows, length, keepsAlpha,
                     {{windows[r], pair ? windows[r + 1] : nullptr}, mask.width, channels, r % mask.height});
    }
}

/// Folds two output rows down at once: the rows that both windows hold, then the one above and the one below.
template <class Op, class T>
void foldDownPair(const T* const* shared, int64_t count, const T* above, const T* below, T* upperDst, T* lowerDst,
                  int64_t length, bool keepsAlpha) {
    constexpr int64_t kN = simd::kLanes<T>, kGroup = 2;
    const auto fold = [&](int64_t i, auto c) RVX_INLINE_LAMBDA {
        auto m = simd::load(shared[0] + i, c);
        for (int64_t k = 1; k < count; ++k) m = Op{}(m, simd::load(shared[k] + i, c));
        storeResults(upperDst + i, Op{}(m, simd::load(above + i, c)), c, keepsAlpha);
        storeResults(lowerDst + i, Op{}(m, simd::load(below + i, c)), c, keepsAlpha);
    };
    int64_t i = 0;
    for (; i + kGroup * kN <= length; i += kGroup * kN) {
        simd::Vec<T> m[kGroup];
        simd::unroll<kGroup>([&](auto g) RVX_INLINE_LAMBDA { m[g] = simd::load(shared[0] + i + g * kN); });
        for (int64_t k = 1; k < count; ++k)
            simd::unroll<kGroup>([&](auto g)
                                     RVX_INLINE_LAMBDA { m[g] = Op{}(m[g], simd::load(shared[k] + i + g * kN)); });
        simd::unroll<kGroup>([&](auto g) RVX_INLINE_LAMBDA {
            const int64_t x = i + g * kN;
            storeResults(upperDst + x, Op{}(m[g], simd::load(above + x)), simd::whole, keepsAlpha);
            storeResults(lowerDst + x, Op{}(m[g], simd::load(below + x)), simd::whole, keepsAlpha);
        });
    }
    forEachVector<kN>(i, length, fold);
}

/// The longest side of a mask that filterInOnePass takes: it builds the edges of a row on the stack.
inline constexpr int64_t kOnePassMask = 16;

/// The filter of a ROI that exceeds its mask both ways, in one pass over the source. The rows beyond the top and the
/// bottom are the source rows that the border repeats or reflects, or the constant; the columns beyond the left and
/// the right are built for the few outputs that reach them. With a `spare` ring row, output rows come in pairs, which
/// fold the rows that they share once: integers only, whose extremes do not depend on the order of the folds.
template <class Op, class T>
void filterInOnePass(const BorderedSource& source, Rows<T> dst, bool keepsAlpha, T* ring, T* spare) {
    static_assert(std::is_integral_v<T>);
    const auto [w, h] = source.roi;
    const auto [mw, mh] = source.mask;
    const Border& border = source.border;
    const int64_t c = source.format.channels, length = w * c;
    const int64_t ax = (mw - 1) / 2, rx = mw - 1 - ax, ay = (mh - 1) / 2, ry = mh - 1 - ay;
    const int64_t left = border.inMemory(rvxBorderInMemLeft) ? 0 : ax;
    const int64_t right = border.inMemory(rvxBorderInMemRight) ? 0 : rx;
    const int64_t pitch = roundUp(length * int64_t{sizeof(T)}, 32) / int64_t{sizeof(T)};
    const Rows<const T> src = source.pixels.as<T>();
    const T* const value = static_cast<const T*>(border.value);
    const int kind = border.kind();

    // The outputs whose windows reach a built side, and the columns that they read, the same in every row.
    // Each element that they read is named by its offset in the row, or by -1 - channel for the constant.
    struct Edge {
        int64_t first, count;
        int64_t offsets[2 * kOnePassMask * 4];
    };
    const auto edgeOf = [&](int64_t first, int64_t count) {
        Edge e{first, count, {}};
        for (int64_t i = 0; i < count + mw - 1; ++i) {
            const int64_t column = borderedLine(first - ax + i, w, left == 0, right == 0, kind);
            for (int64_t channel = 0; channel < c; ++channel)
                e.offsets[i * c + channel] = column == kConstantLine ? -1 - channel : column * c + channel;
        }
        return e;
    };
    const Edge leftEdge = edgeOf(0, left), rightEdge = edgeOf(w - right, right);

    // Folds window row r, counted from the first row of the ROI, across into `out`.
    const auto across = [&](int64_t r, T* out) {
        const int64_t line =
            borderedLine(r, h, border.inMemory(rvxBorderInMemTop), border.inMemory(rvxBorderInMemBottom), kind);
        if (line == kConstantLine) {
            for (int64_t i = 0; i < length; ++i) out[i] = value[i % c];
            return;
        }
        const T* const row = src[line];
        foldAcross<Op>(row + (left - ax) * c, out + left * c, (w - left - right) * c, mw, c);
        // The few outputs whose windows reach a built side, one element at a time.
        const auto edge = [&](const Edge& e) {
            const auto at = [&](int64_t offset) { return offset < 0 ? value[-1 - offset] : loadValue(row + offset); };
            for (int64_t i = 0; i < e.count * c; ++i) {
                T v = at(e.offsets[i]);
                for (int64_t k = 1; k < mw; ++k) v = Op{}(v, at(e.offsets[i + k * c]));
                out[e.first * c + i] = v;
            }
        };
        edge(leftEdge);
        edge(rightEdge);
    };

    if (!spare || mh == 1) {
        const auto slot = [&](int64_t r) { return ring + (r + ay) % mh * pitch; };
        for (int64_t r = -ay; r < ry; ++r) across(r, slot(r));
        for (int64_t y = 0; y < h; ++y) {
            across(y + ry, slot(y + ry));
            T* const rows[2] = {dst[y], nullptr};
            foldDown<Op>(ring, pitch, mh, rows, length, keepsAlpha);
        }
        return;
    }
    // Window row r lies in ring row (r + ay) mod (mh + 1), the last of which is the spare.
    const auto slot = [&](int64_t r) {
        const int64_t k = (r + ay) % (mh + 1);
        return k == mh ? spare : ring + k * pitch;
    };
    const T* shared[kOnePassMask];
    for (int64_t r = -ay; r < ry; ++r) across(r, slot(r));
    for (int64_t y = 0; y < h; y += 2) {
        across(y + ry, slot(y + ry));
        for (int64_t k = 0; k < mh - 1; ++k) shared[k] = slot(y - ay + 1 + k);
        // A last row alone is the upper row of a pair whose lower row is the same.
        const bool alone = y + 1 == h;
        if (!alone) across(y + 1 + ry, slot(y + 1 + ry));
        foldDownPair<Op>(shared, mh - 1, slot(y - ay), slot(alone ? y - ay : y + 1 + ry), dst[y],
                         dst[alone ? y : y + 1], length, keepsAlpha);
    }
}

/// The bytes of the ring of filterByRing.
inline int64_t ringBytes(int64_t width, int64_t mask, int pixelBytes) {
    return mask * ((width * pixelBytes + 31) & ~31);
}

}  // namespace rvx::filter::extrema
