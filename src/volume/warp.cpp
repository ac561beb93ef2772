// The checks and the inverse of the affine map of volumes, and the warp's buffer size.
#include <rvxip/volume.h>

#include <cmath>

#include "base/checks.h"
#include "base/float_scope.h"
#include "frame/export.h"
#include "geometry/warp/bilinear/warp.h"
#include "volume/warp.h"

namespace rvx::volume::affine {

// Only the last two rows are tested for dependence here; a first row that depends on them is left
// to the determinant in invert. One minor that does not vanish is enough to pass, so rows (1, 2,
// 3) and (2, 4, 6) fail because all three minors are 0.
RvxStatus checkCoefficients(const Matrix& c) {
    for (const auto& row : c)
        for (const double v : row) RVX_CHECK(require(ownIsFinite_64f(v), rvxStsBadCoefficients));
    const auto zero = [](double v) { return std::fabs(v) <= 1e-100; };
    RVX_CHECK(require(!(zero(c[0][0]) && zero(c[1][1]) && zero(c[2][2])), rvxStsBadCoefficients));
    const int columns[3][2] = {{1, 2}, {0, 2}, {0, 1}};
    for (const auto& [i, j] : columns) {
        const double p = c[1][i] * c[2][j], q = c[1][j] * c[2][i];
        // Dividing by p makes the test independent of the rows' scale: p = 12 and q = 9 give 0.25.
        // Where p is nearly zero, the size of q decides alone.
        const double size = std::fabs(p) <= 1e-200 ? std::fabs(q) : std::fabs((p - q) / p);
        if (size > 1e-10) return rvxStsNoError;
    }
    return rvxStsBadCoefficients;
}

namespace {

/// p * q - u * v, the second product rounded first.
double cross(double p, double q, double u, double v) { return std::fma(p, q, -(u * v)); }

}  // namespace

RvxStatus invert(const Matrix& m, Matrix& inverse) {
    const double a = m[0][0], b = m[0][1], c = m[0][2], tx = m[0][3];
    const double d = m[1][0], e = m[1][1], f = m[1][2], ty = m[1][3];
    const double g = m[2][0], h = m[2][1], i = m[2][2], tz = m[2][3];
    const double B = cross(e, i, f, h), A = cross(d, i, f, g), C = cross(d, h, e, g);
    const double det = std::fma(c, C, cross(a, B, b, A));
    // The bound is absolute, so a strong shrink counts as singular: a scale of 0.0004 on each axis
    // has the determinant 6.4e-11. A refused map leaves inverse unwritten.
    RVX_CHECK(require(!(det > -1e-10 && det < 1e-10), rvxStsBadCoefficients));
    const double r = 1 / det;
    // These minors take in the translation, so the last column does not come from the rounded
    // inverse rows. A diagonal of 2, 1, 1 with tx = 6 gives det = 2, R = -6 and a first row ending
    // in -3.
    const double P = cross(c, ty, tx, f), Q = cross(f, tz, ty, i), R = cross(c, tz, tx, i);
    const double S = cross(b, ty, tx, e), T = cross(b, tz, tx, h), U = cross(e, tz, ty, h);
    const double w = std::fma(g, S, cross(a, U, d, T));
    const Matrix result = {
        {B * r, -(cross(b, i, c, h) * r), cross(b, f, c, e) * r, std::fma(-std::fma(h, P, b * Q), r, (e * R) * r)},
        {-(A * r), cross(a, i, c, g) * r, -(cross(a, f, c, d) * r), std::fma(std::fma(g, P, a * Q), r, -((d * R) * r))},
        {C * r, -(cross(a, h, b, g) * r), cross(a, e, b, d) * r, -(w * r)},
    };
    std::copy(&result[0][0], &result[0][0] + 12, &inverse[0][0]);
    return rvxStsNoError;
}

// The z column drops out because z is 0: a row (2, 0, 5, 7) becomes (0, 2, 0, 7).
PlaneMap planeMapOf(const Matrix& c) { return {{{0, c[0][0], c[0][1], c[0][3]}, {0, c[1][0], c[1][1], c[1][3]}}}; }

namespace {

RvxStatus warpBufferSize(RvxrVolume srcVolume, RvxrCuboid srcVoi, RvxrCuboid dstVoi, const double coeffs[3][4],
                         int nChannel, int interpolation, int* pSize) {
    RVX_CHECK(notNull(pSize, coeffs));
    RVX_CHECK(require(!isEmpty(srcVolume), rvxStsBadSize));
    RVX_CHECK(checkCuboid(srcVoi));
    RVX_CHECK(checkCuboid(dstVoi));
    RVX_CHECK(require(nChannel == 1, rvxStsBadChannelCount));
    RVX_CHECK(require(isVolumeKind(interpolation), rvxStsBadInterpolation));
    // Only a source of one plane is handed to the image warp, which takes the buffer. The
    // coefficients of deeper volumes are left for the warp to check.
    if (srcVolume.depth > 1) {
        *pSize = 0;
        return rvxStsNoError;
    }
    Matrix c;
    std::copy(&coeffs[0][0], &coeffs[0][0] + 12, &c[0][0]);
    // The warp refuses these maps before it hands the plane on.
    RVX_CHECK(checkCoefficients(c));
    return warp::bufferSize({srcVolume.width, srcVolume.height}, {srcVoi.x, srcVoi.y, srcVoi.width, srcVoi.height},
                            {dstVoi.x, dstVoi.y, dstVoi.width, dstVoi.height}, rvxWarpForward, planeMapOf(c).c,
                            interpolation, pSize);
}

}  // namespace
}  // namespace rvx::volume::affine

RVX_EXPORT(rvxrWarpAffineGetBufSize, rvx::volume::affine::warpBufferSize);
