// Rows of interleaved channels as one contiguous plane for each colour, and back. Alpha is neither read nor written.
#pragma once

#include <array>

#include "base/map_rows.h"
#include "base/rows.h"
#include "simd/simd.h"

namespace rvx::fourier {

/// Colour c of the `width` pixels of a row goes to planes[c].
template <class Layout>
void splitChannels(const float* row, Rows<float> planes, int64_t width) {
    constexpr int kChannels = Layout::kChannels, kLanes = simd::kLanes<float>;
    simd::forEachBlock<kLanes>(width, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
        std::array<simd::Vec<float>, kChannels> pixels;
        simd::unroll<kChannels>([&](auto k) RVX_INLINE_LAMBDA {
            // The block's count * kChannels floats are spread over kChannels vectors, and vector k
            // takes its share from float k * kLanes on. With 16 lanes, three channels and 7 pixels
            // the 21 floats split into 16, 5 and 0, so nothing past the row is read.
            const auto floats = simd::countFrom<kLanes>(count * kChannels, k * kLanes);
            const float* const p = row + x * kChannels + k * kLanes;
            // The same colour mask serves each k, which needs a vector to hold a whole number of
            // pixels.
            pixels[k] = Layout::kKeepsAlpha ? simd::loadMasked(p, colorLanes<float>() & simd::firstLanes<float>(floats))
                                            : simd::load(p, floats);
        });
        const auto channels = simd::deinterleave(pixels);
        // Only the colours have a plane: a vector of alpha lanes is dropped here.
        simd::unroll<Layout::kColors>([&](auto c)
                                          RVX_INLINE_LAMBDA { simd::store(planes[c] + x, channels[c], count); });
    });
}

/// The reverse of splitChannels.
template <class Layout>
void joinChannels(Rows<const float> planes, float* row, int64_t width) {
    constexpr int kChannels = Layout::kChannels, kLanes = simd::kLanes<float>;
    simd::forEachBlock<kLanes>(width, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
        std::array<simd::Vec<float>, kChannels> channels;
        // The modulo keeps the index within the planes. With four channels and three colours, c =
        // 3 loads plane 0 again, merely to fill the alpha lanes for interleave.
        simd::unroll<kChannels>(
            [&](auto c) RVX_INLINE_LAMBDA { channels[c] = simd::load(planes[c % Layout::kColors] + x, count); });
        const auto pixels = simd::interleave(channels);
        simd::unroll<kChannels>([&](auto k) RVX_INLINE_LAMBDA {
            const auto floats = simd::countFrom<kLanes>(count * kChannels, k * kLanes);
            float* const p = row + x * kChannels + k * kLanes;
            // The mask keeps that filler out of the row, whose own alpha stays as it was.
            if constexpr (Layout::kKeepsAlpha)
                simd::storeMasked(p, pixels[k], colorLanes<float>() & simd::firstLanes<float>(floats));
            else simd::store(p, pixels[k], floats);
        });
    });
}

}  // namespace rvx::fourier
