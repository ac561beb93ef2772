#include <rvxip/proximity.h>

#include <algorithm>
#include <bit>
#include <cfenv>
#include <climits>
#include <cmath>
#include <cstring>

#include "matchers.h"
#include "support/support.h"
#include "support/sweep.h"

namespace rvx::test {
namespace {

using sweep::Call, sweep::Kept, sweep::MayBeNull, sweep::Path, sweep::PositiveStep;

constexpr RvxAlgType kShapes[] = {rvxAlgShapeFull, rvxAlgShapeValid, rvxAlgShapeSame};
constexpr const char* kShapeNames[] = {"full", "valid", "same"};
constexpr const char* kNormNames[] = {"plain", "normalised", "coefficient"};
constexpr const char* kAlgorithmNames[] = {"auto", "direct", "FFT"};

/// The case's mask as the template, within the source.
RvxiSize templateOf(const Call& call) {
    const RvxiSize mask = sweep::maskOf(call);
    return {std::min(mask.width, call.width()), std::min(mask.height, call.height())};
}

/// The elements of a matcher's source and template, and of its destination, as its name gives them.
std::pair<sweep::Element, sweep::Element> elementsOf(const std::string& name) {
    using sweep::Element;
    if (name.find("_8u_") != std::string::npos) return {Element::u8, Element::u8};
    if (name.find("_16u32f") != std::string::npos) return {Element::u16, Element::f32};
    if (name.find("_8u32f") != std::string::npos) return {Element::u8, Element::f32};
    return {Element::f32, Element::f32};
}

RvxiSize resultOf(RvxiSize src, RvxiSize tpl, int shape) {
    if (shape == 0) return {src.width + tpl.width - 1, src.height + tpl.height - 1};
    if (shape == 1) return {src.width - tpl.width + 1, src.height - tpl.height + 1};
    return src;
}

constexpr int kScaleFactor = -3;  // of the 8u results

/// Results that are correlation coefficients: for each (x, y), the sum of (T - mean T) W over the template T and the
/// window W whose top-left element is source element (x - anchor.x, y - anchor.y), 0 outside the source, divided by the
/// roots of the two's sums of squared deviations, times `scale`. Where a window's deviation is small against its sums,
/// their rounding moves the coefficient by far more than 1e-4 of the largest result, in any mode: the mode pass allows
/// each what the rounding of its sums may move it by (coefficientMoves), and any value where that rounding may reach
/// the deviation itself. Source and template are of one channel, of `element`s, and so are the results of `result`s.
struct Coefficients {
    const Image<Rvx8u>& source;
    const Image<Rvx8u>& tpl;
    sweep::Element element;
    sweep::Element result;
    RvxiPoint anchor{};
    double scale = 1;
    /// How a call forms the sums, which decides how many roundings they pass through.
    enum class Sums {
        /// In single precision: the correlation in one chain over the template, and the window's sums of values and
        /// squares carried down from the first row of results, each row adding the elements that enter and taking
        /// those that leave.
        carried,
        exact,  ///< Exact, each rounded once to single precision.
        /// The correlation through transforms of tiles of the source, whose rounding scales with the tile's energy; the
        /// window's sums in double precision.
        transformed,
    };
    Sums sums = Sums::transformed;
};

/// Element (x, y) of an image of one channel of `element`s, as a number.
double numberAt(const Image<Rvx8u>& image, sweep::Element element, int x, int y) {
    const auto read = [&]<class T>(T value) {
        std::memcpy(&value, image.data(x, y), sizeof value);
        return double(value);
    };
    if (element == sweep::Element::f32) return read(Rvx32f{});
    if (element == sweep::Element::u16) return read(Rvx16u{});
    return read(Rvx8u{});
}

/// What the rounding of the sums behind each coefficient of `dst` may move it by, from the sources as they are and the
/// default call's results, which `dst` holds.
///
/// With u = 2^-24, N the template's elements, and for each window W the exact sums S1 = sum W, S2 = sum W^2 and
/// V = S2 - S1^2 / N, and for the template T2 = sum T^2, m = mean T and K = T2 - N m^2, a first-order bound of the
/// error of one call's numerator, of V and of K, where A = sqrt(T2 S2) bounds sum |T W|:
/// - carried sums: u (N A + k |m| M1 + 2 (A + |m| S1)), u (k M2 + 2 k M1 S1 / N + 3 (S2 + S1^2 / N)) and
///   u (2 tw + 2) T2, where k = N + 2 tw y roundings carry the window sums down to row y, and M1 and M2 are the
///   largest S1 and S2 of any window;
/// - exact sums: 3u (A + |m| S1), u (4 S2 + 5 S1^2 / N) and u K;
/// - transforms: u (L sqrt(E K) + 2 |m| S1 + sqrt(K S2)), u V and u K, where E is the source's energy and L the
///   sum of the base-2 logarithms of four times the source's sides with the template's, which bound the tile's.
/// Two calls differ by at most twice that: each coefficient r may move by 2 (numerator / sqrt(K V) + |r| (error of V
/// / 2V + error of K / 2K + 8u)), times the scale. Where an error reaches a quarter of V or of K, the result is
/// within rounding of 0 / 0, and may be anything.
std::vector<double> coefficientMoves(const Coefficients& c, const Image<Rvx8u>& dst) {
    constexpr double u = 0x1p-24;
    const int w = c.source.width(), h = c.source.height(), tw = c.tpl.width(), th = c.tpl.height();
    const double n = double(tw) * th;
    // Sums of the source's values and squares over the rectangles from its top left.
    std::vector<double> values(size_t(w + 1) * (h + 1)), squares(values.size());
    double energy = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double v = numberAt(c.source, c.element, x, y);
            const size_t i = size_t(y + 1) * (w + 1) + x + 1;
            values[i] = v + values[i - 1] + values[i - w - 1] - values[i - w - 2];
            squares[i] = v * v + squares[i - 1] + squares[i - w - 1] - squares[i - w - 2];
            energy += v * v;
        }
    const auto window = [&](const std::vector<double>& sums, int x, int y) {
        const auto at = [&](int cx, int cy) {
            return sums[size_t(std::clamp(cy, 0, h)) * (w + 1) + size_t(std::clamp(cx, 0, w))];
        };
        x -= c.anchor.x, y -= c.anchor.y;
        return at(x + tw, y + th) - at(x, y + th) - at(x + tw, y) + at(x, y);
    };
    long double tplSum = 0, tplSquares = 0;
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) {
            const long double v = numberAt(c.tpl, c.element, x, y);
            tplSum += v, tplSquares += v * v;
        }
    const double t2 = double(tplSquares), m = double(tplSum / n), k = double(tplSquares - tplSum * tplSum / n);
    const int dw = dst.width(), dh = dst.height();
    double m1 = 0, m2 = 0;
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x) m1 = std::max(m1, window(values, x, y)), m2 = std::max(m2, window(squares, x, y));
    const double logs = std::bit_width(unsigned(4 * (w + tw))) + std::bit_width(unsigned(4 * (h + th)));
    using Sums = Coefficients::Sums;
    const double kError = u * (c.sums == Sums::carried ? (2 * tw + 2) * t2 : k);
    std::vector<double> moves(size_t(dw) * dh, -1);
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x) {
            const double s1 = window(values, x, y), s2 = window(squares, x, y), v = s2 - s1 * s1 / n;
            const double a = std::sqrt(t2 * s2), mean = std::fabs(m) * s1;
            double numError = 0, vError = 0;
            if (c.sums == Sums::carried) {
                const double carries = n + 2.0 * tw * y;
                numError = u * (n * a + carries * std::fabs(m) * m1 + 2 * (a + mean));
                vError = u * (carries * m2 + 2 * carries * m1 * s1 / n + 3 * (s2 + s1 * s1 / n));
            } else if (c.sums == Sums::exact) {
                numError = 3 * u * (a + mean), vError = u * (4 * s2 + 5 * s1 * s1 / n);
            } else {
                numError = u * (logs * std::sqrt(energy * k) + 2 * mean + std::sqrt(k * s2)), vError = u * v;
            }
            if (!(v > 4 * vError) || !(k > 4 * kError)) continue;
            const double coefficient = std::fabs(numberAt(dst, c.result, x, y)) / c.scale;
            moves[size_t(y) * dw + x] =
                2 * c.scale *
                (numError / std::sqrt(k * v) + coefficient * (vError / (2 * v) + kError / (2 * k) + 8 * u));
        }
    return moves;
}

/// What the mode pass needs to know of a call's coefficients: their windows, scale and sums.
Coefficients coefficientsOf(const Matcher& m, const Image<Rvx8u>& src, const Image<Rvx8u>& tpl, RvxAlgType alg) {
    using Sums = Coefficients::Sums;
    proximity::Plan plan = {.algType = alg, .src = src.size(), .tpl = tpl.size()};
    EXPECT_EQ(proximity::makePlan(Family::crossCorrelation, plan), rvxStsNoError);
    const int shape = proximity::shapeOf(alg);
    const RvxiPoint anchor = shape == rvxAlgShapeValid  ? RvxiPoint{0, 0}
                             : shape == rvxAlgShapeFull ? RvxiPoint{tpl.width() - 1, tpl.height() - 1}
                                                        : RvxiPoint{tpl.width() / 2, tpl.height() / 2};
    const auto [srcElement, dstElement] = elementsOf(m.name);
    Sums sums = Sums::transformed;
    if (srcElement != sweep::Element::u16 && proximity::takesDirectPath(plan))
        sums = srcElement == sweep::Element::f32 ? Sums::carried : Sums::exact;
    return {.source = src,
            .tpl = tpl,
            .element = srcElement,
            .result = dstElement,
            .anchor = anchor,
            .scale = dstElement == sweep::Element::u8 ? std::ldexp(1.0, -kScaleFactor) : 1.0,
            .sums = sums};
}

/// The path of matcher `m` of a shape, a normalisation and an algorithm.
Path matchingPath(const Matcher& m, int shape, int norm, int algorithm) {
    const RvxAlgType alg = kShapes[shape] | norm << 8 | algorithm;
    return {.name = m.name + ", " + kNormNames[norm] + ", " + kShapeNames[shape] + ", " + kAlgorithmNames[algorithm],
            .body =
                [m, shape, norm, alg](Call& call) {
                    const RvxiSize tpl = templateOf(call), dstSize = resultOf(call.size(), tpl, shape);
                    const sweep::Reported bytes(call);
                    call(m.query, call.size(), tpl, alg, bytes.pointer());
                    Rvx8u* const work = call.work(bytes).data();
                    auto& src = call.source<Rvx8u>(call.width(), call.height(), m.srcBytes);
                    auto& t = call.source<Rvx8u>(tpl.width, tpl.height, m.srcBytes);
                    auto& dst = call.destination<Rvx8u>(dstSize.width, dstSize.height, m.dstBytes);
                    const auto [srcElement, dstElement] = elementsOf(m.name);
                    call.elementsOf(src, srcElement);
                    call.elementsOf(t, srcElement);
                    call.elementsOf(dst, dstElement);
                    if (norm == 2)
                        call.allowMoves(
                            dst, [c = coefficientsOf(m, src, t, alg), &dst] { return coefficientMoves(c, dst); });
                    call(m.call, static_cast<const void*>(src.data()), PositiveStep{src.step()}, call.size(),
                         static_cast<const void*>(t.data()), PositiveStep{t.step()}, tpl,
                         static_cast<void*>(dst.data()), PositiveStep{dst.step()}, kScaleFactor, alg, work);
                },
            .masked = true,
            // The direct path of cross-correlation rounds as the thread's control says, and the 8u results of both
            // come from float sums that follow it. Windows of noise whose sums cancel meet the rounding of a whole
            // tile's transform, which scales with its energy; so do the small deviations of a picture's windows, by
            // which coefficients divide.
            .modes = {.followed = true, .pictures = true}};
}

// Only valid-shape coefficients may be summed directly; otherwise the algorithm changes nothing.
void addMatching(std::vector<Path>& paths) {
    for (const Matcher& m : kMatchers)
        for (int shape = 0; shape < 3; ++shape)
            for (int norm = 0; norm < (m.family == Family::crossCorrelation ? 3 : 2); ++norm)
                for (int algorithm = 0; algorithm < (shape == 1 && norm == 2 ? 3 : 1); ++algorithm)
                    paths.push_back(matchingPath(m, shape, norm, algorithm));
}

template <class T, class D>
using Sad = Named<RvxStatus(const T*, int, RvxiSize, const T*, int, RvxiSize, D*, int, RvxAlgType, int, Rvx8u*)>;
constexpr RvxAlgType kValid = rvxAlgShapeValid;

// Steps must be whole elements; a template larger than the source leaves no place, and a destination of one.
template <class T, class D>
void addSad(std::vector<Path>& paths, RvxDataType type,
            const std::function<RvxStatus(const T*, int, RvxiSize, const T*, int, RvxiSize, D*, int, Rvx8u*)>& sad,
            const std::string& name) {
    paths.push_back({.name = name,
                     .body =
                         [type, sad](Call& call) {
                             const RvxiSize tpl = sweep::maskOf(call);
                             const RvxiSize places = {std::max(call.width() - tpl.width + 1, 1),
                                                      std::max(call.height() - tpl.height + 1, 1)};
                             const sweep::Reported bytes(call);
                             call(rvxiSADGetBufferSize, call.size(), tpl, type, 1, kValid, bytes.pointer());
                             auto& src = call.source<T>(call.width(), call.height());
                             auto& t = call.source<T>(tpl.width, tpl.height);
                             auto& dst = call.destination<D>(places.width, places.height);
                             Rvx8u* const work = bytes ? call.work(bytes).data() : nullptr;
                             call(sad, static_cast<const T*>(src.data()), PositiveStep{src.step()}, call.size(),
                                  static_cast<const T*>(t.data()), PositiveStep{t.step()}, tpl, dst.data(),
                                  PositiveStep{dst.step()}, MayBeNull<Rvx8u>{work});
                         },
                     .masked = true,
                     .wholeElementSteps = true});
}

template <class T, class D>
void addScaledSad(std::vector<Path>& paths, RvxDataType type, Sad<T, D> f) {
    addSad<T, D>(
        paths, type,
        [f](const T* s, int ss, RvxiSize sz, const T* t, int ts, RvxiSize tz, D* d, int ds, Rvx8u* b) {
            return f(s, ss, sz, t, ts, tz, d, ds, kValid, 1, b);
        },
        f.name);
}

template <class T>
using Quality = Named<RvxStatus(const T*, int, const T*, int, RvxiSize, Rvx32f*, Rvx8u*)>;

// A source of noise may leave an index undefined, which the status says after every result is written.
template <class T>
void addQuality(std::vector<Path>& paths, RvxDataType type, const std::array<Quality<T>, 3>& forms) {
    // The query takes 9 channels for AC4.
    constexpr int kChannels[] = {1, 3, 4}, kQueried[] = {1, 3, 9}, kColors[] = {1, 3, 3};
    for (int i = 0; i < 3; ++i)
        paths.push_back(
            {.name = forms[i].name,
             .body =
                 [f = forms[i], type, channels = kChannels[i], queried = kQueried[i], colors = kColors[i]](Call& call) {
                     call.allow(rvxStsQualityUndefined);
                     const sweep::Reported bytes(call);
                     call(rvxiQualityIndexGetBufferSize, type, queried, call.size(), bytes.pointer());
                     auto &a = call.source<T>(call.width(), call.height(), channels),
                          &b = call.source<T>(call.width(), call.height(), channels);
                     auto& index = call.destination<Rvx32f>(colors, 1);
                     call(f, static_cast<const T*>(a.data()), PositiveStep{a.step()}, static_cast<const T*>(b.data()),
                          PositiveStep{b.step()}, call.size(), index.data(), call.work(bytes).data());
                 },
             // Two images of noise are unrelated: the sum of their products cancels.
             .modes = {.pictures = true}});
}

void queryLimits(Call& call) {
    int* const size = sweep::Reported(call).pointer();
    for (const auto query : {rvxiCrossCorrNormGetBufferSize, rvxiSqrDistanceNormGetBufferSize})
        for (const RvxAlgType alg : {RvxAlgType{rvxAlgShapeFull}, RvxAlgType{rvxAlgShapeSame | rvxAlgNorm}})
            sweep::queryTopSizes(call, RvxiSize{8, 8}, [&](RvxiSize src) {
                call.allow(rvxStsBadFftOrder);
                const RvxStatus status = call(query, src, Kept<RvxiSize>{src}, alg, size);
                EXPECT_TRUE(status == rvxStsSizeOverflow || status == rvxStsBadFftOrder)
                    << call.context() << ", " << src.width << " x " << src.height << ": " << status;
            });
    for (const RvxDataType type : {rvxDataType8u, rvxDataType16u, rvxDataType32f})
        for (const int channels : {1, 3, 9}) {
            call.allow(rvxStsSizeOverflow);
            EXPECT_EQ(call(rvxiQualityIndexGetBufferSize, type, channels, RvxiSize{INT_MAX, 1}, size),
                      rvxStsSizeOverflow)
                << call.context();
        }
}

}  // namespace

TEST(Sweep, Proximity) {
    std::vector<Path> paths;
    addMatching(paths);
    addScaledSad<Rvx8u, Rvx32s>(paths, rvxDataType8u, RVX_NAMED(rvxiSAD_8u32s_C1RSfs));
    addScaledSad<Rvx16u, Rvx32s>(paths, rvxDataType16u, RVX_NAMED(rvxiSAD_16u32s_C1RSfs));
    addScaledSad<Rvx16s, Rvx32s>(paths, rvxDataType16s, RVX_NAMED(rvxiSAD_16s32s_C1RSfs));
    addSad<Rvx32f, Rvx32f>(
        paths, rvxDataType32f,
        [](const Rvx32f* s, int ss, RvxiSize sz, const Rvx32f* t, int ts, RvxiSize tz, Rvx32f* d, int ds, Rvx8u* b) {
            return RVX_NAMED(rvxiSAD_32f_C1R)(s, ss, sz, t, ts, tz, d, ds, kValid, b);
        },
        "rvxiSAD_32f_C1R");
    addQuality<Rvx8u>(paths, rvxDataType8u,
                      {RVX_NAMED(rvxiQualityIndex_8u32f_C1R), RVX_NAMED(rvxiQualityIndex_8u32f_C3R),
                       RVX_NAMED(rvxiQualityIndex_8u32f_AC4R)});
    addQuality<Rvx16u>(paths, rvxDataType16u,
                       {RVX_NAMED(rvxiQualityIndex_16u32f_C1R), RVX_NAMED(rvxiQualityIndex_16u32f_C3R),
                        RVX_NAMED(rvxiQualityIndex_16u32f_AC4R)});
    addQuality<Rvx32f>(paths, rvxDataType32f,
                       {RVX_NAMED(rvxiQualityIndex_32f_C1R), RVX_NAMED(rvxiQualityIndex_32f_C3R),
                        RVX_NAMED(rvxiQualityIndex_32f_AC4R)});
    paths.push_back({"proximity size queries at their limits", queryLimits});
    sweep::run(paths);
}

// Coefficients may move as far as the rounding of their sums explains, summed directly or through transforms, but not
// by a factor that the caller's mode chooses.
TEST(Sweep, ProximityCoefficientsMoveOnlyAsTheirSumsRound) {
    Matcher wrong = kMatchers[0];
    wrong.call = [right = kMatchers[0].call](const void* s, int ss, RvxiSize sz, const void* t, int ts, RvxiSize tz,
                                             void* d, int ds, int sf, RvxAlgType a, Rvx8u* b) {
        const RvxStatus status = right(s, ss, sz, t, ts, tz, d, ds, sf, a, b);
        if (status >= 0)  // the sizes of a refused call may be any
            sweep::skewInADirection(d, ds, resultOf(sz, tz, proximity::shapeOf(a) == rvxAlgShapeValid ? 1 : 0));
        return status;
    };
    for (const int algorithm : {1, 2}) {
        const std::string failures = sweep::failuresOf(matchingPath(wrong, 1, 2, algorithm));
        EXPECT_NE(failures.find(" elements of block 5, a destination, differ"), std::string::npos) << failures;
    }
}

}  // namespace rvx::test
