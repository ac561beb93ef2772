// The built-in rows of the short horizontal ratios: coefficients of scale 256 for the taps 1 to 2R of each phase,
// worked out when the library is built from the same sinc weights as the specification's rows.
#pragma once

#include <array>
#include <cstdint>
#include <numbers>

namespace rvx::resize_filter {

namespace detail {

/// Sine and cosine of the few arguments below, in double. No built-in row lies near a rounding boundary (the closest
/// raw value is 0.00009 from one), so their last bits play no part.
constexpr double sineOf(double x) {
    constexpr double kTwoPi = 2 * std::numbers::pi;
    const double turns = x / kTwoPi;
    x -= kTwoPi * double(int64_t(turns < 0 ? turns - 0.5 : turns + 0.5));
    double term = x, sum = x;
    for (int k = 1; k < 30; ++k) {
        term *= -x * x / double((2 * k) * (2 * k + 1));
        sum += term;
    }
    return sum;
}
constexpr double cosineOf(double x) { return sineOf(x + std::numbers::pi / 2); }

constexpr double kernelAt(double u, int filter) {
    if (u > -1e-7 && u < 1e-7) return 1.0;
    const double sinc = sineOf(u) / u, third = u / 3;
    return filter == 0 ? sinc * (1 + cosineOf(third)) / 2 : sinc * sineOf(third) / third;
}

constexpr int64_t floorOf(double x) {
    const auto t = int64_t(x);
    return double(t) > x ? t - 1 : t;
}

constexpr int radiusOf(int srcPeriod, int dstPeriod) {
    return srcPeriod > dstPeriod ? int(3.0 * srcPeriod / dstPeriod) : 3;
}

}  // namespace detail

inline constexpr int kMostPhases = 16, kMostTaps = 30;

/// A ratio whose horizontal pass has built-in rows for the pixels of whole steps.
struct BuiltInRatio {
    int srcPeriod, dstPeriod;
    int step;  ///< Destination pixels of one step: the rows cover the row's width rounded down to a multiple of it.
};

inline constexpr BuiltInRatio kBuiltInRatios[] = {
    // enlargements
    {10, 11, 11},
    {9, 16, 16},
    {8, 9, 9},
    {8, 15, 15},
    {7, 10, 10},
    {4, 9, 9},
    {5, 6, 12},
    {4, 5, 10},
    {3, 4, 16},
    {3, 5, 10},
    {3, 8, 16},
    {2, 3, 12},
    {2, 5, 10},
    {1, 2, 16},
    {1, 3, 12},
    {1, 4, 16},
    {1, 5, 10},
    // reductions
    {2, 1, 8},
    {3, 1, 4},
    {4, 1, 4},
    {5, 1, 4},
    {4, 3, 12},
    {5, 3, 12},
    {8, 3, 6},
    {11, 10, 10},
    {16, 9, 9},
    {9, 8, 16},
    {15, 8, 8},
    {10, 7, 7},
    {6, 5, 10},
    {5, 4, 16},
    {9, 4, 8},
    {3, 2, 8},
    {5, 2, 8}};

/// The rows of one ratio and filter type: row i holds b_i[1..2R].
struct BuiltInRows {
    int srcPeriod = 0, dstPeriod = 0, radius = 0, step = 0;
    std::array<int32_t, kMostPhases> offsets{};
    std::array<std::array<int16_t, kMostTaps>, kMostPhases> rows{};
};

/// 256 w / sum w, rounded half away from zero, with the residue placed by a fixed rule: a row that is not symmetric
/// adds it to its largest entry; a symmetric row between two pixels splits it between its middle entries; a symmetric
/// row on a pixel gives an odd residue to its centre and splits an even one between the largest pair beside it.
constexpr BuiltInRows builtInRowsOf(BuiltInRatio ratio, int filter) {
    BuiltInRows table;
    const int a = ratio.srcPeriod, b = ratio.dstPeriod, r = detail::radiusOf(a, b), n = 2 * r;
    table.srcPeriod = a, table.dstPeriod = b, table.radius = r, table.step = ratio.step;
    for (int i = 0; i < b; ++i) {
        const int64_t offset = detail::floorOf(double((2 * i + 1) * a - b) / double(2 * b));
        const double x = double(2 * i + 1) * a / (2.0 * b) - 0.5;
        const bool centred = x == double(offset);
        double w[kMostTaps] = {}, sum = 0;
        for (int t = 1; t <= n; ++t) {
            double u = std::numbers::pi * ((t - r) - x + double(offset));
            if (a > b) u = u * b / a;
            w[t - 1] = detail::kernelAt(u, filter);
            sum += w[t - 1];
        }
        auto& q = table.rows[i];
        int residue = 256;
        for (int t = 0; t < n; ++t) {
            const double v = 256 * w[t] / sum;
            q[t] = int16_t(v < 0 ? -int(-v + 0.5) : int(v + 0.5));
            residue -= q[t];
        }
        int largest = 0;
        for (int t = 1; t < n; ++t)
            if (q[t] > q[largest]) largest = t;
        // Entry k of the row weighs tap k + 1; a row on a pixel is centred on tap r.
        bool symmetric = true;
        if (centred) {
            for (int j = 1; j < r; ++j) symmetric = symmetric && q[r - 1 - j] == q[r - 1 + j];
        } else {
            for (int t = 0; t < r; ++t) symmetric = symmetric && q[t] == q[n - 1 - t];
        }
        if (!symmetric) {
            q[largest] = int16_t(q[largest] + residue);
        } else if (!centred) {
            q[r - 1] = int16_t(q[r - 1] + residue / 2), q[r] = int16_t(q[r] + residue / 2);
        } else if (residue % 2 != 0) {
            q[r - 1] = int16_t(q[r - 1] + residue);
        } else if (residue != 0) {
            int j = 1;
            for (int k = 2; k < r; ++k)
                if (q[r - 1 + k] > q[r - 1 + j]) j = k;
            q[r - 1 - j] = int16_t(q[r - 1 - j] + residue / 2), q[r - 1 + j] = int16_t(q[r - 1 + j] + residue / 2);
        }
        table.offsets[i] = int32_t(offset);
    }
    return table;
}

inline constexpr auto kBuiltInRows = [] {
    std::array<std::array<BuiltInRows, std::size(kBuiltInRatios)>, 2> tables{};
    for (int filter = 0; filter < 2; ++filter)
        for (size_t k = 0; k < std::size(kBuiltInRatios); ++k)
            tables[filter][k] = builtInRowsOf(kBuiltInRatios[k], filter);
    return tables;
}();

/// The built-in rows of a ratio, or null.
constexpr const BuiltInRows* builtInRowsFor(int64_t srcPeriod, int64_t dstPeriod, int filter) {
    for (const BuiltInRows& rows : kBuiltInRows[filter != 0])
        if (rows.srcPeriod == srcPeriod && rows.dstPeriod == dstPeriod) return &rows;
    return nullptr;
}

}  // namespace rvx::resize_filter
