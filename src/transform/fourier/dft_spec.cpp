// Sizing and building the specification of a transform of any length.
#include <bit>

#include "base/float_scope.h"
#include "core/math/scalar.h"
#include "core/rows/arithmetic.h"
#include "transform/fourier/factors.h"
#include "transform/fourier/kernels.h"
#include "transform/fourier/rows.h"

namespace rvx::fourier {
namespace {

constexpr int kHeaderBytes = 768;
// A real transform of even length runs at half its length, so its largest even length, 2^27 - 2,
// still gives a core of 2^26 - 1, the longest that Bluestein's method takes here.
constexpr int kLongestShort = 16, kLongestDirect = 50, kLongestBluestein = (1 << 26) - 1, kLongest = (1 << 27) - 1;

bool isPowerOfTwo(int length) { return std::has_single_bit(unsigned(length)); }
int orderOf(int length) { return std::countr_zero(unsigned(length)); }
// A linear convolution of the chirp needs 2 length - 1 points to avoid wrapping round. Length 101
// needs 201 and gets 256; length 53 needs 105 and gets the minimum, 128.
int bluesteinLength(int length) { return int(std::bit_ceil(unsigned(std::max(2 * length - 1, 128)))); }
int64_t splitEntries(int64_t length) { return (length + 3) / 4; }

/// The complex transform that serves a length above kLongestShort that is no power of two.
struct Core {
    bool paired, realOdd;
    int length;
    Factors factors;

    // The initialisers read `paired`, so it must stay declared before the others. Real 90 becomes
    // a paired complex 45; real 45 keeps its length and is realOdd. A short core is not
    // factorised.
    Core(Domain domain, int fullLength)
        : paired(domain == Domain::real && fullLength % 2 == 0),
          realOdd(domain == Domain::real && !paired),
          length(fullLength >> paired) {
        if (length > kLongestShort) factors = factorise(domain, length, realOdd);
    }
};

Sizes bluesteinSizes(int length) {
    const int64_t n = length, padded = bluesteinLength(length);
    Sizes inner, sizes;
    dftSizes(Domain::complex, int(padded), rvxFftNoDiv, inner);
    // Room for the padded signal and, behind it, the inner transform's work. The same amount is
    // asked of the set-up buffer below, because building the spectrum runs the inner transform
    // once.
    const int64_t work = Sizes::aligned(inner.work) + 8 * padded + 64;
    sizes.add({8 * n, 16 * n, work});
    sizes.add({8 * padded, work, 0});
    sizes.add(inner);
    return sizes;
}

RvxStatus addTableSizes(Domain domain, int length, int flag, Sizes& sizes) {
    // The flag is checked before the length, so a bad one is reported even for short lengths,
    // which need no tables beyond the header.
    RVX_CHECK(checkFftFlag(flag));
    if (length <= kLongestShort) return rvxStsNoError;
    if (isPowerOfTwo(length)) {
        Sizes fft;
        RVX_CHECK(fftSizes(domain, orderOf(length), flag, fft));
        sizes.add(fft);
        return rvxStsNoError;
    }
    if (length > kLongest) return rvxStsBadSize;
    const Core core(domain, length);
    const int64_t n = core.length;
    // The set-up buffer holds the roots of the full length, not of the halved core, since the
    // split tables need them. Real 90 takes 720 bytes for them.
    sizes.add({core.paired ? 2 * Sizes::aligned(8 * splitEntries(length)) : 0, 8 * int64_t{length}, 0});
    if (n <= kLongestShort) return rvxStsNoError;
    // These cases must stay in the order of writeDftSpec, or the tables carved there would not
    // match the sizes reported here.
    if (core.factors.kind != PlanKind::none) sizes.add(core.factors.sizes(n));
    else if (n <= kLongestDirect) sizes.add({16 * n, 0, (core.realOdd ? 4 : 8) * n});
    else if (n <= kLongestBluestein) sizes.add(bluesteinSizes(core.length));
    else return rvxStsBadSize;
    return rvxStsNoError;
}

Complex rootAt(AtNearest nearest, double angle) {
    return {float(ownCosAtNearest_64f(nearest, angle)), float(-ownSinAtNearest_64f(nearest, angle))};
}

/// All roots of unity of a length. Only the first are computed, so that the table is exactly symmetric.
class RootTable {
public:
    // With n divisible by 4, an eighth of the circle is computed and then reflected about 45, 90
    // and 180 degrees. For n = 12, roots 0 and 1 are computed, 2 and 3 come from 1 and 0, 4 to 6
    // from 2 to 0, and 7 to 11 are conjugates of 5 to 1. Other even lengths compute a quarter and
    // odd ones a half, and the loops they don't need run zero times.
    RootTable(AtNearest nearest, int64_t n, Carver& scratch) : length_(n), roots_(scratch.take<Complex>(n)) {
        Complex* const w = roots_;
        const double step = kTwoPi / double(n);
        int64_t k = 0;
        for (; k <= n / (n % 4 == 0 ? 8 : n % 2 == 0 ? 4 : 2); ++k) w[k] = rootAt(nearest, double(k) * step);
        for (; k <= n / 4; ++k) w[k] = {-w[n / 4 - k].im, -w[n / 4 - k].re};
        for (; k <= n / 2; ++k) w[k] = {-w[n / 2 - k].re, w[n / 2 - k].im};
        for (; k < n; ++k) w[k] = {w[n - k].re, -w[n - k].im};
    }

    int64_t length() const { return length_; }
    /// The function e -> exp(-2 pi i e / divisor).
    auto rootsOf(int64_t divisor) const {
        // The divisor must divide the table's length, and e must stay below the divisor. The
        // pointer is captured by value, so the function outlives the RootTable, though not the
        // scratch memory.
        return [roots = roots_, stride = length_ / divisor](int64_t e) { return roots[e * stride]; };
    }

private:
    int64_t length_;
    Complex* roots_;
};

template <class Root>
const Complex* tabulate(Carver& tables, int64_t count, Root&& root) {
    Complex* const table = tables.take<Complex>(count);
    for (int64_t i = 0; i < count; ++i) table[i] = root(i);
    return table;
}

const Kernels* kernelsOf(PlanKind kind, int radix, int64_t span) {
    if (kind == PlanKind::mix16) return mix16Kernels(radix);
    if (kind == PlanKind::realMix) return realMixKernels(radix);
    // The stage of span 1 is the last in the list, yet it is the one MixPrime starts with, hence
    // its own kernels.
    return span == 1 ? mixPrimeFirstKernels(radix) : mixPrimeKernels(radix, span);
}

void buildPlan(AtNearest nearest, RvxDftSpec1D& spec, const Factors& factors, const RootTable& base, Carver& tables) {
    int32_t span = spec.complexLength;
    const Stage* tabled = nullptr;
    for (int k = 0; k < factors.count; ++k) {
        const int radix = factors.radices[k];
        // The span is what remains after this radix: radices 5, 4, 16 of length 320 give spans 64,
        // 16 and 1.
        span /= radix;
        Stage& stage = spec.factors[k] = {kernelsOf(factors.kind, radix, span), radix, span, nullptr, nullptr};
        if (radix > kLargestOwnRadix) {
            const auto matrixEntry = [&](int64_t e) { return rootAt(nearest, kTwoPi * double(e) / radix); };
            // Neighbouring tabled stages of one radix share their roots. Mix16 computes each root
            // directly instead of picking it from the base table, so last bits may differ between
            // the two.
            stage.roots = tabled && tabled->radix == radix  ? tabled->roots
                          : factors.kind == PlanKind::mix16 ? tabulate(tables, radix, matrixEntry)
                                                            : tabulate(tables, radix, base.rootsOf(radix));
            tabled = &stage;
        }
        if (span == 1) continue;
        // The first `span` twiddles would all be one and are left out: radix 5 with span 64 stores
        // 320 - 64 = 256.
        Complex* const twiddles = tables.take<Complex>(stage.length() - span);
        fillTwiddles(twiddles, radix, span, base.rootsOf(stage.length()));
        stage.twiddles = twiddles;
    }
    spec.plan = balancedPlan(spec.factors, factors.count, factors.kind == PlanKind::realMix);
    spec.workSize = int32_t(factors.sizes(spec.complexLength).work);
    if (factors.kind == PlanKind::realMix) spec.realMethod = RealMethod::realMix;
}

void buildDirect(RvxDftSpec1D& spec, bool realOdd, const RootTable& base, Carver& tables) {
    const int n = spec.complexLength;
    // A single stage of radix n and span 1 needs no twiddles, just the n roots. Primes from 17 to
    // 47 end up here, as they have no factors to plan with.
    spec.factors[0] = {&kAnyRadixTwoSums, n, 1, nullptr, tabulate(tables, n, base.rootsOf(n))};
    spec.plan = {spec.factors, 1};
    spec.workSize = (realOdd ? 4 : 8) * n + 64;
}

void buildBluestein(AtNearest nearest, RvxDftSpec1D& spec, const RootTable& base, Carver& tables, Carver& scratch) {
    const int64_t n = spec.complexLength, padded = bluesteinLength(int(n));
    // A paired real transform already has the roots of 2n, such as 202 for n = 101. Otherwise a
    // second table is carved behind the first.
    const auto root = (base.length() == 2 * n ? base : RootTable(nearest, 2 * n, scratch)).rootsOf(2 * n);
    // The chirp is exp(-pi i k^2 / n). Reducing k^2 modulo 2n in integers keeps the angle exact,
    // and k^2 stays below 2^52.
    const Complex* const chirp = spec.chirp = tabulate(tables, n, [&](int64_t k) { return root(k * k % (2 * n)); });
    Complex* const spectrum = tables.take<Complex>(padded);
    std::fill_n(spectrum, padded, Complex{});
    // The conjugate chirp is even in k, so it is stored at both ends. For n = 101 and 256 points
    // it fills 0 to 100 and 156 to 255; the modulo sends k = 0 to itself.
    for (int64_t k = 0; k < n; ++k) spectrum[k] = spectrum[(padded - k) % padded] = {chirp[k].re, -chirp[k].im};

    Complex* const rest = scratch.take<Complex>(0);
    // Taking zero elements gives the current position without reserving it. The inner
    // specification must therefore be the last thing placed in the tables, and `rest` serves first
    // its set-up and then the transform.
    spec.innerSpec = buildDftSpec(Domain::complex, int(padded), rvxFftNoDiv, 0, tables.take<char>(0), rest);
    transformComplex(*spec.innerSpec, Direction::forward, spectrum, spectrum, rest);
    // The inner transforms don't scale, so the division by the padded length is folded into the
    // spectrum once.
    ownsMulC_32f_I(1 / float(padded), asFloats(spectrum), 2 * padded);
    spec.chirpSpec = spectrum;
    spec.method = Method::bluestein;
    spec.workSize = int32_t(spec.innerSpec->workSize + 8 * padded + 64);
}

}  // namespace

RvxStatus dftSizes(Domain domain, int length, int flag, Sizes& sizes) {
    sizes = {kHeaderBytes};
    const RvxStatus status = addTableSizes(domain, length, flag, sizes);
    sizes = sizes.withSlack();
    return status;
}

namespace {

RvxDftSpec1D* writeDftSpec(AtNearest nearest, Domain domain, int length, int flag, int hint, void* block,
                           void* initBuffer) {
    static_assert(sizeof(RvxDftSpec1D) <= kHeaderBytes);
    Carver tables(block);
    RvxDftSpec1D& spec = *tables.take<RvxDftSpec1D>(1);
    startSpec(spec, kDftTags[int(domain)], length, flag, hint);
    if (length <= kLongestShort) {
        if (domain == Domain::complex && length > 1) spec.plan = shortDftPlan(length);
    } else if (isPowerOfTwo(length)) {
        // The assignment replaces the whole base part, including the tag that startSpec set, so
        // the tag is written again afterwards.
        static_cast<Spec1D&>(spec) =
            *buildFftSpec(domain, orderOf(length), flag, hint, tables.take<char>(0), initBuffer);
        spec.tag = kDftTags[int(domain)];
        if (spec.workSize > 0) spec.workSize += 64;
    } else {
        Carver scratch(initBuffer);
        const RootTable base(nearest, length, scratch);
        const Core core(domain, length);
        spec.complexLength = core.length;
        if (core.paired) {
            spec.realMethod = RealMethod::paired;
            // The split tables are carved before the core's own, and their roots use the full
            // length, twice that of the core.
            fillSplitTables(spec, tables, splitEntries(length), base.rootsOf(length));
        }
        if (core.length <= kLongestShort) spec.plan = shortDftPlan(core.length);
        else if (core.factors.kind != PlanKind::none) buildPlan(nearest, spec, core.factors, base, tables);
        else if (core.length <= kLongestDirect) buildDirect(spec, core.realOdd, base, tables);
        else buildBluestein(nearest, spec, base, tables, scratch);
    }
    return &spec;
}

}  // namespace

RvxDftSpec1D* buildDftSpec(Domain domain, int length, int flag, int hint, void* block, void* initBuffer) {
    // The roots are a set-up, the same whatever the caller's mode.
    return roundingToNearest<writeDftSpec>(domain, length, flag, hint, block, initBuffer);
}

}  // namespace rvx::fourier
