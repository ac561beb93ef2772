// Real transforms of up to 16 points: complex butterflies on real or conjugate-symmetric values. An inverse runs the
// factors of its forward transform in reverse order.
#include "transform/fourier/kernels.h"

namespace rvx::fourier {
namespace {

using Radix9 = TwoFactor<Pairs<3>, Pairs<3>>;

/// Only bin 1 of the inner transforms is rotated, which gives the outputs 1, 4 and 7.
struct RealRadix9 {
    static constexpr int kRadix = 9;
    RVX_INLINE static Values<9> of(const Values<9>& x, auto entry) {
        Values<9> y = Radix9::of(x, entry);
        y[2] = conj(y[7]);
        return y;
    }
};

using BothDirections = std::array<const Stage*, 2>;

template <class Forward, class Inverse = Forward>
constexpr BothDirections kStages = {kOneStage<Forward, ScaleFirstSums>, kOneStage<Inverse, ScaleFirstSums>};

template <class First, class Second>
constexpr BothDirections kCoprime = kStages<PrimeFactor<First, Second>, PrimeFactor<Second, First>>;

using Forward8 = TwoFactor<Radix2, Radix4>;

constexpr BothDirections kByLength[] = {
    kStages<Radix2>,
    kStages<Pairs<3>>,
    kStages<Radix4>,
    kStages<Pairs<5>>,
    kCoprime<Pairs<3>, Radix2>,
    kStages<Pairs<7>>,
    kStages<Forward8, Radix8>,
    kStages<RealRadix9, Radix9>,
    kCoprime<Pairs<5>, Radix2>,
    kStages<Pairs<11>>,
    kCoprime<Pairs<3>, Radix4>,
    kStages<Pairs<13>>,
    kCoprime<Pairs<7>, Radix2>,
    kCoprime<Pairs<5>, Pairs<3>>,
    kStages<TwoFactor<Radix2, Forward8>, TwoFactor<Radix8, Radix2>>,
};

}  // namespace

Plan shortRealPlan(Direction direction, int length) {
    return {kByLength[length - 2][int(direction)], 1, ScalePoint::butterfly};
}

}  // namespace rvx::fourier
