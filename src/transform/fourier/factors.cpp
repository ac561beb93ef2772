/*
 * Splits a transform length into the radices of its butterfly stages and works out the memory that
 * such a plan takes. Complex lengths are first looked up among fixed factorisations; the rest, and
 * real ones, go through trial division. The penultimate radix and the domain then decide the kind
 * of plan, and plans other than Mix16 have their radices reordered. A length that can't be split
 * may leave radices behind, so callers must go by the kind and not the count. The sizes depend on
 * the final order of the radices.
 */
#include "transform/fourier/factors.h"

#include "transform/fourier/kernels.h"

namespace rvx::fourier {
namespace {

/// Complex lengths whose radices are given; each length is the product of its row.
constexpr uint8_t kTunedRadices[][4] = {
    {3, 8},       {3, 9},      {4, 7},       {5, 6},      {6, 6},      {5, 8},       {7, 6},       {6, 8},
    {10, 5},      {9, 6},      {7, 8},       {10, 6},     {7, 9},      {6, 11},      {10, 7},      {9, 8},
    {5, 16},      {14, 6},     {11, 8},      {10, 9},     {6, 16},     {7, 14},      {4, 5, 5},    {15, 7},
    {9, 12},      {7, 16},     {15, 8},      {14, 9},     {6, 23},     {10, 14},     {6, 3, 8},    {10, 16},
    {14, 12},     {6, 29},     {11, 16},     {15, 12},    {12, 16},    {13, 16},     {15, 14},     {3, 9, 8},
    {14, 16},     {15, 16},    {5, 10, 5},   {4, 9, 7},   {15, 17},    {6, 3, 16},   {5, 4, 16},   {7, 3, 16},
    {5, 9, 8},    {6, 8, 8},   {5, 5, 16},   {6, 9, 8},   {11, 5, 8},  {7, 8, 8},    {3, 8, 19},   {6, 10, 8},
    {5, 5, 4, 5}, {7, 9, 8},   {8, 5, 16},   {16, 41},    {15, 3, 16}, {6, 9, 16},   {15, 8, 8},   {5, 5, 5, 8},
    {12, 13, 8},  {16, 5, 16}, {2, 9, 9, 9}, {12, 9, 16}, {8, 15, 16}, {5, 7, 7, 8}, {6, 6, 9, 9}, {7, 7, 12, 7},
};

void append(Factors& factors, int radix) { factors.radices[factors.count++] = radix; }

bool takeTuned(Factors& factors, int length) {
    for (const auto& row : kTunedRadices) {
        // Rows of fewer than four radices end in zeros, so {4, 5, 5} stops at the third and
        // matches 100. Nothing is appended without a match, which lets trial division start from
        // an empty list.
        const uint8_t* const end = std::find(row, row + 4, 0);
        int product = 1;
        std::for_each(row, end, [&](int radix) { product *= radix; });
        if (product != length) continue;
        std::for_each(row, end, [&](int radix) { append(factors, radix); });
        return true;
    }
    return false;
}

/// A 2, the 4s, the odd divisors below 50, and then the prime that is left, if it is small enough.
bool takeByTrial(Factors& factors, int length, bool mergeSix) {
    const int twos = __builtin_ctz(unsigned(length));
    if (twos % 2 == 1) append(factors, 2);
    for (int i = 0; i < twos / 2; ++i) append(factors, 4);
    int rest = length >> twos;
    // The divisor stays put after a hit, so repeated factors are found: 27 gives 3, 3 and a rest
    // of 3. As its square never exceeds the rest, the rest can't drop to 1 here.
    for (int divisor = 3; divisor * divisor <= rest;) {
        if (rest % divisor != 0) {
            if ((divisor += 2) > 50) return false;
            continue;
        }
        rest /= divisor;
        // A lone 2 absorbs the first 3: 90 gives 6, 3, 5 instead of 2, 3, 3, 5.
        if (mergeSix && divisor == 3 && factors.count == 1 && factors.radices[0] == 2) factors.radices[0] = 6;
        else append(factors, divisor);
    }
    // An empty list means an odd prime, which has no plan. Success therefore leaves at least two
    // radices, as factorise relies on when it reads the last but one.
    if (factors.count == 0 || rest > (length % 4 == 0 ? kLargestRadix : 50)) return false;
    append(factors, rest);
    return true;
}

/// MixPrime starts with as much of the power of two as one butterfly holds.
void moveEvenFactorFirst(Factors& factors) {
    int* const radices = factors.radices;
    if (radices[1] == 4) {
        radices[0] *= 4;
        // The old count marks the end of the copy and is then lowered. For 96, radices 2, 4, 4, 3
        // become 8, 4, 3, and the swap below makes them 3, 4, 8, with the 8 at span 1.
        std::copy(radices + 2, radices + factors.count--, radices + 1);
    }
    if (radices[0] % 2 == 0) std::swap(radices[0], radices[factors.count - 1]);
}

}  // namespace

Factors factorise(Domain domain, int length, bool realOdd) {
    const bool complex = domain == Domain::complex;
    Factors factors;
    if (!(complex && takeTuned(factors, length)) && !takeByTrial(factors, length, !complex)) return factors;
    if (complex && factors.radices[factors.count - 2] <= kLargestOwnRadix) {
        factors.kind = PlanKind::mix16;
    } else {
        factors.kind = realOdd ? PlanKind::realMix : PlanKind::mixPrime;
        moveEvenFactorFirst(factors);
    }
    return factors;
}

// These sizes are part of the interface. They leave room for padded twiddles, matrices and an index table, and so for
// the smaller tables that are built.
Sizes Factors::sizes(int64_t length) const {
    const bool mix16 = kind == PlanKind::mix16;
    int64_t bytes = 0, scratch = 0, span = length, batch = 1, tabled = 0;
    for (int k = 0; k < count; ++k) {
        const int64_t radix = radices[k], merged = span;
        span /= radix;
        if (radix % 2 == 1 && radix >= (mix16 ? 7 : 15)) {
            // A matrix is counted again only when the large odd radix changes: 7, 7, 12, 7 counts
            // one, as the 12 leaves `tabled` alone.
            if (radix != tabled) bytes += Sizes::aligned(mix16 ? 8 * radix * (radix + 2) : 16 * radix);
            tabled = radix;
            scratch = std::max(scratch, !mix16 && span % 4 == 0 ? 4 * radix : radix);
        }
        if (k <= count - 2) bytes += mix16 ? radix * Sizes::aligned(8 * span) : Sizes::aligned(8 * merged);
        // The index table covers the radices before the last two, starting over at a stage above
        // 2000 values. Radices 5, 7, 7, 8 give 35 entries; 7, 7, 12, 7 start at 4116 and give 7.
        if (k < count - 2) batch = merged > 2000 ? 1 : batch * radix;
    }
    return {bytes + Sizes::aligned(4 * batch), 0, 8 * (length + scratch) + 128};
}

}  // namespace rvx::fourier
