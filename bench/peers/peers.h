// Our calls beside other libraries' calls that do the same work on the same inputs, each on one thread.
#pragma once

#include <opencv2/core.hpp>

#include <functional>
#include <initializer_list>
#include <string>

#include "support/bench.h"

namespace rvx::bench {

/// Runs both calls once, checks that they agree, and then times them against each other.
class Race {
public:
    /// `agree` compares the two results after one call of each.
    void run(const std::function<RvxStatus()>& ours, const std::function<void()>& peer,
             const std::function<bool()>& agree);

    double ourSeconds = 0, peerSeconds = 0;
    std::string failure;  ///< Why there is no ratio, if there is none.
};

struct Contest {
    const char* name;
    std::function<void(Race&)> run;
    const char* peer = "OpenCV";  ///< The library that the peer's call comes from.
};

/// Adds its contests to the program.
struct Contests {
    Contests(std::initializer_list<Contest> contests);
};

/// One of our images as a matrix of the peer's, without a copy.
template <class T>
cv::Mat mat(const Image<T>& image) {
    const int channels = int(image.step() / (int64_t{image.size().width} * int64_t{sizeof(T)}));
    return {image.size().height, image.size().width, CV_MAKETYPE(cv::DataType<T>::depth, channels), image.data(),
            size_t(image.step())};
}

/// Whether two arrays of one size agree within `tolerance` in every element but a `share` of them.
bool alike(const cv::Mat& ours, const cv::Mat& theirs, double tolerance, double share = 0);

/// A source of random content, and our destination and the peer's, which start alike so that the pixels that
/// neither call writes compare equal.
template <class Src, class Dst = Src>
struct Images {
    explicit Images(int channels = 1, RvxiSize dstSize = kFullHd, RvxiSize srcSize = kFullHd)
        : src(channels, srcSize), dst(channels, dstSize), in(mat(src)), out(mat(dst).clone()) {}

    bool alike(double tolerance, double share = 0) const { return bench::alike(mat(dst), out, tolerance, share); }

    const Image<Src> src;
    const Image<Dst> dst;
    const cv::Mat in;
    cv::Mat out;
};

using Peer = std::function<void(const cv::Mat& src, cv::Mat& dst)>;

/// Our `Function(src, srcStep, dst, dstStep, size, more...)` against the peer on images of one size.
template <class Src, class Dst, auto Function>
auto pointwise(Peer peer, double tolerance, int channels = 1, auto... more) {
    return [=](Race& race) {
        Images<Src, Dst> io(channels);
        race.run(
            [&] {
                return Function(io.src.data(), io.src.step(), io.dst.data(), io.dst.step(), io.src.size(), more...);
            },
            [&] { peer(io.in, io.out); }, [&] { return io.alike(tolerance); });
    };
}

}  // namespace rvx::bench
