// The bordered box filters against direct sums over the bordered source, on guarded memory of the reported sizes.
#include <rvxip/box.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>
#include <sstream>
#include <tuple>
#include <vector>

#include "axis.h"
#include "filter/box/box.h"
#include "support/every_mode.h"
#include "support/support.h"

namespace rvx::test {
namespace {

// One signature for every channel count lets the forms of a pixel type share a table and a single
// set of checks. The name is kept for failure messages.
template <class T>
using BoxFilter = Named<RvxStatus(const T*, int, T*, int, RvxiSize, RvxiSize, RvxiBorderType, const T*, Rvx8u*)>;

template <class T>
struct Form {
    BoxFilter<T> filter;
    // Channels counts the elements stored for a pixel, colors those that are filtered. Where they
    // differ, as in AC4 with 4 and 3, the last element must come out as it was.
    int channels, colors;
    bool typeFirst;  ///< The border type is checked before the pointers.
};

// The last flag follows no pattern in type or channels: here C1 and AC4 look at the border type
// late, among the 16u forms only AC4 does, and among the 16s forms none. Only checkOrders reads
// it.
const Form<Rvx8u> kForms8u[] = {{RVX_NAMED(rvxiFilterBoxBorder_8u_C1R), 1, 1, false},
                                {RVX_NAMED(rvxiFilterBoxBorder_8u_C3R), 3, 3, true},
                                {RVX_NAMED(rvxiFilterBoxBorder_8u_C4R), 4, 4, true},
                                {RVX_NAMED(rvxiFilterBoxBorder_8u_AC4R), 4, 3, false}};
const Form<Rvx16s> kForms16s[] = {{RVX_NAMED(rvxiFilterBoxBorder_16s_C1R), 1, 1, true},
                                  {RVX_NAMED(rvxiFilterBoxBorder_16s_C3R), 3, 3, true},
                                  {RVX_NAMED(rvxiFilterBoxBorder_16s_C4R), 4, 4, true},
                                  {RVX_NAMED(rvxiFilterBoxBorder_16s_AC4R), 4, 3, true}};
const Form<Rvx16u> kForms16u[] = {{RVX_NAMED(rvxiFilterBoxBorder_16u_C1R), 1, 1, true},
                                  {RVX_NAMED(rvxiFilterBoxBorder_16u_C3R), 3, 3, true},
                                  {RVX_NAMED(rvxiFilterBoxBorder_16u_C4R), 4, 4, true},
                                  {RVX_NAMED(rvxiFilterBoxBorder_16u_AC4R), 4, 3, false}};

template <class T>
constexpr int kDataType = sizeof(T) == 1        ? rvxDataType8u
                          : std::is_signed_v<T> ? rvxDataType16s
                                                : rvxDataType16u;

/// How the means of a form round, in the default mode.
enum class Rounding { nearest, truncated, halfUp };

template <class T>
Rounding roundingOf(int channels, int colors, bool throughRing) {
    // The ring makes no difference to 8-bit pixels or to a single channel. It matters for three
    // and four channels of 16 bits, which round differently when filtered in place.
    if (sizeof(T) == 1 || channels == 1) return Rounding::nearest;
    if (channels == 3) return throughRing ? Rounding::truncated : Rounding::nearest;
    if (!throughRing) return Rounding::halfUp;
    // Outside the ring four channels round half up. Inside it only the unsigned form with four
    // colors still does; the signed ones and AC4 truncate.
    return std::is_signed_v<T> || colors == 3 ? Rounding::truncated : Rounding::halfUp;
}

/// The mean of an exact window sum.
template <class T>
T meanOf(int64_t sum, RvxiSize mask, int channels, Rounding rounding, bool offset = false) {
    // The product is widened first, and sums are 64-bit too, so the sum itself is exact and any
    // rounding comes from the conversion to float below.
    const int64_t n = int64_t(mask.width) * mask.height;
    int64_t mean = 0;
    const float r = 1.0f / float(n);
    if (sizeof(T) == 1 && channels == 1 && mask.width == mask.height &&
        (mask.width == 3 || mask.width == 5 || mask.width == 7)) {
        // Small square masks use integers, which no rounding mode affects. With n = 9 a sum of 4
        // gives 17 / 18 = 0 and a sum of 5 gives 19 / 18 = 1. The area is odd, so there are no
        // ties.
        mean = (2 * sum + n) / (2 * n);
    } else if (rounding == Rounding::nearest) {
        mean = int64_t(std::nearbyint(float(sum) * r));
    } else if (rounding == Rounding::truncated) {
        mean = int64_t(float(sum) * r);
    } else {
        // Lifting signed pixels by 32768 makes the sum non-negative, so that truncation after
        // adding a half rounds down. For a sum of -7 over 4 pixels, 131065 / 4 + 0.5 = 32766.75
        // gives 32766 - 32768 = -2; without the offset, -1.25 would truncate to -1.
        const int64_t o = offset ? 32768 : 0;
        mean = int64_t(std::fma(float(sum + o * n), r, 0.5f)) - o;
    }
    // The clamp works on the wide value, before the conversion to T could wrap it.
    return T(std::clamp<int64_t>(mean, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
}

template <class T>
T randomPixel() {
    // About a quarter of the pixels take the largest or the smallest value, which pushes sums
    // towards the ends of their range.
    const T extreme = randomBits() % 2 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::lowest();
    return randomBits() % 4 ? T(randomBits()) : extreme;
}

struct Call {
    RvxiSize roi, mask;
    RvxiBorderType border;
    bool inPlace = false;
};

template <class T>
bool check(const Form<T>& form, const Call& call) {
    const int border = call.border, channels = form.channels;
    const bool all = (border & rvxBorderInMem) == rvxBorderInMem;
    // Each axis counts the ROI plus the sides that are in memory, so the source image below holds
    // exactly the pixels that the filter may read.
    const auto [across, down] = Axes(call.roi, call.mask, border);
    const Guard guard = randomIn(0, 1) ? Guard::behind : Guard::inFront;
    const Shape shape{across.stored(), down.stored(), randomIn(0, 2), guard, randomIn(0, 1), randomIn(0, 3) == 0};
    Image<T> src(shape, channels, randomPixel<T>);
    // An in-place call overwrites its source, so the expected values and the check of the
    // surroundings read this copy.
    const Image<T> original(src);
    Image<T> dst(shape.resized(call.roi.width, call.roi.height), channels);
    const Image<T> dstBefore(dst);
    std::vector<T> constant(channels);
    for (T& v : constant) v = randomPixel<T>();

    // The buffer gets exactly the reported number of bytes; a query that reports too few shows up
    // as an access outside the block.
    int bytes = -1;
    EXPECT_EQ(rvxiFilterBoxBorderGetBufferSize(call.roi, call.mask, kDataType<T>, channels, &bytes), 0);
    const Buffer buffer(bytes, guard);
    // The filter is given the ROI's first pixel, not the image's. Under a mask five wide with the
    // left side in memory that is column 2; without that side it is column 0.
    T* const in = src.data(across.first(), down.first());
    T* const out = call.inPlace ? in : dst.data();
    // In place, the destination step serves both; the source step is then anything valid.
    const int srcStep = call.inPlace ? 1 : src.step(), outStep = call.inPlace ? src.step() : dst.step();
    std::ostringstream what;
    what << form.filter.name << ", roi " << call.roi.width << " x " << call.roi.height << ", mask " << call.mask.width
         << " x " << call.mask.height << ", border " << border << (call.inPlace ? ", in place" : "");
    if (src.step() < 0) return true;  // the filters take positive steps only
    EXPECT_EQ(form.filter(in, srcStep, out, outStep, call.roi, call.mask, border, constant.data(), buffer.data()),
              rvxStsNoError)
        << what.str();

    // In place, the pixels filtered where they lie go through the ring: all of them with every side in memory, else the
    // inner block of a ROI at least twice the mask each way, less a mirrored band of two.
    const int iw = call.roi.width - call.mask.width + 1, ih = call.roi.height - call.mask.height + 1;
    const bool mirror = (border & 15) == rvxBorderMirror;
    // A mask of two reaches one pixel after its own and none before, so only the right and bottom
    // edges can lose a mirrored band, and only when that side is not in memory.
    const int right = mirror && call.mask.width == 2 && !across.endInMemory ? 1 : 0;
    const int bottom = mirror && call.mask.height == 2 && !down.endInMemory ? 1 : 0;
    const auto throughRing = [&](int x, int y) {
        if (!call.inPlace) return false;
        if (all) return true;
        if (iw <= call.mask.width || ih <= call.mask.height) return false;
        return x >= across.before() && x < across.before() + iw - right && y >= down.before() &&
               y < down.before() + ih - bottom;
    };
    const auto expected = [&](int x, int y, int c) -> T {
        // The element that is not filtered keeps what the destination held before the call, which
        // in place is the source pixel itself.
        if (c >= form.colors)
            return call.inPlace ? original(x + across.first(), y + down.first(), c) : dstBefore(x, y, c);
        int64_t sum = 0;
        for (int row = 0; row < call.mask.height; ++row)
            for (int column = 0; column < call.mask.width; ++column) {
                // A position outside on either axis is enough for the constant, so the corners
                // take it too. For the other border kinds source() does not return -1.
                const int u = across.source(x + column - across.before()), v = down.source(y + row - down.before());
                sum += u < 0 || v < 0 ? constant[c] : original(u, v, c);
            }
        const Rounding rounding = roundingOf<T>(channels, form.colors, throughRing(x, y));
        // The offset has an effect only where the rounding is half up, so passing it for the other
        // signed forms changes nothing.
        return meanOf<T>(sum, call.mask, channels, rounding, std::is_signed_v<T> && !throughRing(x, y));
    };
    if (!call.inPlace) return expectPixels(what.str(), dst, expected);
    // The filtered ROI is copied out of the source so that both ways of calling end in the same
    // comparison.
    Image<T> result(shape.resized(call.roi.width, call.roi.height), channels);
    for (int y = 0; y < call.roi.height; ++y)
        for (int x = 0; x < call.roi.width; ++x)
            for (int c = 0; c < channels; ++c) result.set(x, y, c, src(x + across.first(), y + down.first(), c));
    // The pixels around the ROI are never written.
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            const bool inside = x >= across.first() && x < across.first() + call.roi.width && y >= down.first() &&
                                y < down.first() + call.roi.height;
            // The loop condition skips the channels of pixels inside the ROI, which the comparison
            // at the end covers.
            for (int c = 0; c < channels && !inside; ++c)
                if (src(x, y, c) != original(x, y, c)) {
                    ADD_FAILURE() << what.str() << ": wrote (" << x << ", " << y << ")";
                    return false;
                }
        }
    return expectPixels(what.str(), result, expected);
}

template <class V>
V oneOf(std::initializer_list<V> values) {
    return values.begin()[randomBits() % values.size()];
}

RvxiBorderType randomBorder() {
    // One call in ten has all four sides in memory, partly with kind bits set beside them. Those
    // bits must then make no difference to the pixels.
    if (randomIn(0, 9) == 0) return oneOf<RvxiBorderType>({rvxBorderInMem, 0xF1, 0xF3, 0xF6});
    // The low four bits hold the kind and the next four the sides, so adding 16 times 0 to 15
    // gives every combination of sides.
    return oneOf<RvxiBorderType>({rvxBorderReplicate, rvxBorderMirror, rvxBorderConst}) + 16 * randomIn(0, 15);
}

// The even sizes have uneven reaches: a width of 4 covers one pixel before and two after. The
// squares of 3, 5 and 7 take the integer path of meanOf for one 8-bit channel.
const RvxiSize kMasks[] = {{1, 1},  {3, 3}, {5, 5},  {7, 7},  {2, 2},   {1, 2},   {2, 1},
                           {4, 6},  {3, 5}, {1, 9},  {9, 1},  {11, 11}, {31, 31}, {2, 9},
                           {31, 1}, {6, 4}, {16, 3}, {9, 31}, {31, 9},  {10, 3},  {14, 2}};

template <class T, size_t N>
void checkRandomCalls(const Form<T> (&forms)[N], int calls) {
    for (int i = 0; i < calls; ++i) {
        const Form<T>& form = forms[randomBits() % N];
        // For 16-bit pixels the area is held to 256, since 256 x 65535 = 16776960 lies below 2^24
        // and a float then holds every window sum exactly.
        RvxiSize mask = kMasks[randomBits() % std::size(kMasks)];
        // Larger 16-bit masks have inexact sums, tested on their own.
        while (sizeof(T) == 2 && mask.width * mask.height > 256) mask = kMasks[randomBits() % std::size(kMasks)];
        RvxiSize roi =
            randomIn(0, 5) ? RvxiSize{randomIn(1, 48), randomIn(1, 14)} : RvxiSize{randomIn(60, 200), randomIn(1, 40)};
        // A quarter of the ROIs lie between one pixel and just over twice the mask, on both sides
        // of the size from which in-place calls start to use the ring.
        if (randomIn(0, 3) == 0) roi = {randomIn(1, 2 * mask.width + 1), randomIn(1, 2 * mask.height + 1)};
        // The mirror in Axis::source folds only once. With 10 stored pixels and a reach of 15,
        // position -15 would map to 15, past the end, so short mirrored ROIs are changed to
        // replicated ones with the same sides in memory.
        RvxiBorderType border = randomBorder();
        // The mirror of a region no longer than the mask's reach is left to the bordered copies.
        if ((border & 15) == rvxBorderMirror && (roi.width <= mask.width / 2 + 1 || roi.height <= mask.height / 2 + 1))
            border = rvxBorderReplicate | (border & 0xF0);
        // The first mismatch ends the loop, as later calls would mostly repeat the message.
        if (!check(form, {roi, mask, border, randomIn(0, 1) == 1})) break;
    }
}

TEST(BoxBorder8u, MatchesDirectSums) { checkRandomCalls(kForms8u, 700); }
TEST(BoxBorder16s, MatchesDirectSums) { checkRandomCalls(kForms16s, 500); }
TEST(BoxBorder16u, MatchesDirectSums) { checkRandomCalls(kForms16u, 500); }

// Every form runs every case, whatever the earlier ones returned. The two ROIs under a 5 x 5 mask
// in place lie on either side of the ring's limit, and the one of two rows has no inner block at
// all, yet goes through the ring because all its sides are in memory.
template <class T, size_t N>
void checkLayouts(const Form<T> (&forms)[N]) {
    // The cases of the frame: bands from strips, a top in memory, a mirrored mask of two, small inner blocks in place.
    const Call calls[] = {{{100, 50}, {5, 5}, rvxBorderReplicate},
                          {{100, 50}, {3, 3}, rvxBorderReplicate | rvxBorderInMemTop},
                          {{40, 20}, {2, 2}, rvxBorderMirror},
                          {{40, 20}, {2, 2}, rvxBorderMirror | rvxBorderInMemTop | rvxBorderInMemLeft},
                          {{40, 20}, {2, 2}, rvxBorderMirror, true},
                          {{9, 12}, {5, 5}, rvxBorderConst, true},
                          {{10, 10}, {5, 5}, rvxBorderMirror, true},
                          {{30, 2}, {3, 3}, rvxBorderInMem, true},
                          {{67, 9}, {1, 1}, rvxBorderConst, true},
                          {{33, 17}, {4, 4}, rvxBorderConst | 0x90, true}};
    for (const Form<T>& form : forms)
        for (const Call& call : calls) check(form, call);
}

TEST(BoxBorder8u, Layouts) { checkLayouts(kForms8u); }
TEST(BoxBorder16s, Layouts) { checkLayouts(kForms16s); }
TEST(BoxBorder16u, Layouts) { checkLayouts(kForms16u); }

TEST(BoxBorder8u, RoundsInTheCallersMode) {
    // With all sides in memory, the 3 x 1 ROI's 2x2 windows cover columns x and x + 1 of both rows: sums 2, 6 and 10.
    const Rvx8u image[2][4] = {{1, 0, 5, 0}, {1, 0, 1, 4}};
    // A 3x3 window of sum 4 is fixed point, to nearest in any mode.
    const Rvx8u square[3][3] = {{1, 1, 0}, {0, 1, 0}, {0, 0, 1}};
    Rvx8u buffer[4096];
    // The means are the ties 0.5, 1.5 and 2.5. To nearest they go to the even neighbours 0, 2 and
    // 2, upward to 1, 2 and 3, and downward to 0, 1 and 2.
    for (const auto& [direction, expected] :
         {std::pair{FE_TONEAREST, std::array<Rvx8u, 3>{0, 2, 2}}, std::pair{FE_UPWARD, std::array<Rvx8u, 3>{1, 2, 3}},
          std::pair{FE_DOWNWARD, std::array<Rvx8u, 3>{0, 1, 2}}}) {
        // The starting value 9 is no expected result, so an output that was not written fails.
        Rvx8u dst[3] = {9, 9, 9}, mean = 9;
        const CallerRounding rounding(direction);
        ASSERT_EQ(rvxiFilterBoxBorder_8u_C1R(&image[0][0], 4, dst, 3, {3, 1}, {2, 2}, rvxBorderInMem, nullptr, buffer),
                  rvxStsNoError);
        EXPECT_EQ(dst[0], expected[0]);
        EXPECT_EQ(dst[1], expected[1]);
        EXPECT_EQ(dst[2], expected[2]);
        // A 3 x 3 window reaches one pixel back, so the call points at the middle of the square.
        // The mean is 4 / 9, which rounding upward would make 1 if the mode were followed.
        ASSERT_EQ(
            rvxiFilterBoxBorder_8u_C1R(&square[1][1], 3, &mean, 1, {1, 1}, {3, 3}, rvxBorderInMem, nullptr, buffer),
            rvxStsNoError);
        EXPECT_EQ(mean, 0);
    }
}

TEST(BoxBorder8u, OddAreasRoundInTheCallersModeToo) {
    // Three pixels of 1 under a 3x1 mask: 3 fl(1/3) lies just above 1, which only rounding up makes 2.
    const Rvx8u ones[3] = {1, 1, 1}, one[3] = {0, 1, 0};
    Rvx8u buffer[4096];
    // The 1 expected downward and towards zero needs a reciprocal rounded to nearest. Rounded down
    // it would make the product fall just below 1, and the mean 0. The second image, with a mean
    // of a third, gives 1 only upward.
    for (const auto& [direction, mean, third] : {std::tuple{FE_TONEAREST, 1, 0}, std::tuple{FE_UPWARD, 2, 1},
                                                 std::tuple{FE_DOWNWARD, 1, 0}, std::tuple{FE_TOWARDZERO, 1, 0}}) {
        const CallerRounding rounding(direction);
        Rvx8u dst[2] = {9, 9};
        ASSERT_EQ(rvxiFilterBoxBorder_8u_C1R(&ones[1], 3, &dst[0], 1, {1, 1}, {3, 1}, rvxBorderInMem, nullptr, buffer),
                  rvxStsNoError);
        ASSERT_EQ(rvxiFilterBoxBorder_8u_C1R(&one[1], 3, &dst[1], 1, {1, 1}, {3, 1}, rvxBorderInMem, nullptr, buffer),
                  rvxStsNoError);
        EXPECT_EQ(dst[0], mean);
        EXPECT_EQ(dst[1], third);
    }
}

/// Sums of the windows of an image of columns of 0 and 255, all sides in memory: under an odd mask width the change
/// from one window to the next is as large as the mask's height allows.
template <class D, class Filter, class Expected>
void checkStripedColumns(Filter filter, int dataType, Expected expected) {
    // With an odd width the entering and the leaving column have opposite parity, so a step
    // changes the sum by up to 255 times the height. That is 32640 for 128 rows, within a signed
    // 16-bit value, and 32895 for 129 rows, beyond it.
    for (const RvxiSize mask : {RvxiSize{17, 128}, RvxiSize{33, 128}, RvxiSize{17, 129}, RvxiSize{65, 100}}) {
        const RvxiSize roi{150, 3};
        const int bw = roi.width + mask.width - 1, bh = roi.height + mask.height - 1;
        std::vector<Rvx8u> src(size_t(bw) * bh);
        // About one in a hundred of the dark pixels is bright as well, so the rows are not all
        // alike.
        for (int y = 0; y < bh; ++y)
            for (int x = 0; x < bw; ++x) src[size_t(y) * bw + x] = x % 2 || randomIn(0, 99) == 0 ? 255 : 0;
        int bytes = 0;
        ASSERT_EQ(rvxiFilterBoxBorderGetBufferSize(roi, mask, dataType, 1, &bytes), 0);
        const Buffer buffer(bytes);
        std::vector<D> dst(size_t(roi.width) * roi.height);
        // All sides are in memory, so the pointer goes past the reach before the ROI: 63 rows and
        // 8 columns for the mask of 17 x 128.
        const Rvx8u* const first = src.data() + (mask.height - 1) / 2 * bw + (mask.width - 1) / 2;
        ASSERT_EQ(filter(first, bw, dst.data(), roi.width * int(sizeof(D)), roi, mask, rvxBorderInMem, nullptr,
                         buffer.data()),
                  rvxStsNoError);
        for (int y = 0; y < roi.height; ++y)
            for (int x = 0; x < roi.width; ++x) {
                // The image starts at the corner of the first window, so the window of (x, y)
                // starts at (x, y) here, with no reach to subtract.
                int64_t sum = 0;
                for (int row = 0; row < mask.height; ++row)
                    for (int column = 0; column < mask.width; ++column) sum += src[size_t(y + row) * bw + x + column];
                ASSERT_EQ(dst[size_t(y) * roi.width + x], expected(sum, mask))
                    << "mask " << mask.width << " x " << mask.height << " at " << x << ", " << y;
            }
    }
}

TEST(BoxBorder8u, ChangesOfStripedColumnsFillShortLanes) {
    checkStripedColumns<Rvx8u>(rvxiFilterBoxBorder_8u_C1R, rvxDataType8u, [](int64_t sum, RvxiSize mask) {
        return meanOf<Rvx8u>(sum, mask, 1, Rounding::nearest);
    });
    // The sum filter shares the box filter's arguments, so it runs on the same data with a buffer
    // of the box query's size. Its sums show an error that the division could hide.
    checkStripedColumns<Rvx32s>(rvxiSumWindow_8u32s_C1R, rvxDataType8u,
                                [](int64_t sum, RvxiSize) { return Rvx32s(sum); });
}

TEST(BoxBorder8u, OddAreasDivideExactlyInShortLanes) {
    // The nearest mode's fl(S r) of every sum of every odd area up to 255 is the 16-bit quotient the filter takes.
    for (int64_t n = 3; n <= 255; n += 2) {
        const auto [multiplier, shift] = filter::box::shortQuotientOf(n);
        // A multiplier of 0 marks an area that has no such quotient.
        if (multiplier == 0) continue;  // The filter converts fl(S r) itself.
        const float r = filter::box::reciprocalOf<float>(uint64_t(n));
        for (int64_t s = 0; s <= 255 * n; ++s) {
            // Adding (n - 1) / 2 turns the rounding down of the shifts into rounding to nearest:
            // for n = 9, s = 5 becomes 9 and gives 1, while s = 4 becomes 8 and gives 0. An odd
            // area has no ties to settle.
            const int64_t quotient = ((s + (n - 1) / 2) * multiplier >> 16) >> shift;
            ASSERT_EQ(quotient, std::lrint(float(s) * r)) << n << " " << s;
        }
    }
    // The loop would also pass if every area were skipped, so one area that must have a quotient
    // is named. At n = 255 the largest s + 127 is 65152, within 16 bits; at 257 it would be 65535
    // + 128, beyond them.
    EXPECT_NE(filter::box::shortQuotientOf(121).multiplier, 0);
    EXPECT_EQ(filter::box::shortQuotientOf(4).multiplier, 0);
    EXPECT_EQ(filter::box::shortQuotientOf(257).multiplier, 0);
}

/// Means of one block whose windows are all in `bordered`, as single-precision running sums make them: column sums
/// from zero down the mask of the values plus the offset, columns updated by the entering less the leaving pixel, and
/// window sums along each row from the first mask.width entries (three 8-bit channels under masks of 3 and 5 add each
/// window afresh). One 16-bit channel runs a sum of four-column sums for each output modulo 4 instead.
template <class T>
std::vector<T> roundedMeans(const std::vector<T>& bordered, int width, int height, RvxiSize mask, int channels,
                            int colors, Rounding rounding, bool offset) {
    const int entries = (width + mask.width - 1) * channels, o = offset ? 32768 : 0;
    const auto pixel = [&](int row, int i) { return int(bordered[size_t(row) * entries + i]); };
    // The spare zeros are for the last update of the four-column sums, which can read past the
    // row. With a width of 8 and a mask of 4 there are 11 entries, but the step at x = 7 reads
    // columns 11 to 14. That sum is not used again.
    std::vector<float> column(entries + 8, 0.0f);
    for (int i = 0; i < entries; ++i)
        for (int row = 0; row < mask.height; ++row) column[i] += float(pixel(row, i) + o);
    const float r = 1.0f / float(mask.width * mask.height);
    const auto mean = [&](float sum) {
        // The nearest result is computed first and replaced when the form rounds otherwise.
        int64_t m = int64_t(std::nearbyint(sum * r));
        if (rounding == Rounding::truncated) m = int64_t(sum * r);
        if (rounding == Rounding::halfUp) m = int64_t(std::fma(sum, r, 0.5f)) - o;
        return T(std::clamp<int64_t>(m, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
    };
    const bool direct = sizeof(T) == 1 && channels == 3 && (mask.width == 3 || mask.width == 5);
    const bool quads = sizeof(T) == 2 && channels == 1;
    std::vector<T> means(size_t(width) * height * channels, 0);
    const auto put = [&](int x, int y, int c, float sum) { means[(size_t(y) * width + x) * channels + c] = mean(sum); };
    for (int y = 0; y < height; ++y) {
        if (quads) {
            // This is the part of the mask that whole groups of four cover: 16 of 17, 40 of 42,
            // and 0 of 3.
            const int e = mask.width / 4 * 4;
            const auto quad = [&](int p) { return ((column[p] + column[p + 1]) + column[p + 2]) + column[p + 3]; };
            // The four sums advance by four columns each and share no rounding error, so output x
            // depends only on outputs of the same remainder modulo 4.
            for (int j = 0; j < 4 && j < width; ++j) {
                float running = 0.0f;
                for (int k = 0; k < e; k += 4) running = k == 0 ? quad(j) : running + quad(j + k);
                for (int x = j; x < width; x += 4) {
                    float sum = running;
                    if (e < mask.width) {
                        // The columns left over are added among themselves and then to a copy, so
                        // that they do not enter the running sum. A mask narrower than four has
                        // only this part.
                        float rest = column[x + e];
                        for (int k = e + 1; k < mask.width; ++k) rest += column[x + k];
                        sum = e == 0 ? rest : running + rest;
                    }
                    put(x, y, 0, sum);
                    // The leaving group is subtracted before the entering one is added; in floats
                    // the other order could give other bits. For a width of 11 the limit is 8, so
                    // each sum moves on from its first and second output, which is all that the
                    // third needs.
                    if (x - j + 4 <= width - width % 4) running = (running - quad(x)) + quad(x + e);
                }
            }
        }
        for (int c = 0; c < colors && !quads; ++c) {
            // Every channel has a sum of its own, begun again on each row, so errors along a row
            // do not pass to the next. The column sums do carry theirs down.
            float sum = 0.0f;
            for (int k = 0; k < mask.width && !direct; ++k) sum += column[c + k * channels];
            for (int x = 0; x < width; ++x) {
                if (direct) {
                    // Windows added afresh carry no error from the window before.
                    sum = column[x * channels + c];
                    for (int k = 1; k < mask.width; ++k) sum += column[(x + k) * channels + c];
                }
                put(x, y, c, sum);
                // Here the two columns are subtracted from each other first and the difference is
                // added once, unlike the two steps of the four-column sums.
                if (!direct && x + 1 < width)
                    sum = sum + (column[(x + mask.width) * channels + c] - column[x * channels + c]);
            }
        }
        // The difference is taken in integers, where the offset cancels out and nothing is lost;
        // only the addition rounds. After the last row there is no entering row to read.
        if (y + 1 < height)
            for (int i = 0; i < entries; ++i) column[i] += float(pixel(y + mask.height, i) - pixel(y, i));
    }
    return means;
}

template <class T, size_t N>
void checkLargeMasks(const Form<T> (&forms)[N], std::initializer_list<RvxiSize> masks) {
    // The sums of bright windows lose bits; all four sides in memory make one block, which in place is the ring's.
    for (const Form<T>& form : forms)
        for (const RvxiSize mask : masks)
            for (const bool inPlace : {false, true}) {
                const int width = 11, height = 3, bw = width + mask.width - 1, bh = height + mask.height - 1;
                const int channels = form.channels, step = bw * channels;
                std::vector<T> bordered(size_t(bw) * bh * channels);
                constexpr int top = std::numeric_limits<T>::max();
                // Seven pixels in eight lie within 2 of the largest value. For 8 bits under a mask
                // of 3 x 30000 the sums come near 255 x 90000 = 22950000, above 2^24, where a
                // float no longer holds every integer.
                for (T& v : bordered) v = randomBits() % 8 ? T(top - randomBits() % 3) : T(randomBits());
                const std::vector<T> original = bordered;
                // The fill value 7 shows below whether the unfiltered fourth element was left
                // alone.
                std::vector<T> dst(size_t(width) * height * channels, 7);
                int size = 0;
                ASSERT_EQ(rvxiFilterBoxBorderGetBufferSize({width, height}, mask, kDataType<T>, channels, &size), 0);
                const Buffer buffer(size);
                const int ax = (mask.width - 1) / 2, ay = (mask.height - 1) / 2;
                T* const in = bordered.data() + size_t(ay) * step + ax * channels;
                const int bytes = sizeof(T);
                // In place the destination has to use the source's step, as its rows lie among the
                // border pixels; otherwise its rows are packed.
                ASSERT_EQ(form.filter(in, step * bytes, inPlace ? in : dst.data(),
                                      (inPlace ? step : width * channels) * bytes, {width, height}, mask,
                                      rvxBorderInMem, nullptr, buffer.data()),
                          rvxStsNoError);
                const Rounding rounding = roundingOf<T>(channels, form.colors, inPlace);
                // Only the signed form with a half-up rounding lifts its pixels, which here means
                // four channels written to a separate destination.
                const bool offset = std::is_signed_v<T> && rounding == Rounding::halfUp && !inPlace;
                std::vector<T> expected =
                    roundedMeans(original, width, height, mask, channels, form.colors, rounding, offset);
                // In place the results lie in the bordered image, so they are packed into dst to
                // be compared like the others.
                for (int y = 0; y < height && inPlace; ++y)
                    std::copy_n(bordered.data() + size_t(y + ay) * step + ax * channels, width * channels,
                                dst.data() + size_t(y) * width * channels);
                // The model leaves 0 in the elements that are not filtered, so the expected value
                // is put in here: the source's own in place, else the 7 of the fill.
                for (size_t i = 0; i < dst.size(); ++i)
                    if (int(i % channels) >= form.colors) {
                        const size_t y = i / (width * channels), x = i % (width * channels);
                        expected[i] = inPlace ? original[(y + ay) * step + ax * channels + x] : T(7);
                    }
                EXPECT_EQ(dst, expected) << form.filter.name << ", mask " << mask.width << " x " << mask.height
                                         << (inPlace ? ", in place" : "");
            }
}

TEST(BoxBorder8u, LargeMasksFollowTheSingleSums) {
    checkLargeMasks(kForms8u, {RvxiSize{3, 30000}, RvxiSize{300, 300}, RvxiSize{5, 20000}});
}
TEST(BoxBorder16s, LargeMasksFollowTheSingleSums) {
    // The widths 17, 3, 42 and 1 leave 1, 3, 2 and 1 columns beyond the groups of four, and two of
    // them have no whole group.
    checkLargeMasks(kForms16s, {RvxiSize{17, 17}, RvxiSize{3, 700}, RvxiSize{42, 9}, RvxiSize{1, 600}});
}
TEST(BoxBorder16u, LargeMasksFollowTheSingleSums) {
    // The width 600 is the case without a remainder: 150 groups of four and nothing left over.
    checkLargeMasks(kForms16u, {RvxiSize{17, 17}, RvxiSize{3, 700}, RvxiSize{43, 9}, RvxiSize{600, 1}});
}

/// Four channels of 16 bits round half up in every mode of the caller's, over exact sums and over the inexact
/// running sums of large masks.
template <class T, size_t N>
void checkFourChannelsInEveryMode(const Form<T> (&forms)[N]) {
    for (const Form<T>& form : forms) {
        // This keeps AC4 as well as C4, since both store four elements a pixel.
        if (form.channels != 4) continue;
        // Only the first mask passes the exact range: 361 x 65535 is about 23.7 million, above
        // 2^24, while areas of 6 and 21 stay far below.
        for (const RvxiSize mask : {RvxiSize{19, 19}, RvxiSize{6, 1}, RvxiSize{3, 7}}) {
            const RvxiSize roi{16, 5};
            const int elements = roi.width * roi.height * 4;
            // The replicated border has no side in memory, so the source is the ROI alone. It is
            // drawn once, outside the lambda, for every run to filter the same pixels.
            std::vector<T> src(static_cast<size_t>(elements));
            constexpr int top = std::numeric_limits<T>::max();
            for (T& v : src) v = randomBits() % 4 ? T(top - randomBits() % 3) : T(randomBits());
            int size = 0;
            ASSERT_EQ(rvxiFilterBoxBorderGetBufferSize(roi, mask, kDataType<T>, 4, &size), 0);
            const Buffer buffer(size);
            SCOPED_TRACE(testing::Message() << form.filter.name << ", mask " << mask.width << " x " << mask.height);
            expectTheDefaultsInEveryMode([&] {
                // A new destination for each run starts from the same values, so the fourth
                // element of AC4 compares equal when it is left alone.
                std::vector<T> dst(size_t(elements), 7);
                EXPECT_EQ(
                    form.filter(src.data(), roi.width * 4 * int(sizeof(T)), dst.data(), roi.width * 4 * int(sizeof(T)),
                                roi, mask, rvxBorderReplicate, nullptr, buffer.data()),
                    rvxStsNoError);
                return dst;
            });
        }
    }
}

TEST(BoxBorder16s, ThreeChannelsTruncateAlikeInPlaceInEveryMode) {
    // Windows of 25 ones: 25 fl(1/25) lies just below 1, which only the nearest rounding of the product makes 1.
    Rvx8u buffer[4096];
    inEveryCallerMode(
        [&] {
            // The images are made anew in each run because the filter writes over them. Nine
            // pixels each way are the 5 x 5 ROI plus a reach of 2 on every side, and a row takes 9
            // x 3 x 2 = 54 bytes.
            std::vector<Rvx16s> image(9 * 9 * 3, 1);
            std::vector<Rvx16u> unsignedImage(9 * 9 * 3, 1);
            Rvx16s* const first = image.data() + (2 * 9 + 2) * 3;
            Rvx16u* const firstUnsigned = unsignedImage.data() + (2 * 9 + 2) * 3;
            EXPECT_EQ(
                rvxiFilterBoxBorder_16s_C3R(first, 54, first, 54, {5, 5}, {5, 5}, rvxBorderInMem, nullptr, buffer),
                rvxStsNoError);
            EXPECT_EQ(rvxiFilterBoxBorder_16u_C3R(firstUnsigned, 54, firstUnsigned, 54, {5, 5}, {5, 5}, rvxBorderInMem,
                                                  nullptr, buffer),
                      rvxStsNoError);
            // Both values come from the middle pixel of the ROI, the first channel of the signed
            // image and the last of the unsigned one. These forms truncate in place, so a product
            // left just below 1 would give 0.
            return std::pair{image[(4 * 9 + 4) * 3], unsignedImage[(4 * 9 + 4) * 3 + 2]};
        },
        [](CallerMode mode, const std::pair<Rvx16s, Rvx16u>& centres) {
            EXPECT_EQ(centres.first, 1) << nameOf(mode);
            EXPECT_EQ(centres.second, 1) << nameOf(mode);
        });
}

TEST(BoxBorder16s, FourChannelsRoundAlikeInEveryMode) { checkFourChannelsInEveryMode(kForms16s); }
TEST(BoxBorder16u, FourChannelsRoundAlikeInEveryMode) { checkFourChannelsInEveryMode(kForms16u); }

template <class T, size_t N>
void checkOrders(const Form<T> (&forms)[N]) {
    T pixels[64] = {};
    Rvx8u buffer[4096];
    const T value[4] = {};
    // A case usually breaks several rules at once, and the status tells which one was checked
    // first. The last two members are the answers of forms that look at the border type late and
    // of those that look at it first.
    struct Bad {
        bool nullSrc;
        int srcStep, dstStep;
        RvxiSize roi, mask;
        RvxiBorderType border;
        bool nullValue;
        RvxStatus typeLast, typeFirst;
    };
    // Read down, the cases mend one fault after another, which gives the order for a late type:
    // source pointer, steps, ROI, mask, border type, border value. The value comes after the sizes
    // in both orders, and a null one is refused only for a constant border.
    const Bad cases[] = {{true, 0, 0, {0, 0}, {0, 0}, 0x70, false, rvxStsNullPointer, rvxStsBadBorder},
                         {false, 0, 0, {0, 0}, {0, 0}, 256, false, rvxStsBadStep, rvxStsBadBorder},
                         {false, 8, 0, {0, 0}, {0, 0}, -1, false, rvxStsBadStep, rvxStsBadBorder},
                         {false, 8, 8, {0, 0}, {0, 0}, 0xF2, false, rvxStsBadSize, rvxStsBadBorder},
                         {false, 8, 8, {2, 0}, {0, 0}, 0, false, rvxStsBadSize, rvxStsBadBorder},
                         {false, 8, 8, {2, 2}, {0, 1}, 0x12, false, rvxStsBadMaskSize, rvxStsBadBorder},
                         {false, 8, 8, {2, 2}, {1, 1}, 0x10, false, rvxStsBadBorder, rvxStsBadBorder},
                         {false, 8, 8, {0, 2}, {1, 1}, rvxBorderConst, true, rvxStsBadSize, rvxStsBadSize},
                         {false, 8, 8, {2, 2}, {1, 1}, rvxBorderConst, true, rvxStsNullPointer, rvxStsNullPointer},
                         {false, 8, 8, {2, 2}, {1, 1}, 0xF6, true, rvxStsNullPointer, rvxStsNullPointer},
                         {false, 8, 8, {2, 2}, {1, 1}, 0xF0, true, rvxStsNoError, rvxStsNoError},
                         {true, 8, 8, {2, 2}, {1, 1}, 0x105, false, rvxStsNullPointer, rvxStsBadBorder}};
    for (const Form<T>& form : forms)
        for (const Bad& bad : cases) {
            // The destination is new for each case, so a write by a refused call cannot come from
            // an earlier one. Both pointers start 20 elements into their arrays, which leaves room
            // before them.
            T dst[64] = {};
            const RvxStatus status =
                form.filter(bad.nullSrc ? nullptr : pixels + 20, bad.srcStep, dst + 20, bad.dstStep, bad.roi, bad.mask,
                            bad.border, bad.nullValue ? nullptr : value, buffer);
            EXPECT_EQ(status, form.typeFirst ? bad.typeFirst : bad.typeLast) << form.filter.name << " " << bad.border;
            if (status != rvxStsNoError) {
                EXPECT_TRUE(std::all_of(dst, dst + 64, [](T v) { return v == 0; })) << form.filter.name;
            }
        }
}

TEST(BoxBorder8u, ChecksInOrder) { checkOrders(kForms8u); }
TEST(BoxBorder16s, ChecksInOrder) { checkOrders(kForms16s); }
TEST(BoxBorder16u, ChecksInOrder) { checkOrders(kForms16u); }

}  // namespace
}  // namespace rvx::test
