#include "transform/fourier/plan.h"

namespace rvx::fourier {
namespace {

/// Longer transforms are finished part by part, so that all but their last stages run in the first-level cache.
constexpr int64_t kCachedElements = 2048, kShortestPart = 256;

/// Runs the stages in place, the last one as `last` says.
void runStages(Plan plan, Sweep sweep, const Pass& last) {
    const int64_t width = sweep == Sweep::lanes ? kWidth : 1;
    const auto sweepOf = [&](const Stage& stage) { return stage.span == 1 ? Sweep::first : sweep; };
    const Stage& top = plan.stages[0];
    Pass pass = {last.data, last.data, last.length, 0, last.entry, {}};
    if (plan.count > 1 && top.span * width >= kShortestPart && last.length * width > kCachedElements) {
        pass.length = top.span, pass.positions = plan.stages[1].span;
        for (int part = 0; part < top.radix; ++part, pass.out = pass.data += top.span * width)
            runStages(plan.inner(1), sweep, pass);
    } else {
        for (const Stage* stage = &top + plan.count - 1; stage != &top; --stage) {
            pass.positions = stage->span;
            stage->run(sweepOf(*stage), pass);
        }
    }
    top.run(sweepOf(top), last);
}

/// How many stages of a row run along it: those whose span fills the vectors well.
int outerStageCount(Plan plan) {
    int count = plan.count - 1;
    for (; count > 1; --count) {
        const Stage& stage = plan.stages[count - 1];
        const bool fillsVectors = stage.span >= (stage.span % kWidth == 0 ? 16 : 40);
        if (fillsVectors || stage.length() > kMaxStackLanes || stage.length() * (kWidth - 1) > plan.length()) break;
    }
    return count;
}

}  // namespace

void runInLanes(Plan plan, Cv* lanes, Plain entry) {
    Complex* const data = reinterpret_cast<Complex*>(lanes);
    runStages(plan, Sweep::lanes, {data, data, plan.length(), 0, entry, {}});
}

void runInRow(Plan outer, Complex* row, Complex* dst, Plain entry, const Gate& gate) {
    runStages(outer, Sweep::row, {row, dst, outer.length(), outer.stages[0].span, entry, gate});
}

void transformRow(Plan plan, const Complex* src, Complex* area, Complex* dst, const Scaling& scaling) {
    const int split = outerStageCount(plan);
    const Plan outer = plan.outer(split), inner = plan.inner(split);
    const int64_t length = inner.length(), stride = plan.length() / length;
    Cv lanes[kMaxStackLanes];
    forEachSubsequenceGroup(outer, area, stride,
                            [&](int64_t first, auto count, const LaneRows<Complex>& rows) RVX_INLINE_LAMBDA {
                                const GateVectors gate = scaling.in;
                                transformLanes(inner, lanes, scaling.entry, [&](int64_t i) RVX_INLINE_LAMBDA {
                                    return gate(loadComplex(src + first + i * stride, count));
                                });
                                lanesToRows([&](int64_t i) RVX_INLINE_LAMBDA { return lanes[i]; }, length, rows);
                            });
    runInRow(outer, area, dst, scaling.entry, scaling.out);
}

void transformShortRows(Plan plan, Rows<const Complex> src, Rows<Complex> dst, int64_t count, const Scaling& scaling) {
    Cv lanes[kMaxStackLanes];
    DigitReversal places(plan);
    const GateVectors in = scaling.in;
    rowsToLanes(LaneRows<const Complex>(count, [&](int l) { return src[l]; }), plan.length(),
                [&](int64_t, Cv v) RVX_INLINE_LAMBDA { lanes[places.next()] = in(v); });
    runInLanes(plan, lanes, scaling.entry);
    const GateVectors out = scaling.out;
    lanesToRows([&](int64_t i) RVX_INLINE_LAMBDA { return out(lanes[i]); }, plan.length(),
                LaneRows<Complex>(count, [&](int l) { return dst[l]; }));
}

}  // namespace rvx::fourier
