// The window sums of four channels of signed 16-bit pixels.
#include "filter/box/bordered.h"
#include "frame/export.h"

namespace rvx::filter::box {

RVX_EXPORT(rvxiSumWindow_16s32f_C4R, filterBox<Order::typeFirst, Rvx16s, C4, true>);
RVX_EXPORT(rvxiSumWindow_16s32f_AC4R, filterBox<Order::typeFirst, Rvx16s, AC4, true>);

}  // namespace rvx::filter::box
