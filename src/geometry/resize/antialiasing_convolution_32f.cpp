// The antialiasing convolution of single-precision pixels.
#include "geometry/resize/convolution.h"

namespace rvx::resize {

template void ownResizeAntialiasingConvolve(const Block<float>&, int, const Frame&);

}  // namespace rvx::resize
