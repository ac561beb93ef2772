/*
 * Benchmarks fixed-kernel filters with border handling: directional derivatives, and Laplace,
 * sharpen and high-pass masks. A case pairs a filter with the size query that belongs to it, both
 * passed as ordinary function arguments. The returned closure creates the images, asks the query
 * for the work size, allocates the buffer and then gives measure one filter call. Filter and query
 * have to match in mask, data types and channel count, because the buffer is sized from the
 * query's answer alone.
 */
#include <rvxip/fixed_filter.h>

#include "base/layout.h"
#include "support/bench.h"

namespace rvx::bench {
namespace {

// Spelling out the signature lets the compiler deduce Src and Dst from the function passed in: an
// 8u16s filter gives Rvx8u and Rvx16s without naming them in the table.
template <class Src, class Dst>
using Derivative = RvxStatus (*)(const Src*, int, Dst*, int, RvxiSize, RvxiMaskSize, RvxiBorderType, Src, Rvx8u*);
using Query = RvxStatus (*)(RvxiSize, RvxiMaskSize, RvxDataType, RvxDataType, int, int*);

// Handles one-channel filters only: the images are created with one channel and the query is told
// 1.
template <class Src, class Dst>
auto derivative(Derivative<Src, Dst> filter, Query query, RvxiMaskSize mask, RvxiBorderType border = rvxBorderReplicate,
                bool inPlace = false) {
    return [=](Timer& timer) {
        const Image<Src> src;
        const Image<Dst> dst;
        int bytes = 0;
        query(src.size(), mask, kDataType<Src>, kDataType<Dst>, 1, &bytes);
        const Buffer buffer(bytes);
        timer.measure(src, [&] {
            // The source can serve as destination only when both pixel types are equal; otherwise
            // the call would not compile, so the test is made at compile time. With differing
            // types inPlace has no effect and the call below runs.
            if constexpr (std::is_same_v<Src, Dst>)
                if (inPlace)
                    return filter(src.data(), src.step(), src.data(), src.step(), src.size(), mask, border, 0,
                                  buffer.data());
            return filter(src.data(), src.step(), dst.data(), dst.step(), src.size(), mask, border, 0, buffer.data());
        });
    };
}

// The filter's type is left open because one-channel and multi-channel filters differ in their
// border parameter. T and Channels can't be deduced from it and have to be given in the table.
template <class T, int Channels, class Filter>
auto masked(Filter filter, Query query, RvxiMaskSize mask) {
    return [=](Timer& timer) {
        const Image<T> src(Channels), dst(Channels);
        int bytes = 0;
        // T is passed twice because these filters keep the pixel type from source to destination.
        query(src.size(), mask, kDataType<T>, kDataType<T>, Channels, &bytes);
        const Buffer buffer(bytes);
        // Has room for one border value per channel, up to four channels.
        const T values[4] = {};
        timer.measure(src, [&] {
            // A one-channel filter takes its border value directly, the others take a pointer to
            // the array.
            if constexpr (Channels == 1)
                return filter(src.data(), src.step(), dst.data(), dst.step(), src.size(), mask, rvxBorderReplicate, T{},
                              buffer.data());
            else
                return filter(src.data(), src.step(), dst.data(), dst.step(), src.size(), mask, rvxBorderReplicate,
                              values, buffer.data());
        });
    };
}

// The mask argument is 33 in the cases named 3x3 and 55 in those named 5x5. Most derivatives rely
// on the default replicated border; the Prewitt case and one Scharr case ask for mirroring
// instead.
const Cases kCases = {
    {"FilterSobelHorizBorder 8u16s C1 3x3", 3,
     derivative(rvxiFilterSobelHorizBorder_8u16s_C1R, rvxiFilterSobelHorizBorderGetBufferSize, 33)},
    {"FilterSobelHorizBorder 8u16s C1 5x5", 5,
     derivative(rvxiFilterSobelHorizBorder_8u16s_C1R, rvxiFilterSobelHorizBorderGetBufferSize, 55)},
    {"FilterSobelVertSecondBorder 8u16s C1 5x5", 5,
     derivative(rvxiFilterSobelVertSecondBorder_8u16s_C1R, rvxiFilterSobelVertSecondBorderGetBufferSize, 55)},
    {"FilterSobelVertBorder 32f C1 3x3", 1.5,
     derivative(rvxiFilterSobelVertBorder_32f_C1R, rvxiFilterSobelVertBorderGetBufferSize, 33)},
    {"FilterSobelVertBorder 32f C1 5x5", 2,
     derivative(rvxiFilterSobelVertBorder_32f_C1R, rvxiFilterSobelVertBorderGetBufferSize, 55)},
    {"FilterSobelVertBorder 32f C1 3x3 in place", 1.5,
     derivative(rvxiFilterSobelVertBorder_32f_C1R, rvxiFilterSobelVertBorderGetBufferSize, 33, rvxBorderReplicate,
                true)},
    {"FilterPrewittHorizBorder 16s C1", 2,
     derivative(rvxiFilterPrewittHorizBorder_16s_C1R, rvxiFilterPrewittHorizBorderGetBufferSize, 33, rvxBorderMirror)},
    {"FilterSobelHorizBorder 16s C1 3x3", 0,
     derivative(rvxiFilterSobelHorizBorder_16s_C1R, rvxiFilterSobelHorizBorderGetBufferSize, 33)},
    {"FilterScharrVertMaskBorder 32f C1 mirror", 1.5,
     derivative(rvxiFilterScharrVertMaskBorder_32f_C1R, rvxiFilterScharrVertMaskBorderGetBufferSize, 33,
                rvxBorderMirror)},
    {"FilterScharrVertMaskBorder 8u16s C1", 0,
     derivative(rvxiFilterScharrVertMaskBorder_8u16s_C1R, rvxiFilterScharrVertMaskBorderGetBufferSize, 33)},
    {"FilterLaplaceBorder 8u C1 3x3", 3,
     masked<Rvx8u, 1>(rvxiFilterLaplaceBorder_8u_C1R, rvxiFilterLaplaceBorderGetBufferSize, 33)},
    {"FilterLaplaceBorder 8u C1 5x5", 6,
     masked<Rvx8u, 1>(rvxiFilterLaplaceBorder_8u_C1R, rvxiFilterLaplaceBorderGetBufferSize, 55)},
    {"FilterLaplaceBorder 8u C3 3x3", 3,
     masked<Rvx8u, 3>(rvxiFilterLaplaceBorder_8u_C3R, rvxiFilterLaplaceBorderGetBufferSize, 33)},
    {"FilterSharpenBorder 8u AC4", 3.5,
     masked<Rvx8u, 4>(rvxiFilterSharpenBorder_8u_AC4R, rvxiFilterSharpenBorderGetBufferSize, 33)},
    {"FilterHipassBorder 32f C1 5x5", 2,
     masked<Rvx32f, 1>(rvxiFilterHipassBorder_32f_C1R, rvxiFilterHipassBorderGetBufferSize, 55)},
    {"FilterLaplaceBorder 32f C3 3x3", 1.5,
     masked<Rvx32f, 3>(rvxiFilterLaplaceBorder_32f_C3R, rvxiFilterLaplaceBorderGetBufferSize, 33)},
    {"FilterLaplaceBorder 16s C4 5x5", 0,
     masked<Rvx16s, 4>(rvxiFilterLaplaceBorder_16s_C4R, rvxiFilterLaplaceBorderGetBufferSize, 55)},
};

}  // namespace
}  // namespace rvx::bench
