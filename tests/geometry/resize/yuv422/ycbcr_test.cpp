// The YCbCr 4:2:2 resize of a region: its checks, worked rows, and every interpolation against a plain model of its
// positions, zones and two roundings.
#include <rvxip/resize_yuv.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/resize/lanczos.h"
#include "geometry/resize/resize.h"
#include "support/support.h"

namespace rvx::test {
namespace {

// A status of zero or above counts as success here, so a call that returns a warning still yields
// a usable size. After a failing call the result stays at the initial 0.
int bufferSize(RvxiRect roi, RvxiSize dst, RvxiInterpolationType kind) {
    int bytes = 0;
    EXPECT_GE(rvxiResizeYCbCr422GetBufSize(roi, dst, kind, &bytes), 0);
    return bytes;
}

TEST(ResizeYCbCr422, ReportsBufferSizes) {
    int bytes = 7;
    // An odd region x returns 35 and still writes the size, so callers must treat this status as a
    // success. The test of refusals below gets the same 35 for an odd destination width.
    EXPECT_EQ(rvxiResizeYCbCr422GetBufSize({1, 0, 8, 8}, {8, 8}, 1, &bytes), 35);
    EXPECT_EQ(bytes, 256);
    EXPECT_EQ(rvxiResizeYCbCr422GetBufSize({0, 0, 8, 8}, {8, 8}, 2, &bytes), rvxStsNoError);
    EXPECT_EQ(bytes, 960);
    bytes = 7;
    // The null pointers in these two calls fix the order of the checks: sizes come first, then the
    // interpolation, and the pointer last. Kind 16 with a null pointer passes the first two and
    // reports the pointer.
    EXPECT_EQ(rvxiResizeYCbCr422GetBufSize({0, 0, 8, 8}, {8, 8}, 3, nullptr), rvxStsBadInterpolation);
    EXPECT_EQ(rvxiResizeYCbCr422GetBufSize({0, 0, 8, 8}, {1, 8}, 3, nullptr), rvxStsBadSize);
    EXPECT_EQ(rvxiResizeYCbCr422GetBufSize({0, 0, 8, 0}, {8, 8}, 2, &bytes), rvxStsBadSize);
    EXPECT_EQ(rvxiResizeYCbCr422GetBufSize({0, 0, 8, 8}, {8, 8}, 16, nullptr), rvxStsNullPointer);
    EXPECT_EQ(rvxiResizeYCbCr422GetBufSize({0, 0, 8, 8}, {1 << 30, 8}, 16, &bytes), rvxStsSizeOverflow);
    // The value is still the 7 set above, so neither the bad size nor the overflow wrote to the
    // output.
    EXPECT_EQ(bytes, 7);
}

TEST(ResizeYCbCr422, RefusesBadArgumentsInOrder) {
    const Image<uint8_t> src({20, 10}, 1, randomValue<uint8_t>);
    Image<uint8_t> dst({8, 4});
    Buffer buffer(4096);
    const auto call = [&](const Rvx8u* pSrc, RvxiSize size, RvxiRect roi, RvxiSize to, int kind, Rvx8u* pBuffer) {
        return rvxiResizeYCbCr422_8u_C2R(pSrc, size, src.step(), roi, dst.data(), dst.step(), to, kind, pBuffer);
    };
    // Sizes, kind and buffer are all bad in this call, and the null pointer is what gets reported.
    // The next two calls pair a bad size with the bad kind 3, and the size wins.
    EXPECT_EQ(call(src.data(), {0, 0}, {0, 0, 0, 0}, {0, 0}, 3, nullptr), rvxStsNullPointer);
    EXPECT_EQ(call(src.data(), {1, 10}, {0, 0, 4, 4}, {4, 4}, 3, buffer.data()), rvxStsBadSize);
    EXPECT_EQ(call(src.data(), {10, 10}, {0, 0, 4, 0}, {4, 4}, 3, buffer.data()), rvxStsBadSize);
    EXPECT_EQ(call(src.data(), {10, 10}, {0, 0, 4, 4}, {4, 4}, 3, buffer.data()), rvxStsBadInterpolation);
    // A region that only touches the image does not intersect it: one starting at x 10 of a 10
    // pixel wide image, one 4 wide ending at x 0, and one 2 high ending at row 0.
    EXPECT_EQ(call(src.data(), {10, 10}, {10, 0, 4, 4}, {4, 4}, 2, buffer.data()), rvxStsNoIntersection);
    EXPECT_EQ(call(src.data(), {10, 10}, {-4, 0, 4, 4}, {4, 4}, 2, buffer.data()), rvxStsNoIntersection);
    EXPECT_EQ(call(src.data(), {10, 10}, {0, -2, 4, 2}, {4, 4}, 16, buffer.data()), rvxStsNoIntersection);
    EXPECT_TRUE(dst.isUntouched());
    // This call comes after the untouched check because it succeeds and writes pixels.
    EXPECT_EQ(call(src.data(), {10, 10}, {0, 0, 4, 4}, {3, 4}, 1, buffer.data()), 35);
}

/// Packed pixels: luma of pixel k at byte 2k, Cb and Cr of pair m at 4m + 1 and 4m + 3.
Image<uint8_t> packed(int width, int height, const std::vector<int>& luma, int chroma) {
    return Image<uint8_t>({2 * width, height}, 1,
                          [&](int b, int y, int) { return b % 2 == 0 ? luma[y * width + b / 2] : chroma; });
}

// Steps over the chroma bytes, so the result has one value per pixel in row order and can be
// compared with a plain list.
std::vector<int> lumaOf(const Image<uint8_t>& image) {
    std::vector<int> values;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); x += 2) values.push_back(image(x, y));
    return values;
}

TEST(ResizeYCbCr422, GivesTheWorkedRows) {
    const auto resize = [](const Image<uint8_t>& src, RvxiSize to, int kind) {
        Image<uint8_t> dst({2 * to.width, to.height});
        Buffer buffer(bufferSize({0, 0, src.width() / 2, src.height()}, to, kind));
        const RvxiSize size{src.width() / 2, src.height()};
        EXPECT_EQ(rvxiResizeYCbCr422_8u_C2R(src.data(), size, src.step(), {0, 0, size.width, size.height}, dst.data(),
                                            dst.step(), to, kind, buffer.data()),
                  rvxStsNoError);
        return lumaOf(dst);
    };
    // Pixel j lies at (j + 0.5) * 0.5 - 0.5, that is -0.25, 0.25, 0.75 and so on. Pixel 5 at 2.25
    // gives 200 + 0.25 * 55 = 213.75, rounded to 214; the first and last positions fall outside
    // and repeat the end pixels.
    EXPECT_EQ(resize(packed(4, 1, {0, 100, 200, 255}, 50), {8, 1}, 2),
              (std::vector<int>{0, 25, 75, 125, 175, 214, 241, 255}));
    // Each output pixel is exactly 100.5, so only the rounding decides. The first row is interior
    // and ties to even, giving 100; the second lies on the last source row, which belongs to the
    // edge zone, and rounds up to 101.
    EXPECT_EQ(resize(packed(4, 2, {100, 101, 100, 101, 100, 101, 100, 101}, 50), {2, 2}, 2),
              (std::vector<int>{100, 100, 101, 101}));
    std::vector<int> ramp(12 * 3);
    // The largest value is 7 * 35 = 245, so nothing wraps and every pixel is different: a wrong
    // column or row cannot give the right value by chance.
    for (int i = 0; i < 36; ++i) ramp[i] = 7 * i % 256;
    // A threefold reduction samples at (j + 0.5) * 3, so columns 1.5, 4.5, 7.5 and 10.5 truncate
    // to 1, 4, 7 and 10, and the single row at 1.5 truncates to 1.
    const auto third = resize(packed(12, 3, ramp, 9), {4, 1}, 1);
    EXPECT_EQ(third, (std::vector<int>{ramp[12 + 1], ramp[12 + 4], ramp[12 + 7], ramp[12 + 10]}));
    // At equal sizes the positions are whole numbers, so every interpolation has to return the
    // source luma exactly.
    for (const int kind : {1, 2, 4, 6, 16}) {
        const auto same = resize(packed(12, 3, ramp, 9), {12, 3}, kind);
        EXPECT_EQ(same, ramp) << kind;
    }
}

// The model: positions, zones, weights and both roundings written out from their definitions.

struct Axis {
    // The three vectors are indexed by destination sample. The weights are filled only for the
    // cubic kinds 4 and 6 and for kind 16; the linear kind works from the fraction alone.
    std::vector<int64_t> floor;
    std::vector<float> fraction;
    std::vector<std::vector<float>> weights;
};

void put(Axis& a, double position) {
    const double f = std::floor(position);
    a.floor.push_back(int64_t(f));
    a.fraction.push_back(float(position - f));
}

// Weights of the six taps for a fraction t, interpolated linearly in a table with 100 samples per
// unit of distance. For t = 0.25 the first tap is 2.25 away and lands on entry 225. At distance 3
// the index is 300, and entry 301 is read as well.
std::vector<float> lanczosWeights(float t, int order) {
    const auto& T = resize::kLanczosSamples<3, 100>;
    float raw[6];
    for (int m = 0; m < 6; ++m) {
        // The distance is (-t - 2) + m, rounded twice, not (m - 2) - t: they differ in the last bit for most t.
        const float d = std::min(std::fabs((-t - 2.0f) + float(m)), 3.0f);
        const float u = d * 100.0f;
        const int n = int(u);
        const float step = T[n + 1] - T[n], offset = u - float(n), scaled = offset * step;
        raw[m] = scaled + T[n];
    }
    // Float addition depends on its order, so the sum that normalises the weights follows one of
    // three fixed orders. Each row is a permutation of the six taps; changing one can alter the
    // last bit of all six weights.
    static const int kOrders[3][6] = {{1, 2, 3, 0, 5, 4}, {0, 1, 3, 4, 5, 2}, {0, 1, 3, 2, 4, 5}};
    float sum = 0;
    for (int k = 0; k < 6; ++k) sum += raw[kOrders[order][k]];
    std::vector<float> w(6);
    for (int k = 0; k < 6; ++k) w[k] = raw[k] / sum;
    return w;
}

void weigh(Axis& a, int kind) {
    const int n = int(a.fraction.size());
    for (int i = 0; i < n; ++i) {
        if (kind == 16) {
            // Even samples sum in order 0 and odd ones in order 1, except that the last sample of
            // an odd count takes order 2. Five samples therefore use 0, 1, 0, 1, 2.
            a.weights.push_back(lanczosWeights(a.fraction[i], i + 1 == n && n % 2 ? 2 : i % 2));
        } else if (kind == 4 || kind == 6) {
            std::vector<float> w(4);
            resize::ownCubicWeights(
                &a.fraction[i], 1, kind == 4 ? resize::FixedCubic::lagrange : resize::FixedCubic::catmullRom, w.data());
            a.weights.push_back(w);
        }
    }
}

// The constructor computes positions, weights and zone sizes once, and value() then evaluates one
// byte from them. The image is held by reference and must outlive the model. The nearest kind
// leaves the axes empty and goes through nearest() instead.
struct Model {
    const Image<uint8_t>& src;
    RvxiSize size;
    RvxiRect roi;
    RvxiSize dst;
    int kind;
    Axis luma, chroma, rows;
    // Sizes of the edge zones, top and bottom in destination rows, left and right in pixel pairs.
    // Inside and outside these zones value() uses different arithmetic and a different rounding.
    int64_t top = 0, bottom = 0, left = 0, right = 0;

    Model(const Image<uint8_t>& image, RvxiSize imageSize, RvxiRect region, RvxiSize to, int interpolation)
        : src(image), size(imageSize), roi(region), dst(to), kind(interpolation) {
        // Only the right and bottom are clipped; a negative origin stays and its positions are
        // clamped later. Region {2, 1, 9, 9} of a 7x5 image becomes 5 wide and 4 high, which
        // changes the scale too.
        roi.width = std::min(roi.width, size.width - roi.x), roi.height = std::min(roi.height, size.height - roi.y);
        // Columns are handled in whole pairs, so the destination width and the region's x round
        // down to even; x = -1 becomes -2. Region x 3 and width 37 scaled to width 61 work out as
        // x 2 and scale 36 / 60 = 0.6.
        const int w = dst.width & ~1, p = w / 2, h = dst.height, x = roi.x & ~1;
        const double sx = double(roi.width & ~1) / w, sy = double(roi.height) / h;
        const int ws = size.width & ~1, ps = size.width / 2, hs = size.height;
        if (kind == 2) {
            int64_t cl = 0, cr = 0;
            for (int i = 0; i < h; ++i) {
                put(rows, std::fma(i + 0.5, sy, roi.y - 0.5));
                const double v = std::fma(i + 0.5, sy, roi.y - 0.5);
                top += v < 0, bottom += v >= hs - 1;
            }
            for (int j = 0; j < w; ++j) {
                // The first half of the luma columns rounds the product before adding the start,
                // the second half rounds once through fma. The two can differ in the last bit, so
                // the split at p must stay.
                const double u = j < p ? (j + 0.5) * sx + (x - 0.5) : std::fma(j + 0.5, sx, x - 0.5);
                put(luma, u);
                if (j < p) {
                    const double c = (j + 0.5) * sx + (x / 2 - 0.5);
                    put(chroma, c);
                    left += u < 0, cl += c < 0, cr += c >= ps - 1;
                } else {
                    right += u >= ws - 1;
                }
            }
            // Luma is counted in pixels and chroma in pairs, and the larger count is used as a
            // number of pairs. From 4 to 8 pixels each count is 1, so one whole pair on either
            // side is treated as edge.
            left = std::max(left, cl), right = std::max(right, cr);
        } else if (kind != 1) {
            const bool lanczos = kind == 16;
            const int before = lanczos ? 2 : 1;
            const auto at = [&](int i, double s, double start) {
                // Both forms describe the same position, but their additions round in a different
                // order, which can move a fraction by one last bit.
                return lanczos ? ((i + 0.5) * s - 0.5) + start : (start - 0.5) + (i + 0.5) * s;
            };
            int64_t yl = 0, yr = 0, cl = 0, cr = 0;
            for (int i = 0; i < h; ++i) {
                const double y = at(i, sy, roi.y);
                put(rows, y);
                // A row is an edge row when its first tap falls above the image or its last one
                // below it. For four taps and 10 source rows that means positions under 1 or from
                // 8 up.
                top += y < before, bottom += y >= hs - (before + 1);
            }
            for (int i = 0; i < w; ++i) {
                const double v = at(i, sx, x);
                put(luma, v);
                yl += v < before, yr += v >= ws - (before + 1);
            }
            for (int i = 0; i < p; ++i) {
                const double v = at(i, sx, x / 2);
                put(chroma, v);
                cl += v < before, cr += v >= ps - (before + 1);
            }
            // Luma can count up to twice p columns, so the zones are capped at the number of
            // pairs.
            left = std::min<int64_t>(p, std::max(cl, yl)), right = std::min<int64_t>(p, std::max(cr, yr));
            weigh(luma, kind), weigh(chroma, kind), weigh(rows, kind);
        }
    }

    float sample(int c, int64_t k, int64_t r) const {
        // Luma may use the last column of an odd width, while chroma stops at the last whole pair.
        // The chroma byte is 4k + 1 for component 1 and 4k + 3 for component 2.
        const int64_t last = c == 0 ? size.width - 1 : size.width / 2 - 1;
        k = std::clamp<int64_t>(k, 0, last), r = std::clamp<int64_t>(r, 0, size.height - 1);
        return float(c == 0 ? src(int(2 * k), int(r)) : src(int(4 * k + 2 * c - 1), int(r)));
    }

    /// The byte of component c at column or pair k of destination row i.
    uint8_t value(int c, int64_t k, int64_t i) const {
        const Axis& across = c == 0 ? luma : chroma;
        const int64_t pair = c == 0 ? k / 2 : k;
        const bool edge = i < top || i >= dst.height - bottom || pair < left || pair >= dst.width / 2 - right;
        // The edge zones round halves up and the interior rounds them to even: 100.5 gives 101 at
        // the edge and 100 inside.
        const auto atEdge = [](float v) { return uint8_t(std::clamp(std::trunc(double(v) + 0.5000001), 0.0, 255.0)); };
        const auto inside = [](float v) { return uint8_t(std::clamp(std::nearbyint(v), 0.0f, 255.0f)); };
        const int64_t n = across.floor[k], m = rows.floor[i];
        const float f = across.fraction[k], g = rows.fraction[i];
        if (kind == 2) {
            const float top0 = std::fma(sample(c, n + 1, m) - sample(c, n, m), f, sample(c, n, m));
            const float bottom0 = std::fma(sample(c, n + 1, m + 1) - sample(c, n, m + 1), f, sample(c, n, m + 1));
            if (!edge) return inside(std::fma(bottom0 - top0, g, top0));
            const int64_t last = c == 0 ? size.width - 1 : size.width / 2 - 1;
            // When both taps clamp to one row or one column, the edge code interpolates along the
            // other direction only.
            const bool oneRow =
                std::clamp<int64_t>(m, 0, size.height - 1) == std::clamp<int64_t>(m + 1, 0, size.height - 1);
            const bool oneColumn = std::clamp<int64_t>(n, 0, last) == std::clamp<int64_t>(n + 1, 0, last);
            if (oneRow) return atEdge(top0);
            if (oneColumn) return atEdge(std::fma(sample(c, n, m + 1) - sample(c, n, m), g, sample(c, n, m)));
            // The lower row's value minus the upper one is formed in a single fma, not as the
            // difference of two finished rows as in the interior, so the last bit can differ.
            const float difference =
                std::fma(sample(c, n + 1, m + 1) - sample(c, n, m + 1), f, sample(c, n, m + 1) - top0);
            return atEdge(std::fma(difference, g, top0));
        }
        const int taps = kind == 16 ? 6 : 4, before = kind == 16 ? 2 : 1;
        const auto& wx = across.weights[k];
        const auto& wy = rows.weights[i];
        if (!edge) {
            float rowsum[6];
            for (int r = 0; r < taps; ++r) {
                float s = 0;
                if (kind == 16) {
                    // Kind 16 accumulates with fma from the first tap on, in rows and columns
                    // alike. The cubic kinds add plain products, left to right along a row but
                    // from the last row up to the first.
                    s = sample(c, n - before, m - before + r) * wx[0];
                    for (int t = 1; t < taps; ++t) s = std::fma(sample(c, n - before + t, m - before + r), wx[t], s);
                } else {
                    s = ((sample(c, n - 1, m - 1 + r) * wx[0] + sample(c, n, m - 1 + r) * wx[1]) +
                         sample(c, n + 1, m - 1 + r) * wx[2]) +
                        sample(c, n + 2, m - 1 + r) * wx[3];
                }
                rowsum[r] = s;
            }
            float v;
            if (kind == 16) {
                v = rowsum[0] * wy[0];
                for (int r = 1; r < 6; ++r) v = std::fma(rowsum[r], wy[r], v);
            } else {
                v = ((wy[3] * rowsum[3] + wy[2] * rowsum[2]) + wy[1] * rowsum[1]) + wy[0] * rowsum[0];
            }
            return inside(v);
        }
        // Edge taps clamp, and taps that land together add their weights first.
        const auto merged = [&](int64_t first, const std::vector<float>& w, int64_t last) {
            std::vector<std::pair<int64_t, float>> out;
            for (int t = 0; t < taps; ++t) {
                const int64_t at = std::clamp<int64_t>(first + t, 0, last);
                // Clamped positions never decrease, so comparing with the last entry finds every
                // duplicate. With first = -1, taps -1 and 0 both land on column 0, which gets w[0]
                // + w[1] as a single weight.
                if (!out.empty() && out.back().first == at) out.back().second += w[t];
                else out.push_back({at, w[t]});
            }
            return out;
        };
        const auto columns = merged(n - before, wx, c == 0 ? size.width - 1 : size.width / 2 - 1);
        const auto rowTaps = merged(m - before, wy, size.height - 1);
        float v = 0;
        for (const auto& [r, wr] : rowTaps) {
            float s = 0;
            for (const auto& [col, wc] : columns) s += wc * sample(c, col, r);
            v += wr * s;
        }
        return atEdge(v);
    }

    uint8_t nearest(int b, int i) const {
        const double sx = double(roi.width) / dst.width, sy = double(roi.height) / dst.height;
        // The small subtraction pulls exact whole positions down to the sample before. At scale 2,
        // pixel 1 lies at 3 and selects source pixel 2. The cast truncates toward zero, so pixel 0
        // cannot become negative.
        const auto n = [](int t, double s) { return int64_t((t + 0.5) * s - 1e-10); };
        const int64_t row = std::clamp<int64_t>(roi.y + n(i, sy), 0, size.height - 1);
        if (b % 2 == 0) return src(int(2 * std::clamp<int64_t>(roi.x + n(b / 2, sx), 0, size.width - 1)), int(row));
        // The pair of the region, both of its pixels inside the image; an image of two pixels holds none of the pairs
        // of a region at an odd x, and its own pair stands in.
        int64_t first = roi.x + 2 * n(b / 4, sx);
        while (first + 1 > size.width - 1) first -= 2;
        while (first < 0) first += 2;
        // For a two pixel image and region x 1, first goes from 1 to -1, back to 1, and is set to
        // 0 here.
        if (first + 1 > size.width - 1) first = 0;
        return src(int(2 * first + (b % 4 == 1 ? 1 : 3)), int(row));
    }
};

// Resizes random pixels with the library and compares every destination byte with the model. The
// status may be a warning, since odd widths and odd region origins are among the inputs.
void expectModel(RvxiSize size, RvxiRect roi, RvxiSize to, int kind, Shape shape = {0, 0}) {
    SCOPED_TRACE(testing::Message() << "image " << size.width << "x" << size.height << ", region " << roi.x << ","
                                    << roi.y << " " << roi.width << "x" << roi.height << " to " << to.width << "x"
                                    << to.height << ", kind " << kind);
    const Image<uint8_t> src(shape.resized(2 * size.width, size.height), 1, randomValue<uint8_t>);
    Image<uint8_t> dst(shape.resized(2 * to.width, to.height));
    const Image<uint8_t> before(dst);
    Buffer buffer(bufferSize(roi, to, kind));
    ASSERT_GE(
        rvxiResizeYCbCr422_8u_C2R(src.data(), size, src.step(), roi, dst.data(), dst.step(), to, kind, buffer.data()),
        0);
    const Model model(src, size, roi, to, kind);
    expectPixels("resized", dst, [&](int b, int y, int) -> uint8_t {
        // An odd destination width leaves its last column alone: at width 61, bytes from 120 on
        // must still hold what they held before the call.
        if (b >= 2 * (to.width & ~1)) return before(b, y);
        if (kind == 1) return model.nearest(b, y);
        const int c = b % 2 == 0 ? 0 : b % 4 == 1 ? 1 : 2;
        return model.value(c, c == 0 ? b / 2 : b / 4, y);
    });
}

TEST(ResizeYCbCr422, MatchesTheModel) {
    const struct {
        RvxiSize size;
        RvxiRect roi;
        RvxiSize to;
    } cases[] = {
        {{40, 30}, {0, 0, 40, 30}, {80, 60}},   {{40, 30}, {0, 0, 40, 30}, {26, 17}},
        {{41, 9}, {3, 2, 37, 7}, {61, 20}},     {{64, 40}, {10, 6, 30, 20}, {22, 9}},
        {{7, 5}, {2, 1, 9, 9}, {30, 11}},       {{33, 1}, {0, 0, 33, 1}, {12, 3}},
        {{50, 20}, {-6, -3, 30, 12}, {40, 24}}, {{50, 20}, {44, 15, 10, 10}, {9, 7}},
        {{200, 6}, {0, 0, 200, 6}, {48, 2}},    {{2, 5}, {1, 0, 3, 5}, {6, 5}},
        {{2, 5}, {-1, -1, 5, 4}, {8, 5}},
    };
    // Every case runs with all five kinds and with both guard placements. The regions include odd
    // and negative origins, some reaching past the right and bottom edges, a single source row,
    // and an image of just one pair.
    for (const auto& c : cases)
        for (const int kind : {1, 2, 4, 6, 16})
            for (const Guard guard : {Guard::behind, Guard::inFront})
                expectModel(c.size, c.roi, c.to, kind, {0, 0, 3, guard});
}

TEST(ResizeYCbCr422, LivesThroughRandomRegions) {
    const int kinds[] = {1, 2, 4, 6, 16};
    for (int round = 0; round < 60; ++round) {
        const RvxiSize size{randomIn<int>(2, 80), randomIn<int>(1, 40)};
        const RvxiRect roi{randomIn<int>(-10, size.width - 1), randomIn<int>(-5, size.height - 1), randomIn<int>(2, 90),
                           randomIn<int>(1, 45)};
        // A region wholly to the left of or above the image would be refused with a negative
        // status and stop the check, so such rounds are skipped. The ranges for x and y already
        // keep the start left of the right edge and above the bottom.
        if (roi.x + roi.width <= 0 || roi.y + roi.height <= 0) continue;
        const RvxiSize to{randomIn<int>(2, 90), randomIn<int>(1, 45)};
        expectModel(size, roi, to, kinds[randomIn<int>(0, 4)],
                    {0, 0, randomIn<int>(0, 4), randomIn<int>(0, 1) ? Guard::inFront : Guard::behind,
                     randomIn<int>(0, 1), randomIn<int>(0, 3) == 0});
    }
}

}  // namespace
}  // namespace rvx::test
