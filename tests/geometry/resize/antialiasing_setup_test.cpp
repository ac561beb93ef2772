// The specifications of antialiasing resizing: statuses, tables and the sizes that hold them.
#include <cmath>
#include <optional>
#include <random>

#include "antialiased.h"

namespace rvx::test {
namespace {

// Checks what the antialiasing init functions write and what they refuse. Refused arguments must
// leave both blocks untouched, a few small sizes must give tables worked out by hand, and random
// sizes must give tables that agree with the kernel's definition. The argument test calls the init
// helper directly, because it needs failures; the others build through Antialiased, which expects
// success, and read the tables through its fields.
TEST(ResizeAntialiasingSetup, ChecksArgumentsInOrderAndWritesNothing) {
    constexpr auto k8u = rvxDataType8u, k64f = rvxDataType64f;
    constexpr int64_t kTooLong = 1 << 25;
    // Rows with several faults fix the order of the checks: null pointers, empty size, number of
    // lobes, data type, length. The lobe count 0x80000002 is there because it is 2 once the top
    // bit is lost, and it must still be refused.
    const struct {
        Filter filter;
        AnySize src, dst;
        std::optional<RvxDataType> wide;
        bool nullSpec, nullBuffer;
        RvxStatus status;
    } cases[] = {
        {kTriangle, {0, 5}, {5, 5}, std::nullopt, true, false, rvxStsNullPointer},
        {kCatmullRom, {0, 5}, {5, 5}, k64f, false, true, rvxStsNullPointer},
        {kTriangle, {0, 5}, {5, -3}, std::nullopt, false, false, rvxStsNoOperation},
        {kLanczosOf3, {5, -1}, {5, 0}, k64f, false, false, rvxStsNoOperation},
        {kCatmullRom, {5, -1}, {5, 5}, std::nullopt, false, false, rvxStsBadSize},
        {{Kernel::lanczos, 0, 0, 4}, {5, 5}, {5, 5}, k64f, false, false, rvxStsNotSupported},
        {{Kernel::lanczos, 0, 0, 0x80000002}, {5, 5}, {5, 5}, std::nullopt, false, false, rvxStsNotSupported},
        {kTriangle, {kTooLong, 5}, {5, 5}, k64f, false, false, rvxStsBadDataType},
        {kTriangle, {5, 5}, {5, kTooLong}, k8u, false, false, rvxStsSizeOverflow},
        {kLanczosOf3, {kTooLong, 5}, {5, 5}, rvxDataType32f, false, false, rvxStsSizeOverflow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // Fresh blocks for each row, so that a write by one call cannot be blamed on another.
        const Buffer spec(4096), initBuffer(4096);
        EXPECT_EQ(initAntialiasing(c.filter, c.src, c.dst, c.wide, c.nullSpec ? nullptr : spec.data(),
                                   c.nullBuffer ? nullptr : initBuffer.data()),
                  c.status);
        EXPECT_TRUE(spec.isUntouched() && initBuffer.isUntouched());
    }
}

// A missing table becomes an empty vector, so comparing it with expected values fails instead of
// reading through null.
template <class T>
std::vector<T> tableOf(const T* p, int64_t count) {
    return p ? std::vector<T>(p, p + count) : std::vector<T>{};
}

TEST(ResizeAntialiasingSetup, HoldsTheWorkedTables) {
    using V = std::vector<float>;
    using I = std::vector<int32_t>;
    {
        // Enlarged from 2 to 4 across, reduced from 4 to 2 down.
        const Antialiased linear(kTriangle, {2, 4}, {4, 2}, true, 4096);
        const RvxiResizeSpec& spec = linear.fields();
        EXPECT_EQ(tagOf(linear.spec()),
                  (SpecTag{resize::rvxTagResizeL, resize::SpecKind{rvxInterpLinear, true, rvxDataType32f}.word()}));
        EXPECT_EQ(spec.dataType, rvxDataType32f);
        EXPECT_EQ(spec.interpolation, rvxInterpLinear);
        EXPECT_EQ(spec.antialiasing, 1);
        RvxiBorderSize border{};
        EXPECT_EQ(rvxiResizeGetBorderSize_L(linear.spec(), &border), rvxStsNoError);
        EXPECT_TRUE(border.borderLeft == 1 && border.borderTop == 2 && border.borderRight == 1 &&
                    border.borderBottom == 2);
        const RvxiResizeAxis &x = spec.axisX, &y = spec.axisY;
        // The positions are (j + 0.5) * 2 / 4 - 0.5, which is -0.25, 0.25, 0.75 and 1.25. Their
        // floors are the indices, and what remains is pFrac.
        EXPECT_EQ(tableOf(x.pIndex, 4), (I{-1, 0, 0, 1}));
        EXPECT_EQ(tableOf(x.pWeight, 8), (V{0.25, 0.75, 0.75, 0.25, 0.25, 0.75, 0.75, 0.25}));
        EXPECT_EQ(tableOf(x.pFrac, 4), (V{0.75, 0.25, 0.75, 0.25}));
        EXPECT_TRUE(x.lowEdgeCount == 1 && x.highEdgeCount == 1);
        EXPECT_EQ(tableOf(y.pIndex, 2), (I{0, 2}));
        // Row 0 lies at 0.5, so its taps -1 to 2 are 1.5, 0.5, 0.5 and 1.5 away. Halved by the
        // reduction, these distances give 0.25, 0.75, 0.75 and 0.25, and dividing by their sum of
        // 2 gives the table.
        EXPECT_EQ(tableOf(y.pWeight, 8), (V{0.125, 0.375, 0.375, 0.125, 0.125, 0.375, 0.375, 0.125}));
        EXPECT_TRUE(y.lowEdgeCount == 1 && y.highEdgeCount == 1 && y.pFrac == nullptr);
        // The two optional tables come together: either both are present or neither is.
        EXPECT_EQ(x.pWeight64 == nullptr, x.pWeightQ14 == nullptr);
        EXPECT_EQ(Antialiased(kTriangle, {4, 4}, {2, 4}).fields().axisX.pFrac, nullptr);
    }
    {
        // 3 to 1 down: 12 taps over 3 pixels, which reach past both ends, and the row counts at both.
        const Antialiased cubic(kCatmullRom, {2, 3}, {4, 1}, false, 4096);
        const RvxiResizeSpec& spec = cubic.fields();
        EXPECT_EQ(tagOf(cubic.spec()),
                  (SpecTag{resize::rvxTagResize, resize::SpecKind{rvxInterpCubic3, true, rvxDataType32f}.word()}));
        EXPECT_EQ(spec.interpolation, rvxInterpCubic3);
        EXPECT_TRUE(spec.radiusX == 2 && spec.radiusY == 6);
        // The Catmull-Rom kernel at the distances 1.75, 0.75, 0.25 and 1.25, the taps of position
        // -0.25. The next position, 0.25, mirrors them, so the rows of the table alternate.
        const float a = -0.0234375f, b = 0.2265625f, c = 0.8671875f, d = -0.0703125f;
        EXPECT_EQ(tableOf(spec.axisX.pWeight, 16), (V{a, b, c, d, d, c, b, a, a, b, c, d, d, c, b, a}));
        // The only row lies at 1.5 - 0.5 = 1, and with radius 6 its taps run from -4 to 7.
        EXPECT_EQ(tableOf(spec.axisY.pIndex, 1), I{1});
        EXPECT_TRUE(spec.axisY.lowEdgeCount == 1 && spec.axisY.highEdgeCount == 1);
        EXPECT_EQ(spec.axisX.pFrac, nullptr);
    }
    {
        // Equal widths give the plain kernel; 100 to 2 down makes both rows edge rows at both ends.
        const Antialiased cubic({Kernel::cubic, 0, 0.75f}, {5, 100}, {5, 2});
        const RvxiResizeAxis &x = cubic.fields().axisX, &y = cubic.fields().axisY;
        EXPECT_EQ(tableOf(x.pIndex, 5), (I{0, 1, 2, 3, 4}));
        for (int j = 0; j < 5; ++j) EXPECT_EQ(tableOf(x.pWeight + 4 * j, 4), (V{0, 1, 0, 0}));
        // The taps run from j - 1 to j + 2, one further up than down, so only position 0 reaches
        // below the source but both 3 and 4 reach above it, even though the weights there are 0.
        EXPECT_TRUE(x.lowEdgeCount == 1 && x.highEdgeCount == 2);
        EXPECT_EQ(cubic.fields().radiusY, 100);
        EXPECT_TRUE(y.lowEdgeCount == 2 && y.highEdgeCount == 2);
    }
    {
        const Antialiased lanczos(kLanczosOf3, {6, 5}, {6, 2}, true);
        // The field holds rvxInterpCubic3 for Lanczos as well, so it does not tell the two kernels
        // apart.
        EXPECT_EQ(lanczos.fields().interpolation, rvxInterpCubic3);
        // Three lobes over a reduction from 5 to 2 need 15 / 2 taps on each side, rounded up to 8.
        EXPECT_TRUE(lanczos.fields().radiusX == 3 && lanczos.fields().radiusY == 8);
        // The single-precision pi leaves the whole distances a little off 0.
        for (int k = 0; k < 6; ++k) EXPECT_NEAR(lanczos.fields().axisX.pWeight[6 + k], k == 2, 3e-8) << k;
    }
}

/// The kernel in long double, from its definition.
long double kernelAt(const Filter& f, long double t) {
    constexpr long double kPi = 3.141592653589793238462643383279503L;
    // The limit at 0 is given apart, since the quotient would be 0 / 0.
    const auto sinc = [&](long double u) { return u == 0 ? 1 : std::sin(kPi * u) / (kPi * u); };
    const long double b = f.valueB, c = f.valueC;
    switch (f.shape) {
    // `t` is a distance and must not be negative; the caller takes the absolute value.
    case Kernel::triangle: return t < 1 ? 1 - t : 0;
    case Kernel::cubic:
        if (t < 1) return ((12 - 9 * b - 6 * c) * t * t * t + (-18 + 12 * b + 6 * c) * t * t + 6 - 2 * b) / 6;
        if (t < 2)
            return ((-b - 6 * c) * t * t * t + (6 * b + 30 * c) * t * t - (12 * b + 48 * c) * t + 8 * b + 24 * c) / 6;
        return 0;
    case Kernel::lanczos: break;
    }
    return t < f.lobes ? sinc(t) * sinc(t / f.lobes) : 0;
}

/// Random sizes and kernels, in blocks of exactly the reported sizes, against the definition of every table.
TEST(ResizeAntialiasingSetup, TablesFollowTheStretchedKernel) {
    // A fixed seed, so a failing trial comes back with the same sizes on the next run.
    std::mt19937 random(20);
    const Filter filters[] = {
        kTriangle,  kCatmullRom, {Kernel::cubic, 1, 0}, {Kernel::cubic, 0.3f, -0.7f}, {Kernel::lanczos, 0, 0, 2},
        kLanczosOf3};
    for (int trial = 0; trial < 60; ++trial) {
        const Filter& f = filters[trial % 6];
        // Lengths from 4 to 93; the size query refuses sources shorter than 4.
        const auto length = [&] { return int64_t(4 + random() % 90); };
        const AnySize src{length(), length()}, dst{length(), length()};
        SCOPED_TRACE(testing::Message() << trial << ": " << src.width << 'x' << src.height << " to " << dst.width << 'x'
                                        << dst.height);
        // Both the filter and the form depend on the trial's parity, so the filters at odd places
        // are built through the `_L` export and the others through the plain one.
        const Antialiased built(f, src, dst, trial % 2 == 1);
        const RvxiResizeSpec& spec = built.fields();
        const int support = f.shape == Kernel::triangle ? 1 : f.shape == Kernel::cubic ? 2 : int(f.lobes);
        for (const bool horizontal : {false, true}) {
            const RvxiResizeAxis& axis = horizontal ? spec.axisX : spec.axisY;
            const int64_t s = horizontal ? src.width : src.height, d = horizontal ? dst.width : dst.height;
            const int64_t r = horizontal ? spec.radiusX : spec.radiusY;
            const long double scale = d < s ? (long double)(d) / s : 1;
            // A reduction widens the kernel by s / d, rounded up: support 2 from 100 to 30 gives
            // (200 + 29) / 30 = 7. Enlarging keeps the kernel's own support.
            EXPECT_EQ(r, d < s ? (support * s + d - 1) / d : support);
            int64_t low = 0, high = 0;
            for (int64_t j = 0; j < d; ++j) {
                // The position as the reduced ratio in double gives it, which may fall just below a whole number.
                const long double p = std::fma(j + 0.5, double(axis.srcReduced) / axis.dstReduced, -0.5);
                const auto index = int64_t(std::floor(p));
                ASSERT_EQ(axis.pIndex[j], index) << j;
                // Counts positions with a tap below 0 or beyond the last pixel. Indices do not
                // decrease with j, so these are the first and last positions, which is how the
                // edge counts are used.
                low += index - r + 1 < 0, high += index + r >= s;
                long double raw[512], sum = 0;
                // The largest possible case, three lobes from 93 to 4, has radius 70 and so 140
                // weights.
                ASSERT_LE(2 * r, 512);
                for (int64_t k = 0; k < 2 * r; ++k)
                    sum += raw[k] = kernelAt(f, scale * std::abs(index - r + 1 + k - p));
                // The weights are divided by the sum over all taps, including those outside the
                // source, so the sum must be complete before the first comparison.
                for (int64_t k = 0; k < 2 * r; ++k)
                    ASSERT_NEAR(axis.pWeight[2 * r * j + k], raw[k] / sum, 2e-6) << j << ' ' << k;
            }
            EXPECT_TRUE(axis.lowEdgeCount == low && axis.highEdgeCount == high);
        }
    }
}

}  // namespace
}  // namespace rvx::test
