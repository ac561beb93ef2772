// The cubic rows of pixels of three channels of bytes.
#include "geometry/warp/cubic_rows.h"

namespace rvx::warp::cubic {

template RowKernel cubicKernelFor<Rvx8u, 3>(const Spec&);

}  // namespace rvx::warp::cubic
