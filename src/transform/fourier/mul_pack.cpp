// Products of two spectra in the Pack layout.
#include <rvxip/spectrum.h>

#include <bit>
#include <cmath>

#include "base/checks.h"
#include "base/prefetch_reach.h"
#include "base/streaming.h"
#include "frame/export.h"
#include "transform/fourier/fourier.h"
#include "transform/fourier/pixel_pairs.h"

namespace rvx::fourier {
namespace {

// Multiplies two spectra bin by bin, or the first by the conjugate of the second. mulPack checks
// its arguments, orders the operands and walks the rows. In each row a vector routine handles the
// bins whose real and imaginary parts lie side by side; multiplyWholePairs does so if a vector
// holds whole pairs of pixels, multiplyPairs otherwise. The real columns, whose bins run down two
// rows, go through multiplyBin once both rows are reached. Sources may coincide with the
// destination, so every routine reads a value before it overwrites it.
constexpr int kLanes = simd::kLanes<float>, kAhead = 32 * kLanes;

/// The lanes, from float x of a row on, that are among the first `Ones` of every `Period` floats of its column pairs.
template <class Layout, int Ones, int Period>
RVX_INLINE uint64_t periodicLanes(int64_t x) {
    // Dividing 48 ones by Period ones leaves a one at every Period-th bit, and the product widens
    // each to Ones bits: Period 6 and Ones 3 give ...000111000111. Period must divide 48.
    constexpr uint64_t kBits = ((uint64_t{1} << 48) - 1) / ((1 << Period) - 1) * ((1 << Ones) - 1);
    // x can lie before the first pair; adding 48, a multiple of Period, keeps the dividend
    // positive without changing the phase. Five floats before the pair, with Period 6, give 43 % 6
    // = 1, so lane 0 is the second float of a pair.
    return kBits >> uint64_t(x - pairStart<Layout>(0) + 48) % Period;
}

/// Three vectors of a row, which give each float of the middle one the pixels to its left and right.
template <int Channels>
struct Window {
    // before and middle keep the source's old values, which an in-place product has already
    // overwritten in memory or is about to.
    Cv before = 0, middle = 0, after;

    RVX_INLINE void advance(Cv next) { before = middle, middle = after, after = next; }
    RVX_INLINE Cv left() const {
        // Lane i gets float i - Channels of the middle vector; the first Channels lanes come from
        // the end of before.
        return simd::shuffle<kLanes>(simd::join(before, middle), [](int i) { return kLanes + i - Channels; });
    }
    RVX_INLINE Cv right() const {
        return simd::shuffle<kLanes>(simd::join(middle, after), [](int i) { return i + Channels; });
    }
};

/// The vectors follow the destination's cache lines, even where those divide a value: accesses that straddle two lines
/// would halve the speed.
/// `reach` floats from each row's start lie in the caller's memory, for the prefetches.
template <class Layout, bool Conjugate, bool Fused>
void multiplyPairs(const float* a, const float* b, float* dst, int64_t width, int64_t reach) {
    constexpr int kChannels = Layout::kChannels;
    const int64_t begin = pairStart<Layout>(0), end = pairStart<Layout>((width - 1) / 2);
    const auto address = reinterpret_cast<uintptr_t>(dst + begin);

    // Steps back to a vector boundary of the destination. If dst + begin is 5 floats past one, x
    // starts at begin - 5 and lanesAt masks the first 5 lanes out.
    int64_t x = begin - int64_t(address / sizeof(float) % kLanes);
    const auto colors = simd::maskFromBits<float>(periodicLanes<Layout, Layout::kColors, kChannels>(x));
    const auto lanesAt = [&](int64_t at) RVX_INLINE_LAMBDA {
        const auto before = [at](int64_t limit) RVX_INLINE_LAMBDA {
            return simd::firstLanes<float>(simd::countFrom<kLanes>(limit, at));
        };
        // Keeps the lanes within [begin, end) that hold colors, so real columns, neighbouring
        // memory and an untouched alpha stay out of loads and stores.
        return before(end) & ~before(begin) & colors;
    };

    // Only after is filled here: the first call of product moves it to the middle and brings in
    // the next vector.
    Window<kChannels> first = {.after = simd::loadMasked(a + x, lanesAt(x))},
                      second = {.after = simd::loadMasked(b + x, lanesAt(x))};
    auto isReal = simd::maskFromBits<float>(periodicLanes<Layout, kChannels, 2 * kChannels>(x));
    // Returns the product for the vector at x while taking in the one behind it. x has to be the
    // position of the middle vector at the time of the call, because the mask of real parts is
    // derived from it.
    const auto product = [&](Cv nextOfFirst, Cv nextOfSecond) RVX_INLINE_LAMBDA {
        first.advance(nextOfFirst), second.advance(nextOfSecond);
        if constexpr (kLanes % kChannels != 0)
            isReal = simd::maskFromBits<float>(periodicLanes<Layout, kChannels, 2 * kChannels>(x));
        // A real lane computes a.re b.re - a.im b.im, an imaginary lane a.im b.re + a.re b.im. The
        // partner of a real part lies to the right, that of an imaginary part to the left. A
        // conjugate flips both signs of b.im.
        const Cv re = select(isReal, second.middle, second.left());
        const Cv im =
            Conjugate ? select(isReal, second.right(), -second.middle) : select(isReal, -second.right(), second.middle);
        const Cv cross = select(isReal, first.right(), first.left()) * im;
        return Fused ? fma(first.middle, re, cross) : first.middle * re + cross;
    };
    const auto load = [&](const float* p) RVX_INLINE_LAMBDA {
        return Layout::kKeepsAlpha ? simd::loadMasked(p, colors) : simd::load(p);
    };
    // Masked steps handle the edges and the inner loop the middle, entered only while the next
    // vector is complete. With 16 lanes, x = 0 and end = 40, the inner loop never runs and three
    // masked steps store 16, 16 and 8 floats.
    while (x < end) {
        const auto next = lanesAt(x + kLanes);
        simd::storeMasked(dst + x,
                          product(simd::loadMasked(a + x + kLanes, next), simd::loadMasked(b + x + kLanes, next)),
                          lanesAt(x));
        for (x += kLanes; x + 2 * kLanes <= end; x += kLanes) {
            const Cv result = product(load(a + x + kLanes), load(b + x + kLanes));
            if constexpr (Layout::kKeepsAlpha) {
                // The processor's own prefetching does not keep up with masked accesses.
                const int64_t ahead = heldWithin(x + kAhead, reach);
                simd::prefetch(a + ahead), simd::prefetch(b + ahead), simd::prefetch(dst + ahead);
                simd::storeMasked(dst + x, result, colors);
            } else {
                simd::store(dst + x, result);
            }
        }
    }
}

/// Where a vector holds whole pairs of pixels, it starts at a pair, and each float finds its partner in the same vector.
template <class Layout, bool Conjugate, bool Fused>
void multiplyWholePairs(const float* a, const float* b, float* dst, int64_t width, int64_t reach) {
    constexpr int kChannels = Layout::kChannels;
    // The shuffles below find a partner by flipping the bit kChannels of the lane number, which
    // needs a power of two and vectors that start at a pair.
    static_assert(kLanes % (2 * kChannels) == 0 && std::has_single_bit(unsigned(kChannels)));
    const int64_t begin = pairStart<Layout>(0), end = pairStart<Layout>((width - 1) / 2);
    // The second factor's imaginary part changes its sign in the real parts of a product, or the imaginary parts of a
    // product with a conjugate.
    const Cv signs = simd::generate<float>([](int i) { return (i & kChannels ? Conjugate : !Conjugate) ? -0.0f : 0; });
    simd::forEachBlock<kLanes>(end - begin, [&](int64_t i, auto count) RVX_INLINE_LAMBDA {
        const int64_t x = begin + i;
        const auto lanes = simd::firstLanes<float>(count) & colorLanes<float>();
        const auto load = [&](const float* p) RVX_INLINE_LAMBDA {
            return Layout::kKeepsAlpha ? simd::loadMasked(p + x, lanes) : simd::load(p + x, count);
        };
        const Cv first = load(a), second = load(b);
        // With four channels, lane 5 is the imaginary part of channel 1: it takes the real part
        // from lane 5 & ~4 = 1, the imaginary part from lane 5 | 4 = 5, and crosses with lane 5 ^
        // 4 = 1 of the first factor.
        const Cv re = simd::shuffle(second, [](int k) { return k & ~kChannels; });
        const Cv im = simd::shuffle(second, [](int k) { return k | kChannels; }) ^ signs;
        const Cv cross = simd::shuffle(first, [](int k) { return k ^ kChannels; }) * im;
        const Cv result = Fused ? fma(first, re, cross) : first * re + cross;
        const int64_t ahead = heldWithin(x + kAhead, reach);
        simd::prefetch(a + ahead), simd::prefetch(b + ahead), simd::prefetch(dst + ahead);
        if constexpr (Layout::kKeepsAlpha) simd::storeMasked(dst + x, result, lanes);
        else simd::store(dst + x, result, count);
    });
}

/// The bin that starts in the first row of each view.
template <bool Conjugate>
void multiplyBin(Rows<const float> a, Rows<const float> b, Rows<float> dst, bool isReal) {
    // All parts are loaded before the first store, as dst may be either source; storing the real
    // part early would spoil the imaginary one.
    const float aRe = loadValue(a[0]), bRe = loadValue(b[0]);
    if (isReal) return storeValue(dst[0], aRe * bRe);
    const float aIm = loadValue(a[1]), bIm = Conjugate ? -loadValue(b[1]) : loadValue(b[1]);
    storeValue(dst[0], std::fma(aRe, bRe, -(aIm * bIm)));
    storeValue(dst[1], std::fma(aIm, bRe, aRe * bIm));
}

}  // namespace

template <class Layout, bool Conjugate>
RvxStatus mulPack(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep,
                  RvxiSize roiSize) {
    RVX_CHECK(notNull(pSrc1, pSrc2, pDst));
    RVX_CHECK(positiveSteps(src1Step, src2Step, dstStep));
    // The swap is limited to plain products, which commute. With a conjugate, exchanging the
    // factors would conjugate the result.
    RVX_CHECK(notEmpty(roiSize));
    // A product written onto its first source is the in-place product with the second as the source. The order of the
    // operands decides which product a fused part rounds.
    const bool ontoFirst = !Conjugate && pDst == pSrc1 && dstStep == src1Step;
    const Rows a{ontoFirst ? pSrc2 : pSrc1, ontoFirst ? src2Step : src1Step};
    const Rows b{ontoFirst ? pSrc1 : pSrc2, ontoFirst ? src1Step : src2Step};
    const Rows dst{pDst, dstStep};
    const bool ontoSecond = pDst == pSrc2 && dstStep == src2Step;
    // Decides whether the inner rows round one product or both. One channel always fuses, three
    // channels do unless a conjugate product goes to a place other than its second source, and
    // four channels do not. Real rows fuse in every layout.
    const bool innerRowsFuse = Layout::kChannels == 1 || (Layout::kChannels == 3 && (!Conjugate || ontoSecond));
    for (int64_t y = 0; y < roiSize.height; ++y) {
        const bool isReal = isRealBin(y, roiSize.height);
        const auto multiply = [&] {
            constexpr bool kWhole = kLanes % (2 * Layout::kChannels) == 0;
            // The branch has to be resolved at compile time: multiplyWholePairs would fail its
            // static_assert for a layout whose pairs do not fit a vector evenly.
            if constexpr (kWhole)
                return isReal || innerRowsFuse ? multiplyWholePairs<Layout, Conjugate, true>
                                               : multiplyWholePairs<Layout, Conjugate, false>;
            else
                return isReal || innerRowsFuse ? multiplyPairs<Layout, Conjugate, true>
                                               : multiplyPairs<Layout, Conjugate, false>;
        }();
        const int64_t floats = roiSize.width * int64_t{Layout::kChannels};
        // One offset serves the prefetches of all three images, so the shortest distance to an
        // image's end limits it.
        const int64_t reach = std::min({elementsToImageEnd(a, y, roiSize.height, floats),
                                        elementsToImageEnd(b, y, roiSize.height, floats),
                                        elementsToImageEnd(dst, y, roiSize.height, floats)});
        multiply(a[y], b[y], dst[y], roiSize.width, reach);
        // Inner rows pair up as 1 and 2, 3 and 4, and so on; the odd row waits and the even one
        // handles both with top = y - 1. With height 6, row 5 is odd but real, so it is handled at
        // once. Waiting is harmless because the row routines leave the real columns alone.
        if (!isReal && y % 2 == 1) continue;
        const int64_t top = isReal ? y : y - 1;
        forEachRealColumn(roiSize.width, [&](int64_t column, int64_t) {
            // Runs over kColors, not kChannels, so an alpha that the layout keeps is not written
            // here either.
            for (int64_t x = column * Layout::kChannels, end = x + Layout::kColors; x < end; ++x)
                multiplyBin<Conjugate>(a.from(x, top), b.from(x, top), dst.from(x, top), isReal);
        });
    }

    return rvxStsNoError;
}

// Explicit instantiations, so that other translation units can link against these templates from a
// declaration alone.
template decltype(mulPack<C1, false>) mulPack<C1, false>;
template decltype(mulPack<C3, false>) mulPack<C3, false>;
template decltype(mulPack<C4, false>) mulPack<C4, false>;
template decltype(mulPack<AC4, false>) mulPack<AC4, false>;
template decltype(mulPack<C1, true>) mulPack<C1, true>;
template decltype(mulPack<C3, true>) mulPack<C3, true>;
template decltype(mulPack<C4, true>) mulPack<C4, true>;
template decltype(mulPack<AC4, true>) mulPack<AC4, true>;

namespace {

template <class Layout, bool Conjugate>
RvxStatus mulPackInPlace(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, RvxiSize roiSize) {
    // The destination is passed as the second factor. In the conjugate form its old values are
    // therefore the conjugated ones, and mulPack sees ontoSecond as true.
    return mulPack<Layout, Conjugate>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}

}  // namespace

RVX_EXPORT(rvxiMulPack_32f_C1R, mulPack<C1, false>);
RVX_EXPORT(rvxiMulPack_32f_C1IR, mulPackInPlace<C1, false>);
RVX_EXPORT(rvxiMulPack_32f_C3R, mulPack<C3, false>);
RVX_EXPORT(rvxiMulPack_32f_C3IR, mulPackInPlace<C3, false>);
RVX_EXPORT(rvxiMulPack_32f_C4R, mulPack<C4, false>);
RVX_EXPORT(rvxiMulPack_32f_C4IR, mulPackInPlace<C4, false>);
RVX_EXPORT(rvxiMulPack_32f_AC4R, mulPack<AC4, false>);
RVX_EXPORT(rvxiMulPack_32f_AC4IR, mulPackInPlace<AC4, false>);

RVX_EXPORT(rvxiMulPackConj_32f_C1R, mulPack<C1, true>);
RVX_EXPORT(rvxiMulPackConj_32f_C1IR, mulPackInPlace<C1, true>);
RVX_EXPORT(rvxiMulPackConj_32f_C3R, mulPack<C3, true>);
RVX_EXPORT(rvxiMulPackConj_32f_C3IR, mulPackInPlace<C3, true>);
RVX_EXPORT(rvxiMulPackConj_32f_C4R, mulPack<C4, true>);
RVX_EXPORT(rvxiMulPackConj_32f_C4IR, mulPackInPlace<C4, true>);
RVX_EXPORT(rvxiMulPackConj_32f_AC4R, mulPack<AC4, true>);
RVX_EXPORT(rvxiMulPackConj_32f_AC4IR, mulPackInPlace<AC4, true>);

}  // namespace rvx::fourier
