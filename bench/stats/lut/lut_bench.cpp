/*
 * Times table lookups with interpolation, the initialisation of their specification, and palette
 * lookups. `lookUp` builds the specification first and times only its use, whereas `setUp` times
 * the building itself. Both derive their tables from the same formulas, and both give the size
 * query and `Init` the same arguments, so that the block fits what is written into it.
 */
#include <rvxip/lut.h>

#include <utility>
#include <vector>

#include "base/layout.h"
#include "support/bench.h"

namespace rvx::bench {
namespace {

// `Init` and `Function` have to belong to the same pixel type, because the one fills the block
// that the other reads.
template <class T, int Channels, auto Init, auto Function, RvxiInterpolationType Interpolation = rvxInterpLinear,
          int Levels = 17, RvxiSize Size = kFullHd>
void lookUp(Timer& timer) {
    const Image<T> src(Channels, Size), dst(Channels, Size);
    // Integer pixel types take their levels and values as 32-bit integers, float pixels as floats.
    std::conditional_t<std::is_integral_v<T>, int32_t, float> levels[Levels], values[Levels];
    // Multiplying before dividing keeps the last level exactly at the top. With 17 levels and a
    // top of 255, level 1 is 15 and level 16 is 255, where 16 * (255 / 16) would give 240. The
    // values rise by 37 and wrap at 256, so 222 at k = 6 is followed by 3.
    for (int k = 0; k < Levels; ++k) levels[k] = k * kTop<T> / (Levels - 1), values[k] = k * 37 % 256;
    // Every channel points to the same tables. Four entries cover the largest channel count, and
    // `as_const` gives the vectors the pointer-to-const elements that `Init` is passed.
    const std::vector allLevels(4, &std::as_const(levels[0])), allValues(4, &std::as_const(values[0]));
    const int levelCounts[] = {Levels, Levels, Levels, Levels};
    int bytes = 0;
    rvxiLUT_GetSize(Interpolation, kDataType<T>, Channels, src.size(), levelCounts, &bytes);
    const Buffer spec(bytes);
    Init(Interpolation, Channels, src.size(), allValues.data(), allLevels.data(), levelCounts,
         spec.data<RvxiLutSpec>());
    timer.measure(src, [&] {
        return Function(src.data(), src.step(), dst.data(), dst.step(), src.size(), spec.data<RvxiLutSpec>());
    });
}

/// The set-up alone, against a copy of the block that it fills.
template <class T, auto Init, RvxiInterpolationType Interpolation, int Levels>
void setUp(Timer& timer) {
    std::conditional_t<std::is_integral_v<T>, int32_t, float> levels[Levels], values[Levels];
    // The same tables as in `lookUp`. With 2 levels they are just 0 and the top, with the values 0
    // and 37.
    for (int k = 0; k < Levels; ++k) levels[k] = k * kTop<T> / (Levels - 1), values[k] = k * 37 % 256;
    // `Init` takes an array of pointers, one for each channel. For a single channel the address of
    // one pointer serves as that array.
    const auto* pLevels = &std::as_const(levels[0]);
    const auto* pValues = &std::as_const(values[0]);
    const int count = Levels;
    int bytes = 0;
    rvxiLUT_GetSize(Interpolation, kDataType<T>, 1, {1, 1}, &count, &bytes);
    const Buffer spec(bytes);
    // Every call rewrites the same block from the same tables, so the repetitions do equal work.
    timer.measure(spec, [&] {
        return Init(Interpolation, 1, {1, 1}, &pValues, &pLevels, &count, spec.data<RvxiLutSpec>());
    });
}

// `Parts` is the number of `Entry` values in a palette entry: three of 8 bits for 8u24u, but a
// single one of 32 bits for 8u32u.
template <class T, class Entry, int Parts, auto Function, int Bits>
void palette(Timer& timer) {
    const Image<T> src;
    // An image stands in for the palette. `Bits` index bits reach 2^Bits entries: 256 * 3 = 768
    // values for 8u24u, and 4096 for 12 bits.
    const Image<Entry> dst(Parts), table(Parts);
    timer.measure(
        src, [&] { return Function(src.data(), src.step(), dst.data(), dst.step(), src.size(), table.data(), Bits); });
}

// The 1 x 1 lookups show mainly the fixed cost of a call, and the 257-level case shows how the
// cost grows with the table.
const Cases kCases = {
    {"LUT 8u C1", 1.5, lookUp<Rvx8u, 1, rvxiLUT_Init_8u, rvxiLUT_8u_C1R>},
    {"LUT 8u C3", 3, lookUp<Rvx8u, 3, rvxiLUT_Init_8u, rvxiLUT_8u_C3R>},
    {"LUT 8u C4", 0, lookUp<Rvx8u, 4, rvxiLUT_Init_8u, rvxiLUT_8u_C4R>},
    {"LUT 16u C1", 0, lookUp<Rvx16u, 1, rvxiLUT_Init_16u, rvxiLUT_16u_C1R>},
    {"LUT 16u C3", 0, lookUp<Rvx16u, 3, rvxiLUT_Init_16u, rvxiLUT_16u_C3R>},
    {"LUT 32f C1, linear, 17 levels", 0, lookUp<Rvx32f, 1, rvxiLUT_Init_32f, rvxiLUT_32f_C1R>},
    {"LUT 32f C3, cubic, 17 levels", 0, lookUp<Rvx32f, 3, rvxiLUT_Init_32f, rvxiLUT_32f_C3R, rvxInterpCubic3>},
    {"LUT 32f C1, linear, 257 levels", 0, lookUp<Rvx32f, 1, rvxiLUT_Init_32f, rvxiLUT_32f_C1R, rvxInterpLinear, 257>},
    {"LUT 32f C1, linear, 17 levels, 1 x 1", 0,
     lookUp<Rvx32f, 1, rvxiLUT_Init_32f, rvxiLUT_32f_C1R, rvxInterpLinear, 17, RvxiSize{1, 1}>},
    {"LUT 32f C3, cubic, 17 levels, 1 x 1", 0,
     lookUp<Rvx32f, 3, rvxiLUT_Init_32f, rvxiLUT_32f_C3R, rvxInterpCubic3, 17, RvxiSize{1, 1}>},
    {"LUT_Init 8u, linear, 2 levels", 0, setUp<Rvx8u, rvxiLUT_Init_8u, rvxInterpLinear, 2>},
    {"LUT_Init 8u, linear, 17 levels", 0, setUp<Rvx8u, rvxiLUT_Init_8u, rvxInterpLinear, 17>},
    {"LUT_Init 16u, linear, 17 levels", 0, setUp<Rvx16u, rvxiLUT_Init_16u, rvxInterpLinear, 17>},
    {"LUT_Init 16s, cubic, 17 levels", 0, setUp<Rvx16s, rvxiLUT_Init_16s, rvxInterpCubic3, 17>},
    {"LUTPalette 8u24u", 0, palette<Rvx8u, Rvx8u, 3, rvxiLUTPalette_8u24u_C1R, 8>},
    {"LUTPalette 8u32u", 0, palette<Rvx8u, Rvx32u, 1, rvxiLUTPalette_8u32u_C1R, 8>},
    {"LUTPalette 16u8u, 12 bits", 0, palette<Rvx16u, Rvx8u, 1, rvxiLUTPalette_16u8u_C1R, 12>},
};

}  // namespace
}  // namespace rvx::bench
