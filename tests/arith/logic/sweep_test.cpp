// Every logical export in the guarded sweep.
#include <algorithm>

#include "exports.h"
#include "support/support.h"
#include "support/sweep.h"

namespace rvx::test::logic {
namespace {

using sweep::Call;
using sweep::Path;
using sweep::PositiveStep;

// The sweep decides the width and height, so a path has no dimensions of its own; the layout adds
// just the number of channels.
template <class T>
Image<T>& sourceOf(Call& call, Layout layout) {
    return call.source<T>(call.width(), call.height(), layout.channels);
}
template <class T>
Image<T>& destinationOf(Call& call, Layout layout) {
    return call.destination<T>(call.width(), call.height(), layout.channels);
}

/// The constant of a form: the value itself for C1, else an array of one for each colour.
template <class T, class Constant, class... A>
Constant constantOf(Call& call, Layout layout, Named<RvxStatus(const T*, int, Constant, A...)>) {
    using Value = std::remove_const_t<std::remove_pointer_t<Constant>>;
    // The request is for one value per colour and no more: three colours of a 4-byte count take 12
    // bytes. The function's unnamed last parameter serves only to deduce Constant.
    Value* values = call.input(layout.colors * int64_t{sizeof(Value)}).template data<Value>();
    std::fill_n(values, layout.colors, Value(1));
    // A pointer form gets the address of the call's input itself, a C1 form a copy of its single
    // value.
    if constexpr (std::is_pointer_v<Constant>) return values;
    else return values[0];
}

TEST(Sweep, Logic) {
    std::vector<Path> paths;
    forEachImagePair(
        [&]<class T, class... A>(Rule, Layout layout, Named<RvxStatus(const T*, A...)> apart, auto inPlace) {
            // The closure copies the layout and the function: it runs from sweep::run, when the
            // parameters of this callback are long gone.
            paths.push_back({apart.name, [=](Call& call) {
                                 auto &a = sourceOf<T>(call, layout), &b = sourceOf<T>(call, layout);
                                 auto& dst = destinationOf<T>(call, layout);
                                 // Steps are wrapped so that the sweep can tell them from other
                                 // integers; the functions answer a step of 0 or below with
                                 // rvxStsBadStep.
                                 call(apart, a.data(), PositiveStep{a.step()}, b.data(), PositiveStep{b.step()},
                                      dst.data(), PositiveStep{dst.step()}, call.size());
                             }});
            paths.push_back({inPlace.name, [=](Call& call) {
                                 auto& a = sourceOf<T>(call, layout);
                                 // The destination doubles as the second operand, so one source is
                                 // enough.
                                 auto& dst = destinationOf<T>(call, layout);
                                 call(inPlace, a.data(), PositiveStep{a.step()}, dst.data(), PositiveStep{dst.step()},
                                      call.size());
                             }});
        });
    // Constants and shifts share this callback because both pass the constant between the source's
    // step and the destination. T comes from the signature of `apart`, since `inPlace` is a plain
    // auto.
    const auto addConstants = [&]<class T, class... A>(Rule, Layout layout, Named<RvxStatus(const T*, A...)> apart,
                                                       auto inPlace) {
        paths.push_back({apart.name, [=](Call& call) {
                             auto& src = sourceOf<T>(call, layout);
                             auto& dst = destinationOf<T>(call, layout);
                             call(apart, src.data(), PositiveStep{src.step()}, constantOf(call, layout, apart),
                                  dst.data(), PositiveStep{dst.step()}, call.size());
                         }});
        paths.push_back({inPlace.name, [=](Call& call) {
                             auto& dst = destinationOf<T>(call, layout);
                             // `apart` is captured here for its signature alone, from which
                             // constantOf learns whether to give a value or an array.
                             call(inPlace, constantOf(call, layout, apart), dst.data(), PositiveStep{dst.step()},
                                  call.size());
                         }});
    };
    forEachConstantPair(addConstants);
    forEachShiftPair(addConstants);
    // The complement's callback gets no typed signature to deduce from, so the element type is
    // spelled out as Rvx8u.
    forEachComplement([&](Layout layout, auto apart, auto inPlace) {
        paths.push_back({apart.name, [=](Call& call) {
                             auto& src = sourceOf<Rvx8u>(call, layout);
                             auto& dst = destinationOf<Rvx8u>(call, layout);
                             call(apart, src.data(), PositiveStep{src.step()}, dst.data(), PositiveStep{dst.step()},
                                  call.size());
                         }});
        paths.push_back({inPlace.name, [=](Call& call) {
                             auto& dst = destinationOf<Rvx8u>(call, layout);
                             call(inPlace, dst.data(), PositiveStep{dst.step()}, call.size());
                         }});
    });
    // Nothing has been called until here: the loops above only collect names and closures.
    sweep::run(paths);
}

}  // namespace
}  // namespace rvx::test::logic
