// The kernels of the bilateral filter and what they share: pixels in lanes, sixteen adjacent ones of a row at a time.
// Each result follows the order of operations of its kernel and of the place of its pixel, which callers see.
#pragma once

#include "core/copy/regions.h"
#include "core/math/lanes.h"

namespace rvx::filter::bilateral {

/// Filters `size` pixels from the first source pixel on, reading `radius` pixels beyond every side.
using Kernel = void (*)(SrcRows src, DstRows dst, Size size, int64_t radius, const float* tables);

/// Where a kernel runs: regions at least 16 wide and their bands, or the others; with 32-bit or 64-bit sizes.
enum class Reach { wide, narrow };
enum class Form { short32, long64 };

Kernel kernel8u(int channels, int64_t radius, Reach reach, Form form);
Kernel kernel32f(int channels, int64_t radius, Reach reach);

using math::Floats;
using Ints = simd::Vec<int32_t>;
constexpr int64_t kGroup = simd::kLanes<float>;

/// Up to kGroup pixels of a row, lane 0 the first; lanes past `count` read nothing and hold 0.
template <class T, int C, class Count = int64_t>
struct Pixels {
    Rows<const T> src;
    int64_t x, y;
    Count count;

    /// All channels of the pixels dx columns right and dy rows down, as floats.
    RVX_INLINE std::array<Floats, C> colour(int64_t dx, int64_t dy) const {
        std::array<Floats, C> v;
        if constexpr (C == 3 && !std::is_same_v<T, float>) {
            constexpr int kBytes = simd::kRegisterLanes<uint8_t>;
            const auto bytes = simd::load<64>(src[y + dy] + (x + dx) * C, 3 * simd::countOf<kGroup>(count));
            simd::unroll<3>([&](auto ch) RVX_INLINE_LAMBDA {
                const auto lanes =
                    simd::shuffle<kBytes>(bytes, [](int i) { return i < kGroup ? 3 * i + decltype(ch)::value : -1; });
                v[ch] = simd::detail::firstOf<kGroup>(simd::convert<float>(lanes));
            });
        } else {
            for (int ch = 0; ch < C; ++ch) v[ch] = at(dx, dy, ch);
        }
        return v;
    }
    /// Channel ch of the pixels dx columns right and dy rows down, as floats. Three byte channels come by colour().
    RVX_INLINE Floats at(int64_t dx, int64_t dy, int ch = 0) const requires(C == 1 || std::is_same_v<T, float>) {
        const T* const p = src[y + dy] + (x + dx) * C + ch;
        if constexpr (C == 1) return simd::loadAs<float>(p, count);
        else return simd::loadStrided<3>(p, count);
    }
};

/// Calls group(x, count) for the pixels of a row from x on, kGroup at a time with `whole` and then the rest.
template <class F>
RVX_INLINE void forGroups(int64_t from, int64_t to, F&& group) {
    int64_t x = from;
    for (; x + kGroup <= to; x += kGroup) group(x, simd::whole);
    if (x < to) group(x, to - x);
}

}  // namespace rvx::filter::bilateral
