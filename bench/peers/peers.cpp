// compare [PATTERN]: times each contest whose name PATTERN finds (ignoring case) against its peer, and prints our
// time, the peer's and how many times faster we are; at the end, the geometric mean and the contests below 1.5 x. With
// --help, or a pattern that finds none, it lists the contests instead.
#include "peers/peers.h"

#include <opencv2/core/utility.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <regex>
#include <vector>

#include "support/timing.h"

namespace rvx::bench {
namespace {

/// A user should see at least this ratio in every contest.
constexpr double kAhead = 1.5;

// The list is built on the first call, so `Contests` objects in other files can append to it
// during static initialisation, whatever order those files are initialised in.
std::vector<Contest>& contests() {
    static std::vector<Contest> all;
    return all;
}

void printUsage(std::FILE* out, const char* program) {
    std::fprintf(out,
                 "usage: %s [PATTERN]\n"
                 "Times the cases whose names PATTERN, a regular expression, finds (ignoring case), or every case.\n"
                 "The cases, each with the library of its peer:\n",
                 program);
    for (const Contest& contest : contests()) std::fprintf(out, "  %-52s %s\n", contest.name, contest.peer);
}

}  // namespace

// Runs both sides once before the check, because `agree` reads the outputs that they leave behind.
// On a failure it sets `failure` and returns without timing. Only a negative status counts as
// failure; a positive one goes on to the check. Both callables must give the same work each time,
// as they are called many times over.
void Race::run(const std::function<RvxStatus()>& ours, const std::function<void()>& peer,
               const std::function<bool()>& agree) {
    const RvxStatus status = ours();
    peer();
    if (status < 0) {
        failure = "our call failed with status " + std::to_string(status);
        return;
    }
    if (!agree()) {
        failure = "the results differ";
        return;
    }
    // Infinity lets the first measured time win the minimum.
    ourSeconds = peerSeconds = std::numeric_limits<double>::infinity();
    // The sides alternate, so a slow spell of the machine is likely to touch both rather than skew
    // the ratio.
    for (int round = 0; round < kRounds; ++round) {
        ourSeconds = std::min(ourSeconds, bestSeconds(ours));
        peerSeconds = std::min(peerSeconds, bestSeconds(peer));
    }
}

Contests::Contests(std::initializer_list<Contest> list) { contests().insert(contests().end(), list); }

bool alike(const cv::Mat& ours, const cv::Mat& theirs, double tolerance, double share) {
    if (ours.size() != theirs.size() || ours.type() != theirs.type()) return false;
    cv::Mat a, b, difference;
    // Makes each channel value an element of its own, as `cv::countNonZero` requires one channel.
    // Doubles hold 8u, 16s and 32f values exactly.
    ours.reshape(1).convertTo(a, CV_64F);
    theirs.reshape(1).convertTo(b, CV_64F);
    cv::absdiff(a, b, difference);
    // NaN compares false, so the two are alike where both are NaN and apart where only one is.
    const cv::Mat apart = (difference > tolerance) | ((a == a) ^ (b == b));
    // A share of 0 demands that no value be apart; 0.01 of 921600 values lets 9216 be.
    return double(cv::countNonZero(apart)) <= share * double(apart.total());
}

}  // namespace rvx::bench

// Exits with 0 when the chosen contests all agree or help was asked for, 1 when at least one
// failed, and 2 for bad arguments. A low ratio is reported but does not change the exit code.
int main(int argc, char** argv) {
    using namespace rvx::bench;
    const bool help = argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0);
    if (help || argc > 2) {
        printUsage(help ? stdout : stderr, argv[0]);
        return help ? 0 : 2;
    }
    std::regex pattern;
    try {
        pattern = std::regex(argc > 1 ? argv[1] : "", std::regex::icase);
    } catch (const std::regex_error&) {
        std::fprintf(stderr, "%s: '%s' is not a regular expression\n", argv[0], argv[1]);
        printUsage(stderr, argv[0]);
        return 2;
    }
    // The pointers stay valid because the list no longer grows once `main` runs.
    std::vector<const Contest*> chosen;
    for (const Contest& contest : contests())
        if (std::regex_search(contest.name, pattern)) chosen.push_back(&contest);
    if (chosen.empty()) {
        std::fprintf(stderr, "%s: no case matches '%s'\n", argv[0], argv[1]);
        printUsage(stderr, argv[0]);
        return 2;
    }
    // Keeps OpenCV from spreading its work over several threads; it has to precede the first race.
    cv::setNumThreads(1);

    std::printf(
        "Each case runs our call and the peer's once on the same inputs and checks that the two results agree,\n"
        "as closely as the case asks, before it times them; a case whose results differ says so in place of\n"
        "its times. Times are each side's best on one thread over %d rounds in which the two take turns. The\n"
        "ratio is the peer's time over ours: above 1 where ours is faster.\n\n",
        kRounds);
    // The unit is right-aligned over both time columns: 10 + 1 + 10 = 21 characters.
    std::printf("%-52s %-8s %21s\n%-52s %-8s %10s %10s %8s\n", "", "", "microseconds", "case", "peer", "ours", "peer",
                "ratio");
    double logSum = 0;
    int timed = 0, failed = 0;
    std::vector<std::pair<const char*, double>> behind;
    for (const Contest* contest : chosen) {
        // A fresh `Race` each time, so that no failure or time carries over from the previous
        // contest.
        Race race;
        contest->run(race);
        std::printf("%-52s %-8s ", contest->name, contest->peer);
        if (!race.failure.empty()) {
            std::printf("%s\n", race.failure.c_str());
            ++failed;
        } else {
            const double ratio = race.peerSeconds / race.ourSeconds;
            std::printf("%10.1f %10.1f %8.2f\n", race.ourSeconds * 1e6, race.peerSeconds * 1e6, ratio);
            // Summing logarithms gives the geometric mean, in which ratios of 2 and 0.5 cancel to
            // 1.
            logSum += std::log(ratio);
            ++timed;
            if (ratio < kAhead) behind.emplace_back(contest->name, ratio);
        }
        // Shows each result as soon as it is known, even when the output goes to a pipe.
        std::fflush(stdout);
    }
    // With every contest failed there is nothing to average, and the division by `timed` is
    // skipped.
    if (timed) std::printf("\ngeometric mean of %d ratios: %.2f\n", timed, std::exp(logSum / timed));
    std::printf("below %.1f x:%s\n", kAhead, behind.empty() ? " none" : "");
    for (const auto& [name, ratio] : behind) std::printf("  %-50s %8.2f\n", name, ratio);
    return failed ? 1 : 0;
}
