// The fixed thresholds and Otsu's threshold in the guarded sweep.
#include <algorithm>
#include <tuple>
#include <utility>

#include "fixed.h"
#include "support/support.h"
#include "support/sweep.h"

namespace rvx::test::threshold {
namespace {

using sweep::Call;
using sweep::Path;
using sweep::PositiveStep;

/// The k-th constant of a form, counted from 1, which keeps lower thresholds below upper ones: the value itself for C1,
/// else an array of one for each colour.
template <class T, class Parameter>
Parameter constantOf(Call& call, Layout layout, int k, RvxCmpOp op) {
    if constexpr (std::is_same_v<Parameter, RvxCmpOp>) {
        return op;
    } else {
        T* values = call.input(layout.colors * int64_t{sizeof(T)}).template data<T>();
        std::fill_n(values, layout.colors, T(k));
        if constexpr (std::is_pointer_v<Parameter>) return values;
        else return values[0];
    }
}

/// Both forms of a pair, once for each operator that they take.
template <class T, class... P>
void addPair(std::vector<Path>& paths, Layout layout, Named<RvxStatus(const T*, int, T*, int, RvxiSize, P...)> apart,
             Named<RvxStatus(T*, int, RvxiSize, P...)> inPlace) {
    constexpr bool kTakesOperator = (std::is_same_v<P, RvxCmpOp> || ...);
    for (const RvxCmpOp op : kTakesOperator ? std::vector{rvxCmpLess, rvxCmpGreater} : std::vector{rvxCmpEq}) {
        const std::string suffix = kTakesOperator ? ", operator " + std::to_string(op) : "";
        const auto constants = [=](Call& call) {
            return [&]<size_t... I>(std::index_sequence<I...>) {
                return std::tuple<P...>{constantOf<T, P>(call, layout, int(I) + 1, op)...};
            }
            (std::index_sequence_for<P...>{});
        };
        paths.push_back({apart.name + suffix, [=](Call& call) {
                             auto& src = call.source<T>(call.width(), call.height(), layout.channels);
                             auto& dst = call.destination<T>(call.width(), call.height(), layout.channels);
                             std::apply(
                                 [&](auto... p) {
                                     call(apart, src.data(), PositiveStep{src.step()}, dst.data(),
                                          PositiveStep{dst.step()}, call.size(), p...);
                                 },
                                 constants(call));
                         }});
        paths.push_back(
            {inPlace.name + suffix, [=](Call& call) {
                 auto& dst = call.destination<T>(call.width(), call.height(), layout.channels);
                 std::apply([&](auto... p) { call(inPlace, dst.data(), PositiveStep{dst.step()}, call.size(), p...); },
                            constants(call));
             }});
    }
}

TEST(Sweep, Threshold) {
    std::vector<Path> paths;
    const auto pair = [&](Layout layout, auto apart, auto inPlace) { addPair(paths, layout, apart, inPlace); };
    const auto sidedPair = [&](auto, Layout layout, auto apart, auto inPlace) { pair(layout, apart, inPlace); };
    forEachClampPair(sidedPair);
    forEachReplacePair(sidedPair);
    forEachTwoSidedPair(pair);
    paths.push_back({"rvxiComputeThreshold_Otsu_8u_C1R", [](Call& call) {
                         auto& src = call.source<Rvx8u>(call.width(), call.height());
                         auto& threshold = call.destination<Rvx8u>(1, 1);
                         call(RVX_NAMED(rvxiComputeThreshold_Otsu_8u_C1R), src.data(), PositiveStep{src.step()},
                              call.size(), threshold.data());
                     }});
    sweep::run(paths);
}

}  // namespace
}  // namespace rvx::test::threshold
