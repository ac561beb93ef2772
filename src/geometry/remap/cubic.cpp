// The four-point Lagrange cubic (kind 4).
#include "geometry/remap/vector_rows.h"

#include "geometry/remap/kinds.h"

namespace rvx::remap {
namespace {

template <class T, class Layout, bool Smooth>
struct Cubic {
    static void row(const T* pSrc, int64_t srcStep, T* dst, const Map<T>* xs, const Map<T>* ys, int width,
                    const Bounds& b) {
        if constexpr (Smooth) {
            const Source<T, Layout> src{{pSrc, srcStep}};
            regionRow<true>(src, dst, xs, ys, width, b,
                            [&](Real<T> x, Real<T> y, T* d) { cubicPixel<CubicForm::factored>(src, x, y, b, d); });
        } else {
            cubicRow<T, Layout>(pSrc, srcStep, dst, xs, ys, width, b);
        }
    }

    static constexpr Entry run = eachRow<T, row>;
};

}  // namespace

constexpr KindEntries kCubicEntries = entriesOf<Cubic>();

}  // namespace rvx::remap
