#pragma once

#include <rvxip/moments.h>

#include "base/checks.h"

namespace rvx::stats {

inline constexpr int32_t rvxTagMoments = 33;

/// The moments of one channel. Those of an order above three stay zero.
struct Moments {
    double values[16];

    double& operator()(int m, int n) { return values[m + 4 * n]; }
    double operator()(int m, int n) const { return values[m + 4 * n]; }
};

}  // namespace rvx::stats

struct [[gnu::packed]] RvxiMomentState_64f {
    int32_t tag;
    RvxHint hint;
    int32_t channels;  ///< -1 until moments have been computed
    int32_t reserved;
    rvx::stats::Moments moments[3];

    RvxStatus checkTag() const { return rvx::require(tag == rvx::stats::rvxTagMoments, rvxStsBadSpec); }
};
static_assert(sizeof(RvxiMomentState_64f) == 400);
