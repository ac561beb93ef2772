// The tiles of template matching, and the buffer that they need.
#include <bit>

#include "base/checks.h"
#include "stats/proximity/matching.h"
#include "transform/fourier/fourier.h"

namespace rvx::proximity {
namespace {

constexpr int64_t align64(int64_t bytes) { return roundUp(bytes, 64); }

/// The order of the smallest power of two not below `side`, at least 1.
int orderOf(int64_t side) { return std::max(1, int(std::bit_width(uint64_t(side - 1)))); }

/// Tiles of twice the template side, doubled once more where that stays at most 128 and the destination is wider.
int tileOrder(int64_t templateSide, int64_t dstSide) {
    const int order = orderOf(2 * templateSide);
    return order < 7 && (int64_t{1} << order) < dstSide ? order + 1 : order;
}

}  // namespace

RvxStatus makePlan(Family family, Plan& p) {
    const int32_t shape = shapeOf(p.algType), normalisation = normalisationOf(p.algType);
    if (shape == rvxAlgShapeFull) p.dst = {p.src.width + p.tpl.width - 1, p.src.height + p.tpl.height - 1};
    else if (shape == rvxAlgShapeValid) p.dst = {p.src.width - p.tpl.width + 1, p.src.height - p.tpl.height + 1};
    else if (shape == rvxAlgShapeSame) p.dst = p.src;
    else return rvxStsBadAlgType;

    p.orderX = tileOrder(p.tpl.width, p.dst.width), p.orderY = tileOrder(p.tpl.height, p.dst.height);
    // A coefficient of the whole source has tiles of its own size, doubled once below 128.
    if (family == Family::crossCorrelation && shape == rvxAlgShapeValid && p.src == p.tpl) {
        const auto order = [](int64_t side) { return orderOf(side) < 7 ? orderOf(side) + 1 : orderOf(side); };
        p.orderX = order(p.src.width), p.orderY = order(p.src.height);
    }
    if (p.orderX > 29 || p.orderY > 29) return rvxStsBadFftOrder;
    int specSize = 0, initSize = 0, workSize = 0;
    RVX_CHECK(fourier::getImageSizes(fourier::Kind::fft, fourier::Domain::real, p.orderX, p.orderY, rvxFftDivInvByN,
                                     &specSize, &initSize, &workSize));
    p.specSize = specSize, p.initSize = initSize, p.workSize = workSize;
    p.fft = {int64_t{1} << p.orderX, int64_t{1} << p.orderY};
    p.step = {p.fft.width - p.tpl.width + 1, p.fft.height - p.tpl.height + 1};
    if (p.isOneFullTile()) p.step = p.dst;
    p.tileBytes = 2 * align64(4 * p.fft.width * p.fft.height);

    // One double a tile column for the window energies, two where the sums of values come along.
    int64_t doubles = 1;
    if (family == Family::crossCorrelation) {
        if (normalisation == rvxAlgNormNone) doubles = 0;
        else if (normalisation == rvxAlgNormMean) doubles = 2;
        else if (normalisation != rvxAlgNorm) return rvxStsBadAlgType;
    }
    p.statSize = doubles ? align64(4 * p.step.width * p.step.height) : 0;
    p.workSize = std::max(p.workSize, 8 * doubles * p.step.width);
    return rvxStsNoError;
}

}  // namespace rvx::proximity
