// The window sums of one and three channels of unsigned 16-bit pixels.
#include "filter/box/bordered.h"
#include "frame/export.h"

namespace rvx::filter::box {

RVX_EXPORT(rvxiSumWindow_16u32f_C1R, filterBox<Order::typeFirst, Rvx16u, C1, true>);
RVX_EXPORT(rvxiSumWindow_16u32f_C3R, filterBox<Order::typeFirst, Rvx16u, C3, true>);

}  // namespace rvx::filter::box
