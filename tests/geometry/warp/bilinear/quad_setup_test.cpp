// The specifications of quadrangle warps: sizes and statuses worked by hand, warps through them, and a random life
// cycle on blocks of exactly the reported size, shared by eight threads.
#include <rvxip/bilinear.h>
#include <rvxip/perspective.h>

#include "support/every_mode.h"
#include "support/support.h"
#include "support/threads.h"

namespace rvx::test {
namespace {

// Holds four (x, y) corners in order around the outline. The array sits in a struct so that
// helpers can take and fill it by reference, while `.v` still goes to the library calls as a plain
// array.
struct QuadPoints {
    double v[4][2];
};

/// A source rectangle and its image by a shift, which lands in rows 10 to 19 of a 40 x 40 destination.
const QuadPoints kSource{{{2, 3}, {22, 3}, {22, 12}, {2, 12}}}, kShifted{{{7, 10}, {27, 10}, {27, 19}, {7, 19}}};

// Runs the size query with the destination fixed at 40 x 40 and hands back its status. The size of
// the set-up buffer is dropped. Callers preset `spec` where they want to know whether it was
// written.
RvxStatus size(const QuadPoints& from, const QuadPoints& to, RvxiWarpTransform transform, RvxDataType type,
               int interpolation, RvxiBorderType border, int* spec, RvxiSize srcSize = {30, 20}) {
    int init = 0;
    return RVX_NAMED(rvxiWarpQuadGetSize)(srcSize, from.v, {40, 40}, to.v, transform, type, interpolation, border, spec,
                                          &init);
}

TEST(QuadrangleSetUp, SizesAndTheirStatuses) {
    int bytes = -1;
    EXPECT_EQ(size(kSource, kShifted, 0, rvxDataType8u, rvxInterpLinear, rvxBorderTransparent, &bytes), 0);
    EXPECT_EQ(bytes, 432);
    // This quadrangle starts at column 107 of a destination that ends at column 39. The query
    // reports that nothing is covered, yet still writes a size, 72 bytes below that of the visible
    // shift.
    const QuadPoints away{{{107, 10}, {127, 10}, {127, 19}, {107, 19}}};
    EXPECT_EQ(size(kSource, away, 0, rvxDataType8u, rvxInterpLinear, rvxBorderTransparent, &bytes),
              rvxStsNothingCovered);
    EXPECT_EQ(bytes, 360);
    // Not a parallelogram: the sizes still come.
    const QuadPoints bent{{{7, 10}, {27, 10}, {29, 21}, {7, 19}}};
    bytes = -1;
    EXPECT_EQ(size(kSource, bent, 0, rvxDataType8u, rvxInterpLinear, rvxBorderTransparent, &bytes),
              rvxStsNotParallelogram);
    EXPECT_GT(bytes, 0);
    // The first and third corners add up to (36, 31), the second and fourth to (34, 29), so no
    // affine map fits. Transform 1 takes the same corners without complaint.
    EXPECT_EQ(size(kSource, bent, 1, rvxDataType8u, rvxInterpLinear, rvxBorderTransparent, &bytes), 0);
    // Cubic with a bare transparent border has two passes: rows 10 to 19 within the inner rectangle as well.
    EXPECT_EQ(size(kSource, kShifted, 0, rvxDataType32f, rvxInterpCubic3, rvxBorderTransparent, &bytes), 0);
    // The second pass adds 96 bytes; with the in-memory border below they are gone again.
    EXPECT_EQ(bytes, 432 + 96);
    EXPECT_EQ(size(kSource, kShifted, 0, rvxDataType32f, rvxInterpCubic3, rvxBorderInMem | 7, &bytes), 0);
    EXPECT_EQ(bytes, 432);
    // The linear and cubic set-ups take a replicated border that the nearest one refuses.
    EXPECT_EQ(size(kSource, kShifted, 0, rvxDataType8u, rvxInterpLinear, rvxBorderInMem | rvxBorderReplicate, &bytes),
              0);
    EXPECT_EQ(bytes, 432);
    // The two rows with rvxDataType64f show the order of two checks: transform 2 is reported as a
    // bad transform, while transform 1 gets as far as the type and is refused there.
    const struct {
        RvxiWarpTransform transform;
        RvxDataType type;
        int interpolation;
        RvxiBorderType border;
        RvxStatus status;
    } failures[] = {
        {0, rvxDataType8u, rvxInterpCubic, rvxBorderTransparent, rvxStsBadInterpolation},
        {0, rvxDataType8u, rvxInterpNearest, rvxBorderInMem | rvxBorderReplicate, rvxStsBadBorder},
        {0, rvxDataType8u, rvxInterpLinear, rvxBorderConst, rvxStsBadBorder},
        {0, rvxDataType8u, rvxInterpLinear, 0x17, rvxStsBadBorder},
        {0, rvxDataType8u, rvxInterpLinear, 0x100 | rvxBorderTransparent, rvxStsBadBorder},
        {2, rvxDataType64f, rvxInterpLinear, rvxBorderTransparent, rvxStsBadTransform},
        {1, rvxDataType64f, rvxInterpLinear, rvxBorderTransparent, rvxStsBadDataType},
        {2, rvxDataType8u, rvxInterpLinear, rvxBorderTransparent, rvxStsBadTransform},
        {0, rvxDataType32s, rvxInterpLinear, rvxBorderTransparent, rvxStsBadDataType},
    };
    for (const auto& f : failures) {
        // A refused query must leave the size alone, which the preset -1 brings out.
        bytes = -1;
        EXPECT_EQ(size(kSource, kShifted, f.transform, f.type, f.interpolation, f.border, &bytes), f.status);
        EXPECT_EQ(bytes, -1);
    }
    const QuadPoints line{{{0, 0}, {5, 0}, {9, 0}, {0, 3}}};
    EXPECT_EQ(size(line, kShifted, 0, rvxDataType8u, rvxInterpLinear, rvxBorderTransparent, &bytes), rvxStsBadQuad);
    EXPECT_EQ(size(kSource, kShifted, 0, rvxDataType8u, rvxInterpLinear, rvxBorderTransparent, &bytes, {1, 20}),
              rvxStsBadSize);
    // Sizes, transform and border are wrong here too, but the null pointers are reported first.
    EXPECT_EQ(RVX_NAMED(rvxiWarpQuadGetSize)({0, 0}, nullptr, {0, 0}, nullptr, 9, 0, 0, 999, &bytes, nullptr),
              rvxStsNullPointer);
}

TEST(QuadrangleSetUp, ChecksComeInTheirOrder) {
    // One block, zeroed at the start, serves all the calls, so what one set-up leaves in it is
    // there when the next begins. The last check depends on this.
    std::vector<uint8_t> block(4096);
    auto* spec = reinterpret_cast<RvxiWarpSpec*>(block.data());
    Rvx8u initBuffer[64];
    const auto linear = [&](RvxiSize srcSize, RvxiWarpTransform transform, RvxDataType type, RvxiBorderType border,
                            int smooth, const QuadPoints& from = kSource) {
        return RVX_NAMED(rvxiWarpQuadLinearInit)(srcSize, from.v, {40, 40}, kShifted.v, transform, type, 1, border,
                                                 nullptr, smooth, spec);
    };
    EXPECT_EQ(linear({1, 20}, 0, rvxDataType8u, rvxBorderTransparent, 0), rvxStsBadSize);
    EXPECT_EQ(linear({1 << 25, 20}, 0, rvxDataType8u, rvxBorderTransparent, 0), rvxStsSizeOverflow);
    EXPECT_EQ(linear({30, 20}, 1, rvxDataType64f, rvxBorderTransparent, 0), rvxStsBadDataType);
    EXPECT_EQ(linear({30, 20}, 2, rvxDataType64f, rvxBorderTransparent, 0), rvxStsBadTransform);
    // 64f is accepted with transform 0, so the refusal above depends on the pair and not on the
    // type alone.
    EXPECT_EQ(linear({30, 20}, 0, rvxDataType64f, rvxBorderTransparent, 0), rvxStsNoError);
    for (const RvxiBorderType border : {1, 6, 0x17, 0x71, 0x107})
        EXPECT_EQ(linear({30, 20}, 0, rvxDataType8u, border, 0), rvxStsBadBorder) << border;
    EXPECT_EQ(linear({30, 20}, 0, rvxDataType8u, rvxBorderInMem | rvxBorderReplicate, 0), rvxStsNoError);
    EXPECT_EQ(RVX_NAMED(rvxiWarpQuadNearestInit)({30, 20}, kSource.v, {40, 40}, kShifted.v, 0, rvxDataType8u, 1,
                                                 rvxBorderInMem | rvxBorderReplicate, nullptr, 0, spec),
              rvxStsBadBorder);
    EXPECT_EQ(linear({30, 20}, 0, rvxDataType8u, rvxBorderInMem | rvxBorderConst, 1), rvxStsNotSupported);
    EXPECT_EQ(linear({30, 20}, 0, rvxDataType8u, rvxBorderInMem, 1), rvxStsNoError);
    // The two cubic calls differ only in the last argument: this set-up needs the buffer whose
    // size the query reports separately.
    EXPECT_EQ(RVX_NAMED(rvxiWarpQuadCubicInit)({30, 20}, kSource.v, {40, 40}, kShifted.v, 0, rvxDataType8u, 1, 0, 0.5,
                                               rvxBorderTransparent, nullptr, 0, spec, nullptr),
              rvxStsNullPointer);
    EXPECT_EQ(RVX_NAMED(rvxiWarpQuadCubicInit)({30, 20}, kSource.v, {40, 40}, kShifted.v, 0, rvxDataType8u, 1, 0, 0.5,
                                               rvxBorderTransparent, nullptr, 0, spec, initBuffer),
              rvxStsNoError);
    // The missing source corners go unreported because the border is checked before them.
    EXPECT_EQ(RVX_NAMED(rvxiWarpQuadLinearInit)({30, 20}, nullptr, {40, 40}, kShifted.v, 0, rvxDataType8u, 1, 999,
                                                nullptr, 0, spec),
              rvxStsBadBorder);
    const QuadPoints line{{{0, 0}, {5, 0}, {9, 0}, {0, 3}}};
    EXPECT_EQ(linear({30, 20}, 0, rvxDataType8u, rvxBorderTransparent, 0, line), rvxStsBadQuad);
    // Earlier calls set up specifications in this block. Zeros over its first 336 bytes mean that
    // the call refused for its quadrangle has cleared them, so no older set-up can be mistaken for
    // its result.
    EXPECT_TRUE(std::all_of(block.begin(), block.begin() + 336, [](uint8_t b) { return b == 0; }));
}

/// Sets up a warp in a block of exactly the reported size, at an odd address.
struct QuadSpec {
    Buffer block;
    RvxStatus status;

    // Sizes the block from the same arguments that go to the set-up; if the two drifted apart, the
    // block would no longer have the right length. The channel count goes to the set-up alone, as
    // the query does not take one.
    QuadSpec(RvxiSize srcSize, const QuadPoints& from, RvxiSize dstSize, const QuadPoints& to,
             RvxiWarpTransform transform, int interpolation, RvxiBorderType border, int channels = 1)
        : block(bytesFor(srcSize, from, dstSize, to, transform, interpolation, border)) {
        // The two set-ups share one signature, so one pointer can name either. Any interpolation
        // but nearest ends up with the linear one, so this struct does not serve cubic, whose
        // set-up takes more arguments.
        const auto init = interpolation == rvxInterpNearest ? rvxiWarpQuadNearestInit : rvxiWarpQuadLinearInit;
        status = init(srcSize, from.v, dstSize, to.v, transform, rvxDataType8u, channels, border, nullptr, 0, spec());
    }
    RvxiWarpSpec* spec() const { return block.data<RvxiWarpSpec>(); }

    // Static because it runs in the constructor's initialiser list, before any member exists. A
    // negative status is recorded as a test failure, and the block then gets whatever `bytes`
    // holds, 0 if the query wrote nothing.
    static int64_t bytesFor(RvxiSize srcSize, const QuadPoints& from, RvxiSize dstSize, const QuadPoints& to,
                            RvxiWarpTransform transform, int interpolation, RvxiBorderType border) {
        int bytes = 0, init = 0;
        const RvxStatus status = rvxiWarpQuadGetSize(srcSize, from.v, dstSize, to.v, transform, rvxDataType8u,
                                                     interpolation, border, &bytes, &init);
        EXPECT_GE(status, 0);
        return bytes;
    }
};

TEST(QuadrangleSetUp, AShiftedRectangleWarpsToTheShiftedPixelsByEitherKind) {
    const Image<Rvx8u> src({30, 20}, 1, randomValue<Rvx8u>);
    // Transform 0 goes with the affine functions and 1 with the perspective ones. For a pure shift
    // both must give the same picture.
    for (const RvxiWarpTransform transform : {0, 1}) {
        SCOPED_TRACE(transform);
        const QuadSpec q({30, 20}, kSource, {40, 40}, kShifted, transform, rvxInterpNearest, rvxBorderTransparent);
        ASSERT_EQ(q.status, rvxStsNoError);
        int bytes = 0;
        ASSERT_EQ(rvxiWarpGetBufferSize(q.spec(), {40, 40}, &bytes), 0);
        Buffer buffer(bytes);
        Image<Rvx8u> dst({40, 40}, 1, randomValue<Rvx8u>);
        const Image<Rvx8u> before(dst);
        const auto apply = transform == 0 ? rvxiWarpAffineNearest_8u_C1R : rvxiWarpPerspectiveNearest_8u_C1R;
        ASSERT_EQ(apply(src.data(), src.step(), dst.data(), dst.step(), {0, 0}, {40, 40}, q.spec(), buffer.data()), 0);
        // The shift is (5, 7), so destination pixel (7, 10) takes source pixel (2, 3) and (27, 19)
        // takes (22, 12). Both ends are inclusive, which makes 21 x 10 pixels; the rest keep the
        // old background.
        expectPixels<Rvx8u>("dst", dst, [&](int x, int y, int) {
            return x >= 7 && x <= 27 && y >= 10 && y <= 19 ? src(x - 5, y - 7) : before(x, y);
        });
    }
}

/// Convex quadrangles around the middles of two images, of random sizes and turns.
void randomPair(RvxiSize srcSize, RvxiSize dstSize, QuadPoints& from, QuadPoints& to) {
    // Corner i lies near 45 + 90 i degrees, off by at most 0.5 radians, so neighbours stay at
    // least pi / 2 - 1, about 0.57 radians, apart and their order never flips. Both quadrangles
    // share the angle but draw their own radii. A corner may leave its image: with width 40,
    // radius 30 and 45 degrees it is at x = 20 + 21.2 = 41.2.
    for (int i = 0; i < 4; ++i) {
        const double angle = i * M_PI / 2 + M_PI / 4 + randomIn(-0.5, 0.5);
        from.v[i][0] = srcSize.width / 2.0 + randomIn(1.0, 30.0) * std::cos(angle);
        from.v[i][1] = srcSize.height / 2.0 + randomIn(1.0, 30.0) * std::sin(angle);
        to.v[i][0] = dstSize.width / 2.0 + randomIn(1.0, 30.0) * std::cos(angle);
        to.v[i][1] = dstSize.height / 2.0 + randomIn(1.0, 30.0) * std::sin(angle);
    }
}

TEST(QuadrangleSetUp, SizesAndSpecificationsAreTheSameInEveryMode) {
    randomState = 77;
    for (int round = 0; round < 40; ++round) {
        const RvxiSize srcSize{randomIn(2, 40), randomIn(2, 40)}, dstSize{randomIn(1, 50), randomIn(1, 50)};
        QuadPoints from, to;
        randomPair(srcSize, dstSize, from, to);
        // The remainders by 2, 3, 4 and 5 mix the choices without random draws. Rounds divisible
        // by 4 are even, so 32f comes only with transform 0.
        const RvxiWarpTransform transform = round % 2;
        const int interpolation = std::array{rvxInterpNearest, rvxInterpLinear, rvxInterpCubic3}[round % 3];
        const RvxDataType type = round % 4 ? rvxDataType8u : rvxDataType32f;
        // Rounds 0, 15 and 30 pair the nearest kind with the replicated border, a pair that the
        // size test above expects to be refused.
        const RvxiBorderType border = round % 5 ? rvxBorderTransparent : rvxBorderInMem | rvxBorderReplicate;
        SCOPED_TRACE(testing::Message() << "round " << round);
        int bytes = 0, init = 0;
        if (rvxiWarpQuadGetSize(srcSize, from.v, dstSize, to.v, transform, type, interpolation, border, &bytes, &init) <
            0)
            continue;
        // The 256 extra bytes lie past the reported size and are compared along with the rest, so
        // a write beyond the end shows up if it differs from mode to mode.
        Buffer block(bytes + 256), initBuffer(init);
        expectTheDefaultsInEveryMode([&] {
            int size = 0, initSize = 0;
            EXPECT_GE(rvxiWarpQuadGetSize(srcSize, from.v, dstSize, to.v, transform, type, interpolation, border, &size,
                                          &initSize),
                      0);
            // Bytes that the set-up does not write would otherwise keep what an earlier run left;
            // a fresh pattern makes the runs comparable.
            std::memset(block.data(), 0xA5, bytes + 256);
            auto* spec = block.data<RvxiWarpSpec>();
            const RvxStatus status = interpolation == rvxInterpCubic3
                                         ? rvxiWarpQuadCubicInit(srcSize, from.v, dstSize, to.v, transform, type, 3, 0,
                                                                 0.5, border, nullptr, 0, spec, initBuffer.data())
                                     : interpolation == rvxInterpNearest
                                         ? rvxiWarpQuadNearestInit(srcSize, from.v, dstSize, to.v, transform, type, 3,
                                                                   border, nullptr, 0, spec)
                                         : rvxiWarpQuadLinearInit(srcSize, from.v, dstSize, to.v, transform, type, 3,
                                                                  border, nullptr, 0, spec);
            std::vector<uint8_t> result(block.data(), block.data() + bytes + 256);
            // Sizes and status join the compared bytes, low byte first: 432 is 0x1B0 and would add
            // B0 01 00 00. The status is not tested for success, so a set-up may fail as long as
            // it fails alike.
            for (const int value : {size, initSize, int(status)})
                for (int k = 0; k < 4; ++k) result.push_back(uint8_t(value >> 8 * k));
            return result;
        });
    }
}

TEST(QuadrangleSetUp, RandomSetUpsInExactBlocksServeEightThreadsAlike) {
    randomState = 530;
    for (int round = 0; round < 30; ++round) {
        const RvxiSize srcSize{randomIn(2, 40), randomIn(2, 40)}, dstSize{randomIn(1, 50), randomIn(1, 50)};
        QuadPoints from, to;
        randomPair(srcSize, dstSize, from, to);
        const RvxiWarpTransform transform = randomIn(0, 1);
        const int interpolation = randomBits() % 2 ? rvxInterpNearest : rvxInterpLinear;
        int bytes = 0, init = 0;
        const RvxStatus sized = rvxiWarpQuadGetSize(srcSize, from.v, dstSize, to.v, transform, rvxDataType8u,
                                                    interpolation, rvxBorderTransparent, &bytes, &init);
        // A refused pair has to be skipped here, as QuadSpec repeats the query and counts a
        // negative status as a failure.
        if (sized < 0) continue;
        const QuadSpec q(srcSize, from, dstSize, to, transform, interpolation, rvxBorderTransparent);
        EXPECT_GE(q.status, 0);
        const Image<Rvx8u> src({srcSize.width, srcSize.height}, 1, randomValue<Rvx8u>);
        int bufferBytes = 0;
        if (rvxiWarpGetBufferSize(q.spec(), dstSize, &bufferBytes) < 0) continue;
        const auto apply = transform == 0 ? interpolation == rvxInterpNearest ? rvxiWarpAffineNearest_8u_C1R
                                                                              : rvxiWarpAffineLinear_8u_C1R
                           : interpolation == rvxInterpNearest ? rvxiWarpPerspectiveNearest_8u_C1R
                                                               : rvxiWarpPerspectiveLinear_8u_C1R;
        // All runs start from copies of one background. Pixels that the warp leaves alone then
        // agree too and can be compared like the rest.
        const Image<Rvx8u> background({dstSize.width, dstSize.height}, 1, randomValue<Rvx8u>);
        Image<Rvx8u> alone(background);
        Buffer buffer(bufferBytes);
        const RvxStatus status =
            apply(src.data(), src.step(), alone.data(), alone.step(), {0, 0}, dstSize, q.spec(), buffer.data());
        EXPECT_GE(status, 0);
        std::vector<Image<Rvx8u>> results(kThreads, background);
        std::vector<std::unique_ptr<Buffer>> buffers;
        // The threads share the source and the specification, but each has a destination and a
        // work buffer of its own, because those are what a call writes to.
        for (int i = 0; i < kThreads; ++i) buffers.push_back(std::make_unique<Buffer>(bufferBytes));
        runTogether([&](int i) {
            apply(src.data(), src.step(), results[i].data(), results[i].step(), {0, 0}, dstSize, q.spec(),
                  buffers[i]->data());
        });
        for (const auto& result : results)
            expectPixels<Rvx8u>("thread", result, [&](int x, int y, int) { return alone(x, y); });
    }
}

}  // namespace
}  // namespace rvx::test
