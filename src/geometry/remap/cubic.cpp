// The four-point Lagrange cubic (kind 4).
#include "geometry/remap/cubic.h"

#include "geometry/remap/kinds.h"

namespace rvx::remap {
namespace {

template <class T, class Layout, bool Smooth>
struct Cubic {
    static constexpr CubicForm kForm = Smooth                      ? CubicForm::factored
                                       : std::is_same_v<T, Rvx8u>  ? CubicForm::table
                                       : std::is_same_v<T, Rvx32f> ? CubicForm::powers
                                                                   : CubicForm::factored;

    static void row(const T* pSrc, int64_t srcStep, T* dst, const Map<T>* xs, const Map<T>* ys, int width,
                    const Bounds& b) {
        const Source<T, Layout> src{{pSrc, srcStep}};
        regionRow<Smooth>(src, dst, xs, ys, width, b,
                          [&](Real<T> x, Real<T> y, T* d) { cubicPixel<kForm>(src, x, y, b, d); });
    }

    static constexpr Entry run = eachRow<T, row>;
};

}  // namespace

constexpr KindEntries kCubicEntries = entriesOf<Cubic>();

}  // namespace rvx::remap
