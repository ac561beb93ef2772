// The four-point Lagrange cubic (kind 4).
#include "geometry/remap/vector_rows.h"

#include "geometry/remap/kinds.h"

namespace rvx::remap {
namespace {

template <class T, class Layout, bool Smooth>
struct Cubic {
    static void row(const T* pSrc, int64_t srcStep, T* dst, const Map<T>* xs, const Map<T>* ys, int width,
                    const Bounds& b) {
        // The smooth edge takes the factored form for every type.
        cubicRow<T, Layout, Smooth ? CubicForm::factored : kPlainCubicForm<T>>(pSrc, srcStep, dst, xs, ys, width, b);
        if constexpr (Smooth) blendBandRow<T, Layout>(pSrc, srcStep, dst, xs, ys, width, b);
    }

    static constexpr Entry run = eachRow<T, row>;
};

}  // namespace

constexpr KindEntries kCubicEntries = entriesOf<Cubic>();

}  // namespace rvx::remap
