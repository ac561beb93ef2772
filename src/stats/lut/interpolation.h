// From a channel's levels and values to what is looked up: a table of all results, or the coefficients of each segment.
// Each is to be called while rounding to nearest, from a function kept out of line.
#pragma once

#include <rvxip/types.h>

#include "base/rows.h"

namespace rvx::stats {

/// The points of one channel. Segment k runs from level k up to, but not including, level k + 1.
template <class Level>
struct Curve {
    const Level* values;
    const Level* levels;
    int count;

    Level value(int k) const { return loadValue(values + k); }
    Level level(int k) const { return loadValue(levels + k); }
};

/// Writes every entry of an 8u, 16u or 16s table, whatever the order and the range of the levels.
template <class T>
void fillTable(T* table, const Curve<int32_t>& curve, RvxiInterpolationType interpolation);

// These leave out the segments that can hold no value.
void fillSlopes(double* slopes, const Curve<float>& curve);
/// A segment's cubic is in x less the level of its base: the segment's own first point, kept within 1 to count - 3.
void fillCubics(double* coef3, double* coef2, double* coef1, const Curve<float>& curve);

}  // namespace rvx::stats
