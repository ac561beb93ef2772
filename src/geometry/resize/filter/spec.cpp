// The filter-based resize specification: per axis a period, and for each phase a row of sinc weights and of
// coefficients of scale 512 that keep the row's sum where that keeps its symmetry.
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "base/byte_count.h"
#include "base/checks.h"
#include "base/float_scope.h"
#include "core/math/scalar.h"
#include "frame/export.h"
#include "geometry/resize/filter/spec.h"

namespace rvx::resize_filter {

Period periodOf(int32_t srcLen, int32_t dstLen) {
    uint32_t a = uint32_t(srcLen), b = uint32_t(dstLen);
    while (b != 0) {
        const uint32_t rest = a % b;
        a = b, b = rest;
    }
    Period period{int32_t(uint32_t(srcLen) / a), int32_t(uint32_t(dstLen) / a), 3};
    // The stretch of the kernel, the product and the quotient in single precision: the radius follows their rounding.
    if (srcLen > dstLen) {
        const float stretched = float(3.0f * float(period.srcPeriod)) / float(period.dstPeriod);
        period.radius = int32_t(std::min(stretched, 1.0e9f));
    }
    return period;
}

namespace {

/// The block's size: the header with its tables, and the largest work area of the resize.
ByteCount blockBytes(Size src, Size dst) {
    const Period v = periodOf(int32_t(src.height), int32_t(dst.height));
    const Period h = periodOf(int32_t(src.width), int32_t(dst.width));
    const auto tables = [](const Period& p) {
        return ByteCount(704) * p.dstPeriod +
               (ByteCount(p.dstPeriod) * (8 * int64_t{p.radius} + 19)).roundedDown(16) * 2;
    };
    return tables(v) + tables(h) + ByteCount(up16(src.height + 2 * int64_t{v.radius} + 2)) * up16(src.width) +
           ByteCount(up16(src.width + 2 * int64_t{h.radius} + 2)) * dst.height +
           ByteCount(dst.height) * up16(src.width) + 400;
}

RvxStatus checkSizes(Size src, Size dst) {
    return require(src.width >= 1 && src.height >= 1 && dst.width >= 1 && dst.height >= 1, rvxStsBadSize);
}

RvxStatus checkFilter(RvxiResizeFilterType filter) {
    return require(filter == rvxResizeFilterHann || filter == rvxResizeFilterLanczos, rvxStsNotSupported);
}

/// The first source pixel of a phase, from integers; only the quotient is in single precision.
int32_t offsetOf(int64_t phase, int64_t srcPeriod, int64_t dstPeriod) {
    const float quotient = float((2 * phase + 1) * srcPeriod - dstPeriod) / float(2 * dstPeriod);
    return int32_t(ownFloor(double(quotient)));
}

float kernelAt(AtNearest nearest, float u, RvxiResizeFilterType filter) {
    if (std::fabs(double(u)) < 1e-7) return 1.0f;
    const double whole = u, third = float(u / 3.0f);
    if (filter == rvxResizeFilterHann) {
        const double half = 0.5 * ownSinAtNearest_64f(nearest, whole);
        return float(std::fma(ownCosAtNearest_64f(nearest, third), half, half) / whole);
    }
    return float((ownSinAtNearest_64f(nearest, whole) / whole) * (ownSinAtNearest_64f(nearest, third) / third));
}

/// Sixteen running sums, then a fixed tree: the order of the sums is part of the weights.
float sumOf(const float* w, int64_t count) {
    float partial[16] = {};
    for (int64_t t = 0; t < count; ++t) partial[t % 16] += w[t];
    float m[8];
    for (int l = 0; l < 8; ++l) m[l] = partial[l] + partial[l + 8];
    return ((m[1] + m[7]) + (m[3] + m[5])) + ((m[0] + m[6]) + (m[2] + m[4]));
}

void fillWeights(AtNearest nearest, FilterAxis& axis, RvxiResizeFilterType filter) {
    const int32_t srcPeriod = axis.srcPeriod, dstPeriod = axis.dstPeriod, radius = axis.radius;
    const float step = float(srcPeriod) / float(dstPeriod), squeeze = float(dstPeriod) / float(srcPeriod);
    const bool shrinks = axis.srcLen > axis.dstLen;
    float running = axis.start;
    for (int32_t i = 0; i < dstPeriod; ++i) {
        // Hann positions accumulate the step, Lanczos positions are computed afresh.
        const float x = filter == rvxResizeFilterHann ? running : std::fma(float(i), step, axis.start);
        running = running + step;
        const int32_t offset = offsetOf(i, srcPeriod, dstPeriod);
        float* w = axis.weights[i];
        for (int32_t t = 0; t < axis.taps; ++t) {
            const float d = (float(t - radius) - x) + float(offset);
            float u = float(std::numbers::pi * double(d));
            if (shrinks) u = u * squeeze;
            w[t] = kernelAt(nearest, u, filter);
        }
        // A position short of its pixel counts by the negated sum, so drift below a pixel at or above 1 is centred.
        const float below = x - float(offset), sum = x + float(offset);
        const float distance = below >= 0 ? below : -sum;
        const bool centred = !(double(distance) > 1e-7);
        if (!centred) w[0] = 0.0f;
        axis.centred[i] = centred;
        axis.offsets[i] = offset;
        axis.sums[i] = sumOf(w, axis.taps);
    }
}

/// Adds the residue of the rounding, a step at a time, where it costs least: in effect to the largest coefficients.
struct Residue {
    const float* w;
    int32_t* c;
    int32_t step;

    float cost(int64_t t) const {
        const float changed = float(c[t] + step), e = w[t] - changed;
        return e >= 0 ? e : -(w[t] + changed);
    }
    /// The first of the cheapest below the bound, else the first.
    template <class Cost>
    int64_t cheapest(int64_t count, Cost costOf) const {
        int64_t best = 0;
        float bound = 100.0f;
        for (int64_t k = 0; k < count; ++k)
            if (const float value = costOf(k); value < bound) bound = value, best = k;
        return best;
    }
};

}  // namespace

void ownResizeFilterNormalize(FilterAxis* pAxis) {
    const FilterAxis& axis = *pAxis;
    const int64_t n = axis.taps, r = axis.radius;
    for (int32_t i = 0; i < axis.dstPeriod; ++i) {
        const float* w = axis.weights[i];
        int32_t* c = axis.coefs[i];
        int64_t excess = 512;
        for (int64_t t = 0; t < n; ++t) {
            const float v = float(512.0f * w[t]) / axis.sums[i];
            const auto magnitude = int32_t(std::trunc(std::fabs(double(v)) + 0.5));
            c[t] = v < 0 ? -magnitude : magnitude;
            excess -= c[t];
        }
        if (excess == 0) continue;
        const Residue residue{w, c, excess > 0 ? 1 : -1};
        const int32_t s = residue.step;
        // The taps from `first` on must mirror about their middle.
        const auto symmetric = [&](int64_t first) {
            for (int64_t t = 0; t < r; ++t)
                if (c[first + t] != c[n - 1 - t]) return false;
            return true;
        };
        const auto spreadByPairs = [&](int64_t first) {
            while (excess != 0) {
                const int64_t t = residue.cheapest(r, [&](int64_t k) { return residue.cost(first + k); });
                c[first + t] += s, c[n - 1 - t] += s, excess -= 2 * s;
            }
        };
        if (axis.centred[i]) {
            if (!symmetric(0)) continue;
            if (excess % 2 != 0) c[r] += s, excess -= s;
            spreadByPairs(0);
        } else if (symmetric(1)) {
            if (excess % 2 == 0) spreadByPairs(1);
        } else {
            while (excess != 0) {
                const int64_t t = 1 + residue.cheapest(n - 1, [&](int64_t k) { return residue.cost(1 + k); });
                c[t] += s, excess -= s;
            }
        }
    }
}

namespace {

RvxStatus filterGetSize(RvxiSize srcSize, RvxiSize dstSize, RvxiResizeFilterType filter, int* pSize) {
    RVX_CHECK(checkSizes(srcSize, dstSize));
    RVX_CHECK(checkFilter(filter));
    RVX_CHECK(notNull(pSize));
    // The radius behind the size is the same in every mode.
    const ByteCount bytes = roundingToNearest<blockBytes>(Size(srcSize), Size(dstSize));
    RVX_CHECK(require(bytes.fits<int>(), rvxStsSizeOverflow));
    storeValue(pSize, bytes.as<int>());
    return rvxStsNoError;
}

/// Places the tables from `cursor` on: the arrays of each axis from a multiple of 16, then the rows.
struct Layout {
    uintptr_t cursor;

    template <class T>
    T* take(int64_t count, bool aligned = false) {
        if (aligned) cursor = (cursor + 15) & ~uintptr_t{15};
        T* p = reinterpret_cast<T*>(cursor);
        cursor += count * sizeof(T);
        return p;
    }
};

FilterAxis axisOf(int32_t srcLen, int32_t dstLen) {
    const Period p = periodOf(srcLen, dstLen);
    FilterAxis axis{};
    axis.srcLen = srcLen, axis.dstLen = dstLen, axis.srcPeriod = p.srcPeriod, axis.dstPeriod = p.dstPeriod;
    axis.start = float(float(p.srcPeriod) / float(2 * int64_t{p.dstPeriod})) - 0.5f;
    axis.radius = p.radius, axis.taps = p.taps();
    return axis;
}

void takeArrays(Layout& layout, FilterAxis& axis) {
    axis.weights = layout.take<float*>(axis.dstPeriod, true);
    axis.coefs = layout.take<int32_t*>(axis.dstPeriod);
    axis.sums = layout.take<float>(axis.dstPeriod);
    axis.offsets = layout.take<int32_t>(axis.dstPeriod);
    axis.centred = layout.take<int32_t>(axis.dstPeriod);
}

template <class T>
void takeRows(Layout& layout, const FilterAxis& axis, T** rows) {
    for (int32_t i = 0; i < axis.dstPeriod; ++i) {
        rows[i] = layout.take<T>(axis.taps);
        layout.cursor = (layout.cursor + 15) & ~uintptr_t{15};
    }
}

void build(AtNearest nearest, RvxiResizeFilterSpec* pSpec, RvxiSize srcSize, RvxiSize dstSize,
           RvxiResizeFilterType filter) {
    FilterSpec spec{};
    spec.vertical = axisOf(srcSize.height, dstSize.height);
    spec.horizontal = axisOf(srcSize.width, dstSize.width);
    spec.filterType = filter, spec.reserved = 3;
    Layout layout{reinterpret_cast<uintptr_t>(specPlace(pSpec)) + sizeof(FilterSpec)};
    takeArrays(layout, spec.vertical);
    takeArrays(layout, spec.horizontal);
    takeRows(layout, spec.vertical, spec.vertical.weights);
    takeRows(layout, spec.horizontal, spec.horizontal.weights);
    takeRows(layout, spec.vertical, spec.vertical.coefs);
    takeRows(layout, spec.horizontal, spec.horizontal.coefs);
    spec.workArea = layout.take<uint8_t>(0, true);
    for (FilterAxis* axis : {&spec.vertical, &spec.horizontal}) {
        fillWeights(nearest, *axis, filter);
        ownResizeFilterNormalize(axis);
    }
    storeValue(reinterpret_cast<FilterSpec*>(specPlace(pSpec)), spec);
}

RvxStatus filterInit(RvxiResizeFilterSpec* pSpec, RvxiSize srcSize, RvxiSize dstSize, RvxiResizeFilterType filter) {
    RVX_CHECK(notNull(pSpec));
    RVX_CHECK(checkSizes(srcSize, dstSize));
    RVX_CHECK(checkFilter(filter));
    roundingToNearest<build>(pSpec, srcSize, dstSize, filter);  // fixed point, so the same in every mode
    writeTag(pSpec, tagFor(filter));
    return rvxStsNoError;
}

}  // namespace

RVX_EXPORT(rvxiResizeFilterGetSize_8u_C1R, filterGetSize);
RVX_EXPORT(rvxiResizeFilterInit_8u_C1R, filterInit);

}  // namespace rvx::resize_filter
