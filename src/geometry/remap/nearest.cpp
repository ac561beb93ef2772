// Nearest neighbours: the source pixel in column trunc(x + 0.5) and row trunc(y + 0.5), copied bit for bit.
#include "geometry/remap/kinds.h"
#include "geometry/remap/vector_rows.h"

namespace rvx::remap {
namespace {

template <class T, class Layout>
inline void copyNearest(const Source<T, Layout>& src, Real<T> x, Real<T> y, const Bounds& b, T* dst) {
    // Halves go up; the sum is formed in the map's type. Clamped, for sides beyond 2^24, where a float bound rounds
    // past the image.
    const T* s =
        src.pixel(std::min(truncated(x + Real<T>(0.5)), b.xLast), std::min(truncated(y + Real<T>(0.5)), b.yLast));
    std::memcpy(static_cast<void*>(dst), s, sizeof(T) * Layout::kColors);
}

template <class T, class Layout, bool Smooth>
struct Nearest {
    static void row(const T* pSrc, int64_t srcStep, T* dst, const Map<T>* xs, const Map<T>* ys, int width,
                    const Bounds& b) {
        if (vector::gathersFit(srcStep, b, sizeof(T) * Layout::kChannels)) {
            vector::nearestRow<T, Layout>(pSrc, srcStep, dst, xs, ys, width, b);
            if constexpr (Smooth) blendBandRow<T, Layout>(pSrc, srcStep, dst, xs, ys, width, b);
            return;
        }
        const Source<T, Layout> src{{pSrc, srcStep}};
        regionRow<Smooth>(src, dst, xs, ys, width, b,
                          [&](Real<T> x, Real<T> y, T* d) { copyNearest(src, x, y, b, d); });
    }

    static constexpr Entry run = eachRow<T, row>;
};

}  // namespace

constexpr KindEntries kNearestEntries = entriesOf<Nearest>();

}  // namespace rvx::remap
