// The one-dimensional DCT of a row: the checks, and the power-of-two, chirp and direct paths.
#include <array>

#include "base/carver.h"
#include "base/checks.h"
#include "core/rows/arithmetic.h"
#include "simd/simd.h"
#include "transform/dct/engine.h"

namespace rvx::dct {
namespace {

using fourier::Direction;
using V = simd::Vec<float>;
constexpr int kLanes = simd::kLanes<float>;

/// The even and the odd floats of 2 kLanes from p: real and imaginary parts.
RVX_INLINE std::array<V, 2> loadPairs(const float* p) {
    return simd::deinterleave(std::array{simd::load(p), simd::load(p + kLanes)});
}
RVX_INLINE void storePairs(float* p, V even, V odd) {
    const auto pairs = simd::interleave(std::array{even, odd});
    simd::store(p, pairs[0]), simd::store(p + kLanes, pairs[1]);
}

/// kLanes complex values, the last of them first.
RVX_INLINE std::array<V, 2> loadPairsReversed(const float* p) {
    const auto [re, im] = loadPairs(p);
    return {simd::reverse(re), simd::reverse(im)};
}
RVX_INLINE void storePairsReversed(float* p, V re, V im) { storePairs(p, simd::reverse(re), simd::reverse(im)); }

/// Calls pair(k, lanes) for the pairs k and L - k, k from 1 while 2k < L, in vectors where the two runs of a block
/// lie apart and one by one for the rest. Each call reads and writes only its own values of both runs.
template <class Pair>
RVX_INLINE void forEachMirroredPair(int64_t l, Pair&& pair) {
    int64_t k = 1;
    for (; 2 * (k + kLanes) <= l; k += kLanes) pair(k, std::integral_constant<int, kLanes>{});
    for (; 2 * k < l; ++k) pair(k, std::integral_constant<int, 1>{});
}

/// The complex values from k on as two vectors or two floats, and back, straight or mirrored about L.
template <int Lanes>
RVX_INLINE auto complexAt(const float* z, int64_t k) {
    if constexpr (Lanes == 1) return std::array{z[2 * k], z[2 * k + 1]};
    else return loadPairs(z + 2 * k);
}
template <int Lanes>
RVX_INLINE auto complexBefore(const float* z, int64_t end) {
    if constexpr (Lanes == 1) return std::array{z[2 * end], z[2 * end + 1]};
    else return loadPairsReversed(z + 2 * (end - Lanes + 1));
}
template <int Lanes, class F>
RVX_INLINE void setComplexAt(float* z, int64_t k, F re, F im) {
    if constexpr (Lanes == 1) z[2 * k] = re, z[2 * k + 1] = im;
    else storePairs(z + 2 * k, re, im);
}
template <int Lanes, class F>
RVX_INLINE void setComplexBefore(float* z, int64_t end, F re, F im) {
    if constexpr (Lanes == 1) z[2 * end] = re, z[2 * end + 1] = im;
    else storePairsReversed(z + 2 * (end - Lanes + 1), re, im);
}

/// v[m] = x[2m] and v[N - 1 - m] = x[2m + 1] for m below half.
void reorder(const float* x, float* v, int64_t n, int64_t half) {
    int64_t m = 0;
    for (; m + kLanes <= half; m += kLanes) {
        const auto [even, odd] = loadPairs(x + 2 * m);
        simd::store(v + m, even);
        simd::store(v + n - m - kLanes, simd::reverse(odd));
    }
    for (; m < half; ++m) v[m] = loadValue(x + 2 * m), v[n - 1 - m] = loadValue(x + 2 * m + 1);
}

/// The reverse: x[2m] = v[m] and x[2m + 1] = v[N - 1 - m].
void interleaveBack(const float* v, float* x, int64_t n, int64_t half) {
    int64_t m = 0;
    for (; m + kLanes <= half; m += kLanes)
        storePairs(x + 2 * m, simd::load(v + m), simd::reverse(simd::load(v + n - m - kLanes)));
    for (; m < half; ++m) storeValue(x + 2 * m, v[m]), storeValue(x + 2 * m + 1, v[n - 1 - m]);
}

RvxStatus powerOfTwoForward(const float* x, float* out, const RvxDctSpec1D& spec, float* work) {
    const int64_t n = spec.len, half = n / 2;
    reorder(x, work, n, half);
    RVX_CHECK(ownFftFwdRealCore_32f(work, work, spec.pFftSpec, work + n));
    // Bins k and N - k from the packed value k: X[k] = b I - a R and X[N - k] = b R + a I.
    const float* t = reinterpret_cast<const float*>(spec.pTwiddle);
    const float dc = t[0];
    const float v0 = work[0], vHalf = work[1];
    int64_t k = 1;
    for (; k + kLanes <= half; k += kLanes) {
        const auto [r, i] = loadPairs(work + 2 * k);
        const auto [a, b] = loadPairs(t + 2 * k);
        simd::store(out + k, b * i - a * r);
        simd::store(out + n - k - kLanes + 1, simd::reverse(b * r + a * i));
    }
    for (; k < half; ++k) {
        const float r = work[2 * k], i = work[2 * k + 1], a = t[2 * k], b = t[2 * k + 1];
        storeValue(out + k, b * i - a * r);
        storeValue(out + n - k, b * r + a * i);
    }
    storeValue(out, v0 * dc);
    storeValue(out + half, vHalf * dc);
    return rvxStsNoError;
}

RvxStatus powerOfTwoInverse(const float* x, float* out, const RvxDctSpec1D& spec, float* work) {
    const int64_t n = spec.len, half = n / 2;
    const float* t = reinterpret_cast<const float*>(spec.pTwiddle);
    const float dc = t[0];
    work[0] = loadValue(x) * dc;
    work[1] = loadValue(x + half) * dc;
    int64_t k = 1;
    for (; k + kLanes <= half; k += kLanes) {
        const auto low = simd::load(x + k), high = simd::reverse(simd::load(x + n - k - kLanes + 1));
        const auto [a, b] = loadPairs(t + 2 * k);
        storePairs(work + 2 * k, b * high - a * low, b * low + a * high);
    }
    for (; k < half; ++k) {
        const float low = loadValue(x + k), high = loadValue(x + n - k), a = t[2 * k], b = t[2 * k + 1];
        work[2 * k] = b * high - a * low;
        work[2 * k + 1] = b * low + a * high;
    }
    RVX_CHECK(ownFftInvRealCore_32f(work, work, spec.pFftSpec, work + n));
    interleaveBack(work, out, n, half);
    return rvxStsNoError;
}

/// The DFT of length L of the first L values by a convolution with the chirp, in place.
RvxStatus chirpDft(const RvxDctSpec1D& spec, Rvx32fc* z, int64_t l) {
    const int64_t m = spec.fftLen;
    void* const fftWork = z + m;
    RVX_CHECK(ownFftFwd_CToC_32fc(z, z, spec.pFftSpec, fftWork));
    ownsMul_32fc_I(spec.pFilter, z, m);
    RVX_CHECK(ownFftInv_CToC_32fc(z, z, spec.pFftSpec, fftWork));
    ownsMul_32fc_I(spec.pChirp, z, l);
    return rvxStsNoError;
}

RvxStatus chirpForward(const float* x, float* out, const RvxDctSpec1D& spec, float* work) {
    const int64_t n = spec.len, l = n % 2 ? n : n / 2, m = spec.fftLen;
    auto* const z = reinterpret_cast<Rvx32fc*>(work);
    const Rvx32fc* const c = spec.pChirp;
    if (n % 2 == 0) {
        reorder(x, work, n, l);
        ownsMul_32fc_I(c, z, l);
    } else {
        const int64_t pairs = (n - 1) / 2;
        ownsMul_32fc(reinterpret_cast<const Rvx32fc*>(x), c, z, pairs);
        const float last = loadValue(x + n - 1);
        z[pairs] = {last * c[pairs].re, last * c[pairs].im};
    }
    const int64_t loaded = n % 2 ? n + 1 : n;
    std::fill(work + loaded, work + 2 * m, 0.0F);
    RVX_CHECK(chirpDft(spec, z, l));

    const float* const s = reinterpret_cast<const float*>(spec.pSplit);
    float* const zf = work;
    z[0] = {z[0].re + z[0].im, z[0].re - z[0].im};
    forEachMirroredPair(l, [&]<int Lanes>(int64_t k, std::integral_constant<int, Lanes>) RVX_INLINE_LAMBDA {
        const auto [aRe, aIm] = complexAt<Lanes>(zf, k);
        const auto [bRe, bIm] = complexBefore<Lanes>(zf, l - k);
        const auto [c, sine] = complexAt<Lanes>(s, k);
        const auto re = aRe - bRe, im = aIm + bIm;
        const auto u = re * sine + im * c, v = im * sine - re * c;
        setComplexAt<Lanes>(zf, k, u + bRe, v - bIm);
        setComplexBefore<Lanes>(zf, l - k, aRe - u, v - aIm);
    });
    if (l % 2 == 0) z[l / 2].im = -z[l / 2].im;

    const float* const p = reinterpret_cast<const float*>(spec.pTwiddle);
    int64_t k = n % 2 ? 0 : 1;
    const int64_t last = n % 2 ? n : l;
    for (; k + kLanes <= last; k += kLanes) {
        const auto [zr, zi] = complexAt<kLanes>(zf, k);
        const auto [pr, pi] = complexAt<kLanes>(p, k);
        simd::store(out + k, zr * pr + zi * pi);
        if (n % 2 == 0) simd::store(out + n - k - kLanes + 1, simd::reverse(zr * pi - zi * pr));
    }
    for (; k < last; ++k) {
        storeValue(out + k, z[k].re * spec.pTwiddle[k].re + z[k].im * spec.pTwiddle[k].im);
        if (n % 2 == 0) storeValue(out + n - k, z[k].re * spec.pTwiddle[k].im - z[k].im * spec.pTwiddle[k].re);
    }
    if (n % 2 == 0) {
        storeValue(out, z[0].re * spec.pTwiddle[0].re);
        storeValue(out + l, z[0].im * spec.pTwiddle[0].re);
    }
    return rvxStsNoError;
}

RvxStatus chirpInverse(const float* x, float* out, const RvxDctSpec1D& spec, float* work) {
    const int64_t n = spec.len, l = n % 2 ? n : n / 2, m = spec.fftLen;
    auto* const w = reinterpret_cast<Rvx32fc*>(work);
    const float* const p = reinterpret_cast<const float*>(spec.pTwiddle);
    float* const wf = work;
    const Rvx32fc* const t = spec.pTwiddle;
    int64_t k = n % 2 ? 0 : 1;
    const int64_t last = n % 2 ? n : l;
    for (; k + kLanes <= last; k += kLanes) {
        const auto [pr, pi] = complexAt<kLanes>(p, k);
        const V low = simd::load(x + k);
        if (n % 2) {
            setComplexAt<kLanes>(wf, k, low * pr, low * pi);
        } else {
            const V high = simd::reverse(simd::load(x + n - k - kLanes + 1));
            setComplexAt<kLanes>(wf, k, pr * low + pi * high, pi * low - pr * high);
        }
    }
    for (; k < last; ++k) {
        const float low = loadValue(x + k);
        if (n % 2) {
            w[k] = {low * t[k].re, low * t[k].im};
        } else {
            const float high = loadValue(x + n - k);
            w[k] = {t[k].re * low + t[k].im * high, t[k].im * low - t[k].re * high};
        }
    }
    if (n % 2 == 0) w[0] = {loadValue(x) * t[0].re, loadValue(x + l) * t[0].re};

    const float* const s = reinterpret_cast<const float*>(spec.pSplit);
    w[0] = {w[0].re + w[0].im, w[0].re - w[0].im};
    forEachMirroredPair(l, [&]<int Lanes>(int64_t j, std::integral_constant<int, Lanes>) RVX_INLINE_LAMBDA {
        const auto [aRe, aIm] = complexAt<Lanes>(wf, j);
        const auto [bRe, bIm] = complexBefore<Lanes>(wf, l - j);
        const auto [c, sine] = complexAt<Lanes>(s, j);
        const auto re = aRe - bRe, im = aIm + bIm;
        const auto pp = re * sine - im * c, q = re * c + im * sine;
        setComplexBefore<Lanes>(wf, l - j, aRe + bRe + pp, aIm - bIm + q);
        setComplexAt<Lanes>(wf, j, aRe + bRe - pp, q - (aIm - bIm));
    });
    if (l % 2 == 0) w[l / 2] = {2 * w[l / 2].re, -2 * w[l / 2].im};
    ownsMul_32fc_I(spec.pChirp, w, l);
    std::fill(work + 2 * l, work + 2 * m, 0.0F);
    RVX_CHECK(chirpDft(spec, w, l));
    if (n % 2) {
        for (int64_t k = 0; k < n; ++k) storeValue(out + k, work[k]);
    } else {
        interleaveBack(work, out, n, l);
    }
    return rvxStsNoError;
}

template <Direction D>
RvxStatus transform(const float* pSrc, float* pDst, const RvxDctSpec1D* pSpec, Rvx8u* pBuffer) {
    RVX_CHECK(notNull(pSpec, pSrc, pDst));
    RVX_CHECK(require(pSpec->tag == (D == Direction::forward ? kTagDctFwd1D : kTagDctInv1D), rvxStsBadSpec));
    RVX_CHECK(require(pBuffer || pSpec->workBytes <= 0, rvxStsNullPointer));
    const RvxDctSpec1D& spec = *pSpec;
    if (isShort(spec)) {
        ownDctShort_32f(D, spec, pSrc, pDst);
        return rvxStsNoError;
    }
    float* const work = reinterpret_cast<float*>(alignedUp(pBuffer));
    if (spec.isPow2)
        return D == Direction::forward ? powerOfTwoForward(pSrc, pDst, spec, work)
                                       : powerOfTwoInverse(pSrc, pDst, spec, work);
    return D == Direction::forward ? chirpForward(pSrc, pDst, spec, work) : chirpInverse(pSrc, pDst, spec, work);
}

}  // namespace

RvxStatus ownDctFwd_32f(const float* pSrc, float* pDst, const RvxDctSpec1D* pSpec, Rvx8u* pBuffer) {
    return transform<Direction::forward>(pSrc, pDst, pSpec, pBuffer);
}
RvxStatus ownDctInv_32f(const float* pSrc, float* pDst, const RvxDctSpec1D* pSpec, Rvx8u* pBuffer) {
    return transform<Direction::inverse>(pSrc, pDst, pSpec, pBuffer);
}

}  // namespace rvx::dct
