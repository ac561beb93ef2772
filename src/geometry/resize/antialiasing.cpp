// Antialiasing resizing: the checks of a call, and its tile.
#include "frame/export.h"
#include "geometry/resize/spec.h"

namespace rvx::resize {
namespace {

// Runs one antialiased resize call on a tile: the arguments are checked, the specification's tag
// and body are read, and the part of the tile that lies in the destination is filtered. The order
// of the checks decides which status a call with several faults gets, and the null checks must
// precede tagOf, which reads through pSpec. The unnamed const T* parameter is ignored.
template <int C, class T, class Step, class PointType, class SizeType>
RvxStatus antialiased(const T* pSrc, Step srcStep, T* pDst, Step dstStep, PointType dstOffset, SizeType dstSize,
                      RvxiBorderType border, const T*, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer) {
    const Point offset = dstOffset;
    const Size size = dstSize;
    RVX_CHECK(checkBorder(border));
    RVX_CHECK(notNull(pSrc, pDst, pSpec));
    // Required in every call, although the tile leaves the buffer unused when it takes the
    // convolution path.
    RVX_CHECK(notNull(pBuffer));
    RVX_CHECK(notZero(size));
    const SpecTag tag = tagOf(pSpec);
    // The init functions seal the tag of their own size type, so a specification must be used with
    // the size type it was made for.
    RVX_CHECK(require(tag.family == kTagOf<SizeType>, rvxStsBadSpec));
    RVX_CHECK(notEmpty(size));
    RVX_CHECK(require(wholeElements<T>(srcStep, dstStep), rvxStsBadStep));
    const RvxiResizeSpec& spec = specIn(pSpec);
    RVX_CHECK(checkOffset(spec, offset));
    RVX_CHECK(require(SpecKind::of(tag).antialiasing, rvxStsNotSupported));
    // The braces widen either step type to 64 bits without narrowing.
    ownResizeAntialiasingTile<T, C>(spec, Rows{pSrc, int64_t{srcStep}}, Rows{pDst, int64_t{dstStep}}, offset,
                                    clipTile(spec, offset, size), border, pBuffer);
    // Takes the size as passed, not the clipped one, and only after the pixels are written.
    return warnIfOversized(spec, size);
}

}  // namespace

RVX_EXPORT(rvxiResizeAntialiasing_8u_C1R, antialiased<1>);
RVX_EXPORT(rvxiResizeAntialiasing_8u_C3R, antialiased<3>);
RVX_EXPORT(rvxiResizeAntialiasing_8u_C4R, antialiased<4>);
RVX_EXPORT(rvxiResizeAntialiasing_16u_C1R, antialiased<1>);
RVX_EXPORT(rvxiResizeAntialiasing_16u_C3R, antialiased<3>);
RVX_EXPORT(rvxiResizeAntialiasing_16u_C4R, antialiased<4>);
RVX_EXPORT(rvxiResizeAntialiasing_16s_C1R, antialiased<1>);
RVX_EXPORT(rvxiResizeAntialiasing_16s_C3R, antialiased<3>);
RVX_EXPORT(rvxiResizeAntialiasing_16s_C4R, antialiased<4>);
RVX_EXPORT(rvxiResizeAntialiasing_32f_C1R, antialiased<1>);
RVX_EXPORT(rvxiResizeAntialiasing_32f_C3R, antialiased<3>);
RVX_EXPORT(rvxiResizeAntialiasing_32f_C4R, antialiased<4>);
// The same template serves these names; everything but the channel count is deduced.
RVX_EXPORT(rvxiResizeAntialiasing_8u_C1R_L, antialiased<1>);
RVX_EXPORT(rvxiResizeAntialiasing_8u_C3R_L, antialiased<3>);
RVX_EXPORT(rvxiResizeAntialiasing_8u_C4R_L, antialiased<4>);
RVX_EXPORT(rvxiResizeAntialiasing_16u_C1R_L, antialiased<1>);
RVX_EXPORT(rvxiResizeAntialiasing_16u_C3R_L, antialiased<3>);
RVX_EXPORT(rvxiResizeAntialiasing_16u_C4R_L, antialiased<4>);
RVX_EXPORT(rvxiResizeAntialiasing_16s_C1R_L, antialiased<1>);
RVX_EXPORT(rvxiResizeAntialiasing_16s_C3R_L, antialiased<3>);
RVX_EXPORT(rvxiResizeAntialiasing_16s_C4R_L, antialiased<4>);
RVX_EXPORT(rvxiResizeAntialiasing_32f_C1R_L, antialiased<1>);
RVX_EXPORT(rvxiResizeAntialiasing_32f_C3R_L, antialiased<3>);
RVX_EXPORT(rvxiResizeAntialiasing_32f_C4R_L, antialiased<4>);

}  // namespace rvx::resize
