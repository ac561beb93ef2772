// The Lanczos window as the resize weights and the remap kernels sample it: from a table, interpolated.
#pragma once

#include <array>
#include <cmath>
#include <numbers>

namespace rvx::resize {

namespace detail {
/// sin(pi x) / (pi x) for x = numerator / denominator, which is exactly 0 at the whole numbers above 0.
constexpr double sinc(int numerator, int denominator) {
    if (numerator == 0) return 1;
    const double angle = std::numbers::pi * (numerator % denominator) / denominator;
    double sine = 0, term = angle;
    for (int n = 2; n < 40; n += 2) sine += term, term *= -angle * angle / (n * (n + 1));
    return (numerator / denominator % 2 ? -sine : sine) / (std::numbers::pi * numerator / denominator);
}

}  // namespace detail

/// The kernel at `Scale` samples for each unit of distance. Rounding upward can take a distance just below Lobes to
/// the last sample, hence the spare zero behind it.
template <int Lobes, int Scale>
inline constexpr auto kLanczosSamples = [] {
    std::array<float, Lobes * Scale + 2> samples{};
    for (int i = 0; i < Lobes * Scale; ++i) samples[i] = float(detail::sinc(i, Scale) * detail::sinc(i, Lobes * Scale));
    return samples;
}();

/// The kernel, interpolated between its samples.
template <int Lobes, int Scale>
inline float lanczos(float distance) {
    const auto& samples = kLanczosSamples<Lobes, Scale>;
    if (distance >= Lobes) return 0;
    const int j = int(distance * Scale);
    return std::fma(std::fma(distance, float{Scale}, -float(j)), samples[j + 1] - samples[j], samples[j]);
}

}  // namespace rvx::resize
