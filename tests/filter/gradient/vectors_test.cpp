// The gradient vectors against full mask sums over the border rule, and the Sobel magnitude filters.
#include <rvxip/gradient.h>

#include <array>
#include <bit>
#include <cmath>
#include <memory>
#include <thread>

#include "../fixed/reference.h"
#include "base/float_scope.h"
#include "core/math/rows.h"
#include "support/every_mode.h"
#include "transform/fourier/polar_rows.h"

namespace rvx::test {
namespace {

// The border value is a plain Src for one channel and an array otherwise. C stands where the
// compiler cannot deduce it, inside conditional_t, so callers have to name it.
template <class Src, class Grad, int C>
using Gradients = RvxStatus (*)(const Src*, int, Grad*, int, Grad*, int, Grad*, int, Rvx32f*, int, RvxiSize,
                                RvxiMaskSize, RvxNormType, RvxiBorderType, std::conditional_t<C == 1, Src, const Src*>,
                                Rvx8u*);

// Chooses the weights in masksOf and, in checkAll, whether the 5 x 5 mask is tried.
enum class Op { prewitt, scharr, sobel };

// Each mask is kept as a column and a row, whose product gives the weight: column[j] * row[i] at
// column i and row j. The order of the members matters, since masksOf fills them by position.
struct Masks {
    std::vector<int> xColumn, xRow, yColumn, yRow;
};

// The signs differ between operators. Prewitt and Sobel take Gx as left less right, Scharr as
// right less left, while Gy is the lower rows less the upper ones for all three. With 0 in the
// left column and 10 in the middle and right ones, Prewitt gives -30, Sobel -40 and Scharr 16 * 10
// = 160.
Masks masksOf(Op op, bool five) {
    switch (op) {
    case Op::prewitt: return {{1, 1, 1}, {1, 0, -1}, {-1, 0, 1}, {1, 1, 1}};
    case Op::scharr: return {{3, 10, 3}, {-1, 0, 1}, {-1, 0, 1}, {3, 10, 3}};
    default:
        // Sobel alone looks at five. For the other two the argument is ignored, so a caller must
        // not ask for their 5 x 5 masks; checkAll sees to that.
        if (five) return {{1, 4, 6, 4, 1}, {1, 2, 0, -2, -1}, {-1, -2, 0, 2, 1}, {1, 4, 6, 4, 1}};
        return {{1, 2, 1}, {1, 0, -1}, {-1, 0, 1}, {1, 2, 1}};
    }
}

// Integers span their whole range, but floats stay within 100 of zero, because check compares them
// with a fixed tolerance. The 5 x 5 weights add up to 96 in absolute value, so a sum stays within
// 9600, where neighbouring floats lie about 0.001 apart, well under the tolerance of 0.05.
template <class Src>
Src sourceValue() {
    if constexpr (std::is_floating_point_v<Src>) return randomIn<Src>(-100, 100);
    else return randomValue<Src>();
}

/// Sums of column[j] * row[i] * E(x + i - r, y + j - r) in one channel.
template <class Src>
long double sumOf(const Framed<Src>& source, int x, int y, int c, const std::vector<int>& column,
                  const std::vector<int>& row, RvxiBorderType border, Src value) {
    // Half the length, rounded down, is the reach: 3 / 2 = 1 and 5 / 2 = 2. Indices j and i run
    // from -r to r and are shifted by r to read the weights.
    const int r = int(row.size()) / 2;
    long double sum = 0;
    // A full two-dimensional sum, slow on purpose of independence from separable passes: for the 5
    // x 5 Sobel the weight two columns wide of the middle in the centre row is 6 * 1 = 6, one
    // column wide 6 * 2 = 12. Zero weights are skipped, so the middle column of Gx is never
    // fetched.
    for (int j = -r; j <= r; ++j)
        for (int i = -r; i <= r; ++i)
            if (const int weight = column[j + r] * row[i + r])
                sum += weight * source.extended(x + i, y + j, border, value, c);
    return sum;
}

// Makes one call with every gradient output present, then recomputes each pixel from the source.
// The sums are checked against sumOf; the magnitude and the angle are checked against the
// gradients that the call stored, so that a rounding in Gx is not counted a second time.
template <class Src, class Grad, int C>
void check(const char* name, Gradients<Src, Grad, C> f, Op op, RvxiMaskSize mask, Shape shape, RvxiBorderType border,
           RvxNormType norm) {
    const bool five = mask == rvxMaskSize5x5;
    const Masks m = masksOf(op, five);
    // The frame is as wide as the mask reaches, since borders taken from memory read real pixels
    // beyond the region.
    const Framed<Src> source(shape, five ? 2 : 1, sourceValue<Src>, C);
    // Three values are drawn for one channel too; the C1R call then uses values[0], as does the
    // reference for channel 0.
    Src values[3];
    for (Src& v : values) v = sourceValue<Src>();
    int bytes = -1;
    ASSERT_EQ(rvxiGradientVectorGetBufferSize(source.size(), mask, kDataType<Src>, C, &bytes), rvxStsNoError);
    // Holds exactly the number of bytes reported for this size, mask, type and channel count, so
    // the query and the filter are tested together.
    const Buffer buffer(bytes);
    Image<Grad> gx(shape), gy(shape), magnitude(shape);
    Image<float> angle(shape);
    // Angles with the Euclidean norm only, so that both roads of the regions are taken.
    float* const angles = norm == rvxNormL2 ? angle.data() : nullptr;
    // The call is written out twice because the last argument but one has a different type in each
    // case, and if constexpr discards the form that would not compile. The step of the angles is
    // passed even when their pointer is null.
    RvxStatus status;
    if constexpr (C == 1)
        status = f(source.roi(), source.step(), gx.data(), gx.step(), gy.data(), gy.step(), magnitude.data(),
                   magnitude.step(), angles, angle.step(), source.size(), mask, norm, border, values[0], buffer.data());
    else
        status = f(source.roi(), source.step(), gx.data(), gx.step(), gy.data(), gy.step(), magnitude.data(),
                   magnitude.step(), angles, angle.step(), source.size(), mask, norm, border, values, buffer.data());
    ASSERT_EQ(status, rvxStsNoError);
    const bool floats = std::is_floating_point_v<Src>;
    // Integer sources must match exactly, and can: the largest sum, 48 * 65535 = 3145680 for the 5
    // x 5 Sobel on 16u, is below 2^24, so a float holds it without rounding.
    const double tolerance = floats ? (five ? 0.05 : 0.01) : 0;
    for (int y = 0; y < shape.height; ++y)
        for (int x = 0; x < shape.width; ++x) {
            long double sx[C], sy[C], measure[C];
            // Index of the channel with the largest measure so far. For a single channel it stays
            // 0 and the choice below has no effect.
            int best = 0;
            for (int c = 0; c < C; ++c) {
                sx[c] = sumOf(source, x, y, c, m.xColumn, m.xRow, border, values[c]);
                sy[c] = sumOf(source, x, y, c, m.yColumn, m.yRow, border, values[c]);
                // C3C1 compares 32f gradients by a 32f measure, in which channels close to the best tie with it.
                measure[c] = std::is_same_v<Grad, Rvx32f>
                                 ? std::fma(float(sx[c]), float(sx[c]), float(sy[c]) * float(sy[c]))
                                 : sx[c] * sx[c] + sy[c] * sy[c];
                // The comparison is strict, so among equal measures the lowest channel stays.
                if (measure[c] > measure[best]) best = c;
            }
            // 32f sources reach the kernel's measure through its rounded sums, each within the tolerance of the exact
            // one, which moves a measure by up to 2 tolerance (|Gx| + |Gy|) + 2 tolerance^2; the two roundings of its
            // measure and of this one move them by 2^-22 more. A channel within those moves of the best may be kept.
            const auto matches = [&](int c) {
                // Both gradients have to fit the same channel; Gx from one and Gy from another do
                // not count as a match.
                return std::fabs(gx(x, y) - sx[c]) <= tolerance && std::fabs(gy(x, y) - sy[c]) <= tolerance;
            };
            // With tolerance 0.01 and sums of 30 and 40, the measure is 2500 and may move by 0.02
            // * 70 + 0.0002 + 2500 * 2^-22, about 1.4. A second channel with a measure of 2498
            // moves as much, and 2498 + 2.8 reaches 2500, so either may be kept.
            const auto moves = [&](int c) {
                return 2 * tolerance * (std::fabs(sx[c]) + std::fabs(sy[c])) + 2 * tolerance * tolerance +
                       0x1p-22L * measure[c];
            };
            int kept = best;
            // Tried for float sources, and just until the kept channel fits the output. If no
            // channel both fits and lies close enough, kept stays at best and the assertions below
            // report the difference from that one.
            for (int c = 0; floats && c < C && !matches(kept); ++c)
                if (matches(c) && measure[c] + moves(c) + moves(best) >= measure[best]) kept = c;
            // A lambda, so that the text is put together when an assertion fails and not for every
            // pixel.
            const auto where = [&] {
                std::ostringstream s;
                s << name << " mask " << mask << " border " << border << " norm " << norm << " at " << x << ", " << y
                  << " of " << shape;
                return s.str();
            };
            ASSERT_NEAR(gx(x, y), sx[kept], tolerance) << where();
            ASSERT_NEAR(gy(x, y), sy[kept], tolerance) << where();
            // Widened to long double before squaring. Stored gradients of 3 and 4 give a length of
            // 7 in L1 and 5 in L2.
            const long double ax = gx(x, y), ay = gy(x, y);
            const long double length = norm == rvxNormL1 ? std::abs(ax) + std::abs(ay) : std::sqrt(ax * ax + ay * ay);
            // No saturation is needed in the expected value: 8u sources give gradients of at most
            // 48 * 255 = 12240, so even the L1 length stays within 24480. For floats the allowance
            // grows with the length, about 0.001 at a length of 1000.
            if constexpr (std::is_same_v<Grad, Rvx16s>) ASSERT_EQ(magnitude(x, y), std::nearbyint(length)) << where();
            else ASSERT_NEAR(magnitude(x, y), length, 1e-6 * (1 + length)) << where();
            // Two checks of different strength: the first compares with the library arctangent
            // within 1e-5, which shows that the angle is right; the second demands the very bits
            // of the row function.
            if (angles) {
                ASSERT_NEAR(angle(x, y), std::atan2(ay, ax), 1e-5) << where();
                // Bit for bit the row arctangent of the gradients as stored.
                const float rise = float(gy(x, y)), run = float(gx(x, y));
                float expected = 0;
                // Run over a row of one element, so the result must not depend on where in a row a
                // pixel stands.
                ownsAtan2_32f(&rise, &run, &expected, 1);
                // Compared as integers because float equality would let 0 and -0 pass as the same.
                ASSERT_EQ(std::bit_cast<uint32_t>(angle(x, y)), std::bit_cast<uint32_t>(expected)) << where();
            }
        }
}

/// The widths of 64 and 66 make rows of whole blocks of 16 and 32 with and without the bands at the sides; the last is
/// wider than a chunk of columns.
const std::vector<Shape> kShapes = {{1, 1},
                                    {2, 5},
                                    {3, 9, 1},
                                    {4, 4},
                                    {7, 12},
                                    {8, 9, 0, Guard::inFront},
                                    {33, 10, 3},
                                    {40, 6, 2, Guard::inFront},
                                    {64, 3},
                                    {66, 4, 1},
                                    {300, 3, 0, Guard::behind}};

// Runs one function over both norms, all border kinds and the eleven shapes, which makes 22 calls
// for a mask and a border kind. Src, Grad and C are named by the macro below.
template <class Src, class Grad, int C>
void checkAll(const char* name, Gradients<Src, Grad, C> f, Op op) {
    for (const RvxiMaskSize mask : {rvxMaskSize3x3, rvxMaskSize5x5}) {
        // For Prewitt and Scharr, masksOf has no 5 x 5 weights.
        if (mask == rvxMaskSize5x5 && op != Op::sobel) continue;
        for (const Shape& shape : kShapes)
            for (const RvxiBorderType border : kBorders)
                for (const RvxNormType norm : {rvxNormL1, rvxNormL2}) {
                    check<Src, Grad, C>(name, f, op, mask, shape, border, norm);
                    // An ASSERT in check leaves check alone, so the failure has to be looked up
                    // here, or the loops would go on and report the same fault for many more
                    // shapes.
                    if (testing::Test::HasFatalFailure()) return;
                }
    }
}

// Pastes the type and the layout into the three function names, so a call tests all three
// operators. C and layout have to agree, 1 with C1R and 3 with C3C1R; otherwise the function does
// not fit the Gradients type. The last line has no semicolon, since the use supplies it.
#define RVX_ALL_OPERATORS(src, Src, Grad, C, layout)                                                  \
    checkAll<Src, Grad, C>("Prewitt " #src, rvxiGradientVectorPrewitt_##src##_##layout, Op::prewitt); \
    checkAll<Src, Grad, C>("Scharr " #src, rvxiGradientVectorScharr_##src##_##layout, Op::scharr);    \
    checkAll<Src, Grad, C>("Sobel " #src, rvxiGradientVectorSobel_##src##_##layout, Op::sobel)

// The 8u to 16s functions, where gradients, magnitudes and the choice of channel are all compared
// exactly.
TEST(GradientVectors, Bytes) {
    RVX_ALL_OPERATORS(8u16s, Rvx8u, Rvx16s, 1, C1R);
    RVX_ALL_OPERATORS(8u16s, Rvx8u, Rvx16s, 3, C3C1R);
}
// Integer sources with float results: the gradients are exact, but the measure that picks a
// channel is rounded.
TEST(GradientVectors, Words) {
    RVX_ALL_OPERATORS(16s32f, Rvx16s, Rvx32f, 1, C1R);
    RVX_ALL_OPERATORS(16s32f, Rvx16s, Rvx32f, 3, C3C1R);
    RVX_ALL_OPERATORS(16u32f, Rvx16u, Rvx32f, 1, C1R);
    RVX_ALL_OPERATORS(16u32f, Rvx16u, Rvx32f, 3, C3C1R);
}
// The one group that uses the tolerance and the search for another channel close to the best.
TEST(GradientVectors, Floats) {
    RVX_ALL_OPERATORS(32f, Rvx32f, Rvx32f, 1, C1R);
    RVX_ALL_OPERATORS(32f, Rvx32f, Rvx32f, 3, C3C1R);
}
#undef RVX_ALL_OPERATORS

// Most calls carry two or more bad arguments, and the status tells which is looked at first. Taken
// together, the lines below put the border before the pointers, the source step before the size,
// and the norm and the size before the mask.
TEST(GradientVectors, CheckInOrder) {
    Image<Rvx16s> src({8, 8});
    Image<Rvx32f> out({8, 8});
    Rvx8u buffer[4096];
    // Leaves out Gy and the angles and fixes the border value at 0, so a line shows just the
    // arguments that the checks are about. The mask, norm and border are plain ints so that
    // invalid numbers can be passed.
    const auto call = [&](const Rvx16s* s, int ss, Rvx32f* gx, int gxs, Rvx32f* mag, int ms, RvxiSize roi, int mask,
                          int norm, int border, Rvx8u* b) {
        return rvxiGradientVectorSobel_16s32f_C1R(s, ss, gx, gxs, nullptr, 0, mag, ms, nullptr, 0, roi, mask, norm,
                                                  border, 0, b);
    };
    Rvx16s* const s = src.data();
    Rvx32f* const o = out.data();
    // Everything is wrong at once here, and the border is what gets reported.
    EXPECT_EQ(call(nullptr, 0, nullptr, 0, nullptr, 0, {0, 0}, 0, 0, 2, nullptr), rvxStsBadBorder);
    EXPECT_EQ(call(nullptr, 0, nullptr, 0, nullptr, 0, {0, 0}, 0, 0, -1, nullptr), rvxStsBadBorder);
    EXPECT_EQ(call(nullptr, 16, o, 32, o, 32, {8, 8}, 33, 2, 0x10, buffer), rvxStsBadBorder);
    EXPECT_EQ(call(nullptr, 16, o, 32, o, 32, {8, 8}, 33, 2, 1, buffer), rvxStsNullPointer);
    // The width is 0 as well, yet the step is reported.
    EXPECT_EQ(call(s, 0, o, 32, o, 32, {0, 8}, 33, 2, 1, buffer), rvxStsBadStep);
    // A step of 3 bytes is no whole number of 2-byte source elements. For the 4-byte destination
    // below, 6 plays the same part.
    EXPECT_EQ(call(s, 3, o, 32, o, 32, {8, 8}, 33, 2, 1, buffer), rvxStsStepNotMultiple);
    // The norm of 7 is bad too, so the null buffer is found before the norm.
    EXPECT_EQ(call(s, 16, o, 32, o, 32, {8, 8}, 33, 7, 1, nullptr), rvxStsNullPointer);
    EXPECT_EQ(call(s, 16, o, 0, o, 32, {8, 8}, 33, 2, 1, buffer), rvxStsBadStep);
    EXPECT_EQ(call(s, 16, o, 6, o, 32, {8, 8}, 33, 2, 1, buffer), rvxStsStepNotMultiple);
    // The mask of 35 and the norm of 7 are both bad and the norm is reported; the next two lines
    // mend the norm and then the size, until the mask is the one fault left.
    EXPECT_EQ(call(s, 16, o, 32, o, 32, {8, 8}, 35, 7, 1, buffer), rvxStsBadArgument);
    EXPECT_EQ(call(s, 16, o, 32, o, 32, {0, 8}, 35, 2, 1, buffer), rvxStsBadSize);
    EXPECT_EQ(call(s, 16, o, 32, o, 32, {8, 8}, 35, 2, 1, buffer), rvxStsBadMaskSize);
    // None of the refused calls above may have written a pixel.
    EXPECT_TRUE(out.isUntouched());
    // A missing magnitude leaves the norm unread; missing outputs leave their steps unread.
    EXPECT_EQ(call(s, 16, nullptr, 0, nullptr, 0, {8, 8}, 33, 7, 1, buffer), rvxStsNoError);
    EXPECT_TRUE(out.isUntouched());
    // The 5 x 5 mask that Sobel accepts is refused by Prewitt. The image out serves as the source
    // here, with 8 * 4 = 32 bytes to a row.
    EXPECT_EQ(rvxiGradientVectorPrewitt_32f_C1R(out.data(), 32, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, {8, 8},
                                                55, 2, 1, 0, buffer),
              rvxStsBadMaskSize);
    // The array of border values may not be null, even though all outputs are missing.
    EXPECT_EQ(rvxiGradientVectorPrewitt_32f_C3C1R(out.data(), 32, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0,
                                                  {2, 8}, 33, 2, 1, nullptr, buffer),
              rvxStsNullPointer);
}

// Pins the reported sizes to exact numbers, then the order of the checks in both queries.
TEST(GradientVectors, BufferSizes) {
    struct Case {
        RvxiSize roi;
        int mask, type, channels, bytes;
    };
    // The first entry names its type so that the list can be deduced; the others follow it. A
    // wider region does not always need more: 7 by 100 reports 3460 bytes and 8 by 100 reports
    // 1904, both for 5 x 5 and three channels.
    for (const Case c : {Case{{640, 480}, 33, 1, 1, 4486},
                         {{640, 480}, 55, 1, 1, 6424},
                         {{100, 50}, 55, 13, 3, 8288},
                         {{10, 5}, 55, 13, 1, 584},
                         {{3, 200}, 33, 7, 1, 2044},
                         {{1, 1}, 33, 1, 1, 13},
                         {{4, 4}, 33, 5, 1, 68},
                         {{7, 100}, 55, 1, 3, 3460},
                         {{8, 100}, 55, 1, 3, 1904}}) {
        int bytes = 0;
        EXPECT_EQ(rvxiGradientVectorGetBufferSize(c.roi, c.mask, c.type, c.channels, &bytes), rvxStsNoError);
        EXPECT_EQ(bytes, c.bytes) << c.roi.width << " x " << c.roi.height;
    }
    int bytes = 0;
    // Going down, a line adds a fault and the newest one is reported: type 9, then mask 35 over
    // the type, then width 0 over the mask. The size is therefore checked first, then the mask,
    // then the type.
    EXPECT_EQ(rvxiGradientVectorGetBufferSize({5, 5}, 33, 1, 4, &bytes), rvxStsBadChannelCount);
    EXPECT_EQ(rvxiGradientVectorGetBufferSize({5, 5}, 33, 9, 1, &bytes), rvxStsBadDataType);
    EXPECT_EQ(rvxiGradientVectorGetBufferSize({5, 5}, 35, 9, 1, &bytes), rvxStsBadMaskSize);
    EXPECT_EQ(rvxiGradientVectorGetBufferSize({0, 5}, 35, 9, 1, &bytes), rvxStsBadSize);
    EXPECT_EQ(rvxiGradientVectorGetBufferSize({5, 5}, 33, 1, 1, nullptr), rvxStsNullPointer);
    bytes = -7;  // a failure, an overflow included, writes nothing
    // The region has 2^56 pixels, far more than an int can count in bytes.
    EXPECT_EQ(rvxiGradientVectorGetBufferSize({1 << 28, 1 << 28}, 55, 13, 3, &bytes), rvxStsSizeOverflow);
    EXPECT_EQ(rvxiFilterSobelGetBufferSize({1 << 28, 1 << 28}, 55, 2, 13, 13, 1, &bytes), rvxStsSizeOverflow);
    EXPECT_EQ(bytes, -7);
    // The same 4486 bytes as the first case of the table: for this region, mask and source type
    // the two queries agree.
    EXPECT_EQ(rvxiFilterSobelGetBufferSize({640, 480}, 33, 4, 1, 7, 1, &bytes), rvxStsNoError);
    EXPECT_EQ(bytes, 4486);
    // From here on the pointer is null in all lines, and one argument at a time is mended. The
    // statuses show the order mask, norm, types, channels, and the pointer last.
    EXPECT_EQ(rvxiFilterSobelGetBufferSize({640, 480}, 35, 7, 1, 7, 1, nullptr), rvxStsBadMaskSize);
    EXPECT_EQ(rvxiFilterSobelGetBufferSize({640, 480}, 33, 7, 1, 7, 1, nullptr), rvxStsBadArgument);
    EXPECT_EQ(rvxiFilterSobelGetBufferSize({640, 480}, 33, 2, 1, 13, 1, nullptr), rvxStsBadDataType);
    EXPECT_EQ(rvxiFilterSobelGetBufferSize({640, 480}, 33, 2, 5, 13, 3, nullptr), rvxStsBadChannelCount);
    EXPECT_EQ(rvxiFilterSobelGetBufferSize({640, 480}, 33, 2, 5, 13, 1, nullptr), rvxStsNullPointer);
}

// Compares the magnitude filter with the magnitude output of the vector function for the same
// source, mask, norm, border and border value of 9, so the results checked against full sums
// elsewhere vouch for it.
TEST(SobelMagnitude, IsTheGradientsMagnitude) {
    const Shape shape{37, 9};
    // A frame of 2 serves both masks, as the 3 x 3 one reads just 1 pixel out.
    const Framed<Rvx8u> source(shape, 2, randomValue<Rvx8u>);
    for (const int mask : {33, 55})
        for (const int norm : {2, 4})
            for (const int border : {1, 6, 0x46, 0xF0}) {
                int bytes = 0;
                ASSERT_EQ(rvxiFilterSobelGetBufferSize(source.size(), mask, norm, 1, 7, 1, &bytes), rvxStsNoError);
                // Sized by the query of the magnitude filter and then used for the vector function
                // as well, which relies on the two needing the same for this type.
                const Buffer buffer(bytes);
                Image<Rvx16s> alone(shape), expected(shape);
                ASSERT_EQ(rvxiFilterSobel_8u16s_C1R(source.roi(), source.step(), alone.data(), alone.step(),
                                                    source.size(), mask, norm, border, 9, buffer.data()),
                          rvxStsNoError);
                ASSERT_EQ(rvxiGradientVectorSobel_8u16s_C1R(source.roi(), source.step(), nullptr, 0, nullptr, 0,
                                                            expected.data(), expected.step(), nullptr, 0, source.size(),
                                                            mask, norm, border, 9, buffer.data()),
                          rvxStsNoError);
                // Equality for each pixel, with no allowance: these are 16-bit integers.
                EXPECT_TRUE(expectPixels("magnitude", alone, [&](int x, int y, int) { return expected(x, y); }));
            }
    Rvx8u buffer[64];
    Rvx32f dst[4];
    const Rvx32f src[4] = {};
    // Mirror is accepted by the vectors but not by the magnitude filters. The next two lines show
    // that here the mask is checked before the norm and the norm before the border, whereas the
    // vectors look at the border first.
    EXPECT_EQ(rvxiFilterSobel_32f_C1R(src, 16, dst, 16, {1, 1}, 33, 2, rvxBorderMirror, 0, buffer), rvxStsBadBorder);
    EXPECT_EQ(rvxiFilterSobel_32f_C1R(src, 16, dst, 16, {1, 1}, 35, 7, 0x100, 0, buffer), rvxStsBadMaskSize);
    EXPECT_EQ(rvxiFilterSobel_32f_C1R(src, 16, dst, 16, {1, 1}, 33, 7, 0x100, 0, buffer), rvxStsBadArgument);
    EXPECT_EQ(rvxiFilterSobel_32f_C1R(src, 0, dst, 16, {1, 1}, 33, 2, 1, 0, buffer), rvxStsBadStep);
    EXPECT_EQ(rvxiFilterSobel_32f_C1R(src, 6, dst, 16, {1, 1}, 33, 2, 1, 0, buffer), rvxStsStepNotMultiple);
    // Zeros inside and a constant of 0 outside leave no gradient, so the length is exactly 0.
    EXPECT_EQ(rvxiFilterSobel_32f_C1R(src, 16, dst, 16, {1, 1}, 33, 2, rvxBorderConst, 0, buffer), rvxStsNoError);
    EXPECT_EQ(dst[0], 0.0f);
}

TEST(GradientVectors, LifeCycleAndThreads) {
    // Random sizes, masks, borders and hostile values, on buffers of exactly the reported size; eight threads at once
    // give the bits of one.
    randomState = 34;
    for (int round = 0; round < 40; ++round) {
        const Shape shape{randomIn<int>(1, 70), randomIn<int>(1, 12), randomIn<int>(0, 3)};
        // Both masks are possible in any round, as this test calls Sobel.
        const RvxiMaskSize mask = randomBits() % 2 ? rvxMaskSize3x3 : rvxMaskSize5x5;
        const RvxiBorderType border = kBorders[randomBits() % kBorders.size()];
        const RvxNormType norm = randomBits() % 2 ? rvxNormL1 : rvxNormL2;
        // The frame is 2 wide whichever mask was drawn, so a border read from memory finds real
        // pixels in both cases.
        const Framed<Rvx32f> source(shape, 2, hostileValue<Rvx32f>, 3);
        const Rvx32f values[3] = {hostileValue<Rvx32f>(), hostileValue<Rvx32f>(), hostileValue<Rvx32f>()};
        int bytes = 0;
        ASSERT_EQ(rvxiGradientVectorGetBufferSize(source.size(), mask, rvxDataType32f, 3, &bytes), rvxStsNoError);
        // Each run makes its own buffer and its own image. The threads therefore share nothing but
        // the source, the border values and the settings, which they read and do not change.
        const auto run = [&] {
            const Buffer buffer(bytes);
            // One image, four times as wide, takes all outputs side by side with a common step.
            // For a width of 37, Gx starts at column 0, Gy at 37, the magnitude at 74 and the
            // angles at 111, so a write past the end of one row would spoil its neighbour.
            auto result = std::make_unique<Image<Rvx32f>>(shape.resized(shape.width * 4, shape.height));
            Image<Rvx32f>& out = *result;
            const int step = out.step();
            // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda has to
            // return the image.
            EXPECT_EQ(
                rvxiGradientVectorSobel_32f_C3C1R(source.roi(), source.step(), out.data(0), step, out.data(shape.width),
                                                  step, out.data(2 * shape.width), step, out.data(3 * shape.width),
                                                  step, source.size(), mask, norm, border, values, buffer.data()),
                rvxStsNoError);
            return result;
        };
        // Made on this thread before any other starts, as the result that the eight are held
        // against.
        const auto first = run();
        // All eight slots exist before the threads start and the vector does not grow afterwards,
        // so the reference that a thread writes through stays valid and no two threads share a
        // slot.
        std::vector<std::unique_ptr<Image<Rvx32f>>> results(8);
        std::vector<std::thread> threads;
        for (auto& result : results) threads.emplace_back([&] { result = run(); });
        // The results may be read once all threads have been joined, not sooner.
        for (auto& thread : threads) thread.join();
        // Hostile values can lead to NaN, which is unequal even to itself, so the comparison is
        // given anyNan.
        for (const auto& result : results)
            ASSERT_TRUE(
                expectPixels("Sobel", *result, [&](int x, int y, int) { return (*first)(x, y); }, {.anyNan = true}))
                << shape << " mask " << mask << " border " << border;
    }
}

TEST(GradientVectors, WordMagnitudesAreRoundedExactly) {
    // The nearest integer to the root of the exact sum of squares, saturated; the vector rule against long double.
    randomState = 201;
    // Chosen pairs: (3, 4) gives 5, (1, 1) rounds 1.41 down to 1, (32767, 0) is the largest value
    // that fits, and (-32768, -32768) has a root near 46341, which must saturate to 32767.
    std::vector<Rvx16s> x = {3, 1, -32768, 32767, 0, -32768, 1443, 16383}, y = {4, 1, -32768, 0, 0, 32767, 1442, 16384};
    // The first 1000 random pairs stay within 2000 of zero, so that their lengths fit; the other
    // 2000 span nearly the whole range and often saturate.
    for (int i = 0; i < 3000; ++i) {
        const int range = i < 1000 ? 2000 : 32767;
        x.push_back(Rvx16s(randomIn<int>(-range, range))), y.push_back(Rvx16s(randomIn<int>(-range, range)));
    }
    // Every sum of squares up to 2100^2, where the float root stops being the nearest integer on its own at 2^22.
    for (int a = 0; a <= 2100; ++a)
        for (int b = 0; b <= a; ++b) x.push_back(Rvx16s(a)), y.push_back(Rvx16s(b));
    std::vector<Rvx16s> out(x.size());
    ownsMagnitude_16s_Sfs(x.data(), y.data(), out.data(), int64_t(x.size()), 0);
    for (size_t i = 0; i < x.size(); ++i) {
        // Each product is formed in long double. In int, 32768^2 + 32768^2 = 2^31 would overflow.
        const long double root = std::sqrt((long double)x[i] * x[i] + (long double)y[i] * y[i]);
        // Halves cannot occur: (n + 0.5)^2 ends in .25 and is no sum of integer squares, so the
        // rule for ties does not matter.
        ASSERT_EQ(out[i], saturated<Rvx16s>(std::nearbyint(root))) << x[i] << ", " << y[i];
    }
}

// Pins how the winning channel is found when two measures differ by less than a float can show.
// The third channel stays zero in both cases and cannot win.
TEST(GradientVectors, ThreeChannelMeasuresAreRoundedSinglePrecision) {
    // One pixel in memory on all sides: P(i, j) for i, j from -1 to 1 in each channel. Prewitt Gx is the left column
    // less the right one, Gy the lower row less the upper one.
    struct Case {
        // Positions count from the middle pixel, so x and y run from -1 to 1. Pixels that are not
        // listed stay 0.
        std::vector<std::array<int, 4>> pixels;  // x, y, channel, value
        float gx, gy;
    };
    // Three of these make 196563, whose square is 2025 above a float, with the next one 4096
    // higher. Alone it rounds down, and adding 25 afterwards changes nothing. Fused with 25 it
    // lies 2050 above, past the half of 2048, and rounds up. That single step decides the second
    // case.
    const int g = 65521;
    const Case cases[] = {
        // (196605, 0) and (196605, 2) have equal measures once rounded: the first channel stays.
        {{{-1, -1, 0, 65535},
          {-1, 0, 0, 65535},
          {-1, 1, 0, 65535},
          {-1, -1, 1, 65535},
          {-1, 0, 1, 65535},
          {-1, 1, 1, 65535},
          {0, 1, 1, 2}},
         196605,
         0},
        // (5, g) rounds g * g before adding 25; (g, 5) rounds once, one unit higher: the second channel wins.
        {{{-1, 1, 0, g},
          {0, 1, 0, g},
          {1, 1, 0, g},
          {-1, 0, 0, 5},
          {-1, -1, 1, g},
          {-1, 0, 1, g},
          {-1, 1, 1, g},
          {0, 1, 1, 5}},
         float(3 * g),
         5},
    };
    for (const Case& c : cases) {
        Image<Rvx16u> src({3, 3}, 3, [](int, int, int) { return 0; });
        // Adding 1 moves the middle pixel to (1, 1), which is where the source pointer below
        // starts.
        for (const auto& [x, y, channel, value] : c.pixels) src.set(x + 1, y + 1, channel, Rvx16u(value));
        // Neither expected gradient is -1, so an output that was not written would show.
        float gx = -1, gy = -1;
        Rvx8u buffer[256];
        const Rvx16u values[3] = {};
        ASSERT_EQ(rvxiGradientVectorPrewitt_16u32f_C3C1R(src.data(1, 1), src.step(), &gx, 4, &gy, 4, nullptr, 0,
                                                         nullptr, 0, {1, 1}, 33, 2, rvxBorderInMem, values, buffer),
                  rvxStsNoError);
        // Exact equality is right here: the sums are integers below 2^24.
        EXPECT_EQ(gx, c.gx);
        EXPECT_EQ(gy, c.gy);
    }
}

TEST(GradientVectors, AnglesKeepTheCallersFloatingPointState) {
    // Differences of infinities, squares that overflow and subnormal sums raise flags in every operator.
    constexpr float kValues[] = {0, 1, -3, INFINITY, -INFINITY, NAN, 3e38F, -2e38F, 1e-40F, -7e-39F};
    // As 7 and 10 have no common factor, ten neighbouring pixels of a row go through all ten
    // values, so infinities, NaN, huge and subnormal numbers meet within one mask.
    const auto value = [&](int x, int y, int c) { return kValues[(x * 7 + y * 3 + c) % std::size(kValues)]; };
    // kUnmasked collects the mask bits that the last two checks clear from the default, so that
    // these exceptions would trap if the filter raised them under the caller's settings.
    constexpr uint32_t kInexact = 0x20, kUnmasked = mxcsr::kInvalidMask | 0x200 | 0x400 | mxcsr::kUnderflowMask;
    using Floats = Gradients<Rvx32f, Rvx32f, 1>;
    using Planes = Gradients<Rvx32f, Rvx32f, 3>;
    // The two tables keep the operators in the same order, since one index i picks from either and
    // the trace takes its name from the first.
    const std::pair<const char*, Floats> ones[] = {{"Prewitt", rvxiGradientVectorPrewitt_32f_C1R},
                                                   {"Scharr", rvxiGradientVectorScharr_32f_C1R},
                                                   {"Sobel", rvxiGradientVectorSobel_32f_C1R}};
    const std::pair<const char*, Planes> threes[] = {{"Prewitt", rvxiGradientVectorPrewitt_32f_C3C1R},
                                                     {"Scharr", rvxiGradientVectorScharr_32f_C3C1R},
                                                     {"Sobel", rvxiGradientVectorSobel_32f_C3C1R}};
    for (const int channels : {1, 3})
        for (int i = 0; i < 3; ++i) {
            const Image<Rvx32f> src({37, 19}, channels, value);
            Image<Rvx32f> gx(src.shape), magnitude(src.shape), angle(src.shape);
            // The border constants are as awkward as the pixels. One channel uses just the
            // infinity.
            const float values[3] = {INFINITY, NAN, 1e-40F};
            int bytes = 0;
            ASSERT_EQ(rvxiGradientVectorGetBufferSize(src.size(), rvxMaskSize3x3, rvxDataType32f, channels, &bytes), 0);
            const Buffer buffer(bytes);
            // Of the register at the call: a caller who masked every exception finds no flag but inexact, even one that
            // it had set; another takes no trap and finds the register as it was.
            const auto after = [&](uint32_t before) {
                // Puts the wanted register contents in place for the length of the lambda, so that
                // one check does not hand its state to the next.
                const FloatScope scope(before, mxcsr::kAll);
                const RvxStatus status =
                    channels == 1
                        ? ones[i].second(src.data(), src.step(), gx.data(), gx.step(), nullptr, 0, magnitude.data(),
                                         magnitude.step(), angle.data(), angle.step(), src.size(), rvxMaskSize3x3,
                                         rvxNormL2, rvxBorderConst, values[0], buffer.data())
                        : threes[i].second(src.data(), src.step(), gx.data(), gx.step(), nullptr, 0, magnitude.data(),
                                           magnitude.step(), angle.data(), angle.step(), src.size(), rvxMaskSize3x3,
                                           rvxNormL2, rvxBorderConst, values, buffer.data());
                // Read straight after the call, before the EXPECT and whatever floating-point work
                // that may do.
                const uint32_t state = ownGetMxcsr();
                EXPECT_EQ(status, rvxStsNoError);
                return state;
            };
            SCOPED_TRACE(testing::Message() << ones[i].first << " of " << channels << " channels");
            // The invalid flag is set beforehand and must be gone afterwards. Inexact is removed
            // from the comparison, because it may or may not be raised.
            EXPECT_EQ(after(mxcsr::kDefault | mxcsr::kInvalidFlag) & ~kInexact, mxcsr::kDefault);
            // The same with rounding upwards: the flag goes, the rounding mode stays.
            EXPECT_EQ(after(mxcsr::kDefault | mxcsr::kUp | mxcsr::kUnderflowFlag) & ~kInexact,
                      mxcsr::kDefault | mxcsr::kUp);
            // Inexact is not removed here: with exceptions unmasked the register must come back
            // bit for bit, and in the next line that includes a flag and a rounding mode set
            // beforehand.
            EXPECT_EQ(after(mxcsr::kDefault & ~kUnmasked), mxcsr::kDefault & ~kUnmasked);
            EXPECT_EQ(after((mxcsr::kDefault & ~kUnmasked) | mxcsr::kDivideByZeroFlag | mxcsr::kTowardZero),
                      (mxcsr::kDefault & ~kUnmasked) | mxcsr::kDivideByZeroFlag | mxcsr::kTowardZero);
        }
}

// Hands expectTheDefaultsInEveryMode a function that runs the filter and returns its output bytes.
// The source and the buffer are made once outside, so the caller's mode is the one thing that
// varies.
template <class Src, class Grad>
void expectGradientsInEveryMode(const char* name, Gradients<Src, Grad, 1> f, RvxDataType type, RvxiMaskSize mask) {
    const Image<Src> src({67, 9}, 1, sourceValue<Src>);
    int bytes = 0;
    ASSERT_EQ(rvxiGradientVectorGetBufferSize(src.size(), mask, type, 1, &bytes), rvxStsNoError);
    const Buffer buffer(bytes);
    // Without angles, float gradients and lengths round in the caller's mode.
    for (const bool angles : {false, true}) {
        // Leaves float gradients to the pass with angles. The 16s gradients go through both
        // passes.
        if (!angles && !std::is_integral_v<Grad>) continue;
        SCOPED_TRACE(testing::Message() << name << (angles ? ", with angles" : ""));
        // The images are made anew in each run, so no result of an earlier mode can pass for one
        // of this mode.
        expectTheDefaultsInEveryMode([&] {
            const Image<Grad> gx(src.shape), gy(src.shape), length(src.shape);
            const Image<Rvx32f> angle(src.shape);
            EXPECT_EQ(f(src.data(), src.step(), gx.data(), gx.step(), gy.data(), gy.step(), length.data(),
                        length.step(), angles ? angle.data() : nullptr, angle.step(), src.size(), mask, rvxNormL2,
                        rvxBorderReplicate, 0, buffer.data()),
                      rvxStsNoError);
            // The angle image is left out when nothing was written to it.
            return angles ? bytesOf(gx, gy, length, angle) : bytesOf(gx, gy, length);
        });
    }
}

/// Lengths that round to integers, and every result where angles are asked for, come out as at the defaults whatever the
/// caller's mode.
TEST(GradientVectors, AreTheSameInEveryCallerMode) {
    // The 8u16s functions run with and without angles, the two 32f ones with angles alone.
    expectGradientsInEveryMode("Sobel 8u16s 5x5", rvxiGradientVectorSobel_8u16s_C1R, rvxDataType8u, rvxMaskSize5x5);
    expectGradientsInEveryMode("Scharr 8u16s", rvxiGradientVectorScharr_8u16s_C1R, rvxDataType8u, rvxMaskSize3x3);
    expectGradientsInEveryMode("Sobel 32f", rvxiGradientVectorSobel_32f_C1R, rvxDataType32f, rvxMaskSize3x3);
    expectGradientsInEveryMode("Prewitt 32f", rvxiGradientVectorPrewitt_32f_C1R, rvxDataType32f, rvxMaskSize3x3);
}

TEST(GradientVectors, ThreeChannelTiesGoToTheFirst) {
    // Channels 1 and 2 mirror channel 0, so all three measures are equal.
    Image<Rvx8u> src({12, 6}, 3, [](int x, int y, int c) {
        const int v = (x * 37 + y * 11) % 256;
        // The weights of a mask add up to 0, so the constant 255 cancels and the gradients are
        // those of channel 0 with the sign turned. A wrong choice of channel would therefore show
        // as a wrong sign.
        return c == 0 ? v : 255 - v;
    });
    Image<Rvx16s> gx({12, 6}), reference({12, 6});
    Rvx8u buffer[4096];
    const Rvx8u values[3] = {};
    ASSERT_EQ(rvxiGradientVectorScharr_8u16s_C3C1R(src.data(), src.step(), gx.data(), gx.step(), nullptr, 0, nullptr, 0,
                                                   nullptr, 0, {12, 6}, 33, 2, rvxBorderReplicate, values, buffer),
              rvxStsNoError);
    // A copy of channel 0 by itself, from which the single-channel function computes what the
    // three-channel one has to return.
    Image<Rvx8u> first({12, 6}, 1, [&](int x, int y, int) { return src(x, y, 0); });
    ASSERT_EQ(
        rvxiGradientVectorScharr_8u16s_C1R(first.data(), first.step(), reference.data(), reference.step(), nullptr, 0,
                                           nullptr, 0, nullptr, 0, {12, 6}, 33, 2, rvxBorderReplicate, 0, buffer),
        rvxStsNoError);
    EXPECT_TRUE(expectPixels("Gx", gx, [&](int x, int y, int) { return reference(x, y); }));
}

}  // namespace
}  // namespace rvx::test
