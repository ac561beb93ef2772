/*
 * Times the accumulation of image moments into a state that is sized and initialised, both with
 * the same hint, before the timing starts.
 */
#include <rvxip/moments.h>

#include "support/bench.h"

namespace rvx::bench {
namespace {

// `Channels` counts the channels in memory, so the AC4 function needs 4 even though AC4 leaves
// alpha out.
template <class T, int Channels, auto Function>
void moments(Timer& timer) {
    const Image<T> src(Channels);
    int bytes = 0;
    rvxiMomentGetStateSize_64f(rvxHintFast, &bytes);
    const Buffer state(bytes);
    rvxiMomentInit_64f(state.data<RvxiMomentState_64f>(), rvxHintFast);
    timer.measure(src, [&] { return Function(src.data(), src.step(), src.size(), state.data<RvxiMomentState_64f>()); });
}

const Cases kCases = {
    {"Moments 8u C1", 6, moments<Rvx8u, 1, rvxiMoments64f_8u_C1R>},
    {"Moments 8u C3", 0, moments<Rvx8u, 3, rvxiMoments64f_8u_C3R>},
    {"Moments 16u AC4", 0, moments<Rvx16u, 4, rvxiMoments64f_16u_AC4R>},
    {"Moments 32f C3", 0, moments<Rvx32f, 3, rvxiMoments64f_32f_C3R>},
};

}  // namespace
}  // namespace rvx::bench
