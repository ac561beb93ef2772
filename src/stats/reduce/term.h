// What a reduction takes from each element of one image, or from each pair of elements of two.
#pragma once

#include <array>

#include "base/geometry.h"
#include "base/rows.h"
#include "simd/simd.h"

namespace rvx::stats {

enum class Term {
    value,  ///< b
    magnitude,  ///< |b|
    square,  ///< b * b
    distance,  ///< |a - b|
    squaredDistance,  ///< (a - b) * (a - b)
    product,  ///< a * b
};

/// The images of a reduction. A single image is given as both, and loads that no term uses compile to nothing.
template <class T>
struct Sources {
    Rows<const T> a, b;

    Sources(Rows<const T> first, Rows<const T> second) : a(first), b(second) {}
    Sources(Rows<const T> only) : a(only), b(only) {}
    /// The same images from element x of row y on.
    Sources from(int64_t x, int64_t y) const { return {a.from(x, y), b.from(x, y)}; }
    bool isContiguous(int64_t rowElements) const { return a.isContiguous(rowElements) && b.isContiguous(rowElements); }
};

/// The term before any squaring. Magnitudes of integers are unsigned, so that |-32768| and 32767 - -32768 fit.
template <Term Kind, class T, int N>
RVX_INLINE auto measure(simd::Vec<T, N> a, simd::Vec<T, N> b) {
    static_assert(Kind != Term::product);
    if constexpr (Kind == Term::value || Kind == Term::square) return b;
    else if constexpr (std::is_floating_point_v<T>) return abs(Kind == Term::magnitude ? b : a - b);
    else if constexpr (Kind == Term::magnitude) return simd::bitCast<simd::Unsigned<T>>(abs(b));
    else return absDifference(a, b);
}

/// The `Count` lanes from `First` on, moved to the front. The other lanes are undefined.
template <int First, int Count, class T, int N>
RVX_INLINE simd::Vec<T> lanesFrom(simd::Vec<T, N> v) {
    return simd::shuffle<simd::kLanes<T>>(v, [](int i) { return i < Count ? First + i : -1; });
}

/// One value for each channel.
template <class T>
using PerChannel = std::array<T, 4>;

/// The results of a reduction with several terms, which share one pass over the images.
template <size_t Terms>
using Sums = std::array<PerChannel<double>, Terms>;

/// Writes a caller's result array.
template <class T, class Value>
void storeChannels(T* results, const PerChannel<Value>& values, int channels) {
    for (int c = 0; c < channels; ++c) storeValue(results + c, T(values[c]));
}

}  // namespace rvx::stats
