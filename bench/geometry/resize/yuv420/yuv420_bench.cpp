/*
 * Times resizing of 4:2:0 images with a luma plane and a plane of interleaved chroma, by Lanczos
 * or super-sampling. The kind chooses both the set-up and the timed function, and one spec serves
 * both planes.
 */
#include <rvxip/resize_yuv.h>

#include "support/bench.h"

namespace rvx::bench {
namespace {

/// Both planes lie in one image: luma, then chroma. Counts copies of both source planes.
auto resize420(RvxiInterpolationType kind, RvxiSize to) {
    return [=](Timer& timer) {
        const RvxiSize from = kFullHd;
        // Chroma has half as many rows as luma, and its pairs fill rows of the same byte width. So
        // 1080 luma rows take 1620 in all, and 720 take 1080. Heights must be even.
        const Image<Rvx8u> src(1, {from.width, from.height * 3 / 2}), dst(1, {to.width, to.height * 3 / 2});
        int specBytes = 0, initBytes = 0, workBytes = 0;
        rvxiResizeYUV420GetSize(from, to, kind, 0, &specBytes, &initBytes);
        const Buffer spec(specBytes), init(initBytes);
        auto* pSpec = spec.data<RvxiResizeSpec>();
        // `kind` must be Lanczos or super: the spec filled here has to suit the function chosen in
        // the timed part.
        if (kind == rvxInterpLanczos) rvxiResizeYUV420LanczosInit(from, to, 3, pSpec, init.data());
        else rvxiResizeYUV420SuperInit(from, to, pSpec);
        rvxiResizeYUV420GetBufferSize(pSpec, to, &workBytes);
        const Buffer work(workBytes);
        // Chroma starts right after the last luma row, at row 1080 of the source, and shares
        // luma's step.
        const Rvx8u* pSrcUV = src.data() + int64_t{src.step()} * from.height;
        Rvx8u* pDstUV = dst.data() + int64_t{dst.step()} * to.height;
        timer.measure(src, [&] {
            if (kind == rvxInterpSuper)
                return rvxiResizeYUV420Super_8u_P2R(src.data(), src.step(), pSrcUV, src.step(), dst.data(), dst.step(),
                                                    pDstUV, dst.step(), {0, 0}, to, pSpec, work.data());
            return rvxiResizeYUV420Lanczos_8u_P2R(src.data(), src.step(), pSrcUV, src.step(), dst.data(), dst.step(),
                                                  pDstUV, dst.step(), {0, 0}, to, rvxBorderReplicate, nullptr, pSpec,
                                                  work.data());
        });
    };
}

const Cases kCases = {
    {"YUV420 Lanczos 3 lobes, to 1280 x 720", 12, resize420(rvxInterpLanczos, {1280, 720})},
    {"YUV420 super-sampling, to 960 x 540", 1.5, resize420(rvxInterpSuper, {960, 540})},
    {"YUV420 super-sampling, to 1280 x 720", 2.5, resize420(rvxInterpSuper, {1280, 720})},
};

}  // namespace
}  // namespace rvx::bench
