// What the cubic rows of every step width share: where a position's taps start, its weights, and the sums of a window.
//
// A window is four rows by four columns of taps, from one before the base index to two beyond it. How a kernel groups
// its sixteen products is part of its results.
#pragma once

#include "geometry/warp/cubic_matrix.h"
#include "geometry/warp/pixel.h"
#include "geometry/warp/tile.h"
#include "simd/simd.h"

namespace rvx::warp::cubic {

/// How a position's base index is found. Each keeps the fraction v - base within [0, 1], except where it is clamped.
enum class Base {
    truncated,  ///< Toward zero; callers clamp it, which makes it the floor.
    floor,
    belowHalf,  ///< The nearest whole number to v - 0.5, ties to even: an odd whole v gets v - 1 and the fraction 1.
    wholeOrBelowHalf,  ///< A whole v itself, else as belowHalf.
};

/// How the weight polynomials are evaluated.
enum class Form {
    horner,
    powers,
};

template <class V>
RVX_INLINE V fused(V a, V b, V c) {
    if constexpr (std::is_floating_point_v<V>) return std::fma(a, b, c);
    else return simd::fma(a, b, c);
}

template <Base kBase, class V>
RVX_INLINE V baseOf(V v) {
    if constexpr (std::is_floating_point_v<V>) {
        if constexpr (kBase == Base::truncated) return std::trunc(v);
        else if constexpr (kBase == Base::floor) return std::floor(v);
        else {
            // Taken as the default rounding mode takes it, whatever the caller's.
            const V below = __builtin_roundeven(v - V(0.5));
            return kBase == Base::wholeOrBelowHalf && v == std::floor(v) ? v : below;
        }
    } else {
        using simd::Rounding;
        if constexpr (kBase == Base::truncated) return simd::round<Rounding::towardZero>(v);
        else if constexpr (kBase == Base::floor) return simd::round<Rounding::down>(v);
        else {
            const V below = simd::round<Rounding::nearest>(v - 0.5);
            if constexpr (kBase == Base::belowHalf) return below;
            else return simd::select(v == simd::round<Rounding::down>(v), v, below);
        }
    }
}

template <class V>
using Weights = std::array<V, 4>;

/// The weights of the four taps for the fraction t.
template <Form kForm, class R, class V>
RVX_INLINE Weights<V> weightsOf(V t, const CubicMatrix<R>& m) {
    Weights<V> w;
    if constexpr (kForm == Form::horner) {
        for (int k = 0; k < 4; ++k) w[k] = fused(fused(fused(t, V(m[0][k]), V(m[1][k])), t, V(m[2][k])), t, V(m[3][k]));
        return w;
    } else {
        const V t2 = t * t, t3 = t * t2;
        for (int k = 0; k < 4; ++k)
            w[k] = fused(t3, V(m[0][k]), fused(t2, V(m[1][k]), fused(t, V(m[2][k]), V(m[3][k]))));
        return w;
    }
}

/// The smallest and largest source column and row that a kind of border lets a row read.
struct Frame {
    int64_t left, top, right, bottom;

    static Frame of(const Spec& spec) {
        const Border border = spec.border;
        const bool all = border.inMemory(rvxBorderInMem), transparent = border.kind() == rvxBorderTransparent;
        const auto low = [&](int side) -> int64_t { return all || (transparent && border.inMemory(side)) ? -1 : 0; };
        const auto high = [&](int side, int64_t length) { return length - (all || border.inMemory(side) ? 0 : 1); };
        return {low(rvxBorderInMemLeft), low(rvxBorderInMemTop), high(rvxBorderInMemRight, spec.srcSize.width),
                high(rvxBorderInMemBottom, spec.srcSize.height)};
    }
};

/// The rows of a specification of element type T and C channels, with steps that fit in 31 bits (cubic_rows.h). Each
/// pixel type compiles on its own, as this folder's CMakeLists.txt lists them.
template <class T, int C>
RowKernel cubicKernelFor(const Spec& spec);

}  // namespace rvx::warp::cubic

namespace rvx::warp::wide {

enum class Kind { clamped, replicated, constant };  ///< How an edge pixel finds its taps.

/// The rows with a step beyond 31 bits (cubic_wide.h) of the pixel types of integers, or of floats, whose edge pixels
/// find their taps as kKind says. Each compiles on its own, as this folder's CMakeLists.txt lists them.
template <Kind kKind, bool kFloats>
RowKernel wideKernelFor(const Spec& spec);

}  // namespace rvx::warp::wide
