// The bordered box filters and window sums of one, three and four float channels. The ROI is cut into a top, bottom,
// left and right band and an interior, each run through the ring engine on its own: its restarts every 35 rows count
// from each part's first row. In place, the bands wait in the work buffer until the interior is done. The filters and
// the window sums are compiled apart.
#pragma once

#include <rvxip/box.h>

#include "base/checks.h"
#include "base/layout.h"
#include "filter/border/regions.h"
#include "filter/box/box.h"
#include "filter/box/float_rows.h"

namespace rvx::filter::box {

template <class Layout, class Policy>
RvxStatus filterFloatBox(const Rvx32f* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize,
                         RvxiSize maskSize, RvxiBorderType borderType, const Rvx32f* pBorderValue, Rvx8u* pBuffer) {
    constexpr int ch = Layout::kChannels;
    constexpr PixelFormat format = kFormat<float, Layout>;
    const Border border{borderType, pBorderValue};
    RVX_CHECK(checkArguments(pSrc, pDst, pBuffer, srcStep, dstStep, roiSize, maskSize));
    RVX_CHECK(border.checkType());
    RVX_CHECK(border.checkValue());
    const bool inPlace = pSrc == pDst;
    const int64_t step = inPlace ? dstStep : srcStep;
    if (maskSize.width == 1 && maskSize.height == 1) {
        if (!inPlace) copyRegion(Rows{pSrc, step}, Rows{pDst, dstStep}, roiSize, format);
        return rvxStsNoError;
    }
    float value[4] = {};
    if (border.kind() == rvxBorderConst)
        for (int c = 0; c < ch; ++c) value[c] = loadValue(pBorderValue + c);

    const Size roi = roiSize, mask = maskSize;
    const int64_t pixel = format.bytes(), ax = (mask.width - 1) / 2, ay = (mask.height - 1) / 2;
    uint8_t* const base = pBuffer + (-reinterpret_cast<uintptr_t>(pBuffer) & 63);
    const int64_t pitch = roundUp(roi.width * ch, 16);
    float* const ring = reinterpret_cast<float*>(base);
    uint8_t* const areas = base + mask.height * pitch * 4 + roundUp(mask.width * pixel, 64) + 64;
    const int64_t areaBytes = borderSize32f(roi, mask, ch);
    Policy policy{};
    if constexpr (!Policy::kSums) policy.scale = reciprocalOf(uint64_t(mask.width * mask.height));
    const auto run = [&](SrcRows windows, DstRows out, Size size) {
        ringSums<Policy, ch>(policy, windows.origin, windows.step, {reinterpret_cast<float*>(out.origin), out.step},
                             size, mask, ring, pitch);
    };

    // A side that the mask does not reach counts as in memory.
    RvxiBorderType type = borderType;
    if (ax == 0) type |= rvxBorderInMemLeft;
    if (ay == 0) type |= rvxBorderInMemTop;
    if (mask.width == 1) type |= rvxBorderInMemRight;
    if (mask.height == 1) type |= rvxBorderInMemBottom;
    const BorderedSource source{Rows{pSrc, step}, roi, format, mask, {type, value}};
    const DstRows dst = Rows{pDst, dstStep};
    if ((type & rvxBorderInMem) == rvxBorderInMem) {
        run(SrcRows(source.pixels.from(-ax * pixel, -ay)), dst, roi);
        return rvxStsNoError;
    }
    const std::array<Region, 5> regions = source.regions();
    const auto placed = [&](const Region& r) { return DstRows(dst.from(r.corner.x * pixel, r.corner.y)); };
    const auto kept = [&](int i) { return DstRows(areas + (i + 1) * areaBytes, regions[i].size.width * pixel); };
    for (int i = 0; i < 5; ++i) {
        if (isEmpty(regions[i].size)) continue;
        const bool waits = inPlace && i < 4;
        run(source.windowsOf(regions[i], areas), waits ? kept(i) : placed(regions[i]), regions[i].size);
    }
    for (int i = 0; i < 4 && inPlace; ++i)
        if (!isEmpty(regions[i].size)) copyRegion(kept(i), placed(regions[i]), regions[i].size, format);
    return rvxStsNoError;
}

}  // namespace rvx::filter::box
