// The affine warps of single-precision volumes.
#include "frame/export.h"
#include "volume/warp.h"

namespace rvx::volume::affine {

RVX_EXPORT(rvxrWarpAffine_32f_C1PV, warpPlanes<Rvx32f>);
RVX_EXPORT(rvxrWarpAffine_32f_C1V, warpStacked<Rvx32f>);

}  // namespace rvx::volume::affine
