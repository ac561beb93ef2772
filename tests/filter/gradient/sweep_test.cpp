// The gradient vectors and the Sobel magnitude filters in the guarded sweep: each operator, type and layout over its
// masks and every border kind, with all four outputs, and with the gradients and an L1 magnitude alone.
#include <rvxip/fixed_filter.h>
#include <rvxip/gradient.h>

#include "../bordered_sweep.h"
#include "base/rows.h"
#include "support/support.h"

namespace rvx::test {
namespace {

using sweep::Call;
using sweep::MayBeNull;
using sweep::NonzeroStep;
using sweep::Path;
using sweep::PositiveStep;

// The one signature that fits the single-channel and the three-channel functions. After the source
// come four pairs of pointer and step, for Gx, Gy, the magnitude and the angles. Value is the type
// of the border value: Src where it is passed by value, const Src* where it is an array with one
// entry per channel.
template <class Src, class Grad, class Value>
using Vectors = RvxStatus (*)(const Src*, int, Grad*, int, Grad*, int, Grad*, int, Rvx32f*, int, RvxiSize, RvxiMaskSize,
                              RvxNormType, RvxiBorderType, Value, Rvx8u*);

/// Outputs of every kind, under the angles' floating-point scope; or none of the angles' work.
enum class Outputs { all, gradients };

// Queues paths and calls nothing itself. The body of a path captures f, the mask, the outputs and
// the border by copy, because it runs after these loops have ended, when the test hands the
// collected paths to sweep::run.
template <class Src, class Grad, class Value>
void addVectors(std::vector<Path>& paths, const char* name, Vectors<Src, Grad, Value> f, bool fiveByFive) {
    // The channel count follows from the type of the border value, so a caller states no layout: a
    // function ending in C3C1R takes const Src* and gives 3, one ending in C1R takes Src and gives
    // 1.
    constexpr int kChannels = std::is_pointer_v<Value> ? 3 : 1;
    for (const RvxiMaskSize mask : {rvxMaskSize3x3, rvxMaskSize5x5})
        for (const Outputs outputs : {Outputs::all, Outputs::gradients})
            for (const sweep::BorderKind& kind : sweep::kEveryKind) {
                // Prewitt and Scharr are queued with fiveByFive false. Their 5 x 5 paths are left
                // out here and not run as failures, since a body expects its calls to work on a
                // valid mask.
                if (mask == rvxMaskSize5x5 && !fiveByFive) continue;
                // The gradients alone take the cheaper half of the border kinds.
                if (outputs == Outputs::gradients && kind.type != rvxBorderReplicate && kind.type != rvxBorderInMem)
                    continue;
                // The name spells out the whole combination, as in
                // "rvxiGradientVectorSobel_8u16s_C1R, 5 x 5, all outputs, " followed by the border
                // kind, so that a path can be told from its neighbours by name alone.
                paths.push_back(
                    {.name = name + std::string(mask == rvxMaskSize5x5 ? ", 5 x 5, " : ", 3 x 3, ") +
                             (outputs == Outputs::all ? "all outputs, " : "gradients and L1 magnitude, ") + kind.name,
                     .body =
                         [=, border = kind.type](Call& call) {
                             // The mask reaches 1 pixel from its centre for 3 x 3 and 2 pixels for
                             // 5 x 5, alike in both directions and on both sides, hence the same
                             // pair twice.
                             const int r = mask == rvxMaskSize5x5 ? 2 : 1;
                             const auto src = sweep::sidedSource<Src>(call, border, {r, r}, {r, r}, kChannels);
                             const int w = call.width(), h = call.height();
                             // The sign & has to be repeated for each name: auto binds a reference
                             // to what destination returns, and without it the declarator would
                             // make a copy that the call does not know of.
                             auto &gx = call.destination<Grad>(w, h), &gy = call.destination<Grad>(w, h),
                                  &magnitude = call.destination<Grad>(w, h);
                             const sweep::Reported bytes(call);
                             // Kept as a lambda over the size alone because it is used twice: here
                             // for the size of the run, and at the end by queryTopSizes for sizes
                             // of its own choice.
                             const auto ask = [&](RvxiSize roi) {
                                 return call(rvxiGradientVectorGetBufferSize, roi, mask, kDataType<Src>, kChannels,
                                             bytes.pointer());
                             };
                             // Has to come before call.work, which takes the size of the buffer
                             // from what this query stored in bytes.
                             ask(call.size());
                             Rvx8u* const buffer = call.work(bytes).data();
                             // The border values get an input block of their own instead of a
                             // local array, so that the sweep can reach them. For three channels
                             // of 16 bits the block is 3 * 2 = 6 bytes long.
                             Buffer& valueBlock = call.input(kChannels * int64_t{sizeof(Src)});
                             call.elementsOf(valueBlock, sweep::elementOf<Src>());
                             const Src* values = valueBlock.template data<Src>();
                             // The step of the angles is a template parameter because its type
                             // differs between the two uses: a PositiveStep when there are angles,
                             // a plain int when there are none.
                             const auto run = [&](Rvx32f* angles, auto angleStep, RvxNormType norm) {
                                 // The array of values is passed without MayBeNull, as the
                                 // three-channel functions refuse a null array. The four outputs
                                 // may each be missing, so they carry the mark, while the source
                                 // does not.
                                 if constexpr (kChannels == 3) {
                                     call(f, src.roi, PositiveStep{src.image.step()}, MayBeNull{gx.data()},
                                          PositiveStep{gx.step()}, MayBeNull{gy.data()}, PositiveStep{gy.step()},
                                          MayBeNull{magnitude.data()}, PositiveStep{magnitude.step()},
                                          MayBeNull{angles}, angleStep, call.size(), mask, norm, border, values,
                                          buffer);
                                 } else {
                                     // The value is read at each call, so that the mode pass's values reach it.
                                     const auto byValue = [f](const Src* from, int fromStep, Grad* x, int xStep,
                                                              Grad* y, int yStep, Grad* m, int mStep, Rvx32f* a,
                                                              int aStep, RvxiSize roi, RvxiMaskSize ms, RvxNormType n,
                                                              RvxiBorderType b, const Src* v, Rvx8u* work) {
                                         // The call is handed the wrapper and cannot see which
                                         // function lies behind it, so the wrapper has to record
                                         // the address of f itself.
                                         sweep::detail::recordCall(reinterpret_cast<const void*>(f));
                                         return f(from, fromStep, x, xStep, y, yStep, m, mStep, a, aStep, roi, ms, n, b,
                                                  rvx::loadValue(v), work);
                                     };
                                     // Here a null pointer to the value is no argument of the
                                     // library function, which takes a plain Src; it stops at the
                                     // wrapper. That is why values has the MayBeNull mark that it
                                     // lacks in the three-channel branch.
                                     call(byValue, src.roi, PositiveStep{src.image.step()}, MayBeNull{gx.data()},
                                          PositiveStep{gx.step()}, MayBeNull{gy.data()}, PositiveStep{gy.step()},
                                          MayBeNull{magnitude.data()}, PositiveStep{magnitude.step()},
                                          MayBeNull{angles}, angleStep, call.size(), mask, norm, border,
                                          MayBeNull{values}, buffer);
                                 }
                             };
                             // Between them the two kinds of path use both norms: L2 goes with the
                             // angles, L1 with the run that has none.
                             if (outputs == Outputs::all) {
                                 auto& angle = call.destination<Rvx32f>(w, h);
                                 run(angle.data(), PositiveStep{angle.step()}, rvxNormL2);
                             } else {
                                 run(nullptr, 0, rvxNormL1);  // the step of a missing output is not looked at
                             }
                             // Comes last because these queries also report through bytes, which
                             // by now has done its work of sizing the buffer.
                             sweep::queryTopSizes(call, call.size(), ask);
                         },
                     .wholeElementSteps = true});
            }
}

// A single pair of destination and step, and the border value by value: these functions exist here
// for one channel, which is why no Value parameter is needed.
template <class Src, class Grad>
using Magnitude = RvxStatus (*)(const Src*, int, Grad*, int, RvxiSize, RvxiMaskSize, RvxNormType, RvxiBorderType, Src,
                                Rvx8u*);

/// No mirror. A step of -1 is no whole number of wider elements, so only 0 is bad alike for all.
template <class Src, class Grad>
void addMagnitude(std::vector<Path>& paths, const char* name, Magnitude<Src, Grad> f) {
    // With two masks and two norms, these four kinds give 2 * 2 * 4 = 16 paths for a function.
    constexpr sweep::BorderKind kKinds[] = {sweep::kReplicated, sweep::kConstant, sweep::kTopAndLeftKept,
                                            sweep::kInMemory};
    for (const RvxiMaskSize mask : {rvxMaskSize3x3, rvxMaskSize5x5})
        for (const RvxNormType norm : {rvxNormL1, rvxNormL2})
            for (const sweep::BorderKind& kind : kKinds)
                paths.push_back(
                    {.name = name + std::string(mask == rvxMaskSize5x5 ? ", 5 x 5, " : ", 3 x 3, ") +
                             (norm == rvxNormL1 ? "L1, " : "L2, ") + kind.name,
                     .body =
                         [=, border = kind.type](Call& call) {
                             // As for the vectors, the reach of the mask: 1 or 2 pixels on all
                             // sides.
                             const int r = mask == rvxMaskSize5x5 ? 2 : 1;
                             const auto src = sweep::sidedSource<Src>(call, border, {r, r}, {r, r});
                             auto& dst = call.destination<Grad>(call.width(), call.height());
                             const sweep::Reported bytes(call);
                             // Unlike the query for the vectors, this one also depends on the norm
                             // and on the destination type, so both are captured and passed on.
                             const auto ask = [&](RvxiSize roi) {
                                 return call(rvxiFilterSobelGetBufferSize, roi, mask, norm, kDataType<Src>,
                                             kDataType<Grad>, 1, bytes.pointer());
                             };
                             ask(call.size());
                             Rvx8u* const buffer = call.work(bytes).data();
                             // One element is enough, as there is one channel.
                             Buffer& value = call.input(sizeof(Src));
                             call.elementsOf(value, sweep::elementOf<Src>());
                             // Read at each call, so that the mode pass's value reaches it.
                             const auto byValue = [f](const Src* from, int fromStep, Grad* to, int toStep, RvxiSize roi,
                                                      RvxiMaskSize m, RvxNormType n, RvxiBorderType b, const Src* v,
                                                      Rvx8u* work) {
                                 // Records f by hand, for the same reason as in addVectors: the
                                 // call sees the wrapper.
                                 sweep::detail::recordCall(reinterpret_cast<const void*>(f));
                                 return f(from, fromStep, to, toStep, roi, m, n, b, rvx::loadValue(v), work);
                             };
                             // The destination has no MayBeNull, since the magnitude is the sole
                             // output and cannot be left out. The value has it, because its
                             // pointer ends at the wrapper.
                             call(byValue, src.roi, NonzeroStep{src.image.step()}, dst.data(), NonzeroStep{dst.step()},
                                  call.size(), mask, norm, border, MayBeNull{value.template data<const Src>()}, buffer);
                             sweep::queryTopSizes(call, call.size(), ask);
                         },
                     .wholeElementSteps = true});
}

// All functions share one list and one run at the end. The template arguments are deduced from the
// function pointers, so a new function needs one line here, with the last argument telling whether
// it takes a 5 x 5 mask.
TEST(Sweep, GradientVectors) {
    std::vector<Path> paths;
    addVectors(paths, "rvxiGradientVectorPrewitt_8u16s_C1R", rvxiGradientVectorPrewitt_8u16s_C1R, false);
    addVectors(paths, "rvxiGradientVectorPrewitt_8u16s_C3C1R", rvxiGradientVectorPrewitt_8u16s_C3C1R, false);
    addVectors(paths, "rvxiGradientVectorPrewitt_16s32f_C1R", rvxiGradientVectorPrewitt_16s32f_C1R, false);
    addVectors(paths, "rvxiGradientVectorPrewitt_16s32f_C3C1R", rvxiGradientVectorPrewitt_16s32f_C3C1R, false);
    addVectors(paths, "rvxiGradientVectorPrewitt_16u32f_C1R", rvxiGradientVectorPrewitt_16u32f_C1R, false);
    addVectors(paths, "rvxiGradientVectorPrewitt_16u32f_C3C1R", rvxiGradientVectorPrewitt_16u32f_C3C1R, false);
    addVectors(paths, "rvxiGradientVectorPrewitt_32f_C1R", rvxiGradientVectorPrewitt_32f_C1R, false);
    addVectors(paths, "rvxiGradientVectorPrewitt_32f_C3C1R", rvxiGradientVectorPrewitt_32f_C3C1R, false);
    addVectors(paths, "rvxiGradientVectorScharr_8u16s_C1R", rvxiGradientVectorScharr_8u16s_C1R, false);
    addVectors(paths, "rvxiGradientVectorScharr_8u16s_C3C1R", rvxiGradientVectorScharr_8u16s_C3C1R, false);
    addVectors(paths, "rvxiGradientVectorScharr_16s32f_C1R", rvxiGradientVectorScharr_16s32f_C1R, false);
    addVectors(paths, "rvxiGradientVectorScharr_16s32f_C3C1R", rvxiGradientVectorScharr_16s32f_C3C1R, false);
    addVectors(paths, "rvxiGradientVectorScharr_16u32f_C1R", rvxiGradientVectorScharr_16u32f_C1R, false);
    addVectors(paths, "rvxiGradientVectorScharr_16u32f_C3C1R", rvxiGradientVectorScharr_16u32f_C3C1R, false);
    addVectors(paths, "rvxiGradientVectorScharr_32f_C1R", rvxiGradientVectorScharr_32f_C1R, false);
    addVectors(paths, "rvxiGradientVectorScharr_32f_C3C1R", rvxiGradientVectorScharr_32f_C3C1R, false);
    // Sobel is the operator with a 5 x 5 mask, so from here on the flag is true.
    addVectors(paths, "rvxiGradientVectorSobel_8u16s_C1R", rvxiGradientVectorSobel_8u16s_C1R, true);
    addVectors(paths, "rvxiGradientVectorSobel_8u16s_C3C1R", rvxiGradientVectorSobel_8u16s_C3C1R, true);
    addVectors(paths, "rvxiGradientVectorSobel_16s32f_C1R", rvxiGradientVectorSobel_16s32f_C1R, true);
    addVectors(paths, "rvxiGradientVectorSobel_16s32f_C3C1R", rvxiGradientVectorSobel_16s32f_C3C1R, true);
    addVectors(paths, "rvxiGradientVectorSobel_16u32f_C1R", rvxiGradientVectorSobel_16u32f_C1R, true);
    addVectors(paths, "rvxiGradientVectorSobel_16u32f_C3C1R", rvxiGradientVectorSobel_16u32f_C3C1R, true);
    addVectors(paths, "rvxiGradientVectorSobel_32f_C1R", rvxiGradientVectorSobel_32f_C1R, true);
    addVectors(paths, "rvxiGradientVectorSobel_32f_C3C1R", rvxiGradientVectorSobel_32f_C3C1R, true);
    // No flag is passed: the magnitude filters run with both masks.
    addMagnitude(paths, "rvxiFilterSobel_8u16s_C1R", rvxiFilterSobel_8u16s_C1R);
    addMagnitude(paths, "rvxiFilterSobel_16s32f_C1R", rvxiFilterSobel_16s32f_C1R);
    addMagnitude(paths, "rvxiFilterSobel_16u32f_C1R", rvxiFilterSobel_16u32f_C1R);
    addMagnitude(paths, "rvxiFilterSobel_32f_C1R", rvxiFilterSobel_32f_C1R);
    sweep::run(paths);
}

}  // namespace
}  // namespace rvx::test
