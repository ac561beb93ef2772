#include <algorithm>
#include <array>
#include <bit>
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

/// Gives `pSums` the value of a tree. The first tree of a window does not read them.
template <int Taps, int Run, bool Later, int N>
RVX_INLINE void applyTree(const simd::Vec<float, N> (&pixels)[Taps], const float* taps, float* pSums, auto count) {
    static constexpr std::string_view kTree = kTrees[Taps - 1][Run][Later];
    simd::Vec<float, N> values[3];
    simd::unroll<kTree.size()>([&](auto i) RVX_INLINE_LAMBDA {
        constexpr char kStep = kTree[i];
        constexpr int kTop = depthAfter(kTree.substr(0, i + 1)), kTap = kStep - '0';
        if constexpr (kStep == ' ') return;
        else if constexpr (kStep == 'A') values[kTop] = simd::load<N>(pSums, count);
        else if constexpr (kStep == '+') values[kTop] += values[kTop + 1];
        else if constexpr (i == 0 || kTree[i - 1] == ' ') values[kTop] = pixels[kTap] * taps[kTap];
        else values[kTop] = simd::fma(pixels[kTap], taps[kTap], values[kTop]);
    });
    simd::store(pSums, values[0], count);
}

/// What a piece of one source row adds to the rows of sums whose windows hold it.
struct Sweep {
    const int16_t* pixels;
    int64_t length;
    Rows<float> sums;  ///< From the lowest of those rows upward,
    Rows<const float> taps;  ///< and the taps that each of them gives the piece.
    int64_t rows;
    bool startsSums;  ///< The piece is the first in the windows of the lowest row.
};

template <int Taps, int Run>
void applySweep(const Sweep& arguments) {
    const Sweep sweep = arguments;  // which the stores cannot change
    const auto block = [&]<int N>(int64_t x, auto count) RVX_INLINE_LAMBDA {
        simd::Vec<float, N> pixels[Taps];
        simd::unroll<Taps>(
            [&](auto tap) RVX_INLINE_LAMBDA { pixels[tap] = simd::loadAs<float, N>(sweep.pixels + x + tap, count); });
        if (sweep.startsSums) applyTree<Taps, Run, false>(pixels, sweep.taps[0], sweep.sums[0] + x, count);
        for (int64_t i = sweep.startsSums; i < sweep.rows; ++i)
            applyTree<Taps, Run, true>(pixels, sweep.taps[i], sweep.sums[i] + x, count);
    };
    constexpr int kFew = simd::kLanes<float>;
    constexpr int kMany = kFew * std::clamp(int(std::bit_floor(simd::kVectorsInRegisters / (Taps + 3u))), 1, 4);
    int64_t x = 0;
    if constexpr (Run == 0)  // the other runs have at most eight columns
        for (; x + kMany <= sweep.length; x += kMany) block.template operator()<kMany>(x, simd::whole);
    for (; x < sweep.length; x += kFew) block.template operator()<kFew>(x, simd::countFrom<kFew>(sweep.length, x));
}

/// By the number of taps and the run, as kTrees.
constexpr auto kSweeps = []<int... I>(std::integer_sequence<int, I...>) {
    return std::array{applySweep<I / kRuns + 1, I % kRuns>...};
}
(std::make_integer_sequence<int, kMostTaps * kRuns>{});

}  // namespace

void sumInTrees(const Windows<int16_t>& windows, const Kernel<float>& kernel, int64_t firstColumn, int64_t regionWidth,
                Rows<float> sums) {
    const auto addTaps = [&](int64_t srcRow, int64_t column, int64_t count) {
        const int64_t lowest = std::min(srcRow, windows.height - 1), kernelRow = srcRow - lowest;
        const auto ends = runEnds(count, regionWidth);
        for (int64_t run = 0, x = 0; run < kRuns; ++run) {
            const int64_t end = std::min(ends[run] - firstColumn, windows.length);
            if (end <= x) continue;
            kSweeps[(count - 1) * kRuns + run](
                {.pixels = windows.src[srcRow] + column + x,
                 .length = end - x,
                 .sums = sums.from(x, 0).flipped(lowest + 1),
                 .taps = {kernel[kernelRow] + column, kernel.stride() * int64_t{sizeof(float)}},
                 .rows = std::min(lowest + 1, kernel.height - kernelRow),
                 .startsSums = kernelRow == 0 && column == 0});
            x = end;
        }
    };
    const int64_t rest = kernel.width % kMostTaps, split = kernel.width - rest;
    const int64_t srcRows = windows.height + kernel.height - 1;
    for (int64_t y = 0; y < srcRows; ++y)
        for (int64_t column = 0; column < split; column += kMostTaps) addTaps(y, column, kMostTaps);
    for (int64_t y = 0; rest > 0 && y < srcRows; ++y) addTaps(y, split, rest);
}

}  // namespace rvx::filter
