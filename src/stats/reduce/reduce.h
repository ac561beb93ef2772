// The reductions that other families use. They check no argument. C is 1, 3 or 4: for AC4 take 4 and ignore the last
// result.
#pragma once

#include "stats/reduce/term.h"

namespace rvx::stats {

/// As rvxiMean. Only 32f reads the hint.
template <int C, class T>
PerChannel<double> means(Rows<const T> src, Size size, RvxHint hint);

/// As rvxiMinMax: the minima, then the maxima.
template <int C>
std::array<PerChannel<float>, 2> minimaAndMaxima(Rows<const float> src, Size size);

/// As rvxiNorm_L2_32f_C1R with rvxHintAccurate.
double accurateNormL2(Rows<const float> src, Size size);

}  // namespace rvx::stats
