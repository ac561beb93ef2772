// The volume remap against its sampling rules, worked values and checks, in both forms of volume.
#include <rvxip/volume.h>

#include <cmath>

#include "cubic_model.h"

namespace rvx::test {
namespace {

// Remaps small volumes and compares each destination voxel, byte for byte, with a scalar model of
// the sampling rules. checkRemap fills a source and three coordinate maps, saves the destination,
// calls the library through callRemap, then asks model what each voxel should hold; where model
// reports nothing written, the saved value must still be there. remapOne takes the same route for
// a single point with known answers. Because bytes are compared, the order of fused and plain
// operations in model is part of the rule, and an algebraically equal rewrite can make the tests
// fail.
template <class T>
T model(const TestVolume<T>& src, const int64_t (&lo)[3], const int64_t (&hi)[3], int kind, const float (&c)[3],
        bool& written) {
    const auto at = [&](int64_t x, int64_t y, int64_t z) { return float(src.at(x, y, z)); };
    written = false;
    for (int a = 0; a < 3; ++a) {
        // A NaN fails both comparisons, so the cubic form lets it through as inside, while the
        // negated form for nearest and linear turns it away. Both bounds belong to the region:
        // with hi 7, the point 7 is sampled and 7.0001 is not.
        const bool outside = kind >= rvxInterpCubic ? c[a] < float(lo[a]) || c[a] > float(hi[a])
                                                    : !(c[a] >= float(lo[a]) && c[a] <= float(hi[a]));
        if (outside) return T();
    }
    written = true;
    // In the default rounding mode nearbyint takes a half to the even neighbour, so 2.5 reads
    // voxel 2 and 3.5 reads voxel 4.
    if (kind == rvxInterpNearest)
        return src.at(int64_t(std::nearbyint(c[0])), int64_t(std::nearbyint(c[1])), int64_t(std::nearbyint(c[2])));
    if (kind == rvxInterpLinear) {
        int64_t b[3];
        float f[3], g[3];
        for (int a = 0; a < 3; ++a) {
            b[a] = int64_t(c[a]);
            // A point on the upper bound steps down one voxel and gets the fraction 1: with hi 7,
            // 7.0 becomes voxel 6 and fraction 1, and b + 1 is still a voxel of the source. With
            // hi 0 it stays at voxel 0 with fraction 0, and voxel 1 is read at weight 0;
            // checkRemap uses linear only where each side has at least 2 voxels.
            if (b[a] == hi[a]) b[a] = std::max<int64_t>(b[a] - 1, 0);
            f[a] = c[a] - float(b[a]), g[a] = 1 - f[a];
        }
        // In exact arithmetic this is g[1] * (g[0] * a0 + f[0] * b0) + f[1] * (g[0] * a1 + f[0] *
        // b1). Which products are fused decides the last bits of a float result.
        const auto plane = [&](int64_t z) {
            const float a0 = at(b[0], b[1], z), b0 = at(b[0] + 1, b[1], z);
            const float a1 = at(b[0], b[1] + 1, z), b1 = at(b[0] + 1, b[1] + 1, z);
            const float A0 = a0 * g[1], S = A0 + std::fma(f[0], b1, g[0] * a1) * f[1];
            return std::fma(f[0], std::fma(g[1], b0, -A0), S);
        };
        // Both planes are evaluated even when one of them has the weight 0, so an infinity or a
        // NaN there still reaches a float result.
        return storedSum<T>(plane(b[2]) * g[2] + plane(b[2] + 1) * f[2], false);
    }
    int64_t b[3];
    float t[3];
    for (int a = 0; a < 3; ++a) {
        // Converting a NaN to an integer is undefined in C++, so it gets an explicit base far
        // below the source, and its t stays a NaN. Other points are at or above lo, which is not
        // negative in these tests, so truncating them equals taking the floor.
        b[a] = std::isnan(c[a]) ? INT32_MIN : int64_t(c[a]);
        t[a] = c[a] - float(b[a]);
    }
    return cubicModel(src, hi, kind, b, t);
}

// The stacked form passes an origin and a plane step, the other form a table of plane pointers.
// Only the steps of maps[0] are passed for all three maps, so the maps must share one size and
// layout.
template <class T>
RvxStatus callRemap(const TestVolume<T>& src, RvxrCuboid voi, const TestVolume<float> (&maps)[3], TestVolume<T>& dst,
                    int kind, bool stacked) {
    const RvxrVolume srcSize = {src.width(), src.height(), src.depth()},
                     dstSize = {dst.width(), dst.height(), dst.depth()};
    const auto call = [&](auto planesForm, auto stepForm) {
        return stacked ? stepForm(src.origin(), srcSize, src.rowStep(), src.planeStep(), voi, maps[0].origin(),
                                  maps[1].origin(), maps[2].origin(), maps[0].rowStep(), maps[0].planeStep(),
                                  dst.origin(), dst.rowStep(), dst.planeStep(), dstSize, kind)
                       : planesForm(src.planes(), srcSize, src.rowStep(), voi, maps[0].planes(), maps[1].planes(),
                                    maps[2].planes(), maps[0].rowStep(), dst.planes(), dst.rowStep(), dstSize, kind);
    };
    if constexpr (sizeof(T) == 1) return call(rvxrRemap_8u_C1PV, rvxrRemap_8u_C1V);
    else if constexpr (sizeof(T) == 2) return call(rvxrRemap_16u_C1PV, rvxrRemap_16u_C1V);
    else return call(rvxrRemap_32f_C1PV, rvxrRemap_32f_C1V);
}

/// Random points on a destination of `size`: inside, on and beyond the bounds, on voxels, and a few that are not
/// numbers.
struct RandomPoints {
    // checkRemap takes the destination's size from its generator of points, so this also sets how
    // many points one call tests.
    RvxrVolume size = {19, 3, 2};
    float operator()(int, int length, const int64_t (&)[3]) const {
        // Case 0 gives whole coordinates, the ends lying one voxel outside the source. Case 1
        // gives exactly the last voxel, the point that linear has to step down from, or now and
        // then a NaN. The rest reach 0.7 beyond the first and the last voxel.
        switch (randomBits() % 8) {
        case 0: return float(randomIn(-1, length));
        case 1: return randomBits() % 16 ? float(length - 1) : NAN;
        default: return randomIn<float>(-0.7f, length - 0.3f);
        }
    }
};

/// Points a little less than a voxel apart, sheared across rows, so that runs of neighbours lie inside the source and
/// others at its edges along one axis or more.
struct GridPoints {
    RvxrVolume size;
    float operator()(int axis, int, const int64_t (&at)[3]) const {
        // The step of 0.97 makes neighbours advance one source voxel at a time and now and then
        // share one: in row 0, x = 13 gives 13.01 and x = 14 gives 13.98, both in voxel 13.
        const float shear = axis == 0 ? 0.05f * float(at[1]) : axis == 1 ? 0.03f * float(at[0]) : 0;
        return 0.4f + 0.97f * float(at[axis]) + shear;
    }
};

// Runs one remap of random voxels and checks the whole destination, including the voxels that must
// stay as they were. The source must have more than one plane, since a single plane follows other
// rules, as OnePlaneIsRemappedAsAnImage shows.
template <class T, class Points = RandomPoints>
void checkRemap(RvxrVolume srcSize, RvxrCuboid voi, int kind, bool stacked, Points points = {}) {
    // Plane pointers at uneven distances here, at even ones in the warp's tests.
    TestVolume<T> src(srcSize.width, srcSize.height, srcSize.depth, 0, 3, 5, !stacked);
    src.fill([](auto...) {
        if constexpr (std::is_floating_point_v<T>) return randomIn<T>(-1000, 1000);
        else return T(randomBits());
    });
    const RvxrVolume dstSize = points.size;
    TestVolume<float> maps[3] = {{dstSize.width, dstSize.height, dstSize.depth},
                                 {dstSize.width, dstSize.height, dstSize.depth},
                                 {dstSize.width, dstSize.height, dstSize.depth}};
    const int lengths[3] = {srcSize.width, srcSize.height, srcSize.depth};
    for (int a = 0; a < 3; ++a)
        maps[a].fill([&](int64_t x, int64_t y, int64_t z) { return points(a, lengths[a], {x, y, z}); });
    TestVolume<T> dst(dstSize.width, dstSize.height, dstSize.depth);
    // Saved before the call in the order x, y, z, fastest first; the checking loop walks the same
    // order with i.
    std::vector<T> old;
    for (int z = 0; z < dstSize.depth; ++z)
        for (int y = 0; y < dstSize.height; ++y)
            for (int x = 0; x < dstSize.width; ++x) old.push_back(dst.at(x, y, z));
    ASSERT_EQ(callRemap(src, voi, maps, dst, kind, stacked), rvxStsNoError);

    // The region is cut to the source and both bounds are inclusive: {2, 1, 1, 4, 30, 3} in a
    // source of 9 x 7 x 6 gives lo 2, 1, 1 and hi 5, 6, 3.
    const int64_t lo[3] = {voi.x, voi.y, voi.z};
    const int64_t hi[3] = {std::min(voi.x + voi.width, srcSize.width) - 1,
                           std::min(voi.y + voi.height, srcSize.height) - 1,
                           std::min(voi.z + voi.depth, srcSize.depth) - 1};
    const int shortest = std::min({srcSize.width, srcSize.height, srcSize.depth});
    // The source's shortest side, not the region's, limits the kind: a side of 1 turns any kind
    // into nearest, and a side of 2 or 3 turns the cubic kinds into linear. The kind used also
    // decides whether a NaN counts as inside.
    const int used = shortest < 2 ? rvxInterpNearest : shortest < 4 && kind >= rvxInterpCubic ? rvxInterpLinear : kind;
    int wrong = 0, i = 0;
    for (int z = 0; z < dstSize.depth; ++z)
        for (int y = 0; y < dstSize.height; ++y)
            for (int x = 0; x < dstSize.width; ++x) {
                const float c[3] = {maps[0].at(x, y, z), maps[1].at(x, y, z), maps[2].at(x, y, z)};
                bool written = false;
                const T want = model(src, lo, hi, used, c, written);
                const T got = dst.at(x, y, z), expected = written ? want : old[i];
                ++i;
                // Comparing bytes lets a NaN match the same NaN and tells -0 from 0, which ==
                // would not do.
                const bool same = std::memcmp(&got, &expected, sizeof(T)) == 0;
                // Only the first three differences are printed. The unary plus turns a uint8_t
                // into an int, so that it prints as a number and not as a character.
                if (!same && ++wrong <= 3)
                    ADD_FAILURE() << x << ' ' << y << ' ' << z << " at " << c[0] << ' ' << c[1] << ' ' << c[2] << ": "
                                  << +got << " for " << +expected;
            }
}

TEST(VolumeRemap, EveryKindSamplesByItsRule) {
    // In order: the whole source, a region running past the source's end, a region one voxel thick
    // in a source large enough for cubic, a side of 3 that falls back to linear, a side of 1 that
    // falls back to nearest, and a region on the last column of a source two planes deep.
    const struct {
        RvxrVolume src;
        RvxrCuboid voi;
    } cases[] = {
        {{9, 7, 6}, {0, 0, 0, 9, 7, 6}}, {{9, 7, 6}, {2, 1, 1, 4, 30, 3}}, {{12, 5, 4}, {0, 4, 3, 12, 1, 1}},
        {{3, 8, 8}, {0, 0, 0, 3, 8, 8}}, {{1, 6, 5}, {0, 0, 0, 1, 6, 5}},  {{6, 6, 2}, {5, 0, 0, 1, 6, 2}},
    };
    for (const int kind :
         {rvxInterpNearest, rvxInterpLinear, rvxInterpCubic, rvxInterpCubic2, rvxInterpCubic3, rvxInterpCubic4})
        for (const auto& c : cases)
            for (const bool stacked : {false, true}) {
                SCOPED_TRACE(testing::Message() << "kind " << kind << ", source " << c.src.width << 'x' << c.src.height
                                                << 'x' << c.src.depth << (stacked ? " V" : " PV"));
                checkRemap<uint8_t>(c.src, c.voi, kind, stacked);
                checkRemap<uint16_t>(c.src, c.voi, kind, stacked);
                checkRemap<float>(c.src, c.voi, kind, stacked);
            }
}

TEST(VolumeRemap, RunsOfNeighboursSampleByTheRule) {
    // Vectors of points inside the source, at its edges along y or z only, and at its edges along x.
    const RvxrVolume src = {40, 12, 6};
    // One column wider than the source, so the last point of each row lies at 39.2 or more, past
    // voxel 39, and must leave its destination voxel alone. The last plane, at 5.25, lies outside
    // too.
    const GridPoints grid = {{41, 12, 6}};
    for (const int kind : {rvxInterpLinear, rvxInterpCubic, rvxInterpCubic2, rvxInterpCubic3, rvxInterpCubic4})
        for (const bool stacked : {false, true}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << (stacked ? " V" : " PV"));
            checkRemap<uint8_t>(src, {0, 0, 0, 40, 12, 6}, kind, stacked, grid);
            checkRemap<uint16_t>(src, {1, 0, 1, 38, 12, 4}, kind, stacked, grid);
            checkRemap<float>(src, {0, 0, 0, 40, 12, 6}, kind, stacked, grid);
        }
}

/// One voxel remapped from a source whose voxels are value(x, y, z), at the point (x, y, z).
template <class T, class Value>
T remapOne(RvxrVolume size, Value value, float x, float y, float z, int kind) {
    TestVolume<T> src(size.width, size.height, size.depth);
    src.fill([&](int64_t i, int64_t j, int64_t k) { return T(value(i, j, k)); });
    TestVolume<float> maps[3] = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
    maps[0].set(0, 0, 0, x), maps[1].set(0, 0, 0, y), maps[2].set(0, 0, 0, z);
    TestVolume<T> dst(1, 1, 1);
    // A point that is not sampled leaves this value, so the caller sees 77 for outside.
    dst.set(0, 0, 0, T(77));
    EXPECT_EQ(callRemap(src, {0, 0, 0, size.width, size.height, size.depth}, maps, dst, kind, true), rvxStsNoError);
    return dst.at(0, 0, 0);
}

TEST(VolumeRemap, PointsOnPlanesSampleByTheRule) {
    // Rows of points on planes, but for one point in some of them: integers may leave a plane weighed by 0 unread.
    struct OnPlanes : GridPoints {
        float operator()(int axis, int length, const int64_t (&at)[3]) const {
            if (axis < 2) return GridPoints::operator()(axis, length, at);
            // The odd rows break off a run of whole z at x = 13, so a shortcut chosen for a row by
            // its other points would give a wrong voxel there.
            return float(at[2]) + (at[0] == 13 && at[1] % 2 ? 0.5f : 0.0f);
        }
    };
    const OnPlanes points = {{{41, 12, 5}}};
    for (const bool stacked : {false, true}) {
        SCOPED_TRACE(stacked ? "V" : "PV");
        checkRemap<uint8_t>({40, 12, 6}, {0, 0, 0, 40, 12, 6}, rvxInterpLinear, stacked, points);
        checkRemap<uint16_t>({40, 12, 6}, {1, 0, 1, 38, 12, 4}, rvxInterpLinear, stacked, points);
    }
    // Floats read that plane all the same: 0 times an infinity is a NaN.
    const auto infinite = [](int64_t, int64_t, int64_t z) { return z == 4 ? INFINITY : 1.0f; };
    // The point lies on plane 3, so plane 4, which holds the infinities, has the weight 0.
    EXPECT_TRUE(std::isnan(remapOne<float>({8, 8, 8}, infinite, 2.5f, 3, 3, rvxInterpLinear)));
}

TEST(VolumeRemap, WorkedValues) {
    const auto column = [](int64_t x, int64_t, int64_t) { return x; };
    EXPECT_EQ(remapOne<uint8_t>({8, 8, 8}, column, 2.5f, 1, 1, rvxInterpNearest), 2);
    EXPECT_EQ(remapOne<uint8_t>({8, 8, 8}, column, 3.5f, 1, 1, rvxInterpNearest), 4);
    EXPECT_EQ(remapOne<uint8_t>({8, 8, 2}, column, 7.0001f, 1, 1, rvxInterpNearest), 77);
    EXPECT_EQ(remapOne<uint8_t>({8, 8, 2}, column, NAN, 1, 1, rvxInterpLinear), 77);
    const auto step = [](int64_t x, int64_t, int64_t) { return x == 0 ? 0 : 255; };
    // The exact value is 127.5. With the ramp, 1.5 gives 2 and 2.5 gives 2 as well, so halves go
    // to the even integer.
    EXPECT_EQ(remapOne<uint8_t>({8, 8, 8}, step, 0.5f, 3, 3, rvxInterpLinear), 128);
    const auto ramp = [](int64_t x, int64_t, int64_t) { return x + 1; };
    EXPECT_EQ(remapOne<uint16_t>({8, 8, 8}, ramp, 0.5f, 3, 3, rvxInterpLinear), 2);
    EXPECT_EQ(remapOne<uint16_t>({8, 8, 8}, ramp, 1.5f, 3, 3, rvxInterpLinear), 2);
    // The upper bound itself: voxel 6 gets the weight 0 and voxel 7, which holds 8, the weight 1.
    EXPECT_EQ(remapOne<uint16_t>({8, 8, 8}, ramp, 7, 3, 3, rvxInterpLinear), 8);
    // A point that is not a number lies at the low edge with weights of 0.
    EXPECT_EQ(remapOne<uint16_t>({8, 8, 8}, ramp, NAN, 3, 3, rvxInterpCubic3), 0);
    // Kinds 4 and 6 reproduce voxels; a constant volume stays so on both paths.
    for (const int kind : {rvxInterpCubic, rvxInterpCubic2, rvxInterpCubic3, rvxInterpCubic4}) {
        // The points 0.3 and 6.9 lie next to the ends of their axes, while the second call's point
        // lies in the middle. At the type's maximum, a sum slightly above it must not wrap.
        EXPECT_EQ(remapOne<uint16_t>(
                      {8, 8, 8}, [](auto...) { return 65535; }, 0.3f, 6.9f, 4.2f, kind),
                  65535);
        EXPECT_EQ(remapOne<uint8_t>(
                      {8, 8, 8}, [](auto...) { return 200; }, 3.3f, 3.9f, 4.2f, kind),
                  200);
    }
    const auto cube = [](int64_t x, int64_t y, int64_t z) { return (x * 7 + y * 3 + z * 5) % 256; };
    EXPECT_EQ(remapOne<uint8_t>({8, 8, 8}, cube, 3, 4, 5, rvxInterpCubic3), cube(3, 4, 5));
    EXPECT_EQ(remapOne<uint8_t>({8, 8, 8}, cube, 0, 7, 5, rvxInterpCubic), cube(0, 7, 5));
}

TEST(VolumeRemap, NearestVoxelsAreTheSameInEveryMode) {
    TestVolume<uint8_t> src(12, 10, 6);
    src.fill([](auto...) { return uint8_t(randomBits()); });
    // Points on halves and beside them.
    TestVolume<float> maps[3] = {{23, 5, 3}, {23, 5, 3}, {23, 5, 3}};
    const int lengths[3] = {12, 10, 6};
    for (int a = 0; a < 3; ++a)
        maps[a].fill(
            [&](auto...) { return float(randomIn(0, 2 * lengths[a] - 2)) / 2 + float(randomBits() % 3 - 1) * 3e-7f; });
    for (const bool stacked : {false, true}) {
        SCOPED_TRACE(stacked ? "V" : "PV");
        expectTheDefaultsInEveryMode([&] {
            // A new destination with a known fill for each run keeps unwritten voxels equal
            // between runs, so only the remap itself can make the bytes differ.
            TestVolume<uint8_t> dst(23, 5, 3);
            dst.fill([](auto...) { return uint8_t{7}; });
            EXPECT_EQ(callRemap(src, {0, 0, 0, 12, 10, 6}, maps, dst, rvxInterpNearest, stacked), rvxStsNoError);
            return bytesOf(dst);
        });
    }
}

TEST(VolumeRemap, OnePlaneIsRemappedAsAnImage) {
    const auto column = [](int64_t x, int64_t, int64_t) { return x; };
    // With a single plane z is not looked at, since 55 is far outside, and the half goes up to 3
    // where the source of eight planes gives 2.
    EXPECT_EQ(remapOne<uint8_t>({8, 8, 1}, column, 2.5f, 1, 55, rvxInterpNearest), 3);
    TestVolume<float> src(4, 4, 1), dst(2, 2, 1);
    TestVolume<float> maps[3] = {{2, 2, 1}, {2, 2, 1}, {2, 2, 1}};
    const auto call = [&](RvxrCuboid voi, int kind, int srcStep) {
        return rvxrRemap_32f_C1V(src.origin(), {4, 4, 1}, srcStep, src.planeStep(), voi, maps[0].origin(),
                                 maps[1].origin(), maps[2].origin(), maps[0].rowStep(), maps[0].planeStep(),
                                 dst.origin(), dst.rowStep(), dst.planeStep(), {2, 2, 1}, kind);
    };
    // One plane also has its own statuses: this cubic kind is refused, and a region beyond the
    // source gives rvxStsNoIntersection, not the rvxStsVoiNoIntersection that a deeper source
    // gives.
    EXPECT_EQ(call({0, 0, 0, 4, 4, 1}, rvxInterpCubic2, src.rowStep()), rvxStsBadInterpolation);
    EXPECT_EQ(call({4, 0, 0, 4, 4, 1}, rvxInterpLinear, src.rowStep()), rvxStsNoIntersection);
    EXPECT_EQ(call({0, 0, 0, 4, 4, 1}, rvxInterpLinear, 0), rvxStsBadStep);
}

TEST(VolumeRemap, ArgumentsAreCheckedInOrder) {
    TestVolume<uint8_t> src(4, 4, 4), dst(3, 3, 3);
    TestVolume<float> map(3, 3, 3);
    const auto before = dst.snapshot();
    const auto call = [&](const uint8_t* pSrc, const float* pz, RvxrVolume srcSize, RvxrCuboid voi, RvxrVolume dstSize,
                          int kind) {
        return rvxrRemap_8u_C1V(pSrc, srcSize, src.rowStep(), src.planeStep(), voi, map.origin(), map.origin(), pz,
                                map.rowStep(), map.planeStep(), dst.origin(), dst.rowStep(), dst.planeStep(), dstSize,
                                kind);
    };
    const RvxrVolume size = {4, 4, 4}, dstSize = {3, 3, 3};
    const RvxrCuboid all = {0, 0, 0, 4, 4, 4};
    // Most calls carry a later fault as well, so the status shows which check comes first. Here
    // the null pointer wins over a source size of 0 and a bad kind.
    EXPECT_EQ(call(nullptr, map.origin(), {0, 0, 0}, all, dstSize, 0), rvxStsNullPointer);
    EXPECT_EQ(call(src.origin(), nullptr, {0, 0, 0}, all, dstSize, 0), rvxStsNullPointer);
    EXPECT_EQ(call(src.origin(), map.origin(), {4, 0, 4}, all, dstSize, 0), rvxStsBadSize);
    EXPECT_EQ(call(src.origin(), map.origin(), size, {0, 0, 0, 0, 4, 4}, dstSize, 0), rvxStsBadSize);
    EXPECT_EQ(call(src.origin(), map.origin(), size, all, {3, 3, 0}, 0), rvxStsBadSize);
    // The region starts at x = 4 in a source 4 wide, so it misses the source, yet the kind is
    // reported first.
    for (const int kind : {0, 3, 8, 16, int(0x80000002)})
        EXPECT_EQ(call(src.origin(), map.origin(), size, {4, 0, 0, 1, 1, 1}, dstSize, kind), rvxStsBadInterpolation);
    EXPECT_EQ(call(src.origin(), map.origin(), size, {4, 0, 0, 1, 1, 1}, dstSize, 1), rvxStsVoiNoIntersection);
    // None of the refused calls may have touched the destination.
    EXPECT_EQ(dst.snapshot(), before);
}

}  // namespace
}  // namespace rvx::test
