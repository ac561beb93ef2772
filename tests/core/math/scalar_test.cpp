/*
 * Checks the scalar exp, ln, sin, cos and pow for accuracy, exact bits and floating-point flags,
 * and for independence from the caller's floating-point mode. Random arguments go through ulpsOff
 * against long double references, while tables cover special values and the edges of ranges. Two
 * further tests tie other entries to the plain ones: the sine computed in 16 lanes and the entries
 * that run inside roundingToNearest must give the same bits. Tests that read flags clear them
 * before each call, because the flags are sticky.
 */
#include "core/math/scalar.h"

#include <cfenv>
#include <cfloat>
#include <functional>
#include <vector>

#include "base/float_scope.h"
#include "core/math/float_bits.h"
#include "core/math/sin_kernel.h"
#include "reference.h"
#include "support/every_mode.h"

namespace rvx::test {
namespace {

using math::bitsOf;
using math::floatOf;
// The tables tell two NaNs apart by their bits: kInvalid is what a function makes from a bad
// argument, kNan is one it was given and passes on.
constexpr double kInf = math::kInfinity<double>, kInvalid = math::kDefaultNan<double>,
                 kNan = std::numeric_limits<double>::quiet_NaN();

template <class T>
void expectAccuracy(const char* what, T (*function)(T), long double (*truth)(long double), double ulps,
                    double (*argument)()) {
    // The argument is rounded to T before either side sees it, so the function and the reference
    // work on the same value.
    for (int i = 0; i < 20000; ++i) {
        const T x = T(argument());
        ASSERT_LE(ulpsOff(function(x), truth(x)), ulps) << what << ' ' << std::hexfloat << x;
    }
}

TEST(ScalarMath, IsAccurateOnEveryPath) {
    // The range runs past both ends of double. Where the result overflows, ulpsOff rounds the
    // reference to infinity as well and counts equal infinities as no error.
    expectAccuracy("exp", ownExp_64f, expl, 0.6, [] { return randomIn(-750.0, 712.0); });
    expectAccuracy("exp", ownExp_64f, expl, 0.6, [] { return eitherSign(randomMagnitude(-60, 2)); });
    expectAccuracy("exp", ownExp_32f, expl, 0.51, [] { return randomIn(-110.0, 90.0); });
    expectAccuracy("ln", ownLn_64f, logl, 0.51, [] { return randomMagnitude(-1074, 1024); });
    // Close to 1 the logarithm is close to 0, where a small absolute error would be many ulps.
    expectAccuracy("ln", ownLn_64f, logl, 0.51, [] { return 1 + eitherSign(randomMagnitude(-53, -1)); });
    expectAccuracy("sin", ownSin_64f, trueSin, 0.55, [] { return eitherSign(randomMagnitude(-40, 16)); });
    expectAccuracy("cos", ownCos_64f, trueCos, 0.55, [] { return eitherSign(randomMagnitude(-40, 16)); });
}

TEST(ScalarMath, SpecialAndExactValues) {
    // The flags must match exactly, so a case that lists none also checks that none of the four is
    // raised. Inexact is not looked at.
    const struct {
        double (*function)(double);
        double x, expected;
        int flags = 0;
    } cases[] = {
        {ownCeil, -0.25, -0.0},
        {ownFloor, -2.5, -3},
        {ownSqrt, -0.0, -0.0},
        {ownSqrt, -1, kInvalid, FE_INVALID},
        {ownExp_64f, -0.0, 1},
        {ownExp_64f, 1, 2.718281828459045},
        {ownExp_64f, 709.79, kInf, FE_OVERFLOW},
        {ownExp_64f, 1024, kInf, FE_OVERFLOW},
        {ownExp_64f, -1024, 0, FE_UNDERFLOW},
        {ownExp_64f, kInf, kInf},
        {ownExp_64f, -kInf, 0},
        {ownExp_64f, kNan, kNan},
        {ownLn_64f, 1, 0},
        {ownLn_64f, 2.718281828459045, 1},
        {ownLn_64f, 0x1p-1074, -744.4400719213812},
        {ownLn_64f, -0.0, -kInf, FE_DIVBYZERO},
        {ownLn_64f, -kInf, kInvalid, FE_INVALID},
        {ownLn_64f, kInf, kInf},
        {ownLn_64f, kNan, kNan},
        {ownSin_64f, -0.0, -0.0},
        {ownSin_64f, 3.141592653589793, 1.2246467991473532e-16},
        {ownCos_64f, 3.141592653589793, -1},
        {ownSin_64f, -1e22, 0.8522008497671888},
        {ownCos_64f, 1e22, 0.523214785395139},
        {ownCos_64f, 1e300, -0.5753861119575491},
        {ownCos_64f, 0x1.6AC5B262CA1FFp849, -4.6871659242546277e-19},  // the double nearest to a multiple of pi/2
        {ownSin_64f, kInf, kInvalid, FE_INVALID},
        {ownCos_64f, kNan, kNan},
    };
    for (const auto& c : cases) {
        // Flags stay set until cleared, so without this one case would inherit those of the case
        // before.
        std::feclearexcept(FE_ALL_EXCEPT);
        const double result = c.function(c.x);
        EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW), c.flags)
            << "case " << &c - cases;
        EXPECT_EQ(bitsOf(result), bitsOf(c.expected)) << "case " << &c - cases << " gives " << result;
    }
    EXPECT_EQ(ownExp_32f(-200), 0);
    EXPECT_EQ(ownExp_32f(200), float(kInf));
}

TEST(ScalarMath, LargeAnglesDoNotDependOnTheCallersPrecision) {
    for (int i = 0; i < 2000; ++i) {
        const double x = eitherSign(randomMagnitude(16, 30));
        // Narrows the x87 precision field, which is the bits under 0x300, and keeps the former
        // control word for the restore below. narrow is the word the sines must leave unchanged.
        const uint32_t control = ownSetFpuControl(0x200, 0x300), narrow = ownGetFpuControl();
        const double sine = ownSin_64f(x), cosine = ownCos_64f(x);
        // Restores the precision before the long double references are computed. The call returns
        // the word in force until then, so this also proves that neither function altered it.
        ASSERT_EQ(ownSetFpuControl(control, 0x300), narrow);
        // An absolute bound that grows with the angle, as an error of the reduction does: 2^-47 at
        // 2^16, and below 2^-33 throughout this range.
        const double tolerance = std::abs(x) * 0x1p-63;
        ASSERT_NEAR(sine, double(trueSin(x)), tolerance) << x;
        ASSERT_NEAR(cosine, double(trueCos(x)), tolerance) << x;
    }
}

/// The reductions are those of the defaults in every mode of the caller, so that only the last steps round otherwise;
/// beyond the kernel the sines and cosines work in round to nearest and keep their bits. Arguments and results stay
/// normal, which flushing to zero would change.
TEST(ScalarMath, StayByTheDefaultsInEveryCallerMode) {
    // The bounds are distances from the result at the defaults, not from the true value, and 0
    // demands the same value. Ranges keep results normal: powers of x up to 2^100 in magnitude
    // reach about 2^730.
    const struct {
        const char* name;
        std::function<double(double)> function;
        double (*argument)();
        double ulps;
    } cases[] = {
        {"exp", ownExp_64f, [] { return randomIn(-700.0, 700.0); }, 4},
        {"exp 32f", [](double x) { return double(ownExp_32f(float(x))); },
         [] { return double(float(randomIn(-87.0, 88.0))); }, 2},
        {"ln", ownLn_64f, [] { return randomMagnitude(-1000, 1000); }, 4},
        {"pow", [](double x) { return ownPow_64f(x, 7.3); }, [] { return randomMagnitude(-100, 100); }, 4},
        {"sin", ownSin_64f, [] { return eitherSign(randomMagnitude(-40, 16)); }, 4},
        {"cos", ownCos_64f, [] { return eitherSign(randomMagnitude(-40, 16)); }, 4},
        {"large sin", ownSin_64f, [] { return eitherSign(randomMagnitude(17, 1000)); }, 0},
        {"large cos", ownCos_64f, [] { return eitherSign(randomMagnitude(17, 1000)); }, 0},
    };
    for (const auto& c : cases) {
        // Results of the float function are measured in units of float, because one of those is
        // 2^29 units of double. The string_view compares the text and not the pointers.
        const bool single = c.name == std::string_view("exp 32f");
        // A fatal failure only leaves the lambda it occurs in, so the loop asks for it and stops
        // instead of repeating the message.
        for (int i = 0; i < 2000 && !testing::Test::HasFatalFailure(); ++i) {
            const double x = c.argument();
            expectTheDefaultsInEveryMode(
                [&] { return c.function(x); },
                [&](CallerMode mode, double actual, double expected) {
                    ASSERT_LE(single ? ulpsOff(float(actual), expected) : ulpsOff(actual, expected), c.ulps)
                        << c.name << ", " << nameOf(mode) << ", " << std::hexfloat << x << ": " << actual << " for "
                        << expected;
                });
        }
    }
}

TEST(ScalarMath, TheSineInLanesGivesTheBitsOfTheScalarOne) {
    // Tiny arguments, each octant of the table, and the edge of the kernel.
    std::vector<double> x = {0x1p-32, 0x1.fffffffffffffp-33, -0x1p-1074, -0.0, 0.0, 1e-300, -1e-20, 90111.99, -3e4};
    for (int i = 0; i < 4000; ++i) x.push_back(eitherSign(randomMagnitude(-40, 16)));
    // Multiples of pi/64 over one full turn, from 0 to 2 pi.
    for (int k = 0; k <= 128; ++k) x.push_back(k * 3.141592653589793 / 64);
    // Pads to a multiple of 16, because each load below takes 16 values: 9 + 4000 + 129 = 4138
    // elements grow to 4144. Without it the last load would read past the end.
    x.resize((x.size() + 15) / 16 * 16, 0.5);
    for (size_t i = 0; i < x.size(); i += 16) {
        alignas(64) double lanes[16];
        simd::store(lanes, math::sinInKernel(simd::load<16>(x.data() + i)));
        for (int k = 0; k < 16; ++k)
            ASSERT_EQ(bitsOf(lanes[k]), bitsOf(ownSin_64f(x[i + k]))) << std::hexfloat << x[i + k];
    }
}

TEST(ScalarMath, TheEntriesAtNearestGiveTheBitsOfTheOthers) {
    // Midpoints between 64ths of pi, where the reduction's rounding decides, and every path of the kernel and beyond.
    std::vector<double> x = {0x1p-32, 0x1.fffffffffffffp-33, -0x1p-1074, -0.0, 0.0, 90111.99, 90112, -1e22, kInf, kNan};
    // The offsets move each midpoint by a relative 2^-40 to either side, so the reduction has to
    // round up, round down and settle what is nearly a tie.
    for (int k = -300; k <= 300; ++k)
        for (const double offset : {-0x1p-40, 0.0, 0x1p-40})
            x.push_back((k + 0.5) * 3.141592653589793 / 64 * (1 + offset));
    // Reaches 2^20, past the 90112 in the list above, so the path for large angles is compared
    // too.
    for (int i = 0; i < 4000; ++i) x.push_back(eitherSign(randomMagnitude(-40, 20)));
    for (const double v : x) {
        ASSERT_EQ(bitsOf(roundingToNearest<ownSinAtNearest_64f>(v)), bitsOf(ownSin_64f(v))) << std::hexfloat << v;
        ASSERT_EQ(bitsOf(roundingToNearest<ownCosAtNearest_64f>(v)), bitsOf(ownCos_64f(v))) << std::hexfloat << v;
    }
}

TEST(ScalarMath, PowerIsAccurateUpToOverflowAndUnderflow) {
    // Odd turns take x from the whole range with y within 1. Even turns take x near 1, where
    // larger powers stay finite, so y may reach 1000. The magnitude added to 1 is at least 2^-50,
    // so x - 1 is never zero.
    for (int i = 0; i < 20000; ++i) {
        // Some C runtimes lose bits in a large power, so the reference splits off the power of two.
        const double x = i % 2 ? randomMagnitude(-1074, 1024) : 1 + eitherSign(randomMagnitude(-50, -1));
        const double y = randomIn(-1.0, 1.0) * (i % 2 ? 1 : std::min(8 / std::abs(x - 1), 1e3));
        // Multiplying by 1.5 first puts the remaining factor between 2/3 and 4/3, close to 1: for
        // x = 1.4 the exponent is 1 and the factor 0.7, for 1.3 they are 0 and 1.3.
        const int exponent = std::ilogb(x * 1.5L);
        // Exact even where long double is no wider than double: 24 bits of y times an exponent of
        // at most 11 bits need 35.
        const long double scale = static_cast<long double>(float(y)) * exponent;
        ASSERT_LE(ulpsOff(ownPow_64f(x, float(y)),
                          std::pow(std::ldexp(x * 1.0L, -exponent), float(y) * 1.0L) * std::exp2(scale)),
                  0.6)
            << x << ' ' << y;
    }
}

TEST(ScalarMath, PowerOfSpecialAndExactValues) {
    // Each case is x, y and the power. For 1 + 2^-52 to the 2^61 the exponent is about 512, so a
    // relative error of 2^-53 in the logarithm would already cost hundreds of ulps. A negative x
    // needs an integral y, and its parity sets the sign: 2^52 + 1 is odd and gives -1, 2^53 is
    // even and gives 1.
    const double cases[][3] = {
        {2, 10, 1024},
        {2, 0.5, std::sqrt(2.0)},
        {10, -2, 0.01},
        {3.7, 1, 3.7},
        {1.0000001, 1e-10, 1},
        {1 + 0x1p-52, 0x1p61, 2.2844135865396268e222},
        {kNan, -0.0, 1},
        {1, kNan, 1},
        {-1, -kInf, 1},
        {kNan, 1, kNan},
        {2, kNan, kNan},
        {-2, 3, -8},
        {-2, 2, 4},
        {-2, 0.5, kInvalid},
        {-1, 0x1p52 + 1, -1},
        {-1, 0x1p53, 1},
        {-0x1p-1074, 1, -0x1p-1074},
        {0, -1, kInf},
        {-0.0, -1, -kInf},
        {-0.0, 3, -0.0},
        {-0.0, 2, 0},
        {-0.0, -0.5, kInf},
        {-kInf, 3, -kInf},
        {-kInf, -3, -0.0},
        {-kInf, 0.5, kInf},
        {kInf, -1, 0},
        {0.5, kInf, 0},
        {-0.5, -kInf, kInf},
        {2, -kInf, 0},
        {2, 1023, 0x1p1023},
        {2, 1024, kInf},
        {2, -1074, 0x1p-1074},
        {2, -1080, 0},
        {-2, 1025, -kInf},
        {0.1, DBL_MAX, 0},
        {0.1, -DBL_MAX, kInf},
    };
    // Bits are compared because several cases differ only in the sign of a zero.
    for (const auto& [x, y, expected] : cases)
        EXPECT_EQ(bitsOf(ownPow_64f(x, y)), bitsOf(expected)) << x << " to the " << y;
}

TEST(ScalarMath, ExpWithStatus) {
    // Each case is the argument, the result and the code, where 3 goes with overflow and 4 with
    // underflow. Infinite and NaN arguments return code 0. The result for 0 is 0x3F800001, one
    // unit above 1, so this routine is not exact there.
    const uint32_t cases[][3] = {{0, 0x3F800001, 0},         {0x42B17218, 0x7F800000, 3}, {0xC2CFF1B4, 1, 4},
                                 {0xC2CFF1B5, 0, 4},         {0xFF800000, 0, 0},          {0x7F800000, 0x7F800000, 0},
                                 {0x7FA00000, 0x7FE00000, 0}};
    float result = 0;
    for (const auto& [bits, expected, code] : cases) {
        const float x = floatOf(bits);
        std::feclearexcept(FE_ALL_EXCEPT);
        EXPECT_EQ(ownExpStatus_32f(&x, &result), ExpCode(code)) << x;
        // The code and the flags must tell the same story, and a code of 0 means that neither flag
        // is raised.
        EXPECT_EQ(std::fetestexcept(FE_OVERFLOW | FE_UNDERFLOW), code == 3   ? FE_OVERFLOW
                                                                 : code == 4 ? FE_UNDERFLOW
                                                                             : 0)
            << x;
        EXPECT_EQ(bitsOf(result), expected) << x;
    }
    // The second and third values are neighbouring floats on either side of the limit: -87.3365402
    // is still in range, the next one down is an underflow.
    for (const float x : {88.7228317F, -87.3365402F, -87.3365479F, -95.0F}) {
        EXPECT_EQ(ownExpStatus_32f(&x, &result), x < -87.3365402F ? kExpUnderflow : kExpInRange);
        // Underflow still has to deliver an accurate subnormal; ulpsOff counts in steps of 2^-149
        // there.
        EXPECT_LE(ulpsOff(result, expl(x)), 3) << x;
    }
}

}  // namespace
}  // namespace rvx::test
