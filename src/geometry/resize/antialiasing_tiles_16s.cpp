// The antialiasing tiles of signed 16-bit pixels.
#include "geometry/resize/antialiasing_tile.h"

namespace rvx::resize {

// Compiles the antialiasing tile template for int16_t pixels of one, three and four channels, the
// counts that this unit gives other code to link against; the body itself comes from the included
// header.
template void ownResizeAntialiasingTile<int16_t, 1>(const RvxiResizeSpec&, Rows<const int16_t>, Rows<int16_t>, Point,
                                                    Size, RvxiBorderType, Rvx8u*);
template void ownResizeAntialiasingTile<int16_t, 3>(const RvxiResizeSpec&, Rows<const int16_t>, Rows<int16_t>, Point,
                                                    Size, RvxiBorderType, Rvx8u*);
template void ownResizeAntialiasingTile<int16_t, 4>(const RvxiResizeSpec&, Rows<const int16_t>, Rows<int16_t>, Point,
                                                    Size, RvxiBorderType, Rvx8u*);

}  // namespace rvx::resize
