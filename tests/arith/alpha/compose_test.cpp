/*
 * Checks the alpha composition functions against scalar results from reference.h and against fixed
 * values. Two generic checkers, one for opacities held in the image and one for constant
 * opacities, run each function over every shape and all twelve operations, with a callback that
 * computes each expected element from the untouched sources. The other tests pin down what random
 * data may miss: results at a rounding edge, the ends of the range, rows longer than 32 bits can
 * count, overlapping rows and the order of the argument checks.
 */
#include <rvxip/alpha.h>

#include <cfenv>

#include "planes.h"
#include "reference.h"
#include "support/every_mode.h"
#include "support/layout.h"

namespace rvx::test {
namespace {

using reference::Form;
using reference::Place;

constexpr Match kAnyNan{.anyNan = true};

/// Products of values near simple fractions of the full scale lie near halves, where the order of operations shows.
template <class T>
T nearFraction() {
    // The reference takes 1 as full opacity for floats, hence the range. For 8u a divisor of 2 and
    // an offset of 3 give 255 / 2 - 3 = 124, and even 255 / 4 - 15 = 48 stays above zero, so
    // nothing wraps.
    if constexpr (std::is_floating_point_v<T>) return randomIn<T>(0, 1);
    else return T(std::numeric_limits<T>::max() / randomIn(1, 4) - randomIn(0, 15));
}

/// Calls check(shape, value, type) for every operation. Most elements of the tall shapes lie behind the last whole
/// group.
template <class T>
void forCases(auto check) {
    // The six straight operations come first and their premultiplied counterparts follow in the
    // same order, six places on.
    for (int type = rvxAlphaOver; type <= rvxAlphaPlusPremul; ++type) {
        SCOPED_TRACE(testing::Message() << "alpha type " << type);
        for (const Shape& shape : kAllShapes) check(shape, hostileValue<T>, type);
        // The check also evaluates the reference while the mode is set, so both sides round by the
        // same direction. The reference relies on this through rint, llrint and fma.
        for (const int direction : {FE_TONEAREST, FE_DOWNWARD}) {
            const CallerRounding rounding(direction);
            for (int round = 0; round < 8; ++round)
                for (const Shape& shape : {Shape{7, 25}, {31, 12}}) check(shape, nearFraction<T>, type);
        }
    }
}

// P, the type of the first parameter, decides through ImageParameter whether images are passed as
// they are or as four separate planes. Without an in-place function InPlace stays nullptr_t, and
// that half is not compiled.
template <class P, class... Rest, class InPlace = std::nullptr_t>
void checkPixelAlpha(Layout layout, Named<RvxStatus(P, Rest...)> apart, InPlace inPlace = nullptr) {
    using T = typename ImageParameter<P>::Element;
    using Argument = typename ImageParameter<P>::Argument;
    // This is 3 for four channels and 0 for one, where the single element is the opacity itself.
    const int alpha = layout.channels - 1;
    forCases<T>([&](const Shape& shape, auto value, int type) {
        const Image<T> first(shape, layout.channels, value), second(repadded(shape), layout.channels, value);
        const auto expected = [&](int x, int y, int c) {
            const bool pixel = alpha == 3 && !ImageParameter<P>::kPlanar;
            // Interleaved pixels have formulas of their own, which depend on the channel. In
            // planes each element is a pixel, so the channel stays 0 and only the alpha plane is
            // marked as opacity.
            const Place place{pixel        ? Form::pixel
                              : c == alpha ? Form::opacity
                                           : Form::planar,
                              x, shape.width, pixel ? c : 0};
            // A lone opacity passes as its own colour. With A = a and B = b the premultiplied
            // formula gives the composed opacity, so straight types are moved to their
            // counterparts: In, 1, becomes 7 and yields a * b.
            return reference::compose(place.form == Form::opacity ? type % 6 + 6 : type, place, first(x, y, c),
                                      first(x, y, alpha), second(x, y, c), second(x, y, alpha));
        };
        Argument a(first), b(second);
        expectColors(
            apart.name, layout, Image<T>(repadded(shape, 1), layout.channels),
            [&](auto& image) {
                // For planar functions dst holds copies, which its destructor writes back to the
                // image. It must therefore end with this lambda, before the result is compared.
                Argument dst(image);
                return apart(a.data(), a.step(), b.data(), b.step(), dst.data(), dst.step(), image.size(), type);
            },
            expected, kAnyNan);
        // The second source is also the destination here, so the image starts out with the pixels
        // of second.
        if constexpr (!std::is_null_pointer_v<InPlace>) {
            expectColors(
                inPlace.name, layout, second,
                [&](auto& image) {
                    Argument dst(image);
                    return inPlace(a.data(), a.step(), dst.data(), dst.step(), image.size(), type);
                },
                expected, kAnyNan);
        }
    });
}

template <class P, class... Rest>
void checkConstantAlpha(Layout layout, Named<RvxStatus(P, Rest...)> apart, auto inPlace) {
    using T = typename ImageParameter<P>::Element;
    using Argument = typename ImageParameter<P>::Argument;
    forCases<T>([&](const Shape& shape, auto value, int type) {
        const Image<T> first(shape, layout.channels, value), second(repadded(shape), layout.channels, value);
        // One pair of opacities serves the whole image. They come from the same generator as the
        // pixels, so its extreme values reach the opacities too.
        const T alpha1 = value(), alpha2 = value();
        const auto expected = [&](int x, int y, int c) {
            Place place{Form::constant, x, shape.width};
            // Interleaved rows are counted in elements, not pixels, so the channel helps to decide
            // whether an element belongs to the end of a row. Planes keep the defaults of one
            // channel.
            if (!ImageParameter<P>::kPlanar)
                place = {layout.colors < layout.channels ? Form::constantAC4 : Form::constant, x, shape.width, c,
                         layout.channels};
            return reference::compose(type, place, first(x, y, c), alpha1, second(x, y, c), alpha2);
        };
        Argument a(first), b(second);
        expectColors(
            apart.name, layout, Image<T>(repadded(shape, 1), layout.channels),
            [&](auto& image) {
                Argument dst(image);
                return apart(a.data(), a.step(), alpha1, b.data(), b.step(), alpha2, dst.data(), dst.step(),
                             image.size(), type);
            },
            expected, kAnyNan);
        expectColors(
            inPlace.name, layout, second,
            [&](auto& image) {
                Argument dst(image);
                return inPlace(a.data(), a.step(), alpha1, dst.data(), dst.step(), alpha2, image.size(), type);
            },
            expected, kAnyNan);
    });
}

TEST(AlphaComp, ComposesWithTheOpacityOfEachPixel) {
    checkPixelAlpha(kC1, RVX_NAMED(rvxiAlphaComp_8u_AC1R));
    checkPixelAlpha(kC4, RVX_NAMED(rvxiAlphaComp_8u_AC4R), RVX_NAMED(rvxiAlphaComp_8u_AC4IR));
    checkPixelAlpha(kC4, RVX_NAMED(rvxiAlphaComp_8u_AP4R), RVX_NAMED(rvxiAlphaComp_8u_AP4IR));
    checkPixelAlpha(kC1, RVX_NAMED(rvxiAlphaComp_16u_AC1R));
    checkPixelAlpha(kC4, RVX_NAMED(rvxiAlphaComp_16u_AC4R), RVX_NAMED(rvxiAlphaComp_16u_AC4IR));
    checkPixelAlpha(kC4, RVX_NAMED(rvxiAlphaComp_16u_AP4R), RVX_NAMED(rvxiAlphaComp_16u_AP4IR));
    checkPixelAlpha(kC1, RVX_NAMED(rvxiAlphaComp_16s_AC1R));
    checkPixelAlpha(kC4, RVX_NAMED(rvxiAlphaComp_16s_AC4R), RVX_NAMED(rvxiAlphaComp_16s_AC4IR));
    checkPixelAlpha(kC1, RVX_NAMED(rvxiAlphaComp_32s_AC1R));
    checkPixelAlpha(kC4, RVX_NAMED(rvxiAlphaComp_32s_AC4R), RVX_NAMED(rvxiAlphaComp_32s_AC4IR));
    checkPixelAlpha(kC1, RVX_NAMED(rvxiAlphaComp_32u_AC1R));
    checkPixelAlpha(kC4, RVX_NAMED(rvxiAlphaComp_32u_AC4R), RVX_NAMED(rvxiAlphaComp_32u_AC4IR));
    checkPixelAlpha(kC1, RVX_NAMED(rvxiAlphaComp_32f_AC1R));
    checkPixelAlpha(kC4, RVX_NAMED(rvxiAlphaComp_32f_AC4R), RVX_NAMED(rvxiAlphaComp_32f_AC4IR));
}

TEST(AlphaComp, ComposesWithConstantOpacities) {
    checkConstantAlpha(kC1, RVX_NAMED(rvxiAlphaCompC_8u_C1R), RVX_NAMED(rvxiAlphaCompC_8u_C1IR));
    checkConstantAlpha(kC3, RVX_NAMED(rvxiAlphaCompC_8u_C3R), RVX_NAMED(rvxiAlphaCompC_8u_C3IR));
    checkConstantAlpha(kC4, RVX_NAMED(rvxiAlphaCompC_8u_C4R), RVX_NAMED(rvxiAlphaCompC_8u_C4IR));
    checkConstantAlpha(kAC4, RVX_NAMED(rvxiAlphaCompC_8u_AC4R), RVX_NAMED(rvxiAlphaCompC_8u_AC4IR));
    checkConstantAlpha(kAC4, RVX_NAMED(rvxiAlphaCompC_8u_AP4R), RVX_NAMED(rvxiAlphaCompC_8u_AP4IR));
    checkConstantAlpha(kC1, RVX_NAMED(rvxiAlphaCompC_16u_C1R), RVX_NAMED(rvxiAlphaCompC_16u_C1IR));
    checkConstantAlpha(kC3, RVX_NAMED(rvxiAlphaCompC_16u_C3R), RVX_NAMED(rvxiAlphaCompC_16u_C3IR));
    checkConstantAlpha(kC4, RVX_NAMED(rvxiAlphaCompC_16u_C4R), RVX_NAMED(rvxiAlphaCompC_16u_C4IR));
    checkConstantAlpha(kAC4, RVX_NAMED(rvxiAlphaCompC_16u_AC4R), RVX_NAMED(rvxiAlphaCompC_16u_AC4IR));
    checkConstantAlpha(kAC4, RVX_NAMED(rvxiAlphaCompC_16u_AP4R), RVX_NAMED(rvxiAlphaCompC_16u_AP4IR));
    checkConstantAlpha(kC1, RVX_NAMED(rvxiAlphaCompC_16s_C1R), RVX_NAMED(rvxiAlphaCompC_16s_C1IR));
    checkConstantAlpha(kC1, RVX_NAMED(rvxiAlphaCompC_32s_C1R), RVX_NAMED(rvxiAlphaCompC_32s_C1IR));
    checkConstantAlpha(kC1, RVX_NAMED(rvxiAlphaCompC_32u_C1R), RVX_NAMED(rvxiAlphaCompC_32u_C1IR));
    checkConstantAlpha(kC1, RVX_NAMED(rvxiAlphaCompC_32f_C1R), RVX_NAMED(rvxiAlphaCompC_32f_C1IR));
}

/// The colour and the opacity of one composed pixel.
template <class T, class... Rest>
std::pair<int64_t, int64_t> composed(RvxStatus (*compose)(const T*, Rest...), int type, int64_t A, int64_t a, int64_t B,
                                     int64_t b) {
    // The steps can be 0 because there is only one row. With a width of 1 the pixel lies in no
    // whole group, so these values exercise the formulas for the rest of a row. Results are
    // widened to int64_t so that 32u values keep their sign.
    const T first[] = {T(A), 0, 0, T(a)}, second[] = {T(B), 0, 0, T(b)};
    T dst[4];
    compose(first, 0, second, 0, dst, 0, {1, 1}, type);
    return {dst[0], dst[3]};
}

TEST(AlphaComp, GivesValuesWorkedByHand) {
    using Pixel = std::pair<int64_t, int64_t>;
    // 150 * 162 * 95 / 255² is about 35.502, yet 35 is expected: the straight 8u operations do not
    // always round to nearest.
    EXPECT_EQ(composed(rvxiAlphaComp_8u_AC4R, rvxAlphaIn, 150, 162, 0, 95), Pixel(35, 60));
    // 37 * 224 / 255 is about 32.502. The straight operation gives 32 and the premultiplied one on
    // the next line, which rounds exactly, gives 33.
    EXPECT_EQ(composed(rvxiAlphaComp_8u_AC4R, rvxAlphaIn, 0, 37, 0, 224), Pixel(0, 32));
    EXPECT_EQ(composed(rvxiAlphaComp_8u_AC4R, rvxAlphaInPremul, 0, 37, 0, 224), Pixel(0, 33));
    EXPECT_EQ(composed(rvxiAlphaComp_16u_AC4R, rvxAlphaOver, 1000, 16384, 3000, 65535), Pixel(2500, 65535));
    EXPECT_EQ(composed(rvxiAlphaComp_16s_AC4R, rvxAlphaATop, 1000, 16384, 2000, 32767), Pixel(1500, 32767));
    // Both opacities are about a half, so the colour is 1000 / 4 + 2000 / 4 and the opacity 1/4 +
    // 1/4.
    EXPECT_EQ(composed(rvxiAlphaComp_16s_AC4R, rvxAlphaXor, 1000, 16384, 2000, 16384), Pixel(750, 16384));
    // Each colour contributes 100 * 20000 / 32767, about 61.04. The opacities add up to 40000 and
    // saturate.
    EXPECT_EQ(composed(rvxiAlphaComp_16s_AC4R, rvxAlphaPlus, 100, 20000, 100, 20000), Pixel(122, 32767));
    // Adding the half, 1 << 30, to the products leaves 0 and -1. The shift that divides rounds
    // down, so the second stays -1.
    EXPECT_EQ(composed(rvxiAlphaComp_32s_AC4R, rvxAlphaInPremul, -(1 << 30), -(1 << 30) - 1, 0, 1), Pixel(0, -1));
    // The products plus 1 << 31 are 2^32 - 1 and 2^32 - 2. The division adds one more before it
    // shifts by 32, so only the first reaches 1.
    EXPECT_EQ(composed(rvxiAlphaComp_32u_AC4R, rvxAlphaInPremul, INT32_MAX, INT32_MAX - 1, 0, 1), Pixel(1, 0));

    const Rvx32s largest = INT32_MAX, zero = 0;
    Rvx32s dst;
    // The exact result is about 2^31 + 1, one step beyond what 32s holds. In answers that with
    // INT32_MIN, whereas ATop below keeps the low 32 bits, which read as -INT32_MAX.
    rvxiAlphaCompC_32s_C1R(&largest, 0, INT32_MIN, &zero, 0, INT32_MIN, &dst, 0, {1, 1}, rvxAlphaIn);
    EXPECT_EQ(dst, INT32_MIN);
    rvxiAlphaCompC_32s_C1R(&largest, 0, INT32_MIN, &zero, 0, INT32_MIN, &dst, 0, {1, 1}, rvxAlphaATop);
    EXPECT_EQ(dst, -INT32_MAX);
}

/// Expects the colour of one composed pixel within a unit of `exact` in each of the caller's modes.
template <class T, class... Rest>
void expectNearInEveryMode(RvxStatus (*compose)(const T*, Rest...), int type, int64_t A, int64_t a, int64_t B,
                           int64_t b, int64_t exact) {
    // The difference is taken in 64 bits, so a 16s result that wraps from 32767 to -32768 is off
    // by 65535 and cannot pass as a neighbour.
    inEveryCallerMode([&] { return composed(compose, type, A, a, B, b).first; },
                      [&](CallerMode mode, int64_t color) {
                          EXPECT_LE(std::llabs(color - exact), 1)
                              << "type " << type << ", " << nameOf(mode) << ": " << color;
                      });
}

// An opaque colour at an end of the range gives itself within a unit also where the caller rounds away from the
// range, rather than wrapping to the other end.
TEST(AlphaComp, TheEndsOfTheRangeStayInItInEveryMode) {
    constexpr int64_t kMax16 = INT16_MAX, kMin16 = INT16_MIN, kMax32 = INT32_MAX, kMin32 = INT32_MIN;
    constexpr int64_t kMax32u = UINT32_MAX;
    expectNearInEveryMode(rvxiAlphaComp_16s_AC4R, rvxAlphaOver, kMax16, kMax16, kMin16, kMax16, kMax16);
    expectNearInEveryMode(rvxiAlphaComp_16s_AC4R, rvxAlphaATop, kMax16, kMax16, 0, kMax16, kMax16);
    // The second opacity is 0, so its colour must add nothing although it is at the maximum.
    expectNearInEveryMode(rvxiAlphaComp_16s_AC4R, rvxAlphaXor, kMax16, kMax16, kMax16, 0, kMax16);
    expectNearInEveryMode(rvxiAlphaComp_16s_AC4R, rvxAlphaOut, kMin16, kMax16, 0, 0, kMin16);
    expectNearInEveryMode(rvxiAlphaComp_32s_AC4R, rvxAlphaOver, kMax32, kMax32, 0, 0, kMax32);
    expectNearInEveryMode(rvxiAlphaComp_32s_AC4R, rvxAlphaOut, kMin32, kMax32, 0, 0, kMin32);
    expectNearInEveryMode(rvxiAlphaComp_32u_AC4R, rvxAlphaOver, kMax32u, kMax32u, 0, 0, kMax32u);
    expectNearInEveryMode(rvxiAlphaComp_32u_AC4R, rvxAlphaXor, kMax32u, kMax32u, kMax32u, 0, kMax32u);
}

TEST(AlphaComp, InRoundsTheEndOfARowDifferentlyAndNeverReadsTheSecondSource) {
    // 21 * 143 * 249 / 255² is about 11.4994. The first four elements form a whole group and give
    // 11; the fifth goes through the formula for the end of a row and gives 12.
    const std::vector<Rvx8u> first(5, 21);
    // The pointer passed for the second source has to be non-null, since null is refused even for
    // In.
    const Buffer nothing(1);
    std::vector<Rvx8u> dst(5);
    ASSERT_EQ(
        rvxiAlphaCompC_8u_C1R(first.data(), 5, 143, nothing.data() + 1, 5, 249, dst.data(), 5, {5, 1}, rvxAlphaIn),
        rvxStsNoError);
    EXPECT_EQ(dst, std::vector<Rvx8u>({11, 11, 11, 11, 12}));
}

TEST(AlphaComp, ARowMayExceed32Bits) {
    // The row has 2^31 + 4 elements, so a 32-bit element count would wrap. Only the last element
    // is set, and as the row is both sources it must become 7 + 7.
    constexpr int64_t kWidth = (1 << 29) + 1, kLast = 4 * kWidth - 1;
    const auto row = zeroBlock(4 * kWidth);
    row[kLast] = 7;
    rvxiAlphaCompC_8u_C4IR(row.get(), 0, 0, row.get(), 0, 0, {kWidth, 1}, rvxAlphaPlusPremul);
    EXPECT_EQ(row[kLast], 14);
}

/// The destination lies `ahead` elements after the first source.
template <class T>
void checkOverlap(Form form, auto compose) {
    // The margins hold the destination at its furthest on both sides: its indices run from 0 for
    // -3 to 155 for 3, in a row of 156.
    constexpr int kWidth = 150, kMargin = 3;
    for (int type = rvxAlphaOverPremul; type <= rvxAlphaPlusPremul; ++type) {
        for (const int ahead : {-kMargin, 0, 1, kMargin}) {
            const Image<T> row({kWidth + 2 * kMargin, 1}, 1, hostileValue<T>), second({kWidth, 1}, 1, hostileValue<T>);
            const T alpha1 = nearFraction<T>(), alpha2 = nearFraction<T>();
            // The expected row is updated in place from left to right. With a distance of 1,
            // element 1 reads what element 0 has just produced; with 0 or -3 the elements still to
            // be read are unchanged.
            Image<T> expected = row;
            for (int x = 0; x < kWidth; ++x) {
                const T A = expected(kMargin + x, 0), B = second(x, 0);
                // Set for every distance, even 0 and -3, since for floats the reference then takes
                // other formulas for the opacity under Out and Xor.
                const Place place{.form = form, .x = x, .width = kWidth, .overlapped = true};
                expected.set(kMargin + ahead + x, 0, 0,
                             form == Form::opacity ? reference::compose(type, place, A, A, B, B)
                                                   : reference::compose(type, place, A, alpha1, B, alpha2));
            }
            T* const first = row.data(kMargin);
            // A function that accepts the arguments without opacities takes them from the image;
            // otherwise the two constants are inserted after the steps of the sources.
            if constexpr (std::is_invocable_v<decltype(compose), T*, int, T*, int, T*, int, RvxiSize, int>)
                compose(first, 0, second.data(), 0, first + ahead, 0, second.size(), type);
            else compose(first, 0, alpha1, second.data(), 0, alpha2, first + ahead, 0, second.size(), type);
            expectPixels(compose.name, row, std::ref(expected), kAnyNan);
        }
    }
}

TEST(AlphaComp, OverlappingRowsGoFromLeftToRight) {
    checkOverlap<Rvx16s>(Form::opacity, RVX_NAMED(rvxiAlphaComp_16s_AC1R));
    checkOverlap<Rvx32u>(Form::opacity, RVX_NAMED(rvxiAlphaComp_32u_AC1R));
    checkOverlap<Rvx32f>(Form::opacity, RVX_NAMED(rvxiAlphaComp_32f_AC1R));
    checkOverlap<Rvx32s>(Form::constant, RVX_NAMED(rvxiAlphaCompC_32s_C1R));
    checkOverlap<Rvx32f>(Form::constant, RVX_NAMED(rvxiAlphaCompC_32f_C1R));
}

TEST(AlphaComp, ChecksArgumentsInOrder) {
    const Image<Rvx8u> image({2, 2}, 4);
    // Each call below breaks several rules at once, and the status shows which is tested first:
    // pointers, then the size, then the type. Type 12 is one past the last operation.
    Rvx8u *const p = image.data(), *const planes[] = {p, p, p, p}, *const noAlpha[] = {p, p, p, nullptr};
    EXPECT_EQ(rvxiAlphaComp_8u_AC4R(p, 8, nullptr, 8, p, 8, {0, 2}, 12), rvxStsNullPointer);
    EXPECT_EQ(rvxiAlphaComp_8u_AC4R(p, 8, p, 8, p, 8, {0, 2}, 12), rvxStsBadSize);
    EXPECT_EQ(rvxiAlphaComp_8u_AC1R(p, 8, p, 8, p, 8, {2, 2}, 12), rvxStsBadAlphaType);
    EXPECT_EQ(rvxiAlphaComp_8u_AP4R(planes, 8, planes, 8, nullptr, 8, {0, 2}, -1), rvxStsNullPointer);
    EXPECT_EQ(rvxiAlphaComp_8u_AP4IR(planes, 8, planes, 8, {2, 2}, -1), rvxStsBadAlphaType);
    // In needs no second source, but its pointer is still checked.
    EXPECT_EQ(rvxiAlphaCompC_8u_C1R(p, 8, 1, nullptr, 8, 1, p, 8, {2, 2}, rvxAlphaIn), rvxStsNullPointer);
    // The alpha plane must be present even though the opacities are constants.
    EXPECT_EQ(rvxiAlphaCompC_8u_AP4IR(noAlpha, 8, 1, planes, 8, 1, {2, 0}, 12), rvxStsNullPointer);
    EXPECT_EQ(rvxiAlphaCompC_8u_AP4IR(planes, 8, 1, planes, 8, 1, {2, 0}, 12), rvxStsBadSize);
    EXPECT_EQ(rvxiAlphaCompC_8u_AP4IR(planes, 8, 1, planes, 8, 1, {2, 2}, 12), rvxStsBadAlphaType);
    // A refused call must leave the destination as it was.
    EXPECT_TRUE(image.isUntouched());
}

}  // namespace
}  // namespace rvx::test
