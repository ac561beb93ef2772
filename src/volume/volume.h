// Volumes in callers' memory, in either of their two forms.
#pragma once

#include <rvxip/types.h>

#include "base/checks.h"
#include "base/rows.h"

namespace rvx::volume {

/// The planes of a volume: an array of plane pointers, or one pointer and a plane step. Steps are in bytes and every
/// offset has 64 bits, so a plane far from the first is found exactly.
template <class T>
struct Planes {
    T* const* pointers;  ///< Null for the form with a plane step.
    T* origin;
    int64_t planeStep, rowStep;

    static Planes ofPointers(T* const* pPlanes, int64_t rowStep) { return {pPlanes, nullptr, 0, rowStep}; }
    static Planes ofStep(T* pFirst, int64_t rowStep, int64_t planeStep) {
        return {nullptr, pFirst, planeStep, rowStep};
    }

    Rows<T> operator[](int64_t z) const { return {pointers ? pointers[z] : addBytes(origin, z * planeStep), rowStep}; }

    /// Whether planes first to end - 1 are all given; those of a volume with a plane step always are.
    bool has(int64_t first, int64_t end) const {
        for (int64_t z = first; pointers && z < end; ++z)
            if (!pointers[z]) return false;
        return true;
    }

    operator Planes<const T>() const requires(!std::is_const_v<T>) { return {pointers, origin, planeStep, rowStep}; }
};

/// -8 where a volume of plane pointers lacks one of planes first to end - 1, which a call reaches. The calls check their
/// planes after their other arguments, once they know which planes they write, and before they write any; a source's
/// taps are clamped to the faces of its whole volume, so each of its planes counts as read.
template <class T>
RvxStatus checkPlanes(const Planes<T>& planes, int64_t first, int64_t end) {
    return require(planes.has(first, end), rvxStsNullPointer);
}

inline bool isEmpty(RvxrVolume volume) { return volume.width < 1 || volume.height < 1 || volume.depth < 1; }

/// -6 for a region with a negative corner or an empty side, the axes in the order x, y, z.
inline RvxStatus checkCuboid(RvxrCuboid voi) {
    return voi.x >= 0 && voi.width >= 1 && voi.y >= 0 && voi.height >= 1 && voi.z >= 0 && voi.depth >= 1
               ? rvxStsNoError
               : rvxStsBadSize;
}

/// Nearest, linear and the four fixed cubics.
constexpr bool isVolumeKind(int interpolation) {
    return interpolation == rvxInterpNearest || interpolation == rvxInterpLinear ||
           (interpolation >= rvxInterpCubic && interpolation <= rvxInterpCubic4);
}

}  // namespace rvx::volume
