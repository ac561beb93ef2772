// Bartlett and Hamming windows: their coefficient rows, both applications, their statuses, and random life cycles on
// buffers of exactly the queried size.
#include <rvxip/window.h>

#include <cfenv>
#include <cmath>
#include <cstring>
#include <vector>

#include "forms.h"
#include "support/every_mode.h"
#include "support/support.h"

namespace rvx::test {
namespace {

#ifndef RVX_RANDOM_ROUNDS
// A build can set another count. RandomLifeCycles takes the element types in turn, so 60 rounds
// give 20 for each.
#define RVX_RANDOM_ROUNDS 60
#endif

// One query stands for all the forms and types: QueriesSizeTheBufferAndCheckInOrder expects the
// same sizes from all four, and the size depends on the sides alone.
int bufferSize(RvxiSize size) {
    int bytes = -1;
    EXPECT_EQ(rvxiWinHammingGetBufferSize(rvxDataType8u, size, &bytes), rvxStsNoError);
    return bytes;
}

/// The rows that a call leaves in its buffer.
struct Coefficients {
    std::vector<float> x, y;

    // Must be built after a call and from that call's buffer, with the same size, since the place
    // of the second row follows from the width.
    Coefficients(const Buffer& buffer, RvxiSize size) : x(size.width), y(size.height) {
        // The x row starts at the first multiple of 64 in the buffer. Negating the address and
        // keeping six bits gives the distance to it: 48 bytes for an address that is 16 past a
        // multiple.
        const uint8_t* start = buffer.data() + (-reinterpret_cast<uintptr_t>(buffer.data()) & 63);
        std::memcpy(x.data(), start, 4 * x.size());
        // The y row follows at the next multiple of 16 bytes: a width of 5 takes 20 bytes, so y
        // starts at 32.
        std::memcpy(y.data(), start + (4 * size.width + 15) / 16 * 16, 4 * y.size());
    }
};

TEST(Window, QueriesSizeTheBufferAndCheckInOrder) {
    // The sizes are both rows rounded up to 16 bytes, plus 64 to align the start: 100 x 50 gives
    // 400 + 208 + 64 = 672. A width of 0x1FFF'FFE0 is still accepted, while 16 more columns would
    // pass the largest int.
    const struct {
        RvxDataType type;
        RvxiSize size;
        RvxStatus status;
        int bytes;
    } cases[] = {
        {rvxDataType8u, {3, 3}, rvxStsNoError, 96},
        {rvxDataType32f, {100, 50}, rvxStsNoError, 672},
        {rvxDataType16u, {5, 3}, rvxStsNoError, 112},
        {rvxDataType8u, {2, 3}, rvxStsBadSize, -1},
        {rvxDataType8u, {3, 0}, rvxStsBadSize, -1},
        {rvxDataType16s, {2, 2}, rvxStsBadSize, -1},
        {rvxDataType16s, {3, 3}, rvxStsBadDataType, -1},
        {rvxDataType64f, {3, 3}, rvxStsBadDataType, -1},
        {rvxDataType8u, {0x7FFF'FFF0, 3}, rvxStsSizeOverflow, -1},
        {rvxDataType8u, {0x1FFF'FFF0, 3}, rvxStsSizeOverflow, -1},
        {rvxDataType8u, {0x1FFF'FFE0, 3}, rvxStsNoError, 0x7FFF'FF80 + 16 + 64},
    };
    for (const auto query : kQueries) {
        for (const auto& c : cases) {
            int bytes = -1;
            EXPECT_EQ(query(c.type, c.size, &bytes), c.status) << c.size.width << " x " << c.size.height;
            EXPECT_EQ(bytes, c.bytes);
        }
        // The type and the size are wrong too, so the null pointer is checked first. The table's
        // 16s case of 2 x 2 shows that the size comes before the type.
        EXPECT_EQ(query(rvxDataType16s, {0, 0}, nullptr), rvxStsNullPointer);
    }
}

TEST(Window, RowsHoldTheWindowsCoefficients) {
    // The triangle rises by 2 / (n - 1) per step, so n = 4 gives 2/3. The Hamming rows are 0.54 -
    // 0.46 cos(2 pi k / (n - 1)): n = 4 and k = 1 give 0.54 + 0.23 = 0.77. A tolerance of 0 asks
    // for equality.
    const struct {
        bool hamming;
        std::vector<float> expected;
        double tolerance;
    } cases[] = {
        {false, {0, 1, 0}, 0},
        {false, {0, 2.0F / 3, 2.0F / 3, 0}, 0},
        {false, {0, 0.5, 1, 0.5, 0}, 0},
        {false, {0, 0.4F, 0.8F, 0.8F, 0.4F, 0}, 0},
        {true, {0.08F, 1, 0.08F}, 1e-7},
        {true, {0.08F, 0.77F, 0.77F, 0.08F}, 1e-7},
        {true, {0.08F, 0.54F, 1, 0.54F, 0.08F}, 1e-7},
        {true, {0.08F, 0.31F, 0.77F, 1, 0.77F, 0.31F, 0.08F}, 1e-7},
    };
    for (const auto& c : cases) {
        const int n = int(c.expected.size());
        // Ones on a 3 x n image leave the coefficients of the y row in the middle column; the x row is in the buffer.
        const RvxiSize size = {n, 3};
        Buffer buffer(bufferSize(size));
        Image<float> image({n, 3}, 1, [] { return 1.0F; });
        // The separable form is used because its pixels are plain products of the two rows, which
        // lets the image confirm what the buffer holds.
        const auto apply = c.hamming ? rvxiWinHammingSep_32f_C1IR : rvxiWinBartlettSep_32f_C1IR;
        ASSERT_EQ(apply(image.data(), image.step(), size, buffer.data()), rvxStsNoError);
        const Coefficients rows(buffer, size);
        for (int i = 0; i < n; ++i) {
            EXPECT_NEAR(rows.x[i], c.expected[i], c.tolerance) << n << " at " << i;
            EXPECT_EQ(image(i, 1), rows.x[i]);  // the middle of the y row is exactly 1
        }
    }
}

// The pixels are not looked at, so the image needs no values. The elliptical form leaves the same
// two rows in its buffer, and 1001 columns make the divisor 1000.
TEST(Window, LongHammingRowIsTheFormulaRounded) {
    const RvxiSize size = {1001, 3};
    Buffer buffer(bufferSize(size));
    Image<float> image({1001, 3});
    ASSERT_EQ(rvxiWinHamming_32f_C1IR(image.data(), image.step(), size, buffer.data()), rvxStsNoError);
    const Coefficients rows(buffer, size);
    for (int k = 0; k < 1001; ++k)
        ASSERT_EQ(rows.x[k], float(0.54 - 0.46 * std::cos(6.283185307179586 * k / 1000))) << k;
    // Halfway the cosine is -1, which gives 0.54 + 0.46 = 1; at a quarter it is 0 up to rounding,
    // which leaves 0.54.
    EXPECT_EQ(rows.x[500], 1.0F);
    EXPECT_EQ(rows.x[250], 0.54F);
}

/// The separable weighting of one pixel, and the elliptical weight of a quadrant pixel, in the stated steps.
template <class T>
T separablePixel(T value, const Coefficients& w, int x, int y, int width) {
    const float v = float(value);
    // Rounding makes the order of the two products matter in the last bit. Float images take the
    // row weight first, except in the last width % 4 columns, where the column weight comes first:
    // 64 to 66 for a width of 67. Integer images use the first order throughout.
    return roundedTo<T>(x < width - width % 4 || !std::is_same_v<T, float> ? v * w.y[y] * w.x[x] : v * w.x[x] * w.y[y]);
}

// Reduces t by an odd multiple of pi / 2 and takes a sine polynomial of what is left. For t = pi /
// 3, q is 1/3, n is 0.5 and u is -pi / 6, so s is 0.5. The steps have to stay in this order, since
// the results are compared without a tolerance.
float windowCosine(float t) {
    const float q = t * 0.318309873F, n = std::trunc(q) + 0.5F;
    float u = t - n * 3.140625F;
    // Pi is subtracted in pieces, the largest first, so that the low bits lost in the first
    // product come back.
    for (const float part : {0.000967502594F, 1.50990672e-7F, 5.1159077e-12F, 1.07806051e-14F}) u = u - n * part;
    const float z = std::fabs(u), z2 = z * z, z3 = z2 * z;
    const float p = ((2.6300338e-6F * z2 - 0.000198206646F) * z2 + 0.00833321549F) * z2 - 0.166666657F;
    const float s = p * z3 + z;
    // The parity of q rounded to nearest, ties to even, whatever the caller's mode.
    float nearest = std::round(q);
    // std::round takes halves away from zero, so an odd result of a tie goes back by one: 0.5
    // gives 1 and then 0, while 1.5 gives 2 and stays.
    if (nearest - q == 0.5F && std::fmod(nearest, 2.0F) != 0) nearest -= 1;
    return std::fmod(nearest, 2.0F) != 0 ? -s : s;
}

// The pixel indices must already be mirrored into the first quadrant, as ellipticalPixel does. For
// 4 x 4 and the pixel (1, 1), dx and dy are 1, r is 1.41421 and the triangle gives 1 - 1.41421 / 2
// = 0.29289.
float ellipticalWeight(bool hamming, int i, int j, RvxiSize size) {
    const float a = float(size.width) / 2, b = float(size.height) / 2, ratio = a / b;
    const float dx = a - float(i), dy = b - float(j);
    const bool inside = dx * dx * (1 / (a * a)) + dy * dy * (1 / (b * b)) < 1;
    // Scaling dy by the ratio of the half axes turns the ellipse into a circle of radius a, so one
    // distance serves both directions.
    const float r = std::sqrt(dx * dx + dy * dy * (ratio * ratio));
    if (!hamming) return inside ? 1 - r * float(2.0 / size.width) : 0;
    // The angle is 0 on the rim and pi at the centre, so the weight runs from 0.08 to 1. Pixels
    // outside use the angle 0 and get 0.08, where the triangle gives 0.
    const float t = inside ? (a - r) * float(6.283185307179586 / size.width) : 0;
    return 0.540000021F - 0.460000008F * windowCosine(t);
}

template <class T>
T ellipticalPixel(bool hamming, T value, const Coefficients& w, int x, int y, RvxiSize size) {
    // The weights are symmetric, so a pixel takes the value of its mirror image in the first
    // quadrant.
    const int i = std::min(x, size.width - 1 - x), j = std::min(y, size.height - 1 - y);
    float weight;
    // With an odd height or width, the middle row and column take their weights from the
    // coefficient rows and not from the distance. The row is tested first, so the centre pixel
    // uses the x row.
    if (size.height % 2 && y == size.height / 2) weight = w.x[x];
    else if (size.width % 2 && x == size.width / 2) weight = w.y[j];
    else weight = ellipticalWeight(hamming, i, j, size);
    return roundedTo<T>(float(value) * weight);
}

/// Applies every form to a copy of the source, apart and in place, on a buffer of the queried size, and compares
/// with the model.
template <class T>
void expectWindows(const Image<T>& source, const char* what = "") {
    const RvxiSize size = source.size();
    for (const auto& form : kForms<T>) {
        SCOPED_TRACE(testing::Message() << form.name << " " << source.shape << " " << what);
        Buffer buffer(bufferSize(size));
        // The in-place image starts as a copy of the source, which itself stays unchanged as the
        // input of the model.
        Image<T> apart(source.shape.resized(size.width, size.height)), inPlace(source);
        const FloatControlCheck check(form.name);
        ASSERT_EQ(form.apart(source.data(), source.step(), apart.data(), apart.step(), size, buffer.data()),
                  rvxStsNoError);
        // The model takes its coefficients from the buffer under test, so this comparison checks
        // how they are applied. Their own values are checked by the tests of the rows above.
        const Coefficients w(buffer, size);
        const auto expected = [&](int x, int y, int) {
            return form.separable ? separablePixel(source(x, y), w, x, y, size.width)
                                  : ellipticalPixel(form.hamming, source(x, y), w, x, y, size);
        };
        expectPixels("apart", apart, expected);
        // A new buffer, so that the in-place call has to form its coefficients itself and cannot
        // use the rows left by the first call.
        Buffer second(bufferSize(size));
        ASSERT_EQ(form.inPlace(inPlace.data(), inPlace.step(), size, second.data()), rvxStsNoError);
        expectPixels("in place", inPlace, expected);
    }
}

TEST(Window, EveryFormWeighsAsStated) {
    // Both parities of each side occur, from the smallest accepted size up, and the widths leave
    // remainders of 0, 1 and 3 when divided by 4.
    const std::vector<Shape> shapes = {
        {3, 3}, {4, 4}, {5, 7, 3, Guard::inFront}, {17, 6, 1}, {67, 5, 0, Guard::behind, 1}, {1100, 4}, {35, 1030, 2}};
    for (const auto& shape : shapes) {
        expectWindows(Image<Rvx8u>(shape, 1, randomValue<Rvx8u>));
        expectWindows(Image<Rvx16u>(shape, 1, randomValue<Rvx16u>));
        expectWindows(Image<Rvx32f>(shape, 1, hostileValue<Rvx32f>));
    }
}

TEST(Window, KnownPixels) {
    const auto run = [](auto apply, RvxiSize size, float value) {
        Buffer buffer(bufferSize(size));
        Image<Rvx8u> image({size.width, size.height}, 1, [&] { return Rvx8u(value); });
        EXPECT_EQ(apply(image.data(), image.step(), size, buffer.data()), rvxStsNoError);
        return image;
    };
    // Pixel (1, 1) weighs 0.2929, so 100 becomes 29. Pixel (0, 1) has dx = 2 and dy = 1, which is
    // outside the ellipse, and becomes 0.
    const auto bartlett4 = run(rvxiWinBartlett_8u_C1IR, {4, 4}, 100);
    EXPECT_EQ(bartlett4(1, 1), 29);
    EXPECT_EQ(bartlett4(0, 1), 0);
    const auto hamming4 = run(rvxiWinHamming_8u_C1IR, {4, 4}, 100);
    EXPECT_EQ(hamming4(2, 2), 26);
    EXPECT_EQ(hamming4(3, 0), 8);
    // The rows are {0, 0.5, 1, 0.5, 0}, so pixel (1, 1) is 200 * 0.5 * 0.5 = 50.
    const auto bartlettSep5 = run(rvxiWinBartlettSep_8u_C1IR, {5, 5}, 200);
    EXPECT_EQ(bartlettSep5(1, 1), 50);
    EXPECT_EQ(bartlettSep5(2, 1), 100);
    EXPECT_EQ(bartlettSep5(2, 2), 200);
    EXPECT_EQ(bartlettSep5(0, 3), 0);
    // The rows are {0.08, 1, 0.08}: the corner is 255 * 0.0064 = 1.63, rounded to 2, and the
    // middle of an edge 20.4, rounded to 20.
    const auto hammingSep3 = run(rvxiWinHammingSep_8u_C1IR, {3, 3}, 255);
    EXPECT_EQ(hammingSep3(0, 0), 2);
    EXPECT_EQ(hammingSep3(1, 0), 20);
    EXPECT_EQ(hammingSep3(1, 1), 255);
    // Halves go to the even neighbour: 2.5 and 1.5 both give 2.
    EXPECT_EQ(run(rvxiWinBartlettSep_8u_C1IR, {5, 5}, 5)(1, 2), 2);
    EXPECT_EQ(run(rvxiWinBartlettSep_8u_C1IR, {5, 5}, 3)(1, 2), 2);

    // On an image of ones the result is the weight itself.
    const auto weightOf = [](auto apply, RvxiSize size, int x, int y) {
        Buffer buffer(bufferSize(size));
        Image<float> image({size.width, size.height}, 1, [] { return 1.0F; });
        EXPECT_EQ(apply(image.data(), image.step(), size, buffer.data()), rvxStsNoError);
        return image(x, y);
    };
    EXPECT_EQ(weightOf(rvxiWinBartlett_32f_C1IR, {4, 4}, 2, 1), 0.292893231F);
    EXPECT_EQ(weightOf(rvxiWinHamming_32f_C1IR, {4, 4}, 1, 2), 0.26137808F);
    EXPECT_EQ(weightOf(rvxiWinHamming_32f_C1IR, {4, 4}, 0, 0), 0.0800000429F);
    // The half axes are 3 and 2, so dy is scaled by 1.5: r is the root of 1 + 2.25, which is
    // 1.80278, and 1 - 1.80278 / 3 = 0.39907.
    EXPECT_EQ(weightOf(rvxiWinBartlett_32f_C1IR, {6, 4}, 2, 1), 0.399074793F);
    EXPECT_EQ(weightOf(rvxiWinBartlett_32f_C1IR, {6, 4}, 4, 2), 0.166666627F);
    EXPECT_EQ(weightOf(rvxiWinBartlett_32f_C1IR, {8, 8}, 4, 3), 0.646446586F);
    EXPECT_EQ(weightOf(rvxiWinBartlett_32f_C1IR, {5, 5}, 1, 1), 0.151471913F);
    EXPECT_EQ(weightOf(rvxiWinBartlett_32f_C1IR, {5, 5}, 2, 1), 0.5F);
    EXPECT_EQ(weightOf(rvxiWinBartlett_32f_C1IR, {5, 5}, 1, 2), 0.5F);
}

// The caller's rounding mode rounds the integer results, but does not flip the sign of the Hamming cosine.
TEST(Window, DirectedRoundingKeepsTheWindowsShape) {
    const Image<Rvx8u> source({33, 21}, 1, randomValue<Rvx8u>);
    const Image<float> ones({33, 21}, 1, [] { return 1.0F; });
    for (const int direction : {FE_DOWNWARD, FE_UPWARD, FE_TOWARDZERO}) {
        const CallerRounding rounding(direction);
        expectWindows(source, "directed");
        Buffer buffer(bufferSize(ones.size()));
        Image<float> weights(ones);
        ASSERT_EQ(rvxiWinHamming_32f_C1IR(weights.data(), weights.step(), ones.size(), buffer.data()), 0);
        expectPixels("Hamming weights", weights,
                     [&](int x, int y, int) {
                         // A reference in double with half axes 16.5 and 10.5. Scaling dy by 33 /
                         // 21 makes rho the fraction of the way from the centre to the rim.
                         const double dx = 16.5 - std::min(x, 32 - x), dy = (10.5 - std::min(y, 20 - y)) * 33 / 21;
                         const double rho = std::sqrt(dx * dx + dy * dy) / 16.5;
                         // The middle column and row take their weights from the coefficient rows,
                         // which this formula does not describe, so they are compared with
                         // themselves. A cosine of the wrong sign elsewhere would miss the
                         // tolerance by far.
                         return x == 16 || y == 10 ? weights(x, y)
                                                   : float(rho < 1 ? 0.54 + 0.46 * std::cos(M_PI * rho) : 0.08);
                     },
                     {.tolerance = 1e-5});
    }
}

// The coefficient rows are a set-up: the pixels round in the caller's mode, the coefficients never.
TEST(Window, CoefficientsAreTheSameInEveryCallerMode) {
    const RvxiSize size = {1001, 67};
    const Image<Rvx16u> src({1001, 67}, 1, randomValue<Rvx16u>), dst(src.shape);
    for (const auto window : {rvxiWinHammingSep_16u_C1R, rvxiWinBartlettSep_16u_C1R}) {
        Buffer buffer(bufferSize(size));
        expectTheDefaultsInEveryMode([&] {
            EXPECT_EQ(window(src.data(), src.step(), dst.data(), dst.step(), size, buffer.data()), rvxStsNoError);
            const Coefficients coefficients(buffer, size);
            // Just the coefficients are returned for comparison. The pixels are left out because
            // they may differ between rounding modes.
            return bytesOf(coefficients.x, coefficients.y);
        });
    }
}

TEST(Window, BadArgumentsWriteNothing) {
    const RvxiSize size = {5, 4};
    Image<Rvx8u> src({5, 4}), dst({5, 4});
    Buffer buffer(bufferSize(size));
    // Most cases hold several mistakes, which fixes the order of the checks: pointers, then the
    // size, then the steps.
    const struct {
        const Rvx8u* src;
        int srcStep;
        Rvx8u* dst;
        int dstStep;
        RvxiSize size;
        Rvx8u* buffer;
        RvxStatus status;
    } cases[] = {
        {nullptr, 0, dst.data(), 0, {0, 0}, nullptr, rvxStsNullPointer},
        {src.data(), 0, nullptr, 0, {0, 0}, buffer.data(), rvxStsNullPointer},
        {src.data(), 0, dst.data(), 0, {0, 0}, nullptr, rvxStsNullPointer},
        {src.data(), 0, dst.data(), 0, {2, 4}, buffer.data(), rvxStsBadSize},
        {src.data(), 0, dst.data(), 0, {5, 2}, buffer.data(), rvxStsBadSize},
        {src.data(), 0, dst.data(), 8, size, buffer.data(), rvxStsBadStep},
        {src.data(), 8, dst.data(), -8, size, buffer.data(), rvxStsBadStep},
    };
    for (const auto& form : kForms<Rvx8u>) {
        for (const auto& c : cases) {
            EXPECT_EQ(form.apart(c.src, c.srcStep, c.dst, c.dstStep, c.size, c.buffer), c.status) << form.name;
            // A case with a null destination has no counterpart in place, where the one image
            // pointer would be valid and another status would follow.
            if (c.src == c.dst || !c.dst) continue;
            // The one step is the smaller of the two, which is the bad one in the step cases: 0
            // from 0 and 8, and -8 from 8 and -8.
            EXPECT_EQ(form.inPlace(const_cast<Rvx8u*>(c.src), std::min(c.srcStep, c.dstStep), c.size, c.buffer),
                      c.src ? c.status : rvxStsNullPointer)
                << form.name;
        }
        EXPECT_EQ(form.inPlace(nullptr, 8, size, buffer.data()), rvxStsNullPointer);
    }
    // Checked after all the forms, and the work buffer too: a refused call must not even have
    // begun its coefficients.
    EXPECT_TRUE(src.isUntouched());
    EXPECT_TRUE(dst.isUntouched());
    EXPECT_TRUE(buffer.isUntouched());
}

TEST(Window, RandomLifeCycles) {
    for (int round = 0; round < RVX_RANDOM_ROUNDS; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        // Widths above 40 come in every third round, the same rounds that use 8u, and heights
        // above 30 in every fourth.
        const int width = randomIn(3, round % 3 ? 40 : 600), height = randomIn(3, round % 4 ? 30 : 300);
        const Shape shape = {width, height, randomIn(0, 3), round % 2 ? Guard::behind : Guard::inFront};
        if (round % 3 == 0) expectWindows(Image<Rvx8u>(shape, 1, randomValue<Rvx8u>));
        else if (round % 3 == 1) expectWindows(Image<Rvx16u>(shape, 1, randomValue<Rvx16u>));
        else expectWindows(Image<Rvx32f>(shape, 1, hostileValue<Rvx32f>));
    }
}

}  // namespace
}  // namespace rvx::test
