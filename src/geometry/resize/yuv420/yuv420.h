// The YUV 4:2:0 resize: a resize specification of its own tag, whose lengths are the luma plane's rounded down to even,
// so that the chroma plane has exactly half of each and takes the first half of each table.
#pragma once

#include <rvxip/resize_yuv.h>

#include "geometry/resize/spec.h"

namespace rvx::yuv420 {

using resize::specIn;

inline constexpr uint32_t rvxTagResizeYuv420 = 0x4B61738A;

/// Whether a block holds a specification of this family, of either kind; reads only its tag.
inline RvxStatus checkFamily(const RvxiResizeSpec* pSpec) {
    return require(tagOf(pSpec).family == rvxTagResizeYuv420, rvxStsBadSpec);
}

/// -11 for an offset outside the destination, then -227 for an odd one.
RvxStatus checkOffset(const RvxiResizeSpec& spec, RvxiPoint offset);

/// The first source index of destination position `o`, as the caller's source pointer must have it: even.
int64_t srcOffsetOn(const RvxiResizeSpec& spec, const RvxiResizeAxis& axis, int64_t o);

/// A tile inside the destination, clipped and rounded down to even.
Size evenTile(const RvxiResizeSpec& spec, RvxiPoint offset, RvxiSize size);

/// +48 when a length of the tile is odd, or beyond the destination's.
RvxStatus tileWarning(const RvxiResizeSpec& spec, RvxiSize size);

}  // namespace rvx::yuv420
