// A specification in blocks of exactly the reported sizes, built through the exports.
#pragma once

#include <rvxip/resize.h>

#include <optional>

#include "support/support.h"

namespace rvx::test {

// The radius is half the number of taps along an axis, with 0 for nearest, and it also picks the
// Init function in Prepared. B and C matter only to the cubic kind; their defaults give the
// Catmull-Rom weights.
struct Kind {
    RvxiInterpolationType interpolation;
    int radius;
    float valueB = 0, valueC = 0.5;
};
inline constexpr Kind kNearest = {rvxInterpNearest, 0}, kLinear = {rvxInterpLinear, 1}, kCubic = {rvxInterpCubic3, 2},
                      kLanczos2 = {rvxInterpLanczos, 2}, kLanczos3 = {rvxInterpLanczos, 3};

// The pointer types are taken from the _8u exports, so the exports of the other element types must
// have the same signatures or their tables do not compile. A member left null means that the table
// offers no such function.
struct TypedExports {
    RvxDataType type;
    // Here and in the two queries below, sizes come back through int pointers; the _L functions
    // use int64_t instead.
    decltype(rvxiResizeGetSize_8u)* getSize;
    decltype(rvxiResizeGetBufferSize_8u)* getBufferSize;
    decltype(rvxiResizeGetBorderSize_8u)* getBorderSize;
    decltype(rvxiResizeGetSrcOffset_8u)* getSrcOffset;
    decltype(rvxiResizeGetSrcRoi_8u)* getSrcRoi;
    decltype(rvxiResizeLinearInit_8u)* linearInit;
    // From here on the members default to null, so a table may stop after linearInit.
    decltype(rvxiResizeNearestInit_8u)* nearestInit = nullptr;
    decltype(rvxiResizeCubicInit_8u)* cubicInit = nullptr;
    decltype(rvxiResizeLanczosInit_8u)* lanczosInit = nullptr;
    decltype(rvxiResizeSuperInit_8u)* superInit = nullptr;
};

// A type without a specialization still compiles but has only null pointers, so add its table
// below before using it with the 32-bit functions.
template <class T>
inline constexpr TypedExports kExportsOf = {};
// The initializers are positional, so their order must follow the members of TypedExports. Several
// members share a pointer type, and swapping those would go unnoticed by the compiler.
template <>
inline constexpr TypedExports kExportsOf<Rvx8u> = {rvxDataType8u,
                                                   rvxiResizeGetSize_8u,
                                                   rvxiResizeGetBufferSize_8u,
                                                   rvxiResizeGetBorderSize_8u,
                                                   rvxiResizeGetSrcOffset_8u,
                                                   rvxiResizeGetSrcRoi_8u,
                                                   rvxiResizeLinearInit_8u,
                                                   rvxiResizeNearestInit_8u,
                                                   rvxiResizeCubicInit_8u,
                                                   rvxiResizeLanczosInit_8u,
                                                   rvxiResizeSuperInit_8u};
template <>
inline constexpr TypedExports kExportsOf<Rvx16u> = {rvxDataType16u,
                                                    rvxiResizeGetSize_16u,
                                                    rvxiResizeGetBufferSize_16u,
                                                    rvxiResizeGetBorderSize_16u,
                                                    rvxiResizeGetSrcOffset_16u,
                                                    rvxiResizeGetSrcRoi_16u,
                                                    rvxiResizeLinearInit_16u,
                                                    rvxiResizeNearestInit_16u,
                                                    rvxiResizeCubicInit_16u,
                                                    rvxiResizeLanczosInit_16u,
                                                    rvxiResizeSuperInit_16u};
template <>
inline constexpr TypedExports kExportsOf<Rvx16s> = {rvxDataType16s,
                                                    rvxiResizeGetSize_16s,
                                                    rvxiResizeGetBufferSize_16s,
                                                    rvxiResizeGetBorderSize_16s,
                                                    rvxiResizeGetSrcOffset_16s,
                                                    rvxiResizeGetSrcRoi_16s,
                                                    rvxiResizeLinearInit_16s,
                                                    rvxiResizeNearestInit_16s,
                                                    rvxiResizeCubicInit_16s,
                                                    rvxiResizeLanczosInit_16s,
                                                    rvxiResizeSuperInit_16s};
template <>
inline constexpr TypedExports kExportsOf<Rvx32f> = {rvxDataType32f,
                                                    rvxiResizeGetSize_32f,
                                                    rvxiResizeGetBufferSize_32f,
                                                    rvxiResizeGetBorderSize_32f,
                                                    rvxiResizeGetSrcOffset_32f,
                                                    rvxiResizeGetSrcRoi_32f,
                                                    rvxiResizeLinearInit_32f,
                                                    rvxiResizeNearestInit_32f,
                                                    rvxiResizeCubicInit_32f,
                                                    rvxiResizeLanczosInit_32f,
                                                    rvxiResizeSuperInit_32f};
// Doubles have linear resizing only. The other Init pointers stay null, so without wide this table
// may be combined with kLinear but not with another kind.
template <>
inline constexpr TypedExports kExportsOf<Rvx64f> = {rvxDataType64f,
                                                    rvxiResizeGetSize_64f,
                                                    rvxiResizeGetBufferSize_64f,
                                                    rvxiResizeGetBorderSize_64f,
                                                    rvxiResizeGetSrcOffset_64f,
                                                    rvxiResizeGetSrcRoi_64f,
                                                    rvxiResizeLinearInit_64f};

// Construction runs the whole sequence that a specification needs: ask for the sizes, allocate,
// initialize. The queries afterwards use the same family of functions, 32-bit or _L, because a
// specification of one family is refused by the other. Pointers from spec() are valid only while
// the object lives.
class Prepared {
public:
    /// With `wide`, through the `_L` functions.
    Prepared(Kind kind, AnySize src, AnySize dst, const TypedExports& exports = kExportsOf<Rvx8u>, bool wide = false)
        : exports_(exports), wide_(wide) {
        // Just one of the two pairs is written, depending on wide, and the other stays zero. Their
        // sum is therefore the reported size in both cases.
        int narrow[2] = {};
        int64_t bytes[2] = {};
        EXPECT_EQ(wide ? rvxiResizeGetSize_L(src, dst, exports.type, kind.interpolation, 0, bytes, bytes + 1)
                       : exports.getSize(src, dst, kind.interpolation, 0, narrow, narrow + 1),
                  rvxStsNoError);
        // One past a multiple of 64 leaves the least room.
        block_.emplace(1 + bytes[0] + narrow[0], Guard::inFront);
        // Lives only until the end of the constructor, so the finished specification must not
        // depend on it.
        const Buffer initBuffer(bytes[1] + narrow[1]);
        // Generic because the Init functions differ in their trailing arguments. The _L form takes
        // the data type right after the sizes, while the plain form has it in its name.
        const auto init = [&](auto plain, auto withL, auto... rest) {
            const FloatControlCheck check("Init");
            EXPECT_EQ(wide ? withL(src, dst, exports.type, rest...) : plain(src, dst, rest...), rvxStsNoError);
        };
        // Radius 0 and 1 identify nearest and linear, which need no scratch memory. Radius 2 is
        // shared by kCubic and kLanczos2, so from there on the interpolation decides.
        if (kind.radius == 0) init(exports.nearestInit, rvxiResizeNearestInit_L, spec());
        else if (kind.radius == 1) init(exports.linearInit, rvxiResizeLinearInit_L, spec());
        else if (kind.interpolation == rvxInterpCubic3)
            init(exports.cubicInit, rvxiResizeCubicInit_L, kind.valueB, kind.valueC, spec(), initBuffer.data());
        else init(exports.lanczosInit, rvxiResizeLanczosInit_L, kind.radius, spec(), initBuffer.data());
    }

    // The one byte skipped here is the 1 added to the block's size, so both must change together.
    // The address is deliberately not aligned for the type: read the fields through resize::specIn
    // rather than through this pointer.
    RvxiResizeSpec* spec() const { return reinterpret_cast<RvxiResizeSpec*>(block_->data() + 1); }

    int64_t workBytes(AnySize tile, int channels) const {
        int narrow = 0;
        int64_t bytes = 0;
        // Accepts warnings, which are positive, as well as success. A tile that overhangs the
        // destination reports rvxStsSizeReduced and still yields a usable size.
        EXPECT_GE(wide_ ? rvxiResizeGetBufferSize_L(spec(), tile, channels, &bytes)
                        : exports_.getBufferSize(spec(), tile, channels, &narrow),
                  0);
        return bytes + narrow;
    }

    // Uses the same pair of results as workBytes. The sum is narrowed to int, so the offset has to
    // fit in one even for the wide functions.
    RvxiPoint srcOffset(int x, int y) const {
        RvxiPoint narrow = {};
        RvxiPointL offset = {};
        EXPECT_EQ(
            wide_ ? rvxiResizeGetSrcOffset_L(spec(), {x, y}, &offset) : exports_.getSrcOffset(spec(), {x, y}, &narrow),
            rvxStsNoError);
        return {int(offset.x + narrow.x), int(offset.y + narrow.y)};
    }

private:
    // A reference, so the table must outlive this object; the kExportsOf tables have static
    // storage and do.
    const TypedExports& exports_;
    bool wide_;
    // Optional because the size is known only after the query in the constructor's body. It holds
    // a value from then on.
    std::optional<Buffer> block_;
};

}  // namespace rvx::test
