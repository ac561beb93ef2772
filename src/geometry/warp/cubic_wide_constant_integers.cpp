// The wide cubic rows of integer pixels whose edge pixels take taps a constant outside the source.
#include "geometry/warp/cubic_wide.h"

namespace rvx::warp::wide {

template RowKernel wideKernelFor<Kind::constant, false>(const Spec&);

}  // namespace rvx::warp::wide
