// The checks and the calling forms of the bordered copies.
#include <rvxip/border.h>

#include "base/checks.h"
#include "base/float_scope.h"
#include "core/border/border.h"
#include "frame/export.h"

namespace rvx {
namespace {

// Tests what copyWithBorder relies on but does not check itself: the pointers, then the steps,
// then the sizes. The first test that fails gives the status, so their order decides what a caller
// sees when several arguments are wrong. Both frameInPlace and frameCopy come through here.
RvxStatus checkImages(SrcRows src, DstRows dst, const BorderGeometry& geometry) {
    RVX_CHECK(notNull(src.origin, dst.origin));
    // Only the steps themselves are tested, as no width is passed. That a step spans a whole row
    // of its image is up to the caller.
    RVX_CHECK(positiveSteps(src.step, dst.step));
    // The source must not be empty, because extend needs at least one line to repeat, and it must
    // lie wholly inside the destination. For a source 5 wide in a destination 8 wide, left = 3
    // passes, since 3 <= 8 - 5. With left = 4 the source would take columns 4 to 8 of a row that
    // ends at column 7, and the size status results. Equal sizes with top = left = 0 pass and
    // leave no frame to fill.
    return require(fits(geometry), rvxStsBadSize);
}

// copyWithBorder reads a null pValue as zeros, so without this test a constant call that passes
// null would get a frame of zeros instead of an error. The other kinds carry null by design, from
// the addressOf without arguments, and pass. A constant given by value passes too, since its
// pointer is the address of a parameter.
RvxStatus checkValue(BorderFill fill) { return require(fill.kind != rvxBorderConst || fill.pValue, rvxStsNullPointer); }

// Builds the frame around an image that stays where it is: `roi` starts at the image's first
// pixel, not at the corner of the frame. The memory must therefore reach geometry.left pixels to
// the left and geometry.top rows above that pixel, and as far right and down as dstSize asks. The
// arguments cannot show whether it does, so this is the caller's promise. Calls come from
// addBorder, and from frameCopy when both of its images start at the same place.
RVX_OUT_OF_LINE RvxStatus frameInPlace(DstRows roi, const BorderGeometry& geometry, BorderFill fill,
                                       PixelFormat format) {
    // This stands before the image checks, so here a missing constant is reported ahead of a bad
    // step or size, while frameCopy tests them the other way round. It matters for calls from
    // addBorder only, because frameCopy sends no constant kind here.
    RVX_CHECK(checkValue(fill));
    // One image plays both parts, with a single step. The checks come before the next line because
    // that line moves the pointer by the offsets that are tested here.
    RVX_CHECK(checkImages(roi, roi, geometry));
    // Steps back from the image to the corner of the frame. With three channels of one byte, left
    // = 2, top = 1 and a step of 64, the corner lies 64 + 6 = 70 bytes before the image.
    // copyWithBorder goes forward by the same offsets, arrives at the source's own origin, and so
    // leaves out the copy of the image and builds just the frame.
    copyWithBorder(roi, roi.from(-geometry.left * format.bytes(), -geometry.top), geometry, fill, format);
    return rvxStsNoError;
}

// Does the work for all forms of copyBorder. `dst` is normally the corner of the frame, and the
// source is copied to row `top` and column `left` of it. If a kind other than constant gets the
// same pointer twice, that pointer means the image itself, and the frame is built around it
// instead. Kind and format arrive as ordinary values, so this one body serves every combination
// that the templates below name.
RVX_OUT_OF_LINE RvxStatus frameCopy(SrcRows src, DstRows dst, const BorderGeometry& geometry, BorderFill fill,
                                    PixelFormat format) {
    // Only the starts of the images are compared, not their steps. A constant call with equal
    // pointers is not diverted: its `dst` remains the corner of the frame. Two null pointers also
    // count as equal, and are then turned away by the checks in frameInPlace.
    const bool inPlace = src.origin == dst.origin && fill.kind != rvxBorderConst;
    // A call that copies is checked here. One that works in place is left to frameInPlace, which
    // is given `dst` alone, so for replicate and mirror the source step is then neither tested nor
    // used. Wrap is the exception: its source step is tested even in place, before frameInPlace
    // checks `dst` again.
    if (!inPlace || fill.kind == kBorderWrap) RVX_CHECK(checkImages(src, dst, geometry));
    if (inPlace) return frameInPlace(dst, geometry, fill, format);
    // The images have been checked by now, so a constant call with both a bad size and a null
    // value reports the size.
    RVX_CHECK(checkValue(fill));
    copyWithBorder(src, dst, geometry, fill, format);
    return rvxStsNoError;
}

/// A constant comes by value for one channel and by pointer for more. The other kinds have none.
const void* addressOf() { return nullptr; }
// The parameter must stay a reference: for a constant given by value the result points at the
// caller's own variable, and a copy made here would be gone on return. The pointer is good for as
// long as that variable lives, which in copyBorder and addBorder is until the frame has been
// built.
template <class Value>
const void* addressOf(const Value& value) {
    // The choice has to be made at compile time, since a plain number does not convert to a
    // pointer and the first branch would not compile for it. Taking the address in both cases
    // would compile, but for several channels it would fill the frame with the bytes of the
    // pointer instead of the constant.
    if constexpr (std::is_pointer_v<Value>) return value;
    else return &value;
}

// The calling form with two images. An export names only the kind and the layout; the rest is
// deduced from the arguments, so the same template serves the plain names and those ending in _L.
// Both images share the element type T, and nothing is converted between types. `value` is an
// empty pack for replicate, mirror and wrap, and holds one argument for a constant.
template <RvxiBorderType Kind, class Layout, class T, class Int, class AnySize, class... Value>
RvxStatus copyBorder(const T* pSrc, Int srcStep, AnySize srcSize, T* pDst, Int dstStep, AnySize dstSize, Int top,
                     Int left, Value... value) {
    // The inner braces fill BorderGeometry and BorderFill by position, so their fields must keep
    // their order. `top` goes before `left` there, and swapping two fields of the same type would
    // still compile. Braces also refuse a narrowing conversion, so a step or offset type that does
    // not fit the fields stops the build.
    return frameCopy({pSrc, srcStep}, {pDst, dstStep}, {srcSize, dstSize, top, left}, {Kind, addressOf(value...)},
                     kFormat<T, Layout>);
}

// The calling form with one image, whose pointer is the first pixel of the image inside the frame.
// There is a single step, as the image and its frame share the same rows. Passing the corner of
// the frame instead would put the whole result `top` rows too high and `left` pixels too far left.
template <RvxiBorderType Kind, class Layout, class T, class Int, class AnySize, class... Value>
RvxStatus addBorder(T* pSrcDst, Int srcDstStep, AnySize srcSize, AnySize dstSize, Int top, Int left, Value... value) {
    // This goes to frameInPlace directly, so a constant kind works in place here, which frameCopy
    // does not do for it.
    return frameInPlace({pSrcDst, srcDstStep}, {srcSize, dstSize, top, left}, {Kind, addressOf(value...)},
                        kFormat<T, Layout>);
}

}  // namespace

// For a row a b c with left = 2 and a destination 8 wide, a constant v gives v v a b c v v v. The
// rows above and below are filled with v over the full width, corners included.
RVX_EXPORT(rvxiCopyConstBorder_8u_C1R, copyBorder<rvxBorderConst, C1>);
RVX_EXPORT(rvxiCopyConstBorder_16u_C1R, copyBorder<rvxBorderConst, C1>);
RVX_EXPORT(rvxiCopyConstBorder_16s_C1R, copyBorder<rvxBorderConst, C1>);
RVX_EXPORT(rvxiCopyConstBorder_32s_C1R, copyBorder<rvxBorderConst, C1>);
RVX_EXPORT(rvxiCopyConstBorder_32f_C1R, copyBorder<rvxBorderConst, C1>);
// From here on the constant is passed by pointer, so a null one is possible and checkValue can
// fail.
RVX_EXPORT(rvxiCopyConstBorder_8u_C3R, copyBorder<rvxBorderConst, C3>);
RVX_EXPORT(rvxiCopyConstBorder_16u_C3R, copyBorder<rvxBorderConst, C3>);
RVX_EXPORT(rvxiCopyConstBorder_16s_C3R, copyBorder<rvxBorderConst, C3>);
RVX_EXPORT(rvxiCopyConstBorder_32s_C3R, copyBorder<rvxBorderConst, C3>);
RVX_EXPORT(rvxiCopyConstBorder_32f_C3R, copyBorder<rvxBorderConst, C3>);
RVX_EXPORT(rvxiCopyConstBorder_8u_C4R, copyBorder<rvxBorderConst, C4>);
RVX_EXPORT(rvxiCopyConstBorder_16u_C4R, copyBorder<rvxBorderConst, C4>);
RVX_EXPORT(rvxiCopyConstBorder_16s_C4R, copyBorder<rvxBorderConst, C4>);
RVX_EXPORT(rvxiCopyConstBorder_32s_C4R, copyBorder<rvxBorderConst, C4>);
RVX_EXPORT(rvxiCopyConstBorder_32f_C4R, copyBorder<rvxBorderConst, C4>);
RVX_EXPORT(rvxiCopyConstBorder_8u_AC4R, copyBorder<rvxBorderConst, AC4>);
RVX_EXPORT(rvxiCopyConstBorder_16u_AC4R, copyBorder<rvxBorderConst, AC4>);
RVX_EXPORT(rvxiCopyConstBorder_16s_AC4R, copyBorder<rvxBorderConst, AC4>);
RVX_EXPORT(rvxiCopyConstBorder_32s_AC4R, copyBorder<rvxBorderConst, AC4>);
RVX_EXPORT(rvxiCopyConstBorder_32f_AC4R, copyBorder<rvxBorderConst, AC4>);
// The same instantiations under the _L names; only the deduced types of steps, sizes and offsets
// can differ.
RVX_EXPORT(rvxiCopyConstBorder_8u_C1R_L, copyBorder<rvxBorderConst, C1>);
RVX_EXPORT(rvxiCopyConstBorder_16u_C1R_L, copyBorder<rvxBorderConst, C1>);
RVX_EXPORT(rvxiCopyConstBorder_16s_C1R_L, copyBorder<rvxBorderConst, C1>);
RVX_EXPORT(rvxiCopyConstBorder_32s_C1R_L, copyBorder<rvxBorderConst, C1>);
RVX_EXPORT(rvxiCopyConstBorder_32f_C1R_L, copyBorder<rvxBorderConst, C1>);
RVX_EXPORT(rvxiCopyConstBorder_8u_C3R_L, copyBorder<rvxBorderConst, C3>);
RVX_EXPORT(rvxiCopyConstBorder_16u_C3R_L, copyBorder<rvxBorderConst, C3>);
RVX_EXPORT(rvxiCopyConstBorder_16s_C3R_L, copyBorder<rvxBorderConst, C3>);
RVX_EXPORT(rvxiCopyConstBorder_32s_C3R_L, copyBorder<rvxBorderConst, C3>);
RVX_EXPORT(rvxiCopyConstBorder_32f_C3R_L, copyBorder<rvxBorderConst, C3>);
RVX_EXPORT(rvxiCopyConstBorder_8u_C4R_L, copyBorder<rvxBorderConst, C4>);
RVX_EXPORT(rvxiCopyConstBorder_16u_C4R_L, copyBorder<rvxBorderConst, C4>);
RVX_EXPORT(rvxiCopyConstBorder_16s_C4R_L, copyBorder<rvxBorderConst, C4>);
RVX_EXPORT(rvxiCopyConstBorder_32s_C4R_L, copyBorder<rvxBorderConst, C4>);
RVX_EXPORT(rvxiCopyConstBorder_32f_C4R_L, copyBorder<rvxBorderConst, C4>);
RVX_EXPORT(rvxiCopyConstBorder_8u_AC4R_L, copyBorder<rvxBorderConst, AC4>);
RVX_EXPORT(rvxiCopyConstBorder_16u_AC4R_L, copyBorder<rvxBorderConst, AC4>);
RVX_EXPORT(rvxiCopyConstBorder_16s_AC4R_L, copyBorder<rvxBorderConst, AC4>);
RVX_EXPORT(rvxiCopyConstBorder_32s_AC4R_L, copyBorder<rvxBorderConst, AC4>);
RVX_EXPORT(rvxiCopyConstBorder_32f_AC4R_L, copyBorder<rvxBorderConst, AC4>);
// In place, a constant border is offered under _L names alone. These go through addBorder, so the
// pointer is the image and not the corner.
RVX_EXPORT(rvxiCopyConstBorder_8u_C1IR_L, addBorder<rvxBorderConst, C1>);
RVX_EXPORT(rvxiCopyConstBorder_16u_C1IR_L, addBorder<rvxBorderConst, C1>);
RVX_EXPORT(rvxiCopyConstBorder_16s_C1IR_L, addBorder<rvxBorderConst, C1>);
RVX_EXPORT(rvxiCopyConstBorder_32s_C1IR_L, addBorder<rvxBorderConst, C1>);
RVX_EXPORT(rvxiCopyConstBorder_32f_C1IR_L, addBorder<rvxBorderConst, C1>);
RVX_EXPORT(rvxiCopyConstBorder_8u_C3IR_L, addBorder<rvxBorderConst, C3>);
RVX_EXPORT(rvxiCopyConstBorder_16u_C3IR_L, addBorder<rvxBorderConst, C3>);
RVX_EXPORT(rvxiCopyConstBorder_16s_C3IR_L, addBorder<rvxBorderConst, C3>);
RVX_EXPORT(rvxiCopyConstBorder_32s_C3IR_L, addBorder<rvxBorderConst, C3>);
RVX_EXPORT(rvxiCopyConstBorder_32f_C3IR_L, addBorder<rvxBorderConst, C3>);
RVX_EXPORT(rvxiCopyConstBorder_8u_C4IR_L, addBorder<rvxBorderConst, C4>);
RVX_EXPORT(rvxiCopyConstBorder_16u_C4IR_L, addBorder<rvxBorderConst, C4>);
RVX_EXPORT(rvxiCopyConstBorder_16s_C4IR_L, addBorder<rvxBorderConst, C4>);
RVX_EXPORT(rvxiCopyConstBorder_32s_C4IR_L, addBorder<rvxBorderConst, C4>);
RVX_EXPORT(rvxiCopyConstBorder_32f_C4IR_L, addBorder<rvxBorderConst, C4>);
RVX_EXPORT(rvxiCopyConstBorder_8u_AC4IR_L, addBorder<rvxBorderConst, AC4>);
RVX_EXPORT(rvxiCopyConstBorder_16u_AC4IR_L, addBorder<rvxBorderConst, AC4>);
RVX_EXPORT(rvxiCopyConstBorder_16s_AC4IR_L, addBorder<rvxBorderConst, AC4>);
RVX_EXPORT(rvxiCopyConstBorder_32s_AC4IR_L, addBorder<rvxBorderConst, AC4>);
RVX_EXPORT(rvxiCopyConstBorder_32f_AC4IR_L, addBorder<rvxBorderConst, AC4>);

// The outermost pixel is repeated: a b c with left = 2 and a destination 8 wide becomes a a a b c
// c c c. The sides are built before the rows above and below, which copy the first and last rows
// at full width, so each corner takes the value of the image's nearest corner pixel.
RVX_EXPORT(rvxiCopyReplicateBorder_8u_C1R, copyBorder<rvxBorderReplicate, C1>);
RVX_EXPORT(rvxiCopyReplicateBorder_16u_C1R, copyBorder<rvxBorderReplicate, C1>);
RVX_EXPORT(rvxiCopyReplicateBorder_16s_C1R, copyBorder<rvxBorderReplicate, C1>);
RVX_EXPORT(rvxiCopyReplicateBorder_32s_C1R, copyBorder<rvxBorderReplicate, C1>);
RVX_EXPORT(rvxiCopyReplicateBorder_32f_C1R, copyBorder<rvxBorderReplicate, C1>);
RVX_EXPORT(rvxiCopyReplicateBorder_8u_C3R, copyBorder<rvxBorderReplicate, C3>);
RVX_EXPORT(rvxiCopyReplicateBorder_16u_C3R, copyBorder<rvxBorderReplicate, C3>);
RVX_EXPORT(rvxiCopyReplicateBorder_16s_C3R, copyBorder<rvxBorderReplicate, C3>);
RVX_EXPORT(rvxiCopyReplicateBorder_32s_C3R, copyBorder<rvxBorderReplicate, C3>);
RVX_EXPORT(rvxiCopyReplicateBorder_32f_C3R, copyBorder<rvxBorderReplicate, C3>);
RVX_EXPORT(rvxiCopyReplicateBorder_8u_C4R, copyBorder<rvxBorderReplicate, C4>);
RVX_EXPORT(rvxiCopyReplicateBorder_16u_C4R, copyBorder<rvxBorderReplicate, C4>);
RVX_EXPORT(rvxiCopyReplicateBorder_16s_C4R, copyBorder<rvxBorderReplicate, C4>);
RVX_EXPORT(rvxiCopyReplicateBorder_32s_C4R, copyBorder<rvxBorderReplicate, C4>);
RVX_EXPORT(rvxiCopyReplicateBorder_32f_C4R, copyBorder<rvxBorderReplicate, C4>);
RVX_EXPORT(rvxiCopyReplicateBorder_8u_AC4R, copyBorder<rvxBorderReplicate, AC4>);
RVX_EXPORT(rvxiCopyReplicateBorder_16u_AC4R, copyBorder<rvxBorderReplicate, AC4>);
RVX_EXPORT(rvxiCopyReplicateBorder_16s_AC4R, copyBorder<rvxBorderReplicate, AC4>);
RVX_EXPORT(rvxiCopyReplicateBorder_32s_AC4R, copyBorder<rvxBorderReplicate, AC4>);
RVX_EXPORT(rvxiCopyReplicateBorder_32f_AC4R, copyBorder<rvxBorderReplicate, AC4>);
// Calling one of these does the same as calling the two-image form with equal pointers, except
// that there is no second step to pass.
RVX_EXPORT(rvxiCopyReplicateBorder_8u_C1IR, addBorder<rvxBorderReplicate, C1>);
RVX_EXPORT(rvxiCopyReplicateBorder_16u_C1IR, addBorder<rvxBorderReplicate, C1>);
RVX_EXPORT(rvxiCopyReplicateBorder_16s_C1IR, addBorder<rvxBorderReplicate, C1>);
RVX_EXPORT(rvxiCopyReplicateBorder_32s_C1IR, addBorder<rvxBorderReplicate, C1>);
RVX_EXPORT(rvxiCopyReplicateBorder_32f_C1IR, addBorder<rvxBorderReplicate, C1>);
RVX_EXPORT(rvxiCopyReplicateBorder_8u_C3IR, addBorder<rvxBorderReplicate, C3>);
RVX_EXPORT(rvxiCopyReplicateBorder_16u_C3IR, addBorder<rvxBorderReplicate, C3>);
RVX_EXPORT(rvxiCopyReplicateBorder_16s_C3IR, addBorder<rvxBorderReplicate, C3>);
RVX_EXPORT(rvxiCopyReplicateBorder_32s_C3IR, addBorder<rvxBorderReplicate, C3>);
RVX_EXPORT(rvxiCopyReplicateBorder_32f_C3IR, addBorder<rvxBorderReplicate, C3>);
RVX_EXPORT(rvxiCopyReplicateBorder_8u_C4IR, addBorder<rvxBorderReplicate, C4>);
RVX_EXPORT(rvxiCopyReplicateBorder_16u_C4IR, addBorder<rvxBorderReplicate, C4>);
RVX_EXPORT(rvxiCopyReplicateBorder_16s_C4IR, addBorder<rvxBorderReplicate, C4>);
RVX_EXPORT(rvxiCopyReplicateBorder_32s_C4IR, addBorder<rvxBorderReplicate, C4>);
RVX_EXPORT(rvxiCopyReplicateBorder_32f_C4IR, addBorder<rvxBorderReplicate, C4>);
RVX_EXPORT(rvxiCopyReplicateBorder_8u_AC4IR, addBorder<rvxBorderReplicate, AC4>);
RVX_EXPORT(rvxiCopyReplicateBorder_16u_AC4IR, addBorder<rvxBorderReplicate, AC4>);
RVX_EXPORT(rvxiCopyReplicateBorder_16s_AC4IR, addBorder<rvxBorderReplicate, AC4>);
RVX_EXPORT(rvxiCopyReplicateBorder_32s_AC4IR, addBorder<rvxBorderReplicate, AC4>);
RVX_EXPORT(rvxiCopyReplicateBorder_32f_AC4IR, addBorder<rvxBorderReplicate, AC4>);
// No constant is passed for this kind, so BorderFill carries a null pValue, which checkValue
// accepts.
RVX_EXPORT(rvxiCopyReplicateBorder_8u_C1R_L, copyBorder<rvxBorderReplicate, C1>);
RVX_EXPORT(rvxiCopyReplicateBorder_16u_C1R_L, copyBorder<rvxBorderReplicate, C1>);
RVX_EXPORT(rvxiCopyReplicateBorder_16s_C1R_L, copyBorder<rvxBorderReplicate, C1>);
RVX_EXPORT(rvxiCopyReplicateBorder_32s_C1R_L, copyBorder<rvxBorderReplicate, C1>);
RVX_EXPORT(rvxiCopyReplicateBorder_32f_C1R_L, copyBorder<rvxBorderReplicate, C1>);
RVX_EXPORT(rvxiCopyReplicateBorder_8u_C3R_L, copyBorder<rvxBorderReplicate, C3>);
RVX_EXPORT(rvxiCopyReplicateBorder_16u_C3R_L, copyBorder<rvxBorderReplicate, C3>);
RVX_EXPORT(rvxiCopyReplicateBorder_16s_C3R_L, copyBorder<rvxBorderReplicate, C3>);
RVX_EXPORT(rvxiCopyReplicateBorder_32s_C3R_L, copyBorder<rvxBorderReplicate, C3>);
RVX_EXPORT(rvxiCopyReplicateBorder_32f_C3R_L, copyBorder<rvxBorderReplicate, C3>);
RVX_EXPORT(rvxiCopyReplicateBorder_8u_C4R_L, copyBorder<rvxBorderReplicate, C4>);
RVX_EXPORT(rvxiCopyReplicateBorder_16u_C4R_L, copyBorder<rvxBorderReplicate, C4>);
RVX_EXPORT(rvxiCopyReplicateBorder_16s_C4R_L, copyBorder<rvxBorderReplicate, C4>);
RVX_EXPORT(rvxiCopyReplicateBorder_32s_C4R_L, copyBorder<rvxBorderReplicate, C4>);
RVX_EXPORT(rvxiCopyReplicateBorder_32f_C4R_L, copyBorder<rvxBorderReplicate, C4>);
RVX_EXPORT(rvxiCopyReplicateBorder_8u_AC4R_L, copyBorder<rvxBorderReplicate, AC4>);
RVX_EXPORT(rvxiCopyReplicateBorder_16u_AC4R_L, copyBorder<rvxBorderReplicate, AC4>);
RVX_EXPORT(rvxiCopyReplicateBorder_16s_AC4R_L, copyBorder<rvxBorderReplicate, AC4>);
RVX_EXPORT(rvxiCopyReplicateBorder_32s_AC4R_L, copyBorder<rvxBorderReplicate, AC4>);
RVX_EXPORT(rvxiCopyReplicateBorder_32f_AC4R_L, copyBorder<rvxBorderReplicate, AC4>);
RVX_EXPORT(rvxiCopyReplicateBorder_8u_C1IR_L, addBorder<rvxBorderReplicate, C1>);
RVX_EXPORT(rvxiCopyReplicateBorder_16u_C1IR_L, addBorder<rvxBorderReplicate, C1>);
RVX_EXPORT(rvxiCopyReplicateBorder_16s_C1IR_L, addBorder<rvxBorderReplicate, C1>);
RVX_EXPORT(rvxiCopyReplicateBorder_32s_C1IR_L, addBorder<rvxBorderReplicate, C1>);
RVX_EXPORT(rvxiCopyReplicateBorder_32f_C1IR_L, addBorder<rvxBorderReplicate, C1>);
RVX_EXPORT(rvxiCopyReplicateBorder_8u_C3IR_L, addBorder<rvxBorderReplicate, C3>);
RVX_EXPORT(rvxiCopyReplicateBorder_16u_C3IR_L, addBorder<rvxBorderReplicate, C3>);
RVX_EXPORT(rvxiCopyReplicateBorder_16s_C3IR_L, addBorder<rvxBorderReplicate, C3>);
RVX_EXPORT(rvxiCopyReplicateBorder_32s_C3IR_L, addBorder<rvxBorderReplicate, C3>);
RVX_EXPORT(rvxiCopyReplicateBorder_32f_C3IR_L, addBorder<rvxBorderReplicate, C3>);
RVX_EXPORT(rvxiCopyReplicateBorder_8u_C4IR_L, addBorder<rvxBorderReplicate, C4>);
RVX_EXPORT(rvxiCopyReplicateBorder_16u_C4IR_L, addBorder<rvxBorderReplicate, C4>);
RVX_EXPORT(rvxiCopyReplicateBorder_16s_C4IR_L, addBorder<rvxBorderReplicate, C4>);
RVX_EXPORT(rvxiCopyReplicateBorder_32s_C4IR_L, addBorder<rvxBorderReplicate, C4>);
RVX_EXPORT(rvxiCopyReplicateBorder_32f_C4IR_L, addBorder<rvxBorderReplicate, C4>);
RVX_EXPORT(rvxiCopyReplicateBorder_8u_AC4IR_L, addBorder<rvxBorderReplicate, AC4>);
RVX_EXPORT(rvxiCopyReplicateBorder_16u_AC4IR_L, addBorder<rvxBorderReplicate, AC4>);
RVX_EXPORT(rvxiCopyReplicateBorder_16s_AC4IR_L, addBorder<rvxBorderReplicate, AC4>);
RVX_EXPORT(rvxiCopyReplicateBorder_32s_AC4IR_L, addBorder<rvxBorderReplicate, AC4>);
RVX_EXPORT(rvxiCopyReplicateBorder_32f_AC4IR_L, addBorder<rvxBorderReplicate, AC4>);

// The image is reflected about its outermost pixel, which is not repeated: a b c with left = 2 and
// a destination 8 wide becomes c b a b c b a b. A frame wider than the image is built in several
// passes, each reflecting what is already there. An image one pixel wide or high has nothing
// beside the pivot to reflect, so extend repeats its single line in that direction.
RVX_EXPORT(rvxiCopyMirrorBorder_8u_C1R, copyBorder<rvxBorderMirror, C1>);
RVX_EXPORT(rvxiCopyMirrorBorder_16u_C1R, copyBorder<rvxBorderMirror, C1>);
RVX_EXPORT(rvxiCopyMirrorBorder_16s_C1R, copyBorder<rvxBorderMirror, C1>);
RVX_EXPORT(rvxiCopyMirrorBorder_32s_C1R, copyBorder<rvxBorderMirror, C1>);
RVX_EXPORT(rvxiCopyMirrorBorder_32f_C1R, copyBorder<rvxBorderMirror, C1>);
RVX_EXPORT(rvxiCopyMirrorBorder_8u_C3R, copyBorder<rvxBorderMirror, C3>);
RVX_EXPORT(rvxiCopyMirrorBorder_16u_C3R, copyBorder<rvxBorderMirror, C3>);
RVX_EXPORT(rvxiCopyMirrorBorder_16s_C3R, copyBorder<rvxBorderMirror, C3>);
RVX_EXPORT(rvxiCopyMirrorBorder_32s_C3R, copyBorder<rvxBorderMirror, C3>);
RVX_EXPORT(rvxiCopyMirrorBorder_32f_C3R, copyBorder<rvxBorderMirror, C3>);
RVX_EXPORT(rvxiCopyMirrorBorder_8u_C4R, copyBorder<rvxBorderMirror, C4>);
RVX_EXPORT(rvxiCopyMirrorBorder_16u_C4R, copyBorder<rvxBorderMirror, C4>);
RVX_EXPORT(rvxiCopyMirrorBorder_16s_C4R, copyBorder<rvxBorderMirror, C4>);
RVX_EXPORT(rvxiCopyMirrorBorder_32s_C4R, copyBorder<rvxBorderMirror, C4>);
RVX_EXPORT(rvxiCopyMirrorBorder_32f_C4R, copyBorder<rvxBorderMirror, C4>);
// There are no AC4 forms of the mirror kind, neither with two images nor in place.
RVX_EXPORT(rvxiCopyMirrorBorder_8u_C1IR, addBorder<rvxBorderMirror, C1>);
RVX_EXPORT(rvxiCopyMirrorBorder_16u_C1IR, addBorder<rvxBorderMirror, C1>);
RVX_EXPORT(rvxiCopyMirrorBorder_16s_C1IR, addBorder<rvxBorderMirror, C1>);
RVX_EXPORT(rvxiCopyMirrorBorder_32s_C1IR, addBorder<rvxBorderMirror, C1>);
RVX_EXPORT(rvxiCopyMirrorBorder_32f_C1IR, addBorder<rvxBorderMirror, C1>);
RVX_EXPORT(rvxiCopyMirrorBorder_8u_C3IR, addBorder<rvxBorderMirror, C3>);
RVX_EXPORT(rvxiCopyMirrorBorder_16u_C3IR, addBorder<rvxBorderMirror, C3>);
RVX_EXPORT(rvxiCopyMirrorBorder_16s_C3IR, addBorder<rvxBorderMirror, C3>);
RVX_EXPORT(rvxiCopyMirrorBorder_32s_C3IR, addBorder<rvxBorderMirror, C3>);
RVX_EXPORT(rvxiCopyMirrorBorder_32f_C3IR, addBorder<rvxBorderMirror, C3>);
RVX_EXPORT(rvxiCopyMirrorBorder_8u_C4IR, addBorder<rvxBorderMirror, C4>);
RVX_EXPORT(rvxiCopyMirrorBorder_16u_C4IR, addBorder<rvxBorderMirror, C4>);
RVX_EXPORT(rvxiCopyMirrorBorder_16s_C4IR, addBorder<rvxBorderMirror, C4>);
RVX_EXPORT(rvxiCopyMirrorBorder_32s_C4IR, addBorder<rvxBorderMirror, C4>);
RVX_EXPORT(rvxiCopyMirrorBorder_32f_C4IR, addBorder<rvxBorderMirror, C4>);
RVX_EXPORT(rvxiCopyMirrorBorder_8u_C1R_L, copyBorder<rvxBorderMirror, C1>);
RVX_EXPORT(rvxiCopyMirrorBorder_16u_C1R_L, copyBorder<rvxBorderMirror, C1>);
RVX_EXPORT(rvxiCopyMirrorBorder_16s_C1R_L, copyBorder<rvxBorderMirror, C1>);
RVX_EXPORT(rvxiCopyMirrorBorder_32s_C1R_L, copyBorder<rvxBorderMirror, C1>);
RVX_EXPORT(rvxiCopyMirrorBorder_32f_C1R_L, copyBorder<rvxBorderMirror, C1>);
RVX_EXPORT(rvxiCopyMirrorBorder_8u_C3R_L, copyBorder<rvxBorderMirror, C3>);
RVX_EXPORT(rvxiCopyMirrorBorder_16u_C3R_L, copyBorder<rvxBorderMirror, C3>);
RVX_EXPORT(rvxiCopyMirrorBorder_16s_C3R_L, copyBorder<rvxBorderMirror, C3>);
RVX_EXPORT(rvxiCopyMirrorBorder_32s_C3R_L, copyBorder<rvxBorderMirror, C3>);
RVX_EXPORT(rvxiCopyMirrorBorder_32f_C3R_L, copyBorder<rvxBorderMirror, C3>);
RVX_EXPORT(rvxiCopyMirrorBorder_8u_C4R_L, copyBorder<rvxBorderMirror, C4>);
RVX_EXPORT(rvxiCopyMirrorBorder_16u_C4R_L, copyBorder<rvxBorderMirror, C4>);
RVX_EXPORT(rvxiCopyMirrorBorder_16s_C4R_L, copyBorder<rvxBorderMirror, C4>);
RVX_EXPORT(rvxiCopyMirrorBorder_32s_C4R_L, copyBorder<rvxBorderMirror, C4>);
RVX_EXPORT(rvxiCopyMirrorBorder_32f_C4R_L, copyBorder<rvxBorderMirror, C4>);
// The frame is made from the image and from parts of the frame already built, so the image's own
// pixels are read and not rewritten.
RVX_EXPORT(rvxiCopyMirrorBorder_8u_C1IR_L, addBorder<rvxBorderMirror, C1>);
RVX_EXPORT(rvxiCopyMirrorBorder_16u_C1IR_L, addBorder<rvxBorderMirror, C1>);
RVX_EXPORT(rvxiCopyMirrorBorder_16s_C1IR_L, addBorder<rvxBorderMirror, C1>);
RVX_EXPORT(rvxiCopyMirrorBorder_32s_C1IR_L, addBorder<rvxBorderMirror, C1>);
RVX_EXPORT(rvxiCopyMirrorBorder_32f_C1IR_L, addBorder<rvxBorderMirror, C1>);
RVX_EXPORT(rvxiCopyMirrorBorder_8u_C3IR_L, addBorder<rvxBorderMirror, C3>);
RVX_EXPORT(rvxiCopyMirrorBorder_16u_C3IR_L, addBorder<rvxBorderMirror, C3>);
RVX_EXPORT(rvxiCopyMirrorBorder_16s_C3IR_L, addBorder<rvxBorderMirror, C3>);
RVX_EXPORT(rvxiCopyMirrorBorder_32s_C3IR_L, addBorder<rvxBorderMirror, C3>);
RVX_EXPORT(rvxiCopyMirrorBorder_32f_C3IR_L, addBorder<rvxBorderMirror, C3>);
RVX_EXPORT(rvxiCopyMirrorBorder_8u_C4IR_L, addBorder<rvxBorderMirror, C4>);
RVX_EXPORT(rvxiCopyMirrorBorder_16u_C4IR_L, addBorder<rvxBorderMirror, C4>);
RVX_EXPORT(rvxiCopyMirrorBorder_16s_C4IR_L, addBorder<rvxBorderMirror, C4>);
RVX_EXPORT(rvxiCopyMirrorBorder_32s_C4IR_L, addBorder<rvxBorderMirror, C4>);
RVX_EXPORT(rvxiCopyMirrorBorder_32f_C4IR_L, addBorder<rvxBorderMirror, C4>);

// The image repeats as tiles: a b c with left = 2 and a destination 8 wide becomes b c a b c a b
// c. On the left the tile is cut to its last two columns, so that it meets the image without a
// break. Wrap is offered for one channel of 32s and 32f only.
RVX_EXPORT(rvxiCopyWrapBorder_32s_C1R, copyBorder<kBorderWrap, C1>);
RVX_EXPORT(rvxiCopyWrapBorder_32f_C1R, copyBorder<kBorderWrap, C1>);
// Wrap in place by this route has one step to check. The two-image form with equal pointers ends
// in the same frameInPlace, but tests its source step first.
RVX_EXPORT(rvxiCopyWrapBorder_32s_C1IR, addBorder<kBorderWrap, C1>);
RVX_EXPORT(rvxiCopyWrapBorder_32f_C1IR, addBorder<kBorderWrap, C1>);
RVX_EXPORT(rvxiCopyWrapBorder_32s_C1R_L, copyBorder<kBorderWrap, C1>);
RVX_EXPORT(rvxiCopyWrapBorder_32f_C1R_L, copyBorder<kBorderWrap, C1>);
RVX_EXPORT(rvxiCopyWrapBorder_32s_C1IR_L, addBorder<kBorderWrap, C1>);
RVX_EXPORT(rvxiCopyWrapBorder_32f_C1IR_L, addBorder<kBorderWrap, C1>);

}  // namespace rvx
