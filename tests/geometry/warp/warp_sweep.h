// What the sweep's paths of the warps share: tiles that share a work buffer, and specifications of the kinds that a
// warp refuses.
#pragma once

#include <rvxip/warp.h>

#include <algorithm>
#include <string>

#include "geometry/warp/warp_kinds.h"
#include "support/support.h"
#include "support/sweep.h"

namespace rvx::test {

/// Fewer cases than most paths draw: on the long setting, every case calls once for each tile.
constexpr int kDrawn = 2;

/// A set-up that calls the export `name` of its arguments' kind, by which the sweep records it.
template <class Function>
struct SetUpAs {
    std::string name;
    Function* setUp;

    template <class... Arguments>
    RvxStatus operator()(Arguments... arguments) const {
        return setUp(arguments...);
    }
};

/// The name of a set-up of a family, such as "rvxiWarpAffine", for an interpolation.
inline std::string initNameOf(const char* family, RvxiInterpolationType interpolation, bool isL = false) {
    const char* kind = interpolation == rvxInterpCubic3   ? "Cubic"
                       : interpolation == rvxInterpLinear ? "Linear"
                                                          : "Nearest";
    return std::string(family) + kind + "Init" + (isL ? "_L" : "");
}

/// The size of this case's tiles of `dst`.
inline RvxiSize tileSizeOf(const sweep::Call& call, const ImageMemory& dst) {
    return {call.tileWidth() ? std::min(call.tileWidth(), dst.width()) : dst.width(),
            call.tileHeight() ? std::min(call.tileHeight(), dst.height()) : dst.height()};
}

/// The blocks of other kinds that a warp of kind `own` refuses, and those of them that the work-buffer query of its
/// form refuses: the other form's. Each is set up in a block of the call that no call may change, on the cases that
/// make the bad-input calls.
struct Refused {
    std::vector<sweep::OtherKind> byWarp, byQuery;
};

inline Refused refusedBy(sweep::Call& call, const kinds::Kind& own) {
    using namespace kinds;
    if (!call.checksBadInput()) return {};
    std::vector<Kind> kinds;
    const bool hasPerspective = own.type != rvxDataType64f;
    for (const Family family : {Family::affine, Family::affineL, Family::perspective}) {
        // A perspective warp takes the 32-bit affine kind of its own interpolation, type and channel count.
        const bool taken = family == own.family || (own.family == Family::perspective && family == Family::affine);
        if (!taken && (family != Family::perspective || hasPerspective))
            kinds.push_back({family, own.interpolation, own.type, own.channels});
    }
    for (const RvxiInterpolationType interpolation : {rvxInterpNearest, rvxInterpLinear, rvxInterpCubic3})
        if (interpolation != own.interpolation) kinds.push_back({own.family, interpolation, own.type, own.channels});
    kinds.push_back({own.family, own.interpolation, own.type, own.channels == 1 ? 3 : 1});
    kinds.push_back(
        {own.family, own.interpolation, own.type == rvxDataType8u ? rvxDataType16s : rvxDataType8u, own.channels});
    Refused refused;
    for (const Kind& k : kinds) {
        int bytes = 0;
        EXPECT_EQ(setUp(k, kTurn, nullptr, &bytes), rvxStsNoError);
        Buffer& block = call.work(bytes);
        EXPECT_EQ(setUp(k, kTurn, block.data<RvxiWarpSpec>()), rvxStsNoError);
        call.freeze(block);
        refused.byWarp.push_back(block.data());
        if (isL(k.family) != isL(own.family)) refused.byQuery.push_back(block.data());
    }
    return refused;
}

/// Warps each tile of `dst` from `src` at `origin`, with one work buffer of exactly the size that the query reports for
/// this case's tiles, which serves the smaller ones at the edges too. `spec` has `specBytes` and kind `own`; the warp
/// and the query are given it as a block that the sweep replaces by those of other kinds.
template <class T, class Warp>
void warpTiles(sweep::Call& call, const T* origin, int64_t srcStep, Image<T>& dst, const RvxiWarpSpec* spec,
               int64_t specBytes, const kinds::Kind& own, Warp warp) {
    const Refused refused = refusedBy(call, own);
    const sweep::SpecBlock<const RvxiWarpSpec> forWarp{spec, specBytes, refused.byWarp},
        forQuery{spec, specBytes, refused.byQuery};
    const RvxiSize tiles = tileSizeOf(call, dst);
    const sweep::Reported narrow(call);
    const sweep::ReportedOf<int64_t> wide(call);
    const RvxiSizeL tilesL{tiles.width, tiles.height};
    ASSERT_GE(kinds::isL(own.family) ? call(rvxiWarpGetBufferSize_L, forQuery, tilesL, wide.pointer())
                                     : call(rvxiWarpGetBufferSize, forQuery, tiles, narrow.pointer()),
              0);
    Buffer& work = call.work(kinds::isL(own.family) ? int64_t(wide) : narrow);
    call.eachTile(dst, [&](RvxiRect tile) {
        warp(origin, srcStep, dst.data(tile.x, tile.y), dst.step(), tile, forWarp, work.data());
    });
}

}  // namespace rvx::test
