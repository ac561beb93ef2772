// The bordered box filters of 8-bit pixels.
#include "filter/box/bordered.h"
#include "frame/export.h"

namespace rvx::filter::box {

RVX_EXPORT(rvxiFilterBoxBorder_8u_C1R, filterBox<Order::typeLast, Rvx8u, C1>);
RVX_EXPORT(rvxiFilterBoxBorder_8u_C3R, filterBox<Order::typeFirst, Rvx8u, C3>);
RVX_EXPORT(rvxiFilterBoxBorder_8u_C4R, filterBox<Order::typeFirst, Rvx8u, C4>);
RVX_EXPORT(rvxiFilterBoxBorder_8u_AC4R, filterBox<Order::typeLast, Rvx8u, AC4>);

}  // namespace rvx::filter::box
