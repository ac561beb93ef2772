// The logical exports, in pairs of one apart and one in place, for the tables of cases and the sweep.
#pragma once

#include <rvxip/logic.h>

#include <algorithm>

#include "support/call.h"
#include "support/layout.h"

namespace rvx::test::logic {

using Rule = int64_t (*)(int64_t x, int64_t y);
// The rules take elements widened to 64 bits, so one function serves all element types. Sign
// extension copies the top bit of a 32s value upward, so -1 & 5 is 5 just as in 32 bits, and the
// result fits the element again.
constexpr Rule kAnd = [](int64_t x, int64_t y) { return x & y; };
// A negative operand sets all the upper bits, so the result is a valid negative 32s value: -8 | 3
// is -5.
constexpr Rule kOr = [](int64_t x, int64_t y) { return x | y; };
// The upper bits of two negative values cancel, and those of mixed signs stay set: -1 ^ 5 is -6.
constexpr Rule kXor = [](int64_t x, int64_t y) { return x ^ y; };
// Nothing is narrowed here: 200 << 1 gives 400, of which an 8u element can hold only the low eight
// bits, 144. Below 32 the result fits 64 bits, as even -2^31 << 31 is -2^62. From 32 on each bit
// of a 32-bit element has left it, and the explicit 0 also avoids shifts of 64 or more, which C++
// leaves undefined. Counts must not be negative.
constexpr Rule kLeft = [](int64_t x, int64_t count) { return count < 32 ? x << count : 0; };
// The sign fills in from the left, so -5 >> 1 is -3. Capping the count at 32 keeps the shift
// defined and loses nothing for elements of up to 32 bits: a count of 40 gives 0 for 200 and -1
// for -5. The type of std::min is named because 32 is an int and the count is not.
constexpr Rule kRight = [](int64_t x, int64_t count) { return x >> std::min<int64_t>(count, 32); };

/// Calls check(rule, layout, apart, inPlace) for each pair that combines two images.
inline void forEachImagePair(auto check) {
    // Nothing but the row itself ties a rule and a layout to its exports. A row with kOr beside
    // rvxiAnd still compiles and shows up only as wrong expected values, so rule, layout, element
    // type and the in-place twin have to be changed together.
    check(kAnd, kC1, RVX_NAMED(rvxiAnd_8u_C1R), RVX_NAMED(rvxiAnd_8u_C1IR));
    check(kAnd, kC3, RVX_NAMED(rvxiAnd_8u_C3R), RVX_NAMED(rvxiAnd_8u_C3IR));
    check(kAnd, kC4, RVX_NAMED(rvxiAnd_8u_C4R), RVX_NAMED(rvxiAnd_8u_C4IR));
    // The layout must be kAC4 and not kC4, though both have four channels: the checks tell colours
    // from channels by it.
    check(kAnd, kAC4, RVX_NAMED(rvxiAnd_8u_AC4R), RVX_NAMED(rvxiAnd_8u_AC4IR));
    check(kAnd, kC1, RVX_NAMED(rvxiAnd_16u_C1R), RVX_NAMED(rvxiAnd_16u_C1IR));
    check(kAnd, kC3, RVX_NAMED(rvxiAnd_16u_C3R), RVX_NAMED(rvxiAnd_16u_C3IR));
    check(kAnd, kC4, RVX_NAMED(rvxiAnd_16u_C4R), RVX_NAMED(rvxiAnd_16u_C4IR));
    check(kAnd, kAC4, RVX_NAMED(rvxiAnd_16u_AC4R), RVX_NAMED(rvxiAnd_16u_AC4IR));
    // In the 32s rows operands can be negative, which is where the sign extension described at the
    // rules matters.
    check(kAnd, kC1, RVX_NAMED(rvxiAnd_32s_C1R), RVX_NAMED(rvxiAnd_32s_C1IR));
    check(kAnd, kC3, RVX_NAMED(rvxiAnd_32s_C3R), RVX_NAMED(rvxiAnd_32s_C3IR));
    check(kAnd, kC4, RVX_NAMED(rvxiAnd_32s_C4R), RVX_NAMED(rvxiAnd_32s_C4IR));
    check(kAnd, kAC4, RVX_NAMED(rvxiAnd_32s_AC4R), RVX_NAMED(rvxiAnd_32s_AC4IR));
    // The kOr rows repeat the types and layouts of the kAnd rows, so a new type needs its four
    // layouts under each of the three rules.
    check(kOr, kC1, RVX_NAMED(rvxiOr_8u_C1R), RVX_NAMED(rvxiOr_8u_C1IR));
    check(kOr, kC3, RVX_NAMED(rvxiOr_8u_C3R), RVX_NAMED(rvxiOr_8u_C3IR));
    check(kOr, kC4, RVX_NAMED(rvxiOr_8u_C4R), RVX_NAMED(rvxiOr_8u_C4IR));
    check(kOr, kAC4, RVX_NAMED(rvxiOr_8u_AC4R), RVX_NAMED(rvxiOr_8u_AC4IR));
    check(kOr, kC1, RVX_NAMED(rvxiOr_16u_C1R), RVX_NAMED(rvxiOr_16u_C1IR));
    check(kOr, kC3, RVX_NAMED(rvxiOr_16u_C3R), RVX_NAMED(rvxiOr_16u_C3IR));
    check(kOr, kC4, RVX_NAMED(rvxiOr_16u_C4R), RVX_NAMED(rvxiOr_16u_C4IR));
    check(kOr, kAC4, RVX_NAMED(rvxiOr_16u_AC4R), RVX_NAMED(rvxiOr_16u_AC4IR));
    check(kOr, kC1, RVX_NAMED(rvxiOr_32s_C1R), RVX_NAMED(rvxiOr_32s_C1IR));
    check(kOr, kC3, RVX_NAMED(rvxiOr_32s_C3R), RVX_NAMED(rvxiOr_32s_C3IR));
    check(kOr, kC4, RVX_NAMED(rvxiOr_32s_C4R), RVX_NAMED(rvxiOr_32s_C4IR));
    check(kOr, kAC4, RVX_NAMED(rvxiOr_32s_AC4R), RVX_NAMED(rvxiOr_32s_AC4IR));
    // With kXor two equal operands give 0, so a pair of identical images cannot show whether the
    // right elements were combined.
    check(kXor, kC1, RVX_NAMED(rvxiXor_8u_C1R), RVX_NAMED(rvxiXor_8u_C1IR));
    check(kXor, kC3, RVX_NAMED(rvxiXor_8u_C3R), RVX_NAMED(rvxiXor_8u_C3IR));
    check(kXor, kC4, RVX_NAMED(rvxiXor_8u_C4R), RVX_NAMED(rvxiXor_8u_C4IR));
    check(kXor, kAC4, RVX_NAMED(rvxiXor_8u_AC4R), RVX_NAMED(rvxiXor_8u_AC4IR));
    check(kXor, kC1, RVX_NAMED(rvxiXor_16u_C1R), RVX_NAMED(rvxiXor_16u_C1IR));
    check(kXor, kC3, RVX_NAMED(rvxiXor_16u_C3R), RVX_NAMED(rvxiXor_16u_C3IR));
    check(kXor, kC4, RVX_NAMED(rvxiXor_16u_C4R), RVX_NAMED(rvxiXor_16u_C4IR));
    check(kXor, kAC4, RVX_NAMED(rvxiXor_16u_AC4R), RVX_NAMED(rvxiXor_16u_AC4IR));
    check(kXor, kC1, RVX_NAMED(rvxiXor_32s_C1R), RVX_NAMED(rvxiXor_32s_C1IR));
    check(kXor, kC3, RVX_NAMED(rvxiXor_32s_C3R), RVX_NAMED(rvxiXor_32s_C3IR));
    check(kXor, kC4, RVX_NAMED(rvxiXor_32s_C4R), RVX_NAMED(rvxiXor_32s_C4IR));
    check(kXor, kAC4, RVX_NAMED(rvxiXor_32s_AC4R), RVX_NAMED(rvxiXor_32s_AC4IR));
}

/// Calls check(rule, layout, apart, inPlace) for each pair that combines an image with a constant.
inline void forEachConstantPair(auto check) {
    // The rules are those of the image pairs, with the constant as y. The operations are
    // symmetric, so the side on which the constant stands does not affect the result.
    check(kAnd, kC1, RVX_NAMED(rvxiAndC_8u_C1R), RVX_NAMED(rvxiAndC_8u_C1IR));
    check(kAnd, kC3, RVX_NAMED(rvxiAndC_8u_C3R), RVX_NAMED(rvxiAndC_8u_C3IR));
    check(kAnd, kC4, RVX_NAMED(rvxiAndC_8u_C4R), RVX_NAMED(rvxiAndC_8u_C4IR));
    check(kAnd, kAC4, RVX_NAMED(rvxiAndC_8u_AC4R), RVX_NAMED(rvxiAndC_8u_AC4IR));
    check(kAnd, kC1, RVX_NAMED(rvxiAndC_16u_C1R), RVX_NAMED(rvxiAndC_16u_C1IR));
    check(kAnd, kC3, RVX_NAMED(rvxiAndC_16u_C3R), RVX_NAMED(rvxiAndC_16u_C3IR));
    check(kAnd, kC4, RVX_NAMED(rvxiAndC_16u_C4R), RVX_NAMED(rvxiAndC_16u_C4IR));
    check(kAnd, kAC4, RVX_NAMED(rvxiAndC_16u_AC4R), RVX_NAMED(rvxiAndC_16u_AC4IR));
    // A 32s constant of -1 has all bits set and leaves each element as it was under kAnd.
    check(kAnd, kC1, RVX_NAMED(rvxiAndC_32s_C1R), RVX_NAMED(rvxiAndC_32s_C1IR));
    check(kAnd, kC3, RVX_NAMED(rvxiAndC_32s_C3R), RVX_NAMED(rvxiAndC_32s_C3IR));
    check(kAnd, kC4, RVX_NAMED(rvxiAndC_32s_C4R), RVX_NAMED(rvxiAndC_32s_C4IR));
    check(kAnd, kAC4, RVX_NAMED(rvxiAndC_32s_AC4R), RVX_NAMED(rvxiAndC_32s_AC4IR));
    // Under kOr it is a constant of 0 that changes nothing, and one with all bits set that hides
    // the source.
    check(kOr, kC1, RVX_NAMED(rvxiOrC_8u_C1R), RVX_NAMED(rvxiOrC_8u_C1IR));
    check(kOr, kC3, RVX_NAMED(rvxiOrC_8u_C3R), RVX_NAMED(rvxiOrC_8u_C3IR));
    check(kOr, kC4, RVX_NAMED(rvxiOrC_8u_C4R), RVX_NAMED(rvxiOrC_8u_C4IR));
    check(kOr, kAC4, RVX_NAMED(rvxiOrC_8u_AC4R), RVX_NAMED(rvxiOrC_8u_AC4IR));
    check(kOr, kC1, RVX_NAMED(rvxiOrC_16u_C1R), RVX_NAMED(rvxiOrC_16u_C1IR));
    check(kOr, kC3, RVX_NAMED(rvxiOrC_16u_C3R), RVX_NAMED(rvxiOrC_16u_C3IR));
    check(kOr, kC4, RVX_NAMED(rvxiOrC_16u_C4R), RVX_NAMED(rvxiOrC_16u_C4IR));
    check(kOr, kAC4, RVX_NAMED(rvxiOrC_16u_AC4R), RVX_NAMED(rvxiOrC_16u_AC4IR));
    check(kOr, kC1, RVX_NAMED(rvxiOrC_32s_C1R), RVX_NAMED(rvxiOrC_32s_C1IR));
    check(kOr, kC3, RVX_NAMED(rvxiOrC_32s_C3R), RVX_NAMED(rvxiOrC_32s_C3IR));
    check(kOr, kC4, RVX_NAMED(rvxiOrC_32s_C4R), RVX_NAMED(rvxiOrC_32s_C4IR));
    check(kOr, kAC4, RVX_NAMED(rvxiOrC_32s_AC4R), RVX_NAMED(rvxiOrC_32s_AC4IR));
    // A constant with all bits set makes kXor a complement: for 8u, 200 ^ 255 is 55, the value
    // that rvxiNot should give for 200.
    check(kXor, kC1, RVX_NAMED(rvxiXorC_8u_C1R), RVX_NAMED(rvxiXorC_8u_C1IR));
    check(kXor, kC3, RVX_NAMED(rvxiXorC_8u_C3R), RVX_NAMED(rvxiXorC_8u_C3IR));
    check(kXor, kC4, RVX_NAMED(rvxiXorC_8u_C4R), RVX_NAMED(rvxiXorC_8u_C4IR));
    check(kXor, kAC4, RVX_NAMED(rvxiXorC_8u_AC4R), RVX_NAMED(rvxiXorC_8u_AC4IR));
    check(kXor, kC1, RVX_NAMED(rvxiXorC_16u_C1R), RVX_NAMED(rvxiXorC_16u_C1IR));
    check(kXor, kC3, RVX_NAMED(rvxiXorC_16u_C3R), RVX_NAMED(rvxiXorC_16u_C3IR));
    check(kXor, kC4, RVX_NAMED(rvxiXorC_16u_C4R), RVX_NAMED(rvxiXorC_16u_C4IR));
    check(kXor, kAC4, RVX_NAMED(rvxiXorC_16u_AC4R), RVX_NAMED(rvxiXorC_16u_AC4IR));
    check(kXor, kC1, RVX_NAMED(rvxiXorC_32s_C1R), RVX_NAMED(rvxiXorC_32s_C1IR));
    check(kXor, kC3, RVX_NAMED(rvxiXorC_32s_C3R), RVX_NAMED(rvxiXorC_32s_C3IR));
    check(kXor, kC4, RVX_NAMED(rvxiXorC_32s_C4R), RVX_NAMED(rvxiXorC_32s_C4IR));
    check(kXor, kAC4, RVX_NAMED(rvxiXorC_32s_AC4R), RVX_NAMED(rvxiXorC_32s_AC4IR));
}

/// Calls check(layout, apart, inPlace) for each pair that complements an image.
inline void forEachComplement(auto check) {
    // A complement has no second operand, so these rows carry no rule and check takes three
    // arguments, not four. For 8u the expected value is 255 - x; in 64 bits ~200 is -201, whose
    // low eight bits are again 55.
    check(kC1, RVX_NAMED(rvxiNot_8u_C1R), RVX_NAMED(rvxiNot_8u_C1IR));
    check(kC3, RVX_NAMED(rvxiNot_8u_C3R), RVX_NAMED(rvxiNot_8u_C3IR));
    check(kC4, RVX_NAMED(rvxiNot_8u_C4R), RVX_NAMED(rvxiNot_8u_C4IR));
    check(kAC4, RVX_NAMED(rvxiNot_8u_AC4R), RVX_NAMED(rvxiNot_8u_AC4IR));
}

/// Calls check(rule, layout, apart, inPlace) for each pair that shifts by constant counts.
inline void forEachShiftPair(auto check) {
    // Counts from 8 to 31 still go through the shift, but leave nothing in an 8u element: 200 << 8
    // is 51200, whose low eight bits are 0.
    check(kLeft, kC1, RVX_NAMED(rvxiLShiftC_8u_C1R), RVX_NAMED(rvxiLShiftC_8u_C1IR));
    check(kLeft, kC3, RVX_NAMED(rvxiLShiftC_8u_C3R), RVX_NAMED(rvxiLShiftC_8u_C3IR));
    check(kLeft, kC4, RVX_NAMED(rvxiLShiftC_8u_C4R), RVX_NAMED(rvxiLShiftC_8u_C4IR));
    check(kLeft, kAC4, RVX_NAMED(rvxiLShiftC_8u_AC4R), RVX_NAMED(rvxiLShiftC_8u_AC4IR));
    check(kLeft, kC1, RVX_NAMED(rvxiLShiftC_16u_C1R), RVX_NAMED(rvxiLShiftC_16u_C1IR));
    check(kLeft, kC3, RVX_NAMED(rvxiLShiftC_16u_C3R), RVX_NAMED(rvxiLShiftC_16u_C3IR));
    check(kLeft, kC4, RVX_NAMED(rvxiLShiftC_16u_C4R), RVX_NAMED(rvxiLShiftC_16u_C4IR));
    check(kLeft, kAC4, RVX_NAMED(rvxiLShiftC_16u_AC4R), RVX_NAMED(rvxiLShiftC_16u_AC4IR));
    // A left shift can change the sign of a 32s element: 2^30 << 1 is 2^31 in 64 bits, whose low
    // 32 bits read as -2^31.
    check(kLeft, kC1, RVX_NAMED(rvxiLShiftC_32s_C1R), RVX_NAMED(rvxiLShiftC_32s_C1IR));
    check(kLeft, kC3, RVX_NAMED(rvxiLShiftC_32s_C3R), RVX_NAMED(rvxiLShiftC_32s_C3IR));
    check(kLeft, kC4, RVX_NAMED(rvxiLShiftC_32s_C4R), RVX_NAMED(rvxiLShiftC_32s_C4IR));
    check(kLeft, kAC4, RVX_NAMED(rvxiLShiftC_32s_AC4R), RVX_NAMED(rvxiLShiftC_32s_AC4IR));
    // Unsigned elements widen with zeros, so zeros come in from the left: 255 >> 7 is 1, and any
    // count of 8 or more gives 0 for 8u.
    check(kRight, kC1, RVX_NAMED(rvxiRShiftC_8u_C1R), RVX_NAMED(rvxiRShiftC_8u_C1IR));
    check(kRight, kC3, RVX_NAMED(rvxiRShiftC_8u_C3R), RVX_NAMED(rvxiRShiftC_8u_C3IR));
    check(kRight, kC4, RVX_NAMED(rvxiRShiftC_8u_C4R), RVX_NAMED(rvxiRShiftC_8u_C4IR));
    check(kRight, kAC4, RVX_NAMED(rvxiRShiftC_8u_AC4R), RVX_NAMED(rvxiRShiftC_8u_AC4IR));
    check(kRight, kC1, RVX_NAMED(rvxiRShiftC_16u_C1R), RVX_NAMED(rvxiRShiftC_16u_C1IR));
    check(kRight, kC3, RVX_NAMED(rvxiRShiftC_16u_C3R), RVX_NAMED(rvxiRShiftC_16u_C3IR));
    check(kRight, kC4, RVX_NAMED(rvxiRShiftC_16u_C4R), RVX_NAMED(rvxiRShiftC_16u_C4IR));
    check(kRight, kAC4, RVX_NAMED(rvxiRShiftC_16u_AC4R), RVX_NAMED(rvxiRShiftC_16u_AC4IR));
    // The 16s rows appear only under kRight. Here the sign comes in: -32768 >> 15 is -1, and
    // larger counts stay at -1 and do not reach 0.
    check(kRight, kC1, RVX_NAMED(rvxiRShiftC_16s_C1R), RVX_NAMED(rvxiRShiftC_16s_C1IR));
    check(kRight, kC3, RVX_NAMED(rvxiRShiftC_16s_C3R), RVX_NAMED(rvxiRShiftC_16s_C3IR));
    check(kRight, kC4, RVX_NAMED(rvxiRShiftC_16s_C4R), RVX_NAMED(rvxiRShiftC_16s_C4IR));
    check(kRight, kAC4, RVX_NAMED(rvxiRShiftC_16s_AC4R), RVX_NAMED(rvxiRShiftC_16s_AC4IR));
    // For 32s a count of 31 already leaves only the sign, 0 or -1, so the cap of 32 in kRight
    // gives the same result as any larger count.
    check(kRight, kC1, RVX_NAMED(rvxiRShiftC_32s_C1R), RVX_NAMED(rvxiRShiftC_32s_C1IR));
    check(kRight, kC3, RVX_NAMED(rvxiRShiftC_32s_C3R), RVX_NAMED(rvxiRShiftC_32s_C3IR));
    check(kRight, kC4, RVX_NAMED(rvxiRShiftC_32s_C4R), RVX_NAMED(rvxiRShiftC_32s_C4IR));
    check(kRight, kAC4, RVX_NAMED(rvxiRShiftC_32s_AC4R), RVX_NAMED(rvxiRShiftC_32s_AC4IR));
}

}  // namespace rvx::test::logic
