// The bordered filters of a rectangular mask in the guarded sweep: those called as (pSrc, srcStep, pDst, dstStep,
// roiSize, maskSize, borderType, border value or values, pBuffer), with a buffer query of (roiSize, maskSize,
// dataType, numChannels, pBufferSize).
#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/layout.h"
#include "support/sweep.h"

namespace rvx::test::sweep {

struct BorderKind {
    RvxiBorderType type;
    const char* name;
};

inline constexpr BorderKind kReplicated{rvxBorderReplicate, "replicated border"};
inline constexpr BorderKind kMirrored{rvxBorderMirror, "mirrored border"};
inline constexpr BorderKind kConstant{rvxBorderConst, "constant border"};
inline constexpr BorderKind kTopAndLeftKept{rvxBorderReplicate | rvxBorderInMemTop | rvxBorderInMemLeft,
                                            "replicated border, top and left in memory"};
inline constexpr BorderKind kMirroredTopAndLeftKept{rvxBorderMirror | rvxBorderInMemTop | rvxBorderInMemLeft,
                                                    "mirrored border, top and left in memory"};
inline constexpr BorderKind kBottomAndRightKept{rvxBorderConst | rvxBorderInMemBottom | rvxBorderInMemRight,
                                                "constant border, bottom and right in memory"};
inline constexpr BorderKind kInMemory{rvxBorderInMem, "border in memory"};

/// Each kind of a family that takes them all, some or all sides in memory.
inline constexpr BorderKind kEveryKind[] = {kReplicated,         kMirrored, kConstant, kMirroredTopAndLeftKept,
                                            kBottomAndRightKept, kInMemory};

using BorderedQuery = RvxStatus(RvxiSize, RvxiSize, RvxDataType, int, int*);

/// What differs between the families of bordered filters.
struct BorderedForm {
    int channels;  ///< Elements a pixel, and the channel count that the query takes (4 for AC4).
    bool valueArray;  ///< The filter takes a pointer to its border values, rather than one value.
    bool positiveSteps = false;  ///< Steps below 1 are refused.
    bool wholeElementSteps = false;
    int drawn = 4;  ///< Cases drawn after the corners on the short setting.
    Modes modes = {};  ///< What follows the caller's mode.
};

/// Registers `filter`, called as (src, srcStep, dst, dstStep, roi, mask, border, const T* values, buffer), for each
/// border kind. Its windows reach (mask - 1) / 2 pixels before each pixel and the rest after it, and only the constant
/// kind reads the values.
template <class T, class D = T, class Filter>
void addBordered(std::vector<Path>& paths, const std::string& name, Filter filter, BorderedForm form,
                 std::span<const BorderKind> kinds, BorderedQuery* query) {
    for (const BorderKind& kind : kinds)
        paths.push_back({.name = name + ", " + kind.name,
                         .body =
                             [=, border = kind.type](Call& call) {
                                 const RvxiSize mask = maskOf(call);
                                 const RvxiPoint before{(mask.width - 1) / 2, (mask.height - 1) / 2};
                                 const RvxiPoint after{mask.width - 1 - before.x, mask.height - 1 - before.y};
                                 const auto src = sidedSource<T>(call, border, before, after, form.channels);
                                 auto& dst = call.destination<D>(call.width(), call.height(), form.channels);
                                 const Reported bytes(call);
                                 const auto ask = [&](RvxiSize roi) {
                                     return call(query, roi, Kept{mask}, kDataType<T>, form.channels, bytes.pointer());
                                 };
                                 ask(call.size());
                                 Buffer& buffer = call.work(bytes);
                                 const T* value = call.input(form.channels * int64_t{sizeof(T)}).template data<T>();
                                 const auto run = [&](auto srcStep, auto dstStep, auto values) {
                                     call(filter, src.roi, srcStep, dst.data(), dstStep, call.size(), Kept{mask},
                                          border, values, buffer.data());
                                 };
                                 const auto withValues = [&](auto srcStep, auto dstStep) {
                                     if (form.valueArray && (border & 15) == rvxBorderConst)
                                         run(srcStep, dstStep, value);
                                     else run(srcStep, dstStep, MayBeNull{value});
                                 };
                                 if (form.positiveSteps)
                                     withValues(PositiveStep{src.image.step()}, PositiveStep{dst.step()});
                                 else withValues(src.image.step(), dst.step());
                                 queryTopSizes(call, call.size(), ask);
                             },
                         .masked = true,
                         .drawn = form.drawn,
                         .wholeElementSteps = form.wholeElementSteps,
                         .modes = form.modes});
}

}  // namespace rvx::test::sweep
