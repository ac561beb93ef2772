// What the kernels of this family share: runs of adjacent vectors, and the step from a format to template arguments.
#pragma once

#include "base/map_rows.h"
#include "core/copy/regions.h"

namespace rvx {

/// Calls f<T, Layout>() with the unsigned type and the layout of a format.
template <class F>
void withFormat(PixelFormat format, F f) {
    const auto withLayout = [&]<class T>(T) {
        if (format.channels == 1) f.template operator()<T, C1>();
        else if (format.channels == 3) f.template operator()<T, C3>();
        else if (format.keepsAlpha) f.template operator()<T, AC4>();
        else f.template operator()<T, C4>();
    };
    if (format.elementBytes == 1) withLayout(uint8_t{});
    else if (format.elementBytes == 2) withLayout(uint16_t{});
    else if (format.elementBytes == 4) withLayout(uint32_t{});
    else withLayout(uint64_t{});
}

/// Vectors that follow each other in memory.
template <class T, size_t Length>
using Run = std::array<simd::Vec<T>, Length>;

/// The fewest vectors that hold a whole number of pixels.
template <class Layout>
inline constexpr int kRunLength = Layout::kChannels == 3 ? 3 : 1;

/// The run whose vector k is vector(k), for a compile-time k.
template <int Length, class F>
RVX_INLINE auto makeRun(F vector) {
    std::array<decltype(vector(std::integral_constant<int, 0>{})), Length> run;
    simd::unroll<Length>([&](auto k) RVX_INLINE_LAMBDA { run[k] = vector(k); });
    return run;
}

template <class Pick, int First>
struct PickFrom {
    constexpr int operator()(int i) const { return Pick{}(First + i); }
};

/// As simd::shuffle: element i of the run is v[pick(i)].
template <int Length, class T, int M, class Pick>
RVX_INLINE Run<T, Length> shuffleToRun(simd::Vec<T, M> v, Pick) {
    return makeRun<Length>([&](auto k) RVX_INLINE_LAMBDA {
        return simd::shuffle<simd::kLanes<T>>(v, PickFrom<Pick, k * simd::kLanes<T>>{});
    });
}

/// Calls f(k, offset, count) for each vector of a run that holds any of its `count` elements. An access without lanes
/// would still wait for its cache line.
template <class T, int Length, class F>
RVX_INLINE void forEachVector(auto count, F f) {
    constexpr int N = simd::kLanes<T>;
    simd::unroll<Length>([&](auto k) RVX_INLINE_LAMBDA {
        if (k * N < simd::countOf<Length * N>(count)) f(k, k * N, simd::countFrom<N>(count, k * N));
    });
}

template <int Length, class T>
RVX_INLINE Run<T, Length> loadRun(const T* p, auto count) {
    Run<T, Length> run{};
    forEachVector<T, Length>(
        count, [&](int k, int offset, auto lanes) RVX_INLINE_LAMBDA { run[k] = simd::load(p + offset, lanes); });
    return run;
}

/// Stores runs. In a call that reads and writes `footprint` bytes too many for the caches, those that happen to be whole
/// and aligned go past them.
class RunWriter {
public:
    RunWriter() = default;
    explicit RunWriter(int64_t footprint) : streams_(worthStreaming(footprint)) {}
    RunWriter(const RunWriter&) = delete;
    ~RunWriter() {
        if (streams_) simd::fenceStreams();
    }

    template <bool KeepAlpha = false, class T, size_t Length, class Count>
    RVX_INLINE void store(T* p, const Run<T, Length>& run, Count count) const {
        if (!KeepAlpha && std::is_same_v<Count, simd::Whole> && streams_ && bytesToAlignment(p) == 0) {
            forEachVector<T, Length>(
                count, [&](int k, int offset, auto) RVX_INLINE_LAMBDA { simd::stream(p + offset, run[k]); });
            return;
        }
        forEachVector<T, Length>(count, [&](int k, int offset, auto lanes) RVX_INLINE_LAMBDA {
            if constexpr (KeepAlpha) simd::storeBlended(p + offset, run[k], colorLanes<T>(), lanes);
            else simd::store(p + offset, run[k], lanes);
        });
    }

private:
    const bool streams_ = false;
};

/// Copies three-channel rows of 1- or 2-byte elements with their pixels in order or reversed, each channel c from
/// channel from[c]. Returns false, having done nothing, where that would not be quicker or the source is the
/// destination.
bool moveInBlocks(Rows<const uint8_t> src, Rows<uint8_t> dst, Size size, int elementBytes,
                  const std::array<int, 3>& from, bool reversed);

/// Calls block(x, y, count) for the `length` elements of each row, N at a time.
template <int N, class F>
RVX_INLINE void forEachRowBlock(int64_t length, int64_t height, F block) {
    for (int64_t y = 0; y < height; ++y)
        simd::forEachBlock<N>(length, [&](int64_t x, auto count) RVX_INLINE_LAMBDA { block(x, y, count); });
}

}  // namespace rvx
