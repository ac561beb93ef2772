// Nearest-neighbour volume resize: one gather per destination plane, and a copy where a plane repeats the one before.
#include <algorithm>
#include <cmath>

#include "core/copy/regions.h"
#include "simd/simd.h"
#include "volume/resize.h"

namespace rvx::volume {
namespace {

/// The source voxel that holds a coordinate, less 1e-10 so that a boundary takes the voxel below it. Indices outside
/// the source, which the tolerance of the region allows at its faces, take the nearest voxel.
int32_t nearestIndex(double coordinate, int64_t srcLength) {
    return coordinate >= 1 ? int32_t(std::min(coordinate, double(srcLength - 1))) : 0;
}

}  // namespace

template <class T>
void resizeNearest(const ResizeJob<T>& job) {
    const ResizeGeometry& g = job.geometry;
    Carver carver(alignedUp(job.pBuffer, 16));
    int32_t* const xIndex = carver.take<int32_t>(g.size[0], 16);
    int32_t* const yIndex = carver.take<int32_t>(g.size[1], 16);
    int32_t* const zIndex = carver.take<int32_t>(g.size[2], 16);
    constexpr double kTolerance = 1e-10;
    for (int axis = 0; axis < 2; ++axis) {
        int32_t* const index = axis == 0 ? xIndex : yIndex;
        for (int64_t i = 0; i < g.size[axis]; ++i) {
            const double u = std::fma(double(g.begin[axis] + i) + 0.5, g.inverse[axis], g.offset[axis]);
            index[i] = nearestIndex(u - kTolerance, job.srcSize[axis]);
        }
    }
    // Along z the tolerance joins the offset first.
    for (int64_t k = 0; k < g.size[2]; ++k)
        zIndex[k] = nearestIndex(std::fma(double(g.begin[2] + k) + 0.5, g.inverse[2], g.offset[2] - kTolerance),
                                 job.srcSize[2]);

    // Floats move as bit patterns.
    using Bits = simd::Unsigned<T>;
    for (int64_t k = 0; k < g.size[2]; ++k) {
        const Rows<T> region = job.region(k);
        if (k > 0 && zIndex[k] == zIndex[k - 1]) {
            copyRegion(job.region(k - 1), region, job.planeSize(), kFormat<T>);
            continue;
        }
        const Rows<const T> plane = job.src[zIndex[k]];
        resize::ownResizeNearest(resize::Block<Bits>{rowsOf<Bits>(plane.origin, plane.step),
                                                     rowsOf<Bits>(region.origin, region.step),
                                                     job.planeSize(),
                                                     1,
                                                     {xIndex, nullptr},
                                                     {yIndex, nullptr}});
    }
}

template void resizeNearest(const ResizeJob<uint8_t>&);
template void resizeNearest(const ResizeJob<uint16_t>&);
template void resizeNearest(const ResizeJob<float>&);

}  // namespace rvx::volume
