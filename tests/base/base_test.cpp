/*
 * Checks the helpers that the library's kernels are built on: size arithmetic, carving of work
 * blocks, tags of specification blocks, integer rounding, floating-point control state and
 * processor queries. Expected values are written out by hand or come from exact scalar arithmetic.
 * The floating-point tests share one pattern: a FloatScope first plays a caller with an unusual
 * mode, then a helper runs a body, and last the control register is read to see that the caller's
 * mode is back. That register belongs to the thread, so the order of the statements in those tests
 * matters.
 */
#include <rvxcore.h>

#include <algorithm>
#include <bit>
#include <cstring>

#include "../simd/lanes.h"
#include "base/byte_count.h"
#include "base/carver.h"
#include "base/float_scope.h"
#include "base/processor.h"
#include "base/rounding.h"
#include "base/spec_tag.h"
#include "support/buffer.h"

namespace rvx::test {
namespace {

TEST(ByteCount, RemembersAnOverflow) {
    // 65 * 3 + 1 is 196, which lies between the multiples 192 and 256 of 64.
    EXPECT_EQ((ByteCount(65) * 3 + 1).roundedUp(64).as(), 256);
    EXPECT_EQ((ByteCount(65) * 3 + 1).roundedDown(64).as(), 192);
    EXPECT_EQ(ByteCount(192).roundedDown(64).as(), 192);
    EXPECT_TRUE(ByteCount(INT32_MAX).fits<int32_t>());
    EXPECT_FALSE(ByteCount(INT32_MAX).roundedUp(64).fits<int32_t>());
    // The product is 2^64, whose low 64 bits are all zero. Judged by those bits alone it would
    // pass for an empty size, so the overflow has to survive the addition, the maximum and the
    // rounding below.
    const ByteCount wrapped = ByteCount(int64_t{1} << 32) * (int64_t{1} << 32);
    EXPECT_FALSE((wrapped + 1).fits<int64_t>());
    EXPECT_FALSE(max(ByteCount(5), wrapped).fits<int64_t>());
    EXPECT_FALSE(wrapped.roundedDown(16).fits<int64_t>());
}

TEST(ByteCount, ReportsNoNegativeSize) {
    EXPECT_TRUE(ByteCount(0).fits<int32_t>());
    EXPECT_FALSE(ByteCount(-1).fits<int32_t>());
    EXPECT_FALSE((ByteCount(-64) * 2).fits<int64_t>());
    // Starts at 7 so that the 0 expected after the failure must have been written by report.
    int size = 7;
    EXPECT_EQ(report(ByteCount(-64), &size), rvxStsSizeOverflow);
    EXPECT_EQ(size, 0);
    EXPECT_EQ(report(ByteCount(64), &size), rvxStsNoError);
    EXPECT_EQ(size, 64);
}

TEST(Carver, AlignsEachArray) {
    alignas(64) char block[256];
    // Starts one byte past a boundary. With no alignment given, the first array moves up to offset
    // 64 and ends at 67; the floats, aligned to 4, start at 68 and end at 76, where an array
    // aligned to 1 follows without a gap.
    Carver carver(block + 1);
    EXPECT_EQ(carver.take<char>(3), block + 64);
    EXPECT_EQ(carver.take<float>(2, 4), static_cast<void*>(block + 68));
    EXPECT_EQ(carver.take<char>(1, 1), block + 76);
}

TEST(SpecTag, IsTheBlocksFirstEightBytesWhereverItLies) {
    constexpr SpecTag kTag{0x4B617389, kindOf({13, 3, 2})};
    // The first attribute takes the lowest byte: 13 is 0x0D, then 3 and 2 above it. An attribute
    // that is not given reads as 0.
    static_assert(kTag.kind == 0x02030D);
    static_assert(attributeOf(kTag.kind, 0) == 13 && attributeOf(kTag.kind, 1) == 3 && attributeOf(kTag.kind, 3) == 0);
    for (const Guard guard : {Guard::behind, Guard::inFront}) {
        for (int64_t bytes = 8; bytes < 8 + 64; ++bytes) {
            // Against the page in front and behind, at every address that a block of this size takes.
            Buffer block(bytes, guard);
            writeTag(block.data(), kTag);
            // The tag may write its own 8 bytes and nothing after them, which for the smallest
            // block leaves a range of length 0.
            EXPECT_TRUE(block.isUntouched(sizeof(SpecTag), bytes - int64_t{sizeof(SpecTag)}));
            EXPECT_EQ(checkTag(block.data(), kTag), rvxStsNoError);
            EXPECT_EQ(checkTag(block.data(), {kTag.family, kTag.kind + 1}), rvxStsBadSpec);
            EXPECT_EQ(checkTag(block.data(), {kTag.family + 1, kTag.kind}, rvxStsBadArgument), rvxStsBadArgument);
            // A copy of its bytes at another address keeps the kind.
            Buffer copy(bytes + 1 + bytes % 7);
            std::memcpy(copy.data(), block.data(), size_t(bytes));
            EXPECT_EQ(checkTag(copy.data(), kTag), rvxStsNoError);
        }
    }
}

TEST(Rounding, ShiftsMatchExactArithmetic) {
    forTypes<int16_t, uint16_t, int32_t, uint32_t>([]<class T>(T) {
        // Shifts run past the width of each type, where a plain shift of an element would be
        // undefined. The result must still be the rounded quotient: 65535 shifted by 16 gives 1,
        // and by 17 gives 0.
        for (int shift = 1; shift < 40; ++shift) {
            const Lanes<T, 64> a;
            expectLanes(shiftRightToEven(a.vec(), shift),
                        [&](int i) { return std::nearbyint(std::ldexp(a[i], -shift)); });
            // This form is checked only for shifts below the element's width and on operands cut
            // to a quarter of their range, so the test says nothing of it outside those limits.
            if (shift < int(8 * sizeof(T)))
                expectLanes(shiftSmallRightToEven(a.vec() >> 2, shift),
                            [&](int i) { return std::nearbyint(std::ldexp(a[i] >> 2, -shift)); });
            // The reference shifts in 128 bits because a 32-bit value shifted by 39 can need 71.
            expectLanes(shiftLeftSaturated<uint8_t>(a.vec() >> 6, shift),
                        [&](int i) { return saturated<uint8_t>(__int128(a[i] >> 6) << shift); });
            expectLanes(shiftLeftSaturated<int8_t>(a.vec(), shift),
                        [&](int i) { return saturated<int8_t>(__int128(a[i]) << shift); });
        }
    });
    // The argument is unsigned, so it lies above the range and gives the maximum; read as a signed
    // number it would give -32768.
    EXPECT_EQ(saturate<int16_t>(0x80000000u), 32767);
    EXPECT_EQ(saturate<uint32_t>(-1), 0u);
}

TEST(FloatScope, GivesBackTheCallersState) {
    const FloatScope caller(mxcsr::kDefault | mxcsr::kUp, mxcsr::kAll);
    {
        const auto down = FloatScope::rounding(mxcsr::kDown);
        const auto flushing = FloatScope::flushingToZero();
        // The default 0x1F80 with rounding down, 0x2000, in place of the caller's rounding up, and
        // flushing to zero, 0x8000.
        EXPECT_EQ(ownGetMxcsr(), 0xBF80u);
        // The second argument is the mask, so just the underflow and invalid flags are raised.
        // Once both scopes have ended, the invalid flag is still there for the caller and the
        // underflow flag is not.
        ownSetMxcsrMasked(mxcsr::kFlags, mxcsr::kUnderflowFlag | mxcsr::kInvalidFlag);
    }
    // Returns the register as it was and puts back the default, which the next call in turn
    // returns as the old value.
    EXPECT_EQ(ownResetMxcsr(), 0x5F80u | mxcsr::kInvalidFlag);
    EXPECT_EQ(ownSetRoundMode(mxcsr::kTowardZero), 0x1F80u);
    EXPECT_EQ(ownGetMxcsr(), 0x7F80u);
}

double third(double x) { return x / 3; }

TEST(FloatScope, RoundsABodyToNearest) {
    const FloatScope caller(mxcsr::kDefault | mxcsr::kUp, mxcsr::kAll);
    // Volatile keeps the compiler from dividing ahead of time, in its own rounding mode.
    volatile double one = 1;
    // The bits of 1/3 go on 0101... past the last place, less than half a unit, so to nearest the
    // last digit stays 5. Rounding up, as the out-of-line call does in the caller's mode, makes it
    // 6.
    EXPECT_EQ(roundingToNearest<third>(double(one)), 0x1.5555555555555p-2);
    EXPECT_EQ(outOfLine<third>(double(one)), 0x1.5555555555556p-2);
    // The divisions raise the inexact flag, so the flags are left out of the comparison.
    EXPECT_EQ(ownGetMxcsr() & ~mxcsr::kFlags, 0x5F80u);
}

/// What a body given its caller's direction sees, and how it rounds values in that direction.
struct Directed {
    // Ties and other fractions of both signs, chosen so that each of the four directions gives a
    // different row of results.
    static constexpr int kCount = 7;
    static constexpr float kValues[kCount] = {-2.5f, -1.5f, -0.7f, 0.5f, 0.7f, 1.5f, 2.5f};
    simd::Rounding direction;
    uint32_t modeInForce;
    float whole[kCount];
    alignas(64) int32_t lanes[simd::kLanes<float>];
};

// The direction is not passed by the test: roundingToNearestFrom appends the one it finds in the
// caller's mode.
void roundInDirection(Directed* out, simd::Rounding direction) {
    out->direction = direction;
    out->modeInForce = ownGetMxcsr() & FloatScope::kArithmeticBits;
    alignas(64) float values[simd::kLanes<float>] = {};
    // Needs at least kCount lanes in a vector of floats. Lanes beyond the values stay 0 and are
    // not compared.
    std::copy(Directed::kValues, Directed::kValues + Directed::kCount, values);
    for (int i = 0; i < Directed::kCount; ++i) out->whole[i] = wholeIn(values[i], direction);
    simd::store(out->lanes, toInt32In(simd::load(values), direction));
}

TEST(Rounding, RoundsInTheCallersDirectionWhileTheBodyRoundsToNearest) {
    using enum simd::Rounding;
    // The last two cases add flushing bits, which must not disturb the direction that is read from
    // the mode.
    const struct {
        uint32_t mode;
        simd::Rounding direction;
        int32_t whole[Directed::kCount];
    } kCases[] = {
        {mxcsr::kNearest, nearest, {-2, -2, -1, 0, 1, 2, 2}},
        {mxcsr::kDown, down, {-3, -2, -1, 0, 0, 1, 2}},
        {mxcsr::kUp, up, {-2, -1, 0, 1, 1, 2, 3}},
        {mxcsr::kTowardZero, towardZero, {-2, -1, 0, 0, 0, 1, 2}},
        {mxcsr::kUp | mxcsr::kFlushToZero | mxcsr::kDenormalsAreZero, up, {-2, -1, 0, 1, 1, 2, 3}},
        {mxcsr::kFlushToZero, nearest, {-2, -2, -1, 0, 1, 2, 2}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.mode);
        const FloatScope caller(mxcsr::kDefault | c.mode, mxcsr::kAll);
        Directed out{};
        roundingToNearestFrom<roundInDirection>(&out);
        EXPECT_EQ(ownGetMxcsr() & ~mxcsr::kFlags, mxcsr::kDefault | c.mode);
        EXPECT_EQ(out.direction, c.direction);
        EXPECT_EQ(out.modeInForce, mxcsr::kNearest);
        for (int i = 0; i < Directed::kCount; ++i) {
            // Floats compare -0 and 0 as equal, so the sign of the zero that -0.7 rounds to is not
            // checked.
            EXPECT_EQ(out.whole[i], float(c.whole[i])) << Directed::kValues[i];
            EXPECT_EQ(out.lanes[i], c.whole[i]) << Directed::kValues[i];
        }
    }
}

double square(double x) { return x * x; }

/// A body that is right only to nearest, and so takes the proof.
double squareAtNearest(AtNearest, double x) { return square(x); }

// The proof comes only from the helpers.
static_assert(!std::is_default_constructible_v<AtNearest>);

TEST(FloatScope, WorksInTheDefaultArithmeticWhateverTheCallersMode) {
    // 2^-520 squared is subnormal, which FTZ flushes, and 2^-1040 itself, which DAZ reads as zero.
    volatile double tiny = 0x1p-520, subnormal = 0x1p-1040, one = 1;
    constexpr uint32_t kFlushing = mxcsr::kFlushToZero | mxcsr::kDenormalsAreZero;
    for (const uint32_t mode :
         {mxcsr::kNearest, mxcsr::kUp | kFlushing, mxcsr::kFlushToZero, mxcsr::kDenormalsAreZero}) {
        SCOPED_TRACE(mode);
        const FloatScope caller(mxcsr::kDefault | mode, mxcsr::kAll);
        // As bits: the caller's DAZ would read the subnormal results as zero.
        EXPECT_EQ(std::bit_cast<uint64_t>(roundingToNearest<third>(double(one))), 0x3FD5'5555'5555'5555u);
        // The square is 2^-1040, which is 2^34 units of the least subnormal, 2^-1074. The helper
        // supplies the proof as the first argument, so only x is given here.
        EXPECT_EQ(std::bit_cast<uint64_t>(roundingToNearest<squareAtNearest>(double(tiny))), uint64_t{1} << 34);
        // 2^34 / 3 units, rounded to nearest.
        EXPECT_EQ(std::bit_cast<uint64_t>(roundingToNearest<third>(double(subnormal))), 0x1'5555'5555u);
        // In the caller's own mode only FTZ matters: the operand is normal, so DAZ leaves it
        // alone, and the square is exact, so the direction does not move it.
        EXPECT_EQ(std::bit_cast<uint64_t>(outOfLine<square>(double(tiny))),
                  mode & mxcsr::kFlushToZero ? 0 : uint64_t{1} << 34);
        EXPECT_EQ(ownGetMxcsr() & ~mxcsr::kFlags, mxcsr::kDefault | mode);
    }
}

TEST(FloatScope, ExtendsPrecisionRoundingToNearest) {
    const uint32_t old = ownSetFpuControl(0x200 | 0x800, 0x300 | 0xC00);  // double precision, rounding up
    // Cleared first, so that the inexact flag found below comes from the arithmetic inside the
    // scope.
    ownClearFpuStatus();
    {
        const ExtendedPrecisionScope extended;
        volatile long double value = 1;
        // The sum needs 61 significant bits: extended precision holds it, while 53 bits rounded to
        // nearest would give 1.
        value = value + 0x1p-60L;
        EXPECT_TRUE(value > 1);
        value = 1;
        EXPECT_EQ(value / 7, 0x9.249249249249249p-6L);  // nearest, where rounding up gives ...24Ap-6
    }
    constexpr uint32_t kInexact = 0x20;
    EXPECT_TRUE(ownClearFpuStatus() & kInexact);
    EXPECT_FALSE(ownGetFpuStatus() & kInexact);
    // Restores the control word and checks the one returned: double precision and rounding up must
    // be in force again after the scope.
    EXPECT_EQ(ownSetFpuControl(old, 0xFFFF), (old & ~0xD00u) | 0xA00);
}

TEST(FloatScope, ClassifiesByBits) {
    using Range = std::numeric_limits<double>;
    // An infinity and a NaN share the all-ones exponent and differ in the fraction, so -infinity
    // must come out as neither NaN nor finite, and the least subnormal as finite.
    for (const double value :
         {-0.0, Range::denorm_min(), Range::max(), -Range::infinity(), -Range::quiet_NaN(), Range::signaling_NaN()}) {
        EXPECT_EQ(ownIsNan_64f(value), std::isnan(value)) << value;
        EXPECT_EQ(ownIsFinite_64f(value), std::isfinite(value)) << value;
    }
}

TEST(Processor, HasWhatTheLibraryNeeds) {
    using enum Feature;
    for (const Feature feature :
         {always, timeStamp, mmx, sse, sse2, sse3, longMode, ssse3, sse41, sse42, movbe, usableAvx})
        EXPECT_TRUE(ownHasFeature(feature)) << int(feature);

    ProcessorRecord record{};
    // A mark to show that describing the processor leaves this field alone.
    record.callersOwn = 77;
    ownDescribeProcessor(record);
    EXPECT_TRUE(record.callersOwn == 77 && record.family >= 6 && record.cores >= 1 && record.avx == 1);
    EXPECT_FALSE(ownIsVendor("NoSuchVendor"));
    EXPECT_NE(ownReadTimeStamp(), 0u);
}

TEST(Core, ReportsFeaturesAndCaches) {
    EXPECT_TRUE(ownGetFeature(rvxFeatureAvx2));
    // A mask of several features holds only if all are present; AVX2 is known from the line above,
    // so the answer must be that for AVX-512.
    EXPECT_EQ(ownGetFeature(rvxFeatureAvx2 | rvxFeatureAvx512), __builtin_cpu_supports("avx512f") != 0);
    EXPECT_FALSE(ownGetFeature(uint64_t{1} << 63));

    int cache = -1, line = -1;
    EXPECT_EQ(rvxGetMaxCacheSizeB(nullptr), rvxStsNullPointer);
    const bool known = rvxGetMaxCacheSizeB(&cache) == rvxStsNoError;
    rvx_get_cache_line_size(&line);
    // Either the sizes are known, with a cache of at least 256 KiB and lines of 64 bytes, or both
    // outputs are set to 0. The initial -1 would show an output that was not written.
    EXPECT_TRUE(known ? cache >= 1 << 18 && line == 64 : cache == 0 && line == 0) << cache << ", " << line;
}

}  // namespace
}  // namespace rvx::test
