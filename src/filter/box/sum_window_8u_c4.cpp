// The window sums of four channels of 8-bit pixels.
#include "filter/box/bordered.h"
#include "frame/export.h"

namespace rvx::filter::box {

RVX_EXPORT(rvxiSumWindow_8u32s_C4R, filterBox<Order::typeFirst, Rvx8u, C4, true>);
RVX_EXPORT(rvxiSumWindow_8u32s_AC4R, filterBox<Order::typeLast, Rvx8u, AC4, true>);

}  // namespace rvx::filter::box
