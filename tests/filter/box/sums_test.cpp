// The window sums of 8u and 16-bit images against direct sums over the bordered source, and their inexact sums.
#include <rvxcore.h>
#include <rvxip/box.h>

#include <limits>
#include <sstream>
#include <vector>

#include "axis.h"
#include "support/support.h"

namespace rvx::test {
namespace {

// Tests the two-dimensional window sums, with their borders, against references that differ by how
// much rounding matters. Random calls go through check, which adds up each window directly over
// the bordered source and keeps to masks whose sums float holds exactly. Constant images pin the
// values where sums start to round or saturate, and checkLanes compares single-channel 16-bit
// results with laneSums, which repeats the additions in their order. Each call first asks for the
// work buffer size with the same ROI, mask, data type and channel count, except in ChecksInOrder,
// where a fixed buffer serves. In Form, colors below channels marks an alpha channel that must
// stay as it was, and typeFirst says that a bad border type is reported ahead of other errors.
template <class T, class D>
struct Form {
    Named<RvxStatus(const T*, int, D*, int, RvxiSize, RvxiSize, RvxiBorderType, const T*, Rvx8u*)> filter;
    int channels, colors;
    bool typeFirst;
};

const Form<Rvx8u, Rvx32s> kForms8u[] = {{RVX_NAMED(rvxiSumWindow_8u32s_C1R), 1, 1, false},
                                        {RVX_NAMED(rvxiSumWindow_8u32s_C3R), 3, 3, true},
                                        {RVX_NAMED(rvxiSumWindow_8u32s_C4R), 4, 4, true},
                                        {RVX_NAMED(rvxiSumWindow_8u32s_AC4R), 4, 3, false}};
const Form<Rvx16s, Rvx32f> kForms16s[] = {{RVX_NAMED(rvxiSumWindow_16s32f_C1R), 1, 1, true},
                                          {RVX_NAMED(rvxiSumWindow_16s32f_C3R), 3, 3, true},
                                          {RVX_NAMED(rvxiSumWindow_16s32f_C4R), 4, 4, true},
                                          {RVX_NAMED(rvxiSumWindow_16s32f_AC4R), 4, 3, true}};
const Form<Rvx16u, Rvx32f> kForms16u[] = {{RVX_NAMED(rvxiSumWindow_16u32f_C1R), 1, 1, true},
                                          {RVX_NAMED(rvxiSumWindow_16u32f_C3R), 3, 3, true},
                                          {RVX_NAMED(rvxiSumWindow_16u32f_C4R), 4, 4, true},
                                          {RVX_NAMED(rvxiSumWindow_16u32f_AC4R), 4, 3, false}};

// Picks the data type for the buffer size query from sample width and signedness, so it suits only
// the three sample types used here.
template <class T>
constexpr int kDataType = sizeof(T) == 1        ? rvxDataType8u
                          : std::is_signed_v<T> ? rvxDataType16s
                                                : rvxDataType16u;

template <class T>
T randomSample() {
    const T extreme = randomBits() % 2 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::lowest();
    return randomBits() % 4 ? T(randomBits()) : extreme;
}

template <class T, class D>
bool check(const Form<T, D>& form, RvxiSize roi, RvxiSize mask, RvxiBorderType border) {
    const int channels = form.channels;
    const auto [across, down] = Axes(roi, mask, border);
    const Guard guard = randomIn(0, 1) ? Guard::behind : Guard::inFront;
    const Shape shape{across.stored(), down.stored(), randomIn(0, 2), guard, randomIn(0, 1)};
    const Image<T> src(shape, channels, randomSample<T>);
    Image<D> dst(shape.resized(roi.width, roi.height), channels);
    // Keeps the destination as it was before the call, so that the alpha channel of the AC4 forms
    // can be compared with its old content.
    const Image<D> before(dst);
    std::vector<T> constant(channels);
    for (T& v : constant) v = randomSample<T>();
    int bytes = -1;
    EXPECT_EQ(rvxiSumWindowGetBufferSize(roi, mask, kDataType<T>, channels, &bytes), 0);
    const Buffer buffer(bytes, guard);
    std::ostringstream what;
    what << form.filter.name << ", roi " << roi.width << " x " << roi.height << ", mask " << mask.width << " x "
         << mask.height << ", border " << border;
    EXPECT_EQ(form.filter(src.data(across.first(), down.first()), src.step(), dst.data(), dst.step(), roi, mask, border,
                          constant.data(), buffer.data()),
              rvxStsNoError)
        << what.str();
    return expectPixels(what.str(), dst, [&](int x, int y, int c) {
        // Channels from colors upward are not summed: the expected value is what the destination
        // held before.
        if (c >= form.colors) return before(x, y, c);
        int64_t sum = 0;
        for (int row = 0; row < mask.height; ++row)
            for (int column = 0; column < mask.width; ++column) {
                // The window starts before() samples ahead of the pixel on each axis. A negative
                // source index on either axis means the sample comes from the constant instead of
                // the image.
                const int u = across.source(x + column - across.before()), v = down.source(y + row - down.before());
                sum += u < 0 || v < 0 ? constant[c] : src(u, v, c);
            }
        return D(sum);
    });
}

// The largest area is 16 x 16, and 256 * 65535 = 16776960 is still below 2^24. So the sums are
// exact in float and the order of additions cannot matter; a larger mask added here could break
// the comparison for 16u.
const RvxiSize kMasks[] = {{1, 1}, {3, 3}, {5, 5}, {7, 7}, {2, 2},  {1, 2},  {2, 1}, {4, 6},
                           {3, 5}, {1, 9}, {9, 1}, {6, 7}, {16, 3}, {40, 3}, {9, 9}, {16, 16}};

template <class T, class D, size_t N>
void checkRandomCalls(const Form<T, D> (&forms)[N], int calls) {
    for (int i = 0; i < calls; ++i) {
        const Form<T, D>& form = forms[randomBits() % N];
        const RvxiSize mask = kMasks[randomBits() % std::size(kMasks)];
        RvxiSize roi = randomIn(0, 4) ? RvxiSize{randomIn(1, 48), randomIn(1, 14)} : RvxiSize{randomIn(60, 150), 9};
        // About a quarter of the ROIs are resized to at most twice the mask plus one, so that many
        // windows reach past the image on one side or on both.
        if (randomIn(0, 3) == 0) roi = {randomIn(1, 2 * mask.width + 1), randomIn(1, 2 * mask.height + 1)};
        // Zero stands for no choice yet. One call in ten takes 0xF0, 0xF3 or 0xF6; the next line
        // gives the others a low digit of 1, 3 or 6 under random upper bits.
        RvxiBorderType border = randomIn(0, 9) == 0 ? 0xF0 + 3 * randomIn(0, 2) : 0;
        if (!border) border = (randomIn(0, 2) == 0 ? 1 : randomIn(0, 1) ? 3 : 6) + 16 * randomIn(0, 15);
        // Mirroring is not tried on an ROI this small for its mask: under a mask 9 wide, widths up
        // to 5 switch to replication. The upper four bits are kept.
        if ((border & 15) == rvxBorderMirror && (roi.width <= mask.width / 2 + 1 || roi.height <= mask.height / 2 + 1))
            border = rvxBorderReplicate | (border & 0xF0);
        if (!check(form, roi, mask, border)) break;
    }
}

TEST(SumWindow8u32s, MatchesDirectSums) { checkRandomCalls(kForms8u, 400); }
TEST(SumWindow16s32f, MatchesDirectSums) { checkRandomCalls(kForms16s, 400); }
TEST(SumWindow16u32f, MatchesDirectSums) { checkRandomCalls(kForms16u, 400); }

TEST(SumWindow8u32s, LargeDestinationsGoPastTheCaches) {
    // With their source, more than two thirds of the largest cache, in rows that start anywhere: direct and paired
    // windows. Each pixel reads four bytes and writes four sums.
    int cacheBytes = 0;
    rvxGetMaxCacheSizeB(&cacheBytes);
    // A row takes 1030 * 20 = 20600 bytes of source and destination together. With a 32 MiB cache,
    // two thirds hold 1085 such rows, and 20 more go past that. The 64-bit product keeps doubling
    // the cache size from overflowing int.
    const int width = 1030, height = int(int64_t{cacheBytes} * 2 / 3 / (width * 20)) + 20;
    for (const RvxiSize mask : {RvxiSize{3, 3}, RvxiSize{9, 2}}) check(kForms8u[2], {width, height}, mask, 0x51);
}

/// Calls a form on a constant image with all sides in memory, and returns its first sum.
template <class T, class D>
D sumOfConstant(const Form<T, D>& form, RvxiSize mask, T value, RvxiSize roi = {3, 2}) {
    const int channels = form.channels;
    const int64_t bw = roi.width + mask.width - 1, bh = roi.height + mask.height - 1;
    std::vector<T> src(size_t(bw * bh * channels), value);
    // The 7 is a marker: alpha samples must still hold it after the call.
    std::vector<D> dst(size_t(roi.width) * roi.height * channels, D(7));
    int bytes = 0;
    EXPECT_EQ(rvxiSumWindowGetBufferSize(roi, mask, kDataType<T>, channels, &bytes), 0);
    const Buffer buffer(bytes);
    const int64_t step = bw * channels * sizeof(T);
    // Skips the border rows and columns in front of the ROI, (mask - 1) / 2 of each. An even mask
    // has the smaller part in front: 16 gives 7 before and 8 after.
    const T* first = src.data() + (mask.height - 1) / 2 * bw * channels + (mask.width - 1) / 2 * channels;
    EXPECT_EQ(form.filter(first, int(step), dst.data(), roi.width * channels * int(sizeof(D)), roi, mask,
                          rvxBorderInMem, nullptr, buffer.data()),
              rvxStsNoError);
    for (size_t i = 0; i < dst.size(); ++i) {
        if (int(i % channels) >= form.colors) EXPECT_EQ(dst[i], D(7)) << form.filter.name;
        else EXPECT_EQ(dst[i], dst[0]) << form.filter.name << " at " << i;
    }
    return dst[0];
}

TEST(SumWindow, SumsOfConstantImages) {
    for (const auto& form : kForms16u) {
        // 256 * 65535 = 16776960 is below 2^24, so this sum must come out exact.
        EXPECT_EQ(sumOfConstant(form, {16, 16}, Rvx16u(65535)), 16776960.0f) << form.filter.name;
        EXPECT_EQ(sumOfConstant(form, {5, 5}, Rvx16u(65535)), 1638375.0f) << form.filter.name;
    }
    for (const auto& form : kForms16s) EXPECT_EQ(sumOfConstant(form, {16, 16}, Rvx16s(-32768)), -8388608.0f);
    // Beyond 256 pixels, four channels sum their first windows in 16 partial sums: 289 x 65535 rounds up by one.
    for (const auto& form : {kForms16u[2], kForms16u[3]})
        EXPECT_EQ(sumOfConstant(form, {17, 17}, Rvx16u(65535)), 18939616.0f) << form.filter.name;
    for (const auto& form : kForms8u) {
        EXPECT_EQ(sumOfConstant(form, {7, 7}, Rvx8u(255)), 12495) << form.filter.name;
        EXPECT_EQ(sumOfConstant(form, {256, 257}, Rvx8u(255)), 16776960) << form.filter.name;
        // 66049 * 255 = 16842495 is odd and above 2^24, where floats are 2 apart, so the expected
        // integer is the rounded 16842496. The mask before it, with 65792 pixels, stays just under
        // that limit.
        EXPECT_EQ(sumOfConstant(form, {257, 257}, Rvx8u(255)), 16842496) << form.filter.name;
    }
    // A sum that rounds to 2^31 or more saturates.
    EXPECT_EQ(sumOfConstant(kForms8u[0], {1, 9000000}, Rvx8u(255), {1, 1}), std::numeric_limits<Rvx32s>::max());
}

/// One 16-bit channel beyond 256 pixels: the column sums of the block and, along each row, four running sums of the
/// partial sums P, one for each column modulo 4, as written out step by step.
template <class T>
std::vector<float> laneSums(const std::vector<T>& bordered, int width, int height, RvxiSize mask) {
    // The mask splits into m columns, a multiple of four, and k left over: 17 gives m = 16 and k =
    // 1, while 3 gives m = 0 and k = 3.
    const int mw = mask.width, mh = mask.height, n = width + mw - 1, k = mw % 4, m = mw - k;
    // The spare entries of c stay zero. Near the end of a row f and g read up to three columns
    // past n, and these reads must stay inside the vector.
    std::vector<float> c(n + 4, 0.0f), p(n + 8, 0.0f), out(size_t(width) * height);
    const auto at = [&](int row, int j) { return int(bordered[size_t(row) * n + j]); };
    for (int j = 0; j < n; ++j)
        for (int row = 0; row < mh; ++row) c[j] += float(at(row, j));
    // Sum of the four columns from z. The grouping is part of the expected result, since float
    // addition in another order may round differently.
    const auto f = [&](int z) { return ((c[z + 1] + c[z + 2]) + c[z + 3]) + c[z]; };
    // For k = 1 the partial sum leaves out column z, which the output adds by itself.
    const auto g = [&](int z) { return c[z + 1] + (c[z + 2] + c[z + 3]); };
    for (int y = 0; y < height; ++y) {
        float* const d = out.data() + size_t(y) * width;
        if (mw == 1) {
            std::copy_n(c.begin(), width, d);
        } else {
            float v[4] = {};
            for (int i = 0; i < m / 4; ++i)
                for (int t = 0; t < 4; ++t) {
                    const int z = 4 * i + t;
                    p[z] = k == 1 ? g(z) : f(z);
                    // After this loop v[t] holds the m columns from t on. For k = 1, column z is
                    // added back here although p[z] is stored without it.
                    v[t] += k == 1 ? g(z) + c[z] : f(z);
                }
            int x0 = 0;
            for (; x0 + 3 < width; x0 += 4)
                for (int t = 0; t < 4; ++t) {
                    // z is the first column after the m columns in v[t]. Each lane then moves four
                    // columns on, to its window in the next group.
                    const int x = x0 + t, z = x + m;
                    if (k == 0) {
                        // The output must be stored before v[t] moves on. The partial sum entering
                        // at z comes in and the one at x, stored m columns earlier, goes out.
                        d[x] = v[t], p[z] = f(z), v[t] = (p[z] - p[x]) + v[t];
                    } else if (k == 1) {
                        // The output already contains c[z], so the next lane value starts from it:
                        // take off the four columns from x, then add the three after z. For a mask
                        // of 5 and x = 0, columns 0 to 4 become 4 to 7.
                        d[x] = v[t] + c[z], p[z] = g(z), v[t] = (d[x] - (c[x] + p[x])) + p[z];
                    } else if (k == 2) {
                        const float h = c[z] + c[z + 1];
                        d[x] = v[t] + h, p[z] = h + (c[z + 2] + c[z + 3]), v[t] = (p[z] - p[x]) + v[t];
                    } else {
                        const float h = (c[z + 1] + c[z + 2]) + c[z];
                        // For a mask of 3, m is 0 and z equals x, so p[z] must be written before
                        // p[x] is read. The difference is then zero, v[t] stays 0 and the output
                        // is h alone.
                        d[x] = v[t] + h, p[z] = h + c[z + 3], v[t] = (p[z] - p[x]) + v[t];
                    }
                }
            // The k columns after the lane's m columns, for the outputs left when fewer than four
            // remain. For k = 3 they are grouped from the left, unlike in the loop above.
            const auto headOf = [&](int t) {
                const int z = x0 + t + m;
                return k == 0 ? 0.0f : k == 1 ? c[z] : k == 2 ? c[z] + c[z + 1] : (c[z] + c[z + 1]) + c[z + 2];
            };
            if (width - x0 >= 2) {
                d[x0] = k == 0 ? v[0] : v[0] + headOf(0);
                d[x0 + 1] = k == 0 ? v[1] : v[1] + headOf(1);
                // Adding and then subtracting the same head is not idle in float: the sum may
                // round, and the reference must carry that rounding into the last output.
                v[0] = k == 0 ? v[2] : (v[2] + headOf(2)) - headOf(2);
                v[1] = k == 0 ? v[3] : (v[3] + headOf(3)) - headOf(3);
                x0 += 2;
            }
            // Three left over, as for a width of 7, means a pair and then this single output; x0
            // has moved by 2, so headOf(0) now belongs to the old lane 2.
            if (width - x0 == 1) d[x0] = k == 0 ? v[0] : v[0] + headOf(0);
        }
        // The column sums are carried from row to row with their rounding, while lanes and partial
        // sums start afresh. Nothing is updated after the last row, as no further source row
        // exists.
        for (int j = 0; j < n && y + 1 < height; ++j) c[j] += float(at(y + mh, j) - at(y, j));
    }
    return out;
}

template <class T, class D>
void checkLanes(const Form<T, D>& form, RvxiSize mask, int width, int height) {
    const int n = width + mask.width - 1, rows = height + mask.height - 1;
    std::vector<T> bordered(size_t(n) * rows);
    constexpr int top = std::numeric_limits<T>::max();
    // Seven samples in eight lie within 2 of the maximum. For 16u this takes windows of about 300
    // pixels past 2^24, where the order of additions shows.
    for (T& v : bordered) v = randomBits() % 8 ? T(top - randomBits() % 3) : T(randomBits());
    std::vector<float> dst(size_t(width) * height, 7.0f);
    int bytes = 0;
    ASSERT_EQ(rvxiSumWindowGetBufferSize({width, height}, mask, kDataType<T>, 1, &bytes), 0);
    const Buffer buffer(bytes);
    const T* first = bordered.data() + size_t((mask.height - 1) / 2) * n + (mask.width - 1) / 2;
    ASSERT_EQ(form.filter(first, n * int(sizeof(T)), dst.data(), width * 4, {width, height}, mask, rvxBorderInMem,
                          nullptr, buffer.data()),
              rvxStsNoError);
    // The vectors are compared for equality without tolerance, so each addition in laneSums has to
    // keep its order.
    EXPECT_EQ(dst, laneSums(bordered, width, height, mask))
        << form.filter.name << ", mask " << mask.width << " x " << mask.height << ", " << width << " x " << height;
}

TEST(SumWindow, OneChannelOf16BitsRunsFourLanes) {
    // Rows go four at a time where the buffer has room, the last group short of rows; the wide ROI under a mask two
    // rows high leaves no room, and goes a row at a time.
    const auto check = [](const auto& form) {
        // Each mask has more than 256 pixels, from 289 to 300, and the widths leave remainders 1,
        // 2, 0 and 3 modulo 4, with a width of 1 last. The ROI widths leave one, two or three
        // outputs after the groups of four.
        for (const RvxiSize mask :
             {RvxiSize{17, 17}, RvxiSize{6, 50}, RvxiSize{3, 100}, RvxiSize{20, 15}, RvxiSize{1, 300}})
            for (const int width : {1, 2, 3, 5, 6, 7, 11, 37})
                for (const int height : {1, 3, 4, 9}) checkLanes(form, mask, width, height);
        checkLanes(form, {200, 2}, 2000, 9);
    };
    check(kForms16u[0]);
    check(kForms16s[0]);
}

TEST(SumWindow, ChecksInOrder) {
    Rvx8u src[64] = {}, buffer[4096];
    Rvx32s dst[64] = {};
    for (const auto& form : kForms8u) {
        const auto call = [&](const Rvx8u* s, RvxiSize roi, RvxiSize mask, int border, const Rvx8u* value) {
            return form.filter(s, 8, dst + 20, 32, roi, mask, border, value, buffer);
        };
        // The null source and the border 0x100 are both wrong, so the status shows which check the
        // form makes first. The next two calls do the same with an empty ROI and an empty mask.
        EXPECT_EQ(call(nullptr, {2, 2}, {1, 1}, 0x100, src), form.typeFirst ? rvxStsBadBorder : rvxStsNullPointer);
        EXPECT_EQ(call(src, {0, 2}, {1, 1}, 0x10, src), form.typeFirst ? rvxStsBadBorder : rvxStsBadSize);
        EXPECT_EQ(call(src, {2, 2}, {0, 1}, 2, src), form.typeFirst ? rvxStsBadBorder : rvxStsBadMaskSize);
        // The random calls use 0xF6 as a valid border, so the missing constant is the error here.
        EXPECT_EQ(call(src, {2, 2}, {1, 1}, 0xF6, nullptr), rvxStsNullPointer);
        EXPECT_EQ(call(src, {2, 2}, {1, 1}, 0x15, src), rvxStsBadBorder);
    }
    EXPECT_TRUE(std::all_of(dst, dst + 64, [](Rvx32s v) { return v == 0; }));
}

}  // namespace
}  // namespace rvx::test
