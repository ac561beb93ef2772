#include <rvxip/copy.h>

#include "base/checks.h"
#include "base/map_rows.h"
#include "frame/export.h"

namespace rvx {
namespace {

struct Identity {
    RVX_INLINE simd::Vec<uint8_t> operator()(simd::Vec<uint8_t> v) const { return v; }
};

template <int PixelBytes>
RvxStatus copy(const void* pSrc, int srcStep, void* pDst, int dstStep, RvxiSize roiSize) {
    RVX_CHECK(notNull(pSrc, pDst));
    RVX_CHECK(notEmpty(roiSize));
    mapRows<Interleaved<PixelBytes>, kMergeAndStream>(roiSize, rowsOf<uint8_t>(pDst, dstStep), Identity{},
                                                      rowsOf<uint8_t>(pSrc, srcStep));
    return rvxStsNoError;
}

}  // namespace

RVX_EXPORT(rvxiCopy_8u_C1R, copy<1>);

}  // namespace rvx
