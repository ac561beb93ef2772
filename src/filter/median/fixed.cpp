#include <algorithm>
#include <array>

#include "base/map_rows.h"
#include "filter/median/kernels.h"
#include "filter/median/networks.h"
#include "simd/control.h"

namespace rvx::filter::median {
namespace {

/// A register's lanes: each lane is a pixel of its own, so the width changes no result, and the networks keep more
/// of their values in registers than in vectors of two halves.
template <class T>
inline constexpr int kRegisterLanes = simd::kRegisterLanes<T>;
template <class T>
using Register = simd::Vec<T, kRegisterLanes<T>>;

/// Stores a vector of medians, leaving alpha as it is where the job keeps it.
template <class T, class V, class Count>
RVX_INLINE void storeMedians(const Job<T>& job, T* p, V v, Count count) {
    if (job.keepsAlpha) simd::storeBlended(p, v, colorLanes<T, V::kSize>(), count);
    else simd::store(p, v, count);
}

/// Runs `network(at)` over every vector of the block, where at(row, column) loads the pixels of one place of the
/// windows. A row's last vector loads and stores only its own lanes.
template <class T, class Network>
void walk(const Job<T>& job, int64_t rowsAtOnce, Network network) {
    constexpr int64_t kLanes = kRegisterLanes<T>;
    const Windows<T>& windows = job.windows;
    for (int64_t y = 0; y < windows.height; y += rowsAtOnce) {
        const int64_t rows = std::min(rowsAtOnce, windows.height - y);
        const auto step = [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
            const auto at = [&](int64_t row, int64_t column) RVX_INLINE_LAMBDA {
                return simd::load<kLanes>(windows.src[y + row] + x + column * windows.channels, count);
            };
            const auto results = network(at, rows);
            for (int64_t i = 0; i < rows; ++i) storeMedians(job, job.dst[y + i] + x, results[i], count);
        };
        int64_t x = 0;
        for (; x + kLanes <= windows.length; x += kLanes) step(x, simd::whole);
        if (x < windows.length) step(x, windows.length - x);
    }
}

/// A square's median from columns sorted once for each row: `sort(at)` orders the Side values of a column of the
/// windows into Side planes, and `combine(at)` takes the median from at(plane, column) of the sorted columns. The
/// columns of a part of a row wait in planes on the stack, from which each output loads them shifted. This pays where
/// a column sort costs more than the loads and stores that it saves: from 5 x 5 on.
template <int Side, class T, class Sort, class Combine>
void walkSortedColumns(const Job<T>& caller, Sort sort, Combine combine) {
    using V = Register<T>;
    constexpr int64_t kLanes = kRegisterLanes<T>, kPart = 16 * kLanes, kMostSpan = 4 * (Side - 1);
    // A copy of its own, which no store to the planes can change, so that its fields stay in registers.
    const Job<T> job = caller;
    const Windows<T>& windows = job.windows;
    const int64_t span = (Side - 1) * windows.channels;
    alignas(64) T planes[Side][kPart + kMostSpan + kLanes] = {};
    for (int64_t y = 0; y < windows.height; ++y)
        for (int64_t first = 0; first < windows.length; first += kPart) {
            const int64_t length = std::min(kPart, windows.length - first), columns = length + span;
            const auto sortColumns = [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
                const auto at = [&](int64_t row) RVX_INLINE_LAMBDA {
                    return simd::load<kLanes>(windows.src[y + row] + first + x, count);
                };
                const std::array<V, Side> sorted = sort(at);
                for (int k = 0; k < Side; ++k) simd::store(planes[k] + x, sorted[k]);
            };
            int64_t sorted = 0;
            for (; sorted + kLanes <= columns; sorted += kLanes) sortColumns(sorted, simd::whole);
            if (sorted < columns) sortColumns(sorted, columns - sorted);
            T* const out = job.dst[y] + first;
            const auto step = [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
                const auto at = [&](int plane, int64_t column) RVX_INLINE_LAMBDA {
                    return simd::load<kLanes>(planes[plane] + x + column * windows.channels);
                };
                storeMedians(job, out + x, combine(at), count);
            };
            int64_t x = 0;
            for (; x + kLanes <= length; x += kLanes) step(x, simd::whole);
            if (x < length) step(x, length - x);
        }
}

/// Single-precision values from +0 to +inf, without NaNs, compare as their bits do as integers, and no two of them are
/// equal without having the same bits: on them integer minima and maxima give a network's results bit for bit, and
/// they run on twice as many of the processor's ports as those of floats. A caller's denormals-are-zero mode makes the
/// float instructions rank subnormals as zeros, and keeps every row with them.
template <class T>
inline constexpr bool kRanksBits = std::is_same_v<T, float>;

/// Whether all the values that it has looked at rank on their bits.
struct BitsRank {
    simd::Vec<uint32_t, kRegisterLanes<float>> highest = 0;

    RVX_INLINE void look(simd::Vec<uint32_t, kRegisterLanes<float>> bits) { highest = simd::max(highest, bits); }
    RVX_INLINE bool holds() const { return !simd::any(highest > 0x7F80'0000u); }
};

/// Lanes By on of a, then the first By lanes of b.
template <int By, class V>
RVX_INLINE V shiftedIn(V a, V b) {
    return simd::shuffle<V::kSize>(simd::join(a, b), [](int i) { return i + By; });
}

/// One row of 3 x 3 medians of floats, whose windows start at rows[0] to rows[2], each of length + 2 Distance
/// elements: each vector of columns is sorted once, in lanes of type Lane, and the centre and right columns of its
/// windows are shifted in from the next vector, which stays in registers for the next step. The same elements of
/// rows[3] are looked at on the way, which also brings them closer for the next row; the result is whether they rank
/// on their bits.
template <int Distance, class Lane, class T>
RVX_INLINE bool medianRowInRegisters(const Job<T>& job, const T* const (&rows)[4], T* out) {
    using V = simd::Vec<Lane, kRegisterLanes<T>>;
    constexpr int64_t kLanes = kRegisterLanes<T>;
    const int64_t length = job.windows.length, columns = length + 2 * Distance;
    BitsRank ahead;
    const auto sortAt = [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
        const auto at = [&](int r) RVX_INLINE_LAMBDA { return simd::load<kLanes>(rows[r] + x, count); };
        if constexpr (kRanksBits<T>) ahead.look(simd::bitCast<uint32_t>(at(3)));
        return sortColumn3(simd::bitCast<Lane>(at(0)), simd::bitCast<Lane>(at(1)), simd::bitCast<Lane>(at(2)));
    };
    Sorted3<V> left = columns >= kLanes ? sortAt(0, simd::whole) : sortAt(0, columns);
    const auto step = [&](int64_t x, auto nextCount, auto count) RVX_INLINE_LAMBDA {
        Sorted3<V> next = left;
        if constexpr (std::is_same_v<decltype(nextCount), simd::Whole>) next = sortAt(x + kLanes, nextCount);
        else if (nextCount > 0) next = sortAt(x + kLanes, nextCount);
        const auto from = [&]<int By>(std::integral_constant<int, By>) RVX_INLINE_LAMBDA {
            return Sorted3<V>{shiftedIn<By>(left.low, next.low), shiftedIn<By>(left.mid, next.mid),
                              shiftedIn<By>(left.high, next.high)};
        };
        const V medians = medianOfSorted3x3(left, from(std::integral_constant<int, Distance>{}),
                                            from(std::integral_constant<int, 2 * Distance>{}));
        storeMedians(job, out + x, simd::bitCast<T>(medians), count);
        left = next;
    };
    int64_t x = 0;
    for (; x + 3 * kLanes <= columns; x += 2 * kLanes)
        step(x, simd::whole, simd::whole), step(x + kLanes, simd::whole, simd::whole);
    for (; x < length; x += kLanes) step(x, columns - x - kLanes, std::min(kLanes, length - x));
    return ahead.holds();
}

/// The 3 x 3 median of floats, a row at a time from registers. Rows whose values all lie from +0 to +inf without NaNs,
/// as the values of images mostly do, are ranked on their bits; each row of the windows is looked at once for that, on
/// the way through the row above it where there is one.
template <int Distance, class T>
void walkSquare3InRegisters(const Job<T>& caller) {
    constexpr int64_t kLanes = kRegisterLanes<T>;
    // A copy of its own, which no store of medians can change, so that its fields stay in registers.
    const Job<T> job = caller;
    const Windows<T>& windows = job.windows;
    const int64_t columns = windows.length + 2 * Distance, last = windows.height + 1;
    bool onBits[4] = {};
    const bool mayRankBits = kRanksBits<T> && !(ownGetMxcsr() & mxcsr::kDenormalsAreZero);
    if (mayRankBits)
        for (int64_t row = 0; row < std::min<int64_t>(3, last + 1); ++row) {
            BitsRank rank;
            simd::forEachBlock<kLanes>(columns, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
                rank.look(simd::bitCast<uint32_t>(simd::load<kLanes>(windows.src[row] + x, count)));
            });
            onBits[row] = rank.holds();
        }
    for (int64_t y = 0; y < windows.height; ++y) {
        const T* const rows[4] = {windows.src[y], windows.src[y + 1], windows.src[y + 2],
                                  windows.src[std::min(y + 3, last)]};
        bool& ahead = onBits[(y + 3) % 4];
        if constexpr (kRanksBits<T>)
            if (mayRankBits && onBits[y % 4] && onBits[(y + 1) % 4] && onBits[(y + 2) % 4]) {
                ahead = medianRowInRegisters<Distance, int32_t>(job, rows, job.dst[y]);
                continue;
            }
        ahead = medianRowInRegisters<Distance, T>(job, rows, job.dst[y]);
    }
}

/// The integer 5 x 5 median, two output rows at a time. Each row of the windows is sorted across its five columns
/// once, into a ring of six rows, so that the planes run down the window instead of across it; the two outputs above
/// each other share four of their rows, and order each plane's four shared values once. On integers every exact
/// selection gives the same bits, so the order of the operands is free here, as it is not for floats. Strips of the
/// row in bands of rows keep the ring on the stack and the band's source rows in the caches.
template <class T>
void walkSortedRowPairs5(const Job<T>& job) {
    using V = Register<T>;
    constexpr int64_t kLanes = kRegisterLanes<T>, kStrip = 1024 / int64_t{sizeof(T)}, kBand = 64;
    const Windows<T>& windows = job.windows;
    const int64_t channels = windows.channels;
    alignas(64) T ring[6][5][kStrip] = {};
    for (int64_t band = 0; band < windows.height; band += kBand)
        for (int64_t first = 0; first < windows.length; first += kStrip) {
            const int64_t length = std::min(kStrip, windows.length - first),
                          end = std::min(band + kBand, windows.height);
            const auto overLength = [&](auto f) RVX_INLINE_LAMBDA {
                int64_t x = 0;
                for (; x + kLanes <= length; x += kLanes) f(x, simd::whole);
                if (x < length) f(x, length - x);
            };
            const auto sortRow = [&](int64_t row) {
                const T* const src = windows.src[row] + first;
                T(&planes)[5][kStrip] = ring[row % 6];
                overLength([&](int64_t x, auto count) RVX_INLINE_LAMBDA {
                    const auto at = [&](int64_t column) RVX_INLINE_LAMBDA {
                        return simd::load<kLanes>(src + x + column * channels, count);
                    };
                    const Sorted5<V> sorted = sortColumn5(at(0), at(1), at(2), at(3), at(4));
                    for (int k = 0; k < 5; ++k) simd::store(planes[k] + x, sorted.s[k]);
                });
            };
            for (int64_t row = band; row < band + 4; ++row) sortRow(row);
            for (int64_t y = band; y < end; y += 2) {
                const bool pair = y + 1 < end;
                sortRow(y + 4);
                if (pair) sortRow(y + 5);
                const T(*rows[6])[kStrip];
                for (int r = 0; r < 6; ++r) rows[r] = ring[(y + r) % 6];
                T* const upperOut = job.dst[y] + first;
                T* const lowerOut = pair ? job.dst[y + 1] + first : nullptr;
                overLength([&](int64_t x, auto count) RVX_INLINE_LAMBDA {
                    const auto plane = [&]<int K>(std::integral_constant<int, K>) RVX_INLINE_LAMBDA {
                        const auto at = [&](int r) RVX_INLINE_LAMBDA { return simd::load<kLanes>(rows[r][K] + x); };
                        const PlaneFour<V> shared = orderFour(at(1), at(2), at(3), at(4));
                        return std::array{ranksOfPlane<K>(shared, at(0)), ranksOfPlane<K>(shared, at(5))};
                    };
                    const auto p0 = plane(std::integral_constant<int, 0>{}),
                               p1 = plane(std::integral_constant<int, 1>{});
                    const auto p2 = plane(std::integral_constant<int, 2>{}),
                               p3 = plane(std::integral_constant<int, 3>{});
                    const auto p4 = plane(std::integral_constant<int, 4>{});
                    storeMedians(job, upperOut + x, medianOfPlanes(p0[0], p1[0], p2[0], p3[0], p4[0]), count);
                    if (pair) storeMedians(job, lowerOut + x, medianOfPlanes(p0[1], p1[1], p2[1], p3[1], p4[1]), count);
                });
            }
        }
}

template <class V>
struct One {
    V value;
    V operator[](int64_t) const { return value; }
};
template <class V>
struct Two {
    V values[2];
    V operator[](int64_t i) const { return values[i]; }
};

template <class T>
void filterShape(Shape shape, const Job<T>& job) {
    using V = Register<T>;
    const auto one = [&](auto network) RVX_INLINE_LAMBDA {
        walk(job, 1, [&](auto at, int64_t) RVX_INLINE_LAMBDA { return One<V>{network(at)}; });
    };
    switch (shape) {
    case Shape::column3:
        return one([](auto at) RVX_INLINE_LAMBDA { return medianOfColumn3(at(0, 0), at(1, 0), at(2, 0)); });
    case Shape::column5:
        if (!job.pairsRows)
            return one([](auto at) RVX_INLINE_LAMBDA {
                return medianOfColumn5(at(0, 0), at(1, 0), at(2, 0), at(3, 0), at(4, 0));
            });
        // Both rows of a pair clamp their outer value between the middles of the four rows that they share.
        return walk(job, 2, [](auto at, int64_t rows) RVX_INLINE_LAMBDA {
            const Middles<V> m = middlesOf(at(1, 0), at(2, 0), at(3, 0), at(4, 0));
            if (rows == 1) return Two<V>{{clampColumn5(at(0, 0), middlesOf(at(1, 0), at(2, 0), at(3, 0), at(4, 0)))}};
            return Two<V>{{clampColumn5(at(0, 0), m), clampColumn5(at(5, 0), m)}};
        });
    case Shape::row3: return one([](auto at) RVX_INLINE_LAMBDA { return medianOfRow3(at(0, 0), at(0, 1), at(0, 2)); });
    case Shape::row5:
        return one([](auto at)
                       RVX_INLINE_LAMBDA { return medianOfRow5(at(0, 0), at(0, 1), at(0, 2), at(0, 3), at(0, 4)); });
    case Shape::square3:
        // Float minima and maxima cost more than shifting sorted columns; small integers the other way round. Doubles
        // come in one channel only.
        if constexpr (std::is_same_v<T, double>) return walkSquare3InRegisters<1>(job);
        if constexpr (std::is_same_v<T, float>) {
            if (job.windows.channels == 1) return walkSquare3InRegisters<1>(job);
            if (job.windows.channels == 3) return walkSquare3InRegisters<3>(job);
            return walkSquare3InRegisters<4>(job);
        }
        return one([](auto at) RVX_INLINE_LAMBDA {
            const auto column = [&](int64_t x) RVX_INLINE_LAMBDA { return sortColumn3(at(0, x), at(1, x), at(2, x)); };
            return medianOfSorted3x3(column(0), column(1), column(2));
        });
    case Shape::square5:
        if constexpr (std::is_integral_v<T>) return walkSortedRowPairs5(job);
        return walkSortedColumns<5>(
            job,
            [](auto at) RVX_INLINE_LAMBDA {
                const Sorted5<V> c = sortColumn5(at(0), at(1), at(2), at(3), at(4));
                return std::array{c.s[0], c.s[1], c.s[2], c.s[3], c.s[4]};
            },
            [](auto at) RVX_INLINE_LAMBDA {
                const auto column = [&](int64_t x) RVX_INLINE_LAMBDA {
                    return Sorted5<V>{{at(0, x), at(1, x), at(2, x), at(3, x), at(4, x)}};
                };
                const Sorted5<V> columns[5] = {column(0), column(1), column(2), column(3), column(4)};
                return medianOfSorted5x5(columns);
            });
    case Shape::cross3:
        return one([](auto at)
                       RVX_INLINE_LAMBDA { return medianOfColumn5(at(1, 1), at(0, 1), at(1, 0), at(1, 2), at(2, 1)); });
    case Shape::cross5:
        // Any three triples of nine values give their median as the columns of a square do.
        return one([](auto at) RVX_INLINE_LAMBDA {
            return medianOfSorted3x3(sortColumn3(at(2, 0), at(2, 1), at(2, 2)),
                                     sortColumn3(at(2, 3), at(2, 4), at(0, 2)),
                                     sortColumn3(at(1, 2), at(3, 2), at(4, 2)));
        });
    default: {
        const auto centre = [&]<int Weight>(std::integral_constant<int, Weight>) {
            one([](auto at) RVX_INLINE_LAMBDA {
                V around[8] = {at(0, 0), at(0, 1), at(0, 2), at(1, 0), at(1, 2), at(2, 0), at(2, 1), at(2, 2)};
                return medianOfWeightedCentre<Weight>(at(1, 1), around);
            });
        };
        if (shape == Shape::centre3) return centre(std::integral_constant<int, 3>{});
        if (shape == Shape::centre5) return centre(std::integral_constant<int, 5>{});
        return centre(std::integral_constant<int, 7>{});
    }
    }
}

}  // namespace

template <class T>
void filterFixed(Shape shape, const Job<T>& job) {
    filterShape(shape, job);
}

template void filterFixed(Shape, const Job<Rvx8u>&);
template void filterFixed(Shape, const Job<Rvx16u>&);
template void filterFixed(Shape, const Job<Rvx16s>&);
template void filterFixed(Shape, const Job<Rvx32f>&);
template void filterFixed(Shape, const Job<Rvx64f>&);

}  // namespace rvx::filter::median
