#include "support/sweep.h"
#include "harness.h"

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
    sweep::run(paths);
}

}  // namespace
}  // namespace rvx::test
