#include <cfenv>
#include <cmath>

#include "exports.h"

namespace rvx::test {
namespace {

struct Draws {
    std::vector<uint32_t> words;
    uint32_t borrow = 1, congruential = 1131199209;

    static uint32_t step(uint32_t word) { return 69069 * word + 1013904243; }
    explicit Draws(uint32_t seed) : words{step(step(seed)), step(seed), seed} {}

    double next() {
        const uint32_t t = words.end()[-2] - words.end()[-3] - borrow;
        borrow = t >= 0x80000000;
        words.push_back(borrow ? t - 18 : t);
        congruential = step(congruential);
        return int32_t(words.back() + congruential);
    }
};

/// At least `count` values of a form's noise, before they are converted.
template <class T>
std::vector<double> noiseValues(const Form& f, Draws& draws, size_t count, T a, T b) {
    std::vector<double> values;
    while (values.size() < count) {
        if (f.has("Uniform")) {
            const double scale = (b - a) * 2.3283064365387e-10, middle = (b + a) * 0.5, d = draws.next();
            values.push_back(f.has("AC4") && values.size() % 3 == 2 ? d * scale + middle : std::fma(d, scale, middle));
            continue;
        }
        const double u1 = draws.next() * 4.656612873077e-10, u2 = draws.next() * 4.656612873077e-10,
                     s = std::fma(u2, u2, u1 * u1);
        if (s < 1)
            for (const double u : {u1, u2})
                values.push_back(std::fma(u * b, std::sqrt(-2 * std::log(s) / s), double(a)));
    }
    return values;
}

template <class T>
void checkNoise(const std::vector<Noise<T>>& forms, T a, T b) {
    auto shapes = kOddShapes;
    shapes.push_back({1, 21});
    for (const auto& f : forms) {
        for (const Shape& shape : shapes) {
            Image<T> image(shape, f.dst.channels, randomValue<T>);
            if (f.has("AC4")) image.set(0, 0, 3, T(-0.0));
            const Image<T> before = image;
            auto seed = uint32_t(randomBits());
            Draws draws(seed);
            const auto values = noiseValues(f, draws, shape.width * shape.height * f.dst.colors, a, b);
            const bool truncates = f.has("Gauss") || shape.width * f.dst.channels == 1;

            ASSERT_EQ(f(image.data(), image.step(), image.size(), a, b, &seed), rvxStsNoError);
            EXPECT_EQ(seed, draws.words.back()) << f.name;
            expectPixels(f.name, image, [&](int x, int y, int c) {
                if (c == f.dst.colors) return before(x, y, c);
                const double v = values[(y * shape.width + x) * f.dst.colors + c];
                if (std::is_floating_point_v<T>) return T(before(x, y, c) + float(v));
                return saturated<T>(before(x, y, c) + (truncates ? std::trunc(v) : std::rint(v)));
            });
        }
    }
}

TEST(Noise, FollowsItsSequence) {
    checkNoise<Rvx8u>(kNoise8u, 3, 40);
    checkNoise<Rvx16u>(kNoise16u, 60000, 40000);
    checkNoise<Rvx16s>(kNoise16s, -9000, 2000);
    checkNoise<Rvx32f>(kNoise32f, -0.1f, 700.3f);
}

TEST(Noise, GivesKnownValuesForSeedZero) {
    using Four = std::array<Rvx16s, 4>;
    const auto noise = [](auto add, RvxiSize size, Rvx16s a, Rvx16s b) {
        Four values{};
        uint32_t seed = 0;
        add(values.data(), 2 * size.width, size, a, b, &seed);
        return std::pair(values, seed);
    };
    EXPECT_EQ(noise(rvxiAddRandUniform_16s_C1IR, {4, 1}, -100, 100), std::pair(Four{-100, -74, -58, -19}, 3191461505u));
    EXPECT_EQ(noise(rvxiAddRandUniform_16s_C1IR, {1, 4}, -100, 100).first, (Four{-99, -73, -57, -19}));
    EXPECT_EQ(noise(rvxiAddRandGauss_16s_C1IR, {3, 1}, 0, 1000), std::pair(Four{-1336, -448, -788, 0}, 3101859976u));
    const CallerRounding down(FE_DOWNWARD);
    EXPECT_EQ(noise(rvxiAddRandUniform_16s_C1IR, {4, 1}, -100, 100).first, (Four{-100, -74, -58, -20}));
}

TEST(Noise, OnlyC3AndC4CheckTheWidthFirst) {
    for (const auto& f : kNoise8u) {
        SCOPED_TRACE(f.name);
        const Buffer image(4);
        uint32_t seed = 7;
        EXPECT_EQ(f(nullptr, 0, {0, 1}, 1, 2, &seed), f.has("_C3") || f.has("_C4") ? rvxStsBadSize : rvxStsNullPointer);
        EXPECT_EQ(f(image.data(), 0, {1, 0}, 1, 2, nullptr), rvxStsNullPointer);
        EXPECT_EQ(f(image.data(), 0, {1, 0}, 1, 2, &seed), rvxStsBadSize);
        EXPECT_EQ(f(image.data(), 0, {1, 1}, 1, 2, &seed), rvxStsBadStep);
        EXPECT_TRUE(image.isUntouched() && seed == 7);
    }
}

}  // namespace
}  // namespace rvx::test
