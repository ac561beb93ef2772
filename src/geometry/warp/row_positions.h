// The source positions of a run of a perspective warp's row, and the source that hands them to a sampler.
//
// A row keeps its numerators at column 0 and its denominators at columns 0 and 1 as sums carried from the row before.
// A run starts from them with one product at its first column and then adds: its columns form groups of four, of which
// the first takes four true reciprocals and the others share one division between two columns. Pairs and a single
// column end it. Callers can see the last bits, so the grouping follows the run alone.
#pragma once

#include "geometry/warp/walk.h"

namespace rvx::warp {

/// Writes one pair (y, x) of source coordinates for each column of `run` in the row.
void ownWarpPerspectiveRowCoords(const ProjectiveMap& map, const Row& row, Range run, double* pairs);

/// Takes the positions of a run from the pairs that its row's coordinates hold, 16 at a time.
class ListedPositions {
public:
    /// `bias` is added to each coordinate. The run has a pixel.
    RVX_INLINE ListedPositions(const double* pairs, std::optional<double> bias)
        : next_(pairs), bias_(bias), first_{pairs[1], pairs[0]} {}

    /// The next batch, of which `remaining` pixels or all belong to the run. The others repeat the run's first pixel,
    /// so that no part of the source is read that the run does not need.
    RVX_INLINE Positions take(int64_t remaining) {
        using Pairs = simd::Vec<double, 2 * kBatch>;
        const bool isWhole = remaining >= kBatch;
        const Pairs pairs = isWhole ? simd::load<2 * kBatch>(next_) : simd::load<2 * kBatch>(next_, 2 * remaining);
        next_ += 2 * kBatch;
        Positions taken{simd::shuffle<kBatch>(pairs, [](int i) { return 2 * i + 1; }),
                        simd::shuffle<kBatch>(pairs, [](int i) { return 2 * i; })};
        if (!isWhole) [[unlikely]] {
            const auto mask = simd::firstLanes<double, kBatch>(remaining);
            taken = {simd::select(mask, taken.x, first_.x), simd::select(mask, taken.y, first_.y)};
        }
        if (bias_) taken = {taken.x + *bias_, taken.y + *bias_};
        return taken;
    }

private:
    const double* next_;
    std::optional<double> bias_;
    Position first_;
};

/// Samples a run of a perspective row, whose coordinates the row's written part holds from its first column on.
template <class Sampler>
void sampleListedRun(const Tile& tile, const Row& row, Range run) {
    sampleRunFrom<Sampler>(tile, row, run,
                           ListedPositions(tile.positions + 2 * (run.first - row.written.first), Sampler::kBias));
}

/// A row of a perspective warp: the positions of all its written pixels at once, and then its runs.
template <RowKernel sampled>
void listedRow(const Tile& tile, const Row& row) {
    ownWarpPerspectiveRowCoords(tile.spec.toSource, row, row.written, tile.positions);
    sampled(tile, row);
}

}  // namespace rvx::warp
