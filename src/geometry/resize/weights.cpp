// The weights of the cubic and Lanczos kernels. The distances of a position's taps all derive from the rounded first.
#include <array>
#include <cmath>
#include <numbers>

#include "base/float_scope.h"
#include "core/math/scalar.h"
#include "geometry/resize/lanczos.h"
#include "geometry/resize/resize.h"

namespace rvx::resize {
namespace {

/// How the piece below a distance of 1 is evaluated, which callers see in the last bit of a weight.
enum class InnerForm {
    nested,  ///< ((c3 a + c2) a) a + c0
    squared,  ///< (c3 a + c2) a² + c0, the square rounded on its own
    horner,  ///< ((c3 a + c2) a + c1) a + c0
};

/// Coefficients, the highest power first.
struct Cubic {
    double inner[3];  ///< Below a distance of 1, where the linear term is 0 unless the form is Horner's.
    double outer[4];
    double outerSlope = 0;  ///< A further linear term, which joins the constant one first.
    double innerSlope = 0;
    InnerForm form = InnerForm::nested;

    float operator()(double a) const {
        if (a >= 2) return 0;
        if (a < 1) {
            const double leading = std::fma(inner[0], a, inner[1]);
            switch (form) {
            case InnerForm::nested: return float(std::fma(leading * a, a, inner[2]));
            case InnerForm::squared: return float(std::fma(leading, a * a, inner[2]));
            case InnerForm::horner: return float(std::fma(std::fma(leading, a, innerSlope), a, inner[2]));
            }
        }
        const double quadratic = std::fma(std::fma(outer[0], a, outer[1]), a, outer[2]);
        return float(std::fma(quadratic, a, std::fma(outerSlope, a, outer[3])));
    }
};

constexpr double kSixth = 1.0 / 6, kFourThirds = 4.0 / 3;
// Two pairs have coefficients of their own; the second is made from the decimal 0.3, not from the float.
constexpr Cubic kBSpline = {{0.5, -1, 2.0 / 3}, {-kSixth, 1, -1, kFourThirds}, -1};
constexpr Cubic kB05C03 = {{0.95, -1.7, 0.8333333333333334}, {-0.38333333333333336, 2, -3.4, 1.8666666666666667}};

/// The cubics of the kinds that take no B and C, with their inner pieces in the forms that those kinds use.
constexpr Cubic squaredInside(Cubic cubic) {
    cubic.form = InnerForm::squared;
    return cubic;
}
constexpr Cubic kFixedCubics[] = {
    {{0.5, -1, 1}, {-kSixth, 1, -11.0 / 6, 1}, 0, -0.5, InnerForm::horner},  // the Lagrange cubic of -1, 0, 1, 2
    squaredInside(kBSpline),
    {{1.5, -2.5, 1}, {-0.5, 2.5, -4, 2}, 0, 0, InnerForm::squared},  // Catmull-Rom
    squaredInside(kB05C03),
};

/// The cubic of any B and C from the general formula.
Cubic generalCubic(float valueB, float valueC) {
    constexpr double kThird = 1.0 / 3;
    const double b = valueB, c = valueC;
    return {{(2 - 1.5 * b) - c, (2 * b - 3) + c, std::fma(-b, kThird, 1)},
            {std::fma(-b, kSixth, -c), b + 5 * c, -(b + 8 * c) - b, std::fma(kFourThirds, b, 4 * c)}};
}

Cubic cubicOf(float valueB, float valueC) {
    constexpr float kThreeTenths = 0.3f;
    if (valueB == 1 && valueC == 0) return kBSpline;
    if (valueB == 0.5f && valueC == kThreeTenths) return kB05C03;
    return generalCubic(valueB, valueC);
}

/// sin(arg) / arg in double, rounded once; 1 at 0.
float sincOf(AtNearest nearest, float arg) {
    return arg == 0 ? 1.0f : float(ownSinAtNearest_64f(nearest, double(arg)) / double(arg));
}

/// The Lanczos window of 2 or 3 lobes, evaluated directly rather than from samples.
float lanczosDirect(AtNearest nearest, float t, int lobes) {
    constexpr float kPi = std::numbers::pi_v<float>, kHalfPi = kPi / 2;
    if (t >= float(lobes)) return 0;
    const float v = lobes == 2 ? t * kHalfPi : t / 3 * kPi;
    return sincOf(nearest, t * kPi) * sincOf(nearest, v);
}

template <class Kernel>
void sampleKernel(float fraction, int radius, const Kernel& kernel, float* pWeights) {
    const float first = float(1 - radius) - fraction;
    for (int k = 0; k < 2 * radius; ++k) pWeights[k] = kernel(std::abs(first + float(k)));
}

}  // namespace

RVX_OUT_OF_LINE void ownResizeCubicCoefs(const float* pFractions, int64_t count, float valueB, float valueC,
                                         float* pWeights) {
    const Cubic cubic = cubicOf(valueB, valueC);
    for (int64_t i = 0; i < count; ++i) sampleKernel(pFractions[i], 2, cubic, pWeights + 4 * i);
}

RVX_OUT_OF_LINE void ownCubicWeights(const float* pFractions, int64_t count, FixedCubic kind, float* pWeights) {
    const Cubic& cubic = kFixedCubics[int(kind)];
    for (int64_t i = 0; i < count; ++i) sampleKernel(pFractions[i], 2, cubic, pWeights + 4 * i);
}

RVX_OUT_OF_LINE void ownResizeLanczosCoefs(const float* pFractions, int64_t count, int lobes, float* pWeights) {
    const int taps = 2 * lobes;
    for (int64_t i = 0; i < count; ++i, pWeights += taps) {
        if (lobes == 2) sampleKernel(pFractions[i], 2, lanczos<2, 200>, pWeights);
        else sampleKernel(pFractions[i], 3, lanczos<3, 100>, pWeights);
        float sum = pWeights[0];
        for (int k = 1; k < taps; ++k) sum += pWeights[k];
        const float reciprocal = 1 / sum;
        for (int k = 0; k < taps; ++k) pWeights[k] *= reciprocal;
    }
}

RVX_OUT_OF_LINE void ownResizeAntialiasingCoefs(AtNearest nearest, const double* pFractions, int64_t count,
                                                const StretchedKernel& kernel, int64_t radius, double scale,
                                                float* pWeights) {
    const Cubic cubic = generalCubic(kernel.valueB, kernel.valueC);
    const auto raw = [&](float t) -> float {
        switch (kernel.shape) {
        case StretchedKernel::triangle: return t < 1 ? 1 - t : 0;
        case StretchedKernel::cubic: return cubic(t);
        case StretchedKernel::lanczos: break;
        }
        return lanczosDirect(nearest, t, kernel.lobes);
    };
    const int64_t taps = 2 * radius;
    for (int64_t i = 0; i < count; ++i, pWeights += taps) {
        const auto first = float(double(1 - radius) - pFractions[i]);
        float sum = 0;
        for (int64_t k = 0; k < taps; ++k) {
            const float x = first + float(k), t = std::abs(float(scale * double(x)));
            pWeights[k] = float(scale * double(raw(t)));
            sum += pWeights[k];
        }
        for (int64_t k = 0; k < taps; ++k) pWeights[k] /= sum;
    }
}

}  // namespace rvx::resize
