#pragma once

#include <rvxip/histogram.h>

#include "stats/element_types.h"

namespace rvx::stats {

inline constexpr uint32_t rvxTagHistogram = 0x74736968;  // "hist"

/// The type that the levels for an element type are stored in.
template <class T>
using LevelOf = std::conditional_t<std::is_integral_v<T>, int32_t, float>;

}  // namespace rvx::stats

/// The channels' levels follow it, one array after the other.
struct [[gnu::packed]] RvxiHistogramSpec {
    RvxDataType dataType;
    int32_t channels;
    int32_t uniform;
    uint32_t tag;
    int32_t levelCount[4];
    void* levels[4];
    float binWidth[4];  ///< only for uniform 32f levels

    RvxStatus checkTag() const { return rvx::require(tag == rvx::stats::rvxTagHistogram, rvxStsBadArgument); }

    template <class Level>
    Level* levelsOf(int channel) const {
        return static_cast<Level*>(levels[channel]);
    }
};
static_assert(sizeof(RvxiHistogramSpec) == 80);
