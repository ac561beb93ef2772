/*
 * Checks the vector rows for exp, ln, sin, cos, sincos and atan2 against true values, recorded
 * bits and their own results under other conditions. A dispatch record offers bodies A, B and C,
 * which tests address as slots 0, 1 and 2, often with a separate expectation for each because
 * their precision differs. Function gives the rows with one result, and each half of sincos, a
 * common shape for the helpers; atan2 has two sources and goes through bodyOf instead. Inputs come
 * from a shared random sequence. The digest tests reset it first, so the order of their draws is
 * part of what they check.
 */
#include "core/math/rows.h"

#include <cfenv>

#include "base/float_scope.h"
#include "core/math/float_bits.h"
#include "core/math/scalar.h"
#include "reference.h"
#include "support/every_mode.h"

namespace rvx::test {
namespace {

using math::bitsOf;
using math::floatOf;

/// One result of a dispatch record, as a function of one row.
template <class T>
struct Function {
    const char* name;
    // Hands back the status unchecked, so a caller that accepts warnings uses this directly and
    // not the operator below.
    std::function<RvxStatus(int slot, const T* src, T* dst, int64_t len)> row;

    // Runs the row in place on its own copy of the values and returns that copy, so each call also
    // covers a destination that is the source. A wrong status is recorded without stopping the
    // test. The row must not be empty, because the failure message reads its first value.
    std::vector<T> operator()(int slot, std::vector<T> values, RvxStatus expected = rvxStsNoError) const {
        EXPECT_EQ(row(slot, values.data(), values.data(), int64_t(values.size())), expected)
            << name << ' ' << slot << " of " << values[0];
        return values;
    }
};

// The slot is used as an index without a check, so it must be 0, 1 or 2.
template <class Row>
Row* bodyOf(const OwnVmDispatch<Row>& record, int slot) {
    return std::array{record.bodyA, record.bodyB, record.bodyC}[slot];
}

// The lambda keeps a reference to the record and looks the body up at each call. The record must
// therefore outlive the Function, and nothing is read from it while the constants below are being
// built.
template <class T>
Function<T> unary(const char* name, const OwnVmDispatch<UnaryMathRow<T>>& record) {
    return {name,
            [&record](int slot, const T* src, T* dst, int64_t len) { return bodyOf(record, slot)(src, dst, len); }};
}

// Makes sincos look like a row with one result: the wanted half goes to dst and the other to a
// scratch buffer. The sine is the first destination and the cosine the second, so Cosine decides
// which of the two is dst.
template <bool Cosine>
RvxStatus oneOfSinCos(int slot, const float* src, float* dst, int64_t len) {
    // Four bytes for each float, and room for at least one float even when len is zero or
    // negative.
    const Buffer other(std::max<int64_t>(len, 1) * 4);
    return bodyOf(kSinCosDispatch_32f, slot)(src, Cosine ? other.data<float>() : dst,
                                             Cosine ? dst : other.data<float>(), len);
}

// The two halves of sincos stand beside the separate sine and cosine because their bits can
// differ: the cosine of the smallest subnormal is 0x3F800000 in slot 0 of cos, but 0x3F7FFFFF in
// slot 0 of sincos.
const Function<float> kExp = unary("exp", kExpDispatch_32f), kLn = unary("ln", kLnDispatch_32f),
                      kSin = unary("sin", kSinDispatch_32f), kCos = unary("cos", kCosDispatch_32f),
                      kBothSin = {"sincos sine", oneOfSinCos<false>}, kBothCos = {"sincos cosine", oneOfSinCos<true>};
const Function<double> kCosOfDoubles = unary("cos 64f", kCosDispatch_64f);

// Draws are made as double and then rounded to T, one call of value for each element in order. The
// default length is odd, so vectors of 2, 4, 8 or 16 lanes leave a tail.
template <class T>
std::vector<T> randomRow(const std::function<double()>& value, size_t length = 10007) {
    std::vector<T> row(length);
    for (T& x : row) x = T(value());
    return row;
}

// Measures each body on the same arguments, with one bound in ulps for each slot. The truth is
// taken of the argument after its rounding to T, so that rounding does not count as an error of
// the row.
template <class T>
void expectAccuracy(const Function<T>& function, long double (*truth)(long double), std::array<double, 3> ulps,
                    double (*argument)()) {
    const auto x = randomRow<T>(argument);
    for (int slot = 0; slot < 3; ++slot) {
        std::vector<T> y(x.size());
        // Warnings such as underflow pass, because some ranges below reach it; a negative status
        // ends this helper, though not the test that called it.
        ASSERT_GE(function.row(slot, x.data(), y.data(), int64_t(x.size())), 0);
        for (size_t i = 0; i < x.size(); ++i)
            ASSERT_LE(ulpsOff(y[i], truth(x[i])), ulps[slot])
                << function.name << ' ' << slot << ' ' << std::hexfloat << x[i];
    }
}

// An error of 2e-4 in units of 2^-24 is about 3355 ulps, which is a relative error between 2e-4
// and 4e-4 depending on the significand. kAnything is too large to reject a finite float result,
// so it leaves a slot unbounded.
constexpr double kTwelveBits = 2e-4 * 0x1p24, kAnything = 1e30;

TEST(MathRows, AreAccurate) {
    // Three ranges with different demands: arguments near zero, nearly the whole range of normal
    // results, and results below the smallest normal float, whose logarithm is about -87.34. Slot
    // 2 has no useful bound in the last range; the known bits show it giving 0 for -88.
    expectAccuracy(kExp, expl, {3.5, 0.6, 2}, [] { return randomIn(-1.0, 1.0); });
    expectAccuracy(kExp, expl, {3.5, 0.6, 128}, [] { return randomIn(-87.3, 88.7); });
    expectAccuracy(kExp, expl, {3.5, 0.51, kAnything}, [] { return randomIn(-104.0, -87.4); });
    // The first range takes in subnormal arguments. The second stays around 1, where ln passes
    // through zero and a small absolute error becomes many ulps.
    expectAccuracy(kLn, logl, {4, 1, 200}, [] { return randomMagnitude(-149, 127); });
    expectAccuracy(kLn, logl, {4, 1, 200}, [] { return randomIn(0.5, 2.0); });
    // Angles stay below 2^14 here, well within the 2^30 up to which trueSine is valid.
    for (const auto& [function, truth] :
         {std::pair{kSin, &trueSin}, {kBothSin, trueSin}, {kCos, trueCos}, {kBothCos, trueCos}}) {
        expectAccuracy(function, truth, {3, 0.7, kTwelveBits}, [] { return eitherSign(randomMagnitude(-10, 14)); });
    }
    // The scalar routines reduce huge arguments in another way, and far more precisely than a float can show.
    const auto huge = [] { return eitherSign(randomMagnitude(30, 127)); };
    // The reference is a double rounded to float only inside ulpsOff, so the scalar routine's own
    // error is negligible beside the 0.7 ulp allowed.
    const auto scalarSin = [](long double x) -> long double { return ownSin_64f(double(x)); };
    const auto scalarCos = [](long double x) -> long double { return ownCos_64f(double(x)); };
    // All three slots share one tight bound for huge angles, unlike the smaller ones, where slot 2
    // may be thousands of ulps off.
    for (const auto& function : {kSin, kBothSin}) expectAccuracy(function, scalarSin, {0.7, 0.7, 0.7}, huge);
    for (const auto& function : {kCos, kBothCos}) expectAccuracy(function, scalarCos, {0.7, 0.7, 0.7}, huge);
    // For slot 2 the bound is 2e-8 * 2^53, about 1.8e8 ulps.
    expectAccuracy(kCosOfDoubles, trueCos, {3.5, 0.52, 2e-8 * 0x1p53},
                   [] { return eitherSign(randomMagnitude(-30, 26)); });
    // Here the reference is itself a rounded double and not a wider value, so a bound of 1 admits
    // the same double or a neighbour.
    expectAccuracy(kCosOfDoubles, scalarCos, {1, 1, 1}, [] { return eitherSign(randomMagnitude(30, 1024)); });
}

TEST(MathRows, GiveTheKnownBitsInEachSlot) {
    // Arguments and results are given as bits. The list may be shorter than three, and then only
    // the first slots are checked: exp of 1 lists slot 0 alone. The values are what each body
    // gives and need not be the nearest float. NaNs keep their sign and payload and gain the quiet
    // bit 0x00400000, so 0xFFA00001 becomes 0xFFE00001.
    const struct {
        const Function<float>& function;
        uint32_t x;
        std::vector<uint32_t> bySlot;
        RvxStatus status = rvxStsNoError;
    } cases[] = {
        {kExp, 0x80000001, {0x3F800000, 0x3F800000, 0x3F800000}},
        {kExp, 0x3F800000, {0x402DF855}},
        {kExp, 0x42B17217, {0x7F7FFF86}},
        {kExp, 0x42B17218, {0x7F800000, 0x7F800000}, rvxStsOverflow},
        {kExp, 0xC2AEAC50, {0x007FFFE7}, rvxStsUnderflow},
        {kExp, 0xC2CFF1B4, {1, 1}, rvxStsUnderflow},
        {kExp, 0xC2CFF1B5, {0, 0}, rvxStsUnderflow},
        {kExp, 0xFF800000, {0, 0, 0}},
        {kExp, 0x7F800000, {0x7F800000, 0x7F800000, 0x7F800000}},
        {kExp, 0xFFA00001, {0xFFE00001, 0xFFE00001, 0xFFE00001}},
        {kLn, 0x3F800000, {0, 0, 0}},
        {kLn, 0x3F000000, {0xBF317218, 0xBF317218, 0xBF317218}},
        {kLn, 0x00000001, {0xC2CE8ED0, 0xC2CE8ED0, 0xC2CE8ED0}},
        {kLn, 0x80000000, {0xFF800000, 0xFF800000}, rvxStsSingularity},
        {kLn, 0x80000001, {0xFFC00000, 0xFFC00000, 0xFFC00000}, rvxStsDomain},
        {kLn, 0x7F800000, {0x7F800000, 0x7F800000, 0x7F800000}},
        {kLn, 0xFFA00001, {0xFFE00001, 0xFFE00001, 0xFFE00001}},
        {kSin, 0x80000000, {0x80000000, 0x80000000, 0x80000000}},
        {kSin, 0x007FFFFF, {0x007FFFFF, 0x007FFFFF, 0x007FFC3D}},
        {kSin, 0xBF800000, {0xBF576AA4, 0xBF576AA4, 0xBF576F3A}},
        {kSin, 0x3FC90FDB, {0x3F7FFFFF, 0x3F800000, 0x3F7FFFE2}},
        {kSin, 0x461C4000, {0xBE9C797D, 0xBE9C797D, 0xBE9C7778}},
        {kSin, 0xC61C4001, {0x3E9CF359, 0x3E9CF359, 0x3E9CF359}},
        {kSin, 0x7F7FFFFF, {0xBF0599B3, 0xBF0599B3, 0xBF0599B3}},
        {kSin, 0x7F800000, {0xFFC00000, 0xFFC00000, 0xFFC00000}, rvxStsDomain},
        {kSin, 0x7FA00000, {0x7FE00000, 0x7FE00000, 0x7FE00000}},
        {kCos, 0x00000001, {0x3F800000, 0x3F800000, 0x3F800000}},
        {kCos, 0x33800000, {0x3F800000, 0x3F800000, 0x3F7FFFD3}},
        {kCos, 0xBF800000, {0x3F0A5140, 0x3F0A5141, 0x3F0A534C}},
        {kCos, 0x40490FDB, {0xBF7FFFFF, 0xBF800000, 0xBF7FFFD3}},
        {kCos, 0xBFC90FDB, {0xB33BBD2E, 0xB33BBD2E, 0xB33BB7AB}},
        {kCos, 0x56371FA0, {0x3EB3A621, 0x3EB3A621, 0x3EB3A621}},
        {kBothSin, 0x40490FDB, {0xB3BBBD2E, 0xB3BBBD2E, 0xB3BBB7AB}},
        {kBothSin, 0xFF7FFFFF, {0x3F0599B3, 0x3F0599B3, 0x3F0599B3}},
        {kBothCos, 0x80000000, {0x3F800000, 0x3F800000, 0x3F800000}},
        {kBothCos, 0x00000001, {0x3F7FFFFF, 0x3F800000, 0x3F7FFFE2}},
        {kBothCos, 0xBF800000, {0x3F0A5140, 0x3F0A5141, 0x3F0A534D}},
        {kBothCos, 0x461C4000, {0xBF73C074, 0xBF73C074, 0xBF73BB60}},
        {kBothCos, 0x56371FA0, {0x3EB3A622, 0x3EB3A622, 0x3EB3A622}},
        {kBothCos, 0xFF800000, {0xFFC00000, 0xFFC00000, 0xFFC00000}, rvxStsDomain},
        {kBothCos, 0x7F800001, {0x7FC00001, 0x7FC00001, 0x7FC00001}},
    };
    // Each case is a row of one element. Comparing bits tells -0 from 0 and lets NaNs be compared
    // at all.
    for (const auto& c : cases)
        for (int slot = 0; slot < int(c.bySlot.size()); ++slot)
            EXPECT_EQ(bitsOf(c.function(slot, {floatOf(c.x)}, c.status)[0]), c.bySlot[slot])
                << c.function.name << ' ' << slot << std::hex << ' ' << c.x;

    // The argument comes first, then the results of slots 0, 1 and 2. At 8388608, which is 2^23,
    // the slots still differ; for the larger arguments listed they agree in every bit.
    const double cosines[][4] = {{1e-17, 1, 1, 1},
                                 {1e-8, 0.9999999999999999, 1, 0.9999999999999952},
                                 {-1, 0.5403023058681397, 0.5403023058681398, 0.5403023086701383},
                                 {8388608, -0.9017546737587593, -0.9017546737587593, -0.9017546731800687},
                                 {8388610, -0.017779823235824894, -0.017779823235824894, -0.017779823235824894},
                                 {-1e300, -0.5753861119575491, -0.5753861119575491, -0.5753861119575491}};
    for (const auto& row : cosines)
        for (int slot = 0; slot < 3; ++slot)
            EXPECT_EQ(kCosOfDoubles(slot, {row[0]})[0], row[slot + 1]) << row[0] << ' ' << slot;
    // Infinity gives a NaN and the domain warning, and the NaN after it neither clears nor
    // replaces that warning.
    EXPECT_EQ(bitsOf(kCosOfDoubles(0, {math::kInfinity<double>, NAN}, rvxStsDomain)[0]), 0xFFF8000000000000U);
}

/// The bits of a row in one number. The digests below were recorded from the rows themselves, on the inputs that the
/// tests draw from the fixed random sequence, in builds whose tests of accuracy and of known bits above passed: they are
/// no independent reference, but they hold every bit that those tests let through, on every back end and platform. A
/// changed digest means that some result or status moved, or that a test draws its inputs differently. Where the rows
/// were changed to give other bits on purpose, check the new results against the tests above and record the new digest
/// with the reason; anywhere else it is a fault.
template <class T>
uint64_t digest(const std::vector<T>& row) {
    // A polynomial in 1000003 modulo 2^64, so the order of the elements counts: bits {1, 2} give
    // 1000005, while {2, 1} give 2000007.
    uint64_t sum = 0;
    for (const auto value : row) sum = sum * 1000003 + bitsOf(value);
    return sum;
}

/// The rows that exports use are defined to the bit, which no bound on the error can check. These digests were taken
/// when the rows agreed with plain scalar versions of their steps.
TEST(MathRows, KeepTheirBits) {
    randomState = 0;  // the digests are of these values, whatever seed a run takes
    const auto argument = [] { return eitherSign(randomMagnitude(-4, 6)); };
    // Declarators are evaluated from left to right, so x takes the first stretch of the sequence,
    // y the next and positive the third. Reordering them or changing a length changes the digests.
    const auto x = randomRow<float>(argument), y = randomRow<float>(argument),
               positive = randomRow<float>([] { return randomMagnitude(-2, 2); });
    std::vector<float> first(x.size()), second(x.size());
    const auto length = int64_t(x.size());
    // The call that fills first is the argument, so it has finished before the body reads first.
    // Adding the status makes a changed warning fail as well.
    const auto digestAfter = [&](RvxStatus status) { return digest(first) + status; };

    EXPECT_EQ(digestAfter(ownsExp_32f(x.data(), first.data(), length)), 0xA62CDCB3DF89F6FDU);
    EXPECT_EQ(digestAfter(ownsLn_32f(positive.data(), first.data(), length)), 0xBA25B93D8DB97CC3U);
    EXPECT_EQ(digestAfter(ownsSin_32f(x.data(), first.data(), length)), 0x723B740480C9F4BEU);
    EXPECT_EQ(digestAfter(ownsSinSlotB_32f(x.data(), first.data(), length)), 0x2366C31300E8474AU);
    EXPECT_EQ(digestAfter(ownsCosSlotB_32f(x.data(), first.data(), length)), 0xA604CAEE0348145DU);
    EXPECT_EQ(digestAfter(ownsAtan2_32f(y.data(), x.data(), first.data(), length)), 0x186F279428E6182EU);
    EXPECT_EQ(digestAfter(ownsSinCos_32f(x.data(), first.data(), second.data(), length)), 0xDE0282380BE5698EU);
    // The cosines of the sincos call above; its status is already in the digest of the sines.
    EXPECT_EQ(digest(second), 0x895EC37F9AE498E2U);
    // Drawn after the three float rows, so it continues their sequence, and computed in place.
    auto doubles = randomRow<double>(argument);
    ASSERT_EQ(ownsCos_64f(doubles.data(), doubles.data(), length), rvxStsNoError);
    EXPECT_EQ(digest(doubles), 0x5C0F3A54F31D482BU);
}

/// Every binade, the subnormals that take the special routine, and each kind of special value, through all three bodies
/// of ln: a change to their steps that moves any bit of a result or of the status fails here.
TEST(MathRows, LnKeepsItsBitsInEveryBody) {
    randomState = 0;
    auto x = randomRow<float>([] { return randomMagnitude(-149, 128); });
    const float kSpecials[] = {0.0F, -0.0F, -1.0F,     -INFINITY, INFINITY,
                               NAN,  -NAN,  0x1p-149F, 0x1p-126F, 0x1.fffffep127F};
    // Replaces every 61st element, going round the ten specials: index 0 gets 0, 61 gets -0, and
    // 610 gets 0 again. As 61 is odd, the specials fall into different lanes instead of always the
    // same one.
    for (size_t i = 0; i < x.size(); i += 61) x[i] = kSpecials[i / 61 % std::size(kSpecials)];
    // One digest for each slot, since the bodies round differently.
    const uint64_t kDigests[] = {0xC91CA8C8AC0CABF6U, 0xD51E79B6DE76A244U, 0x588C911A4E4C2F71U};
    for (int slot = 0; slot < 3; ++slot) {
        std::vector<float> y(x.size());
        // Calls the body directly because the status is not compared with an expected one but goes
        // into the digest.
        const RvxStatus status = bodyOf(kLnDispatch_32f, slot)(x.data(), y.data(), int64_t(x.size()));
        EXPECT_EQ(digest(y) + uint64_t(status), kDigests[slot]) << slot;
    }
}

TEST(MathRows, Atan2IsAccurateAtEveryMagnitude) {
    // With reach 2 both operands lie between 1/4 and 4, so the ratios stay moderate. With 149 they
    // run from subnormals to large values, the ratio itself can overflow or vanish, and the row
    // must still return no warning.
    for (const int reach : {2, 149}) {
        const auto argument = [reach] { return eitherSign(randomMagnitude(-reach, std::min(reach, 127))); };
        const auto y = randomRow<float>(argument), x = randomRow<float>(argument);
        for (int slot = 0; slot < 3; ++slot) {
            // The abscissas are overwritten by the angles, which covers a destination that is the
            // second source. The reference therefore reads x, which stays intact.
            std::vector<float> angle = x;
            ASSERT_EQ(bodyOf(kAtan2Dispatch_32f, slot)(y.data(), angle.data(), angle.data(), int64_t(x.size())),
                      rvxStsNoError);
            for (size_t i = 0; i < x.size(); ++i)
                ASSERT_LE(ulpsOff(angle[i], atan2l(y[i], x[i])), (std::array{4.0, 1.0, 2.3e-4 * 0x1p24}[slot]))
                    << slot << ' ' << y[i] << ' ' << x[i];
        }
    }
}

TEST(MathRows, Atan2OfZerosInfinitiesAndNans) {
    constexpr uint32_t kMinus = 0x80000000, kOne = 0x3F800000, kInf = 0x7F800000, kPi = 0x40490FDB,
                       kHalfPi = 0x3FC90FDB;
    // Each case is y, x and the angle, as bits that all three slots must give. Signs of zero
    // count: y of -1 over x of -0 gives minus half pi. Of two NaNs the one in y wins, made quiet:
    // 0x7F812345 becomes 0x7FC12345.
    const uint32_t cases[][3] = {
        {0, 0, 0},
        {kMinus, 0, kMinus},
        {0, kMinus, kPi},
        {kMinus, kMinus, kMinus | kPi},
        {0, kOne, 0},
        {kMinus, kMinus | kOne, kMinus | kPi},
        {kOne, 0, kHalfPi},
        {kMinus | kOne, kMinus, kMinus | kHalfPi},
        {1, kMinus, kHalfPi},
        {0, kMinus | 1, kPi},
        {kInf, 0, kHalfPi},
        {kInf, kInf, 0x3F490FDB},
        {kInf, kMinus | kInf, 0x4016CBE4},
        {kMinus | kOne, kInf, kMinus},
        {kMinus | 1, kOne, kMinus | 1},
        {0x7F812345, 0xFFC54321, 0x7FC12345},
        {0, 0xFF812345, 0xFFC12345},
    };
    for (int slot = 0; slot < 3; ++slot) {
        // Both operands are copies, so writing the angle over y leaves the table alone.
        const auto angleOf = [slot](float y, float x) {
            EXPECT_EQ(bodyOf(kAtan2Dispatch_32f, slot)(&y, &x, &y, 1), rvxStsNoError);
            return bitsOf(y);
        };
        for (const auto& [y, x, angle] : cases)
            EXPECT_EQ(angleOf(floatOf(y), floatOf(x)), angle) << slot << std::hex << ' ' << y << ' ' << x;
        // Equal finite operands are kept out of the table because the slots differ here, while two
        // infinities give 0x3F490FDB in each.
        EXPECT_EQ(angleOf(1, 1), (std::array{0x3F490FDAU, 0x3F490FDBU, 0x3F49153EU}[slot]));
    }
}

TEST(MathRows, ReturnTheWarningOfTheLastSpecialElement) {
    // 35 is 32 + 3, so vectors of 4, 8, 16 or 32 lanes leave a partly filled last one.
    std::vector<float> row(35, 1);
    kLn(0, row);  // the idle lanes of the tail hold zeros
    // The zero at 3 asks for the singularity warning and the -1 at 20 for the domain warning,
    // which is later and wins. The NaN at 34 is later still but raises no warning.
    row[3] = 0, row[20] = -1, row[34] = NAN;
    kLn(0, row, rvxStsDomain);
    // The zero now follows the -1, so slot 1 must report the singularity instead.
    row[21] = 0;
    kLn(1, row, rvxStsSingularity);
    // Slot 2 has no warning for a zero, so on the same row the -1 still decides.
    kLn(2, row, rvxStsDomain);
    // The two calls hold the same values in another order, so position decides the status and not
    // how severe it is.
    kExp(0, {100, 1, -200}, rvxStsUnderflow);
    kExp(1, {-200, 100, 1}, rvxStsOverflow);
    // Slot 2 reports neither overflow nor underflow, and flushes exp(-88), which is subnormal, to
    // 0.
    EXPECT_EQ(kExp(2, {100, -88, 0.693147182F}), (std::vector<float>{INFINITY, 0, 2}));
}

TEST(MathRows, AnElementDependsOnNothingButItself) {
    for (const auto& function : {kExp, kLn, kSin, kCos, kBothSin, kBothCos})
        for (int slot = 0; slot < 3; ++slot) {
            // The width of 53 leaves a tail of 5 after vectors of 16 lanes, so both whole vectors
            // and the tail meet awkward values.
            const Image<float> src({.width = 53, .height = 1, .oddBytes = 1}, 1, hostileValue<float>), dst(src.shape);
            ASSERT_GE(function.row(slot, src.data(), dst.data(), src.width()), 0);
            // The expected value is the same function applied in place to a row of one, so a
            // neighbour that leaks into a result shows up.
            expectPixels(function.name, dst, [&](int x, int, int) {
                float alone = src(x, 0);
                function.row(slot, &alone, &alone, 1);
                return alone;
            });
        }
}

/// Fails at the first element whose bits differ from those of the default call.
template <class T>
void expectSameBits(const char* name, int slot, CallerMode mode, const std::vector<T>& expected,
                    const std::vector<T>& actual, const std::vector<T>& x) {
    for (size_t i = 0; i < x.size(); ++i)
        ASSERT_EQ(bitsOf(actual[i]), bitsOf(expected[i]))
            << name << ' ' << slot << ", " << nameOf(mode) << ", of " << std::hexfloat << x[i];
}

/// Reductions, table entries and subnormal values come out as at the defaults, and so does every other step.
TEST(MathRows, GiveTheBitsOfTheDefaultsInEveryCallerMode) {
    // Odd again, for a tail. The inputs are drawn once, before the loops, so that every slot and
    // mode sees the same rows.
    constexpr size_t kLength = 1003;
    const auto angles = randomRow<float>([] { return eitherSign(randomMagnitude(-149, 24)); }, kLength);
    // Reaches past both ends, so underflow, normal results and overflow all occur.
    const auto exponents = randomRow<float>([] { return randomIn(-105.0, 90.0); }, kLength);
    const auto positive = randomRow<float>([] { return randomMagnitude(-149, 128); }, kLength);
    const auto ordinates = randomRow<float>([] { return eitherSign(randomMagnitude(-149, 127)); }, kLength);
    const auto doubles = randomRow<double>([] { return eitherSign(randomMagnitude(-40, 40)); }, kLength);
    const std::pair<const Function<float>&, const std::vector<float>&> cases[] = {
        {kExp, exponents}, {kLn, positive}, {kSin, angles}, {kCos, angles}, {kBothSin, angles}, {kBothCos, angles}};
    for (int slot = 0; slot < 3; ++slot) {
        // The first lambda computes a row and its status in whatever mode is set; the second
        // compares that pair with the one from the defaults. x may be a row of float or double,
        // and y takes its type.
        const auto inEveryMode = [&](const char* name, const auto& x, auto row) {
            expectTheDefaultsInEveryMode(
                [&] {
                    std::remove_cvref_t<decltype(x)> y(kLength);
                    const RvxStatus status = row(x.data(), y.data());
                    return std::pair{status, y};
                },
                [&](CallerMode mode, const auto& got, const auto& expected) {
                    // The status has to agree too: a mode must not turn a warning on or off.
                    EXPECT_EQ(got.first, expected.first) << name << ' ' << slot << ", " << nameOf(mode);
                    expectSameBits(name, slot, mode, expected.second, got.second, x);
                });
        };
        for (const auto& [function, x] : cases)
            inEveryMode(function.name, x,
                        [&](const float* src, float* dst) { return function.row(slot, src, dst, kLength); });
        inEveryMode("cos 64f", doubles,
                    [&](const double* src, double* dst) { return bodyOf(kCosDispatch_64f, slot)(src, dst, kLength); });
        // The ordinates are y and the angles serve as x, so both operands vary in sign and reach
        // the subnormals.
        inEveryMode("atan2", ordinates, [&](const float* y, float* dst) {
            return bodyOf(kAtan2Dispatch_32f, slot)(y, angles.data(), dst, kLength);
        });
    }
}

TEST(MathRows, TestTheLengthBeforeThePointers) {
    float x = 1;
    // Everything is wrong in this call, and the bad size is what must be reported.
    EXPECT_EQ(ownsExp_32f(nullptr, nullptr, 0), rvxStsBadSize);
    EXPECT_EQ(ownsExp_32f(nullptr, &x, 1), rvxStsNullPointer);
    EXPECT_EQ(ownsExp_32f(&x, nullptr, 1), rvxStsNullPointer);
    EXPECT_EQ(ownsAtan2_32f(&x, nullptr, &x, 1), rvxStsNullPointer);
    EXPECT_EQ(ownsSinCos_32f(&x, &x, nullptr, 1), rvxStsNullPointer);
    // x was a destination in some of the failing calls, and none of them may have written to it.
    EXPECT_EQ(x, 1);
}

TEST(MathRows, DeliverNoExceptionAndLeaveNoFlag) {
    // Runs exp on a row that overflows, underflows and holds a signaling NaN, with the register
    // set to before. The return value is read before the scope ends, so it shows what the row left
    // behind.
    const auto registerAfter = [](uint32_t before) {
        const FloatScope scope(before, mxcsr::kAll);
        float row[] = {100, -200, 1, floatOf(0x7FA00000)};
        ownsExp_32f(row, row, 4);
        return ownGetMxcsr();
    };
    // Only the flag is set here, so the mask bits of MXCSR are clear and an exception raised under
    // the caller's setting would trap. The register must come back unchanged.
    EXPECT_EQ(registerAfter(mxcsr::kDivideByZeroFlag), mxcsr::kDivideByZeroFlag);
    // Starting from the defaults with kUp, the expected register keeps both, has bit 0x20 set and
    // no longer holds the divide-by-zero flag.
    EXPECT_EQ(registerAfter(mxcsr::kDefault | mxcsr::kDivideByZeroFlag | mxcsr::kUp),
              mxcsr::kDefault | mxcsr::kUp | 0x20);

    std::feclearexcept(FE_ALL_EXCEPT);
    float y = floatOf(1), x = 3;  // underflows on the x87 unit
    ownsAtan2_32f(&y, &x, &y, 1);
    // The exception flags sit in the same low bits of the x87 status word and of MXCSR, so one
    // mask serves both.
    EXPECT_EQ(ownGetFpuStatus() & mxcsr::kFlags, 0U);
}

}  // namespace
}  // namespace rvx::test
