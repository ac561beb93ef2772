// Source times a constant plus a constant, from 16-bit sources.
#include "core/convert/scale_constant.h"
#include "frame/export.h"

namespace rvx::conversion {

// Binds the exports from 16u and 16s sources to scaleC and scaleCInPlace. Every 16-bit value is
// exact in a float, so without rvxHintAccurate precision is lost only in narrowing the factor and
// addend to float and in the arithmetic itself.
RVX_EXPORT(rvxiScaleC_16u8u_C1R, scaleC);
RVX_EXPORT(rvxiScaleC_16u8s_C1R, scaleC);
RVX_EXPORT(rvxiScaleC_16u_C1R, scaleC);
RVX_EXPORT(rvxiScaleC_16u_C1IR, scaleCInPlace);
RVX_EXPORT(rvxiScaleC_16u16s_C1R, scaleC);
RVX_EXPORT(rvxiScaleC_16u32s_C1R, scaleC);
RVX_EXPORT(rvxiScaleC_16u32f_C1R, scaleC);
RVX_EXPORT(rvxiScaleC_16u64f_C1R, scaleC);

RVX_EXPORT(rvxiScaleC_16s8u_C1R, scaleC);
RVX_EXPORT(rvxiScaleC_16s8s_C1R, scaleC);
RVX_EXPORT(rvxiScaleC_16s16u_C1R, scaleC);
RVX_EXPORT(rvxiScaleC_16s_C1R, scaleC);
RVX_EXPORT(rvxiScaleC_16s_C1IR, scaleCInPlace);
RVX_EXPORT(rvxiScaleC_16s32s_C1R, scaleC);
RVX_EXPORT(rvxiScaleC_16s32f_C1R, scaleC);
RVX_EXPORT(rvxiScaleC_16s64f_C1R, scaleC);

}  // namespace rvx::conversion
