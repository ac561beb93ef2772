#include "transform/fourier/columns.h"

#include "transform/fourier/pixel_pairs.h"
#include "transform/fourier/rows.h"

namespace rvx::fourier {
namespace {

/// Where the groups of columns lie in each row, a group being what one vector holds. In a congested image it pays to
/// scramble them first, each row in its own way, and to put them back afterwards.
template <class Layout>
struct Groups {
    using Pairs = PixelPairs<Layout>;
    static constexpr int kBand = 8;
    int64_t scrambled;  ///< how many of the first groups

    /// The offset in floats. Scrambling twice restores the order.
    RVX_INLINE int64_t offset(int64_t group, int64_t y) const {
        const int64_t other = group ^ (y & (kBand - 1));
        return (std::max(group, other) < scrambled ? other : group) * Pairs::kPairs * Pairs::kPairFloats;
    }

    /// The groups move as they lie: alpha is not touched, and no other float is left out.
    void scramble(Rows<const float> src, Rows<float> dst, int64_t height) const {
        constexpr int kFloats = Pairs::kPairs * Pairs::kPairFloats;
        static_assert(!Layout::kKeepsAlpha || kFloats == simd::kLanes<float>);
        for (int64_t y = 0; y < height; ++y) {
            for (int64_t first = 0; first < scrambled; first += kBand) {
                const auto at = [&](int i, int64_t row)
                                    RVX_INLINE_LAMBDA { return offset(std::min(first + i, scrambled - 1), row); };
                if constexpr (kFloats == simd::kLanes<float>) {
                    const auto band = collect<kBand>([&](int i) RVX_INLINE_LAMBDA {
                        const float* const p = src[y] + at(i, y);
                        return Layout::kKeepsAlpha ? simd::loadMasked(p, colorLanes<float>()) : simd::load(p);
                    });
                    simd::unroll<kBand>([&](int i) RVX_INLINE_LAMBDA {
                        if constexpr (Layout::kKeepsAlpha)
                            simd::storeMasked(dst[y] + at(i, 0), band[i], colorLanes<float>());
                        else simd::store(dst[y] + at(i, 0), band[i]);
                    });
                } else {
                    float band[kBand][kFloats];
                    for (int i = 0; i < kBand; ++i) std::memcpy(band[i], src[y] + at(i, y), sizeof(band[i]));
                    for (int i = 0; i < kBand; ++i) std::memcpy(dst[y] + at(i, 0), band[i], sizeof(band[i]));
                }
            }
        }
    }
};

/// One group of columns, from top to bottom.
template <class Layout>
struct Column {
    Rows<const float> src;
    Rows<float> dst;
    PixelPairs<Layout> pairs;
    int64_t offsets[Groups<Layout>::kBand];

    RVX_INLINE Cv get(int64_t y) const { return pairs.load(src[y] + offsets[y & (std::size(offsets) - 1)]); }
    RVX_INLINE void put(int64_t y, Cv v) const { pairs.store(dst[y] + offsets[y & (std::size(offsets) - 1)], v); }
};

/// A group of pairs of a one-channel Pack row starts one float into a cache line and ends one float into the next, so
/// that each line of a column comes in and goes out twice, for two groups. Here each group moves whole lines instead:
/// the float it needs of the next line is read ahead on the way in, and on the way out it waits in `carried` until the
/// next group stores that line. The groups run from left to right, and all but the last hold eight pairs.
template <bool First, bool Last>
struct LinedColumn {
    Rows<float> rows;  ///< at the first float of the group
    float* carried;  ///< a float of each row

    RVX_INLINE Cv get(int64_t y) const {
        const float* const p = rows[y];
        // The last group's line would end a float past a row of odd width, on the last row past the image: it is
        // read a float early instead, from the line before, which every last group has.
        if constexpr (Last)
            return simd::shuffle<kLanes>(simd::join(simd::load(p - 2), Cv(0)),
                                         [](int i) { return i < kLanes - 2 ? i + 2 : kLanes; });
        else
            return simd::shuffle<kLanes>(simd::join(simd::load(p - 1), Cv(loadValue(p + kLanes - 1))),
                                         [](int i) { return i + 1; });
    }

    RVX_INLINE void put(int64_t y, Cv v) const {
        float* const p = rows[y];
        if constexpr (First) {
            simd::store(p, v, kLanes - 1);
        } else {
            const Cv line =
                simd::shuffle<kLanes>(simd::join(Cv(carried[y]), v), [](int i) { return i == 0 ? 0 : kLanes + i - 1; });
            if constexpr (Last) simd::store(p - 1, line, kLanes - 1);
            else simd::store(p - 1, line);
        }
        carried[y] = simd::lane(v, kLanes - 1);
    }

    static constexpr int kLanes = simd::kLanes<float>;
};

/// Whether the pairs of one-channel Pack rows go by LinedColumn: they end with a group of seven pairs, and the buffer
/// has room for the carried floats behind the lanes.
template <class Layout>
bool goesByLines(const Spec1D& spec, int64_t pairs, bool packRows) {
    constexpr int kPairs = PixelPairs<Layout>::kPairs;
    return std::is_same_v<Layout, C1> && packRows && pairs > kPairs && pairs % kPairs == kPairs - 1 &&
           spec.method == Method::plan && kPairs >= fewestInLanes(spec.plan) &&
           spec.workSize >= spec.length * int64_t{sizeof(float)};
}

template <class Column>
void transformInLanes(const Spec1D& spec, Direction direction, const Column column, Cv* lanes) {
    const Scaling scaling(direction, spec.scale[int(direction)], spec.plan.scalePoint);
    const GateVectors in = scaling.in;
    placeInLanes(spec.plan, lanes, [&](int64_t y) RVX_INLINE_LAMBDA { return in(column.get(y)); });
    runInLanes(spec.plan, lanes, scaling.entry);
    const GateVectors out = scaling.out;
    for (int64_t y = 0, height = spec.length; y < height; ++y) column.put(y, out(lanes[y]));
}

template <class Layout>
void transformAsRows(const Spec1D& spec, Direction direction, const Column<Layout> column, Complex* slots) {
    const int64_t height = spec.length;
    const LaneRows<Complex> inSlots(column.pairs.values(), [&](int slot) { return slots + slot * height; });
    lanesToRows([&](int64_t y) RVX_INLINE_LAMBDA { return column.get(y); }, height, inSlots);
    const Rows<Complex> rows = {slots, height * int64_t{sizeof(Complex)}};
    transformComplex(spec, direction, rows, rows, inSlots.count, slots + kWidth * height);
    rowsToLanes(inSlots, height, [&](int64_t y, Cv v) RVX_INLINE_LAMBDA { column.put(y, v); });
}

}  // namespace

template <class Layout>
void transformComplexColumns(const Spec1D& spec, Direction direction, Rows<const float> src, Rows<float> dst,
                             int64_t pairs, void* buffer, bool packRows) {
    constexpr int kPairs = PixelPairs<Layout>::kPairs;
    // A separate source is moved over by the scrambling or the copy below, which is quicker than by lines.
    if (src.origin == dst.origin && src.step == dst.step && goesByLines<Layout>(spec, pairs, packRows)) {
        Carver carver(buffer);
        Cv* const lanes = carver.take<Cv>(spec.length);
        float* const carried = carver.take<float>(spec.length);
        // Each kind of group has a kernel of its own. There are two groups at least.
        const auto run = [&]<bool First, bool Last>(int64_t group) {
            const LinedColumn<First, Last> column = {dst.from(group * 2 * kPairs, 0), carried};
            transformInLanes(spec, direction, column, lanes);
        };
        const int64_t last = (pairs - 1) / kPairs;
        run.template operator()<true, false>(0);
        for (int64_t group = 1; group < last; ++group) run.template operator()<false, false>(group);
        run.template operator()<false, true>(last);
        return;
    }
    const Groups<Layout> groups = {isCongested(dst.step, spec.length) ? pairs / kPairs : 0};
    // Columns stored down a destination that is not in the cache wait for each of its lines. Moved over first, row by
    // row, the lines arrive in order. Scrambling moves them anyway.
    const bool copies = !groups.scrambled && !Layout::kKeepsAlpha && src.origin != dst.origin;
    if (groups.scrambled) groups.scramble(src, dst, spec.length);
    if (copies) copyRegion(src, dst, {2 * pairs, spec.length}, kFormat<float, Layout>);
    for (int64_t group = 0; group * kPairs < pairs; ++group) {
        Column<Layout> column = {group < groups.scrambled || copies ? dst : src,
                                 dst,
                                 PixelPairs<Layout>(std::min<int64_t>(pairs - group * kPairs, kPairs)),
                                 {}};
        for (int y = 0; y < groups.kBand; ++y) column.offsets[y] = groups.offset(group, y);
        if (spec.method == Method::plan && column.pairs.values() >= fewestInLanes(spec.plan))
            transformInLanes(spec, direction, column, static_cast<Cv*>(buffer));
        else transformAsRows(spec, direction, column, static_cast<Complex*>(buffer));
    }
    if (groups.scrambled) groups.scramble(dst, dst, spec.length);
}

template decltype(transformComplexColumns<C1>) transformComplexColumns<C1>;
template decltype(transformComplexColumns<C3>) transformComplexColumns<C3>;
template decltype(transformComplexColumns<C4>) transformComplexColumns<C4>;
template decltype(transformComplexColumns<AC4>) transformComplexColumns<AC4>;

void transformRealColumns(const Spec1D& spec, Direction direction, Rows<const float> src, Rows<float> dst,
                          std::span<const int64_t> columns, void* buffer) {
    const int64_t height = spec.length, count = columns.size();
    Carver carver(buffer);
    const Rows<float> rows = {carver.take<float>(count * height), height * int64_t{sizeof(float)}};
    for (int64_t y = 0; y < height; ++y)
        for (int64_t i = 0; i < count; ++i) rows[i][y] = loadValue(src[y] + columns[i]);
    transformReal(spec, direction, SpectrumOrder::pack, rows, rows, count, carver.take<Complex>(0));
    for (int64_t y = 0; y < height; ++y)
        for (int64_t i = 0; i < count; ++i) storeValue(dst[y] + columns[i], rows[i][y]);
}

}  // namespace rvx::fourier
