// The resize functions: their checks, and the step from a tile of a specification to a block with plain tables.
#include "frame/export.h"
#include "geometry/resize/resize.h"
#include "geometry/resize/spec.h"
#include "simd/simd.h"

namespace rvx::resize {
namespace {

/// The arguments of a call, apart from its images.
struct Tile {
    RvxiInterpolationType interpolation;
    int channels;
    // Stands for the size type of the called function, so that a specification made for another
    // one is refused.
    uint32_t family;
    Point offset;
    Size size;
    RvxiBorderType border;
    const void* pSpec;
    const void* pBuffer;  ///< Only checked: a strip and its rows fit the stack.
};

/// The weights of each kind for images of T: linear resizing has fixed-point ones for 8u and doubles for 64f.
template <RvxiInterpolationType Kind, class T>
inline constexpr RvxDataType kWeightsFor = Kind != rvxInterpLinear ? rvxDataType32f
                                           : sizeof(T) == 1        ? rvxDataType8u
                                           : sizeof(T) == 8        ? rvxDataType64f
                                                                   : rvxDataType32f;

// The order matters: the pointers are tested before the tag is read through one of them, and the
// tag is judged before the specification is used to check the offset. It also decides which status
// a call with several errors gets: a wrong family is reported before a bad step.
template <class T>
RvxStatus check(const Tile& tile, Rows<const T> src, Rows<T> dst) {
    RVX_CHECK(checkBorder(tile.border));
    RVX_CHECK(notNull(src.origin, dst.origin, tile.pSpec, tile.pBuffer));
    RVX_CHECK(notZero(tile.size));
    const SpecTag tag = tagOf(tile.pSpec);
    const SpecKind kind = SpecKind::of(tag);
    RVX_CHECK(
        require(tag.family == tile.family && !refusesWeights(kind.weights, tile.family, std::is_same_v<T, double>),
                rvxStsBadSpec));
    RVX_CHECK(notEmpty(tile.size));
    RVX_CHECK(require(wholeElements<T>(src.step, dst.step), rvxStsBadStep));
    RVX_CHECK(checkOffset(specIn(tile.pSpec), tile.offset));
    // Tested before the interpolation, so an antialiasing specification yields rvxStsNotSupported
    // even when its interpolation differs too.
    RVX_CHECK(require(!kind.antialiasing, rvxStsNotSupported));
    return require(kind.interpolation == tile.interpolation, rvxStsBadSpec);
}

/// Only Lanczos takes its radius from the specification.
int radiusOf(RvxiInterpolationType kind, const RvxiResizeSpec& spec) {
    // Each axis has 2 * radius taps, so cubic takes 4; the 0 of nearest means that no weights are
    // used. The Lanczos radius is read from radiusX but serves both axes.
    return kind == rvxInterpNearest ? 0 : kind == rvxInterpLinear ? 1 : kind == rvxInterpCubic3 ? 2 : spec.radiusX;
}

// Picks the arrays of an axis by the weight type. The last member is the distance between the
// weights of neighbouring destination positions: for floats 1 with radius 1, otherwise 2 * radius,
// so 6 with radius 3.
template <class Weight>
AxisTable<Weight> tableOf(const RvxiResizeAxis& axis, int radius, bool isHorizontal) {
    // The fixed-point weights are laid out differently for each axis: row y takes element y, while
    // column x takes element 2 * x + 1.
    if constexpr (std::is_same_v<Weight, uint16_t>)
        return {axis.pIndex, axis.pWeightQ14 + isHorizontal, 1 + isHorizontal};
    else if constexpr (std::is_same_v<Weight, double>) return {axis.pIndex, axis.pWeight64};
    else return {axis.pIndex, axis.pWeight, radius == 1 ? 1 : 2 * radius};
}

// Goes from the checks to the tables, the block and then the kernel. Channels, family and offset
// are run-time values in the tile, so the functions of one kind and element type share this body
// whatever their channel count, and noinline keeps it from being copied into each of them.
template <RvxiInterpolationType Kind, class T>
[[gnu::noinline]] RvxStatus resizeTile(const Tile& tile, Rows<const T> src, Rows<T> dst) {
    using Weight = std::conditional_t<Kind == rvxInterpLinear, LinearWeight<T>, float>;
    RVX_CHECK(check(tile, src, dst));
    // A linear specification for another element type has its weights in another table.
    RVX_CHECK(require(SpecKind::of(tagOf(tile.pSpec)).weights == kWeightsFor<Kind, T>, rvxStsBadSpec));
    const RvxiResizeSpec& spec = specIn(tile.pSpec);
    const int radius = radiusOf(Kind, spec);
    const auto rows = tableOf<Weight>(spec.axisY, radius, false);
    // Lanczos with another radius stops here, before the kernel runs; the other kinds pass, as
    // radiusOf fixes their radius.
    RVX_CHECK(require(Kind != rvxInterpLanczos || radius == 2 || radius == 3, rvxStsNotSupported));

    // The caller's source pointer is at the pixel that belongs to the tile's offset, but the index
    // tables count from the start of the whole image. With a source offset of (20, 10) and 3
    // channels the origin goes back 60 elements and 10 rows.
    const Point srcOffset = srcOffsetOf(spec, tile.offset);
    // The destination is not moved, since its pointer is already at the tile's first pixel.
    // Instead the tables are advanced, so that entry 0 of columns and rows belongs to that pixel.
    const Block<T, Weight> block = {.src = src.from(-srcOffset.x * tile.channels, -srcOffset.y),
                                    .dst = dst,
                                    .size = clipTile(spec, tile.offset, tile.size),
                                    .channels = tile.channels,
                                    .columns = tableOf<Weight>(spec.axisX, radius, true).from(tile.offset.x),
                                    .rows = rows.from(tile.offset.y)};
    const Frame frame = frameOf(spec, tile.offset, block.size, tile.border);
    // One kernel is compiled for each kind. Nearest gets no frame, and only the convolution is
    // told the radius, because that of linear is fixed.
    if constexpr (Kind == rvxInterpNearest) ownResizeNearest(block);
    else if constexpr (Kind == rvxInterpLinear) ownResizeLinear(block, frame);
    else ownResizeConvolve(block, radius, frame);
    // This needs the size as the caller gave it, since the clipped one no longer shows that the
    // tile went past the image. The kernel has run by then, so a warning does not mean that
    // nothing was written.
    return warnIfOversized(spec, tile.size);
}

// The export names the kind and the channels; the element, step, point and size types follow from
// its signature. So plain and _L functions share this code, and resizeTile tells them apart only
// by the family that kTagOf gives for the size type.
template <RvxiInterpolationType Kind, int Channels, class T, class Step, class PointType, class SizeType>
RvxStatus interpolate(const T* pSrc, Step srcStep, T* pDst, Step dstStep, PointType dstOffset, SizeType dstSize,
                      RvxiBorderType border, const T*, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer) {
    const Tile tile = {Kind, Channels, kTagOf<SizeType>, dstOffset, dstSize, border, pSpec, pBuffer};
    return resizeTile<Kind>(tile, Rows{pSrc, srcStep}, Rows{pDst, dstStep});
}

/// Pixels are only copied, so types of one size share their code.
template <int Channels, class T, class Step, class PointType, class SizeType>
RvxStatus nearest(const T* pSrc, Step srcStep, T* pDst, Step dstStep, PointType dstOffset, SizeType dstSize,
                  const RvxiResizeSpec* pSpec, Rvx8u* pBuffer) {
    using Bits = simd::Unsigned<T>;
    // These functions have no border argument, so a fixed one fills the tile; the nearest kernel
    // is not given the frame made from it.
    const Tile tile = {rvxInterpNearest, Channels, kTagOf<SizeType>, dstOffset, dstSize,
                       rvxBorderInMem,   pSpec,    pBuffer};
    // Both images are viewed as unsigned integers of the element's size: int16_t and uint16_t run
    // the same code, and floats move as 32-bit patterns.
    return resizeTile<rvxInterpNearest>(tile, rowsOf<Bits>(pSrc, srcStep), rowsOf<Bits>(pDst, dstStep));
}

}  // namespace

// The template argument must agree with the C1, C3 or C4 in the name: the element type is deduced
// from the signature, but the channel count is not.
RVX_EXPORT(rvxiResizeNearest_8u_C1R, nearest<1>);
RVX_EXPORT(rvxiResizeNearest_8u_C3R, nearest<3>);
RVX_EXPORT(rvxiResizeNearest_8u_C4R, nearest<4>);
RVX_EXPORT(rvxiResizeNearest_16u_C1R, nearest<1>);
RVX_EXPORT(rvxiResizeNearest_16u_C3R, nearest<3>);
RVX_EXPORT(rvxiResizeNearest_16u_C4R, nearest<4>);
RVX_EXPORT(rvxiResizeNearest_16s_C1R, nearest<1>);
RVX_EXPORT(rvxiResizeNearest_16s_C3R, nearest<3>);
RVX_EXPORT(rvxiResizeNearest_16s_C4R, nearest<4>);
RVX_EXPORT(rvxiResizeNearest_32f_C1R, nearest<1>);
RVX_EXPORT(rvxiResizeNearest_32f_C3R, nearest<3>);
RVX_EXPORT(rvxiResizeNearest_32f_C4R, nearest<4>);
RVX_EXPORT(rvxiResizeNearest_8u_C1R_L, nearest<1>);
RVX_EXPORT(rvxiResizeNearest_8u_C3R_L, nearest<3>);
RVX_EXPORT(rvxiResizeNearest_8u_C4R_L, nearest<4>);
RVX_EXPORT(rvxiResizeNearest_16u_C1R_L, nearest<1>);
RVX_EXPORT(rvxiResizeNearest_16u_C3R_L, nearest<3>);
RVX_EXPORT(rvxiResizeNearest_16u_C4R_L, nearest<4>);
RVX_EXPORT(rvxiResizeNearest_16s_C1R_L, nearest<1>);
RVX_EXPORT(rvxiResizeNearest_16s_C3R_L, nearest<3>);
RVX_EXPORT(rvxiResizeNearest_16s_C4R_L, nearest<4>);
RVX_EXPORT(rvxiResizeNearest_32f_C1R_L, nearest<1>);
RVX_EXPORT(rvxiResizeNearest_32f_C3R_L, nearest<3>);
RVX_EXPORT(rvxiResizeNearest_32f_C4R_L, nearest<4>);

RVX_EXPORT(rvxiResizeLinear_8u_C1R, interpolate<rvxInterpLinear, 1>);
RVX_EXPORT(rvxiResizeLinear_8u_C3R, interpolate<rvxInterpLinear, 3>);
RVX_EXPORT(rvxiResizeLinear_8u_C4R, interpolate<rvxInterpLinear, 4>);
// 16u, 16s and 32f all ask for float weights, so the weights test in resizeTile lets the same
// linear specification pass for the three, but not for 8u or 64f.
RVX_EXPORT(rvxiResizeLinear_16u_C1R, interpolate<rvxInterpLinear, 1>);
RVX_EXPORT(rvxiResizeLinear_16u_C3R, interpolate<rvxInterpLinear, 3>);
RVX_EXPORT(rvxiResizeLinear_16u_C4R, interpolate<rvxInterpLinear, 4>);
RVX_EXPORT(rvxiResizeLinear_16s_C1R, interpolate<rvxInterpLinear, 1>);
RVX_EXPORT(rvxiResizeLinear_16s_C3R, interpolate<rvxInterpLinear, 3>);
RVX_EXPORT(rvxiResizeLinear_16s_C4R, interpolate<rvxInterpLinear, 4>);
RVX_EXPORT(rvxiResizeLinear_32f_C1R, interpolate<rvxInterpLinear, 1>);
RVX_EXPORT(rvxiResizeLinear_32f_C3R, interpolate<rvxInterpLinear, 3>);
RVX_EXPORT(rvxiResizeLinear_32f_C4R, interpolate<rvxInterpLinear, 4>);
// Linear is the one kind exported for doubles, and it requires a specification with double
// weights.
RVX_EXPORT(rvxiResizeLinear_64f_C1R, interpolate<rvxInterpLinear, 1>);
RVX_EXPORT(rvxiResizeLinear_64f_C3R, interpolate<rvxInterpLinear, 3>);
RVX_EXPORT(rvxiResizeLinear_64f_C4R, interpolate<rvxInterpLinear, 4>);
RVX_EXPORT(rvxiResizeLinear_8u_C1R_L, interpolate<rvxInterpLinear, 1>);
RVX_EXPORT(rvxiResizeLinear_8u_C3R_L, interpolate<rvxInterpLinear, 3>);
RVX_EXPORT(rvxiResizeLinear_8u_C4R_L, interpolate<rvxInterpLinear, 4>);
RVX_EXPORT(rvxiResizeLinear_16u_C1R_L, interpolate<rvxInterpLinear, 1>);
RVX_EXPORT(rvxiResizeLinear_16u_C3R_L, interpolate<rvxInterpLinear, 3>);
RVX_EXPORT(rvxiResizeLinear_16u_C4R_L, interpolate<rvxInterpLinear, 4>);
RVX_EXPORT(rvxiResizeLinear_16s_C1R_L, interpolate<rvxInterpLinear, 1>);
RVX_EXPORT(rvxiResizeLinear_16s_C3R_L, interpolate<rvxInterpLinear, 3>);
RVX_EXPORT(rvxiResizeLinear_16s_C4R_L, interpolate<rvxInterpLinear, 4>);
RVX_EXPORT(rvxiResizeLinear_32f_C1R_L, interpolate<rvxInterpLinear, 1>);
RVX_EXPORT(rvxiResizeLinear_32f_C3R_L, interpolate<rvxInterpLinear, 3>);
RVX_EXPORT(rvxiResizeLinear_32f_C4R_L, interpolate<rvxInterpLinear, 4>);
RVX_EXPORT(rvxiResizeLinear_64f_C1R_L, interpolate<rvxInterpLinear, 1>);
RVX_EXPORT(rvxiResizeLinear_64f_C3R_L, interpolate<rvxInterpLinear, 3>);
RVX_EXPORT(rvxiResizeLinear_64f_C4R_L, interpolate<rvxInterpLinear, 4>);

// Cubic weighs 4 by 4 source pixels for each destination pixel, and takes float weights for every
// element type, 8u included.
RVX_EXPORT(rvxiResizeCubic_8u_C1R, interpolate<rvxInterpCubic3, 1>);
RVX_EXPORT(rvxiResizeCubic_8u_C3R, interpolate<rvxInterpCubic3, 3>);
RVX_EXPORT(rvxiResizeCubic_8u_C4R, interpolate<rvxInterpCubic3, 4>);
RVX_EXPORT(rvxiResizeCubic_16u_C1R, interpolate<rvxInterpCubic3, 1>);
RVX_EXPORT(rvxiResizeCubic_16u_C3R, interpolate<rvxInterpCubic3, 3>);
RVX_EXPORT(rvxiResizeCubic_16u_C4R, interpolate<rvxInterpCubic3, 4>);
RVX_EXPORT(rvxiResizeCubic_16s_C1R, interpolate<rvxInterpCubic3, 1>);
RVX_EXPORT(rvxiResizeCubic_16s_C3R, interpolate<rvxInterpCubic3, 3>);
RVX_EXPORT(rvxiResizeCubic_16s_C4R, interpolate<rvxInterpCubic3, 4>);
RVX_EXPORT(rvxiResizeCubic_32f_C1R, interpolate<rvxInterpCubic3, 1>);
RVX_EXPORT(rvxiResizeCubic_32f_C3R, interpolate<rvxInterpCubic3, 3>);
RVX_EXPORT(rvxiResizeCubic_32f_C4R, interpolate<rvxInterpCubic3, 4>);
RVX_EXPORT(rvxiResizeCubic_8u_C1R_L, interpolate<rvxInterpCubic3, 1>);
RVX_EXPORT(rvxiResizeCubic_8u_C3R_L, interpolate<rvxInterpCubic3, 3>);
RVX_EXPORT(rvxiResizeCubic_8u_C4R_L, interpolate<rvxInterpCubic3, 4>);
RVX_EXPORT(rvxiResizeCubic_16u_C1R_L, interpolate<rvxInterpCubic3, 1>);
RVX_EXPORT(rvxiResizeCubic_16u_C3R_L, interpolate<rvxInterpCubic3, 3>);
RVX_EXPORT(rvxiResizeCubic_16u_C4R_L, interpolate<rvxInterpCubic3, 4>);
RVX_EXPORT(rvxiResizeCubic_16s_C1R_L, interpolate<rvxInterpCubic3, 1>);
RVX_EXPORT(rvxiResizeCubic_16s_C3R_L, interpolate<rvxInterpCubic3, 3>);
RVX_EXPORT(rvxiResizeCubic_16s_C4R_L, interpolate<rvxInterpCubic3, 4>);
RVX_EXPORT(rvxiResizeCubic_32f_C1R_L, interpolate<rvxInterpCubic3, 1>);
RVX_EXPORT(rvxiResizeCubic_32f_C3R_L, interpolate<rvxInterpCubic3, 3>);
RVX_EXPORT(rvxiResizeCubic_32f_C4R_L, interpolate<rvxInterpCubic3, 4>);

// The names do not tell the radius: the specification decides at run time between 4 and 6 taps for
// each axis, so one function serves both.
RVX_EXPORT(rvxiResizeLanczos_8u_C1R, interpolate<rvxInterpLanczos, 1>);
RVX_EXPORT(rvxiResizeLanczos_8u_C3R, interpolate<rvxInterpLanczos, 3>);
RVX_EXPORT(rvxiResizeLanczos_8u_C4R, interpolate<rvxInterpLanczos, 4>);
RVX_EXPORT(rvxiResizeLanczos_16u_C1R, interpolate<rvxInterpLanczos, 1>);
RVX_EXPORT(rvxiResizeLanczos_16u_C3R, interpolate<rvxInterpLanczos, 3>);
RVX_EXPORT(rvxiResizeLanczos_16u_C4R, interpolate<rvxInterpLanczos, 4>);
RVX_EXPORT(rvxiResizeLanczos_16s_C1R, interpolate<rvxInterpLanczos, 1>);
RVX_EXPORT(rvxiResizeLanczos_16s_C3R, interpolate<rvxInterpLanczos, 3>);
RVX_EXPORT(rvxiResizeLanczos_16s_C4R, interpolate<rvxInterpLanczos, 4>);
RVX_EXPORT(rvxiResizeLanczos_32f_C1R, interpolate<rvxInterpLanczos, 1>);
RVX_EXPORT(rvxiResizeLanczos_32f_C3R, interpolate<rvxInterpLanczos, 3>);
RVX_EXPORT(rvxiResizeLanczos_32f_C4R, interpolate<rvxInterpLanczos, 4>);
RVX_EXPORT(rvxiResizeLanczos_8u_C1R_L, interpolate<rvxInterpLanczos, 1>);
RVX_EXPORT(rvxiResizeLanczos_8u_C3R_L, interpolate<rvxInterpLanczos, 3>);
RVX_EXPORT(rvxiResizeLanczos_8u_C4R_L, interpolate<rvxInterpLanczos, 4>);
RVX_EXPORT(rvxiResizeLanczos_16u_C1R_L, interpolate<rvxInterpLanczos, 1>);
RVX_EXPORT(rvxiResizeLanczos_16u_C3R_L, interpolate<rvxInterpLanczos, 3>);
RVX_EXPORT(rvxiResizeLanczos_16u_C4R_L, interpolate<rvxInterpLanczos, 4>);
RVX_EXPORT(rvxiResizeLanczos_16s_C1R_L, interpolate<rvxInterpLanczos, 1>);
RVX_EXPORT(rvxiResizeLanczos_16s_C3R_L, interpolate<rvxInterpLanczos, 3>);
RVX_EXPORT(rvxiResizeLanczos_16s_C4R_L, interpolate<rvxInterpLanczos, 4>);
RVX_EXPORT(rvxiResizeLanczos_32f_C1R_L, interpolate<rvxInterpLanczos, 1>);
RVX_EXPORT(rvxiResizeLanczos_32f_C3R_L, interpolate<rvxInterpLanczos, 3>);
RVX_EXPORT(rvxiResizeLanczos_32f_C4R_L, interpolate<rvxInterpLanczos, 4>);

}  // namespace rvx::resize
