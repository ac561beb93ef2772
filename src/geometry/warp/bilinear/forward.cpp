// The closed-form inverse of a bilinear map, which the forward warp and the quadrangle warp share.
#include "geometry/warp/bilinear/warp.h"
#include "simd/simd.h"

namespace rvx::warp {

// Turns the map of `rect` onto `q` into coefficients of three forms linear in the destination
// pixel, which ownBilinearInverseRow_64f evaluates along a row. Parallel sides pick the kind: with
// no parallel pair a point takes a square root, with one pair a quotient, with both the forms
// alone. Both sides of `rect` must be nonzero, since alpha and beta divide by them.
BilinearInverse ownBilinearInverseSetup_64f(const Bounds& rect, const Quad& q) {
    const double x0 = rect.low.x, y0 = rect.low.y, X0 = q[0].x, Y0 = q[0].y;
    const double w = rect.high.x - x0, h = rect.high.y - y0;
    const Position e01 = q[1] - q[0], e12 = q[2] - q[1], e32 = q[3] - q[2], e03 = q[0] - q[3];
    const double sx = e32.x + e01.x, sy = e32.y + e01.y;
    const double k = std::fma(e01.y, e03.x, -(e03.y * e01.x));
    // Opposite sides that are parallel up to rounding count as parallel.
    const auto difference = [](double p, double q) { return nearlyEqual(p, q, p - q) ? 0.0 : q - p; };
    const double e1 = difference(e32.y * e01.x, e32.x * e01.y), e2 = difference(e03.x * e12.y, e03.y * e12.x);
    const double alpha = e1 / w, beta = e2 / h;

    BilinearInverse inv{};
    inv.clockwise = isClockwise(q);
    // Kind 0 solves a quadratic, and the sign of e1 against the winding picks its root. With p =
    // -0.5 and h = -2 the square root is 1.5 and the roots are 1 and -2; on a rectangle of width 1
    // only the first fits.
    inv.rootSign = inv.clockwise ? e1 > 0 : e1 < 0;
    // Form p takes t[0] to t[2], h takes t[4], t[6] and t[8], m takes t[5], t[7] and t[9]; t[10]
    // is the corner coordinate added to a root or quotient.
    double(&t)[11] = inv.t;
    if (e1 != 0 && e2 != 0) {
        inv.kind = 0;
        const double twice = alpha + alpha;
        t[0] = -sy / twice, t[1] = sx / twice;
        t[2] = std::fma(-t[1], Y0, std::fma(-t[0], X0, -k / twice));
        t[3] = -alpha / beta, t[4] = (e03.y * w) / alpha, t[5] = -sy / beta, t[6] = (-e03.x * w) / alpha;
        t[7] = sx / beta;
        t[8] = negatedFma(t[4], X0, t[6] * Y0), t[9] = y0 - std::fma(t[5], X0, t[7] * Y0), t[10] = x0;
    } else if (e1 == 0 && e2 != 0) {
        inv.kind = 1;
        t[0] = sy, t[1] = -sx, t[2] = std::fma(sx, Y0, std::fma(-sy, X0, k)), t[3] = 0;
        t[4] = -e03.y * w, t[5] = -sy / beta, t[6] = e03.x * w, t[7] = sx / beta;
        t[8] = negatedFma(t[4], X0, t[6] * Y0), t[9] = y0 - std::fma(t[5], X0, t[7] * Y0), t[10] = x0;
    } else if (e1 != 0) {
        inv.kind = 2;
        t[0] = sy, t[1] = -sx, t[2] = std::fma(-sy, X0, negatedFma(-sx, Y0, k)), t[3] = 0;
        t[4] = -sy / alpha, t[5] = e01.y * h, t[6] = sx / alpha, t[7] = -(e01.x * h);
        t[8] = x0 - std::fma(t[4], X0, t[6] * Y0), t[9] = negatedFma(t[5], X0, t[7] * Y0), t[10] = y0;
    } else {
        inv.kind = 3;
        t[4] = (-e03.y * w) / k, t[5] = -(e01.y * h) / k, t[6] = (e03.x * w) / k, t[7] = (e01.x * h) / k;
        t[8] = x0 - std::fma(t[4], X0, t[6] * Y0), t[9] = y0 - std::fma(t[5], X0, t[7] * Y0), t[10] = 0;
    }
    return inv;
}

namespace {

/// a / b through a refined reciprocal, and by division where the reciprocal is zero or NaN.
simd::Vec<double, 16> quotient(simd::Vec<double, 16> a, simd::Vec<double, 16> b) {
    const simd::Vec<double, 16> r0 = 1.0 / b, e = simd::fma(-r0, b, 1.0), r1 = simd::fma(e, r0, r0);
    // A zero b makes r0 infinite and r1 NaN, so the plain division supplies the infinity or NaN
    // that the refinement loses.
    return simd::select((r1 == 0.0) | (r1 != r1), a / b, a * r1);
}

}  // namespace

// `hRow` and `mRow` must already hold the terms of row y, while p takes its own from y here.
void ownBilinearInverseRow_64f(const BilinearInverse& inv, int64_t y, int64_t x0, int n, double hRow, double mRow,
                               float* xs, float* ys) {
    using Doubles = simd::Vec<double, 16>;
    const double(&q)[11] = inv.t;
    double p = std::fma(q[1], double(y), q[2]) + q[0] * double(x0), h = std::fma(q[4], double(x0), hRow),
           m = std::fma(q[5], double(x0), mRow);
    // The forms step one addition a pixel; the rest of the arithmetic runs on 16 pixels at a time.
    for (int i = 0; i < n; i += 16) {
        const int count = std::min(16, n - i);
        alignas(64) double ps[16], hs[16], ms[16];
        for (int k = 0; k < 16; ++k) {
            ps[k] = p, hs[k] = h, ms[k] = m;
            // Lanes past the end repeat the sum after the last pixel, so the full loads read set
            // values: with n = 20 the second block steps 4 times, and only 4 lanes are stored.
            if (k < count) p += q[0], h += q[4], m += q[5];
        }
        const Doubles vp = simd::load<16>(ps), vh = simd::load<16>(hs), vm = simd::load<16>(ms);
        Doubles x = vh, v = vm;
        if (inv.kind == 0) {
            const Doubles s = simd::sqrt(simd::fma(vp, vp, -vh)), root = inv.rootSign ? vp + s : vp - s;
            x = q[10] + root, v = simd::fma(root, q[3], vm);
        } else if (inv.kind == 1) {
            x = q[10] + quotient(vh, vp);
        } else if (inv.kind == 2) {
            v = q[10] + quotient(vm, vp);
        }
        simd::store(xs + i, simd::convert<float>(x), count);
        simd::store(ys + i, simd::convert<float>(v), count);
    }
}

}  // namespace rvx::warp
