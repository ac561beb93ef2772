// The general box means of floats, out of place and in place, against their order of additions written out plainly.
#include "filter/box/box_mean.h"

#include <cmath>
#include <cstring>
#include <sstream>
#include <vector>

#include "running.h"
#include "support/support.h"

namespace rvx::test {
namespace {

using Grid = std::vector<std::vector<float>>;

/// The means of the window rows, each row sum a running sum.
Grid means(const Grid& rows, int w, int h, int mw, int mh) {
    const float recip = float(1.0 / (double(float(mw)) * double(float(mh))));
    Grid sums;
    for (const auto& row : rows)
        sums.push_back(mw == 1 ? std::vector<float>(row.begin(), row.begin() + w) : runningSums(row, w, mw));
    return columnMeans(sums, h, mh, recip);
}

float randomFloat() {
    if (randomBits() % 50 == 0) return -0.0f;
    if (randomBits() % 6 == 0) return std::ldexp(randomBits() % 2 ? 1.0f : -1.0f, 26);
    return std::ldexp(float(int(randomBits() % 200001) - 100000), randomIn(-20, 4));
}

bool same(float a, float b) { return std::memcmp(&a, &b, 4) == 0; }

bool check(RvxiSize roi, RvxiSize mask, int padding, bool inPlace) {
    const int w = roi.width, h = roi.height, mw = mask.width, mh = mask.height;
    const Shape shape{w + mw - 1, h + mh - 1, padding, randomIn(0, 1) ? Guard::behind : Guard::inFront, 0};
    Image<Rvx32f> src(shape, 1, randomFloat);
    Grid rows(h + mh - 1, std::vector<float>(w + mw - 1));
    for (int i = 0; i < h + mh - 1; ++i)
        for (int j = 0; j < w + mw - 1; ++j) rows[i][j] = src(j, i);
    std::ostringstream what;
    what << (inPlace ? "in place" : "out of place") << ", roi " << w << " x " << h << ", mask " << mw << " x " << mh;
    const Grid expected = means(rows, w, h, mw, mh);
    const int ox = (mw - 1) / 2, oy = (mh - 1) / 2;
    if (inPlace) {
        const Image<Rvx32f> before(src);
        const int64_t floats = mh == 1 ? mw : int64_t(std::min(mh, h)) * w;
        Buffer buffer(floats * 4, randomIn(0, 1) ? Guard::behind : Guard::inFront);
        filter::box::boxMeanInPlace(src.data(ox, oy), src.step(), roi, mask, buffer.data<float>());
        for (int i = 0; i < h + mh - 1; ++i)
            for (int j = 0; j < w + mw - 1; ++j) {
                const bool inRoi = i >= oy && i < oy + h && j >= ox && j < ox + w;
                const float want = inRoi ? expected[i - oy][j - ox] : before(j, i);
                if (same(src(j, i), want)) continue;
                ADD_FAILURE() << what.str() << ": (" << j << ", " << i << ") is " << src(j, i) << ", not " << want;
                return false;
            }
        return true;
    }
    Image<Rvx32f> dst(shape.resized(w, h), 1);
    filter::box::boxMean(src.data(), src.step(), dst.data(), dst.step(), roi, mask);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (same(dst(x, y), expected[y][x])) continue;
            ADD_FAILURE() << what.str() << ": (" << x << ", " << y << ") is " << dst(x, y) << ", not "
                          << expected[y][x];
            return false;
        }
    return true;
}

TEST(BoxMean, FollowsItsOrderOfAdditionInAndOutOfPlace) {
    for (int i = 0; i < 500; ++i) {
        RvxiSize mask{randomIn(0, 4) ? randomIn(1, 9) : randomIn(10, 40), randomIn(0, 3) ? randomIn(1, 6) : 13};
        if (mask.width == 1 && mask.height == 1) mask.height = 2;
        const RvxiSize roi{randomIn(1, 3) == 1 ? randomIn(1, 4) : randomIn(1, 70), randomIn(1, 3 * mask.height)};
        if (!check(roi, mask, randomIn(0, 2), randomIn(0, 1))) break;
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
