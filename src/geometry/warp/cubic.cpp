// The choice of the cubic rows with steps that fit in 31 bits.
#include "geometry/warp/cubic.h"

namespace rvx::warp {

RowKernel cubicKernel(const Spec& spec) {
    return withPixelType(spec, [&]<class T, int C>() { return cubic::cubicKernelFor<T, C>(spec); });
}

}  // namespace rvx::warp
