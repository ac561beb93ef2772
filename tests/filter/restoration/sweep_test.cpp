#include <rvxip/restoration.h>

#include <algorithm>
#include <array>
#include <bit>
#include <climits>

#include "factors.h"
#include "support/support.h"
#include "support/sweep.h"

namespace rvx::test {
namespace {

using sweep::Call, sweep::Kept, sweep::Path, sweep::PositiveStep;

// The source holds just the pixels that the taps reach along the decimated axis.
void addDecimations(std::vector<Path>& paths) {
    for (const bool rows : {true, false})
        for (int fraction = 0; fraction < int(std::size(kFactors)); ++fraction)
            paths.push_back({std::string(rows ? "rvxiDecimateFilterRow_8u_C1R " : "rvxiDecimateFilterColumn_8u_C1R ") +
                                 std::to_string(kFactors[fraction].out) + "/" + std::to_string(kFactors[fraction].in),
                             [rows, fraction](Call& call) {
                                 const Factor& f = kFactors[fraction];
                                 const int length = rows ? call.width() : call.height();
                                 const int groups = length / f.in;
                                 const int extent = f.before + std::max(length, groups * f.in + f.after);
                                 auto& src =
                                     call.source<Rvx8u>(rows ? extent : call.width(), rows ? call.height() : extent);
                                 // A shorter axis writes nothing, into a destination of one pixel across.
                                 const int out = std::max(groups * f.out, 1);
                                 auto& dst =
                                     call.destination<Rvx8u>(rows ? out : call.width(), rows ? call.height() : out);
                                 call(rows ? rvxiDecimateFilterRow_8u_C1R : rvxiDecimateFilterColumn_8u_C1R,
                                      static_cast<const Rvx8u*>(rows ? src.data(f.before, 0) : src.data(0, f.before)),
                                      PositiveStep{src.step()}, call.size(), dst.data(), PositiveStep{dst.step()},
                                      RvxiFraction(fraction));
                             }});
    // Steps are not checked.
    paths.push_back({"rvxiDeinterlaceFilterCAVT_8u_C1R", [](Call& call) {
                         if (call.height() % 2 || call.height() < 8) call.allow(rvxStsBadSize);
                         auto& src = call.source<Rvx8u>(call.width(), call.height());
                         auto& dst = call.destination<Rvx8u>(call.width(), call.height());
                         call(rvxiDeinterlaceFilterCAVT_8u_C1R, static_cast<const Rvx8u*>(src.data()),
                              Kept<int>{src.step()}, dst.data(), Kept<int>{dst.step()}, Rvx16u(20), call.size());
                     }});
}

template <class T>
using Wiener = RvxStatus (*)(const T*, int, T*, int, RvxiSize, RvxiSize, RvxiPoint, Rvx32f*, Rvx8u*);
constexpr int kChannels[] = {1, 3, 4, 4}, kColors[] = {1, 3, 4, 3};
constexpr const char* kLayouts[] = {"C1R", "C3R", "C4R", "AC4R"};

template <class T>
void addWiener(std::vector<Path>& paths, const char* type, const std::array<Wiener<T>, 4>& filters) {
    for (size_t f = 0; f < filters.size(); ++f)
        paths.push_back(
            {.name = std::string("rvxiFilterWiener_") + type + "_" + kLayouts[f],
             .body =
                 [filter = filters[f], channels = kChannels[f], colors = kColors[f]](Call& call) {
                     // Sides of 1 are refused, and take 2 instead; the masks' own statuses are the value tests'
                     // business. The window reaches mask - 1 - anchor above and left of the ROI and anchor below and
                     // right of it; the source has just that.
                     RvxiSize mask = sweep::maskOf(call);
                     mask = {std::max(mask.width, 2), std::max(mask.height, 2)};
                     const RvxiPoint anchor = call.anchor() ? RvxiPoint{mask.width - 1, mask.height - 1} : RvxiPoint{};
                     const sweep::Reported reported(call);
                     call(rvxiFilterWienerGetBufferSize, call.size(), Kept<RvxiSize>{mask}, channels,
                          reported.pointer());
                     Rvx8u* const work = call.work(reported).data();
                     auto& src =
                         call.source<T>(call.width() + mask.width - 1, call.height() + mask.height - 1, channels);
                     auto& dst = call.destination<T>(call.width(), call.height(), channels);
                     // Levels of 0 are estimated and written back.
                     Buffer& noise = call.work(int64_t{colors} * sizeof(float));
                     for (int c = 0; c < colors; ++c) {
                         const float level = (call.width() + call.height()) % 3 ? 0.01F * float(c + 1) : 0.0F;
                         std::memcpy(noise.data() + c * sizeof(float), &level, sizeof level);
                     }
                     call(filter,
                          static_cast<const T*>(src.data(mask.width - 1 - anchor.x, mask.height - 1 - anchor.y)),
                          PositiveStep{src.step()}, dst.data(), PositiveStep{dst.step()}, call.size(),
                          Kept<RvxiSize>{mask}, anchor, noise.data<float>(), work);
                 },
             .masked = true,
             .modes = {.followed = true}});  // results round as the thread's control says
}

template <class S, int Channels, auto Init, auto Run>
struct Deconvolution {
    using State = S;
    static constexpr int kChannels = Channels;
    static constexpr auto init = Init, run = Run;
};
using FftC1 = Deconvolution<RvxiDeconvFFTState_32f_C1R, 1, rvxiDeconvFFTInit_32f_C1R, rvxiDeconvFFT_32f_C1R>;
using FftC3 = Deconvolution<RvxiDeconvFFTState_32f_C3R, 3, rvxiDeconvFFTInit_32f_C3R, rvxiDeconvFFT_32f_C3R>;
using LrC1 = Deconvolution<RvxiDeconvLRState_32f_C1R, 1, rvxiDeconvLRInit_32f_C1R, rvxiDeconvLR_32f_C1R>;
using LrC3 = Deconvolution<RvxiDeconvLRState_32f_C3R, 3, rvxiDeconvLRInit_32f_C3R, rvxiDeconvLR_32f_C3R>;

/// A state of a kind for a kernel of k x k elements, built as the sweep's calls: through the FFT on the smallest grid
/// that ROIs up to maxRoi less the extension fit, or by Lucy-Richardson for those ROIs. Calls write into it.
template <class D>
std::pair<void*, int> build(Call& call, int k, RvxiSize maxRoi) {
    constexpr bool kFft = std::is_same_v<D, FftC1> || std::is_same_v<D, FftC3>;
    const int channels = D::kChannels;
    // A blur, as a user deconvolves: kernels of noise make spectra and iterations that overflow.
    std::vector<float> blur(size_t(channels) * k * k);
    for (size_t i = 0; i < blur.size(); ++i) blur[i] = float(1 + i % 3) / float(2 * blur.size());
    const Rvx32f* const kernel = call.inputOf(blur.data(), int64_t(blur.size()));
    const int order = std::bit_width(unsigned(std::max(maxRoi.width, maxRoi.height) - 1));
    const sweep::Reported reported(call);
    if constexpr (kFft) call(rvxiDeconvFFTGetSize_32f, channels, k, order, reported.pointer());
    else call(rvxiDeconvLRGetSize_32f, channels, k, maxRoi, reported.pointer());
    auto* const state = call.work(reported).data<typename D::State>();
    // Results within rounding of the threshold become 0 in one mode and not in another: a small one meets few.
    constexpr float kThreshold = 1e-5F;
    if constexpr (kFft) call(D::init, state, kernel, k, order, kThreshold);
    else call(D::init, state, kernel, k, maxRoi, kThreshold);
    return {state, reported};
}

/// A deconvolution by the case's mask as its kernel, with a state of each other kind where the case checks bad input.
template <class D>
void deconvolve(Call& call) {
    const int k = call.mask(), channels = D::kChannels;
    const auto [state, bytes] = build<D>(call, k, {call.width() + k - 1, call.height() + k - 1});
    std::vector<sweep::OtherKind> others;
    const auto other = [&]<class O>(O) {
        if (!std::is_same_v<O, D> && call.checksBadInput()) others.emplace_back(build<O>(call, 1, {1, 1}).first);
    };
    other(FftC1{}), other(FftC3{}), other(LrC1{}), other(LrC3{});
    const sweep::SpecBlock<typename D::State> spec = {static_cast<typename D::State*>(state), bytes, others};
    auto& src = call.source<float>(call.width(), call.height(), channels);
    auto& dst = call.destination<float>(call.width(), call.height(), channels);
    const auto* const from = static_cast<const float*>(src.data());
    if constexpr (std::is_same_v<D, FftC1> || std::is_same_v<D, FftC3>)
        call(D::run, from, PositiveStep{src.step()}, dst.data(), PositiveStep{dst.step()}, call.size(), spec);
    else call(D::run, from, PositiveStep{src.step()}, dst.data(), PositiveStep{dst.step()}, call.size(), 2, spec);
}

void addDeconvolutions(std::vector<Path>& paths) {
    // Steps must be multiples of 4.
    const auto add = [&](const char* name, void (*body)(Call&)) {
        paths.push_back(
            {.name = name, .body = body, .masked = true, .wholeElementSteps = true, .modes = {.pictures = true}});
    };
    add("rvxiDeconvFFT_32f_C1R", deconvolve<FftC1>);
    add("rvxiDeconvFFT_32f_C3R", deconvolve<FftC3>);
    add("rvxiDeconvLR_32f_C1R", deconvolve<LrC1>);
    add("rvxiDeconvLR_32f_C3R", deconvolve<LrC3>);
}

void queryLimits(Call& call) {
    int* const size = sweep::Reported(call).pointer();
    for (const int channels : {1, 3}) {
        for (const int k : {1, 2})
            sweep::queryTopSizes(call, RvxiSize{8, 8}, [&](RvxiSize maxRoi) {
                EXPECT_EQ(call(rvxiDeconvLRGetSize_32f, channels, k, maxRoi, size), rvxStsSizeOverflow)
                    << call.context() << ", " << maxRoi.width << " x " << maxRoi.height;
            });
        call.allow(rvxStsBadFftOrder);
        EXPECT_EQ(call(rvxiDeconvFFTGetSize_32f, channels, 1, INT_MAX, size), rvxStsBadFftOrder) << call.context();
        call.allow(rvxStsBadSize);
        EXPECT_EQ(call(rvxiDeconvFFTGetSize_32f, channels, INT_MAX, 28, size), rvxStsBadSize) << call.context();
    }
    // The Wiener buffer holds bands of rows, which a height does not outgrow.
    for (const int channels : {1, 3, 4})
        sweep::queryTopSizes(call, RvxiSize{8, 8}, [&](RvxiSize roi) {
            const RvxStatus status = call(rvxiFilterWienerGetBufferSize, roi, Kept<RvxiSize>{{3, 3}}, channels, size);
            EXPECT_TRUE(status == rvxStsSizeOverflow || (status == rvxStsNoError && roi.width == 8))
                << call.context() << ", " << roi.width << " x " << roi.height << ": " << status;
        });
}

}  // namespace

TEST(Sweep, Restoration) {
    std::vector<Path> paths;
    addDecimations(paths);
    addWiener<Rvx8u>(
        paths, "8u",
        {rvxiFilterWiener_8u_C1R, rvxiFilterWiener_8u_C3R, rvxiFilterWiener_8u_C4R, rvxiFilterWiener_8u_AC4R});
    addWiener<Rvx16s>(
        paths, "16s",
        {rvxiFilterWiener_16s_C1R, rvxiFilterWiener_16s_C3R, rvxiFilterWiener_16s_C4R, rvxiFilterWiener_16s_AC4R});
    addWiener<Rvx32f>(
        paths, "32f",
        {rvxiFilterWiener_32f_C1R, rvxiFilterWiener_32f_C3R, rvxiFilterWiener_32f_C4R, rvxiFilterWiener_32f_AC4R});
    addDeconvolutions(paths);
    paths.push_back({"restoration size queries at their limits", queryLimits});
    sweep::run(paths);
}

}  // namespace rvx::test
