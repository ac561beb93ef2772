// The stages of the Mix16 plan.
#include "transform/fourier/kernels.h"
#include "transform/fourier/mix16_butterflies.h"

namespace rvx::fourier {

// Looks up the stage kernels of a radix: 2 to 16 index a table at radix - 2, so 6 reads entry 4,
// and anything larger shares kAnyRadixMatrix. The radix must be at least 2, and the entries must
// stay in ascending order without gaps.
const Kernels* mix16Kernels(int radix) {
    // No factorisation ends in 2, 4, 10 or 15.
    static constexpr const Kernels* kByRadix[] = {
        &kTwiddledStage<Radix2>,         &kAnyStage<Pairs<3>>,
        &kTwiddledStage<Radix4>,         &kAnyStage<mix16::Radix5>,
        &kAnyStage<mix16::Radix6>,       &kAnyStage<mix16::Radix7>,
        &kAnyStage<mix16::Radix8>,       &kAnyStage<mix16::Radix9>,
        &kTwiddledStage<mix16::Radix10>, &kAnyStage<mix16::Radix11>,
        &kAnyStage<mix16::Radix12>,      &kAnyStage<mix16::Radix13>,
        &kAnyStage<mix16::Radix14>,      &kTwiddledStage<mix16::Radix15>,
        &kAnyStage<mix16::Radix16>,
    };
    return radix <= kLargestOwnRadix ? kByRadix[radix - 2] : &kAnyRadixMatrix;
}

}  // namespace rvx::fourier
