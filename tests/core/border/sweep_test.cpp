#include "support/sweep.h"
#include "exports.h"

namespace rvx::test {
namespace {

using sweep::Call;
using sweep::Kept;
using sweep::MayBeNull;
using sweep::Path;
using sweep::PositiveStep;

// A frame of 2 rows above, 1 below, 3 columns left and 4 right, wider than the source where it is one pixel.
constexpr int kTop = 2, kBottom = 1, kLeft = 3, kRight = 4;

/// Sources and images are given in place of a form's Arguments, so that the sweep sees each of them.
Path pathOf(const Border& f, bool inPlace) {
    const bool ownSource = !f.has("IR") && !inPlace;
    // Replicated and mirrored borders leave the source step unchecked; the others refuse steps below 1.
    const bool sourceStep = ownSource && (f.has("Wrap") || f.has("Const"));
    const bool pointerValue = f.has("Const") && !f.has("C1");
    return {f.name + (inPlace ? ", source in the destination" : ""), [=](Call& call) {
                const int w = call.width(), h = call.height();
                auto& dst = call.destination<uint8_t>(kLeft + w + kRight, kTop + h + kBottom, f.dst.bytes());
                const uint8_t* src = dst.data(kLeft, kTop);
                int64_t srcStep = dst.step();
                if (ownSource) {
                    auto& image = call.source<uint8_t>(w, h, f.src.bytes());
                    src = image.data(), srcStep = image.step();
                }
                const AnyData value = call.input(f.dst.colors * f.dst.elementBytes).data();
                const auto border = [&f](const uint8_t* pSrc, int64_t pSrcStep, AnySize srcSize, uint8_t* pDst,
                                         int64_t dstStep, AnySize dstSize, AnyData pValue) {
                    return f({pSrc, pSrcStep, srcSize, pDst, dstStep, dstSize, kTop, kLeft, pValue});
                };
                const AnySize srcSize{w, h}, dstSize{dst.width(), dst.height()};
                // The region of an in-place call is the source's place.
                uint8_t* const target = f.has("IR") ? dst.data(kLeft, kTop) : dst.data();
                const auto withSource = [&](auto source, auto step) {
                    if (pointerValue)
                        call(border, source, step, srcSize, target, PositiveStep{dst.step()}, dstSize, value);
                    else
                        call(border, source, step, srcSize, target, PositiveStep{dst.step()}, dstSize,
                             Kept<AnyData>{value});
                };
                if (ownSource && sourceStep) withSource(src, PositiveStep{srcStep});
                else if (ownSource) withSource(src, srcStep);
                else withSource(MayBeNull<const uint8_t>{src}, srcStep);
            }};
}

TEST(Sweep, Border) {
    std::vector<Path> paths;
    for (const Border& f : kBorders) {
        if (!f.has("IR")) paths.push_back(pathOf(f, false));
        if (f.has("IR") || !f.has("Const")) paths.push_back(pathOf(f, true));
    }
    sweep::run(paths);
}

}  // namespace
}  // namespace rvx::test
