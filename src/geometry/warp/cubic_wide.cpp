// Rows of the cubic warp with a step beyond 31 bits: pixel by pixel, one chain of positions through each row.
#include "geometry/warp/cubic.h"
#include "geometry/warp/tile.h"

namespace rvx::warp {
namespace {

using namespace cubic;

template <class T, int C, bool kConstant>
void cubicWideRow(const Tile& tile, const Row& row) {
    using R = Real<T>;
    const Spec& spec = tile.spec;
    const Source& src = tile.src;
    const Frame f = Frame::of(spec);
    const CubicMatrix<R> coefficients = ownCubicCoeffsBC<R>(spec.cubicB, spec.cubicC);
    const auto limit = [](double v) { return v > -kPositionLimit ? std::min(v, kPositionLimit) : -kPositionLimit; };
    const int64_t pixelBytes = sizeof(T) * C;

    Position p = spec.toSource.alongRow(row.start, double(row.written.first));
    for (int64_t x = row.written.first; x <= row.written.last;
         ++x, p.x += spec.toSource.c00, p.y += spec.toSource.c10) {
        const double sx = limit(p.x), sy = limit(p.y);
        const bool interior = row.interior.contains(x);
        double bx = baseOf<Base::wholeOrBelowHalf>(sx), by = baseOf<Base::wholeOrBelowHalf>(sy);
        if (interior) {
            bx = std::min(std::max(bx, double(f.left + 1)), double(f.right - 2));
            by = std::min(std::max(by, double(f.top + 1)), double(f.bottom - 2));
        }
        const Weights<R> wx = weightsOf<Form::thresholded>(R(sx - bx), coefficients),
                         wy = weightsOf<Form::thresholded>(R(sy - by), coefficients);
        const int64_t column = int64_t(bx) - 1, line = int64_t(by) - 1;
        const auto pixelAt = [&](int i, int j) -> const std::byte* {
            if (interior) return src.origin + (line + i) * src.step + (column + j) * pixelBytes;
            if constexpr (kConstant) {
                const bool inside = column + j >= 0 && column + j <= f.right && line + i >= 0 && line + i <= f.bottom;
                return inside ? src.origin + (line + i) * src.step + (column + j) * pixelBytes : tile.borderPixel;
            }
            return src.origin + std::clamp(line + i, f.top, f.bottom) * src.step +
                   std::clamp(column + j, f.left, f.right) * pixelBytes;
        };
        std::byte* const dst = tile.at(x, row.y);
        for (int c = 0; c < C; ++c) {
            const auto tap = [&](int i, int j) { return R(elementOf<T>(pixelAt(i, j), c)); };
            const R value = interior ? windowSum<Sum::fromLast>(wx, wy, tap) : windowSum<Sum::pairs>(wx, wy, tap);
            setElement(dst, c, toElement<T>(value));
        }
    }
}

}  // namespace

RowKernel cubicWideStepKernel(const Spec& spec) {
    const bool constant = spec.border.kind() == rvxBorderConst && !spec.border.inMemory(rvxBorderInMem);
    return withPixelType(spec, [&]<class T, int C>() -> RowKernel {
        return constant ? cubicWideRow<T, C, true> : cubicWideRow<T, C, false>;
    });
}

}  // namespace rvx::warp
