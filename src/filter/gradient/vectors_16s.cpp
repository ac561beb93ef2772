// The gradient vectors and the Sobel magnitude of signed 16-bit sources.
#include "filter/gradient/vectors.h"
#include "frame/export.h"

namespace rvx::filter::gradient {

// Prewitt and Scharr refuse a 5 x 5 mask with rvxStsBadMaskSize; Sobel accepts both sizes.
RVX_EXPORT(rvxiGradientVectorPrewitt_16s32f_C1R, prewitt<1, Rvx16s, Rvx32f>);
// The C3C1R functions take the border value as a pointer, which must not be null whatever the
// border type.
RVX_EXPORT(rvxiGradientVectorPrewitt_16s32f_C3C1R, prewitt<3, Rvx16s, Rvx32f>);
RVX_EXPORT(rvxiGradientVectorScharr_16s32f_C1R, scharr<1, Rvx16s, Rvx32f>);
RVX_EXPORT(rvxiGradientVectorScharr_16s32f_C3C1R, scharr<3, Rvx16s, Rvx32f>);
RVX_EXPORT(rvxiGradientVectorSobel_16s32f_C1R, sobel<1, Rvx16s, Rvx32f>);
RVX_EXPORT(rvxiGradientVectorSobel_16s32f_C3C1R, sobel<3, Rvx16s, Rvx32f>);

RVX_EXPORT(rvxiFilterSobel_16s32f_C1R, sobelMagnitude<Rvx16s, Rvx32f>);

}  // namespace rvx::filter::gradient
