// The Sobel, Prewitt and Scharr derivatives with borders: one body, an operator pair for each.
#include <rvxip/fixed_filter.h>

#include "base/carver.h"
#include "base/checks.h"
#include "filter/fixed/columns_first.h"
#include "filter/fixed/derivatives.h"
#include "filter/fixed/rows_first.h"
#include "frame/export.h"

namespace rvx::filter::fixed {
namespace {

// Picks the traversal and the operator pair for one source type. The rows-first paths round
// `buffer` up to a 32-byte boundary, so up to 31 of its leading bytes can go unused.
template <class Op, int R, class Src, class Dst>
void filterWith(Rows<const Src> src, Rows<Dst> dst, Size roi, const BorderRule& rule, Src value, uint8_t* buffer) {
    // Only the FloatPaths operators have a Ring. They ignore R, since they exist for the 3 x 3
    // mask alone.
    if constexpr (requires { typename Op::Ring; }) {
        auto* const rows = reinterpret_cast<float*>(alignedUp(buffer, 32));
        // Tested before the border, so a ROI 16 wide takes the per-pixel operators even with all
        // four sides in memory; one 17 wide and 2 high goes on to the tests below.
        if (roi.width <= 16 || roi.height == 1) {
            filterRowsFirst<typename Op::Small::first_type, typename Op::Small::second_type>(src, dst, roi, rule, value,
                                                                                             rows, true);
        } else if (rule.allInMemory() && static_cast<const void*>(src.origin) != dst.origin) {
            // Row y is stored before row y + 1 reads source row y again, so a call with equal
            // origins must go to the ring instead. With all sides in memory no position resolves
            // to kConstant, and `value` has no effect.
            filterColumnsFirst<typename Op::Whole::first_type, typename Op::Whole::second_type, float>(src, dst, roi,
                                                                                                       rule, value);
        } else {
            filterRowsFirst<typename Op::Ring::first_type, typename Op::Ring::second_type>(src, dst, roi, rule, value,
                                                                                           rows, false);
        }
    } else if constexpr (std::is_same_v<Src, uint8_t>) {
        // Leaves `buffer` untouched. 16-bit lanes suffice: a Scharr result, for instance, is at
        // most (3 + 10 + 3) * 255 = 4080 in magnitude.
        filterColumnsFirst<typename Op::template Row<R>, typename Op::template Col<R>, int16_t>(src, dst, roi, rule,
                                                                                                value);
    } else {
        using Row = typename Op::template Row<R>;
        using Col = typename Op::template Col<R>;
        using Mid = std::conditional_t<std::is_same_v<Src, float>, float, int32_t>;
        // The limits grow with the mask: a ROI 18 wide and 4 high is small for R = 2 but not for R
        // = 1.
        const bool small = R == 1 ? roi.width <= 16 || roi.height == 1 : roi.width <= 20 || roi.height <= 4;
        filterRowsFirst<Row, Col>(src, dst, roi, rule, value, reinterpret_cast<Mid*>(alignedUp(buffer, 32)), small);
    }
}

template <class Op, class Src, class Dst>
RvxStatus derivative(const Src* pSrc, int srcStep, Dst* pDst, int dstStep, RvxiSize roiSize, RvxiMaskSize maskSize,
                     RvxiBorderType borderType, Src borderValue, Rvx8u* pBuffer) {
    // A null pBuffer is refused even for 8-bit sources, which never use it.
    RVX_CHECK(checkFixedFilter(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, Op::kFiveByFive, borderType, pBuffer));
    const BorderRule rule(borderType);
    const Rows<const Src> src{pSrc, srcStep};
    const Rows<Dst> dst{pDst, dstStep};
    // Must be resolved at compile time: Box3, Scharr3 and the FloatPaths ignore R, so an R = 2
    // instantiation would pair them with the wrong radius.
    if constexpr (Op::kFiveByFive)
        if (maskSize == rvxMaskSize5x5) {
            filterWith<Op, 2>(src, dst, roiSize, rule, borderValue, pBuffer);
            return rvxStsNoError;
        }
    // Only a 3 x 3 mask gets here, as the check has turned down 5 x 5 for operators without it.
    filterWith<Op, 1>(src, dst, roiSize, rule, borderValue, pBuffer);
    return rvxStsNoError;
}

}  // namespace

RVX_EXPORT(rvxiFilterSobelHorizBorder_8u16s_C1R, derivative<SobelHoriz>);
RVX_EXPORT(rvxiFilterSobelHorizBorder_16s_C1R, derivative<SobelHoriz>);
RVX_EXPORT(rvxiFilterSobelHorizBorder_32f_C1R, derivative<SobelHoriz>);
RVX_EXPORT(rvxiFilterSobelVertBorder_8u16s_C1R, derivative<SobelVert>);
RVX_EXPORT(rvxiFilterSobelVertBorder_16s_C1R, derivative<SobelVert>);
RVX_EXPORT(rvxiFilterSobelVertBorder_32f_C1R, derivative<SobelVert>);
RVX_EXPORT(rvxiFilterSobelNegVertBorder_8u16s_C1R, derivative<SobelNegVert>);
RVX_EXPORT(rvxiFilterSobelNegVertBorder_32f_C1R, derivative<SobelNegVert>);
RVX_EXPORT(rvxiFilterSobelHorizSecondBorder_8u16s_C1R, derivative<SobelHorizSecond>);
RVX_EXPORT(rvxiFilterSobelHorizSecondBorder_32f_C1R, derivative<SobelHorizSecond>);
RVX_EXPORT(rvxiFilterSobelVertSecondBorder_8u16s_C1R, derivative<SobelVertSecond>);
RVX_EXPORT(rvxiFilterSobelVertSecondBorder_32f_C1R, derivative<SobelVertSecond>);

// From here on a 5 x 5 mask returns rvxStsBadMaskSize.
RVX_EXPORT(rvxiFilterPrewittHorizBorder_8u16s_C1R, derivative<PrewittHoriz>);
RVX_EXPORT(rvxiFilterPrewittHorizBorder_16s_C1R, derivative<PrewittHoriz>);
RVX_EXPORT(rvxiFilterPrewittVertBorder_8u16s_C1R, derivative<PrewittVert>);
RVX_EXPORT(rvxiFilterPrewittVertBorder_16s_C1R, derivative<PrewittVert>);
RVX_EXPORT(rvxiFilterScharrHorizMaskBorder_8u16s_C1R, derivative<ScharrHoriz>);
RVX_EXPORT(rvxiFilterScharrHorizMaskBorder_16s_C1R, derivative<ScharrHoriz>);
// Opposite in sign to Prewitt Vert: inside a ramp rising by 1 per column, this gives 16 * 2 = 32
// and Prewitt 3 * -2 = -6.
RVX_EXPORT(rvxiFilterScharrVertMaskBorder_8u16s_C1R, derivative<ScharrVert>);
RVX_EXPORT(rvxiFilterScharrVertMaskBorder_16s_C1R, derivative<ScharrVert>);
// The float versions need operators of their own because the order of rounding shows in their
// results.
RVX_EXPORT(rvxiFilterPrewittHorizBorder_32f_C1R, derivative<PrewittHorizFloat>);
RVX_EXPORT(rvxiFilterPrewittVertBorder_32f_C1R, derivative<PrewittVertFloat>);
RVX_EXPORT(rvxiFilterScharrHorizMaskBorder_32f_C1R, derivative<ScharrHorizFloat>);
RVX_EXPORT(rvxiFilterScharrVertMaskBorder_32f_C1R, derivative<ScharrVertFloat>);

}  // namespace rvx::filter::fixed
