// The front ends of template matching: checks in the order that callers see, the plan, and one driver.
#include <algorithm>
#include <climits>
#include <cmath>

#include "base/checks.h"
#include "frame/export.h"
#include "stats/proximity/matching.h"

namespace rvx::proximity {
namespace {

// Checks the arguments of the cross-correlation and squared-distance entry points, has makePlan
// derive tiles and buffer pieces, then either reports the buffer size or runs the match. The query
// and the matching calls build their Plan from the same sizes and algorithm word, so both arrive
// at the same total. The checks must come before makePlan, which does not repeat them all, and
// makePlan before takesDirectPath, which reads the destination width it fills in.
RvxStatus checkSizes(RvxiSize src, RvxiSize tpl) {
    RVX_CHECK(notEmpty(src));
    RVX_CHECK(notEmpty(tpl));
    return require(tpl.width <= src.width && tpl.height <= src.height, rvxStsBadSize);
}

RvxStatus checkWord(Family family, RvxAlgType word) {
    const int32_t shape = shapeOf(word), normalisation = normalisationOf(word);
    RVX_CHECK(require(algorithmOf(word) <= 2, rvxStsBadAlgType));
    RVX_CHECK(
        require(shape == rvxAlgShapeFull || shape == rvxAlgShapeValid || shape == rvxAlgShapeSame, rvxStsBadAlgType));
    // For squared distances this is the only gate on the normalisation, as makePlan rejects
    // unknown ones for cross-correlation alone.
    const bool mean = family == Family::crossCorrelation && normalisation == rvxAlgNormMean;
    return require(normalisation == rvxAlgNormNone || normalisation == rvxAlgNorm || mean, rvxStsBadAlgType);
}

template <Family F>
RvxStatus bufferSize(RvxiSize srcRoiSize, RvxiSize tplRoiSize, RvxAlgType algType, int* pBufferSize) {
    RVX_CHECK(notNull(pBufferSize));
    RVX_CHECK(checkSizes(srcRoiSize, tplRoiSize));
    RVX_CHECK(checkWord(F, algType));
    Plan plan = {.algType = algType, .src = srcRoiSize, .tpl = tplRoiSize};
    // A failed plan stores 0, whereas the checks above return with the caller's value untouched.
    if (const RvxStatus status = makePlan(F, plan)) {
        *pBufferSize = 0;
        return status;
    }
    *pBufferSize = int(uint32_t(uint64_t(plan.total())));
    // The low 32 bits are already stored when this refuses: a total of 2^32 + 64 leaves 64 beside
    // the error status.
    return require(plan.total() <= INT_MAX, rvxStsSizeOverflow);
}

/// 2^scaleFactor, the scale factor brought into -126 to 127.
float factorOf(int scaleFactor) { return std::ldexp(1.0F, std::clamp(scaleFactor, -126, 127)); }

// ScaleFactor is empty for float destinations and one int for 8u ones; standing before other
// parameters it cannot be deduced, so the exports spell it out.
template <Family F, class Src, class Dst, class... ScaleFactor>
RvxStatus match(const Src* pSrc, int srcStep, RvxiSize srcRoiSize, const Src* pTpl, int tplStep, RvxiSize tplRoiSize,
                Dst* pDst, int dstStep, ScaleFactor... scaleFactor, RvxAlgType algType, Rvx8u* pBuffer) {
    RVX_CHECK(notNull(pSrc, pTpl, pDst));
    RVX_CHECK(checkSizes(srcRoiSize, tplRoiSize));
    RVX_CHECK(positiveSteps(srcStep, tplStep, dstStep));
    RVX_CHECK(notNull(pBuffer));
    RVX_CHECK(checkWord(F, algType));
    Plan plan = {.algType = algType, .src = srcRoiSize, .tpl = tplRoiSize};
    RVX_CHECK(makePlan(F, plan));
    // No caller can hold a buffer that the query refuses.
    RVX_CHECK(require(plan.total() <= INT_MAX, rvxStsSizeOverflow));
    // An empty pack folds to 0, hence a factor of 1. The tile driver gets this value unclamped,
    // unlike the factor in the call.
    const int sf = (0 + ... + scaleFactor);
    const Call call = {pSrc, srcStep, pTpl, tplStep, pDst, dstStep, factorOf(sf), pBuffer};
    // Decided at compile time, so matchDirectly is never instantiated for 16u sources or squared
    // distances.
    if constexpr (F == Family::crossCorrelation && !std::is_same_v<Src, Rvx16u>)
        if (takesDirectPath(plan)) return matchDirectly<Src, Dst>(plan, call);
    return matchInTiles<F, Src, Dst>(plan, call, sf);
}

constexpr Family kCross = Family::crossCorrelation, kDistance = Family::squaredDistance;

}  // namespace

bool takesDirectPath(const Plan& p) {
    const int64_t dw = p.dst.width;
    // A source 60 wide with a template 20 wide gives dw = 41 and goes to tiles, since 20 > 10 and
    // 60 > 44; a source 44 wide with a template 17 wide gives 28 and passes the width test.
    return shapeOf(p.algType) == rvxAlgShapeValid && normalisationOf(p.algType) == rvxAlgNormMean &&
           algorithmOf(p.algType) != rvxAlgFFT &&
           (dw <= 27 || (dw <= 64 && (p.tpl.width <= 10 || p.src.width <= 44))) && p.tpl.width * p.tpl.height < 32512;
}

RVX_EXPORT(rvxiCrossCorrNormGetBufferSize, bufferSize<kCross>);
RVX_EXPORT(rvxiCrossCorrNorm_32f_C1R, match<kCross, Rvx32f, Rvx32f>);
RVX_EXPORT(rvxiCrossCorrNorm_16u32f_C1R, match<kCross, Rvx16u, Rvx32f>);
RVX_EXPORT(rvxiCrossCorrNorm_8u32f_C1R, match<kCross, Rvx8u, Rvx32f>);
RVX_EXPORT(rvxiCrossCorrNorm_8u_C1RSfs, match<kCross, Rvx8u, Rvx8u, int>);

RVX_EXPORT(rvxiSqrDistanceNormGetBufferSize, bufferSize<kDistance>);
RVX_EXPORT(rvxiSqrDistanceNorm_32f_C1R, match<kDistance, Rvx32f, Rvx32f>);
RVX_EXPORT(rvxiSqrDistanceNorm_16u32f_C1R, match<kDistance, Rvx16u, Rvx32f>);
RVX_EXPORT(rvxiSqrDistanceNorm_8u32f_C1R, match<kDistance, Rvx8u, Rvx32f>);
RVX_EXPORT(rvxiSqrDistanceNorm_8u_C1RSfs, match<kDistance, Rvx8u, Rvx8u, int>);

}  // namespace rvx::proximity
