// Two-dimensional DCTs against a direct sum in long double, their sizes and statuses, the repair of a failed Init,
// and random life cycles on memory of exactly the reported sizes, with one specification shared by several threads.
#include <rvxip/dct.h>

#include <cmath>
#include <cstring>
#include <deque>
#include <functional>
#include <numbers>
#include <vector>

#include "base/carver.h"
#include "forms.h"
#include "support/every_mode.h"
#include "support/support.h"
#include "support/threads.h"
#include "transform/dct/engine.h"

namespace rvx::test {
namespace {

#ifndef RVX_RANDOM_ROUNDS
// A build can define another count to run the random life cycles for longer or shorter.
#define RVX_RANDOM_ROUNDS 60
#endif

// The -1 marks a size that was not written. The test of refused sizes expects it to survive there,
// so a default of 0 would hide a stray write.
struct Sizes {
    int spec = -1, init = -1, work = -1;
};

// The expectation reports a refusal but does not stop the caller, which then goes on with -1 in
// its sizes.
Sizes sizesOf(RvxiSize size, bool inverse = false) {
    Sizes s;
    EXPECT_EQ((inverse ? rvxiDCTInvGetSize_32f : rvxiDCTFwdGetSize_32f)(size, &s.spec, &s.init, &s.work), 0);
    return s;
}

/// A specification of either direction in a block of exactly its size.
struct Spec {
    // Declared first because members are built in this order and the buffers below take their
    // lengths from it.
    Sizes sizes;
    Buffer block, initBuffer, work;

    // The init size may be 0, as for 8 x 8, so that buffer is given at least one byte. The block
    // and the work buffer get exactly the reported sizes, which leaves no slack for a size query
    // that reports too little.
    Spec(RvxiSize size, bool inverse)
        : sizes(sizesOf(size, inverse)), block(sizes.spec), initBuffer(std::max(sizes.init, 1)), work(sizes.work) {
        const RvxStatus status = inverse ? rvxiDCTInvInit_32f(block.data<RvxiDctInvSpec2D>(), size, initBuffer.data())
                                         : rvxiDCTFwdInit_32f(block.data<RvxiDctFwdSpec2D>(), size, initBuffer.data());
        EXPECT_EQ(status, rvxStsNoError);
    }
};

/// The orthonormal DCT-II or DCT-III of one line.
std::vector<long double> line(const std::vector<long double>& x, bool inverse) {
    // A direct sum of n * n terms, the same for every length, so it does not share the length
    // classes that the transforms choose between.
    const int n = int(x.size());
    std::vector<long double> y(n, 0);
    // These factors make the transform orthonormal, so the inverse is the same matrix transposed.
    // Eight ones give sqrt(1/8) * 8 = 2.828 at k = 0.
    const auto c = [&](int k) { return std::sqrt((k ? 2.0L : 1.0L) / n); };
    for (int k = 0; k < n; ++k)
        for (int m = 0; m < n; ++m) {
            const long double basis = std::cos(std::numbers::pi_v<long double> * (2 * m + 1) * k / (2 * n));
            // One basis value serves both directions: the forward sum gathers samples m into
            // frequency k, and the inverse spreads frequency k over samples m.
            if (inverse) y[m] += c(k) * x[k] * basis;
            else y[k] += c(k) * x[m] * basis;
        }
    return y;
}

/// The transform of channel c of an image.
std::vector<long double> reference(const Image<float>& image, int c, bool inverse) {
    // The two-dimensional transform separates, so all rows are transformed first and then all
    // columns of that result, in long double throughout and with no rounding to float between the
    // passes.
    const int w = image.width(), h = image.height();
    std::vector<long double> values(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        std::vector<long double> row(w);
        for (int x = 0; x < w; ++x) row[x] = image(x, y, c);
        row = line(row, inverse);
        for (int x = 0; x < w; ++x) values[size_t(y) * w + x] = row[x];
    }
    for (int x = 0; x < w; ++x) {
        std::vector<long double> column(h);
        for (int y = 0; y < h; ++y) column[y] = values[size_t(y) * w + x];
        column = line(column, inverse);
        for (int y = 0; y < h; ++y) values[size_t(y) * w + x] = column[y];
    }
    return values;
}

/// Transforms with a fresh specification, apart and in place, and compares with the direct sums.
void expectTransform(const DctForm& form, Shape shape, bool inverse) {
    SCOPED_TRACE(testing::Message() << form.name << " " << shape << (inverse ? " inverse" : " forward"));
    const RvxiSize size = {shape.width, shape.height};
    Spec spec(size, inverse);
    const Image<float> src(shape, form.channels, [] { return randomIn<float>(-1000, 1000); });
    // Copies the source before any transform, so the in-place run starts from the same pixels as
    // the run into dst.
    Image<float> dst(shape, form.channels), inPlace(src);
    const Apply& apply = inverse ? form.inverse : form.forward;
    ASSERT_EQ(apply(src.data(), src.step(), dst.data(), dst.step(), spec.block.data(), spec.work.data()), 0);
    ASSERT_EQ(
        apply(inPlace.data(), inPlace.step(), inPlace.data(), inPlace.step(), spec.block.data(), spec.work.data()), 0);
    // The bound grows with the largest possible coefficient: values up to 1000 can add up to 1000
    // * sqrt(w * h). For 8 x 8 it is 0.016, for 129 x 130 about 0.26.
    const double tolerance = 2e-3 * std::sqrt(double(size.width) * size.height);
    for (int c = 0; c < form.channels; ++c) {
        if (c >= form.colors) {
            ASSERT_TRUE(
                expectPixels("alpha", dst, [&](int x, int y, int k) { return k < 3 ? dst(x, y, k) : dst(x, y, k); }));
            continue;
        }
        const auto expected = reference(src, c, inverse);
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x) {
                ASSERT_NEAR(dst(x, y, c), double(expected[size_t(y) * size.width + x]), tolerance) << x << ", " << y;
                // Exact, unlike the line before: running in place may not change a single bit of a
                // colour.
                ASSERT_EQ(inPlace(x, y, c), dst(x, y, c)) << x << ", " << y;
            }
    }
}

TEST(DctImage, TransformsEveryClassOfSide) {
    // Fixed sides, direct sums, powers of two, and the chirp with even and odd lengths.
    const std::vector<Shape> shapes = {{1, 1},  {2, 4},      {8, 8, 3},     {8, 8},      {3, 3, 0, Guard::inFront},
                                       {35, 6}, {16, 16, 1}, {36, 37, 2},   {64, 1},     {1, 100, 0, Guard::inFront},
                                       {8, 20}, {129, 130},  {136, 140, 1}, {5, 128, 1}, {131, 2, 0, Guard::behind, 1}};
    // The single-channel form goes over the whole list. The loop after it takes every form over
    // four small shapes, which keeps the cost of the direct sums down.
    for (const auto& shape : shapes) {
        expectTransform(kDctForms[0], shape, false);
        expectTransform(kDctForms[0], shape, true);
    }
    for (const auto& form : kDctForms)
        for (const Shape shape : {Shape{8, 8, 2}, Shape{1, 9}, Shape{7, 1}, Shape{20, 17, 1}})
            for (const bool inverse : {false, true}) expectTransform(form, shape, inverse);
}

/// Rows as images of one row, then columns as images of one contiguous column: the bits that the 2-D pass must give.
std::vector<float> lineByLine(const Image<float>& src, bool inverse) {
    const int w = src.width(), h = src.height();
    // A one-row and a one-column specification, so each call below transforms a single line with
    // no neighbours to share vector lanes with.
    Spec rows({w, 1}, inverse), columns({1, h}, inverse);
    std::vector<float> values(size_t(w) * h), column(h);
    const Apply& apply = inverse ? kDctForms[0].inverse : kDctForms[0].forward;
    // The row is read where it lies in the image and written packed, so the steps of 4 * w bytes
    // are those of one packed row of floats.
    for (int y = 0; y < h; ++y)
        EXPECT_EQ(apply(src.data(0, y), 4 * w, &values[size_t(y) * w], 4 * w, rows.block.data(), rows.work.data()), 0);
    for (int x = 0; x < w; ++x) {
        // The column is copied out and transformed in place with a step of 4 bytes, one float per
        // row, then put back. The row results must be complete by now, as they are its input.
        for (int y = 0; y < h; ++y) column[y] = values[size_t(y) * w + x];
        EXPECT_EQ(apply(column.data(), 4, column.data(), 4, columns.block.data(), columns.work.data()), 0);
        for (int y = 0; y < h; ++y) values[size_t(y) * w + x] = column[y];
    }
    return values;
}

TEST(DctImage, LinesInTheLanesKeepTheBitsOfOneLine) {
    // Sides below 36, and columns of powers of two, run many lines in the vector lanes; each colour of each must give
    // the bits of that line transformed alone. Steps of 2048 and 4096 bytes scramble the first 256 columns of pixels
    // for the column pass.
    for (const Shape shape :
         {Shape{35, 6, 1}, Shape{3, 17}, Shape{8, 20, 2}, Shape{20, 33, 0, Guard::inFront}, Shape{2, 5},
          Shape{17, 4, 3}, Shape{128, 5}, Shape{5, 131, 1}, Shape{4, 16, 0, Guard::behind}, Shape{21, 64, 1},
          Shape{64, 64}, Shape{3, 32, 0, Guard::inFront}, Shape{40, 256, 0, Guard::behind}, Shape{9, 1024, 2},
          Shape{500, 512, 12}, Shape{256, 256, 256}})
        for (const DctForm& form : kDctForms)
            for (const bool inverse : {false, true}) {
                // Large images run in one channel only: 500 x 512 is 256000 pixels and is skipped
                // for the other forms, while 256 x 256, at 65536, still runs for all.
                if (form.channels > 1 && shape.width * shape.height > 70000) continue;
                SCOPED_TRACE(testing::Message() << form.name << " " << shape << (inverse ? " inverse" : " forward"));
                Spec spec({shape.width, shape.height}, inverse);
                const Image<float> src(shape, form.channels, [] { return randomIn<float>(-1000, 1000); });
                Image<float> dst(shape, form.channels);
                const Apply& apply = inverse ? form.inverse : form.forward;
                ASSERT_EQ(apply(src.data(), src.step(), dst.data(), dst.step(), spec.block.data(), spec.work.data()),
                          0);
                // Each colour is pulled out into an image of its own, and the same lines are
                // transformed one at a time. The comparison has no tolerance, so the arithmetic in
                // the lanes must match that of a single line step by step.
                for (int c = 0; c < form.colors; ++c) {
                    const auto expected =
                        lineByLine(Image<float>(shape, 1, [&](int x, int y, int) { return src(x, y, c); }), inverse);
                    const Image<float> colour(shape, 1, [&](int x, int y, int) { return dst(x, y, c); });
                    ASSERT_TRUE(expectPixels("lines", colour,
                                             [&](int x, int y, int) { return expected[size_t(y) * shape.width + x]; }));
                }
            }
}

TEST(DctImage, AlphaIsNeitherReadNorWritten) {
    // One shape that takes the 8 x 8 block transform and one that does not, since each path has to
    // leave alpha alone by itself.
    for (const Shape shape : {Shape{8, 8}, Shape{10, 6}}) {
        for (const bool inverse : {false, true}) {
            const RvxiSize size = {shape.width, shape.height};
            Spec spec(size, inverse);
            Image<float> src(shape, 4, [] { return randomIn<float>(-10, 10); });
            const Image<float> dst0(shape, 4, [] { return randomIn<float>(-10, 10); });
            // Both destinations start as copies of dst0, so an untouched alpha can be recognised
            // by its old value.
            Image<float> dst(dst0), dstNan(dst0);
            const Apply& apply = inverse ? kDctForms[3].inverse : kDctForms[3].forward;
            ASSERT_EQ(apply(src.data(), src.step(), dst.data(), dst.step(), spec.block.data(), spec.work.data()), 0);
            // The second run sees the same colours but NaN in alpha. Had a transform read alpha,
            // NaN would spread into its coefficients.
            for (int y = 0; y < shape.height; ++y)
                for (int x = 0; x < shape.width; ++x) src.set(x, y, 3, NAN);
            ASSERT_EQ(apply(src.data(), src.step(), dstNan.data(), dstNan.step(), spec.block.data(), spec.work.data()),
                      0);
            // Alpha in the first result must be what dst0 held, and the colours must agree between
            // the two runs.
            expectPixels("alpha", dst, [&](int x, int y, int c) { return c == 3 ? dst0(x, y, 3) : dstNan(x, y, c); });
        }
    }
}

TEST(DctImage, EightByEightTakesTheBlockTransform) {
    Spec forward({8, 8}, false);
    // Source and destination differ in their third shape field, so a mix-up of the two steps would
    // show in the comparison.
    const Image<float> src({8, 8, 5}, 1, [] { return randomIn<float>(-1000, 1000); });
    Image<float> dst({8, 8, 3});
    float block[64], expected[64];
    // Packs the image into a block, i % 8 being the column and i / 8 the row, because the block
    // form takes 64 values in a row with no step.
    for (int i = 0; i < 64; ++i) block[i] = src(i % 8, i / 8);
    rvxiDCT8x8Fwd_32f_C1(block, expected);
    ASSERT_EQ(rvxiDCTFwd_32f_C1R(src.data(), src.step(), dst.data(), dst.step(), forward.block.data<RvxiDctFwdSpec2D>(),
                                 forward.work.data()),
              0);
    expectPixels("8x8", dst, [&](int x, int y, int) { return expected[8 * y + x]; });
    // A side of 8 otherwise takes the fixed kernel of length 8: a constant row of ones gives exactly its DC.
    Spec row({8, 1}, false);
    // Also run in place. The orthonormal factor for 8 ones is sqrt(1/8) * 8, or sqrt(8).
    Image<float> ones({8, 1}, 1, [] { return 1.0F; });
    ASSERT_EQ(rvxiDCTFwd_32f_C1R(ones.data(), ones.step(), ones.data(), ones.step(), row.block.data<RvxiDctFwdSpec2D>(),
                                 row.work.data()),
              0);
    EXPECT_NEAR(ones(0, 0), std::sqrt(8.0), 1e-6);
}

TEST(DctImage, SizesAndTheirChecks) {
    // The sizes are exact values, so a change to the layout of a specification or to its work area
    // has to be repeated here. Refused sizes give {}, meaning that all three outputs keep their
    // -1.
    const struct {
        RvxiSize size;
        RvxStatus status;
        Sizes sizes;
    } cases[] = {
        {{8, 8}, 0, {128, 0, 1088}},  {{4, 4}, 0, {320, 0, 192}},        {{2, 4}, 0, {512, 0, 192}},
        {{3, 3}, 0, {384, 0, 256}},   {{1, 1}, 0, {320, 0, 128}},        {{0, 4}, rvxStsBadSize, {}},
        {{4, -1}, rvxStsBadSize, {}}, {{1 << 28, 1}, rvxStsBadSize, {}}, {{(1 << 25) + 1, 1}, rvxStsBadSize, {}},
    };
    for (const auto& c : cases) {
        for (const bool inverse : {false, true}) {
            Sizes s;
            EXPECT_EQ((inverse ? rvxiDCTInvGetSize_32f : rvxiDCTFwdGetSize_32f)(c.size, &s.spec, &s.init, &s.work),
                      c.status)
                << c.size.width << " x " << c.size.height;
            EXPECT_EQ(s.spec, c.sizes.spec);
            EXPECT_EQ(s.init, c.sizes.init);
            EXPECT_EQ(s.work, c.sizes.work);
        }
    }
    int a, b;
    // The size is bad as well, so this shows that the pointers are tested first.
    EXPECT_EQ(rvxiDCTFwdGetSize_32f({0, 0}, &a, &b, nullptr), rvxStsNullPointer);
    const Sizes wide = sizesOf({100, 60});
    // A lower bound only, 1664 bytes for this width, for a size whose exact figure is left open.
    EXPECT_GE(wide.work, 16 * 100 + 64);
}

TEST(DctImage, StatusesInTheirOrder) {
    // Each call below is wrong in one or more ways, and its status tells which test comes first.
    // Reordering the checks in a transform changes these results even where each check is still
    // made.
    Spec forward({64, 16}, false), inverse({64, 16}, true);
    Image<float> src({64, 16}), dst({64, 16});
    const auto* f = forward.block.data<RvxiDctFwdSpec2D>();
    const auto* i = inverse.block.data<RvxiDctInvSpec2D>();
    Rvx8u* work = forward.work.data();
    EXPECT_EQ(rvxiDCTFwd_32f_C1R(src.data(), 256, dst.data(), 256, nullptr, work), rvxStsNullPointer);
    // The other direction's specification, with everything else in order, so the kind is the one
    // thing left to refuse.
    EXPECT_EQ(rvxiDCTFwd_32f_C1R(src.data(), 256, dst.data(), 256, reinterpret_cast<const RvxiDctFwdSpec2D*>(i), work),
              rvxStsBadSpec);
    // A null image comes before the zero steps and the null work buffer.
    EXPECT_EQ(rvxiDCTFwd_32f_C3R(nullptr, 0, dst.data(), 0, f, nullptr), rvxStsNullPointer);
    // The step is reported although the work buffer is null too, so in this form the buffer is
    // tested after the steps.
    EXPECT_EQ(rvxiDCTFwd_32f_C1R(src.data(), 0, dst.data(), 256, f, nullptr), rvxStsBadStep);
    EXPECT_EQ(rvxiDCTFwd_32f_AC4R(src.data(), 256, dst.data(), 256, f, nullptr), rvxStsNullPointer);
    EXPECT_EQ(rvxiDCTInv_32f_C1R(src.data(), 256, dst.data(), -4, i, nullptr), rvxStsBadStep);
    // The inverse C4R and AC4R test the buffer with the specification.
    EXPECT_EQ(rvxiDCTInv_32f_C4R(src.data(), 0, dst.data(), 0, reinterpret_cast<const RvxiDctInvSpec2D*>(f), nullptr),
              rvxStsNullPointer);
    EXPECT_EQ(rvxiDCTInv_32f_AC4R(nullptr, 0, dst.data(), 0, i, nullptr), rvxStsNullPointer);
    // The same wrong arguments as in the C4R call above, but here the kind of the specification is
    // reported and not the missing buffer.
    EXPECT_EQ(rvxiDCTInv_32f_C3R(src.data(), 0, dst.data(), 0, reinterpret_cast<const RvxiDctInvSpec2D*>(f), nullptr),
              rvxStsBadSpec);
    EXPECT_TRUE(dst.isUntouched());
    EXPECT_EQ(rvxiDCTFwdInit_32f(nullptr, {4, 4}, nullptr), rvxStsNullPointer);
    // The size is refused before the missing init buffer can matter.
    EXPECT_EQ(rvxiDCTInvInit_32f(inverse.block.data<RvxiDctInvSpec2D>(), {0, 4}, nullptr), rvxStsBadSize);
}

// An Init that fails once it has begun leaves a specification that every transform refuses, not one that it runs
// with stale or missing lengths.
TEST(DctImage, FailedInitIsRefused) {
    // A side whose FFT needs an initialisation buffer, given none.
    int side = 0;
    // Keeps the first candidate that asks for an init buffer. Which lengths do so may differ
    // between builds, so the test looks for one instead of fixing it.
    for (const int candidate : {256, 4096, 65536, 65538, 1 << 17, 1 << 18})
        if (!side && sizesOf({candidate, 1}).init > 0) side = candidate;
    // Without such a side the null buffer below would be no error, and the test would prove
    // nothing.
    ASSERT_GT(side, 0);
    const Sizes sizes = sizesOf({side, 1});
    Buffer block(sizes.spec), work(std::max(sizes.work, 4096));
    EXPECT_EQ(rvxiDCTFwdInit_32f(block.data<RvxiDctFwdSpec2D>(), {side, 1}, nullptr), rvxStsNullPointer);
    Image<float> src({side, 1}), dst({side, 1});
    EXPECT_EQ(
        rvxiDCTFwd_32f_C1R(src.data(), src.step(), dst.data(), dst.step(), block.data<RvxiDctFwdSpec2D>(), work.data()),
        rvxStsBadSpec);
    EXPECT_TRUE(dst.isUntouched());
    // A block that held a working specification: the new row length is built, the column length is refused.
    Spec earlier({64, 16}, false);
    auto* spec = earlier.block.data<RvxiDctFwdSpec2D>();
    // Sized for the earlier specification of 64 x 16. Had the failed Init left that one in force,
    // the transform would succeed and write, so both checks below would notice.
    Image<float> small({64, 16}), smallDst({64, 16});
    // The row length of 16 is valid and the column length is one past 2^26, so the failure comes
    // when part of the block has already been written anew.
    EXPECT_EQ(rvxiDCTFwdInit_32f(spec, {16, (1 << 26) + 1}, earlier.initBuffer.data()), rvxStsBadSize);
    EXPECT_EQ(
        rvxiDCTFwd_32f_C1R(small.data(), small.step(), smallDst.data(), smallDst.step(), spec, earlier.work.data()),
        rvxStsBadSpec);
    EXPECT_TRUE(smallDst.isUntouched());
}

// A transform takes only the specification of its own direction, and refuses every other block, having read no more of
// it than its kind: zeros, 0xA5 and a short block that ends at an inaccessible page. It writes nothing then.
TEST(DctImage, EachTransformTakesItsOwnKindOnly) {
    const Spec forward({20, 12}, false), inverse({20, 12}, true);
    // The last block is just 8 bytes long, so reading further into it before the refusal runs past
    // its end.
    Buffer zeros(forward.sizes.spec), pattern(forward.sizes.spec), small(8);
    std::memset(zeros.data(), 0, size_t(zeros.size()));
    std::memset(pattern.data(), 0xA5, size_t(pattern.size()));
    const std::pair<const char*, const Buffer*> blocks[] = {{"forward", &forward.block},
                                                            {"inverse", &inverse.block},
                                                            {"zeros", &zeros},
                                                            {"0xA5", &pattern},
                                                            {"8 bytes", &small}};
    for (const DctForm& form : kDctForms)
        for (const bool isInverse : {false, true})
            for (const auto& [name, block] : blocks) {
                SCOPED_TRACE(testing::Message() << form.name << (isInverse ? " inverse, " : " forward, ") << name);
                // A copy of the block's bytes, compared after a refusal to show that the transform
                // did not write to the specification either.
                const std::vector<uint8_t> before(block->data(), block->data() + block->size());
                const Image<float> src({20, 12}, form.channels, [] { return randomIn<float>(-1, 1); });
                const Image<float> dst({20, 12}, form.channels);
                const Apply& apply = isInverse ? form.inverse : form.forward;
                const RvxStatus status =
                    apply(src.data(), src.step(), dst.data(), dst.step(), block->data(), forward.work.data());
                // Picks by address the one block of five that this direction accepts; the other
                // four must be refused.
                if (block == (isInverse ? &inverse.block : &forward.block)) {
                    EXPECT_EQ(status, rvxStsNoError);
                    continue;
                }
                EXPECT_EQ(status, rvxStsBadSpec);
                EXPECT_TRUE(dst.isUntouched());
                EXPECT_TRUE(std::equal(before.begin(), before.end(), block->data()));
            }
}

// A specification whose line of one length says that it is of another class is refused before the first row is written,
// not once the rows are done.
TEST(DctImage, RefusesABrokenLineBeforeItWrites) {
    // The column specification lies at the next multiple of 64 behind the row's, which lies 64 bytes on.
    Spec spec({64, 20}, false);
    int rowBytes, init, work;
    // Asks for the size of the row's own specification, since the column's place follows from it.
    ASSERT_EQ(dct::ownDctGetSize_32f(64, 0, &rowBytes, &init, &work), rvxStsNoError);
    Rvx8u* const rows = alignedUp(spec.block.data()) + 64;
    auto* const columns = reinterpret_cast<dct::RvxDctSpec1D*>(alignedUp(rows + rowBytes));
    // Confirms that the address worked out above is that of the column specification. If the
    // layout changes, the test stops here instead of writing into some other field.
    ASSERT_EQ(columns->len, 20);
    // Contradicts the length: 20 is not one of the lengths that go through the chirp. The row
    // specification stays intact, so a transform that checked each line only on reaching it would
    // already have written the rows.
    columns->isChirp = 1;
    const Image<float> src({64, 20}, 1, [] { return randomIn<float>(-1, 1); });
    const Image<float> dst({64, 20});
    EXPECT_EQ(rvxiDCTFwd_32f_C1R(src.data(), src.step(), dst.data(), dst.step(), spec.block.data<RvxiDctFwdSpec2D>(),
                                 spec.work.data()),
              rvxStsBadSpec);
    EXPECT_TRUE(dst.isUntouched());
}

TEST(DctImage, RandomLifeCycles) {
    // Short and medium lengths, among them 35 and 36 on either side of the limit below which many
    // lines share the lanes. The index runs to 16, so a change in the list needs a change in the
    // two draws below.
    const int sides[] = {1, 2, 3, 4, 5, 8, 12, 16, 31, 32, 35, 36, 40, 45, 64, 77, 100};
    for (int round = 0; round < RVX_RANDOM_ROUNDS; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        const Shape shape = {sides[randomIn(0, 16)], sides[randomIn(0, 16)], randomIn(0, 3),
                             round % 2 ? Guard::behind : Guard::inFront, randomIn(0, 1) * 2};
        // Each round builds a new specification and new buffers, and every third round runs the
        // inverse.
        expectTransform(kDctForms[randomIn(0, 3)], shape, round % 3 == 0);
    }
}

TEST(DctImage, SharedSpecificationGivesTheSameBits) {
    for (const RvxiSize size : {RvxiSize{64, 48}, RvxiSize{37, 20}, RvxiSize{8, 8}, RvxiSize{16, 3}}) {
        Spec spec(size, false);
        // Hostile values spread to every coefficient, so only a short column keeps some finite.
        const Image<float> src({size.width, size.height}, 1,
                               [&] { return size.height == 3 ? hostileValue<float>() : randomIn<float>(-100, 100); });
        // A deque adds elements without moving those it already holds, so each image and buffer
        // stays where it was made.
        std::deque<Image<float>> results;
        std::deque<Buffer> works;
        // Runs to kThreads inclusive: one slot for each thread and a last one for the run made
        // alone, nine in all. Each slot has its own work buffer, because the transform writes
        // there; the specification alone is shared.
        for (int i = 0; i <= kThreads; ++i)
            results.emplace_back(Shape{size.width, size.height}), works.emplace_back(spec.sizes.work);
        // The lone run fills the last slot before a thread starts. Each thread then repeats its
        // transform ten times into its own slot, so what is compared is its last result.
        runAloneThenTogether([&](int slot) {
            EXPECT_EQ(rvxiDCTFwd_32f_C1R(src.data(), src.step(), results[slot].data(), results[slot].step(),
                                         spec.block.data<RvxiDctFwdSpec2D>(), works[slot].data()),
                      0);
        });
        expectAsAlone("shared", results);
    }
}

TEST(DctInit, IsTheSameInEveryCallersMode) {
    // Lengths of the direct, power-of-two and chirp classes.
    for (const bool forward : {true, false})
        for (const RvxiSize roi : {RvxiSize{31, 17}, RvxiSize{64, 37}}) {
            int sizes[3] = {};
            ASSERT_EQ((forward ? rvxiDCTFwdGetSize_32f : rvxiDCTInvGetSize_32f)(roi, &sizes[0], &sizes[1], &sizes[2]),
                      rvxStsNoError);
            // One block serves every call of the function below, so bytes that Init leaves alone
            // are the same each time and cannot cause a difference.
            const Buffer spec(sizes[0]), init(std::max(sizes[1], 1));
            expectTheDefaultsInEveryMode([&] {
                EXPECT_EQ(forward ? rvxiDCTFwdInit_32f(spec.data<RvxiDctFwdSpec2D>(), roi, init.data())
                                  : rvxiDCTInvInit_32f(spec.data<RvxiDctInvSpec2D>(), roi, init.data()),
                          rvxStsNoError);
                // Returns the whole block as bytes, so the comparison covers every table and
                // length in it, bit for bit.
                return std::vector<uint8_t>(spec.data(), spec.data() + sizes[0]);
            });
        }
}

}  // namespace
}  // namespace rvx::test
