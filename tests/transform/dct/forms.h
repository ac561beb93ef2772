// The image transforms of each layout, for the tests that run over them all.
#pragma once

#include <rvxip/dct.h>

#include <functional>

#include "support/call.h"

namespace rvx::test {

using Apply = std::function<RvxStatus(const float*, int, float*, int, const void*, Rvx8u*)>;

// The specification passes as const void*, so both directions share one signature and a test can
// hand over a block of the wrong kind. Channels counts the values stored per pixel and colors
// those transformed; they differ for AC4 alone.
struct DctForm {
    const char* name;
    Apply forward, inverse;
    int channels, colors;
};

template <class F, class I>
inline DctForm dctForm(const char* name, F forward, I inverse, int channels, int colors) {
    return {name,
            [=](const float* s, int ss, float* d, int ds, const void* spec, Rvx8u* b) {
                // The cast checks nothing: whether the block is of this direction is left to the
                // function called.
                return forward(s, ss, d, ds, static_cast<const RvxiDctFwdSpec2D*>(spec), b);
            },
            [=](const float* s, int ss, float* d, int ds, const void* spec, Rvx8u* b) {
                return inverse(s, ss, d, ds, static_cast<const RvxiDctInvSpec2D*>(spec), b);
            },
            channels, colors};
}

// Tests pick entries by index, 0 for C1 and 3 for AC4, so the order must stay.
inline const DctForm kDctForms[] = {
    dctForm("C1", RVX_NAMED(rvxiDCTFwd_32f_C1R), RVX_NAMED(rvxiDCTInv_32f_C1R), 1, 1),
    dctForm("C3", RVX_NAMED(rvxiDCTFwd_32f_C3R), RVX_NAMED(rvxiDCTInv_32f_C3R), 3, 3),
    dctForm("C4", RVX_NAMED(rvxiDCTFwd_32f_C4R), RVX_NAMED(rvxiDCTInv_32f_C4R), 4, 4),
    dctForm("AC4", RVX_NAMED(rvxiDCTFwd_32f_AC4R), RVX_NAMED(rvxiDCTInv_32f_AC4R), 4, 3),
};

}  // namespace rvx::test
