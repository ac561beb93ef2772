// What the linear and cubic volume resize share: source planes resampled in x and y and kept for the destination
// planes that need them, the split of a plane into bands and interior, and how each stores a voxel.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include "base/rounding.h"
#include "simd/simd.h"
#include "volume/resize.h"

namespace rvx::volume {

/// The destination positions of one axis whose taps leave the source at the low and at the high end: the first `low`
/// and the last `high` of them. The others form the interior, which is resampled without clamping.
struct Edges {
    int64_t low = 0, high = 0;
};

/// The split of a destination plane into four bands around an interior.
struct PlaneSplit {
    Size size;
    Edges x, y;

    Size innerSize() const { return {size.width - x.low - x.high, size.height - y.low - y.high}; }
    bool hasInner() const { return !isEmpty(innerSize()); }
    bool isBandRow(int64_t r) const { return r < y.low || r >= size.height - y.high; }

    /// Calls band(r, first, count) for each run of band voxels in row r, and inner(r, first, count) for its interior.
    template <class Band, class Inner>
    void walkRow(int64_t r, Band band, Inner inner) const {
        if (isBandRow(r) || !hasInner()) return band(r, 0, size.width);
        if (x.low > 0) band(r, 0, x.low);
        inner(r, x.low, innerSize().width);
        if (x.high > 0) band(r, size.width - x.high, x.high);
    }
};

/// Resampled source planes, each a whole plane of the region, in slots that remember which source plane they hold.
template <class Slot, int Slots>
class PlaneCache {
public:
    PlaneCache(Carver& carver, Size size) : pitch_(roundUp(size.width, 16)) {
        for (auto& slot : slots_) slot = {carver.take<Slot>(pitch_ * size.height), -1};
    }

    Rows<Slot> rows(int slot) const { return {slots_[slot].data, pitch_ * int64_t{sizeof(Slot)}}; }

    /// The slots of the given source planes, after resample(plane, rows) has filled those that no slot held. A slot
    /// that none of them needs is taken for each, the one of the lowest plane first, since planes only rise.
    template <int Count, class Resample>
    std::array<int, Count> hold(const std::array<int64_t, Count>& planes, Resample resample) {
        std::array<int, Count> held;
        for (int j = 0; j < Count; ++j) {
            const auto slot =
                std::find_if(slots_, slots_ + Slots, [&](const Entry& e) { return e.plane == planes[j]; });
            if (slot != slots_ + Slots) {
                held[j] = int(slot - slots_);
                continue;
            }
            int free = -1;
            for (int s = 0; s < Slots; ++s) {
                if (std::find(planes.begin(), planes.end(), slots_[s].plane) != planes.end()) continue;
                if (free < 0 || slots_[s].plane < slots_[free].plane) free = s;
            }
            slots_[free].plane = planes[j];
            resample(planes[j], rows(free));
            held[j] = free;
        }
        return held;
    }

private:
    struct Entry {
        Slot* data;
        int64_t plane;
    };
    int64_t pitch_;
    Entry slots_[Slots];
};

/// The values along x of one column in the source rows that a column of destination voxels takes, each formed once
/// while the rows that the voxels take rise: the taps of a voxel span at most four rows, which get a slot each.
template <class Across>
class ColumnValues {
public:
    explicit ColumnValues(Across across) : across_(across) {}

    float at(int64_t row) {
        const int slot = int(row & 3);
        if (rows_[slot] != row) rows_[slot] = row, values_[slot] = across_(row);
        return values_[slot];
    }

private:
    Across across_;
    int64_t rows_[4] = {-1, -1, -1, -1};
    float values_[4] = {};
};

/// Runs of voxels shorter than this are written one by one.
constexpr int64_t kFewVoxels = 8;

/// Band voxels of 8u and 16u round half up through a bias a little above one half; interior ones are truncated.
/// Floats are stored as they are. Both give lanes that storeAs saturates to T.
template <class T, int N>
RVX_INLINE auto bandVoxels(simd::Vec<float, N> v) {
    if constexpr (std::is_floating_point_v<T>) return v;
    else return simd::toInt32<simd::Rounding::towardZero>(simd::convert<double>(v) + 0.5000001);
}
template <class T, int N>
RVX_INLINE auto innerVoxels(simd::Vec<float, N> v) {
    if constexpr (std::is_floating_point_v<T>) return v;
    else return simd::toInt32<simd::Rounding::towardZero>(v);
}
template <class T>
T bandVoxel(float v) {
    if constexpr (std::is_floating_point_v<T>) return v;
    else return T(std::clamp<double>(std::trunc(double(v) + 0.5000001), 0, kHighest<T>));
}
template <class T>
T innerVoxel(float v) {
    if constexpr (std::is_floating_point_v<T>) return v;
    else return T(std::clamp<float>(std::trunc(v), 0, kHighest<T>));
}

/// Writes `count` elements from value(at), where at(pRow) loads the block at hand from a row of floats. A row of a
/// vector or more ends in a whole vector that overlaps the one before, which costs less than a partial one; the
/// destination must therefore not be a source.
template <class D, class Convert, class Value>
RVX_INLINE void writeFloats(D* pDst, int64_t count, Convert convert, Value value) {
    constexpr int N = simd::kLanes<float>;
    const auto block = [&](int64_t x, auto lanes) RVX_INLINE_LAMBDA {
        const auto v = value([&](const float* pRow) RVX_INLINE_LAMBDA { return simd::load<N>(pRow + x, lanes); });
        simd::storeAs(pDst + x, convert(v), lanes);
    };
    if (count < N) {
        if (count > 0) block(0, count);
        return;
    }
    int64_t x = 0;
    for (; x + N <= count; x += N) block(x, simd::whole);
    if (x < count) block(count - N, simd::whole);
}

}  // namespace rvx::volume
