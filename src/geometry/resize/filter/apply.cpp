// The filter-based resize: the checks, then the columns, which read the source with its edge rows repeated, and the
// rows, which read a copy with replicated edge columns in the work area of the specification.
#include "base/checks.h"
#include "core/border/border.h"
#include "frame/export.h"
#include "geometry/resize/filter/passes.h"

namespace rvx::resize_filter {
namespace {

constexpr PixelFormat kByte = kFormat<uint8_t>;

/// Copies `src` into `dst` at (left, top) of a frame of `frame` pixels, repeating its edge pixels.
void replicate(Rows<const uint8_t> src, Size size, Rows<uint8_t> dst, Size frame, int64_t top, int64_t left) {
    copyWithBorder(src, dst, {size, frame, top, left}, {rvxBorderReplicate}, kByte);
}

RvxStatus resizeFilter(const Rvx8u* pSrc, int srcStep, RvxiSize srcSize, Rvx8u* pDst, int dstStep, RvxiSize dstSize,
                       RvxiResizeFilterSpec* pSpec) {
    RVX_CHECK(notNull(pSrc, pDst, pSpec));
    RVX_CHECK(positiveSteps(srcStep));
    RVX_CHECK(notEmpty(srcSize));
    RVX_CHECK(positiveSteps(dstStep));
    RVX_CHECK(notEmpty(dstSize));
    RVX_CHECK(require(tagOf(pSpec).family == rvxTagResizeFilter, rvxStsBadSpec));
    const FilterSpec spec = specAt(pSpec);
    const FilterAxis &v = spec.vertical, &h = spec.horizontal;
    // The work area is laid out for Init's sizes, and nothing else may pass.
    RVX_CHECK(require(v.srcLen == srcSize.height && v.dstLen == dstSize.height && h.srcLen == srcSize.width &&
                          h.dstLen == dstSize.width,
                      rvxStsBadSpec));
    const Rows src{pSrc, int64_t{srcStep}};
    const Rows dst{pDst, int64_t{dstStep}};
    const Size srcLen = srcSize, dstLen = dstSize;
    const int filter = spec.filterType != 0;
    if (isIdentity(v) && isIdentity(h)) {
        copyRegion(src, dst, srcLen, kByte);
        return rvxStsNoError;
    }
    const int64_t aligned = up16(srcLen.width), rh = h.radius + 1;
    if (isIdentity(v)) {
        const int64_t width = aligned + 2 * rh;
        const Rows<uint8_t> bordered{spec.workArea, up16(width)};
        replicate(src, srcLen, bordered, {width, dstLen.height}, 0, rh);
        ownResizeFilterHorz_8u_C1(Rows<const uint8_t>(bordered).from(rh, 0), dst, dstLen.width, dstLen.height, h,
                                  filter);
        return rvxStsNoError;
    }
    if (isIdentity(h)) {
        ownResizeFilterVert_8u_C1(src, srcLen.height, dst, dstLen.width, dstLen.height, v);
        return rvxStsNoError;
    }
    // The columns go straight into the middle of the bordered rows that the row filter reads.
    const int64_t width = srcLen.width + 2 * rh;
    const Rows<uint8_t> rows{spec.workArea, up16(width)};
    ownResizeFilterVert_8u_C1(src, srcLen.height, rows.from(rh, 0), srcLen.width, dstLen.height, v);
    replicate(Rows<const uint8_t>(rows).from(rh, 0), {srcLen.width, dstLen.height}, rows, {width, dstLen.height}, 0,
              rh);
    ownResizeFilterHorz_8u_C1(Rows<const uint8_t>(rows).from(rh, 0), dst, dstLen.width, dstLen.height, h, filter);
    return rvxStsNoError;
}

}  // namespace

RVX_EXPORT(rvxiResizeFilter_8u_C1R, resizeFilter);

}  // namespace rvx::resize_filter
