#include <rvxip/dct.h>

#include <opencv2/core.hpp>

#include "peers/peers.h"

namespace rvx::bench {
namespace {

void dct(Race& race) {
    int specBytes = 0, initBytes = 0, workBytes = 0;
    rvxiDCTFwdGetSize_32f(kFullHd, &specBytes, &initBytes, &workBytes);
    const Buffer block(specBytes), init(initBytes), work(workBytes);
    auto* const spec = block.data<RvxiDctFwdSpec2D>();
    rvxiDCTFwdInit_32f(spec, kFullHd, init.data());
    const Image<Rvx32f> src, dst;
    const cv::Mat in = mat(src);
    cv::Mat out(in.size(), in.type());
    race.run([&] { return rvxiDCTFwd_32f_C1R(src.data(), src.step(), dst.data(), dst.step(), spec, work.data()); },
             [&] { cv::dct(in, out); }, [&] { return alike(mat(dst), out, 1e-5 * cv::norm(out, cv::NORM_INF)); });
}

const Contests kContests = {
    {"DCT forward 32f 1920x1080", dct},
};

}  // namespace
}  // namespace rvx::bench
