// The entries of the adaptive thresholds, with their sizes and the Gaussian specification structure.
#include "arith/threshold/adaptive.h"

#include <rvxip/threshold.h>

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "base/carver.h"
#include "base/checks.h"
#include "base/float_scope.h"
#include "base/spec_tag.h"
#include "core/border/border.h"
#include "core/math/scalar.h"
#include "frame/export.h"

namespace rvx::threshold {

void Adaptive::copyBorderedRow(int64_t y, Rvx8u* line) const {
    const RvxiBorderType kind = borderType & ~rvxBorderInMem;
    const int64_t row =
        std::clamp(y, built(rvxBorderInMemTop) - radius, size.height - 1 + radius - built(rvxBorderInMemBottom));
    const int64_t left = built(rvxBorderInMemLeft), inMemory = borderedWidth() - left - built(rvxBorderInMemRight);
    const Rvx8u* const pixels = src[row] - (radius - left);
    if (row != y && kind == rvxBorderConst) std::memset(line, borderValue, borderedWidth());
    else if (inMemory == borderedWidth()) std::memcpy(line, pixels, inMemory);
    else
        copyWithBorder({pixels, 0}, {line, 0}, {{inMemory, 1}, {borderedWidth(), 1}, 0, left}, {kind, &borderValue},
                       kFormat<Rvx8u>);
}

namespace {

/// Lies at its block's first multiple of 8, its first eight bytes kept for the tag. The weights follow it.
struct GaussSpec {
    /// The only kind that the Init builds: one channel of bytes.
    static constexpr SpecTag kTag{0x4B61738E, kindOf({rvxDataType8u, 1})};
    /// Besides the weights, the reported size holds 8 bytes for the alignment and 32 for the header, which takes less.
    static constexpr int kRoom = 40;

    SpecTag tagRoom;  ///< kept for the block's tag, which lies at or before it
    int32_t maskSide;
    float sigma;

    template <class Byte>
    static auto* weightsOf(Byte* block) {
        using Float = std::conditional_t<std::is_const_v<Byte>, const float, float>;
        return reinterpret_cast<Float*>(headerPlace(block) + sizeof(GaussSpec));
    }
};
static_assert(GaussSpec::kRoom >= 7 + int(sizeof(GaussSpec)));

RvxStatus checkMask(Size mask) { return require(mask.width == mask.height && mask.width % 2 == 1, rvxStsBadMaskSize); }

RvxStatus checkSetup(Size size, Size mask, RvxDataType dataType, int channels) {
    RVX_CHECK(notEmpty(size));
    RVX_CHECK(checkMask(mask));
    RVX_CHECK(require(dataType == rvxDataType8u, rvxStsBadDataType));
    return require(channels == 1, rvxStsBadChannelCount);
}

RvxStatus checkBorder(RvxiBorderType borderType) {
    const RvxiBorderType kind = borderType & ~rvxBorderInMem;
    return require(borderType == rvxBorderInMem || kind == rvxBorderReplicate || kind == rvxBorderConst,
                   rvxStsBadBorder);
}

RvxStatus getBoxSize(RvxiSize roiSize, RvxiSize maskSize, RvxDataType dataType, int numChannels, int* pBufferSize) {
    RVX_CHECK(notNull(pBufferSize));
    RVX_CHECK(checkSetup(roiSize, maskSize, dataType, numChannels));
    // The reported size also has room for bordered copies of the edges, or of all of a small image.
    const int64_t w = roiSize.width, h = roiSize.height, m = maskSize.width, r = m / 2;
    const auto area = [](ByteCount columns, ByteCount rows) { return (columns * rows).roundedUp(kRowUnit); };
    const ByteCount copies = m <= w && m <= h ? area(3 * r, std::max(w, h) + 2 * r) + 2 * area(r, w) + 2 * area(r, h)
                                              : area(w + 2 * r, h + 2 * r);
    const ByteCount bytes = kernelBytes(w, m) + copies;
    RVX_CHECK(require(bytes.fits<int>(), rvxStsSizeOverflow));
    storeValue(pBufferSize, bytes.as<int>());
    return rvxStsNoError;
}

RvxStatus getGaussSizes(RvxiSize roiSize, RvxiSize maskSize, RvxDataType dataType, int numChannels, int* pSpecSize,
                        int* pBufferSize) {
    RVX_CHECK(notNull(pSpecSize));
    RVX_CHECK(getBoxSize(roiSize, maskSize, dataType, numChannels, pBufferSize));
    storeValue(pSpecSize, int(GaussSpec::kRoom + maskSize.width * sizeof(float)));
    return rvxStsNoError;
}

RvxStatus initGauss(RvxiSize roiSize, RvxiSize maskSize, RvxDataType dataType, int numChannels, float sigma,
                    RvxiThresholdAdaptiveSpec* pSpec) {
    RVX_CHECK(notNull(pSpec));
    RVX_CHECK(checkSetup(roiSize, maskSize, dataType, numChannels));
    const int m = maskSize.width;
    if (sigma <= 0) sigma = std::fma(0.3f, std::fma(float(m - 1), 0.5f, -1.0f), 0.8f);

    // A block that held a specification is refused while it is rebuilt.
    const GaussSpec header{{}, m, sigma};
    std::memcpy(headerPlace(pSpec), &header, sizeof header);
    float* const weights = GaussSpec::weightsOf(pSpec);

    const float twiceVariance = sigma * (sigma + sigma);
    float sum = 0;
    for (int k = 0; k < m; ++k) {
        // The centre is 1 even if the variance has underflowed.
        const int64_t x = k - m / 2;
        sum += weights[k] = x == 0 ? 1 : ownExp_32f(-float(x * x) / twiceVariance);
    }
    const float perSum = 1 / sum;
    for (int k = 0; k < m; ++k) weights[k] *= perSum;
    writeTag(pSpec, GaussSpec::kTag);
    return rvxStsNoError;
}

/// The box mean has no weights.
void thresholdRegion(Adaptive job, int maskSide, const float* weights) {
    job.radius = maskSide / 2;
    // A pixel is less than 255 away from the mean of a neighbourhood that it is part of, and is the mean of its own.
    if (job.radius == 0 || !(job.delta > -255 && job.delta <= 255))
        fillRegion(job.delta > 0 ? &job.valGT : &job.valLE, {job.dst.origin, job.dst.step}, job.size, kFormat<Rvx8u>);
    else if (weights) thresholdByGauss(job, weights);
    else thresholdByBox(job);
}

/// No header lets a mean, or the delta that it is compared with, follow the caller's mode: a pixel that meets its
/// threshold takes the same value in every mode.
void run(const Adaptive& job, int maskSide, const float* weights) {
    roundingToNearest<thresholdRegion>(job, maskSide, weights);
}

RvxStatus box(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize, RvxiSize maskSize,
              float delta, Rvx8u valGT, Rvx8u valLE, RvxiBorderType borderType, Rvx8u borderValue, Rvx8u* pBuffer) {
    RVX_CHECK(notNull(pSrc, pDst, pBuffer));
    RVX_CHECK(notEmpty(roiSize));
    RVX_CHECK(checkMask(maskSize));
    RVX_CHECK(checkBorder(borderType));
    run({{pSrc, srcStep}, {pDst, dstStep}, roiSize, delta, valGT, valLE, borderType, borderValue, pBuffer},
        maskSize.width, nullptr);
    return rvxStsNoError;
}

RvxStatus gauss(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize, float delta, Rvx8u valGT,
                Rvx8u valLE, RvxiBorderType borderType, Rvx8u borderValue, const RvxiThresholdAdaptiveSpec* pSpec,
                Rvx8u* pBuffer) {
    RVX_CHECK(notNull(pSrc, pDst, pSpec, pBuffer));
    RVX_CHECK(notEmpty(roiSize));
    RVX_CHECK(checkBorder(borderType));
    RVX_CHECK(checkTag(pSpec, GaussSpec::kTag));
    GaussSpec spec;
    std::memcpy(&spec, headerPlace(pSpec), sizeof spec);
    run({{pSrc, srcStep}, {pDst, dstStep}, roiSize, delta, valGT, valLE, borderType, borderValue, pBuffer},
        spec.maskSide, GaussSpec::weightsOf(pSpec));
    return rvxStsNoError;
}

template <auto Body, class... Rest>
RvxStatus inPlace(Rvx8u* pSrcDst, int srcDstStep, Rest... rest) {
    return Body(pSrcDst, srcDstStep, pSrcDst, srcDstStep, rest...);
}

}  // namespace

RVX_EXPORT(rvxiThresholdAdaptiveBoxGetBufferSize, getBoxSize);
RVX_EXPORT(rvxiThresholdAdaptiveBox_8u_C1R, box);
RVX_EXPORT(rvxiThresholdAdaptiveBox_8u_C1IR, inPlace<box>);

RVX_EXPORT(rvxiThresholdAdaptiveGaussGetBufferSize, getGaussSizes);
RVX_EXPORT(rvxiThresholdAdaptiveGaussInit, roundingToNearest<initGauss>);
RVX_EXPORT(rvxiThresholdAdaptiveGauss_8u_C1R, gauss);
RVX_EXPORT(rvxiThresholdAdaptiveGauss_8u_C1IR, inPlace<gauss>);

}  // namespace rvx::threshold
