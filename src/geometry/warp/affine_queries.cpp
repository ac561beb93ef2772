// What a caller can ask about an affine map before warping with it.
#include "base/checks.h"
#include "frame/export.h"
#include "geometry/warp/spec.h"

namespace rvx::warp {
namespace {

/// The first and last pixel of a region that is not empty and does not start below 0. Unsigned sums cannot overflow.
Bounds cornersOf(Point origin, Size size) {
    // Both inputs are at most 2^63 - 1, so the sum stays within uint64_t. An origin of 10 and a
    // length of 5 give 14, the last pixel itself and not the one after it.
    const auto last = [](int64_t first, int64_t length) { return double(uint64_t(first) + uint64_t(length - 1)); };
    return {{double(origin.x), double(origin.y)}, {last(origin.x, size.width), last(origin.y, size.height)}};
}

template <class Rect>
Bounds cornersOf(const Rect& roi) {
    return cornersOf({roi.x, roi.y}, {roi.width, roi.height});
}

template <class Rect>
RvxStatus checkRegion(const Rect& roi) {
    // Guards the precondition of cornersOf, so it has to pass before a region's corners are taken.
    return require(roi.x >= 0 && roi.y >= 0 && roi.width > 0 && roi.height > 0, rvxStsBadSize);
}

template <class Rect>
RvxStatus getQuad(Rect srcRoi, double quad[4][2], const double coeffs[2][3]) {
    RVX_CHECK(require(quad && coeffs, rvxStsNullPointer));
    RVX_CHECK(checkRegion(srcRoi));
    const Quad mapped = ownGetAffineQuad(AffineMap::of(coeffs), cornersOf(srcRoi));
    // Stored before the quad is judged: the caller receives the corners even when the status is
    // rvxStsBadCoefficients, and getBound builds on that.
    storeValue(reinterpret_cast<Quad*>(quad), mapped);
    return require(ownCheckQuad(mapped), rvxStsBadCoefficients);
}

template <class Rect>
RvxStatus getBound(Rect srcRoi, double bound[2][2], const double coeffs[2][3]) {
    RVX_CHECK(require(bound, rvxStsNullPointer));
    Quad quad;
    const RvxStatus status = getQuad(srcRoi, reinterpret_cast<double(*)[2]>(&quad), coeffs);
    // Under these two statuses getQuad has filled the local quad. After any other it is still
    // uninitialized and must not be read.
    if (status == rvxStsNoError || status == rvxStsBadCoefficients)
        storeValue(reinterpret_cast<Bounds*>(bound), ownGetQuadBound(quad));
    return status;
}

bool isParallelogram(const Quad& quad) {
    const Position top = quad[1] - quad[0], right = quad[2] - quad[1], bottom = quad[3] - quad[2],
                   left = quad[0] - quad[3];
    // Opposite sides are parallel when their cross product vanishes. For (0,0), (4,0), (5,2),
    // (1,2), left is (-1,-2) and right is (1,2), so c is -2 and so is left.x * right.y. Both pairs
    // have to pass.
    const double a = bottom.x * top.y, b = top.x * bottom.y, c = left.y * right.x;
    return nearlyEqual(a, b, a - b) && nearlyEqual(c, left.x * right.y, std::fma(-left.x, right.y, c));
}

template <class Rect>
RvxStatus getTransform(Rect srcRoi, const double quad[4][2], double coeffs[2][3]) {
    RVX_CHECK(require(quad && coeffs, rvxStsNullPointer));
    RVX_CHECK(checkRegion(srcRoi));
    const Quad to = loadValue(reinterpret_cast<const Quad*>(quad));
    RVX_CHECK(require(ownCheckQuad(to), rvxStsBadQuad));
    // A region one pixel wide or high has no step between its corners, and the divisions below
    // would be by zero.
    RVX_CHECK(require(srcRoi.width > 1 && srcRoi.height > 1, rvxStsBadSrcRoi));

    const double perColumn = 1 / double(srcRoi.width - 1), perRow = 1 / double(srcRoi.height - 1);
    // Three corners settle the map; the fourth only counts in isParallelogram. With a width of 5
    // and a top edge from (0,0) to (8,0), perColumn is 0.25 and c00 becomes 2.
    const Position across = to[1] - to[0], down = to[2] - to[1], origin = cornersOf(srcRoi).low;
    AffineMap map{across.x * perColumn, down.x * perRow, 0, across.y * perColumn, down.y * perRow, 0};
    // Solves for the shift that takes the region's origin to to[0]: with c00 = 2, c01 = 0,
    // origin.x = 3 and to[0].x = 10, c02 is 4. The two lines subtract their terms in opposite
    // orders, which can show in the last bits.
    map.c02 = std::fma(-map.c00, origin.x, std::fma(-map.c01, origin.y, to[0].x));
    map.c12 = std::fma(-map.c11, origin.y, std::fma(-map.c10, origin.x, to[0].y));
    map.writeTo(coeffs);
    // The coefficients are already written, so a quad that is no parallelogram still yields the
    // map through its first three corners.
    return require(isParallelogram(to), rvxStsNotParallelogram);
}

/// The source pixels along one axis for a tile that reaches from `low` to `high`. `block` is the same for 2 x 2 pixels.
Range sourceRange(const Bounds& tile, const Bounds& block, double Position::*axis, int64_t sourceLength) {
    constexpr double kMargin = 1e-7;
    const int64_t limit = std::clamp(sourceLength, -kFarAway, kFarAway);
    const int64_t footprint =
        toIndex(std::ceil(block.high.*axis + kMargin) - std::floor(block.low.*axis) - kMargin) + 1;
    // The margin takes in a neighbour when a position falls on a whole pixel: a tile from 3 to 7
    // in a long source starts at 2 and ends at 8.
    int64_t first = std::max<int64_t>(toIndex(std::floor(tile.low.*axis - kMargin)), 0);
    int64_t length = std::min(toIndex(std::ceil(tile.high.*axis + kMargin)) + 1, limit) - first;
    // The tile misses the source. With a limit of 100, a footprint of 2 and a start of 150, the
    // range becomes the last two pixels, 98 and 99.
    if (length < 1) length = footprint;
    if (first + length > limit) first = std::max<int64_t>(limit - length, 0);
    // A short range grows to the footprint, towards lower pixels first: three pixels from 10 on
    // with a footprint of 5 become 8 to 12. A source shorter than the footprint caps the length.
    if (length <= footprint) {
        const int64_t lastStart = limit - footprint;
        first = lastStart >= 0 && first >= lastStart ? lastStart : std::max<int64_t>(first - (footprint - length), 0);
        length = std::min(footprint, limit);
    }
    return {first, first + length - 1};
}

template <class PublicSize, class PublicPoint, class Rect>
RvxStatus getSrcRoi(PublicSize srcSize, const double coeffs[2][3], RvxiWarpDirection direction,
                    PublicPoint dstRoiOffset, PublicSize dstRoiSize, Rect* pSrcRoi) {
    // The order of the checks decides which status a call with several faults gets. This form
    // looks at the result pointer before the size, the other one after it.
    if (std::is_same_v<Rect, RvxiRect>) RVX_CHECK(notNull(pSrcRoi));
    RVX_CHECK(require(!isTooLarge(dstRoiSize), rvxStsSizeOverflow));
    RVX_CHECK(require(pSrcRoi && coeffs, rvxStsNullPointer));
    RVX_CHECK(require(dstRoiOffset.x >= 0 && dstRoiOffset.y >= 0, rvxStsOutOfRange));
    RVX_CHECK(notEmpty(dstRoiSize));
    RVX_CHECK(require(isDirection(direction), rvxStsBadDirection));
    const AffineMap given = AffineMap::of(coeffs);
    const std::optional<AffineMap> toSource = direction == rvxWarpForward ? ownInvertAffine(given) : given;
    // A backward map is used as given, yet a singular one is refused too, hence the second test.
    RVX_CHECK(require(toSource && given.isInvertible(), rvxStsBadCoefficients));

    const Bounds tile = ownGetQuadBound(ownGetAffineQuad(*toSource, cornersOf(dstRoiOffset, dstRoiSize)));
    const Bounds block = ownGetQuadBound(ownGetAffineQuad(*toSource, {{0, 0}, {1, 1}}));
    const Range columns = sourceRange(tile, block, &Position::x, srcSize.width),
                rows = sourceRange(tile, block, &Position::y, srcSize.height);
    using Int = decltype(Rect::x);
    storeValue(pSrcRoi, {Int(columns.first), Int(rows.first), Int(columns.length()), Int(rows.length())});
    return rvxStsNoError;
}

}  // namespace

// Each query is exported for both rectangle types from one template, so a change to the template
// reaches both.
RVX_EXPORT(rvxiGetAffineQuad, getQuad<RvxiRect>);
RVX_EXPORT(rvxiGetAffineQuad_L, getQuad<RvxiRectL>);
RVX_EXPORT(rvxiGetAffineBound, getBound<RvxiRect>);
RVX_EXPORT(rvxiGetAffineBound_L, getBound<RvxiRectL>);
RVX_EXPORT(rvxiGetAffineTransform, getTransform<RvxiRect>);
RVX_EXPORT(rvxiGetAffineTransform_L, getTransform<RvxiRectL>);
RVX_EXPORT(rvxiGetAffineSrcRoi, getSrcRoi<RvxiSize, RvxiPoint, RvxiRect>);
RVX_EXPORT(rvxiGetAffineSrcRoi_L, getSrcRoi<RvxiSizeL, RvxiPointL, RvxiRectL>);

}  // namespace rvx::warp
