// The antialiasing tiles of 8-bit pixels.
#include "geometry/resize/antialiasing_tile.h"

namespace rvx::resize {

// Compiles the antialiasing tile template for uint8_t pixels of one, three and four channels; a
// further channel count needs a line of its own here before code that only declares the template
// can link to it.
template void ownResizeAntialiasingTile<uint8_t, 1>(const RvxiResizeSpec&, Rows<const uint8_t>, Rows<uint8_t>, Point,
                                                    Size, RvxiBorderType, Rvx8u*);
template void ownResizeAntialiasingTile<uint8_t, 3>(const RvxiResizeSpec&, Rows<const uint8_t>, Rows<uint8_t>, Point,
                                                    Size, RvxiBorderType, Rvx8u*);
template void ownResizeAntialiasingTile<uint8_t, 4>(const RvxiResizeSpec&, Rows<const uint8_t>, Rows<uint8_t>, Point,
                                                    Size, RvxiBorderType, Rvx8u*);

}  // namespace rvx::resize
