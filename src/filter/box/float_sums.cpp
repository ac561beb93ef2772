// The window sums of one, three and four float channels.
#include "filter/box/float_box.h"
#include "frame/export.h"

namespace rvx::filter::box {

RVX_EXPORT(rvxiSumWindow_32f_C1R, filterFloatBox<C1, Plain>);
RVX_EXPORT(rvxiSumWindow_32f_C3R, filterFloatBox<C3, Plain>);
RVX_EXPORT(rvxiSumWindow_32f_C4R, filterFloatBox<C4, Plain>);

}  // namespace rvx::filter::box
