/*
 * Times window functions that weight an image, either in place or from a source to a destination.
 * The two full-HD adapters share a work buffer per pixel type that lives until the program ends;
 * the 3 x 3 case brings its own.
 */
#include <rvxip/window.h>

#include "support/bench.h"

namespace rvx::bench {
namespace {

// The buffer is sized by the first call for a given T and reused after that, whatever size is
// passed later. Both callers pass the default full-HD size; a larger image would need a buffer of
// its own.
template <class T>
const Buffer& workFor(RvxiSize size) {
    // The comma runs the query, which writes through the pointer, and then yields the value as the
    // initialiser.
    static int bytes = (rvxiWinHammingGetBufferSize(rvxDataType32f, size, &bytes), bytes);
    static const Buffer work(bytes);
    return work;
}

template <class T, RvxStatus (*F)(T*, int, RvxiSize, Rvx8u*)>
void inPlace(Timer& timer) {
    const Image<T> image;
    const Buffer& work = workFor<T>(image.size());
    // The image is not refilled, so each run starts from the output of the one before.
    timer.measure(image, [&] { return F(image.data(), image.step(), image.size(), work.data()); });
}

template <class T, RvxStatus (*F)(const T*, int, T*, int, RvxiSize, Rvx8u*)>
void apart(Timer& timer) {
    const Image<T> src, dst;
    const Buffer& work = workFor<T>(src.size());
    timer.measure(src, [&] { return F(src.data(), src.step(), dst.data(), dst.step(), src.size(), work.data()); });
}

/// A thousand calls on the smallest image.
void smallestHamming(Timer& timer) {
    // A size of its own means a buffer of its own, not the shared one.
    const Image<float> image(1, {3, 3});
    int bytes = 0;
    rvxiWinHammingGetBufferSize(rvxDataType32f, image.size(), &bytes);
    const Buffer work(bytes);
    timer.measure(image, [&] {
        // OR keeps a negative status from any of the calls.
        RvxStatus status = rvxStsNoError;
        for (int i = 0; i < 1000; ++i)
            status |= rvxiWinHammingSep_32f_C1IR(image.data(), image.step(), image.size(), work.data());
        return status;
    });
}

const Cases kCases = {
    {"WinHammingSep 8u C1 in place", 2.5, inPlace<Rvx8u, rvxiWinHammingSep_8u_C1IR>},
    {"WinHammingSep 32f C1 in place", 1.5, inPlace<Rvx32f, rvxiWinHammingSep_32f_C1IR>},
    {"WinHammingSep 32f C1 in place, 3x3, 1000 calls", 0, smallestHamming},
    {"WinHamming 8u C1 in place", 4, inPlace<Rvx8u, rvxiWinHamming_8u_C1IR>},
    {"WinBartlett 32f C1 in place", 2, inPlace<Rvx32f, rvxiWinBartlett_32f_C1IR>},
    {"WinBartlettSep 16u C1", 0, apart<Rvx16u, rvxiWinBartlettSep_16u_C1R>},
    {"WinHamming 32f C1", 0, apart<Rvx32f, rvxiWinHamming_32f_C1R>},
    {"WinBartlett 16u C1 in place", 0, inPlace<Rvx16u, rvxiWinBartlett_16u_C1IR>},
};

}  // namespace
}  // namespace rvx::bench
