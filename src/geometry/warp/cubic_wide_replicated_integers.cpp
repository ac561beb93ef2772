// The wide cubic rows of integer pixels whose edge pixels take taps replicated from the source's edge.
#include "geometry/warp/cubic_wide.h"

namespace rvx::warp::wide {

template RowKernel wideKernelFor<Kind::replicated, false>(const Spec&);

}  // namespace rvx::warp::wide
