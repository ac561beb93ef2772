// The minimum and maximum filters, the 3 x 3 dilation and erosion and the block extrema in the guarded sweep.
#include "../bordered_sweep.h"
#include "harness.h"

namespace rvx::test {
namespace {

using sweep::MayBeNull;
using sweep::Path;
using sweep::PositiveStep;
using sweep::Step;

// The table's type gives T and N by deduction, so one body serves each pixel type. An entry with
// more than one channel tells the sweep that its border value is an array rather than a single
// value, and isMax picks the buffer size query that belongs to the filter.
template <class T, size_t N>
void addBordered(std::vector<Path>& paths, const Extremum<T> (&filters)[N]) {
    for (const Extremum<T>& f : filters)
        sweep::addBordered<T>(paths, f.name(), f, {.channels = f.channels, .valueArray = f.channels > 1},
                              sweep::kEveryKind,
                              f.isMax ? rvxiFilterMaxBorderGetBufferSize : rvxiFilterMinBorderGetBufferSize);
}

// Arguments in order: the source with its step and size, the plane of block minima with its step,
// the plane of block maxima with its step, the block size, then one value each for the minimum and
// the maximum of the whole image.
template <class T>
using Blocks = RvxStatus (*)(const T*, int, RvxiSize, T*, int, T*, int, RvxiSize, T*, T*);

/// Blocks of the case's mask, and of 16 x 16, which have a kernel of their own.
template <class T>
void addBlocks(std::vector<Path>& paths, const char* name, Blocks<T> f) {
    for (const bool sixteens : {false, true})
        paths.push_back({.name = name + std::string(sixteens ? ", blocks of 16 x 16" : ""),
                         .body =
                             [f, sixteens](sweep::Call& call) {
                                 // With sixteens the block is fixed, which is why that path is
                                 // registered as not masked and leaves the case's mask unread.
                                 const RvxiSize block = sixteens ? RvxiSize{16, 16} : sweep::maskOf(call);
                                 // Rounded up, so that a block cut off by the right or lower edge
                                 // has an output pixel too: 17 columns in blocks of 16 give (17 +
                                 // 15) / 16 = 2.
                                 const int w = (call.width() + block.width - 1) / block.width;
                                 const int h = (call.height() + block.height - 1) / block.height;
                                 auto& src = call.source<T>(call.width(), call.height());
                                 auto &least = call.destination<T>(w, h), &most = call.destination<T>(w, h);
                                 auto &globalLeast = call.destination<T>(1, 1), &globalMost = call.destination<T>(1, 1);
                                 call(f, src.data(), Step{src.step()}, call.size(), MayBeNull{least.data()},
                                      PositiveStep{least.step()}, MayBeNull{most.data()}, PositiveStep{most.step()},
                                      block, MayBeNull{globalLeast.data()}, MayBeNull{globalMost.data()});
                             },
                         .masked = !sixteens,
                         .wholeElementSteps = sizeof(T) > 1});
}

TEST(Sweep, Extrema) {
    std::vector<Path> paths;
    addBordered(paths, kExtrema8u);
    addBordered(paths, kExtrema16u);
    addBordered(paths, kExtrema16s);
    addBordered(paths, kExtrema32f);
    // A frame of one pixel, and up to 16 bytes past it on every row but the last, which the image's rows hold.
    for (const auto& f : {RVX_NAMED(rvxiDilate3x3_64f_C1R), RVX_NAMED(rvxiErode3x3_64f_C1R)})
        paths.push_back({f.name, [f](sweep::Call& call) {
                             // The two extra columns and rows are the frame. The filter gets
                             // data(1, 1), the first pixel inside it, so its reads one pixel up
                             // and to the left stay within the image.
                             auto& src = call.source<Rvx64f>(call.width() + 2, call.height() + 2);
                             auto& dst = call.destination<Rvx64f>(call.width(), call.height());
                             call(f, src.data(1, 1), PositiveStep{src.step()}, dst.data(), PositiveStep{dst.step()},
                                  call.size());
                         }});
    addBlocks<Rvx8u>(paths, "rvxiBlockMinMax_8u_C1R", rvxiBlockMinMax_8u_C1R);
    addBlocks<Rvx16u>(paths, "rvxiBlockMinMax_16u_C1R", rvxiBlockMinMax_16u_C1R);
    addBlocks<Rvx16s>(paths, "rvxiBlockMinMax_16s_C1R", rvxiBlockMinMax_16s_C1R);
    addBlocks<Rvx32f>(paths, "rvxiBlockMinMax_32f_C1R", rvxiBlockMinMax_32f_C1R);
    sweep::run(paths);
}

}  // namespace
}  // namespace rvx::test
