/*
 * Checks the two-dimensional FFT and DFT functions, mainly by comparing their output with a direct
 * evaluation of the defining sum. Prepared runs the size query and Init for one image size and
 * owns the specification and work buffer that the transforms then use; checkTransform compares one
 * pair of functions on one shape, and checkShapes feeds it the shapes and scaling flags. The
 * remaining tests cover what a comparison within a tolerance cannot show: reads past the image,
 * equal bits along rows and columns, partial bands, reported sizes, the order of argument checks,
 * foreign specifications and the caller's floating-point mode.
 */
#include <rvxip/fourier.h>

#include <bit>
#include <cstring>
#include <vector>

#include "direct_sum.h"
#include "support/every_mode.h"
#include "support/support.h"
#include "transform/fourier/fourier.h"
#include "transforms.h"

namespace rvx::test {
namespace {

using ThreeSizes = std::array<int, 3>;

/// The size query and Init of a kind of specification, given the size of the image.
template <class T, class Spec>
struct Prepared {
    // These two flags choose among the four families of functions. The branches below are plain
    // ifs, so both compile for every Spec; that is why init takes the specification as void* and
    // casts it in each branch.
    static constexpr bool kReal = std::is_same_v<T, float>, kFft = std::is_same_v<Spec, RvxiFftSpec2D>;
    // For a power of two, the count of trailing zero bits is its logarithm: 512 gives 9 and 1
    // gives 0. Other lengths give a wrong order silently, 48 for example gives 4, so the FFT
    // shapes must be powers of two.
    static int order(int length) { return std::countr_zero(unsigned(length)); }

    // The outputs keep one order throughout: s[0] is the size of the specification, s[1] of Init's
    // scratch and s[2] of the work buffer.
    static RvxStatus query(RvxiSize size, RvxFftFlag flag, ThreeSizes& s) {
        if (kFft)
            return (kReal ? rvxiFFTGetSize_R_32f : rvxiFFTGetSize_C_32fc)(order(size.width), order(size.height), flag,
                                                                          0, &s[0], &s[1], &s[2]);
        return (kReal ? rvxiDFTGetSize_R_32f : rvxiDFTGetSize_C_32fc)(size, flag, 0, &s[0], &s[1], &s[2]);
    }
    static RvxStatus init(RvxiSize size, RvxFftFlag flag, void* spec, Rvx8u* scratch) {
        if (kFft)
            return (kReal ? rvxiFFTInit_R_32f : rvxiFFTInit_C_32fc)(order(size.width), order(size.height), flag, 0,
                                                                    static_cast<RvxiFftSpec2D*>(spec), scratch);
        return (kReal ? rvxiDFTInit_R_32f : rvxiDFTInit_C_32fc)(size, flag, 0, static_cast<RvxiDftSpec2D*>(spec),
                                                                scratch);
    }
    // Static, because the constructor calls it to initialize its first member, before the buffers
    // exist.
    static ThreeSizes sizes(RvxiSize size, RvxFftFlag flag) {
        ThreeSizes s = {};
        EXPECT_EQ(query(size, flag, s), rvxStsNoError);
        return s;
    }

    /// Each block starts one byte after a multiple of 64, where aligning it wastes most.
    Prepared(RvxiSize size, RvxFftFlag flag)
        : reported(sizes(size, flag)), block(reported[0] + 63), work(reported[2] + 63) {
        // The scratch is released when the constructor ends, so the specification must not refer
        // to it afterwards. A reported size of zero makes Init receive null.
        const Buffer scratch(reported[1]);
        EXPECT_EQ(init(size, flag, spec(), reported[1] ? scratch.data() : nullptr), rvxStsNoError);
    }
    // The 63 bytes behind each reported size must still be untouched. Checking at destruction
    // covers Init and every transform that used this object, so an object has to live until its
    // last transform is done.
    ~Prepared() { EXPECT_TRUE(block.isUntouched(reported[0], 63) && work.isUntouched(reported[2], 63)); }
    Spec* spec() const { return block.data<Spec>(); }

    // Must stay declared before the buffers: members are initialized in declaration order, and
    // both buffers take their lengths from it.
    ThreeSizes reported;
    // The 63 extra bytes also set the alignment when a buffer ends on a multiple of 64: a reported
    // 448 makes 511 bytes, which then start at 1 modulo 64.
    Buffer block, work;
};

// T and Spec are deduced from the function passed in, so the callers below name neither, yet the
// deduced pair selects the matching Prepared.
template <class T, class Spec>
using Apart = Named<RvxStatus(const T*, int, T*, int, const Spec*, Rvx8u*)>;

// Runs the transform apart and in place on the same noise, then checks the result of the first
// against the definition and the result of the second against the first. channels counts the
// floats of a real pixel and colors those that are transformed; complex pixels always have two
// floats.
template <class T, class Spec, class InPlace>
void checkTransform(Apart<T, Spec> apart, InPlace inPlace, int channels, int colors, const Shape& shape,
                    RvxFftFlag flag) {
    constexpr bool kReal = std::is_same_v<T, float>;
    SCOPED_TRACE(testing::Message() << apart.name << ", " << shape);
    // The direction comes from the function's name, so the name must contain "Inv" exactly when
    // the transform is an inverse one.
    const bool inverse = std::string_view(apart.name).find("Inv") != std::string_view::npos;
    const int width = shape.width, height = shape.height, floats = kReal ? channels : 2;
    const Prepared<T, Spec> prepared({width, height}, flag);
    // Channels that must not take part hold NaN. If one leaked into a color, the result would be
    // NaN and fail the comparison with the definition.
    const auto noise = [&](int, int, int c) { return kReal && c >= colors ? NAN : randomIn<float>(-1, 1); };
    // The destination gets 512 more units of padding than the source, so the two steps differ and
    // mixing them up shows. before keeps the destination's initial contents for the alpha check.
    const Image<float> src(shape, floats, noise), original = src, srcDst = src,
                                                  before({width, height, shape.padding + 512}, floats), dst = before;
    const auto as = [](const Image<float>& image) { return reinterpret_cast<T*>(image.data()); };

    ASSERT_EQ(apart(as(src), src.step(), as(dst), dst.step(), prepared.spec(), prepared.work.data()), rvxStsNoError);
    expectPixels("source", src, [&](int x, int y, int c) { return original(x, y, c); });
    ASSERT_EQ(inPlace(as(srcDst), srcDst.step(), prepared.spec(), prepared.work.data()), rvxStsNoError);
    // In place, an alpha channel must keep the source's value, whereas apart it keeps what the
    // destination held before.
    expectPixels(inPlace.name, srcDst,
                 [&](int x, int y, int c) { return kReal && c >= colors ? src(x, y, c) : dst(x, y, c); });
    // Colors are compared with themselves here and so always pass; only the channels from colors
    // up are really tested.
    if (colors < channels)
        expectPixels("alpha", dst, [&](int x, int y, int c) { return (c < colors ? dst : before)(x, y, c); });

    // The transform is separable, so each axis has its own sum and its own scale. Divided by the
    // square root, a 4 x 256 image gets 1/2 * 1/16 = 1/32, which is 1/sqrt(1024).
    const DirectSum along(width, inverse, flag), down(height, inverse, flag);
    for (int c = 0; c < colors; ++c) {
        // Reads one complex value of an image, whatever its storage. A real image is either
        // samples or a Pack spectrum, and which of the two depends on the direction: the source is
        // the spectrum for an inverse transform, the destination for a forward one.
        const auto element = [&](const Image<float>& image, bool isSpectrum, int u, int v) -> Exact {
            if (!kReal) return {image(u, v, 0), image(u, v, 1)};
            return isSpectrum ? unpacked(u, v, image.size(), [&](int x, int y) { return image(x, y, c); })
                              : image(u, v, c);
        };
        // Holds bin u of every row. Computing it once per u lets all the checked v share it,
        // instead of summing over the whole image for each bin.
        std::vector<Exact> column(height);
        for (int u = 0; u < width; ++u) {
            for (int y = 0; y < height; ++y)
                column[y] = along.bin(u, [&](int x) { return element(src, inverse, x, y); });
            // Tall images are sampled to limit the cost: a height below 100 checks every v, 256
            // checks every third and 512 every sixth. Each u is checked in any case.
            for (int v = 0; v < height; v += 1 + height / 100) {
                const Exact error = element(dst, !inverse, u, v) - down.bin(v, [&](int y) { return column[y]; });
                // The bound follows the expected size of a bin. For 32 x 32 without division the
                // gains multiply to 32, giving 6.4e-5; divided by N they multiply to 1/32, giving
                // 6.25e-8. A NaN fails the comparison too.
                ASSERT_LT(std::abs(error), 2e-6 * along.gain() * down.gain()) << "at " << u << ", " << v << ", " << c;
            }
        }
    }
}

// Single rows and columns, whole and partial groups of rows and columns, and both short and long ones.
const std::vector<Shape> kFftShapes = {{1, 1},
                                       {8, 1},
                                       {1, 16, 2},
                                       {2, 2},
                                       {4, 256, 0, Guard::inFront},
                                       {32, 32},
                                       {512, 2, 3},
                                       {.width = 64, .height = 8, .oddBytes = 1},
                                       {16, 512}};
// These sides need not be powers of two: there are primes such as 17, 19 and 53, products such as
// 106 = 2 * 53 and 270 = 2 * 27 * 5, and also the power 64.
const std::vector<Shape> kDftShapes = {{1, 1},    {7, 1},    {1, 6},
                                       {2, 3},    {3, 2, 1}, {17, 17, 5, Guard::inFront},
                                       {19, 53},  {106, 9},  {.width = 35, .height = 45, .oddBytes = 1},
                                       {270, 10}, {5, 135},  {64, 14}};

template <class T, class Spec, class InPlace>
void checkShapes(Apart<T, Spec> apart, InPlace inPlace, int channels = 1, int colors = 1) {
    // The remainder binds tighter than the shift, so the flags run 1, 2, 4, 8 and start again. The
    // position of a shape in its list thus decides its flag, and inserting a shape changes the
    // flags of those after it.
    int turn = 0;
    for (const Shape& shape : Prepared<T, Spec>::kFft ? kFftShapes : kDftShapes)
        checkTransform(apart, inPlace, channels, colors, shape, 1 << turn++ % 4);
    // A megabyte of rows whose step is a power of two: the columns are scrambled on the way.
    const int floats = std::is_same_v<T, float> ? channels : 2;
    // The padding fills each row up to 16384 floats, or 65536 bytes, so 18 rows span 1179648
    // bytes. The in-place image has the same step, while the separate destination, with its
    // additional padding, does not.
    if (!Prepared<T, Spec>::kFft)
        checkTransform(apart, inPlace, channels, colors, {182, 18, 16384 - 182 * floats}, rvxFftNoDiv);
}

TEST(ImageFft, MatchesTheDefinition) {
    checkShapes(RVX_NAMED(rvxiFFTFwd_CToC_32fc_C1R), RVX_NAMED(rvxiFFTFwd_CToC_32fc_C1IR));
    checkShapes(RVX_NAMED(rvxiFFTInv_CToC_32fc_C1R), RVX_NAMED(rvxiFFTInv_CToC_32fc_C1IR));
    checkShapes(RVX_NAMED(rvxiFFTFwd_RToPack_32f_C1R), RVX_NAMED(rvxiFFTFwd_RToPack_32f_C1IR));
    // The trailing numbers are channels and colors. They differ only for the AC4 forms, where the
    // fourth channel is carried along but not transformed.
    checkShapes(RVX_NAMED(rvxiFFTFwd_RToPack_32f_C3R), RVX_NAMED(rvxiFFTFwd_RToPack_32f_C3IR), 3, 3);
    checkShapes(RVX_NAMED(rvxiFFTFwd_RToPack_32f_C4R), RVX_NAMED(rvxiFFTFwd_RToPack_32f_C4IR), 4, 4);
    checkShapes(RVX_NAMED(rvxiFFTFwd_RToPack_32f_AC4R), RVX_NAMED(rvxiFFTFwd_RToPack_32f_AC4IR), 4, 3);
    checkShapes(RVX_NAMED(rvxiFFTInv_PackToR_32f_C1R), RVX_NAMED(rvxiFFTInv_PackToR_32f_C1IR));
    checkShapes(RVX_NAMED(rvxiFFTInv_PackToR_32f_C3R), RVX_NAMED(rvxiFFTInv_PackToR_32f_C3IR), 3, 3);
    checkShapes(RVX_NAMED(rvxiFFTInv_PackToR_32f_C4R), RVX_NAMED(rvxiFFTInv_PackToR_32f_C4IR), 4, 4);
    checkShapes(RVX_NAMED(rvxiFFTInv_PackToR_32f_AC4R), RVX_NAMED(rvxiFFTInv_PackToR_32f_AC4IR), 4, 3);
}

TEST(ImageDft, MatchesTheDefinition) {
    // The DFT specification type, deduced from these functions, switches checkShapes to the other
    // list of shapes and adds the case with the large step.
    checkShapes(RVX_NAMED(rvxiDFTFwd_CToC_32fc_C1R), RVX_NAMED(rvxiDFTFwd_CToC_32fc_C1IR));
    checkShapes(RVX_NAMED(rvxiDFTInv_CToC_32fc_C1R), RVX_NAMED(rvxiDFTInv_CToC_32fc_C1IR));
    checkShapes(RVX_NAMED(rvxiDFTFwd_RToPack_32f_C1R), RVX_NAMED(rvxiDFTFwd_RToPack_32f_C1IR));
    checkShapes(RVX_NAMED(rvxiDFTFwd_RToPack_32f_C3R), RVX_NAMED(rvxiDFTFwd_RToPack_32f_C3IR), 3, 3);
    checkShapes(RVX_NAMED(rvxiDFTFwd_RToPack_32f_C4R), RVX_NAMED(rvxiDFTFwd_RToPack_32f_C4IR), 4, 4);
    checkShapes(RVX_NAMED(rvxiDFTFwd_RToPack_32f_AC4R), RVX_NAMED(rvxiDFTFwd_RToPack_32f_AC4IR), 4, 3);
    checkShapes(RVX_NAMED(rvxiDFTInv_PackToR_32f_C1R), RVX_NAMED(rvxiDFTInv_PackToR_32f_C1IR));
    checkShapes(RVX_NAMED(rvxiDFTInv_PackToR_32f_C3R), RVX_NAMED(rvxiDFTInv_PackToR_32f_C3IR), 3, 3);
    checkShapes(RVX_NAMED(rvxiDFTInv_PackToR_32f_C4R), RVX_NAMED(rvxiDFTInv_PackToR_32f_C4IR), 4, 4);
    checkShapes(RVX_NAMED(rvxiDFTInv_PackToR_32f_AC4R), RVX_NAMED(rvxiDFTInv_PackToR_32f_AC4IR), 4, 3);
}

// Of odd widths whose Pack pairs end in a group of seven, a row's last line of floats reaches one float past the row.
// On the last row that float lies past the image, which ends at an inaccessible page here.
TEST(ImageDft, ReadsNothingPastTheLastRow) {
    using Real = Prepared<float, RvxiDftSpec2D>;
    const std::pair<Apart<float, RvxiDftSpec2D>, Named<RvxStatus(float*, int, const RvxiDftSpec2D*, Rvx8u*)>> kForms[] =
        {{RVX_NAMED(rvxiDFTFwd_RToPack_32f_C1R), RVX_NAMED(rvxiDFTFwd_RToPack_32f_C1IR)},
         {RVX_NAMED(rvxiDFTInv_PackToR_32f_C1R), RVX_NAMED(rvxiDFTInv_PackToR_32f_C1IR)}};
    int turn = 0;
    // A row of odd width w has (w - 1) / 2 Pack pairs: 31 gives 15 = 8 + 7, 47 gives 23 = 16 + 7
    // and 143 gives 71 = 64 + 7, so each width listed ends in a group of seven.
    for (const auto& [apart, inPlace] : kForms)
        for (const RvxiSize size :
             {RvxiSize{31, 17}, {31, 23}, {47, 70}, {63, 20}, {79, 20}, {95, 40}, {111, 40}, {127, 18}, {143, 33}}) {
            SCOPED_TRACE(testing::Message() << apart.name << ", " << size.width << " x " << size.height);
            const Real prepared(size, 1 << turn++ % 4);
            // padded leaves 16 more floats per row than dst. Its result is the reference for the
            // tight images, so handling the end of the last row specially must not change a value.
            const Image<float> src({size.width, size.height}, 1, [] { return randomIn(-1.0f, 1.0f); }),
                original = src, srcDst = src, dst({size.width, size.height}), padded({size.width, size.height, 16});
            ASSERT_EQ(apart(src.data(), src.step(), dst.data(), dst.step(), prepared.spec(), prepared.work.data()), 0);
            ASSERT_EQ(
                apart(src.data(), src.step(), padded.data(), padded.step(), prepared.spec(), prepared.work.data()), 0);
            ASSERT_EQ(inPlace(srcDst.data(), srcDst.step(), prepared.spec(), prepared.work.data()), 0);
            expectPixels("source", src, [&](int x, int y, int) { return original(x, y); });
            expectPixels(apart.name, dst, [&](int x, int y, int) { return padded(x, y); });
            expectPixels(inPlace.name, srcDst, [&](int x, int y, int) { return padded(x, y); });
        }
}

// Columns run side by side in the lanes of a vector, rows one by one or transposed; the bits must not show it.
TEST(ImageDft, GivesRowsAndColumnsTheSameBits) {
    for (const int length :
         {6, 22, 47, 64, 66, 100, 105, 126, 143, 192, 208, 210, 252, 323, 456, 596, 1024, 1080, 1156, 1331, 2916}) {
        for (const auto transform : {rvxiDFTFwd_CToC_32fc_C1R, rvxiDFTInv_CToC_32fc_C1R}) {
            // Source and destination are the same image, and each image gets a specification for
            // its own size. Without division, no scale enters that could differ between the three
            // sizes.
            const auto run = [&](const Image<float>& image) {
                const Prepared<Rvx32fc, RvxiDftSpec2D> prepared(image.size(), rvxFftNoDiv);
                auto* const values = reinterpret_cast<Rvx32fc*>(image.data());
                EXPECT_EQ(transform(values, image.step(), values, image.step(), prepared.spec(), prepared.work.data()),
                          rvxStsNoError);
            };
            // Across a single line of values, a transform only repeats them.
            const Image<float> row({length, 1}, 2, randomValue<float>);
            // Only the first line is nonzero. The four-point transform of (r, 0, 0, 0) is r in all
            // four bins, so every line should end up equal to the transformed single row.
            const Image<float> rows({length, 4}, 2, [&](int x, int y, int c) { return y == 0 ? row(x, 0, c) : 0; });
            const Image<float> columns({4, length}, 2, [&](int x, int y, int c) { return rows(y, x, c); });
            // The images are transformed only after columns was copied from rows, since run
            // overwrites its image. The expectations below then read row as a result, no longer as
            // input.
            run(row), run(rows), run(columns);
            expectPixels("rows", rows, [&](int x, int, int c) { return row(x, 0, c); });
            expectPixels("columns", columns, [&](int, int y, int c) { return row(y, 0, c); });
        }
    }
}

TEST(ImageFft, TransformsABandOfRowsWithTheBitsOfTheWhole) {
    // Forward, rows outside the band are zeros; inverse, only the band's rows of the result are kept. A zero row left
    // alone stays +0 where its transform could have given -0.
    for (const auto& [orderX, orderY, first, end] :
         {std::array<int, 4>{3, 4, 2, 9}, {5, 5, 0, 32}, {4, 1, 1, 2}, {1, 3, 0, 40}, {6, 2, 3, 3}}) {
        // The cases are a band inside 8 x 16 (rows 2 to 8), all of 32 x 32, the last row of 16 x
        // 2, an end of 40 beyond the 8 rows of 2 x 8, and an empty band in 64 x 4.
        const int w = 1 << orderX, h = 1 << orderY;
        int sizes[3] = {};
        ASSERT_EQ(rvxiFFTGetSize_R_32f(orderX, orderY, rvxFftDivInvByN, 0, &sizes[0], &sizes[1], &sizes[2]), 0);
        // Init's scratch may be reported as zero bytes; at least one is allocated so that there is
        // a buffer to point to.
        Buffer spec(sizes[0]), init(std::max(sizes[1], 1)), work(sizes[2]);
        ASSERT_EQ(rvxiFFTInit_R_32f(orderX, orderY, rvxFftDivInvByN, 0, spec.data<RvxiFftSpec2D>(), init.data()), 0);
        const Image<float> band({w, h}, 1,
                                [&](int, int y, int) { return y >= first && y < end ? randomIn<float>(-9, 9) : 0; });
        for (const fourier::Direction direction : {fourier::Direction::forward, fourier::Direction::inverse}) {
            Image<float> whole(band), part(band);
            const bool forward = direction == fourier::Direction::forward;
            ASSERT_EQ((forward ? rvxiFFTFwd_RToPack_32f_C1IR : rvxiFFTInv_PackToR_32f_C1IR)(
                          whole.data(), whole.step(), spec.data<RvxiFftSpec2D>(), work.data()),
                      0);
            ASSERT_EQ(
                fourier::transformRealBand(direction, {part.data(), part.step()}, spec.data(), work.data(), first, end),
                0);
            // Rows outside the band of an inverse result are compared with themselves, which
            // leaves them unchecked. The tolerance is the smallest positive float, so zeros of
            // either sign agree while values of ordinary size must be equal.
            expectPixels(
                "band", part,
                [&](int x, int y, int) { return forward || (y >= first && y < end) ? whole(x, y) : part(x, y); },
                {.tolerance = 0x1p-149});
        }
    }
}

TEST(ImageSpec, ReportsSizesOrWhyItCannot) {
    using FftC = Prepared<Rvx32fc, RvxiFftSpec2D>;
    using FftR = Prepared<float, RvxiFftSpec2D>;
    using DftC = Prepared<Rvx32fc, RvxiDftSpec2D>;
    using DftR = Prepared<float, RvxiDftSpec2D>;
    // The sizes start at -1, so a size that the query did not write stays recognizable. By default
    // a failing query is expected to write none.
    const auto check = []<class S>(RvxiSize size, RvxFftFlag flag, RvxStatus status,
                                   ThreeSizes expected = {-1, -1, -1}) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        ThreeSizes sizes = {-1, -1, -1};
        EXPECT_EQ(S::query(size, flag, sizes), status);
        EXPECT_EQ(sizes, expected);
        const Buffer header(192), scratch(1);  // too small for any table
        // Init runs only for the failing cases, where it must return the query's status before it
        // writes a table; the 192 bytes would not hold one.
        EXPECT_TRUE(status == rvxStsNoError || S::init(size, flag, header.data(), scratch.data()) == status);
    };
    check.operator()<FftC>({8, 8}, 8, rvxStsNoError, {448, 0, 576});
    check.operator()<FftC>({2048, 2}, 8, rvxStsNoError, {18816 + 256 + 192, 2176 + 64, 16448 + 64});
    check.operator()<FftR>({256, 4}, 8, rvxStsNoError, {2560 + 256 + 256 + 192, 0, 1088 + 4096 + 64});
    // Order 29 is refused as well, as the next line shows, so this status proves that the flag is
    // checked before the order.
    check.operator()<FftC>({1 << 29, 1}, 3, rvxStsBadFftFlag);
    check.operator()<FftC>({1 << 29, 1}, 1, rvxStsBadFftOrder);
    check.operator()<FftR>({1, 1 << 29}, 1, rvxStsBadFftOrder);
    check.operator()<FftC>({1, 1 << 25}, 1, rvxStsSizeOverflow);
    check.operator()<FftR>({1 << 27, 1}, 1, rvxStsSizeOverflow);
    check.operator()<DftC>({8, 4}, 8, rvxStsNoError, {1792, 0, 320});
    check.operator()<DftR>({8, 8}, 8, rvxStsNoError, {1792, 0, 576});
    check.operator()<DftR>({8, 4}, 8, rvxStsNoError, {2624, 0, 320});
    check.operator()<DftC>({0, 4}, 0, rvxStsBadSize);
    // Unlike the FFT query, the DFT query has already written its first two sizes when it meets a
    // bad flag or an overflow; the third stays at -1.
    check.operator()<DftC>({8, 4}, 0, rvxStsBadFftFlag, {64, 0, -1});
    check.operator()<DftC>({8, (1 << 27) + 1}, 1, rvxStsBadSize, {64 + 832, 0, -1});
    check.operator()<DftC>({1, 1 << 25}, 1, rvxStsSizeOverflow, {64, 0, -1});
    // This length is 2^26 - 5, a prime.
    check.operator()<DftR>({67'108'859, 1}, 1, rvxStsSizeOverflow, {64, 0, -1});

    const Buffer block(65536);
    int size;
    // The checks differ in order. The FFT query reports the null pointer before the bad order 31,
    // the FFT Init reports the bad order before its null pointers, and the DFT Init reports null
    // before the bad size.
    EXPECT_EQ(rvxiFFTGetSize_C_32fc(31, 0, 1, 0, &size, nullptr, &size), rvxStsNullPointer);
    EXPECT_EQ(rvxiFFTInit_C_32fc(0, -1, 1, 0, nullptr, nullptr), rvxStsBadFftOrder);
    EXPECT_EQ(rvxiDFTInit_R_32f({0, 0}, 1, 0, nullptr, nullptr), rvxStsNullPointer);
    // A null scratch is an error only where Init needs one: the FFT of 2 x 2048 and the DFT of 17
    // x 2 do, the DFT of 1024 x 2 does not.
    EXPECT_EQ(FftR::init({2, 2048}, 1, block.data(), nullptr), rvxStsNullPointer);
    EXPECT_EQ(DftC::init({17, 2}, 1, block.data(), nullptr), rvxStsNullPointer);
    EXPECT_EQ(DftC::init({1024, 2}, 1, block.data(), nullptr), rvxStsNoError);
}

TEST(ImageTransforms, CheckTheirArgumentsInOrder) {
    const Prepared<float, RvxiDftSpec2D> real({4, 4}, rvxFftNoDiv);
    const Image<float> image({4, 4});
    float* const p = image.data();
    Rvx8u* const work = real.work.data();
    // Most calls carry two faults, and the status tells which is found first. Together they give
    // the order: null specification, its kind, image pointers, steps, work buffer.
    EXPECT_EQ(rvxiDFTFwd_RToPack_32f_C1R(p, 0, p, 0, nullptr, work), rvxStsNullPointer);
    // The real and complex DFT share one specification type, so the compiler accepts this call and
    // only the block's contents can reveal the mismatch.
    EXPECT_EQ(rvxiDFTFwd_CToC_32fc_C1R(nullptr, 0, nullptr, 0, real.spec(), work), rvxStsBadSpec);
    EXPECT_EQ(rvxiFFTFwd_RToPack_32f_C1R(p, 16, p, 16, real.block.data<RvxiFftSpec2D>(), work), rvxStsBadSpec);
    EXPECT_EQ(rvxiDFTInv_PackToR_32f_C1R(p, 0, nullptr, 0, real.spec(), work), rvxStsNullPointer);
    EXPECT_EQ(rvxiDFTInv_PackToR_32f_C1R(p, 16, p, 0, real.spec(), nullptr), rvxStsBadStep);
    EXPECT_EQ(rvxiDFTInv_PackToR_32f_C1IR(p, 16, real.spec(), nullptr), rvxStsNullPointer);
    EXPECT_TRUE(image.isUntouched());
}

// A transform takes only the kind of specification that its header names, and refuses every other block, having read no
// more of it than its kind: the family's other kinds, zeros, 0xA5 and a short block that ends at an inaccessible page.
// It writes nothing then, to the block or to the image.
TEST(ImageSpecs, EachTransformTakesItsOwnKindOnly) {
    // In the order of kKinds.
    const RvxiSize size = {4, 4};
    const Prepared<Rvx32fc, RvxiFftSpec2D> fftComplex(size, rvxFftNoDiv);
    const Prepared<Rvx32fc, RvxiDftSpec2D> dftComplex(size, rvxFftNoDiv);
    const Prepared<float, RvxiFftSpec2D> fftReal(size, rvxFftNoDiv);
    const Prepared<float, RvxiDftSpec2D> dftReal(size, rvxFftNoDiv);
    const int64_t bytes = dftReal.reported[0];
    Buffer zeros(bytes), pattern(bytes), small(8);
    std::memset(zeros.data(), 0, size_t(bytes));
    std::memset(pattern.data(), 0xA5, size_t(bytes));
    // The first four entries must follow the order of kKinds, because blocks[own] below is taken
    // as the matching one. The other three belong to no kind.
    const std::pair<const char*, const Buffer*> blocks[] = {{"FFT C", &fftComplex.block},
                                                            {"DFT C", &dftComplex.block},
                                                            {"FFT R", &fftReal.block},
                                                            {"DFT R", &dftReal.block},
                                                            {"zeros", &zeros},
                                                            {"0xA5", &pattern},
                                                            {"8 bytes", &small}};
    Buffer work(4096);
    for (size_t own = 0; own < std::size(kKinds); ++own)
        for (const auto* forms : {&kKinds[own].forward, &kKinds[own].inverse})
            for (const Transform& form : *forms)
                for (const auto& [name, block] : blocks) {
                    SCOPED_TRACE(testing::Message() << form.name << "R, " << name);
                    const std::vector<uint8_t> before(block->data(), block->data() + block->size());
                    const Image<float> src({size.width, size.height}, 4, [] { return randomIn(-1.0f, 1.0f); });
                    const Image<float> dst({size.width, size.height}, 4);
                    const RvxStatus status =
                        form.apart(src.data(), src.step(), dst.data(), dst.step(), block->data(), work.data());
                    // The matching block succeeds and writes the destination, so the checks for an
                    // untouched image must be skipped.
                    if (block == blocks[own].second) {
                        EXPECT_EQ(status, rvxStsNoError);
                        continue;
                    }
                    EXPECT_EQ(status, rvxStsBadSpec);
                    EXPECT_TRUE(dst.isUntouched());
                    EXPECT_TRUE(std::equal(before.begin(), before.end(), block->data()));
                }
}

TEST(FourierInit, IsTheSameInEveryCallersMode) {
    // Both arguments are closures with the transform's parameters fixed, so one body serves four
    // functions whose parameter lists differ.
    const auto expectSame = [](auto getSize, auto init) {
        int sizes[3] = {};
        ASSERT_EQ(getSize(&sizes[0], &sizes[1], &sizes[2]), rvxStsNoError);
        const Buffer spec(sizes[0]), initBuffer(std::max(sizes[1], 1));
        // Every run fills the same buffer at the same address, so the specification's alignment
        // cannot vary between modes. The whole reported size is returned for comparison, not only
        // the tables.
        expectTheDefaultsInEveryMode([&] {
            EXPECT_EQ(init(spec.data(), initBuffer.data()), rvxStsNoError);
            return std::vector<uint8_t>(spec.data(), spec.data() + sizes[0]);
        });
    };
    expectSame([](int* a, int* b, int* c) { return rvxiFFTGetSize_R_32f(7, 4, rvxFftDivInvByN, 0, a, b, c); },
               [](Rvx8u* s, Rvx8u* i) {
                   return rvxiFFTInit_R_32f(7, 4, rvxFftDivInvByN, 0, reinterpret_cast<RvxiFftSpec2D*>(s), i);
               });
    expectSame([](int* a, int* b, int* c) { return rvxiFFTGetSize_C_32fc(6, 5, rvxFftNoDiv, 0, a, b, c); },
               [](Rvx8u* s, Rvx8u* i) {
                   return rvxiFFTInit_C_32fc(6, 5, rvxFftNoDiv, 0, reinterpret_cast<RvxiFftSpec2D*>(s), i);
               });
    expectSame(
        [](int* a, int* b, int* c) {
            return rvxiDFTGetSize_R_32f({31, 17}, rvxFftNoDiv, 0, a, b, c);
        },
        [](Rvx8u* s, Rvx8u* i) {
            return rvxiDFTInit_R_32f({31, 17}, rvxFftNoDiv, 0, reinterpret_cast<RvxiDftSpec2D*>(s), i);
        });
    expectSame(
        [](int* a, int* b, int* c) {
            return rvxiDFTGetSize_C_32fc({63, 20}, rvxFftNoDiv, 0, a, b, c);
        },
        [](Rvx8u* s, Rvx8u* i) {
            return rvxiDFTInit_C_32fc({63, 20}, rvxFftNoDiv, 0, reinterpret_cast<RvxiDftSpec2D*>(s), i);
        });
}

}  // namespace
}  // namespace rvx::test
