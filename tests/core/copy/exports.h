// The exports of copying, filling, mirroring and swapping, in tables by their arguments.
#pragma once

#include <rvxip/copy.h>
#include <rvxip/fill.h>
#include <rvxip/mirror.h>

#include "cases.h"

namespace rvx::test {

// An entry belongs here if each colour byte b comes from source byte b modulo the source pixel
// size and a kept alpha stays, which is what the copy test expects of the whole table. That covers
// the layouts that drop or skip alpha and the two Dup exports. The test also picks
// rvxiCopy_32f_AC4C3R by name for its large shape, so that name has to match there. Being inline,
// the table is one object shared by the files that include it.
inline const std::vector<TwoImages<>> kColorCopies = {
    RVX_NAMED(rvxiCopy_8u_C1R),     RVX_NAMED(rvxiCopy_16u_C1R),    RVX_NAMED(rvxiCopy_16s_C1R),
    RVX_NAMED(rvxiCopy_32s_C1R),    RVX_NAMED(rvxiCopy_32f_C1R),    RVX_NAMED(rvxiCopy_8u_C3R),
    RVX_NAMED(rvxiCopy_16u_C3R),    RVX_NAMED(rvxiCopy_16s_C3R),    RVX_NAMED(rvxiCopy_32s_C3R),
    RVX_NAMED(rvxiCopy_32f_C3R),    RVX_NAMED(rvxiCopy_8u_C4R),     RVX_NAMED(rvxiCopy_16u_C4R),
    RVX_NAMED(rvxiCopy_16s_C4R),    RVX_NAMED(rvxiCopy_32s_C4R),    RVX_NAMED(rvxiCopy_32f_C4R),
    RVX_NAMED(rvxiCopy_8u_AC4R),    RVX_NAMED(rvxiCopy_16u_AC4R),   RVX_NAMED(rvxiCopy_16s_AC4R),
    RVX_NAMED(rvxiCopy_32s_AC4R),   RVX_NAMED(rvxiCopy_32f_AC4R),   RVX_NAMED(rvxiCopy_8u_C1R_L),
    RVX_NAMED(rvxiCopy_32f_C1R_L),  RVX_NAMED(rvxiCopy_8u_C3R_L),   RVX_NAMED(rvxiCopy_32f_C3R_L),
    RVX_NAMED(rvxiCopy_8u_C4R_L),   RVX_NAMED(rvxiCopy_32f_C4R_L),  RVX_NAMED(rvxiCopy_8u_AC4R_L),
    RVX_NAMED(rvxiCopy_32f_AC4R_L), RVX_NAMED(rvxiCopy_8u_AC4C3R),  RVX_NAMED(rvxiCopy_16u_AC4C3R),
    RVX_NAMED(rvxiCopy_16s_AC4C3R), RVX_NAMED(rvxiCopy_32s_AC4C3R), RVX_NAMED(rvxiCopy_32f_AC4C3R),
    RVX_NAMED(rvxiCopy_8u_C3AC4R),  RVX_NAMED(rvxiCopy_16u_C3AC4R), RVX_NAMED(rvxiCopy_16s_C3AC4R),
    RVX_NAMED(rvxiCopy_32s_C3AC4R), RVX_NAMED(rvxiCopy_32f_C3AC4R), RVX_NAMED(rvxiDup_8u_C1C3R),
    RVX_NAMED(rvxiDup_8u_C1C4R),
};

// These have the same signature as kColorCopies, so the compiler would accept them there, but they
// write one channel and leave the rest of the pixel. The caller passes pointers to the chosen
// channel, not to the pixel. For rvxiCopy_32f_C4CR and the last channel both pointers are 12 bytes
// in, and bytes 0 to 11 of each destination pixel stay.
inline const std::vector<TwoImages<>> kChannelCopies = {
    RVX_NAMED(rvxiCopy_8u_C3C1R),  RVX_NAMED(rvxiCopy_16u_C3C1R), RVX_NAMED(rvxiCopy_16s_C3C1R),
    RVX_NAMED(rvxiCopy_32s_C3C1R), RVX_NAMED(rvxiCopy_32f_C3C1R), RVX_NAMED(rvxiCopy_8u_C4C1R),
    RVX_NAMED(rvxiCopy_16u_C4C1R), RVX_NAMED(rvxiCopy_16s_C4C1R), RVX_NAMED(rvxiCopy_32s_C4C1R),
    RVX_NAMED(rvxiCopy_32f_C4C1R), RVX_NAMED(rvxiCopy_8u_C1C3R),  RVX_NAMED(rvxiCopy_16u_C1C3R),
    RVX_NAMED(rvxiCopy_16s_C1C3R), RVX_NAMED(rvxiCopy_32s_C1C3R), RVX_NAMED(rvxiCopy_32f_C1C3R),
    RVX_NAMED(rvxiCopy_8u_C1C4R),  RVX_NAMED(rvxiCopy_16u_C1C4R), RVX_NAMED(rvxiCopy_16s_C1C4R),
    RVX_NAMED(rvxiCopy_32s_C1C4R), RVX_NAMED(rvxiCopy_32f_C1C4R), RVX_NAMED(rvxiCopy_8u_C3CR),
    RVX_NAMED(rvxiCopy_16u_C3CR),  RVX_NAMED(rvxiCopy_16s_C3CR),  RVX_NAMED(rvxiCopy_32s_C3CR),
    RVX_NAMED(rvxiCopy_32f_C3CR),  RVX_NAMED(rvxiCopy_8u_C4CR),   RVX_NAMED(rvxiCopy_16u_C4CR),
    RVX_NAMED(rvxiCopy_16s_C4CR),  RVX_NAMED(rvxiCopy_32s_C4CR),  RVX_NAMED(rvxiCopy_32f_C4CR),
};

// The two further arguments are the mask and its step, which follow the size. The mask has one
// byte for each pixel whatever the element type, so its step is independent of both images. The
// AC4 entries keep alpha even where the mask selects the pixel.
inline const std::vector<TwoImages<AnyData, int>> kMaskedCopies = {
    RVX_NAMED(rvxiCopy_8u_C1MR),   RVX_NAMED(rvxiCopy_16u_C1MR),  RVX_NAMED(rvxiCopy_16s_C1MR),
    RVX_NAMED(rvxiCopy_32s_C1MR),  RVX_NAMED(rvxiCopy_32f_C1MR),  RVX_NAMED(rvxiCopy_8u_C3MR),
    RVX_NAMED(rvxiCopy_16u_C3MR),  RVX_NAMED(rvxiCopy_16s_C3MR),  RVX_NAMED(rvxiCopy_32s_C3MR),
    RVX_NAMED(rvxiCopy_32f_C3MR),  RVX_NAMED(rvxiCopy_8u_C4MR),   RVX_NAMED(rvxiCopy_16u_C4MR),
    RVX_NAMED(rvxiCopy_16s_C4MR),  RVX_NAMED(rvxiCopy_32s_C4MR),  RVX_NAMED(rvxiCopy_32f_C4MR),
    RVX_NAMED(rvxiCopy_8u_AC4MR),  RVX_NAMED(rvxiCopy_16u_AC4MR), RVX_NAMED(rvxiCopy_16s_AC4MR),
    RVX_NAMED(rvxiCopy_32s_AC4MR), RVX_NAMED(rvxiCopy_32f_AC4MR),
};

// The destination argument is an array of plane pointers, three for C3 and four for C4, and a
// single step applies to all planes. The order must stay that of kMerges, because the copy test
// takes entry i of both and reads the number of planes from the source layout here.
inline const std::vector<TwoImages<>> kSplits = {
    RVX_NAMED(rvxiCopy_8u_C3P3R),  RVX_NAMED(rvxiCopy_16u_C3P3R), RVX_NAMED(rvxiCopy_16s_C3P3R),
    RVX_NAMED(rvxiCopy_32s_C3P3R), RVX_NAMED(rvxiCopy_32f_C3P3R), RVX_NAMED(rvxiCopy_8u_C4P4R),
    RVX_NAMED(rvxiCopy_16u_C4P4R), RVX_NAMED(rvxiCopy_16s_C4P4R), RVX_NAMED(rvxiCopy_32s_C4P4R),
    RVX_NAMED(rvxiCopy_32f_C4P4R),
};

// Here the source argument is the array of plane pointers. Add, remove or move an entry together
// with its partner in kSplits: pairing 8u with 16u, for example, would merge two-byte elements out
// of planes made for one-byte ones.
inline const std::vector<TwoImages<>> kMerges = {
    RVX_NAMED(rvxiCopy_8u_P3C3R),  RVX_NAMED(rvxiCopy_16u_P3C3R), RVX_NAMED(rvxiCopy_16s_P3C3R),
    RVX_NAMED(rvxiCopy_32s_P3C3R), RVX_NAMED(rvxiCopy_32f_P3C3R), RVX_NAMED(rvxiCopy_8u_P4C4R),
    RVX_NAMED(rvxiCopy_16u_P4C4R), RVX_NAMED(rvxiCopy_16s_P4C4R), RVX_NAMED(rvxiCopy_32s_P4C4R),
    RVX_NAMED(rvxiCopy_32f_P4C4R),
};

/// Value, destination, its step, size and the rest.
template <class... Rest>
using Fill = AnyExport<AnyData, AnyData, int, AnySize, Rest...>;

// The five element types for each of the layouts C1, C3, C4 and AC4, with the layout changing
// slowest. There is no source image, so an expected pixel can depend only on the value and, for
// bytes that are kept, on the destination before the call.
inline const std::vector<Fill<>> kFills = {
    RVX_NAMED(rvxiSet_8u_C1R),   RVX_NAMED(rvxiSet_16u_C1R),  RVX_NAMED(rvxiSet_16s_C1R),  RVX_NAMED(rvxiSet_32s_C1R),
    RVX_NAMED(rvxiSet_32f_C1R),  RVX_NAMED(rvxiSet_8u_C3R),   RVX_NAMED(rvxiSet_16u_C3R),  RVX_NAMED(rvxiSet_16s_C3R),
    RVX_NAMED(rvxiSet_32s_C3R),  RVX_NAMED(rvxiSet_32f_C3R),  RVX_NAMED(rvxiSet_8u_C4R),   RVX_NAMED(rvxiSet_16u_C4R),
    RVX_NAMED(rvxiSet_16s_C4R),  RVX_NAMED(rvxiSet_32s_C4R),  RVX_NAMED(rvxiSet_32f_C4R),  RVX_NAMED(rvxiSet_8u_AC4R),
    RVX_NAMED(rvxiSet_16u_AC4R), RVX_NAMED(rvxiSet_16s_AC4R), RVX_NAMED(rvxiSet_32s_AC4R), RVX_NAMED(rvxiSet_32f_AC4R),
};

// The same layouts and element types as kFills, in the same order, with a mask and its step after
// the size. The added arguments make this another AnyExport type, so these cannot share a vector
// with the plain fills.
inline const std::vector<Fill<AnyData, int>> kMaskedFills = {
    RVX_NAMED(rvxiSet_8u_C1MR),   RVX_NAMED(rvxiSet_16u_C1MR),  RVX_NAMED(rvxiSet_16s_C1MR),
    RVX_NAMED(rvxiSet_32s_C1MR),  RVX_NAMED(rvxiSet_32f_C1MR),  RVX_NAMED(rvxiSet_8u_C3MR),
    RVX_NAMED(rvxiSet_16u_C3MR),  RVX_NAMED(rvxiSet_16s_C3MR),  RVX_NAMED(rvxiSet_32s_C3MR),
    RVX_NAMED(rvxiSet_32f_C3MR),  RVX_NAMED(rvxiSet_8u_C4MR),   RVX_NAMED(rvxiSet_16u_C4MR),
    RVX_NAMED(rvxiSet_16s_C4MR),  RVX_NAMED(rvxiSet_32s_C4MR),  RVX_NAMED(rvxiSet_32f_C4MR),
    RVX_NAMED(rvxiSet_8u_AC4MR),  RVX_NAMED(rvxiSet_16u_AC4MR), RVX_NAMED(rvxiSet_16s_AC4MR),
    RVX_NAMED(rvxiSet_32s_AC4MR), RVX_NAMED(rvxiSet_32f_AC4MR),
};

// The signature is that of kFills, so the type does not tell the two tables apart. Only layouts of
// several channels appear, as C1 has no other channel to leave alone. Keep new CR exports here,
// where a check need not expect the whole pixel to be filled.
inline const std::vector<Fill<>> kChannelFills = {
    RVX_NAMED(rvxiSet_8u_C3CR),  RVX_NAMED(rvxiSet_16u_C3CR), RVX_NAMED(rvxiSet_16s_C3CR), RVX_NAMED(rvxiSet_32s_C3CR),
    RVX_NAMED(rvxiSet_32f_C3CR), RVX_NAMED(rvxiSet_8u_C4CR),  RVX_NAMED(rvxiSet_16u_C4CR), RVX_NAMED(rvxiSet_16s_C4CR),
    RVX_NAMED(rvxiSet_32s_C4CR), RVX_NAMED(rvxiSet_32f_C4CR),
};

// The axis comes after the size as the only further argument, so one entry serves for all axes and
// a test has to loop over them. An expected pixel depends on the axis: in an image 3 wide, a
// mirror that reverses the columns takes x from 2 - x.
inline const std::vector<TwoImages<RvxiAxis>> kMirrors = {
    RVX_NAMED(rvxiMirror_8u_C1R),   RVX_NAMED(rvxiMirror_16u_C1R),  RVX_NAMED(rvxiMirror_16s_C1R),
    RVX_NAMED(rvxiMirror_32s_C1R),  RVX_NAMED(rvxiMirror_32f_C1R),  RVX_NAMED(rvxiMirror_8u_C3R),
    RVX_NAMED(rvxiMirror_16u_C3R),  RVX_NAMED(rvxiMirror_16s_C3R),  RVX_NAMED(rvxiMirror_32s_C3R),
    RVX_NAMED(rvxiMirror_32f_C3R),  RVX_NAMED(rvxiMirror_8u_C4R),   RVX_NAMED(rvxiMirror_16u_C4R),
    RVX_NAMED(rvxiMirror_16s_C4R),  RVX_NAMED(rvxiMirror_32s_C4R),  RVX_NAMED(rvxiMirror_32f_C4R),
    RVX_NAMED(rvxiMirror_8u_AC4R),  RVX_NAMED(rvxiMirror_16u_AC4R), RVX_NAMED(rvxiMirror_16s_AC4R),
    RVX_NAMED(rvxiMirror_32s_AC4R), RVX_NAMED(rvxiMirror_32f_AC4R),
};

// One image is both read and written, so there is a single pointer and step. A test must keep the
// pixels from before the call, because afterwards no source is left to compare with. The entries
// follow the order of kMirrors, so the same index gives the same layout and element type.
inline const std::vector<AnyExport<AnyData, int, AnySize, RvxiAxis>> kInPlaceMirrors = {
    RVX_NAMED(rvxiMirror_8u_C1IR),   RVX_NAMED(rvxiMirror_16u_C1IR),  RVX_NAMED(rvxiMirror_16s_C1IR),
    RVX_NAMED(rvxiMirror_32s_C1IR),  RVX_NAMED(rvxiMirror_32f_C1IR),  RVX_NAMED(rvxiMirror_8u_C3IR),
    RVX_NAMED(rvxiMirror_16u_C3IR),  RVX_NAMED(rvxiMirror_16s_C3IR),  RVX_NAMED(rvxiMirror_32s_C3IR),
    RVX_NAMED(rvxiMirror_32f_C3IR),  RVX_NAMED(rvxiMirror_8u_C4IR),   RVX_NAMED(rvxiMirror_16u_C4IR),
    RVX_NAMED(rvxiMirror_16s_C4IR),  RVX_NAMED(rvxiMirror_32s_C4IR),  RVX_NAMED(rvxiMirror_32f_C4IR),
    RVX_NAMED(rvxiMirror_8u_AC4IR),  RVX_NAMED(rvxiMirror_16u_AC4IR), RVX_NAMED(rvxiMirror_16s_AC4IR),
    RVX_NAMED(rvxiMirror_32s_AC4IR), RVX_NAMED(rvxiMirror_32f_AC4IR),
};

// The signature equals that of kColorCopies, but the pixel at (x, y) comes from (y, x), so the
// model there does not fit. Width and height change places: a source of 5 by 3 fills a destination
// of 3 by 5, and images of one shape serve for both only when square.
inline const std::vector<TwoImages<>> kTransposes = {
    RVX_NAMED(rvxiTranspose_8u_C1R),  RVX_NAMED(rvxiTranspose_16u_C1R), RVX_NAMED(rvxiTranspose_16s_C1R),
    RVX_NAMED(rvxiTranspose_32s_C1R), RVX_NAMED(rvxiTranspose_32f_C1R), RVX_NAMED(rvxiTranspose_8u_C3R),
    RVX_NAMED(rvxiTranspose_16u_C3R), RVX_NAMED(rvxiTranspose_16s_C3R), RVX_NAMED(rvxiTranspose_32s_C3R),
    RVX_NAMED(rvxiTranspose_32f_C3R), RVX_NAMED(rvxiTranspose_8u_C4R),  RVX_NAMED(rvxiTranspose_16u_C4R),
    RVX_NAMED(rvxiTranspose_16s_C4R), RVX_NAMED(rvxiTranspose_32s_C4R), RVX_NAMED(rvxiTranspose_32f_C4R),
};

// These follow the order of kTransposes, with one image, one step and one size. A transposed image
// has as many columns as the original had rows, so only a square one keeps its shape within the
// same rows.
inline const std::vector<AnyExport<AnyData, int, AnySize>> kInPlaceTransposes = {
    RVX_NAMED(rvxiTranspose_8u_C1IR),  RVX_NAMED(rvxiTranspose_16u_C1IR), RVX_NAMED(rvxiTranspose_16s_C1IR),
    RVX_NAMED(rvxiTranspose_32s_C1IR), RVX_NAMED(rvxiTranspose_32f_C1IR), RVX_NAMED(rvxiTranspose_8u_C3IR),
    RVX_NAMED(rvxiTranspose_16u_C3IR), RVX_NAMED(rvxiTranspose_16s_C3IR), RVX_NAMED(rvxiTranspose_32s_C3IR),
    RVX_NAMED(rvxiTranspose_32f_C3IR), RVX_NAMED(rvxiTranspose_8u_C4IR),  RVX_NAMED(rvxiTranspose_16u_C4IR),
    RVX_NAMED(rvxiTranspose_16s_C4IR), RVX_NAMED(rvxiTranspose_32s_C4IR), RVX_NAMED(rvxiTranspose_32f_C4IR),
};

// The last argument points to plain ints that give the channel order. The wrapper's type carries
// only the pointer, so the array has to live until the call returns. The C4C3 entries share the
// signature but have different pixel sizes on the two sides, so byte offsets must be taken
// separately for source and destination.
inline const std::vector<TwoImages<const int*>> kSwaps = {
    RVX_NAMED(rvxiSwapChannels_8u_C3R),    RVX_NAMED(rvxiSwapChannels_16u_C3R),   RVX_NAMED(rvxiSwapChannels_16s_C3R),
    RVX_NAMED(rvxiSwapChannels_32s_C3R),   RVX_NAMED(rvxiSwapChannels_32f_C3R),   RVX_NAMED(rvxiSwapChannels_8u_C4R),
    RVX_NAMED(rvxiSwapChannels_16u_C4R),   RVX_NAMED(rvxiSwapChannels_16s_C4R),   RVX_NAMED(rvxiSwapChannels_32s_C4R),
    RVX_NAMED(rvxiSwapChannels_32f_C4R),   RVX_NAMED(rvxiSwapChannels_8u_AC4R),   RVX_NAMED(rvxiSwapChannels_16u_AC4R),
    RVX_NAMED(rvxiSwapChannels_16s_AC4R),  RVX_NAMED(rvxiSwapChannels_32s_AC4R),  RVX_NAMED(rvxiSwapChannels_32f_AC4R),
    RVX_NAMED(rvxiSwapChannels_8u_C4C3R),  RVX_NAMED(rvxiSwapChannels_16u_C4C3R), RVX_NAMED(rvxiSwapChannels_16s_C4C3R),
    RVX_NAMED(rvxiSwapChannels_32s_C4C3R), RVX_NAMED(rvxiSwapChannels_32f_C4C3R),
};

// Three source channels cannot supply all four of the destination by themselves, and these exports
// take one more argument after the order. That makes their type differ from kSwaps, hence a table
// of their own, with one entry for each element type.
inline const std::vector<TwoImages<const int*, AnyData>> kWideningSwaps = {
    RVX_NAMED(rvxiSwapChannels_8u_C3C4R),  RVX_NAMED(rvxiSwapChannels_16u_C3C4R), RVX_NAMED(rvxiSwapChannels_16s_C3C4R),
    RVX_NAMED(rvxiSwapChannels_32s_C3C4R), RVX_NAMED(rvxiSwapChannels_32f_C3C4R),
};

// Only 8u is listed, with three and four channels. The order follows the size as in kSwaps, but
// the one image is overwritten, so expected channels must come from a copy made before the call.
inline const std::vector<AnyExport<AnyData, int, AnySize, const int*>> kInPlaceSwaps = {
    RVX_NAMED(rvxiSwapChannels_8u_C3IR),
    RVX_NAMED(rvxiSwapChannels_8u_C4IR),
};

}  // namespace rvx::test
