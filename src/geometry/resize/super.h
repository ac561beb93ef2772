// The pieces of super-sampling that the YUV super-sampling resize shares: the period tables and the vertical pass.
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

/// Adds into accumulation row (i / taps) each source row indexTable[start + i] times its weight, for i below
/// end - start, over len elements: acc = fma(w, x, acc) in table order. A weight of 0 leaves its row unread. The rows
/// are given from src, srcStep bytes apart; the results follow the current rounding mode.
template <class T>
void ownResizeSuperAccumRows(const T* src, int64_t srcStep, int64_t len, int64_t taps, int64_t start, int64_t end,
                             const int32_t* indexTable, const float* weightTable, float* const* rows);

}  // namespace rvx::resize
