// The 8 x 8 transforms of 32f blocks: tangent butterflies, whose every operation and fusion is part of the result.
#include <rvxip/dct.h>

#include "base/checks.h"
#include "frame/export.h"
#include "transform/dct/block.h"

namespace rvx::dct {
namespace {

using V = simd::Vec<float>;
using simd::fma, simd::fms, simd::fnma;

constexpr float kC4 = 0.707106769F, kT1 = 0.198912367F, kT2 = 0.414213568F, kT3 = 0.668178618F;

/// Rows 4 to 7 of the scale table repeat rows 0, 3, 2 and 1, and so do its columns.
constexpr float kScaleRows[4][8] = {
    {0.125F, 0.173379987F, 0.163320377F, 0.146984443F, 0.125F, 0.146984443F, 0.163320377F, 0.173379987F},
    {0.173379987F, 0.240484938F, 0.226531863F, 0.203873292F, 0.173379987F, 0.203873292F, 0.226531863F, 0.240484938F},
    {0.163320377F, 0.226531863F, 0.213388354F, 0.192044437F, 0.163320377F, 0.192044437F, 0.213388354F, 0.226531863F},
    {0.146984443F, 0.203873292F, 0.192044437F, 0.172835425F, 0.146984443F, 0.172835425F, 0.192044437F, 0.203873292F},
};
constexpr int kScaleRowOf[8] = {0, 1, 2, 3, 0, 3, 2, 1};

/// Row u of the table, which is also its column u.
RVX_INLINE V scaleRow(int u) { return simd::load(kScaleRows[kScaleRowOf[u]], 8); }

RVX_INLINE Lanes8<float> forwardStep(const Lanes8<float>& w) {
    const V s07 = w[0] + w[7], d07 = w[0] - w[7], s16 = w[1] + w[6], d16 = w[1] - w[6];
    const V s25 = w[2] + w[5], d25 = w[2] - w[5], s34 = w[3] + w[4], d34 = w[3] - w[4];
    const V tp03 = s07 + s34, tm03 = s07 - s34, tp12 = s16 + s25, tm12 = s16 - s25;
    const V p = d25 + d16, q = d25 - d16;
    const V a = fma(p, kC4, d07), b = fnma(p, kC4, d07), c = fma(q, kC4, d34), d = fnma(q, kC4, d34);
    return {tp03 + tp12, fma(d, kT1, a), fma(tm12, kT2, tm03), fnma(c, kT3, b),
            tp03 - tp12, fma(b, kT3, c), fms(tm03, kT2, tm12), fms(a, kT1, d)};
}

/// The first pass fuses z0 times its scale into the sums with z4.
template <bool First>
RVX_INLINE Lanes8<float> inverseStep(const Lanes8<float>& z, V s0 = 0.0F) {
    const V tp35 = fma(z[5], kT3, z[3]), tm35 = fnma(z[3], kT3, z[5]);
    const V tp17 = fma(z[7], kT1, z[1]), tm17 = fms(z[1], kT1, z[7]);
    const V b0 = tp35 + tp17, u = tp17 - tp35, b3 = tm35 + tm17, e = tm17 - tm35;
    V p04, m04;
    if constexpr (First) p04 = fma(z[0], s0, z[4]), m04 = fms(z[0], s0, z[4]);
    else p04 = z[0] + z[4], m04 = z[0] - z[4];
    const V tp26 = fma(z[6], kT2, z[2]), tm26 = fms(z[2], kT2, z[6]);
    const V a0 = p04 + tp26, a3 = p04 - tp26, a1 = m04 + tm26, a2 = m04 - tm26;
    const V sum = u + e, difference = u - e;
    return {a0 + b0, fma(sum, kC4, a1),         fma(difference, kC4, a2), a3 + b3,
            a3 - b3, fnma(difference, kC4, a2), fnma(sum, kC4, a1),       a0 - b0};
}

}  // namespace

void ownDct8x8Fwd_32f(const float* pSrc, float* pDst) {
    // Along rows first: the lanes are the rows, and vector k holds column k.
    const Lanes8<float> rowsDone = forwardStep(transpose8<1, float>(loadBlock(pSrc)));
    Lanes8<float> result = forwardStep(transpose8<1, float>(rowsDone));
    simd::unroll<8>([&](auto u) RVX_INLINE_LAMBDA { result[u] = result[u] * scaleRow(u); });
    storeBlock(pDst, result);
}

void ownDct8x8Inv_32f(const float* pSrc, float* pDst) {
    Lanes8<float> z = transpose8<1, float>(loadBlock(pSrc));
    // Vector v holds column v, so its scales are column v of the table, which equals row v.
    simd::unroll<7>([&](auto v) RVX_INLINE_LAMBDA { z[v + 1] = z[v + 1] * scaleRow(v + 1); });
    const Lanes8<float> rowsDone = inverseStep<true>(z, scaleRow(0));
    storeBlock(pDst, inverseStep<false>(transpose8<1, float>(rowsDone)));
}

namespace {

RvxStatus forward(const float* pSrc, float* pDst) {
    RVX_CHECK(notNull(pSrc, pDst));
    ownDct8x8Fwd_32f(pSrc, pDst);
    return rvxStsNoError;
}

RvxStatus inverse(const float* pSrc, float* pDst) {
    RVX_CHECK(notNull(pSrc, pDst));
    ownDct8x8Inv_32f(pSrc, pDst);
    return rvxStsNoError;
}

RvxStatus forwardInPlace(float* pSrcDst) { return forward(pSrcDst, pSrcDst); }
RvxStatus inverseInPlace(float* pSrcDst) { return inverse(pSrcDst, pSrcDst); }

}  // namespace
}  // namespace rvx::dct

using namespace rvx::dct;

RVX_EXPORT(rvxiDCT8x8Fwd_32f_C1, forward);
RVX_EXPORT(rvxiDCT8x8Fwd_32f_C1I, forwardInPlace);
RVX_EXPORT(rvxiDCT8x8Inv_32f_C1, inverse);
RVX_EXPORT(rvxiDCT8x8Inv_32f_C1I, inverseInPlace);
