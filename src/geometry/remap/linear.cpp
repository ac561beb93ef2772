// Linear interpolation between the 2 x 2 pixels around a point.
#include "geometry/remap/linear.h"

#include "geometry/remap/kinds.h"

namespace rvx::remap {
namespace {

template <class T, class Layout, bool Smooth>
struct Linear {
    /// 8u, 16u and 32f step back from the last column of the region, the others and the smooth edge from the image's.
    static constexpr bool kBounded = !Smooth && detail::kIsGatherType<T>;
    static constexpr LinearForm kForm = !kBounded                ? LinearForm::differences
                                        : sizeof(T) == 1         ? LinearForm::fixedPoint
                                        : Layout::kChannels == 1 ? LinearForm::weights
                                                                 : LinearForm::differences;

    static void row(const T* pSrc, int64_t srcStep, T* dst, const Map<T>* xs, const Map<T>* ys, int width,
                    const Bounds& b) {
        const Source<T, Layout> src{{pSrc, srcStep}};
        const int32_t lastX = kBounded ? b.xMax : b.xLast, lastY = kBounded ? b.yMax : b.yLast;
        regionRow<Smooth>(src, dst, xs, ys, width, b, [&](Real<T> x, Real<T> y, T* d) {
            linearPixel<kForm, kBounded>(src, x, y, lastX, lastY, d);
        });
    }

    static constexpr Entry run = eachRow<T, row>;
};

}  // namespace

constexpr KindEntries kLinearEntries = entriesOf<Linear>();

}  // namespace rvx::remap
