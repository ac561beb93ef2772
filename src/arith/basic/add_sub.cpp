/*
 * Binds the public addition and subtraction entry points to function templates, so no pixel is
 * touched here and all the work lies behind the templates. Each line joins one exported name to
 * one instantiation, chosen by operation (Add or Sub), by layout (C1, C3, C4 or AC4) and by
 * operands (two images or an image and a constant, with a separate destination or in place). The
 * pixel type is not among the template arguments, so it has to come from the signature declared
 * for the name. The entries share no state, and their order carries no meaning.
 */
#include <rvxip/add_sub.h>

#include "arith/basic/scaled.h"
#include "frame/export.h"

namespace rvx::arith {

// Angle brackets do not shield a comma from the preprocessor, so RVX_EXPORT receives three
// arguments here: the name, "twoImages<Add" and "C1>". The macro has to join the last two again,
// and a change to it must keep that working. As for the range, two bytes can add up to 510, which
// needs nine bits; a scale factor of 1 halves that to 255, the largest value that fits.
RVX_EXPORT(rvxiAdd_8u_C1RSfs, twoImages<Add, C1>);
// In place, the destination is also one of the operands, so a pixel's old value has to be read
// before the result is stored over it. The wrapper is a separate one because the caller passes one
// image fewer.
RVX_EXPORT(rvxiAdd_8u_C1IRSfs, twoImagesInPlace<Add, C1>);
// The name is a mere token to the compiler, so nothing on the line ties the C3 in it to the C3 in
// the template. The two have to be matched by hand whenever a line is copied.
RVX_EXPORT(rvxiAdd_8u_C3RSfs, twoImages<Add, C3>);
RVX_EXPORT(rvxiAdd_8u_C3IRSfs, twoImagesInPlace<Add, C3>);
RVX_EXPORT(rvxiAdd_8u_C4RSfs, twoImages<Add, C4>);
RVX_EXPORT(rvxiAdd_8u_C4IRSfs, twoImagesInPlace<Add, C4>);
// AC4 pixels have four channels in memory just as C4 pixels do, but the layout keeps the alpha
// channel of the destination. Binding this name to C4 would write the sum of the alphas as well,
// with no difference in image size or step to give it away.
RVX_EXPORT(rvxiAdd_8u_AC4RSfs, twoImages<Add, AC4>);
RVX_EXPORT(rvxiAdd_8u_AC4IRSfs, twoImagesInPlace<Add, AC4>);

// The template arguments are the same as in the 8u block, and only the exported signature turns
// them into 16-bit code. The largest sum is 65535 + 65535 = 131070, which a scale factor of 1
// brings to exactly 65535.
RVX_EXPORT(rvxiAdd_16u_C1RSfs, twoImages<Add, C1>);
RVX_EXPORT(rvxiAdd_16u_C1IRSfs, twoImagesInPlace<Add, C1>);
RVX_EXPORT(rvxiAdd_16u_C3RSfs, twoImages<Add, C3>);
RVX_EXPORT(rvxiAdd_16u_C3IRSfs, twoImagesInPlace<Add, C3>);
RVX_EXPORT(rvxiAdd_16u_C4RSfs, twoImages<Add, C4>);
RVX_EXPORT(rvxiAdd_16u_C4IRSfs, twoImagesInPlace<Add, C4>);
RVX_EXPORT(rvxiAdd_16u_AC4RSfs, twoImages<Add, AC4>);
RVX_EXPORT(rvxiAdd_16u_AC4IRSfs, twoImagesInPlace<Add, AC4>);

// Signed sums run from -65536 to 65534. Halved by a scale factor of 1 they run from -32768 to
// 32767, which is the whole range of 16s and no more.
RVX_EXPORT(rvxiAdd_16s_C1RSfs, twoImages<Add, C1>);
RVX_EXPORT(rvxiAdd_16s_C1IRSfs, twoImagesInPlace<Add, C1>);
RVX_EXPORT(rvxiAdd_16s_C3RSfs, twoImages<Add, C3>);
RVX_EXPORT(rvxiAdd_16s_C3IRSfs, twoImagesInPlace<Add, C3>);
RVX_EXPORT(rvxiAdd_16s_C4RSfs, twoImages<Add, C4>);
RVX_EXPORT(rvxiAdd_16s_C4IRSfs, twoImagesInPlace<Add, C4>);
RVX_EXPORT(rvxiAdd_16s_AC4RSfs, twoImages<Add, AC4>);
RVX_EXPORT(rvxiAdd_16s_AC4IRSfs, twoImagesInPlace<Add, AC4>);

// The float names lack the Sfs of the integer ones, since a float result needs no scaling to fit.
// They still use the same wrappers, which therefore have to cope with signatures both with and
// without a scale factor.
RVX_EXPORT(rvxiAdd_32f_C1R, twoImages<Add, C1>);
RVX_EXPORT(rvxiAdd_32f_C1IR, twoImagesInPlace<Add, C1>);
RVX_EXPORT(rvxiAdd_32f_C3R, twoImages<Add, C3>);
RVX_EXPORT(rvxiAdd_32f_C3IR, twoImagesInPlace<Add, C3>);
RVX_EXPORT(rvxiAdd_32f_C4R, twoImages<Add, C4>);
RVX_EXPORT(rvxiAdd_32f_C4IR, twoImagesInPlace<Add, C4>);
RVX_EXPORT(rvxiAdd_32f_AC4R, twoImages<Add, AC4>);
RVX_EXPORT(rvxiAdd_32f_AC4IR, twoImagesInPlace<Add, AC4>);

// The _L names repeat the list above with the same template arguments. Whatever sets them apart
// for the caller has to lie in their declared parameter types, so a change to Add reaches both
// sets, while a new type or layout needs a line in each.
RVX_EXPORT(rvxiAdd_8u_C1RSfs_L, twoImages<Add, C1>);
RVX_EXPORT(rvxiAdd_8u_C1IRSfs_L, twoImagesInPlace<Add, C1>);
RVX_EXPORT(rvxiAdd_8u_C3RSfs_L, twoImages<Add, C3>);
RVX_EXPORT(rvxiAdd_8u_C3IRSfs_L, twoImagesInPlace<Add, C3>);
RVX_EXPORT(rvxiAdd_8u_C4RSfs_L, twoImages<Add, C4>);
RVX_EXPORT(rvxiAdd_8u_C4IRSfs_L, twoImagesInPlace<Add, C4>);
RVX_EXPORT(rvxiAdd_8u_AC4RSfs_L, twoImages<Add, AC4>);
RVX_EXPORT(rvxiAdd_8u_AC4IRSfs_L, twoImagesInPlace<Add, AC4>);

RVX_EXPORT(rvxiAdd_16u_C1RSfs_L, twoImages<Add, C1>);
RVX_EXPORT(rvxiAdd_16u_C1IRSfs_L, twoImagesInPlace<Add, C1>);
RVX_EXPORT(rvxiAdd_16u_C3RSfs_L, twoImages<Add, C3>);
RVX_EXPORT(rvxiAdd_16u_C3IRSfs_L, twoImagesInPlace<Add, C3>);
RVX_EXPORT(rvxiAdd_16u_C4RSfs_L, twoImages<Add, C4>);
RVX_EXPORT(rvxiAdd_16u_C4IRSfs_L, twoImagesInPlace<Add, C4>);
RVX_EXPORT(rvxiAdd_16u_AC4RSfs_L, twoImages<Add, AC4>);
RVX_EXPORT(rvxiAdd_16u_AC4IRSfs_L, twoImagesInPlace<Add, AC4>);

RVX_EXPORT(rvxiAdd_16s_C1RSfs_L, twoImages<Add, C1>);
RVX_EXPORT(rvxiAdd_16s_C1IRSfs_L, twoImagesInPlace<Add, C1>);
RVX_EXPORT(rvxiAdd_16s_C3RSfs_L, twoImages<Add, C3>);
RVX_EXPORT(rvxiAdd_16s_C3IRSfs_L, twoImagesInPlace<Add, C3>);
RVX_EXPORT(rvxiAdd_16s_C4RSfs_L, twoImages<Add, C4>);
RVX_EXPORT(rvxiAdd_16s_C4IRSfs_L, twoImagesInPlace<Add, C4>);
RVX_EXPORT(rvxiAdd_16s_AC4RSfs_L, twoImages<Add, AC4>);
RVX_EXPORT(rvxiAdd_16s_AC4IRSfs_L, twoImagesInPlace<Add, AC4>);

// The _L list ends with the float forms, again without Sfs, so the suffix follows directly on R or
// IR. The name has to be spelled just as the public header declares it.
RVX_EXPORT(rvxiAdd_32f_C1R_L, twoImages<Add, C1>);
RVX_EXPORT(rvxiAdd_32f_C1IR_L, twoImagesInPlace<Add, C1>);
RVX_EXPORT(rvxiAdd_32f_C3R_L, twoImages<Add, C3>);
RVX_EXPORT(rvxiAdd_32f_C3IR_L, twoImagesInPlace<Add, C3>);
RVX_EXPORT(rvxiAdd_32f_C4R_L, twoImages<Add, C4>);
RVX_EXPORT(rvxiAdd_32f_C4IR_L, twoImagesInPlace<Add, C4>);
RVX_EXPORT(rvxiAdd_32f_AC4R_L, twoImages<Add, AC4>);
RVX_EXPORT(rvxiAdd_32f_AC4IR_L, twoImagesInPlace<Add, AC4>);

// Sub goes through the same wrappers as Add, but here the order of the operands matters. The order
// in which the wrapper hands over the two sources decides the sign of the result, so swapping them
// there would go unnoticed in Add and break Sub. For bytes the difference runs from -255 to 255,
// and the negative half has no 8u value at whatever scale factor.
RVX_EXPORT(rvxiSub_8u_C1RSfs, twoImages<Sub, C1>);
// In place, the image that is overwritten is one particular side of the subtraction. Which side it
// is has to agree with the public contract, as 10 - 3 and 3 - 10 differ.
RVX_EXPORT(rvxiSub_8u_C1IRSfs, twoImagesInPlace<Sub, C1>);
RVX_EXPORT(rvxiSub_8u_C3RSfs, twoImages<Sub, C3>);
RVX_EXPORT(rvxiSub_8u_C3IRSfs, twoImagesInPlace<Sub, C3>);
RVX_EXPORT(rvxiSub_8u_C4RSfs, twoImages<Sub, C4>);
RVX_EXPORT(rvxiSub_8u_C4IRSfs, twoImagesInPlace<Sub, C4>);
RVX_EXPORT(rvxiSub_8u_AC4RSfs, twoImages<Sub, AC4>);
RVX_EXPORT(rvxiSub_8u_AC4IRSfs, twoImagesInPlace<Sub, AC4>);

// Differences of 16u run from -65535 to 65535, so the intermediate needs a sign and 17 bits.
// Working in 16 bits without saturation would turn 0 - 1 into 65535.
RVX_EXPORT(rvxiSub_16u_C1RSfs, twoImages<Sub, C1>);
RVX_EXPORT(rvxiSub_16u_C1IRSfs, twoImagesInPlace<Sub, C1>);
RVX_EXPORT(rvxiSub_16u_C3RSfs, twoImages<Sub, C3>);
RVX_EXPORT(rvxiSub_16u_C3IRSfs, twoImagesInPlace<Sub, C3>);
RVX_EXPORT(rvxiSub_16u_C4RSfs, twoImages<Sub, C4>);
RVX_EXPORT(rvxiSub_16u_C4IRSfs, twoImagesInPlace<Sub, C4>);
RVX_EXPORT(rvxiSub_16u_AC4RSfs, twoImages<Sub, AC4>);
RVX_EXPORT(rvxiSub_16u_AC4IRSfs, twoImagesInPlace<Sub, AC4>);

// The widest signed difference is 32767 - (-32768) = 65535. Unlike the sums, it is not sure to fit
// at a scale factor of 1: half of it is 32767.5, which rounds to 32768 when rounded up. A scale
// factor of 2 gives 16383.75, well within the range.
RVX_EXPORT(rvxiSub_16s_C1RSfs, twoImages<Sub, C1>);
RVX_EXPORT(rvxiSub_16s_C1IRSfs, twoImagesInPlace<Sub, C1>);
RVX_EXPORT(rvxiSub_16s_C3RSfs, twoImages<Sub, C3>);
RVX_EXPORT(rvxiSub_16s_C3IRSfs, twoImagesInPlace<Sub, C3>);
RVX_EXPORT(rvxiSub_16s_C4RSfs, twoImages<Sub, C4>);
RVX_EXPORT(rvxiSub_16s_C4IRSfs, twoImagesInPlace<Sub, C4>);
RVX_EXPORT(rvxiSub_16s_AC4RSfs, twoImages<Sub, AC4>);
RVX_EXPORT(rvxiSub_16s_AC4IRSfs, twoImagesInPlace<Sub, AC4>);

// A float difference may be negative and still be stored as it is, so the limits of the unsigned
// forms do not arise here.
RVX_EXPORT(rvxiSub_32f_C1R, twoImages<Sub, C1>);
RVX_EXPORT(rvxiSub_32f_C1IR, twoImagesInPlace<Sub, C1>);
RVX_EXPORT(rvxiSub_32f_C3R, twoImages<Sub, C3>);
RVX_EXPORT(rvxiSub_32f_C3IR, twoImagesInPlace<Sub, C3>);
RVX_EXPORT(rvxiSub_32f_C4R, twoImages<Sub, C4>);
RVX_EXPORT(rvxiSub_32f_C4IR, twoImagesInPlace<Sub, C4>);
RVX_EXPORT(rvxiSub_32f_AC4R, twoImages<Sub, AC4>);
RVX_EXPORT(rvxiSub_32f_AC4IR, twoImagesInPlace<Sub, AC4>);

// As with Add, the _L set names the same instantiations as the set before it, and the two have to
// be kept in step.
RVX_EXPORT(rvxiSub_8u_C1RSfs_L, twoImages<Sub, C1>);
RVX_EXPORT(rvxiSub_8u_C1IRSfs_L, twoImagesInPlace<Sub, C1>);
RVX_EXPORT(rvxiSub_8u_C3RSfs_L, twoImages<Sub, C3>);
RVX_EXPORT(rvxiSub_8u_C3IRSfs_L, twoImagesInPlace<Sub, C3>);
RVX_EXPORT(rvxiSub_8u_C4RSfs_L, twoImages<Sub, C4>);
RVX_EXPORT(rvxiSub_8u_C4IRSfs_L, twoImagesInPlace<Sub, C4>);
RVX_EXPORT(rvxiSub_8u_AC4RSfs_L, twoImages<Sub, AC4>);
RVX_EXPORT(rvxiSub_8u_AC4IRSfs_L, twoImagesInPlace<Sub, AC4>);

RVX_EXPORT(rvxiSub_16u_C1RSfs_L, twoImages<Sub, C1>);
RVX_EXPORT(rvxiSub_16u_C1IRSfs_L, twoImagesInPlace<Sub, C1>);
RVX_EXPORT(rvxiSub_16u_C3RSfs_L, twoImages<Sub, C3>);
RVX_EXPORT(rvxiSub_16u_C3IRSfs_L, twoImagesInPlace<Sub, C3>);
RVX_EXPORT(rvxiSub_16u_C4RSfs_L, twoImages<Sub, C4>);
RVX_EXPORT(rvxiSub_16u_C4IRSfs_L, twoImagesInPlace<Sub, C4>);
RVX_EXPORT(rvxiSub_16u_AC4RSfs_L, twoImages<Sub, AC4>);
RVX_EXPORT(rvxiSub_16u_AC4IRSfs_L, twoImagesInPlace<Sub, AC4>);

RVX_EXPORT(rvxiSub_16s_C1RSfs_L, twoImages<Sub, C1>);
RVX_EXPORT(rvxiSub_16s_C1IRSfs_L, twoImagesInPlace<Sub, C1>);
RVX_EXPORT(rvxiSub_16s_C3RSfs_L, twoImages<Sub, C3>);
RVX_EXPORT(rvxiSub_16s_C3IRSfs_L, twoImagesInPlace<Sub, C3>);
RVX_EXPORT(rvxiSub_16s_C4RSfs_L, twoImages<Sub, C4>);
RVX_EXPORT(rvxiSub_16s_C4IRSfs_L, twoImagesInPlace<Sub, C4>);
RVX_EXPORT(rvxiSub_16s_AC4RSfs_L, twoImages<Sub, AC4>);
RVX_EXPORT(rvxiSub_16s_AC4IRSfs_L, twoImagesInPlace<Sub, AC4>);

RVX_EXPORT(rvxiSub_32f_C1R_L, twoImages<Sub, C1>);
RVX_EXPORT(rvxiSub_32f_C1IR_L, twoImagesInPlace<Sub, C1>);
RVX_EXPORT(rvxiSub_32f_C3R_L, twoImages<Sub, C3>);
RVX_EXPORT(rvxiSub_32f_C3IR_L, twoImagesInPlace<Sub, C3>);
RVX_EXPORT(rvxiSub_32f_C4R_L, twoImages<Sub, C4>);
RVX_EXPORT(rvxiSub_32f_C4IR_L, twoImagesInPlace<Sub, C4>);
RVX_EXPORT(rvxiSub_32f_AC4R_L, twoImages<Sub, AC4>);
RVX_EXPORT(rvxiSub_32f_AC4IR_L, twoImagesInPlace<Sub, AC4>);

// From here on the second operand is a constant instead of an image. DivC uses the same
// withConstant wrapper, and its run functions show the form in which an operation gets the values:
// as Constants<T, Period>, in the type of the pixels, next to the rows of the source.
RVX_EXPORT(rvxiAddC_8u_C1RSfs, withConstant<Add, C1>);
// Only the image is overwritten in place. The constant stays the same for the whole call, so the
// result of one pixel does not feed into the next.
RVX_EXPORT(rvxiAddC_8u_C1IRSfs, withConstantInPlace<Add, C1>);
RVX_EXPORT(rvxiAddC_8u_C3RSfs, withConstant<Add, C3>);
RVX_EXPORT(rvxiAddC_8u_C3IRSfs, withConstantInPlace<Add, C3>);
RVX_EXPORT(rvxiAddC_8u_C4RSfs, withConstant<Add, C4>);
RVX_EXPORT(rvxiAddC_8u_C4IRSfs, withConstantInPlace<Add, C4>);
// With AC4 the constants concern the colour channels, as alpha is kept. With C4 the fourth channel
// is changed too, so the two layouts are not interchangeable even where the colour constants
// agree.
RVX_EXPORT(rvxiAddC_8u_AC4RSfs, withConstant<Add, AC4>);
RVX_EXPORT(rvxiAddC_8u_AC4IRSfs, withConstantInPlace<Add, AC4>);

// An unsigned constant cannot be negative, so AddC can only raise a 16u pixel before scaling.
// Lowering one takes SubC.
RVX_EXPORT(rvxiAddC_16u_C1RSfs, withConstant<Add, C1>);
RVX_EXPORT(rvxiAddC_16u_C1IRSfs, withConstantInPlace<Add, C1>);
RVX_EXPORT(rvxiAddC_16u_C3RSfs, withConstant<Add, C3>);
RVX_EXPORT(rvxiAddC_16u_C3IRSfs, withConstantInPlace<Add, C3>);
RVX_EXPORT(rvxiAddC_16u_C4RSfs, withConstant<Add, C4>);
RVX_EXPORT(rvxiAddC_16u_C4IRSfs, withConstantInPlace<Add, C4>);
RVX_EXPORT(rvxiAddC_16u_AC4RSfs, withConstant<Add, AC4>);
RVX_EXPORT(rvxiAddC_16u_AC4IRSfs, withConstantInPlace<Add, AC4>);

// Here the constant may be negative, and adding -5 gives the same as subtracting 5. That holds for
// all constants but one: the opposite of -32768 is 32768, which 16s cannot hold.
RVX_EXPORT(rvxiAddC_16s_C1RSfs, withConstant<Add, C1>);
RVX_EXPORT(rvxiAddC_16s_C1IRSfs, withConstantInPlace<Add, C1>);
RVX_EXPORT(rvxiAddC_16s_C3RSfs, withConstant<Add, C3>);
RVX_EXPORT(rvxiAddC_16s_C3IRSfs, withConstantInPlace<Add, C3>);
RVX_EXPORT(rvxiAddC_16s_C4RSfs, withConstant<Add, C4>);
RVX_EXPORT(rvxiAddC_16s_C4IRSfs, withConstantInPlace<Add, C4>);
RVX_EXPORT(rvxiAddC_16s_AC4RSfs, withConstant<Add, AC4>);
RVX_EXPORT(rvxiAddC_16s_AC4IRSfs, withConstantInPlace<Add, AC4>);

// Float addition rounds to 24 significant bits, so a small constant can vanish next to a large
// pixel: 16777216 + 1 gives 16777216 when rounding to nearest.
RVX_EXPORT(rvxiAddC_32f_C1R, withConstant<Add, C1>);
RVX_EXPORT(rvxiAddC_32f_C1IR, withConstantInPlace<Add, C1>);
RVX_EXPORT(rvxiAddC_32f_C3R, withConstant<Add, C3>);
RVX_EXPORT(rvxiAddC_32f_C3IR, withConstantInPlace<Add, C3>);
RVX_EXPORT(rvxiAddC_32f_C4R, withConstant<Add, C4>);
RVX_EXPORT(rvxiAddC_32f_C4IR, withConstantInPlace<Add, C4>);
RVX_EXPORT(rvxiAddC_32f_AC4R, withConstant<Add, AC4>);
RVX_EXPORT(rvxiAddC_32f_AC4IR, withConstantInPlace<Add, AC4>);

// These _L entries again pair each name with the instantiation of its counterpart without the
// suffix, so neither set has arithmetic of its own.
RVX_EXPORT(rvxiAddC_8u_C1RSfs_L, withConstant<Add, C1>);
RVX_EXPORT(rvxiAddC_8u_C1IRSfs_L, withConstantInPlace<Add, C1>);
RVX_EXPORT(rvxiAddC_8u_C3RSfs_L, withConstant<Add, C3>);
RVX_EXPORT(rvxiAddC_8u_C3IRSfs_L, withConstantInPlace<Add, C3>);
RVX_EXPORT(rvxiAddC_8u_C4RSfs_L, withConstant<Add, C4>);
RVX_EXPORT(rvxiAddC_8u_C4IRSfs_L, withConstantInPlace<Add, C4>);
RVX_EXPORT(rvxiAddC_8u_AC4RSfs_L, withConstant<Add, AC4>);
RVX_EXPORT(rvxiAddC_8u_AC4IRSfs_L, withConstantInPlace<Add, AC4>);

RVX_EXPORT(rvxiAddC_16u_C1RSfs_L, withConstant<Add, C1>);
RVX_EXPORT(rvxiAddC_16u_C1IRSfs_L, withConstantInPlace<Add, C1>);
RVX_EXPORT(rvxiAddC_16u_C3RSfs_L, withConstant<Add, C3>);
RVX_EXPORT(rvxiAddC_16u_C3IRSfs_L, withConstantInPlace<Add, C3>);
RVX_EXPORT(rvxiAddC_16u_C4RSfs_L, withConstant<Add, C4>);
RVX_EXPORT(rvxiAddC_16u_C4IRSfs_L, withConstantInPlace<Add, C4>);
RVX_EXPORT(rvxiAddC_16u_AC4RSfs_L, withConstant<Add, AC4>);
RVX_EXPORT(rvxiAddC_16u_AC4IRSfs_L, withConstantInPlace<Add, AC4>);

RVX_EXPORT(rvxiAddC_16s_C1RSfs_L, withConstant<Add, C1>);
RVX_EXPORT(rvxiAddC_16s_C1IRSfs_L, withConstantInPlace<Add, C1>);
RVX_EXPORT(rvxiAddC_16s_C3RSfs_L, withConstant<Add, C3>);
RVX_EXPORT(rvxiAddC_16s_C3IRSfs_L, withConstantInPlace<Add, C3>);
RVX_EXPORT(rvxiAddC_16s_C4RSfs_L, withConstant<Add, C4>);
RVX_EXPORT(rvxiAddC_16s_C4IRSfs_L, withConstantInPlace<Add, C4>);
RVX_EXPORT(rvxiAddC_16s_AC4RSfs_L, withConstant<Add, AC4>);
RVX_EXPORT(rvxiAddC_16s_AC4IRSfs_L, withConstantInPlace<Add, AC4>);

RVX_EXPORT(rvxiAddC_32f_C1R_L, withConstant<Add, C1>);
RVX_EXPORT(rvxiAddC_32f_C1IR_L, withConstantInPlace<Add, C1>);
RVX_EXPORT(rvxiAddC_32f_C3R_L, withConstant<Add, C3>);
RVX_EXPORT(rvxiAddC_32f_C3IR_L, withConstantInPlace<Add, C3>);
RVX_EXPORT(rvxiAddC_32f_C4R_L, withConstant<Add, C4>);
RVX_EXPORT(rvxiAddC_32f_C4IR_L, withConstantInPlace<Add, C4>);
RVX_EXPORT(rvxiAddC_32f_AC4R_L, withConstant<Add, AC4>);
RVX_EXPORT(rvxiAddC_32f_AC4IR_L, withConstantInPlace<Add, AC4>);

// Sub with a constant has two distinct operands, an image and a value, and the wrapper fixes which
// is which. Since withConstant also serves Add, where the order makes no difference, tests of AddC
// alone would not reveal a swap.
RVX_EXPORT(rvxiSubC_8u_C1RSfs, withConstant<Sub, C1>);
RVX_EXPORT(rvxiSubC_8u_C1IRSfs, withConstantInPlace<Sub, C1>);
RVX_EXPORT(rvxiSubC_8u_C3RSfs, withConstant<Sub, C3>);
RVX_EXPORT(rvxiSubC_8u_C3IRSfs, withConstantInPlace<Sub, C3>);
RVX_EXPORT(rvxiSubC_8u_C4RSfs, withConstant<Sub, C4>);
RVX_EXPORT(rvxiSubC_8u_C4IRSfs, withConstantInPlace<Sub, C4>);
RVX_EXPORT(rvxiSubC_8u_AC4RSfs, withConstant<Sub, AC4>);
RVX_EXPORT(rvxiSubC_8u_AC4IRSfs, withConstantInPlace<Sub, AC4>);

// A constant larger than the pixel gives a negative difference, such as 100 - 300 = -200, which
// 16u cannot express. Scaling shrinks it but does not change its sign.
RVX_EXPORT(rvxiSubC_16u_C1RSfs, withConstant<Sub, C1>);
RVX_EXPORT(rvxiSubC_16u_C1IRSfs, withConstantInPlace<Sub, C1>);
RVX_EXPORT(rvxiSubC_16u_C3RSfs, withConstant<Sub, C3>);
RVX_EXPORT(rvxiSubC_16u_C3IRSfs, withConstantInPlace<Sub, C3>);
RVX_EXPORT(rvxiSubC_16u_C4RSfs, withConstant<Sub, C4>);
RVX_EXPORT(rvxiSubC_16u_C4IRSfs, withConstantInPlace<Sub, C4>);
RVX_EXPORT(rvxiSubC_16u_AC4RSfs, withConstant<Sub, AC4>);
RVX_EXPORT(rvxiSubC_16u_AC4IRSfs, withConstantInPlace<Sub, AC4>);

// Subtracting a negative constant raises the pixel, so both ends of the 16s range can be passed:
// 32767 - (-1) = 32768 and -32768 - 1 = -32769.
RVX_EXPORT(rvxiSubC_16s_C1RSfs, withConstant<Sub, C1>);
RVX_EXPORT(rvxiSubC_16s_C1IRSfs, withConstantInPlace<Sub, C1>);
RVX_EXPORT(rvxiSubC_16s_C3RSfs, withConstant<Sub, C3>);
RVX_EXPORT(rvxiSubC_16s_C3IRSfs, withConstantInPlace<Sub, C3>);
RVX_EXPORT(rvxiSubC_16s_C4RSfs, withConstant<Sub, C4>);
RVX_EXPORT(rvxiSubC_16s_C4IRSfs, withConstantInPlace<Sub, C4>);
RVX_EXPORT(rvxiSubC_16s_AC4RSfs, withConstant<Sub, AC4>);
RVX_EXPORT(rvxiSubC_16s_AC4IRSfs, withConstantInPlace<Sub, AC4>);

// In floating point x - c and x + (-c) round alike, so for ordinary numbers these agree with AddC
// given the negated constant.
RVX_EXPORT(rvxiSubC_32f_C1R, withConstant<Sub, C1>);
RVX_EXPORT(rvxiSubC_32f_C1IR, withConstantInPlace<Sub, C1>);
RVX_EXPORT(rvxiSubC_32f_C3R, withConstant<Sub, C3>);
RVX_EXPORT(rvxiSubC_32f_C3IR, withConstantInPlace<Sub, C3>);
RVX_EXPORT(rvxiSubC_32f_C4R, withConstant<Sub, C4>);
RVX_EXPORT(rvxiSubC_32f_C4IR, withConstantInPlace<Sub, C4>);
RVX_EXPORT(rvxiSubC_32f_AC4R, withConstant<Sub, AC4>);
RVX_EXPORT(rvxiSubC_32f_AC4IR, withConstantInPlace<Sub, AC4>);

// The last set completes the pattern: each of the four operations appears with and without _L, for
// four pixel types and four layouts, with a separate destination and in place.
RVX_EXPORT(rvxiSubC_8u_C1RSfs_L, withConstant<Sub, C1>);
RVX_EXPORT(rvxiSubC_8u_C1IRSfs_L, withConstantInPlace<Sub, C1>);
RVX_EXPORT(rvxiSubC_8u_C3RSfs_L, withConstant<Sub, C3>);
RVX_EXPORT(rvxiSubC_8u_C3IRSfs_L, withConstantInPlace<Sub, C3>);
RVX_EXPORT(rvxiSubC_8u_C4RSfs_L, withConstant<Sub, C4>);
RVX_EXPORT(rvxiSubC_8u_C4IRSfs_L, withConstantInPlace<Sub, C4>);
RVX_EXPORT(rvxiSubC_8u_AC4RSfs_L, withConstant<Sub, AC4>);
RVX_EXPORT(rvxiSubC_8u_AC4IRSfs_L, withConstantInPlace<Sub, AC4>);

RVX_EXPORT(rvxiSubC_16u_C1RSfs_L, withConstant<Sub, C1>);
RVX_EXPORT(rvxiSubC_16u_C1IRSfs_L, withConstantInPlace<Sub, C1>);
RVX_EXPORT(rvxiSubC_16u_C3RSfs_L, withConstant<Sub, C3>);
RVX_EXPORT(rvxiSubC_16u_C3IRSfs_L, withConstantInPlace<Sub, C3>);
RVX_EXPORT(rvxiSubC_16u_C4RSfs_L, withConstant<Sub, C4>);
RVX_EXPORT(rvxiSubC_16u_C4IRSfs_L, withConstantInPlace<Sub, C4>);
RVX_EXPORT(rvxiSubC_16u_AC4RSfs_L, withConstant<Sub, AC4>);
RVX_EXPORT(rvxiSubC_16u_AC4IRSfs_L, withConstantInPlace<Sub, AC4>);

RVX_EXPORT(rvxiSubC_16s_C1RSfs_L, withConstant<Sub, C1>);
RVX_EXPORT(rvxiSubC_16s_C1IRSfs_L, withConstantInPlace<Sub, C1>);
RVX_EXPORT(rvxiSubC_16s_C3RSfs_L, withConstant<Sub, C3>);
RVX_EXPORT(rvxiSubC_16s_C3IRSfs_L, withConstantInPlace<Sub, C3>);
RVX_EXPORT(rvxiSubC_16s_C4RSfs_L, withConstant<Sub, C4>);
RVX_EXPORT(rvxiSubC_16s_C4IRSfs_L, withConstantInPlace<Sub, C4>);
RVX_EXPORT(rvxiSubC_16s_AC4RSfs_L, withConstant<Sub, AC4>);
RVX_EXPORT(rvxiSubC_16s_AC4IRSfs_L, withConstantInPlace<Sub, AC4>);

RVX_EXPORT(rvxiSubC_32f_C1R_L, withConstant<Sub, C1>);
RVX_EXPORT(rvxiSubC_32f_C1IR_L, withConstantInPlace<Sub, C1>);
RVX_EXPORT(rvxiSubC_32f_C3R_L, withConstant<Sub, C3>);
RVX_EXPORT(rvxiSubC_32f_C3IR_L, withConstantInPlace<Sub, C3>);
RVX_EXPORT(rvxiSubC_32f_C4R_L, withConstant<Sub, C4>);
RVX_EXPORT(rvxiSubC_32f_C4IR_L, withConstantInPlace<Sub, C4>);
RVX_EXPORT(rvxiSubC_32f_AC4R_L, withConstant<Sub, AC4>);
RVX_EXPORT(rvxiSubC_32f_AC4IR_L, withConstantInPlace<Sub, AC4>);

}  // namespace rvx::arith
