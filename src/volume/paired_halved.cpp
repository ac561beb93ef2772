// The paired route of the volume filter for divisors that are powers of two above 1.
#include "volume/paired_filter.h"

namespace rvx::volume::filtering {

template void filterPaired(const Job&, const PairedKernel&, Halved);

}  // namespace rvx::volume::filtering
