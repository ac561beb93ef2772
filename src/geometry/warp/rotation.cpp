// The coefficients of rotations.
#include <rvxip/warp.h>

#include <numbers>

#include "base/checks.h"
#include "core/math/scalar.h"
#include "frame/export.h"
#include "geometry/warp/affine_map.h"

namespace rvx::warp {
namespace {

// Brings the angle to a single turn so that the exact comparisons with 90, 180 and 270 can match.
// fmod keeps the sign of its dividend, so 450 gives 90, while -90 stays -90 and becomes 270 here.
double reduced(double degrees) {
    const double rest = std::fmod(degrees, 360);
    return rest < 0 ? rest + 360 : rest;
}

/// A turn about the origin by a reduced angle.
AffineMap rotation(double degrees) {
    // Quarter turns get exact entries, because pi is rounded in a double and the cosine of 90
    // degrees would come out as a tiny nonzero number.
    if (degrees == 0) return {1, 0, 0, 0, 1, 0};
    if (degrees == 90) return {0, 1, 0, -1, 0, 0};
    if (degrees == 180) return {-1, 0, 0, 0, -1, 0};
    if (degrees == 270) return {0, -1, 0, 1, 0, 0};
    const double radians = degrees / 180 * std::numbers::pi, sine = ownSin_64f(radians), cosine = ownCos_64f(radians);
    return {cosine, sine, 0, -sine, cosine, 0};
}

// The shift is the centre minus its turned image, which keeps the centre in place. For (10, 4) and
// 90 degrees the turn gives (4, -10), and the shift (6, 14) leads back to (10, 4).
Position shiftFor(Position centre, double degrees) {
    const auto [x, y] = centre;
    if (degrees == 0) return {0, 0};
    if (degrees == 90) return {x - y, x + y};
    if (degrees == 180) return {x + x, y + y};
    if (degrees == 270) return {x + y, y - x};
    // Sine and cosine come from the matrix itself, so the shift agrees with the coefficients for
    // the same angle.
    const AffineMap turn = rotation(degrees);
    const double cosine = turn.c00, sine = turn.c01;
    return {std::fma(-sine, y, std::fma(-x, cosine, x)), std::fma(x, sine, std::fma(-cosine, y, y))};
}

RvxStatus getRotateTransform(double angle, double xShift, double yShift, double coeffs[2][3]) {
    RVX_CHECK(require(std::isfinite(angle), rvxStsOutOfRange));
    RVX_CHECK(require(coeffs, rvxStsNullPointer));
    AffineMap map = rotation(reduced(angle));
    // The shift applies after the turn about the origin, so the pair from getRotateShift for the
    // same angle makes this a turn about that centre.
    map.c02 = xShift;
    map.c12 = yShift;
    map.writeTo(coeffs);
    return rvxStsNoError;
}

RvxStatus getRotateShift(double xCenter, double yCenter, double angle, double* pXShift, double* pYShift) {
    RVX_CHECK(notNull(pXShift, pYShift));
    const Position shift = shiftFor({xCenter, yCenter}, reduced(angle));
    storeValue(pXShift, shift.x);
    storeValue(pYShift, shift.y);
    return rvxStsNoError;
}

}  // namespace

RVX_EXPORT(rvxiGetRotateTransform, getRotateTransform);
RVX_EXPORT(rvxiGetRotateTransform_L, getRotateTransform);
RVX_EXPORT(rvxiGetRotateShift, getRotateShift);
RVX_EXPORT(rvxiGetRotateShift_L, getRotateShift);

}  // namespace rvx::warp
