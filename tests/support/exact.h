// A reference for fused arithmetic that owes nothing to the processor's.
#pragma once

namespace rvx::test {

/// a·b + c worked exactly, then rounded once to a double in `direction`, one of the directions of <cfenv>, subnormal
/// and overflowing results included. Fails the test where an argument is not finite.
double exactFma(double a, double b, double c, int direction);

}  // namespace rvx::test
