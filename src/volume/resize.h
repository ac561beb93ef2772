// What the paths of the volume resize share: the region and mapping that the checks settle, and the work buffer.
#pragma once

#include <algorithm>
#include <cmath>

#include "base/carver.h"
#include "geometry/resize/resize.h"
#include "volume/volume.h"

namespace rvx::volume {

/// The written region of the destination, and how it maps to the source: on each axis (x, y, z), the centre of
/// destination voxel d lies at source coordinate (d + 0.5) * inverse + offset.
struct ResizeGeometry {
    double inverse[3], offset[3];
    int64_t begin[3], size[3];
};

template <class T>
struct ResizeJob {
    Planes<const T> src;
    int64_t srcSize[3];
    Planes<T> dst;  ///< The whole destination volume.
    ResizeGeometry geometry;
    uint8_t* pBuffer;  ///< At any alignment, of the size that the query reports.

    /// The region in destination plane k of it.
    Rows<T> region(int64_t k) const { return dst[geometry.begin[2] + k].from(geometry.begin[0], geometry.begin[1]); }
    Size planeSize() const { return {geometry.size[0], geometry.size[1]}; }
};

/// The source coordinate of destination position i of an axis, measured from the first voxel's centre. Coordinates
/// beyond a voxel outside the source, which only factors near the smallest doubles can give, stay there.
inline double centredPosition(const ResizeGeometry& geometry, int axis, int64_t i, int64_t srcLength) {
    const double s =
        std::fma(double(geometry.begin[axis] + i) + 0.5, geometry.inverse[axis], geometry.offset[axis] - 0.5);
    return s >= -1 ? std::min(s, double(srcLength)) : -1;
}

template <class T>
void resizeNearest(const ResizeJob<T>& job);
template <class T>
void resizeLinear(const ResizeJob<T>& job);
template <class T>
void resizeCubic(const ResizeJob<T>& job, resize::FixedCubic kind);

}  // namespace rvx::volume
