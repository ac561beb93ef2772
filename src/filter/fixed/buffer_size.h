// The buffer queries of the fixed filters and of the gradient vectors write their size only when they succeed.
#pragma once

#include "base/byte_count.h"
#include "base/checks.h"

namespace rvx::filter::fixed {

/// Writes a size that fits an int; any other is rvxStsSizeOverflow, and nothing is written.
inline RvxStatus reportBufferSize(ByteCount bytes, int* pBufferSize) {
    RVX_CHECK(require(bytes.fits<int>(), rvxStsSizeOverflow));
    storeValue(pBufferSize, bytes.as<int>());
    return rvxStsNoError;
}

}  // namespace rvx::filter::fixed
