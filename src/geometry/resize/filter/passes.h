// The two passes of the filter-based resize, over bordered images that hold every tap they read.
#pragma once

#include "geometry/resize/filter/spec.h"

namespace rvx::resize_filter {

/// Destination row pB + i of `height` is sum_t c_i[t] src[pA + offset_i - R + t], rounded by 9 bits and clamped;
/// rows beyond the source's `srcHeight` take its first or last.
void ownResizeFilterVert_8u_C1(Rows<const uint8_t> src, int64_t srcHeight, Rows<uint8_t> dst, int64_t width,
                               int64_t height, const FilterAxis& axis);

/// The same along each row, for `width` destination pixels; the built-in rows of the filter type serve the ratios
/// that have them.
void ownResizeFilterHorz_8u_C1(Rows<const uint8_t> src, Rows<uint8_t> dst, int64_t width, int64_t height,
                               const FilterAxis& axis, int filter);

}  // namespace rvx::resize_filter
