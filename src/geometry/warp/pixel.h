// The pixel types of the warps, and access to single elements.
#pragma once

#include "base/layout.h"
#include "base/rounding.h"
#include "geometry/warp/spec.h"

namespace rvx::warp {

/// The type in which elements of type T are blended.
template <class T>
using Real = std::conditional_t<std::is_same_v<T, double>, double, float>;

/// Rounds in the current mode and saturates; NaN gives an integer type's lowest value.
template <class T, class R>
T toElement(R value) {
    if constexpr (std::is_floating_point_v<T>) return T(value);
    else return value > kLowest<T> ? T(std::rint(std::min<R>(value, kHighest<T>))) : kLowest<T>;
}

template <int N>
RVX_INLINE simd::Vec<int32_t, N> rounded(simd::Vec<float, N> values) {
    return simd::toInt32<simd::Rounding::current>(values);
}

/// Stores blended values as elements.
template <class T, int N, class Count = simd::Whole>
RVX_INLINE void storeElements(T* dst, simd::Vec<Real<T>, N> values, Count count = {}) {
    if constexpr (std::is_integral_v<T>) simd::storeAs(dst, rounded(values), count);
    else simd::store(dst, values, count);
}

/// Blends two elements, as the smooth edges do. The weights add up to 1, so no result needs saturating.
template <class T>
T mix(double own, double ownWeight, double other, double otherWeight) {
    if constexpr (std::is_unsigned_v<T>) return T(std::fma(other, otherWeight, std::fma(own, ownWeight, 0.5)));
    const double sum = std::fma(own, ownWeight, otherWeight * other);
    if constexpr (std::is_integral_v<T>) return T(sum > 0 ? sum + 0.5 : sum - 0.5);
    else return T(sum);
}

template <class T>
T elementOf(const std::byte* pixel, int channel) {
    return loadValue(reinterpret_cast<const T*>(pixel) + channel);
}

template <class T>
void setElement(std::byte* pixel, int channel, T value) {
    storeValue(reinterpret_cast<T*>(pixel) + channel, value);
}

/// Returns f.operator()<T, C>() for the element type and channel count of a specification.
template <class F>
auto withPixelType(const Spec& spec, F f) {
    const auto withChannels = [&]<class T>(T) {
        if (spec.numChannels() == 1) return f.template operator()<T, 1>();
        return spec.numChannels() == 3 ? f.template operator()<T, 3>() : f.template operator()<T, 4>();
    };
    switch (spec.dataType()) {
    case rvxDataType8u: return withChannels(Rvx8u{});
    case rvxDataType16u: return withChannels(Rvx16u{});
    case rvxDataType16s: return withChannels(Rvx16s{});
    case rvxDataType32f: return withChannels(Rvx32f{});
    default: return withChannels(Rvx64f{});
    }
}

}  // namespace rvx::warp
