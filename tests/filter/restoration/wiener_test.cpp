// The Wiener filter against a model of its stated sums, products and orders.
#include <rvxip/restoration.h>

#include <algorithm>
#include <bit>
#include <cfenv>
#include <cmath>
#include <vector>

#include "support/every_mode.h"
#include "support/support.h"

namespace rvx::test {
namespace {

template <class T>
using Function = RvxStatus (*)(const T*, int, T*, int, RvxiSize, RvxiSize, RvxiPoint, Rvx32f*, Rvx8u*);

struct Case {
    int width, height, mw, mh, ax, ay;
};

/// The filter as its orders of operations state it, one element at a time.
template <class T>
struct Model {
    const Image<T>& src;  ///< The whole region that the windows read.
    int n, colors;
    Case c;
    bool roundsDown = false;  ///< Whether integer results round down, as the caller's mode asks, instead of to nearest.

    static constexpr bool kExact = std::is_same_v<T, Rvx8u>;
    float invArea() const { return 1.0F / float(c.mw * c.mh); }
    double at(int e, int row) const { return double(src(e / n, row, e % n)); }

    /// S and Q of every element of every row, as floats.
    std::vector<std::array<float, 2>> sums() const {
        const int count = n * c.width;
        std::vector<std::array<float, 2>> out(size_t(count) * c.height);
        std::vector<float> s(count), q(count);
        for (int y = 0; y < c.height; ++y) {
            if (kExact) {
                for (int e = 0; e < count; ++e) {
                    int64_t ws = 0, wq = 0;
                    for (int r = 0; r < c.mh; ++r)
                        for (int k = 0; k < c.mw; ++k) {
                            const int64_t v = int64_t(at(e + n * k, y + r));
                            ws += v, wq += v * v;
                        }
                    out[size_t(y) * count + e] = {float(ws), float(double(wq))};
                }
                continue;
            }
            if (y == 0) {
                const int direct = n == 1 ? std::min(4, count) : n;
                for (int e = 0; e < count; ++e) {
                    float ds = 0, dq = 0;
                    for (int r = 0; r < c.mh; ++r)
                        for (int k = 0; k < c.mw; ++k) {
                            if (e < direct) {
                                const float v = float(at(e + n * k, r));
                                ds += v, dq += v * v;
                            }
                        }
                    if (e >= direct)
                        for (int r = 0; r < c.mh; ++r) {
                            const float o = float(at(e - n, r)), i = float(at(e - n + n * c.mw, r));
                            ds += i - o, dq += i * i - o * o;
                        }
                    s[e] = e < direct ? ds : s[e - n] + ds;
                    q[e] = e < direct ? dq : q[e - n] + dq;
                }
            } else {
                const int t = y - 1, b = y - 1 + c.mh;
                const auto d = [&](int e) { return float(at(e, b)) - float(at(e, t)); };
                const auto g = [&](int e) {
                    const float bv = float(at(e, b)), tv = float(at(e, t));
                    return bv * bv - tv * tv;
                };
                if (n == 1 && (c.mw == 3 || c.mw == 5)) {
                    for (int j = 0; j < count; ++j) {
                        if (c.mw == 3) {
                            s[j] = (d(j) + d(j + 1)) + (d(j + 2) + s[j]);
                            q[j] = (g(j) + g(j + 1)) + (g(j + 2) + q[j]);
                        } else {
                            s[j] = (s[j] + d(j + 4)) + ((d(j) + d(j + 1)) + (d(j + 2) + d(j + 3)));
                            q[j] = (q[j] + g(j + 4)) + ((g(j) + g(j + 1)) + (g(j + 2) + g(j + 3)));
                        }
                    }
                } else {
                    for (int ch = 0; ch < n; ++ch) {
                        float delta = 0, deltaQ = 0;
                        for (int k = 0; k < c.mw; ++k) delta += d(ch + n * k), deltaQ += g(ch + n * k);
                        for (int j = 0; j < c.width; ++j) {
                            const int e = n * j + ch, f = e + n * c.mw;
                            s[e] += delta, q[e] += deltaQ;
                            if (j + 1 == c.width) break;
                            const float t0 = float(at(e, t)), t1 = float(at(f, t));
                            const float b0 = float(at(e, b)), b1 = float(at(f, b));
                            delta += ((t0 - t1) + b1) - b0;
                            deltaQ += (b1 * b1 - b0 * b0) - (t1 * t1 - t0 * t0);
                        }
                    }
                }
            }
            for (int e = 0; e < count; ++e) out[size_t(y) * count + e] = {s[e], q[e]};
        }
        return out;
    }

    static float variance(std::array<float, 2> sq, float r, float floor) {
        const float v = sq[1] - (sq[0] * sq[0]) * r;
        return v > floor ? v : floor;
    }

    /// The output of element e of row y with the noise powers `power`.
    T output(const std::array<float, 2>& sq, int e, int x, float source, const float* power) const {
        const float r = invArea(), np = power[e % n], m = r * sq[0], v = variance(sq, r, np);
        const int width = c.width;
        const bool blocks = n == 4 || (width >= 8 && (n == 1 ? x < width - width % 8 : x < width - width % 4));
        float out;
        if (!blocks) {
            out = m + (source - m) * ((v - np) / v);
        } else {
            const float e0 = 1.0F / v;
            if (std::is_same_v<T, Rvx8u> && n == 3) {
                out = source + ((m - source) * np) * e0;
            } else {
                const float e1 = (e0 + e0) - (v * e0) * e0;
                out = m + ((v - np) * e1) * (source - m);
            }
        }
        if constexpr (std::is_same_v<T, float>) return out;
        else if (std::isnan(out)) return std::numeric_limits<T>::min();
        else return saturated<T>(roundsDown ? std::floor(out) : std::nearbyint(out));
    }
};

/// K: the squared range of the type, or of the colours of a float region.
template <class T>
float rangeOf(const Image<T>& src, int colors) {
    if constexpr (std::is_same_v<T, Rvx8u>) return 65025.0F;
    if constexpr (std::is_same_v<T, Rvx16s>) return 4294836224.0F;
    float low = INFINITY, high = -INFINITY;
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            for (int ch = 0; ch < colors; ++ch)
                low = std::min(low, float(src(x, y, ch))), high = std::max(high, float(src(x, y, ch)));
    return (high - low) * (high - low);
}

/// Runs one case with given levels, and checks every pixel and the untouched alpha.
template <class T>
void expectFiltered(Function<T> filter, int n, int colors, Case c, const float* levels, bool roundsDown = false) {
    const Image<T> src({c.width + c.mw - 1, c.height + c.mh - 1, 3, Guard::behind, c.width % 2}, n, randomValue<T>);
    Image<T> dst({c.width, c.height, 1, Guard::inFront}, n);
    const Image<T> before(dst);
    int bytes = 0;
    ASSERT_EQ(rvxiFilterWienerGetBufferSize({c.width, c.height}, {c.mw, c.mh}, n, &bytes), rvxStsNoError);
    Buffer buffer(bytes);
    float noise[4] = {};
    std::copy(levels, levels + colors, noise);
    const int ox = c.mw - 1 - c.ax, oy = c.mh - 1 - c.ay;
    {
        const CallerRounding rounding(roundsDown ? FE_DOWNWARD : FE_TONEAREST);
        ASSERT_EQ(filter(src.data(ox, oy), src.step(), dst.data(), dst.step(), {c.width, c.height}, {c.mw, c.mh},
                         {c.ax, c.ay}, noise, buffer.data()),
                  rvxStsNoError);
    }

    const Model<T> model{src, n, colors, c, roundsDown};
    const float k = rangeOf(src, colors);
    const float w = float(c.mw), h = float(c.mh);
    float power[4];
    for (int ch = 0; ch < colors; ++ch) {
        const float l = levels[ch];
        const bool f = std::is_same_v<T, float>;
        power[ch] = n == 1        ? ((h * k) * w) * l
                    : n == 3      ? (f ? ((w * l) * h) * k : ((l * k) * w) * h)
                    : colors == 4 ? (f ? ((w * h) * k) * l : ((w * k) * h) * l)
                                  : (f ? ((l * w) * h) * k : ((l * k) * w) * h);
    }
    if (colors == 3 && n == 4) power[3] = power[2];
    const auto sums = model.sums();
    const bool copies = std::any_of(power, power + colors, [](float p) { return p < 0x1p-23F; });
    expectPixels("filtered", dst, [&](int x, int y, int ch) {
        if (ch >= colors) return before(x, y, ch);
        if (copies) return src(x + ox, y + oy, ch);
        const int e = n * x + ch;
        return model.output(sums[size_t(y) * n * c.width + e], e, x, float(src(x + ox, y + oy, ch)), power);
    });
}

const Case kCases[] = {{1, 1, 2, 2, 0, 0},  {3, 2, 3, 3, 1, 1}, {7, 4, 5, 5, 2, 2},
                       {8, 3, 5, 3, 0, 2},  {9, 5, 3, 5, 2, 0}, {17, 3, 4, 2, 3, 1},
                       {33, 6, 7, 4, 6, 3}, {2, 7, 2, 6, 1, 5}, {12, 2, 6, 3, 5, 0}};

constexpr int kChannels[] = {1, 3, 4, 4}, kColors[] = {1, 3, 4, 3};

/// Calls run(filter, channels, colours) for the twelve filters.
template <class F>
void forEachFilter(F&& run) {
    const auto each = [&](const auto& filters) {
        for (int f = 0; f < 4; ++f) {
            SCOPED_TRACE(testing::Message() << "layout " << f);
            run(filters[f], kChannels[f], kColors[f]);
        }
    };
    each(std::array<Function<Rvx8u>, 4>{rvxiFilterWiener_8u_C1R, rvxiFilterWiener_8u_C3R, rvxiFilterWiener_8u_C4R,
                                        rvxiFilterWiener_8u_AC4R});
    each(std::array<Function<Rvx16s>, 4>{rvxiFilterWiener_16s_C1R, rvxiFilterWiener_16s_C3R, rvxiFilterWiener_16s_C4R,
                                         rvxiFilterWiener_16s_AC4R});
    each(std::array<Function<float>, 4>{rvxiFilterWiener_32f_C1R, rvxiFilterWiener_32f_C3R, rvxiFilterWiener_32f_C4R,
                                        rvxiFilterWiener_32f_AC4R});
}

TEST(Wiener, FiltersWithGivenLevels) {
    const float levels[] = {0.01F, 0.2F, 0.0004F, 0.05F};
    forEachFilter([&](auto filter, int n, int colors) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(testing::Message() << "width " << c.width << " mask " << c.mw << "x" << c.mh);
            expectFiltered(filter, n, colors, c, levels);
        }
    });
}

/// Estimates the levels, and checks them and the output against the model's, whose means add in another order.
template <class T>
void expectEstimated(Function<T> filter, int n, int colors, Case c, bool constantChannel) {
    const Image<T> src({c.width + c.mw - 1, c.height + c.mh - 1}, n, [&](int x, int y, int ch) {
        return constantChannel && ch == n - 1 ? T(7) : T(randomIn<int>(0, 200) + (x * y) % 50);
    });
    Image<T> dst({c.width, c.height}, n);
    const Image<T> before(dst);
    int bytes = 0;
    ASSERT_EQ(rvxiFilterWienerGetBufferSize({c.width, c.height}, {c.mw, c.mh}, n, &bytes), rvxStsNoError);
    Buffer buffer(bytes);
    float noise[5] = {0.1F, 0.0F, 0.1F, 0.3F, 0.5F};
    if (n == 1) noise[0] = -0.0F;
    const int ox = c.mw - 1 - c.ax, oy = c.mh - 1 - c.ay;
    ASSERT_EQ(filter(src.data(ox, oy), src.step(), dst.data(), dst.step(), {c.width, c.height}, {c.mw, c.mh},
                     {c.ax, c.ay}, noise, buffer.data()),
              rvxStsNoError);
    EXPECT_EQ(noise[4], 0.5F);  // beyond the levels
    if (n == 1) {
        EXPECT_EQ(noise[1], 0.0F);
    }
    if (colors == 3) {
        EXPECT_EQ(noise[3], 0.3F);
    }

    const Model<T> model{src, n, colors, c};
    const auto sums = model.sums();
    const int count = n * c.width;
    double totals[4] = {};
    for (int y = 0; y < c.height; ++y)
        for (int e = 0; e < count; ++e)
            totals[e % n] += double(Model<T>::variance(sums[size_t(y) * count + e], model.invArea(), 0)) / c.width;
    float power[4];
    const float k = rangeOf(src, colors);
    for (int ch = 0; ch < colors; ++ch) {
        power[ch] = float(totals[ch] / c.height);
        const double written = std::is_same_v<T, float> ? (k == 0 ? 0 : model.invArea() * power[ch] / k)
                                                        : model.invArea() * power[ch] / double(k);
        EXPECT_NEAR(noise[ch], written, 1e-5 * written) << "channel " << ch;
    }
    if (colors == 3 && n == 4) power[3] = power[2];
    const bool copies = std::any_of(power, power + colors, [](float p) { return p < 0x1p-23F; });
    const double tolerance = std::is_same_v<T, float> ? 1e-2 : 1;
    expectPixels("estimated", dst,
                 [&](int x, int y, int ch) {
                     if (ch >= colors) return before(x, y, ch);
                     if (copies) return src(x + ox, y + oy, ch);
                     const int e = n * x + ch;
                     return model.output(sums[size_t(y) * count + e], e, x, float(src(x + ox, y + oy, ch)), power);
                 },
                 {.tolerance = tolerance});
}

TEST(Wiener, RoundsInTheCallersModeWithAnyStep) {
    // The sums and the formula are those of the nearest mode; only integer results round down.
    const float levels[] = {0.01F, 0.02F, 0.03F, 0.04F};
    forEachFilter([&](auto filter, int n, int colors) {
        expectFiltered(filter, n, colors, {13, 3, 3, 3, 1, 1}, levels, true);
        expectFiltered(filter, n, colors, {9, 2, 5, 2, 0, 1}, levels, true);
    });
}

TEST(Wiener, OnlyTheLastRoundingFollowsTheCallersMode) {
    // Long single-precision sums down a tall image: in the caller's direction they would drift by units.
    const Image<Rvx16s> src({22, 65}, 1, [] { return Rvx16s(randomBits()); });
    int bytes = 0;
    ASSERT_EQ(rvxiFilterWienerGetBufferSize({21, 64}, {2, 2}, 1, &bytes), rvxStsNoError);
    Buffer buffer(bytes);
    const auto filtered = [&] {
        Image<Rvx16s> dst({21, 64});
        float noise[1] = {0.01F};
        EXPECT_EQ(rvxiFilterWiener_16s_C1R(src.data(1, 1), src.step(), dst.data(), dst.step(), {21, 64}, {2, 2}, {0, 0},
                                           noise, buffer.data()),
                  rvxStsNoError);
        std::vector<int> values;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 21; ++x) values.push_back(dst(x, y));
        return values;
    };
    expectTheDefaultsInEveryMode(
        filtered, [](CallerMode mode, const std::vector<int>& got, const std::vector<int>& expected) {
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 21; ++x) {
                    const int v = got[size_t(y) * 21 + x], e = expected[size_t(y) * 21 + x];
                    const bool allowed = mode == CallerMode::up           ? v == e || v == e + 1
                                         : mode == CallerMode::down       ? v == e || v == e - 1
                                         : mode == CallerMode::towardZero ? v == e || v == e - (e > 0) + (e < 0)
                                                                          : v == e;
                    ASSERT_TRUE(allowed) << nameOf(mode) << " at " << x << ", " << y << ": " << v << " for " << e;
                }
        });
}

TEST(Wiener, EstimatesLevelsAndCopiesFlatChannels) {
    forEachFilter([&](auto filter, int n, int colors) {
        for (const Case& c : {Case{1, 1, 2, 2, 0, 0}, Case{9, 5, 3, 5, 2, 0}, Case{40, 7, 5, 5, 2, 2}})
            for (const bool constant : {false, true}) {
                SCOPED_TRACE(testing::Message() << "width " << c.width << " constant " << constant);
                expectEstimated(filter, n, colors, c, constant);
            }
    });
}

TEST(Wiener, CopiesAConstantFloatRegionAndWritesNoLevelOfZeroOverZero) {
    const Image<float> src({12, 6}, 1, [](int, int, int) { return 3.5F; });
    Image<float> dst({10, 4});
    Buffer buffer(16 * ((10 + 3 + 6) & ~3) + 15);
    for (const float given : {0.25F, 0.0F}) {
        float noise = given;
        ASSERT_EQ(rvxiFilterWiener_32f_C1R(src.data(1, 1), src.step(), dst.data(), dst.step(), {10, 4}, {3, 3}, {1, 1},
                                           &noise, buffer.data()),
                  rvxStsNoError);
        EXPECT_EQ(noise, given == 0 ? 0.0F : given);
        expectPixels("copy", dst, [](int, int, int) { return 3.5F; });
    }
}

TEST(Wiener, ChecksArgumentsInOrder) {
    Rvx8u pixels[64] = {}, buffer[4096];
    float noise[4] = {0.1F, 0.1F, 0.1F, 0.1F};
    const auto f = rvxiFilterWiener_8u_C1R;
    Rvx8u* p = pixels + 20;
    EXPECT_EQ(f(nullptr, 8, p, 8, {0, 0}, {1, 1}, {9, 9}, noise, buffer), rvxStsNullPointer);
    EXPECT_EQ(f(p, 8, p, 8, {1, 1}, {3, 3}, {1, 1}, nullptr, buffer), rvxStsNullPointer);
    EXPECT_EQ(f(p, 8, p, 8, {1, 1}, {3, 3}, {1, 1}, noise, nullptr), rvxStsNullPointer);
    EXPECT_EQ(f(p, 0, p, 8, {0, 1}, {1, 1}, {9, 9}, noise, buffer), rvxStsBadSize);
    EXPECT_EQ(f(p, 0, p, 8, {1, 1}, {1, 3}, {9, 9}, noise, buffer), rvxStsBadMaskSize);
    EXPECT_EQ(f(p, 0, p, 8, {1, 1}, {3, 3}, {3, 0}, noise, buffer), rvxStsBadAnchor);
    EXPECT_EQ(f(p, 0, p, 8, {1, 1}, {3, 3}, {0, -1}, noise, buffer), rvxStsBadAnchor);
    noise[0] = 1.0F;
    EXPECT_EQ(f(p, 0, p, 8, {1, 1}, {3, 3}, {1, 1}, noise, buffer), rvxStsBadStep);
    EXPECT_EQ(f(p, 8, p, -8, {1, 1}, {3, 3}, {1, 1}, noise, buffer), rvxStsBadStep);
    for (const float bad : {1.0F, -0.01F, NAN}) {
        noise[2] = bad;
        noise[0] = 0.1F;
        EXPECT_EQ(rvxiFilterWiener_8u_C3R(p, 8, p, 8, {1, 1}, {2, 2}, {1, 1}, noise, buffer), rvxStsBadNoiseLevel);
        EXPECT_EQ(rvxiFilterWiener_32f_AC4R(reinterpret_cast<float*>(buffer), 64, reinterpret_cast<float*>(buffer), 64,
                                            {1, 1}, {2, 2}, {1, 1}, noise, buffer),
                  rvxStsBadNoiseLevel);
    }
    noise[2] = 0.1F, noise[3] = 7.0F;  // the fourth level of AC4 is not read
    Image<Rvx8u> src({3, 3}, 4, randomValue<Rvx8u>), dst({2, 2}, 4);
    Buffer work(16 * ((2 * 4 + 6) & ~3) + 15);
    EXPECT_EQ(rvxiFilterWiener_8u_AC4R(src.data(), src.step(), dst.data(), dst.step(), {2, 2}, {2, 2}, {1, 1}, noise,
                                       work.data()),
              rvxStsNoError);
    EXPECT_EQ(noise[3], 7.0F);
}

TEST(Wiener, ReportsBufferSizes) {
    int size = -1;
    EXPECT_EQ(rvxiFilterWienerGetBufferSize({100, 50}, {3, 3}, 1, nullptr), rvxStsNullPointer);
    EXPECT_EQ(rvxiFilterWienerGetBufferSize({0, 50}, {3, 3}, 1, &size), rvxStsBadSize);
    EXPECT_EQ(rvxiFilterWienerGetBufferSize({10, 50}, {1, 1}, 2, &size), rvxStsBadChannelCount);
    EXPECT_EQ(rvxiFilterWienerGetBufferSize({10, 50}, {1, 5}, 1, &size), rvxStsBadMaskSize);
    EXPECT_EQ(rvxiFilterWienerGetBufferSize({INT32_MAX / 8, 1}, {3, 3}, 4, &size), rvxStsSizeOverflow);
    EXPECT_EQ(size, -1);
    EXPECT_EQ(rvxiFilterWienerGetBufferSize({100, 50}, {3, 3}, 1, &size), rvxStsNoError);
    EXPECT_EQ(size, 1743);
    EXPECT_EQ(rvxiFilterWienerGetBufferSize({100, 50}, {3, 3}, 3, &size), rvxStsNoError);
    EXPECT_EQ(size, 4879);
    EXPECT_EQ(rvxiFilterWienerGetBufferSize({10, 5}, {9, 2}, 3, &size), rvxStsNoError);
    EXPECT_EQ(size, 591);
    EXPECT_EQ(rvxiFilterWienerGetBufferSize({10, 5}, {9, 2}, 4, &size), rvxStsNoError);
    EXPECT_EQ(size, 64 * 11 + 15);
}

/// Where the work buffer lies changes only the C1 estimates, and those only by whether its first 16-byte boundary is
/// also a 32-byte one.
template <class T>
void expectBufferPlaceChangesOnlyC1Estimates(Function<T> filter, int n, int colors) {
    const Case c = {200, 3, 3, 3, 1, 1};
    const Image<T> src({c.width + c.mw - 1, c.height + c.mh - 1}, n, randomValue<T>);
    int bytes = 0;
    ASSERT_EQ(rvxiFilterWienerGetBufferSize({c.width, c.height}, {c.mw, c.mh}, n, &bytes), rvxStsNoError);
    std::vector<Rvx8u> block(size_t(bytes) + 128);
    Rvx8u* const line = block.data() + (64 - reinterpret_cast<uintptr_t>(block.data()) % 64);
    struct Result {
        Image<T> dst;
        float noise[4];
    };
    const auto filtered = [&](int offset) {
        Result r = {Image<T>({c.width, c.height}, n), {}};
        EXPECT_EQ(filter(src.data(1, 1), src.step(), r.dst.data(), r.dst.step(), {c.width, c.height}, {c.mw, c.mh},
                         {c.ax, c.ay}, r.noise, line + offset),
                  rvxStsNoError);
        return r;
    };
    const Result at0 = filtered(0), at16 = filtered(16);
    for (int offset = 1; offset < 64; ++offset) {
        const bool apart = n == 1 && (offset + 15) / 16 % 2 == 1;
        const Result& expected = apart ? at16 : at0;
        const Result actual = filtered(offset);
        for (int ch = 0; ch < colors; ++ch)
            EXPECT_EQ(std::bit_cast<uint32_t>(actual.noise[ch]), std::bit_cast<uint32_t>(expected.noise[ch]))
                << "buffer " << offset << " bytes past a 64-byte boundary, channel " << ch;
        EXPECT_TRUE(expectPixels("filtered", actual.dst,
                                 [&](int x, int y, int ch) {
                                     return ch < colors ? expected.dst(x, y, ch)
                                                        : actual.dst(x, y, ch);  // AC4 keeps its own alpha
                                 }))
            << "buffer " << offset << " bytes past a 64-byte boundary";
    }
}

TEST(Wiener, OnlyOneBoundaryOfTheBufferChangesAnEstimate) {
    forEachFilter([](auto filter, int n, int colors) { expectBufferPlaceChangesOnlyC1Estimates(filter, n, colors); });
}

/// 8u windows beyond 33,025 pixels keep exact sums, whose squares do not fit 32 bits.
TEST(Wiener, KeepsWideByteSumsExact) {
    const int mw = 190, mh = 190, w = 3, h = 2, a = mw / 2, o = mw - 1 - a;
    const Image<Rvx8u> src({w + mw - 1, h + mh - 1}, 1, [](int x, int y, int) { return (x + 3 * y) % 20 ? 255 : 0; });
    Image<Rvx8u> dst({w, h});
    int bytes = 0;
    ASSERT_EQ(rvxiFilterWienerGetBufferSize({w, h}, {mw, mh}, 1, &bytes), rvxStsNoError);
    Buffer buffer(bytes);
    float noise = 0.01F;
    ASSERT_EQ(rvxiFilterWiener_8u_C1R(src.data(o, o), src.step(), dst.data(), dst.step(), {w, h}, {mw, mh}, {a, a},
                                      &noise, buffer.data()),
              rvxStsNoError);
    const Model<Rvx8u> model{src, 1, 1, {w, h, mw, mh, a, a}};
    const auto sums = model.sums();
    const float power[] = {((float(mh) * 65025.0F) * float(mw)) * 0.01F};
    expectPixels("wide", dst, [&](int x, int y, int) {
        return model.output(sums[size_t(y) * w + x], x, x, float(src(x + o, y + o)), power);
    });
}

}  // namespace
}  // namespace rvx::test
