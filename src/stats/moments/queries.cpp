// Moments derived from the raw ones. Callers get the same bits everywhere, so the grouping of each formula is fixed.
#include <cmath>

#include "base/rows.h"
#include "core/math/scalar.h"
#include "frame/export.h"
#include "stats/moments/state.h"

namespace rvx::stats {
namespace {

using std::fma;

/// M(k, 0) along x, or M(0, k) along y: the formulas for one axis alone serve both.
struct Axis {
    double m0, m1, m2, m3;

    // The bool becomes an exponent: true picks M(1, 0), M(2, 0) and M(3, 0), false M(0, 1), M(0,
    // 2) and M(0, 3).
    Axis(const Moments& M, bool alongX)
        : m0(M(0, 0)), m1(M(alongX, !alongX)), m2(M(2 * alongX, 2 * !alongX)), m3(M(3 * alongX, 3 * !alongX)) {}
};

// The moment with x + offset.x and y + offset.y in place of x and y, expanded from the raw
// moments. It relies on the order check in fetch: the default case stands for order 3, and the
// last return for m = n = 1.
double spatialMoment(const Moments& M, int m, int n, RvxiPoint offset) {
    // In double, the square of a large offset cannot overflow an int.
    const double X = offset.x, Y = offset.y;
    if (m == 0 || n == 0) {
        const auto [m0, m1, m2, m3] = Axis(M, n == 0);
        const double D = n == 0 ? X : Y;
        switch (m + n) {
        case 0: return m0;
        case 1: return fma(m0, D, m1);
        // With m0 = 2, m1 = 3, m2 = 5 and D = 1 this is 5 + 8 = 13, the same as m0 + 2 * m1 + m2.
        case 2: return fma(D, fma(D, m0, m1), fma(D, m1, m2));
        default: return fma(D, fma(fma(D, m1, m2), 3, D * D * m0), m3);
        }
    }
    if (m == 2)
        return fma(Y, fma(X * X, M(0, 0), fma(2 * X, M(1, 0), M(2, 0))),
                   fma(X * X, M(0, 1), fma(2 * X, M(1, 1), M(2, 1))));
    if (n == 2)
        return fma(Y, fma(Y, fma(X, M(0, 0), M(1, 0)), 2 * X * M(0, 1)), fma(2 * Y, M(1, 1), fma(X, M(0, 2), M(1, 2))));
    return fma(X, fma(Y, M(0, 0), M(0, 1)), fma(Y, M(1, 0), M(1, 1)));
}

// Divides by M(0, 0), so callers run checkMass first. As centre * m0 equals m1, the expansions
// need fewer terms than those of spatialMoment.
double centralMoment(const Moments& M, int m, int n) {
    const double reciprocal = 1 / M(0, 0), x = M(1, 0) * reciprocal, y = M(0, 1) * reciprocal;
    if (m == 0 || n == 0) {
        const auto [m0, m1, m2, m3] = Axis(M, n == 0);
        const double centre = n == 0 ? x : y;
        switch (m + n) {
        case 0: return m0;
        // Zero by the definition of the centroid; computing it could leave a rounding residue.
        case 1: return 0;
        case 2: return fma(-centre, m1, m2);
        // Masses of 2 at 0 and 1 at 3 give m1 = 3, m2 = 9, m3 = 27 and centre 1, so -27 + 6 + 27 =
        // 6, which is 2 * (-1)^3 + 2^3.
        default: return fma(centre, fma(-3, m2, 2 * centre * m1), m3);
        }
    }
    if (m == 2) return fma(2 * x, fma(x, M(0, 1), -M(1, 1)), negatedFma(y, M(2, 0), -M(2, 1)));
    if (n == 2) return fma(2 * y, fma(y, M(1, 0), -M(1, 1)), negatedFma(x, M(0, 2), -M(1, 2)));
    return fma(-x, M(0, 1), M(1, 1));
}

// The exponent is -2 for order 2 and -2.5 for order 3: a mass of 4 gives 1/16 and 1/32.
double normalisingFactor(const Moments& M, int order) { return ownPow_64f(M(0, 0), (order + 2) * -0.5); }

// A NaN mass fails the comparison too, and so is rejected.
RvxStatus checkMass(const Moments& M) { return require(std::fabs(M(0, 0)) > 0x1p-52, rvxStsMomentZero); }

/// Makes the checks that all queries share, and fetches the channel's moments.
RvxStatus fetch(const RvxiMomentState_64f* pState, int mOrd, int nOrd, int nChannel, const double* pResult,
                Moments& M) {
    RVX_CHECK(notNull(pState, pResult));
    RVX_CHECK(checkState(pState));
    // Subtracting from 3, once nOrd is known not to be negative, cannot overflow as mOrd + nOrd
    // could.
    RVX_CHECK(require(mOrd >= 0 && nOrd >= 0 && mOrd <= 3 - nOrd, rvxStsBadSize));
    const MomentState state = loadState(pState);
    // Before any moments are computed, channels is -1 and this rejects every nChannel.
    RVX_CHECK(require(nChannel >= 0 && nChannel < state.channels, rvxStsBadChannel));
    M = state.moments[nChannel];
    return rvxStsNoError;
}

enum Scaling : bool { kPlain, kNormalised };

template <Scaling S>
RvxStatus getSpatial(const RvxiMomentState_64f* pState, int mOrd, int nOrd, int nChannel, RvxiPoint roiOffset,
                     double* pValue) {
    Moments M;
    RVX_CHECK(fetch(pState, mOrd, nOrd, nChannel, pValue, M));
    const double moment = spatialMoment(M, mOrd, nOrd, roiOffset);
    // Stored before the mass is checked, so a normalised query that fails with rvxStsMomentZero
    // still leaves the plain moment here.
    storeValue(pValue, moment);
    if (S == kPlain) return rvxStsNoError;
    RVX_CHECK(checkMass(M));
    storeValue(pValue, moment * normalisingFactor(M, mOrd + nOrd));
    return rvxStsNoError;
}

template <Scaling S>
RvxStatus getCentral(const RvxiMomentState_64f* pState, int mOrd, int nOrd, int nChannel, double* pValue) {
    Moments M;
    RVX_CHECK(fetch(pState, mOrd, nOrd, nChannel, pValue, M));
    // Comes before centralMoment, which divides by the mass even for plain results; on failure
    // pValue is not written.
    RVX_CHECK(checkMass(M));
    const double moment = centralMoment(M, mOrd, nOrd);
    storeValue(pValue, S == kPlain ? moment : moment * normalisingFactor(M, mOrd + nOrd));
    return rvxStsNoError;
}

RvxStatus getHu(const RvxiMomentState_64f* pState, int nChannel, double* pHm) {
    Moments M;
    RVX_CHECK(fetch(pState, 0, 0, nChannel, pHm, M));
    RVX_CHECK(checkMass(M));
    // Only orders 2 and 3 are filled, and nothing below reads the others.
    Moments eta;
    for (int order = 2; order <= 3; ++order) {
        const double factor = normalisingFactor(M, order);
        for (int m = 0; m <= order; ++m) eta(m, order - m) = centralMoment(M, m, order - m) * factor;
    }
    const double s1 = eta(3, 0) + eta(1, 2), s2 = eta(2, 1) + eta(0, 3);
    const double t1 = fma(-3, eta(1, 2), eta(3, 0)), t2 = fma(eta(2, 1), 3, -eta(0, 3));
    const double d = eta(2, 0) - eta(0, 2);
    const double A = fma(s1, s1, -(s2 * (3 * s2))), B = fma(3 * s1, s1, -(s2 * s2));
    const double invariants[] = {
        eta(2, 0) + eta(0, 2),
        fma(4 * eta(1, 1), eta(1, 1), d * d),
        fma(t1, t1, t2 * t2),
        fma(s1, s1, s2 * s2),
        fma(t1 * s1, A, t2 * s2 * B),
        fma(s1, fma(s1, d, 4 * eta(1, 1) * s2), -(d * (s2 * s2))),
        fma(t2, A * s1, -(s2 * B * t1)),
    };
    for (int i = 0; i < 7; ++i) storeValue(pHm + i, invariants[i]);
    return rvxStsNoError;
}

}  // namespace

RVX_EXPORT(rvxiGetSpatialMoment_64f, getSpatial<kPlain>);
RVX_EXPORT(rvxiGetNormalizedSpatialMoment_64f, getSpatial<kNormalised>);
RVX_EXPORT(rvxiGetCentralMoment_64f, getCentral<kPlain>);
RVX_EXPORT(rvxiGetNormalizedCentralMoment_64f, getCentral<kNormalised>);
RVX_EXPORT(rvxiGetHuMoments_64f, getHu);

}  // namespace rvx::stats
