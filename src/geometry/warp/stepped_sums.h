// Sums that step one addition a pixel, each rounded as a plain addition in the current mode, without waiting on one
// addition a pixel.
//
// Within a binade all doubles are multiples of its unit u. While a sum x and the next one stay in the binade, at least
// a unit from its ends, x + step rounds to x plus the same multiple d of u at every step (the multiple nearest to the
// step, or the one below or above it in a directed mode), unless the step lies exactly halfway between two multiples.
// So a run of sums there is x + k d, which one fused product and sum gives exactly, lane by lane. Where a sum would
// leave that part of the binade, one plain addition takes it across.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "simd/simd.h"

namespace rvx::warp {

namespace stepped {

/// How many sums from x on are x + k d, k = 1 to at most `most`, and the d; 0 where even the first addition leaves
/// the part of x's binade where that holds.
struct Run {
    int64_t length;
    double d;
};

inline Run runFrom(double x, double step, int64_t most) {
    const uint64_t exponent = std::bit_cast<uint64_t>(x) & 0x7FF0'0000'0000'0000;
    // Zeros, subnormals, the smallest binades, infinities and NaN take one addition at a time.
    if (exponent <= uint64_t{53} << 52 || exponent == 0x7FF0'0000'0000'0000) return {0, 0};
    const double low = std::bit_cast<double>(exponent), unit = std::bit_cast<double>(exponent - (uint64_t{52} << 52));
    const double first = low + unit, last = 2 * low - unit;  // exact
    const auto inner = [&](double v) {
        return std::abs(v) >= first && std::abs(v) <= last && std::signbit(v) == std::signbit(x);
    };
    const double next = x + step;
    if (!inner(next)) return {0, 0};
    const double d = next - x;  // exact: both lie in one binade
    if (std::abs(step - d) == unit / 2) return {0, 0};  // halfway: ties to even would alternate
    if (d == 0) return {inner(x) ? most : 0, d};
    // The sums move away from zero or toward it; as many as stay within [first, last].
    const double a = std::abs(x), e = std::signbit(x) ? -d : d;
    const double room = e > 0 ? last - a : a - first;  // exact: within the binade
    int64_t k = int64_t(std::min(std::floor(room / std::abs(e)), double(most)));
    while (k > 0 && !inner(std::fma(double(k), d, x))) --k;
    return {k, d};
}

}  // namespace stepped

/// The sums x, x + step, (x + step) + step, ... of a row, written a stretch at a time. A run found in one stretch
/// carries on into the next, so that a row looks for its runs once, not once a stretch.
class SteppedSums {
public:
    /// The sums of a row of `count` from x on.
    SteppedSums(double x, double step, int64_t count) : x_(x), step_(step), left_(count) {}

    /// Writes the next `count` sums to `out`; the 15 doubles after them may be overwritten too.
    void write(int64_t count, double* out) {
        using Doubles = simd::Vec<double, 16>;
        const Doubles lanes = simd::iota<double, 16>();
        for (int64_t i = 0; i < count;) {
            if (run_ == 0) {
                const stepped::Run run = stepped::runFrom(x_, step_, left_);
                if (run.length == 0) {
                    out[i++] = x_;
                    x_ += step_;
                    --left_;
                    continue;
                }
                run_ = run.length, d_ = run.d;
            }
            const int64_t length = std::min(run_, count - i);
            for (int64_t k = 0; k < length; k += 16)
                simd::store(out + i + k, simd::fma(lanes + double(k), d_, Doubles(x_)));
            // Exact: the sums of a run are x + k d.
            x_ = std::fma(double(length), d_, x_);
            run_ -= length, left_ -= length, i += length;
        }
    }

    /// The sum after those written.
    double next() const { return x_; }

private:
    double x_, step_, d_ = 0;
    int64_t left_, run_ = 0;
};

}  // namespace rvx::warp
