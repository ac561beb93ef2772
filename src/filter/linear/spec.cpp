/*
 * Builds the specification blocks of the general linear filter and adjusts them afterwards. An
 * Init checks its arguments, has build place a Spec and its converted taps in the caller's block,
 * and writes the tag last. Integer kernels either keep their 16s taps beside a divisor or become
 * floats with the divisor folded in, and then carry the same tag as a float kernel. setMode learns
 * from the tag what the block was built for, so it has to follow an Init.
 */
#include "filter/linear/spec.h"

#include <cstdlib>
#include <new>

#include "base/checks.h"
#include "base/float_scope.h"
#include "base/layout.h"
#include "filter/linear/linear.h"
#include "frame/export.h"

namespace rvx::filter {
namespace {

constexpr bool hasFlag(RvxRoundMode mode) { return mode & rvxRndAccurateFlag; }
constexpr RvxRoundMode withoutFlag(RvxRoundMode mode) { return mode & ~rvxRndAccurateFlag; }

/// The checks that the Init functions share, for a kernel of type K.
template <class K>
RvxStatus checkArguments(const K* pKernel, RvxiSize kernelSize, RvxDataType dataType, int numChannels,
                         RvxRoundMode roundMode, const RvxiFilterBorderSpec* pSpec) {
    RVX_CHECK(notNull(pKernel, pSpec));
    RVX_CHECK(notEmpty(kernelSize));
    RVX_CHECK(checkFormat(dataType, kDataType<K>, numChannels));
    // The range test below needs the bare mode, so the flag goes first; buildWithFloats and
    // buildWithIntegers look at it again in the original argument.
    const RvxRoundMode mode = withoutFlag(roundMode);
    if (dataType == rvxDataType64f) return require(mode == rvxRndNear, rvxStsBadRoundMode);
    return require(mode >= rvxRndZero && mode <= rvxRndFinancial, rvxStsBadRoundMode);
}

/// Places a specification in its block, with convert(coefficient) as its taps. The caller tags it once it is built.
template <class K, class Convert>
Spec& build(RvxiFilterBorderSpec* block, const Spec& fields, const K* pKernel, Convert convert) {
    using Tap = decltype(convert(K{}));
    // The new Spec zeroes its tagRoom, which is where the tag lies if the block is already
    // aligned. A tag written before this line would be lost.
    Spec& spec = *new (&Spec::in(block)) Spec(fields);
    const Kernel<Tap> kernel = spec.kernel<Tap>();
    Tap* tap = const_cast<Tap*>(kernel.taps);
    // The source advances only for real coefficients. An integer row 1 2 3 has a stride of 4 and
    // is stored as 1 2 3 0, while float rows have no padding.
    for (int64_t r = 0; r < kernel.height; ++r)
        for (int64_t c = 0; c < kernel.stride(); ++c) *tap++ = c < kernel.width ? convert(loadValue(pKernel++)) : Tap{};
    return spec;
}

constexpr auto kUnchanged = [](auto coefficient) { return coefficient; };

template <class K, class Convert>
RvxStatus buildWithFloats(const K* pKernel, RvxiSize kernelSize, RvxDataType dataType, int numChannels,
                          RvxRoundMode roundMode, RvxiFilterBorderSpec* pSpec, Convert toFloat) {
    build(pSpec, {.kernelSize = kernelSize, .roundMode = withoutFlag(roundMode)}, pKernel, toFloat);
    writeTag(pSpec, Made{floatKind(dataType), numChannels}.tag());
    return hasFlag(roundMode) ? rvxStsRoundFlagIgnored : rvxStsNoError;
}

bool canBeAccurate(Made made) {
    return made.kind == Kind::integer8u || (made.kind == Kind::integer16s && made.channels == 1);
}

/// Runs under the nearest rounding: the reciprocals and the folded coefficients do not depend on the caller's control.
RVX_OUT_OF_LINE RvxStatus buildWithIntegers(const Rvx16s* pKernel, RvxiSize kernelSize, int divisor,
                                            RvxDataType dataType, int numChannels, RvxRoundMode roundMode,
                                            RvxiFilterBorderSpec* pSpec) {
    if (foldsDivisor(kernelSize, dataType, numChannels)) {
        // The product with the reciprocal is formed in double and narrowed once: 3 over a divisor
        // of 4 gives 0.75f. Dividing instead could change the last bit of a tap.
        return buildWithFloats(pKernel, kernelSize, dataType, numChannels, roundMode, pSpec,
                               [inverse = 1.0 / divisor](Rvx16s coefficient) { return float(coefficient * inverse); });
    }

    // 16u images have left through the folding above, so whatever is not 8u is 16s here.
    const Made made{dataType == rvxDataType8u ? Kind::integer8u : Kind::integer16s, numChannels};
    Spec& spec = build(pSpec, {.kernelSize = kernelSize, .roundMode = withoutFlag(roundMode)}, pKernel, kUnchanged);
    spec.accurate = hasFlag(roundMode);
    spec.divisor = Divisor::of(divisor);
    const Kernel<int16_t> kernel = spec.kernel<int16_t>();
    // Runs over the padding too, whose zeros change neither field. The taps 1 -2 1 0 give a weight
    // of 4.
    for (const int16_t* tap = kernel.taps; tap != kernel[kernel.height]; ++tap) {
        spec.hasExtremeTap |= *tap == INT16_MIN || *tap == INT16_MAX;
        // The tap is promoted to int before its magnitude is taken, so -32768 gives 32768 without
        // overflow.
        spec.weight += std::abs(*tap);
    }
    writeTag(pSpec, made.tag());
    // The status does not undo the field: a two-channel 16s specification stays marked as
    // accurate, and setMode relies on that.
    return spec.accurate && !canBeAccurate(made) ? rvxStsRoundFlagIgnored : rvxStsNoError;
}

RvxStatus initWithIntegers(const Rvx16s* pKernel, RvxiSize kernelSize, int divisor, RvxDataType dataType,
                           int numChannels, RvxRoundMode roundMode, RvxiFilterBorderSpec* pSpec) {
    RVX_CHECK(checkArguments(pKernel, kernelSize, dataType, numChannels, roundMode, pSpec));
    RVX_CHECK(require(divisor != 0, rvxStsZeroKernelDivisor));
    return roundingToNearest<buildWithIntegers>(pKernel, kernelSize, divisor, dataType, numChannels, roundMode, pSpec);
}

RvxStatus initWithDoubles(const Rvx64f* pKernel, RvxiSize kernelSize, RvxDataType dataType, int numChannels,
                          RvxRoundMode roundMode, RvxiFilterBorderSpec* pSpec) {
    RVX_CHECK(checkArguments(pKernel, kernelSize, dataType, numChannels, roundMode, pSpec));
    build(pSpec, {.kernelSize = kernelSize, .roundMode = rvxRndNear}, pKernel, kUnchanged);
    writeTag(pSpec, Made{Kind::double64f, numChannels}.tag());
    return rvxStsNoError;
}

// The conversion rounds values that need more than 24 bits, so it obeys the current rounding
// control. As a function it can be handed to roundingToNearest, under which 16777217 becomes
// 16777216.
RVX_OUT_OF_LINE float toFloat(int64_t value) { return float(value); }

RvxStatus setMode(RvxHint hint, int offset, RvxiFilterBorderSpec* pSpec) {
    RVX_CHECK(notNull(pSpec));
    const std::optional<Made> made = Made::of(pSpec);
    RVX_CHECK(require(made.has_value(), rvxStsBadSpec));
    const Kind kind = made->kind;
    const bool isUnsigned = kind == Kind::integer8u || kind == Kind::float8u || kind == Kind::float16u;
    // Signed and floating-point images take no offset but 0. This is tested before the first
    // write, so a refused call leaves the specification as it was.
    RVX_CHECK(require(offset == 0 || isUnsigned, rvxStsNotSupported));

    Spec& spec = Spec::in(pSpec);
    // Any other hint clears the field. Where canBeAccurate is false, a later accurate hint cannot
    // set it again; it only keeps what Init's flag had set.
    spec.accurate = hint == rvxHintAccurate && (spec.accurate || canBeAccurate(*made));
    spec.offset = offset;
    // Widened before multiplying, since an offset and a divisor of 100000 each already make 10^10,
    // beyond an int.
    spec.offsetTimesDivisor = roundingToNearest<toFloat>(int64_t{offset} * spec.divisor.value);
    return rvxStsNoError;
}

}  // namespace

RvxStatus checkFormat(RvxDataType dataType, RvxDataType kernelType, int channels) {
    const bool doubles = kernelType == rvxDataType64f;
    const bool integerImages = dataType == rvxDataType8u || dataType == rvxDataType16u || dataType == rvxDataType16s;
    RVX_CHECK(require(doubles || kernelType == rvxDataType32f || kernelType == rvxDataType16s, rvxStsBadDataType));
    // Integer images go with 16s or 32f kernels; 32f and 64f images need a kernel of their own
    // type.
    RVX_CHECK(require(dataType == kernelType || (integerImages && !doubles), rvxStsBadDataType));
    return require(channels >= 1 && channels <= (doubles ? 1 : 4), rvxStsBadChannel);
}

RvxStatus initWithFloats(const Rvx32f* pKernel, RvxiSize kernelSize, RvxDataType dataType, int numChannels,
                         RvxRoundMode roundMode, RvxiFilterBorderSpec* pSpec) {
    RVX_CHECK(checkArguments(pKernel, kernelSize, dataType, numChannels, roundMode, pSpec));
    // The taps are copied as they are, so this needs no switch to nearest rounding, unlike
    // initWithIntegers.
    return buildWithFloats(pKernel, kernelSize, dataType, numChannels, roundMode, pSpec, kUnchanged);
}

RVX_EXPORT(rvxiFilterBorderInit_16s, initWithIntegers);
RVX_EXPORT(rvxiFilterBorderInit_32f, initWithFloats);
RVX_EXPORT(rvxiFilterBorderInit_64f, initWithDoubles);
RVX_EXPORT(rvxiFilterBorderSetMode, setMode);

}  // namespace rvx::filter
