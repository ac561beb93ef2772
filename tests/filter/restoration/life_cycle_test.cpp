// Seeded random life cycles: size queries, set-up and calls with random sizes, parameters and hostile values, on
// guarded memory of exactly the reported sizes.
#include <rvxip/restoration.h>

#include "support/support.h"

namespace rvx::test {
namespace {

template <class T>
T anyValue() {
    return hostileValue<T>();
}

TEST(LifeCycle, WienerFilters) {
    randomState = 24;
    for (int round = 0; round < 60; ++round) {
        const int w = randomIn<int>(1, 40), h = randomIn<int>(1, 6), mw = randomIn<int>(2, 9), mh = randomIn<int>(2, 6);
        const RvxiPoint anchor = {randomIn<int>(0, mw - 1), randomIn<int>(0, mh - 1)};
        const int form = randomIn<int>(0, 3), channels[] = {1, 3, 4, 4};
        const int n = channels[form];
        int bytes = 0;
        ASSERT_EQ(rvxiFilterWienerGetBufferSize({w, h}, {mw, mh}, n, &bytes), rvxStsNoError);
        Buffer buffer(bytes, round % 2 ? Guard::inFront : Guard::behind);
        float noise[4];
        for (float& level : noise) level = randomBits() % 3 ? randomIn<float>(0, 0.5F) : 0.0F;
        const auto run = [&](auto element, auto filters) {
            using T = decltype(element);
            const Image<T> src({w + mw - 1, h + mh - 1}, n, anyValue<T>);
            Image<T> dst({w, h, 0, Guard::inFront}, n);
            const int ox = mw - 1 - anchor.x, oy = mh - 1 - anchor.y;
            EXPECT_EQ(filters[form](src.data(ox, oy), src.step(), dst.data(), dst.step(), {w, h}, {mw, mh}, anchor,
                                    noise, buffer.data()),
                      rvxStsNoError);
        };
        using F8 = RvxStatus (*)(const Rvx8u*, int, Rvx8u*, int, RvxiSize, RvxiSize, RvxiPoint, Rvx32f*, Rvx8u*);
        using F16 = RvxStatus (*)(const Rvx16s*, int, Rvx16s*, int, RvxiSize, RvxiSize, RvxiPoint, Rvx32f*, Rvx8u*);
        using F32 = RvxStatus (*)(const Rvx32f*, int, Rvx32f*, int, RvxiSize, RvxiSize, RvxiPoint, Rvx32f*, Rvx8u*);
        switch (round % 3) {
        case 0:
            run(Rvx8u{}, std::array<F8, 4>{rvxiFilterWiener_8u_C1R, rvxiFilterWiener_8u_C3R, rvxiFilterWiener_8u_C4R,
                                           rvxiFilterWiener_8u_AC4R});
            break;
        case 1:
            run(Rvx16s{}, std::array<F16, 4>{rvxiFilterWiener_16s_C1R, rvxiFilterWiener_16s_C3R,
                                             rvxiFilterWiener_16s_C4R, rvxiFilterWiener_16s_AC4R});
            break;
        default:
            run(Rvx32f{}, std::array<F32, 4>{rvxiFilterWiener_32f_C1R, rvxiFilterWiener_32f_C3R,
                                             rvxiFilterWiener_32f_C4R, rvxiFilterWiener_32f_AC4R});
        }
    }
}

TEST(LifeCycle, Deconvolutions) {
    randomState = 2424;
    for (int round = 0; round < 40; ++round) {
        const bool three = round % 2;
        const int channels = three ? 3 : 1, k = randomIn<int>(1, 6);
        const float threshold = randomBits() % 4 ? randomIn<float>(0, 0.1F) : 0.0F;
        std::vector<float> kernel(size_t(channels) * k * k);
        for (float& v : kernel) v = randomBits() % 8 ? randomIn<float>(-1, 1) : hostileValue<float>();
        const int w = randomIn<int>(1, 20), h = randomIn<int>(1, 20);
        const Image<float> src({w, h, int(randomBits() % 3)}, channels, hostileValue<float>);
        Image<float> dst({w, h}, channels);

        const int order = randomIn<int>(0, 6);
        int bytes = 0;
        const RvxStatus sized = rvxiDeconvFFTGetSize_32f(channels, k, order, &bytes);
        ASSERT_EQ(sized, k > (1 << order) ? rvxStsBadSize : rvxStsNoError);
        if (sized == rvxStsNoError) {
            Buffer state(bytes, Guard::inFront);
            const bool fits = w + k - 1 <= (1 << order) && h + k - 1 <= (1 << order);
            if (three) {
                auto* s = state.data<RvxiDeconvFFTState_32f_C3R>();
                ASSERT_EQ(rvxiDeconvFFTInit_32f_C3R(s, kernel.data(), k, order, threshold), rvxStsNoError);
                EXPECT_EQ(rvxiDeconvFFT_32f_C3R(src.data(), src.step(), dst.data(), dst.step(), src.size(), s),
                          fits ? rvxStsNoError : rvxStsBadSize);
            } else {
                auto* s = state.data<RvxiDeconvFFTState_32f_C1R>();
                ASSERT_EQ(rvxiDeconvFFTInit_32f_C1R(s, kernel.data(), k, order, threshold), rvxStsNoError);
                EXPECT_EQ(rvxiDeconvFFT_32f_C1R(src.data(), src.step(), dst.data(), dst.step(), src.size(), s),
                          fits ? rvxStsNoError : rvxStsBadSize);
            }
        }

        const RvxiSize maxRoi = {w + k - 1 + randomIn<int>(0, 3), h + k - 1 + randomIn<int>(0, 3)};
        ASSERT_EQ(rvxiDeconvLRGetSize_32f(channels, k, maxRoi, &bytes), rvxStsNoError);
        Buffer state(bytes);
        const int iterations = randomIn<int>(1, 3);
        if (three) {
            auto* s = state.data<RvxiDeconvLRState_32f_C3R>();
            ASSERT_EQ(rvxiDeconvLRInit_32f_C3R(s, kernel.data(), k, maxRoi, threshold), rvxStsNoError);
            EXPECT_EQ(rvxiDeconvLR_32f_C3R(src.data(), src.step(), dst.data(), dst.step(), src.size(), iterations, s),
                      rvxStsNoError);
        } else {
            auto* s = state.data<RvxiDeconvLRState_32f_C1R>();
            ASSERT_EQ(rvxiDeconvLRInit_32f_C1R(s, kernel.data(), k, maxRoi, threshold), rvxStsNoError);
            EXPECT_EQ(rvxiDeconvLR_32f_C1R(src.data(), src.step(), dst.data(), dst.step(), src.size(), iterations, s),
                      rvxStsNoError);
        }
        // Every destination value passed the threshold test, which a NaN fails.
        expectPixels("no NaN", dst,
                     [&](int x, int y, int c) { return std::isnan(dst(x, y, c)) ? 0.0F : dst(x, y, c); });
    }
}

}  // namespace
}  // namespace rvx::test
