#include "filter/restoration/row_mean.h"

#include <algorithm>
#include <array>

#include "base/checks.h"
#include "base/rows.h"
#include "simd/simd.h"

namespace rvx {
namespace {

template <class T, size_t N>
using Lanes = std::array<T, N>;

/// Element k of each group of N from `from` on goes to lane k, widened first where the lanes are doubles.
template <class T, size_t N>
void addGroups(Lanes<T, N>& lanes, const float* p, int64_t from, int64_t end) {
    for (int64_t j = from; j < end; ++j) lanes[size_t(j - from) % N] += T(loadValue(p + j));
}

/// 64 double partial sums: eight accumulators of eight lanes, one for each group of eight elements of a block of 64.
double accurateSum(const float* p, int64_t len, uintptr_t address) {
    Lanes<double, 8> acc[8] = {};
    int64_t i = 0;
    if (address % 4 == 0) {
        i = address % 64 ? std::min<int64_t>((64 - int64_t(address % 64)) / 4, len) : 0;
        addGroups(acc[0], p, 0, i);
        if (len - i >= 64) {
            for (; i + 64 <= len; i += 64)
                for (int a = 0; a < 8; ++a) addGroups(acc[a], p, i + 8 * a, i + 8 * a + 8);
            for (int l = 0; l < 8; ++l)
                acc[0][l] = ((acc[0][l] + acc[1][l]) + (acc[2][l] + acc[3][l])) +
                            ((acc[4][l] + acc[5][l]) + (acc[6][l] + acc[7][l]));
        }
    }
    addGroups(acc[0], p, i, len);
    const auto& L = acc[0];
    return ((L[2] + L[6]) + (L[1] + L[5])) + ((L[3] + L[7]) + (L[0] + L[4]));
}

/// The eight lanes of a pair of accumulators that hold 16 lanes: the low ones first.
Lanes<float, 8> lowPlusHigh(simd::Vec<float> v) {
    const simd::Spilled<float, 16> lanes(v);
    Lanes<float, 8> sum;
    for (int l = 0; l < 8; ++l) sum[l] = lanes[8 + l] + lanes[l];
    return sum;
}

void addToFour(Lanes<double, 4>& d, const Lanes<float, 8>& acc) {
    for (int l = 0; l < 4; ++l) d[l] += double(acc[l]) + double(acc[l + 4]);
}

/// Single-precision partial sums: four accumulators of eight lanes over groups of 32, folded into doubles every 8192
/// elements. A vector of 16 lanes holds the first and second accumulator, another the third and fourth.
double fastSum(const float* p, int64_t len, uintptr_t address) {
    using V = simd::Vec<float>;
    Lanes<double, 4> d = {};
    int64_t i = 0;
    if (address % 32) {
        float head = 0;
        for (const int64_t end = std::min<int64_t>(8 - int64_t(address % 32) / 4, len); i < end; ++i)
            head += loadValue(p + i);
        d[0] = head;
    }
    const auto groupsOf32 = [&](int64_t end) {
        V a = 0, b = 0;
        for (; i + 32 <= end; i += 32) {
            a += simd::load(p + i);
            b += simd::load(p + i + 16);
        }
        return a + b;  // (first + third) and (second + fourth)
    };
    for (; len - i >= 8192;) {
        const V pair = groupsOf32(i + 8192);
        const simd::Spilled<float, 16> lanes(pair);
        Lanes<float, 8> acc;
        for (int l = 0; l < 8; ++l) acc[l] = lanes[l] + lanes[8 + l];
        addToFour(d, acc);
    }
    const int64_t rest = len - i;
    V pair = groupsOf32(len);
    if (rest & 16) {
        pair += simd::load(p + i);
        i += 16;
    }
    Lanes<float, 8> acc = lowPlusHigh(pair);
    for (const int bits : {8, 4, 2, 1})
        if (rest & bits) {
            for (int l = 0; l < bits; ++l) acc[l] += loadValue(p + i + l);
            i += bits;
        }
    addToFour(d, acc);
    return (d[0] + d[1]) + (d[2] + d[3]);
}

}  // namespace

double ownsSum_32f(const float* pSrc, int64_t len, RvxHint hint, uintptr_t address) {
    const double sum =
        hint == rvxHintFast && address % 4 == 0 ? fastSum(pSrc, len, address) : accurateSum(pSrc, len, address);
    return double(float(sum));
}

double ownsSum_32f(const float* pSrc, int64_t len, RvxHint hint) {
    return ownsSum_32f(pSrc, len, hint, reinterpret_cast<uintptr_t>(pSrc));
}

RvxStatus ownsMean_32f(const float* pSrc, int64_t len, float* pMean, RvxHint hint) {
    RVX_CHECK(notNull(pSrc, pMean));
    RVX_CHECK(require(len >= 1, rvxStsBadSize));
    storeValue(pMean, meanOfSum(ownsSum_32f(pSrc, len, hint), len));
    return rvxStsNoError;
}

}  // namespace rvx
