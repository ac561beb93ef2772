// The window sums of four channels of unsigned 16-bit pixels.
#include "filter/box/bordered.h"
#include "frame/export.h"

namespace rvx::filter::box {

RVX_EXPORT(rvxiSumWindow_16u32f_C4R, filterBox<Order::typeFirst, Rvx16u, C4, true>);
RVX_EXPORT(rvxiSumWindow_16u32f_AC4R, filterBox<Order::typeLast, Rvx16u, AC4, true>);

}  // namespace rvx::filter::box
