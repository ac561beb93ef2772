// Runs the bilateral filters on guarded memory of exactly the reported sizes and compares with the model.
#pragma once

#include <rvxip/bilateral.h>

#include <sstream>

#include "base/layout.h"
#include "model.h"
#include "support/support.h"

namespace rvx::test::bilateral {

// Step and RoiSize are what differs between the int exports and the 64-bit ones, so one alias
// types both pointers in Filter.
template <class T, class Step, class RoiSize>
using Apply = RvxStatus (*)(const T*, Step, T*, Step, RoiSize, RvxiBorderType, const T*, const Rvx8u*, Rvx8u*);

/// An apply export with its channels and form.
template <class T>
struct Filter {
    const char* name;
    // Set one of the two pointers and leave the other null. Both isLong() and the call decide by
    // applyL alone, so applyL wins if both are set.
    Apply<T, int, RvxiSize> apply = nullptr;
    Apply<T, int64_t, RvxiSizeL> applyL = nullptr;
    int channels;

    bool isLong() const { return applyL != nullptr; }
    // Steps arrive as 64 bits for either form. They are narrowed for the int form, so they must
    // fit an int there.
    RvxStatus operator()(const T* src, int64_t srcStep, T* dst, int64_t dstStep, RvxiSize roi, RvxiBorderType border,
                         const T* value, const Rvx8u* spec, Rvx8u* buffer) const {
        if (applyL) return applyL(src, srcStep, dst, dstStep, {roi.width, roi.height}, border, value, spec, buffer);
        return apply(src, int(srcStep), dst, int(dstStep), roi, border, value, spec, buffer);
    }
};

/// The filter's parameters, for the queries and Init of its form.
struct Parameters {
    RvxiSize roi;
    int radius;
    RvxDataType type;
    int channels;
    float rangeVariance = 900, spatialVariance = 4;
};

// The sizes start at -1, so a query that writes nothing cannot pass for one that reports zero.
struct Sizes {
    int64_t spec = -1, buffer = -1;
};

inline RvxStatus query(const Parameters& p, bool isLong, Sizes& sizes) {
    if (isLong)
        return rvxiFilterBilateralBorderGetBufferSize_L(rvxBilateralGaussian, {p.roi.width, p.roi.height}, p.radius,
                                                        p.type, p.channels, rvxDistanceL1, &sizes.spec, &sizes.buffer);
    // The int form writes through int pointers, so its results go through locals. They are copied
    // whatever the status is, and the caller checks the status.
    int spec = -1, buffer = -1;
    const RvxStatus status = rvxiFilterBilateralBorderGetBufferSize(rvxBilateralGaussian, p.roi, p.radius, p.type,
                                                                    p.channels, rvxDistanceL1, &spec, &buffer);
    sizes = {spec, buffer};
    return status;
}

// Takes the same parameters and form as the query that sized the block, because the block holds
// just the bytes which that query reported.
inline RvxStatus init(const Parameters& p, bool isLong, Rvx8u* block) {
    if (isLong)
        return rvxiFilterBilateralBorderInit_L(rvxBilateralGaussian, {p.roi.width, p.roi.height}, p.radius, p.type,
                                               p.channels, rvxDistanceL1, p.rangeVariance, p.spatialVariance, block);
    return rvxiFilterBilateralBorderInit(rvxBilateralGaussian, p.roi, p.radius, p.type, p.channels, rvxDistanceL1,
                                         p.rangeVariance, p.spatialVariance, block);
}

/// A specification built in a block of exactly its size.
struct Spec {
    Buffer block;
    Spec(const Parameters& p, bool isLong, int64_t bytes) : block(bytes) {
        EXPECT_EQ(init(p, isLong, block.data()), rvxStsNoError);
    }
    // The result points into the block, so it must not outlive this Spec.
    Tables tables(int channels) const { return {tablesOf(block.data()), channels}; }
};

/// What the model gives for channel ch of pixel (x, y), from the bordered source and the kernel that serves it.
using Expected = std::function<float(const Source&, int x, int y, int ch, int r, const Tables&, const Region&)>;

// Byte results are already whole numbers from 0 to 255 when filter8u returns them, so the
// conversion drops nothing.
template <class T>
T toPixel(float v) {
    if constexpr (std::is_same_v<T, float>) return v;
    else return T(v);
}

/// Filters `pixel` noise through a ROI with its in-memory sides, on a buffer of the reported size, and compares.
template <class T>
bool check(const Filter<T>& filter, const Parameters& p, RvxiBorderType border, const std::function<T()>& pixel,
           const Expected& expected) {
    const int C = filter.channels, r = p.radius;
    // The low four bits of the border select how missing pixels are made, and the high four say
    // which sides are already in memory. Each axis reaches r pixels past both ends of the ROI, as
    // far as the window does.
    const auto axis = [&](int length, int start, int end) {
        const bool all = (border & 0xF0) == 0xF0;
        return BorderedAxis{length, r, r, border & 15, all || (border & start) != 0, all || (border & end) != 0};
    };
    const BorderedAxis across = axis(p.roi.width, rvxBorderInMemLeft, rvxBorderInMemRight);
    const BorderedAxis down = axis(p.roi.height, rvxBorderInMemTop, rvxBorderInMemBottom);
    // The guarded side is drawn anew for each call, and the work buffer uses the same side as the
    // image shape.
    const Guard guard = randomIn(0, 1) ? Guard::behind : Guard::inFront;
    const Shape shape{across.stored(), down.stored(), randomIn(0, 3), guard, 0, false};
    const Image<T> src(shape, C, pixel);
    Image<T> dst(shape.resized(p.roi.width, p.roi.height), C);
    std::vector<T> constant(C);
    for (T& v : constant) v = pixel();

    std::ostringstream what;
    what << filter.name << ", roi " << p.roi.width << " x " << p.roi.height << ", radius " << r << ", border "
         << border;
    Sizes sizes;
    EXPECT_EQ(query(p, filter.isLong(), sizes), rvxStsNoError) << what.str();
    const Spec spec(p, filter.isLong(), sizes.spec);
    const Buffer buffer(sizes.buffer, guard);
    EXPECT_EQ(filter(src.data(across.before(), down.before()), src.step(), dst.data(), dst.step(), p.roi, border,
                     constant.data(), spec.block.data(), buffer.data()),
              rvxStsNoError)
        << what.str();
    // Maps ROI coordinates, which may lie up to r outside, to stored pixels. A negative source
    // coordinate on either axis means that the pixel comes from the constant.
    const Source value = [&](int x, int y, int ch) {
        const int sx = across.source(x), sy = down.source(y);
        return float(sx < 0 || sy < 0 ? constant[ch] : src(sx, sy, ch));
    };
    const Tables tables = spec.tables(C);
    const auto* const source = reinterpret_cast<const uint8_t*>(src.data(across.before(), down.before()));
    const auto* const destination = reinterpret_cast<const uint8_t*>(dst.data());
    const int W = p.roi.width, H = p.roi.height;
    const int64_t ps = int64_t{C} * int64_t{sizeof(T)};
    // Repeats how the filter splits the ROI into kernel calls, because the kernel, the column
    // within its row and the address alignment all change the order of the sums and so the last
    // bits of a result.
    const auto regionOf = [&](int x, int y) {
        const int flags = border & 0xF0;
        const bool mainNarrow = W < 16;
        if (flags == 0xF0) return Region{0, 0, W, mainNarrow, source, src.step(), destination, dst.step()};
        const uint8_t* const work = buffer.data();
        // If the window is larger than the ROI in either direction, the whole ROI is filtered from
        // one bordered copy in the work buffer. With W = 4, r = 2 and one byte a pixel, rows are 8
        // bytes apart and the first ROI pixel is at 2 * 8 + 2 = 18.
        if (2 * r + 1 > W || 2 * r + 1 > H)
            return Region{0, 0, W, true, work + (r * (W + 2 * r) + r) * ps, (W + 2 * r) * ps, destination, dst.step()};
        const auto a = [](int64_t bytes) { return (bytes + 31) / 32 * 32; };
        // Rounds 8 * W + 7 up to a multiple of 64: W = 10 gives 150 / 64 * 64 = 128. Every later
        // address in the buffer shifts by this amount.
        const int64_t scratch = sizeof(T) == 4 && r < 3 ? (8 * W + 70) / 64 * 64 : 0;
        // Results for the four sides come first, each rounded up to 32 bytes, then the strip that
        // holds bordered source pixels. The order and the rounding must match the filter's own
        // layout, since alignment is computed from these addresses.
        const uint8_t *top = work + scratch, *bottom = top + a(W * r * ps), *left = bottom + a(W * r * ps),
                      *right = left + a(H * r * ps), *strip = right + a(H * r * ps);
        // Both offsets skip r rows and r pixels of border. Rows in a band are W + 2r pixels long,
        // and rows in a side column are 3r.
        const uint8_t* const band = strip + (r * (W + 2 * r) + r) * ps;
        const uint8_t* const column = strip + (3 * r * r + r) * ps;
        const bool builtTop = !(flags & rvxBorderInMemTop), builtBottom = !(flags & rvxBorderInMemBottom);
        const bool builtLeft = !(flags & rvxBorderInMemLeft), builtRight = !(flags & rvxBorderInMemRight);
        // Top and bottom are tested before left and right, so the corners belong to the full-width
        // bands and the side columns start at y0.
        if (builtTop && y < r) return Region{0, 0, W, mainNarrow, band, (W + 2 * r) * ps, top, W * ps};
        if (builtBottom && y >= H - r) return Region{0, H - r, W, mainNarrow, band, (W + 2 * r) * ps, bottom, W * ps};
        const int y0 = builtTop ? r : 0;
        if (builtLeft && x < r) return Region{0, y0, r, true, column, 3 * r * ps, left, r * ps};
        if (builtRight && x >= W - r) return Region{W - r, y0, r, true, column, 3 * r * ps, right, r * ps};
        const int x0 = builtLeft ? r : 0;
        // What remains is filtered straight from source to destination. The kernel still follows
        // the ROI's width and not this region's: W = 18 with r = 2 and both sides built leaves 14
        // columns, but they go to the wide kernel.
        return Region{x0,
                      y0,
                      W - x0 - (builtRight ? r : 0),
                      mainNarrow,
                      source + y0 * src.step() + x0 * ps,
                      src.step(),
                      destination + y0 * dst.step() + x0 * ps,
                      dst.step()};
    };
    // Each pixel and channel is modelled on its own, with the region looked up again every time.
    return expectPixels(
        what.str(), dst,
        [&](int x, int y, int ch) { return toPixel<T>(expected(value, x, y, ch, r, tables, regionOf(x, y))); },
        Match{.anyNan = true});
}

}  // namespace rvx::test::bilateral
