// ln x over rows of floats.
#include "core/math/polynomial.h"
#include "core/math/row_frame.h"
#include "core/math/tables.h"

namespace rvx {
namespace {

using namespace math;

// ln(1 + f) / f as polynomials, highest power first. The 16 columns belong to the first four fraction bits of 1 + f.
alignas(64) constexpr uint32_t kPiecesA[4][16] = {
    {0xBE6831EF, 0xBE40408E, 0xBE20CE25, 0xBE07BB45, 0xBDE70571, 0xBDC611F1, 0xBDAAF886, 0xBD947E78, 0xBF15EE8D,
     0xBF040BD7, 0xBEE9B172, 0xBECFB3F7, 0xBEB95BAB, 0xBEA60C13, 0xBE9546FB, 0xBE86A5E0},
    {0x3EAA36BB, 0x3EA68B39, 0x3EA0B403, 0x3E99B179, 0x3E922487, 0x3E8A71E0, 0x3E82D7C6, 0x3E76F776, 0x3E4684FE,
     0x3E758F3D, 0x3E8BEA95, 0x3E982131, 0x3EA088C4, 0x3EA5FC8D, 0x3EA9260B, 0x3EAA88FA},
    {0xBEFFFE93, 0xBEFFC28B, 0xBEFF0773, 0xBEFDB76B, 0xBEFBD4FB, 0xBEF96E20, 0xBEF69561, 0xBEF35E29, 0xBF060F28,
     0xBF037AC6, 0xBF01DE22, 0xBF00E8DA, 0xBF0061A0, 0xBF001FA4, 0xBF0005F1, 0xBF00001B},
    {0x3F800000, 0x3F7FFF55, 0x3F7FFB64, 0x3F7FF0DB, 0x3F7FDCBC, 0x3F7FBCB5, 0x3F7F8F2C, 0x3F7F532C, 0x3F7FA089,
     0x3F7FD0DC, 0x3F7FEAC4, 0x3F7FF79D, 0x3F7FFD4C, 0x3F7FFF62, 0x3F7FFFEF, 0x3F800000},
};
alignas(64) constexpr uint32_t kPiecesC[3][16] = {
    {0x3E9F5A07, 0x3E8B868E, 0x3E760E62, 0x3E5A55A8, 0x3E42D74F, 0x3E2EC63A, 0x3E1D832D, 0x3E0E9119, 0x3F1B0F68,
     0x3F0DDD15, 0x3F0236CB, 0x3EEFC41F, 0x3EDD5D70, 0x3ECCE9A0, 0x3EBE25FA, 0x3EB0DA76},
    {0xBEFFBD9F, 0xBEFD4C8B, 0xBEF93411, 0xBEF4074E, 0xBEEE2C74, 0xBEE7EAF9, 0xBEE17501, 0xBEDAEDBB, 0xBEDABF99,
     0xBEE64FD3, 0xBEEF101A, 0xBEF5881B, 0xBEFA2464, 0xBEFD3C5F, 0xBEFF16CA, 0xBEFFED39},
    {0x3F800000, 0x3F7FF60F, 0x3F7FD55A, 0x3F7F9762, 0x3F7F39E1, 0x3F7EBCF6, 0x3F7E221C, 0x3F7D6B86, 0x3F80C697,
     0x3F80757F, 0x3F8040E0, 0x3F802072, 0x3F800DF1, 0x3F80049C, 0x3F8000DF, 0x3F800000},
};

/// The lanes of a pass of the piecewise bodies: their tables are looked up 32 indices at a time.
constexpr int kPieceLanes = 2 * simd::kLanes<float>;

/// x = mantissa * 2^exponent, with the exponent still in the place of its field.
template <int N>
struct Decomposed {
    simd::Vec<float, N> mantissa;
    simd::Vec<int32_t, N> exponentField;

    /// exponent * factor, rounded once: the field converts exactly, and the power of two that undoes its place is exact.
    RVX_INLINE simd::Vec<float, N> exponentTimes(float factor) const {
        return simd::convert<float>(exponentField) * (factor * 0x1p-23F);
    }
};

/// Splits x * 2^scale, for a positive normal x, so that the mantissa lies in [lowest, 2 * lowest).
template <int N>
RVX_INLINE Decomposed<N> decompose(simd::Vec<float, N> x, int scale, float lowest) {
    // Taking the exponent's part of the offset from x leaves its fraction on top of `lowest`, with one constant fewer.
    const auto exponentField = simd::bitCast<int32_t>((bitsOf(x) - bitsOf(lowest)) & ~kFractionMask<float>);
    return {simd::bitCast<float>(bitsOf(x) - simd::bitCast<uint32_t>(exponentField)),
            exponentField + scale * (1 << kFractionWidth<float>)};
}

/// For each power of a piecewise polynomial, the largest of its coefficients if all lie less than 2^16 below it, else 0.
/// Such a power is looked up as the distances below that top: their two high bytes are zero, and need no look-up.
template <const auto& Pieces>
constexpr auto kTops = [] {
    std::array<uint32_t, std::size(Pieces)> tops{};
    for (size_t k = 0; k < std::size(Pieces); ++k) {
        const auto [lowest, highest] = std::ranges::minmax(Pieces[k]);
        tops[k] = highest - lowest < 0x10000 ? highest : 0;
    }
    return tops;
}();

template <const auto& Pieces>
constexpr auto kLookedUp = [] {
    std::array<std::array<uint32_t, 16>, std::size(Pieces)> entries{};
    for (size_t k = 0; k < std::size(Pieces); ++k)
        for (int i = 0; i < 16; ++i) entries[k][i] = kTops<Pieces>[k] ? kTops<Pieces>[k] - Pieces[k][i] : Pieces[k][i];
    return entries;
}();

template <const auto& Pieces>
struct Piecewise {
    template <int N>
    RVX_INLINE simd::Vec<float, N> operator()(simd::Vec<float, N> x, int scale) const {
        const auto parts = decompose(x, scale, 0.75F);
        const auto f = parts.mantissa - 1;
        const auto entries = simd::permuteTables<kLookedUp<Pieces>>(bitsOf(parts.mantissa) >> 19);
        const auto coefficient = [&](auto k) RVX_INLINE_LAMBDA {
            constexpr uint32_t kTop = kTops<Pieces>[decltype(k)::value];
            if constexpr (kTop != 0) return simd::bitCast<float>(simd::Vec<uint32_t, N>(kTop) - entries[k]);
            else return simd::bitCast<float>(entries[k]);
        };
        auto sum = coefficient(std::integral_constant<int, 0>{});
        simd::unroll<std::size(Pieces) - 1>(
            [&](auto k) RVX_INLINE_LAMBDA { sum = fma(sum, f, coefficient(std::integral_constant<int, k + 1>{})); });
        return fma(sum, f, parts.exponentTimes(kLn2));
    }
};

constexpr auto kLnTable_32f = makeLnTable_32f();

/// ln x = ln(m * c) - ln c + exponent * ln 2, with c close to 1/m on the grid of 1/32.
struct ByReciprocal {
    RVX_INLINE Floats operator()(Floats x, int scale) const {
        const auto parts = decompose(x, scale, 0.5F);
        const Floats mantissa = parts.mantissa, exponent = parts.exponentTimes(1);
        const Floats c = simd::round<simd::Rounding::nearest>(32 / mantissa) * 0x1p-5F;
        const Floats e = exponent - select(c == 2, 2, Floats(1));  // the table holds ln 2 - ln c for c below 2
        const Words node = bitsOf(c) >> 18;
        const Floats large =
            fma(e, kShortLn2.hi, permute(simd::generate<float, 32>([](int k) { return kLnTable_32f[k].hi; }), node));
        const Floats small =
            fma(e, kShortLn2.lo, permute(simd::generate<float, 32>([](int k) { return kLnTable_32f[k].lo; }), node));
        const Floats r = fms(mantissa, c, 1);
        const Floats head = large + r;
        const Floats series = horner(r, floatOf(0xBE800810), floatOf(0x3EAAB11E), -0.5F);
        return head + (fma(series, r * r, small) + (r - (head - large)));
    }
};

template <class Ln, int N>
RVX_INLINE Block<float, 1, N> lnCommon(simd::Vec<float, N> x) {
    // One more in the exponent field makes infinities and NaNs negative, so one comparison finds all that is special.
    constexpr int32_t kExponentUnit = 1 << kFractionWidth<float>;
    // Written as a test for the ordinary lanes: the compiler makes `<` against a constant a minimum and an equality.
    const auto ordinary = simd::bitCast<int32_t>(x) + kExponentUnit > 2 * kExponentUnit - 1;
    return {{Ln{}(x, 0)}, ~ordinary};
}

template <class Ln, RvxStatus CodeOfZero>
RVX_INLINE Settled<float> ownLnSpecial(simd::Mask<float> /*lanes*/, Floats x) {
    const Floats ofSubnormal = Ln{}(x * 0x1p23F, -23);
    const Floats unlessNegative = select(x == 0, -kInfinity<float>, select(x < 1, ofSubnormal, x + x));
    return Settled<float>{{select(x < 0, kDefaultNan<float>, unlessNegative)}}
        .warning(CodeOfZero, x == 0)
        .warning(rvxStsDomain, x < 0);
}

template <class Ln, RvxStatus CodeOfZero, int N = simd::kLanes<float>>
struct LnBody {
    static constexpr auto kCommon = lnCommon<Ln, N>;
    static constexpr auto kSpecial = ownLnSpecial<Ln, CodeOfZero>;
    static constexpr UnaryMathRow<float>* kRow = unaryRow<kCommon, kSpecial>;
};

using LnA = LnBody<Piecewise<kPiecesA>, rvxStsSingularity, kPieceLanes>;

}  // namespace

constinit const OwnVmDispatch<UnaryMathRow<float>> kLnDispatch_32f = {
    LnA::kRow,
    LnBody<ByReciprocal, rvxStsSingularity>::kRow,
    LnBody<Piecewise<kPiecesC>, rvxStsNoError, kPieceLanes>::kRow,
};

RvxStatus ownsLnRows_32f(Rows<const float> src, Rows<float> dst, Size size) {
    return unaryRows<LnA::kCommon, LnA::kSpecial>(src, dst, size);
}

}  // namespace rvx
