// The bordered minimum and maximum filters: the pixels that a mask needs beyond the ROI are built in the caller's
// buffer, a band at a time, and every band goes through the ring.
#include <rvxip/extrema.h>

#include "base/byte_count.h"
#include "base/carver.h"
#include "base/layout.h"
#include "filter/border/regions.h"
#include "filter/extrema/ring.h"
#include "filter/extrema/square_of_three.h"
#include "frame/export.h"

namespace rvx::filter::extrema {
namespace {

/// The pixels that the bands of the strip area hold at most, for the mirror rule of a mask of two.
ByteCount stripAreaPixels(Size roi, Size mask) {
    const auto [w, h] = roi;
    const auto [mw, mh] = mask;
    if (mw >= w || mh >= h) return ByteCount(w + mw - 1) * (h + mh - 1);
    const int64_t rx = mw - 1 - (mw - 1) / 2, ry = mh - 1 - (mh - 1) / 2;
    const ByteCount rows = ry > 0 ? ByteCount(w + mw - 1) * (mh - 1 + ry) : ByteCount(0);
    const ByteCount columns = rx > 0 ? ByteCount(h + mh - 1) * (mw - 1 + rx) : ByteCount(0);
    return max(rows, columns);
}

/// The ring, and behind it the strip area; 32 bytes for the alignment of the ring, and for floats 64 more.
ByteCount bufferBytes(Size roi, Size mask, int elementBytes, int channels) {
    const ByteCount pixel = ByteCount(elementBytes) * channels;
    const ByteCount ring = ByteCount(mask.height) * (ByteCount(roi.width) * pixel).roundedUp(32);
    const ByteCount gap = (ByteCount(mask.width) * pixel).roundedUp(32) + (elementBytes == 4 ? 64 : 0);
    return (stripAreaPixels(roi, mask) * pixel).roundedUp(32) + ring + gap + 32;
}

RvxStatus checkMask(Size mask) { return require(!isEmpty(mask), rvxStsBadMaskSize); }

RvxStatus getBufferSize(RvxiSize roiSize, RvxiSize maskSize, RvxDataType dataType, int numChannels, int* pBufferSize) {
    RVX_CHECK(notNull(pBufferSize));
    RVX_CHECK(notEmpty(roiSize));
    RVX_CHECK(checkMask(maskSize));
    RVX_CHECK(require(numChannels == 1 || numChannels == 3 || numChannels == 4, rvxStsBadChannelCount));
    const bool known = dataType == rvxDataType8u || dataType == rvxDataType16u || dataType == rvxDataType16s ||
                       dataType == rvxDataType32f;
    RVX_CHECK(require(known, rvxStsBadDataType));
    const ByteCount bytes = bufferBytes(roiSize, maskSize, elementBytes(dataType), numChannels);
    // A size that does not fit is not written.
    RVX_CHECK(require(bytes.fits<int>(), rvxStsSizeOverflow));
    storeValue(pBufferSize, bytes.as<int>());
    return rvxStsNoError;
}

/// Filters a ROI whose arguments have passed their checks. The strips of AC4 keep four channels.
template <class Op, class T, class Layout>
void filterWithBorder(SrcRows src, DstRows dst, Size roi, Size mask, Border border, uint8_t* pBuffer) {
    constexpr PixelFormat kStrip = {sizeof(T), Layout::kChannels};
    uint8_t* const ring = alignedUp(pBuffer, 32);
    uint8_t* const strip = ring + ringBytes(roi.width, mask.height, kStrip.bytes());
    const BorderedSource source{src, roi, kStrip, mask, border, MirrorOfTwo::shifted};
    // Integers of small masks go through the source once; the strip area holds a spare ring row where it has room.
    if constexpr (std::is_integral_v<T>) {
        if (takesSquareOfThree<T>(source))
            return filterSquareOfThree<Op>(source, dst.as<T>(), Layout::kKeepsAlpha, reinterpret_cast<T*>(ring));
        if (exceeds(roi, mask) && mask.width < kLeastRunMask && mask.height < kLeastRunMask) {
            const int64_t row = roundUp(roi.width * kStrip.bytes(), 32);
            const bool room = (stripAreaPixels(roi, mask) * kStrip.bytes()).as() >= row;
            return filterInOnePass<Op>(source, dst.as<T>(), Layout::kKeepsAlpha, reinterpret_cast<T*>(ring),
                                       room ? reinterpret_cast<T*>(strip) : nullptr);
        }
        if (exceeds(roi, mask) && mask.width <= kMostBuiltWidth) {
            // The ring and the strip area are free on this road: they hold a piece of a whole row, and then the
            // tiles of the runs, where they hold wider ones than the stack.
            constexpr int64_t kN = simd::kLanes<T>;
            const int64_t c = Layout::kChannels, length = roi.width * c;
            const int64_t areaElements = (bufferBytes(roi, mask, sizeof(T), c).as() - 32) / int64_t{sizeof(T)};
            const int64_t pieceElements = roundUp(roundUp(length, kN) + (mask.width - 1) * c, kN);
            T* const area = areaElements > pieceElements ? reinterpret_cast<T*>(ring) : nullptr;
            BuiltWindows<T> windows(source, area);
            if (filterByRuns<Op>(windows, dst.as<T>(), roi, mask, Layout::kChannels, Layout::kKeepsAlpha,
                                 area ? area + pieceElements : nullptr, areaElements - pieceElements))
                return;
        }
    }
    filterBordered(source, dst, PassBuffer{strip}, [&](const Pass& pass) {
        filterByRing<Op, T>(pass.windows.as<T>(), pass.dst.as<T>(), pass.size, mask, Layout::kChannels,
                            Layout::kKeepsAlpha, reinterpret_cast<T*>(ring));
    });
}

/// The checks, the copy of a 1 x 1 mask and the constant pixel, whose alpha is 0.
template <class Op, class T, class Layout>
RvxStatus filterChecked(const T* pSrc, int srcStep, T* pDst, int dstStep, RvxiSize roiSize, RvxiSize maskSize,
                        RvxiBorderType borderType, const T* pBorderValue, Rvx8u* pBuffer) {
    RVX_CHECK(notNull(pSrc, pDst, pBuffer));
    RVX_CHECK(notEmpty(roiSize));
    RVX_CHECK(checkMask(maskSize));
    const Border border{borderType, pBorderValue};
    RVX_CHECK(border.checkType());
    RVX_CHECK(border.checkValue());
    if (maskSize.width == 1 && maskSize.height == 1) {
        copyRegion(Rows{pSrc, srcStep}, Rows{pDst, dstStep}, roiSize, kFormat<T, Layout>);
        return rvxStsNoError;
    }
    T value[4] = {};
    if (border.kind() == rvxBorderConst)
        for (int c = 0; c < Layout::kColors; ++c) value[c] = loadValue(pBorderValue + c);
    filterWithBorder<Op, T, Layout>(Rows{pSrc, srcStep}, Rows{pDst, dstStep}, roiSize, maskSize, {borderType, value},
                                    pBuffer);
    return rvxStsNoError;
}

template <class Op, class T>
RvxStatus filterOneChannel(const T* pSrc, int srcStep, T* pDst, int dstStep, RvxiSize roiSize, RvxiSize maskSize,
                           RvxiBorderType borderType, T borderValue, Rvx8u* pBuffer) {
    return filterChecked<Op, T, C1>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, &borderValue, pBuffer);
}

}  // namespace

RVX_EXPORT(rvxiFilterMaxBorderGetBufferSize, getBufferSize);
RVX_EXPORT(rvxiFilterMinBorderGetBufferSize, getBufferSize);

RVX_EXPORT(rvxiFilterMaxBorder_8u_C1R, filterOneChannel<Max, Rvx8u>);
RVX_EXPORT(rvxiFilterMaxBorder_8u_C3R, filterChecked<Max, Rvx8u, C3>);
RVX_EXPORT(rvxiFilterMaxBorder_8u_C4R, filterChecked<Max, Rvx8u, C4>);
RVX_EXPORT(rvxiFilterMaxBorder_8u_AC4R, filterChecked<Max, Rvx8u, AC4>);
RVX_EXPORT(rvxiFilterMaxBorder_16u_C1R, filterOneChannel<Max, Rvx16u>);
RVX_EXPORT(rvxiFilterMaxBorder_16u_C3R, filterChecked<Max, Rvx16u, C3>);
RVX_EXPORT(rvxiFilterMaxBorder_16u_C4R, filterChecked<Max, Rvx16u, C4>);
RVX_EXPORT(rvxiFilterMaxBorder_16u_AC4R, filterChecked<Max, Rvx16u, AC4>);
RVX_EXPORT(rvxiFilterMaxBorder_16s_C1R, filterOneChannel<Max, Rvx16s>);
RVX_EXPORT(rvxiFilterMaxBorder_16s_C3R, filterChecked<Max, Rvx16s, C3>);
RVX_EXPORT(rvxiFilterMaxBorder_16s_C4R, filterChecked<Max, Rvx16s, C4>);
RVX_EXPORT(rvxiFilterMaxBorder_16s_AC4R, filterChecked<Max, Rvx16s, AC4>);
RVX_EXPORT(rvxiFilterMaxBorder_32f_C1R, filterOneChannel<Max, Rvx32f>);
RVX_EXPORT(rvxiFilterMaxBorder_32f_C3R, filterChecked<Max, Rvx32f, C3>);
RVX_EXPORT(rvxiFilterMaxBorder_32f_C4R, filterChecked<Max, Rvx32f, C4>);
RVX_EXPORT(rvxiFilterMaxBorder_32f_AC4R, filterChecked<Max, Rvx32f, AC4>);

RVX_EXPORT(rvxiFilterMinBorder_8u_C1R, filterOneChannel<Min, Rvx8u>);
RVX_EXPORT(rvxiFilterMinBorder_8u_C3R, filterChecked<Min, Rvx8u, C3>);
RVX_EXPORT(rvxiFilterMinBorder_8u_C4R, filterChecked<Min, Rvx8u, C4>);
RVX_EXPORT(rvxiFilterMinBorder_8u_AC4R, filterChecked<Min, Rvx8u, AC4>);
RVX_EXPORT(rvxiFilterMinBorder_16u_C1R, filterOneChannel<Min, Rvx16u>);
RVX_EXPORT(rvxiFilterMinBorder_16u_C3R, filterChecked<Min, Rvx16u, C3>);
RVX_EXPORT(rvxiFilterMinBorder_16u_C4R, filterChecked<Min, Rvx16u, C4>);
RVX_EXPORT(rvxiFilterMinBorder_16u_AC4R, filterChecked<Min, Rvx16u, AC4>);
RVX_EXPORT(rvxiFilterMinBorder_16s_C1R, filterOneChannel<Min, Rvx16s>);
RVX_EXPORT(rvxiFilterMinBorder_16s_C3R, filterChecked<Min, Rvx16s, C3>);
RVX_EXPORT(rvxiFilterMinBorder_16s_C4R, filterChecked<Min, Rvx16s, C4>);
RVX_EXPORT(rvxiFilterMinBorder_16s_AC4R, filterChecked<Min, Rvx16s, AC4>);
RVX_EXPORT(rvxiFilterMinBorder_32f_C1R, filterOneChannel<Min, Rvx32f>);
RVX_EXPORT(rvxiFilterMinBorder_32f_C3R, filterChecked<Min, Rvx32f, C3>);
RVX_EXPORT(rvxiFilterMinBorder_32f_C4R, filterChecked<Min, Rvx32f, C4>);
RVX_EXPORT(rvxiFilterMinBorder_32f_AC4R, filterChecked<Min, Rvx32f, AC4>);

}  // namespace rvx::filter::extrema
