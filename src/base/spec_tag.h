// The kind of a specification or state that the library builds in a caller's block.
//
// An Init writes a tag in the block's first eight bytes, and every reader compares it before it reads any other byte of
// the block. Every block of any family holds those bytes, and a block of another family holds that family's tag
// there. The tag's place does not follow the block's address, so a state that
// holds no pointer stays one when its bytes are copied anywhere.
//
// The rest of the block lies after the tag, or in a structure that keeps its own first eight bytes free for the tag
// and lies at the block's first multiple of 8 or of 64 (headerPlace, alignedUp): where that is not the block's start,
// the tag fills the kept bytes in part or lies wholly before them. So an Init writes the tag once the rest is built.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "base/carver.h"
#include "base/checks.h"

namespace rvx {

/// A family, by the tag value that it writes, which is fixed, and a kind within it: the element type, channel count,
/// direction, form and whatever else its header tells apart, packed by kindOf.
struct SpecTag {
    uint32_t family;
    uint32_t kind = 0;

    friend constexpr bool operator==(SpecTag, SpecTag) = default;
};
static_assert(sizeof(SpecTag) == 8);

namespace detail {
inline void kindAttributeTooLarge() {}  // not constexpr: a constant kind that calls it does not compile
}  // namespace detail

/// Packs up to four attributes of a kind, each below 256, into a kind word: the first in the lowest byte. An Init
/// packs attributes that it has checked.
constexpr uint32_t kindOf(std::initializer_list<uint32_t> attributes) {
    uint32_t kind = 0, shift = 0;
    for (const uint32_t attribute : attributes) {
        if (attribute > 0xFF || shift > 24) detail::kindAttributeTooLarge();
        kind |= (attribute & 0xFF) << (shift & 31);
        shift += 8;
    }
    return kind;
}

/// Attribute `index` of a kind word that kindOf packed, for a reader that accepts several kinds.
constexpr uint32_t attributeOf(uint32_t kind, int index) { return kind >> (8 * (index & 3)) & 0xFF; }

/// Where a header that keeps its first eight bytes free for the tag lies: at the block's first multiple of 8, so that
/// it may be read in place.
inline uint8_t* headerPlace(void* block) { return alignedUp(static_cast<uint8_t*>(block), 8); }
inline const uint8_t* headerPlace(const void* block) { return alignedUp(static_cast<const uint8_t*>(block), 8); }

/// Marks a block as holding a specification of this kind. An Init writes it once the rest of the block is built.
inline void writeTag(void* block, SpecTag tag) { std::memcpy(block, &tag, sizeof tag); }

/// The tag of a block, for readers that accept more than one kind. It reads the tag's eight bytes and nothing else.
inline SpecTag tagOf(const void* block) {
    SpecTag tag;
    std::memcpy(&tag, block, sizeof tag);
    return tag;
}

/// Whether a block holds a specification of this kind, or else the status that the family gives for a wrong one.
inline RvxStatus checkTag(const void* block, SpecTag tag, RvxStatus otherwise = rvxStsBadSpec) {
    return require(tagOf(block) == tag, otherwise);
}

}  // namespace rvx
