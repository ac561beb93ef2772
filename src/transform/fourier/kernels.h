// The kernels of each kind of plan. Two kinds never share a radix unless they round it alike.
#pragma once

#include "transform/fourier/plan.h"

namespace rvx::fourier {

/// Whole transforms without tables: the FFT's of orders 1 to 7, the DFT's of lengths 2 to 16, those of 16, 32 and 64
/// points inside a real FFT, and those that serve real data of lengths 2 to 16.
Plan shortFftPlan(int order);
Plan shortDftPlan(int length);
Plan shortHalfFftPlan(int order);
Plan shortRealPlan(Direction direction, int length);

/// Complex FFTs of orders 8 to 16, and every other power of two above 128. Radices 4, 8 and (staged only) 16.
const Kernels* stagedKernels(int radix);
const Kernels* largeRadixKernels(int radix);

/// The mixed-radix plans: Mix16 has no twiddled radix above 16, RealMix serves odd real lengths, MixPrime the rest.
const Kernels* mix16Kernels(int radix);
const Kernels* mixPrimeFirstKernels(int radix);
const Kernels* mixPrimeKernels(int radix, int64_t span);
const Kernels* realMixKernels(int radix);

inline constexpr int kLargestOwnRadix = 16, kLargestRadix = 149;

/// Odd radices above kLargestOwnRadix, by how their sums are formed. They read Stage::roots.
extern const Kernels kAnyRadixTwoSums, kAnyRadixOneSum, kAnyRadixFused, kAnyRadixMatrix;

}  // namespace rvx::fourier
