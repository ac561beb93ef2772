// The antialiasing tiles of single-precision pixels.
#include "geometry/resize/antialiasing_tile.h"

namespace rvx::resize {

// Compiles the antialiasing tile template for float pixels of one, three and four channels, so
// that code which only declares the template can link to these three; the algorithm is in the
// included header.
template void ownResizeAntialiasingTile<float, 1>(const RvxiResizeSpec&, Rows<const float>, Rows<float>, Point, Size,
                                                  RvxiBorderType, Rvx8u*);
template void ownResizeAntialiasingTile<float, 3>(const RvxiResizeSpec&, Rows<const float>, Rows<float>, Point, Size,
                                                  RvxiBorderType, Rvx8u*);
template void ownResizeAntialiasingTile<float, 4>(const RvxiResizeSpec&, Rows<const float>, Rows<float>, Point, Size,
                                                  RvxiBorderType, Rvx8u*);

}  // namespace rvx::resize
