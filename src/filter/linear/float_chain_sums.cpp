// The chains of float kernels whose rows are taken backward, in whole or from a turning column on.
#include "filter/linear/chain_sums.h"

namespace rvx::filter {
namespace {

struct TurningTaps : FusedTaps<float, float> {
    int64_t turn;

    RVX_INLINE int64_t column(int64_t i) const { return i < turn ? i : kernel.width - 1 - (i - turn); }
};

struct BackwardTaps : FusedTaps<float, float> {
    RVX_INLINE int64_t column(int64_t i) const { return kernel.width - 1 - i; }
};

}  // namespace

void sumChainTurning(const Windows<float>& windows, const Kernel<float>& kernel, int64_t turn, Rows<float> sums) {
    sumRows<AnyShape, 1>(TurningTaps{{kernel, kernel.width, 0}, turn}, windows, sums);
}

void sumChainBackward(const Windows<float>& windows, const Kernel<float>& kernel, Chain<float> chain,
                      Rows<float> sums) {
    sumBlocks<Floats5x5, Shape<3, 3>>(BackwardTaps{{kernel, chain.split, chain.start}}, windows, sums);
}

}  // namespace rvx::filter
