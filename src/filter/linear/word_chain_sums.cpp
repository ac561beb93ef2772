/*
 * Instantiates sumChain for 16-bit pixels: float sums under float kernels, and double sums of 16s
 * pixels under integer kernels.
 */
#include "filter/linear/chain_sums.h"

namespace rvx::filter {

template void sumChain(const Windows<uint16_t>&, const Kernel<float>&, Chain<float>, Rows<float>);
template void sumChain(const Windows<int16_t>&, const Kernel<float>&, Chain<float>, Rows<float>);
template void sumChain(const Windows<int16_t>&, const Kernel<int16_t>&, Chain<double>, Rows<double>);

}  // namespace rvx::filter
