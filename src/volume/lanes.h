// Sampling a volume a vector of voxels at a time, with the taps gathered at 32-bit byte offsets from one origin: each
// lane finds its plane by the plane step, or in a table of plane offsets for a volume of plane pointers.
#pragma once

#include <array>

#include "geometry/remap/vector_rows.h"
#include "simd/pieces.h"
#include "volume/sampling.h"

namespace rvx::volume::lanes {

using remap::vector::Floats;
using remap::vector::Ints;
using remap::vector::kLanes;
using Chosen = remap::vector::Lanes;

/// The planes of a source, for gathers. Planes of a volume of plane pointers lie at the offsets of a table, which
/// holds at most kMaxPlanes of them.
template <class T>
struct Source {
    static constexpr int64_t kMaxPlanes = 4096;

    const uint8_t* origin = nullptr;
    const int32_t* offsets = nullptr;  ///< Null for a volume with a plane step.
    int32_t planeStep = 0, rowStep = 0, lastPlane = 0;

    /// The byte offset of each lane's plane; lanes that are not chosen may hold any plane index.
    RVX_INLINE Ints plane(Ints z) const {
        if (!offsets) return z * planeStep;
        const simd::Spilled at(simd::min(simd::max(z, 0), lastPlane));
        return simd::loadPieces<int32_t, kLanes, 1>([&](int i) RVX_INLINE_LAMBDA { return offsets + at[i]; });
    }
    RVX_INLINE Ints at(Ints plane, Ints x, Ints y) const { return plane + y * rowStep + x * int32_t{sizeof(T)}; }

    /// The source of a volume of width x height x depth voxels, when every voxel is within 32 bits of offset from the
    /// first plane, and a row spans the 4 bytes of one gather; `table` gives room for the plane offsets.
    static bool of(const Planes<const T>& planes, const int64_t (&size)[3], int32_t (&table)[kMaxPlanes],
                   Source& source) {
        const int64_t span = (size[1] - 1) * planes.rowStep + size[0] * int64_t{sizeof(T)};
        if (planes.rowStep <= 0 || size[0] * int64_t{sizeof(T)} < 4 || planes.rowStep > INT32_MAX) return false;
        const uint8_t* first = reinterpret_cast<const uint8_t*>(planes[0].origin);
        constexpr int64_t kLow = INT32_MIN + 64, kHigh = INT32_MAX - 64;
        const auto fits = [&](int64_t offset) { return offset > kLow && offset + span < kHigh; };
        source = {first, nullptr, 0, int32_t(planes.rowStep), int32_t(size[2] - 1)};
        if (!planes.pointers) {
            if (!fits(0) || !fits((size[2] - 1) * planes.planeStep)) return false;
            source.planeStep = int32_t(planes.planeStep);
            return true;
        }
        if (size[2] > kMaxPlanes) return false;
        bool even = true;  // planes a fixed step apart are found by the step
        for (int64_t z = 0; z < size[2]; ++z) {
            const int64_t offset = int64_t(reinterpret_cast<uintptr_t>(planes.pointers[z]) -
                                           reinterpret_cast<uintptr_t>(planes.pointers[0]));
            if (!fits(offset)) return false;
            table[z] = int32_t(offset);
            even = even && offset == z * int64_t{table[std::min<int64_t>(z, 1)]};
        }
        if (even) source.planeStep = size[2] > 1 ? table[1] : 0;
        else source.offsets = table;
        return true;
    }
};

/// The addresses origin + starts in the chosen lanes, and origin in the others, read from memory: scalar loads from
/// them are faster than gathers on the processors timed here, and reading the lanes back faster than extracting them.
class Addresses {
public:
    RVX_INLINE Addresses(const uint8_t* origin, Ints starts, Chosen chosen)
        : origin_(origin), at_(simd::select(chosen, starts, 0)) {}
    RVX_INLINE const uint8_t* operator()(int i) const { return origin_ + at_[i]; }

private:
    const uint8_t* origin_;
    simd::Spilled<int32_t, kLanes> at_;
};

/// The 4-byte words at origin + starts in the chosen lanes, and at origin in the others.
RVX_INLINE Ints words(const uint8_t* origin, Ints starts, Chosen chosen) {
    return simd::loadPieces<int32_t, kLanes, 1>(Addresses(origin, starts, chosen));
}

/// The words of each lane's element, and of the one after it when `kPair`. Elements that fill a word (floats, pairs of
/// 16u) come in the word from the element on; smaller ones in the word that ends at the element (or the pair) where
/// the plane allows, and starts at the plane otherwise.
template <class T, bool kPair>
class ElementWords {
public:
    RVX_INLINE ElementWords(Ints plane, Ints offsets) : words_(wordsOf(plane, offsets)) {}

    /// Where each word is read.
    RVX_INLINE Ints starts() const {
        if constexpr (kFromElement) return words_;
        else return words_.starts();
    }

    /// The elements from the words at address(i): where the word of lane i starts, or as far from there as every other
    /// lane's. Floats come by their bits, a word each.
    template <class Address>
    RVX_INLINE std::array<Ints, 2> elements(Address address) const {
        constexpr int32_t kBits = 8 * sizeof(T), kMask = sizeof(T) == 4 ? -1 : (1 << kBits) - 1;
        const auto top = [](Ints word, int32_t bits) RVX_INLINE_LAMBDA {
            return simd::bitCast<int32_t>(simd::bitCast<uint32_t>(word) >> bits);
        };
        if constexpr (sizeof(T) == 4) {
            if constexpr (kPair) return simd::loadPieceColumns<int32_t, kLanes, 2>(address);
            else return {simd::loadPieces<int32_t, kLanes, 1>(address), Ints(0)};
        } else if constexpr (kFromElement) {
            const Ints word = simd::loadPieces<int32_t, kLanes, 1>(address);
            return {word & kMask, top(word, kBits)};
        } else {
            const Ints word = words_.load(address)[0];
            if constexpr (kPair) return {top(word, 32 - 2 * kBits) & kMask, top(word, 32 - kBits)};
            else return {top(word, 32 - kBits), Ints(0)};
        }
    }

private:
    static constexpr int32_t kBytes = int32_t{sizeof(T)} * (kPair ? 2 : 1);
    static constexpr bool kFromElement = kBytes >= 4;
    using Words = std::conditional_t<kFromElement, Ints, simd::PiecesEnding<4, kLanes>>;

    RVX_INLINE static Words wordsOf(Ints plane, Ints offsets) {
        if constexpr (kFromElement) return offsets;
        else return Words(offsets + kBytes, plane);
    }

    Words words_;
};

/// The element at each offset and the one after it when `kPair`, as ElementWords gives them.
template <class T, bool kPair>
RVX_INLINE std::array<Ints, 2> elements(const Source<T>& src, Ints plane, Ints offsets, Chosen chosen) {
    const ElementWords<T, kPair> words(plane, offsets);
    return words.elements(Addresses(src.origin, words.starts(), chosen));
}

/// The voxels at the chosen lanes' points, as 32-bit integers (floats by their bits).
template <class T>
RVX_INLINE Ints voxels(const Source<T>& src, Ints x, Ints y, Ints z, Chosen chosen) {
    const Ints plane = src.plane(z);
    return elements<T, false>(src, plane, src.at(plane, x, y), chosen)[0];
}

/// Sample values as floats: floats by their bits, integers by their values.
template <class T>
RVX_INLINE Floats samplesOf(Ints v) {
    if constexpr (std::is_same_v<T, float>) return simd::bitCast<float>(v);
    else return simd::convert<float>(v);
}

/// Whether the plane z + 1 of a linear cell must be read. Integer voxels give finite plane sums, so a plane weighed by 0
/// in every chosen lane adds a zero of either sign, as a plane of zeros does, and no stored integer changes. Floats
/// always count: 0 times an infinity or a NaN is a NaN.
template <class T>
RVX_INLINE bool upperPlaneCounts(Floats weight, Chosen chosen) {
    if constexpr (std::is_same_v<T, float>) return true;
    else return !simd::all((weight == 0.0f) | ~chosen);
}

/// Calls use(lower, upper) with the pairs of planes z and z + 1: lower(dy) gives the voxels at x and x + 1 of row
/// y + dy of plane z as floats; upper gives zeros where `upperCounts` is false. Each lane's address is read once a
/// plane, or once where the planes lie a step apart: the word of a row below or a plane behind lies as far from its
/// pair, and inside its plane, as the first.
template <class T, class Use>
RVX_INLINE auto withCell(const Source<T>& src, Ints x, Ints y, Ints z, Chosen chosen, bool upperCounts, Use use) {
    const int64_t rowStep = src.rowStep;
    using Words = ElementWords<T, true>;
    const auto pairsOf = [&](const Addresses& at, const Words& words, int64_t planeShift) RVX_INLINE_LAMBDA {
        return [&at, &words, planeShift, rowStep](int dy) RVX_INLINE_LAMBDA {
            const int64_t shift = dy * rowStep + planeShift;
            const auto [first, second] = words.elements([&](int i) RVX_INLINE_LAMBDA { return at(i) + shift; });
            return std::pair{samplesOf<T>(first), samplesOf<T>(second)};
        };
    };
    const Ints plane = src.plane(z);
    const Words words(plane, src.at(plane, x, y));
    const Addresses at(src.origin, words.starts(), chosen);
    if (!upperCounts) {
        const auto zeros = [](int) RVX_INLINE_LAMBDA { return std::pair{Floats(0.0f), Floats(0.0f)}; };
        return use(pairsOf(at, words, 0), zeros);
    }
    if (!src.offsets) return use(pairsOf(at, words, 0), pairsOf(at, words, src.planeStep));
    const Ints upper = src.plane(z + 1);
    const Words upperWords(upper, src.at(upper, x, y));
    const Addresses upperAt(src.origin, upperWords.starts(), chosen);
    return use(pairsOf(at, words, 0), pairsOf(upperAt, upperWords, 0));
}

/// A float sum as the lanes of a voxel: floats by their bits, integers rounded in `direction`.
template <class T>
RVX_INLINE Ints rounded(Floats v, simd::Rounding direction = simd::Rounding::current) {
    if constexpr (std::is_same_v<T, float>) return simd::bitCast<int32_t>(v);
    else return toInt32In(v, direction);
}

/// Calls run(sampler, source) with the sampler of an interpolation, as withSampler chooses it, and the source of the
/// volume for lanes, or null where its voxels lie beyond 32-bit offsets; then each voxel is sampled on its own.
template <class Nearest, class Linear, template <int> class Cubic, class T, class Run>
void withSource(int interpolation, const Planes<const T>& planes, const int64_t (&size)[3], Run run) {
    int32_t planeOffsets[Source<T>::kMaxPlanes];
    Source<T> source;
    const bool fits = Source<T>::of(planes, size, planeOffsets, source);
    withSampler<Nearest, Linear, Cubic>(interpolation, size,
                                        [&](auto sampler) { run(sampler, fits ? &source : nullptr); });
}

}  // namespace rvx::volume::lanes
