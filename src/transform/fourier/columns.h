// Transforms down the columns of an image.
#pragma once

#include <span>

#include "base/layout.h"
#include "transform/fourier/spec.h"

namespace rvx::fourier {

/// Transforms `pairs` complex columns in each channel, each made of two neighbouring columns of floats. The buffer is
/// aligned, and holds eight complex columns and then the specification's work buffer. Exists for C1, C3, C4 and AC4.
template <class Layout>
void transformComplexColumns(const Spec1D& spec, Direction direction, Rows<const float> src, Rows<float> dst,
                             int64_t pairs, void* buffer);

/// Transforms up to four columns of floats to or from the Pack order. The buffer is aligned, and holds four such
/// columns and then the specification's work buffer.
void transformRealColumns(const Spec1D& spec, Direction direction, Rows<const float> src, Rows<float> dst,
                          std::span<const int64_t> columns, void* buffer);

}  // namespace rvx::fourier
