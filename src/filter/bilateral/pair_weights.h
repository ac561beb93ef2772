// Range weights shared by the two pixels of each pair, for the byte kernels of one channel in regions at least 16
// wide, whose look-ups are what they spend most on; and the tile's rows as floats, converted once.
#pragma once

#include "base/streaming.h"
#include "filter/bilateral/kernels.h"

namespace rvx::filter::bilateral {

/// The range weights of one channel's pairs of pixels in a column tile, each looked up once by the distance of the two
/// values: a forward offset (dy > 0, or dy = 0 and dx > 0) keeps its pairs' weights in a ring of dy + 1 rows, where the
/// pixel at a pair's other end finds its weight for the backward offset. The 2r + 1 rows around the current one are
/// kept as floats.
class PairWeights {
public:
    static constexpr int64_t kLargestRadius = 7;

    /// Of a source of `height` rows, with r more above and below it.
    PairWeights(Rows<const uint8_t> src, int64_t height, int64_t r, const float* range)
        : src_(src), r_(r), rows_(height + r), range_(range) {
        if (r > kLargestRadius) return;
        const int64_t side = 2 * r + 1;
        int64_t rows = side;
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
        values_ = next;
    }

    /// The widest tile, or 0 where the rings would not fit.
    int64_t tile() const { return r_ > kLargestRadius || tile_ < kGroup ? 0 : tile_; }

    /// Starts the tile of columns [x, x + n): its rows from -r to r - 1 as floats.
    void startTile(int64_t x, int64_t n) {
        x_ = x, n_ = n;
        for (int64_t y = -r_; y < r_; ++y) convertRow(y);
    }

    /// Looks up the weights of the pairs from row y of the tile's columns and of those that reach them, and converts
    /// row y + r.
    void lookUpRow(int64_t y) {
        convertRow(y + r_);
        for (int64_t i = 0; i < count_; ++i) {
            const auto [dx, dy, rows] = offsets_[i];
            if (y < -dy) continue;
            float* const out = rows + (y + r_) % (dy + 1) * pitch_ + r_ - x_;
            const int64_t from = x_ + std::min<int64_t>(0, -dx), to = x_ + n_ + std::max<int64_t>(0, -dx);
            const uint8_t* const centres = src_[y];
            const uint8_t* const neighbours = src_[y + dy] + dx;
            // The distances first, a register of bytes at a time; then their weights, as loads of single floats.
            simd::forEachBlock<simd::kLanes<uint8_t>>(to - from, [&](int64_t at, auto count) RVX_INLINE_LAMBDA {
                simd::store(
                    distances_ + at,
                    absDifference(simd::load(centres + from + at, count), simd::load(neighbours + from + at, count)),
                    count);
            });
            forGroups(0, to - from, [&](int64_t at, auto count) RVX_INLINE_LAMBDA {
                const Floats weights = simd::loadPieces<float, kGroup, 1>(
                    [&](int i) RVX_INLINE_LAMBDA { return range_ + distances_[at + i]; });
                simd::store(out + from + at, weights, count);
            });
        }
    }

    /// Points each offset of the disc but the centre at the weights of row y: a forward one at its ring's row y, a
    /// backward one at the ring of its pairs, which start at the neighbour. Points each row of the window at its
    /// floats.
    void startRow(int64_t y) {
        const int64_t side = 2 * r_ + 1;
        for (int64_t dy = -r_; dy <= r_; ++dy) {
            valuesOf_[dy + kLargestRadius] = valueRow(y + dy) + r_ - x_;
            for (int64_t dx = -r_; dx <= r_; ++dx) {
                const int16_t slot = slots_[(dy + r_) * side + dx + r_];
                if (!slot) continue;
                const Offset& o = offsets_[std::abs(slot) - 1];
                const int64_t from = slot < 0 ? dx : 0, row = slot < 0 ? y + dy : y;
                rowOf_[slotOf(dx, dy)] = o.rows + (row + r_) % (o.dy + 1) * pitch_ + r_ - x_ + from;
            }
        }
    }

    /// The weights of the pixels from column x of the row last started with their neighbours at (dx, dy).
    template <class Count>
    RVX_INLINE Floats at(int64_t dx, int64_t dy, int64_t x, Count count) const {
        return simd::load(rowOf_[slotOf(dx, dy)] + x, count);
    }

    /// The values of the pixels dx columns right and dy rows down from column x of the row last started.
    template <class Count>
    RVX_INLINE Floats value(int64_t dx, int64_t dy, int64_t x, Count count) const {
        return simd::load(valuesOf_[dy + kLargestRadius] + x + dx, count);
    }

private:
    static constexpr int64_t kFloats = 4800, kAhead = 3;
    struct Offset {
        int64_t dx, dy;
        float* rows;
    };

    static constexpr int64_t kSide = 2 * kLargestRadius + 1;

    /// Where the rows of an offset are found, the same for every radius, so that a kernel's offsets name them at once.
    static constexpr int64_t slotOf(int64_t dx, int64_t dy) {
        return (dy + kLargestRadius) * kSide + dx + kLargestRadius;
    }

    float* valueRow(int64_t y) { return values_ + (y + r_) % (2 * r_ + 1) * pitch_; }

    /// Converts row y, and asks for the row a few below while there is one, which is in no cache yet when tiles are
    /// narrow.
    void convertRow(int64_t y) {
        const uint8_t* const from = src_[y] + x_ - r_;
        const uint8_t* const ahead = src_[heldWithin(y + kAhead, rows_)] + x_ - r_;
        float* const to = valueRow(y);
        for (int64_t at = 0; at < n_ + 2 * r_; at += 64) simd::prefetch(ahead + at);
        forGroups(0, n_ + 2 * r_, [&](int64_t at, auto count) RVX_INLINE_LAMBDA {
            simd::store(to + at, simd::loadAs<float>(from + at, count), count);
        });
    }

    Rows<const uint8_t> src_;
    int64_t r_, rows_;  // the rows from row 0 on that may be read
    const float* range_;
    int64_t count_ = 0, tile_ = 0, pitch_ = 0, x_ = 0, n_ = 0;
    float* values_ = nullptr;
    int16_t slots_[(2 * kLargestRadius + 1) * (2 * kLargestRadius + 1)];
    const float* rowOf_[kSide * kSide];
    const float* valuesOf_[kSide];
    Offset offsets_[(2 * kLargestRadius + 1) * (2 * kLargestRadius + 1) / 2];
    alignas(64) float store_[kFloats];
    // Read a whole group at a time, so that the last group's lanes past the row find a valid distance.
    alignas(64) uint8_t distances_[kFloats + kGroup] = {};
};

/// Filters one channel in column tiles whose pair weights are shared: for each row y from -r on the tile's pairs are
/// weighed, and from row 0 on row(y, weights, from, to) filters the tile's pixels [from, to).
template <class Row>
bool forTilesSharing(Rows<const uint8_t> src, Size size, int64_t r, const float* range, Row row) {
    PairWeights weights(src, size.height, r, range);
    const int64_t tile = weights.tile();
    if (!tile) return false;
    for (int64_t x = 0; x < size.width; x += tile) {
        weights.startTile(x, std::min(tile, size.width - x));
        for (int64_t y = -r; y < size.height; ++y) {
            weights.lookUpRow(y);
            if (y < 0) continue;
            weights.startRow(y);
            row(y, weights, x, x + std::min(tile, size.width - x));
        }
    }
    return true;
}

}  // namespace rvx::filter::bilateral
