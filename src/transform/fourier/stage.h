// One stage of a decimation-in-time plan, and the kernels that run it.
#pragma once

#include <functional>

#include "transform/fourier/butterflies.h"

namespace rvx::fourier {

/// What lies in the lanes of a stage's vectors.
enum class Sweep {
    first,  ///< eight transforms; no twiddles
    lanes,  ///< eight transforms
    row,  ///< eight positions of one transform
    lanesBackward,  ///< these two have the twiddles behind the butterfly, and undo the others on conjugated data
    rowBackward
};

/// Scales the values that enter or leave a plan and, for an inverse transform, conjugates them.
struct Gate {
    Complex factor = {1, 1};
    Complex zero = {-0.0f, -0.0f};

    Gate() = default;
    Gate(float scale, bool conjugate)
        : factor{scale, conjugate ? -scale : scale}, zero{-0.0f, conjugate ? 0.0f : -0.0f} {}
};

template <class V = Cv>
struct GateVectorsOf {
    V factor, zero;

    RVX_INLINE GateVectorsOf(const Gate& gate) : factor(broadcast<V>(gate.factor)), zero(broadcast<V>(gate.zero)) {}
    /// The addend keeps a conjugated +0 from turning into -0, and changes nothing else.
    RVX_INLINE V operator()(V v) const { return fma(v, factor, zero); }
};
using GateVectors = GateVectorsOf<>;

struct Stage;

/// The work of one kernel call: every block of radix x span elements in `length` elements.
struct Pass {
    Complex* data;
    Complex* out;  ///< for row sweeps; the others work in place
    int64_t length;
    int64_t positions;  ///< the leading positions of each block that are computed
    Plain entry;
    Gate gate;  ///< for row sweeps
};

using Kernel = void(const Stage&, const Pass&);
/// A butterfly's kernel for each Sweep that its plans use.
using Kernels = std::array<Kernel*, 5>;

struct Stage {
    const Kernels* kernels;
    int32_t radix;
    int32_t span;  ///< the length of the transforms that it merges
    const Complex* twiddles;  ///< W^(t k) at (t - 1) span + k, for leg t >= 1 and position k
    const Complex* roots;  ///< the roots of the radix, where the butterfly has no constants

    int64_t length() const { return int64_t{radix} * span; }
    void run(Sweep sweep, const Pass& pass) const { (*kernels)[int(span == 1 ? Sweep::first : sweep)](*this, pass); }
};

/// Fills a stage's twiddles from root(e) = W^e, and returns their end.
template <class Root>
constexpr Complex* fillTwiddles(Complex* table, int64_t radix, int64_t span, Root&& root) {
    for (int64_t t = 1; t < radix; ++t)
        for (int64_t k = 0; k < span; ++k) *table++ = root(t * k);
    return table;
}

/// The vector in which a butterfly runs: a register's worth of values where it takes them, so that its values and
/// temporaries fit the registers, else a Cv. The values are the same either way.
template <class Butterfly, class Entry>
concept TakesRegisters = requires(const Values<Butterfly::kRadix, Cr>& x, const Entry& entry) {
    Butterfly::of(x, entry);
};
template <class Butterfly, class Entry>
using PartOf = std::conditional_t<TakesRegisters<Butterfly, Entry>, Cr, Cv>;

/// Steps through the butterflies of a pass, eight at a time, and gives access to their inputs and outputs, in parts
/// of V that hold V::kSize / 2 of the eight.
template <Sweep S, Rounds R, class V = Cv>
class Legs {
public:
    RVX_INLINE Legs(const Stage& stage, const Pass& pass, int64_t radix)
        : in_(pass.data),
          end_(pass.data + pass.length * kElement),
          out_(pass.out),
          twiddles_(stage.twiddles),
          span_(S == Sweep::first ? 1 : stage.span),
          positions_(S == Sweep::first ? 1 : pass.positions),
          block_(radix * span_ * kElement),
          gate_(pass.gate) {}

    RVX_INLINE bool valid() const { return in_ != end_; }
    RVX_INLINE void next() {
        position_ += kWidth / kElement;
        if (position_ >= positions_) position_ = 0, in_ += block_, out_ += block_;
    }

    RVX_INLINE V get(int64_t leg) const { return isWhole() ? get(leg, leg, 0, simd::whole) : get(leg, leg, 0, left()); }
    RVX_INLINE void put(int64_t leg, V v) const { isWhole() ? put(leg, v, 0, simd::whole) : put(leg, v, 0, left()); }

    /// Calls step(part) for each part that holds values, part a compile-time constant.
    template <class Step>
    RVX_INLINE void forEachPart(Step&& step) const {
        simd::unroll<kParts>([&](auto part) RVX_INLINE_LAMBDA {
            if (part == 0 || isWhole() || left() > part * kPartWidth) step(part);
        });
    }

    /// Input t lies in block slot(t).
    template <int Radix, class Slot = std::identity>
    RVX_INLINE Values<Radix, V> getAll(int part, Slot slot = {}) const {
        if constexpr (kInRow)
            if (!isWhole())
                return collect<Radix>([&](auto t) RVX_INLINE_LAMBDA { return get(t, slot(t), part, leftIn(part)); });
        return collect<Radix>([&](auto t) RVX_INLINE_LAMBDA { return get(t, slot(t), part, simd::whole); });
    }
    template <size_t Radix>
    RVX_INLINE void putAll(int part, const Values<Radix, V>& y) const {
        if constexpr (kInRow)
            if (!isWhole())
                return simd::unroll<Radix>([&](auto u) RVX_INLINE_LAMBDA { put(u, y[u], part, leftIn(part)); });
        simd::unroll<Radix>([&](auto u) RVX_INLINE_LAMBDA { put(u, y[u], part, simd::whole); });
    }

private:
    static constexpr bool kInRow = S == Sweep::row || S == Sweep::rowBackward;
    static constexpr int kElement = kInRow ? 1 : kWidth;
    static constexpr int kPartWidth = V::kSize / 2, kParts = kWidth / kPartWidth;

    RVX_INLINE int64_t left() const { return positions_ - position_; }
    RVX_INLINE int64_t leftIn(int part) const { return std::min<int64_t>(left() - part * kPartWidth, kPartWidth); }
    RVX_INLINE bool isWhole() const { return !kInRow || __builtin_expect(left() >= kWidth, true); }
    RVX_INLINE int64_t offset(int64_t slot, int part) const {
        return (slot * span_ + position_) * kElement + part * kPartWidth;
    }

    RVX_INLINE V twiddled(V v, int64_t leg, int part, auto count) const {
        if (leg == 0) return v;
        const Complex* const twiddle = twiddles_ + (leg - 1) * span_ + position_;
        if constexpr (kInRow) return times<R>(v, loadComplex<V>(twiddle + part * kPartWidth, count));
        else return times<R>(v, *twiddle);
    }
    RVX_INLINE V get(int64_t leg, int64_t slot, int part, auto count) const {
        const V v = loadComplex<V>(in_ + offset(slot, part), count);
        if constexpr (S == Sweep::lanes || S == Sweep::row) return twiddled(v, leg, part, count);
        else return v;
    }
    RVX_INLINE void put(int64_t leg, V v, int part, auto count) const {
        if constexpr (S == Sweep::row) v = gate_(v);
        if constexpr (S == Sweep::lanesBackward || S == Sweep::rowBackward) v = twiddled(v, leg, part, count);
        storeComplex((kInRow ? out_ : in_) + offset(leg, part), v, count);
    }

    Complex *in_, *end_, *out_;
    const Complex* twiddles_;
    int64_t span_, positions_, block_, position_ = 0;
    GateVectorsOf<V> gate_;
};

template <class Butterfly, Sweep S, Rounds R = Rounds::sine, class Entry = Plain, class Slot = std::identity>
void runStage(const Stage& stage, const Pass& pass) {
    const Entry entry{pass.entry};
    for (Legs<S, R, PartOf<Butterfly, Entry>> legs(stage, pass, Butterfly::kRadix); legs.valid(); legs.next())
        legs.forEachPart([&](auto part) RVX_INLINE_LAMBDA {
            legs.putAll(part, Butterfly::of(legs.template getAll<Butterfly::kRadix>(part, Slot{}), entry));
        });
}

/// Two twiddled stages of a row in one sweep: the lower one, of span s, and the upper one, of span Lower::kRadix s, which
/// writes through the gate. The values and roundings are those of the two sweeps, whose first would pass its values
/// through an empty gate. s is a multiple of kWidth, and every position of both stages is computed.
template <class Lower, class Upper, Rounds R>
void runStagePairInRow(const Stage& lower, const Stage& upper, const Pass& pass) {
    constexpr int kA = Lower::kRadix, kB = Upper::kRadix;
    using V = std::conditional_t<TakesRegisters<Lower, Plain> && TakesRegisters<Upper, Plain>, Cr, Cv>;
    constexpr int kPartWidth = V::kSize / 2;
    const int64_t span = lower.span, upperSpan = upper.span, block = kB * upperSpan;
    const GateVectorsOf<V> gate = pass.gate;
    const Plain entry = pass.entry;
    const auto twiddled = [](V v, const Stage& stage, int leg, int64_t position) RVX_INLINE_LAMBDA {
        return leg == 0 ? v : times<R>(v, loadComplex<V>(stage.twiddles + (leg - 1) * stage.span + position));
    };
    for (int64_t start = 0; start < pass.length; start += block)
        for (int64_t k = 0; k < span; k += kPartWidth) {
            const Complex* const in = pass.data + start + k;
            Complex* const out = pass.out + start + k;
            Values<kA * kB, V> v;  // v[b kA + u]: leg u of the lower butterfly in upper slot b
            simd::unroll<kB>([&](auto b) RVX_INLINE_LAMBDA {
                const Values<kA, V> y =
                    Lower::of(collect<kA>([&](auto t) RVX_INLINE_LAMBDA {
                                  return twiddled(loadComplex<V>(in + (b * kA + t) * span), lower, t, k);
                              }),
                              entry);
                simd::unroll<kA>([&](auto u) RVX_INLINE_LAMBDA { v[b * kA + u] = y[u]; });
            });
            simd::unroll<kA>([&](auto u) RVX_INLINE_LAMBDA {
                const Values<kB, V> y = Upper::of(collect<kB>([&](auto b) RVX_INLINE_LAMBDA {
                                                      return twiddled(v[b * kA + u], upper, b, k + u * span);
                                                  }),
                                                  entry);
                simd::unroll<kB>([&](auto b)
                                     RVX_INLINE_LAMBDA { storeComplex(out + u * span + b * upperSpan, gate(y[b])); });
            });
        }
}

template <class Butterfly, class Entry = Plain>
inline constexpr Kernels kFirstStage = {runStage<Butterfly, Sweep::first, Rounds::sine, Entry>};

template <class Butterfly, Rounds R = Rounds::sine>
inline constexpr Kernels kTwiddledStage = {nullptr, runStage<Butterfly, Sweep::lanes, R>,
                                           runStage<Butterfly, Sweep::row, R>};

template <class Butterfly, Rounds R = Rounds::sine>
inline constexpr Kernels kAnyStage = {kFirstStage<Butterfly>[0], kTwiddledStage<Butterfly, R>[1],
                                      kTwiddledStage<Butterfly, R>[2]};

}  // namespace rvx::fourier
