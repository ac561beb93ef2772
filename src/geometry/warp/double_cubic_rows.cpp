/*
 * Instantiates the cubic row kernels for doubles, naming no channel count.
 */
#include "geometry/warp/cubic_rows.h"

namespace rvx::warp::cubic {

template RowKernel cubicKernelFor<Rvx64f>(const Spec&);

}  // namespace rvx::warp::cubic
