// Image moments in the guarded sweep: each element type and layout, and the queries of the state that they fill.
#include <rvxip/moments.h>

#include "support/support.h"
#include "support/sweep.h"

namespace rvx::test {
namespace {

using sweep::Call;
using sweep::Path;
using sweep::PositiveStep;
using sweep::SpecBlock;

template <class T>
using Raw = Named<RvxStatus(const T*, int, RvxiSize, RvxiMomentState_64f*)>;

/// The state is built and filled by the sweep's calls, and then frozen while every query of each channel reads it.
/// A float image holds intensities from 0 to 1: the mode pass of each query finds the state that the first call built,
/// and moments of noise of both signs cancel, and make centroids of any size.
template <class T>
void addMoments(std::vector<Path>& paths, Raw<T> f, int channels) {
    paths.push_back({.name = f.name, .body = [f, channels](Call& call) {
                         const sweep::Reported bytes(call);
                         call(rvxiMomentGetStateSize_64f, rvxHintAccurate, bytes.pointer());
                         Buffer& state = call.work(bytes, sweep::Element::f64);  // sums in double precision
                         auto* built = state.data<RvxiMomentState_64f>();
                         call(rvxiMomentInit_64f, built, rvxHintFast);
                         auto& src = call.source<T>(call.width(), call.height(), channels);
                         if constexpr (std::is_floating_point_v<T>) src.fill([] { return randomIn<T>(0, 1); });
                         call(f, static_cast<const T*>(src.data()), PositiveStep{src.step()}, call.size(),
                              SpecBlock<RvxiMomentState_64f>{built, bytes});
                         call.freeze(state);

                         const SpecBlock<const RvxiMomentState_64f> filled{built, bytes};
                         auto& values = call.destination<Rvx64f>(7, 1);
                         call.allow(rvxStsMomentZero);
                         const RvxiPoint offset = {call.width() % 5, call.height() % 3};
                         for (int c = 0; c < std::min(channels, 3); ++c) {
                             for (int order = 0; order <= 3; ++order) {
                                 const int m = order - (call.width() + c) % (order + 1), n = order - m;
                                 call(rvxiGetSpatialMoment_64f, filled, m, n, c, offset, values.data());
                                 call(rvxiGetNormalizedSpatialMoment_64f, filled, m, n, c, offset, values.data());
                                 call(rvxiGetCentralMoment_64f, filled, m, n, c, values.data());
                                 call(rvxiGetNormalizedCentralMoment_64f, filled, m, n, c, values.data());
                             }
                             call(rvxiGetHuMoments_64f, filled, c, values.data());
                         }
                     }});
}

TEST(Sweep, Moments) {
    std::vector<Path> paths;
    addMoments(paths, RVX_NAMED(rvxiMoments64f_8u_C1R), 1);
    addMoments(paths, RVX_NAMED(rvxiMoments64f_8u_C3R), 3);
    addMoments(paths, RVX_NAMED(rvxiMoments64f_8u_AC4R), 4);
    addMoments(paths, RVX_NAMED(rvxiMoments64f_16u_C1R), 1);
    addMoments(paths, RVX_NAMED(rvxiMoments64f_16u_C3R), 3);
    addMoments(paths, RVX_NAMED(rvxiMoments64f_16u_AC4R), 4);
    addMoments(paths, RVX_NAMED(rvxiMoments64f_32f_C1R), 1);
    addMoments(paths, RVX_NAMED(rvxiMoments64f_32f_C3R), 3);
    addMoments(paths, RVX_NAMED(rvxiMoments64f_32f_AC4R), 4);
    sweep::run(paths);
}

}  // namespace
}  // namespace rvx::test
