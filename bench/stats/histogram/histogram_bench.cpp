/*
 * Times histograms of 256 bins for several pixel types and channel counts. One template does the
 * whole set-up: it fills the source, describes the bins, sizes and initialises the specification,
 * and then times the call alone. `Variant` changes either the pixels or the way in which the bins
 * are described.
 */
#include <rvxip/histogram.h>

#include "base/layout.h"
#include "support/bench.h"

namespace rvx::bench {
namespace {

// `kConstantPixels` changes only the source and keeps the uniform bins, while `kGivenLevels`
// changes only the initialisation.
enum Variant { kUniform, kConstantPixels, kGivenLevels };

template <class T, int Channels, auto Function, Variant How = kUniform>
void histogram(Timer& timer) {
    Image<T> src(Channels);
    // Equal pixels all land in one bin, so each increment depends on the one before it.
    if (How == kConstantPixels) src.fill([] { return T(77); });
    // 257 bounds for 256 bins, with entries for up to four channels. `Channels` tells the library
    // how many to use.
    const int levelCounts[] = {257, 257, 257, 257};
    const float lower[4] = {}, upper[] = {kTop<T>, kTop<T>, kTop<T>, kTop<T>};
    float levels[257];
    // Evenly spaced bounds from 0 at k = 0 to the top at k = 256. Only `kGivenLevels` passes them
    // on.
    for (int k = 0; k < 257; ++k) levels[k] = float(k * kTop<T> / 256);
    const float* const given[] = {levels, levels, levels, levels};

    int specBytes = 0, bufferBytes = 0;
    rvxiHistogramGetBufferSize(kDataType<T>, src.size(), levelCounts, Channels, 0, &specBytes, &bufferBytes);
    const Buffer block(specBytes), buffer(bufferBytes);
    auto* const spec = block.data<RvxiHistogramSpec>();
    if (How == kGivenLevels) rvxiHistogramInit(kDataType<T>, given, levelCounts, Channels, spec);
    else rvxiHistogramUniformInit(kDataType<T>, lower, upper, levelCounts, Channels, spec);

    // One row of counters and one pointer for each of up to four channels.
    Rvx32u counts[4][256], *const pointers[] = {counts[0], counts[1], counts[2], counts[3]};
    timer.measure(src, [&] {
        // The one-channel functions take a plain pointer and the others an array of pointers, so
        // the branch not taken would not compile.
        if constexpr (Channels == 1)
            return Function(src.data(), src.step(), src.size(), counts[0], spec, buffer.data());
        else return Function(src.data(), src.step(), src.size(), pointers, spec, buffer.data());
    });
}

const Cases kCases = {
    {"Histogram 8u C1", 10, histogram<Rvx8u, 1, rvxiHistogram_8u_C1R>},
    {"Histogram 8u C1, constant", 10, histogram<Rvx8u, 1, rvxiHistogram_8u_C1R, kConstantPixels>},
    {"Histogram 8u C3", 0, histogram<Rvx8u, 3, rvxiHistogram_8u_C3R>},
    {"Histogram 16u C1", 0, histogram<Rvx16u, 1, rvxiHistogram_16u_C1R>},
    {"Histogram 16u C1, constant", 0, histogram<Rvx16u, 1, rvxiHistogram_16u_C1R, kConstantPixels>},
    {"Histogram 16u C4", 0, histogram<Rvx16u, 4, rvxiHistogram_16u_C4R>},
    {"Histogram 32f C1", 0, histogram<Rvx32f, 1, rvxiHistogram_32f_C1R>},
    {"Histogram 32f C3, given levels", 0, histogram<Rvx32f, 3, rvxiHistogram_32f_C3R, kGivenLevels>},
};

}  // namespace
}  // namespace rvx::bench
