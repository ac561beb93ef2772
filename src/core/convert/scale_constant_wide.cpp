// Source times a constant plus a constant, from 32-bit and floating-point sources.
#include "core/convert/scale_constant.h"
#include "frame/export.h"

namespace rvx::conversion {

// Binds the exports from 32s, 32f and 64f sources to scaleC and scaleCInPlace. Where neither side
// is 64f, a factor of 1 and an addend of 0, both within DBL_EPSILON, turn the call into a plain
// type change with that conversion's own checks and NaN results.
RVX_EXPORT(rvxiScaleC_32s8u_C1R, scaleC);
RVX_EXPORT(rvxiScaleC_32s8s_C1R, scaleC);
RVX_EXPORT(rvxiScaleC_32s16u_C1R, scaleC);
RVX_EXPORT(rvxiScaleC_32s16s_C1R, scaleC);
RVX_EXPORT(rvxiScaleC_32s_C1R, scaleC);
RVX_EXPORT(rvxiScaleC_32s_C1IR, scaleCInPlace);
RVX_EXPORT(rvxiScaleC_32s32f_C1R, scaleC);
RVX_EXPORT(rvxiScaleC_32s64f_C1R, scaleC);

RVX_EXPORT(rvxiScaleC_32f8u_C1R, scaleC);
RVX_EXPORT(rvxiScaleC_32f8s_C1R, scaleC);
RVX_EXPORT(rvxiScaleC_32f16u_C1R, scaleC);
RVX_EXPORT(rvxiScaleC_32f16s_C1R, scaleC);
RVX_EXPORT(rvxiScaleC_32f32s_C1R, scaleC);
RVX_EXPORT(rvxiScaleC_32f_C1R, scaleC);
RVX_EXPORT(rvxiScaleC_32f_C1IR, scaleCInPlace);
RVX_EXPORT(rvxiScaleC_32f64f_C1R, scaleC);

RVX_EXPORT(rvxiScaleC_64f8u_C1R, scaleC);
RVX_EXPORT(rvxiScaleC_64f8s_C1R, scaleC);
RVX_EXPORT(rvxiScaleC_64f16u_C1R, scaleC);
RVX_EXPORT(rvxiScaleC_64f16s_C1R, scaleC);
RVX_EXPORT(rvxiScaleC_64f32s_C1R, scaleC);
RVX_EXPORT(rvxiScaleC_64f32f_C1R, scaleC);
// Works in double whatever the hint, whereas the pairs with another type on either side use float
// unless the hint is rvxHintAccurate.
RVX_EXPORT(rvxiScaleC_64f_C1R, scaleC);
RVX_EXPORT(rvxiScaleC_64f_C1IR, scaleCInPlace);

}  // namespace rvx::conversion
