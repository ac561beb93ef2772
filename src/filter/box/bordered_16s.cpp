// The bordered box filters of signed 16-bit pixels.
#include "filter/box/bordered.h"
#include "frame/export.h"

namespace rvx::filter::box {

RVX_EXPORT(rvxiFilterBoxBorder_16s_C1R, filterBox<Order::typeFirst, Rvx16s, C1>);
RVX_EXPORT(rvxiFilterBoxBorder_16s_C3R, filterBox<Order::typeFirst, Rvx16s, C3>);
RVX_EXPORT(rvxiFilterBoxBorder_16s_C4R, filterBox<Order::typeFirst, Rvx16s, C4>);
RVX_EXPORT(rvxiFilterBoxBorder_16s_AC4R, filterBox<Order::typeFirst, Rvx16s, AC4>);

}  // namespace rvx::filter::box
