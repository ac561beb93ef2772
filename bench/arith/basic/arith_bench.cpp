#include <rvxip/add_sub.h>

#include "support/bench.h"

namespace rvx::bench {
namespace {

template <class T, auto Function, int... ScaleFactor>
void twoImages(Timer& timer) {
    const Image<T> a, b, dst;
    timer.measure(a, [&] {
        return Function(a.data(), a.step(), b.data(), b.step(), dst.data(), dst.step(), dst.size(), ScaleFactor...);
    });
}

const Cases kCases = {
    {"Add 32f C1", 1.7, twoImages<Rvx32f, rvxiAdd_32f_C1R>},
};

}  // namespace
}  // namespace rvx::bench
