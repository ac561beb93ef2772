// Windows of the elliptical distance from the middle of the ROI.
#include <algorithm>

#include "base/checks.h"
#include "frame/export.h"
#include "transform/window/coefficients.h"

namespace rvx::window {
namespace {

using simd::Vec;
constexpr int kLanes = simd::kLanes<float>;
/// Pixels are weighted this many at a time.
constexpr int kRun = 4 * kLanes;

/// What a weight needs of the ROI, in single precision.
struct Ellipse {
    float a, b, k2, ia2, ib2, c;
    float outside = 0;  ///< the Hamming weight outside the ellipse

    Ellipse(Size size, Kind kind) {
        a = float(size.width) / 2, b = float(size.height) / 2;
        const float ratio = a / b;
        k2 = ratio * ratio, ia2 = 1 / (a * a), ib2 = 1 / (b * b);
        c = float((kind == Kind::bartlett ? 2.0 : 6.283185307179586) / double(size.width));
    }
};

/// The cosine of t from 0 to pi, as the Hamming window defines it. Its sign comes from q rounded to nearest whatever
/// the caller's mode, so that no directed mode can flip it.
template <int N>
RVX_INLINE Vec<float, N> windowCosine(Vec<float, N> t) {
    const auto q = t * 0.318309873F;
    const auto n = simd::round<simd::Rounding::towardZero>(q) + 0.5F;
    auto u = t - n * 3.140625F;
    u = u - n * 0.000967502594F;
    u = u - n * 1.50990672e-7F;
    u = u - n * 5.1159077e-12F;
    u = u - n * 1.07806051e-14F;
    const auto z = simd::abs(u), z2 = z * z, z3 = z2 * z;
    auto p = z2 * 2.6300338e-6F - 0.000198206646F;
    p = p * z2 + 0.00833321549F;
    p = p * z2 - 0.166666657F;
    const auto s = p * z3 + z;
    const auto odd = (simd::toInt32<simd::Rounding::nearest>(q) & 1) != 0;
    return simd::select(simd::maskFor<float>(odd), -s, s);
}

template <Kind K, int N>
RVX_INLINE Vec<float, N> weight(const Ellipse& e, Vec<float, N> i, float dySquared) {
    const auto dx = e.a - i, dx2 = dx * dx;
    const auto inside = dx2 * e.ia2 + dySquared * e.ib2 < 1.0F;
    const auto r = simd::sqrt(dx2 + dySquared * e.k2);
    if constexpr (K == Kind::bartlett) {
        return simd::select(inside, 1.0F - r * e.c, 0.0F);
    } else {
        // Corners outside the ellipse need no cosine.
        if (!simd::any(inside)) return e.outside;
        const auto t = simd::select(inside, (e.a - r) * e.c, 0.0F);
        return 0.540000021F - 0.460000008F * windowCosine(t);
    }
}

/// The weights of a quadrant row are made in pieces of this many columns, kept on the stack.
constexpr int64_t kPiece = 2048;

struct Elliptical {
    template <Kind K, class T>
    static void run(Rows<const T> src, Rows<T> dst, Size size, CoefficientRows w);
};

template <Kind K, class T>
void Elliptical::run(Rows<const T> src, Rows<T> dst, Size size, CoefficientRows w) {
    Ellipse e(size, K);
    e.outside = simd::lane(0.540000021F - 0.460000008F * windowCosine(Vec<float>(0.0F)), 0);
    const int64_t halfWidth = size.width / 2, halfHeight = size.height / 2;
    // Room for a reversed load in front of the first weight.
    alignas(64) float weights[kRun + kPiece + kRun] = {};
    float* const piece = weights + kRun;

    const auto scale = []<int N>(const T* in, T* out, Vec<float, N> factor, auto count)
                           RVX_INLINE_LAMBDA { storeWeighted(out, simd::loadAs<float, N>(in, count) * factor, count); };
    for (int64_t j = 0; j < halfHeight; ++j) {
        const int64_t rows[2] = {j, size.height - 1 - j};
        const float dy = e.b - float(j), dySquared = dy * dy;
        for (int64_t i0 = 0; i0 < halfWidth; i0 += kPiece) {
            const int64_t n = std::min(kPiece, halfWidth - i0);
            // Several vectors at a time, whose long chains of operations then overlap.
            simd::forEachBlock<kRun>(n, [&](int64_t k, auto count) RVX_INLINE_LAMBDA {
                simd::store(piece + k, weight<K>(e, simd::iota<float, kRun>() + float(i0 + k), dySquared), count);
            });
            for (const int64_t y : rows) {
                const T* in = src[y];
                T* out = dst[y];
                simd::forEachBlock<kRun>(n, [&](int64_t k, auto count) RVX_INLINE_LAMBDA {
                    scale(in + i0 + k, out + i0 + k, simd::load<kRun>(piece + k), count);
                });
                // Column W - 1 - i mirrors column i.
                const int64_t mirrored = size.width - i0 - n;
                simd::forEachBlock<kRun>(n, [&](int64_t k, auto count) RVX_INLINE_LAMBDA {
                    const auto factors = simd::reverse(simd::load<kRun>(piece + n - kRun - k));
                    scale(in + mirrored + k, out + mirrored + k, factors, count);
                });
            }
        }
        if (size.width % 2)
            for (const int64_t y : rows)
                scale(src[y] + halfWidth, dst[y] + halfWidth, Vec<float>(loadValue(w.y + j)), int64_t{1});
    }
    if (size.height % 2) {
        const T* in = src[halfHeight];
        T* out = dst[halfHeight];
        simd::forEachBlock<kRun>(size.width, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
            scale(in + x, out + x, simd::load<kRun>(w.x + x, count), count);
        });
    }
}

}  // namespace
}  // namespace rvx::window

using namespace rvx::window;

RVX_EXPORT(rvxiWinBartlett_8u_C1IR, windowedInPlace<Kind::bartlett, Elliptical>);
RVX_EXPORT(rvxiWinBartlett_8u_C1R, windowed<Kind::bartlett, Elliptical>);
RVX_EXPORT(rvxiWinBartlett_16u_C1IR, windowedInPlace<Kind::bartlett, Elliptical>);
RVX_EXPORT(rvxiWinBartlett_16u_C1R, windowed<Kind::bartlett, Elliptical>);
RVX_EXPORT(rvxiWinBartlett_32f_C1IR, windowedInPlace<Kind::bartlett, Elliptical>);
RVX_EXPORT(rvxiWinBartlett_32f_C1R, windowed<Kind::bartlett, Elliptical>);
RVX_EXPORT(rvxiWinHamming_8u_C1IR, windowedInPlace<Kind::hamming, Elliptical>);
RVX_EXPORT(rvxiWinHamming_8u_C1R, windowed<Kind::hamming, Elliptical>);
RVX_EXPORT(rvxiWinHamming_16u_C1IR, windowedInPlace<Kind::hamming, Elliptical>);
RVX_EXPORT(rvxiWinHamming_16u_C1R, windowed<Kind::hamming, Elliptical>);
RVX_EXPORT(rvxiWinHamming_32f_C1IR, windowedInPlace<Kind::hamming, Elliptical>);
RVX_EXPORT(rvxiWinHamming_32f_C1R, windowed<Kind::hamming, Elliptical>);
