// compare [PATTERN]: times each contest whose name PATTERN finds (ignoring case) against its peer, and prints our
// time, the peer's and how many times faster we are; at the end, the geometric mean and the contests below 1.5 x.
#include "peers/peers.h"

#include <opencv2/core/utility.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <regex>
#include <vector>

#include "support/timing.h"

namespace rvx::bench {
namespace {

/// A user should see at least this ratio in every contest.
constexpr double kAhead = 1.5;

std::vector<Contest>& contests() {
    static std::vector<Contest> all;
    return all;
}

}  // namespace

void Race::run(const std::function<RvxStatus()>& ours, const std::function<void()>& peer,
               const std::function<bool()>& agree) {
    const RvxStatus status = ours();
    peer();
    if (status < 0) {
        failure = "our call failed with status " + std::to_string(status);
        return;
    }
    if (agree && !agree()) {
        failure = "the results differ";
        return;
    }
    ourSeconds = peerSeconds = std::numeric_limits<double>::infinity();
    for (int round = 0; round < kRounds; ++round) {
        ourSeconds = std::min(ourSeconds, bestSeconds(ours));
        peerSeconds = std::min(peerSeconds, bestSeconds(peer));
    }
}

Contests::Contests(std::initializer_list<Contest> list) { contests().insert(contests().end(), list); }

bool alike(const cv::Mat& ours, const cv::Mat& theirs, double tolerance, double share) {
    if (ours.size() != theirs.size() || ours.type() != theirs.type()) return false;
    cv::Mat a, b, difference;
    ours.reshape(1).convertTo(a, CV_64F);
    theirs.reshape(1).convertTo(b, CV_64F);
    cv::absdiff(a, b, difference);
    // NaN compares false, so the two are alike where both are NaN and apart where only one is.
    const cv::Mat apart = (difference > tolerance) | ((a == a) ^ (b == b));
    return double(cv::countNonZero(apart)) <= share * double(apart.total());
}

}  // namespace rvx::bench

int main(int argc, char** argv) {
    using namespace rvx::bench;
    if (argc > 2) {
        std::fprintf(stderr, "usage: %s [pattern]\n", argv[0]);
        return 2;
    }
    const std::regex pattern(argc > 1 ? argv[1] : "", std::regex::icase);
    cv::setNumThreads(1);

    std::printf("%-52s %12s %12s %8s\n", "case", "ours/us", "peer/us", "ratio");
    double logSum = 0;
    int timed = 0, failed = 0;
    std::vector<std::pair<const char*, double>> behind;
    for (const Contest& contest : contests()) {
        if (!std::regex_search(contest.name, pattern)) continue;
        Race race;
        contest.run(race);
        std::printf("%-52s ", contest.name);
        if (!race.failure.empty()) {
            std::printf("%s\n", race.failure.c_str());
            ++failed;
        } else {
            const double ratio = race.peerSeconds / race.ourSeconds;
            std::printf("%12.1f %12.1f %8.2f\n", race.ourSeconds * 1e6, race.peerSeconds * 1e6, ratio);
            logSum += std::log(ratio);
            ++timed;
            if (ratio < kAhead) behind.emplace_back(contest.name, ratio);
        }
        std::fflush(stdout);
    }
    if (timed) std::printf("\ngeometric mean of %d ratios: %.2f\n", timed, std::exp(logSum / timed));
    std::printf("below %.1f x:%s\n", kAhead, behind.empty() ? " none" : "");
    for (const auto& [name, ratio] : behind) std::printf("  %-50s %8.2f\n", name, ratio);
    return failed ? 1 : 0;
}
