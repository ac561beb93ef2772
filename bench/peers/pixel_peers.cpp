#include <rvxip/unary.h>

#include <opencv2/core.hpp>

#include "peers/peers.h"

namespace rvx::bench {
namespace {

void ln(Race& race) {
    const Image<Rvx32f> src, dst;
    const cv::Mat in = mat(src);
    cv::Mat out(in.size(), in.type());
    race.run([&] { return rvxiLn_32f_C1R(src.data(), src.step(), dst.data(), dst.step(), src.size()); },
             [&] { cv::log(in, out); }, [&] { return alike(mat(dst), out, 1e-5); });
}

const Contests kContests = {
    {"Ln 32f C1", ln},
};

}  // namespace
}  // namespace rvx::bench
