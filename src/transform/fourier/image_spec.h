// The specification of a two-dimensional transform, FFT or DFT.
#pragma once

#include "base/spec_tag.h"
#include "transform/fourier/spec.h"

namespace rvx::fourier {

/// It lies at the aligned start of the caller's block, and its one-dimensional specifications behind it.
struct ImageSpec {
    SpecTag reserved;  ///< kept for the block's tag, which lies at or before it
    int32_t x, y;  ///< the orders or the lengths
    int32_t hint;
    int32_t workSize;
    const Spec1D* rows;
    const Spec1D* realColumns;  ///< real images only
    const Spec1D* complexColumns;
};

/// 25 and 26 for the complex and the real FFT, 27 and 28 for the DFT. One specification serves both directions and,
/// for real images, every channel layout.
constexpr SpecTag imageTag(Kind kind, Domain domain) { return {uint32_t(25 + 2 * int(kind) + int(domain))}; }

}  // namespace rvx::fourier
