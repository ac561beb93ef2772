// The Laplace, high-pass and sharpen filters of 8-bit pixels.
#include "filter/fixed/sharpening.h"
#include "frame/export.h"

namespace rvx::filter::fixed::sharpening {

// Exposes laplace, hipass and sharpen for Rvx8u, one instance for each of the layouts C1, C3, C4
// and AC4. A new layout needs a line under each filter, with the pixel type and layout in the name
// matching the template arguments.
RVX_EXPORT(rvxiFilterLaplaceBorder_8u_C1R, laplace<Rvx8u, C1>);
RVX_EXPORT(rvxiFilterLaplaceBorder_8u_C3R, laplace<Rvx8u, C3>);
RVX_EXPORT(rvxiFilterLaplaceBorder_8u_C4R, laplace<Rvx8u, C4>);
RVX_EXPORT(rvxiFilterLaplaceBorder_8u_AC4R, laplace<Rvx8u, AC4>);
RVX_EXPORT(rvxiFilterHipassBorder_8u_C1R, hipass<Rvx8u, C1>);
RVX_EXPORT(rvxiFilterHipassBorder_8u_C3R, hipass<Rvx8u, C3>);
RVX_EXPORT(rvxiFilterHipassBorder_8u_C4R, hipass<Rvx8u, C4>);
RVX_EXPORT(rvxiFilterHipassBorder_8u_AC4R, hipass<Rvx8u, AC4>);
RVX_EXPORT(rvxiFilterSharpenBorder_8u_C1R, sharpen<Rvx8u, C1>);
RVX_EXPORT(rvxiFilterSharpenBorder_8u_C3R, sharpen<Rvx8u, C3>);
RVX_EXPORT(rvxiFilterSharpenBorder_8u_C4R, sharpen<Rvx8u, C4>);
RVX_EXPORT(rvxiFilterSharpenBorder_8u_AC4R, sharpen<Rvx8u, AC4>);

}  // namespace rvx::filter::fixed::sharpening
