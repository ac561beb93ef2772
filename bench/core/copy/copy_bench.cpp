/*
 * Times copies, fills, mirrors, channel swaps, plane splits and merges, masked copies and
 * transpositions. Most cases come from factories that deduce the sample type from a library
 * function pointer and return a closure, which allocates its images only when it is run with a
 * timer. betweenPlanes is instead a template wrapped in a lambda, as it needs the function at
 * compile time to tell a split from a merge.
 */
#include <rvxip/copy.h>
#include <rvxip/fill.h>
#include <rvxip/mirror.h>

#include "support/bench.h"

namespace rvx::bench {
namespace {

/// Times function(source, its step, destination, its step, size, rest...).
template <class T, class... Parameters>
auto moving(RvxStatus (*function)(const T*, Parameters...), int srcChannels, int dstChannels, auto... rest) {
    // Everything is captured by value because the closure is run after this function has returned.
    // An array passed in rest, such as kOrder, has already decayed to a pointer, so it must have
    // static storage duration.
    return [=](Timer& timer) {
        const Image<T> src(srcChannels), dst(dstChannels);
        timer.measure(src,
                      [&] { return function(src.data(), src.step(), dst.data(), dst.step(), src.size(), rest...); });
    };
}

// The function changes the image it reads, so a repeated call starts from the result of the one
// before. The size is a parameter because an in-place transposition needs a square: 1440 x 1440
// has 2,073,600 pixels, exactly as many as 1920 x 1080.
template <class T, class... Parameters>
auto inPlace(RvxStatus (*function)(T*, Parameters...), int channels, RvxiSize size, auto... rest) {
    return [=](Timer& timer) {
        const Image<T> image(channels, size);
        timer.measure(image, [&] { return function(image.data(), image.step(), size, rest...); });
    };
}

// Value is deduced from the function only, so the literal 7 converts to Rvx8u, and kColor to a
// pointer, according to what the function expects.
template <class Value, class T>
auto filling(RvxStatus (*function)(Value, T*, int, RvxiSize), int channels, std::type_identity_t<Value> value) {
    return [=](Timer& timer) {
        const Image<T> dst(channels);
        // A fill has no source, so the destination is also the image given to the timer.
        timer.measure(dst, [&] { return function(value, dst.data(), dst.step(), dst.size()); });
    };
}

template <class T, class... Parameters>
auto masking(RvxStatus (*function)(const T*, Parameters...), int channels) {
    return [=](Timer& timer) {
        Image<Rvx8u> mask;
        // A default-constructed generator has a fixed seed, so each run gets the same mask. The
        // values are 0 or 1 in no regular pattern, so about half of the pixels are copied. The
        // lambda is mutable because drawing a number advances the generator it holds.
        mask.fill([bits = std::mt19937()]() mutable { return bits() % 2; });
        // Builds the closure of moving and runs it at once. That keeps mask alive for the whole
        // measurement, although only its pointer and step are passed.
        moving(function, channels, channels, mask.data(), mask.step())(timer);
    };
}

template <class T, class... Parameters>
auto transposing(RvxStatus (*function)(const T*, Parameters...), int channels) {
    return [=](Timer& timer) {
        // The destination has width and height exchanged, 1080 x 1920, while the call gets the
        // size of the source.
        const Image<T> src(channels), dst(channels, {kFullHd.height, kFullHd.width});
        timer.measure(src, [&] { return function(src.data(), src.step(), dst.data(), dst.step(), src.size()); });
    };
}

template <class T, auto Function>
void betweenPlanes(Timer& timer, int channels) {
    // Four planes are allocated even for three channels, which keeps the pointer array the same
    // for both. All planes have the same size and type, so the step of the first stands for the
    // others.
    const Image<T> pixels(channels), planes[4] = {Image<T>(1), Image<T>(1), Image<T>(1), Image<T>(1)};
    T* const pointers[] = {planes[0].data(), planes[1].data(), planes[2].data(), planes[3].data()};
    timer.measure(pixels, [&] {
        // Tells the direction from the signature: a split takes the pixel pointer first and the
        // array of planes third, a merge the other way round. Only the matching call is compiled,
        // as the other would not fit Function.
        if constexpr (std::is_invocable_v<decltype(Function), T*, int, T**, int, RvxiSize>)
            return Function(pixels.data(), pixels.step(), pointers, planes[0].step(), kFullHd);
        else return Function(pointers, planes[0].step(), pixels.data(), pixels.step(), kFullHd);
    });
}

constexpr Rvx8u kColor[] = {1, 2, 3};
// Lists the source channel for each destination channel, so (10, 20, 30) becomes (30, 20, 10). The
// last entry leaves a fourth channel in place and matters only to the C4 case.
constexpr int kOrder[] = {2, 1, 0, 3};

const Cases kCases = {
    {"Copy 8u C1", 1.1, moving(rvxiCopy_8u_C1R, 1, 1)},  // the stricter of its two targets
    {"Copy 8u AC4", 1.2, moving(rvxiCopy_8u_AC4R, 4, 4)},
    {"Copy 16u AC4", 1.2, moving(rvxiCopy_16u_AC4R, 4, 4)},
    {"Copy 32f C1", 1.2, moving(rvxiCopy_32f_C1R, 1, 1)},
    {"Copy 32f AC4", 1.2, moving(rvxiCopy_32f_AC4R, 4, 4)},
    {"Copy 32f C4", 0, moving(rvxiCopy_32f_C4R, 4, 4)},
    {"Copy 8u AC4C3", 0, moving(rvxiCopy_8u_AC4C3R, 4, 3)},
    {"Copy 8u C3AC4", 0, moving(rvxiCopy_8u_C3AC4R, 3, 4)},
    {"Copy 8u C3C1", 0, moving(rvxiCopy_8u_C3C1R, 3, 1)},
    {"Copy 8u C3CR", 0, moving(rvxiCopy_8u_C3CR, 3, 3)},
    {"Copy 16u C4CR", 0, moving(rvxiCopy_16u_C4CR, 4, 4)},
    {"Fill 8u C1", 1.2, filling(rvxiSet_8u_C1R, 1, 7)},
    {"Fill 8u AC4", 1.2, filling(rvxiSet_8u_AC4R, 4, kColor)},
    {"Fill 8u C3", 0, filling(rvxiSet_8u_C3R, 3, kColor)},
    {"Fill 8u C3CR", 0, filling(rvxiSet_8u_C3CR, 3, 7)},
    {"Mirror 8u C3, horizontal", 1.3, moving(rvxiMirror_8u_C3R, 3, 3, rvxAxisHorizontal)},
    {"Mirror 8u C3, vertical", 1.1, moving(rvxiMirror_8u_C3R, 3, 3, rvxAxisVertical)},
    {"Mirror 16u C3, vertical", 0, moving(rvxiMirror_16u_C3R, 3, 3, rvxAxisVertical)},
    {"Mirror 8u C3, both", 1.3, moving(rvxiMirror_8u_C3R, 3, 3, rvxAxisBoth)},
    {"Mirror 8u C1, vertical", 0, moving(rvxiMirror_8u_C1R, 1, 1, rvxAxisVertical)},
    {"Mirror 32f C3, vertical", 0, moving(rvxiMirror_32f_C3R, 3, 3, rvxAxisVertical)},
    {"Mirror 8u AC4 in place, both", 0, inPlace(rvxiMirror_8u_AC4IR, 4, kFullHd, rvxAxisBoth)},
    {"Swap 8u C3", 1.2, moving(rvxiSwapChannels_8u_C3R, 3, 3, kOrder)},
    {"Swap 16u C3", 0, moving(rvxiSwapChannels_16u_C3R, 3, 3, kOrder)},
    {"Swap 16u C4", 0, moving(rvxiSwapChannels_16u_C4R, 4, 4, kOrder)},
    {"Split 8u C3", 1.3, [](Timer& timer) { betweenPlanes<Rvx8u, rvxiCopy_8u_C3P3R>(timer, 3); }},
    {"Merge 8u C3", 1.3, [](Timer& timer) { betweenPlanes<Rvx8u, rvxiCopy_8u_P3C3R>(timer, 3); }},
    {"Split 8u C4", 0, [](Timer& timer) { betweenPlanes<Rvx8u, rvxiCopy_8u_C4P4R>(timer, 4); }},
    {"Merge 8u C4", 0, [](Timer& timer) { betweenPlanes<Rvx8u, rvxiCopy_8u_P4C4R>(timer, 4); }},
    {"Merge 32f C4", 0, [](Timer& timer) { betweenPlanes<Rvx32f, rvxiCopy_32f_P4C4R>(timer, 4); }},
    {"Masked copy 8u C1", 2, masking(rvxiCopy_8u_C1MR, 1)},
    {"Masked copy 16u C3", 0, masking(rvxiCopy_16u_C3MR, 3)},
    {"Transpose 8u C1", 3, transposing(rvxiTranspose_8u_C1R, 1)},
    {"Transpose 8u C3", 3, transposing(rvxiTranspose_8u_C3R, 3)},
    {"Transpose 32f C1", 3, transposing(rvxiTranspose_32f_C1R, 1)},
    {"Transpose 16u C3", 0, transposing(rvxiTranspose_16u_C3R, 3)},
    {"Transpose 32f C4", 0, transposing(rvxiTranspose_32f_C4R, 4)},
    {"Transpose 8u C1 in place", 0, inPlace(rvxiTranspose_8u_C1IR, 1, {1440, 1440})},
};

}  // namespace
}  // namespace rvx::bench
