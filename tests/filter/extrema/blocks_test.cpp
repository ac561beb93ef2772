// Block extrema: statuses, the values of every block and of the image, and the orders of 16 x 16 blocks of floats.
#include <rvxip/extrema.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstring>

#include "support/support.h"

namespace rvx::test {
namespace {

// Source, minima and maxima with their steps, block size, then global minimum and maximum. Either
// block image may be null, but not both.
template <class T>
using BlockFunction = RvxStatus (*)(const T*, int, RvxiSize, T*, int, T*, int, RvxiSize, T*, T*);

template <class T>
constexpr BlockFunction<T> kBlocks = nullptr;
template <>
constexpr BlockFunction<Rvx8u> kBlocks<Rvx8u> = rvxiBlockMinMax_8u_C1R;
template <>
constexpr BlockFunction<Rvx16u> kBlocks<Rvx16u> = rvxiBlockMinMax_16u_C1R;
template <>
constexpr BlockFunction<Rvx16s> kBlocks<Rvx16s> = rvxiBlockMinMax_16s_C1R;
template <>
constexpr BlockFunction<Rvx32f> kBlocks<Rvx32f> = rvxiBlockMinMax_32f_C1R;

// The comparison is false for equal values and for NaN, and then b comes back: a NaN in a is
// dropped, one in b is taken, and of two zeros the second wins. The order of operands is therefore
// part of the result, here and in stepMax.
template <class T>
T stepMin(T a, T b) {
    return a < b ? a : b;
}
template <class T>
T stepMax(T a, T b) {
    return a > b ? a : b;
}

// Tells -0 from +0 and lets a NaN match itself, neither of which == does.
template <class T>
bool sameBits(T a, T b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

/// Block images of exactly the grid's size, and the globals with a guard value.
template <class T>
struct Outputs {
    Image<T> mins, maxs;
    T globalMin, globalMax;

    Outputs(Shape grid) : mins(grid), maxs(grid), globalMin(T(7)), globalMax(T(9)) {}
};

enum class Wanted { min, max, both };

template <class T>
RvxStatus run(const Image<T>& src, RvxiSize block, Outputs<T>& out, Wanted wanted, bool globals = true) {
    // Null stands for the block image that is not wanted; its step is passed all the same.
    return kBlocks<T>(src.data(), src.step(), src.size(), wanted == Wanted::max ? nullptr : out.mins.data(),
                      out.mins.step(), wanted == Wanted::min ? nullptr : out.maxs.data(), out.maxs.step(), block,
                      globals ? &out.globalMin : nullptr, globals ? &out.globalMax : nullptr);
}

template <class T>
class BlockMinMax : public testing::Test {};
using Types = testing::Types<Rvx8u, Rvx16u, Rvx16s, Rvx32f>;
TYPED_TEST_SUITE(BlockMinMax, Types);

TYPED_TEST(BlockMinMax, ChecksInTheStatedOrderAndWritesNothingOnFailure) {
    using T = TypeParam;
    constexpr int kSize = sizeof(T);
    const Image<T> src({10, 4});
    // Blocks of 3 x 3 on 10 x 4 make a grid of 4 x 2, which this holds exactly. One image serves
    // as minima and maxima because the failing calls must not write.
    Image<T> image({4, 2});
    T global = T(3);
    const RvxiSize good = {10, 4}, block = {3, 3};
    const int step = src.step();
    // Rows break several rules together to fix the order: null pointers before sizes, and sizes of
    // image and block before steps.
    const struct {
        bool nullSrc, nullMin, nullMax;
        RvxiSize size, block;
        int srcStep, minStep, maxStep;
        RvxStatus status;
    } cases[] = {
        {true, true, true, {0, 0}, {0, 0}, 0, 0, 0, rvxStsNullPointer},
        {false, true, true, {0, 0}, {0, 0}, 0, 0, 0, rvxStsNullPointer},
        {false, false, false, {0, 4}, block, step, 4 * kSize, 4 * kSize, rvxStsBadSize},
        {false, false, false, {10, -1}, block, step, 4 * kSize, 4 * kSize, rvxStsBadSize},
        {false, false, false, good, {0, 3}, 0, 0, 0, rvxStsBadSize},
        {false, false, false, good, {3, 0}, 0, 0, 0, rvxStsBadSize},
        {false, false, false, good, block, 10 * kSize - 1, 4 * kSize, 4 * kSize, rvxStsBadStep},
        {false, false, false, good, block, 0, 4 * kSize, 4 * kSize, rvxStsBadStep},
        {false, false, false, good, block, -step, 4 * kSize, 4 * kSize, rvxStsBadStep},
        // Ten columns of blocks 3 wide are four blocks.
        {false, false, false, good, block, step, 3 * kSize, 0, rvxStsBadStep},
        {false, false, false, good, block, step, 4 * kSize, 4 * kSize - 1, rvxStsBadStep},
        {false, true, false, good, block, step, 0, 3 * kSize, rvxStsBadStep},
        {false, false, true, good, block, step, 3 * kSize, 0, rvxStsBadStep},
        {false, false, false, good, {16, 16}, step, 0, kSize, rvxStsBadStep},
    };
    for (const auto& c : cases) {
        const RvxStatus status =
            kBlocks<T>(c.nullSrc ? nullptr : src.data(), c.srcStep, c.size, c.nullMin ? nullptr : image.data(),
                       c.minStep, c.nullMax ? nullptr : image.data(), c.maxStep, c.block, &global, &global);
        EXPECT_EQ(status, c.status) << c.size.width << " x " << c.size.height << ", steps " << c.srcStep << ' '
                                    << c.minStep << ' ' << c.maxStep;
        EXPECT_TRUE(image.isUntouched());
        EXPECT_EQ(global, T(3));
    }
    // The least steps are accepted.
    EXPECT_EQ(kBlocks<T>(src.data(), 10 * kSize, {10, 1}, image.data(), 4 * kSize, nullptr, 0, block, nullptr, nullptr),
              rvxStsNoError);
}

/// Exact values of images without NaN, for all three choices of block images, with the globals that are not gathered
/// left at the first element.
TYPED_TEST(BlockMinMax, GivesEachBlocksExtremesAndTheImages) {
    using T = TypeParam;
    randomState = 17;
    const RvxiSize sizes[] = {{1, 1}, {17, 17}, {67, 35}, {33, 16}, {130, 3}, {4200, 2}};
    const RvxiSize blocks[] = {{1, 1},  {16, 16}, {16, 15}, {15, 16},     {8, 8},   {3, 7}, {7, 3},   {64, 2},
                               {65, 1}, {100, 2}, {1, 40},  {5000, 5000}, {33, 32}, {2, 1}, {4100, 1}};
    for (const RvxiSize size : sizes)
        for (const Shape& layout : {Shape{0, 0}, Shape{0, 0, 3, Guard::inFront}, Shape{0, 0, 0, Guard::behind, 1}})
            for (const RvxiSize block : blocks) {
                const Image<T> src(layout.resized(size.width, size.height), 1, randomValue<T>);
                // Rounds up, so a partial block at the edge counts: 67 columns in blocks of 16
                // give 82 / 16 = 5, the last one 3 wide.
                const int nx = (size.width + block.width - 1) / block.width;
                const int ny = (size.height + block.height - 1) / block.height;
                for (const Wanted wanted : {Wanted::both, Wanted::min, Wanted::max}) {
                    Outputs<T> out(Shape{nx, ny, 1, layout.guard});
                    ASSERT_EQ(run(src, block, out, wanted), rvxStsNoError);
                    // Gathered as expectPixels asks for the blocks, so a side whose block image is
                    // not wanted keeps the first pixel, as the call's global must.
                    T lowest = src(0, 0), highest = src(0, 0);
                    // Folds a block clipped to the image, starting at its first pixel, and merges
                    // the result into the image's extreme of that kind.
                    const auto expected = [&](int i, int j, bool isMax) {
                        T value = src(i * block.width, j * block.height);
                        for (int y = j * block.height; y < std::min((j + 1) * block.height, size.height); ++y)
                            for (int x = i * block.width; x < std::min((i + 1) * block.width, size.width); ++x)
                                value = isMax ? stepMax(value, src(x, y)) : stepMin(value, src(x, y));
                        if (isMax) highest = stepMax(highest, value);
                        else lowest = stepMin(lowest, value);
                        return value;
                    };
                    const auto what = ::testing::PrintToString(size.width) + " x " +
                                      ::testing::PrintToString(size.height) + " in blocks of " +
                                      ::testing::PrintToString(block.width) + " x " +
                                      ::testing::PrintToString(block.height);
                    if (wanted != Wanted::max)
                        ASSERT_TRUE(expectPixels("minima of " + what, out.mins,
                                                 [&](int i, int j, int) { return expected(i, j, false); }));
                    else EXPECT_TRUE(out.mins.isUntouched());
                    if (wanted != Wanted::min)
                        ASSERT_TRUE(expectPixels("maxima of " + what, out.maxs,
                                                 [&](int i, int j, int) { return expected(i, j, true); }));
                    else EXPECT_TRUE(out.maxs.isUntouched());
                    // Has to follow the block comparisons, which fill lowest and highest.
                    EXPECT_EQ(out.globalMin, lowest) << what;
                    EXPECT_EQ(out.globalMax, highest) << what;
                }
            }
}

TYPED_TEST(BlockMinMax, WritesTheGlobalsInTheOrderOfItsPath) {
    using T = TypeParam;
    // Values run from 1 at the origin to 39 + 19 + 1 = 59, which fits each of the types.
    const Image<T> src({40, 20}, 1, [](int x, int y, int) { return T(x + y + 1); });
    for (const RvxiSize block : {RvxiSize{16, 16}, RvxiSize{8, 8}}) {
        Image<T> maxs({(40 + block.width - 1) / block.width, (20 + block.height - 1) / block.height});
        T both = T(0);
        // Both globals go to one variable, so what remains is the one written last: the minimum 1
        // for blocks of 16, the maximum 59 for blocks of 8.
        ASSERT_EQ(
            kBlocks<T>(src.data(), src.step(), src.size(), nullptr, 0, maxs.data(), maxs.step(), block, &both, &both),
            rvxStsNoError);
        // Sixteen writes the maximum first; without minima the minimum is the first element.
        EXPECT_EQ(both, block.width == 16 ? T(1) : T(59));
    }
}

/// The stated orders of 16 x 16 blocks of floats, worked in plain arithmetic.
struct SixteenModel {
    const Image<float>& src;
    bool isMax;

    // The running value is passed first and the new one second; swapping them would change which
    // NaN or zero survives.
    float f(float a, float b) const { return isMax ? stepMax(a, b) : stepMin(a, b); }
    // Folds a block into eight lanes. Lane k takes columns k and k + 8 of a row, then those of the
    // next row, so a NaN pixel is replaced by the value after it and lasts only at the end of its
    // lane.
    std::array<float, 8> lanes(int bx, int by, int width, int height) const {
        const int x0 = 16 * bx, y0 = 16 * by;
        const int cw = std::min(16, width - x0), rows = std::min(16, height - y0);
        std::array<float, 8> l{};
        for (int k = 0; k < 8; ++k) {
            // Whether lane k has a second column. A block 11 wide gives two to lanes 0 to 2 and
            // one to lanes 3 to 7; a block 5 wide gives one to lanes 0 to 4 and fills lanes 5 to 7
            // with its first pixel.
            const bool two = cw == 16 || k < cw - 8;
            if (!two && k >= cw) {
                l[k] = src(x0, y0);
                continue;
            }
            l[k] = src(x0 + k, y0);
            if (two) l[k] = f(l[k], src(x0 + k + 8, y0));
            for (int r = 1; r < rows; ++r) {
                l[k] = f(l[k], src(x0 + k, y0 + r));
                if (two) l[k] = f(l[k], src(x0 + k + 8, y0 + r));
            }
        }
        return l;
    }
    // Joins the lanes pairwise in the order t. As the second operand wins on ties and NaN, a NaN
    // in lane t[7] passes through to the result, while one in lane t[0] drops out at the first
    // step.
    float tree(const std::array<float, 8>& l, std::array<int, 8> t) const {
        return f(f(f(l[t[0]], l[t[1]]), f(l[t[2]], l[t[3]])), f(f(l[t[4]], l[t[5]]), f(l[t[6]], l[t[7]])));
    }
};

TEST(BlockMinMax32f, SixteenBySixteenKeepsItsLanesTreesAndTwoGlobals) {
    randomState = 5;
    const RvxiSize sizes[] = {{1, 1}, {16, 16}, {17, 17}, {32, 16},  {48, 33}, {79, 18}, {64, 5}, {8, 20},
                              {9, 3}, {24, 16}, {31, 17}, {100, 40}, {115, 2}, {9, 1},   {57, 2}};
    for (const RvxiSize size : sizes)
        for (int trial = 0; trial < 6; ++trial) {
            // Values of few magnitudes, so that equal values, zeros of both signs and NaN all meet.
            const float choices[] = {0.f, -0.f, 1.f, -1.f, NAN, -NAN, 2.f};
            const Image<float> src({size.width, size.height}, 1, [&] { return choices[randomBits() % 7]; });
            const int nx = (size.width + 15) / 16, ny = (size.height + 15) / 16;
            for (const Wanted wanted : {Wanted::both, Wanted::min, Wanted::max}) {
                Outputs<float> out({nx, ny});
                ASSERT_EQ(run(src, {16, 16}, out, wanted), rvxStsNoError);
                for (const bool isMax : {false, true}) {
                    if ((isMax && wanted == Wanted::min) || (!isMax && wanted == Wanted::max)) continue;
                    const SixteenModel model{src, isMax};
                    std::vector<float> values(size_t(nx) * ny);
                    // Two running globals, both started at the first pixel; a NaN there is dropped
                    // by the first merge.
                    float g0 = src(0, 0), g1 = src(0, 0);
                    for (int by = 0; by < ny; ++by) {
                        const int full = size.width / 16;
                        for (int bx = 0; bx < nx; ++bx) {
                            const auto l = model.lanes(bx, by, size.width, size.height);
                            float& v = values[size_t(by) * nx + bx];
                            // Whole blocks are taken in pairs from the left; an odd one left over
                            // and a partial one stand alone. Width 79 pairs blocks 0 to 3 and
                            // leaves block 4, width 48 pairs 0 and 1 and leaves 2.
                            const bool inPair = bx < full - full % 2;
                            if (inPair && bx % 2 == 0) {
                                // The two blocks of a pair use different lane orders and feed
                                // different globals.
                                v = model.tree(l, {4, 5, 6, 7, 0, 1, 2, 3});
                                g0 = model.f(g0, v);
                            } else if (inPair) {
                                v = model.tree(l, {5, 4, 7, 6, 1, 0, 3, 2});
                                g1 = model.f(g1, v);
                            } else {
                                // A block on its own is reduced twice: the first tree gives its
                                // value and goes into g0, the second takes the lanes in another
                                // order and goes into g1 only.
                                v = model.tree(l, {2, 6, 3, 7, 0, 4, 1, 5});
                                g0 = model.f(g0, v);
                                g1 = model.f(g1, model.tree(l, {3, 7, 2, 6, 1, 5, 0, 4}));
                            }
                        }
                    }
                    const auto what = std::string(isMax ? "maxima" : "minima") + " of " +
                                      ::testing::PrintToString(size.width) + " x " +
                                      ::testing::PrintToString(size.height);
                    ASSERT_TRUE(expectPixels(what, isMax ? out.maxs : out.mins,
                                             [&](int i, int j, int) { return values[size_t(j) * nx + i]; }));
                    const float global = isMax ? out.globalMax : out.globalMin;
                    // g0 comes second, so it decides between equal zeros and passes its NaN on,
                    // while a NaN in g1 alone is lost.
                    EXPECT_TRUE(sameBits(global, model.f(g1, g0))) << what << ": " << global;
                }
                if (wanted == Wanted::min) {
                    // Compared as bits, as the first pixel may be NaN.
                    EXPECT_TRUE(sameBits(out.globalMax, src(0, 0)));
                }
                if (wanted == Wanted::max) {
                    EXPECT_TRUE(sameBits(out.globalMin, src(0, 0)));
                }
            }
        }
}

TEST(BlockMinMax32f, StatedNaNCasesOfSixteenBySixteen) {
    for (const bool late : {true, false}) {
        Image<float> src({16, 16}, 1, [](int, int, int) { return 1.f; });
        // Pixel (13, 15) is the last of lane 13 - 8 = 5, and lane 5 ends the first tree of a lone
        // block, so the NaN reaches the block's value and g0. The second tree drops it, leaving g1
        // = 1, and f(1, NaN) is NaN. At (0, 0) the next pixel of lane 0 replaces the NaN, and the
        // globals that start from it drop it at the first merge.
        src.set(late ? 13 : 0, late ? 15 : 0, 0, NAN);
        Outputs<float> out({1, 1});
        ASSERT_EQ(run(src, {16, 16}, out, Wanted::both), rvxStsNoError);
        for (const float v : {out.mins(0, 0), out.maxs(0, 0), out.globalMin, out.globalMax})
            EXPECT_EQ(std::isnan(v), late) << v;
    }
}

}  // namespace
}  // namespace rvx::test
