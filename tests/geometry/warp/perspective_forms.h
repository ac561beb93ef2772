// The perspective warp exports in one table.
#pragma once

#include <rvxip/perspective.h>

#include <vector>

#include "support/support.h"

namespace rvx::test {

// Tabulates the 36 perspective warp functions so that a test can run one generic body over every
// combination of element type, interpolation and channel count. Each entry pairs a function
// pointer with the facts a caller needs to build a matching specification and images. The entries
// are grouped by element type because the pointer's signature depends on it, so the visitor has to
// be a generic callable that recovers the type from Element. Visits follow the table order and end
// once the current test has recorded a failure.
template <class T>
struct PerspectiveForm {
    using Element = T;
    const char* name;
    // Has to agree with call, because tests choose the set-up function and the model by this
    // value.
    RvxiInterpolationType interpolation;
    int channels;
    // Takes the source and its step, the destination and its step, the tile's offset and size
    // within the whole destination, the specification and a work buffer. The destination pointer
    // addresses the tile's first pixel, not the first pixel of the whole destination.
    RvxStatus (*call)(const T*, int, T*, int, RvxiPoint, RvxiSize, const RvxiWarpSpec*, Rvx8u*);
};

/// Calls each(form) for every export of the perspective warp, until the test has failed.
template <class F>
void forEachPerspectiveForm(F each) {
    const auto check = [&](const auto& forms) {
        // The failure state is read before every form and not once per table: an ASSERT inside the
        // visitor returns from that visitor alone, so without this test the remaining forms would
        // still run.
        for (const auto& form : forms)
            if (!testing::Test::HasFailure()) each(form);
    };
    // The table is a temporary that lives until check returns, so a visitor must not keep a
    // reference to its form.
    check(std::vector<PerspectiveForm<Rvx8u>>{
        {"Nearest_8u_C1R", rvxInterpNearest, 1, rvxiWarpPerspectiveNearest_8u_C1R},
        {"Nearest_8u_C3R", rvxInterpNearest, 3, rvxiWarpPerspectiveNearest_8u_C3R},
        {"Nearest_8u_C4R", rvxInterpNearest, 4, rvxiWarpPerspectiveNearest_8u_C4R},
        {"Linear_8u_C1R", rvxInterpLinear, 1, rvxiWarpPerspectiveLinear_8u_C1R},
        {"Linear_8u_C3R", rvxInterpLinear, 3, rvxiWarpPerspectiveLinear_8u_C3R},
        {"Linear_8u_C4R", rvxInterpLinear, 4, rvxiWarpPerspectiveLinear_8u_C4R},
        {"Cubic_8u_C1R", rvxInterpCubic3, 1, rvxiWarpPerspectiveCubic_8u_C1R},
        {"Cubic_8u_C3R", rvxInterpCubic3, 3, rvxiWarpPerspectiveCubic_8u_C3R},
        {"Cubic_8u_C4R", rvxInterpCubic3, 4, rvxiWarpPerspectiveCubic_8u_C4R},
    });
    check(std::vector<PerspectiveForm<Rvx16u>>{
        {"Nearest_16u_C1R", rvxInterpNearest, 1, rvxiWarpPerspectiveNearest_16u_C1R},
        {"Nearest_16u_C3R", rvxInterpNearest, 3, rvxiWarpPerspectiveNearest_16u_C3R},
        {"Nearest_16u_C4R", rvxInterpNearest, 4, rvxiWarpPerspectiveNearest_16u_C4R},
        {"Linear_16u_C1R", rvxInterpLinear, 1, rvxiWarpPerspectiveLinear_16u_C1R},
        {"Linear_16u_C3R", rvxInterpLinear, 3, rvxiWarpPerspectiveLinear_16u_C3R},
        {"Linear_16u_C4R", rvxInterpLinear, 4, rvxiWarpPerspectiveLinear_16u_C4R},
        {"Cubic_16u_C1R", rvxInterpCubic3, 1, rvxiWarpPerspectiveCubic_16u_C1R},
        {"Cubic_16u_C3R", rvxInterpCubic3, 3, rvxiWarpPerspectiveCubic_16u_C3R},
        {"Cubic_16u_C4R", rvxInterpCubic3, 4, rvxiWarpPerspectiveCubic_16u_C4R},
    });
    check(std::vector<PerspectiveForm<Rvx16s>>{
        {"Nearest_16s_C1R", rvxInterpNearest, 1, rvxiWarpPerspectiveNearest_16s_C1R},
        {"Nearest_16s_C3R", rvxInterpNearest, 3, rvxiWarpPerspectiveNearest_16s_C3R},
        {"Nearest_16s_C4R", rvxInterpNearest, 4, rvxiWarpPerspectiveNearest_16s_C4R},
        {"Linear_16s_C1R", rvxInterpLinear, 1, rvxiWarpPerspectiveLinear_16s_C1R},
        {"Linear_16s_C3R", rvxInterpLinear, 3, rvxiWarpPerspectiveLinear_16s_C3R},
        {"Linear_16s_C4R", rvxInterpLinear, 4, rvxiWarpPerspectiveLinear_16s_C4R},
        {"Cubic_16s_C1R", rvxInterpCubic3, 1, rvxiWarpPerspectiveCubic_16s_C1R},
        {"Cubic_16s_C3R", rvxInterpCubic3, 3, rvxiWarpPerspectiveCubic_16s_C3R},
        {"Cubic_16s_C4R", rvxInterpCubic3, 4, rvxiWarpPerspectiveCubic_16s_C4R},
    });
    check(std::vector<PerspectiveForm<Rvx32f>>{
        {"Nearest_32f_C1R", rvxInterpNearest, 1, rvxiWarpPerspectiveNearest_32f_C1R},
        {"Nearest_32f_C3R", rvxInterpNearest, 3, rvxiWarpPerspectiveNearest_32f_C3R},
        {"Nearest_32f_C4R", rvxInterpNearest, 4, rvxiWarpPerspectiveNearest_32f_C4R},
        {"Linear_32f_C1R", rvxInterpLinear, 1, rvxiWarpPerspectiveLinear_32f_C1R},
        {"Linear_32f_C3R", rvxInterpLinear, 3, rvxiWarpPerspectiveLinear_32f_C3R},
        {"Linear_32f_C4R", rvxInterpLinear, 4, rvxiWarpPerspectiveLinear_32f_C4R},
        {"Cubic_32f_C1R", rvxInterpCubic3, 1, rvxiWarpPerspectiveCubic_32f_C1R},
        {"Cubic_32f_C3R", rvxInterpCubic3, 3, rvxiWarpPerspectiveCubic_32f_C3R},
        {"Cubic_32f_C4R", rvxInterpCubic3, 4, rvxiWarpPerspectiveCubic_32f_C4R},
    });
}

}  // namespace rvx::test
