// Real transforms of odd composite lengths. Every partial spectrum is conjugate-symmetric, so a stage computes only the
// first half of its positions, and only the first half of each block is kept valid.
#include "transform/fourier/kernels.h"
#include "transform/fourier/rows.h"

namespace rvx::fourier {
namespace {

/// The first half of a block's positions, over all legs, is the first half of the block but for the bins u span - k.
/// Those are the conjugates of the bins (radix - u) span + k. Calls mirror(low, high, count) for each u, with k
/// from `first` on.
template <class Mirror>
void forEachMirroredRun(const Stage& stage, Complex* row, int64_t length, int64_t first, Mirror&& mirror) {
    const int64_t span = stage.span, half = span / 2, radix = stage.radix;
    for (Complex* block = row; block != row + length; block += radix * span)
        for (int64_t u = 1; u <= radix / 2; ++u)
            mirror(block + u * span - half, block + (radix - u) * span + first, half + 1 - first);
}

Pass halfPass(const Stage& stage, Complex* row, int64_t length, Gate gate = {}) {
    return {row, row, length, stage.span / 2 + 1, {}, gate};
}

}  // namespace

void forwardRealMix(Plan plan, float scale, const float* src, Complex* work) {
    const Plan outer = plan.outer(plan.count - 1), inner = plan.inner(plan.count - 1);
    const int64_t length = plan.length(), radix = inner.length(), stride = length / radix;
    Cv lanes[kLargestRadix];
    forEachSubsequenceGroup(
        outer, work, stride, [&](int64_t first, auto count, const LaneRows<Complex>& rows) RVX_INLINE_LAMBDA {
            transformLanes(inner, lanes, {},
                           [&](int64_t i) RVX_INLINE_LAMBDA { return loadReal(src + first + i * stride, count); });
            lanesToRows([&](int64_t i) RVX_INLINE_LAMBDA { return lanes[i]; }, radix / 2 + 1, rows);
        });
    for (int s = outer.count - 1; s >= 0; --s) {
        const Stage& stage = plan.stages[s];
        stage.run(Sweep::row, halfPass(stage, work, length, {s == 0 ? scale : 1, false}));
        forEachMirroredRun(stage, work, length, 1,
                           [](Complex* low, Complex* high, int64_t count) { mirrorConjugate(high, low, count); });
    }
}

void inverseRealMix(Plan plan, float scale, Complex* work, float* dst) {
    const Plan outer = plan.outer(plan.count - 1), inner = plan.inner(plan.count - 1);
    const int64_t length = plan.length(), radix = inner.length(), stride = length / radix;
    for (int s = 0; s < outer.count; ++s) {
        const Stage& stage = plan.stages[s];
        forEachMirroredRun(stage, work, length, 0,
                           [](Complex* low, Complex* high, int64_t count) { mirrorConjugate(low, high, count); });
        stage.run(Sweep::rowBackward, halfPass(stage, work, length));
    }
    Cv lanes[kLargestRadix + 1];
    forEachSubsequenceGroup(
        outer, work, stride, [&](int64_t first, auto count, const LaneRows<Complex>& rows) RVX_INLINE_LAMBDA {
            rowsToLanes(rows, radix / 2 + 1,
                        [&](int64_t i, Cv v) RVX_INLINE_LAMBDA { lanes[i] = v, lanes[radix - i] = conj(v); });
            runInLanes(inner, lanes, {});
            for (int64_t i = 0; i < radix; ++i) storeReal(dst + first + i * stride, lanes[i] * scale, count);
        });
}

}  // namespace rvx::fourier
