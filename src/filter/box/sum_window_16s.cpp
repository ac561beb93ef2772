// The window sums of one and three channels of signed 16-bit pixels.
#include "filter/box/bordered.h"
#include "frame/export.h"

namespace rvx::filter::box {

RVX_EXPORT(rvxiSumWindow_16s32f_C1R, filterBox<Order::typeFirst, Rvx16s, C1, true>);
RVX_EXPORT(rvxiSumWindow_16s32f_C3R, filterBox<Order::typeFirst, Rvx16s, C3, true>);

}  // namespace rvx::filter::box
