/*
 * Registers the row routines and the colour sums as sweep paths and runs them all in one call at
 * the end. A path is a name with a closure, which requests its images from the Call and passes it
 * the routine together with the arguments, so the routine is never called directly. Routines
 * without a status go through an adapter that supplies one, with their pointers marked MayBeNull.
 * A path with several calls reuses its images, and some calls read what an earlier one wrote.
 */
#include "support/sweep.h"
#include "core/rows/arithmetic.h"
#include "core/rows/color_sums.h"
#include "core/rows/moves.h"
#include "support/support.h"

namespace rvx::test {
namespace {

using sweep::Call;
using sweep::MayBeNull;
using sweep::Path;

// Rows are as long as the case is wide; their routines check their pointers, unless they return no status.
constexpr auto kNoStatus = [](auto function) {
    // Wraps a routine so that its own result, if it has one, is dropped and success is reported. A
    // routine wrapped this way cannot report a null pointer, so the calls below mark its pointers
    // with MayBeNull.
    return [function](auto... arguments) {
        function(arguments...);
        return rvxStsNoError;
    };
};

/// function(src, dst, length) over rows of `channels` elements a position.
template <class T, class Function>
Path unary(std::string name, Function function, int channels = 1) {
    // The closure outlives this function and therefore copies the routine and the channel count.
    // The length passed on is the width, so it counts positions, not elements.
    return {std::move(name), [function, channels](Call& call) {
                auto& src = call.source<T>(call.width(), 1, channels);
                auto& dst = call.destination<T>(call.width(), 1, channels);
                call(function, src.data(), dst.data(), int64_t{call.width()});
            }};
}

template <class T>
void addMoves(std::vector<Path>& paths, const std::string& type) {
    paths.push_back(unary<T>("copy " + type, ownsCopy<T>));
    paths.push_back(unary<T>("flip " + type, ownsFlip<T>));
    // Only a destination is requested: the row is both what is read and what is written, so what
    // it holds beforehand is the input.
    paths.push_back({"flip in place " + type, [](Call& call) {
                         auto& row = call.destination<T>(call.width(), 1);
                         call(ownsFlip<T>, MayBeNull<const T>{row.data()}, row.data(), int64_t{call.width()});
                     }});
    paths.push_back({"set " + type, [](Call& call) {
                         auto& row = call.destination<T>(call.width(), 1);
                         call(ownsSet<T>, T(1), row.data(), int64_t{call.width()});
                     }});
    paths.push_back({"zero " + type, [](Call& call) {
                         auto& row = call.destination<T>(call.width(), 1);
                         call(ownsZero<T>, row.data(), int64_t{call.width()});
                     }});
}

TEST(Sweep, Rows) {
    std::vector<Path> paths;
    addMoves<uint8_t>(paths, "8u");
    addMoves<int16_t>(paths, "16s");
    addMoves<float>(paths, "32f");
    addMoves<double>(paths, "64f");
    // One complex value is one element of the image here, so a single channel is enough.
    paths.push_back(unary<Rvx32fc>("conjugate 32fc", ownsConj_32fc));
    // The three overloads share a path. Floats and doubles go from a source to a separate
    // destination, while the shorts are conjugated in place and so need only a destination. With
    // two channels, n counts pairs.
    paths.push_back({"conjugate 32f, 64f and 16s pairs", [](Call& call) {
                         const int64_t n = call.width();
                         auto& floats = call.source<float>(call.width(), 1, 2);
                         auto& doubles = call.source<double>(call.width(), 1, 2);
                         auto& shorts = call.destination<int16_t>(call.width(), 1, 2);
                         auto& floatsOut = call.destination<float>(call.width(), 1, 2);
                         auto& doublesOut = call.destination<double>(call.width(), 1, 2);
                         call(kNoStatus(ownsConj<float>), MayBeNull<const float>{floats.data()},
                              MayBeNull<float>{floatsOut.data()}, n);
                         call(kNoStatus(ownsConj<double>), MayBeNull<const double>{doubles.data()},
                              MayBeNull<double>{doublesOut.data()}, n);
                         call(kNoStatus(ownsConj<int16_t>), MayBeNull<const int16_t>{shorts.data()},
                              MayBeNull<int16_t>{shorts.data()}, n);
                     }});
    paths.push_back({"products 32fc", [](Call& call) {
                         // Two sources of the same shape are requested, so the factors are
                         // separate images.
                         auto &a = call.source<Rvx32fc>(call.width(), 1), &b = call.source<Rvx32fc>(call.width(), 1);
                         auto& dst = call.destination<Rvx32fc>(call.width(), 1);
                         call(ownsMul_32fc, a.data(), b.data(), dst.data(), int64_t{call.width()});
                         // Multiplies the product just written by a again, so dst ends as a * b *
                         // a. This call must follow the one above, which fills dst.
                         call(ownsMul_32fc_I, a.data(), dst.data(), int64_t{call.width()});
                     }});
    paths.push_back({"constants 32f", [](Call& call) {
                         auto& src = call.source<float>(call.width(), 1);
                         auto& dst = call.destination<float>(call.width(), 1);
                         const int64_t n = call.width();
                         // The constants 0.3 and 2 are neither 0 nor 1, which have shortcuts, so
                         // these calls take the arithmetic.
                         call(ownMulC_32f, src.data(), 0.3f, dst.data(), n);
                         // Takes the scaled row above as its input, which makes it 0.3 * 0.3 times
                         // the source.
                         call(ownsMulC_32f_I, 0.3f, dst.data(), n);
                         call(ownsSubC_32f, src.data(), 2.0f, dst.data(), n);
                     }});
    paths.push_back({"differences, sums and magnitudes", [](Call& call) {
                         const int64_t n = call.width();
                         auto &a = call.source<float>(call.width(), 1), &b = call.source<float>(call.width(), 1);
                         auto& dst = call.destination<float>(call.width(), 1);
                         call(ownsSub_32f, a.data(), b.data(), dst.data(), n);
                         call(ownsMagnitude_32f, a.data(), b.data(), dst.data(), n);
                         // The saturating sum needs 16-bit rows of its own, requested only after
                         // the float calls have run.
                         auto &c = call.source<uint16_t>(call.width(), 1), &d = call.source<uint16_t>(call.width(), 1);
                         auto& sum = call.destination<uint16_t>(call.width(), 1);
                         call(kNoStatus(ownAddSat_16u), MayBeNull<const uint16_t>{c.data()},
                              MayBeNull<const uint16_t>{d.data()}, MayBeNull<uint16_t>{sum.data()}, n);
                     }});
    paths.push_back({"square roots", [](Call& call) {
                         auto& src = call.source<float>(call.width(), 1);
                         auto& dst = call.destination<float>(call.width(), 1);
                         // Both routines have the same signature, which lets one list hold them.
                         // Their result tells whether a negative was met; the adapter drops it.
                         // The short one gets the full width of the case here, like the other.
                         for (const auto root : {ownsSqrt_32f, ownsSqrtShort_32f})
                             call(kNoStatus(root), MayBeNull<const float>{src.data()}, MayBeNull<float>{dst.data()},
                                  int64_t{call.width()});
                     }});
    // The colour sums take regions.
    for (const RvxHint hint : {rvxHintFast, rvxHintAccurate}) {
        // One path for each hint, which the closure copies because the loop variable is gone when
        // the path runs.
        paths.push_back({"colour sums and means, hint " + std::to_string(hint), [hint](Call& call) {
                             auto& src = call.source<float>(call.width(), call.height(), 4);
                             // Three doubles whatever the region's size, one for each colour; the
                             // fourth channel of the source has no sum.
                             auto& sums = call.destination<double>(3, 1);
                             // Sum and mean share the destination, so the mean overwrites the sum.
                             for (const auto sum : {ownSum_32f_AC4, ownMean_32f_AC4})
                                 call(
                                     [sum](const float* p, int64_t step, AnySize size, double* out, RvxHint h) {
                                         // The Call is given an AnySize, and this wrapper turns it
                                         // into the size type that the routine takes.
                                         return sum(p, step, {size.width, size.height}, out, h);
                                     },
                                     src.data(), int64_t{src.step()}, AnySize{call.width(), call.height()}, sums.data(),
                                     hint);
                         }});
        // Single-precision sums of noise of both signs cancel, which their rounding follows far beyond 1e-4 of the
        // result.
        paths.back().modes.pictures = hint == rvxHintFast;
    }
    // Everything up to here only fills the list; the routines run inside this call.
    sweep::run(paths);
}

}  // namespace
}  // namespace rvx::test
