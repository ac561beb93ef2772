// The cubic warp against its filter worked in long double, its statuses, and the ways a map can be carried out.
#include <cfenv>
#include <span>

#include "simd/control.h"
#include "warp_support.h"

namespace rvx::test {
namespace {

// Piecewise cubic kernel with two parameters, zero from distance 2 on. Both pieces give b / 6 at
// distance 1, so it is continuous there. At whole distances 0 and 1 the weights are (6 - 2b) / 6
// and b / 6: with b = 0 that is 1 and 0, so a sample falling exactly on a pixel returns it
// unchanged, while any other b blends in the neighbours.
long double cubicWeight(long double distance, const CubicFilter& f) {
    const long double a = std::fabs(distance), b = f.b, c = f.c;
    if (a < 1) return ((12 - 9 * b - 6 * c) * a * a * a + (-18 + 12 * b + 6 * c) * a * a + (6 - 2 * b)) / 6;
    if (a < 2)
        return ((-b - 6 * c) * a * a * a + (6 * b + 30 * c) * a * a + (-12 * b - 48 * c) * a + (8 * b + 24 * c)) / 6;
    return 0;
}

/// A source with one pixel of readable memory around it, which the in-memory flags let a warp read.
template <class T>
struct FramedSource {
    // Two pixels wider and higher than the source, so that one extra pixel surrounds it on each
    // side; these pixels are random too, and a warp that wrongly reads or ignores them gives a
    // different result.
    Image<T> memory;

    FramedSource(RvxiSize size, int channels, bool bottomUp = false)
        : memory({size.width + 2, size.height + 2, 1, Guard::behind, 0, bottomUp}, channels, randomValue<T>) {}

    // Points at pixel (1, 1) of the frame, which is pixel (0, 0) of the source. Coordinate -1 is
    // therefore readable on both axes.
    const T* data() const { return memory.data(1, 1); }
    int step() const { return memory.step(); }
    // Takes source coordinates, valid from -1 up to and including the source's width and height.
    T operator()(int64_t x, int64_t y, int c) const { return memory(int(x) + 1, int(y) + 1, c); }
};

template <class T>
T roundedTo(long double v) {
    if constexpr (std::is_floating_point_v<T>) return T(v);
    else
        return T(std::clamp<long double>(std::nearbyint(v), std::numeric_limits<T>::lowest(),
                                         std::numeric_limits<T>::max()));
}

// Integers may differ by one level, since a sum close to a half can round either way after
// slightly different arithmetic.
template <class T>
double toleranceOf() {
    return std::is_integral_v<T> ? 1 : sizeof(T) == 4 ? 0.02 : 1e-8;
}

/// What the warp gives one destination pixel, or nothing where a pixel lies within rounding of a region's edge.
template <class T>
std::optional<T> modelPixel(const FramedSource<T>& src, RvxiSize srcSize, const warp::AffineMap& m, int border,
                            const CubicFilter& filter, int x, int y, int c, T before) {
    // The matrix takes destination to source. Casting the coefficients first keeps the products in
    // long double instead of rounding them to double.
    const long double sx = (long double)m.c00 * x + (long double)m.c01 * y + m.c02,
                      sy = (long double)m.c10 * x + (long double)m.c11 * y + m.c12;
    const int64_t w = srcSize.width, h = srcSize.height;
    // The low four bits select the kind of border and the next four are flags for the sides: 0x86
    // is kind 6 with flag 0x80.
    const int kind = border & 0xF, flags = border & 0xF0;
    // Answers yes, no or undecided. Within 1e-7 of a limit the tested code's own rounding may put
    // the point on either side, so no answer can be demanded: with limits 0 and 39, 39.00000001 is
    // undecided and 39.1 is outside.
    const auto within = [](long double v, long double low, long double high) -> std::optional<bool> {
        if (std::fabs(v - low) < 1e-7 || std::fabs(v - high) < 1e-7) return std::nullopt;
        return v > low && v < high;
    };
    const bool inMemory = flags == 0xF0;
    // Only these borders have positions that are not filtered at all. The remaining kinds compute
    // each pixel, however far from the source it falls.
    if (inMemory || kind == rvxBorderTransparent || kind == rvxBorderConst) {
        // The kernel reaches less than 2 pixels, so with a constant border the source still
        // contributes up to 2 pixels outside. For a width of 40 the columns run from -2 to 41;
        // beyond that each tap with any weight is the border value, and as the weights sum to 1
        // the result is that value itself.
        const long double reach = kind == rvxBorderConst && !inMemory ? 2 : 0;
        const auto columns = within(sx, -reach, w - 1 + reach), rows = within(sy, -reach, h - 1 + reach);
        // A definite miss on one axis settles the pixel even if the other axis is undecided, so
        // this test has to come before the one for undecided axes.
        if ((columns && !*columns) || (rows && !*rows))
            return kind == rvxBorderConst ? roundedTo<T>(kBorderValue[c]) : before;
        if (!columns || !rows) return std::nullopt;
    }
    // A side flagged as in memory moves the limit one pixel out, into the frame: for a width of 40
    // the last column is 40 instead of 39.
    const int64_t right = w - 1 + bool(flags & rvxBorderInMemRight),
                  bottom = h - 1 + bool(flags & rvxBorderInMemBottom);
    // Here only the transparent kind moves the left and top limits; for the others they stay at 0.
    const int64_t left = kind == rvxBorderTransparent && (flags & rvxBorderInMemLeft) ? -1 : 0,
                  top = kind == rvxBorderTransparent && (flags & rvxBorderInMemTop) ? -1 : 0;
    // Floor, not truncation, because positions can be negative: -0.3 gives -1, so the taps are
    // columns -2 to 1 and lie around the point.
    const int64_t bx = int64_t(std::floor(sx)), by = int64_t(std::floor(sy));
    long double sum = 0;
    // Sixteen taps, from one before the base pixel to two after it on each axis, weighted by the
    // product of the two distances' weights.
    for (int i = -1; i <= 2; ++i)
        for (int j = -1; j <= 2; ++j) {
            const long double weight = cubicWeight(sx - (bx + j), filter) * cubicWeight(sy - (by + i), filter);
            int64_t column = bx + j, row = by + i;
            long double tap;
            if (inMemory) {
                // A position that got this far lies inside the source, so its taps run from -1 to
                // w: at 38.9 in a width of 40 they are columns 37 to 40. The clamp keeps the reads
                // within the one-pixel frame.
                tap = src(std::clamp<int64_t>(column, -1, w), std::clamp<int64_t>(row, -1, h), c);
            } else if (kind == rvxBorderConst) {
                const bool inside = column >= 0 && column <= right && row >= 0 && row <= bottom;
                // The border value is converted to the pixel type before it is weighted, so a
                // fractional value enters an integer warp already rounded.
                tap = inside ? src(column, row, c) : roundedTo<T>(kBorderValue[c]);
            } else {
                tap = src(std::clamp(column, left, right), std::clamp(row, top, bottom), c);
            }
            sum += weight * tap;
        }
    // The only rounding of the sum; negative weights can carry it beyond the type's range, which
    // the saturation catches.
    return roundedTo<T>(sum);
}

// Warps one tile and compares each pixel with modelPixel. The map defaults to the one stored in
// the warp's specification, which tests the filtering but not the inversion; pass toSource to pin
// the map as well. A dstStep of 0 means the image's own step.
template <class T>
void expectAsFilter(const Form<T>& form, const Warp<T>& warp, const FramedSource<T>& src, RvxiSize srcSize, int border,
                    const CubicFilter& filter, Area tile, int64_t dstStep = 0,
                    std::optional<warp::AffineMap> toSource = std::nullopt) {
    const Image<T> dst({tile.width, tile.height}, form.channels, randomValue<T>);
    // The model returns these values where the warp must leave a pixel alone, so they have to be
    // taken before the call.
    const Image<T> before = dst;
    const warp::AffineMap map = toSource.value_or(warp.contents().toSource);
    const RvxStatus status = warp(src.data(), src.step(), dst.data(), dstStep ? dstStep : dst.step(), tile);
    // Positive statuses are warnings and pass. A failure leaves this function only, and the
    // calling test goes on with its next tile.
    ASSERT_GE(status, 0) << warp.what;
    expectPixels(warp.what, dst,
                 [&](int x, int y, int c) {
                     // The model works in coordinates of the whole destination, hence the tile's
                     // offset. An undecided pixel is compared with itself and so passes.
                     return modelPixel(src, srcSize, map, border, filter, tile.x + x, tile.y + y, c, before(x, y, c))
                         .value_or(dst(x, y, c));
                 },
                 {.tolerance = toleranceOf<T>()});
}

constexpr RvxiSize kSrc{40, 30}, kDst{60, 40};

// None of these is a pure scale or shift, so they need the general path. The third is given from
// source to destination and must be inverted; its determinant, -1.31 * 0.91 - 0.77 * 0.53 = -1.6,
// is negative, so it also mirrors.
const Map kMaps[] = {{{{0.7, -0.3, -3.1}, {0.3, 0.6, -12.2}}},
                     {{{0.2, 0.1, 8.5}, {-0.1, 0.7, 0.3}}},
                     {{{-1.31, 0.77, 60.3}, {0.53, 0.91, 2.7}}, rvxWarpForward}};

TEST(CubicWarp, FollowsTheFilterWithEveryBorder) {
    forEachCubicForm([]<class T>(const Form<T>& form) {
        // The forms with isL set get a bottom-up source, which covers negative source steps as
        // well.
        const FramedSource<T> src(kSrc, form.channels, form.isL);
        const CubicFilter filters[] = {{}, {1, 0}, {1.0 / 3, 1.0 / 3}};
        // The loop variable must stay a reference, since its address picks out the first map. That
        // map gets all three filters and the others just the default one: 5 combinations for 7
        // borders, or 35 warps per form, each with three tiles.
        for (const Map& map : kMaps)
            for (const int border : {0x01, 0x21, 0x06, 0x86, 0x07, 0x47, 0xF0})
                for (const CubicFilter& filter : std::span(filters, &map == kMaps ? 3 : 1)) {
                    const Warp warp(form, kSrc, kDst, map, border, kBorderValue, 0, filter);
                    // The whole destination, a tile starting away from the origin, and a single
                    // column. The last two fail if the offset is lost or a run of one pixel is
                    // mishandled.
                    for (const Area tile : {Area{0, 0, kDst.width, kDst.height}, {19, 7, 27, 20}, {3, 5, 1, 9}})
                        expectAsFilter(form, warp, src, kSrc, border, filter, tile);
                }
    });
}

TEST(CubicWarp, EveryLengthOfRunAndWideSteps) {
    forEachCubicForm([]<class T>(const Form<T>& form) {
        const FramedSource<T> src(kSrc, form.channels);
        for (const int border : {0x01, 0x06, 0x07}) {
            const Warp warp(form, kSrc, kDst, kMaps[0], border);
            // Each width from 1 to 35 is tried, so that vectorised loops meet their possible
            // remainders. The tiles start at column 20 and end at 55 at most, inside the 60
            // columns.
            for (int width = 1; width <= 35; ++width)
                expectAsFilter(form, warp, src, kSrc, border, {}, {20, 0, width, kDst.height});
            // A tile of one row never takes its second row, so a step beyond 31 bits touches nothing more.
            for (int y = 0; y < kDst.height; y += 3)
                expectAsFilter(form, warp, src, kSrc, border, {}, {1, y, kDst.width - 1, 1},
                               form.isL ? int64_t{1} << 33 : INT32_MIN);
        }
    });
}

TEST(CubicWarp, ZoomIsResampledAsAResize) {
    // Scaled by 1.3, the last source column lands at 39 * 1.3 + 0.4 = 51.1, so the right part of
    // the 60 columns lies off the source and exercises the border too.
    const Map zoom{{{1.3, 0, 0.4}, {0, 1.3, -0.2}}, rvxWarpForward};
    forEachCubicForm([&]<class T>(const Form<T>& form) {
        const FramedSource<T> src(kSrc, form.channels);
        for (const int border : {0x01, 0x06, 0x07, 0x21}) {
            const Warp warp(form, kSrc, kDst, zoom, border);
            // An axis-aligned scale uses precomputed tables, except for pixels of 8-byte samples.
            // Checking this first ensures that the comparisons below really run the intended path.
            EXPECT_EQ(warp.contents().scaleTables != nullptr, sizeof(T) != 8) << warp.what;
            for (const Area tile : {Area{0, 0, kDst.width, kDst.height}, {5, 3, 50, 36}, {10, 10, 20, 20}})
                expectAsFilter(form, warp, src, kSrc, border, {}, tile);
        }
    });
}

TEST(CubicWarp, WholeShiftsAreCopiesOnlyWithoutBlur) {
    const Form<Rvx8u> form{RVX_NAMED(rvxiWarpAffineCubic_8u_C3R), rvxInterpCubic3, 3};
    const FramedSource<Rvx8u> src(kSrc, 3);
    const Map shift{{{1, 0, 5}, {0, 1, -3}}, rvxWarpForward};
    // With b = 0 a whole shift puts all the weight on one pixel and can be copied. With b = 0.5
    // the centre weighs 5/6 and each neighbour on an axis 1/12, so a copy would be wrong although
    // the map is the same.
    for (const int border : {0x01, 0x06, 0x07})
        for (const CubicFilter filter : {CubicFilter{0, 0.75}, CubicFilter{0.5, 0.25}}) {
            const Warp warp(form, kSrc, kDst, shift, border, kBorderValue, 0, filter);
            EXPECT_EQ(warp.contents().isShift, filter.b == 0) << warp.what;
            // The inverse is written out by hand: moving the source by (5, -3) means that
            // destination x reads source x - 5 and y reads y + 3.
            expectAsFilter(form, warp, src, kSrc, border, filter, {0, 0, kDst.width, kDst.height}, 0,
                           warp::AffineMap{1, 0, -5, 0, 1, 3});
        }
    const Warp backward(form, kSrc, kDst, {{{1, 0, 5}, {0, 1, -3}}, rvxWarpBackward}, rvxBorderConst);
    // The stored shift goes from source to destination. A backward map adds (5, -3) to get the
    // source position, so the shift is its negative.
    EXPECT_EQ(backward.contents().shift.x, -5);
    EXPECT_EQ(backward.contents().shift.y, 3);
}

// The expected status and a function that spoils otherwise valid arguments. Its parameters are, in
// order: source size, data type, coefficients, direction, channels, border, border value, whether
// there is a specification, whether there is an init buffer, and smoothing.
struct InitCase {
    RvxStatus status;
    std::function<void(RvxiSize&, int&, double (&)[2][3], int&, int&, int&, double*&, bool&, bool&, int&)> change;
};

TEST(CubicWarp, SetUpChecksInOrder) {
    using Change = InitCase;
    // Each case also breaks what is tested after it, so that the order shows.
    const std::vector<Change> cases = {
        {rvxStsBadBorder, [](auto&, int&, auto&, int& dir, int&, int& border, auto&, bool& spec, bool&,
                             int&) { border = 0x10, spec = false, dir = 5; }},
        {rvxStsBadBorder,
         [](auto&, int&, auto&, int&, int&, int& border, auto&, bool&, bool&, int&) { border = 0x108; }},
        {rvxStsNullPointer,
         [](auto& src, int&, auto&, int&, int&, int&, auto&, bool& spec, bool&, int&) { spec = false, src.width = 0; }},
        {rvxStsBadSize,
         [](auto& src, int& type, auto&, int&, int&, int&, auto&, bool&, bool&, int&) { src.width = 0, type = 2; }},
        {rvxStsBadDataType,
         [](auto&, int& type, auto&, int& dir, int&, int&, auto&, bool&, bool&, int&) { type = 2, dir = 2; }},
        {rvxStsBadDirection,
         [](auto&, int&, auto& c, int& dir, int&, int&, auto&, bool&, bool&, int&) { dir = 2, c[1][1] = 0; }},
        {rvxStsBadCoefficients,
         [](auto&, int&, auto& c, int&, int&, int& border, auto& value, bool&, bool&, int&) {
             // Three zeros make the determinant 0, so the map can't be inverted. The missing
             // border value would be a null pointer error if it were tested first.
             c[0][0] = 2, c[0][1] = c[1][0] = c[1][1] = 0, border = rvxBorderConst, value = nullptr;
         }},
        {rvxStsBadCoefficients, [](auto&, int&, auto& c, int&, int&, int&, auto&, bool&, bool&,
                                   int&) { c[0][0] = c[1][1] = 1e-9, c[0][1] = c[1][0] = 0; }},
        {rvxStsNullPointer, [](auto&, int&, auto&, int&, int& channels, int& border, auto& value, bool&, bool&,
                               int&) { border = rvxBorderConst, value = nullptr, channels = 2; }},
        {rvxStsBadChannelCount, [](auto&, int&, auto&, int&, int& channels, int& border, auto&, bool&, bool&,
                                   int& smooth) { channels = 2, border = rvxBorderReplicate, smooth = 1; }},
        {rvxStsNotSupported, [](auto&, int&, auto&, int&, int&, int& border, auto&, bool&, bool& init,
                                int& smooth) { border = rvxBorderConst, smooth = 1, init = false; }},
        {rvxStsNullPointer,
         [](auto& src, int&, auto&, int&, int&, int&, auto&, bool&, bool& init, int&) { init = false, src.width = 1; }},
        {rvxStsBadSize, [](auto& src, int&, auto&, int&, int&, int&, auto&, bool&, bool&,
                           int&) { src.width = 1, src.height = 1 << 25; }},
        {rvxStsSizeOverflow,
         [](auto& src, int&, auto&, int&, int&, int&, auto&, bool&, bool&, int&) { src.width = 1 << 25; }},
    };
    for (const Change& test : cases) {
        // Valid starting arguments, rebuilt for each case so that no change leaks into the next.
        // The determinant is 1 - 0.1 * 0.1 = 0.99.
        RvxiSize src{8, 6};
        int type = rvxDataType8u, direction = rvxWarpBackward, channels = 1, border = rvxBorderTransparent, smooth = 0;
        double coeffs[2][3] = {{1, 0.1, 0}, {0.1, 1, 0}};
        double* value = const_cast<double*>(kBorderValue);
        bool hasSpec = true, hasInit = true;
        test.change(src, type, coeffs, direction, channels, border, value, hasSpec, hasInit, smooth);
        Buffer spec(4096), init(4096);
        // Both entry points get the same spoiled arguments and must report the same status.
        for (const bool isL : {false, true}) {
            const RvxStatus status =
                isL ? rvxiWarpAffineCubicInit_L({src.width, src.height}, {9, 9}, type, coeffs, direction, channels, 0,
                                                0.5, border, value, smooth,
                                                hasSpec ? reinterpret_cast<RvxiWarpSpec*>(spec.data()) : nullptr,
                                                hasInit ? init.data() : nullptr)
                    : rvxiWarpAffineCubicInit(src, {9, 9}, type, coeffs, direction, channels, 0, 0.5, border, value,
                                              smooth, hasSpec ? reinterpret_cast<RvxiWarpSpec*>(spec.data()) : nullptr,
                                              hasInit ? init.data() : nullptr);
            EXPECT_EQ(status, test.status) << "case " << &test - cases.data() << (isL ? " _L" : "");
        }
    }
}

TEST(CubicWarp, SetUpFindsItsPaths) {
    const Form<Rvx8u> form{RVX_NAMED(rvxiWarpAffineCubic_8u_C1R), rvxInterpCubic3, 1};
    const Form<Rvx64f> wide{RVX_NAMED(rvxiWarpAffineCubic_64f_C1R), rvxInterpCubic3, 1};
    // The two scales lie on either side of a limit: at 0.7 horizontally the 8-bit form builds
    // tables, at 0.6 it doesn't. The 64-bit form builds none even at 0.7.
    const Map scale{{{0.7, 0, 0}, {0, 3, 0}}, rvxWarpForward}, tooSmall{{{0.6, 0, 0}, {0, 3, 0}}, rvxWarpForward};
    EXPECT_NE(Warp(form, {100, 100}, {70, 300}, scale, rvxBorderReplicate).contents().scaleTables, nullptr);
    EXPECT_EQ(Warp(form, {100, 100}, {70, 300}, tooSmall, rvxBorderReplicate).contents().scaleTables, nullptr);
    EXPECT_EQ(Warp(wide, {100, 100}, {70, 300}, scale, rvxBorderReplicate).contents().scaleTables, nullptr);

    const Map away{{{1, 0, 500.5}, {0, 1, 0}}};
    // No destination pixel meets the source. A transparent border then has nothing to write, which
    // is a warning, while a constant border still has to fill the tile and reports plain success.
    EXPECT_EQ(Warp(form, kSrc, kDst, away, rvxBorderTransparent).status, rvxStsNothingCovered);
    EXPECT_EQ(Warp(form, kSrc, kDst, away, rvxBorderConst).status, rvxStsNoError);
    // A shift off the destination: only a plain transparent border has nothing to write.
    const Map shiftAway{{{1, 0, 500}, {0, 1, 0}}};
    EXPECT_EQ(Warp(form, kSrc, kDst, shiftAway, rvxBorderTransparent).status, rvxStsNothingCovered);
    EXPECT_EQ(Warp(form, kSrc, kDst, shiftAway, 0x17).status, rvxStsNoError);
    // Copied by value because the warp is a temporary. A source of 2 by 2 can't contain a 4 by 4
    // neighbourhood, so the inner region is empty, yet set-up must succeed.
    const warp::Spec tiny = Warp(form, {2, 2}, kDst, kMaps[0], rvxBorderReplicate).contents();
    EXPECT_TRUE(tiny.inner.rows.empty());
    EXPECT_EQ(tiny.status, rvxStsNoError);
}

TEST(CubicWarp, ApplyChecksInOrder) {
    const Form<Rvx16u> form{RVX_NAMED(rvxiWarpAffineCubic_16u_C1R), rvxInterpCubic3, 1};
    const Warp warp(form, kSrc, kDst, kMaps[0], rvxBorderConst);
    const Form<Rvx16u> formL{RVX_NAMED(rvxiWarpAffineCubic_16u_C1R_L), rvxInterpCubic3, 1};
    const Warp warpL(formL, kSrc, kDst, kMaps[0], rvxBorderConst);
    const Image<Rvx16u> src({kSrc.width, kSrc.height}), dst({kDst.width, kDst.height});
    Buffer buffer(256);
    const auto call = [&](const RvxiWarpSpec* spec, int dstStep, RvxiPoint offset, RvxiSize size,
                          bool hasBuffer = true) {
        return rvxiWarpAffineCubic_16u_C1R(src.data(), src.step(), dst.data(), dstStep, offset, size, spec,
                                           hasBuffer ? buffer.data() : nullptr);
    };
    // These calls carry several errors at once, and the status shows which is tested first. The
    // step of 1001 is no multiple of the 2-byte pixel, and the specification here was made by the
    // _L form, which the plain form refuses.
    EXPECT_EQ(call(warpL.spec(), 1001, {0, 0}, {0, 5}), rvxStsBadSpec);
    EXPECT_EQ(call(nullptr, 1001, {0, 0}, {0, 5}), rvxStsNullPointer);
    EXPECT_EQ(call(warp.spec(), 1001, {0, 0}, {0, 5}, false), rvxStsNullPointer);
    // An empty tile does nothing and returns before the step and the offset are looked at. The
    // negative height below still wins over the zero width.
    EXPECT_EQ(call(warp.spec(), 1001, {-1, 0}, {0, 5}), rvxStsNoOperation);
    EXPECT_EQ(call(warp.spec(), 1001, {-1, 0}, {7, 0}), rvxStsNoOperation);
    EXPECT_EQ(call(warp.spec(), 1001, {-1, 0}, {0, -1}), rvxStsBadSize);
    EXPECT_EQ(call(warp.spec(), 1001, {-1, 0}, {3, 3}), rvxStsBadStep);
    // The step is valid now, so the offset, one past the last column, is what gets reported.
    EXPECT_EQ(call(warp.spec(), dst.step(), {kDst.width, 0}, {3, 3}), rvxStsOutOfRange);
    // Has to stand before the next call, which succeeds and writes.
    EXPECT_TRUE(dst.isUntouched());
    // Only 2 of the 3 columns remain in the destination from this offset, so the tile is cut and
    // the status is a warning.
    EXPECT_EQ(call(warp.spec(), dst.step(), {kDst.width - 2, 0}, {3, 3}), rvxStsSizeReduced);

    const Form<Rvx8u> other{RVX_NAMED(rvxiWarpAffineCubic_8u_C3R), rvxInterpCubic3, 3};
    // A specification made for linear interpolation must be refused by the cubic function, even
    // with the same pixel type and channels.
    const Warp<Rvx8u> notCubic(Form<Rvx8u>{RVX_NAMED(rvxiWarpAffineLinear_8u_C3R), rvxInterpLinear, 3}, kSrc, kDst,
                               kMaps[0], rvxBorderConst);
    const Image<Rvx8u> pixels({kSrc.width, kSrc.height}, 3), out({4, 4}, 3);
    EXPECT_EQ(rvxiWarpAffineCubic_8u_C3R(pixels.data(), pixels.step(), out.data(), out.step(), {0, 0}, {4, 4},
                                         notCubic.spec(), buffer.data()),
              rvxStsBadSpec);
    EXPECT_EQ(Warp(other, kSrc, kDst, {{{1, 0, 900.5}, {0, 1, 0}}}, rvxBorderTransparent)(pixels, out),
              rvxStsNothingCovered);
    EXPECT_TRUE(out.isUntouched());
}

TEST(CubicWarp, BorderValuesRoundInTheCallersMode) {
    // Puts every destination pixel far off the source, so the output is the converted border value
    // alone.
    const Map away{{{1, 0, 900.5}, {0, 1, 0}}};
    const double values[] = {300.7, 2.5, -4, 0};
    const Form<Rvx8u> form8u{RVX_NAMED(rvxiWarpAffineCubic_8u_C3R), rvxInterpCubic3, 3};
    const Form<Rvx16u> form16u{RVX_NAMED(rvxiWarpAffineCubic_16u_C3R), rvxInterpCubic3, 3};
    const Image<Rvx8u> src8u({kSrc.width, kSrc.height}, 3), dst8u({2, 1}, 3);
    const Image<Rvx16u> src16u({kSrc.width, kSrc.height}, 3), dst16u({2, 1}, 3);
    EXPECT_EQ(Warp(form8u, kSrc, kDst, away, rvxBorderConst, values)(src8u, dst8u), rvxStsNoError);
    EXPECT_EQ(Warp(form16u, kSrc, kDst, away, rvxBorderConst, values)(src16u, dst16u), rvxStsNoError);
    // 300.7 rounds to 301 and saturates to 255 in 8 bits, but fits in 16. The tie 2.5 goes to the
    // even 2, and -4 is raised to 0.
    EXPECT_EQ(dst8u(1, 0, 0), 255);
    EXPECT_EQ(dst8u(1, 0, 1), 2);
    EXPECT_EQ(dst8u(1, 0, 2), 0);
    EXPECT_EQ(dst16u(1, 0, 0), 301);
    // Rounding upward turns 2.5 into 3. The warp is set up again under this mode, so set-up and
    // application both run in it.
    const CallerRounding up(FE_UPWARD);
    EXPECT_EQ(Warp(form8u, kSrc, kDst, away, rvxBorderConst, values)(src8u, dst8u), rvxStsNoError);
    EXPECT_EQ(dst8u(0, 0, 1), 3);
}

TEST(CubicWarp, KeepsTheCallersFlushToZero) {
    const Form<Rvx32f> form{RVX_NAMED(rvxiWarpAffineCubic_32f_C1R), rvxInterpCubic3, 1};
    const FramedSource<Rvx32f> src(kSrc, 1);
    const Warp warp(form, kSrc, kDst, kMaps[0], rvxBorderReplicate);
    // With 0 the underflow exception is unmasked, so an underflow in the warp would trap unless
    // the warp masks it itself; the other value flushes tiny results to zero.
    for (const uint32_t bits : {0u, mxcsr::kFlushToZero | mxcsr::kUnderflowMask}) {
        const uint32_t old = ownSetMxcsrMasked(bits, mxcsr::kFlushToZero | mxcsr::kUnderflowMask);
        const Image<float> dst({kDst.width, kDst.height});
        const uint32_t before = ownGetMxcsr();
        EXPECT_EQ(warp(src.data(), src.step(), dst.data(), dst.step(), {0, 0, kDst.width, kDst.height}), 0);
        // Besides the two control bits, the sticky underflow flag must be as it was, so the warp
        // may not leave a trace of its own underflows.
        EXPECT_EQ(ownGetMxcsr() & (mxcsr::kFlushToZero | mxcsr::kUnderflowMask | mxcsr::kUnderflowFlag),
                  before & (mxcsr::kFlushToZero | mxcsr::kUnderflowMask | mxcsr::kUnderflowFlag));
        // Restores the whole register for the tests that follow. The checks above are EXPECTs, so
        // a failing one still gets here.
        ownSetMxcsrMasked(old, mxcsr::kAll);
    }
}

// Mixes hostile values, magnitudes from about 2^-60 to 2^60, and whole numbers off by at most
// 8e-14, which probe the decision whether a map counts as a whole shift or an axis-aligned scale.
// The rest are ordinary values.
double extremeCoefficient() {
    switch (randomIn(0, 6)) {
    case 0: return hostileValue<double>();
    case 1: return std::ldexp(randomIn(-1.0, 1.0), randomIn(-60, 60));
    case 2: return randomIn(-3, 3) + randomIn(-2, 2) * 4e-14;
    default: return randomIn(-3.0, 3.0);
    }
}

// Compares no pixels: it asks for a non-negative status and relies on the guarded images to expose
// access outside them.
TEST(CubicWarp, RandomLifeCyclesStayWithinTheirMemory) {
    forEachCubicForm([]<class T>(const Form<T>& form) {
        for (int round = 0; round < 40; ++round) {
            Map map{{}, randomIn(0, 1)};
            for (auto& row : map.c)
                for (double& c : row) c = extremeCoefficient();
            // Leaves a pure scale and shift every third round. As 3 and the 10 borders share no
            // factor, each border meets such a map within 30 rounds.
            if (round % 3 == 0) map.c[0][1] = map.c[1][0] = 0;
            const int borders[] = {0x01, 0x06, 0x07, 0xF0, 0x41, 0x16, 0xF6, 0xF7, 0x27, 0xF1};
            const int border = borders[round % 10];
            const RvxiSize srcSize{randomIn(2, 20), randomIn(2, 9)}, dstSize{randomIn(1, 60), randomIn(1, 40)};
            int bytes, initBytes;
            // Only maps refused for their coefficients are skipped. Any other error goes on to the
            // warp and fails the assertion there.
            if (rvxiWarpAffineGetSize(srcSize, dstSize, kDataType<T>, map.c, rvxInterpCubic3, map.direction, border,
                                      &bytes, &initBytes) == rvxStsBadCoefficients)
                continue;
            const CubicFilter filter{randomIn(-1.0, 2.0), randomIn(-1.0, 2.0)};
            const Warp warp(form, srcSize, dstSize, map, border, kBorderValue, border == rvxBorderInMem, filter);
            const int x = randomIn(0, dstSize.width - 1), y = randomIn(0, dstSize.height - 1);
            // Sides in memory are read one pixel beyond the source.
            Image<T> memory(
                {srcSize.width + 2, srcSize.height + 2, randomIn(0, 2), Guard(randomIn(0, 1)), 0, randomIn(0, 3) == 0},
                form.channels, hostileValue<T>);
            // The tile starts inside the destination but may extend up to 3 pixels past its right
            // and bottom edges, so cutting it to size is tested too.
            const Image<T> dst({randomIn(1, dstSize.width - x + 3), randomIn(1, dstSize.height - y + 3)},
                               form.channels);
            ASSERT_GE(warp(memory.data(1, 1), memory.step(), dst.data(), dst.step(), {x, y, dst.width(), dst.height()}),
                      0)
                << warp.what;
        }
    });
}

}  // namespace
}  // namespace rvx::test
