// The size of a perspective specification, and its set-ups.
#include "base/carver.h"
#include "base/checks.h"
#include "base/float_scope.h"
#include "base/layout.h"
#include "frame/export.h"
#include "geometry/warp/perspective_plan.h"

namespace rvx::warp {
namespace {

bool isInfinite(const RvxiRect& roi) {
    // All four values must match exactly to stand for the whole plane. The origin is negative, so
    // this has to be tested before the ordinary range checks, which would refuse it.
    return roi.x == INT32_MIN / 2 && roi.y == INT32_MIN / 2 && roi.width == INT32_MAX && roi.height == INT32_MAX;
}

/// What every set-up and the size query are given about the geometry.
struct Geometry {
    Size srcSize;
    RvxiRect srcRoi;
    Size dstSize;
    RvxDataType dataType;
    RvxiWarpDirection direction;
    Border border;
};

RvxStatus checkRegion(const Geometry& g) {
    RVX_CHECK(notEmpty(g.srcSize));
    RVX_CHECK(notEmpty(g.dstSize));
    const RvxiRect& roi = g.srcRoi;
    // A finite region must start inside the image but may run past its right and bottom, because
    // requestOf cuts it. In an image 100 wide, x 90 with width 20 passes and x 100 fails.
    const bool fits = isInfinite(roi) || (roi.x >= 0 && roi.y >= 0 && roi.x < g.srcSize.width &&
                                          roi.y < g.srcSize.height && roi.width > 0 && roi.height > 0);
    RVX_CHECK(require(fits, rvxStsBadSrcRoi));
    return require(isCommonType(g.dataType), rvxStsBadDataType);
}

RvxStatus checkMap(const Geometry& g, const double coeffs[3][3], RvxiInterpolationType interpolation) {
    RVX_CHECK(require(g.srcSize.width > 1 && g.srcSize.height > 1, rvxStsBadSize));
    // The cubic warp alone asks for the strict test, which also refuses a determinant part of
    // exactly 1e-10. The size query and the set-ups both come through here, so they refuse the
    // same maps.
    return require(arePerspectiveSound(ProjectiveMap::of(coeffs), interpolation == rvxInterpCubic3),
                   rvxStsBadCoefficients);
}

/// The source region is cut to the image. Then only the cubic warp keeps a border that samples beyond it, and only
/// when it is constant. The others read nothing beyond the region, so for them the image ends with it.
PerspectiveRequest requestOf(const Geometry& g, RvxiInterpolationType interpolation, bool* clipped) {
    PerspectiveRequest request{g.srcSize,     g.dstSize, Box::of(g.srcSize), !isInfinite(g.srcRoi),
                               interpolation, g.border};
    // For the whole plane the region stays the full image, the border stays as given and clipped
    // is not written, so the caller has to initialise it.
    if (!request.isFinite) return request;
    const RvxiRect& roi = g.srcRoi;
    // What remains from the region's origin to the image's edge caps each side. With an image 100
    // wide, x 90 and width 20 this gives 10, and clipped becomes true.
    const Size size{std::min<int64_t>(roi.width, g.srcSize.width - roi.x),
                    std::min<int64_t>(roi.height, g.srcSize.height - roi.y)};
    if (clipped) *clipped = size.width < roi.width || size.height < roi.height;
    request.region = Box::of(size) + Point{roi.x, roi.y};
    // Coordinates still count from the image's own origin, so the size shrinks only at the right
    // and bottom. Columns 10 to 29 give a width of 30, not 20.
    if (interpolation != rvxInterpCubic3)
        request.srcSize = {request.region.columns.last + 1, request.region.rows.last + 1};
    // Bits 4 to 7 of the type survive and the kind becomes transparent. From here on the plan and
    // the specification see this border, while checkSetUp still judges the one the caller passed.
    if (interpolation != rvxInterpCubic3 || g.border.kind() == rvxBorderReplicate)
        request.border = {(g.border.type & 0xF0) | rvxBorderTransparent};
    return request;
}

/// Each table has room for two spans more, to align it; an empty one for three.
int64_t tableBytes(const std::optional<Coverage>& coverage) {
    return int64_t{sizeof(Span)} * ((coverage ? coverage->rows.length() : 1) + 2);
}

RvxStatus getSize(RvxiSize srcSize, RvxiRect srcRoi, RvxiSize dstSize, RvxDataType dataType, const double coeffs[3][3],
                  RvxiInterpolationType interpolation, RvxiWarpDirection direction, RvxiBorderType borderType,
                  int* pSpecSize, int* pInitBufSize) {
    const Geometry g{srcSize, srcRoi, dstSize, dataType, direction, {borderType}};
    RVX_CHECK(require(g.border.isValid(), rvxStsBadBorder));
    RVX_CHECK(notNull(pSpecSize, pInitBufSize, coeffs));
    RVX_CHECK(checkRegion(g));
    RVX_CHECK(require(
        interpolation == rvxInterpNearest || interpolation == rvxInterpLinear || interpolation == rvxInterpCubic3,
        rvxStsBadInterpolation));
    RVX_CHECK(require(isDirection(direction), rvxStsBadDirection));
    RVX_CHECK(checkMap(g, coeffs, interpolation));
    // The query passes no place for clipped, so a region that was cut is reported by the set-up
    // and not here.
    const std::optional<PerspectivePlan> plan =
        perspectivePlan(requestOf(g, interpolation, nullptr), ProjectiveMap::of(coeffs), direction);
    RVX_CHECK(require(plan.has_value(), rvxStsBadCoefficients));

    // Room for an inner table is counted even when nothing maps inside, but an outer one only when
    // the plan has it. The header size must be the one at which setUp starts carving.
    const int64_t bytes = kHeaderBytes + tableBytes(plan->inner) + (plan->outer ? tableBytes(plan->outer) : 0);
    // The total is summed in 64 bits and checked before it is narrowed to the caller's int.
    RVX_CHECK(require(bytes < INT32_MAX, rvxStsBadSize));
    storeValue(pSpecSize, int(bytes));
    storeValue(pInitBufSize, 64);
    // The sizes are already stored at this point, so a result of rvxStsNothingCovered still comes
    // with usable values.
    return plan->status;
}

Region makeRegion(const Coverage& coverage, bool everywhere, const Box& destination, Carver& tail) {
    // The carver is taken by reference, so a second call continues behind the spans of the first.
    // One span is taken for each row of the coverage.
    Span* const spans = tail.take<Span>(coverage.rows.length(), alignof(Span));
    // Here the plan left the polygon empty, so there is nothing to trace and each row gets the
    // destination's full width.
    if (everywhere) std::fill_n(spans, coverage.rows.length(), Span{0, int32_t(destination.columns.last)});
    else ownPolygonRowSpans(coverage.polygon, coverage.clockwise, coverage.rows, spans);
    return {coverage.rows, spans};
}

/// Fills in what follows from the plan: the regions behind the header, the inner first.
void describe(const PerspectiveRequest& request, const PerspectivePlan& plan, Spec& spec, Carver tail) {
    const Box destination = request.destination();
    // Taking no spans gives the inner region an address in the block even when the plan has no
    // inner coverage and its rows stay empty.
    spec.inner.spans = tail.take<Span>(0, alignof(Span));
    if (plan.inner) spec.inner = makeRegion(*plan.inner, false, destination, tail);
    if (!plan.outer) return;
    spec.outer = makeRegion(*plan.outer, plan.outerEverywhere, destination, tail);
    if (plan.outerEverywhere || spec.outer.rows.empty() || spec.inner.rows.empty()) return;
    // The inner rows are kept within the outer ones.
    const Range kept = spec.inner.rows & spec.outer.rows;
    // The first span must still belong to the first row, so the pointer moves on by as many rows
    // as are dropped at the top. Inner rows from 3 cut to start at 5 move it by 2.
    spec.inner.spans += std::max<int64_t>(kept.first - spec.inner.rows.first, 0);
    spec.inner.rows = kept;
}

RvxStatus setUp(const Geometry& g, const double coeffs[3][3], RvxiInterpolationType interpolation, int numChannels,
                const double* pBorderValue, bool smoothEdge, double cubicB, double cubicC, RvxiWarpSpec* pSpec) {
    bool clipped = false;
    const PerspectiveRequest request = requestOf(g, interpolation, &clipped);
    // The plan is computed again from the same request that getSize builds, so the tables fit a
    // block of the queried size only if the caller passes the same geometry, map, interpolation
    // and border to both.
    const std::optional<PerspectivePlan> plan = perspectivePlan(request, ProjectiveMap::of(coeffs), g.direction);
    Spec spec{};
    if (!plan) {
        spec.writeTo(pSpec);  // No tag: whatever the block held before must not be used by mistake.
        return rvxStsBadCoefficients;
    }
    spec.tag = warpTag(rvxTagWarpPersp, interpolation, g.dataType, numChannels);
    spec.border = request.border;
    spec.status = plan->status;
    spec.smoothEdge = smoothEdge;
    spec.srcRoiFinite = request.isFinite;
    // The plan sets outerEverywhere only for a constant border over the whole plane, when the
    // widened source does not map to a convex quadrangle. The flag is passed on for nearest
    // neighbour alone.
    spec.perPixelCheck = interpolation == rvxInterpNearest && plan->outerEverywhere;
    spec.srcSize = request.srcSize;
    spec.dstSize = g.dstSize;
    spec.srcOrigin = {request.region.columns.first, request.region.rows.first};
    spec.toSource = plan->toSource;
    spec.cubicB = cubicB;
    spec.cubicC = cubicC;
    // Each channel's value is a double of 8 bytes, so 3 channels copy 24. checkSetUp has limited
    // the count to 1, 3 or 4 and refused a null pointer for a constant border. Where requestOf
    // made the border transparent, nothing is copied.
    if (request.border.kind() == rvxBorderConst) std::memcpy(spec.borderValue, pBorderValue, numChannels * 8);
    // The edge follows the region itself, not the inner rectangle that a cubic warp may have
    // shrunk. Without smooth edges the quadrangle stays zero from the initialisation of the
    // specification.
    if (smoothEdge) spec.edgeQuad = ownGetPerspectiveQuad(plan->toDestination, request.region.bounds());
    // The spans are written straight into the caller's block behind the header, while the header
    // is assembled in the local specification. It is therefore copied out only afterwards, once
    // its pointers and row ranges are final.
    describe(request, *plan, spec, Carver(addBytes(pSpec, kHeaderBytes)));
    spec.writeTo(pSpec);
    // A status from the plan takes precedence, so a cut region that also covers nothing reports
    // rvxStsNothingCovered and not rvxStsSizeReduced.
    return spec.status ? spec.status : clipped ? rvxStsSizeReduced : rvxStsNoError;
}

/// The checks of every set-up. Only the cubic one takes an initialisation buffer, which it does not use.
RvxStatus checkSetUp(const Geometry& g, const double coeffs[3][3], RvxiInterpolationType interpolation, int numChannels,
                     const double* pBorderValue, int smoothEdge, bool lacksInitBuffer, const RvxiWarpSpec* pSpec) {
    RVX_CHECK(require(g.border.isValid(), rvxStsBadBorder));
    RVX_CHECK(notNull(pSpec, coeffs));
    RVX_CHECK(checkRegion(g));
    RVX_CHECK(require(isDirection(g.direction), rvxStsBadDirection));
    RVX_CHECK(require(pBorderValue || g.border.kind() != rvxBorderConst, rvxStsNullPointer));
    RVX_CHECK(require(numChannels == 1 || numChannels == 3 || numChannels == 4, rvxStsBadChannelCount));
    // The caller's own border decides, so smooth edges with a filling border are refused even
    // where requestOf would have turned that border transparent.
    RVX_CHECK(require(!smoothEdge || !g.border.fillsOutside(), rvxStsNotSupported));
    RVX_CHECK(require(!lacksInitBuffer, rvxStsNullPointer));
    return checkMap(g, coeffs, interpolation);
}

template <RvxiInterpolationType Interpolation>
RvxStatus init(RvxiSize srcSize, RvxiRect srcRoi, RvxiSize dstSize, RvxDataType dataType, const double coeffs[3][3],
               RvxiWarpDirection direction, int numChannels, RvxiBorderType borderType, const double* pBorderValue,
               int smoothEdge, RvxiWarpSpec* pSpec) {
    const Geometry g{srcSize, srcRoi, dstSize, dataType, direction, {borderType}};
    RVX_CHECK(checkSetUp(g, coeffs, Interpolation, numChannels, pBorderValue, smoothEdge, false, pSpec));
    // The two zeros are the cubic coefficients, which the nearest and linear warps do not take.
    return setUp(g, coeffs, Interpolation, numChannels, pBorderValue, smoothEdge != 0, 0, 0, pSpec);
}

RvxStatus initCubic(RvxiSize srcSize, RvxiRect srcRoi, RvxiSize dstSize, RvxDataType dataType,
                    const double coeffs[3][3], RvxiWarpDirection direction, int numChannels, double valueB,
                    double valueC, RvxiBorderType borderType, const double* pBorderValue, int smoothEdge,
                    RvxiWarpSpec* pSpec, Rvx8u* pInitBuf) {
    const Geometry g{srcSize, srcRoi, dstSize, dataType, direction, {borderType}};
    RVX_CHECK(checkSetUp(g, coeffs, rvxInterpCubic3, numChannels, pBorderValue, smoothEdge, !pInitBuf, pSpec));
    return setUp(g, coeffs, rvxInterpCubic3, numChannels, pBorderValue, smoothEdge != 0, valueB, valueC, pSpec);
}

}  // namespace

// Sizes and specifications are those of the default rounding, whatever the caller's mode.
RVX_EXPORT(rvxiWarpPerspectiveGetSize, roundingToNearest<getSize>);
// The query and the set-ups have to round alike, since a plan computed in another mode could end
// up with more rows than the query reserved.
RVX_EXPORT(rvxiWarpPerspectiveNearestInit, roundingToNearest<init<rvxInterpNearest>>);
RVX_EXPORT(rvxiWarpPerspectiveLinearInit, roundingToNearest<init<rvxInterpLinear>>);
RVX_EXPORT(rvxiWarpPerspectiveCubicInit, roundingToNearest<initCubic>);

}  // namespace rvx::warp
