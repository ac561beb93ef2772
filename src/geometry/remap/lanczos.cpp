// The three-lobe Lanczos window over 6 x 6 taps. Within the image the window comes from a table and the sums are
// floats; at its edge, and for every 64f image, the window is evaluated with sines and the sums are doubles.
#include <numbers>

#include "core/math/scalar.h"
#include "geometry/remap/kinds.h"
#include "geometry/remap/vector_rows.h"
#include "geometry/resize/lanczos.h"

namespace rvx::remap {
namespace {

double sinc(double u) {
    const double angle = std::numbers::pi * u;
    return angle == 0 ? 1 : ownSin_64f(angle) / angle;
}

/// The six weights of an axis from the signed distance of its first tap, stepped by one in the type P and normalised.
template <class P>
void exactWeights(P first, double* w) {
    P t = first;
    double sum = 0;
    for (int k = 0; k < 6; ++k, t += 1) {
        w[k] = -3 < t && t < 3 ? sinc(double(t)) * sinc(double(t / 3)) : 0;
        sum += w[k];
    }
    for (int k = 0; k < 6; ++k) w[k] /= sum;
}

/// The pixel from the taps n - 2 to n + 3 of each axis, the image's edge pixels repeated beyond it.
template <class T, class Layout, class P>
void exactPixel(const Source<T, Layout>& src, int32_t n, int32_t m, P firstX, P firstY, const Bounds& b, T* dst) {
    int32_t columns[6], rows[6];
    clampedTaps<6, -2>(n, b.xLast, columns);
    clampedTaps<6, -2>(m, b.yLast, rows);
    double wx[6], wy[6];
    exactWeights(firstX, wx);
    exactWeights(firstY, wy);
    edgeSums<6>(src, columns, rows, wx, wy, dst);
}

/// The six normalised table weights of an axis at the fraction f.
void tableWeights(float f, float* w) {
    float sum = 0;
    for (int k = 0; k < 6; ++k) {
        w[k] = resize::lanczos<3, 100>(std::min(std::abs((-f - 2) + float(k)), 3.0f));
        sum += w[k];
    }
    for (int k = 0; k < 6; ++k) w[k] /= sum;
}

template <class T, class Layout>
void lanczosPixel(const Source<T, Layout>& src, Real<T> x, Real<T> y, const Bounds& b, T* dst) {
    using R = Real<T>;
    constexpr R kBias = R(1e-7);
    const int32_t n = truncated(x + kBias), m = truncated(y + kBias);
    if constexpr (std::is_same_v<T, double>) {
        // Within the image the clamping changes no tap: both regions compute the same.
        exactPixel(src, n, m, (n - 2.0) - x, (m - 2.0) - y, b, dst);
    } else {
        const float fx = x - float(n), fy = y - float(m);
        if (!(n >= 2 && m >= 2 && n < b.xLast - 2 && m < b.yLast - 2))
            return exactPixel(src, n, m, -2 - fx, -2 - fy, b, dst);
        float wx[6], wy[6];
        tableWeights(fx, wx);
        tableWeights(fy, wy);
        for (int c = 0; c < Layout::kColors; ++c) {
            float v = 0;
            for (int j = 0; j < 6; ++j) {
                float h = 0;
                for (int k = 0; k < 6; ++k) h = std::fma(wx[k], src.at(n - 2 + k, m - 2 + j, c), h);
                v = std::fma(wy[j], h, v);
            }
            storeValue(dst + c, rounded<T>(v));
        }
    }
}

/// One channel within the image, sixteen points at a time from the table; the other points, NaN included, by
/// lanczosPixel.
template <class T>
void lanczosRow(const T* src, int64_t srcStep, T* dst, const float* xs, const float* ys, int width, const Bounds& b) {
    using namespace vector;
    const int32_t step = int32_t(srcStep);
    const Source<T, C1> source{{src, srcStep}};
    const float* table = resize::kLanczosSamples<3, 100>.data();
    const auto single = [&](float x, float y, T* d) { lanczosPixel(source, x, y, b, d); };
    windowRow<2, 3>(dst, xs, ys, width, b, single, [&](const Nudged& p, Lanes inner) RVX_INLINE_LAMBDA {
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
        Floats v = 0.0f;
        for (int j = 0; j < 6; ++j) {
            Floats h = 0.0f;
            const Ints row = (p.m - 2 + j) * step;
            for (int k = 0; k < 6; ++k)
                h = simd::fma(wx[k],
                              valuesOf<T>(gatherElements<T>(src, row + (p.n - 2 + k) * int32_t{sizeof(T)}, inner)), h);
            v = simd::fma(wy[j], h, v);
        }
        return resultOf<T>(v);
    });
}

/// The band of a 64f smooth edge writes β d + α s, where α is the share of the pixel that the region covers.
template <class Layout>
void blendBandWeighted(const Source<double, Layout>& src, double x, double y, const Bounds& b, double* dst) {
    const BandAxis<double> u(x, b.xMin, b.xMax), v(y, b.yMin, b.yMax);
    const double alpha = (1 - u.distance) * (1 - v.distance), beta = 1 - alpha;
    const double* s = src.pixel(u.index, v.index);
    for (int c = 0; c < Layout::kColors; ++c) storeValue(dst + c, beta * loadValue(dst + c) + alpha * loadValue(s + c));
}

template <class T, class Layout, bool Smooth>
struct Lanczos {
    static constexpr bool kDouble = std::is_same_v<T, double>;

    static void row(const T* pSrc, int64_t srcStep, T* dst, const Map<T>* xs, const Map<T>* ys, int width,
                    const Bounds& b) {
        if constexpr (Layout::kChannels == 1 && sizeof(T) <= 4) {
            if (vector::gathersFit(srcStep, b, sizeof(T))) {
                lanczosRow(pSrc, srcStep, dst, xs, ys, width, b);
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
