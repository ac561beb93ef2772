// The Laplace, high-pass and sharpen filters of signed 16-bit pixels.
#include "filter/fixed/sharpening.h"
#include "frame/export.h"

namespace rvx::filter::fixed::sharpening {

// Pairs twelve public entry points with the laplace, hipass and sharpen templates, all
// instantiated for Rvx16s, so each line only selects a pixel type and a layout. The suffix of a
// name must agree with its layout argument, C3R with C3 and AC4R with AC4.
RVX_EXPORT(rvxiFilterLaplaceBorder_16s_C1R, laplace<Rvx16s, C1>);
RVX_EXPORT(rvxiFilterLaplaceBorder_16s_C3R, laplace<Rvx16s, C3>);
RVX_EXPORT(rvxiFilterLaplaceBorder_16s_C4R, laplace<Rvx16s, C4>);
RVX_EXPORT(rvxiFilterLaplaceBorder_16s_AC4R, laplace<Rvx16s, AC4>);
RVX_EXPORT(rvxiFilterHipassBorder_16s_C1R, hipass<Rvx16s, C1>);
RVX_EXPORT(rvxiFilterHipassBorder_16s_C3R, hipass<Rvx16s, C3>);
RVX_EXPORT(rvxiFilterHipassBorder_16s_C4R, hipass<Rvx16s, C4>);
RVX_EXPORT(rvxiFilterHipassBorder_16s_AC4R, hipass<Rvx16s, AC4>);
RVX_EXPORT(rvxiFilterSharpenBorder_16s_C1R, sharpen<Rvx16s, C1>);
RVX_EXPORT(rvxiFilterSharpenBorder_16s_C3R, sharpen<Rvx16s, C3>);
RVX_EXPORT(rvxiFilterSharpenBorder_16s_C4R, sharpen<Rvx16s, C4>);
RVX_EXPORT(rvxiFilterSharpenBorder_16s_AC4R, sharpen<Rvx16s, AC4>);

}  // namespace rvx::filter::fixed::sharpening
