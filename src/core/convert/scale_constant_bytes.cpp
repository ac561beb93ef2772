// Source times a constant plus a constant, from 8-bit sources.
#include "core/convert/scale_constant.h"
#include "frame/export.h"

namespace rvx::conversion {

// Binds the exports from 8u and 8s sources to scaleC, or to scaleCInPlace where one buffer is both
// source and destination. From 512 pixels on, conversions from bytes to bytes may compute all 256
// results once and look them up.
RVX_EXPORT(rvxiScaleC_8u_C1R, scaleC);
RVX_EXPORT(rvxiScaleC_8u_C1IR, scaleCInPlace);
RVX_EXPORT(rvxiScaleC_8u8s_C1R, scaleC);
RVX_EXPORT(rvxiScaleC_8u16u_C1R, scaleC);
RVX_EXPORT(rvxiScaleC_8u16s_C1R, scaleC);
RVX_EXPORT(rvxiScaleC_8u32s_C1R, scaleC);
RVX_EXPORT(rvxiScaleC_8u32f_C1R, scaleC);
RVX_EXPORT(rvxiScaleC_8u64f_C1R, scaleC);

RVX_EXPORT(rvxiScaleC_8s8u_C1R, scaleC);
RVX_EXPORT(rvxiScaleC_8s_C1R, scaleC);
RVX_EXPORT(rvxiScaleC_8s_C1IR, scaleCInPlace);
RVX_EXPORT(rvxiScaleC_8s16u_C1R, scaleC);
RVX_EXPORT(rvxiScaleC_8s16s_C1R, scaleC);
RVX_EXPORT(rvxiScaleC_8s32s_C1R, scaleC);
RVX_EXPORT(rvxiScaleC_8s32f_C1R, scaleC);
RVX_EXPORT(rvxiScaleC_8s64f_C1R, scaleC);

}  // namespace rvx::conversion
