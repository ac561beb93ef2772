// The bordered box filters of unsigned 16-bit pixels.
#include "filter/box/bordered.h"
#include "frame/export.h"

namespace rvx::filter::box {

RVX_EXPORT(rvxiFilterBoxBorder_16u_C1R, filterBox<Order::typeFirst, Rvx16u, C1>);
RVX_EXPORT(rvxiFilterBoxBorder_16u_C3R, filterBox<Order::typeFirst, Rvx16u, C3>);
RVX_EXPORT(rvxiFilterBoxBorder_16u_C4R, filterBox<Order::typeFirst, Rvx16u, C4>);
RVX_EXPORT(rvxiFilterBoxBorder_16u_AC4R, filterBox<Order::typeLast, Rvx16u, AC4>);

}  // namespace rvx::filter::box
