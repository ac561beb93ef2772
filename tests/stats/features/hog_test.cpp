/*
 * Checks the HOG functions in three ways: sizes and weights against fixed numbers, descriptors
 * against a plain recomputation, and status codes against the order in which they are reported.
 * The comparisons with the recomputation go through one checker, which builds a specification,
 * asks it for the buffer and descriptor sizes, calls the export and compares the floats. The
 * recomputation takes its block weights from the library's own specification, so those weights are
 * verified separately, by literal values and by symmetry. Calls have a fixed order: size query,
 * initialisation, then the queries and transforms that read the initialised specification.
 */
#include <rvxip/features.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <deque>
#include <numbers>
#include <vector>

#include "support/every_mode.h"
#include "support/support.h"
#include "support/threads.h"

namespace rvx::test {
namespace {

// The values are, in order, the block order flag, cell size, block size, block stride, bin count,
// sigma, clip threshold and window size. The window holds (64 - 16) / 8 + 1 = 7 blocks across and
// (128 - 16) / 8 + 1 = 15 down, each with 4 cells of 9 bins, so a descriptor has 105 * 36 = 3780
// floats. The literals 3780, 15120, 98304 and 4168 in the tests depend on these values.
constexpr RvxiHOGParams kDefault = {0, 8, 16, 8, 9, 4.0f, 0.2f, {64, 128}};

/// A specification in guarded memory of exactly the reported size.
struct Spec {
    Buffer memory;
    // A failing ASSERT returns without a value, which neither a constructor nor sizeOf permits, so
    // both use EXPECT: the failure is recorded and the test carries on.
    explicit Spec(const RvxiHOGParams& params) : memory(sizeOf(params)) {
        EXPECT_EQ(rvxiHOGInit(&params, get()), rvxStsNoError);
    }
    static int sizeOf(const RvxiHOGParams& params) {
        int size = 0;
        EXPECT_EQ(rvxiHOGGetSize(&params, &size), rvxStsNoError);
        return size;
    }
    RvxiHOGSpec* get() const { return reinterpret_cast<RvxiHOGSpec*>(memory.data()); }
    /// The header's fields follow the tag, the block's first eight bytes.
    const uint8_t* fields() const { return memory.data() + 8; }
    /// The weight of block pixel (r, c) toward cell k.
    float weight(const RvxiHOGParams& p, int r, int c, int k) const {
        // The weights begin 52 bytes into the fields, four floats per pixel, pixels row by row.
        // Pixel (7, 7) of a block 16 wide starts at float (7 * 16 + 7) * 4 = 476, so its slot 0 is
        // at byte 52 + 1904 = 1956. Copying the bytes keeps the read valid at any alignment.
        float w;
        std::memcpy(&w, fields() + 52 + 4 * ((r * p.blockSize + c) * 4 + k), 4);
        return w;
    }
};

TEST(HogSpec, SizesAndWeights) {
    const Spec spec(kDefault);
    // The tag's 8 bytes, the 52 bytes before the weights and 16 * 16 * 4 floats make 4156 bytes;
    // the reported size is 12 more.
    EXPECT_EQ(Spec::sizeOf(kDefault), 4168);
    int size = 0;
    EXPECT_EQ(rvxiHOGGetDescriptorSize(spec.get(), &size), rvxStsNoError);
    EXPECT_EQ(size, 15120);
    // The buffer takes 12 bytes per ROI pixel, here 12 * 64 * 128 = 98304. By the same rule 50000
    // x 50000 pixels would need 30,000,000,000 bytes, which an int cannot report.
    EXPECT_EQ(rvxiHOGGetBufferSize(spec.get(), {64, 128}, &size), rvxStsNoError);
    EXPECT_EQ(size, 98304);
    // A refused query must leave its output alone, so the -1 set here has to survive the three
    // failing calls.
    size = -1;
    EXPECT_EQ(rvxiHOGGetBufferSize(spec.get(), {63, 128}, &size), rvxStsBadSize);
    EXPECT_EQ(rvxiHOGGetBufferSize(spec.get(), {64, 127}, &size), rvxStsBadSize);
    EXPECT_EQ(rvxiHOGGetBufferSize(spec.get(), {50000, 50000}, &size), rvxStsSizeOverflow);
    EXPECT_EQ(size, -1);

    const auto near = [&](int r, int c, std::array<float, 4> expected) {
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(spec.weight(kDefault, r, c, k), expected[k], 5e-6) << r << " " << c << " slot " << k;
    };
    // A weight is a Gaussian around the block centre (7.5, 7.5) times a linear share for each
    // cell, whose centres lie at 3.5 and 11.5. Pixel (7, 7) is 3.5 of 8 steps past the first
    // centre, a share of 0.5625 per axis, and 0.5625 * 0.5625 * exp(-0.5 / 32) = 0.3115. Slots 0
    // to 3 are the top left, bottom left, top right and bottom right cells.
    near(7, 7, {0.31150f, 0.24228f, 0.24228f, 0.18844f});
    near(0, 0, {0.0094065f, 0, 0, 0});
    near(12, 0, {0, 0.048290f, 0, 0});
    EXPECT_NEAR(spec.weight(kDefault, 0, 3, 0), 0.048290f, 5e-6);
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c) {
            const float w = spec.weight(kDefault, r, c, 0);
            // The first cell's centre is at 3.5 and its share falls to zero 8 pixels away, at
            // 11.5, so rows and columns from 12 on give it exactly 0.
            if (r >= 12 || c >= 12) {
                EXPECT_EQ(w, 0) << r << " " << c;
            }
            // The other three slots are slot 0 mirrored in rows, columns or both. The comparison
            // is exact, so mirrored weights must agree to the last bit.
            EXPECT_EQ(spec.weight(kDefault, r, c, 3), spec.weight(kDefault, 15 - r, 15 - c, 0));
            EXPECT_EQ(spec.weight(kDefault, r, c, 1), spec.weight(kDefault, 15 - r, c, 0));
            EXPECT_EQ(spec.weight(kDefault, r, c, 2), spec.weight(kDefault, r, 15 - c, 0));
        }
}

// Places the specification 1 to 7 bytes off the start of a block and expects the same floats as
// from one at a block's start. The comparison has no tolerance, because the address must not
// change the arithmetic at all.
TEST(HogSpec, FitsItsBlockAtAnyAddress) {
    const Spec aligned(kDefault);
    const Image<float> src({64, 128}, 1, [](int x, int y, int) { return float(x * y % 7); });
    Buffer buffer(98304);
    const auto descriptor = [&](const RvxiHOGSpec* spec) {
        std::vector<float> dst(3780);
        // A null position list with a count of 1 means one window at (0, 0), so 3780 floats are
        // written.
        EXPECT_EQ(rvxiHOG_32f_C1R(src.data(), src.step(), {64, 128}, nullptr, 1, dst.data(), spec, rvxBorderReplicate,
                                  0, buffer.data()),
                  rvxStsNoError);
        return dst;
    };
    const std::vector<float> expected = descriptor(aligned.get());
    // The bytes behind each block are checked when it is freed.
    for (int offset = 1; offset < 8; ++offset) {
        Buffer block(Spec::sizeOf(kDefault) + offset, Guard::inFront);
        auto* spec = reinterpret_cast<RvxiHOGSpec*>(block.data() + offset);
        ASSERT_EQ(rvxiHOGInit(&kDefault, spec), rvxStsNoError);
        EXPECT_EQ(descriptor(spec), expected) << offset;
    }
}

TEST(HogSpec, ChecksTheParametersInOrder) {
    struct Case {
        RvxiHOGParams params;
        RvxStatus status;
    };
    // Each case starts from a fresh copy of the valid defaults, so only the fields named in its
    // lambda can cause its status.
    const auto with = [](auto change) {
        RvxiHOGParams p = kDefault;
        change(p);
        return p;
    };
    // The block must be twice the cell, and the stride a positive multiple of the cell. The case
    // with stride 12 also has a width of 70, which its blocks do not tile, and so shows that
    // unsupported parameters are reported before a bad window. With stride 8, width 70 alone gives
    // a bad size, since 70 - 16 = 54 is no multiple of 8.
    const Case cases[] = {
        {with([](auto& p) { p.cellSize = 1, p.blockSize = 2; }), rvxStsNotSupported},
        {with([](auto& p) { p.cellSize = 17, p.blockSize = 34; }), rvxStsNotSupported},
        {with([](auto& p) { p.blockSize = 24; }), rvxStsNotSupported},
        {with([](auto& p) { p.cellSize = 16, p.blockSize = 16; }), rvxStsNotSupported},
        {with([](auto& p) { p.blockStride = 12, p.windowSize.width = 70; }), rvxStsNotSupported},
        {with([](auto& p) { p.blockStride = 0; }), rvxStsNotSupported},
        {with([](auto& p) { p.blockStride = -8; }), rvxStsNotSupported},
        {with([](auto& p) { p.binCount = 1; }), rvxStsNotSupported},
        {with([](auto& p) { p.binCount = 17; }), rvxStsNotSupported},
        {with([](auto& p) { p.sigma = 0; }), rvxStsNotSupported},
        {with([](auto& p) { p.sigma = std::nanf(""); }), rvxStsNotSupported},
        {with([](auto& p) { p.clipThreshold = -1; }), rvxStsNotSupported},
        {with([](auto& p) { p.windowSize.height = 8; }), rvxStsBadSize},
        {with([](auto& p) { p.windowSize.width = 70; }), rvxStsBadSize},
        {with([](auto& p) { p.windowSize.height = 130; }), rvxStsBadSize},
        {with([](auto& p) {
             // INT32_MAX - 15 is a multiple of 16, so blocks of stride 16 tile the window and the
             // size check passes. What overflows is the length, with 134,217,727 blocks along each
             // side.
             p.blockStride = 16, p.windowSize = {INT32_MAX - 15, INT32_MAX - 15};
         }),
         rvxStsSizeOverflow},
        // 33,558,849 blocks of 64 floats: the length itself passes 31 bits.
        {with([](auto& p) {
             // Each side holds (11588 - 4) / 2 + 1 = 5793 blocks, and 5793 * 5793 * 64 =
             // 2,147,766,336 is just above INT_MAX.
             p.cellSize = 2, p.blockSize = 4, p.blockStride = 2, p.binCount = 16, p.windowSize = {11588, 11588};
         }),
         rvxStsSizeOverflow},
        {with([](auto& p) { p.windowSize.width = 16; }), rvxStsNoError},
        {with([](auto& p) { p.blockOrderByColumns = -7; }), rvxStsNoError},
    };
    for (const Case& c : cases) {
        int size = -1;
        EXPECT_EQ(rvxiHOGGetSize(&c.params, &size), c.status);
        // The cases that succeed keep a block size of 16, so 4168 bytes hold their specification.
        // A new passing case with larger blocks would need a larger buffer here.
        Buffer block(4168);
        EXPECT_EQ(rvxiHOGInit(&c.params, reinterpret_cast<RvxiHOGSpec*>(block.data())), c.status);
        if (c.status) {
            EXPECT_TRUE(block.isUntouched() && size == -1);
        }
    }
    int size = -1;
    // 575,616,064 floats fit the specification; their bytes are refused by the query that reports them.
    const Spec huge(with([](auto& p) {
        // There are 2999 blocks per side, and 2999 * 2999 * 64 floats stay below INT_MAX, so
        // initialisation succeeds. Four bytes for each make 2,302,464,256, which does not fit the
        // reported int.
        p.cellSize = 2, p.blockSize = 4, p.blockStride = 2, p.binCount = 16, p.windowSize = {6000, 6000};
    }));
    EXPECT_EQ(rvxiHOGGetDescriptorSize(huge.get(), &size), rvxStsSizeOverflow);
    EXPECT_EQ(size, -1);
    EXPECT_EQ(rvxiHOGGetSize(nullptr, nullptr), rvxStsNullPointer);
    EXPECT_EQ(rvxiHOGGetSize(nullptr, &size), rvxStsNullPointer);
    EXPECT_EQ(rvxiHOGInit(&kDefault, nullptr), rvxStsNullPointer);
    const Spec columns(with([](auto& p) { p.blockOrderByColumns = -7; }));
    // The order flag is the first field and is kept exactly as passed, not reduced to 0 or 1.
    int order;
    std::memcpy(&order, columns.fields(), 4);
    EXPECT_EQ(order, -7);

    Buffer notSpec(4168);
    // Zeroed memory has no valid tag, so the queries must refuse it before they use any field.
    std::memset(notSpec.data(), 0, 4168);
    const auto* wrong = reinterpret_cast<const RvxiHOGSpec*>(notSpec.data());
    EXPECT_EQ(rvxiHOGGetDescriptorSize(wrong, &size), rvxStsBadSpec);
    EXPECT_EQ(rvxiHOGGetBufferSize(wrong, {64, 128}, &size), rvxStsBadSpec);
    EXPECT_EQ(rvxiHOGGetDescriptorSize(nullptr, &size), rvxStsNullPointer);
    EXPECT_EQ(rvxiHOGGetBufferSize(columns.get(), {64, 128}, nullptr), rvxStsNullPointer);
}

TEST(HogSpec, QueriesOverflowAtTheTopOfTheirTypes) {
    const RvxiHOGParams small = {0, 2, 4, 2, 16, 1.5f, 0.2f, {4, 4}};
    const Spec spec(small);
    for (const int side : kTopSides) {
        // An odd side would leave (side - 4) not divisible by the stride of 2 and yield a bad size
        // instead of the overflow wanted here.
        const int window = side % 2 ? side - 1 : side;  // that blocks of 2 x 2 cells of 2 tile
        for (const RvxiSize size : {RvxiSize{window, 4}, RvxiSize{4, window}, RvxiSize{window, window}}) {
            RvxiHOGParams p = small;
            p.windowSize = size;
            // The expected totals are computed in double, because the same products would overflow
            // int. The size query is limited by the number of floats, 64 per block, and the buffer
            // query by its bytes.
            const double floats = double((size.width - 4) / 2 + 1) * ((size.height - 4) / 2 + 1) * 64;
            const double bufferBytes = 12.0 * size.width * size.height;
            int bytes = -1;
            EXPECT_EQ(rvxiHOGGetSize(&p, &bytes), floats > INT_MAX ? rvxStsSizeOverflow : rvxStsNoError)
                << size.width << " x " << size.height;
            bytes = -1;
            EXPECT_EQ(rvxiHOGGetBufferSize(spec.get(), size, &bytes),
                      bufferBytes > INT_MAX ? rvxStsSizeOverflow : rvxStsNoError)
                << size.width << " x " << size.height;
            if (bufferBytes > INT_MAX) {
                EXPECT_EQ(bytes, -1);
            }
        }
    }
}

/// The descriptors summed pixel by pixel, with plain sums of squares.
template <class T>
std::vector<float> referenceHog(const Image<T>& framed, RvxiSize roi, int channels, const RvxiHOGParams& p,
                                const Spec& spec, int borderType, const T* value, const std::vector<RvxiPoint>& at) {
    // Only the area that whole block steps cover takes part, not the full ROI. With blocks of 8, a
    // stride of 4 and an ROI 30 wide, w = 8 + 22 / 4 * 4 = 28.
    const int w = p.blockSize + (roi.width - p.blockSize) / p.blockStride * p.blockStride;
    const int h = p.blockSize + (roi.height - p.blockSize) / p.blockStride * p.blockStride;
    const int kind = borderType & 15;
    const auto sample = [&](int x, int y, int c) -> float {
        // Moves a coordinate outside the covered area to the pixel to read, or returns false when
        // the constant is wanted. A side whose flag is set reads the real neighbour in memory,
        // whatever the kind. Otherwise kind 1 repeats the edge pixel and kind 3 mirrors around it,
        // so -1 becomes 1 and length becomes length - 2. Borders begin at the covered area: with w
        // = 28 in an ROI 30 wide, kind 1 turns x = 28 into 27 although pixel 28 exists.
        const auto place = [&](int& i, int length, int lowFlag, int highFlag) {
            if (i >= 0 && i < length) return true;
            if (borderType & (i < 0 ? lowFlag : highFlag)) return true;
            if (kind == 6) return false;
            i = kind == 1 ? (i < 0 ? 0 : length - 1) : (i < 0 ? 1 : length - 2);
            return true;
        };
        if (!place(x, w, 0x40, 0x80) || !place(y, h, 0x10, 0x20)) return float(value[c]);
        // The image has one extra pixel on each side, hence the shift by one.
        return float(framed(x + 1, y + 1, c));
    };
    const int bins = p.binCount;
    const float scale = float(bins / std::numbers::pi);
    std::vector<int> b0(w * h);
    std::vector<float> w0(w * h), w1(w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float gx = 0, gy = 0, largest = 0;
            for (int c = 0; c < channels; ++c) {
                const float dx = sample(x + 1, y, c) - sample(x - 1, y, c),
                            dy = sample(x, y + 1, c) - sample(x, y - 1, c);
                const float m = std::fma(dx, dx, dy * dy);
                // The channel with the largest squared gradient wins and a tie keeps the earlier
                // one. A NaN in channel 0 also keeps channel 0, as later comparisons with it are
                // false, while a NaN in a later channel is never chosen.
                if (c == 0 || m > largest) gx = dx, gy = dy, largest = m;
            }
            const float x2 = gx * gx, y2 = gy * gy;
            // Approximates the arctangent by z / (1 + 0.28 * z * z), with z the smaller component
            // over the larger, so that z stays within -1 to 1. For gx = gy = 1 it gives 1 / 1.28 =
            // 0.78125, near pi / 4 = 0.7854. The tiny addend keeps a zero gradient from dividing
            // zero by zero; its angle becomes 0.
            const float d = std::fma(0.28f, x2 < y2 ? x2 : y2, x2 > y2 ? x2 : y2) + 0x1p-52f;
            const float t = gx * gy / d;
            const float pi = std::bit_cast<float>(0x40490FDBu), half = std::bit_cast<float>(0x3FC90FDBu);
            float angle;
            // For a steep gradient the term is subtracted from pi / 2 or 3 pi / 2; for a flat one
            // it is added to 0, pi or 2 pi. The angle thus covers the full circle.
            if (x2 < y2) angle = (gy < 0 ? std::bit_cast<float>(0x4096CBE4u) : half) - t;
            else angle = (gx < 0 ? pi : gy < 0 ? std::bit_cast<float>(0x40C90FDBu) : 0.0f) + t;
            // Bin centres lie at half steps, so 0.5 is subtracted before splitting. With 9 bins
            // the angle 0.78125 gives v = 1.738: bin 1 gets 0.262 of the magnitude and bin 2 gets
            // 0.738.
            const float v = angle * scale - 0.5f, below = std::floor(v), f = v - below;
            // Converting NaN to int is undefined, so NaN is sent to -1 and ends in the last bin.
            // The scale maps half a turn to all bins, so v can reach almost 2 * bins; taking bins
            // off once folds opposite directions together, and -1 wraps to bins - 1.
            int k = std::isnan(v) ? -1 : int(below);
            if (k > bins - 1) k -= bins;
            if (k < 0) k += bins;
            const float m = std::sqrt(std::fma(gy, gy, gx * gx));
            b0[y * w + x] = k;
            w0[y * w + x] = m * (1 - f);
            w1[y * w + x] = m * f;
        }
    const int across = (p.windowSize.width - p.blockSize) / p.blockStride + 1;
    const int down = (p.windowSize.height - p.blockSize) / p.blockStride + 1, length = 4 * bins;
    std::vector<float> out;
    for (const RvxiPoint& a : at) {
        // A window that leaves the covered area is skipped and adds nothing to the output, so
        // later descriptors move up without a gap. The sums are 64 bits wide because a.x may be
        // INT32_MAX.
        if (a.x < 0 || a.y < 0 || int64_t{a.x} + p.windowSize.width > w || int64_t{a.y} + p.windowSize.height > h)
            continue;
        std::vector<float> d(across * down * length);
        for (int by = 0; by < down; ++by)
            for (int bx = 0; bx < across; ++bx) {
                // 64 entries hold 4 cells of at most 16 bins. During the sums the four cells of a
                // bin lie side by side.
                float hist[64] = {};
                for (int r = 0; r < p.blockSize; ++r)
                    for (int c = 0; c < p.blockSize; ++c) {
                        const int i = (a.y + by * p.blockStride + r) * w + a.x + bx * p.blockStride + c;
                        // The second bin wraps, so a vote between the last bin and the first is
                        // shared by both.
                        const int first = b0[i], second = (first + 1) % bins;
                        for (int k = 0; k < 4; ++k) {
                            const float t = spec.weight(p, r, c, k);
                            hist[4 * first + k] = std::fma(w0[i], t, hist[4 * first + k]);
                            hist[4 * second + k] = std::fma(w1[i], t, hist[4 * second + k]);
                        }
                    }
                float s = 0;
                for (int i = 0; i < length; ++i) s = std::fma(hist[i], hist[i], s);
                // The addend keeps a block without gradients finite: s = 0 gives a scale of 2048,
                // and the zeros stay zero.
                const float scale1 = 1 / std::sqrt(s + 0x1p-22f);
                float s2 = 0;
                for (int i = 0; i < length; ++i) {
                    // With the value as first argument, std::min returns a NaN unchanged rather
                    // than the threshold, so NaN sums reach the output. The second sum runs over
                    // the clipped values, which are then normalised again.
                    hist[i] = std::min(hist[i] * scale1, p.clipThreshold);
                    s2 = std::fma(hist[i], hist[i], s2);
                }
                const float scale2 = 1 / std::sqrt((s2 + 0x1p-23f) + 0x1p-23f);
                // With 7 blocks across and 15 down, the block right of the first has index 1 in
                // row order and 15 in column order.
                const int index = p.blockOrderByColumns == 0 ? by * across + bx : bx * down + by;
                // Turns the histogram around: the descriptor stores all bins of one cell before
                // the next cell.
                for (int b = 0; b < bins; ++b)
                    for (int k = 0; k < 4; ++k) d[index * length + k * bins + b] = hist[4 * b + k] * scale2;
            }
        out.insert(out.end(), d.begin(), d.end());
    }
    return out;
}

template <class T, class Value>
using HogExport = Named<RvxStatus(const T*, int, RvxiSize, const RvxiPoint*, int, Rvx32f*, const RvxiHOGSpec*,
                                  RvxiBorderType, Value, Rvx8u*)>;

template <class T, class Value>
void checkDescriptors(HogExport<T, Value> f, int channels, T (*value)(), const RvxiHOGParams& params, RvxiSize roi,
                      int borderType, const std::vector<RvxiPoint>& at, Shape frame) {
    // Compares one call with the reference. The specification comes first, since both size queries
    // and the reference read it, and the output has room for every position even if some are
    // skipped. An empty list is passed as a null pointer with count 1, for which the reference
    // uses (0, 0).
    const Spec spec(params);
    const Image<T> framed(frame.resized(roi.width + 2, roi.height + 2), channels, value);
    const T constants[3] = {value(), value(), value()};
    int bufferBytes = 0, descriptorBytes = 0;
    ASSERT_EQ(rvxiHOGGetBufferSize(spec.get(), roi, &bufferBytes), rvxStsNoError);
    ASSERT_EQ(rvxiHOGGetDescriptorSize(spec.get(), &descriptorBytes), rvxStsNoError);
    Buffer buffer(bufferBytes), dst(int64_t{descriptorBytes} * std::max<size_t>(at.size(), 1));
    const std::vector<float> expected = referenceHog(framed, roi, channels, params, spec, borderType, constants,
                                                     at.empty() ? std::vector<RvxiPoint>{{0, 0}} : at);
    Value v;
    // Three-channel exports take a pointer to one constant per channel, single-channel ones take
    // the constant itself.
    if constexpr (std::is_pointer_v<Value>) v = constants;
    else v = constants[0];
    ASSERT_EQ(f(framed.data(1, 1), framed.step(), roi, at.empty() ? nullptr : at.data(),
                std::max<int>(1, int(at.size())), dst.data<float>(), spec.get(), borderType, v, buffer.data()),
              rvxStsNoError);
    const float* got = dst.data<float>();
    for (size_t i = 0; i < expected.size(); ++i) {
        float actual;
        std::memcpy(&actual, got + i, 4);
        // NaN never compares as near, so a NaN is accepted only where the reference has one too.
        if (std::isnan(expected[i]) && std::isnan(actual)) continue;
        ASSERT_NEAR(actual, expected[i], 2e-6) << f.name << " element " << i << " of " << expected.size() << ", border "
                                               << borderType << ", ROI " << roi.width << " x " << roi.height;
    }
    // The space reserved for skipped positions must remain unwritten.
    EXPECT_TRUE(dst.isUntouched(int64_t(expected.size()) * 4, dst.size() - int64_t(expected.size()) * 4));
}

template <class T, class Value>
void checkExport(HogExport<T, Value> f, int channels) {
    const RvxiHOGParams small = {0, 4, 8, 4, 9, 3.0f, 0.2f, {16, 24}};
    const RvxiHOGParams manyBins = {1, 2, 4, 2, 16, 1.5f, 0.3f, {8, 6}};
    const RvxiHOGParams fewBins = {0, 3, 6, 6, 2, 2.0f, 0.5f, {12, 6}};
    // For the 30 x 37 ROI below, the covered area is 28 x 36 and the window 16 x 24. So (0, 0),
    // (4, 8) and (12, 12) fit, the last one exactly. (13, 0) and (14, 13) fit the ROI but not the
    // area, and the other two lie outside.
    const std::vector<RvxiPoint> places = {{0, 0}, {4, 8}, {-1, 0}, {13, 0}, {12, 12}, {14, 13}, {INT32_MAX, 0}};
    for (const int border : {1, 3, 6, 0x13, 0xF0, 0x46, 0xF1, 0x86, 0x2A3})
        checkDescriptors(f, channels, randomValue<T>, small, {30, 37}, border & 0xFF, places,
                         {0, 0, int(randomIn(0, 2)), randomBits() % 2 ? Guard::inFront : Guard::behind});
    checkDescriptors(f, channels, randomValue<T>, manyBins, {11, 9}, 6, {{0, 0}, {1, 1}, {2, 0}}, {0, 0});
    checkDescriptors(f, channels, randomValue<T>, fewBins, {19, 8}, 0x81, {}, {0, 0, 1});
    // The area covered is 64 x 128, so the window at (6, 2), which ends exactly at the ROI's
    // corner, yields no descriptor.
    checkDescriptors(f, channels, randomValue<T>, kDefault, {70, 130}, 1, {{0, 0}, {6, 2}}, {0, 0});
}

TEST(Hog, DescriptorsMatchPixelByPixelSums) {
    checkExport(RVX_NAMED(rvxiHOG_8u32f_C1R), 1);
    checkExport(RVX_NAMED(rvxiHOG_8u32f_C3R), 3);
    checkExport(RVX_NAMED(rvxiHOG_16u32f_C1R), 1);
    checkExport(RVX_NAMED(rvxiHOG_16u32f_C3R), 3);
    checkExport(RVX_NAMED(rvxiHOG_16s32f_C1R), 1);
    checkExport(RVX_NAMED(rvxiHOG_16s32f_C3R), 3);
    checkExport(RVX_NAMED(rvxiHOG_32f_C1R), 1);
    checkExport(RVX_NAMED(rvxiHOG_32f_C3R), 3);
}

/// Channels of few levels tie often; NaN, infinite and huge gradients have no orientation and stay in range.
TEST(Hog, TiesAndUndefinedOrientations) {
    const RvxiHOGParams p = {0, 4, 8, 4, 9, 3.0f, 0.2f, {16, 24}};
    // The unary plus turns the lambda into a function pointer, without which the pixel type could
    // not be deduced from it.
    checkDescriptors(RVX_NAMED(rvxiHOG_8u32f_C3R), 3, +[] { return Rvx8u(randomIn(0, 2)); }, p, {20, 30}, 1,
                     {{0, 0}, {4, 4}}, {0, 0});
    checkDescriptors(RVX_NAMED(rvxiHOG_32f_C3R), 3, hostileValue<float>, p, {20, 30}, 3, {{0, 0}, {4, 4}}, {0, 0});
    checkDescriptors(RVX_NAMED(rvxiHOG_32f_C1R), 1, hostileValue<float>, p, {20, 30}, 0xF6, {{4, 0}}, {0, 0});
}

/// Random parameters, sizes, locations and borders, on memory of exactly the reported sizes.
TEST(Hog, RandomLifeCycles) {
    for (int round = 0; round < 24; ++round) {
        RvxiHOGParams p{};
        p.blockOrderByColumns = int(randomIn(-1, 1));
        p.cellSize = int(randomIn(2, 16));
        p.blockSize = 2 * p.cellSize;
        p.blockStride = p.cellSize * int(randomIn(1, 2));
        p.binCount = int(randomIn(2, 16));
        p.sigma = randomIn(0.5f, 8.0f);
        p.clipThreshold = randomIn(0.05f, 1.5f);
        // One to three blocks per side. Building the window from block and stride keeps every
        // random combination valid, and the ROI is never smaller than the window.
        p.windowSize = {p.blockSize + p.blockStride * int(randomIn(0, 2)),
                        p.blockSize + p.blockStride * int(randomIn(0, 2))};
        const RvxiSize roi = {p.windowSize.width + int(randomIn(0, 40)), p.windowSize.height + int(randomIn(0, 30))};
        std::vector<RvxiPoint> at;
        // Zero positions test the null list, and coordinates from -2 up to the ROI's size mix
        // windows that fit with some that do not.
        for (int i = int(randomIn(0, 4)); i > 0; --i)
            at.push_back({int(randomIn(-2, roi.width)), int(randomIn(-2, roi.height))});
        const int borders[] = {1, 3, 6, 0xF0, 0x51, 0xA3, 0xF6, 0x36};
        const int border = borders[randomBits() % 8];
        const Shape frame{0, 0, int(randomIn(0, 3)), randomBits() % 2 ? Guard::inFront : Guard::behind};
        SCOPED_TRACE(testing::Message() << "round " << round << ", cell " << p.cellSize << ", bins " << p.binCount);
        switch (round % 4) {
        case 0: checkDescriptors(RVX_NAMED(rvxiHOG_8u32f_C3R), 3, randomValue<Rvx8u>, p, roi, border, at, frame); break;
        case 1:
            checkDescriptors(RVX_NAMED(rvxiHOG_16s32f_C1R), 1, randomValue<Rvx16s>, p, roi, border, at, frame);
            break;
        case 2:
            checkDescriptors(RVX_NAMED(rvxiHOG_16u32f_C3R), 3, randomValue<Rvx16u>, p, roi, border, at, frame);
            break;
        default: checkDescriptors(RVX_NAMED(rvxiHOG_32f_C1R), 1, hostileValue<float>, p, roi, border, at, frame); break;
        }
    }
}

TEST(Hog, StatusesComeInOrder) {
    const Spec spec(kDefault);
    const Image<Rvx16u> src({64, 128});
    Buffer buffer(98304), dst(15120);
    const RvxiPoint one = {0, 0};
    const Rvx16u values[3] = {};
    const auto call = [&](const Rvx16u* s, int step, RvxiSize roi, const RvxiPoint* at, int count, float* d,
                          const RvxiHOGSpec* sp, int border,
                          Rvx8u* b) { return rvxiHOG_16u32f_C1R(s, step, roi, at, count, d, sp, border, 0, b); };
    float* d = dst.data<float>();
    const int step = src.step();
    EXPECT_EQ(call(src.data(), step, {64, 128}, &one, 1, d, nullptr, 1, buffer.data()), rvxStsNullPointer);
    EXPECT_EQ(call(nullptr, step, {64, 128}, &one, 1, d, spec.get(), 1, buffer.data()), rvxStsNullPointer);
    EXPECT_EQ(call(src.data(), step, {64, 128}, &one, 1, nullptr, spec.get(), 1, buffer.data()), rvxStsNullPointer);
    EXPECT_EQ(call(src.data(), step, {64, 128}, &one, 1, d, spec.get(), 1, nullptr), rvxStsNullPointer);
    EXPECT_EQ(rvxiHOG_16u32f_C3R(src.data(), step, {64, 128}, &one, 1, d, spec.get(), 1, nullptr, buffer.data()),
              rvxStsNullPointer);
    EXPECT_EQ(rvxiHOG_16u32f_C3R(src.data(), step, {63, 128}, &one, 1, d, spec.get(), 1, values, buffer.data()),
              rvxStsBadSize);
    EXPECT_EQ(call(src.data(), step, {64, 128}, &one, 1, d, reinterpret_cast<const RvxiHOGSpec*>(src.data()), 1,
                   buffer.data()),
              rvxStsBadSpec);
    EXPECT_EQ(call(src.data(), 0, {64, 128}, &one, 1, d, spec.get(), 1, buffer.data()), rvxStsBadStep);
    EXPECT_EQ(call(src.data(), 3, {64, 128}, &one, 1, d, spec.get(), 1, buffer.data()), rvxStsStepNotMultiple);
    EXPECT_EQ(rvxiHOG_32f_C1R(reinterpret_cast<const float*>(src.data()), 6, {64, 128}, &one, 1, d, spec.get(), 1, 0,
                              buffer.data()),
              rvxStsStepNotMultiple);
    // From here on two arguments are wrong at once: a bad ROI is reported before a count of 0, and
    // that count before a bad border. A null list is refused only when the count is not 1.
    EXPECT_EQ(call(src.data(), step, {63, 128}, &one, 0, d, spec.get(), 1, buffer.data()), rvxStsBadSize);
    EXPECT_EQ(call(src.data(), step, {64, 127}, &one, 0, d, spec.get(), 1, buffer.data()), rvxStsBadSize);
    EXPECT_EQ(call(src.data(), step, {64, 128}, &one, 0, d, spec.get(), 0x100, buffer.data()), rvxStsBadArgument);
    EXPECT_EQ(call(src.data(), step, {64, 128}, nullptr, 2, d, spec.get(), 0x100, buffer.data()), rvxStsNullPointer);
    // The low four bits of these values are 0, 2, 7 or 15, none of the kinds 1, 3 and 6.
    for (const int border : {0x100, 0x02, 0x30, 0x00, -1, 0x17, 0xF7})
        EXPECT_EQ(call(src.data(), step, {64, 128}, nullptr, 1, d, spec.get(), border, buffer.data()), rvxStsBadBorder)
            << border;
    EXPECT_TRUE(dst.isUntouched());
    // A position that does not fit the area, although it fits the ROI: nothing is written.
    const Image<Rvx16u> wide({70, 128});
    // The area is 64 wide within the ROI of 70, and 4 + 64 = 68 passes it.
    const RvxiPoint late = {4, 0};
    Buffer wideBuffer(70 * 128 * 12);
    EXPECT_EQ(rvxiHOG_16u32f_C1R(wide.data(), wide.step(), {70, 128}, &late, 1, d, spec.get(), 1, 0, wideBuffer.data()),
              rvxStsNoError);
    EXPECT_TRUE(dst.isUntouched());
}

TEST(Hog, OneSpecificationServesEightThreads) {
    const Spec spec(kDefault);
    const Image<Rvx8u> src({200, 150}, 3, randomValue<Rvx8u>);
    const RvxiPoint at[] = {{0, 0}, {64, 16}, {136, 8}};
    const Rvx8u values[3] = {1, 2, 3};
    std::deque<Image<float>> results;
    std::deque<Buffer> buffers;
    for (int i = 0; i <= kThreads; ++i) {
        // Every slot has its own output and buffer; the threads share only the source, the
        // positions, the constants and the specification. All three windows fit the 200 x 144
        // area, so each call fills 3 * 3780 floats.
        results.emplace_back(Shape{3780, 3});
        buffers.emplace_back(200 * 150 * 12);
    }
    runAloneThenTogether(
        [&](int slot) {
            ASSERT_EQ(rvxiHOG_8u32f_C3R(src.data(), src.step(), {200, 150}, at, 3, results[slot].data(), spec.get(),
                                        rvxBorderConst, values, buffers[slot].data<Rvx8u>()),
                      rvxStsNoError);
        },
        3);
    expectAsAlone("rvxiHOG_8u32f_C3R", results);
}

/// A vote's bin and branch come from rounded steps, so the descriptors are made alike whatever the caller's mode.
TEST(Hog, DescriptorsAreTheSameInEveryCallersMode) {
    const Spec spec(kDefault);
    const RvxiSize roi = {70, 130};
    const Image<float> src({roi.width, roi.height}, 1, [] { return randomIn<float>(-1, 1); });
    int bufferBytes = 0, descriptorBytes = 0;
    ASSERT_EQ(rvxiHOGGetBufferSize(spec.get(), roi, &bufferBytes), rvxStsNoError);
    ASSERT_EQ(rvxiHOGGetDescriptorSize(spec.get(), &descriptorBytes), rvxStsNoError);
    Buffer buffer(bufferBytes), dst(descriptorBytes);
    const RvxiPoint at[] = {{0, 0}};
    expectTheDefaultsInEveryMode([&] {
        EXPECT_EQ(rvxiHOG_32f_C1R(src.data(), src.step(), roi, at, 1, dst.data<float>(), spec.get(), rvxBorderReplicate,
                                  0.0f, buffer.data()),
                  rvxStsNoError);
        // Returning raw bytes makes the comparison exact, down to the last bit and the sign of a
        // zero.
        return std::vector<uint8_t>(dst.data(), dst.data() + descriptorBytes);
    });
}

TEST(HOGInit, IsTheSameInEveryCallersMode) {
    int specBytes = 0;
    ASSERT_EQ(rvxiHOGGetSize(&kDefault, &specBytes), rvxStsNoError);
    const Buffer spec(specBytes);
    expectTheDefaultsInEveryMode([&] {
        EXPECT_EQ(rvxiHOGInit(&kDefault, spec.data<RvxiHOGSpec>()), rvxStsNoError);
        return std::vector<uint8_t>(spec.data(), spec.data() + specBytes);
    });
}

}  // namespace
}  // namespace rvx::test
