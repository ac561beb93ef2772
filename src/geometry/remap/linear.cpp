// Linear interpolation between the 2 x 2 pixels around a point.
#include "geometry/remap/vector_rows.h"

#include "geometry/remap/kinds.h"

namespace rvx::remap {
namespace {

// Writes each destination row by interpolating the source at the map's points. Plain 8u, 16u and
// 32f rows go to linearBoundedRow; the rest take the differences form, by gathers where the steps
// fit them and point by point otherwise. A smooth edge is a second pass over the row.
template <class T, class Layout, bool Smooth>
struct Linear {
    static void row(const T* pSrc, int64_t srcStep, T* dst, const Map<T>* xs, const Map<T>* ys, int width,
                    const Bounds& b) {
        if constexpr (!Smooth && detail::kIsGatherType<T>) {
            linearBoundedRow<T, Layout>(pSrc, srcStep, dst, xs, ys, width, b);
        } else {
            // 16s, 64f and the smooth edge step back from the image's last column, and take differences.
            if (vector::gathersFit(srcStep, b, sizeof(T) * Layout::kChannels)) {
                // Only smooth-edge rows reach this branch, since plain ones of these types have
                // already gone to linearBoundedRow.
                if constexpr (Layout::kChannels == 1 && detail::kIsGatherType<T>)
                    vector::linearRow<T, LinearForm::differences, true, false, false>(pSrc, srcStep, dst, xs, ys, width,
                                                                                      b, b.xLast, b.yLast);
                else
                    vector::linearPixelRow<T, Layout, true, false, LinearForm::differences>(pSrc, srcStep, dst, xs, ys,
                                                                                            width, b, b.xLast, b.yLast);
            } else {
                const Source<T, Layout> src{{pSrc, srcStep}};
                // False even for a smooth edge, because blendBandRow follows: blending twice at w
                // = 0.5 would take D = 0, S = 100 to 75, not 50.
                regionRow<false>(src, dst, xs, ys, width, b, [&](Real<T> x, Real<T> y, T* d) {
                    // With xLast = 9, x = 9 takes columns 8 and 9 at fraction 1, so column 10 is
                    // not read.
                    linearPixel<LinearForm::differences, false>(src, x, y, b.xLast, b.yLast, d);
                });
            }
            if constexpr (Smooth) blendBandRow<T, Layout>(pSrc, srcStep, dst, xs, ys, width, b);
        }
    }

    static constexpr Entry run = eachRow<T, row>;
};

}  // namespace

// The extern declaration in kinds.h gives this table external linkage, which constexpr alone would
// not.
constexpr KindEntries kLinearEntries = entriesOf<Linear>();

}  // namespace rvx::remap
