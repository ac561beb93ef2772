/*
 * Times bitwise operations and shifts, either between two images or between an image and
 * constants. The kCases table instantiates one of two templates per function, and each allocates
 * its images before handing the timer the call.
 */
#include <rvxip/logic.h>

#include "support/bench.h"

namespace rvx::bench {
namespace {

template <class T, int Channels, auto Function>
void twoImages(Timer& timer) {
    const Image<T> a(Channels), b(Channels), dst(Channels);
    timer.measure(a,
                  [&] { return Function(a.data(), a.step(), b.data(), b.step(), dst.data(), dst.step(), a.size()); });
}

// Value is the type of the constants, which need not be that of the pixels: the shift functions
// take Rvx32u counts even for 8u and 16s images, while OrC 16u takes Rvx16u.
template <class T, int Channels, auto Function, class Value = Rvx32u>
void withConstant(Timer& timer) {
    const Image<T> src(Channels), dst(Channels);
    const Value values[] = {3, 1, 4, 2};
    timer.measure(src, [&] {
        if constexpr (Channels == 1)
            return Function(src.data(), src.step(), *values, dst.data(), dst.step(), src.size());
        else return Function(src.data(), src.step(), values, dst.data(), dst.step(), src.size());
    });
}

const Cases kCases = {
    {"And 8u C1", 1.6, twoImages<Rvx8u, 1, rvxiAnd_8u_C1R>},
    {"Xor 8u AC4", 0, twoImages<Rvx8u, 4, rvxiXor_8u_AC4R>},
    {"OrC 16u C3", 0, withConstant<Rvx16u, 3, rvxiOrC_16u_C3R, Rvx16u>},
    {"LShiftC 8u C1", 1.1, withConstant<Rvx8u, 1, rvxiLShiftC_8u_C1R>},
    {"RShiftC 8u C1", 1.1, withConstant<Rvx8u, 1, rvxiRShiftC_8u_C1R>},
    {"RShiftC 8u C3", 0, withConstant<Rvx8u, 3, rvxiRShiftC_8u_C3R>},
    {"RShiftC 16s AC4", 0, withConstant<Rvx16s, 4, rvxiRShiftC_16s_AC4R>},
};

}  // namespace
}  // namespace rvx::bench
