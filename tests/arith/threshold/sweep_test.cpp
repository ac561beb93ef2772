// The fixed, Otsu's and adaptive thresholds in the guarded sweep.
#include <algorithm>
#include <tuple>
#include <utility>

#include "adaptive.h"
#include "fixed.h"
#include "support/support.h"
#include "support/sweep.h"

namespace rvx::test::threshold {
namespace {

using sweep::Call;
using sweep::Kept;
using sweep::Path;
using sweep::PositiveStep;

/// The k-th constant of a form, counted from 1, which keeps lower thresholds below upper ones: the value itself for C1,
/// else an array of one for each colour.
template <class T, class Parameter>
Parameter constantOf(Call& call, Layout layout, int k, RvxCmpOp op) {
    // The operator is the one parameter that is not a pixel constant. It is told apart by its
    // type, so `k` has no effect on it.
    if constexpr (std::is_same_v<Parameter, RvxCmpOp>) {
        return op;
    } else {
        // Asks for room for exactly one value per colour, so the memory ends where the function
        // should stop reading.
        T* values = call.input(layout.colors * int64_t{sizeof(T)}).template data<T>();
        // The two-sided forms take lower threshold, replacement, upper threshold, replacement,
        // which become 1, 2, 3 and 4. The lower threshold 1 is then below the upper threshold 3,
        // as the functions demand.
        std::fill_n(values, layout.colors, T(k));
        if constexpr (std::is_pointer_v<Parameter>) return values;
        else return values[0];
    }
}

/// Both forms of a pair, once for each operator that they take.
template <class T, class... P>
void addPair(std::vector<Path>& paths, Layout layout, Named<RvxStatus(const T*, int, T*, int, RvxiSize, P...)> apart,
             Named<RvxStatus(T*, int, RvxiSize, P...)> inPlace) {
    // Found from the parameter types themselves, so the sweep needs no tag for the sides.
    constexpr bool kTakesOperator = (std::is_same_v<P, RvxCmpOp> || ...);
    // A form without an operator still needs one pass of the loop. The rvxCmpEq of that pass goes
    // nowhere, since no parameter has the operator's type.
    for (const RvxCmpOp op : kTakesOperator ? std::vector{rvxCmpLess, rvxCmpGreater} : std::vector{rvxCmpEq}) {
        const std::string suffix = kTakesOperator ? ", operator " + std::to_string(op) : "";
        // Captures by copy, as do the paths below, because they run in sweep::run, after addPair
        // has returned and its locals are gone.
        const auto constants = [=](Call& call) {
            return [&]<size_t... I>(std::index_sequence<I...>) {
                // Numbers the parameters from 1 by their position. The braces guarantee evaluation
                // from left to right, so the memory for the constants is requested in parameter
                // order; parentheses would leave that order open.
                return std::tuple<P...>{constantOf<T, P>(call, layout, int(I) + 1, op)...};
            }
            (std::index_sequence_for<P...>{});
        };
        paths.push_back({apart.name + suffix, [=](Call& call) {
                             auto& src = call.source<T>(call.width(), call.height(), layout.channels);
                             auto& dst = call.destination<T>(call.width(), call.height(), layout.channels);
                             std::apply(
                                 [&](auto... p) {
                                     // The constants come out of the tuple with the types of the
                                     // function's own parameters, pointers for several channels
                                     // and plain values for C1.
                                     call(apart, src.data(), PositiveStep{src.step()}, dst.data(),
                                          PositiveStep{dst.step()}, call.size(), p...);
                                 },
                                 constants(call));
                         }});
        paths.push_back(
            {inPlace.name + suffix, [=](Call& call) {
                 // One image serves as source and destination, so this path asks for no separate
                 // source.
                 auto& dst = call.destination<T>(call.width(), call.height(), layout.channels);
                 std::apply([&](auto... p) { call(inPlace, dst.data(), PositiveStep{dst.step()}, call.size(), p...); },
                            constants(call));
             }});
    }
}

TEST(Sweep, Threshold) {
    std::vector<Path> paths;
    const auto pair = [&](Layout layout, auto apart, auto inPlace) { addPair(paths, layout, apart, inPlace); };
    // Drops the sides, since addPair learns from the signature whether there is an operator to
    // vary.
    const auto sidedPair = [&](auto, Layout layout, auto apart, auto inPlace) { pair(layout, apart, inPlace); };
    forEachClampPair(sidedPair);
    forEachReplacePair(sidedPair);
    forEachTwoSidedPair(pair);
    paths.push_back({"rvxiComputeThreshold_Otsu_8u_C1R", [](Call& call) {
                         auto& src = call.source<Rvx8u>(call.width(), call.height());
                         // The level is a single byte, so an image of one pixel stands for it and
                         // is treated like any other output.
                         auto& threshold = call.destination<Rvx8u>(1, 1);
                         call(RVX_NAMED(rvxiComputeThreshold_Otsu_8u_C1R), src.data(), PositiveStep{src.step()},
                              call.size(), threshold.data());
                     }});
    sweep::run(paths);
}

/// Each adaptive threshold with each border kind, the sides that the border keeps in memory part of the image, and
/// the work buffer and specification that its queries ask for.
TEST(Sweep, AdaptiveThreshold) {
    std::vector<Path> paths;
    constexpr Rvx32f kDelta = 0.5f;
    constexpr Rvx8u kGreater = 200, kOther = 9, kBorderValue = 101;
    // Four paths for each border type: box and Gauss, each apart and in place. The loop variables
    // are copied into the path, which outlives the iteration.
    for (const RvxiBorderType border : kBorders)
        for (const bool gauss : {false, true})
            for (const bool inPlace : {false, true}) {
                const std::string name = std::string("rvxiThresholdAdaptive") + (gauss ? "Gauss" : "Box") +
                                         (inPlace ? "_8u_C1IR" : "_8u_C1R") + ", border " + std::to_string(border);
                Path path{name, [=](Call& call) {
                              const int m = call.mask(), r = m / 2;
                              const Kept<RvxiSize> mask{{m, m}};
                              // The queries below write these sizes through pointer(), and work()
                              // reads them afterwards, so the queries have to come first. The box
                              // form has no specification and leaves specBytes unused.
                              const sweep::Reported specBytes(call), bufferBytes(call);
                              if (gauss)
                                  call(RVX_NAMED(rvxiThresholdAdaptiveGaussGetBufferSize), call.size(), mask,
                                       rvxDataType8u, 1, specBytes.pointer(), bufferBytes.pointer());
                              else
                                  call(RVX_NAMED(rvxiThresholdAdaptiveBoxGetBufferSize), call.size(), mask,
                                       rvxDataType8u, 1, bufferBytes.pointer());
                              Buffer& buffer = call.work(bufferBytes);
                              // Stays null for the box form; the later uses are guarded by
                              // `gauss`.
                              Buffer* spec = nullptr;
                              if (gauss) {
                                  spec = &call.work(specBytes);
                                  call(RVX_NAMED(rvxiThresholdAdaptiveGaussInit), call.size(), mask, rvxDataType8u, 1,
                                       0.0f, spec->data<RvxiThresholdAdaptiveSpec>());
                                  // Must follow the initialisation, which writes the
                                  // specification. From here on the threshold calls take it as
                                  // const.
                                  call.freeze(*spec);
                              }
                              // Also needed in place, where its size and the position of its
                              // region show how to lay out the destination.
                              auto src = sweep::sidedSource<Rvx8u>(call, border, {r, r}, {r, r});
                              Rvx8u* dst = nullptr;
                              int dstStep = 0;
                              if (inPlace) {
                                  // The sides in memory are part of the destination, which is written in place.
                                  auto& image = call.destination<Rvx8u>(src.image.width(), src.image.height());
                                  // The distance in bytes equals the distance in pixels for 8-bit
                                  // single-channel images. With a step of 64 and margins of 2 it
                                  // is 2 * 64 + 2 = 130, and 130 % 64 = 2 gives the column, 130 /
                                  // 64 = 2 the row. The position is then applied through
                                  // image.data(), because the destination may have a step of its
                                  // own.
                                  const int64_t offset = src.roi - src.image.data();
                                  dst = image.data(int(offset % src.image.step()), int(offset / src.image.step()));
                                  dstStep = image.step();
                              } else {
                                  // Apart, the destination covers the region alone; margins exist
                                  // just in the source.
                                  auto& image = call.destination<Rvx8u>(call.width(), call.height());
                                  dst = image.data(), dstStep = image.step();
                              }
                              // A single kind: no other of its family.
                              const sweep::SpecBlock<const RvxiThresholdAdaptiveSpec> weights{
                                  gauss ? spec->data<const RvxiThresholdAdaptiveSpec>() : nullptr,
                                  gauss ? specBytes : 0};
                              // The box forms take the mask in each call, while the Gauss forms
                              // have it from the specification, so their argument lists differ.
                              if (gauss && inPlace)
                                  call(RVX_NAMED(rvxiThresholdAdaptiveGauss_8u_C1IR), dst, dstStep, call.size(), kDelta,
                                       kGreater, kOther, border, kBorderValue, weights, buffer.data());
                              else if (gauss)
                                  call(RVX_NAMED(rvxiThresholdAdaptiveGauss_8u_C1R), static_cast<const Rvx8u*>(src.roi),
                                       src.image.step(), dst, dstStep, call.size(), kDelta, kGreater, kOther, border,
                                       kBorderValue, weights, buffer.data());
                              else if (inPlace)
                                  call(RVX_NAMED(rvxiThresholdAdaptiveBox_8u_C1IR), dst, dstStep, call.size(), mask,
                                       kDelta, kGreater, kOther, border, kBorderValue, buffer.data());
                              else
                                  call(RVX_NAMED(rvxiThresholdAdaptiveBox_8u_C1R), static_cast<const Rvx8u*>(src.roi),
                                       src.image.step(), dst, dstStep, call.size(), mask, kDelta, kGreater, kOther,
                                       border, kBorderValue, buffer.data());
                          }};
                // Set because the path asks for call.mask(); the paths of the fixed thresholds do
                // not and leave it alone.
                path.masked = true;
                paths.push_back(path);
            }
    sweep::run(paths);
}

}  // namespace
}  // namespace rvx::test::threshold
