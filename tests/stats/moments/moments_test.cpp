/*
 * Checks image moments up to third order, from the raw sums to the Hu invariants, against values
 * worked out in the tests themselves. An image is first summed into a state, and the query
 * functions then read that state by order and channel. State allocates and initialises the block,
 * momentAbout gives reference sums in long double, and forEachOrder walks the orders from 0 to 3.
 * Other tests cover rounding modes, copied states, a mass near zero and the order of argument
 * checks. A state must be initialised and then filled before a query of it can succeed.
 */
#include <rvxip/moments.h>

#include <cfenv>
#include <climits>
#include <cmath>
#include <complex>
#include <cstring>

#include "support/exact.h"
#include "support/support.h"

namespace rvx::test {
namespace {

/// An initialised state at an odd address.
class State {
public:
    // The block is a member with an initialiser, so it is already allocated when this body asks
    // for its address.
    State() { EXPECT_EQ(rvxiMomentInit_64f(*this, rvxHintFast), rvxStsNoError); }
    explicit State(const Image<float>& src) : State() {
        EXPECT_EQ(rvxiMoments64f_32f_C1R(src.data(), src.step(), src.size(), *this), rvxStsNoError);
    }
    // Skipping one byte matches the one byte added to the allocation, so the 400 bytes of the
    // state end exactly where the buffer ends.
    operator RvxiMomentState_64f*() const { return reinterpret_cast<RvxiMomentState_64f*>(block_.data() + 1); }

private:
    // This runs from the initialiser of block_, before the constructor's body, and is static
    // because it needs nothing of the object.
    static int size() {
        int bytes = 0;
        EXPECT_EQ(rvxiMomentGetStateSize_64f(rvxHintFast, &bytes), rvxStsNoError);
        EXPECT_EQ(bytes, 400);
        return bytes;
    }
    Buffer block_{size() + 1, Guard::inFront};
};

// Sums pixel · (x - originX)^m · (y - originY)^n over one channel and rounds to double once, at
// the end. A lone pixel of 2 at (3, 1) gives 2 · 3 · 1 = 6 for m = n = 1.
template <class T>
double momentAbout(const Image<T>& src, int c, int m, int n, long double originX = 0, long double originY = 0) {
    long double sum = 0;
    for (int y = 0; y < src.height(); ++y) {
        for (int x = 0; x < src.width(); ++x) {
            long double term = src(x, y, c);
            // The first m factors are the x distance and the other n the y distance. For m = 2, n
            // = 1, i = 0 and 1 multiply by x and i = 2 by y.
            for (int i = 0; i < m + n; ++i) term *= i < m ? x - originX : y - originY;
            sum += term;
        }
    }
    return double(sum);
}

// Visits the 4 + 3 + 2 + 1 = 10 pairs with m + n up to 3. An ASSERT in the callback leaves just
// that callback, so the later orders still run.
void forEachOrder(const std::function<void(int m, int n)>& check) {
    for (int m = 0; m <= 3; ++m) {
        for (int n = 0; m + n <= 3; ++n) {
            SCOPED_TRACE(testing::Message() << "order " << m << ", " << n);
            check(m, n);
        }
    }
}

template <class T, class F>
void checkRaw(int channels, F f) {
    // One state serves all the shapes, so each fill has to replace the sums of the image before
    // it, not add to them.
    const State state;
    for (const Shape& shape : kOddShapes) {
        SCOPED_TRACE(testing::Message() << f.name << ", " << shape);
        // Quarters keep float moments exact too.
        const Image<T> src(shape, channels, [](int, int, int c) {
            // The fourth channel of a float image is NaN. If an AC4 function let it into a sum,
            // the result would be NaN, which equals nothing.
            return std::is_integral_v<T> ? randomValue<T>() : c == 3 ? NAN : randomIn(-999, 999) / 4.0;
        });
        ASSERT_EQ(f(src.data(), src.step(), src.size(), state), rvxStsNoError);
        const int colors = std::min(channels, 3);
        double value;
        for (int c = 0; c < colors; ++c) {
            forEachOrder([&](int m, int n) {
                ASSERT_EQ(rvxiGetSpatialMoment_64f(state, m, n, c, {0, 0}, &value), rvxStsNoError);
                EXPECT_EQ(value, momentAbout(src, c, m, n));
            });
        }
        // The channel index must be below the number of colour channels: 3 is refused for a
        // four-channel image, since alpha has no moments.
        EXPECT_EQ(rvxiGetSpatialMoment_64f(state, 0, 0, colors, {0, 0}, &value), rvxStsBadChannel);
    }
}

TEST(Moments, RawMomentsAreExact) {
    checkRaw<uint8_t>(1, RVX_NAMED(rvxiMoments64f_8u_C1R));
    checkRaw<uint8_t>(3, RVX_NAMED(rvxiMoments64f_8u_C3R));
    checkRaw<uint8_t>(4, RVX_NAMED(rvxiMoments64f_8u_AC4R));
    checkRaw<uint16_t>(1, RVX_NAMED(rvxiMoments64f_16u_C1R));
    checkRaw<uint16_t>(3, RVX_NAMED(rvxiMoments64f_16u_C3R));
    checkRaw<uint16_t>(4, RVX_NAMED(rvxiMoments64f_16u_AC4R));
    checkRaw<float>(1, RVX_NAMED(rvxiMoments64f_32f_C1R));
    checkRaw<float>(3, RVX_NAMED(rvxiMoments64f_32f_C3R));
    checkRaw<float>(4, RVX_NAMED(rvxiMoments64f_32f_AC4R));
}

// μ(2, 1) is 2x̄·d1 - d2 in one fused step, and μ(1, 2) likewise, with d2 rounded before it is negated. The
// expected values work each step exactly and round it once in the caller's mode.
TEST(Moments, CentralMomentsOfThirdOrderRoundTheirTermsInEveryMode) {
    for (const int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        const CallerRounding rounding(mode);
        for (int k = 0; k < 20; ++k) {
            // Dividing by 7 gives fractions that binary cannot hold exactly, so the steps below
            // really round. The values are positive, which keeps the mass away from 0.
            const Image<float> src({7, 5}, 1, [](int, int, int) { return randomIn(1, 999) / 7.0f; });
            const State state(src);
            double M[4][4], mu21, mu12;
            forEachOrder([&](int m, int n) {
                ASSERT_EQ(rvxiGetSpatialMoment_64f(state, m, n, 0, {0, 0}, &M[m][n]), rvxStsNoError);
            });
            // The centroid is the moment times a rounded reciprocal, and not a direct quotient,
            // which could differ in the last bit.
            const double r = 1 / M[0][0], x = M[1][0] * r, y = r * M[0][1];
            const auto fused = [mode](double a, double b, double c) { return exactFma(a, b, c, mode); };
            ASSERT_EQ(rvxiGetCentralMoment_64f(state, 2, 1, 0, &mu21), rvxStsNoError);
            ASSERT_EQ(rvxiGetCentralMoment_64f(state, 1, 2, 0, &mu12), rvxStsNoError);
            // Expanded, this is M21 - 2x·M11 - y·M20 + 2x²·M01. The sign stays outside the second
            // fused step because rounding up and then negating is not the same as rounding the
            // negated value up.
            EXPECT_EQ(mu21, fused(2 * x, fused(x, M[0][1], -M[1][1]), -fused(y, M[2][0], -M[2][1]))) << mode;
            EXPECT_EQ(mu12, fused(2 * y, fused(y, M[1][0], -M[1][1]), -fused(x, M[0][2], -M[1][2]))) << mode;
        }
    }
}

TEST(Moments, QueriesFollowTheirDefinitions) {
    const Image<float> src({13, 9}, 1, [](int x, int y, int) { return randomIn(0, 9) * (x + 2 * y); });
    const State state(src);
    const double mass = momentAbout(src, 0, 0, 0), centreX = momentAbout(src, 0, 1, 0) / mass,
                 centreY = momentAbout(src, 0, 0, 1) / mass;
    double eta[4][4];
    forEachOrder([&](int m, int n) {
        // The exponent is -(1 + (m + n) / 2), so order 2 scales by mass^-2 and order 3 by
        // mass^-2.5.
        const double scale = std::pow(mass, -(m + n + 2) / 2.0);
        double spatial, central, normalised;
        EXPECT_EQ(rvxiGetSpatialMoment_64f(state, m, n, 0, {5, -7}, &spatial), rvxStsNoError);
        // The offset is added to the coordinates, so {5, -7} amounts to an origin at (-5, 7).
        // Pixels are whole numbers here, which lets the sums compare exactly.
        EXPECT_EQ(spatial, momentAbout(src, 0, m, n, -5, 7));
        EXPECT_EQ(rvxiGetNormalizedSpatialMoment_64f(state, m, n, 0, {5, -7}, &normalised), rvxStsNoError);
        EXPECT_DOUBLE_EQ(normalised, spatial * scale);
        EXPECT_EQ(rvxiGetCentralMoment_64f(state, m, n, 0, &central), rvxStsNoError);
        EXPECT_NEAR(central, momentAbout(src, 0, m, n, centreX, centreY), 1e-7);
        EXPECT_EQ(rvxiGetNormalizedCentralMoment_64f(state, m, n, 0, &eta[m][n]), rvxStsNoError);
        EXPECT_DOUBLE_EQ(eta[m][n], central * scale);
    });

    // The invariants, written with complex moments.
    using Complex = std::complex<double>;
    // std::norm is the squared magnitude, so norm(c20) is (η20 - η02)² + 4·η11², the second
    // invariant. The fifth and seventh are the real and imaginary parts of one product.
    const Complex c20(eta[2][0] - eta[0][2], 2 * eta[1][1]), c21(eta[3][0] + eta[1][2], eta[2][1] + eta[0][3]);
    const Complex c30(eta[3][0] - 3 * eta[1][2], 3 * eta[2][1] - eta[0][3]), skew = c30 * std::pow(std::conj(c21), 3);
    const double expected[] = {eta[2][0] + eta[0][2],
                               std::norm(c20),
                               std::norm(c30),
                               std::norm(c21),
                               skew.real(),
                               (c20 * std::pow(std::conj(c21), 2)).real(),
                               skew.imag()};
    double hu[7];
    ASSERT_EQ(rvxiGetHuMoments_64f(state, 0, hu), rvxStsNoError);
    // The quotient makes the tolerance relative, since the invariants differ widely in size.
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(hu[i] / expected[i], 1, 1e-11) << i;
}

// The state holds no pointer: a copy of its bytes at any address is a state with the same moments.
TEST(Moments, ACopyAnywhereIsAState) {
    const Image<float> src({7, 5}, 1, [](int x, int y, int) { return float(x + 3 * y); });
    const State state(src);
    double expected;
    ASSERT_EQ(rvxiGetCentralMoment_64f(state, 2, 1, 0, &expected), rvxStsNoError);
    for (int offset = 0; offset < 16; ++offset) {
        Buffer copy(400 + offset);
        std::memcpy(copy.data() + offset, state, 400);
        double value = 0;
        EXPECT_EQ(
            rvxiGetCentralMoment_64f(reinterpret_cast<RvxiMomentState_64f*>(copy.data() + offset), 2, 1, 0, &value),
            rvxStsNoError)
            << offset;
        EXPECT_EQ(value, expected) << offset;
    }
}

TEST(Moments, ATinyMassLeavesOnlySpatialMoments) {
    const State state(Image<float>({1, 1}, 1, [] { return 0x1p-52; }));
    double values[7] = {9};
    EXPECT_EQ(rvxiGetCentralMoment_64f(state, 0, 0, 0, values), rvxStsMomentZero);
    EXPECT_EQ(rvxiGetNormalizedCentralMoment_64f(state, 0, 0, 0, values), rvxStsMomentZero);
    EXPECT_EQ(rvxiGetHuMoments_64f(state, 0, values), rvxStsMomentZero);
    EXPECT_EQ(values[0], 9);
    // This query still writes its result along with the status, but without normalising it: (0 +
    // 4) · 2^-52 = 2^-50. The three calls before it leave the 9 in place.
    EXPECT_EQ(rvxiGetNormalizedSpatialMoment_64f(state, 1, 0, 0, {4, 0}, values), rvxStsMomentZero);
    EXPECT_EQ(values[0], 0x1p-50);
}

// Most calls here carry several bad arguments at once, and the status tells which check comes
// first.
TEST(Moments, ChecksComeInOrder) {
    const Buffer noise(400);
    auto* const unprepared = noise.data<RvxiMomentState_64f>();
    const State state;
    const float pixel[4] = {};
    EXPECT_EQ(rvxiMomentGetStateSize_64f(0, nullptr), rvxStsNullPointer);
    EXPECT_EQ(rvxiMomentInit_64f(nullptr, 0), rvxStsNullPointer);
    EXPECT_EQ(rvxiMoments64f_32f_AC4R(nullptr, 0, {0, 1}, unprepared), rvxStsNullPointer);
    EXPECT_EQ(rvxiMoments64f_32f_AC4R(pixel, 0, {0, 1}, unprepared), rvxStsBadSpec);
    EXPECT_EQ(rvxiMoments64f_32f_AC4R(pixel, 0, {0, 1}, state), rvxStsBadStep);
    EXPECT_EQ(rvxiMoments64f_32f_AC4R(pixel, 1, {1, 0}, state), rvxStsBadSize);
    EXPECT_EQ(rvxiMoments64f_32f_AC4R(pixel, 15, {1, 1}, state), rvxStsStepBelowRow);
    // The row takes 2^28 · 16 = 2^32 bytes, which would wrap to 0 in 32 bits and let a step of 16
    // pass.
    EXPECT_EQ(rvxiMoments64f_32f_AC4R(pixel, 16, {1 << 28, 1}, state), rvxStsStepBelowRow);

    double value = 9;
    EXPECT_EQ(rvxiGetCentralMoment_64f(unprepared, 4, 0, 0, nullptr), rvxStsNullPointer);
    EXPECT_EQ(rvxiGetCentralMoment_64f(unprepared, 4, 0, 0, &value), rvxStsBadSpec);
    // Testing the sum alone would not do: {1, -1} adds up to 0, and two INT_MAX overflow an int.
    for (const auto& [m, n] : {std::pair{2, 2}, {-1, 2}, {1, -1}, {INT_MAX, INT_MAX}})
        EXPECT_EQ(rvxiGetCentralMoment_64f(state, m, n, 0, &value), rvxStsBadSize);
    EXPECT_EQ(rvxiGetCentralMoment_64f(state, 0, 0, 0, &value), rvxStsBadChannel) << "nothing has been computed";
    EXPECT_TRUE(value == 9 && noise.isUntouched());
}

}  // namespace
}  // namespace rvx::test
