// The gradient-vector functions: checks, the bordered regions of the ROI, and the Sobel magnitude filter that
// forwards to them. Each source type's exports are compiled in a unit of their own.
#pragma once

#include <rvxip/fixed_filter.h>
#include <rvxip/gradient.h>

#include <cstring>

#include "base/checks.h"
#include "base/layout.h"
#include "filter/border/regions.h"
#include "filter/fixed/long_rows.h"
#include "filter/fixed/stores.h"
#include "filter/gradient/gradient.h"

namespace rvx::filter::gradient {

template <int Channels, class Src>
using BorderValue = std::conditional_t<Channels == 1, Src, const Src*>;

/// A given output's step must be positive and whole elements; a missing output's is not looked at.
template <class T>
constexpr RvxStatus outputStep(const void* p, int64_t step) {
    if (!p) return rvxStsNoError;
    RVX_CHECK(positiveSteps(step));
    return require(wholeElements<T>(step), rvxStsStepNotMultiple);
}

template <class Src, class Grad>
RvxStatus checkGradients(const Src* pSrc, int srcStep, const Grad* pGx, int gxStep, const Grad* pGy, int gyStep,
                         const Grad* pMag, int magStep, const float* pAngle, int angleStep, RvxiSize roiSize,
                         RvxNormType normType, RvxiBorderType borderType, const Rvx8u* pBuffer) {
    RVX_CHECK(Border{borderType, nullptr}.checkType());
    RVX_CHECK(notNull(pSrc));
    RVX_CHECK(positiveSteps(srcStep));
    RVX_CHECK(require(wholeElements<Src>(srcStep), rvxStsStepNotMultiple));
    RVX_CHECK(notNull(pBuffer));
    RVX_CHECK(outputStep<Grad>(pGx, gxStep));
    RVX_CHECK(outputStep<Grad>(pGy, gyStep));
    RVX_CHECK(outputStep<Grad>(pMag, magStep));
    if (pMag) RVX_CHECK(require(normType == 2 || normType == 4, rvxStsBadArgument));
    RVX_CHECK(outputStep<float>(pAngle, angleStep));
    return notEmpty(roiSize);
}

/// The gradients of a region; a narrow one of an 8-bit source without angles as long rows, whose results are exact
/// integers wherever they lie in a row.
template <class Op, int Channels, class Src, class Grad>
void gradientsOf(Rows<const Src> windows, Size size, const GradientRows<Grad>& out, RvxNormType norm, bool stream,
                 int64_t roiWidth) {
    constexpr int64_t kLongest = 512;  // pixels of a long row
    const int64_t w = size.width, pitch = w + 2 * Op::kRadius;
    if constexpr (std::is_same_v<Src, uint8_t>) {
        if (!out.angle.origin && size.height >= 2 && w < simd::kLanes<Grad> && windows.isContiguous(pitch * Channels)) {
            alignas(64) Grad values[3][kLongest];
            const Rows<Grad> given[3] = {out.gx, out.gy, out.magnitude};
            const auto longRow = [&](int i) { return Rows<Grad>{given[i].origin ? values[i] : nullptr, 0}; };
            const GradientRows<Grad> results{longRow(0), longRow(1), longRow(2), {}};
            const int64_t longest = std::min(roiWidth, kLongest);
            fixed::forEachLongRow(w, size.height, pitch, longest, [&](int64_t y, int64_t rows, int64_t length) {
                gradientRegion<Op, Channels>(windows.from(0, y), {length, 1}, results, norm);
                for (int64_t i = 0; i < rows; ++i)
                    for (int j = 0; j < 3; ++j)
                        if (given[j].origin) std::memcpy(given[j][y + i], values[j] + i * pitch, w * sizeof(Grad));
            });
            return;
        }
    }
    gradientRegion<Op, Channels>(windows, size, out, norm, stream);
}

/// The results of each region of the ROI from its windows: the interior where it lies, the bands at the edges from
/// bordered copies built after two rows of gradients, which no path uses now. Out of line, so that none of its
/// arithmetic crosses the floating-point scope that the angles are computed under.
template <template <int> class Family, bool FiveByFive, int Channels, class Src, class Grad>
RVX_OUT_OF_LINE void regionsOf(const BorderedSource& source, int k, const GradientRows<Grad>& all, RvxNormType norm,
                               bool stream, uint8_t* strip, int64_t roiWidth) {
    for (const Region& region : source.regions()) {
        if (isEmpty(region.size)) continue;
        const auto [x, y] = region.corner;
        const auto place = [&](auto rows) { return rows.origin ? rows.from(x, y) : rows; };
        const GradientRows<Grad> out{place(all.gx), place(all.gy), place(all.magnitude), place(all.angle)};
        const auto windows = source.windowsOf(region, strip).template as<Src>();
        if (k == 5) {
            if constexpr (FiveByFive)
                gradientsOf<Family<2>, Channels>(windows, region.size, out, norm, stream, roiWidth);
        } else {
            gradientsOf<Family<1>, Channels>(windows, region.size, out, norm, stream, roiWidth);
        }
    }
}

/// Checks, then the regions; angles under the math rows' floating-point scope.
template <template <int> class Family, bool FiveByFive, int Channels, class Src, class Grad>
RvxStatus gradientVectors(const Src* pSrc, int srcStep, Grad* pGx, int gxStep, Grad* pGy, int gyStep, Grad* pMag,
                          int magStep, float* pAngle, int angleStep, RvxiSize roiSize, RvxiMaskSize maskSize,
                          RvxNormType normType, RvxiBorderType borderType, BorderValue<Channels, Src> borderValue,
                          Rvx8u* pBuffer) {
    RVX_CHECK(checkGradients(pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize,
                             normType, borderType, pBuffer));
    const void* value = &borderValue;
    if constexpr (Channels == 3) {
        RVX_CHECK(notNull(borderValue));
        value = borderValue;
    }
    RVX_CHECK(require(maskSize == rvxMaskSize3x3 || (FiveByFive && maskSize == rvxMaskSize5x5), rvxStsBadMaskSize));

    const Size roi = roiSize;
    const int k = maskSize == rvxMaskSize5x5 ? 5 : 3;
    const BorderedSource source{{pSrc, srcStep}, roi, {sizeof(Src), Channels}, {k, k}, Border{borderType, value}};
    const GradientRows<Grad> all{{pGx, gxStep}, {pGy, gyStep}, {pMag, magStep}, {pAngle, angleStep}};
    const int outputs = !!pGx + !!pGy + !!pMag + !!pAngle;
    const int64_t pixelBytes = Channels * int64_t{sizeof(Src)} + outputs * int64_t{sizeof(Grad)};
    const bool stream = worthStreaming(roi.width * roi.height * pixelBytes);
    uint8_t* const strip = pBuffer + 2 * roi.width * int64_t{sizeof(Grad)};
    constexpr auto regions = regionsOf<Family, FiveByFive, Channels, Src, Grad>;
    // Angles, lengths that round to integers and the channel that three of floats choose are the same whatever the
    // caller's mode; other sums of floats round in it.
    constexpr bool kChoosesByFloats = Channels == 3 && !std::is_integral_v<Grad>;
    if (pAngle) {
        const math::MathRowScope scope;
        regions(source, k, all, normType, stream, strip, roi.width);
    } else if (kChoosesByFloats || (pMag && normType == rvxNormL2 && std::is_integral_v<Grad>)) {
        roundingToNearest<regions>(source, k, all, normType, stream, strip, roi.width);
    } else {
        regions(source, k, all, normType, stream, strip, roi.width);
    }
    if (stream) simd::fenceStreams();
    return rvxStsNoError;
}

template <int Channels>
struct PrewittOf {
    template <int>
    using Family = Prewitt<Channels>;
};
template <int Channels>
struct ScharrOf {
    template <int>
    using Family = Scharr<Channels>;
};

template <int Channels, class Src, class Grad>
constexpr auto prewitt = gradientVectors<PrewittOf<Channels>::template Family, false, Channels, Src, Grad>;
template <int Channels, class Src, class Grad>
constexpr auto scharr = gradientVectors<ScharrOf<Channels>::template Family, false, Channels, Src, Grad>;
template <int Channels, class Src, class Grad>
constexpr auto sobel = gradientVectors<Sobel, true, Channels, Src, Grad>;

/// The magnitude of the Sobel gradient alone; no mirror. Its checks come first, then those of the gradients.
template <class Src, class Grad>
RvxStatus sobelMagnitude(const Src* pSrc, int srcStep, Grad* pDst, int dstStep, RvxiSize roiSize, RvxiMaskSize maskSize,
                         RvxNormType normType, RvxiBorderType borderType, Src borderValue, Rvx8u* pBuffer) {
    RVX_CHECK(notNull(pSrc, pDst, pBuffer));
    RVX_CHECK(notEmpty(roiSize));
    RVX_CHECK(require(wholeElements<Src>(srcStep) && wholeElements<Grad>(dstStep), rvxStsStepNotMultiple));
    RVX_CHECK(require(maskSize == rvxMaskSize3x3 || maskSize == rvxMaskSize5x5, rvxStsBadMaskSize));
    RVX_CHECK(require(normType == 2 || normType == 4, rvxStsBadArgument));
    RVX_CHECK(Border{borderType, nullptr}.checkType(kReplicateOrConst));
    return sobel<1, Src, Grad>(pSrc, srcStep, nullptr, 0, nullptr, 0, pDst, dstStep, nullptr, 0, roiSize, maskSize,
                               normType, borderType, borderValue, pBuffer);
}

}  // namespace rvx::filter::gradient
