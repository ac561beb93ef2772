#include <rvxip/bilinear.h>
#include <rvxip/perspective.h>
#include <rvxip/remap.h>
#include <rvxip/resize.h>
#include <rvxip/warp.h>

#include <opencv2/imgproc.hpp>

#include <cmath>
#include <numbers>

#include "peers/peers.h"

namespace rvx::bench {
namespace {

constexpr RvxiRect kAll = {0, 0, kFullHd.width, kFullHd.height};

// The peer places its linear taps on a grid of 1/32 pixel, which moves a result by up to 4 levels of random pixels,
// and treats the pixels whose taps reach past the edge in its own way.
constexpr double kPlacement = 8, kEdges = 0.01;

/// Where a warp leaves the source.
constexpr double kValue = 10;

using Ours = std::function<RvxStatus(const Image<Rvx8u>& src, const Image<Rvx8u>& dst)>;

/// Our call against the peer's on 8u images of `channels`, each placing taps by its own rule.
void placed(Race& race, int channels, const Ours& ours, const Peer& peer) {
    Images<Rvx8u> io(channels);
    race.run([&] { return ours(io.src, io.dst); }, [&] { peer(io.in, io.out); },
             [&] { return io.alike(kPlacement, kEdges); });
}

/// The peer's remap with `xs` and `ys`, leaving alone the pixels that map outside the source.
void sampled(Race& race, int channels, const Ours& ours, const cv::Mat& xs, const cv::Mat& ys) {
    placed(race, channels, ours, [&](const cv::Mat& src, cv::Mat& dst) {
        cv::remap(src, dst, xs, ys, cv::INTER_LINEAR, cv::BORDER_TRANSPARENT);
    });
}

/// Our warp of one channel by the specification in `block`.
void warped(Race& race, const Buffer& block,
            RvxStatus (*apply)(const Rvx8u*, int, Rvx8u*, int, RvxiPoint, RvxiSize, const RvxiWarpSpec*, Rvx8u*),
            const Peer& peer) {
    auto* const spec = block.data<RvxiWarpSpec>();
    int bytes = 0;
    rvxiWarpGetBufferSize(spec, kFullHd, &bytes);
    const Buffer buffer(bytes);
    placed(
        race, 1,
        [&](const Image<Rvx8u>& src, const Image<Rvx8u>& dst) {
            return apply(src.data(), src.step(), dst.data(), dst.step(), {0, 0}, kFullHd, spec, buffer.data());
        },
        peer);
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
    int specBytes = 0, initBytes = 0;
    rvxiWarpAffineGetSize(kFullHd, kFullHd, rvxDataType8u, coeffs, rvxInterpLinear, rvxWarpForward, rvxBorderConst,
                          &specBytes, &initBytes);
    const Buffer block(specBytes);
    rvxiWarpAffineLinearInit(kFullHd, kFullHd, rvxDataType8u, coeffs, rvxWarpForward, 1, rvxBorderConst, &kValue, 0,
                             block.data<RvxiWarpSpec>());
    const cv::Mat transform(2, 3, CV_64F, coeffs);
    warped(race, block, rvxiWarpAffineLinear_8u_C1R, [&](const cv::Mat& src, cv::Mat& dst) {
        cv::warpAffine(src, dst, transform, src.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT, kValue);
    });
}

/// The whole image onto a quadrangle that leans back.
void perspective(Race& race) {
    const double quad[4][2] = {{100, 60}, {1820, 0}, {1920, 1080}, {0, 1020}};
    double coeffs[3][3];
    rvxiGetPerspectiveTransform(kAll, quad, coeffs);
    int specBytes = 0, initBytes = 0;
    const RvxiRect whole = rvxiWarpGetRectInfinite();
    rvxiWarpPerspectiveGetSize(kFullHd, whole, kFullHd, rvxDataType8u, coeffs, rvxInterpLinear, rvxWarpForward,
                               rvxBorderConst, &specBytes, &initBytes);
    const Buffer block(specBytes);
    rvxiWarpPerspectiveLinearInit(kFullHd, whole, kFullHd, rvxDataType8u, coeffs, rvxWarpForward, 1, rvxBorderConst,
                                  &kValue, 0, block.data<RvxiWarpSpec>());
    const cv::Mat transform(3, 3, CV_64F, coeffs);
    warped(race, block, rvxiWarpPerspectiveLinear_8u_C1R, [&](const cv::Mat& src, cv::Mat& dst) {
        cv::warpPerspective(src, dst, transform, src.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT, kValue);
    });
}

/// Full HD to 1280 x 720, linear with a replicated border or super-sampling, against the peer's `interpolation`.
template <auto Resize, RvxiInterpolationType Kind>
void resize(Race& race, int interpolation) {
    constexpr RvxiSizeL kFrom = {kFullHd.width, kFullHd.height}, kTo = {1280, 720};
    int64_t specBytes = 0, initBytes = 0, workBytes = 0;
    rvxiResizeGetSize_L(kFrom, kTo, rvxDataType8u, Kind, 0, &specBytes, &initBytes);
    const Buffer block(specBytes);
    auto* const spec = block.data<RvxiResizeSpec>();
    if (Kind == rvxInterpSuper) rvxiResizeSuperInit_L(kFrom, kTo, rvxDataType8u, spec);
    else rvxiResizeLinearInit_L(kFrom, kTo, rvxDataType8u, spec);
    rvxiResizeGetBufferSize_L(spec, kTo, 1, &workBytes);
    const Buffer work(workBytes);
    Images<Rvx8u> io(1, {int(kTo.width), int(kTo.height)});
    race.run(
        [&] {
            const auto call = [&](auto... border) {
                return Resize(io.src.data(), io.src.step(), io.dst.data(), io.dst.step(), {0, 0}, kTo, border..., spec,
                              work.data());
            };
            if constexpr (Kind == rvxInterpSuper) return call();
            else return call(rvxBorderReplicate, static_cast<const Rvx8u*>(nullptr));
        },
        [&] { cv::resize(io.in, io.out, io.out.size(), 0, 0, interpolation); }, [&] { return io.alike(1, kEdges); });
}

const Contests kContests = {
    {"Quadrangle warp linear 8u C3", quadrangle},
    {"Remap linear 8u C3", remap},
    {"Rotate 30 degrees linear 8u C1", rotate},
    {"Perspective linear 8u C1", perspective},
    {"Resize linear 8u C1, to 1280 x 720",
     [](Race& race) { resize<rvxiResizeLinear_8u_C1R_L, rvxInterpLinear>(race, cv::INTER_LINEAR); }},
    {"Resize super 8u C1, to 1280 x 720",
     [](Race& race) { resize<rvxiResizeSuper_8u_C1R_L, rvxInterpSuper>(race, cv::INTER_AREA); }},
};

}  // namespace
}  // namespace rvx::bench
