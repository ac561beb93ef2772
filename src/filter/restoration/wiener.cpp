// The adaptive Wiener filter: local means and variances from running window sums, then each pixel pulled toward its
// mean by the share of the variance that the noise explains.
#include <rvxip/restoration.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "base/checks.h"
#include "base/layout.h"
#include "base/rounding.h"
#include "core/copy/regions.h"
#include "core/rows/color_sums.h"
#include "filter/restoration/row_mean.h"
#include "frame/export.h"
#include "simd/simd.h"
#include "stats/reduce/reduce.h"

namespace rvx {
namespace {

using simd::Vec;
constexpr float kEpsilon = 0x1p-23F;

/// What the element type decides: the sums, and the squared value range K with the float nearest 1 / K.
template <class T>
struct Element {
    using Sum = float;
    using Square = float;
};
template <>
struct Element<Rvx8u> {
    using Sum = int32_t;
    using Square = int64_t;  ///< Exact for every mask.
    static constexpr float kRange = 65025.0F, kInverse = std::bit_cast<float>(0x37810182U);
};
template <>
struct Element<Rvx16s> : Element<float> {
    static constexpr float kRange = 4294836224.0F, kInverse = std::bit_cast<float>(0x2F800100U);
};

/// The orders in which a given level becomes a noise power, with the mask's sides w and h as floats.
enum class PowerOrder { hKwl, lKwh, wlhK, wKhl, whKl, lwhK };

constexpr PowerOrder powerOrder(int channels, int colors, bool isFloat) {
    if (channels == 1) return PowerOrder::hKwl;
    if (colors == 3) return isFloat ? (channels == 3 ? PowerOrder::wlhK : PowerOrder::lwhK) : PowerOrder::lKwh;
    return isFloat ? PowerOrder::whKl : PowerOrder::wKhl;
}

float noisePower(PowerOrder order, float level, float k, float w, float h) {
    switch (order) {
    case PowerOrder::hKwl: return ((h * k) * w) * level;
    case PowerOrder::lKwh: return ((level * k) * w) * h;
    case PowerOrder::wlhK: return ((w * level) * h) * k;
    case PowerOrder::wKhl: return ((w * k) * h) * level;
    case PowerOrder::whKl: return ((w * h) * k) * level;
    case PowerOrder::lwhK: return ((level * w) * h) * k;
    }
    return 0;
}

/// Cells of one row of statistics: elements of the ROI row, rounded as the buffer's size is.
int64_t rowCells(Size roi, int64_t maskWidth, int channels) {
    return ((channels == 1 ? roi.width + maskWidth : roi.width * channels) + 6) & ~int64_t{3};
}

/// Vectors of 16 elements whose lanes each take the value of their channel: one, or three for three channels.
template <int Channels>
struct ByChannel {
    static constexpr int kPeriod = Channels == 3 ? 3 : 1;
    Vec<float> v[kPeriod];

    explicit ByChannel(const float* values) {
        for (int p = 0; p < kPeriod; ++p)
            v[p] = simd::generate<float>([&](int i) { return values[(16 * p + i) % Channels]; });
    }
};

/// Calls block(e, count, phase) for the elements of [0, length), 16 at a time, `phase` naming the channel pattern.
template <int Channels, class F>
RVX_INLINE void forEachCells(int64_t length, F&& block) {
    constexpr int kPeriod = ByChannel<Channels>::kPeriod;
    for (int64_t e = 0; e < length; e += 16 * kPeriod)
        simd::unroll<kPeriod>([&](auto p) RVX_INLINE_LAMBDA {
            const int64_t at = e + 16 * decltype(p)::value;
            if (at + 16 <= length) block(at, simd::whole, p);
            else if (at < length) block(at, length - at, p);
        });
}

/// 8u squares fit 32 bits for windows of up to 33,025 pixels, and take 64 beyond.
template <class T, class Layout, class Square = typename Element<T>::Square>
struct Wiener {
    static constexpr int kN = Layout::kChannels, kColors = Layout::kColors;
    using Sum = typename Element<T>::Sum;
    static constexpr bool kExact = std::is_integral_v<Sum>;

    // The arguments of the call.
    const T* src;
    int64_t srcStep;
    T* dst;
    int64_t dstStep;
    Size roi;
    int64_t mw, mh;
    float invArea;
    // The work buffer: a row of variances, of sums and of sums of squares.
    float* variances;
    Sum* sums;
    Square* squares;
    float* spare;  ///< Behind float squares: a row that the float update uses.
    uintptr_t varianceSlots;  ///< Where the variances of even rows are averaged as lying, and odd rows 4n bytes on.
    int64_t slotBytes;

    int64_t elements() const { return kN * roi.width; }

    /// The window's top-left element for row y, and its rows.
    const T* corner(int64_t y, Point anchor) const {
        return addBytes(src, (y - (mh - 1 - anchor.y)) * srcStep) - (mw - 1 - anchor.x) * kN;
    }
    static float value(const T* p) { return float(loadValue(p)); }

    /// The sums of row 0, of the first pixel's elements (the first four of one channel) directly, then along the row.
    void firstRow(const T* origin) const {
        const int64_t count = elements(), direct = kN == 1 ? std::min<int64_t>(4, count) : kN;
        for (int64_t e = 0; e < direct; ++e) {
            Sum s = 0;
            Square q = 0;
            for (int64_t r = 0; r < mh; ++r)
                for (int64_t k = 0; k < mw; ++k) {
                    const T x = loadValue(addBytes(origin, r * srcStep) + e + kN * k);
                    s += Sum(x);
                    q += square(x);
                }
            storeValue(sums + e, s);
            storeValue(squares + e, q);
        }
        for (int64_t e = direct; e < count; ++e) {
            Sum d = 0;
            Square dq = 0;
            for (int64_t r = 0; r < mh; ++r) {
                const T* row = addBytes(origin, r * srcStep);
                const T leaving = loadValue(row + e - kN), entering = loadValue(row + e - kN + kN * mw);
                d += Sum(entering) - Sum(leaving);
                dq += square(entering) - square(leaving);
            }
            storeValue(sums + e, Sum(loadValue(sums + e - kN) + d));
            storeValue(squares + e, Square(loadValue(squares + e - kN) + dq));
        }
    }
    static Square square(T x) {
        if constexpr (kExact) return Square(int32_t(x) * int32_t(x));
        else return float(x) * float(x);
    }

    /// From the sums of row y to those of row y + 1: the top row of the window leaves and row mh below it enters.
    void nextRow(const T* top) const {
        const T* bottom = addBytes(top, mh * srcStep);
        if constexpr (kExact) nextRowExact(top, bottom);
        else if (kN == 1 && mw == 3) nextRowByColumns<3>(top, bottom);
        else if (kN == 1 && mw == 5) nextRowByColumns<5>(top, bottom);
        else nextRowAlong(top, bottom);
    }

    /// Integers add in any order: each element takes the differences of its own window's columns, two columns at a
    /// time as pair products in 16-bit lanes, since b² - t² = (b - t)(b + t) and every factor fits.
    void nextRowExact(const T* top, const T* bottom) const {
        using Pairs = Vec<int16_t, 32>;
        const Pairs ones = 1, firsts = simd::generate<int16_t, 32>([](int i) { return i % 2 == 0; });
        // 8192 pairs of columns keep a 32-bit sum of squares below 2^31; wider windows flush it into 64 bits.
        constexpr int64_t kFlush = 2 * 8192;
        forEachCells<1>(elements(), [&](int64_t e, auto count, auto) RVX_INLINE_LAMBDA {
            Vec<int32_t> d = 0, g = 0;
            Vec<int64_t, 16> wide = 0;
            int64_t k = 0;
            for (; k + 1 < mw; k += 2) {
                const Pairs b = simd::loadPairs<16>(bottom + e + kN * k, kN, count);
                const Pairs t = simd::loadPairs<16>(top + e + kN * k, kN, count);
                d = simd::addDotPairs(d, b - t, ones);
                g = simd::addDotPairs(g, b - t, b + t);
                if constexpr (sizeof(Square) == 8)
                    if ((k + 2) % kFlush == 0) wide += simd::convert<int64_t>(g), g = 0;
            }
            if (k < mw) {
                const Pairs b = simd::loadPairs<16>(bottom + e + kN * k, 0, count);
                const Pairs t = simd::loadPairs<16>(top + e + kN * k, 0, count);
                d = simd::addDotPairs(d, b - t, firsts);
                g = simd::addDotPairs(g, b - t, (b + t) * firsts);
            }
            simd::store(sums + e, simd::load(sums + e, count) + d, count);
            if constexpr (sizeof(Square) == 4) simd::store(squares + e, simd::load(squares + e, count) + g, count);
            else
                simd::store(squares + e, simd::load<16>(squares + e, count) + (wide + simd::convert<int64_t>(g)),
                            count);
        });
    }

    /// One-channel windows of 3 or 5 columns add the column differences of their own window, in a fixed grouping.
    template <int MW>
    void nextRowByColumns(const T* top, const T* bottom) const {
        forEachCells<1>(roi.width, [&](int64_t e, auto count, auto) RVX_INLINE_LAMBDA {
            Vec<float> d[MW], g[MW];
            simd::unroll<MW>([&](auto k) RVX_INLINE_LAMBDA {
                const auto b = simd::loadAs<float>(bottom + e + k, count), t = simd::loadAs<float>(top + e + k, count);
                d[k] = b - t;
                g[k] = b * b - t * t;
            });
            const auto s = simd::load(sums + e, count), q = simd::load(squares + e, count);
            if constexpr (MW == 3) {
                simd::store(sums + e, (d[0] + d[1]) + (d[2] + s), count);
                simd::store(squares + e, (g[0] + g[1]) + (g[2] + q), count);
            } else {
                simd::store(sums + e, (s + d[4]) + ((d[0] + d[1]) + (d[2] + d[3])), count);
                simd::store(squares + e, (q + g[4]) + ((g[0] + g[1]) + (g[2] + g[3])), count);
            }
        });
    }

    /// Otherwise a difference runs along the row, one for each channel, and is updated pixel by pixel: a serial chain
    /// whose order callers see.
    /// The increments come first, in vectors: those of the sums in the spare row behind the squares, those of the
    /// squares in the row of variances, which the row's filtering has used.
    void nextRowAlong(const T* top, const T* bottom) const {
        float *stepS = spare, *stepQ = variances;
        forEachCells<1>(kN * (roi.width - 1), [&](int64_t e, auto count, auto) RVX_INLINE_LAMBDA {
            const auto t0 = simd::loadAs<float>(top + e, count), t1 = simd::loadAs<float>(top + e + kN * mw, count);
            const auto b0 = simd::loadAs<float>(bottom + e, count);
            const auto b1 = simd::loadAs<float>(bottom + e + kN * mw, count);
            simd::store(stepS + e, ((t0 - t1) + b1) - b0, count);
            simd::store(stepQ + e, (b1 * b1 - b0 * b0) - (t1 * t1 - t0 * t0), count);
        });
        float delta[kN] = {}, deltaSquares[kN] = {};
        for (int c = 0; c < kN; ++c)
            for (int64_t k = 0; k < mw; ++k) {
                const float b = value(bottom + kN * k + c), t = value(top + kN * k + c);
                delta[c] += b - t;
                deltaSquares[c] += b * b - t * t;
            }
        // The chains stay in registers: the rows are local and none of them aliases the others.
        float *s = sums, *q = squares;
        const int64_t last = kN * (roi.width - 1);
        for (int64_t e = 0;; e += kN) {
            simd::unroll<kN>([&](auto c) RVX_INLINE_LAMBDA {
                s[e + c] += delta[c];
                q[e + c] += deltaSquares[c];
            });
            if (e == last) break;
            simd::unroll<kN>([&](auto c) RVX_INLINE_LAMBDA {
                delta[c] += stepS[e + c];
                deltaSquares[c] += stepQ[e + c];
            });
        }
    }

    Vec<float> sumAt(int64_t e, auto count) const {
        if constexpr (kExact) return simd::convert<float>(simd::load(sums + e, count));
        else return simd::load(sums + e, count);
    }
    Vec<float> squareAt(int64_t e, auto count) const {
        if constexpr (std::is_same_v<Square, int32_t>) {
            return simd::convert<float>(simd::load(squares + e, count));
        } else if constexpr (kExact) {
            // Exact in a double below 2^52, so rounded once to a float.
            const auto q = simd::load<16>(squares + e, count);
            const auto d = simd::bitCast<double>(q | int64_t{0x4330000000000000}) - 0x1p52;
            return simd::convert<float>(d);
        } else {
            return simd::load(squares + e, count);
        }
    }

    /// V = max(Q - (S * S) / A, floor), where a NaN gives the floor.
    void variancesOfRow(const float* floors) const {
        const ByChannel<kN> floor(floors);
        forEachCells<kN>(elements(), [&](int64_t e, auto count, auto p) RVX_INLINE_LAMBDA {
            const auto s = sumAt(e, count);
            simd::store(variances + e, simd::max(squareAt(e, count) - (s * s) * invArea, floor.v[p]), count);
        });
    }

    /// The statistics of row y, and the sums of the next row.
    void statistics(int64_t y, Point anchor, const float* floors) const {
        const T* origin = corner(y, anchor);
        if (y == 0) firstRow(origin);
        variancesOfRow(floors);
    }
    void advance(int64_t y, Point anchor) const {
        if (y + 1 < roi.height) nextRow(corner(y, anchor));
    }

    /// The elements from which the row is filtered in blocks, with a reciprocal; the others divide.
    int64_t blockElements() const {
        const int64_t w = roi.width;
        if (kN == 4) return kN * w;
        if (w < 8) return 0;
        return kN * (kN == 1 ? w - w % 8 : w - w % 4);
    }

    /// Filters a row, rounding integer results as the caller's mode `rounding` does.
    void filterRow(int64_t y, const float* noise, simd::Rounding rounding) const {
        using simd::Rounding;
        if (rounding == Rounding::down) filterRowRounded<Rounding::down>(y, noise);
        else if (rounding == Rounding::up) filterRowRounded<Rounding::up>(y, noise);
        else if (rounding == Rounding::towardZero) filterRowRounded<Rounding::towardZero>(y, noise);
        else filterRowRounded<Rounding::current>(y, noise);
    }

    template <simd::Rounding R>
    void filterRowRounded(int64_t y, const float* noise) const {
        const T* s = addBytes(src, y * srcStep);
        T* d = addBytes(dst, y * dstStep);
        const ByChannel<kN> power(noise);
        const int64_t blocks = blockElements();
        constexpr bool kUnrefined = std::is_same_v<T, Rvx8u> && kN == 3;
        forEachCells<kN>(elements(), [&](int64_t e, auto count, auto p) RVX_INLINE_LAMBDA {
            const Vec<float> n = power.v[p], v = simd::load(variances + e, count);
            const Vec<float> m = sumAt(e, count) * invArea, x = simd::loadAs<float>(s + e, count);
            Vec<float> out;
            const auto divided = [&] { return m + (x - m) * ((v - n) / v); };
            const auto reciprocal = [&] {
                const Vec<float> e0 = 1.0F / v;
                if constexpr (kUnrefined) return x + ((m - x) * n) * e0;
                const Vec<float> e1 = (e0 + e0) - (v * e0) * e0;
                return m + ((v - n) * e1) * (x - m);
            };
            if (e + 16 <= blocks) out = reciprocal();
            else if (e >= blocks) out = divided();
            else out = simd::select(simd::iota<int32_t>() < int32_t(blocks - e), reciprocal(), divided());
            store<R>(d + e, out, count);
        });
    }

    template <simd::Rounding R>
    RVX_INLINE static void store(T* p, Vec<float> out, auto count) {
        constexpr auto kAlpha = [] { return simd::generate<int32_t>([](int i) { return i % 4 == 3; }); };
        if constexpr (std::is_same_v<T, float>) {
            if constexpr (Layout::kKeepsAlpha) out = simd::select(kAlpha() != 0, simd::load(p, count), out);
            simd::store(p, out, count);
        } else {
            auto rounded = simd::toInt32<R>(out);
            if constexpr (Layout::kKeepsAlpha)
                rounded = simd::select(kAlpha() != 0, simd::loadAs<int32_t>(p, count), rounded);
            simd::storeAs(p, rounded, count);
        }
    }
};

/// The means of each colour over one row of variances, added to `totals`.
template <class Layout>
void addRowMeans(const float* row, int64_t width, uintptr_t address, double* totals) {
    if constexpr (Layout::kChannels == 1) {
        totals[0] += double(meanOfSum(ownsSum_32f(row, width, rvxHintFast, address), width));
    } else if constexpr (Layout::kKeepsAlpha) {
        double means[3];
        ownMean_32f_AC4(row, 0, {width, 1}, means, rvxHintFast);
        for (int c = 0; c < 3; ++c) totals[c] += means[c];
    } else {
        const auto means = stats::means<Layout::kChannels>(Rows<const float>{row, 0}, {width, 1}, rvxHintFast);
        for (int c = 0; c < Layout::kChannels; ++c) totals[c] += means[c];
    }
}

/// `rounding` is the caller's mode, in which integer results are rounded; everything else runs to nearest.
template <class T, class Layout>
RvxStatus filterWienerToNearest(const T* pSrc, int srcStep, T* pDst, int dstStep, RvxiSize dstRoiSize,
                                RvxiSize maskSize, RvxiPoint anchor, float* noise, Rvx8u* pBuffer,
                                simd::Rounding rounding) {
    constexpr int kN = Layout::kChannels, kColors = Layout::kColors;
    RVX_CHECK(notNull(pSrc, pDst, noise, pBuffer));
    RVX_CHECK(notEmpty(dstRoiSize));
    RVX_CHECK(require(maskSize.width >= 2 && maskSize.height >= 2, rvxStsBadMaskSize));
    RVX_CHECK(require(anchor.x >= 0 && anchor.x < maskSize.width && anchor.y >= 0 && anchor.y < maskSize.height,
                      rvxStsBadAnchor));
    RVX_CHECK(positiveSteps(srcStep, dstStep));
    float levels[kColors];
    for (int c = 0; c < kColors; ++c) {
        levels[c] = loadValue(noise + c);
        // A NaN level has no meaning: it is refused with the levels out of range.
        RVX_CHECK(require(levels[c] >= 0 && levels[c] < 1, rvxStsBadNoiseLevel));
    }

    const auto run = [&]<class Square>(Square) {
        using W = Wiener<T, Layout, Square>;
        const Size roi = dstRoiSize;
        const int64_t mw = maskSize.width, mh = maskSize.height, cells = rowCells(roi, mw, kN);
        uint8_t* aligned = pBuffer + (-reinterpret_cast<uintptr_t>(pBuffer) & 15);
        const W w = {.src = pSrc,
                     .srcStep = srcStep,
                     .dst = pDst,
                     .dstStep = dstStep,
                     .roi = roi,
                     .mw = mw,
                     .mh = mh,
                     .invArea = 1.0F / float(mw * mh),
                     .variances = reinterpret_cast<float*>(aligned),
                     .sums = reinterpret_cast<typename W::Sum*>(aligned + 4 * cells),
                     .squares = reinterpret_cast<Square*>(aligned + 8 * cells),
                     .spare = reinterpret_cast<float*>(aligned + 12 * cells),
                     .varianceSlots = reinterpret_cast<uintptr_t>(aligned) + 8 * cells,
                     .slotBytes = 4 * cells};
        const Point at = anchor;

        float range;
        if constexpr (std::is_same_v<T, float>) {
            // Over the whole region that the windows read, alpha included unless it is kept.
            const Rows<const float> region = {w.corner(0, at), srcStep};
            const Size size = {roi.width + mw - 1, roi.height + mh - 1};
            float low, high;
            if constexpr (Layout::kKeepsAlpha) {
                const auto [minima, maxima] = stats::minimaAndMaxima<4>(region, size);
                low = std::min(std::min(minima[0], minima[1]), minima[2]);
                high = std::max(std::max(maxima[0], maxima[1]), maxima[2]);
            } else {
                const auto [minima, maxima] = stats::minimaAndMaxima<1>(region, {kN * size.width, size.height});
                low = minima[0], high = maxima[0];
            }
            range = (high - low) * (high - low);
        } else {
            range = Element<T>::kRange;
        }

        float power[4] = {};  // the floor of V for each channel; the fourth of AC4 repeats the third
        const bool estimate = std::any_of(levels, levels + kColors, [](float l) { return std::abs(l) < kEpsilon; });
        if (estimate) {
            double totals[4] = {};
            for (int64_t y = 0; y < roi.height; ++y) {
                w.statistics(y, at, power);
                addRowMeans<Layout>(w.variances, roi.width, w.varianceSlots + (y & 1) * w.slotBytes, totals);
                w.advance(y, at);
            }
            for (int c = 0; c < kColors; ++c) {
                const float m = float(totals[c] / double(roi.height));
                power[c] = m;
                float written;
                if constexpr (std::is_same_v<T, float>) written = range == 0 ? 0.0F : (w.invArea * m) / range;
                else written = (w.invArea * Element<T>::kInverse) * m;
                storeValue(noise + c, written);
            }
        } else {
            constexpr PowerOrder kOrder = powerOrder(kN, kColors, std::is_same_v<T, float>);
            for (int c = 0; c < kColors; ++c) power[c] = noisePower(kOrder, levels[c], range, float(mw), float(mh));
        }
        if constexpr (Layout::kKeepsAlpha) power[3] = power[2];

        if (std::any_of(power, power + kColors, [](float p) { return kEpsilon > p; })) {
            copyRegion({pSrc, srcStep}, {pDst, dstStep}, roi, kFormat<T, Layout>);
            return rvxStsNoError;
        }
        for (int64_t y = 0; y < roi.height; ++y) {
            w.statistics(y, at, power);
            w.filterRow(y, power, rounding);
            w.advance(y, at);
        }
        return rvxStsNoError;
    };
    if constexpr (!std::is_same_v<T, Rvx8u>) return run(float{});
    else if (int64_t{maskSize.width} * maskSize.height <= 33025) return run(int32_t{});
    else return run(int64_t{});
}

/// Only the rounding of integer results follows the caller's mode: the sums, statistics and noise estimate are the same
/// in every mode.
template <class T, class Layout>
RvxStatus filterWiener(const T* pSrc, int srcStep, T* pDst, int dstStep, RvxiSize dstRoiSize, RvxiSize maskSize,
                       RvxiPoint anchor, float* noise, Rvx8u* pBuffer) {
    return roundingToNearestFrom<filterWienerToNearest<T, Layout>>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize,
                                                                   anchor, noise, pBuffer);
}

RvxStatus filterWienerGetBufferSize(RvxiSize dstRoiSize, RvxiSize maskSize, int nChannels, int* pBufferSize) {
    RVX_CHECK(notNull(pBufferSize));
    RVX_CHECK(notEmpty(dstRoiSize));
    RVX_CHECK(require(nChannels == 1 || nChannels == 3 || nChannels == 4, rvxStsBadChannelCount));
    RVX_CHECK(require(maskSize.width >= 2 && maskSize.height >= 2, rvxStsBadMaskSize));
    const int64_t bytes = 16 * rowCells(dstRoiSize, maskSize.width, nChannels) + 15;
    RVX_CHECK(require(bytes <= INT32_MAX, rvxStsSizeOverflow));
    *pBufferSize = int(bytes);
    return rvxStsNoError;
}

}  // namespace
}  // namespace rvx

RVX_EXPORT(rvxiFilterWienerGetBufferSize, rvx::filterWienerGetBufferSize);
RVX_EXPORT(rvxiFilterWiener_8u_C1R, rvx::filterWiener<Rvx8u, rvx::C1>);
RVX_EXPORT(rvxiFilterWiener_8u_C3R, rvx::filterWiener<Rvx8u, rvx::C3>);
RVX_EXPORT(rvxiFilterWiener_8u_C4R, rvx::filterWiener<Rvx8u, rvx::C4>);
RVX_EXPORT(rvxiFilterWiener_8u_AC4R, rvx::filterWiener<Rvx8u, rvx::AC4>);
RVX_EXPORT(rvxiFilterWiener_16s_C1R, rvx::filterWiener<Rvx16s, rvx::C1>);
RVX_EXPORT(rvxiFilterWiener_16s_C3R, rvx::filterWiener<Rvx16s, rvx::C3>);
RVX_EXPORT(rvxiFilterWiener_16s_C4R, rvx::filterWiener<Rvx16s, rvx::C4>);
RVX_EXPORT(rvxiFilterWiener_16s_AC4R, rvx::filterWiener<Rvx16s, rvx::AC4>);
RVX_EXPORT(rvxiFilterWiener_32f_C1R, rvx::filterWiener<Rvx32f, rvx::C1>);
RVX_EXPORT(rvxiFilterWiener_32f_C3R, rvx::filterWiener<Rvx32f, rvx::C3>);
RVX_EXPORT(rvxiFilterWiener_32f_C4R, rvx::filterWiener<Rvx32f, rvx::C4>);
RVX_EXPORT(rvxiFilterWiener_32f_AC4R, rvx::filterWiener<Rvx32f, rvx::AC4>);
