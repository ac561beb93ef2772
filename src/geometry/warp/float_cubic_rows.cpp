#include "geometry/warp/cubic_rows.h"

namespace rvx::warp::cubic {

template RowKernel cubicKernelFor<Rvx32f>(const Spec&);

}  // namespace rvx::warp::cubic
