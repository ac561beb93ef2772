// The bordered box filters. The ROI is cut into an inner block, read where it lies, and four bands whose windows are
// built in the work buffer; in place, the bands' windows are saved first and the inner block goes through a ring of
// delayed rows. Within a block the sums run down the columns and then slide along the rows.
#pragma once

#include <rvxip/box.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "base/carver.h"
#include "base/checks.h"
#include "base/float_scope.h"
#include "base/layout.h"
#include "base/rounding.h"
#include "base/streaming.h"
#include "filter/border/regions.h"
#include "filter/box/box.h"
#include "filter/box/float_rows.h"
#include "filter/box/lane_rows.h"
#include "filter/box/prefix.h"
#include "simd/control.h"
#include "simd/simd.h"

namespace rvx::filter::box {

using simd::Vec;

/// Up to these areas every sum of a window, in any order and in single precision, is exact: the means then depend
/// only on the window sum. Above them the means follow the order of additions of single-precision running sums, block
/// by block.
template <class T>
constexpr int64_t kLargestExactArea = sizeof(T) == 1 ? 65793 : 256;

/// How a window sum S becomes a mean m, before m is saturated to the pixel type.
enum class Rule {
    nearest,  ///< m = fl(S r), converted in the caller's rounding mode.
    truncated,  ///< m = fl(S r), truncated.
    halfUp,  ///< The sums are of the values plus an offset o: m = trunc(fma(S, r, 0.5)) - o.
    fixedPoint,  ///< m = (S M + R) >> k, for the square 3, 5 and 7 masks of one 8-bit channel.
    quotient,  ///< m = ((S + h) M >> 16) >> k: the nearest rule for odd areas of 8-bit pixels in the nearest mode.
    sum,  ///< No mean: the window sum itself, in 32-bit integers for 8-bit pixels, else in floats.
};

struct Finish {
    Rule rule;
    float reciprocal;
    int32_t offset = 0;  ///< Added to every value of a sum that is halved up; the area times it, for exact sums.
    int32_t offsetSum = 0;
    uint32_t multiplier = 0, addend = 0;
    int shift = 0;
};

/// The finish of the means filtered from separate windows, or, with inPlace, of a block that goes through the ring: four
/// channels of 16 bits round half up out of place, and the ring truncates three channels, signed four and AC4 16u.
template <class T, class Layout, bool kSums>
Finish finishOf(Size mask, bool inPlace) {
    const int64_t area = mask.width * mask.height;
    Finish finish{Rule::nearest, reciprocalOf(uint64_t(area))};
    constexpr int ch = Layout::kChannels;
    if constexpr (kSums) {
        finish.rule = Rule::sum;
    } else if constexpr (sizeof(T) == 1) {
        if (ch == 1 && mask.width == mask.height) {
            if (mask.width == 3) finish.multiplier = 29128, finish.addend = 1u << 17, finish.shift = 18;
            if (mask.width == 5) finish.multiplier = 671088, finish.addend = 1u << 23, finish.shift = 24;
            if (mask.width == 7) finish.multiplier = 342392, finish.addend = 1u << 23, finish.shift = 24;
            if (finish.shift) finish.rule = Rule::fixedPoint;
        }
        // Under the nearest mode fl(S r) never comes near a half for an odd area: it rounds as S / area does.
        const ShortQuotient quotient = shortQuotientOf(area);
        const bool nearest = callersRounding() == simd::Rounding::nearest;
        if (finish.rule == Rule::nearest && quotient.multiplier && nearest) {
            finish.rule = Rule::quotient;
            finish.multiplier = quotient.multiplier, finish.addend = uint32_t(area - 1) / 2;
            finish.shift = quotient.shift;
        }
    } else if constexpr (std::is_same_v<T, float>) {
    } else if constexpr (ch == 3) {
        if (inPlace) finish.rule = Rule::truncated;
    } else if constexpr (ch == 4) {
        const bool truncates = inPlace && (std::is_signed_v<T> || Layout::kKeepsAlpha);
        finish.rule = truncates ? Rule::truncated : Rule::halfUp;
        if (std::is_signed_v<T> && !inPlace) finish.offset = 32768;
        if (area <= kLargestExactArea<T>) finish.offsetSum = int32_t(area) * finish.offset;
    }
    return finish;
}

/// The mean of a single-precision window sum, or the sum itself, converted in the caller's mode and saturated.
template <class T>
T meanOf(float sum, const Finish& finish) {
    if constexpr (std::is_same_v<T, float>) {
        return sum;
    } else {
        int64_t mean = 0;
        if (finish.rule == Rule::sum) mean = std::llrint(sum);
        else if (finish.rule == Rule::nearest) mean = std::lrint(sum * finish.reciprocal);
        else if (finish.rule == Rule::truncated) mean = int64_t(sum * finish.reciprocal);
        else mean = int64_t(std::fma(sum, finish.reciprocal, 0.5f)) - finish.offset;
        return T(std::clamp<int64_t>(mean, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
    }
}

/// The columns at the ends of a block's windows that are not in memory, for a block whose window rows are: their
/// column sums follow from the column sums beside them, or from the constant.
struct Edges {
    int64_t left = 0, right = 0;
    int kind = rvxBorderReplicate;
    int32_t value[4] = {};
};

/// What a filter of pixels T writes: their means, or their window sums.
template <class T, bool kSums>
using OutputOf = std::conditional_t<!kSums, T, std::conditional_t<sizeof(T) == 1, int32_t, float>>;

/// Sums down the columns of a block's windows and slides them along its rows; the means or the sums of the windows.
template <class T, class Layout, bool kSums = false>
class BlockSums {
public:
    static constexpr int kChannels = Layout::kChannels;
    using Out = OutputOf<T, kSums>;

    /// With `streams`, the rows of blocks filtered from separate windows go past the caches; the caller then ends
    /// with simd::fenceStreams. `spare` is room that the sweeps may use beside the line.
    BlockSums(Size mask, uint8_t* line, bool streams = false, Spare spare = {})
        : mask_(mask),
          finishes_{finishOf<T, Layout, kSums>(mask, false), finishOf<T, Layout, kSums>(mask, true)},
          line_(line),
          spare_(spare),
          exact_(mask.width * mask.height <= kLargestExactArea<T>),
          streams_(streams && !Layout::kKeepsAlpha) {}

    /// Computes the rows of a block in order; target(y) gives where row y goes, just before it is computed. The means
    /// of a block in place, through a ring, may round otherwise than those of separate windows.
    /// Whether the means depend only on the window sums, so that any partition of the ROI gives the same bits.
    bool exact() const { return !std::is_same_v<T, float> && exact_; }
    /// Whether a block through the ring rounds as one filtered from separate windows.
    bool ringRoundsAlike() const {
        return finishes_[0].rule == finishes_[1].rule && finishes_[0].offset == finishes_[1].offset;
    }

    /// Where row y of a sweep goes, asked for just before the row is computed. One type serves every caller, so that
    /// each sweep is compiled once.
    class Target {
    public:
        template <class F>
        Target(const F& f)
            : context_(&f), row_([](const void* c, int64_t y) { return (*static_cast<const F*>(c))(y); }) {}
        Out* operator()(int64_t y) const { return row_(context_, y); }

    private:
        const void* context_;
        Out* (*row_)(const void*, int64_t);
    };

    void sweep(Rows<const T> windows, Size size, const Target& target, bool throughRing = false,
               const Edges& edges = {}) const {
        if (isEmpty(size)) return;
        const Finish& finish = finishes_[throughRing];
        if constexpr (std::is_same_v<T, float>) {
            sweepFloat(windows, size, target, finish.reciprocal);
        } else {
            if constexpr (sizeof(T) == 1) {
                if (exact_ && mask_.width * mask_.height <= kLargestShortArea)
                    return sweepExact<uint16_t, uint16_t>(windows, size, target, finish, edges);
                if (exact_ && mask_.height <= kLargestShortArea)
                    return sweepExact<uint16_t, int32_t>(windows, size, target, finish, edges);
            }
            if (exact_) sweepExact<int32_t, int32_t>(windows, size, target, finish, edges);
            else sweepRounded(windows, size, target, finish);
        }
    }

private:
    static constexpr int kLanes = simd::kLanes<Rvx8u>;
    /// From this mask width on, windows narrower than a slide add sums of column pairs.
    static constexpr int64_t kNarrowestPaired = 8;
    /// Up to this area, sums of 8-bit pixels fit 16-bit lanes.
    static constexpr int64_t kLargestShortArea = 257;
    /// Up to this mask height, the difference of two column sums of 8-bit pixels fits a signed 16-bit lane.
    static constexpr int64_t kTallestPaired = 128;

    template <class Sum>
    RVX_INLINE static void store(Out* out, Vec<Sum, kLanes> sums, auto count, const Finish& finish,
                                 bool stream = false) {
        using simd::Rounding;
        Vec<int32_t, kLanes> means;
        if constexpr (kSums) {
            storeMeans(out, simd::convert<int32_t>(sums), count, stream);
            return;
        } else if constexpr (sizeof(Sum) == 2) {
            // (S M + R) >> k keeps only the high half of S M: M / 2^j fits 16 bits, and the low half never carries.
            if (finish.rule == Rule::fixedPoint) {
                const int lowBits = std::max(0, int(std::bit_width(finish.multiplier)) - 16);
                const Sum multiplier = Sum(finish.multiplier >> lowBits);
                const int shift = finish.shift - lowBits - 16;
                const auto high = simd::mulHigh(sums, multiplier);
                storeMeans(out, simd::bitCast<int16_t>((high + Sum(1 << (shift - 1))) >> shift), count, stream);
                return;
            }
            if (finish.rule == Rule::quotient) {
                const auto high = simd::mulHigh(sums + Sum(finish.addend), Sum(finish.multiplier));
                storeMeans(out, simd::bitCast<int16_t>(high >> finish.shift), count, stream);
                return;
            }
            means = simd::toInt32<Rounding::current>(simd::convert<float>(sums) * finish.reciprocal);
        } else {
            means = meansOf(sums, finish);
        }
        storeMeans(out, means, count, stream);
    }

    /// The means of 32-bit window sums.
    template <int N>
    RVX_INLINE static Vec<int32_t, N> meansOf(Vec<int32_t, N> sums, const Finish& finish) {
        using simd::Rounding;
        if (finish.rule == Rule::fixedPoint) {
            const auto scaled = simd::bitCast<uint32_t>(sums) * finish.multiplier + finish.addend;
            return simd::bitCast<int32_t>(scaled >> finish.shift);
        }
        if (finish.rule == Rule::nearest || finish.rule == Rule::quotient)
            return simd::toInt32<Rounding::current>(simd::convert<float>(sums) * finish.reciprocal);
        if (finish.rule == Rule::truncated)
            return simd::toInt32<Rounding::towardZero>(simd::convert<float>(sums) * finish.reciprocal);
        const auto offsetSums = simd::convert<float>(sums + finish.offsetSum);
        return simd::toInt32<Rounding::towardZero>(
                   simd::fma(offsetSums, Vec<float, N>(finish.reciprocal), Vec<float, N>(0.5f))) -
               finish.offset;
    }

    /// Stores means or sums; 16-bit means are those of 8-bit pixels, from 0 to 255.
    template <class Mean>
    RVX_INLINE static void storeMeans(Out* out, Vec<Mean, kLanes> means, auto count, bool stream = false) {
        Vec<Out, kLanes> values;
        if constexpr (std::is_same_v<Mean, Out>) values = means;
        else if constexpr (std::is_same_v<Out, float>) values = simd::convert<float>(means);
        else values = simd::saturate<Out>(means);
        if constexpr (Layout::kKeepsAlpha)
            simd::storeBlended(out, values, simd::generate<Out, kLanes>([](int i) { return i % 4 < 3; }) != 0, count);
        else if (std::is_same_v<decltype(count), simd::Whole> && stream) simd::stream(out, values);
        else simd::store(out, values, count);
    }

    /// Calls block(x, count, stream) for the blocks of a row of outputs whose lanes are independent. Where the row
    /// goes past the caches, its whole blocks start at 64-byte boundaries and are streamed.
    template <class F>
    RVX_INLINE void forEachOutput(const Out* out, int64_t outputs, F&& block) const {
        const int64_t gap = bytesToAlignment(out);
        const bool streams = streams_ && gap % int64_t{sizeof(Out)} == 0 && outputs >= 2 * kLanes;
        int64_t x = streams ? gap / int64_t{sizeof(Out)} : 0;
        if (x) block(0, x, false);
        for (; x + kLanes <= outputs; x += kLanes) block(x, simd::whole, streams);
        if (x < outputs) block(x, outputs - x, false);
    }

    /// Column sums of type Sum, window sums of type Window.
    template <class Sum, class Window>
    void sweepExact(Rows<const T> windows, Size size, const Target& target, const Finish& finish,
                    const Edges& edges) const {
        using Sums = Vec<Sum, kLanes>;
        constexpr int ch = kChannels;
        const int64_t m = mask_.width, entries = (size.width + m - 1) * ch, outputs = size.width * ch;
        Sum* const zeros = reinterpret_cast<Sum*>(line_);
        Sum* const line = zeros + ch;
        std::memset(zeros, 0, sizeof(Sum) * ch);
        // Only the columns in memory are read; the edges are made from them.
        const int64_t first = edges.left * ch, read = entries - (edges.left + edges.right) * ch;
        simd::forEachBlock<kLanes>(read, [&](int64_t i, auto count) RVX_INLINE_LAMBDA {
            const int64_t x = first + i;
            Sums sum = simd::loadAs<Sum, kLanes>(windows[0] + x, count);
            for (int64_t r = 1; r < mask_.height; ++r) sum += simd::loadAs<Sum, kLanes>(windows[r] + x, count);
            simd::store(line + x, sum, count);
        });
        if (read < entries) buildEdges(line, entries / ch, edges);
        for (int64_t y = 0; y < size.height; ++y) {
            Out* const out = target(y);
            if (m >= kNarrowestPaired && m < kNarrowestSlide && std::is_same_v<Sum, Window> && sizeof(Sum) * ch <= 8) {
                // Sums of neighbouring columns, behind the column sums, halve the additions of each window.
                Sum* const pairs = line + entries;
                simd::forEachBlock<kLanes>(outputs + (m - 2) * ch, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
                    simd::store(pairs + x,
                                simd::load<kLanes>(line + x, count) + simd::load<kLanes>(line + x + ch, count), count);
                });
                forEachOutput(out, outputs, [&](int64_t x, auto count, bool stream) RVX_INLINE_LAMBDA {
                    auto sums = simd::load<kLanes>(pairs + x, count);
                    for (int64_t k = 2; k + 1 < m; k += 2) sums += simd::load<kLanes>(pairs + x + k * ch, count);
                    if (m % 2) sums += simd::load<kLanes>(line + x + (m - 1) * ch, count);
                    store(out + x, sums, count, finish, stream);
                });
            } else if (m < kNarrowestSlide) {
                forEachOutput(out, outputs, [&](int64_t x, auto count, bool stream) RVX_INLINE_LAMBDA {
                    auto sums = simd::loadAs<Window, kLanes>(line + x, count);
                    for (int64_t k = 1; k < m; ++k) sums += simd::loadAs<Window, kLanes>(line + x + k * ch, count);
                    store(out + x, sums, count, finish, stream);
                });
            } else {
                slide<Window>(line, m, outputs, out, finish);
            }
            if (y + 1 == size.height) break;
            const T *leaving = windows[y], *entering = windows[y + mask_.height];
            // The row that enters after this one is asked for while this one is added.
            const T* const next = y + 2 < size.height ? windows[y + 1 + mask_.height] : entering;
            simd::forEachBlock<kLanes>(read, [&](int64_t i, auto count) RVX_INLINE_LAMBDA {
                const int64_t x = first + i;
                for (int k = 0; k < int(sizeof(T)); ++k)
                    simd::prefetch(next + first + heldWithin(i + k * kLanes / int(sizeof(T)), read));
                const Sums change =
                    simd::loadAs<Sum, kLanes>(entering + x, count) - simd::loadAs<Sum, kLanes>(leaving + x, count);
                simd::store(line + x, simd::load<kLanes>(line + x, count) + change, count);
            });
            if (read < entries) buildEdges(line, entries / ch, edges);
        }
    }

    /// The column sums of the edge columns: those of the first or last column read, of the column they mirror, or
    /// the constant times the mask's height.
    template <class Sum>
    void buildEdges(Sum* line, int64_t columns, const Edges& edges) const {
        constexpr int ch = kChannels;
        const int64_t end = columns - edges.right;
        const bool mirror = edges.kind == rvxBorderMirror, constant = edges.kind == rvxBorderConst;
        for (int c = 0; c < ch; ++c) {
            const Sum fill = Sum(edges.value[c] * mask_.height);
            for (int64_t k = 0; k < edges.left; ++k) {
                const int64_t from = mirror ? edges.left + 1 + k : edges.left;
                storeValue(line + (edges.left - 1 - k) * ch + c, constant ? fill : loadValue(line + from * ch + c));
            }
            for (int64_t k = 0; k < edges.right; ++k) {
                const int64_t from = mirror ? end - 2 - k : end - 1;
                storeValue(line + (end + k) * ch + c, constant ? fill : loadValue(line + from * ch + c));
            }
        }
    }

    /// Window sums of wide masks, each the one before it plus the entering column sum less the leaving one. The sums
    /// wrap, which leaves the final ones exact.
    template <class Sum, class Column>
    void slide(const Column* line, int64_t m, int64_t outputs, Out* out, const Finish& finish) const {
        if constexpr (kChannels == 1 && std::is_same_v<Column, uint16_t>)
            if (mask_.height <= kTallestPaired) return pairedSlide(line, m, outputs, out, finish);
        using Sums = Vec<Sum, kLanes>;
        constexpr int ch = kChannels;
        Sum carry[kLanes] = {};
        for (int c = 0; c < ch; ++c)
            for (int64_t k = 0; k + 1 < m; ++k) carry[kLanes - ch + c] += loadValue(line + c + k * ch);
        Sums before = simd::load<kLanes>(carry);
        simd::forEachBlock<kLanes>(outputs, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
            const Sums change = simd::loadAs<Sum, kLanes>(line + x + (m - 1) * ch, count) -
                                simd::loadAs<Sum, kLanes>(line + x - ch, count);
            const Sums sums = stridedPrefixSums<ch>(change) + lastOfEachChannel<ch>(before);
            before = sums;
            store(out + x, sums, count, finish);
        });
    }

    /// One channel whose changes from window to window fit 16 bits: a prefix sum of the changes of each pair of
    /// neighbouring windows gives every second window sum, and the one before it is that less the second change.
    void pairedSlide(const uint16_t* line, int64_t m, int64_t outputs, Out* out, const Finish& finish) const {
        using Sums = Vec<int32_t, kLanes / 2>;
        int32_t first = 0;
        for (int64_t k = 0; k + 1 < m; ++k) first += loadValue(line + k);
        Sums before(first);
        simd::forEachBlock<kLanes>(outputs, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
            const auto change = simd::bitCast<int16_t>(simd::load<kLanes>(line + x + m - 1, count) -
                                                       simd::load<kLanes>(line + x - 1, count));
            const Sums odd = simd::prefixSums(simd::dotPairs(change, int16_t(1))) + before;
            const Sums even = odd - (simd::bitCast<int32_t>(change) >> 16);
            before = simd::spreadLast(odd);
            if constexpr (kSums) {
                const auto sums = simd::interleave(std::array{even, odd});
                storeMeans(out + x, simd::join(sums[0], sums[1]), count);
            } else {
                const auto means = meansOf(even, finish) | meansOf(odd, finish) << 16;
                storeMeans(out + x, simd::bitCast<int16_t>(means), count);
            }
        });
    }

    /// Single-precision column sums, from zero down the mask and then updated by the difference of the entering and
    /// leaving pixel, and window sums that run along each row: each rounding is the result.
    void sweepRounded(Rows<const T> windows, Size size, const Target& target, const Finish& finish) const {
        constexpr int ch = kChannels;
        const int64_t m = mask_.width, entries = (size.width + m - 1) * ch;
        float* const line = reinterpret_cast<float*>(line_);
        using Floats = Vec<float, kLanes>;
        simd::forEachBlock<kLanes>(entries, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
            Floats sum = 0.0f;
            for (int64_t r = 0; r < mask_.height; ++r)
                sum = sum + simd::convert<float>(simd::loadAs<int32_t, kLanes>(windows[r] + x, count) + finish.offset);
            simd::store(line + x, sum, count);
        });
        if constexpr (sizeof(T) == 2 && ch == 1 && kSums) {
            laneSums(windows, size, mask_, line, spare_, target);
        } else {
            for (int64_t y = 0; y < size.height; ++y) {
                Out* const out = target(y);
                if constexpr (sizeof(T) == 2 && ch == 1) fourColumnRow(line, size.width, out, finish);
                else runningRow(line, size.width, out, finish);
                if (y + 1 == size.height) break;
                const T *leaving = windows[y], *entering = windows[y + mask_.height];
                simd::forEachBlock<kLanes>(entries, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
                    const auto change = simd::loadAs<int32_t, kLanes>(entering + x, count) -
                                        simd::loadAs<int32_t, kLanes>(leaving + x, count);
                    simd::store(line + x, simd::load<kLanes>(line + x, count) + simd::convert<float>(change), count);
                });
            }
        }
    }

    /// A window sum per channel that runs along the row from the sum of its first entries, left to right, by the
    /// entering less the leaving column sum. Three 8-bit channels under masks 3 and 5 add each window afresh.
    void runningRow(const float* line, int64_t width, Out* out, const Finish& finish) const {
        constexpr int ch = kChannels;
        const int64_t m = mask_.width;
        const bool direct = sizeof(T) == 1 && ch == 3 && (m == 3 || m == 5);
        const auto entry = [&](int64_t i) { return loadValue(line + i); };
        for (int c = 0; c < Layout::kColors; ++c) {
            float sum = 0.0f;
            if (kSums && ch == 4) sum = firstWindow(line + c, m);
            for (int64_t k = 0; k < m && !direct && !(kSums && ch == 4); ++k) sum += entry(c + k * ch);
            for (int64_t p = 0; p < width; ++p) {
                if (direct) {
                    sum = entry(p * ch + c);
                    for (int64_t k = 1; k < m; ++k) sum += entry((p + k) * ch + c);
                }
                storeValue(out + p * ch + c, meanOf<Out>(sum, finish));
                if (!direct && p + 1 < width) sum = sum + (entry((p + m) * ch + c) - entry(p * ch + c));
            }
        }
    }

    /// One 16-bit channel: outputs four apart share a running sum of four-column sums, and the last mask.width mod 4
    /// columns of each window are added to it.
    void fourColumnRow(const float* line, int64_t width, Out* out, const Finish& finish) const {
        const int64_t m = mask_.width, n = width + m - 1, e = m / 4 * 4;
        const auto c = [&](int64_t i) { return i < n ? loadValue(line + i) : 0.0f; };
        const auto quad = [&](int64_t p) { return ((c(p) + c(p + 1)) + c(p + 2)) + c(p + 3); };
        float running[4] = {};
        for (int j = 0; j < 4; ++j)
            for (int64_t k = 0; k < e; k += 4) running[j] = k == 0 ? quad(j) : running[j] + quad(j + k);
        for (int64_t x = 0; x < width; x += 4)
            for (int j = 0; j < 4 && x + j < width; ++j) {
                float sum = running[j];
                if (e < m) {
                    float rest = c(x + j + e);
                    for (int64_t k = e + 1; k < m; ++k) rest += c(x + j + k);
                    sum = e == 0 ? rest : sum + rest;
                }
                storeValue(out + x + j, meanOf<Out>(sum, finish));
                if (x + 4 <= width) running[j] = (running[j] - quad(x + j)) + quad(x + j + e);
            }
    }

    /// The first window sum of a row of four-channel entries: 16 partial sums, first of pairs 16 entries apart in
    /// blocks of 32, then of the remaining entries in turn, folded as a tree.
    static float firstWindow(const float* line, int64_t m) {
        float partial[16] = {};
        const int64_t blocks = m / 32;
        const auto entry = [&](int64_t j) { return loadValue(line + 4 * j); };
        for (int64_t b = 0; b < blocks; ++b)
            for (int k = 0; k < 16; ++k) partial[k] += entry(32 * b + k) + entry(32 * b + 16 + k);
        for (int64_t j = 32 * blocks; j < m; ++j) partial[j % 16] += entry(j);
        float f[8];
        for (int k = 0; k < 8; ++k) f[k] = partial[k] + partial[k + 8];
        return ((f[0] + f[6]) + (f[2] + f[4])) + ((f[1] + f[7]) + (f[3] + f[5]));
    }

    /// Floats: column sums from +0 down the mask, each then updated by the entering less the leaving value, and a sum
    /// along each row from the first mask.width of them, updated by the entering less the leaving column sum. Under a
    /// 3x3 mask each window adds its three rows and then its three columns directly.
    void sweepFloat(Rows<const float> windows, Size size, const Target& target, float scale) const {
        constexpr int ch = kChannels, lanes = simd::kLanes<float>;
        using Floats = Vec<float, lanes>;
        const int64_t m = mask_.width, entries = (size.width + m - 1) * ch, outputs = size.width * ch;
        const auto store = [](float* out, Floats means, auto count) RVX_INLINE_LAMBDA {
            if constexpr (Layout::kKeepsAlpha)
                simd::storeBlended(out, means, simd::generate<float, lanes>([](int i) { return i % 4 < 3; }) != 0,
                                   count);
            else simd::store(out, means, count);
        };
        if (!kSums && m == 3 && mask_.height == 3) {
            for (int64_t y = 0; y < size.height; ++y) {
                const float *a = windows[y], *b = windows[y + 1], *c = windows[y + 2];
                const auto column = [&](int64_t i, auto count) RVX_INLINE_LAMBDA {
                    return (simd::load<lanes>(a + i, count) + simd::load<lanes>(b + i, count)) +
                           simd::load<lanes>(c + i, count);
                };
                float* const out = target(y);
                simd::forEachBlock<lanes>(outputs, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
                    store(out + x, ((column(x + 2 * ch, count) + column(x + ch, count)) + column(x, count)) * scale,
                          count);
                });
                if (size.width % 2 == 0) continue;
                // The odd last pixel of a row associates its columns otherwise.
                const int64_t last = (size.width - 1) * ch;
                for (int k = 0; k < Layout::kColors; ++k) {
                    const auto at = [&](int64_t i) { return (loadValue(a + i) + loadValue(b + i)) + loadValue(c + i); };
                    const int64_t i = last + k;
                    storeValue(out + i, ((at(i) + at(i + 2 * ch)) + at(i + ch)) * scale);
                }
            }
            return;
        }
        float* const line = reinterpret_cast<float*>(line_);
        simd::forEachBlock<lanes>(entries, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
            Floats sum = 0.0f;
            for (int64_t r = 0; r < mask_.height; ++r) sum = sum + simd::load<lanes>(windows[r] + x, count);
            simd::store(line + x, sum, count);
        });
        const auto entry = [&](int64_t i) { return loadValue(line + i); };
        for (int64_t y = 0; y < size.height; ++y) {
            float* const out = target(y);
            for (int c = 0; c < Layout::kColors; ++c) {
                float sum = 0.0f;
                if (kSums) sum = firstWindow(line + c, m);
                for (int64_t k = 0; k < m && !kSums; ++k) sum += entry(c + k * ch);
                for (int64_t p = 0; p < size.width; ++p) {
                    storeValue(out + p * ch + c, kSums ? sum : sum * scale);
                    if (p + 1 < size.width) sum = sum + (entry((p + m) * ch + c) - entry(p * ch + c));
                }
            }
            if (y + 1 == size.height) break;
            const float *leaving = windows[y], *entering = windows[y + mask_.height];
            simd::forEachBlock<lanes>(entries, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
                const Floats change = simd::load<lanes>(entering + x, count) - simd::load<lanes>(leaving + x, count);
                simd::store(line + x, simd::load<lanes>(line + x, count) + change, count);
            });
        }
    }

    Size mask_;
    Finish finishes_[2];
    uint8_t* line_;
    Spare spare_;
    bool exact_, streams_;
};

/// The five blocks of a banded ROI, in the order in which they are filtered: inner, top, bottom, left, right. With a
/// mirrored side of a mask of 2, that side's band is 2 pixels deep, so that its windows hold the pixel they reflect.
inline std::array<Region, 5> blocksOf(Size roi, Size mask, Border border) {
    const auto [w, h] = roi;
    const int64_t ax = (mask.width - 1) / 2, ay = (mask.height - 1) / 2;
    const int64_t ex = mask.width - 1 - ax, ey = mask.height - 1 - ay;
    const bool mirror = border.kind() == rvxBorderMirror;
    const bool top = !border.inMemory(rvxBorderInMemTop), bottom = !border.inMemory(rvxBorderInMemBottom);
    const bool right = !border.inMemory(rvxBorderInMemRight);
    const int64_t iw = w - mask.width + 1, ih = h - mask.height + 1;
    const int64_t bo = mirror && mask.height == 2 && bottom ? 2 : ey, ro = mirror && mask.width == 2 && right ? 2 : ex;
    const int64_t topDone = top ? ay : 0, bottomDone = bottom && ey >= 1 ? bo : 0, rows = h - topDone - bottomDone;
    std::array<Region, 5> blocks{};
    blocks[0] = {{ax, ay}, {iw - (ro - ex), ih - (bo - ey)}};
    if (ay >= 1) blocks[1] = top ? Region{{0, 0}, {w, ay}} : Region{{ax, 0}, {iw, ay}};
    if (ey >= 1) blocks[2] = bottom ? Region{{0, h - bo}, {w, bo}} : Region{{ax, h - ey}, {iw, ey}};
    if (ax >= 1) blocks[3] = {{0, topDone}, {ax, rows}};
    if (ex >= 1) blocks[4] = right ? Region{{w - ro, topDone}, {ro, rows}} : Region{{w - ex, topDone}, {ex, rows}};
    return blocks;
}

template <class T, class Layout, bool kSums = false>
struct Filter {
    using Sums = BlockSums<T, Layout, kSums>;
    using Out = typename Sums::Out;
    static constexpr PixelFormat kPixel = kFormat<T, Layout>;
    static constexpr int kDataType = std::is_same_v<T, float> ? rvxDataType32f
                                     : sizeof(T) == 1         ? rvxDataType8u
                                     : std::is_signed_v<T>    ? rvxDataType16s
                                                              : rvxDataType16u;

    const BorderedSource& source;
    uint8_t* buffer;
    bool streams = false;  ///< Whether the destination goes past the caches.

    Size windowSize(Size block) const {
        return {block.width + source.mask.width - 1, block.height + source.mask.height - 1};
    }

    void filterBlock(const Sums& sums, SrcRows windows, DstRows dst, Size size) const {
        const Rows<Out> out = dst.as<Out>();
        sums.sweep(windows.as<T>(), size, [&](int64_t y) { return out[y]; });
    }

    /// Filters a block of the image itself. Output row y waits in the ring until no later window needs source row y.
    void filterInPlace(const Sums& sums, DstRows image, Size size, uint8_t* ringArea, const Edges& edges = {}) const {
        if (isEmpty(size)) return;
        const int64_t n = (source.mask.height - 1) / 2 + 1, pitch = roundUp(size.width * kPixel.bytes(), 32);
        uint8_t* const ring = ringArea + (-reinterpret_cast<uintptr_t>(ringArea) & 63);
        const auto slot = [&](int64_t y) { return ring + y % n * pitch; };
        const auto writeBack = [&](int64_t y) {
            copyRegion(SrcRows(slot(y), pitch), DstRows(image.from(0, y)), {size.width, 1}, kPixel);
        };
        const int64_t ax = (source.mask.width - 1) / 2, ay = n - 1;
        const SrcRows windows(image.from(-ax * kPixel.bytes(), -ay));
        sums.sweep(
            windows.as<T>(), size,
            [&](int64_t y) {
                if (y >= n) writeBack(y - n);
                return reinterpret_cast<Out*>(slot(y));
            },
            true, edges);
        for (int64_t y = std::max<int64_t>(size.height - n, 0); y < size.height; ++y) writeBack(y);
    }

    /// As filterInPlace. Three 16-bit channels truncate there, so their fl(S r) is rounded to nearest whatever the
    /// caller's mode, while the bands beside the ring convert in it.
    void filterThroughRing(const Sums& sums, DstRows image, Size size, uint8_t* ringArea,
                           const Edges& edges = {}) const {
        if constexpr (sizeof(T) == 2 && Layout::kChannels == 3 && !kSums)
            roundingToNearest<&Filter::ringOf>(this, &sums, image, size, ringArea, &edges);
        else filterInPlace(sums, image, size, ringArea, edges);
    }

    static void ringOf(const Filter* filter, const Sums* sums, DstRows image, Size size, uint8_t* ringArea,
                       const Edges* edges) {
        filter->filterInPlace(*sums, image, size, ringArea, *edges);
    }

    void run(DstRows dst) const {
        const auto [roi, mask] = std::pair(source.roi, source.mask);
        const auto areas = bufferLayout(roi, mask, kDataType, Layout::kChannels);
        uint8_t* const line = buffer + areas[0].as();
        uint8_t* const wide = line + areas[1].as();
        const int64_t p = kPixel.bytes();
        const bool allInMemory = (source.border.type & rvxBorderInMem) == rvxBorderInMem;
        const bool copiesAll = !allInMemory && (roi.width <= mask.width || roi.height <= mask.height);
        // The window sums have the rest of the buffer behind the line, or behind the copy of the whole ROI.
        const Size copied = windowSize(roi);
        uint8_t* const rest = kSums && copiesAll ? wide + copied.width * copied.height * p : wide;
        const Sums sums(
            mask, line, streams,
            kSums ? Spare{rest, buffer + bufferBytes(roi, mask, kDataType, Layout::kChannels).as()} : Spare{});
        // The window sums are never in place: their pixels differ from the source's.
        const bool inPlace = !kSums && source.pixels.origin == dst.origin;
        constexpr int64_t q = sizeof(Out) * Layout::kChannels;
        const auto placed = [&](const Region& r) { return DstRows(dst.from(r.corner.x * q, r.corner.y)); };
        const PixelFormat whole{kPixel.elementBytes, kPixel.channels};
        // Saves the windows of a block where the filter does not write, unless they are built there already.
        const auto saved = [&](const Region& block, uint8_t* place) {
            const SrcRows windows = source.windowsOf(block, place);
            if (!inPlace || windows.origin == place) return windows;
            const Size size = windowSize(block.size);
            copyRegion(windows, DstRows(place, size.width * p), size, whole);
            return SrcRows(place, size.width * p);
        };
        if (copiesAll) {
            filterBlock(sums, saved({{0, 0}, roi}, wide), dst, roi);
            return;
        }
        if (allInMemory) {
            if (inPlace) filterThroughRing(sums, dst, roi, wide);
            else filterBlock(sums, source.windowsOf({{0, 0}, roi}, buffer), dst, roi);
            return;
        }
        const std::array<Region, 5> blocks = blocksOf(roi, mask, source.border);
        if (sums.exact() && (!inPlace || sums.ringRoundsAlike())) {
            // Exact sums: the rows between the top and bottom bands are one block read where it lies, whose columns
            // beyond the left and right edges are made from its column sums. In place, the bands' windows are saved
            // first, the block goes through the ring, and the bands are filtered last.
            const Border& border = source.border;
            const bool top = !border.inMemory(rvxBorderInMemTop), bottom = !border.inMemory(rvxBorderInMemBottom);
            const bool hasTop = top && !isEmpty(blocks[1].size), hasBottom = bottom && !isEmpty(blocks[2].size);
            SrcRows topWindows(buffer, 0), bottomWindows(buffer, 0);
            if (hasTop) topWindows = saved(blocks[1], buffer);
            if (hasBottom && inPlace) {
                const Size size = windowSize(blocks[1].size);
                bottomWindows = saved(blocks[2], buffer + (hasTop ? size.width * size.height * p : 0));
            }
            if (hasTop && !inPlace) filterBlock(sums, topWindows, dst, blocks[1].size);
            if (hasBottom && !inPlace)
                filterBlock(sums, source.windowsOf(blocks[2], buffer), placed(blocks[2]), blocks[2].size);
            const int64_t ax = (mask.width - 1) / 2, ay = (mask.height - 1) / 2;
            const int64_t y0 = top ? blocks[1].size.height : 0, y1 = roi.height - (bottom ? blocks[2].size.height : 0);
            Edges edges{border.inMemory(rvxBorderInMemLeft) ? 0 : ax,
                        border.inMemory(rvxBorderInMemRight) ? 0 : mask.width - 1 - ax, border.kind()};
            if (edges.kind == rvxBorderConst)
                for (int c = 0; c < Layout::kChannels; ++c)
                    edges.value[c] = loadValue(static_cast<const T*>(border.value) + c);
            const Rows<Out> out = dst.as<Out>();
            if (!inPlace) {
                sums.sweep(
                    SrcRows(source.pixels.from(-ax * p, y0 - ay)).as<T>(), {roi.width, y1 - y0},
                    [&](int64_t y) { return out[y0 + y]; }, false, edges);
                return;
            }
            filterThroughRing(sums, DstRows(dst.from(0, y0)), {roi.width, y1 - y0}, wide, edges);
            if (hasTop) filterBlock(sums, topWindows, dst, blocks[1].size);
            if (hasBottom) filterBlock(sums, bottomWindows, placed(blocks[2]), blocks[2].size);
            return;
        }
        if (!inPlace) {
            for (const Region& block : blocks)
                if (!isEmpty(block.size)) filterBlock(sums, source.windowsOf(block, buffer), placed(block), block.size);
            return;
        }
        // Everything that a band reads is saved before the inner block overwrites it.
        std::array<SrcRows, 5> slots{SrcRows(buffer, 0), SrcRows(buffer, 0), SrcRows(buffer, 0), SrcRows(buffer, 0),
                                     SrcRows(buffer, 0)};
        uint8_t* slot = buffer;
        for (int i = 1; i < 5; ++i) {
            if (isEmpty(blocks[i].size)) continue;
            const Size size = windowSize(blocks[i].size);
            slots[i] = saved(blocks[i], slot);
            slot += size.width * size.height * p;
        }
        const int64_t iw = roi.width - mask.width + 1, ih = roi.height - mask.height + 1;
        if (iw > mask.width && ih > mask.height) {
            filterThroughRing(sums, placed(blocks[0]), blocks[0].size, wide);
        } else {
            copyRegion(source.pixels, DstRows(wide, roi.width * p), roi, whole);
            filterBlock(sums, SrcRows(wide, roi.width * p), placed(blocks[0]), {iw, ih});
        }
        for (int i = 1; i < 5; ++i)
            if (!isEmpty(blocks[i].size)) filterBlock(sums, slots[i], placed(blocks[i]), blocks[i].size);
    }
};

/// The two orders of the checks: the border type first, or after the mask.
enum class Order { typeFirst, typeLast };

template <Order kOrder, class T, class Layout, bool kSums>
RvxStatus filterBoxBody(const T* pSrc, int srcStep, OutputOf<T, kSums>* pDst, int dstStep, RvxiSize roiSize,
                        RvxiSize maskSize, RvxiBorderType borderType, const T* pBorderValue, Rvx8u* pBuffer) {
    const Border check{borderType, pBorderValue};
    if constexpr (kOrder == Order::typeFirst) RVX_CHECK(check.checkType());
    RVX_CHECK(checkArguments(pSrc, pDst, pBuffer, srcStep, dstStep, roiSize, maskSize));
    if constexpr (kOrder == Order::typeLast) RVX_CHECK(check.checkType());
    RVX_CHECK(check.checkValue());
    T value[4] = {};
    if (check.kind() == rvxBorderConst)
        for (int c = 0; c < Layout::kColors; ++c) value[c] = loadValue(pBorderValue + c);
    const bool inPlace = static_cast<const void*>(pSrc) == pDst && !kSums;
    const BorderedSource source{
        Rows{pSrc, inPlace ? dstStep : srcStep}, roiSize, kFormat<T, Layout>, maskSize, {borderType, value}};
    const int64_t footprint = int64_t{roiSize.width} * roiSize.height * Layout::kChannels * (sizeof(T) + sizeof(*pDst));
    const bool streams = !inPlace && worthStreaming(footprint);
    Filter<T, Layout, kSums>{source, pBuffer, streams}.run(Rows{pDst, dstStep});
    if (streams) simd::fenceStreams();
    return rvxStsNoError;
}

template <Order kOrder, class T, class Layout, bool kSums = false>
RvxStatus filterBox(const T* pSrc, int srcStep, OutputOf<T, kSums>* pDst, int dstStep, RvxiSize roiSize,
                    RvxiSize maskSize, RvxiBorderType borderType, const T* pBorderValue, Rvx8u* pBuffer) {
    constexpr auto body = filterBoxBody<kOrder, T, Layout, kSums>;
    // Four channels of 16 bits round half up, and their sums run, the same in every mode of the caller's.
    if constexpr (sizeof(T) == 2 && Layout::kChannels == 4 && !kSums)
        return roundingToNearest<body>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, pBorderValue,
                                       pBuffer);
    else return body(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, pBorderValue, pBuffer);
}

}  // namespace rvx::filter::box
