/*
 * Races simple pixel operations against OpenCV: copying, channel swapping, conversion, arithmetic
 * and reductions to one number. The table at the end is built during static initialisation, and
 * its entries are closures that make their images only once they are handed a `Race`. Contests
 * with an image as their result go through `pointwise` or `twoImages`, which compare two
 * destinations, while `reduced` compares two doubles.
 */
#include <rvxip/add_sub.h>
#include <rvxip/convert.h>
#include <rvxip/copy.h>
#include <rvxip/norm.h>
#include <rvxip/statistics.h>
#include <rvxip/unary.h>

#include <opencv2/imgproc.hpp>

#include <cmath>

#include "peers/peers.h"

namespace rvx::bench {
namespace {

// Channels 0 and 2 trade places. The closure of `pointwise` keeps only a pointer to this array, so
// it needs static storage.
constexpr int kReversed[3] = {2, 1, 0};

/// Two sources into one destination.
template <class T, auto Function>
auto twoImages(void (*peer)(cv::InputArray, cv::InputArray, cv::OutputArray, cv::InputArray, int), auto... more) {
    // Captures by copy, because the closure runs after this function has returned and its
    // parameters are gone.
    return [=](Race& race) {
        Images<T> io;
        const Image<T> second;
        // Only a header over the pixels of `second`, which therefore has to outlive it.
        const cv::Mat other = mat(second);
        race.run(
            [&] {
                // `more` carries the scale factor 0 for 8u and is empty for 32f. The results must
                // be equal, so 8u sums have to saturate as those of `cv::add` do: 200 + 100 gives
                // 255.
                return Function(io.src.data(), io.src.step(), second.data(), second.step(), io.dst.data(),
                                io.dst.step(), io.src.size(), more...);
            },
            [&] { peer(io.in, other, io.out, cv::noArray(), -1); }, [&] { return io.alike(0); });
    };
}

/// A reduction of one image to a number, which agrees with the peer's within `tolerance` of its size.
template <class T>
auto reduced(const std::function<RvxStatus(const Image<T>&, double&)>& ours,
             const std::function<double(const cv::Mat&)>& peer, double tolerance) {
    return [=](Race& race) {
        const Image<T> src;
        const cv::Mat in = mat(src);
        // Both closures write here and the check reads the pair. The tolerance is relative: at
        // 1e-12 and a peer value of 100, a difference of 1e-10 still passes. At tolerance 0 the
        // `<=` still accepts equal values.
        double value = 0, theirs = 0;
        race.run([&] { return ours(src, value); }, [&] { theirs = peer(in); },
                 [&] { return std::abs(value - theirs) <= tolerance * std::abs(theirs); });
    };
}

// Tolerance 0 is fair where a result has one right value, such as an 8-bit integer held in a
// float. The logarithm gets an absolute 1e-5, the mean and the norm a relative 1e-12.
const Contests kContests = {
    {"Copy 8u C1",
     pointwise<Rvx8u, Rvx8u, rvxiCopy_8u_C1R>([](const cv::Mat& src, cv::Mat& dst) { src.copyTo(dst); }, 0)},
    {"Swap channels 8u C3",
     pointwise<Rvx8u, Rvx8u, rvxiSwapChannels_8u_C3R>(
         [](const cv::Mat& src, cv::Mat& dst) { cv::cvtColor(src, dst, cv::COLOR_BGR2RGB); }, 0, 3, kReversed)},
    {"Convert 8u32f C1", pointwise<Rvx8u, Rvx32f, rvxiConvert_8u32f_C1R>(
                             [](const cv::Mat& src, cv::Mat& dst) { src.convertTo(dst, CV_32F); }, 0)},
    {"Add 8u C1", twoImages<Rvx8u, rvxiAdd_8u_C1RSfs>(cv::add, 0)},
    {"Add 32f C1", twoImages<Rvx32f, rvxiAdd_32f_C1R>(cv::add)},
    {"Ln 32f C1",
     pointwise<Rvx32f, Rvx32f, rvxiLn_32f_C1R>([](const cv::Mat& src, cv::Mat& dst) { cv::log(src, dst); }, 1e-5)},
    {"Mean 8u C1",
     reduced<Rvx8u>([](const Image<Rvx8u>& src,
                       double& mean) { return rvxiMean_8u_C1R(src.data(), src.step(), src.size(), &mean); },
                    [](const cv::Mat& src) { return cv::mean(src)[0]; }, 1e-12)},
    {"MinMax 32f C1", reduced<Rvx32f>(
                          [](const Image<Rvx32f>& src, double& max) {
                              float low, high;
                              const RvxStatus status =
                                  rvxiMinMax_32f_C1R(src.data(), src.step(), src.size(), &low, &high);
                              // Only the maximum is compared, though both sides look for both
                              // extremes.
                              max = high;
                              return status;
                          },
                          [](const cv::Mat& src) {
                              // Asking the peer for the minimum too keeps the work of the two
                              // calls equal.
                              double low, high;
                              cv::minMaxIdx(src, &low, &high);
                              return high;
                          },
                          0)},
    {"Norm L2 32f C1", reduced<Rvx32f>(
                           [](const Image<Rvx32f>& src, double& norm) {
                               // A relative 1e-12 is far finer than the rounding of a float, about
                               // 6e-8, so a sum kept in float could not be expected to pass.
                               return rvxiNorm_L2_32f_C1R(src.data(), src.step(), src.size(), &norm, rvxHintAccurate);
                           },
                           [](const cv::Mat& src) { return cv::norm(src, cv::NORM_L2); }, 1e-12)},
};

}  // namespace
}  // namespace rvx::bench
