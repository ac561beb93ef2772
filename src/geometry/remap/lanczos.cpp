// The three-lobe Lanczos window over 6 x 6 taps. Within the image the window comes from a table and the sums are
// floats; at its edge, and for every 64f image, the window is evaluated with sines and the sums are doubles.
#include "geometry/remap/lanczos.h"

#include "core/math/sin_kernel.h"
#include "geometry/remap/kinds.h"
#include "geometry/remap/vector_rows.h"

namespace rvx::remap {
namespace {

/// Row j holds the samples j, j + 1, j + 100, j + 101, j + 200 and j + 201 of the window: those that the three taps
/// on one side of a point read where their distances, stepped by whole units, lie 100 samples apart.
alignas(32) constexpr auto kSampleRows = [] {
    const auto& samples = resize::kLanczosSamples<3, 100>;
    std::array<std::array<float, 8>, 101> rows{};
    for (int j = 0; j <= 100; ++j)
        for (int k = 0; k < 3; ++k)
            rows[j][2 * k] = samples[j + 100 * k], rows[j][2 * k + 1] = samples[j + 100 * k + 1];
    return rows;
}();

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
                std::array<Floats, 6> a, low, high;
                std::array<Ints, 6> j;
                simd::unroll<6>([&](int k) RVX_INLINE_LAMBDA {
                    a[k] = simd::min(simd::abs((-f - 2.0f) + float(k)), 3.0f);
                    j[k] = simd::toInt32<simd::Rounding::towardZero>(a[k] * 100.0f);
                });
                const Lanes apart =
                    (j[1] != j[2] + 100) | (j[0] != j[2] + 200) | (j[4] != j[3] + 100) | (j[5] != j[3] + 200);
                if (!simd::any(inner & apart)) {
                    // Two rows of samples a lane: taps 2, 1, 0 from the row of tap 2, taps 3, 4, 5 from that of tap 3.
                    const std::array rows{simd::clamp(j[2], 0, 100), simd::clamp(j[3], 0, 100)};
                    for (int side = 0; side < 2; ++side) {
                        const auto near = simd::loadPieceColumns<float, kLanes, 4>(
                            [&](int i) RVX_INLINE_LAMBDA { return &kSampleRows[simd::lane(rows[side], i)][0]; });
                        const auto far = simd::loadPieceColumns<float, kLanes, 2>(
                            [&](int i) RVX_INLINE_LAMBDA { return &kSampleRows[simd::lane(rows[side], i)][4]; });
                        const int first = side ? 3 : 2, next = side ? 1 : -1;
                        low[first] = near[0], high[first] = near[1];
                        low[first + next] = near[2], high[first + next] = near[3];
                        low[first + 2 * next] = far[0], high[first + 2 * next] = far[1];
                    }
                } else {
                    for (int k = 0; k < 6; ++k) {
                        low[k] = simd::bitCast<float>(simd::gather<int32_t>(table, j[k] * 4, inner));
                        high[k] = simd::bitCast<float>(simd::gather<int32_t>(table, j[k] * 4 + 4, inner));
                    }
                }
                std::array<Floats, 6> w;
                Floats sum = 0.0f;
                simd::unroll<6>([&](int k) RVX_INLINE_LAMBDA {
                    const Floats u = simd::fma(a[k], 100.0f, -simd::convert<float>(j[k]));
                    w[k] = simd::select(a[k] >= 3.0f, 0.0f, simd::fma(u, high[k] - low[k], low[k]));
                    sum += w[k];
                });
                simd::unroll<6>([&](int k) RVX_INLINE_LAMBDA { w[k] = w[k] / sum; });
                return w;
            };
            const auto wx = weights(p.x - simd::convert<float>(p.n)), wy = weights(p.y - simd::convert<float>(p.m));
            std::array<Floats, kColors> v;
            v.fill(0.0f);
            // 8u runs are loaded from two bytes before them: one in the image's first two bytes would be read as far
            // past its end, so such batches gather.
            const Ints first = chosenEverywhere((p.m - 2) * step + (p.n - 2) * kPixel, inner);
            const bool loads = kLoadsRuns<T, Layout, 6> && (sizeof(T) > 1 || simd::all(first >= 2));
            [[maybe_unused]] const auto runs = [&] RVX_INLINE_LAMBDA {
                if constexpr (kLoadsRuns<T, Layout, 6>) return RunLoads<T, 6>(src, first);
                else return 0;
            }();
            for (int j = 0; j < 6; ++j) {
                std::array<Floats, kColors> h;
                h.fill(0.0f);
                const auto taps = [&] {
                    if constexpr (kLoadsRuns<T, Layout, 6>)
                        if (loads) return runs(j * int64_t{step});
                    return gatherRun<T, C, kColors, 6>(src, first + j * step, inner);
                }();
                simd::unroll<6>([&](int k) RVX_INLINE_LAMBDA {
                    for (int c = 0; c < kColors; ++c) h[c] = simd::fma(wx[k], valuesOf<T>(taps[k][c]), h[c]);
                });
                for (int c = 0; c < kColors; ++c) v[c] = simd::fma(wy[j], h[c], v[c]);
            }
            std::array<Elements<T>, kColors> result;
            for (int c = 0; c < kColors; ++c) result[c] = resultOf<T>(v[c]);
            return result;
        });
}

/// 64f: the points of the region sixteen at a time, their taps clamped into the image and the window from sines, as
/// lanczosExactPixel computes it.
template <class Layout>
void lanczosExactRow(const double* src, int64_t srcStep, double* dst, const double* xs, const double* ys, int width,
                     const Bounds& b) {
    using namespace vector;
    using D = Reals<double>;
    constexpr int C = Layout::kChannels, kColors = Layout::kColors;
    constexpr int32_t kPixel = C * int32_t{sizeof(double)};
    const int32_t step = int32_t(srcStep), xLast = b.xLast, yLast = b.yLast;
    const Region<double> region(b);
    const auto sinc = [](D u) RVX_INLINE_LAMBDA {
        const D angle = u * std::numbers::pi;
        const auto zero = angle == 0.0;
        return simd::select(zero, 1.0, math::sinInKernel(angle) / simd::select(zero, 1.0, angle));
    };
    const auto weights = [&](D first) RVX_INLINE_LAMBDA {
        std::array<D, 6> w;
        D t = first, sum = 0.0;
        for (int k = 0; k < 6; ++k, t += 1.0) {
            w[k] = simd::select((t > -3.0) & (t < 3.0), sinc(t) * sinc(t / 3.0), 0.0);
            sum += w[k];
        }
        for (int k = 0; k < 6; ++k) w[k] = w[k] / sum;
        return w;
    };
    for (int i = 0; i < width; i += kLanes) {
        const int count = std::min(kLanes, width - i);
        D x = simd::load<kLanes>(xs + i, count), y = simd::load<kLanes>(ys + i, count);
        const auto valid = simd::firstLanes<double, kLanes>(count) & region.contains(x, y);
        if (!simd::any(valid)) continue;
        x = simd::select(valid, x, 0.0), y = simd::select(valid, y, 0.0);
        const Ints n = simd::toInt32<simd::Rounding::towardZero>(x + 1e-7),
                   m = simd::toInt32<simd::Rounding::towardZero>(y + 1e-7);
        const auto wx = weights((simd::convert<double>(n) - 2.0) - x),
                   wy = weights((simd::convert<double>(m) - 2.0) - y);
        std::array<Ints, 6> columns;
        for (int k = 0; k < 6; ++k) columns[k] = simd::clamp(n - 2 + k, 0, xLast) * kPixel;
        const Lanes chosen = simd::maskFor<float>(valid);
        std::array<D, kColors> v;
        v.fill(0.0);
        for (int j = 0; j < 6; ++j) {
            const Ints row = simd::clamp(m - 2 + j, 0, yLast) * step;
            std::array<D, kColors> h;
            h.fill(0.0);
            for (int k = 0; k < 6; ++k) {
                const auto taps = gatherPixels<double, C, kColors>(src, row + columns[k], chosen);
                for (int c = 0; c < kColors; ++c) h[c] = simd::fma(wx[k], taps[c], h[c]);
            }
            for (int c = 0; c < kColors; ++c) v[c] = simd::fma(wy[j], h[c], v[c]);
        }
        storePixels<double, C, kColors>(dst + C * i, v, chosen);
    }
}

template <class T, class Layout, bool Smooth>
struct Lanczos {
    static constexpr bool kDouble = std::is_same_v<T, double>;

    static void row(const T* pSrc, int64_t srcStep, T* dst, const Map<T>* xs, const Map<T>* ys, int width,
                    const Bounds& b) {
        const Source<T, Layout> src{{pSrc, srcStep}};
        if (vector::gathersFit(srcStep, b, sizeof(T) * Layout::kChannels)) {
            if constexpr (kDouble) {
                lanczosExactRow<Layout>(pSrc, srcStep, dst, xs, ys, width, b);
                if constexpr (Smooth)
                    eachBandPoint<false, T, Layout>(dst, xs, ys, width, b, [&](double x, double y, double* d) {
                        blendBandWeighted(src, x, y, b, d);
                    });
            } else {
                lanczosRow<T, Layout>(pSrc, srcStep, dst, xs, ys, width, b);
                if constexpr (Smooth) blendBandRow<T, Layout, true>(pSrc, srcStep, dst, xs, ys, width, b);
            }
            return;
        }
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
