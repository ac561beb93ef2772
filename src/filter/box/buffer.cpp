// The size of the box filter's work buffer: the larger of the integer paths' four areas and the 32f rule.
#include <rvxip/box.h>

#include <algorithm>
#include <limits>

#include "base/checks.h"
#include "filter/box/box.h"
#include "frame/export.h"

namespace rvx::filter::box {
namespace {

// Works out how many bytes of work buffer a caller must supply for a ROI, mask, data type and
// channel count. The exported size query validates its arguments, then takes the larger of two
// totals: the sum of the layout's four areas, and five 32f bands plus a ring. An impossible band
// size travels as -1, becomes a total too large for int, and ends as a size overflow status. Both
// exports share one function, so filters and window sums get equal sizes.
int elementBytes(int dataType) {
    if (dataType == rvxDataType16u || dataType == rvxDataType16s) return 2;
    return dataType == rvxDataType32f ? 4 : 1;
}

ByteCount roundedDown(ByteCount value, int64_t unit) { return value.as() / unit * unit; }

}  // namespace

std::array<ByteCount, 4> bufferLayout(Size roi, Size mask, int dataType, int channels) {
    const auto [w, h] = roi;
    const auto [mw, mh] = mask;
    const int64_t ay = (mh - 1) >> 1, ax = (mw - 1) >> 1, es = elementBytes(dataType);
    const ByteCount bw = w + mw - 1, bh = h + mh - 1;
    ByteCount ring = ByteCount(ay + 1) * (ByteCount(w) * channels * es).roundedUp(32) + 64;
    ByteCount pointers = ByteCount(ay + 1) * 8;
    // The ring serves only when the ROI is at least twice the mask in both directions; otherwise
    // the area must hold the whole ROI widened by the mask.
    if (w - mw + 1 > mw && h - mh + 1 > mh) {
        if (dataType == rvxDataType32f && channels == 1) ring = ByteCount(w).roundedUp(8) * mh * 4 + 64, pointers = 0;
    } else {
        ring = max(ring, ByteCount(es * channels) * bw * bh);
    }
    // A band of mh - 1 - ay output rows reads mh - 1 further window rows: for mh = 5, ay is 2 and
    // 2 + 4 = 6 rows are counted.
    const ByteCount a = bw * (2 * mh - ay - 2), bs = bh * (2 * mw - ax - 2);
    const ByteCount bands = a + (mh == 2 ? a + bw : a) + bs + (mw == 2 ? bs + bh : bs);
    ByteCount line = (ByteCount(w) + mw + 3) * 4;
    // Three channels take the same 16 bytes a column as four.
    if (channels > 1) {
        line = (ByteCount(w) + mw + 3) * 16;
    } else if (es == 2) {
        if (mw == 3 && mh == 3) line = roundedDown(ByteCount(w) * 8 + 62, 64) + 64;
        else if (mw == 5 && mh == 5) line = roundedDown(ByteCount(w) * 16 + 124, 128) + 64;
        else line = (ByteCount(w) + mw + 3) * 4 + (ByteCount(w) + mw) * 4 + 140;
    }
    return {ByteCount(4 * channels) * bands, line, ring, pointers};
}

int64_t borderSize32f(Size roi, Size mask, int channels) {
    const auto [w, h] = roi;
    const auto [mw, mh] = mask;
    const int64_t bw = w + mw - 1, bh = h + mh - 1;
    ByteCount elements = ByteCount(bw) * bh;
    if (mw < w && mh < h) {
        // For a 5 x 5 mask on a 100 x 50 ROI, bx = by = 2, so the larger band is 104 * 6 = 624
        // elements, giving 2496 + 64 = 2560 bytes.
        const int64_t bx = mw == 2 ? 2 : mw - (mw - 1) / 2 - 1, by = mh == 2 ? 2 : mh - (mh - 1) / 2 - 1;
        if (bx < 1 && by < 1) return 64;
        elements = 0;
        if (by >= 1) elements = ByteCount(bw) * (mh + by - 1);
        if (bx >= 1) elements = max(elements, ByteCount(bh) * (mw + bx - 1));
    }
    // The limit applies to the element count before channels and bytes multiply it.
    if (!elements.fits<int32_t>()) return -1;
    return (ByteCount(4 * channels) * elements).roundedUp(64).as() + 64;
}

ByteCount bufferBytes(Size roi, Size mask, int dataType, int channels) {
    ByteCount layout = 0;
    for (const ByteCount area : bufferLayout(roi, mask, dataType, channels)) layout += area;
    const int64_t band = borderSize32f(roi, mask, channels);
    if (band < 0) return ByteCount(std::numeric_limits<int64_t>::max()) * 2;
    // filterFloatBox uses the first band slot for windows and the other four for the outputs that
    // wait in place.
    const ByteCount rule32f = ByteCount(5) * band +
                              ByteCount(mask.height) * (ByteCount(4 * channels) * roi.width).roundedUp(64) +
                              (ByteCount(4 * channels) * mask.width).roundedUp(64) + 64;
    return max(layout, rule32f);
}

namespace {

RvxStatus getBufferSize(RvxiSize roiSize, RvxiSize maskSize, RvxDataType dataType, int numChannels, int* pBufferSize) {
    RVX_CHECK(notNull(pBufferSize));
    RVX_CHECK(require(roiSize.width >= 1, rvxStsBadSize));
    RVX_CHECK(require(roiSize.height >= 1, rvxStsBadSize));
    RVX_CHECK(require(maskSize.width >= 1 && maskSize.height >= 1, rvxStsBadMaskSize));
    const bool known = dataType == rvxDataType8u || dataType == rvxDataType16u || dataType == rvxDataType16s ||
                       dataType == rvxDataType32f;
    RVX_CHECK(require(known, rvxStsBadDataType));
    RVX_CHECK(require(numChannels == 1 || numChannels == 3 || numChannels == 4, rvxStsBadChannelCount));
    const ByteCount bytes = bufferBytes(roiSize, maskSize, dataType, numChannels);
    RVX_CHECK(require(bytes.fits<int>(), rvxStsSizeOverflow));
    // Reached only once every check has passed, so a failing call leaves the caller's value
    // untouched.
    storeValue(pBufferSize, bytes.as<int>());
    return rvxStsNoError;
}

}  // namespace

RVX_EXPORT(rvxiFilterBoxBorderGetBufferSize, getBufferSize);
RVX_EXPORT(rvxiSumWindowGetBufferSize, getBufferSize);

}  // namespace rvx::filter::box
