// The medians in the guarded sweep: bordered ones over every mask and border kind, the others over their fixed masks.
#include "../bordered_sweep.h"
#include "harness.h"

namespace rvx::test {
namespace {

using sweep::Call;
using sweep::Kept;
using sweep::MayBeNull;
using sweep::Path;
using sweep::PositiveStep;

/// Replicated and constant sides, with some or all of them in memory, and the ROI alone in memory.
constexpr sweep::BorderKind kBorderKinds[] = {sweep::kReplicated, sweep::kConstant, sweep::kTopAndLeftKept,
                                              sweep::kBottomAndRightKept, sweep::kInMemory};

// N is deduced from the table, so the single 32f entry and the four entries of the integer types
// go through the same code. The constant is an array just where Bordered calls its `pixels`
// export.
template <class T, size_t N>
void addBordered(std::vector<Path>& paths, const Bordered<T> (&filters)[N]) {
    // The layouts of several channels share the bordering with one channel, and their wide windows are slow to rank
    // on the emulated back end: they draw one case after the corners.
    for (const Bordered<T>& f : filters)
        sweep::addBordered<T>(paths, f.name(), f,
                              {.channels = f.channels,
                               .valueArray = f.channels > 1,
                               .wholeElementSteps = sizeof(T) > 1,
                               .drawn = f.channels > 1 ? 1 : 4},
                              kBorderKinds, rvxiFilterMedianBorderGetBufferSize);
}

/// A filter of a fixed mask that reads `reach` pixels around the ROI and builds no border.
template <class T>
using Centred = Named<RvxStatus(const T*, int, T*, int, RvxiSize, RvxiMaskSize)>;

// The int beside each filter is the number of elements per pixel in memory, so AC4 layouts pass 4
// although the fourth is no colour.
template <class T>
void addCentred(std::vector<Path>& paths, std::initializer_list<std::pair<Centred<T>, int>> filters) {
    // Each filter adds two paths, one per mask size. The bodies run only in sweep::run(), after
    // this loop and its list are gone, so they capture filter, channels and mask by value.
    for (const auto& [f, channels] : filters)
        for (const RvxiMaskSize mask : {rvxMaskSize3x3, rvxMaskSize5x5})
            paths.push_back(
                {f.name + std::string(mask == rvxMaskSize3x3 ? ", 3 x 3" : ", 5 x 5"), [f, channels, mask](Call& call) {
                     const int reach = mask == rvxMaskSize3x3 ? 1 : 2;
                     // Exactly the pixels that the mask reaches: a 5 x 5 mask on a ROI of 10 x 4
                     // gets a source of 14 x 8. The filter is then given pixel (reach, reach).
                     auto& src = call.source<T>(call.width() + 2 * reach, call.height() + 2 * reach, channels);
                     auto& dst = call.destination<T>(call.width(), call.height(), channels);
                     call(f, src.data(reach, reach), PositiveStep{src.step()}, dst.data(), PositiveStep{dst.step()},
                          call.size(), mask);
                 }});
}

// These filters take an anchor, so the mask need not be centred on the pixel it computes, and they
// build no border themselves.
template <class T>
using Anchored = Named<RvxStatus(const T*, int, T*, int, RvxiSize, RvxiSize, RvxiPoint, Rvx8u*)>;
using AnchoredQuery = RvxStatus(RvxiSize, RvxiSize, Rvx32u, int*);

/// 32f needs no buffer for the masks of its networks, and 64f needs one always.
template <class T>
void addAnchored(std::vector<Path>& paths, Anchored<T> f, int channels, AnchoredQuery* query) {
    paths.push_back({.name = f.name,
                     .body =
                         [f, channels, query](Call& call) {
                             // Mask and anchor both come from the case being run, so one path
                             // covers many combinations.
                             const RvxiSize mask = sweep::maskOf(call);
                             const RvxiPoint anchor = sweep::anchorOf(call);
                             // A mask of width m covers m - 1 columns besides the pixel's own,
                             // wherever the anchor lies, so this size fits all anchors.
                             auto& src = call.source<T>(call.width() + mask.width - 1, call.height() + mask.height - 1,
                                                        channels);
                             auto& dst = call.destination<T>(call.width(), call.height(), channels);
                             const sweep::Reported bytes(call);
                             // The query is wrapped because it is used twice, for this ROI and for
                             // the sizes that queryTopSizes() tries; mask and channels stay the
                             // same.
                             const auto ask = [&](RvxiSize roi) {
                                 return call(query, roi, Kept{mask}, Rvx32u(channels), bytes.pointer());
                             };
                             // Must come before call.work(), which sizes the buffer by what the
                             // query has stored in `bytes`.
                             ask(call.size());
                             Rvx8u* const buffer = call.work(bytes).data();
                             // The ROI starts at the anchor: with a mask 5 wide and anchor.x = 1
                             // there is one column before it and three are left after it.
                             const T* const first = src.data(anchor.x, anchor.y);
                             // The two calls differ only in the last argument, which is marked as
                             // possibly null for 32f alone.
                             if constexpr (std::is_same_v<T, float>)
                                 call(f, first, PositiveStep{src.step()}, dst.data(), PositiveStep{dst.step()},
                                      call.size(), Kept{mask}, anchor, MayBeNull{buffer});
                             else
                                 call(f, first, PositiveStep{src.step()}, dst.data(), PositiveStep{dst.step()},
                                      call.size(), Kept{mask}, anchor, buffer);
                             // Comes last, since `ask` writes to the same `bytes` and the buffer
                             // has to be taken from the first answer.
                             sweep::queryTopSizes(call, call.size(), ask);
                         },
                     .masked = true});
}

// Paths are only collected until the last line; nothing is filtered before sweep::run().
TEST(Sweep, Median) {
    std::vector<Path> paths;
    addBordered(paths, kBordered8u);
    addBordered(paths, kBordered16u);
    addBordered(paths, kBordered16s);
    addBordered(paths, kBordered32f);
    // The colour medians fit here because they share the crosses' signature; they exist only with
    // three or four channels.
    addCentred<Rvx8u>(paths, {{RVX_NAMED(rvxiFilterMedianCross_8u_C1R), 1},
                              {RVX_NAMED(rvxiFilterMedianCross_8u_C3R), 3},
                              {RVX_NAMED(rvxiFilterMedianCross_8u_AC4R), 4},
                              {RVX_NAMED(rvxiFilterMedianColor_8u_C3R), 3},
                              {RVX_NAMED(rvxiFilterMedianColor_8u_AC4R), 4}});
    addCentred<Rvx16u>(paths, {{RVX_NAMED(rvxiFilterMedianCross_16u_C1R), 1},
                               {RVX_NAMED(rvxiFilterMedianCross_16u_C3R), 3},
                               {RVX_NAMED(rvxiFilterMedianCross_16u_AC4R), 4}});
    addCentred<Rvx16s>(paths, {{RVX_NAMED(rvxiFilterMedianCross_16s_C1R), 1},
                               {RVX_NAMED(rvxiFilterMedianCross_16s_C3R), 3},
                               {RVX_NAMED(rvxiFilterMedianCross_16s_AC4R), 4},
                               {RVX_NAMED(rvxiFilterMedianColor_16s_C3R), 3},
                               {RVX_NAMED(rvxiFilterMedianColor_16s_AC4R), 4}});
    addCentred<Rvx32f>(paths,
                       {{RVX_NAMED(rvxiFilterMedianColor_32f_C3R), 3}, {RVX_NAMED(rvxiFilterMedianColor_32f_AC4R), 4}});
    // The size query depends on the element type, and the count given must match the export's
    // layout, as it sizes both the images and the query.
    addAnchored<Rvx32f>(paths, RVX_NAMED(rvxiFilterMedian_32f_C3R), 3, rvxiFilterMedianGetBufferSize_32f);
    addAnchored<Rvx32f>(paths, RVX_NAMED(rvxiFilterMedian_32f_C4R), 4, rvxiFilterMedianGetBufferSize_32f);
    addAnchored<Rvx64f>(paths, RVX_NAMED(rvxiFilterMedian_64f_C1R), 1, rvxiFilterMedianGetBufferSize_64f);

    // From a weight of 9 on the centre is copied, and nothing around it read.
    for (const int weight : {2, 3, 9})
        paths.push_back(
            {"rvxiFilterMedianWeightedCenter3x3_8u_C1R, weight " + std::to_string(weight), [weight](Call& call) {
                 // Without a reach the source is the ROI alone, so with a weight of 9 a read of
                 // any neighbour at the ROI's edge would leave the image. Weight 2 stands for the
                 // even ones, which still read their neighbours.
                 const int reach = weight < 9 ? 1 : 0;
                 auto& src = call.source<Rvx8u>(call.width() + 2 * reach, call.height() + 2 * reach);
                 auto& dst = call.destination<Rvx8u>(call.width(), call.height());
                 call(rvxiFilterMedianWeightedCenter3x3_8u_C1R, src.data(reach, reach), PositiveStep{src.step()},
                      dst.data(), PositiveStep{dst.step()}, call.size(), weight);
             }});
    paths.push_back({"rvxiMedian_8u_P3C1R", [](Call& call) {
                         // Unlike in the test of values, each plane is a source image of its own,
                         // so reading past the end of one does not simply land in the next.
                         std::vector<const Rvx8u*> planes;
                         int step = 0;
                         for (int i = 0; i < 3; ++i) {
                             auto& plane = call.source<Rvx8u>(call.width(), call.height());
                             planes.push_back(plane.data());
                             // The function takes one step for all planes, so the three must be
                             // laid out alike; the last one's step is passed.
                             step = plane.step();
                         }
                         auto& dst = call.destination<Rvx8u>(call.width(), call.height());
                         // call.planes() passes on the array of plane pointers, and the steps go
                         // in without the PositiveStep mark that the other filters here use.
                         call(rvxiMedian_8u_P3C1R, call.planes(planes), step, dst.data(), dst.step(), call.size());
                     }});
    sweep::run(paths);
}

}  // namespace
}  // namespace rvx::test
