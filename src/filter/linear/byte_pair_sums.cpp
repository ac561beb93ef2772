/*
 * Compiles sumPairs for 8-bit pixels, 16-bit taps and 32-bit sums.
 */
#include "filter/linear/pair_sums.h"

namespace rvx::filter {

template void sumPairs(const Windows<uint8_t>&, const Kernel<int16_t>&, Rows<int32_t>);

}  // namespace rvx::filter
