// The look-up tables in the guarded sweep: each export and its in-place twin under each interpolation, with values and
// levels guarded and the specification built through the sweep in a block of exactly the reported size.
#include <rvxip/lut.h>

#include <cstring>

#include "base/layout.h"
#include "support/support.h"
#include "support/sweep.h"

namespace rvx::test {
namespace {

constexpr int kLevels[4] = {5, 9, 4, 6};

template <class T>
auto initOf() {
    if constexpr (std::is_same_v<T, Rvx8u>) return rvxiLUT_Init_8u;
    else if constexpr (std::is_same_v<T, Rvx16u>) return rvxiLUT_Init_16u;
    else if constexpr (std::is_same_v<T, Rvx16s>) return rvxiLUT_Init_16s;
    else return rvxiLUT_Init_32f;
}

/// Builds a table of `colors` channels through the sweep, its levels spread over the type's range, and freezes it.
template <class T>
const RvxiLutSpec* tableOf(sweep::Call& call, RvxiInterpolationType interpolation, int channels, int colors) {
    using Entry = std::conditional_t<std::is_same_v<T, float>, Rvx32f, Rvx32s>;
    const int layout = channels == 4 && colors == 3 ? rvxChannelsAC4 : channels;
    const int* counts = call.inputOf(kLevels, colors);
    int bytes = 0;
    call.allow(rvxStsSizeOverflow);
    queryTopSizes(call, call.size(), [&](RvxiSize top) {
        call(rvxiLUT_GetSize, interpolation, kDataType<T>, layout, top, counts, &bytes);
    });
    EXPECT_EQ(rvxiLUT_GetSize(interpolation, kDataType<T>, layout, call.size(), counts, &bytes), 0);
    const double low = std::is_same_v<T, float> ? -1 : double(std::numeric_limits<T>::min()),
                 high = std::is_same_v<T, float> ? 1 : double(std::numeric_limits<T>::max());
    std::vector<const Entry*> values, levels;
    for (int c = 0; c < colors; ++c) {
        std::vector<Entry> v, l;
        for (int k = 0; k < kLevels[c]; ++k) {
            l.push_back(Entry(low + (high - low) * k / (kLevels[c] - 1)));
            v.push_back(Entry(high - (high - low) * k / (kLevels[c] - 1) / 2));
        }
        values.push_back(call.inputOf(v.data(), kLevels[c]));
        levels.push_back(call.inputOf(l.data(), kLevels[c]));
    }
    Buffer& spec = call.work(bytes);
    call(initOf<T>(), interpolation, layout, call.size(), call.planes(values), call.planes(levels), counts,
         spec.data<RvxiLutSpec>());
    call.freeze(spec);
    return spec.data<const RvxiLutSpec>();
}

struct Kind {
    const char* name;
    RvxiInterpolationType interpolation;
};
constexpr Kind kKinds[] = {{"nearest", rvxInterpNearest}, {"linear", rvxInterpLinear}, {"cubic", rvxInterpCubic3}};

template <class T>
void addLookUp(std::vector<sweep::Path>& paths, int channels, int colors,
               Named<RvxStatus(const T*, int, T*, int, RvxiSize, const RvxiLutSpec*)> f,
               Named<RvxStatus(T*, int, RvxiSize, const RvxiLutSpec*)> inPlace) {
    for (const Kind& kind : kKinds) {
        paths.push_back({.name = std::string(f.name) + ", " + kind.name, .body = [=](sweep::Call& call) {
                             const RvxiLutSpec* spec = tableOf<T>(call, kind.interpolation, channels, colors);
                             auto& src = call.source<T>(call.width(), call.height(), channels);
                             auto& dst = call.destination<T>(call.width(), call.height(), channels);
                             call(f.function, static_cast<const T*>(src.data()), sweep::PositiveStep{src.step()},
                                  dst.data(), sweep::PositiveStep{dst.step()}, call.size(), spec);
                         }});
        paths.push_back({.name = std::string(inPlace.name) + ", " + kind.name, .body = [=](sweep::Call& call) {
                             const RvxiLutSpec* spec = tableOf<T>(call, kind.interpolation, channels, colors);
                             auto& image = call.destination<T>(call.width(), call.height(), channels);
                             call(inPlace.function, image.data(), sweep::PositiveStep{image.step()}, call.size(), spec);
                         }});
    }
}

TEST(Sweep, LookUpTable) {
    std::vector<sweep::Path> paths;
    addLookUp<Rvx8u>(paths, 1, 1, RVX_NAMED(rvxiLUT_8u_C1R), RVX_NAMED(rvxiLUT_8u_C1IR));
    addLookUp<Rvx8u>(paths, 3, 3, RVX_NAMED(rvxiLUT_8u_C3R), RVX_NAMED(rvxiLUT_8u_C3IR));
    addLookUp<Rvx8u>(paths, 4, 4, RVX_NAMED(rvxiLUT_8u_C4R), RVX_NAMED(rvxiLUT_8u_C4IR));
    addLookUp<Rvx8u>(paths, 4, 3, RVX_NAMED(rvxiLUT_8u_AC4R), RVX_NAMED(rvxiLUT_8u_AC4IR));
    addLookUp<Rvx16u>(paths, 1, 1, RVX_NAMED(rvxiLUT_16u_C1R), RVX_NAMED(rvxiLUT_16u_C1IR));
    addLookUp<Rvx16u>(paths, 3, 3, RVX_NAMED(rvxiLUT_16u_C3R), RVX_NAMED(rvxiLUT_16u_C3IR));
    addLookUp<Rvx16u>(paths, 4, 4, RVX_NAMED(rvxiLUT_16u_C4R), RVX_NAMED(rvxiLUT_16u_C4IR));
    addLookUp<Rvx16u>(paths, 4, 3, RVX_NAMED(rvxiLUT_16u_AC4R), RVX_NAMED(rvxiLUT_16u_AC4IR));
    addLookUp<Rvx16s>(paths, 1, 1, RVX_NAMED(rvxiLUT_16s_C1R), RVX_NAMED(rvxiLUT_16s_C1IR));
    addLookUp<Rvx16s>(paths, 3, 3, RVX_NAMED(rvxiLUT_16s_C3R), RVX_NAMED(rvxiLUT_16s_C3IR));
    addLookUp<Rvx16s>(paths, 4, 4, RVX_NAMED(rvxiLUT_16s_C4R), RVX_NAMED(rvxiLUT_16s_C4IR));
    addLookUp<Rvx16s>(paths, 4, 3, RVX_NAMED(rvxiLUT_16s_AC4R), RVX_NAMED(rvxiLUT_16s_AC4IR));
    addLookUp<Rvx32f>(paths, 1, 1, RVX_NAMED(rvxiLUT_32f_C1R), RVX_NAMED(rvxiLUT_32f_C1IR));
    addLookUp<Rvx32f>(paths, 3, 3, RVX_NAMED(rvxiLUT_32f_C3R), RVX_NAMED(rvxiLUT_32f_C3IR));
    addLookUp<Rvx32f>(paths, 4, 4, RVX_NAMED(rvxiLUT_32f_C4R), RVX_NAMED(rvxiLUT_32f_C4IR));
    addLookUp<Rvx32f>(paths, 4, 3, RVX_NAMED(rvxiLUT_32f_AC4R), RVX_NAMED(rvxiLUT_32f_AC4IR));
    sweep::run(paths);
}

}  // namespace
}  // namespace rvx::test
