// Complex rows: the choice of method, and Bluestein's convolution.
#include <cstring>

#include "core/rows/arithmetic.h"
#include "core/rows/moves.h"
#include "transform/fourier/recursive.h"
#include "transform/fourier/rows.h"

namespace rvx::fourier {
namespace {

/// dst = scale (src x chirp). The order of the factors shows in the last bit: real data come first, complex data
/// second.
void multiplyByChirp(const Spec1D& spec, const Complex* src, Complex* dst, float scale) {
    const bool dataFirst = spec.length % 2 == 1 && spec.tag == kDftTags[int(Domain::real)];
    const Complex* const chirp = spec.chirp;
    simd::forEachBlock<kWidth>(spec.complexLength, [&](int64_t i, auto count) RVX_INLINE_LAMBDA {
        const Cv x = loadComplex(src + i, count), c = loadComplex(chirp + i, count);
        storeComplex(dst + i, (dataFirst ? times(x, c) : times(c, x)) * scale, count);
    });
}

void transformBluestein(const Spec1D& spec, Direction direction, float scale, const Complex* src, Complex* dst,
                        Complex* work) {
    const Spec1D& inner = *spec.innerSpec;
    const int64_t length = spec.complexLength, padded = inner.length;
    multiplyByChirp(spec, src, work, 1);
    std::memset(work + length, 0, (padded - length) * sizeof(Complex));
    transformComplex(inner, Direction::forward, work, work, work + padded);
    ownsMul_32fc_I(spec.chirpSpec, work, padded);
    transformComplex(inner, Direction::inverse, work, work, work + padded);
    multiplyByChirp(spec, work, dst, scale);
    if (direction == Direction::inverse) ownsFlip(dst + 1, dst + 1, length - 1);
}

}  // namespace

void ComplexTransform::operator()(Rows<const Complex> src, Rows<Complex> dst, int64_t count, Complex* work) const {
    if (spec.method != Method::plan) {
        const auto transform = spec.method == Method::bluestein ? transformBluestein : transformRecursive;
        for (int64_t y = 0; y < count; ++y) transform(spec, direction, scale, src[y], dst[y], work);
        return;
    }
    const Scaling scaling(direction, scale, plan.scalePoint);

    int64_t y = 0;
    for (; spec.complexLength <= kLongestShortRow && count - y >= fewestInLanes(plan); y += kWidth)
        transformShortRows(plan, src.from(0, y), dst.from(0, y), std::min<int64_t>(count - y, kWidth), scaling);
    for (; y < count; ++y)
        transformRow(plan, src.from(0, y), spec.workSize > 0 && src[y] != work ? work : dst[y], dst[y], scaling);
}

void transformComplex(const Spec1D& spec, Direction direction, Rows<const Complex> src, Rows<Complex> dst,
                      int64_t count, Complex* work) {
    if (spec.length > 1)
        return ComplexTransform{spec, spec.plan, direction, spec.scale[int(direction)]}(src, dst, count, work);
    for (int64_t y = 0; y < count; ++y) std::memmove(dst[y], src[y], sizeof(Complex));
}

}  // namespace rvx::fourier
