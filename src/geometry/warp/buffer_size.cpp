// The queries that all kinds of warp share.
#include "base/byte_count.h"
#include "base/checks.h"
#include "frame/export.h"
#include "geometry/warp/spec.h"

namespace rvx::warp {
namespace {

/// An index for each row and column of the tile, and a row of floats for each vertical tap.
ByteCount ownWarpScaleBufferSize(const Spec& spec, Size tile) {
    const auto words = [](ByteCount count) { return (count * 4).roundedUp(32); };
    const int taps = spec.interpolation() == rvxInterpLinear ? 2 : 4;
    return words(tile.height) + words(tile.width) + words(ByteCount(tile.width) * spec.numChannels()) * taps + 64;
}

ByteCount bufferBytes(const Spec& spec, Size tile) {
    if (spec.transformKind() == rvxWarpTransformPerspective)
        return roundUp(std::min(tile.width, spec.dstSize.width) * 128, 512) + 256;
    return spec.scaleTables ? ownWarpScaleBufferSize(spec, tile) + 64 : 128;
}

template <class PublicSize, class Int>
RvxStatus getBufferSize(const RvxiWarpSpec* pSpec, PublicSize tile, Int* pBufSize) {
    RVX_CHECK(notNull(pBufSize, pSpec));
    // Every kind of the families of this form: the `_L` functions set up affine warps alone.
    const uint32_t family = tagOf(pSpec).family;
    const bool ofThisForm = std::is_same_v<PublicSize, RvxiSizeL>
                                ? family == rvxTagWarpAffineL
                                : family == rvxTagWarpAffine || family == rvxTagWarpPersp;
    RVX_CHECK(require(ofThisForm, rvxStsBadSpec));
    const Spec spec = Spec::of(pSpec);
    RVX_CHECK(require(tile.width >= 0 && tile.height >= 0, rvxStsBadSize));
    if (isEmpty(tile)) {
        storeValue(pBufSize, 0);
        return rvxStsNoOperation;
    }
    const ByteCount bytes = bufferBytes(spec, tile);
    RVX_CHECK(require(bytes.fits<Int>(), rvxStsSizeOverflow));
    storeValue(pBufSize, bytes.as<Int>());
    return require(tile.width <= spec.dstSize.width && tile.height <= spec.dstSize.height, rvxStsSizeReduced);
}

RvxiRect getRectInfinite() { return {INT32_MIN / 2, INT32_MIN / 2, INT32_MAX, INT32_MAX}; }

}  // namespace

RVX_EXPORT(rvxiWarpGetBufferSize, getBufferSize<RvxiSize, int>);
RVX_EXPORT(rvxiWarpGetBufferSize_L, getBufferSize<RvxiSizeL, int64_t>);
RVX_EXPORT(rvxiWarpGetRectInfinite, getRectInfinite);

}  // namespace rvx::warp
