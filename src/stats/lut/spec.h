#pragma once

#include <rvxip/lut.h>

#include "base/layout.h"
#include "base/spec_tag.h"
#include "stats/element_types.h"

namespace rvx::stats {

/// A specification from the block's first multiple of 8, its first eight bytes kept for the tag. Its arrays follow it,
/// from the next multiple of 64. Each kind of table sets only the members that it needs.
struct LutSpec {
    SpecTag tagRoom;  ///< kept for the block's tag, which lies at or before it
    int32_t levelsInOrder;  ///< With the copies: no channel has a NaN level, or one below the level before it.
    void* pTables;  ///< Integers: for each channel, the result of every value from the lowest up.
    const void* pValueCopy[4];
    const void* pLevelCopy[4];
    int32_t levelCount[4];
    double* pCoef1[4];  ///< 32f: one for each segment, the slopes of linear segments or the cubics' coefficients.
    double* pCoef2[4];
    double* pCoef3[4];
};
/// The bytes of a block before its arrays, room for the specification's place, the specification and the step to a multiple of 64.
inline constexpr int64_t kLutHeaderBytes = 224 + 64;
static_assert(7 + sizeof(LutSpec) + 63 <= kLutHeaderBytes);

/// The specification in a block whose tag has been checked, or that an Init fills.
inline LutSpec& specIn(RvxiLutSpec* block) { return *reinterpret_cast<LutSpec*>(headerPlace(block)); }
inline const LutSpec& specIn(const RvxiLutSpec* block) { return *reinterpret_cast<const LutSpec*>(headerPlace(block)); }

/// What a specification is built for. `channels` may be rvxChannelsAC4.
struct LutKind {
    RvxiInterpolationType interpolation;
    RvxDataType type;
    int channels;

    /// The channels that have levels.
    constexpr int colors() const { return channels == rvxChannelsAC4 ? 3 : channels; }

    /// Whether the copies of the levels are kept beside 16-bit tables, for small regions.
    constexpr bool searchesSmallRegions() const {
        return interpolation == rvxInterpNearest && elementBytes(type) == 2 && channels <= 3;
    }

    /// Every interpolation, element type and layout is a kind of its own.
    constexpr SpecTag tag() const {
        constexpr uint32_t rvxTagLut = 0x1234567;
        const uint32_t interpolationIndex = interpolation == rvxInterpNearest  ? 0
                                            : interpolation == rvxInterpLinear ? 1
                                                                               : 2;
        const uint32_t typeIndex = type == rvxDataType8u    ? 0
                                   : type == rvxDataType16u ? 1
                                   : type == rvxDataType16s ? 2
                                                            : 3;
        const uint32_t layoutIndex = channels == 1 ? 0 : channels == 3 ? 1 : channels == 4 ? 2 : 3;
        return {rvxTagLut, kindOf({interpolationIndex, typeIndex, layoutIndex})};
    }

    /// A cubic needs four levels, and one channel with fewer makes all of them linear.
    template <class F>
    constexpr RvxiInterpolationType effectiveInterpolation(F levelCount) const {
        for (int c = 0; c < colors(); ++c)
            if (interpolation == rvxInterpCubic3 && levelCount(c) < 4) return rvxInterpLinear;
        return interpolation;
    }
};

}  // namespace rvx::stats
