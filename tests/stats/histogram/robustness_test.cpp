// Histograms over whole life cycles with random sizes, layouts, levels and values, on memory of exactly the reported
// sizes, and one specification shared by several threads.
#include <rvxip/histogram.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <limits>
#include <optional>
#include <random>
#include <sstream>

#include "base/layout.h"
#include "counting.h"
#include "stats/random_rounds.h"
#include "support/support.h"
#include "support/threads.h"

namespace rvx::test {
namespace {

#ifndef RVX_RANDOM_ROUNDS
#define RVX_RANDOM_ROUNDS 60
#endif

using Levels = std::vector<float>;
constexpr float kInfinity = std::numeric_limits<float>::infinity(), kNan = std::numeric_limits<float>::quiet_NaN();

int randomChannels() { return std::array{1, 3, 4}[randomIn(0, 2)]; }

int randomLevelCount() {
    // Ten cases in 16 draw up to 40 levels, four up to 400 and one up to 6000; the last takes
    // 70000, more levels than a 16-bit type has values.
    const int kind = randomIn(0, 15);
    return kind < 10 ? randomIn(2, 40) : kind < 14 ? randomIn(2, 400) : kind == 14 ? randomIn(400, 6000) : 70000;
}

/// Bounds around the element type's values, far beyond them, or a few floats apart.
template <class T>
std::pair<float, float> randomRange() {
    const float low = std::is_integral_v<T> ? float(std::numeric_limits<T>::lowest()) : -1000,
                high = std::is_integral_v<T> ? float(std::numeric_limits<T>::max()) + 1 : 1000;
    switch (randomIn(0, 5)) {
    case 0: return {-3e38f, 3e38f};
    case 1: {
        // Equal bounds are a signal to randomLevels, which then starts from copies of one level.
        const float level = randomIn(low, high);
        return {level, level};  // the levels are consecutive floats
    }
    case 2: return {randomIn(-1e9f, 0.0f), randomIn(0.0f, 1e9f)};
    default: return {low - randomIn(-40, 40), high + randomIn(-40, 40)};
    }
}

/// Strictly increasing levels, which may start at -infinity or end at infinity, with NaNs among them. A NaN passes the
/// test of order on both its sides, so the levels around it need not increase.
template <class T>
Levels randomLevels(int count) {
    const auto [low, high] = randomRange<T>();
    Levels levels(count);
    for (float& level : levels) level = high > low ? randomIn(low, high) : low;
    std::sort(levels.begin(), levels.end());
    // Each level is pushed at least one float above its predecessor, which removes duplicates:
    // three copies of a level become that level and the next two floats.
    for (int i = 1; i < count; ++i) levels[i] = std::max(levels[i], std::nextafter(levels[i - 1], kInfinity));
    if (randomIn(0, 5) == 0) levels.front() = -kInfinity;
    if (randomIn(0, 5) == 0) levels.back() = kInfinity;
    if (randomIn(0, 5) == 0) {
        for (int nans = randomIn(1, 3); nans; --nans) levels[randomIn(0, count - 1)] = kNan;
        if (randomIn(0, 1)) std::shuffle(levels.begin(), levels.end(), std::mt19937_64(randomBits()));
    }
    // This swap, like the shuffle above, can break the order; Spec works out from the levels
    // themselves whether a refusal is due.
    if (randomIn(0, 15) == 0) std::swap(levels[randomIn(0, count - 1)], levels[randomIn(0, count - 1)]);
    return levels;
}

float randomBound() { return randomIn(0, 3) ? randomIn(-70000.0f, 70000.0f) : hostileValue<float>(); }

/// A specification built in a block of exactly the reported size, and a work buffer of exactly its size.
class Spec {
public:
    /// Arbitrary levels if `uniform` is false.
    Spec(RvxDataType type, int channels, bool uniform, auto randomLevels) {
        for (int c = 0; c < channels; ++c) counts.push_back(randomLevelCount());
        int specBytes = 0, bufferBytes = 0;
        // The ROI asked about is unrelated to the image that runLifeCycle counts later, so the
        // reported sizes must serve that one as well.
        const RvxiSize roi{randomIn(1, 5000), randomIn(1, 5000)};
        EXPECT_EQ(
            rvxiHistogramGetBufferSize(type, roi, counts.data(), channels, randomIn(-2, 2), &specBytes, &bufferBytes),
            rvxStsNoError);
        // In front of the guard, the specification may lie at an odd address.
        const int offset = randomIn(0, 1) ? 0 : randomIn(1, 63);
        // The offset is added to the block's size, so that the specification still ends at the
        // block's last byte; bytes() relies on it.
        block_.emplace(specBytes + offset, offset || randomIn(0, 1) ? Guard::inFront : Guard::behind);
        spec_ = reinterpret_cast<RvxiHistogramSpec*>(block_->data() + offset);
        buffer_.emplace(bufferBytes, Guard(randomIn(0, 1)));

        RvxStatus expected = rvxStsNoError;
        if (uniform) {
            Levels lower, upper;
            for (int c = 0; c < channels; ++c) {
                lower.push_back(randomBound());
                upper.push_back(randomIn(0, 3) ? lower[c] + std::abs(randomBound()) : randomBound());
                if (randomIn(0, 7) == 0) upper[c] = std::nextafter(lower[c], kInfinity);
                // A comparison with NaN is false, so a pair with a NaN bound is expected to be
                // accepted, while equal bounds are not.
                if (lower[c] >= upper[c]) expected = rvxStsRangeOrder;
            }
            status = rvxiHistogramUniformInit(type, lower.data(), upper.data(), counts.data(), channels, spec_);
            describe_ << "uniform from " << testing::PrintToString(lower) << " to " << testing::PrintToString(upper);
        } else {
            std::vector<Levels> levels;
            std::vector<const float*> pointers;
            for (int c = 0; c < channels; ++c) {
                // Growing the outer vector moves the inner ones, which keep their storage, so the
                // pointers taken earlier stay valid.
                pointers.push_back(levels.emplace_back(randomLevels(counts[c])).data());
                for (int i = 1; i < counts[c]; ++i)
                    if (levels[c][i - 1] >= levels[c][i]) expected = rvxStsRangeOrder;
            }
            status = rvxiHistogramInit(type, pointers.data(), counts.data(), channels, spec_);
            describe_ << "levels from " << levels[0].front() << " to " << levels[0].back();
        }
        // Uniform levels of an integer type may coincide once they are whole numbers, which is a
        // warning and not an error; no other departure from the expected status is accepted.
        const bool warns = uniform && type != rvxDataType32f && status == rvxStsSizeReduced;
        EXPECT_TRUE(status == expected || (expected == rvxStsNoError && warns)) << status << ", " << describe();
        if (status < 0) {
            EXPECT_TRUE(block_->isUntouched()) << describe();
        }
    }

    const RvxiHistogramSpec* get() const { return spec_; }
    // With no bytes to pass, both a null pointer and the empty block's own pointer must do, so one
    // of them is drawn at each call.
    Rvx8u* buffer() const { return buffer_->size() || randomIn(0, 1) ? buffer_->data() : nullptr; }
    int64_t bufferBytes() const { return buffer_->size(); }
    std::string describe() const { return describe_.str(); }

    std::vector<Levels> levels() const {
        std::vector<Levels> result(counts.begin(), counts.end());
        std::vector<float*> pointers;
        for (Levels& channel : result) pointers.push_back(channel.data());
        EXPECT_EQ(rvxiHistogramGetLevels(spec_, pointers.data()), rvxStsNoError);
        return result;
    }

    /// Its bytes, which counting must leave as they are.
    std::vector<uint8_t> bytes() const {
        const uint8_t *first = reinterpret_cast<const uint8_t*>(spec_), *end = block_->data() + block_->size();
        return std::vector<uint8_t>(first, end);
    }

    std::vector<int> counts;
    RvxStatus status;

private:
    // The blocks are optional because their sizes are known only once the constructor has drawn
    // the counts and made the query.
    std::optional<Buffer> block_, buffer_;
    RvxiHistogramSpec* spec_;
    std::ostringstream describe_;
};

RvxiSize randomSize() {
    if (randomIn(0, 5) == 0) return {randomIn(200, 400), randomIn(150, 300)};  // past the limits between the ways
    const int width = randomIn(0, 2) == 0 ? randomIn(1, 20) : randomIn(0, 1) ? randomIn(1, 300) : randomIn(1, 4) * 64;
    // The area is capped at 20000 pixels, so a width of 300 allows up to 66 rows and a width of 1
    // up to 20000. The large sizes above have at least 200 * 150 = 30000.
    return {width, randomIn(1, std::max(1, 20000 / width))};
}

/// The counts that the stored levels give: a value v of a channel is in bin k if level[k] <= v < level[k + 1]. An
/// integer spans one bin at most when the levels rise, and floats are only counted that way, so with NaN levels only
/// the number of values inside the outer levels is known.
template <class T>
void expectCounts(const Image<T>& src, int channel, const Levels& levels, const Image<uint32_t>& counts) {
    // NaNs are left out: they belong to no bin and would break the ordering that sort and
    // lower_bound need. A double holds each value of the element types exactly.
    std::vector<double> values;
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            if (!std::isnan(double(src(x, y, channel)))) values.push_back(src(x, y, channel));
    std::sort(values.begin(), values.end());
    // Gives the number of values below a level, so that a bin is the difference of two such
    // numbers. Values 1, 2, 2, 5 with levels 2 and 5 give 3 - 1 = 2.
    const auto below = [&](double level) {
        return std::lower_bound(values.begin(), values.end(), level) - values.begin();
    };
    const int bins = int(levels.size()) - 1;
    if (std::is_floating_point_v<T> && std::any_of(levels.begin(), levels.end(), [](float l) { return l != l; })) {
        int64_t total = 0;
        for (int k = 0; k < bins; ++k) total += counts(k, 0);
        // A NaN at either end makes the comparison false, so no value is expected to be counted.
        const int64_t inside = levels[0] < levels[bins] ? below(levels[bins]) - below(levels[0]) : 0;
        EXPECT_EQ(total, inside) << "values inside the levels of channel " << channel;
        return;
    }
    expectPixels("counts", counts, [&](int k, int, int) {
        // Equal or falling levels give 0; without the test a negative difference would wrap in
        // uint32_t.
        return uint32_t(levels[k] < levels[k + 1] ? below(levels[k + 1]) - below(levels[k]) : 0);
    });
}

template <class T>
void runLifeCycle() {
    // In about seven rounds of eight the image has no more channels than the specification; the
    // eighth draws freely and so can ask for more, which must be refused.
    const int specChannels = randomChannels(),
              channels = randomIn(0, 7) ? std::min(randomChannels(), specChannels) : randomChannels();
    const Spec spec(kDataType<T>, specChannels, randomIn(0, 1), randomLevels<T>);
    const RvxiSize size = randomSize();
    const Shape shape{size.width,
                      size.height,
                      randomIn(0, 1) * randomIn(0, 70),
                      Guard(randomIn(0, 1)),
                      randomIn(0, 1) * randomIn(0, 3),
                      randomIn(0, 15) == 0};
    SCOPED_TRACE(testing::Message() << kDataType<T> << " C" << channels << " of " << specChannels << ", " << shape
                                    << ", " << spec.describe() << ", levels " << testing::PrintToString(spec.counts));
    // The constructor has already compared the status, and a refused specification has nothing to
    // count with.
    if (spec.status < 0) return;

    const auto levels = spec.levels();
    const Image<T> src(shape, channels, [&](int, int, int c) {
        // The remainder keeps the index inside the levels when the image has more channels than
        // the specification. About three values in four are levels, where the bins change; in
        // integer types a level beyond the range, or a NaN, is replaced, as converting it would be
        // undefined.
        const float level = levels[c % specChannels][randomIn<size_t>(0, levels[c % specChannels].size() - 1)];
        const bool fits = std::is_floating_point_v<T> ||
                          (level >= std::numeric_limits<T>::lowest() && level <= std::numeric_limits<T>::max());
        return randomIn(0, 3) && fits ? T(level) : hostileValue<T>();
    });
    const Image<T> original = src;
    std::deque<Image<uint32_t>> counts;
    Rvx32u* pointers[4];
    // Channels beyond the specification's get one element each, so that their pointers are valid
    // in a call that is to be refused.
    for (int c = 0; c < channels; ++c)
        pointers[c] = counts
                          .emplace_back(Shape{std::max(c < specChannels ? spec.counts[c] - 1 : 1, 1), 1, 0,
                                              Guard(randomIn(0, 1))})
                          .data();
    const auto before = spec.bytes();
    const RvxStatus status =
        kCounting<T>(channels, src.data(), src.step(), src.size(), pointers, spec.get(), spec.buffer());
    // A bottom-up image is refused for its step before the channel counts are compared.
    const RvxStatus expected = shape.bottomUp ? rvxStsBadStep : channels > specChannels ? rvxStsBadArgument : 0;
    // The assertion ends the round on a mismatch. Past it, a status of no error means that the
    // specification has all the image's channels, so levels[c] exists below.
    ASSERT_EQ(status, expected);
    EXPECT_TRUE(spec.bytes() == before) << "the specification changed";
    expectPixels("source", src, [&](int x, int y, int c) { return original(x, y, c); });
    for (int c = 0; c < channels; ++c) {
        if (status < 0) {
            EXPECT_TRUE(counts[c].isUntouched());
        } else {
            expectCounts(src, c, levels[c], counts[c]);
        }
    }
}

TEST(HistogramRobustness, RandomLifeCyclesKeepToTheirMemoryAndCountByTheLevels) {
    runRounds(RVX_RANDOM_ROUNDS, []<class T> { runLifeCycle<T>(); });
}

template <class T>
void shareAmongThreads() {
    for (const bool uniform : {false, true}) {
        std::optional<Spec> spec;
        // Random levels may be refused, so the draw is repeated until the init accepts one.
        do spec.emplace(kDataType<T>, 4, uniform, randomLevels<T>);
        while (spec->status < 0);
        const RvxiSize size{331, 70};
        const Image<T> src({size.width, size.height}, 4, hostileValue<T>);
        // One set more than there are threads: the last, at kThreads, is the reference that the
        // others are compared with.
        std::deque<std::deque<Image<uint32_t>>> counts(kThreads + 1);
        std::deque<Buffer> buffers;
        for (auto& channels : counts) {
            for (int c = 0; c < 4; ++c) channels.emplace_back(Shape{spec->counts[c] - 1, 1});
            // Each run has its own counts and its own work buffer, as concurrent calls would
            // otherwise write to the same memory; the specification and the source are shared and
            // passed as const.
            buffers.emplace_back(spec->bufferBytes());
        }
        const auto run = [&](int i) {
            Rvx32u* pointers[4];
            for (int c = 0; c < 4; ++c) pointers[c] = counts[i][c].data();
            kCounting<T>.four(src.data(), src.step(), size, pointers, spec->get(), buffers[i].data());
        };
        runAloneThenTogether(run);
        for (int i = 0; i < kThreads; ++i)
            for (int c = 0; c < 4; ++c)
                expectPixels("counts", counts[i][c], [&](int k, int, int) { return counts[kThreads][c](k, 0); });
    }
}

TEST(HistogramRobustness, ThreadsShareASpecification) {
    shareAmongThreads<Rvx8u>(), shareAmongThreads<Rvx16u>(), shareAmongThreads<Rvx16s>(), shareAmongThreads<Rvx32f>();
}

}  // namespace
}  // namespace rvx::test
