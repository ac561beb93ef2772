// What a perspective warp covers. The size query and the set-ups share it, so they agree.
#pragma once

#include "geometry/warp/plan.h"

namespace rvx::warp {

struct PerspectiveRequest {
    Size srcSize;  ///< The image, or the part of it that ends with the region when only the region is read.
    Size dstSize;
    Box region;  ///< The part of the source that is warped.
    bool isFinite;  ///< A region was given, rather than the whole plane.
    RvxiInterpolationType interpolation;
    Border border;  ///< As the set-up stores it.

    Box destination() const { return Box::of(dstSize); }
};

/// Whether the caller's coefficients are finite, their adjugate too, and they make a map that can be inverted.
/// `strictDeterminant` fails a vanishing part of the determinant that is equal to the bound as well.
bool arePerspectiveSound(const ProjectiveMap& given, bool strictDeterminant);

/// Whether the pixels from `destination`'s first corner to its last but one map through `toSource` onto a convex
/// quadrangle, their denominators of one sign.
bool ownWarpPerspectiveQuadSetup(const Box& destination, const ProjectiveMap& toSource);

struct PerspectivePlan {
    ProjectiveMap toDestination, toSource;
    std::optional<Coverage> inner;  ///< Absent when nothing maps inside.
    /// Present when the border samples beyond the inner region. Its polygon is empty when it covers every row in full.
    std::optional<Coverage> outer;
    bool outerEverywhere = false;
    RvxStatus status = rvxStsNoError;  ///< rvxStsNothingCovered when nothing will ever be written.
};

/// Nothing when the map does not fit the border: rvxStsBadCoefficients, from the size query and the set-ups alike.
std::optional<PerspectivePlan> perspectivePlan(const PerspectiveRequest& request, const ProjectiveMap& given,
                                               RvxiWarpDirection direction);

}  // namespace rvx::warp
