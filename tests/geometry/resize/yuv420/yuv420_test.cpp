// The YUV 4:2:0 resize: its queries, its Inits, and Lanczos tiles of both planes against the resize model.
#include <rvxip/resize_yuv.h>

#include <deque>
#include <memory>

#include "geometry/resize/model.h"
#include "geometry/resize/yuv420/yuv420.h"
#include "support/every_mode.h"
#include "support/support.h"
#include "support/threads.h"

namespace rvx::test {
namespace {

/// A specification in blocks of exactly the reported sizes.
class Spec {
public:
    // Sizes come first, then the blocks, then the Init that fills the specification. Warnings,
    // which are positive statuses, are let through, so a test may pass odd lengths such as 321 and
    // get a specification for 320. The init buffer dies with the constructor, so the specification
    // has to stand on its own afterwards. The lobes matter to Lanczos only.
    Spec(RvxiSize src, RvxiSize dst, RvxiInterpolationType kind, int lobes = 3, Guard guard = Guard::behind) {
        int bytes = 0, init = 0;
        EXPECT_GE(rvxiResizeYUV420GetSize(src, dst, kind, 0, &bytes, &init), 0);
        block_ = std::make_unique<Buffer>(bytes, guard);
        Buffer initBuffer(init);
        const FloatControlCheck check("YUV 4:2:0 Init");
        // Each kind other than Lanczos takes the super-sampling Init, which needs no init buffer.
        if (kind == rvxInterpLanczos)
            EXPECT_GE(rvxiResizeYUV420LanczosInit(src, dst, lobes, get(), initBuffer.data()), 0);
        else EXPECT_GE(rvxiResizeYUV420SuperInit(src, dst, get()), 0);
    }
    RvxiResizeSpec* get() const { return block_->data<RvxiResizeSpec>(); }
    const RvxiResizeSpec& fields() const { return yuv420::specIn(get()); }

private:
    // Owns the memory behind get() and fields(), so their results are valid as long as this object
    // lives. It is allocated in the constructor's body because its size is known only after the
    // query.
    std::unique_ptr<Buffer> block_;
};

// The two size pairs cover shrinking (38 to 26 and 20 to 14) and enlarging (14 to 48 and 26 to
// 70), each with both lobe counts.
TEST(ResizeYuv420Init, LanczosIsTheSameInEveryCallersMode) {
    for (const int lobes : {2, 3})
        for (const auto& [src, dst] : {std::pair<RvxiSize, RvxiSize>{{38, 20}, {26, 14}}, {{14, 26}, {48, 70}}}) {
            SCOPED_TRACE(testing::Message() << src.width << " to " << dst.width << ", " << lobes << " lobes");
            const Spec spec(src, dst, rvxInterpLanczos, lobes);
            int bytes = 0, init = 0;
            ASSERT_EQ(rvxiResizeYUV420GetSize(src, dst, rvxInterpLanczos, 0, &bytes, &init), rvxStsNoError);
            const Buffer initBuffer(init);
            // Each run builds the specification again in the same block and returns a copy of all
            // its bytes. Bytes that an Init might leave alone are therefore equal in each copy,
            // and a difference can come only from what it writes.
            expectTheDefaultsInEveryMode([&] {
                EXPECT_EQ(rvxiResizeYUV420LanczosInit(src, dst, lobes, spec.get(), initBuffer.data()), rvxStsNoError);
                std::vector<uint8_t> result(bytes);
                std::memcpy(result.data(), spec.get(), bytes);
                return result;
            });
        }
}

// A case often holds several faults at once, and the expected status tells which check comes
// first. The first one has a null pointer, an empty source and the interpolation 4, and the null
// pointer wins; in the second the empty source width wins over the negative destination width.
TEST(ResizeYuv420Queries, RefuseBadArgumentsInOrder) {
    int bytes = 7, init = 7;
    const struct {
        RvxiSize src, dst;
        RvxiInterpolationType kind;
        Rvx32u antialiasing;
        bool null;
        RvxStatus status;
    } cases[] = {
        {{0, 4}, {4, 4}, 4, 0, true, rvxStsNullPointer},    {{0, 9}, {-4, 4}, 16, 0, false, rvxStsNoOperation},
        {{1, 9}, {4, 4}, 16, 0, false, rvxStsBadSize},      {{9, 9}, {4, 4}, 4, 0, false, rvxStsBadInterpolation},
        {{9, 9}, {4, 4}, 16, 1, false, rvxStsNotSupported}, {{7, 9}, {4, 4}, 16, 0, false, rvxStsBadSize},
        {{9, 9}, {4, 4}, 2, 0, false, rvxStsNotSupported},  {{9, 9}, {4, 4}, 6, 0, false, rvxStsNotSupported},
        {{9, 3}, {4, 4}, 8, 0, false, rvxStsBadSize},
    };
    // The 7 set above is a marker: a refused query must leave the reported size as it was.
    for (const auto& c : cases) {
        EXPECT_EQ(rvxiResizeYUV420GetSize(c.src, c.dst, c.kind, c.antialiasing, c.null ? nullptr : &bytes, &init),
                  c.status);
        EXPECT_EQ(bytes, 7);
    }
    int even = 0, evenInit = 0;
    // An odd source is a warning and not a refusal: 641 x 481 is taken as 640 x 480, so both sizes
    // must equal those of the even query below.
    EXPECT_EQ(rvxiResizeYUV420GetSize({641, 481}, {320, 240}, 16, 0, &bytes, &init), rvxStsSizeReduced);
    EXPECT_EQ(rvxiResizeYUV420GetSize({640, 480}, {320, 240}, 16, 0, &even, &evenInit), rvxStsNoError);
    EXPECT_EQ(bytes, even);
    EXPECT_EQ(init, evenInit);
    // The sum is 4 * 4320 + 64 = 17344, the same number that the odd destination of 321 x 241 must
    // give further down.
    EXPECT_EQ(bytes, 4 * (320 + 256 + 2112 + 1632) + 64);
    // Kind 8 ignores antialiasing with a warning, where kind 16 refused it in the table above. The
    // specification is 4 * 576 + 4 * 68 + 64 = 2640 bytes.
    EXPECT_EQ(rvxiResizeYUV420GetSize({640, 480}, {320, 240}, 8, 1, &bytes, &init), rvxStsAntialiasingIgnored);
    EXPECT_EQ(bytes, 4 * (320 + 256) + 4 * (32 + 2 + 2 + 32) + 64);
    EXPECT_EQ(init, 64);
    // With two warnings due, for the odd width and for the antialiasing, the reduced size is the
    // one reported.
    EXPECT_EQ(rvxiResizeYUV420GetSize({641, 480}, {320, 240}, 8, 1, &bytes, &init), rvxStsSizeReduced);
    // Odd destination lengths are stored rounded down to even, and sized so.
    EXPECT_EQ(rvxiResizeYUV420GetSize({640, 480}, {321, 241}, 16, 0, &bytes, &init), rvxStsSizeReduced);
    EXPECT_EQ(bytes, 17344);
    EXPECT_EQ(init, 2368);
    EXPECT_EQ(rvxiResizeYUV420GetSize({640, 480}, {320, 240}, 8, 0, &even, &evenInit), rvxStsNoError);
    EXPECT_EQ(rvxiResizeYUV420GetSize({640, 480}, {321, 241}, 8, 0, &bytes, &init), rvxStsSizeReduced);
    EXPECT_EQ(bytes, even);
    // The stored length must agree with the sizing: an Init that laid out 321 columns in a block
    // sized for 320 could write past its end.
    for (const RvxiInterpolationType kind : {rvxInterpLanczos, rvxInterpSuper}) {
        const Spec odd({640, 480}, {321, 241}, kind);  // built in a block of exactly the reported size
        EXPECT_EQ(odd.fields().axisX.dstLen, 320);
    }

    // These blocks are larger than the small images need, and one pair serves all the Inits. The
    // refused calls up to the isUntouched check must not write a byte of the specification block.
    Buffer block(1 << 16), initBuffer(1 << 12);
    auto* pSpec = block.data<RvxiResizeSpec>();
    EXPECT_EQ(rvxiResizeYUV420LanczosInit({16, 16}, {8, 8}, 3, pSpec, nullptr), rvxStsNullPointer);
    // The empty source height wins over the destination width of 1, which is a bad size by itself,
    // as the next call shows: rounded down to even it leaves nothing.
    EXPECT_EQ(rvxiResizeYUV420LanczosInit({16, 0}, {1, 8}, 3, pSpec, initBuffer.data()), rvxStsNoOperation);
    EXPECT_EQ(rvxiResizeYUV420LanczosInit({16, 16}, {1, 8}, 3, pSpec, initBuffer.data()), rvxStsBadSize);
    EXPECT_EQ(rvxiResizeYUV420LanczosInit({16, 16}, {8, 8}, 4, pSpec, initBuffer.data()), rvxStsNotSupported);
    // Two lobes need a source of 4 * 2 = 8 pixels a side, so a width of 6 is refused although the
    // height is ample.
    EXPECT_EQ(rvxiResizeYUV420LanczosInit({6, 100}, {8, 8}, 2, pSpec, initBuffer.data()), rvxStsBadSize);
    // The lobes' least source is refused before anything is written.
    EXPECT_EQ(rvxiResizeYUV420LanczosInit({10, 100}, {8, 8}, 3, pSpec, initBuffer.data()), rvxStsBadSize);
    // Super-sampling only shrinks or keeps a length, so 8 to 10 is refused.
    EXPECT_EQ(rvxiResizeYUV420SuperInit({8, 8}, {10, 8}, pSpec), rvxStsBadSize);
    EXPECT_EQ(rvxiResizeYUV420SuperInit({8, 8}, {0, 8}, pSpec), rvxStsNoOperation);
    EXPECT_TRUE(block.isUntouched());
    EXPECT_EQ(rvxiResizeYUV420SuperInit({641, 481}, {480, 360}, pSpec), rvxStsSizeReduced);
    const RvxiResizeSpec& spec = yuv420::specIn(pSpec);
    // The odd source is stored as 640 x 480, and each ratio in lowest terms: 640 to 480 and 480 to
    // 360 are both 4:3.
    EXPECT_EQ(spec.axisX.srcLen, 640);
    EXPECT_EQ(spec.axisX.srcReduced, 4);
    EXPECT_EQ(spec.axisX.dstReduced, 3);
    EXPECT_EQ(spec.axisY.srcReduced, 4);
}

// Points and sizes are often checked as one number, x + 100 * y, which is unambiguous while x
// stays within 0 to 99.
TEST(ResizeYuv420Queries, DescribeTiles) {
    const Spec lanczos({64, 48}, {32, 24}, rvxInterpLanczos, 2), threeHalves({96, 48}, {64, 32}, rvxInterpLanczos);
    const Spec super({640, 480}, {320, 240}, rvxInterpSuper), thirds({60, 30}, {36, 18}, rvxInterpSuper);
    RvxiPoint offset{-1, -1};
    // At 2:1, destination pixel 6 starts at source pixel 12 on both axes, which gives 12 + 100 *
    // 12 = 1212.
    EXPECT_EQ(rvxiResizeYUV420GetSrcOffset(lanczos.get(), {6, 6}, &offset), rvxStsNoError);
    EXPECT_EQ(offset.x + 100 * offset.y, 1212);
    // At 3:2, destination pixel 2 starts at source pixel 3, which is rounded down to 2 so that it
    // falls on a whole chroma pixel.
    EXPECT_EQ(rvxiResizeYUV420GetSrcOffset(threeHalves.get(), {2, 2}, &offset), rvxStsNoError);
    EXPECT_EQ(offset.x + 100 * offset.y, 202);
    EXPECT_EQ(rvxiResizeYUV420GetSrcOffset(lanczos.get(), {3, 0}, &offset), rvxStsOddSize);
    // The destination is 32 wide, so its last column is 31 and an offset of 32 lies just outside.
    EXPECT_EQ(rvxiResizeYUV420GetSrcOffset(lanczos.get(), {32, 0}, &offset), rvxStsOutOfRange);
    EXPECT_EQ(rvxiResizeYUV420GetSrcOffset(nullptr, {0, 0}, &offset), rvxStsNullPointer);
    // 5:3: destination pixel 2 starts at source pixel 3, rounded down to 2.
    EXPECT_EQ(rvxiResizeYUV420GetSrcOffset(thirds.get(), {2, 2}, &offset), rvxStsNoError);
    EXPECT_EQ(offset.x + 100 * offset.y, 202);

    int bytes = 0;
    // A tile wider than the destination is cut to it, so the 40 columns count as the 32 in the sum
    // below: 256 + 896 + 64 = 1216 bytes.
    EXPECT_EQ(rvxiResizeYUV420GetBufferSize(lanczos.get(), {40, 4}, &bytes), rvxStsSizeReduced);
    EXPECT_EQ(bytes, 4 * (32 + 32) + ((16 * 32 + 508) & ~127) + 64);
    EXPECT_EQ(rvxiResizeYUV420GetBufferSize(threeHalves.get(), {10, 4}, &bytes), rvxStsNoError);
    // 60 + 191 = 251 is rounded down to 224, a multiple of 32, so the total is 256 + 896 + 64 =
    // 1216.
    EXPECT_EQ(bytes, 4 * (32 + 32) + 4 * ((60 + 191) & ~31) + 64);
    // The odd height of 5 is taken as 4 with a warning. A width of 1, two calls below, is refused
    // instead, because nothing is left of it.
    EXPECT_EQ(rvxiResizeYUV420GetBufferSize(super.get(), {10, 5}, &bytes), rvxStsSizeReduced);
    EXPECT_EQ(bytes, 4 * (32 + 32) + 8 + 8 * 32 + 64);
    EXPECT_EQ(rvxiResizeYUV420GetBufferSize(super.get(), {1, 5}, &bytes), rvxStsBadSize);

    RvxiBorderSize border{};
    EXPECT_EQ(rvxiResizeYUV420GetBorderSize(lanczos.get(), &border), rvxStsNoError);
    // Two lobes need a border, while super-sampling reads no pixel outside the source and reports
    // zero.
    EXPECT_EQ(border.borderLeft + border.borderBottom, 4u);
    EXPECT_EQ(rvxiResizeYUV420GetBorderSize(super.get(), &border), rvxStsNoError);
    EXPECT_EQ(border.borderLeft + border.borderBottom, 0u);

    RvxiPoint roiOffset{};
    RvxiSize roiSize{};
    // 5:3 from column 2, four pixels: source 3 to 9, widened to 2 to 9.
    EXPECT_EQ(rvxiResizeYUV420GetSrcRoi(thirds.get(), {2, 0}, {4, 2}, &roiOffset, &roiSize), rvxStsNoError);
    EXPECT_EQ(roiOffset.x, 2);
    EXPECT_EQ(roiSize.width, 8);
    EXPECT_EQ(roiOffset.y, 0);
    // Two destination rows at 5:3 end at source row 3.33, so the region holds four rows.
    EXPECT_EQ(roiSize.height, 4);
    // The tile reaches past the 32 x 24 destination and is cut to 2 x 4 without a warning. At 2:1
    // its source starts at (60, 40) and is 4 x 8, hence 4060 and 804.
    EXPECT_EQ(rvxiResizeYUV420GetSrcRoi(lanczos.get(), {30, 20}, {8, 8}, &roiOffset, &roiSize), rvxStsNoError);
    EXPECT_EQ(roiOffset.x + 100 * roiOffset.y, 4060);
    EXPECT_EQ(roiSize.width + 100 * roiSize.height, 804);
    EXPECT_EQ(rvxiResizeYUV420GetSrcRoi(lanczos.get(), {0, 0}, {33, 2}, &roiOffset, &roiSize), rvxStsSizeReduced);
    EXPECT_EQ(rvxiResizeYUV420GetSrcRoi(lanczos.get(), {0, 0}, {1, 2}, &roiOffset, &roiSize), rvxStsBadSize);
}

struct Planes {
    // The chroma plane is kept as a one-channel image of interleaved bytes. It has half the width
    // in pixels but two bytes in each, so its rows are as wide as those of luma, and an even luma
    // column is also the byte column of its chroma pixel.
    Image<uint8_t> y, uv;
    Planes(int width, int height, Shape shape)
        : y(shape.resized(width, height), 1, randomValue<uint8_t>),
          uv(shape.resized(width, height / 2), 1, randomValue<uint8_t>) {}
};

/// Runs resize(pSrcY, pSrcUV, at, pBuffer) for each tile of `out`, with the source pointers where the offset query puts
/// them in planes that lie `pad` luma pixels inside `source`, and a work buffer of the reported size.
template <class Resize>
void forEachTile(const Spec& spec, const Planes& source, int pad, Planes& out, int tileWidth, int tileHeight,
                 Resize resize) {
    // Tiles at the right and bottom edges are passed at full size even where they reach past the
    // image, and the resize has to cut them.
    for (int y = 0; y < out.y.height(); y += tileHeight)
        for (int x = 0; x < out.y.width(); x += tileWidth) {
            int bytes = 0;
            // A tile larger than the whole image gives a warning here, which is accepted.
            ASSERT_GE(rvxiResizeYUV420GetBufferSize(spec.get(), {tileWidth, tileHeight}, &bytes), 0);
            // A new work buffer for each tile means that no tile can rely on what an earlier one
            // left there.
            Buffer buffer(bytes);
            RvxiPoint at{};
            ASSERT_EQ(rvxiResizeYUV420GetSrcOffset(spec.get(), {x, y}, &at), rvxStsNoError);
            // Only the rows are halved for chroma, since its columns are counted in bytes. With
            // pad 8 and an offset of (12, 12), luma starts at (20, 20) and chroma at byte 20 of
            // row 10.
            ASSERT_GE(resize(source.y.data(pad + at.x, pad + at.y), source.uv.data(pad + at.x, pad / 2 + at.y / 2),
                             RvxiPoint{x, y}, buffer.data()),
                      0);
        }
}

/// Resizes both planes tile by tile and compares every pixel with the model of the resize family.
void expectLanczos(RvxiSize src, RvxiSize dst, int lobes, int tileWidth, int tileHeight, RvxiBorderType border) {
    SCOPED_TRACE(testing::Message() << src.width << "x" << src.height << " to " << dst.width << "x" << dst.height
                                    << ", " << lobes << " lobes, tiles " << tileWidth << "x" << tileHeight);
    const Spec spec(src, dst, rvxInterpLanczos, lobes);
    // The model has to use the lengths that the functions use, so odd ones are rounded down to
    // even: 25 x 13 is modelled as 24 x 12.
    const int sw = src.width & ~1, sh = src.height & ~1, dw = dst.width & ~1, dh = dst.height & ~1;
    // In memory, the planes lie inside larger ones that hold their borders.
    const int pad = border == rvxBorderInMem ? 8 : 0;
    // A pad of 8 luma pixels gives chroma 4 pixels and 4 rows on each side, enough for the 3
    // pixels that three lobes reach. The pad has to stay even for the halving to work.
    const Planes source(sw + 2 * pad, sh + 2 * pad, {0, 0, 3});
    Planes out(dw, dh, {0, 0, 1});
    forEachTile(spec, source, pad, out, tileWidth, tileHeight,
                [&](const Rvx8u* pSrcY, const Rvx8u* pSrcUV, RvxiPoint at, Rvx8u* pBuffer) {
                    return rvxiResizeYUV420Lanczos_8u_P2R(
                        pSrcY, source.y.step(), pSrcUV, source.uv.step(), out.y.data(at.x, at.y), out.y.step(),
                        out.uv.data(at.x, at.y / 2), out.uv.step(), at, {tileWidth, tileHeight}, border, nullptr,
                        spec.get(), pBuffer);
                });
    const Kind kind = lobes == 2 ? kLanczos2 : kLanczos3;
    const bool inMemory = border == rvxBorderInMem;
    // Chroma gets positions of its own from the halved lengths. They can't be taken from luma,
    // because the taps are counted in pixels of the plane being resized.
    const auto lumaX = positionsOf(kind, sw, dw, inMemory, inMemory);
    const auto lumaY = positionsOf(kind, sh, dh, inMemory, inMemory);
    const auto chromaX = positionsOf(kind, sw / 2, dw / 2, inMemory, inMemory);
    const auto chromaY = positionsOf(kind, sh / 2, dh / 2, inMemory, inMemory);
    expectPixels("luma", out.y, [&](int x, int y, int) {
        // With the border in memory, sx and sy may lie outside the source, and adding pad turns
        // them into valid places in the larger plane.
        return modelValue<uint8_t>(kind, 1, lumaX[x], lumaY[y],
                                   [&](int sx, int sy) { return source.y(pad + sx, pad + sy); });
    });
    // Here b counts bytes: b / 2 is the chroma pixel and b % 2 the channel. Byte 5 is channel 1 of
    // pixel 2, and its taps read that same channel, two bytes apart.
    expectPixels("chroma", out.uv, [&](int b, int y, int) {
        return modelValue<uint8_t>(kind, 2, chromaX[b / 2], chromaY[y],
                                   [&](int sx, int sy) { return source.uv(pad + 2 * sx + b % 2, pad / 2 + sy); });
    });
}

// Apart from whole images, there are tiles that don't divide the image: with tiles of 10 in a
// width of 32, the last has 2 columns. A source of 25 x 13 leaves 12 rows, the least for three
// lobes, and 200 x 30 to 66 x 94 shrinks across while it enlarges down.
TEST(ResizeYuv420, LanczosMatchesTheModel) {
    expectLanczos({64, 48}, {32, 24}, 2, 32, 24, rvxBorderReplicate);
    expectLanczos({64, 48}, {32, 24}, 3, 10, 6, rvxBorderReplicate);
    expectLanczos({25, 13}, {50, 26}, 3, 50, 26, rvxBorderReplicate);
    expectLanczos({25, 13}, {50, 26}, 2, 8, 4, rvxBorderReplicate);
    expectLanczos({200, 30}, {66, 94}, 3, 22, 18, rvxBorderReplicate);
    expectLanczos({40, 16}, {60, 22}, 3, 60, 22, rvxBorderInMem);
    expectLanczos({40, 16}, {30, 12}, 2, 12, 4, rvxBorderInMem);
}

TEST(ResizeYuv420, LivesThroughRandomSizes) {
    for (int round = 0; round < 30; ++round) {
        // The least source is 4 x lobes a side, and the destination starts at 2 because 1 would
        // round down to nothing. Within these ranges each draw must succeed, odd lengths included.
        const int lobes = randomIn<int>(2, 3), least = lobes == 2 ? 8 : 12;
        const RvxiSize src{randomIn<int>(least, 120), randomIn<int>(least, 60)};
        const RvxiSize dst{randomIn<int>(2, 120), randomIn<int>(2, 60)};
        // The tile sides are doubled to keep them even. They go up to 80 x 40 and may exceed the
        // destination.
        expectLanczos(src, dst, lobes, 2 * randomIn<int>(1, 40), 2 * randomIn<int>(1, 20),
                      randomIn<int>(0, 1) ? rvxBorderReplicate : rvxBorderInMem);
    }
}

TEST(ResizeYuv420, SharesASpecificationBetweenThreads) {
    const Spec spec({300, 200}, {200, 120}, rvxInterpLanczos);
    const Planes src(300, 200, {0, 0});
    std::deque<Image<uint8_t>> luma, chroma;
    // One image more than kThreads, for the slots 0 to kThreads. A deque doesn't move its elements
    // as it grows.
    for (int k = 0; k <= kThreads; ++k) luma.emplace_back(Shape{200, 120}), chroma.emplace_back(Shape{200, 60});
    runAloneThenTogether([&](int slot) {
        // The threads share the specification and the source, which are only read, while the work
        // buffer and the destination belong to one slot each.
        Buffer buffer(1 << 14);
        // Three strips of 40 rows over the full width cover the 120 rows; the chroma strips are
        // half as high.
        for (int y = 0; y < 120; y += 40) {
            RvxiPoint at{};
            rvxiResizeYUV420GetSrcOffset(spec.get(), {0, y}, &at);
            rvxiResizeYUV420Lanczos_8u_P2R(src.y.data(at.x, at.y), src.y.step(), src.uv.data(at.x, at.y / 2),
                                           src.uv.step(), luma[slot].data(0, y), luma[slot].step(),
                                           chroma[slot].data(0, y / 2), chroma[slot].step(), {0, y}, {200, 40},
                                           rvxBorderReplicate, nullptr, spec.get(), buffer.data());
        }
    });
    expectAsAlone("luma", luma);
    expectAsAlone("chroma", chroma);
}

/// One channel of the interleaved chroma plane, as an image of its own.
Image<uint8_t> channelOf(const Image<uint8_t>& uv, int c) {
    // Column x of channel c is byte 2 * x + c, so column 3 of channel 1 is byte 7.
    return Image<uint8_t>({uv.width() / 2, uv.height()}, 1, [&](int x, int y, int) { return uv(2 * x + c, y); });
}

/// Resizes both planes tile by tile, and each plane's channels with the one-channel super-sampling resize, tiled
/// alike. With `tolerance` a value may be off by one: the factor of a horizontal period of one pixel is rounded
/// otherwise.
void expectSuper(RvxiSize src, RvxiSize dst, int tileWidth, int tileHeight, double tolerance = 0) {
    SCOPED_TRACE(testing::Message() << src.width << "x" << src.height << " to " << dst.width << "x" << dst.height
                                    << ", tiles " << tileWidth << "x" << tileHeight);
    const Spec spec(src, dst, rvxInterpSuper);
    const int sw = src.width & ~1, sh = src.height & ~1, dw = dst.width & ~1, dh = dst.height & ~1;
    const Planes source(sw, sh, {0, 0, 3});
    Planes out(dw, dh, {0, 0, 1});
    forEachTile(spec, source, 0, out, tileWidth, tileHeight,
                [&](const Rvx8u* pSrcY, const Rvx8u* pSrcUV, RvxiPoint at, Rvx8u* pBuffer) {
                    return rvxiResizeYUV420Super_8u_P2R(
                        pSrcY, source.y.step(), pSrcUV, source.uv.step(), out.y.data(at.x, at.y), out.y.step(),
                        out.uv.data(at.x, at.y / 2), out.uv.step(), at, {tileWidth, tileHeight}, spec.get(), pBuffer);
                });
    // The plain resize of one plane, in the same tiles.
    const auto reference = [](const Image<uint8_t>& plane, RvxiSize to, int tw, int th) {
        // Follows the same path as the YUV resize: sizes, Init, buffer size, then an offset and a
        // resize for each tile. The plain offset query is asked anew, because the YUV one rounds
        // its offsets down to even pixels.
        int specBytes = 0, initBytes = 0, bufferBytes = 0;
        rvxiResizeGetSize_8u(plane.size(), to, rvxInterpSuper, 0, &specBytes, &initBytes);
        Buffer block(specBytes);
        auto* pSpec = block.data<RvxiResizeSpec>();
        EXPECT_EQ(rvxiResizeSuperInit_8u(plane.size(), to, pSpec), rvxStsNoError);
        rvxiResizeGetBufferSize_8u(pSpec, {tw, th}, 1, &bufferBytes);
        Buffer buffer(bufferBytes);
        Image<uint8_t> result(Shape{to.width, to.height});
        for (int y = 0; y < to.height; y += th)
            for (int x = 0; x < to.width; x += tw) {
                RvxiPoint at{};
                rvxiResizeGetSrcOffset_8u(pSpec, {x, y}, &at);
                EXPECT_GE(rvxiResizeSuper_8u_C1R(plane.data(at.x, at.y), plane.step(), result.data(x, y), result.step(),
                                                 {x, y}, {tw, th}, pSpec, buffer.data()),
                          0);
            }
        return result;
    };
    // The chroma references halve the tiles too, so that both resizes cut the plane at the same
    // places: super-sampling may round a pixel otherwise at the ends of a tile.
    const Image<uint8_t> luma = reference(source.y, {dw, dh}, tileWidth, tileHeight);
    const Image<uint8_t> chroma[2] = {
        reference(channelOf(source.uv, 0), {dw / 2, dh / 2}, tileWidth / 2, tileHeight / 2),
        reference(channelOf(source.uv, 1), {dw / 2, dh / 2}, tileWidth / 2, tileHeight / 2)};
    expectPixels("luma", out.y, [&](int x, int y, int) { return luma(x, y); }, {.tolerance = tolerance});
    expectPixels("chroma", out.uv, [&](int b, int y, int) { return chroma[b % 2](b / 2, y); },
                 {.tolerance = tolerance});
}

TEST(ResizeYuv420, SuperSamplingMatchesThePlainResize) {
    // The ratios run from 1:1 to ones that hardly reduce, such as 74 to 42, which is 37:21. At 5:3
    // a period makes 3 destination pixels, so tiles of 12 end between periods and tiles of 10 cut
    // through one. The 81 x 77 source is used as 80 x 76, and tiles of 90 x 40 exceed their
    // destination.
    const struct {
        RvxiSize src, dst;
        int tileWidth, tileHeight;
    } cases[] = {
        {{64, 48}, {32, 24}, 32, 24}, {{60, 30}, {36, 18}, 12, 6},   {{60, 30}, {36, 18}, 10, 4},
        {{90, 40}, {60, 32}, 90, 40}, {{70, 44}, {20, 44}, 8, 10},   {{70, 44}, {70, 22}, 20, 10},
        {{81, 77}, {48, 20}, 16, 8},  {{100, 64}, {70, 64}, 14, 16}, {{140, 60}, {98, 60}, 28, 12},
        {{128, 32}, {32, 32}, 40, 8}, {{96, 96}, {36, 36}, 12, 12},  {{36, 12}, {16, 12}, 36, 12},
        {{48, 24}, {48, 24}, 16, 8},  {{74, 38}, {42, 10}, 8, 4},
    };
    for (const auto& c : cases) expectSuper(c.src, c.dst, c.tileWidth, c.tileHeight);
    // Periods of one horizontal pixel: 2:1, 3:1, 4:1 and 8:1.
    for (const RvxiSize to : {RvxiSize{48, 30}, RvxiSize{32, 24}, RvxiSize{24, 20}, RvxiSize{12, 40}})
        expectSuper({96, 60}, to, 12, 10, 1);
}

TEST(ResizeYuv420, RefusesBadArgumentsInOrder) {
    // One specification of each kind, both valid, so that each function can also be given the
    // other's.
    const Spec lanczos({32, 32}, {16, 16}, rvxInterpLanczos), super({32, 32}, {16, 16}, rvxInterpSuper);
    Planes src(32, 32, {0, 0});
    struct {
        Image<uint8_t> y{Shape{16, 16}}, uv{Shape{16, 8}};
    } dst;
    Buffer buffer(1 << 14);
    const auto call = [&](RvxiPoint at, RvxiSize size, RvxiBorderType border, const RvxiResizeSpec* pSpec,
                          Rvx8u* pBuffer) {
        return rvxiResizeYUV420Lanczos_8u_P2R(src.y.data(), src.y.step(), src.uv.data(), src.uv.step(), dst.y.data(),
                                              dst.y.step(), dst.uv.data(), dst.uv.step(), at, size, border, nullptr,
                                              pSpec, pBuffer);
    };
    // The calls drop one fault after another to show the order of the checks: empty size, bad
    // size, null pointer, specification, offset, and last the border. This first one has an odd
    // offset, a bad border and two null pointers as well, and still the empty width decides.
    EXPECT_EQ(call({1, 1}, {0, 4}, 7, nullptr, nullptr), rvxStsNoOperation);
    EXPECT_EQ(call({1, 1}, {4, 1}, 7, nullptr, nullptr), rvxStsBadSize);
    EXPECT_EQ(call({1, 1}, {4, 4}, 7, lanczos.get(), nullptr), rvxStsNullPointer);
    // The bytes of a work buffer are no specification, and this is found before the odd offset and
    // the border of 7.
    EXPECT_EQ(call({1, 1}, {4, 4}, 7, reinterpret_cast<RvxiResizeSpec*>(buffer.data()), buffer.data()), rvxStsBadSpec);
    EXPECT_EQ(call({16, 0}, {4, 4}, 7, lanczos.get(), buffer.data()), rvxStsOutOfRange);
    EXPECT_EQ(call({0, 1}, {4, 4}, 7, lanczos.get(), buffer.data()), rvxStsOddSize);
    // All else is valid here, so the border alone is refused.
    for (const RvxiBorderType border : {0, 0x11, 0x10, 0x1F0, -255})
        EXPECT_EQ(call({0, 0}, {4, 4}, border, lanczos.get(), buffer.data()), rvxStsBadBorder) << border;
    EXPECT_EQ(call({0, 0}, {4, 4}, rvxBorderReplicate, super.get(), buffer.data()), rvxStsBadSpec);
    const auto callSuper = [&](RvxiPoint at, RvxiSize size, const RvxiResizeSpec* pSpec) {
        return rvxiResizeYUV420Super_8u_P2R(src.y.data(), src.y.step(), src.uv.data(), src.uv.step(), dst.y.data(),
                                            dst.y.step(), dst.uv.data(), dst.uv.step(), at, size, pSpec, buffer.data());
    };
    // Super-sampling has no border to check; otherwise its checks come in the same order.
    EXPECT_EQ(callSuper({1, 1}, {4, 0}, nullptr), rvxStsNoOperation);
    EXPECT_EQ(callSuper({1, 1}, {4, 4}, nullptr), rvxStsNullPointer);
    EXPECT_EQ(callSuper({0, 16}, {4, 4}, super.get()), rvxStsOutOfRange);
    EXPECT_EQ(callSuper({2, 3}, {4, 4}, super.get()), rvxStsOddSize);
    EXPECT_EQ(callSuper({0, 0}, {4, 4}, lanczos.get()), rvxStsBadSpec);
    // None of the refused calls above, of either function, may have written a pixel. This has to
    // come before the next call, which does write.
    EXPECT_TRUE(dst.y.isUntouched());
    EXPECT_TRUE(dst.uv.isUntouched());
    // A tile of 7 x 5 does 6 x 4.
    EXPECT_EQ(call({0, 0}, {7, 5}, rvxBorderReplicate, lanczos.get(), buffer.data()), rvxStsSizeReduced);
    EXPECT_FALSE(dst.y.isUntouched());
}

}  // namespace
}  // namespace rvx::test
