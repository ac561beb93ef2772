// The comparison, counting and binary exports, for the tables of cases and the sweep.
#pragma once

#include <rvxip/compare.h>

#include <cmath>
#include <vector>

#include "support/call.h"
#include "support/layout.h"

namespace rvx::test::compare {

/// The last argument is an operator or a tolerance.
template <class Last>
std::vector<Last> lastArguments() {
    if constexpr (std::is_same_v<Last, float>) return {-0.0f, 0.5, 1, INFINITY, NAN};
    else return {rvxCmpLess, rvxCmpLessEq, rvxCmpEq, rvxCmpGreaterEq, rvxCmpGreater};
}

/// Calls check(layout, compare) for each export that compares two images.
inline void forEachImageCompare(auto check) {
    check(kC1, RVX_NAMED(rvxiCompare_8u_C1R));
    check(kC3, RVX_NAMED(rvxiCompare_8u_C3R));
    check(kC4, RVX_NAMED(rvxiCompare_8u_C4R));
    check(kAC4, RVX_NAMED(rvxiCompare_8u_AC4R));
    check(kC1, RVX_NAMED(rvxiCompare_16u_C1R));
    check(kC3, RVX_NAMED(rvxiCompare_16u_C3R));
    check(kC4, RVX_NAMED(rvxiCompare_16u_C4R));
    check(kAC4, RVX_NAMED(rvxiCompare_16u_AC4R));
    check(kC1, RVX_NAMED(rvxiCompare_16s_C1R));
    check(kC3, RVX_NAMED(rvxiCompare_16s_C3R));
    check(kC4, RVX_NAMED(rvxiCompare_16s_C4R));
    check(kAC4, RVX_NAMED(rvxiCompare_16s_AC4R));
    check(kC1, RVX_NAMED(rvxiCompare_32f_C1R));
    check(kC3, RVX_NAMED(rvxiCompare_32f_C3R));
    check(kC4, RVX_NAMED(rvxiCompare_32f_C4R));
    check(kAC4, RVX_NAMED(rvxiCompare_32f_AC4R));
    check(kC1, RVX_NAMED(rvxiCompareEqualEps_32f_C1R));
    check(kC3, RVX_NAMED(rvxiCompareEqualEps_32f_C3R));
    check(kC4, RVX_NAMED(rvxiCompareEqualEps_32f_C4R));
    check(kAC4, RVX_NAMED(rvxiCompareEqualEps_32f_AC4R));
}

/// Calls check(layout, compare) for each export that compares an image with constants.
inline void forEachConstantCompare(auto check) {
    check(kC1, RVX_NAMED(rvxiCompareC_8u_C1R));
    check(kC3, RVX_NAMED(rvxiCompareC_8u_C3R));
    check(kC4, RVX_NAMED(rvxiCompareC_8u_C4R));
    check(kAC4, RVX_NAMED(rvxiCompareC_8u_AC4R));
    check(kC1, RVX_NAMED(rvxiCompareC_16u_C1R));
    check(kC3, RVX_NAMED(rvxiCompareC_16u_C3R));
    check(kC4, RVX_NAMED(rvxiCompareC_16u_C4R));
    check(kAC4, RVX_NAMED(rvxiCompareC_16u_AC4R));
    check(kC1, RVX_NAMED(rvxiCompareC_16s_C1R));
    check(kC3, RVX_NAMED(rvxiCompareC_16s_C3R));
    check(kC4, RVX_NAMED(rvxiCompareC_16s_C4R));
    check(kAC4, RVX_NAMED(rvxiCompareC_16s_AC4R));
    check(kC1, RVX_NAMED(rvxiCompareC_32f_C1R));
    check(kC3, RVX_NAMED(rvxiCompareC_32f_C3R));
    check(kC4, RVX_NAMED(rvxiCompareC_32f_C4R));
    check(kAC4, RVX_NAMED(rvxiCompareC_32f_AC4R));
    check(kC1, RVX_NAMED(rvxiCompareEqualEpsC_32f_C1R));
    check(kC3, RVX_NAMED(rvxiCompareEqualEpsC_32f_C3R));
    check(kC4, RVX_NAMED(rvxiCompareEqualEpsC_32f_C4R));
    check(kAC4, RVX_NAMED(rvxiCompareEqualEpsC_32f_AC4R));
}

/// Calls check(layout, count) for each export that counts the values in a range.
inline void forEachCount(auto check) {
    check(kC1, RVX_NAMED(rvxiCountInRange_8u_C1R));
    check(kC3, RVX_NAMED(rvxiCountInRange_8u_C3R));
    check(kAC4, RVX_NAMED(rvxiCountInRange_8u_AC4R));
    check(kC1, RVX_NAMED(rvxiCountInRange_32f_C1R));
    check(kC3, RVX_NAMED(rvxiCountInRange_32f_C3R));
    check(kAC4, RVX_NAMED(rvxiCountInRange_32f_AC4R));
}

/// Calls check(pack, expand) for each export that packs an image into bits, with the export that expands it.
inline void forEachBinaryPair(auto check) {
    check(RVX_NAMED(rvxiGrayToBin_8u1u_C1R), RVX_NAMED(rvxiBinToGray_1u8u_C1R));
    check(RVX_NAMED(rvxiGrayToBin_16u1u_C1R), RVX_NAMED(rvxiBinToGray_1u16u_C1R));
    check(RVX_NAMED(rvxiGrayToBin_16s1u_C1R), RVX_NAMED(rvxiBinToGray_1u16s_C1R));
    check(RVX_NAMED(rvxiGrayToBin_32f1u_C1R), RVX_NAMED(rvxiBinToGray_1u32f_C1R));
}

}  // namespace rvx::test::compare
