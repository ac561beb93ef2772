// The super-sampling bodies of unsigned 16-bit pixels.
#include "geometry/resize/super_bodies.h"

namespace rvx::resize {

// Emits the Vert, Horz and Generic bodies for uint16_t by explicit instantiation, with one, three
// and four channels. Each channel count takes three lines, and a pair of type and count may be
// explicitly instantiated only once in the program.
template void ownResizeSuperVert<uint16_t, 1>(const SuperTile<uint16_t>&);
template void ownResizeSuperHorz<uint16_t, 1>(const SuperTile<uint16_t>&);
template void ownResizeSuperGeneric<uint16_t, 1>(const SuperTile<uint16_t>&);
template void ownResizeSuperVert<uint16_t, 3>(const SuperTile<uint16_t>&);
template void ownResizeSuperHorz<uint16_t, 3>(const SuperTile<uint16_t>&);
template void ownResizeSuperGeneric<uint16_t, 3>(const SuperTile<uint16_t>&);
template void ownResizeSuperVert<uint16_t, 4>(const SuperTile<uint16_t>&);
template void ownResizeSuperHorz<uint16_t, 4>(const SuperTile<uint16_t>&);
template void ownResizeSuperGeneric<uint16_t, 4>(const SuperTile<uint16_t>&);

}  // namespace rvx::resize
