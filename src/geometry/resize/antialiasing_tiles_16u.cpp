// The antialiasing tiles of unsigned 16-bit pixels.
#include "geometry/resize/antialiasing_tile.h"

namespace rvx::resize {

// Compiles the antialiasing tile template for uint16_t pixels, with source and destination of the
// same element type, for one, three and four channels; the channel count is a template argument,
// so each has its own code.
template void ownResizeAntialiasingTile<uint16_t, 1>(const RvxiResizeSpec&, Rows<const uint16_t>, Rows<uint16_t>, Point,
                                                     Size, RvxiBorderType, Rvx8u*);
template void ownResizeAntialiasingTile<uint16_t, 3>(const RvxiResizeSpec&, Rows<const uint16_t>, Rows<uint16_t>, Point,
                                                     Size, RvxiBorderType, Rvx8u*);
template void ownResizeAntialiasingTile<uint16_t, 4>(const RvxiResizeSpec&, Rows<const uint16_t>, Rows<uint16_t>, Point,
                                                     Size, RvxiBorderType, Rvx8u*);

}  // namespace rvx::resize
