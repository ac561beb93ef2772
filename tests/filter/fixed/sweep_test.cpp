// The fixed filters in the guarded sweep: the derivatives, Roberts differences, and the Laplace, high-pass and sharpen
// filters of every layout, each over its masks and border kinds.
#include "../bordered_sweep.h"
#include "base/rows.h"
#include "reference.h"

namespace rvx::test {
namespace {

using sweep::Call;
using sweep::MayBeNull;
using sweep::Path;

using Query = RvxStatus (*)(RvxiSize, RvxiMaskSize, RvxDataType, RvxDataType, int, int*);
// Value is S for one channel and const S* for several; add tells the two apart by this parameter.
template <class S, class D, class Value>
using Filter = RvxStatus (*)(const S*, int, D*, int, RvxiSize, RvxiMaskSize, RvxiBorderType, Value, Rvx8u*);

/// What a family of fixed filters shares.
struct Family {
    // The list refers to an array that lives as long as the Family declared with it. The path
    // bodies keep a copy of the Family but read nothing except roberts from it, so masks is used
    // while add runs and not later.
    std::initializer_list<RvxiMaskSize> masks;
    // A view as well: it points at arrays declared outside the tests.
    std::span<const sweep::BorderKind> kinds;
    bool roberts = false;  ///< Reads only the row above and the pixels either side of the one above.
    bool wholeElementSteps = false;
};

/// What the taps of a 32f filter amount to, read from its response to a single 1 among zeros: how many are not 0, and
/// the sum of their magnitudes.
struct Taps {
    // Both stay 0 for integer results, which get no allowance for rounding.
    int count = 0;
    double magnitudes = 0;
};

// Measuring the taps by calling the filter spares a table of kernels here. A single 1 in the
// middle of a 5 x 5 image makes every result equal to one weight, the one that falls on that
// pixel. The 3 x 3 Laplace gives 9 taps with magnitudes of 16 in all; the 5 x 5 one has four zero
// weights and gives 21 taps and 88.
template <class S, class D, class Value>
Taps tapsOf(Filter<S, D, Value> f, Query query, RvxiMaskSize mask, int channels) {
    constexpr int kSide = 5, kCentre = 2;  // every tap of a 5 x 5 mask reaches the centre from some result
    const int step = kSide * channels * int(sizeof(float));
    std::vector<float> src(size_t(kSide * kSide * channels)), dst(src.size());
    // The 1 goes into the first channel alone, at pixel 12 of 25.
    src[size_t((kCentre * kSide + kCentre) * channels)] = 1;
    int bytes = 0;
    EXPECT_EQ(query({kSide, kSide}, mask, rvxDataType32f, rvxDataType32f, channels, &bytes), rvxStsNoError);
    // At least one byte is allocated, so that the filter gets a real pointer even if the query
    // reported 0 or failed.
    std::vector<Rvx8u> buffer(size_t(std::max(bytes, 1)));
    // With a border of zeros the surroundings add nothing, and the results hold the weights alone.
    const float zeros[4] = {};
    Value value{};
    // A filter of one channel keeps the zero set above; the others need an array with a value for
    // each channel.
    if constexpr (std::is_pointer_v<Value>) value = zeros;
    EXPECT_EQ(f(src.data(), step, dst.data(), step, {kSide, kSide}, mask, rvxBorderConst, value, buffer.data()),
              rvxStsNoError);
    Taps taps;
    for (int i = 0; i < kSide * kSide; ++i) {
        // Channel 0 stands for the rest, and it is written in the alpha layouts too.
        const double tap = dst[size_t(i * channels)];
        taps.count += tap != 0;
        taps.magnitudes += std::fabs(tap);
    }
    return taps;
}

/// Registers `f`, of `channels` elements a pixel, for each mask and border kind of its family.
template <class S, class D, class Value>
void add(std::vector<Path>& paths, const char* name, Filter<S, D, Value> f, Query query, int channels,
         const Family& family) {
    // A constant border of noise near the largest float meets its own rounding in 32f sums that cancel.
    const sweep::Modes modes = {.pictures = std::is_same_v<S, Rvx32f>};
    // The taps are measured once for each mask, while registering, and copied into the bodies of
    // all border kinds.
    for (const RvxiMaskSize mask : family.masks) {
        Taps taps;
        if constexpr (std::is_same_v<D, Rvx32f>) taps = tapsOf(f, query, mask, channels);
        for (const sweep::BorderKind& kind : family.kinds)
            paths.push_back(
                {.name = name + std::string(mask == rvxMaskSize5x5 ? ", 5 x 5, " : ", 3 x 3, ") + kind.name,
                 .body =
                     [=, border = kind.type](Call& call) {
                         // The mask reaches 2 or 1 pixels from its centre.
                         const int r = mask == rvxMaskSize5x5 ? 2 : 1;
                         // These say how far a result reads before and after its own pixel. The
                         // Roberts filters read no row below, so their reach downwards is 0; a
                         // larger one would claim pixels that they never touch.
                         const RvxiPoint before{r, r}, after{r, family.roberts ? 0 : r};
                         const auto src = sweep::sidedSource<S>(call, border, before, after, channels);
                         auto& dst = call.destination<D>(call.width(), call.height(), channels);
                         const sweep::Reported bytes(call);
                         // The 5 x 5 high-pass query checks nothing but where its answer goes.
                         const bool checksSize = query != rvxiFilterHipassBorderGetBufferSize || mask != rvxMaskSize5x5;
                         // One helper asks for the size before the filter runs and again for the
                         // sizes tried at the end, so both go through the same exception for the 5
                         // x 5 high-pass query.
                         const auto ask = [&](RvxiSize roi) {
                             if (checksSize)
                                 return call(query, roi, mask, kDataType<S>, kDataType<D>, channels, bytes.pointer());
                             return call(query, sweep::Kept{roi}, mask, kDataType<S>, kDataType<D>, channels,
                                         bytes.pointer());
                         };
                         // The size has to be asked for first, as the work buffer is made from the
                         // reported answer.
                         ask(call.size());
                         Buffer& buffer = call.work(bytes);
                         // There is one border value for each channel, counted for alpha as well,
                         // since those layouts are registered with four channels.
                         Buffer& values = call.input(channels * int64_t{sizeof(S)});
                         call.elementsOf(values, sweep::elementOf<S>());
                         const S* value = values.template data<S>();
                         // Integer results have to agree exactly, so an allowance is set for float
                         // results alone.
                         if constexpr (std::is_same_v<D, Rvx32f>)
                             // Each result sums taps.count products of a tap and a value that the call reads, in
                             // some order: 2 taps.count - 1 roundings of values below the sum of the taps'
                             // magnitudes times the largest such value, which a window whose values cancel, such as
                             // the single pixel of a replicated border, leaves far above its results.
                             call.allowMoves(dst, [&, taps, constant = (border & 15) == rvxBorderConst] {
                                 // Both the pixels and, for a constant border, the border values
                                 // can enter a sum, so the larger magnitude of the two sets the
                                 // bound. The function refers to src, value and dst, which live in
                                 // this body, so it must not be used after the body ends.
                                 double largest = sweep::largestMagnitudeOf(src.image);
                                 for (int c = 0; constant && c < channels; ++c)
                                     largest = std::max(largest, std::fabs(double(value[c])));
                                 // A sum of n products takes n multiplications and n - 1
                                 // additions. For the 9 taps of the 3 x 3 Laplace that is 17
                                 // roundings, each of a value no larger than 16 times the largest
                                 // input.
                                 return sweep::sameMoves(
                                     dst, sweep::roundingMoves<float>(2 * taps.count - 1, taps.magnitudes * largest));
                             });
                         // The two branches differ in how the border value reaches the filter:
                         // here it is a pointer, which the filter itself may find null.
                         if constexpr (std::is_pointer_v<Value>) {
                             // Read only for the constant kind without all four sides in memory.
                             const bool needed = (border & 15) == rvxBorderConst && (border & 0xF0) != 0xF0;
                             // A null value is an error when the constant is really needed and is
                             // accepted otherwise, so the pointer is marked as optional in the
                             // second case alone. Kind 6 with flags 0xF0 counts as not needed.
                             if (needed)
                                 call(f, src.roi, src.image.step(), dst.data(), dst.step(), call.size(), mask, border,
                                      value, buffer.data());
                             else
                                 call(f, src.roi, src.image.step(), dst.data(), dst.step(), call.size(), mask, border,
                                      MayBeNull{value}, buffer.data());
                         } else {
                             // The value is read at each call, so that the pictures reach it as they reach the
                             // other layouts' values: one of noise near the largest float would make every sum cancel.
                             const auto byValue = [f](const S* from, int fromStep, D* to, int toStep, RvxiSize roi,
                                                      RvxiMaskSize m, RvxiBorderType b, const S* v, Rvx8u* work) {
                                 // The sweep is handed this wrapper instead of the filter, so the
                                 // filter's own address has to be recorded by hand.
                                 sweep::detail::recordCall(reinterpret_cast<const void*>(f));
                                 return f(from, fromStep, to, toStep, roi, m, b, rvx::loadValue(v), work);
                             };
                             // The value travels as a pointer up to the wrapper, which gives
                             // one-channel filters the same argument list as the others.
                             call(byValue, src.roi, src.image.step(), dst.data(), dst.step(), call.size(), mask, border,
                                  MayBeNull{value}, buffer.data());
                         }
                         sweep::queryTopSizes(call, call.size(), ask);
                     },
                 .wholeElementSteps = family.wholeElementSteps,
                 .modes = modes});
    }
}

// The Laplace filter refuses kind 3, as CheckInOrder in the sharpening tests expects, so the
// mirror kinds of the full list would end in an error status instead of an image. The high-pass
// and sharpen families share this shorter list.
constexpr sweep::BorderKind kNoMirror[] = {sweep::kReplicated, sweep::kConstant, sweep::kTopAndLeftKept,
                                           sweep::kBottomAndRightKept, sweep::kInMemory};

// The paths are all registered first and run together at the end. Name, function and query are
// three separate arguments that must belong together: the query sizes the buffer that the function
// works in, and the compiler cannot notice a wrong pairing.
TEST(Sweep, FixedFilters) {
    std::vector<Path> paths;
    // The two flags at the end are roberts and wholeElementSteps, in that order.
    const Family sobel{{rvxMaskSize3x3, rvxMaskSize5x5}, sweep::kEveryKind, false, true};
    const Family threes{{rvxMaskSize3x3}, sweep::kEveryKind, false, true};
    const Family roberts{{rvxMaskSize3x3}, sweep::kEveryKind, true, true};
    add(paths, "rvxiFilterSobelHorizBorder_8u16s_C1R", rvxiFilterSobelHorizBorder_8u16s_C1R,
        rvxiFilterSobelHorizBorderGetBufferSize, 1, sobel);
    add(paths, "rvxiFilterSobelHorizBorder_16s_C1R", rvxiFilterSobelHorizBorder_16s_C1R,
        rvxiFilterSobelHorizBorderGetBufferSize, 1, sobel);
    add(paths, "rvxiFilterSobelHorizBorder_32f_C1R", rvxiFilterSobelHorizBorder_32f_C1R,
        rvxiFilterSobelHorizBorderGetBufferSize, 1, sobel);
    add(paths, "rvxiFilterSobelVertBorder_8u16s_C1R", rvxiFilterSobelVertBorder_8u16s_C1R,
        rvxiFilterSobelVertBorderGetBufferSize, 1, sobel);
    add(paths, "rvxiFilterSobelVertBorder_16s_C1R", rvxiFilterSobelVertBorder_16s_C1R,
        rvxiFilterSobelVertBorderGetBufferSize, 1, sobel);
    add(paths, "rvxiFilterSobelVertBorder_32f_C1R", rvxiFilterSobelVertBorder_32f_C1R,
        rvxiFilterSobelVertBorderGetBufferSize, 1, sobel);
    // The negative and second-derivative Sobel forms are entered for 8u16s and 32f alone; the size
    // tests expect their queries to refuse 16s.
    add(paths, "rvxiFilterSobelNegVertBorder_8u16s_C1R", rvxiFilterSobelNegVertBorder_8u16s_C1R,
        rvxiFilterSobelNegVertBorderGetBufferSize, 1, sobel);
    add(paths, "rvxiFilterSobelNegVertBorder_32f_C1R", rvxiFilterSobelNegVertBorder_32f_C1R,
        rvxiFilterSobelNegVertBorderGetBufferSize, 1, sobel);
    add(paths, "rvxiFilterSobelHorizSecondBorder_8u16s_C1R", rvxiFilterSobelHorizSecondBorder_8u16s_C1R,
        rvxiFilterSobelHorizSecondBorderGetBufferSize, 1, sobel);
    add(paths, "rvxiFilterSobelHorizSecondBorder_32f_C1R", rvxiFilterSobelHorizSecondBorder_32f_C1R,
        rvxiFilterSobelHorizSecondBorderGetBufferSize, 1, sobel);
    add(paths, "rvxiFilterSobelVertSecondBorder_8u16s_C1R", rvxiFilterSobelVertSecondBorder_8u16s_C1R,
        rvxiFilterSobelVertSecondBorderGetBufferSize, 1, sobel);
    add(paths, "rvxiFilterSobelVertSecondBorder_32f_C1R", rvxiFilterSobelVertSecondBorder_32f_C1R,
        rvxiFilterSobelVertSecondBorderGetBufferSize, 1, sobel);
    // From here on the family has the 3 x 3 mask alone, because the Prewitt and Scharr queries
    // answer 5 x 5 with a bad mask size.
    add(paths, "rvxiFilterPrewittHorizBorder_8u16s_C1R", rvxiFilterPrewittHorizBorder_8u16s_C1R,
        rvxiFilterPrewittHorizBorderGetBufferSize, 1, threes);
    add(paths, "rvxiFilterPrewittHorizBorder_16s_C1R", rvxiFilterPrewittHorizBorder_16s_C1R,
        rvxiFilterPrewittHorizBorderGetBufferSize, 1, threes);
    add(paths, "rvxiFilterPrewittHorizBorder_32f_C1R", rvxiFilterPrewittHorizBorder_32f_C1R,
        rvxiFilterPrewittHorizBorderGetBufferSize, 1, threes);
    add(paths, "rvxiFilterPrewittVertBorder_8u16s_C1R", rvxiFilterPrewittVertBorder_8u16s_C1R,
        rvxiFilterPrewittVertBorderGetBufferSize, 1, threes);
    add(paths, "rvxiFilterPrewittVertBorder_16s_C1R", rvxiFilterPrewittVertBorder_16s_C1R,
        rvxiFilterPrewittVertBorderGetBufferSize, 1, threes);
    add(paths, "rvxiFilterPrewittVertBorder_32f_C1R", rvxiFilterPrewittVertBorder_32f_C1R,
        rvxiFilterPrewittVertBorderGetBufferSize, 1, threes);
    add(paths, "rvxiFilterScharrHorizMaskBorder_8u16s_C1R", rvxiFilterScharrHorizMaskBorder_8u16s_C1R,
        rvxiFilterScharrHorizMaskBorderGetBufferSize, 1, threes);
    add(paths, "rvxiFilterScharrHorizMaskBorder_16s_C1R", rvxiFilterScharrHorizMaskBorder_16s_C1R,
        rvxiFilterScharrHorizMaskBorderGetBufferSize, 1, threes);
    add(paths, "rvxiFilterScharrHorizMaskBorder_32f_C1R", rvxiFilterScharrHorizMaskBorder_32f_C1R,
        rvxiFilterScharrHorizMaskBorderGetBufferSize, 1, threes);
    add(paths, "rvxiFilterScharrVertMaskBorder_8u16s_C1R", rvxiFilterScharrVertMaskBorder_8u16s_C1R,
        rvxiFilterScharrVertMaskBorderGetBufferSize, 1, threes);
    add(paths, "rvxiFilterScharrVertMaskBorder_16s_C1R", rvxiFilterScharrVertMaskBorder_16s_C1R,
        rvxiFilterScharrVertMaskBorderGetBufferSize, 1, threes);
    add(paths, "rvxiFilterScharrVertMaskBorder_32f_C1R", rvxiFilterScharrVertMaskBorder_32f_C1R,
        rvxiFilterScharrVertMaskBorderGetBufferSize, 1, threes);
    // The Roberts filters need their own family for its flag, which drops the row below from the
    // pixels they are said to read.
    add(paths, "rvxiFilterRobertsDownBorder_8u16s_C1R", rvxiFilterRobertsDownBorder_8u16s_C1R,
        rvxiFilterRobertsDownBorderGetBufferSize, 1, roberts);
    add(paths, "rvxiFilterRobertsDownBorder_16s_C1R", rvxiFilterRobertsDownBorder_16s_C1R,
        rvxiFilterRobertsDownBorderGetBufferSize, 1, roberts);
    add(paths, "rvxiFilterRobertsDownBorder_32f_C1R", rvxiFilterRobertsDownBorder_32f_C1R,
        rvxiFilterRobertsDownBorderGetBufferSize, 1, roberts);
    add(paths, "rvxiFilterRobertsUpBorder_8u16s_C1R", rvxiFilterRobertsUpBorder_8u16s_C1R,
        rvxiFilterRobertsUpBorderGetBufferSize, 1, roberts);
    add(paths, "rvxiFilterRobertsUpBorder_16s_C1R", rvxiFilterRobertsUpBorder_16s_C1R,
        rvxiFilterRobertsUpBorderGetBufferSize, 1, roberts);
    add(paths, "rvxiFilterRobertsUpBorder_32f_C1R", rvxiFilterRobertsUpBorder_32f_C1R,
        rvxiFilterRobertsUpBorderGetBufferSize, 1, roberts);

    // The high-pass filters use the laplace family too, having the same two masks. Both families
    // leave wholeElementSteps false, unlike the derivatives above.
    const Family laplace{{rvxMaskSize3x3, rvxMaskSize5x5}, kNoMirror}, sharpen{{rvxMaskSize3x3}, kNoMirror};
    // The first argument serves for its type alone. The C1R slot takes a value and the others a
    // pointer, so mixing those up fails to compile; C3R, C4R and AC4R share one type, and their
    // order has to be kept by hand.
    const auto layouts = [&]<class T>(T, const char* kind, auto c1, auto c3, auto c4, auto ac4, Query query,
                                      const Family& family) {
        // The size of the type is enough to name it, as the three types used here have 1, 2 and 4
        // bytes. Rvx8u with "Laplace" gives rvxiFilterLaplaceBorder_8u, and the layout is added
        // below.
        const std::string prefix = std::string("rvxiFilter") + kind + "Border_" +
                                   (sizeof(T) == 1   ? "8u"
                                    : sizeof(T) == 2 ? "16s"
                                                     : "32f");
        // The joined name is a temporary, which is enough because add copies it into each path's
        // own string.
        add<T, T, T>(paths, (prefix + "_C1R").c_str(), c1, query, 1, family);
        add<T, T, const T*>(paths, (prefix + "_C3R").c_str(), c3, query, 3, family);
        add<T, T, const T*>(paths, (prefix + "_C4R").c_str(), c4, query, 4, family);
        // The alpha layout is registered with four channels, since its pixels are four elements
        // apart although the last one is not written.
        add<T, T, const T*>(paths, (prefix + "_AC4R").c_str(), ac4, query, 4, family);
    };
    layouts(Rvx8u{}, "Laplace", rvxiFilterLaplaceBorder_8u_C1R, rvxiFilterLaplaceBorder_8u_C3R,
            rvxiFilterLaplaceBorder_8u_C4R, rvxiFilterLaplaceBorder_8u_AC4R, rvxiFilterLaplaceBorderGetBufferSize,
            laplace);
    layouts(Rvx16s{}, "Laplace", rvxiFilterLaplaceBorder_16s_C1R, rvxiFilterLaplaceBorder_16s_C3R,
            rvxiFilterLaplaceBorder_16s_C4R, rvxiFilterLaplaceBorder_16s_AC4R, rvxiFilterLaplaceBorderGetBufferSize,
            laplace);
    layouts(Rvx32f{}, "Laplace", rvxiFilterLaplaceBorder_32f_C1R, rvxiFilterLaplaceBorder_32f_C3R,
            rvxiFilterLaplaceBorder_32f_C4R, rvxiFilterLaplaceBorder_32f_AC4R, rvxiFilterLaplaceBorderGetBufferSize,
            laplace);
    layouts(Rvx8u{}, "Hipass", rvxiFilterHipassBorder_8u_C1R, rvxiFilterHipassBorder_8u_C3R,
            rvxiFilterHipassBorder_8u_C4R, rvxiFilterHipassBorder_8u_AC4R, rvxiFilterHipassBorderGetBufferSize,
            laplace);
    layouts(Rvx16s{}, "Hipass", rvxiFilterHipassBorder_16s_C1R, rvxiFilterHipassBorder_16s_C3R,
            rvxiFilterHipassBorder_16s_C4R, rvxiFilterHipassBorder_16s_AC4R, rvxiFilterHipassBorderGetBufferSize,
            laplace);
    layouts(Rvx32f{}, "Hipass", rvxiFilterHipassBorder_32f_C1R, rvxiFilterHipassBorder_32f_C3R,
            rvxiFilterHipassBorder_32f_C4R, rvxiFilterHipassBorder_32f_AC4R, rvxiFilterHipassBorderGetBufferSize,
            laplace);
    // Sharpen is the one group here without a 5 x 5 mask and therefore passes the other family.
    layouts(Rvx8u{}, "Sharpen", rvxiFilterSharpenBorder_8u_C1R, rvxiFilterSharpenBorder_8u_C3R,
            rvxiFilterSharpenBorder_8u_C4R, rvxiFilterSharpenBorder_8u_AC4R, rvxiFilterSharpenBorderGetBufferSize,
            sharpen);
    layouts(Rvx16s{}, "Sharpen", rvxiFilterSharpenBorder_16s_C1R, rvxiFilterSharpenBorder_16s_C3R,
            rvxiFilterSharpenBorder_16s_C4R, rvxiFilterSharpenBorder_16s_AC4R, rvxiFilterSharpenBorderGetBufferSize,
            sharpen);
    layouts(Rvx32f{}, "Sharpen", rvxiFilterSharpenBorder_32f_C1R, rvxiFilterSharpenBorder_32f_C3R,
            rvxiFilterSharpenBorder_32f_C4R, rvxiFilterSharpenBorder_32f_AC4R, rvxiFilterSharpenBorderGetBufferSize,
            sharpen);
    // This must stay the last step, since paths added after it would never run.
    sweep::run(paths);
}

/// The 32f Laplace filter of one channel, 1% larger while the caller rounds in a direction.
RvxStatus laplaceByMode(const Rvx32f* src, int srcStep, Rvx32f* dst, int dstStep, RvxiSize roi, RvxiMaskSize mask,
                        RvxiBorderType border, Rvx32f value, Rvx8u* buffer) {
    const RvxStatus status =
        rvxiFilterLaplaceBorder_32f_C1R(src, srcStep, dst, dstStep, roi, mask, border, value, buffer);
    // A negative status is an error, and then there may be no valid output to alter; warnings,
    // being positive, still count as a finished call.
    if (status >= 0) sweep::skewInADirection(dst, dstStep, roi);
    return status;
}

// The rounding of the sums of taps lets a result move where its window's values cancel, and no further.
TEST(Sweep, FixedFiltersMoveOnlyAsTheirSumsRound) {
    std::vector<Path> paths;
    const Family laplace{{rvxMaskSize3x3, rvxMaskSize5x5}, kNoMirror};
    // The wrapper has the signature of the real filter, so add measures its taps and registers it
    // in the same way. Its buffer comes from the real Laplace query, because the real filter does
    // the work inside.
    add(paths, "Laplace 1% larger in a direction", laplaceByMode, rvxiFilterLaplaceBorderGetBufferSize, 1, laplace);
    for (const Path& path : paths) {
        // The failures are collected as text instead of being reported, since here they are what
        // the test wants to see.
        const std::string failures = sweep::failuresOf(path);
        // Every path has to fail, and for the right reason: a differing destination. If the
        // allowance made from the taps were wide enough to hide a change of 1%, no such message
        // would appear and this test would fail, so it guards the allowance against growing too
        // generous.
        EXPECT_NE(failures.find(" elements of block 2, a destination, differ"), std::string::npos) << failures;
    }
}

}  // namespace
}  // namespace rvx::test
