// The volume affine warp against its walk and sampling rules, worked values and checks, in both forms of volume.
#include <rvxip/volume.h>

#include <cfenv>
#include <cmath>

#include "cubic_model.h"
#include "support/every_mode.h"

namespace rvx::test {
namespace {

using Matrix = std::array<std::array<double, 4>, 3>;

/// The inverse by cofactors, each difference with its second product rounded first, times one reciprocal.
Matrix inverseOf(const Matrix& m) {
    // Gives p * q - u * v with only u * v rounded before the subtraction, so swapping the two
    // pairs can change the last bits as well as the sign. Keep the argument order in the calls
    // below.
    const auto x = [](double p, double q, double u, double v) { return std::fma(p, q, -(u * v)); };
    const double a = m[0][0], b = m[0][1], c = m[0][2], tx = m[0][3], d = m[1][0], e = m[1][1], f = m[1][2],
                 ty = m[1][3], g = m[2][0], h = m[2][1], i = m[2][2], tz = m[2][3];
    const double B = x(e, i, f, h), A = x(d, i, f, g), C = x(d, h, e, g);
    // The determinant, expanded along the first row. A singular matrix would make r infinite or
    // NaN, so checkWarp needs maps that can be inverted.
    const double r = 1 / std::fma(c, C, x(a, B, b, A));
    // Minors that pair the translation with two linear columns. The fourth column is built from
    // them and not from the finished inverse, which would round differently. For a pure shift of
    // 1.5 along x, R is -1.5 and the first row ends in -1.5.
    const double P = x(c, ty, tx, f), Q = x(f, tz, ty, i), R = x(c, tz, tx, i), S = x(b, ty, tx, e),
                 T = x(b, tz, tx, h), U = x(e, tz, ty, h);
    return {{{B * r, -(x(b, i, c, h) * r), x(b, f, c, e) * r, std::fma(-std::fma(h, P, b * Q), r, (e * R) * r)},
             {-(A * r), x(a, i, c, g) * r, -(x(a, f, c, d) * r), std::fma(std::fma(g, P, a * Q), r, -((d * R) * r))},
             {C * r, -(x(a, h, b, g) * r), x(a, e, b, d) * r, -(std::fma(g, S, x(a, U, d, T)) * r)}}};
}

// The value expected at source position p, which the caller has already found to lie within the
// region; hi holds the last usable index of each axis. Nearest returns the voxel itself, while the
// other kinds compute in single precision.
template <class T>
T sampleModel(const TestVolume<T>& src, const double (&hi)[3], int kind, const double (&p)[3]) {
    const auto at = [&](int64_t x, int64_t y, int64_t z) { return float(src.at(x, y, z)); };
    // Under the default rounding mode a tie goes to the even index: 2.5 reads voxel 2 and 3.5
    // reads voxel 4.
    if (kind == rvxInterpNearest)
        return src.at(int64_t(std::nearbyint(p[0])), int64_t(std::nearbyint(p[1])), int64_t(std::nearbyint(p[2])));
    if (kind == rvxInterpLinear) {
        int64_t n[3];
        float t[3], a[3];
        for (int k = 0; k < 3; ++k) {
            n[k] = int64_t(p[k]);
            // On the last voxel the cell moves one back, so that n + 1 stays readable: with hi 10,
            // p = 10 gives n = 9, t = 1 and a = 0. The max serves a region that ends at index 0,
            // where n stays 0 and t is 0.
            if (double(n[k]) == hi[k]) n[k] = std::max<int64_t>(n[k] - 1, 0);
            // Both terms become float before the subtraction. Subtracting in double and converting
            // afterwards could give other low bits in t, and the comparison in checkWarp is bit
            // for bit.
            t[k] = float(p[k]) - float(n[k]), a[k] = 1 - t[k];
        }
        // The passes go x, then y, then z, and which product is fused is part of the expected
        // result: the right voxel's along x, but the nearer row's along y.
        const auto R = [&](int64_t y, int64_t z) { return std::fma(t[0], at(n[0] + 1, y, z), a[0] * at(n[0], y, z)); };
        const auto P = [&](int64_t z) { return std::fma(R(n[1], z), a[1], t[1] * R(n[1] + 1, z)); };
        // Both planes are read even where one has weight 0, so an infinity or NaN there reaches
        // the result.
        return storedSum<T>(t[2] * P(n[2] + 1) + a[2] * P(n[2]), false);
    }
    int64_t n[3], max[3];
    float f[3];
    // Unlike the linear branch, the cell isn't moved back at the end: with hi 10, p = 10 gives n =
    // 10 and f = 0. The model gets max to know where the region ends.
    for (int k = 0; k < 3; ++k) n[k] = int64_t(p[k]), f[k] = float(p[k]) - float(n[k]), max[k] = int64_t(hi[k]);
    return cubicModel(src, max, kind, n, f);
}

// Runs the warp for the element type, with plane pointers or, if stacked, with an origin and a
// plane step. Both forms get the same voxels and regions, so one expectation serves both.
template <class T>
RvxStatus callWarp(const TestVolume<T>& src, RvxrCuboid voi, TestVolume<T>& dst, RvxrCuboid dstVoi, const Matrix& m,
                   int kind, uint8_t* pBuffer, bool stacked) {
    const RvxrVolume size = {src.width(), src.height(), src.depth()};
    const auto* c = reinterpret_cast<const double(*)[4]>(m.data());
    // The two forms take different argument lists, hence generic parameters; the stacked flag
    // decides at run time which one is called.
    const auto call = [&](auto planesForm, auto stepForm) {
        return stacked ? stepForm(src.origin(), size, src.rowStep(), src.planeStep(), voi, dst.origin(), dst.rowStep(),
                                  dst.planeStep(), dstVoi, c, kind, pBuffer)
                       : planesForm(src.planes(), size, src.rowStep(), voi, dst.planes(), dst.rowStep(), dstVoi, c,
                                    kind, pBuffer);
    };
    // The branch must be settled at compile time, since each function accepts only pointers to its
    // own element type.
    if constexpr (sizeof(T) == 1) return call(rvxrWarpAffine_8u_C1PV, rvxrWarpAffine_8u_C1V);
    else if constexpr (sizeof(T) == 2) return call(rvxrWarpAffine_16u_C1PV, rvxrWarpAffine_16u_C1V);
    else return call(rvxrWarpAffine_32f_C1PV, rvxrWarpAffine_32f_C1V);
}

// Warps random voxels and compares every destination voxel with a walk computed here. Voxels
// outside the destination region, or whose source position falls outside the source region, must
// keep their old value.
template <class T>
void checkWarp(RvxrVolume size, RvxrCuboid voi, RvxrCuboid dstVoi, const Matrix& m, int kind, bool stacked) {
    TestVolume<T> src(size.width, size.height, size.depth);
    src.fill([](auto...) {
        if constexpr (std::is_floating_point_v<T>) return randomIn<T>(-1000, 1000);
        else return T(randomBits());
    });
    // One voxel more than the region needs on each axis, so that a write past its end shows up as
    // a changed voxel.
    TestVolume<T> dst(dstVoi.x + dstVoi.width + 1, dstVoi.y + dstVoi.height + 1, dstVoi.z + dstVoi.depth + 1);
    // Stored with x fastest, then y, then z; the index into old further down relies on this order.
    std::vector<T> old;
    for (int z = 0; z < dst.depth(); ++z)
        for (int y = 0; y < dst.height(); ++y)
            for (int x = 0; x < dst.width(); ++x) old.push_back(dst.at(x, y, z));
    ASSERT_EQ(callWarp(src, voi, dst, dstVoi, m, kind, nullptr, stacked), rvxStsNoError);

    const double lo[3] = {double(voi.x), double(voi.y), double(voi.z)};
    // The last usable index, inclusive, after clipping to the source: a region from y = 1 with
    // height 30 in a source 10 high ends at 9.
    const double hi[3] = {double(std::min(voi.x + voi.width, size.width) - 1),
                          double(std::min(voi.y + voi.height, size.height) - 1),
                          double(std::min(voi.z + voi.depth, size.depth) - 1)};
    const int shortest = std::min({size.width, size.height, size.depth});
    // The kind falls back by the shortest side of the whole source, not of the region. A 3 x 9 x 5
    // source turns the cubic kinds into linear, and an 8 x 1 x 4 source turns every kind into
    // nearest. The test needs the cubic constants to be no smaller than rvxInterpCubic.
    const int used = shortest < 2 ? rvxInterpNearest : shortest < 4 && kind >= rvxInterpCubic ? rvxInterpLinear : kind;
    const Matrix inv = inverseOf(m);
    int wrong = 0;
    double plane[3];
    // The source position for destination x = 0 at the region's first row and plane; the x term
    // joins at the start of each row. From here on positions advance by repeated addition, whose
    // rounding errors build up and decide which voxels at the border count as inside.
    for (int k = 0; k < 3; ++k) plane[k] = std::fma(inv[k][2], dstVoi.z, std::fma(inv[k][1], dstVoi.y, inv[k][3]));
    for (int z = 0; z < dst.depth(); ++z) {
        const bool zIn = z >= dstVoi.z && z < dstVoi.z + dstVoi.depth;
        double row[3] = {plane[0], plane[1], plane[2]};
        for (int y = 0; y < dst.height(); ++y) {
            const bool yIn = zIn && y >= dstVoi.y && y < dstVoi.y + dstVoi.height;
            double p[3];
            for (int k = 0; k < 3; ++k) p[k] = std::fma(inv[k][0], double(dstVoi.x), row[k]);
            for (int x = 0; x < dst.width(); ++x) {
                const bool xIn = yIn && x >= dstVoi.x && x < dstVoi.x + dstVoi.width;
                bool inside = xIn;
                // Both ends are inclusive and there is no tolerance, so a position one rounding
                // error below lo is outside.
                for (int k = 0; k < 3; ++k) inside = inside && p[k] >= lo[k] && p[k] <= hi[k];
                const T want = inside ? sampleModel(src, hi, used, p) : old[(z * dst.height() + y) * dst.width() + x];
                const T got = dst.at(x, y, z);
                // Comparing bytes lets identical NaNs match and tells -0 from 0. At most three
                // mismatches are printed for each call.
                if (std::memcmp(&got, &want, sizeof(T)) != 0 && ++wrong <= 3)
                    ADD_FAILURE() << x << ' ' << y << ' ' << z << " from " << p[0] << ' ' << p[1] << ' ' << p[2] << ": "
                                  << +got << " for " << +want;
                // The walk advances only within the destination region, so its first voxel gets
                // the unstepped start position. The row and plane steps below follow the same
                // rule.
                if (xIn)
                    for (int k = 0; k < 3; ++k) p[k] += inv[k][0];
            }
            if (yIn)
                for (int k = 0; k < 3; ++k) row[k] += inv[k][1];
        }
        if (zIn)
            for (int k = 0; k < 3; ++k) plane[k] += inv[k][2];
    }
}

// A forward map, from source to destination, that leaves the point (cx, cy) and every z where they
// are.
Matrix rotationAboutZ(double degrees, double cx, double cy) {
    const double a = degrees * 3.14159265358979323846 / 180, c = std::cos(a), s = std::sin(a);
    return {{{c, -s, 0, cx - c * cx + s * cy}, {s, c, 0, cy - s * cx - c * cy}, {0, 0, 1, 0}}};
}

TEST(VolumeWarp, EveryKindSamplesByItsRule) {
    // Maps run from source to destination. With the second one, destination x = 2 samples source x
    // = 0.5, while x = 0 and 1 fall before the source and stay untouched.
    const Matrix maps[] = {
        {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}},
        {{{1, 0, 0, 1.5}, {0, 1, 0, -2}, {0, 0, 1, 0.25}}},
        {{{2, 0, 0, 0}, {0, 1.5, 0, 0}, {0, 0, 0.5, 1}}},
        rotationAboutZ(30, 5, 4),
        {{{0.9, 0.2, -0.1, 0.3}, {-0.15, 1.1, 0.05, 0.7}, {0.1, 0.2, 0.8, -0.4}}},
        {{{1, 0, 0, 0.5}, {0, 1, 0, 0}, {0, -1, 2, 0}}},  // rows alternately on a plane and between two
    };
    // Besides the plain case these cover a region taller than the source, sources short enough to
    // change the kind, and a region of just the last row, where the linear cell reaches back to
    // row 4.
    const struct {
        RvxrVolume src;
        RvxrCuboid voi, dstVoi;
    } cases[] = {
        {{11, 9, 7}, {0, 0, 0, 11, 9, 7}, {0, 0, 0, 17, 12, 8}},
        {{10, 10, 6}, {2, 1, 1, 6, 30, 4}, {1, 2, 0, 14, 9, 6}},
        {{3, 9, 5}, {0, 0, 0, 3, 9, 5}, {0, 0, 0, 8, 9, 5}},
        {{8, 1, 4}, {0, 0, 0, 8, 1, 4}, {0, 0, 0, 9, 2, 4}},
        {{6, 6, 4}, {0, 5, 0, 6, 1, 4}, {0, 0, 0, 8, 8, 4}},
        {{40, 40, 8}, {0, 0, 0, 40, 40, 8}, {0, 0, 0, 34, 35, 7}},  // blocks of rows inside the source
    };
    for (const int kind :
         {rvxInterpNearest, rvxInterpLinear, rvxInterpCubic, rvxInterpCubic2, rvxInterpCubic3, rvxInterpCubic4})
        for (const Matrix& m : maps)
            for (const auto& c : cases)
                for (const bool stacked : {false, true}) {
                    SCOPED_TRACE(testing::Message()
                                 << "kind " << kind << ", source " << c.src.width << 'x' << c.src.height << 'x'
                                 << c.src.depth << ", map " << &m - maps << (stacked ? " V" : " PV"));
                    checkWarp<uint8_t>(c.src, c.voi, c.dstVoi, m, kind, stacked);
                    checkWarp<uint16_t>(c.src, c.voi, c.dstVoi, m, kind, stacked);
                    checkWarp<float>(c.src, c.voi, c.dstVoi, m, kind, stacked);
                }
}

TEST(VolumeWarp, EveryKindSamplesTheSameVoxelsInEveryMode) {
    // Long rows sum many steps, which the caller's mode once moved.
    TestVolume<uint16_t> src(40, 36, 9);
    // Filled once, outside the lambda, because the runs in different modes can be compared only if
    // they read the same voxels.
    src.fill([](auto...) { return uint16_t(randomBits()); });
    // The inverse of halves puts every position midway between voxels, where nearest has to break
    // ties. The skewed map stretches x about 3.9 times, so its rows cross the 40 source voxels in
    // some 156 steps.
    const Matrix halves = {{{1, 0, 0, 0.5}, {0, 1, 0, -1.5}, {0, 0, 1, 0.5}}},
                 skewed = {{{3.9, 0.2, -0.1, 0.3}, {-0.15, 1.1, 0.05, 0.7}, {0.1, 0.2, 0.8, -0.4}}};
    const auto warped = [&](const Matrix& m, int kind, bool stacked) {
        TestVolume<uint16_t> dst(160, 33, 8);
        // A fixed value for untouched voxels, so that they agree between runs.
        dst.fill([](auto...) { return uint16_t{7}; });
        EXPECT_EQ(callWarp(src, {0, 0, 0, 40, 36, 9}, dst, {0, 0, 0, 160, 33, 8}, m, kind, nullptr, stacked),
                  rvxStsNoError);
        std::vector<int> voxels;
        for (int z = 0; z < 8; ++z)
            for (int y = 0; y < 33; ++y)
                for (int x = 0; x < 160; ++x) voxels.push_back(dst.at(x, y, z));
        return voxels;
    };
    for (const Matrix& m : {halves, skewed, rotationAboutZ(30, 5, 4)})
        for (const int kind : {rvxInterpNearest, rvxInterpLinear, rvxInterpCubic, rvxInterpCubic3})
            for (const bool stacked : {false, true}) {
                SCOPED_TRACE(testing::Message() << "map " << m[0][0] << ", kind " << kind << (stacked ? " V" : " PV"));
                // Only the rounding of a result to an integer follows the mode, and only where the kind says so.
                const int unit = kind == rvxInterpNearest ? 0 : 1;
                expectTheDefaultsInEveryMode(
                    [&] { return warped(m, kind, stacked); },
                    [&](CallerMode mode, const std::vector<int>& got, const std::vector<int>& expected) {
                        int moved = 0;
                        // Counting gives one failure per mode instead of up to 42240, one for each
                        // voxel.
                        for (size_t i = 0; i < got.size(); ++i) moved += std::abs(got[i] - expected[i]) > unit;
                        EXPECT_EQ(moved, 0) << nameOf(mode);
                    });
            }
}

TEST(VolumeWarp, LinearIntegersRoundInTheCallersDirection) {
    // A quarter voxel along x blends to 9x + 2.25 in even rows and 11x + 2.75 in odd ones, exactly in single precision:
    // only the rounding to an integer can tell the modes apart, and it follows the caller's.
    const Matrix quarter = {{{1, 0, 0, -0.25}, {0, 1, 0, 0}, {0, 0, 1, 0}}};
    const auto exact = [](int64_t x, int64_t y) { return (y % 2 ? 11 : 9) * (x + 0.25); };
    const auto check = [&]<class T>(T) {
        // The last position along x is 5.25, below the last index 6, so every destination voxel is
        // written. The largest value, 11 * 5.25 = 57.75, fits 8 bits.
        TestVolume<T> src(7, 4, 3), dst(6, 4, 3);
        src.fill([](int64_t x, int64_t y, int64_t) { return T((y % 2 ? 11 : 9) * x); });
        using Rounding = double (*)(double);
        // In an even row x = 2 gives 20.25, which becomes 21 upward and 20 otherwise; in an odd
        // row x = 1 gives 13.75, which becomes 13 downward or toward zero and 14 otherwise. No
        // value is a tie.
        const std::pair<int, Rounding> directions[] = {{FE_TONEAREST, [](double v) { return std::nearbyint(v); }},
                                                       {FE_UPWARD, [](double v) { return std::ceil(v); }},
                                                       {FE_DOWNWARD, [](double v) { return std::floor(v); }},
                                                       {FE_TOWARDZERO, [](double v) { return std::trunc(v); }}};
        for (const auto& [direction, round] : directions)
            for (const bool stacked : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << sizeof(T) * 8 << "u, direction " << direction << (stacked ? " V" : " PV"));
                dst.fill([](auto...) { return T{0}; });
                {
                    // The object lives only for the call. The expected values are computed after
                    // its block, as nearbyint follows the current mode.
                    const CallerRounding caller(direction);
                    ASSERT_EQ(callWarp(src, {0, 0, 0, 7, 4, 3}, dst, {0, 0, 0, 6, 4, 3}, quarter, rvxInterpLinear,
                                       nullptr, stacked),
                              rvxStsNoError);
                }
                for (int64_t z = 0; z < 3; ++z)
                    for (int64_t y = 0; y < 4; ++y)
                        for (int64_t x = 0; x < 6; ++x)
                            ASSERT_EQ(dst.at(x, y, z), T(round(exact(x, y)))) << x << ", " << y;
            }
    };
    check(uint8_t{});
    check(uint16_t{});
}

TEST(VolumeWarp, WorkedValues) {
    // The fused x pass: 6 and 21 at 0.1 give 7.4999995, which stores 7.
    TestVolume<uint8_t> src(8, 8, 8), dst(1, 1, 1);
    src.fill([](int64_t x, int64_t, int64_t) { return uint8_t(x == 0 ? 6 : x == 1 ? 21 : 0); });
    const Matrix shift = {{{1, 0, 0, -0.1}, {0, 1, 0, 0}, {0, 0, 1, 0}}};
    ASSERT_EQ(callWarp(src, {0, 0, 0, 8, 8, 8}, dst, {0, 0, 0, 1, 1, 1}, shift, rvxInterpLinear, nullptr, true),
              rvxStsNoError);
    // Exact arithmetic would give 5.4 + 2.1 = 7.5, a tie that goes to the even 8, so 7 shows that
    // the fused pass was used.
    EXPECT_EQ(dst.at(0, 0, 0), 7);
    // Ten steps of 0.1 make 0.9999999999999999, which lies below a region that starts at 1.
    TestVolume<uint8_t> row(12, 1, 1);
    // No source voxel holds 9, so a 9 in the result means the voxel was not written.
    row.fill([](auto...) { return uint8_t(9); });
    const Matrix tenth = {{{10, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};
    ASSERT_EQ(callWarp(src, {1, 0, 0, 7, 8, 8}, row, {0, 0, 0, 12, 1, 1}, tenth, rvxInterpNearest, nullptr, false),
              rvxStsNoError);
    EXPECT_EQ(row.at(10, 0, 0), 9);
    EXPECT_NE(row.at(11, 0, 0), 9);
    // A plane weighed by 0 still counts for floats: 0 times an infinity is a NaN.
    TestVolume<float> floats(8, 8, 8), sampled(16, 1, 1);
    floats.fill([](int64_t, int64_t, int64_t z) { return z == 4 ? INFINITY : 1.0f; });
    // Source z is exactly 3, so the infinite plane 4 is the upper neighbour with weight 0.
    const Matrix onPlane = {{{1, 0, 0, -0.5}, {0, 1, 0, -2}, {0, 0, 1, -3}}};
    ASSERT_EQ(
        callWarp(floats, {0, 0, 0, 8, 8, 8}, sampled, {0, 0, 0, 6, 1, 1}, onPlane, rvxInterpLinear, nullptr, true),
        rvxStsNoError);
    EXPECT_TRUE(std::isnan(sampled.at(3, 0, 0)));
}

TEST(VolumeWarp, ChecksComeInOrder) {
    TestVolume<float> src(6, 6, 6), dst(6, 6, 6);
    // The snapshot includes the padding bytes, so the comparison below proves that no refused call
    // wrote anywhere in the buffer.
    const auto before = dst.snapshot();
    const RvxrCuboid all = {0, 0, 0, 6, 6, 6};
    const auto call = [&](const Matrix& m, int kind, RvxrCuboid voi = {0, 0, 0, 6, 6, 6}) {
        return callWarp(src, voi, dst, all, m, kind, nullptr, true);
    };
    const Matrix identity = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};
    EXPECT_EQ(
        rvxrWarpAffine_32f_C1V(src.origin(), {6, 6, 6}, 24, 144, all, dst.origin(), 24, 144, all, nullptr, 2, nullptr),
        rvxStsNullPointer);
    // The determinant is about 250, so the refusal isn't for singularity. Kind 3 is invalid too,
    // as the identity shows below, hence the coefficients are checked before the kind.
    EXPECT_EQ(call({{{1e-100, 5, 5, 0}, {5, 1e-100, 5, 0}, {5, 5, 1e-100, 0}}}, 3), rvxStsBadCoefficients);
    EXPECT_EQ(call({{{0, 1, 0, 0}, {0, 0, 1, 0}, {1, 0, 0, 0}}}, 2), rvxStsBadCoefficients);  // cyclic, as stated
    EXPECT_EQ(call({{{1, 0, 0, 0}, {0, 1, 2, 0}, {0, 2, 4, 0}}}, 2), rvxStsBadCoefficients);
    EXPECT_EQ(call({{{1, 0, 0, NAN}, {0, 1, 0, 0}, {0, 0, 1, 0}}}, 2), rvxStsBadCoefficients);
    EXPECT_EQ(call(identity, 3), rvxStsBadInterpolation);
    // This matrix is singular and the region starts past the source, yet the region is what gets
    // reported. The next call, with a good region, reports the matrix.
    EXPECT_EQ(call({{{1, 1, 0, 0}, {1, 1, 0, 0}, {0, 0, 1, 0}}}, 2, {6, 0, 0, 1, 1, 1}), rvxStsVoiNoIntersection);
    EXPECT_EQ(call({{{1, 1, 0, 0}, {1, 1, 0, 0}, {0, 0, 1, 0}}}, 2), rvxStsBadCoefficients);
    EXPECT_EQ(call({{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 9e-11, 0}}}, 2), rvxStsBadCoefficients);
    EXPECT_EQ(dst.snapshot(), before);
    // The determinant limit lies above 9e-11 and lets 1e-10 through. This call writes to dst, so
    // it has to come after the snapshot comparison.
    EXPECT_EQ(call({{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1e-10, 0}}}, 2), rvxStsNoError);
    // Zeros on the diagonal alone are no reason to refuse: swapping x and y has determinant -1.
    EXPECT_EQ(call({{{0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 1, 0}}}, 2), rvxStsNoError);
    EXPECT_EQ(call(identity, 2, {0, 0, 0, 0, 6, 6}), rvxStsBadSize);
}

TEST(VolumeWarp, OnePlaneIsWarpedAsAnImage) {
    TestVolume<uint16_t> src(8, 8, 1), dst(12, 12, 1);
    src.fill([](int64_t x, int64_t y, int64_t) { return uint16_t(x * 100 + y); });
    // The third row and column would matter in a volume, but for one plane only the shift by (5,
    // 3) counts. The full 3 x 3 determinant is -39, so the map passes the coefficient check.
    const Matrix moved = {{{1, 0, 7, 5}, {0, 1, 7, 3}, {3, 3, 3, 3}}};
    const auto* c = reinterpret_cast<const double(*)[4]>(moved.data());
    const RvxrCuboid all = {0, 0, 0, 8, 8, 1}, to = {0, 0, 0, 12, 12, 1};
    int size = -1;
    ASSERT_EQ(rvxrWarpAffineGetBufSize({8, 8, 1}, all, to, c, 1, rvxInterpNearest, &size), rvxStsNoError);
    Buffer buffer(size);
    ASSERT_EQ(callWarp(src, all, dst, to, moved, rvxInterpNearest, buffer.data(), false), rvxStsNoError);
    EXPECT_EQ(dst.at(5, 3, 0), 0);
    // Destination (9, 6) comes from source (4, 3), which holds 4 * 100 + 3.
    EXPECT_EQ(dst.at(9, 6, 0), 403);
    // With a single plane the kind does not fall back to nearest as it does for a source one row
    // high; this one is refused.
    EXPECT_EQ(callWarp(src, all, dst, to, moved, rvxInterpCubic2, buffer.data(), true), rvxStsBadInterpolation);
    // The warp refuses a map before it hands the plane on, and so does the query.
    const Matrix flat = {{{1, 0, 7, 5}, {0, 1, 7, 3}, {0, 0, 0, 3}}};
    EXPECT_EQ(rvxrWarpAffineGetBufSize({8, 8, 1}, all, to, reinterpret_cast<const double(*)[4]>(flat.data()), 1,
                                       rvxInterpNearest, &size),
              rvxStsBadCoefficients);
    EXPECT_EQ(callWarp(src, all, dst, to, flat, rvxInterpNearest, buffer.data(), false), rvxStsBadCoefficients);
    // With two planes no buffer is needed, and the query accepts a region that lies wholly outside
    // the source.
    EXPECT_EQ(rvxrWarpAffineGetBufSize({8, 8, 2}, {9, 9, 9, 1, 1, 1}, to, c, 1, rvxInterpCubic, &size), rvxStsNoError);
    EXPECT_EQ(size, 0);
    EXPECT_EQ(rvxrWarpAffineGetBufSize({8, 8, 2}, all, to, c, 3, rvxInterpCubic, &size), rvxStsBadChannelCount);
    EXPECT_EQ(rvxrWarpAffineGetBufSize({8, 8, 2}, all, to, nullptr, 1, rvxInterpCubic, &size), rvxStsNullPointer);
}

}  // namespace
}  // namespace rvx::test
