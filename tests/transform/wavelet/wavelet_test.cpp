// Wavelet transforms against direct sums over bordered images, with worked values, their statuses, and random life
// cycles on memory of exactly the reported sizes, one specification shared by several threads.
#include <rvxip/wavelet.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "support/support.h"
#include "support/threads.h"

namespace rvx::test {
namespace {

#ifndef RVX_RANDOM_ROUNDS
// Only RandomLifeCycles uses this count, and a build can define its own before this point. With 60
// rounds that test runs 40 forward and 20 inverse transforms.
#define RVX_RANDOM_ROUNDS 60
#endif

// A plain aggregate, so that tests can write a filter as {{0.5F, 0.5F}, 1}. The anchor is the
// index of a tap: the init functions refuse one below 0 or not below the number of taps.
struct Filter {
    std::vector<float> taps;
    int anchor;
    int len() const { return int(taps.size()); }
};

// The length must be at least 1 for the anchor to have a range to be drawn from, and at least 2
// for the library to accept the filter.
Filter randomFilter(int len) {
    Filter f{std::vector<float>(len), randomIn(0, len - 1)};
    for (auto& t : f.taps) t = randomIn<float>(-1, 1);
    return f;
}

/// An image with room around it, and its region at (border, border).
struct Bordered {
    // Pixels of room on each side of the region, so the image is wider and higher than the region
    // by twice this.
    int border;
    Image<float> image;
    Bordered(int width, int height, int channels, int extra)
        : border(extra), image({width + 2 * extra, height + 2 * extra, randomIn(0, 2)}, channels, [] {
              // Finite values of moderate size keep the sums in float close to those in double, so
              // an absolute tolerance can be used in the comparisons.
              return randomIn<float>(-100, 100);
          }) {}
    // The pointer that the transforms take as their first pixel. Filters reach left of it and
    // above it, which stays inside the image as long as they go no further than the border.
    float* origin() const { return image.data(border, border); }
    // Coordinates count from the region's corner, so x may run from -border to the region's width
    // + border - 1, and y likewise. The models index with the same numbers as the formulas.
    float at(int x, int y, int c) const { return image(x + border, y + border, c); }
};

using Forward = RvxStatus (*)(const Rvx32f*, int, Rvx32f*, int, Rvx32f*, int, Rvx32f*, int, Rvx32f*, int, RvxiSize,
                              const RvxiWTFwdSpec*, Rvx8u*);
using Inverse = RvxStatus (*)(const Rvx32f*, int, const Rvx32f*, int, const Rvx32f*, int, const Rvx32f*, int, RvxiSize,
                              Rvx32f*, int, const RvxiWTInvSpec*, Rvx8u*);

// The status is checked here, and the sizes come back as {specification, work buffer}, the order
// in which Built takes them apart.
std::pair<int, int> sizesOf(bool inverse, int channels, const Filter& low, const Filter& high) {
    int specSize = 0, bufSize = 0;
    const auto query = inverse ? rvxiWTInvGetSize_32f : rvxiWTFwdGetSize_32f;
    EXPECT_EQ(query(channels, low.len(), low.anchor, high.len(), high.anchor, &specSize, &bufSize), 0);
    return {specSize, bufSize};
}

/// A specification and a work buffer, each of exactly the reported size.
struct Built {
    // Two separate blocks: the specification is filled once by the constructor and then read by
    // the transforms, while the work buffer is scratch space that each call may overwrite.
    Buffer spec, work;

    // Takes the sizes as a parameter, because both buffers must have their lengths before the body
    // can run the init function. A channel count other than 1 selects the C3R function.
    Built(bool inverse, int channels, const Filter& low, const Filter& high, std::pair<int, int> sizes)
        : spec(sizes.first), work(sizes.second) {
        RvxStatus status;
        if (inverse)
            status = (channels == 1 ? rvxiWTInvInit_32f_C1R : rvxiWTInvInit_32f_C3R)(
                spec.data<RvxiWTInvSpec>(), low.taps.data(), low.len(), low.anchor, high.taps.data(), high.len(),
                high.anchor);
        else
            status = (channels == 1 ? rvxiWTFwdInit_32f_C1R : rvxiWTFwdInit_32f_C3R)(
                spec.data<RvxiWTFwdSpec>(), low.taps.data(), low.len(), low.anchor, high.taps.data(), high.len(),
                high.anchor);
        // An EXPECT rather than an ASSERT, since a fatal assertion returns from the function,
        // which a constructor does not allow.
        EXPECT_EQ(status, 0);
    }
    // Queries the sizes first and passes them on, so a caller needs just the filters.
    Built(bool inverse, int channels, const Filter& low, const Filter& high)
        : Built(inverse, channels, low, high, sizesOf(inverse, channels, low, high)) {}
};

// Taps outside the filter count as zero. This lets expectInverse run its loops over a wider range
// than the filter covers without testing the ends there.
double tap(const Filter& f, int k) { return k >= 0 && k < f.len() ? f.taps[k] : 0.0; }

/// Forward transform of a random bordered source of 2W x 2H, compared with the direct double sums.
void expectForward(int channels, const Filter& low, const Filter& high, RvxiSize size, const Built& b) {
    // Filters and sizes are random in most tests, so a failure is of little use without the
    // lengths and anchors that this adds to its message.
    SCOPED_TRACE(testing::Message() << channels << " channels, " << size.width << " x " << size.height << ", taps "
                                    << low.len() << "/" << low.anchor << " " << high.len() << "/" << high.anchor);
    // A border as wide as the longer filter is enough: the reads go from anchor - (len - 1), at
    // least 1 - len, up to 2W - 2 + anchor, at most 2W + len - 3.
    const int reach = std::max(low.len(), high.len());
    const Bordered src(2 * size.width, 2 * size.height, channels, reach);
    // A deque builds its elements in place and does not move them when it grows, so the images
    // stay where they were made.
    std::deque<Image<float>> bands;
    for (int k = 0; k < 4; ++k) bands.emplace_back(Shape{size.width, size.height, k}, channels);
    const Forward forward = channels == 1 ? rvxiWTFwd_32f_C1R : rvxiWTFwd_32f_C3R;
    // A failed assertion leaves the function here, so the bands are not compared when the
    // transform has not written them.
    ASSERT_EQ(forward(src.origin(), src.image.step(), bands[0].data(), bands[0].step(), bands[1].data(),
                      bands[1].step(), bands[2].data(), bands[2].step(), bands[3].data(), bands[3].step(), size,
                      b.spec.data<RvxiWTFwdSpec>(), b.work.data()),
              0);
    // LL, LH, HL, HH: the first letter along rows, the second along columns.
    const Filter* along[4][2] = {{&low, &low}, {&low, &high}, {&high, &low}, {&high, &high}};
    // The bands are compared one by one against the same source, each with its own pair of
    // filters.
    for (int k = 0; k < 4; ++k) {
        // The row filter steps over columns and the column filter over rows. Swapping them would
        // exchange the models of LH and HL and leave those of LL and HH as they are.
        const Filter &rowF = *along[k][0], &colF = *along[k][1];
        // Here i is the column and j the row of the band pixel, the reverse of the loop variables
        // in expectInverse.
        expectPixels("band", bands[k],
                     [&](int i, int j, int c) {
                         // A convolution that keeps every second position: tap 0 weighs the pixel
                         // furthest right. With two taps, anchor 1 and i = 3, tap 0 weighs column
                         // 2 * 3 + 1 - 0 = 7 and tap 1 weighs column 6.
                         double sum = 0;
                         for (int m = 0; m < colF.len(); ++m)
                             for (int q = 0; q < rowF.len(); ++q)
                                 sum += colF.taps[m] * rowF.taps[q] *
                                        src.at(2 * i + rowF.anchor - q, 2 * j + colF.anchor - m, c);
                         return float(sum);
                     },
                     {.tolerance = 1e-2 * reach});
    }
}

// Compares the inverse transform of four unrelated random bands with direct sums. The bands need
// not come from a forward transform, since the inverse is linear in them and defined for any
// values, borders included.
void expectInverse(int channels, const Filter& low, const Filter& high, RvxiSize size, const Built& b) {
    SCOPED_TRACE(testing::Message() << channels << " channels, " << size.width << " x " << size.height << ", taps "
                                    << low.len() << "/" << low.anchor << " " << high.len() << "/" << high.anchor);
    // More than the inverse needs, as a step of one band pixel moves two image pixels, but it also
    // holds the wider range that the loops below run over.
    const int reach = std::max(low.len(), high.len());
    std::deque<Bordered> bands;
    // Each band gets its own border, because the inverse reads beyond the band's region on the
    // sides that the filters reach.
    for (int k = 0; k < 4; ++k) bands.emplace_back(size.width, size.height, channels, reach);
    Image<float> dst({2 * size.width, 2 * size.height, 1}, channels);
    const Inverse inverse = channels == 1 ? rvxiWTInv_32f_C1R : rvxiWTInv_32f_C3R;
    // As in the forward check, a failure returns before the destination is compared.
    ASSERT_EQ(inverse(bands[0].origin(), bands[0].image.step(), bands[1].origin(), bands[1].image.step(),
                      bands[2].origin(), bands[2].image.step(), bands[3].origin(), bands[3].image.step(), size,
                      dst.data(), dst.step(), b.spec.data<RvxiWTInvSpec>(), b.work.data()),
              0);
    const Filter* along[4][2] = {{&low, &low}, {&low, &high}, {&high, &low}, {&high, &high}};
    // Here x and y are positions in the image, which is twice as wide and high as a band.
    expectPixels("image", dst,
                 [&](int x, int y, int c) {
                     // Each band pixel (j, i) spreads over the image from position (2j, 2i). Seen
                     // from image pixel x, it arrives through tap x + anchor - 2j, so one pixel
                     // meets either the even or the odd taps: x = 5 with four taps and anchor 1
                     // meets tap 0 from j = 3 and tap 2 from j = 2.
                     double sum = 0;
                     for (int k = 0; k < 4; ++k) {
                         const Filter &rowF = *along[k][0], &colF = *along[k][1];
                         // The integer division rounds toward zero, so upward for a negative
                         // numerator; the extra 1 at both ends makes up for that. For x = 0 and a
                         // reach of 9, j runs from -4 - 1 = -5 to 4 + 1 = 5.
                         for (int i = (y - reach) / 2 - 1; i <= (y + reach) / 2 + 1; ++i)
                             for (int j = (x - reach) / 2 - 1; j <= (x + reach) / 2 + 1; ++j) {
                                 // Both factors are double and become zero outside their filters,
                                 // so the loops need no exact limits.
                                 const double weight =
                                     tap(rowF, x + rowF.anchor - 2 * j) * tap(colF, y + colF.anchor - 2 * i);
                                 // Most positions in the range fall outside a filter and are
                                 // passed over without reading the band.
                                 if (weight != 0) sum += weight * bands[k].at(j, i, c);
                             }
                     }
                     return float(sum);
                 },
                 {.tolerance = 1e-2 * reach});
}

// Exact sizes are part of what the queries promise, so a change of layout has to change this table
// too. The refused cases each hold one bad argument: a channel count of 2 or 4, a single tap, an
// anchor outside the filter, or a length whose sizes do not fit an int.
TEST(Wavelet, SizesAndTheirChecks) {
    const struct {
        bool inverse;
        int channels, lowLen, lowAnchor, highLen, highAnchor;
        // Compared with the query's return value, where 0 is success.
        RvxStatus status;
        // For a refused query these are -1, the value the outputs had before the call, which shows
        // that an error leaves them alone.
        int spec, work;
    } cases[] = {
        {false, 1, 2, 1, 2, 1, 0, 352, 4112},
        {false, 3, 2, 1, 2, 1, 0, 320, 12304},
        {true, 1, 2, 0, 2, 0, 0, 512, 2064},
        {true, 3, 2, 0, 2, 0, 0, 560, 6160},
        {true, 1, 4, 1, 4, 1, 0, 640, 2104},
        {true, 3, 4, 1, 4, 1, 0, 624, 6216},
        {false, 2, 2, 1, 2, 1, rvxStsBadChannelCount, -1, -1},
        {true, 4, 2, 0, 2, 0, rvxStsBadChannelCount, -1, -1},
        {false, 1, 1, 0, 2, 1, rvxStsBadSize, -1, -1},
        {true, 3, 2, 0, 1, 0, rvxStsBadSize, -1, -1},
        {false, 1, 2, 2, 2, 1, rvxStsBadAnchor, -1, -1},
        {true, 1, 2, 0, 3, -1, rvxStsBadAnchor, -1, -1},
        {false, 1, 0x7FFF'0000, 3, 2, 1, rvxStsSizeOverflow, -1, -1},
        {true, 3, 2, 0, 0x7FFF'0000, 3, rvxStsSizeOverflow, -1, -1},
    };
    // The length 0x7FFF'0000 is still a positive int and its anchor 3 lies inside it, so neither
    // the size nor the anchor check can be what refuses those two cases.
    for (const auto& c : cases) {
        // Set anew for each case, so that a size from the case before cannot pass for a result of
        // this one.
        int spec = -1, work = -1;
        const auto query = c.inverse ? rvxiWTInvGetSize_32f : rvxiWTFwdGetSize_32f;
        EXPECT_EQ(query(c.channels, c.lowLen, c.lowAnchor, c.highLen, c.highAnchor, &spec, &work), c.status)
            << c.inverse << " " << c.channels << " " << c.lowLen;
        EXPECT_EQ(spec, c.spec);
        EXPECT_EQ(work, c.work);
        // The channel count, both lengths and both anchors are wrong here as well, so the result
        // shows that the pointers are checked before any of them.
        EXPECT_EQ(query(2, 1, 5, 1, 5, &spec, nullptr), rvxStsNullPointer);
    }
}

// With two taps and anchor 1 the forward transform reads columns and rows 2i and 2i + 1, so a 2 x
// 2 image needs no border. The low filter halves the sum of a pair, the high filter halves second
// minus reversed order: tap 0 weighs the later pixel.
TEST(Wavelet, WorkedValues) {
    const Filter low{{0.5F, 0.5F}, 1}, high{{0.5F, -0.5F}, 1};
    const Built fwd(false, 1, low, high);
    // Unequal pixels that make the four bands differ: LL 3.25, LH 1.75, HL 1.25 and HH 0.75.
    const float src[2][2] = {{1, 2}, {3, 7}};
    float ll, lh, hl, hh;
    // Steps are in bytes: 8 for a source row of two floats, 4 for a band row of one.
    ASSERT_EQ(rvxiWTFwd_32f_C1R(src[0], 8, &ll, 4, &lh, 4, &hl, 4, &hh, 4, {1, 1}, fwd.spec.data<RvxiWTFwdSpec>(),
                                fwd.work.data()),
              0);
    // The sums are small integers over 4, which float holds exactly, so these comparisons need no
    // tolerance.
    EXPECT_EQ(ll, 13.0F / 4);
    // Low along rows and high along columns: the lower row minus the upper one, (10 - 3) / 4 =
    // 1.75.
    EXPECT_EQ(lh, (3 + 7 - 1 - 2) / 4.0F);
    // High along rows and low along columns: the right column minus the left one, (9 - 4) / 4 =
    // 1.25.
    EXPECT_EQ(hl, (2 + 7 - 1 - 3) / 4.0F);
    EXPECT_EQ(hh, (1 + 7 - 2 - 3) / 4.0F);
    // These taps have no factor of one half, because the forward filters have already divided by
    // 4. With anchor 0, even positions meet tap 0 and odd ones tap 1, so the high filter subtracts
    // at the first pixel and adds at the second.
    const Built inv(true, 1, {{1, 1}, 0}, {{-1, 1}, 0});
    float back[2][2];
    ASSERT_EQ(rvxiWTInv_32f_C1R(&ll, 4, &lh, 4, &hl, 4, &hh, 4, {1, 1}, back[0], 8, inv.spec.data<RvxiWTInvSpec>(),
                                inv.work.data()),
              0);
    // LL - LH - HL + HH = 3.25 - 1.75 - 1.25 + 0.75 = 1, the source pixel again.
    EXPECT_EQ(back[0][0], 1);
    EXPECT_EQ(back[0][1], 2);
    EXPECT_EQ(back[1][0], 3);
    EXPECT_EQ(back[1][1], 7);
    // One pixel per band gives the 2 x 2 image of the sums and differences.
    const float a = 1, b = 10, c = 100, d = 1000;
    // Different powers of ten make each combination of signs give its own value, so exchanged
    // bands or a wrong sign show up: the first pixel is 1 - 10 - 100 + 1000 = 891, the second 1 -
    // 10 + 100 - 1000 = -909.
    ASSERT_EQ(rvxiWTInv_32f_C1R(&a, 4, &b, 4, &c, 4, &d, 4, {1, 1}, back[0], 8, inv.spec.data<RvxiWTInvSpec>(),
                                inv.work.data()),
              0);
    EXPECT_EQ(back[0][0], a - b - c + d);
    EXPECT_EQ(back[0][1], a - b + c - d);
    EXPECT_EQ(back[1][0], a + b - c - d);
    EXPECT_EQ(back[1][1], a + b + c + d);
}

// The forward and inverse filters of WorkedValues over a larger image, for one and three channels.
// These filters stay inside the image and the bands, so neither needs a border.
TEST(Wavelet, HaarRebuildsIntegersExactly) {
    for (const int channels : {1, 3}) {
        const Built fwd(false, channels, {{0.5F, 0.5F}, 1}, {{0.5F, -0.5F}, 1});
        const Built inv(true, channels, {{1, 1}, 0}, {{-1, 1}, 0});
        const RvxiSize size = {300, 5};
        // Integers up to 50 in size give band values that are multiples of 1/4 and at most 50 in
        // size. Float holds those and their sums without rounding, which allows the exact
        // comparison at the end.
        const Image<float> src({600, 10, 3}, channels, [] { return float(randomIn(-50, 50)); });
        std::deque<Image<float>> bands;
        for (int k = 0; k < 4; ++k) bands.emplace_back(Shape{300, 5}, channels);
        ASSERT_EQ((channels == 1 ? rvxiWTFwd_32f_C1R : rvxiWTFwd_32f_C3R)(
                      src.data(), src.step(), bands[0].data(), bands[0].step(), bands[1].data(), bands[1].step(),
                      bands[2].data(), bands[2].step(), bands[3].data(), bands[3].step(), size,
                      fwd.spec.data<RvxiWTFwdSpec>(), fwd.work.data()),
                  0);
        Image<float> back({600, 10, 2}, channels);
        ASSERT_EQ((channels == 1 ? rvxiWTInv_32f_C1R : rvxiWTInv_32f_C3R)(
                      bands[0].data(), bands[0].step(), bands[1].data(), bands[1].step(), bands[2].data(),
                      bands[2].step(), bands[3].data(), bands[3].step(), size, back.data(), back.step(),
                      inv.spec.data<RvxiWTInvSpec>(), inv.work.data()),
                  0);
        // No tolerance is given: the rebuilt pixels have to equal the source.
        expectPixels("rebuilt", back, [&](int x, int y, int c) { return src(x, y, c); });
    }
}

// Runs both directions over 5 pairs of lengths, 6 sizes and 2 channel counts, with new random taps
// and anchors for each of the 60 combinations.
TEST(Wavelet, FiltersOfEveryShape) {
    // Even and odd lengths, equal and unequal, with the longer filter on either side, so that
    // nothing can rely on the two filters having the same length or parity.
    const std::vector<std::pair<int, int>> lengths = {{2, 2}, {9, 7}, {3, 5}, {6, 2}, {1 + 16, 4}};
    // Band sizes, so the images are twice as large. They include a single pixel, single rows and
    // odd widths.
    const RvxiSize sizes[] = {{1, 1}, {3, 2}, {256, 2}, {257, 3}, {40, 7}, {512, 1}};
    for (const auto& [lowLen, highLen] : lengths)
        for (const RvxiSize size : sizes)
            for (const int channels : {1, 3}) {
                // Drawn inside the innermost loop, so the anchors differ between combinations as
                // well.
                const Filter low = randomFilter(lowLen), high = randomFilter(highLen);
                expectForward(channels, low, high, size, Built(false, channels, low, high));
                expectInverse(channels, low, high, size, Built(true, channels, low, high));
            }
    // Anchors at both ends.
    for (const int channels : {1, 3})
        for (const int lowAnchor : {0, 2})
            for (const int highAnchor : {0, 3}) {
                // Three and four taps, so the anchors 0 and 2, and 0 and 3, are the first and last
                // tap. At anchor 0 the forward filter reads from its position backward, at the
                // last tap from it forward.
                Filter low = randomFilter(3), high = randomFilter(4);
                // Replaces the random anchor, which would reach both ends only by chance.
                low.anchor = lowAnchor, high.anchor = highAnchor;
                expectForward(channels, low, high, {33, 4}, Built(false, channels, low, high));
                expectInverse(channels, low, high, {33, 4}, Built(true, channels, low, high));
            }
}

TEST(Wavelet, ColumnSumsKeepTheirStatedOrder) {
    // Low taps {0, 1} with anchor 1 pick column 2i exactly, in any order of their sum. So LH holds the high filter's
    // column sums themselves, which must be formed from the top row down, a product and then an addition per row.
    for (const int channels : {1, 3}) {
        // For the low filter, tap 1 weighs column 2i + 1 - 1 = 2i and tap 0 column 2i + 1 with
        // zero. The five high taps differ in size and sign, so that adding them in another order
        // can change the last bits.
        const Filter low = {{0, 1}, 1}, high = {{0.3F, -0.7F, 0.11F, 0.9F, -0.45F}, 2};
        const Built fwd(false, channels, low, high);
        const RvxiSize size = {300, 6};
        // The source is finite, which matters for the zero tap: its product with an infinity or
        // NaN would not vanish from the sum.
        const Bordered src(2 * size.width, 2 * size.height, channels, high.len());
        std::deque<Image<float>> bands;
        for (int k = 0; k < 4; ++k) bands.emplace_back(Shape{size.width, size.height}, channels);
        ASSERT_EQ((channels == 1 ? rvxiWTFwd_32f_C1R : rvxiWTFwd_32f_C3R)(
                      src.origin(), src.image.step(), bands[0].data(), bands[0].step(), bands[1].data(),
                      bands[1].step(), bands[2].data(), bands[2].step(), bands[3].data(), bands[3].step(), size,
                      fwd.spec.data<RvxiWTFwdSpec>(), fwd.work.data()),
                  0);
        // LH is the second band. No tolerance is given, so a sum in another order fails as soon as
        // its rounding differs.
        expectPixels("LH", bands[1], [&](int i, int j, int c) {
            float sum = 0;
            // Here e counts rows from the top, from 2j - 2 to 2j + 2, while the taps run backward:
            // e = 0 takes tap 4 (-0.45) and e = 4 takes tap 0 (0.3).
            for (int e = 0; e < high.len(); ++e) {
                // A step of its own, rounded before it is added. A fused multiply-add rounds once
                // instead of twice and could differ in the last bit.
                const float product =
                    src.at(2 * i, 2 * j + high.anchor - (high.len() - 1) + e, c) * high.taps[high.len() - 1 - e];
                sum = sum + product;
            }
            return sum;
        });
    }
}

// Images that end exactly where the filters stop reaching, against an inaccessible page in front or behind.
TEST(Wavelet, ReadsOnlyTheStatedBorders) {
    // Four rounds in a row cover both channel counts with both places of the guard, so 40 rounds
    // give ten of each combination.
    for (int round = 0; round < 40; ++round) {
        const int channels = round % 2 ? 3 : 1;
        const Guard guard = round % 4 < 2 ? Guard::behind : Guard::inFront;
        const Filter low = randomFilter(randomIn(2, 9)), high = randomFilter(randomIn(2, 9));
        const RvxiSize size = {randomIn(1, 300), randomIn(1, 4)};
        SCOPED_TRACE(testing::Message() << "round " << round);
        {
            const Built b(false, channels, low, high);
            // At the first band pixel the lowest read is at anchor - (len - 1). Both filters run
            // along rows and along columns, so the larger need of the two holds for both
            // directions.
            const int before = std::max({low.len() - 1 - low.anchor, high.len() - 1 - high.anchor, 0});
            const int after = std::max(low.anchor, high.anchor);  // reads up to 2W - 2 + after
            // Reads go from -before to 2W - 2 + after, which makes before + 2W - 1 + after
            // columns. For W = 3 with 9 taps at anchor 4 and 2 taps at anchor 1, that is 4 + 5 + 4
            // = 13, columns -4 to 8. If both anchors are 0, column 2W - 1 is not even part of the
            // image.
            const int w = before + 2 * size.width - 1 + after, h = before + 2 * size.height - 1 + after;
            // The values do not matter, as the bands are not compared: the test is that the call
            // succeeds without touching the guard page.
            const Image<float> src({w, h, 0, guard}, channels, [] { return 1.0F; });
            std::deque<Image<float>> bands;
            for (int k = 0; k < 4; ++k) bands.emplace_back(Shape{size.width, size.height}, channels);
            ASSERT_EQ((channels == 1 ? rvxiWTFwd_32f_C1R : rvxiWTFwd_32f_C3R)(
                          src.data(before, before), src.step(), bands[0].data(), bands[0].step(), bands[1].data(),
                          bands[1].step(), bands[2].data(), bands[2].step(), bands[3].data(), bands[3].step(), size,
                          b.spec.data<RvxiWTFwdSpec>(), b.work.data()),
                      0);
        }
        {
            const Built b(true, channels, low, high);
            // Image pixel 0 meets band pixel j through tap anchor - 2j, which must be at most len
            // - 1, so j goes down to -(len - 1 - anchor) / 2, rounded toward zero. Nine taps at
            // anchor 4 need 2 pixels before.
            const auto before = [](const Filter& f) { return (f.len() - 1 - f.anchor) / 2; };
            // The last image pixel, 2W - 1, meets band pixels up to (2W - 1 + anchor) / 2, which
            // is W - 1 + (anchor + 1) / 2. With anchor 4 that is 2 pixels after the band, with
            // anchor 0 none.
            const auto after = [](const Filter& f) { return (f.anchor + 1) / 2; };
            // LL, LH, HL, HH: the filter along rows sets the columns read, the one along columns the rows.
            const Filter* along[4][2] = {{&low, &low}, {&low, &high}, {&high, &low}, {&high, &high}};
            std::deque<Image<float>> bands;
            // Unlike the forward source, each band is cut to the reach of its own two filters, so
            // a read of LH with the room that HL has would go too far.
            for (const auto& a : along)
                bands.emplace_back(Shape{before(*a[0]) + size.width + after(*a[0]),
                                         before(*a[1]) + size.height + after(*a[1]), 0, guard},
                                   channels, [] { return 1.0F; });
            // The first pixel of a band lies behind its own borders, which differ from band to
            // band, so one common offset would not do.
            const auto origin = [&](int k) { return bands[k].data(before(*along[k][0]), before(*along[k][1])); };
            Image<float> dst({2 * size.width, 2 * size.height}, channels);
            ASSERT_EQ((channels == 1 ? rvxiWTInv_32f_C1R : rvxiWTInv_32f_C3R)(
                          origin(0), bands[0].step(), origin(1), bands[1].step(), origin(2), bands[2].step(), origin(3),
                          bands[3].step(), size, dst.data(), dst.step(), b.spec.data<RvxiWTInvSpec>(), b.work.data()),
                      0);
        }
    }
}

// Work rows too long to be split into evens and odds on the stack take the plain filters.
TEST(Wavelet, LongFilters) {
    // The border of 3100 pixels makes a source of 6204 x 6202 floats, and each LL pixel of the
    // model sums 9.6 million products. The band size is kept at 2 x 1 for that reason.
    const Filter low = randomFilter(3100), high = randomFilter(3);
    expectForward(1, low, high, {2, 1}, Built(false, 1, low, high));
}

// Calls with one or more bad arguments, which fix both the status and, where two are bad at once,
// the check that comes first.
TEST(Wavelet, StatusesInTheirOrder) {
    const Filter low{{0.5F, 0.5F}, 1}, high{{0.5F, -0.5F}, 1};
    const Built f1(false, 1, low, high), f3(false, 3, low, high);
    const Built i1(true, 1, low, high), i3(true, 3, low, high);
    // Rows of 8 floats take the step of 32 bytes used below. The size {2, 2} means an image region
    // of 4 x 4, which lies well inside.
    Image<float> img({8, 8}), out({8, 8});
    float* p = img.data();
    float* q = out.data();
    const auto* fs1 = f1.spec.data<RvxiWTFwdSpec>();
    const auto* fs3 = f3.spec.data<RvxiWTFwdSpec>();
    const auto* is1 = i1.spec.data<RvxiWTInvSpec>();
    // One work buffer serves all the calls, as each of them has to be refused before it does any
    // work.
    Rvx8u* w = f3.work.data();
    const RvxiSize s = {2, 2};
    EXPECT_EQ(rvxiWTFwd_32f_C1R(p, 32, q, 32, q, 32, q, 32, q, 32, s, nullptr, w), rvxStsNullPointer);
    // A missing band together with a specification for three channels: the one-channel transform
    // reports the pointer first.
    EXPECT_EQ(rvxiWTFwd_32f_C1R(p, 32, q, 32, nullptr, 32, q, 32, q, 32, s, fs3, w), rvxStsNullPointer);
    // The same pair of mistakes for three channels gives the other status, so here the
    // specification is looked at before the bands. The next call, with the right specification,
    // reports the missing band.
    EXPECT_EQ(rvxiWTFwd_32f_C3R(p, 32, q, 32, nullptr, 32, q, 32, q, 32, s, fs1, w), rvxStsBadSpec);
    EXPECT_EQ(rvxiWTFwd_32f_C3R(p, 32, q, 32, nullptr, 32, q, 32, q, 32, s, fs3, w), rvxStsNullPointer);
    EXPECT_EQ(rvxiWTFwd_32f_C1R(p, 32, q, 32, q, 32, q, 32, q, 32, s, fs3, w), rvxStsBadSpec);
    // The cast gives the forward transform an inverse specification of the right channel count, so
    // just the direction is wrong.
    EXPECT_EQ(rvxiWTFwd_32f_C1R(p, 32, q, 32, q, 32, q, 32, q, 32, s, reinterpret_cast<const RvxiWTFwdSpec*>(is1), w),
              rvxStsBadSpec);
    EXPECT_EQ(rvxiWTFwd_32f_C1R(p, 32, q, 32, q, 32, q, 32, q, 32, {0, 2}, fs1, w), rvxStsBadSize);
    EXPECT_EQ(rvxiWTFwd_32f_C1R(p, 32, q, 32, q, 0, q, 32, q, 32, s, fs1, w), rvxStsBadStep);
    EXPECT_EQ(rvxiWTInv_32f_C1R(p, 32, p, 32, p, 32, p, 32, s, q, 32, is1, nullptr), rvxStsNullPointer);
    EXPECT_EQ(rvxiWTInv_32f_C3R(p, 32, p, 32, p, 32, p, 32, s, q, 32, is1, w), rvxStsBadSpec);
    EXPECT_EQ(rvxiWTInv_32f_C1R(p, 32, p, 32, nullptr, 32, p, 32, s, q, 32, is1, w), rvxStsNullPointer);
    EXPECT_EQ(rvxiWTInv_32f_C1R(p, 32, p, 32, p, 32, p, 32, {2, 0}, q, 32, is1, w), rvxStsBadSize);
    EXPECT_EQ(rvxiWTInv_32f_C1R(p, 32, p, 32, p, 32, p, 32, s, q, 0, is1, w), rvxStsBadStep);
    // Checked once after all the calls, so a write by any of them to the output image would show.
    EXPECT_TRUE(out.isUntouched());
    Buffer block(1024);
    const float taps[2] = {1, 1};
    // The init functions have to refuse missing taps, a single tap and an anchor past the end
    // before they write to the block, which is checked after the three calls.
    EXPECT_EQ(rvxiWTFwdInit_32f_C1R(block.data<RvxiWTFwdSpec>(), taps, 2, 1, nullptr, 2, 1), rvxStsNullPointer);
    EXPECT_EQ(rvxiWTInvInit_32f_C3R(block.data<RvxiWTInvSpec>(), taps, 1, 0, taps, 2, 1), rvxStsBadSize);
    EXPECT_EQ(rvxiWTInvInit_32f_C1R(block.data<RvxiWTInvSpec>(), taps, 2, 2, taps, 2, 1), rvxStsBadAnchor);
    EXPECT_TRUE(block.isUntouched());
}

/// Runs the forward or inverse transform of one or three channels between an image of 8 x 8 and its four quarters, which
/// are the bands; the source has room around it for the taps.
RvxStatus transformQuarters(bool inverse, int channels, const void* spec, const Bordered& src, const Image<float>& dst,
                            Rvx8u* work) {
    // The four source quarters lie in one image and share its step, and so do the four destination
    // quarters.
    const int step = src.image.step(), dstStep = dst.step();
    // The quarters run left to right, then down: k = 1 starts at column 4 of row 0 and k = 2 at
    // column 0 of row 4. What a filter reads beyond one quarter is a neighbouring quarter or the
    // room around the image.
    const auto in = [&](int k) { return src.image.data(src.border + 4 * (k % 2), src.border + 4 * (k / 2)); };
    // The destination has no border, since a transform writes just the band's own pixels.
    const auto out = [&](int k) { return dst.data(4 * (k % 2), 4 * (k / 2)); };
    if (inverse)
        return (channels == 1 ? rvxiWTInv_32f_C1R : rvxiWTInv_32f_C3R)(in(0), step, in(1), step, in(2), step, in(3),
                                                                       step, {4, 4}, dst.data(), dstStep,
                                                                       static_cast<const RvxiWTInvSpec*>(spec), work);
    // The specification comes in as an untyped pointer, so a test can hand over a block that is
    // not one.
    return (channels == 1 ? rvxiWTFwd_32f_C1R : rvxiWTFwd_32f_C3R)(src.origin(), step, out(0), dstStep, out(1), dstStep,
                                                                   out(2), dstStep, out(3), dstStep, {4, 4},
                                                                   static_cast<const RvxiWTFwdSpec*>(spec), work);
}

// A transform takes only the specification of its own direction and channel count, and refuses every other block,
// having read no more of it than its kind: zeros, 0xA5 and a short block that ends at an inaccessible page. It writes
// nothing then.
TEST(Wavelet, EachTransformTakesItsOwnKindOnly) {
    const Filter low{{0.5F, 0.5F}, 1}, high{{0.5F, -0.5F}, 1};
    // The order matters: indices 0 and 1 are forward, 2 and 3 inverse, with three channels at the
    // odd ones. The loop below works the direction and the channel count back out of the index.
    std::deque<Built> kinds;
    for (const bool inverse : {false, true})
        for (const int channels : {1, 3}) kinds.emplace_back(inverse, channels, low, high);
    const int64_t bytes = kinds[0].spec.size();
    // The first two blocks are as large as a real specification, so their contents alone can give
    // them away; the third has room for eight bytes.
    Buffer zeros(bytes), pattern(bytes), small(8);
    std::memset(zeros.data(), 0, size_t(bytes));
    std::memset(pattern.data(), 0xA5, size_t(bytes));
    std::vector<std::pair<std::string, const Buffer*>> blocks = {
        {"zeros", &zeros}, {"0xA5", &pattern}, {"8 bytes", &small}};
    for (int k = 0; k < 4; ++k) blocks.emplace_back("kind " + std::to_string(k), &kinds[k].spec);
    // Four transforms meet seven blocks each. Of these 28 pairs, the four where a transform gets
    // its own specification succeed.
    for (int k = 0; k < 4; ++k)
        for (const auto& [name, block] : blocks) {
            const bool inverse = k >= 2;
            const int channels = k % 2 ? 3 : 1;
            SCOPED_TRACE(testing::Message() << (inverse ? "inverse " : "forward ") << channels << ", " << name);
            // A copy of the block from before the call, to show that a refused block is not
            // changed either.
            const std::vector<uint8_t> before(block->data(), block->data() + block->size());
            const Bordered src(8, 8, channels, 8);
            const Image<float> dst({8, 8}, channels);
            // The work buffer is the one made for this transform, which leaves the block as the
            // sole reason for a refusal.
            const RvxStatus status =
                transformQuarters(inverse, channels, block->data(), src, dst, kinds[k].work.data());
            // The comparison is by address, so it picks out the one block that was built for this
            // transform.
            if (block == &kinds[k].spec) {
                EXPECT_EQ(status, rvxStsNoError);
                continue;
            }
            EXPECT_EQ(status, rvxStsBadSpec);
            EXPECT_TRUE(dst.isUntouched());
            EXPECT_TRUE(std::equal(before.begin(), before.end(), block->data()));
        }
}

// The kind lies in the block's first eight bytes and the bank at its first multiple of 8: at every alignment the
// specification keeps within its reported size and gives the same bits.
TEST(Wavelet, SpecificationsServeAtEveryAlignment) {
    const Filter low = randomFilter(5), high = randomFilter(3);
    for (const bool inverse : {false, true})
        for (const int channels : {1, 3}) {
            const auto [specSize, workSize] = sizesOf(inverse, channels, low, high);
            const Bordered src(8, 8, channels, 8);
            // Takes the result at offset 0, against which the other 63 are compared. The const is
            // on the image object; its pixels can still be written through data().
            const Image<float> first({8, 8}, channels);
            for (int offset = 0; offset < 64; ++offset) {
                SCOPED_TRACE(testing::Message() << (inverse ? "inverse " : "forward ") << channels << ", " << offset);
                // The 64 spare bytes let the specification start at any offset from 0 to 63 and
                // leave 64 - offset bytes behind it.
                Buffer block(specSize + 64), work(workSize);
                void* const spec = block.data() + offset;
                const RvxStatus built = inverse ? (channels == 1 ? rvxiWTInvInit_32f_C1R : rvxiWTInvInit_32f_C3R)(
                                                      static_cast<RvxiWTInvSpec*>(spec), low.taps.data(), low.len(),
                                                      low.anchor, high.taps.data(), high.len(), high.anchor)
                                                : (channels == 1 ? rvxiWTFwdInit_32f_C1R : rvxiWTFwdInit_32f_C3R)(
                                                      static_cast<RvxiWTFwdSpec*>(spec), low.taps.data(), low.len(),
                                                      low.anchor, high.taps.data(), high.len(), high.anchor);
                ASSERT_EQ(built, rvxStsNoError);
                const Image<float> dst({8, 8}, channels);
                // At offset 0 the result goes to the reference image, afterwards to this round's
                // own.
                ASSERT_EQ(transformQuarters(inverse, channels, spec, src, offset ? dst : first, work.data()), 0);
                // Looks at the spare bytes on both sides after the init and the transform. At
                // offset 5 these are the 5 bytes before the specification and the 59 after it.
                EXPECT_TRUE(block.isUntouched(0, offset) && block.isUntouched(offset + specSize, 64 - offset));
                if (offset) expectPixels("as at offset 0", dst, [&](int x, int y, int c) { return first(x, y, c); });
            }
        }
}

TEST(Wavelet, RandomLifeCycles) {
    for (int round = 0; round < RVX_RANDOM_ROUNDS; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        const int channels = round % 2 ? 3 : 1;
        const Filter low = randomFilter(randomIn(2, 10)), high = randomFilter(randomIn(2, 10));
        // Every fifth round may be up to 300 wide, the others up to 40, which keeps the direct
        // sums affordable.
        const RvxiSize size = {randomIn(1, round % 5 ? 40 : 300), randomIn(1, 6)};
        // Each round builds a specification and a work buffer that last for the one statement, so
        // they are released before the next round.
        if (round % 3) expectForward(channels, low, high, size, Built(false, channels, low, high));
        else expectInverse(channels, low, high, size, Built(true, channels, low, high));
    }
}

TEST(Wavelet, SharedSpecificationGivesTheSameBits) {
    const Filter low = randomFilter(9), high = randomFilter(7);
    const Built fwd(false, 1, low, high);
    const RvxiSize size = {300, 6};
    // Hostile values too: the threads must agree on every bit, NaNs and infinities included.
    Bordered src(600, 12, 1, 9);
    src.image.fill(hostileValue<float>);
    std::deque<Image<float>> results;
    std::deque<Buffer> works;
    // One result and one work buffer for each of the kThreads + 1 slots. The work buffer is
    // written during a call, so threads can share the specification but not this.
    for (int i = 0; i <= kThreads; ++i) results.emplace_back(Shape{300, 6}), works.emplace_back(fwd.work.size());
    runAloneThenTogether([&](int slot) {
        Image<float>& r = results[slot];
        // All four bands are sent to one image, so the bits left in it also depend on the order of
        // the writes. That suits this test, which compares runs with each other and not with the
        // sums.
        EXPECT_EQ(
            rvxiWTFwd_32f_C1R(src.origin(), src.image.step(), r.data(), r.step(), r.data(), r.step(), r.data(),
                              r.step(), r.data(), r.step(), size, fwd.spec.data<RvxiWTFwdSpec>(), works[slot].data()),
            0);
    });
    expectAsAlone("shared", results);
}

}  // namespace
}  // namespace rvx::test
