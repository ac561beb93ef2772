// A reference for fused arithmetic that owes nothing to the processor's.
#pragma once

namespace rvx::test {

/// a·b + c worked exactly in integers, then rounded once to a double in `direction`, one of the directions of
/// <cfenv>. Fails the test where the exact value would need more than 126 bits (terms far apart in scale) or a
/// result falls outside the normal doubles.
double exactFma(double a, double b, double c, int direction);

}  // namespace rvx::test
