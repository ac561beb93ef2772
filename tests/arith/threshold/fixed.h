// The fixed thresholds, in pairs of one apart and one in place, for the tables of cases and the sweep.
#pragma once

#include <rvxip/threshold.h>

#include <type_traits>

#include "support/call.h"
#include "support/layout.h"

namespace rvx::test::threshold {

/// Which values a form changes: those on the side that its operator names, or on a side of its own.
enum class Sides { less, greater, either };
// Carries the sides in a type, so that checkClamp and checkReplace can deduce S from an ordinary
// argument. A plain Sides parameter would be a run-time value there and could not steer `if
// constexpr`, which forSides needs because its two branches call the check with different numbers
// of arguments.
template <Sides S>
using SidesOf = std::integral_constant<Sides, S>;
// Marks functions whose comparison is fixed as less-than. forSides turns this into a single run
// with `greater` false and no operator argument.
inline constexpr SidesOf<Sides::less> kLess;
// Marks functions whose comparison is fixed as greater-than, which gives a single run with
// `greater` true and, again, no operator argument.
inline constexpr SidesOf<Sides::greater> kGreater;
// Marks functions that take the comparison as their last argument. forSides runs the check twice
// for them, with rvxCmpLess and with rvxCmpGreater, so a function tagged this way by mistake would
// be called with one argument too many and fail to compile.
inline constexpr SidesOf<Sides::either> kEither;

/// Calls check(sides, layout, apart, inPlace) for each pair that clamps at a threshold.
inline void forEachClampPair(auto check) {
    // Each row passes functions of its own signature, so the table is a run of calls to a generic
    // callback, which is instantiated anew for each signature, rather than an array. The layout
    // has to agree with the channel suffix of both functions, because the callers size their
    // images from layout.channels and their constants from layout.colors.
    check(kEither, kC1, RVX_NAMED(rvxiThreshold_8u_C1R), RVX_NAMED(rvxiThreshold_8u_C1IR));
    check(kEither, kC3, RVX_NAMED(rvxiThreshold_8u_C3R), RVX_NAMED(rvxiThreshold_8u_C3IR));
    check(kEither, kAC4, RVX_NAMED(rvxiThreshold_8u_AC4R), RVX_NAMED(rvxiThreshold_8u_AC4IR));
    // The pixel type is not an argument of the row: the callbacks deduce it from the first
    // parameter, `const T*`, of the function that works apart. A row for another type therefore
    // needs no change in the checks.
    check(kEither, kC1, RVX_NAMED(rvxiThreshold_16u_C1R), RVX_NAMED(rvxiThreshold_16u_C1IR));
    check(kEither, kC3, RVX_NAMED(rvxiThreshold_16u_C3R), RVX_NAMED(rvxiThreshold_16u_C3IR));
    check(kEither, kAC4, RVX_NAMED(rvxiThreshold_16u_AC4R), RVX_NAMED(rvxiThreshold_16u_AC4IR));
    check(kEither, kC1, RVX_NAMED(rvxiThreshold_16s_C1R), RVX_NAMED(rvxiThreshold_16s_C1IR));
    check(kEither, kC3, RVX_NAMED(rvxiThreshold_16s_C3R), RVX_NAMED(rvxiThreshold_16s_C3IR));
    check(kEither, kAC4, RVX_NAMED(rvxiThreshold_16s_AC4R), RVX_NAMED(rvxiThreshold_16s_AC4IR));
    // For the float rows the NaN threshold from forThresholds is a real NaN, so these rows also
    // pin down how unordered comparisons come out. The rule in checkClamp differs there between C1
    // and the layouts with several channels.
    check(kEither, kC1, RVX_NAMED(rvxiThreshold_32f_C1R), RVX_NAMED(rvxiThreshold_32f_C1IR));
    check(kEither, kC3, RVX_NAMED(rvxiThreshold_32f_C3R), RVX_NAMED(rvxiThreshold_32f_C3IR));
    check(kEither, kAC4, RVX_NAMED(rvxiThreshold_32f_AC4R), RVX_NAMED(rvxiThreshold_32f_AC4IR));
    // From here the comparison is part of the function, and the threshold is the one constant that
    // the check passes. With a threshold of 10, a pixel of 12 becomes 10, while 7 and 10 keep
    // their values.
    check(kGreater, kC1, RVX_NAMED(rvxiThreshold_GT_8u_C1R), RVX_NAMED(rvxiThreshold_GT_8u_C1IR));
    check(kGreater, kC3, RVX_NAMED(rvxiThreshold_GT_8u_C3R), RVX_NAMED(rvxiThreshold_GT_8u_C3IR));
    check(kGreater, kAC4, RVX_NAMED(rvxiThreshold_GT_8u_AC4R), RVX_NAMED(rvxiThreshold_GT_8u_AC4IR));
    check(kGreater, kC1, RVX_NAMED(rvxiThreshold_GT_16u_C1R), RVX_NAMED(rvxiThreshold_GT_16u_C1IR));
    check(kGreater, kC3, RVX_NAMED(rvxiThreshold_GT_16u_C3R), RVX_NAMED(rvxiThreshold_GT_16u_C3IR));
    check(kGreater, kAC4, RVX_NAMED(rvxiThreshold_GT_16u_AC4R), RVX_NAMED(rvxiThreshold_GT_16u_AC4IR));
    check(kGreater, kC1, RVX_NAMED(rvxiThreshold_GT_16s_C1R), RVX_NAMED(rvxiThreshold_GT_16s_C1IR));
    check(kGreater, kC3, RVX_NAMED(rvxiThreshold_GT_16s_C3R), RVX_NAMED(rvxiThreshold_GT_16s_C3IR));
    check(kGreater, kAC4, RVX_NAMED(rvxiThreshold_GT_16s_AC4R), RVX_NAMED(rvxiThreshold_GT_16s_AC4IR));
    check(kGreater, kC1, RVX_NAMED(rvxiThreshold_GT_32f_C1R), RVX_NAMED(rvxiThreshold_GT_32f_C1IR));
    check(kGreater, kC3, RVX_NAMED(rvxiThreshold_GT_32f_C3R), RVX_NAMED(rvxiThreshold_GT_32f_C3IR));
    check(kGreater, kAC4, RVX_NAMED(rvxiThreshold_GT_32f_AC4R), RVX_NAMED(rvxiThreshold_GT_32f_AC4IR));
    // The mirror image of the GT rows: with a threshold of 10, a pixel of 7 becomes 10, while 12
    // keeps its value. The tag has to change together with the function name, since the expected
    // pixels are worked out from the tag alone.
    check(kLess, kC1, RVX_NAMED(rvxiThreshold_LT_8u_C1R), RVX_NAMED(rvxiThreshold_LT_8u_C1IR));
    check(kLess, kC3, RVX_NAMED(rvxiThreshold_LT_8u_C3R), RVX_NAMED(rvxiThreshold_LT_8u_C3IR));
    check(kLess, kAC4, RVX_NAMED(rvxiThreshold_LT_8u_AC4R), RVX_NAMED(rvxiThreshold_LT_8u_AC4IR));
    check(kLess, kC1, RVX_NAMED(rvxiThreshold_LT_16u_C1R), RVX_NAMED(rvxiThreshold_LT_16u_C1IR));
    check(kLess, kC3, RVX_NAMED(rvxiThreshold_LT_16u_C3R), RVX_NAMED(rvxiThreshold_LT_16u_C3IR));
    check(kLess, kAC4, RVX_NAMED(rvxiThreshold_LT_16u_AC4R), RVX_NAMED(rvxiThreshold_LT_16u_AC4IR));
    check(kLess, kC1, RVX_NAMED(rvxiThreshold_LT_16s_C1R), RVX_NAMED(rvxiThreshold_LT_16s_C1IR));
    check(kLess, kC3, RVX_NAMED(rvxiThreshold_LT_16s_C3R), RVX_NAMED(rvxiThreshold_LT_16s_C3IR));
    check(kLess, kAC4, RVX_NAMED(rvxiThreshold_LT_16s_AC4R), RVX_NAMED(rvxiThreshold_LT_16s_AC4IR));
    check(kLess, kC1, RVX_NAMED(rvxiThreshold_LT_32f_C1R), RVX_NAMED(rvxiThreshold_LT_32f_C1IR));
    check(kLess, kC3, RVX_NAMED(rvxiThreshold_LT_32f_C3R), RVX_NAMED(rvxiThreshold_LT_32f_C3IR));
    check(kLess, kAC4, RVX_NAMED(rvxiThreshold_LT_32f_AC4R), RVX_NAMED(rvxiThreshold_LT_32f_AC4IR));
}

/// Calls check(sides, layout, apart, inPlace) for each pair that replaces the values beyond a threshold.
inline void forEachReplacePair(auto check) {
    // These forms take the threshold, then the replacement, then the operator, which is the order
    // in which checkReplace passes them. Threshold and replacement have the same type, so
    // exchanging them would still compile and would show only as wrong pixels.
    check(kEither, kC1, RVX_NAMED(rvxiThreshold_Val_8u_C1R), RVX_NAMED(rvxiThreshold_Val_8u_C1IR));
    check(kEither, kC3, RVX_NAMED(rvxiThreshold_Val_8u_C3R), RVX_NAMED(rvxiThreshold_Val_8u_C3IR));
    check(kEither, kAC4, RVX_NAMED(rvxiThreshold_Val_8u_AC4R), RVX_NAMED(rvxiThreshold_Val_8u_AC4IR));
    check(kEither, kC1, RVX_NAMED(rvxiThreshold_Val_16u_C1R), RVX_NAMED(rvxiThreshold_Val_16u_C1IR));
    check(kEither, kC3, RVX_NAMED(rvxiThreshold_Val_16u_C3R), RVX_NAMED(rvxiThreshold_Val_16u_C3IR));
    check(kEither, kAC4, RVX_NAMED(rvxiThreshold_Val_16u_AC4R), RVX_NAMED(rvxiThreshold_Val_16u_AC4IR));
    check(kEither, kC1, RVX_NAMED(rvxiThreshold_Val_16s_C1R), RVX_NAMED(rvxiThreshold_Val_16s_C1IR));
    check(kEither, kC3, RVX_NAMED(rvxiThreshold_Val_16s_C3R), RVX_NAMED(rvxiThreshold_Val_16s_C3IR));
    check(kEither, kAC4, RVX_NAMED(rvxiThreshold_Val_16s_AC4R), RVX_NAMED(rvxiThreshold_Val_16s_AC4IR));
    check(kEither, kC1, RVX_NAMED(rvxiThreshold_Val_32f_C1R), RVX_NAMED(rvxiThreshold_Val_32f_C1IR));
    check(kEither, kC3, RVX_NAMED(rvxiThreshold_Val_32f_C3R), RVX_NAMED(rvxiThreshold_Val_32f_C3IR));
    check(kEither, kAC4, RVX_NAMED(rvxiThreshold_Val_32f_AC4R), RVX_NAMED(rvxiThreshold_Val_32f_AC4IR));
    // The replacement need not lie near the threshold: with a threshold of 10 and a replacement of
    // 3, a pixel of 12 becomes 3 and a pixel of 10 stays, because the comparison is strict.
    check(kGreater, kC1, RVX_NAMED(rvxiThreshold_GTVal_8u_C1R), RVX_NAMED(rvxiThreshold_GTVal_8u_C1IR));
    check(kGreater, kC3, RVX_NAMED(rvxiThreshold_GTVal_8u_C3R), RVX_NAMED(rvxiThreshold_GTVal_8u_C3IR));
    // The GTVal and LTVal groups have a C4 row beside the AC4 row, which the other groups in these
    // tables do not. The two layouts must not be exchanged, as the layout decides how many
    // constants the checks prepare and which channels they expect to change.
    check(kGreater, kC4, RVX_NAMED(rvxiThreshold_GTVal_8u_C4R), RVX_NAMED(rvxiThreshold_GTVal_8u_C4IR));
    check(kGreater, kAC4, RVX_NAMED(rvxiThreshold_GTVal_8u_AC4R), RVX_NAMED(rvxiThreshold_GTVal_8u_AC4IR));
    check(kGreater, kC1, RVX_NAMED(rvxiThreshold_GTVal_16u_C1R), RVX_NAMED(rvxiThreshold_GTVal_16u_C1IR));
    check(kGreater, kC3, RVX_NAMED(rvxiThreshold_GTVal_16u_C3R), RVX_NAMED(rvxiThreshold_GTVal_16u_C3IR));
    check(kGreater, kC4, RVX_NAMED(rvxiThreshold_GTVal_16u_C4R), RVX_NAMED(rvxiThreshold_GTVal_16u_C4IR));
    check(kGreater, kAC4, RVX_NAMED(rvxiThreshold_GTVal_16u_AC4R), RVX_NAMED(rvxiThreshold_GTVal_16u_AC4IR));
    check(kGreater, kC1, RVX_NAMED(rvxiThreshold_GTVal_16s_C1R), RVX_NAMED(rvxiThreshold_GTVal_16s_C1IR));
    check(kGreater, kC3, RVX_NAMED(rvxiThreshold_GTVal_16s_C3R), RVX_NAMED(rvxiThreshold_GTVal_16s_C3IR));
    check(kGreater, kC4, RVX_NAMED(rvxiThreshold_GTVal_16s_C4R), RVX_NAMED(rvxiThreshold_GTVal_16s_C4IR));
    check(kGreater, kAC4, RVX_NAMED(rvxiThreshold_GTVal_16s_AC4R), RVX_NAMED(rvxiThreshold_GTVal_16s_AC4IR));
    check(kGreater, kC1, RVX_NAMED(rvxiThreshold_GTVal_32f_C1R), RVX_NAMED(rvxiThreshold_GTVal_32f_C1IR));
    check(kGreater, kC3, RVX_NAMED(rvxiThreshold_GTVal_32f_C3R), RVX_NAMED(rvxiThreshold_GTVal_32f_C3IR));
    check(kGreater, kC4, RVX_NAMED(rvxiThreshold_GTVal_32f_C4R), RVX_NAMED(rvxiThreshold_GTVal_32f_C4IR));
    check(kGreater, kAC4, RVX_NAMED(rvxiThreshold_GTVal_32f_AC4R), RVX_NAMED(rvxiThreshold_GTVal_32f_AC4IR));
    // With a threshold of 10 and a replacement of 3, a pixel of 7 becomes 3 and a pixel of 10
    // stays. For float pixels the layouts part ways: checkReplace expects C1 to keep a NaN pixel,
    // and C3, C4 and AC4 to replace it.
    check(kLess, kC1, RVX_NAMED(rvxiThreshold_LTVal_8u_C1R), RVX_NAMED(rvxiThreshold_LTVal_8u_C1IR));
    check(kLess, kC3, RVX_NAMED(rvxiThreshold_LTVal_8u_C3R), RVX_NAMED(rvxiThreshold_LTVal_8u_C3IR));
    check(kLess, kC4, RVX_NAMED(rvxiThreshold_LTVal_8u_C4R), RVX_NAMED(rvxiThreshold_LTVal_8u_C4IR));
    check(kLess, kAC4, RVX_NAMED(rvxiThreshold_LTVal_8u_AC4R), RVX_NAMED(rvxiThreshold_LTVal_8u_AC4IR));
    check(kLess, kC1, RVX_NAMED(rvxiThreshold_LTVal_16u_C1R), RVX_NAMED(rvxiThreshold_LTVal_16u_C1IR));
    check(kLess, kC3, RVX_NAMED(rvxiThreshold_LTVal_16u_C3R), RVX_NAMED(rvxiThreshold_LTVal_16u_C3IR));
    check(kLess, kC4, RVX_NAMED(rvxiThreshold_LTVal_16u_C4R), RVX_NAMED(rvxiThreshold_LTVal_16u_C4IR));
    check(kLess, kAC4, RVX_NAMED(rvxiThreshold_LTVal_16u_AC4R), RVX_NAMED(rvxiThreshold_LTVal_16u_AC4IR));
    check(kLess, kC1, RVX_NAMED(rvxiThreshold_LTVal_16s_C1R), RVX_NAMED(rvxiThreshold_LTVal_16s_C1IR));
    check(kLess, kC3, RVX_NAMED(rvxiThreshold_LTVal_16s_C3R), RVX_NAMED(rvxiThreshold_LTVal_16s_C3IR));
    check(kLess, kC4, RVX_NAMED(rvxiThreshold_LTVal_16s_C4R), RVX_NAMED(rvxiThreshold_LTVal_16s_C4IR));
    check(kLess, kAC4, RVX_NAMED(rvxiThreshold_LTVal_16s_AC4R), RVX_NAMED(rvxiThreshold_LTVal_16s_AC4IR));
    check(kLess, kC1, RVX_NAMED(rvxiThreshold_LTVal_32f_C1R), RVX_NAMED(rvxiThreshold_LTVal_32f_C1IR));
    check(kLess, kC3, RVX_NAMED(rvxiThreshold_LTVal_32f_C3R), RVX_NAMED(rvxiThreshold_LTVal_32f_C3IR));
    check(kLess, kC4, RVX_NAMED(rvxiThreshold_LTVal_32f_C4R), RVX_NAMED(rvxiThreshold_LTVal_32f_C4IR));
    check(kLess, kAC4, RVX_NAMED(rvxiThreshold_LTVal_32f_AC4R), RVX_NAMED(rvxiThreshold_LTVal_32f_AC4IR));
}

/// Calls check(layout, apart, inPlace) for each pair that replaces the values beyond two thresholds.
inline void forEachTwoSidedPair(auto check) {
    // There is no sides argument, because these functions compare on both sides in one call. A
    // callback for this table thus takes one argument fewer than one for the other two, and the
    // sweep hands over its plain `pair` here instead of the wrapper that drops the tag.
    check(kC1, RVX_NAMED(rvxiThreshold_LTValGTVal_8u_C1R), RVX_NAMED(rvxiThreshold_LTValGTVal_8u_C1IR));
    check(kC3, RVX_NAMED(rvxiThreshold_LTValGTVal_8u_C3R), RVX_NAMED(rvxiThreshold_LTValGTVal_8u_C3IR));
    check(kAC4, RVX_NAMED(rvxiThreshold_LTValGTVal_8u_AC4R), RVX_NAMED(rvxiThreshold_LTValGTVal_8u_AC4IR));
    check(kC1, RVX_NAMED(rvxiThreshold_LTValGTVal_16u_C1R), RVX_NAMED(rvxiThreshold_LTValGTVal_16u_C1IR));
    check(kC3, RVX_NAMED(rvxiThreshold_LTValGTVal_16u_C3R), RVX_NAMED(rvxiThreshold_LTValGTVal_16u_C3IR));
    check(kAC4, RVX_NAMED(rvxiThreshold_LTValGTVal_16u_AC4R), RVX_NAMED(rvxiThreshold_LTValGTVal_16u_AC4IR));
    check(kC1, RVX_NAMED(rvxiThreshold_LTValGTVal_16s_C1R), RVX_NAMED(rvxiThreshold_LTValGTVal_16s_C1IR));
    check(kC3, RVX_NAMED(rvxiThreshold_LTValGTVal_16s_C3R), RVX_NAMED(rvxiThreshold_LTValGTVal_16s_C3IR));
    check(kAC4, RVX_NAMED(rvxiThreshold_LTValGTVal_16s_AC4R), RVX_NAMED(rvxiThreshold_LTValGTVal_16s_AC4IR));
    // The constants come as lower threshold, its replacement, upper threshold, its replacement. A
    // NaN pixel is neither above the upper threshold nor at least the lower one, so checkTwoSided
    // expects the lower replacement for it, in C1 as well as in the other layouts.
    check(kC1, RVX_NAMED(rvxiThreshold_LTValGTVal_32f_C1R), RVX_NAMED(rvxiThreshold_LTValGTVal_32f_C1IR));
    check(kC3, RVX_NAMED(rvxiThreshold_LTValGTVal_32f_C3R), RVX_NAMED(rvxiThreshold_LTValGTVal_32f_C3IR));
    check(kAC4, RVX_NAMED(rvxiThreshold_LTValGTVal_32f_AC4R), RVX_NAMED(rvxiThreshold_LTValGTVal_32f_AC4IR));
}

}  // namespace rvx::test::threshold
