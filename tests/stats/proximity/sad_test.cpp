/*
 * Checks the sum-of-absolute-differences functions by sliding a template over a source and
 * comparing each result with a slow reference computed here. Integer results are compared with
 * 64-bit sums that are rounded, then clamped. Float results are compared with sums added in the
 * same order as the tested function, because that order and the rounding mode decide the last
 * bits. The remaining tests cover which error wins when several arguments are bad, overlapping
 * memory, templates that fit nowhere and the size query. Each test builds its own images, so the
 * tests share no state and can run in any order.
 */
#include <rvxip/proximity.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstring>
#include <vector>

#include "support/support.h"

namespace rvx::test {
namespace {

// The signature shared by the three integer functions. The int after the algorithm type is the
// scale factor, which the float signature lacks.
template <class T, class D>
using SadExport = Named<RvxStatus(const T*, int, RvxiSize, const T*, int, RvxiSize, D*, int, RvxAlgType, int, Rvx8u*)>;
using FloatSad =
    Named<RvxStatus(const float*, int, RvxiSize, const float*, int, RvxiSize, float*, int, RvxAlgType, Rvx8u*)>;

constexpr RvxAlgType kValid = 0x10000;

/// Halves to even, in 64 bits, then at most 2^31 - 1.
int32_t scaledSum(uint64_t sum, int sf) {
    // Only the remainder modulo 32 counts: 32 leaves the sum unscaled and 33 halves it, so 7 gives
    // 7 and 4.
    sf %= 32;
    // A shift of zero must skip this block, since the half is formed by shifting by sf - 1.
    if (sf > 0) {
        // Splitting the sum into quotient and rest avoids adding the half to it. With sf 1, 5
        // gives quotient 2 and rest 1, a tie that stays at the even 2, while 7 gives quotient 3
        // and the same tie, which moves up to 4.
        const uint64_t quotient = sum >> sf, rest = sum - (quotient << sf), half = uint64_t{1} << (sf - 1);
        sum = quotient + (rest > half || (rest == half && quotient % 2));
    }
    // The clamp has to come before the narrowing, or a sum above the largest int32_t would turn
    // into an unrelated value.
    return int32_t(std::min<uint64_t>(sum, 0x7FFFFFFF));
}

template <class T>
uint64_t exactSad(const Image<T>& src, const Image<T>& tpl, int x, int y) {
    // Each term is widened before the subtraction and added in 64 bits, so the reference can pass
    // 2^32 without wrapping.
    uint64_t sum = 0;
    for (int j = 0; j < tpl.height(); ++j)
        for (int i = 0; i < tpl.width(); ++i) sum += uint64_t(std::abs(int64_t{src(x + i, y + j)} - tpl(i, j)));
    return sum;
}

template <class T>
void checkIntegerSums(SadExport<T, Rvx32s> f) {
    struct Case {
        Shape src, tpl;
        int sf;
    };
    // The shapes vary the number of places as well as the template, since a row of results is the
    // source width less the template width plus one: 131 and 2 give 130 places. Scale factors 32,
    // 33 and 17 cover both the wrap at 32 and large shifts.
    const Case cases[] = {
        {{1, 1}, {1, 1}, 0},
        {{20, 5, 3, Guard::inFront}, {4, 2}, 1},
        {{80, 4}, {16, 3, 1}, 3},  // 65 places: a whole group and one more
        {{131, 3, 0, Guard::behind, 0}, {2, 1}, 0},
        {{40, 40, 2}, {16, 16}, 33},
        {{9, 30}, {3, 29}, 32},
        {{300, 2}, {5, 1}, 17},
        {{200, 9, 1}, {23, 7}, 2},  // whole and partial groups of four template columns, and the rest
        {{140, 20, 0, Guard::inFront}, {16, 16, 3}, 0},
        {{150, 3}, {64, 2}, 5},
    };
    for (const Case& c : cases) {
        const Image<T> src(c.src, 1, randomValue<T>), tpl(c.tpl, 1, randomValue<T>);
        Image<Rvx32s> dst(c.src.resized(c.src.width - c.tpl.width + 1, c.src.height - c.tpl.height + 1));
        ASSERT_EQ(f(src.data(), src.step(), src.size(), tpl.data(), tpl.step(), tpl.size(), dst.data(), dst.step(),
                    kValid, c.sf, nullptr),
                  rvxStsNoError);
        // Each expected value is summed afresh from the images, so an error carried from one place
        // to the next in the tested function cannot also be in the reference.
        EXPECT_TRUE(
            expectPixels(f.name, dst, [&](int x, int y, int) { return scaledSum(exactSad(src, tpl, x, y), c.sf); }))
            << c.src << " template " << c.tpl << " sf " << c.sf;
    }
}

TEST(Sad, IntegerSumsAreExactAndRoundHalvesToEven) {
    checkIntegerSums(RVX_NAMED(rvxiSAD_8u32s_C1RSfs));
    checkIntegerSums(RVX_NAMED(rvxiSAD_16u32s_C1RSfs));
    checkIntegerSums(RVX_NAMED(rvxiSAD_16s32s_C1RSfs));
}

/// One place of a one-pixel template: |s - t| scaled.
TEST(Sad, ScalingOfSinglePixels) {
    struct Case {
        int s, t, sf, expected;
    };
    // The expected values are written out by hand, which also keeps them independent of scaledSum.
    // With sf 8 the half is 128: 255 lies above it and gives 1, while 128 is a tie with quotient
    // 0, which is even, and gives 0. The last case has the template larger than the source, so the
    // sign must be dropped.
    for (const Case& c : {Case{3, 0, 1, 2},
                          {5, 0, 1, 2},
                          {7, 0, 1, 4},
                          {7, 0, 32, 7},
                          {7, 0, 33, 4},
                          {255, 0, 8, 1},
                          {128, 0, 8, 0},
                          {0, 255, 0, 255}}) {
        const Image<Rvx8u> src({1, 1}, 1, [&] { return c.s; }), tpl({1, 1}, 1, [&] { return c.t; });
        Image<Rvx32s> dst({1, 1});
        ASSERT_EQ(
            rvxiSAD_8u32s_C1RSfs(src.data(), 1, {1, 1}, tpl.data(), 1, {1, 1}, dst.data(), 4, kValid, c.sf, nullptr),
            rvxStsNoError);
        EXPECT_EQ(dst(0, 0), c.expected) << c.s << " " << c.t << " sf " << c.sf;
    }
    // The widest 16-bit signed difference, 32767 + 32768 = 65535, does not fit the element type,
    // so a difference kept in 16 signed bits would fail.
    const Image<Rvx16s> high({19, 1}, 1, [] { return 32767; }), low({1, 1}, 1, [] { return -32768; });
    Image<Rvx32s> dst({19, 1});
    ASSERT_EQ(rvxiSAD_16s32s_C1RSfs(high.data(), high.step(), high.size(), low.data(), 2, {1, 1}, dst.data(),
                                    dst.step(), kValid, 0, nullptr),
              rvxStsNoError);
    EXPECT_TRUE(expectPixels("16s extremes", dst, [](int, int, int) { return 65535; }));
}

/// Sums of 2^32 and more once wrapped; they are formed in 64 bits and then clamped.
TEST(Sad, LargeSumsNeitherWrapNorOverflowTheirRounding) {
    struct Case {
        RvxiSize tpl;
        int sf;
        int32_t expected;
    };
    // In the first case, adding the half 65536 to the sum in 32 bits would give exactly 2^32 and
    // wrap to 0. In the last, 65538 * 65535 exceeds 2^32 by 65534, so a wrapped sum would scale to
    // 1 instead of 65537.
    const Case cases[] = {
        {{256, 256}, 17, 32768},  // 65536 * 65535 = 2^32 - 2^16: a half, rounded up to the even quotient
        {{256, 256}, 0, 0x7FFFFFFF}, {{300, 300}, 3, 737268750},  // 90000 * 65535 / 8, from bands of rows
        {{300, 300}, 0, 0x7FFFFFFF}, {{65538, 1}, 16, 65537},  // no single row fits 32 bits
    };
    for (const Case& c : cases) {
        // Two extra columns give three places, and constant images make every one of them the same
        // sum.
        const Image<Rvx16u> src({c.tpl.width + 2, c.tpl.height}, 1, [] { return 65535; });
        const Image<Rvx16u> tpl({c.tpl.width, c.tpl.height}, 1, [] { return 0; });
        Image<Rvx32s> dst({3, 1});
        ASSERT_EQ(rvxiSAD_16u32s_C1RSfs(src.data(), src.step(), src.size(), tpl.data(), tpl.step(), tpl.size(),
                                        dst.data(), dst.step(), kValid, c.sf, nullptr),
                  rvxStsNoError);
        EXPECT_TRUE(expectPixels("16u", dst, [&](int, int, int) { return c.expected; }))
            << c.tpl.width << " x " << c.tpl.height << " sf " << c.sf;
    }
}

/// The sum of one template row in the last columns' order: 16 lanes, a head up to the template's 64-byte boundary
/// for long rows, and a fixed tree.
float rowTree(const float* s, const float* t, int width) {
    float lanes[16] = {};
    // The smaller value is taken from the larger, which is not the same as fabs(a - b) when
    // rounding is upward or downward: the mode then acts on a positive result, not on a negative
    // one whose sign is dropped later.
    const auto difference = [](float a, float b) { return a < b ? b - a : a - b; };
    int start = 0;
    const auto address = reinterpret_cast<uintptr_t>(t);
    // The head exists only if whole floats can reach the boundary, hence the test for a multiple
    // of 4. An address 48 bytes past a boundary gives a head of (64 - 48) / 4 = 4 elements; the
    // longest head is 15, so it never needs a lane twice.
    if (width >= 1137 && address % 64 && address % 4 == 0) {
        start = std::min<int>(width, int((64 - address % 64) / 4));
        for (int i = 0; i < start; ++i) lanes[i] += difference(s[i], t[i]);
    }
    // Lanes restart at 0 after the head, so with a head of 4, element 4 joins element 0 in lane 0.
    // Indexing by i alone would spread the elements differently and change the rounding.
    for (int i = start; i < width; ++i) lanes[(i - start) % 16] += difference(s[i], t[i]);
    float d[8];
    // Float addition is not associative, so the pairing here and in the return must stay as
    // written, even where another grouping looks equivalent.
    for (int j = 0; j < 8; ++j) d[j] = lanes[j + 8] + lanes[j];
    return ((d[7] + d[1]) + (d[5] + d[3])) + ((d[6] + d[0]) + (d[4] + d[2]));
}

void checkFloatSums(Shape srcShape, Shape tplShape, float (*value)()) {
    const Image<float> src(srcShape, 1, value), tpl(tplShape, 1, value);
    // Columns before `grouped`, the largest multiple of 4 within the row, follow one summation
    // order and the rest follow the other. With 19 places, 16 are grouped and 3 are left; with a
    // single place, none is grouped.
    const int dstWidth = srcShape.width - tplShape.width + 1, grouped = dstWidth - dstWidth % 4;
    Image<float> dst(srcShape.resized(dstWidth, srcShape.height - tplShape.height + 1));
    ASSERT_EQ(rvxiSAD_32f_C1R(src.data(), src.step(), src.size(), tpl.data(), tpl.step(), tpl.size(), dst.data(),
                              dst.step(), kValid, nullptr),
              rvxStsNoError);
    const bool same = expectPixels("rvxiSAD_32f_C1R", dst,
                                   [&](int x, int y, int) {
                                       float total = 0;
                                       for (int j = 0; j < tpl.height(); ++j) {
                                           if (x < grouped) {
                                               // Grouped columns use one running total across all
                                               // template rows, adding element by element without a
                                               // subtotal for each row.
                                               for (int i = 0; i < tpl.width(); ++i)
                                                   total += std::fabs(src(x + i, y + j) - tpl(i, j));
                                           } else {
                                               std::vector<float> s(tpl.width()), t(tpl.width());
                                               // Copying the source window is harmless because only
                                               // the template's address affects rowTree. Each row's
                                               // tree sum is then added to the total once, unlike
                                               // the grouped columns.
                                               for (int i = 0; i < tpl.width(); ++i) s[i] = src(x + i, y + j);
                                               // The order depends on where the template row lies, so the reference reads it in place.
                                               total = rowTree(s.data(), tpl.data(0, j), tpl.width()) + total;
                                           }
                                       }
                                       return total;
                                   },
                                   {.anyNan = true});
    EXPECT_TRUE(same) << srcShape << " template " << tplShape;
}

// Reciprocals such as 1/3 have no exact binary form, so sums of these values round and a changed
// order of addition can show. Whole numbers this small would add exactly and hide it.
float smallFloat() { return float(randomIn(-8, 8)) + 1.0f / float(randomIn(1, 64)); }

TEST(Sad, FloatSumsKeepTheirOrders) {
    // The reference runs in the same scope as the call, so both are computed under the one
    // rounding direction.
    for (const int direction : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD}) {
        const CallerRounding rounding(direction);
        checkFloatSums({70, 4, 3, Guard::inFront}, {3, 2}, smallFloat);  // 68 places: 64 grouped, 4 more
        checkFloatSums({23, 3}, {5, 3, 1}, smallFloat);  // 19: 16 grouped and 3 by the tree
        checkFloatSums({37, 2}, {37, 1}, smallFloat);  // only the tree
        checkFloatSums({1150, 2}, {1140, 2, 1}, smallFloat);  // long rows, a head before each template row's boundary
        checkFloatSums({31, 4}, {2, 2}, hostileValue<float>);
    }
}

// Several calls carry two faults at once, and the status returned shows which check comes first:
// null pointers, then steps, sizes, algorithm and last the scale factor.
TEST(Sad, StatusesComeInOrderAndWriteNothing) {
    const Image<Rvx8u> src({12, 6}), tpl({3, 3});
    Image<Rvx32s> dst({10, 4});
    const auto call = [&](const Rvx8u* s, int sStep, RvxiSize sSize, const Rvx8u* t, int tStep, RvxiSize tSize,
                          Rvx32s* d, int dStep, RvxAlgType alg, int sf) {
        return rvxiSAD_8u32s_C1RSfs(s, sStep, sSize, t, tStep, tSize, d, dStep, alg, sf, nullptr);
    };
    const int ss = src.step(), ts = tpl.step(), ds = dst.step();
    const RvxiSize sz = src.size(), tz = tpl.size();
    EXPECT_EQ(call(nullptr, ss, sz, tpl.data(), ts, tz, dst.data(), ds, kValid, 0), rvxStsNullPointer);
    EXPECT_EQ(call(src.data(), ss, sz, nullptr, ts, tz, dst.data(), ds, kValid, 0), rvxStsNullPointer);
    // The negative scale factor is a second fault, which the null destination must outrank.
    EXPECT_EQ(call(src.data(), ss, sz, tpl.data(), ts, tz, nullptr, ds, kValid, -1), rvxStsNullPointer);
    // A zero step is reported ahead of the zero width passed with it.
    EXPECT_EQ(call(src.data(), 0, {0, 6}, tpl.data(), ts, tz, dst.data(), ds, kValid, 0), rvxStsBadStep);
    EXPECT_EQ(call(src.data(), ss, sz, tpl.data(), -ts, tz, dst.data(), ds, kValid, 0), rvxStsBadStep);
    // Two bytes more is still wide enough for the row but is no multiple of the 4-byte result.
    EXPECT_EQ(call(src.data(), ss, sz, tpl.data(), ts, tz, dst.data(), ds + 2, kValid, 0), rvxStsBadStep);
    // Algorithm 0 is refused on its own below, so this shows that sizes are checked before it.
    EXPECT_EQ(call(src.data(), ss, {0, 6}, tpl.data(), ts, tz, dst.data(), ds, 0, 0), rvxStsBadSize);
    EXPECT_EQ(call(src.data(), ss, sz, tpl.data(), ts, {3, 0}, dst.data(), ds, 0, 0), rvxStsBadSize);
    // The scale factor of -1 is bad too, so each of these shows the algorithm being checked first.
    for (const RvxAlgType alg : {0, 0x20000, 0x10001, 0x10100, 0x1010000})
        EXPECT_EQ(call(src.data(), ss, sz, tpl.data(), ts, tz, dst.data(), ds, alg, -1), rvxStsNotSupported);
    EXPECT_EQ(call(src.data(), ss, sz, tpl.data(), ts, tz, dst.data(), ds, kValid, -1), rvxStsBadArgument);
    // One check after all the refusals is enough, since a write by any of them would remain
    // visible.
    EXPECT_TRUE(dst.isUntouched());

    // A destination that starts in a row of the source or of the template, or a template in a row of the
    // destination; a source step of 3 is fine for 8u.
    std::vector<uint8_t> block(4096);
    // Adds between 1 and 64 bytes, so base is 64-byte aligned and at least 4032 bytes of the block
    // remain behind it.
    uint8_t* base = block.data() + (64 - reinterpret_cast<uintptr_t>(block.data()) % 64);
    const auto inBlock = [&](int offset) { return reinterpret_cast<Rvx32s*>(base + offset); };
    // The source's first row covers bytes 0 to 19, and the destination starts at byte 4, inside
    // it.
    EXPECT_EQ(call(base, 3, {20, 5}, tpl.data(), ts, tz, inBlock(4), 72, kValid, 0), rvxStsNotSupported);
    // The reverse overlap: the destination's first row covers bytes 0 to 39, and the template
    // starts at byte 8.
    EXPECT_EQ(call(src.data(), ss, sz, base + 8, 64, tz, inBlock(0), 40, kValid, 0), rvxStsNotSupported);
    EXPECT_EQ(call(src.data(), ss, sz, base, 64, tz, inBlock(1), 64, kValid, 0), rvxStsNotSupported);
    // The same source step of 3 succeeds once the three regions are apart, so the refusal above
    // was due to the overlap and not to the step.
    EXPECT_EQ(call(base, 3, {20, 5}, base + 1000, 3, tz, inBlock(2000), 72, kValid, 0), rvxStsNoError);
    // The step of 3 that suits 8-bit elements splits a 16-bit one; likewise 18 below is no
    // multiple of a float's 4 bytes.
    EXPECT_EQ(rvxiSAD_16u32s_C1RSfs(reinterpret_cast<Rvx16u*>(base), 3, {4, 4}, reinterpret_cast<Rvx16u*>(base), 8,
                                    {1, 1}, inBlock(2000), 16, kValid, 0, nullptr),
              rvxStsBadStep);
    EXPECT_EQ(rvxiSAD_32f_C1R(reinterpret_cast<float*>(base), 18, {4, 4}, reinterpret_cast<float*>(base), 16, {1, 1},
                              reinterpret_cast<float*>(base + 2000), 16, kValid, nullptr),
              rvxStsBadStep);

    // A template larger than the source leaves no place.
    EXPECT_EQ(call(tpl.data(), ts, tz, src.data(), ss, sz, dst.data(), ds, kValid, 0), rvxStsNoError);
    // A 3 x 3 source and a 12 x 6 template give -8 by -2 places, so success here must mean that
    // nothing was written.
    EXPECT_TRUE(dst.isUntouched());
}

/// A template larger than the source leaves a destination without places, which meets no other region wherever it
/// lies: corners counted from its negative height or width would fall inside the rows of a source or template just
/// before it.
template <class T, class Call>
void checkNoPlacesAnywhere(const char* name, Call call) {
    struct Case {
        RvxiSize src, tpl;
        int step, dstStep;
    };
    const Case cases[] = {
        {{90, 2}, {19, 19}, 384, 692},  // 17 rows short
        {{4, 30}, {9, 3}, 64, 48},  // 5 columns short
        {{3, 3}, {12, 12}, 64, 32},  // both
    };
    for (const Case& c : cases)
        for (const bool sourceFirst : {true, false}) {
            // One image at the block's start, the destination from just past its last byte to 40 of its own rows on,
            // at every multiple of 4 bytes, and the other image behind all that.
            const RvxiSize lead = sourceFirst ? c.src : c.tpl;
            // The end of the leading image's last row, rounded up to a multiple of 4 so that the
            // destination stays aligned for its 4-byte results. For the first case in 8u with the
            // source first, 384 + 90 = 474 becomes 476.
            const int64_t first = (int64_t{lead.height - 1} * c.step + lead.width * int64_t{sizeof(T)} + 3) / 4 * 4;
            const int64_t last = first + 40 * int64_t{c.dstStep};
            const int64_t rows = std::max(c.src.height, c.tpl.height) + 1;
            // The 64 bytes allow for aligning base. The extra row counted in `rows` covers the gap
            // of one step before the other image, and the taller height makes the size enough
            // whichever image comes last.
            std::vector<uint8_t> block(size_t(last + 64 + rows * c.step), 0xA5);
            uint8_t* const base = block.data() + (64 - reinterpret_cast<uintptr_t>(block.data()) % 64);
            const auto* lead0 = reinterpret_cast<const T*>(base);
            const auto* other = reinterpret_cast<const T*>(base + last + c.step);
            // Refused offsets are collected so that a failure gives one message with their count
            // and the first of them, instead of one message for each of thousands of offsets.
            std::vector<int64_t> refused;
            for (int64_t offset = first; offset <= last; offset += 4) {
                const T* src = sourceFirst ? lead0 : other;
                const T* tpl = sourceFirst ? other : lead0;
                if (call(src, c.step, c.src, tpl, c.step, c.tpl, base + offset, c.dstStep) != rvxStsNoError)
                    refused.push_back(offset);
            }
            EXPECT_TRUE(refused.empty()) << name << " source " << c.src.width << " x " << c.src.height << " template "
                                         << c.tpl.width << " x " << c.tpl.height
                                         << (sourceFirst ? ", source" : ", template") << " first: " << refused.size()
                                         << " places of the destination refused, the first "
                                         << (refused.empty() ? 0 : refused[0]) << " bytes on";
            // The fill covers both images, the gaps and every destination tried, so a stray write
            // of another value anywhere in the block is caught.
            EXPECT_TRUE(std::all_of(block.begin(), block.end(), [](uint8_t b) { return b == 0xA5; })) << name;
        }
}

TEST(Sad, ATemplateLargerThanTheSourceSucceedsWhereverTheDestinationLies) {
    // Adapts an integer function to the byte-pointer destination that checkNoPlacesAnywhere
    // passes, with the scale factor fixed at 0. The float function takes no scale factor and so
    // gets its own lambda below.
    const auto integer = [](auto f) {
        return [f](const auto* s, int ss, RvxiSize sz, const auto* t, int ts, RvxiSize tz, uint8_t* d, int ds) {
            return f(s, ss, sz, t, ts, tz, reinterpret_cast<Rvx32s*>(d), ds, kValid, 0, nullptr);
        };
    };
    checkNoPlacesAnywhere<Rvx8u>("8u", integer(rvxiSAD_8u32s_C1RSfs));
    checkNoPlacesAnywhere<Rvx16u>("16u", integer(rvxiSAD_16u32s_C1RSfs));
    checkNoPlacesAnywhere<Rvx16s>("16s", integer(rvxiSAD_16s32s_C1RSfs));
    checkNoPlacesAnywhere<float>(
        "32f", [](const float* s, int ss, RvxiSize sz, const float* t, int ts, RvxiSize tz, uint8_t* d, int ds) {
            return rvxiSAD_32f_C1R(s, ss, sz, t, ts, tz, reinterpret_cast<float*>(d), ds, kValid, nullptr);
        });
}

TEST(Sad, BufferSizeIsZero) {
    int size = -1;
    const auto query = [&](RvxiSize s, RvxiSize t, RvxDataType type, int channels, RvxAlgType alg) {
        return rvxiSADGetBufferSize(s, t, type, channels, alg, &size);
    };
    EXPECT_EQ(rvxiSADGetBufferSize({4, 4}, {2, 2}, rvxDataType8u, 1, kValid, nullptr), rvxStsNullPointer);
    // Type 99, three channels and algorithm 0 accompany the bad size, which must be reported
    // first.
    EXPECT_EQ(query({0, 4}, {2, 2}, 99, 3, 0), rvxStsBadSize);
    EXPECT_EQ(query({4, 4}, {2, -1}, 99, 3, 0), rvxStsBadSize);
    EXPECT_EQ(query({4, 4}, {2, 2}, rvxDataType32s, 3, 0), rvxStsBadDataType);
    // Only the channel count is wrong here, and only the algorithm in the next call, so each is
    // shown to be refused by itself.
    EXPECT_EQ(query({4, 4}, {2, 2}, rvxDataType16s, 3, kValid), rvxStsNotSupported);
    EXPECT_EQ(query({4, 4}, {2, 2}, rvxDataType16s, 1, 0x20000), rvxStsNotSupported);
    // The starting value of -1 must survive every refused query.
    EXPECT_EQ(size, -1);
    for (const RvxDataType type : {rvxDataType8u, rvxDataType16u, rvxDataType16s, rvxDataType32f}) {
        // Resetting to -1 proves that each query really writes the 0. The 9 x 9 template exceeds
        // the 4 x 4 source, which the query accepts just as the sums do.
        size = -1;
        EXPECT_EQ(query({4, 4}, {9, 9}, type, 1, kValid), rvxStsNoError);
        EXPECT_EQ(size, 0);
    }
}

}  // namespace
}  // namespace rvx::test
