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
    /// `agree`, if given, compares the two results after one call of each.
    void run(const std::function<RvxStatus()>& ours, const std::function<void()>& peer,
             const std::function<bool()>& agree = {});

    double ourSeconds = 0, peerSeconds = 0;
    std::string failure;  ///< Why there is no ratio, if there is none.
};

struct Contest {
    const char* name;
    std::function<void(Race&)> run;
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

}  // namespace rvx::bench
