/*
 * Recomputes, pixel by pixel, which of two values the adaptive threshold functions must choose,
 * and compares both their forms with it. A Scene holds the region and its surroundings; checkBox
 * and checkGauss derive a threshold from its pixels in a fixed order of operations, since single
 * precision makes that order visible, and pass the decision as a predicate to Scene::expect. A
 * Gaussian call needs a spec block that Init has built, which Gauss provides, and both families
 * take a work buffer of the queried size. The remaining tests cover sizes, the order of argument
 * checks, foreign spec blocks and the caller's rounding mode.
 */
#include <cmath>

#include "adaptive.h"
#include "support/every_mode.h"
#include "support/layout.h"
#include "support/support.h"

namespace rvx::test::threshold {
namespace {

// The two results differ, so an output pixel shows which way the comparison went. The border value
// is also the flat image's pixel value further down, where a constant border then continues the
// image seamlessly.
constexpr Rvx8u kGreater = 200, kOther = 9, kBorderValue = 101;

/// A region with exactly those pixels around it that its border type promises.
struct Scene {
    // The order of the members matters, as they are initialised in it: `top` and `left` call
    // inMemory, which reads `r` and `border`, and the image's size is computed from `left`, `top`,
    // `width` and `height`.
    int width, height, r;
    RvxiBorderType border;
    int top = inMemory(rvxBorderInMemTop), left = inMemory(rvxBorderInMemLeft);
    Image<Rvx8u> image;

    // The image grows by r on each side that the border type puts in memory. A region 4 wide with
    // m = 5 and only its left side in memory gets an image 6 wide, with the region starting at
    // column 2.
    Scene(const Shape& shape, int m, RvxiBorderType type, auto value)
        : width(shape.width),
          height(shape.height),
          r(m / 2),
          border(type),
          image(shape.resized(left + width + inMemory(rvxBorderInMemRight),
                              top + height + inMemory(rvxBorderInMemBottom)),
                1, value) {}

    int inMemory(RvxiBorderType side) const { return border & side ? r : 0; }

    // Takes coordinates relative to the region, which may lie outside it. With r = 2 and the left
    // side in memory, x = -2 is column 0, a real pixel; without it, x = -1 is clamped to column 0,
    // and the mismatch marks it as outside. The low four bits of the border type then choose
    // between the constant and the nearest pixel. That pixel can itself lie in a row above the
    // region, if the top is in memory.
    int operator()(int x, int y) const {
        const int column = std::clamp(left + x, 0, image.width() - 1), row = std::clamp(top + y, 0, image.height() - 1);
        return (column != left + x || row != top + y) && (border & 15) == rvxBorderConst ? kBorderValue
                                                                                         : image(column, row);
    }

    /// `rest` are the arguments that follow the size.
    void expect(auto apart, auto inPlace, const std::function<bool(int x, int y)>& isGreater, auto... rest) const {
        SCOPED_TRACE(testing::Message() << "radius " << r << ", border " << border);
        const RvxiSize size{width, height};
        // Evaluated once, into an image, because both forms are compared with the same decisions.
        const Image<Rvx8u> expected({width, height}, 1,
                                    [&](int x, int y, int) { return isGreater(x, y) ? kGreater : kOther; });
        expectColors(
            apart.name, kC1, Image<Rvx8u>(repadded(image.shape).resized(width, height)),
            [&](auto& dst) {
                return apart(image.data(left, top), image.step(), dst.data(), dst.step(), size, rest...);
            },
            std::ref(expected));
        // The in-place form starts from the whole image, surroundings included, and gets a pointer
        // to the region inside it.
        expectColors(
            inPlace.name, kC1, image,
            [&](auto& dst) { return inPlace(dst.data(left, top), dst.step(), size, rest...); },
            [&](int x, int y, int) {
                // Pixels around the region serve as input only and must keep their values.
                return x >= left && x < left + width && y >= top && y < top + height ? expected(x - left, y - top)
                                                                                     : image(x, y);
            });
    }
};

// The Gaussian checks use this size too: for the same region and mask both queries report the same
// number, as ReportsSizes shows for 4 x 100 with a 5 x 5 mask.
int boxBufferSize(RvxiSize size, int m) {
    int bytes = 0;
    EXPECT_EQ(rvxiThresholdAdaptiveBoxGetBufferSize(size, {m, m}, rvxDataType8u, 1, &bytes), rvxStsNoError);
    return bytes;
}

// The mask is rebuilt from the radius, which works because m is odd. The buffer has just the
// queried size and its guard on the image's side, so that use beyond the reported bytes can show.
void expectBox(const Scene& scene, float delta, const std::function<bool(int x, int y)>& isGreater) {
    const int m = 2 * scene.r + 1;
    const Buffer buffer(boxBufferSize({scene.width, scene.height}, m), scene.image.shape.guard);
    scene.expect(RVX_NAMED(rvxiThresholdAdaptiveBox_8u_C1R), RVX_NAMED(rvxiThresholdAdaptiveBox_8u_C1IR), isGreater,
                 RvxiSize{m, m}, delta, kGreater, kOther, scene.border, kBorderValue, buffer.data());
}

// The rule is pixel > mean - delta, multiplied by m * m to avoid a division. Depending on the
// mask, the region and the pixel's position, the sum is either exact in integers or carried in
// floats from row to row, and the two can decide differently when both sides nearly meet.
void checkBox(const Scene& s, float delta) {
    const int r = s.r, m = 2 * r + 1;
    // Row y holds the horizontal sums of the scene's row y - r, so the window of output row y is
    // made of rows y to y + 2r here.
    const Image<int32_t> rowSums({s.width, s.height + 2 * r}, 1, [&](int x, int y, int) {
        int sum = 0;
        for (int k = -r; k <= r; ++k) sum += s(x + k, y - r);
        return sum;
    });
    const float t = float(m * m) * delta;
    const bool small = (m > s.width || m > s.height) && s.border < rvxBorderInMem;
    // Rows from `top` up to but not including `bottom` have windows that stay within the image
    // vertically. A side in memory cancels the r, so with all sides in memory these are 0 and the
    // height.
    const int top = r - s.top, bottom = s.height - r + s.inMemory(rvxBorderInMemBottom);
    expectBox(s, delta, [&](int x, int y) {
        // In those middle rows, the columns whose windows cross the image's left or right edge are
        // summed exactly. With a width of 40, r = 6 and neither side in memory, they are columns 0
        // to 5 and 34 to 39.
        const bool inStrip =
            y >= top && y < bottom && (x < r - s.left || x >= s.width - r + s.inMemory(rvxBorderInMemRight));
        if (r < 6 || s.width < 32 || small || inStrip) {
            int64_t sum = 0;
            for (int k = 0; k < m; ++k) sum += rowSums(x, y + k);
            // Rounding t up loses nothing, as the left side is an integer. For m = 3, a pixel of
            // 100, a sum of 904 and a delta of 0.5, t is 4.5: 900 > 899.5 and 900 > 899 agree.
            return int64_t{m} * m * s(x, y) > sum - int64_t(std::ceil(t));
        }
        // The running sum starts afresh at row 0, at `top` and at `bottom`, so a rounding error is
        // carried no further than the end of its band.
        const int start = y < top ? 0 : y < bottom ? top : bottom;
        float sum = -t;
        for (int k = 0; k < m; ++k) sum += float(rowSums(x, start + k));
        // The leaving row is subtracted before the entering one is added. Floats round after each
        // step, so swapping the two could change the last bit and with it the decision.
        for (int row = start; row < y; ++row) sum = sum - float(rowSums(x, row)) + float(rowSums(x, row + m));
        return float(m * m) * float(s(x, y)) > sum;
    });
}

// Widths 31 and 32 lie on either side of the limit at which checkBox starts to expect carried
// floats, and the 1 x 1 region is smaller than any mask used with it.
const Shape kShapes[] = {
    {1, 1},      {3, 20, 1, Guard::inFront}, {31, 14},
    {32, 13, 2}, {70, 4, 0, Guard::inFront}, {.width = 133, .height = 35, .padding = 3, .bottomUp = true}};

TEST(AdaptiveThreshold, BoxFollowsItsRuleWithEveryBorder) {
    const float deltas[] = {0, 0.5, -0.3f, 7.25, -20, 255, -254.9f};
    for (const Shape& shape : kShapes)
        for (const int m : {3, 5, 11, 13, 33})
            for (const RvxiBorderType border : kBorders)
                checkBox({shape, m, border, randomValue<Rvx8u>}, deltas[randomIn(0, 6)]);
}

// With pixels and border at 101, both sides are 169 * 101 = 17069. Exact sums turn the tiny t into
// 1, and 17069 > 17068 holds; near 17069 floats are 2^-9 apart, so t vanishes and 17069 > 17069
// fails.
TEST(AdaptiveThreshold, LargeBoxRoundsOnlyWhereItCarriesFloats) {
    // Exact sums notice this delta in a flat image, and single precision loses it.
    for (const Shape& shape : kShapes)
        for (const RvxiBorderType border : kBorders) checkBox({shape, 13, border, [] { return kBorderValue; }}, 1e-6f);
    // Passing the bright row costs the sums their last bit until they restart.
    const auto brightRow = [](int, int y, int) { return y % 37 == 2 ? 255 : 90; };
    // Here t is about 2^-10. A window of 90s sums to 15210, where floats are just 2^-10 apart and
    // keep it. A bright row lifts the sum to 17355, where the spacing is 2^-9 and t is rounded
    // away; it does not return when the row leaves.
    for (const RvxiBorderType border : kBorders) checkBox({{40, 64}, 13, border, brightRow}, 0x1p-10f / 169);
}

// 4201 * 4201 * 254 is 4482693854, more than an unsigned 32-bit integer holds. Both deltas are
// compared by the exact rule, since the region is narrower than 32.
TEST(AdaptiveThreshold, BoxSumsMayLeave32Bits) {
    const Scene bright({2, 2}, 4201, rvxBorderReplicate, [](int x, int, int) { return 254 + x; });
    checkBox(bright, 0.25);
    checkBox(bright, 200);
}

struct Gauss {
    Buffer spec;
    // Points into the block of `spec`, so it is usable only as long as that block is.
    const float* weights;
    float sigma;

    /// The block's address is `shift` modulo 64, and its end touches the page behind it. Its tag is its first eight
    /// bytes; its header, which keeps eight bytes for the tag, lies at its first multiple of 8 and holds the sigma at
    /// byte 12; the weights follow from byte 16.
    Gauss(int m, float wanted, int shift = 0) : spec(shift + 4 * m + 40, Guard::inFront), shift_(shift) {
        EXPECT_EQ(rvxiThresholdAdaptiveGaussInit({1, 1}, {m, m}, rvxDataType8u, 1, wanted, get()), rvxStsNoError);
        // Init was given an address `shift_` bytes into the buffer and must leave those before it
        // alone.
        EXPECT_TRUE(spec.isUntouched(0, shift_));
        std::memcpy(&sigma, header() + 12, sizeof sigma);
        weights = reinterpret_cast<const float*>(header() + 16);
    }
    RvxiThresholdAdaptiveSpec* get() const {
        return reinterpret_cast<RvxiThresholdAdaptiveSpec*>(spec.data() + shift_);
    }
    // Rounds the offset up to a multiple of 8: a shift of 5 gives 8, a shift of 8 stays. Rounding
    // the offset is enough because the buffer itself starts at a multiple of 64.
    uint8_t* header() const { return spec.data() + (shift_ + 7) / 8 * 8; }

private:
    int shift_;
};

// Repeats the filter operation by operation. Each fma rounds once where a product and a sum would
// round twice, and radius 1, radius 2 and larger ones each have their own order, so regrouping a
// line here would change expected pixels.
void checkGauss(const Scene& s, const Gauss& gauss, float delta) {
    using std::fma;
    const int r = s.r;
    const float* const w = gauss.weights;
    // Works from the outermost pair inwards and adds the centre last. Opposite samples are added
    // before the multiplication, which the symmetry of the weights allows.
    const auto chain = [&](auto at) {
        float sum = 0;
        for (int k = 0; k < r; ++k) sum = fma(w[k], at(k - r) + at(r - k), sum);
        return fma(w[r], at(0), sum);
    };
    // The horizontal pass, with the scene's row y - r stored in row y, so that the vertical pass
    // finds its neighbours above and below the region as well.
    const Image<float> rows({s.width, s.height + 2 * r}, 1, [&](int x, int y, int) {
        const auto p = [&](int k) { return float(s(x + k, y - r)); };
        if (r == 1) return fma(w[0], p(-1) + p(1), w[1] * p(0));
        return r == 2 ? fma(w[0], p(-2) + p(2), fma(w[2], p(0), w[1] * (p(-1) + p(1)))) : chain(p);
    });
    const auto isGreater = [&](int x, int y) {
        const auto h = [&](int k) { return rows(x, y + r + k); };
        // For radius 1 and 2 the delta enters first, together with the centre; for larger radii it
        // is subtracted after the whole chain. At radius 1 the outer pair is the only one, so
        // `outer` is already the threshold.
        const float outer = fma(w[0], h(-r) + h(r), fma(w[r], h(0), -delta));
        return float(s(x, y)) > (r == 1 ? outer : r == 2 ? fma(w[1], h(-1) + h(1), outer) : chain(h) - delta);
    };
    const Buffer buffer(boxBufferSize({s.width, s.height}, 2 * r + 1), s.image.shape.guard);
    s.expect(RVX_NAMED(rvxiThresholdAdaptiveGauss_8u_C1R), RVX_NAMED(rvxiThresholdAdaptiveGauss_8u_C1IR), isGreater,
             delta, kGreater, kOther, s.border, kBorderValue, gauss.get(), buffer.data());
}

TEST(AdaptiveThreshold, GaussFollowsItsOrderOfOperations) {
    for (const int m : {3, 5, 7, 11, 35}) {
        // The shifts are odd, so the block starts off any 8-byte boundary, and a sigma of 0 or
        // below leaves the choice to Init.
        const Gauss gauss(m, randomIn(-1.0f, 3.0f), m % 64);
        for (const Shape& shape : kShapes)
            for (const RvxiBorderType border : kBorders)
                checkGauss({shape, m, border, randomValue<Rvx8u>}, gauss, randomIn(-9.0f, 9.0f));
        // On a slope the mean is the pixel but for rounding, which then decides.
        for (const float delta : {0.0f, 7e-6f, -7e-6f})
            checkGauss({{150, 40}, m, rvxBorderReplicate, [](int x, int y, int) { return x + 2 * y; }}, gauss, delta);
    }
}

TEST(AdaptiveThreshold, GaussWeights) {
    const auto expectWeights = [](const Gauss& gauss, std::vector<float> weights) {
        for (size_t k = 0; k < weights.size(); ++k) EXPECT_NEAR(gauss.weights[k], weights[k], 1e-4);
    };
    // The 60 bytes of a 5 x 5 mask hold it at every alignment.
    const Gauss aligned(5, 0);
    // The weights must match bit for bit wherever the block starts, not just within the tolerance
    // above.
    for (int shift = 1; shift < 64; ++shift) {
        const Gauss moved(5, 0, shift);
        EXPECT_TRUE(std::equal(aligned.weights, aligned.weights + 5, moved.weights)) << shift;
    }
    // A sigma of 0 is replaced by one that depends on the mask, 0.8 for 3 x 3. The neighbours then
    // weigh exp(-1 / 1.28) = 0.458 against 1 for the centre, and dividing by the total of 1.916
    // gives 0.239 and 0.522.
    EXPECT_EQ(Gauss(3, 0).sigma, 0.8f);
    expectWeights(Gauss(3, 0), {0.2390, 0.5220, 0.2390});
    expectWeights(Gauss(5, -1), {0.0708, 0.2445, 0.3695, 0.2445, 0.0708});
    expectWeights(Gauss(3, 1), {0.2741, 0.4519, 0.2741});
    expectWeights(Gauss(3, 1e-30f), {0, 1, 0});
}

TEST(AdaptiveThreshold, SomeArgumentsDecideEveryPixel) {
    // The outcome does not depend on the random pixels. With m = 1 the mean is the pixel itself,
    // so any positive delta makes it greater and 0 does not. A delta of 255.01 puts the threshold
    // below 0, one of -255 puts it at 255 or above, and a comparison with NaN is false.
    const struct {
        int m;
        float delta;
        bool greater;
    } cases[] = {{1, 0.1f, true},      {1, 0, false},    {1, NAN, false}, {3, 255.01f, true},
                 {13, INFINITY, true}, {3, -255, false}, {3, NAN, false}};
    for (const auto& [m, delta, greater] : cases)
        expectBox({{9, 4, 1}, m, rvxBorderConst, randomValue<Rvx8u>}, delta, [all = greater](int, int) { return all; });
}

TEST(AdaptiveThreshold, ReportsSizes) {
    EXPECT_EQ(boxBufferSize({100, 50}, 5), 3200 + 640 + 2 * 224 + 2 * 128);
    EXPECT_EQ(boxBufferSize({4, 100}, 5), 416 + 832);
    // The -1 would show if a failing query wrote to its outputs.
    int spec = -1, buffer = -1;
    for (const auto& [side, m] : {std::pair(1, INT32_MAX), {INT32_MAX, INT32_MAX}, {1 << 28, 3}})
        EXPECT_EQ(rvxiThresholdAdaptiveGaussGetBufferSize({side, side}, {m, m}, rvxDataType8u, 1, &spec, &buffer),
                  rvxStsSizeOverflow);
    EXPECT_TRUE(spec == -1 && buffer == -1);
    EXPECT_EQ(rvxiThresholdAdaptiveGaussGetBufferSize({4, 100}, {5, 5}, rvxDataType8u, 1, &spec, &buffer),
              rvxStsNoError);
    EXPECT_TRUE(spec == 60 && buffer == 416 + 832);
}

TEST(AdaptiveThreshold, ChecksArgumentsInOrder) {
    const Image<Rvx8u> image({4, 4});
    Rvx8u* const p = image.data();
    Gauss gauss(3, 0);
    int bytes;
    EXPECT_EQ(rvxiThresholdAdaptiveGaussGetBufferSize({0, 4}, {3, 3}, rvxDataType8u, 1, nullptr, &bytes),
              rvxStsNullPointer);
    // Everything but the pointer is wrong here, and the size is reported first.
    EXPECT_EQ(rvxiThresholdAdaptiveBoxGetBufferSize({0, 4}, {3, 5}, rvxDataType16u, 3, &bytes), rvxStsBadSize);
    // Not square, even and negative masks are refused, ahead of the data type and channel count in
    // the query and ahead of the border type of 0 in the threshold call.
    for (const RvxiSize mask : {RvxiSize{3, 5}, {4, 4}, {-1, -1}}) {
        EXPECT_EQ(rvxiThresholdAdaptiveBoxGetBufferSize({4, 4}, mask, rvxDataType16u, 3, &bytes), rvxStsBadMaskSize);
        EXPECT_EQ(rvxiThresholdAdaptiveBox_8u_C1IR(p, 4, {4, 4}, mask, 300, 1, 0, 0, 0, p), rvxStsBadMaskSize);
    }
    EXPECT_EQ(rvxiThresholdAdaptiveGaussInit({4, 4}, {3, 3}, rvxDataType16u, 3, 0, gauss.get()), rvxStsBadDataType);
    EXPECT_EQ(rvxiThresholdAdaptiveGaussInit({4, 4}, {3, 3}, rvxDataType8u, 3, 0, gauss.get()), rvxStsBadChannelCount);
    EXPECT_EQ(rvxiThresholdAdaptiveBox_8u_C1IR(p, 4, {0, 4}, {3, 3}, 300, 1, 0, 0, 0, nullptr), rvxStsNullPointer);
    EXPECT_EQ(rvxiThresholdAdaptiveGauss_8u_C1IR(p, 4, {0, 4}, 300, 1, 0, 0, 0, gauss.get(), p), rvxStsBadSize);

    *gauss.header() ^= 1;
    // The spec's tag has just been damaged, yet the border is still reported first. 0x101 and -15
    // have the low four bits of a replicated border, so checking those bits alone would let them
    // through; 0x10 names one side in memory but no kind for the others.
    for (const RvxiBorderType border : {0, 0x03, 0x07, 0x10, 0xF3, 0x101, -15}) {
        EXPECT_EQ(rvxiThresholdAdaptiveBox_8u_C1IR(p, 4, {4, 4}, {1, 1}, 300, 1, 0, border, 0, p), rvxStsBadBorder);
        EXPECT_EQ(rvxiThresholdAdaptiveGauss_8u_C1IR(p, 4, {4, 4}, 300, 1, 0, border, 0, gauss.get(), p),
                  rvxStsBadBorder);
    }
    EXPECT_EQ(rvxiThresholdAdaptiveGauss_8u_C1IR(p, 4, {4, 4}, 300, 1, 0, 1, 0, gauss.get(), p), rvxStsBadSpec);
    EXPECT_TRUE(image.isUntouched());
}

TEST(AdaptiveThreshold, GaussRefusesBlocksThatNoInitBuiltUnreadAndUnwritten) {
    // Each guard position catches accesses beyond one end of the blocks, so both are tried.
    for (const Guard guard : {Guard::behind, Guard::inFront}) {
        // A block of any family holds the tag's eight bytes: with no more than those, nothing past them is read.
        const Buffer zeros(60, guard), fives(60, guard), noise(8, guard), buffer(boxBufferSize({6, 5}, 5), guard);
        std::memset(zeros.data(), 0, zeros.size());
        std::memset(fives.data(), 0xA5, fives.size());
        for (const Buffer* block : {&zeros, &fives, &noise}) {
            SCOPED_TRACE(block == &zeros ? "zeros" : block == &fives ? "0xA5" : "8 bytes of noise");
            // The copy lets the end of the loop show that the refused block was not changed
            // either.
            const std::vector<uint8_t> before(block->data(), block->data() + block->size());
            const auto* const spec = block->data<RvxiThresholdAdaptiveSpec>();
            const Image<Rvx8u> src({6, 5}), dst({6, 5});
            EXPECT_EQ(rvxiThresholdAdaptiveGauss_8u_C1R(src.data(), src.step(), dst.data(), dst.step(), {6, 5}, 1, 1, 0,
                                                        rvxBorderReplicate, 0, spec, buffer.data()),
                      rvxStsBadSpec);
            EXPECT_EQ(rvxiThresholdAdaptiveGauss_8u_C1IR(dst.data(), dst.step(), {6, 5}, 1, 1, 0, rvxBorderReplicate, 0,
                                                         spec, buffer.data()),
                      rvxStsBadSpec);
            EXPECT_TRUE(src.isUntouched() && dst.isUntouched() && buffer.isUntouched());
            EXPECT_TRUE(std::equal(before.begin(), before.end(), block->data()));
        }
    }
}

// A pixel that meets its threshold takes the value that the rounding to nearest gives it, whatever the caller's mode:
// each pixel of a flat image meets its Gaussian mean less a delta of 0, and one with a single brighter neighbour its
// 3 x 3 box mean less 1 / 9, which rounds up to nearest and makes a product of 1.
TEST(AdaptiveThreshold, ChoosesAlikeInEveryCallersMode) {
    const RvxiSize size{40, 24};
    const Image<Rvx8u> flat({size.width, size.height}, 1, [](int, int, int) { return 100; });
    // The dots are four apart, so a 3 x 3 window holds at most one of them.
    const Image<Rvx8u> dotted({size.width, size.height}, 1,
                              [](int x, int y, int) { return x % 4 == 1 && y % 4 == 1 ? 101 : 100; });
    Image<Rvx8u> dst({size.width, size.height});
    for (const int m : {3, 5, 7}) {
        SCOPED_TRACE(testing::Message() << "mask " << m);
        // Built outside the lambda, so that only the threshold call itself runs in the changed
        // modes; Init has its own test below.
        const Gauss gauss(m, 0);
        const Buffer buffer(boxBufferSize(size, m));
        expectTheDefaultsInEveryMode([&] {
            EXPECT_EQ(
                rvxiThresholdAdaptiveGauss_8u_C1R(flat.data(), flat.step(), dst.data(), dst.step(), size, 0, kGreater,
                                                  kOther, rvxBorderReplicate, 0, gauss.get(), buffer.data()),
                rvxStsNoError);
            return bytesOf(dst);
        });
    }
    // Beside a dot the sum is 901 and the pixel gives 900. With t = 1 the test is 900 > 900, which
    // fails; a product rounded upwards would exceed 1, its ceiling would be 2, and 900 > 899 would
    // hold.
    const Buffer buffer(boxBufferSize(size, 3));
    expectTheDefaultsInEveryMode([&] {
        EXPECT_EQ(rvxiThresholdAdaptiveBox_8u_C1R(dotted.data(), dotted.step(), dst.data(), dst.step(), size, {3, 3},
                                                  1.0f / 9, kGreater, kOther, rvxBorderReplicate, 0, buffer.data()),
                  rvxStsNoError);
        return bytesOf(dst);
    });
}

TEST(ThresholdAdaptiveGaussInit, IsTheSameInEveryCallersMode) {
    // A sigma of 0 takes the one that the mask implies.
    for (const auto& [mask, sigma] :
         {std::pair{RvxiSize{3, 3}, 1.3f}, {RvxiSize{7, 7}, 0.0f}, {RvxiSize{9, 9}, 2.1f}}) {
        int specBytes = 0, bufferBytes = 0;
        ASSERT_EQ(rvxiThresholdAdaptiveGaussGetBufferSize({31, 17}, mask, rvxDataType8u, 1, &specBytes, &bufferBytes),
                  rvxStsNoError);
        // The same block serves every mode, so bytes that Init does not write stay equal and the
        // whole block can be compared.
        const Buffer spec(specBytes);
        expectTheDefaultsInEveryMode([&] {
            EXPECT_EQ(rvxiThresholdAdaptiveGaussInit({31, 17}, mask, rvxDataType8u, 1, sigma,
                                                     spec.data<RvxiThresholdAdaptiveSpec>()),
                      rvxStsNoError);
            return std::vector<uint8_t>(spec.data(), spec.data() + specBytes);
        });
    }
}

}  // namespace
}  // namespace rvx::test::threshold
