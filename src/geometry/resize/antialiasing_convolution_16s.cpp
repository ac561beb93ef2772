// The antialiasing convolution of signed 16-bit pixels.
#include "geometry/resize/convolution.h"

namespace rvx::resize {

template void ownResizeAntialiasingConvolve(const Block<int16_t>&, int, const Frame&);

}  // namespace rvx::resize
