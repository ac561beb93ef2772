/*
 * Benchmarks sliding-window minimum and maximum filters, fixed 3 x 3 dilation and erosion, and
 * per-block minimum and maximum. The three templates differ in how they treat the image edge: one
 * lets the library replicate border pixels, one shrinks the ROI so that neighbours are real
 * pixels, and one tiles the image without overlap. Their closures prepare images and any work
 * buffer first, then hand measure a single library call.
 */
#include <rvxip/extrema.h>

#include "base/layout.h"
#include "support/bench.h"

namespace rvx::bench {
namespace {

// Channels has to agree with the suffix of Function, since it sets the image layout, the buffer
// query and the form of the border argument. AC4 functions count as 4.
template <class T, auto Function, int Channels>
auto bordered(RvxiSize mask) {
    return [=](Timer& timer) {
        const Image<T> src(Channels), dst(Channels);
        int bytes = 0;
        rvxiFilterMaxBorderGetBufferSize(dst.size(), mask, kDataType<T>, Channels, &bytes);
        const Buffer buffer(bytes);
        const T value[4] = {};
        timer.measure(src, [&] {
            // One-channel functions take the border value itself, the others a pointer to one
            // value per channel. The branch must be resolved at compile time, as just one of the
            // two calls compiles for a given Function.
            if constexpr (Channels == 1)
                return Function(src.data(), src.step(), dst.data(), dst.step(), dst.size(), mask, rvxBorderReplicate,
                                T(), buffer.data());
            else
                return Function(src.data(), src.step(), dst.data(), dst.step(), dst.size(), mask, rvxBorderReplicate,
                                value, buffer.data());
        });
    };
}

/// The ROI inside a frame of one pixel, timed against copies of the framed source.
template <auto Function>
auto framed() {
    return [](Timer& timer) {
        const Image<Rvx64f> src, dst;
        const RvxiSize roi{dst.size().width - 2, dst.size().height - 2};
        // The step is in bytes and the pointer counts 8-byte doubles, hence the division. With a
        // step of 15360 bytes this is element 1921: second row, second column, so the 3 x 3 window
        // stays inside the image.
        const Rvx64f* const first = src.data() + src.step() / 8 + 1;
        timer.measure(src, [&] { return Function(first, src.step(), dst.data(), dst.step(), roi); });
    };
}

/// Both block images and both globals.
template <class T, auto Function>
auto blocks(RvxiSize block) {
    return [=](Timer& timer) {
        const Image<T> src;
        // Rounds up, so that a partial block at the right or bottom edge gets its own entry. For
        // 1920 x 1080 and 16 x 16 blocks this gives 120 x 68, the last row of blocks covering only
        // 8 image rows.
        const RvxiSize grid = {(src.size().width + block.width - 1) / block.width,
                               (src.size().height + block.height - 1) / block.height};
        const Image<T> mins(1, grid), maxs(1, grid);
        T lowest, highest;
        timer.measure(src, [&] {
            return Function(src.data(), src.step(), src.size(), mins.data(), mins.step(), maxs.data(), maxs.step(),
                            block, &lowest, &highest);
        });
    };
}

const Cases kCases = {
    {"FilterMax 8u C1 3x3", 2, bordered<Rvx8u, rvxiFilterMaxBorder_8u_C1R, 1>({3, 3})},
    {"FilterMax 8u C1 5x5", 2.5, bordered<Rvx8u, rvxiFilterMaxBorder_8u_C1R, 1>({5, 5})},
    {"FilterMax 8u C1 15x15", 4, bordered<Rvx8u, rvxiFilterMaxBorder_8u_C1R, 1>({15, 15})},
    {"FilterMax 8u C1 31x31", 4, bordered<Rvx8u, rvxiFilterMaxBorder_8u_C1R, 1>({31, 31})},
    {"FilterMin 8u C3 5x5", 3, bordered<Rvx8u, rvxiFilterMinBorder_8u_C3R, 3>({5, 5})},
    {"FilterMin 16u C1 5x5", 2.5, bordered<Rvx16u, rvxiFilterMinBorder_16u_C1R, 1>({5, 5})},
    {"FilterMin 32f C1 5x5", 2, bordered<Rvx32f, rvxiFilterMinBorder_32f_C1R, 1>({5, 5})},
    {"FilterMin 32f C1 15x15", 3, bordered<Rvx32f, rvxiFilterMinBorder_32f_C1R, 1>({15, 15})},
    {"Dilate3x3 64f C1", 1.5, framed<rvxiDilate3x3_64f_C1R>()},
    {"Erode3x3 64f C1", 0, framed<rvxiErode3x3_64f_C1R>()},
    {"BlockMinMax 8u 16x16", 0.8, blocks<Rvx8u, rvxiBlockMinMax_8u_C1R>({16, 16})},
    {"BlockMinMax 32f 16x16", 0.8, blocks<Rvx32f, rvxiBlockMinMax_32f_C1R>({16, 16})},
    {"BlockMinMax 8u 8x8", 1, blocks<Rvx8u, rvxiBlockMinMax_8u_C1R>({8, 8})},
    {"BlockMinMax 16s 16x16", 0, blocks<Rvx16s, rvxiBlockMinMax_16s_C1R>({16, 16})},
    {"BlockMinMax 32f 8x8", 0, blocks<Rvx32f, rvxiBlockMinMax_32f_C1R>({8, 8})},
    {"FilterMax 8u AC4 5x5", 0, bordered<Rvx8u, rvxiFilterMaxBorder_8u_AC4R, 4>({5, 5})},
    {"FilterMax 16s C4 5x5", 0, bordered<Rvx16s, rvxiFilterMaxBorder_16s_C4R, 4>({5, 5})},
};

}  // namespace
}  // namespace rvx::bench
