// The deconvolutions against models in double precision: the extension by their stated windows, a direct DFT, and
// the iterations of the Lucy-Richardson method.
#include <gtest/gtest-spi.h>
#include <rvxip/filter.h>
#include <rvxip/fourier.h>
#include <rvxip/restoration.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "support/every_mode.h"
#include "support/support.h"

namespace rvx::test {
namespace {

using Grid = std::vector<double>;  // rows of `side` values

/// The extended image of one channel: the ROI at (k / 2, k / 2), each margin cell its nearest ROI pixel times the
/// kernel's sum over the cell's windows, over the sum over the normalising windows. `mirrored` false gives the top and
/// bottom bands the image columns' own windows, as a wrong kernel would.
Grid extended(const Image<float>& src, int c, const std::vector<float>& kernel, int channels, int k, float t, int side,
              bool mirrored = true) {
    // A kernel of even size reaches unevenly: the extended image has h margin cells before the ROI
    // and q after it, so k = 4 gives 2 and 1, and w + k - 1 columns in all.
    const int w = src.width(), ht = src.height(), h = k / 2, q = k - 1 - h;
    const auto K = [&](int i, int j) { return double(kernel[size_t(channels) * (i * k + j) + c]); };
    const auto sum = [&](std::pair<int, int> rows, std::pair<int, int> cols) {
        double s = 0;
        for (int i = rows.first; i < rows.second; ++i)
            for (int j = cols.first; j < cols.second; ++j) s += K(i, j);
        return s;
    };
    // Half-open range of kernel rows or columns that count for cell r, with n ROI pixels along the
    // axis. In the margin before the ROI the numerator holds r + 1 entries and the normaliser h +
    // 1. Within the ROI, entries that would fall past either end of it are cut off. Behind it the
    // ranges start at 0 and the numerator shrinks by one with each cell. For k = 3 and r = 0 the
    // numerator is {2, 3} and the normaliser {1, 3}.
    const auto window = [&](int r, int n, bool numerator) -> std::pair<int, int> {
        if (r < h) return numerator ? std::pair{k - 1 - r, k} : std::pair{q, k};
        if (r < h + n) return {std::max(0, h - (r - h)), std::min(k, n + q - (r - h))};
        return numerator ? std::pair{0, q - (r - (h + n - 1)) + 1} : std::pair{0, q + 1};
    };
    // Cells past the margins stay 0, which pads the grid to `side`. That must be at least the
    // ROI's larger side plus k - 1, or the writes below leave the row or the grid.
    Grid e(size_t(side) * side, 0.0);
    for (int r = 0; r < ht + k - 1; ++r)
        for (int s = 0; s < w + k - 1; ++s) {
            const int y = std::clamp(r - h, 0, ht - 1), x = std::clamp(s - h, 0, w - 1);
            const bool inRows = r >= h && r < h + ht, inCols = s >= h && s < h + w;
            double v = src(x, y, c);
            // Cells of the ROI keep their pixel. The first corner under a 3 x 3 kernel of ones
            // takes its nearest pixel times 1 / 4: one kernel entry in the numerator, 2 x 2 in the
            // normaliser.
            if (!inRows || !inCols) {
                // The column range is the cell's own, except above and below the ROI, where it is
                // counted from the kernel's other end. For k = 3, w = 6 and x = 0 that is {0, 2},
                // while the normaliser keeps {1, 3}.
                auto cols = window(s, w, true);
                if (inCols)
                    cols =
                        mirrored ? std::pair{std::max(0, x + k - w - q), std::min(k, x + k - h)} : window(s, w, false);
                // A normaliser smaller in magnitude than t counts as 1. With t = 0 even a sum of 0
                // divides, and expectDeconvolvedByFft then draws again because the result isn't
                // finite.
                const double norm = sum(window(r, ht, false), window(s, w, false));
                v = v * sum(window(r, ht, true), cols) / (t > std::abs(norm) ? 1.0 : norm);
            }
            e[size_t(r) * side + s] = v;
        }
    return e;
}

using Spectrum = std::vector<std::complex<double>>;

// Separable transform of an n x n grid: the first pass transforms each row into `rows`, the second
// each column of that into `out`. Neither direction scales, so after a forward (-1) and an inverse
// (1) transform the caller divides by n * n.
Spectrum dft(const Spectrum& in, int n, int sign) {
    Spectrum rows(in.size()), out(in.size());
    for (int pass = 0; pass < 2; ++pass) {
        const Spectrum& from = pass ? rows : in;
        Spectrum& to = pass ? out : rows;
        for (int a = 0; a < n; ++a)
            for (int u = 0; u < n; ++u) {
                std::complex<double> s = 0;
                for (int b = 0; b < n; ++b) {
                    const auto v = pass ? from[size_t(b) * n + a] : from[size_t(a) * n + b];
                    s += v * std::polar(1.0, sign * 2 * M_PI * double(u) * b / n);
                }
                (pass ? to[size_t(u) * n + a] : to[size_t(a) * n + u]) = s;
            }
    }
    return out;
}

/// The result of one channel on the whole grid, the largest magnitude on the ROI, and the condition number of the
/// kernel's spectrum: the largest magnitude of its elements over the smallest of those that are inverted.
struct Deconvolved {
    Grid result;
    double scale, condition;
};

Deconvolved deconvolvedByDft(const Image<float>& src, int c, const std::vector<float>& kernel, int channels, int k,
                             float t, int n, bool mirrored) {
    const Grid e = extended(src, c, kernel, channels, k, t, n, mirrored);
    Spectrum placed(size_t(n) * n), image(e.begin(), e.end());
    for (int i = 0; i < k; ++i)
        for (int j = 0; j < k; ++j) {
            // The kernel starts at the grid's origin rather than being centred on it, and elements
            // of magnitude t or less are dropped. The extension has summed the whole kernel, those
            // elements included.
            const float v = kernel[size_t(channels) * (i * k + j) + c];
            placed[size_t(i) * n + j] = std::abs(v) > t ? v : 0;
        }
    const Spectrum kernelSpectrum = dft(placed, n, -1);
    Spectrum product = dft(image, n, -1);
    double largest = 0, smallest = INFINITY;
    for (size_t i = 0; i < product.size(); ++i) {
        double re = kernelSpectrum[i].real(), im = kernelSpectrum[i].imag();
        // Each part is cut on its own, and where neither part is above t the image's spectrum
        // passes through undivided. With t = 0.05, an element 0.03 + 2i is inverted as 2i, and
        // 0.03 + 0.04i is not inverted.
        if (t > std::abs(re)) re = 0;
        if (t > std::abs(im)) im = 0;
        const std::complex<double> element(re, im);
        largest = std::max(largest, std::abs(element));
        if (std::abs(re) > t || std::abs(im) > t) {
            product[i] /= element;
            smallest = std::min(smallest, std::abs(element));
        }
    }
    const Spectrum back = dft(product, n, 1);
    Deconvolved d{Grid(back.size()), 0, std::max(largest / smallest, 1.0)};
    for (size_t i = 0; i < back.size(); ++i) d.result[i] = back[i].real() / (double(n) * n);
    // The ROI of the result starts at (0, 0), though that of the extended image starts at (k / 2,
    // k / 2): with the kernel at the origin, result pixel (0, 0) spreads over cells 0..k - 1 of
    // both axes, and cell k / 2 is the ROI's first.
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) d.scale = std::max(d.scale, std::abs(d.result[size_t(y) * n + x]));
    return d;
}

// The kernels are drawn again until each channel's spectrum has a condition number of at most 256: near a zero of the
// spectrum the result is lost in the rounding of any single-precision transform.
constexpr double kWorstCondition = 256;

void expectDeconvolvedByFft(int channels, int k, int order, Shape shape, float t, bool mirrored = true) {
    // The grid must hold the extended image, so the ROI's larger side plus k - 1 may not exceed n.
    // A width of 13 with k = 4 fills the 16 of order 4 exactly.
    const int n = 1 << order;
    std::vector<float> kernel(size_t(channels) * k * k);
    Image<float> src(shape, channels);
    std::vector<Deconvolved> expected;
    const auto conditioned = [](const Deconvolved& d) {
        const auto finite = [](double v) { return std::isfinite(v); };  // a normaliser of 0 gives NaN
        return d.condition <= kWorstCondition && std::ranges::all_of(d.result, finite);
    };
    do {
        // Every fifth value, from the third on, is negative and a quarter as large, so sums can
        // cancel and small entries can fall below the threshold: 3 / 16 * 0.25 = 0.047 is dropped
        // at t = 0.05.
        for (size_t i = 0; i < kernel.size(); ++i)
            kernel[i] = float(randomIn<int>(1, 9)) / 16 * (i % 5 == 2 ? -0.25F : 1);
        src.fill([] { return randomIn<float>(0, 100); });
        // Without this the rejected models would stay in the list and the loop would never end.
        expected.clear();
        for (int c = 0; c < channels; ++c)
            expected.push_back(deconvolvedByDft(src, c, kernel, channels, k, t, n, mirrored));
    } while (!std::ranges::all_of(expected, conditioned));

    int bytes = 0;
    ASSERT_EQ(rvxiDeconvFFTGetSize_32f(channels, k, order, &bytes), rvxStsNoError);
    Buffer state(bytes);
    Image<float> dst(shape.resized(shape.width, shape.height), channels);
    if (channels == 1) {
        auto* s = state.data<RvxiDeconvFFTState_32f_C1R>();
        ASSERT_EQ(rvxiDeconvFFTInit_32f_C1R(s, kernel.data(), k, order, t), rvxStsNoError);
        ASSERT_EQ(rvxiDeconvFFT_32f_C1R(src.data(), src.step(), dst.data(), dst.step(), src.size(), s), rvxStsNoError);
    } else {
        auto* s = state.data<RvxiDeconvFFTState_32f_C3R>();
        ASSERT_EQ(rvxiDeconvFFTInit_32f_C3R(s, kernel.data(), k, order, t), rvxStsNoError);
        ASSERT_EQ(rvxiDeconvFFT_32f_C3R(src.data(), src.step(), dst.data(), dst.step(), src.size(), s), rvxStsNoError);
    }
    // To first order, the error of a single-precision computation is that of the inverse spectrum: a transform of
    // 2 * order stages puts each element of the kernel's spectrum off by some units in the last place of the largest,
    // which the division scales by up to the condition number. So a result is off by some units of the largest
    // result, times that number. The tolerance allows 16. The kernel's errors are those of a plain radix-2 transform
    // of the same steps, and stay below a third of the tolerance over a thousand seeds.
    double tolerance = 0;
    // 0x1p-20 is 16 * 2^-24. The worst channel sets the tolerance for all: a condition number of
    // 256 and a largest result of 100 allow 2^-20 * 25600, about 0.024.
    for (const Deconvolved& d : expected) tolerance = std::max(tolerance, 0x1p-20 * d.condition * d.scale);
    expectPixels("deconvolved", dst,
                 [&](int x, int y, int c) {
                     const double v = expected[c].result[size_t(y) * n + x];
                     // Within the tolerance of the threshold, either side of it will do.
                     if (std::abs(std::abs(v) - t) <= tolerance) return dst(x, y, c) == 0 ? 0.0F : float(v);
                     return float(std::abs(v) > t ? v : 0);
                 },
                 {.tolerance = tolerance});
}

TEST(DeconvFFT, InvertsTheBlurOfTheExtendedImage) {
    for (const int channels : {1, 3}) {
        expectDeconvolvedByFft(channels, 1, 2, {4, 3}, 0.01F);
        expectDeconvolvedByFft(channels, 2, 3, {7, 5, 1}, 0.05F);
        expectDeconvolvedByFft(channels, 3, 3, {6, 6, 0, Guard::inFront}, 0.02F);
        expectDeconvolvedByFft(channels, 4, 4, {13, 9}, 0.0F);
        expectDeconvolvedByFft(channels, 5, 4, {12, 12, 2}, 0.1F);
    }
    // A band that sums the image columns' own windows in place of the mirrored ones still fails by far.
    EXPECT_NONFATAL_FAILURE(expectDeconvolvedByFft(1, 4, 4, {13, 9}, 0.0F, false), "deconvolved");
}

TEST(DeconvFFT, ChecksArgumentsInOrder) {
    int size = -1;
    EXPECT_EQ(rvxiDeconvFFTGetSize_32f(1, 3, 4, nullptr), rvxStsNullPointer);
    EXPECT_EQ(rvxiDeconvFFTGetSize_32f(2, 0, 4, &size), rvxStsBadSize);
    EXPECT_EQ(rvxiDeconvFFTGetSize_32f(2, 99, 4, &size), rvxStsBadChannelCount);
    EXPECT_EQ(rvxiDeconvFFTGetSize_32f(1, 17, 4, &size), rvxStsBadSize);
    EXPECT_EQ(rvxiDeconvFFTGetSize_32f(1, 1, -1, &size), rvxStsBadSize);
    EXPECT_EQ(rvxiDeconvFFTGetSize_32f(1, 3, 29, &size), rvxStsBadFftOrder);
    EXPECT_EQ(rvxiDeconvFFTGetSize_32f(1, 3, 31, &size), rvxStsBadFftOrder);
    // Three grids of 2^14 x 2^14 complex floats would take 3 * 2^31 bytes, past the largest int.
    // Three channels pass it one order earlier, with nine grids of 2^29 bytes.
    EXPECT_EQ(rvxiDeconvFFTGetSize_32f(1, 3, 14, &size), rvxStsSizeOverflow);
    EXPECT_EQ(rvxiDeconvFFTGetSize_32f(3, 3, 13, &size), rvxStsSizeOverflow);
    EXPECT_EQ(size, -1);
    int spec = 0, init = 0, buffer = 0;
    ASSERT_EQ(rvxiFFTGetSize_C_32fc(3, 3, rvxFftDivInvByN, rvxHintAccurate, &spec, &init, &buffer), rvxStsNoError);
    EXPECT_EQ(rvxiDeconvFFTGetSize_32f(1, 3, 3, &size), rvxStsNoError);
    // The FFT's initialisation and its work buffer are counted as one area, the larger of the two.
    // An 8 x 8 grid of complex floats takes 512 bytes, and the total holds three of them per
    // channel.
    EXPECT_EQ(size, spec + std::max(init, buffer) + 48 + 3 * 512 + 128);
    EXPECT_EQ(rvxiDeconvFFTGetSize_32f(3, 3, 3, &size), rvxStsNoError);
    EXPECT_EQ(size, spec + std::max(init, buffer) + 112 + 9 * 512 + 128);

    Buffer state(size);
    auto* s = state.data<RvxiDeconvFFTState_32f_C1R>();
    const float kernel[9] = {0, 1, 0, 1, 4, 1, 0, 1, 0};
    EXPECT_EQ(rvxiDeconvFFTInit_32f_C1R(s, nullptr, 3, 3, 0), rvxStsNullPointer);
    EXPECT_EQ(rvxiDeconvFFTInit_32f_C1R(nullptr, kernel, 3, 3, 0), rvxStsNullPointer);
    EXPECT_EQ(rvxiDeconvFFTInit_32f_C1R(s, kernel, 0, 3, -1), rvxStsBadSize);
    EXPECT_EQ(rvxiDeconvFFTInit_32f_C1R(s, kernel, 3, 3, -0.5F), rvxStsBadArgument);
    EXPECT_EQ(rvxiDeconvFFTInit_32f_C1R(s, kernel, 3, 1, 0), rvxStsBadSize);
    EXPECT_EQ(rvxiDeconvFFTInit_32f_C1R(s, kernel, 3, 29, 0), rvxStsBadFftOrder);
    ASSERT_EQ(rvxiDeconvFFTInit_32f_C1R(s, kernel, 3, 3, -0.0F), rvxStsNoError);
    Image<float> img({6, 6}, 1, randomValue<float>);
    const int step = img.step();
    EXPECT_EQ(rvxiDeconvFFT_32f_C1R(nullptr, step, img.data(), step, {6, 6}, s), rvxStsNullPointer);
    EXPECT_EQ(rvxiDeconvFFT_32f_C1R(img.data(), step, img.data(), step, {6, 6}, nullptr), rvxStsNullPointer);
    EXPECT_EQ(rvxiDeconvFFT_32f_C1R(img.data(), step, img.data(), step, {0, 6}, s), rvxStsBadSize);
    // The FFT of order 3 has side 8, so a kernel of 3 leaves room for 6 pixels a side; 7 + 2 is
    // too many.
    EXPECT_EQ(rvxiDeconvFFT_32f_C1R(img.data(), step, img.data(), step, {7, 6}, s), rvxStsBadSize);
    // A row of 6 floats takes 24 bytes: 20 is too short, -24 is negative, and 26 is long enough
    // but no multiple of 4.
    EXPECT_EQ(rvxiDeconvFFT_32f_C1R(img.data(), 20, img.data(), step, {6, 6}, s), rvxStsBadStep);
    EXPECT_EQ(rvxiDeconvFFT_32f_C1R(img.data(), -24, img.data(), step, {6, 6}, s), rvxStsBadStep);
    EXPECT_EQ(rvxiDeconvFFT_32f_C1R(img.data(), 26, img.data(), step, {6, 6}, s), rvxStsStepNotMultiple);
    // In place, as into another image.
    Image<float> apart({6, 6});
    // The separate run comes first, because the in-place run overwrites its own source. Both use
    // the same state, so the first run must leave it fit for the second.
    ASSERT_EQ(rvxiDeconvFFT_32f_C1R(img.data(), step, apart.data(), apart.step(), {6, 6}, s), rvxStsNoError);
    ASSERT_EQ(rvxiDeconvFFT_32f_C1R(img.data(), step, img.data(), step, {6, 6}, s), rvxStsNoError);
    expectPixels("in place", img, [&](int x, int y, int) { return apart(x, y); });
}

// Ties each Lucy-Richardson state type to its own functions, so that one template can test both
// channel counts. The general template has no body, so another state type won't compile.
template <class State>
struct LR;
template <>
struct LR<RvxiDeconvLRState_32f_C1R> {
    static constexpr auto init = rvxiDeconvLRInit_32f_C1R;
    static constexpr auto run = rvxiDeconvLR_32f_C1R;
};
template <>
struct LR<RvxiDeconvLRState_32f_C3R> {
    static constexpr auto init = rvxiDeconvLRInit_32f_C3R;
    static constexpr auto run = rvxiDeconvLR_32f_C3R;
};

// Runs the library, then repeats its iterations in double precision on the extended image, one
// channel at a time, and compares the ROI. `maxRoi` sizes the state and must cover the extended
// image, which is `shape` plus k - 1 a side.
template <class State>
void expectDeconvolvedByLR(int k, RvxiSize maxRoi, Shape shape, int iterations, float t) {
    const int channels = std::is_same_v<State, RvxiDeconvLRState_32f_C1R> ? 1 : 3;
    std::vector<float> kernel(size_t(channels) * k * k);
    // The kernel values are positive and sum to between 1/4 and 9/4 per channel, and the source
    // pixels are 1 or more, so no blurred sum can cancel out and blow up the ratio.
    for (size_t i = 0; i < kernel.size(); ++i) kernel[i] = float(randomIn<int>(1, 9)) / float(4 * k * k);
    int bytes = 0;
    ASSERT_EQ(rvxiDeconvLRGetSize_32f(channels, k, maxRoi, &bytes), rvxStsNoError);
    Buffer block(bytes);
    auto* state = block.template data<State>();
    ASSERT_EQ(LR<State>::init(state, kernel.data(), k, maxRoi, t), rvxStsNoError);
    const Image<float> src(shape, channels, [] { return randomIn<float>(1, 100); });
    Image<float> dst(shape.resized(shape.width, shape.height), channels);
    ASSERT_EQ(LR<State>::run(src.data(), src.step(), dst.data(), dst.step(), src.size(), iterations, state),
              rvxStsNoError);

    // a and m are the kernel's reach on either side of its centre, and m is also the margin before
    // the ROI in the extended image: k = 4 gives 1 and 2. extended() makes square grids, hence
    // `side`, while the passes below cover ww x wh cells of them.
    const int w = shape.width, h = shape.height, a = (k - 1) / 2, m = k - 1 - a, ww = w + k - 1, wh = h + k - 1;
    const int side = std::max(ww, wh);
    const double tiny = 1.1754943e-15;
    std::vector<Grid> results;
    for (int c = 0; c < channels; ++c) {
        const auto K = [&](int i, int j) { return double(kernel[size_t(channels) * (i * k + j) + c]); };
        const Grid o = extended(src, c, kernel, channels, k, t, side);
        Grid e = o, b(o.size()), corr(o.size());
        const auto inside = [&](int y, int x) { return y >= 0 && y < wh && x >= 0 && x < ww; };
        for (int it = 0; it < iterations; ++it) {
            for (int y = 0; y < wh; ++y)
                for (int x = 0; x < ww; ++x) {
                    // Convolution of the estimate with the kernel: row r weighs the pixel a - r
                    // rows further down, so for k = 3 row 0 takes the one below. Pixels outside
                    // the extended image count as 0.
                    double sum = 0;
                    for (int r = 0; r < k; ++r)
                        for (int q = 0; q < k; ++q)
                            if (inside(y + a - r, x + a - q)) sum += K(r, q) * e[size_t(y + a - r) * side + x + a - q];
                    const size_t at = size_t(y) * side + x;
                    // Where the blur is t or less in magnitude the ratio is 0, which also avoids a
                    // division by 0.
                    b[at] = std::abs(sum) > t ? o[at] / sum : 0;
                }
            for (int y = 0; y < wh; ++y)
                for (int x = 0; x < ww; ++x) {
                    // The ratio is weighed from the kernel's far end with its two indices
                    // exchanged: for k = 3, the ratio one row up in the same column (i = 0, j = 1)
                    // takes K(1, 2).
                    double sum = 0;
                    for (int i = 0; i < k; ++i)
                        for (int j = 0; j < k; ++j)
                            if (inside(y + i - a, x + j - a))
                                sum += K(k - 1 - j, k - 1 - i) * b[size_t(y + i - a) * side + x + j - a];
                    corr[size_t(y) * side + x] = sum;
                }
            // The update waits until both passes are done, since the blur reads neighbours that
            // must still belong to the same iteration. A cell that has become 0 stays 0 in later
            // iterations.
            for (size_t i = 0; i < e.size(); ++i)
                e[i] = std::abs(e[i]) > tiny && std::abs(corr[i]) > tiny ? e[i] * corr[i] : 0;
        }
        results.push_back(e);
    }
    expectPixels("restored", dst,
                 [&](int x, int y, int c) {
                     // Unlike the FFT's result, the estimate keeps the layout of the extended
                     // image, so the ROI starts at (m, m).
                     const double v = results[c][size_t(y + m) * side + x + m];
                     return float(std::abs(v) > t ? v : 0);
                 },
                 {.tolerance = 2e-3});
}

TEST(DeconvLR, IteratesBlurRatioAndCorrection) {
    expectDeconvolvedByLR<RvxiDeconvLRState_32f_C1R>(1, {5, 5}, {5, 5}, 2, 0.5F);
    expectDeconvolvedByLR<RvxiDeconvLRState_32f_C1R>(2, {9, 8}, {8, 7, 1}, 3, 0.01F);
    expectDeconvolvedByLR<RvxiDeconvLRState_32f_C1R>(3, {20, 20}, {17, 5, 0, Guard::inFront}, 3, 0.0F);
    // An ROI of 2 columns is narrower than the kernel of 4, so the windows of extended() are cut
    // at both ends: column 0 of the ROI has {2, 3}, a single entry.
    expectDeconvolvedByLR<RvxiDeconvLRState_32f_C1R>(4, {12, 12}, {2, 9}, 2, 0.2F);
    expectDeconvolvedByLR<RvxiDeconvLRState_32f_C3R>(3, {12, 9}, {10, 7, 2}, 2, 0.01F);
    expectDeconvolvedByLR<RvxiDeconvLRState_32f_C3R>(5, {21, 11}, {17, 7}, 3, 0.05F);
}

TEST(DeconvLR, SizeQueryOverflowsAtTheTopOfItsTypes) {
    for (const int side : kTopSides)
        for (const int channels : {1, 3})
            for (const int kernel : {1, 3}) {
                int size = -1;
                EXPECT_EQ(rvxiDeconvLRGetSize_32f(channels, kernel, {side, side}, &size), rvxStsSizeOverflow)
                    << side << " " << channels << " " << kernel;
                EXPECT_EQ(size, -1);
            }
}

TEST(DeconvLR, ChecksArgumentsInOrder) {
    int size = -1;
    EXPECT_EQ(rvxiDeconvLRGetSize_32f(1, 3, {8, 8}, nullptr), rvxStsNullPointer);
    EXPECT_EQ(rvxiDeconvLRGetSize_32f(2, 0, {8, 8}, &size), rvxStsBadSize);
    EXPECT_EQ(rvxiDeconvLRGetSize_32f(1, 9, {8, 9}, &size), rvxStsBadSize);
    EXPECT_EQ(rvxiDeconvLRGetSize_32f(4, 3, {8, 8}, &size), rvxStsBadChannelCount);
    EXPECT_EQ(rvxiDeconvLRGetSize_32f(1, 3, {30000, 30000}, &size), rvxStsSizeOverflow);
    EXPECT_EQ(size, -1);
    int specBytes = 0, bufferBytes = 0;
    ASSERT_EQ(rvxiFilterBorderGetSize({3, 3}, {8, 6}, rvxDataType32f, rvxDataType32f, 1, &specBytes, &bufferBytes),
              rvxStsNoError);
    // Each image is counted as the largest ROI plus the kernel size a side, 11 x 9 floats, rounded
    // up to a multiple of 16: 396 bytes become 400.
    const int image = (4 * 11 * 9 + 15) / 16 * 16;
    ASSERT_EQ(rvxiDeconvLRGetSize_32f(1, 3, {8, 6}, &size), rvxStsNoError);
    EXPECT_EQ(size, 64 + 128 + 2 * specBytes + bufferBytes + 72 + 2 * 48 + 4 * image);
    int three = 0;
    ASSERT_EQ(rvxiDeconvLRGetSize_32f(3, 3, {8, 6}, &three), rvxStsNoError);
    // The filter buffer drops out of the difference, so it is counted once for one channel and for
    // three alike. The specs go from 2 to 6, two a channel, and the images from 4 to 6.
    EXPECT_EQ(three - size, 64 + 4 * specBytes + 16 * 9 + 2 * (112 - 48) + 2 * image);

    Buffer block(size);
    auto* s = block.data<RvxiDeconvLRState_32f_C1R>();
    const float kernel[9] = {1, 2, 1, 2, 4, 2, 1, 2, 1};
    EXPECT_EQ(rvxiDeconvLRInit_32f_C1R(nullptr, kernel, 3, {8, 6}, 0), rvxStsNullPointer);
    EXPECT_EQ(rvxiDeconvLRInit_32f_C1R(s, nullptr, 3, {8, 6}, 0), rvxStsNullPointer);
    EXPECT_EQ(rvxiDeconvLRInit_32f_C1R(s, kernel, 3, {8, 2}, -1), rvxStsBadSize);
    EXPECT_EQ(rvxiDeconvLRInit_32f_C1R(s, kernel, 3, {8, 6}, -0.5F), rvxStsBadArgument);
    ASSERT_EQ(rvxiDeconvLRInit_32f_C1R(s, kernel, 3, {8, 6}, NAN), rvxStsNoError);
    Image<float> img({6, 4}, 1, randomValue<float>);
    const int step = img.step();
    EXPECT_EQ(rvxiDeconvLR_32f_C1R(img.data(), step, nullptr, step, {6, 4}, 1, s), rvxStsNullPointer);
    EXPECT_EQ(rvxiDeconvLR_32f_C1R(img.data(), step, img.data(), step, {6, 0}, 1, s), rvxStsBadSize);
    // The largest ROI of {8, 6} includes the margins: a kernel of 3 takes 2 from each side and
    // leaves 6 x 4, so 7 columns or 5 rows are refused.
    EXPECT_EQ(rvxiDeconvLR_32f_C1R(img.data(), step, img.data(), step, {7, 4}, 1, s), rvxStsBadSize);
    EXPECT_EQ(rvxiDeconvLR_32f_C1R(img.data(), step, img.data(), step, {6, 5}, 1, s), rvxStsBadSize);
    EXPECT_EQ(rvxiDeconvLR_32f_C1R(img.data(), 20, img.data(), step, {6, 4}, 0, s), rvxStsBadStep);
    EXPECT_EQ(rvxiDeconvLR_32f_C1R(img.data(), 26, img.data(), step, {6, 4}, 0, s), rvxStsStepNotMultiple);
    EXPECT_EQ(rvxiDeconvLR_32f_C1R(img.data(), step, img.data(), step, {6, 4}, 0, s), rvxStsBadArgument);
    // A NaN threshold lets no value through.
    Image<float> dst({6, 4});
    ASSERT_EQ(rvxiDeconvLR_32f_C1R(img.data(), step, dst.data(), dst.step(), {6, 4}, 2, s), rvxStsNoError);
    expectPixels("nothing", dst, [](int, int, int) { return 0.0F; });
}

/// Each kind of deconvolution state, built for kernels of 3 x 3 and ROIs up to 6 x 6 in any block, and run on one.
struct StateKind {
    const char* name;
    int channels;
    RvxStatus (*size)(int channels, int& bytes);
    // The state is passed as void* so that the tests can hand a function a block of another kind.
    // Each entry casts it to the state type of its own functions.
    RvxStatus (*init)(void* state, const float* kernel);
    RvxStatus (*run)(const Image<float>& src, const Image<float>& dst, void* state);
};

// An FFT of order 3 has side 8 and the LR states are built for {8, 8}, so with a kernel of 3 each
// kind has room for 6 x 6 pixels and their margins.
const StateKind kStateKinds[] = {
    {"FFT C1", 1, [](int c, int& bytes) { return rvxiDeconvFFTGetSize_32f(c, 3, 3, &bytes); },
     [](void* s, const float* kernel) {
         return rvxiDeconvFFTInit_32f_C1R(static_cast<RvxiDeconvFFTState_32f_C1R*>(s), kernel, 3, 3, 0.01F);
     },
     [](const Image<float>& src, const Image<float>& dst, void* s) {
         return rvxiDeconvFFT_32f_C1R(src.data(), src.step(), dst.data(), dst.step(), src.size(),
                                      static_cast<RvxiDeconvFFTState_32f_C1R*>(s));
     }},
    {"FFT C3", 3, [](int c, int& bytes) { return rvxiDeconvFFTGetSize_32f(c, 3, 3, &bytes); },
     [](void* s, const float* kernel) {
         return rvxiDeconvFFTInit_32f_C3R(static_cast<RvxiDeconvFFTState_32f_C3R*>(s), kernel, 3, 3, 0.01F);
     },
     [](const Image<float>& src, const Image<float>& dst, void* s) {
         return rvxiDeconvFFT_32f_C3R(src.data(), src.step(), dst.data(), dst.step(), src.size(),
                                      static_cast<RvxiDeconvFFTState_32f_C3R*>(s));
     }},
    {"LR C1", 1,
     [](int c, int& bytes) {
         return rvxiDeconvLRGetSize_32f(c, 3, {8, 8}, &bytes);
     },
     [](void* s, const float* kernel) {
         return rvxiDeconvLRInit_32f_C1R(static_cast<RvxiDeconvLRState_32f_C1R*>(s), kernel, 3, {8, 8}, 0.01F);
     },
     [](const Image<float>& src, const Image<float>& dst, void* s) {
         return rvxiDeconvLR_32f_C1R(src.data(), src.step(), dst.data(), dst.step(), src.size(), 2,
                                     static_cast<RvxiDeconvLRState_32f_C1R*>(s));
     }},
    {"LR C3", 3,
     [](int c, int& bytes) {
         return rvxiDeconvLRGetSize_32f(c, 3, {8, 8}, &bytes);
     },
     [](void* s, const float* kernel) {
         return rvxiDeconvLRInit_32f_C3R(static_cast<RvxiDeconvLRState_32f_C3R*>(s), kernel, 3, {8, 8}, 0.01F);
     },
     [](const Image<float>& src, const Image<float>& dst, void* s) {
         return rvxiDeconvLR_32f_C3R(src.data(), src.step(), dst.data(), dst.step(), src.size(), 2,
                                     static_cast<RvxiDeconvLRState_32f_C3R*>(s));
     }},
};

const float kKernel[27] = {1, 2, 1, 2, 4, 2, 1, 2, 1, 0, 1, 0, 1, 4, 1, 0, 1, 0, 1, 1, 1, 1, 8, 1, 1, 1, 1};

int stateBytes(const StateKind& kind) {
    int bytes = 0;
    EXPECT_EQ(kind.size(kind.channels, bytes), rvxStsNoError);
    return bytes;
}

// A deconvolution takes only a state of its own method and channel count, and refuses every other block, having read
// no more of it than its kind: zeros, 0xA5 and a short block that ends at an inaccessible page. It writes nothing then,
// to the block or to the image.
TEST(Deconvolutions, EachTakesItsOwnStateOnly) {
    // A deque grows at its end without moving its elements, so each state stays at the address
    // where it was initialised, and the pointers taken below stay valid.
    std::deque<Buffer> states;
    for (const StateKind& kind : kStateKinds) {
        states.emplace_back(stateBytes(kind));
        ASSERT_EQ(kind.init(states.back().data(), kKernel), rvxStsNoError);
    }
    int largest = 0;
    for (const Buffer& state : states) largest = std::max(largest, int(state.size()));
    Buffer zeros(largest), pattern(largest), small(8);
    std::memset(zeros.data(), 0, size_t(largest));
    std::memset(pattern.data(), 0xA5, size_t(largest));
    std::vector<std::pair<std::string, const Buffer*>> blocks = {
        {"zeros", &zeros}, {"0xA5", &pattern}, {"8 bytes", &small}};
    for (size_t k = 0; k < states.size(); ++k) blocks.emplace_back(kStateKinds[k].name, &states[k]);
    for (size_t k = 0; k < states.size(); ++k)
        for (const auto& [name, block] : blocks) {
            const StateKind& kind = kStateKinds[k];
            SCOPED_TRACE(testing::Message() << kind.name << ", " << name);
            // Copied before the run, to be compared after a refusal. The state's own run isn't
            // compared, as it may work inside its block.
            const std::vector<uint8_t> before(block->data(), block->data() + block->size());
            const Image<float> src({4, 4}, kind.channels, [] { return randomIn<float>(0, 100); });
            const Image<float> dst({4, 4}, kind.channels);
            const RvxStatus status = kind.run(src, dst, block->data());
            if (block == &states[k]) {
                EXPECT_EQ(status, rvxStsNoError);
                continue;
            }
            EXPECT_EQ(status, rvxStsBadSpec);
            EXPECT_TRUE(dst.isUntouched());
            EXPECT_TRUE(std::equal(before.begin(), before.end(), block->data()));
        }
}

// The kind lies in the block's first eight bytes and the state at its first multiple of 8: at every alignment the
// state keeps within its reported size and gives the same bits.
TEST(Deconvolutions, StatesServeAtEveryAlignment) {
    for (const StateKind& kind : kStateKinds) {
        const int bytes = stateBytes(kind);
        const Image<float> src({6, 6}, kind.channels, [] { return randomIn<float>(0, 100); });
        const Image<float> first({6, 6}, kind.channels);
        for (int offset = 0; offset < 64; ++offset) {
            SCOPED_TRACE(testing::Message() << kind.name << ", " << offset);
            // The 64 spare bytes leave `offset` of them in front of the state and 64 - offset
            // behind it, and both parts must stay untouched: at offset 5 these are 5 and 59 bytes.
            Buffer block(bytes + 64);
            void* const state = block.data() + offset;
            ASSERT_EQ(kind.init(state, kKernel), rvxStsNoError);
            const Image<float> dst({6, 6}, kind.channels);
            ASSERT_EQ(kind.run(src, offset ? dst : first, state), rvxStsNoError);
            EXPECT_TRUE(block.isUntouched(0, offset) && block.isUntouched(offset + bytes, 64 - offset));
            if (offset) expectPixels("as at offset 0", dst, [&](int x, int y, int c) { return first(x, y, c); });
        }
    }
}

TEST(DeconvFFTInit, IsTheSameInEveryCallersMode) {
    const std::vector<float> kernel = {0.1f, 0.2f, 0.1f, 0.2f, 0.9f, 0.2f, 0.1f, 0.2f, 0.1f};
    int bytes = 0;
    ASSERT_EQ(rvxiDeconvFFTGetSize_32f(1, 3, 5, &bytes), rvxStsNoError);
    // One block serves every call, so bytes that Init might leave unwritten are the same each time
    // and don't upset the comparison of whole states.
    const Buffer state(bytes);
    expectTheDefaultsInEveryMode([&] {
        EXPECT_EQ(rvxiDeconvFFTInit_32f_C1R(state.data<RvxiDeconvFFTState_32f_C1R>(), kernel.data(), 3, 5, 0.01f),
                  rvxStsNoError);
        return std::vector<uint8_t>(state.data(), state.data() + bytes);
    });
}

}  // namespace
}  // namespace rvx::test
