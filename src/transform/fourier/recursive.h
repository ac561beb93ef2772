// Power-of-two transforms too long for a work buffer: in place, as leaves that levels of outer stages merge.
#pragma once

#include "transform/fourier/spec.h"

namespace rvx::fourier {

/// The outer stages, of radix 4 or 8. They find their inputs in bit-reversed order.
const Kernels* levelKernels(int radix);
/// The radix-4 stage that ends a level. It keeps the twiddles of legs 1 and 2 for the first half of its positions.
extern const Kernels kLastOfLevel;

/// dst[i with its bits reversed] = src[i], for 64 elements or more. The rows may be the same.
void bitReverse(const Complex* src, Complex* dst, int64_t length);

/// The rows may be the same. `work` holds a leaf.
void transformRecursive(const Spec1D& spec, Direction direction, float scale, const Complex* src, Complex* dst,
                        Complex* work);

}  // namespace rvx::fourier
