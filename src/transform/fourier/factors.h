// The choice of radices for a length that is no power of two.
#pragma once

#include "transform/fourier/spec.h"

namespace rvx::fourier {

enum class PlanKind { none, mix16, mixPrime, realMix };

struct Factors {
    PlanKind kind = PlanKind::none;
    int count = 0;
    int radices[kMaxStages];  ///< in the order of Plan::stages

    /// The bytes reported for the plan's tables and work area.
    Sizes sizes(int64_t length) const;
};

/// For the complex transform of a specification, or for a real one of odd length.
Factors factorise(Domain domain, int length, bool realOdd);

}  // namespace rvx::fourier
