// The super-sampling bodies of 8-bit pixels.
#include "geometry/resize/super_bodies.h"

namespace rvx::resize {

// Emits the three bodies for uint8_t by explicit instantiation, with one to four channels. The
// two-channel set serves interleaved chroma, which the ratio code handles as a case of its own.
// The tile does not carry the channel count in its type, so callers must name it.
template void ownResizeSuperVert<uint8_t, 1>(const SuperTile<uint8_t>&);
template void ownResizeSuperHorz<uint8_t, 1>(const SuperTile<uint8_t>&);
template void ownResizeSuperGeneric<uint8_t, 1>(const SuperTile<uint8_t>&);
template void ownResizeSuperVert<uint8_t, 2>(const SuperTile<uint8_t>&);
template void ownResizeSuperHorz<uint8_t, 2>(const SuperTile<uint8_t>&);
template void ownResizeSuperGeneric<uint8_t, 2>(const SuperTile<uint8_t>&);
template void ownResizeSuperVert<uint8_t, 3>(const SuperTile<uint8_t>&);
template void ownResizeSuperHorz<uint8_t, 3>(const SuperTile<uint8_t>&);
template void ownResizeSuperGeneric<uint8_t, 3>(const SuperTile<uint8_t>&);
template void ownResizeSuperVert<uint8_t, 4>(const SuperTile<uint8_t>&);
template void ownResizeSuperHorz<uint8_t, 4>(const SuperTile<uint8_t>&);
template void ownResizeSuperGeneric<uint8_t, 4>(const SuperTile<uint8_t>&);

}  // namespace rvx::resize
