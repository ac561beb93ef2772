/*
 * Computes the infinity, L1 and L2 norms of a single image, one double for each channel. The entry
 * template checks its arguments, hands the work to normOfImage and stores what comes back. By the
 * usual definitions, the elements 3 and -4 give 4, 7 and 5. A further function offers the accurate
 * L2 norm of a one-channel float image to other code in the library.
 */
#include <rvxip/norm.h>

#include "frame/export.h"
#include "stats/reduce/norm_forms.h"
#include "stats/reduce/reduce.h"

namespace rvx::stats {
namespace {

// The pack lets one template serve signatures with and without a trailing hint. Without one,
// RvxHint{} is value-initialised.
template <Norm N, class Layout, class T, class... Hint>
RvxStatus norm(const T* pSrc, int srcStep, RvxiSize roiSize, double* pNorm, Hint... hint) {
    const Rows src{pSrc, srcStep};
    // The single image is wrapped as Sources to fit the shared check, which must pass before any
    // pixel is read.
    RVX_CHECK(checkNormArguments(Sources{src}, roiSize, pNorm));
    storeChannels(pNorm, normOfImage<N, Layout::kChannels>(src, roiSize, RvxHint{hint...}), Layout::kChannels);
    return rvxStsNoError;
}

}  // namespace

// Skips the argument checks, so the caller has to pass a valid region.
double accurateNormL2(Rows<const float> src, Size size) { return normOfImage<kL2, 1>(src, size, rvxHintAccurate)[0]; }

// No AC4 layout is exported here, so every channel counts and is stored.
RVX_EXPORT(rvxiNorm_Inf_8u_C1R, norm<kInf, C1>);
RVX_EXPORT(rvxiNorm_Inf_8u_C3R, norm<kInf, C3>);
RVX_EXPORT(rvxiNorm_Inf_8u_C4R, norm<kInf, C4>);
RVX_EXPORT(rvxiNorm_Inf_16u_C1R, norm<kInf, C1>);
RVX_EXPORT(rvxiNorm_Inf_16u_C3R, norm<kInf, C3>);
RVX_EXPORT(rvxiNorm_Inf_16u_C4R, norm<kInf, C4>);
RVX_EXPORT(rvxiNorm_Inf_16s_C1R, norm<kInf, C1>);
RVX_EXPORT(rvxiNorm_Inf_16s_C3R, norm<kInf, C3>);
RVX_EXPORT(rvxiNorm_Inf_16s_C4R, norm<kInf, C4>);
RVX_EXPORT(rvxiNorm_Inf_32f_C1R, norm<kInf, C1>);
RVX_EXPORT(rvxiNorm_Inf_32f_C3R, norm<kInf, C3>);
RVX_EXPORT(rvxiNorm_Inf_32f_C4R, norm<kInf, C4>);

RVX_EXPORT(rvxiNorm_L1_8u_C1R, norm<kL1, C1>);
RVX_EXPORT(rvxiNorm_L1_8u_C3R, norm<kL1, C3>);
RVX_EXPORT(rvxiNorm_L1_8u_C4R, norm<kL1, C4>);
RVX_EXPORT(rvxiNorm_L1_16u_C1R, norm<kL1, C1>);
RVX_EXPORT(rvxiNorm_L1_16u_C3R, norm<kL1, C3>);
RVX_EXPORT(rvxiNorm_L1_16u_C4R, norm<kL1, C4>);
RVX_EXPORT(rvxiNorm_L1_16s_C1R, norm<kL1, C1>);
RVX_EXPORT(rvxiNorm_L1_16s_C3R, norm<kL1, C3>);
RVX_EXPORT(rvxiNorm_L1_16s_C4R, norm<kL1, C4>);
RVX_EXPORT(rvxiNorm_L1_32f_C1R, norm<kL1, C1>);
RVX_EXPORT(rvxiNorm_L1_32f_C3R, norm<kL1, C3>);
RVX_EXPORT(rvxiNorm_L1_32f_C4R, norm<kL1, C4>);

RVX_EXPORT(rvxiNorm_L2_8u_C1R, norm<kL2, C1>);
RVX_EXPORT(rvxiNorm_L2_8u_C3R, norm<kL2, C3>);
RVX_EXPORT(rvxiNorm_L2_8u_C4R, norm<kL2, C4>);
RVX_EXPORT(rvxiNorm_L2_16u_C1R, norm<kL2, C1>);
RVX_EXPORT(rvxiNorm_L2_16u_C3R, norm<kL2, C3>);
RVX_EXPORT(rvxiNorm_L2_16u_C4R, norm<kL2, C4>);
RVX_EXPORT(rvxiNorm_L2_16s_C1R, norm<kL2, C1>);
RVX_EXPORT(rvxiNorm_L2_16s_C3R, norm<kL2, C3>);
RVX_EXPORT(rvxiNorm_L2_16s_C4R, norm<kL2, C4>);
RVX_EXPORT(rvxiNorm_L2_32f_C1R, norm<kL2, C1>);
RVX_EXPORT(rvxiNorm_L2_32f_C3R, norm<kL2, C3>);
RVX_EXPORT(rvxiNorm_L2_32f_C4R, norm<kL2, C4>);

}  // namespace rvx::stats
