// Multiplying colours by an opacity.
#include <rvxip/alpha.h>

#include "arith/alpha/arguments.h"
#include "arith/alpha/fixed_point.h"
#include "arith/alpha/model.h"
#include "base/map_rows.h"
#include "core/copy/regions.h"
#include "frame/export.h"

namespace rvx::alpha {
namespace {

// Multiplies by an opacity in units of kFull: in 8u, 200 at opacity 128 becomes 200 * 128 / 255,
// rounded to 100.
struct Scale {
    RVX_INLINE auto operator()(auto colors, auto opacities) const { return scale(colors, opacities); }
};

/// Scales AC4 pixels by a constant or by their own alpha. Made opaque first, they get that factor as their alpha.
struct ScalePixels {
    RVX_INLINE auto operator()(auto pixels, auto opaque, auto opacity) const { return scale(pixels | opaque, opacity); }
    // The alpha is spread from the pixels as they were, not from the opaque ones. In 8u the pixel
    // 200, 100, 50, 128 becomes 100, 50, 25, 128; without the mask its alpha would be scaled by
    // itself to 64.
    RVX_INLINE auto operator()(auto pixels, auto opaque) const { return scale(pixels | opaque, spreadAlpha(pixels)); }
};

// The pack alpha holds one constant or is empty. For AC4 an empty pack selects the overload of
// ScalePixels that uses each pixel's own alpha.
template <class Layout, class T, class... Constant>
RvxStatus premultiply(Rows<const T> src, Rows<T> dst, Size size, Constant... alpha) {
    RVX_CHECK(notNull(src.origin, dst.origin));
    RVX_CHECK(notEmpty(size));
    if constexpr (std::is_same_v<Layout, AC4>) {
        constexpr Constants<T, 4> kOpaque{{0, 0, 0, kFull<T>}};
        // The rows are mapped as C4 rather than AC4, because the fourth channel has to be written
        // as well.
        mapRows<C4, kMergeAndStream>(size, dst, ScalePixels{}, src, kOpaque, perChannel<C1>(&alpha)...);
    } else {
        mapRows<Layout, kMergeAndStream>(size, dst, Scale{}, src, perChannel<C1>(&alpha)...);
    }
    return rvxStsNoError;
}

template <class T>
RvxStatus byOwnAlpha(const T* pSrc, int srcStep, T* pDst, int dstStep, RvxiSize roiSize) {
    return premultiply<AC4, T>({pSrc, srcStep}, {pDst, dstStep}, roiSize);
}

template <class T>
RvxStatus byOwnAlphaInPlace(T* pSrcDst, int srcDstStep, RvxiSize roiSize) {
    return byOwnAlpha(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}

template <class Layout, class T>
RvxStatus byConstant(const T* pSrc, int srcStep, T alpha, T* pDst, int dstStep, RvxiSize roiSize) {
    // Every value of an unsigned T is a valid opacity, so alpha needs no range check. In 8u with
    // alpha = 128, a fourth channel of 64 becomes 32 as C4 but 128 as AC4.
    return premultiply<Layout, T>({pSrc, srcStep}, {pDst, dstStep}, roiSize, alpha);
}

template <class Layout, class T>
RvxStatus byConstantInPlace(T alpha, T* pSrcDst, int srcDstStep, RvxiSize roiSize) {
    return byConstant<Layout>(pSrcDst, srcDstStep, alpha, pSrcDst, srcDstStep, roiSize);
}

template <class T>
RvxStatus planesByOwnAlpha(const T* const* pSrc, int srcStep, T* const* pDst, int dstStep, RvxiSize roiSize) {
    RVX_CHECK(planesNotNull(pSrc, pDst));
    RVX_CHECK(notEmpty(roiSize));
    const auto [from, to] = std::pair(planeOf(pSrc, 3, srcStep), planeOf(pDst, 3, dstStep));
    // Every colour plane is scaled by the source's plane 3, so in place that plane has to stay as
    // it is throughout the loop.
    for (int plane = 0; plane < 3; ++plane)
        mapRows<C1, kMergeAndStream>(roiSize, planeOf(pDst, plane, dstStep), Scale{}, planeOf(pSrc, plane, srcStep),
                                     from);
    // The opacities themselves go over unscaled. In place they are already where they belong, and
    // the copy is skipped.
    if (from.origin != to.origin || srcStep != dstStep)
        copyRegion({from.origin, srcStep}, {to.origin, dstStep}, roiSize, kFormat<T>);
    return rvxStsNoError;
}

template <class T>
RvxStatus planesByOwnAlphaInPlace(T* const* pSrcDst, int srcDstStep, RvxiSize roiSize) {
    return planesByOwnAlpha<T>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}

template <class T>
RvxStatus planesByConstant(const T* const* pSrc, int srcStep, T alpha, T* const* pDst, int dstStep, RvxiSize roiSize) {
    RVX_CHECK(planesNotNull(pSrc, pDst));
    // premultiply checks the size, so an empty one is refused in the first round, before anything
    // is written.
    for (int plane = 0; plane < 3; ++plane)
        RVX_CHECK(premultiply<C1>(planeOf(pSrc, plane, srcStep), planeOf(pDst, plane, dstStep), roiSize, alpha));
    // The constant becomes the opacity of the whole image, as it does for AC4. The source's own
    // opacities have no influence on the result.
    fillRegion(&alpha, {loadValue(pDst + 3), dstStep}, roiSize, kFormat<T>);
    return rvxStsNoError;
}

template <class T>
RvxStatus planesByConstantInPlace(T alpha, T* const* pSrcDst, int srcDstStep, RvxiSize roiSize) {
    return planesByConstant<T>(pSrcDst, srcDstStep, alpha, pSrcDst, srcDstStep, roiSize);
}

}  // namespace

// These scale by an alpha that the image itself carries, so only AC4 and AP4 occur.
RVX_EXPORT(rvxiAlphaPremul_8u_AC4R, byOwnAlpha);
RVX_EXPORT(rvxiAlphaPremul_8u_AP4R, planesByOwnAlpha);
RVX_EXPORT(rvxiAlphaPremul_16u_AC4R, byOwnAlpha);
RVX_EXPORT(rvxiAlphaPremul_16u_AP4R, planesByOwnAlpha);
RVX_EXPORT(rvxiAlphaPremul_8u_AC4IR, byOwnAlphaInPlace);
RVX_EXPORT(rvxiAlphaPremul_8u_AP4IR, planesByOwnAlphaInPlace);
RVX_EXPORT(rvxiAlphaPremul_16u_AC4IR, byOwnAlphaInPlace);
RVX_EXPORT(rvxiAlphaPremul_16u_AP4IR, planesByOwnAlphaInPlace);

// C1, C3 and C4 scale all their channels alike, while AC4 and AP4 scale three and store the
// constant as the fourth.
RVX_EXPORT(rvxiAlphaPremulC_8u_C1R, byConstant<C1>);
RVX_EXPORT(rvxiAlphaPremulC_8u_C3R, byConstant<C3>);
RVX_EXPORT(rvxiAlphaPremulC_8u_C4R, byConstant<C4>);
RVX_EXPORT(rvxiAlphaPremulC_8u_AC4R, byConstant<AC4>);
RVX_EXPORT(rvxiAlphaPremulC_8u_AP4R, planesByConstant);
RVX_EXPORT(rvxiAlphaPremulC_16u_C1R, byConstant<C1>);
RVX_EXPORT(rvxiAlphaPremulC_16u_C3R, byConstant<C3>);
RVX_EXPORT(rvxiAlphaPremulC_16u_C4R, byConstant<C4>);
RVX_EXPORT(rvxiAlphaPremulC_16u_AC4R, byConstant<AC4>);
RVX_EXPORT(rvxiAlphaPremulC_16u_AP4R, planesByConstant);
RVX_EXPORT(rvxiAlphaPremulC_8u_C1IR, byConstantInPlace<C1>);
RVX_EXPORT(rvxiAlphaPremulC_8u_C3IR, byConstantInPlace<C3>);
RVX_EXPORT(rvxiAlphaPremulC_8u_C4IR, byConstantInPlace<C4>);
RVX_EXPORT(rvxiAlphaPremulC_8u_AC4IR, byConstantInPlace<AC4>);
RVX_EXPORT(rvxiAlphaPremulC_8u_AP4IR, planesByConstantInPlace);
RVX_EXPORT(rvxiAlphaPremulC_16u_C1IR, byConstantInPlace<C1>);
RVX_EXPORT(rvxiAlphaPremulC_16u_C3IR, byConstantInPlace<C3>);
RVX_EXPORT(rvxiAlphaPremulC_16u_C4IR, byConstantInPlace<C4>);
RVX_EXPORT(rvxiAlphaPremulC_16u_AC4IR, byConstantInPlace<AC4>);
RVX_EXPORT(rvxiAlphaPremulC_16u_AP4IR, planesByConstantInPlace);

}  // namespace rvx::alpha
