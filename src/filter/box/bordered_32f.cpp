// The bordered box filters and window sums of single-precision pixels.
#include "filter/box/bordered.h"
#include "frame/export.h"

namespace rvx::filter::box {

RVX_EXPORT(rvxiFilterBoxBorder_32f_AC4R, filterBox<Order::typeFirst, Rvx32f, AC4>);
RVX_EXPORT(rvxiSumWindow_32f_AC4R, filterBox<Order::typeFirst, Rvx32f, AC4, true>);

}  // namespace rvx::filter::box
