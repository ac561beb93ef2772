// The moment state as it lies in the caller's block: from its first byte, its tag first. It holds no pointer, so a copy
// of its bytes anywhere is a state too.
#pragma once

#include <rvxip/moments.h>

#include <cstring>

#include "base/spec_tag.h"

namespace rvx::stats {

/// One kind: the state serves every type and layout, and its hint changes nothing.
inline constexpr SpecTag kMomentStateTag{33};

/// The bytes that a caller allocates for a state.
inline constexpr int kMomentStateBytes = 400;

/// The ten moments of one channel, M(m, n) for m + n <= 3, column n after column n - 1.
struct Moments {
    double values[10];

    static constexpr int index(int m, int n) { return m + 4 * n - n * (n - 1) / 2; }
    double& operator()(int m, int n) { return values[index(m, n)]; }
    double operator()(int m, int n) const { return values[index(m, n)]; }
};

struct MomentState {
    SpecTag tag;
    int32_t channels;  ///< -1 until moments have been computed
    RvxHint hint;
    Moments moments[3];
};
static_assert(sizeof(MomentState) <= kMomentStateBytes);

/// Whether a block holds a state; nothing past its tag is read first.
inline RvxStatus checkState(const RvxiMomentState_64f* block) { return checkTag(block, kMomentStateTag); }

/// The state of a block that holds one.
inline MomentState loadState(const RvxiMomentState_64f* block) {
    MomentState state;
    std::memcpy(&state, reinterpret_cast<const uint8_t*>(block), sizeof state);
    return state;
}

/// Writes a state, its tag last.
inline void storeState(RvxiMomentState_64f* block, const MomentState& state) {
    std::memcpy(reinterpret_cast<uint8_t*>(block) + sizeof(SpecTag), &state.channels, sizeof state - sizeof(SpecTag));
    writeTag(block, state.tag);
}

}  // namespace rvx::stats
