// The paired route of the volume filter for the other divisors.
#include "volume/paired_filter.h"

namespace rvx::volume::filtering {

template void filterPaired(const Job&, const PairedKernel&, ByReciprocal);

}  // namespace rvx::volume::filtering
