// The element-wise row walker.
#pragma once

#include <algorithm>

#include "base/carver.h"
#include "base/float_scope.h"
#include "base/geometry.h"
#include "base/layout.h"
#include "base/rows.h"
#include "base/streaming.h"
#include "simd/simd.h"

namespace rvx {

/// What a walk may do besides going row by row through the caches.
struct Walk {
    bool mergeRows = false;  ///< Take contiguous images as one long row.
    bool stream = false;  ///< Store a large destination past the caches.
};
inline constexpr Walk kRowByRow{}, kMergeRows{.mergeRows = true}, kMergeAndStream{.mergeRows = true, .stream = true};

/// A source of mapRows that has the same value in every pixel. Make it with perChannel.
template <class T, int Period>
struct Constants {
    T values[Period];
};

/// The address of a constant that C1 forms take by value and the other layouts as an array.
template <class Constant>
inline const auto* valuesOf(const Constant& constant) {
    if constexpr (std::is_pointer_v<Constant>) return constant;
    else return &constant;
}

/// From the layout's kColors values, each converted to T.
template <class Layout, class T = void, class Value>
inline auto perChannel(const Value* pValues) {
    // All layouts but C3 repeat after four elements, and so share their kernels.
    Constants<std::conditional_t<std::is_void_v<T>, Value, T>, Layout::kChannels == 3 ? 3 : 4> constants;
    for (int i = 0; i < int(std::size(constants.values)); ++i)
        constants.values[i] = loadValue(pValues + i % Layout::kColors);
    return constants;
}

/// Whether some channel's bounds are in the wrong order. A NaN never is.
template <class T, int Period>
inline bool anyAbove(const Constants<T, Period>& lower, const Constants<T, Period>& upper) {
    for (int i = 0; i < Period; ++i)
        if (lower.values[i] > upper.values[i]) return true;
    return false;
}

/// The lanes that hold colours when N lanes start at a pixel of four channels.
template <class T, int N = simd::kLanes<T>>
RVX_INLINE simd::Mask<T, N> colorLanes() {
    return simd::maskFromBits<T, N>(0x7777'7777'7777'7777);
}

namespace detail {

/// Reads N lanes at a time from one source, kElementBytes of memory an element. A block must start at a multiple of
/// kGranule elements.
template <class Source, int N>
struct Reader;

template <class T, int N>
struct Reader<Rows<const T>, N> {
    static constexpr int kGranule = 1, kElementBytes = sizeof(T);
    Rows<const T> rows;

    RVX_INLINE explicit Reader(Rows<const T> source) : rows(source) {}
    RVX_INLINE bool isContiguous(int64_t length) const { return rows.isContiguous(length); }
    RVX_INLINE auto read(int64_t x, int64_t y, auto count) const { return simd::load<N>(rows[y] + x, count); }
};

template <class T, int Period, int N>
struct Reader<Constants<T, Period>, N> {
    static constexpr int kGranule = N % Period == 0 ? Period : 1, kElementBytes = 0;
    simd::Vec<T, N> phases[N % Period == 0 ? 1 : Period];

    RVX_INLINE explicit Reader(const Constants<T, Period>& source) {
        const auto values = simd::load(source.values, Period);
        simd::unroll<sizeof phases / sizeof phases[0]>([&](auto phase) RVX_INLINE_LAMBDA {
            phases[phase] = simd::shuffle<N>(values, [](int i) { return (i + decltype(phase)::value) % Period; });
        });
    }
    RVX_INLINE bool isContiguous(int64_t) const { return true; }
    RVX_INLINE auto read(int64_t x, int64_t, auto) const { return phases[uint64_t(x) % std::size(phases)]; }
};

template <class Source>
inline constexpr int kLanesOf = 0;
template <class T>
inline constexpr int kLanesOf<Rows<T>> = simd::kLanes<T>;
template <class T, int Period>
inline constexpr int kLanesOf<Constants<T, Period>> = simd::kLanes<T>;

/// Gives the lanes that are no pixel's colour a value that raises nothing.
template <bool KeepAlpha, class Op, class T, int N, class Count>
RVX_INLINE simd::Vec<T, N> withIdleLanes(simd::Vec<T, N> v, Count count) {
    constexpr bool kTail = !std::is_same_v<Count, simd::Whole>;
    // By bits: a select would turn the load into a masked one, which some processors do not prefetch for.
    const auto withAlpha = [&v](T idle) RVX_INLINE_LAMBDA {
        const auto alpha = simd::bitCast<T>(simd::generate<simd::Signed<T>, N>([](int i) { return -(i % 4 == 3); }));
        return (v & ~alpha) | (alpha & idle);
    };
    if constexpr (requires { Op::kIdle; }) {
        if constexpr (kTail) v = simd::select(simd::firstLanes<T, N>(count), v, T(Op::kIdle));
        if constexpr (KeepAlpha) v = withAlpha(T(Op::kIdle));
    } else if constexpr (KeepAlpha && std::is_floating_point_v<T>) {
        v = withAlpha(0);
    }
    return v;
}

template <bool KeepAlpha, Walk How, int N, class T, class Op, class... Readers>
RVX_INLINE void walk(int64_t length, int64_t height, Rows<T> dst, Op& op, const Readers&... readers) {
    constexpr int kGranule = std::max({KeepAlpha ? 4 : 1, Readers::kGranule...});
    constexpr int64_t kWorthAligning = 8 * N;

    if (How.mergeRows && dst.isContiguous(length) && (readers.isContiguous(length) && ...))
        length *= std::exchange(height, 1);

    const auto block = [&](T* row, int64_t x, int64_t y, auto count, bool streams) RVX_INLINE_LAMBDA {
        const simd::Vec<T, N> result = op(withIdleLanes<KeepAlpha, Op>(readers.read(x, y, count), count)...);
        if constexpr (KeepAlpha) simd::storeBlended(row + x, result, colorLanes<T, N>(), count);
        else if (std::is_same_v<decltype(count), simd::Whole> && streams) simd::stream(row + x, result);
        else simd::store(row + x, result, count);
    };
    // A row shorter than a vector is one partial block of the same count in every row, and has nothing to align. Walked
    // without the tests for a head, a small region takes half the time.
    if (length < N) {
        for (int64_t y = 0; length && y < height; ++y) block(dst[y], 0, y, length, false);
        return;
    }

    const int64_t footprint = length * height * (int64_t{sizeof(T)} + ... + Readers::kElementBytes);
    const bool large = How.stream && !KeepAlpha && worthStreaming(footprint);
    // Keeping alpha loads each line of the destination before storing it, which the processor fetches ahead for.
    const bool fetches = !KeepAlpha && !large && worthFetchingAhead(footprint);
    for (int64_t y = 0; y < height; ++y) {
        T* const row = dst[y];
        const int64_t gap = bytesToAlignment(row);
        const bool aligns = length >= kWorthAligning && gap % (kGranule * sizeof(T)) == 0;
        const bool streams = large && aligns;

        // The head before the first aligned address and the tail share one copy of the partial block.
        int64_t x = 0, part = aligns ? gap / int64_t{sizeof(T)} : 0;
        do {
            if (part) block(row, x, y, part, streams);
            x += part;
            // Stores through the caches ask for their lines ahead, as far as the row goes.
            for (constexpr int64_t kAhead = kStoreAheadBytes / sizeof(T); fetches && x + kAhead + N <= length; x += N) {
                fetchAheadOfStores<N * sizeof(T)>(row + x);
                block(row, x, y, simd::whole, false);
            }
            for (; x + N <= length; x += N) block(row, x, y, simd::whole, streams);
            part = length - x;
        } while (part);
    }
    if (large) simd::fenceStreams();
}

template <bool KeepAlpha, Walk How, class T, class Op, class... Sources>
RVX_OUT_OF_LINE Op mapElements(int64_t length, int64_t height, Rows<T> dst, const Op& start, Sources... sources) {
    constexpr int N = std::max({simd::kLanes<T>, kLanesOf<Sources>...});
    Op op = start;
    walk<KeepAlpha, How, N>(length, height, dst, op, Reader<Sources, N>(sources)...);
    return op;
}

template <class T>
inline Rows<const T> readOnly(Rows<T> rows) {
    return rows;
}
template <class T, int Period>
inline Constants<T, Period> readOnly(Constants<T, Period> constants) {
    return constants;
}

}  // namespace detail

/// Stores op(sources...) in every element of the destination's region, except for the alpha of AC4.
///
/// A source is a Rows or a perChannel constant. The operation takes one vector from each and returns the destination's;
/// all have the lane count of the narrowest type among them. Rows run forward, and the destination may be a source.
/// If the operation has a member `kIdle`, its arguments hold that value in alpha lanes and beyond a row's end.
/// The walk returns the operation as it left it, which lets an operation collect warnings.
template <class Layout, Walk How = kRowByRow, class T, class Op, class... Sources>
inline Op mapRows(Size size, Rows<T> dst, const Op& op, Sources... sources) {
    return detail::mapElements<Layout::kKeepsAlpha, How>(size.width * Layout::kChannels, size.height, dst, op,
                                                         detail::readOnly(sources)...);
}

}  // namespace rvx
