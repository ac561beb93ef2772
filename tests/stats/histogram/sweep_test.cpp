// Histograms in the guarded sweep: each element type and channel count, over given and over uniform levels.
#include <rvxip/histogram.h>

#include "base/layout.h"
#include "counting.h"
#include "support/sweep.h"

namespace rvx::test {
namespace {

using sweep::Call;
using sweep::MayBeNull;
using sweep::Path;
using sweep::Reported;
using sweep::SpecBlock;
using sweep::Step;

/// The histogram's calls refuse a block of another kind as a bad argument.
constexpr sweep::Statuses kStatuses{.badSpec = rvxStsBadArgument};

/// Level counts from 2 to more bins than the work buffer keeps at once.
constexpr int kCounts[] = {2, 3, 9, 17, 65, 257, 1000, 5000};

/// Levels that rise across the element type and a little beyond.
template <class T>
std::vector<float> levelsOf(int count) {
    // The ends are worked out in double because T cannot hold them: 8u runs from -3 to 259 and 16s
    // from -32771 to 32771.
    const double low = std::is_integral_v<T> ? double(std::numeric_limits<T>::lowest()) - 3 : -2,
                 high = std::is_integral_v<T> ? double(std::numeric_limits<T>::max()) + 4 : 2;
    std::vector<float> levels(count);
    // Dividing by count - 1 puts the first level on low and the last on high, so at least two
    // levels are needed. Three levels over 8u are -3, 128 and 259.
    for (int k = 0; k < count; ++k) levels[k] = float(low + (high - low) * k / (count - 1));
    return levels;
}

/// A specification of `channels` channels built by the sweep's calls, frozen, with its levels read back; its level
/// counts, and the work buffer that the query asks for.
struct Prepared {
    SpecBlock<const RvxiHistogramSpec> spec;
    std::vector<int> counts;
    Rvx8u* buffer;
};

/// A uniform specification of another kind than the path's, built into an input block of the call.
sweep::OtherKind otherKind(Call& call, RvxDataType type, int channels) {
    const int counts[] = {3, 3, 3, 3};
    const float lower[] = {0, 0, 0, 0}, upper[] = {2, 2, 2, 2};
    int bytes = 0, bufferBytes = 0;
    EXPECT_EQ(rvxiHistogramGetBufferSize(type, {1, 1}, counts, channels, 0, &bytes, &bufferBytes), rvxStsNoError);
    // The block gets exactly the bytes the query reported. It belongs to the call, not to this
    // function, which is why its bare address can be returned.
    Buffer& block = call.input(bytes);
    EXPECT_EQ(rvxiHistogramUniformInit(type, lower, upper, counts, channels, block.data<RvxiHistogramSpec>()),
              rvxStsNoError);
    return {block.data()};
}

/// The kinds that a count of `channels` channels of T refuses: each other element type, and fewer channels.
template <class T>
std::vector<sweep::OtherKind> otherKinds(Call& call, int channels) {
    std::vector<sweep::OtherKind> others;
    if (!call.checksBadInput()) return others;
    for (const RvxDataType type : {rvxDataType8u, rvxDataType16u, rvxDataType16s, rvxDataType32f})
        if (type != kDataType<T>) others.push_back(otherKind(call, type, channels));
    // Four channels add blocks of one and of three channels, three channels add one, and a single
    // channel adds none. With the three other types above, a C4 path has five others and a C1 path
    // three.
    for (const int fewer : {1, 3})
        if (fewer < channels) others.push_back(otherKind(call, kDataType<T>, fewer));
    return others;
}

// Runs the set-up in the order it depends on: size query, initialisation in a block of the
// reported size, then reading the levels back. The blocks come from the call, so the pointers in
// the result outlast this function.
template <class T>
Prepared prepare(Call& call, int channels, bool uniform) {
    // The call's size picks where in kCounts the channels start, and further channels take the
    // next entries, wrapping at the end. Width 5 and height 2 give 11 % 8 = 3, so four channels
    // have 17, 65, 257 and 1000 levels.
    const int first = (call.width() + 3 * call.height()) % int(std::size(kCounts));
    std::vector<int> counts;
    for (int c = 0; c < channels; ++c) counts.push_back(kCounts[(first + c) % std::size(kCounts)]);
    Buffer& countBlock = call.input(int64_t(counts.size() * sizeof(int)));
    std::memcpy(countBlock.data(), counts.data(), counts.size() * sizeof(int));
    const int* nLevels = countBlock.data<const int>();

    const Reported specBytes(call), bufferBytes(call);
    // The argument after the channels runs through -1, 0 and 1 with the width, whichever levels
    // are to be built: width 7 gives 0.
    call(rvxiHistogramGetBufferSize, kDataType<T>, call.size(), nLevels, channels, call.width() % 3 - 1,
         specBytes.pointer(), bufferBytes.pointer());
    Buffer& spec = call.work(specBytes);
    auto* built = spec.data<RvxiHistogramSpec>();
    if (uniform) {
        Buffer &lower = call.input(channels * int64_t(sizeof(float))), &upper = call.input(channels * 4);
        for (int c = 0; c < channels; ++c) {
            // Two levels are just the ends of the range, -3 and 259 for 8u. The uniform set-up
            // takes these and the count in nLevels instead of a list.
            const std::vector<float> levels = levelsOf<T>(2);
            std::memcpy(lower.data() + 4 * c, &levels[0], 4);
            std::memcpy(upper.data() + 4 * c, &levels[1], 4);
        }
        call.allow(rvxStsSizeReduced);
        call(rvxiHistogramUniformInit, kDataType<T>, lower.data<const float>(), upper.data<const float>(), nLevels,
             channels, built);
    } else {
        std::vector<const float*> levels;
        for (const int count : counts) {
            const std::vector<float> rising = levelsOf<T>(count);
            // The vector rising is gone at the end of each turn, so the library is given the copy
            // in the call's block.
            Buffer& block = call.input(count * int64_t(sizeof(float)));
            std::memcpy(block.data(), rising.data(), rising.size() * sizeof(float));
            levels.push_back(block.data<const float>());
        }
        call(rvxiHistogramInit, kDataType<T>, call.planes(levels), nLevels, channels, built);
    }
    // Freezing has to follow initialisation, which writes the specification; the later calls take
    // it as const.
    call.freeze(spec);

    std::vector<float*> stored;
    for (const int count : counts) stored.push_back(call.destination<float>(count, 1).data());
    // Every kind gives its levels.
    const SpecBlock<const RvxiHistogramSpec> own{spec.data<const RvxiHistogramSpec>(), specBytes};
    call(rvxiHistogramGetLevels, own, call.planes(stored));
    return {own, counts, call.work(bufferBytes).data()};
}

template <class T>
void addHistograms(std::vector<Path>& paths, const char* type) {
    for (const bool uniform : {false, true})
        for (const int channels : {1, 3, 4})
            paths.push_back({.name = std::string("histogram ") + type + " C" + std::to_string(channels) +
                                     (uniform ? ", uniform levels" : ", given levels"),
                             .body =
                                 [channels, uniform](Call& call) {
                                     // This body runs later, from sweep::run, when the loops are
                                     // over, so channels and uniform are captured by value.
                                     auto [spec, counts, buffer] = prepare<T>(call, channels, uniform);
                                     auto& src = call.source<T>(call.width(), call.height(), channels);
                                     std::vector<Rvx32u*> bins;
                                     // A row of n levels bounds n - 1 bins, so two levels leave a
                                     // single bin.
                                     for (const int count : counts)
                                         bins.push_back(call.destination<Rvx32u>(count - 1, 1).data());
                                     // Set after prepare, so the levels are read back without
                                     // these and only the counting calls below carry them.
                                     spec.others = otherKinds<T>(call, channels);
                                     // Generic in the buffer, which is a plain pointer for
                                     // integers and a MayBeNull wrapper for floats.
                                     const auto count = [&](auto hist, auto work) {
                                         const Counting<T>& forms = kCounting<T>;
                                         const auto* first = static_cast<const T*>(src.data());
                                         // A C1 form takes its one histogram pointer directly; the
                                         // others take an array with a pointer for each channel.
                                         if (channels == 1)
                                             call(forms.one, first, Step{src.step()}, call.size(), hist[0], spec, work);
                                         else
                                             call(channels == 3 ? forms.three : forms.four, first, Step{src.step()},
                                                  call.size(), call.planes(hist), spec, work);
                                     };
                                     // The 32f forms take no buffer, and may be given none.
                                     if constexpr (std::is_same_v<T, Rvx32f>) count(bins, MayBeNull<Rvx8u>{nullptr});
                                     else count(bins, buffer);
                                 },
                             .drawn = 3,
                             .wholeElementSteps = sizeof(T) > 1,
                             .statuses = kStatuses});
}

/// The size query at the top of its counts: the specification keeps every level.
void addQueryLimits(std::vector<Path>& paths) {
    paths.push_back({"histogram size query at its limits", [](Call& call) {
                         Buffer& counts = call.input(4 * sizeof(int));
                         for (int c = 0; c < 4; ++c) std::memcpy(counts.data() + c * sizeof(int), &kTopSides[c], 4);
                         const Reported specBytes(call), bufferBytes(call);
                         call.allow(rvxStsSizeOverflow);
                         // Overflow is required in all nine combinations, not just allowed: the
                         // status that each query returns is compared as well.
                         for (const int channels : {1, 3, 4})
                             for (const RvxDataType type : {rvxDataType8u, rvxDataType16u, rvxDataType32f})
                                 EXPECT_EQ(call(rvxiHistogramGetBufferSize, type, call.size(), counts.data<const int>(),
                                                channels, 0, specBytes.pointer(), bufferBytes.pointer()),
                                           rvxStsSizeOverflow)
                                     << call.context() << ", channels " << channels << ", type " << type;
                     }});
}

// All 25 paths, six for each of four types and the size query, are gathered first and run in one
// sweep.
TEST(Sweep, Histogram) {
    std::vector<Path> paths;
    addHistograms<Rvx8u>(paths, "8u");
    addHistograms<Rvx16u>(paths, "16u");
    addHistograms<Rvx16s>(paths, "16s");
    addHistograms<Rvx32f>(paths, "32f");
    addQueryLimits(paths);
    sweep::run(paths);
}

}  // namespace
}  // namespace rvx::test
