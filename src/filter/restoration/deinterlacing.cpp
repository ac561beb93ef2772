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

/// Every value is exact in 16 bits: |t| <= 2040, and the sum before the shift lies within -2032 and 6128. The sums
/// are byte pair products of rows zipped within 16-byte blocks, which packing in blocks puts back in order.
void rebuildRow(const Around& rows, uint8_t* dst, int64_t width, uint16_t threshold) {
    using B = simd::Vec<uint8_t>;
    using W = simd::Vec<int16_t>;
    // |t| never exceeds 2040, so a larger threshold limits every pixel as 2041 does.
    const int16_t limit = int16_t(std::min<uint16_t>(threshold, 2041));
    const auto weights = [](int8_t even, int8_t odd) {
        return simd::generate<int8_t>([=](int i) { return i % 2 ? odd : even; });
    };
    const auto outer = weights(1, 1), inner = weights(7, 7), middle = weights(8, -4), last = weights(-4, 0);
    const uint8_t *e0 = rows[0], *o1 = rows[1], *e2 = rows[2], *o3 = rows[3], *e4 = rows[4], *o5 = rows[5],
                  *e6 = rows[6];
    simd::forEachBlock<simd::kLanes<uint8_t>>(width, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
        const auto at = [&](const uint8_t* row) RVX_INLINE_LAMBDA { return simd::load(row + x, count); };
        const B above = at(e2), below = at(e4), odd = at(o3), before = at(o1), after = at(o5);
        const B far0 = at(e0), far1 = at(e6), low = simd::min(above, below), high = simd::max(above, below);
        const auto half = [&](auto zip) RVX_INLINE_LAMBDA {
            const W t = simd::dotPairs(zip(odd, before), middle) + simd::dotPairs(zip(after, B(0)), last);
            const W s = simd::dotPairs(zip(far0, far1), outer) + simd::dotPairs(zip(above, below), inner);
            const W v = (s + t + 8) >> 4;
            const W lo = simd::bitCast<int16_t>(zip(low, B(0))), hi = simd::bitCast<int16_t>(zip(high, B(0)));
            return simd::select(simd::abs(t) < limit, simd::min(simd::max(v, lo), hi), v);
        };
        const W first = half([](B a, B b) RVX_INLINE_LAMBDA { return simd::zipLow(a, b); });
        const W second = half([](B a, B b) RVX_INLINE_LAMBDA { return simd::zipHigh(a, b); });
        simd::store(dst + x, simd::packInBlocks<uint8_t>(first, second), count);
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
