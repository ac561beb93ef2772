/*
 * Checks that conversions between lane types wrap, saturate or round as scalar C++ does. The
 * integer tests compare lanes with saturated or converted scalars, and the floating-point ones
 * also set the caller's rounding mode, on which some conversions depend and others must not.
 * CallerRounding objects hold such a mode for a scope, so what is checked under it depends on
 * where they are declared.
 */
#include <cfenv>

#include "lanes.h"

namespace rvx::test {
namespace {

using simd::Rounding;

TEST(Simd, IntegersConvertAndSaturate) {
    forIntegers([]<class From>(From) {
        forIntegers([]<class To>(To) {
            // The larger of the two lane counts, so that neither type fills less than a register.
            constexpr int N = std::max(simd::kLanes<From>, simd::kLanes<To>);
            for (int round = 0; round < kRounds; ++round) {
                const Lanes<From, N> a;
                expectLanes(simd::convert<To>(a.vec()), [&](int i) { return a[i]; });
                expectLanes(simd::saturate<To>(a.vec()), [&](int i) { return saturated<To>(a[i]); });
            }
        });
    });
}

// Each byte from its own lane, also where several registers of 64 bytes are packed at once.
TEST(Simd, BytesSaturateInTheirLanesOrder) {
    forTypes<int16_t, uint16_t, int32_t, uint32_t>([]<class From>(From) {
        simd::unroll<2>([](auto twice) {
            constexpr int N = 64 << twice;
            std::array<From, N> values;
            // Steps of 7 cross both limits: the signed values start at -100, enter the byte range
            // at lane 15 with 5 and leave it at lane 51 with 257.
            for (int i = 0; i < N; ++i) values[i] = From(std::is_signed_v<From> ? 7 * i - 100 : 7 * i);
            expectLanes(simd::saturate<uint8_t>(simd::load<N>(values.data())),
                        [&](int i) { return saturated<uint8_t>(values[i]); });
            std::array<uint8_t, N> stored;
            // One lane short of the vector, so the last element of `stored` is never set and the
            // loop below stops before it.
            simd::storeAs(stored.data(), simd::load<N>(values.data()), N - 1);
            for (int i = 0; i < N - 1; ++i) EXPECT_EQ(stored[i], saturated<uint8_t>(values[i])) << i;
        });
    });
}

// In lane order across registers, with the sign of the bytes.
TEST(Simd, BytesConvertToWordsInLaneOrder) {
    forTypes<int8_t, uint8_t>([]<class From>(From) {
        simd::unroll<2>([](auto twice) {
            const Lanes<From, 64 << twice> a;
            expectLanes(simd::convert<int32_t>(a.vec()), [&](int i) { return int32_t(a[i]); });
        });
    });
}

TEST(Simd, ConversionsToFloatingPointRoundOnce) {
    forTypes<uint8_t, int8_t, int16_t, uint32_t, int32_t, float, double>([]<class From>(From) {
        forFloats([]<class To>(To) {
            constexpr int N = std::max(simd::kLanes<From>, 16);
            for (int round = 0; round < kRounds; ++round) {
                const Lanes<From, N> a;
                expectLanes(simd::convert<To>(a.vec()), [&](int i) { return a[i]; });
            }
        });
    });
}

template <Rounding R>
void checkRounding(double (*reference)(double)) {
    forFloats([&]<class T>(T) {
        for (int round = 0; round < kRounds; ++round) {
            const Lanes<T, 16> a;
            expectLanes(simd::round<R>(a.vec()), [&](int i) { return reference(a[i]); });
            // NaN and values out of range give INT32_MIN. So does -2^31, for which that is the
            // true result.
            expectLanes(simd::toInt32<R>(a.vec()),
                        [&](int i) { return std::abs(a[i]) < 0x1p31 ? reference(a[i]) : INT32_MIN; });
        }
    });
}

TEST(Simd, DoublesRoundTo64Bits) {
    for (const int direction : {FE_TONEAREST, FE_DOWNWARD, FE_TOWARDZERO}) {
        // Both toInt64 and std::rint follow this mode, so the reference turns with it.
        const CallerRounding rounding(direction);
        for (int exponent = 0; exponent < 60; ++exponent) {
            Lanes<double> a;
            // Scaling by 2^exponent moves the values through ever larger magnitudes, toward the
            // limit tested below.
            for (double& value : a) value = std::ldexp(value, exponent);
            expectLanes(toInt64(a.vec()),
                        [&](int i) { return std::abs(a[i]) < 0x1p63 ? int64_t(std::rint(a[i])) : INT64_MIN; });
        }
    }
}

TEST(Simd, RoundsAsAsked) {
    // The remainder takes ties to even, so 2.5 - 0.5 = 2 and 3.5 + 0.5 = 4. Infinity passes
    // through because its remainder is NaN, and copysign keeps the sign of a zero, as for -0.3.
    checkRounding<Rounding::nearest>(
        [](double x) { return std::copysign(std::isinf(x) ? x : x - std::remainder(x, 1), x); });
    // Upward from here on: down and towardZero must ignore the mode, while current must follow it
    // and match std::ceil.
    const CallerRounding upward(FE_UPWARD);
    checkRounding<Rounding::down>(std::floor);
    checkRounding<Rounding::up>(std::ceil);
    checkRounding<Rounding::towardZero>(std::trunc);
    checkRounding<Rounding::current>(std::ceil);
}

}  // namespace
}  // namespace rvx::test
