// The one-dimensional DCT: sizes, set-up, and the transforms of the power-of-two and chirp classes.
#include "transform/dct/engine.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>

#include "base/byte_count.h"
#include "base/carver.h"
#include "base/checks.h"
#include "base/float_scope.h"
#include "core/math/scalar.h"
#include "core/rows/arithmetic.h"
#include "simd/simd.h"

namespace rvx::dct {

using fourier::Direction, fourier::Domain;

namespace {

constexpr int kHeaderBytes = 128;
constexpr RvxFftFlag kNoDiv = rvxFftNoDiv;
constexpr double kPi = 3.141592653589793;

enum class Kind { fixed, direct, powerOfTwo, chirp };

bool isPowerOfTwo(int64_t len) { return std::has_single_bit(uint64_t(len)); }

/// The class of a length, or none for one too long: Init serves longer chirp lengths than the query.
std::optional<Kind> kindOf(int64_t len, bool forInit) {
    // Powers of two are sorted out first, so 1, 2, 4 and 8 are fixed and never direct; 12 and 35
    // are direct, 16 is powerOfTwo and 36 is the first chirp length.
    if (isPowerOfTwo(len)) {
        if (len <= 8) return Kind::fixed;
        return len < (int64_t{1} << 28) ? std::optional(Kind::powerOfTwo) : std::nullopt;
    }
    if (len <= 35) return Kind::direct;
    return len < (int64_t{1} << (forInit ? 26 : 25)) ? std::optional(Kind::chirp) : std::nullopt;
}

/// The complex length L and the FFT order of log2 M for a chirp-class length.
struct ChirpLengths {
    // l must stay declared before m, whose initialiser reads it. A convolution of l values has 2l
    // - 1 lags, and m is the power of two that holds them without wrapping: length 36 gives l =
    // 18, 35 lags, m = 64 and order 6.
    int64_t l, m;
    int order;
    explicit ChirpLengths(int64_t n) : l(n % 2 ? n : n / 2), m(int64_t(std::bit_ceil(uint64_t(2 * l - 1)))) {
        order = std::countr_zero(uint64_t(m));
    }
};

int orderOf(int64_t len) { return std::countr_zero(uint64_t(len)); }

struct Sizes {
    ByteCount spec, init, work;
};

// Counts what the build functions lay out, so a change to a table there needs the same change
// here. The fixed kind has no tables and returns before the padding, which its 160 bytes already
// include.
RvxStatus sizesOf(int len, Kind kind, Sizes& sizes) {
    int s = 0, i = 0, b = 0;
    switch (kind) {
    case Kind::fixed: sizes = {160, 0, 0}; return rvxStsNoError;
    case Kind::direct: sizes = {16 * int64_t{len}, 0, 4 * int64_t{len}}; break;
    case Kind::powerOfTwo:
        RVX_CHECK(ownFftGetSize<Domain::real>(orderOf(len), kNoDiv, 0, &s, &i, &b));
        sizes = {ByteCount(s) + 4 * int64_t{len}, i, ByteCount(b) + 4 * int64_t{len}};
        break;
    case Kind::chirp: {
        const ChirpLengths c(len);
        RVX_CHECK(ownFftGetSize<Domain::complex>(c.order, kNoDiv, 0, &s, &i, &b));
        // Three tables of l and one of m complex values, 8 bytes each. The initialisation buffer
        // takes the larger of two needs because buildChirp hands it first to the FFT's Init and
        // then, as work area, to the transform of the filter.
        sizes = {ByteCount(s) + 8 * (3 * c.l + c.m), std::max(i, b), ByteCount(b) + 8 * c.m};
        break;
    }
    }
    // 128 bytes of header and 64 for rounding the caller's address up; direct length 35 needs 560
    // + 192 = 752 bytes.
    sizes.spec += 192;
    sizes.work += 64;
    if (sizes.init.as() > 0) sizes.init += 64;
    return rvxStsNoError;
}

float rounded(double value) { return float(value); }

RvxStatus buildPowerOfTwo(AtNearest nearest, RvxDctSpec1D& spec, Direction direction, Rvx8u* tables, Rvx8u* pInitBuf) {
    const int64_t n = spec.len;
    int s, i, b;
    RVX_CHECK(ownFftGetSize<Domain::real>(orderOf(n), kNoDiv, 0, &s, &i, &b));
    spec.pTwiddle = reinterpret_cast<Rvx32fc*>(tables);
    spec.workBytes = int32_t(b + 4 * n);
    const double root = ownSqrt(double(n));
    const double gain = direction == Direction::forward ? ownSqrt(2.0) / root : ownSqrt(2.0) * 0.5 / root;
    const double step = kPi / double(2 * n);
    // Entry 0 holds no rotation but the factor 1 / sqrt(n), by which the edge bins 0 and n / 2 are
    // multiplied.
    spec.pTwiddle[0] = {rounded(1 / root), 0};
    for (int64_t k = 1; k < n / 2; ++k) {
        const double theta = double(k) * step;
        spec.pTwiddle[k] = {rounded(-gain * ownCosAtNearest_64f(nearest, theta)),
                            rounded(gain * ownSinAtNearest_64f(nearest, theta))};
    }
    return ownFftInit<Domain::real>(&spec.pFftSpec, orderOf(n), kNoDiv, 0, tables + 4 * n, pInitBuf);
}

RvxStatus buildChirp(AtNearest nearest, RvxDctSpec1D& spec, Direction direction, Rvx8u* tables, Rvx8u* pInitBuf) {
    const int64_t n = spec.len;
    const ChirpLengths c(n);
    const int64_t l = c.l, m = c.m;
    spec.fftLen = int32_t(m);
    int s, i, b;
    RVX_CHECK(ownFftGetSize<Domain::complex>(c.order, kNoDiv, 0, &s, &i, &b));
    Rvx32fc* const t = reinterpret_cast<Rvx32fc*>(tables);
    // The tables end at 3l + m, where the FFT's own block begins further down; the two offsets
    // must agree.
    spec.pChirp = t, spec.pFilter = t + l, spec.pSplit = t + l + m, spec.pTwiddle = t + 2 * l + m;
    spec.workBytes = int32_t(b + 8 * m);

    // The 2L roots exp(-i pi j / L): a quarter or a half of them computed, the rest by exact symmetries.
    Rvx32fc* const w = spec.pFilter;
    // The roots borrow the filter's memory until the chirp is made. All 2l fit: 2l - 1 is odd and
    // above 1, so the power of two m that is not below it is at least 2l.
    const double step = kPi / double(l);
    const int64_t computed = l % 2 ? (l - 1) / 2 : l / 4;
    for (int64_t j = 0; j <= computed; ++j)
        w[j] = {rounded(ownCosAtNearest_64f(nearest, double(j) * step)),
                rounded(-ownSinAtNearest_64f(nearest, double(j) * step))};
    // For l = 18 entries 0 to 4 are computed, 5 to 9 come from 4 to 0, 10 to 18 from 8 to 0, and
    // 19 to 35 are conjugates of 17 to 1. Each loop reads only entries already filled.
    int64_t j = computed + 1;
    if (l % 2 == 0)
        for (; j <= l / 2; ++j) w[j] = {-w[l / 2 - j].im, -w[l / 2 - j].re};
    for (; j <= l; ++j) w[j] = {-w[l - j].re, w[l - j].im};
    for (; j < 2 * l; ++j) w[j] = {w[2 * l - j].re, -w[2 * l - j].im};
    // index is k squared modulo 2l, advanced by odd numbers so that no large square is formed. One
    // subtraction suffices, since index is below 2l and the step at most 2l - 1. With l = 18, 25 +
    // 11 = 36 wraps to 0 at k = 6.
    for (int64_t k = 0, index = 0; k < l; ++k) {
        spec.pChirp[k] = w[index];
        index += 2 * k + 1;
        if (index >= 2 * l) index -= 2 * l;
    }

    ownsConj_32fc(spec.pChirp, spec.pFilter, l);
    std::fill(spec.pFilter + l, spec.pFilter + m, Rvx32fc{0, 0});
    // Negative lags sit at the end of the cyclic filter. m - k is at least l, so the copies land
    // on the zeros just written and not on the values being read.
    for (int64_t k = 1; k < l; ++k) spec.pFilter[m - k] = spec.pFilter[k];
    RVX_CHECK(ownFftInit<Domain::complex>(&spec.pFftSpec, c.order, kNoDiv, 0, tables + 8 * (3 * l + m), pInitBuf));
    RVX_CHECK(ownFftFwd_CToC_32fc(spec.pFilter, spec.pFilter, spec.pFftSpec, pInitBuf));
    // The FFT is set up without division, so the factor 1 / M goes into the filter once, here,
    // instead of into every line.
    ownsMulC_32f_I(1.0F / float(m), reinterpret_cast<float*>(spec.pFilter), 2 * m);

    const bool forward = direction == Direction::forward;
    for (int64_t k = 0; k < l; ++k) {
        const double theta = double(k) * step;
        const double cosine = ownCosAtNearest_64f(nearest, theta), sine = ownSinAtNearest_64f(nearest, theta);
        spec.pSplit[k] = forward ? Rvx32fc{rounded(0.5 * cosine), rounded(0.5 - 0.5 * sine)}
                                 : Rvx32fc{rounded(cosine), rounded(-sine)};
    }
    const double root = ownSqrt(double(n));
    const double gain = forward ? ownSqrt(2.0) / root : ownSqrt(2.0) * 0.5 / root;
    const double twiddleStep = kPi / double(2 * n);
    spec.pTwiddle[0] = {rounded(1 / root), 0};
    // The real part is +gain cos here but -gain cos in buildPowerOfTwo, so code for one class
    // cannot read the other's twiddles.
    for (int64_t k = 1; k < l; ++k) {
        const double theta = double(k) * twiddleStep;
        spec.pTwiddle[k] = {rounded(gain * ownCosAtNearest_64f(nearest, theta)),
                            rounded(gain * ownSinAtNearest_64f(nearest, theta))};
    }
    return rvxStsNoError;
}

RvxStatus buildTables(AtNearest nearest, RvxDctSpec1D* spec, std::optional<Kind> kind, Direction direction,
                      Rvx8u* pInitBuf) {
    const int len = spec->len;
    const double root = ownSqrt(double(len));
    spec->scaleDC = rounded(1 / root);
    spec->scaleAC = rounded(ownSqrt(2.0) / root);
    Rvx8u* const tables = reinterpret_cast<Rvx8u*>(spec) + kHeaderBytes;
    if (!kind) return rvxStsBadSize;
    if (kind == Kind::powerOfTwo) {
        RVX_CHECK(buildPowerOfTwo(nearest, *spec, direction, tables, pInitBuf));
        spec->isPow2 = 1;
    } else if (kind == Kind::direct) {
        spec->pCosTable = reinterpret_cast<float*>(tables);
        const double step = 2 * kPi / double(4 * len);
        // One whole turn in steps of pi / (2 len), so that the angle (2x + 1) k pi / (2 len) of a
        // DCT is an entry once (2x + 1) k is reduced modulo 4 len. Length 3 has 12 entries, 30
        // degrees apart.
        for (int i = 0; i < 4 * len; ++i) spec->pCosTable[i] = rounded(ownCosAtNearest_64f(nearest, double(i) * step));
        spec->workBytes = 4 * len;
    } else {
        RVX_CHECK(buildChirp(nearest, *spec, direction, tables, pInitBuf));
        spec->isChirp = 1;
    }
    return rvxStsNoError;
}

RvxStatus init(Direction direction, RvxDctSpec1D** ppSpec, int len, Rvx8u* pMem, Rvx8u* pInitBuf) {
    RVX_CHECK(require(len >= 1, rvxStsBadSize));
    RVX_CHECK(notNull(ppSpec, pMem));
    auto* const spec = reinterpret_cast<RvxDctSpec1D*>(alignedUp(pMem));
    *spec = {};
    spec->len = len;
    const auto kind = kindOf(len, true);
    // The fixed lengths take no arithmetic, so they are spared the scope and its read of the register.
    if (kind == Kind::fixed) spec->isFixed = 1;
    else RVX_CHECK(roundingToNearest<buildTables>(spec, kind, direction, pInitBuf));  // the same in every mode
    spec->tag = direction == Direction::forward ? kTagDctFwd1D : kTagDctInv1D;
    *ppSpec = spec;
    return rvxStsNoError;
}

}  // namespace

RvxStatus ownDctGetSize_32f(int len, RvxHint, int* pSpecSize, int* pInitSize, int* pBufSize) {
    RVX_CHECK(require(len >= 1, rvxStsBadSize));
    RVX_CHECK(notNull(pSpecSize, pInitSize, pBufSize));
    const auto kind = kindOf(len, false);
    RVX_CHECK(require(kind.has_value(), rvxStsBadSize));
    Sizes sizes;
    RVX_CHECK(sizesOf(len, *kind, sizes));
    // Checked before the first output is written, so a refused length leaves all three untouched.
    RVX_CHECK(require(sizes.spec.fits<int>() && sizes.init.fits<int>() && sizes.work.fits<int>(), rvxStsSizeOverflow));
    *pSpecSize = sizes.spec.as<int>(), *pInitSize = sizes.init.as<int>(), *pBufSize = sizes.work.as<int>();
    return rvxStsNoError;
}

RvxStatus ownDctCheckLine(Direction direction, const RvxDctSpec1D* spec, int64_t len) {
    RVX_CHECK(
        require(spec && spec->tag == (direction == Direction::forward ? kTagDctFwd1D : kTagDctInv1D), rvxStsBadSpec));
    // The class is worked out afresh with the limits of Init, and the flags must match it exactly:
    // for the direct length 12 all three must be 0.
    const auto kind = kindOf(len, true);
    const bool classed = spec->len == len && kind && bool(spec->isFixed) == (kind == Kind::fixed) &&
                         bool(spec->isPow2) == (kind == Kind::powerOfTwo) &&
                         bool(spec->isChirp) == (kind == Kind::chirp);
    RVX_CHECK(require(classed, rvxStsBadSpec));
    int workSize = 0;
    switch (*kind) {
    case Kind::fixed: return rvxStsNoError;
    case Kind::direct: return require(spec->pCosTable, rvxStsBadSpec);
    case Kind::powerOfTwo:
        return require(spec->pTwiddle && spec->pFftSpec &&
                           ownFftGetWorkSize<Domain::real>(spec->pFftSpec, &workSize) == rvxStsNoError,
                       rvxStsBadSpec);
    case Kind::chirp:
        return require(spec->pTwiddle && spec->pChirp && spec->pFilter && spec->pSplit && spec->pFftSpec &&
                           spec->fftLen == ChirpLengths(len).m &&
                           ownFftGetWorkSize<Domain::complex>(spec->pFftSpec, &workSize) == rvxStsNoError,
                       rvxStsBadSpec);
    }
    return rvxStsBadSpec;
}

RvxStatus ownDctFwdInit_32f(RvxDctSpec1D** ppSpec, int len, RvxHint, Rvx8u* pMem, Rvx8u* pInitBuf) {
    return init(Direction::forward, ppSpec, len, pMem, pInitBuf);
}
RvxStatus ownDctInvInit_32f(RvxDctSpec1D** ppSpec, int len, RvxHint, Rvx8u* pMem, Rvx8u* pInitBuf) {
    return init(Direction::inverse, ppSpec, len, pMem, pInitBuf);
}

}  // namespace rvx::dct
