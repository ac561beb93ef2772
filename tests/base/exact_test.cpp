// The exact reference for fused multiply-adds gives the processor's bits in every rounding direction, over the whole
// range of doubles.
#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "support/call.h"
#include "support/exact.h"
#include "support/random.h"

namespace rvx::test {
namespace {

/// A finite double of either sign: at any scale, subnormal, or near 1.
double anyFinite() {
    const uint64_t sign = randomBits() << 63, fraction = randomBits() >> 12;
    switch (randomBits() % 4) {
    case 0: return std::bit_cast<double>(sign | fraction);  // subnormal or 0
    case 1: return std::bit_cast<double>(sign | uint64_t(randomIn<int>(1023 - 30, 1023 + 30)) << 52 | fraction);
    default: return std::bit_cast<double>(sign | uint64_t(randomIn<int>(1, 2046)) << 52 | fraction);
    }
}

struct Triple {
    double a, b, c;
};

/// Triples whose terms lie far apart or close together, cancel, underflow and overflow, and zeros of both signs.
std::vector<Triple> triples() {
    constexpr double kMax = std::numeric_limits<double>::max(), kTiny = std::numeric_limits<double>::denorm_min();
    std::vector<Triple> all = {
        // A product whose bits reach far below the addend's.
        {-0.33295355989711339, 0.00014750224292470193, 628.00728742945012},
        {0.0, -1.0, -0.0},
        {-0.0, -0.0, -0.0},
        {0.0, 1.0, -0.0},
        {1.0, -1.0, 1.0},
        {kMax, 2.0, -kMax},
        {kMax, 1.0, kMax},
        {kTiny, 0.5, 0.0},
        {kTiny, -0.5, -0.0},
        {kTiny, kTiny, 1.0},
        {kTiny, kTiny, -0.0},
        {0x1p-1022, 0x1p-52, -0x1p-1074},
    };
    for (int i = 0; i < 20000; ++i) {
        const double a = anyFinite(), b = anyFinite();
        const double p = a * b;  // rounded at nearest
        double c = anyFinite();
        if (std::isfinite(p)) {
            switch (randomBits() % 4) {
            case 0: c = -p; break;  // cancels all but the product's rounding error
            case 1: c = std::ldexp(p, randomIn<int>(-200, 200)); break;  // far apart, or close
            case 2: c = -std::nextafter(p, randomBits() % 2 ? 0.0 : kMax); break;
            default: break;
            }
        }
        if (std::isfinite(c)) all.push_back({a, b, c});
    }
    return all;
}

TEST(ExactFma, GivesTheProcessorsBitsInEveryDirection) {
    const std::vector<Triple> cases = triples();
    for (const int direction : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        const CallerRounding rounding(direction);
        int failures = 0;
        for (const Triple& t : cases) {
            const double fused = std::fma(t.a, t.b, t.c), exact = exactFma(t.a, t.b, t.c, direction);
            if (std::bit_cast<uint64_t>(fused) != std::bit_cast<uint64_t>(exact) && ++failures <= 5)
                ADD_FAILURE() << std::hexfloat << "direction " << direction << ": fma(" << t.a << ", " << t.b << ", "
                              << t.c << ") is " << fused << ", the reference " << exact;
        }
        EXPECT_EQ(failures, 0) << "direction " << direction;
    }
}

}  // namespace
}  // namespace rvx::test
