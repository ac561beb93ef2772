// The two-dimensional DCT of images of any size: rows, then columns, each channel by itself.
#include <rvxip/dct.h>

#include <algorithm>

#include "base/byte_count.h"
#include "base/carver.h"
#include "base/checks.h"
#include "base/layout.h"
#include "base/spec_tag.h"
#include "core/copy/regions.h"
#include "frame/export.h"
#include "transform/dct/block.h"
#include "transform/dct/engine.h"
#include "transform/fourier/channels.h"

namespace rvx::dct {
namespace {

using fourier::Direction;

/// At the block's first multiple of 64; the 1-D specifications follow 64 bytes on. An 8 x 8 ROI has none.
struct ImageSpec {
    SpecTag reserved;  ///< kept for the block's tag, which lies at or before it
    int32_t roiWidth, roiHeight;
    int32_t workBytes;
    RvxDctSpec1D* pRowSpec;
    // Null for a square ROI, whose row specification serves the columns too, and for 8 x 8, where
    // both pointers are null.
    RvxDctSpec1D* pColSpec;
};
static_assert(sizeof(ImageSpec) <= 64);

/// 31 forward and 32 inverse, written last by a successful Init. One specification serves every channel layout.
constexpr SpecTag specTag(Direction d) { return {d == Direction::forward ? 31U : 32U}; }

bool is8x8(Size size) { return size.width == 8 && size.height == 8; }

// The zeros count: getSize leaves the column's spec and init at 0 for a square ROI, so that they
// add nothing to its totals.
struct LengthSizes {
    int spec = 0, init = 0, work = 0;
};

RvxStatus lengthSizes(int len, LengthSizes& sizes) {
    return ownDctGetSize_32f(len, 0, &sizes.spec, &sizes.init, &sizes.work);
}

ByteCount align64(ByteCount bytes) { return bytes.roundedUp(64); }

// The passes run one after the other and share the buffer, so the larger need decides. The row
// pass holds up to four planes of a row, 16 bytes a pixel; the column pass holds up to eight
// gathered arrays, 32 bytes a row, or the vectors of ownDctColumnsInLanes_32f.
ByteCount workBytesOf(Size size, const LengthSizes& row, const LengthSizes& column) {
    return max(ByteCount(row.work) + 16 * size.width, ByteCount(column.work) + 32 * size.height);
}

RvxStatus getSize(RvxiSize roiSize, int* pSpecSize, int* pInitSize, int* pBufSize) {
    RVX_CHECK(notNull(pSpecSize, pInitSize, pBufSize));
    RVX_CHECK(notEmpty(roiSize));
    // The sizes for 8 x 8: the structure alone, no initialisation, and four planes of 64 floats.
    // With the allowance for alignment they are reported as 128, 0 and 1088.
    ByteCount spec = 64, init = 0, work = 1024;
    if (roiSize.width != 8 || roiSize.height != 8) {
        LengthSizes row, column;
        RVX_CHECK(lengthSizes(roiSize.width, row));
        if (roiSize.width != roiSize.height) RVX_CHECK(lengthSizes(roiSize.height, column));
        else column.work = row.work;
        // Each specification is rounded up to 64 because Init starts the next one at a multiple of
        // 64; the last 64 bytes hold ImageSpec. The initialisation buffer serves both lengths in
        // turn, hence a maximum there and a sum here.
        spec = align64(row.spec) + align64(column.spec) + 64;
        init = align64(std::max(row.init, column.init));
        work = align64(workBytesOf(roiSize, row, column));
    }
    // The extra 64 bytes pay for rounding the caller's address up. A size of zero stays zero, and
    // Init then accepts a null buffer.
    const auto reported = [](ByteCount bytes) { return bytes.as() > 0 ? bytes + 64 : bytes; };
    spec = reported(spec), init = reported(init), work = reported(work);
    RVX_CHECK(require(spec.fits<int>() && init.fits<int>() && work.fits<int>(), rvxStsSizeOverflow));
    *pSpecSize = spec.as<int>(), *pInitSize = init.as<int>(), *pBufSize = work.as<int>();
    return rvxStsNoError;
}

/// The tag is cleared first and written last, so that a specification whose Init failed is refused by every call.
template <Direction D>
RvxStatus init(void* pSpec, RvxiSize roiSize, Rvx8u* pInitBuf) {
    RVX_CHECK(notNull(pSpec));
    RVX_CHECK(notEmpty(roiSize));
    auto* const spec = static_cast<ImageSpec*>(alignedUp(pSpec));
    *spec = {};
    // The tag may lie before the aligned structure, where clearing the structure does not reach
    // it, so it is cleared on its own.
    writeTag(pSpec, {});
    spec->roiWidth = roiSize.width, spec->roiHeight = roiSize.height;
    const auto oneD = D == Direction::forward ? ownDctFwdInit_32f : ownDctInvInit_32f;
    if (is8x8(roiSize)) {
        spec->workBytes = 1024;
    } else {
        LengthSizes row, column;
        // Asking for the sizes also applies the limits of the query, so a chirp length from 2^25
        // on is refused here although the 1-D Init alone would take it.
        RVX_CHECK(lengthSizes(roiSize.width, row));
        RVX_CHECK(require(row.init <= 0 || pInitBuf, rvxStsNullPointer));
        auto* const rowMemory = reinterpret_cast<Rvx8u*>(spec) + 64;
        RVX_CHECK(oneD(&spec->pRowSpec, roiSize.width, 0, rowMemory, pInitBuf));
        if (roiSize.width != roiSize.height) {
            RVX_CHECK(lengthSizes(roiSize.height, column));
            RVX_CHECK(require(column.init <= 0 || pInitBuf, rvxStsNullPointer));
            RVX_CHECK(oneD(&spec->pColSpec, roiSize.height, 0, alignedUp(rowMemory + row.spec), pInitBuf));
        } else {
            column.work = row.work;
        }
        const ByteCount work = workBytesOf(roiSize, row, column);
        RVX_CHECK(require(work.fits<int>(), rvxStsSizeOverflow));
        spec->workBytes = work.as<int>();
    }
    writeTag(pSpec, specTag(D));
    return rvxStsNoError;
}

using Transform1D = RvxStatus (*)(const float*, float*, const RvxDctSpec1D*, Rvx8u*);

// What both passes of one image call share. For a square ROI rows and columns point to the same
// specification. Where lines are gathered or split, they fill the start of the buffer and the 1-D
// transform's work area follows them.
struct Pass {
    Direction direction;
    Transform1D transform;
    const RvxDctSpec1D* rows;
    const RvxDctSpec1D* columns;
    Rvx8u* buffer;  ///< aligned

    RvxStatus run(const RvxDctSpec1D* spec, float* values, Rvx8u* work) const {
        return transform(values, values, spec, work);
    }
};

/// Transforms `count` columns from x on, gathered into contiguous arrays at the buffer's start.
RvxStatus columnBlock(const Pass& pass, Rows<float> image, int64_t height, int64_t x, int64_t count) {
    // The callers pass a count of 8 at most, so the arrays take no more than the 32 bytes a row
    // that workBytesOf adds, and the work area begins right behind them.
    float* const arrays = reinterpret_cast<float*>(pass.buffer);
    Rvx8u* const work = reinterpret_cast<Rvx8u*>(arrays + count * height);
    transposeRegion(Rows<const float>(image.from(x, 0)), Rows<float>{arrays, height * 4}, {count, height},
                    kFormat<float>);
    for (int64_t c = 0; c < count; ++c) RVX_CHECK(pass.run(pass.columns, arrays + c * height, work));
    transposeRegion(Rows<const float>{arrays, height * 4}, image.from(x, 0), {height, count}, kFormat<float>);
    return rvxStsNoError;
}

/// Short columns of each colour, sixteen pixel columns in the lanes at a time. `from` may be the destination.
template <class Layout>
void shortColumns(const Pass& pass, Rows<const float> from, Rows<float> dst, Size size) {
    // A column has at most 35 rows here: this runs only for short specifications, and
    // ownDctCheckLine has matched their length with the ROI's height.
    alignas(64) float tile[Layout::kColors][kShortLengths][16];
    // The step leads from one plane to the next, not from row to row: row c of the result is row y
    // of colour c.
    const auto planesOfRow = [&](int64_t y) { return Rows<float>{&tile[0][y][0], kShortLengths * 16 * 4}; };
    simd::Vec<float> values[kShortLengths];
    for (int64_t x = 0; x < size.width; x += 16) {
        // The last block may be narrower: width 20 gives blocks of 16 and 4. All rows of a block
        // are read before any is written, which lets `from` be the destination.
        const int64_t count = std::min<int64_t>(16, size.width - x);
        for (int64_t y = 0; y < size.height; ++y)
            fourier::splitChannels<Layout>(from[y] + x * Layout::kChannels, planesOfRow(y), count);
        for (int c = 0; c < Layout::kColors; ++c) {
            for (int64_t y = 0; y < size.height; ++y) values[y] = simd::load(tile[c][y]);
            ownDctShortLanes_32f(pass.direction, *pass.columns, values);
            for (int64_t y = 0; y < size.height; ++y) simd::store(tile[c][y], values[y]);
        }
        for (int64_t y = 0; y < size.height; ++y)
            fourier::joinChannels<Layout>(planesOfRow(y), dst[y] + x * Layout::kChannels, count);
    }
}

/// Short rows of each colour, sixteen rows in the lanes at a time: split into planes, and each plane transposed.
template <class Layout>
void shortRows(const Pass& pass, Rows<const float> src, Rows<float> dst, Size size) {
    // lanes starts as zeros because whole vectors are loaded from it even when fewer than 16 rows
    // fill them.
    alignas(64) float planes[Layout::kColors][16][kShortLengths], lanes[kShortLengths][16] = {};
    const auto planesOfRow = [&](int64_t r) { return Rows<float>{&planes[0][r][0], 16 * kShortLengths * 4}; };
    const Rows<float> laneRows = {&lanes[0][0], 64};
    simd::Vec<float> values[kShortLengths];
    for (int64_t y = 0; y < size.height; y += 16) {
        const int64_t count = std::min<int64_t>(16, size.height - y);
        for (int64_t r = 0; r < count; ++r) fourier::splitChannels<Layout>(src[y + r], planesOfRow(r), size.width);
        for (int c = 0; c < Layout::kColors; ++c) {
            const Rows<float> plane = {&planes[c][0][0], kShortLengths * 4};
            // After this lanes[x] holds element x of each of the count rows, one row to a lane,
            // which is the order that ownDctShortLanes_32f takes.
            transposeRegion(Rows<const float>(plane), laneRows, {size.width, count}, kFormat<float>);
            for (int64_t x = 0; x < size.width; ++x) values[x] = simd::load(lanes[x]);
            ownDctShortLanes_32f(pass.direction, *pass.rows, values);
            for (int64_t x = 0; x < size.width; ++x) simd::store(lanes[x], values[x]);
            transposeRegion(Rows<const float>(laneRows), plane, {count, size.width}, kFormat<float>);
        }
        for (int64_t r = 0; r < count; ++r) fourier::joinChannels<Layout>(planesOfRow(r), dst[y + r], size.width);
    }
}

/// Transposes a square region in place, a pair of tiles at a time.
void transposeSquare(Rows<float> image, int64_t n) {
    if (n % 8 == 0) {
        // Tiles of 8 x 8 in registers, four pairs at a time so that both bands use whole cache lines.
        const auto swap = [&](int64_t i, int64_t j) RVX_INLINE_LAMBDA {
            // Both tiles are in registers before either is stored, so the exchange needs no
            // buffer. from takes the column first: image.from(j, i) starts at row i, column j.
            const Lanes8<float> a = loadRows(image.from(j, i)[0], image.step);
            const Lanes8<float> b = loadRows(image.from(i, j)[0], image.step);
            storeRows(image.from(i, j)[0], transpose8<1, float>(a), image.step);
            if (i != j) storeRows(image.from(j, i)[0], transpose8<1, float>(b), image.step);
        };
        // Only blocks with j >= i are visited, since swap fills both sides of the diagonal. For n
        // = 24 it runs on the tiles (0, 0), (0, 8), (8, 8), (0, 16), (8, 16) and (16, 16), once
        // each; a second swap of a pair would undo the first.
        for (int64_t i = 0; i < n; i += 16)
            for (int64_t j = i; j < n; j += 16)
                for (int64_t di = 0; di < 16 && i + di < n; di += 8)
                    for (int64_t dj = 0; dj < 16 && j + dj < n; dj += 8)
                        if (j + dj > i + di || (j == i && dj == di)) swap(i + di, j + dj);
                        else if (j != i) swap(j + dj, i + di);
        return;
    }
    constexpr int64_t kTile = 32;
    alignas(64) float first[kTile * kTile], second[kTile * kTile];
    for (int64_t i = 0; i < n; i += kTile) {
        const int64_t h = std::min(kTile, n - i);
        for (int64_t j = i; j < n; j += kTile) {
            const int64_t w = std::min(kTile, n - j);
            // Tile (i, j) has h rows of w columns; tile (j, i) has w rows of h.
            const Rows<float> at = image.from(j, i), mirrored = image.from(i, j);
            transposeRegion(Rows<const float>(at), Rows<float>{first, h * 4}, {w, h}, kFormat<float>);
            // The mirrored tile must be saved before the last copy overwrites it. On the diagonal
            // both are the same tile, and first alone is enough.
            if (i != j) {
                transposeRegion(Rows<const float>(mirrored), Rows<float>{second, w * 4}, {h, w}, kFormat<float>);
                copyRegion(Rows<const float>{second, w * 4}, at, {w, h}, kFormat<float>);
            }
            copyRegion(Rows<const float>{first, h * 4}, mirrored, {h, w}, kFormat<float>);
        }
    }
}

RvxStatus oneChannel(const Pass& pass, Rows<const float> src, Rows<float> dst, Size size) {
    // A column of one value is its own transform, since its scale 1 / sqrt(1) is 1, so a single
    // row needs only the row pass.
    if (size.height == 1) return pass.transform(src[0], dst[0], pass.rows, pass.buffer);
    // A single column without gaps between its values is already a contiguous line, so it needs
    // neither the copy nor the gathering.
    if (size.width == 1 && src.step == 4 && dst.step == 4)
        return pass.transform(src[0], dst[0], pass.columns, pass.buffer);
    // After this step dst holds the result of the row pass, and the column pass works on it in
    // place. For a single column with gaps the copy stands in for the row pass.
    if (size.width > 1 && isShort(*pass.rows)) shortRows<C1>(pass, src, dst, size);
    else if (size.width > 1)
        for (int64_t y = 0; y < size.height; ++y) RVX_CHECK(pass.transform(src[y], dst[y], pass.rows, pass.buffer));
    else copyRegion(src, dst, size, kFormat<float>);
    if (isShort(*pass.columns)) {
        shortColumns<C1>(pass, dst, dst, size);
        return rvxStsNoError;
    }
    if (runsColumnsInLanes(*pass.columns)) {
        ownDctColumnsInLanes_32f<1>(pass.direction, *pass.columns, dst, size.width, 1, pass.buffer);
        return rvxStsNoError;
    }
    // A square image's columns are its rows once it is transposed, which spares gathering them.
    if (size.width == size.height && size.width >= 64) {
        // Only chirp lengths and powers of two that runsColumnsInLanes refuses come this far. The
        // second transposition turns the finished rows back into columns.
        transposeSquare(dst, size.width);
        for (int64_t y = 0; y < size.height; ++y) RVX_CHECK(pass.run(pass.columns, dst[y], pass.buffer));
        transposeSquare(dst, size.width);
        return rvxStsNoError;
    }
    // Blocks of 8 columns where the image is large, then of 4, then single ones. The result is the same.
    int64_t x = 0;
    // With 135 columns of 200 rows, sixteen blocks of 8 reach column 128, one of 4 reaches 132,
    // and three single columns finish the image.
    if (size.width >= 128 && size.height >= 128)
        for (; x + 8 <= size.width; x += 8) RVX_CHECK(columnBlock(pass, dst, size.height, x, 8));
    for (; x + 4 <= size.width; x += 4) RVX_CHECK(columnBlock(pass, dst, size.height, x, 4));
    for (; x < size.width; ++x) RVX_CHECK(columnBlock(pass, dst, size.height, x, 1));
    return rvxStsNoError;
}

template <class Layout>
RvxStatus severalChannels(const Pass& pass, Rows<const float> src, Rows<float> dst, Size size) {
    // kColors counts the channels transformed and kChannels the floats a pixel takes. They differ
    // for AC4, so offsets into a row use kChannels and loops over planes use kColors.
    constexpr int kColors = Layout::kColors, kChannels = Layout::kChannels;
    float* const planes = reinterpret_cast<float*>(pass.buffer);
    if (size.width > 1 && isShort(*pass.rows)) {
        shortRows<Layout>(pass, src, dst, size);
        if (size.height == 1) return rvxStsNoError;
    } else if (size.width > 1) {
        const Rows<float> rowPlanes = {planes, size.width * 4};
        // The work area starts kChannels rows of floats in, which is at most the 16 bytes a pixel
        // that workBytesOf adds.
        Rvx8u* const work = reinterpret_cast<Rvx8u*>(planes + kChannels * size.width);
        for (int64_t y = 0; y < size.height; ++y) {
            fourier::splitChannels<Layout>(src[y], rowPlanes, size.width);
            for (int c = 0; c < kColors; ++c) RVX_CHECK(pass.run(pass.rows, rowPlanes[c], work));
            fourier::joinChannels<Layout>(rowPlanes, dst[y], size.width);
        }
        if (size.height == 1) return rvxStsNoError;
    }
    // Each pixel column by itself; a single column comes from the source.
    const Rows<const float> from = size.width > 1 ? Rows<const float>(dst) : src;
    if (isShort(*pass.columns)) {
        shortColumns<Layout>(pass, from, dst, size);
        return rvxStsNoError;
    }
    if (!Layout::kKeepsAlpha && runsColumnsInLanes(*pass.columns)) {
        // The transform in lanes works in place on dst. No row pass has filled dst when the width
        // is 1, so the source is copied there first.
        if (size.width == 1) copyRegion(src, dst, size, kFormat<float, Layout>);
        ownDctColumnsInLanes_32f<kChannels>(pass.direction, *pass.columns, dst, size.width, kColors, pass.buffer);
        return rvxStsNoError;
    }
    // A few pixel columns at a time, each colour of each gathered into an array of its own; the arrays take the 32 bytes
    // a row that the work buffer holds before the work area. Alpha is neither read nor written, so AC4 gathers the
    // colours of each pixel column apart.
    constexpr int64_t kPixels = 8 / kColors;
    // Three colours give two pixels and 6 arrays; four give two pixels and 8 arrays, the full 32
    // bytes a row. The offset stays the same for a last block of one pixel.
    Rvx8u* const work = reinterpret_cast<Rvx8u*>(planes + kPixels * kColors * size.height);
    const Rows<float> arrays = {planes, size.height * 4};
    // Calls move with the float offset in a row, the first array and the number of adjacent
    // floats. At x = 6 with two pixels, AC4 gives the calls (24, 0, 3) and (28, 3, 3), which pass
    // over floats 27 and 31, while C3 gives the single call (18, 0, 6).
    const auto eachRegion = [&](int64_t x, int64_t pixels, auto move) RVX_INLINE_LAMBDA {
        if constexpr (Layout::kKeepsAlpha)
            for (int64_t p = 0; p < pixels; ++p) move((x + p) * kChannels, p * kColors, kColors);
        else move(x * kChannels, 0, pixels * kChannels);
    };
    for (int64_t x = 0; x < size.width; x += kPixels) {
        const int64_t pixels = std::min(kPixels, size.width - x);
        eachRegion(x, pixels, [&](int64_t at, int64_t array, int64_t floats) RVX_INLINE_LAMBDA {
            transposeRegion(from.from(at, 0), arrays.from(0, array), {floats, size.height}, kFormat<float>);
        });
        for (int64_t a = 0; a < pixels * kColors; ++a) RVX_CHECK(pass.run(pass.columns, arrays[a], work));
        eachRegion(x, pixels, [&](int64_t at, int64_t array, int64_t floats) RVX_INLINE_LAMBDA {
            transposeRegion(Rows<const float>(arrays.from(0, array)), dst.from(at, 0), {size.height, floats},
                            kFormat<float>);
        });
    }
    return rvxStsNoError;
}

/// An 8 x 8 ROI: each colour as a contiguous block through the 8 x 8 transform.
template <Direction D, class Layout>
void block8x8(Rows<const float> src, Rows<float> dst, float* buffer) {
    const auto kernel = D == Direction::forward ? ownDct8x8Fwd_32f : ownDct8x8Inv_32f;
    // A step of 32 bytes is 8 floats, so both blocks are contiguous as the kernel takes them, and
    // the buffer is not touched.
    if (Layout::kChannels == 1 && src.step == 32 && dst.step == 32) return kernel(src[0], dst[0]);
    // Plane c, row y lies at 64 c + 8 y.
    const auto planesOfRow = [&](int y) { return Rows<float>{buffer + 8 * y, 64 * 4}; };
    for (int y = 0; y < 8; ++y) fourier::splitChannels<Layout>(src[y], planesOfRow(y), 8);
    for (int c = 0; c < Layout::kColors; ++c) kernel(buffer + 64 * c, buffer + 64 * c);
    for (int y = 0; y < 8; ++y) fourier::joinChannels<Layout>(planesOfRow(y), dst[y], 8);
}

template <Direction D, class Layout>
RvxStatus apply(const float* pSrc, int srcStep, float* pDst, int dstStep, const void* pSpec, Rvx8u* pBuffer) {
    // Settles which error is reported when several apply: for the inverse with four channels a
    // null buffer comes ahead of a wrong tag, elsewhere it comes after the tag, the image pointers
    // and the steps.
    constexpr bool kBufferFirst = D == Direction::inverse && Layout::kChannels == 4;
    RVX_CHECK(notNull(pSpec));
    if constexpr (kBufferFirst) RVX_CHECK(notNull(pBuffer));
    RVX_CHECK(checkTag(pSpec, specTag(D)));
    RVX_CHECK(notNull(pSrc, pDst));
    RVX_CHECK(positiveSteps(srcStep, dstStep));
    RVX_CHECK(notNull(pBuffer));
    // The same rounding as in Init finds the structure again. It holds the addresses of its 1-D
    // specifications, so the block must stay where Init built it.
    const auto* const spec = static_cast<const ImageSpec*>(alignedUp(pSpec));
    Rvx8u* const buffer = alignedUp(pBuffer);
    const Rows<const float> src = {pSrc, srcStep};
    const Rows<float> dst = {pDst, dstStep};
    const Size size = {spec->roiWidth, spec->roiHeight};
    if (is8x8(size)) {
        block8x8<D, Layout>(src, dst, reinterpret_cast<float*>(buffer));
        return rvxStsNoError;
    }
    const Pass pass = {D, D == Direction::forward ? ownDctFwd_32f : ownDctInv_32f, spec->pRowSpec,
                       spec->pColSpec ? spec->pColSpec : spec->pRowSpec, buffer};
    // A refusal comes before the first row is written.
    RVX_CHECK(ownDctCheckLine(D, pass.rows, size.width));
    RVX_CHECK(ownDctCheckLine(D, pass.columns, size.height));
    if constexpr (Layout::kChannels == 1) return oneChannel(pass, src, dst, size);
    else return severalChannels<Layout>(pass, src, dst, size);
}

}  // namespace
}  // namespace rvx::dct

using namespace rvx;
using namespace rvx::dct;

// The sizes do not depend on the direction, so both exports share one function.
RVX_EXPORT(rvxiDCTFwdGetSize_32f, getSize);
RVX_EXPORT(rvxiDCTInvGetSize_32f, getSize);
RVX_EXPORT(rvxiDCTFwdInit_32f, init<Direction::forward>);
RVX_EXPORT(rvxiDCTInvInit_32f, init<Direction::inverse>);
RVX_EXPORT(rvxiDCTFwd_32f_C1R, apply<Direction::forward, C1>);
RVX_EXPORT(rvxiDCTFwd_32f_C3R, apply<Direction::forward, C3>);
RVX_EXPORT(rvxiDCTFwd_32f_C4R, apply<Direction::forward, C4>);
RVX_EXPORT(rvxiDCTFwd_32f_AC4R, apply<Direction::forward, AC4>);
RVX_EXPORT(rvxiDCTInv_32f_C1R, apply<Direction::inverse, C1>);
RVX_EXPORT(rvxiDCTInv_32f_C3R, apply<Direction::inverse, C3>);
RVX_EXPORT(rvxiDCTInv_32f_C4R, apply<Direction::inverse, C4>);
RVX_EXPORT(rvxiDCTInv_32f_AC4R, apply<Direction::inverse, AC4>);
