// The look-up of 32f values, which finds each value's segment and evaluates it.
#pragma once

#include "base/rows.h"
#include "stats/lut/spec.h"

namespace rvx::stats {

template <class Layout>
void mapFloats(Rows<const float> src, Rows<float> dst, Size size, const LutSpec& spec, LutKind kind);

}  // namespace rvx::stats
