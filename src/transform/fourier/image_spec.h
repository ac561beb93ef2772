// The specification of a two-dimensional transform, FFT or DFT.
#pragma once

#include "transform/fourier/spec.h"

namespace rvx::fourier {

/// It lies at the aligned start of the caller's block, and its one-dimensional specifications behind it.
struct ImageSpec {
    int32_t tag;
    int32_t x, y;  ///< the orders or the lengths
    int32_t hint;
    int32_t workSize;
    const Spec1D* rows;
    const Spec1D* realColumns;  ///< real images only
    const Spec1D* complexColumns;
};

constexpr int32_t imageTag(Kind kind, Domain domain) { return 25 + 2 * int(kind) + int(domain); }

}  // namespace rvx::fourier
