// The period tables of super-sampling, which the YUV super-sampling set-up builds in the same way.
//
// An axis that shrinks by sP:dP in lowest terms repeats every dP destination pixels. Each of those phases has `taps`
// entries: a source index counted from the period's first pixel, and the area of that pixel that the phase covers.
// The areas of a phase add up to sP / dP; they are not normalised.
#pragma once

#include <cstdint>

namespace rvx::resize {

/// Fills dP * taps entries of both tables, for sP > dP >= 1 coprime. The areas follow the current rounding mode; the
/// pixel's width alone is rounded to nearest.
void ownResizeSuperBuildTable(uint32_t srcPeriod, uint32_t dstPeriod, uint32_t taps, int32_t* pIndex, float* pWeight);

}  // namespace rvx::resize
