// Comparison masks of an image and a constant.
#include "arith/compare/mask.h"
#include "frame/export.h"

namespace rvx::compare {

// Binds the exported comparisons of an image with a constant to the templates that write 0 or 255
// per pixel. GreaterEq against 10, for instance, runs pixel < 10 and inverts the answer, so 12
// gives 255. The inversion is made per channel, before the channels are combined, so every
// compared channel must still pass.
RVX_EXPORT(rvxiCompareC_8u_C1R, withConstant<C1>);
RVX_EXPORT(rvxiCompareC_8u_C3R, withConstant<C3>);
RVX_EXPORT(rvxiCompareC_8u_C4R, withConstant<C4>);
RVX_EXPORT(rvxiCompareC_8u_AC4R, withConstant<AC4>);
RVX_EXPORT(rvxiCompareC_16u_C1R, withConstant<C1>);
RVX_EXPORT(rvxiCompareC_16u_C3R, withConstant<C3>);
RVX_EXPORT(rvxiCompareC_16u_C4R, withConstant<C4>);
RVX_EXPORT(rvxiCompareC_16u_AC4R, withConstant<AC4>);
RVX_EXPORT(rvxiCompareC_16s_C1R, withConstant<C1>);
RVX_EXPORT(rvxiCompareC_16s_C3R, withConstant<C3>);
RVX_EXPORT(rvxiCompareC_16s_C4R, withConstant<C4>);
RVX_EXPORT(rvxiCompareC_16s_AC4R, withConstant<AC4>);
RVX_EXPORT(rvxiCompareC_32f_C1R, withConstant<C1>);
RVX_EXPORT(rvxiCompareC_32f_C3R, withConstant<C3>);
RVX_EXPORT(rvxiCompareC_32f_C4R, withConstant<C4>);
RVX_EXPORT(rvxiCompareC_32f_AC4R, withConstant<AC4>);

// The tolerance is inclusive: with a constant of 1 and an eps of 0.5, a pixel of 1.5 passes.
RVX_EXPORT(rvxiCompareEqualEpsC_32f_C1R, nearConstant<C1>);
RVX_EXPORT(rvxiCompareEqualEpsC_32f_C3R, nearConstant<C3>);
RVX_EXPORT(rvxiCompareEqualEpsC_32f_C4R, nearConstant<C4>);
RVX_EXPORT(rvxiCompareEqualEpsC_32f_AC4R, nearConstant<AC4>);

}  // namespace rvx::compare
