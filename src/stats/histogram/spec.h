#pragma once

#include <rvxip/histogram.h>

#include "base/spec_tag.h"
#include "stats/element_types.h"

namespace rvx::stats {

inline constexpr uint32_t rvxTagHistogram = 0x74736968;  // "hist"

/// What a specification is built for. Each element type, channel count and way of placing the levels is a kind of its
/// own.
struct HistogramKind {
    RvxDataType type;
    int channels;
    bool uniform;

    constexpr SpecTag tag() const {
        return {rvxTagHistogram, kindOf({uint32_t(type), uint32_t(channels), uint32_t(uniform)})};
    }
};

/// The kind of a block that an Init has built, or else rvxStsBadArgument. It reads the tag alone.
inline RvxStatus readKind(const RvxiHistogramSpec* block, HistogramKind& kind) {
    const SpecTag tag = tagOf(block);
    kind = {RvxDataType(attributeOf(tag.kind, 0)), int(attributeOf(tag.kind, 1)), attributeOf(tag.kind, 2) != 0};
    const bool built = isCommonType(kind.type) && (kind.channels == 1 || kind.channels == 3 || kind.channels == 4);
    return require(built && tag == kind.tag(), rvxStsBadArgument);
}

/// The type that the levels for an element type are stored in.
template <class T>
using LevelOf = std::conditional_t<std::is_integral_v<T>, int32_t, float>;

/// A specification from the block's first multiple of 8, its first eight bytes kept for the tag. The channels' levels
/// follow it,
/// one array after the other.
struct HistogramSpec {
    SpecTag tagRoom;  ///< kept for the block's tag, which lies at or before it
    int32_t levelCount[4];
    void* levels[4];
    float binWidth[4];  ///< only for uniform 32f levels

    template <class Level>
    Level* levelsOf(int channel) const {
        return static_cast<Level*>(levels[channel]);
    }
};

/// The bytes of a block before its levels.
inline constexpr int64_t kHistogramHeaderBytes = 80;
static_assert(7 + sizeof(HistogramSpec) <= kHistogramHeaderBytes);

/// The specification in a block whose kind has been read, or that an Init fills.
inline HistogramSpec& specIn(RvxiHistogramSpec* block) { return *reinterpret_cast<HistogramSpec*>(headerPlace(block)); }
inline const HistogramSpec& specIn(const RvxiHistogramSpec* block) {
    return *reinterpret_cast<const HistogramSpec*>(headerPlace(block));
}

}  // namespace rvx::stats
