// The cubic rows of pixels of one channel of bytes.
#include "geometry/warp/cubic_rows.h"

namespace rvx::warp::cubic {

template RowKernel cubicKernelFor<Rvx8u, 1>(const Spec&);

}  // namespace rvx::warp::cubic
