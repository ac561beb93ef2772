// The histograms in the guarded sweep: each export with a specification of uniform levels and one of given levels,
// each built through the sweep in a block of exactly the reported size, each channel's counts a guarded destination.
#include <rvxip/histogram.h>

#include <cstring>

#include "base/layout.h"
#include "support/support.h"
#include "support/sweep.h"

namespace rvx::test {
namespace {

constexpr int kLevels[4] = {17, 5, 33, 9};

template <class T, class Counts>
void addHistogram(std::vector<sweep::Path>& paths,
                  Named<RvxStatus(const T*, int, RvxiSize, Counts, const RvxiHistogramSpec*, Rvx8u*)> f, int channels) {
    for (const bool uniform : {true, false})
        paths.push_back(
            {.name = std::string(f.name) + (uniform ? ", uniform levels" : ", given levels"),
             .body = [=](sweep::Call& call) {
                 // Levels over most of the type's range, so that some values fall outside.
                 const float low = std::is_same_v<T, float> ? -1 : std::numeric_limits<T>::min() / 2 + 3,
                             high = std::is_same_v<T, float> ? 1 : std::numeric_limits<T>::max() / 2 + 100;
                 const int* levels = call.inputOf(kLevels, channels);
                 int specBytes = 0, bufferBytes = 0;
                 call.allow(rvxStsSizeOverflow);
                 queryTopSizes(call, call.size(), [&](RvxiSize top) {
                     call(rvxiHistogramGetBufferSize, kDataType<T>, top, levels, channels, 0, &specBytes, &bufferBytes);
                 });
                 ASSERT_EQ(rvxiHistogramGetBufferSize(kDataType<T>, call.size(), levels, channels, 0, &specBytes,
                                                      &bufferBytes),
                           0);
                 Buffer& spec = call.work(specBytes);
                 auto* s = spec.data<RvxiHistogramSpec>();
                 if (uniform) {
                     const float lows[4] = {low, low, low, low}, highs[4] = {high, high, high, high};
                     call(rvxiHistogramUniformInit, kDataType<T>, call.inputOf(lows, channels),
                          call.inputOf(highs, channels), levels, channels, s);
                 } else {
                     std::vector<const Rvx32f*> given;
                     for (int c = 0; c < channels; ++c) {
                         std::vector<float> values(static_cast<size_t>(kLevels[c]));
                         for (int i = 0; i < kLevels[c]; ++i) values[size_t(i)] = low + (high - low) * i / kLevels[c];
                         given.push_back(call.inputOf(values.data(), kLevels[c]));
                     }
                     call(rvxiHistogramInit, kDataType<T>, call.planes(given), levels, channels, s);
                 }
                 call.freeze(spec);
                 auto& src = call.source<T>(call.width(), call.height(), channels);
                 std::vector<Rvx32u*> counts;
                 for (int c = 0; c < channels; ++c)
                     counts.push_back(call.destination<Rvx32u>(kLevels[c] - 1, 1).data());
                 Buffer& work = call.work(bufferBytes);
                 const auto* from = static_cast<const T*>(src.data());
                 const auto* built = static_cast<const RvxiHistogramSpec*>(s);
                 const auto histogram = [&](auto hist) {
                     if constexpr (std::is_same_v<T, float>)
                         call(f.function, from, sweep::Step{src.step()}, call.size(), hist, built,
                              sweep::MayBeNull<Rvx8u>{work.data()});
                     else call(f.function, from, sweep::Step{src.step()}, call.size(), hist, built, work.data());
                 };
                 if constexpr (std::is_pointer_v<Counts> && std::is_pointer_v<std::remove_pointer_t<Counts>>)
                     histogram(call.planes(counts));
                 else histogram(counts[0]);
             }});
}

TEST(Sweep, Histogram) {
    std::vector<sweep::Path> paths;
    addHistogram(paths, RVX_NAMED(rvxiHistogram_8u_C1R), 1);
    addHistogram(paths, RVX_NAMED(rvxiHistogram_8u_C3R), 3);
    addHistogram(paths, RVX_NAMED(rvxiHistogram_8u_C4R), 4);
    addHistogram(paths, RVX_NAMED(rvxiHistogram_16u_C1R), 1);
    addHistogram(paths, RVX_NAMED(rvxiHistogram_16u_C3R), 3);
    addHistogram(paths, RVX_NAMED(rvxiHistogram_16u_C4R), 4);
    addHistogram(paths, RVX_NAMED(rvxiHistogram_16s_C1R), 1);
    addHistogram(paths, RVX_NAMED(rvxiHistogram_16s_C3R), 3);
    addHistogram(paths, RVX_NAMED(rvxiHistogram_16s_C4R), 4);
    addHistogram(paths, RVX_NAMED(rvxiHistogram_32f_C1R), 1);
    addHistogram(paths, RVX_NAMED(rvxiHistogram_32f_C3R), 3);
    addHistogram(paths, RVX_NAMED(rvxiHistogram_32f_C4R), 4);
    sweep::run(paths);
}

}  // namespace
}  // namespace rvx::test
