// Every export against the reference: pixels, warnings, and the order of its checks.
#include <cmath>

#include "exports.h"
#include "support/support.h"

namespace rvx::test::arith {
namespace {

template <class T>
class Arithmetic : public testing::Test {};
using ElementTypes = testing::Types<Rvx8u, Rvx16u, Rvx16s, Rvx32f>;
TYPED_TEST_SUITE(Arithmetic, ElementTypes);

/// Integers of every magnitude, so that results neither all vanish nor all saturate.
template <class T>
T operand() {
    // Half the integers stay unshifted, the others lose up to all but one of their bits: 20000
    // shifted by 10 becomes 19.
    if constexpr (std::is_integral_v<T>)
        return T(randomValue<T>() >> (randomBits() % 2 ? 0 : randomIn<int>(0, 8 * sizeof(T) - 1)));
    else return hostileValue<T>();
}

// Predicts the status by scanning the color channels. A constant divisor raises no warning here,
// and a NaN fails every comparison, so it leaves the status alone.
template <class T>
RvxStatus expectedWarning(const Form& form, const Image<T>& left, const Image<T>& right) {
    RvxStatus status = rvxStsNoError;
    // A logarithm is settled by the first row that holds a value at or below zero. The other
    // operations scan the whole image.
    for (int y = 0; y < left.height() && !(status && form.op == Op::ln); ++y)
        for (int x = 0; x < left.width(); ++x)
            for (int c = 0; c < form.colors; ++c) {
                const double value = left(x, y, c);
                if ((form.op == Op::div || form.op == Op::divRound) && form.right == Form::image && right(x, y, c) == 0)
                    status = rvxStsDivByZeroMet;
                if (form.op == Op::sqrt && value < 0) status = rvxStsSqrtNegativeMet;
                // Within that row integers keep the first finding and floats the last: -1 followed
                // by 0 expects rvxStsLnNegativeMet for 16s but rvxStsLnZeroMet for 32f.
                if (form.op == Op::ln && value <= 0 && !(status && std::is_integral_v<T>))
                    status = value == 0 ? rvxStsLnZeroMet : rvxStsLnNegativeMet;
                // The last finite value out of range decides: 90 then -90 gives underflow, and a
                // following 1 changes nothing.
                if (form.op == Op::exp && !std::is_integral_v<T> && std::isfinite(value))
                    status = value > 88.72283 ? rvxStsOverflowMet : value < -87.33654 ? rvxStsUnderflowMet : status;
            }
    return status;
}

/// Runs an export on `left`, random right operands and random modes.
template <class T>
bool check(const Export<T>& form, const Image<T>& left, int scaleFactor) {
    const Image<T> right(left.shape, form.channels, operand<T>), noise(left.shape, form.channels);
    // An in-place export finds its left operand in the destination, so dst starts out equal to
    // left; otherwise it starts as noise, which alpha must keep.
    const Image<T> before = form.inPlace ? left : noise, dst = before;

    const T common = operand<T>();
    const bool equal = randomBits() % 4 == 0;
    const Image<T> constants({1, 1}, form.colors, [&] {
        // A zero divisor constant would be rejected with an error instead of producing pixels, so
        // it is replaced.
        const T value = equal ? common : operand<T>();
        return value == 0 && form.op == Op::div ? T(14) : value;
    });
    const Image<double> factors(
        {1, 1}, form.colors, [] { return randomBits() % 2 ? randomIn(-4, 12) / 4.0 : hostileValue<double>() / 300; });

    const bool byImage = form.right == Form::image;
    // The right step is filled in even for constants; Binder queues it only for image operands.
    const Arguments<T> arguments = {left.data(),
                                    (byImage ? right : constants).data(),
                                    dst.data(),
                                    left.step(),
                                    right.step(),
                                    dst.step(),
                                    {left.width(), left.height()},
                                    factors.data(),
                                    scaleFactor,
                                    randomIn(1, 2),
                                    randomIn(0, form.op == Op::mulC64f ? 3 : 2)};
    const std::string what = form.name + " at scale factor " + std::to_string(scaleFactor);
    EXPECT_EQ(form(arguments), expectedWarning(form, left, right)) << what << ", " << left.shape;

    return expectPixels(what, dst, [&](int x, int y, int c) {
        if (c >= form.colors) return before(x, y, c);
        T operands[4] = {};
        for (int k = 0; k < form.colors; ++k) operands[k] = byImage ? right(x, y, k) : constants(0, 0, k);
        const T wanted = expected(form, arguments, left(x, y, c), operands, c), actual = dst(x, y, c);
        // The 32f exponential and logarithm are approximations, and pairing may move a 16-bit logarithm by one.
        const bool approximate = !std::is_integral_v<T> && (form.op == Op::exp || form.op == Op::ln);
        // Returning the actual value makes the pixel count as equal. For a wanted 2, a difference
        // of up to about 1e-6 passes.
        if (approximate && std::abs(actual - wanted) <= 5e-7 * std::abs(wanted) + 1e-44) return actual;
        const bool mayPair = form.op == Op::ln && isSingleLogarithm<T>(scaleFactor);
        if (mayPair && std::abs(actual - wanted) == 1) return actual;
        // Two NaNs match whatever their bits, except for abs and for division by a zero operand,
        // where wanted itself goes to the comparison.
        const bool eitherNan =
            std::isnan(actual) && std::isnan(wanted) && !(form.op == Op::div && operands[c] == 0) && form.op != Op::abs;
        return eitherNan ? actual : wanted;
    });
}

TYPED_TEST(Arithmetic, EveryExportMatchesTheReference) {
    for (const Export<TypeParam>& form : exportsOf<TypeParam>()) {
        int round = 0;
        for (const Shape& shape : checksSteps<TypeParam>(form) ? kOddShapes : kAllShapes) {
            // The factors rotate with the shapes: zero, positive, negative. The random two are
            // redrawn for each shape.
            const int scaleFactors[] = {0, randomIn(1, 9), randomIn(-9, -1)};
            if (!check(form, Image<TypeParam>(shape, form.channels, operand<TypeParam>), scaleFactors[round++ % 3]))
                break;
        }
    }
}

TYPED_TEST(Arithmetic, EveryScaleFactorIsValid) {
    std::vector<int> scaleFactors = {INT32_MIN, -1100, -1020, -300, 300, 1000, 1030, 1100, INT32_MAX};
    for (int s = -34; s <= 34; ++s) scaleFactors.push_back(s);
    for (const Export<TypeParam>& form : exportsOf<TypeParam>()) {
        // AC4 forms stay in, because they have three colors. No 32f export is scaled, so that type
        // skips them all.
        if (!form.scaled || form.inPlace || form.large || form.colors == 4) continue;
        // One row holds 300 color values, as 300 pixels of one color or 100 of three, but 2000
        // pixels for exp.
        const Image<TypeParam> left({form.op == Op::exp ? 2000 : 300 / form.colors, 1}, form.channels,
                                    operand<TypeParam>);
        for (const int scaleFactor : scaleFactors)
            if (!check(form, left, scaleFactor)) break;
    }
}

TYPED_TEST(Arithmetic, RootsAndLogarithmsAreRightForEveryArgument) {
    for (const Export<TypeParam>& form : exportsOf<TypeParam>()) {
        if (!form.scaled || form.inPlace || form.channels > 1 || (form.op != Op::sqrt && form.op != Op::ln)) continue;
        // The pixel at x = 3, y = 2 holds 515, so 256 rows reach all 65536 values; for 16s the
        // upper half converts to the negatives.
        const Image<TypeParam> left({256, sizeof(TypeParam) == 1 ? 1 : 256}, 1,
                                    [](int x, int y, int) { return y * 256 + x; });
        for (int scaleFactor = -17; scaleFactor <= 9; ++scaleFactor) check(form, left, scaleFactor);
    }
}

TYPED_TEST(Arithmetic, ChecksComeInTheirOrder) {
    using T = TypeParam;
    const Image<T> src({2, 2}, 4, [] { return 1; }), dst({2, 2}, 4);
    const double factors[4] = {};
    for (const Export<T>& form : exportsOf<T>()) {
        // Spoils a fresh set of valid arguments, often in two ways at once, so that the status
        // shows which check comes first.
        const auto expect = [&](RvxStatus status, const char* fault, const std::function<void(Arguments<T>&)>& spoil) {
            Arguments<T> arguments = {src.data(), src.data(), dst.data(), src.step(),
                                      src.step(), dst.step(), {2, 2},     factors};
            spoil(arguments);
            EXPECT_EQ(form(arguments), status) << form.name << " with " << fault;
        };
        const bool widened = form.right == Form::image && form.channels > 1 && form.colors == form.channels;
        const bool sum = form.op == Op::add || form.op == Op::sub;
        const bool sizeFirst =
            widened && (form.op == Op::mulScale || (std::is_same_v<T, Rvx16u> && (sum || form.op == Op::div)));
        // With a null destination, the 8u C3 Add reports a zero width as a bad size but a negative
        // height as a null pointer; its 16u counterpart reports both as bad sizes.
        const bool widthFirst = sizeFirst || (widened && (sum || form.op == Op::mul));
        const bool stepFirst = form.op == Op::mulScale && !sizeFirst;

        expect(widthFirst ? rvxStsBadSize : rvxStsNullPointer, "no destination and no width",
               [](auto& a) { a.dst = nullptr, a.size.width = 0; });
        expect(sizeFirst ? rvxStsBadSize : rvxStsNullPointer, "no destination and no height",
               [](auto& a) { a.dst = nullptr, a.size.height = -1; });
        expect(stepFirst ? rvxStsBadStep : rvxStsBadSize, "no step and no height",
               [](auto& a) { a.dstStep = 0, a.size.height = 0; });
        if (!form.inPlace) expect(rvxStsNullPointer, "no source", [](auto& a) { a.left = nullptr; });
        // A single-channel constant is passed by value and has no pointer to clear. Clearing both
        // pointers covers constants of type T as well as the double factors of MulC64f.
        if (form.right == Form::image || (form.right == Form::constant && form.channels > 1))
            expect(rvxStsNullPointer, "no right operand", [](auto& a) { a.right = nullptr, a.factors = nullptr; });
        if (checksSteps<T>(form)) {
            // The unknown rounding mode goes in as well, so the step has to be checked before it.
            expect(rvxStsBadStep, "a negative step", [](auto& a) { a.dstStep = -1, a.roundMode = 3; });
            if (!form.inPlace) expect(rvxStsBadStep, "no source step", [](auto& a) { a.leftStep = 0; });
            if (form.right == Form::image) expect(rvxStsBadStep, "no first step", [](auto& a) { a.rightStep = 0; });
        }
        if (form.op == Op::divRound)
            expect(rvxStsBadRoundMode, "an unknown rounding", [](auto& a) { a.roundMode = 3; });
        // The slice always ends in the zero: one color gets {0}, three get {1, 1, 0}, so the last
        // color has to be checked too.
        const T zeroLast[] = {1, 1, 1, 0};
        if (form.op == Op::div && form.right == Form::constant)
            expect(rvxStsDivByZero, "a zero", [&](auto& a) { a.right = zeroLast + 4 - form.colors; });
        if (form.large) {
            // A null destination with zero width is an error above; with this large step the same
            // call has to succeed.
            expect(rvxStsNoError, "a large step and no width",
                   [](auto& a) { a.dst = nullptr, a.dstStep = INT32_MAX, a.size.width = 0; });
            expect(rvxStsBadSize, "a large step and a negative height",
                   [](auto& a) { a.dstStep = INT64_MIN, a.size.height = -1; });
            // Doubling INT64_MIN + 2 wraps to 4 in 64 bits, the area of a valid 2 by 2 image, so
            // the width must be judged by itself, not by the product.
            expect(rvxStsBadSize, "a product that wraps", [](auto& a) { a.size = {INT64_MIN + 2, 2}; });
        }
    }
    // All the calls above share dst, and none of them may write to it.
    EXPECT_TRUE(dst.isUntouched());
}

}  // namespace
}  // namespace rvx::test::arith
