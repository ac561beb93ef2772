/*
 * Times LBP code images, LBP comparisons of two images, and HOG descriptors. Images, buffers and
 * the HOG specification are made before `Timer::measure` is called, so that its closure holds
 * nothing but the library call. The table instantiates the two templates for each combination of
 * types.
 */
#include <rvxip/features.h>

#include <vector>

#include "support/bench.h"

namespace rvx::bench {
namespace {

// `Code` is separate from `Src` because the width of a code does not follow from that of the
// pixel: the 5x5 mode writes 8-bit or 16-bit codes from 8-bit pixels.
template <class Src, class Code, auto Function>
void codes(Timer& timer) {
    const Image<Src> src;
    const Image<Code> dst;
    timer.measure(src, [&] {
        return Function(src.data(), src.step(), dst.data(), dst.step(), src.size(), 1, rvxBorderReplicate);
    });
}

// Both sources and the destination share the type `T`. The 3 passed below is the shift that the
// case names give.
template <class T, auto Function>
void distances(Timer& timer) {
    const Image<T> src1, src2, dst;
    timer.measure(src1, [&] {
        return Function(src1.data(), src1.step(), src2.data(), src2.step(), dst.data(), dst.step(), src1.size(), 3,
                        rvxBorderReplicate);
    });
}

/// Windows of 64 x 128 tiling the image.
void hog(Timer& timer) {
    const RvxiHOGParams params = {0, 8, 16, 8, 9, 4.0f, 0.2f, {64, 128}};
    int specSize = 0, bufferSize = 0;
    rvxiHOGGetSize(&params, &specSize);
    const Buffer spec(specSize);
    rvxiHOGInit(&params, spec.data<RvxiHOGSpec>());
    const Image<Rvx8u> src;
    // Needs the initialised specification, so it cannot move above `rvxiHOGInit`.
    rvxiHOGGetBufferSize(spec.data<RvxiHOGSpec>(), src.size(), &bufferSize);
    const Buffer buffer(bufferSize);
    std::vector<RvxiPoint> at;
    // The step equals the window, so windows do not overlap, and one that would cross the edge is
    // left out. A 1920 x 1080 source gives 30 * 8 = 240.
    for (int y = 0; y + 128 <= src.size().height; y += 128)
        for (int x = 0; x + 64 <= src.size().width; x += 64) at.push_back({x, y});
    // One row for each window. 3780 is 7 x 15 block positions times 4 cells times 9 bins, and has
    // to change along with `params`.
    const Image<Rvx32f> dst(1, {3780, int(at.size())});
    timer.measure(src, [&] {
        return rvxiHOG_8u32f_C1R(src.data(), src.step(), src.size(), at.data(), int(at.size()), dst.data(),
                                 spec.data<RvxiHOGSpec>(), rvxBorderReplicate, 0, buffer.data());
    });
}

const Cases kCases = {
    {"HOG 8u32f C1, 240 windows of 64 x 128", 120, hog},
    {"LBPImageMode3x3 8u", 2.5, codes<Rvx8u, Rvx8u, rvxiLBPImageMode3x3_8u_C1R>},
    {"LBPImageMode3x3 32f8u", 0, codes<Rvx32f, Rvx8u, rvxiLBPImageMode3x3_32f8u_C1R>},
    {"LBPImageMode5x5 8u", 0, codes<Rvx8u, Rvx8u, rvxiLBPImageMode5x5_8u_C1R>},
    {"LBPImageMode5x5 8u16u", 5, codes<Rvx8u, Rvx16u, rvxiLBPImageMode5x5_8u16u_C1R>},
    {"LBPImageMode5x5 32f16u", 0, codes<Rvx32f, Rvx16u, rvxiLBPImageMode5x5_32f16u_C1R>},
    {"LBPImageHorizCorr 8u, shift 3", 6, distances<Rvx8u, rvxiLBPImageHorizCorr_8u_C1R>},
    {"LBPImageHorizCorr 16u, shift 3", 0, distances<Rvx16u, rvxiLBPImageHorizCorr_16u_C1R>},
};

}  // namespace
}  // namespace rvx::bench
