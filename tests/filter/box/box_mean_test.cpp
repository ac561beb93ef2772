// The box means of floats by mask width, out of place and in place, against their orders of addition written out
// plainly, and against exact sums where every sum is exact.
#include "filter/box/box_mean.h"

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstring>
#include <sstream>
#include <vector>

#include "filter/box/box.h"
#include "running.h"
#include "support/support.h"

namespace rvx::test {
namespace {

using Grid = std::vector<std::vector<float>>;

/// How the kernel of a table entry forms its row sums.
enum class Kind { running, fours, direct, eights };

Kind kindOf(int entry) {
    if (entry == 0) return Kind::running;
    if (entry == 1 || entry == 2 || entry == 4 || entry == 6) return Kind::fours;
    return entry % 2 && entry <= 15 ? Kind::direct : Kind::eights;
}

/// The sum of n values from p on, neighbours paired first: ((v0 + v1) + (v2 + v3)) + v4.
float pairwise(const float* p, int n) {
    if (n == 1) return p[0];
    const int half = int(std::bit_floor(unsigned(n - 1)));
    return pairwise(p, half) + pairwise(p + half, n - half);
}

/// Sums carried over groups of g columns, each column taking a values afresh: h = K + (the last a values of its
/// window), and the carry of the column g to the right K = h + (the g - a values after them - the g leaving values).
std::vector<float> carriedSums(const std::vector<float>& v, int w, int mw, int g, int a) {
    std::vector<float> r(w);
    float carry[8] = {};
    const int count = mw - a, groups = count / g;
    for (int j = 0; j < g && j < w; ++j) {
        float c = 0;
        for (int k = 0; k < groups; ++k) {
            const float group = pairwise(&v[j + k * g], g);
            c = g == 4 && k == 0 ? group : c + group;
        }
        if (groups * g < count) {
            float rest = v[j + groups * g];
            for (int k = groups * g + 1; k < count; ++k) rest = rest + v[j + k];
            c = c + rest;
        }
        carry[j] = c;
    }
    for (int x = 0; x < w; ++x) {
        float& k = carry[x % g];
        r[x] = a > 0 ? k + pairwise(&v[x + mw - a], a) : k;
        if (x + g >= w) continue;
        k = a < g ? r[x] + (pairwise(&v[x + mw], g - a) - pairwise(&v[x], g)) : r[x] - pairwise(&v[x], g);
    }
    return r;
}

std::vector<float> rowSums(int entry, const std::vector<float>& v, int w, int mw, bool lastRow) {
    switch (kindOf(entry)) {
    case Kind::running: return mw == 1 ? std::vector<float>(v.begin(), v.begin() + w) : runningSums(v, w, mw);
    case Kind::fours: return carriedSums(v, w, mw, 4, mw % 4 == 0 && lastRow ? 4 : mw % 4);
    case Kind::eights: return carriedSums(v, w, mw, 8, 8);
    case Kind::direct: break;
    }
    // From 11 on, the first and the last entry - 8 values of a window are grouped apart.
    std::vector<float> r(w);
    const int n = entry;
    for (int x = 0; x < w; ++x)
        r[x] = n <= 9 ? pairwise(&v[x], n)
                      : (pairwise(&v[x], n - 8) + pairwise(&v[x + n - 8], 16 - n)) + pairwise(&v[x + 8], n - 8);
    return r;
}

float recipOf(int entry, int mw, int mh) {
    if (entry == 3) return float(1.0 / (3.0 * mh));
    if (entry == 5) return 0.2f / float(mh);
    return 1.0f / (float(mw) * float(mh));
}

Grid expectedMeans(int entry, const Grid& rows, int w, int h, int mw, int mh) {
    if (mh == 1) entry = 0;  // the general kernel takes masks one row high
    Grid sums;
    for (int i = 0; i < h + mh - 1; ++i) sums.push_back(rowSums(entry, rows[i], w, mw, i == h + mh - 2));
    return columnMeans(sums, h, mh, recipOf(entry, mw, mh));
}

float randomFloat() {
    if (randomBits() % 50 == 0) return -0.0f;
    if (randomBits() % 6 == 0) return std::ldexp(randomBits() % 2 ? 1.0f : -1.0f, 26);
    return std::ldexp(float(int(randomBits() % 200001) - 100000), randomIn(-20, 4));
}

bool same(float a, float b) { return std::memcmp(&a, &b, 4) == 0; }

/// How far apart the ring rows of an entry lie: roi.width rounded up to a multiple of 1, 4 or 8.
int64_t ringStride(int entry, int w) {
    const int multiple = kindOf(entry) == Kind::running ? 1 : kindOf(entry) == Kind::fours ? 4 : 8;
    return (w + multiple - 1) / multiple * multiple;
}

/// The floats of the ring that a kernel uses in place: m - 1 ring rows, then one row.
int64_t ringFloats(int entry, RvxiSize roi, RvxiSize mask) {
    if (mask.height == 1) return mask.width;
    return (std::min(mask.height, roi.height) - 1) * ringStride(entry, roi.width) + roi.width;
}

/// One call of a table entry against `expected` (the plain model when null), on guarded images and a guarded ring of
/// exactly the size the kernel needs.
bool check(int entry, RvxiSize roi, RvxiSize mask, bool inPlace, const std::function<float()>& value,
           const std::function<float(int, int, int, int)>& expected = nullptr) {
    const int w = roi.width, h = roi.height, mw = mask.width, mh = mask.height;
    const Shape shape{w + mw - 1, h + mh - 1, randomIn(0, 2), randomIn(0, 1) ? Guard::behind : Guard::inFront, 0};
    Image<Rvx32f> src(shape, 1, value);
    Grid rows(h + mh - 1, std::vector<float>(w + mw - 1));
    for (int i = 0; i < h + mh - 1; ++i)
        for (int j = 0; j < w + mw - 1; ++j) rows[i][j] = src(j, i);
    const Grid model = expected ? Grid{} : expectedMeans(entry, rows, w, h, mw, mh);
    const auto want = [&](int x, int y) { return expected ? expected(x, y, mw, mh) : model[y][x]; };
    std::ostringstream what;
    what << "entry " << entry << (inPlace ? ", in place" : ", out of place") << ", roi " << w << " x " << h << ", mask "
         << mw << " x " << mh;
    if (inPlace) {
        const Image<Rvx32f> before(src);
        const int ox = (mw - 1) / 2, oy = (mh - 1) / 2;
        Buffer buffer(ringFloats(entry, roi, mask) * 4, randomIn(0, 1) ? Guard::behind : Guard::inFront);
        filter::box::boxMeanInPlaceTab[entry](src.data(ox, oy), src.step(), roi, mask, buffer.data<float>());
        for (int i = 0; i < h + mh - 1; ++i)
            for (int j = 0; j < w + mw - 1; ++j) {
                const bool inRoi = i >= oy && i < oy + h && j >= ox && j < ox + w;
                const float v = inRoi ? want(j - ox, i - oy) : before(j, i);
                if (same(src(j, i), v)) continue;
                ADD_FAILURE() << what.str() << ": (" << j << ", " << i << ") is " << src(j, i) << ", not " << v;
                return false;
            }
        // Only the first roi.width floats of each ring row are the kernel's.
        const int64_t stride = ringStride(entry, w);
        for (int r = 0; mh > 1 && r + 1 < std::min(mh, h); ++r)
            EXPECT_TRUE(buffer.isUntouched((r * stride + w) * 4, (stride - w) * 4)) << what.str() << ", ring row " << r;
        return true;
    }
    Image<Rvx32f> dst(shape.resized(w, h), 1);
    filter::box::boxMeanTab[entry](src.data(), src.step(), dst.data(), dst.step(), roi, mask);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (same(dst(x, y), want(x, y))) continue;
            ADD_FAILURE() << what.str() << ": (" << x << ", " << y << ") is " << dst(x, y) << ", not " << want(x, y);
            return false;
        }
    return true;
}

/// A mask width that the entry serves: mostly its own, else one of the same scheme.
int widthFor(int entry) {
    switch (kindOf(entry)) {
    case Kind::running: return randomIn(0, 4) ? randomIn(1, 9) : randomIn(10, 40);
    case Kind::fours: return randomIn(0, 2) ? entry : entry % 4 + 4 * randomIn(entry % 4 ? 0 : 1, 6);
    case Kind::eights: return randomIn(0, 2) ? entry : randomIn(8, 40);
    case Kind::direct: break;
    }
    return entry;
}

TEST(BoxMean, EveryEntryFollowsItsOrderOfAdditionInAndOutOfPlace) {
    for (int i = 0; i < 1500; ++i) {
        const int entry = i % 24;
        RvxiSize mask{widthFor(entry), randomIn(0, 3) ? randomIn(2, 6) : 13};
        if (entry == 0 && randomIn(0, 3) == 0) mask.height = 1;
        if (mask.width == 1 && mask.height == 1) mask.height = 2;
        const RvxiSize roi{randomIn(1, 3) == 1 ? randomIn(1, 9) : randomIn(1, 70), randomIn(1, 3 * mask.height)};
        if (!check(entry, roi, mask, randomIn(0, 1), randomFloat)) break;
    }
}

TEST(BoxMean, SmallIntegersGiveTheExactMeans) {
    // Every carry, row sum and accumulator is exact, so each kernel gives recip * S, whatever its order.
    const auto small = [] { return float(randomIn(-1000, 1000)); };
    for (int i = 0; i < 400; ++i) {
        const int entry = i % 24;
        const RvxiSize mask{widthFor(entry), randomIn(2, 9)};
        const RvxiSize roi{randomIn(1, 40), randomIn(1, 20)};
        // The source's values, kept in the order that the image is filled: row by row.
        std::vector<float> values;
        const auto replay = [&, n = size_t(0)]() mutable {
            if (n == values.size()) values.push_back(small());
            return values[n++];
        };
        const int rowWidth = roi.width + mask.width - 1;
        const auto exact = [&](int x, int y, int mw, int mh) {
            double sum = 0;
            for (int i2 = 0; i2 < mh; ++i2)
                for (int j = 0; j < mw; ++j) sum += values[size_t(y + i2) * rowWidth + x + j];
            return float(sum) * recipOf(entry, mw, mh);
        };
        if (!check(entry, roi, mask, randomIn(0, 1), replay, exact)) break;
    }
}

TEST(BoxMean, MaskOneRowHighGoesToTheGeneralKernel) {
    for (int entry = 1; entry < 24; ++entry)
        if (!check(entry, {randomIn(1, 40), randomIn(1, 5)}, {entry, 1}, entry % 2, randomFloat)) break;
}

TEST(BoxMean, ScalesByTheReciprocalOfItsWidth) {
    // 0.2f / 23 is a unit in the last place above the float nearest 1 / 115: width 5 keeps it.
    EXPECT_EQ(std::bit_cast<uint32_t>(0.2f / 23.0f), std::bit_cast<uint32_t>(1.0f / 115.0f) + 1);
    const auto ones = [] { return 1.0f; };
    for (const int mh : {2, 23, 27, 33, 46}) {
        for (const int entry : {3, 5, 7}) {
            const float scale = recipOf(entry, entry, mh);
            check(entry, {9, 2}, {entry, mh}, mh % 2, ones,
                  [&](int, int, int mw, int) { return float(mw * mh) * scale; });
        }
    }
    // The scales are the nearest ones whatever the caller's rounding mode.
    const float fifteenth = 1.0f / 115.0f, fifth = std::ldexp(0.2f / 23.0f, 26), third = 1.0f / 3.0f;
    const double oneThird = 1.0 / 3.0;
    for (const int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        const CallerRounding rounding(mode);
        EXPECT_EQ(filter::box::reciprocalOf<float>(115), fifteenth);
        EXPECT_EQ(filter::box::quotientOf<float>(13421773, 23), fifth);
        EXPECT_EQ(filter::box::nearestFloat(oneThird), third);
    }
}

TEST(BoxMean, OneByOneMaskWritesNothing) {
    const Shape shape{5, 3, 1, Guard::behind, 0};
    const Image<Rvx32f> src(shape, 1, randomFloat);
    Image<Rvx32f> dst(shape, 1), image(src);
    const Image<Rvx32f> before(dst);
    float buffer[1] = {};
    filter::box::boxMean(src.data(), src.step(), dst.data(), dst.step(), {5, 3}, {1, 1});
    filter::box::boxMeanInPlace(image.data(), image.step(), {5, 3}, {1, 1}, buffer);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            EXPECT_TRUE(same(dst(x, y), before(x, y)));
            EXPECT_TRUE(same(image(x, y), src(x, y)));
        }
}

}  // namespace
}  // namespace rvx::test
