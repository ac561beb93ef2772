// The gradient vectors and the Sobel magnitude of 8-bit sources.
#include "filter/gradient/vectors.h"
#include "frame/export.h"

namespace rvx::filter::gradient {

// With 16-bit gradients of 8-bit pixels, narrow regions without angles can take the long-row path
// of gradientsOf.
RVX_EXPORT(rvxiGradientVectorPrewitt_8u16s_C1R, prewitt<1, Rvx8u, Rvx16s>);
RVX_EXPORT(rvxiGradientVectorPrewitt_8u16s_C3C1R, prewitt<3, Rvx8u, Rvx16s>);
RVX_EXPORT(rvxiGradientVectorScharr_8u16s_C1R, scharr<1, Rvx8u, Rvx16s>);
RVX_EXPORT(rvxiGradientVectorScharr_8u16s_C3C1R, scharr<3, Rvx8u, Rvx16s>);
RVX_EXPORT(rvxiGradientVectorSobel_8u16s_C1R, sobel<1, Rvx8u, Rvx16s>);
RVX_EXPORT(rvxiGradientVectorSobel_8u16s_C3C1R, sobel<3, Rvx8u, Rvx16s>);

// The L2 magnitude is rounded to an integer, so it runs under roundingToNearest.
RVX_EXPORT(rvxiFilterSobel_8u16s_C1R, sobelMagnitude<Rvx8u, Rvx16s>);

}  // namespace rvx::filter::gradient
