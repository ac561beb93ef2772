// The antialiasing convolution of unsigned 16-bit pixels.
#include "geometry/resize/convolution.h"

namespace rvx::resize {

template void ownResizeAntialiasingConvolve(const Block<uint16_t>&, int, const Frame&);

}  // namespace rvx::resize
