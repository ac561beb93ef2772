// The three-lobe Lanczos window over 6 x 6 taps. Within the image the window comes from a table and the sums are
// floats; at its edge, and for every 64f image, the window is evaluated with sines and the sums are doubles.
#include "geometry/remap/lanczos.h"

#include "geometry/remap/kinds.h"
#include "geometry/remap/vector_rows.h"

namespace rvx::remap {
namespace {

/// Points within the image, sixteen at a time from the table; the other points, NaN included, by lanczosPixel.
template <class T, class Layout>
void lanczosRow(const T* src, int64_t srcStep, T* dst, const float* xs, const float* ys, int width, const Bounds& b) {
    using namespace vector;
    constexpr int C = Layout::kChannels, kColors = Layout::kColors;
    constexpr int32_t kPixel = C * int32_t{sizeof(T)};
    const int32_t step = int32_t(srcStep);
    const Source<T, Layout> source{{src, srcStep}};
    const float* table = resize::kLanczosSamples<3, 100>.data();
    const auto single = [&](float x, float y, T* d) { lanczosPixel(source, x, y, b, d); };
    windowRow<2, 3, T, Layout>(
        dst, xs, ys, width, b, single, [&](const Nudged<float>& p, Lanes inner) RVX_INLINE_LAMBDA {
            const auto weights = [&](Floats f) RVX_INLINE_LAMBDA {
                std::array<Floats, 6> w;
                Floats sum = 0.0f;
                for (int k = 0; k < 6; ++k) {
                    const Floats a = simd::min(simd::abs((-f - 2.0f) + float(k)), 3.0f);
                    const Ints j = simd::toInt32<simd::Rounding::towardZero>(a * 100.0f);
                    const Floats low = simd::bitCast<float>(simd::gather<int32_t>(table, j * 4, inner)),
                                 high = simd::bitCast<float>(simd::gather<int32_t>(table, j * 4 + 4, inner));
                    const Floats u = simd::fma(a, 100.0f, -simd::convert<float>(j));
                    w[k] = simd::select(a >= 3.0f, 0.0f, simd::fma(u, high - low, low));
                    sum += w[k];
                }
                for (int k = 0; k < 6; ++k) w[k] = w[k] / sum;
                return w;
            };
            const auto wx = weights(p.x - simd::convert<float>(p.n)), wy = weights(p.y - simd::convert<float>(p.m));
            std::array<Floats, kColors> v;
            v.fill(0.0f);
            for (int j = 0; j < 6; ++j) {
                std::array<Floats, kColors> h;
                h.fill(0.0f);
                const Ints row = (p.m - 2 + j) * step + (p.n - 2) * kPixel;
                const auto taps = gatherRun<T, C, kColors, 6>(src, row, inner);
                for (int k = 0; k < 6; ++k)
                    for (int c = 0; c < kColors; ++c) h[c] = simd::fma(wx[k], valuesOf<T>(taps[k][c]), h[c]);
                for (int c = 0; c < kColors; ++c) v[c] = simd::fma(wy[j], h[c], v[c]);
            }
            std::array<Elements<T>, kColors> result;
            for (int c = 0; c < kColors; ++c) result[c] = resultOf<T>(v[c]);
            return result;
        });
}

template <class T, class Layout, bool Smooth>
struct Lanczos {
    static constexpr bool kDouble = std::is_same_v<T, double>;

    static void row(const T* pSrc, int64_t srcStep, T* dst, const Map<T>* xs, const Map<T>* ys, int width,
                    const Bounds& b) {
        if constexpr (!kDouble) {
            if (vector::gathersFit(srcStep, b, sizeof(T) * Layout::kChannels)) {
                lanczosRow<T, Layout>(pSrc, srcStep, dst, xs, ys, width, b);
                if constexpr (Smooth) blendBandRow<T, Layout, true>(pSrc, srcStep, dst, xs, ys, width, b);
                return;
            }
        }
        const Source<T, Layout> src{{pSrc, srcStep}};
        eachPoint<T, Layout>(dst, xs, ys, width, [&](Real<T> x, Real<T> y, T* d) {
            // 64f leaves a NaN point alone; the other types compute it at the edge, which writes 0 or NaN.
            if (kDouble ? !inside(x, y, b) : outside(x, y, b)) {
                if (!Smooth || beyondBand(x, y, b) || (kDouble && (x != x || y != y))) return;
                if constexpr (kDouble) blendBandWeighted(src, x, y, b, d);
                else blendBand(src, x, y, b, d);
                return;
            }
            lanczosPixel(src, x, y, b, d);
        });
    }

    static constexpr Entry run = eachRow<T, row>;
};

}  // namespace

constexpr KindEntries kLanczosEntries = entriesOf<Lanczos>();

}  // namespace rvx::remap
