/*
 * Races two-dimensional transforms: a cosine transform against OpenCV, and a real and a complex
 * Fourier transform against FFTW. Each contest asks for three sizes, allocates a block for each
 * and initialises the specification, all before the timing starts. The Fourier contests then pass
 * their call to `spectrum`, which makes the images, the peer's arrays and plan, and the
 * comparison.
 */
#include <rvxip/dct.h>
#include <rvxip/fourier.h>

#include <fftw3.h>
#include <opencv2/core.hpp>

#include <cstring>
#include <memory>

#include "peers/peers.h"

namespace rvx::bench {
namespace {

void dct(Race& race) {
    int specBytes = 0, initBytes = 0, workBytes = 0;
    // The initialisation block serves `rvxiDCTFwdInit_32f` alone, while the work block is handed
    // to every transform.
    rvxiDCTFwdGetSize_32f(kFullHd, &specBytes, &initBytes, &workBytes);
    const Buffer block(specBytes), init(initBytes), work(workBytes);
    auto* const spec = block.data<RvxiDctFwdSpec2D>();
    rvxiDCTFwdInit_32f(spec, kFullHd, init.data());
    Images<Rvx32f> io;
    // The tolerance is computed inside the check, when `io.out` already holds the peer's spectrum.
    // It grows with the largest coefficient: one of 1000 allows 0.01.
    race.run(
        [&] {
            return rvxiDCTFwd_32f_C1R(io.src.data(), io.src.step(), io.dst.data(), io.dst.step(), spec, work.data());
        },
        [&] { cv::dct(io.in, io.out); }, [&] { return io.alike(1e-5 * cv::norm(io.out, cv::NORM_INF)); });
}

/// The peer's arrays, whose alignment its plans may rely on.
struct Fftw {
    // Memory from `fftwf_malloc` has to go back through `fftwf_free`, hence the deleter.
    explicit Fftw(int64_t bytes) : block(fftwf_malloc(size_t(bytes)), fftwf_free) {}

    template <class T>
    T* data() const {
        return static_cast<T*>(block.get());
    }

    std::unique_ptr<void, void (*)(void*)> block;
};

using Plan = std::unique_ptr<fftwf_plan_s, void (*)(fftwf_plan)>;

/// Our unscaled forward transform against the peer's, planned by measurement before the source is filled. The two
/// spectra agree within the rounding of the largest coefficient.
void spectrum(Race& race, const std::function<RvxStatus(const Image<Rvx32f>&, const Image<Rvx32f>&, Rvx8u*)>& ours,
              const Buffer& work, bool real, RvxiSize size) {
    // The spectrum of a real row is conjugate symmetric, so the peer stores only W / 2 + 1
    // columns: 513 for a width of 1024.
    const int64_t pixels = int64_t{size.width} * size.height, columns = real ? size.width / 2 + 1 : size.width;
    // A complex float takes 8 bytes. The real case needs 1024 * 1024 * 4 bytes in and 1024 * 513 *
    // 8 out.
    const Fftw in(pixels * (real ? 1 : 2) * int64_t{sizeof(float)}), out(size.height * columns * 8);
    // Measuring overwrites both arrays, so the source may be copied in only afterwards. The plan
    // is bound to these arrays and, being declared after them, is destroyed before they are freed.
    // The peer takes the number of rows first.
    const Plan plan(
        real ? fftwf_plan_dft_r2c_2d(size.height, size.width, in.data<float>(), out.data<fftwf_complex>(), FFTW_MEASURE)
             : fftwf_plan_dft_2d(size.height, size.width, in.data<fftwf_complex>(), out.data<fftwf_complex>(),
                                 FFTW_FORWARD, FFTW_MEASURE),
        fftwf_destroy_plan);
    const Image<Rvx32f> src(real ? 1 : 2, size), dst(real ? 1 : 2, size);
    // The plan reads rows that follow each other without gaps, so one copy is enough only while
    // the rows of `src` have no padding: 1024 * 4 = 4096 bytes each, or 1920 * 8 = 15360.
    std::memcpy(in.data<float>(), src.data(), size_t(src.bytes()));
    // Both hold the coefficients of columns 1 to W / 2 - 1 as pairs, from the second float of a row of ours.
    const int pairs = real ? size.width / 2 - 1 : size.width;
    // The offset of one skips column 0, which is a whole complex number here but a single float in
    // our packed row. Width 1024 leaves 511 pairs, which are floats 1 to 1022 of our row. Columns
    // 0 and W / 2 are not compared in the real case.
    const cv::Mat theirs(size.height, pairs, CV_32FC2, out.data<fftwf_complex>() + (real ? 1 : 0), size_t(columns * 8));
    const cv::Mat mine(size.height, pairs, CV_32FC2, dst.data() + (real ? 1 : 0), size_t(dst.step()));
    // `mine` and `theirs` are headers over the live results, so the check sees what the calls have
    // just written.
    race.run([&] { return ours(src, dst, work.data()); }, [&] { fftwf_execute(plan.get()); },
             [&] { return alike(mine, theirs, 1e-6 * cv::norm(theirs, cv::NORM_INF)); });
}

/// A real image of 1024 x 1024.
void fft(Race& race) {
    int specBytes = 0, initBytes = 0, workBytes = 0;
    // The sizes are given as powers of two: 2^10 = 1024 each way. The same orders and flags go to
    // the initialisation, so that the blocks fit.
    rvxiFFTGetSize_R_32f(10, 10, rvxFftNoDiv, 0, &specBytes, &initBytes, &workBytes);
    const Buffer block(specBytes), init(initBytes), work(workBytes);
    auto* const spec = block.data<RvxiFftSpec2D>();
    rvxiFFTInit_R_32f(10, 10, rvxFftNoDiv, 0, spec, init.data());
    spectrum(race,
             [&](const Image<Rvx32f>& src, const Image<Rvx32f>& dst, Rvx8u* buffer) {
                 return rvxiFFTFwd_RToPack_32f_C1R(src.data(), src.step(), dst.data(), dst.step(), spec, buffer);
             },
             work, true, {1024, 1024});
}

/// A complex image of 1920 x 1080.
void dft(Race& race) {
    int specBytes = 0, initBytes = 0, workBytes = 0;
    // Takes the size itself and not exponents, since neither 1920 nor 1080 is a power of two.
    rvxiDFTGetSize_C_32fc(kFullHd, rvxFftNoDiv, 0, &specBytes, &initBytes, &workBytes);
    const Buffer block(specBytes), init(initBytes), work(workBytes);
    auto* const spec = block.data<RvxiDftSpec2D>();
    rvxiDFTInit_C_32fc(kFullHd, rvxFftNoDiv, 0, spec, init.data());
    spectrum(
        race,
        [&](const Image<Rvx32f>& src, const Image<Rvx32f>& dst, Rvx8u* buffer) {
            // The images hold two floats to a pixel. The qualified call reaches the template
            // `data` of the base `Buffer`, which gives the same memory as complex elements.
            return rvxiDFTFwd_CToC_32fc_C1R(src.Buffer::data<Rvx32fc>(), src.step(), dst.Buffer::data<Rvx32fc>(),
                                            dst.step(), spec, buffer);
        },
        work, false, kFullHd);
}

// The Fourier entries name their peer, while the cosine transform keeps the default, OpenCV.
const Contests kContests = {
    {"DCT forward 32f 1920x1080", dct},
    {"FFT forward real 32f 1024x1024", fft, "FFTW"},
    {"DFT forward complex 32fc 1920x1080", dft, "FFTW"},
};

}  // namespace
}  // namespace rvx::bench
