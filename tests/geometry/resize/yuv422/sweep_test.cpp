// The 4:2:2 resizes in the guarded sweep: the tiled YUV 4:2:2 resize, nearest and linear with both border kinds, and
// the one-call YCbCr 4:2:2 resize of each interpolation. A case's widths count pixel pairs, so that its tiles of every
// width are the even ones that the tiled functions take.
#include <rvxip/resize_yuv.h>

#include "geometry/resize/sweep_sources.h"
#include "support/support.h"
#include "support/sweep.h"

namespace rvx::test {
namespace {

using sweep::Call;
using sweep::MayBeNull;
using sweep::Path;

// Runs one tiled path: size query, Init, buffer query, then offset, region and resize for each
// tile. The sweep's widths are pairs and the functions take pixels, so widths are doubled on the
// way to a function and halved where an image is addressed.
void tiled(Call& call, RvxiInterpolationType kind, RvxiBorderType border) {
    const bool isLinear = kind == rvxInterpLinear;
    const SourceRatio ratio = sourceRatioOf(call);
    const RvxiSize dst = {2 * call.width(), call.height()};
    // Linear needs a source of 4 x 2.
    const RvxiSize src = {2 * sourceSide(call.width(), ratio.x, 2),
                          sourceSide(call.height(), ratio.y, isLinear ? 2 : 1)};
    call.expect({.emptySize = rvxStsNoOperation});
    const sweep::Reported specSize(call), initSize(call);
    const auto ask = [&](RvxiSize from, RvxiSize to) {
        return call(rvxiResizeYUV422GetSize, from, to, kind, Rvx32u{0}, specSize.pointer(), initSize.pointer());
    };
    ask(src, dst);
    // Read before the further queries below, which write to the same reported blocks again.
    const int specBytes = specSize;
    Buffer& specBlock = call.work(specBytes);
    sweep::queryTopSizes(call, src, [&](RvxiSize top) { return ask(top, dst); });
    sweep::queryTopSizes(call, dst, [&](RvxiSize top) { return ask(src, top); });
    auto* spec = specBlock.data<RvxiResizeYuv422Spec>();
    // Neither Init takes an init buffer, so that size is asked for but no block is made from it.
    isLinear ? call(rvxiResizeYUV422LinearInit, src, dst, spec) : call(rvxiResizeYUV422NearestInit, src, dst, spec);
    // The block can be frozen only once the Init has filled it; from here on it is input.
    call.freeze(specBlock);
    // The queries take either kind; the resizes refuse the other, here built for small images.
    int otherBytes = 0, otherInitBytes = 0;
    const RvxiInterpolationType other = isLinear ? rvxInterpNearest : rvxInterpLinear;
    // A source of 8 x 4 is enough for both kinds, as linear needs 4 x 2.
    EXPECT_EQ(rvxiResizeYUV422GetSize({8, 4}, {4, 2}, other, 0, &otherBytes, &otherInitBytes), rvxStsNoError);
    auto* otherSpec = call.input(otherBytes).data<RvxiResizeYuv422Spec>();
    EXPECT_EQ(isLinear ? rvxiResizeYUV422NearestInit({8, 4}, {4, 2}, otherSpec)
                       : rvxiResizeYUV422LinearInit({8, 4}, {4, 2}, otherSpec),
              rvxStsNoError);
    const sweep::SpecBlock<const RvxiResizeYuv422Spec> queried{spec, specBytes}, resizing{spec, specBytes, {otherSpec}};

    // Images of pixel pairs; with the border in memory, the source holds it on every side, in whole pairs.
    RvxiBorderSize margins = {};
    // With a replicated border the margins stay zero and the source image holds just the source.
    if (border == rvxBorderInMem) {
        const sweep::ReportedOf<RvxiBorderSize, Rvx32u> reported(call);
        call(rvxiResizeYUV422GetBorderSize, queried, reported.pointer());
        margins = reported;
    }
    // Horizontal margins are rounded up to whole pairs, since the image can't begin inside one: 1
    // or 2 pixels take one pair, 3 take two, and 0 takes none. Rows need no rounding.
    const int left = int(margins.borderLeft + 1) / 2, right = int(margins.borderRight + 1) / 2;
    const int top = int(margins.borderTop), bottom = int(margins.borderBottom);
    // A pixel has two bytes, so a pair is one element of four channels.
    Image<Rvx8u>& source = call.source<Rvx8u>(left + src.width / 2 + right, top + src.height + bottom, 4);
    Image<Rvx8u>& destination = call.destination<Rvx8u>(call.width(), call.height(), 4);

    // A tile side of zero stands for the whole destination side.
    const RvxiSize tile = {call.tileWidth() ? 2 * call.tileWidth() : dst.width,
                           call.tileHeight() ? call.tileHeight() : dst.height};
    const sweep::Reported workBytes(call);
    const auto askWork = [&](RvxiSize size) {
        return call(rvxiResizeYUV422GetBufSize, queried, size, workBytes.pointer());
    };
    askWork(tile);
    // Made before the top sizes are queried, because those queries overwrite the reported number.
    Buffer& work = call.work(workBytes);
    sweep::queryTopSizes(call, tile, askWork);

    // Each tile asks for its source offset and region, into blocks of the sizes that the queries write.
    const sweep::ReportedOf<RvxiPoint, int32_t> reported(call), regionOffset(call);
    const sweep::ReportedOf<RvxiSize, int32_t> regionSize(call);
    const sweep::Statuses resizeStatuses = {.emptySize = rvxStsNoOperation};
    call.eachTile(destination, [&](RvxiRect at) {
        // A tile at pair 3 starts at pixel 6, so each offset and width passed on is even, while
        // rows go through unchanged.
        const RvxiPoint offset = {2 * at.x, at.y};
        const RvxiSize size = {2 * at.width, at.height};
        call.expect({});
        call(rvxiResizeYUV422GetSrcOffset, queried, offset, reported.pointer());
        call(rvxiResizeYUV422GetSrcRoi, queried, offset, size, regionOffset.pointer(), regionSize.pointer());
        // The two queries above run without the empty-size status, which belongs to the resize
        // alone, so it is set again for each tile.
        call.expect(resizeStatuses);
        const RvxiPoint from = reported;
        // The source offset is in pixels and the image in pairs: with one pair of margin, pixel 6
        // is at column 1 + 3 = 4.
        Rvx8u* pSrc = source.data(left + from.x / 2, top + from.y);
        if (isLinear)
            call(rvxiResizeYUV422Linear_8u_C2R, pSrc, source.step(), destination.data(at.x, at.y), destination.step(),
                 offset, size, border, MayBeNull<const Rvx8u>{nullptr}, resizing, work.data());
        else
            call(rvxiResizeYUV422Nearest_8u_C2R, pSrc, source.step(), destination.data(at.x, at.y), destination.step(),
                 offset, size, resizing, work.data());
    });
}

/// The whole source region of an image, resized in one call.
void oneCall(Call& call, RvxiInterpolationType kind) {
    // This function has no specification and no tiles: a single buffer query, then one call for
    // the whole image.
    const SourceRatio ratio = sourceRatioOf(call);
    const RvxiSize dst = {2 * call.width(), call.height()};
    const RvxiSize src = {2 * sourceSide(call.width(), ratio.x), sourceSide(call.height(), ratio.y)};
    // The region covers the full source, so the buffer query and the resize see the same lengths.
    const RvxiRect roi = {0, 0, src.width, src.height};
    const sweep::Reported bytes(call);
    const auto ask = [&](RvxiSize to) { return call(rvxiResizeYCbCr422GetBufSize, roi, to, kind, bytes.pointer()); };
    ask(dst);
    Buffer& work = call.work(bytes);
    sweep::queryTopSizes(call, dst, ask);
    Image<Rvx8u>& source = call.source<Rvx8u>(src.width / 2, src.height, 4);
    Image<Rvx8u>& destination = call.destination<Rvx8u>(call.width(), call.height(), 4);
    // The region, destination size and kind must be those of the query, as the work buffer was
    // sized for them.
    call(rvxiResizeYCbCr422_8u_C2R, source.data(), src, source.step(), roi, destination.data(), destination.step(), dst,
         kind, work.data());
}

TEST(Sweep, ResizeYuv422) {
    std::vector<Path> paths;
    const std::pair<RvxiBorderType, const char*> borders[] = {{rvxBorderReplicate, "replicated border"},
                                                              {rvxBorderInMem, "border in memory"}};
    // Nearest copies samples and rounds nothing, so it claims no dependence on the rounding mode.
    // It takes no border either; the replicated one passed here just keeps the margins at zero.
    paths.push_back({.name = "rvxiResizeYUV422Nearest_8u_C2R",
                     .body = [](Call& call) { tiled(call, rvxInterpNearest, rvxBorderReplicate); },
                     .tiled = true,
                     .tilesMatch = true,
                     .drawn = 1});
    // The body keeps a copy of the border, because it runs in sweep::run, after this loop has
    // ended.
    for (const auto& [border, kind] : borders)
        paths.push_back({.name = std::string("rvxiResizeYUV422Linear_8u_C2R, ") + kind,
                         .body = [border = border](Call& call) { tiled(call, rvxInterpLinear, border); },
                         .tiled = true,
                         .tilesMatch = true,
                         .drawn = 1,
                         .modes = {.followed = true}});  // rounded in the caller's mode
    const std::pair<RvxiInterpolationType, const char*> kinds[] = {{rvxInterpNearest, "nearest"},
                                                                   {rvxInterpLinear, "linear"},
                                                                   {rvxInterpCubic, "Lagrange cubic"},
                                                                   {rvxInterpCubic3, "Catmull-Rom cubic"},
                                                                   {rvxInterpLanczos, "Lanczos"}};
    // These paths aren't marked as tiled, since the function resizes a whole region in one call.
    for (const auto& [kind, name] : kinds)
        paths.push_back({.name = std::string("rvxiResizeYCbCr422_8u_C2R, ") + name,
                         .body = [kind = kind](Call& call) { oneCall(call, kind); },
                         // Samples whose taps lie in the image round in the caller's mode.
                         .modes = {.followed = kind != rvxInterpNearest}});
    sweep::run(paths);
}

}  // namespace
}  // namespace rvx::test
