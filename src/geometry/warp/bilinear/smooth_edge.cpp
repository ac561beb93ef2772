// The smooth edge of the bilinear and quadrangle warps: along each slanted side of the warped quadrangle, the pixel
// just outside takes on some of its neighbour inside, by the distances of the side from the two.
#include "geometry/warp/bilinear/warp.h"
#include "geometry/warp/pixel.h"

namespace rvx::warp {

template <class T, int C>
void smoothQuadEdges(const rvx::Rows<T>& dst, const Quad& quad, const Box& box, bool clockwise) {
    const std::optional<Polygon> outline = ownClipPolygonByRect(quad, box);
    if (!outline || outline->count < 3) return;
    const auto blend = [&](int64_t x, int64_t y, double ownWeight, int64_t fromX, int64_t fromY, double weight) {
        if (!box.contains(x, y) || !box.contains(fromX, fromY)) return;
        T* own = dst[y] + x * C;
        const T* other = dst[fromY] + fromX * C;
        for (int c = 0; c < C; ++c)
            storeValue(own + c, mix<T>(loadValue(own + c), ownWeight, loadValue(other + c), weight));
    };
    for (int i = 0; i < outline->count; ++i) {
        const Position from = (*outline)[i], to = (*outline)[i + 1], d = to - from;
        if (d.x == 0 || d.y == 0) continue;
        // Along a steep side each row has a crossing, along a flat one each column; the inside lies to one side.
        const bool steep = std::abs(d.y) > std::abs(d.x);
        const Position a = steep ? from.transposed() : from, b = steep ? to.transposed() : to;
        const double slope = (b.y - a.y) / (b.x - a.x);
        const bool insideBelow = steep ? (d.y > 0) == clockwise : (d.x < 0) == clockwise;
        const Range walked = wholeNumbersIn(std::min(a.x, b.x), std::max(a.x, b.x));
        for (int64_t along = walked.first; along <= walked.last; ++along) {
            const double crossing = std::fma(double(along) - a.x, slope, a.y);
            const double in = insideBelow ? std::floor(crossing) : std::ceil(crossing),
                         out = insideBelow ? std::ceil(crossing) : std::floor(crossing);
            if (crossing == in) continue;
            const int64_t inner = toIndex(in), outer = toIndex(out);
            if (steep) blend(outer, along, std::abs(crossing - out), inner, along, std::abs(crossing - in));
            else blend(along, outer, std::abs(crossing - out), along, inner, std::abs(crossing - in));
        }
    }
}

template void smoothQuadEdges<Rvx8u, 1>(const rvx::Rows<Rvx8u>&, const Quad&, const Box&, bool);
template void smoothQuadEdges<Rvx8u, 3>(const rvx::Rows<Rvx8u>&, const Quad&, const Box&, bool);
template void smoothQuadEdges<Rvx8u, 4>(const rvx::Rows<Rvx8u>&, const Quad&, const Box&, bool);
template void smoothQuadEdges<Rvx16u, 1>(const rvx::Rows<Rvx16u>&, const Quad&, const Box&, bool);
template void smoothQuadEdges<Rvx16u, 3>(const rvx::Rows<Rvx16u>&, const Quad&, const Box&, bool);
template void smoothQuadEdges<Rvx16u, 4>(const rvx::Rows<Rvx16u>&, const Quad&, const Box&, bool);
template void smoothQuadEdges<Rvx32f, 1>(const rvx::Rows<Rvx32f>&, const Quad&, const Box&, bool);
template void smoothQuadEdges<Rvx32f, 3>(const rvx::Rows<Rvx32f>&, const Quad&, const Box&, bool);
template void smoothQuadEdges<Rvx32f, 4>(const rvx::Rows<Rvx32f>&, const Quad&, const Box&, bool);

}  // namespace rvx::warp
