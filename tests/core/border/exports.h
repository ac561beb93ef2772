// The exports of border.h, called through one set of arguments.
#pragma once

#include <rvxip/border.h>

#include "core/border/border.h"
#include "support/any_export.h"
#include "support/support.h"

namespace rvx::test {

// One set of arguments that serves each signature in kBorders; a wrapper reads the fields its
// export takes and leaves the rest alone. The sweep fills it by position in braces, so the field
// order is part of the interface: if top and left changed places here, the sweep would still
// compile and would pass each as the other.
struct Arguments {
    // Read only by the 8- and 9-parameter forms. An in-place form finds its source through dst, so
    // this has no effect on it.
    AnyData src;
    // Held in 64 bits for all forms. Where an export's step parameter is narrower, the call
    // converts it, so a value beyond that range does not arrive unchanged.
    int64_t srcStep;
    AnySize srcSize;
    AnyData dst;  ///< In place, the region.
    int64_t dstStep;
    // The source plus its frame. Only top and left are passed, so the other two widths follow from
    // the sizes: a 5 by 4 source in the sweep's frame needs 3 + 5 + 4 = 12 by 2 + 4 + 1 = 7, which
    // leaves 12 - 5 - 3 = 4 columns on the right and 7 - 4 - 2 = 1 row below.
    AnySize dstSize;
    // Rows come before columns here, while sizes give the width first. Both are int64_t, so the
    // compiler does not notice a swap.
    int64_t top, left;
    // Read only by the 7- and 9-parameter forms. The sweep sets it for the other forms too, but
    // there it never reaches the export.
    AnyData value;
};

// An export whose own parameter list is hidden behind one call signature. The Form base is built
// from the name and answers questions about it, such as has("IR"), while the std::function base
// makes the object callable with Arguments. Exports of unlike types thus fit in one vector.
struct Border : Form, std::function<RvxStatus(const Arguments&)> {
    // Deduces the parameter types from the export and uses only their number to choose the
    // argument list. It is not explicit, so that table entries convert to Border. The lambda
    // copies f, as the parameter is gone when the call is made. A count outside 6 to 9 leaves the
    // lambda without a return value, which this std::function does not accept, so such an export
    // fails to compile.
    template <class... A>
    Border(Named<RvxStatus(A...)> f)
        : Form(f.name), std::function<RvxStatus(const Arguments&)>([f](const Arguments& a) {
              // In place without a value. The four tests exclude each other, and if constexpr
              // drops the calls that have the wrong number of arguments and would not compile. The
              // count says nothing about order: six parameters in another order could still
              // compile here and receive mixed-up arguments.
              if constexpr (sizeof...(A) == 6) return f(a.dst, a.dstStep, a.srcSize, a.dstSize, a.top, a.left);
              if constexpr (sizeof...(A) == 7) return f(a.dst, a.dstStep, a.srcSize, a.dstSize, a.top, a.left, a.value);
              // Separate images without a value. Each image is passed as data, step and size
              // together, while the in-place lists give both sizes after the single step.
              if constexpr (sizeof...(A) == 8)
                  return f(a.src, a.srcStep, a.srcSize, a.dst, a.dstStep, a.dstSize, a.top, a.left);
              // The only form that reads all nine fields, in the order of their declaration.
              if constexpr (sizeof...(A) == 9)
                  return f(a.src, a.srcStep, a.srcSize, a.dst, a.dstStep, a.dstSize, a.top, a.left, a.value);
          }) {}

    // Reads the border type out of the name: rvxiCopyWrapBorder_32s_C1R gives kBorderWrap.
    // Replicate has no test of its own and is what remains, so a new kind of border would be taken
    // for it until a test is added here.
    RvxiBorderType kind() const {
        return has("Const")    ? rvxBorderConst
               : has("Mirror") ? rvxBorderMirror
               : has("Wrap")   ? kBorderWrap
                               : rvxBorderReplicate;
    }
};

// The table is uneven, and tests have to allow for that: constant borders have in-place forms only
// with _L, mirrored borders have no AC4 forms, and wrapped borders come only as 32s and 32f with
// one channel. The sweep runs over all entries and derives the pixel layout and the expected
// checks from the name, so a new line here is enough to have an export swept if its name follows
// the same pattern.
inline const std::vector<Border> kBorders = {
    RVX_NAMED(rvxiCopyConstBorder_8u_C1R),          RVX_NAMED(rvxiCopyConstBorder_16u_C1R),
    RVX_NAMED(rvxiCopyConstBorder_16s_C1R),         RVX_NAMED(rvxiCopyConstBorder_32s_C1R),
    RVX_NAMED(rvxiCopyConstBorder_32f_C1R),         RVX_NAMED(rvxiCopyConstBorder_8u_C3R),
    RVX_NAMED(rvxiCopyConstBorder_16u_C3R),         RVX_NAMED(rvxiCopyConstBorder_16s_C3R),
    RVX_NAMED(rvxiCopyConstBorder_32s_C3R),         RVX_NAMED(rvxiCopyConstBorder_32f_C3R),
    RVX_NAMED(rvxiCopyConstBorder_8u_C4R),          RVX_NAMED(rvxiCopyConstBorder_16u_C4R),
    RVX_NAMED(rvxiCopyConstBorder_16s_C4R),         RVX_NAMED(rvxiCopyConstBorder_32s_C4R),
    RVX_NAMED(rvxiCopyConstBorder_32f_C4R),         RVX_NAMED(rvxiCopyConstBorder_8u_AC4R),
    RVX_NAMED(rvxiCopyConstBorder_16u_AC4R),        RVX_NAMED(rvxiCopyConstBorder_16s_AC4R),
    RVX_NAMED(rvxiCopyConstBorder_32s_AC4R),        RVX_NAMED(rvxiCopyConstBorder_32f_AC4R),
    RVX_NAMED(rvxiCopyConstBorder_8u_C1R_L),        RVX_NAMED(rvxiCopyConstBorder_16u_C1R_L),
    RVX_NAMED(rvxiCopyConstBorder_16s_C1R_L),       RVX_NAMED(rvxiCopyConstBorder_32s_C1R_L),
    RVX_NAMED(rvxiCopyConstBorder_32f_C1R_L),       RVX_NAMED(rvxiCopyConstBorder_8u_C3R_L),
    RVX_NAMED(rvxiCopyConstBorder_16u_C3R_L),       RVX_NAMED(rvxiCopyConstBorder_16s_C3R_L),
    RVX_NAMED(rvxiCopyConstBorder_32s_C3R_L),       RVX_NAMED(rvxiCopyConstBorder_32f_C3R_L),
    RVX_NAMED(rvxiCopyConstBorder_8u_C4R_L),        RVX_NAMED(rvxiCopyConstBorder_16u_C4R_L),
    RVX_NAMED(rvxiCopyConstBorder_16s_C4R_L),       RVX_NAMED(rvxiCopyConstBorder_32s_C4R_L),
    RVX_NAMED(rvxiCopyConstBorder_32f_C4R_L),       RVX_NAMED(rvxiCopyConstBorder_8u_AC4R_L),
    RVX_NAMED(rvxiCopyConstBorder_16u_AC4R_L),      RVX_NAMED(rvxiCopyConstBorder_16s_AC4R_L),
    RVX_NAMED(rvxiCopyConstBorder_32s_AC4R_L),      RVX_NAMED(rvxiCopyConstBorder_32f_AC4R_L),
    RVX_NAMED(rvxiCopyConstBorder_8u_C1IR_L),       RVX_NAMED(rvxiCopyConstBorder_16u_C1IR_L),
    RVX_NAMED(rvxiCopyConstBorder_16s_C1IR_L),      RVX_NAMED(rvxiCopyConstBorder_32s_C1IR_L),
    RVX_NAMED(rvxiCopyConstBorder_32f_C1IR_L),      RVX_NAMED(rvxiCopyConstBorder_8u_C3IR_L),
    RVX_NAMED(rvxiCopyConstBorder_16u_C3IR_L),      RVX_NAMED(rvxiCopyConstBorder_16s_C3IR_L),
    RVX_NAMED(rvxiCopyConstBorder_32s_C3IR_L),      RVX_NAMED(rvxiCopyConstBorder_32f_C3IR_L),
    RVX_NAMED(rvxiCopyConstBorder_8u_C4IR_L),       RVX_NAMED(rvxiCopyConstBorder_16u_C4IR_L),
    RVX_NAMED(rvxiCopyConstBorder_16s_C4IR_L),      RVX_NAMED(rvxiCopyConstBorder_32s_C4IR_L),
    RVX_NAMED(rvxiCopyConstBorder_32f_C4IR_L),      RVX_NAMED(rvxiCopyConstBorder_8u_AC4IR_L),
    RVX_NAMED(rvxiCopyConstBorder_16u_AC4IR_L),     RVX_NAMED(rvxiCopyConstBorder_16s_AC4IR_L),
    RVX_NAMED(rvxiCopyConstBorder_32s_AC4IR_L),     RVX_NAMED(rvxiCopyConstBorder_32f_AC4IR_L),
    RVX_NAMED(rvxiCopyReplicateBorder_8u_C1R),      RVX_NAMED(rvxiCopyReplicateBorder_16u_C1R),
    RVX_NAMED(rvxiCopyReplicateBorder_16s_C1R),     RVX_NAMED(rvxiCopyReplicateBorder_32s_C1R),
    RVX_NAMED(rvxiCopyReplicateBorder_32f_C1R),     RVX_NAMED(rvxiCopyReplicateBorder_8u_C3R),
    RVX_NAMED(rvxiCopyReplicateBorder_16u_C3R),     RVX_NAMED(rvxiCopyReplicateBorder_16s_C3R),
    RVX_NAMED(rvxiCopyReplicateBorder_32s_C3R),     RVX_NAMED(rvxiCopyReplicateBorder_32f_C3R),
    RVX_NAMED(rvxiCopyReplicateBorder_8u_C4R),      RVX_NAMED(rvxiCopyReplicateBorder_16u_C4R),
    RVX_NAMED(rvxiCopyReplicateBorder_16s_C4R),     RVX_NAMED(rvxiCopyReplicateBorder_32s_C4R),
    RVX_NAMED(rvxiCopyReplicateBorder_32f_C4R),     RVX_NAMED(rvxiCopyReplicateBorder_8u_AC4R),
    RVX_NAMED(rvxiCopyReplicateBorder_16u_AC4R),    RVX_NAMED(rvxiCopyReplicateBorder_16s_AC4R),
    RVX_NAMED(rvxiCopyReplicateBorder_32s_AC4R),    RVX_NAMED(rvxiCopyReplicateBorder_32f_AC4R),
    RVX_NAMED(rvxiCopyReplicateBorder_8u_C1IR),     RVX_NAMED(rvxiCopyReplicateBorder_16u_C1IR),
    RVX_NAMED(rvxiCopyReplicateBorder_16s_C1IR),    RVX_NAMED(rvxiCopyReplicateBorder_32s_C1IR),
    RVX_NAMED(rvxiCopyReplicateBorder_32f_C1IR),    RVX_NAMED(rvxiCopyReplicateBorder_8u_C3IR),
    RVX_NAMED(rvxiCopyReplicateBorder_16u_C3IR),    RVX_NAMED(rvxiCopyReplicateBorder_16s_C3IR),
    RVX_NAMED(rvxiCopyReplicateBorder_32s_C3IR),    RVX_NAMED(rvxiCopyReplicateBorder_32f_C3IR),
    RVX_NAMED(rvxiCopyReplicateBorder_8u_C4IR),     RVX_NAMED(rvxiCopyReplicateBorder_16u_C4IR),
    RVX_NAMED(rvxiCopyReplicateBorder_16s_C4IR),    RVX_NAMED(rvxiCopyReplicateBorder_32s_C4IR),
    RVX_NAMED(rvxiCopyReplicateBorder_32f_C4IR),    RVX_NAMED(rvxiCopyReplicateBorder_8u_AC4IR),
    RVX_NAMED(rvxiCopyReplicateBorder_16u_AC4IR),   RVX_NAMED(rvxiCopyReplicateBorder_16s_AC4IR),
    RVX_NAMED(rvxiCopyReplicateBorder_32s_AC4IR),   RVX_NAMED(rvxiCopyReplicateBorder_32f_AC4IR),
    RVX_NAMED(rvxiCopyReplicateBorder_8u_C1R_L),    RVX_NAMED(rvxiCopyReplicateBorder_16u_C1R_L),
    RVX_NAMED(rvxiCopyReplicateBorder_16s_C1R_L),   RVX_NAMED(rvxiCopyReplicateBorder_32s_C1R_L),
    RVX_NAMED(rvxiCopyReplicateBorder_32f_C1R_L),   RVX_NAMED(rvxiCopyReplicateBorder_8u_C3R_L),
    RVX_NAMED(rvxiCopyReplicateBorder_16u_C3R_L),   RVX_NAMED(rvxiCopyReplicateBorder_16s_C3R_L),
    RVX_NAMED(rvxiCopyReplicateBorder_32s_C3R_L),   RVX_NAMED(rvxiCopyReplicateBorder_32f_C3R_L),
    RVX_NAMED(rvxiCopyReplicateBorder_8u_C4R_L),    RVX_NAMED(rvxiCopyReplicateBorder_16u_C4R_L),
    RVX_NAMED(rvxiCopyReplicateBorder_16s_C4R_L),   RVX_NAMED(rvxiCopyReplicateBorder_32s_C4R_L),
    RVX_NAMED(rvxiCopyReplicateBorder_32f_C4R_L),   RVX_NAMED(rvxiCopyReplicateBorder_8u_AC4R_L),
    RVX_NAMED(rvxiCopyReplicateBorder_16u_AC4R_L),  RVX_NAMED(rvxiCopyReplicateBorder_16s_AC4R_L),
    RVX_NAMED(rvxiCopyReplicateBorder_32s_AC4R_L),  RVX_NAMED(rvxiCopyReplicateBorder_32f_AC4R_L),
    RVX_NAMED(rvxiCopyReplicateBorder_8u_C1IR_L),   RVX_NAMED(rvxiCopyReplicateBorder_16u_C1IR_L),
    RVX_NAMED(rvxiCopyReplicateBorder_16s_C1IR_L),  RVX_NAMED(rvxiCopyReplicateBorder_32s_C1IR_L),
    RVX_NAMED(rvxiCopyReplicateBorder_32f_C1IR_L),  RVX_NAMED(rvxiCopyReplicateBorder_8u_C3IR_L),
    RVX_NAMED(rvxiCopyReplicateBorder_16u_C3IR_L),  RVX_NAMED(rvxiCopyReplicateBorder_16s_C3IR_L),
    RVX_NAMED(rvxiCopyReplicateBorder_32s_C3IR_L),  RVX_NAMED(rvxiCopyReplicateBorder_32f_C3IR_L),
    RVX_NAMED(rvxiCopyReplicateBorder_8u_C4IR_L),   RVX_NAMED(rvxiCopyReplicateBorder_16u_C4IR_L),
    RVX_NAMED(rvxiCopyReplicateBorder_16s_C4IR_L),  RVX_NAMED(rvxiCopyReplicateBorder_32s_C4IR_L),
    RVX_NAMED(rvxiCopyReplicateBorder_32f_C4IR_L),  RVX_NAMED(rvxiCopyReplicateBorder_8u_AC4IR_L),
    RVX_NAMED(rvxiCopyReplicateBorder_16u_AC4IR_L), RVX_NAMED(rvxiCopyReplicateBorder_16s_AC4IR_L),
    RVX_NAMED(rvxiCopyReplicateBorder_32s_AC4IR_L), RVX_NAMED(rvxiCopyReplicateBorder_32f_AC4IR_L),
    RVX_NAMED(rvxiCopyMirrorBorder_8u_C1R),         RVX_NAMED(rvxiCopyMirrorBorder_16u_C1R),
    RVX_NAMED(rvxiCopyMirrorBorder_16s_C1R),        RVX_NAMED(rvxiCopyMirrorBorder_32s_C1R),
    RVX_NAMED(rvxiCopyMirrorBorder_32f_C1R),        RVX_NAMED(rvxiCopyMirrorBorder_8u_C3R),
    RVX_NAMED(rvxiCopyMirrorBorder_16u_C3R),        RVX_NAMED(rvxiCopyMirrorBorder_16s_C3R),
    RVX_NAMED(rvxiCopyMirrorBorder_32s_C3R),        RVX_NAMED(rvxiCopyMirrorBorder_32f_C3R),
    RVX_NAMED(rvxiCopyMirrorBorder_8u_C4R),         RVX_NAMED(rvxiCopyMirrorBorder_16u_C4R),
    RVX_NAMED(rvxiCopyMirrorBorder_16s_C4R),        RVX_NAMED(rvxiCopyMirrorBorder_32s_C4R),
    RVX_NAMED(rvxiCopyMirrorBorder_32f_C4R),        RVX_NAMED(rvxiCopyMirrorBorder_8u_C1IR),
    RVX_NAMED(rvxiCopyMirrorBorder_16u_C1IR),       RVX_NAMED(rvxiCopyMirrorBorder_16s_C1IR),
    RVX_NAMED(rvxiCopyMirrorBorder_32s_C1IR),       RVX_NAMED(rvxiCopyMirrorBorder_32f_C1IR),
    RVX_NAMED(rvxiCopyMirrorBorder_8u_C3IR),        RVX_NAMED(rvxiCopyMirrorBorder_16u_C3IR),
    RVX_NAMED(rvxiCopyMirrorBorder_16s_C3IR),       RVX_NAMED(rvxiCopyMirrorBorder_32s_C3IR),
    RVX_NAMED(rvxiCopyMirrorBorder_32f_C3IR),       RVX_NAMED(rvxiCopyMirrorBorder_8u_C4IR),
    RVX_NAMED(rvxiCopyMirrorBorder_16u_C4IR),       RVX_NAMED(rvxiCopyMirrorBorder_16s_C4IR),
    RVX_NAMED(rvxiCopyMirrorBorder_32s_C4IR),       RVX_NAMED(rvxiCopyMirrorBorder_32f_C4IR),
    RVX_NAMED(rvxiCopyMirrorBorder_8u_C1R_L),       RVX_NAMED(rvxiCopyMirrorBorder_16u_C1R_L),
    RVX_NAMED(rvxiCopyMirrorBorder_16s_C1R_L),      RVX_NAMED(rvxiCopyMirrorBorder_32s_C1R_L),
    RVX_NAMED(rvxiCopyMirrorBorder_32f_C1R_L),      RVX_NAMED(rvxiCopyMirrorBorder_8u_C3R_L),
    RVX_NAMED(rvxiCopyMirrorBorder_16u_C3R_L),      RVX_NAMED(rvxiCopyMirrorBorder_16s_C3R_L),
    RVX_NAMED(rvxiCopyMirrorBorder_32s_C3R_L),      RVX_NAMED(rvxiCopyMirrorBorder_32f_C3R_L),
    RVX_NAMED(rvxiCopyMirrorBorder_8u_C4R_L),       RVX_NAMED(rvxiCopyMirrorBorder_16u_C4R_L),
    RVX_NAMED(rvxiCopyMirrorBorder_16s_C4R_L),      RVX_NAMED(rvxiCopyMirrorBorder_32s_C4R_L),
    RVX_NAMED(rvxiCopyMirrorBorder_32f_C4R_L),      RVX_NAMED(rvxiCopyMirrorBorder_8u_C1IR_L),
    RVX_NAMED(rvxiCopyMirrorBorder_16u_C1IR_L),     RVX_NAMED(rvxiCopyMirrorBorder_16s_C1IR_L),
    RVX_NAMED(rvxiCopyMirrorBorder_32s_C1IR_L),     RVX_NAMED(rvxiCopyMirrorBorder_32f_C1IR_L),
    RVX_NAMED(rvxiCopyMirrorBorder_8u_C3IR_L),      RVX_NAMED(rvxiCopyMirrorBorder_16u_C3IR_L),
    RVX_NAMED(rvxiCopyMirrorBorder_16s_C3IR_L),     RVX_NAMED(rvxiCopyMirrorBorder_32s_C3IR_L),
    RVX_NAMED(rvxiCopyMirrorBorder_32f_C3IR_L),     RVX_NAMED(rvxiCopyMirrorBorder_8u_C4IR_L),
    RVX_NAMED(rvxiCopyMirrorBorder_16u_C4IR_L),     RVX_NAMED(rvxiCopyMirrorBorder_16s_C4IR_L),
    RVX_NAMED(rvxiCopyMirrorBorder_32s_C4IR_L),     RVX_NAMED(rvxiCopyMirrorBorder_32f_C4IR_L),
    RVX_NAMED(rvxiCopyWrapBorder_32s_C1R),          RVX_NAMED(rvxiCopyWrapBorder_32f_C1R),
    RVX_NAMED(rvxiCopyWrapBorder_32s_C1IR),         RVX_NAMED(rvxiCopyWrapBorder_32f_C1IR),
    RVX_NAMED(rvxiCopyWrapBorder_32s_C1R_L),        RVX_NAMED(rvxiCopyWrapBorder_32f_C1R_L),
    RVX_NAMED(rvxiCopyWrapBorder_32s_C1IR_L),       RVX_NAMED(rvxiCopyWrapBorder_32f_C1IR_L),
};

}  // namespace rvx::test
