// What an affine warp covers and which way it is computed. The size query and the set-ups share it, so they agree.
#pragma once

#include "geometry/warp/spec.h"

namespace rvx::warp {

struct Request {
    Size srcSize, dstSize;
    RvxDataType dataType;
    RvxiInterpolationType interpolation;
    RvxiWarpDirection direction;
    Border border;
    /// The set-up builds what the size query reserves room for, and for cubic warps a little less.
    bool isSetUp = false;

    Box source() const { return Box::of(srcSize); }
    Box destination() const { return Box::of(dstSize); }
};

/// A mapped rectangle, clipped to the destination.
struct Coverage {
    Polygon polygon;
    bool clockwise;
    Range rows;
};

struct Plan {
    AffineMap toDestination, toSource;
    std::optional<Point> shift;  ///< Of a map that moves by whole pixels.
    std::optional<Coverage> inner;  ///< Absent when the shift is all that the warp needs.
    std::optional<Coverage> outer;
    /// What the separable tables cover, for a map that only scales and shifts. A cubic set-up has the part whose taps
    /// all lie in the source.
    std::optional<Box> scaleBox;
};

/// The part of a quadrangle in the destination, or nothing when the arithmetic overflows.
std::optional<Coverage> coverageOf(const Quad& quad, const Box& destination);

/// Whether the coefficients are finite and their determinant is more than rounding noise.
bool areSound(const AffineMap& coefficients);

/// Nothing when the map cannot be inverted, or a quadrangle that the set-up builds overflows or degenerates: the size
/// query refuses just the maps that the set-ups refuse.
std::optional<Plan> makePlan(const Request& request, const AffineMap& coefficients);

}  // namespace rvx::warp
