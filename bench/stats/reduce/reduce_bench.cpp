/*
 * Times functions that reduce one or two images to a few numbers, and two that write pixels: an
 * in-place maximum and a weighted sum of rows. The function under test is a template argument, so
 * one adapter serves all functions of the same shape, and the adapter builds its images before it
 * hands a closure to the timer. Results land in local arrays that are never read; only the status
 * goes back. The table at the end ties names and targets to the adapter instances.
 */
#include <rvxip/norm.h>
#include <rvxip/statistics.h>

#include <algorithm>

#include "support/bench.h"

namespace rvx::bench {
namespace {

// Hint is an empty pack for functions without a hint argument and holds one value for those with
// one. An empty pack expands to nothing in the call, so both signatures fit the same adapter.
template <class T, int Channels, auto Function, RvxHint... Hint>
void oneImage(Timer& timer) {
    const Image<T> src(Channels);
    // Room for one result per channel, up to the four channels of the largest case.
    double results[4];
    timer.measure(src, [&] { return Function(src.data(), src.step(), src.size(), results, Hint...); });
}

// Both images get the same channels and size, so the size of the first serves for the pair. The
// baseline copies the first image alone, though the call reads two.
template <class T, int Channels, auto Function, RvxHint... Hint>
void twoImages(Timer& timer) {
    const Image<T> a(Channels), b(Channels);
    double results[4];
    timer.measure(a, [&] { return Function(a.data(), a.step(), b.data(), b.step(), a.size(), results, Hint...); });
}

/// A thousand calls on one pixel.
template <class T, auto Function, RvxHint... Hint>
void twoPixels(Timer& timer) {
    // With an image this small the time is nearly all call overhead. The baseline copies one pixel
    // once while the closure makes 1000 calls, so expect a large number of copies.
    const Image<T> a(1, {1, 1}), b(1, {1, 1});
    double results[4];
    timer.measure(a, [&] {
        // Statuses are joined with OR: a negative value has its sign bit set, and OR keeps that
        // bit, so one failed call out of the thousand still leaves a negative result for the timer
        // to see.
        RvxStatus status = rvxStsNoError;
        for (int i = 0; i < 1000; ++i)
            status |= Function(a.data(), a.step(), b.data(), b.step(), a.size(), results, Hint...);
        return status;
    });
}

/// No pixel is at a limit of its type, which would end the search early.
template <class T, int Channels, auto Function>
void extremes(Timer& timer) {
    const Image<T> src(Channels);
    // Halving and adding one maps 8-bit values from 0..255 to 1..128, and signed 16-bit values
    // from -32768..32767 to -16383..16384. The write goes through a const image because data()
    // hands out a mutable pointer.
    std::for_each(src.data(), src.data() + src.bytes() / sizeof(T), [](T& value) { value = T(value / 2 + 1); });
    T low[4], high[4];
    int x[4], y[4];
    timer.measure(src, [&] {
        // The signature tells the two families apart: functions that accept two T* outputs get low
        // and high, the others get the maximum and its x and y positions.
        if constexpr (std::is_invocable_v<decltype(Function), T*, int, RvxiSize, T*, T*>)
            return Function(src.data(), src.step(), src.size(), low, high);
        else return Function(src.data(), src.step(), src.size(), high, x, y);
    });
}

void maxEvery(Timer& timer) {
    // srcDst is not refilled between runs, so after the first run the call starts from its own
    // earlier output.
    const Image<Rvx8u> src, srcDst;
    timer.measure(
        src, [&] { return rvxiMaxEvery_8u_C1IR(src.data(), src.step(), srcDst.data(), srcDst.step(), src.size()); });
}

/// The rows of one image, weighted by its first row.
void dotColumns(Timer& timer) {
    const Image<Rvx32f> src, dst;
    // The function takes a table of row pointers in place of a base pointer and a step.
    const Rvx32f* rows[kFullHd.height];
    // Rows are contiguous, so row y starts y * 1920 values in: row 2 at 3840. The 1080 weights
    // come from the start of row 0, which is long enough with its 1920 values.
    for (int y = 0; y < kFullHd.height; ++y) rows[y] = src.data() + y * kFullHd.width;
    timer.measure(src,
                  [&] { return rvxiDotProdCol_32f_L2(rows, src.data(), kFullHd.height, dst.data(), kFullHd.width); });
}

// Constructing this object registers the rows, so nothing has to call into this code by name. The
// number is the target in copies; 0 prints no target.
const Cases kCases = {
    {"Sum 8u C1", 0.8, oneImage<Rvx8u, 1, rvxiSum_8u_C1R>},
    {"Sum 8u C3", 0.8, oneImage<Rvx8u, 3, rvxiSum_8u_C3R>},
    {"Sum 8u C4", 0, oneImage<Rvx8u, 4, rvxiSum_8u_C4R>},
    {"Sum 16u C3", 0, oneImage<Rvx16u, 3, rvxiSum_16u_C3R>},
    {"Sum 32f C1, fast", 1.0, oneImage<Rvx32f, 1, rvxiSum_32f_C1R, rvxHintFast>},
    {"Sum 32f C3, fast", 0, oneImage<Rvx32f, 3, rvxiSum_32f_C3R, rvxHintFast>},
    {"Sum 32f C1, accurate", 0, oneImage<Rvx32f, 1, rvxiSum_32f_C1R, rvxHintAccurate>},
    {"MinMax 32f C1", 1.0, extremes<Rvx32f, 1, rvxiMinMax_32f_C1R>},
    {"MinMax 32f C3", 0, extremes<Rvx32f, 3, rvxiMinMax_32f_C3R>},
    {"MinMax 8u C3", 0, extremes<Rvx8u, 3, rvxiMinMax_8u_C3R>},
    {"MaxIndx 32f C1", 1.0, extremes<Rvx32f, 1, rvxiMaxIndx_32f_C1R>},
    {"MaxIndx 16s C4", 0, extremes<Rvx16s, 4, rvxiMaxIndx_16s_C4R>},
    {"Norm L2 32f C1, fast", 1.0, oneImage<Rvx32f, 1, rvxiNorm_L2_32f_C1R, rvxHintFast>},
    {"Norm L2 32f C1, accurate", 0, oneImage<Rvx32f, 1, rvxiNorm_L2_32f_C1R, rvxHintAccurate>},
    {"Norm L1 32f C3, accurate", 0, oneImage<Rvx32f, 3, rvxiNorm_L1_32f_C3R, rvxHintAccurate>},
    {"NormDiff L2 8u C1", 1.6, twoImages<Rvx8u, 1, rvxiNormDiff_L2_8u_C1R>},
    {"NormDiff L2 8u C4", 0, twoImages<Rvx8u, 4, rvxiNormDiff_L2_8u_C4R>},
    {"NormDiff L2 16s C3", 0, twoImages<Rvx16s, 3, rvxiNormDiff_L2_16s_C3R>},
    {"NormDiff L1 32f C4, accurate", 0, twoImages<Rvx32f, 4, rvxiNormDiff_L1_32f_C4R, rvxHintAccurate>},
    {"NormDiff Inf 32f C3", 0, twoImages<Rvx32f, 3, rvxiNormDiff_Inf_32f_C3R>},
    {"NormRel Inf 32f C4", 0, twoImages<Rvx32f, 4, rvxiNormRel_Inf_32f_C4R>},
    {"NormRel L2 16u C4", 0, twoImages<Rvx16u, 4, rvxiNormRel_L2_16u_C4R>},
    {"NormRel L2 32f C4, fast", 0, twoImages<Rvx32f, 4, rvxiNormRel_L2_32f_C4R, rvxHintFast>},
    {"NormRel L2 32f C3, accurate", 0, twoImages<Rvx32f, 3, rvxiNormRel_L2_32f_C3R, rvxHintAccurate>},
    {"NormRel L2 32f C1, fast", 0, twoImages<Rvx32f, 1, rvxiNormRel_L2_32f_C1R, rvxHintFast>},
    {"NormRel L2 32f C1, fast, one pixel, 1000 calls", 0, twoPixels<Rvx32f, rvxiNormRel_L2_32f_C1R, rvxHintFast>},
    {"DotProd 8u C1", 1.6, twoImages<Rvx8u, 1, rvxiDotProd_8u64f_C1R>},
    {"DotProd 16u AC4", 0, twoImages<Rvx16u, 4, rvxiDotProd_16u64f_AC4R>},
    {"DotProd 32u C1", 0, twoImages<Rvx32u, 1, rvxiDotProd_32u64f_C1R>},
    {"DotProd 32s C3", 0, twoImages<Rvx32s, 3, rvxiDotProd_32s64f_C3R>},
    {"DotProd 32f C1", 0, twoImages<Rvx32f, 1, rvxiDotProd_32f64f_C1R>},
    {"DotProd 32f AC4", 0, twoImages<Rvx32f, 4, rvxiDotProd_32f64f_AC4R>},
    {"MaxEvery 8u C1, in place", 0, maxEvery},
    {"DotProdCol 32f", 0, dotColumns},
};

}  // namespace
}  // namespace rvx::bench
