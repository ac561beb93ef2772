#include <rvxip/convert.h>
#include <rvxip/scale.h>

#include "harness.h"
#include "support/sweep.h"

namespace rvx::test {
namespace {

using sweep::Call;
using sweep::Path;

/// A path of a conversion: its images, and steps that the bad-input calls try where the export checks them, which
/// refuse only steps below 1.
Path pathOf(const Export& e, const std::string& name, const Arguments& arguments, bool steps = true) {
    return {name, [e, arguments, steps](Call& call) {
                const int w = call.width(), h = call.height(), channels = e.channels();
                auto& src = call.source<uint8_t>(w, h, channels * e.src.bytes);
                auto& dst = call.destination<uint8_t>(w, h, channels * e.dst.bytes);
                const RvxiSize size{w, h};
                if (steps)
                    call(e.call, src.data(), sweep::PositiveStep{src.step()}, dst.data(),
                         sweep::PositiveStep{dst.step()}, size, arguments);
                else call(e.call, src.data(), src.step(), dst.data(), dst.step(), size, arguments);
            }};
}

/// Scaling in place: the image is a destination, which the call reads too.
template <class T>
Path scaleInPlace(Named<RvxStatus(T*, int, double, double, RvxiSize, RvxHint)> f, RvxHint hint) {
    return {std::string(f.name) + ", hint " + std::to_string(hint), [=](Call& call) {
                auto& image = call.destination<T>(call.width(), call.height());
                call(f, image.data(), sweep::PositiveStep{image.step()}, 0.3, -2.0, call.size(), hint);
            }};
}

TEST(Sweep, Convert) {
    std::vector<Path> paths;
    // Each rounding mode of a float source takes a kernel of its own.
    for (const Export& e : kConversions)
        for (const int mode : {0, 1, 2}) {
            if (mode && !e.src.isFloat) break;
            paths.push_back(pathOf(e, e.name + ", mode " + std::to_string(mode),
                                   {.modeOrHint = mode, .scaleFactor = e.is({"Sfs"}) ? 3 : 0}, checksSteps(e)));
        }
    for (const Export& e : kScaleC)
        for (const int hint : {rvxHintFast, rvxHintAccurate})
            paths.push_back(
                pathOf(e, e.name + ", hint " + std::to_string(hint), {.modeOrHint = hint, .mVal = 0.3, .aVal = -2}));
    for (const auto* exports : {&kIntegerRanges, &kFloatRanges})
        for (const Export& e : *exports)
            for (const int hint : {rvxHintFast, rvxHintAccurate})
                paths.push_back(pathOf(e, e.name + ", hint " + std::to_string(hint),
                                       {.modeOrHint = hint, .vMin = -100, .vMax = 200}));
    for (const RvxHint hint : {rvxHintFast, rvxHintAccurate}) {
        paths.push_back(scaleInPlace(RVX_NAMED(rvxiScaleC_8u_C1IR), hint));
        paths.push_back(scaleInPlace(RVX_NAMED(rvxiScaleC_8s_C1IR), hint));
        paths.push_back(scaleInPlace(RVX_NAMED(rvxiScaleC_16u_C1IR), hint));
        paths.push_back(scaleInPlace(RVX_NAMED(rvxiScaleC_16s_C1IR), hint));
        paths.push_back(scaleInPlace(RVX_NAMED(rvxiScaleC_32s_C1IR), hint));
        paths.push_back(scaleInPlace(RVX_NAMED(rvxiScaleC_32f_C1IR), hint));
        paths.push_back(scaleInPlace(RVX_NAMED(rvxiScaleC_64f_C1IR), hint));
    }
    // In place, the 32f to 32u conversion checks no step, as the one apart.
    for (const RvxRoundMode mode : {rvxRndZero, rvxRndNear, rvxRndFinancial})
        paths.push_back({"rvxiConvert_32f32u_C1IRSfs, mode " + std::to_string(mode), [mode](Call& call) {
                             auto& image = call.destination<float>(call.width(), call.height());
                             call(RVX_NAMED(rvxiConvert_32f32u_C1IRSfs), image.data(), image.step(), call.size(), mode,
                                  3);
                         }});
    sweep::run(paths);
}

}  // namespace
}  // namespace rvx::test
