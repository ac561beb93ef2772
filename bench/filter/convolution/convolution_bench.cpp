/*
 * Benchmarks image convolution on float and integer pixels. Two templates take the function under
 * test as a template argument and return a closure, which the case table keeps beside a name and a
 * number. No image is created while the table is built: images and work buffer come into being
 * when a closure is called with a Timer, and they are ready before measure receives the inner
 * call.
 */
#include <rvxip/convolution.h>

#include <type_traits>

#include "support/bench.h"

namespace rvx::bench {
namespace {

template <auto Function, int Channels = 1>
auto convolve(RvxiSize kernelSize, RvxAlgType alg) {
    // Captures by value, because the closure outlives this call and its parameters.
    return [=](Timer& timer) {
        // A full convolution yields width + kernel width - 1 columns, so 32 extra pixels each way
        // cover kernels up to 33 x 33. The 15 x 15 case needs 1934 x 1094 of the 1952 x 1112
        // pixels.
        const Image<Rvx32f> src(Channels), kernel(Channels, kernelSize),
            dst(Channels, {kFullHd.width + 32, kFullHd.height + 32});
        int bytes = 0;
        // The query and the convolution have to receive the same kernel size, channel count and
        // alg, or the buffer may be too small for the work.
        rvxiConvGetBufferSize(src.size(), kernelSize, rvxDataType32f, Channels, alg, &bytes);
        const Buffer buffer(bytes);
        timer.measure(src, [&] {
            return Function(src.data(), src.step(), src.size(), kernel.data(), kernel.step(), kernelSize, dst.data(),
                            dst.step(), alg, buffer.data());
        });
    };
}

/// One call on a 1920 x 1080 image, or a thousand on a smaller one.
template <auto Function, class T, int Channels>
auto convolveIntegers(RvxiSize kernelSize, RvxAlgType alg, int divisor, RvxiSize size = kFullHd) {
    return [=](Timer& timer) {
        const Image<T> src(Channels, size), kernel(Channels, kernelSize),
            dst(Channels, {size.width + 32, size.height + 32});
        int bytes = 0;
        // A T other than Rvx8u is reported as 16s, so a further pixel type needs its own branch
        // here.
        rvxiConvGetBufferSize(src.size(), kernelSize, std::is_same_v<T, Rvx8u> ? rvxDataType8u : rvxDataType16s,
                              Channels, alg, &bytes);
        const Buffer buffer(bytes);
        const int calls = size.width == kFullHd.width && size.height == kFullHd.height ? 1 : 1000;
        timer.measure(src, [&] {
            RvxStatus status = rvxStsNoError;
            // ORing keeps a nonzero status from an early call visible after the loop, where plain
            // assignment would keep just the last one.
            for (int i = 0; i < calls; ++i)
                status |= Function(src.data(), src.step(), src.size(), kernel.data(), kernel.step(), kernelSize,
                                   dst.data(), dst.step(), divisor, alg, buffer.data());
            return status;
        });
    };
}

// Names with "full" go with a bare algorithm, names with "valid" with rvxConvValid. The integer
// divisors equal the kernel's element count: 9 for 3 x 3, 25 for 5 x 5.
const Cases kCases = {
    {"Conv 32f C1 full 5x5 auto", 6, convolve<rvxiConv_32f_C1R>({5, 5}, rvxAlgAuto)},
    {"Conv 32f C1 full 15x15 auto", 40, convolve<rvxiConv_32f_C1R>({15, 15}, rvxAlgAuto)},
    {"Conv 32f C1 valid 7x7 auto", 0, convolve<rvxiConv_32f_C1R>({7, 7}, rvxConvValid)},
    {"Conv 32f C1 valid 31x31 auto", 0, convolve<rvxiConv_32f_C1R>({31, 31}, rvxConvValid)},
    {"Conv 32f C3 valid 7x7 auto", 7, convolve<rvxiConv_32f_C3R, 3>({7, 7}, rvxConvValid)},
    {"Conv 32f C3 full 5x5 auto", 0, convolve<rvxiConv_32f_C3R, 3>({5, 5}, rvxAlgAuto)},
    {"Conv 32f C4 valid 7x7 auto", 0, convolve<rvxiConv_32f_C4R, 4>({7, 7}, rvxConvValid)},
    {"Conv 32f C4 full 5x5 auto", 0, convolve<rvxiConv_32f_C4R, 4>({5, 5}, rvxAlgAuto)},
    {"Conv 8u C1 valid 5x5 auto", 20, convolveIntegers<rvxiConv_8u_C1R, Rvx8u, 1>({5, 5}, rvxConvValid, 25)},
    {"Conv 16s C1 full 3x3 direct", 8, convolveIntegers<rvxiConv_16s_C1R, Rvx16s, 1>({3, 3}, rvxAlgDirect, 9)},
    {"Conv 8u C3 full 3x3 direct", 9, convolveIntegers<rvxiConv_8u_C3R, Rvx8u, 3>({3, 3}, rvxAlgDirect, 9)},
    {"Conv 8u C4 valid 5x5 auto", 0, convolveIntegers<rvxiConv_8u_C4R, Rvx8u, 4>({5, 5}, rvxConvValid, 25)},
    {"Conv 16s C1 full 3x3 direct, one pixel, 1000 calls", 0,
     convolveIntegers<rvxiConv_16s_C1R, Rvx16s, 1>({3, 3}, rvxAlgDirect, 9, {1, 1})},
    {"Conv 16s C3 full 3x3 direct", 0, convolveIntegers<rvxiConv_16s_C3R, Rvx16s, 3>({3, 3}, rvxAlgDirect, 9)},
    {"Conv 16s C4 valid 5x5 auto", 0, convolveIntegers<rvxiConv_16s_C4R, Rvx16s, 4>({5, 5}, rvxConvValid, 25)},
    {"Conv 16s C1 full 5x5 transforms", 0, convolveIntegers<rvxiConv_16s_C1R, Rvx16s, 1>({5, 5}, rvxAlgFFT, 25)},
    {"Conv 16s C1 full 5x5 transforms, one pixel, 1000 calls", 0,
     convolveIntegers<rvxiConv_16s_C1R, Rvx16s, 1>({5, 5}, rvxAlgFFT, 25, {1, 1})},
};

}  // namespace
}  // namespace rvx::bench
