#pragma once

#include <rvxip/lut.h>

#include "base/layout.h"
#include "stats/element_types.h"

/// Its arrays follow it, from the next multiple of 64. Each kind of table sets only the members that it needs.
struct [[gnu::packed]] RvxiLutSpec {
    uint32_t tag;
    int32_t levelsInOrder;  ///< With the copies: no channel has a NaN level, or one below the level before it.
    void* pTables;  ///< Integers: for each channel, the result of every value from the lowest up.
    const void* pValueCopy[4];
    const void* pLevelCopy[4];
    int32_t levelCount[4];
    double* pSlope[4];  ///< 32f: one for each segment, as are the cubic's coefficients.
    double* pCoef3[4];
    double* pCoef2[4];
    double* pCoef1[4];
};
static_assert(sizeof(RvxiLutSpec) == 224);

namespace rvx::stats {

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

    constexpr uint32_t tag() const {
        constexpr uint32_t rvxTagLut = 0x1234567;
        const int interpolationIndex = interpolation == rvxInterpNearest ? 0 : interpolation == rvxInterpLinear ? 1 : 2;
        const int typeIndex = type == rvxDataType8u ? 0 : type == rvxDataType16u ? 1 : type == rvxDataType16s ? 2 : 3;
        const int layoutIndex = channels == 1 ? 0 : channels == 3 ? 1 : channels == 4 ? 2 : 3;
        return rvxTagLut + 16 * interpolationIndex + 4 * typeIndex + layoutIndex;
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
