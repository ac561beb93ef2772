// The choice of the cubic rows with a step beyond 31 bits.
#include "geometry/warp/cubic_wide.h"

namespace rvx::warp {

RowKernel cubicWideStepKernel(const Spec& spec) {
    using wide::Kind, wide::wideKernelFor;
    const bool inMemory = spec.border.inMemory(rvxBorderInMem);
    const bool constant = spec.border.kind() == rvxBorderConst && !inMemory;
    const bool transparent = spec.border.kind() == rvxBorderTransparent || inMemory;
    if (constant) return wideKernelFor<Kind::constant>(spec);
    return transparent ? wideKernelFor<Kind::clamped>(spec) : wideKernelFor<Kind::replicated>(spec);
}

}  // namespace rvx::warp
