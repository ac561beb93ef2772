/*
 * Tests the functions listed in kBorders, which copy an image and fill a frame around it, against
 * a simple per-pixel model. sourceIndex maps a position on one axis to the source pixel it
 * repeats; checkFrame and the piece test apply it to columns and rows separately, so its rules
 * decide what counts as correct. The remaining tests cover the order of argument checks, row
 * offsets beyond 32 bits, and calls of ownCopyBorderPiece that must write nothing.
 */
#include <memory>

#include "exports.h"

namespace rvx::test {
namespace {

using Bytes = Image<uint8_t>;

/// The source index of position p on an axis of n pixels; negative for the constant.
int sourceIndex(RvxiBorderType kind, int p, int n) {
    // Below zero, p itself is the negative answer, so only the far side needs an explicit -1.
    if (kind == rvxBorderConst) return p < n ? p : -1;
    // A C++ remainder takes the sign of p, hence the second modulo: p = -1 with n = 3 gives (-1 +
    // 3) % 3 = 2, the last pixel.
    if (kind == kBorderWrap) return (p % n + n) % n;
    // A single pixel must return here for mirroring too, because the period below would be 0.
    if (kind == rvxBorderReplicate || n == 1) return std::clamp(p, 0, n - 1);
    // The edge pixel is not repeated, so the period is 2 * n - 2. With n = 4 it is 6: p = -1 gives
    // 1, and p = 4 gives 6 - 4 = 2.
    const int phase = std::abs(p) % (2 * n - 2);
    return phase < n ? phase : 2 * n - 2 - phase;
}

struct Frame {
    Shape source;
    int top, bottom, left, right;
};

/// Expects the frame from a call with separate images, or with the source lying in the destination.
void checkFrame(const Border& f, const Frame& frame, bool inPlace) {
    const auto [shape, top, bottom, left, right] = frame;
    const Bytes src = f.src.image(shape), value({1, 1}, f.dst.colors * f.dst.elementBytes);
    Bytes dst = f.dst.image(shape.resized(left + shape.width + right, top + shape.height + bottom));
    for (int y = 0; inPlace && y < shape.height; ++y)
        std::memcpy(dst.data(left, top + y), src.data(0, y), shape.width * f.src.bytes());
    // Taken after the in-place source rows are written, so alpha bytes are compared with what the
    // call found there.
    const Bytes before = dst;

    Arguments arguments{src.data(), src.step(), {shape.width, shape.height},
                        dst.data(), dst.step(), {dst.width(), dst.height()},
                        top,        left,       value.data()};
    // In place, both pointers name the first source pixel inside the frame, not the corner of the
    // destination.
    if (inPlace) arguments.src = arguments.dst = dst.data(left, top), arguments.srcStep = f.has("Wrap") ? 1 : 0;
    ASSERT_EQ(f(arguments), rvxStsNoError) << f.name;
    expectPixels(f.name, dst, [&](int x, int y, int b) {
        // Uses frame.left because a lambda cannot capture the structured binding left before
        // C++20.
        const int column = sourceIndex(f.kind(), x - frame.left, src.width()),
                  row = sourceIndex(f.kind(), y - frame.top, src.height());
        return f.dst.isAlpha(b) ? before(x, y, b) : column < 0 || row < 0 ? value(0, 0, b) : src(column, row, b);
    });
}

TEST(Border, FillsTheFrameByItsRule) {
    // Frames wider than the source make wrapping and mirroring run through several periods; the
    // all-zero frame leaves a plain copy.
    const Frame frames[] = {{{1, 1}, 2, 3, 4, 70},
                            {{2, 2, 3, Guard::inFront}, 3, 4, 5, 6},
                            {{5, 3, 0, Guard::behind, 1}, 9, 11, 21, 30},
                            {{3, 4, 1}, 1, 0, 5, 3},
                            {{17, 3}, 0, 0, 0, 0},
                            {{150, 3, 2}, 2, 0, 131, 1},
                            {{4, 70, 1, Guard::inFront}, 3, 40, 5, 2}};
    for (const Border& f : kBorders) {
        for (const Frame& frame : frames) {
            if (!f.has("IR")) checkFrame(f, frame, false);
            if (f.has("IR") || !f.has("Const")) checkFrame(f, frame, true);
        }
    }
}

TEST(Border, ChecksPointersThenStepsThenSizes) {
    for (const Border& f : kBorders) {
        SCOPED_TRACE(f.name);
        const Buffer src(256), dst(256);
        const auto status = [&](void (*spoil)(Arguments&, int64_t)) {
            // The valid baseline fits exactly, 1 + 2 = 3 on both axes, so left = 2 alone is
            // already too much.
            Arguments arguments{src.data(), 64, {2, 2}, dst.data(), 64, {3, 3}, 1, 1, src.data()};
            spoil(arguments, f.has("_L") ? INT64_MAX : INT32_MAX);
            return f(arguments);
        };
        // Where two arguments are spoiled, the expected status shows which check comes first.
        EXPECT_EQ(status([](Arguments& a, int64_t) { a.dst = nullptr, a.dstStep = 0; }), rvxStsNullPointer);
        EXPECT_EQ(status([](Arguments& a, int64_t) { a.dstStep = 0, a.top = -1; }), rvxStsBadStep);
        EXPECT_EQ(status([](Arguments& a, int64_t) { a.top = -1; }), rvxStsBadSize);
        EXPECT_EQ(status([](Arguments& a, int64_t) { a.srcSize.width = 0; }), rvxStsBadSize);
        EXPECT_EQ(status([](Arguments& a, int64_t) { a.left = 2; }), rvxStsBadSize);
        // Adding the source height to this top would overflow, so the size check has to survive
        // the largest value.
        EXPECT_EQ(status([](Arguments& a, int64_t most) { a.top = most; }), rvxStsBadSize);
        EXPECT_EQ(status([](Arguments& a, int64_t most) { a.dstSize.width = -most; }), rvxStsBadSize);
        if (!f.has("IR")) {
            EXPECT_EQ(status([](Arguments& a, int64_t) { a.src = nullptr, a.srcStep = 0; }), rvxStsNullPointer);
            EXPECT_EQ(status([](Arguments& a, int64_t) { a.src = a.dst, a.srcStep = 0, a.top = -1; }),
                      f.has("Wrap") || f.has("Const") ? rvxStsBadStep : rvxStsBadSize);
        }
        if (f.has("Const") && !f.has("C1")) {
            EXPECT_EQ(status([](Arguments& a, int64_t) { a.value = nullptr; }), rvxStsNullPointer);
            EXPECT_EQ(status([](Arguments& a, int64_t) { a.value = nullptr, a.top = -1; }),
                      f.has("IR") ? rvxStsNullPointer : rvxStsBadSize);
        }
        // One buffer serves all the calls above, so this covers every rejected one.
        EXPECT_TRUE(dst.isUntouched());
    }
}

TEST(Border, RowOffsetsHave64Bits) {
    constexpr int64_t kStep = (int64_t{1} << 30) + 16;
    // Plain new leaves the bytes uninitialised; std::make_unique would zero them and touch every
    // page.
    const std::unique_ptr<Rvx8u[]> far(new Rvx8u[2 * kStep + 2]);  // only three of its pages are ever touched
    const Rvx8u pixel = 7;
    // Row 2 starts at 2 * kStep = 2^31 + 32, past INT32_MAX, although the step itself fits an int.
    ASSERT_EQ(rvxiCopyReplicateBorder_8u_C1R(&pixel, 1, {1, 1}, far.get(), int(kStep), {2, 3}, 1, 1), rvxStsNoError);
    for (const int64_t row : {0, 1, 2})
        for (const int64_t column : {0, 1}) EXPECT_EQ(far[row * kStep + column], pixel) << row << ", " << column;
}

// The region lies r pixels inside the image, so that every side can be in memory.
TEST(Border, APieceIsAPartOfTheBorderedRegion) {
    constexpr int r = 2, w = 9, h = 7;
    const Image<float> image({w + 2 * r, h + 2 * r, 1}, 3, randomValue<float>);
    for (const Side side : {Side::top, Side::bottom, Side::left, Side::right}) {
        for (const RvxiBorderType kind : {rvxBorderReplicate, rvxBorderMirror, rvxBorderConst}) {
            for (const RvxiBorderType flags : {0x00, 0x40, 0x80, 0xF0}) {
                const bool band = side == Side::top || side == Side::bottom;
                const Image<float> piece(band ? Shape{w + 2 * r, 3 * r} : Shape{3 * r, h + 2 * r}, 3);
                ownCopyBorderPiece(side, {image.data(r, r), image.step()}, piece.data(), {w, h}, r, flags, {kind},
                                   kFormat<float, C3>);
                expectPixels("piece", piece, [&](int x, int y, int c) {
                    // Moves piece coordinates to region coordinates: on the right, columns 0 to 5
                    // become 5 to 10, the last four of the region and two of border.
                    x += side == Side::right ? w - 2 * r : -r;
                    y += side == Side::bottom ? h - 2 * r : -r;
                    // Inside the region the flag makes no difference, since sourceIndex returns x
                    // unchanged there.
                    const bool columnInMemory = band && (flags & (x < 0 ? rvxBorderInMemLeft : rvxBorderInMemRight));
                    if (!columnInMemory && (x = sourceIndex(kind, x, w)) < 0) return 0.0f;
                    // Left and right pieces skip this and take their rows straight from memory,
                    // even above and below the region.
                    if (band && (y = sourceIndex(kind, y, h)) < 0) return 0.0f;
                    return image(r + x, r + y, c);
                });
            }
        }
    }
}

TEST(Border, APieceOfAnUnknownKindOrNoRadiusIsLeftAlone) {
    const Bytes src({4, 4}), piece({6, 3});
    ownCopyBorderPiece(Side::top, {src.data(), 4}, piece.data(), {4, 4}, 1, 0, {kBorderWrap}, kFormat<uint8_t>);
    ownCopyBorderPiece(Side::top, {src.data(), 4}, piece.data(), {4, 4}, 0, 0, {rvxBorderMirror}, kFormat<uint8_t>);
    EXPECT_TRUE(piece.isUntouched());
}

}  // namespace
}  // namespace rvx::test
