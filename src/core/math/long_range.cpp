/*
 * Computes the cosine of a huge double and holds the sine table that the header's float code
 * reads. The cosine comes from a 128-bit fraction of a turn, split into a table index and a small
 * rest, then expanded around the table point. Rounding errors travel separately from the main sum
 * until the last addition.
 */
#include "core/math/long_range.h"

#include "core/math/polynomial.h"

namespace rvx::math {

constinit const std::array<Tangent<float>, 256> ownSinTable_32f = makeSinTable_32f();
constexpr auto ownCosTab512_64f = makeCosTable_64f();

double ownCosLargeArg_64f(double x) {
    using std::fma;
    const auto limb = [shift = exponentOf(x) + 138](int i) -> uint64_t { return ownTwoOverPiBits(shift - 32 * i); };
    const uint64_t high = significandOf(x) >> 32, low = significandOf(x) & 0xFFFFFFFF;
    // Columns 2 to 5 of the product are the first 128 bits of the fraction of a turn.
    uint64_t column[6]{}, carry = high * limb(0) >> 32;
    for (int i = 2; i < 6; ++i) {
        // With a 53-bit significand, high is below 2^21, so this sum cannot overflow 64 bits. What
        // column 5 carries out is whole turns and is dropped.
        const uint64_t sum = (low * limb(i) & 0xFFFFFFFF) + high * limb(i - 1) + (low * limb(i - 1) >> 32) + carry;
        column[i] = sum & 0xFFFFFFFF;
        carry = sum >> 32;
    }
    const uint64_t upper = column[5] << 32 | column[4], lower = column[3] << 32 | column[2];
    const auto piece = [](uint64_t bits, double unit) { return double(int64_t(bits)) * unit; };
    // The added 1 is a whole turn that the index mask removes: a quarter turn gives 1.25 * 512 =
    // 640, and 640 & 511 = 128. Pieces of 52, 52 and 24 bits each convert exactly.
    const auto [index, rest] =
        angleOfTurns<512>(1 + piece(upper >> 12, 0x1p-52), piece((upper & 0xFFF) << 40 | lower >> 24, 0x1p-104),
                          piece(lower & 0xFFFFFF, 0x1p-128), Split{6.283185307179586, 2.4492935982947064e-16});

    const Tangent<double>& point = ownCosTab512_64f[index];
    const double r = rest.hi, r2 = r * r, slope = point.slope.lo + point.slope.hi;
    const auto [main, lost] = alongTangent(point, r);
    // This is sin(r) - r, and cosExcess is cos(r) - 1; both omit the leading term already in main.
    const double sinExcess = fma(0.008333322932609515, r2, -0.1666666666665455) * r2 * r;
    const double cosExcess = horner(r2, -0.0013888875887985619, 0.041666666666651524, -0.5) * r2;
    // rest.lo is too small for more than a first-order term: it is multiplied by the derivative at
    // r, slope - r * value.
    return main + (fma(cosExcess, point.value.hi, fma(sinExcess, slope, lost)) +
                   fma(rest.lo, fma(-r, point.value.hi, slope), point.value.lo));
}

}  // namespace rvx::math
