// The stages of the MixPrime and RealMix plans.
#include "transform/fourier/kernels.h"

namespace rvx::fourier {
namespace {

// Chooses stage kernels by radix for three callers, which share the primes 3 to 13 and differ in
// their fallback for other radices. kPrime keeps the first three entries of kAnyStage and replaces
// the last two with sweeps that run backward.
template <int Radix>
constexpr Kernels kPrime = {kAnyStage<Pairs<Radix>>[0], kAnyStage<Pairs<Radix>>[1], kAnyStage<Pairs<Radix>>[2],
                            runStage<Pairs<Radix>, Sweep::lanesBackward>, runStage<Pairs<Radix>, Sweep::rowBackward>};

// Returns the address of anyRadix, so it must be an object of static lifetime, never a temporary.
const Kernels* primeKernels(int radix, const Kernels& anyRadix) {
    switch (radix) {
    case 3: return &kPrime<3>;
    case 5: return &kPrime<5>;
    case 7: return &kPrime<7>;
    case 11: return &kPrime<11>;
    case 13: return &kPrime<13>;
    default: return &anyRadix;
    }
}

}  // namespace

const Kernels* mixPrimeFirstKernels(int radix) {
    switch (radix) {
    case 2: return &kFirstStage<Radix2>;
    case 4: return &kFirstStage<Radix4>;
    case 6: return &kFirstStage<PrimeFactor<Pairs<3>, Radix2>>;
    case 8: return &kFirstStage<TwoFactor<Radix4, Radix2>>;
    case 16: return &kFirstStage<TwoFactor<Radix4, Radix4>>;
    default: return primeKernels(radix, kAnyRadixTwoSums);
    }
}

const Kernels* mixPrimeKernels(int radix, int64_t span) {
    // Only 2 and 4 are handled as even radices here; 6, 8 and 16 have kernels in the first stage
    // alone.
    if (radix == 2) return &kTwiddledStage<Radix2, Rounds::both>;
    if (radix == 4) return &kTwiddledStage<Radix4>;
    // The span matters only to the fallback: radix 17 with span 8 gets kAnyRadixOneSum, with span
    // 6 kAnyRadixTwoSums.
    return primeKernels(radix, span % 4 == 0 ? kAnyRadixOneSum : kAnyRadixTwoSums);
}

const Kernels* realMixKernels(int radix) { return primeKernels(radix, kAnyRadixFused); }

}  // namespace rvx::fourier
