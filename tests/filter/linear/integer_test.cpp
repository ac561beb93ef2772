// Integer kernels, against each way of dividing done in 64 bits.
#include "harness.h"

namespace rvx::test {
namespace {

struct Division {
    int64_t sum, divisor, offset;
    RvxRoundMode mode;

    // Zero stands both for a divisor of 1 and for one that is no positive power of two: 8 gives 3,
    // while 1, 6 and -8 give 0. `exact` therefore tests for 1 separately.
    int shift() const {
        return divisor > 0 && std::has_single_bit(uint64_t(divisor)) ? std::countr_zero(uint64_t(divisor)) : 0;
    }
    long double trueQuotient() const { return (long double)sum / divisor; }

    // A power of two above 1 rounds ties to even whatever control is set; other divisors follow
    // the control in force, both in the product and in the rounding. The offset is added last.
    long double fast(float reciprocal) const {
        return offset + (shift() ? roundBy(rvxRndNear, trueQuotient()) : std::nearbyint(float(sum) * reciprocal));
    }

    // The reciprocal is worked out here, under the control in force, unlike the one handed to
    // `fast`. Toward zero, 1 / 3 becomes 0.33333331, so a sum of 255 gives 84.99999 and then 84.
    long double fused() const { return std::nearbyint(std::fma(float(sum), 1 / float(divisor), float(offset))); }

    long double exact(float roundedDivisor, bool mayShift) const {
        const auto d = int64_t(roundedDivisor);
        const float reciprocal = 1 / roundedDivisor, product = float(sum) * reciprocal;
        const auto q = int64_t(product);
        const bool shifts = mayShift && (shift() || d == 1);
        // With the control toward zero, 255 * (1 / 3) falls just short and q is 84; since 84 * 3 +
        // 3 is 255, one is added to make 85. A shift rounds down instead: -3 >> 1 is -2.
        if (mode == rvxRndZero) return offset + (shifts ? sum >> shift() : q + (sum == q * d + d));
        if (shifts || (d < 0 && d % 2 == 0))
            return offset + (mode == rvxRndNear ? roundBy(mode, trueQuotient()) : std::floor(trueQuotient() + 0.5L));
        // For sum = 15 and d = 6, q is 2. The near mode asks whether 15 > 15 and keeps 2, the
        // financial one whether 15 > 14 and gives 3. With sum = 9, q is 1 and odd, so the near
        // mode asks whether 9 > 8 and gives 2.
        if (d % 2 == 0) return offset + q + (sum > q * d + d / 2 - (mode == rvxRndNear ? q & 1 : 1));
        // An odd divisor leaves no ties to settle. In the financial mode the conversion cuts
        // toward zero, so -3 / 1 becomes -2.5 and then -2.
        return offset + int64_t(mode == rvxRndNear ? std::nearbyint(product) : std::fma(float(sum), reciprocal, 0.5f));
    }
};

template <class T>
T expected(const Window<T>& window, const Call<Rvx16s>& call) {
    const auto [kw, kh] = call.size;
    const int width = window.region.width, channels = window.channels;
    Division by{0, call.divisor, call.offset, call.mode & 3};
    int64_t weight = 0;
    bool extreme = false;
    for (int i = 0; i < kw * kh; ++i) {
        by.sum += call.kernel[i] * window.at(i / kw, i % kw);
        weight += std::abs(call.kernel[i]);
        extreme |= call.kernel[i] == 32767 || call.kernel[i] == -32768;
    }
    // Rounded to nearest even when the caller's control differs. A divisor of (1 << 25) + 1
    // becomes 1 << 25 here, so a sum of 2^25 gives 1 and not 0.
    const float divisor = under(FE_TONEAREST, [&] { return float(by.divisor); });
    const float reciprocal = under(FE_TONEAREST, [&] { return 1 / divisor; });
    const bool accurate = call.mode & rvxRndAccurateFlag, exact = accurate || by.mode == rvxRndFinancial;
    const int control = by.mode == rvxRndZero   ? FE_TOWARDZERO
                        : by.mode == rvxRndNear ? FE_TONEAREST
                                                : call.callerRounding;

    if (sizeof(T) == 2) {
        // Up to a weight of 65534 a sum stays below 2^31 in size: 65534 * 32768 = 2,147,418,112.
        // Heavier kernels are modelled by the unrounded divisor.
        if (width < 16 || extreme || weight > 65534) return saturated<T>(roundBy(by.mode, by.trueQuotient()));
        if (exact) return saturated<T>(roundBy(by.mode, (long double)by.sum / divisor));
        return saturated<T>(under(control, [&] { return by.fast(reciprocal); }));
    }
    // This path sets no control, so the caller's applies even in the zero and near modes. One
    // column needs 16 values across: with three channels 6 pixels suffice, but not 5.
    if (kw == 1 ? kh >= 3 && width * channels >= 16 : kh == 1)
        return saturated<T>(accurate ? by.exact(divisor, false) : by.fast(reciprocal));
    if (kw > 1 && !extreme && (channels == 1 || (kw >= 3 && width >= (channels == 3 ? 5 : 4)))) {
        return saturated<T>(under(control, [&] {
            return exact ? by.exact(divisor, true) : channels == 1 ? by.fused() : by.fast(reciprocal);
        }));
    }
    // The offset, times the divisor, joins the sum before the rounding to an integer: sum 1,
    // divisor 2 and offset 1 give 3 / 2 and so 2 in the near mode, where `fast` gives 0 + 1 = 1.
    const float offset = under(FE_TONEAREST, [&] { return float(by.offset * by.divisor); });
    return saturated<T>(roundBy(by.mode, (long double)(float(by.sum) + offset) / by.divisor));
}

template <class T>
bool checkIntegers(const Export<T>& filter, const Call<Rvx16s>& call,
                   const std::type_identity_t<std::function<T()>>& pixel = randomValue<T>) {
    return check(filter, call, pixel, [&](const Window<T>& window) { return expected(window, call); });
}

/// Coefficients from -magnitude / 2 to magnitude, which lean toward the divisor's sign.
Call<Rvx16s> randomIntegerCall(RvxiSize roi, RvxiSize size, int magnitude, int divisor) {
    auto call = randomCall<Rvx16s>(roi, size);
    for (Rvx16s& coefficient : call.kernel) coefficient = randomIn(-magnitude / 2, magnitude) * (divisor < 0 ? -1 : 1);
    call.divisor = divisor;
    call.mode += oneOf<int>({0, rvxRndAccurateFlag});
    return call;
}

TEST(IntegerFilter, Divides8uSumsAsKernelAndRegionSay) {
    for (const auto& filter : k8u)
        for (const RvxiSize size : {RvxiSize{1, 1}, {1, 2}, {1, 3}, {2, 1}, {5, 1}, {2, 2}, {3, 3}, {4, 2}, {5, 6}})
            for (const int divisor : {1, 2, 3, 6, 8, 25, -1, -4, -6, -7})
                for (const int width : {3, 4, 5, 6, oneOf({15, 16}), oneOf({16, 67})}) {
                    auto call = randomIntegerCall({width, width < 16 ? 3 : 8}, size, divisor % 3 ? 2 : 3, divisor);
                    call.offset = oneOf({0, 1, 100, -50});
                    if (randomIn(0, 15) == 0) call.kernel[0] = oneOf({32767, 32766, -32767, -32768});
                    ASSERT_TRUE(checkIntegers(filter, call, [] { return Rvx8u(randomIn(0, 40)); }));
                }
}

TEST(IntegerFilter, Divides16sSumsAsKernelAndRegionSay) {
    for (const RvxiSize size : {RvxiSize{3, 2}, {4, 3}, {5, 5}})
        for (const int divisor : {1, 2, 6, 25, -1, -8, 65536, 100'001, (1 << 25) + 1})
            for (const int magnitude : {3, 3000, 32767})
                for (const int width : {15, 16, 18, 71})
                    ASSERT_TRUE(checkIntegers(k16s[0], randomIntegerCall({width, 8}, size, magnitude, divisor)));
}

TEST(IntegerFilter, CoversRowsOfSeveralTiles) {
    checkIntegers(k8u[1], randomIntegerCall({701, 7}, {3, 3}, 9, 31));
    checkIntegers(k16s[0], randomIntegerCall({1101, 7}, {3, 3}, 32767, 65536));
}

TEST(IntegerFilter, NothingWrapsAt32Bits) {
    for (const auto& filter : k8u) {
        for (const RvxiSize size : {RvxiSize{2, 1}, {1, 2}, {3, 3}, {30, 20}, {600, 1}, {1, 600}})
            for (const int divisor : {1, -1, 6, 1 << 24, 10'000'001, -9'999'998, INT32_MAX, INT32_MIN}) {
                auto call = randomIntegerCall({16, 1}, size, 0, divisor);
                // Stops at 32766 to keep clear of the extreme values. 600 such coefficients times
                // 255 can reach 5,013,198,000, which is past 32 bits.
                for (Rvx16s& coefficient : call.kernel) coefficient = randomIn(0, 32766) * (divisor < 0 ? -1 : 1);
                call.offset = oneOf({0, 7, 100, INT32_MAX, INT32_MIN});
                ASSERT_TRUE(checkIntegers(filter, call, [] { return Rvx8u(randomIn(200, 255)); }));
            }
    }
}

TEST(IntegerFilter, SurvivesRandomCallsWithExtremeDivisorsAndOffsets) {
    const auto extreme = [] { return oneOf({randomValue<int>(), randomIn(-300, 300), INT32_MAX - randomIn(0, 600)}); };
    for (int i = 0; i < 240; ++i) {
        const bool is16s = i % 4 == 3;
        const RvxiSize size{randomIn(is16s ? 3 : 1, 6), randomIn(is16s ? 2 : 1, 5)};
        // The `| 1` makes the divisor odd, so it cannot be zero.
        auto call = randomIntegerCall(randomRoi(), size, oneOf({1, 50, 32767}), randomIn(0, 1) ? extreme() | 1 : 16);
        // The model's 16-bit branch leaves the offset out where it divides by `trueQuotient`, so
        // 16s calls get none.
        call.offset = is16s ? 0 : randomIn(0, 1) * extreme();
        ASSERT_TRUE(is16s ? checkIntegers(k16s[0], call) : checkIntegers(k8u[i % 4], call));
    }
}

TEST(IntegerFilter, GivesValuesWorkedByHand) {
    const auto test = []<class T>(const Export<T>& filter, RvxiSize size, int width, std::vector<Rvx16s> kernel,
                                  int pixel, int divisor, RvxRoundMode mode, int offset, int result) {
        // Padding with zeros makes {1} weigh the window's first pixel alone, so the sum is that
        // pixel times the coefficient.
        kernel.resize(size.width * size.height);
        check(
            filter, Call<Rvx16s>{{width, 1}, size, kernel, rvxBorderInMem, mode, divisor, offset},
            [=] { return T(pixel); }, [=](const Window<T>&) { return T(result); });
    };
    test(k8u[0], {3, 3}, 16, {1}, 255, 3, rvxRndZero, 0, 84);  // the reciprocal is rounded toward zero
    test(k8u[0], {1, 3}, 15, {1}, 5, 2, rvxRndFinancial, 0, 3);
    test(k8u[0], {1, 3}, 16, {1}, 5, 2, rvxRndFinancial, 0, 2);
    test(k8u[1], {3, 3}, 4, {1}, 1, 2, rvxRndNear, 1, 2);  // the offset comes before the rounding
    test(k8u[1], {3, 3}, 5, {1}, 1, 2, rvxRndNear, 1, 1);  // and after it
    test(k8u[2], {3, 1}, 4, {-1}, 3, 1, rvxRndFinancial + rvxRndAccurateFlag, 10, 8);
    // -9 / 3 comes out as -2, because the correction in `exact` looks one step up only; 10 - 2 is
    // 8.
    test(k8u[2], {3, 3}, 4, {-1}, 9, 3, rvxRndZero + rvxRndAccurateFlag, 10, 8);
    test(k8u[0], {3, 3}, 4, {-1}, 15, -6, rvxRndFinancial, 0, 3);
    test(k8u[0], {1, 1}, 1, {1}, 1, -1, rvxRndZero, INT32_MAX, 255);
    test(k8u[0], {2, 2}, 16, {1}, 255, 1, rvxRndNear, INT32_MAX - 258, 255);  // the total rounds up to 2^31
    test(k8u[0], {15, 20}, 16, std::vector<Rvx16s>(300, 32766), 255, 1, rvxRndNear, 0, 255);
    test(k16s[0], {3, 2}, 16, {1}, 25, 25, rvxRndZero, 0, 0);
    test(k16s[0], {3, 2}, 16, {1}, -3, 2, rvxRndZero, 0, -2);
    test(k16s[0], {3, 2}, 15, {1}, -3, 2, rvxRndZero, 0, -1);
    test(k16s[0], {3, 2}, 16, {2048}, 16384, (1 << 25) + 1, rvxRndZero + rvxRndAccurateFlag, 0, 1);  // a float divisor
    // The weight is 65534, the most that still goes to `fast`, and 2,147,352,578 / 2^20 = 2047.875
    // gives 2048.
    test(k16s[0], {3, 2}, 16, {32766, 32766, 2}, 32767, 1 << 20, rvxRndNear, 0, 2048);
}

}  // namespace
}  // namespace rvx::test
