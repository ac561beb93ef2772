// The bilinear warps: statuses, copies, the inversion against a direct solve, roundings, the smooth edge, and a random
// life cycle on buffers of exactly the reported size.
#include <rvxip/bilinear.h>

#include <cmath>
#include <tuple>
#include <vector>

#include "geometry/remap/catmull_rom.h"
#include "geometry/warp/bilinear/bilinear_forms.h"
#include "support/every_mode.h"
#include "support/support.h"

namespace rvx::test {
namespace {

// Finds the one table entry for element type T, channel count and direction. The vector is picked
// by its type, so a T without a vector in the table fails to compile, while a channel count
// without an entry aborts the run at once rather than failing an assertion.
template <class T>
const BilinearWarp<T>& warpOf(int channels, RvxiWarpDirection direction) {
    for (const auto& w : std::get<std::vector<BilinearWarp<T>>>(kBilinearWarps))
        if (w.channels == channels && w.direction == direction) return w;
    std::abort();
}

// A map in the library's coefficient order: row 0 gives x and row 1 gives y, each as c[0]·x·y +
// c[1]·x + c[2]·y + c[3]. With both c[0] terms zero the map is affine, and the tests use that to
// choose between the affine and the general path.
struct Coefficients {
    double c[2][4];
};

/// Warps with a buffer of exactly the size that the query reports; the query's status is returned if it fails.
template <class T>
RvxStatus warp(const BilinearWarp<T>& w, const Image<T>& src, RvxiRect srcRoi, Image<T>& dst, RvxiRect dstRoi,
               const Coefficients& m, int interpolation) {
    int size = 0;
    const RvxStatus query =
        rvxiWarpBilinearGetBufferSize(src.size(), srcRoi, dstRoi, w.direction, m.c, interpolation, &size);
    // Warnings end here too, not just errors: any status but rvxStsNoError from the query is
    // returned and the warp does not run. A test that must see the warp's own refusal has to call
    // the warp directly.
    if (query != rvxStsNoError) return query;
    Buffer buffer(size);
    return w.function(src.data(), src.size(), src.step(), srcRoi, dst.data(), dst.step(), dstRoi, m.c, interpolation,
                      buffer.data());
}

// Exactly zero xy terms put this on the affine path. The second constant has a c00 of 1e-300,
// which is not zero and so selects the general path, yet vanishes when added to coordinates of
// ordinary size.
constexpr Coefficients kIdentity{{{0, 1, 0, 0}, {0, 0, 1, 0}}};
// Not affine, but the same map to the last bit.
constexpr Coefficients kBentIdentity{{{1e-300, 1, 0, 0}, {0, 0, 1, 0}}};

// Each call below carries one or more faults, and the status that comes back shows which of them
// is tested first. From one call to the next a fault is removed, so the expectations together
// spell out the order; reordering checks in a warp shows up here.
TEST(BilinearWarp, ChecksComeInTheOrderOfEachPath) {
    const Image<Rvx8u> src({8, 8}, 1, randomValue<Rvx8u>);
    Image<Rvx8u> dst({8, 8});
    // A fixed buffer, not one of queried size, since most of these calls are meant to be refused
    // and the query would refuse first.
    Rvx8u buffer[512];
    const auto call = [&](RvxiWarpDirection direction, const Coefficients* m, const Rvx8u* s, int srcStep,
                          RvxiRect srcRoi, int interpolation, Rvx8u* b = nullptr) {
        const BilinearWarp<Rvx8u>& w = warpOf<Rvx8u>(1, direction);
        return w.function(s, src.size(), srcStep, srcRoi, dst.data(), dst.step(), {0, 0, 8, 8}, m ? m->c : nullptr,
                          interpolation, b ? b : buffer);
    };
    const RvxiRect all{0, 0, 8, 8};
    for (const RvxiWarpDirection d : {rvxWarpForward, rvxWarpBackward}) {
        // Source pointer, step and interpolation are wrong here as well, so the null coefficients
        // must be noticed before them.
        EXPECT_EQ(call(d, nullptr, nullptr, 0, all, 0), rvxStsNullPointer);
        // Affine maps test steps before pointers, the others after.
        EXPECT_EQ(call(d, &kIdentity, nullptr, 0, all, 1), rvxStsBadStep);
        // On the general path the order is pointer, then region, then step: the three calls keep
        // the step at 0 and repair the pointer and then the negative region origin, until the step
        // is what remains.
        EXPECT_EQ(call(d, &kBentIdentity, nullptr, 0, all, 1), rvxStsNullPointer);
        EXPECT_EQ(call(d, &kBentIdentity, src.data(), 0, {-1, 0, 8, 8}, 1), rvxStsBadSize);
        EXPECT_EQ(call(d, &kBentIdentity, src.data(), 0, all, 1), rvxStsBadStep);
        // The affine and the general path accept different sets: 3 is refused on the first and 6
        // on the second. The calls after the loop show that 6 passes on affine maps in the forward
        // direction alone.
        EXPECT_EQ(call(d, &kIdentity, src.data(), src.step(), all, 3), rvxStsBadInterpolation);
        EXPECT_EQ(call(d, &kBentIdentity, src.data(), src.step(), all, 6), rvxStsBadInterpolation);
        // The source is 8 wide, so a region that starts at column 8 shares no pixel with it.
        EXPECT_EQ(call(d, &kIdentity, src.data(), src.step(), {8, 0, 1, 1}, 1), rvxStsNoIntersection);
        // The linear part of `flat` has determinant 1·4 - 2·2 = 0, so it maps the plane onto a
        // line. It is paired with a region outside the source to show that the coefficients are
        // judged before the intersection.
        const Coefficients flat{{{0, 1, 2, 0}, {0, 2, 4, 0}}}, nan{{{0, 1, 0, 0}, {0, 0, NAN, 0}}};
        EXPECT_EQ(call(d, &flat, src.data(), src.step(), {8, 0, 1, 1}, 1), rvxStsBadCoefficients);
        EXPECT_EQ(call(d, &nan, src.data(), src.step(), all, 1), rvxStsBadCoefficients);
        // The two directions need opposite shifts to miss: forward, x + 100 lands right of the 8
        // destination columns; backward, x - 100 reads left of the source. The result is a warning
        // that nothing was covered.
        const Coefficients away{{{0, 1, 0, 100}, {0, 0, 1, 0}}}, backAway{{{0, 1, 0, -100}, {0, 0, 1, 0}}};
        EXPECT_EQ(call(d, d == rvxWarpForward ? &away : &backAway, src.data(), src.step(), all, 1),
                  rvxStsNothingCovered);
    }
    EXPECT_EQ(call(rvxWarpForward, &kIdentity, src.data(), src.step(), all, 6), rvxStsNoError);
    EXPECT_EQ(call(rvxWarpBackward, &kIdentity, src.data(), src.step(), all, 6), rvxStsBadInterpolation);
    // Cut to the source, this region keeps only column 7 of its five. The same one-pixel width is
    // reported differently by direction: as a bad source region forward, as bad coefficients
    // backward.
    EXPECT_EQ(call(rvxWarpForward, &kIdentity, src.data(), src.step(), {7, 0, 5, 5}, 1), rvxStsBadSrcRoi);
    EXPECT_EQ(call(rvxWarpBackward, &kIdentity, src.data(), src.step(), {7, 0, 5, 5}, 1), rvxStsBadCoefficients);
    // Here x' = x·(1 - 0.3·y). On row 0 the corners span 0 to 7, but on row 7 the factor is -1.1
    // and they span 0 to -7.7, so the quadrangle crosses itself and is refused.
    const Coefficients fold{{{-0.3, 1, 0, 0}, {0, 0, 1, 0}}};
    EXPECT_EQ(call(rvxWarpForward, &fold, src.data(), src.step(), {0, 0, 8, 8}, 1), rvxStsBadCoefficients);
}

// The query tests a map where the warp does, with the same arithmetic: the quadrangle of a backward affine map whose
// source region is cut to one row is flat only as the warp computes it.
TEST(BilinearWarp, SizeQueryRefusesTheMapsThatTheWarpRefuses) {
    // In turn: a bent map whose linear part is singular, a map that folds over itself, and an
    // affine map whose source region {8, 5, 3, 3} is cut by the 10 by 6 source to columns 8 and 9
    // of row 5.
    const struct {
        Coefficients m;
        RvxiSize srcSize;
        RvxiRect srcRoi, dstRoi;
    } cases[] = {
        {{{{1, 1, 2, 0}, {0, 2, 4, 0}}}, {8, 8}, {0, 0, 8, 8}, {0, 0, 8, 8}},
        {{{{-0.3, 1, 0, 0}, {0, 0, 1, 0}}}, {8, 8}, {0, 0, 8, 8}, {0, 0, 8, 8}},
        {{{{0, -0.80836532984172216, -2.9006750510634687, 1.0420327364862825},
           {0, -2.7000007751823789, 2.5404609540094647, -1}}},
         {10, 6},
         {8, 5, 3, 3},
         {5, 24, 4, 4}},
    };
    for (const auto& one : cases) {
        const Image<Rvx8u> src({one.srcSize.width, one.srcSize.height});
        Image<Rvx8u> dst({16, 32});
        // Starts at a value that is no valid size, so that the check after the query proves that a
        // refused query leaves the output untouched.
        int size = -1;
        EXPECT_EQ(rvxiWarpBilinearGetBufferSize(one.srcSize, one.srcRoi, one.dstRoi, rvxWarpBackward, one.m.c,
                                                rvxInterpLinear, &size),
                  rvxStsBadCoefficients)
            << &one - cases;
        EXPECT_EQ(size, -1);
        // The refused query gives no size, so the buffer is simply large. The warp is called
        // directly because the helper above would return the query's status without reaching it.
        Rvx8u buffer[1024];
        EXPECT_EQ(rvxiWarpBilinearBack_8u_C1R(src.data(), one.srcSize, src.step(), one.srcRoi, dst.data(), dst.step(),
                                              one.dstRoi, one.m.c, rvxInterpLinear, buffer),
                  rvxStsBadCoefficients);
    }
}

// The crossings of a quadrangle with the sides of the destination region, from vertices some 1e19 away, keep few
// bits. The warp still writes only within the region, and within a buffer of the size that the query reports.
TEST(BilinearWarp, AFarQuadrangleIsCutToItsRegion) {
    // The source region is cut to columns 5 to 9 and rows 0 to 3. Its corner (9, 3) goes to x of
    // about -5.85e17·27, or -1.6e19, while the corners of row 0 stay within a few dozen pixels of
    // the origin, so the sides leave the region at crossings computed from hugely different
    // numbers.
    const Coefficients far{{{-5.8523356637483136e+17, 2.2486392115753251, 0, 1.8325115024304415},
                            {0, 2.772150491393699, -4.2277078147015974e+17, -2.8536350408039244}}};
    const Image<Rvx8u> src({10, 4}, 1, randomValue<Rvx8u>);
    Image<Rvx8u> dst({60, 6}, 1, randomValue<Rvx8u>);
    const Image<Rvx8u> before(dst);
    const RvxiRect region{12, 1, 25, 3};
    EXPECT_EQ(warp(warpOf<Rvx8u>(1, rvxWarpForward), src, {5, 0, 5, 6}, dst, region, far, rvxInterpLinear),
              rvxStsNoError);
    // The region {12, 1, 25, 3} covers columns 12 to 36 and rows 1 to 3.
    const auto outside = [&](int x, int y) { return x < 12 || x > 36 || y < 1 || y > 3; };
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 60; ++x)
            if (outside(x, y)) {
                ASSERT_EQ(dst(x, y, 0), before(x, y, 0)) << x << ", " << y;
            }
}

TEST(BilinearWarp, TheIdentityCopiesTheRegionOnEveryPath) {
    forEachBilinearWarp([](const auto& w) {
        using T = typename std::decay_t<decltype(w)>::Element;
        const Image<T> src({19, 13}, w.channels, randomValue<T>);
        const RvxiRect roi{2, 3, 15, 9};
        // Both identities must give the same picture, one through the affine path and one through
        // the general path. The smooth edge is included because the sides are upright here, so it
        // may not touch a pixel outside the region.
        for (const Coefficients* m : {&kIdentity, &kBentIdentity})
            for (const int kind : {1, 2, 4, 6, 2 | int(rvxSmoothEdge)}) {
                // Catmull-Rom is accepted just for affine maps in the forward direction, as the
                // order test above establishes.
                if (kind == 6 && (m != &kIdentity || w.direction == rvxWarpBackward)) continue;
                SCOPED_TRACE(testing::Message() << w.function.name << " kind " << kind << " c00 " << m->c[0][0]);
                // Random content and a copy of it, so that a stray write outside the region is
                // seen as a change.
                Image<T> dst({21, 14}, w.channels, randomValue<T>);
                const Image<T> before(dst);
                ASSERT_EQ(warp(w, src, roi, dst, roi, *m, kind), rvxStsNoError);
                // The Lagrange 32f weights are polynomials in floats: near the last rows they miss 1 and 0 a little.
                const double tolerance = std::is_floating_point_v<T> && (kind & 7) == 4 ? 1e-3 : 0;
                expectPixels<T>("dst", dst,
                                [&](int x, int y, int c) {
                                    // The region {2, 3, 15, 9} ends before column 17 and row 12.
                                    // Source and destination regions are the same, so a pixel is
                                    // expected at its own coordinates.
                                    const bool in = x >= 2 && x < 17 && y >= 3 && y < 12;
                                    return in ? src(x, y, c) : before(x, y, c);
                                },
                                {.tolerance = tolerance});
            }
    });
}

/// The source point that a forward map carries onto (x, y), by Newton's method from (x, y).
std::pair<double, double> solve(const Coefficients& m, double x, double y) {
    // The start is good enough for the gently bent maps of this test. There is no convergence
    // test, and a zero determinant would divide by zero, so a new map must be regular along the
    // way; a failure to converge would show in the caller's comparisons.
    double u = x, v = y;
    for (int i = 0; i < 60; ++i) {
        // How far the current guess lands from the target, in x and in y.
        const double fx = m.c[0][0] * u * v + m.c[0][1] * u + m.c[0][2] * v + m.c[0][3] - x,
                     fy = m.c[1][0] * u * v + m.c[1][1] * u + m.c[1][2] * v + m.c[1][3] - y;
        // The partial derivatives of the map at the guess: a and b are those of x by u and v, c
        // and d those of y. They change with u and v because of the xy terms, hence the new
        // computation in each round.
        const double a = m.c[0][0] * v + m.c[0][1], b = m.c[0][0] * u + m.c[0][2], c = m.c[1][0] * v + m.c[1][1],
                     d = m.c[1][0] * u + m.c[1][2], det = a * d - b * c;
        // Subtracts the inverse of the matrix (a b; c d) times the miss. Both updates use values
        // taken before either coordinate moved.
        u -= (d * fx - b * fy) / det, v -= (a * fy - c * fx) / det;
    }
    return {u, v};
}

TEST(BilinearWarp, ForwardPixelsTakeTheSourceAtTheirInversePoint) {
    // A ramp, which linear interpolation reproduces at any point.
    const Image<Rvx32f> src({60, 50}, 1, [](int x, int y, int) { return 0.5f * x + 0.25f * y; });
    // Columns 5 to 54 and rows 4 to 43 of the source, which are the bounds that the solved points
    // are held to below.
    const RvxiRect roi{5, 4, 50, 40};
    // No two sides parallel; top and bottom parallel; left and right parallel; a parallelogram.
    const double quads[][4][2] = {{{12, 5}, {70, 15}, {62, 58}, {4, 44}},
                                  {{10, 5}, {70, 5}, {60, 50}, {5, 50}},
                                  {{10, 5}, {60, 15}, {60, 50}, {10, 40}},
                                  {{10, 5}, {60, 10}, {65, 50}, {15, 45}}};
    for (const auto& quad : quads) {
        Coefficients m;
        ASSERT_EQ(rvxiGetBilinearTransform(roi, quad, m.c), rvxStsNoError);
        // Where the transform comes out with a zero c00, as a parallelogram's can, a tiny value
        // stands in so that the forced path is the general one; the products it takes part in are
        // far below the rounding of the coordinates.
        m.c[0][0] = m.c[0][0] == 0 ? 1e-300 : m.c[0][0];  // the general path
        // -1 marks an unwritten pixel. The ramp cannot produce it: its least value in the region
        // is 0.5·5 + 0.25·4 = 3.5.
        Image<Rvx32f> dst({80, 64}, 1, [] { return -1.0f; });
        ASSERT_EQ(warp(warpOf<Rvx32f>(1, rvxWarpForward), src, roi, dst, {0, 0, 80, 64}, m, rvxInterpLinear), 0);
        int written = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 80; ++x) {
                if (dst(x, y) == -1.0f) continue;
                ++written;
                const auto [u, v] = solve(m, x, y);
                ASSERT_NEAR(dst(x, y), 0.5 * u + 0.25 * v, 1e-3) << x << ", " << y;
                // A written pixel must come from inside the source region, with a hundredth of a
                // pixel of slack for rounding at the sides.
                ASSERT_TRUE(u > 4.99 && u < 54.01 && v > 3.99 && v < 43.01) << x << ", " << y;
            }
        // Guards against passing with little or nothing written. The smallest of the four
        // quadrangles is the third, 50 wide and 35 high, with an area of 1750 pixels.
        EXPECT_GT(written, 1500);
    }
}

TEST(BilinearWarp, BackwardPixelsTakeTheSourceAtTheirPointAndOnlyInsideTheRegion) {
    const Image<Rvx32f> src({60, 50}, 1, [](int x, int y, int) { return 0.5f * x + 0.25f * y; });
    // Backward maps take a destination pixel to its source point, so the expected value follows by
    // evaluating the map, with no equation to solve.
    const Coefficients m{{{0.002, 0.9, 0.1, 3}, {-0.001, 0.05, 1.1, -2}}};
    // First the whole source, then a region well inside it, where the limit must come from the
    // region and not from the image.
    for (const RvxiRect roi : {RvxiRect{0, 0, 60, 50}, RvxiRect{10, 8, 30, 20}}) {
        Image<Rvx32f> dst({50, 45}, 1, [] { return -1.0f; });
        ASSERT_EQ(warp(warpOf<Rvx32f>(1, rvxWarpBackward), src, roi, dst, {1, 2, 48, 42}, m, rvxInterpLinear), 0);
        for (int y = 0; y < 45; ++y)
            for (int x = 0; x < 50; ++x) {
                const double u = m.c[0][0] * x * y + m.c[0][1] * x + m.c[0][2] * y + m.c[0][3],
                             v = m.c[1][0] * x * y + m.c[1][1] * x + m.c[1][2] * y + m.c[1][3];
                // The destination region {1, 2, 48, 42} spans columns 1 to 48 and rows 2 to 43.
                // The source point is compared with the first and last pixel centres of its
                // region, hence the - 1 at the far sides.
                const bool in = x >= 1 && x < 49 && y >= 2 && y < 44 && u >= roi.x - 1e-3 &&
                                u <= roi.x + roi.width - 1 + 1e-3 && v >= roi.y - 1e-3 &&
                                v <= roi.y + roi.height - 1 + 1e-3;
                if (in) {
                    ASSERT_NEAR(dst(x, y), 0.5 * u + 0.25 * v, 1e-3) << x << ", " << y;
                } else if (!(x >= 1 && x < 49 && y >= 2 && y < 44)) {
                    ASSERT_EQ(dst(x, y), -1.0f);
                }
            }
    }
}

/// The source points of a backward row, in blocks of 16 lanes that each carry their own sum, with a head block on
/// rows of 345 pixels or more.
void backwardRow(const Coefficients& m, int x0, int y, int row, int width, std::vector<float>& xs,
                 std::vector<float>& ys) {
    // The row terms are sums of one step a row from the first row's.
    double a = std::fma(double(y - row), m.c[0][0], m.c[0][1]), b = std::fma(double(y - row), m.c[0][2], m.c[0][3]),
           c = std::fma(double(y - row), m.c[1][0], m.c[1][1]), d = std::fma(double(y - row), m.c[1][2], m.c[1][3]);
    // Repeated addition is deliberate: one fused product for row `row` would round differently in
    // the last bits, and the caller compares for equality.
    for (int r = 0; r < row; ++r) a += m.c[0][0], c += m.c[1][0], b += m.c[0][2], d += m.c[1][2];
    const double startX = std::fma(double(x0), a, b), startY = std::fma(double(x0), c, d);
    // Below 345 pixels the full blocks come first and a tail follows: 37 gives 0 to 32 and a tail
    // of 5. From 345 on a head of the missing pixels comes first: 345 leaves 9 over, so the head
    // is 16 - 9 = 7, the blocks end at 343 and the tail has 2. For 351 the head is 1, the end 337
    // and the tail 14.
    const int head = width < 345 ? 0 : (16 - width % 16) % 16,
              end = width < 345 ? width / 16 * 16 : width - (width - head) % 16;
    xs.assign(width, 0), ys.assign(width, 0);
    // Each range starts its sums afresh from the row start, so rounding does not carry over from
    // head to blocks or from blocks to tail.
    for (const auto& [first, last] : {std::pair{0, head}, std::pair{head, end}, std::pair{end, width}})
        for (int l = 0; l < 16; ++l) {
            // The 16 lanes are two halves of eight, the second based 8 pixels further on. Lane l
            // thus starts at pixel first + l, but reaches it by two fused steps, base and then l %
            // 8.
            const double base = l < 8 ? first : first + 8;
            double x = std::fma(l % 8, a, base == 0 ? startX : std::fma(base, a, startX)),
                   v = std::fma(l % 8, c, base == 0 ? startY : std::fma(base, c, startY));
            // A lane visits every sixteenth pixel and adds 16 steps at once. The sums stay in
            // double and are narrowed to float just for the result, so the narrowing error does
            // not accumulate. In a range shorter than 16 the lanes past its end store nothing.
            for (int i = first + l; i < last; i += 16, x += a * 16, v += c * 16) xs[i] = float(x), ys[i] = float(v);
        }
}

TEST(BilinearWarp, BackwardLinearPointsFollowTheirBlocksToTheLastBit) {
    const Coefficients m{{{0.0003, 0.45, 0.07, 1.3}, {-0.0002, 0.03, 0.52, 0.7}}};
    // 344 and 345 lie on either side of the change to a head block; 37 and 351 add a short row and
    // a long one with a different head.
    for (const int width : {37, 344, 345, 351}) {
        const Image<Rvx32f> src({width, 260}, 1, [] { return randomIn<float>(-100, 100); });
        Image<Rvx32f> dst({width, 4});
        ASSERT_EQ(warp(warpOf<Rvx32f>(1, rvxWarpBackward), src, {0, 0, width, 260}, dst, {0, 0, width, 4}, m,
                       rvxInterpLinear),
                  0);
        std::vector<float> xs, ys;
        for (int y = 0; y < 4; ++y) {
            backwardRow(m, 0, y, y, width, xs, ys);
            for (int i = 0; i < width; ++i) {
                // The map keeps the points of these rows inside the source and positive, so
                // truncation is the same as rounding down.
                int ix = int(xs[i]), iy = int(ys[i]);
                // A point on the last column or row steps back one pixel and gets a fraction of 1
                // instead, so the neighbour at + 1 still exists.
                ix -= ix == width - 1, iy -= iy == 259;
                const float fx = xs[i] - float(ix), fy = ys[i] - float(iy), gx = 1 - fx, gy = 1 - fy;
                const float p00 = src(ix, iy), p01 = src(ix + 1, iy), p10 = src(ix, iy + 1), p11 = src(ix + 1, iy + 1);
                // The last point of a row is combined columns first.
                const float v = i == width - 1 ? (p00 * gy + p10 * fy) * gx + (p01 * gy + p11 * fy) * fx
                                               : (p00 * gx + p01 * fx) * gy + (p10 * gx + p11 * fx) * fy;
                // Equality, not nearness: a change in block layout, in the order of the sums or in
                // the blend below float precision fails here.
                ASSERT_EQ(dst(i, y), v) << width << ": " << i << ", " << y;
            }
        }
    }
}

/// Nearest, where every point lies in the source region: each row's sums in order, each point rounded to even.
template <class T>
void expectBackwardNearest(int channels, int width) {
    const Coefficients m{{{0.0003, 0.45, 0.07, 1.3}, {-0.0002, 0.03, 0.52, 0.7}}};
    const Image<T> src({width, 260, 1}, channels, randomValue<T>);
    Image<T> dst({width, 4}, channels, randomValue<T>);
    ASSERT_EQ(
        warp(warpOf<T>(channels, rvxWarpBackward), src, {0, 0, width, 260}, dst, {0, 0, width, 4}, m, rvxInterpNearest),
        0);
    // The region starts at row 0, where the terms in y vanish, so the row terms are the plain
    // coefficients; later rows add one step each.
    double a = m.c[0][1], b = m.c[0][3], c = m.c[1][1], d = m.c[1][3];
    for (int y = 0; y < 4; ++y, a += m.c[0][0], c += m.c[1][0], b += m.c[0][2], d += m.c[1][2]) {
        double x = a * 0 + b, v = c * 0 + d;
        // A single running sum goes along the row, one step a pixel, unlike the 16 separate lanes
        // of the linear rows. The rounding to even relies on the default rounding mode being set.
        for (int i = 0; i < width; ++i, x += a, v += c)
            for (int k = 0; k < channels; ++k)
                ASSERT_EQ(dst(i, y, k), src(int(std::nearbyint(x)), int(std::nearbyint(v)), k)) << i << ", " << y;
    }
}

TEST(BilinearWarp, BackwardNearestPointsFollowTheirSums) {
    // One width on each side of the 345 at which linear rows change their layout; the same plain
    // sums are expected for both.
    for (const int width : {37, 351}) {
        expectBackwardNearest<Rvx8u>(1, width);
        expectBackwardNearest<Rvx8u>(3, width);
        expectBackwardNearest<Rvx16u>(1, width);
        expectBackwardNearest<Rvx32f>(4, width);
    }
}

TEST(BilinearWarp, EachAffineKernelRoundsItsOwnWay) {
    // Half a pixel to the right of each destination pixel; rows hold 0, 1, 2, 3, ...
    const Coefficients half{{{0, 1, 0, 0.5}, {0, 0, 1, 0}}};
    // Warps an image whose rows all repeat `row`, so that the vertical position does not matter,
    // and returns one pixel of destination row 4. Column k then blends row[k] and row[k + 1] in
    // equal parts: with the default row, column 0 gives 0.5 and column 5 gives 2.5.
    const auto sample = [&](auto type, int channels, int kind, RvxiWarpDirection direction, int column,
                            std::vector<int> row = {0, 1, 2, 3, 4, 2, 3}) {
        using T = decltype(type);
        // Fills the row up to the image's width with zeros.
        row.resize(12);
        const Image<T> src({12, 10}, channels, [&](int x, int, int) { return T(row[x]); });
        Image<T> dst({12, 10}, channels, [] { return T(99); });
        // Forward, the map is x - 0.5, whose inverse is the same x + 0.5; both directions
        // therefore sample the same points.
        const Coefficients& m = direction == rvxWarpBackward ? half : Coefficients{{{0, 1, 0, -0.5}, {0, 0, 1, 0}}};
        // The inverse of the forward map is exact for a square of 9 pixels.
        EXPECT_EQ(warp(warpOf<T>(channels, direction), src, {0, 0, 9, 9}, dst, {0, 0, 11, 8}, m, kind), 0);
        return dst(column, 4);
    };
    EXPECT_EQ(sample(Rvx8u{}, 1, rvxInterpLinear, rvxWarpBackward, 0), 1);  // 0.5 rounds up
    EXPECT_EQ(sample(Rvx8u{}, 3, rvxInterpLinear, rvxWarpBackward, 0), 1);  // +2^19
    EXPECT_EQ(sample(Rvx8u{}, 1, rvxInterpLinear, rvxWarpBackward, 5), 3);  // 2.5 rounds up in floats
    // 0.5 goes to 0 and, in the next check, 1.5 goes to 2: both are the even neighbour, where the
    // 8u kernels above give 1 for 0.5.
    EXPECT_EQ(sample(Rvx16u{}, 1, rvxInterpLinear, rvxWarpBackward, 0), 0);  // ties to even
    EXPECT_EQ(sample(Rvx16u{}, 1, rvxInterpLinear, rvxWarpBackward, 1), 2);
    EXPECT_EQ(sample(Rvx8u{}, 1, rvxInterpNearest, rvxWarpBackward, 1), 2);  // halves up
    // Catmull-Rom: 126.5 inside goes to even. At the edge the fraction keeps the 1e-7 of the index: 2.5 less a little.
    const std::vector<int> tie = {5, 0, 0, 0, 1, 112, 113, 0};
    // At a fraction of one half the weights are -1/16, 9/16, 9/16 and -1/16, so the pixels 1, 112,
    // 113, 0 give (9·225 - 1) / 16 = 126.5.
    EXPECT_EQ(sample(Rvx8u{}, 1, rvxInterpCubic3, rvxWarpForward, 5, tie), 126);
    EXPECT_EQ(sample(Rvx16u{}, 4, rvxInterpCubic3, rvxWarpForward, 5, tie), 126);
    EXPECT_EQ(sample(Rvx8u{}, 1, rvxInterpCubic3, rvxWarpForward, 0, tie), 2);
    EXPECT_NEAR(sample(Rvx32f{}, 1, rvxInterpCubic3, rvxWarpForward, 0, tie), 2.5f, 1e-5);
    EXPECT_EQ(sample(Rvx32f{}, 3, rvxInterpCubic3, rvxWarpForward, 5, tie), 126.5f);
}

/// What the backward affine kernels write at destination pixel (column, row) of a region whose rows all lie in the
/// mapped source region: the sums step from the region's first row and column, as the kernels step them.
template <class T>
void expectAffineSpans(int channels, int kind) {
    // Over this region x runs from about 5.8 to 48.2 and y from about 5.0 to 39.2, well inside the
    // 64 by 48 source. Truncation therefore rounds down and the neighbours at + 1 exist; another
    // map or region must keep to that.
    const Coefficients m{{{0, 0.93, 0.21, 3.3}, {0, -0.17, 0.95, 9.1}}};
    const Image<T> src({64, 48, 1}, channels, randomValue<T>);
    const RvxiRect roi{2, 3, 40, 30};
    // `expected` starts as a copy of the destination, so pixels outside the region are compared
    // with what they held before.
    Image<T> dst({45, 36}, channels, randomValue<T>), expected(dst);
    ASSERT_EQ(warp(warpOf<T>(channels, rvxWarpBackward), src, {0, 0, 64, 48}, dst, roi, m, kind), 0);
    const double c00 = m.c[0][1], c01 = m.c[0][2], c02 = m.c[0][3], c10 = m.c[1][1], c11 = m.c[1][2], c12 = m.c[1][3];
    // One-channel 8u linear rows are stepped in four lanes of their own and have their own blend;
    // the other combinations follow one running sum a row.
    const bool groups = sizeof(T) == 1 && channels == 1 && kind == rvxInterpLinear;
    // The fused form rounds once and the plain one twice. The two can differ in the last bit, so
    // each kind of kernel gets its own start.
    double startX = groups ? std::fma(roi.y, c01, c02) : c01 * roi.y + c02,
           startY = groups ? std::fma(roi.y, c11, c12) : c11 * roi.y + c12;
    for (int row = roi.y; row < roi.y + roi.height; ++row, startX += c01, startY += c11) {
        double x = c00 * roi.x + startX, v = c10 * roi.x + startY, fours[2][4];
        // Half is added ahead of truncation, so a tie goes up: 1.5 becomes 2.
        if (kind == rvxInterpNearest) x += 0.5, v += 0.5;
        for (int k = 0; k < 4; ++k)
            fours[0][k] = std::fma(roi.x + k, c00, startX), fours[1][k] = std::fma(roi.x + k, c10, startY);
        for (int column = roi.x; column < roi.x + roi.width; ++column, x += c00, v += c10) {
            const int k = (column - roi.x) % 4;
            // The grouped kernel narrows its point to float before splitting it into index and
            // fraction; the others split it in double and narrow the fraction.
            const double u = groups ? double(float(fours[0][k])) : x, w = groups ? double(float(fours[1][k])) : v;
            // The lane is stepped four pixels on after its value has been read, ready for its next
            // turn.
            fours[0][k] += 4 * c00, fours[1][k] += 4 * c10;
            int i = int(u), j = int(w);
            for (int c = 0; c < channels; ++c) {
                if (kind == rvxInterpNearest) {
                    expected.set(column, row, c, src(i, j, c));
                    continue;
                }
                const double fx = u - i, fy = w - j;
                const float a = float(src(i, j, c)), b = float(src(i + 1, j, c)), d = float(src(i, j + 1, c)),
                            e = float(src(i + 1, j + 1, c));
                const float gx = 1 - float(fx), gy = 1 - float(fy), ffx = float(fx), ffy = float(fy);
                float value;
                if (groups) {
                    const float top = std::fma(ffx, b - a, a), bottom = std::fma(ffx, e - d, d);
                    value = float(int(std::fma(ffy, bottom - top, top) + 0.5f));
                } else if (sizeof(T) == 1) {
                    // Weights have 14 bits. After the shift by 8 the row blends keep 6 of them,
                    // and the second weight brings the total to 20, which the last shift removes
                    // with 524288, half a unit, added first. Between 0 and 1 at one half: 8192 >>
                    // 8 = 32, 32·16384 + 524288 = 1048576, and the shift by 20 gives 1.
                    const int wx = int(std::nearbyint(fx * 16384)), wy = int(std::nearbyint(fy * 16384));
                    const int top = (int(a) * (16384 - wx) + int(b) * wx) >> 8,
                              bottom = (int(d) * (16384 - wx) + int(e) * wx) >> 8;
                    value = float((top * (16384 - wy) + bottom * wy + 524288) >> 20);
                } else if (channels > 1) {
                    const float top = a + (b - a) * ffx, bottom = d + (e - d) * ffx;
                    value = top + (bottom - top) * ffy;
                } else if (std::is_same_v<T, float>) {
                    value = (a * gx + b * ffx) * gy + (d * gx + e * ffx) * ffy;
                } else {
                    // One-channel 16u blends each column vertically first, while one-channel 32f
                    // above goes along the rows first. The values agree but for rounding, which is
                    // what these branches pin down.
                    value = (a * gy + d * ffy) * gx + (b * gy + e * ffy) * ffx;
                }
                // For 8u the value is whole already; this rounding, ties to even, decides for 16u.
                expected.set(column, row, c, std::is_integral_v<T> ? T(std::nearbyint(value)) : T(value));
            }
        }
    }
    expectPixels<T>("dst", dst, [&](int x, int y, int c) { return expected(x, y, c); });
}

TEST(BilinearWarp, AffineSpansGiveTheBitsOfTheirSums) {
    // A fixed start of the random sequence, so the images do not depend on which tests ran before.
    randomState = 24;
    for (const int kind : {rvxInterpNearest, rvxInterpLinear})
        for (const int channels : {1, 3, 4}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", " << channels << " channels");
            expectAffineSpans<Rvx8u>(channels, kind);
            expectAffineSpans<Rvx16u>(channels, kind);
            expectAffineSpans<Rvx32f>(channels, kind);
        }
}

/// The forward Catmull-Rom affine kernels at a region whose rows all lie in the quadrangle: the map back from an
/// exact quadrangle, sums stepped from the first row and column, the interior in one of four sum forms, pairs of 32f
/// points interior together or not at all.
template <class T>
void expectCatmullRomSpans(int channels) {
    // Each coefficient is a short binary fraction, so the corners of the 24 by 20 source map
    // without rounding: (23, 0) goes to (29.75, 0.125) and (23, 19) to (34.5, 23.875).
    const Coefficients m{{{0, 1.25, 0.25, 1}, {0, -0.125, 1.25, 3}}};
    const Image<T> src({24, 20, 1}, channels, randomValue<T>);
    const RvxiRect roi{6, 3, 24, 21};
    Image<T> dst({32, 26}, channels, randomValue<T>), expected(dst);
    ASSERT_EQ(warp(warpOf<T>(channels, rvxWarpForward), src, {0, 0, 24, 20}, dst, roi, m, rvxInterpCubic3), 0);
    // The corners of the source map exactly; the map back takes the first three back.
    const double q[4][2] = {{1, 3}, {29.75, 0.125}, {34.5, 23.875}};
    // The map back is built from two sides of the quadrangle. Moving along the first side must add
    // 23 to x and nothing to y, along the second 19 to y and nothing to x; dividing the crossed
    // side components by their determinant gives that.
    const double e01x = q[1][0] - q[0][0], e01y = q[1][1] - q[0][1], e12x = q[2][0] - q[1][0], e12y = q[2][1] - q[1][1];
    const double r = 1 / (e01x * e12y - e12x * e01y), sx = 23 * r, sy = 19 * r;
    const double c00 = e12y * sx, c01 = -(e12x * sx), c10 = -(e01y * sy), c11 = e01x * sy;
    // The constants are chosen so that the first corner goes back to (0, 0).
    const double c02 = 0 - c00 * q[0][0] - c01 * q[0][1], c12 = 0 - c10 * q[0][0] - c11 * q[0][1];
    const bool paired = std::is_same_v<T, float>, pairs = paired && channels < 4;
    // Selects the order of summation by type and channels: integer one-channel uses form 0, paired
    // 32f one-channel form 2, and the rest form 1. A lone 32f point takes form 0 with one channel
    // and form 3 with three; four-channel 32f has one form for both.
    const int pairForm = channels == 1 && pairs ? 2 : channels == 1 ? 0 : 1;
    const int loneForm = !pairs ? pairForm : channels == 1 ? 0 : 3;
    // The Catmull-Rom weights for the pixels at -1, 0, 1 and 2, in the factoring that gives the
    // kernels' bits. At t = 0.5 they are -0.0625, 0.5625, 0.5625 and -0.0625.
    const auto weights = [](float t) {
        const float h = t * 0.5f, a = t - 1, q = a * h;
        return std::array<float, 4>{-(a * q), std::fma(h, std::fma(-5.0f, t, (t * t) * 3), 1.0f),
                                    h * std::fma(-t, std::fma(3.0f, t, -4.0f), 1.0f), t * q};
    };
    struct Point {
        int ix, iy;
        float tx, ty;
        bool interior;
    };
    // The 1e-7 lifts a coordinate that rounding left just short of a whole number onto that
    // number, and it stays in the fraction too. A point is interior when its taps, from one pixel
    // before to two after, fit: ix from 1 to 21 reads columns 0 to 23, iy from 1 to 17 rows 0 to
    // 19.
    const auto pointOf = [](double x, double y) {
        const double nx = x + 1e-7, ny = y + 1e-7;
        const int ix = int(nx), iy = int(ny);
        return Point{ix, iy, float(nx) - float(ix), float(ny) - float(iy), ix >= 1 && ix <= 21 && iy >= 1 && iy <= 17};
    };
    const auto interior = [&](const Point& p, int form, int column, int row) {
        const auto wx = weights(p.tx), wy = weights(p.ty);
        for (int c = 0; c < channels; ++c) {
            float t[4][4];
            for (int j = 0; j < 4; ++j)
                for (int k = 0; k < 4; ++k) t[j][k] = float(src(p.ix - 1 + k, p.iy - 1 + j, c));
            const auto pairSum = [&](int j) {
                return (wx[0] * t[j][0] + wx[1] * t[j][1]) + (wx[2] * t[j][2] + wx[3] * t[j][3]);
            };
            const auto fusedPairs = [&](int j) {
                return std::fma(wx[0], t[j][0], wx[1] * t[j][1]) + std::fma(wx[2], t[j][2], wx[3] * t[j][3]);
            };
            const auto chain = [&](int j) {
                return std::fma(wx[0], t[j][0], std::fma(wx[1], t[j][1], std::fma(wx[2], t[j][2], wx[3] * t[j][3])));
            };
            // The four orders of summation differ in which products are fused and which rows are
            // added first. They are equal in exact arithmetic, so choosing the wrong one shows as
            // a difference in the last bits of 32f, or as an occasional step at a tie in the
            // integer types.
            const float sums[4] = {
                std::fma(wy[0], pairSum(0), wy[2] * pairSum(2)) + std::fma(wy[1], pairSum(1), wy[3] * pairSum(3)),
                std::fma(wy[0], fusedPairs(0), wy[1] * chain(1)) + std::fma(wy[2], fusedPairs(2), wy[3] * chain(3)),
                (wy[0] * pairSum(0) + wy[2] * pairSum(2)) + (wy[1] * pairSum(1) + wy[3] * pairSum(3)),
                std::fma(wy[1], chain(1), std::fma(wy[0], chain(0), std::fma(wy[2], fusedPairs(2), wy[3] * chain(3))))};
            const float v = sums[form];
            // The outer weights are negative, so a sum can leave the type's range: 0, 255, 255, 0
            // at one half gives about 287, which must become 255. Floats are stored as they are.
            expected.set(
                column, row, c,
                std::is_integral_v<T> ? T(std::clamp<double>(std::nearbyint(v), kLowest<T>, kHighest<T>)) : T(v));
        }
    };
    // Pixels whose taps would leave the source are expected to match remap's own edge routine,
    // called here with the same point. This shows that warp and remap agree at the edge, not that
    // the routine itself is right.
    const auto edge = [&](const Point& p, int column, int row) {
        const remap::Source<T, Interleaved<4>> four{{src.data(), src.step()}};
        const remap::Bounds image{0, 0, 23, 19, 23, 19};
        T pixel[4];
        if (channels == 1)
            remap::catmullRomEdgePixel(remap::Source<T, C1>{{src.data(), src.step()}}, p.ix, p.iy, p.tx, p.ty, image,
                                       pixel);
        else if (channels == 3)
            remap::catmullRomEdgePixel(remap::Source<T, C3>{{src.data(), src.step()}}, p.ix, p.iy, p.tx, p.ty, image,
                                       pixel);
        else remap::catmullRomEdgePixel(four, p.ix, p.iy, p.tx, p.ty, image, pixel);
        for (int c = 0; c < channels; ++c) expected.set(column, row, c, pixel[c]);
    };
    double startX = std::fma(roi.y, c01, c02), startY = std::fma(roi.y, c11, c12);
    for (int row = roi.y; row < roi.y + roi.height; ++row, startX += c01, startY += c11) {
        double x = std::fma(roi.x, c00, startX), v = std::fma(roi.x, c10, startY);
        // The row's points are gathered first, since the choice for a pixel may depend on its
        // right-hand neighbour.
        std::vector<Point> points;
        for (int column = roi.x; column < roi.x + roi.width; ++column, x += c00, v += c10)
            points.push_back(pointOf(x, v));
        for (int k = 0; k < roi.width; ++k) {
            const int column = roi.x + k;
            const bool lone = !paired || (k == roi.width - 1 && roi.width % 2 == 1);
            // k ^ 1 is the partner in the pair: 0 with 1, 2 with 3. If either point of a 32f pair
            // is not interior, both take the edge routine, even the one whose taps would fit.
            const bool in = lone ? points[k].interior : points[k].interior && points[k ^ 1].interior;
            if (in) interior(points[k], lone ? loneForm : pairForm, column, row);
            else edge(points[k], column, row);
        }
    }
    expectPixels<T>("dst", dst, [&](int x, int y, int c) { return expected(x, y, c); });
}

TEST(BilinearWarp, CatmullRomSpansGiveTheBitsOfTheirSums) {
    randomState = 25;
    for (const int channels : {1, 3, 4}) {
        SCOPED_TRACE(testing::Message() << channels << " channels");
        expectCatmullRomSpans<Rvx8u>(channels);
        expectCatmullRomSpans<Rvx16u>(channels);
        expectCatmullRomSpans<Rvx32f>(channels);
    }
}

TEST(BilinearWarp, TheSmoothEdgeBlendsOnlyBesideSlantedSides) {
    // A constant source: inside the quadrangle linear interpolation gives 200, so a value strictly
    // between 0 and 200 must be a blend with the zero background.
    const Image<Rvx8u> src({40, 40}, 1, [] { return Rvx8u{200}; });
    const double turned[4][2] = {{10, 2}, {38, 9}, {31, 37}, {3, 30}},
                 upright[4][2] = {{4, 4}, {30, 4}, {30, 30}, {4, 30}};
    for (const auto& quad : {turned, upright}) {
        Coefficients m;
        ASSERT_EQ(rvxiGetBilinearTransform({0, 0, 40, 40}, quad, m.c), 0);
        // Both quadrangles are parallelograms, so the xy terms are zero but for rounding; setting
        // them to exactly zero makes sure that the affine path is taken.
        m.c[0][0] = m.c[1][0] = 0;
        Image<Rvx8u> plain({40, 40}, 1, [] { return Rvx8u{0}; }), smooth(plain);
        const auto& w = warpOf<Rvx8u>(1, rvxWarpForward);
        ASSERT_EQ(warp(w, src, {0, 0, 40, 40}, plain, {0, 0, 40, 40}, m, rvxInterpLinear), 0);
        ASSERT_EQ(warp(w, src, {0, 0, 40, 40}, smooth, {0, 0, 40, 40}, m, rvxInterpLinear | rvxSmoothEdge), 0);
        int blended = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                if (plain(x, y) == smooth(x, y)) continue;
                ++blended;
                EXPECT_EQ(plain(x, y), 0) << x << ", " << y;  // only pixels outside the quadrangle
                EXPECT_GT(smooth(x, y), 0);
                EXPECT_LT(smooth(x, y), 200);
            }
        // The arrays decay to pointers in the loop's list, so this compares addresses to tell
        // which quadrangle it is. The turned one must blend more than 40 pixels, the upright one
        // must not.
        EXPECT_EQ(blended > 40, quad == turned);
    }
}

/// The bytes of a warp's destination and of its buffer size.
template <class T>
std::vector<uint8_t> warpedBytes(const BilinearWarp<T>& w, const Image<T>& src, RvxiRect dstRoi, const Coefficients& m,
                                 int interpolation) {
    int size = 0;
    EXPECT_EQ(rvxiWarpBilinearGetBufferSize(src.size(), {0, 0, src.width(), src.height()}, dstRoi, w.direction, m.c,
                                            interpolation, &size),
              0);
    // A fixed pattern rather than a random one, because the results of separate runs are compared
    // byte for byte, unwritten pixels included.
    Image<T> dst({dstRoi.x + dstRoi.width, dstRoi.y + dstRoi.height}, w.channels,
                 [](int x, int y, int c) { return T(x + 3 * y + c); });
    EXPECT_EQ(warp(w, src, {0, 0, src.width(), src.height()}, dst, dstRoi, m, interpolation), 0);
    std::vector<uint8_t> bytes = bytesOf(dst);
    // The buffer size travels with the pixels, so a mode that changes only the reported size is
    // caught as well.
    bytes.insert(bytes.end(), reinterpret_cast<const uint8_t*>(&size), reinterpret_cast<const uint8_t*>(&size + 1));
    return bytes;
}

TEST(BilinearWarp, EveryPixelAndSizeIsTheSameInEveryMode) {
    const Coefficients shear{{{0, 1, 0, 0.3}, {0.001, 0, 1, 0.3}}},
        bent{{{0.002, 0.9, 0.1, 3}, {-0.001, 0.05, 1.1, -2}}}, affine{{{0, 0.83, -0.31, 4.3}, {0, 0.27, 0.91, -1.7}}};
    // `type` is the element's width in bits, turned into a template argument by the branches at
    // the end. The cases spread over directions, bent and affine maps, and interpolations instead
    // of forming the full product.
    const struct {
        int type, channels;
        RvxiWarpDirection direction;
        Coefficients map;
        int interpolation;
    } cases[] = {
        // Rounding up once moved every pixel of this one, by a row of the source.
        {8, 1, rvxWarpBackward, shear, rvxInterpNearest},
        {16, 3, rvxWarpBackward, bent, rvxInterpNearest},
        {32, 4, rvxWarpBackward, bent, rvxInterpNearest},
        {8, 3, rvxWarpForward, bent, rvxInterpNearest},
        {32, 1, rvxWarpForward, bent, rvxInterpLinear},
        {16, 1, rvxWarpBackward, bent, rvxInterpCubic},
        {8, 4, rvxWarpForward, affine, rvxInterpLinear | rvxSmoothEdge},
        {8, 1, rvxWarpBackward, affine, rvxInterpLinear},
        {16, 4, rvxWarpBackward, affine, rvxInterpNearest},
        {32, 3, rvxWarpForward, affine, rvxInterpCubic3},
        {16, 1, rvxWarpForward, affine, rvxInterpCubic},
    };
    const auto check = [](const auto& w, const auto& c) {
        using T = typename std::decay_t<decltype(w)>::Element;
        // The largest 16u value is (39 + 16·29 + 7·3)·97 = 50828, below 65535.
        const Image<T> src({40, 30}, w.channels, [](int x, int y, int k) {
            // Whole numbers wrap around the range of 8u, and stay within that of 16u.
            if constexpr (std::is_floating_point_v<T>) return T(x - 1.37 * y + k);
            else return T((x + 16 * y + 7 * k) * (sizeof(T) > 1 ? 97 : 1));
        });
        // The source is built once, outside the repeated call, so that the warp and its size query
        // are what runs in each mode.
        expectTheDefaultsInEveryMode([&] { return warpedBytes(w, src, {1, 2, 30, 25}, c.map, c.interpolation); });
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << "-bit, " << c.channels << " channels, direction " << c.direction
                                        << ", interpolation " << c.interpolation);
        if (c.type == 8) check(warpOf<Rvx8u>(c.channels, c.direction), c);
        else if (c.type == 16) check(warpOf<Rvx16u>(c.channels, c.direction), c);
        else check(warpOf<Rvx32f>(c.channels, c.direction), c);
    }
}

TEST(BilinearWarp, RandomCallsStayInTheirImagesAndBuffers) {
    randomState = 23;
    forEachBilinearWarp([](const auto& w) {
        using T = typename std::decay_t<decltype(w)>::Element;
        for (int round = 0; round < 40; ++round) {
            const int sw = randomIn(1, 30), sh = randomIn(1, 30);
            const Image<T> src({sw, sh, randomIn(0, 2)}, w.channels, hostileValue<T>);
            // The region may start at or beyond the last pixel and reach past the source, so
            // cutting it to the image and finding no overlap both come up.
            const RvxiRect srcRoi{randomIn(0, sw), randomIn(0, sh), randomIn(1, 35), randomIn(1, 35)};
            Coefficients m;
            const double angle = randomIn(-1.0, 1.0), scale = randomIn(0.3, 2.5);
            // c00 is zero half of the time and c10 copies it two times in three, so about one map
            // in three is affine and both paths get their share of calls.
            m.c[0][0] = randomBits() % 2 ? 0 : randomIn(-0.02, 0.02);
            m.c[1][0] = randomBits() % 3 ? m.c[0][0] : randomIn(-0.02, 0.02);
            // A rotation by up to one radian either way with a scale, plus a shift that can carry
            // the picture partly or wholly out of view.
            m.c[0][1] = scale * std::cos(angle), m.c[0][2] = -scale * std::sin(angle), m.c[0][3] = randomIn(-10, 30);
            m.c[1][1] = scale * std::sin(angle), m.c[1][2] = scale * std::cos(angle), m.c[1][3] = randomIn(-10, 30);
            // About one call in sixteen gets a NaN coefficient, at a random place.
            if (randomBits() % 16 == 0) m.c[randomBits() % 2][randomBits() % 4] = NAN;
            const int kinds[] = {1, 2, 4, 6};
            const int kind = kinds[randomBits() % 4] | (randomBits() % 2 ? int(rvxSmoothEdge) : 0);
            Image<T> dst({randomIn(1, 40), randomIn(1, 40), randomIn(0, 1)}, w.channels, randomValue<T>);
            // Only the corner of this rectangle is used; `inside` takes it and draws a size that
            // cannot pass the destination's far sides.
            const RvxiRect dstRoi{randomIn(0, dst.width() - 1), randomIn(0, dst.height() - 1), 1, 1};
            const RvxiRect inside{dstRoi.x, dstRoi.y, randomIn(1, dst.width() - dstRoi.x),
                                  randomIn(1, dst.height() - dstRoi.y)};
            const Image<T> before(dst);
            const RvxStatus status = warp(w, src, srcRoi, dst, inside, m, kind);
            // Errors are welcome, since many of these calls are invalid. Of the positive statuses,
            // just the two that say nothing was drawn may come back.
            EXPECT_TRUE(status <= 0 || status == rvxStsNoIntersection || status == rvxStsNothingCovered) << status;
            expectPixels<T>("outside the region", dst, [&](int x, int y, int c) {
                const bool in =
                    x >= inside.x && x < inside.x + inside.width && y >= inside.y && y < inside.y + inside.height;
                // Inside the region of a successful call a pixel is compared with itself, so its
                // value is not judged. Elsewhere, and throughout the image after a status other
                // than 0, the destination must be as it was.
                return in && status == 0 ? dst(x, y, c) : before(x, y, c);
            });
        }
    });
}

}  // namespace
}  // namespace rvx::test
