// The source positions of a run of destination pixels, and the loop that samples them.
//
// Positions are sums, not products: the pixels of a run form groups, and each group is the one before it plus that
// one's size times the step of a column. What remains after the last whole group forms groups of 4, 2 and 1. Callers
// can see the last bits of these sums, so the group width belongs to a kernel's definition, whatever the vector width.
#pragma once

#include <bit>

#include "base/float_scope.h"
#include "geometry/warp/tile.h"
#include "simd/simd.h"

namespace rvx::warp {

/// The pixels that a kernel handles at a time.
inline constexpr int kBatch = 16;
using Coordinates = simd::Vec<double, kBatch>;

/// How the first group of a run gets its positions.
enum class Seed {
    twoProducts,  ///< The first two pixels are mapped, and the others lie 2 or 4 steps beyond an earlier one.
    oneProduct,  ///< The first pixel is mapped, and pixel k lies k steps beyond it.
};

/// One coordinate along a run.
template <int Group, Seed kSeed>
class Chain {
    using Eight = simd::Vec<double, 8>;

public:
    /// `bias` is added once, to the mapped positions, and carried along.
    RVX_INLINE Chain(double rowStart, double step, int64_t column, std::optional<double> bias) : step_(step) {
        constexpr int kMapped = kSeed == Seed::twoProducts ? 2 : 1;
        next_ = simd::fma(simd::generate<double>([](int i) { return i % kMapped; }) + double(column), step, rowStart);
        if (bias) next_ += *bias;
        first_ = simd::lane(next_, 0);
        if constexpr (kSeed == Seed::oneProduct) {
            for (int k = 1; k < Group; ++k) advanceLanes(0xFF / ((1 << Group) - 1) << k, k);
        } else {
            if (Group > 2) advanceLanes(0b11001100, 2);
            if (Group > 4) advanceLanes(0b11110000, 4);
        }
        for (int k = Group; k < 8; k += Group) advanceLanes(0xFF << k, Group);
    }

    /// The next batch, of which `remaining` pixels or all belong to the run. The others repeat the run's first pixel,
    /// so that no part of the source is read that the run does not need.
    RVX_INLINE Coordinates take(int64_t remaining) {
        const Eight low = takeEight(), high = takeEight();
        const Coordinates batch = simd::join(low, high);
        if (remaining >= kBatch) [[likely]]
            return batch;
        return simd::select(simd::firstLanes<double, kBatch>(remaining),
                            afterTailGroup<2>(afterTailGroup<4>(batch, remaining), remaining), first_);
    }

private:
    RVX_INLINE void advanceLanes(unsigned lanes, int steps) {
        next_ = simd::select(simd::maskFromBits<double>(lanes), next_ + steps * step_, next_);
    }

    RVX_INLINE Eight takeEight() {
        const Eight taken = next_;
        simd::unroll<8 / Group>([&](int) RVX_INLINE_LAMBDA { next_ += Group * step_; });
        return taken;
    }

    /// If a run of `count` pixels ends with a group of `Size` and then smaller ones, derives those from that group.
    template <int Size>
    RVX_INLINE Coordinates afterTailGroup(Coordinates batch, int64_t count) const {
        if (Size >= Group || !(count & Size)) return batch;
        return simd::select(simd::firstLanes<double, kBatch>(count / Size * Size), batch,
                            simd::swapLanes<Size>(batch) + Size * step_);
    }

    Eight next_;
    double step_, first_;
};

/// The first column and row that a kernel's taps may reach. Only a kernel for a source region takes them from the
/// source: the others start at 0, which keeps a register free.
template <bool kInRegion>
RVX_INLINE Point firstPixelOf(const Source& src) {
    if constexpr (kInRegion) return {src.firstColumn, src.firstRow};
    else return {};
}

/// The whole part of each coordinate, kept within `first` to `last`. NaN gives `first`.
RVX_INLINE Coordinates indexWithin(Coordinates v, int64_t first, int64_t last) {
    return simd::round<simd::Rounding::towardZero>(simd::clamp(v, double(first), double(last)));
}

/// The byte offsets of source pixels, from whole-numbered coordinates.
template <int N>
RVX_INLINE simd::Vec<int64_t, N> offsetsOf(simd::Vec<double, N> column, simd::Vec<double, N> row, int pixelBytes,
                                           int64_t step) {
    // Any offset within real memory is below 2^51, so the sum is exact and shows the offset in its low bits.
    constexpr double kShift = 0x1.8p52;
    const simd::Vec<double, N> shifted = simd::fma(row, double(step), simd::fma(column, double(pixelBytes), kShift));
    return simd::bitCast<int64_t>(shifted) - std::bit_cast<int64_t>(kShift);
}

/// The source positions of a batch.
struct Positions {
    Coordinates x, y;
};

/// Positions summed along a row of an affine warp.
template <int Group, Seed kSeed>
struct ChainedPositions {
    Chain<Group, kSeed> x, y;

    RVX_INLINE Positions take(int64_t remaining) { return {x.take(remaining), y.take(remaining)}; }
};

/// Writes the columns `run` of a row. A sampler first locates a batch, and writes it while the next one is being
/// located: the loads of a batch then never wait for their addresses.
template <class Sampler, class Source>
RVX_OUT_OF_LINE void sampleRunFrom(const Tile& tile, const Row& row, Range run, Source positions) {
    const Sampler sampler{tile};
    std::byte* dst = tile.at(run.first, row.y);
    const auto locate = [&](int64_t remaining, typename Sampler::Batch& batch) RVX_INLINE_LAMBDA {
        const Positions p = positions.take(remaining);
        sampler.locate(p.x, p.y, batch);
    };

    typename Sampler::Batch batches[2];
    int current = 0;
    int64_t remaining = run.length();
    locate(remaining, batches[current]);
    for (; remaining > kBatch; current ^= 1, dst += kBatch * Sampler::kPixelBytes) {
        remaining -= kBatch;
        locate(remaining, batches[current ^ 1]);
        sampler.write(batches[current], dst);
    }
    sampler.writeLast(batches[current], dst, int(remaining));
}

template <int Group, Seed kSeed, class Sampler>
void sampleRun(const Tile& tile, const Row& row, Range run) {
    const AffineMap& map = tile.spec.toSource;
    sampleRunFrom<Sampler>(tile, row, run,
                           ChainedPositions<Group, kSeed>{{row.start.x, map.c00, run.first, Sampler::kBias},
                                                          {row.start.y, map.c10, run.first, Sampler::kBias}});
}

using RunKernel = void (*)(const Tile&, const Row&, Range);

/// The interior of a row and the rim on either side are three runs, each with sums of its own.
template <RunKernel interior, RunKernel rim>
void sampleRow(const Tile& tile, const Row& row) {
    if (const Range left = row.written.before(row.interior); !left.empty()) rim(tile, row, left);
    if (!row.interior.empty()) interior(tile, row, row.interior);
    if (const Range right = row.written.after(row.interior); !right.empty()) rim(tile, row, right);
}

}  // namespace rvx::warp
