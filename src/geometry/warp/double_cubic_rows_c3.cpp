// The cubic rows of pixels of three channels of doubles.
#include "geometry/warp/cubic_rows.h"

namespace rvx::warp::cubic {

template RowKernel cubicKernelFor<Rvx64f, 3>(const Spec&);

}  // namespace rvx::warp::cubic
