/*
 * Times fixed thresholds, the Otsu level search and adaptive thresholds. The kCases table selects
 * the function and, for the adaptive cases, the window side. Images, the spec and the work buffer
 * are prepared before the timer receives its lambda, so that only the library call is measured.
 */
#include <rvxip/threshold.h>

#include "support/bench.h"

namespace rvx::bench {
namespace {

/// The function gets the same constant for each of its `Copies`.
template <class T, int Channels, auto Function, int... Copies>
void fixed(Timer& timer) {
    const Image<T> src(Channels), dst(Channels);
    const T values[] = {130, 110, 140, 120};
    // The parameter is ignored and exists only so that the pack Copies can be expanded into
    // repeated arguments. With Copies = 1, 2, 3 the call below gets four equal constants, as
    // LTValGTVal needs two thresholds and two values. One-channel functions get the number itself,
    // the others a pointer to the array.
    const auto constant = [&](int) {
        if constexpr (Channels == 1) return *values;
        else return values;
    };
    timer.measure(src, [&] {
        return Function(src.data(), src.step(), dst.data(), dst.step(), src.size(), constant(0), constant(Copies)...);
    });
}

void otsu(Timer& timer) {
    const Image<Rvx8u> src;
    Rvx8u level;
    timer.measure(src, [&] { return rvxiComputeThreshold_Otsu_8u_C1R(src.data(), src.step(), src.size(), &level); });
}

template <bool Gaussian, int Side>
void adaptive(Timer& timer) {
    const Image<Rvx8u> src, dst;
    int specBytes, bufferBytes;
    // The order matters: the sizes must be known before the two blocks are allocated, and the spec
    // must be initialized before the Gauss call reads it.
    rvxiThresholdAdaptiveGaussGetBufferSize(src.size(), {Side, Side}, rvxDataType8u, 1, &specBytes, &bufferBytes);
    const Buffer block(specBytes), buffer(bufferBytes);
    auto* const spec = block.data<RvxiThresholdAdaptiveSpec>();
    rvxiThresholdAdaptiveGaussInit(src.size(), {Side, Side}, rvxDataType8u, 1, 0, spec);
    // The Gauss call finds its window in spec, while the box call takes {Side, Side} directly and
    // uses only the work buffer.
    timer.measure(src, [&] {
        return Gaussian
                   ? rvxiThresholdAdaptiveGauss_8u_C1R(src.data(), src.step(), dst.data(), dst.step(), src.size(), 2.5,
                                                       255, 0, rvxBorderReplicate, 0, spec, buffer.data())
                   : rvxiThresholdAdaptiveBox_8u_C1R(src.data(), src.step(), dst.data(), dst.step(), src.size(),
                                                     {Side, Side}, 2.5, 255, 0, rvxBorderReplicate, 0, buffer.data());
    });
}

const Cases kCases = {
    {"Threshold GT 8u C1", 1.1, fixed<Rvx8u, 1, rvxiThreshold_GT_8u_C1R>},
    {"Threshold GT 8u C3", 1.1, fixed<Rvx8u, 3, rvxiThreshold_GT_8u_C3R>},
    {"Threshold GT 32f C1", 1.1, fixed<Rvx32f, 1, rvxiThreshold_GT_32f_C1R>},
    {"Threshold LTVal 16s AC4", 0, fixed<Rvx16s, 4, rvxiThreshold_LTVal_16s_AC4R, 1>},
    {"Threshold LTValGTVal 8u C3", 0, fixed<Rvx8u, 3, rvxiThreshold_LTValGTVal_8u_C3R, 1, 2, 3>},
    {"Otsu", 10, otsu},
    {"Adaptive box 11x11", 15, adaptive<false, 11>},
    {"Adaptive box 31x31", 0, adaptive<false, 31>},
    {"Adaptive Gauss 3x3", 0, adaptive<true, 3>},
    {"Adaptive Gauss 11x11", 25, adaptive<true, 11>},
};

}  // namespace
}  // namespace rvx::bench
