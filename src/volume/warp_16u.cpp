// The affine warps of 16-bit volumes.
#include "frame/export.h"
#include "volume/warp.h"

namespace rvx::volume::affine {

RVX_EXPORT(rvxrWarpAffine_16u_C1PV, warpPlanes<Rvx16u>);
RVX_EXPORT(rvxrWarpAffine_16u_C1V, warpStacked<Rvx16u>);

}  // namespace rvx::volume::affine
