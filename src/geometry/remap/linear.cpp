// Linear interpolation between the 2 x 2 pixels around a point.
#include "geometry/remap/vector_rows.h"

#include "geometry/remap/kinds.h"

namespace rvx::remap {
namespace {

template <class T, class Layout, bool Smooth>
struct Linear {
    static void row(const T* pSrc, int64_t srcStep, T* dst, const Map<T>* xs, const Map<T>* ys, int width,
                    const Bounds& b) {
        if constexpr (!Smooth && detail::kIsGatherType<T>) {
            linearBoundedRow<T, Layout>(pSrc, srcStep, dst, xs, ys, width, b);
        } else {
            if constexpr (!Smooth && std::is_same_v<T, Rvx16s>) {
                if (vector::gathersFit(srcStep, b, sizeof(T) * Layout::kChannels))
                    return vector::linearPixelRow<T, Layout, true, false>(pSrc, srcStep, dst, xs, ys, width, b, b.xLast,
                                                                          b.yLast);
            }
            // 16s, 64f and the smooth edge step back from the image's last column, and take differences.
            const Source<T, Layout> src{{pSrc, srcStep}};
            regionRow<Smooth>(src, dst, xs, ys, width, b, [&](Real<T> x, Real<T> y, T* d) {
                linearPixel<LinearForm::differences, false>(src, x, y, b.xLast, b.yLast, d);
            });
        }
    }

    static constexpr Entry run = eachRow<T, row>;
};

}  // namespace

constexpr KindEntries kLinearEntries = entriesOf<Linear>();

}  // namespace rvx::remap
