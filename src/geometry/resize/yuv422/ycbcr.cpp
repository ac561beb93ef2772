// The YCbCr 4:2:2 resize of a region in one call: the checks, and its four interpolations. Each interpolating path
// splits the destination into an interior, whose taps all lie in the image and which rounds in the current mode, and
// edge samples, whose taps are clamped into the image and which round halves up.
#include <algorithm>
#include <cmath>

#include "base/float_scope.h"
#include "frame/export.h"
#include "geometry/resize/lanczos.h"
#include "geometry/resize/resize.h"
#include "geometry/resize/yuv422/packed.h"

namespace rvx::yuv422 {
namespace {

constexpr RvxStatus rvxStsOddSizeMet = 35;

bool isKnown(RvxiInterpolationType kind) {
    return kind == rvxInterpNearest || kind == rvxInterpLinear || kind == rvxInterpCubic || kind == rvxInterpCubic3 ||
           kind == rvxInterpLanczos;
}

/// The work buffer of a call: three tables of positions, their fractions, and the interior's rows and weights.
int64_t bufferBytes(RvxiSize dst, RvxiInterpolationType kind) {
    const int64_t w = dst.width & ~1, h = dst.height;
    const auto up16 = [](int64_t n) { return roundUp(n, 16); };
    const auto down32 = [](int64_t n) { return n & ~int64_t{31}; };
    const int64_t base = 4 * (up16(w / 2) + up16(w) + up16(h));
    if (kind == rvxInterpNearest) return base + 64;
    if (kind == rvxInterpLinear) return 2 * base + 4 * down32(2 * w + 63) + 8 * down32(w + 31) + 64;
    const int64_t taps = kind == rvxInterpLanczos ? 6 : 4;
    return 2 * base + 8 * down32(taps * w + 32 * taps - 1) + 12 * down32(taps / 2 * w + 16 * taps - 1) +
           4 * down32(taps * h + 32 * taps - 1) + 64;
}

RvxStatus getBufSize(RvxiRect srcRoi, RvxiSize dstRoiSize, RvxiInterpolationType interpolation, int* pBufSize) {
    RVX_CHECK(require(srcRoi.width >= 2 && dstRoiSize.width >= 2 && srcRoi.height >= 1 && dstRoiSize.height >= 1,
                      rvxStsBadSize));
    RVX_CHECK(require(isKnown(interpolation), rvxStsBadInterpolation));
    RVX_CHECK(notNull(pBufSize));
    const int64_t bytes = bufferBytes(dstRoiSize, interpolation);
    RVX_CHECK(require(bytes <= INT32_MAX, rvxStsSizeOverflow));
    storeValue(pBufSize, int(bytes));
    return (srcRoi.x | srcRoi.width | dstRoiSize.width) & 1 ? rvxStsOddSizeMet : rvxStsNoError;
}

/// A call's geometry: the whole source, the clipped region, and the destination's pairs and rows.
struct Call {
    Rows<const uint8_t> src;
    Size image;
    RvxiRect roi;
    Rows<uint8_t> dst;
    int64_t pairs, rows;
    int64_t oddColumn;  ///< 1 when the destination has a last column that no pair writes
};

/// One axis of positions: the floor of each, its fraction, and, for filters of several taps, its weights.
struct Positions {
    int32_t* index;
    float* fraction;
    float* weights;
    int64_t count;
};

/// The sample of a component (0 luma, 1 Cb, 2 Cr) at column or pair `k` of source row `r`.
uint8_t sampleAt(const Call& call, int c, int64_t k, int64_t r) {
    const uint8_t* row = call.src[r];
    return c == 0 ? row[2 * k] : row[4 * k + 2 * c - 1];
}

void storeSample(const Call& call, int c, int64_t k, int64_t i, uint8_t value) {
    uint8_t* out = call.dst[i];
    (c == 0 ? out[2 * k] : out[4 * k + 2 * c - 1]) = value;
}

/// Where each component's samples end: the last luma column, and the last whole pair.
int64_t lastSampleOf(const Call& call, int c) { return c == 0 ? call.image.width - 1 : call.image.width / 2 - 1; }

/// Taps from `first`, clamped to [0, last], with the weights of taps that land together added in tap order.
struct ClampedTaps {
    int count = 0;
    int64_t index[6];
    float weight[6];

    ClampedTaps(int64_t first, int taps, const float* weights, int64_t last) {
        for (int k = 0; k < taps; ++k) {
            const int64_t at = std::clamp<int64_t>(first + k, 0, last);
            if (count > 0 && index[count - 1] == at) {
                weight[count - 1] += weights[k];
            } else {
                index[count] = at, weight[count] = weights[k];
                ++count;
            }
        }
    }
};

/// Halves round up: the double nearest 0.5000001 is added and the sum truncated.
uint8_t roundedAtEdge(float value) {
    const double v = std::trunc(double(value) + 0.5000001);
    return uint8_t(std::clamp(v, 0.0, 255.0));
}

/// Writes one edge sample of a filter of `taps` taps on each axis, its taps clamped and merged; `rows` are those of
/// its destination row.
void writeEdgeSample(const Call& call, int c, int64_t k, int64_t i, const Positions& across, const ClampedTaps& rows,
                     int taps) {
    const int before = (taps - 1) / 2;
    const ClampedTaps columns(across.index[k] - before, taps, across.weights + taps * k, lastSampleOf(call, c));
    float value = 0;
    for (int r = 0; r < rows.count; ++r) {
        float sum = 0;
        for (int t = 0; t < columns.count; ++t)
            sum += columns.weight[t] * float(sampleAt(call, c, columns.index[t], rows.index[r]));
        value += rows.weight[r] * sum;
    }
    storeSample(call, c, k, i, roundedAtEdge(value));
}

/// The interior of a path: rows [top, rows - bottom), pairs [left, pairs - right).
struct Zones {
    int64_t top = 0, bottom = 0, left = 0, right = 0;
};

/// Calls sample(component, column or pair, row) for every sample outside the interior: the luma of both pixels and
/// both chroma of each pair.
template <class Sample>
void forEachEdgeSample(const Call& call, const Zones& z, Sample sample) {
    const int64_t rows = call.rows, pairs = call.pairs;
    for (int64_t i = 0; i < rows; ++i) {
        const bool edgeRow = i < z.top || i >= rows - z.bottom;
        for (int64_t p = 0; p < pairs; ++p) {
            if (!edgeRow && p >= z.left && p < pairs - z.right) p = pairs - z.right;
            if (p >= pairs) break;
            sample(0, 2 * p, i), sample(0, 2 * p + 1, i), sample(1, p, i), sample(2, p, i);
        }
    }
}

/// Carves the tables of the three axes from the work buffer, with `taps` weights for each position.
struct Tables {
    Positions luma, chroma, rows;
};
Tables carve(const Call& call, uint8_t* pBuffer, int taps) {
    Carver buffer(pBuffer);
    const int64_t width = 2 * call.pairs;
    Tables t{};
    t.luma.count = width, t.chroma.count = call.pairs, t.rows.count = call.rows;
    t.luma.index = buffer.take<int32_t>(width, 16);
    t.chroma.index = buffer.take<int32_t>(call.pairs, 16);
    t.rows.index = buffer.take<int32_t>(call.rows, 16);
    t.luma.fraction = buffer.take<float>(width, 16);
    t.chroma.fraction = buffer.take<float>(call.pairs, 16);
    t.rows.fraction = buffer.take<float>(call.rows, 16);
    if (taps > 2) {
        t.luma.weights = buffer.take<float>(taps * width, 32);
        t.chroma.weights = buffer.take<float>(taps * call.pairs, 32);
        t.rows.weights = buffer.take<float>(taps * call.rows, 32);
    } else {
        t.luma.weights = t.luma.fraction, t.chroma.weights = t.chroma.fraction, t.rows.weights = t.rows.fraction;
    }
    return t;
}

void place(Positions& axis, int64_t i, double position) {
    const double floor = std::floor(position);
    axis.index[i] = int32_t(floor);
    axis.fraction[i] = float(position - floor);
}

/// Six Lanczos-3 weights for each fraction, for the taps -2 to +3: the kernel's samples at steps of 0.01, each
/// interpolated without fusing, then divided by their sum. The sums add the taps in fixed orders, one for each fraction
/// of a pair and one for a last odd fraction.
void ownLanczos3Weights(const float* pFractions, int64_t count, float* pWeights) {
    const auto& samples = resize::kLanczosSamples<3, 100>;
    constexpr int kOrders[3][6] = {{1, 2, 3, 0, 5, 4}, {0, 1, 3, 4, 5, 2}, {0, 1, 3, 2, 4, 5}};
    for (int64_t i = 0; i < count; ++i) {
        const float first = -pFractions[i] - 2.0f;
        float raw[6];
        for (int k = 0; k < 6; ++k) {
            const float u = std::min(std::fabs(first + float(k)), 3.0f) * 100.0f;
            const auto j = int(u);
            raw[k] = (u - float(j)) * (samples[j + 1] - samples[j]) + samples[j];
        }
        const int* order = kOrders[i + 1 == count && count % 2 ? 2 : i % 2];
        float sum = 0;
        for (int k = 0; k < 6; ++k) sum += raw[order[k]];
        for (int k = 0; k < 6; ++k) pWeights[6 * i + k] = raw[k] / sum;
    }
}

// The sums of the interior of the cubic path, in their fixed order: products rounded, added in tap order across and
// from the last tap down.
struct CubicOrder {
    RVX_INLINE static auto across(auto value, auto weight) {
        return ((value(0) * weight(0) + value(1) * weight(1)) + value(2) * weight(2)) + value(3) * weight(3);
    }
    RVX_INLINE static auto down(auto row, auto weight) {
        return ((weight(3) * row(3) + weight(2) * row(2)) + weight(1) * row(1)) + weight(0) * row(0);
    }
};
struct LanczosOrder {
    template <class Value, class Weight>
    RVX_INLINE static auto chain(Value value, Weight weight) {
        auto sum = value(0) * weight(0);
        simd::unroll<5>([&](auto k) RVX_INLINE_LAMBDA { sum = simd::fma(value(k + 1), weight(k + 1), sum); });
        return sum;
    }
    RVX_INLINE static auto across(auto value, auto weight) { return chain(value, weight); }
    RVX_INLINE static auto down(auto row, auto weight) { return chain(row, weight); }
};
template <int Shift>
using PackedCubic = PackedConvolution<4, CubicOrder, Shift>;
template <int Shift>
using PackedLanczos = PackedConvolution<6, LanczosOrder, Shift>;

/// Runs the interior of a path with the tables of the whole destination.
template <template <int> class Filter>
void resizeInterior(const Call& call, const Tables& t, const Zones& z, int64_t taps) {
    const int64_t top = z.top, left = z.left, pairs = call.pairs - z.left - z.right,
                  rows = call.rows - z.top - z.bottom;
    if (pairs <= 0 || rows <= 0) return;
    const int64_t k = taps > 2 ? taps : 1;
    const TileTables tables{t.rows.index + top,
                            t.luma.index + 2 * left,
                            t.chroma.index + left,
                            t.rows.weights + k * top,
                            t.luma.weights + k * 2 * left,
                            t.chroma.weights + k * left,
                            k};
    const Rows<uint8_t> dst = call.dst.from(4 * left, top);
    resizePacked<Filter>(rowsOf<uint16_t>(call.src.origin, call.src.step), rowsOf<uint16_t>(dst.origin, dst.step),
                         pairs, rows, tables, call.image, false);
}

// The linear path.

/// The sample of one component at positions with floors n, m and fractions f, g, its taps clamped.
float linearSample(const Call& call, int c, int64_t n, float f, int64_t m, float g) {
    const int64_t last = lastSampleOf(call, c), lastRow = call.image.height - 1;
    const int64_t n0 = std::clamp<int64_t>(n, 0, last), n1 = std::clamp<int64_t>(n + 1, 0, last);
    const int64_t m0 = std::clamp<int64_t>(m, 0, lastRow), m1 = std::clamp<int64_t>(m + 1, 0, lastRow);
    const auto s = [&](int64_t k, int64_t r) { return float(sampleAt(call, c, k, r)); };
    const float top = std::fma(s(n1, m0) - s(n0, m0), f, s(n0, m0));
    if (m0 == m1) return top;
    if (n0 == n1) return std::fma(s(n0, m1) - s(n0, m0), g, s(n0, m0));
    const float difference = std::fma(s(n1, m1) - s(n0, m1), f, s(n0, m1) - top);
    return std::fma(difference, g, top);
}

RVX_OUT_OF_LINE void linearPath(const Call& call, uint8_t* pBuffer) {
    Tables t = carve(call, pBuffer, 2);
    const int64_t width = 2 * call.pairs, pairs = call.pairs, x = call.roi.x & ~1;
    const int64_t evenWidth = call.image.width & ~int64_t{1}, lastPair = call.image.width / 2 - 1;
    const double sx = double(call.roi.width & ~1) / double(width), sy = double(call.roi.height) / double(call.rows);
    Zones z;
    for (int64_t i = 0; i < call.rows; ++i) {
        const double v = std::fma(i + 0.5, sy, call.roi.y - 0.5);
        place(t.rows, i, v);
        z.top += v < 0, z.bottom += v >= double(call.image.height - 1);
    }
    int64_t chromaLeft = 0, chromaRight = 0;
    for (int64_t j = 0; j < width; ++j) {
        // The first half rounds the product before the sum, the second fuses them.
        const double product = (j + 0.5) * sx;
        const double u = j < pairs ? product + (double(x) - 0.5) : std::fma(j + 0.5, sx, double(x) - 0.5);
        place(t.luma, j, u);
        if (j < pairs) {
            const double c = product + (double(x / 2) - 0.5);
            place(t.chroma, j, c);
            z.left += u < 0, chromaLeft += c < 0, chromaRight += c >= double(lastPair);
        } else {
            z.right += u >= double(evenWidth - 1);
        }
    }
    // The luma counts bound chroma too; chroma's own keep every interior tap inside the whole pairs.
    z.left = std::max(z.left, chromaLeft), z.right = std::max(z.right, chromaRight);
    forEachEdgeSample(call, z, [&](int c, int64_t k, int64_t i) {
        const Positions& across = c == 0 ? t.luma : t.chroma;
        const float value =
            linearSample(call, c, across.index[k], across.fraction[k], t.rows.index[i], t.rows.fraction[i]);
        storeSample(call, c, k, i, roundedAtEdge(value));
    });
    resizeInterior<PackedLinear>(call, t, z, 2);
}

/// The cubic (4 taps) and Lanczos (6 taps) paths: where they place positions, and the zones of their taps.
template <template <int> class Filter, int Taps>
void convolutionPath(const Call& call, uint8_t* pBuffer, RvxiInterpolationType kind) {
    Tables t = carve(call, pBuffer, Taps);
    const int64_t width = 2 * call.pairs, pairs = call.pairs, x = call.roi.x & ~1;
    const double evenWidth = double(call.image.width & ~int64_t{1}), wholePairs = double(call.image.width / 2);
    const double height = double(call.image.height);
    const double sx = double(call.roi.width & ~1) / double(width), sy = double(call.roi.height) / double(call.rows);
    // The taps reach kBefore samples before a position's floor and kBefore + 1 after it.
    constexpr int kBefore = (Taps - 1) / 2;
    const auto at = [&](int64_t i, double scale, double start) {
        return Taps == 4 ? start + (i + 0.5) * scale : ((i + 0.5) * scale - 0.5) + (start + 0.5);
    };
    Zones z;
    int64_t lumaLeft = 0, lumaRight = 0, chromaLeft = 0, chromaRight = 0;
    for (int64_t i = 0; i < call.rows; ++i) {
        const double y = at(i, sy, call.roi.y - 0.5);
        place(t.rows, i, y);
        z.top += y < kBefore, z.bottom += y >= height - (kBefore + 1);
    }
    for (int64_t i = 0; i < width; ++i) {
        const double position = at(i, sx, double(x) - 0.5);
        place(t.luma, i, position);
        lumaLeft += position < kBefore, lumaRight += position >= evenWidth - (kBefore + 1);
    }
    for (int64_t p = 0; p < pairs; ++p) {
        const double position = at(p, sx, double(x / 2) - 0.5);
        place(t.chroma, p, position);
        chromaLeft += position < kBefore, chromaRight += position >= wholePairs - (kBefore + 1);
    }
    z.left = std::min(pairs, std::max(chromaLeft, std::min(pairs, lumaLeft)));
    z.right = std::min(pairs, std::max(chromaRight, std::min(pairs, lumaRight)));
    for (Positions* axis : {&t.luma, &t.chroma, &t.rows}) {
        if constexpr (Taps == 6) ownLanczos3Weights(axis->fraction, axis->count, axis->weights);
        else
            resize::ownCubicWeights(
                axis->fraction, axis->count,
                kind == rvxInterpCubic ? resize::FixedCubic::lagrange : resize::FixedCubic::catmullRom, axis->weights);
    }
    // The row taps of the row at hand, worked out once for its samples.
    int64_t row = -1;
    ClampedTaps rowTaps(0, 0, nullptr, 0);
    forEachEdgeSample(call, z, [&](int c, int64_t k, int64_t i) {
        if (i != row)
            row = i,
            rowTaps = ClampedTaps(t.rows.index[i] - kBefore, Taps, t.rows.weights + Taps * i, call.image.height - 1);
        writeEdgeSample(call, c, k, i, c == 0 ? t.luma : t.chroma, rowTaps, Taps);
    });
    resizeInterior<Filter>(call, t, z, Taps);
}

/// The nearest path: the positions of the region itself, clamped into the image.
void nearestPath(const Call& call, uint8_t* pBuffer) {
    Tables t = carve(call, pBuffer, 2);
    const int64_t width = 2 * call.pairs, x = call.roi.x, y = call.roi.y;
    const double sx = double(call.roi.width) / double(width + call.oddColumn);
    const double sy = double(call.roi.height) / double(call.rows);
    // An image of two pixels holds none of the pairs of a region at an odd x whole: its own pair stands in, counted
    // from the pixel before the region's first. Otherwise pairs are counted from the region's first pixel.
    const int64_t origin = call.image.width == 2 ? x & ~int64_t{1} : x;
    // A position exactly between two pixels goes to the lower one.
    const auto nearest = [](int64_t i, double scale) { return int64_t((i + 0.5) * scale - 1e-10); };
    for (int64_t i = 0; i < call.rows; ++i)
        t.rows.index[i] = int32_t(std::clamp<int64_t>(nearest(i, sy), -y, call.image.height - 1 - y));
    for (int64_t j = 0; j < width; ++j)
        t.luma.index[j] = int32_t(std::clamp<int64_t>(x + nearest(j, sx), 0, call.image.width - 1) - origin);
    // Pair m is the pixels 2m and 2m + 1 from the origin, both inside the image.
    const auto halfDown = [](int64_t n) { return n >= 0 ? n / 2 : -((1 - n) / 2); };
    const int64_t lastPair = halfDown(call.image.width - 2 - origin), firstPair = -halfDown(origin);
    for (int64_t p = 0; p < call.pairs; ++p)
        t.chroma.index[p] = int32_t(std::clamp<int64_t>(nearest(p, sx), firstPair, lastPair));
    const TileTables tables{t.rows.index, t.luma.index, t.chroma.index};
    const Rows<const uint8_t> region = call.src.from(2 * origin, y);
    resizePacked<PackedNearest>(rowsOf<uint16_t>(region.origin, region.step),
                                rowsOf<uint16_t>(call.dst.origin, call.dst.step), call.pairs, call.rows, tables,
                                call.image, false);
}

RvxStatus resizeYCbCr422(const Rvx8u* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, Rvx8u* pDst, int dstStep,
                         RvxiSize dstRoiSize, RvxiInterpolationType interpolation, Rvx8u* pBuffer) {
    RVX_CHECK(notNull(pSrc, pDst, pBuffer));
    RVX_CHECK(require(srcSize.width >= 2 && srcRoi.width >= 2 && dstRoiSize.width >= 2 && srcSize.height >= 1 &&
                          srcRoi.height >= 1 && dstRoiSize.height >= 1,
                      rvxStsBadSize));
    RVX_CHECK(require(isKnown(interpolation), rvxStsBadInterpolation));
    if (srcRoi.x >= srcSize.width || srcRoi.y >= srcSize.height || int64_t{srcRoi.x} + srcRoi.width <= 0 ||
        int64_t{srcRoi.y} + srcRoi.height <= 0)
        return rvxStsNoIntersection;
    RvxiRect roi = srcRoi;
    roi.width = std::min(roi.width, srcSize.width - roi.x);
    roi.height = std::min(roi.height, srcSize.height - roi.y);
    const Call call{Rows{pSrc, int64_t{srcStep}},
                    srcSize,
                    roi,
                    Rows{pDst, int64_t{dstStep}},
                    dstRoiSize.width / 2,
                    dstRoiSize.height,
                    dstRoiSize.width & 1};
    switch (interpolation) {
    case rvxInterpNearest: nearestPath(call, pBuffer); break;
    case rvxInterpLinear: {
        const FloatScope underflowMasked(mxcsr::kUnderflowMask, mxcsr::kUnderflowMask, mxcsr::kUnderflowFlag);
        linearPath(call, pBuffer);
        break;
    }
    case rvxInterpLanczos: convolutionPath<PackedLanczos, 6>(call, pBuffer, interpolation); break;
    default: convolutionPath<PackedCubic, 4>(call, pBuffer, interpolation);
    }
    return (roi.x | srcSize.width | roi.width | dstRoiSize.width) & 1 ? rvxStsOddSizeMet : rvxStsNoError;
}

}  // namespace

RVX_EXPORT(rvxiResizeYCbCr422GetBufSize, getBufSize);
RVX_EXPORT(rvxiResizeYCbCr422_8u_C2R, resizeYCbCr422);

}  // namespace rvx::yuv422
