// The wide cubic rows of float pixels whose edge pixels take taps clamped to the source, or read in the border in memory.
#include "geometry/warp/cubic_wide.h"

namespace rvx::warp::wide {

template RowKernel wideKernelFor<Kind::clamped, true>(const Spec&);

}  // namespace rvx::warp::wide
