// The super-sampling bodies that read the horizontal tables for every pixel, and the one for unscaled columns.
#pragma once

#include <tuple>

#include "base/carver.h"
#include "geometry/resize/spec.h"
#include "geometry/resize/super_pass.h"

namespace rvx::resize {
namespace bodies {

using simd::gather;

/// Stores `count` pixels whose channels lie in one vector each.
template <class T, int C>
RVX_INLINE void storePixels(T* p, const std::array<Vec<float>, C>& planes, int64_t count) {
    if constexpr (C == 1) {
        storeValues(p, planes[0], count);
    } else {
        const auto pixels = simd::interleave(planes);
        for (int k = 0; k < C && k * kLanes < count * C; ++k)
            storeValues(p + k * kLanes, pixels[k], std::min<int64_t>(kLanes, count * C - k * kLanes));
    }
}

/// The sixteen partial sums of the lane sum folded into one, where only the first `present` are there. The others
/// would be zeros, which change nothing when added.
template <class V>
RVX_INLINE V foldLanes(const V* lanes, int present) {
    const int halves = std::min(present, 8);
    V m[8];
    for (int l = 0; l < 8; ++l) m[l] = l + 8 < present ? lanes[l] + lanes[l + 8] : lanes[l < halves ? l : 0];
    const auto add = [&](int a, int b) RVX_INLINE_LAMBDA { return b < halves ? m[a] + m[b] : m[a]; };
    // (m[a] + m[b]) + (m[c] + m[d]), for a < b, c < d and a < c
    const auto pair = [&](int a, int b, int c, int d)
                          RVX_INLINE_LAMBDA { return c < halves ? add(a, b) + add(c, d) : add(a, b); };
    const V low = pair(0, 6, 2, 4);
    return halves < 2 ? low : pair(1, 7, 3, 5) + low;
}

/// Where the first tap of each pixel of a row lies: in the row, and in the tables.
struct TapStart {
    int32_t column[kLanes], entry[kLanes];

    /// For pixels offX + i to offX + i + count - 1; the lanes beyond repeat the last.
    TapStart(const SuperAxis& x, int64_t offX, int64_t x0, int64_t count) {
        int64_t phase = offX % x.dst, period = offX / x.dst * x.src - x0;
        for (int l = 0; l < kLanes; ++l) {
            column[l] = int32_t(period), entry[l] = int32_t(phase * x.taps);
            if (l + 1 < count && ++phase == x.dst) phase = 0, period += x.src;
        }
    }
};

/// Above this many taps a pixel's lanes start at a 64-byte boundary of its weights.
template <int C>
inline constexpr int64_t kAlignedTaps = C == 1 ? 2001 : 2400;

/// The lane sum of one pixel with many taps, sixteen at a time. `row` is the row at the pixel's channel, and `column`
/// the pixel's period start in it.
template <int C>
float laneSum(const float* row, int64_t column, const int32_t* index, const float* weight, int64_t taps) {
    const int64_t lead = taps >= kAlignedTaps<C> ? bytesToAlignment(weight) / 4 : 0;
    const auto add = [&](int64_t t, int64_t count, Vec<float> sum) {
        const Vec<int32_t> at = (simd::load(index + t, count) + int32_t(column)) * (C * 4);
        const auto values = gather<float>(row, at, simd::firstLanes<float>(count));
        return simd::fma(simd::load(weight + t, count), values, sum);
    };
    Vec<float> sum = lead ? add(0, lead, 0.0f) : Vec<float>(0.0f);
    int64_t t = lead;
    if constexpr (C == 1) {
        // Whole blocks of 32 go to two sets of lanes, which then join.
        Vec<float> second = 0.0f;
        const int64_t blocks = taps - (taps - lead) % 32;
        for (; t < blocks; t += 32) sum = add(t, kLanes, sum), second = add(t + kLanes, kLanes, second);
        sum = sum + second;
    }
    for (; t < taps; t += kLanes) sum = add(t, std::min<int64_t>(kLanes, taps - t), sum);
    const simd::Spilled<float, kLanes> lanes(sum);
    float each[kLanes];
    for (int l = 0; l < kLanes; ++l) each[l] = lanes[l];
    return foldLanes(each, kLanes);
}

/// Sixteen pixels of one channel from the values a(t) and weights w(t) of their taps. The one-channel generic body has
/// orders of its own for 2, 3 and 4 taps; everything else takes the lane sum, here with fewer than 32 taps.
template <bool ShortForms, class Taps, class A, class W>
RVX_INLINE Vec<float> pixelValues(Taps taps, float factor, A a, W w) {
    if (ShortForms && taps == 2) return factor * simd::fma(w(0), a(0), a(1) * w(1));
    if (ShortForms && taps == 3) return fused(factor, simd::fma(w(1), a(1), a(2) * w(2)), (factor * w(0)) * a(0));
    if (ShortForms && taps == 4)
        return factor * simd::fma(w(3), a(3), simd::fma(w(2), a(2), simd::fma(w(0), a(0), a(1) * w(1))));
    if constexpr (!std::is_integral_v<Taps>) {
        // The fold of two to four lanes, written out; a lane starts at +0.
        const auto p = [&](int t) RVX_INLINE_LAMBDA { return simd::fma(w(t), a(t), 0.0f); };
        static_assert(Taps::value >= 2 && Taps::value <= 4);
        if constexpr (Taps::value == 2) return factor * (p(1) + p(0));
        else if constexpr (Taps::value == 3) return factor * (p(1) + (p(0) + p(2)));
        else return factor * ((p(1) + p(3)) + (p(0) + p(2)));
    }
    Vec<float> lanes[kLanes];
    const int present = int(std::min<int64_t>(taps, kLanes));
    for (int l = 0; l < present; ++l) {
        lanes[l] = simd::fma(w(l), a(l), 0.0f);
        if (l + kLanes < taps) lanes[l] = simd::fma(w(l + kLanes), a(l + kLanes), lanes[l]);
    }
    return factor * foldLanes(lanes, present);
}

/// Calls f with the tap count as a constant where it is small, so that a pixel's lanes stay in registers.
template <class F>
RVX_INLINE void withTapCount(int64_t taps, F&& f) {
    switch (taps) {
    case 2: return f(std::integral_constant<int64_t, 2>{});
    case 3: return f(std::integral_constant<int64_t, 3>{});
    case 4: return f(std::integral_constant<int64_t, 4>{});
    default: return f(taps);
    }
}

/// The tap count that withTapCount passes as a constant, or 0 for one known only at run time.
template <class Taps>
inline constexpr int64_t kConstantTaps = 0;
template <int64_t N>
inline constexpr int64_t kConstantTaps<std::integral_constant<int64_t, N>> = N;

/// Value i of output vector M of sixteen pixels of C channels, each pixel in four lanes of four vectors.
template <int C, int M>
struct PiecePixels {
    constexpr int operator()(int i) const {
        const int value = M * kLanes + i, group = value / (4 * C), place = value % (4 * C);
        return group < 4 ? group * kLanes + place / C * 4 + place % C : -1;
    }
};

/// Pixels `from` to `to` of `count` accumulation rows, sixteen at a time. One channel looks the taps of each eight
/// pixels up in sixteen columns loaded from the first, where they lie within them, and gathers them elsewhere. More
/// channels load each tap of a pixel as one piece of four floats, four pixels to a vector, so that the lanes beyond C
/// channels hold the next column's first channels, which are computed and dropped.
template <bool ShortForms, class T, int C, class Taps>
void reducePixels(const SuperTile<T>& tile, const float* const* rows, int64_t count, T* dst, int64_t from, int64_t to,
                  Taps taps) {
    const SuperAxis& x = tile.x;
    Vec<int32_t> offsets[32];
    Vec<float> weights[32];
    alignas(64) int32_t element[32][kLanes];
    Vec<float> pieceWeights[32][4];
    Vec<int32_t> inWindow[32];
    const int64_t rowLength = C * tile.columns;
    for (int64_t i = from; i < to; i += kLanes) {
        const int64_t pixels = std::min<int64_t>(kLanes, to - i);
        const TapStart start(x, tile.offX + i, tile.x0, pixels);
        const Vec<int32_t> column = simd::load(start.column), entry = simd::load(start.entry) * 4;
        for (int t = 0; t < taps; ++t) {
            const Vec<int32_t> at = entry + 4 * t;
            weights[t] = gather<float>(x.weight, at);
            if constexpr (C == 1) {
                offsets[t] = column + gather<int32_t>(x.index, at);
            } else {
                simd::store(element[t], (column + gather<int32_t>(x.index, at)) * C);
                simd::unroll<4>([&](auto g) RVX_INLINE_LAMBDA {
                    pieceWeights[t][g] =
                        simd::shuffle(weights[t], [](int l) { return decltype(g)::value * 4 + l / 4; });
                });
            }
        }
        // The taps of a pixel lie in increasing columns, and so do the pixels.
        int32_t windows[2] = {};
        bool windowed = false;
        if constexpr (C == 1) {
            const simd::Spilled<int32_t, kLanes> first(offsets[0]), last(offsets[taps - 1]);
            windows[0] = first[0], windows[1] = first[kLanes / 2];
            windowed = last[kLanes / 2 - 1] - windows[0] < kLanes && last[kLanes - 1] - windows[1] < kLanes &&
                       windows[1] + kLanes <= rowLength;
            const Vec<int32_t> bases =
                simd::select(simd::iota<int32_t>() < kLanes / 2, Vec<int32_t>(windows[0]), Vec<int32_t>(windows[1]));
            for (int t = 0; t < taps; ++t) inWindow[t] = offsets[t] - bases;
        }
        for (int64_t r = 0; r < count; ++r) {
            T* out = addBytes(dst, r * tile.dstStep) + i * C;
            if constexpr (C == 1) {
                const auto w = [&](int t) RVX_INLINE_LAMBDA { return weights[t]; };
                Vec<float> v;
                if (windowed) {
                    const auto window = [&](int from) RVX_INLINE_LAMBDA {
                        return simd::loadPieces<float, kLanes, kLanes / 2>(
                            [&](int q) RVX_INLINE_LAMBDA { return rows[r] + windows[q] + from; });
                    };
                    const Vec<float> low = window(0), high = window(kLanes / 2);
                    v = pixelValues<ShortForms>(
                        taps, tile.factor,
                        [&](int t) RVX_INLINE_LAMBDA { return simd::permuteInHalves(low, high, inWindow[t]); }, w);
                } else {
                    v = pixelValues<ShortForms>(
                        taps, tile.factor,
                        [&](int t) RVX_INLINE_LAMBDA { return gather<float>(rows[r], offsets[t] * 4); }, w);
                }
                storeValues(out, v, pixels);
            } else {
                std::array<Vec<float>, 4> groups;
                simd::unroll<4>([&](auto g) RVX_INLINE_LAMBDA {
                    groups[g] = 4 * g < pixels
                                    ? pixelValues<ShortForms>(
                                          taps, tile.factor,
                                          [&](int t) RVX_INLINE_LAMBDA {
                                              return simd::loadPieces<float, kLanes, 4>([&](int q) RVX_INLINE_LAMBDA {
                                                  return rows[r] + element[t][4 * g + q];
                                              });
                                          },
                                          [&](int t) RVX_INLINE_LAMBDA { return pieceWeights[t][g]; })
                                    : Vec<float>(0.0f);
                });
                if constexpr (C == 4) {
                    storeRun(out, groups.data(), pixels * C);
                } else {
                    const auto joined = simd::joinAll(groups);
                    Vec<float> values[C];
                    simd::unroll<C>([&](auto m) RVX_INLINE_LAMBDA {
                        values[m] = simd::shuffle<kLanes>(joined, PiecePixels<C, m>{});
                    });
                    storeRun(out, values, pixels * C);
                }
            }
        }
    }
}

/// Whole periods of a short period s:d of one channel, sixteen in the lanes: the taps of a phase lie at the same
/// columns of every period, with the same weights. `start` is the row's element of the first period.
template <bool ShortForms, int S, int D, class T, class Taps>
void reducePeriods(const SuperTile<T>& tile, const float* const* rows, int64_t count, T* dst, int64_t start,
                   int64_t periods, Taps taps) {
    const SuperAxis& x = tile.x;
    const auto sixteen = [&](int64_t k, auto lanes) RVX_INLINE_LAMBDA {
        for (int64_t r = 0; r < count; ++r) {
            std::array<Vec<float>, D> phases;
            for (int j = 0; j < D; ++j) {
                const int32_t* index = x.index + j * x.taps;
                const float* weight = x.weight + j * x.taps;
                phases[j] = pixelValues<ShortForms>(
                    taps, tile.factor,
                    [&](int t)
                        RVX_INLINE_LAMBDA { return columnOfPeriods<S>(rows[r] + start + k * S + index[t], lanes); },
                    [&](int t) RVX_INLINE_LAMBDA { return Vec<float>(weight[t]); });
            }
            storePeriods<D>(addBytes(dst, r * tile.dstStep) + k * D, phases, lanes);
        }
    };
    int64_t k = 0;
    for (; k + kLanes <= periods; k += kLanes) sixteen(k, simd::whole);
    if (k < periods) sixteen(k, periods - k);
}

/// The periods that have a body of whole periods in lanes.
template <int S, int D>
struct ShortPeriod {};
using ShortPeriods =
    std::tuple<ShortPeriod<2, 1>, ShortPeriod<3, 1>, ShortPeriod<3, 2>, ShortPeriod<4, 1>, ShortPeriod<4, 3>,
               ShortPeriod<5, 1>, ShortPeriod<5, 2>, ShortPeriod<5, 3>, ShortPeriod<5, 4>, ShortPeriod<6, 1>,
               ShortPeriod<6, 5>, ShortPeriod<7, 4>, ShortPeriod<7, 6>, ShortPeriod<8, 7>>;

/// The horizontal reduction of `count` accumulation rows into destination rows from `dst`.
template <bool ShortForms, class T, int C>
void reduceColumns(const SuperTile<T>& tile, const float* const* rows, int64_t count, T* dst) {
    const SuperAxis& x = tile.x;
    const int64_t taps = x.taps;
    if (taps >= 32) {
        for (int64_t r = 0; r < count; ++r) {
            T* out = addBytes(dst, r * tile.dstStep);
            for (int64_t i = 0; i < tile.width; ++i) {
                const int64_t pixel = tile.offX + i, entry = pixel % x.dst * taps;
                const int64_t column = pixel / x.dst * x.src - tile.x0;
                for (int ch = 0; ch < C; ++ch) {
                    const float sum = laneSum<C>(rows[r] + ch, column, x.index + entry, x.weight + entry, taps);
                    storeValue(out + i * C + ch, tile.factor * sum);
                }
            }
        }
        return;
    }
    const RowParts parts(x, tile.offX, tile.width, tile.x0);
    withTapCount(taps, [&](auto taps) {
        bool inLanes = false;
        if constexpr (C == 1) {
            const auto inPeriods = [&]<int S, int D, class Taps>(ShortPeriod<S, D>, Taps taps) {
                // A period has the one tap count of its ratio; no other reaches it.
                constexpr int64_t kTaps = superTaps(S, D);
                if constexpr (kConstantTaps<Taps> == (kTaps > 4 ? 0 : kTaps)) {
                    if (x.src != S || x.dst != D) return false;
                    reducePeriods<ShortForms, S, D>(tile, rows, count, dst + parts.head, parts.wholeStart(S),
                                                    parts.periods, taps);
                    return true;
                }
                return false;
            };
            if (parts.periods >= kLanes)
                std::apply([&](auto... period) { inLanes = (inPeriods(period, taps) || ...); }, ShortPeriods{});
        }
        if (!inLanes) return reducePixels<ShortForms, T, C>(tile, rows, count, dst, 0, tile.width, taps);
        reducePixels<ShortForms, T, C>(tile, rows, count, dst, 0, parts.head, taps);
        reducePixels<ShortForms, T, C>(tile, rows, count, dst, parts.head + parts.periods * x.dst, tile.width, taps);
    });
}

}  // namespace bodies

/// Up to this many taps, a destination row sums its source rows a vector at a time in registers, in the accumulator's
/// order and with its bits, and writes no row of floats.
inline constexpr int64_t kTapsInRegisters = 64;

template <class T, int C>
void ownResizeSuperVert(const SuperTile<T>& tile) {
    const int64_t len = C * tile.width;
    const SuperAxis& y = tile.y;
    if (y.taps > kTapsInRegisters) {
        forEachVerticalPeriod(tile, len, [&](const float* const* rows, int64_t count, T* dst) {
            for (int64_t r = 0; r < count; ++r) {
                T* out = addBytes(dst, r * tile.dstStep);
                simd::forEachBlock<kLanes>(
                    len, [&](int64_t c, auto n) { storeValues(out + c, tile.factor * simd::load(rows[r] + c, n), n); });
            }
        });
        return;
    }
    for (int64_t i = 0; i < tile.height; ++i) {
        const int64_t row = tile.offY + i, entry = row % y.dst * y.taps;
        const T* period = addBytes(tile.src, (row / y.dst * y.src - tile.y0) * tile.srcStep);
        const T* sources[kTapsInRegisters];
        float weights[kTapsInRegisters];
        int taps = 0;
        for (int64_t t = 0; t < y.taps; ++t)
            if (const float w = y.weight[entry + t]; w != 0) {
                sources[taps] = addBytes(period, y.index[entry + t] * tile.srcStep);
                weights[taps++] = w;
            }
        T* out = addBytes(tile.dst, i * tile.dstStep);
        simd::forEachBlock<kLanes>(len, [&](int64_t c, auto n) {
            Vec<float> sum = 0.0f;
            for (int t = 0; t < taps; ++t)
                sum = simd::fma(Vec<float>(weights[t]), simd::loadAs<float>(sources[t] + c, n), sum);
            storeValues(out + c, tile.factor * sum, n);
        });
    }
}

template <class T, int C>
void ownResizeSuperHorz(const SuperTile<T>& tile) {
    const int64_t len = C * tile.columns;
    float* row = tile.rows[0];
    for (int64_t r = 0; r < tile.height; ++r) {
        const T* src = addBytes(tile.src, r * tile.srcStep);
        simd::forEachBlock<kLanes>(
            len, [&](int64_t c, auto n) { simd::store(row + c, simd::loadAs<float>(src + c, n), n); });
        bodies::reduceColumns<false, T, C>(tile, &row, 1, addBytes(tile.dst, r * tile.dstStep));
    }
}

template <class T, int C>
void ownResizeSuperGeneric(const SuperTile<T>& tile) {
    forEachVerticalPeriod(tile, C * tile.columns, [&](const float* const* rows, int64_t count, T* dst) {
        bodies::reduceColumns<C == 1, T, C>(tile, rows, count, dst);
    });
}

}  // namespace rvx::resize
