// The affine warps of 8-bit volumes.
#include "frame/export.h"
#include "volume/warp.h"

namespace rvx::volume::affine {

RVX_EXPORT(rvxrWarpAffine_8u_C1PV, warpPlanes<Rvx8u>);
RVX_EXPORT(rvxrWarpAffine_8u_C1V, warpStacked<Rvx8u>);

}  // namespace rvx::volume::affine
