// The medians of fixed shapes that build no border: the caller's source holds every pixel that the mask reaches.
#include <rvxip/median.h>

#include "base/checks.h"
#include "base/map_rows.h"
#include "core/copy/regions.h"
#include "filter/median/kernels.h"
#include "filter/median/networks.h"
#include "frame/export.h"

namespace rvx::filter::median {
namespace {

/// The job of a shape of 3 x 3 or 5 x 5 centred on each pixel of the ROI.
template <class Layout, class T>
Job<T> centredJob(const T* pSrc, int srcStep, T* pDst, int dstStep, Size roi, int64_t side) {
    constexpr int64_t kChannels = Layout::kChannels;
    // The division drops the half, so side 3 reaches one pixel each way from the centre and side 5
    // reaches two.
    const int64_t reach = side / 2;
    // The windows start `reach` pixels left of and above the source pointer, counted in elements
    // across and in rows down: with three channels and side 5, that is 6 elements left and 2 rows
    // up. The block's width is in elements too. pairsRows keeps its default, as it concerns only 1
    // x 5 masks.
    return {{Rows{pSrc, srcStep}.from(-reach * kChannels, -reach), roi.width * kChannels, roi.height, kChannels},
            {side, side},
            Rows{pDst, dstStep},
            Layout::kKeepsAlpha};
}

template <class Layout, class T>
RvxStatus filterCross(const T* pSrc, int srcStep, T* pDst, int dstStep, RvxiSize dstRoiSize, RvxiMaskSize mask) {
    RVX_CHECK(notNull(pSrc, pDst));
    RVX_CHECK(notEmpty(dstRoiSize));
    RVX_CHECK(positiveSteps(srcStep, dstStep));
    // Has to come before the choice below, which takes every mask other than 3 x 3 as 5 x 5.
    RVX_CHECK(require(mask == rvxMaskSize3x3 || mask == rvxMaskSize5x5, rvxStsBadMaskSize));
    const bool small = mask == rvxMaskSize3x3;
    filterFixed(small ? Shape::cross3 : Shape::cross5,
                centredJob<Layout>(pSrc, srcStep, pDst, dstStep, dstRoiSize, small ? 3 : 5));
    return rvxStsNoError;
}

RvxStatus filterWeightedCentre(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize dstRoiSize,
                               int weight) {
    RVX_CHECK(notNull(pSrc, pDst));
    RVX_CHECK(notEmpty(dstRoiSize));
    RVX_CHECK(positiveSteps(srcStep, dstStep));
    RVX_CHECK(require(weight >= 1, rvxStsBadWeight));
    // An even weight acts as the odd one below it; from 9 on, the centre outnumbers its neighbours.
    const int odd = weight - (weight % 2 == 0);
    if (odd >= 9) {
        copyRegion(Rows{pSrc, srcStep}, Rows{pDst, dstStep}, dstRoiSize, kFormat<Rvx8u>);
    } else {
        // Indexed by odd / 2: weight 1 gives 0, the plain square, and weight 7 gives 3. Weight 8
        // has become 7 by here, so the index stays inside the table.
        constexpr Shape kShapes[] = {Shape::square3, Shape::centre3, Shape::centre5, Shape::centre7};
        filterFixed(kShapes[odd / 2], centredJob<C1>(pSrc, srcStep, pDst, dstStep, dstRoiSize, 3));
    }
    // The destination is already written when an even weight is reported: weight 4 gives the
    // pixels of weight 3 together with rvxStsEvenWeight.
    return weight == odd ? rvxStsNoError : rvxStsEvenWeight;
}

RvxStatus medianOfPlanes(const Rvx8u* const pSrc[3], int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize) {
    RVX_CHECK(notNull(pSrc, pDst));
    RVX_CHECK(notEmpty(roiSize));
    // Reads the array of planes, so it must follow the check of pSrc itself. An empty ROI is
    // reported before a null plane.
    RVX_CHECK(notNull(pSrc[0], pSrc[1], pSrc[2]));
    // The column network serves for planes as well, since it needs just three values: 7, 2 and 5
    // give lo(hi(2, 5), 7) = 5.
    const auto median = [](auto a, auto b, auto c) { return medianOfColumn3(a, b, c); };
    mapRows<C1>(roiSize, Rows{pDst, dstStep}, median, Rows{pSrc[0], srcStep}, Rows{pSrc[1], srcStep},
                Rows{pSrc[2], srcStep});
    return rvxStsNoError;
}

}  // namespace

// Only the layout is named in these exports; the element type is left to be deduced from the
// signature.
RVX_EXPORT(rvxiFilterMedianCross_8u_C1R, filterCross<C1>);
RVX_EXPORT(rvxiFilterMedianCross_8u_C3R, filterCross<C3>);
RVX_EXPORT(rvxiFilterMedianCross_8u_AC4R, filterCross<AC4>);
RVX_EXPORT(rvxiFilterMedianCross_16u_C1R, filterCross<C1>);
RVX_EXPORT(rvxiFilterMedianCross_16u_C3R, filterCross<C3>);
RVX_EXPORT(rvxiFilterMedianCross_16u_AC4R, filterCross<AC4>);
RVX_EXPORT(rvxiFilterMedianCross_16s_C1R, filterCross<C1>);
RVX_EXPORT(rvxiFilterMedianCross_16s_C3R, filterCross<C3>);
RVX_EXPORT(rvxiFilterMedianCross_16s_AC4R, filterCross<AC4>);
RVX_EXPORT(rvxiFilterMedianWeightedCenter3x3_8u_C1R, filterWeightedCentre);
RVX_EXPORT(rvxiMedian_8u_P3C1R, medianOfPlanes);

}  // namespace rvx::filter::median
