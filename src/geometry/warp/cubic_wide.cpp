// The choice of the cubic rows with a step beyond 31 bits.
#include "geometry/warp/cubic.h"

namespace rvx::warp {

RowKernel cubicWideStepKernel(const Spec& spec) {
    using wide::Kind, wide::wideKernelFor;
    const bool inMemory = spec.border.inMemory(rvxBorderInMem);
    const bool constant = spec.border.kind() == rvxBorderConst && !inMemory;
    const bool transparent = spec.border.kind() == rvxBorderTransparent || inMemory;
    // As withPixelType takes them: any type but the integers' is one of floats.
    const bool floats =
        spec.dataType() != rvxDataType8u && spec.dataType() != rvxDataType16u && spec.dataType() != rvxDataType16s;
    const auto kernel = [&]<Kind kKind>() {
        return floats ? wideKernelFor<kKind, true>(spec) : wideKernelFor<kKind, false>(spec);
    };
    if (constant) return kernel.template operator()<Kind::constant>();
    return transparent ? kernel.template operator()<Kind::clamped>() : kernel.template operator()<Kind::replicated>();
}

}  // namespace rvx::warp
