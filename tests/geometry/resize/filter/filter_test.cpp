// The filter-based resize: its specification's rows, the built-in rows, and whole resizes against a plain model.
#include <rvxip/resize_filter.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "geometry/resize/filter/built_in.h"
#include "geometry/resize/filter/spec.h"
#include "support/every_mode.h"
#include "support/support.h"

namespace rvx::test {
namespace {

using resize_filter::FilterAxis;
using resize_filter::FilterSpec;

// The count starts at -1, so a query that fails without writing hands back a size no block can
// have. The check does not stop the test, so the caller goes on with whatever is returned.
int sizeOf(RvxiSize src, RvxiSize dst, int filter) {
    int bytes = -1;
    EXPECT_EQ(rvxiResizeFilterGetSize_8u_C1R(src, dst, filter, &bytes), rvxStsNoError);
    return bytes;
}

/// A specification in a block of exactly the reported size, one byte off alignment, against a guard page.
class Spec {
public:
    // The block must exist before the specification is built in it, so the size query runs in the
    // initializer list and the init call in the body. The same sizes and filter go to both,
    // because the reported size holds for that combination alone.
    Spec(RvxiSize src, RvxiSize dst, int filter) : block_(sizeOf(src, dst, filter), Guard::behind) {
        EXPECT_EQ(rvxiResizeFilterInit_8u_C1R(get(), src, dst, filter), rvxStsNoError);
    }
    RvxiResizeFilterSpec* get() const { return reinterpret_cast<RvxiResizeFilterSpec*>(block_.data()); }
    // Decodes the block anew at each call, so a test sees what the block holds at that moment,
    // also after a resize has run on it.
    FilterSpec fields() const { return resize_filter::specAt(get()); }

private:
    Buffer block_;
};

// Collects all taps of one phase in order. The row is one longer than twice the radius, and in the
// rows worked out below its first tap is zero.
std::vector<int> rowOf(const FilterAxis& axis, int phase) {
    std::vector<int> row(axis.taps);
    for (int t = 0; t < axis.taps; ++t) row[t] = resize_filter::coefAt(axis, phase, t);
    return row;
}

TEST(ResizeFilterSpec, ReportsBlockSizes) {
    // Filter 0 is Hann and 1 is Lanczos throughout these tests.
    EXPECT_EQ(sizeOf({1, 1}, {1, 1}, 0), 2224);
    EXPECT_EQ(sizeOf({8, 8}, {4, 4}, 1), 2768);
    // A sentinel: it must still be 7 afterwards, which shows that a refused query leaves the
    // caller's variable alone.
    int bytes = 7;
    // The products of the image sizes do not wrap: a block that cannot be described is refused.
    EXPECT_EQ(rvxiResizeFilterGetSize_8u_C1R({60000, 60000}, {50000, 50000}, 0, &bytes), rvxStsSizeOverflow);
    EXPECT_EQ(bytes, 7);
}

TEST(ResizeFilterSpec, SizeQueryOverflowsAtTheTopOfItsTypes) {
    // Each top side is tried as a square source, once with an equally large destination and once
    // with a destination of 8 by 8. A small destination must not hide the overflow that the source
    // alone causes.
    for (const int side : kTopSides)
        for (const RvxiSize dst : {RvxiSize{side, side}, RvxiSize{8, 8}})
            for (const RvxiResizeFilterType filter : {rvxResizeFilterHann, rvxResizeFilterLanczos}) {
                int bytes = 7;
                EXPECT_EQ(rvxiResizeFilterGetSize_8u_C1R({side, side}, dst, filter, &bytes), rvxStsSizeOverflow)
                    << side << " to " << dst.width << ", filter " << filter;
                EXPECT_EQ(bytes, 7);
            }
}

TEST(ResizeFilterSpec, RefusesBadArgumentsInOrder) {
    int bytes = 7;
    // Rows with several bad arguments fix the order of the checks. A zero width together with
    // filter 2 and a null result reports the size; filter 2 with a null result reports the filter;
    // the null pointer is reported only when the rest is valid.
    const struct {
        RvxiSize src, dst;
        int filter;
        bool nullSize;
        RvxStatus status;
    } cases[] = {
        {{0, 5}, {5, 5}, 2, true, rvxStsBadSize},      {{5, 5}, {5, -1}, 0, false, rvxStsBadSize},
        {{5, 5}, {5, 5}, 2, true, rvxStsNotSupported}, {{5, 5}, {5, 5}, -1, false, rvxStsNotSupported},
        {{5, 5}, {5, 5}, 1, true, rvxStsNullPointer},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rvxiResizeFilterGetSize_8u_C1R(c.src, c.dst, c.filter, c.nullSize ? nullptr : &bytes), c.status);
        EXPECT_EQ(bytes, 7);
    }
    Buffer block(4096);
    auto* pSpec = block.data<RvxiResizeFilterSpec>();
    // Init checks in another order than the size query: here the null block comes first, ahead of
    // the zero size and the unknown filter. The next call shows that size still comes before
    // filter.
    EXPECT_EQ(rvxiResizeFilterInit_8u_C1R(nullptr, {0, 0}, {5, 5}, 2), rvxStsNullPointer);
    EXPECT_EQ(rvxiResizeFilterInit_8u_C1R(pSpec, {5, 5}, {5, 0}, 2), rvxStsBadSize);
    EXPECT_EQ(rvxiResizeFilterInit_8u_C1R(pSpec, {5, 5}, {5, 5}, 2), rvxStsNotSupported);
    // One check after all the refused calls is enough, since none of them may write even a byte of
    // the block.
    EXPECT_TRUE(block.isUntouched());
}

TEST(ResizeFilterSpec, LiesAtTheFirstMultipleOf8AndFitsAtAnyAlignment) {
    const int bytes = sizeOf({8, 8}, {4, 4}, 1);
    const Image<uint8_t> src({8, 8});
    // Leads 0 to 63 take the block through each offset from a multiple of 8, eight times over. The
    // reported size must therefore include the bytes skipped to reach the aligned header, as a
    // lead of 1 skips seven.
    for (int lead = 0; lead < 64; ++lead) {
        SCOPED_TRACE(lead);
        // The block ends against an inaccessible page.
        const Buffer block(lead + bytes);
        auto* pSpec = reinterpret_cast<RvxiResizeFilterSpec*>(block.data() + lead);
        // Stops the test on failure, because the reads of the tag and header below need a
        // specification that was built.
        ASSERT_EQ(rvxiResizeFilterInit_8u_C1R(pSpec, {8, 8}, {4, 4}, 1), rvxStsNoError);
        EXPECT_EQ(tagOf(pSpec), resize_filter::tagFor(rvxResizeFilterLanczos));
        // The bytes ahead of the block belong to the caller, so aligning the header may move it
        // forward only.
        EXPECT_TRUE(block.isUntouched(0, lead));
        EXPECT_EQ(loadValue(reinterpret_cast<const int32_t*>(headerPlace(pSpec) + 156)), 3);
        Image<uint8_t> dst({4, 4});
        // The resize runs on the same shifted block, so its use of the block has to stay within
        // the reported size too. Only the status is checked here; pixels are compared in later
        // tests.
        EXPECT_EQ(rvxiResizeFilter_8u_C1R(src.data(), src.step(), {8, 8}, dst.data(), dst.step(), {4, 4}, pSpec),
                  rvxStsNoError);
    }
}

// In the listed cases start equals (src / dst - 1) / 2, the source position of the first
// destination pixel, and offset is the floor of start + phase * src / dst. For 5 to 3 at phase 1
// that is 1/3 + 5/3 = 2. For 50 to 100 at phase 0 it is -0.25, whose floor is -1. The coefficients
// of a row add up to 512.
TEST(ResizeFilterSpec, BuildsTheWorkedRows) {
    const struct {
        int src, dst, filter, phase;
        std::vector<int> row;
        float start = 0;
        int offset = 0;
    } cases[] = {
        {100, 50, 0, 0, {0, 0, 4, -12, -29, 66, 227, 227, 66, -29, -12, 4, 0}, 0.5f, 0},
        {100, 50, 1, 0, {0, 2, 8, -17, -34, 69, 228, 228, 69, -34, -17, 8, 2}, 0.5f, 0},
        {50, 100, 1, 0, {0, 4, -35, 139, 457, -68, 15}, -0.25f, -1},
        {50, 100, 1, 1, {0, 15, -68, 457, 139, -35, 4}, -0.25f, 0},
        {50, 100, 0, 0, {0, 1, -24, 132, 453, -58, 8}, -0.25f, -1},
        {50, 100, 0, 1, {0, 8, -58, 453, 132, -24, 1}, -0.25f, 0},
        {37, 37, 1, 0, {0, 0, 0, 512, 0, 0, 0}},
        {37, 37, 0, 0, {0, 0, 0, 512, 0, 0, 0}},
        {5, 3, 0, 1, {0, 4, -11, -31, 140, 308, 140, -31, -11, 4, 0}, 1.0f / 3.0f, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.src << " to " << c.dst << ", filter " << c.filter);
        // Height stays at 3, so only the horizontal axis has a ratio to describe.
        const Spec spec({c.src, 3}, {c.dst, 3}, c.filter);
        const FilterAxis axis = spec.fields().horizontal;
        EXPECT_EQ(rowOf(axis, c.phase), c.row);
        EXPECT_EQ(resize_filter::offsetAt(axis, c.phase), c.offset);
        // The start belongs to the whole axis and not to a phase, so it is compared along with the
        // first phase.
        if (c.phase == 0) {
            EXPECT_EQ(axis.start, c.start);
        }
    }
    // 4:1 with Hann rounds to 510: the middle pair rises, the outer zeros stay.
    const Spec spec({3, 40}, {3, 10}, 0);
    const FilterAxis axis = spec.fields().vertical;
    // Must hold before the row is indexed up to 24. The 25 taps are a radius of 3 * 4 = 12 on both
    // sides, plus one.
    ASSERT_EQ(axis.taps, 25);
    const auto row = rowOf(axis, 0);
    // Tap 0 is the extra zero, so the 24 taps that carry the filter are 1 to 24 and their middle
    // pair is 12 and 13. Raising each by one turns the sum of 510 into 512.
    EXPECT_EQ(row[12], 126);
    EXPECT_EQ(row[13], 126);
    EXPECT_EQ(row[0], 0);
    EXPECT_EQ(row[1], 0);
    EXPECT_EQ(row[24], 0);
    int sum = 0;
    for (int v : row) sum += v;
    EXPECT_EQ(sum, 512);
    // A ratio that is not whole: 3 * 1000 / 7 is 428.57, cut to a radius of 428, and 2 * 428 + 1
    // gives the 857 taps.
    const Spec wide({1000, 1}, {7, 1}, 1);
    EXPECT_EQ(wide.fields().horizontal.radius, 428);
    EXPECT_EQ(wide.fields().horizontal.taps, 857);
}

TEST(ResizeFilterBuiltIn, HasTheListedRows) {
    // These rows have 2 * radius entries and sum to 256, unlike the specification's rows with one
    // more tap and a sum of 512. Entry radius - 1 weighs the source pixel at the phase's offset:
    // in 3:5 phase 2 falls exactly on a source pixel, so entry 2 holds the full 256.
    const struct {
        int a, b, filter, phase;
        std::vector<int> row;
    } cases[] = {
        {10, 11, 0, 0, {0, -2, 9, 256, -8, 1}},
        {10, 11, 0, 3, {1, -17, 89, 210, -31, 4}},
        {10, 11, 0, 5, {2, -27, 153, 153, -27, 2}},
        {10, 11, 0, 10, {1, -8, 256, 9, -2, 0}},
        {10, 11, 1, 1, {1, -9, 34, 247, -23, 6}},
        {10, 11, 1, 2, {2, -16, 62, 234, -33, 7}},
        {1, 2, 1, 0, {2, -17, 69, 228, -34, 8}},
        {1, 2, 1, 1, {8, -34, 228, 69, -17, 2}},
        {3, 5, 0, 0, {0, -9, 50, 237, -26, 4}},
        {3, 5, 0, 2, {0, 0, 256, 0, 0, 0}},
        {2, 1, 0, 0, {0, 2, -6, -15, 33, 114, 114, 33, -15, -6, 2, 0}},
        {2, 1, 1, 0, {1, 4, -9, -17, 35, 114, 114, 35, -17, -9, 4, 1}},
        {3, 1, 0, 0, {0, 1, 0, -6, -10, 0, 31, 69, 86, 69, 31, 0, -10, -6, 0, 1, 0, 0}},
        {3, 1, 1, 0, {1, 3, 0, -8, -12, 0, 33, 68, 86, 68, 33, 0, -12, -8, 0, 3, 1, 0}},
        {4, 1, 0, 0, {0, 0, 1, 1, -1, -5, -8, -5, 7, 27, 48, 63, 63, 48, 27, 7, -5, -8, -5, -1, 1, 1, 0, 0}},
        {4, 1, 1, 0, {0, 1, 2, 1, -2, -7, -9, -5, 8, 28, 49, 62, 62, 49, 28, 8, -5, -9, -7, -2, 1, 2, 1, 0}},
        {5, 1, 0, 0, {0,  0,  1,  1,  0, -2, -4, -6, -5, 0, 10, 23, 37, 48, 50,
                      48, 37, 23, 10, 0, -5, -6, -4, -2, 0, 1,  1,  0,  0,  0}},
        {5, 1, 1, 0, {0,  1,  2,  1,  0, -3, -6, -8, -6, 0, 11, 24, 38, 48, 52,
                      48, 38, 24, 11, 0, -6, -8, -6, -3, 0, 1,  2,  1,  0,  0}},
        {4, 3, 0, 0, {2, -15, 22, 187, 81, -23, 2, 0}},
        {4, 3, 1, 1, {3, -6, -16, 147, 147, -16, -6, 3}},
        {5, 3, 0, 0, {1, 0, -18, 30, 142, 112, 0, -13, 2, 0}},
        {5, 3, 0, 1, {2, -6, -16, 71, 154, 71, -16, -6, 2, 0}},
        {5, 3, 1, 1, {5, -8, -18, 72, 154, 72, -18, -8, 5, 0}},
        {8, 3, 0, 0, {0, 1, 1, -3, -11, -4, 32, 79, 97, 65, 17, -9, -9, -1, 1, 0}},
        {8, 3, 1, 1, {0, 3, 1, -8, -14, 5, 50, 91, 91, 50, 5, -14, -8, 1, 3, 0}},
        {11, 10, 0, 0, {-5, 9, 232, 29, -10, 1}},
        {11, 10, 1, 1, {-2, -8, 226, 57, -21, 4}},
        {11, 10, 1, 4, {7, -34, 169, 141, -34, 7}},
        {3, 2, 0, 1, {1, -5, -16, 102, 163, 27, -18, 2}},
        {3, 2, 1, 0, {4, -23, 29, 163, 104, -18, -7, 4}},
        {9, 8, 1, 2, {2, -24, 198, 104, -31, 7}},
        {16, 9, 1, 4, {3, -1, -21, 22, 125, 125, 22, -21, -1, 3}},
        {15, 8, 1, 1, {4, -9, -18, 46, 132, 106, 13, -20, -1, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ":" << c.b << ", filter " << c.filter << ", phase " << c.phase);
        const auto* table = resize_filter::builtInRowsFor(c.a, c.b, c.filter);
        ASSERT_NE(table, nullptr);
        // Guards the copy below, which takes as many entries as the expected row has.
        ASSERT_EQ(int(c.row.size()), 2 * table->radius);
        const std::vector<int> row(table->rows[c.phase].begin(), table->rows[c.phase].begin() + c.row.size());
        EXPECT_EQ(row, c.row);
    }
    // Covers each phase of each table, including those not listed above. With a sum of 256 a flat
    // area keeps its value: for pixels of 100, (25600 + 128) >> 8 is 100 again.
    for (const auto& tables : resize_filter::kBuiltInRows)
        for (const auto& table : tables)
            for (int i = 0; i < table.dstPeriod; ++i) {
                int sum = 0;
                for (int t = 0; t < 2 * table.radius; ++t) sum += table.rows[i][t];
                EXPECT_EQ(sum, 256) << table.srcPeriod << ":" << table.dstPeriod << " phase " << i;
            }
}

/// The resize as a plain model: columns, then rows, each tap clamped into its image.
std::vector<uint8_t> modelResize(const Image<uint8_t>& src, RvxiSize dstSize, const FilterSpec& spec) {
    // The model takes its coefficients from the given specification, so it tests how they are
    // applied and not whether they are right.
    const FilterAxis &v = spec.vertical, &h = spec.horizontal;
    const int ws = src.width(), hs = src.height(), wd = dstSize.width, hd = dstSize.height;
    // Taps beyond an edge repeat the edge pixel. The index is 64-bit because it is negative for
    // the first pixels and passes the end for the last.
    const auto clampTo = [](int64_t i, int n) { return int(std::clamp<int64_t>(i, 0, n - 1)); };
    const auto clampByte = [](int64_t s) { return uint8_t(std::clamp<int64_t>(s, 0, 255)); };
    // The intermediate image has the source's width and the destination's height. It holds bytes,
    // so the column pass is rounded and clamped before the row pass reads it; swapping the passes
    // or keeping more precision would change pixels.
    std::vector<uint8_t> mid(int64_t{ws} * hd), out(int64_t{wd} * hd);
    const bool columns = !resize_filter::isIdentity(v), rows = !resize_filter::isIdentity(h);
    for (int y = 0; y < hd; ++y)
        for (int x = 0; x < ws; ++x) {
            // An identity axis is copied without any arithmetic.
            if (!columns) {
                mid[y * ws + x] = src(x, y);
                continue;
            }
            const int i = y % v.dstPeriod;
            // Whole periods advance by srcPeriod source pixels, and the phase adds its own offset.
            // With the 5:3 row above, position 4 is phase 1 of period 1: 5 + 2 - 5 = 2 is its
            // first tap, which puts the peak at tap 5 on source pixel 7.
            const int64_t first = int64_t{y / v.dstPeriod} * v.srcPeriod + resize_filter::offsetAt(v, i) - v.radius;
            int64_t sum = 0;
            for (int t = 0; t < v.taps; ++t) sum += resize_filter::coefAt(v, i, t) * src(x, clampTo(first + t, hs));
            // Adding half of 512 rounds to nearest. Negative coefficients can push the sum below 0
            // or above 255, hence the clamp after the shift.
            mid[y * ws + x] = clampByte((sum + 256) >> 9);
        }
    // Built-in rows are looked up for the horizontal axis only; the column pass uses the
    // specification's coefficients even when its ratio has a table.
    const auto* table = resize_filter::builtInRowsFor(h.srcPeriod, h.dstPeriod, spec.filterType);
    // A table serves whole steps only, and the pixels left over at the right end take the general
    // path. With a step of 8, a width of 20 would give 16 covered pixels. Without a table nothing
    // is covered.
    const int covered = table ? wd - wd % table->step : 0;
    for (int y = 0; y < hd; ++y)
        for (int x = 0; x < wd; ++x) {
            const uint8_t* row = &mid[int64_t{y} * ws];
            if (!rows) {
                out[y * wd + x] = row[x];
                continue;
            }
            const int i = x % h.dstPeriod;
            const int64_t first = int64_t{x / h.dstPeriod} * h.srcPeriod + resize_filter::offsetAt(h, i) - h.radius;
            int64_t sum = 0;
            if (x < covered) {
                // The table has no entry for tap 0, so tap t reads entry t - 1. Its sum of 256
                // needs a shift of 8, where the other branch shifts by 9. The two can differ by
                // one: for 2:1 Hann and a single pixel of 255, weight 114 gives 114 but weight 227
                // gives 113.
                for (int t = 1; t <= 2 * h.radius; ++t) sum += table->rows[i][t - 1] * row[clampTo(first + t, ws)];
                out[y * wd + x] = clampByte((sum + 128) >> 8);
            } else {
                for (int t = 0; t < h.taps; ++t) sum += resize_filter::coefAt(h, i, t) * row[clampTo(first + t, ws)];
                out[y * wd + x] = clampByte((sum + 256) >> 9);
            }
        }
    return out;
}

/// Resizes a one-row image whose only lit pixel is `lit`.
std::vector<int> resizedPulse(int src, int dst, int lit, int filter) {
    // A single row keeps the vertical axis an identity. Each output pixel then shows the one
    // weight that meets the lit pixel, scaled by 255, with negative weights clamped to 0.
    const Image<uint8_t> image({src, 1}, 1, [lit](int x, int, int) { return x == lit ? 255 : 0; });
    Image<uint8_t> out({dst, 1});
    const Spec spec({src, 1}, {dst, 1}, filter);
    EXPECT_EQ(rvxiResizeFilter_8u_C1R(image.data(), image.step(), image.size(), out.data(), out.step(), out.size(),
                                      spec.get()),
              rvxStsNoError);
    std::vector<int> pixels;
    for (int x = 0; x < dst; ++x) pixels.push_back(out(x, 0));
    return pixels;
}

// Take 16 to 8 with Hann and pixel 8 lit. Output 4 has offset 8, so entry 5 of the 2:1 row
// applies: (114 * 255 + 128) >> 8 = 114. Output 3 has offset 6 and meets entry 7, which is 33.
// Output 2 meets -6 and stays 0.
TEST(ResizeFilter, GivesTheWorkedRows) {
    const struct {
        int src, dst, lit, filter;
        std::vector<int> pixels;
    } cases[] = {
        {10, 11, 5, 0, {0, 0, 0, 4, 0, 152, 183, 0, 4, 0, 0}},
        {10, 11, 5, 1, {0, 0, 0, 8, 0, 156, 185, 0, 7, 0, 0}},
        {8, 16, 4, 0, {0, 0, 0, 0, 4, 0, 0, 66, 226, 226, 66, 0, 0, 4, 0, 0}},
        {8, 16, 4, 1, {0, 0, 0, 2, 8, 0, 0, 69, 227, 227, 69, 0, 0, 8, 2, 0}},
        {16, 8, 8, 0, {0, 0, 0, 33, 114, 0, 2, 0}},
        {16, 8, 8, 1, {0, 1, 0, 35, 114, 0, 4, 0}},
        {11, 10, 5, 0, {0, 0, 2, 0, 138, 138, 0, 2, 0, 0}},
        {11, 10, 5, 1, {0, 0, 6, 0, 140, 140, 0, 6, 0, 0}},
        {32, 8, 14, 1, {0, 1, 0, 62, 8, 0, 0, 0}},
        {20, 5, 14, 1, {0, 1, 0, 62, 7}},
        {12, 4, 4, 1, {0, 86, 0, 0}},
        {20, 15, 10, 0, {0, 0, 0, 0, 0, 2, 0, 144, 81, 0, 1, 0, 0, 0, 0}},
        {24, 9, 12, 1, {0, 0, 3, 0, 91, 19, 0, 0, 0}},
        {12, 8, 6, 0, {0, 0, 0, 27, 162, 0, 2, 0}},
        {12, 8, 6, 1, {0, 0, 0, 29, 162, 0, 4, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(resizedPulse(c.src, c.dst, c.lit, c.filter), c.pixels)
            << c.src << " to " << c.dst << ", filter " << c.filter;
}

TEST(ResizeFilter, RefusesBadArgumentsInOrder) {
    const Spec spec({8, 8}, {4, 4}, 0);
    Image<uint8_t> src({8, 8}), dst({4, 4});
    const RvxiSize s = src.size(), d = dst.size();
    // Each early row leaves the later arguments bad as well, which fixes the order: pointers,
    // source step, source size, destination step, destination size, and last whether the sizes
    // match the specification. A width of 9 over a step of 8 is therefore reported as a bad
    // specification.
    const struct {
        bool nullSpec;
        int srcStep;
        RvxiSize srcSize;
        int dstStep;
        RvxiSize dstSize;
        RvxStatus status;
    } cases[] = {
        {true, 0, {0, 0}, 0, {0, 0}, rvxStsNullPointer}, {false, 0, {0, 0}, 0, {0, 0}, rvxStsBadStep},
        {false, 8, {8, 0}, 0, {0, 0}, rvxStsBadSize},    {false, 8, s, 0, {0, 0}, rvxStsBadStep},
        {false, 8, s, 4, {0, 4}, rvxStsBadSize},         {false, 8, {9, 8}, 4, d, rvxStsBadSpec},
        {false, 8, s, 4, {4, 5}, rvxStsBadSpec},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rvxiResizeFilter_8u_C1R(src.data(), c.srcStep, c.srcSize, dst.data(), c.dstStep, c.dstSize,
                                          c.nullSpec ? nullptr : spec.get()),
                  c.status);
    EXPECT_EQ(rvxiResizeFilter_8u_C1R(nullptr, 8, s, dst.data(), 4, d, spec.get()), rvxStsNullPointer);
    EXPECT_TRUE(dst.isUntouched());
    // A block whose tag was overwritten.
    Buffer block(sizeOf({8, 8}, {4, 4}, 0));
    auto* pSpec = block.data<RvxiResizeFilterSpec>();
    ASSERT_EQ(rvxiResizeFilterInit_8u_C1R(pSpec, s, d, 0), rvxStsNoError);
    // Sizes, steps and pointers are valid in the next call, so the tag is the only thing left to
    // refuse.
    storeValue(reinterpret_cast<uint32_t*>(pSpec), 0u);
    EXPECT_EQ(rvxiResizeFilter_8u_C1R(src.data(), src.step(), s, dst.data(), dst.step(), d, pSpec), rvxStsBadSpec);
    EXPECT_TRUE(dst.isUntouched());
}

void expectModel(RvxiSize srcSize, RvxiSize dstSize, int filter, Shape shape = {0, 0}) {
    SCOPED_TRACE(testing::Message() << srcSize.width << "x" << srcSize.height << " to " << dstSize.width << "x"
                                    << dstSize.height << ", filter " << filter);
    // The specification is built for the same sizes and filter as the call, since a mismatch would
    // be refused.
    const Spec spec(srcSize, dstSize, filter);
    const Image<uint8_t> src(shape.resized(srcSize.width, srcSize.height), 1, randomValue<uint8_t>);
    Image<uint8_t> dst(shape.resized(dstSize.width, dstSize.height));
    ASSERT_EQ(rvxiResizeFilter_8u_C1R(src.data(), src.step(), srcSize, dst.data(), dst.step(), dstSize, spec.get()),
              rvxStsNoError);
    // The fields are decoded after the resize, so the call must have left the coefficients in the
    // block intact.
    const auto expected = modelResize(src, dstSize, spec.fields());
    expectPixels("resized", dst, [&](int x, int y, int) { return expected[int64_t{y} * dstSize.width + x]; });
}

TEST(ResizeFilter, MatchesTheModel) {
    // The sizes mix an unchanged image, one axis unchanged at a time, ratios with and without a
    // listed table, strong reductions such as 1000 to 7, and images of one pixel, where each tap
    // is clamped to the same source pixel.
    const struct {
        RvxiSize src, dst;
    } cases[] = {
        {{37, 23}, {37, 23}}, {{40, 30}, {40, 15}}, {{30, 40}, {15, 40}}, {{67, 45}, {33, 30}},
        {{27, 9}, {24, 27}},  {{15, 7}, {20, 3}},   {{9, 64}, {12, 64}},  {{130, 5}, {7, 11}},
        {{1000, 2}, {7, 3}},  {{21, 17}, {23, 41}}, {{200, 3}, {199, 3}}, {{193, 4}, {96, 12}},
        {{1, 1}, {3, 2}},     {{2, 90}, {1, 1}},    {{48, 3}, {25, 2}},   {{36, 36}, {16, 48}},
    };
    // With the guard in front, taps before the first pixel must be clamped and not read.
    for (const auto& c : cases)
        for (int filter = 0; filter < 2; ++filter) expectModel(c.src, c.dst, filter, {0, 0, 3, Guard::inFront});
}

TEST(ResizeFilter, IsTheSameInEveryCallersMode) {
    const struct {
        RvxiSize src, dst;
    } cases[] = {
        {{37, 19}, {25, 13}}, {{19, 37}, {13, 25}}, {{25, 13}, {37, 19}}, {{1000, 3}, {7, 3}}, {{7, 9}, {7, 9}}};
    for (const auto& c : cases)
        for (int filter = 0; filter < 2; ++filter) {
            SCOPED_TRACE(testing::Message() << c.src.width << "x" << c.src.height << " to " << c.dst.width << "x"
                                            << c.dst.height << ", filter " << filter);
            // The source is a fixed pattern made once outside the lambda, so the runs differ in
            // nothing but the mode.
            const Image<uint8_t> src({c.src.width, c.src.height}, 1,
                                     [](int x, int y, int) { return (x * 37 + y * 101) % 256; });
            // Builds the specification again in each run, so the computation of the coefficients
            // is compared across modes as well as the resize.
            const auto resized = [&] {
                const Spec spec(c.src, c.dst, filter);
                Image<uint8_t> dst({c.dst.width, c.dst.height});
                EXPECT_EQ(
                    rvxiResizeFilter_8u_C1R(src.data(), src.step(), c.src, dst.data(), dst.step(), c.dst, spec.get()),
                    rvxStsNoError);
                return dst;
            };
            expectTheDefaultsInEveryMode([&] { return bytesOf(sizeOf(c.src, c.dst, filter), resized()); });
        }
}

TEST(ResizeFilter, LivesThroughRandomSizes) {
    for (int round = 0; round < 60; ++round) {
        // The inner draw picks the upper limit: usually 80, now and then 400, which keeps most
        // rounds quick.
        const auto length = [] { return randomIn<int>(1, randomIn<int>(0, 3) ? 80 : 400); };
        const RvxiSize src{length(), length()};
        RvxiSize dst{length(), length()};
        // Every third round derives the width from a ratio of small numbers. The added 1 keeps it
        // positive when the division gives 0, as in 1 * 1 / 5, and moves it off the exact ratio:
        // 80 * 1 / 2 + 1 is 41.
        if (round % 3 == 0) dst = {src.width * randomIn<int>(1, 5) / randomIn<int>(1, 5) + 1, dst.height};
        const Shape shape{0, 0, randomIn<int>(0, 9), randomIn<int>(0, 1) ? Guard::inFront : Guard::behind,
                          randomIn<int>(0, 3)};
        expectModel(src, dst, randomIn<int>(0, 1), shape);
    }
}

}  // namespace
}  // namespace rvx::test
