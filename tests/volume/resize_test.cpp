// The volume resize against a model of its rules, voxel by voxel, in both forms of volume.
#include <rvxip/volume.h>

#include <xmmintrin.h>
#include <cfenv>
#include <cmath>
#include <functional>

#include "support/every_mode.h"
#include "volume_support.h"

namespace rvx::test {
namespace {

// Resizes volumes and compares each voxel with models that repeat the library's arithmetic down to
// its order of rounding. A Geometry goes through axesOf, which gives the destination region and
// the mapping back to the source on each axis; nearestModel, linearModel and cubicModel then work
// out one voxel from that, and checkResize compares them with what callResize wrote and checks
// that nothing outside the region changed. On each axis destination = source * factor + shift. The
// models treat edge bands, the interior and the last few interior columns differently, so changing
// a split or a fused operation changes the expected bytes. The other tests cover the caller's
// modes, argument checks, region and buffer queries, and unusual steps.
struct Geometry {
    RvxrVolume src;
    RvxrCuboid srcVoi, dstVoi;
    double factor[3], shift[3];
};

/// The region of the destination on one axis, and the source coordinate of a destination voxel's centre.
struct AxisModel {
    // The region runs from begin up to but not including end. srcLength is the whole side of the
    // source, not that of srcVoi, so samples may come from voxels outside srcVoi.
    int64_t begin = 0, end = 0, srcLength = 0;
    double inverse = 0, offset = 0;

    // In centre source voxel i covers i to i + 1, which suits nearest; in position voxel i sits at
    // i itself, which suits blending. With factor 2 and shift 0, voxel 3 has centre 1.75 and
    // position 1.25, a quarter of the way from voxel 1 to voxel 2. Each is one fused operation, so
    // it rounds once.
    double centre(int64_t d) const { return std::fma(double(d) + 0.5, inverse, offset); }
    double position(int64_t d) const { return std::fma(double(d) + 0.5, inverse, offset - 0.5); }
};

std::array<AxisModel, 3> axesOf(const Geometry& g) {
    const int64_t size[3] = {g.src.width, g.src.height, g.src.depth};
    const int64_t first[3] = {g.srcVoi.x, g.srcVoi.y, g.srcVoi.z},
                  length[3] = {g.srcVoi.width, g.srcVoi.height, g.srcVoi.depth};
    const int64_t low[3] = {g.dstVoi.x, g.dstVoi.y, g.dstVoi.z},
                  extent[3] = {g.dstVoi.width, g.dstVoi.height, g.dstVoi.depth};
    std::array<AxisModel, 3> axes;
    for (int a = 0; a < 3; ++a) {
        // srcVoi may run past the source and is cut here. The start must lie inside the source, or
        // the length would turn out zero or negative.
        const int64_t end = first[a] + std::min(length[a], size[a] - first[a]);
        const double lo = std::fma(double(first[a]), g.factor[a], g.shift[a]);
        const double hi = std::fma(double(end), g.factor[a], g.shift[a]);
        // A destination voxel belongs to the region when its centre lies between the scaled ends,
        // and the two constants just beside 0.5 let a centre exactly on either end count. With
        // ends 5.5 and 8.5 the sums truncate to 5 and 9, so voxels 5 to 8 are taken. The ends are
        // cut to dstVoi before rounding.
        axes[a] = {int64_t(std::max(lo, double(low[a])) + 0.4999999999),
                   int64_t(std::min(hi, double(low[a] + extent[a])) + 0.5000000001), size[a], 1 / g.factor[a],
                   -g.shift[a] / g.factor[a]};
    }
    return axes;
}

template <class T>
double voxel(const TestVolume<T>& v, int64_t x, int64_t y, int64_t z) {
    return double(v.at(x, y, z));
}

// Nearest.

int64_t nearestIndex(double t, int64_t n) { return t >= 1 ? int64_t(std::min(t, double(n - 1))) : 0; }

template <class T>
T nearestModel(const TestVolume<T>& src, const std::array<AxisModel, 3>& a, int64_t x, int64_t y, int64_t z) {
    // The small step down sends a centre that falls exactly between two source voxels to the lower
    // one: at factor 0.5 voxel 0 has centre 1.0 and reads voxel 0, not 1. nearestIndex then keeps
    // the result inside the whole source.
    const int64_t sx = nearestIndex(a[0].centre(x) - 1e-10, a[0].srcLength);
    const int64_t sy = nearestIndex(a[1].centre(y) - 1e-10, a[1].srcLength);
    // Along z the step down is part of the offset, before the fused operation, where x and y
    // subtract it after rounding. The two can differ in the last bit, so they are not
    // interchangeable.
    const int64_t sz = nearestIndex(std::fma(double(z) + 0.5, a[2].inverse, a[2].offset - 1e-10), a[2].srcLength);
    return src.at(sx, sy, sz);
}

// Linear, as its kernels state it: bands blend along one axis, interiors along both, and the last interior columns
// of a row are evaluated in other forms.

struct Split {
    // Counts of destination voxels along one axis: those in the low band, those in the high band,
    // and the total.
    int64_t low, high, count;
    bool isEdge(int64_t i) const { return i < low || i >= count - high; }
    // The tail is what remains of the interior after groups of four: with low 1, high 1 and count
    // 11, the interior has 9 voxels and only index 9 is tail. Indices in the high band pass this
    // test too, so callers must rule out edges first.
    bool isTail(int64_t i) const {
        const int64_t inner = count - low - high;
        return i - low >= inner - inner % 4;
    }
};

// Counting is enough because position grows with d for a positive factor, so low voxels come first
// and high ones last. The two predicates must not both hold for one position, or it would be
// counted twice.
template <class Low, class High>
Split splitOf(const AxisModel& a, Low isLow, High isHigh) {
    Split s = {0, 0, a.end - a.begin};
    for (int64_t d = a.begin; d < a.end; ++d) s.low += isLow(a.position(d)), s.high += isHigh(a.position(d));
    return s;
}

// Gives one voxel of a linear resize. uint8_t goes through integer weights and the other types
// through floats, and in each the edge bands and the interior round differently.
template <class T>
T linearModel(const TestVolume<T>& src, const std::array<AxisModel, 3>& a, int64_t x, int64_t y, int64_t z) {
    const int64_t W = src.width(), H = src.height(), D = src.depth();
    const double s[3] = {a[0].position(x), a[1].position(y), a[2].position(z)};
    int64_t k[3];
    double f0[3];
    for (int i = 0; i < 3; ++i) k[i] = int64_t(std::floor(s[i])), f0[i] = s[i] - std::floor(s[i]);
    // A position is an edge when it has no neighbour on one side. The last voxel's own position, W
    // - 1, counts as an edge, so an interior k + 1 is a valid index.
    const bool xEdge = s[0] < 0 || s[0] >= W - 1, yEdge = s[1] < 0 || s[1] >= H - 1;
    const bool zEdge = s[2] < 0 || s[2] >= D - 1;
    const auto sx = [](double v) { return v < 0; };
    const Split columns = splitOf(a[0], sx, [&](double v) { return v >= W - 1; });
    // A tail exists only among interior columns, and only the x axis decides it.
    const bool tail = !xEdge && !yEdge && columns.isTail(x - a[0].begin);
    // The two columns for a row at the y edge, safe at the corners as well: k of -1 gives 0 and 0,
    // k of W - 1 gives W - 1 twice, and any k between gives k and k + 1.
    const int64_t c0 = std::clamp<int64_t>(k[0], 0, W - 1), c1 = k[0] > W - 2 ? W - 1 : c0 + (k[0] >= 0);

    if constexpr (sizeof(T) == 1) {
        int64_t w[3];
        // Weights are fractions of 16384, truncated. The small addend lifts a fraction that
        // rounding left just under a step: 0.25 gives 4096 even when it arrives slightly low.
        for (int i = 0; i < 3; ++i) w[i] = int64_t(std::fma(f0[i], 16384, 1e-7));
        // An edge voxel in one plane, blended along one axis and rounded to a whole value at once.
        // Pixels 10 and 20 with the weight 4096 give (12288 * 10 + 4096 * 20 + 8192) >> 14 = 13,
        // from an exact 12.5. The y edge is tested first, so corners take the row form with
        // clamped columns.
        const auto band = [&](int64_t plane) -> int64_t {
            if (yEdge) {
                const int64_t row = s[1] < 0 ? 0 : H - 1;
                return ((16384 - w[0]) * src.at(c0, row, plane) + w[0] * src.at(c1, row, plane) + 8192) >> 14;
            }
            const int64_t column = s[0] < 0 ? 0 : W - 1;
            return ((16384 - w[1]) * src.at(column, k[1], plane) + w[1] * src.at(column, k[1] + 1, plane) + 8192) >> 14;
        };
        // Shifting by 8 and not by 14 keeps six bits of fraction: 10 and 20 with the weight 4096
        // give 800, which is 12.5 * 64.
        const auto inner64 = [&](int64_t plane) {  // at 64 times the pixel
            const auto across = [&](int64_t row) {
                return ((16384 - w[0]) * src.at(k[0], row, plane) + w[0] * src.at(k[0] + 1, row, plane) + 128) >> 8;
            };
            return std::pair{across(k[1]), across(k[1] + 1)};
        };
        const bool edge = xEdge || yEdge;
        if (zEdge) {
            const int64_t plane = s[2] < 0 ? 0 : D - 1;
            if (edge) return T(band(plane));
            const auto [u, l] = inner64(plane);
            // The shift by 20 removes the 14 bits of the y weight and the 6 bits that inner64
            // kept; 1 << 19 is half a unit, so the value is rounded once here.
            return T(std::clamp<int64_t>((u * (16384 - w[1]) + l * w[1] + (1 << 19)) >> 20, 0, 255));
        }
        // Both bands are whole values already, so an edge voxel between two planes is rounded a
        // second time. An interior voxel keeps its six extra bits up to the last shift.
        if (edge) return T((band(k[2]) * (16384 - w[2]) + band(k[2] + 1) * w[2] + 8192) >> 14);
        // Still at 64 times the pixel, since the shift by 14 takes off only the weight's scale.
        const auto buffered = [&](int64_t plane) {
            const auto [u, l] = inner64(plane);
            return (u * (16384 - w[1]) + l * w[1] + 8192) >> 14;
        };
        return T(std::clamp<int64_t>((buffered(k[2]) * (16384 - w[2]) + buffered(k[2] + 1) * w[2] + (1 << 19)) >> 20, 0,
                                     255));
    } else {
        const float t[3] = {float(f0[0]), float(f0[1]), float(f0[2])};
        const auto band = [&](int64_t plane) {
            if (yEdge) {
                const int64_t row = s[1] < 0 ? 0 : H - 1;
                const float p0 = float(src.at(c0, row, plane)), p1 = float(src.at(c1, row, plane));
                return std::fma(p1 - p0, t[0], p0);
            }
            const int64_t column = s[0] < 0 ? 0 : W - 1;
            const float u = float(src.at(column, k[1], plane)), l = float(src.at(column, k[1] + 1, plane));
            return std::fma(l - u, t[1], u);
        };
        // Blends the interior of one plane. toDestination marks the case where a single plane
        // gives the result: integers then use the difference form, while planes to be blended
        // along z, and floats in either case, use the two weights v and t[1].
        const auto inner = [&](int64_t plane, bool toDestination) {
            const auto across = [&](int64_t row) {
                const float p0 = float(src.at(k[0], row, plane)), p1 = float(src.at(k[0] + 1, row, plane));
                // Only integer tails multiply and add separately along x; floats are fused in the
                // tail too.
                return tail && std::is_integral_v<T> ? p0 + (p1 - p0) * t[0] : std::fma(p1 - p0, t[0], p0);
            };
            const float u = across(k[1]), l = across(k[1] + 1), v = 1 - t[1];
            if (toDestination && std::is_integral_v<T>) return tail ? u + (l - u) * t[1] : std::fma(l - u, t[1], u);
            return tail ? u * v + l * t[1] : std::fma(v, u, t[1] * l);
        };
        // Bands round to nearest before storing, but innerStore just truncates: 12.9 becomes 13 in
        // a band and 12 in the interior. The sum is formed in double so that the addend just above
        // 0.5 is not lost.
        const auto bandStore = [](float v) {
            if constexpr (std::is_floating_point_v<T>) return v;
            else return T(std::clamp<double>(std::trunc(double(v) + 0.5000001), 0, 65535));
        };
        const auto innerStore = [](float v) {
            if constexpr (std::is_floating_point_v<T>) return v;
            else return T(std::clamp<float>(std::trunc(v), 0, 65535));
        };
        const bool edge = xEdge || yEdge;
        if (zEdge) {
            const int64_t plane = s[2] < 0 ? 0 : D - 1;
            return edge ? bandStore(band(plane)) : innerStore(inner(plane, true));
        }
        const float w = t[2], v = 1 - w;
        // The products are fused in one order for edges and in another for the interior, and the
        // tail fuses nothing, so the three forms cannot be merged without changing the last bits.
        if (edge) return bandStore(std::fma(w, band(k[2] + 1), v * band(k[2])));
        const float b0 = inner(k[2], false), b1 = inner(k[2] + 1, false);
        return innerStore(tail ? b0 * v + b1 * w : std::fma(v, b0, w * b1));
    }
}

// Cubic: four taps a side, each clamped into the source; bands sum in the interior's body forms.

std::array<float, 4> cubicWeights(int kind, float t) {
    // The kernel at the distance a from a tap, evaluated in double with one polynomial below 1 and
    // another from 1 to 2.
    const auto k = [kind](double a) {
        using std::fma;
        if (a >= 2) return 0.0;
        switch (kind) {
        case rvxInterpCubic:
            return a < 1 ? fma(fma(fma(0.5, a, -1), a, -0.5), a, 1) : fma(fma(fma(-1.0 / 6, a, 1), a, -11.0 / 6), a, 1);
        case rvxInterpCubic2:
            return a < 1 ? fma(fma(0.5, a, -1), a * a, 2.0 / 3)
                         : fma(fma(fma(-1.0 / 6, a, 1), a, -1), a, -(a - 4.0 / 3));
        case rvxInterpCubic3:
            return a < 1 ? fma(fma(1.5, a, -2.5), a * a, 1) : fma(fma(fma(-0.5, a, 2.5), a, -4), a, 2);
        default:
            return a < 1 ? fma(fma(0.95, a, -1.7), a * a, 5.0 / 6)
                         : fma(fma(fma(-23.0 / 60, a, 2), a, -3.4), a, 28.0 / 15);
        }
    };
    // The taps lie at the distances 1 + t, t, 1 - t and 2 - t. For rvxInterpCubic3 and t = 0.5
    // that gives -0.0625, 0.5625, 0.5625 and -0.0625, which sum to 1. At t = 0 the last distance
    // is 2 and its weight 0.
    const float first = -1 - t;
    return {float(k(std::abs(first))), float(k(std::abs(first + 1))), float(k(std::abs(first + 2))),
            float(k(std::abs(first + 3)))};
}

// Gives one voxel of a cubic resize from 4 x 4 x 4 taps, summed along x, then y, then z.
template <class T>
T cubicModel(const TestVolume<T>& src, const std::array<AxisModel, 3>& a, int kind, int64_t x, int64_t y, int64_t z) {
    const int64_t n[3] = {src.width(), src.height(), src.depth()};
    std::array<float, 4> w[3];
    int64_t taps[3][4];
    bool edge[3], tail[3];
    const int64_t d[3] = {x, y, z};
    for (int i = 0; i < 3; ++i) {
        const double s = a[i].position(d[i]), floor = std::floor(s);
        w[i] = cubicWeights(kind, float(s - floor));
        // The weights keep the unclamped fraction while the taps are held inside the source. On a
        // side of 6, position 5.3 reads voxels 4, 5, 5, 5, and position -0.25 reads 0, 0, 0, 1.
        const int64_t f = std::clamp<int64_t>(int64_t(floor), -1, n[i] - 1);
        for (int j = 0; j < 4; ++j) taps[i][j] = std::clamp<int64_t>(f - 1 + j, 0, n[i] - 1);
        const int64_t N = n[i];
        // A position is interior when its four taps all lie in the source, from 1 up to but not
        // including N - 2. A side below 3 has no such position, and the two predicates would
        // overlap there, so the whole axis is declared a low band.
        const Split split = N < 3 ? Split{a[i].end - a[i].begin, 0, a[i].end - a[i].begin}
                                  : splitOf(
                                        a[i], [](double v) { return v < 1; }, [N](double v) { return v >= N - 2; });
        edge[i] = split.isEdge(d[i] - a[i].begin);
        tail[i] = !edge[i] && split.isTail(d[i] - a[i].begin);
    }
    // Only x and y decide the form. A voxel at an edge along z alone keeps the interior's form and
    // reads its clamped planes.
    const bool isBand = edge[0] || edge[1], isTail = !isBand && tail[0];
    // Sums four rows of four taps in one plane. Body and tail differ in which taps are paired and
    // which products are fused, along x and again along y.
    const auto inPlane = [&](int64_t plane) {
        float h[4];
        for (int j = 0; j < 4; ++j) {
            float e[4];
            for (int k = 0; k < 4; ++k) e[k] = float(src.at(taps[0][k], taps[1][j], plane));
            h[j] = isTail ? std::fma(e[0], w[0][0], e[2] * w[0][2]) + std::fma(e[1], w[0][1], e[3] * w[0][3])
                          : (e[0] * w[0][0] + e[1] * w[0][1]) + (e[2] * w[0][2] + e[3] * w[0][3]);
        }
        const float* wy = w[1].data();
        return isTail ? (h[0] * wy[0] + h[1] * wy[1]) + (h[2] * wy[2] + h[3] * wy[3])
                      : std::fma(h[0], wy[0], h[1] * wy[1]) + std::fma(h[2], wy[2], h[3] * wy[3]);
    };
    float b[4];
    for (int j = 0; j < 4; ++j) b[j] = inPlane(taps[2][j]);
    const float* wz = w[2].data();
    if (isBand) {
        // The middle planes are paired with each other and the outer ones with each other, unlike
        // the interior, which pairs the first two and the last two.
        const float v = std::fma(b[1], wz[1], wz[2] * b[2]) + std::fma(b[0], wz[0], wz[3] * b[3]);
        if constexpr (std::is_floating_point_v<T>) return v;
        else return T(std::clamp<double>(std::trunc(double(v) + 0.5000001), 0, std::numeric_limits<T>::max()));
    }
    const float v = isTail ? (b[0] * wz[0] + b[1] * wz[1]) + (b[2] * wz[2] + b[3] * wz[3])
                           : std::fma(wz[0], b[0], wz[1] * b[1]) + std::fma(wz[2], b[2], wz[3] * b[3]);
    // The interior truncates toward zero and clamps, where a band rounds to nearest. Clamping is
    // needed because the negative weights can carry a sum below 0 or above the type's maximum.
    if constexpr (std::is_floating_point_v<T>) return v;
    else return T(std::clamp<float>(std::trunc(v), 0, std::numeric_limits<T>::max()));
}

template <class T>
RvxStatus callResize(const TestVolume<T>& src, TestVolume<T>& dst, const Geometry& g, int interpolation,
                     uint8_t* pBuffer, bool stacked) {
    // The pair holds pointers to the first elements of the two arrays, not copies, so g must
    // outlive the calls below.
    const auto& [f, s] = std::pair{g.factor, g.shift};
    const auto call = [&](auto planesForm, auto stepForm) {
        return stacked ? stepForm(src.origin(), g.src, src.rowStep(), src.planeStep(), g.srcVoi, dst.origin(),
                                  dst.rowStep(), dst.planeStep(), g.dstVoi, f[0], f[1], f[2], s[0], s[1], s[2],
                                  interpolation, pBuffer)
                       : planesForm(src.planes(), g.src, src.rowStep(), g.srcVoi, dst.planes(), dst.rowStep(), g.dstVoi,
                                    f[0], f[1], f[2], s[0], s[1], s[2], interpolation, pBuffer);
    };
    if constexpr (sizeof(T) == 1) return call(rvxrResize_8u_C1PV, rvxrResize_8u_C1V);
    else if constexpr (sizeof(T) == 2) return call(rvxrResize_16u_C1PV, rvxrResize_16u_C1V);
    else return call(rvxrResize_32f_C1PV, rvxrResize_32f_C1V);
}

// Runs one resize of random voxels and checks both the region's values and that nothing beyond it
// was written. The geometry must give a region that is not empty, because the call is expected to
// return rvxStsNoError.
template <class T>
void checkResize(const Geometry& g, int interpolation, bool stacked) {
    TestVolume<T> src(g.src.width, g.src.height, g.src.depth);
    src.fill([](auto...) {
        if constexpr (std::is_floating_point_v<T>) return randomIn<T>(-1000, 1000);
        else return T(randomBits());
    });
    const RvxrCuboid& v = g.dstVoi;
    // One voxel larger than dstVoi on each far side, so that a write just past the end is seen by
    // onlyChanged.
    TestVolume<T> dst(v.x + v.width + 1, v.y + v.height + 1, v.z + v.depth + 1);
    const auto before = dst.snapshot();
    int size = 0;
    ASSERT_EQ(rvxrResizeGetBufSize(g.srcVoi, g.dstVoi, 1, interpolation, &size), rvxStsNoError);
    Buffer buffer(size);
    // The control register is read directly before the call and compared directly after it, so
    // that other floating-point work does not disturb the selected bits.
    const unsigned control = _mm_getcsr();
    ASSERT_EQ(callResize(src, dst, g, interpolation, buffer.data(), stacked), rvxStsNoError);
    EXPECT_EQ(_mm_getcsr() & 0x8810, control & 0x8810);

    const auto a = axesOf(g);
    // The last indices are inclusive here, whereas AxisModel's end is not.
    const int64_t first[3] = {a[0].begin, a[1].begin, a[2].begin}, last[3] = {a[0].end - 1, a[1].end - 1, a[2].end - 1};
    EXPECT_TRUE(dst.onlyChanged(before, first, last));
    int wrong = 0;
    for (int64_t z = a[2].begin; z < a[2].end; ++z)
        for (int64_t y = a[1].begin; y < a[1].end; ++y)
            for (int64_t x = a[0].begin; x < a[0].end; ++x) {
                const T want = interpolation == rvxInterpNearest  ? nearestModel(src, a, x, y, z)
                               : interpolation == rvxInterpLinear ? linearModel(src, a, x, y, z)
                                                                  : cubicModel(src, a, interpolation, x, y, z);
                const T got = dst.at(x, y, z);
                // Floats must match in each bit, so -0 and 0 count as different; only the first
                // three differences are printed.
                if (std::memcmp(&got, &want, sizeof(T)) != 0 && ++wrong <= 3)
                    ADD_FAILURE() << "at " << x << ' ' << y << ' ' << z << ": " << +got << " for " << +want;
            }
}

// Each row holds the source size, srcVoi, dstVoi, factors and shifts. In the reduced case x ends
// at 9 * 0.5 = 4.5, so voxel 4, whose centre is exactly 4.5, still belongs to the region.
const Geometry kGeometries[] = {
    {{4, 4, 4}, {0, 0, 0, 4, 4, 4}, {0, 0, 0, 8, 8, 8}, {2, 2, 2}, {0, 0, 0}},  // enlarged twice
    {{9, 7, 6}, {0, 0, 0, 9, 7, 6}, {0, 0, 0, 40, 40, 40}, {0.5, 0.75, 0.5}, {0, 0, 0}},  // reduced
    {{13, 11, 9}, {2, 1, 1, 9, 8, 7}, {1, 2, 0, 30, 30, 30}, {1.3, 1.7, 2.2}, {0.3, -1.4, 0.25}},  // odd ratios
    {{21, 5, 5}, {0, 0, 0, 21, 5, 5}, {0, 0, 0, 67, 17, 5}, {3.1, 3, 1}, {0, 0, 0}},  // tails of every length
    {{6, 6, 6}, {0, 0, 0, 6, 6, 6}, {2, 1, 3, 4, 5, 3}, {1, 1, 1}, {0, 0, 0}},  // a region cut by dstVoi
    {{10, 10, 10}, {3, 4, 2, 3, 3, 5}, {0, 0, 0, 30, 30, 30}, {1.5, 2, 1.25}, {0, 0, 0}},  // taps outside srcVoi
    {{1, 1, 1}, {0, 0, 0, 1, 1, 1}, {0, 0, 0, 3, 3, 3}, {3, 3, 3}, {0, 0, 0}},  // one voxel
    {{2, 1, 2}, {0, 0, 0, 2, 1, 2}, {0, 0, 0, 7, 3, 5}, {3.5, 3, 2.5}, {0, 0, 0}},  // sides of 1 and 2
    {{3, 3, 3}, {0, 0, 0, 3, 3, 3}, {0, 0, 0, 10, 10, 10}, {3, 3, 3}, {0, 0, 0}},  // no interior at all
    {{5, 40, 4}, {0, 0, 0, 5, 40, 4}, {0, 0, 0, 70, 20, 30}, {14, 0.5, 7}, {0, 0, 0}},  // wide bands
    {{8, 8, 8}, {0, 0, 0, 8, 8, 8}, {0, 0, 0, 8, 8, 8}, {1, 1, 1}, {0, 0, 0}},  // the identity
};

TEST(VolumeResize, EveryKindMatchesItsModel) {
    for (const int kind :
         {rvxInterpNearest, rvxInterpLinear, rvxInterpCubic, rvxInterpCubic2, rvxInterpCubic3, rvxInterpCubic4})
        for (const Geometry& g : kGeometries)
            for (const bool stacked : {false, true}) {
                SCOPED_TRACE(testing::Message() << "kind " << kind << ", source " << g.src.width << 'x' << g.src.height
                                                << 'x' << g.src.depth << (stacked ? " V" : " PV"));
                checkResize<uint8_t>(g, kind, stacked);
                checkResize<uint16_t>(g, kind, stacked);
                checkResize<float>(g, kind, stacked);
            }
}

/// A resize and the region that the query reports, in each of the caller's modes, against the same at the defaults.
template <class T>
void expectTheSameInEveryMode(const Geometry& g, int interpolation, bool stacked) {
    TestVolume<T> src(g.src.width, g.src.height, g.src.depth);
    // A fixed pattern, not random values; for uint8_t the conversion keeps only the low eight
    // bits.
    src.fill([](int64_t x, int64_t y, int64_t z) { return T((x * 7919 + y * 997 + z * 131) % 60000); });
    const RvxrCuboid& v = g.dstVoi;
    int size = 0;
    ASSERT_EQ(rvxrResizeGetBufSize(g.srcVoi, g.dstVoi, 1, interpolation, &size), rvxStsNoError);
    Buffer buffer(size);
    // Resizes into a new destination cleared to 0, so voxels outside the region are equal in each
    // run. The work buffer is shared by all runs, so the result must not depend on what an earlier
    // one left in it.
    const auto resized = [&](RvxrCuboid& region) {
        TestVolume<T> dst(v.x + v.width, v.y + v.height, v.z + v.depth);
        dst.fill([](auto...) { return T(0); });
        EXPECT_EQ(callResize(src, dst, g, interpolation, buffer.data(), stacked), rvxStsNoError);
        const auto& [f, s] = std::pair{g.factor, g.shift};
        EXPECT_EQ(rvxrGetResizeCuboid(g.srcVoi, &region, f[0], f[1], f[2], s[0], s[1], s[2], interpolation),
                  rvxStsNoError);
        std::vector<T> voxels;
        for (int z = 0; z < dst.depth(); ++z)
            for (int y = 0; y < dst.height(); ++y)
                for (int x = 0; x < dst.width(); ++x) voxels.push_back(dst.at(x, y, z));
        return voxels;
    };
    // The region's integers are compared along with the voxels, since its ends are rounded from
    // products that depend on the mode.
    expectTheDefaultsInEveryMode([&] {
        RvxrCuboid region;
        const std::vector<T> voxels = resized(region);
        return bytesOf(voxels, region);
    });
}

TEST(VolumeResize, IsTheSameInEveryCallersMode) {
    // Most of these factors have no exact binary form, so their products and inverses really do
    // round, and a leaking rounding mode would show.
    const Geometry geometries[] = {
        {{13, 11, 9}, {2, 1, 1, 9, 8, 7}, {1, 2, 0, 30, 30, 30}, {1.3, 1.7, 2.2}, {0.3, -1.4, 0.25}},
        {{9, 7, 6}, {0, 0, 0, 9, 7, 6}, {0, 0, 0, 40, 40, 40}, {0.7, 1.1, 0.3}, {0.1, 0, -0.2}},
    };
    for (const int kind :
         {rvxInterpNearest, rvxInterpLinear, rvxInterpCubic, rvxInterpCubic2, rvxInterpCubic3, rvxInterpCubic4})
        for (const Geometry& g : geometries)
            for (const bool stacked : {false, true}) {
                SCOPED_TRACE(testing::Message() << "kind " << kind << ", source " << g.src.width << 'x' << g.src.height
                                                << 'x' << g.src.depth << (stacked ? " V" : " PV"));
                expectTheSameInEveryMode<uint8_t>(g, kind, stacked);
                expectTheSameInEveryMode<uint16_t>(g, kind, stacked);
                expectTheSameInEveryMode<float>(g, kind, stacked);
            }
}

TEST(VolumeResize, RandomLifeCycles) {
    for (int round = 0; round < 60; ++round) {
        Geometry g;
        g.src = {randomIn(1, 12), randomIn(1, 12), randomIn(1, 8)};
        // The start lies inside the source, as axesOf requires, but the length may run past its
        // end.
        g.srcVoi = {randomIn(0, g.src.width - 1),
                    randomIn(0, g.src.height - 1),
                    randomIn(0, g.src.depth - 1),
                    randomIn(1, 14),
                    randomIn(1, 14),
                    randomIn(1, 9)};
        g.dstVoi = {randomIn(0, 5), randomIn(0, 5), randomIn(0, 3), randomIn(1, 40), randomIn(1, 30), randomIn(1, 12)};
        for (int a = 0; a < 3; ++a) g.factor[a] = randomIn(0.2, 4.5), g.shift[a] = randomIn(-3.0, 3.0);
        const int kinds[] = {rvxInterpNearest, rvxInterpLinear, rvxInterpCubic,
                             rvxInterpCubic2,  rvxInterpCubic3, rvxInterpCubic4};
        const int kind = kinds[randomBits() % 6];
        const auto a = axesOf(g);
        // A shift can push the region out of dstVoi. Such a resize returns rvxStsNoOperation,
        // which checkResize would count as a failure.
        if (a[0].end <= a[0].begin || a[1].end <= a[1].begin || a[2].end <= a[2].begin) continue;
        SCOPED_TRACE(round);
        switch (randomBits() % 3) {
        case 0: checkResize<uint8_t>(g, kind, randomBits() % 2); break;
        case 1: checkResize<uint16_t>(g, kind, randomBits() % 2); break;
        default: checkResize<float>(g, kind, randomBits() % 2);
        }
    }
}

TEST(VolumeResize, ChecksComeInOrderAndWriteNothing) {
    TestVolume<float> src(4, 4, 4), dst(8, 8, 8);
    uint8_t buffer[4096];
    const auto before = dst.snapshot();
    // factor applies to x only; the other two factors are 1 and the shifts are 0.
    const auto call = [&](const float* pSrc, uint8_t* pBuffer, RvxrVolume volume, RvxrCuboid srcVoi, RvxrCuboid dstVoi,
                          double factor, int interpolation) {
        return rvxrResize_32f_C1V(pSrc, volume, src.rowStep(), src.planeStep(), srcVoi, dst.origin(), dst.rowStep(),
                                  dst.planeStep(), dstVoi, factor, 1, 1, 0, 0, 0, interpolation, pBuffer);
    };
    const RvxrVolume volume = {4, 4, 4};
    const RvxrCuboid all = {0, 0, 0, 4, 4, 4};
    // The calls go through the checks in order, most of them with later faults present: pointers,
    // sizes, factors, kind, then whether the regions meet. Here the null buffer wins over an empty
    // volume.
    EXPECT_EQ(call(src.origin(), nullptr, {0, 0, 0}, all, all, 1, 1), rvxStsNullPointer);
    EXPECT_EQ(call(nullptr, buffer, volume, all, all, 1, 1), rvxStsNullPointer);
    EXPECT_EQ(call(src.origin(), buffer, {4, 0, 4}, all, all, 1, 1), rvxStsBadSize);
    EXPECT_EQ(call(src.origin(), buffer, volume, {0, -1, 0, 4, 4, 4}, all, 0, 3), rvxStsBadSize);
    EXPECT_EQ(call(src.origin(), buffer, volume, all, {0, 0, 0, 4, 4, 0}, 0, 3), rvxStsBadSize);
    // The factor of 0 is reported before kind 3 and before the region that starts at x = 4 in a
    // source 4 wide.
    EXPECT_EQ(call(src.origin(), buffer, volume, {4, 0, 0, 1, 1, 1}, all, 0, 3), rvxStsBadResizeFactor);
    EXPECT_EQ(call(src.origin(), buffer, volume, {4, 0, 0, 1, 1, 1}, all, NAN, 3), rvxStsBadResizeFactor);
    EXPECT_EQ(call(src.origin(), buffer, volume, {4, 0, 0, 1, 1, 1}, all, INFINITY, 3), rvxStsBadResizeFactor);
    EXPECT_EQ(call(src.origin(), buffer, volume, {4, 0, 0, 1, 1, 1}, all, 1, 3), rvxStsBadInterpolation);
    EXPECT_EQ(call(src.origin(), buffer, volume, {4, 0, 0, 1, 1, 1}, all, 1, 8), rvxStsBadInterpolation);
    EXPECT_EQ(call(src.origin(), buffer, volume, {4, 0, 0, 1, 1, 1}, all, 1, 2), rvxStsVoiNoIntersection);
    // The scaled source ends at x = 4 and dstVoi starts at 5, so no voxel is left to write.
    EXPECT_EQ(call(src.origin(), buffer, volume, all, {5, 0, 0, 2, 4, 4}, 1, 2), rvxStsNoOperation);
    // A shift that is NaN or huge has no status of its own; it simply leaves nothing to do.
    EXPECT_EQ(rvxrResize_32f_C1V(src.origin(), volume, src.rowStep(), src.planeStep(), all, dst.origin(), dst.rowStep(),
                                 dst.planeStep(), all, 1, 1, 1, NAN, 0, 0, 4, buffer),
              rvxStsNoOperation);
    EXPECT_EQ(rvxrResize_32f_C1V(src.origin(), volume, src.rowStep(), src.planeStep(), all, dst.origin(), dst.rowStep(),
                                 dst.planeStep(), all, 1, 1, 1, 0, 1e300, 0, 4, buffer),
              rvxStsNoOperation);
    EXPECT_EQ(dst.snapshot(), before);
}

TEST(VolumeResize, Cuboids) {
    RvxrCuboid cuboid = {-1, -1, -1, -1, -1, -1};
    // Only x is shifted.
    const auto query = [&](RvxrCuboid voi, double factor, double shift, int interpolation = rvxInterpCubic3) {
        return rvxrGetResizeCuboid(voi, &cuboid, factor, factor, factor, shift, 0, 0, interpolation);
    };
    EXPECT_EQ(query({0, 0, 0, 4, 4, 4}, 2, 0), rvxStsNoError);
    EXPECT_EQ(std::vector<int>({cuboid.x, cuboid.y, cuboid.z, cuboid.width, cuboid.height, cuboid.depth}),
              std::vector<int>({0, 0, 0, 8, 8, 8}));
    // The ends are 5 + 0.5 = 5.5 and 8 + 0.5 = 8.5. Voxels 5 and 8 have their centres exactly
    // there and both count, so three source voxels give a width of 4.
    EXPECT_EQ(query({5, 0, 0, 3, 1, 1}, 1, 0.5), rvxStsNoError);
    EXPECT_EQ(std::pair(cuboid.x, cuboid.width), std::pair(5, 4));
    // Reset so that the check after the failing queries can see whether one of them wrote a
    // result.
    cuboid = {-1, -1, -1, -1, -1, -1};
    // The scaled range runs from -10 to -2, wholly below 0. In the next query the shift of 3e9 is
    // beyond what an int can hold.
    EXPECT_EQ(query({0, 0, 0, 4, 4, 4}, 2, -10), rvxStsNoOperation);
    EXPECT_EQ(query({0, 0, 0, 4, 4, 4}, 1, 3e9), rvxStsSizeOverflow);
    EXPECT_EQ(query({0, 0, 0, 4, 4, 4}, 0, 0), rvxStsBadResizeFactor);
    EXPECT_EQ(query({0, 0, 0, 4, 4, 4}, NAN, 0), rvxStsBadResizeFactor);
    EXPECT_EQ(query({0, 0, 0, 4, 4, 4}, 1, 0, 3), rvxStsBadInterpolation);
    EXPECT_EQ(query({0, 0, -1, 4, 4, 4}, 1, 0), rvxStsBadSize);
    EXPECT_EQ(cuboid.x, -1);
    EXPECT_EQ(rvxrGetResizeCuboid({0, 0, 0, 4, 4, 4}, nullptr, 1, 1, 1, 0, 0, 0, 1), rvxStsNullPointer);
}

TEST(VolumeResize, BufferSizes) {
    int size = -1;
    const RvxrCuboid voi = {0, 0, 0, 1, 1, 1};
    EXPECT_EQ(rvxrResizeGetBufSize(voi, voi, 1, rvxInterpNearest, &size), rvxStsNoError);
    EXPECT_EQ(size, 256);
    EXPECT_EQ(rvxrResizeGetBufSize(voi, {0, 0, 0, 100, 50, 10}, 1, rvxInterpLinear, &size), rvxStsNoError);
    // Comes to 59456 bytes. The sizes are part of what is tested, so a change in the library's
    // work layout has to be matched here.
    EXPECT_EQ(size, 4 * (112 + 64 + 16) + 4 * (128 + 64 + 64) + 4 * 320 + 8 * 50 * 128 + 4 * 1280 + 64);
    EXPECT_EQ(rvxrResizeGetBufSize(voi, {0, 0, 0, 100, 50, 10}, 1, rvxInterpCubic4, &size), rvxStsNoError);
    // Comes to 189760 bytes, for the same destination as the linear query.
    EXPECT_EQ(size, 4 * (112 + 64 + 16) + 4 * (128 + 64 + 64) + 8 * 640 + 16 * 50 * 128 + 4 * 448 + 4 * 256 +
                        512 * 150 + 768 + 64);
    // The failing queries below must leave this value in place.
    size = -1;
    EXPECT_EQ(rvxrResizeGetBufSize(voi, voi, 3, rvxInterpNearest, &size), rvxStsBadChannelCount);
    EXPECT_EQ(rvxrResizeGetBufSize(voi, voi, 1, rvxInterpSuper, &size), rvxStsBadInterpolation);
    EXPECT_EQ(rvxrResizeGetBufSize(voi, {-1, 0, 0, 1, 1, 1}, 1, rvxInterpNearest, &size), rvxStsBadSize);
    // A plane of 20000 x 20000 has 400 million voxels, and the bytes needed for it do not fit the
    // int that carries the size.
    EXPECT_EQ(rvxrResizeGetBufSize(voi, {0, 0, 0, 20000, 20000, 1}, 1, rvxInterpCubic, &size), rvxStsSizeOverflow);
    EXPECT_EQ(rvxrResizeGetBufSize(voi, voi, 1, rvxInterpNearest, nullptr), rvxStsNullPointer);
    EXPECT_EQ(size, -1);
}

/// Whether two destinations agree in a region.
template <class T>
void expectSameRegion(const TestVolume<T>& a, const TestVolume<T>& b, RvxrCuboid region) {
    // Stops at the first difference, but ASSERT_EQ leaves only this function, so the calling test
    // goes on. The region must lie inside both volumes.
    for (int z = region.z; z < region.z + region.depth; ++z)
        for (int y = region.y; y < region.y + region.height; ++y)
            for (int x = region.x; x < region.x + region.width; ++x)
                ASSERT_EQ(a.at(x, y, z), b.at(x, y, z)) << x << ' ' << y << ' ' << z;
}

TEST(VolumeResize, NegativeStepsReadTheSameVolume) {
    // The same voxels stored with planes and rows last first, through negative steps.
    const RvxrVolume size = {9, 7, 6};
    TestVolume<uint16_t> stored(size.width, size.height, size.depth), reversed(size.width, size.height, size.depth);
    stored.fill([](int64_t x, int64_t y, int64_t z) { return uint16_t(x * 997 + y * 131 + z * 7919); });
    reversed.fill(
        [&](int64_t x, int64_t y, int64_t z) { return stored.at(x, size.height - 1 - y, size.depth - 1 - z); });
    const RvxrCuboid voi = {0, 0, 0, 9, 7, 6}, dstVoi = {0, 0, 0, 20, 15, 13};
    for (const int kind : {rvxInterpNearest, rvxInterpLinear, rvxInterpCubic, rvxInterpCubic3}) {
        int bytes = 0;
        ASSERT_EQ(rvxrResizeGetBufSize(voi, dstVoi, 1, kind, &bytes), rvxStsNoError);
        Buffer buffer(bytes);
        TestVolume<uint16_t> a(20, 15, 13), b(20, 15, 13);
        const auto call = [&](const uint16_t* pSrc, int rowStep, int planeStep, TestVolume<uint16_t>& dst) {
            return rvxrResize_16u_C1V(pSrc, size, rowStep, planeStep, voi, dst.origin(), dst.rowStep(), dst.planeStep(),
                                      dstVoi, 2.2, 2.1, 2.05, 0, 0, 0, kind, buffer.data());
        };
        ASSERT_EQ(call(stored.origin(), stored.rowStep(), stored.planeStep(), a), rvxStsNoError);
        // Points at the first voxel of the last row of the last plane, which holds row 0 of plane
        // 0. Steps are in bytes, hence the arithmetic on byte pointers; from here the negated
        // steps walk rows and planes in their original order.
        const uint16_t* last =
            reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(reversed.plane(size.depth - 1)) +
                                              int64_t{size.height - 1} * reversed.rowStep());
        ASSERT_EQ(call(last, -reversed.rowStep(), -reversed.planeStep(), b), rvxStsNoError);
        // The scaled source can end before dstVoi does: along z, 6 * 2.05 = 12.3 gives 12 planes
        // of the 13, and the last one is not written. Only the region that the query reports is
        // compared.
        RvxrCuboid region;
        ASSERT_EQ(rvxrGetResizeCuboid(voi, &region, 2.2, 2.1, 2.05, 0, 0, 0, kind), rvxStsNoError);
        SCOPED_TRACE(kind);
        expectSameRegion(a, b, region);
    }
}

TEST(VolumeResize, APlaneStepOfZeroRepeatsOnePlane) {
    const RvxrVolume size = {8, 6, 5};
    TestVolume<float> src(size.width, size.height, size.depth);
    src.fill([](auto...) { return randomIn<float>(-100, 100); });
    // The plane-pointer form of the same volume: each of the five entries points at plane 0, just
    // as a plane step of 0 does in the stacked form.
    const std::vector<const float*> same(size.depth, src.plane(0));
    const RvxrCuboid voi = {0, 0, 0, 8, 6, 5}, dstVoi = {0, 0, 0, 13, 9, 11};
    for (const int kind : {rvxInterpNearest, rvxInterpLinear, rvxInterpCubic2}) {
        int bytes = 0;
        ASSERT_EQ(rvxrResizeGetBufSize(voi, dstVoi, 1, kind, &bytes), rvxStsNoError);
        Buffer buffer(bytes);
        TestVolume<float> a(13, 9, 11), b(13, 9, 11);
        // The two forms are compared with each other and not with a model, so this shows only that
        // they agree on a repeated plane.
        ASSERT_EQ(rvxrResize_32f_C1V(src.origin(), size, src.rowStep(), 0, voi, a.origin(), a.rowStep(), a.planeStep(),
                                     dstVoi, 1.6, 1.5, 2.2, 0, 0, 0, kind, buffer.data()),
                  rvxStsNoError);
        ASSERT_EQ(rvxrResize_32f_C1PV(same.data(), size, src.rowStep(), voi, b.planes(), b.rowStep(), dstVoi, 1.6, 1.5,
                                      2.2, 0, 0, 0, kind, buffer.data()),
                  rvxStsNoError);
        RvxrCuboid region;
        ASSERT_EQ(rvxrGetResizeCuboid(voi, &region, 1.6, 1.5, 2.2, 0, 0, 0, kind), rvxStsNoError);
        SCOPED_TRACE(kind);
        expectSameRegion(a, b, region);
    }
}

}  // namespace
}  // namespace rvx::test
