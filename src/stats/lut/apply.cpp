/*
 * Runs a prepared look-up over an image, out of place or in place. lookUp checks the arguments,
 * finds the interpolation mode by comparing the specification's tag with the tag of each mode, and
 * passes the region on by element type. Integers go through tables filled at initialisation, apart
 * from some small regions that are searched directly. Floats have no table, so mapFloats evaluates
 * them segment by segment while rounding to nearest. A specification must therefore have been
 * initialised for the same element type and channels before it is used here.
 */
#include "base/float_scope.h"
#include "base/rounding.h"
#include "frame/export.h"
#include "stats/level_search.h"
#include "stats/lut/float_map.h"
#include "stats/lut/table_map.h"

namespace rvx::stats {
namespace {

/// The nearest value by bisection. It is what the table holds, unless the levels are out of order.
template <class T>
T searchNearest(const LutSpec& spec, int c, T element) {
    const auto* levels = static_cast<const int32_t*>(spec.pLevelCopy[c]);
    const int segments = spec.levelCount[c] - 1;
    // The last level is outside: with levels 0, 10, 20, an element of 19 takes the second value
    // and 20 is returned unchanged.
    if (element < levels[0] || element >= levels[segments]) return element;
    return saturate<T>(
        static_cast<const int32_t*>(spec.pValueCopy[c])[findSegment<int32_t>(levels, segments, element)]);
}

template <class Layout, class T>
void mapIntegers(Rows<const T> src, Rows<T> dst, Size size, const LutSpec& spec, LutKind kind) {
    if constexpr (sizeof(T) == 2 && Layout::kChannels <= 3) {
        constexpr int64_t kSmallRegion = 4096;
        // The order of these tests matters: for integers, initialisation sets levelsInOrder only
        // together with the copies of the levels. Where the levels are in order the table gives
        // the same results, so the search is kept for regions where the two can differ.
        if (kind.searchesSmallRegions() && size.width * size.height <= kSmallRegion && !spec.levelsInOrder)
            return mapEachElement<Layout>(src, dst, size,
                                          [&](int c, T element) { return searchNearest(spec, c, element); });
    }
    // Each pointer is shifted by the lowest value, so that an element indexes it directly. For 16s
    // the shift is 32768 entries forward, and element -32768 reads the channel's first entry.
    Tables<T> tables{};
    for (int c = 0; c < Layout::kColors; ++c)
        tables[c] = static_cast<const T*>(spec.pTables) + c * kValueCount<T> - kLowest<T>;
    mapThroughTables<Layout>(src, dst, size, tables, std::is_signed_v<T> ? -1 : kHighest<T>);
}

template <class Layout, class T>
RvxStatus lookUp(const T* pSrc, int srcStep, T* pDst, int dstStep, RvxiSize roiSize, const RvxiLutSpec* pSpec) {
    RVX_CHECK(notNull(pSrc, pDst, pSpec));
    RVX_CHECK(positiveSteps(srcStep, dstStep));
    RVX_CHECK(notEmpty(roiSize));
    const SpecTag tag = tagOf(pSpec);
    // The mode is not an argument, so a tag is built for each candidate. If none matches, the
    // specification is for another type or channel layout, or was not initialised, and the call
    // ends in rvxStsBadArgument.
    for (const RvxiInterpolationType interpolation : {rvxInterpNearest, rvxInterpLinear, rvxInterpCubic3}) {
        const LutKind kind{interpolation, kDataType<T>, Layout::kKeepsAlpha ? int{rvxChannelsAC4} : Layout::kChannels};
        if (tag != kind.tag()) continue;
        const LutSpec& spec = specIn(pSpec);
        if constexpr (std::is_integral_v<T>)
            mapIntegers<Layout>(Rows{pSrc, srcStep}, Rows{pDst, dstStep}, roiSize, spec, kind);
        // Segments far from their base cancel: in another mode a cubic could lose all its bits.
        else
            roundingToNearest<mapFloats<Layout>, Rows<const float>, Rows<float>, Size, const LutSpec&, LutKind>(
                {pSrc, srcStep}, {pDst, dstStep}, roiSize, spec, kind);
        return rvxStsNoError;
    }
    return rvxStsBadArgument;
}

template <class Layout, class T>
RvxStatus lookUpInPlace(T* pSrcDst, int srcDstStep, RvxiSize roiSize, const RvxiLutSpec* pSpec) {
    return lookUp<Layout>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pSpec);
}

}  // namespace

// Only the layout is named in these lines; the element type has to follow from the signature of
// each exported function.
RVX_EXPORT(rvxiLUT_8u_C1R, lookUp<C1>);
RVX_EXPORT(rvxiLUT_8u_C3R, lookUp<C3>);
RVX_EXPORT(rvxiLUT_8u_C4R, lookUp<C4>);
RVX_EXPORT(rvxiLUT_8u_AC4R, lookUp<AC4>);
RVX_EXPORT(rvxiLUT_16u_C1R, lookUp<C1>);
RVX_EXPORT(rvxiLUT_16u_C3R, lookUp<C3>);
RVX_EXPORT(rvxiLUT_16u_C4R, lookUp<C4>);
RVX_EXPORT(rvxiLUT_16u_AC4R, lookUp<AC4>);
RVX_EXPORT(rvxiLUT_16s_C1R, lookUp<C1>);
RVX_EXPORT(rvxiLUT_16s_C3R, lookUp<C3>);
RVX_EXPORT(rvxiLUT_16s_C4R, lookUp<C4>);
RVX_EXPORT(rvxiLUT_16s_AC4R, lookUp<AC4>);
RVX_EXPORT(rvxiLUT_32f_C1R, lookUp<C1>);
RVX_EXPORT(rvxiLUT_32f_C3R, lookUp<C3>);
RVX_EXPORT(rvxiLUT_32f_C4R, lookUp<C4>);
RVX_EXPORT(rvxiLUT_32f_AC4R, lookUp<AC4>);

RVX_EXPORT(rvxiLUT_8u_C1IR, lookUpInPlace<C1>);
RVX_EXPORT(rvxiLUT_8u_C3IR, lookUpInPlace<C3>);
RVX_EXPORT(rvxiLUT_8u_C4IR, lookUpInPlace<C4>);
RVX_EXPORT(rvxiLUT_8u_AC4IR, lookUpInPlace<AC4>);
RVX_EXPORT(rvxiLUT_16u_C1IR, lookUpInPlace<C1>);
RVX_EXPORT(rvxiLUT_16u_C3IR, lookUpInPlace<C3>);
RVX_EXPORT(rvxiLUT_16u_C4IR, lookUpInPlace<C4>);
RVX_EXPORT(rvxiLUT_16u_AC4IR, lookUpInPlace<AC4>);
RVX_EXPORT(rvxiLUT_16s_C1IR, lookUpInPlace<C1>);
RVX_EXPORT(rvxiLUT_16s_C3IR, lookUpInPlace<C3>);
RVX_EXPORT(rvxiLUT_16s_C4IR, lookUpInPlace<C4>);
RVX_EXPORT(rvxiLUT_16s_AC4IR, lookUpInPlace<AC4>);
RVX_EXPORT(rvxiLUT_32f_C1IR, lookUpInPlace<C1>);
RVX_EXPORT(rvxiLUT_32f_C3IR, lookUpInPlace<C3>);
RVX_EXPORT(rvxiLUT_32f_C4IR, lookUpInPlace<C4>);
RVX_EXPORT(rvxiLUT_32f_AC4IR, lookUpInPlace<AC4>);

}  // namespace rvx::stats
