// The Catmull-Rom cubic (kind 6), which writes 0 or NaN for a NaN point.
#include "geometry/remap/vector_rows.h"

#include "geometry/remap/kinds.h"

namespace rvx::remap {
namespace {

template <class T, class Layout, bool Smooth>
struct CatmullRom {
    static void row(const T* pSrc, int64_t srcStep, T* dst, const Map<T>* xs, const Map<T>* ys, int width,
                    const Bounds& b) {
        // The vector path writes the whole row first; the smooth edge is then a second pass over
        // the same dst.
        if (vector::gathersFit(srcStep, b, sizeof(T) * Layout::kChannels)) {
            vector::catmullRomRow<T, Layout>(pSrc, srcStep, dst, xs, ys, width, b);
            if constexpr (Smooth) blendBandRow<T, Layout, true>(pSrc, srcStep, dst, xs, ys, width, b);
            return;
        }
        const Source<T, Layout> src{{pSrc, srcStep}};
        const auto interpolate = [&](Real<T> x, Real<T> y, T* d) { catmullRomPixel(src, x, y, b, d); };
        eachPoint<T, Layout>(dst, xs, ys, width, [&](Real<T> x, Real<T> y, T* d) {
            // Without Smooth, a point that outside() rejects leaves its destination pixel
            // untouched. With it, smoothPixel gets each point, along with the interpolation to
            // call.
            if constexpr (Smooth) smoothPixel<true>(src, x, y, b, d, interpolate);
            else if (!outside(x, y, b)) interpolate(x, y, d);
        });
    }

    static constexpr Entry run = eachRow<T, row>;
};

}  // namespace

// entriesOf takes the template itself, so CatmullRom must keep its parameter order.
constexpr KindEntries kCatmullRomEntries = entriesOf<CatmullRom>();

}  // namespace rvx::remap
