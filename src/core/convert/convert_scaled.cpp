// The conversions with a scale factor.
#include <rvxip/convert.h>

#include "core/convert/entries.h"
#include "frame/export.h"

namespace rvx {
namespace {

using conversion::convertScaled;

// Binds the exports with a scale factor to convertScaled, which multiplies by 2^-scaleFactor,
// rounds as asked and saturates: integers are shifted, floats multiplied. The in-place export
// comes through this function, which views the float buffer as Rvx32u and passes the same address
// and step for both sides. That relies on both types being equally wide, so that each result
// replaces just the value it came from.
RvxStatus convertInPlace(Rvx32f* pSrcDst, int srcDstStep, RvxiSize roiSize, RvxRoundMode roundMode, int scaleFactor) {
    return convertScaled(pSrcDst, srcDstStep, reinterpret_cast<Rvx32u*>(pSrcDst), srcDstStep, roiSize, roundMode,
                         scaleFactor);
}

}  // namespace

RVX_EXPORT(rvxiConvert_8u8s_C1RSfs, convertScaled);

// Zeros are written from factor 16 on, but only from 17 on for 16u16s below: there 40000 with
// factor 16 and rvxRndNear still gives 1.
RVX_EXPORT(rvxiConvert_16u8s_C1RSfs, convertScaled);
RVX_EXPORT(rvxiConvert_16u16s_C1RSfs, convertScaled);

RVX_EXPORT(rvxiConvert_16s8s_C1RSfs, convertScaled);

RVX_EXPORT(rvxiConvert_32u8u_C1RSfs, convertScaled);
RVX_EXPORT(rvxiConvert_32u8s_C1RSfs, convertScaled);
RVX_EXPORT(rvxiConvert_32u16u_C1RSfs, convertScaled);
RVX_EXPORT(rvxiConvert_32u16s_C1RSfs, convertScaled);
RVX_EXPORT(rvxiConvert_32u32s_C1RSfs, convertScaled);

RVX_EXPORT(rvxiConvert_32s16u_C1RSfs, convertScaled);
RVX_EXPORT(rvxiConvert_32s16s_C1RSfs, convertScaled);

RVX_EXPORT(rvxiConvert_32f8u_C1RSfs, convertScaled);
RVX_EXPORT(rvxiConvert_32f8s_C1RSfs, convertScaled);
RVX_EXPORT(rvxiConvert_32f16u_C1RSfs, convertScaled);
RVX_EXPORT(rvxiConvert_32f16s_C1RSfs, convertScaled);
// Takes the scaleFloats overload for Rvx32u, because results from 2^31 up do not fit the signed
// conversion that it builds on.
RVX_EXPORT(rvxiConvert_32f32u_C1RSfs, convertScaled);
RVX_EXPORT(rvxiConvert_32f32u_C1IRSfs, convertInPlace);
RVX_EXPORT(rvxiConvert_32f32s_C1RSfs, convertScaled);

RVX_EXPORT(rvxiConvert_64f8u_C1RSfs, convertScaled);
RVX_EXPORT(rvxiConvert_64f8s_C1RSfs, convertScaled);
RVX_EXPORT(rvxiConvert_64f16u_C1RSfs, convertScaled);
RVX_EXPORT(rvxiConvert_64f16s_C1RSfs, convertScaled);

}  // namespace rvx
