// Reversing the order of pixels and of rows.
#include "core/copy/runs.h"

namespace rvx {
namespace {

/// Loads `count` elements with their pixels in reverse order.
template <class Layout, class T>
RVX_INLINE auto loadReversed(const T* p, auto count) {
    constexpr int N = simd::kLanes<T>, C = Layout::kChannels, kLength = kRunLength<Layout>;
    // A partial run is loaded against the end of the vectors, so that the reversal brings it to their start.
    const T* const end = p + simd::countOf<kLength * N>(count);
    // Vectors that a partial count does not reach are never loaded, so they need a defined value
    // before the shuffle reads them.
    Run<T, kLength> run{};
    forEachVector<T, kLength>(count, [&](int k, int offset, auto lanes) RVX_INLINE_LAMBDA {
        // The run is filled from its back. With three channels, 16 lanes and 21 elements, elements
        // 5 to 20 go to run[2], and elements 0 to 4 to the last five lanes of run[1].
        run[kLength - 1 - k] = simd::loadLast(end - offset, lanes);
    });
    // Pixels change places but their channels keep their order. In a run of 48 elements with three
    // channels, outputs 0, 1, 2 take 45, 46, 47, and output 3 takes 42.
    return shuffleToRun<kLength>(simd::joinAll(run), [](int i) { return kLength * N - C - i / C * C + i % C; });
}

template <class Layout, class T>
RVX_OUT_OF_LINE void copyReversed(Rows<const T> src, Rows<T> dst, Size size) {
    constexpr int kBlock = kRunLength<Layout> * simd::kLanes<T>;
    const int64_t length = size.width * Layout::kChannels;
    const RunWriter writer(2 * size.width * size.height * kPixelBytes<T, Layout>);
    forEachRowBlock<kBlock>(length, size.height, [&](int64_t x, int64_t y, auto count) RVX_INLINE_LAMBDA {
        // The source block ends as far from the row's end as x is from its start. For 60 elements
        // in blocks of 48, x = 0 reads from 12 and x = 48 reads the remaining 12 from 0.
        const int64_t opposite = length - x - simd::countOf<kBlock>(count);
        writer.store<Layout::kKeepsAlpha>(dst[y] + x, loadReversed<Layout>(src[y] + opposite, count), count);
    });
}

/// Exchanges two regions, with or without reversing their rows.
template <class Layout, bool Reversed, class T>
RVX_OUT_OF_LINE void exchange(Rows<T> first, Rows<T> second, Size size) {
    constexpr int kBlock = kRunLength<Layout> * simd::kLanes<T>;
    const int64_t length = size.width * Layout::kChannels;
    // Built without a footprint, this writer never streams.
    const RunWriter writer;
    forEachRowBlock<kBlock>(length, size.height, [&](int64_t x, int64_t y, auto count) RVX_INLINE_LAMBDA {
        const auto load = [&](const T* p) RVX_INLINE_LAMBDA {
            if constexpr (Reversed) return loadReversed<Layout>(p, count);
            else return loadRun<kRunLength<Layout>>(p, count);
        };
        T* const a = first[y] + x;
        T* const b = second[y] + (Reversed ? length - x - simd::countOf<kBlock>(count) : x);
        // Both blocks must be in registers before the first store, which overwrites a.
        const auto fromA = load(a), fromB = load(b);
        writer.store<Layout::kKeepsAlpha>(a, fromB, count);
        writer.store<Layout::kKeepsAlpha>(b, fromA, count);
    });
}

}  // namespace

void reverseColumns(SrcRows src, DstRows dst, Size size, PixelFormat format) {
    withFormat(format, [&]<class T, class Layout>() {
        if constexpr (Layout::kChannels == 3 && sizeof(T) <= 2)
            if (moveInBlocks(src, dst, size, sizeof(T), {0, 1, 2}, true)) return;
        copyReversed<Layout>(src.as<T>(), dst.as<T>(), size);
    });
}

void mirrorInPlace(DstRows image, Size size, RvxiAxis axis, PixelFormat format) {
    withFormat(format, [&]<class T, class Layout>() {
        const Rows<T> rows = image.as<T>();
        // An odd height leaves the middle row out of the pairs: 5 rows give 2 pairs, and row 2
        // remains.
        const int64_t pairs = axis == rvxAxisVertical ? 0 : size.height / 2;
        const Size upperHalf{size.width, pairs};
        if (axis == rvxAxisHorizontal) return exchange<Layout, false>(rows, rows.flipped(size.height), upperHalf);
        // For the vertical axis pairs is 0, so this does nothing and every row is left to the step
        // below.
        exchange<Layout, true>(rows, rows.flipped(size.height), upperHalf);

        // Each row without a partner exchanges its own halves.
        const Size leftHalf{size.width / 2, size.height - 2 * pairs};
        // The right half starts after the middle pixel of an odd width. With 5 pixels the left
        // half is 0 and 1, the right half starts at 3, and pixel 2 stays where it is.
        const int64_t rightHalf = (size.width - leftHalf.width) * Layout::kChannels;
        exchange<Layout, true>(rows.from(0, pairs), rows.from(rightHalf, pairs), leftHalf);
    });
}

}  // namespace rvx
