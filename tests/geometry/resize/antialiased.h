// Antialiasing specifications in blocks of exactly the reported sizes, built through the exports.
#pragma once

#include <optional>

#include "geometry/resize/spec.h"
#include "support/support.h"

namespace rvx::test {

// Builds antialiasing resize specifications for tests by calling the library's exported init
// functions. A filter carries the kernel and its parameters, the init helper turns it into one
// call of the matching export, and the class obtains the sizes, allocates the blocks and fills
// them. The init buffer is gone after construction, while the specification lives in the object's
// own block, so its pointers are valid only as long as the object.
enum class Kernel { triangle, cubic, lanczos };

struct Filter {
    Kernel shape;
    float valueB = 0, valueC = 0.5f;
    uint32_t lobes = 3;
};
inline constexpr Filter kTriangle = {Kernel::triangle}, kCatmullRom = {Kernel::cubic}, kLanczosOf3 = {Kernel::lanczos};

// A filled `wide` selects the `_L` export and becomes its data type argument; an empty one selects
// the plain export. The status is returned unchecked, so refusals can be tested too.
inline RvxStatus initAntialiasing(const Filter& f, AnySize src, AnySize dst, std::optional<RvxDataType> wide,
                                  void* pSpec, void* pInitBuf) {
    auto* spec = static_cast<RvxiResizeSpec*>(pSpec);
    auto* buffer = static_cast<Rvx8u*>(pInitBuf);
    switch (f.shape) {
    case Kernel::triangle:
        return wide ? RVX_NAMED(rvxiResizeAntialiasingLinearInit_L)(src, dst, *wide, spec, buffer)
                    : RVX_NAMED(rvxiResizeAntialiasingLinearInit)(src, dst, spec, buffer);
    case Kernel::cubic:
        return wide ? RVX_NAMED(rvxiResizeAntialiasingCubicInit_L)(src, dst, *wide, f.valueB, f.valueC, spec, buffer)
                    : RVX_NAMED(rvxiResizeAntialiasingCubicInit)(src, dst, f.valueB, f.valueC, spec, buffer);
    case Kernel::lanczos: break;
    }
    return wide ? RVX_NAMED(rvxiResizeAntialiasingLanczosInit_L)(src, dst, *wide, f.lobes, spec, buffer)
                : RVX_NAMED(rvxiResizeAntialiasingLanczosInit)(src, dst, f.lobes, spec, buffer);
}

/// Built in blocks of exactly the sizes that the query reports, or of `bytes` for sources that it refuses.
class Antialiased {
public:
    Antialiased(const Filter& f, AnySize src, AnySize dst, bool wide = false, int64_t bytes = 0) {
        const RvxiInterpolationType kind = f.shape == Kernel::triangle ? rvxInterpLinear
                                           : f.shape == Kernel::cubic  ? rvxInterpCubic3
                                                                       : rvxInterpLanczos;
        int64_t sizes[2] = {bytes, bytes};
        if (bytes == 0) {
            // The query is not told the number of lobes, so the size for Lanczos has to serve two
            // lobes as well as three.
            EXPECT_EQ(rvxiResizeGetSize_L(src, dst, rvxDataType16u, kind, 1, sizes, sizes + 1), rvxStsNoError);
        }
        // One past a multiple of 64 leaves the least room.
        block_.emplace(1 + sizes[0], Guard::inFront);
        const Buffer initBuffer(sizes[1]);
        const auto type = wide ? std::optional(rvxDataType16s) : std::nullopt;
        EXPECT_EQ(initAntialiasing(f, src, dst, type, spec(), initBuffer.data()), rvxStsNoError);
    }

    // The specification starts one byte into the block, hence the extra byte in the allocation.
    RvxiResizeSpec* spec() const { return reinterpret_cast<RvxiResizeSpec*>(block_->data() + 1); }
    const RvxiResizeSpec& fields() const { return resize::specIn(spec()); }

private:
    std::optional<Buffer> block_;
};

}  // namespace rvx::test
