// e^x of floats by a short polynomial after a two-step reduction by ln 2, for lanes whose result is a normal float.
#pragma once

#include "core/math/float_bits.h"
#include "core/math/lanes.h"
#include "core/math/polynomial.h"
#include "core/math/tables.h"

namespace rvx::math {

inline constexpr float kLog2OfE = floatOf(0x3FB8AA3B);
inline constexpr float kNormalLimit = floatOf(0x42AEAC4F);  // just below 126 ln 2

struct ShortExp {
    Floats value;
    simd::Mask<float> special;  ///< |x| above kNormalLimit, infinities and NaN: not e^x there.
};

/// Within 3 units in the last place elsewhere; +0 and -0 give exactly 1.
RVX_INLINE ShortExp expShort(Floats x) {
    const Floats shifted = fma(x, kLog2OfE, kShifter<float>);
    const Floats k = shifted - kShifter<float>;
    const Floats r = fnma(k, kShortLn2.lo, fnma(k, kShortLn2.hi, x));
    const Floats p = horner(r, floatOf(0x3C07D9FE), floatOf(0x3D2B8392), floatOf(0x3E2AACAC), floatOf(0x3EFFFF34),
                            floatOf(0x3F7FFFFE), 1.0F);
    return {simd::bitCast<float>(bitsOf(p) + (bitsOf(shifted) << 23)), bitsOf(abs(x)) > bitsOf(kNormalLimit)};
}

}  // namespace rvx::math
