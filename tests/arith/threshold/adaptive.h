// What the adaptive thresholds' tables of cases and the sweep share.
#pragma once

#include <rvxip/threshold.h>

namespace rvx::test::threshold {

/// Replicated and constant borders, alone, with some of the sides in memory, and all of them.
inline constexpr RvxiBorderType kBorders[] = {0x01, 0x06, 0xF0, 0xF6, 0x11, 0x26, 0x41, 0x56, 0x86, 0xA1, 0xC1, 0x36};

}  // namespace rvx::test::threshold
