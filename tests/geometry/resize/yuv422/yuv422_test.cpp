// The YUV 4:2:2 resize: its queries, its tables, and tiles of both interpolations against a plain model.
#include <rvxip/resize_yuv.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>

#include "geometry/resize/yuv422/spec.h"
#include "support/every_mode.h"
#include "support/support.h"
#include "support/threads.h"

namespace rvx::test {
namespace {

using yuv422::Yuv422Spec;

/// A specification in a block of exactly the reported size.
class Spec {
public:
    // Asks for the size, allocates exactly that much and runs the Init that belongs to the kind.
    // Warnings pass, because odd widths return a positive status and still give a usable
    // specification.
    Spec(RvxiSize src, RvxiSize dst, RvxiInterpolationType kind, Guard guard = Guard::behind) {
        int bytes = 0, init = 0;
        EXPECT_GE(rvxiResizeYUV422GetSize(src, dst, kind, 0, &bytes, &init), 0);
        block_ = std::make_unique<Buffer>(bytes, guard);
        const FloatControlCheck check("YUV 4:2:2 Init");
        const auto init422 = kind == rvxInterpLinear ? rvxiResizeYUV422LinearInit : rvxiResizeYUV422NearestInit;
        EXPECT_GE(init422(src, dst, get()), 0);
    }
    // The pointer belongs to this object's block and is valid only while the object lives.
    RvxiResizeYuv422Spec* get() const { return block_->data<RvxiResizeYuv422Spec>(); }
    // Gives the tests direct access to the tables Init has built. The models below take their
    // positions and weights from here, so a tile test checks how the tables are applied, and
    // BuildsTheTables checks the values in them.
    const Yuv422Spec& fields() const { return yuv422::specIn(get()); }

private:
    std::unique_ptr<Buffer> block_;
};

TEST(ResizeYuv422Init, IsTheSameInEveryCallersMode) {
    // One size pair reduces both directions and the other enlarges both, so each kind builds its
    // tables for scales above and below 1.
    for (const RvxiInterpolationType kind : {rvxInterpNearest, rvxInterpLinear})
        for (const auto& [src, dst] : {std::pair<RvxiSize, RvxiSize>{{38, 19}, {26, 13}}, {{14, 25}, {48, 70}}}) {
            SCOPED_TRACE(testing::Message() << src.width << " to " << dst.width << ", kind " << kind);
            const Spec spec(src, dst, kind);
            const auto init422 = kind == rvxInterpLinear ? rvxiResizeYUV422LinearInit : rvxiResizeYUV422NearestInit;
            int bytes = 0, init = 0;
            ASSERT_EQ(rvxiResizeYUV422GetSize(src, dst, kind, 0, &bytes, &init), rvxStsNoError);
            expectTheDefaultsInEveryMode([&] {
                // Init runs again into the same block on each call of the lambda, so the bytes
                // copied next come from the mode in force at that moment.
                EXPECT_EQ(init422(src, dst, spec.get()), rvxStsNoError);
                std::vector<uint8_t> result(bytes);
                // The whole block is compared byte for byte, which covers every table and not just
                // a few sampled entries.
                std::memcpy(result.data(), spec.get(), bytes);
                RvxiPoint offset{};
                RvxiSize size{};
                EXPECT_EQ(rvxiResizeYUV422GetSrcRoi(spec.get(), {6, 5}, {8, 7}, &offset, &size), rvxStsNoError);
                // The source region is computed from the specification at query time, so its four
                // numbers join the compared bytes. The tile {6, 5} of size {8, 7} fits both
                // destinations; one that reached outside would return a warning instead of no
                // error.
                for (const int value : {offset.x, offset.y, size.width, size.height})
                    result.insert(result.end(), reinterpret_cast<const uint8_t*>(&value),
                                  reinterpret_cast<const uint8_t*>(&value) + sizeof value);
                return result;
            });
        }
}

TEST(ResizeYuv422Queries, RefuseBadArgumentsInOrder) {
    // Both outputs start at 7, so a refused query that wrote its result would show.
    int bytes = 7, init = 7;
    const struct {
        RvxiSize src, dst;
        RvxiInterpolationType kind;
        Rvx32u antialiasing;
        bool null;
        RvxStatus status;
    } cases[] = {
        {{0, 4}, {4, 4}, 4, 0, true, rvxStsNullPointer},       {{0, 4}, {-4, 4}, 4, 0, false, rvxStsNoOperation},
        {{1, 4}, {4, 4}, 4, 0, false, rvxStsBadSize},          {{4, 4}, {4, 0}, 4, 0, false, rvxStsNoOperation},
        {{4, 4}, {4, 4}, 4, 0, false, rvxStsBadInterpolation}, {{4, 4}, {4, 4}, 8, 0, false, rvxStsNotSupported},
        {{4, 4}, {4, 4}, 16, 0, false, rvxStsNotSupported},    {{4, 4}, {4, 4}, 2, 1, false, rvxStsNotSupported},
        {{3, 4}, {4, 4}, 2, 0, false, rvxStsBadSize},          {{4, 1}, {4, 4}, 2, 0, false, rvxStsBadSize},
    };
    // Most rows combine several faults to fix the order: a null pointer, then an empty size, then
    // one that is too small, then the kind. A zero source width beside a negative destination
    // width is therefore no operation, not a bad size.
    for (const auto& c : cases) {
        EXPECT_EQ(rvxiResizeYUV422GetSize(c.src, c.dst, c.kind, c.antialiasing, c.null ? nullptr : &bytes, &init),
                  c.status);
        EXPECT_EQ(bytes, 7);
    }
    // The odd source width of 3 gives a warning, but the size is still reported: 4 * 80 + 256 =
    // 576 bytes.
    EXPECT_EQ(rvxiResizeYUV422GetSize({3, 1}, {4, 1}, 1, 0, &bytes, &init), rvxStsSizeReduced);
    EXPECT_EQ(bytes, 4 * (32 + 32 + 16) + 192 + 64);
    EXPECT_EQ(init, 64);
    // Antialiasing is only a warning for the nearest kind, while the table above shows the linear
    // kind refusing the same flag.
    EXPECT_EQ(rvxiResizeYUV422GetSize({4, 2}, {40, 33}, 1, 1, &bytes, &init), rvxStsAntialiasingIgnored);
    EXPECT_EQ(rvxiResizeYUV422GetSize({4, 2}, {40, 33}, 2, 0, &bytes, &init), rvxStsNoError);
    // This comes to 8 * 160 + 256 = 1536 bytes.
    EXPECT_EQ(bytes, 8 * (64 + 64 + 32) + 192 + 64);
    EXPECT_EQ(rvxiResizeYUV422GetSize({4, 2}, {2000000000, 2}, 2, 0, &bytes, &init), rvxStsSizeOverflow);

    Buffer block(4096);
    auto* pSpec = block.data<RvxiResizeYuv422Spec>();
    // The null pointer is reported ahead of the empty sizes. In the next call the zero source
    // height is reported ahead of the destination width of 1.
    EXPECT_EQ(rvxiResizeYUV422LinearInit({0, 0}, {4, 4}, nullptr), rvxStsNullPointer);
    EXPECT_EQ(rvxiResizeYUV422LinearInit({4, 0}, {1, 4}, pSpec), rvxStsNoOperation);
    EXPECT_EQ(rvxiResizeYUV422LinearInit({4, 4}, {1, 4}, pSpec), rvxStsBadSize);
    EXPECT_EQ(rvxiResizeYUV422LinearInit({3, 4}, {4, 4}, pSpec), rvxStsBadSize);
    EXPECT_EQ(rvxiResizeYUV422NearestInit({2, 1}, {2, 0}, pSpec), rvxStsNoOperation);
    EXPECT_EQ(rvxiResizeYUV422NearestInit({2, 1}, {1, 1}, pSpec), rvxStsBadSize);
    // This has to precede the two calls below, which succeed with a warning and fill the block.
    EXPECT_TRUE(block.isUntouched());
    EXPECT_EQ(rvxiResizeYUV422NearestInit({3, 1}, {4, 1}, pSpec), rvxStsSizeReduced);
    EXPECT_EQ(rvxiResizeYUV422LinearInit({4, 2}, {5, 1}, pSpec), rvxStsSizeReduced);
}

TEST(ResizeYuv422Queries, DescribeTiles) {
    // Both specifications halve the image, so the expected offsets and regions below are the
    // destination values doubled.
    const Spec linear({64, 48}, {32, 24}, rvxInterpLinear), nearest({64, 48}, {32, 24}, rvxInterpNearest);
    int bytes = 7;
    EXPECT_EQ(rvxiResizeYUV422GetBufSize(nullptr, {4, 4}, &bytes), rvxStsNullPointer);
    EXPECT_EQ(rvxiResizeYUV422GetBufSize(linear.get(), {0, 4}, &bytes), rvxStsNoOperation);
    EXPECT_EQ(rvxiResizeYUV422GetBufSize(linear.get(), {1, 4}, &bytes), rvxStsBadSize);
    // The value 7 survives the three refusals above: null specification, empty tile, and a tile
    // narrower than one pair.
    EXPECT_EQ(bytes, 7);
    EXPECT_EQ(rvxiResizeYUV422GetBufSize(linear.get(), {10, 3}, &bytes), rvxStsNoError);
    // That is 4 * 288 + 64 = 1216 bytes.
    EXPECT_EQ(bytes, 4 * (64 + 2 * 64 + 32 + 32 + 32) + 64);
    // This tile is odd in width and, at 30 rows, taller than the 24 row destination. It is reduced
    // with a warning and its buffer size is still given.
    EXPECT_EQ(rvxiResizeYUV422GetBufSize(nearest.get(), {11, 30}, &bytes), rvxStsSizeReduced);
    EXPECT_EQ(bytes, 4 * (32 + 32 + 32) + 64);

    RvxiBorderSize border{9, 9, 9, 9};
    EXPECT_EQ(rvxiResizeYUV422GetBorderSize(linear.get(), nullptr), rvxStsNullPointer);
    EXPECT_EQ(rvxiResizeYUV422GetBorderSize(linear.get(), &border), rvxStsNoError);
    // Each side takes its own decimal digit, so one comparison checks all four: 1212 means left 2,
    // top 1, right 2 and bottom 1. Two columns are one chroma pair.
    EXPECT_EQ(border.borderLeft + 10 * border.borderTop + 100 * border.borderRight + 1000 * border.borderBottom, 1212u);
    EXPECT_EQ(rvxiResizeYUV422GetBorderSize(nearest.get(), &border), rvxStsNoError);
    EXPECT_EQ(border.borderLeft + border.borderTop + border.borderRight + border.borderBottom, 0u);

    RvxiPoint offset{-1, -1};
    EXPECT_EQ(rvxiResizeYUV422GetSrcOffset(linear.get(), {2, 3}, &offset), rvxStsNoError);
    EXPECT_EQ(offset.x, 4);
    EXPECT_EQ(offset.y, 6);
    // Tiles must start on a pair, so x = 3 is refused although it lies inside the image. Then x =
    // 32 is out of range because the destination's last column is 31.
    EXPECT_EQ(rvxiResizeYUV422GetSrcOffset(linear.get(), {3, 2}, &offset), rvxStsOddSize);
    EXPECT_EQ(rvxiResizeYUV422GetSrcOffset(linear.get(), {32, 2}, &offset), rvxStsOutOfRange);
    EXPECT_EQ(rvxiResizeYUV422GetSrcOffset(linear.get(), {0, -1}, &offset), rvxStsOutOfRange);

    RvxiPoint roiOffset{};
    RvxiSize roiSize{};
    EXPECT_EQ(rvxiResizeYUV422GetSrcRoi(nearest.get(), {4, 2}, {1, 2}, &roiOffset, &roiSize), rvxStsBadSize);
    EXPECT_EQ(rvxiResizeYUV422GetSrcRoi(nearest.get(), {3, 2}, {2, 2}, &roiOffset, &roiSize), rvxStsOddSize);
    // Nearest source pixels of 4 to 9 are 8 to 18: the region covers pixels 8 to 19, rows 4 to 10.
    EXPECT_EQ(rvxiResizeYUV422GetSrcRoi(nearest.get(), {4, 2}, {6, 4}, &roiOffset, &roiSize), rvxStsNoError);
    EXPECT_EQ(roiOffset.x, 8);
    EXPECT_EQ(roiOffset.y, 4);
    // Columns 8 to 18 are eleven pixels, widened to twelve so that the last pair is whole. Rows
    // have no pairs, and the height stays at seven.
    EXPECT_EQ(roiSize.width, 12);
    EXPECT_EQ(roiSize.height, 7);
    EXPECT_EQ(rvxiResizeYUV422GetSrcRoi(nearest.get(), {30, 20}, {40, 4}, &roiOffset, &roiSize), rvxStsSizeReduced);
    // The tile is cut at the destination width of 32, which leaves pixels 30 and 31. They map to
    // 60 and 62, and with the last pair completed the region covers 60 to 63.
    EXPECT_EQ(roiSize.width, 4);
    EXPECT_EQ(roiSize.height, 7);

    // A block that no Init has filled is recognised and refused by the query.
    Buffer other(4096);
    EXPECT_EQ(rvxiResizeYUV422GetSrcOffset(other.data<RvxiResizeYuv422Spec>(), {0, 0}, &offset), rvxStsBadSpec);
}

TEST(ResizeYuv422Spec, BuildsTheTables) {
    const Spec nearest({640, 480}, {320, 240}, rvxInterpNearest);
    const Yuv422Spec& n = nearest.fields();
    for (int i = 0; i < 240; ++i) ASSERT_EQ(n.rowIndex[i], 2 * i);
    // Column tables hold byte offsets, not pixel indices. Destination pixel j reads source pixel
    // 2j, two bytes each, hence 4j; pair j reads pair 2j, four bytes each, hence 8j. The row table
    // holds plain row numbers.
    for (int j = 0; j < 320; ++j) ASSERT_EQ(n.lumaOffset[j], 4 * j);
    for (int j = 0; j < 160; ++j) ASSERT_EQ(n.chromaOffset[j], 8 * j);
    const Spec linear({4, 2}, {8, 4}, rvxInterpLinear);
    const Yuv422Spec& l = linear.fields();
    // Row 0 lies at 0.5 * 0.5 - 0.5 = -0.25, stored as index -1 with weight 0.75. The table keeps
    // the index outside the image; handling it is left to the resize and its border mode.
    EXPECT_EQ(l.rowIndex[0], -1);
    EXPECT_EQ(l.rowWeight[0], 0.75f);
    // Of the four rows at -0.25, 0.25, 0.75 and 1.25, one lies above the first source row and one
    // beyond the last.
    EXPECT_EQ(l.topCount, 1u);
    EXPECT_EQ(l.bottomCount, 1u);
    EXPECT_EQ(l.leftCount, 1u);
    EXPECT_EQ(l.rightCount, 1u);
    // Pixel 7 lies at 7.5 * 0.5 - 0.5 = 3.25: source pixel 3 at byte 6, weight 0.25. Chroma pair 1
    // lies at 1.5 * 0.5 - 0.5 = 0.25 on the pair grid, so its offset is 0 with the same weight.
    EXPECT_EQ(l.lumaOffset[7], 6);
    EXPECT_EQ(l.lumaWeight[7], 0.25f);
    EXPECT_EQ(l.chromaOffset[1], 0);
    EXPECT_EQ(l.chromaWeight[1], 0.25f);
}

/// The sample of component c (0 luma, 1 Cb, 2 Cr) of pixel x of row y, in the packed layout.
uint8_t sampleOf(const Image<uint8_t>& image, int64_t x, int64_t y, int c) {
    // For chroma, x counts pairs and not pixels. Pair 2 has its Cb at byte 9 and its Cr at byte
    // 11.
    return c == 0 ? image(int(2 * x), int(y)) : image(int(4 * x + 2 * c - 1), int(y));
}

/// What a tile must hold: each component lerped along x, then along y, in single precision, rounded to nearest even.
/// With `clamped` every tap is clamped into the image (chroma into its whole pairs).
uint8_t linearModel(const Image<uint8_t>& src, const Yuv422Spec& spec, int64_t x, int64_t y, int c, bool clamped) {
    const int64_t width = spec.columns.srcLen, height = spec.rows.srcLen;
    const int64_t samples = c == 0 ? width : width / 2, at = c == 0 ? x : x / 2;
    // Turns the byte offset back into a sample index. Offsets are whole multiples of the sample
    // spacing, so the division is exact for an index of -1 as well.
    const int64_t index = c == 0 ? spec.lumaOffset[at] / 2 : spec.chromaOffset[at] / 4;
    const float wx = c == 0 ? spec.lumaWeight[at] : spec.chromaWeight[at], wy = spec.rowWeight[y];
    // Clamping uses the limits of the whole image, not of a tile, so a tile's inner border must
    // read its real neighbours.
    const auto column = [&](int64_t i) { return clamped ? std::clamp<int64_t>(i, 0, samples - 1) : i; };
    const auto row = [&](int64_t r) { return clamped ? std::clamp<int64_t>(r, 0, height - 1) : r; };
    const auto across = [&](int64_t r) {
        const float a = sampleOf(src, column(index), row(r), c), b = sampleOf(src, column(index + 1), row(r), c);
        // The fma rounds once per step. Writing it as a separate product and sum could change the
        // last bit and, near a half, the resulting byte.
        return std::fma(b - a, wx, a);
    };
    const float upper = across(spec.rowIndex[y]), lower = across(spec.rowIndex[y] + 1);
    return uint8_t(std::clamp(std::nearbyint(std::fma(lower - upper, wy, upper)), 0.0f, 255.0f));
}

uint8_t nearestModel(const Image<uint8_t>& src, const Yuv422Spec& spec, int64_t x, int64_t y, int c) {
    const int64_t lastPair = spec.columns.srcLen / 2 - 1;
    // Only chroma needs the limit. A source 21 pixels wide has ten whole pairs, so a pair offset
    // pointing at index 10 falls back to 9, while luma may still use the last odd column.
    const int64_t at = c == 0 ? spec.lumaOffset[x] / 2 : std::min<int64_t>(spec.chromaOffset[x / 2] / 4, lastPair);
    return sampleOf(src, at, spec.rowIndex[y], c);
}

struct Tiling {
    RvxiSize src, dst;
    RvxiInterpolationType kind;
    RvxiBorderType border = rvxBorderReplicate;
    int tileWidth = 0, tileHeight = 0;  ///< 0: the whole image
};

/// Resizes the image tile by tile into a destination that starts as noise; checks every written byte and that the
/// last column of an odd tile keeps its noise.
void expectTiling(const Tiling& t, Shape shape = {0, 0}) {
    SCOPED_TRACE(testing::Message() << t.src.width << "x" << t.src.height << " to " << t.dst.width << "x"
                                    << t.dst.height << ", kind " << t.kind << ", border " << t.border << ", tiles "
                                    << t.tileWidth << "x" << t.tileHeight);
    const Spec spec(t.src, t.dst, t.kind);
    const Yuv422Spec& fields = spec.fields();
    const Image<uint8_t> src(shape.resized(2 * t.src.width, t.src.height), 1, randomValue<uint8_t>);
    Image<uint8_t> dst(shape.resized(2 * t.dst.width, t.dst.height));
    // A copy of the noise the destination starts with, needed later to show that unwritten columns
    // have kept it.
    const Image<uint8_t> before(dst);
    const int tw = t.tileWidth ? t.tileWidth : t.dst.width, th = t.tileHeight ? t.tileHeight : t.dst.height;
    std::vector<bool> written(int64_t{t.dst.width} * t.dst.height);
    // Tiles start at even columns; an odd tile leaves its last column to the next.
    for (int y = 0; y < t.dst.height; y += th)
        for (int x = 0; x < t.dst.width; x += tw & ~1) {
            // The full tile size is passed even at the right and bottom edges, so the resize
            // itself has to cut what reaches past the destination.
            const RvxiSize size{tw, th};
            int bufferBytes = 0;
            ASSERT_GE(rvxiResizeYUV422GetBufSize(spec.get(), size, &bufferBytes), 0);
            Buffer buffer(bufferBytes);
            RvxiPoint origin{};
            ASSERT_EQ(rvxiResizeYUV422GetSrcOffset(spec.get(), {x, y}, &origin), rvxStsNoError);
            // The caller passes the address of the tile's own source origin, two bytes per pixel.
            // Taps left of or above it are reached from this pointer, so the rest of the image
            // must lie around it in memory.
            const Rvx8u* pSrc = src.data(2 * origin.x, origin.y);
            const RvxStatus status =
                t.kind == rvxInterpLinear
                    ? rvxiResizeYUV422Linear_8u_C2R(pSrc, src.step(), dst.data(2 * x, y), dst.step(), {x, y}, size,
                                                    t.border, nullptr, spec.get(), buffer.data())
                    : rvxiResizeYUV422Nearest_8u_C2R(pSrc, src.step(), dst.data(2 * x, y), dst.step(), {x, y}, size,
                                                     spec.get(), buffer.data());
            // The warning depends on the tile size against the whole destination, not on the space
            // left at the offset. With 16 wide tiles on width 70, the tile at x 64 is cut to 6
            // columns and still returns no error.
            EXPECT_EQ(status, tw % 2 || tw > t.dst.width || th > t.dst.height ? rvxStsSizeReduced : rvxStsNoError);
            // Mirrors the cut made by the resize, then drops an odd column. With 7 wide tiles on
            // width 21, the tile at 18 has three columns left and writes 18 and 19, so column 20
            // keeps its noise.
            const int width = std::min(tw, t.dst.width - x) & ~1;
            for (int j = y; j < std::min(y + th, t.dst.height); ++j)
                for (int i = x; i < x + width; ++i) written[int64_t{j} * t.dst.width + i] = true;
        }
    const bool clamped = t.border == rvxBorderReplicate;
    expectPixels("tiles", dst, [&](int b, int y, int) -> uint8_t {
        const int x = b / 2, c = b % 2 == 0 ? 0 : b % 4 == 1 ? 1 : 2;
        // A pixel no tile has written must still hold both of its original bytes.
        if (!written[int64_t{y} * t.dst.width + x]) return before(b, y);
        return t.kind == rvxInterpLinear ? linearModel(src, fields, x, y, c, clamped)
                                         : nearestModel(src, fields, x, y, c);
    });
}

TEST(ResizeYuv422, MatchesTheModel) {
    const Tiling cases[] = {
        {{640, 48}, {320, 24}, rvxInterpNearest},
        {{16, 8}, {32, 16}, rvxInterpNearest},
        {{21, 7}, {44, 9}, rvxInterpNearest},  // chroma of an odd source width stays in its last whole pair
        {{37, 5}, {6, 11}, rvxInterpNearest, 0, 4, 3},
        {{16, 8}, {32, 16}, rvxInterpLinear},
        {{16, 8}, {32, 16}, rvxInterpLinear, rvxBorderReplicate, 6, 5},
        {{23, 9}, {70, 20}, rvxInterpLinear, rvxBorderReplicate, 16, 7},
        {{200, 30}, {130, 17}, rvxInterpLinear},
        {{200, 30}, {130, 17}, rvxInterpLinear, rvxBorderReplicate, 5, 4},
        {{131, 2}, {20, 1}, rvxInterpLinear},
        {{5, 2}, {21, 3}, rvxInterpLinear, rvxBorderReplicate, 7, 2},
        {{1920, 4}, {1280, 3}, rvxInterpLinear},
    };
    // The cases mix whole images with small tiles, odd source and destination widths, and the
    // smallest source height for the linear kind. Nearest takes no border argument, so the border
    // given in its tiled case is not used.
    for (const auto& c : cases) expectTiling(c, {0, 0, 3});
}

TEST(ResizeYuv422, ReadsInMemoryBorders) {
    // The source image lies inside a larger one, which holds every tap beyond its edges.
    const Tiling cases[] = {
        {{40, 12}, {100, 30}, rvxInterpLinear, rvxBorderInMem},
        {{40, 12}, {30, 7}, rvxInterpLinear, rvxBorderInMem, 8, 3},
    };
    for (const auto& t : cases) {
        const Spec spec(t.src, t.dst, t.kind);
        const Yuv422Spec& fields = spec.fields();
        // Four extra bytes on each side hold one chroma pair, or two luma pixels, and there is one
        // extra row above and below. These are the linear borders 2, 1, 2, 1 reported by the
        // border query.
        const Image<uint8_t> outer({2 * t.src.width + 8, t.src.height + 2}, 1, randomValue<uint8_t>);
        Image<uint8_t> dst({2 * t.dst.width, t.dst.height});
        const int tw = t.tileWidth ? t.tileWidth : t.dst.width, th = t.tileHeight ? t.tileHeight : t.dst.height;
        for (int y = 0; y < t.dst.height; y += th)
            for (int x = 0; x < t.dst.width; x += tw) {
                int bytes = 0;
                ASSERT_GE(rvxiResizeYUV422GetBufSize(spec.get(), {tw, th}, &bytes), 0);
                Buffer buffer(bytes);
                RvxiPoint origin{};
                ASSERT_EQ(rvxiResizeYUV422GetSrcOffset(spec.get(), {x, y}, &origin), rvxStsNoError);
                // The image starts at byte 4 of row 1 of the outer one. An index of -1 then reads
                // real bytes there instead of repeated edge samples, which is the difference from
                // the replicated border.
                EXPECT_GE(rvxiResizeYUV422Linear_8u_C2R(outer.data(4 + 2 * origin.x, 1 + origin.y), outer.step(),
                                                        dst.data(2 * x, y), dst.step(), {x, y}, {tw, th},
                                                        rvxBorderInMem, nullptr, spec.get(), buffer.data()),
                          0);
            }
        // The model reads the outer image at the same places.
        const auto sample = [&](int64_t px, int64_t py, int c) {
            // Chroma pair -1 reads bytes 1 and 3, and luma pixel -1 reads byte 2, all within the
            // four byte margin.
            return c == 0 ? outer(int(4 + 2 * px), int(1 + py)) : outer(int(4 + 4 * px + 2 * c - 1), int(1 + py));
        };
        expectPixels("in memory", dst, [&](int b, int y, int) -> uint8_t {
            const int x = b / 2, c = b % 2 == 0 ? 0 : b % 4 == 1 ? 1 : 2, at = c == 0 ? x : x / 2;
            const int64_t index = c == 0 ? fields.lumaOffset[at] / 2 : fields.chromaOffset[at] / 4;
            const float wx = c == 0 ? fields.lumaWeight[at] : fields.chromaWeight[at];
            const auto across = [&](int64_t r) {
                const float a = sample(index, r, c), b2 = sample(index + 1, r, c);
                return std::fma(b2 - a, wx, a);
            };
            const float upper = across(fields.rowIndex[y]), lower = across(fields.rowIndex[y] + 1);
            return uint8_t(std::clamp(std::nearbyint(std::fma(lower - upper, fields.rowWeight[y], upper)), 0.f, 255.f));
        });
    }
}

TEST(ResizeYuv422, KeepsTheEdgeSamplesOfAnEnlargement) {
    // Each byte encodes its own place, 10 per byte and 100 per row, up to 170, so a wrong expected
    // value tells which source byte was taken.
    const Image<uint8_t> src({8, 2}, 1, [](int x, int y, int) { return 10 * x + 100 * y; });
    Image<uint8_t> dst({16, 4});
    const Spec spec({4, 2}, {8, 4}, rvxInterpLinear);
    Buffer buffer(1024);
    ASSERT_EQ(rvxiResizeYUV422Linear_8u_C2R(src.data(), src.step(), dst.data(), dst.step(), {0, 0}, {8, 4},
                                            rvxBorderReplicate, nullptr, spec.get(), buffer.data()),
              rvxStsNoError);
    // The corners are source pixels; chroma of the first and last pairs are the first and last groups.
    EXPECT_EQ(dst(0, 0), 0);
    // The first pair lies at -0.25, where both taps clamp to pair 0, so its Cb is source byte 1
    // with value 10. At the other end, byte 14 is luma pixel 7, clamped to source pixel 3 at byte
    // 6 of row 1: 100 + 60 = 160.
    EXPECT_EQ(dst(1, 0), 10);
    EXPECT_EQ(dst(3, 0), 30);
    EXPECT_EQ(dst(14, 3), 160);
    EXPECT_EQ(dst(13, 3), 150);
    EXPECT_EQ(dst(15, 3), 170);
}

TEST(ResizeYuv422, RefusesBadArgumentsInOrder) {
    const Spec linear({16, 8}, {8, 4}, rvxInterpLinear), nearest({16, 8}, {8, 4}, rvxInterpNearest);
    const Image<uint8_t> src({32, 8});
    Image<uint8_t> dst({16, 4});
    Buffer buffer(4096);
    const auto* s = src.data();
    auto* d = dst.data();
    auto* b = buffer.data();
    const auto call = [&](const Rvx8u* pSrc, RvxiPoint offset, RvxiSize size, RvxiBorderType border,
                          const RvxiResizeYuv422Spec* pSpec, Rvx8u* pBuffer) {
        return rvxiResizeYUV422Linear_8u_C2R(pSrc, src.step(), d, dst.step(), offset, size, border, nullptr, pSpec,
                                             pBuffer);
    };
    // An empty or too narrow tile is reported before the null pointers that come with it.
    EXPECT_EQ(call(nullptr, {0, 0}, {0, 4}, 0, nullptr, nullptr), rvxStsNoOperation);
    EXPECT_EQ(call(nullptr, {0, 0}, {1, 4}, 0, nullptr, nullptr), rvxStsBadSize);
    EXPECT_EQ(call(s, {0, 0}, {8, 4}, 0, linear.get(), nullptr), rvxStsNullPointer);
    // The offset of 9 is also odd and outside the destination, yet the specification is judged
    // first. No offset can be checked before the sizes in the specification are known to be valid.
    EXPECT_EQ(call(s, {9, 0}, {8, 4}, 0, reinterpret_cast<RvxiResizeYuv422Spec*>(b), b), rvxStsBadSpec);
    EXPECT_EQ(call(s, {8, 0}, {8, 4}, 0, linear.get(), b), rvxStsOutOfRange);
    EXPECT_EQ(call(s, {1, 0}, {8, 4}, 0, linear.get(), b), rvxStsOddSize);
    // Both 0x101 and -255 have 1 as their low byte and are refused all the same.
    for (const RvxiBorderType border : {0, 0x10, 0xF1, 0x101, -255})
        EXPECT_EQ(call(s, {0, 0}, {8, 4}, border, linear.get(), b), rvxStsBadBorder) << border;
    // A specification works only with the function of its own kind; the two calls here swap them
    // both ways.
    EXPECT_EQ(call(s, {0, 0}, {8, 4}, rvxBorderInMem, nearest.get(), b), rvxStsBadSpec);
    EXPECT_EQ(rvxiResizeYUV422Nearest_8u_C2R(s, src.step(), d, dst.step(), {0, 0}, {8, 4}, linear.get(), b),
              rvxStsBadSpec);
    // The empty tile is reported even with a null specification and a null buffer.
    EXPECT_EQ(rvxiResizeYUV422Nearest_8u_C2R(s, src.step(), d, dst.step(), {0, 3}, {8, 0}, nullptr, nullptr),
              rvxStsNoOperation);
    EXPECT_EQ(rvxiResizeYUV422Nearest_8u_C2R(s, src.step(), d, dst.step(), {1, 3}, {8, 1}, nearest.get(), b),
              rvxStsOddSize);
    // None of the calls above may have written, even those that failed only at a late check.
    EXPECT_TRUE(dst.isUntouched());
}

TEST(ResizeYuv422, LivesThroughRandomSizes) {
    for (int round = 0; round < 40; ++round) {
        const bool linear = randomIn<int>(0, 1);
        // The smallest sources the two kinds accept are 4x2 for linear and 2x1 for nearest;
        // anything less returns a bad size and fails the setup.
        const int least = linear ? 4 : 2;
        const RvxiSize src{randomIn<int>(least, 90), randomIn<int>(linear ? 2 : 1, 40)};
        const RvxiSize dst{randomIn<int>(2, 90), randomIn<int>(1, 40)};
        // A zero tile size stands for the whole image and comes up in one of four outcomes per
        // direction. Tile widths start at 2: a width of 1 would be refused, and the loop over x
        // would step by 1 & ~1 = 0.
        const Tiling t{src,
                       dst,
                       linear ? rvxInterpLinear : rvxInterpNearest,
                       rvxBorderReplicate,
                       randomIn<int>(0, 3) ? randomIn<int>(2, 40) : 0,
                       randomIn<int>(0, 3) ? randomIn<int>(1, 20) : 0};
        expectTiling(
            t, {0, 0, randomIn<int>(0, 5), randomIn<int>(0, 1) ? Guard::inFront : Guard::behind, randomIn<int>(0, 1)});
    }
}

TEST(ResizeYuv422, SharesASpecificationBetweenThreads) {
    const Spec spec({300, 64}, {200, 100}, rvxInterpLinear);
    const Image<uint8_t> src({600, 64}, 1, randomValue<uint8_t>);
    // A deque adds elements at its end without moving those already there, so the images need not
    // be movable.
    std::deque<Image<uint8_t>> results;
    // One image more than there are threads: the lone run needs a destination of its own beside
    // those of the threads.
    for (int k = 0; k <= kThreads; ++k) results.emplace_back(Shape{400, 100});
    runAloneThenTogether([&](int slot) {
        // The work buffer is created inside the lambda, so every run has its own. Only the
        // specification and the source are shared, and the runs just read them.
        Buffer buffer(8192);
        // Four bands of 25 rows fill the 100 row destination. Statuses are not examined here; a
        // failed band would show up when the images are compared at the end.
        for (int y = 0; y < 100; y += 25) {
            RvxiPoint origin{};
            rvxiResizeYUV422GetSrcOffset(spec.get(), {0, y}, &origin);
            rvxiResizeYUV422Linear_8u_C2R(src.data(2 * origin.x, origin.y), src.step(), results[slot].data(0, y),
                                          results[slot].step(), {0, y}, {200, 25}, rvxBorderReplicate, nullptr,
                                          spec.get(), buffer.data());
        }
    });
    expectAsAlone("shared", results);
}

}  // namespace
}  // namespace rvx::test
