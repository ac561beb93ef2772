// The super-sampling bodies of signed 16-bit pixels.
#include "geometry/resize/super_bodies.h"

namespace rvx::resize {

// Explicitly instantiates the Vert, Horz and Generic templates for int16_t, each with one, three
// and four channels, so that their code is emitted in this unit. Their definitions must be visible
// here, since an instantiation definition needs the template's body.
template void ownResizeSuperVert<int16_t, 1>(const SuperTile<int16_t>&);
template void ownResizeSuperHorz<int16_t, 1>(const SuperTile<int16_t>&);
template void ownResizeSuperGeneric<int16_t, 1>(const SuperTile<int16_t>&);
template void ownResizeSuperVert<int16_t, 3>(const SuperTile<int16_t>&);
template void ownResizeSuperHorz<int16_t, 3>(const SuperTile<int16_t>&);
template void ownResizeSuperGeneric<int16_t, 3>(const SuperTile<int16_t>&);
template void ownResizeSuperVert<int16_t, 4>(const SuperTile<int16_t>&);
template void ownResizeSuperHorz<int16_t, 4>(const SuperTile<int16_t>&);
template void ownResizeSuperGeneric<int16_t, 4>(const SuperTile<int16_t>&);

}  // namespace rvx::resize
