#include "geometry/warp/row_positions.h"

namespace rvx::warp {
namespace {

using Group = simd::Vec<double, 8>;  ///< The pairs (y, x) of four columns, or two lanes each of four groups.

/// A pair of lanes, the row's and the column's.
struct Pair {
    double y, x;

    Pair operator+(Pair other) const { return {y + other.y, x + other.x}; }
    Pair operator*(double r) const { return {y * r, x * r}; }
};

/// The groups of four columns that share their divisions, four groups at a time. Lanes 2g and 2g + 1 of `d` and `e`
/// hold the denominators of group g's first two and last two columns; `p` the numerators of the first group.
struct SharedGroups {
    Group p, d, e;

    /// Writes `count` groups from four at most, and moves on by as many.
    RVX_INLINE void write(double* out, int count, Group pStep, double dStep) {
        const Group r = 1.0 / (d * e), first = e * r, last = d * r;
        const auto joined = simd::join(first, last);
        simd::unroll<4>([&](auto g) RVX_INLINE_LAMBDA {
            constexpr int kGroup = decltype(g)::value;
            if (kGroup >= count) return;
            // Columns 0 and 1 take e times the shared reciprocal, columns 2 and 3 d times it.
            const Group reciprocals = simd::shuffle<8>(
                joined, [](int i) { return i < 4 ? 2 * kGroup + i / 2 : 8 + 2 * kGroup + (i - 4) / 2; });
            simd::store(out + 8 * g, p * reciprocals);
            p += pStep;
        });
        if (count == 4) {
            simd::unroll<4>([&](int) RVX_INLINE_LAMBDA {
                d += dStep;
                e += dStep;
            });
        }
    }
};

}  // namespace

void ownWarpPerspectiveRowCoords(const ProjectiveMap& m, const Row& row, Range run, double* out) {
    const int64_t n = run.last - run.first;
    if (n < 0) return;
    const double x0 = double(run.first);
    const Pair slope{m.c10, m.c00}, slope2 = slope + slope, slope4 = slope2 + slope2;
    const double dSlope2 = m.c20 + m.c20, dSlope4 = dSlope2 + dSlope2;
    Pair p[4];
    p[0] = {std::fma(m.c10, x0, row.start.y), std::fma(m.c00, x0, row.start.x)};
    p[1] = slope + p[0];
    p[2] = slope2 + p[0];
    p[3] = slope2 + p[1];
    double d[2] = {std::fma(m.c20, x0, row.denominators[0]), std::fma(m.c20, x0, row.denominators[1])};
    double e[2] = {dSlope2 + d[0], dSlope2 + d[1]};

    int64_t done = 0;
    if (n >= 4) {
        const double r[4] = {1 / d[0], 1 / d[1], 1 / e[0], 1 / e[1]};
        for (int k = 0; k < 4; ++k) {
            const Pair taken = p[k] * r[k];
            out[2 * k] = taken.y, out[2 * k + 1] = taken.x;
            p[k] = p[k] + slope4;
        }
        for (double* v : {&d[0], &d[1], &e[0], &e[1]}) *v += dSlope4;
        done = 4;

        const int64_t groups = ((n & ~int64_t{3}) - done) / 4;
        if (groups > 0) {
            SharedGroups shared;
            shared.p = simd::generate<double, 8>([&](int i) { return i % 2 ? p[i / 2].x : p[i / 2].y; });
            // Each group's denominators follow the last group's, four additions at a time.
            double lanes[2][8];
            for (int g = 0; g < 4; ++g) {
                for (int k = 0; k < 2; ++k) lanes[0][2 * g + k] = d[k], lanes[1][2 * g + k] = e[k];
                for (int k = 0; k < 2; ++k) d[k] += dSlope4, e[k] += dSlope4;
            }
            shared.d = simd::load<8>(lanes[0]);
            shared.e = simd::load<8>(lanes[1]);
            const Group pStep = simd::generate<double, 8>([&](int i) { return i % 2 ? slope4.x : slope4.y; });
            double* groupsOut = out + 2 * done;
            int64_t left = groups;
            for (; left >= 4; left -= 4, groupsOut += 32) shared.write(groupsOut, 4, pStep, dSlope4);
            if (left) shared.write(groupsOut, int(left), pStep, dSlope4);
            // The next columns continue from the group after the last one.
            for (int k = 0; k < 2; ++k)
                d[k] = simd::lane(shared.d, 2 * int(left) + k), e[k] = simd::lane(shared.e, 2 * int(left) + k);
            double numerators[8];
            simd::store(numerators, shared.p);
            for (int k = 0; k < 4; ++k) p[k] = {numerators[2 * k], numerators[2 * k + 1]};
            done += 4 * groups;
        }
    }
    for (; done < ((n + 1) & ~int64_t{1}); done += 2) {
        const Pair first = p[0] * (1 / d[0]), second = p[1] * (1 / d[1]);
        out[2 * done] = first.y, out[2 * done + 1] = first.x, out[2 * done + 2] = second.y,
                out[2 * done + 3] = second.x;
        d[0] += dSlope2, d[1] += dSlope2;
        p[0] = p[0] + slope2, p[1] = p[1] + slope2;
    }
    if (done <= n) {
        const Pair last = p[0] * (1 / d[0]);
        out[2 * done] = last.y, out[2 * done + 1] = last.x;
    }
}

}  // namespace rvx::warp
