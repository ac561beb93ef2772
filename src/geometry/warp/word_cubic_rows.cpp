#include "geometry/warp/cubic_rows.h"

namespace rvx::warp::cubic {

template RowKernel cubicKernelFor<Rvx16u>(const Spec&);
template RowKernel cubicKernelFor<Rvx16s>(const Spec&);

}  // namespace rvx::warp::cubic
