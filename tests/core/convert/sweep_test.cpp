#include <rvxip/convert.h>
#include <rvxip/scale.h>

#include "harness.h"
#include "support/sweep.h"

namespace rvx::test {
namespace {

using sweep::Call;
using sweep::Path;

sweep::Element elementOf(const ElementType& type) {
    using sweep::Element;
    if (type.isFloat) return type.bytes == 4 ? Element::f32 : Element::f64;
    constexpr Element kUnsigned[] = {Element::u8, Element::u16, Element::bytes, Element::u32};
    constexpr Element kSigned[] = {Element::s8, Element::s16, Element::bytes, Element::s32};
    if (type.bytes > 4) return type.lowest < 0 ? Element::s64 : Element::u64;
    return (type.lowest < 0 ? kSigned : kUnsigned)[type.bytes - 1];
}

/// A path of a conversion: its images, and steps that the bad-input calls try where the export checks them, which
/// refuse only steps below 1.
Path pathOf(const Export& e, const std::string& name, const Arguments& arguments, bool steps = true,
            sweep::Modes modes = {}) {
    return {.name = name,
            .body =
                [e, arguments, steps](Call& call) {
                    const int w = call.width(), h = call.height(), channels = e.channels();
                    auto& src = call.source<uint8_t>(w, h, channels * e.src.bytes);
                    auto& dst = call.destination<uint8_t>(w, h, channels * e.dst.bytes);
                    call.elementsOf(src, elementOf(e.src));
                    call.elementsOf(dst, elementOf(e.dst));
                    const RvxiSize size{w, h};
                    if (steps)
                        call(e.call, src.data(), sweep::PositiveStep{src.step()}, dst.data(),
                             sweep::PositiveStep{dst.step()}, size, arguments);
                    else call(e.call, src.data(), src.step(), dst.data(), dst.step(), size, arguments);
                },
            .modes = modes};
}

/// Scaling in place: the image is a destination, which the call reads too.
template <class T>
Path scaleInPlace(Named<RvxStatus(T*, int, double, double, RvxiSize, RvxHint)> f, RvxHint hint) {
    return {.name = std::string(f.name) + ", hint " + std::to_string(hint),
            .body =
                [=](Call& call) {
                    auto& image = call.destination<T>(call.width(), call.height());
                    call(f, image.data(), sweep::PositiveStep{image.step()}, 0.3, -2.0, call.size(), hint);
                },
            // Every rounding in the caller's mode, and 32s results are those of single-precision products.
            .modes = {.followed = true,
                      .unit = std::is_same_v<T, Rvx32s> && hint != rvxHintAccurate ? sweep::Modes::Unit::single
                                                                                   : sweep::Modes::Unit::type}};
}

TEST(Sweep, Convert) {
    std::vector<Path> paths;
    // Each rounding mode of a float source takes a kernel of its own. Widening to 32f rounds in the caller's mode,
    // and so does the half that financial rounding from 64f adds.
    for (const Export& e : kConversions)
        for (const int mode : {0, 1, 2}) {
            if (mode && !e.src.isFloat) break;
            const bool followed =
                e.is({"32u32f", "32s32f"}) || (mode == rvxRndFinancial && e.src.isFloat && e.src.bytes == 8);
            paths.push_back(pathOf(e, e.name + ", mode " + std::to_string(mode),
                                   {.modeOrHint = mode, .scaleFactor = e.is({"Sfs"}) ? 3 : 0}, checksSteps(e),
                                   {.followed = followed}));
        }
    // A 32s result of a single-precision product moves by a unit of that float.
    for (const Export& e : kScaleC)
        for (const int hint : {rvxHintFast, rvxHintAccurate}) {
            const bool to32s = !e.dst.isFloat && e.dst.bytes == 4 && e.dst.lowest < 0;
            paths.push_back(pathOf(
                e, e.name + ", hint " + std::to_string(hint), {.modeOrHint = hint, .mVal = 0.3, .aVal = -2}, true,
                {.followed = true,
                 .unit = to32s && hint != rvxHintAccurate ? sweep::Modes::Unit::single : sweep::Modes::Unit::type}));
        }
    // Between 8u and a range of floats, every rounding is in the caller's mode but 32f8u AC4R's.
    for (const auto* exports : {&kIntegerRanges, &kFloatRanges})
        for (const Export& e : *exports)
            for (const int hint : {rvxHintFast, rvxHintAccurate})
                paths.push_back(pathOf(e, e.name + ", hint " + std::to_string(hint),
                                       {.modeOrHint = hint, .vMin = -100, .vMax = 200}, true,
                                       {.followed = exports == &kFloatRanges && e.name != "rvxiScale_32f8u_AC4R"}));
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
