#include <rvxip/proximity.h>

#include <algorithm>
#include <climits>
#include <cmath>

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

/// What the mode pass needs to know of a call's coefficients: their windows, scale and sums.
sweep::Coefficients coefficientsOf(const Matcher& m, const ImageMemory& src, const ImageMemory& tpl, RvxAlgType alg) {
    using Sums = sweep::Coefficients::Sums;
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
            .anchor = anchor,
            .scale = dstElement == sweep::Element::u8 ? std::ldexp(1.0, -kScaleFactor) : 1.0,
            .sums = sums};
}

// Only valid-shape coefficients may be summed directly; otherwise the algorithm changes nothing.
void addMatching(std::vector<Path>& paths) {
    for (const Matcher& m : kMatchers)
        for (int shape = 0; shape < 3; ++shape)
            for (int norm = 0; norm < (m.family == Family::crossCorrelation ? 3 : 2); ++norm)
                for (int algorithm = 0; algorithm < (shape == 1 && norm == 2 ? 3 : 1); ++algorithm) {
                    const RvxAlgType alg = kShapes[shape] | norm << 8 | algorithm;
                    paths.push_back(
                        {.name = m.name + ", " + kNormNames[norm] + ", " + kShapeNames[shape] + ", " +
                                 kAlgorithmNames[algorithm],
                         .body =
                             [&m, shape, norm, alg](Call& call) {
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
                                 if (norm == 2) call.coefficientsOf(dst, coefficientsOf(m, src, t, alg));
                                 call(m.call, static_cast<const void*>(src.data()), PositiveStep{src.step()},
                                      call.size(), static_cast<const void*>(t.data()), PositiveStep{t.step()}, tpl,
                                      static_cast<void*>(dst.data()), PositiveStep{dst.step()}, kScaleFactor, alg,
                                      work);
                             },
                         .masked = true,
                         // The direct path of cross-correlation rounds as the thread's control says, and the 8u
                         // results of both come from float sums that follow it. Windows of noise whose sums cancel
                         // meet the rounding of a whole tile's transform, which scales with its energy; so do the
                         // small deviations of a picture's windows, by which coefficients divide.
                         .modes = {.followed = true, .pictures = true}});
                }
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

}  // namespace rvx::test
