/*
 * Times one level of a two-dimensional wavelet transform, forward from an image to four half-size
 * bands and inverse back to the image. A single template covers both directions and one or three
 * channels; it fills the specification first and then times only the transform. All images carry a
 * border, and the calls get pointers to the first pixel inside it.
 */
#include <rvxip/wavelet.h>

#include <vector>

#include "support/bench.h"

namespace rvx::bench {
namespace {

/// A 1920 x 1080 image and its four sub-bands, with room for filters of up to 9 taps around them.
constexpr int kBorder = 16;
// Half the image on each axis, so the four bands together hold as many pixels as the image.
constexpr RvxiSize kBand = {960, 540};

template <bool Inverse, int LowLen, int HighLen, int Channels = 1>
void transform(Timer& timer) {
    // All taps of a filter are equal, so a case name such as 9+7 describes the lengths of the
    // filters, not their coefficients.
    const std::vector<float> low(LowLen, 0.25F), high(HighLen, -0.25F);
    // The middle tap, rounded down: 4 for 9 taps, 3 for 7 and 1 for 2.
    const int lowAnchor = LowLen / 2, highAnchor = HighLen / 2;
    int specSize, bufSize;
    (Inverse ? rvxiWTInvGetSize_32f : rvxiWTFwdGetSize_32f)(Channels, LowLen, lowAnchor, HighLen, highAnchor, &specSize,
                                                            &bufSize);
    const Buffer spec(specSize), work(bufSize);
    const Image<float> image(Channels, {1920 + 2 * kBorder, 1080 + 2 * kBorder});
    // Images can be moved but not copied. The pointers are taken only after the vector has stopped
    // growing.
    std::vector<Image<float>> bands;
    for (int k = 0; k < 4; ++k)
        bands.emplace_back(Channels, RvxiSize{kBand.width + 2 * kBorder, kBand.height + 2 * kBorder});
    // Skips kBorder rows and then kBorder pixels. The step is in bytes, so it is divided by 4 to
    // count floats: for one channel of the bordered image that is 16 * 1952 + 16 = 31248 floats.
    const auto at = [](const Image<float>& i) { return i.data() + kBorder * (i.step() / 4) + kBorder * Channels; };
    // Serves only as the baseline: the size of the image without its border, so the border does
    // not add to the copy time.
    const Image<float> copied(Channels, {1920, 1080});
    const auto inverse = Channels == 1 ? rvxiWTInv_32f_C1R : rvxiWTInv_32f_C3R;
    const auto forward = Channels == 1 ? rvxiWTFwd_32f_C1R : rvxiWTFwd_32f_C3R;
    if (Inverse) {
        (Channels == 1 ? rvxiWTInvInit_32f_C1R : rvxiWTInvInit_32f_C3R)(spec.data<RvxiWTInvSpec>(), low.data(), LowLen,
                                                                        lowAnchor, high.data(), HighLen, highAnchor);
        timer.measure(copied, [&] {
            return inverse(at(bands[0]), bands[0].step(), at(bands[1]), bands[1].step(), at(bands[2]), bands[2].step(),
                           at(bands[3]), bands[3].step(), kBand, at(image), image.step(), spec.data<RvxiWTInvSpec>(),
                           work.data());
        });
    } else {
        (Channels == 1 ? rvxiWTFwdInit_32f_C1R : rvxiWTFwdInit_32f_C3R)(spec.data<RvxiWTFwdSpec>(), low.data(), LowLen,
                                                                        lowAnchor, high.data(), HighLen, highAnchor);
        timer.measure(copied, [&] {
            return forward(at(image), image.step(), at(bands[0]), bands[0].step(), at(bands[1]), bands[1].step(),
                           at(bands[2]), bands[2].step(), at(bands[3]), bands[3].step(), kBand,
                           spec.data<RvxiWTFwdSpec>(), work.data());
        });
    }
}

// The template arguments are direction, low length, high length and channels; the lengths must
// stay small enough for the border.
const Cases kCases = {
    {"WTFwd 32f C1 Haar", 3, transform<false, 2, 2>},   {"WTFwd 32f C1 9+7", 5, transform<false, 9, 7>},
    {"WTInv 32f C1 Haar", 3, transform<true, 2, 2>},    {"WTInv 32f C1 9+7", 6, transform<true, 9, 7>},
    {"WTFwd 32f C3 9+7", 0, transform<false, 9, 7, 3>}, {"WTInv 32f C3 9+7", 0, transform<true, 9, 7, 3>},
};

}  // namespace
}  // namespace rvx::bench
