/*
 * Checks the operations on two-dimensional spectra: products of Pack images, conversion between
 * Pack and full complex form, magnitude and phase, and polar to Cartesian conversion, with a few
 * of the row kernels. Most tests go through one list of shapes and compare each pixel with a
 * scalar model, exactly where the result is a matter of copying or of fixed rounding and within a
 * tolerance where sines, angles or roots come from double precision. Expanding a Pack image to its
 * full spectrum links the two forms, so one expectation serves both the full and the packed
 * function. Other tests pin down how results depend on alignment and on the caller's
 * floating-point mode, and in which order arguments are checked.
 */
#include <rvxip/spectrum.h>

#include "direct_sum.h"
#include "support/every_mode.h"
#include "support/support.h"
#include "transform/fourier/polar_rows.h"

namespace rvx::test {
namespace {

// Widths and heights of either parity matter, because an even length has a second real bin at its
// end and an odd one has not. A width of 1 leaves nothing but a real column.
const std::vector<Shape> kShapes = {{1, 1},
                                    {1, 3},
                                    {2, 2},
                                    {17, 4, 5, Guard::inFront},
                                    {68, 5},
                                    {531, 2, 3},
                                    {.width = 36, .height = 6, .oddBytes = 1}};

// Views neighbouring floats as complex values, so the image needs two channels for each complex
// one.
Rvx32fc* asComplex(const Image<float>& image) { return reinterpret_cast<Rvx32fc*>(image.data()); }

/// One element of the product of two Pack spectra.
float product(const Image<float>& a, const Image<float>& b, int x, int y, int c, bool conjugate, bool innerRowsFuse) {
    // In Pack order index 0 is real, and so is the last index of an even length. The rest are
    // pairs of a real and an imaginary part.
    const auto isReal = [](int i, int length) { return i == 0 || (i == length - 1 && length % 2 == 0); };
    const bool realColumn = isReal(x, a.width()), realRow = isReal(y, a.height());
    // Where a real column meets a real row the bin is a single real number, so one multiplication
    // is enough.
    if (realColumn && realRow) return a(x, y, c) * b(x, y, c);
    // Finds the odd index at which the pair begins: places 1 and 2 give 1, places 3 and 4 give 3.
    // In a real column the pairs run downwards, elsewhere along the row.
    const int place = realColumn ? y : x, first = (place - 1) | 1;
    const auto part = [&](const Image<float>& image, int i) {
        return realColumn ? image(x, first + i, c) : image(first + i, y, c);
    };
    // At the first place of a pair this gives the real part, at the second the imaginary one. For
    // (1 + 2i)(3 + 4i) the first place has own 1 and other -2, so 1 * 3 - 8 = -5; the second has
    // own 2 and other 1, so 2 * 3 + 4 = 10.
    const float own = part(a, place - first), other = place == first ? -part(a, 1) : part(a, 0);
    const float rounded = other * (conjugate ? -part(b, 1) : part(b, 1));
    // The cross product has already been rounded once. Real rows and columns then fuse the other
    // product with the addition in every variant; the remaining bins do so only where the variant
    // under test fuses.
    return realColumn || realRow || innerRowsFuse ? std::fma(own, part(b, 0), rounded) : own * part(b, 0) + rounded;
}

template <class Apart, class InPlace>
void checkProduct(Apart apart, InPlace inPlace, int channels, int colors, bool conjugate, bool fusesApart,
                  bool fusesInPlace) {
    for (const Shape& shape : kShapes) {
        const Image<float> a(shape, channels, randomValue<float>), b(shape, channels, randomValue<float>),
            before(shape, channels);
        // Channels from `colors` on must keep their old content, which covers the fourth channel
        // of the AC4 functions. Swapping the sources leaves real parts alone but changes which
        // product of an imaginary part is rounded first, so the last bit can differ.
        const auto expect = [&](const char* what, const Image<float>& result, const Image<float>& old, bool fuses,
                                bool swapped = false) {
            expectPixels(what, result, [&](int x, int y, int c) {
                return c < colors ? product(swapped ? b : a, swapped ? a : b, x, y, c, conjugate, fuses) : old(x, y, c);
            });
        };
        const Image<float> dst = before, first = a, second = b, srcDst = b;
        // One step serves all the images, as they share their shape and number of channels.
        const int step = a.step();
        ASSERT_EQ(apart(a.data(), step, b.data(), step, dst.data(), step, a.size()), rvxStsNoError);
        expect(apart.name, dst, before, fusesApart);
        // Onto its first source a product is the in-place one with the second as the source; a conjugate one is not.
        ASSERT_EQ(apart(first.data(), step, b.data(), step, first.data(), step, a.size()), rvxStsNoError);
        expect(apart.name, first, a, conjugate ? fusesApart : fusesInPlace, !conjugate);
        ASSERT_EQ(apart(a.data(), step, second.data(), step, second.data(), step, a.size()), rvxStsNoError);
        expect(apart.name, second, b, fusesInPlace);
        ASSERT_EQ(inPlace(a.data(), step, srcDst.data(), step, a.size()), rvxStsNoError);
        expect(inPlace.name, srcDst, b, fusesInPlace);
    }
}

TEST(MulPack, MultipliesEachBinFusedOrNot) {
    checkProduct(RVX_NAMED(rvxiMulPack_32f_C1R), RVX_NAMED(rvxiMulPack_32f_C1IR), 1, 1, false, true, true);
    checkProduct(RVX_NAMED(rvxiMulPack_32f_C3R), RVX_NAMED(rvxiMulPack_32f_C3IR), 3, 3, false, true, true);
    checkProduct(RVX_NAMED(rvxiMulPack_32f_C4R), RVX_NAMED(rvxiMulPack_32f_C4IR), 4, 4, false, false, false);
    checkProduct(RVX_NAMED(rvxiMulPack_32f_AC4R), RVX_NAMED(rvxiMulPack_32f_AC4IR), 4, 3, false, false, false);
    checkProduct(RVX_NAMED(rvxiMulPackConj_32f_C1R), RVX_NAMED(rvxiMulPackConj_32f_C1IR), 1, 1, true, true, true);
    // The conjugate product of three channels fuses in place but not into a separate destination,
    // which is why the two are passed as separate flags.
    checkProduct(RVX_NAMED(rvxiMulPackConj_32f_C3R), RVX_NAMED(rvxiMulPackConj_32f_C3IR), 3, 3, true, false, true);
    checkProduct(RVX_NAMED(rvxiMulPackConj_32f_C4R), RVX_NAMED(rvxiMulPackConj_32f_C4IR), 4, 4, true, false, false);
    checkProduct(RVX_NAMED(rvxiMulPackConj_32f_AC4R), RVX_NAMED(rvxiMulPackConj_32f_AC4IR), 4, 3, true, false, false);
}

/// The full spectrum of a Pack image, with two floats for each channel.
Image<float> completed(const Image<float>& pack) {
    // Channel c of the Pack image becomes channels 2c and 2c + 1, the real and the imaginary part,
    // so `c / 2` leads back to the source channel.
    return Image<float>(pack.shape, 2 * pack.channels, [&](int u, int v, int c) {
        const Exact bin = unpacked(u, v, pack.size(), [&](int x, int y) { return pack(x, y, c / 2); });
        return c % 2 ? bin.imag() : bin.real();
    });
}

// About one value in eight is zero, so bins with a vanishing part also reach the angle and
// magnitude functions.
float valueOrZero() { return randomBits() % 8 ? randomValue<float>() : 0; }

TEST(PackConversions, CompleteAndSelectTheBins) {
    for (const Shape& shape : kShapes) {
        const Image<float> pack(shape, 1, valueOrZero), expected = completed(pack), full(shape, 2);
        ASSERT_EQ(rvxiPackToCplxExtend_32f32fc_C1R(pack.data(), pack.size(), pack.step(), asComplex(full), full.step()),
                  rvxStsNoError);
        expectPixels("PackToCplxExtend", full, [&](int x, int y, int c) { return expected(x, y, c); });

        for (const auto& [channels, toPack] :
             {std::pair{1, &rvxiCplxExtendToPack_32fc32f_C1R}, {3, &rvxiCplxExtendToPack_32fc32f_C3R}}) {
            // The full spectrum is made from a known Pack image. Selecting bins involves no
            // arithmetic, so that image has to come back exactly.
            const Image<float> original(shape, channels, randomValue<float>), src = completed(original),
                                                                              dst(shape, channels);
            ASSERT_EQ(toPack(asComplex(src), src.step(), src.size(), dst.data(), dst.step()), rvxStsNoError);
            expectPixels("CplxExtendToPack", dst, [&](int x, int y, int c) { return original(x, y, c); });
        }
    }
}

template <class OfFull, class OfPack, class Query>
void checkReduction(OfFull ofFull, OfPack ofPack, Query query, int channels, bool magnitude) {
    for (const Shape& shape : kShapes) {
        const Image<float> pack(shape, channels, valueOrZero), full = completed(pack), fromFull(shape, channels),
                                                               fromPack(shape, channels);
        const auto expected = [&](int x, int y, int c) {
            const double re = full(x, y, 2 * c), im = full(x, y, 2 * c + 1);
            return float(magnitude ? std::hypot(re, im) : std::atan2(im, re));
        };
        const Match close = {.tolerance = magnitude ? 2e-4 : 1e-6};
        ASSERT_EQ(ofFull(asComplex(full), full.step(), fromFull.data(), fromFull.step(), full.size()), rvxStsNoError);
        expectPixels(ofFull.name, fromFull, expected, close);

        int size = 0;
        // A height of 0 is accepted here, and the size depends on the width alone: one row of
        // complex values of 8 bytes plus 64. For three channels and a width of 36 that is 864 + 64
        // = 928 bytes.
        ASSERT_EQ(query(channels, {shape.width, 0}, &size), rvxStsNoError);
        ASSERT_EQ(size, 8 * channels * shape.width + 64);
        const Buffer work(size);
        ASSERT_EQ(ofPack(pack.data(), pack.step(), fromPack.data(), fromPack.step(), pack.size(), work.data()),
                  rvxStsNoError);
        // The packed function is held to the same expectation as the full one, since both describe
        // the same spectrum.
        expectPixels(ofPack.name, fromPack, expected, close);
    }
}

TEST(MagnitudeAndPhase, OfFullAndPackedSpectra) {
    checkReduction(RVX_NAMED(rvxiMagnitude_32fc32f_C1R), RVX_NAMED(rvxiMagnitudePack_32f_C1R),
                   rvxiMagnitudePackGetBufferSize_32f, 1, true);
    checkReduction(RVX_NAMED(rvxiMagnitude_32fc32f_C3R), RVX_NAMED(rvxiMagnitudePack_32f_C3R),
                   rvxiMagnitudePackGetBufferSize_32f, 3, true);
    checkReduction(RVX_NAMED(rvxiPhase_32fc32f_C1R), RVX_NAMED(rvxiPhasePack_32f_C1R), rvxiPhasePackGetBufferSize_32f,
                   1, false);
    checkReduction(RVX_NAMED(rvxiPhase_32fc32f_C3R), RVX_NAMED(rvxiPhasePack_32f_C3R), rvxiPhasePackGetBufferSize_32f,
                   3, false);
}

TEST(Magnitude, FusesAndFlushesOnlyOutsideAlignedBlocks) {
    constexpr int kLength = 42;
    Rvx32fc src[kLength];
    // Every third value is real and extreme. The square of 1e20 overflows to infinity, and that of
    // 1e-20 is about 1e-40, which is subnormal and shows where results are flushed to zero.
    for (int i = 0; i < kLength; ++i)
        src[i] = i % 3 ? Rvx32fc{randomValue<float>(), randomValue<float>()} : Rvx32fc{i % 2 ? 1e20f : 1e-20f, 0};
    for (const int offset : {0, 4, 28, 2, 13}) {
        alignas(32) char row[32 + 4 * kLength];
        ASSERT_EQ(RVX_NAMED(rvxiMagnitude_32fc32f_C1R)(src, 1, reinterpret_cast<float*>(row + offset), 1, {kLength, 1}),
                  rvxStsNoError);
        // `head` counts the floats before the next 32-byte boundary. Offset 4 gives 7, so elements
        // 7 to 38 form the aligned blocks and 0 to 6 and 39 to 41 are the ends. A destination that
        // is not aligned to a float has no separate tail.
        const int head = (8 - offset / 4) % 8, tail = offset % 4 ? kLength : head + 32;
        for (int i = 0; i < kLength; ++i) {
            const auto [re, im] = src[i];
            const bool atEnd = i < head || i >= tail;
            // The ends use a fused sum and aligned blocks two rounded products; with a destination
            // not aligned to a float the whole row is fused.
            const float sum = atEnd || offset % 4 ? std::fma(re, re, im * im) : re * re + im * im;
            float actual;
            // Copied out bytewise because offsets 2 and 13 are not valid addresses for a float.
            std::memcpy(&actual, row + offset + 4 * i, 4);
            // A subnormal sum becomes zero at the ends but keeps its root inside the blocks, where
            // 1e-40 still gives about 1e-20.
            EXPECT_EQ(actual, atEnd && std::fpclassify(sum) == FP_SUBNORMAL ? 0 : std::sqrt(sum))
                << offset << ", " << i;
        }
    }
}

/// The packed magnitudes are those of the full spectrum at the same destination address, wherever the buffer lies.
TEST(Magnitude, OfAPackFollowsItsDestinationAlone) {
    constexpr int kWidth = 37, kHeight = 3;
    const auto value = [] { return randomBits() % 4 ? randomValue<float>() : 1e-20F; };  // sums that flush at the ends
    for (const auto& [channels, ofFull, ofPack] :
         {std::tuple{1, RVX_NAMED(rvxiMagnitude_32fc32f_C1R), RVX_NAMED(rvxiMagnitudePack_32f_C1R)},
          {3, RVX_NAMED(rvxiMagnitude_32fc32f_C3R), RVX_NAMED(rvxiMagnitudePack_32f_C3R)}}) {
        const Image<float> pack({kWidth, kHeight}, channels, value), full = completed(pack);
        // Rows a multiple of 64 bytes apart, so that each lies as the first does.
        const int step = (4 * channels * kWidth + 63) / 64 * 64 + 64;
        int size = 0;
        ASSERT_EQ(rvxiMagnitudePackGetBufferSize_32f(channels, {kWidth, kHeight}, &size), rvxStsNoError);
        std::vector<uint8_t> fromFull(size_t(kHeight) * step + 64), fromPack(fromFull.size()), work(size_t(size) + 64);
        const auto lineOf = [](std::vector<uint8_t>& v) {
            return v.data() + (64 - reinterpret_cast<uintptr_t>(v.data()) % 64);
        };
        for (const int offset : {0, 4, 8, 28, 32, 60, 2, 13})
            for (const int bufferOffset : {0, 4, 17, 32, 63}) {
                // Both destinations have the same offset from a 64-byte boundary, so their rows
                // divide into ends and blocks alike. The position of the work buffer is varied
                // separately and must make no difference.
                uint8_t *const a = lineOf(fromFull) + offset, *const b = lineOf(fromPack) + offset;
                ASSERT_EQ(ofFull(asComplex(full), full.step(), reinterpret_cast<float*>(a), step, full.size()),
                          rvxStsNoError);
                ASSERT_EQ(ofPack(pack.data(), pack.step(), reinterpret_cast<float*>(b), step, pack.size(),
                                 lineOf(work) + bufferOffset),
                          rvxStsNoError);
                // Compares bytes, not values, so roundings, flushed sums and signs of zeros all
                // have to agree.
                for (int y = 0; y < kHeight; ++y)
                    EXPECT_EQ(std::memcmp(a + y * step, b + y * step, 4 * channels * kWidth), 0)
                        << ofPack.name << ": row " << y << ", destination " << offset << " and buffer " << bufferOffset
                        << " bytes past a 64-byte boundary";
            }
    }
}

TEST(PolarToCart, MultipliesCosineAndSine) {
    for (const auto& [channels, function] :
         {std::pair{1, RVX_NAMED(rvxiPolarToCart_32fc_C1R)}, {3, RVX_NAMED(rvxiPolarToCart_32fc_C3R)}}) {
        for (const Shape& shape : kShapes) {
            const Image<float> m(shape, channels, randomValue<float>), p(shape, channels, randomValue<float>),
                dst(shape, 2 * channels);
            ASSERT_EQ(function(m.data(), p.data(), m.step(), m.size(), asComplex(dst), dst.step()), rvxStsNoError);
            // Even channels hold the cosine and odd ones the sine, both computed in double from
            // the angle of channel `c / 2`.
            const auto expected = [&](int x, int y, int c) {
                const double angle = p(x, y, c / 2);
                return float(m(x, y, c / 2) * (c % 2 ? std::sin(angle) : std::cos(angle)));
            };
            expectPixels(function.name, dst, expected, {.tolerance = 4e-4});
        }
    }
}

/// Sines, cosines and angles reduce their arguments in their own mode.
TEST(PolarToCartAndPhase, GiveTheBitsOfTheDefaultsInEveryCallerMode) {
    const Shape shape = {37, 3};
    // The two extra factors between 0 and 1 crowd the angles towards zero, while large ones up to
    // 12000 of either sign still occur and need a real reduction.
    const auto angle = [] { return float(randomIn(-12000.0, 12000.0) * randomIn(0.0, 1.0) * randomIn(0.0, 1.0)); };
    for (const auto& [channels, polar, phase] :
         {std::tuple{1, RVX_NAMED(rvxiPolarToCart_32fc_C1R), RVX_NAMED(rvxiPhase_32fc32f_C1R)},
          {3, RVX_NAMED(rvxiPolarToCart_32fc_C3R), RVX_NAMED(rvxiPhase_32fc32f_C3R)}}) {
        const Image<float> m(shape, channels, randomValue<float>), p(shape, channels, angle),
            cartesian(shape, 2 * channels);
        // This first result is also the input of the phase check below, so it is made once, before
        // any mode is tried.
        ASSERT_EQ(polar(m.data(), p.data(), m.step(), m.size(), asComplex(cartesian), cartesian.step()), rvxStsNoError);
        {
            SCOPED_TRACE(polar.name);
            // Each call builds a fresh destination, so no mode can pass on the result of an
            // earlier one.
            expectTheDefaultsInEveryMode([&] {
                const Image<float> dst(shape, 2 * channels);
                EXPECT_EQ(polar(m.data(), p.data(), m.step(), m.size(), asComplex(dst), dst.step()), rvxStsNoError);
                return dst;
            });
        }
        SCOPED_TRACE(phase.name);
        expectTheDefaultsInEveryMode([&] {
            const Image<float> angles(shape, channels);
            EXPECT_EQ(phase(asComplex(cartesian), cartesian.step(), angles.data(), angles.step(), m.size()),
                      rvxStsNoError);
            return angles;
        });
    }
}

TEST(SpectrumFunctions, CheckTheirArgumentsInOrder) {
    const Image<float> image({4, 4}, 2);
    float* const p = image.data();
    Rvx32fc* const z = asComplex(image);
    Rvx8u work[128];
    // Each call breaks more than one rule, and the status tells which is tested first. In the
    // products a null pointer comes before a bad step, and a bad step before a bad size.
    EXPECT_EQ(rvxiMulPack_32f_C1R(p, 0, nullptr, 0, p, 0, {0, 0}), rvxStsNullPointer);
    EXPECT_EQ(rvxiMulPackConj_32f_C3IR(p, 4, p, 0, {0, 0}), rvxStsBadStep);
    EXPECT_EQ(rvxiMulPack_32f_C4IR(p, 4, p, 4, {1, 0}), rvxStsBadSize);
    // This conversion checks in a different order: the empty width is reported although both steps
    // are zero too.
    EXPECT_EQ(rvxiPackToCplxExtend_32f32fc_C1R(p, {0, 1}, 0, z, 0), rvxStsBadSize);
    EXPECT_EQ(rvxiCplxExtendToPack_32fc32f_C1R(z, 8, {1, 1}, p, 0), rvxStsBadStep);
    EXPECT_EQ(rvxiPhase_32fc32f_C1R(z, 0, nullptr, 0, {0, 0}), rvxStsNullPointer);
    EXPECT_EQ(rvxiPhasePack_32f_C1R(p, 0, p, 0, {0, 0}, nullptr), rvxStsNullPointer);
    EXPECT_EQ(rvxiMagnitudePack_32f_C3R(p, -4, p, 4, {1, 1}, work), rvxStsBadStep);
    EXPECT_EQ(rvxiPolarToCart_32fc_C1R(p, nullptr, 0, {0, 0}, z, 0), rvxStsNullPointer);
    EXPECT_TRUE(image.isUntouched());

    int size = -1;
    EXPECT_EQ(rvxiMagnitudePackGetBufferSize_32f(4, {0, 1}, nullptr), rvxStsNullPointer);
    // The empty width is reported ahead of the unsupported four channels, whereas the next call
    // shows the channel count being rejected before an enormous width can overflow.
    EXPECT_EQ(rvxiMagnitudePackGetBufferSize_32f(4, {0, 1}, &size), rvxStsBadSize);
    EXPECT_EQ(rvxiPhasePackGetBufferSize_32f(2, {INT32_MAX, 1}, &size), rvxStsBadChannelCount);
    // 24 * 89'478'483 is 2'147'483'592, which still fits in an int; the 64 bytes added to it do
    // not. A failing query must leave `size` at -1.
    EXPECT_EQ(rvxiPhasePackGetBufferSize_32f(3, {89'478'483, 1}, &size), rvxStsSizeOverflow);
    EXPECT_EQ(size, -1);
}

TEST(ComplexRows, CompanionKernels) {
    using Shorts = std::vector<int16_t>;
    const Shorts pairs = {3, 4, 0, -7, -32768, -32768, 1, 1};
    Shorts re(4), im(4), joined(8), roots(4);
    ownsCplxToReal(pairs.data(), re.data(), im.data(), 4);
    ownsRealToCplx(re.data(), im.data(), joined.data(), 4);
    EXPECT_EQ(joined, pairs);
    // Without a real part the kernel writes zeros in its place and takes the given values as
    // imaginary parts.
    ownsRealToCplx<int16_t>(nullptr, re.data(), joined.data(), 4);
    EXPECT_EQ(joined, (Shorts{0, 3, 0, 0, 0, -32768, 0, 1}));

    // The root is divided by two to the power of the scale factor, then rounded and limited. With
    // factor 1, 5 gives 2.5 and so 2, while 7 gives 3.5 and so 4: halves go to the even neighbour.
    // Unscaled, the root of the extreme pair is about 46341 and saturates at 32767.
    for (const auto& [scaleFactor, expected] :
         {std::pair{0, Shorts{5, 7, 32767, 1}}, {1, {2, 4, 23170, 1}}, {-2, {20, 28, 32767, 6}}}) {
        ownsMagnitude_16sc_Sfs(pairs.data(), roots.data(), 4, scaleFactor);
        EXPECT_EQ(roots, expected);
    }

    const Rvx32fc value = {5, -12};
    float magnitude = 0;
    ownsMagnitudeOneStep_32fc(&value, &magnitude, 1);
    EXPECT_EQ(magnitude, 13);
    // Multiplies the magnitude 13 in place by the real part 5.
    ownsMul_32f_I(&value.re, &magnitude, 1);
    EXPECT_EQ(magnitude, 65);
}

}  // namespace
}  // namespace rvx::test
