// The cubic rows of pixels of one channel of 16-bit elements.
#include "geometry/warp/cubic_rows.h"

namespace rvx::warp::cubic {

template RowKernel cubicKernelFor<Rvx16u, 1>(const Spec&);
template RowKernel cubicKernelFor<Rvx16s, 1>(const Spec&);

}  // namespace rvx::warp::cubic
