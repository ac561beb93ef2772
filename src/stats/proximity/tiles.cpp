// Template matching through Fourier tiles. The conjugated spectrum of the template times that of a source tile is the
// circular correlation of the two; the destination takes the part of it whose windows lie inside the tile. Window
// statistics come from running sums over the same tile, before its transform overwrites it.
#include <cmath>

#include "base/carver.h"
#include "core/convert/convert.h"
#include "core/rows/arithmetic.h"
#include "filter/convolution/transform_image.h"
#include "stats/proximity/matching.h"
#include "stats/proximity/window_sums.h"
#include "stats/reduce/reduce.h"
#include "transform/fourier/fourier.h"

namespace rvx::proximity {
namespace {

using Vf = simd::Vec<float>;
constexpr int kLanes = simd::kLanes<float>;
constexpr float kEpsilon = 0x1p-23F;

/// Negates the imaginary parts of a spectrum in the Pack layout, of even sides.
void conjugate(Rows<float> spectrum, Size size) {
    const Vf signs = simd::generate<float>([](int i) { return i % 2 ? 0.0F : -0.0F; });
    for (int64_t y = 0; y < size.height; ++y) {
        // The pairs of a row start at column 1, so their imaginary parts sit at the even columns from 2 to W - 2.
        simd::forEachBlock<kLanes>(size.width - 3, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
            float* const p = spectrum[y] + 2 + x;
            simd::store(p, simd::load(p, count) ^ signs, count);
        });
    }
    for (int64_t y = 2; y < size.height - 1; y += 2)
        for (const int64_t x : {int64_t{0}, size.width - 1}) storeValue(spectrum[y] + x, -loadValue(spectrum[y] + x));
}

/// What turns a tile's correlations C and window statistics into results, element by element, in the order of the
/// stated chain of image operations.
template <Family F, int32_t Norm>
struct Finish {
    float threshold = 0;  ///< below which a statistic counts as 0
    float scale = 1;  ///< of the denominators
    float energy = 0;  ///< of the template

    RVX_INLINE Vf operator()(Vf c, Vf stat) const {
        if constexpr (F == Family::crossCorrelation) {
            if constexpr (Norm == rvxAlgNormNone) return c;
            const Vf kept = simd::select(stat < threshold, Vf(0.0F), stat);
            const Vf den = Norm == rvxAlgNorm ? simd::sqrt(kept) * scale : simd::sqrt(kept * scale);
            return simd::select(den != 0.0F, c / den, Vf(0.0F));
        } else {
            const Vf distance = (c * -2.0F + stat) + energy;
            if constexpr (Norm == rvxAlgNormNone) return distance;
            const Vf den = simd::sqrt(simd::select(stat < threshold, Vf(0.0F), stat)) * scale;
            return simd::select(den != 0.0F, distance / den, distance * 0x1p23F);
        }
    }
};

template <Family F, int32_t Norm, class Src, class Dst>
RvxStatus runTiles(const Plan& p, const Call& call, int scaleFactor) {
    using fourier::Direction, fourier::Domain, fourier::Kind;
    constexpr bool kStats = F == Family::squaredDistance || Norm != rvxAlgNormNone;
    constexpr bool kValues = F == Family::crossCorrelation && Norm == rvxAlgNormMean;
    const Size fft = p.fft, tpl = p.tpl, src = p.src, step = p.step;
    const int64_t tileStep = 4 * fft.width;

    // The window sums share the work area with the FFT, at its unaligned start; the 64 spare bytes at the end let the
    // images start at a cache line.
    uint8_t* const spec = call.pBuffer;
    uint8_t* const init = spec + p.specSize;
    uint8_t* const work = init + p.initSize;
    uint8_t* const images = alignedUp(work + p.workSize);
    double* const squares = reinterpret_cast<double*>(work);
    const Rows<float> stats = {reinterpret_cast<float*>(images), 4 * step.width};
    const Rows<float> tplTile = {reinterpret_cast<float*>(images + p.statSize), tileStep};
    const Rows<float> srcTile = {addBytes(tplTile.origin, p.tileBytes / 2), tileStep};

    RVX_CHECK(fourier::initImageSpec(Kind::fft, Domain::real, p.orderX, p.orderY, rvxFftDivInvByN, 0, spec, init));
    ownConvPad<1>(static_cast<const Src*>(call.pTpl), call.tplStep, tpl, tplTile.origin, fft);

    Finish<F, Norm> finish;
    const double tplNorm = Norm == rvxAlgNormNone && F == Family::crossCorrelation
                               ? 0
                               : stats::accurateNormL2(Rows<const float>(tplTile), tpl);
    const int64_t n = tpl.width * tpl.height;
    if constexpr (Norm == rvxAlgNormMean) {
        const double mean = stats::means<1>(Rows<const float>(tplTile), tpl, rvxHintAccurate)[0];
        for (int64_t y = 0; y < tpl.height; ++y) ownsSubC_32f(tplTile[y], float(mean), tplTile[y], tpl.width);
        const double deviations = std::fma(-(double(n) * mean), mean, tplNorm * tplNorm);
        const float k = (call.factor * call.factor) * std::max(0x1p-46F, float(deviations));
        finish.threshold = 0x1p-46F * k, finish.scale = k;
    } else if constexpr (Norm == rvxAlgNorm) {
        finish.threshold = kEpsilon, finish.scale = call.factor * float(std::max(double(kEpsilon), tplNorm));
    }
    if constexpr (F == Family::squaredDistance) finish.energy = float(tplNorm * tplNorm);
    RVX_CHECK(fourier::transformRealBand(Direction::forward, tplTile, spec, work, 0, tpl.height));
    conjugate(tplTile, fft);

    const int32_t shape = shapeOf(p.algType);
    const Point anchor = shape == rvxAlgShapeValid  ? Point{}
                         : shape == rvxAlgShapeFull ? Point{tpl.width - 1, tpl.height - 1}
                                                    : Point{tpl.width / 2, tpl.height / 2};
    // Where one tile yields the whole full-shape destination, windows reach past its edges into zeros.
    const Size readable = p.isOneFullTile() ? p.dst : fft;
    const double invN = 1.0 / double(n);
    const Rows<const Src> source = {static_cast<const Src*>(call.pSrc), call.srcStep};
    const Rows<Dst> destination = {static_cast<Dst*>(call.pDst), call.dstStep};

    // The source block of the tile at (x, y): where it starts, and its size.
    const auto blockAt = [&](int64_t x, int64_t y) {
        return std::pair{source.from(x ? x - anchor.x : 0, y ? y - anchor.y : 0),
                         Size{std::min({src.width, src.width + anchor.x - x, fft.width}),
                              std::min({src.height, src.height + anchor.y - y, fft.height})}};
    };
    for (int64_t y = 0; y < p.dst.height; y += step.height)
        for (int64_t x = 0; x < p.dst.width; x += step.width) {
            const Size piece = {std::min(step.width, p.dst.width - x), std::min(step.height, p.dst.height - y)};
            const Point offset = {x ? 0 : anchor.x, y ? 0 : anchor.y};
            const auto [from, block] = blockAt(x, y);
            ownConvPadAt(from.origin, from.step, block, srcTile.origin, fft, offset);
            // The next block arrives from memory while this tile is transformed.
            const bool lastInRow = x + step.width >= p.dst.width;
            if (!lastInRow || y + step.height < p.dst.height) {
                const auto [next, size] = blockAt(lastInRow ? 0 : x + step.width, lastInRow ? y + step.height : y);
                for (int64_t r = 0; r < size.height; ++r)
                    for (int64_t b = 0; b < size.width * int64_t{sizeof(Src)}; b += 64)
                        simd::prefetch(reinterpret_cast<const char*>(next[r]) + b);
            }

            if constexpr (F == Family::squaredDistance) {
                windowSums<false>({srcTile, readable}, tpl, piece, squares, nullptr,
                                  [&](int64_t row, int64_t left, int64_t count) RVX_INLINE_LAMBDA {
                                      simd::forEachBlock<8>(count, [&](int64_t i, auto lanes) RVX_INLINE_LAMBDA {
                                          simd::storeAs(stats[row] + left + i, simd::load<8>(squares + left + i, lanes),
                                                        lanes);
                                      });
                                  });
            } else if constexpr (kStats) {
                // The denominators of cross-correlation may sum their windows in any order.
                using Vd = detail::Vd;
                windowSumsInAnyOrder<kValues>({srcTile, readable}, tpl, piece, squares,
                                              [&](int64_t row, int64_t x, int64_t n, Vd sums, Vd values)
                                                  RVX_INLINE_LAMBDA {
                                                      if constexpr (kValues)
                                                          sums = simd::fma(Vd(-invN), values * values, sums);
                                                      simd::storeAs(stats[row] + x, sums, n);
                                                  });
            }

            RVX_CHECK(
                fourier::transformRealBand(Direction::forward, srcTile, spec, work, offset.y, offset.y + block.height));
            fourier::mulPack<C1, false>(tplTile.origin, int(tileStep), srcTile.origin, int(tileStep), srcTile.origin,
                                        int(tileStep), {int(fft.width), int(fft.height)});
            // Only the rows of results go through the inverse row transforms.
            RVX_CHECK(fourier::transformRealBand(Direction::inverse, srcTile, spec, work, 0, piece.height));

            // Floats go straight to the destination; bytes are finished in the tile and then converted.
            const Rows<Dst> out = destination.from(x, y);
            constexpr bool kInTile = std::is_same_v<Dst, Rvx8u>;
            const Rows<float> results = kInTile ? srcTile : rowsOf<float>(out.origin, out.step);
            if constexpr (kStats) {
                for (int64_t r = 0; r < piece.height; ++r)
                    simd::forEachBlock<kLanes>(piece.width, [&](int64_t i, auto count) RVX_INLINE_LAMBDA {
                        const Vf c = simd::load(srcTile[r] + i, count), stat = simd::load(stats[r] + i, count);
                        simd::store(results[r] + i, finish(c, stat), count);
                    });
            } else if constexpr (!kInTile) {
                copyRegion(Rows<const float>(srcTile), results, piece, kFormat<float>);
            }
            if constexpr (kInTile) {
                if (Norm == rvxAlgNormNone)
                    ownConvert_Sfs(piece, Rows<const float>(srcTile), out, rvxRndNear, scaleFactor);
                else ownConvert(piece, Rows<const float>(srcTile), out, rvxRndNear);
            }
        }
    return rvxStsNoError;
}

}  // namespace

template <Family F, class Src, class Dst>
RvxStatus matchInTiles(const Plan& plan, const Call& call, int scaleFactor) {
    switch (normalisationOf(plan.algType)) {
    case rvxAlgNorm: return runTiles<F, rvxAlgNorm, Src, Dst>(plan, call, scaleFactor);
    case rvxAlgNormMean:
        if constexpr (F == Family::crossCorrelation)
            return runTiles<F, rvxAlgNormMean, Src, Dst>(plan, call, scaleFactor);
        else return rvxStsBadAlgType;
    default: return runTiles<F, rvxAlgNormNone, Src, Dst>(plan, call, scaleFactor);
    }
}

template RvxStatus matchInTiles<Family::crossCorrelation, Rvx32f, Rvx32f>(const Plan&, const Call&, int);
template RvxStatus matchInTiles<Family::crossCorrelation, Rvx16u, Rvx32f>(const Plan&, const Call&, int);
template RvxStatus matchInTiles<Family::crossCorrelation, Rvx8u, Rvx32f>(const Plan&, const Call&, int);
template RvxStatus matchInTiles<Family::crossCorrelation, Rvx8u, Rvx8u>(const Plan&, const Call&, int);
template RvxStatus matchInTiles<Family::squaredDistance, Rvx32f, Rvx32f>(const Plan&, const Call&, int);
template RvxStatus matchInTiles<Family::squaredDistance, Rvx16u, Rvx32f>(const Plan&, const Call&, int);
template RvxStatus matchInTiles<Family::squaredDistance, Rvx8u, Rvx32f>(const Plan&, const Call&, int);
template RvxStatus matchInTiles<Family::squaredDistance, Rvx8u, Rvx8u>(const Plan&, const Call&, int);

}  // namespace rvx::proximity
