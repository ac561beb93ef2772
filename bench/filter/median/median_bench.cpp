/*
 * Benchmarks median filters of several kinds: rectangular windows with a replicated border, cross,
 * weighted and colour medians, and the median across three images. Filters that handle the border
 * themselves get the whole image and a work buffer. Those that read around the ROI go through a
 * shared helper, which moves the ROI inwards and calls the filter with five common arguments;
 * small adapters append whatever else a filter wants. For tiny images the helper repeats the call.
 */
#include <rvxip/median.h>

#include "base/layout.h"
#include "support/bench.h"

namespace rvx::bench {
namespace {

// The mask is a width and height, so windows need not be square, as in the 1 x 5 case.
template <class T, auto Function, int Channels>
auto bordered(RvxiSize mask) {
    return [=](Timer& timer) {
        const Image<T> src(Channels), dst(Channels);
        int bytes = 0;
        // Mask, pixel type and channel count must be those of Function, which relies on the buffer
        // being at least this large.
        rvxiFilterMedianBorderGetBufferSize(dst.size(), mask, kDataType<T>, Channels, &bytes);
        const Buffer buffer(bytes);
        timer.measure(src, [&] {
            // One-channel functions expect the border value itself, the others a pointer. Null
            // will do there because replication needs no constant.
            if constexpr (Channels == 1)
                return Function(src.data(), src.step(), dst.data(), dst.step(), dst.size(), mask, rvxBorderReplicate,
                                T(), buffer.data());
            else
                return Function(src.data(), src.step(), dst.data(), dst.step(), dst.size(), mask, rvxBorderReplicate,
                                nullptr, buffer.data());
        });
    };
}

/// A ROI two pixels inside the image on every side, for the filters that read around it.
template <class T, int Channels, class F>
auto inside(F function, RvxiSize size = kFullHd) {
    // F is a callable taking source, source step, destination, destination step and ROI. It is
    // copied into the closure, together with anything it captured.
    return [=](Timer& timer) {
        const Image<T> src(Channels, size), dst(Channels, size);
        // Two pixels are the reach of a 5 x 5 window, so that is the largest centred window this
        // margin allows. A 5 x 5 image leaves a ROI of exactly one pixel; a smaller image would
        // leave none.
        const RvxiSize roi{dst.size().width - 4, dst.size().height - 4};
        // The step is in bytes and must be turned into elements of T. For 16s with 3 channels and
        // a step of 11520 bytes, two rows are 11520 elements, and 6 more skip two pixels. The cast
        // to int keeps the arithmetic signed.
        const T* const first = src.data() + (2 * src.step() / int(sizeof(T))) + 2 * Channels;
        // A thousand calls on an image smaller than 1920 x 1080.
        const int calls = size.width == kFullHd.width && size.height == kFullHd.height ? 1 : 1000;
        timer.measure(src, [&] {
            RvxStatus status = rvxStsNoError;
            // The result is written from the top left corner of dst, not at the matching inner
            // position.
            for (int i = 0; i < calls; ++i) status |= function(first, src.step(), dst.data(), dst.step(), roi);
            return status;
        });
    };
}

/// The colour median of a window of `mask`, inside an image of `size`.
template <class T, int Channels, auto Function>
auto colour(RvxiMaskSize mask, RvxiSize size = kFullHd) {
    // The generic lambda passes on the five arguments from the helper and adds the mask as the
    // sixth. Function is a template argument and so needs no capture.
    return inside<T, Channels>([=](auto... a) { return Function(a..., mask); }, size);
}

auto planes() {
    return [](Timer& timer) {
        const Image<Rvx8u> a, b, c, dst;
        // The function takes its three inputs as an array of pointers but only one source step, so
        // the planes have to share a's step. They are constructed alike for that reason.
        const Rvx8u* const sources[3] = {a.data(), b.data(), c.data()};
        timer.measure(a, [&] { return rvxiMedian_8u_P3C1R(sources, a.step(), dst.data(), dst.step(), dst.size()); });
    };
}

// The one-pixel colour cases use a 5 x 5 image for both masks, because the margin is fixed at two
// pixels whatever the mask.
const Cases kCases = {
    {"Median 8u C1 3x3", 4, bordered<Rvx8u, rvxiFilterMedianBorder_8u_C1R, 1>({3, 3})},
    {"Median 8u C1 5x5", 16, bordered<Rvx8u, rvxiFilterMedianBorder_8u_C1R, 1>({5, 5})},
    {"Median 8u C3 3x3", 4, bordered<Rvx8u, rvxiFilterMedianBorder_8u_C3R, 3>({3, 3})},
    {"Median 8u C3 5x5", 16, bordered<Rvx8u, rvxiFilterMedianBorder_8u_C3R, 3>({5, 5})},
    {"Median 16u C1 3x3", 4, bordered<Rvx16u, rvxiFilterMedianBorder_16u_C1R, 1>({3, 3})},
    {"Median 16u C1 5x5", 16, bordered<Rvx16u, rvxiFilterMedianBorder_16u_C1R, 1>({5, 5})},
    {"Median 16s C4 3x3", 4, bordered<Rvx16s, rvxiFilterMedianBorder_16s_C4R, 4>({3, 3})},
    {"Median 32f C1 3x3", 2.5, bordered<Rvx32f, rvxiFilterMedianBorder_32f_C1R, 1>({3, 3})},
    {"Median 32f C1 5x5", 12, bordered<Rvx32f, rvxiFilterMedianBorder_32f_C1R, 1>({5, 5})},
    {"Median 8u C1 7x7", 80, bordered<Rvx8u, rvxiFilterMedianBorder_8u_C1R, 1>({7, 7})},
    {"Median 8u C1 15x15", 300, bordered<Rvx8u, rvxiFilterMedianBorder_8u_C1R, 1>({15, 15})},
    {"Median 32f C1 7x7", 150, bordered<Rvx32f, rvxiFilterMedianBorder_32f_C1R, 1>({7, 7})},
    {"Median cross 8u C1 5x5", 4,
     inside<Rvx8u, 1>([](auto... a) { return rvxiFilterMedianCross_8u_C1R(a..., rvxMaskSize5x5); })},
    {"Median weighted centre 8u 3", 4,
     inside<Rvx8u, 1>([](auto... a) { return rvxiFilterMedianWeightedCenter3x3_8u_C1R(a..., 3); })},
    {"Median of three planes 8u", 2.5, planes()},
    {"Median colour 8u C3 3x3", 25, colour<Rvx8u, 3, rvxiFilterMedianColor_8u_C3R>(rvxMaskSize3x3)},
    {"Median colour 8u C3 5x5", 80, colour<Rvx8u, 3, rvxiFilterMedianColor_8u_C3R>(rvxMaskSize5x5)},
    {"Median colour 8u C3 3x3, one pixel, 1000 calls", 0,
     colour<Rvx8u, 3, rvxiFilterMedianColor_8u_C3R>(rvxMaskSize3x3, {5, 5})},
    {"Median colour 8u AC4 3x3", 0, colour<Rvx8u, 4, rvxiFilterMedianColor_8u_AC4R>(rvxMaskSize3x3)},
    {"Median colour 16s C3 3x3", 0, colour<Rvx16s, 3, rvxiFilterMedianColor_16s_C3R>(rvxMaskSize3x3)},
    {"Median colour 16s C3 3x3, one pixel, 1000 calls", 0,
     colour<Rvx16s, 3, rvxiFilterMedianColor_16s_C3R>(rvxMaskSize3x3, {5, 5})},
    {"Median colour 32f C3 3x3", 0, colour<Rvx32f, 3, rvxiFilterMedianColor_32f_C3R>(rvxMaskSize3x3)},
    {"Median colour 32f C3 3x3, one pixel, 1000 calls", 0,
     colour<Rvx32f, 3, rvxiFilterMedianColor_32f_C3R>(rvxMaskSize3x3, {5, 5})},
    {"Median colour 32f C3 5x5", 0, colour<Rvx32f, 3, rvxiFilterMedianColor_32f_C3R>(rvxMaskSize5x5)},
    {"Median colour 32f C3 5x5, one pixel, 1000 calls", 0,
     colour<Rvx32f, 3, rvxiFilterMedianColor_32f_C3R>(rvxMaskSize5x5, {5, 5})},
    {"Median 16u C1 1x5", 0, bordered<Rvx16u, rvxiFilterMedianBorder_16u_C1R, 1>({1, 5})},
    {"Median 8u AC4 3x3", 0, bordered<Rvx8u, rvxiFilterMedianBorder_8u_AC4R, 4>({3, 3})},
    {"Median 16s C1 7x7", 0, bordered<Rvx16s, rvxiFilterMedianBorder_16s_C1R, 1>({7, 7})},
};

}  // namespace
}  // namespace rvx::bench
