// The volume filter's job and divisions, and the paired route, whose instances for each division are compiled
// apart.
#pragma once

#include "base/rounding.h"
#include "filter/linear/division.h"
#include "simd/simd.h"
#include "volume/volume.h"

namespace rvx::volume::filtering {

using simd::Vec;

struct Job {
    Planes<const int16_t> src;
    Planes<int16_t> dst;
    int64_t width, height, depth;
    const int32_t* kernel;
    int64_t kernelWidth, kernelHeight, kernelDepth;
    /// How far the windows reach before the destination voxel: the kernel's sides less one, less the anchor.
    int64_t reachX, reachY, reachZ;
    filter::Divisor divisor;

    /// The value that meets tap q of window row r in window plane p: the kernel is flipped on all three axes.
    int32_t tap(int64_t p, int64_t r, int64_t q) const {
        return loadValue(kernel + ((kernelDepth - 1 - p) * kernelHeight + kernelHeight - 1 - r) * kernelWidth +
                         kernelWidth - 1 - q);
    }
};

// The divisions of the paired route, for 32-bit sums and for exact double ones. Both give what the integer rule gives.

template <int N>
RVX_INLINE Vec<int32_t, N> halvedToEven(Vec<int32_t, N> sums, int shift, double) {
    return shiftRightToEven(sums, shift);
}
template <int N>
RVX_INLINE Vec<int32_t, N> halvedToEven(Vec<double, N> sums, int, double scale) {
    return filter::roundExactly<int16_t>(sums * scale, filter::RoundRule::halfToEven);
}
template <int N>
RVX_INLINE Vec<int32_t, N> unchanged(Vec<int32_t, N> sums) {
    return sums;
}
template <int N>
RVX_INLINE Vec<int32_t, N> unchanged(Vec<double, N> sums) {
    return filter::roundExactly<int16_t>(sums, filter::RoundRule::towardZero);
}

/// The divisions of vectors of sums: a rounding shift for 2^k above 1, nothing for 1, and otherwise the sum in single
/// precision times the single-precision reciprocal, rounded in the current mode. The lanes that they give are 32-bit,
/// and saturate to the voxels.
struct Halved {
    int shift;
    double scale;
    RVX_INLINE auto operator()(auto sums) const { return halvedToEven(sums, shift, scale); }
};
struct Undivided {
    RVX_INLINE auto operator()(auto sums) const { return unchanged(sums); }
};
struct ByReciprocal {
    float reciprocal;
    RVX_INLINE auto operator()(auto sums) const {
        return roundSaturated<int32_t>(simd::convert<float>(sums) * reciprocal);
    }
};

/// The flipped taps of the paired route, two neighbours of a row in each 32-bit word, rows of `steps` words one after
/// another. Where the kernel's width and height are odd and known when compiling, `last` holds the words of its last
/// column instead, whose taps pair up down the column: word o + 1 of a plane takes the taps of rows o and o + 1, those
/// beyond the kernel 0.
struct PairedKernel {
    const int32_t* pairs;
    const int32_t* last;
    int64_t steps;
};

/// The paired route: kernels whose sums fit 32 bits, their taps packed in pairs; one instance for each division.
template <class ToIntegers>
void filterPaired(const Job& job, const PairedKernel& kernel, ToIntegers toIntegers);

}  // namespace rvx::volume::filtering
