/*
 * Filters images with a kernel, either through a specification made beforehand and a border rule,
 * or as a plain 64f convolution that uses neither. On the first path the arguments and the kind of
 * the specification are checked, then the source is handed out in passes, with the caller's buffer
 * as scratch space. Each pass becomes a set of windows, whose rows may be joined into one, and
 * goes to integer or floating-point sums. The pass's width in pixels travels beside the windows,
 * because the summing routines choose their arithmetic by it and joining rows changes the windows'
 * length.
 */
#include "base/checks.h"
#include "base/float_scope.h"
#include "base/layout.h"
#include "base/rounding.h"
#include "filter/border/regions.h"
#include "filter/linear/linear.h"
#include "filter/linear/spec.h"
#include "filter/linear/sums.h"
#include "frame/export.h"

namespace rvx::filter {
namespace {

/// Whether a specification serves images of a type and a number of channels. Those of floating-point sums serve every
/// channel count, as do those of integer sums of 8u images.
bool serves(std::optional<Made> made, RvxDataType dataType, int channels) {
    if (!made) return false;
    if (made->kind == Kind::integer8u) return dataType == rvxDataType8u;
    // Images of 16s with three or four channels thus need a specification of floating-point sums.
    if (made->kind == Kind::integer16s) return dataType == rvxDataType16s && channels == 1;
    return made->kind == floatKind(dataType);
}

/// How a call's regions are filtered: with integer sums or not, and in which direction integer results of
/// single-precision sums round.
struct Way {
    bool integer;
    // Matters only for integer pixels in wide regions under floating-point sums. Narrow regions
    // follow the specification's own rounding mode, and integer sums are not given this value.
    simd::Rounding rounding;
};

template <class T>
void filterWindows(const Windows<T>& windows, Rows<T> dst, const Spec& spec, Way way, int64_t regionWidth) {
    // Decided at compile time, as integer sums take only these two pixel types. For the others
    // `way.integer` is false, since `serves` accepts no integer kind for them.
    if constexpr (std::is_same_v<T, Rvx8u> || std::is_same_v<T, Rvx16s>) {
        if (way.integer) return filterWithIntegers(windows, dst, spec, regionWidth);
    }
    filterWithFloats(windows, dst, spec, regionWidth, way.rounding);
}

/// The rows of a strip at the left or at the right leave most of a vector idle, but have no gaps between them. So
/// they are filtered as one long row, and the results of the windows that straddle two of them are dropped.
template <class T>
void filterAsOneRow(const Windows<T>& windows, Rows<T> dst, const Spec& spec, Way way, int64_t regionWidth) {
    // Counted in elements: 4096 for 8u, 512 for 64f. `filterRegion` lets in a pitch of at most 16
    // elements, or 8 for 64f, so at least 64 rows fit at once.
    constexpr int64_t kCapacity = 4096 / sizeof(T);
    alignas(64) T row[kCapacity];
    // With the source's step, the result of the window at (x, y) lands at y * pitch + x, so the
    // one long row can be read back as separate rows.
    const Rows<T> results{row, windows.src.step};
    const int64_t pitch = windows.src.step / int64_t{sizeof(T)}, rowsAtOnce = kCapacity / pitch;
    for (int64_t y = 0; y < windows.height; y += rowsAtOnce) {
        const int64_t height = std::min(rowsAtOnce, windows.height - y);
        // The last row adds only its own windows, so nothing is read past its end. For 8u C1,
        // three pixels wide under a kernel of width 5, the pitch is 7 and 585 rows go together:
        // 584 * 7 + 3 = 4091 results, within the 4096.
        filterWindows(windows.part({0, y}, {(height - 1) * pitch + windows.length, 1}), results, spec, way,
                      regionWidth);
        // Keeps the first `length` results of each pitch, 3 of 7 in that example. The detour
        // through `row` also keeps the straddling results out of the destination, where they would
        // overwrite pixels outside the region.
        copyRegion(results, dst.from(0, y), {windows.length, height}, kFormat<T>);
    }
}

template <class T>
void filterRegion(const Windows<T>& windows, Rows<T> dst, const Spec& spec, Way way, int64_t width) {
    // The elements that one row of windows reads: a width of 2 under a kernel of width 3 with
    // three channels gives (2 + 3 - 1) * 3 = 12.
    const int64_t pitch = (width + spec.kernelSize.width - 1) * windows.channels;
    constexpr int64_t kSumsInVector = sizeof(T) == 8 ? 8 : 16;
    // The rows can be joined only if each starts right where the one above ends. Both branches
    // pass on the region's own width, so that joining does not turn a narrow region into a wide
    // one.
    if (width < kWideFrom && pitch <= kSumsInVector && windows.src.isContiguous(pitch))
        filterAsOneRow(windows, dst, spec, way, width);
    else filterWindows(windows, dst, spec, way, width);
}

// A plain function with pointers, so that it can be a template argument of
// `roundingToNearestFrom`. That gets the first five arguments from `filterIn` and supplies the
// last, the caller's rounding. The pointers lead to objects of the calling frame and are not
// needed after the return.
template <class T, int kChannels>
void filterPasses(const BorderedSource* source, Rows<T> dst, Rvx8u* pBuffer, const Spec* spec, bool integer,
                  simd::Rounding rounding) {
    const Way way{integer, rounding};
    // The caller's buffer may start at any address, so it needs room for the bytes skipped here as
    // well.
    filterBordered(*source, dst, {alignedUp(pBuffer, kStripAlignment)}, [&](const Pass& pass) {
        // The length of windows counts elements, while the size of a pass counts pixels.
        const Windows<T> windows{pass.windows.as<T>(), pass.size.width * kChannels, pass.size.height, kChannels};
        filterRegion(windows, pass.dst.as<T>(), *spec, way, pass.size.width);
    });
}

// No border is made up here: the caller must own the pixels around the region that the windows
// reach.
RvxStatus convolve(const Rvx64f* pSrc, int srcStep, Rvx64f* pDst, int dstStep, RvxiSize dstRoiSize,
                   const Rvx64f* pKernel, RvxiSize kernelSize, RvxiPoint anchor, Rvx8u* pBuffer) {
    const Size roi = dstRoiSize, size = kernelSize;
    constexpr int64_t kBytes = sizeof(Rvx64f);
    RVX_CHECK(notNull(pSrc, pDst, pKernel, pBuffer));
    RVX_CHECK(notEmpty(roi));
    RVX_CHECK(notEmpty(size));
    // A source row must hold whole windows: a region of width 4 under a kernel of width 3 needs (4
    // + 3 - 1) * 8 = 48 bytes.
    RVX_CHECK(
        require(srcStep >= (roi.width + size.width - 1) * kBytes && dstStep >= roi.width * kBytes, rvxStsBadStep));
    RVX_CHECK(
        require(anchor.x >= 0 && anchor.x < size.width && anchor.y >= 0 && anchor.y < size.height, rvxStsBadAnchor));

    const int64_t count = size.width * size.height;
    double* const mirrored = Carver(pBuffer).take<double>(count);
    // Reading the taps from the last to the first flips the kernel on both axes, which turns the
    // sums of products into a convolution. In a 3x3 kernel, tap 8 comes first and tap 4 stays in
    // the middle. The copy lies in the caller's buffer, which must hold `count` doubles.
    for (int64_t i = 0; i < count; ++i) mirrored[i] = loadValue(pKernel + (count - 1 - i));
    // The anchor counts from the corner of the unflipped kernel, so the first window starts at
    // anchor + 1 - size. For a 3x3 kernel that is (-1, -1) with the anchor (1, 1), but (-2, -2)
    // with the anchor (0, 0).
    const auto corner = Rows{pSrc, srcStep}.from(anchor.x + 1 - size.width, anchor.y + 1 - size.height);
    sumChain(Windows<double>{corner, roi.width, roi.height, 1}, Kernel<double>{mirrored, size.width, size.height},
             {size.width}, Rows{pDst, dstStep});
    return rvxStsNoError;
}

/// With no `rounding` given, the caller's direction, which the call takes while it rounds its own steps to nearest.
template <class Layout, class T>
RvxStatus filterIn(const T* pSrc, int srcStep, T* pDst, int dstStep, RvxiSize dstRoiSize, RvxiBorderType borderType,
                   const T* borderValue, const RvxiFilterBorderSpec* pSpec, Rvx8u* pBuffer,
                   std::optional<simd::Rounding> rounding) {
    constexpr int kChannels = Layout::kChannels;
    const Border border{borderType, borderValue};
    RVX_CHECK(notNull(pSrc, pDst, pSpec, pBuffer));
    RVX_CHECK(border.checkValue());
    RVX_CHECK(notEmpty(dstRoiSize));
    // The source step only has to be positive, while a destination row must hold the whole region.
    // The product is formed in 64 bits, so a large width cannot overflow it.
    RVX_CHECK(require(srcStep > 0 && dstStep >= int64_t{dstRoiSize.width} * kPixelBytes<T, Layout>, rvxStsBadStep));
    RVX_CHECK(border.checkType());
    const std::optional<Made> made = Made::of(pSpec);
    // Has to come before `made` is dereferenced and the specification's contents are used:
    // `serves` also turns down an empty `made`.
    RVX_CHECK(require(serves(made, kDataType<T>, kChannels), rvxStsBadSpec));
    const Spec& spec = Spec::in(pSpec);
    const bool integer = isInteger(made->kind);

    const BorderedSource source{{pSrc, srcStep}, dstRoiSize, kFormat<T, Layout>, spec.kernelSize, border};
    const Rows<T> dst{pDst, dstStep};
    // Single-precision sums of integers are formed in round to nearest whatever the caller's mode, which only the
    // rounding of their results in wide regions follows.
    if (std::is_integral_v<T> && !integer && !rounding)
        roundingToNearestFrom<filterPasses<T, kChannels>>(&source, dst, pBuffer, &spec, false);
    else filterPasses<T, kChannels>(&source, dst, pBuffer, &spec, integer, rounding.value_or(simd::Rounding::current));
    return rvxStsNoError;
}

}  // namespace

template <class Layout, class T>
RvxStatus filterWithBorder(const T* pSrc, int srcStep, T* pDst, int dstStep, RvxiSize dstRoiSize,
                           RvxiBorderType borderType, const T* borderValue, const RvxiFilterBorderSpec* pSpec,
                           Rvx8u* pBuffer) {
    // The empty `rounding` makes `filterIn` switch to round to nearest itself where integer pixels
    // have floating-point sums.
    return filterIn<Layout>(pSrc, srcStep, pDst, dstStep, dstRoiSize, borderType, borderValue, pSpec, pBuffer, {});
}

// A given `rounding` leaves the floating-point control as it is, so for integer pixels with
// floating-point sums the caller must have set round to nearest already.
template <class Layout, class T>
RvxStatus filterRounded(const T* pSrc, int srcStep, T* pDst, int dstStep, RvxiSize dstRoiSize,
                        RvxiBorderType borderType, const T* borderValue, const RvxiFilterBorderSpec* pSpec,
                        Rvx8u* pBuffer, simd::Rounding rounding) {
    return filterIn<Layout>(pSrc, srcStep, pDst, dstStep, dstRoiSize, borderType, borderValue, pSpec, pBuffer,
                            rounding);
}

RVX_EXPORT(rvxiFilterBorder_8u_C1R, filterWithBorder<C1>);
RVX_EXPORT(rvxiFilterBorder_8u_C3R, filterWithBorder<C3>);
RVX_EXPORT(rvxiFilterBorder_8u_C4R, filterWithBorder<C4>);
RVX_EXPORT(rvxiFilterBorder_16s_C1R, filterWithBorder<C1>);
RVX_EXPORT(rvxiFilterBorder_16s_C3R, filterWithBorder<C3>);
RVX_EXPORT(rvxiFilterBorder_16s_C4R, filterWithBorder<C4>);
RVX_EXPORT(rvxiFilterBorder_16u_C1R, filterWithBorder<C1>);
RVX_EXPORT(rvxiFilterBorder_16u_C3R, filterWithBorder<C3>);
RVX_EXPORT(rvxiFilterBorder_16u_C4R, filterWithBorder<C4>);
RVX_EXPORT(rvxiFilterBorder_32f_C1R, filterWithBorder<C1>);
RVX_EXPORT(rvxiFilterBorder_32f_C3R, filterWithBorder<C3>);
RVX_EXPORT(rvxiFilterBorder_32f_C4R, filterWithBorder<C4>);
RVX_EXPORT(rvxiFilterBorder_64f_C1R, filterWithBorder<C1>);
RVX_EXPORT(rvxiFilter_64f_C1R, convolve);

// For other families.
template RvxStatus filterWithBorder<C1>(const Rvx32f*, int, Rvx32f*, int, RvxiSize, RvxiBorderType, const Rvx32f*,
                                        const RvxiFilterBorderSpec*, Rvx8u*);
// The template's body is in a source file, so other files can link only to the instances made
// here.
template RvxStatus filterRounded<C1>(const Rvx16s*, int, Rvx16s*, int, RvxiSize, RvxiBorderType, const Rvx16s*,
                                     const RvxiFilterBorderSpec*, Rvx8u*, simd::Rounding);
// Sums of 32f are stored without rounding to integers, so `rounding` does not affect them.
template RvxStatus filterRounded<C1>(const Rvx32f*, int, Rvx32f*, int, RvxiSize, RvxiBorderType, const Rvx32f*,
                                     const RvxiFilterBorderSpec*, Rvx8u*, simd::Rounding);

}  // namespace rvx::filter
