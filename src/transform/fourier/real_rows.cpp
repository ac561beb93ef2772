// Real rows: the way into a complex transform and back out of it.
#include <cstring>

#include "core/rows/arithmetic.h"
#include "transform/fourier/kernels.h"
#include "transform/fourier/real_lanes.h"
#include "transform/fourier/rows.h"

namespace rvx::fourier {
namespace {

/// The places of a real spectrum's bins in its row of floats.
template <class Float>
struct Spectrum {
    Float* row;
    int64_t length;
    SpectrumOrder order;

    bool hasLastBin() const { return length % 2 == 0; }
    Float* lastBin() const { return row + (order == SpectrumOrder::pack ? length - 1 : 1); }
    /// Bins 1 to innerCount(), which are complex.
    auto inner() const { return asComplex(row + (order == SpectrumOrder::perm && hasLastBin() ? 2 : 1)); }
    int64_t innerCount() const { return (length - 1) / 2; }
};

/// Moves a spectrum of even length into another order, in place or not.
void reorder(Spectrum<const float> from, Spectrum<float> to) {
    const float first = loadValue(from.row), last = loadValue(from.lastBin());
    std::memmove(to.inner(), from.inner(), from.innerCount() * sizeof(Complex));
    storeValue(to.row, first), storeValue(to.lastBin(), last);
}

/// Maps the bins k and length / 2 - k with pair(front, conj(back), twiddle), whose second result is conjugated. A
/// middle bin is its own partner and keeps that second result. The rows start at bin 1 and may be the same.
template <class Pair>
RVX_INLINE void mapBinPairs(const Spec1D& spec, Direction direction, const Complex* src, Complex* dst, Pair&& pair) {
    const Complex* const table = spec.realTw[int(direction)];
    const bool coarse = hasCoarseSplit(spec);
    const int64_t bins = spec.complexLength - 1;
    simd::forEachBlock<kWidth>((bins + 1) / 2, [&](int64_t i, auto count) RVX_INLINE_LAMBDA {
        const int64_t j = bins - i - simd::countOf<kWidth>(count);
        const Cv w =
            coarse ? times(loadComplex(table + i % kFineSplitEntries), table[kFineSplitEntries + i / kFineSplitEntries])
                   : loadComplex(table + i, count);
        const auto [front, back] =
            pair(loadComplex(src + i, count), conj(reversed(loadComplex(src + j, count), count)), w);
        storeComplex(dst + i, front, count);
        storeComplex(dst + j, reversed(conj(back), count), count);
    });
}

/// From the transform z of the samples taken in pairs to their spectrum.
void split(const Spec1D& spec, const Complex* z, Spectrum<float> dst, float scale) {
    const Complex z0 = loadValue(z);
    const bool coarse = hasCoarseSplit(spec);
    mapBinPairs(spec, Direction::forward, z + 1, dst.inner(), [&](Cv a, Cv b, Cv w) RVX_INLINE_LAMBDA {
        if (coarse) {
            const Cv mean = (a + b) * 0.5f, turned = times((a - b) * 0.5f, w);
            return Values<2>{subI(mean, turned), addI(mean, turned)};
        }
        const auto bins = splitBins(a, b, w);
        return Values<2>{bins[0] * scale, bins[1] * scale};
    });
    storeValue(dst.row, (z0.re + z0.im) * scale), storeValue(dst.lastBin(), (z0.re - z0.im) * scale);
}

/// Undoes split, but for a factor of 2.
void merge(const Spec1D& spec, Spectrum<const float> src, Complex* z) {
    const float first = loadValue(src.row), last = loadValue(src.lastBin());
    mapBinPairs(spec, Direction::inverse, src.inner(), z + 1, mergeBins);
    storeValue(z, Complex{first + last, first - last});
}

/// Keeps the bins up to the middle of a full spectrum.
void pack(const Complex* z, Spectrum<float> dst) {
    storeValue(dst.row, z[0].re);
    std::memcpy(dst.inner(), z + 1, dst.innerCount() * sizeof(Complex));
    if (dst.hasLastBin()) storeValue(dst.lastBin(), z[dst.length / 2].re);
}

/// The conjugates of the bins up to the middle. The forward transform of a conjugated spectrum is its real inverse.
void unpackConjugated(Spectrum<const float> src, Complex* z) {
    z[0] = {loadValue(src.row), 0};
    ownsConj(asFloats(src.inner()), asFloats(z + 1), src.innerCount());
    if (src.hasLastBin()) z[src.length / 2] = {loadValue(src.lastBin()), 0};
}

/// One call, on a few rows at a time. Their complex values lie in z.
struct RealTransform {
    const Spec1D& spec;
    Direction direction;
    SpectrumOrder order;
    Rows<Complex> z;
    Complex* work;

    float scale() const { return spec.scale[int(direction)]; }
    template <class Float>
    Spectrum<Float> spectrum(Float* row) const {
        return {row, spec.length, order};
    }

    ComplexTransform halfTransform() const {
        if (spec.scalesHalfTransform) return {spec, spec.plan, direction, scale()};
        Plan plan = spec.plan;
        plan.scalePoint = ScalePoint::output;
        return {spec, plan, direction, direction == Direction::inverse ? scale() : 1};
    }

    void paired(Rows<const float> src, Rows<float> dst, int64_t count) const {
        if (direction == Direction::forward) {
            halfTransform()(rowsOf<Complex>(src.origin, src.step), z, count, work);
            for (int64_t y = 0; y < count; ++y)
                split(spec, z[y], spectrum(dst[y]), spec.scalesHalfTransform ? 1 : scale());
        } else {
            for (int64_t y = 0; y < count; ++y) merge(spec, spectrum(src[y]), z[y]);
            halfTransform()(z, rowsOf<Complex>(dst.origin, dst.step), count, work);
        }
    }

    /// No buffer holds a recursive transform. In Perm order each bin has the place of its complex value.
    void pairedInPlace(const float* src, float* dst) const {
        const int64_t length = spec.length;
        Complex* const values = asComplex(dst);
        if (direction == Direction::forward) {
            halfTransform()(Rows{asComplex(src), 0}, Rows{values, 0}, 1, work);
            split(spec, values, {dst, length, SpectrumOrder::perm}, 1);
            reorder({dst, length, SpectrumOrder::perm}, spectrum(dst));
        } else {
            reorder(spectrum(src), {dst, length, SpectrumOrder::perm});
            merge(spec, {dst, length, SpectrumOrder::perm}, values);
            halfTransform()(Rows{values, 0}, Rows{values, 0}, 1, work);
        }
    }

    void widened(Rows<const float> src, Rows<float> dst, int64_t count) const {
        const int64_t length = spec.length, inner = (length - 1) / 2;
        const Plan plan = length <= kLargestOwnRadix ? shortRealPlan(direction, int(length)) : spec.plan;
        for (int64_t y = 0; y < count; ++y) {
            if (direction == Direction::forward) {
                simd::forEachBlock<kWidth>(length, [&](int64_t i, auto n) RVX_INLINE_LAMBDA {
                    storeComplex(z[y] + i, loadReal(src[y] + i, n), n);
                });
            } else {
                unpackConjugated(spectrum(src[y]), z[y]);
                mirrorConjugate(z[y] + 1, z[y] + length - inner, inner);
            }
        }
        ComplexTransform{spec, plan, Direction::forward, scale()}(z, z, count, work);
        for (int64_t y = 0; y < count; ++y) {
            if (direction == Direction::forward) pack(z[y], spectrum(dst[y]));
            else
                simd::forEachBlock<kWidth>(length, [&](int64_t i, auto n) RVX_INLINE_LAMBDA {
                    storeReal(dst[y] + i, loadComplex(z[y] + i, n), n);
                });
        }
    }

    void realMix(const float* src, float* dst) const {
        if (direction == Direction::forward) {
            forwardRealMix(spec.plan, scale(), src, work);
            pack(work, spectrum(dst));
        } else {
            unpackConjugated(spectrum(src), work);
            inverseRealMix(spec.plan, scale(), work, dst);
        }
    }
};

}  // namespace

void transformReal(const Spec1D& spec, Direction direction, SpectrumOrder order, Rows<const float> src, Rows<float> dst,
                   int64_t count, Complex* work) {
    alignas(64) Complex shortRows[kWidth][kLongestShortRow];
    const bool isShort = spec.complexLength <= kLongestShortRow;
    const RealTransform transform = {spec, direction, order,
                                     isShort ? Rows{&shortRows[0][0], sizeof shortRows[0]} : Rows{work, 0}, work};
    for (int64_t y = 0, rows; y < count; y += rows) {
        rows = 1;
        if (spec.length == 1) {
            std::memmove(dst[y], src[y], sizeof(float));
        } else if (spec.realMethod == RealMethod::realMix) {
            transform.realMix(src[y], dst[y]);
        } else if (spec.method == Method::recursive) {
            transform.pairedInPlace(src[y], dst[y]);
        } else {
            if (isShort) rows = std::min<int64_t>(count - y, kWidth);
            if (spec.realMethod == RealMethod::paired) transform.paired(src.from(0, y), dst.from(0, y), rows);
            else transform.widened(src.from(0, y), dst.from(0, y), rows);
        }
    }
}

}  // namespace rvx::fourier
