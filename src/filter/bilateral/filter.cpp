// The bilateral filter's exports and its band driver: a ROI with every side in memory is filtered where it lies, one
// smaller than the window from a bordered copy, and any other from the source inside and from bordered bands and strips
// along the sides that are built, whose results are copied into place last.
#include <rvxip/bilateral.h>

#include "base/checks.h"
#include "base/float_scope.h"
#include "base/layout.h"
#include "core/border/border.h"
#include "filter/bilateral/kernels.h"
#include "filter/bilateral/spec.h"
#include "filter/border/regions.h"
#include "frame/export.h"

namespace rvx::filter::bilateral {
namespace {

// Checks a caller's request once, then picks the cheapest way to give the kernels r readable
// pixels beyond every side. The exports instantiate filterChecked, which validates, picks two
// kernels and packs everything into a Call; filter then runs a kernel on the source itself, hands
// over to filterBanded, or builds a bordered copy. The Call is read-only from there on, and the
// work buffer is the only intermediate storage. Its layout depends on the path taken, so nothing
// in it outlives one call.
struct Call {
    SrcRows src;
    DstRows dst;
    Size roi;
    // The radius, at least 1: the kernel tables are indexed by min(r, 3) - 1.
    int64_t r;
    RvxiBorderType type;
    BorderFill fill;
    PixelFormat format;
    // main serves the source and the full-width bands; narrow serves the side bands, r wide, and
    // the bordered copy.
    Kernel main, narrow;
    const float* tables;
    uint8_t* buffer;
};

// Rounds up to a multiple of 32: 33 gives 64, while 0 and 64 stay.
int64_t alignedTo32(int64_t bytes) { return (bytes + 31) & ~int64_t{31}; }

// Needs both sides to be at least 2 r + 1, so that a pixel is left once two bands are taken off.
// The buffer holds the results of four bands, then one strip of bordered source.
void filterBanded(const Call& c) {
    const auto [width, height] = c.roi;
    const int64_t r = c.r, ps = c.format.bytes();
    const auto flags = c.type & 0xF0;
    // The floats' kernels of radius 1 and 2 have a scratch area in front, which they may leave unused.
    const int64_t scratch = c.format.elementBytes == 4 && r < 3 ? (8 * width + 70) & ~int64_t{63} : 0;
    uint8_t* const top = c.buffer + scratch;
    uint8_t* const bottom = top + alignedTo32(width * r * ps);
    uint8_t* const left = bottom + alignedTo32(width * r * ps);
    uint8_t* const right = left + alignedTo32(height * r * ps);
    uint8_t* const strip = right + alignedTo32(height * r * ps);
    // Each call overwrites the strip, so its kernel runs at once. A side strip is 3 r wide: r
    // columns of results and r more on either side to read. The kernel starts r rows and r columns
    // in; for r = 2 on the left that is pixel 2 * 6 + 2 = 14.
    const auto run = [&](Kernel kernel, Side side, SrcRows from, Size piece, DstRows to, Size size) {
        ownCopyBorderPiece(side, from, strip, piece, r, flags, c.fill, c.format);
        const int64_t stripWidth = side == Side::top || side == Side::bottom ? width + 2 * r : 3 * r;
        kernel(SrcRows{strip + (r * stripWidth + r) * ps, stripWidth * ps}, to, size, r, c.tables);
    };
    SrcRows s = c.src;
    DstRows t = c.dst;
    int64_t w = width, h = height, firstRow = 0;
    const bool builtTop = !(flags & rvxBorderInMemTop), builtBottom = !(flags & rvxBorderInMemBottom);
    const bool builtLeft = !(flags & rvxBorderInMemLeft), builtRight = !(flags & rvxBorderInMemRight);
    if (builtTop) {
        run(c.main, Side::top, s, {width, h}, DstRows{top, width * ps}, {width, r});
        // What is left starts below the band, and the rows above it remain readable as source.
        s = s.from(0, r), t = t.from(0, r), h -= r, firstRow = r;
    }
    if (builtBottom) {
        run(c.main, Side::bottom, s, {width, h}, DstRows{bottom, width * ps}, {width, r});
        h -= r;
    }
    // By now h leaves out the built top and bottom bands, which are full width and so own the
    // corners.
    if (builtLeft) {
        run(c.narrow, Side::left, s, {w, h}, DstRows{left, r * ps}, {r, h});
        s = s.from(r * ps, 0), t = t.from(r * ps, 0), w -= r;
    }
    if (builtRight) {
        run(c.narrow, Side::right, s, {w, h}, DstRows{right, r * ps}, {r, h});
        w -= r;
    }
    // On built sides this reads up to r pixels into the bands' source, on the others into the
    // caller's memory beyond the ROI.
    c.main(s, t, {w, h}, r, c.tables);
    if (builtTop) copyRegion(SrcRows{top, width * ps}, c.dst, {width, r}, c.format);
    if (builtBottom) copyRegion(SrcRows{bottom, width * ps}, c.dst.from(0, height - r), {width, r}, c.format);
    // Side bands start at firstRow, which is r below a built top band and 0 otherwise.
    if (builtLeft) copyRegion(SrcRows{left, r * ps}, c.dst.from(0, firstRow), {r, h}, c.format);
    if (builtRight) copyRegion(SrcRows{right, r * ps}, c.dst.from((width - r) * ps, firstRow), {r, h}, c.format);
}

RVX_OUT_OF_LINE void filter(const Call& c) {
    const auto [width, height] = c.roi;
    const int64_t r = c.r, ps = c.format.bytes();
    const auto flags = c.type & 0xF0;
    if (flags == rvxBorderInMem) return c.main(c.src, c.dst, c.roi, r, c.tables);
    // For r = 3 a 7 by 7 ROI still has one inner pixel and goes by bands; a width or height of 6
    // does not.
    if (2 * r + 1 <= width && 2 * r + 1 <= height) return filterBanded(c);
    // The whole ROI, bordered; each side in memory widens the copy's source instead of being built.
    BorderGeometry geometry = {.srcSize = c.roi, .dstSize = {width + 2 * r, height + 2 * r}, .top = r, .left = r};
    SrcRows from = c.src;
    // With height 5, r = 3 and only the top in memory, the source grows to 8 rows and no top
    // border is built; the 11 rows of the copy then leave 3 to build below.
    if (flags & rvxBorderInMemTop) from = from.from(0, -r), geometry.srcSize.height += r, geometry.top = 0;
    if (flags & rvxBorderInMemBottom) geometry.srcSize.height += r;
    if (flags & rvxBorderInMemLeft) from = from.from(-r * ps, 0), geometry.srcSize.width += r, geometry.left = 0;
    if (flags & rvxBorderInMemRight) geometry.srcSize.width += r;
    ownCopyBorderToBuf(from, c.buffer, geometry, c.fill, c.format);
    const int64_t step = (width + 2 * r) * ps;
    // The narrow kernel runs here even if the ROI is wide but too low for bands, such as 100 by 3
    // with r = 2.
    c.narrow(SrcRows{c.buffer + r * step + r * ps, step}, c.dst, c.roi, r, c.tables);
}

/// The kernels of a form: 32-bit sizes for every type, 64-bit ones for bytes.
template <class T, int Channels, Form F>
std::pair<Kernel, Kernel> kernelsFor(int64_t radius, int64_t width) {
    const auto pick = [&](Reach reach) {
        if constexpr (std::is_same_v<T, float>) return kernel32f(Channels, radius, reach);
        else return kernel8u(Channels, radius, reach, F);
    };
    // The width of the whole ROI decides, not that of a piece: 16 columns with r = 2 leave 12
    // inside, still filtered by the wide kernel.
    return {pick(width < 16 ? Reach::narrow : Reach::wide), pick(Reach::narrow)};
}

// The first failed check gives the status, and all of them come before any filtering, so an error
// leaves the destination unwritten.
template <class T, int Channels, class PublicSize, class Step>
RvxStatus filterChecked(const T* pSrc, Step srcStep, T* pDst, Step dstStep, PublicSize roiSize,
                        RvxiBorderType borderType, const T* pBorderValue, const Rvx8u* pSpec, Rvx8u* pBuffer) {
    RVX_CHECK(notNull(pSrc, pDst, pSpec, pBuffer));
    RVX_CHECK(notEmpty(roiSize));
    RVX_CHECK(Border{borderType, pBorderValue}.checkType());
    constexpr bool kLong = std::is_same_v<PublicSize, RvxiSizeL>;
    // The tag covers data type, channels and size form, and is checked before the radius is read
    // from the spec.
    RVX_CHECK(checkTag(pSpec, tagFor(kDataType<T>, Channels, kLong)));
    const Header header = headerOf(pSpec);
    const Size roi = roiSize;
    const auto [main, narrow] = kernelsFor < T, Channels,
                      kLong ? Form::long64 : Form::short32 > (header.radius, roi.width);
    // Stands in for a null pBorderValue, and is declared here to last until filter returns.
    const T zeros[Channels] = {};
    const Call call = {.src = SrcRows{pSrc, srcStep},
                       .dst = DstRows{pDst, dstStep},
                       .roi = roi,
                       .r = header.radius,
                       .type = borderType,
                       .fill = {borderType & 0x0F, pBorderValue ? pBorderValue : zeros},
                       .format = {sizeof(T), Channels},
                       .main = main,
                       .narrow = narrow,
                       .tables = tablesOf(pSpec),
                       .buffer = pBuffer};
    // 8u means round in the caller's mode; nothing of the floats' results follows it.
    if constexpr (std::is_same_v<T, float>) {
        roundingToNearest<filter>(call);
    } else {
        filter(call);
    }
    return rvxStsNoError;
}

}  // namespace

// The size type of an export sets both the tag it expects and the form of its byte kernels, whose
// order of additions can differ at row ends.
RVX_EXPORT(rvxiFilterBilateralBorder_8u_C1R, filterChecked<Rvx8u, 1, RvxiSize, int>);
RVX_EXPORT(rvxiFilterBilateralBorder_8u_C3R, filterChecked<Rvx8u, 3, RvxiSize, int>);
RVX_EXPORT(rvxiFilterBilateralBorder_8u_C1R_L, filterChecked<Rvx8u, 1, RvxiSizeL, int64_t>);
RVX_EXPORT(rvxiFilterBilateralBorder_8u_C3R_L, filterChecked<Rvx8u, 3, RvxiSizeL, int64_t>);
RVX_EXPORT(rvxiFilterBilateralBorder_32f_C1R, filterChecked<Rvx32f, 1, RvxiSize, int>);
RVX_EXPORT(rvxiFilterBilateralBorder_32f_C3R, filterChecked<Rvx32f, 3, RvxiSize, int>);

}  // namespace rvx::filter::bilateral
