// The box filters and window sums in the guarded sweep, over every mask, anchor and border kind.
#include <rvxip/box.h>

#include "../bordered_sweep.h"
#include "support/support.h"

namespace rvx::test {
namespace {

using sweep::Call;
using sweep::Kept;
using sweep::Path;
using sweep::Step;

// Builds one list of paths for the whole family of box filters and window sums, then runs them all
// with a single call. The forms with a border go through one helper that passes them on to the
// shared sweep together with their buffer query, while the row and column sums and the
// double-precision box filter each bring a body of their own. Such a body takes the mask and
// anchor from the call, makes a source large enough for the windows and a destination of the plain
// size, and then calls the function. Nothing is executed while the list grows, so each path must
// be added before the run.
template <class T, class D>
using Bordered = Named<RvxStatus(const T*, int, D*, int, RvxiSize, RvxiSize, RvxiBorderType, const T*, Rvx8u*)>;

/// A bordered box filter or window sum of `channels` elements a pixel, its buffer from `query`.
template <class T, class D>
void addBordered(std::vector<Path>& paths, std::initializer_list<std::pair<Bordered<T, D>, int>> forms,
                 sweep::BorderedQuery* query) {
    // The box means of 8u, and those of one and three channels of 16s and 16u, round in the caller's mode.
    const bool boxMeans = query == rvxiFilterBoxBorderGetBufferSize && !std::is_same_v<T, Rvx32f>;
    // The rounding rule is settled for each form, not for each type. An 8u box mean with 4
    // channels follows the mode because its elements are one byte, a 16s one with 3 channels
    // because 3 < 4, and a 16s one with 4 channels does not. Float means and the window sums are
    // excluded beforehand by boxMeans.
    for (const auto& [f, channels] : forms)
        sweep::addBordered<T, D>(paths, f.name, f,
                                 {.channels = channels,
                                  .valueArray = true,
                                  .positiveSteps = true,
                                  .modes = {.followed = boxMeans && (sizeof(T) == 1 || channels < 4)}},
                                 sweep::kEveryKind, query);
}

// The last two integers are the mask length and the anchor along the one summed direction. The
// destination is float whatever the source type.
template <class T>
using Line = Named<RvxStatus(const T*, int, Rvx32f*, int, RvxiSize, int, int)>;

/// Sums along rows or down columns, which read every pixel that their windows cover. Some check an empty ROI.
template <class T>
void addLines(std::vector<Path>& paths, std::initializer_list<std::tuple<Line<T>, int, bool>> forms, bool rows) {
    // The body runs only later, after this function has returned, so it captures the function, the
    // channel count and the direction by value; references would dangle by then. The size flag is
    // not needed inside it, since it only picks the expected statuses: a form that checks its size
    // must report a bad size for empty and for negative ROIs, and the others must report no error
    // for both.
    for (const auto& [f, channels, checksSize] : forms)
        paths.push_back({.name = f.name,
                         .body =
                             [f, channels, rows](Call& call) {
                                 // A window of m pixels sliding over w results covers w + m - 1
                                 // pixels, so the source needs m - 1 more than the destination.
                                 // With a mask of 5 and a width of 10 that is 14 columns.
                                 const int reach = call.mask() - 1, anchor = call.anchor();
                                 // Only the summed direction is extended. An extension in the
                                 // other one would let a read outside the windows go unnoticed.
                                 auto& src = call.source<T>(call.width() + (rows ? reach : 0),
                                                            call.height() + (rows ? 0 : reach), channels);
                                 auto& dst = call.destination<Rvx32f>(call.width(), call.height(), channels);
                                 // The source pointer is moved in by the anchor along the summed
                                 // direction, so that the window of the first result starts at
                                 // pixel 0 of the source. With a mask of 5 and an anchor of 2, a
                                 // row of 10 results starts at column 2 and its last window ends
                                 // at column 13, the last of 14.
                                 call(f, rows ? src.data(anchor, 0) : src.data(0, anchor), src.step(), dst.data(),
                                      dst.step(), call.size(), call.mask(), anchor);
                             },
                         .masked = true,
                         .statuses = {.emptySize = checksSize ? rvxStsBadSize : rvxStsNoError,
                                      .negativeSize = checksSize ? rvxStsBadSize : rvxStsNoError}});
}

TEST(Sweep, Box) {
    std::vector<Path> paths;
    // The query is both the work-buffer function handed on with each form and the mark by which
    // addBordered recognises box means. A form listed under the wrong query would get the wrong
    // buffer size and the wrong rounding expectation.
    for (sweep::BorderedQuery* query : {rvxiFilterBoxBorderGetBufferSize, rvxiSumWindowGetBufferSize}) {
        const bool box = query == rvxiFilterBoxBorderGetBufferSize;
        if (box) {
            // The element types are spelled out because they cannot be deduced from the nested
            // braces. The AC4 forms are listed with 4 channels like the C4 ones, since their
            // pixels also take four elements in memory.
            addBordered<Rvx8u, Rvx8u>(paths,
                                      {{RVX_NAMED(rvxiFilterBoxBorder_8u_C1R), 1},
                                       {RVX_NAMED(rvxiFilterBoxBorder_8u_C3R), 3},
                                       {RVX_NAMED(rvxiFilterBoxBorder_8u_C4R), 4},
                                       {RVX_NAMED(rvxiFilterBoxBorder_8u_AC4R), 4}},
                                      query);
            addBordered<Rvx16s, Rvx16s>(paths,
                                        {{RVX_NAMED(rvxiFilterBoxBorder_16s_C1R), 1},
                                         {RVX_NAMED(rvxiFilterBoxBorder_16s_C3R), 3},
                                         {RVX_NAMED(rvxiFilterBoxBorder_16s_C4R), 4},
                                         {RVX_NAMED(rvxiFilterBoxBorder_16s_AC4R), 4}},
                                        query);
            addBordered<Rvx16u, Rvx16u>(paths,
                                        {{RVX_NAMED(rvxiFilterBoxBorder_16u_C1R), 1},
                                         {RVX_NAMED(rvxiFilterBoxBorder_16u_C3R), 3},
                                         {RVX_NAMED(rvxiFilterBoxBorder_16u_C4R), 4},
                                         {RVX_NAMED(rvxiFilterBoxBorder_16u_AC4R), 4}},
                                        query);
            addBordered<Rvx32f, Rvx32f>(paths,
                                        {{RVX_NAMED(rvxiFilterBoxBorder_32f_C1R), 1},
                                         {RVX_NAMED(rvxiFilterBoxBorder_32f_C3R), 3},
                                         {RVX_NAMED(rvxiFilterBoxBorder_32f_C4R), 4},
                                         {RVX_NAMED(rvxiFilterBoxBorder_32f_AC4R), 4}},
                                        query);
        } else {
            // A box mean keeps its source type, but a sum can outgrow it, so these forms have a
            // wider destination: 32s for 8u sources and 32f for the 16-bit ones. Float sums stay
            // float.
            addBordered<Rvx8u, Rvx32s>(paths,
                                       {{RVX_NAMED(rvxiSumWindow_8u32s_C1R), 1},
                                        {RVX_NAMED(rvxiSumWindow_8u32s_C3R), 3},
                                        {RVX_NAMED(rvxiSumWindow_8u32s_C4R), 4},
                                        {RVX_NAMED(rvxiSumWindow_8u32s_AC4R), 4}},
                                       query);
            addBordered<Rvx16s, Rvx32f>(paths,
                                        {{RVX_NAMED(rvxiSumWindow_16s32f_C1R), 1},
                                         {RVX_NAMED(rvxiSumWindow_16s32f_C3R), 3},
                                         {RVX_NAMED(rvxiSumWindow_16s32f_C4R), 4},
                                         {RVX_NAMED(rvxiSumWindow_16s32f_AC4R), 4}},
                                        query);
            addBordered<Rvx16u, Rvx32f>(paths,
                                        {{RVX_NAMED(rvxiSumWindow_16u32f_C1R), 1},
                                         {RVX_NAMED(rvxiSumWindow_16u32f_C3R), 3},
                                         {RVX_NAMED(rvxiSumWindow_16u32f_C4R), 4},
                                         {RVX_NAMED(rvxiSumWindow_16u32f_AC4R), 4}},
                                        query);
            addBordered<Rvx32f, Rvx32f>(paths,
                                        {{RVX_NAMED(rvxiSumWindow_32f_C1R), 1},
                                         {RVX_NAMED(rvxiSumWindow_32f_C3R), 3},
                                         {RVX_NAMED(rvxiSumWindow_32f_C4R), 4},
                                         {RVX_NAMED(rvxiSumWindow_32f_AC4R), 4}},
                                        query);
        }
    }
    // The last argument picks the direction: true widens the source for sums along rows, false
    // makes it taller for sums down columns. The flag beside each channel count tells whether that
    // form rejects an empty or negative ROI.
    addLines<Rvx8u>(paths,
                    {{RVX_NAMED(rvxiSumWindowRow_8u32f_C1R), 1, false},
                     {RVX_NAMED(rvxiSumWindowRow_8u32f_C3R), 3, false},
                     {RVX_NAMED(rvxiSumWindowRow_8u32f_C4R), 4, false}},
                    true);
    addLines<Rvx16s>(paths,
                     {{RVX_NAMED(rvxiSumWindowRow_16s32f_C1R), 1, false},
                      {RVX_NAMED(rvxiSumWindowRow_16s32f_C3R), 3, false},
                      {RVX_NAMED(rvxiSumWindowRow_16s32f_C4R), 4, false}},
                     true);
    // All three 16u row sums report a bad size, unlike the 8u and 16s row sums, which return
    // without an error.
    addLines<Rvx16u>(paths,
                     {{RVX_NAMED(rvxiSumWindowRow_16u32f_C1R), 1, true},
                      {RVX_NAMED(rvxiSumWindowRow_16u32f_C3R), 3, true},
                      {RVX_NAMED(rvxiSumWindowRow_16u32f_C4R), 4, true}},
                     true);
    addLines<Rvx8u>(paths,
                    {{RVX_NAMED(rvxiSumWindowColumn_8u32f_C1R), 1, false},
                     {RVX_NAMED(rvxiSumWindowColumn_8u32f_C3R), 3, false},
                     {RVX_NAMED(rvxiSumWindowColumn_8u32f_C4R), 4, false}},
                    false);
    // Among the 16s and 16u column sums only the three-channel form checks its size, so the flag
    // has to be kept for each function and cannot be derived from the type or the direction.
    addLines<Rvx16s>(paths,
                     {{RVX_NAMED(rvxiSumWindowColumn_16s32f_C1R), 1, false},
                      {RVX_NAMED(rvxiSumWindowColumn_16s32f_C3R), 3, true},
                      {RVX_NAMED(rvxiSumWindowColumn_16s32f_C4R), 4, false}},
                     false);
    addLines<Rvx16u>(paths,
                     {{RVX_NAMED(rvxiSumWindowColumn_16u32f_C1R), 1, false},
                      {RVX_NAMED(rvxiSumWindowColumn_16u32f_C3R), 3, true},
                      {RVX_NAMED(rvxiSumWindowColumn_16u32f_C4R), 4, false}},
                     false);
    // This form takes neither a border kind nor a work buffer, so it does not fit addBordered, and
    // its mask has two sides, so it does not fit addLines either.
    paths.push_back({.name = "rvxiFilterBox_64f_C1R",
                     .body =
                         [](Call& call) {
                             const RvxiSize mask = sweep::maskOf(call);
                             const RvxiPoint anchor = sweep::anchorOf(call);
                             // Here the source grows in both directions: a 5 x 3 mask over 10 x 8
                             // results needs 14 x 10 pixels. The pointer passed below is moved in
                             // by both anchor coordinates for the same reason as in the line sums.
                             auto& src =
                                 call.source<Rvx64f>(call.width() + mask.width - 1, call.height() + mask.height - 1);
                             auto& dst = call.destination<Rvx64f>(call.width(), call.height());
                             call(rvxiFilterBox_64f_C1R, src.data(anchor.x, anchor.y), Step{src.step()}, dst.data(),
                                  Step{dst.step()}, call.size(), Kept{mask}, anchor);
                         },
                     .masked = true});
    sweep::run(paths);
}

}  // namespace
}  // namespace rvx::test
