// The raw moments in the guarded sweep: each export, with its state set up in a guarded block of exactly the reported
// size, and the queries of that state.
#include <rvxip/moments.h>

#include "support/support.h"
#include "support/sweep.h"

namespace rvx::test {
namespace {

template <class T>
void addMoments(std::vector<sweep::Path>& paths, Named<RvxStatus(const T*, int, RvxiSize, RvxiMomentState_64f*)> f,
                int channels) {
    paths.push_back({.name = f.name, .body = [=](sweep::Call& call) {
                         int bytes = 0;
                         ASSERT_EQ(rvxiMomentGetStateSize_64f(RvxHint{0}, &bytes), 0);
                         Buffer& state = call.work(bytes);
                         auto* s = state.data<RvxiMomentState_64f>();
                         call(rvxiMomentInit_64f, s, RvxHint{0});
                         auto& src = call.source<T>(call.width(), call.height(), channels);
                         call(f.function, static_cast<const T*>(src.data()), sweep::PositiveStep{src.step()},
                              call.size(), s);
                         // The queries read the state that the call left.
                         call.freeze(state);
                         Rvx64f value = 0, hu[7];
                         call.allow(rvxStsMomentZero);
                         call(rvxiGetSpatialMoment_64f, static_cast<const RvxiMomentState_64f*>(s), 1, 2, 0,
                              RvxiPoint{3, 4}, &value);
                         call(rvxiGetNormalizedCentralMoment_64f, static_cast<const RvxiMomentState_64f*>(s), 2, 1,
                              channels == 1 ? 0 : 2, &value);
                         call(rvxiGetHuMoments_64f, static_cast<const RvxiMomentState_64f*>(s), 0, hu);
                     }});
}

TEST(Sweep, Moments) {
    std::vector<sweep::Path> paths;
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
