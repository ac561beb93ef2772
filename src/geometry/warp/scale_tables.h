#pragma once

#include "base/carver.h"
#include "geometry/warp/plan.h"

namespace rvx::warp {

/// Builds the taps and weights of the plan's scale box in the tail of a specification.
const ScaleTables* ownWarpLinearScaleTables(const Request& request, const Plan& plan, Carver& tail);

/// The same for a cubic filter with the parameters B and C. `pInitBuf` holds a float for each row and column.
const ScaleTables* ownWarpCubicScaleTables(const Request& request, const Plan& plan, float valueB, float valueC,
                                           Rvx8u* pInitBuf, Carver& tail);

}  // namespace rvx::warp
