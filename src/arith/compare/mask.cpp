// Comparison masks of two images.
#include "arith/compare/mask.h"
#include "frame/export.h"

namespace rvx::compare {

// Binds the exported comparisons of two images to the templates that write 0 or 255 per pixel,
// where a pixel passes only if all its compared channels do. First > second runs as second <
// first, so 7 against 5 is tested as 5 < 7.
RVX_EXPORT(rvxiCompare_8u_C1R, withImage<C1>);
RVX_EXPORT(rvxiCompare_8u_C3R, withImage<C3>);
RVX_EXPORT(rvxiCompare_8u_C4R, withImage<C4>);
RVX_EXPORT(rvxiCompare_8u_AC4R, withImage<AC4>);
RVX_EXPORT(rvxiCompare_16u_C1R, withImage<C1>);
RVX_EXPORT(rvxiCompare_16u_C3R, withImage<C3>);
RVX_EXPORT(rvxiCompare_16u_C4R, withImage<C4>);
RVX_EXPORT(rvxiCompare_16u_AC4R, withImage<AC4>);
RVX_EXPORT(rvxiCompare_16s_C1R, withImage<C1>);
RVX_EXPORT(rvxiCompare_16s_C3R, withImage<C3>);
RVX_EXPORT(rvxiCompare_16s_C4R, withImage<C4>);
RVX_EXPORT(rvxiCompare_16s_AC4R, withImage<AC4>);
RVX_EXPORT(rvxiCompare_32f_C1R, withImage<C1>);
RVX_EXPORT(rvxiCompare_32f_C3R, withImage<C3>);
RVX_EXPORT(rvxiCompare_32f_C4R, withImage<C4>);
RVX_EXPORT(rvxiCompare_32f_AC4R, withImage<AC4>);

// These return an error for a negative eps before any pixel is written.
RVX_EXPORT(rvxiCompareEqualEps_32f_C1R, nearImage<C1>);
RVX_EXPORT(rvxiCompareEqualEps_32f_C3R, nearImage<C3>);
RVX_EXPORT(rvxiCompareEqualEps_32f_C4R, nearImage<C4>);
RVX_EXPORT(rvxiCompareEqualEps_32f_AC4R, nearImage<AC4>);

}  // namespace rvx::compare
