// Complex transforms whose plans are constants.
#include "transform/fourier/kernels.h"

namespace rvx::fourier {
namespace {

using Radix8InFrequency = TwoFactor<Radix2, Radix4>;

// Holds Span twiddles for each leg but leg 0, which needs none: radix 4 at span 8 takes 24.
template <int Radix, int Span>
constexpr auto kTwiddles = [] {
    std::array<Complex, (Radix - 1) * Span> table{};
    fillTwiddles(table.data(), Radix, Span, [](int64_t e) { return kUnitRoots<Radix * Span>[e]; });
    return table;
}();

// The stages are listed last to first: First runs at span 1, then Second at span First::kRadix
// with twiddles. Entry goes to First alone, which meets the input. Radix8 with Radix4 gives 32
// points.
template <class First, class Second, Rounds R, class Entry = Plain>
constexpr Stage kTwoStages[] = {
    {&kTwiddledStage<Second, R>, Second::kRadix, First::kRadix, kTwiddles<Second::kRadix, First::kRadix>.data(),
     nullptr},
    kOneStage<First, Entry>[0],
};

// An odd number and 2 are coprime, so the two factors need no twiddles between them.
template <int Odd>
constexpr Plan kTwiceOdd = {kOneStage<PrimeFactor<Pairs<Odd>, Radix2>, ScaleBetweenFactors>, ScalePoint::butterfly};

template <class Butterfly>
constexpr Plan kScaledLast = {kOneStage<Butterfly>, ScalePoint::output};

// Entry i serves length i + 2, up to 16, so the order of the entries matters. Lengths 9 and 16
// have no coprime factors and use TwoFactor.
constexpr Plan kDftPlans[] = {
    kScaledLast<Radix2>,
    kScaledLast<Pairs<3>>,
    kScaledLast<Radix4>,
    kScaledLast<Pairs<5>>,
    kTwiceOdd<3>,
    kScaledLast<Pairs<7>>,
    kScaledLast<Radix8>,
    kScaledLast<TwoFactor<Pairs<3>, Pairs<3>>>,
    kTwiceOdd<5>,
    kScaledLast<Pairs<11>>,
    kScaledLast<PrimeFactor<Pairs<3>, Radix4>>,
    kScaledLast<Pairs<13>>,
    kTwiceOdd<7>,
    kScaledLast<PrimeFactor<Pairs<5>, Pairs<3>>>,
    kScaledLast<TwoFactor<Radix4, Radix4>>,
};

// Entry i serves order i + 1, from 2 points up to 128, which is 16 x 8.
constexpr Plan kFftPlans[] = {
    kScaledLast<Radix2>,
    {kOneStage<Radix4>, ScalePoint::input},
    {kOneStage<Radix8>, ScalePoint::input},
    {kOneStage<TwoFactor<Radix4, Radix4, Rounds::cosine>>, ScalePoint::input},
    {kTwoStages<Radix8, Radix4, Rounds::cosine>, ScalePoint::input},
    {kTwoStages<Radix8InFrequency, Radix8InFrequency, Rounds::cosine>, ScalePoint::input},
    {kTwoStages<TwoFactor<Radix2, Radix8, Rounds::cosine>, Radix8, Rounds::cosine>, ScalePoint::input},
};

// For 16, 32 and 64 points. The first scales its output, the other two inside the butterfly of
// their first stage.
constexpr Plan kHalfFftPlans[] = {
    kDftPlans[16 - 2],
    {kTwoStages<Radix4, Radix8InFrequency, Rounds::sine, ScaleIntoFirstSums>, ScalePoint::butterfly},
    {kTwoStages<Radix8InFrequency, Radix8InFrequency, Rounds::sine, ScaleIntoFirstSums>, ScalePoint::butterfly},
};

}  // namespace

Plan shortFftPlan(int order) { return kFftPlans[order - 1]; }
// Length 1 has no entry, so length must be 2 to 16.
Plan shortDftPlan(int length) { return kDftPlans[length - 2]; }
Plan shortHalfFftPlan(int order) { return kHalfFftPlans[order - 4]; }

}  // namespace rvx::fourier
