/*
 * Builds the lookup table for area-averaging downscaling: per output phase, a run of source
 * indices with the share of each source pixel covered. The ratio is computed once, then phases are
 * walked in order, since each one's first weight comes from the previous one's remainder.
 */
#include "geometry/resize/super.h"

#include <cmath>

#include "base/float_scope.h"

namespace rvx::resize {
namespace {

RVX_OUT_OF_LINE double quotient(double numerator, double denominator) { return numerator / denominator; }

double nearestQuotient(uint32_t numerator, uint32_t denominator) {
    return roundingToNearest<quotient>(double(numerator), double(denominator));
}

/// A fraction this small is rounding residue, or too small to matter.
constexpr double kNegligible = 1e-7;

constexpr float areaOf(double fraction) { return fraction > kNegligible ? float(fraction) : 0.0f; }

// Weights are in source pixels, so a phase sums to about width, not 1; at least two entries are
// written per phase.
RVX_OUT_OF_LINE void buildTable(uint32_t srcPeriod, uint32_t dstPeriod, uint32_t taps, double width, int32_t* pIndex,
                                float* pWeight) {
    double lead = 1.0;
    for (uint32_t phase = 0; phase < dstPeriod; ++phase) {
        const auto write = [&](int64_t index, float weight) { *pIndex++ = int32_t(index), *pWeight++ = weight; };
        const auto first = int64_t(std::trunc(width * double(phase)));
        write(first, areaOf(lead));
        double rem = width - lead;
        uint32_t n = 1;
        bool isShort = false;
        if (taps >= 3) {
            while (true) {
                if (rem < 1.0) {
                    isShort = true;
                    break;
                }
                write(first + n, 1.0f);
                rem -= 1.0;
                if (++n == taps - 1) break;
            }
        }
        const int64_t last = first + n;
        // Rounding can push the last index to srcPeriod; a zero weight on the final pixel keeps
        // the index in range.
        if (phase == dstPeriod - 1 && last >= srcPeriod) {
            write(srcPeriod - 1, 0.0f);
            return;
        }
        write(last, areaOf(rem));
        // Repeats the index at zero weight to pad a phase that ran out of coverage early.
        if (isShort) write(last, 0.0f);
        // For 5 to 2 with 3 taps, phase 0 ends with 0.5 of pixel 2, leaving 0.5 for phase 1.
        lead = -(rem - 1.0);
    }
}

}  // namespace

void ownResizeSuperBuildTable(uint32_t srcPeriod, uint32_t dstPeriod, uint32_t taps, int32_t* pIndex, float* pWeight) {
    buildTable(srcPeriod, dstPeriod, taps, nearestQuotient(srcPeriod, dstPeriod), pIndex, pWeight);
}

}  // namespace rvx::resize
