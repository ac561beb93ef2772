/*
 * Times box filters, window sums, and row and column sums. The factories take the mask and return
 * closures for the kCases table; when run, a closure allocates images, asks the library for the
 * size of its work buffer where one is needed, and then measures the call. bordered and sums let
 * the library replicate the border, whereas lines and anchored enlarge the source so that every
 * window lies inside allocated memory.
 */
#include <rvxip/box.h>

#include "base/layout.h"
#include "support/bench.h"

namespace rvx::bench {
namespace {

/// Times a call, or a thousand calls where the image is smaller than 1920 x 1080.
template <class T, auto Function, int Channels>
auto bordered(RvxiSize mask, bool inPlace = false, RvxiSize size = kFullHd) {
    return [=](Timer& timer) {
        const Image<T> src(Channels, size), dst(Channels, size);
        int bytes = 0;
        // The buffer size depends on the image size, mask, sample type and channels, so the query
        // must use the same values as the filter call below.
        rvxiFilterBoxBorderGetBufferSize(dst.size(), mask, kDataType<T>, Channels, &bytes);
        const Buffer buffer(bytes);
        // For in-place cases the output is the source itself, and the call below must then switch
        // to the source's step too. Each further call filters the result of the previous one. dst
        // is still allocated, but then supplies only the size.
        T* const out = inPlace ? const_cast<T*>(src.data()) : dst.data();
        // Only the exact full size gets a single call, so {1, 1} is repeated 1000 times.
        const int calls = size.width == kFullHd.width && size.height == kFullHd.height ? 1 : 1000;
        timer.measure(src, [&] {
            RvxStatus status = rvxStsNoError;
            for (int i = 0; i < calls; ++i)
                status |= Function(src.data(), src.step(), out, inPlace ? src.step() : dst.step(), dst.size(), mask,
                                   rvxBorderReplicate, nullptr, buffer.data());
            return status;
        });
    };
}

template <class T, class D, auto Function, int Channels>
auto sums(RvxiSize mask) {
    return [=](Timer& timer) {
        const Image<T> src(Channels);
        const Image<D> dst(Channels);
        int bytes = 0;
        // The query is given the source type T, not the type D of the sums.
        rvxiSumWindowGetBufferSize(dst.size(), mask, kDataType<T>, Channels, &bytes);
        const Buffer buffer(bytes);
        timer.measure(src, [&] {
            return Function(src.data(), src.step(), dst.data(), dst.step(), dst.size(), mask, rvxBorderReplicate,
                            nullptr, buffer.data());
        });
    };
}

/// Row and column sums read their windows from memory around the ROI.
template <class T, auto Function>
auto lines(int mask, bool columns) {
    return [=](Timer& timer) {
        // Only the direction of the sum is enlarged: for a mask of 9 a row sum reads from 1929 x
        // 1080 pixels and a column sum from 1920 x 1089. The call gets the size of dst, so the
        // extra pixels serve only as window content. They lie at the end, which suits the anchor 0
        // passed below.
        const Image<T> src(1, {kFullHd.width + (columns ? 0 : mask), kFullHd.height + (columns ? mask : 0)});
        const Image<Rvx32f> dst;
        timer.measure(src,
                      [&] { return Function(src.data(), src.step(), dst.data(), dst.step(), dst.size(), mask, 0); });
    };
}

/// The 64f filter reads a 5x5 window around every pixel, from a source that holds the border.
void anchored(Timer& timer) {
    const Image<Rvx64f> src(1, {kFullHd.width + 4, kFullHd.height + 4}), dst;
    // Skips two rows and two columns, so that a 5x5 window anchored at {2, 2} can reach two pixels
    // to each side within the 1924 x 1084 source. The step is in bytes, and dividing by 8, the
    // size of an Rvx64f, turns it into samples for the pointer arithmetic.
    const Rvx64f* const first = src.data() + 2 * (src.step() / 8) + 2;
    timer.measure(src, [&] {
        return rvxiFilterBox_64f_C1R(first, src.step(), dst.data(), dst.step(), dst.size(), {5, 5}, {2, 2});
    });
}

// The template arguments repeat what the function name says and must agree with it: the data type
// and channel count given to the buffer query come from them, not from the function.
const Cases kCases = {
    {"FilterBoxBorder 8u C1 3x3", 6, bordered<Rvx8u, rvxiFilterBoxBorder_8u_C1R, 1>({3, 3})},
    {"FilterBoxBorder 8u C1 5x5", 7, bordered<Rvx8u, rvxiFilterBoxBorder_8u_C1R, 1>({5, 5})},
    {"FilterBoxBorder 8u C1 11x11", 8, bordered<Rvx8u, rvxiFilterBoxBorder_8u_C1R, 1>({11, 11})},
    {"FilterBoxBorder 8u C1 31x31", 9, bordered<Rvx8u, rvxiFilterBoxBorder_8u_C1R, 1>({31, 31})},
    {"FilterBoxBorder 8u C1 5x5 in place", 8, bordered<Rvx8u, rvxiFilterBoxBorder_8u_C1R, 1>({5, 5}, true)},
    {"FilterBoxBorder 8u C3 5x5", 8, bordered<Rvx8u, rvxiFilterBoxBorder_8u_C3R, 3>({5, 5})},
    {"FilterBoxBorder 8u AC4 5x5", 0, bordered<Rvx8u, rvxiFilterBoxBorder_8u_AC4R, 4>({5, 5})},
    {"FilterBoxBorder 16u C1 5x5", 6, bordered<Rvx16u, rvxiFilterBoxBorder_16u_C1R, 1>({5, 5})},
    {"FilterBoxBorder 16s C4 5x5", 4, bordered<Rvx16s, rvxiFilterBoxBorder_16s_C4R, 4>({5, 5})},
    {"FilterBoxBorder 16s C4 5x5, one pixel, 1000 calls", 0,
     bordered<Rvx16s, rvxiFilterBoxBorder_16s_C4R, 4>({5, 5}, false, {1, 1})},
    {"FilterBoxBorder 16u AC4 19x19", 0, bordered<Rvx16u, rvxiFilterBoxBorder_16u_AC4R, 4>({19, 19})},
    {"FilterBoxBorder 16s C3 5x5 in place", 0, bordered<Rvx16s, rvxiFilterBoxBorder_16s_C3R, 3>({5, 5}, true)},
    {"FilterBoxBorder 32f C1 5x5", 2.5, bordered<Rvx32f, rvxiFilterBoxBorder_32f_C1R, 1>({5, 5})},
    {"FilterBoxBorder 32f C3 11x11", 3, bordered<Rvx32f, rvxiFilterBoxBorder_32f_C3R, 3>({11, 11})},
    {"FilterBoxBorder 32f AC4 5x5", 0, bordered<Rvx32f, rvxiFilterBoxBorder_32f_AC4R, 4>({5, 5})},
    {"FilterBox 64f C1 5x5", 2.5, anchored},
    {"SumWindow 8u32s C1 5x5", 8, sums<Rvx8u, Rvx32s, rvxiSumWindow_8u32s_C1R, 1>({5, 5})},
    {"SumWindow 16u32f C1 31x31", 8, sums<Rvx16u, Rvx32f, rvxiSumWindow_16u32f_C1R, 1>({31, 31})},
    {"SumWindow 32f C1 5x5", 2.5, sums<Rvx32f, Rvx32f, rvxiSumWindow_32f_C1R, 1>({5, 5})},
    {"SumWindowRow 8u32f C1 9", 8, lines<Rvx8u, rvxiSumWindowRow_8u32f_C1R>(9, false)},
    {"SumWindowColumn 16s32f C1 9", 4, lines<Rvx16s, rvxiSumWindowColumn_16s32f_C1R>(9, true)},
};

}  // namespace
}  // namespace rvx::bench
