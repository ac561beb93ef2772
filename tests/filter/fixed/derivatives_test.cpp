// The Sobel, Prewitt and Scharr derivatives against full mask sums over the border rule.
#include <bit>
#include <memory>
#include <numeric>
#include <thread>

#include "reference.h"

namespace rvx::test {
namespace {

// The border value is passed as one source pixel. Queries take both data types and the channel
// count, so one query serves the exports of several types.
template <class Src, class Dst>
using Filter = RvxStatus (*)(const Src*, int, Dst*, int, RvxiSize, RvxiMaskSize, RvxiBorderType, Src, Rvx8u*);
using Query = RvxStatus (*)(RvxiSize, RvxiMaskSize, RvxDataType, RvxDataType, int, int*);

// Types other than the three named here fall through to 32f, so a further pixel type needs a
// branch of its own.
template <class T>
constexpr RvxDataType kType = std::is_same_v<T, Rvx8u>    ? rvxDataType8u
                              : std::is_same_v<T, Rvx16s> ? rvxDataType16s
                              : std::is_same_v<T, Rvx16u> ? rvxDataType16u
                                                          : rvxDataType32f;

/// An export with the mask that it should apply: the weights of the rows (top first) and of the columns.
template <class Src, class Dst>
struct Derivative {
    const char* name;
    Filter<Src, Dst> filter;
    Query query;
    // Empty 5-tap vectors mean that the export has no 5 x 5 form: checkAll skips that mask, and
    // checkArguments expects it to be refused.
    std::vector<int> column3, row3, column5, row5;
};

// The tables below copy these vectors while they are initialised, which happens in order of
// definition within a file, so the weights must stay above them.
const std::vector<int> kSmooth3 = {1, 2, 1}, kSmooth5 = {1, 4, 6, 4, 1};
// kLeft is kDown negated. Across the pixels 10, 20, 40, kLeft3 gives 10 - 40 = -30 and kDown3
// gives 40 - 10 = 30; as column weights, kDown subtracts the upper rows from the lower ones.
const std::vector<int> kDown3 = {-1, 0, 1}, kDown5 = {-1, -2, 0, 2, 1}, kLeft3 = {1, 0, -1}, kLeft5 = {1, 2, 0, -2, -1};
const std::vector<int> kSecond3 = {1, -2, 1}, kSecond5 = {1, 0, -2, 0, 1};

// The sign is part of each entry: SobelVert and PrewittVert take left minus right (kLeft),
// SobelNegVert and ScharrVert right minus left (kDown). No sum leaves the 16-bit range here; the
// largest, Sobel 5 x 5, reaches 255 * 3 * 16 = 12240.
const std::vector<Derivative<Rvx8u, Rvx16s>> kBytes = {
    {"SobelHoriz", rvxiFilterSobelHorizBorder_8u16s_C1R, rvxiFilterSobelHorizBorderGetBufferSize, kDown3, kSmooth3,
     kDown5, kSmooth5},
    {"SobelVert", rvxiFilterSobelVertBorder_8u16s_C1R, rvxiFilterSobelVertBorderGetBufferSize, kSmooth3, kLeft3,
     kSmooth5, kLeft5},
    {"SobelNegVert", rvxiFilterSobelNegVertBorder_8u16s_C1R, rvxiFilterSobelNegVertBorderGetBufferSize, kSmooth3,
     kDown3, kSmooth5, kDown5},
    {"SobelHorizSecond", rvxiFilterSobelHorizSecondBorder_8u16s_C1R, rvxiFilterSobelHorizSecondBorderGetBufferSize,
     kSecond3, kSmooth3, kSecond5, kSmooth5},
    {"SobelVertSecond", rvxiFilterSobelVertSecondBorder_8u16s_C1R, rvxiFilterSobelVertSecondBorderGetBufferSize,
     kSmooth3, kSecond3, kSmooth5, kSecond5},
    {"PrewittHoriz",
     rvxiFilterPrewittHorizBorder_8u16s_C1R,
     rvxiFilterPrewittHorizBorderGetBufferSize,
     kDown3,
     {1, 1, 1},
     {},
     {}},
    {"PrewittVert",
     rvxiFilterPrewittVertBorder_8u16s_C1R,
     rvxiFilterPrewittVertBorderGetBufferSize,
     {1, 1, 1},
     kLeft3,
     {},
     {}},
    {"ScharrHoriz",
     rvxiFilterScharrHorizMaskBorder_8u16s_C1R,
     rvxiFilterScharrHorizMaskBorderGetBufferSize,
     kDown3,
     {3, 10, 3},
     {},
     {}},
    {"ScharrVert",
     rvxiFilterScharrVertMaskBorder_8u16s_C1R,
     rvxiFilterScharrVertMaskBorderGetBufferSize,
     {3, 10, 3},
     kDown3,
     {},
     {}},
};
// Unlike those of bytes, these sums can leave the range of the destination: SobelHoriz 3 x 3
// between rows of -32768 and 32767 gives 4 * 65535 = 262140, which is stored as 32767.
const std::vector<Derivative<Rvx16s, Rvx16s>> kWords = {
    {"SobelHoriz", rvxiFilterSobelHorizBorder_16s_C1R, rvxiFilterSobelHorizBorderGetBufferSize, kDown3, kSmooth3,
     kDown5, kSmooth5},
    {"SobelVert", rvxiFilterSobelVertBorder_16s_C1R, rvxiFilterSobelVertBorderGetBufferSize, kSmooth3, kLeft3, kSmooth5,
     kLeft5},
    {"PrewittHoriz",
     rvxiFilterPrewittHorizBorder_16s_C1R,
     rvxiFilterPrewittHorizBorderGetBufferSize,
     kDown3,
     {1, 1, 1},
     {},
     {}},
    {"PrewittVert",
     rvxiFilterPrewittVertBorder_16s_C1R,
     rvxiFilterPrewittVertBorderGetBufferSize,
     {1, 1, 1},
     kLeft3,
     {},
     {}},
    {"ScharrHoriz",
     rvxiFilterScharrHorizMaskBorder_16s_C1R,
     rvxiFilterScharrHorizMaskBorderGetBufferSize,
     kDown3,
     {3, 10, 3},
     {},
     {}},
    {"ScharrVert",
     rvxiFilterScharrVertMaskBorder_16s_C1R,
     rvxiFilterScharrVertMaskBorderGetBufferSize,
     {3, 10, 3},
     kDown3,
     {},
     {}},
};
const std::vector<Derivative<Rvx32f, Rvx32f>> kFloats = {
    {"PrewittHoriz",
     rvxiFilterPrewittHorizBorder_32f_C1R,
     rvxiFilterPrewittHorizBorderGetBufferSize,
     kDown3,
     {1, 1, 1},
     {},
     {}},
    {"PrewittVert",
     rvxiFilterPrewittVertBorder_32f_C1R,
     rvxiFilterPrewittVertBorderGetBufferSize,
     {1, 1, 1},
     kLeft3,
     {},
     {}},
    {"ScharrHoriz",
     rvxiFilterScharrHorizMaskBorder_32f_C1R,
     rvxiFilterScharrHorizMaskBorderGetBufferSize,
     kDown3,
     {3, 10, 3},
     {},
     {}},
    {"ScharrVert",
     rvxiFilterScharrVertMaskBorder_32f_C1R,
     rvxiFilterScharrVertMaskBorderGetBufferSize,
     {3, 10, 3},
     kDown3,
     {},
     {}},
    {"SobelHoriz", rvxiFilterSobelHorizBorder_32f_C1R, rvxiFilterSobelHorizBorderGetBufferSize, kDown3, kSmooth3,
     kDown5, kSmooth5},
    {"SobelVert", rvxiFilterSobelVertBorder_32f_C1R, rvxiFilterSobelVertBorderGetBufferSize, kSmooth3, kLeft3, kSmooth5,
     kLeft5},
    {"SobelNegVert", rvxiFilterSobelNegVertBorder_32f_C1R, rvxiFilterSobelNegVertBorderGetBufferSize, kSmooth3, kDown3,
     kSmooth5, kDown5},
    {"SobelHorizSecond", rvxiFilterSobelHorizSecondBorder_32f_C1R, rvxiFilterSobelHorizSecondBorderGetBufferSize,
     kSecond3, kSmooth3, kSecond5, kSmooth5},
    {"SobelVertSecond", rvxiFilterSobelVertSecondBorder_32f_C1R, rvxiFilterSobelVertSecondBorderGetBufferSize, kSmooth3,
     kSecond3, kSmooth5, kSecond5},
};

/// Narrow and low ROIs on both sides of the per-pixel thresholds, wide ones with odd steps and negative ones, and one
/// wider than the 8-bit filters' chunk of columns.
const std::vector<Shape> kShapes = {{1, 1},
                                    {2, 3},
                                    {5, 2, 1},
                                    {16, 2},
                                    {17, 2, 3, Guard::inFront},
                                    {17, 1},
                                    {20, 5},
                                    {21, 5, 0, Guard::inFront},
                                    {21, 4},
                                    {40, 7, 2},
                                    {67, 9, 0, Guard::behind, 0, true},
                                    {130, 3},
                                    {2100, 6}};

// Runs one filter once and compares each output pixel with the full mask sum at that place. Being
// void, it can use the ASSERT macros, which leave only this function; checkAll looks for the
// failure afterwards.
template <class Src, class Dst>
void check(const Derivative<Src, Dst>& d, RvxiMaskSize mask, Shape shape, RvxiBorderType border, bool inPlace) {
    const bool five = mask == rvxMaskSize5x5;
    const auto& column = five ? d.column5 : d.column3;
    const auto& row = five ? d.row5 : d.row3;
    // The frame is as wide as the mask reaches, 2 pixels for 5 x 5 and 1 for 3 x 3, so that
    // borders taken from memory find pixels there.
    const Framed<Src> source(shape, five ? 2 : 1, randomValue<Src>);
    const Src value = randomValue<Src>();
    int bytes = -1;
    ASSERT_EQ(d.query(source.size(), mask, kType<Src>, kType<Dst>, 1, &bytes), rvxStsNoError);
    const Buffer buffer(bytes);
    // The filter reads the copy, and in place it overwrites it. The expected sums are taken from
    // source, which must keep the original pixels.
    Framed<Src> copy = source;
    Image<Dst> out(shape);
    Dst* pDst;
    int dstStep;
    // Decided at compile time because copy.roi() points to Src and could not be assigned to a Dst
    // pointer where the types differ.
    if constexpr (std::is_same_v<Src, Dst>) {
        pDst = inPlace ? copy.roi() : out.data();
        dstStep = inPlace ? copy.step() : out.step();
    } else {
        pDst = out.data(), dstStep = out.step();
    }
    ASSERT_EQ(d.filter(copy.roi(), copy.step(), pDst, dstStep, source.size(), mask, border, value, buffer.data()),
              rvxStsNoError);
    for (int y = 0; y < shape.height; ++y)
        for (int x = 0; x < shape.width; ++x) {
            Dst actual;
            // The step counts bytes and is negative for some shapes, so the row offset is a signed
            // 64-bit product added to a byte pointer.
            std::memcpy(&actual, reinterpret_cast<const char*>(pDst) + int64_t(y) * dstStep + x * sizeof(Dst),
                        sizeof actual);
            const long double sum = maskSum(source, x, y, column, row, border, value);
            if constexpr (std::is_floating_point_v<Dst>) {
                // Values within 1000 of 0, summed in single precision in any order.
                long double weights = 0;
                // The tolerance grows with the sum of the absolute weights: Sobel 3 x 3 has (1 + 0
                // + 1) * (1 + 2 + 1) = 8, which allows a difference of 0.008.
                for (int c : column)
                    for (int w : row) weights += std::abs(c * w);
                ASSERT_NEAR(actual, sum, weights * 1e-3)
                    << d.name << " mask " << mask << " border " << border << " at " << x << ", " << y << " of " << shape
                    << (inPlace ? " in place" : "");
            } else {
                ASSERT_EQ(actual, saturated<Dst>(sum))
                    << d.name << " mask " << mask << " border " << border << " at " << x << ", " << y << " of " << shape
                    << (inPlace ? " in place" : "");
            }
        }
}

template <class Src, class Dst>
void checkAll(const std::vector<Derivative<Src, Dst>>& table, bool inPlace) {
    for (const auto& d : table)
        for (const RvxiMaskSize mask : {rvxMaskSize3x3, rvxMaskSize5x5}) {
            if (mask == rvxMaskSize5x5 && d.column5.empty()) continue;
            for (const Shape& shape : kShapes)
                for (const RvxiBorderType border : kBorders) {
                    check(d, mask, shape, border, inPlace);
                    // A failed ASSERT returns from check but not from here; without this test, one
                    // broken filter would report a failure for each remaining shape and border.
                    if (testing::Test::HasFatalFailure()) return;
                }
        }
}

TEST(Derivatives, BytesAreExact) { checkAll(kBytes, false); }
TEST(Derivatives, WordsAreExactAndSaturate) { checkAll(kWords, false); }
// Only words and floats run in place, as their source and destination pixels have the same type.
TEST(Derivatives, WordsInPlace) { checkAll(kWords, true); }
TEST(Derivatives, Floats) { checkAll(kFloats, false); }
TEST(Derivatives, FloatsInPlace) { checkAll(kFloats, true); }

}  // namespace
}  // namespace rvx::test

namespace rvx::test {
namespace {

/// The checks in their order, and nothing written when one fails.
template <class Src, class Dst>
void checkArguments(Filter<Src, Dst> filter, bool fiveByFive) {
    Image<Src> src({8, 8});
    Image<Dst> dst({8, 8});
    // Refused calls are compared with this copy. The one case that may succeed changes dst and
    // therefore has to stay last in the table.
    const Image<Dst> before = dst;
    Rvx8u buffer[1024];
    const int s = src.step(), d = dst.step();
    // Any step is a multiple of a one-byte pixel, so for bytes the odd source step passes and the
    // call fails at the next check, the mask size.
    constexpr bool bytes = std::is_same_v<Src, Rvx8u>;
    struct Case {
        const Src* pSrc;
        int srcStep;
        Dst* pDst;
        int dstStep;
        RvxiSize roi;
        RvxiMaskSize mask;
        RvxiBorderType border;
        Rvx8u* pBuffer;
        RvxStatus status;
    };
    // Each failing case but those of the border carries later faults too, so its status proves the
    // order: null pointers, size, steps, mask size, border. The zero width, for instance, comes
    // with mask 35 and border 0x100 and must still report the size.
    const Case cases[] = {
        {nullptr, s, dst.data(), d, {8, 8}, 35, 0x100, buffer, rvxStsNullPointer},
        {src.data(), s, nullptr, d, {8, 8}, 35, 0x100, buffer, rvxStsNullPointer},
        {src.data(), s, dst.data(), d, {8, 8}, 35, 0x100, nullptr, rvxStsNullPointer},
        {src.data(), s, dst.data(), d, {0, 8}, 35, 0x100, buffer, rvxStsBadSize},
        {src.data(), s, dst.data(), d, {8, -1}, 35, 0x100, buffer, rvxStsBadSize},
        {src.data(), s, dst.data(), d + 1, {8, 8}, 35, 0x100, buffer, rvxStsStepNotMultiple},
        {src.data(),
         s + 1,
         dst.data(),
         d,
         {8, 8},
         35,
         0x100,
         buffer,
         bytes ? rvxStsBadMaskSize : rvxStsStepNotMultiple},
        {src.data(), s, dst.data(), d, {8, 8}, 35, 0x100, buffer, rvxStsBadMaskSize},
        {src.data(), s, dst.data(), d, {8, 8}, 33, 0x101, buffer, rvxStsBadBorder},
        {src.data(), s, dst.data(), d, {8, 8}, 33, -1, buffer, rvxStsBadBorder},
        {src.data(), s, dst.data(), d, {8, 8}, 33, 4, buffer, rvxStsBadBorder},
        {src.data(), s, dst.data(), d, {8, 8}, 33, 0x10, buffer, rvxStsBadBorder},
        {src.data(), s, dst.data(), d, {8, 8}, 33, 0x17, buffer, rvxStsBadBorder},
        {src.data(), s, dst.data(), d, {8, 8}, 33, 0x02, buffer, rvxStsBadBorder},
        {src.data(), s, dst.data(), d, {8, 8}, 55, 1, buffer, fiveByFive ? rvxStsNoError : rvxStsBadMaskSize},
    };
    for (const Case& c : cases) {
        const RvxStatus status = filter(c.pSrc, c.srcStep, c.pDst, c.dstStep, c.roi, c.mask, c.border, {}, c.pBuffer);
        EXPECT_EQ(status, c.status) << "border " << c.border << " mask " << c.mask;
        // Negative statuses are the errors; for these the whole destination must still equal the
        // copy made before the calls.
        if (status < 0) {
            EXPECT_TRUE(expectPixels("untouched", dst, [&](int x, int y, int) { return before(x, y); }));
        }
    }
}

TEST(Derivatives, CheckInOrder) {
    for (const auto& d : kBytes) checkArguments(d.filter, !d.column5.empty());
    for (const auto& d : kWords) checkArguments(d.filter, !d.column5.empty());
    for (const auto& d : kFloats) checkArguments(d.filter, !d.column5.empty());
}

TEST(Derivatives, MirroredDifferencesEndInZeros) {
    // The differences along a mirrored row are exactly 0 at its ends, infinity or not; elsewhere it spreads.
    Image<float> src({20, 3}, 1, [](int x, int, int) { return x == 1 || x == 18 ? INFINITY : float(x); });
    Image<float> dst({20, 3});
    Rvx8u buffer[1024];
    ASSERT_EQ(rvxiFilterSobelVertBorder_32f_C1R(src.data(), src.step(), dst.data(), dst.step(), src.size(), 33,
                                                rvxBorderMirror, 0, buffer),
              rvxStsNoError);
    // Column 0 has column 1 on both sides once mirrored, and column 19 has column 18. Both are
    // infinite, and inf - inf computed outright would be NaN, not the 0 expected here. Column 2
    // has the infinity on one side only and keeps it.
    for (int y = 0; y < 3; ++y) {
        EXPECT_EQ(dst(0, y), 0.0f);
        // Checked separately because -0 compares equal to 0.
        EXPECT_FALSE(std::signbit(dst(0, y)));
        EXPECT_EQ(dst(19, y), 0.0f);
        EXPECT_TRUE(std::isinf(dst(2, y)));
    }
}

}  // namespace
}  // namespace rvx::test

namespace rvx::test {
namespace {

TEST(Derivatives, FloatRingEndsFuseTheDoubledPixel) {
    // 2 s0 + s1 in one rounding, where two additions would round twice.
    const Shape shape{20, 4};
    // In units of row 0: 2 s0 + s1 = 2 + 2^-22 + 3 * 2^-25 rounds once, down to 2 + 2^-22. Adding
    // s1 to s0 first rounds up to 1 + 2^-22, and adding s0 again ends at 2 + 2^-21. The factor 2^y
    // keeps this rounding in each row while making the rows differ, so that their difference is
    // not 0.
    Image<float> src(shape, 1, [](int x, int y, int) {
        return std::ldexp(x == 0 ? 1 + 0x1p-23f : x == 1 ? 0x3p-25f : 0, y);
    });
    Image<float> dst(shape);
    Rvx8u buffer[2048];
    ASSERT_EQ(rvxiFilterPrewittHorizBorder_32f_C1R(src.data(), src.step(), dst.data(), dst.step(), src.size(), 33,
                                                   rvxBorderReplicate, 0, buffer),
              rvxStsNoError);
    const auto sum = [&](int y) { return std::fma(2.0f, src(0, y), src(1, y)); };
    // Rows 0 and 3 are left out, since their windows reach the replicated rows, for which sum has
    // no source row.
    for (int y = 1; y < 3; ++y) EXPECT_EQ(dst(0, y), sum(y + 1) - sum(y - 1)) << y;
}

}  // namespace
}  // namespace rvx::test

namespace rvx::test {
namespace {

/// One call on a framed source: its destination, from a buffer of exactly the reported size.
template <class Src, class Dst>
Image<Dst> run(const Derivative<Src, Dst>& d, const Framed<Src>& source, RvxiMaskSize mask, RvxiBorderType border,
               Src value) {
    // Checks here are EXPECT because an ASSERT returns without a value, which a function returning
    // an image cannot do.
    int bytes = 0;
    EXPECT_EQ(d.query(source.size(), mask, kType<Src>, kType<Dst>, 1, &bytes), rvxStsNoError);
    const Buffer buffer(bytes);
    Image<Dst> out(source.whole.shape.resized(source.width, source.height));
    EXPECT_EQ(d.filter(source.roi(), source.step(), out.data(), out.step(), source.size(), mask, border, value,
                       buffer.data()),
              rvxStsNoError);
    return out;
}

template <class Src, class Dst>
void lifeCycle(const std::vector<Derivative<Src, Dst>>& table) {
    // A fixed start makes the random choices below the same on each run, whichever tests ran
    // before.
    randomState = 18;
    for (int round = 0; round < 60; ++round) {
        const auto& d = table[randomBits() % table.size()];
        // The || binds before the ?, so an export without 5-tap weights gets 3 x 3, and the others
        // get either size at random.
        const RvxiMaskSize mask = d.column5.empty() || randomBits() % 2 ? rvxMaskSize3x3 : rvxMaskSize5x5;
        const RvxiBorderType border = kBorders[randomBits() % kBorders.size()];
        const Shape shape{randomIn<int>(1, 90), randomIn<int>(1, 12), randomIn<int>(0, 3)};
        // A frame of 2 is enough for both mask sizes.
        const Framed<Src> source(shape, 2, hostileValue<Src>);
        const Src value = hostileValue<Src>();
        const Image<Dst> first = run(d, source, mask, border, value);
        // Eight threads at once, each with its own buffer and destination, give the same bits.
        std::vector<std::unique_ptr<Image<Dst>>> results(8);
        std::vector<std::thread> threads;
        // Each thread writes one element of a vector sized beforehand, so they need no lock. The
        // captured reference names the element itself and outlives the loop step, and the join
        // below comes before results, source and value are read again or destroyed.
        for (auto& result : results)
            threads.emplace_back([&] { result = std::make_unique<Image<Dst>>(run(d, source, mask, border, value)); });
        for (auto& thread : threads) thread.join();
        for (const auto& result : results)
            ASSERT_TRUE(expectPixels(d.name, *result, [&](int x, int y, int) { return first(x, y); }, {.anyNan = true}))
                << "mask " << mask << " border " << border << " " << shape;
    }
}

TEST(Derivatives, FloatRingTakesTheDifferenceAlongAConstantRowAsZero) {
    // Ones under a constant border of an infinity: on the ring the border rows' differences are +0, so every row
    // equals the middle one, [inf, 0, ..., 0, -inf] or the like; the per-pixel path, 16 wide, computes inf - inf.
    const auto cancels = [](const std::vector<int>& w) { return std::accumulate(w.begin(), w.end(), 0) == 0; };
    for (const auto& d : kFloats) {
        // Only filters whose weights across a row add up to 0 are of interest: along a row of
        // equal infinities their sum is inf - inf.
        if (!cancels(d.row3)) continue;
        for (const RvxiMaskSize mask : {rvxMaskSize3x3, rvxMaskSize5x5}) {
            if (mask == rvxMaskSize5x5 && d.column5.empty()) continue;
            // The height equals the mask height, so the middle row is the one whose window stays
            // within the rows of ones and meets the border at its sides alone.
            const int height = mask == rvxMaskSize3x3 ? 3 : 5;
            for (const float value : {INFINITY, -INFINITY})
                for (const int width : {24, 16}) {
                    const Framed<float> ones({width, height}, 2, [] { return 1.0f; });
                    const Image<float> out = run(d, ones, mask, rvxBorderConst, value);
                    for (int y = 0; y < height; ++y)
                        for (int x = 0; x < width; ++x) {
                            const float middle = out(x, height / 2);
                            // A weight of 0 has to drop its pixel rather than multiply it. For
                            // kSecond5 at x = 0, the pixel one to the left is an infinity with
                            // weight 0, and 0 * inf would be NaN.
                            ASSERT_FALSE(std::isnan(middle)) << d.name << " " << x;
                            // True for all rows but the middle one: rows 0 and 2 of 3, or rows 0,
                            // 1, 3 and 4 of 5.
                            const bool besideBorder = y < height / 2 || y >= height - height / 2;
                            if (width == 16) {
                                // Checks both ways: each pixel beside a border row is NaN, and
                                // none in the middle row is.
                                ASSERT_EQ(std::isnan(out(x, y)), besideBorder) << d.name << " (" << x << ", " << y;
                            } else {
                                // Bits are compared so that a -0 in place of the middle row's +0
                                // fails too.
                                ASSERT_EQ(std::bit_cast<uint32_t>(out(x, y)), std::bit_cast<uint32_t>(middle))
                                    << d.name << " mask " << mask << " (" << x << ", " << y << ")";
                            }
                        }
                }
        }
    }
}

TEST(Derivatives, LifeCycleAndThreads) {
    lifeCycle(kBytes);
    lifeCycle(kWords);
    lifeCycle(kFloats);
}

}  // namespace
}  // namespace rvx::test
