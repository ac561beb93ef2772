// Sums that step one addition a pixel, against the additions themselves, in every rounding mode.
#include <algorithm>
#include <bit>
#include <cfenv>
#include <cmath>
#include <vector>

#include "geometry/warp/stepped_sums.h"
#include "support/support.h"

namespace rvx::test {
namespace {

struct Walk {
    double start, step;
    int count;
};

/// The sums of a walk, written a piece of `piece` at a time, so that runs carry from piece to piece.
void expectAdditions(const Walk& w, int piece) {
    std::vector<double> sums(w.count + 15);
    warp::SteppedSums walk(w.start, w.step, w.count);
    for (int first = 0; first < w.count; first += piece) walk.write(std::min(piece, w.count - first), &sums[first]);
    const double after = walk.next();
    double x = w.start;
    for (int k = 0; k < w.count; ++k, x += w.step)
        ASSERT_EQ(std::bit_cast<uint64_t>(sums[k]), std::bit_cast<uint64_t>(x))
            << "sum " << k << ": " << sums[k] << " for " << x;
    EXPECT_EQ(std::bit_cast<uint64_t>(after), std::bit_cast<uint64_t>(x));
}

TEST(SteppedSums, GiveTheBitsOfOneAdditionAPixelInEveryRoundingMode) {
    std::vector<Walk> walks = {
        // Across binades upward and downward, through zero, to and from the ends of a binade.
        {1 - 37 * 0.01, 0.01, 300},
        {-0.3, 0.001, 700},
        {0.7, -0.0031, 500},
        {-2.5, 0.0173, 400},
        {2.0, -1e-9, 100},
        {std::nextafter(2.0, 0.0), 0x1p-52, 40},
        {4 - 0x1p-50, 0x1p-52, 64},
        // Steps of half a unit and of a unit and a half, whose ties to even alternate; steps below half a unit.
        {1.0, 0x1p-53, 50},
        {1.0, 0x1.8p-52, 50},
        {1.0 + 0x1p-52, 0x1.8p-52, 50},
        {3.0, 0x1p-60, 33},
        {-3.0, -0x1.8p-51, 50},
        // Zeros, subnormals, the smallest binades, huge values, infinities and NaN.
        {0.0, 0.25, 20},
        {-0.0, 0.0, 20},
        {1.5, -0.0, 20},
        {0x1p-1060, 0x1p-1070, 30},
        {0x1p-970, 0x1p-1000, 40},
        {1e300, 1e290, 50},
        {1.7e308, 1e292, 50},
        {INFINITY, 1.0, 17},
        {1.0, NAN, 17},
        // Counts that end within, at and after a vector.
        {0.37, 0.0021, 0},
        {0.37, 0.0021, 1},
        {0.37, 0.0021, 15},
        {0.37, 0.0021, 16},
        {0.37, 0.0021, 17},
        {0.37, 0.0021, 256},
    };
    randomState = 61;
    for (int i = 0; i < 300; ++i)
        walks.push_back({randomIn(-4.0, 4.0) * std::exp2(randomIn(-8, 8)),
                         randomIn(-1.0, 1.0) * std::exp2(randomIn(-30, 0)), int(randomIn(0, 600))});
    for (const int direction : {FE_TONEAREST, FE_DOWNWARD, FE_UPWARD, FE_TOWARDZERO}) {
        const CallerRounding rounding(direction);
        for (const Walk& w : walks) {
            SCOPED_TRACE(testing::Message() << "mode " << direction << " from " << w.start << " by " << w.step << ", "
                                            << w.count << " sums");
            for (const int piece : {std::max(w.count, 1), 1, 7, 64}) expectAdditions(w, piece);
        }
    }
}

}  // namespace
}  // namespace rvx::test
