// The conversions without a scale factor.
#include <rvxip/convert.h>

#include "core/convert/entries.h"
#include "frame/export.h"

namespace rvx {

using conversion::convert;

// Binds each exported conversion without a scale factor to an instantiation of convert, spelling
// out only the layout. The element types, and the rounding mode that conversions from floats take,
// come from the exported signature. A call runs the checks of its type pair, then ownConvert maps
// the rows: integers go through Cast, floats through roundFloats with a NaN rule chosen by
// destination type and layout. The step check and the early width check depend on kChecksSteps and
// kChecksWidthFirst, so a new type pair gets neither until it is listed there.
RVX_EXPORT(rvxiConvert_8u16u_C1R, convert<C1>);
// For this pair C3 and C4 test the width before the pointers, so a width of 0 together with a null
// pointer gives rvxStsBadSize. C1 and AC4 look at the pointers first.
RVX_EXPORT(rvxiConvert_8u16u_C3R, convert<C3>);
RVX_EXPORT(rvxiConvert_8u16u_C4R, convert<C4>);
RVX_EXPORT(rvxiConvert_8u16u_AC4R, convert<AC4>);
RVX_EXPORT(rvxiConvert_8u16s_C1R, convert<C1>);
RVX_EXPORT(rvxiConvert_8u16s_C3R, convert<C3>);
RVX_EXPORT(rvxiConvert_8u16s_C4R, convert<C4>);
RVX_EXPORT(rvxiConvert_8u16s_AC4R, convert<AC4>);
RVX_EXPORT(rvxiConvert_8u32s_C1R, convert<C1>);
RVX_EXPORT(rvxiConvert_8u32s_C3R, convert<C3>);
RVX_EXPORT(rvxiConvert_8u32s_C4R, convert<C4>);
RVX_EXPORT(rvxiConvert_8u32s_AC4R, convert<AC4>);
RVX_EXPORT(rvxiConvert_8u32f_C1R, convert<C1>);
RVX_EXPORT(rvxiConvert_8u32f_C3R, convert<C3>);
RVX_EXPORT(rvxiConvert_8u32f_C4R, convert<C4>);
RVX_EXPORT(rvxiConvert_8u32f_AC4R, convert<AC4>);

// Cast saturates, so -5 becomes 0. The pair is not in kChecksSteps, so the steps are not tested.
RVX_EXPORT(rvxiConvert_8s8u_C1Rs, convert<C1>);
RVX_EXPORT(rvxiConvert_8s16u_C1Rs, convert<C1>);
RVX_EXPORT(rvxiConvert_8s16s_C1R, convert<C1>);
RVX_EXPORT(rvxiConvert_8s32u_C1Rs, convert<C1>);
RVX_EXPORT(rvxiConvert_8s32s_C1R, convert<C1>);
RVX_EXPORT(rvxiConvert_8s32s_C3R, convert<C3>);
RVX_EXPORT(rvxiConvert_8s32s_C4R, convert<C4>);
RVX_EXPORT(rvxiConvert_8s32s_AC4R, convert<AC4>);
RVX_EXPORT(rvxiConvert_8s32f_C1R, convert<C1>);
RVX_EXPORT(rvxiConvert_8s32f_C3R, convert<C3>);
RVX_EXPORT(rvxiConvert_8s32f_C4R, convert<C4>);
RVX_EXPORT(rvxiConvert_8s32f_AC4R, convert<AC4>);
RVX_EXPORT(rvxiConvert_8s64f_C1R, convert<C1>);

// Values above 255 saturate: 300 becomes 255, not its low byte 44.
RVX_EXPORT(rvxiConvert_16u8u_C1R, convert<C1>);
RVX_EXPORT(rvxiConvert_16u8u_C3R, convert<C3>);
RVX_EXPORT(rvxiConvert_16u8u_C4R, convert<C4>);
RVX_EXPORT(rvxiConvert_16u8u_AC4R, convert<AC4>);
RVX_EXPORT(rvxiConvert_16u32u_C1R, convert<C1>);
RVX_EXPORT(rvxiConvert_16u32s_C1R, convert<C1>);
RVX_EXPORT(rvxiConvert_16u32s_C3R, convert<C3>);
RVX_EXPORT(rvxiConvert_16u32s_C4R, convert<C4>);
RVX_EXPORT(rvxiConvert_16u32s_AC4R, convert<AC4>);
RVX_EXPORT(rvxiConvert_16u32f_C1R, convert<C1>);
RVX_EXPORT(rvxiConvert_16u32f_C3R, convert<C3>);
RVX_EXPORT(rvxiConvert_16u32f_C4R, convert<C4>);
RVX_EXPORT(rvxiConvert_16u32f_AC4R, convert<AC4>);

RVX_EXPORT(rvxiConvert_16s8u_C1R, convert<C1>);
RVX_EXPORT(rvxiConvert_16s8u_C3R, convert<C3>);
RVX_EXPORT(rvxiConvert_16s8u_C4R, convert<C4>);
RVX_EXPORT(rvxiConvert_16s8u_AC4R, convert<AC4>);
RVX_EXPORT(rvxiConvert_16s16u_C1Rs, convert<C1>);
RVX_EXPORT(rvxiConvert_16s32u_C1Rs, convert<C1>);
RVX_EXPORT(rvxiConvert_16s32s_C1R, convert<C1>);
RVX_EXPORT(rvxiConvert_16s32s_C3R, convert<C3>);
RVX_EXPORT(rvxiConvert_16s32s_C4R, convert<C4>);
RVX_EXPORT(rvxiConvert_16s32s_AC4R, convert<AC4>);
RVX_EXPORT(rvxiConvert_16s32f_C1R, convert<C1>);
RVX_EXPORT(rvxiConvert_16s32f_C3R, convert<C3>);
RVX_EXPORT(rvxiConvert_16s32f_C4R, convert<C4>);
RVX_EXPORT(rvxiConvert_16s32f_AC4R, convert<AC4>);

// A float has 24 significant bits, so 16777217 has no float of its own and must be rounded.
// Conversions from integers take no rounding mode and open no FloatScope.
RVX_EXPORT(rvxiConvert_32u32f_C1R, convert<C1>);

RVX_EXPORT(rvxiConvert_32s8u_C1R, convert<C1>);
RVX_EXPORT(rvxiConvert_32s8u_C3R, convert<C3>);
RVX_EXPORT(rvxiConvert_32s8u_C4R, convert<C4>);
RVX_EXPORT(rvxiConvert_32s8u_AC4R, convert<AC4>);
RVX_EXPORT(rvxiConvert_32s8s_C1R, convert<C1>);
RVX_EXPORT(rvxiConvert_32s8s_C3R, convert<C3>);
RVX_EXPORT(rvxiConvert_32s8s_C4R, convert<C4>);
RVX_EXPORT(rvxiConvert_32s8s_AC4R, convert<AC4>);
RVX_EXPORT(rvxiConvert_32s32u_C1Rs, convert<C1>);
RVX_EXPORT(rvxiConvert_32s32f_C1R, convert<C1>);

// A NaN gives 0 with rvxRndZero or rvxRndNear and 255 with financial rounding, except in AC4,
// where it gives 255 in every mode.
RVX_EXPORT(rvxiConvert_32f8u_C1R, convert<C1>);
RVX_EXPORT(rvxiConvert_32f8u_C3R, convert<C3>);
RVX_EXPORT(rvxiConvert_32f8u_C4R, convert<C4>);
RVX_EXPORT(rvxiConvert_32f8u_AC4R, convert<AC4>);
RVX_EXPORT(rvxiConvert_32f8s_C1R, convert<C1>);
RVX_EXPORT(rvxiConvert_32f8s_C3R, convert<C3>);
RVX_EXPORT(rvxiConvert_32f8s_C4R, convert<C4>);
RVX_EXPORT(rvxiConvert_32f8s_AC4R, convert<AC4>);
// Here a NaN gives 0 in every mode, while the 16s conversions below give 32767.
RVX_EXPORT(rvxiConvert_32f16u_C1R, convert<C1>);
RVX_EXPORT(rvxiConvert_32f16u_C3R, convert<C3>);
RVX_EXPORT(rvxiConvert_32f16u_C4R, convert<C4>);
RVX_EXPORT(rvxiConvert_32f16u_AC4R, convert<AC4>);
RVX_EXPORT(rvxiConvert_32f16s_C1R, convert<C1>);
RVX_EXPORT(rvxiConvert_32f16s_C3R, convert<C3>);
RVX_EXPORT(rvxiConvert_32f16s_C4R, convert<C4>);
RVX_EXPORT(rvxiConvert_32f16s_AC4R, convert<AC4>);

}  // namespace rvx
