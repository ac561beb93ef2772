#pragma once

#include "base/carver.h"
#include "geometry/warp/plan.h"

namespace rvx::warp {

/// Builds the taps and weights of the plan's scale box in the tail of a specification.
const ScaleTables* ownWarpLinearScaleTables(const Request& request, const Plan& plan, Carver& tail);

}  // namespace rvx::warp
