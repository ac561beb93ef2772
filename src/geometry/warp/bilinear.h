// The bilinear blend of a batch of pixels, wherever their positions come from.
#pragma once

#include "geometry/warp/pixel.h"
#include "geometry/warp/walk.h"

namespace rvx::warp {

/// For each pixel of a batch, where its upper left tap lies and how far its position is beyond that tap.
template <class T>
struct alignas(64) Neighbourhoods {
    int64_t offsets[kBatch];
    Real<T> fx[kBatch], fy[kBatch];
};

/// Taps are always loaded from within the source. At its rim, this says how far beyond those the true ones lie.
template <class T>
struct alignas(64) Overhang {
    Real<T> columns[kBatch], rows[kBatch];
};

/// How a batch departs from the usual blend.
template <class T>
struct BlendExceptions {
    /// Four pixels from here on blend along the rows first: 8u and 16u C1.
    int rowsFirstFrom = kBatch;
    /// From here on the last product is rounded before the sum: C1, and channel 2 of 64f C3.
    int unfusedFrom = kBatch;
    const Overhang<T>* overhang = nullptr;
    /// The four channels of a tap outside the source. Without them it takes the nearest edge pixel.
    const Real<T>* constant = nullptr;
};
struct NoBlendExceptions {};

template <class Values>
struct Taps {
    Values upperLeft, upperRight, lowerLeft, lowerRight;
};

/// Lanes that hold one channel of a whole batch.
struct ChannelLanes {
    int channel = 0;

    int lanesBefore(int pixel) const { return pixel; }
    template <class R>
    RVX_INLINE simd::Vec<R, kBatch> perPixel(const R* values) const {
        return simd::load<kBatch>(values);
    }
    template <class R>
    RVX_INLINE simd::Vec<R, kBatch> perChannel(const R* values) const {
        return values[channel];
    }
};

/// N lanes that hold the pixels of a batch from `first` on, in four lanes each.
template <int N>
struct PixelLanes {
    int first;

    int lanesBefore(int pixel) const { return 4 * (pixel - first); }
    template <class R>
    RVX_INLINE simd::Vec<R, N> perPixel(const R* values) const {
        return simd::shuffle<N>(simd::load(values + first, N / 4), [](int i) { return i / 4; });
    }
    template <class R>
    RVX_INLINE simd::Vec<R, N> perChannel(const R* values) const {
        return simd::shuffle<N>(simd::load(values, 4), [](int i) { return i % 4; });
    }
};

/// Turns the taps that were loaded into those that the border gives.
template <class T, class Values, class Lanes>
RVX_INLINE void applyBorder(Taps<Values>& p, const BlendExceptions<T>& exceptions, Lanes lanes) {
    const Values columns = lanes.perPixel(exceptions.overhang->columns),
                 rows = lanes.perPixel(exceptions.overhang->rows);
    const auto move = [&](Values& first, Values& second, Values by) RVX_INLINE_LAMBDA {
        first = simd::select(by > 0, second, first);
        second = simd::select(by < 0, first, second);
        if (!exceptions.constant) return;
        const Values constant = lanes.perChannel(exceptions.constant);
        first = simd::select((by < 0) | (by > 1), constant, first);
        second = simd::select((by < -1) | (by > 0), constant, second);
    };
    move(p.upperLeft, p.upperRight, columns);
    move(p.lowerLeft, p.lowerRight, columns);
    move(p.upperLeft, p.lowerLeft, rows);
    move(p.upperRight, p.lowerRight, rows);
}

/// Blends down the columns and then across.
template <int C, class T, class Values, class Exceptions, class Lanes>
RVX_INLINE Values blendTaps(Taps<Values> p, const Neighbourhoods<T>& at, const Exceptions& exceptions, Lanes lanes) {
    constexpr bool kExceptional = !std::is_same_v<Exceptions, NoBlendExceptions>;
    if constexpr (kExceptional)
        if (exceptions.overhang) applyBorder(p, exceptions, lanes);

    const Values fx = lanes.perPixel(at.fx), fy = lanes.perPixel(at.fy);
    const Values left = simd::lerp(p.upperLeft, p.lowerLeft, fy), right = simd::lerp(p.upperRight, p.lowerRight, fy);
    Values result = simd::lerp(left, right, fx);
    if constexpr (kExceptional && (C == 1 || (C == 3 && std::is_same_v<T, double>))) {
        constexpr int N = Values::kSize;
        const auto from = [=](int pixel) RVX_INLINE_LAMBDA {
            return ~simd::firstLanes<Real<T>, N>(std::clamp(lanes.lanesBefore(pixel), 0, N));
        };
        if constexpr (std::is_unsigned_v<T>) {
            const Values rowsFirst =
                simd::lerp(simd::lerp(p.upperLeft, p.upperRight, fx), simd::lerp(p.lowerLeft, p.lowerRight, fx), fy);
            result =
                simd::select(from(exceptions.rowsFirstFrom) ^ from(exceptions.rowsFirstFrom + 4), rowsFirst, result);
        }
        const auto channels = simd::maskFromBits<Real<T>, N>(C == 1 ? 0xFFFF : 0x4444);
        result = simd::select(from(exceptions.unfusedFrom) & channels, left + (right - left) * fx, result);
    }
    return result;
}

/// The taps of a batch in the source. Nothing is read but the two pixels at each offset, in either row.
struct TapRows {
    const std::byte *upper, *lower;
    const int64_t* offsets;

    /// One piece of `Count` elements for each pixel from `first` on, `skip` elements into its pair of taps in one row.
    template <class T, int Count, int Pixels>
    RVX_INLINE simd::Vec<T, Count * Pixels> pieces(const std::byte* row, int first = 0, int skip = 0) const {
        return simd::loadPieces<T, Count * Pixels, Count>(
            [&](int i) RVX_INLINE_LAMBDA { return row + offsets[first + i] + skip * sizeof(T); });
    }
};

/// Three channels are loaded as four elements. To stay within the pair, the right tap starts an element early.
template <int C>
inline constexpr int kRightTapLead = 4 - C;

/// Element `index` of each 32-bit lane, for elements of one or two bytes.
template <class T>
RVX_INLINE simd::Vec<float> fieldOf(simd::Vec<uint32_t> words, int index) {
    if constexpr (sizeof(T) == 1) {
        const auto picks = simd::generate<uint32_t>([=](int i) { return 0x80808000u + i % 4 * 4 + index; });
        return simd::convert<float>(simd::bitCast<int32_t>(
            simd::permuteInBlocks(simd::bitCast<uint8_t>(words), simd::bitCast<uint8_t>(picks))));
    } else {
        return simd::convert<float>(
            simd::bitCast<int32_t>(simd::bitCast<simd::Wider<T>>(words << 16 * (1 - index)) >> 16));
    }
}

template <int Side, class T>
RVX_INLINE simd::Vec<Real<T>, kBatch> tapOfPairs(simd::Vec<T, 2 * kBatch> pairs) {
    if constexpr (sizeof(T) == 2) return fieldOf<T>(simd::bitCast<uint32_t>(pairs), Side);
    else return simd::shuffle<kBatch>(pairs, [](int i) { return 2 * i + Side; });
}

template <class T>
RVX_INLINE Taps<simd::Vec<Real<T>, kBatch>> singleChannelTaps(const TapRows& rows) {
    if constexpr (sizeof(T) == 1) {
        // It takes all four taps to fill a lane.
        const auto all = simd::bitCast<uint32_t>(simd::loadPieces<T, 4 * kBatch, 2>(
            [&](int i) RVX_INLINE_LAMBDA { return (i % 2 ? rows.lower : rows.upper) + rows.offsets[i / 2]; }));
        return {fieldOf<T>(all, 0), fieldOf<T>(all, 1), fieldOf<T>(all, 2), fieldOf<T>(all, 3)};
    } else {
        const auto upper = rows.pieces<T, 2, kBatch>(rows.upper), lower = rows.pieces<T, 2, kBatch>(rows.lower);
        return {tapOfPairs<0>(upper), tapOfPairs<1>(upper), tapOfPairs<0>(lower), tapOfPairs<1>(lower)};
    }
}

/// Stores the first C of every four lanes.
template <int C, class T>
RVX_INLINE void storeSlots(simd::Vec<T> slots, void* dst) {
    const auto words = simd::bitCast<uint32_t>(
        simd::shuffle(slots, [](int i) { return i < simd::kLanes<T> / 4 * C ? i / C * 4 + i % C : -1; }));
    // Plain stores: beyond the caches a masked one is much slower.
    uint32_t lanes[simd::kLanes<uint32_t>];
    simd::store(lanes, words);
    std::memcpy(dst, lanes, 16 * C);
}

template <class T, class Exceptions>
RVX_INLINE void blendSingleChannel(const TapRows& rows, const Neighbourhoods<T>& at, Exceptions exceptions, T* dst) {
    storeElements(dst, blendTaps<1>(singleChannelTaps<T>(rows), at, exceptions, ChannelLanes{}));
}

/// A tap of three or four bytes fills a lane, so the channels are blended one after the other.
template <int C, class Exceptions>
RVX_INLINE void blendBytePixels(const TapRows& rows, const Neighbourhoods<Rvx8u>& at, Exceptions exceptions,
                                Rvx8u* dst) {
    // Block b of vector k takes the four taps of pixel 4b + k, so that transposing the blocks puts the pixels in order.
    const auto load = [&](int k) RVX_INLINE_LAMBDA {
        constexpr int kPerRow = C == 4 ? 1 : 2;
        return simd::loadPieces<uint32_t, kBatch, 2 / kPerRow>([&](int i) RVX_INLINE_LAMBDA {
            return (i / kPerRow % 2 ? rows.lower : rows.upper) + rows.offsets[i / kPerRow / 2 * 4 + k] +
                   i % kPerRow * (C - kRightTapLead<C>);
        });
    };
    const auto k0 = load(0), k2 = load(2), upperEven = simd::zipLow(k0, k2), lowerEven = simd::zipHigh(k0, k2);
    const auto k1 = load(1), k3 = load(3), upperOdd = simd::zipLow(k1, k3), lowerOdd = simd::zipHigh(k1, k3);
    const Taps<simd::Vec<uint32_t>> words{simd::zipLow(upperEven, upperOdd), simd::zipHigh(upperEven, upperOdd),
                                          simd::zipLow(lowerEven, lowerOdd), simd::zipHigh(lowerEven, lowerOdd)};

    const auto channel = [&](int c) RVX_INLINE_LAMBDA {
        const int right = c + kRightTapLead<C>;
        const Taps<simd::Vec<float>> taps{fieldOf<Rvx8u>(words.upperLeft, c), fieldOf<Rvx8u>(words.upperRight, right),
                                          fieldOf<Rvx8u>(words.lowerLeft, c), fieldOf<Rvx8u>(words.lowerRight, right)};
        return rounded(blendTaps<C>(taps, at, exceptions, ChannelLanes{c}));
    };
    const auto third = channel(2);
    const auto planes = simd::packInBlocks<uint8_t>(simd::packInBlocks<int16_t>(channel(0), channel(1)),
                                                    simd::packInBlocks<int16_t>(third, C == 4 ? channel(3) : third));
    const auto pixels = simd::bitCast<uint32_t>(
        simd::permuteInBlocks(planes, simd::generate<uint8_t>([](int i) { return i % 16 % C * 4 + i % 16 / C; })));
    storeSlots<C>(pixels, dst);
}

/// Wider pixels take four lanes each, and are blended as many at a time as fill a vector.
template <class T, int C, class Exceptions>
RVX_INLINE void blendWidePixels(const TapRows& rows, const Neighbourhoods<T>& at, Exceptions exceptions, T* dst) {
    constexpr int kLanes = simd::kLanes<T>, kPixels = kLanes / 4;
    for (int first = 0; first < kBatch; first += kPixels) {
        const auto left = [&](const std::byte* row) RVX_INLINE_LAMBDA {
            return simd::convert<Real<T>>(rows.pieces<T, 4, kPixels>(row, first));
        };
        const auto right = [&](const std::byte* row) RVX_INLINE_LAMBDA {
            const auto early = rows.pieces<T, 4, kPixels>(row, first, C - kRightTapLead<C>);
            return simd::convert<Real<T>>(
                simd::shuffle(early, [](int i) { return i % 4 < C ? i + kRightTapLead<C> : i; }));
        };
        const Taps<simd::Vec<Real<T>, kLanes>> taps{left(rows.upper), right(rows.upper), left(rows.lower),
                                                    right(rows.lower)};
        const auto values = blendTaps<C>(taps, at, exceptions, PixelLanes<kLanes>{first});

        simd::Vec<T> slots;
        if constexpr (std::is_integral_v<T>) slots = simd::saturate<T>(rounded(values));
        else slots = values;
        storeSlots<C>(slots, dst + first * C);
    }
}

/// Writes a whole batch, from the two pixels at each offset and the two that lie `step` further.
template <class T, int C, class Exceptions>
RVX_INLINE void blendBatch(const std::byte* src, int64_t step, const Neighbourhoods<T>& at, Exceptions exceptions,
                           std::byte* to) {
    const TapRows rows{src, src + step, at.offsets};
    T* const dst = reinterpret_cast<T*>(to);
    if constexpr (C == 1) blendSingleChannel(rows, at, exceptions, dst);
    else if constexpr (sizeof(T) == 1) blendBytePixels<C>(rows, at, exceptions, dst);
    else blendWidePixels<T, C>(rows, at, exceptions, dst);
}

}  // namespace rvx::warp
