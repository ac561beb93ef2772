// Sums, means, norms, dot products and extrema in the guarded sweep, for each element type and layout.
#include "support/sweep.h"
#include "tables.h"

namespace rvx::test {
namespace {

using sweep::Call;
using sweep::Kept;
using sweep::MayBeNull;
using sweep::NonzeroStep;
using sweep::Path;
using sweep::PositiveStep;

constexpr std::pair<RvxHint, const char*> kHints[] = {{rvxHintFast, "fast"}, {rvxHintAccurate, "accurate"}};

/// What a family of reductions checks of its steps: nothing, a step below 1, or one of zero, which counts as an
/// empty region.
enum class Steps { unchecked, positive, nonzero };

/// A reduction to one double a channel. One that reads one image is given a null first image, which it leaves alone.
/// The hints choose among the float kernels.
template <class T>
void addReductions(std::vector<Path>& paths, const Reductions<T>& forms, Steps steps) {
    for (const Reduction<T>& f : forms) {
        const bool two = f.is("Diff") || f.is("Rel") || f.is("DotProd");
        for (const auto& [hint, precision] : kHints) {
            if (!std::is_same_v<T, Rvx32f> && hint == rvxHintAccurate) continue;
            paths.push_back({.name = f.name + (std::is_same_v<T, Rvx32f> ? std::string(", ") + precision : ""),
                             .body =
                                 [&f, two, steps, hint](Call& call) {
                                     auto& b = call.source<T>(call.width(), call.height(), f.channels);
                                     auto& out = call.destination<double>(f.colors, 1);
                                     call.allow(rvxStsDivByZeroMet);
                                     const auto reduce = [&](auto a, auto stepA, auto stepB) {
                                         call(f.call, a, stepA, static_cast<const T*>(b.data()), stepB, call.size(),
                                              out.data(), Kept<RvxHint>{hint});
                                     };
                                     const int bStep = b.step();
                                     if (!two) {
                                         const MayBeNull<const T> none{nullptr};
                                         if (steps == Steps::positive) reduce(none, 0, PositiveStep{bStep});
                                         else reduce(none, 0, bStep);
                                         return;
                                     }
                                     auto& a = call.source<T>(call.width(), call.height(), f.channels);
                                     const auto* first = static_cast<const T*>(a.data());
                                     if (steps == Steps::positive)
                                         reduce(first, PositiveStep{a.step()}, PositiveStep{bStep});
                                     else reduce(first, NonzeroStep{a.step()}, NonzeroStep{bStep});
                                 },
                             .statuses = {.badStep = steps == Steps::nonzero ? rvxStsBadSize : rvxStsBadStep},
                             // Squares of noise below 2^-63 are subnormal: FTZ flushes them, a direction may round
                             // one away from zero, and their roots are not small. Sums of noise of both signs in
                             // single precision cancel, which their rounding follows far beyond 1e-4 of the result.
                             .modes = {.pictures = std::is_same_v<T, Rvx32f> &&
                                                   ((f.is("_L2_") && !f.is("Rel")) ||
                                                    (hint == rvxHintFast && (f.is("Sum_") || f.is("Mean_"))))}});
        }
    }
}

/// Each extremum of each channel, alone, both, and with its position.
template <class T>
void addExtrema(std::vector<Path>& paths) {
    for (const ExtremaForms<T>& f : kExtrema<T>) {
        const auto add = [&](const char* name, auto body) {
            paths.push_back({name, [&f, body](Call& call) {
                                 auto& src = call.source<T>(call.width(), call.height(), f.channels);
                                 body(call, f, static_cast<const T*>(src.data()), src.step());
                             }});
        };
        const auto values = [](Call& call, const ExtremaForms<T>& f) {
            return call.destination<T>(f.colors, 1).data();
        };
        const auto positions = [](Call& call, const ExtremaForms<T>& f) {
            return call.destination<int>(f.colors, 1).data();
        };
        for (const auto* one : {&f.min, &f.max})
            add(one->name, [one, values](Call& call, const ExtremaForms<T>& form, const T* src, int step) {
                call(*one, src, step, call.size(), values(call, form));
            });
        add(f.minMax.name, [values](Call& call, const ExtremaForms<T>& form, const T* src, int step) {
            call(form.minMax, src, step, call.size(), values(call, form), values(call, form));
        });
        for (const auto* indexed : {&f.minIndex, &f.maxIndex})
            add(indexed->name,
                [indexed, values, positions](Call& call, const ExtremaForms<T>& form, const T* src, int step) {
                    call(*indexed, src, step, call.size(), values(call, form), positions(call, form),
                         positions(call, form));
                });
    }
}

/// The element-wise minimum and maximum, in place and apart.
template <class T>
void addEvery(std::vector<Path>& paths) {
    for (const EveryForms<T>& f : kEvery<T>)
        for (const auto* each : {&f.min, &f.max})
            paths.push_back({each->name, [&f, each](Call& call) {
                                 auto& src = call.source<T>(call.width(), call.height(), f.channels);
                                 auto& srcDst = call.destination<T>(call.width(), call.height(), f.channels);
                                 call(*each, static_cast<const T*>(src.data()), PositiveStep{src.step()}, srcDst.data(),
                                      PositiveStep{srcDst.step()}, call.size());
                             }});
    if constexpr (!std::is_same_v<T, Rvx16s>)
        for (const auto* each : {&kEveryApart<T>.min, &kEveryApart<T>.max})
            paths.push_back({each->name, [each](Call& call) {
                                 auto &a = call.source<T>(call.width(), call.height()),
                                      &b = call.source<T>(call.width(), call.height());
                                 auto& dst = call.destination<T>(call.width(), call.height());
                                 call(*each, static_cast<const T*>(a.data()), PositiveStep{a.step()},
                                      static_cast<const T*>(b.data()), PositiveStep{b.step()}, dst.data(),
                                      PositiveStep{dst.step()}, call.size());
                             }});
}

/// Weighted sums of rows: the case's height is the row count, each row an image of its own, with a null row in turn.
template <class T>
void addColumns(std::vector<Path>& paths, Named<RvxStatus(const T* const*, const T*, int, T*, int)> f) {
    paths.push_back({f.name, [f](Call& call) {
                         std::vector<const T*> rows;
                         for (int i = 0; i < call.height(); ++i) rows.push_back(call.source<T>(call.width(), 1).data());
                         auto& weights = call.source<T>(call.height(), 1);
                         auto& dst = call.destination<T>(call.width(), 1);
                         // A count and a width that are no sizes: the sweep's bad sides do not reach them.
                         call(f, call.planes(rows), static_cast<const T*>(weights.data()), call.height(), dst.data(),
                              call.width());
                     }});
}

TEST(Sweep, Reduce) {
    std::vector<Path> paths;
    addReductions(paths, kSums8u, Steps::unchecked);
    addReductions(paths, kSums16u, Steps::unchecked);
    addReductions(paths, kSums16s, Steps::unchecked);
    addReductions(paths, kSums32f, Steps::unchecked);
    addReductions(paths, kNorms8u, Steps::positive);
    addReductions(paths, kNorms16u, Steps::positive);
    addReductions(paths, kNorms16s, Steps::positive);
    addReductions(paths, kNorms32f, Steps::positive);
    addReductions(paths, kDots8u, Steps::nonzero);
    addReductions(paths, kDots16u, Steps::nonzero);
    addReductions(paths, kDots16s, Steps::nonzero);
    addReductions(paths, kDots32u, Steps::nonzero);
    addReductions(paths, kDots32s, Steps::nonzero);
    addReductions(paths, kDots32f, Steps::nonzero);
    addExtrema<Rvx8u>(paths);
    addExtrema<Rvx16u>(paths);
    addExtrema<Rvx16s>(paths);
    addExtrema<Rvx32f>(paths);
    addEvery<Rvx8u>(paths);
    addEvery<Rvx16u>(paths);
    addEvery<Rvx16s>(paths);
    addEvery<Rvx32f>(paths);
    addColumns(paths, RVX_NAMED(rvxiDotProdCol_32f_L2));
    addColumns(paths, RVX_NAMED(rvxiDotProdCol_64f_L2));
    sweep::run(paths);
}

}  // namespace
}  // namespace rvx::test
