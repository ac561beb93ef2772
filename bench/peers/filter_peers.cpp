/*
 * Races rvxip's image filters against OpenCV's on the same pixels. Each contest first prepares
 * what is not to be timed, such as images, work buffers, filter specifications and kernels, then
 * hands `Race::run` three callables: our call, the peer's call and a check that compares the two
 * outputs. Those callables capture the contest's locals by reference, so the locals must outlive
 * `run`, which calls them repeatedly before it returns. Much of the setup reconciles conventions,
 * since the two libraries differ in kernel orientation, gradient sign and border handling.
 * Constructing the table at the end adds the contests to the list that `main` walks.
 */
#include <rvxip/bilateral.h>
#include <rvxip/box.h>
#include <rvxip/convolution.h>
#include <rvxip/extrema.h>
#include <rvxip/filter.h>
#include <rvxip/fixed_filter.h>
#include <rvxip/gradient.h>
#include <rvxip/median.h>

#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <type_traits>

#include "base/layout.h"
#include "peers/peers.h"

namespace rvx::bench {
namespace {

/// A one-channel filter of a mask, with a replicated border and the border value that the filter takes; its buffer
/// comes from `Query`.
template <class Src, class Dst, auto Query, auto Filter>
auto bordered(auto mask, auto value, Peer peer, double tolerance = 0) {
    // The outer lambda captures by value, because it is stored in the table and runs long after
    // `bordered` has returned. Images and buffer are made inside it, so contests that are not
    // chosen allocate nothing.
    return [=](Race& race) {
        Images<Src, Dst> io;
        int bytes = 0;
        // The size query takes one data type where source and destination agree, and both where
        // they differ, as for 8u to 16s. The choice has to be `if constexpr`: a plain `if` would
        // compile both calls, and one of them would not fit the signature of `Query`.
        if constexpr (std::is_same_v<Src, Dst>) Query(io.src.size(), mask, kDataType<Src>, 1, &bytes);
        else Query(io.src.size(), mask, kDataType<Src>, kDataType<Dst>, 1, &bytes);
        const Buffer buffer(bytes);
        race.run(
            [&] {
                return Filter(io.src.data(), io.src.step(), io.dst.data(), io.dst.step(), io.src.size(), mask,
                              rvxBorderReplicate, value, buffer.data());
            },
            [&] { peer(io.in, io.out); }, [&] { return io.alike(tolerance); });
    };
}

template <class T, auto Filter>
auto extremum(RvxiSize mask, cv::MorphTypes operation) {
    // The returned closure holds a copy of this `cv::Mat` header, which shares the
    // reference-counted element and so keeps it alive. With a full rectangle, dilation is the
    // maximum over the mask and erosion the minimum.
    const cv::Mat element = cv::getStructuringElement(cv::MORPH_RECT, {mask.width, mask.height});
    return bordered<T, T, rvxiFilterMaxBorderGetBufferSize, Filter>(mask, T(), [=](const cv::Mat& src, cv::Mat& dst) {
        cv::morphologyEx(src, dst, operation, element, {-1, -1}, 1, cv::BORDER_REPLICATE);
    });
}

template <class T, auto Filter>
auto median(int side) {
    // `cv::medianBlur` takes no border argument because it replicates the edge itself, which
    // matches our call. It needs an odd `side`, and for 32f images accepts only 3 or 5.
    return bordered<T, T, rvxiFilterMedianBorderGetBufferSize, Filter>(
        RvxiSize{side, side}, T(), [=](const cv::Mat& src, cv::Mat& dst) { cv::medianBlur(src, dst, side); });
}

/// A kernel of random single-precision coefficients that sum to 1, not mirrored, with a replicated border.
template <class T, auto Filter>
void filter(Race& race) {
    constexpr RvxiSize kMask = {5, 5};
    Image<Rvx32f> kernel(1, kMask);
    // The division works through a view of the kernel's own pixels, so it must come before the
    // specification is built from them. With a sum of 1, a flat image keeps its level.
    mat(kernel) /= cv::sum(mat(kernel))[0];
    int specBytes = 0, bufferBytes = 0;
    rvxiFilterBorderGetSize(kMask, kFullHd, kDataType<T>, rvxDataType32f, 1, &specBytes, &bufferBytes);
    const Buffer block(specBytes), buffer(bufferBytes);
    // `spec` points into `block`, which therefore has to live as long as the race.
    auto* const spec = block.data<RvxiFilterBorderSpec>();
    rvxiFilterBorderInit_32f(kernel.data(), kMask, kDataType<T>, 1, rvxRndNear, spec);
    Images<T> io;
    const T value[1] = {};
    race.run(
        [&] {
            return Filter(io.src.data(), io.src.step(), io.dst.data(), io.dst.step(), io.src.size(), rvxBorderReplicate,
                          value, spec, buffer.data());
        },
        [&] {
            // `cv::filter2D` correlates, that is, it does not turn the kernel, so the same
            // unflipped kernel serves both sides. The check then allows integer pixels one level
            // of difference and float pixels 1e-3.
            cv::filter2D(io.in, io.out, -1, mat(kernel), {-1, -1}, 0, cv::BORDER_REPLICATE);
        },
        [&] { return io.alike(std::is_integral_v<T> ? 1 : 1e-3); });
}

/// Range variance 900 and spatial variance 4, that is sigmas of 30 and 2.
void bilateral(Race& race) {
    constexpr int kRadius = 2;
    const Image<Rvx8u> src, dst;
    int specBytes = 0, bufferBytes = 0;
    // Our side takes the radius and the peer the diameter, 2 * 2 + 1 = 5. With one channel, the L1
    // distance is simply the absolute difference of two pixels.
    rvxiFilterBilateralBorderGetBufferSize(rvxBilateralGaussian, kFullHd, kRadius, rvxDataType8u, 1, rvxDistanceL1,
                                           &specBytes, &bufferBytes);
    const Buffer spec(specBytes), buffer(bufferBytes);
    rvxiFilterBilateralBorderInit(rvxBilateralGaussian, kFullHd, kRadius, rvxDataType8u, 1, rvxDistanceL1, 900, 4,
                                  spec.data());
    const cv::Mat in = mat(src);
    cv::Mat out(in.size(), in.type());
    race.run(
        [&] {
            return rvxiFilterBilateralBorder_8u_C1R(src.data(), src.step(), dst.data(), dst.step(), kFullHd,
                                                    rvxBorderReplicate, nullptr, spec.data(), buffer.data());
        },
        [&] { cv::bilateralFilter(in, out, 2 * kRadius + 1, 30, 2, cv::BORDER_REPLICATE); },
        [&] { return alike(mat(dst), out, 1); });
}

/// Our Gx is left minus right, the peer's right minus left, so our angle is pi less the peer's.
void gradientVectors(Race& race) {
    const Image<Rvx32f> src, gx, gy, magnitude, angle;
    int bytes = 0;
    rvxiGradientVectorGetBufferSize(src.size(), rvxMaskSize3x3, rvxDataType32f, 1, &bytes);
    const Buffer buffer(bytes);
    const cv::Mat in = mat(src);
    // Allocated here with the size and type that the peer's calls produce, so that OpenCV reuses
    // them and no allocation is timed.
    cv::Mat dx(in.size(), CV_32F), dy(in.size(), CV_32F), length(in.size(), CV_32F), direction(in.size(), CV_32F);
    race.run(
        [&] {
            return rvxiGradientVectorSobel_32f_C1R(src.data(), src.step(), gx.data(), gx.step(), gy.data(), gy.step(),
                                                   magnitude.data(), magnitude.step(), angle.data(), angle.step(),
                                                   src.size(), rvxMaskSize3x3, rvxNormL2, rvxBorderReplicate, 0,
                                                   buffer.data());
        },
        [&] {
            cv::Sobel(in, dx, CV_32F, 1, 0, 3, 1, 0, cv::BORDER_REPLICATE);
            cv::Sobel(in, dy, CV_32F, 0, 1, 3, 1, 0, cv::BORDER_REPLICATE);
            cv::cartToPolar(dx, dy, length, direction);
        },
        [&] {
            cv::Mat turn;
            // Negating dx mirrors the angle about the vertical axis. For dx = 3 and dy = 4 the
            // peer's direction is 0.927, while ours, from -3 and 4, is 2.214, which is pi - 0.927;
            // `turn` is then about 0.
            cv::subtract(mat(angle), std::numbers::pi - direction, turn);
            // Brings each difference into -pi to pi, so that angles a full turn apart count as
            // equal: 2 pi becomes 0.
            turn.forEach<float>([](float& a, const int*) { a = std::remainder(a, float(2 * std::numbers::pi)); });
            // The angle alone may be off in one pixel of a thousand, as a tiny change in a
            // near-zero gradient can swing its direction widely.
            return alike(mat(gx), -dx, 1e-3) && alike(mat(gy), dy, 1e-3) && alike(mat(magnitude), length, 1e-3) &&
                   alike(turn, cv::Mat::zeros(turn.size(), turn.type()), 1e-3, 1e-3);
        });
}

/// Full: the peer correlates with the turned kernel over the image framed by zeros.
void convolveFull(Race& race) {
    // A full convolution has a result wherever kernel and image overlap, so each side grows by the
    // mask's side less one, 5 - 1 = 4.
    const RvxiSize mask = {5, 5}, full = {kFullHd.width + 4, kFullHd.height + 4};
    const Image<Rvx32f> src, kernel(1, mask), dst(1, full);
    int bytes = 0;
    rvxiConvGetBufferSize(src.size(), mask, rvxDataType32f, 1, rvxAlgAuto, &bytes);
    const Buffer buffer(bytes);
    cv::Mat framed, turned, out(full.height, full.width, CV_32F);
    cv::copyMakeBorder(mat(src), framed, 4, 4, 4, 4, cv::BORDER_CONSTANT, 0);
    cv::flip(mat(kernel), turned, -1);
    // Starting at 2 leaves the two pixels that the 5-tap kernel reaches beyond its centre. Output
    // (0, 0) thus covers framed pixels 0 to 4, where only the last, source pixel (0, 0), can be
    // non-zero; it meets the turned kernel's last tap, which is the original's first, as
    // convolution demands.
    const cv::Mat in = framed({2, 2, full.width, full.height});
    race.run(
        [&] {
            return rvxiConv_32f_C1R(src.data(), src.step(), src.size(), kernel.data(), kernel.step(), mask, dst.data(),
                                    dst.step(), rvxAlgAuto, buffer.data());
        },
        [&] {
            // The kernel is not normalised here, so the check scales its tolerance by the largest
            // output: a peak of 1000 allows 0.01.
            cv::filter2D(in, out, -1, turned, {-1, -1}, 0, cv::BORDER_CONSTANT);
        },
        [&] { return alike(mat(dst), out, 1e-5 * cv::norm(out, cv::NORM_INF)); });
}

/// Valid: the peer filters the inner part of the image, reading the pixels around it. The kernel's taps are 1 and 2,
/// so that most sums stay below saturation, and none is 0, which the peer would skip.
void convolveValid(Race& race) {
    const RvxiSize mask = {5, 5}, valid = {kFullHd.width - 4, kFullHd.height - 4};
    const Image<Rvx8u> src, dst(1, valid);
    Image<Rvx8u> kernel(1, mask);
    kernel.fill([] { return Rvx8u(1 + std::rand() % 2); });
    int bytes = 0;
    rvxiConvGetBufferSize(src.size(), mask, rvxDataType8u, 1, rvxConvValid, &bytes);
    const Buffer buffer(bytes);
    cv::Mat weights, turned, out(valid.height, valid.width, CV_8U);
    // The peer has no divisor, so its weights carry it: a tap of 2 becomes 0.08. The taps sum to
    // between 25 and 50, which gives a gain of 1 to 2.
    mat(kernel).convertTo(weights, CV_32F, 1.0 / 25);
    cv::flip(weights, turned, -1);
    // On a view into a larger image, `cv::filter2D` reads the parent's pixels beyond the view's
    // edge. The margin of 2 covers the kernel's reach, so the default border mode never comes into
    // play.
    const cv::Mat in = mat(src)({2, 2, valid.width, valid.height});
    race.run(
        [&] {
            return rvxiConv_8u_C1R(src.data(), src.step(), src.size(), kernel.data(), kernel.step(), mask, dst.data(),
                                   dst.step(), 25, rvxConvValid, buffer.data());
        },
        [&] { cv::filter2D(in, out, -1, turned); }, [&] { return alike(mat(dst), out, 1); });
}

// Names are what the command line's pattern is matched against. Entries without a tolerance must
// agree exactly. The horizontal Sobel differentiates down the rows, hence orders 0 and 1 for x and
// y.
const Contests kContests = {
    {"Maximum 3x3 8u C1", extremum<Rvx8u, rvxiFilterMaxBorder_8u_C1R>({3, 3}, cv::MORPH_DILATE)},
    {"Maximum 15x15 8u C1", extremum<Rvx8u, rvxiFilterMaxBorder_8u_C1R>({15, 15}, cv::MORPH_DILATE)},
    {"Minimum 5x5 32f C1", extremum<Rvx32f, rvxiFilterMinBorder_32f_C1R>({5, 5}, cv::MORPH_ERODE)},
    {"Median 3x3 32f C1", median<Rvx32f, rvxiFilterMedianBorder_32f_C1R>(3)},
    {"Median 3x3 8u C1", median<Rvx8u, rvxiFilterMedianBorder_8u_C1R>(3)},
    {"Median 5x5 8u C1", median<Rvx8u, rvxiFilterMedianBorder_8u_C1R>(5)},
    {"Box 5x5 8u C1", bordered<Rvx8u, Rvx8u, rvxiFilterBoxBorderGetBufferSize, rvxiFilterBoxBorder_8u_C1R>(
                          RvxiSize{5, 5}, static_cast<const Rvx8u*>(nullptr),
                          [](const cv::Mat& src, cv::Mat& dst) {
                              // The trailing 1 below lets the two averages differ by one level,
                              // since each side rounds its division by 25 in its own way.
                              cv::blur(src, dst, {5, 5}, {-1, -1}, cv::BORDER_REPLICATE);
                          },
                          1)},
    {"Sobel horizontal 3x3 8u16s C1",
     bordered<Rvx8u, Rvx16s, rvxiFilterSobelHorizBorderGetBufferSize, rvxiFilterSobelHorizBorder_8u16s_C1R>(
         rvxMaskSize3x3, Rvx8u(),
         [](const cv::Mat& src, cv::Mat& dst) { cv::Sobel(src, dst, CV_16S, 0, 1, 3, 1, 0, cv::BORDER_REPLICATE); })},
    {"Filter 5x5 32f C1", filter<Rvx32f, rvxiFilterBorder_32f_C1R>},
    {"Filter 5x5 8u C1", filter<Rvx8u, rvxiFilterBorder_8u_C1R>},
    {"Bilateral 8u C1 radius 2", bilateral},
    {"Gradient vectors Sobel L2 32f, four outputs", gradientVectors},
    {"Conv full 5x5 32f", convolveFull},
    {"Conv valid 5x5 8u, divisor 25", convolveValid},
};

}  // namespace
}  // namespace rvx::bench
