#include <rvxip/volume.h>

#include <vector>

#include "support/bench.h"

namespace rvx::bench {
namespace {

/// The volumes of the speed cases: as many voxels as a full-HD image.
constexpr RvxrVolume kVolume = {256, 256, 32};

/// Random voxels of type T with a margin of `margin` voxels on every side, in the form with a plane step.
template <class T>
struct Volume {
    RvxrVolume size;
    int margin;
    Image<T> voxels;

    explicit Volume(RvxrVolume volume, int around = 0)
        : size(volume),
          margin(around),
          voxels(1, {volume.width + 2 * around, (volume.height + 2 * around) * (volume.depth + 2 * around)}) {}

    int rowStep() const { return (size.width + 2 * margin) * int(sizeof(T)); }
    int planeStep() const { return rowStep() * (size.height + 2 * margin); }
    T* origin() const {
        return reinterpret_cast<T*>(reinterpret_cast<char*>(voxels.data()) + int64_t{margin} * planeStep() +
                                    int64_t{margin} * rowStep()) +
               margin;
    }
};

/// A kernel of ones of the given side, divided by its size.
auto filter(int side) {
    return [=](Timer& timer) {
        const RvxrVolume kernel = {side, side, side};
        const Volume<Rvx16s> src(kVolume, side), dst(kVolume);
        const Buffer copy(int64_t{kVolume.width} * kVolume.height * kVolume.depth * 2);
        int bytes = 0;
        rvxrFilterGetBufSize(kVolume, kernel, 1, &bytes);
        const Buffer buffer(bytes);
        const std::vector<Rvx32s> ones(side * side * side, 1);
        timer.measure(copy, [&] {
            return rvxrFilter_16s_C1V(src.origin(), src.rowStep(), src.planeStep(), dst.origin(), dst.rowStep(),
                                      dst.planeStep(), kVolume, ones.data(), kernel, {side / 2, side / 2, side / 2},
                                      side * side * side, buffer.data());
        });
    };
}

const Cases kCases = {
    {"Filter 16s C1V 3x3x3", 12, filter(3)},
    {"Filter 16s C1V 5x5x5", 40, filter(5)},
    {"Filter 16s C1V 4x4x4", 25, filter(4)},
};

}  // namespace
}  // namespace rvx::bench
