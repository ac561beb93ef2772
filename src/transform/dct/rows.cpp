// The one-dimensional DCT of a row: the checks, and the power-of-two, chirp and direct paths.
#include <array>
#include <type_traits>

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

/// `count` complex values from k on (a whole vector of them, or fewer), as their real and their imaginary parts.
template <class Count = simd::Whole>
RVX_INLINE std::array<V, 2> complexAt(const float* z, int64_t k, Count count = {}) {
    const float* const p = z + 2 * k;
    const auto floats = count * 2;
    return simd::deinterleave(std::array{simd::load(p, simd::countFrom<kLanes>(floats, 0)),
                                         simd::load(p + kLanes, simd::countFrom<kLanes>(floats, kLanes))});
}
template <class Count = simd::Whole>
RVX_INLINE void setComplexAt(float* z, int64_t k, V re, V im, Count count = {}) {
    const auto pairs = simd::interleave(std::array{re, im});
    const auto floats = count * 2;
    simd::store(z + 2 * k, pairs[0], simd::countFrom<kLanes>(floats, 0));
    simd::store(z + 2 * k + kLanes, pairs[1], simd::countFrom<kLanes>(floats, kLanes));
}

/// The same for the values up to and including `last`, the last one first.
template <class Count>
RVX_INLINE std::array<V, 2> complexBefore(const float* z, int64_t last, Count count) {
    const auto [re, im] = complexAt(z, last - simd::countOf<kLanes>(count) + 1, count);
    return {reversedFirst(re, count), reversedFirst(im, count)};
}
template <class Count>
RVX_INLINE void setComplexBefore(float* z, int64_t last, V re, V im, Count count) {
    setComplexAt(z, last - simd::countOf<kLanes>(count) + 1, reversedFirst(re, count), reversedFirst(im, count), count);
}

/// Calls pair(k, count) for the pairs k and L - k, k from 1 while 2k < L, kLanes of them at a time and then the rest.
/// Each call reads and writes only its own values of both runs.
template <class Pair>
RVX_INLINE void forEachMirroredPair(int64_t l, Pair&& pair) {
    simd::forEachBlock<kLanes>((l - 1) / 2, [&](int64_t i, auto count) RVX_INLINE_LAMBDA { pair(1 + i, count); });
}

/// v[m] = x[2m] and v[N - 1 - m] = x[2m + 1] for m below half.
void reorder(const float* x, float* v, int64_t n, int64_t half) {
    simd::forEachBlock<kLanes>(half, [&](int64_t m, auto count) RVX_INLINE_LAMBDA {
        const auto [even, odd] = complexAt(x, m, count);
        simd::store(v + m, even, count);
        storeBefore(v + n - 1 - m, odd, count);
    });
}

/// The reverse: x[2m] = v[m] and x[2m + 1] = v[N - 1 - m].
void interleaveBack(const float* v, float* x, int64_t n, int64_t half) {
    simd::forEachBlock<kLanes>(half, [&](int64_t m, auto count) RVX_INLINE_LAMBDA {
        setComplexAt(x, m, simd::load(v + m, count), loadBefore(v + n - 1 - m, count), count);
    });
}

RvxStatus powerOfTwoForward(const float* x, float* out, const RvxDctSpec1D& spec, float* work) {
    const int64_t n = spec.len, half = n / 2;
    reorder(x, work, n, half);
    RVX_CHECK(ownFftFwdRealCore_32f(work, work, spec.pFftSpec, work + n));
    // Bins k and N - k from the packed value k: X[k] = b I - a R and X[N - k] = b R + a I.
    const float* t = reinterpret_cast<const float*>(spec.pTwiddle);
    const float dc = t[0];
    const float v0 = work[0], vHalf = work[1];
    simd::forEachBlock<kLanes>(half - 1, [&](int64_t i, auto count) RVX_INLINE_LAMBDA {
        const int64_t k = 1 + i;
        const auto [r, im] = complexAt(work, k, count);
        const auto [a, b] = complexAt(t, k, count);
        simd::store(out + k, b * im - a * r, count);
        storeBefore(out + n - k, b * r + a * im, count);
    });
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
    simd::forEachBlock<kLanes>(half - 1, [&](int64_t i, auto count) RVX_INLINE_LAMBDA {
        const int64_t k = 1 + i;
        const V low = simd::load(x + k, count), high = loadBefore(x + n - k, count);
        const auto [a, b] = complexAt(t, k, count);
        setComplexAt(work, k, b * high - a * low, b * low + a * high, count);
    });
    RVX_CHECK(ownFftInvRealCore_32f(work, work, spec.pFftSpec, work + n));
    interleaveBack(work, out, n, half);
    return rvxStsNoError;
}

/// The DFT of length L of the first L values, in place, by a convolution with the chirp, but for its last product by the
/// chirp, which the reader of each value makes. `used` values were loaded, multiplied by the chirp unless `factors` is
/// the chirp.
RvxStatus chirpConvolution(const RvxDctSpec1D& spec, Rvx32fc* z, int64_t used, const Rvx32fc* factors) {
    return ownFftConvolve_32fc(z, used, factors, spec.pFilter, spec.pFftSpec, z + spec.fftLen);
}

/// `count` values of the DFT from k on, the convolution's values times the chirp, as their real and imaginary parts.
template <class Count = simd::Whole>
RVX_INLINE std::array<V, 2> chirpedAt(const float* z, const float* chirp, int64_t k, Count count = {}) {
    const auto floats = count * 2;
    const auto first = simd::countFrom<kLanes>(floats, 0), second = simd::countFrom<kLanes>(floats, kLanes);
    const float *const p = z + 2 * k, *const c = chirp + 2 * k;
    return simd::deinterleave(
        std::array{complexProduct(simd::load(p, first), simd::load(c, first)),
                   complexProduct(simd::load(p + kLanes, second), simd::load(c + kLanes, second))});
}
template <class Count>
RVX_INLINE std::array<V, 2> chirpedBefore(const float* z, const float* chirp, int64_t last, Count count) {
    const auto [re, im] = chirpedAt(z, chirp, last - simd::countOf<kLanes>(count) + 1, count);
    return {reversedFirst(re, count), reversedFirst(im, count)};
}
Rvx32fc chirpedValue(const float* z, const float* chirp, int64_t k) {
    const auto [re, im] = chirpedAt(z, chirp, k, int64_t{1});
    Rvx32fc value;
    simd::store(&value.re, re, 1), simd::store(&value.im, im, 1);
    return value;
}

RvxStatus chirpForward(const float* x, float* out, const RvxDctSpec1D& spec, float* work) {
    const int64_t n = spec.len, l = n % 2 ? n : n / 2;
    auto* const z = reinterpret_cast<Rvx32fc*>(work);
    const Rvx32fc* const c = spec.pChirp;
    if (n % 2 == 0) {
        reorder(x, work, n, l);
        RVX_CHECK(chirpConvolution(spec, z, l, c));
    } else {
        const int64_t pairs = (n - 1) / 2;
        ownsMul_32fc(reinterpret_cast<const Rvx32fc*>(x), c, z, pairs);
        const float last = loadValue(x + n - 1);
        z[pairs] = {last * c[pairs].re, last * c[pairs].im};
        RVX_CHECK(chirpConvolution(spec, z, pairs + 1, nullptr));
    }

    // The split of each pair of values k and L - k, then the post-twiddle: even lengths give the bins k and N - k of
    // each value k from 1 on, odd ones bin k of each value k.
    const float *const zf = work, *const cf = reinterpret_cast<const float*>(c);
    const float* const s = reinterpret_cast<const float*>(spec.pSplit);
    const float* const p = reinterpret_cast<const float*>(spec.pTwiddle);
    const bool even = n % 2 == 0;
    forEachMirroredPair(l, [&](int64_t k, auto count) RVX_INLINE_LAMBDA {
        const auto [aRe, aIm] = chirpedAt(zf, cf, k, count);
        const auto [bRe, bIm] = chirpedBefore(zf, cf, l - k, count);
        const auto [cosine, sine] = complexAt(s, k, count);
        const auto re = aRe - bRe, im = aIm + bIm;
        const auto u = re * sine + im * cosine, v = im * sine - re * cosine;
        const V lowRe = u + bRe, lowIm = v - bIm, highRe = aRe - u, highIm = v - aIm;
        const auto [pr, pi] = complexAt(p, k, count);
        simd::store(out + k, lowRe * pr + lowIm * pi, count);
        if (even) storeBefore(out + n - k, lowRe * pi - lowIm * pr, count);
        const auto [qr, qi] = complexBefore(p, l - k, count);
        storeBefore(out + l - k, highRe * qr + highIm * qi, count);
        if (even) simd::store(out + l + k, highRe * qi - highIm * qr, count);
    });
    const Rvx32fc* const twiddle = spec.pTwiddle;
    const Rvx32fc z0 = chirpedValue(zf, cf, 0);
    const float re0 = z0.re + z0.im, im0 = z0.re - z0.im;
    if (even) {
        storeValue(out, re0 * twiddle[0].re);
        storeValue(out + l, im0 * twiddle[0].re);
    } else {
        storeValue(out, re0 * twiddle[0].re + im0 * twiddle[0].im);
    }
    if (l % 2 == 0) {
        const int64_t k = l / 2;
        const Rvx32fc zk = chirpedValue(zf, cf, k);
        const float re = zk.re, im = -zk.im;
        storeValue(out + k, re * twiddle[k].re + im * twiddle[k].im);
        storeValue(out + n - k, re * twiddle[k].im - im * twiddle[k].re);
    }
    return rvxStsNoError;
}

RvxStatus chirpInverse(const float* x, float* out, const RvxDctSpec1D& spec, float* work) {
    const int64_t n = spec.len, l = n % 2 ? n : n / 2;
    auto* const w = reinterpret_cast<Rvx32fc*>(work);
    const float* const p = reinterpret_cast<const float*>(spec.pTwiddle);
    const float* const s = reinterpret_cast<const float*>(spec.pSplit);
    float* const wf = work;
    const Rvx32fc* const t = spec.pTwiddle;
    const bool even = n % 2 == 0;
    // The pre-twiddle of the pairs of values j and L - j, then their inverse split.
    forEachMirroredPair(l, [&](int64_t j, auto count) RVX_INLINE_LAMBDA {
        const auto [pr, pi] = complexAt(p, j, count);
        const auto [qr, qi] = complexBefore(p, l - j, count);
        const V low = simd::load(x + j, count), mirroredLow = loadBefore(x + l - j, count);
        V aRe, aIm, bRe, bIm;
        if (even) {
            const V high = loadBefore(x + n - j, count), mirroredHigh = simd::load(x + l + j, count);
            aRe = pr * low + pi * high, aIm = pi * low - pr * high;
            bRe = qr * mirroredLow + qi * mirroredHigh, bIm = qi * mirroredLow - qr * mirroredHigh;
        } else {
            aRe = low * pr, aIm = low * pi, bRe = mirroredLow * qr, bIm = mirroredLow * qi;
        }
        const auto [c, sine] = complexAt(s, j, count);
        const auto re = aRe - bRe, im = aIm + bIm;
        const auto pp = re * sine - im * c, q = re * c + im * sine;
        setComplexBefore(wf, l - j, aRe + bRe + pp, aIm - bIm + q, count);
        setComplexAt(wf, j, aRe + bRe - pp, q - (aIm - bIm), count);
    });
    const float x0 = loadValue(x);
    const Rvx32fc w0 = even ? Rvx32fc{x0 * t[0].re, loadValue(x + l) * t[0].re} : Rvx32fc{x0 * t[0].re, x0 * t[0].im};
    w[0] = {w0.re + w0.im, w0.re - w0.im};
    if (l % 2 == 0) {
        const int64_t k = l / 2;
        const float low = loadValue(x + k), high = loadValue(x + n - k);
        w[k] = {2 * (t[k].re * low + t[k].im * high), -2 * (t[k].im * low - t[k].re * high)};
    }
    RVX_CHECK(chirpConvolution(spec, w, l, spec.pChirp));
    ownsMul_32fc_I(spec.pChirp, w, l);
    if (n % 2) {
        simd::forEachBlock<kLanes>(n, [&](int64_t k, auto count) RVX_INLINE_LAMBDA {
            simd::store(out + k, simd::load(work + k, count), count);
        });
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
