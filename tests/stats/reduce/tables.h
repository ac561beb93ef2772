// The reductions of each element type, as the tests call them.
#pragma once

#include <rvxip/norm.h>
#include <rvxip/statistics.h>

#include "reduction.h"

namespace rvx::test {

/// Norms of one image, of a difference, and relative, of each layout.
inline const Reductions<uint8_t> kNorms8u = {
    RVX_NAMED(rvxiNormDiff_Inf_8u_C1R), RVX_NAMED(rvxiNormDiff_L1_8u_C1R), RVX_NAMED(rvxiNormDiff_L2_8u_C1R),
    RVX_NAMED(rvxiNormRel_Inf_8u_C1R),  RVX_NAMED(rvxiNormRel_L1_8u_C1R),  RVX_NAMED(rvxiNormRel_L2_8u_C1R),
    RVX_NAMED(rvxiNorm_Inf_8u_C1R),     RVX_NAMED(rvxiNorm_L1_8u_C1R),     RVX_NAMED(rvxiNorm_L2_8u_C1R),
    RVX_NAMED(rvxiNormDiff_Inf_8u_C3R), RVX_NAMED(rvxiNormDiff_L1_8u_C3R), RVX_NAMED(rvxiNormDiff_L2_8u_C3R),
    RVX_NAMED(rvxiNormRel_Inf_8u_C3R),  RVX_NAMED(rvxiNormRel_L1_8u_C3R),  RVX_NAMED(rvxiNormRel_L2_8u_C3R),
    RVX_NAMED(rvxiNorm_Inf_8u_C3R),     RVX_NAMED(rvxiNorm_L1_8u_C3R),     RVX_NAMED(rvxiNorm_L2_8u_C3R),
    RVX_NAMED(rvxiNormDiff_Inf_8u_C4R), RVX_NAMED(rvxiNormDiff_L1_8u_C4R), RVX_NAMED(rvxiNormDiff_L2_8u_C4R),
    RVX_NAMED(rvxiNormRel_Inf_8u_C4R),  RVX_NAMED(rvxiNormRel_L1_8u_C4R),  RVX_NAMED(rvxiNormRel_L2_8u_C4R),
    RVX_NAMED(rvxiNorm_Inf_8u_C4R),     RVX_NAMED(rvxiNorm_L1_8u_C4R),     RVX_NAMED(rvxiNorm_L2_8u_C4R),
};
// Three layouts, each with the Inf, L1 and L2 norm of a difference, relative, and of one image.
// The sweep asks each entry whether it is a Diff or a Rel to decide if it needs a second image, so
// both kinds can share a table.
inline const Reductions<uint16_t> kNorms16u = {
    RVX_NAMED(rvxiNormDiff_Inf_16u_C1R), RVX_NAMED(rvxiNormDiff_L1_16u_C1R), RVX_NAMED(rvxiNormDiff_L2_16u_C1R),
    RVX_NAMED(rvxiNormRel_Inf_16u_C1R),  RVX_NAMED(rvxiNormRel_L1_16u_C1R),  RVX_NAMED(rvxiNormRel_L2_16u_C1R),
    RVX_NAMED(rvxiNorm_Inf_16u_C1R),     RVX_NAMED(rvxiNorm_L1_16u_C1R),     RVX_NAMED(rvxiNorm_L2_16u_C1R),
    RVX_NAMED(rvxiNormDiff_Inf_16u_C3R), RVX_NAMED(rvxiNormDiff_L1_16u_C3R), RVX_NAMED(rvxiNormDiff_L2_16u_C3R),
    RVX_NAMED(rvxiNormRel_Inf_16u_C3R),  RVX_NAMED(rvxiNormRel_L1_16u_C3R),  RVX_NAMED(rvxiNormRel_L2_16u_C3R),
    RVX_NAMED(rvxiNorm_Inf_16u_C3R),     RVX_NAMED(rvxiNorm_L1_16u_C3R),     RVX_NAMED(rvxiNorm_L2_16u_C3R),
    RVX_NAMED(rvxiNormDiff_Inf_16u_C4R), RVX_NAMED(rvxiNormDiff_L1_16u_C4R), RVX_NAMED(rvxiNormDiff_L2_16u_C4R),
    RVX_NAMED(rvxiNormRel_Inf_16u_C4R),  RVX_NAMED(rvxiNormRel_L1_16u_C4R),  RVX_NAMED(rvxiNormRel_L2_16u_C4R),
    RVX_NAMED(rvxiNorm_Inf_16u_C4R),     RVX_NAMED(rvxiNorm_L1_16u_C4R),     RVX_NAMED(rvxiNorm_L2_16u_C4R),
};
// Differences of signed 16-bit values reach 65535, from 32767 - (-32768), which int16_t cannot
// hold, and the square of that is 4294836225, just under 2^32.
inline const Reductions<int16_t> kNorms16s = {
    RVX_NAMED(rvxiNormDiff_Inf_16s_C1R), RVX_NAMED(rvxiNormDiff_L1_16s_C1R), RVX_NAMED(rvxiNormDiff_L2_16s_C1R),
    RVX_NAMED(rvxiNormRel_Inf_16s_C1R),  RVX_NAMED(rvxiNormRel_L1_16s_C1R),  RVX_NAMED(rvxiNormRel_L2_16s_C1R),
    RVX_NAMED(rvxiNorm_Inf_16s_C1R),     RVX_NAMED(rvxiNorm_L1_16s_C1R),     RVX_NAMED(rvxiNorm_L2_16s_C1R),
    RVX_NAMED(rvxiNormDiff_Inf_16s_C3R), RVX_NAMED(rvxiNormDiff_L1_16s_C3R), RVX_NAMED(rvxiNormDiff_L2_16s_C3R),
    RVX_NAMED(rvxiNormRel_Inf_16s_C3R),  RVX_NAMED(rvxiNormRel_L1_16s_C3R),  RVX_NAMED(rvxiNormRel_L2_16s_C3R),
    RVX_NAMED(rvxiNorm_Inf_16s_C3R),     RVX_NAMED(rvxiNorm_L1_16s_C3R),     RVX_NAMED(rvxiNorm_L2_16s_C3R),
    RVX_NAMED(rvxiNormDiff_Inf_16s_C4R), RVX_NAMED(rvxiNormDiff_L1_16s_C4R), RVX_NAMED(rvxiNormDiff_L2_16s_C4R),
    RVX_NAMED(rvxiNormRel_Inf_16s_C4R),  RVX_NAMED(rvxiNormRel_L1_16s_C4R),  RVX_NAMED(rvxiNormRel_L2_16s_C4R),
    RVX_NAMED(rvxiNorm_Inf_16s_C4R),     RVX_NAMED(rvxiNorm_L1_16s_C4R),     RVX_NAMED(rvxiNorm_L2_16s_C4R),
};
// The sweep runs each of these under both hints, so the 27 entries become 54 paths, where an
// integer table gives one path an entry.
inline const Reductions<float> kNorms32f = {
    RVX_NAMED(rvxiNormDiff_Inf_32f_C1R), RVX_NAMED(rvxiNormDiff_L1_32f_C1R), RVX_NAMED(rvxiNormDiff_L2_32f_C1R),
    RVX_NAMED(rvxiNormRel_Inf_32f_C1R),  RVX_NAMED(rvxiNormRel_L1_32f_C1R),  RVX_NAMED(rvxiNormRel_L2_32f_C1R),
    RVX_NAMED(rvxiNorm_Inf_32f_C1R),     RVX_NAMED(rvxiNorm_L1_32f_C1R),     RVX_NAMED(rvxiNorm_L2_32f_C1R),
    RVX_NAMED(rvxiNormDiff_Inf_32f_C3R), RVX_NAMED(rvxiNormDiff_L1_32f_C3R), RVX_NAMED(rvxiNormDiff_L2_32f_C3R),
    RVX_NAMED(rvxiNormRel_Inf_32f_C3R),  RVX_NAMED(rvxiNormRel_L1_32f_C3R),  RVX_NAMED(rvxiNormRel_L2_32f_C3R),
    RVX_NAMED(rvxiNorm_Inf_32f_C3R),     RVX_NAMED(rvxiNorm_L1_32f_C3R),     RVX_NAMED(rvxiNorm_L2_32f_C3R),
    RVX_NAMED(rvxiNormDiff_Inf_32f_C4R), RVX_NAMED(rvxiNormDiff_L1_32f_C4R), RVX_NAMED(rvxiNormDiff_L2_32f_C4R),
    RVX_NAMED(rvxiNormRel_Inf_32f_C4R),  RVX_NAMED(rvxiNormRel_L1_32f_C4R),  RVX_NAMED(rvxiNormRel_L2_32f_C4R),
    RVX_NAMED(rvxiNorm_Inf_32f_C4R),     RVX_NAMED(rvxiNorm_L1_32f_C4R),     RVX_NAMED(rvxiNorm_L2_32f_C4R),
};

/// Sums and means of each layout.
inline const Reductions<uint8_t> kSums8u = {
    RVX_NAMED(rvxiMean_8u_C1R), RVX_NAMED(rvxiSum_8u_C1R),  RVX_NAMED(rvxiMean_8u_C3R),
    RVX_NAMED(rvxiSum_8u_C3R),  RVX_NAMED(rvxiMean_8u_C4R), RVX_NAMED(rvxiSum_8u_C4R),
};
// Means and sums can share a table because expectSums asks each entry whether it is a Sum, and
// otherwise expects the sum scaled by the number of pixels.
inline const Reductions<uint16_t> kSums16u = {
    RVX_NAMED(rvxiMean_16u_C1R), RVX_NAMED(rvxiSum_16u_C1R),  RVX_NAMED(rvxiMean_16u_C3R),
    RVX_NAMED(rvxiSum_16u_C3R),  RVX_NAMED(rvxiMean_16u_C4R), RVX_NAMED(rvxiSum_16u_C4R),
};
// Pixels of both signs cancel here, so a sum may be negative or close to zero; checkIntegers still
// expects the exact 64-bit sum.
inline const Reductions<int16_t> kSums16s = {
    RVX_NAMED(rvxiMean_16s_C1R), RVX_NAMED(rvxiSum_16s_C1R),  RVX_NAMED(rvxiMean_16s_C3R),
    RVX_NAMED(rvxiSum_16s_C3R),  RVX_NAMED(rvxiMean_16s_C4R), RVX_NAMED(rvxiSum_16s_C4R),
};
// Besides the sweep, the test of the order of additions runs these with hints 0, 1 and 2, and
// another test gives them null pointers and empty regions, so a new entry has to suit all three.
inline const Reductions<float> kSums32f = {
    RVX_NAMED(rvxiMean_32f_C1R), RVX_NAMED(rvxiSum_32f_C1R),  RVX_NAMED(rvxiMean_32f_C3R),
    RVX_NAMED(rvxiSum_32f_C3R),  RVX_NAMED(rvxiMean_32f_C4R), RVX_NAMED(rvxiSum_32f_C4R),
};

/// Dot products of each layout.
inline const Reductions<uint8_t> kDots8u = {
    RVX_NAMED(rvxiDotProd_8u64f_C1R),
    RVX_NAMED(rvxiDotProd_8u64f_C3R),
    RVX_NAMED(rvxiDotProd_8u64f_C4R),
    RVX_NAMED(rvxiDotProd_8u64f_AC4R),
};
// The AC4R entry stores four channels but gives three results, which is why the sweep sizes the
// output by colors and the images by channels.
inline const Reductions<uint16_t> kDots16u = {
    RVX_NAMED(rvxiDotProd_16u64f_C1R),
    RVX_NAMED(rvxiDotProd_16u64f_C3R),
    RVX_NAMED(rvxiDotProd_16u64f_C4R),
    RVX_NAMED(rvxiDotProd_16u64f_AC4R),
};
// One product reaches 2^30, from -32768 squared, and two of those already pass 2147483647, the
// largest int32_t.
inline const Reductions<int16_t> kDots16s = {
    RVX_NAMED(rvxiDotProd_16s64f_C1R),
    RVX_NAMED(rvxiDotProd_16s64f_C3R),
    RVX_NAMED(rvxiDotProd_16s64f_C4R),
    RVX_NAMED(rvxiDotProd_16s64f_AC4R),
};
// A product can come close to 2^64, while a double holds every integer only up to 2^53, so large
// results may be rounded.
inline const Reductions<uint32_t> kDots32u = {
    RVX_NAMED(rvxiDotProd_32u64f_C1R),
    RVX_NAMED(rvxiDotProd_32u64f_C3R),
    RVX_NAMED(rvxiDotProd_32u64f_C4R),
    RVX_NAMED(rvxiDotProd_32u64f_AC4R),
};
// Products reach 2^62 when both values are -2^31, and terms of both signs can cancel. In this
// header only the dot products have tables for 32-bit integers.
inline const Reductions<int32_t> kDots32s = {
    RVX_NAMED(rvxiDotProd_32s64f_C1R),
    RVX_NAMED(rvxiDotProd_32s64f_C3R),
    RVX_NAMED(rvxiDotProd_32s64f_C4R),
    RVX_NAMED(rvxiDotProd_32s64f_AC4R),
};
// Four entries give eight paths in the sweep, one for each hint. Being neither L2 norms nor sums
// or means by name, they leave the sweep's pictures mode off.
inline const Reductions<float> kDots32f = {
    RVX_NAMED(rvxiDotProd_32f64f_C1R),
    RVX_NAMED(rvxiDotProd_32f64f_C3R),
    RVX_NAMED(rvxiDotProd_32f64f_C4R),
    RVX_NAMED(rvxiDotProd_32f64f_AC4R),
};

/// The minimum, maximum and both, alone and with positions, of one layout.
template <class T>
struct ExtremaForms {
    // The sweep sizes the image by channels, the values stored in a pixel, and each output array
    // by colors, the results of a call. They differ for AC4, with 4 and 3.
    int channels, colors;
    // The last pointer receives one value for each color. Both members have the same type, which
    // lets the sweep loop over pointers to them, but also means that a table with the two
    // exchanged would still compile.
    Named<RvxStatus(const T*, int, RvxiSize, T*)> min, max;
    // Needs two output arrays of colors values each; the sweep allocates them separately.
    Named<RvxStatus(const T*, int, RvxiSize, T*, T*)> minMax;
    // The values come first, then two int arrays for the positions, each with colors entries.
    Named<RvxStatus(const T*, int, RvxiSize, T*, int*, int*)> minIndex, maxIndex;
};
// The unspecialized template is itself the byte table, so each other element type needs a
// specialization, or it would name the 8u functions. Rows are filled by position: channels,
// colors, min, max, minMax, minIndex, maxIndex.
template <class T>
constexpr ExtremaForms<T> kExtrema[] = {
    {1, 1, RVX_NAMED(rvxiMin_8u_C1R), RVX_NAMED(rvxiMax_8u_C1R), RVX_NAMED(rvxiMinMax_8u_C1R),
     RVX_NAMED(rvxiMinIndx_8u_C1R), RVX_NAMED(rvxiMaxIndx_8u_C1R)},
    {3, 3, RVX_NAMED(rvxiMin_8u_C3R), RVX_NAMED(rvxiMax_8u_C3R), RVX_NAMED(rvxiMinMax_8u_C3R),
     RVX_NAMED(rvxiMinIndx_8u_C3R), RVX_NAMED(rvxiMaxIndx_8u_C3R)},
    {4, 4, RVX_NAMED(rvxiMin_8u_C4R), RVX_NAMED(rvxiMax_8u_C4R), RVX_NAMED(rvxiMinMax_8u_C4R),
     RVX_NAMED(rvxiMinIndx_8u_C4R), RVX_NAMED(rvxiMaxIndx_8u_C4R)},
    {4, 3, RVX_NAMED(rvxiMin_8u_AC4R), RVX_NAMED(rvxiMax_8u_AC4R), RVX_NAMED(rvxiMinMax_8u_AC4R),
     RVX_NAMED(rvxiMinIndx_8u_AC4R), RVX_NAMED(rvxiMaxIndx_8u_AC4R)},
};
// A specialization must be declared before the first use of kExtrema with its type, so it belongs
// here beside the template. Its length is its own, and the sweep's loop follows it if a layout is
// added for this type alone.
template <>
constexpr ExtremaForms<Rvx16u> kExtrema<Rvx16u>[] = {
    {1, 1, RVX_NAMED(rvxiMin_16u_C1R), RVX_NAMED(rvxiMax_16u_C1R), RVX_NAMED(rvxiMinMax_16u_C1R),
     RVX_NAMED(rvxiMinIndx_16u_C1R), RVX_NAMED(rvxiMaxIndx_16u_C1R)},
    {3, 3, RVX_NAMED(rvxiMin_16u_C3R), RVX_NAMED(rvxiMax_16u_C3R), RVX_NAMED(rvxiMinMax_16u_C3R),
     RVX_NAMED(rvxiMinIndx_16u_C3R), RVX_NAMED(rvxiMaxIndx_16u_C3R)},
    {4, 4, RVX_NAMED(rvxiMin_16u_C4R), RVX_NAMED(rvxiMax_16u_C4R), RVX_NAMED(rvxiMinMax_16u_C4R),
     RVX_NAMED(rvxiMinIndx_16u_C4R), RVX_NAMED(rvxiMaxIndx_16u_C4R)},
    {4, 3, RVX_NAMED(rvxiMin_16u_AC4R), RVX_NAMED(rvxiMax_16u_AC4R), RVX_NAMED(rvxiMinMax_16u_AC4R),
     RVX_NAMED(rvxiMinIndx_16u_AC4R), RVX_NAMED(rvxiMaxIndx_16u_AC4R)},
};
// Five functions in each of four layouts give the sweep 20 paths. Those paths keep references to
// the rows, so the rows must outlive addExtrema, as objects at namespace scope do.
template <>
constexpr ExtremaForms<Rvx16s> kExtrema<Rvx16s>[] = {
    {1, 1, RVX_NAMED(rvxiMin_16s_C1R), RVX_NAMED(rvxiMax_16s_C1R), RVX_NAMED(rvxiMinMax_16s_C1R),
     RVX_NAMED(rvxiMinIndx_16s_C1R), RVX_NAMED(rvxiMaxIndx_16s_C1R)},
    {3, 3, RVX_NAMED(rvxiMin_16s_C3R), RVX_NAMED(rvxiMax_16s_C3R), RVX_NAMED(rvxiMinMax_16s_C3R),
     RVX_NAMED(rvxiMinIndx_16s_C3R), RVX_NAMED(rvxiMaxIndx_16s_C3R)},
    {4, 4, RVX_NAMED(rvxiMin_16s_C4R), RVX_NAMED(rvxiMax_16s_C4R), RVX_NAMED(rvxiMinMax_16s_C4R),
     RVX_NAMED(rvxiMinIndx_16s_C4R), RVX_NAMED(rvxiMaxIndx_16s_C4R)},
    {4, 3, RVX_NAMED(rvxiMin_16s_AC4R), RVX_NAMED(rvxiMax_16s_AC4R), RVX_NAMED(rvxiMinMax_16s_AC4R),
     RVX_NAMED(rvxiMinIndx_16s_AC4R), RVX_NAMED(rvxiMaxIndx_16s_AC4R)},
};
// Unlike the float reductions above, these are called without a hint, so each function gives the
// sweep a single path.
template <>
constexpr ExtremaForms<Rvx32f> kExtrema<Rvx32f>[] = {
    {1, 1, RVX_NAMED(rvxiMin_32f_C1R), RVX_NAMED(rvxiMax_32f_C1R), RVX_NAMED(rvxiMinMax_32f_C1R),
     RVX_NAMED(rvxiMinIndx_32f_C1R), RVX_NAMED(rvxiMaxIndx_32f_C1R)},
    {3, 3, RVX_NAMED(rvxiMin_32f_C3R), RVX_NAMED(rvxiMax_32f_C3R), RVX_NAMED(rvxiMinMax_32f_C3R),
     RVX_NAMED(rvxiMinIndx_32f_C3R), RVX_NAMED(rvxiMaxIndx_32f_C3R)},
    {4, 4, RVX_NAMED(rvxiMin_32f_C4R), RVX_NAMED(rvxiMax_32f_C4R), RVX_NAMED(rvxiMinMax_32f_C4R),
     RVX_NAMED(rvxiMinIndx_32f_C4R), RVX_NAMED(rvxiMaxIndx_32f_C4R)},
    {4, 3, RVX_NAMED(rvxiMin_32f_AC4R), RVX_NAMED(rvxiMax_32f_AC4R), RVX_NAMED(rvxiMinMax_32f_AC4R),
     RVX_NAMED(rvxiMinIndx_32f_AC4R), RVX_NAMED(rvxiMaxIndx_32f_AC4R)},
};

/// The element-wise minimum and maximum of one layout, in place.
template <class T>
struct EveryForms {
    // The sweep sizes both images by channels, so an AC4 row gets four-channel images although its
    // colors is 3.
    int channels, colors;
    // The source and its step come first, then the image that is both second operand and result,
    // with its own step. The sweep marks both steps as ones that must be positive.
    Named<RvxStatus(const T*, int, T*, int, RvxiSize)> min, max;
};
template <class T>
constexpr EveryForms<T> kEvery[] = {
    {1, 1, RVX_NAMED(rvxiMinEvery_8u_C1IR), RVX_NAMED(rvxiMaxEvery_8u_C1IR)},
    {3, 3, RVX_NAMED(rvxiMinEvery_8u_C3IR), RVX_NAMED(rvxiMaxEvery_8u_C3IR)},
    {4, 4, RVX_NAMED(rvxiMinEvery_8u_C4IR), RVX_NAMED(rvxiMaxEvery_8u_C4IR)},
    {4, 3, RVX_NAMED(rvxiMinEvery_8u_AC4IR), RVX_NAMED(rvxiMaxEvery_8u_AC4IR)},
};
// Two functions in each of four layouts give addEvery eight in-place paths, to which kEveryApart
// adds two for this type.
template <>
constexpr EveryForms<Rvx16u> kEvery<Rvx16u>[] = {
    {1, 1, RVX_NAMED(rvxiMinEvery_16u_C1IR), RVX_NAMED(rvxiMaxEvery_16u_C1IR)},
    {3, 3, RVX_NAMED(rvxiMinEvery_16u_C3IR), RVX_NAMED(rvxiMaxEvery_16u_C3IR)},
    {4, 4, RVX_NAMED(rvxiMinEvery_16u_C4IR), RVX_NAMED(rvxiMaxEvery_16u_C4IR)},
    {4, 3, RVX_NAMED(rvxiMinEvery_16u_AC4IR), RVX_NAMED(rvxiMaxEvery_16u_AC4IR)},
};
// This type has in-place forms alone: kEveryApart has no specialization for it, and addEvery skips
// that table for Rvx16s with if constexpr.
template <>
constexpr EveryForms<Rvx16s> kEvery<Rvx16s>[] = {
    {1, 1, RVX_NAMED(rvxiMinEvery_16s_C1IR), RVX_NAMED(rvxiMaxEvery_16s_C1IR)},
    {3, 3, RVX_NAMED(rvxiMinEvery_16s_C3IR), RVX_NAMED(rvxiMaxEvery_16s_C3IR)},
    {4, 4, RVX_NAMED(rvxiMinEvery_16s_C4IR), RVX_NAMED(rvxiMaxEvery_16s_C4IR)},
    {4, 3, RVX_NAMED(rvxiMinEvery_16s_AC4IR), RVX_NAMED(rvxiMaxEvery_16s_AC4IR)},
};
// Here too min and max share a type, so the order within a row is not checked by the compiler.
template <>
constexpr EveryForms<Rvx32f> kEvery<Rvx32f>[] = {
    {1, 1, RVX_NAMED(rvxiMinEvery_32f_C1IR), RVX_NAMED(rvxiMaxEvery_32f_C1IR)},
    {3, 3, RVX_NAMED(rvxiMinEvery_32f_C3IR), RVX_NAMED(rvxiMaxEvery_32f_C3IR)},
    {4, 4, RVX_NAMED(rvxiMinEvery_32f_C4IR), RVX_NAMED(rvxiMaxEvery_32f_C4IR)},
    {4, 3, RVX_NAMED(rvxiMinEvery_32f_AC4IR), RVX_NAMED(rvxiMaxEvery_32f_AC4IR)},
};

/// The element-wise minimum and maximum of two images into a third, of one channel.
template <class T>
struct EveryApartForms {
    // Three images, each followed by its step, with the size last. No channel count is kept, since
    // the functions are all C1R.
    Named<RvxStatus(const T*, int, const T*, int, T*, int, RvxiSize)> min, max;
};
// A single object rather than an array, as there is one layout. It holds the 8u functions, so
// using it with Rvx16s would name those.
template <class T>
constexpr EveryApartForms<T> kEveryApart{RVX_NAMED(rvxiMinEvery_8u_C1R), RVX_NAMED(rvxiMaxEvery_8u_C1R)};
// The paths that addEvery builds keep pointers to min and max, which stay valid because this
// object lives as long as the program.
template <>
constexpr EveryApartForms<Rvx16u> kEveryApart<Rvx16u>{RVX_NAMED(rvxiMinEvery_16u_C1R), RVX_NAMED(rvxiMaxEvery_16u_C1R)};
// Completes the apart forms for 8u, 16u and 32f. A table for Rvx16s would also need the condition
// in addEvery changed before the sweep ran it.
template <>
constexpr EveryApartForms<Rvx32f> kEveryApart<Rvx32f>{RVX_NAMED(rvxiMinEvery_32f_C1R), RVX_NAMED(rvxiMaxEvery_32f_C1R)};

}  // namespace rvx::test
