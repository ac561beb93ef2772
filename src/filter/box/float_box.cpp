// The bordered box filters of one, three and four float channels.
#include "filter/box/float_box.h"
#include "frame/export.h"

namespace rvx::filter::box {

RVX_EXPORT(rvxiFilterBoxBorder_32f_C1R, filterFloatBox<C1, Scaled>);
RVX_EXPORT(rvxiFilterBoxBorder_32f_C3R, filterFloatBox<C3, Scaled>);
RVX_EXPORT(rvxiFilterBoxBorder_32f_C4R, filterFloatBox<C4, Scaled>);

}  // namespace rvx::filter::box
