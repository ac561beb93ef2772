/*
 * Filters windows with a 16-bit integer kernel and divides each sum to give an integer pixel.
 * withDivision turns a Scaling or a Quotient into a callable on vectors of sums, and filterInTiles
 * receives it together with a lambda that sums one tile. Those sums are 32-bit integers from
 * sumPairs, or doubles from sumChain when the caller asks for wide ones.
 */
#include "filter/linear/division.h"

#include "filter/linear/tiles.h"

namespace rvx::filter {
namespace {

using simd::Rounding;
using simd::Vec;

// Wide sums are whole doubles, and the integer steps after them have 64 bits.

template <int N>
RVX_INLINE Vec<int32_t, N> asInteger(Vec<int32_t, N> sums) {
    return sums;
}

template <int N>
RVX_INLINE Vec<int64_t, N> asInteger(Vec<double, N> whole) {
    return simd::toInt64(whole);
}

template <class Int, Rounding R, int N>
RVX_INLINE Vec<Int, N> toInteger(Vec<float, N> v) {
    // The 64-bit case rounds while still in float; widening the whole result to double is exact,
    // so no second rounding occurs.
    if constexpr (sizeof(Int) == 4) return simd::toInt32<R>(v);
    else return asInteger(simd::convert<double>(simd::round<R>(v)));
}

template <class Int, int N>
RVX_INLINE Vec<Int, N> shifted(Vec<Int, N> x, int shift, RoundRule rule) {
    if (rule == RoundRule::halfToEven) return shiftRightToEven(x, shift);
    // For x = 10 and a shift of 2, adding 2 first gives 3, while towardZero gives 2. The added
    // half needs a shift of at least 1, and Int{1} keeps it in 64 bits for wide sums.
    return (x + (rule == RoundRule::towardZero ? 0 : Int{1} << (shift - 1))) >> shift;
}

template <class Int, int N>
RVX_INLINE Vec<Int, N> corrected(Vec<Int, N> estimate, Vec<Int, N> x, Int divisor, RoundRule rule) {
    // The estimate can only be raised by one, never lowered, so it must not exceed the true
    // quotient.
    const Vec<Int, N> remainder = x - estimate * divisor;
    // A remainder equal to the divisor means the float product fell just short of a whole
    // quotient: for 12 / 6 an estimate of 1 leaves 6 and becomes 2.
    if (rule == RoundRule::towardZero) return simd::select(remainder == divisor, estimate + 1, estimate);
    // For 15 / 6 the estimate 2 leaves 3, a tie: halfToEven keeps the even 2, and the remaining
    // rule goes up to 3. For 21 / 6 the odd estimate 3 goes up to 4 under both.
    const Vec<Int, N> tieGoesUp = rule == RoundRule::halfToEven ? estimate & 1 : Vec<Int, N>(1);
    return simd::select(remainder + tieGoesUp > divisor / 2, estimate + 1, estimate);
}

template <Scaling::Method M>
using MethodIs = std::integral_constant<Scaling::Method, M>;

template <class T, class Sum, int N, Scaling::Method M>
RVX_INLINE Vec<int32_t, N> divide(Vec<Sum, N> sums, const Scaling& by, MethodIs<M>) {
    using enum Scaling::Method;
    using Int = simd::Signed<Sum>;
    Vec<Int, N> quotient;
    if constexpr (M == shift) {
        quotient = shifted(asInteger(sums), by.shift, by.rule);
    } else {
        const Vec<float, N> product = simd::fma(simd::convert<float>(sums), by.reciprocal, by.bias);
        // This method rounds in the floating-point mode in force when it runs, so its results
        // depend on that mode.
        if constexpr (M == Scaling::Method::product) quotient = toInteger<Int, Rounding::current>(product);
        else quotient = toInteger<Int, Rounding::towardZero>(product);
        // The remainder is taken from the integer sums, not from their float conversions, which
        // may already have been rounded.
        if constexpr (M == correctedProduct) quotient = corrected(quotient, asInteger(sums), Int(by.divisor), by.rule);
    }
    // The offset is added before narrowing, so for wide sums the addition has 64 bits.
    return simd::saturate<int32_t>(quotient + by.offset);
}

/// A quotient that does not saturate is either a tie or further from one than a double's error.
template <class T, class Sum, int N>
RVX_INLINE Vec<int32_t, N> divide(Vec<Sum, N> sums, const Quotient& by) {
    // With viaFloat the sum is first rounded to float and the bias added there, so the double
    // division starts from that rounded value; without it the bias plays no part.
    const Vec<double, N> dividend =
        by.viaFloat ? simd::convert<double>(simd::convert<float>(sums) + by.bias) : simd::convert<double>(sums);
    return roundExactly<T>(dividend / by.divisor, by.rule, by.offset);
}

/// Calls f with the division of vectors of sums. A scaling's method is chosen here, once and not for every vector.
template <class T, class F>
void withDivision(const Scaling& by, F f) {
    const auto by_ = [&]<Scaling::Method M>() {
        f([by](auto sums) RVX_INLINE_LAMBDA { return divide<T>(sums, by, MethodIs<M>{}); });
    };
    using enum Scaling::Method;
    // A new method needs a case here, or f is not called and nothing is filtered.
    switch (by.method) {
    case shift: return by_.template operator()<shift>();
    case product: return by_.template operator()<product>();
    case truncatedProduct: return by_.template operator()<truncatedProduct>();
    case correctedProduct: return by_.template operator()<correctedProduct>();
    }
}

template <class T, class F>
void withDivision(const Quotient& by, F f) {
    f([by](auto sums) RVX_INLINE_LAMBDA { return divide<T>(sums, by); });
}

}  // namespace

template <class T, class Division>
void sumAndDivide(const Windows<T>& windows, Rows<T> dst, const Kernel<int16_t>& kernel, const Division& division,
                  bool wide) {
    constexpr int kFew = simd::kLanes<int32_t>;
    // The generic lambda is compiled once per division method, so the tile loops contain no branch
    // on it.
    withDivision<T>(division, [&](const auto toIntegers) {
        if (wide) {
            const auto sumTile = [&](const Windows<T>& part, Rows<double> sums, int64_t) {
                sumChain(part, kernel, {kernel.width}, sums);
            };
            filterInTiles<double, kFew>(windows, dst, sumTile, toIntegers);
        } else {
            const auto sumTile = [&](const Windows<T>& part, Rows<int32_t> sums, int64_t) {
                sumPairs(part, kernel, sums);
            };
            // A Quotient divides in doubles, so its blocks are sized by 32-bit lanes rather than
            // by the narrower pixels.
            constexpr int N = std::is_same_v<Division, Scaling> ? simd::kLanes<T> : 2 * kFew;
            filterInTiles<int32_t, N>(windows, dst, sumTile, toIntegers, kFloatRowsTogether);
        }
    });
}

template void sumAndDivide(const Windows<uint8_t>&, Rows<uint8_t>, const Kernel<int16_t>&, const Scaling&, bool);
template void sumAndDivide(const Windows<uint8_t>&, Rows<uint8_t>, const Kernel<int16_t>&, const Quotient&, bool);
template void sumAndDivide(const Windows<int16_t>&, Rows<int16_t>, const Kernel<int16_t>&, const Scaling&, bool);
template void sumAndDivide(const Windows<int16_t>&, Rows<int16_t>, const Kernel<int16_t>&, const Quotient&, bool);

}  // namespace rvx::filter
