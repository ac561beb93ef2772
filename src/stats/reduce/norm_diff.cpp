/*
 * Computes the infinity, L1 and L2 norms of the difference between two images, one double for each
 * channel. The entry template pairs the images, checks them together and passes them to normOfTerm
 * with the term that suits the norm. By the usual definitions, the rows 3, 8 and 10, 6 differ by 7
 * and 2 in magnitude, giving 7, 9 and the square root of 53.
 */
#include <rvxip/norm.h>

#include "frame/export.h"
#include "stats/reduce/norm_forms.h"

namespace rvx::stats {
namespace {

// As in the single-image norms, the pack takes an optional trailing hint. The norm and the layout
// are given explicitly, while the element type is deduced from the pointers.
template <Norm N, class Layout, class T, class... Hint>
RvxStatus normDiff(const T* pSrc1, int src1Step, const T* pSrc2, int src2Step, RvxiSize roiSize, double* pNorm,
                   Hint... hint) {
    constexpr int C = Layout::kChannels;
    const Sources<T> src{{pSrc1, src1Step}, {pSrc2, src2Step}};
    RVX_CHECK(checkNormArguments(src, roiSize, pNorm));
    // Despite the spacing, this is a template argument list and not a chain of comparisons. The
    // last argument is true only for the infinity norm of one channel, and the `>` after the 1
    // closes the list.
    storeChannels(pNorm, normOfTerm < N, C, kDifferenceTerm<N>, N == kInf && C == 1 > (src, roiSize, RvxHint{hint...}),
                  C);
    return rvxStsNoError;
}

}  // namespace

// Only C1, C3 and C4 are bound, so all channels of the layout are stored.
RVX_EXPORT(rvxiNormDiff_Inf_8u_C1R, normDiff<kInf, C1>);
RVX_EXPORT(rvxiNormDiff_Inf_8u_C3R, normDiff<kInf, C3>);
RVX_EXPORT(rvxiNormDiff_Inf_8u_C4R, normDiff<kInf, C4>);
RVX_EXPORT(rvxiNormDiff_Inf_16u_C1R, normDiff<kInf, C1>);
RVX_EXPORT(rvxiNormDiff_Inf_16u_C3R, normDiff<kInf, C3>);
RVX_EXPORT(rvxiNormDiff_Inf_16u_C4R, normDiff<kInf, C4>);
RVX_EXPORT(rvxiNormDiff_Inf_16s_C1R, normDiff<kInf, C1>);
RVX_EXPORT(rvxiNormDiff_Inf_16s_C3R, normDiff<kInf, C3>);
RVX_EXPORT(rvxiNormDiff_Inf_16s_C4R, normDiff<kInf, C4>);
RVX_EXPORT(rvxiNormDiff_Inf_32f_C1R, normDiff<kInf, C1>);
RVX_EXPORT(rvxiNormDiff_Inf_32f_C3R, normDiff<kInf, C3>);
RVX_EXPORT(rvxiNormDiff_Inf_32f_C4R, normDiff<kInf, C4>);

RVX_EXPORT(rvxiNormDiff_L1_8u_C1R, normDiff<kL1, C1>);
RVX_EXPORT(rvxiNormDiff_L1_8u_C3R, normDiff<kL1, C3>);
RVX_EXPORT(rvxiNormDiff_L1_8u_C4R, normDiff<kL1, C4>);
RVX_EXPORT(rvxiNormDiff_L1_16u_C1R, normDiff<kL1, C1>);
RVX_EXPORT(rvxiNormDiff_L1_16u_C3R, normDiff<kL1, C3>);
RVX_EXPORT(rvxiNormDiff_L1_16u_C4R, normDiff<kL1, C4>);
RVX_EXPORT(rvxiNormDiff_L1_16s_C1R, normDiff<kL1, C1>);
RVX_EXPORT(rvxiNormDiff_L1_16s_C3R, normDiff<kL1, C3>);
RVX_EXPORT(rvxiNormDiff_L1_16s_C4R, normDiff<kL1, C4>);
RVX_EXPORT(rvxiNormDiff_L1_32f_C1R, normDiff<kL1, C1>);
RVX_EXPORT(rvxiNormDiff_L1_32f_C3R, normDiff<kL1, C3>);
RVX_EXPORT(rvxiNormDiff_L1_32f_C4R, normDiff<kL1, C4>);

RVX_EXPORT(rvxiNormDiff_L2_8u_C1R, normDiff<kL2, C1>);
RVX_EXPORT(rvxiNormDiff_L2_8u_C3R, normDiff<kL2, C3>);
RVX_EXPORT(rvxiNormDiff_L2_8u_C4R, normDiff<kL2, C4>);
RVX_EXPORT(rvxiNormDiff_L2_16u_C1R, normDiff<kL2, C1>);
RVX_EXPORT(rvxiNormDiff_L2_16u_C3R, normDiff<kL2, C3>);
RVX_EXPORT(rvxiNormDiff_L2_16u_C4R, normDiff<kL2, C4>);
RVX_EXPORT(rvxiNormDiff_L2_16s_C1R, normDiff<kL2, C1>);
RVX_EXPORT(rvxiNormDiff_L2_16s_C3R, normDiff<kL2, C3>);
RVX_EXPORT(rvxiNormDiff_L2_16s_C4R, normDiff<kL2, C4>);
RVX_EXPORT(rvxiNormDiff_L2_32f_C1R, normDiff<kL2, C1>);
RVX_EXPORT(rvxiNormDiff_L2_32f_C3R, normDiff<kL2, C3>);
RVX_EXPORT(rvxiNormDiff_L2_32f_C4R, normDiff<kL2, C4>);

}  // namespace rvx::stats
