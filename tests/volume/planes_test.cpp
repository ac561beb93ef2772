// Volumes of plane pointers with a plane missing: each export refuses the call before it writes anything.
#include <rvxip/volume.h>

#include <functional>
#include <vector>

#include "volume_support.h"

namespace rvx::test {
namespace {

/// The plane arrays of a call: each may be null in one entry.
struct Arrays {
    // One inner vector for each plane array, in the order in which the call's lambda picks them
    // up; void* lets arrays of different element types stand side by side.
    std::vector<std::vector<void*>> planes;
};

/// Calls `call` with every plane array complete, then with each entry of each array null in turn: the first succeeds,
/// each other gives rvxStsNullPointer, and none changes a byte of `dst`.
template <class T>
void expectEachPlaneChecked(const char* name, Arrays arrays, const TestVolume<T>& dst,
                            const std::function<RvxStatus(const Arrays&)>& call) {
    const auto before = dst.snapshot();
    for (size_t a = 0; a < arrays.planes.size(); ++a)
        for (size_t i = 0; i < arrays.planes[a].size(); ++i) {
            // A fresh copy in each round keeps exactly one entry null at a time and leaves
            // `arrays` complete for the final call.
            Arrays missing = arrays;
            missing.planes[a][i] = nullptr;
            EXPECT_EQ(call(missing), rvxStsNullPointer) << name << ", array " << a << ", plane " << i;
            EXPECT_EQ(dst.snapshot(), before) << name << ", array " << a << ", plane " << i;
        }
    // Runs last because it may write `dst`, after which `before` need no longer match. Its success
    // also shows that the refusals came from the null entry and not from another argument.
    EXPECT_EQ(call(arrays), rvxStsNoError) << name;
}

// Lists planes 0 to depth - 1. plane() gives writable pointers even from a const volume, so one
// helper serves sources, maps and destinations.
template <class T>
std::vector<void*> pointersOf(const TestVolume<T>& volume) {
    std::vector<void*> planes;
    for (int z = 0; z < volume.depth(); ++z) planes.push_back(volume.plane(z));
    return planes;
}

// The result points into `planes`, so it holds only while that vector lives. With `first` = 1 the
// callee's plane 0 is entry 1, and its plane -1 is entry 0.
template <class T>
auto planesOf(const std::vector<void*>& planes, int first = 0) {
    return reinterpret_cast<T* const*>(planes.data()) + first;
}

// Runs the plane check on the resize, affine warp and remap of one element type, for three
// interpolation kinds. Each of them maps the volume onto itself, so volumes of one size serve them
// all.
template <class T>
void checkResamplings(const char* type, auto resize, auto warp, auto remap) {
    constexpr int kSide = 6, kDepth = 4;
    const RvxrVolume size = {kSide, kSide, kDepth};
    const RvxrCuboid whole = {0, 0, 0, kSide, kSide, kDepth};
    TestVolume<T> src(kSide, kSide, kDepth), dst(kSide, kSide, kDepth);
    TestVolume<float> maps[3] = {{kSide, kSide, kDepth}, {kSide, kSide, kDepth}, {kSide, kSide, kDepth}};
    // Each map holds the coordinate of its own axis: at (2, 3, 1) the three maps read 2, 3 and 1.
    for (int axis = 0; axis < 3; ++axis)
        maps[axis].fill([axis](int64_t x, int64_t y, int64_t z) { return float(axis == 0 ? x : axis == 1 ? y : z); });
    const double coeffs[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
    for (const int kind : {rvxInterpNearest, rvxInterpLinear, rvxInterpCubic}) {
        int bytes = 0;
        ASSERT_EQ(rvxrResizeGetBufSize(whole, whole, 1, kind, &bytes), rvxStsNoError);
        Buffer buffer(bytes);
        const std::string name = std::string(type) + ", interpolation " + std::to_string(kind);
        expectEachPlaneChecked<T>(
            ("resize " + name).c_str(), {{pointersOf(src), pointersOf(dst)}}, dst, [&](const Arrays& a) {
                return resize(planesOf<const T>(a.planes[0]), size, src.rowStep(), whole, planesOf<T>(a.planes[1]),
                              dst.rowStep(), whole, 1, 1, 1, 0, 0, 0, kind, buffer.data());
            });
        expectEachPlaneChecked<T>(
            ("affine warp " + name).c_str(), {{pointersOf(src), pointersOf(dst)}}, dst, [&](const Arrays& a) {
                return warp(planesOf<const T>(a.planes[0]), size, src.rowStep(), whole, planesOf<T>(a.planes[1]),
                            dst.rowStep(), whole, coeffs, kind, buffer.data());
            });
        // The order of the list is the index order in the lambda: source, the x, y and z maps,
        // destination. Five arrays of four planes make 20 refused calls before the one that
        // succeeds.
        expectEachPlaneChecked<T>(
            ("remap " + name).c_str(),
            {{pointersOf(src), pointersOf(maps[0]), pointersOf(maps[1]), pointersOf(maps[2]), pointersOf(dst)}}, dst,
            [&](const Arrays& a) {
                return remap(planesOf<const T>(a.planes[0]), size, src.rowStep(), whole,
                             planesOf<const float>(a.planes[1]), planesOf<const float>(a.planes[2]),
                             planesOf<const float>(a.planes[3]), maps[0].rowStep(), planesOf<T>(a.planes[4]),
                             dst.rowStep(), size, kind);
            });
    }
}

TEST(VolumePlanes, ANullPlaneIsRefusedBeforeAnythingIsWritten) {
    checkResamplings<Rvx8u>("8u", rvxrResize_8u_C1PV, rvxrWarpAffine_8u_C1PV, rvxrRemap_8u_C1PV);
    checkResamplings<Rvx16u>("16u", rvxrResize_16u_C1PV, rvxrWarpAffine_16u_C1PV, rvxrRemap_16u_C1PV);
    checkResamplings<Rvx32f>("32f", rvxrResize_32f_C1PV, rvxrWarpAffine_32f_C1PV, rvxrRemap_32f_C1PV);

    // The filter reads the planes of its window too, before and after the destination's.
    const RvxrVolume size = {16, 3, 3}, kernel = {3, 3, 3};
    TestVolume<int16_t> src(16, 3, 3, 1), dst(16, 3, 3);
    const std::vector<int32_t> taps(27, 1);
    int bytes = 0;
    ASSERT_EQ(rvxrFilterGetBufSize(size, kernel, 1, &bytes), rvxStsNoError);
    Buffer buffer(bytes);
    std::vector<void*> window;
    // With three taps and anchor 1, destination plane z reads source planes z - 1 to z + 1, so
    // three destination planes need source planes -1 to 3, five in all.
    for (int z = -1; z <= 3; ++z) window.push_back(src.plane(z));
    expectEachPlaneChecked<int16_t>("filter", {{window, pointersOf(dst)}}, dst, [&](const Arrays& a) {
        // Offset 1 skips plane -1, so the filter gets a pointer to the entry of plane 0 and can
        // reach back by one.
        return rvxrFilter_16s_C1PV(planesOf<const int16_t>(a.planes[0], 1), src.rowStep(),
                                   planesOf<int16_t>(a.planes[1]), dst.rowStep(), size, taps.data(), kernel, {1, 1, 1},
                                   27, buffer.data());
    });
}

}  // namespace
}  // namespace rvx::test
