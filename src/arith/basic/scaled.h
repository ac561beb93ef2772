// Sums, differences and products: the exact result times 2^-scaleFactor, halves rounded to even, saturated.
#pragma once

#include "arith/basic/entries.h"
#include "base/rounding.h"

namespace rvx::arith {

using simd::Vec;

/// Beyond this magnitude no scale factor changes any result of any operation but Exp.
constexpr int limited(int scaleFactor) { return std::clamp(scaleFactor, -40, 40); }

// A rule gives its result in two ways: `plain` stays in the lanes of its operands, and `shifted` divides the exact
// value by a power of two in wider lanes, ordered as simd::widenInBlocks leaves them.

/// Two operands leave so much room in signed lanes of twice their size that rounding cannot overflow.
template <class T>
RVX_INLINE auto roomy(Vec<T> v) {
    return simd::bitCast<simd::Signed<simd::Wider<T>>>(simd::widenInBlocks(v));
}

template <class W, int N>
RVX_INLINE Vec<W, N> shiftRoomy(Vec<W, N> exact, int shift) {
    return shiftSmallRightToEven(exact, std::min<int>(shift, 8 * sizeof(W) - 2));
}

/// A rule's `shifted<true>` may take any shift up to kSmallShifts<T>, and `shifted<false>` any shift at all.
struct Sum {
    template <class T>
    static constexpr int kSmallShifts = INT32_MAX;
    template <class T>
    RVX_INLINE static Vec<T> plain(Vec<T> a, Vec<T> b) {
        if constexpr (std::is_integral_v<T>) return simd::addSaturated(a, b);
        else return a + b;
    }
    template <bool Small, class T>
    RVX_INLINE static auto shifted(Vec<T> a, Vec<T> b, int shift) {
        return shiftRoomy(roomy(a) + roomy(b), shift);
    }
};

struct Difference {
    template <class T>
    static constexpr int kSmallShifts = INT32_MAX;
    template <class T>
    RVX_INLINE static Vec<T> plain(Vec<T> a, Vec<T> b) {
        if constexpr (std::is_integral_v<T>) return simd::subSaturated(a, b);
        else return a - b;
    }
    template <bool Small, class T>
    RVX_INLINE static auto shifted(Vec<T> a, Vec<T> b, int shift) {
        return shiftRoomy(roomy(a) - roomy(b), shift);
    }
};

struct Product {
    /// Up to this shift, the largest product plus half of 2^shift still fits its lane.
    template <class T>
    static constexpr int kSmallShifts = sizeof(T) == 1        ? 9
                                        : std::is_signed_v<T> ? 30
                                                              : 17;

    template <class T>
    RVX_INLINE static auto exact(Vec<T> a, Vec<T> b) {
        if constexpr (sizeof(T) == 1) return simd::widenInBlocks(a) * simd::widenInBlocks(b);
        else return simd::joinInBlocks(a * b, simd::mulHigh(a, b));
    }
    template <class T>
    RVX_INLINE static Vec<T> plain(Vec<T> a, Vec<T> b) {
        if constexpr (std::is_integral_v<T>) return simd::saturateInBlocks<T>(exact(a, b));
        else return a * b;
    }
    /// Any shift at least halves the product, so that it fits signed lanes, which narrow with no further clamp.
    template <bool Small, class T>
    RVX_INLINE static auto shifted(Vec<T> a, Vec<T> b, int shift) {
        const auto x = exact(a, b);
        return simd::bitCast<simd::Signed<simd::Wider<T>>>(Small ? shiftSmallRightToEven(x, shift)
                                                                 : shiftRightToEven(x, shift));
    }
};

template <class Rule>
struct Scaled {
    struct Plain {
        template <class T>
        RVX_INLINE Vec<T> operator()(Vec<T> a, Vec<T> b) const {
            return Rule::plain(a, b);
        }
    };
    template <bool Small>
    struct ShiftedRight {
        int shift;
        template <class T>
        RVX_INLINE Vec<T> operator()(Vec<T> a, Vec<T> b) const {
            return simd::saturateInBlocks<T>(Rule::template shifted<Small>(a, b, shift));
        }
    };
    /// What saturates before the shift would saturate after it too.
    struct ShiftedLeft {
        int shift;
        template <class T>
        RVX_INLINE Vec<T> operator()(Vec<T> a, Vec<T> b) const {
            return shiftLeftSaturated<T>(Rule::plain(a, b), shift);
        }
    };

    template <class T, class Layout>
    static constexpr Checks kChecks = {
        .beforePointers = whenWidened<Layout>(
            std::is_same_v<T, Rvx16u> && !std::is_same_v<Rule, Product> ? Checks::size : Checks::width)};

    template <class Layout, class T, class Right>
    static RvxStatus run(Size size, Rows<T> dst, Rows<const T> left, Right right) {
        mapRows<Layout, kMergeRows>(size, dst, Plain{}, left, right);
        return rvxStsNoError;
    }

    template <class Layout, class T, class Right>
    static RvxStatus run(Size size, Rows<T> dst, Rows<const T> left, Right right, int scaleFactor) {
        if (scaleFactor == 0) return run<Layout>(size, dst, left, right);
        if (scaleFactor > Rule::template kSmallShifts<T>)
            mapRows<Layout, kMergeRows>(size, dst, ShiftedRight<false>{scaleFactor}, left, right);
        else if (scaleFactor > 0) mapRows<Layout, kMergeRows>(size, dst, ShiftedRight<true>{scaleFactor}, left, right);
        else mapRows<Layout, kMergeRows>(size, dst, ShiftedLeft{-limited(scaleFactor)}, left, right);
        return rvxStsNoError;
    }
};

using Add = Scaled<Sum>;
using Sub = Scaled<Difference>;
using Mul = Scaled<Product>;

}  // namespace rvx::arith
