// Power-of-two columns of one colour eight at a time, one in each complex lane of the vectors, by the steps that
// transform one line: the columns are neither gathered nor transposed, and each gets the values of its line
// transformed alone.
#include <algorithm>
#include <cstring>

#include "base/streaming.h"
#include "transform/dct/engine.h"
#include "transform/fourier/columns.h"
#include "transform/fourier/real_lanes.h"

namespace rvx::dct {
namespace {

using fourier::broadcast, fourier::Cv, fourier::Direction, fourier::RealLanes, fourier::swapParts;
constexpr int64_t kGroup = kColumnsInLanes;

/// Where the groups of pixel columns lie in each row, for pixels of P floats. Down a congested image the groups of each
/// band are scrambled, each row in its own way, so that the rows of a group spread over many cache sets. Scrambling
/// twice restores the order.
template <int P>
struct Groups {
    static constexpr int64_t kBand = 32, kFloats = kGroup * P;
    int64_t scrambled;  ///< how many of the first groups

    RVX_INLINE float* at(Rows<float> image, int64_t group, int64_t y) const {
        return image[y] + (group < scrambled ? group ^ (y & (kBand - 1)) : group) * kFloats;
    }

    void scramble(Rows<float> image, int64_t height) const {
        float held[kFloats];
        for (int64_t y = 0; y < height; ++y)
            for (int64_t group = 0; group < scrambled; ++group) {
                const int64_t other = group ^ (y & (kBand - 1));
                if (other <= group) continue;
                float* const a = image[y] + group * kFloats;
                float* const b = image[y] + other * kFloats;
                std::memcpy(held, a, sizeof held), std::memcpy(a, b, sizeof held), std::memcpy(b, held, sizeof held);
            }
    }
};

/// How many values ahead the rows are fetched.
constexpr int64_t kAhead = 12;

/// The rows of v[2j] and v[2j + 1] in a column of n reordered as v[m] = x[2m], v[n - 1 - m] = x[2m + 1].
struct PairRows {
    int64_t first, second;
};
RVX_INLINE PairRows pairRows(int64_t n, int64_t j) {
    return 4 * j < n ? PairRows{4 * j, 4 * j + 2} : PairRows{2 * n - 1 - 4 * j, 2 * n - 3 - 4 * j};
}

/// One colour of up to eight pixels of P floats in two rows, as the two parts of values, and back.
template <int P>
RVX_INLINE Cv loadParts(const float* first, const float* second, int64_t count) {
    return simd::shuffle<16>(simd::join(simd::loadStrided<P>(first, count), simd::loadStrided<P>(second, count)),
                             [](int i) { return i / 2 + i % 2 * 16; });
}
template <int P>
RVX_INLINE void storeParts(float* first, float* second, Cv v, int64_t count) {
    simd::storeStrided<P>(first, simd::shuffle(v, [](int i) { return i % 8 * 2; }), count);
    simd::storeStrided<P>(second, simd::shuffle(v, [](int i) { return i % 8 * 2 + 1; }), count);
}

/// One colour of the columns of one group, each row where the groups put it.
template <int P>
struct Group {
    Rows<float> image;
    Groups<P> groups;
    int64_t index, count;
    int colour;

    RVX_INLINE float* operator[](int64_t y) const { return groups.at(image, index, y) + colour; }
    RVX_INLINE void prefetch(int64_t y) const { simd::prefetch((*this)[y]); }
};

template <int P>
void forward(const RvxDctSpec1D& spec, Group<P> column, Cv* lanes) {
    const RealLanes transform(*spec.pFftSpec, Direction::forward);
    const int64_t n = spec.len, half = n / 2, count = column.count;
    transform.run(lanes, [&](int64_t j) RVX_INLINE_LAMBDA {
        const PairRows rows = pairRows(n, j), ahead = pairRows(n, heldWithin(j + kAhead, half));
        column.prefetch(ahead.first), column.prefetch(ahead.second);
        return loadParts<P>(column[rows.first], column[rows.second], count);
    });
    // Bin k = (R, I) gives rows N - k and k: b R + a I and b I - a R, with (a, b) the twiddle of k.
    const Rvx32fc* const t = spec.pTwiddle;
    const auto store = [&](int64_t k, Cv bin) RVX_INLINE_LAMBDA {
        const Cv rotated = fma(swapParts(bin * t[k].re), broadcast({1, -1}), bin * t[k].im);
        storeParts<P>(column[n - k], column[k], rotated, count);
    };
    for (int64_t k = 1; 2 * k <= half; ++k) {
        const int64_t a = heldWithin(k + kAhead, half / 2 + 1);
        for (const int64_t row : {a, n - a, half - a, half + a}) column.prefetch(row);
        const auto bins = transform.binPair(lanes, k);
        store(k, bins[0]);
        if (2 * k < half) store(half - k, bins[1]);
    }
    storeParts<P>(column[0], column[half], transform.edgeBins(lanes) * t[0].re, count);
}

template <int P>
void inverse(const RvxDctSpec1D& spec, Group<P> column, Cv* lanes) {
    const RealLanes transform(*spec.pFftSpec, Direction::inverse);
    const int64_t n = spec.len, half = n / 2, count = column.count;
    const Rvx32fc* const t = spec.pTwiddle;
    // Bin k from rows N - k and k: (b X[N - k] - a X[k], b X[k] + a X[N - k]).
    const auto bin = [&](int64_t k) RVX_INLINE_LAMBDA {
        const Cv x = loadParts<P>(column[n - k], column[k], count);
        return fma(swapParts(x) * t[k].re, broadcast({-1, 1}), x * t[k].im);
    };
    // Values k and N / 2 - k from the four rows k, N - k, N / 2 - k and N / 2 + k, each read once.
    transform.runInAnyOrder(lanes, [&](auto put) RVX_INLINE_LAMBDA {
        put(0, transform.mergedEdges(loadParts<P>(column[0], column[half], count) * t[0].re));
        for (int64_t k = 1; 2 * k <= half; ++k) {
            const int64_t a = heldWithin(k + kAhead, half / 2 + 1);
            for (const int64_t row : {a, n - a, half - a, half + a}) column.prefetch(row);
            const auto values = transform.mergedPair(k, bin(k), bin(half - k));
            if (2 * k < half) put(k, values[0]);
            put(half - k, values[1]);
        }
    });
    for (int64_t j = 0; j < half; ++j) {
        const PairRows rows = pairRows(n, j), ahead = pairRows(n, heldWithin(j + kAhead, half));
        column.prefetch(ahead.first), column.prefetch(ahead.second);
        storeParts<P>(column[rows.first], column[rows.second], transform.result(lanes, j), count);
    }
}

}  // namespace

bool runsColumnsInLanes(const RvxDctSpec1D& spec) { return spec.isPow2 && RealLanes::serves(*spec.pFftSpec); }

template <int P>
void ownDctColumnsInLanes_32f(Direction direction, const RvxDctSpec1D& spec, Rows<float> image, int64_t width,
                              int colours, Rvx8u* buffer) {
    const int64_t height = spec.len;
    const Groups<P> groups = {
        fourier::isCongested(image.step, height) ? width / (kGroup * Groups<P>::kBand) * Groups<P>::kBand : 0};
    groups.scramble(image, height);
    Cv* const lanes = reinterpret_cast<Cv*>(buffer);
    for (int64_t index = 0; index * kGroup < width; ++index)
        for (int colour = 0; colour < colours; ++colour) {
            const Group<P> column = {image, groups, index, std::min(kGroup, width - index * kGroup), colour};
            if (direction == Direction::forward) forward(spec, column, lanes);
            else inverse(spec, column, lanes);
        }
    groups.scramble(image, height);
}

template decltype(ownDctColumnsInLanes_32f<1>) ownDctColumnsInLanes_32f<1>;
template decltype(ownDctColumnsInLanes_32f<3>) ownDctColumnsInLanes_32f<3>;
template decltype(ownDctColumnsInLanes_32f<4>) ownDctColumnsInLanes_32f<4>;

}  // namespace rvx::dct
