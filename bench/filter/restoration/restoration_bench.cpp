#include <rvxip/restoration.h>

#include "support/bench.h"

namespace rvx::bench {
namespace {

/// The ROI keeps 8 pixels from each side of the image, which the filters' taps reach into.
template <auto Function>
auto decimate(RvxiFraction fraction) {
    return [=](Timer& timer) {
        const Image<Rvx8u> src, dst;
        const RvxiSize roi = {src.size().width - 16, src.size().height - 16};
        const Rvx8u* origin = src.data() + 8 * src.step() + 8;
        timer.measure(src, [&] { return Function(origin, src.step(), roi, dst.data(), dst.step(), fraction); });
    };
}

auto deinterlace() {
    return [](Timer& timer) {
        const Image<Rvx8u> src, dst;
        timer.measure(src, [&] {
            return rvxiDeinterlaceFilterCAVT_8u_C1R(src.data(), src.step(), dst.data(), dst.step(), 100, src.size());
        });
    };
}

const Cases kCases = {
    {"DecimateFilterRow 8u 1/2", 2, decimate<rvxiDecimateFilterRow_8u_C1R>(rvxFraction1_2)},
    {"DecimateFilterRow 8u 3/4", 0, decimate<rvxiDecimateFilterRow_8u_C1R>(rvxFraction3_4)},
    {"DecimateFilterRow 8u 7/10", 0, decimate<rvxiDecimateFilterRow_8u_C1R>(rvxFraction7_10)},
    {"DecimateFilterColumn 8u 1/2", 0, decimate<rvxiDecimateFilterColumn_8u_C1R>(rvxFraction1_2)},
    {"DecimateFilterColumn 8u 3/5", 0, decimate<rvxiDecimateFilterColumn_8u_C1R>(rvxFraction3_5)},
    {"DeinterlaceFilterCAVT 8u", 1.5, deinterlace()},
};

}  // namespace
}  // namespace rvx::bench
