// Direct convolution of three- and four-channel 8u and 16s images. Lanes hold 16 consecutive samples of a destination
// row; a term is the exact 32-bit sum of two products (a pair of taps), or a single product. 8u sums are exact
// integers, so only their finish is fixed. 16s sums are single-precision chains: each term converted and added in the
// order that the kernel rows and their groups of four taps give, which fixes every result. A sum stays in a register
// over all the kernel rows of a destination row.
#include <algorithm>
#include <bit>
#include <cmath>
#include <type_traits>

#include "base/checks.h"
#include "base/rows.h"
#include "filter/convolution/drivers.h"
#include "filter/convolution/row_lanes.h"
#include "simd/simd.h"

namespace rvx::convolution {
namespace {

constexpr int kLanes = simd::kLanes<int32_t>;
using Lanes = simd::Vec<int32_t>;
using Floats = simd::Vec<float>;
using Doubles = simd::Vec<double, kLanes>;
using Pairs = simd::Vec<int16_t, 2 * kLanes>;

/// Lane 2i is row[first + i] and lane 2i + 1 is row[first + distance + i], zero outside the row's `end` samples.
/// The pairs of a vector that reaches past an end of its row. Kept out of line, so that whole vectors keep their
/// registers.
template <class T>
[[gnu::noinline]] Pairs pairsAtEdge(const T* row, int64_t first, int distance, int64_t end) {
    const Lanes a = fetch(row, first, end), b = fetch(row, first + distance, end);
    return simd::bitCast<int16_t>((a & 0xFFFF) | (b << 16));
}

template <int C, class T>
RVX_INLINE Pairs pairsAt(const T* row, int64_t first, int distance, int64_t end) {
    // Pairs of bytes may be picked from up to 16 bytes before the first. A pair lies C samples apart, a single 0.
    constexpr int64_t kBefore = sizeof(T) == 1 ? kLanes : 0;
    if (first >= kBefore && first + distance + kLanes <= end) [[likely]]
        return distance ? simd::loadPairs<kLanes>(row + first, C) : simd::loadPairs<kLanes>(row + first, 0);
    return pairsAtEdge(row, first, distance, end);
}

/// A term of a kernel row: its lanes read samples x + first and x + first + distance, with the two taps.
struct Term {
    int64_t first;
    int distance;
    int64_t tapA, tapB;  ///< tapB < 0: a single product.
};

/// The orders in which a 16s sum takes the terms of a kernel row. The valid shape groups source offsets from 0 (tap
/// kw - 1) in fours, the full shape taps from 0; a group gives two pairs, a shorter one a pair and a single, a pair, or
/// a single. `shortRows` takes the taps of the shorter group one by one, `singles` every tap.
enum class List { groups, shortRows, singles };

class Terms {
public:
    constexpr Terms(int channels, int64_t kw, bool valid, List list)
        : c_(channels), kw_(kw), valid_(valid), list_(list), groups_(kw / 4), rest_(kw % 4) {
        count_ = list == List::singles     ? kw
                 : list == List::shortRows ? 2 * groups_ + rest_
                                           : 2 * groups_ + (rest_ == 3 ? 2
                                                            : rest_    ? 1
                                                                       : 0);
    }
    constexpr int64_t count() const { return count_; }

    constexpr Term operator[](int64_t k) const {
        if (list_ == List::singles) return single(k);
        if (k < 2 * groups_) return pair(2 * k);
        const int64_t o = 4 * groups_, i = k - 2 * groups_;
        if (list_ == List::shortRows || rest_ == 1) return single(o + i);
        return i == 0 ? pair(o) : single(o + 2);
    }

private:
    constexpr Term single(int64_t o) const {
        return valid_ ? Term{c_ * o, 0, kw_ - 1 - o, -1} : Term{-c_ * o, 0, o, -1};
    }
    constexpr Term pair(int64_t o) const {
        return valid_ ? Term{c_ * o, c_, kw_ - 1 - o, kw_ - 2 - o} : Term{-c_ * (o + 1), c_, o + 1, o};
    }

    int c_;
    int64_t kw_;
    bool valid_;
    List list_;
    int64_t groups_, rest_, count_ = 0;
};

/// Which sum a step makes: the running chain, or (three-channel 16s short rows) the kernel row's subtotal added at
/// its end; `mixed` takes the subtotal in the last pixel alone, or in all but it.
enum class Form { chain, subtotal, mixed };

/// How one-channel 8u valid sums are divided: through float rows, or exactly, by the integer divisor that the
/// reciprocal gives back (a shift for powers of two).
enum class Division { floats, integer };

template <class T, int C, bool Valid>
class Direct : PlanRows<T> {
public:
    Direct(const Plan& p, const Target& target, Division division = Division::floats)
        : PlanRows<T>(p, target),
          scale_(target.invDivisor),
          rounding_(target.rounding),
          kw_(p.kernel.width),
          kh_(p.kernel.height),
          w1_(p.image.width),
          h1_(p.image.height),
          dstW_(p.dst.width),
          dstH_(p.dst.height),
          narrow_(C > 1 && !Valid && w1_ < 4),
          integer_(C == 1 && Valid && division == Division::integer && kw_ >= 3 && dstW_ >= 16),
          chainTerms_(C, kw_, Valid, kIs16s && narrow_ ? List::singles : List::groups),
          shortTerms_(C, kw_, Valid, List::shortRows),
          floatRows_(!kIs16s && Valid && (C == 1 ? !integer_ : dstW_ + kw_ < 12)),
          wide_(!kIs16s && !floatRows_ && kw_ * kh_ > 33025) {
        if (integer_) divideBy(target.invDivisor);
        perRow_ = chainTerms_.count() + (kIs16s && C == 3 && Valid && kw_ < 11 ? shortTerms_.count() : 0);
        whole_ = kh_ * perRow_ * kPhases <= kBook;
        if (whole_)
            for (int64_t r = 0; r < kh_; ++r) buildTaps(r, 0, perRow_, book_ + r * perRow_ * kPhases);
    }

    void run() {
        if (C == 1 && !Valid && kw_ == 1 && kh_ == 1) return oneTap();
        // Kernels up to 8 wide whose taps fit at once take every kernel row per vector, with the terms unrolled.
        if (whole_ && !wide_ && !narrow_ && !(kIs16s && C == 3 && Valid && kw_ < 11) && kw_ <= 8) {
            // A caller at nearest, the usual case, has 16s results rounded by the control, with no choice per vector,
            // which shows beside their few terms.
            const bool directed =
                !kIs16s || (rounding_ != simd::Rounding::current && rounding_ != simd::Rounding::nearest);
            const auto unrolled = [&]<bool kDirected>() {
                simd::unroll<8>([&](auto k) {
                    if (kw_ == k + 1) {
                        if (kPairRows && tileOfPairRows(k + 1) >= kLanes) runPairRows<k + 1, kDirected>();
                        else runUnrolled<k + 1, kDirected>();
                    }
                });
            };
            if constexpr (kIs16s) {
                if (!directed) return unrolled.template operator()<false>();
            }
            unrolled.template operator()<true>();
            return;
        }
        const int64_t samples = C * dstW_, tile = wide_ ? kWideTile : kTile;
        for (int64_t y = 0; y < dstH_; ++y)
            for (int64_t x0 = 0; x0 < samples; x0 += tile) runTile(y, x0, std::min(tile, samples - x0));
    }

private:
    static constexpr bool kIs16s = std::is_same_v<T, int16_t>;

    /// The integer divisor nearest the reciprocal of `invDivisor`: a shift for a power of two, else its own reciprocal.
    void divideBy(float invDivisor) {
        const float q = 1.0F / invDivisor, t = invDivisor > 0 ? q + 0.5F : q - 0.5F;
        const int32_t divisor = std::abs(t) < 0x1p31F ? int32_t(t) : INT32_MIN;
        if (divisor > 0 && (divisor & (divisor - 1)) == 0) shift_ = std::countr_zero(uint32_t(divisor));
        else divisorScale_ = 1.0F / float(divisor);
    }

    /// A full output of one pixel's kernel: each pixel times the tap's scaled value, truncated.
    void oneTap() {
        const float factor = float(loadValue(this->kernel_[0])) * scale_;
        for (int64_t y = 0; y < dstH_; ++y)
            simd::forEachBlock<kLanes>(w1_, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
                const Floats v = simd::loadAs<float>(this->image_[y] + x, count) * factor;
                simd::storeAs<T>(this->dst_[y] + x, simd::toInt32<simd::Rounding::towardZero>(v), count);
            });
    }
    static constexpr int kPhases = C == 3 ? 3 : 1;
    static constexpr int64_t kBook = 192;  // vectors of taps: 12 KiB
    static constexpr int64_t kTile = 1024, kWideTile = 512;  // samples whose sums wait in memory between pieces

    struct Step {
        int64_t srcRow, kernelRow;
        Form form;
    };

    /// The term k of a row: its chained terms, then the short rows' terms.
    Term termOf(int64_t k) const {
        return k < chainTerms_.count() ? chainTerms_[k] : shortTerms_[k - chainTerms_.count()];
    }

    /// The tap vectors of terms k0 to k1 - 1 of kernel row r, for each phase of the channels in a vector.
    void buildTaps(int64_t r, int64_t k0, int64_t k1, Pairs* out) const {
        const T* row = this->kernel_[r];
        for (int64_t k = k0; k < k1; ++k) {
            const Term t = termOf(k);
            for (int phase = 0; phase < kPhases; ++phase)
                out[(k - k0) * kPhases + phase] = simd::generate<int16_t, 2 * kLanes>([&](int l) {
                    const int c = (phase + l / 2) % C;
                    const int64_t tap = l % 2 ? t.tapB : t.tapA;
                    return tap < 0 ? int16_t(0) : int16_t(loadValue(row + tap * C + c));
                });
        }
    }

    Form formOf(int64_t len) const {
        return kIs16s && C == 3 && Valid && len + kw_ < 12 ? Form::subtotal : Form::chain;
    }

    int64_t stepCount(int64_t y) const {
        return Valid ? kh_ : std::min(y, h1_ - 1) - std::max<int64_t>(0, y - kh_ + 1) + 1;
    }

    /// Step i of destination row y, in the order that its sums receive them.
    Step stepAt(int64_t y, int64_t i) const {
        if (!Valid) {
            const int64_t s = std::max<int64_t>(0, y - kh_ + 1) + i;
            return {s, y - s, Form::chain};
        }
        const bool last = y == dstH_ - 1;
        // The last row of four channels takes the image's last row first; that of three channels gives the last
        // pixel's bottom pass a call of its own.
        const int64_t m = kIs16s && C == 4 && last ? (i == 0 ? kh_ - 1 : i - 1) : i;
        Form form = formOf(dstW_);
        if (kIs16s && C == 3 && last && m == kh_ - 1 && dstW_ > 1)
            form = formOf(1) == formOf(dstW_ - 1) ? formOf(1) : Form::mixed;
        return {y + m, kh_ - 1 - m, form};
    }

    RVX_INLINE static Floats asFloat(Lanes pairSum) {
        // The one pair sum that overflows, (-32768)^2 twice, counts as 2^31 - 1.
        return simd::convert<float>(simd::select(pairSum == INT32_MIN, Lanes(INT32_MAX), pairSum));
    }

    RVX_INLINE Lanes termAt(const T* src, const Term& t, int64_t x, const Pairs* taps) const {
        return simd::dotPairs(pairsAt<C>(src, x + t.first, t.distance, C * w1_), taps[kPhases == 1 ? 0 : x % 3]);
    }

    template <int KW, bool kDirected>
    void runUnrolled() {
        constexpr Terms kTerms(C, KW, Valid, List::groups);
        constexpr int kCount = int(kTerms.count());
        const int64_t samples = C * dstW_, end = C * w1_;
        // The taps fit at once, so there are at most kBook kernel rows.
        const T* sources[kBook];
        const Pairs* rowTaps[kBook];
        for (int64_t y = 0; y < dstH_; ++y) {
            const int64_t steps = stepCount(y);
            for (int64_t i = 0; i < steps; ++i) {
                const Step step = stepAt(y, i);
                sources[i] = this->image_[step.srcRow];
                rowTaps[i] = book_ + step.kernelRow * perRow_ * kPhases;
            }
            T* out = this->dst_[y];
            for (int64_t x = 0; x < samples; x += kLanes) {
                using Sum = std::conditional_t<kIs16s, Floats, Lanes>;
                Sum sum(0);
                Floats rows(0);
                const int64_t phase = kPhases == 1 ? 0 : x % 3;
                for (int64_t i = 0; i < steps; ++i) {
                    const T* src = sources[i];
                    const Pairs* taps = rowTaps[i] + phase;
                    Lanes row(0);
                    simd::unroll<kCount>([&](auto k) RVX_INLINE_LAMBDA {
                        constexpr Term t = kTerms[k];
                        const Lanes term =
                            simd::dotPairs(pairsAt<C>(src, x + t.first, t.distance, end), taps[k * kPhases]);
                        if constexpr (kIs16s) sum += asFloat(term);
                        else row += term;
                    });
                    if constexpr (!kIs16s) {
                        if (floatRows_) rows = rows + simd::convert<float>(row);
                        else sum += row;
                    }
                }
                const int64_t lanes = std::min<int64_t>(kLanes, samples - x);
                if constexpr (kIs16s) store<kDirected>(simd::bitCast<int32_t>(sum), out + x, lanes);
                else store<kDirected>(floatRows_ ? simd::bitCast<int32_t>(rows) : sum, out + x, lanes);
            }
        }
    }

    // One channel of 8u, valid shape: each source row is read once into the pairs of its neighbouring samples, which
    // every kernel row that meets it then loads.
    static constexpr bool kPairRows = C == 1 && Valid && !kIs16s;
    static constexpr int64_t kPairRing = 5632;  // samples: 22 KiB of pairs

    /// The destination samples of a tile, for which every source row's pairs are held at once.
    int64_t tileOfPairRows(int64_t kw) const { return (kPairRing / kh_ - kw - kLanes) / kLanes * kLanes; }

    template <int KW, bool kDirected>
    [[gnu::noinline]] void runPairRows() {
        constexpr Terms kTerms(1, KW, true, List::groups);
        constexpr int kCount = int(kTerms.count());
        const int64_t tile = tileOfPairRows(KW), rowLength = tile + KW + kLanes;
        alignas(64) int32_t ring[kPairRing];
        const Pairs* rowTaps[kBook];
        for (int64_t i = 0; i < kh_; ++i) rowTaps[i] = book_ + (kh_ - 1 - i) * perRow_;
        for (int64_t x0 = 0; x0 < dstW_; x0 += tile) {
            const int64_t samples = std::min(tile, dstW_ - x0);
            // Pairs from x0 on up to those that the last sample's last term reads.
            const auto build = [&](int64_t s) {
                int32_t* const pairs = ring + s % kh_ * rowLength;
                for (int64_t x = 0; x < samples + KW - 1; x += kLanes)
                    simd::store(pairs + x, simd::bitCast<int32_t>(pairsAt<1>(this->image_[s], x0 + x, 1, w1_)));
            };
            for (int64_t s = 0; s < kh_ - 1; ++s) build(s);
            for (int64_t y = 0; y < dstH_; ++y) {
                build(y + kh_ - 1);
                T* const out = this->dst_[y] + x0;
                for (int64_t x = 0; x < samples; x += kLanes) {
                    Lanes sum(0);
                    Floats rows(0);
                    for (int64_t i = 0; i < kh_; ++i) {
                        const int32_t* const pairs = ring + (y + i) % kh_ * rowLength + x;
                        const Pairs* const taps = rowTaps[i];
                        Lanes row(0);
                        simd::unroll<kCount>([&](auto k) RVX_INLINE_LAMBDA {
                            constexpr Term t = kTerms[k];
                            row += simd::dotPairs(simd::bitCast<int16_t>(simd::load(pairs + t.first)), taps[k]);
                        });
                        if (floatRows_) rows = rows + simd::convert<float>(row);
                        else sum += row;
                    }
                    store<kDirected>(floatRows_ ? simd::bitCast<int32_t>(rows) : sum, out + x,
                                     std::min<int64_t>(kLanes, samples - x));
                }
            }
        }
    }

    void runTile(int64_t y, int64_t x0, int64_t tile) {
        const int64_t vectors = (tile + kLanes - 1) / kLanes, lastPixel = C * (dstW_ - 1);
        alignas(64) Lanes sums[kTile / kLanes];  // floats for 16s and for 8u rows of floats
        alignas(64) Doubles wide[kWideTile / kLanes];
        for (int64_t v = 0; v < vectors; ++v) sums[v] = Lanes(0);
        if (wide_)
            for (int64_t v = 0; v < vectors; ++v) wide[v] = Doubles(0);
        const int64_t chained = chainTerms_.count(), piece = kBook / kPhases;
        for (int64_t i = 0, steps = stepCount(y); i < steps; ++i) {
            const Step step = stepAt(y, i);
            const T* src = this->image_[step.srcRow];
            const int64_t terms = step.form == Form::chain ? chained : perRow_;
            for (int64_t k0 = 0; k0 < terms; k0 += whole_ ? terms : piece) {
                const int64_t k1 = whole_ ? terms : std::min(terms, k0 + piece);
                const Pairs* taps = book_ + (whole_ ? step.kernelRow * perRow_ * kPhases : -k0 * kPhases);
                if (!whole_) buildTaps(step.kernelRow, k0, k1, book_);
                Term list[kBook];
                for (int64_t k = k0; k < k1; ++k) list[k - k0] = termOf(k);
                for (int64_t v = 0; v < vectors; ++v) {
                    const int64_t x = x0 + v * kLanes;
                    const auto term = [&](int64_t k) RVX_INLINE_LAMBDA {
                        return termAt(src, list[k - k0], x, taps + k * kPhases);
                    };
                    if constexpr (kIs16s) {
                        const Floats before = simd::bitCast<float>(sums[v]);
                        Floats chain = before;
                        if (step.form != Form::subtotal)
                            for (int64_t k = k0; k < std::min(k1, chained); ++k) chain += asFloat(term(k));
                        if (step.form != Form::chain) {
                            Floats sub = asFloat(term(chained));
                            for (int64_t k = chained + 1; k < perRow_; ++k) sub += asFloat(term(k));
                            sub = before + sub;
                            if (step.form == Form::mixed) {
                                const auto alone = simd::iota<int32_t>() + int32_t(x) >= int32_t(lastPixel);
                                chain = simd::select(formOf(1) == Form::subtotal ? alone : ~alone, sub, chain);
                            } else {
                                chain = sub;
                            }
                        }
                        sums[v] = simd::bitCast<int32_t>(chain);
                    } else {
                        Lanes sum = floatRows_ ? Lanes(0) : sums[v];
                        for (int64_t k = k0; k < k1; ++k) sum += term(k);
                        if (floatRows_)
                            sum = simd::bitCast<int32_t>(simd::bitCast<float>(sums[v]) + simd::convert<float>(sum));
                        if (wide_) wide[v] += simd::convert<double>(sum), sum = Lanes(0);
                        sums[v] = sum;
                    }
                }
            }
        }
        T* out = this->dst_[y] + x0;
        for (int64_t v = 0; v < vectors; ++v)
            store<true>(sums[v], out + v * kLanes, std::min<int64_t>(kLanes, tile - v * kLanes),
                        wide_ ? &wide[v] : nullptr);
    }

    /// Finishes the sums of one vector: scaled, rounded and saturated, in the caller's direction where kDirected and
    /// else as the control says. `wide` holds 8u sums past 33,025 taps.
    template <bool kDirected>
    RVX_INLINE void store(Lanes sums, T* out, int64_t lanes, const Doubles* wide = nullptr) const {
        const auto rounded = [&](Floats v) RVX_INLINE_LAMBDA {
            return kDirected ? toInt32In(v, rounding_) : simd::toInt32<simd::Rounding::current>(v);
        };
        if constexpr (kIs16s) {
            const Floats scaled = simd::min(simd::bitCast<float>(sums) * scale_, 32767.0F);
            // Narrow full rows round to nearest whatever the caller's mode.
            simd::storeAs<int16_t>(out, narrow_ ? simd::toInt32<simd::Rounding::nearest>(scaled) : rounded(scaled),
                                   lanes);
        } else {
            const Floats sum = wide         ? simd::convert<float>(*wide)
                               : floatRows_ ? simd::bitCast<float>(sums)
                                            : simd::convert<float>(sums);
            const Floats scaled = sum * (integer_ ? divisorScale_ : scale_);
            Lanes integers;
            if (integer_ && shift_ > 0) {
                // A power of two sends exact halves to the even neighbour.
                const Doubles exact = wide ? *wide : simd::convert<double>(sums);
                const Doubles quotient = simd::round<simd::Rounding::nearest>(exact * std::ldexp(1.0, -shift_));
                integers = simd::toInt32<simd::Rounding::towardZero>(simd::min(quotient, 255.0));
            } else if (narrow_) {
                // Narrow full rows round ties up, and take a scaled sum at or below 0 as 0.
                integers = simd::select(scaled <= 0.0F, Lanes(0),
                                        simd::toInt32<simd::Rounding::towardZero>(simd::min(scaled + 0.5F, 256.0F)));
            } else {
                integers = rounded(simd::min(scaled, 255.0F));
            }
            simd::storeAs<uint8_t>(out, integers, lanes);
        }
    }

    float scale_;
    simd::Rounding rounding_;
    int64_t kw_, kh_, w1_, h1_, dstW_, dstH_;
    bool narrow_, integer_;
    int shift_ = 0;
    float divisorScale_ = 1;
    Terms chainTerms_, shortTerms_;
    bool floatRows_, wide_, whole_ = false;
    int64_t perRow_ = 0;
    Pairs book_[kBook];
};

template <class T, int C, bool Valid>
RvxStatus direct(const Plan& p, const Target& target, Division division = Division::floats) {
    Direct<T, C, Valid>(p, target, division).run();
    return rvxStsNoError;
}

}  // namespace

RvxStatus directFull_8u_C1(const Plan& p, const Target& t) { return direct<uint8_t, 1, false>(p, t); }
RvxStatus directValid_8u_C1(const Plan& p, const Target& t) { return direct<uint8_t, 1, true>(p, t); }
RvxStatus integerValid_8u_C1(const Plan& p, const Target& t) {
    return direct<uint8_t, 1, true>(p, t, Division::integer);
}
RvxStatus directFull_8u_C3(const Plan& p, const Target& t) { return direct<uint8_t, 3, false>(p, t); }
RvxStatus directFull_8u_C4(const Plan& p, const Target& t) { return direct<uint8_t, 4, false>(p, t); }
RvxStatus directValid_8u_C3(const Plan& p, const Target& t) { return direct<uint8_t, 3, true>(p, t); }
RvxStatus directValid_8u_C4(const Plan& p, const Target& t) { return direct<uint8_t, 4, true>(p, t); }
RvxStatus directFull_16s_C3(const Plan& p, const Target& t) { return direct<int16_t, 3, false>(p, t); }
RvxStatus directFull_16s_C4(const Plan& p, const Target& t) { return direct<int16_t, 4, false>(p, t); }
RvxStatus directValid_16s_C3(const Plan& p, const Target& t) { return direct<int16_t, 3, true>(p, t); }
RvxStatus directValid_16s_C4(const Plan& p, const Target& t) { return direct<int16_t, 4, true>(p, t); }

}  // namespace rvx::convolution
