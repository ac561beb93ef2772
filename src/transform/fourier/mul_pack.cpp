// Products of two spectra in the Pack layout.
#include <rvxip/spectrum.h>

#include <cmath>

#include "base/checks.h"
#include "frame/export.h"
#include "transform/fourier/fourier.h"
#include "transform/fourier/pixel_pairs.h"

namespace rvx::fourier {
namespace {

template <class Layout, bool Conjugate, Rounds R>
void multiplyPairs(const float* a, const float* b, float* dst, int64_t width) {
    forEachPairBlock<Layout>(width, [&](int64_t pair, auto count) RVX_INLINE_LAMBDA {
        const PixelPairs<Layout> pairs(count);
        const int64_t x = pairStart<Layout>(pair);
        const Cv factor = pairs.load(b + x);
        pairs.store(dst + x, times<R>(pairs.load(a + x), Conjugate ? conj(factor) : factor));
    });
}

/// The bin that starts in the first row of each view.
template <bool Conjugate>
void multiplyBin(Rows<const float> a, Rows<const float> b, Rows<float> dst, bool isReal) {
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
    RVX_CHECK(notEmpty(roiSize));
    const Rows a{pSrc1, src1Step}, b{pSrc2, src2Step};
    const Rows dst{pDst, dstStep};
    const bool ontoSecond = pDst == pSrc2 && dstStep == src2Step;
    const bool innerRowsFuse = Layout::kChannels == 1 || (Layout::kChannels == 3 && (!Conjugate || ontoSecond));
    for (int64_t y = 0; y < roiSize.height; ++y) {
        const bool isReal = isRealBin(y, roiSize.height);
        if (isReal || innerRowsFuse) multiplyPairs<Layout, Conjugate, Rounds::sine>(a[y], b[y], dst[y], roiSize.width);
        else multiplyPairs<Layout, Conjugate, Rounds::both>(a[y], b[y], dst[y], roiSize.width);
        if (!isReal && y % 2 == 1) continue;
        const int64_t top = isReal ? y : y - 1;
        forEachRealColumn(roiSize.width, [&](int64_t column, int64_t) {
            for (int64_t x = column * Layout::kChannels, end = x + Layout::kColors; x < end; ++x)
                multiplyBin<Conjugate>(a.from(x, top), b.from(x, top), dst.from(x, top), isReal);
        });
    }
    return rvxStsNoError;
}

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
