#include "transform/fourier/plan.h"

namespace rvx::fourier {
namespace {

/// Longer transforms are finished part by part, so that all but their last stages run in the first-level cache.
constexpr int64_t kCachedElements = 2048, kShortestPart = 256;

using StagePair = void(const Stage&, const Stage&, const Pass&);

/// The sweep that runs the top stage of a row together with the one below it, where there is one for the two.
StagePair* stagePairInRow(Plan plan, const Pass& last) {
    const Stage &top = plan.stages[0], &lower = plan.stages[1];
    constexpr const Kernels* kRadix4 = &kAnyStage<Radix4, Rounds::cosine>;
    if (top.kernels != kRadix4 || lower.kernels != kRadix4 || lower.span % kWidth || last.positions != top.span)
        return nullptr;
    return runStagePairInRow<Radix4, Radix4, Rounds::cosine>;
}

/// Runs the stages in place, the last one as `last` says.
void runStages(Plan plan, Sweep sweep, const Pass& last) {
    const int64_t width = sweep == Sweep::lanes ? kWidth : 1;
    const Stage& top = plan.stages[0];
    Pass pass = {last.data, last.data, last.length, 0, last.entry, {}};
    if (plan.count > 1 && top.span * width >= kShortestPart && last.length * width > kCachedElements) {
        pass.length = top.span, pass.positions = plan.stages[1].span;
        for (int part = 0; part < top.radix; ++part, pass.out = pass.data += top.span * width)
            runStages(plan.from(1), sweep, pass);
    } else {
        StagePair* const pair = sweep == Sweep::row && plan.count > 1 ? stagePairInRow(plan, last) : nullptr;
        for (const Stage* stage = &top + plan.count - 1; stage != &top + (pair ? 1 : 0); --stage) {
            pass.positions = stage->span;
            stage->run(sweep, pass);
        }
        if (pair) return pair(plan.stages[1], top, last);
    }
    top.run(sweep, last);
}

/// The vectors that a single row moves, roughly. A partial vector counts thrice: it stalls the loads next to it.
int64_t rowCost(Plan plan, bool halfPositions) {
    const int64_t length = plan.length(), inner = plan.inner().length(), groups = divideUp(length / inner, kWidth);
    const auto positionsOf = [&](int64_t span) { return halfPositions ? span / 2 + 1 : span; };
    const auto vectorsOf = [&](int64_t span) {
        return positionsOf(span) / kWidth + (positionsOf(span) % kWidth ? 3 : 0);
    };
    int64_t cost = groups * (inner + kWidth * vectorsOf(inner));
    for (int s = 0; s < plan.count; ++s) {
        const int64_t span = plan.stages[s].span;
        cost += s < plan.outerCount ? length / span * vectorsOf(span) : groups * (inner / span) * positionsOf(span);
    }
    return cost;
}

}  // namespace

Plan balancedPlan(const Stage* stages, int count, bool halfPositions) {
    Plan best(stages, count), plan = best;
    // Where the costs are equal, lanes win: they need fewer calls and no shuffles for their twiddles.
    while (--plan.outerCount > 0 && plan.inner().length() <= kMaxStackLanes)
        if (rowCost(plan, halfPositions) <= rowCost(best, halfPositions)) best = plan;
    return best;
}

void runInLanes(Plan plan, Cv* lanes, Plain entry) {
    Complex* const data = reinterpret_cast<Complex*>(lanes);
    runStages(plan, Sweep::lanes, {data, data, plan.length(), plan.stages[0].span, entry, {}});
}

void runInRow(Plan outer, Complex* row, Complex* dst, Plain entry, const Gate& gate) {
    runStages(outer, Sweep::row, {row, dst, outer.length(), outer.stages[0].span, entry, gate});
}

void transformRow(Plan plan, const Complex* src, const Complex* next, Complex* area, Complex* dst,
                  const Scaling& scaling) {
    const Complex* ahead = next;
    transformRowOf(
        plan,
        [&](int64_t at, auto count) RVX_INLINE_LAMBDA {
            simd::prefetch(ahead);
            ahead += kWidth;
            return loadComplex(src + at, count);
        },
        area, dst, scaling);
}

void transformShortRows(Plan plan, Rows<const Complex> src, Rows<Complex> dst, int64_t count, const Scaling& scaling) {
    Cv lanes[kMaxStackLanes];
    DigitReversal places(plan);
    const GateVectors in = scaling.in;
    rowsToLanes(LaneRows<const Complex>(count, [&](int l) { return src[l]; }), plan.length(),
                [&](int64_t, Cv v) RVX_INLINE_LAMBDA { lanes[places.next()] = in(v); });
    runInLanes(plan, lanes, scaling.entry);
    lanesToRows(lanes, plan.length(), LaneRows<Complex>(count, [&](int l) { return dst[l]; }),
                GateVectorsOf<Cr>(scaling.out));
}

}  // namespace rvx::fourier
