// Sizing and building the specification of a power-of-two transform.
#include "base/float_scope.h"
#include "core/math/rows.h"
#include "core/math/scalar.h"
#include "transform/fourier/kernels.h"
#include "transform/fourier/recursive.h"
#include "transform/fourier/spec.h"

namespace rvx::fourier {
namespace {

// Each bound is inclusive. Complex orders up to 7 and real ones up to 4 report fixed sizes, staged
// plans serve complex orders 8 to 16, and the recursion begins at order 19.
constexpr int kLastShortOrder = 7, kLastStagedOrder = 16, kLastLeafOrder = 18;
constexpr int kLastShortRealOrder = 4, kConstantSineOrder = 10;

/// How many bits of the index a level of the recursion merges.
constexpr int levelBits(int order) { return order <= 22 ? 4 : 8; }

// The order at which the recursion ends. Every order above 18 comes down to one from 15 to 18: 23
// loses 8 and gives 15, while 28 goes by way of 20 to 16. An order up to 18 is its own leaf, which
// tells buildComplex that no levels are needed.
int leafOrder(int order) {
    while (order > kLastLeafOrder) order -= levelBits(order);
    return order;
}

/// The tables and the work area of a complex transform above the short orders.
Sizes complexSizes(int order) {
    const int64_t n = int64_t{1} << order, leaf = int64_t{1} << leafOrder(order);
    if (order <= kLastLeafOrder) return {Sizes::aligned(8 * n + 7) + Sizes::aligned(n + 4), 0, 8 * n};
    int64_t spec = 8 * leaf + 64 + n / 1024 + 4160;
    // Four bytes per point pay for a level's twiddles. At level 20 over a leaf of order 16, the
    // radix-4 stage takes 3 * 65536 complex values and the last stage 2 * 131072, together 3.5 of
    // the 4 MiB.
    for (int level = order; level > kLastLeafOrder; level -= levelBits(level)) spec += int64_t{4} << level;
    // The work area covers one leaf, however long the whole transform is: order 28 has a leaf of
    // order 16 and needs 512 KiB.
    return {spec, 0, 8 * leaf};
}

constexpr auto kConstantSines = []() consteval {
    std::array<float, (1 << kConstantSineOrder) / 4 + 1> sines{};
    for (size_t j = 0; j < sines.size(); ++j) sines[j] = -unitRoot(int(j), 1 << kConstantSineOrder).im;
    return sines;
}
();

/// A quarter wave of sines, from which every twiddle of a specification is taken by symmetry.
class SineTable {
public:
    // Up to order 10 the constant table serves and the buffer is not touched. Above that the
    // buffer must hold n / 4 + 1 floats, the n + 4 bytes fftSizes asks for, and must live as long
    // as the table, which points into it.
    SineTable(AtNearest nearest, int order, bool accurate, void* buffer)
        : order_(std::max(order, kConstantSineOrder)), sines_(kConstantSines.data()) {
        if (order <= kConstantSineOrder) return;
        float* const sines = Carver(buffer).take<float>(quarter() + 1);
        const int64_t eighth = quarter() / 2;
        const double step = kTwoPi / double(int64_t{1} << order);
        for (int64_t j = 0; j <= quarter(); ++j) {
            // The upper half is taken as the cosine of the complementary angle, so no argument
            // exceeds an eighth of a turn.
            const double angle = step * double(j <= eighth ? j : quarter() - j);
            sines[j] = float(!accurate     ? angle
                             : j <= eighth ? ownSinAtNearest_64f(nearest, angle)
                                           : ownCosAtNearest_64f(nearest, angle));
        }
        // Until here the array holds angles, which are now replaced in place. For order 12 the
        // sine call covers entries 0 to 512 and the cosine call the other 512.
        if (!accurate) {
            ownsSinSlotB_32f(sines, sines, int(eighth + 1));
            ownsCosSlotB_32f(sines + eighth + 1, sines + eighth + 1, int(eighth));
        }
        sines_ = sines;
    }

    /// The function e -> exp(-2 pi i e / length).
    auto rootsOf(int64_t length) const {
        // Needs a power-of-two length no longer than the table's, and e in [0, length), as a
        // larger e would index past the fourth quadrant. With order 10, length 8 and e = 3 the
        // stride is 128 and the index 384, which is quadrant 1 with rest 128: (-sin, -cos) of 45
        // degrees.
        return [this, stride = (int64_t{1} << order_) / length](int64_t e) -> Complex {
            const int64_t rest = e * stride & (quarter() - 1);
            const float sine = sines_[rest], cosine = sines_[quarter() - rest];
            const Complex byQuadrant[] = {{cosine, -sine}, {-sine, -cosine}, {-cosine, sine}, {sine, cosine}};
            return byQuadrant[e * stride >> (order_ - 2)];
        };
    }

private:
    int64_t quarter() const { return int64_t{1} << (order_ - 2); }

    int order_;
    const float* sines_;
};

/// Collects stages in the order in which they run.
class PlanBuilder {
public:
    PlanBuilder(Carver& tables, const SineTable& sines, int64_t span = 1)
        : tables_(tables), sines_(sines), span_(span) {}

    void add(const Kernels* kernels, int radix) { add(kernels, radix, radix, span_); }

    /// A stage that keeps the twiddles of only its first legs and positions.
    void add(const Kernels* kernels, int radix, int legs, int64_t positions) {
        Complex* twiddles = nullptr;
        // At span 1 every twiddle would be 1, so the stage keeps a null pointer. A builder that
        // starts from a leaf's span gives its first stage twiddles too.
        if (span_ > 1)
            fillTwiddles(twiddles = tables_.take<Complex>((legs - 1) * positions), legs, positions,
                         sines_.rootsOf(radix * span_));
        stages_[count_++] = {kernels, radix, int32_t(span_), twiddles, nullptr};
        span_ *= radix;
    }

    Plan finish() {
        Stage* const stages = tables_.take<Stage>(count_);
        // The stored order is the reverse of the running order, so the stage that runs last comes
        // first.
        std::reverse_copy(stages_, stages_ + count_, stages);
        return balancedPlan(stages, count_);
    }

private:
    Carver& tables_;
    const SineTable& sines_;
    int64_t span_;
    Stage stages_[kMaxStages];
    int count_ = 0;
};

// After the radix 16, eights are taken except where 4 or 2 bits are left, so that a single bit
// never remains. Order 11 leaves 7 bits and becomes 16 * 8 * 4 * 4. The order must be at least 8,
// or be 6 or 7.
Plan stagedPlan(int order, PlanBuilder plan) {
    plan.add(stagedKernels(16), 16);
    for (int left = order - 4, bits; left > 0; left -= bits) {
        bits = left == 3 || left >= 5 ? 3 : 2;
        plan.add(stagedKernels(1 << bits), 1 << bits);
    }
    return plan.finish();
}

// Starts with two radix-4 stages. Up to order 11 eights follow where they leave no single bit, so
// 9 gives 4 * 4 * 8 * 4. Above that one eight, as the third stage, absorbs an odd order and the
// rest are fours.
Plan largeRadixPlan(int order, PlanBuilder plan) {
    for (int done = 0, bits; done < order; done += bits) {
        const int left = order - done;
        const bool eight = done >= 4 && (left == 3 || (left >= 5 && order <= 11) || (done == 4 && order % 2 == 1));
        bits = eight ? 3 : 2;
        plan.add(largeRadixKernels(1 << bits), 1 << bits);
    }
    return plan.finish();
}

// The smaller levels go in first, because the builder's span must have reached the length they
// produce. A level of 4 bits is 4 * 4 and one of 8 bits is 8 * 8 * 4; the last stage stores two
// legs of twiddles over half of its span.
void addLevels(int order, PlanBuilder& levels) {
    if (order <= kLastLeafOrder) return;
    addLevels(order - levelBits(order), levels);
    for (int left = levelBits(order) - 2, bits = left == 2 ? 2 : 3; left > 0; left -= bits)
        levels.add(levelKernels(1 << bits), 1 << bits);
    levels.add(&kLastOfLevel, 4, 3, (int64_t{1} << order) / 8);
}

/// The complex transform of an order above the short ones.
void buildComplex(Spec1D& spec, int order, bool staged, Carver& tables, const SineTable& sines) {
    const int leaf = leafOrder(order);
    spec.plan = (staged ? stagedPlan : largeRadixPlan)(leaf, {tables, sines});
    spec.workSize = int32_t(complexSizes(order).work);
    if (leaf == order) return;
    PlanBuilder levels(tables, sines, int64_t{1} << leaf);
    addLevels(order, levels);
    spec.levels = levels.finish();
    spec.method = Method::recursive;
}

void buildSplit(Spec1D& spec, Carver& tables, const SineTable& sines) {
    const auto root = sines.rootsOf(spec.length);
    if (!hasCoarseSplit(spec)) return fillSplitTables(spec, tables, spec.length / 4, root);
    // Any root k from 1 to length / 4 is the product of two entries: a fine one for 1 to
    // kFineSplitEntries, and a coarse one for a multiple of kFineSplitEntries, starting at 0.
    const int64_t entries = kFineSplitEntries + spec.length / 4 / kFineSplitEntries;
    Complex* const table = tables.take<Complex>(entries);
    for (int64_t i = 0; i < entries; ++i)
        table[i] = root(i < kFineSplitEntries ? i + 1 : (i - kFineSplitEntries) * kFineSplitEntries);
    spec.realTw[0] = spec.realTw[1] = table;
}

}  // namespace

void startSpec(Spec1D& spec, int32_t tag, int64_t length, int flag, int hint) {
    spec = {};
    spec.tag = tag, spec.length = spec.complexLength = int32_t(length), spec.hint = hint;
    // The square-root flag scales both directions, the other two just their own. For length 16 the
    // factor is 0.25 each way, or 0.0625 in the one direction named.
    const float scale = flag == rvxFftDivBySqrtN ? float(1 / ownSqrt(double(length))) : 1 / float(length);
    spec.scale[int(Direction::forward)] = flag & (rvxFftDivFwdByN | rvxFftDivBySqrtN) ? scale : 1;
    spec.scale[int(Direction::inverse)] = flag & (rvxFftDivInvByN | rvxFftDivBySqrtN) ? scale : 1;
}

RvxStatus fftSizes(Domain domain, int order, int flag, Sizes& sizes) {
    const bool real = domain == Domain::real;
    RVX_CHECK(checkFftOrder(order));
    RVX_CHECK(checkFftFlag(flag));
    // A real transform runs a complex one of half its length, so it may be one order longer.
    RVX_CHECK(require(order <= (real ? 29 : 28), rvxStsBadFftOrder));
    const int64_t n = int64_t{1} << order;
    if (order <= (real ? kLastShortRealOrder : kLastShortOrder)) {
        sizes = {real ? 208 : 200};
        return rvxStsNoError;
    }
    sizes = order > kLastShortOrder ? complexSizes(order - real) : Sizes{};
    sizes.spec += 192;
    if (real) sizes.spec += 2 * (n < kCoarseSplitLength ? Sizes::aligned(2 * n) : n / 512 + 8192);
    if (order > kConstantSineOrder) sizes.init = Sizes::aligned(n + 4);
    sizes = sizes.withSlack();
    return rvxStsNoError;
}

namespace {

RvxFftSpec1D* writeFftSpec(AtNearest nearest, Domain domain, int order, int flag, int hint, void* block,
                           void* initBuffer) {
    static_assert(sizeof(RvxFftSpec1D) <= 128, "the reported sizes leave no more room for the header");
    Carver tables(block);
    RvxFftSpec1D* const spec = tables.take<RvxFftSpec1D>(1);
    startSpec(*spec, kFftTags[int(domain)], int64_t{1} << order, flag, hint);
    spec->order = order;
    if (domain == Domain::complex) {
        const bool staged = order <= kLastStagedOrder;
        // The temporary sine table lives until buildComplex returns, which is enough because the
        // twiddles are copied out of it. Staged plans get the accurate sines. Order 0 gets no
        // plan.
        if (order > kLastShortOrder) buildComplex(*spec, order, staged, tables, {nearest, order, staged, initBuffer});
        else if (order > 0) spec->plan = shortFftPlan(order);
    } else if (order > kLastShortRealOrder) {
        // One table of the full order serves both the half-length complex transform and the split,
        // which needs roots of the full length.
        const SineTable sines(nearest, order, false, initBuffer);
        spec->realMethod = RealMethod::paired, spec->complexLength /= 2, spec->scalesHalfTransform = true;
        if (order > kLastShortOrder) buildComplex(*spec, order - 1, false, tables, sines);
        else spec->plan = shortHalfFftPlan(order - 1);
        buildSplit(*spec, tables, sines);
    }
    return spec;
}

}  // namespace

RvxFftSpec1D* buildFftSpec(Domain domain, int order, int flag, int hint, void* block, void* initBuffer) {
    // The twiddles are a set-up, the same whatever the caller's mode.
    return roundingToNearest<writeFftSpec>(domain, order, flag, hint, block, initBuffer);
}

}  // namespace rvx::fourier
