// The box filter of doubles with its borders in memory, against its rules of addition written out plainly.
#include <rvxip/box.h>

#include <cmath>
#include <cstring>
#include <sstream>
#include <vector>

#include "running.h"
#include "support/support.h"

namespace rvx::test {
namespace {

/// The row sums of one window row s, by the rule of the mask width.
std::vector<double> rowSums(const std::vector<double>& s, int width, int mw, int mh, bool lastRow, bool unaligned) {
    // The result is compared bit for bit, so the brackets in each branch matter as much as the
    // terms. The row s holds width + mw - 1 values, enough for the last window.
    std::vector<double> r(width);
    if (mh >= 2 && mw == 3) {
        for (int x = 0; x < width; ++x) r[x] = (s[x] + s[x + 1]) + s[x + 2];
    } else if (mh >= 2 && mw == 5) {
        for (int x = 0; x < width; ++x) r[x] = ((s[x] + s[x + 1]) + (s[x + 2] + s[x + 3])) + s[x + 4];
    } else if (mh >= 2 && mw >= 4) {
        // Two running sums, through the even and the odd columns.
        for (int o = 0; o < 2 && o < width; ++o) {
            double p = 0;
            // With mw = 6 a row other than the last starts as ((s0 + (s1 + s2)) + (s3 + s4)) + s5,
            // and the last row as ((s0 + s1) + (s2 + s3)) + (s4 + s5).
            if (!lastRow) {
                p = s[o];
                for (int j = 1; 2 * j <= mw - 2; ++j) p = p + (s[o + 2 * j - 1] + s[o + 2 * j]);
                if (mw % 2) p = p + s[o + mw - 2];
                r[o] = p + s[o + mw - 1];
            } else {
                // An odd mask leaves one value over, which is taken first. With mw = 7 the sum is
                // ((s0 + (s1 + s2)) + (s3 + s4)) + (s5 + s6).
                const int from = mw % 2 ? o + 1 : o + 2;
                p = mw % 2 ? s[o] : s[o] + s[o + 1];
                for (int k = from; k <= o + mw - 4; k += 2) p = p + (s[k] + s[k + 1]);
                r[o] = p + (s[o + mw - 2] + s[o + mw - 1]);
            }
            // Each step drops two columns and takes in two, so a sum stays on its own parity. The
            // last row subtracts both before it adds the new pair; the others add one first.
            for (int x = o; x + 2 < width; x += 2) {
                if (!lastRow) r[x + 2] = (((r[x] + s[x + mw]) - s[x + 1]) - s[x]) + s[x + mw + 1];
                else r[x + 2] = ((r[x] - s[x + 1]) - s[x]) + (s[x + mw] + s[x + mw + 1]);
            }
        }
        // This replaces the value that the loop has just stored for the last column, starting
        // again from r[x - 2] but with the leaving columns added as a pair.
        const int x = width - 1;
        if (lastRow && unaligned && mw % 2 == 0 && width % 2 == 1 && width >= 3)
            r[x] = (r[x - 2] - (s[x - 2] + s[x - 1])) + (s[x + mw - 2] + s[x + mw - 1]);
    } else {
        // Masks one or two wide, and masks of a single row, come here.
        r = runningSums(s, width, mw);
    }
    return r;
}

double randomDouble() {
    if (randomBits() % 50 == 0) return -0.0;
    // Large values make every association show in the last bits.
    if (randomBits() % 6 == 0) return std::ldexp(randomBits() % 2 ? 1.0 : -1.0, 54);
    // The cast to a signed type comes before the subtraction, which would wrap in an unsigned one.
    // The exponents spread the magnitudes, so that sums round.
    return std::ldexp(double(int64_t(randomBits() % 2000001) - 1000000), randomIn(-30, 10));
}

bool check(RvxiSize roi, RvxiSize mask, RvxiPoint anchor, int padding, int oddBytes) {
    const int w = roi.width, h = roi.height, mw = mask.width, mh = mask.height;
    const Shape shape{w + mw - 1, h + mh - 1, padding, randomIn(0, 1) ? Guard::behind : Guard::inFront, oddBytes};
    const Image<Rvx64f> src(shape, 1, randomDouble);
    Image<Rvx64f> dst(shape.resized(w, h), 1);
    const Image<Rvx64f> before(dst);
    const auto origin = reinterpret_cast<const uint8_t*>(src.data());
    // The filter steps back by the anchor to find the window's corner. Moving the pointer forward
    // by the same amount keeps the windows on the image, even for an anchor outside the mask.
    const auto pSrc = reinterpret_cast<const Rvx64f*>(origin + anchor.x * 8 + int64_t(anchor.y) * src.step());
    std::ostringstream what;
    what << "roi " << w << " x " << h << ", mask " << mw << " x " << mh << ", anchor " << anchor.x << ", " << anchor.y
         << ", steps " << src.step() << ", " << dst.step();
    EXPECT_EQ(rvxiFilterBox_64f_C1R(pSrc, src.step(), dst.data(), dst.step(), roi, mask, anchor), rvxStsNoError)
        << what.str();

    // Alignment is judged at the corner of the windows and not at pSrc, which an odd anchor.x
    // moves by 8 bytes.
    const auto aligned = [](const void* p) { return reinterpret_cast<uintptr_t>(p) % 16 == 0; };
    const bool unaligned = !aligned(origin) || !aligned(dst.data()) || src.step() % 16 || dst.step() % 16;
    const auto row = [&](int i) {
        std::vector<double> s(w + mw - 1);
        for (int j = 0; j < w + mw - 1; ++j) s[j] = src(j, i);
        return rowSums(s, w, mw, mh, i == h + mh - 2, unaligned);
    };
    const double recip = 1.0 / (double(mw) * double(mh));
    std::vector<std::vector<double>> sums;
    for (int i = 0; i < h + mh - 1; ++i) sums.push_back(row(i));
    const auto means = columnMeans(sums, h, mh, recip);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double got = dst(x, y);
            // Comparing bytes also tells -0.0 from 0.0, which == would take as equal.
            if (std::memcmp(&got, &means[y][x], 8) == 0) continue;
            ADD_FAILURE() << what.str() << ": (" << x << ", " << y << ") is " << got << ", not " << means[y][x];
            return false;
        }
    return true;
}

TEST(Box64f, FollowsItsRulesOfAddition) {
    // The widths reach every branch of rowSums: 3 and 5 have their own, 1 and 2 use the plain
    // running sums, and the others the pair of sums.
    const int widths[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13};
    for (int i = 0; i < 400; ++i) {
        const RvxiSize mask{widths[randomBits() % std::size(widths)], randomIn(0, 3) ? randomIn(1, 6) : 11};
        const RvxiSize roi{randomIn(1, 3) == 1 ? randomIn(1, 4) : randomIn(1, 40), randomIn(1, 3 * mask.height)};
        const RvxiPoint anchor{randomIn(-5, mask.width + 4), randomIn(-5, mask.height + 4)};
        // An odd offset of 8 keeps doubles aligned to 8 bytes but not to 16; an offset of 1 breaks
        // both.
        if (!check(roi, mask, anchor, randomIn(0, 2), randomIn(0, 1) ? 0 : 8 * randomIn(0, 2) + randomIn(0, 1))) break;
    }
}

TEST(Box64f, ChecksInOrder) {
    double src[64] = {}, dst[64] = {};
    const auto call = [&](const double* s, double* d, int srcStep, int dstStep, RvxiSize roi, RvxiSize mask) {
        return rvxiFilterBox_64f_C1R(s, srcStep, d, dstStep, roi, mask, {1, 1});
    };
    // Each call also breaks rules that are checked later, so its status shows which check comes
    // first: pointers, then sizes, then steps.
    EXPECT_EQ(call(nullptr, dst, 0, 0, {0, 0}, {0, 0}), rvxStsNullPointer);
    EXPECT_EQ(call(src, nullptr, 0, 0, {0, 0}, {0, 0}), rvxStsNullPointer);
    EXPECT_EQ(call(src, dst, 0, 0, {0, 1}, {3, 3}), rvxStsBadSize);
    EXPECT_EQ(call(src, dst, 0, 0, {2, 2}, {0, 3}), rvxStsBadSize);
    // Two pixels under a mask of three read 2 + 3 - 1 = 4 doubles a row, so 32 bytes is the least
    // source step and 31 is refused.
    EXPECT_EQ(call(src, dst, 8 * 4 - 1, 16, {2, 2}, {3, 3}), rvxStsBadStep);
    EXPECT_EQ(call(src, dst, 8 * 4, 15, {2, 2}, {3, 3}), rvxStsBadStep);
    // The row length 0x7FFFFFF0 + 0x7FFFFFF0 - 1 does not fit in 32 bits, where it would wrap to
    // -33 and make a step of any size look long enough.
    EXPECT_EQ(call(src, dst, 1 << 30, 16, {0x7FFFFFF0, 2}, {0x7FFFFFF0, 3}), rvxStsBadStep);
    EXPECT_TRUE(std::all_of(dst, dst + 64, [](double v) { return v == 0; }));
    // With anchor (1, 1) and four doubles a row, the windows start at src + 4, and their 4 x 4
    // pixels end at src + 19, inside the array.
    EXPECT_EQ(call(src + 9, dst, 8 * 4, 16, {2, 2}, {3, 3}), rvxStsNoError);
}

}  // namespace
}  // namespace rvx::test
