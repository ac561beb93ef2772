// Softens the slanted edges of a warped image: where an edge passes between two pixels, the outer takes on some of the
// inner.
#include "geometry/warp/pixel.h"
#include "geometry/warp/tile.h"

namespace rvx::warp {
namespace {

using PixelBlend = void (*)(std::byte* own, double ownWeight, const std::byte* other, double otherWeight);

// Works in place: `own` is both an input and the result, one channel at a time.
template <class T, int C>
void ownWarpBlendPixel(std::byte* own, double ownWeight, const std::byte* other, double otherWeight) {
    for (int c = 0; c < C; ++c)
        setElement(own, c, mix<T>(elementOf<T>(own, c), ownWeight, elementOf<T>(other, c), otherWeight));
}

// Takes the edges of one outline in order, because the outer pixels at the ends of one edge are
// remembered for the next.
class EdgeSmoother {
public:
    explicit EdgeSmoother(const Tile& tile)
        : tile_(tile),
          clockwise_(isClockwise(tile.spec.edgeQuad)),
          blend_(withPixelType(tile.spec, []<class T, int C>() -> PixelBlend { return ownWarpBlendPixel<T, C>; })) {}

    void smooth(Position from, Position to) {
        const Position extent = to - from;
        // Edges along an axis are left hard. Returning here also leaves `ends_` as the last
        // slanted edge set it.
        if (std::abs(extent.x) <= 1e-10 || std::abs(extent.y) <= 1e-10) return;
        const std::array<Point, 2> previousEnds = ends_;

        // A steep edge is walked as a flat one with the axes exchanged.
        const bool steep = std::abs(extent.y) > std::abs(extent.x);
        // From here on x is the longer direction, so the slope is at most 1 in magnitude and its
        // divisor is above 1e-10.
        if (steep) from = from.transposed(), to = to.transposed();
        const auto pixelAt = [steep](int64_t along, double across) {
            return steep ? Point{toIndex(across), along} : Point{along, toIndex(across)};
        };
        const double slope = (to.y - from.y) / (to.x - from.x);
        // Above means the smaller coordinate across the edge. A clockwise flat edge running to the
        // right gives false, with the inside at larger y; a clockwise steep one running down gives
        // true, with the inside at smaller x.
        const bool insideIsAbove = (clockwise_ == (to.x > from.x)) == steep;
        const Range walked = wholeNumbersIn(std::min(from.x, to.x), std::max(from.x, to.x)) &
                             (steep ? tile_.box.rows : tile_.box.columns);

        for (int64_t along = walked.first; along <= walked.last; ++along) {
            // Computed afresh from the edge's start, so rounding errors do not add up along the
            // edge.
            const double crossing = std::fma(double(along) - from.x, slope, from.y);
            const double in = insideIsAbove ? std::floor(crossing) : std::ceil(crossing),
                         out = insideIsAbove ? std::ceil(crossing) : std::floor(crossing);
            const Point inner = pixelAt(along, in), outer = pixelAt(along, out);
            // Where the edge hits a pixel exactly, inner and outer coincide and are skipped here;
            // both weights would be 0.
            if (!isInTile(inner) || !isInTile(outer) || !isCovered(inner) || isCovered(outer)) continue;

            if (along == walked.first) ends_[0] = outer;
            if (along == walked.last) ends_[1] = outer;
            const bool isEnd = along == walked.first || along == walked.last;
            // Neighbouring edges can share the outer pixel at their corner, and a second blend
            // would soften it twice.
            if (isEnd && (outer == previousEnds[0] || outer == previousEnds[1])) continue;
            // The nearer the edge is to the outer pixel, the more of the inner it takes. With a
            // crossing at 2.25, outer 2 and inner 3, it keeps 0.25 of itself and takes 0.75.
            blend_(tile_.at(outer.x, outer.y), std::abs(crossing - out), tile_.at(inner.x, inner.y),
                   std::abs(crossing - in));
        }
    }

private:
    bool isInTile(Point p) const { return tile_.box.contains(p.x, p.y); }
    bool isCovered(Point p) const { return tile_.spec.covered().columnsIn(p.y).contains(p.x); }

    const Tile& tile_;
    const bool clockwise_;
    const PixelBlend blend_;
    /// The outer pixels at the ends of the last edge, which the next edge must not blend again.
    std::array<Point, 2> ends_{{{-1, -1}, {-1, -1}}};
};

}  // namespace

// Must run after the rows of the tile are written, since the inner pixels are read back from the
// destination.
void ownWarpSmoothEdge(const Tile& tile) {
    const std::optional<Polygon> outline = ownClipPolygonByRect(tile.spec.edgeQuad, tile.box);
    if (!outline || outline->count < 3) return;
    EdgeSmoother smoother(tile);
    for (int i = 0; i < outline->count; ++i) smoother.smooth((*outline)[i], (*outline)[i + 1]);
}

}  // namespace rvx::warp
