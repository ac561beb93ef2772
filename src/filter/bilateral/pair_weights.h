// Range weights shared by the two pixels of each pair, for the byte kernels of one channel in regions at least 16
// wide, whose look-ups are what they spend most on.
#pragma once

#include "filter/bilateral/kernels.h"

namespace rvx::filter::bilateral {

/// The range weights of one channel's pairs of pixels in a column tile, each found once by weigh(neighbour, centre),
/// which must not depend on which of the two is the centre: a forward offset (dy > 0, or dy = 0 and dx > 0) keeps its
/// pairs' weights in a ring of dy + 1 rows, where the pixel at a pair's other end finds its weight for the backward
/// offset.
template <class T, class Weigh>
class PairWeights {
public:
    static constexpr int64_t kLargestRadius = 7;

    PairWeights(Rows<const T> src, int64_t r, Weigh weigh) : src_(src), r_(r), weigh_(weigh) {
        if (r > kLargestRadius) return;
        const int64_t side = 2 * r + 1;
        int64_t rows = 0;
        for (int64_t dy = -r; dy <= r; ++dy)
            for (int64_t dx = -r; dx <= r; ++dx) {
                int16_t& slot = slots_[(dy + r) * side + dx + r];
                slot = 0;
                const bool forward = dy > 0 || (dy == 0 && dx > 0);
                if (dx * dx + dy * dy > r * r || !forward) continue;
                offsets_[count_] = {dx, dy, nullptr};
                slot = int16_t(++count_);
                rows += dy + 1;
            }
        for (int64_t dy = -r; dy <= r; ++dy)
            for (int64_t dx = -r; dx <= r; ++dx)
                if (const int16_t forward = slots_[(r - dy) * side + r - dx]; forward > 0)
                    slots_[(dy + r) * side + dx + r] = int16_t(-forward);
        tile_ = (kFloats / rows - 2 * r) / kGroup * kGroup;
        pitch_ = tile_ + 2 * r;
        float* next = store_;
        for (int64_t i = 0; i < count_; ++i) offsets_[i].rows = next, next += (offsets_[i].dy + 1) * pitch_;
    }

    /// The widest tile, or 0 where the rings would not fit.
    int64_t tile() const { return r_ > kLargestRadius || tile_ < kGroup ? 0 : tile_; }

    /// Looks up the weights of the pairs from row y of the tile's columns [x, x + n) and of those that reach them.
    void lookUpRow(int64_t x, int64_t n, int64_t y) {
        x_ = x;
        for (int64_t i = 0; i < count_; ++i) {
            const auto [dx, dy, rows] = offsets_[i];
            if (y < -dy) continue;
            float* const out = rows + (y + r_) % (dy + 1) * pitch_ + r_ - x;
            forGroups(x + std::min<int64_t>(0, -dx), x + n + std::max<int64_t>(0, -dx), [&](int64_t at, auto count) {
                const Pixels<T, 1, decltype(count)> pixels{src_, at, y, count};
                simd::store(out + at, weigh_(pixels.at(dx, dy), pixels.at(0, 0)), count);
            });
        }
    }

    /// Points each offset of the disc but the centre at the weights of row y: a forward one at its ring's row y, a
    /// backward one at the ring of its pairs, which start at the neighbour.
    void startRow(int64_t y) {
        const int64_t side = 2 * r_ + 1;
        for (int64_t dy = -r_; dy <= r_; ++dy)
            for (int64_t dx = -r_; dx <= r_; ++dx) {
                const int16_t slot = slots_[(dy + r_) * side + dx + r_];
                if (!slot) continue;
                const Offset& o = offsets_[std::abs(slot) - 1];
                const int64_t from = slot < 0 ? dx : 0, row = slot < 0 ? y + dy : y;
                rowOf_[(dy + r_) * side + dx + r_] = o.rows + (row + r_) % (o.dy + 1) * pitch_ + r_ - x_ + from;
            }
    }

    /// The weights of the pixels from column x of the row last started with their neighbours at (dx, dy).
    template <class Count>
    RVX_INLINE Floats at(int64_t dx, int64_t dy, int64_t x, Count count) const {
        return simd::load(rowOf_[(dy + r_) * (2 * r_ + 1) + dx + r_] + x, count);
    }

private:
    static constexpr int64_t kFloats = 4800;
    struct Offset {
        int64_t dx, dy;
        float* rows;
    };

    Rows<const T> src_;
    int64_t r_;
    Weigh weigh_;
    int64_t count_ = 0, tile_ = 0, pitch_ = 0, x_ = 0;
    int16_t slots_[(2 * kLargestRadius + 1) * (2 * kLargestRadius + 1)];
    const float* rowOf_[(2 * kLargestRadius + 1) * (2 * kLargestRadius + 1)];
    Offset offsets_[(2 * kLargestRadius + 1) * (2 * kLargestRadius + 1) / 2];
    alignas(64) float store_[kFloats];
};

/// Filters one channel in column tiles whose pair weights are shared: for each row y from -r on the tile's pairs are
/// weighed, and from row 0 on row(y, weights, from, to) filters the tile's pixels [from, to).
template <class T, class Weigh, class Row>
bool forTilesSharing(Rows<const T> src, Size size, int64_t r, Weigh weigh, Row row) {
    PairWeights<T, Weigh> weights(src, r, weigh);
    const int64_t tile = weights.tile();
    if (!tile) return false;
    for (int64_t x = 0; x < size.width; x += tile) {
        const int64_t n = std::min(tile, size.width - x);
        for (int64_t y = -r; y < size.height; ++y) {
            weights.lookUpRow(x, n, y);
            if (y < 0) continue;
            weights.startRow(y);
            row(y, weights, x, x + n);
        }
    }
    return true;
}

}  // namespace rvx::filter::bilateral
