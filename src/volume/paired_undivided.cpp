// The paired route of the volume filter for the divisor 1.
#include "volume/paired_filter.h"

namespace rvx::volume::filtering {

template void filterPaired(const Job&, const PairedKernel&, Undivided);

}  // namespace rvx::volume::filtering
