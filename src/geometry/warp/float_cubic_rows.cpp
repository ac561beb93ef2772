// The cubic rows of pixels of one channel of floats.
#include "geometry/warp/cubic_rows.h"

namespace rvx::warp::cubic {

template RowKernel cubicKernelFor<Rvx32f, 1>(const Spec&);

}  // namespace rvx::warp::cubic
