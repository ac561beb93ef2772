// The specification structure of the general linear filter, and the filtering of one region with it.
#pragma once

#include <rvxip/filter.h>

#include <optional>

#include "base/carver.h"
#include "base/spec_tag.h"
#include "filter/linear/division.h"

namespace rvx::filter {

/// The type of the images, and that of the coefficients.
enum class Kind : int32_t { integer8u = 0, integer16s = 1, float8u = 3, float16s, float16u, float32f, double64f };

/// The kind of a floating-point kernel for images of a type.
constexpr Kind floatKind(RvxDataType dataType) {
    switch (dataType) {
    case rvxDataType8u: return Kind::float8u;
    case rvxDataType16s: return Kind::float16s;
    case rvxDataType16u: return Kind::float16u;
    case rvxDataType32f: return Kind::float32f;
    default: return Kind::double64f;
    }
}

constexpr bool isInteger(Kind kind) { return kind == Kind::integer8u || kind == Kind::integer16s; }

/// What a specification was built for: its kind of sums, and the channels that its Init was given. Its tag says it.
struct Made {
    Kind kind;
    int channels;

    static constexpr uint32_t kFamily = 0x4B617380;

    SpecTag tag() const { return {kFamily, kindOf({uint32_t(kind), uint32_t(channels)})}; }

    /// What the tag of a block says, reading nothing else of it; nothing for a block of another family.
    static std::optional<Made> of(const RvxiFilterBorderSpec* block) {
        const SpecTag tag = tagOf(block);
        if (tag.family != kFamily) return std::nullopt;
        return Made{Kind(attributeOf(tag.kind, 0)), int(attributeOf(tag.kind, 1))};
    }
};

/// Lies at the caller's block rounded up to 64 bytes. The taps of the kernel follow at kTapsOffset.
struct Spec {
    static constexpr int64_t kTapsOffset = 128;

    uint8_t tagRoom[sizeof(SpecTag)] = {};  ///< Kept for the block's tag, which lies at or before it.
    RvxiSize kernelSize;
    RvxRoundMode roundMode;  ///< Without the flag.
    int offset = 0;

    // For integer kernels only.
    bool accurate = false;
    bool hasExtremeTap = false;  ///< Either end of the 16s range.
    int64_t weight = 0;  ///< The sum of the taps' magnitudes.
    Divisor divisor = {};
    float offsetTimesDivisor = 0;

    static Spec& in(RvxiFilterBorderSpec* block) { return *reinterpret_cast<Spec*>(alignedUp(block)); }
    static const Spec& in(const RvxiFilterBorderSpec* block) {
        return *reinterpret_cast<const Spec*>(alignedUp(block));
    }

    template <class K>
    Kernel<K> kernel() const {
        return {reinterpret_cast<const K*>(addBytes(this, kTapsOffset)), kernelSize.width, kernelSize.height};
    }
};
static_assert(sizeof(Spec) <= Spec::kTapsOffset);

/// The bordered strip lies at the work buffer rounded up to this.
inline constexpr int64_t kStripAlignment = 32;

/// Whether a kernel of a type serves images of a type and a number of channels.
RvxStatus checkFormat(RvxDataType dataType, RvxDataType kernelType, int channels);

/// Whether a 16s kernel is turned into floats, with its divisor folded in.
constexpr bool foldsDivisor(Size kernel, RvxDataType dataType, int channels) {
    if (dataType != rvxDataType16s) return dataType == rvxDataType16u;
    return channels > 2 || kernel.height == 1 || kernel.width < (channels == 1 ? 3 : 2);
}

/// In a narrower region, the place of a window has no bearing on its result.
inline constexpr int64_t kWideFrom = 8;

/// Each filters the windows of one region, whose width in pixels takes part in choosing the order of summation and the
/// rounding. Those of a wide region must come all at once. Integer results of a wide region round in `rounding`.
template <class T>
void filterWithFloats(const Windows<T>& windows, Rows<T> dst, const Spec& spec, int64_t regionWidth,
                      simd::Rounding rounding);
template <class T>
void filterWithIntegers(const Windows<T>& windows, Rows<T> dst, const Spec& spec, int64_t regionWidth);

}  // namespace rvx::filter
