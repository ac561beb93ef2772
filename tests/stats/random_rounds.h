// Rounds of a random test over the element types of histograms and look-up tables.
#pragma once

#include <rvxip/types.h>

#include <gtest/gtest.h>

namespace rvx::test {

/// Calls round.template operator()<T>() `rounds` times, for 8u, 16u, 16s and 32f in turn.
template <class F>
void runRounds(int rounds, F round) {
    for (int i = 0; i < rounds; ++i) {
        SCOPED_TRACE(testing::Message() << "round " << i);
        switch (i % 4) {
        case 0: round.template operator()<Rvx8u>(); break;
        case 1: round.template operator()<Rvx16u>(); break;
        case 2: round.template operator()<Rvx16s>(); break;
        default: round.template operator()<Rvx32f>(); break;
        }
    }
}

}  // namespace rvx::test
