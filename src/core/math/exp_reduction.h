// The reduction x = steps * ln(2)/64 + r of the exponentials that work in double precision.
#pragma once

#include "core/math/tables.h"

namespace rvx::math {

constexpr double kStepsPerUnit64 = 92.33248261689366;
/// The leading part is short enough for its product with any count of steps to be exact.
constexpr Split<double> kLn2Over64 = {0.010830424696223417, 2.572804622327669e-14};

struct ExpReduction {
    int steps;
    double r;
};

inline ExpReduction reduceBy64thsOfLn2(double x) {
    const double shifted = x * kStepsPerUnit64 + kShifter<double>;
    const double k = shifted - kShifter<double>;
    return {shiftedInteger(shifted), (x - k * kLn2Over64.hi) - k * kLn2Over64.lo};
}

}  // namespace rvx::math
