// HOG and the local binary patterns in the guarded sweep: every export under built and in-memory sides, the sources
// holding exactly the sides that the border keeps in memory, as far as each window reaches.
#include <rvxip/features.h>

#include "support/support.h"
#include "support/sweep.h"

namespace rvx::test {
namespace {

struct Border {
    const char* name;
    RvxiBorderType type;
};
constexpr Border kSides[] = {
    {"built sides", rvxBorderReplicate},
    {"top and left in memory", rvxBorderReplicate | rvxBorderInMemTop | rvxBorderInMemLeft},
    {"bottom and right in memory", rvxBorderReplicate | rvxBorderInMemBottom | rvxBorderInMemRight},
    {"all in memory", rvxBorderInMem}};

template <class Src, class Dst>
void addPatterns(std::vector<sweep::Path>& paths,
                 Named<RvxStatus(const Src*, int, Dst*, int, RvxiSize, int, RvxiBorderType)> f, int reach) {
    for (const Border& border : kSides)
        paths.push_back(
            {.name = std::string(f.name) + ", " + border.name, .body = [=](sweep::Call& call) {
                 const auto src = sweep::sidedSource<Src>(call, border.type, {reach, reach}, {reach, reach});
                 auto& dst = call.destination<Dst>(call.width(), call.height());
                 call(f.function, static_cast<const Src*>(src.roi), src.image.step(), dst.data(), dst.step(),
                      call.size(), (call.width() + call.height()) % 4, border.type);
             }});
}

template <class T>
void addDistance(std::vector<sweep::Path>& paths,
                 Named<RvxStatus(const T*, int, const T*, int, T*, int, RvxiSize, int, RvxiBorderType)> f) {
    for (const Border& border : kSides)
        for (const int shift : {-1, 3})
            paths.push_back({.name = std::string(f.name) + ", " + border.name + ", shift " + std::to_string(shift),
                             .body = [=](sweep::Call& call) {
                                 const auto first = sweep::sidedSource<T>(call, border.type, {2, 2}, {2, 2});
                                 const auto second = sweep::sidedSource<T>(
                                     call, border.type, {2 + std::max(-shift, 0), 2}, {2 + std::max(shift, 0), 2});
                                 auto& dst = call.destination<T>(call.width(), call.height());
                                 call(f.function, static_cast<const T*>(first.roi), first.image.step(),
                                      static_cast<const T*>(second.roi), second.image.step(), dst.data(), dst.step(),
                                      call.size(), shift, border.type);
                             }});
}

// Cells of 2 pixels in blocks of 4 and windows of 4 x 6, so that the smallest images have descriptors.
constexpr RvxiHOGParams kParams{0, 2, 4, 2, 9, 2.0f, 0.2f, {4, 6}};

template <class T, class Value>
void addHog(std::vector<sweep::Path>& paths, Named<RvxStatus(const T*, int, RvxiSize, const RvxiPoint*, int, Rvx32f*,
                                                             const RvxiHOGSpec*, RvxiBorderType, Value, Rvx8u*)>
                                                 f) {
    constexpr bool kColour = std::is_pointer_v<Value>;
    std::vector<Border> borders(std::begin(kSides), std::end(kSides));
    borders.insert(borders.end(), {{"mirrored sides", rvxBorderMirror}, {"constant sides", rvxBorderConst}});
    for (const Border& border : borders)
        paths.push_back(
            {.name = std::string(f.name) + ", " + border.name,
             .body =
                 [=](sweep::Call& call) {
                     int specBytes = 0;
                     ASSERT_EQ(rvxiHOGGetSize(&kParams, &specBytes), 0);
                     Buffer& spec = call.work(specBytes);
                     call(rvxiHOGInit, call.inputOf(&kParams, 1), spec.data<RvxiHOGSpec>());
                     call.freeze(spec);
                     const auto* s = spec.data<const RvxiHOGSpec>();
                     int descriptorBytes = 0, bufferBytes = 0;
                     ASSERT_EQ(rvxiHOGGetDescriptorSize(s, &descriptorBytes), 0);
                     // An image smaller than the window is refused.
                     const bool fits =
                         call.width() >= kParams.windowSize.width && call.height() >= kParams.windowSize.height;
                     if (!fits) call.allow(rvxStsBadSize);
                     if (fits) ASSERT_EQ(rvxiHOGGetBufferSize(s, call.size(), &bufferBytes), 0);
                     // The window at the top left, and the last that fits.
                     const RvxiPoint at[] = {{0, 0},
                                             {std::max(call.width() - kParams.windowSize.width, 0),
                                              std::max(call.height() - kParams.windowSize.height, 0)}};
                     const auto src = sweep::sidedSource<T>(call, border.type, {1, 1}, {1, 1}, kColour ? 3 : 1);
                     // The descriptors lie one after the other.
                     auto& dst = call.destination<Rvx32f>(std::max(descriptorBytes / 2, 1), 1);
                     Buffer& work = call.work(bufferBytes);
                     const RvxiPoint* where = call.inputOf(at, 2);
                     const auto* from = static_cast<const T*>(src.roi);
                     if constexpr (kColour) {
                         Buffer& value = call.input(3 * sizeof(T));
                         const auto* v = value.data<const T>();
                         if (border.type == rvxBorderConst)
                             call(f.function, from, src.image.step(), call.size(), where, 2, dst.data(), s, border.type,
                                  v, work.data());
                         else
                             call(f.function, from, src.image.step(), call.size(), where, 2, dst.data(), s, border.type,
                                  sweep::MayBeNull<const T>{v}, work.data());
                     } else {
                         call(f.function, from, src.image.step(), call.size(), where, 2, dst.data(), s, border.type,
                              T(7), work.data());
                     }
                 },
             .wholeElementSteps = true});
}

TEST(Sweep, Features) {
    std::vector<sweep::Path> paths;
    addPatterns(paths, RVX_NAMED(rvxiLBPImageMode3x3_8u_C1R), 1);
    addPatterns(paths, RVX_NAMED(rvxiLBPImageMode3x3_32f8u_C1R), 1);
    addPatterns(paths, RVX_NAMED(rvxiLBPImageMode5x5_8u_C1R), 2);
    addPatterns(paths, RVX_NAMED(rvxiLBPImageMode5x5_32f8u_C1R), 2);
    addPatterns(paths, RVX_NAMED(rvxiLBPImageMode5x5_8u16u_C1R), 2);
    addPatterns(paths, RVX_NAMED(rvxiLBPImageMode5x5_32f16u_C1R), 2);
    addDistance(paths, RVX_NAMED(rvxiLBPImageHorizCorr_8u_C1R));
    addDistance(paths, RVX_NAMED(rvxiLBPImageHorizCorr_16u_C1R));
    addHog(paths, RVX_NAMED(rvxiHOG_8u32f_C1R));
    addHog(paths, RVX_NAMED(rvxiHOG_8u32f_C3R));
    addHog(paths, RVX_NAMED(rvxiHOG_16u32f_C1R));
    addHog(paths, RVX_NAMED(rvxiHOG_16u32f_C3R));
    addHog(paths, RVX_NAMED(rvxiHOG_16s32f_C1R));
    addHog(paths, RVX_NAMED(rvxiHOG_16s32f_C3R));
    addHog(paths, RVX_NAMED(rvxiHOG_32f_C1R));
    addHog(paths, RVX_NAMED(rvxiHOG_32f_C3R));
    sweep::run(paths);
}

}  // namespace
}  // namespace rvx::test
