#include "transform/fourier/columns.h"

#include "transform/fourier/pixel_pairs.h"
#include "transform/fourier/rows.h"

namespace rvx::fourier {
namespace {

template <class Layout>
void transformInLanes(const Spec1D& spec, Direction direction, Rows<const float> src, Rows<float> dst,
                      PixelPairs<Layout> pairs, Cv* lanes) {
    const Scaling scaling(direction, spec.scale[int(direction)], spec.plan.scalePoint);
    const GateVectors in = scaling.in;
    transformLanes(spec.plan, lanes, scaling.entry,
                   [&](int64_t y) RVX_INLINE_LAMBDA { return in(pairs.load(src[y])); });
    const GateVectors out = scaling.out;
    for (int64_t y = 0, height = spec.length; y < height; ++y) pairs.store(dst[y], out(lanes[y]));
}

template <class Layout>
void transformAsRows(const Spec1D& spec, Direction direction, Rows<const float> src, Rows<float> dst,
                     PixelPairs<Layout> pairs, Complex* slots) {
    const int64_t height = spec.length;
    const LaneRows<Complex> columns(pairs.values(), [&](int slot) { return slots + slot * height; });
    lanesToRows([&](int64_t y) RVX_INLINE_LAMBDA { return pairs.load(src[y]); }, height, columns);
    const Rows<Complex> rows = {slots, height * int64_t{sizeof(Complex)}};
    transformComplex(spec, direction, rows, rows, columns.count, slots + kWidth * height);
    rowsToLanes(columns, height, [&](int64_t y, Cv v) RVX_INLINE_LAMBDA { pairs.store(dst[y], v); });
}

}  // namespace

template <class Layout>
void transformComplexColumns(const Spec1D& spec, Direction direction, Rows<const float> src, Rows<float> dst,
                             int64_t pairs, void* buffer) {
    using Pairs = PixelPairs<Layout>;
    for (int64_t first = 0; first < pairs; first += Pairs::kPairs) {
        const Pairs group(std::min<int64_t>(pairs - first, Pairs::kPairs));
        const int64_t x = first * Pairs::kPairFloats;
        if (spec.method == Method::plan && (group.values() >= kFewestInLanes || spec.length <= kLongestShortRow))
            transformInLanes(spec, direction, src.from(x, 0), dst.from(x, 0), group, static_cast<Cv*>(buffer));
        else transformAsRows(spec, direction, src.from(x, 0), dst.from(x, 0), group, static_cast<Complex*>(buffer));
    }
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
