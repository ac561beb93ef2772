/*
 * Checks the quality index functions bit for bit against a scalar reference, then on cases with
 * known answers, random hostile floats and bad arguments. checkIndexes builds image pairs,
 * expectIndex calls the function, and referenceIndex rebuilds the result from rowProducts and
 * rowNorm, repeating the order of every rounding. The reference also mirrors the layout of the
 * work buffer, because the position of a long row there decides which lanes its products fall in.
 * index32f serves the tests that state their expectations directly.
 */
#include <rvxip/proximity.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

#include "support/support.h"

namespace rvx::test {
namespace {

template <class T>
using QualityExport = Named<RvxStatus(const T*, int, const T*, int, RvxiSize, Rvx32f*, Rvx8u*)>;

template <class T>
constexpr RvxDataType kType = sizeof(T) == 1   ? rvxDataType8u
                              : sizeof(T) == 2 ? rvxDataType16u
                                               : rvxDataType32f;

// Asks with a height of 1 whatever the image's height, so callers rely on the size not depending
// on it.
int bufferSize(RvxDataType type, int channels, int width) {
    int size = 0;
    EXPECT_EQ(rvxiQualityIndexGetBufferSize(type, channels, {width, 1}, &size), rvxStsNoError);
    return size;
}

/// The products of two rows in 32 lanes, from y's first 64-byte boundary on for long rows, then a fixed tree.
float rowProducts(const std::vector<float>& x, const std::vector<float>& y, uintptr_t yAddress) {
    const int n = int(x.size());
    float a[32] = {};
    int p = 0;
    // The head ends where y reaches a 64-byte boundary: an address 16 past one gives (64 - 16) / 4
    // = 12 elements, in lanes 0 to 11. With float alignment it is at most 15, within the lanes.
    if (n >= 1121 && yAddress % 64) {
        p = std::min<int>(n, int((64 - yAddress % 64) / 4));
        for (int i = 0; i < p; ++i) a[i] = std::fma(x[i], y[i], a[i]);
    }
    int i = p;
    // Blocks start again at lane 0, so after a head of 12 element 12 joins the product of element
    // 0. The fused step rounds once; a separate multiply and add could differ in the last bit.
    for (; i + 32 <= n; i += 32)
        for (int j = 0; j < 32; ++j) a[j] = std::fma(x[i + j], y[i + j], a[j]);
    // Up to 31 elements are left and they cycle through the first 16 lanes only: of 20, the last
    // four go to lanes 0 to 3 a second time.
    for (int j = 0; i < n; ++i, j = (j + 1) % 16) a[j] = std::fma(x[i], y[i], a[j]);
    float d[8];
    // Float addition is not associative, so the grouping here and in the return must stay as it is
    // for the results to match bit for bit.
    for (int j = 0; j < 8; ++j) d[j] = (a[j + 8] + a[j + 24]) + (a[j] + a[j + 16]);
    return ((d[7] + d[1]) + (d[5] + d[3])) + ((d[6] + d[0]) + (d[4] + d[2]));
}

/// The squares of a row in lanes P and Q of four, the rest by four, two and one, each square rounded.
float rowNorm(const std::vector<float>& x) {
    const int n = int(x.size());
    float p[4] = {}, q[4] = {};
    const auto add = [&](float* lanes, int lane, float v) {
        const float square = v * v;
        lanes[lane] = lanes[lane] + square;
    };
    int i = 0;
    for (; i + 8 <= n; i += 8)
        for (int j = 0; j < 4; ++j) add(p, j, x[i + j]), add(q, j, x[i + 4 + j]);
    // At most 7 elements remain and each part starts over at lane 0 of p: 7 go as four to lanes 0
    // to 3, two to lanes 0 and 1, and one to lane 0.
    for (const int part : {4, 2, 1})
        if (n - i >= part)
            for (int j = 0; j < part; ++j, ++i) add(p, j, x[i]);
    float r[4];
    for (int j = 0; j < 4; ++j) r[j] = p[j] + q[j];
    // referenceIndex squares this root again, so its rounding to float is part of the expected
    // result; returning the sum of squares instead would change the last bits.
    return float(std::sqrt(double((r[0] + r[2]) + (r[1] + r[3]))));
}

// The outcome of one call, expected or actual. With one colour only q[0] counts, and the one
// status covers all channels.
struct Expected {
    float q[3];
    RvxStatus status;
};

/// The index from plain sums over the images, for images whose sums are exact in any order.
template <class T>
Expected referenceIndex(const Image<T>& a, const Image<T>& b, int colors, const uint8_t* buffer) {
    // w16 is the width rounded up to a multiple of 16, as 17 to 32; rows in the work buffer are
    // laid out by it.
    const int64_t n = int64_t{a.width()} * a.height(), w16 = (a.width() + 15) / 16 * 16;
    const int planes = colors == 1 ? 1 : 3;
    // Bytes per pixel ahead of the float rows: 3 for 8u in three colours, 6 for 16u, and none for
    // one colour or for float.
    const int64_t staging = colors == 1 || std::is_floating_point_v<T> ? 0 : planes * int64_t{sizeof(T)};
    // As start is a multiple of 64, the alignment of a row depends on the layout alone and not on
    // where the buffer was allocated.
    const uintptr_t start = (reinterpret_cast<uintptr_t>(buffer) + 63) / 64 * 64;
    Expected e{{}, rvxStsNoError};
    for (int c = 0; c < colors; ++c) {
        double sums[2] = {};
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) sums[0] += a(x, y, c), sums[1] += b(x, y, c);
        // One colour divides, three multiply by the rounded reciprocal, and the two can differ: 49
        // / 49 is 1, but 49 * (1 / 49) falls just below. Merging the branches would lose the
        // bitwise match.
        const double mx = colors == 1 ? sums[0] / double(n) : sums[0] * (1 / double(n));
        const double my = colors == 1 ? sums[1] / double(n) : sums[1] * (1 / double(n));
        float sxy = 0, sxx = 0, syy = 0;
        for (int y = 0; y < a.height(); ++y) {
            std::vector<float> rx(a.width()), ry(a.width());
            for (int x = 0; x < a.width(); ++x) {
                rx[x] = mx == 0 ? float(a(x, y, c)) : float(a(x, y, c)) - float(mx);
                ry[x] = my == 0 ? float(b(x, y, c)) : float(b(x, y, c)) - float(my);
            }
            // The rows of y follow those of x. For 8u in three colours at width 1130, w16 is 1136
            // and the first offset, (3 + 12) * 1136 = 17040, lies 16 past a multiple of 64, which
            // gives a head of 12. Without staging the offset is a multiple of 64 and there is no
            // head.
            sxy = sxy + rowProducts(rx, ry, start + (staging + 4 * (planes + c)) * w16);
            const float nx = rowNorm(rx), ny = rowNorm(ry);
            sxx = std::fma(nx, nx, sxx);
            syy = std::fma(ny, ny, syy);
        }
        // Plain sums serve in place of variances and covariance, since the pixel count would
        // cancel between numerator and denominator.
        const double d = double(sxx + syy) * std::fma(mx, mx, my * my);
        // A NaN fails this comparison and so counts as undefined; testing for d < 0x1p-23 with the
        // branches swapped would let it through.
        if (d >= 0x1p-23) {
            // Both forms have the same value on paper, but the grouping of the factors decides the
            // last bits.
            const double numerator = colors == 1 ? (mx * my) * double(4 * sxy) : ((double(sxy) * 4) * mx) * my;
            e.q[c] = float(numerator / d);
        } else {
            // The loop goes on after this, so the other channels still get their index.
            e.q[c] = std::bit_cast<float>(0xFFC00000u);
            e.status = rvxStsQualityUndefined;
        }
    }
    return e;
}

// Whole numbers from 0 to 255 for every type: they fit 8u, and their sums in double are exact, as
// referenceIndex needs.
template <class T>
T level() {
    return T(randomIn(0, 255));
}

template <class T>
T loadValue(const T* p) {
    T value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

/// Runs f on guarded memory of the reported size and compares with the reference, bit for bit.
template <class T>
void expectIndex(QualityExport<T> f, int channels, const Image<T>& a, const Image<T>& b) {
    const int colors = channels == 1 ? 1 : 3;
    // AC4 has its own constant here because the size query refuses a plain 4.
    Buffer buffer(bufferSize(kType<T>, channels == 4 ? rvxChannelsAC4 : channels, a.width()));
    Buffer result(4 * colors);
    const RvxStatus status = f(a.data(), a.step(), b.data(), b.step(), a.size(), result.data<float>(), buffer.data());
    const Expected e = referenceIndex(a, b, colors, buffer.data());
    EXPECT_EQ(status, e.status) << f.name << " " << a.shape;
    // Compared as bits, since an expected NaN would never equal the result as a float.
    for (int c = 0; c < colors; ++c)
        EXPECT_EQ(std::bit_cast<uint32_t>(loadValue(result.data<float>() + c)), std::bit_cast<uint32_t>(e.q[c]))
            << f.name << " " << a.shape << " channel " << c << ": " << loadValue(result.data<float>() + c) << ", not "
            << e.q[c];
}

template <class T>
void checkIndexes(QualityExport<T> f, int channels) {
    std::vector<Shape> shapes = kOddShapes;  // steps below 1 are refused
    shapes.push_back({1130, 2, 1, Guard::inFront});  // rows long enough for the products' head
    shapes.push_back({1200, 2, 0, Guard::behind, 1});
    for (const Shape& shape : shapes) {
        const Image<T> a(shape, channels, level<T>), b(shape, channels, level<T>);
        expectIndex(f, channels, a, b);
        // Alike images: the second the first with noise, for an index near 1.
        const Image<T> c(shape, channels, [&](int x, int y, int k) { return T(a(x, y, k) / 2 + randomIn(0, 3)); });
        expectIndex(f, channels, a, c);
    }
}

// Only the 8u and 16u forms with three colours can reach the head in rowProducts; the rows of the
// others start on a 64-byte boundary.
TEST(QualityIndex, FollowsItsOrders) {
    checkIndexes(RVX_NAMED(rvxiQualityIndex_8u32f_C1R), 1);
    checkIndexes(RVX_NAMED(rvxiQualityIndex_8u32f_C3R), 3);
    checkIndexes(RVX_NAMED(rvxiQualityIndex_8u32f_AC4R), 4);
    checkIndexes(RVX_NAMED(rvxiQualityIndex_16u32f_C1R), 1);
    checkIndexes(RVX_NAMED(rvxiQualityIndex_16u32f_C3R), 3);
    checkIndexes(RVX_NAMED(rvxiQualityIndex_16u32f_AC4R), 4);
    checkIndexes(RVX_NAMED(rvxiQualityIndex_32f_C1R), 1);
    checkIndexes(RVX_NAMED(rvxiQualityIndex_32f_C3R), 3);
    checkIndexes(RVX_NAMED(rvxiQualityIndex_32f_AC4R), 4);
}

/// Runs the 32f C3 form and returns its three results and status.
Expected index32f(const Image<float>& a, const Image<float>& b, int channels) {
    const int colors = channels == 1 ? 1 : 3;
    Buffer buffer(bufferSize(rvxDataType32f, channels == 4 ? rvxChannelsAC4 : channels, a.width()));
    Expected e{};
    const auto f = channels == 1   ? rvxiQualityIndex_32f_C1R
                   : channels == 3 ? rvxiQualityIndex_32f_C3R
                                   : rvxiQualityIndex_32f_AC4R;
    e.status = f(a.data(), a.step(), b.data(), b.step(), a.size(), e.q, buffer.data());
    for (int c = colors; c < 3; ++c) e.q[c] = 0;
    return e;
}

TEST(QualityIndex, WorkedCases) {
    // An image against itself has equal means m and equal sums s, so the index is 4 * s * m * m /
    // (2 * s * 2 * m * m) = 1.
    const Image<float> ramp({40, 30}, 3, [](int x, int y, int c) { return float(x + 2 * y + 5 * c + 1); });
    Expected e = index32f(ramp, ramp, 3);
    EXPECT_EQ(e.status, rvxStsNoError);
    for (const float q : e.q) EXPECT_NEAR(q, 1, 1e-6);

    // Each channel reflected about its mean.
    float means[3] = {};
    for (int c = 0; c < 3; ++c) {
        double sum = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) sum += ramp(x, y, c);
        means[c] = float(sum / 1200);
    }
    // Channel 0 has a mean of 49.5, so 1 becomes 98 and 98 becomes 1. The mean stays while the sum
    // of products changes sign, hence -1.
    const Image<float> reflected({40, 30}, 3, [&](int x, int y, int c) { return 2 * means[c] - ramp(x, y, c); });
    e = index32f(ramp, reflected, 3);
    for (const float q : e.q) EXPECT_NEAR(q, -1, 1e-5);

    // Only channel 1 constant in both images.
    const Image<float> flat({12, 5}, 3, [](int x, int y, int c) { return c == 1 ? 7.0f : float(x * y + c); });
    const Image<float> flat2({12, 5}, 3, [](int x, int y, int c) { return c == 1 ? 7.0f : float(x + y * c); });
    // The centred values of channel 1 are 0, and so is its denominator. The others vary and keep
    // their index, though the shared status says undefined.
    e = index32f(flat, flat2, 3);
    EXPECT_EQ(e.status, rvxStsQualityUndefined);
    EXPECT_EQ(std::bit_cast<uint32_t>(e.q[1]), 0xFFC00000u);
    EXPECT_FALSE(std::isnan(e.q[0]));
    EXPECT_FALSE(std::isnan(e.q[2]));

    // A single pixel; means of 0; an absolute threshold that a defined index falls below.
    EXPECT_EQ(
        index32f(Image<float>({1, 1}, 1, [] { return 3.0f; }), Image<float>({1, 1}, 1, [] { return 5.0f; }), 1).status,
        rvxStsQualityUndefined);
    // Each column holds its value four times with either sign, so the mean is 0 and the
    // denominator too, although the pixels vary.
    const Image<float> symmetric({8, 8}, 1, [](int x, int y, int) { return float((x + y) % 2 ? 1 : -1) * (x + 1); });
    EXPECT_EQ(index32f(symmetric, symmetric, 1).status, rvxStsQualityUndefined);
    // The squared means add up to about 1.9e-4 and the centred squares to about 1.3e-4. Their
    // product, about 2.4e-8, is below 2^-23, about 1.2e-7, though neither factor is 0.
    const Image<float> small1({10, 10}, 1, [](int x, int y, int) { return 0.01f + 0.001f * ((x + y) % 3 - 1); });
    const Image<float> small2({10, 10}, 1, [](int x, int y, int) { return 0.01f + 0.001f * ((x * y) % 3 - 1); });
    e = index32f(small1, small2, 1);
    EXPECT_EQ(e.status, rvxStsQualityUndefined);
    EXPECT_EQ(std::bit_cast<uint32_t>(e.q[0]), 0xFFC00000u);

    // The alpha of AC4 changes nothing.
    const Image<float> four1({9, 4}, 4, level<float>), four2({9, 4}, 4, level<float>);
    Image<float> alpha1 = four1, alpha2 = four2;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 9; ++x) alpha1.set(x, y, 3, std::nanf("")), alpha2.set(x, y, 3, 1e30f);
    // The NaN and the 1e30 would show in any sum that took them in. Two NaNs would fail the
    // comparison as well, so the colours need a defined index.
    const Expected plain = index32f(four1, four2, 4), withAlpha = index32f(alpha1, alpha2, 4);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(plain.q[c], withAlpha.q[c]);
}

/// Random sizes and hostile values on buffers of exactly the reported size: every result is written, and the status
/// says where one is NaN. An infinite or NaN value makes its channel's mean so and a centred value NaN, so the
/// denominator is NaN: the index is undefined. Finite values whose squares or sums overflow a float may instead come
/// to an infinite denominator and so to a NaN, inf / inf, that no status marks: only a denominator below 2^-23 or NaN
/// makes the index undefined.
TEST(QualityIndex, RandomRounds) {
    for (int round = 0; round < 40; ++round) {
        const int channels = round % 3 == 0 ? 1 : round % 3 == 1 ? 3 : 4, colors = channels == 1 ? 1 : 3;
        const Shape shape{int(randomIn(1, 1300)), int(randomIn(1, 4)), int(randomIn(0, 3)), Guard::inFront,
                          int(randomIn(0, 1))};
        const Image<float> a(shape, channels, hostileValue<float>), b(shape, channels, hostileValue<float>);
        const Expected e = index32f(a, b, channels);
        bool anyNan = false, undefined = false;
        for (int c = 0; c < colors; ++c) {
            // At most 4 x 1300 squares of 2^40 or less leave every sum finite.
            bool finite = true, moderate = true;
            for (int y = 0; y < shape.height; ++y)
                for (int x = 0; x < shape.width; ++x)
                    for (const float v : {a(x, y, c), b(x, y, c)})
                        finite = finite && std::isfinite(v), moderate = moderate && std::fabs(v) <= 0x1p40F;
            const bool nan = std::isnan(e.q[c]);
            if (!finite) {
                EXPECT_EQ(std::bit_cast<uint32_t>(e.q[c]), 0xFFC00000u) << shape << ", channel " << c;
            }
            anyNan |= nan;
            // Set where the status must say undefined: a non-finite input, or a NaN that overflow
            // cannot explain.
            undefined |= !finite || (moderate && nan);
        }
        if (undefined) {
            EXPECT_EQ(e.status, rvxStsQualityUndefined) << shape;
        } else if (e.status == rvxStsQualityUndefined) {
            // Here only large finite values can be the cause, and one of the results has to show
            // it as NaN.
            EXPECT_TRUE(anyNan) << shape;
        } else {
            EXPECT_EQ(e.status, rvxStsNoError) << shape;
        }
    }
}

TEST(QualityIndex, StatusesComeInOrderAndWriteNothing) {
    const Image<Rvx8u> a({5, 3}), b({5, 3});
    Buffer buffer(bufferSize(rvxDataType8u, 1, 5));
    Buffer result(4);
    float* q = result.data<float>();
    const auto call = [&](const Rvx8u* p1, int s1, const Rvx8u* p2, int s2, RvxiSize size, float* out, Rvx8u* buf) {
        return rvxiQualityIndex_8u32f_C1R(p1, s1, p2, s2, size, out, buf);
    };
    // These four calls also have a step and a width of 0, so they show that null pointers are
    // found first; the fifth shows size coming before step.
    EXPECT_EQ(call(nullptr, 0, b.data(), 5, {0, 3}, q, buffer.data()), rvxStsNullPointer);
    EXPECT_EQ(call(a.data(), 0, nullptr, 5, {0, 3}, q, buffer.data()), rvxStsNullPointer);
    EXPECT_EQ(call(a.data(), 0, b.data(), 5, {0, 3}, nullptr, buffer.data()), rvxStsNullPointer);
    EXPECT_EQ(call(a.data(), 0, b.data(), 5, {0, 3}, q, nullptr), rvxStsNullPointer);
    EXPECT_EQ(call(a.data(), 0, b.data(), 5, {5, 0}, q, buffer.data()), rvxStsBadSize);
    EXPECT_EQ(call(a.data(), 0, b.data(), 5, {5, 1}, q, buffer.data()), rvxStsBadStep);
    EXPECT_EQ(call(a.data(), 5, b.data(), -5, {5, 3}, q, buffer.data()), rvxStsBadStep);
    // Has to precede the next call, which gets past the step check and may write q.
    EXPECT_TRUE(result.isUntouched());
    EXPECT_NE(call(a.data(), 1, b.data(), 2, {5, 1}, q, buffer.data()), rvxStsBadStep);  // shorter than the row

    int size = -1;
    EXPECT_EQ(rvxiQualityIndexGetBufferSize(rvxDataType8u, 1, {1, 1}, nullptr), rvxStsNullPointer);
    // The type and the channels are bad too, so the size is judged first.
    EXPECT_EQ(rvxiQualityIndexGetBufferSize(99, 4, {1, 0}, &size), rvxStsBadSize);
    EXPECT_EQ(rvxiQualityIndexGetBufferSize(rvxDataType16s, 1, {1, 1}, &size), rvxStsBadDataType);
    EXPECT_EQ(rvxiQualityIndexGetBufferSize(rvxDataType8u, 4, {1, 1}, &size), rvxStsBadChannel);
    // The width itself fits an int, but at 30 bytes a column the total does not.
    EXPECT_EQ(rvxiQualityIndexGetBufferSize(rvxDataType16u, 3, {INT32_MAX - 20, 1}, &size), rvxStsSizeOverflow);
    EXPECT_EQ(size, -1);
    struct Case {
        RvxDataType type;
        int channels, width, bytes;
    };
    // In the terms of referenceIndex each size is 64 + (staging + 8 * planes) * w16, the 64
    // leaving room to align start: 8u with 3 channels at width 1 gives 64 + (3 + 24) * 16 = 496.
    // The entries with 9 channels come out as three planes: 64 + 27 * 32 = 928.
    for (const Case& c : {Case{rvxDataType8u, 1, 1, 192},
                          {rvxDataType8u, 3, 1, 496},
                          {rvxDataType8u, 9, 17, 928},
                          {rvxDataType16u, 3, 16, 544},
                          {rvxDataType32f, 9, 33, 1216},
                          {rvxDataType16u, 1, 100, 960}})
        EXPECT_EQ(bufferSize(c.type, c.channels, c.width), c.bytes) << c.type << " " << c.channels << " " << c.width;
}

}  // namespace
}  // namespace rvx::test
