// The gradient vectors and the Sobel magnitude of single-precision sources.
#include "filter/gradient/vectors.h"
#include "frame/export.h"

namespace rvx::filter::gradient {

RVX_EXPORT(rvxiGradientVectorPrewitt_32f_C1R, prewitt<1, Rvx32f, Rvx32f>);
// Unless angles are asked for, three channels with float gradients run under roundingToNearest, so
// the caller's rounding mode cannot change which channel is chosen.
RVX_EXPORT(rvxiGradientVectorPrewitt_32f_C3C1R, prewitt<3, Rvx32f, Rvx32f>);
RVX_EXPORT(rvxiGradientVectorScharr_32f_C1R, scharr<1, Rvx32f, Rvx32f>);
RVX_EXPORT(rvxiGradientVectorScharr_32f_C3C1R, scharr<3, Rvx32f, Rvx32f>);
RVX_EXPORT(rvxiGradientVectorSobel_32f_C1R, sobel<1, Rvx32f, Rvx32f>);
RVX_EXPORT(rvxiGradientVectorSobel_32f_C3C1R, sobel<3, Rvx32f, Rvx32f>);

// Runs the one-channel Sobel above with only the magnitude output given.
RVX_EXPORT(rvxiFilterSobel_32f_C1R, sobelMagnitude<Rvx32f, Rvx32f>);

}  // namespace rvx::filter::gradient
