// A plan is a list of decimation-in-time stages. It runs on eight transforms at once, one in each lane, or on one row,
// whose early stages then take eight of its subsequences as the lanes. The values are the same either way.
//
// Only forward transforms are coded: an inverse is the conjugate of the forward transform of the conjugated input.
#pragma once

#include "transform/fourier/fourier.h"
#include "transform/fourier/stage.h"

namespace rvx::fourier {

/// Where a plan multiplies by the scale of its transform.
enum class ScalePoint : uint8_t { input, butterfly, output };

/// No length below 2^31 has more stages.
inline constexpr int kMaxStages = 20;

struct Plan {
    const Stage* stages = nullptr;  ///< the last to run comes first
    int32_t count = 0;
    ScalePoint scalePoint = ScalePoint::output;
    uint8_t outerCount = 0;  ///< how many stages run along a single row; the others run in lanes

    Plan() = default;
    constexpr Plan(const Stage* list, int32_t size, ScalePoint point = ScalePoint::output)
        : stages(list), count(size), scalePoint(point), outerCount(uint8_t(size - 1)) {}
    template <size_t N>
    constexpr Plan(const Stage (&list)[N], ScalePoint point) : Plan(list, N, point) {}

    int64_t length() const { return stages[0].length(); }
    Plan outer() const { return {stages, outerCount}; }
    Plan inner() const { return from(outerCount); }
    /// The plan of the transforms that the stages before `stage` merge.
    Plan from(int stage) const { return {stages + stage, count - stage}; }
};

/// The plan with the outerCount that wastes the fewest lanes. RealMix stages compute only half of their positions.
Plan balancedPlan(const Stage* stages, int count, bool halfPositions = false);

template <class Butterfly, class Entry = Plain>
inline constexpr Stage kOneStage[] = {{&kFirstStage<Butterfly, Entry>, Butterfly::kRadix, 1, nullptr, nullptr}};

/// The direction and scale of one call.
struct Scaling {
    Gate in, out;
    Plain entry;

    Scaling() = default;
    Scaling(Direction direction, float scale, ScalePoint point) {
        entry = {point == ScalePoint::butterfly ? scale : 1, direction == Direction::inverse};
        in = {point == ScalePoint::input ? scale : 1, entry.inverse};
        out = {point == ScalePoint::output ? scale : 1, entry.inverse};
    }
};

/// Counts through the inputs of a plan and gives the place at which each has to stand before its stages run.
class DigitReversal {
public:
    RVX_INLINE explicit DigitReversal(Plan plan)
        : plan_(plan), span_(plan.stages[0].span), radix_(plan.stages[0].radix), left_(radix_) {}

    RVX_INLINE int64_t next() {
        if (left_ == 0) carry();
        const int64_t place = place_;
        place_ += span_, --left_;
        return place;
    }

private:
    RVX_INLINE void carry() {
        place_ -= radix_ * span_, left_ = radix_;
        for (int s = 1; s < plan_.count; ++s) {
            const Stage& stage = plan_.stages[s];
            place_ += stage.span;
            if (++digits_[s] < stage.radix) break;
            digits_[s] = 0, place_ -= stage.length();
        }
    }

    Plan plan_;
    int64_t span_, radix_, left_, place_ = 0;
    uint8_t digits_[kMaxStages] = {};
};

/// Runs every stage on eight transforms whose inputs stand in digit-reversed order.
void runInLanes(Plan plan, Cv* lanes, Plain entry);

/// Runs twiddled stages on a row, in place but for the last, which writes through the gate to dst.
void runInRow(Plan outer, Complex* row, Complex* dst, Plain entry, const Gate& gate);

/// Puts the elements input(0), input(1), ... of eight sequences in digit-reversed order.
template <class Input>
RVX_INLINE void placeInLanes(Plan plan, Cv* lanes, Input&& input) {
    DigitReversal places(plan);
    for (int64_t i = 0, length = plan.length(); i < length; ++i) lanes[places.next()] = input(i);
}

/// The longest transform that runs in lanes on the stack.
inline constexpr int kMaxStackLanes = 256;

/// Calls group(first, count, rows) for the subsequences of a row that the outer stages merge, eight at a time. Element
/// i of subsequence p is input p + i * stride, and its transform belongs at rows.row[p - first] of the area.
template <class Group>
RVX_INLINE void forEachSubsequenceGroup(Plan outer, Complex* area, int64_t stride, Group&& group) {
    DigitReversal places(outer);
    simd::forEachBlock<kWidth>(stride, [&](int64_t first, auto count) RVX_INLINE_LAMBDA {
        group(first, count, LaneRows<Complex>(simd::countOf<kWidth>(count), [&](int) RVX_INLINE_LAMBDA {
                  return area + places.next();
              }));
    });
}

/// Transforms a row by a plan of two stages or more, whose elements from i on are input(i, count): a whole vector of
/// them, or `count`. Every input is taken before dst is written. The area holds the row between the stages and may be
/// dst.
template <class Input>
void transformRowOf(Plan plan, Input&& input, Complex* area, Complex* dst, const Scaling& scaling) {
    const Plan outer = plan.outer(), inner = plan.inner();
    const int64_t length = inner.length(), stride = plan.length() / length;
    Cv lanes[kMaxStackLanes];
    forEachSubsequenceGroup(
        outer, area, stride, [&](int64_t first, auto count, const LaneRows<Complex>& rows) RVX_INLINE_LAMBDA {
            const GateVectors gate = scaling.in;
            placeInLanes(inner, lanes,
                         [&](int64_t i) RVX_INLINE_LAMBDA { return gate(input(first + i * stride, count)); });
            runInLanes(inner, lanes, scaling.entry);
            lanesToRows(lanes, length, rows);
        });
    runInRow(outer, area, dst, scaling.entry, scaling.out);
}

/// The same for the row src, while the row `next` is fetched into the cache: one of the caller's rows, src itself where
/// no other follows. The area may be src as well if the plan has two stages and the second a radix of at most 8.
void transformRow(Plan plan, const Complex* src, const Complex* next, Complex* area, Complex* dst,
                  const Scaling& scaling);

/// Transforms up to eight rows of at most kMaxStackLanes elements side by side. They may be transformed in place.
void transformShortRows(Plan plan, Rows<const Complex> src, Rows<Complex> dst, int64_t count, const Scaling& scaling);

}  // namespace rvx::fourier
