// Super-sampling: statuses, the reference arithmetic against a scalar model, the ratio bodies against exact means and
// worked values, tilings, threads and guarded memory.
#include <rvxip/resize.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include "geometry/resize/spec.h"
#include "support/support.h"
#include "support/threads.h"

namespace rvx::test {
namespace {

/// One export, behind the arguments of the `_L` form.
template <class T>
struct SuperExport {
    // The constructor reads the channel count out of the name, so this is declared, and thus set,
    // before `channels`.
    const char* name;
    int channels;
    bool wide;
    // Steps and points come in as 64 bits for both forms; the constructor's lambda narrows them
    // for the forms with int steps.
    std::function<RvxStatus(const T*, int64_t, T*, int64_t, RvxiPointL, AnySize, const RvxiResizeSpec*, Rvx8u*)> call;

    // Step, At and Size are deduced from the function's signature, so one constructor takes both
    // forms. The digit after "_C" gives the channels: "rvxiResizeSuper_8u_C3R_L" yields '3' - '0'
    // = 3. A name without "_C" would make strstr return null.
    template <class Step, class At, class Size>
    SuperExport(Named<RvxStatus(const T*, Step, T*, Step, At, Size, const RvxiResizeSpec*, Rvx8u*)> function)
        : name(function.name), channels(std::strstr(name, "_C")[2] - '0'), wide(sizeof(Step) == 8) {
        call = [function](const T* pSrc, int64_t srcStep, T* pDst, int64_t dstStep, RvxiPointL at, AnySize size,
                          const RvxiResizeSpec* pSpec, Rvx8u* pBuffer) {
            // The explicit casts are needed because braces reject a narrowing from int64_t to int.
            return function(pSrc, Step(srcStep), pDst, Step(dstStep), {decltype(At::x)(at.x), decltype(At::y)(at.y)},
                            size, pSpec, pBuffer);
        };
    }
};

// In each list the forms with int steps come before the `_L` forms. The test of zeros and
// infinities relies on this: it takes the first match by channels and pairs it with a Super that
// is not wide.
template <class T>
std::vector<SuperExport<T>> exportsOf();
template <>
std::vector<SuperExport<Rvx8u>> exportsOf() {
    return {RVX_NAMED(rvxiResizeSuper_8u_C1R),   RVX_NAMED(rvxiResizeSuper_8u_C3R),
            RVX_NAMED(rvxiResizeSuper_8u_C4R),   RVX_NAMED(rvxiResizeSuper_8u_C1R_L),
            RVX_NAMED(rvxiResizeSuper_8u_C3R_L), RVX_NAMED(rvxiResizeSuper_8u_C4R_L)};
}
template <>
std::vector<SuperExport<Rvx16u>> exportsOf() {
    return {RVX_NAMED(rvxiResizeSuper_16u_C1R),   RVX_NAMED(rvxiResizeSuper_16u_C3R),
            RVX_NAMED(rvxiResizeSuper_16u_C4R),   RVX_NAMED(rvxiResizeSuper_16u_C1R_L),
            RVX_NAMED(rvxiResizeSuper_16u_C3R_L), RVX_NAMED(rvxiResizeSuper_16u_C4R_L)};
}
template <>
std::vector<SuperExport<Rvx16s>> exportsOf() {
    return {RVX_NAMED(rvxiResizeSuper_16s_C1R),   RVX_NAMED(rvxiResizeSuper_16s_C3R),
            RVX_NAMED(rvxiResizeSuper_16s_C4R),   RVX_NAMED(rvxiResizeSuper_16s_C1R_L),
            RVX_NAMED(rvxiResizeSuper_16s_C3R_L), RVX_NAMED(rvxiResizeSuper_16s_C4R_L)};
}
template <>
std::vector<SuperExport<Rvx32f>> exportsOf() {
    return {RVX_NAMED(rvxiResizeSuper_32f_C1R),   RVX_NAMED(rvxiResizeSuper_32f_C3R),
            RVX_NAMED(rvxiResizeSuper_32f_C4R),   RVX_NAMED(rvxiResizeSuper_32f_C1R_L),
            RVX_NAMED(rvxiResizeSuper_32f_C3R_L), RVX_NAMED(rvxiResizeSuper_32f_C4R_L)};
}
const auto kExports8u = exportsOf<Rvx8u>();

/// Any value of the type, the extremes often.
template <class T>
T anyValue() {
    // Floats stay within 1000 either way, which suits the tolerance of roundsTheMean. For integers
    // about one draw in eight is the maximum.
    if constexpr (std::is_floating_point_v<T>) return randomIn<T>(-1000, 1000);
    else
        return randomIn(0, 7) == 0 ? std::numeric_limits<T>::max()
                                   : randomIn<T>(std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
}

/// Runs a test for every export of every integer type.
template <class Test>
void forEachExport(Test test) {
    // `test` is called with four different SuperExport types, so it has to be a generic lambda.
    // One pass makes 24 calls: four types, three channel counts, two forms.
    for (const auto& f : exportsOf<Rvx8u>()) test(f);
    for (const auto& f : exportsOf<Rvx16u>()) test(f);
    for (const auto& f : exportsOf<Rvx16s>()) test(f);
    for (const auto& f : exportsOf<Rvx32f>()) test(f);
}

/// A specification and a work buffer, each of exactly the reported size.
class Super {
public:
    // Queries the size, allocates, then initialises, in this order because each step needs the one
    // before. One extra byte in front shifts the specification off the start of the block, so its
    // address need not be aligned. The data type is 8u whatever the export under test; the same
    // specification serves the 16u, 16s and 32f calls.
    Super(AnySize src, AnySize dst, bool wide, Guard guard = Guard::inFront) : wide_(wide) {
        int64_t bytes[2] = {};
        EXPECT_EQ(rvxiResizeGetSize_L(src, dst, rvxDataType8u, rvxInterpSuper, 0, bytes, bytes + 1), rvxStsNoError);
        block_.emplace(1 + bytes[0], guard);
        EXPECT_EQ(
            wide ? rvxiResizeSuperInit_L(src, dst, rvxDataType8u, spec()) : rvxiResizeSuperInit_8u(src, dst, spec()),
            rvxStsNoError);
    }

    RvxiResizeSpec* spec() const { return reinterpret_cast<RvxiResizeSpec*>(block_->data() + 1); }
    const RvxiResizeSpec& fields() const { return resize::specIn(spec()); }

    Buffer work(AnySize tile, int channels, Guard guard = Guard::behind) const {
        return Buffer(workBytes(tile, channels), guard);
    }

    // Calls the query of the matching form. One of `narrow` and `bytes` stays 0, so their sum is
    // the reported size. Positive statuses pass, as the tests also ask for tiles larger than the
    // destination, such as 25 x 12 for one of 20 x 10.
    int64_t workBytes(AnySize tile, int channels) const {
        int narrow = 0;
        int64_t bytes = 0;
        EXPECT_GE(wide_ ? rvxiResizeGetBufferSize_L(spec(), tile, channels, &bytes)
                        : rvxiResizeGetBufferSize_8u(spec(), tile, channels, &narrow),
                  0);
        return bytes + narrow;
    }

    // Gives the source pixel to which the caller must move its source pointer for a tile at (x,
    // y); the sum picks the form that was called, as in workBytes.
    RvxiPointL srcOffset(int64_t x, int64_t y) const {
        RvxiPoint narrow = {};
        RvxiPointL offset = {};
        EXPECT_EQ(wide_ ? rvxiResizeGetSrcOffset_L(spec(), {x, y}, &offset)
                        : rvxiResizeGetSrcOffset_8u(spec(), {int(x), int(y)}, &narrow),
                  rvxStsNoError);
        return {offset.x + narrow.x, offset.y + narrow.y};
    }

private:
    bool wide_;
    std::optional<Buffer> block_;
};

/// The arithmetic that the reference bodies state, one value at a time, in the current rounding mode.
class Model {
public:
    // Keeps pointers into the specification's tables, so the specification must outlive the model.
    // `laneSumsOnly` is set when the number of rows is unchanged: one channel then takes the
    // sixteen lanes even for two to four taps.
    Model(const RvxiResizeSpec& spec, int channels, bool laneSumsOnly)
        : x_(spec.axisX), y_(spec.axisY), channels_(channels), laneSumsOnly_(laneSumsOnly) {}

    /// Destination pixel (i, j), channel ch, of source(column, row, channel).
    template <class Source>
    float value(int64_t i, int64_t j, int ch, Source source) const {
        // Two passes: the rows are summed per column, then the columns are weighted. A period of d
        // destination pixels covers s source columns. For 7:4 with three taps, pixel 5 lies in the
        // second period, so its columns count from 5 / 4 * 7 = 7 and its table entries from 5 % 4
        // * 3 = 3.
        const auto sums = [&](int64_t column) { return columnSum(column, j, ch, source); };
        const int64_t base = i / x_.d * x_.s, entry = i % x_.d * x_.taps, taps = x_.taps;
        std::vector<float> a(taps), w(taps);
        // Taps of weight 0 are read and multiplied too, so their index must name a column of the
        // source, and an infinity there becomes NaN.
        for (int64_t t = 0; t < taps; ++t) a[t] = sums(base + x_.index[entry + t]), w[t] = x_.weight[entry + t];
        const float norm = x_.quotient * y_.quotient;
        // These orders differ from the lanes only in rounding, but the tests compare exact values
        // and aim at halves: for 7:6 over 2:1, column sums 213 and 157 give (5/6 * 213 + 1/3 *
        // 157) * 3/7 = 98.5, where the last bit decides between 98 and 99.
        if (!laneSumsOnly_ && channels_ == 1 && taps >= 2 && taps <= 4) {
            if (taps == 2) return norm * std::fma(w[0], a[0], a[1] * w[1]);
            if (taps == 3) return std::fma(norm, std::fma(w[1], a[1], a[2] * w[2]), (norm * w[0]) * a[0]);
            return norm * std::fma(w[3], a[3], std::fma(w[2], a[2], std::fma(w[0], a[0], a[1] * w[1])));
        }
        // Sixteen lanes; whole blocks of 32 in two sets for one channel; from many taps, blocks from the first
        // 64-byte boundary of the weights.
        const bool aligns = channels_ == 1 ? taps > 2000 : taps >= 2400;
        // Floats up to the next boundary: a weight 48 bytes past one leaves (64 - 48) / 4 = 4, and
        // a weight on a boundary leaves 0.
        const int64_t lead = aligns ? (-reinterpret_cast<uintptr_t>(x_.weight + entry) & 63) / 4 : 0;
        float first[16] = {}, second[16] = {};
        int64_t t = 0;
        for (; t < lead; ++t) first[t] = std::fma(w[t], a[t], first[t]);
        // The end of the whole blocks of 32. With 40 taps and no lead it is 32 for one channel:
        // entries 0 to 15 go to `first`, 16 to 31 to `second`, and after the merge entries 32 to
        // 39 go on in lanes 0 to 7. For three and four channels it equals `lead`, so the loop of
        // blocks is skipped and sixteen lanes take the rest.
        const int64_t blocks = channels_ == 1 ? taps - (taps - lead) % 32 : lead;
        for (; t < blocks; ++t) {
            const int64_t u = t - lead;
            float& lane = u % 32 < 16 ? first[u % 16] : second[u % 16];
            lane = std::fma(w[t], a[t], lane);
        }
        if (blocks > lead)
            for (int l = 0; l < 16; ++l) first[l] = first[l] + second[l];
        for (; t < taps; ++t) first[(t - blocks) % 16] = std::fma(w[t], a[t], first[(t - blocks) % 16]);
        float m[8];
        // The lanes are folded in a fixed order: l with l + 8, then the odd and the even ones
        // apart. Float addition is not associative, so another order can change the last bit.
        for (int l = 0; l < 8; ++l) m[l] = first[l] + first[l + 8];
        const float sum = ((m[7] + m[1]) + (m[5] + m[3])) + ((m[6] + m[0]) + (m[4] + m[2]));
        return norm * sum;
    }

    /// The rows under destination row j summed in source column `column`, channel ch.
    template <class Source>
    float columnSum(int64_t column, int64_t j, int ch, Source source) const {
        float acc = 0;
        const int64_t base = j / y_.d * y_.s, entry = j % y_.d * y_.taps;
        // Unlike the horizontal pass, a weight of 0 skips its row, so the row is not read and an
        // infinity there adds nothing. Since `acc` starts at +0, rows of negative zeros sum to +0
        // in the modes used here.
        for (int64_t t = 0; t < y_.taps; ++t)
            if (const float w = y_.weight[entry + t]; w != 0)
                acc = std::fma(w, float(source(column, base + y_.index[entry + t], ch)), acc);
        return acc;
    }

private:
    // One direction of the reduced ratio s:d with its tables, read as `taps` entries for each of
    // the d phases. `taps` and `quotient` are computed from `s` and `d`, so those two are declared
    // first.
    struct Axis {
        int64_t s, d, taps;
        const int32_t* index;
        const float* weight;
        // Divided when the model is built and rounded in the mode of that moment: build a model
        // after setting the mode under which its values are compared.
        float quotient;
        explicit Axis(const RvxiResizeAxis& axis)
            : s(axis.srcReduced),
              d(axis.dstReduced),
              taps(resize::superTaps(s, d)),
              index(axis.pIndex),
              weight(axis.pWeight),
              quotient(float(d) / float(s)) {}
    };
    Axis x_, y_;
    int channels_;
    bool laneSumsOnly_;
};

/// Rounded in the current mode and saturated.
template <class T>
T toValue(float v) {
    using Range = std::numeric_limits<T>;
    // Rounds first, then clamps: 98.5 gives 98 to nearest and 99 upward, and 300 gives 255 for 8u.
    // The limits of the 8-bit and 16-bit types are exact in single precision.
    if constexpr (std::is_floating_point_v<T>) return v;
    else return T(std::clamp(std::nearbyint(v), float(Range::min()), float(Range::max())));
}

/// Resizes the whole image in tiles of `tile` pixels, each source pointer where the query puts it.
template <class T>
void resizeInTiles(const SuperExport<T>& f, const Super& super, const Image<T>& src, const Image<T>& dst,
                   AnySize wanted) {
    // Clipped, since a tile larger than the whole destination makes the call return
    // rvxStsSizeReduced. Tiles that run over the edge keep their full size and still expect
    // rvxStsNoError: at width 60 with tiles of 57, the second call starts at 57 and has 3 columns
    // left.
    const AnySize tile = {std::min<int64_t>(wanted.width, dst.width()), std::min<int64_t>(wanted.height, dst.height())};
    const Buffer work = super.work(tile, f.channels);
    for (int64_t y = 0; y < dst.height(); y += tile.height)
        for (int64_t x = 0; x < dst.width(); x += tile.width) {
            const RvxiPointL from = super.srcOffset(x, y);
            ASSERT_EQ(f.call(src.data(int(from.x), int(from.y)), src.step(), dst.data(int(x), int(y)), dst.step(),
                             {x, y}, tile, super.spec(), work.data()),
                      rvxStsNoError)
                << f.name;
        }
}

/// Ratios that no body of their own serves, or whose body gives the reference bits.
struct Case {
    Shape src, dst;
    AnySize tile = {1 << 20, 1 << 20};
    bool roundsToNearest = false;  ///< Whatever the caller's mode.
};
const Case kReferenceCases[] = {
    {{70, 9}, {60, 3}},  // 7:6 two taps, vertical 3:1
    {{35, 8, 0, Guard::inFront}, {20, 4}, {7, 3}},  // 7:4, three taps with a filler
    {{50, 12, 1}, {15, 5}, {4, 2}},  // 10:3, four taps
    {{47, 5, 2, Guard::inFront, 0, true}, {13, 2}},  // 47:13, five taps
    {{400, 4}, {20, 3}, {3, 2}},  // 20:1, lanes l and l + 16
    {{160, 3}, {4, 2}},  // 40:1, two sets of lanes
    {{4005, 3}, {2, 1}},  // 4005:2, the lanes start at a boundary of the weights
    {{192, 108}, {137, 77}, {33, 40}},  // as 1920 to 1366 x 768
    {{90, 30, 0, Guard::behind, 1}, {90, 13}, {31, 6}},  // vertical only
    {{21, 140}, {21, 2}, {8, 1}},  // vertical only, 70 taps
    {{91, 7}, {26, 7}, {9, 4}},  // horizontal only, 7:2 without its body
    {{24, 20}, {12, 10}, {5, 3}, true},  // 2:1 on both axes, in integers for one channel
    {{24, 21}, {12, 7}, {5, 3}},  // 2:1 on the float path
    {{33, 9}, {22, 6}, {5, 4}},  // 3:2
    {{9, 4}, {9, 4}, {4, 3}},  // copied
    // Periods enough for sixteen at a time, on both sides of partial ones
    {{140, 9}, {120, 4}, {57, 3}},  // 7:6
    {{112, 6}, {64, 3}, {37, 2}},  // 7:4
    {{70, 5}, {35, 5}, {33, 2}},  // horizontal only, 2:1
    {{103, 3}, {61, 3}, {41, 3}},  // horizontal only, 103:61
    {{100, 3}, {60, 3}, {41, 3}},  // horizontal only, 5:3
};

// Compares each pixel exactly with Model, once rounding to nearest and once upward, so that a body
// with other steps or another order of them is likely to show. The mode is set before both the
// calls and the model, as each rounds in it.
TEST(ResizeSuper, GenericVerticalAndHorizontalBodiesMatchTheModel) {
    forEachExport([]<class T>(const SuperExport<T>& f) {
        for (const Case& c : kReferenceCases)
            for (const int rounding : {FE_TONEAREST, FE_UPWARD}) {
                if (sizeof(T) > 1 && (c.src.oddBytes || c.dst.oddBytes)) continue;  // steps of whole elements only
                SCOPED_TRACE(testing::Message() << f.name << " " << c.src << " " << c.dst << " " << rounding);
                const Super super({c.src.width, c.src.height}, {c.dst.width, c.dst.height}, f.wide);
                const Image<T> src(c.src, f.channels, anyValue<T>), dst(c.dst, f.channels);
                const CallerRounding mode(rounding);
                resizeInTiles(f, super, src, dst, c.tile);
                const bool rowsKept = c.src.height == c.dst.height;
                const Model model(super.fields(), f.channels, rowsKept);
                const bool copies = rowsKept && c.src.width == c.dst.width;
                expectPixels(f.name, dst, [&](int x, int y, int ch) {
                    if (copies) return src(x, y, ch);
                    // The integer body for one channel of 8u rounds to nearest in either mode, and
                    // the model follows by switching the mode. Four bytes sum to at most 1020 and
                    // the factor is 1/4, so the last rounding is the one step where the mode
                    // matters.
                    const bool inIntegers = c.roundsToNearest && f.channels == 1 && sizeof(T) == 1;
                    const CallerRounding nearest(inIntegers ? FE_TONEAREST : rounding);
                    return toValue<T>(
                        model.value(x, y, ch, [&](int64_t i, int64_t j, int k) { return src(int(i), int(j), k); }));
                });
            }
    });
}

/// The mean of the source area under destination pixel (i, j), exactly.
template <class T>
long double exactMean(const Image<T>& src, AnySize dst, int64_t i, int64_t j, int ch) {
    // Length of the overlap, 0 where there is none. For 3:2, destination pixel 1 spans [3/2, 6/2):
    // source pixel 1 gives 0.5 and source pixel 2 gives 1.
    const auto cover = [](int64_t p, int64_t from, int64_t to, int64_t d) {
        // [p, p + 1) against [from / d, to / d)
        return std::max<long double>(
            0, std::min<long double>(p + 1, (long double)to / d) - std::max<long double>(p, (long double)from / d));
    };
    const int64_t w = src.width(), h = src.height();
    long double sum = 0;
    // The upper bounds include the pixel at the end of the span. Where the end is whole, as at 6 /
    // 2 = 3, that pixel has no overlap, and the min keeps it within the image.
    for (int64_t y = j * h / dst.height; y <= std::min(h - 1, (j + 1) * h / dst.height); ++y)
        for (int64_t x = i * w / dst.width; x <= std::min(w - 1, (i + 1) * w / dst.width); ++x)
            sum += cover(x, i * w, (i + 1) * w, dst.width) * cover(y, j * h, (j + 1) * h, dst.height) *
                   src(int(x), int(y), ch);
    return sum * dst.width * dst.height / (w * h);
}

/// Whether a result is the mean rounded to nearest, or either neighbour where the mean lies next to a half: closer
/// than single precision keeps values of the type.
template <class T>
bool roundsTheMean(T result, long double mean) {
    using Range = std::numeric_limits<T>;
    if constexpr (std::is_floating_point_v<T>) return std::abs(result - mean) <= 2e-3L + 1e-5L * std::abs(mean);
    const long double below = std::floor(mean), near = sizeof(T) == 1 ? 1e-3L : 0.05L;
    // A 16-bit mean of 100.47 is within 0.05 of the half, so 100 and 101 both pass; for 8 bits the
    // margin is 0.001 and 100 is required. Further from a half nearbyint decides, so the caller
    // must be in the round-to-nearest mode.
    if (std::abs(mean - below - 0.5L) < near) return result == below || result == below + 1;
    return result == std::clamp<long double>(std::nearbyint(mean), Range::min(), Range::max());
}

// Both sides are multiples of the ratio, so it reduces to the listed one, and random tiles cut the
// periods at any phase. The check is roundsTheMean and not Model, because a body may use other
// weights and orders than the tables inside whole periods: next to a half the result can depend on
// the tiling.
TEST(ResizeSuper, RatioBodiesRoundTheMean) {
    const int ratios[][2] = {{2, 1}, {3, 2}, {4, 3}, {5, 4},  {6, 5}, {9, 8}, {3, 1}, {5, 2},
                             {5, 3}, {7, 3}, {9, 4}, {10, 7}, {4, 1}, {7, 2}, {8, 3}, {8, 1}};
    const int vertical[][2] = {{2, 1}, {3, 2}, {5, 3}, {7, 1}};
    forEachExport([&]<class T>(const SuperExport<T>& f) {
        for (const auto& r : ratios)
            for (const auto& v : vertical) {
                const int periods = randomIn(1, 40), rowPeriods = randomIn(1, 4);
                const Shape srcShape = {r[0] * periods, v[0] * rowPeriods, randomIn(0, 3), Guard::inFront};
                const Shape dstShape = {r[1] * periods, v[1] * rowPeriods, randomIn(0, 3)};
                SCOPED_TRACE(testing::Message() << f.name << " " << srcShape << " " << dstShape);
                const Super super({srcShape.width, srcShape.height}, {dstShape.width, dstShape.height}, f.wide);
                const Image<T> src(srcShape, f.channels, anyValue<T>);
                const Image<T> dst(dstShape, f.channels);
                resizeInTiles(f, super, src, dst, {randomIn(1, dstShape.width), randomIn(1, dstShape.height)});
                for (int y = 0; y < dst.height(); ++y)
                    for (int x = 0; x < dst.width(); ++x)
                        for (int ch = 0; ch < f.channels; ++ch) {
                            const long double mean = exactMean(src, {dst.width(), dst.height()}, x, y, ch);
                            ASSERT_TRUE(roundsTheMean(dst(x, y, ch), mean))
                                << x << ", " << y << ", " << ch << ": " << int(dst(x, y, ch)) << " for "
                                << double(mean);
                        }
            }
    });
}

/// What the 32f bodies of three and four channels state for whole periods, before the factor, over the columns p(i)
/// of one period and one channel. `paired` tells a period of a pair (4:1: a pixel of a pair) from one left over.
float wholeSum32f(int channels, int s, int d, const std::function<float(int)>& p, int j, bool paired, int ch) {
    using std::fma;
    // `c` and `c2` lie one step below the floats nearest 1/3 and 2/3. 1 - c needs no rounding and
    // gives 0x3F2AAAAB, one step above `c2`, so the two versions of two thirds are not
    // interchangeable.
    const float c = std::bit_cast<float>(0x3EAAAAAAu), c2 = std::bit_cast<float>(0x3F2AAAAAu), c1 = 1.0f - c;
    // The key packs the ratio: 3:2 is 302, 10:7 is 1007. The ratios of this switch are shared by
    // the channel counts; the later ones split by channels and hold one expression per phase j.
    switch (s * 100 + d) {
    case 201: return p(0) + p(1);
    case 301: return (p(0) + p(1)) + p(2);
    case 401: return paired ? (p(0) + p(1)) + (p(2) + p(3)) : ((p(0) + p(1)) + p(2)) + p(3);
    case 302:
        if (j == 1) return fma(0.5f, p(1), p(2));
        // Halving is inexact only for subnormal results, so the fused and the separate form differ
        // there alone; the test's images of tiny values tell them apart.
        return channels == 4 || !paired ? fma(0.5f, p(1), p(0)) : p(0) + 0.5f * p(1);
    }
    if (channels == 3) {
        switch (s * 100 + d) {
        case 502:
            if (j == 0) return fma(0.5f, p(2), p(0) + p(1));
            // Channel 0 adds the two whole columns first, channels 1 and 2 add them one after the
            // other; the orders round differently.
            return ch == 0 ? fma(0.5f, p(2), p(3) + p(4)) : fma(0.5f, p(2), p(3)) + p(4);
        case 503: {
            const float v[] = {p(0) + c2 * p(1), fma(c, p(3), fma(c, p(1), p(2))), fma(c2, p(3), p(4))};
            return v[j];
        }
        case 703: {
            const float v[] = {fma(c, p(2), p(0) + p(1)), fma(c2, p(4), fma(c2, p(2), p(3))),
                               p(6) + fma(c, p(4), p(5))};
            return v[j];
        }
        }
        // (q + 1):q, each pixel (u, v) times columns j and j + 1; 4:3 with the thirds below the nearest
        const auto weight = [&](int k) {
            if (k == 0 || k == d) return 1.0f;
            if (d == 3) return k == 1 ? c : c2;
            return float(double(k) / d);
        };
        // For 5:4, pixel 1 takes weight(3) = 0.75 of column 1 and weight(2) = 0.5 of column 2, in
        // all 1.25 columns. The second product is rounded by itself, the first is fused.
        return fma(weight(d - j), p(j), p(j + 1) * weight(j + 1));
    }
    // Sevenths for 10:7. A term fma(-a, p, p) stands for p * (1 - 3/7), or 4/7 of a column: pixel
    // 1 spans [10/7, 20/7), which is 4/7 of column 1 and 6/7 of column 2.
    const float a = float(3.0 / 7), b = float(6.0 / 7), t = float(2.0 / 7);
    switch (s * 100 + d) {
    case 403: {
        // The middle pixel needs 2/3 of both its columns; that weight is left to factor32f.
        const float v[] = {fma(c, p(1), p(0)), p(1) + p(2), fma(c, p(2), p(3))};
        return v[j];
    }
    case 504: {
        // Phases 1 and 2 are doubled: the weights 0.75 and 0.5 appear as 1.5 and 1, and factor32f
        // halves the factor in return.
        const float v[] = {fma(0.25f, p(1), p(0)), fma(1.5f, p(1), p(2)), fma(1.5f, p(3), p(2)),
                           fma(0.25f, p(3), p(4))};
        return v[j];
    }
    case 605: {
        // The middle pixel adds its two columns first and takes 0.4 of the sum away, instead of
        // forming two products with 0.6.
        const float m = p(2) + p(3), f = float(0.2), g = float(0.4);
        const float v[] = {fma(f, p(1), p(0)), fma(-f, p(1), fma(g, p(2), p(1))), fma(-g, m, m),
                           fma(-f, p(4), fma(g, p(3), p(4))), fma(f, p(4), p(5))};
        return v[j];
    }
    case 908: {
        // Phases 1 to 6 are divided by their smaller weight, which factor32f puts back: phase 1
        // needs 0.875 and 0.25, written as 3.5 and 1 times 0.25.
        const float v[] = {fma(0.125f, p(1), p(0)), fma(3.5f, p(1), p(2)),  fma(2.0f, p(2), p(3)),
                           fma(1.25f, p(3), p(4)),  fma(1.25f, p(5), p(4)), fma(2.0f, p(6), p(5)),
                           fma(3.5f, p(7), p(6)),   fma(0.125f, p(7), p(8))};
        return v[j];
    }
    case 502: {
        const float v[] = {fma(0.5f, p(2), p(1)) + p(0), fma(0.5f, p(2), p(4)) + p(3)};
        return v[j];
    }
    case 702: {
        // A pair groups columns 0 with 2 and 1 with half of 3, a period left over groups
        // neighbours; the sum is the same on paper, the rounding is not.
        const float v[] = {paired ? (p(0) + p(2)) + fma(0.5f, p(3), p(1)) : fma(0.5f, p(3), p(0)) + (p(1) + p(2)),
                           paired ? (p(4) + p(6)) + fma(0.5f, p(3), p(5)) : fma(0.5f, p(3), p(4)) + (p(5) + p(6))};
        return v[j];
    }
    case 503: {
        const float v[] = {p(0) + fma(-c, p(1), p(1)), fma(c, p(1) + p(3), p(2)), p(4) + fma(-c, p(3), p(3))};
        return v[j];
    }
    case 703: {
        const float v[] = {fma(c, p(2), p(1)) + p(0), fma(c1, p(2) + p(4), p(3)), fma(c, p(4), p(6)) + p(5)};
        return v[j];
    }
    case 904: {
        const float v[] = {fma(0.25f, p(2), p(1)) + p(0), fma(0.75f, p(2), fma(0.5f, p(4), p(3))),
                           fma(0.75f, p(6), fma(0.5f, p(4), p(5))), fma(0.25f, p(6), p(8)) + p(7)};
        return v[j];
    }
    case 1007: {
        const float v[] = {fma(a, p(1), p(0)),
                           fma(-a, p(1), fma(b, p(2), p(1))),
                           fma(1.0f - b, p(2), fma(t, p(4), p(3))),
                           fma(-t, p(4), p(4)) + fma(-t, p(5), p(5)),
                           fma(1.0f - b, p(7), fma(t, p(5), p(6))),
                           fma(-a, p(8), fma(b, p(7), p(8))),
                           fma(a, p(8), p(9))};
        return v[j];
    }
    case 803: {
        const float v[] = {fma(c1, p(2), p(0)) + p(1), fma(c, p(2), p(3)) + fma(c, p(5), p(4)),
                           fma(c1, p(5), p(7)) + p(6)};
        return v[j];
    }
    }
    ADD_FAILURE() << "no forms for " << s << ":" << d;
    return 0;
}

/// The factor of phase j: four channels take some of the weights into it.
float factor32f(int channels, int s, int d, float scale, int j) {
    // The correction is multiplied into `scale` before the sum is, as in (scale * 0.5) * sum, so
    // its rounding falls on the factor. One and three channels keep their weights in the sums.
    if (channels != 4) return scale;
    if (s == 4 && d == 3 && j == 1) return scale * std::bit_cast<float>(0x3F2AAAAAu);
    if (s == 5 && d == 4 && (j == 1 || j == 2)) return scale * 0.5f;
    if (s == 9 && d == 8) return scale * std::array{1.0f, 0.25f, 0.375f, 0.5f, 0.5f, 0.375f, 0.25f, 1.0f}[j];
    return scale;
}

/// A pixel of a period that the tile enters (`leading`) or leaves, from the tables or, where a ratio has one source
/// pixel to split, from fixed formulas.
float partialSum32f(int s, int d, const std::function<float(int)>& p, const int32_t* index, const float* w,
                    bool leading) {
    using std::fma;
    if (d == 2) {  // the leading pixel is always phase 1, the trailing one phase 0
        if (s == 3) return leading ? fma(0.5f, p(1), p(2)) : fma(0.5f, p(1), p(0));
        if (s == 5) return leading ? fma(0.5f, p(2), p(3)) + p(4) : fma(0.5f, p(2), p(0) + p(1));
        return leading ? fma(0.5f, p(3), p(4)) + (p(5) + p(6)) : fma(0.5f, p(3), p(0)) + (p(1) + p(2));
    }
    // Columns come through the table here, so a filler of weight 0 is multiplied like the rest.
    // Entering and leaving pixels take the same taps in different orders. Ratios s:1 do not get
    // here, as a period of one pixel is whole in any tile.
    const auto a = [&](int k) { return p(index[k]); };
    const int taps = int(resize::superTaps(s, d));
    if (taps == 2) return leading ? fma(w[1], a(1), w[0] * a(0)) : fma(w[0], a(0), w[1] * a(1));
    if (taps == 3)
        return leading ? fma(w[0], a(0), fma(w[1], a(1), w[2] * a(2))) : fma(w[2], a(2), fma(w[0], a(0), w[1] * a(1)));
    return leading ? fma(w[2], a(2), fma(w[1], a(1), fma(w[3], a(3), w[0] * a(0))))
                   : fma(w[1], a(1), fma(w[0], a(0), fma(w[2], a(2), w[3] * a(3))));
}

TEST(ResizeSuper, FloatRatioBodiesFollowTheirForms) {
    // Indexed by channels / 4: entry 0 for three channels, entry 1 for four. The lists match those
    // of takesTheReference, and a ratio added here needs its form in wholeSum32f.
    const std::vector<std::pair<int, int>> colourRatios[] = {
        {{2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {9, 8}, {3, 1}, {5, 2}, {5, 3}, {7, 3}, {4, 1}},
        {{2, 1},
         {3, 2},
         {4, 3},
         {5, 4},
         {6, 5},
         {9, 8},
         {3, 1},
         {5, 2},
         {5, 3},
         {7, 3},
         {9, 4},
         {10, 7},
         {4, 1},
         {7, 2},
         {8, 3}}};
    const int vertical[][2] = {{2, 1}, {3, 2}, {7, 3}};
    // Some images of subnormal values, whose halves are inexact.
    bool tiny = false;
    // Reads `tiny` by reference at each draw, so the flag has to be set before the image is built.
    const auto value = [&] {
        return tiny ? randomIn(-99, 99) * std::numeric_limits<float>::denorm_min() : randomIn(-1000.0f, 1000.0f);
    };
    for (const auto& f : exportsOf<Rvx32f>()) {
        const auto& ratios = f.channels == 1 ? std::vector<std::pair<int, int>>{{3, 2}} : colourRatios[f.channels / 4];
        for (const auto& [s, d] : ratios)
            for (const auto& v : vertical)
                for (const int rounding : {FE_TONEAREST, FE_UPWARD}) {
                    const int periods = randomIn(1, 20), rowPeriods = randomIn(1, 3);
                    const Shape srcShape = {s * periods, v[0] * rowPeriods, randomIn(0, 3), Guard::inFront};
                    const Shape dstShape = {d * periods, v[1] * rowPeriods, randomIn(0, 3)};
                    SCOPED_TRACE(testing::Message() << f.name << " " << srcShape << " " << dstShape << " " << rounding);
                    const Super super({srcShape.width, srcShape.height}, {dstShape.width, dstShape.height}, f.wide);
                    tiny = randomIn(0, 2) == 0;
                    const Image<float> src(srcShape, f.channels, value), dst(dstShape, f.channels);
                    const AnySize tile = {randomIn(1, dstShape.width), randomIn(1, dstShape.height)};
                    const CallerRounding mode(rounding);
                    resizeInTiles(f, super, src, dst, tile);
                    const RvxiResizeSpec& spec = super.fields();
                    const Model model(spec, f.channels, false);
                    const float scale = float(d) / float(s) * (float(v[1]) / float(v[0]));
                    const int taps = int(resize::superTaps(s, d));
                    for (int y = 0; y < dst.height(); ++y)
                        for (int x = 0; x < dst.width(); ++x)
                            for (int ch = 0; ch < f.channels; ++ch) {
                                const int offX = x / int(tile.width) * int(tile.width);
                                const int end = std::min(offX + int(tile.width), dst.width());
                                const int period = x / d, j = x % d;
                                const auto p = [&](int i) {
                                    return model.columnSum(period * s + i, y, ch, [&](int64_t c, int64_t r, int k) {
                                        return src(int(c), int(r), k);
                                    });
                                };
                                float expected;
                                if (period * d >= offX && (period + 1) * d <= end) {
                                    // `first` is the first whole period, rounded up: for d = 3 and
                                    // a tile from 4 to 14 it is (4 + 2) / 3 = 2, and 14 / 3 - 2 =
                                    // 2 periods are whole, pixels 6 to 11.
                                    const int first = (offX + d - 1) / d, count = end / d - first;
                                    // Whole periods are counted off from `first` in groups of two,
                                    // or of four for one channel, and those left at the end use
                                    // the unpaired form. With five periods in groups of two, the
                                    // fifth is left over.
                                    const bool paired = period - first < count - count % (f.channels == 1 ? 4 : 2);
                                    expected = factor32f(f.channels, s, d, scale, j) *
                                               wholeSum32f(f.channels, s, d, p, j, paired, ch);
                                } else {
                                    // The tables hold `taps` entries per phase, so phase j starts
                                    // at j * taps. A period that begins before the tile is being
                                    // entered; otherwise the tile ends inside it.
                                    expected = scale * partialSum32f(s, d, p, spec.axisX.pIndex + j * taps,
                                                                     spec.axisX.pWeight + j * taps, period * d < offX);
                                }
                                // Compares bit patterns, so that +0 and -0 differ, which a
                                // comparison of floats would let pass.
                                ASSERT_EQ(std::bit_cast<uint32_t>(dst(x, y, ch)), std::bit_cast<uint32_t>(expected))
                                    << x << ", " << y << ", " << ch << " in a tile from " << offX;
                            }
                }
    }
}

/// A resize of an image in one call, or of one tile of it, with every channel alike; gives row `row` of the tile.
std::vector<int> resized(const std::vector<std::vector<int>>& rows, AnySize dstSize, int64_t offX = 0,
                         int64_t width = 0, int channels = 1, int row = 0) {
    const Image<Rvx8u> src({int(rows[0].size()), int(rows.size())}, channels,
                           [&](int x, int y, int) { return rows[y][x]; });
    const Image<Rvx8u> dst({int(dstSize.width), int(dstSize.height)}, channels);
    const Super super({src.width(), src.height()}, dstSize, false);
    // A width of 0 stands for the whole destination; otherwise the tile has `width` columns from
    // offX, which is how the tests force a partial period.
    const AnySize tile = {width ? width : dstSize.width, dstSize.height};
    const Buffer work = super.work(tile, channels);
    const RvxiPointL from = super.srcOffset(offX, 0);
    const auto function = channels == 1   ? rvxiResizeSuper_8u_C1R
                          : channels == 3 ? rvxiResizeSuper_8u_C3R
                                          : rvxiResizeSuper_8u_C4R;
    EXPECT_EQ(function(src.data(int(from.x)), src.step(), dst.data(int(offX)), dst.step(), {int(offX), 0}, tile,
                       super.spec(), work.data()),
              rvxStsNoError);
    std::vector<int> values;
    for (int64_t x = offX; x < offX + tile.width; ++x) {
        for (int ch = 1; ch < channels; ++ch) EXPECT_EQ(dst(int(x), row, ch), dst(int(x), row, 0));
        values.push_back(dst(int(x), row, 0));
    }
    return values;
}

TEST(ResizeSuper, BodiesKeepTheirOrdersWorkedByHand) {
    using Row = std::vector<int>;
    // The two-tap and three-tap orders of the generic body reach the exact halves, which round to even.
    EXPECT_EQ(resized({{10, 106, 78, 50, 60, 70, 80}, {10, 107, 79, 50, 60, 70, 80}}, {6, 1}),
              (Row{24, 98, 66, 56, 67, 79}));
    // Column sums 70 and 329 give the first pixel: (70 + 0.75 * 329) * 2/7 = 90.5, which goes to
    // the even 90.
    EXPECT_EQ(resized({{57, 145, 78, 69, 239, 45, 25}, {13, 184, 119, 39, 255, 9, 173}}, {4, 1}),
              (Row{90, 95, 160, 68}));
    // Halving both axes in integers.
    for (const int rounding : {FE_TONEAREST, FE_UPWARD}) {
        const CallerRounding mode(rounding);
        // The blocks sum to 2, 5, 6 and 10, so the means are 0.5, 1.25, 1.5 and 2.5, rounded to 0,
        // 1, 2 and 2. Rounding upward would give 1, 2, 2 and 3, so a body that follows the
        // caller's mode fails.
        EXPECT_EQ(resized({{0, 0, 1, 1, 1, 1, 2, 2}, {1, 1, 1, 2, 2, 2, 3, 3}}, {4, 1}), (Row{0, 1, 2, 2}));
    }
    // 6:5: the third pixel of a lone whole period is 0.6 (1 + 5), in a pair 0.6 * 1 + 0.6 * 5.
    const Row sixToFive = {0, 0, 1, 2, 0, 0}, underneath = {0, 0, 0, 3, 0, 0};
    // 3.6 * 5/12 is 1.5 on paper, so the last bit decides: the lone period reaches the half and
    // goes to 2, while the separate products of a pair end below it and give 1.
    EXPECT_EQ(resized({sixToFive, underneath}, {5, 1})[2], 2);
    Row twice = sixToFive, twiceUnder = underneath;
    twice.insert(twice.end(), sixToFive.begin(), sixToFive.end());
    twiceUnder.insert(twiceUnder.end(), underneath.begin(), underneath.end());
    EXPECT_EQ(resized({twice, twiceUnder}, {10, 1})[2], 1);
    // 4:3 with thirds below the nearest: 0 and 6 give 1 in a whole period and 2 from the tables; 4 and 10 give 3 in
    // a group of four periods and 4 in a period left over.
    EXPECT_EQ(resized({{0, 0, 6, 0}, {0, 0, 0, 0}}, {3, 1})[1], 1);
    // Pixel 1 alone is a tile in mid-period, so the tables apply: 2/3 * 6 * 3/8 = 1.5 goes to the
    // even 2.
    EXPECT_EQ(resized({{0, 0, 6, 0, 0, 0, 6, 0}, {0, 0, 0, 0, 0, 0, 0, 0}}, {6, 1}, 1, 1)[0], 2);
    // 2/3 * (4 + 10) * 3/8 = 3.5: a result that keeps the half goes to the even 4, one just below
    // it to 3.
    EXPECT_EQ(resized({{0, 4, 10, 0}, {0, 0, 0, 0}}, {3, 1})[1], 4);
    Row group, zeros(16, 0);
    for (int k = 0; k < 4; ++k) group.insert(group.end(), {0, 4, 10, 0});
    EXPECT_EQ(resized({group, zeros}, {12, 1})[4], 3);
    // 5:3 reaches 2.5 exactly with its own two thirds, where the tables would give 3.
    EXPECT_EQ(resized({{1, 5, 0, 0, 0}, {0, 6, 0, 0, 0}}, {3, 1})[0], 2);
    // 4:1 over two rows: an eighth of 1012 and of 1020.
    EXPECT_EQ(resized({{126, 126, 126, 126}, {127, 127, 127, 127}}, {1, 1})[0], 126);
    EXPECT_EQ(resized({{127, 127, 127, 127}, {128, 128, 128, 128}}, {1, 1})[0], 128);
    // Three channels, 4:3 on both axes: the centre's mean is 50.5, which the built-in thirds keep below; from the
    // tables, in a partial period, it is 51.
    const std::vector<std::vector<int>> grid = {
        {185, 70, 230, 169}, {71, 17, 9, 243}, {183, 159, 17, 10}, {38, 246, 34, 159}};
    // The centre takes equal parts of columns 1 and 2 in rows 1 and 2, so its mean is (17 + 9 +
    // 159 + 17) / 4 = 50.5.
    EXPECT_EQ(resized(grid, {3, 3}, 0, 0, 3, 1), (Row{117, 50, 98}));
    EXPECT_EQ(resized(grid, {3, 3}, 1, 1, 3, 1), (Row{51}));
    // Four channels, 5:3 over 2:1: 119, 176 and 118 in columns 1 to 3 sum to 255 exactly inside a whole period, and to
    // a little more from the tables in reverse order, as the tile's first pixel.
    const std::vector<std::vector<int>> fifths = {{0, 60, 88, 59, 0}, {0, 59, 88, 59, 0}};
    // 255 * 3/10 = 76.5 goes to the even 76; a slight excess makes it 77.
    EXPECT_EQ(resized(fifths, {3, 1}, 0, 0, 4)[1], 76);
    EXPECT_EQ(resized(fifths, {3, 1}, 1, 1, 4)[0], 77);
    // Vertical only: halves round to even, and 3:2 sums 100 + 0.5 * 101 and 0.5 * 101 + 103.
    EXPECT_EQ(resized({{1, 2, 3, 0}, {2, 3, 4, 1}}, {4, 1}), (Row{2, 2, 4, 0}));
}

TEST(ResizeSuper, RefusesBadArgumentsInOrderWritingNothing) {
    struct Call {
        // The members follow the order of the braced initialiser in the loop below, which sets all
        // eight; swapping two of the same type would swap arguments without a compile error.
        const void* src;
        void* dst;
        RvxiResizeSpec* spec;
        Rvx8u* buffer;
        RvxiPointL at = {0, 0};
        AnySize size = {20, 10};
        int64_t srcStep = 0, dstStep = 0;
    };
    /// What the tag says.
    struct Fields {
        uint32_t family;
        resize::SpecKind kind;
    };
    // Several cases break two rules at once, and the status shows which check comes first: null
    // pointers before an empty size, an empty size before the tag, the tag's family before a
    // negative size, the size before the position, and the position before the antialiasing flag.
    const struct {
        std::function<void(Call&, Fields&)> change;
        // Two statuses because the forms differ in one case: 64-bit weights together with a
        // negative size, which the forms with int steps report as rvxStsBadSize and the `_L` forms
        // as rvxStsBadSpec.
        RvxStatus status, statusL;
    } cases[] = {
        {[](Call& c, Fields&) {
             c.src = nullptr, c.size = {0, 0};
         },
         rvxStsNullPointer, rvxStsNullPointer},
        {[](Call& c, Fields&) { c.dst = nullptr; }, rvxStsNullPointer, rvxStsNullPointer},
        {[](Call& c, Fields&) { c.spec = nullptr; }, rvxStsNullPointer, rvxStsNullPointer},
        {[](Call& c, Fields&) { c.buffer = nullptr; }, rvxStsNullPointer, rvxStsNullPointer},
        {[](Call& c, Fields& f) {
             c.size = {0, -1}, f.family = 0;
         },
         rvxStsNoOperation, rvxStsNoOperation},
        {[](Call& c, Fields& f) {
             c.size = {-1, 5}, f.family ^= 5;
         },
         rvxStsBadSpec, rvxStsBadSpec},
        {[](Call& c, Fields& f) {
             c.size = {-1, 5}, f.kind.weights = rvxDataType64f;
         },
         rvxStsBadSize, rvxStsBadSpec},
        {[](Call& c, Fields&) {
             c.size = {5, -1}, c.at = {-1, 0};
         },
         rvxStsBadSize, rvxStsBadSize},
        {[](Call& c, Fields& f) {
             c.at = {20, 0}, f.kind.antialiasing = true;
         },
         rvxStsOutOfRange, rvxStsOutOfRange},
        {[](Call& c, Fields&) {
             c.at = {0, 10};
         },
         rvxStsOutOfRange, rvxStsOutOfRange},
        {[](Call& c, Fields&) {
             c.at = {0, -1};
         },
         rvxStsOutOfRange, rvxStsOutOfRange},
        {[](Call&, Fields& f) { f.kind.antialiasing = true, f.kind.interpolation = rvxInterpLinear; },
         rvxStsNotSupported, rvxStsNotSupported},
        {[](Call&, Fields& f) { f.kind.interpolation = rvxInterpLinear; }, rvxStsBadSpec, rvxStsBadSpec},
        {[](Call& c, Fields&) {
             // Size and position are each within the destination and only together pass its edge:
             // the tile is cut to one column, without a warning.
             c.at = {19, 0}, c.size = {5, 10};
         },
         rvxStsNoError, rvxStsNoError},
        {[](Call& c, Fields&) {
             c.size = {21, 10};
         },
         rvxStsSizeReduced, rvxStsSizeReduced},
        {[](Call& c, Fields&) {
             c.size = {20, 11};
         },
         rvxStsSizeReduced, rvxStsSizeReduced},
    };
    forEachExport([&]<class T>(const SuperExport<T>& f) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << f.name << " case " << &c - cases);
            // A fresh specification per case, as its tag is rewritten below. The destination image
            // and the work buffer are made for 25 x 12, more than the 20 x 10 of the resize, so
            // the oversized cases have memory to spare.
            const Super super({40, 20}, {20, 10}, f.wide);
            const Image<T> src({40, 20}, f.channels), dst({25, 12}, f.channels);
            const Buffer work = super.work({25, 12}, f.channels);
            Call call = {src.data(), dst.data(), super.spec(), work.data(), {0, 0}, {20, 10}, src.step(), dst.step()};
            const SpecTag tag = tagOf(super.spec());
            Fields fields = {tag.family, resize::SpecKind::of(tag)};
            c.change(call, fields);
            writeTag(super.spec(), {fields.family, fields.kind.word()});
            RvxStatus expected = f.wide ? c.statusL : c.status;
            // Any step of bytes will do.
            if (sizeof(T) == 1 && expected == rvxStsBadStep) expected = rvxStsOutOfRange;
            EXPECT_EQ(f.call(static_cast<const T*>(call.src), call.srcStep, static_cast<T*>(call.dst), call.dstStep,
                             call.at, call.size, call.spec, call.buffer),
                      expected);
            if (expected < 0 || expected == rvxStsNoOperation) {
                EXPECT_TRUE(dst.isUntouched());
            }
        }
    });
}

/// Whether the tile's bytes are those of the reference arithmetic, which every tiling gives: where no body of the
/// horizontal ratio exists, or where its body gives the same bits.
bool takesTheReference(const RvxiResizeSpec& spec, int channels) {
    const std::pair<int, int> all[] = {{2, 1}, {3, 2}, {4, 3}, {5, 4},  {6, 5}, {9, 8}, {3, 1}, {5, 2},
                                       {5, 3}, {7, 3}, {9, 4}, {10, 7}, {4, 1}, {7, 2}, {8, 3}, {8, 1}};
    const std::pair<int, int> ratio = {spec.axisX.srcReduced, spec.axisX.dstReduced};
    // A check on the lists themselves: 16 ratios for one channel, 11 for three and 15 for four, so
    // a list that grows or shrinks by itself fails here.
    const int bodies = channels == 1 ? 16 : channels == 3 ? 11 : 15;
    std::vector<std::pair<int, int>> withBodies(all, all + 16);
    if (channels == 3)
        withBodies = {{2, 1}, {3, 1}, {4, 1}, {3, 2}, {5, 2}, {4, 3}, {5, 3}, {7, 3}, {5, 4}, {6, 5}, {9, 8}};
    // Removes 8:1, which must therefore stay last in `all`.
    if (channels == 4) withBodies.pop_back();
    EXPECT_EQ(int(withBodies.size()), bodies);
    const bool hasBody = std::find(withBodies.begin(), withBodies.end(), ratio) != withBodies.end();
    const bool sameBits =
        ratio == std::pair{3, 2} || ratio == std::pair{2, 1} || (channels == 1 && ratio == std::pair{9, 8});
    return !hasBody || sameBits || spec.axisY.srcLen == spec.axisY.dstLen || spec.axisX.srcLen == spec.axisX.dstLen;
}

TEST(ResizeSuper, LivesThroughRandomSizesAndTilesOnGuardedMemory) {
    for (int i = 0; i < 300; ++i)
        forEachExport([&]<class T>(const SuperExport<T>& f) {
            if (randomIn(0, 17)) return;
            const auto side = [] { return randomIn(0, 1) ? Guard::inFront : Guard::behind; };
            // The random exponent makes small widths as common as large ones, up to 512. The
            // destination is then drawn no larger than the source in either direction.
            const Shape srcShape = {randomIn(1, 1 << randomIn(1, 9)),    randomIn(1, 30),    randomIn(0, 2), side(),
                                    sizeof(T) == 1 ? randomIn(0, 1) : 0, randomIn(0, 3) == 0};
            const Shape dstShape = {randomIn(1, srcShape.width), randomIn(1, srcShape.height), randomIn(0, 2), side()};
            SCOPED_TRACE(testing::Message() << f.name << " " << srcShape << " " << dstShape);
            const Super super({srcShape.width, srcShape.height}, {dstShape.width, dstShape.height}, f.wide, side());
            const Image<T> src(srcShape, f.channels, anyValue<T>), dst(dstShape, f.channels);
            const AnySize tile = {randomIn(1, dstShape.width + 2), randomIn(1, dstShape.height + 2)};
            const RvxiPointL at = {randomIn(0, dstShape.width - 1), randomIn(0, dstShape.height - 1)};
            const Buffer work = super.work(tile, f.channels, side());
            const RvxiPointL from = super.srcOffset(at.x, at.y);
            // Depends on the size alone: a tile that fits but starts too far right or down is cut
            // and still expects rvxStsNoError.
            const bool oversized = tile.width > dstShape.width || tile.height > dstShape.height;
            ASSERT_EQ(f.call(src.data(int(from.x), int(from.y)), src.step(), dst.data(int(at.x), int(at.y)), dst.step(),
                             at, tile, super.spec(), work.data()),
                      oversized ? rvxStsSizeReduced : rvxStsNoError);
            const Model model(super.fields(), f.channels, srcShape.height == dstShape.height);
            const bool exact = takesTheReference(super.fields(), f.channels);
            const bool copies = srcShape.width == dstShape.width && srcShape.height == dstShape.height;
            for (int y = 0; y < dst.height(); ++y)
                for (int x = 0; x < dst.width(); ++x) {
                    const bool inTile = x >= at.x && y >= at.y && x < at.x + tile.width && y < at.y + tile.height;
                    if (!inTile) continue;
                    for (int ch = 0; ch < f.channels; ++ch) {
                        const T value = dst(x, y, ch);
                        if (copies) {
                            ASSERT_EQ(value, src(x, y, ch));
                        } else if (exact) {
                            const float v = model.value(
                                x, y, ch, [&](int64_t c, int64_t r, int k) { return src(int(c), int(r), k); });
                            ASSERT_EQ(value, toValue<T>(v)) << x << ", " << y << ", " << ch;
                        } else {
                            // Here the result may depend on the tiling, so the mean decides; the
                            // test keeps the default rounding mode, which roundsTheMean needs.
                            ASSERT_TRUE(roundsTheMean(value, exactMean(src, {dst.width(), dst.height()}, x, y, ch)))
                                << x << ", " << y << ", " << ch;
                        }
                    }
                }
        });
}

template <class T>
void shareASpecification(const SuperExport<T>& f) {
    // The ratio is 3:2 across and 27:14 down, so each thread's band of 14 rows is one whole
    // vertical period and starts at source row 27 * thread.
    constexpr int kBand = 7;
    const Image<T> src({450, 27 * kThreads}, f.channels, anyValue<T>), alone({300, 2 * kBand * kThreads}, f.channels),
        together(alone.shape, f.channels);
    const Super super({src.width(), src.height()}, {alone.width(), alone.height()}, f.wide);
    resizeInTiles(f, super, src, alone, {alone.width(), alone.height()});
    const AnySize band = {alone.width(), 2 * kBand};
    const int64_t workBytes = super.workBytes(band, f.channels);
    // One slice of workBytes per thread: the specification is shared by the calls, the work memory
    // must not be.
    const Buffer work(workBytes * kThreads);
    runTogether([&](int thread) {
        const int y = thread * int(band.height);
        const RvxiPointL from = super.srcOffset(0, y);
        // Repeated so that the calls overlap in time. The statuses are not looked at here; the
        // comparison of pixels below has to show a failed call.
        for (int i = 0; i < 20; ++i)
            f.call(src.data(0, int(from.y)), src.step(), together.data(0, y), together.step(), {0, y}, band,
                   super.spec(), work.data() + thread * workBytes);
    });
    expectPixels(f.name, together, [&](int x, int y, int c) { return alone(x, y, c); });
}

TEST(ResizeSuper, ThreadsShareASpecification) {
    for (const SuperExport<Rvx8u>& f : kExports8u) shareASpecification(f);
    for (const SuperExport<Rvx32f>& f : exportsOf<Rvx32f>()) shareASpecification(f);
}

TEST(ResizeSuper, FloatsKeepTheirZerosAndInfinities) {
    const auto exports = exportsOf<Rvx32f>();
    // Row 0 of a tile from column offX to the end.
    const auto run = [&](const std::vector<float>& top, const std::vector<float>& bottom, AnySize dstSize,
                         int channels = 1, int offX = 0) {
        const Image<float> src({int(top.size()), 2}, channels,
                               [&](int x, int y, int) { return y ? bottom[x] : top[x]; });
        const Image<float> dst({int(dstSize.width), int(dstSize.height)}, channels);
        const Super super({src.width(), src.height()}, dstSize, false);
        const AnySize tile = {dstSize.width - offX, dstSize.height};
        const Buffer work = super.work(tile, channels);
        // The first match is the form with int steps, in line with the Super above, which is not
        // built wide.
        const auto& f = *std::find_if(exports.begin(), exports.end(), [&](auto& e) { return e.channels == channels; });
        const RvxiPointL from = super.srcOffset(offX, 0);
        EXPECT_EQ(f.call(src.data(int(from.x)), src.step(), dst.data(offX), dst.step(), {offX, 0}, tile, super.spec(),
                         work.data()),
                  rvxStsNoError);
        std::vector<float> row;
        for (int x = offX; x < dst.width(); ++x) row.push_back(dst(x, 0, channels - 1));
        return row;
    };
    // Halving both axes sums the two rows first: negative zeros stay negative. Sums from +0 make them +0.
    for (const int channels : {1, 3, 4}) {
        // -0 + -0 is -0 in the default mode, and the factor 1/4 keeps the sign. The 3:1 case goes
        // through the chain that starts at +0, where +0 + -0 = +0.
        EXPECT_TRUE(std::signbit(run({-0.0f, -0.0f}, {-0.0f, -0.0f}, {1, 1}, channels)[0])) << channels;
        EXPECT_FALSE(std::signbit(run({-0.0f, -0.0f, -0.0f}, {-0.0f, -0.0f, -0.0f}, {1, 1}, channels)[0]));
    }
    // 7:4 has a filler tap of weight 0, which multiplies its column: infinity there gives NaN.
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<float> filler = {1, inf, 1, 1, 1, 1, 1}, ones(7, 1.0f);
    // Pixel 0 spans columns 0 to 1.75, which is two real taps; the third has weight 0 and meets
    // the infinity of column 1, and 0 * inf is NaN, which later sums keep. Pixel 3 starts at
    // column 5.25, past the infinity, and stays 1.
    const std::vector<float> seven = run(filler, ones, {4, 1});
    EXPECT_TRUE(std::isnan(seven[0]));
    EXPECT_EQ(seven[3], 1.0f);
    // Three channels, 5:3: whole periods have no filler taps, the tables of a partial period do.
    EXPECT_EQ(run({1, 1, 1, 1, inf}, std::vector<float>(5, 1.0f), {3, 1}, 3)[2], inf);
    // Two periods, with the tile starting at pixel 1, which cuts the first one. Pixel 2, entry [1]
    // of the result, therefore comes from the tables and meets 0 * inf.
    const std::vector<float> twice = {1, 1, 1, 1, inf, 1, 1, 1, 1, 1};
    EXPECT_TRUE(std::isnan(run(twice, std::vector<float>(10, 1.0f), {6, 1}, 3, 1)[1]));
}

}  // namespace
}  // namespace rvx::test
