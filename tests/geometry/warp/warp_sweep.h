// What the sweep's paths of the warps share: tiles that share a work buffer.
#pragma once

#include <rvxip/warp.h>

#include <algorithm>

#include "support/support.h"
#include "support/sweep.h"

namespace rvx::test {

/// Fewer cases than most paths draw: on the long setting, every case calls once for each tile.
constexpr int kDrawn = 2;

/// The size of this case's tiles of `dst`.
inline RvxiSize tileSizeOf(const sweep::Call& call, const ImageMemory& dst) {
    return {call.tileWidth() ? std::min(call.tileWidth(), dst.width()) : dst.width(),
            call.tileHeight() ? std::min(call.tileHeight(), dst.height()) : dst.height()};
}

/// Warps each tile of `dst` from `src` at `origin`, with one work buffer of exactly the size that the query reports for
/// this case's tiles, which serves the smaller ones at the edges too.
template <class T, class Warp>
void warpTiles(sweep::Call& call, const T* origin, int64_t srcStep, Image<T>& dst, const RvxiWarpSpec* spec, bool isL,
               Warp warp) {
    const RvxiSize tiles = tileSizeOf(call, dst);
    int narrow = 0;
    int64_t wide = 0;
    ASSERT_GE(isL ? rvxiWarpGetBufferSize_L(spec, {tiles.width, tiles.height}, &wide)
                  : rvxiWarpGetBufferSize(spec, tiles, &narrow),
              0);
    Buffer& work = call.work(narrow + wide);
    call.eachTile(dst, [&](RvxiRect tile) {
        warp(origin, srcStep, dst.data(tile.x, tile.y), dst.step(), tile, spec, work.data());
    });
}

}  // namespace rvx::test
