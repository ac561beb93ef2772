// The Laplace, high-pass and sharpen filters against their kernels over the border rule.
#include <cmath>

#include "reference.h"

namespace rvx::test {
namespace {

template <class T>
using Value = const T*;
// Many follows the channel count: one channel takes its border value directly, several take a
// pointer to one value each.
template <class T, bool Many>
using Filter = RvxStatus (*)(const T*, int, T*, int, RvxiSize, RvxiMaskSize, RvxiBorderType,
                             std::conditional_t<Many, const T*, T>, Rvx8u*);
using Query = RvxStatus (*)(RvxiSize, RvxiMaskSize, RvxDataType, RvxDataType, int, int*);

// The kind selects the kernel in exactValue, the rounding in stored and the size query in
// checkAll.
enum class Kind { laplace, hipass, sharpen };

/// The exact result before it is stored, from the window around (x, y) of channel c.
long double exactValue(Kind kind, int k, const std::function<long double(int, int)>& p) {
    // Each kernel but one is a multiple of the centre less the plain sum of the window, so that
    // sum is taken first.
    const int r = k / 2;
    long double sum = 0;
    for (int j = -r; j <= r; ++j)
        for (int i = -r; i <= r; ++i) sum += p(i, j);
    const long double c = p(0, 0);
    // The centre weighs 17 - 1 = 16 and its eight neighbours -1 each. A flat window of value v
    // gives 17v - 9v = 8v, which the division by 8 in stored turns back into v.
    if (kind == Kind::sharpen) return 17 * c - sum;
    // The 3 x 3 Laplace and high-pass kernels are the same, 8 in the centre and -1 around it. The
    // 5 x 5 high-pass has 24 in the centre. A flat window gives 0 in each.
    if (k == 3 || kind == Kind::hipass) return k * k * c - sum;
    // The rows add up to -12, 0, 24, 0 and -12, so this kernel also gives 0 on a flat window. It
    // is symmetric, so the order of its indices does not matter.
    static const int laplace5[5][5] = {
        {-1, -3, -4, -3, -1}, {-3, 0, 6, 0, -3}, {-4, 6, 20, 6, -4}, {-3, 0, 6, 0, -3}, {-1, -3, -4, -3, -1}};
    long double v = 0;
    for (int j = -2; j <= 2; ++j)
        for (int i = -2; i <= 2; ++i) v += laplace5[j + 2][i + 2] * p(i, j);
    return v;
}

/// What the type makes of it: sharpen divides by 8 with ties to even, 8u taking a negative difference as 0.
template <class T>
long double stored(Kind kind, long double v) {
    if (kind == Kind::sharpen) {
        // Floats keep the fraction, so they return before the rounding below.
        if constexpr (std::is_floating_point_v<T>) return v / 8;
        if (std::is_same_v<T, Rvx8u> && v < 0) v = 0;
        // A tie goes to the even neighbour: 20 / 8 = 2.5 becomes 2 and 28 / 8 = 3.5 becomes 4.
        v = std::nearbyint(v / 8);  // the default rounding: ties to even
    }
    if constexpr (std::is_floating_point_v<T>) return v;
    else return saturated<T>(v);
}

// C4R and AC4R functions have the same type, so KeepsAlpha has to be given by hand; it makes check
// expect the fourth channel unchanged.
template <class T, int Channels, bool KeepsAlpha = false>
struct Case {
    const char* name;
    Kind kind;
    Filter<T, (Channels > 1)> filter;
};

template <class T>
T smallValue() {
    // Floats stay within 100 so that a fixed tolerance can cover their rounding. The magnitudes of
    // the 5 x 5 Laplace weights add up to 88, which bounds a sum by 8800, where neighbouring
    // floats are about 0.001 apart. Integers use the full range of randomValue.
    if constexpr (std::is_floating_point_v<T>) return randomIn<T>(-100, 100);
    else return randomValue<T>();
}

// Shapes narrower or lower than the mask let one window cross both ends of an axis; the wider ones
// leave room for an interior between the borders.
const std::vector<Shape> kShapes = {{1, 1},     {3, 7},
                                    {4, 4},     {5, 5},
                                    {6, 6, 1},  {9, 13, 0, Guard::inFront},
                                    {17, 8, 2}, {37, 9, 0, Guard::behind, 0, true},
                                    {70, 11}};
// The low digit is 1 or 6, or 0 with all four sides in memory. Kind 3 is left out because these
// filters are not run with it: CheckInOrder expects the Laplace filter to refuse it.
const std::vector<RvxiBorderType> kKinds = {1, 6, 0x16, 0x21, 0x46, 0x81, 0xC6, 0x31, 0xF0, 0xF6};

template <class T, int Channels, bool KeepsAlpha>
void check(const Case<T, Channels, KeepsAlpha>& c, Query query, RvxiMaskSize mask, Shape shape, RvxiBorderType border) {
    const int k = mask == rvxMaskSize5x5 ? 5 : 3;
    // The frame is as wide as the mask reaches, 1 or 2 pixels, so flagged sides have real pixels
    // to read.
    const Framed<T> source(shape, k / 2, smallValue<T>, Channels);
    T values[4];
    for (T& v : values) v = smallValue<T>();
    int bytes = -1;
    ASSERT_EQ(query(source.size(), mask, kDataType<T>, kDataType<T>, Channels, &bytes), rvxStsNoError);
    const Buffer buffer(bytes);
    Image<T> dst(shape, Channels);
    // Taken before the call, this records what the alpha channel must still hold afterwards.
    const Image<T> before = dst;
    RvxStatus status;
    // The last parameters differ in type, a value against an array, so each layout compiles its
    // own call.
    if constexpr (Channels == 1)
        status = c.filter(source.roi(), source.step(), dst.data(), dst.step(), source.size(), mask, border, values[0],
                          buffer.data());
    else
        status = c.filter(source.roi(), source.step(), dst.data(), dst.step(), source.size(), mask, border, values,
                          buffer.data());
    ASSERT_EQ(status, rvxStsNoError);
    const auto expected = [&](int x, int y, int ch) -> T {
        if (KeepsAlpha && ch == 3) return before(x, y, ch);
        // Each channel is worked out from its own plane and its own border value, so a filter that
        // mixed up channels or values would show.
        const long double v =
            exactValue(c.kind, k, [&](int i, int j) { return source.extended(x + i, y + j, border, values[ch], ch); });
        return T(stored<T>(c.kind, v));
    };
    // Integers must match exactly. The 5 x 5 float kernels add up to 25 products, with larger
    // weights, and get the wider tolerance.
    const double tolerance = std::is_floating_point_v<T> ? (k == 5 ? 0.05 : 0.01) : 0;
    ASSERT_TRUE(expectPixels(c.name, dst, expected, {.tolerance = tolerance}))
        << c.name << " mask " << mask << " border " << border << " " << shape;
}

template <class T, int Channels, bool KeepsAlpha>
void checkAll(const std::vector<Case<T, Channels, KeepsAlpha>>& cases) {
    for (const auto& c : cases) {
        // The three kinds ask for different amounts of work memory, so each filter is paired with
        // its own query.
        const Query query = c.kind == Kind::laplace  ? rvxiFilterLaplaceBorderGetBufferSize
                            : c.kind == Kind::hipass ? rvxiFilterHipassBorderGetBufferSize
                                                     : rvxiFilterSharpenBorderGetBufferSize;
        for (const RvxiMaskSize mask : {rvxMaskSize3x3, rvxMaskSize5x5}) {
            // Sharpen has no 5 x 5 form; CheckInOrder expects that mask to be refused.
            if (mask == rvxMaskSize5x5 && c.kind == Kind::sharpen) continue;
            for (const Shape& shape : kShapes)
                for (const RvxiBorderType border : kKinds) {
                    check(c, query, mask, shape, border);
                    if (testing::Test::HasFatalFailure()) return;
                }
        }
    }
}

// The layout is pasted onto the function names, which a template could not do. The channel count
// and the alpha flag are separate arguments and must be kept in step with it: AC4R needs 4 and
// true.
#define RVX_CASES(T, layout, channels, alpha)                             \
    std::vector<Case<T, channels, alpha>> {                               \
        {"Laplace", Kind::laplace, rvxiFilterLaplaceBorder_##layout},     \
            {"Hipass", Kind::hipass, rvxiFilterHipassBorder_##layout},    \
            {"Sharpen", Kind::sharpen, rvxiFilterSharpenBorder_##layout}, \
    }

TEST(Sharpening, Bytes) {
    checkAll(RVX_CASES(Rvx8u, 8u_C1R, 1, false));
    checkAll(RVX_CASES(Rvx8u, 8u_C3R, 3, false));
    checkAll(RVX_CASES(Rvx8u, 8u_C4R, 4, false));
    checkAll(RVX_CASES(Rvx8u, 8u_AC4R, 4, true));
}
TEST(Sharpening, Words) {
    checkAll(RVX_CASES(Rvx16s, 16s_C1R, 1, false));
    checkAll(RVX_CASES(Rvx16s, 16s_C3R, 3, false));
    checkAll(RVX_CASES(Rvx16s, 16s_C4R, 4, false));
    checkAll(RVX_CASES(Rvx16s, 16s_AC4R, 4, true));
}
TEST(Sharpening, Floats) {
    checkAll(RVX_CASES(Rvx32f, 32f_C1R, 1, false));
    checkAll(RVX_CASES(Rvx32f, 32f_C3R, 3, false));
    checkAll(RVX_CASES(Rvx32f, 32f_C4R, 4, false));
    checkAll(RVX_CASES(Rvx32f, 32f_AC4R, 4, true));
}
#undef RVX_CASES

TEST(Sharpening, FloatOrderOfOneChannel) {
    // Column sums (above + centre) + below, then ((9c - left) - centre) - right: the bits of that order.
    const Shape shape{23, 4};
    // Random fractions scaled by 2 to the 20th fill the float's mantissa, so that adding in
    // another order tends to change the last bits.
    const Framed<float> source(shape, 1, [] { return randomIn<float>(-1, 1) * 0x1p20f; });
    Image<float> dst(shape);
    int bytes = 0;
    rvxiFilterLaplaceBorderGetBufferSize(source.size(), 33, rvxDataType32f, rvxDataType32f, 1, &bytes);
    const Buffer buffer(bytes);
    // With every side in memory each sum reads real pixels, and the border value of 0 plays no
    // part.
    ASSERT_EQ(rvxiFilterLaplaceBorder_32f_C1R(source.roi(), source.step(), dst.data(), dst.step(), source.size(), 33,
                                              rvxBorderInMem, 0, buffer.data()),
              rvxStsNoError);
    EXPECT_TRUE(expectPixels("Laplace", dst, [&](int x, int y, int) {
        // The expectation is computed in float rather than long double, because the intermediate
        // roundings are the very thing under test.
        float s[3];
        for (int i = 0; i < 3; ++i)
            s[i] = (source.at(x + i - 1, y - 1) + source.at(x + i - 1, y)) + source.at(x + i - 1, y + 1);
        return ((source.at(x, y) * 9.0f - s[0]) - s[1]) - s[2];
    }));
}

/// 9c less the three column sums around element e of a block row of `length` elements, in the order of the layout.
float laplaceInOrder(int channels, bool keepsAlpha, int e, int length, float kc, float l, float c, float r) {
    // The four ways of subtracting are equal on paper and differ in where they round; which one
    // applies depends on the position in the row.
    const float plain = ((kc - l) - c) - r;
    if (channels == 3) {
        // Three channels go by elements in blocks of eight. Five pixels make 15 elements: 0 to 3
        // and 4 to 7 fall into the two halves of the full block.
        const int full = length / 8 * 8;
        if (e < full) return e % 8 < 4 ? (kc - (l + c)) - r : plain;
        // Four or more elements left over form one group with an order of its own. Of 15 elements
        // these are 8 to 11, and 12 to 14 take the plain order.
        if (length - full >= 4 && e < full + 4) return kc - ((l + c) + r);
        return plain;
    }
    // Four channels go by pairs of pixels instead, and the two pixels of a pair use different
    // orders.
    const int pixel = e / 4, pixels = length / 4;
    // The unpaired last pixel must be tested first, since its index is even: with five pixels,
    // pixel 4 would otherwise pass for the first of a pair.
    if (pixels % 2 && pixel == pixels - 1) return kc - ((l + c) + r);
    if (pixel % 2 == 0) return keepsAlpha ? (kc - l) - (c + r) : kc - (l + (c + r));
    return keepsAlpha ? (kc - (l + c)) - r : kc - ((l + c) + r);
}

template <int Channels, bool KeepsAlpha>
void checkLaplaceOrder(Filter<float, true> filter, int width, int height = 3) {
    // Large outputs are stored from the first 64-byte boundary of each row; the orders follow positions all the same.
    const Shape shape{width, height, height > 3 ? 1 : 0};
    const Framed<float> source(
        shape, 1, [] { return randomIn<float>(-1, 1) * 0x1p20f; }, Channels);
    Image<float> dst(shape, Channels);
    const Image<float> before = dst;
    int bytes = 0;
    rvxiFilterLaplaceBorderGetBufferSize(source.size(), 33, rvxDataType32f, rvxDataType32f, Channels, &bytes);
    const Buffer buffer(bytes);
    // The null border value is accepted because nothing outside memory has to be replaced.
    ASSERT_EQ(filter(source.roi(), source.step(), dst.data(), dst.step(), source.size(), 33, rvxBorderInMem, nullptr,
                     buffer.data()),
              rvxStsNoError);
    EXPECT_TRUE(expectPixels("Laplace order", dst, [&](int x, int y, int ch) {
        if (KeepsAlpha && ch == 3) return before(x, y, ch);
        float sums[3];
        for (int i = 0; i < 3; ++i)
            sums[i] = (source.at(x + i - 1, y - 1, ch) + source.at(x + i - 1, y, ch)) + source.at(x + i - 1, y + 1, ch);
        // The position is counted in elements, as the groups for three channels begin in the
        // middle of pixels.
        return laplaceInOrder(Channels, KeepsAlpha, x * Channels + ch, width * Channels, source.at(x, y, ch) * 9.0f,
                              sums[0], sums[1], sums[2]);
    })) << width;
}

TEST(Sharpening, FloatOrdersOfSeveralChannels) {
    // Times three, these widths leave 3, 6, 7, 5, 3, 7, 3 and 0 elements after the blocks of
    // eight, so both kinds of remainder and none at all occur. For four channels they mix odd and
    // even pixel counts.
    for (const int width : {1, 2, 5, 7, 9, 13, 17, 40}) {
        checkLaplaceOrder<3, false>(rvxiFilterLaplaceBorder_32f_C3R, width);
        checkLaplaceOrder<4, false>(rvxiFilterLaplaceBorder_32f_C4R, width);
        checkLaplaceOrder<4, true>(rvxiFilterLaplaceBorder_32f_AC4R, width);
    }
    // At 301 x 300 the output exceeds a million bytes, which is meant to reach the storing path
    // for large images.
    checkLaplaceOrder<3, false>(rvxiFilterLaplaceBorder_32f_C3R, 301, 300);
    checkLaplaceOrder<4, false>(rvxiFilterLaplaceBorder_32f_C4R, 301, 300);
}

TEST(Sharpening, CheckInOrder) {
    // The images are 8 pixels of 3 bytes wide, which is the step of 24 passed below.
    Image<Rvx8u> src({8, 8}, 3), dst({8, 8}, 3);
    Rvx8u buffer[4096];
    const Rvx8u values[3] = {};
    const auto call = [&](const Rvx8u* s, Rvx8u* d, RvxiSize roi, int mask, int border, const Rvx8u* v, Rvx8u* b) {
        return rvxiFilterLaplaceBorder_8u_C3R(s, 24, d, 24, roi, mask, border, v, b);
    };
    // The calls carry several faults at once and mend them one by one, so each status shows which
    // test comes first: pointers, size, mask, border, then the border value.
    EXPECT_EQ(call(nullptr, dst.data(), {8, 8}, 35, 3, nullptr, buffer), rvxStsNullPointer);
    EXPECT_EQ(call(src.data(), dst.data(), {8, 8}, 35, 3, nullptr, nullptr), rvxStsNullPointer);
    EXPECT_EQ(call(src.data(), dst.data(), {8, 0}, 35, 3, nullptr, buffer), rvxStsBadSize);
    EXPECT_EQ(call(src.data(), dst.data(), {8, 8}, 35, 3, nullptr, buffer), rvxStsBadMaskSize);
    EXPECT_EQ(call(src.data(), dst.data(), {8, 8}, 33, 3, nullptr, buffer), rvxStsBadBorder);
    EXPECT_EQ(call(src.data(), dst.data(), {8, 8}, 33, 0x30, nullptr, buffer), rvxStsBadBorder);
    // Kind 3 is refused even with all four sides in memory, where no kind would be needed.
    EXPECT_EQ(call(src.data(), dst.data(), {8, 8}, 33, 0xF3, nullptr, buffer), rvxStsBadBorder);
    // A bit above the low eight is refused although the rest, 6, is a valid kind.
    EXPECT_EQ(call(src.data(), dst.data(), {8, 8}, 33, 0x106, nullptr, buffer), rvxStsBadBorder);
    // The border is valid at last and constant on three sides, so the missing value is now
    // reported.
    EXPECT_EQ(call(src.data(), dst.data(), {8, 8}, 33, 0x16, nullptr, buffer), rvxStsNullPointer);
    EXPECT_EQ(rvxiFilterSharpenBorder_8u_C3R(src.data(), 24, dst.data(), 24, {8, 8}, 55, 1, values, buffer),
              rvxStsBadMaskSize);
    EXPECT_TRUE(dst.isUntouched());
}

TEST(Sharpening, BufferSizes) {
    int bytes = 0;
    EXPECT_EQ(rvxiFilterLaplaceBorderGetBufferSize({640, 480}, 33, 1, 1, 1, &bytes), rvxStsNoError);
    EXPECT_EQ(bytes, 3296);
    // This and the next high-pass query have equal arguments but answers of 18368 and 5024, so a
    // buffer sized for one filter may not do for another.
    EXPECT_EQ(rvxiFilterLaplaceBorderGetBufferSize({100, 50}, 55, 7, 7, 3, &bytes), rvxStsNoError);
    EXPECT_EQ(bytes, 18368);
    EXPECT_EQ(rvxiFilterHipassBorderGetBufferSize({100, 50}, 55, 7, 7, 3, &bytes), rvxStsNoError);
    EXPECT_EQ(bytes, 5024);
    EXPECT_EQ(rvxiFilterLaplaceBorderGetBufferSize({3, 10}, 33, 13, 13, 1, &bytes), rvxStsNoError);
    EXPECT_EQ(bytes, 320);
    // Fewer pixels can need more memory: a width of 4 takes 384 bytes and a width of 3 takes 576.
    EXPECT_EQ(rvxiFilterLaplaceBorderGetBufferSize({4, 100}, 33, 1, 1, 1, &bytes), rvxStsNoError);
    EXPECT_EQ(bytes, 384);
    EXPECT_EQ(rvxiFilterLaplaceBorderGetBufferSize({3, 100}, 33, 1, 1, 1, &bytes), rvxStsNoError);
    EXPECT_EQ(bytes, 576);
    // The 5 x 5 high-pass query looks at nothing but its pointer; a negative result is refused.
    EXPECT_EQ(rvxiFilterHipassBorderGetBufferSize({100, 50}, 55, 99, 5, 7, &bytes), rvxStsNoError);
    // The marker shows whether a failing query writes; it must survive every call down to the last
    // check.
    bytes = -7;
    EXPECT_EQ(rvxiFilterHipassBorderGetBufferSize({100, 50}, 55, 1, 1, -3, &bytes), rvxStsSizeOverflow);
    EXPECT_EQ(bytes, -7);  // a failure writes nothing
    // The mask is tested before the pointer; with a valid mask the same null pointer is reported
    // in the next call.
    EXPECT_EQ(rvxiFilterHipassBorderGetBufferSize({100, 50}, 35, 1, 1, 1, nullptr), rvxStsBadMaskSize);
    EXPECT_EQ(rvxiFilterHipassBorderGetBufferSize({100, 50}, 55, 1, 1, 1, nullptr), rvxStsNullPointer);
    EXPECT_EQ(rvxiFilterSharpenBorderGetBufferSize({100, 50}, 55, 1, 1, 1, nullptr), rvxStsBadMaskSize);
    EXPECT_EQ(rvxiFilterLaplaceBorderGetBufferSize({100, 50}, 33, 1, 7, 1, &bytes), rvxStsBadDataType);
    EXPECT_EQ(rvxiFilterLaplaceBorderGetBufferSize({100, 50}, 33, 1, 1, 2, &bytes), rvxStsBadChannelCount);
    // A row of 1 << 30 pixels with four channels already has more elements than an int can count.
    EXPECT_EQ(rvxiFilterLaplaceBorderGetBufferSize({1 << 30, 50}, 33, 13, 13, 4, &bytes), rvxStsSizeOverflow);
    EXPECT_EQ(rvxiFilterSharpenBorderGetBufferSize({1 << 30, 50}, 33, 13, 13, 4, &bytes), rvxStsSizeOverflow);
    EXPECT_EQ(rvxiFilterHipassBorderGetBufferSize({1 << 30, 50}, 55, 13, 13, 4, &bytes), rvxStsSizeOverflow);
    EXPECT_EQ(bytes, -7);
}

}  // namespace
}  // namespace rvx::test
