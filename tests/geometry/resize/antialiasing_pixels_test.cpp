// Antialiasing resizing: statuses, and pixels against a model that sums the taps of the specification's tables.
#include <cfenv>
#include <cmath>
#include <deque>
#include <functional>

#include "antialiased.h"
#include "forms.h"
#include "support/threads.h"

namespace rvx::test {
namespace {

/// One axis of the model: for each destination position its taps, replicated where the frame says, and whether it is
/// in the frame.
struct ModelAxis {
    // Half the number of taps: a position has 2 * radius of them.
    int radius;
    std::vector<std::vector<int>> taps;
    // These point into the specification's own table, so the specification must outlive the model.
    std::vector<const float*> weights;
    std::vector<bool> inFrame;
};

ModelAxis modelAxis(const RvxiResizeAxis& axis, int radius, bool lowInMemory, bool highInMemory) {
    ModelAxis m{radius, {}, {}, {}};
    for (int j = 0; j < axis.dstLen; ++j) {
        // A side that is in memory has no frame: its edge positions read the margin instead.
        // Otherwise the edge counts mark the first and last positions, so 20 positions with a high
        // count of 2 put 18 and 19 in the frame.
        const bool low = !lowInMemory && j < axis.lowEdgeCount;
        const bool high = !highInMemory && j >= axis.dstLen - axis.highEdgeCount;
        m.inFrame.push_back(low || high);
        std::vector<int> taps;
        for (int k = 0; k < 2 * radius; ++k) {
            // The taps run from radius - 1 below the index to radius above it: index 5 with radius
            // 2 gives 4, 5, 6 and 7.
            const int tap = axis.pIndex[j] - radius + 1 + k;
            const bool replicated = low || high;
            // Clamping happens per side, even for a position in the frame. With 3 source pixels,
            // taps -1 to 4 become 0, 0, 1, 2, 2, 2 when neither side is in memory, but 0, 0, 1, 2,
            // 3, 4 when the high side is, because 3 and 4 are then real pixels of the margin.
            taps.push_back(!replicated
                               ? tap
                               : std::clamp(tap, lowInMemory ? INT_MIN : 0, highInMemory ? INT_MAX : axis.srcLen - 1));
        }
        m.taps.push_back(taps);
        // The product is taken in 64 bits, so a long table cannot overflow an int.
        m.weights.push_back(axis.pWeight + int64_t{j} * 2 * radius);
    }
    return m;
}

/// Whether the model gives the bits, or only comes close: above six taps a row's sum is grouped freely.
bool isExact(int radiusX) { return radiusX <= 3; }

template <class T>
T converted(double value, bool truncates) {
    if constexpr (std::is_floating_point_v<T>) {
        return T(value);
    } else {
        // Beyond 32 bits a sum saturates by its sign, and a NaN gives the least value.
        if (std::isnan(value) || value <= std::numeric_limits<T>::lowest()) return std::numeric_limits<T>::lowest();
        // Both bounds are handled before the cast, since converting a double outside the range of
        // an integer type is undefined behaviour.
        if (value >= std::numeric_limits<T>::max()) return std::numeric_limits<T>::max();
        return T(truncates ? std::trunc(value) : std::nearbyint(value));
    }
}

/// `at(x, y)` is one channel of the source.
template <class T, class At>
T modelValue(const ModelAxis& x, const ModelAxis& y, int channels, int i, int j, At at) {
    // One axis in the frame is enough: the pixel then takes the frame's arithmetic in both
    // directions.
    const bool frame = x.inFrame[i] || y.inFrame[j];
    const int tapsX = 2 * x.radius, tapsY = 2 * y.radius;
    const float* wx = x.weights[i];
    const float* wy = y.weights[j];
    const auto rowSum = [&](int r) -> double {
        float v[6];
        // This branch must come before `v` is filled, which has room for six taps only. It sums in
        // double and leaves the order of additions out of the comparison.
        if (!isExact(x.radius)) {
            double sum = 0;
            for (int k = 0; k < tapsX; ++k) sum += double(float(at(x.taps[i][k], y.taps[j][r]))) * wx[k];
            return sum;
        }
        for (int k = 0; k < tapsX; ++k) v[k] = float(at(x.taps[i][k], y.taps[j][r]));
        // Inside the frame's bounds two taps are blended as v0 + (v1 - v0) * w1, which relies on
        // the weights adding up to 1: values 10 and 20 with w1 = 0.25 give 12.5. The frame
        // multiplies both weights instead, which can round differently.
        if (tapsX == 2) return frame ? groupedSum("01", v, wx) : std::fma(v[1] - v[0], wx[1], v[0]);
        // Float addition depends on its order, so the grouping has to follow the one used for this
        // channel count and element type. Another grouping may change the last bit and fail the
        // exact comparison.
        if (tapsX == 4) return groupedSum(channels == 4 && std::is_integral_v<T> ? "21+30" : "13+20", v, wx);
        return groupedSum(channels == 1 ? "215+340" : "421+530", v, wx);
    };
    std::vector<double> rows(tapsY);
    for (int r = 0; r < tapsY; ++r) rows[r] = rowSum(r);
    // The column sum stays in double too. The choice between truncating and rounding still holds
    // here, even though the result is compared with a tolerance.
    if (!isExact(x.radius)) {
        double sum = 0;
        for (int r = 0; r < tapsY; ++r) sum += rows[r] * wy[r];
        return converted<T>(sum, frame);
    }
    std::vector<float> h(rows.begin(), rows.end());
    float sum = 0;
    // One chain of fused steps from the first row to the last, starting at 0. Float pixels outside
    // the frame join it only above six rows; shorter columns have their own groupings below.
    if (frame || (std::is_floating_point_v<T> && tapsY > 6)) {
        for (int r = 0; r < tapsY; ++r) sum = std::fma(h[r], wy[r], sum);
    } else if (tapsY == 2) {
        sum = std::fma(h[1] - h[0], wy[1], h[0]);
    } else if (tapsY == 4) {
        sum = groupedSum("10+32", h.data(), wy);
    } else if (tapsY == 6) {
        sum = groupedSum("420+531", h.data(), wy);
    } else {
        // Only the second product of a pair is rounded on its own; the first is fused with the
        // addition. Swapping the two can change the result.
        const auto pair = [&](int k) { return std::fma(h[k], wy[k], h[k + 1] * wy[k + 1]); };
        sum = pair(0) + pair(2);
        int k = 4;
        // Four rows per step: two are fused into the sum, the later one first, and then a pair is
        // added. With ten rows, 0 to 3 start the sum, the loop takes 4 to 7, and 8 and 9 are left
        // for the line below, which fuses the earlier one first. The number of rows is even, so
        // the remainder is 0 or 2.
        for (; k + 4 <= tapsY; k += 4) sum = std::fma(h[k], wy[k], std::fma(h[k + 1], wy[k + 1], sum)) + pair(k + 2);
        if (k < tapsY) sum = std::fma(h[k + 1], wy[k + 1], std::fma(h[k], wy[k], sum));
    }
    // Frame pixels are truncated and the others rounded, so a sum of 7.75 gives 7 in the frame and
    // 8 elsewhere for integer types.
    return converted<T>(sum, frame);
}

// One of the two results stays 0, so their sum is the size from the query that ran. The plain
// query is the 8u one for all element types, so its answer must also be enough for 16-bit and
// float calls. Positive statuses are accepted.
int64_t workBytesOf(const Antialiased& built, AnySize tile, int channels, bool wide) {
    int narrow = 0;
    int64_t bytes = 0;
    EXPECT_GE(wide ? rvxiResizeGetBufferSize_L(built.spec(), tile, channels, &bytes)
                   : rvxiResizeGetBufferSize_8u(built.spec(), tile, channels, &narrow),
              0);
    return bytes + narrow;
}

// As with the work size, the offset that was not asked for stays zero and the sum picks the other.
RvxiPoint srcOffsetOf(const Antialiased& built, RvxiPoint at, bool wide) {
    RvxiPoint narrow = {};
    RvxiPointL offset = {};
    EXPECT_EQ(wide ? rvxiResizeGetSrcOffset_L(built.spec(), {at.x, at.y}, &offset)
                   : rvxiResizeGetSrcOffset_32f(built.spec(), at, &narrow),
              rvxStsNoError);
    return {int(offset.x + narrow.x), int(offset.y + narrow.y)};
}

struct Case {
    Filter filter;
    Shape src, dst;
    RvxiBorderType border = rvxBorderReplicate;
    // Larger than the destinations in the table below, so a case without a tile of its own is
    // resized in one call.
    RvxiSize tile = {1 << 20, 1 << 20};
};

// The radius across decides how strictly a case is compared. From 30 to 20 columns the cubic
// kernel has radius 2 * 30 / 20 = 3, so six taps and equal bits; from 200 to 33 it is 400 / 33
// rounded up, 13, so 26 taps and a tolerance. The third entry is also used by its index for
// hostile values and must keep at most six taps across.
const Case kCases[] = {
    {kTriangle, {7, 5}, {17, 11}},  // one tap on each side of the position
    {kTriangle, {40, 9, 1, Guard::inFront}, {20, 4}, rvxBorderReplicate, {7, 3}},
    {kCatmullRom, {30, 13}, {20, 9, 0, Guard::inFront}},  // three taps
    {{Kernel::lanczos, 0, 0, 2}, {11, 8}, {23, 16, 2}, rvxBorderReplicate | rvxBorderInMemTop | rvxBorderInMemLeft},
    {kLanczosOf3, {9, 7, 0, Guard::behind, 0, true}, {9, 7}, rvxBorderReplicate | rvxBorderInMemBottom, {4, 2}},
    {kTriangle, {16, 40}, {8, 4}, rvxBorderInMem},  // many rows, few columns
    {kTriangle, {16, 40}, {8, 4}, rvxBorderReplicate | rvxBorderInMemRight},
    {{Kernel::cubic, 1, 0}, {6, 3}, {5, 1}},  // the rows reach past both edges
    // Without the count of the rows that reach past the bottom, they would be read there.
    {{Kernel::cubic, 1, 0}, {6, 3}, {5, 1}, rvxBorderReplicate | rvxBorderInMemTop},
    {{Kernel::cubic, 1, 0}, {3, 6, 0, Guard::inFront}, {1, 5}, rvxBorderReplicate | rvxBorderInMemRight},
    {{Kernel::cubic, 0, 4e8f}, {9, 8}, {6, 5}},  // sums beyond 32 bits, of both signs
    {kCatmullRom, {3, 9}, {5, 4}, rvxBorderReplicate | rvxBorderInMemTop},
    {kCatmullRom, {200, 30, 0, Guard::inFront}, {33, 7}, rvxBorderReplicate, {10, 3}},  // many columns
    {kLanczosOf3, {97, 50}, {12, 6}, rvxBorderInMem | rvxBorderReplicate},
    {kCatmullRom, {90, 46, 0, Guard::inFront}, {30, 15}, rvxBorderReplicate, {7, 4}},  // twelve taps on both axes
    {kLanczosOf3, {40, 30, 1}, {20, 15}, rvxBorderReplicate | rvxBorderInMemLeft | rvxBorderInMemBottom},
    {{Kernel::cubic, 0.3f, -0.7f}, {130, 21, 0, Guard::behind, 0, true}, {60, 19}, rvxBorderReplicate, {17, 5}},
};

/// Resizes tile by tile from a source with margins of the half-widths on the sides that are in memory.
template <class T>
void expectModel(const Export<T>& function, const Case& c, bool isHostile = false) {
    // The query refuses the shortest sources; a longer one needs at least as much.
    int64_t bytes = 0, initBytes = 0;
    // A nonzero `bytes` makes the constructor skip its own query, which would fail for such a
    // source. For the others it stays 0 and the constructor asks for the exact sizes.
    if (c.src.width < 4 || c.src.height < 4) {
        EXPECT_EQ(
            rvxiResizeGetSize_L({std::max(c.src.width, 4), std::max(c.src.height, 4)}, {c.dst.width, c.dst.height},
                                rvxDataType8u, rvxInterpLanczos, 1, &bytes, &initBytes),
            rvxStsNoError);
    }
    const Antialiased built(c.filter, {c.src.width, c.src.height}, {c.dst.width, c.dst.height}, function.wide, bytes);
    const RvxiResizeSpec& spec = built.fields();
    // The result serves twice: as the width of the margin and, being nonzero for a side in memory,
    // as the flag that modelAxis takes.
    const auto margin = [&](RvxiBorderType side, int radius) { return c.border & side ? radius : 0; };
    const int left = margin(rvxBorderInMemLeft, spec.radiusX), right = margin(rvxBorderInMemRight, spec.radiusX);
    const int top = margin(rvxBorderInMemTop, spec.radiusY), bottom = margin(rvxBorderInMemBottom, spec.radiusY);
    // Where the model comes only close, infinities would not.
    const auto value = isHostile && isExact(spec.radiusX) ? hostileValue<T> : randomValue<T>;
    // The image includes the margins, so pixel (0, 0) of the source proper lies at (left, top) in
    // it.
    const Image<T> src(c.src.resized(left + c.src.width + right, top + c.src.height + bottom), function.channels,
                       value);
    const Image<T> dst(c.dst, function.channels);
    const ModelAxis x = modelAxis(spec.axisX, spec.radiusX, left, right);
    const ModelAxis y = modelAxis(spec.axisY, spec.radiusY, top, bottom);

    // A tile larger than the destination would return rvxStsSizeReduced and fail the assertion
    // below. Tiles that merely stick out at the far edge are passed as they are: 20 columns in
    // tiles of 7 start at 0, 7 and 14, and the last reaches one column too far without a warning.
    const AnySize tile = {std::min(c.tile.width, c.dst.width), std::min(c.tile.height, c.dst.height)};
    const Buffer work(workBytesOf(built, tile, function.channels, function.wide));
    for (int ty = 0; ty < c.dst.height; ty += c.tile.height)
        for (int tx = 0; tx < c.dst.width; tx += c.tile.width) {
            // The function expects the source pointer to be already moved to the tile's own
            // origin, while the destination offset still tells it which table entries and edges
            // apply.
            const RvxiPoint from = srcOffsetOf(built, {tx, ty}, function.wide);
            ASSERT_EQ(function.call(src.data(left + from.x, top + from.y), src.step(), dst.data(tx, ty), dst.step(),
                                    {tx, ty}, tile, c.border, built.spec(), work.data()),
                      rvxStsNoError)
                << function.name;
        }
    const bool exact = isExact(spec.radiusX);
    // Up to six taps across the pixels must match exactly. Beyond that integers may differ by one
    // level and floats by 0.05.
    const double tolerance = exact ? 0 : std::is_floating_point_v<T> ? 0.05 : 1;
    expectPixels(function.name, dst,
                 [&](int i, int j, int ch) {
                     // The model's coordinates may be negative on a side in memory: tap -1 with a
                     // left margin of 3 reads column 2 of the image.
                     return modelValue<T>(x, y, function.channels, i, j,
                                          [&](int u, int v) { return src(left + u, top + v, ch); });
                 },
                 {.anyNan = true, .tolerance = tolerance});
}

template <class T>
void expectModel(const std::vector<Export<T>>& functions) {
    for (const Export<T>& function : functions) {
        for (const Case& c : kCases) expectModel(function, c);
        // Integer types have no infinities or NaNs to try, so only float forms get this second
        // run.
        if (std::is_floating_point_v<T>) expectModel(function, kCases[2], true);
    }
}

/// Random sizes, filters, borders and tiles, with hostile values where the model gives the bits.
Case randomCase() {
    // Lengths start at 1, so some sources are too short for the size query and take the enlarged
    // one in expectModel.
    const auto shape = [](int most) {
        return Shape{.width = randomIn(1, most),
                     .height = randomIn(1, most),
                     .padding = randomIn(0, 2),
                     .guard = randomIn(0, 1) ? Guard::inFront : Guard::behind,
                     .bottomUp = randomIn(0, 3) == 0};
    };
    // The cubic parameters go from -1 to 1 in halves and from -0.5 to 1 in quarters, which
    // includes kernels that are not interpolating.
    const Filter filters[] = {kTriangle,
                              {Kernel::cubic, float(randomIn(-2, 2)) / 2, float(randomIn(-2, 4)) / 4},
                              {Kernel::lanczos, 0, 0, uint32_t(randomIn(2, 3))}};
    const Shape src = shape(randomIn(0, 1) ? 12 : 90), dst = shape(40);
    // The shift binds tighter than the `|`, so a number from 0 to 15 lands in bits 4 to 7 beside
    // the replicate border. From these bits expectModel finds the sides that need a margin.
    const RvxiBorderType border = randomIn(0, 5) == 0 ? rvxBorderInMem : rvxBorderReplicate | randomIn(0, 15) << 4;
    // Tiles may be up to twice as large as the destination, so the clipping in expectModel is
    // exercised as well.
    return {filters[randomIn(0, 2)], src, dst, border, {randomIn(1, 2 * dst.width), randomIn(1, 2 * dst.height)}};
}

TEST(ResizeAntialiasing, LivesThroughRandomCases) {
    const Export<Rvx8u> u8 = RVX_NAMED(rvxiResizeAntialiasing_8u_C3R);
    const Export<Rvx16s> s16 = RVX_NAMED(rvxiResizeAntialiasing_16s_C1R_L);
    const Export<Rvx32f> f32 = RVX_NAMED(rvxiResizeAntialiasing_32f_C4R_L);
    // The cases rotate through one, three and four channels and through plain and `_L` forms, so
    // each form sees about a third of them.
    for (int i = 0; i < 40; ++i) {
        const Case c = randomCase();
        SCOPED_TRACE(::testing::Message() << c.src << " to " << c.dst << ", border " << c.border);
        if (i % 3 == 0) expectModel(u8, c);
        else if (i % 3 == 1) expectModel(s16, c);
        else expectModel(f32, c, true);
    }
}

TEST(ResizeAntialiasing, MatchesTheModel32f) { expectModel<Rvx32f>(antialiasingForms<Rvx32f>()); }

TEST(ResizeAntialiasing, MatchesTheModel8u) { expectModel<Rvx8u>(antialiasingForms<Rvx8u>()); }

TEST(ResizeAntialiasing, MatchesTheModel16Bit) {
    expectModel<Rvx16u>(antialiasingForms<Rvx16u>());
    expectModel<Rvx16s>(antialiasingForms<Rvx16s>());
}

// Most rows of the table break several rules at once, and the expected status shows which check
// comes first. The order is border, null pointers, empty size, tag of the specification, negative
// size, step, offset and finally the kind of specification. For example, a size of {0, -5} with
// the `_L` specification is no operation, but {-1, 5} with it is a bad specification.
TEST(ResizeAntialiasing, ChecksArgumentsInOrderAndWritesNothing) {
    const Antialiased plain(kCatmullRom, {40, 30}, {20, 10}), wide(kCatmullRom, {40, 30}, {20, 10}, true);
    // A valid specification without antialiasing: its tag passes, so it is refused only after the
    // offset has been checked.
    const Prepared linear(kLinear, {40, 30}, {20, 10});
    const struct {
        RvxiBorderType border;
        bool nullSrc, nullBuffer;
        RvxiPoint offset;
        RvxiSize size;
        // Added to the true step: 2 makes it no multiple of the four bytes of a float.
        int srcStepBytes;
        const RvxiResizeSpec* pSpec;
        RvxStatus status;
    } cases[] = {
        {0x100, true, false, {0, 0}, {5, 5}, 0, plain.spec(), rvxStsBadBorder},
        {rvxBorderInMemTop, false, false, {0, 0}, {5, 5}, 0, plain.spec(), rvxStsBadBorder},
        {rvxBorderMirror, false, false, {0, 0}, {5, 5}, 0, plain.spec(), rvxStsBadBorder},
        {rvxBorderConst, true, false, {0, 0}, {5, 5}, 0, plain.spec(), rvxStsBadBorder},
        {rvxBorderReplicate, true, false, {0, 0}, {0, -5}, 0, wide.spec(), rvxStsNullPointer},
        {rvxBorderReplicate, false, true, {0, 0}, {0, -5}, 0, wide.spec(), rvxStsNullPointer},
        {rvxBorderReplicate, false, false, {0, 0}, {0, -5}, 0, wide.spec(), rvxStsNoOperation},
        {rvxBorderReplicate, false, false, {0, 0}, {-1, 5}, 0, wide.spec(), rvxStsBadSpec},
        {rvxBorderInMem, false, false, {0, 0}, {-1, 5}, 0, plain.spec(), rvxStsBadSize},
        {rvxBorderInMem | rvxBorderReplicate, false, false, {50, 0}, {5, 5}, 2, plain.spec(), rvxStsBadStep},
        {rvxBorderReplicate | rvxBorderInMemLeft, false, false, {20, 0}, {5, 5}, 0, plain.spec(), rvxStsOutOfRange},
        {rvxBorderReplicate, false, false, {0, -1}, {5, 5}, 0, plain.spec(), rvxStsOutOfRange},
        {rvxBorderReplicate, false, false, {0, 10}, {5, 5}, 0, linear.spec(), rvxStsOutOfRange},
        {rvxBorderReplicate, false, false, {19, 9}, {5, 5}, 0, linear.spec(), rvxStsNotSupported},
        {rvxBorderReplicate, false, false, {19, 9}, {5, 5}, 0, plain.spec(), rvxStsNoError},
        {rvxBorderReplicate, false, false, {0, 0}, {21, 10}, 0, plain.spec(), rvxStsSizeReduced},
    };
    const Image<Rvx32f> src({40, 30}), dst({20, 10});
    const Buffer work(1 << 16);
    for (const auto& c : cases) {
        // Copied anew for each row, because calls that succeed change `dst`.
        const Image<Rvx32f> before(dst);
        const RvxStatus status = rvxiResizeAntialiasing_32f_C1R(
            c.nullSrc ? nullptr : src.data(), src.step() + c.srcStepBytes, dst.data(), dst.step(), c.offset, c.size,
            c.border, nullptr, c.pSpec, c.nullBuffer ? nullptr : work.data());
        EXPECT_EQ(status, c.status) << c.border;
        // rvxStsNoOperation is named beside the negative statuses because it must leave the
        // destination alone too. A reduced size still writes.
        if (status < 0 || status == rvxStsNoOperation)
            expectPixels("untouched", dst, [&](int x, int y, int) { return before(x, y); });
    }
    // 16-bit steps need only be even, and 8u ones anything; the plain and `_L` tags do not stand in for each other.
    const Image<Rvx16u> src16({40, 30}), dst16({20, 10});
    EXPECT_EQ(rvxiResizeAntialiasing_16u_C1R(src16.data(), 1001, dst16.data(), dst16.step(), {0, 0}, {5, 5},
                                             rvxBorderReplicate, nullptr, plain.spec(), work.data()),
              rvxStsBadStep);
    // The even step passes and the offset is refused next, so this step, far longer than a row of
    // the image, is never used to reach a pixel.
    EXPECT_EQ(rvxiResizeAntialiasing_16u_C1R(src16.data(), 1000, dst16.data(), dst16.step(), {20, 0}, {5, 5},
                                             rvxBorderReplicate, nullptr, plain.spec(), work.data()),
              rvxStsOutOfRange);
    const Image<Rvx8u> src8({40, 30}, 3), dst8({20, 10}, 3);
    // A row holds 20 * 3 = 60 bytes, and 61 is not a multiple of the pixel size but is accepted
    // all the same.
    EXPECT_EQ(rvxiResizeAntialiasing_8u_C3R(src8.data(), src8.step(), dst8.data(), 61, {0, 0}, {1, 1},
                                            rvxBorderReplicate, nullptr, plain.spec(), work.data()),
              rvxStsNoError);
    EXPECT_EQ(rvxiResizeAntialiasing_8u_C3R_L(src8.data(), src8.step(), dst8.data(), dst8.step(), {0, 0}, {1, 1},
                                              rvxBorderReplicate, nullptr, plain.spec(), work.data()),
              rvxStsBadSpec);
    EXPECT_EQ(rvxiResizeAntialiasing_8u_C3R(src8.data(), src8.step(), dst8.data(), dst8.step(), {0, 0}, {1, 1},
                                            rvxBorderReplicate, nullptr, wide.spec(), work.data()),
              rvxStsBadSpec);
}

/// Any tiling, and eight threads on one specification, give the bits of one call for the whole destination.
TEST(ResizeAntialiasing, TilesAndThreadsGiveTheSameBits) {
    for (const Filter& f : {kLanczosOf3, kCatmullRom, kTriangle}) {
        const Antialiased built(f, {301, 97}, {37, 41});
        const Image<Rvx8u> src({301, 97}, 4, randomValue<Rvx8u>);
        const Image<Rvx8u> whole({37, 41}, 4);
        // Sized for the whole destination, as are the threads' buffers below, which therefore also
        // hold their smaller tiles.
        const Buffer work(workBytesOf(built, {37, 41}, 4, false));
        ASSERT_EQ(rvxiResizeAntialiasing_8u_C4R(src.data(), src.step(), whole.data(), whole.step(), {0, 0}, {37, 41},
                                                rvxBorderReplicate, nullptr, built.spec(), work.data()),
                  rvxStsNoError);
        std::vector<Image<Rvx8u>> tiled(kThreads, Image<Rvx8u>({37, 41}, 4));
        // Calls write to their work buffer, so threads can share the specification but not this. A
        // deque builds the buffers in place and does not move earlier ones when it grows.
        std::deque<Buffer> works;
        for (int t = 0; t < kThreads; ++t) works.emplace_back(workBytesOf(built, {37, 41}, 4, false));
        runTogether([&](int t) {
            // Thread 0 uses tiles of 1 by 2 and thread 7 tiles of 22 by 9, so the threads cut the
            // destination at different columns and rows.
            const int width = 1 + t * 3, height = 2 + t;
            for (int y = 0; y < 41; y += height)
                for (int x = 0; x < 37; x += width) {
                    const RvxiPoint from = srcOffsetOf(built, {x, y}, false);
                    // The statuses are not looked at here; the comparison with `whole` after the
                    // threads have run is the check.
                    rvxiResizeAntialiasing_8u_C4R(src.data(from.x, from.y), src.step(), tiled[t].data(x, y),
                                                  tiled[t].step(), {x, y}, {width, height}, rvxBorderReplicate, nullptr,
                                                  built.spec(), works[t].data());
                }
        });
        for (const auto& image : tiled)
            expectPixels("tiled", image, [&](int x, int y, int c) { return whole(x, y, c); });
    }
}

/// Narrow tiles of twelve taps across a strong reduction: their columns' taps span less than a window of the 512-bit
/// back end, whose copy of them once overran its room. Called from the right, on sources and work buffers that end and
/// start at a page, each tiling gives the bits of the whole call.
TEST(ResizeAntialiasing, NarrowTilesOfManyTapsGiveTheWholeCall) {
    // From 75 to 25 columns neighbouring positions lie 3 source pixels apart and have 12 taps, so
    // a tile of three columns reads 12 + 2 * 3 = 18 source columns.
    const struct {
        Filter filter;
        RvxiSize src, dst, tile;
    } cases[] = {
        {kCatmullRom, {75, 45}, {25, 15}, {3, 15}},
        {kCatmullRom, {75, 45}, {25, 15}, {5, 15}},
        {{Kernel::cubic, 0, 0.75f}, {75, 45}, {25, 15}, {5, 3}},
        {kCatmullRom, {25, 25}, {8, 8}, {3, 8}},  // fourteen taps, whose tiles once took another walk on avx512
        // Sides of the frame too wide for a staged copy, whose narrow tiles once took the copy all the same.
        {kLanczosOf3, {127, 41}, {63, 20}, {1, 3}},
        {kLanczosOf3, {127, 41}, {63, 20}, {2, 20}},
    };
    for (const auto& c : cases)
        for (const Guard guard : {Guard::behind, Guard::inFront}) {
            SCOPED_TRACE(::testing::Message()
                         << c.src.width << "x" << c.src.height << " to " << c.dst.width << "x" << c.dst.height
                         << " in tiles of " << c.tile.width << "x" << c.tile.height);
            const Antialiased built(c.filter, {c.src.width, c.src.height}, {c.dst.width, c.dst.height});
            const Image<Rvx32f> src({c.src.width, c.src.height, 0, guard}, 4, randomValue<Rvx32f>);
            const Image<Rvx32f> whole({c.dst.width, c.dst.height}, 4), tiled({c.dst.width, c.dst.height, 0, guard}, 4);
            const Buffer work(workBytesOf(built, {c.dst.width, c.dst.height}, 4, false));
            ASSERT_EQ(rvxiResizeAntialiasing_32f_C4R(src.data(), src.step(), whole.data(), whole.step(), {0, 0}, c.dst,
                                                     rvxBorderReplicate, nullptr, built.spec(), work.data()),
                      rvxStsNoError);
            // Sized for one tile and not for the destination, so a tile that needs more room than
            // the query reports for it runs past the end of the block.
            const Buffer tileWork(workBytesOf(built, {c.tile.width, c.tile.height}, 4, false), guard);
            // The last tile comes first: 25 columns in tiles of 3 start at 24, then 21, down to 0.
            // A call that wrote past the right side of its tile would spoil a finished neighbour
            // that is not written again, and the comparison would show it. Going from the left,
            // the next tile would cover the damage.
            for (int y = 0; y < c.dst.height; y += c.tile.height)
                for (int x = (c.dst.width - 1) / c.tile.width * c.tile.width; x >= 0; x -= c.tile.width) {
                    const RvxiPoint from = srcOffsetOf(built, {x, y}, false);
                    ASSERT_EQ(rvxiResizeAntialiasing_32f_C4R(src.data(from.x, from.y), src.step(), tiled.data(x, y),
                                                             tiled.step(), {x, y}, c.tile, rvxBorderReplicate, nullptr,
                                                             built.spec(), tileWork.data()),
                              rvxStsNoError);
                }
            expectPixels("tiled", tiled, [&](int x, int y, int ch) { return whole(x, y, ch); });
        }
}

}  // namespace
}  // namespace rvx::test
