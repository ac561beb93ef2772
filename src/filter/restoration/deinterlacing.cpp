// Deinterlacing: even rows are kept, odd rows are rebuilt from the rows of both fields around them.
#include <rvxip/restoration.h>

#include <algorithm>

#include "base/checks.h"
#include "core/rows/moves.h"
#include "frame/export.h"
#include "simd/simd.h"

namespace rvx {
namespace {

/// The rows around an odd row r: E(r - 3), O(r - 2), E(r - 1), O(r), E(r + 1), O(r + 2), E(r + 3).
using Around = const uint8_t* [7];

/// Every value is exact in 16 bits: |t| <= 2040, and the sum before the shift lies within -2032 and 6128.
void rebuildRow(const Around& rows, uint8_t* dst, int64_t width, uint16_t threshold) {
    using V = simd::Vec<int16_t>;
    // |t| never exceeds 2040, so a larger threshold limits every pixel as 2041 does.
    const int16_t limit = int16_t(std::min<uint16_t>(threshold, 2041));
    const uint8_t *e0 = rows[0], *o1 = rows[1], *e2 = rows[2], *o3 = rows[3], *e4 = rows[4], *o5 = rows[5],
                  *e6 = rows[6];
    simd::forEachBlock<simd::kLanes<int16_t>>(width, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
        const auto at = [&](const uint8_t* row) RVX_INLINE_LAMBDA { return simd::loadAs<int16_t>(row + x, count); };
        const V above = at(e2), below = at(e4);
        const V t = (at(o3) << 3) - ((at(o1) + at(o5)) << 2);
        const V near = above + below;
        V v = ((near << 3) - near + at(e0) + at(e6) + t + 8) >> 4;
        v = simd::select(simd::abs(t) < limit,
                         simd::min(simd::max(v, simd::min(above, below)), simd::max(above, below)), v);
        simd::storeAs(dst + x, v, count);
    });
}

RvxStatus deinterlace(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, Rvx16u threshold, RvxiSize roiSize) {
    RVX_CHECK(notNull(pSrc, pDst));
    RVX_CHECK(require(roiSize.width >= 1 && roiSize.height % 2 == 0 && roiSize.height >= 8, rvxStsBadSize));
    const int64_t height = roiSize.height, width = roiSize.width;
    const auto row = [&](int64_t k) { return pSrc + k * srcStep; };
    for (int64_t r = 0; r < height; ++r) {
        uint8_t* dst = pDst + r * dstStep;
        if (r % 2 == 0) {
            ownsCopy(row(r), dst, width);
            continue;
        }
        Around around;
        for (int i = 0; i < 7; ++i) {
            // A row outside the frame is the nearest of its parity: even ones from 0 to H - 2, odd from 1 to H - 1.
            const int64_t k = r - 3 + i, parity = k & 1;
            around[i] = row(std::clamp<int64_t>(k, parity, height - 2 + parity));
        }
        rebuildRow(around, dst, width, threshold);
    }
    return rvxStsNoError;
}

}  // namespace
}  // namespace rvx

RVX_EXPORT(rvxiDeinterlaceFilterCAVT_8u_C1R, rvx::deinterlace);
