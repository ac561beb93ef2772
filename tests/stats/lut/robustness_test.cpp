// Look-up tables over whole life cycles with random sizes, layouts, levels and values, on memory of exactly the
// reported sizes, and one specification shared by several threads.
#include <rvxip/lut.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <deque>
#include <limits>
#include <optional>
#include <random>

#include "base/layout.h"
#include "stats/lut/curves.h"
#include "stats/random_rounds.h"
#include "support/support.h"
#include "support/threads.h"

namespace rvx::test {
namespace {

#ifndef RVX_RANDOM_ROUNDS
// A build may define its own number of rounds; this default applies otherwise.
#define RVX_RANDOM_ROUNDS 60
#endif

constexpr RvxiInterpolationType kNearest = rvxInterpNearest, kLinear = rvxInterpLinear, kCubic = rvxInterpCubic3;

/// Levels that rise, repeat, fall, lie beyond the element type or a step apart, with values anywhere. Floats also
/// take infinities and NaNs.
template <class T>
Curve<T> randomCurve(int count) {
    using L = LevelOf<T>;
    const double low = std::is_integral_v<T> ? double(std::numeric_limits<T>::lowest()) : -1000,
                 high = std::is_integral_v<T> ? double(std::numeric_limits<T>::max()) : 1000;
    // Reaches 50 past both ends of the range, so 8u levels run from -50 to 305 and some segments
    // are cut off by the element type.
    const auto randomLevel = [&] { return L(randomIn(low - 50, high + 50)); };
    Curve<T> curve{std::vector<L>(count), std::vector<L>(count)};
    auto& levels = curve.levels;
    const int kind = randomIn(0, 6);
    if (kind == 0) {
        // Neighbouring levels: an integer segment holds exactly one element, and a float segment
        // starts at the very next representable number.
        levels[0] = randomLevel();
        for (int k = 1; k < count; ++k) {
            if constexpr (std::is_integral_v<T>) levels[k] = levels[k - 1] + 1;
            else levels[k] = std::nextafter(levels[k - 1], INFINITY);
        }
    } else if (kind == 1) {
        // For integers every segment misses the element type, so the whole image has to come back
        // unchanged.
        const bool above = randomIn(0, 1);
        for (L& level : levels) level = L(above ? randomIn(high + 1, high + 1e6) : randomIn(low - 1e6, low - 1));
    } else {
        // Kind 2 draws about a third of its levels from nearly the full range of the level type.
        // Two floats near 3e38 with opposite signs have a difference that overflows to infinity.
        const double extreme = std::is_integral_v<T> ? INT_MAX : 3e38;
        for (L& level : levels)
            level = kind == 2 && randomIn(0, 2) == 0 ? L(randomIn(-extreme, extreme)) : randomLevel();
    }
    if (kind != 6 && kind != 0) std::sort(levels.begin(), levels.end());  // kind 6 stays unordered
    // These go in after the sort, because a NaN has no place in the order std::sort relies on. The
    // infinities sit at the ends, where they keep rising levels rising.
    if constexpr (std::is_floating_point_v<T>) {
        if (randomIn(0, 5) == 0) levels.front() = -INFINITY;
        if (randomIn(0, 5) == 0) levels.back() = INFINITY;
        if (randomIn(0, 5) == 0) levels[randomIn(0, count - 1)] = NAN;
    }
    // One value in four is hostile or any 32-bit integer, so results far outside the element type
    // have to saturate.
    for (L& value : curve.values) {
        if constexpr (std::is_floating_point_v<T>)
            value = randomIn(0, 3) ? randomIn(-2000.0f, 2000.0f) : hostileValue<float>();
        else value = randomIn(0, 3) ? L(randomIn(low - 100, high + 100)) : randomValue<int32_t>();
    }
    return curve;
}

// Of 16 draws, 11 give at most 40 levels, four at most 400 and one up to 5000, which keeps most
// rounds short. Cubics usually get at least 4 levels; one short draw in four starts from 2, to
// meet the fall back to linear.
int randomLevelCount(RvxiInterpolationType interpolation) {
    const int kind = randomIn(0, 15);
    return kind < 11   ? randomIn(interpolation == kCubic && randomIn(0, 3) ? 4 : 2, 40)
           : kind < 15 ? randomIn(2, 400)
                       : randomIn(400, 5000);
}

/// A place for a specification: in front of the guard it may lie at an odd address.
Placement randomPlacement() {
    // This region is drawn without regard to the image, so a specification is also used on sizes
    // other than the one it was built for.
    const RvxiSize roi{randomIn(1, 5000), randomIn(1, 5000)};
    const int offset = randomIn(0, 1) ? 0 : randomIn(1, 63);
    return {roi, offset, offset || randomIn(0, 1) ? Guard::inFront : Guard::behind};
}

// The factors randomIn(0, 1) leave the third and fifth fields at zero in at least half of the
// shapes, so plain layouts stay common.
Shape randomShape(RvxiSize size) {
    return {size.width,
            size.height,
            randomIn(0, 1) * randomIn(0, 70),
            Guard(randomIn(0, 1)),
            randomIn(0, 1) * randomIn(0, 3),
            randomIn(0, 31) == 0};
}

// One size in eight has at least 200 x 100 pixels. The others stay within 8000, for instance at
// most 26 rows at width 300, and so fall on both sides of the 4096 pixels at which 16-bit nearest
// stops bisecting.
RvxiSize randomSize() {
    if (randomIn(0, 7) == 0) return {randomIn(200, 400), randomIn(100, 200)};
    const int width = randomIn(0, 2) == 0 ? randomIn(1, 20) : randomIn(0, 1) ? randomIn(1, 300) : randomIn(1, 4) * 64;
    return {width, randomIn(1, std::max(1, 8000 / width))};
}

/// What an integer element becomes, where it is known without the arithmetic of the curves: always for nearest, and
/// for elements outside every segment. Small nearest 16-bit C1 and C3 regions bisect the levels.
template <class T>
class IntegerModel {
public:
    // Keeps a reference to the curve, which must outlive the model. Without bisection it fills a
    // table of every element once, so that each later query is a single access.
    IntegerModel(const Curve<T>& curve, RvxiInterpolationType interpolation, bool bisects)
        : curve_(curve), interpolation_(interpolation), bisects_(bisects) {
        if (bisects) return;
        // Later segments overwrite earlier ones, and the end of the last level is the identity again.
        entries_.resize(1 << 8 * sizeof(T));
        known_.assign(entries_.size(), true);
        for (size_t i = 0; i < entries_.size(); ++i) entries_[i] = T(int64_t(i) + kLowest);
        for (int k = 0; k + 1 < curve.count(); ++k) {
            // Clips the segment to the element type: levels -20 and 30 fill the 8u entries 0 to
            // 29. Falling or equal levels give an empty range. Entries are indexed from the lowest
            // element, so -32768 is entry 0 for 16s.
            const int64_t first = std::max<int64_t>(curve.levels[k], kLowest),
                          end = std::min<int64_t>(curve.levels[k + 1], int64_t{kHighest} + 1);
            for (int64_t v = first; v < end; ++v) {
                entries_[v - kLowest] = saturated<T>(curve.values[k]);
                known_[v - kLowest] = interpolation == kNearest;
            }
        }
        // Has to follow the segments. With levels 50, 200, 100 the first segment fills 50 to 199,
        // and this loop then turns 100 to 199 back into themselves.
        for (int64_t v = std::max<int64_t>(curve.levels.back(), kLowest); v <= kHighest; ++v)
            entries_[v - kLowest] = T(v), known_[v - kLowest] = true;
    }

    std::optional<T> operator()(T element) const {
        if (!bisects_) return known_[element - kLowest] ? std::optional(entries_[element - kLowest]) : std::nullopt;
        const auto& levels = curve_.levels;
        if (element < levels.front() || element >= levels.back()) return element;
        int first = 0;
        // Halves the number of candidate segments: with 5 levels and an element in segment 2,
        // level 2 is probed first (first = 2, count = 2), then level 3 (count = 1). On unordered
        // levels the answer depends on which levels are probed, so the rounding of half matters.
        for (int count = curve_.count() - 1; count > 1;) {
            const int half = count / 2;
            if (element < levels[first + half]) count = half;
            else first += half, count -= half;
        }
        return saturated<T>(curve_.values[first]);
    }

private:
    static constexpr int64_t kLowest = std::numeric_limits<T>::lowest(), kHighest = std::numeric_limits<T>::max();

    const Curve<T>& curve_;
    RvxiInterpolationType interpolation_;
    bool bisects_;
    std::vector<T> entries_;
    std::vector<bool> known_;
};

/// What a float becomes in the first segment that holds it, except for cubics; outside every segment it stays.
std::optional<float> floatModel(const Curve<float>& curve, RvxiInterpolationType interpolation, float x) {
    const auto& [L, V] = curve;
    int k = 0;
    // On ordered levels the search starts at the last level not above x, or at 0 if there is none.
    // A NaN compares false with everything, so it lands on the last level, skips the loop and is
    // returned as it is.
    if (curve.inOrder()) k = std::max(int(std::upper_bound(L.begin(), L.end(), x) - L.begin()) - 1, 0);
    for (; k + 1 < curve.count(); ++k) {
        if (!curve.holds(k, x)) continue;
        if (interpolation == kNearest) return V[k];
        if (interpolation == kCubic) return std::nullopt;
        // The differences and the quotient round to float, while the product and sum round once in
        // double and then to float. Another grouping could change the last bits.
        const double slope = float(V[k + 1] - V[k]) / float(L[k + 1] - L[k]);
        return float(std::fma(double(float(x - L[k])), slope, double(V[k])));
    }
    return x;
}

template <class T>
void runLifeCycle() {
    const RvxiInterpolationType interpolation = std::array{kNearest, kLinear, kCubic}[randomIn(0, 2)];
    const LutForm<T>& built = kForms<T>[randomIn(0, 3)];
    // One round in 16 draws the form again, and a quarter of these draws hit the same one. Both
    // references point into kForms, so comparing addresses tells whether the specification fits.
    const LutForm<T>& form = randomIn(0, 15) ? built : kForms<T>[randomIn(0, 3)];
    std::vector<Curve<T>> curves;
    for (int c = 0; c < built.colors(); ++c) {
        const int count = randomLevelCount(interpolation);
        curves.push_back(randomCurve<T>(count));
        if (!curves.back().inOrder() && count > 300) curves.back() = randomCurve<T>(300);  // the model scans them
    }
    const RvxiSize size = randomSize();
    const Shape shape = randomShape(size), dstShape = randomShape(size);
    SCOPED_TRACE(testing::Message() << form.name << " on a specification for " << built.name << ", interpolation "
                                    << interpolation << ", " << shape << " to " << dstShape << ", levels "
                                    << testing::PrintToString(curves[0].levels) << ", values "
                                    << testing::PrintToString(curves[0].values));

    const Spec<T> spec(interpolation, built.code, curves, randomPlacement());
    const auto before = spec.bytes();
    // Three quarters of the elements with a curve are aimed at a level itself, where one segment
    // ends and the next begins. A level outside the element type is replaced, as the cast would
    // turn it into an unrelated element.
    const Image<T> src(shape, form.channels, [&](int, int, int c) {
        if (c >= int(curves.size()) || randomIn(0, 3) == 0) return hostileValue<T>();
        const auto level = curves[c].levels[randomIn(0, curves[c].count() - 1)];
        const bool fits = std::is_floating_point_v<T> ||
                          (level >= std::numeric_limits<T>::lowest() && level <= std::numeric_limits<T>::max());
        return fits ? T(level) : hostileValue<T>();
    });
    const Image<T> original = src, dst(dstShape, form.channels), untouched = dst;

    // A bad step wins over a mismatched specification when a round has both.
    const RvxStatus expected = shape.bottomUp || dstShape.bottomUp ? rvxStsBadStep
                               : &form != &built                   ? rvxStsBadArgument
                                                                   : rvxStsNoError;
    ASSERT_EQ(form.apart(src.data(), src.step(), dst.data(), dst.step(), size, spec.get()), expected);
    EXPECT_TRUE(spec.bytes() == before) << "the specification changed";
    expectPixels("source", src, [&](int x, int y, int c) { return original(x, y, c); });
    if (expected < 0) {
        expectPixels(form.name, dst, [&](int x, int y, int c) { return untouched(x, y, c); });
        return;
    }

    bool linear = interpolation == kLinear;
    // One curve with fewer than 4 levels makes the cubic linear for all channels: counts 9, 3 and
    // 20 are all modelled as linear.
    for (const auto& curve : curves) linear |= interpolation == kCubic && curve.count() < 4;
    const RvxiInterpolationType effective = linear ? kLinear : interpolation;
    std::deque<IntegerModel<T>> models;
    if constexpr (std::is_integral_v<T>) {
        // Bisection and table differ on unordered levels, so the model has to switch exactly where
        // the look-up does: 64 x 64 pixels bisect, 64 x 65 do not.
        const bool bisects =
            sizeof(T) == 2 && interpolation == kNearest && form.code <= 3 && int64_t{size.width} * size.height <= 4096;
        for (const auto& curve : curves) models.emplace_back(curve, effective, bisects);
    }
    expectPixels(form.name, dst,
                 [&](int x, int y, int c) {
                     if (c >= form.colors()) return untouched(x, y, c);
                     std::optional<T> known;
                     if constexpr (std::is_integral_v<T>) known = models[c](src(x, y, c));
                     else known = floatModel(curves[c], effective, src(x, y, c));
                     // Where the model has no answer the result is compared with itself and
                     // passes; the in-place run below still has to reproduce it.
                     return known ? *known : dst(x, y, c);
                 },
                 {.anyNan = true});

    const Image<T> srcDst = src;
    ASSERT_EQ(form.inPlace(srcDst.data(), srcDst.step(), size, spec.get()), rvxStsNoError);
    expectPixels(form.name, srcDst,
                 [&](int x, int y, int c) { return c < form.colors() ? dst(x, y, c) : src(x, y, c); });
}

TEST(LutRobustness, RandomLifeCyclesKeepToTheirMemoryAndFollowTheLevels) {
    runRounds(RVX_RANDOM_ROUNDS, []<class T> { runLifeCycle<T>(); });
}

template <class T>
void shareAmongThreads() {
    for (const RvxiInterpolationType interpolation : {kNearest, kLinear, kCubic}) {
        const LutForm<T>& form = kForms<T>[1];
        std::vector<Curve<T>> curves;
        // At least 4 levels each, so that the cubic pass is not turned into a linear one.
        for (int c = 0; c < 3; ++c) curves.push_back(randomCurve<T>(randomIn(4, 60)));
        const Spec<T> spec(interpolation, form.code, curves, randomPlacement());
        // Small enough for 16-bit nearest to search the levels.
        const RvxiSize size{61, 67};
        const Image<T> src({size.width, size.height}, 3, hostileValue<T>);
        std::deque<Image<T>> results;
        // One result more than there are threads, for the run that is done alone. Each run writes
        // only its own image, while source and specification are shared and only read.
        for (int i = 0; i <= kThreads; ++i) results.emplace_back(src);
        const auto run = [&](int i) {
            form.apart(src.data(), src.step(), results[i].data(), results[i].step(), size, spec.get());
        };
        runAloneThenTogether(run);
        expectAsAlone(form.name, results);
    }
}

TEST(LutRobustness, ThreadsShareASpecification) {
    shareAmongThreads<Rvx8u>(), shareAmongThreads<Rvx16u>(), shareAmongThreads<Rvx16s>(), shareAmongThreads<Rvx32f>();
}

}  // namespace
}  // namespace rvx::test
