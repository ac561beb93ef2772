// The YUV 4:2:0 resize in the guarded sweep: Lanczos of both lobe counts and both border kinds, and super-sampling,
// whole and in tiles. A case's sides count chroma pixels, so that its tiles of every side are the even luma tiles that
// the functions take.
#include <rvxip/resize_yuv.h>

#include "geometry/resize/sweep_sources.h"
#include "support/support.h"
#include "support/sweep.h"

namespace rvx::test {
namespace {

using sweep::Call;
using sweep::MayBeNull;
using sweep::Path;

struct Method {
    std::string name;
    RvxiInterpolationType interpolation;
    uint32_t lobes;
    RvxiBorderType border;
};

/// A specification of the other kind of this family, and one of plain resizing, which has the same layout, for small
/// images in input blocks of the call.
std::vector<sweep::OtherKind> otherKinds(Call& call, bool isSuper) {
    const RvxiSize src = {16, 12}, dst = {8, 6};
    int bytes = 0, initBytes = 0;
    const RvxiInterpolationType other = isSuper ? rvxInterpLanczos : rvxInterpSuper;
    EXPECT_GE(rvxiResizeYUV420GetSize(src, dst, other, 0, &bytes, &initBytes), 0);
    auto* yuv = call.input(bytes).data<RvxiResizeSpec>();
    const Buffer init(initBytes);
    EXPECT_EQ(
        isSuper ? rvxiResizeYUV420LanczosInit(src, dst, 2, yuv, init.data()) : rvxiResizeYUV420SuperInit(src, dst, yuv),
        rvxStsNoError);
    int plainBytes = 0, plainInitBytes = 0;
    EXPECT_EQ(rvxiResizeGetSize_8u(src, dst, rvxInterpLanczos, 0, &plainBytes, &plainInitBytes), rvxStsNoError);
    auto* plain = call.input(plainBytes).data<RvxiResizeSpec>();
    const Buffer plainInit(plainInitBytes);
    EXPECT_EQ(rvxiResizeLanczosInit_8u(src, dst, 2, plain, plainInit.data()), rvxStsNoError);
    return {yuv, plain};
}

void resize(Call& call, const Method& method) {
    const bool isSuper = method.interpolation == rvxInterpSuper;
    const SourceRatio ratio = sourceRatioOf(call);
    const RvxiSize dst = {2 * call.width(), 2 * call.height()};
    // In chroma pixels: Lanczos needs a luma source of 4 x lobes a side, and super-sampling one no smaller than the
    // destination.
    const auto side = [&](int length, int r) {
        return 2 * sourceSide(length, r, isSuper ? length : int(2 * method.lobes), isSuper);
    };
    const RvxiSize src = {side(call.width(), ratio.x), side(call.height(), ratio.y)};
    call.expect({.emptySize = rvxStsNoOperation});

    const sweep::Reported specSize(call), initSize(call);
    const auto ask = [&](RvxiSize from, RvxiSize to) {
        return call(rvxiResizeYUV420GetSize, from, to, method.interpolation, Rvx32u{0}, specSize.pointer(),
                    initSize.pointer());
    };
    ask(src, dst);
    const int specBytes = specSize;
    Buffer& specBlock = call.work(specBytes);
    Buffer& initBlock = call.work(initSize);
    sweep::queryTopSizes(call, src, [&](RvxiSize top) { return ask(top, dst); });
    auto* spec = specBlock.data<RvxiResizeSpec>();
    if (isSuper) call(rvxiResizeYUV420SuperInit, src, dst, spec);
    else call(rvxiResizeYUV420LanczosInit, src, dst, method.lobes, spec, initBlock.data());
    call.freeze(specBlock);
    call.freeze(initBlock);
    const std::vector<sweep::OtherKind> others = otherKinds(call, isSuper);
    // The queries take either kind of the family.
    const sweep::SpecBlock<const RvxiResizeSpec> queried{spec, specBytes, {others[1]}},
        resizing{spec, specBytes, others};

    // With the border in memory, each plane holds it on every side, in pixels of its own: the taps of chroma reach as
    // many of its pixels as those of luma do.
    RvxiBorderSize margins = {};
    if (method.border == rvxBorderInMem) {
        const sweep::ReportedOf<RvxiBorderSize, Rvx32u> reported(call);
        call(rvxiResizeYUV420GetBorderSize, queried, reported.pointer());
        margins = reported;
    }
    const int left = int(margins.borderLeft), top = int(margins.borderTop);
    const int across = left + int(margins.borderRight), down = top + int(margins.borderBottom);
    Image<Rvx8u>& srcY = call.source<Rvx8u>(src.width + across, src.height + down);
    Image<Rvx8u>& srcUV = call.source<Rvx8u>(src.width / 2 + across, src.height / 2 + down, 2);
    Image<Rvx8u>& dstY = call.destination<Rvx8u>(dst.width, dst.height);
    Image<Rvx8u>& dstUV = call.destination<Rvx8u>(call.width(), call.height(), 2);

    const RvxiSize tile = {call.tileWidth() ? 2 * call.tileWidth() : dst.width,
                           call.tileHeight() ? 2 * call.tileHeight() : dst.height};
    const sweep::Reported workBytes(call);
    const auto askWork = [&](RvxiSize size) {
        return call(rvxiResizeYUV420GetBufferSize, queried, size, workBytes.pointer());
    };
    askWork(tile);
    Buffer& work = call.work(workBytes);
    sweep::queryTopSizes(call, tile, askWork);

    // Each tile asks for its source offset and region, into blocks of the sizes that the queries write.
    const sweep::ReportedOf<RvxiPoint, int32_t> offset(call), regionOffset(call);
    const sweep::ReportedOf<RvxiSize, int32_t> regionSize(call);
    const sweep::Statuses resizeStatuses = {.emptySize = rvxStsNoOperation};
    call.eachTile(dstUV, {{dstY, 2}}, [&](RvxiRect at) {
        const RvxiPoint luma = {2 * at.x, 2 * at.y};
        const RvxiSize size = {2 * at.width, 2 * at.height};
        call.expect({});
        call(rvxiResizeYUV420GetSrcOffset, queried, luma, offset.pointer());
        call(rvxiResizeYUV420GetSrcRoi, queried, luma, size, regionOffset.pointer(), regionSize.pointer());
        call.expect(resizeStatuses);
        const RvxiPoint from = offset;
        Rvx8u* pSrcY = srcY.data(left + from.x, top + from.y);
        Rvx8u* pSrcUV = srcUV.data(left + from.x / 2, top + from.y / 2);
        Rvx8u* pDstY = dstY.data(luma.x, luma.y);
        Rvx8u* pDstUV = dstUV.data(at.x, at.y);
        if (isSuper)
            call(rvxiResizeYUV420Super_8u_P2R, pSrcY, srcY.step(), pSrcUV, srcUV.step(), pDstY, dstY.step(), pDstUV,
                 dstUV.step(), luma, size, resizing, work.data());
        else
            call(rvxiResizeYUV420Lanczos_8u_P2R, pSrcY, srcY.step(), pSrcUV, srcUV.step(), pDstY, dstY.step(), pDstUV,
                 dstUV.step(), luma, size, method.border, MayBeNull<const Rvx8u>{nullptr}, resizing, work.data());
    });
}

TEST(Sweep, ResizeYuv420) {
    const Method methods[] = {{"Lanczos of 2 lobes, replicated border", rvxInterpLanczos, 2, rvxBorderReplicate},
                              {"Lanczos of 3 lobes, replicated border", rvxInterpLanczos, 3, rvxBorderReplicate},
                              {"Lanczos of 3 lobes, border in memory", rvxInterpLanczos, 3, rvxBorderInMem},
                              {"super-sampling", rvxInterpSuper, 0, rvxBorderReplicate}};
    std::vector<Path> paths;
    for (const Method& method : methods)
        paths.push_back({.name = "rvxiResizeYUV420, " + method.name,
                         .body = [method](Call& call) { resize(call, method); },
                         .tiled = true,
                         // Super-sampling's fixed periods may round a pixel otherwise at the ends of a tile.
                         .tilesMatch = method.interpolation != rvxInterpSuper,
                         .drawn = 1,
                         // Both round in the caller's mode; super-sampling's weights follow it too, as
                         // resize_yuv.h says.
                         .modes = {.followed = true, .setUpFollowed = method.interpolation == rvxInterpSuper}});
    sweep::run(paths);
}

}  // namespace
}  // namespace rvx::test
