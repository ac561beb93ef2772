// The weights, and the routines that other families call with tables of their own.
#include <cfenv>
#include <cmath>
#include <functional>
#include <numbers>

#include "geometry/resize/resize.h"
#include "geometry/resize/spec.h"
#include "model.h"

namespace rvx::test {
namespace {

using namespace resize;

// Both ends are included: at 0 and 1 some taps fall exactly on the kernel's piece boundaries at
// distances 0, 1 and 2, and the values next to the ends check that nothing jumps there.
constexpr float kFractions[] = {0, 0x1p-23f, 0.013f, 0.25f, 0.5f, 0.7321f, 0.99999988f, 1};

TEST(ResizeTables, CubicWeightsFollowTheKernel) {
    // Each pair is the B and C of the two-parameter cubic family; 0 and 0.5 give Catmull-Rom, 1
    // and 0 the cubic B-spline.
    for (const auto& [b, c] : {std::pair{0.f, 0.5f}, {1.f, 0.f}, {0.5f, 0.3f}, {0.3f, -0.7f}})
        for (const float t : kFractions) {
            float weights[4];
            ownResizeCubicCoefs(&t, 1, b, c, weights);
            for (int k = 0; k < 4; ++k) {
                // Tap k lies at k - 1 and the sample at t, so t = 0.25 gives distances 1.25, 0.25,
                // 0.75 and 1.75.
                const double d = std::abs((-1 - t) + float(k)), B = b, C = c;
                const double inner = (12 - 9 * B - 6 * C) * d * d * d + (-18 + 12 * B + 6 * C) * d * d + 6 - 2 * B;
                const double outer =
                    (-B - 6 * C) * d * d * d + (6 * B + 30 * C) * d * d - (12 * B + 48 * C) * d + 8 * B + 24 * C;
                // Both polynomials are six times the kernel. For B = 0, C = 0.5 and t = 0.5, the
                // second tap has d = 0.5 and inner = 1.125 - 3.75 + 6 = 3.375, so its weight is
                // 0.5625.
                EXPECT_NEAR(weights[k], d < 1 ? inner / 6 : d < 2 ? outer / 6 : 0, 4e-8) << b << ' ' << c << ' ' << t;
            }
        }
}

TEST(ResizeTables, FixedCubicWeightsFollowTheirForms) {
    using std::fma;
    // Each kind's pieces as written out, fused where they say so: inner, then outer.
    const auto lagrange = [](double a) {
        // At a = 1 the outer piece is zero only in exact arithmetic; the rounded sixths leave the
        // 0x1p-53 that the next test expects at t = 0.
        return a < 1 ? fma(fma(fma(0.5, a, -1), a, -0.5), a, 1) : fma(fma(fma(-1.0 / 6, a, 1), a, -11.0 / 6), a, 1);
    };
    // The outer piece splits its -2a term, taking one a inside the last fused step and the other
    // in its addend. Merging them would change the rounding.
    const auto bSpline = [](double a) {
        return a < 1 ? fma(fma(0.5, a, -1), a * a, 2.0 / 3) : fma(fma(fma(-1.0 / 6, a, 1), a, -1), a, -(a - 4.0 / 3));
    };
    const auto catmullRom = [](double a) {
        return a < 1 ? fma(fma(1.5, a, -2.5), a * a, 1) : fma(fma(fma(-0.5, a, 2.5), a, -4), a, 2);
    };
    // The coefficients follow from B = 0.5 and C = 0.3 in the general form: (12 - 4.5 - 1.8) / 6 =
    // 0.95 for the inner cube, and -(0.5 + 1.8) / 6 = -23 / 60 for the outer one.
    const auto b05c03 = [](double a) {
        return a < 1 ? fma(fma(0.95, a, -1.7), a * a, 5.0 / 6) : fma(fma(fma(-23.0 / 60, a, 2), a, -3.4), a, 28.0 / 15);
    };
    // The index is cast to FixedCubic below, so the entries must stand in the order of its values.
    const std::function<double(double)> kinds[] = {lagrange, bSpline, catmullRom, b05c03};
    for (int kind = 0; kind < 4; ++kind)
        for (const float t : kFractions) {
            float weights[4];
            ownCubicWeights(&t, 1, FixedCubic(kind), weights);
            for (int k = 0; k < 4; ++k) {
                // The distance is formed in float, -1 - t first and then k. The exact comparison
                // below depends on the same rounding.
                const double a = std::abs((-1 - t) + float(k));
                // The piece is evaluated in double and rounded to float once. A tap exactly 2
                // away, such as the last at t = 0, weighs nothing.
                EXPECT_EQ(weights[k], a < 2 ? float(kinds[kind](a)) : 0) << kind << ' ' << t << ' ' << k;
            }
        }
}

TEST(ResizeTables, FixedCubicWeightsAtTellingFractions) {
    const struct {
        FixedCubic kind;
        float t, weights[4];
    } cases[] = {
        {FixedCubic::lagrange, 0, {0x1p-53f, 1, 0x1p-53f, 0}},
        {FixedCubic::catmullRom, 0, {0, 1, 0, 0}},
        {FixedCubic::bSpline, 0, {1.f / 6, 2.f / 3, 1.f / 6, 0}},
        {FixedCubic::b05c03, 0, {1.f / 12, 5.f / 6, 1.f / 12, 0}},
        {FixedCubic::lagrange, 0.5f, {-0.0625f, 0.5625f, 0.5625f, -0.0625f}},
        {FixedCubic::catmullRom, 0.5f, {-0.0625f, 0.5625f, 0.5625f, -0.0625f}},
        {FixedCubic::lagrange, 0.25f, {-0.0546875f, 0.8203125f, 0.2734375f, -0.0390625f}},
        {FixedCubic::catmullRom, 0.25f, {-0.0703125f, 0.8671875f, 0.2265625f, -0.0234375f}},
        {FixedCubic::catmullRom, 1, {0, 0, 1, 0}},
    };
    for (const auto& c : cases) {
        // The fifth element is a sentinel: one fraction may write four weights and no more.
        float weights[5] = {0, 0, 0, 0, 7};
        ownCubicWeights(&c.t, 1, c.kind, weights);
        for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(weights[k], c.weights[k]) << int(c.kind) << ' ' << c.t << ' ' << k;
        EXPECT_EQ(weights[4], 7);
    }
    // A count of zero must leave the output alone.
    float untouched = 7;
    ownCubicWeights(kFractions, 0, FixedCubic::lagrange, &untouched);
    EXPECT_EQ(untouched, 7);
}

TEST(ResizeTables, SubnormalCubicWeightsAreZero) {
    // 2e-38 is itself a normal float. The first pixel lies at 0.5 * 0.5 - 0.5 = -0.25, so its
    // first tap is 1.75 away, where the kernel is about -0.047 C, which is below the least normal
    // float.
    const Prepared prepared({rvxInterpCubic3, 2, 0, 2e-38f}, {4, 4}, {8, 8});
    EXPECT_EQ(specIn(prepared.spec()).axisX.pWeight[0], 0);
}

TEST(ResizeTables, LanczosWeightsAreInterpolatedAndNormalised) {
    for (const int rounding : {FE_TONEAREST, FE_UPWARD})
        for (const int lobes : {2, 3})
            for (const float t : kFractions) {
                float weights[6];
                {
                    // The block ends this object's life right after the call, so the model below
                    // is computed outside it.
                    const CallerRounding callerRounding(rounding);
                    ownResizeLanczosCoefs(&t, 1, lobes, weights);
                }
                const auto sinc = [](double x) {
                    return x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
                };
                // Samples of the kernel per pixel of distance: the model reads a sampled kernel,
                // not the exact curve.
                const double scale = lobes == 2 ? 200 : 100;
                const auto sample = [&](double j) { return sinc(j / scale) * sinc(j / scale / lobes); };
                double raw[6], sum = 0;
                for (int k = 0; k < 2 * lobes; ++k) {
                    // For two lobes, t = 0.013 and k = 1, the distance 0.013 becomes 2.6, so the
                    // weight lies 0.6 of the way from sample 2 to sample 3.
                    const double at = std::abs(k + 1.0 - lobes - t) * scale, j = std::floor(at);
                    sum += raw[k] = std::lerp(sample(j), sample(j + 1), at - j);
                }
                // Dividing by the sum makes the weights add up to one, which the interpolated
                // samples alone need not do.
                for (int k = 0; k < 2 * lobes; ++k) EXPECT_NEAR(weights[k], raw[k] / sum, 6e-7) << lobes << ' ' << t;
            }
}

TEST(ResizeTables, PositionsIgnoreTheCallersRounding) {
    // This must come before the tables are built. With a third rounded upwards, the position
    // checked below would not fall under 0 and its index would be 0, not -1.
    const CallerRounding callerRounding(FE_UPWARD);
    const Prepared prepared(kLinear, {130, 2}, {30, 6});
    // The second row lies at 1.5 * (1 / 3) - 0.5, a little below 0 when the third is rounded to nearest.
    EXPECT_EQ(specIn(prepared.spec()).axisY.pIndex[1], -1);
}

TEST(ResizeTables, NearestTiesGoToTheLowerPixel) {
    // A destination centre maps to (x + 0.5) * src / dst. From 4 to 1 that is 2, the edge between
    // pixels 1 and 2, and the lower is taken; from 5 to 1 it is 2.5, inside pixel 2.
    const struct {
        int src, dst;
        std::vector<int32_t> indices;
    } cases[] = {{8, 4, {0, 2, 4, 6}},    {9, 3, {1, 4, 7}}, {2, 4, {0, 0, 1, 1}},
                 {5, 5, {0, 1, 2, 3, 4}}, {5, 1, {2}},       {4, 1, {1}}};
    for (const auto& c : cases) {
        const Prepared prepared(kNearest, {c.src, 1}, {c.dst, 1});
        const int32_t* pIndex = specIn(prepared.spec()).axisX.pIndex;
        EXPECT_EQ(std::vector<int32_t>(pIndex, pIndex + c.dst), c.indices) << c.src << " to " << c.dst;
    }
}

TEST(ResizeTables, TablesMayFall) {
    const Image<float> src({90, 9}, 3, randomValue<float>), dst({70, 6}, 3);
    // Indices count from the pixel (4, 1) passed below, so row -1 is the image's first, and row 6
    // with its successor 7 reaches the last of the nine.
    const int32_t rows[] = {6, 6, 5, 3, 0, -1};
    int32_t columns[70];
    float weights[70];
    // Columns fall from 84 to -4. With the offset of 4, the pairs read span columns 0 to 89,
    // exactly the source's width.
    for (int x = 0; x < 70; ++x) columns[x] = 84 - x * 88 / 69, weights[x] = randomIn(0.f, 1.f);
    // The rows borrow the first six of the column weights.
    ownResizeLinear<float>(
        {{src.data(4, 1), src.step()}, {dst.data(), dst.step()}, dst.size(), 3, {columns, weights}, {rows, weights}});
    expectPixels("mirrored", dst, [&](int x, int y, int c) {
        // Interpolates across first, then down, fusing each step.
        const auto row = [&](int j) {
            const float first = src(4 + columns[x], 1 + j, c);
            return std::fma(weights[x], src(5 + columns[x], 1 + j, c) - first, first);
        };
        return std::fma(weights[y], row(rows[y] + 1) - row(rows[y]), row(rows[y]));
    });
}

TEST(ResizeTables, TwoChannelsHaveAFrameToo) {
    const Image<Rvx8u> src({30, 7}, 2), dst({71, 9}, 2);
    const Prepared prepared(kLanczos3, {30, 7}, {71, 9});
    const RvxiResizeAxis &x = specIn(prepared.spec()).axisX, &y = specIn(prepared.spec()).axisY;
    // Six weights per position, twice the radius of 3 passed below.
    const AxisTable<float> columns = {x.pIndex, x.pWeight, 6}, rows = {y.pIndex, y.pWeight, 6};
    ownResizeConvolve<Rvx8u>({{src.data(), src.step()}, {dst.data(), dst.step()}, dst.size(), 2, columns, rows}, 3,
                             {y.lowEdgeCount, y.highEdgeCount, x.lowEdgeCount, x.highEdgeCount, src.size()});
    const auto across = positionsOf(kLanczos3, 30, 71, false, false), down = positionsOf(kLanczos3, 7, 9, false, false);
    expectPixels("pairs", dst, [&](int column, int row, int c) {
        return modelValue<Rvx8u>(kLanczos3, 2, across[column], down[row], [&](int i, int j) { return src(i, j, c); });
    });
}

TEST(ResizeTables, FourAndSixRowsAreGroupedAsInsideAnImage) {
    // Float sums depend on the order of addition, so each radius is checked against its own
    // grouping. Radius 2 takes the first four rows.
    for (const auto& [radius, grouping] : {std::pair{2, "10+32"}, {3, "420+531"}}) {
        const Image<float> filtered({40, 6}, 1, randomValue<float>), weights({6, 1}, 1, randomValue<float>);
        const Image<float> dst({40, 1});
        const float* rows[6];
        for (int k = 0; k < 6; ++k) rows[k] = filtered.data(0, k);
        ownResizeVert(rows, radius, weights.data(), dst.width(), dst.data());
        expectPixels(grouping, dst, [&](int x, int, int) {
            float column[6];
            for (int k = 0; k < 6; ++k) column[k] = filtered(x, k);
            return groupedSum(grouping, column, weights.data());
        });
    }
}

/// Small whole weights keep every sum exact, whatever its order.
template <class T>
void expectRowFilters(int channels, int radius) {
    constexpr int kLength = 23;
    // With two taps a position stores one weight, that of the second tap; the first takes the rest
    // up to one.
    const int taps = 2 * radius, perPosition = radius == 1 ? 1 : taps;
    // The width is just what the taps can reach: for radius 3, indices 2 to 24 read columns 0 to
    // 27 of 28.
    const Image<T> src({kLength + taps - 1, 1}, channels,
                       [] { return T(randomIn(0, 255) - 99 * std::is_signed_v<T>); });
    const Image<float> weights({perPosition, kLength}, 1, [] { return randomIn(-2, 3); });
    const auto weight = [&](int position, int k) {
        return radius > 1 ? weights(k, position) : k ? weights(0, position) : 1 - weights(0, position);
    };
    int32_t index[kLength];
    // As 5 and 23 share no factor, each index occurs once, but out of order: offsets 0, 5, 10, 15,
    // 20, 2 and so on.
    for (int x = 0; x < kLength; ++x) index[x] = radius - 1 + x * 5 % kLength;

    const Image<float> out({kLength, 1}, channels);
    ownResizeHorz(src.data(), channels, radius, {index, weights.data(), perPosition}, kLength, out.data());
    expectPixels("across", out,
                 [&](int x, int, int c) {
                     float sum = 0;
                     for (int k = 0; k < taps; ++k) sum += weight(x, k) * src(index[x] - radius + 1 + k, 0, c);
                     return sum;
                 },
                 {.tolerance = 0.001});

    const Image<float> filtered({kLength, taps}, channels, [] { return randomIn(-99, 99); });
    std::vector<const float*> rows;
    for (int k = 0; k < taps; ++k) rows.push_back(filtered.data(0, k));
    const Image<T> dst({kLength, 1}, channels);
    // The length counts elements, not pixels, and the weights of the first position serve the
    // whole row.
    ownResizeVert(rows.data(), radius, weights.data(), kLength * channels, dst.data());
    expectPixels("down", dst,
                 [&](int x, int, int c) {
                     float sum = 0;
                     for (int k = 0; k < taps; ++k) sum += weight(0, k) * filtered(x, k, c);
                     // Sums can leave the range of T: for two taps with weights -1 and 2, values
                     // -90 and 90 give 270, too much for 8u.
                     return saturated<T>(sum);
                 },
                 {.tolerance = 0.001});
}

TEST(ResizeTables, RowFiltersTakeAnyEvenNumberOfTaps) {
    // Radius 11 makes 22 taps, well past the six that three-lobe Lanczos needs.
    for (int channels = 1; channels <= 4; ++channels)
        for (const int radius : {1, 2, 3, 11}) {
            expectRowFilters<Rvx8u>(channels, radius);
            expectRowFilters<Rvx16u>(channels, radius);
            expectRowFilters<Rvx16s>(channels, radius);
            expectRowFilters<float>(channels, radius);
        }
}

}  // namespace
}  // namespace rvx::test
