// Finding the segment [level[k], level[k + 1]) that holds a value.
#pragma once

#include <algorithm>
#include <bit>

#include "base/rows.h"
#include "simd/simd.h"

namespace rvx::stats {

/// By bisection. If the levels do not decrease, it is the last segment that starts at or below the value.
template <class Level>
inline int findSegment(const Level* levels, int segments, Level value) {
    int first = 0;
    for (int count = segments; count > 1;) {
        const int half = count / 2;
        const bool below = value < loadValue(levels + first + half);
        first += below ? 0 : half;
        count = below ? half : count - half;
    }
    return first;
}

/// Each step of a search waits for the one before it, so four vectors are searched side by side.
inline constexpr int kSearchLanes = 64;
using Indices = simd::Vec<int32_t, kSearchLanes>;
using Floats = simd::Vec<float, kSearchLanes>;

/// Lane i is entries[index[i]]. Loading the lanes one by one takes a fraction of a gather's time.
template <class T, int N>
RVX_INLINE simd::Vec<T, N> loadEntries(const T* entries, simd::Vec<int32_t, N> index) {
    const simd::Spilled at(index);
    return simd::loadPieces<T, N, 1>([&](int i) RVX_INLINE_LAMBDA { return entries + at[i]; });
}

/// The longest array that is looked up by permutes.
inline constexpr int kHeldBits = 5, kHeldEntries = 1 << kHeldBits;

/// Reads an array by a vector of indices.
template <class T>
class ArrayReader {
public:
    ArrayReader() = default;
    ArrayReader(const T* entries, int count)
        : entries_(entries),
          isHeld_(count <= kHeldEntries),
          held_(simd::load<kHeldEntries>(entries, isHeld_ ? count : 0)) {}

    RVX_INLINE simd::Vec<T, kSearchLanes> operator[](Indices index) const {
        return simd::kPermutesQuickly && isHeld_ ? permute(held_, simd::convert<simd::Signed<T>>(index))
                                                 : loadEntries(entries_, index);
    }

private:
    const T* entries_;
    bool isHeld_;
    simd::Vec<T, kHeldEntries> held_;
};

/// findSegment for a vector of values. The result lies among the segments, whatever the values and levels.
class SegmentSearch {
public:
    SegmentSearch() = default;
    SegmentSearch(const float* levels, int segments)
        : levels_(levels),
          last_(segments - 1),
          shift_(std::max(int(std::bit_width(unsigned(last_))) - kHeldBits, 0)),
          samples_(loadEntries(levels, min(simd::iota<int32_t, kHeldEntries>() << shift_, last_))) {}

    /// An index beyond the last segment reads the last one's level, so it is reached only by values that belong there.
    RVX_INLINE Indices operator()(Floats values) const {
        Indices found = 0;
        for (int half = int(std::bit_floor(unsigned(last_ >> shift_))); half; half /= 2)
            found = select(permute(samples_, found + half) <= values, found + half, found);
        found = found << shift_;
        for (int half = (1 << shift_) / 2; half; half /= 2)
            found = select(loadEntries(levels_, min(found + half, last_)) <= values, found + half, found);
        return min(found, last_);
    }

private:
    const float* levels_;
    int last_;
    int shift_;
    simd::Vec<float, kHeldEntries> samples_;  ///< every (1 << shift_)th level, for the first steps
};

}  // namespace rvx::stats
