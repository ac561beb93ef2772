// What the box filter and the window sums share: the work buffer's areas, and the size of a 32f band.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "base/byte_count.h"
#include "base/checks.h"
#include "base/geometry.h"

namespace rvx::filter::box {

/// The four areas of the work buffer, in bytes: band slots, the column-sum line, the ring (or a copy of the whole
/// ROI) and the ring's row pointers. Any data type other than 16u, 16s and 32f counts as 1-byte elements.
std::array<ByteCount, 4> bufferLayout(Size roi, Size mask, int dataType, int channels);

/// The bytes of one 32f band, or -1 when its element count exceeds 2^31 - 1.
int64_t borderSize32f(Size roi, Size mask, int channels);

namespace detail {
using Wide = unsigned __int128;

/// value rounded to its `bits` leading bits, half to even unless `sticky` says that a rest was dropped before; the
/// result times 2^shift.
inline Wide leadingBits(Wide value, int bits, bool sticky, int& shift) {
    int width = 0;
    for (Wide v = value; v; v >>= 1) ++width;
    shift = std::max(0, width - bits);
    if (shift == 0) return value;
    Wide kept = value >> shift;
    const Wide rest = value & ((Wide{1} << shift) - 1), half = Wide{1} << (shift - 1);
    if (rest > half || (rest == half && (sticky || (kept & 1)))) ++kept;
    if (kept >> bits) kept >>= 1, ++shift;
    return kept;
}
}  // namespace detail

/// The value of F nearest to numerator / denominator, the denominator rounded to F first, both to nearest whatever
/// the caller's rounding mode: the whole computation is in integers. The numerator must fit F's significand.
template <class F = float>
F quotientOf(uint64_t numerator, uint64_t denominator) {
    using detail::Wide;
    constexpr int kBits = std::numeric_limits<F>::digits, kScale = 2 * kBits + 2;
    int denominatorShift = 0, quotientShift = 0;
    const Wide d = detail::leadingBits(denominator, kBits, false, denominatorShift);
    // numerator * 2^kScale / d by long division, a bit of the quotient a step: no division routine of the runtime is
    // needed.
    const Wide dividend = Wide{numerator} << kScale;
    Wide quotient = 0, rest = 0;
    for (int bit = 127; bit >= 0; --bit) {
        rest = rest << 1 | ((dividend >> bit) & 1);
        quotient <<= 1;
        if (rest >= d) rest -= d, quotient |= 1;
    }
    const Wide q = detail::leadingBits(quotient, kBits, rest != 0, quotientShift);
    return std::ldexp(F(uint64_t(q)), quotientShift - kScale - denominatorShift);
}

/// The value of F nearest to 1 / area, the area rounded to F first.
template <class F = float>
F reciprocalOf(uint64_t area) {
    return quotientOf<F>(1, area);
}

/// The float nearest to a positive double, whatever the caller's rounding mode.
inline float nearestFloat(double value) {
    int exponent = 0, shift = 0;
    const double fraction = std::frexp(value, &exponent);
    const auto bits = detail::leadingBits(uint64_t(std::ldexp(fraction, 53)), 24, false, shift);
    return std::ldexp(float(uint64_t(bits)), exponent - 53 + shift);
}

/// For an odd area n, the nearest integer to S / n is floor((S + (n - 1) / 2) / n), and for every S up to 255 n it is the
/// high half of (S + (n - 1) / 2) M shifted right by `shift`. Where no 16-bit M is exact for all of them, M is 0.
struct ShortQuotient {
    uint16_t multiplier = 0;
    int shift = 0;
};

constexpr ShortQuotient shortQuotientOf(int64_t n) {
    const int64_t largest = 255 * n + (n - 1) / 2;
    if (n % 2 == 0 || largest > 0xFFFF) return {};
    // floor(x M / 2^k) = floor(x / n) for all x up to the largest when the largest times M n - 2^k is below 2^k.
    for (int k = 31; k >= 16; --k) {
        const int64_t power = int64_t{1} << k, m = (power + n - 1) / n;
        if (m <= 0xFFFF && largest * (m * n - power) < power) return {uint16_t(m), k - 16};
    }
    return {};
}

/// The checks that every bordered box filter makes in this order: pointers, steps, the ROI and the mask.
inline RvxStatus checkArguments(const void* pSrc, const void* pDst, const void* pBuffer, int srcStep, int dstStep,
                                RvxiSize roi, RvxiSize mask) {
    RVX_CHECK(notNull(pSrc, pDst, pBuffer));
    RVX_CHECK(positiveSteps(srcStep));
    RVX_CHECK(positiveSteps(dstStep));
    RVX_CHECK(require(roi.width >= 1, rvxStsBadSize));
    RVX_CHECK(require(roi.height >= 1, rvxStsBadSize));
    return require(mask.width >= 1 && mask.height >= 1, rvxStsBadMaskSize);
}

/// What the work buffer must hold for any path of the ROI, mask, data type and channel count.
ByteCount bufferBytes(Size roi, Size mask, int dataType, int channels);

}  // namespace rvx::filter::box
