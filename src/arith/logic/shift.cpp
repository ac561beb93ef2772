// Shifts by a constant count for each channel.
#include <rvxip/logic.h>

#include "arith/logic/with_constant.h"
#include "frame/export.h"

namespace rvx::logic {
namespace {

// Shifts each channel of an image left or right by its own constant count and exports the entries.
// `withConstant` checks the arguments and calls `apply`, which turns the caller's 32-bit counts
// into lane-sized counts and a mask for each channel. It then runs `mapRows` with one of the two
// call operators, depending on whether the channels share a count. The mask makes counts beyond
// the lane's width come out right, so both operators have to apply it.
template <bool Left>
struct Shift {
    // Read only by the operator without a vector of counts. It stays 0 when the counts go in as an
    // operand.
    int commonCount = 0;

    // `mapRows` gets one operand besides the source in this case, and that selects this overload.
    template <class T>
    RVX_INLINE simd::Vec<T> operator()(simd::Vec<T> x, simd::Vec<T> kept) const {
        return (Left ? x << commonCount : x >> commonCount) & kept;
    }
    // The order of `kept` and `counts` must match the order in which `apply` passes them. Both
    // have the same type, so a swap would compile.
    template <class T>
    RVX_INLINE simd::Vec<T> operator()(simd::Vec<T> x, simd::Vec<T> kept, simd::Vec<T> counts) const {
        return (Left ? x << counts : x >> counts) & kept;
    }

    /// Vectors shift by less than their lanes' width. That already fills a lane with its sign; a channel that is to be
    /// filled with zeros keeps no bit instead.
    template <class Layout, class T>
    static void apply(Size size, Rows<T> dst, Rows<const T> src, const Rvx32u* pCounts) {
        // The highest bit index of a lane, 7 for bytes, 15 for 16 bits and 31 for 32 bits.
        constexpr Rvx32u kLargest = 8 * sizeof(T) - 1;
        T counts[Layout::kColors], kept[Layout::kColors];
        bool common = true;
        for (int c = 0; c < Layout::kColors; ++c) {
            // The count is unsigned, so there is no negative case, only very large ones.
            const Rvx32u count = loadValue(pCounts + c);
            // The clamp comes before the narrowing. A count of 256 cast straight to a byte would
            // be 0 and leave the pixel unshifted.
            counts[c] = T(std::min(count, kLargest));
            // This tests the original count, as the clamped one no longer shows an overshoot. A
            // byte shifted by 9 is shifted by 7 and then masked to 0. A signed 16-bit -300 shifted
            // right by 20 is shifted by 15 and keeps its mask, giving -1.
            kept[c] = count <= kLargest || (std::is_signed_v<T> && !Left) ? T(-1) : T(0);
            // Clamped counts are compared, so byte counts of 7 and 12 are common: both shift by 7,
            // and the masks 0xFF and 0 tell them apart.
            common &= counts[c] == counts[0];
        }
        // Braces forbid narrowing, so T must be a type whose values all fit an int. With a single
        // colour this branch is always taken.
        if (common) mapRows<Layout, kMergeAndStream>(size, dst, Shift{counts[0]}, src, perChannel<Layout>(kept));
        else
            mapRows<Layout, kMergeAndStream>(size, dst, Shift{}, src, perChannel<Layout>(kept),
                                             perChannel<Layout>(counts));
    }
};
using ShiftLeft = Shift<true>;
using ShiftRight = Shift<false>;

}  // namespace

// Bits pushed out at the top are lost: the byte 0x81 shifted left by 1 is 0x02.
RVX_EXPORT(rvxiLShiftC_8u_C1R, withConstant<ShiftLeft, C1>);
RVX_EXPORT(rvxiLShiftC_8u_C3R, withConstant<ShiftLeft, C3>);
RVX_EXPORT(rvxiLShiftC_8u_C4R, withConstant<ShiftLeft, C4>);
RVX_EXPORT(rvxiLShiftC_8u_AC4R, withConstant<ShiftLeft, AC4>);
RVX_EXPORT(rvxiLShiftC_16u_C1R, withConstant<ShiftLeft, C1>);
RVX_EXPORT(rvxiLShiftC_16u_C3R, withConstant<ShiftLeft, C3>);
RVX_EXPORT(rvxiLShiftC_16u_C4R, withConstant<ShiftLeft, C4>);
RVX_EXPORT(rvxiLShiftC_16u_AC4R, withConstant<ShiftLeft, AC4>);
RVX_EXPORT(rvxiLShiftC_32s_C1R, withConstant<ShiftLeft, C1>);
RVX_EXPORT(rvxiLShiftC_32s_C3R, withConstant<ShiftLeft, C3>);
RVX_EXPORT(rvxiLShiftC_32s_C4R, withConstant<ShiftLeft, C4>);
RVX_EXPORT(rvxiLShiftC_32s_AC4R, withConstant<ShiftLeft, AC4>);
// The count precedes the image here, as in the other in-place constant forms.
RVX_EXPORT(rvxiLShiftC_8u_C1IR, withConstantInPlace<ShiftLeft, C1>);
RVX_EXPORT(rvxiLShiftC_8u_C3IR, withConstantInPlace<ShiftLeft, C3>);
RVX_EXPORT(rvxiLShiftC_8u_C4IR, withConstantInPlace<ShiftLeft, C4>);
RVX_EXPORT(rvxiLShiftC_8u_AC4IR, withConstantInPlace<ShiftLeft, AC4>);
RVX_EXPORT(rvxiLShiftC_16u_C1IR, withConstantInPlace<ShiftLeft, C1>);
RVX_EXPORT(rvxiLShiftC_16u_C3IR, withConstantInPlace<ShiftLeft, C3>);
RVX_EXPORT(rvxiLShiftC_16u_C4IR, withConstantInPlace<ShiftLeft, C4>);
RVX_EXPORT(rvxiLShiftC_16u_AC4IR, withConstantInPlace<ShiftLeft, AC4>);
RVX_EXPORT(rvxiLShiftC_32s_C1IR, withConstantInPlace<ShiftLeft, C1>);
RVX_EXPORT(rvxiLShiftC_32s_C3IR, withConstantInPlace<ShiftLeft, C3>);
RVX_EXPORT(rvxiLShiftC_32s_C4IR, withConstantInPlace<ShiftLeft, C4>);
RVX_EXPORT(rvxiLShiftC_32s_AC4IR, withConstantInPlace<ShiftLeft, AC4>);

// Signedness matters in this direction: 0x8000 shifted right by 4 is 0x0800 as 16u but 0xF800 as
// 16s.
RVX_EXPORT(rvxiRShiftC_8u_C1R, withConstant<ShiftRight, C1>);
RVX_EXPORT(rvxiRShiftC_8u_C3R, withConstant<ShiftRight, C3>);
RVX_EXPORT(rvxiRShiftC_8u_C4R, withConstant<ShiftRight, C4>);
RVX_EXPORT(rvxiRShiftC_8u_AC4R, withConstant<ShiftRight, AC4>);
RVX_EXPORT(rvxiRShiftC_16u_C1R, withConstant<ShiftRight, C1>);
RVX_EXPORT(rvxiRShiftC_16u_C3R, withConstant<ShiftRight, C3>);
RVX_EXPORT(rvxiRShiftC_16u_C4R, withConstant<ShiftRight, C4>);
RVX_EXPORT(rvxiRShiftC_16u_AC4R, withConstant<ShiftRight, AC4>);
RVX_EXPORT(rvxiRShiftC_16s_C1R, withConstant<ShiftRight, C1>);
RVX_EXPORT(rvxiRShiftC_16s_C3R, withConstant<ShiftRight, C3>);
RVX_EXPORT(rvxiRShiftC_16s_C4R, withConstant<ShiftRight, C4>);
RVX_EXPORT(rvxiRShiftC_16s_AC4R, withConstant<ShiftRight, AC4>);
RVX_EXPORT(rvxiRShiftC_32s_C1R, withConstant<ShiftRight, C1>);
RVX_EXPORT(rvxiRShiftC_32s_C3R, withConstant<ShiftRight, C3>);
RVX_EXPORT(rvxiRShiftC_32s_C4R, withConstant<ShiftRight, C4>);
RVX_EXPORT(rvxiRShiftC_32s_AC4R, withConstant<ShiftRight, AC4>);
// Signed right shifts round towards minus infinity, so -3 shifted by 1 becomes -2, not -1.
RVX_EXPORT(rvxiRShiftC_8u_C1IR, withConstantInPlace<ShiftRight, C1>);
RVX_EXPORT(rvxiRShiftC_8u_C3IR, withConstantInPlace<ShiftRight, C3>);
RVX_EXPORT(rvxiRShiftC_8u_C4IR, withConstantInPlace<ShiftRight, C4>);
RVX_EXPORT(rvxiRShiftC_8u_AC4IR, withConstantInPlace<ShiftRight, AC4>);
RVX_EXPORT(rvxiRShiftC_16u_C1IR, withConstantInPlace<ShiftRight, C1>);
RVX_EXPORT(rvxiRShiftC_16u_C3IR, withConstantInPlace<ShiftRight, C3>);
RVX_EXPORT(rvxiRShiftC_16u_C4IR, withConstantInPlace<ShiftRight, C4>);
RVX_EXPORT(rvxiRShiftC_16u_AC4IR, withConstantInPlace<ShiftRight, AC4>);
RVX_EXPORT(rvxiRShiftC_16s_C1IR, withConstantInPlace<ShiftRight, C1>);
RVX_EXPORT(rvxiRShiftC_16s_C3IR, withConstantInPlace<ShiftRight, C3>);
RVX_EXPORT(rvxiRShiftC_16s_C4IR, withConstantInPlace<ShiftRight, C4>);
RVX_EXPORT(rvxiRShiftC_16s_AC4IR, withConstantInPlace<ShiftRight, AC4>);
RVX_EXPORT(rvxiRShiftC_32s_C1IR, withConstantInPlace<ShiftRight, C1>);
RVX_EXPORT(rvxiRShiftC_32s_C3IR, withConstantInPlace<ShiftRight, C3>);
RVX_EXPORT(rvxiRShiftC_32s_C4IR, withConstantInPlace<ShiftRight, C4>);
RVX_EXPORT(rvxiRShiftC_32s_AC4IR, withConstantInPlace<ShiftRight, AC4>);

}  // namespace rvx::logic
