/*
 * Fills a caller's block with what a resize reads later: the sizes and, for each axis, the source
 * positions and weights. An exported entry packs its sizes and data type into a Request and runs
 * the function of its kind in round-to-nearest mode. That function hands Request::build a builder
 * for a single axis; build checks the arguments, starts the structure, runs the builder for both
 * axes and seals the block last. Tables are carved from one running block, so the order of the
 * calls decides where each table lies.
 */
#include "base/float_scope.h"
#include "frame/export.h"
#include "geometry/resize/resize.h"
#include "geometry/resize/spec.h"

namespace rvx::resize {
namespace {

/// What every Init is given.
struct Request {
    Size src, dst;
    RvxDataType dataType;
    // Follows from the size type of the entry point, RvxiSize or RvxiSizeL. It takes part in the
    // length limit and is sealed into the block.
    uint32_t tag;

    template <class SizeType>
    Request(SizeType srcSize, SizeType dstSize, RvxDataType type)
        : src(srcSize), dst(dstSize), dataType(type), tag(kTagOf<SizeType>) {}

    // The first test that fails gives the status, so the order of the tests is visible to callers.
    RvxStatus check(RvxiInterpolationType interpolation, int radius) const {
        RVX_CHECK(checkImageSizes(src, dst));
        // The source must span all taps in both directions: linear with radius 1 needs 2 by 2
        // pixels, cubic 4 by 4, three-lobed Lanczos 6 by 6. Nearest has radius 0 and adds no
        // demand here.
        RVX_CHECK(atLeast(src, {2 * radius, 2 * radius}));
        RVX_CHECK(checkDataType(dataType, interpolation));
        return checkLengthLimit(src, dst, tag);
    }

    /// Builds the structure, and calls buildAxis(axis, block, isHorizontal) for the rows and then for the columns.
    template <class BuildAxis>
    RvxStatus build(void* pSpec, RvxiInterpolationType interpolation, int radius, BuildAxis buildAxis) const {
        RVX_CHECK(notNull(pSpec));
        RVX_CHECK(check(interpolation, radius));
        Carver block(pSpec);
        RvxiResizeSpec& spec = startSpec(block, interpolation, radius, src, dst);
        // The other data types leave this field as startSpec set it.
        if (dataType == rvxDataType64f) spec.dataType = rvxDataType64f;
        buildAxis(spec.axisY, block, false);
        buildAxis(spec.axisX, block, true);
        // Comes after both builders, because the tag is sealed together with the finished
        // structure.
        sealSpec(pSpec, tag, spec);
        return rvxStsNoError;
    }

    /// For the kinds whose weights come from weigh(pFractions, count, pWeights), which must be out of line.
    template <class Weigh>
    RvxStatus buildWeighted(AtNearest atNearest, void* pSpec, Rvx8u* pInitBuf, RvxiInterpolationType interpolation,
                            int radius, Weigh weigh) const {
        return build(pSpec, interpolation, radius, [&](RvxiResizeAxis& axis, Carver& block, bool) {
            // Covers both the positions and the weights, and ends with the lambda, so each axis
            // opens its own scope.
            const auto scope = FloatScope::flushingToZero();
            // A new Carver starts at the front of pInitBuf for each axis, so the columns overwrite
            // the fractions of the rows, which have been turned into weights by then. The buffer
            // thus has to serve the longer axis, not the sum of both.
            float* pFractions = Carver(pInitBuf).take<float>(axis.dstLen, 4);
            // Each destination pixel has 2 * radius weights: 100 pixels at radius 3 take 600
            // floats. The cast keeps the product in 64 bits.
            axis.pWeight = block.take<float>(int64_t{axis.dstLen} * 2 * radius, 32);
            // Must run before weigh, which reads the fractions written here.
            ownResizeBuildPosTable(atNearest, axis, pFractions, radius);
            weigh(pFractions, axis.dstLen, axis.pWeight);
        });
    }
};

RvxStatus nearest(AtNearest atNearest, const Request& request, RvxiResizeSpec* pSpec) {
    return request.build(pSpec, rvxInterpNearest, 0,
                         [=](RvxiResizeAxis& axis, Carver&, bool) { buildNearestTable(atNearest, axis); });
}

// With two taps the fraction is itself the weight, so the position table is built straight into
// the weight array and no scratch buffer is needed.
RvxStatus linear(AtNearest atNearest, const Request& request, RvxiResizeSpec* pSpec) {
    return request.build(pSpec, rvxInterpLinear, 1, [&](RvxiResizeAxis& axis, Carver& block, bool isHorizontal) {
        const int64_t count = axis.dstLen;
        if (request.dataType == rvxDataType8u) {
            // The horizontal table has two entries for each destination pixel, the vertical one a
            // single entry: 300 columns take 600 entries, 300 rows take 300. The same flag goes to
            // the table builder, so the two must change together.
            axis.pWeightQ14 = block.take<uint16_t>(isHorizontal ? 2 * count : count, 2);
            ownResizeBuildPosTableQ14(atNearest, axis, isHorizontal);
        } else if (request.dataType == rvxDataType64f) {
            axis.pWeight64 = block.take<double>(count);
            ownResizeBuildPosTable(atNearest, axis, axis.pWeight64, 1);
        } else {
            axis.pWeight = block.take<float>(count, 4);
            ownResizeBuildPosTable(atNearest, axis, axis.pWeight, 1);
        }
    });
}

RvxStatus cubic(AtNearest atNearest, const Request& request, float valueB, float valueC, RvxiResizeSpec* pSpec,
                Rvx8u* pInitBuf) {
    // Tested here because build knows nothing of the scratch buffer.
    RVX_CHECK(notNull(pInitBuf));
    const auto weigh = [=](const float* pFractions, int64_t count, float* pWeights) {
        ownResizeCubicCoefs(pFractions, count, valueB, valueC, pWeights);
    };
    return request.buildWeighted(atNearest, pSpec, pInitBuf, rvxInterpCubic3, 2, weigh);
}

// The number of lobes serves as the radius, so 3 lobes give six weights for each pixel.
RvxStatus lanczos(AtNearest atNearest, const Request& request, uint32_t numLobes, RvxiResizeSpec* pSpec,
                  Rvx8u* pInitBuf) {
    RVX_CHECK(notNull(pSpec, pInitBuf));
    // build repeats this test and the one of the data type; having them here only settles which
    // status wins.
    RVX_CHECK(checkImageSizes(request.src, request.dst));
    // Must precede the conversions to int below, which take the value as a radius.
    RVX_CHECK(require(numLobes == 2 || numLobes == 3, rvxStsNotSupported));
    // Unlike the other kinds, this one tests the data type before the least source size.
    RVX_CHECK(checkDataType(request.dataType, rvxInterpLanczos));
    const auto weigh = [=](const float* pFractions, int64_t count, float* pWeights) {
        ownResizeLanczosCoefs(pFractions, count, int(numLobes), pWeights);
    };
    return request.buildWeighted(atNearest, pSpec, pInitBuf, rvxInterpLanczos, int(numLobes), weigh);
}

// No position, weight or edge count depends on the caller's rounding mode.
template <auto Build, RvxDataType Type, class... Rest>
RvxStatus init(RvxiSize srcSize, RvxiSize dstSize, Rest... rest) {
    // The remaining arguments are passed on in order, so they must match the parameters of Build
    // after the request.
    return roundingToNearest<Build>(Request(srcSize, dstSize, Type), rest...);
}

// Here the data type arrives at run time from the caller, so the checks of the request decide
// whether the kind takes it.
template <auto Build, class... Rest>
RvxStatus initL(RvxiSizeL srcSize, RvxiSizeL dstSize, RvxDataType dataType, Rest... rest) {
    return roundingToNearest<Build>(Request(srcSize, dstSize, dataType), rest...);
}

}  // namespace

RVX_EXPORT(rvxiResizeNearestInit_8u, init<nearest, rvxDataType8u>);
RVX_EXPORT(rvxiResizeNearestInit_16u, init<nearest, rvxDataType16u>);
RVX_EXPORT(rvxiResizeNearestInit_16s, init<nearest, rvxDataType16s>);
RVX_EXPORT(rvxiResizeNearestInit_32f, init<nearest, rvxDataType32f>);
RVX_EXPORT(rvxiResizeNearestInit_L, initL<nearest>);

RVX_EXPORT(rvxiResizeLinearInit_8u, init<linear, rvxDataType8u>);
RVX_EXPORT(rvxiResizeLinearInit_16u, init<linear, rvxDataType16u>);
RVX_EXPORT(rvxiResizeLinearInit_16s, init<linear, rvxDataType16s>);
RVX_EXPORT(rvxiResizeLinearInit_32f, init<linear, rvxDataType32f>);
RVX_EXPORT(rvxiResizeLinearInit_64f, init<linear, rvxDataType64f>);
RVX_EXPORT(rvxiResizeLinearInit_L, initL<linear>);

RVX_EXPORT(rvxiResizeCubicInit_8u, init<cubic, rvxDataType8u>);
RVX_EXPORT(rvxiResizeCubicInit_16u, init<cubic, rvxDataType16u>);
RVX_EXPORT(rvxiResizeCubicInit_16s, init<cubic, rvxDataType16s>);
RVX_EXPORT(rvxiResizeCubicInit_32f, init<cubic, rvxDataType32f>);
RVX_EXPORT(rvxiResizeCubicInit_L, initL<cubic>);

RVX_EXPORT(rvxiResizeLanczosInit_8u, init<lanczos, rvxDataType8u>);
RVX_EXPORT(rvxiResizeLanczosInit_16u, init<lanczos, rvxDataType16u>);
RVX_EXPORT(rvxiResizeLanczosInit_16s, init<lanczos, rvxDataType16s>);
RVX_EXPORT(rvxiResizeLanczosInit_32f, init<lanczos, rvxDataType32f>);
RVX_EXPORT(rvxiResizeLanczosInit_L, initL<lanczos>);

}  // namespace rvx::resize
