// The antialiasing convolution of 8-bit pixels.
#include "geometry/resize/convolution.h"

namespace rvx::resize {

template void ownResizeAntialiasingConvolve(const Block<uint8_t>&, int, const Frame&);

}  // namespace rvx::resize
