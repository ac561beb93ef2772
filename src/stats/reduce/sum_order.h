// The orders in which floating-point sums are formed. They decide the last bits of the results, so none may change.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace rvx::stats {

/// Takes blocks of `lanes` elements for as long as the row has one left. Element i of a block goes to lane i of the
/// accumulator `into`. A paired stage takes two blocks at a time, and adds them to each other first.
struct Stage {
    int lanes = 0;
    int into = 0;
    bool paired = false;

    constexpr int span() const { return paired ? 2 * lanes : lanes; }
};

/// How the accumulators become one value for each channel; foldLanes has the details.
enum class Fold {
    halves,
    tailThenHalves,
    twoAccumulators,
    twoTails,
    swappedThirds,
    rowOfTriples,
    pixelByPixel,
    tailsBetween,
    row,
    eightTree
};

/// Each row passes through the stages, and the last stage also takes the rest of the row as a partial block.
struct Order {
    bool inDouble;
    Fold fold;
    Stage stages[5];
    /// The even and the odd columns of a one-channel image are summed as two channels, and an odd last column apart.
    bool splitsParity = false;
    /// Rows of at least this many elements first pass those before the second image's 64-byte boundary to the last
    /// stage.
    int64_t alignsFrom = 0;
    /// Differences are b - a, which shows in their squares when rounding goes up or down.
    bool subtractsFirst = false;
    /// Distances are the larger less the smaller rather than a - b with its sign cleared, which shows likewise.
    bool largerLessSmaller = false;

    /// Whether the accumulators are folded after each row and the rows added in double precision, or run over all rows.
    constexpr bool byRow() const { return fold == Fold::row || fold == Fold::rowOfTriples; }

    constexpr int stageCount() const {
        int count = 0;
        for (const Stage& stage : stages) count += stage.lanes > 0;
        return count;
    }
    constexpr int accumulatorCount() const { return stages[stageCount() - 1].into + 1; }
    constexpr int lanesOf(int accumulator) const {
        int lanes = 0;
        for (const Stage& stage : stages)
            if (stage.into == accumulator) lanes = std::max(lanes, stage.lanes);
        return lanes;
    }
};

namespace order {

inline constexpr bool kSingle = false, kDouble = true, kPaired = true;

// Single precision.
inline constexpr Order kOneAccumulator{kSingle, Fold::tailThenHalves, {{16}, {8, 1}}};
inline constexpr Order kOneAccumulatorReversed{kSingle, Fold::tailThenHalves, {{16}, {8, 1}}, false, 0, true};
inline constexpr Order kTwoAccumulators{kSingle, Fold::twoAccumulators, {{32}, {16, 1}, {8, 1}}};
inline constexpr Order kPairs{kSingle, Fold::tailThenHalves, {{16, 0, kPaired}, {8, 1, kPaired}, {8, 1}}};
inline constexpr Order kPairsWithTwoTails{
    kSingle, Fold::twoTails, {{16, 0, kPaired}, {8, 1, kPaired}, {8, 1}, {4, 2}, {1, 2}}};
inline constexpr Order kPixelPairs{kSingle, Fold::halves, {{4, 0, kPaired}, {4}}};
inline constexpr Order kTriples{kSingle, Fold::swappedThirds, {{48}, {24, 1}}};
inline constexpr Order kTriplesByRow{kSingle, Fold::rowOfTriples, {{48}, {24, 1}}};
/// One row of a template matched with a source row, the rest of it in one step.
inline constexpr Order kTemplateRow{kSingle, Fold::eightTree, {{16}}, false, 1137, false, true};
/// The products of two rows, in 32 lanes and then 16.
inline constexpr Order kRowProducts{kSingle, Fold::eightTree, {{32}, {16}}, false, 1121};

// Double precision.
inline constexpr Order kDoublePairs{kDouble, Fold::tailThenHalves, {{8, 0, kPaired}, {4, 1, kPaired}, {4, 1}, {1, 1}}};
inline constexpr Order kDoubleTriples{kDouble, Fold::tailThenHalves, {{24}, {12, 1}}};
inline constexpr Order kDoubleSixteens{kDouble, Fold::tailsBetween, {{16}, {8, 1}}};
template <int Lanes>
inline constexpr Order kRoundRobin{kDouble, Fold::halves, {{Lanes}}};

template <bool InDouble>
inline constexpr Order kFourPixels{InDouble, Fold::pixelByPixel, {{16}, {4, 1}}};

/// Where the last pixels of a row go in the accurate orders.
enum class Tail { ownLanes, firstEight };

/// Sixteen lanes for each channel, restarted in every row.
template <int C, Tail Rest, bool SplitsParity = false, int64_t AlignsFrom = 0, int Lanes = SplitsParity ? 32 : 16 * C>
inline constexpr Order kAccurate{
    kDouble, Fold::row, {{Lanes}, {Rest == Tail::firstEight ? Lanes / 2 : 0}}, SplitsParity, AlignsFrom};

}  // namespace order

/// The lanes of up to three accumulators.
template <class Real>
using Lanes = Real[3][64];

/// Folds the accumulators of C interleaved channels, in their own precision unless it says otherwise.
template <const Order& O, int C, class Real>
inline std::array<double, C> foldLanes(Lanes<Real>& lanes) {
    constexpr int kLanes = O.stages[0].lanes;
    Real *const v = lanes[0], *const tail = lanes[1];
    const auto mergeTail = [](Real* main, const Real* between, int half) {
        for (int i = 0; i < half; ++i) main[i] = (main[i] + between[i]) + main[i + half];
    };
    const auto halve = [v](int from, int to = C) {
        for (int half = from / 2; half >= to; half /= 2)
            for (int i = 0; i < half; ++i) v[i] += v[i + half];
    };

    if constexpr (O.fold == Fold::halves) {
        halve(kLanes);
    } else if constexpr (O.fold == Fold::tailThenHalves) {
        mergeTail(v, tail, kLanes / 2);
        halve(kLanes / 2);
    } else if constexpr (O.fold == Fold::twoAccumulators) {
        mergeTail(v, tail, 8);
        mergeTail(v + 16, tail + 8, 8);
        for (int i = 0; i < 8; ++i) v[i] += v[i + 16];
        halve(8);
    } else if constexpr (O.fold == Fold::twoTails) {
        mergeTail(v, tail, 8);
        for (int i = 0; i < 4; ++i) v[i] = (v[i + 4] + lanes[2][i]) + v[i];
        halve(4);
    } else if constexpr (O.fold == Fold::swappedThirds) {
        for (int i = 8; i < 16; ++i) std::swap(v[i], v[i + 24]);
        mergeTail(v, tail, 24);
        halve(24);
    } else if constexpr (O.fold == Fold::rowOfTriples) {
        constexpr int kPixels[3][3] = {{3, 2, 1}, {3, 1, 2}, {2, 1, 3}};
        mergeTail(v, tail, 24);
        halve(24, 12);
        for (int c = 0; c < 3; ++c)
            for (int pixel : kPixels[c]) v[c] += v[3 * pixel + c];
    } else if constexpr (O.fold == Fold::tailsBetween) {
        halve(16, 8);
        mergeTail(v, tail, 4);
        for (int i = 0; i < 4; ++i) v[i] += tail[i + 4];
        halve(4);
    } else if constexpr (O.fold == Fold::eightTree) {
        halve(kLanes, 8);
        v[0] = ((v[7] + v[1]) + (v[5] + v[3])) + ((v[6] + v[0]) + (v[4] + v[2]));
    } else if constexpr (O.fold == Fold::row) {
        halve(16 * C, 4 * C);
        for (int c = 0; c < C; ++c) v[c] = (v[2 * C + c] + v[C + c]) + (v[3 * C + c] + v[c]);
    }

    std::array<double, C> sums;
    for (int c = 0; c < C; ++c) {
        if constexpr (O.fold == Fold::pixelByPixel)
            sums[c] = (((double{tail[c]} + v[c]) + v[4 + c]) + v[8 + c]) + v[12 + c];
        else sums[c] = v[c];
    }
    return sums;
}

}  // namespace rvx::stats
