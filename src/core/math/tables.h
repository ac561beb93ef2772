// The tables of the math routines, each computed at compile time from its rule. They are variable
// templates or functions, so that a source file pays only for those that it uses.
#pragma once

#include <array>
#include <cstdint>

#include "core/math/exact.h"

namespace rvx::math {

template <int Size, class Rule>
consteval auto tabulate(Rule rule) {
    std::array<decltype(rule(0)), Size> table{};
    for (int i = 0; i < Size; ++i) table[i] = rule(i);
    return table;
}

/// A number as the sum of a leading part and a small remainder.
template <class T>
struct Split {
    T hi, lo;
};

constexpr Split<double> splitAt(const Exact& value, double hi) { return {hi, (value - hi).rounded()}; }

// ---- Logarithms ----

inline constexpr float kLn2 = floatOf(0x3F317218);
/// The leading part is short enough for its product with any exponent to be exact.
inline constexpr Split<float> kShortLn2 = {floatOf(0x3F317200), floatOf(0x35BFBE8E)};

/// atanh(1/n), or atan(1/n) when `alternating`.
constexpr Exact oddSeriesOfReciprocal(uint64_t n, bool alternating) {
    Exact sum, power = Exact(1) / n;
    for (uint64_t k = 1; !power.isZero(); k += 2) {
        sum = sum + power / k;
        power = (alternating ? -power : power) / (n * n);
    }
    return sum;
}

/// ln((n + 1) / n).
constexpr Exact lnOfStep(uint64_t n) { return oddSeriesOfReciprocal(2 * n + 1, false) * 2; }

/// -ln(c) for the 129 values c = (128 + i) / 256 from 1/2 to 1.
constexpr std::array<Exact, 129> minusLnOfGrid() {
    std::array<Exact, 129> table{};
    for (int i = 127; i >= 0; --i) table[i] = table[i + 1] + lnOfStep(128 + i);
    return table;
}

/// ln x for x = 2^e / c: the leading parts are multiples of 2^-41, so e * ln 2 adds to them exactly.
consteval auto makeLnTable() {
    return tabulate<129>(
        [minusLn = minusLnOfGrid()](int i) { return splitAt(minusLn[i], minusLn[i].nearestMultiple(-41)); });
}

/// ln 2 - ln(1 + k/32), with leading parts that are multiples of 2^-15.
consteval auto makeLnTable_32f() {
    return tabulate<32>([minusLn = minusLnOfGrid()](int k) {
        const double hi = minusLn[4 * k].nearestMultiple(-15);
        return Split<float>{float(hi), (minusLn[4 * k] - hi).roundedToFloat()};
    });
}

struct Log2Entry {
    double reciprocal;  // 1 / (1 + i/128) on the grid of 1/256
    Split<double> log2;  // -log2(reciprocal); the leading part is a multiple of 2^-40
};

consteval auto makeLog2Table() {
    const auto minusLn = minusLnOfGrid();
    Exact log2OfE = 1.5;
    for (int step = 0; step < 6; ++step) log2OfE = log2OfE * (2 - minusLn[0] * log2OfE);
    return tabulate<128>([&](int i) {
        // The last entry serves arguments just below a power of two, whose logarithm must cancel exactly.
        const int units = i == 127 ? 128 : (2 * 256 * 128 / (128 + i) + 1) / 2;
        const Exact log2 = minusLn[units - 128] * log2OfE;
        return Log2Entry{units / 256.0, splitAt(log2, log2.nearestMultiple(-40))};
    });
}

// ---- Powers of two ----

/// 2^(j/Size) for j below Size, each passed through `entryOf`.
template <int Size, class EntryOf>
consteval auto tabulatePowersOfTwo(EntryOf entryOf) {
    const Exact exponent = lnOfStep(1) / Size;
    Exact root, term = 1;
    for (int k = 1; !term.isZero(); ++k) {
        root = root + term;
        term = term * exponent / k;
    }
    Exact power = 1;
    return tabulate<Size>([&](int) {
        const auto entry = entryOf(power);
        power = power * root;
        return entry;
    });
}

/// The `lo` of value = hi * (1 + lo), for a `hi` in [1, 2).
constexpr Exact relativeRemainder(const Exact& value, double hi) { return (value - hi) * 0x1p52 / significandOf(hi); }

template <int Size>
constexpr auto kPowersOfTwo = tabulatePowersOfTwo<Size>([](const Exact& power) { return power.rounded(); });

/// 2^(j/Size) = hi * (1 + lo), with `hi` rounded to nearest or toward zero.
template <int Size, bool Truncated = false>
constexpr auto kSplitPowersOfTwo = tabulatePowersOfTwo<Size>([](const Exact& power) {
    const double hi = Truncated ? power.truncated() : power.rounded();
    return Split<double>{hi, relativeRemainder(power, hi).rounded()};
});

template <int Size>
constexpr auto kSplitPowersOfTwo_32f = tabulatePowersOfTwo<Size>([](const Exact& power) {
    const float hi = power.roundedToFloat();
    return Split<float>{hi, relativeRemainder(power, hi).roundedToFloat()};
});

// ---- Sines and cosines ----

/// The sine and cosine of 2 pi j / Size for j below Size, each pair passed through `entryOf`.
template <int Size, class EntryOf>
consteval auto tabulateTurn(EntryOf entryOf) {
    const Exact pi = oddSeriesOfReciprocal(5, true) * 16 - oddSeriesOfReciprocal(239, true) * 4;
    const Exact angle = pi / (Size / 2);
    Exact stepSin, stepCos, term = 1;
    for (int k = 1; !term.isZero(); k += 2) {
        stepCos = stepCos + term;
        term = term * angle / k;
        stepSin = stepSin + term;
        term = -term * angle / (k + 1);
    }
    std::array<decltype(entryOf(pi, pi)), Size> table{};
    Exact sin, cos = 1;
    for (int j = 0; j < Size / 4; ++j) {
        table[j] = entryOf(sin, cos);
        table[j + Size / 4] = entryOf(cos, -sin);
        table[j + Size / 2] = entryOf(-sin, -cos);
        table[j + Size / 4 * 3] = entryOf(-cos, sin);
        const Exact nextSin = sin * stepCos + cos * stepSin;
        cos = cos * stepCos - sin * stepSin;
        sin = nextSin;
    }
    return table;
}

/// sin(2 pi j / Size); the cosine lies a quarter of the table further on.
template <int Size>
constexpr auto kSplitSines = tabulateTurn<Size>([](const Exact& sin, const Exact&) {
    return splitAt(sin, sin.rounded());
});

/// A function and its derivative at one point. The leading part of the slope is a power of two, so
/// that its product with a small step is exact.
template <class T>
struct Tangent {
    Split<T> value, slope;
};

consteval auto makeSinTable_32f() {
    return tabulateTurn<256>([](const Exact& sin, const Exact& cos) {
        // Rounding to one bit steps up at 1.5; the factor moves that point just below the square root of 2.
        const double slope = (cos * 1.061).rounded(1);
        const float value = sin.roundedToFloat();
        return Tangent<float>{{value, (sin - value).roundedToFloat()}, {float(slope), (cos - slope).roundedToFloat()}};
    });
}

consteval auto makeCosTable_64f() {
    return tabulateTurn<512>([](const Exact& sin, const Exact& cos) {
        const Split<double> value = splitAt(cos, cos.rounded());
        return Tangent<double>{{value.hi, doubleOf(bitsOf(value.lo) >> 29 << 29)}, splitAt(-sin, (-sin).rounded(1))};
    });
}

// ---- The binary expansion of 2/pi ----

inline constexpr uint64_t kTwoOverPiExpansion[] = {
    0xA2F9836E4E441529, 0xFC2757D1F534DDC0, 0xDB6295993C439041, 0xFE5163ABDEBBC561, 0xB7246E3A424DD2E0,
    0x06492EEA09D1921C, 0xFE1DEB1CB129A73E, 0xE88235F52EBB4484, 0xE99C7026B45F7E41, 0x3991D639835339F4,
    0x9C845F8BBDF9283B, 0x1FF897FFDE05980F, 0xEF2F118B5A0A6D1F, 0x6D367ECF27CB09B7, 0x4F463F669E5FEA2D,
    0x7527BAC7EBE5F17B, 0x3D0739F78A5292EA, 0x6BFB5FB11F8D5D08, 0x56033046FC7B6BAB};

/// floor(2/pi * 2^shift) mod 2^32, for a shift of at most 1216: enough for the largest double.
constexpr uint32_t ownTwoOverPiBits(int shift) {
    if (shift <= 0) return 0;
    const int word = (shift - 1) / 64, taken = shift - 64 * word;
    const uint64_t before = word > 0 && taken < 32 ? kTwoOverPiExpansion[word - 1] << taken : 0;
    return uint32_t(before | kTwoOverPiExpansion[word] >> (64 - taken));
}

}  // namespace rvx::math
