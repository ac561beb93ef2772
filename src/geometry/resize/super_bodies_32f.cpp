// The super-sampling bodies of single-precision pixels.
#include "geometry/resize/super_bodies.h"

namespace rvx::resize {

// Emits the three bodies for float by explicit instantiation, with one, three and four channels.
// The tile argument depends on the pixel type alone, so the channel count must be given as a
// template argument.
template void ownResizeSuperVert<float, 1>(const SuperTile<float>&);
template void ownResizeSuperHorz<float, 1>(const SuperTile<float>&);
template void ownResizeSuperGeneric<float, 1>(const SuperTile<float>&);
template void ownResizeSuperVert<float, 3>(const SuperTile<float>&);
template void ownResizeSuperHorz<float, 3>(const SuperTile<float>&);
template void ownResizeSuperGeneric<float, 3>(const SuperTile<float>&);
template void ownResizeSuperVert<float, 4>(const SuperTile<float>&);
template void ownResizeSuperHorz<float, 4>(const SuperTile<float>&);
template void ownResizeSuperGeneric<float, 4>(const SuperTile<float>&);

}  // namespace rvx::resize
