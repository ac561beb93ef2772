// The window sums of one and three channels of 8-bit pixels.
#include "filter/box/bordered.h"
#include "frame/export.h"

namespace rvx::filter::box {

RVX_EXPORT(rvxiSumWindow_8u32s_C1R, filterBox<Order::typeLast, Rvx8u, C1, true>);
RVX_EXPORT(rvxiSumWindow_8u32s_C3R, filterBox<Order::typeFirst, Rvx8u, C3, true>);

}  // namespace rvx::filter::box
