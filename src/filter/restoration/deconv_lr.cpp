// Lucy-Richardson deconvolution: an estimate is blurred, compared with the observed image and corrected, through the
// general linear filter.
#include <rvxip/restoration.h>

#include <bit>
#include <cmath>

#include "base/byte_count.h"
#include "base/carver.h"
#include "base/checks.h"
#include "core/rows/moves.h"
#include "filter/linear/linear.h"
#include "filter/restoration/extension.h"
#include "frame/export.h"
#include "simd/simd.h"

namespace rvx {
namespace {

constexpr float kTiny = std::bit_cast<float>(0x26A96816U);  // below it a factor counts as 0

/// At the block's tag, within its first 128 bytes; the arrays follow from the next multiple of 64 on.
struct State {
    SpecTag tagRoom = {};  ///< kept for the block's tag, which lies at or before it
    // maxWidth and maxHeight bound the extended window, not the ROI; rowLength is maxWidth +
    // kernelSize, which leaves room for the filter's margins.
    int32_t rowLength, maxWidth, maxHeight, kernelSize, anchor;
    float threshold;
    const float* kernel = nullptr;  ///< A plane of k x k for each channel.
    /// Rows of rowLength; three planes of observed images for C3.
    float *observed = nullptr, *estimate = nullptr, *ratio = nullptr, *correction = nullptr;
    uint8_t* filterBuffer = nullptr;
    /// Each channel's filters, the blur and then the correction, with the flipped kernels that follow them.
    uint8_t* filters = nullptr;
    int32_t filterSpecBytes = 0;

    int64_t filtersBytes() const { return 2 * (int64_t{filterSpecBytes} + 4 * int64_t{kernelSize} * kernelSize); }
    // Channel c's group holds the blur spec, the correction spec and then the two flipped kernels
    // of k * k floats. With specs of S bytes and k = 3 a group takes 2S + 72 bytes. Both
    // filterSpecBytes and kernelSize must be set before this is called.
    RvxiFilterBorderSpec* blur(int c) const {
        return reinterpret_cast<RvxiFilterBorderSpec*>(filters + c * filtersBytes());
    }
    RvxiFilterBorderSpec* correct(int c) const { return addBytes(blur(c), filterSpecBytes); }
};
static_assert(7 + sizeof(State) <= 128);

constexpr int64_t align16(int64_t bytes) { return roundUp(bytes, 16); }

struct Sizes {
    int spec = 0, buffer = 0;
    int64_t image = 0, bytes = 0;
};

RvxStatus checkSizes(int k, RvxiSize maxRoi) {
    return require(k >= 1 && maxRoi.width >= 1 && maxRoi.height >= 1 && k <= maxRoi.height && k <= maxRoi.width,
                   rvxStsBadSize);
}

// The filter is sized for one channel even for C3, because each channel is filtered on its own
// with the same work buffer.
RvxStatus sizesOf(int channels, int k, RvxiSize maxRoi, Sizes& sizes) {
    RVX_CHECK(filter::getSize({k, k}, maxRoi, rvxDataType32f, rvxDataType32f, 1, &sizes.spec, &sizes.buffer));
    const ByteCount k2 = ByteCount(k) * k, spec = sizes.spec;
    // An image keeps k spare rows and columns around the largest window. For k = 3 and a 10 x 10
    // maximum that is 4 * 13 * 13 = 676 bytes, rounded up to 688.
    const ByteCount image = (ByteCount(4) * (int64_t{maxRoi.width} + k) * (int64_t{maxRoi.height} + k)).roundedUp(16);
    // These terms must match what deconvLRInit carves: the header with alignment slack, the filter
    // groups, the work buffer, the plain and transposed kernels, and the images. C1 has four
    // images; C3 has six, as only the observed one exists per channel.
    const ByteCount bytes =
        channels == 1
            ? ByteCount(64 + 128) + spec * 2 + sizes.buffer + k2 * 8 + (k2 * 4).roundedUp(16) * 2 + image * 4
            : ByteCount(64 + 192) + (spec * 2 + k2 * 8) * 3 + sizes.buffer + (k2 * 12).roundedUp(16) * 2 + image * 6;
    RVX_CHECK(require(bytes.fits<int>(), rvxStsSizeOverflow));
    sizes.image = image.as(), sizes.bytes = bytes.as();
    return rvxStsNoError;
}

RvxStatus deconvLRGetSize(int nChannels, int kernelSize, RvxiSize maxRoi, int* pSize) {
    RVX_CHECK(notNull(pSize));
    RVX_CHECK(checkSizes(kernelSize, maxRoi));
    RVX_CHECK(require(nChannels == 1 || nChannels == 3, rvxStsBadChannelCount));
    Sizes sizes;
    RVX_CHECK(sizesOf(nChannels, kernelSize, maxRoi, sizes));
    *pSize = int(sizes.bytes);
    return rvxStsNoError;
}

template <int Channels>
RvxStatus deconvLRInit(void* pState, const Rvx32f* pKernel, int kernelSize, RvxiSize maxRoi, Rvx32f threshold) {
    RVX_CHECK(notNull(pKernel, pState));
    RVX_CHECK(checkSizes(kernelSize, maxRoi));
    // Only negative thresholds are refused. A NaN passes, and then each comparison with it fails,
    // so the whole result is 0.
    RVX_CHECK(require(!(0 > threshold), rvxStsBadArgument));
    Sizes sizes;
    RVX_CHECK(sizesOf(Channels, kernelSize, maxRoi, sizes));

    const int64_t k = kernelSize, k2 = k * k;
    // This follows sizesOf because its limit on the total also ensures that rowLength, and later
    // the row step in bytes, fit an int.
    State s = {.rowLength = maxRoi.width + kernelSize,
               .maxWidth = maxRoi.width,
               .maxHeight = maxRoi.height,
               .kernelSize = kernelSize,
               .anchor = (kernelSize - 1) / 2,
               .threshold = threshold};
    // The offset is the header's share of the size in sizesOf, so the two have to change together.
    Carver data(addBytes(pState, Channels == 1 ? 128 : 192));
    float* kernel = data.take<float>(align16(4 * Channels * k2) / 4);
    float* transposed = data.take<float>(align16(4 * Channels * k2) / 4, 1);
    s.kernel = kernel;
    s.observed = data.take<float>(Channels * sizes.image / 4, 1);
    s.estimate = data.take<float>(sizes.image / 4, 1);
    s.ratio = data.take<float>(sizes.image / 4, 1);
    s.correction = data.take<float>(sizes.image / 4, 1);
    s.filterBuffer = data.take<uint8_t>(sizes.buffer, 1);
    // The filters come last, so only their start is taken here; their length is Channels *
    // filtersBytes().
    s.filters = data.take<uint8_t>(0, 1), s.filterSpecBytes = sizes.spec;
    for (int c = 0; c < Channels; ++c) {
        auto* const flipped = reinterpret_cast<float*>(addBytes(s.correct(c), sizes.spec));
        float* const flippedTransposed = flipped + k2;
        float* plane = kernel + c * k2;
        // Interleaved coefficients become planes: for C3, element 2 of channel 1 is read from
        // index 3 * 2 + 1 = 7.
        for (int64_t i = 0; i < k2; ++i) storeValue(plane + i, loadValue(pKernel + Channels * i + c));
        for (int64_t r = 0; r < k; ++r)
            for (int64_t q = 0; q < k; ++q) storeValue(transposed + c * k2 + r * k + q, loadValue(plane + q * k + r));
        // The filter correlates: a reversed kernel convolves.
        ownsFlip(plane, flipped, k2);
        // For k = 2 a plane {1, 2, 3, 4} is transposed to {1, 3, 2, 4} and reversed to {4, 2, 3,
        // 1}.
        ownsFlip(transposed + c * k2, flippedTransposed, k2);
        filter::initWithFloats(flipped, {kernelSize, kernelSize}, rvxDataType32f, 1, rvxRndNear, s.blur(c));
        filter::initWithFloats(flippedTransposed, {kernelSize, kernelSize}, rvxDataType32f, 1, rvxRndNear,
                               s.correct(c));
    }
    // The header holds absolute pointers into this block, so the block must stay at its address
    // after initialisation. The tag is written afterwards because storing the header, with its
    // empty tagRoom, could overwrite it.
    storeValue(reinterpret_cast<State*>(headerPlace(pState)), s);
    writeTag(pState, deconvolutionTag(Deconvolution::lucyRichardson, Channels));
    return rvxStsNoError;
}

using V = simd::Vec<float>;

/// Calls f(x, count) over a row of the window, 16 floats at a time.
template <class F>
void forWindow(Size window, F&& f) {
    for (int64_t y = 0; y < window.height; ++y)
        simd::forEachBlock<16>(window.width, [&](int64_t x, auto count) { f(y, x, count); });
}

/// Restores one channel: the observed image in `observed`, the result at channel `c` of `pDst`.
void restore(const State& s, int c, int channels, const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep,
             Size roi, int numIter) {
    // m equals k / 2, which is where extendImage puts the ROI. For k = 5 both a and m are 2; for k
    // = 4 they are 1 and 2.
    const int64_t k = s.kernelSize, a = s.anchor, m = k - 1 - a, len = s.rowLength;
    const int64_t cells = len * (int64_t{s.maxHeight} + k);
    const float t = s.threshold;
    // Planes start maxWidth * maxHeight floats apart but their rows are rowLength apart, so
    // neighbours can overlap. That works because a channel fills its plane here and is done with
    // it before the next one starts.
    float* observed = s.observed + c * int64_t{s.maxWidth} * s.maxHeight;
    // The filters read beyond the window, and the loop below writes only inside it, so the margins
    // cleared here stay 0 through all iterations. Clearing on each call also removes what an
    // earlier, larger ROI left.
    for (float* image : {s.estimate, s.ratio, s.correction}) ownsSet<float>(0, image, cells);
    const Size window = {roi.width + k - 1, roi.height + k - 1};
    extendImage(observed, len, 1, pSrc + c, srcStep, channels, roi, {s.kernel + c * k * k, k}, t);
    // Window coordinates: (0, 0) lies m rows and m columns into the image, leaving at least a + 1
    // behind the window.
    const auto at = [&](float* image, int64_t y, int64_t x) { return image + (y + m) * len + x + m; };
    // The extended observed image is the first estimate.
    copyRegion({observed, 4 * len}, {at(s.estimate, 0, 0), 4 * len}, window, kFormat<float>);

    constexpr float kZero = 0;
    const int step = int(4 * len);
    const RvxiSize filtered = {int(window.width), int(window.height)};
    for (int i = 0; i < numIter; ++i) {
        // The source starts at (a, a) and the result at (m, m); these differ for an even k, such
        // as (1, 1) and (2, 2) for k = 4.
        filter::filterWithBorder<C1>(s.estimate + a * len + a, step, at(s.ratio, 0, 0), step, filtered, rvxBorderInMem,
                                     &kZero, s.blur(c), s.filterBuffer);
        // The blurred estimate is replaced in place by observed / blurred: 6 over 4 gives 1.5.
        // Where the blur is not above the threshold, or is NaN, the ratio is 0, which avoids
        // dividing by values near 0.
        forWindow(window, [&](int64_t y, int64_t x, auto count) RVX_INLINE_LAMBDA {
            float* b = at(s.ratio, y, x);
            const V blurred = simd::load(b, count), o = simd::load(observed + y * len + x, count);
            simd::store(b, simd::select(simd::abs(blurred) > t, o / blurred, 0.0F), count);
        });
        filter::filterWithBorder<C1>(at(s.ratio, 0, 0), step, at(s.correction, 0, 0), step, filtered, rvxBorderInMem,
                                     &kZero, s.correct(c), s.filterBuffer);
        // An estimate of 5 with a factor of 1.5 becomes 7.5. A cell that has reached 0 stays 0 in
        // later iterations, since it no longer passes the test.
        forWindow(window, [&](int64_t y, int64_t x, auto count) RVX_INLINE_LAMBDA {
            float* e = at(s.estimate, y, x);
            const V estimate = simd::load(e, count), factor = simd::load(at(s.correction, y, x), count);
            const auto kept = (simd::abs(estimate) > kTiny) & (simd::abs(factor) > kTiny);
            simd::store(e, simd::select(kept, estimate * factor, 0.0F), count);
        });
    }
    // Skips the extension's margin: window cell (m, m) is the ROI's first pixel.
    writeAboveThreshold(at(s.estimate, m, m), len, 1, pDst + c, dstStep, channels, roi, t);
}

template <int Channels>
RvxStatus deconvLR(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize, int numIter,
                   void* pState) {
    RVX_CHECK(notNull(pSrc, pDst, pState));
    RVX_CHECK(notEmpty(roiSize));
    // The tag carries the method and channel count, so a state made for the FFT or for another
    // channel count is refused before its header is read.
    RVX_CHECK(checkTag(pState, deconvolutionTag(Deconvolution::lucyRichardson, Channels)));
    const State s = loadValue(reinterpret_cast<const State*>(headerPlace(pState)));
    const int64_t k = s.kernelSize, w = roiSize.width;
    // The maximum given at initialisation has to include the extension: with k = 5, an ROI 96 wide
    // needs a maxWidth of at least 100.
    RVX_CHECK(require(w + k - 1 <= s.maxWidth && roiSize.height + k - 1 <= s.maxHeight, rvxStsBadSize));
    RVX_CHECK(require(srcStep >= 4 * Channels * w && dstStep >= 4 * Channels * w, rvxStsBadStep));
    RVX_CHECK(require(srcStep % 4 == 0 && dstStep % 4 == 0, rvxStsStepNotMultiple));
    RVX_CHECK(require(numIter >= 1, rvxStsBadArgument));
    // Channels run one after another because they share the estimate, ratio, correction and filter
    // buffer.
    for (int c = 0; c < Channels; ++c) restore(s, c, Channels, pSrc, srcStep, pDst, dstStep, roiSize, numIter);
    return rvxStsNoError;
}

}  // namespace
}  // namespace rvx

// Callers size the block, initialise it, then restore with it. The first two calls need the same
// channel count, kernel size and maximum, as initialisation is not told how long the block is.
RVX_EXPORT(rvxiDeconvLRGetSize_32f, rvx::deconvLRGetSize);
RVX_EXPORT(rvxiDeconvLRInit_32f_C1R, rvx::deconvLRInit<1>);
RVX_EXPORT(rvxiDeconvLRInit_32f_C3R, rvx::deconvLRInit<3>);
RVX_EXPORT(rvxiDeconvLR_32f_C1R, rvx::deconvLR<1>);
RVX_EXPORT(rvxiDeconvLR_32f_C3R, rvx::deconvLR<3>);
