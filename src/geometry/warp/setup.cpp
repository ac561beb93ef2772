// The size of an affine specification, and its set-up.
#include "base/carver.h"
#include "base/checks.h"
#include "base/float_scope.h"
#include "base/layout.h"
#include "frame/export.h"
#include "geometry/warp/plan.h"
#include "geometry/warp/scale_tables.h"

namespace rvx::warp {
namespace {

bool isWarpType(RvxDataType type) { return isCommonType(type) || type == rvxDataType64f; }

// The limit is 2^25 - 1 = 33554431 pixels a side, so 33554432 is refused. getSize relies on it
// when it narrows the sizes to a 32-bit Int.
RvxStatus checkSidesFit(const Request& request) {
    return require(!isTooLarge(request.srcSize) && !isTooLarge(request.dstSize), rvxStsSizeOverflow);
}

// Linear taps come in pairs: with a side of one pixel the highest first tap without a constant
// border would be last - 1 = -1, in front of the source.
RvxStatus checkSourceHasArea(const Request& request) {
    return require(request.srcSize.width > 1 && request.srcSize.height > 1, rvxStsBadSize);
}

// Reads `coeffs`, so callers test that pointer first. A bad direction is reported ahead of bad
// coefficients.
RvxStatus checkMap(const Request& request, const double coeffs[2][3]) {
    RVX_CHECK(require(isDirection(request.direction), rvxStsBadDirection));
    return require(areSound(AffineMap::of(coeffs)), rvxStsBadCoefficients);
}

// A miss matters only to a plain transparent border. Source columns 0 to 9 shifted by 20 become 20
// to 29 and miss a destination of 15 columns; other border types still pass.
RvxStatus shiftStatus(const Request& request, Point shift) {
    const bool misses = ((request.source() + shift) & request.destination()).empty();
    return require(!misses || request.border.type != rvxBorderTransparent, rvxStsNothingCovered);
}

struct Sizes {
    int64_t spec = kHeaderBytes, initBuffer = 64;
};

/// The 16 bytes beyond the spans leave room to align them.
int64_t bytesFor(const std::optional<Coverage>& coverage) {
    // A missing coverage costs nothing, while one without rows still counts as one span.
    return coverage ? int64_t{sizeof(Span)} * std::max<int64_t>(coverage->rows.length(), 1) + 16 : 0;
}

// Has to count whatever describe() carves from the block, since this total is the room that the
// caller is told to provide.
Sizes sizesOf(const Plan& plan, RvxiInterpolationType interpolation) {
    Sizes sizes;
    sizes.spec += (plan.shift ? kShiftBytes : 0) + bytesFor(plan.inner) + bytesFor(plan.outer);
    if (!plan.scaleBox) return sizes;

    sizes.spec += kScaleHeaderBytes + 64;
    for (const int64_t entries : {plan.scaleBox->columns.length(), plan.scaleBox->rows.length()}) {
        // Four bytes an entry, with the entries rounded up to a multiple of 32: 100 columns count
        // as 128 and give 512 bytes.
        const int64_t table = 4 * roundUp(entries, 32);
        if (interpolation == rvxInterpLinear) {
            // One int32_t index and one float weight for each coordinate, as
            // ownWarpLinearScaleAxis takes them: 1024 bytes for 100 columns.
            sizes.spec += 2 * table;
        } else {
            // One index and four weights for each coordinate. For 100 columns that is 512 + 4 *
            // (416 + 96) = 2560 bytes.
            sizes.spec += table + 4 * (roundUp(4 * entries, 32) + 96);
            sizes.initBuffer += table;
        }
    }
    return sizes;
}

// The order of the checks decides which status a call with several mistakes gets: a bad border,
// for one, is reported ahead of null coefficients. Nothing is stored until all of them have passed
// and a plan exists.
template <class PublicSize, class Int>
RvxStatus getSize(PublicSize srcSize, PublicSize dstSize, RvxDataType dataType, const double coeffs[2][3],
                  RvxiInterpolationType interpolation, RvxiWarpDirection direction, RvxiBorderType borderType,
                  Int* pSpecSize, Int* pInitBufSize) {
    const Request request{srcSize, dstSize, dataType, interpolation, direction, {borderType}};
    RVX_CHECK(notNull(pSpecSize, pInitBufSize));
    RVX_CHECK(require(request.border.isValid(), rvxStsBadBorder));
    RVX_CHECK(require(coeffs, rvxStsNullPointer));
    RVX_CHECK(notEmpty(srcSize));
    RVX_CHECK(notEmpty(dstSize));
    RVX_CHECK(checkSidesFit(request));
    RVX_CHECK(require(isWarpType(dataType), rvxStsBadDataType));
    RVX_CHECK(require(
        interpolation == rvxInterpNearest || interpolation == rvxInterpLinear || interpolation == rvxInterpCubic3,
        rvxStsBadInterpolation));
    RVX_CHECK(checkMap(request, coeffs));
    RVX_CHECK(checkSourceHasArea(request));
    const std::optional<Plan> plan = makePlan(request, AffineMap::of(coeffs));
    RVX_CHECK(require(plan.has_value(), rvxStsBadCoefficients));

    // With sides below 2^25 the largest specification, a cubic one, stays below 2^31 bytes.
    const Sizes sizes = sizesOf(*plan, interpolation);
    // Stored before the coverage is judged, so a caller who is told that nothing is covered still
    // has both sizes.
    storeValue(pSpecSize, Int(sizes.spec));
    storeValue(pInitBufSize, Int(sizes.initBuffer));
    // A plan without an inner coverage must hold a shift, which is dereferenced here untested.
    if (!plan->inner) return shiftStatus(request, *plan->shift);
    // An empty coverage is excused only by a replicated or constant border with no side in memory.
    // This is narrower than the test in describe(), which goes by the border's kind alone.
    const bool covers = !plan->inner->rows.empty() || (plan->outer && !plan->outer->rows.empty());
    return require(covers || request.border.fillsEverySide(), rvxStsNothingCovered);
}

// Drops the unnamed int, which has no effect on the sizes.
RvxStatus getSizeL(RvxiSizeL srcSize, RvxiSizeL dstSize, RvxDataType dataType, const double coeffs[2][3],
                   RvxiInterpolationType interpolation, RvxiWarpDirection direction, RvxiBorderType borderType, int,
                   int64_t* pSpecSize, int64_t* pInitBufSize) {
    return getSize(srcSize, dstSize, dataType, coeffs, interpolation, direction, borderType, pSpecSize, pInitBufSize);
}

// Entry 0 of the spans belongs to row `rows.first`. The region keeps a plain pointer into the
// caller's block, so a block copied elsewhere after set-up would still refer to its old place. The
// carver is taken by reference so that the next table starts behind these spans.
Region makeRegion(const Coverage& coverage, Carver& tail) {
    Span* const spans = tail.take<Span>(coverage.rows.length(), alignof(Span));
    ownPolygonRowSpans(coverage.polygon, coverage.clockwise, coverage.rows, spans);
    return {coverage.rows, spans};
}

/// What a cubic set-up takes beyond the others.
struct CubicFilter {
    double valueB, valueC;
    Rvx8u* pInitBuf;
};

/// Fills in everything that follows from the plan.
void describe(const Request& request, const Plan& plan, const CubicFilter* cubic, Spec& spec, Carver tail) {
    // A cubic filter with B = 0 passes whole pixels through unchanged; any other blurs them.
    if (plan.shift && (!cubic || cubic->valueB == 0.0)) {
        // Returns before anything is carved: the regions and the table pointer stay empty, and
        // warpShift needs none of them.
        spec.isShift = true;
        spec.shift = *plan.shift;
        spec.status = shiftStatus(request, *plan.shift);
        return;
    }
    spec.toSource = {plan.toSource, 0, 0, 1};
    spec.edgeQuad = ownGetAffineQuad(plan.toDestination, request.source().bounds());
    // Relies on the plan for an inner coverage, even when the plan has a shift but a cubic filter
    // with another B must sample it.
    spec.inner = makeRegion(*plan.inner, tail);
    if (plan.outer) spec.outer = makeRegion(*plan.outer, tail);
    if (plan.scaleBox && cubic)
        spec.scaleTables =
            ownWarpCubicScaleTables(request, plan, float(cubic->valueB), float(cubic->valueC), cubic->pInitBuf, tail);
    else if (plan.scaleBox) spec.scaleTables = ownWarpLinearScaleTables(request, plan, tail);
    // Comes after both regions are in place, because covered() picks the outer one if it has spans
    // and the inner one otherwise.
    const bool writesAny = !spec.covered().rows.empty() || request.border.fillsOutside();
    spec.status = require(writesAny, rvxStsNothingCovered);
}

// The common path of every init function. The block is left untouched until all checks have
// passed; then the tables go into its tail, and the header follows with the tag last. `request` is
// a copy because it is marked as a set-up before planning.
RvxStatus setUp(uint32_t family, Request request, const double coeffs[2][3], int numChannels,
                const double* pBorderValue, bool smoothEdge, RvxiWarpSpec* pSpec, const CubicFilter* cubic = nullptr) {
    // kind() masks off the side flags, so a constant border with sides in memory needs its value
    // too.
    const bool isConstant = request.border.kind() == rvxBorderConst;
    RVX_CHECK(require(request.border.isValid(), rvxStsBadBorder));
    RVX_CHECK(require(pSpec && coeffs, rvxStsNullPointer));
    RVX_CHECK(notEmpty(request.srcSize));
    RVX_CHECK(notEmpty(request.dstSize));
    RVX_CHECK(require(isWarpType(request.dataType), rvxStsBadDataType));
    RVX_CHECK(checkMap(request, coeffs));
    RVX_CHECK(require(pBorderValue || !isConstant, rvxStsNullPointer));
    RVX_CHECK(require(numChannels == 1 || numChannels == 3 || numChannels == 4, rvxStsBadChannelCount));
    // Smoothing blends into what the destination already holds beyond the edge, and a replicated
    // or constant border would have overwritten that.
    RVX_CHECK(require(!smoothEdge || !request.border.fillsOutside(), rvxStsNotSupported));
    RVX_CHECK(require(!cubic || cubic->pInitBuf, rvxStsNullPointer));
    RVX_CHECK(checkSourceHasArea(request));
    // Tested later than in getSize: for an oversized image with a bad data type the query reports
    // the size, and the set-up the type.
    RVX_CHECK(checkSidesFit(request));

    request.isSetUp = true;
    const std::optional<Plan> plan = makePlan(request, AffineMap::of(coeffs));
    Spec spec{};
    if (!plan) {
        spec.writeTo(pSpec);  // No tag: whatever the block held before must not be used by mistake.
        return rvxStsBadCoefficients;
    }
    spec.tag = warpTag(family, request.interpolation, request.dataType, numChannels);
    spec.border = request.border;
    spec.smoothEdge = smoothEdge;
    spec.srcSize = request.srcSize;
    spec.dstSize = request.dstSize;
    // The channel check above bounds this copy to the four values of the header. With three
    // channels 24 bytes are copied and the fourth value stays zero.
    if (isConstant) std::memcpy(spec.borderValue, pBorderValue, numChannels * sizeof(double));
    if (cubic) spec.cubicB = cubic->valueB, spec.cubicC = cubic->valueC;
    // The tail starts at the fixed kHeaderBytes, not at sizeof(Spec), in step with what sizesOf
    // counts.
    describe(request, *plan, cubic, spec, Carver(addBytes(pSpec, kHeaderBytes)));
    // Also done when nothing is covered: the block is then tagged and valid, and its stored status
    // makes each warp return at once.
    spec.writeTo(pSpec);
    return spec.status;
}

template <RvxiInterpolationType Interpolation, class PublicSize>
RvxStatus init(PublicSize srcSize, PublicSize dstSize, RvxDataType dataType, const double coeffs[2][3],
               RvxiWarpDirection direction, int numChannels, RvxiBorderType borderType, const double* pBorderValue,
               int smoothEdge, RvxiWarpSpec* pSpec) {
    const Request request{srcSize, dstSize, dataType, Interpolation, direction, {borderType}};
    // The family follows from the size type, so blocks set up with 32-bit sizes and with `_L`
    // sizes carry different tags.
    return setUp(kAffineFamily<PublicSize>, request, coeffs, numChannels, pBorderValue, smoothEdge != 0, pSpec);
}

template <class PublicSize>
RvxStatus initCubic(PublicSize srcSize, PublicSize dstSize, RvxDataType dataType, const double coeffs[2][3],
                    RvxiWarpDirection direction, int numChannels, double valueB, double valueC,
                    RvxiBorderType borderType, const double* pBorderValue, int smoothEdge, RvxiWarpSpec* pSpec,
                    Rvx8u* pInitBuf) {
    const Request request{srcSize, dstSize, dataType, rvxInterpCubic3, direction, {borderType}};
    // Needed only during the call: setUp copies B and C into the header, and the buffer pointer is
    // not kept.
    const CubicFilter cubic{valueB, valueC, pInitBuf};
    return setUp(kAffineFamily<PublicSize>, request, coeffs, numChannels, pBorderValue, smoothEdge != 0, pSpec, &cubic);
}

}  // namespace

// Sizes and specifications are those of the default rounding, whatever the caller's mode.
RVX_EXPORT(rvxiWarpAffineGetSize, roundingToNearest<getSize<RvxiSize, int>>);
RVX_EXPORT(rvxiWarpAffineGetSize_L, roundingToNearest<getSizeL>);
RVX_EXPORT(rvxiWarpAffineNearestInit, roundingToNearest<init<rvxInterpNearest, RvxiSize>>);
RVX_EXPORT(rvxiWarpAffineNearestInit_L, roundingToNearest<init<rvxInterpNearest, RvxiSizeL>>);
RVX_EXPORT(rvxiWarpAffineLinearInit, roundingToNearest<init<rvxInterpLinear, RvxiSize>>);
RVX_EXPORT(rvxiWarpAffineLinearInit_L, roundingToNearest<init<rvxInterpLinear, RvxiSizeL>>);
RVX_EXPORT(rvxiWarpAffineCubicInit, roundingToNearest<initCubic<RvxiSize>>);
RVX_EXPORT(rvxiWarpAffineCubicInit_L, roundingToNearest<initCubic<RvxiSizeL>>);

}  // namespace rvx::warp
