/*
 * Benchmarks general two-dimensional filtering with a caller-supplied kernel. The closure goes
 * through the steps the library needs in a fixed order: query the sizes of specification and work
 * buffer, allocate both, initialise the specification from the kernel, and only then filter.
 * Initialisation stays outside the measured call, so the figures cover filtering alone. The kernel
 * type decides which initialiser is used and whether normalisation is done by a divisor or in the
 * coefficients.
 */
#include <rvxip/filter.h>

#include <vector>

#include "base/layout.h"
#include "support/bench.h"

namespace rvx::bench {
namespace {

/// A kernel of type K whose coefficients rise from 1 to 4 over and over, divided by their sum. One call on a 1920 x 1080
/// image, or a thousand on a smaller one.
template <class T, auto Function, int Channels, class K = float>
auto filter(RvxiSize size, RvxRoundMode mode = rvxRndNear, RvxiSize image = kFullHd) {
    return [=](Timer& timer) {
        const Image<T> src(Channels, image), dst(Channels, image);
        // Repeats the call unless both sides equal the full image, so that a one-pixel case lasts
        // long enough to time.
        const int calls = image.width == kFullHd.width && image.height == kFullHd.height ? 1 : 1000;
        int specBytes = 0, bufferBytes = 0, sum = 0;
        // Yields two sizes at once: one for the prepared kernel, one for scratch memory. Pixel
        // type, kernel type and channel count have to agree with the initialiser chosen below.
        rvxiFilterBorderGetSize(size, dst.size(), kDataType<T>, kDataType<K>, Channels, &specBytes, &bufferBytes);
        const Buffer block(specBytes), buffer(bufferBytes);
        // The specification is a typed view of block's memory, so block must live as long as spec
        // is in use.
        auto* const spec = block.data<RvxiFilterBorderSpec>();

        std::vector<K> kernel;
        // A 3 x 3 kernel becomes 1 2 3 4 1 2 3 4 1 with sum 21, a 2 x 2 kernel 1 2 3 4 with sum
        // 10. emplace_back returns the stored element, so the sum is built in the same step; with
        // such small whole numbers it is exact for float kernels too.
        for (int i = 0; i < size.width * size.height; ++i) sum += kernel.emplace_back(1 + i % 4);
        // Integer coefficients can't hold fractions, so they stay as they are and the sum goes in
        // as divisor.
        if constexpr (std::is_integral_v<K>) {
            rvxiFilterBorderInit_16s(kernel.data(), size, sum, kDataType<T>, Channels, mode, spec);
        } else {
            // Scales the coefficients to add up to 1, apart from rounding: for 3 x 3 they run from
            // 1/21 to 4/21. No divisor is passed in this branch.
            for (K& coefficient : kernel) coefficient /= sum;
            if constexpr (sizeof(K) == 4)
                rvxiFilterBorderInit_32f(kernel.data(), size, kDataType<T>, Channels, mode, spec);
            else rvxiFilterBorderInit_64f(kernel.data(), size, kDataType<T>, Channels, mode, spec);
        }
        // The specification is reused by all calls. The border value is null because a replicated
        // border takes its pixels from the image edge.
        timer.measure(src, [&] {
            RvxStatus status = rvxStsNoError;
            for (int i = 0; i < calls; ++i)
                status |= Function(src.data(), src.step(), dst.data(), dst.step(), dst.size(), rvxBorderReplicate,
                                   nullptr, spec, buffer.data());
            return status;
        });
    };
}

// K defaults to float, so integer kernels and the 64f case name theirs explicitly. Cases marked
// exact differ from their integer neighbours only in the rounding mode, rvxRndFinancial.
const Cases kCases = {
    {"Filter 8u C1 3x3", 9, filter<Rvx8u, rvxiFilterBorder_8u_C1R, 1>({3, 3})},
    {"Filter 8u C1 5x5", 22, filter<Rvx8u, rvxiFilterBorder_8u_C1R, 1>({5, 5})},
    {"Filter 8u C1 7x7", 42, filter<Rvx8u, rvxiFilterBorder_8u_C1R, 1>({7, 7})},
    {"Filter 8u C3 3x3", 11, filter<Rvx8u, rvxiFilterBorder_8u_C3R, 3>({3, 3})},
    {"Filter 8u C3 5x5", 26, filter<Rvx8u, rvxiFilterBorder_8u_C3R, 3>({5, 5})},
    {"Filter 8u C3 7x7", 50, filter<Rvx8u, rvxiFilterBorder_8u_C3R, 3>({7, 7})},
    {"Filter 16s C1 3x3", 7, filter<Rvx16s, rvxiFilterBorder_16s_C1R, 1>({3, 3})},
    {"Filter 16s C1 5x5", 16, filter<Rvx16s, rvxiFilterBorder_16s_C1R, 1>({5, 5})},
    {"Filter 16s C1 7x7", 30, filter<Rvx16s, rvxiFilterBorder_16s_C1R, 1>({7, 7})},
    {"Filter 16u C1 3x3", 7, filter<Rvx16u, rvxiFilterBorder_16u_C1R, 1>({3, 3})},
    {"Filter 16u C1 5x5", 16, filter<Rvx16u, rvxiFilterBorder_16u_C1R, 1>({5, 5})},
    {"Filter 16u C1 7x7", 30, filter<Rvx16u, rvxiFilterBorder_16u_C1R, 1>({7, 7})},
    {"Filter 32f C1 3x3", 2.5, filter<Rvx32f, rvxiFilterBorder_32f_C1R, 1>({3, 3})},
    {"Filter 32f C1 5x5", 6, filter<Rvx32f, rvxiFilterBorder_32f_C1R, 1>({5, 5})},
    {"Filter 32f C1 7x7", 12, filter<Rvx32f, rvxiFilterBorder_32f_C1R, 1>({7, 7})},
    {"Filter 8u C1 3x3 integer", 7, filter<Rvx8u, rvxiFilterBorder_8u_C1R, 1, Rvx16s>({3, 3})},
    {"Filter 8u C1 5x5 integer", 14, filter<Rvx8u, rvxiFilterBorder_8u_C1R, 1, Rvx16s>({5, 5})},
    {"Filter 8u C4 3x3", 0, filter<Rvx8u, rvxiFilterBorder_8u_C4R, 4>({3, 3})},
    {"Filter 16s C3 3x3", 0, filter<Rvx16s, rvxiFilterBorder_16s_C3R, 3>({3, 3})},
    {"Filter 16s C1 3x3, one pixel, 1000 calls", 0,
     filter<Rvx16s, rvxiFilterBorder_16s_C1R, 1>({3, 3}, rvxRndNear, {1, 1})},
    {"Filter 32f C3 3x3", 0, filter<Rvx32f, rvxiFilterBorder_32f_C3R, 3>({3, 3})},
    {"Filter 32f C4 3x3", 0, filter<Rvx32f, rvxiFilterBorder_32f_C4R, 4>({3, 3})},
    {"Filter 64f C1 3x3", 0, filter<Rvx64f, rvxiFilterBorder_64f_C1R, 1, Rvx64f>({3, 3})},
    {"Filter 8u C1 9x1", 0, filter<Rvx8u, rvxiFilterBorder_8u_C1R, 1>({9, 1})},
    {"Filter 8u C1 1x9", 0, filter<Rvx8u, rvxiFilterBorder_8u_C1R, 1>({1, 9})},
    {"Filter 8u C1 2x2", 0, filter<Rvx8u, rvxiFilterBorder_8u_C1R, 1>({2, 2})},
    {"Filter 8u C1 3x3 integer exact", 0, filter<Rvx8u, rvxiFilterBorder_8u_C1R, 1, Rvx16s>({3, 3}, rvxRndFinancial)},
    {"Filter 8u C3 3x3 integer", 0, filter<Rvx8u, rvxiFilterBorder_8u_C3R, 3, Rvx16s>({3, 3})},
    {"Filter 8u C3 2x2 integer", 0, filter<Rvx8u, rvxiFilterBorder_8u_C3R, 3, Rvx16s>({2, 2})},
    {"Filter 16s C1 3x3 integer", 0, filter<Rvx16s, rvxiFilterBorder_16s_C1R, 1, Rvx16s>({3, 3})},
    {"Filter 16s C1 3x3 integer exact", 0,
     filter<Rvx16s, rvxiFilterBorder_16s_C1R, 1, Rvx16s>({3, 3}, rvxRndFinancial)},
};

}  // namespace
}  // namespace rvx::bench
