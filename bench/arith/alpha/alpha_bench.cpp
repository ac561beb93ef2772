/*
 * Times alpha compositing, premultiplication and color-key functions of the library through one
 * template per call shape. The function under test and its trailing arguments are template
 * parameters, so each instantiation is a plain function that takes a Timer and fits into the
 * kCases table. Every template allocates its images first and hands the timer a lambda holding the
 * library call, which keeps allocation out of the measured code.
 */
#include <rvxip/alpha.h>

#include "support/bench.h"

namespace rvx::bench {
namespace {

/// `Last` is an alpha type or a key.
template <class T, int Channels, auto Function, auto Last>
void twoImages(Timer& timer) {
    const Image<T> a(Channels), b(Channels), dst(Channels);
    // The first argument is the image the timer relates the call to. The lambda passes on the
    // status of the call, so a failure reaches the timer.
    timer.measure(
        a, [&] { return Function(a.data(), a.step(), b.data(), b.step(), dst.data(), dst.step(), a.size(), Last); });
}

/// A thousand calls on one pixel.
template <class T, int Channels, auto Function, auto Last>
void onePixel(Timer& timer) {
    const Image<T> a(Channels, {1, 1}), b(Channels, {1, 1}), dst(Channels, {1, 1});
    timer.measure(a, [&] {
        RvxStatus status = rvxStsNoError;
        // The statuses are ORed so that the bits of a failure in one call survive the later calls.
        // If calls fail with different codes, the combined value need not match either of them.
        for (int i = 0; i < 1000; ++i)
            status |= Function(a.data(), a.step(), b.data(), b.step(), dst.data(), dst.step(), a.size(), Last);
        return status;
    });
}

/// `Last` is an alpha type, after a key if there is one.
template <class T, int Channels, auto Function, auto... Last>
void constantAlpha(Timer& timer) {
    const Image<T> a(Channels), b(Channels), dst(Channels);
    timer.measure(a, [&] {
        // 77 and 201 are the constant alphas of the first and the second image. Last expands in
        // order after the size: one alpha type for AlphaCompC, or kKey and then rvxAlphaXor for
        // AlphaCompColorKey.
        return Function(a.data(), a.step(), 77, b.data(), b.step(), 201, dst.data(), dst.step(), a.size(), Last...);
    });
}

template <class T, auto Function>
void premultiply(Timer& timer) {
    const Image<T> src(4), dst(4);
    timer.measure(src, [&] { return Function(src.data(), src.step(), dst.data(), dst.step(), src.size()); });
}

// Passed as a template argument, which decays to a pointer. Such a pointer must refer to an object
// with static storage duration, so the key cannot become a local array.
constexpr Rvx8u kKey[] = {1, 2, 3, 4};

const Cases kCases = {
    {"AlphaComp 8u AC4 Over", 5, twoImages<Rvx8u, 4, rvxiAlphaComp_8u_AC4R, rvxAlphaOver>},
    {"AlphaComp 8u AC4 OverPremul", 2, twoImages<Rvx8u, 4, rvxiAlphaComp_8u_AC4R, rvxAlphaOverPremul>},
    {"AlphaComp 8u AC4 Xor", 0, twoImages<Rvx8u, 4, rvxiAlphaComp_8u_AC4R, rvxAlphaXor>},
    {"AlphaComp 16u AC4 Over", 0, twoImages<Rvx16u, 4, rvxiAlphaComp_16u_AC4R, rvxAlphaOver>},
    {"AlphaComp 16s AC4 Over", 0, twoImages<Rvx16s, 4, rvxiAlphaComp_16s_AC4R, rvxAlphaOver>},
    {"AlphaComp 16s AC4 Xor", 0, twoImages<Rvx16s, 4, rvxiAlphaComp_16s_AC4R, rvxAlphaXor>},
    {"AlphaComp 16s AC4 Over, one pixel, 1000 calls", 0, onePixel<Rvx16s, 4, rvxiAlphaComp_16s_AC4R, rvxAlphaOver>},
    {"AlphaComp 32s AC4 Over", 0, twoImages<Rvx32s, 4, rvxiAlphaComp_32s_AC4R, rvxAlphaOver>},
    {"AlphaComp 32u AC4 OverPremul", 0, twoImages<Rvx32u, 4, rvxiAlphaComp_32u_AC4R, rvxAlphaOverPremul>},
    {"AlphaComp 32f AC4 Over", 0, twoImages<Rvx32f, 4, rvxiAlphaComp_32f_AC4R, rvxAlphaOver>},
    {"AlphaComp 32s AC1 Over", 0, twoImages<Rvx32s, 1, rvxiAlphaComp_32s_AC1R, rvxAlphaOver>},
    {"AlphaCompC 8u C1 Over", 0, constantAlpha<Rvx8u, 1, rvxiAlphaCompC_8u_C1R, rvxAlphaOver>},
    {"AlphaCompC 16u AC4 ATop", 0, constantAlpha<Rvx16u, 4, rvxiAlphaCompC_16u_AC4R, rvxAlphaATop>},
    {"AlphaCompC 32u C1 Over", 0, constantAlpha<Rvx32u, 1, rvxiAlphaCompC_32u_C1R, rvxAlphaOver>},
    {"AlphaPremul 8u AC4", 2, premultiply<Rvx8u, rvxiAlphaPremul_8u_AC4R>},
    {"AlphaPremul 16u AC4", 0, premultiply<Rvx16u, rvxiAlphaPremul_16u_AC4R>},
    {"CompColorKey 8u C3", 0, twoImages<Rvx8u, 3, rvxiCompColorKey_8u_C3R, kKey>},
    {"AlphaCompColorKey Xor", 0, constantAlpha<Rvx8u, 4, rvxiAlphaCompColorKey_8u_AC4R, kKey, rvxAlphaXor>},
};

}  // namespace
}  // namespace rvx::bench
