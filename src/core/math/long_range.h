// Sines and cosines of arguments too large for a reduction by a few pieces of pi. The significand is
// multiplied by the bits of 1/(2 pi) that its exponent selects, which leaves the fraction of a turn.
#pragma once

#include "core/math/tables.h"

namespace rvx::math {

/// An angle as a whole number of steps of a table that spans one turn, and a small rest in radians.
template <class T>
struct TableAngle {
    int index;
    Split<T> rest;
};

/// x must be finite and above 10000 in magnitude. The table has 256 steps.
TableAngle<float> ownTrigReduceLarge_32f(float x);

/// The single and the combined rows add their last terms in different orders, which shows in the last bit.
enum class LastSum { single, combined };

/// The sine of `angle` plus `quarterTurns` quarter turns.
float ownTrigEvalLarge_32f(TableAngle<float> angle, int quarterTurns, LastSum order);

/// The cosine of a finite x above 2^23 in magnitude, within about half a unit in the last place.
double ownCosLargeArg_64f(double x);

}  // namespace rvx::math
