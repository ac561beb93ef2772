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

using Indices = simd::Vec<int32_t>;

/// Reads sixteen entries of an array at a time: from registers if it is short, which is much faster than gathering.
template <class T>
class ArrayReader {
public:
    ArrayReader() = default;
    ArrayReader(const T* entries, int count)
        : entries_(entries), isHeld_(count <= kHeld), held_(simd::load<kHeld>(entries, isHeld_ ? count : 0)) {}

    RVX_INLINE simd::Vec<T, Indices::kSize> operator[](Indices index) const {
        return isHeld_ ? permute(held_, simd::convert<simd::Signed<T>>(index))
                       : simd::gather<T>(entries_, index * int{sizeof(T)});
    }

private:
    static constexpr int kHeld = 32;

    const T* entries_;
    bool isHeld_;
    simd::Vec<T, kHeld> held_;
};

/// findSegment for sixteen values at a time. The result lies among the segments, whatever the values and levels.
class SegmentSearch {
public:
    SegmentSearch() = default;
    SegmentSearch(const float* levels, int segments)
        : levels_(levels),
          last_(segments - 1),
          shift_(std::max(int(std::bit_width(unsigned(last_))), kSampleBits) - kSampleBits) {
        const auto index = simd::iota<int32_t, kSamples>() << shift_;
        samples_ = simd::gather<float>(levels, min(index, last_) * 4);
    }

    /// An index beyond the last segment reads the last one's level, so it is reached only by values that belong there.
    RVX_INLINE Indices operator()(simd::Vec<float> values) const {
        Indices found = 0;
        for (int half = int(std::bit_floor(unsigned(last_ >> shift_))); half; half /= 2)
            found = select(permute(samples_, found + half) <= values, found + half, found);
        found = found << shift_;
        for (int half = (1 << shift_) / 2; half; half /= 2)
            found = select(simd::gather<float>(levels_, min(found + half, last_) * 4) <= values, found + half, found);
        return min(found, last_);
    }

private:
    static constexpr int kSampleBits = 5, kSamples = 1 << kSampleBits;

    const float* levels_;
    int last_;
    int shift_;
    simd::Vec<float, kSamples> samples_;  ///< every (1 << shift_)th level, which serve the first steps from registers
};

}  // namespace rvx::stats
