// The one-dimensional transforms, over lengths that reach every butterfly and every kind of plan.
#include <bit>
#include <numeric>

#include "direct_sum.h"
#include "power_of_two_steps.h"
#include "support/support.h"
#include "transform/fourier/kernels.h"
#include "transform/fourier/spec.h"

namespace rvx::test {
namespace {

using fourier::Direction, fourier::Domain, fourier::Kind;
using Floats = std::vector<float>;
using ThreeSizes = std::array<int, 3>;

// Asks for the three sizes of a specification: the block that holds it, the buffer its
// initialisation needs and the work buffer of each transform, in that order. The sizes are
// returned whatever the status, so a test can also check what a failing query leaves behind;
// anything it does not write stays zero.
template <Domain D>
ThreeSizes sizesOf(Kind kind, int length, RvxStatus expected = rvxStsNoError, RvxFftFlag flag = rvxFftNoDiv) {
    ThreeSizes s = {};
    const auto query = kind == Kind::fft ? ownFftGetSize<D> : ownDftGetSize<D>;
    // The FFT takes the order instead of the length, so 1024 is passed as 10. Such a length must
    // be a power of two, because counting trailing zeros would silently turn 12 into order 2.
    EXPECT_EQ(query(kind == Kind::fft ? std::countr_zero(unsigned(length)) : length, flag, 0, &s[0], &s[1], &s[2]),
              expected);
    return s;
}

/// A specification in blocks of exactly the reported sizes, at the worst alignment.
template <Domain D>
class RowTransform {
public:
    static constexpr bool kReal = D == Domain::real;

    // Each buffer gets 63 bytes more than the library reported. Those spare bytes stand directly
    // after the reported size and must stay untouched, so a size reported too small shows up as a
    // failure.
    RowTransform(Kind kind, int length, RvxFftFlag flag)
        : sizes_(sizesOf<D>(kind, length)), block_(sizes_[0] + 63), work_(sizes_[2] + 63) {
        // This buffer dies with the constructor. A specification that still pointed into it would
        // break the later transforms.
        const Buffer init(sizes_[1] + 63);
        // An FFT specification is reached through the pointer that the initialisation stores in
        // fft_, whereas a DFT one begins at the start of the block. For a DFT fft_ stays null, and
        // the call operator relies on that to choose between the two families.
        if (kind == Kind::fft)
            EXPECT_EQ(ownFftInit<D>(&fft_, std::countr_zero(unsigned(length)), flag, 0, start(block_), start(init)),
                      rvxStsNoError);
        else EXPECT_EQ(ownDftInit<D>(length, flag, 0, dft(), start(init)), rvxStsNoError);
        EXPECT_TRUE(init.isUntouched(sizes_[1], 63));
    }
    // Checked last, after every transform made with this object, so it covers writes past the work
    // buffer as well as late writes past the specification.
    ~RowTransform() { EXPECT_TRUE(block_.isUntouched(sizes_[0], 63) && work_.isUntouched(sizes_[2], 63)); }

    // Runs one transform on a copy of the input and returns as many floats as it was given.
    // Complex rows are interleaved pairs, and real spectra are in Pack order, which takes no more
    // room than the samples.
    Floats operator()(bool inverse, const Floats& input, bool inPlace = false) const {
        const int64_t bytes = input.size() * sizeof(float);
        // The size decides on which side of the separate destination the guard lies, so that
        // different lengths test both ends: 16 floats leave a remainder of 1 and put it behind, 18
        // leave 0 and put it in front.
        const Buffer src(bytes), apart(bytes, input.size() % 3 ? Guard::behind : Guard::inFront);
        std::memcpy(src.data(), input.data(), bytes);
        using T = std::conditional_t<kReal, float, Rvx32fc>;
        T* const dst = (inPlace ? src : apart).data<T>();
        // Both directions of a family share one signature, so a single lambda can pick either. It
        // is generic because the FFT and DFT specifications have different types.
        const auto call = [&](auto* spec, auto forward, auto backward) {
            return (inverse ? backward : forward)(src.data<T>(), dst, spec, start(work_));
        };
        if constexpr (kReal)
            EXPECT_EQ(fft_ ? call(fft_, ownFftFwd_RToPack_32f, ownFftInv_PackToR_32f)
                           : call(dft(), ownDftFwd_RToPack_32f, ownDftInv_PackToR_32f),
                      0);
        else
            EXPECT_EQ(fft_ ? call(fft_, ownFftFwd_CToC_32fc, ownFftInv_CToC_32fc)
                           : call(dft(), ownDftFwd_CToC_32fc, ownDftInv_CToC_32fc),
                      0);
        // A transform to a separate destination must leave its source as it was. In place the
        // source holds the result, so there is nothing to compare.
        EXPECT_TRUE(inPlace || std::memcmp(src.data(), input.data(), bytes) == 0);
        return {reinterpret_cast<float*>(dst), reinterpret_cast<float*>(dst) + input.size()};
    }

    RvxFftSpec1D* fft() const { return fft_; }
    // Gives the start of the block whatever the kind, so an FFT object can hand its block to a DFT
    // function that has to reject it.
    RvxDftSpec1D* dft() const { return block_.data<RvxDftSpec1D>(); }
    void* work() const { return start(work_); }

private:
    // A reported size of 0 leaves just the 63 spare bytes, and null is passed instead. This checks
    // that a function which asks for no buffer also works without one.
    static void* start(const Buffer& buffer) { return buffer.size() > 63 ? buffer.data() : nullptr; }

    // Must stay declared before the buffers: members are initialised in order of declaration, and
    // both buffers take their length from it.
    ThreeSizes sizes_;
    Buffer block_, work_;
    RvxFftSpec1D* fft_ = nullptr;
};

Floats noise(int64_t count) {
    Floats values(count);
    for (float& value : values) value = randomIn<float>(-1, 1);
    return values;
}

// Compares a transform in both directions with a direct sum in higher precision, then checks that
// forward and inverse together give the input back.
template <Domain D>
void checkAgainstDefinition(Kind kind, int length, RvxFftFlag flag) {
    constexpr bool kReal = D == Domain::real;
    const RowTransform<D> transform(kind, length, flag);
    const Floats input = noise(kReal ? length : 2 * length);
    // Reads element k of a row as a complex number. A real-domain row is either plain samples or a
    // Pack spectrum, from which bin k has to be unpacked, so the caller says which of the two it
    // holds.
    const auto element = [&](const Floats& row, bool isSpectrum, int k) -> Exact {
        if (!kReal) return {row[2 * k], row[2 * k + 1]};
        return isSpectrum ? unpacked(k, length, [&](int i) { return row[i]; }) : row[k];
    };
    for (const bool inverse : {false, true}) {
        SCOPED_TRACE(testing::Message() << "length " << length << ", real " << kReal << ", inverse " << inverse
                                        << ", flag " << flag);
        const Floats output = transform(inverse, input);
        // In place and out of place must agree float for float, not just within the tolerance used
        // below.
        ASSERT_TRUE(output == transform(inverse, input, true));
        const DirectSum sum(length, inverse, flag);
        // Long rows are sampled; the way back shows that no bin is out of line.
        for (int i = 0, bins = std::min(length, std::max(4, 100'000 / length)); i < bins; ++i) {
            // Up to length 316 the quotient is at least the length, so every bin is checked in
            // turn. Length 1024 gets 97 random bins, and from 25'000 upwards no more than 4 are
            // drawn.
            const int k = bins == length ? i : randomIn(0, length - 1);
            // The inverse reads its input as a spectrum and writes samples, the forward transform
            // the other way round; hence `inverse` here and `!inverse` for the output below.
            const Exact expected = sum.bin(k, [&](int n) { return element(input, inverse, n); });
            ASSERT_LT(std::abs(element(output, !inverse, k) - expected), 2e-6 * sum.gain()) << "at " << k;
        }
        // The round trip starts from a forward result, so the inverse pass ends here.
        if (inverse) continue;
        const Floats back = transform(true, output);
        // Without any division the round trip multiplies by the length. The other flags divide by
        // it once in all, on one side or as a square root on both.
        const float gain = flag == rvxFftNoDiv ? length : 1;
        ASSERT_TRUE(std::ranges::equal(back, input, [&](float a, float b) { return std::abs(a / gain - b) < 3e-6; }));
    }
}

void checkBothDomains(Kind kind, int length, RvxFftFlag flag) {
    checkAgainstDefinition<Domain::complex>(kind, length, flag);
    checkAgainstDefinition<Domain::real>(kind, length, flag);
}

TEST(RowFft, MatchesTheDefinition) {
    for (int order = 0; order <= 20; ++order) {
        checkBothDomains(Kind::fft, 1 << order, rvxFftDivBySqrtN);
        // The remainder is taken before the shift, so even orders use flag 1 and odd orders flag
        // 2.
        if (order <= 10) checkBothDomains(Kind::fft, 1 << order, 1 << order % 2);
    }
}

// The first order whose level merges eight bits. It is too long for a direct sum of anything but a few impulses.
TEST(RowFft, TransformsImpulsesOfALongRow) {
    // An impulse at place p contributes the root of unity with angle -2 pi p k / N to bin k, so
    // four impulses need just four terms for each bin checked.
    constexpr int64_t kLength = 1 << 23, kPlaces[] = {0, 77, 1'234'567, kLength - 2};
    Floats row(2 * kLength);
    for (const int64_t place : kPlaces) row[2 * place] = 1;
    const Floats spectrum = RowTransform<Domain::complex>(Kind::fft, kLength, rvxFftNoDiv)(false, row);
    for (int64_t k = 0; k < kLength; k += 1021) {
        // Starts from the computed bin and takes away each expected term, so what remains is the
        // error. The product of place and bin is reduced modulo the length in 64-bit integers
        // first, which keeps the angle exact before it becomes a double.
        std::complex<double> error(spectrum[2 * k], spectrum[2 * k + 1]);
        for (const int64_t place : kPlaces)
            error -= std::polar(1.0, -2 * std::numbers::pi * double(place * k % kLength) / kLength);
        ASSERT_LT(std::abs(error), 4e-6) << k;
    }
}

TEST(RowDft, MatchesTheDefinition) {
    // From 31 on the flag runs through 1, 2, 4 and 8 as the length grows: 31 gives 15 % 4 = 3 and
    // so 8, while 32 and 33 give 0 and so 1.
    for (int length = 1; length <= 260; ++length)
        checkBothDomains(Kind::dft, length, length <= 30 ? rvxFftDivBySqrtN : 1 << length / 2 % 4);
    // Among these are primes (509, 4099, 65537), powers of a prime (1331 = 11^3, 2197 = 13^3,
    // 19683 = 3^9) and products of larger primes (2021 = 43 * 47, 5491 = 17 * 17 * 19).
    for (const int length : {286,  289,  323,  338,  456,  480,  500,  509,  578,   596,   646,   656,   968,  969,
                             1014, 1080, 1155, 1156, 1192, 1248, 1292, 1331, 1458,  1728,  1734,  1920,  1960, 2021,
                             2025, 2048, 2197, 2584, 2916, 4099, 4116, 5491, 12288, 19683, 20672, 27436, 65537})
        checkBothDomains(Kind::dft, length, rvxFftDivInvByN);
}

/// The lengths from 17 to 50 that do not factorise, step by step: the pairs folded into sums and differences, alternate
/// pairs summed apart until the last whole pair, and no product fused.
class DirectKernel {
public:
    using Four = std::array<float, 4>;

    // Root k is the forward one, cosine and negated sine. The lower half is computed in double and
    // rounded once; the upper half is mirrored from it, so roots k and n - k are exact conjugates.
    // For 17, root 9 is taken from root 8.
    explicit DirectKernel(int length) : n_(length), roots_(length) {
        const double step = 6.283185307179586 / length;
        for (int k = 0; k <= n_ / 2; ++k) roots_[k] = {float(std::cos(k * step)), float(-std::sin(k * step))};
        for (int k = n_ / 2 + 1; k < n_; ++k) roots_[k] = {roots_[n_ - k].re, -roots_[n_ - k].im};
    }

    Floats complex(const Floats& x, bool inverse) const {
        // Record j holds the sum of elements j and n - j in its first two lanes and their
        // difference in the last two. Index 0 stays unused, so that records and pairs share their
        // numbers.
        std::vector<Four> records(pairs() + 1);
        Floats out(2 * n_);
        out[0] = x[0], out[1] = x[1];
        for (int j = 1; j <= pairs(); ++j) {
            const int m = n_ - j;
            records[j] = {x[2 * j] + x[2 * m], x[2 * j + 1] + x[2 * m + 1], x[2 * j] - x[2 * m],
                          x[2 * j + 1] - x[2 * m + 1]};
            // Bin 0 adds the pairs one after the other in plain order, without the split into odd
            // and even pairs that `sum` makes for the other bins.
            out[0] += records[j][0], out[1] += records[j][1];
        }
        for (int k = 1; k <= pairs(); ++k) {
            // The sums go with the cosines and the differences with the sines. Element 0 has no
            // partner, so it starts the first two lanes and the others start at zero.
            const auto [aRe, aIm, eRe, eIm] = sum({x[0], x[1], 0, 0}, k, [&](int j, Rvx32fc w) {
                const Four& r = records[j];
                return Four{r[0] * w.re, r[1] * w.re, r[2] * w.im, r[3] * w.im};
            });
            // One sum serves bins k and n - k, which differ only in the sign of the sine part. The
            // roots are forward ones, so forward bin k takes `minus`; for the inverse the two
            // places change over.
            const int plus = inverse ? k : n_ - k, minus = n_ - plus;
            out[2 * minus] = aRe - eIm, out[2 * minus + 1] = aIm + eRe;
            out[2 * plus] = aRe + eIm, out[2 * plus + 1] = aIm - eRe;
        }
        return out;
    }

    /// To the Pack order.
    Floats forward(const Floats& x) const {
        // Filling with x[0] gives bin 0 its first term; the other places are overwritten below.
        Floats out(n_, x[0]);
        for (int j = 1; j <= pairs(); ++j) out[0] += x[j] + x[n_ - j];
        for (int k = 1; k <= pairs(); ++k) {
            const Four lanes = sum({x[0], 0, 0, 0}, k, [&](int j, Rvx32fc w) {
                return Four{(x[j] + x[n_ - j]) * w.re, (x[j] - x[n_ - j]) * w.im};
            });
            // Bin k has its real part at 2k - 1 and its imaginary part at 2k. For length 17, bin 8
            // fills places 15 and 16, the last two.
            out[2 * k - 1] = lanes[0], out[2 * k] = lanes[1];
        }
        return out;
    }

    /// From the Pack order.
    Floats inverse(const Floats& pack) const {
        Floats out(n_, pack[0]);
        // Pack leaves out the conjugate half of the spectrum, so each stored bin counts twice. At
        // sample 0 the imaginary parts cancel.
        for (int j = 1; j <= pairs(); ++j) out[0] += 2 * pack[2 * j - 1];
        for (int k = 1; k <= pairs(); ++k) {
            const Four lanes = sum({pack[0], 0, 0, 0}, k, [&](int j, Rvx32fc w) {
                return Four{2 * pack[2 * j - 1] * w.re, 2 * pack[2 * j] * w.im};
            });
            // Samples k and n - k share their cosine terms, while their sine terms have opposite
            // signs.
            out[k] = lanes[0] + lanes[1], out[n_ - k] = lanes[0] - lanes[1];
        }
        return out;
    }

private:
    // Pairs j with n - j for an odd length: 17 has 8 pairs, the last of them 8 with 9. An even
    // length would leave its middle element without a partner, so the class must not be used for
    // one.
    int pairs() const { return (n_ - 1) / 2; }

    /// Output k: the terms of odd pairs on `start`, those of even pairs apart, then the two sums, then an odd last pair.
    template <class Term>
    Four sum(Four start, int k, Term term) const {
        const auto add = [](Four& to, const Four& from) {
            for (int i = 0; i < 4; ++i) to[i] += from[i];
        };
        // Roots repeat with the length, so the product is reduced to a table index: for 17, pair 5
        // in bin 7 uses root 35 % 17 = 1.
        const auto at = [&](int j) { return term(j, roots_[j * k % n_]); };
        Four second = {};
        int j = 1;
        // With 9 pairs (length 19), 1, 3, 5 and 7 go on `start` and 2, 4, 6 and 8 on `second`, and
        // pair 9 follows after the two are joined. With 8 pairs none is left over. Any other
        // grouping would round differently and break the exact comparison.
        for (; j < pairs(); j += 2) add(start, at(j)), add(second, at(j + 1));
        add(start, second);
        if (j == pairs()) add(start, at(j));
        return start;
    }

    int n_;
    std::vector<Rvx32fc> roots_;
};

// The comparison is exact, so the transforms run without scaling, which the scalar kernel does not
// apply either.
TEST(RowDft, DirectLengthsKeepTheKernelsOrder) {
    for (const int length : {17, 19, 23, 29, 31, 37, 41, 43, 47}) {
        SCOPED_TRACE(length);
        const DirectKernel kernel(length);
        const RowTransform<Domain::complex> complex(Kind::dft, length, rvxFftNoDiv);
        const RowTransform<Domain::real> real(Kind::dft, length, rvxFftNoDiv);
        const Floats values = noise(2 * length), samples = noise(length);
        for (const bool inverse : {false, true})
            EXPECT_TRUE(complex(inverse, values) == kernel.complex(values, inverse)) << inverse;
        EXPECT_TRUE(real(false, samples) == kernel.forward(samples));
        EXPECT_TRUE(real(true, samples) == kernel.inverse(samples));
    }
}

std::vector<steps::Value> valuesOf(const Floats& floats) {
    std::vector<steps::Value> values(floats.size() / 2);
    std::memcpy(values.data(), floats.data(), floats.size() * sizeof(float));
    return values;
}

/// The first float that differs, or -1. Zeros of either sign are alike.
int64_t firstDifference(const Floats& row, const std::vector<steps::Value>& expected) {
    Floats floats(2 * expected.size());
    std::memcpy(floats.data(), expected.data(), floats.size() * sizeof(float));
    // The comparison is by value, which is why zeros of either sign match. An even index in the
    // result points to a real part and an odd one to an imaginary part; half of it is the number
    // of the element.
    const auto [at, _] = std::ranges::mismatch(row, floats);
    return at == row.end() ? -1 : at - row.begin();
}

// Computed in double and rounded once, because the scale enters comparisons that must match
// exactly.
float reciprocalRoot(int64_t length) { return float(1 / std::sqrt(double(length))); }

TEST(RowFft, StagedAndLargeRadixOrdersKeepEveryStep) {
    using namespace steps;
    for (int order = 8; order <= 18; ++order) {
        const int64_t length = int64_t{1} << order;
        // Orders 8 to 16 are modelled by the staged steps with fused eighths, 17 and 18 by the
        // large-radix steps with rounded ones. The form of the sines changes separately, after
        // order 10 and again after order 16.
        const bool staged = order <= 16;
        const RowTransform<Domain::complex> transform(Kind::fft, int(length), rvxFftDivBySqrtN);
        const Sines sines(std::max(order, 10), order <= 10 ? SineForm::constant
                                               : staged    ? SineForm::accurate
                                                           : SineForm::vector);
        const Floats input = noise(2 * length);
        for (const bool inverse : {false, true}) {
            const auto expected =
                steps::transform(valuesOf(input), staged ? stagedSteps(order) : largeRadixSteps(order), sines,
                                 staged ? Eighths::fused : Eighths::rounded, reciprocalRoot(length), inverse);
            EXPECT_EQ(firstDifference(transform(inverse, input), expected), -1) << order << ", inverse " << inverse;
        }
    }
}

/// The large-radix plan on its own: the half-length transform of a real order, and the leaf of a long complex one.
template <Domain D>
void checkLargeRadixPlan(int order, int planOrder, steps::SineForm form) {
    using namespace steps;
    const RowTransform<D> transform(Kind::fft, 1 << order, rvxFftNoDiv);
    const fourier::Plan plan = transform.fft()->plan;
    // Stops early if this order does not lead to the expected plan, since the model below is built
    // for `planOrder` and would compare a different transform.
    ASSERT_EQ(plan.length(), int64_t{1} << planOrder);
    // The sines follow the order of the whole transform, not that of the plan inside it.
    const Sines sines(std::max(order, 10), form);
    const Floats input = noise(2 * plan.length());
    const float scale = reciprocalRoot(plan.length());
    for (const bool inverse : {false, true}) {
        Floats output(input.size());
        const Direction direction = inverse ? Direction::inverse : Direction::forward;
        Rvx32fc* const dst = fourier::asComplex(output.data());
        const Rvx32fc* const src = fourier::asComplex(input.data());
        // Runs the plan directly instead of through a public transform, with the same scale that
        // the scalar model receives.
        fourier::transformRow(plan, src, src, dst, dst,
                              fourier::Scaling(direction, scale, fourier::ScalePoint::output));
        const auto expected =
            steps::transform(valuesOf(input), largeRadixSteps(planOrder), sines, Eighths::rounded, scale, inverse);
        EXPECT_EQ(firstDifference(output, expected), -1) << order << ", inverse " << inverse;
    }
}

TEST(RowFft, LargeRadixPlansKeepEveryStep) {
    // A real transform of order 8 holds a complex plan of order 7, since its samples are taken in
    // pairs. The complex orders further down hold a leaf four orders smaller, so 19 leads to 15.
    for (int order = 8; order <= 19; ++order)
        checkLargeRadixPlan<Domain::real>(order, order - 1,
                                          order <= 10 ? steps::SineForm::constant : steps::SineForm::vector);
    for (int order = 19; order <= 22; ++order)
        checkLargeRadixPlan<Domain::complex>(order, order - 4, steps::SineForm::vector);
}

// Every rounding is part of the interface, on every back end and platform. The sums were taken from results that agreed
// bit for bit with a step-by-step scalar evaluation of each butterfly whose order is fixed.
TEST(RowTransforms, KeepTheirBits) {
    randomState = 0;  // the sums are of these values, whatever seed a run takes
    // The draws continue from one transform to the next and from one fingerprint to the next.
    // Changing a list of lengths, or the order of the four checks, therefore changes the sums that
    // follow.
    const auto fingerprint = []<Domain D>(Kind kind, std::vector<int> lengths) {
        // Unsigned arithmetic wraps, and the multiplication makes the sum depend on the order of
        // the values. Adding 0.0f turns a negative zero into a positive one, so the sign of a zero
        // does not count.
        uint32_t sum = 0;
        for (const int length : lengths)
            for (const bool inverse : {false, true})
                for (const float value : RowTransform<D>(kind, length, rvxFftDivBySqrtN)(
                         inverse, noise(D == Domain::real ? length : 2 * length)))
                    sum = sum * 31 + std::bit_cast<uint32_t>(value + 0.0f);
        return sum;
    };
    std::vector<int> powers, all(300);
    for (int order = 0; order <= 19; ++order) powers.push_back(1 << order);
    std::iota(all.begin(), all.end(), 1);
    all.insert(all.end(), {646, 656, 1156, 1248, 1331, 1920, 2021, 4116});
    EXPECT_EQ(fingerprint.operator()<Domain::complex>(Kind::fft, powers), 0xd73d2b1bu);
    EXPECT_EQ(fingerprint.operator()<Domain::real>(Kind::fft, powers), 0x2343b585u);
    EXPECT_EQ(fingerprint.operator()<Domain::complex>(Kind::dft, all), 0xdced76eeu);
    EXPECT_EQ(fingerprint.operator()<Domain::real>(Kind::dft, all), 0x91d195beu);
}

TEST(RowTransforms, ReportTheirSizes) {
    // A function pointer loses the default arguments, so the calls below pass the status and the
    // flag themselves.
    constexpr auto complex = sizesOf<Domain::complex>, real = sizesOf<Domain::real>;
    const struct {
        decltype(complex) query;
        Kind kind;
        int length;
        ThreeSizes sizes;
        RvxStatus status = rvxStsNoError;
    } cases[] = {
        {complex, Kind::fft, 128, {200, 0, 0}},
        {complex, Kind::fft, 1024, {9 * 1024 + 384, 0, 8256}},
        {complex, Kind::fft, 1 << 18, {(9 << 18) + 384, (1 << 18) + 128, (8 << 18) + 64}},
        {complex,
         Kind::fft,
         1 << 27,
         {(8 << 15) + 64 + (4 << 19) + (4 << 27) + (1 << 17) + 4416, (1 << 27) + 128, (8 << 15) + 64}},
        {complex, Kind::fft, 1 << 29, {}, rvxStsBadFftOrder},
        {real, Kind::fft, 16, {208, 0, 0}},
        {real, Kind::fft, 128, {768, 0, 0}},
        {real, Kind::fft, 256, {1088 + 192 + 1024 + 256, 0, 1088}},
        {real,
         Kind::fft,
         1 << 20,
         {(8 << 15) + 64 + (4 << 19) + 512 + 4160 + 2 * (2048 + 8192) + 256, (1 << 20) + 128, (8 << 15) + 64}},
        {complex, Kind::dft, 16, {832, 0, 0}},
        {complex, Kind::dft, 17, {1152, 256, 256}},
        {complex, Kind::dft, 32, {768 + 256 + 64, 0, 0}},
        {complex, Kind::dft, 53, {768 + 448 + 1024 + 1088 + 64, 448 + 896 + 1088 + 64, 1088 + 64}},
        {complex, Kind::dft, 456, {768 + 3648 + 1536 + 3200 + 64 + 64, 3648 + 64, 3968 + 64}},
        {complex, Kind::dft, 1292, {768 + 320 + 10368 + 320 + 576 + 128 + 64, 10368 + 64, 11072 + 64}},
        {real, Kind::dft, 20, {768 + 128 + 64, 192 + 64, 0}},
        {real, Kind::dft, 17, {1152, 256, 192}},
        {real, Kind::dft, 36, {768 + 256 + 192 + 64 + 64, 320 + 64, 320 + 64}},
        {complex, Kind::dft, (1 << 27) + 1, {832, 0, 0}, rvxStsBadSize},
        {complex, Kind::dft, 67'108'859, {832, 0, 0}, rvxStsSizeOverflow},
    };
    // Failing queries are compared as well. The order that is too large leaves all three sizes at
    // zero, while a failing DFT query still reports 832 for the first. Length 67'108'859 is within
    // the size limit but its sizes overflow, so it has a status of its own.
    for (const auto& c : cases) EXPECT_EQ(c.query(c.kind, c.length, c.status, rvxFftNoDiv), c.sizes) << c.length;
    EXPECT_EQ(complex(Kind::dft, 100, rvxStsBadFftFlag, 3), (ThreeSizes{832, 0, 0}));
}

TEST(RowTransforms, CheckTheirArguments) {
    const RowTransform<Domain::complex> fft(Kind::fft, 256, rvxFftNoDiv), dft(Kind::dft, 17, rvxFftNoDiv);
    Rvx32fc row[256] = {};
    EXPECT_EQ(ownFftFwd_CToC_32fc(row, row, nullptr, fft.work()), rvxStsNullPointer);
    // The specification belongs to the complex transform. That is reported even though both rows
    // are null, so the kind of specification is checked before the rows.
    EXPECT_EQ(ownFftFwd_RToPack_32f(nullptr, nullptr, fft.fft(), nullptr), rvxStsBadSpec);
    EXPECT_EQ(ownFftInv_CToC_32fc(row, row, fft.fft(), nullptr), rvxStsNullPointer);
    // The block of an FFT is passed as a DFT specification and has to be recognised as foreign,
    // again ahead of the null source.
    EXPECT_EQ(ownDftFwd_CToC_32fc(nullptr, row, fft.dft(), nullptr), rvxStsBadSpec);
    EXPECT_EQ(ownDftInv_CToC_32fc(row, nullptr, dft.dft(), dft.work()), rvxStsNullPointer);

    int size = 0;
    EXPECT_EQ(ownFftGetWorkSize<Domain::real>(fft.fft(), &size), rvxStsBadSpec);
    EXPECT_EQ(ownFftGetWorkSize<Domain::complex>(fft.fft(), &size), rvxStsNoError);
    EXPECT_EQ(size, 2048 + 64);

    RvxFftSpec1D* spec = nullptr;
    // Each call breaks several rules, and the status shows which is tested first: the order before
    // the flag, and the flag before the missing buffer. None of them may store a pointer in
    // `spec`.
    EXPECT_EQ(ownFftInit<Domain::complex>(&spec, 29, 3, 0, nullptr, nullptr), rvxStsBadFftOrder);
    EXPECT_EQ(ownFftInit<Domain::real>(&spec, 11, 3, 0, row, nullptr), rvxStsBadFftFlag);
    EXPECT_EQ(ownFftInit<Domain::real>(&spec, 11, rvxFftNoDiv, 0, row, nullptr), rvxStsNullPointer);
    EXPECT_EQ(spec, nullptr);
}

TEST(RowFft, RealCoresKeepTheLastBinSecond) {
    for (const int length : {2, 16, 64, 1024, 1 << 20}) {
        const RowTransform<Domain::real> transform(Kind::fft, length, rvxFftDivInvByN);
        Floats row = noise(length), spectrum = transform(false, row);
        // Taken before the rotation below, because the ordinary inverse expects the Pack order.
        const Floats back = transform(true, spectrum);
        // Moves the last bin to second place: four floats R0, R1, I1, R2 become R0, R2, R1, I1.
        // With length 2 the last bin is already second and the rotation changes nothing.
        std::rotate(spectrum.begin() + 1, spectrum.end() - 1, spectrum.end());
        ASSERT_EQ(ownFftFwdRealCore_32f(row.data(), row.data(), transform.fft(), transform.work()), rvxStsNoError);
        EXPECT_TRUE(row == spectrum) << length;
        ASSERT_EQ(ownFftInvRealCore_32f(row.data(), row.data(), transform.fft(), transform.work()), rvxStsNoError);
        EXPECT_TRUE(row == back) << length;
    }
}

TEST(RowDft, Mix16EntryAllocatesAMissingBuffer) {
    for (const int length : {16, 120, 256}) {
        const RowTransform<Domain::complex> transform(Kind::dft, length, rvxFftDivFwdByN);
        Floats row = noise(2 * length);
        // At length 16 this entry has to leave the row as it is; the other lengths must give
        // exactly what the public forward transform gives.
        const Floats expected = length == 16 ? row : transform(false, row);
        Rvx32fc* const values = fourier::asComplex(row.data());
        ASSERT_EQ(ownDftMix16_32fc<Direction::forward>(values, values, transform.dft(), nullptr), rvxStsNoError);
        EXPECT_EQ(row, expected);
    }
}

// No factorisation leads to it.
TEST(MixPrime, HasATwiddledRadix2Stage) {
    const Rvx32fc twiddles[] = {{1, 0}, {0, -1}};
    Rvx32fc row[] = {{1, 2}, {3, 4}, {5, 6}, {7, 8}};
    fourier::Stage{fourier::mixPrimeKernels(2, 2), 2, 2, twiddles, nullptr}.run(fourier::Sweep::row,
                                                                                {row, row, 4, 2, {}, {}});
    // The stage pairs elements 0 and 2 with factor 1, giving (1,2) + (5,6) = (6,8) and the
    // difference (-4,-4). Elements 1 and 3 use factor -i: (7,8) becomes (8,-7), which gives
    // (11,-3) and (-5,11).
    EXPECT_EQ(Floats(&row[0].re, &row[0].re + 8), (Floats{6, 8, 11, -3, -4, -4, -5, 11}));
}

TEST(ColumnCopies, TransposeEightColumnsAndBack) {
    // Eight columns of 11 elements become eight rows of 11. The row side takes a length in place
    // of a step, so its rows are 11 elements apart.
    const Image<double> image({8, 11, 3}, 1, randomValue<double>), rows({11, 8}), back({8, 11, 1});
    ownTransposeColsToRows8_64s(image.data(), image.step(), rows.data(), 11);
    expectPixels("to rows", rows, [&](int x, int y, int) { return image(y, x); });
    ownTransposeRowsToCols8_64s(back.data(), back.step(), rows.data(), 11);
    expectPixels("to columns", back, [&](int x, int y, int) { return image(x, y); });
}

}  // namespace
}  // namespace rvx::test
