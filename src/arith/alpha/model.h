// What all compositions share: the operations, the forms that they come in, and the terms of their formulas.
//
// A and B are the colours of the two sources, a and b their opacities. Callers can observe every grouping of
// floating-point operations in the formulas, so forms that are equal on paper stay apart.
#pragma once

#include <limits>

#include "simd/simd.h"

namespace rvx::alpha {

using simd::Vec;

/// In the order of RvxAlphaType, which lists them twice: for straight sources and then for premultiplied ones.
enum class Operation { over, in, out, atop, exclusive, plus };
inline constexpr int kOperations = 6;

enum class Form {
    pixel,  ///< AC4 pixels that carry their opacity
    pixelEnd,  ///< the same, behind the last whole group of pixels in a row
    planar,  ///< colour planes beside planes of opacities
    opacity,  ///< opacities alone
    opacityOverlapped,  ///< the same, where the destination row overlaps a source row
    constant,  ///< colours with two constant opacities
    constantAC4,  ///< the same, around the destination's alpha
};

struct Mode {
    Operation operation;
    bool premultiplied;
    Form form;
    /// The caller may round away from nearest, which must not carry a result at an end of the range past it.
    bool directed = true;

    constexpr bool is(auto... any) const { return ((operation == any) || ...); }
    constexpr bool isPixel() const { return form == Form::pixel || form == Form::pixelEnd; }
    constexpr bool isOpacity() const { return form == Form::opacity || form == Form::opacityOverlapped; }
    constexpr bool isConstant() const { return form == Form::constant || form == Form::constantAC4; }
    /// In and Out take no colour from the second source.
    constexpr bool showsSecond() const { return !is(Operation::in, Operation::out); }
    /// Over, In, Out, ATop and Xor of straight sources multiply three values; all else multiplies two at most.
    constexpr bool hasTripleProducts() const { return !premultiplied && !is(Operation::plus); }
    constexpr Mode inForm(Form other) const { return {operation, premultiplied, other, directed}; }
    constexpr Mode asPremultiplied() const { return {operation, true, form, directed}; }
};

template <class V>
struct Operands {
    V A, a, B, b;
};

template <class To, class T, int N>
RVX_INLINE Operands<Vec<To, N>> operandsAs(const Operands<Vec<T, N>>& p) {
    return {simd::convert<To>(p.A), simd::convert<To>(p.a), simd::convert<To>(p.B), simd::convert<To>(p.b)};
}

/// The opacity that stands for 1.
template <class T>
inline constexpr T kFull = std::is_integral_v<T> ? std::numeric_limits<T>::max() : T(1);

/// 1 / kFull and its square, each rounded once.
template <class T, class Real>
inline constexpr Real kPerFull = Real(1.0L / kFull<T>);
template <class T, class Real>
inline constexpr Real kPerFullSquared = Real(1.0L / (1.0L * kFull<T> * kFull<T>));

/// 1 - a.
template <class T, class V>
RVX_INLINE V complement(V a) {
    // GCC 12 would invert these lanes with an instruction that waits for the last value of its result's register.
    if constexpr (std::is_same_v<V, Vec<uint8_t>> || std::is_same_v<V, Vec<uint16_t>>)
        return subSaturated(V(kFull<T>), a);
    else return kFull<T> - a;
}

/// How much of the first source shows. The second source's share is 1 - a, where it shows at all, and 1 in Plus.
template <Mode M, class T, class V>
RVX_INLINE V firstShare(V b) {
    if constexpr (M.is(Operation::in, Operation::atop)) return b;
    else if constexpr (M.is(Operation::out, Operation::exclusive)) return complement<T>(b);
    else return V(kFull<T>);
}

/// The lanes of one channel of AC4 pixels.
template <int Channel, class T, int N = simd::kLanes<T>>
RVX_INLINE simd::Mask<T, N> channelLanes() {
    return simd::maskFromBits<T, N>(uint64_t{0x1111'1111'1111'1111} << Channel);
}

/// Each AC4 pixel's alpha in all four of its lanes.
template <class T>
RVX_INLINE Vec<T> spreadAlpha(Vec<T> pixels) {
    return simd::shuffle(pixels, [](int i) { return i | 3; });
}

/// AC4 pixels with an alpha of 1. A formula for straight colours turns that into the formula for the opacity.
template <class T>
RVX_INLINE Vec<T> madeOpaque(Vec<T> pixels) {
    return pixels | simd::generate<T>([](int i) { return i % 4 == 3 ? kFull<T> : 0; });
}

/// Composes with Formulas that have a `color` and an `opacity`.
template <Mode M, class Formulas, class T>
RVX_INLINE Vec<T> colorOrOpacity(const Operands<Vec<T>>& p) {
    if constexpr (M.isOpacity()) return Formulas::opacity(p);
    else if constexpr (M.isPixel()) return select(channelLanes<3, T>(), Formulas::opacity(p), Formulas::color(p));
    else return Formulas::color(p);
}

}  // namespace rvx::alpha
