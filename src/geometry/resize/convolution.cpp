// Four and six taps: cubic and Lanczos resizing.
#include "geometry/resize/convolution.h"

namespace rvx::resize {

// Radius 2 runs four taps and any other radius six, since the cubic frame compiles out the wider
// antialiasing branch.
template <class T>
void ownResizeConvolve(const Block<T>& block, int radius, const Frame& frame) {
    convolution::convolveByRadius<convolution::CubicFrame>(block, radius, frame);
}

// The template body lives in this source file, so another pixel type needs its own instantiation
// here to link.
template void ownResizeConvolve(const Block<uint8_t>&, int, const Frame&);
template void ownResizeConvolve(const Block<uint16_t>&, int, const Frame&);
template void ownResizeConvolve(const Block<int16_t>&, int, const Frame&);
template void ownResizeConvolve(const Block<float>&, int, const Frame&);

}  // namespace rvx::resize
