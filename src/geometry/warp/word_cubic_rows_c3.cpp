// The cubic rows of pixels of three channels of 16-bit elements.
#include "geometry/warp/cubic_rows.h"

namespace rvx::warp::cubic {

template RowKernel cubicKernelFor<Rvx16u, 3>(const Spec&);
template RowKernel cubicKernelFor<Rvx16s, 3>(const Spec&);

}  // namespace rvx::warp::cubic
