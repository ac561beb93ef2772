// The choice of the cubic rows with steps that fit in 31 bits.
#include "geometry/warp/cubic_rows.h"

namespace rvx::warp {

RowKernel cubicKernel(const Spec& spec) {
    switch (spec.dataType) {
    case rvxDataType8u: return cubic::cubicKernelFor<Rvx8u>(spec);
    case rvxDataType16u: return cubic::cubicKernelFor<Rvx16u>(spec);
    case rvxDataType16s: return cubic::cubicKernelFor<Rvx16s>(spec);
    case rvxDataType32f: return cubic::cubicKernelFor<Rvx32f>(spec);
    default: return cubic::cubicKernelFor<Rvx64f>(spec);
    }
}

}  // namespace rvx::warp
