// The Laplace, high-pass and sharpen filters of single-precision pixels.
#include "filter/fixed/sharpening.h"
#include "frame/export.h"

namespace rvx::filter::fixed::sharpening {

// Gives the three filter templates their Rvx32f entry points, four layouts each. The filtering
// itself comes from the templates in the included header, so a change to a filter is made there
// and reaches all four layouts together.
RVX_EXPORT(rvxiFilterLaplaceBorder_32f_C1R, laplace<Rvx32f, C1>);
RVX_EXPORT(rvxiFilterLaplaceBorder_32f_C3R, laplace<Rvx32f, C3>);
RVX_EXPORT(rvxiFilterLaplaceBorder_32f_C4R, laplace<Rvx32f, C4>);
RVX_EXPORT(rvxiFilterLaplaceBorder_32f_AC4R, laplace<Rvx32f, AC4>);
RVX_EXPORT(rvxiFilterHipassBorder_32f_C1R, hipass<Rvx32f, C1>);
RVX_EXPORT(rvxiFilterHipassBorder_32f_C3R, hipass<Rvx32f, C3>);
RVX_EXPORT(rvxiFilterHipassBorder_32f_C4R, hipass<Rvx32f, C4>);
RVX_EXPORT(rvxiFilterHipassBorder_32f_AC4R, hipass<Rvx32f, AC4>);
// AC4 is a layout of its own here and needs its own instance beside C4.
RVX_EXPORT(rvxiFilterSharpenBorder_32f_C1R, sharpen<Rvx32f, C1>);
RVX_EXPORT(rvxiFilterSharpenBorder_32f_C3R, sharpen<Rvx32f, C3>);
RVX_EXPORT(rvxiFilterSharpenBorder_32f_C4R, sharpen<Rvx32f, C4>);
RVX_EXPORT(rvxiFilterSharpenBorder_32f_AC4R, sharpen<Rvx32f, AC4>);

}  // namespace rvx::filter::fixed::sharpening
