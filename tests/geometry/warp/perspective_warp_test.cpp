// The perspective warp: its set-up, its row positions and its tiles, against models that go pixel by pixel.
#include <rvxip/perspective.h>

#include <cfenv>

#include "geometry/warp/perspective_forms.h"
#include "geometry/warp/row_positions.h"
#include "support/support.h"
#include "support/threads.h"

namespace rvx::test {
namespace {

using warp::Range;

// Checks the perspective warp by setting up specifications through the library and comparing the
// tiles it writes with models that compute each pixel separately. Perspective owns one
// specification and runs the warp on it. The models read the regions, the border and the map to
// the source back out of that same specification and repeat the row arithmetic, so they judge the
// sampling and not the planning. The set-up tests look at statuses, regions and stored borders
// instead. Several tests seed randomState first, so that their random input repeats from run to
// run.
struct Area {
    int x, y, width, height;
};

// The matrix goes to the library together with its direction. An initializer that leaves the
// direction out describes destination to source; a map from source to destination has to say
// rvxWarpForward.
struct Map {
    double c[3][3];
    RvxiWarpDirection direction = rvxWarpBackward;
};

// One value per channel, of which narrower forms use the leading ones. The values differ, so that
// swapped channels show, and fit into 8 bits, so that the models can convert them to each element
// type without saturating.
constexpr double kBorderValue[4] = {77, 3, 250, 128};
// Shared by the cubic set-up in Perspective and by cubicWeights; the cubic model holds only while
// both use the same pair.
constexpr double kCubicB = 0.25, kCubicC = 0.5;
// Stands for no source region at all. Tests compare a region's x with kWhole.x to tell the two
// cases apart.
const RvxiRect kWhole = rvxiWarpGetRectInfinite();

// Destination to source: a gentle perspective that keeps the denominator near 1 over small images.
const Map kTilt{{{0.9, 0.12, 1.3}, {-0.07, 1.05, 0.6}, {0.004, -0.003, 1.01}}};

/// A specification in a guarded block of exactly the reported size, and calls with buffers of exactly theirs.
template <class T>
class Perspective {
public:
    // Asks for the size, allocates the block and initializes the specification in it. Nothing is
    // thrown or asserted on a refusal: the outcome is left in sizeStatus and status, and the
    // specification may be read or used only if status is not negative.
    Perspective(const PerspectiveForm<T>& form, RvxiSize src, RvxiSize dst, const Map& map, RvxiBorderType border,
                RvxiRect roi = kWhole, int smoothEdge = 0)
        : form_(form) {
        int bytes = 0, initBytes = 0;
        sizeStatus = rvxiWarpPerspectiveGetSize(src, roi, dst, kDataType<T>, map.c, form.interpolation, map.direction,
                                                border, &bytes, &initBytes);
        // A refused size query can leave bytes at 0, so at least one byte is allocated to keep the
        // block valid.
        block_ = std::make_unique<Buffer>(std::max(bytes, 1));
        status = sizeStatus;
        // Only negative statuses end here. Warnings such as rvxStsSizeReduced go on to the set-up
        // call, whose own status then replaces this one.
        if (sizeStatus < 0) return;
        // The size query reports the same 64 bytes for the nearest and linear forms too, although
        // their set-up functions take no such buffer.
        EXPECT_EQ(initBytes, 64);
        if (form.interpolation == rvxInterpCubic3) {
            // The buffer ends with this scope, so later warps run on the specification alone.
            const Buffer initBuffer(initBytes);
            status =
                rvxiWarpPerspectiveCubicInit(src, roi, dst, kDataType<T>, map.c, map.direction, form.channels, kCubicB,
                                             kCubicC, border, kBorderValue, smoothEdge, spec(), initBuffer.data());
            return;
        }
        // The nearest and linear set-up functions share one signature, so a single pointer serves
        // both. The cubic one also takes its two coefficients and a work buffer and cannot join
        // them.
        const auto init =
            form.interpolation == rvxInterpLinear ? rvxiWarpPerspectiveLinearInit : rvxiWarpPerspectiveNearestInit;
        status = init(src, roi, dst, kDataType<T>, map.c, map.direction, form.channels, border, kBorderValue,
                      smoothEdge, spec());
    }

    RvxiWarpSpec* spec() const { return block_->data<RvxiWarpSpec>(); }
    warp::Spec contents() const { return warp::Spec::of(spec()); }

    // Warps one tile with a fresh work buffer of exactly the size reported for it. Since every
    // call has its own buffer, one object can serve several threads at once. The pointer dst
    // addresses the tile's first pixel, while the tile's x and y say where that pixel lies in the
    // whole destination.
    RvxStatus operator()(const T* src, int srcStep, T* dst, int dstStep, Area tile) const {
        int bytes = 0;
        EXPECT_GE(rvxiWarpGetBufferSize(spec(), {tile.width, tile.height}, &bytes), 0);
        const Buffer buffer(bytes);
        return form_.call(src, srcStep, dst, dstStep, {tile.x, tile.y}, {tile.width, tile.height}, spec(),
                          buffer.data());
    }
    // Treats the whole of dst as one tile placed at (x, y) of the destination, so the image's size
    // decides the tile's size.
    RvxStatus operator()(const Image<T>& src, const Image<T>& dst, int x = 0, int y = 0) const {
        return (*this)(src.data(), src.step(), dst.data(), dst.step(), {x, y, dst.width(), dst.height()});
    }

    // After a refused size query both hold the same error; otherwise status is the result of the
    // set-up call.
    RvxStatus sizeStatus, status;

private:
    // Kept by reference, so the form must outlive every warp that is run through this object.
    const PerspectiveForm<T>& form_;
    // Held by pointer because the size is known only inside the constructor's body.
    std::unique_ptr<Buffer> block_;
};

/// The positions of a run as the row routine defines them, one column at a time: (y, x) pairs.
std::vector<double> runPositions(const warp::ProjectiveMap& m, double numY, double numX, double den0, double den1,
                                 int64_t x0, int64_t x1) {
    std::vector<double> out;
    // An empty range has its first column after its last, and gives no positions.
    if (x0 > x1) return out;
    // The distance from first to last column, one less than the number of columns: a run of four
    // columns has n = 3 and never enters the groups of four.
    const int64_t n = x1 - x0;
    const double X = double(x0);
    // Even and odd places of the run have separate denominators. Place 1 reads d[1] without any
    // step being added here, so den1 has to contain one column's c20 already.
    double d[2] = {std::fma(m.c20, X, den0), std::fma(m.c20, X, den1)};
    double p[4][2];
    p[0][0] = std::fma(m.c10, X, numY), p[0][1] = std::fma(m.c00, X, numX);
    // The wider steps come from doubling, and the third and fourth places below add s2 to the
    // first and second. The test compares the results exactly, so regrouping these sums could
    // change a last bit and fail it.
    const double s[2] = {m.c10, m.c00}, s2[2] = {s[0] + s[0], s[1] + s[1]}, s4[2] = {s2[0] + s2[0], s2[1] + s2[1]};
    for (int k = 0; k < 2; ++k) {
        p[1][k] = s[k] + p[0][k];
        p[2][k] = s2[k] + p[0][k];
        p[3][k] = s2[k] + p[1][k];
    }
    const double t2 = m.c20 + m.c20, t4 = t2 + t2;
    // Denominators two columns further on, for places 2 and 3 of a group of four.
    double e[2] = {t2 + d[0], t2 + d[1]};
    const auto put = [&](const double* q, double r) { out.push_back(q[0] * r), out.push_back(q[1] * r); };
    const auto advance = [&](double* q, const double* by) { q[0] += by[0], q[1] += by[1]; };
    int64_t done = 0;
    // The first group takes four separate reciprocals, while the later groups share them in pairs.
    // The two ways can round differently, so this group cannot be folded into the loop.
    if (n >= 4) {
        const double r0 = 1 / d[0], r1 = 1 / d[1], q0 = 1 / e[0], q1 = 1 / e[1];
        put(p[0], r0), put(p[1], r1), put(p[2], q0), put(p[3], q1);
        for (auto& q : p) advance(q, s4);
        d[0] += t4, d[1] += t4, e[0] += t4, e[1] += t4;
        done = 4;
    }
    // For n = 10, which is eleven columns, the bound is 8: the first group and one pass here give
    // eight positions, the pair loop two more, and the last line the eleventh.
    while (done < (n & ~int64_t{3})) {
        // One division serves two columns: with r = 1 / (d * e), the product e * r stands for 1 /
        // d and d * r for 1 / e.
        const double r0 = 1 / (d[0] * e[0]), r1 = 1 / (d[1] * e[1]);
        put(p[0], e[0] * r0), put(p[1], e[1] * r1), put(p[2], d[0] * r0), put(p[3], d[1] * r1);
        for (auto& q : p) advance(q, s4);
        d[0] += t4, d[1] += t4, e[0] += t4, e[1] += t4;
        done += 4;
    }
    // Pairs use only the first two places and d, which the groups have already moved to the next
    // column. For n = 3 the bound is 4, so the whole run is made of two pairs.
    while (done < ((n + 1) & ~int64_t{1})) {
        put(p[0], 1 / d[0]), put(p[1], 1 / d[1]);
        d[0] += t2, d[1] += t2;
        advance(p[0], s2), advance(p[1], s2);
        done += 2;
    }
    // A column is left exactly when n is even, that is, when the run has an odd number of columns.
    if (done <= n) put(p[0], 1 / d[0]);
    return out;
}

// Compares the library's row routine with runPositions bit by bit, for random maps and every run
// length from 1 to 45, so that each mix of groups, pairs and a single last column occurs.
TEST(PerspectiveRows, PositionsFollowTheirGroups) {
    randomState = 22;
    for (int trial = 0; trial < 40; ++trial) {
        warp::ProjectiveMap m{{randomIn<double>(-2, 2), randomIn<double>(-2, 2), randomIn<double>(-50, 50),
                               randomIn<double>(-2, 2), randomIn<double>(-2, 2), randomIn<double>(-50, 50)},
                              randomIn<double>(-0.01, 0.01),
                              randomIn<double>(-0.01, 0.01),
                              randomIn<double>(0.5, 2)};
        // The first trial is affine: its denominator is 1 throughout, so the positions are the
        // numerators themselves.
        if (trial == 0) m.c20 = m.c21 = 0, m.c22 = 1;
        const double y = randomIn<int>(0, 300);
        warp::Row row{int64_t(y), m.rowStart(y), m.rowDenominators(y), {}, {}};
        for (int n = 1; n <= 45; ++n) {
            const int64_t x0 = randomIn<int>(0, 500);
            // Two values more than the run needs, preset to -1. The value just behind the run must
            // still be -1 afterwards, which shows a write that goes too far.
            std::vector<double> got(2 * n + 2, -1.0);
            warp::ownWarpPerspectiveRowCoords(m, row, {x0, x0 + n - 1}, got.data());
            const std::vector<double> want =
                runPositions(m, row.start.y, row.start.x, row.denominators[0], row.denominators[1], x0, x0 + n - 1);
            // Exact equality is intended. A tolerance would hide a changed order of operations,
            // and the warp models rely on getting the same positions as the library.
            for (int i = 0; i < 2 * n; ++i) ASSERT_EQ(got[i], want[i]) << "run of " << n << ", value " << i;
            EXPECT_EQ(got[2 * n], -1.0) << "written beyond a run of " << n;
        }
    }
}

/// A source with a pixel of memory around it, which the cubic warp reads with every side in memory.
template <class T>
struct Framed {
    // The image must outlive the frame. It is also declared before channels, whose initializer
    // reads it.
    const Image<T>& image;
    const int channels = image.channels;

    // The frame takes one pixel from each side, so an image 25 wide holds a source 23 wide.
    int width() const { return image.width() - 2; }
    int height() const { return image.height() - 2; }
    // Valid for x from -1 to width() and y from -1 to height(): source pixel (-1, -1) is the
    // image's pixel (0, 0).
    T operator()(int x, int y, int c) const { return image(x + 1, y + 1, c); }
};

/// A perspective warp pixel by pixel: which pixels it writes, from which row its sums start and which run they follow.
/// sample(x, y, at, inner) gives pixel (x, y) from its position (y, x) at `at`. Returns whether it wrote a pixel.
template <class T, class Sample>
bool model(const warp::Spec& spec, Image<T>& dst, Area tile, Sample sample) {
    // The four side flags are tested separately from the kind. With all four set the warp counts
    // as plain whatever its kind, so a constant border with memory all round still fills the tile
    // first but samples only the inner region.
    const int kind = spec.border.kind();
    const bool allInMemory = (spec.border.type & 0xF0) == 0xF0, plain = allInMemory || kind == rvxBorderTransparent,
               replicate = !plain && kind == rvxBorderReplicate;
    // The fill comes before any sampling, because the samples then overwrite the part of the tile
    // that the region covers. What remains keeps the border value.
    if (kind == rvxBorderConst && !spec.srcRoiFinite) dst.fill([](int, int, int c) { return T(kBorderValue[c]); });
    // A transparent border writes its outer region where it has one.
    const warp::Region& region = !plain ? spec.outer : allInMemory ? spec.inner : spec.covered();
    // Ranges include both ends, hence the - 1: a tile at x = 5 with width 17 spans columns 5 to
    // 21.
    const Range columns{tile.x, tile.x + tile.width - 1}, rows{tile.y, tile.y + tile.height - 1};
    // A replicated border gives every pixel of the tile a value, so its rows and columns are not
    // cut to the region.
    const Range walked = replicate ? rows : region.rows & rows;
    const warp::ProjectiveMap& m = spec.toSource;
    // The sums start at the first row walked, not at row 0 or at the tile's top. Later rows only
    // add to them, so another starting row would leave other rounding errors.
    warp::Position start = m.rowStart(double(walked.first));
    std::array<double, 2> den = m.rowDenominators(double(walked.first));
    bool wrote = false;
    for (int64_t y = walked.first; y <= walked.last; ++y) {
        // Each row has its own run. Only columns that are also in the inner region are passed as
        // inner, which lets the sampler skip its border rules there.
        const Range run = replicate ? columns : region.columnsIn(y) & columns, inner = spec.inner.columnsIn(y) & run;
        // The run's first column is where the groups of four begin, so positions depend slightly
        // on the run and have to be computed per run, not per pixel.
        const std::vector<double> at = runPositions(m, start.y, start.x, den[0], den[1], run.first, run.last);
        for (int64_t x = run.first; x <= run.last; ++x)
            sample(int(x - tile.x), int(y - tile.y), &at[2 * (x - run.first)], inner.contains(x));
        // A tile whose runs are all empty leaves this false, which the tests translate into
        // rvxStsNothingCovered.
        wrote |= !run.empty();
        // Steps to the next row by addition instead of calling rowStart again, which need not
        // round alike.
        start = {start.x + m.c01, start.y + m.c11};
        den = {den[0] + m.c21, den[1] + m.c21};
    }
    // Constant and replicated borders count as having written even when no run was found.
    return wrote || !plain;
}

// Takes the source pixel nearest to each position and copies it unchanged, so it can be compared
// without any tolerance.
template <class T>
bool nearestModel(const warp::Spec& spec, const Framed<T>& src, Image<T>& dst, Area tile) {
    return model(spec, dst, tile, [&](int x, int y, const double* at, bool) {
        const auto index = [](double v, int last) {
            // Adding one half and cutting off rounds halves up: 5.5 becomes 6.0 and gives pixel 6,
            // while 5.25 becomes 5.75 and gives pixel 5.
            const double sum = v + 0.5;
            // A NaN is unequal to itself and takes index 0. Clamping comes before the conversion,
            // because converting an infinite or huge double to int is undefined.
            return sum != sum ? 0 : int(std::clamp(sum, 0.0, double(last)));
        };
        // Positions are stored as (y, x), so the column comes from at[1] and the row from at[0].
        const int sx = index(at[1], src.width() - 1), sy = index(at[0], src.height() - 1);
        for (int c = 0; c < src.channels; ++c) dst.set(x, y, c, src(sx, sy, c));
    });
}

/// Bilinear in double precision, with the taps of the inner rule or of the border's.
template <class T>
bool linearModel(const warp::Spec& spec, const Framed<T>& src, Image<T>& dst, Area tile) {
    const bool constant = spec.border.kind() == rvxBorderConst;
    return model(spec, dst, tile, [&](int x, int y, const double* at, bool inner) {
        const double vx = at[1], vy = at[0];
        // Finds the left or upper tap. In a source 23 wide, the inner position 22 gets base 21 and
        // fraction 1, so the tap at base + 1 still exists. A constant border floors, so that -0.25
        // lies between columns -1 and 0; the others cut towards zero and get column 0.
        const auto base = [&](double v, int last) {
            return inner ? std::min(int(v), last - 1) : constant ? int(std::floor(v)) : int(v);
        };
        const int ix = base(vx, src.width() - 1), iy = base(vy, src.height() - 1);
        // Where -0.25 was cut to base 0, the difference is negative. Raising it to 0 takes the
        // edge pixel itself instead of extrapolating beyond it.
        const double fx = inner || constant ? vx - ix : std::max(vx - ix, 0.0),
                     fy = inner || constant ? vy - iy : std::max(vy - iy, 0.0);
        for (int c = 0; c < src.channels; ++c) {
            const auto tap = [&](int i, int j) {
                // With a constant border each tap outside the source is replaced on its own, so an
                // edge pixel fades into the border over the width of one pixel. The other cases
                // repeat the nearest edge pixel through the clamp below.
                if (constant && !inner && (i < 0 || j < 0 || i >= src.width() || j >= src.height()))
                    return double(T(kBorderValue[c]));
                return double(src(std::clamp(i, 0, src.width() - 1), std::clamp(j, 0, src.height() - 1), c));
            };
            // Blends down each of the two columns first and then across them.
            const double left = tap(ix, iy) + fy * (tap(ix, iy + 1) - tap(ix, iy)),
                         right = tap(ix + 1, iy) + fy * (tap(ix + 1, iy + 1) - tap(ix + 1, iy));
            const double v = left + fx * (right - left);
            // Integer results go to the nearest whole number, halves to even in the default
            // rounding mode, and are then saturated to the type. Floating-point results are only
            // converted.
            dst.set(x, y, c, std::is_integral_v<T> ? saturated<T>(std::nearbyint(v)) : T(v));
        }
    });
}

/// The cubic of B and C at the distance of each tap, in double precision.
std::array<double, 4> cubicWeights(double t) {
    // The two-parameter cubic by distance. With B = 0.25 and C = 0.5 it gives 5.5 / 6, about
    // 0.917, at distance 0 and 0.25 / 6, about 0.042, at distance 1.
    const auto at = [](double d) {
        const double b = kCubicB, c = kCubicC;
        d = std::abs(d);
        if (d < 1) return ((12 - 9 * b - 6 * c) * d * d * d + (-18 + 12 * b + 6 * c) * d * d + (6 - 2 * b)) / 6;
        if (d < 2)
            return ((-b - 6 * c) * d * d * d + (6 * b + 30 * c) * d * d + (-12 * b - 48 * c) * d + (8 * b + 24 * c)) /
                   6;
        // From distance 2 on a tap has no influence, so sixteen taps are enough.
        return 0.0;
    };
    // The distances belong to the taps before the base, at it, and one and two after it. For t = 0
    // the weights are about 0.042, 0.917, 0.042 and 0, which add up to 1.
    return {at(1 + t), at(t), at(1 - t), at(2 - t)};
}

/// The sixteen taps around a position: from a clamped base without tests inside, clamped each to the readable frame
/// with a transparent or replicated border, and the constant outside the source with a constant one.
template <class T>
bool cubicModel(const warp::Spec& spec, const Framed<T>& src, Image<T>& dst, Area tile) {
    const warp::Border border = spec.border;
    const bool all = border.inMemory(rvxBorderInMem), constant = border.kind() == rvxBorderConst,
               transparent = border.kind() == rvxBorderTransparent;
    // The first readable column or row. It is -1 if all sides are in memory, or if the border is
    // transparent and this side is flagged; constant and replicated borders with only some sides
    // flagged start at 0.
    const auto low = [&](int side) { return all || (transparent && border.inMemory(side)) ? -1 : 0; };
    // The last readable column or row. Unlike the first one, it moves out by one for a flagged
    // side whatever the border's kind.
    const auto high = [&](int side, int length) { return length - (all || border.inMemory(side) ? 0 : 1); };
    const int left = low(rvxBorderInMemLeft), top = low(rvxBorderInMemTop),
              right = high(rvxBorderInMemRight, src.width()), bottom = high(rvxBorderInMemBottom, src.height());
    return model(spec, dst, tile, [&](int x, int y, const double* at, bool inner) {
        // Keeps all four taps, from base - 1 to base + 2, within the readable frame. With memory
        // all round a source 23 wide, the frame is -1 to 23 and the base 0 to 21. The frame must
        // be at least four pixels wide, as clamp needs its lower bound not to exceed the upper
        // one.
        const auto base = [&](double v, int first, int last) {
            return inner || all ? std::clamp(int(std::trunc(v)), first + 1, last - 2) : int(std::floor(v));
        };
        const int bx = base(at[1], left, right), by = base(at[0], top, bottom);
        // The distance is measured from the clamped base, so t may reach 1. At position 22 the
        // base is 21, and the weights 0, 0.042, 0.917 and 0.042 on columns 20 to 23 are still
        // centred on column 22.
        const auto wx = cubicWeights(at[1] - bx), wy = cubicWeights(at[0] - by);
        for (int c = 0; c < src.channels; ++c) {
            double sum = 0;
            for (int j = 0; j < 4; ++j)
                for (int k = 0; k < 4; ++k) {
                    int column = bx - 1 + k, row = by - 1 + j;
                    double tap;
                    // Tests against the readable frame, not the bare source: a flagged right or
                    // bottom side supplies its real pixel before the constant takes over.
                    if (!inner && !all && constant && (column < 0 || column > right || row < 0 || row > bottom)) {
                        tap = double(T(kBorderValue[c]));
                    } else {
                        // Elsewhere the tap is moved to the nearest readable pixel, which changes
                        // nothing for taps already within the frame.
                        column = std::clamp(column, left, right), row = std::clamp(row, top, bottom);
                        tap = double(src(column, row, c));
                    }
                    sum += wy[j] * wx[k] * tap;
                }
            dst.set(x, y, c, std::is_integral_v<T> ? saturated<T>(std::nearbyint(sum)) : T(sum));
        }
    });
}

// Destination to source: shrinks a little and leans, so that some pixels map outside a small source.
const Map kLean{{{1.1, 0.12, -1.3}, {-0.07, 1.05, -0.6}, {0.004, -0.003, 1.01}}};
// Goes from source to destination, so the library has to invert it. The models use the inverse
// found in the specification.
const Map kLeanForward{{{0.95, -0.1, 2.5}, {0.06, 0.9, 1.2}, {-0.003, 0.002, 0.99}}, rvxWarpForward};

// LivesThroughRandomSetUps picks from this list by an index from 0 to 4, so that bound has to
// follow the number of entries.
constexpr RvxiBorderType kBorders[] = {rvxBorderTransparent, rvxBorderReplicate, rvxBorderConst, rvxBorderInMem,
                                       RvxiBorderType(rvxBorderConst | rvxBorderInMem)};

TEST(PerspectiveWarp, TilesMatchTheModels) {
    randomState = 5;
    forEachPerspectiveForm([](const auto& form) {
        using T = typename std::remove_cvref_t<decltype(form)>::Element;
        const bool nearest = form.interpolation == rvxInterpNearest;
        // Values from 0 to 200 fit each element type, 8-bit ones included.
        const Image<T> image({25, 19, 2}, form.channels, [] { return randomIn<double>(0, 200); });
        // The image's outermost pixels become the frame, which leaves a source of 23 by 17 pixels
        // with real memory on every side for the in-memory borders.
        const Framed<T> src{image};
        for (const RvxiBorderType border : kBorders) {
            for (const Map* map : {&kLean, &kLeanForward}) {
                const Perspective<T> warp(form, {src.width(), src.height()}, {31, 22}, *map, border);
                ASSERT_EQ(warp.status, rvxStsNoError) << form.name;
                // The whole destination, a part from its middle, its last pixel alone, and its
                // last two rows. Tiles that start elsewhere give other runs and other starting
                // rows for the sums.
                for (const Area tile :
                     {Area{0, 0, 31, 22}, Area{5, 3, 17, 9}, Area{30, 21, 1, 1}, Area{2, 20, 29, 2}}) {
                    Image<T> dst({tile.width, tile.height, 1}, form.channels);
                    // Starts with the same pixels as dst, so pixels that neither the model nor the
                    // warp may write are compared too.
                    Image<T> want(dst);
                    const bool wrote = nearest ? nearestModel(warp.contents(), src, want, tile)
                                       : form.interpolation == rvxInterpLinear
                                           ? linearModel(warp.contents(), src, want, tile)
                                           : cubicModel(warp.contents(), src, want, tile);
                    // The source pointer skips the frame and addresses source pixel (0, 0); the
                    // warp reaches the frame through negative offsets where the border allows it.
                    EXPECT_EQ(warp(image.data(1, 1), image.step(), dst.data(), dst.step(), tile),
                              wrote ? rvxStsNoError : rvxStsNothingCovered)
                        << form.name << " border " << border;
                    // Copies must match exactly. Blends are computed in double precision here, so
                    // an integer result may be off by one and a floating-point one by 0.001.
                    const Match match{.tolerance = nearest ? 0 : std::is_integral_v<T> ? 1 : 1e-3};
                    expectPixels(
                        form.name, dst, [&](int x, int y, int c) { return want(x, y, c); }, match);
                }
            }
        }
    });
}

/// Rows whose pixels are each tested against the source: positions in blocks of eight, the exact reciprocal, halves up.
template <class T>
void perPixelModel(const warp::Spec& spec, const Image<T>& src, Image<T>& dst, Area tile) {
    // This path walks the whole tile from its first row and column and ignores the regions, since
    // each pixel is tested on its own.
    const warp::ProjectiveMap& m = spec.toSource;
    warp::Position start = m.rowStart(double(tile.y));
    double den = m.rowDenominators(double(tile.y))[0];
    // Columns up to the last multiple of eight form one pass, the rest a second one. A tile 21
    // wide has 16 columns in the first pass and 5 in the second.
    const int64_t first = tile.x, tail = first + tile.width / 8 * 8;
    for (int y = 0; y < tile.height; ++y) {
        for (int64_t x = first; x < first + tile.width; ++x) {
            const int64_t pass = x < tail ? first : tail, j = (x - pass) % 8;
            // Amounts to a * x + b. The start of the pass and the place j within a block go in
            // through fused steps, and each earlier block adds 8 * a. In a tile 21 wide, the
            // column at offset 13 has j = 5 and one earlier block.
            const auto value = [&](double a, double b) {
                double v = std::fma(a, double(j), std::fma(a, double(pass + 1), -(a - b)));
                for (int64_t block = 0; block < (x - pass) / 8; ++block) v += 8 * a;
                return v;
            };
            const double r = 1 / value(m.c20, den);
            // Rounds halves up, although nearbyint takes them to even in the default mode: 2.5
            // first gives 2, the remainder is exactly 0.5, and so 3 is returned. 3.5 gives 4 at
            // once.
            const auto index = [](double v) {
                const double rounded = std::nearbyint(v);
                return v - rounded == 0.5 ? std::nearbyint(v + 0.5) : rounded;
            };
            const double sx = index(value(m.c00, start.x) * r), sy = index(r * value(m.c10, start.y));
            // Compared as doubles, before any conversion to int. An infinite or NaN position fails
            // one of the tests and takes the border value.
            const bool inside = sx >= 0 && sx < src.width() && sy >= 0 && sy < src.height();
            for (int c = 0; c < src.channels; ++c)
                dst.set(int(x - first), y, c, inside ? src(int(sx), int(sy), c) : T(kBorderValue[c]));
        }
        start = {start.x + m.c01, start.y + m.c11};
        den += m.c21;
    }
}

// Runs hundreds of columns long let the repeated additions along a row build up, which the small
// images above hardly do. One form of each interpolation is enough, each with another element
// type.
TEST(PerspectiveWarp, WideRowsMatchTheModels) {
    randomState = 6;
    // The first coefficient spreads a source 300 pixels wide over most of the 900 destination
    // columns.
    const Map wide{{{0.35, 0.1, 2.5}, {0.002, 0.9, 1.5}, {0.0001, 0.002, 1.0}}};
    const auto check = [&](const auto& form) {
        using T = typename std::remove_cvref_t<decltype(form)>::Element;
        const Image<T> image({302, 14}, form.channels, [] { return randomIn<double>(0, 200); });
        const Framed<T> src{image};
        for (const RvxiBorderType border : {rvxBorderTransparent, rvxBorderConst, rvxBorderReplicate}) {
            const Perspective<T> warp(form, {src.width(), src.height()}, {900, 6}, wide, border);
            ASSERT_EQ(warp.status, rvxStsNoError) << form.name;
            // Starts at an odd column and ends before the last one, at column 892.
            const Area tile{3, 1, 890, 4};
            Image<T> dst({tile.width, tile.height}, form.channels), want(dst);
            const bool wrote = form.interpolation == rvxInterpNearest  ? nearestModel(warp.contents(), src, want, tile)
                               : form.interpolation == rvxInterpLinear ? linearModel(warp.contents(), src, want, tile)
                                                                       : cubicModel(warp.contents(), src, want, tile);
            EXPECT_EQ(warp(image.data(1, 1), image.step(), dst.data(), dst.step(), tile),
                      wrote ? rvxStsNoError : rvxStsNothingCovered);
            const Match match{.tolerance = form.interpolation == rvxInterpNearest ? 0
                                           : std::is_integral_v<T>                ? 1
                                                                                  : 1e-3};
            expectPixels(
                form.name, dst, [&](int x, int y, int c) { return want(x, y, c); }, match);
        }
    };
    check(PerspectiveForm<Rvx32f>{"Nearest_32f_C1R", rvxInterpNearest, 1, rvxiWarpPerspectiveNearest_32f_C1R});
    check(PerspectiveForm<Rvx16u>{"Linear_16u_C1R", rvxInterpLinear, 1, rvxiWarpPerspectiveLinear_16u_C1R});
    check(PerspectiveForm<Rvx8u>{"Cubic_8u_C3R", rvxInterpCubic3, 3, rvxiWarpPerspectiveCubic_8u_C3R});
}

TEST(PerspectiveWarp, TestsEachPixelWhereTheWidenedSourceBends) {
    // The denominator vanishes within half a pixel beyond the last source column; the destination's first columns and
    // rows lie before the source.
    const Map vanishing{{{1, 0, 5}, {0, 1, 3}, {-1 / 22.3, 0, 1}}, rvxWarpForward};
    forEachPerspectiveForm([&](const auto& form) {
        using T = typename std::remove_cvref_t<decltype(form)>::Element;
        // Only nearest forms are checked against perPixelModel; the linear case follows separately
        // below. The return skips this form, not the rest of the table.
        if (form.interpolation != rvxInterpNearest) return;
        const Image<T> src({23, 17}, form.channels, randomValue<T>);
        const Perspective<T> warp(form, src.size(), {40, 22}, vanishing, rvxBorderConst);
        ASSERT_EQ(warp.status, rvxStsNoError);
        // A precondition of perPixelModel: without this flag the warp works by regions and
        // computes its positions in another way.
        ASSERT_TRUE(warp.contents().perPixelCheck);
        // Widths 40, 21 and 1 give blocks of eight alone, two blocks with five columns left over,
        // and a single column without any block.
        for (const Area tile : {Area{0, 0, 40, 22}, Area{3, 5, 21, 4}, Area{39, 0, 1, 22}}) {
            Image<T> dst({tile.width, tile.height}, form.channels), want(dst);
            perPixelModel(warp.contents(), src, want, tile);
            EXPECT_EQ(warp(src, dst, tile.x, tile.y), rvxStsNoError);
            expectPixels(form.name, dst, [&](int x, int y, int c) { return want(x, y, c); });
        }
    });
    // The same map leaves a linear warp the outer region of every pixel, whose edge pixels fade into the border.
    const Perspective<Rvx8u> linear({"Linear_8u_C1R", rvxInterpLinear, 1, rvxiWarpPerspectiveLinear_8u_C1R}, {23, 17},
                                    {40, 22}, vanishing, rvxBorderConst);
    EXPECT_EQ(linear.status, rvxStsNoError);
    EXPECT_FALSE(linear.contents().perPixelCheck);
    // Every row of the destination belongs to the outer region.
    EXPECT_EQ(linear.contents().outer.rows.length(), 22);
}

// These forms stand at namespace scope, so the references that Perspective keeps stay valid in
// each test that uses them.
const PerspectiveForm<Rvx8u> kNearest8u{"Nearest_8u_C1R", rvxInterpNearest, 1, rvxiWarpPerspectiveNearest_8u_C1R};
const PerspectiveForm<Rvx16u> kLinear16u{"Linear_16u_C3R", rvxInterpLinear, 3, rvxiWarpPerspectiveLinear_16u_C3R};
constexpr double kIdentity[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

// Most calls contain several errors at once, and the expected status tells which check comes
// first. From call to call an error is corrected, so reordering the checks in the library changes
// a result here.
TEST(PerspectiveSetUp, ChecksInOrderAndWritesNothing) {
    const double nan = std::nan(""), noC22[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 0}},
                 notFinite[3][3] = {{1, 0, nan}, {0, 1, 0}, {0, 0, 1}};
    const Buffer block(4096);
    auto* spec = block.data<RvxiWarpSpec>();
    const RvxiSize src{20, 10}, dst{30, 12};
    // Takes the direction and the border as plain integers, so that values outside the
    // enumerations can be passed.
    const auto init = [&](RvxiSize source, RvxiRect roi, RvxDataType type, const double(*c)[3], int direction,
                          int channels, int border, const double* value, int smooth, RvxiWarpSpec* to) {
        return rvxiWarpPerspectiveLinearInit(source, roi, dst, type, c, RvxiWarpDirection(direction), channels,
                                             RvxiBorderType(border), value, smooth, to);
    };
    const RvxDataType u8 = rvxDataType8u;
    // The border type is judged first, even before the null pointers.
    EXPECT_EQ(init(src, kWhole, u8, nullptr, 9, 9, 0x106, nullptr, 0, nullptr), rvxStsBadBorder);
    EXPECT_EQ(init(src, kWhole, u8, nullptr, 9, 9, 0x12, nullptr, 0, nullptr), rvxStsBadBorder);
    // Border 7 is accepted, so now the missing specification is reported, and in the next call the
    // missing coefficients.
    EXPECT_EQ(init(src, kWhole, u8, kIdentity, 9, 9, 7, nullptr, 0, nullptr), rvxStsNullPointer);
    EXPECT_EQ(init(src, kWhole, u8, nullptr, 9, 9, 7, nullptr, 0, spec), rvxStsNullPointer);
    // From here on the pointers are given. The source size comes before the region, which is wrong
    // as well.
    EXPECT_EQ(init({0, 5}, {-1, 0, 1, 1}, u8, kIdentity, 9, 9, 7, nullptr, 0, spec), rvxStsBadSize);
    EXPECT_EQ(init(src, {-1, 0, 1, 1}, rvxDataType64f, kIdentity, 9, 9, 7, nullptr, 0, spec), rvxStsBadSrcRoi);
    // Column 20 is the first one beyond a source 20 wide. The next call has a region of height 0.
    EXPECT_EQ(init(src, {20, 0, 1, 1}, u8, kIdentity, 9, 9, 7, nullptr, 0, spec), rvxStsBadSrcRoi);
    EXPECT_EQ(init(src, {0, 0, 1, 0}, u8, kIdentity, 9, 9, 7, nullptr, 0, spec), rvxStsBadSrcRoi);
    EXPECT_EQ(init(src, kWhole, rvxDataType64f, kIdentity, 9, 9, 7, nullptr, 0, spec), rvxStsBadDataType);
    // Border 6 needs its border values, but the bad direction is reported before their absence;
    // with direction 1 the null pointer comes up.
    EXPECT_EQ(init(src, kWhole, u8, kIdentity, 9, 9, 6, nullptr, 0, spec), rvxStsBadDirection);
    EXPECT_EQ(init(src, kWhole, u8, kIdentity, 1, 9, 6, nullptr, 0, spec), rvxStsNullPointer);
    EXPECT_EQ(init(src, kWhole, u8, kIdentity, 1, 2, 6, kBorderValue, 0, spec), rvxStsBadChannelCount);
    // Border 6 cannot be combined with edge smoothing, while the calls with border 7 below get
    // past this check.
    EXPECT_EQ(init(src, kWhole, u8, kIdentity, 1, 1, 6, kBorderValue, 1, spec), rvxStsNotSupported);
    EXPECT_EQ(init({1, 10}, kWhole, u8, kIdentity, 1, 1, 7, kBorderValue, 1, spec), rvxStsBadSize);
    // The coefficients are judged last. The first matrix has a determinant of 0, the second a NaN.
    EXPECT_EQ(init(src, kWhole, u8, noC22, 1, 1, 7, kBorderValue, 1, spec), rvxStsBadCoefficients);
    EXPECT_EQ(init(src, kWhole, u8, notFinite, 1, 1, 7, kBorderValue, 1, spec), rvxStsBadCoefficients);
    // None of the refused calls may have changed a byte of the block.
    EXPECT_TRUE(block.isUntouched());

    // Set to -1, which no successful query returns, so that a write by a refused query would show.
    int bytes = -1, initBytes = -1;
    const auto size = [&](RvxDataType type, int interpolation, const double(*c)[3], int* to) {
        return rvxiWarpPerspectiveGetSize(src, kWhole, dst, type, c, RvxiInterpolationType(interpolation),
                                          rvxWarpBackward, rvxBorderTransparent, to, &initBytes);
    };
    EXPECT_EQ(size(u8, 2, kIdentity, nullptr), rvxStsNullPointer);
    // Both the data type and interpolation 3 are wrong here, and the data type wins.
    EXPECT_EQ(size(rvxDataType64f, 3, kIdentity, &bytes), rvxStsBadDataType);
    EXPECT_EQ(size(u8, 3, kIdentity, &bytes), rvxStsBadInterpolation);
    EXPECT_EQ(size(u8, 2, notFinite, &bytes), rvxStsBadCoefficients);
    // A region one pixel wide maps onto no area, which the set-ups refuse as well.
    for (const int interpolation : {rvxInterpNearest, rvxInterpLinear})
        EXPECT_EQ(
            rvxiWarpPerspectiveGetSize(src, {3, 2, 1, 5}, dst, u8, kIdentity, RvxiInterpolationType(interpolation),
                                       rvxWarpBackward, rvxBorderTransparent, &bytes, &initBytes),
            rvxStsBadCoefficients);
    EXPECT_EQ(init(src, {3, 2, 1, 5}, u8, kIdentity, 1, 1, 7, kBorderValue, 0, spec), rvxStsBadCoefficients);
    // The refused queries before this line left the size alone; only the next call, which
    // succeeds, may set it.
    EXPECT_EQ(bytes, -1);
    EXPECT_EQ(size(u8, 2, kIdentity, &bytes), rvxStsNoError);
    EXPECT_EQ(initBytes, 64);
}

TEST(PerspectiveSetUp, RegionsAndBorders) {
    const RvxiSize src{20, 10}, dst{30, 12};
    // A finite region makes every border transparent, keeping the in-memory flags; the plane keeps it.
    for (const auto& [roi, border, stored, status] : {std::tuple{kWhole, 6, 6, 0},
                                                      {RvxiRect{0, 0, 20, 10}, 6, 7, 0},
                                                      {RvxiRect{0, 0, 20, 10}, 0xF0, 0xF7, 0},
                                                      {kWhole, 0xF0, 0xF0, 0},
                                                      {RvxiRect{15, 5, 10, 10}, 1, 7, rvxStsSizeReduced}}) {
        // The map is the identity, so the differences between the rows of the table come from the
        // region and the border alone.
        const Perspective<Rvx8u> warp(kNearest8u, src, dst, {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}, RvxiBorderType(border),
                                      roi);
        // The last row's region reaches beyond the 20 by 10 source and is cut to 5 by 5 pixels,
        // which is a warning and no error.
        EXPECT_EQ(warp.status, status) << border;
        // Only the low part is replaced by 7: 0xF0 with a region becomes 0xF7 and keeps its four
        // side flags.
        EXPECT_EQ(warp.contents().border.type, stored);
        // Expected for the rows with a region, recognized by a changed border type or by an x
        // other than that of the infinite rectangle.
        EXPECT_EQ(warp.contents().srcRoiFinite, stored != border || roi.x != kWhole.x);
    }
    // A region one pixel wide maps onto a degenerate quadrangle.
    EXPECT_EQ(Perspective<Rvx8u>(kNearest8u, src, dst, {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}, rvxBorderTransparent,
                                 {3, 3, 1, 5})
                  .status,
              rvxStsBadCoefficients);
    // Far to the right: nothing is covered, but a constant border still fills.
    const Map away{{{1, 0, -100}, {0, 1, 0}, {0, 0, 1}}};
    // Destination columns 0 to 29 map to -100 to -71, all to the left of the source.
    EXPECT_EQ(Perspective<Rvx8u>(kNearest8u, src, dst, away, rvxBorderTransparent).status, rvxStsNothingCovered);
    EXPECT_EQ(Perspective<Rvx8u>(kNearest8u, src, dst, away, rvxBorderConst).status, rvxStsNoError);
    // The denominator changes sign within the destination, which a replicated border cannot have.
    const Map vanishing{{{1, 0, 0}, {0, 1, 0}, {-0.1, 0, 1}}};
    // The denominator 1 - 0.1x is 0 at column 10, and a replicated border needs a usable position
    // for every pixel of the destination.
    EXPECT_EQ(Perspective<Rvx8u>(kNearest8u, src, dst, vanishing, rvxBorderReplicate).status, rvxStsBadCoefficients);
}

/// A cubic specification in a guarded block of exactly the reported size.
struct CubicSetUp {
    // The initializer list queries the sizes and then allocates by them, with at least one byte
    // each in case the query is refused. The set-up itself runs in the body, when both buffers
    // exist. The element type is always 16-bit signed with one channel, and the cubic has B = 0
    // and C = 0.5.
    CubicSetUp(RvxiSize src, RvxiRect roi, RvxiSize dst, const Map& map, int border)
        : sizeStatus(rvxiWarpPerspectiveGetSize(src, roi, dst, rvxDataType16s, map.c, rvxInterpCubic3, map.direction,
                                                RvxiBorderType(border), &bytes, &initBytes)),
          block(std::max(bytes, 1)),
          initBuffer(std::max(initBytes, 1)) {
        status = sizeStatus < 0
                     ? sizeStatus
                     : rvxiWarpPerspectiveCubicInit(src, roi, dst, rvxDataType16s, map.c, map.direction, 1, 0, 0.5,
                                                    RvxiBorderType(border), kBorderValue, 0, spec(), initBuffer.data());
    }
    RvxiWarpSpec* spec() const { return block.data<RvxiWarpSpec>(); }
    warp::Spec contents() const { return warp::Spec::of(spec()); }

    // The order of these members matters, as they are initialized in the order of declaration. The
    // sizes come first, so that their zeros do not overwrite what the query stores; sizeStatus,
    // whose initializer runs the query, comes before the buffers that are allocated by its result.
    int bytes = 0, initBytes = 0;
    RvxStatus sizeStatus, status;
    Buffer block, initBuffer;
};

TEST(PerspectiveSetUp, CubicRegionsLeaveRoomForTheTaps) {
    const Map identity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, rvxWarpForward};
    // Flattens a region to the first and last column of each row, for comparison with the lists
    // that repeated builds.
    const auto spans = [](const warp::Region& region) {
        std::vector<int> all;
        for (int64_t row = region.rows.first; row <= region.rows.last; ++row)
            all.push_back(region.columnsIn(row).first), all.push_back(region.columnsIn(row).last);
        return all;
    };
    const auto repeated = [](int rows, int first, int last) {
        std::vector<int> all;
        for (int i = 0; i < rows; ++i) all.push_back(first), all.push_back(last);
        return all;
    };
    {
        // With memory all round, every pixel is inner.
        const CubicSetUp cubic({100, 80}, kWhole, {100, 80}, identity, rvxBorderInMem);
        EXPECT_EQ(cubic.status, rvxStsNoError);
        // Row 0 with 80 rows of columns 0 to 99 is the whole destination: the taps of its edge
        // pixels fall into the memory around the source.
        EXPECT_EQ(cubic.contents().inner.rows.first, 0);
        EXPECT_EQ(spans(cubic.contents().inner), repeated(80, 0, 99));
        EXPECT_EQ(cubic.contents().cubicC, 0.5);
    }
    {
        const CubicSetUp cubic({100, 80}, {0, 0, 100, 80}, {100, 80}, identity, rvxBorderTransparent);
        EXPECT_EQ(cubic.status, rvxStsNoError);
        EXPECT_EQ(cubic.contents().inner.rows.first, 1);
        // Position 0 would need a tap at -1 and position 99 one at 100. Position 98 is still
        // inner, as a base of 97 keeps its taps within 96 to 99. Hence rows 1 to 78 and columns 1
        // to 98.
        EXPECT_EQ(spans(cubic.contents().inner), repeated(78, 1, 98));
        EXPECT_EQ(cubic.contents().outer.rows.first, 0);
        // The outer region still holds all 80 rows, the edge pixels included.
        EXPECT_EQ(spans(cubic.contents().outer), repeated(80, 0, 99));
    }
    {
        // Replicate and constant borders read nothing before the first pixel, even with the left and top in memory.
        const CubicSetUp cubic({100, 80}, kWhole, {100, 80}, identity, rvxBorderConst | rvxBorderInMemLeft);
        EXPECT_EQ(cubic.status, rvxStsNoError);
        EXPECT_EQ(spans(cubic.contents().inner), repeated(78, 1, 98));
        EXPECT_EQ(spans(cubic.contents().outer), repeated(80, 0, 99));
        // The side flag is kept in the stored type although it does not widen the inner region
        // here.
        EXPECT_EQ(cubic.contents().border.type, rvxBorderConst | rvxBorderInMemLeft);
    }
    {
        const CubicSetUp cubic({100, 80}, {90, 70, 20, 20}, {100, 80}, identity, rvxBorderReplicate);
        // The region is cut to the 10 by 10 pixels that lie within the source. Its corner is
        // stored as the origin, and the replicated border turns into a transparent one.
        EXPECT_EQ(cubic.status, rvxStsSizeReduced);
        EXPECT_EQ(cubic.contents().border.type, rvxBorderTransparent);
        EXPECT_EQ(cubic.contents().srcOrigin, (Point{90, 70}));
    }
    // Without the upper left minor the determinant is left to a part that vanishes too.
    EXPECT_EQ(CubicSetUp({100, 80}, kWhole, {100, 80}, {{{0, 0, 1}, {0, 0, 1}, {0, 0, 1}}}, rvxBorderInMem).status,
              rvxStsBadCoefficients);
    // Destination columns 0 to 99 map to -300 to -201, beyond the reach of any tap. Only the
    // constant border still has something to write.
    const Map away{{{1, 0, -300}, {0, 1, 0}, {0, 0, 1}}};
    EXPECT_EQ(CubicSetUp({100, 80}, kWhole, {100, 80}, away, rvxBorderInMem).status, rvxStsNothingCovered);
    EXPECT_EQ(CubicSetUp({100, 80}, kWhole, {100, 80}, away, rvxBorderTransparent).status, rvxStsNothingCovered);
    EXPECT_EQ(CubicSetUp({100, 80}, kWhole, {100, 80}, away, rvxBorderConst).status, rvxStsNoError);
    // Supplies a valid specification for the next call, whose missing work buffer is reported
    // although its source is only one pixel wide.
    const CubicSetUp small({2, 2}, kWhole, {2, 2}, identity, rvxBorderInMem);
    EXPECT_EQ(rvxiWarpPerspectiveCubicInit({1, 80}, kWhole, {100, 80}, rvxDataType8u, identity.c, rvxWarpForward, 1, 0,
                                           0.5, rvxBorderTransparent, nullptr, 0, small.spec(), nullptr),
              rvxStsNullPointer);
}

/// A source region is all the memory that a nearest or linear warp reads, though positions round to just before its
/// first pixel or fall on its last one.
TEST(PerspectiveWarp, ReadsOnlyTheSourceRegion) {
    // The first column maps to 1 - 2^-53, just before the region.
    const Map rounding{{{0.75, 0, 0.25}, {0, 65.0 / 49, -0.375}, {0, 0, 1}}, rvxWarpForward};
    // Whole positions, the last on the region's last column and row.
    const Map doubling{{{2, 0, 0}, {0, 2, 0}, {0, 0, 1}}};
    // The image size is given to the set-up, but only the region's pixels are allocated below, so
    // the warp has no other source memory to read.
    struct Case {
        const Map* map;
        RvxiSize image;
        RvxiRect roi;
        RvxiSize dst;
    };
    const Case cases[] = {{&rounding, {7, 52}, {1, 1, 4, 49}, {3, 65}}, {&doubling, {7, 7}, {1, 1, 4, 4}, {3, 3}}};
    randomState = 13;
    forEachPerspectiveForm([&](const auto& form) {
        using T = typename std::remove_cvref_t<decltype(form)>::Element;
        // Leaves this form only; the visits go on with the next one.
        if (form.interpolation == rvxInterpCubic3) return;  // Cubic taps read the image around a region.
        // Each case runs with both guard positions: the first map can round to just before the
        // region, and the second ends on its last column and row.
        for (const Case& c : cases)
            for (const Guard guard : {Guard::inFront, Guard::behind}) {
                const Perspective<T> warp(form, c.image, c.dst, *c.map, rvxBorderTransparent, c.roi);
                ASSERT_EQ(warp.status, rvxStsNoError) << form.name;
                // The source pointer given to a warp with a region addresses the region's first
                // pixel, not the image's, so an image of the region's size is enough.
                const Image<T> src({c.roi.width, c.roi.height, 3, guard}, form.channels, randomValue<T>);
                Image<T> dst({c.dst.width, c.dst.height}, form.channels);
                const Image<T> before(dst);
                EXPECT_EQ(warp(src, dst), rvxStsNoError) << form.name;
                // Whole positions take their pixels; on the last column and row a linear blend of floats rounds.
                if (c.map != &doubling || (std::is_floating_point_v<T> && form.interpolation == rvxInterpLinear))
                    continue;
                expectPixels(form.name, dst, [&](int x, int y, int channel) {
                    // Destination column 0 maps to source column 0, outside the region that starts
                    // at 1, and stays as it was. Column 2 maps to source column 4, which is column
                    // 3 of the region and its last.
                    return x && y ? src(2 * x - 1, 2 * y - 1, channel) : before(x, y, channel);
                });
            }
    });
}

// Like the set-up test, each call combines several errors, and the status shows the order of the
// checks.
TEST(PerspectiveWarp, ChecksTheTileInOrder) {
    const Image<Rvx16u> src({20, 10}, 3, randomValue<Rvx16u>);
    const Perspective<Rvx16u> warp(kLinear16u, src.size(), {30, 12}, kLean, rvxBorderConst);
    const Buffer buffer(1 << 16);
    Image<Rvx16u> dst({10, 10}, 3);
    const Image<Rvx16u> before(dst);
    const auto call = [&](const RvxiWarpSpec* spec, RvxiPoint offset, RvxiSize size, int dstStep) {
        return rvxiWarpPerspectiveLinear_16u_C3R(src.data(), src.step(), dst.data(), dstStep, offset, size, spec,
                                                 buffer.data());
    };
    // The missing work buffer is reported before the steps of 2 bytes.
    EXPECT_EQ(rvxiWarpPerspectiveLinear_16u_C3R(src.data(), 2, dst.data(), 2, {}, {1, 1}, warp.spec(), nullptr),
              rvxStsNullPointer);
    // A negative size is an error even if the other side is zero. A zero side alone means there is
    // nothing to do, and this is decided before the offset and the step are looked at.
    EXPECT_EQ(call(warp.spec(), {-1, 0}, {0, -1}, 3), rvxStsBadSize);
    EXPECT_EQ(call(warp.spec(), {-1, 0}, {-1, 5}, 3), rvxStsBadSize);
    EXPECT_EQ(call(warp.spec(), {-1, 0}, {0, 5}, 3), rvxStsNoOperation);
    const Perspective<Rvx8u> other(kNearest8u, {20, 10}, {30, 12}, kLean, rvxBorderConst);
    // This specification was made for another element type, channel count and interpolation, which
    // is found before the short step.
    EXPECT_EQ(call(other.spec(), {-1, 0}, {5, 5}, 3), rvxStsBadSpec);
    // Five pixels of three 16-bit channels take 30 bytes, more than the step of 3. The negative
    // offset would be the next error.
    EXPECT_EQ(call(warp.spec(), {-1, 0}, {5, 5}, 3), rvxStsBadStep);
    // The destination is 30 pixels wide, so column 30 is the first one outside it.
    EXPECT_EQ(call(warp.spec(), {30, 0}, {5, 5}, dst.step()), rvxStsOutOfRange);
    // Compared before the last call, which is the only one expected to write.
    expectPixels("untouched", dst, [&](int x, int y, int c) { return before(x, y, c); });
    // From (25, 7) only 5 by 5 pixels remain in the 30 by 12 destination, so the tile is cut.
    EXPECT_EQ(call(warp.spec(), {25, 7}, {10, 10}, dst.step()), rvxStsSizeReduced);
}

// A specification made by the affine set-up also works with the perspective function, which must
// give the same pixels as the affine one.
TEST(PerspectiveWarp, HandsAffineSpecificationsOn) {
    int bytes = 0, initBytes = 0;
    const double affine[2][3] = {{1, 0, 0.5}, {0, 1, 0}};
    ASSERT_EQ(rvxiWarpAffineGetSize({20, 10}, {30, 12}, rvxDataType8u, affine, rvxInterpNearest, rvxWarpBackward,
                                    rvxBorderTransparent, &bytes, &initBytes),
              rvxStsNoError);
    const Buffer block(bytes), buffer(1 << 16);
    ASSERT_EQ(rvxiWarpAffineNearestInit({20, 10}, {30, 12}, rvxDataType8u, affine, rvxWarpBackward, 1,
                                        rvxBorderTransparent, nullptr, 0, block.data<RvxiWarpSpec>()),
              rvxStsNoError);
    const Image<Rvx8u> src({20, 10}, 1, randomValue<Rvx8u>);
    Image<Rvx8u> viaPerspective({12, 5}, 1), viaAffine(viaPerspective);
    // From row 7 only 5 of the 12 destination rows remain, so the height of 6 is cut. The image
    // has just those five rows, and the affine call below asks for them directly.
    EXPECT_EQ(rvxiWarpPerspectiveNearest_8u_C1R(src.data(), src.step(), viaPerspective.data(), viaPerspective.step(),
                                                {5, 7}, {12, 6}, block.data<RvxiWarpSpec>(), buffer.data()),
              rvxStsSizeReduced);
    EXPECT_EQ(rvxiWarpAffineNearest_8u_C1R(src.data(), src.step(), viaAffine.data(), viaAffine.step(), {5, 7}, {12, 5},
                                           block.data<RvxiWarpSpec>(), buffer.data()),
              rvxStsNoError);
    // Both images started with the same pixels, so those that the transparent border leaves alone
    // are compared as well.
    expectPixels("hand-over", viaPerspective, [&](int x, int y, int c) { return viaAffine(x, y, c); });
}

TEST(PerspectiveWarp, BorderValuesSaturate) {
    const double values[4] = {300.7, -3.5, 2.5, std::nan("")};
    // Columns 0 to 7 map to -100 to -93, left of the source, so the constant border fills the
    // whole tile and its stored values can be read off.
    const Map away{{{1, 0, -100}, {0, 1, 0}, {0, 0, 1}}};
    int bytes = 0, initBytes = 0;
    ASSERT_EQ(rvxiWarpPerspectiveGetSize({20, 10}, kWhole, {8, 4}, rvxDataType16s, away.c, rvxInterpLinear,
                                         rvxWarpBackward, rvxBorderConst, &bytes, &initBytes),
              rvxStsNoError);
    const Buffer block(bytes), buffer(1 << 16);
    ASSERT_EQ(rvxiWarpPerspectiveLinearInit({20, 10}, kWhole, {8, 4}, rvxDataType16s, away.c, rvxWarpBackward, 4,
                                            rvxBorderConst, values, 0, block.data<RvxiWarpSpec>()),
              rvxStsNoError);
    const Image<Rvx16s> src({20, 10}, 4, randomValue<Rvx16s>);
    Image<Rvx16s> dst({8, 4}, 4);
    EXPECT_EQ(rvxiWarpPerspectiveLinear_16s_C4R(src.data(), src.step(), dst.data(), dst.step(), {0, 0}, {8, 4},
                                                block.data<RvxiWarpSpec>(), buffer.data()),
              rvxStsNoError);
    // Border values are rounded with halves to even, -3.5 to -4 and 2.5 to 2, and a NaN becomes
    // the type's lowest value.
    const Rvx16s want[4] = {301, -4, 2, -32768};
    expectPixels("border", dst, [&](int, int, int c) { return want[c]; });
}

TEST(PerspectiveWarp, SmoothsOnlyPixelsBesideTheEdge) {
    randomState = 12;
    for (const auto& form :
         {PerspectiveForm<Rvx8u>{"Linear_8u_C3R", rvxInterpLinear, 3, rvxiWarpPerspectiveLinear_8u_C3R},
          PerspectiveForm<Rvx8u>{"Cubic_8u_C3R", rvxInterpCubic3, 3, rvxiWarpPerspectiveCubic_8u_C3R}}) {
        const Image<Rvx8u> src({40, 30}, 3, randomValue<Rvx8u>);
        // The two warps differ only in the last argument, so every difference between their
        // results comes from the smoothing.
        const Perspective<Rvx8u> plain(form, src.size(), {50, 40}, kLean, rvxBorderTransparent, kWhole, 0),
            smooth(form, src.size(), {50, 40}, kLean, rvxBorderTransparent, kWhole, 1);
        ASSERT_EQ(smooth.status, rvxStsNoError);
        // Both images start at zero, so pixels that neither warp writes are equal and are skipped
        // below.
        Image<Rvx8u> without({50, 40}, 3, [] { return 0; }), with(without);
        EXPECT_EQ(plain(src, without), rvxStsNoError);
        EXPECT_EQ(smooth(src, with), rvxStsNoError);
        // Kept in a variable, because covered() may hand out a reference into it.
        const warp::Spec contents = smooth.contents();
        const warp::Region& covered = contents.covered();
        int blended = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 50; ++x)
                for (int c = 0; c < 3; ++c) {
                    if (with(x, y, c) == without(x, y, c)) continue;
                    ++blended;
                    // Smoothing may change only pixels outside the covered region. One inside it
                    // has to come out the same in both warps.
                    EXPECT_FALSE(covered.columnsIn(y).contains(x)) << form.name << " blended a covered pixel";
                }
        // Without this the test would also pass if smoothing had no effect at all.
        EXPECT_GT(blended, 0) << form.name;
    }
}

TEST(PerspectiveWarp, ThreadsShareASpecification) {
    randomState = 8;
    const PerspectiveForm<Rvx32f> form{"Linear_32f_C1R", rvxInterpLinear, 1, rvxiWarpPerspectiveLinear_32f_C1R};
    const Image<Rvx32f> src({300, 200}, 1, randomValue<Rvx32f>);
    const Perspective<Rvx32f> warp(form, src.size(), {320, 240}, kLean, rvxBorderConst);
    // A deque adds images without moving the earlier ones. It gets one image more than there are
    // threads.
    std::deque<Image<Rvx32f>> results;
    for (int i = 0; i <= kThreads; ++i) results.emplace_back(Shape{320, 240}, 1);
    // Each slot writes into its own image, and each call allocates its own work buffer, so the
    // threads have only the specification and the source in common.
    runAloneThenTogether([&](int slot) {
        // Sixteen tiles of 80 by 60 pixels cover the 320 by 240 destination without gaps or
        // overlaps.
        for (int y = 0; y < 240; y += 60)
            for (int x = 0; x < 320; x += 80)
                EXPECT_EQ(warp(src.data(), src.step(), results[slot].data(x, y), results[slot].step(), {x, y, 80, 60}),
                          rvxStsNoError);
    });
    expectAsAlone("threads", results);
}

/// Random sizes, maps, regions and borders, on guarded blocks of exactly the reported sizes.
TEST(PerspectiveWarp, LivesThroughRandomSetUps) {
    randomState = 2222;
    for (int trial = 0; trial < 300; ++trial) {
        // Sizes go down to a single pixel, which a set-up may refuse; such trials are skipped
        // below.
        const RvxiSize src{randomIn<int>(1, 40), randomIn<int>(1, 40)}, dst{randomIn<int>(1, 60), randomIn<int>(1, 60)};
        Map map;
        for (auto& row : map.c)
            for (double& c : row) c = randomIn<double>(-2, 2);
        // The perspective terms stay small beside the others, as they are multiplied by
        // coordinates of up to 59.
        map.c[2][0] = randomIn<double>(-0.05, 0.05), map.c[2][1] = randomIn<double>(-0.05, 0.05);
        // Some trials get a zero corner coefficient and some a huge one, to reach the degenerate
        // and overflowing cases of the set-up.
        if (trial % 7 == 0) map.c[2][2] = 0;
        if (trial % 11 == 0) map.c[0][1] = 1e300;
        map.direction = RvxiWarpDirection(randomIn<int>(0, 1));
        // The region starts within the source but may be up to 50 pixels long, so it often reaches
        // beyond the far edge and has to be cut.
        const RvxiRect roi = trial % 3 ? kWhole
                                       : RvxiRect{randomIn<int>(0, src.width - 1), randomIn<int>(0, src.height - 1),
                                                  randomIn<int>(1, 50), randomIn<int>(1, 50)};
        const RvxiBorderType border = kBorders[randomIn<int>(0, 4)];
        const PerspectiveForm<Rvx8u> forms[] = {
            {"Nearest_8u_C3R", rvxInterpNearest, 3, rvxiWarpPerspectiveNearest_8u_C3R},
            {"Linear_8u_C1R", rvxInterpLinear, 1, rvxiWarpPerspectiveLinear_8u_C1R},
            {"Cubic_8u_C4R", rvxInterpCubic3, 4, rvxiWarpPerspectiveCubic_8u_C4R}};
        const PerspectiveForm<Rvx8u>& form = forms[trial % 3];
        int bytes = 0, initBytes = 0;
        const RvxStatus sized = rvxiWarpPerspectiveGetSize(src, roi, dst, rvxDataType8u, map.c, form.interpolation,
                                                           map.direction, border, &bytes, &initBytes);
        // A refused map ends the trial. Warnings go on, since a map that covers nothing still
        // gives a specification that can be run.
        if (sized < 0) continue;
        const Buffer block(bytes), initBuffer(initBytes);
        auto* const spec = block.data<RvxiWarpSpec>();
        const RvxStatus status =
            form.interpolation == rvxInterpCubic3
                ? rvxiWarpPerspectiveCubicInit(src, roi, dst, rvxDataType8u, map.c, map.direction, form.channels,
                                               randomIn<double>(-1, 2), randomIn<double>(-1, 2), border, kBorderValue,
                                               0, spec, initBuffer.data())
            : form.interpolation == rvxInterpLinear
                ? rvxiWarpPerspectiveLinearInit(src, roi, dst, rvxDataType8u, map.c, map.direction, form.channels,
                                                border, kBorderValue, 0, spec)
                : rvxiWarpPerspectiveNearestInit(src, roi, dst, rvxDataType8u, map.c, map.direction, form.channels,
                                                 border, kBorderValue, 0, spec);
        if (status < 0) continue;
        // A pixel of memory around the source, for the borders that say it is there.
        const Image<Rvx8u> source({src.width + 2, src.height + 2}, form.channels, randomValue<Rvx8u>);
        // The tile lies wholly within the destination: its size is at most what is left from (x,
        // y). It is therefore never cut, and rvxStsSizeReduced is not among the statuses accepted
        // below.
        const int x = randomIn<int>(0, dst.width - 1), y = randomIn<int>(0, dst.height - 1);
        Image<Rvx8u> tile({randomIn<int>(1, dst.width - x), randomIn<int>(1, dst.height - y)}, form.channels);
        int bufferBytes = 0;
        ASSERT_EQ(rvxiWarpGetBufferSize(spec, tile.size(), &bufferBytes), rvxStsNoError);
        const Buffer buffer(bufferBytes);
        // The shift by one skips the surrounding pixels. With a region, the pointer addresses the
        // region's first pixel instead of the source's.
        const Rvx8u* origin = roi.x == kWhole.x ? source.data(1, 1) : source.data(roi.x + 1, roi.y + 1);
        const RvxStatus warped =
            form.call(origin, source.step(), tile.data(), tile.step(), {x, y}, tile.size(), spec, buffer.data());
        // Pixel values are not checked here. What counts is that the warp stays within its guarded
        // buffers and returns one of these two statuses.
        EXPECT_TRUE(warped == rvxStsNoError || warped == rvxStsNothingCovered) << trial << ": " << warped;
    }
}

}  // namespace
}  // namespace rvx::test
