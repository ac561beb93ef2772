#include <rvxip/bilinear.h>
#include <rvxip/remap.h>
#include <rvxip/warp.h>

#include <opencv2/imgproc.hpp>

#include <cmath>
#include <numbers>

#include "base/layout.h"
#include "peers/peers.h"

namespace rvx::bench {
namespace {

constexpr RvxiRect kAll = {0, 0, kFullHd.width, kFullHd.height};

// The peer places its linear taps on a grid of 1/32 pixel, which moves a result by up to 4 levels of random pixels,
// and treats the pixels whose taps reach past the edge in its own way.
constexpr double kPlacement = 8, kEdges = 0.01;

/// Our call and the peer's remap with `xs` and `ys` of a source of `channels` 8u channels, whose destinations start
/// alike, so that the pixels that neither writes compare equal.
void sampled(Race& race, int channels, const std::function<RvxStatus(const Image<Rvx8u>&, const Image<Rvx8u>&)>& ours,
             const cv::Mat& xs, const cv::Mat& ys) {
    const Image<Rvx8u> src(channels), dst(channels);
    const cv::Mat in = mat(src);
    cv::Mat out = cv::Mat::zeros(in.size(), in.type());
    mat(dst).setTo(0);
    race.run([&] { return ours(src, dst); },
             [&] { cv::remap(in, out, xs, ys, cv::INTER_LINEAR, cv::BORDER_TRANSPARENT); },
             [&] { return alike(mat(dst), out, kPlacement, kEdges); });
}

/// A turn by 10 degrees about the centre.
void remap(Race& race) {
    Image<Rvx32f> xs, ys;
    const double c = std::cos(10 * std::numbers::pi / 180), s = std::sin(10 * std::numbers::pi / 180);
    const double cx = kFullHd.width / 2.0, cy = kFullHd.height / 2.0;
    for (int y = 0; y < kFullHd.height; ++y)
        for (int x = 0; x < kFullHd.width; ++x) {
            xs.data()[int64_t{y} * kFullHd.width + x] = float(c * (x - cx) - s * (y - cy) + cx);
            ys.data()[int64_t{y} * kFullHd.width + x] = float(s * (x - cx) + c * (y - cy) + cy);
        }
    sampled(
        race, 3,
        [&](const Image<Rvx8u>& src, const Image<Rvx8u>& dst) {
            return rvxiRemap_8u_C3R(src.data(), kFullHd, src.step(), kAll, xs.data(), xs.step(), ys.data(), ys.step(),
                                    dst.data(), dst.step(), kFullHd, rvxInterpLinear);
        },
        mat(xs), mat(ys));
}

/// The peer's maps are our warp of images whose pixels hold their own columns and rows, which linear interpolation
/// keeps; the pixels that the warp leaves alone map outside the source.
void quadrangle(Race& race) {
    constexpr double kBack[4][2] = {{30, 20}, {1890, 40}, {1870, 1060}, {50, 1040}};
    constexpr double kForward[4][2] = {{40, 30}, {1880, 60}, {1860, 1050}, {60, 1020}};
    int bytes = 0;
    rvxiWarpBilinearQuadGetBufferSize(kFullHd, kAll, kBack, kAll, kForward, rvxInterpLinear, &bytes);
    const Buffer buffer(bytes);
    Image<Rvx32f> columns, rows;
    const Image<Rvx32f> xs, ys;
    int64_t i = 0, j = 0;
    columns.fill([&] { return float(i++ % kFullHd.width); });
    rows.fill([&] { return float(j++ / kFullHd.width); });
    for (const auto& [coordinate, map] : {std::pair{&columns, &xs}, std::pair{&rows, &ys}}) {
        mat(*map).setTo(-10);
        rvxiWarpBilinearQuad_32f_C1R(coordinate->data(), kFullHd, coordinate->step(), kAll, kBack, map->data(),
                                     map->step(), kAll, kForward, rvxInterpLinear, buffer.data());
    }
    sampled(
        race, 3,
        [&](const Image<Rvx8u>& src, const Image<Rvx8u>& dst) {
            return rvxiWarpBilinearQuad_8u_C3R(src.data(), kFullHd, src.step(), kAll, kBack, dst.data(), dst.step(),
                                               kAll, kForward, rvxInterpLinear, buffer.data());
        },
        mat(xs), mat(ys));
}

/// By 30 degrees about the centre, the corners filled with a constant.
void rotate(Race& race) {
    double coeffs[2][3], x, y;
    rvxiGetRotateShift(kFullHd.width / 2, kFullHd.height / 2, 30, &x, &y);
    rvxiGetRotateTransform(30, x, y, coeffs);
    const double value[1] = {10};
    int specBytes = 0, initBytes = 0, bufferBytes = 0;
    rvxiWarpAffineGetSize(kFullHd, kFullHd, rvxDataType8u, coeffs, rvxInterpLinear, rvxWarpForward, rvxBorderConst,
                          &specBytes, &initBytes);
    const Buffer block(specBytes);
    auto* const spec = block.data<RvxiWarpSpec>();
    rvxiWarpAffineLinearInit(kFullHd, kFullHd, rvxDataType8u, coeffs, rvxWarpForward, 1, rvxBorderConst, value, 0,
                             spec);
    rvxiWarpGetBufferSize(spec, kFullHd, &bufferBytes);
    const Buffer buffer(bufferBytes);
    const Image<Rvx8u> src, dst;
    const cv::Mat in = mat(src), transform(2, 3, CV_64F, coeffs);
    cv::Mat out(in.size(), in.type());
    race.run(
        [&] {
            return rvxiWarpAffineLinear_8u_C1R(src.data(), src.step(), dst.data(), dst.step(), {0, 0}, kFullHd, spec,
                                               buffer.data());
        },
        [&] { cv::warpAffine(in, out, transform, in.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT, value[0]); },
        [&] { return alike(mat(dst), out, kPlacement, kEdges); });
}

const Contests kContests = {
    {"Quadrangle warp linear 8u C3", quadrangle},
    {"Remap linear 8u C3", remap},
    {"Rotate 30 degrees linear 8u C1", rotate},
};

}  // namespace
}  // namespace rvx::bench
