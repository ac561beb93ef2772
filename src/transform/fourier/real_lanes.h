// Real FFTs of eight sequences side by side, one in each complex lane of the vectors, by the steps that transform one
// row, so that each lane gets the values of its sequence transformed alone.
#pragma once

#include <bit>

#include "transform/fourier/plan.h"
#include "transform/fourier/spec.h"

namespace rvx::fourier {

/// Bins k and L - k of a real spectrum from a = z[k] and b = conj(z[L - k]) of the transform z of its samples taken in
/// pairs, with the split twiddle w of bin k; the second comes conjugated.
RVX_INLINE Values<2> splitBins(Cv a, Cv b, Cv w) {
    const Cv turned = times(a - b, w);  // the table holds (W + i) / 2
    return {subI(b, turned), addI(a, turned)};
}

/// The reverse, from a = bin k and b = conj(bin L - k): values k and L - k of twice the transform of the pairs, the
/// second conjugated.
RVX_INLINE Values<2> mergeBins(Cv a, Cv b, Cv w) {
    const Cv turned = times(a - b, conj(w));
    return {addI(a + b, turned), subI(a + b, turned)};
}

/// The unscaled real transforms of a specification, eight at a time, whose stages have radices of powers of two. A sequence of length N enters and leaves as N / 2
/// values (v[2j], v[2j + 1]); its spectrum is read by bins.
class RealLanes {
public:
    /// Whether a specification transforms this way: the paired real transforms of one plan, without a coarse split.
    static bool serves(const RvxFftSpec1D& spec) {
        bool powersOfTwo = true;
        for (int s = 0; s < spec.plan.count; ++s)
            powersOfTwo &= std::has_single_bit(unsigned(spec.plan.stages[s].radix));
        return spec.realMethod == RealMethod::paired && spec.method == Method::plan && !hasCoarseSplit(spec) &&
               spec.scale[0] == 1 && spec.scale[1] == 1 && powersOfTwo;
    }

    RealLanes(const RvxFftSpec1D& spec, Direction direction)
        : spec_(spec), direction_(direction), scaling_(direction, 1, spec.plan.scalePoint) {
        for (int s = 0; s < spec.plan.count; ++s)
            digitBits_[s] = int8_t(std::countr_zero(unsigned(spec.plan.stages[s].radix)));
    }

    /// N / 2: the values of a sequence, and the vectors that its transform takes.
    int64_t values() const { return spec_.complexLength; }

    /// Transforms value(j) for j below values() in the lanes, which then hold the result in its order.
    template <class Value>
    RVX_INLINE void run(Cv* lanes, Value&& value) const {
        const GateVectors in = scaling_.in;
        placeInLanes(spec_.plan, lanes, [&](int64_t j) RVX_INLINE_LAMBDA { return in(value(j)); });
        runInLanes(spec_.plan, lanes, scaling_.entry);
    }
    /// The same for values that come in any order: fill(put) calls put(j, value) once for each j.
    template <class Fill>
    RVX_INLINE void runInAnyOrder(Cv* lanes, Fill&& fill) const {
        const GateVectors in = scaling_.in;
        fill([&](int64_t j, Cv v) RVX_INLINE_LAMBDA { lanes[placeOf(j)] = in(v); });
        runInLanes(spec_.plan, lanes, scaling_.entry);
    }
    /// Value j of the result.
    RVX_INLINE Cv result(const Cv* lanes, int64_t j) const { return GateVectors(scaling_.out)(lanes[j]); }

    /// Forward: bin 0 and bin N / 2 in the two parts of each value, from the result.
    RVX_INLINE Cv edgeBins(const Cv* lanes) const {
        const Cv z0 = result(lanes, 0), swapped = swapParts(z0);
        return fma(z0, broadcast({1, -1}), swapped);
    }
    /// Forward: bins k and N / 2 - k, for k from 1 to N / 4 (where the two are one).
    RVX_INLINE Values<2> binPair(const Cv* lanes, int64_t k) const {
        const int64_t half = values(), mirror = half - k;
        const auto bins = splitBins(result(lanes, k), conj(result(lanes, mirror)), twiddle(k));
        return {2 * k == half ? conj(bins[1]) : bins[0], conj(bins[1])};
    }

    /// Inverse: value 0 to transform, from bin 0 and bin N / 2 in the two parts of each value.
    RVX_INLINE Cv mergedEdges(Cv edges) const { return fma(edges, broadcast({1, -1}), swapParts(edges)); }
    /// Inverse: values k and N / 2 - k to transform, from bins k and N / 2 - k, for k from 1 to N / 4; where the two
    /// are one, the second is the value.
    RVX_INLINE Values<2> mergedPair(int64_t k, Cv front, Cv back) const {
        const auto merged = mergeBins(front, conj(back), twiddle(k));
        return {merged[0], conj(merged[1])};
    }

private:
    /// Where value j stands before the stages run: its digits in the stages' radices, which are powers of two, from the
    /// first stage's on, each times the span of its stage.
    RVX_INLINE int64_t placeOf(int64_t j) const {
        int64_t place = 0;
        for (int s = 0; s < spec_.plan.count; ++s) {
            const int bits = digitBits_[s];
            place += (j & ((int64_t{1} << bits) - 1)) * spec_.plan.stages[s].span, j >>= bits;
        }
        return place;
    }
    RVX_INLINE Cv twiddle(int64_t k) const { return broadcast(spec_.realTw[int(direction_)][k - 1]); }

    const RvxFftSpec1D& spec_;
    Direction direction_;
    Scaling scaling_;
    int8_t digitBits_[kMaxStages] = {};
};

}  // namespace rvx::fourier
