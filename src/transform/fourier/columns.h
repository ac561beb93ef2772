// Transforms down the columns of an image.
#pragma once

#include <span>

#include "base/layout.h"
#include "transform/fourier/spec.h"

namespace rvx::fourier {

/// If the step is a multiple of a large power of two, all rows of a column compete for one cache set and one cache bank.
/// Once the image outgrows the second-level cache, storing them takes several times as long.
inline bool isCongested(int64_t step, int64_t height) { return step % 2048 == 0 && step * height >= 1 << 20; }

/// Transforms `pairs` complex columns in each channel, each made of two neighbouring columns of floats. The buffer is
/// aligned, and holds eight complex columns and then the specification's work buffer. With `packRows` the columns are
/// the pairs of Pack rows, which start at the rows' second float. Exists for C1, C3, C4 and AC4.
template <class Layout>
void transformComplexColumns(const Spec1D& spec, Direction direction, Rows<const float> src, Rows<float> dst,
                             int64_t pairs, void* buffer, bool packRows = false);

/// Transforms up to four columns of floats to or from the Pack order. The buffer is aligned, and holds four such
/// columns and then the specification's work buffer.
void transformRealColumns(const Spec1D& spec, Direction direction, Rows<const float> src, Rows<float> dst,
                          std::span<const int64_t> columns, void* buffer);

}  // namespace rvx::fourier
