// Complex rows: the choice of method, and Bluestein's convolution.
#include <cstring>

#include "base/streaming.h"
#include "core/rows/arithmetic.h"
#include "core/rows/moves.h"
#include "transform/fourier/plan.h"
#include "transform/fourier/recursive.h"
#include "transform/fourier/rows.h"

namespace rvx::fourier {
namespace {

/// dst = scale (src x chirp). The order of the factors shows in the last bit: real data come first, complex data
/// second.
void multiplyByChirp(const Spec1D& spec, const Complex* src, Complex* dst, float scale) {
    // Swapping the factors keeps the real part and changes the imaginary one: with the data first,
    // x.re c.im is rounded before the sum, with the chirp first, x.im c.re. Odd real lengths take
    // the first form.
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
    // The work buffer holds `padded` values and then the inner transform's own work. The first
    // product fills `length` of them, and convolveCyclic supplies the zeros behind.
    const int64_t length = spec.complexLength, padded = inner.length;
    multiplyByChirp(spec, src, work, 1);
    convolveCyclic(inner, work, length, nullptr, spec.chirpSpec, work + padded);
    multiplyByChirp(spec, work, dst, scale);
    // The convolution gives the forward transform in either direction. Output k of the inverse is
    // output length - k of the forward one, so output 0 stays and the rest are reversed: for
    // length 5, outputs 1 2 3 4 become 4 3 2 1.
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
    // The test is repeated for the remainder: of 19 rows, two blocks of eight leave three, which
    // go in lanes if fewestInLanes(plan) is at most 3 and one by one below otherwise.
    for (; spec.complexLength <= kLongestShortRow && count - y >= fewestInLanes(plan); y += kWidth)
        transformShortRows(plan, src.from(0, y), dst.from(0, y), std::min<int64_t>(count - y, kWidth), scaling);
    // Intermediate values go to the work buffer, or to the destination row if the specification
    // needs no work or the source row is itself the work buffer.
    for (; y < count; ++y)
        transformRow(plan, src[y], src[heldWithin(y + 1, count)], spec.workSize > 0 && src[y] != work ? work : dst[y],
                     dst[y], scaling);
}

void convolveCyclic(const Spec1D& spec, Complex* z, int64_t used, const Complex* factors, const Complex* spectrum,
                    Complex* work) {
    const int64_t length = spec.complexLength;
    const Plan plan = spec.plan;
    // The fused route below needs a plan of two stages or more, so other transforms take the steps
    // one by one. Values of z from `used` on are overwritten before they are read.
    if (spec.method != Method::plan || length <= 1 || plan.count < 2) {
        if (factors) ownsMul_32fc_I(factors, z, used);
        std::memset(z + used, 0, (length - used) * sizeof(Complex));
        transformComplex(spec, Direction::forward, z, z, work);
        ownsMul_32fc_I(spectrum, z, length);
        transformComplex(spec, Direction::inverse, z, z, work);
        return;
    }
    // The steps that the calls above take, with the products and the zeros formed as the transforms read them. The
    // spectrum stays in the area, whose last sweep then runs in place, and the inverse takes it from there to z.
    Complex* const area = spec.workSize > 0 ? work : z;
    const auto scaling = [&](Direction direction) {
        return Scaling(direction, spec.scale[int(direction)], plan.scalePoint);
    };
    transformRowOf(
        plan,
        [&](int64_t at, auto count) RVX_INLINE_LAMBDA {
            // Nothing at or past `used` is read. With used = 100, the block at 96 loads four
            // values and leaves its other lanes zero, and a block at 104 has left = -4 and is all
            // zero.
            const int64_t left = std::min(simd::countOf<kWidth>(count), used - at);
            if (left <= 0) return Cv(0);
            const Cv x = left == kWidth ? loadComplex(z + at) : loadComplex(z + at, left);
            if (!factors) return x;
            return complexProduct(x, left == kWidth ? loadComplex(factors + at) : loadComplex(factors + at, left));
        },
        area, area, scaling(Direction::forward));
    transformRowOf(
        plan,
        [&](int64_t at, auto count) RVX_INLINE_LAMBDA {
            return complexProduct(loadComplex(area + at, count), loadComplex(spectrum + at, count));
        },
        z, z, scaling(Direction::inverse));
}

void transformComplex(const Spec1D& spec, Direction direction, Rows<const Complex> src, Rows<Complex> dst,
                      int64_t count, Complex* work) {
    if (spec.length > 1)
        return ComplexTransform{spec, spec.plan, direction, spec.scale[int(direction)]}(src, dst, count, work);
    for (int64_t y = 0; y < count; ++y) std::memmove(dst[y], src[y], sizeof(Complex));
}

}  // namespace rvx::fourier
