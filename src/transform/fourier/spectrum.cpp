// Full and packed spectra: the way from each to the other, and their magnitudes and phases.
#include <rvxip/spectrum.h>

#include "base/checks.h"
#include "core/math/row_frame.h"
#include "frame/export.h"
#include "transform/fourier/pixel_pairs.h"
#include "transform/fourier/polar_rows.h"

namespace rvx::fourier {
namespace {

using ReduceRow = void(const Complex* src, float* dst, int64_t len);

// Tests the pointers first, then the size, then the steps, so a call with several bad arguments
// reports the first of them in that order.
RvxStatus checkImages(const void* pSrc, int srcStep, const void* pDst, int dstStep, Size size) {
    RVX_CHECK(notNull(pSrc, pDst));
    RVX_CHECK(notEmpty(size));
    return positiveSteps(srcStep, dstStep);
}

/// Bin v of a column that holds a one-dimensional Pack spectrum.
Complex binOfColumn(Rows<const float> column, int64_t height, int64_t v) {
    // Bins 0 and, at even height, height / 2 are real and fill one row each, the first and the
    // last. At height 8, bin 4 is read from row 7. At odd height the second test never holds.
    if (v == 0 || 2 * v == height) return {loadValue(column[v == 0 ? 0 : height - 1]), 0};
    // Bins above the middle are not stored and come from their mirror with the imaginary part
    // negated. At height 8, bin 3 reads rows 5 and 6, and bin 5 reads the same two rows and flips
    // the sign.
    const int64_t stored = std::min(v, height - v);
    const float im = loadValue(column[2 * stored]);
    return {loadValue(column[2 * stored - 1]), stored == v ? im : -im};
}

/// Row y of the full spectrum. Its right half is the conjugate of the left half of row -y, read backwards.
template <class Layout>
void completeRow(Rows<const float> pack, Size size, int64_t y, Complex* dst) {
    constexpr int kChannels = Layout::kChannels;
    const float* const own = pack[y];
    // Row 0 is its own mirror; height - 0 would lie one row past the image. At height 8, row 3
    // takes its right half from row 5.
    const float* const opposite = pack[y == 0 ? 0 : size.height - y];
    forEachPairBlock<Layout>(size.width, [&](int64_t pair, auto count) RVX_INLINE_LAMBDA {
        const PixelPairs<Layout> pairs(count);
        const int64_t x = pairStart<Layout>(pair);
        const auto values = pairs.valueCount(count);
        storeComplex(dst + (1 + pair) * kChannels, pairs.load(own + x), values);
        // The block ends just before bin width - pair, so its values run downwards from there. At
        // width 8, pair 0 fills bins 1 and 7, and pair 1 fills bins 2 and 6.
        storeComplex(dst + (size.width - pair) * kChannels - pairs.values(),
                     conj(reversed<kChannels>(pairs.load(opposite + x), count)), values);
    });
    // The columns outside the pairs are packed down the image, one per channel, so a bin here may
    // need two rows of the column, neither of which has to be row y.
    forEachRealColumn(size.width, [&](int64_t x, int64_t u) {
        for (int c = 0; c < kChannels; ++c)
            storeValue(dst + u * kChannels + c, binOfColumn(pack.from(x * kChannels + c, 0), size.height, y));
    });
}

// An output row is written while later ones still need pack rows from both ends of the source, so
// the two images must not overlap.
RvxStatus packToFull(const float* pSrc, RvxiSize size, int srcStep, Complex* pDst, int dstStep) {
    RVX_CHECK(checkImages(pSrc, srcStep, pDst, dstStep, size));
    for (int64_t y = 0; y < size.height; ++y) completeRow<C1>({pSrc, srcStep}, size, y, Rows{pDst, dstStep}[y]);
    return rvxStsNoError;
}

// Keeps the left half of each row and the real columns. The right half is neither read nor
// compared with its mirror, so a spectrum without that symmetry loses it silently.
template <class Layout>
RvxStatus fullToPack(const Complex* pSrc, int srcStep, RvxiSize size, float* pDst, int dstStep) {
    constexpr int kChannels = Layout::kChannels;
    RVX_CHECK(checkImages(pSrc, srcStep, pDst, dstStep, size));
    const Rows src{pSrc, srcStep};
    for (int64_t y = 0; y < size.height; ++y) {
        float* const row = Rows{pDst, dstStep}[y];
        forEachPairBlock<Layout>(size.width, [&](int64_t pair, auto count) RVX_INLINE_LAMBDA {
            const PixelPairs<Layout> pairs(count);
            pairs.store(row + pairStart<Layout>(pair),
                        loadComplex(src[y] + (1 + pair) * kChannels, pairs.valueCount(count)));
        });
        // After row 0, the rows of a real column alternate between real and imaginary parts. Rows
        // 3 and 4 both take bin (y + 1) / 2 = 2, row 3 its real part and row 4, one float further
        // on, its imaginary part.
        const bool imaginary = y > 0 && y % 2 == 0;
        forEachRealColumn(size.width, [&](int64_t x, int64_t u) {
            for (int c = 0; c < kChannels; ++c)
                storeValue(row + x * kChannels + c,
                           loadValue(asFloats(src[(y + 1) / 2] + u * kChannels + c) + imaginary));
        });
    }
    return rvxStsNoError;
}

/// Phases come from the math rows, whose scope is then taken once for the image, not by each piece of each row. The
/// rows are out of line, so that none of their arithmetic crosses the scope.
template <ReduceRow Reduce>
struct ScopeOf {};
template <>
struct ScopeOf<ownsPhase_32fc> : math::MathRowScope {};

// Channels need no separate handling, because each complex value is reduced by itself: a row of 5
// pixels with 3 channels is a run of 15 values.
template <ReduceRow Reduce, class Layout>
RvxStatus reduceFull(const Complex* pSrc, int srcStep, float* pDst, int dstStep, RvxiSize roiSize) {
    RVX_CHECK(checkImages(pSrc, srcStep, pDst, dstStep, roiSize));
    // Built after the checks, so a rejected call never enters the scope, and left on return. For
    // magnitudes it is an empty object.
    [[maybe_unused]] const ScopeOf<Reduce> scope;
    for (int64_t y = 0; y < roiSize.height; ++y)
        Reduce(Rows{pSrc, srcStep}[y], Rows{pDst, dstStep}[y], int64_t{roiSize.width} * Layout::kChannels);
    return rvxStsNoError;
}

// The height is neither used nor checked, since reducePack expands one row at a time into the same
// memory.
RvxStatus reducePackBufferSize(int numChannels, RvxiSize roiSize, int* pSize) {
    RVX_CHECK(notNull(pSize));
    RVX_CHECK(require(roiSize.width >= 1, rvxStsBadSize));
    RVX_CHECK(require(numChannels == 1 || numChannels == 3, rvxStsBadChannelCount));
    // Computed in 64 bits so that the test below sees the true size. With one channel, width
    // 268435447 gives 2147483640 bytes and fits, while one pixel more gives 2147483648 and is
    // refused.
    const int64_t bytes = int64_t{sizeof(Complex)} * numChannels * roiSize.width + 64;
    RVX_CHECK(require(bytes <= INT32_MAX, rvxStsSizeOverflow));
    *pSize = int(bytes);
    return rvxStsNoError;
}

// Rebuilds each full row in the work buffer and reduces it from there, so the result has the full
// width, both halves included. As in packToFull, source rows are read again for later outputs, so
// pDst must not overlap pSrc.
template <ReduceRow Reduce, class Layout>
RvxStatus reducePack(const float* pSrc, int srcStep, float* pDst, int dstStep, RvxiSize roiSize, Rvx8u* pBuffer) {
    RVX_CHECK(notNull(pBuffer));
    RVX_CHECK(checkImages(pSrc, srcStep, pDst, dstStep, roiSize));
    const int64_t length = int64_t{roiSize.width} * Layout::kChannels;
    // This one row is overwritten for each y, so calls that run at the same time need a buffer
    // each.
    Complex* const row = Carver(pBuffer).take<Complex>(length);
    [[maybe_unused]] const ScopeOf<Reduce> scope;
    for (int64_t y = 0; y < roiSize.height; ++y) {
        completeRow<Layout>({pSrc, srcStep}, roiSize, y, row);  // copies that round nothing
        Reduce(row, Rows{pDst, dstStep}[y], length);
    }
    return rvxStsNoError;
}

template <class Layout>
RvxStatus polarToCart(const float* pSrcMagnitude, const float* pSrcPhase, int srcStep, RvxiSize roiSize, Complex* pDst,
                      int dstStep) {
    // checkImages takes a single source pointer, so the phase is tested here. Both sources share
    // srcStep.
    RVX_CHECK(notNull(pSrcPhase));
    RVX_CHECK(checkImages(pSrcMagnitude, srcStep, pDst, dstStep, roiSize));
    const math::MathRowScope scope;  // once for all rows and their pieces
    for (int64_t y = 0; y < roiSize.height; ++y)
        ownsPolarToCart_32fc(Rows{pSrcMagnitude, srcStep}[y], Rows{pSrcPhase, srcStep}[y], Rows{pDst, dstStep}[y],
                             int64_t{roiSize.width} * Layout::kChannels);
    return rvxStsNoError;
}

}  // namespace

RVX_EXPORT(rvxiPackToCplxExtend_32f32fc_C1R, packToFull);
RVX_EXPORT(rvxiCplxExtendToPack_32fc32f_C1R, fullToPack<C1>);
RVX_EXPORT(rvxiCplxExtendToPack_32fc32f_C3R, fullToPack<C3>);

RVX_EXPORT(rvxiMagnitude_32fc32f_C1R, reduceFull<ownsMagnitude_32fc, C1>);
RVX_EXPORT(rvxiMagnitude_32fc32f_C3R, reduceFull<ownsMagnitude_32fc, C3>);
RVX_EXPORT(rvxiPhase_32fc32f_C1R, reduceFull<ownsPhase_32fc, C1>);
RVX_EXPORT(rvxiPhase_32fc32f_C3R, reduceFull<ownsPhase_32fc, C3>);
RVX_EXPORT(rvxiPolarToCart_32fc_C1R, polarToCart<C1>);
RVX_EXPORT(rvxiPolarToCart_32fc_C3R, polarToCart<C3>);

// Both queries are the same function, because the work row holds complex values whichever
// reduction follows.
RVX_EXPORT(rvxiMagnitudePackGetBufferSize_32f, reducePackBufferSize);
RVX_EXPORT(rvxiPhasePackGetBufferSize_32f, reducePackBufferSize);
RVX_EXPORT(rvxiMagnitudePack_32f_C1R, reducePack<ownsMagnitude_32fc, C1>);
RVX_EXPORT(rvxiMagnitudePack_32f_C3R, reducePack<ownsMagnitude_32fc, C3>);
RVX_EXPORT(rvxiPhasePack_32f_C1R, reducePack<ownsPhase_32fc, C1>);
RVX_EXPORT(rvxiPhasePack_32f_C3R, reducePack<ownsPhase_32fc, C3>);

}  // namespace rvx::fourier
