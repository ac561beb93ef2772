/*
 * Times per-pixel arithmetic: sums, products, quotients, roots, exponentials and logarithms. The
 * templates differ in whether the call takes two images, an image and constants, or one image, and
 * the kCases table binds each to a library function. Images are built before timing starts, and
 * the lambda given to the timer returns the status of the call.
 */
#include <rvxip/add_sub.h>
#include <rvxip/mul_div.h>
#include <rvxip/unary.h>

#include "support/bench.h"

namespace rvx::bench {
namespace {

// ScaleFactor is a pack so that one template serves both signatures. It stays empty for the 32f
// functions, which take nothing after the size, and holds one number for the Sfs functions.
template <class T, auto Function, int... ScaleFactor>
void twoImages(Timer& timer) {
    const Image<T> a, b, dst;
    timer.measure(a, [&] {
        return Function(a.data(), a.step(), b.data(), b.step(), dst.data(), dst.step(), dst.size(), ScaleFactor...);
    });
}

template <int Channels, auto Function>
void withConstants(Timer& timer) {
    const Image<Rvx8u> src(Channels), dst(Channels);
    // Three constants serve both the C3 and the AC4 case, as the AC4 function takes none for
    // alpha.
    const Rvx8u value[] = {10, 20, 30};
    timer.measure(src, [&] { return Function(src.data(), src.step(), value, dst.data(), dst.step(), dst.size(), 0); });
}

template <class T, auto Function, int... ScaleFactor>
void oneImage(Timer& timer) {
    const Image<T> src, dst;
    timer.measure(src,
                  [&] { return Function(src.data(), src.step(), dst.data(), dst.step(), dst.size(), ScaleFactor...); });
}

/// A thousand calls where the size is one pixel.
template <RvxiSize Size = kFullHd>
void exponentialInRange(Timer& timer) {
    const Image<float> src(1, Size), dst(1, Size);
    // Scales the source in place before the timing starts. e^x overflows a float once x passes
    // about 88.7, so a sample of 200 would give infinity, while 200 * 0.25 = 50 stays finite.
    rvxiMulC_32f_C1IR(0.25f, src.data(), src.step(), src.size());
    // Size is a template parameter so that this can be a constant: {1, 1} gives 1000 calls,
    // kFullHd gives 1.
    constexpr int kCalls = Size.width * Size.height == 1 ? 1000 : 1;
    timer.measure(src, [&] {
        RvxStatus status = rvxStsNoError;
        for (int i = 0; i < kCalls; ++i)
            status |= rvxiExp_32f_C1R(src.data(), src.step(), dst.data(), dst.step(), dst.size());
        return status;
    });
}

const Cases kCases = {
    {"Add 32f C1", 1.7, twoImages<Rvx32f, rvxiAdd_32f_C1R>},
    {"Add 8u C1", 1.6, twoImages<Rvx8u, rvxiAdd_8u_C1RSfs, 0>},
    {"Sub 8u C1", 1.6, twoImages<Rvx8u, rvxiSub_8u_C1RSfs, 0>},
    {"Add 16s C1", 1.6, twoImages<Rvx16s, rvxiAdd_16s_C1RSfs, 0>},
    {"Sub 16s C1", 1.6, twoImages<Rvx16s, rvxiSub_16s_C1RSfs, 0>},
    {"Add 8u C1, scale factor 2", 2.2, twoImages<Rvx8u, rvxiAdd_8u_C1RSfs, 2>},
    {"Mul 8u C1, scale factor 8", 2.2, twoImages<Rvx8u, rvxiMul_8u_C1RSfs, 8>},
    {"AddC 8u C3", 1.3, withConstants<3, rvxiAddC_8u_C3RSfs>},
    {"AddC 8u AC4", 1.3, withConstants<4, rvxiAddC_8u_AC4RSfs>},
    {"Abs 16s C1", 1.3, oneImage<Rvx16s, rvxiAbs_16s_C1R>},
    {"Div 8u C1", 5, twoImages<Rvx8u, rvxiDiv_8u_C1RSfs, 0>},
    {"Mul 32f C1", 1.7, twoImages<Rvx32f, rvxiMul_32f_C1R>},
    {"Div 32f C1", 1.7, twoImages<Rvx32f, rvxiDiv_32f_C1R>},
    {"Sqrt 32f C1", 1.5, oneImage<Rvx32f, rvxiSqrt_32f_C1R>},
    {"Sqrt 8u C1", 1.5, oneImage<Rvx8u, rvxiSqrt_8u_C1RSfs, -4>},
    {"Exp 8u C1", 1.5, oneImage<Rvx8u, rvxiExp_8u_C1RSfs, 0>},
    {"Ln 8u C1", 1.5, oneImage<Rvx8u, rvxiLn_8u_C1RSfs, -4>},
    {"Exp 32f C1", 3, exponentialInRange},
    {"Exp 32f C1, one pixel, 1000 calls", 0, exponentialInRange<RvxiSize{1, 1}>},
    {"Ln 32f C1", 3, oneImage<Rvx32f, rvxiLn_32f_C1R>},
};

}  // namespace
}  // namespace rvx::bench
