// Windows that are the product of a row's and a column's coefficients.
#include "base/checks.h"
#include "frame/export.h"
#include "transform/window/coefficients.h"

namespace rvx::window {
namespace {

/// Pixels a step: enough that the narrowest types are packed and stored in whole registers.
constexpr int kRun = 4 * simd::kLanes<float>;

struct Separable {
    template <Kind, class T>
    static void run(Rows<const T> src, Rows<T> dst, Size size, CoefficientRows w);
};

template <Kind, class T>
void Separable::run(Rows<const T> src, Rows<T> dst, Size size, CoefficientRows w) {
    // For floats the order of the two products is a rule of position: the last width mod 4 pixels of a row take wx
    // first.
    const int64_t straight = std::is_same_v<T, float> ? size.width - size.width % 4 : size.width;
    for (int64_t y = 0; y < size.height; ++y) {
        const float f = loadValue(w.y + y);
        const T* in = src[y];
        T* out = dst[y];
        simd::forEachBlock<kRun>(size.width, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
            const auto pixels = simd::loadAs<float, kRun>(in + x, count);
            const auto wx = simd::load<kRun>(w.x + x, count);
            auto weighted = pixels * f * wx;
            if (x + kRun > straight)
                weighted =
                    simd::select(simd::iota<float, kRun>() + float(x) < float(straight), weighted, pixels * wx * f);
            storeWeighted(out + x, weighted, count);
        });
    }
}

}  // namespace
}  // namespace rvx::window

using namespace rvx::window;

RVX_EXPORT(rvxiWinBartlettSep_8u_C1IR, windowedInPlace<Kind::bartlett, Separable>);
RVX_EXPORT(rvxiWinBartlettSep_8u_C1R, windowed<Kind::bartlett, Separable>);
RVX_EXPORT(rvxiWinBartlettSep_16u_C1IR, windowedInPlace<Kind::bartlett, Separable>);
RVX_EXPORT(rvxiWinBartlettSep_16u_C1R, windowed<Kind::bartlett, Separable>);
RVX_EXPORT(rvxiWinBartlettSep_32f_C1IR, windowedInPlace<Kind::bartlett, Separable>);
RVX_EXPORT(rvxiWinBartlettSep_32f_C1R, windowed<Kind::bartlett, Separable>);
RVX_EXPORT(rvxiWinHammingSep_8u_C1IR, windowedInPlace<Kind::hamming, Separable>);
RVX_EXPORT(rvxiWinHammingSep_8u_C1R, windowed<Kind::hamming, Separable>);
RVX_EXPORT(rvxiWinHammingSep_16u_C1IR, windowedInPlace<Kind::hamming, Separable>);
RVX_EXPORT(rvxiWinHammingSep_16u_C1R, windowed<Kind::hamming, Separable>);
RVX_EXPORT(rvxiWinHammingSep_32f_C1IR, windowedInPlace<Kind::hamming, Separable>);
RVX_EXPORT(rvxiWinHammingSep_32f_C1R, windowed<Kind::hamming, Separable>);
