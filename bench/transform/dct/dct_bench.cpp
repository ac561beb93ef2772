/*
 * Times discrete cosine transforms in two forms: fixed 8 x 8 blocks that tile an image, and whole
 * images of a size given as template arguments. The block functions need no preparation, so their
 * cases only loop over the blocks. The whole-image functions need a specification that is filled
 * once and then read by the timed calls, together with a work buffer. Filling the specification
 * has cases of its own.
 */
#include <rvxip/dct.h>

#include "support/bench.h"

namespace rvx::bench {
namespace {

/// The 8 x 8 blocks of an image, each to or from 64 contiguous coefficients.
void forwardPixels(Timer& timer) {
    const Image<Rvx8u> image;
    const Image<Rvx16s> coefficients;
    timer.measure(image, [&] {
        // Block statuses are joined with OR, so that one negative status keeps the whole result
        // negative.
        RvxStatus status = rvxStsNoError;
        // Runs on through the coefficients while x and y walk the pixels. Both sides of the image
        // divide by 8, so 240 x 135 = 32400 blocks of 64 fill the 1920 x 1080 coefficients
        // exactly. Another image size would have to keep that property.
        Rvx16s* out = coefficients.data();
        for (int y = 0; y < image.size().height; y += 8)
            for (int x = 0; x < image.size().width; x += 8, out += 64)
                status |= rvxiDCT8x8Fwd_8u16s_C1R(image.data() + int64_t{y} * image.step() + x, image.step(), out);
        return status;
    });
}

void inversePixels(Timer& timer) {
    const Image<Rvx8u> image;
    Image<Rvx16s> coefficients;
    // Replaces the default fill, which spans the full 16-bit range, with coefficients from -128 to
    // 127.
    coefficients.fill([] { return Rvx16s(std::rand() % 256 - 128); });
    // The baseline copies the 8-bit image, which is the destination here, so the forward and
    // inverse block cases are measured against the same number of bytes.
    timer.measure(image, [&] {
        RvxStatus status = rvxStsNoError;
        const Rvx16s* in = coefficients.data();
        for (int y = 0; y < image.size().height; y += 8)
            for (int x = 0; x < image.size().width; x += 8, in += 64)
                status |= rvxiDCT8x8Inv_16s8u_C1R(in, image.data() + int64_t{y} * image.step() + x, image.step());
        return status;
    });
}

template <RvxStatus (*F)(const Rvx32f*, Rvx32f*)>
void floatBlocks(Timer& timer) {
    const Image<Rvx32f> src, dst;
    timer.measure(src, [&] {
        RvxStatus status = rvxStsNoError;
        // A block is 64 floats of 4 bytes, hence 256 bytes: a full-HD image of 8294400 bytes gives
        // 32400 blocks. The offsets count floats, not bytes.
        for (int64_t i = 0; i < src.bytes() / 256; ++i) status |= F(src.data() + 64 * i, dst.data() + 64 * i);
        return status;
    });
}

// Inverse goes with one channel only, since the inverse branch below calls the C1R function
// whatever Channels says.
template <bool Inverse, int Width, int Height, int Channels = 1>
void image(Timer& timer) {
    const RvxiSize size = {Width, Height};
    int specSize, initSize, workSize;
    rvxiDCTFwdGetSize_32f(size, &specSize, &initSize, &workSize);
    const Buffer spec(specSize), init(initSize), work(workSize);
    // Done before the timing starts, so these cases measure the transform alone. The specification
    // must stay alive and unchanged for as long as the calls run.
    if (Inverse) rvxiDCTInvInit_32f(spec.data<RvxiDctInvSpec2D>(), size, init.data());
    else rvxiDCTFwdInit_32f(spec.data<RvxiDctFwdSpec2D>(), size, init.data());
    const Image<float> src(Channels, size), dst(Channels, size);
    // The pointer is null for the one-channel inverse, and that is never called: the closure
    // returns from its inverse branch first.
    const auto apply = Channels == 1 ? (Inverse ? nullptr : rvxiDCTFwd_32f_C1R) : rvxiDCTFwd_32f_C3R;
    timer.measure(src, [&] {
        if (Inverse)
            return rvxiDCTInv_32f_C1R(src.data(), src.step(), dst.data(), dst.step(), spec.data<RvxiDctInvSpec2D>(),
                                      work.data());
        return apply(src.data(), src.step(), dst.data(), dst.step(), spec.data<RvxiDctFwdSpec2D>(), work.data());
    });
}

/// The set-up alone, against a copy of the block that it fills.
template <bool Inverse, int Width, int Height>
void setUp(Timer& timer) {
    const RvxiSize size = {Width, Height};
    // The query reports three sizes at once; the set-up has a use for the first two.
    int specSize, initSize, workSize;
    (Inverse ? rvxiDCTInvGetSize_32f : rvxiDCTFwdGetSize_32f)(size, &specSize, &initSize, &workSize);
    const Buffer spec(specSize), init(initSize);
    // The specification is both the output of the call and the block whose copy is the baseline,
    // so each run overwrites the result of the one before.
    timer.measure(spec, [&] {
        return Inverse ? rvxiDCTInvInit_32f(spec.data<RvxiDctInvSpec2D>(), size, init.data())
                       : rvxiDCTFwdInit_32f(spec.data<RvxiDctFwdSpec2D>(), size, init.data());
    });
}

// A target of 70 allows the call as long as 70 copies of its source, which is 8294400 bytes for
// one float channel at 1920 x 1080.
const Cases kCases = {
    {"DCTFwd 32f C1 1024x1024", 18, image<false, 1024, 1024>},
    {"DCTInv 32f C1 1024x1024", 18, image<true, 1024, 1024>},
    {"DCTFwd 32f C1 1920x1080", 70, image<false, 1920, 1080>},
    {"DCTInv 32f C1 1920x1080", 0, image<true, 1920, 1080>},
    {"DCTFwd 32f C3 640x480", 0, image<false, 640, 480, 3>},
    {"DCT8x8Fwd_8u16s_C1R blocks", 10, forwardPixels},
    {"DCT8x8Inv_16s8u_C1R blocks", 10, inversePixels},
    {"DCT8x8Fwd_32f_C1 blocks", 2, floatBlocks<rvxiDCT8x8Fwd_32f_C1>},
    {"DCT8x8Inv_32f_C1 blocks", 0, floatBlocks<rvxiDCT8x8Inv_32f_C1>},
    {"DCTFwdInit 32f 1x1", 0, setUp<false, 1, 1>},
    {"DCTFwdInit 32f 1920x1080", 0, setUp<false, 1920, 1080>},
    {"DCTInvInit 32f 1x1", 0, setUp<true, 1, 1>},
    {"DCTInvInit 32f 1920x1080", 0, setUp<true, 1920, 1080>},
};

}  // namespace
}  // namespace rvx::bench
