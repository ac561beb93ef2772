// Transforms of whole rows by a specification, without argument checks.
//
// Source and destination may be the same rows. `work` is the specification's work buffer, aligned; it may be null if
// the specification needs none.
#pragma once

#include "transform/fourier/spec.h"

namespace rvx::fourier {

/// Rows of up to this many complex values are transformed eight at a time, on the stack.
inline constexpr int kLongestShortRow = kMaxStackLanes;
/// Fewer transforms than this waste more in empty lanes than they lose one by one.
inline int64_t fewestInLanes(Plan plan) { return plan.count == 1 ? 1 : plan.length() < 128 ? 3 : 5; }

void transformComplex(const Spec1D& spec, Direction direction, Rows<const Complex> src, Rows<Complex> dst,
                      int64_t count, Complex* work);

inline void transformComplex(const Spec1D& spec, Direction direction, const Complex* src, Complex* dst, Complex* work) {
    transformComplex(spec, direction, Rows{src, 0}, Rows{dst, 0}, 1, work);
}

void transformReal(const Spec1D& spec, Direction direction, SpectrumOrder order, Rows<const float> src, Rows<float> dst,
                   int64_t count, Complex* work);

/// z = the inverse transform of (the forward transform of z) x spectrum: the cyclic convolution, scaled as the
/// specification scales its transforms, of the first `used` values of z, each first multiplied by its factor if there
/// are factors, the rest taken as zero, and of the sequence whose spectrum is given. The products are those of
/// ownsMul_32fc_I(factors, z) and ownsMul_32fc_I(spectrum, z). `work` is the specification's.
void convolveCyclic(const Spec1D& spec, Complex* z, int64_t used, const Complex* factors, const Complex* spectrum,
                    Complex* work);

/// The complex transform inside any specification, with a scale of the caller's choice. One of src and dst may be
/// `work` itself, unless the method is recursive.
struct ComplexTransform {
    const Spec1D& spec;
    Plan plan;
    Direction direction;
    float scale;

    void operator()(Rows<const Complex> src, Rows<Complex> dst, int64_t count, Complex* work) const;
};

/// An odd real length by a RealMix plan. `work` holds `length` complex values.
void forwardRealMix(Plan plan, float scale, const float* src, Complex* work);
void inverseRealMix(Plan plan, float scale, Complex* work, float* dst);

}  // namespace rvx::fourier
