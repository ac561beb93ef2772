// The bodies of the rvxiConvert exports. Scaling by constants shares them, for the map that changes only the type.
#pragma once

#include "core/convert/convert.h"

namespace rvx::conversion {

/// Among the conversions without a scale factor.
template <class Src, class Dst>
inline constexpr bool kChecksSteps =
    kIsAmong<Src, Dst,  // clang-format off
    Pair<Rvx8u, Rvx16u>, Pair<Rvx8u, Rvx16s>, Pair<Rvx8u, Rvx32s>, Pair<Rvx8u, Rvx32f>,
    Pair<Rvx8s, Rvx32s>, Pair<Rvx8s, Rvx32f>, Pair<Rvx8s, Rvx64f>,
    Pair<Rvx16u, Rvx8u>, Pair<Rvx16u, Rvx32f>, Pair<Rvx16s, Rvx8u>, Pair<Rvx16s, Rvx32f>,
    Pair<Rvx32s, Rvx8u>, Pair<Rvx32s, Rvx8s>,
    Pair<Rvx32f, Rvx8u>, Pair<Rvx32f, Rvx8s>, Pair<Rvx32f, Rvx16u>, Pair<Rvx32f, Rvx16s>>;  // clang-format on

/// In C3 and C4.
template <class Src, class Dst>
inline constexpr bool kChecksWidthFirst =
    kIsAmong<Src, Dst,  // clang-format off
    Pair<Rvx8u, Rvx16u>, Pair<Rvx8u, Rvx16s>, Pair<Rvx8u, Rvx32s>, Pair<Rvx8u, Rvx32f>,
    Pair<Rvx16u, Rvx8u>, Pair<Rvx16u, Rvx32f>, Pair<Rvx16s, Rvx8u>,
    Pair<Rvx32f, Rvx8u>, Pair<Rvx32f, Rvx16u>>;  // clang-format on

/// `mode` is the rounding mode of a conversion from floats, and otherwise absent.
template <class Layout, class Src, class Dst, class... Mode>
RvxStatus convert(const Src* pSrc, int srcStep, Dst* pDst, int dstStep, RvxiSize roiSize, Mode... mode) {
    if (kChecksWidthFirst<Src, Dst> && Layout::kChannels > 1 && !Layout::kKeepsAlpha)
        RVX_CHECK(require(roiSize.width >= 1, rvxStsBadSize));
    RVX_CHECK(notNull(pSrc, pDst));
    RVX_CHECK(notEmpty(roiSize));
    if (kChecksSteps<Src, Dst>) RVX_CHECK(positiveSteps(srcStep, dstStep));
    ownConvert<Layout>(roiSize, Rows{pSrc, srcStep}, Rows{pDst, dstStep}, mode...);
    return rvxStsNoError;
}

template <class Src, class Dst>
RvxStatus convertScaled(const Src* pSrc, int srcStep, Dst* pDst, int dstStep, RvxiSize roiSize, RvxRoundMode roundMode,
                        int scaleFactor) {
    RVX_CHECK(notNull(pSrc, pDst));
    RVX_CHECK(notEmpty(roiSize));
    ownConvert_Sfs(roiSize, Rows{pSrc, srcStep}, Rows{pDst, dstStep}, roundMode, scaleFactor);
    return rvxStsNoError;
}

}  // namespace rvx::conversion
