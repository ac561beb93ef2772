// The kinds of warp specification that the set-ups build, and a set-up of each kind.
#pragma once

#include <rvxip/perspective.h>

#include "support/support.h"

namespace rvx::test::kinds {

enum class Family { affine, affineL, perspective };

inline bool isL(Family family) { return family == Family::affineL; }

struct Kind {
    Family family;
    RvxiInterpolationType interpolation;
    RvxDataType type;
    int channels;
};

inline constexpr RvxiSize kSrc{6, 5}, kDst{8, 7};

/// What a set-up is given beside the kind. An affine one takes the first two rows of the map.
struct Geometry {
    RvxiSize src, dst;
    double c[3][3];
    RvxiBorderType border;
};

// Destination to source: a turn with a fraction, which no set-up takes for a shift or a scale.
inline constexpr Geometry kTurn{kSrc, kDst, {{0, 1, 0.5}, {1, 0, 0.25}, {0.001, 0, 1}}, rvxBorderConst};

/// The size query's status and its size of the specification, with `spec` null; else the set-up's status in `spec`.
inline RvxStatus setUp(const Kind& k, const Geometry& g, RvxiWarpSpec* spec, int* bytes = nullptr) {
    const double(&affine)[2][3] = reinterpret_cast<const double(&)[2][3]>(g.c);
    const RvxiSizeL srcL{g.src.width, g.src.height}, dstL{g.dst.width, g.dst.height};
    const RvxiRect whole = rvxiWarpGetRectInfinite();
    const bool cubic = k.interpolation == rvxInterpCubic3, linear = k.interpolation == rvxInterpLinear;
    const auto dir = rvxWarpBackward;
    static constexpr double value[4] = {77, 3, 250, 128};
    int specBytes = 0, initBytes = 0;
    const RvxStatus sized = k.family == Family::perspective
                                ? rvxiWarpPerspectiveGetSize(g.src, whole, g.dst, k.type, g.c, k.interpolation, dir,
                                                             g.border, &specBytes, &initBytes)
                                : rvxiWarpAffineGetSize(g.src, g.dst, k.type, affine, k.interpolation, dir, g.border,
                                                        &specBytes, &initBytes);
    if (bytes) *bytes = specBytes;
    if (!spec || sized < 0) return sized;
    const Buffer init(initBytes);
    switch (k.family) {
    case Family::affine:
        return cubic ? rvxiWarpAffineCubicInit(g.src, g.dst, k.type, affine, dir, k.channels, 0, 0.5, g.border, value,
                                               0, spec, init.data())
               : linear
                   ? rvxiWarpAffineLinearInit(g.src, g.dst, k.type, affine, dir, k.channels, g.border, value, 0, spec)
                   : rvxiWarpAffineNearestInit(g.src, g.dst, k.type, affine, dir, k.channels, g.border, value, 0, spec);
    case Family::affineL:
        return cubic ? rvxiWarpAffineCubicInit_L(srcL, dstL, k.type, affine, dir, k.channels, 0, 0.5, g.border, value,
                                                 0, spec, init.data())
               : linear
                   ? rvxiWarpAffineLinearInit_L(srcL, dstL, k.type, affine, dir, k.channels, g.border, value, 0, spec)
                   : rvxiWarpAffineNearestInit_L(srcL, dstL, k.type, affine, dir, k.channels, g.border, value, 0, spec);
    case Family::perspective:
        return cubic ? rvxiWarpPerspectiveCubicInit(g.src, whole, g.dst, k.type, g.c, dir, k.channels, 0, 0.5, g.border,
                                                    value, 0, spec, init.data())
               : linear ? rvxiWarpPerspectiveLinearInit(g.src, whole, g.dst, k.type, g.c, dir, k.channels, g.border,
                                                        value, 0, spec)
                        : rvxiWarpPerspectiveNearestInit(g.src, whole, g.dst, k.type, g.c, dir, k.channels, g.border,
                                                         value, 0, spec);
    }
    return rvxStsBadSpec;
}

}  // namespace rvx::test::kinds
