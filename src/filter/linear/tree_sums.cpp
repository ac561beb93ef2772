#include <algorithm>
#include <array>
#include <string_view>

#include "filter/linear/sums.h"
#include "simd/simd.h"

namespace rvx::filter {
namespace {

constexpr int kMostTaps = 8, kRuns = 3;

/// How up to eight taps enter a sum, in the order of evaluation. A word is a chain: it starts from the sum so far (A)
/// or from the plain product of a tap (its digit), and fuses each further tap in. A plus adds the last two values, and
/// the chain may go on from there.
///
/// By the number of taps and by the run of columns (see runEnds); for the first taps of a window, then for later ones.
constexpr std::string_view kTrees[kMostTaps][kRuns][2] = {
    {{"0", "A0"}, {"0", "A0"}, {"0", "A0"}},
    {{"01", "A01"}, {"01", "A 0+1"}, {"10", "A01"}},
    {{"120", "A012"}, {"012", "A012"}, {"102", "A201"}},
    {{"12 03+", "12 A03+"}, {"0312", "12 A03+"}, {"30 21+", "30 A21+"}},
    {{"40312", "A40312"}, {"041 32+", "A31 024+"}, {"10234", "A43201"}},
    {{"403125", "A501 432+"}, {"032154", "052 A43+1"}, {"530 421+", "A124 035+"}},
    {{"53 64+ 012+", "A53 64+ 012+"}, {"431 0652+", "042 A65+ 31+"}, {"35 46+ 102+", "35 A46+ 102+"}},
    {{"01 32+ 54 67++", "01 32+ A54 67++"}, {"64 075+ 321+", "A64 075+ 321+"}, {"12 03+ 46 57++", "12 03+ 46 A57++"}},
};

/// The columns of a region at which the three runs end.
std::array<int64_t, kRuns> runEnds(int64_t taps, int64_t width) {
    if (taps <= 4) return {(width & ~7) - 8, width & ~7, width};
    return {width & ~7, width & ~3, width};
}

/// The number of values that wait below the newest one after the first steps of a tree.
constexpr int depthAfter(std::string_view steps) {
    return int(std::ranges::count(steps, ' ') - std::ranges::count(steps, '+'));
}

template <int Taps, int Run, bool Later>
void applyTree(const int16_t* row, const float* pTaps, float* sums, int64_t length) {
    static constexpr std::string_view kTree = kTrees[Taps - 1][Run][Later];
    simd::Vec<float> taps[Taps];
    simd::unroll<Taps>([&](auto tap) RVX_INLINE_LAMBDA { taps[tap] = pTaps[tap]; });

    simd::forEachBlock<simd::kLanes<float>>(length, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
        simd::Vec<float> values[3];
        simd::unroll<kTree.size()>([&](auto i) RVX_INLINE_LAMBDA {
            constexpr char kStep = kTree[i];
            constexpr int kTop = depthAfter(kTree.substr(0, i + 1));
            if constexpr (kStep == 'A') {
                values[kTop] = simd::load(sums + x, count);
            } else if constexpr (kStep == '+') {
                values[kTop] += values[kTop + 1];
            } else if constexpr (kStep != ' ') {
                constexpr int kTap = kStep - '0';
                const auto pixels = simd::loadAs<float>(row + x + kTap, count);
                if constexpr (i == 0 || kTree[i - 1] == ' ') values[kTop] = pixels * taps[kTap];
                else values[kTop] = simd::fma(pixels, taps[kTap], values[kTop]);
            }
        });
        simd::store(sums + x, values[0], count);
    });
}

/// applyTree for each entry of kTrees, in the same order.
constexpr auto kAppliers = []<int... I>(std::integer_sequence<int, I...>) {
    return std::array{applyTree<I / 2 / kRuns + 1, I / 2 % kRuns, I % 2>...};
}
(std::make_integer_sequence<int, kMostTaps * kRuns * 2>{});

}  // namespace

void sumInTrees(const Windows<int16_t>& windows, const Kernel<float>& kernel, int64_t firstColumn, int64_t regionWidth,
                Rows<float> sums) {
    const auto addTaps = [&](int64_t y, int64_t r, int64_t column, int64_t taps) {
        const bool later = r > 0 || column > 0;
        const auto ends = runEnds(taps, regionWidth);
        for (int64_t run = 0, x = 0; run < kRuns; ++run) {
            const int64_t end = std::min(ends[run] - firstColumn, windows.length);
            if (end <= x) continue;
            const auto apply = kAppliers[((taps - 1) * kRuns + run) * 2 + later];
            apply(windows.src[y + r] + column + x, kernel[r] + column, sums[y] + x, end - x);
            x = end;
        }
    };
    const int64_t rest = kernel.width % kMostTaps, split = kernel.width - rest;
    for (int64_t y = 0; y < windows.height; ++y) {
        for (int64_t r = 0; r < kernel.height; ++r)
            for (int64_t column = 0; column < split; column += kMostTaps) addTaps(y, r, column, kMostTaps);
        for (int64_t r = 0; rest > 0 && r < kernel.height; ++r) addTaps(y, r, split, rest);
    }
}

}  // namespace rvx::filter
