// The window sums of rows and of columns against plain sums in the orders that they state.
#include <rvxip/box.h>

#include <limits>
#include <sstream>
#include <vector>

#include "support/support.h"

namespace rvx::test {
namespace {

// Runs the row and column window sums on random images and compares them with reference values
// built in the rounding order that the functions follow. The tables of Form feed two templates:
// checkRandomCalls draws a mask, ROI and anchor for check, which builds the image, makes the call
// and computes the reference, while checkOrders passes several bad arguments at once to pin which
// status wins. The wide and tall window tests call check directly, with masks at which float sums
// can round. The columns flag must match the table passed, since rows and columns share one
// signature.
template <class T>
struct Form {
    Named<RvxStatus(const T*, int, Rvx32f*, int, RvxiSize, int, int)> filter;
    int channels;
    bool checksSize;  ///< An empty ROI is reported, not taken as nothing to do.
};

const Form<Rvx8u> kRows8u[] = {{RVX_NAMED(rvxiSumWindowRow_8u32f_C1R), 1, false},
                               {RVX_NAMED(rvxiSumWindowRow_8u32f_C3R), 3, false},
                               {RVX_NAMED(rvxiSumWindowRow_8u32f_C4R), 4, false}};
const Form<Rvx16s> kRows16s[] = {{RVX_NAMED(rvxiSumWindowRow_16s32f_C1R), 1, false},
                                 {RVX_NAMED(rvxiSumWindowRow_16s32f_C3R), 3, false},
                                 {RVX_NAMED(rvxiSumWindowRow_16s32f_C4R), 4, false}};
const Form<Rvx16u> kRows16u[] = {{RVX_NAMED(rvxiSumWindowRow_16u32f_C1R), 1, true},
                                 {RVX_NAMED(rvxiSumWindowRow_16u32f_C3R), 3, true},
                                 {RVX_NAMED(rvxiSumWindowRow_16u32f_C4R), 4, true}};
const Form<Rvx8u> kColumns8u[] = {{RVX_NAMED(rvxiSumWindowColumn_8u32f_C1R), 1, false},
                                  {RVX_NAMED(rvxiSumWindowColumn_8u32f_C3R), 3, false},
                                  {RVX_NAMED(rvxiSumWindowColumn_8u32f_C4R), 4, false}};
// Among the column forms, only the three-channel ones of 16-bit samples report an empty ROI.
// checkOrders reads the flag for that status and for its place ahead of the null check.
const Form<Rvx16s> kColumns16s[] = {{RVX_NAMED(rvxiSumWindowColumn_16s32f_C1R), 1, false},
                                    {RVX_NAMED(rvxiSumWindowColumn_16s32f_C3R), 3, true},
                                    {RVX_NAMED(rvxiSumWindowColumn_16s32f_C4R), 4, false}};
const Form<Rvx16u> kColumns16u[] = {{RVX_NAMED(rvxiSumWindowColumn_16u32f_C1R), 1, false},
                                    {RVX_NAMED(rvxiSumWindowColumn_16u32f_C3R), 3, true},
                                    {RVX_NAMED(rvxiSumWindowColumn_16u32f_C4R), 4, false}};

template <class T>
T randomSample() {
    const T extreme = randomBits() % 2 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::lowest();
    // About one sample in three is an end of the range, 0 or the maximum for unsigned types; the
    // others keep the low bits of the random word.
    return randomBits() % 3 ? T(randomBits()) : extreme;
}

/// Checks one call; `columns` sums down the columns, else along the rows.
template <class T>
bool check(const Form<T>& form, bool columns, RvxiSize roi, int mask, int anchor) {
    const int ch = form.channels, w = roi.width, h = roi.height;
    const Guard guard = randomIn(0, 1) ? Guard::behind : Guard::inFront;
    // The source has mask - 1 extra samples in the summed direction: a row of 5 sums under a mask
    // of 3 needs 7 samples.
    const Shape shape{columns ? w : w + mask - 1, columns ? h + mask - 1 : h, randomIn(0, 2), guard, randomIn(0, 1)};
    const Image<T> src(shape, ch, randomSample<T>);
    Image<Rvx32f> dst(shape.resized(w, h), ch);
    // The function gets the address of the anchor sample, so its first window starts anchor
    // samples earlier, at the edge of the stored image. The expected sums count from that edge and
    // do not depend on the anchor.
    const T* const first = columns ? src.data(0, anchor) : src.data(anchor, 0);
    std::ostringstream what;
    what << form.filter.name << ", roi " << w << " x " << h << ", mask " << mask << ", anchor " << anchor;
    EXPECT_EQ(form.filter(first, src.step(), dst.data(), dst.step(), roi, mask, anchor), rvxStsNoError) << what.str();
    const auto sample = [&](int x, int y, int c) { return int64_t(src(x, y, c)); };
    std::vector<float> expected(size_t(w) * h * ch);
    const auto at = [&](int x, int y, int c) -> float& { return expected[(size_t(y) * w + x) * ch + c]; };
    // Up to these masks every partial sum is a whole number that float holds: 65793 * 255 = 2^24 -
    // 1 and 512 * 32768 = 2^24. 16u counts as exact at any mask because its integer sum is rounded
    // just once, at the end.
    const bool exact = sizeof(T) == 1 ? mask <= 65793 : !std::is_signed_v<T> || mask <= 512;
    for (int c = 0; c < ch; ++c) {
        if (columns) {
            for (int x = 0; x < w; ++x) {
                float sum = 0.0f;
                for (int r = 0; r < mask; ++r) sum += float(sample(x, r, c));
                at(x, 0, c) = sum;
                // Each row continues from the rounded float of the row above, so rows must be
                // filled from the top. Entering minus leaving sample is taken in integers first;
                // adding and subtracting them separately could round differently.
                for (int y = 1; y < h; ++y)
                    at(x, y, c) = at(x, y - 1, c) + float(sample(x, y - 1 + mask, c) - sample(x, y - 1, c));
            }
            continue;
        }
        for (int y = 0; y < h; ++y) {
            int64_t exactSum = 0;
            float sum = 0.0f;
            for (int k = 0; k < mask; ++k) exactSum += sample(k, y, c), sum += float(sample(k, y, c));
            for (int x = 0; x < w; ++x) {
                if (x > 0) {
                    // Moving to x = 1 under a mask of 3 adds sample 3 and drops sample 0. Both
                    // running sums are kept, and the choice between them is made when the value is
                    // stored.
                    exactSum += sample(x - 1 + mask, y, c) - sample(x - 1, y, c);
                    sum = sum + float(sample(x - 1 + mask, y, c) - sample(x - 1, y, c));
                }
                at(x, y, c) = exact ? float(exactSum) : sum;
            }
        }
    }
    return expectPixels(what.str(), dst, [&](int x, int y, int c) { return at(x, y, c); });
}

template <class T, size_t N>
void checkRandomCalls(const Form<T> (&forms)[N], bool columns, int calls) {
    const int masks[] = {1, 2, 3, 5, 9, 16, 17, 31, 64, 100, 257};
    for (int i = 0; i < calls; ++i) {
        const Form<T>& form = forms[randomBits() % N];
        const int mask = masks[randomBits() % std::size(masks)];
        const RvxiSize roi{randomIn(0, 3) ? randomIn(1, 40) : randomIn(60, 300), randomIn(1, 6)};
        // The anchor covers its full valid range, 0 to mask - 1. The first failing call ends the
        // loop, so one fault is not reported hundreds of times.
        if (!check(form, columns, roi, mask, randomIn(0, mask - 1))) break;
    }
}

TEST(SumWindowRow, MatchesDirectSums) {
    checkRandomCalls(kRows8u, false, 200);
    checkRandomCalls(kRows16s, false, 200);
    checkRandomCalls(kRows16u, false, 200);
}

TEST(SumWindowColumn, FollowsItsRunningSums) {
    checkRandomCalls(kColumns8u, true, 150);
    checkRandomCalls(kColumns16s, true, 150);
    checkRandomCalls(kColumns16u, true, 150);
}

TEST(SumWindowRow, WideWindows) {
    // Wider 16s rows run in single precision; 16u rows sum their integers exactly, beyond 2^31 too.
    for (const auto& form : kRows16s) check(form, false, {9, 2}, 700, 350);
    for (const auto& form : kRows16u) check(form, false, {5, 2}, 40000, 7);
    // Five windows of 40000 samples need 40004, or 80008 bytes. At full white each sum is
    // 2621400000, above 2^31, which random samples would rarely reach.
    const std::vector<Rvx16u> white(40004, 65535);
    float sums[5] = {};
    ASSERT_EQ(rvxiSumWindowRow_16u32f_C1R(white.data(), 80008, sums, 20, {5, 1}, 40000, 0), rvxStsNoError);
    EXPECT_EQ(sums[4], float(int64_t(40000) * 65535));
}

TEST(SumWindowColumn, TallWindows) {
    // 300 * 65535 and 600 * 32768 both exceed 2^24, so the running sums can round and the order of
    // additions shows in the result.
    for (const auto& form : kColumns16u) check(form, true, {9, 40}, 300, 150);
    for (const auto& form : kColumns16s) check(form, true, {9, 40}, 600, 0);
}

template <class T, size_t N>
void checkOrders(const Form<T> (&forms)[N], bool columns) {
    T src[64] = {};
    float dst[64] = {};
    for (const Form<T>& form : forms) {
        const auto call = [&](const T* s, RvxiSize roi, int mask, int anchor) {
            return form.filter(s, 16, dst + 20, 64, roi, mask, anchor);
        };
        // Only column forms that report an empty ROI look at the size before the pointers; row
        // forms that report it look at the pointers first.
        const bool sizeFirst = columns && form.checksSize;
        // Pointer, ROI and mask are all wrong here, so the status shows which check comes first.
        EXPECT_EQ(call(nullptr, {0, 1}, 0, 0), sizeFirst ? rvxStsBadSize : rvxStsNullPointer) << form.filter.name;
        EXPECT_EQ(call(src, {0, 1}, 0, 0), form.checksSize ? rvxStsBadSize : rvxStsBadMaskSize) << form.filter.name;
        // Anchor 0 is out of range for a mask of 0 too, so this also puts the mask check before
        // the anchor check.
        EXPECT_EQ(call(src, {2, 2}, 0, 0), rvxStsBadMaskSize);
        // For a mask of 3 the valid anchors are 0 to 2; this call and the next step just past
        // either end.
        EXPECT_EQ(call(src, {2, 2}, 3, 3), rvxStsBadAnchor);
        EXPECT_EQ(call(src, {2, 2}, 3, -1), rvxStsBadAnchor);
        // An empty ROI writes nothing.
        const RvxStatus empty = form.checksSize ? rvxStsBadSize : rvxStsNoError;
        EXPECT_EQ(call(src + 8, {0, 2}, 3, 1), empty) << form.filter.name;
        EXPECT_EQ(call(src + 8, {2, 0}, 3, 1), empty) << form.filter.name;
    }
    EXPECT_TRUE(std::all_of(dst, dst + 64, [](float v) { return v == 0; }));
}

TEST(SumWindowRow, ChecksInOrder) {
    checkOrders(kRows8u, false);
    checkOrders(kRows16s, false);
    checkOrders(kRows16u, false);
}

TEST(SumWindowColumn, ChecksInOrder) {
    checkOrders(kColumns8u, true);
    checkOrders(kColumns16s, true);
    checkOrders(kColumns16u, true);
}

}  // namespace
}  // namespace rvx::test
