// Real transforms of odd composite lengths. Every partial spectrum is conjugate-symmetric, so a stage computes only the
// first half of its positions, and only the first half of each block is kept valid.
#include "transform/fourier/kernels.h"
#include "transform/fourier/rows.h"

namespace rvx::fourier {
namespace {

using fourier::mirrorConjugate;

RVX_INLINE void mirrorConjugate(const Cv* src, Cv* dst, int64_t length) {
    for (int64_t i = 0; i < length; ++i) dst[length - 1 - i] = conj(src[i]);
}

/// The first half of a block's positions, over all legs, is the first half of the block but for the bins u span - k.
/// Those are the conjugates of the bins (radix - u) span + k. A forward stage makes them so after its butterflies, and an
/// inverse one goes the other way before. An element is a Complex along a row, or a Cv in lanes.
template <Direction Dir, class Element>
void runHalfStages(Plan plan, Element* data, float scale = 1) {
    constexpr bool kForward = Dir == Direction::forward, kLanes = std::is_same_v<Element, Cv>;
    Complex* const values = reinterpret_cast<Complex*>(data);
    const int64_t length = plan.length();
    for (int step = 0; step < plan.count; ++step) {
        const Stage& stage = plan.stages[kForward ? plan.count - 1 - step : step];
        const int64_t span = stage.span, half = span / 2, radix = stage.radix;
        const Pass pass = {values, values, length, half + 1, {}, {&stage == plan.stages ? scale : 1, false}};
        if (kForward) stage.run(kLanes ? Sweep::lanes : Sweep::row, pass);
        for (Element* block = data; block != data + length && (half > 0 || !kForward); block += radix * span) {
            for (int64_t u = 1; u <= radix / 2; ++u) {
                Element *const low = block + u * span - half, *const high = block + (radix - u) * span;
                if (kForward) mirrorConjugate(high + 1, low, half);
                else mirrorConjugate(low, high, half + 1);
            }
        }
        if (!kForward) stage.run(kLanes ? Sweep::lanesBackward : Sweep::rowBackward, pass);
    }
}

}  // namespace

void forwardRealMix(Plan plan, float scale, const float* src, Complex* work) {
    const Plan inner = plan.inner();
    const int64_t length = inner.length(), stride = plan.length() / length;
    Cv lanes[kMaxStackLanes];
    forEachSubsequenceGroup(
        plan.outer(), work, stride, [&](int64_t first, auto count, const LaneRows<Complex>& rows) RVX_INLINE_LAMBDA {
            placeInLanes(inner, lanes,
                         [&](int64_t i) RVX_INLINE_LAMBDA { return loadReal(src + first + i * stride, count); });
            runHalfStages<Direction::forward>(inner, lanes);
            lanesToRows(lanes, length / 2 + 1, rows);
        });
    runHalfStages<Direction::forward>(plan.outer(), work, scale);
}

void inverseRealMix(Plan plan, float scale, Complex* work, float* dst) {
    const Plan inner = plan.inner();
    const int64_t length = inner.length(), stride = plan.length() / length;
    runHalfStages<Direction::inverse>(plan.outer(), work);
    Cv lanes[kMaxStackLanes];
    forEachSubsequenceGroup(
        plan.outer(), work, stride, [&](int64_t first, auto count, const LaneRows<Complex>& rows) RVX_INLINE_LAMBDA {
            rowsToLanes(rows, length / 2 + 1, [&](int64_t i, Cv v) RVX_INLINE_LAMBDA { lanes[i] = v; });
            runHalfStages<Direction::inverse>(inner, lanes);
            DigitReversal places(inner);
            for (int64_t i = 0; i < length; ++i)
                storeReal(dst + first + i * stride, lanes[places.next()] * scale, count);
        });
}

}  // namespace rvx::fourier
