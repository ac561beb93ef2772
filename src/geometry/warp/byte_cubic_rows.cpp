#include "geometry/warp/cubic_rows.h"

namespace rvx::warp::cubic {

template RowKernel cubicKernelFor<Rvx8u>(const Spec&);

}  // namespace rvx::warp::cubic
