// The transforms by their definition.
#pragma once

#include <rvxip/types.h>

#include <complex>
#include <numbers>
#include <vector>

namespace rvx::test {

using Exact = std::complex<long double>;

class DirectSum {
public:
    DirectSum(int length, bool inverse, RvxFftFlag flag) : roots_(length) {
        const bool divides = flag == (inverse ? rvxFftDivInvByN : rvxFftDivFwdByN);
        scale_ = flag == rvxFftDivBySqrtN ? 1 / std::sqrt((long double)length) : divides ? 1.0L / length : 1;
        for (int k = 0; k < length; ++k)
            roots_[k] = std::polar(1.0, (inverse ? 2 : -2) * std::numbers::pi * k / length);
    }

    /// Bin k of the sequence x(0), x(1), ...
    template <class Sequence>
    Exact bin(int64_t k, Sequence x) const {
        long double re = 0, im = 0;
        for (size_t n = 0; n < roots_.size(); ++n) {
            const Exact value = x(int(n)), root = roots_[n * k % roots_.size()];
            re += value.real() * root.real() - value.imag() * root.imag();
            im += value.real() * root.imag() + value.imag() * root.real();
        }
        return Exact(re, im) * scale_;
    }

    /// The size of a bin of noise whose samples have size 1.
    double gain() const { return double(scale_) * std::sqrt(double(roots_.size())); }

private:
    std::vector<std::complex<double>> roots_;
    long double scale_;
};

/// Bin k of the full spectrum, from a Pack spectrum at(0), at(1), ...
template <class Floats>
Exact unpacked(int k, int length, Floats at) {
    if (k == 0 || 2 * k == length) return at(k == 0 ? 0 : length - 1);
    if (2 * k < length) return {at(2 * k - 1), at(2 * k)};
    return {at(2 * (length - k) - 1), -at(2 * (length - k))};
}

/// Bin (v, u) of the full spectrum, from a Pack image at(x, y).
template <class Floats>
Exact unpacked(int u, int v, RvxiSize size, Floats at) {
    const auto [width, height] = size;
    if (u == 0 || 2 * u == width) return unpacked(v, height, [&](int y) { return at(u == 0 ? 0 : width - 1, y); });
    return unpacked(u, width, [&](int x) { return at(x, 2 * u < width ? v : (height - v) % height); });
}

}  // namespace rvx::test
