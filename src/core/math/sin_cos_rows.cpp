// Sines and cosines over rows of floats. Up to 10000 the argument is reduced by a multiple of pi (for the cosine, an
// odd multiple of pi/2) and an odd polynomial gives the sine of the rest.
#include "core/math/long_range.h"
#include "core/math/polynomial.h"
#include "core/math/row_frame.h"

namespace rvx {
namespace {

using namespace math;

constexpr float kInversePi = floatOf(0x3EA2F983), kHalfPi = floatOf(0x3FC90FDB), kShortRange = 10000;

/// Pi in pieces, and sin r = linear * r + r^3 * series(r^2), in working precision T.
template <class T, size_t Pieces, size_t Terms>
struct Scheme {
    static constexpr bool kInDouble = std::is_same_v<T, double>;

    std::array<T, Pieces> pi;
    // The highest power comes first; the last term multiplies r^3 and lies close to -1/6.
    std::array<T, Terms> series;
    T linear = 1;
    bool cubeFirst = false;  // whether r^2 multiplies r or the series first
};

// The first piece is pi rounded to float, a little above pi, so the other two are negative.
constexpr std::array kThreePiecePi = {floatOf(0x40490FDB), floatOf(0xB3BBBD2E), floatOf(0xA7772CED)};
constexpr std::array kTwoPiecePi = {kThreePiecePi[0], kThreePiecePi[1]};

constexpr Scheme<float, 3, 4> kSinA = {
    kThreePiecePi, {floatOf(0x362EDEF8), floatOf(0xB94FB7FF), floatOf(0x3C088766), floatOf(0xBE2AAAA6)}};
constexpr Scheme<float, 3, 4> kCosA = {
    kThreePiecePi, {floatOf(0x362EC335), floatOf(0xB94FB6CF), floatOf(0x3C088764), floatOf(0xBE2AAAA6)}, 1, true};
constexpr Scheme<float, 3, 4> kSinCosA = {
    kThreePiecePi, {floatOf(0x362EC335), floatOf(0xB94FB6CF), floatOf(0x3C088768), floatOf(0xBE2AAAA7)}};
constexpr Scheme<double, 2, 4> kAllB = {
    {3.1415926535846666, 5.126688303189038e-12},
    {2.605780638722852e-06, -0.00019809602902257352, 0.00833306624608569, -0.1666665955042783}};
constexpr Scheme<float, 2, 2> kSinC = {kTwoPiecePi, {floatOf(0x3BF84524), floatOf(0xBE29E72F)}, floatOf(0x3F7FF87C)};
constexpr Scheme<float, 2, 2> kCosC = {
    kTwoPiecePi, {floatOf(0x3BF84524), floatOf(0xBE29E73F)}, floatOf(0x3F7FF87C), true};

/// x - n * pi.
template <const auto& S>
RVX_INLINE auto reduce(Floats x, Floats n) {
    using T = decltype(S.linear);
    auto r = simd::convert<T>(x);
    // Each step is fused, so n times a piece is not rounded before the subtraction. The largest
    // piece must go first: it cancels most of x, and the smaller ones correct what is left.
    simd::unroll<S.pi.size()>([&](int i) RVX_INLINE_LAMBDA { r = fnma(simd::convert<T>(n), S.pi[i], r); });
    return r;
}

/// For r in about [-pi/2, pi/2].
template <const auto& S, class Work>
RVX_INLINE Floats sinOfRest(Work r) {
    const Work r2 = r * r, series = horner(r2, S.series), linear = S.linear == 1 ? r : r * S.linear;
    return simd::convert<float>(S.cubeFirst ? fma(series, r2 * r, linear) : fma(series * r2, r, linear));
}

// Comparing the bits as integers also catches NaN, for which a float comparison would be false.
// Exactly 10000 still counts as short.
RVX_INLINE simd::Mask<float> isBeyondShortRange(Floats x) { return bitsOf(abs(x)) > bitsOf(kShortRange); }

template <const auto& S>
RVX_INLINE Block<float> sinCommon(Floats x) {
    // Adding the shifter rounds |x| / pi to a whole number n, whose parity stays in the low bit of
    // `shifted`. The sine changes sign for odd n: |x| = 4 gives n = 1, r = 0.8584, sin r = 0.7568
    // and the result -0.7568.
    const Floats shifted = fma(abs(x), kInversePi, kShifter<float>);
    const Floats sine = sinOfRest<S>(reduce<S>(abs(x), shifted - kShifter<float>));
    return {{sine ^ signIfOdd(shifted) ^ signOf(x)}, isBeyondShortRange(x)};
}

template <const auto& S>
RVX_INLINE Block<float> cosCommon(Floats x) {
    const Floats advanced = x + kHalfPi;
    const Floats shifted = fma(advanced, kInversePi, kShifter<float>);
    // Since cos x = sin(x + pi/2), n comes from `advanced`, but the rest is taken from x itself,
    // so the rounding of that sum does not enter it. For x = 3, n = 1, r = 3 - pi/2 = 1.4292, and
    // sin r = 0.98999 is negated.
    const Floats cosine = sinOfRest<S>(reduce<S>(x, (shifted - kShifter<float>)-0.5F)) ^ signIfOdd(shifted);
    // Where x is too small to change pi/2 in the sum, the cosine rounds to 1, which the polynomial
    // near pi/2 need not give exactly.
    return {{select(advanced == kHalfPi, 1, cosine)}, isBeyondShortRange(x)};
}

template <const auto& S>
RVX_INLINE Block<float, 2> sinCosCommon(Floats x) {
    const Floats shifted = fma(abs(x), kInversePi, kShifter<float>);
    const Floats n = shifted - kShifter<float>;
    auto rest = reduce<S>(abs(x), n);
    const Floats sine = sinOfRest<S>(rest) ^ signIfOdd(shifted) ^ signOf(x);

    // The cosine's rest is taken from the nearer odd multiple of pi/2.
    const Floats side = signOf(simd::convert<float>(rest));
    // In double the rest can simply be moved by pi/2. In float it is reduced again from |x|, so
    // that the rounding of the first rest does not carry over. Either way `rest` is overwritten,
    // so the sine must be taken before this.
    if constexpr (S.kInDouble) rest -= signOf(rest) | 1.5707963267948966;
    else rest = reduce<S>(abs(x), n + (side | 0.5F));
    // For |x| = 4 the rest is now 0.8584 - pi/2 = -0.7124. Its sine, -0.6536, is negated here and
    // flipped again because n = 1 is odd, giving -0.6536.
    const Floats cosine = -sinOfRest<S>(rest) ^ signIfOdd(shifted) ^ side;
    return {{sine, select(x == 0, 1, cosine)}, isBeyondShortRange(x)};
}

template <int QuarterTurns>
RVX_INLINE Settled<float> sinSpecial(simd::Mask<float> /*lanes*/, Floats x) {
    return withNonFiniteAngles(x, ownTrigEvalLarge_32f<LastSum::single>(ownTrigReduceLarge_32f(x), QuarterTurns));
}

RVX_INLINE Settled<float, 2> ownSinCosSpecial_32f(simd::Mask<float> /*lanes*/, Floats x) {
    // One reduction of |x| serves both results; only the sine, being odd, takes the sign of x
    // back.
    const auto angle = ownTrigReduceLarge_32f(abs(x));
    return withNonFiniteAngles(x, ownTrigEvalLarge_32f<LastSum::combined>(angle, 0) ^ signOf(x),
                               ownTrigEvalLarge_32f<LastSum::combined>(angle, 1));
}

template <const auto& S>
RvxStatus sinCosRow(const float* src, float* dstSin, float* dstCos, int64_t len) {
    return mathRow<sinCosCommon<S>, ownSinCosSpecial_32f, float, 1, 2>({{src}, {dstSin, dstCos}}, len);
}

}  // namespace

// The entries follow the order A, B, C of the schemes and differ only in the short range;
// arguments beyond it get the same special routine from each.
constinit const OwnVmDispatch<UnaryMathRow<float>> kSinDispatch_32f = {
    unaryRow<sinCommon<kSinA>, sinSpecial<0>>,
    unaryRow<sinCommon<kAllB>, sinSpecial<0>>,
    unaryRow<sinCommon<kSinC>, sinSpecial<0>>,
};

constinit const OwnVmDispatch<UnaryMathRow<float>> kCosDispatch_32f = {
    unaryRow<cosCommon<kCosA>, sinSpecial<1>>,
    unaryRow<cosCommon<kAllB>, sinSpecial<1>>,
    unaryRow<cosCommon<kCosC>, sinSpecial<1>>,
};

constinit const OwnVmDispatch<SinCosRow> kSinCosDispatch_32f = {sinCosRow<kSinCosA>, sinCosRow<kAllB>,
                                                                sinCosRow<kSinC>};

RvxStatus ownsSinInScope_32f(const float* src, float* dst, int64_t len) {
    return walkMathRow<sinCommon<kSinA>, sinSpecial<0>, float, 1, 1>({{src}, {dst}}, len);
}

RvxStatus ownsSinCosInScope_32f(const float* src, float* dstSin, float* dstCos, int64_t len) {
    return walkMathRow<sinCosCommon<kSinCosA>, ownSinCosSpecial_32f, float, 1, 2>({{src}, {dstSin, dstCos}}, len);
}

}  // namespace rvx
