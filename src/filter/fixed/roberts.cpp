// The Roberts cross differences: each pixel less its neighbour up and to the left (Down) or up and to the right (Up).
#include <rvxip/fixed_filter.h>

#include <algorithm>
#include <cstring>

#include "base/checks.h"
#include "filter/fixed/border_rule.h"
#include "filter/fixed/buffer_size.h"
#include "filter/fixed/derivatives.h"
#include "frame/export.h"
#include "simd/simd.h"

namespace rvx::filter::fixed {
namespace {

template <class Src, class Dst>
using Lane = std::conditional_t<std::is_same_v<Src, float>, float, int32_t>;

/// The row above a destination row: pixels from memory or a saved copy, or the constant; and the one pixel beyond
/// the ROI's left (Down) or right (Up) end of that row.
template <class Src>
struct Above {
    const Src* row;  ///< null for a constant row
    Src beyond;
};

/// d = s - above, with the neighbour one column to the left (Down) or right (Up) and `beyond` at the end.
template <bool Up, class Src, class Dst>
void subtractRow(const Src* s, Dst* d, int64_t width, const Above<Src>& above, Src value) {
    using L = Lane<Src, Dst>;
    constexpr int N = simd::kLanes<L>;
    // Each element is read before it is stored, so d may be s.
    const int64_t first = Up ? 0 : 1, last = Up ? width - 1 : width;
    simd::forEachBlock<N>(last - first, [&](int64_t i, auto count) RVX_INLINE_LAMBDA {
        const int64_t x = first + i;
        const auto p = above.row ? simd::loadAs<L, N>(above.row + x + (Up ? 1 : -1), count) : simd::Vec<L>(L(value));
        const auto difference = simd::loadAs<L, N>(s + x, count) - p;
        if constexpr (std::is_same_v<L, Dst>) simd::store(d + x, difference, count);
        else simd::storeAs<Dst>(d + x, difference, count);
    });
    const int64_t end = Up ? width - 1 : 0;
    const L difference = L(loadValue(s + end)) - L(above.beyond);
    if constexpr (std::is_same_v<L, Dst>) storeValue(d + end, difference);
    else storeValue(d + end, Dst(std::clamp<L>(difference, -32768, 32767)));
}

/// 16s and 32f follow the border rule everywhere; 8u16s always reflects a mirror inside the ROI.
template <bool Up, class Src, class Dst>
void robertsRows(Rows<const Src> src, Rows<Dst> dst, Size roi, const BorderRule& rule, Src value, Src* slots) {
    constexpr bool kInside = std::is_same_v<Src, uint8_t>;
    const int64_t width = roi.width, height = roi.height;
    const int64_t outsideColumn = Up ? width : -1;
    const auto columnOf = [&](const Src* row) -> Src {
        const bool left = rule.left && !(kInside && Up), right = rule.right && !(kInside && !Up);
        const int64_t c = resolve(outsideColumn, width, rule.kind, left, right);
        return c == kConstant || !row ? value : loadValue(row + c);
    };
    // The row above the ROI.
    const int64_t r = resolve(-1, height, rule.kind, rule.top, rule.bottom && !kInside);
    const Src* const rowAbove = r == kConstant ? nullptr : src[r];
    Above<Src> above{rowAbove, columnOf(rowAbove)};
    const bool inPlace = static_cast<const void*>(src.origin) == static_cast<const void*>(dst.origin);
    if (inPlace && rowAbove && r >= 0 && r < height) {
        // Row 0 itself under replicate: its differences would overwrite what they read.
        Src* const copy = slots + roundUp(width, 16);
        std::memcpy(static_cast<void*>(copy), rowAbove, width * sizeof(Src));
        above.row = copy;
    }
    for (int64_t y = 0; y < height; ++y) {
        const Src* const s = src[y];
        Above<Src> next{s, y + 1 < height ? columnOf(s) : Src{}};
        if (inPlace && y + 1 < height) {
            // Row y is gone once its differences are stored; the next row reads a copy.
            Src* const copy = slots + (y % 2) * roundUp(width, 16);
            std::memcpy(static_cast<void*>(copy), s, width * sizeof(Src));
            next.row = copy;
        }
        subtractRow<Up>(s, dst[y], width, above, value);
        above = next;
    }
}

template <bool Up, class Src, class Dst>
RvxStatus roberts(const Src* pSrc, int srcStep, Dst* pDst, int dstStep, RvxiSize roiSize, RvxiMaskSize maskSize,
                  RvxiBorderType borderType, Src borderValue, Rvx8u* pBuffer) {
    RVX_CHECK(checkFixedFilter(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, false, borderType, pBuffer));
    robertsRows<Up>(Rows<const Src>{pSrc, srcStep}, Rows<Dst>{pDst, dstStep}, roiSize, BorderRule(borderType),
                    borderValue, reinterpret_cast<Src*>(pBuffer));
    return rvxStsNoError;
}

/// Two saved rows of the width rounded up to 16 elements for 16s and 32f, and 64 bytes more.
RvxStatus robertsBufferSize(RvxiSize roiSize, RvxiMaskSize mask, RvxDataType srcDataType, RvxDataType dstDataType,
                            int numChannels, int* pBufferSize) {
    RVX_CHECK(notNull(pBufferSize));
    RVX_CHECK(notEmpty(roiSize));
    RVX_CHECK(require(mask == rvxMaskSize3x3, rvxStsBadMaskSize));
    const bool bytes = srcDataType == rvxDataType8u && dstDataType == rvxDataType16s;
    const bool same = srcDataType == dstDataType && (srcDataType == rvxDataType16s || srcDataType == rvxDataType32f);
    RVX_CHECK(require(bytes || same, rvxStsBadDataType));
    RVX_CHECK(require(numChannels == 1, rvxStsBadChannelCount));
    if (bytes) return reportBufferSize(64, pBufferSize);
    const int64_t element = srcDataType == rvxDataType16s ? 2 : 4;
    return reportBufferSize(ByteCount(2) * ByteCount(roiSize.width).roundedUp(16) * element + 64, pBufferSize);
}

}  // namespace

RVX_EXPORT(rvxiFilterRobertsDownBorder_16s_C1R, roberts<false>);
RVX_EXPORT(rvxiFilterRobertsDownBorder_32f_C1R, roberts<false>);
RVX_EXPORT(rvxiFilterRobertsDownBorder_8u16s_C1R, roberts<false>);
RVX_EXPORT(rvxiFilterRobertsUpBorder_16s_C1R, roberts<true>);
RVX_EXPORT(rvxiFilterRobertsUpBorder_32f_C1R, roberts<true>);
RVX_EXPORT(rvxiFilterRobertsUpBorder_8u16s_C1R, roberts<true>);
RVX_EXPORT(rvxiFilterRobertsDownBorderGetBufferSize, robertsBufferSize);
RVX_EXPORT(rvxiFilterRobertsUpBorderGetBufferSize, robertsBufferSize);

}  // namespace rvx::filter::fixed
