// Whole life cycles with random sizes, layouts and values, on memory of exactly the reported sizes, and one
// specification shared by several threads.
#include <rvxip/fourier.h>

#include <bit>
#include <cmath>
#include <deque>
#include <functional>
#include <optional>

#include "support/support.h"
#include "support/threads.h"
#include "transforms.h"

namespace rvx::test {
namespace {

#ifndef RVX_RANDOM_ROUNDS
// Can be set at compile time for a longer or shorter run; 60 is only the default.
#define RVX_RANDOM_ROUNDS 60
#endif

/// A specification built on a block of exactly the reported size, with a work buffer of exactly its size.
class Prepared {
public:
    Prepared(const Kind& kind, RvxiSize size, RvxFftFlag flag) {
        // The FFT calls take orders where the DFT calls take sides, so 512 x 32 becomes 9 and 5.
        // Trailing zeros equal the order only for powers of two, which randomSize(true)
        // guarantees; the DFT branches ignore both values.
        const int x = std::countr_zero(unsigned(size.width)), y = std::countr_zero(unsigned(size.height));
        int specBytes = 0, initBytes = 0, workBytes = 0;
        const RvxStatus query = kind.fft ? (kind.real ? rvxiFFTGetSize_R_32f : rvxiFFTGetSize_C_32fc)(
                                               x, y, flag, 0, &specBytes, &initBytes, &workBytes)
                                         : (kind.real ? rvxiDFTGetSize_R_32f : rvxiDFTGetSize_C_32fc)(
                                               size, flag, 0, &specBytes, &initBytes, &workBytes);
        EXPECT_EQ(query, rvxStsNoError) << size.width << " x " << size.height;
        // The guard's side is drawn anew for each object, so over many rounds both ends of the
        // block are watched.
        spec_.emplace(specBytes, randomIn(0, 1) ? Guard::behind : Guard::inFront);
        work_.emplace(workBytes);
        // Local on purpose: it is gone before the first transform runs, so a specification that
        // still pointed into it would not go unnoticed.
        const Buffer init(initBytes);
        auto* const block = spec_->data();
        const RvxStatus status =
            kind.fft ? (kind.real ? rvxiFFTInit_R_32f : rvxiFFTInit_C_32fc)(
                           x, y, flag, 0, reinterpret_cast<RvxiFftSpec2D*>(block), initBytes ? init.data() : nullptr)
                     : (kind.real ? rvxiDFTInit_R_32f : rvxiDFTInit_C_32fc)(
                           size, flag, 0, reinterpret_cast<RvxiDftSpec2D*>(block), initBytes ? init.data() : nullptr);
        EXPECT_EQ(status, rvxStsNoError) << size.width << " x " << size.height;
    }

    const void* spec() const { return spec_->data(); }
    Rvx8u* work() const { return work_->data(); }
    int64_t workBytes() const { return work_->size(); }

private:
    // Optional because the sizes are known only after the query in the constructor's body.
    std::optional<Buffer> spec_, work_;
};

RvxiSize randomSize(bool fft) {
    if (fft) {
        const int x = randomIn(0, 9);
        // Caps the image at 2^14 points: a width of 2^9 leaves heights up to 2^5, while widths up
        // to 2^5 allow the full 2^9.
        return {1 << x, 1 << randomIn(0, std::min(9, 14 - x))};
    }
    const int width = randomIn(0, 2) == 0 ? randomIn(1, 20) : randomIn(0, 1) ? randomIn(1, 300) : randomIn(1, 3) * 64;
    // Widths come from three ranges: short, up to 300, and 64, 128 or 192. The height keeps the
    // area within 20000 points, so width 300 allows at most 66 rows and width 1 allows 20000.
    return {width, randomIn(1, std::max(1, 20000 / width))};
}

Shape randomShape(RvxiSize size) {
    // The product is zero whenever its first factor is, so unpadded layouts come up often and not
    // once in 71 draws.
    return {size.width, size.height, randomIn(0, 1) * randomIn(0, 70), Guard(randomIn(0, 1)), randomIn(0, 3) == 0};
}

TEST(FourierRobustness, RandomLifeCyclesKeepToTheirMemoryAndComeBack) {
    for (int round = 0; round < RVX_RANDOM_ROUNDS; ++round) {
        const Kind& kind = kKinds[randomIn(0, 3)];
        const int form = randomIn(0, int(kind.forward.size()) - 1);
        // One index serves both lists, so kind.forward and kind.inverse must hold matching forms
        // in the same order.
        const Transform &forward = kind.forward[form], &inverse = kind.inverse[form];
        const RvxiSize size = randomSize(kind.fft);
        const bool hostile = randomIn(0, 3) == 0;
        SCOPED_TRACE(testing::Message() << forward.name << ", " << size.width << " x " << size.height
                                        << (hostile ? ", hostile" : ""));

        // The division by N sits in the inverse, so forward then inverse gives back the source
        // with no further scaling.
        const Prepared prepared(kind, size, rvxFftDivInvByN);
        const auto value = [&](int, int, int c) {
            // Channels past the colors hold NaN, so a transform that mixed one into its sums would
            // spoil the colors compared below.
            return c >= forward.colors ? NAN : hostile ? hostileValue<float>() : randomIn(-1.0f, 1.0f);
        };
        const Image<float> src(randomShape(size), forward.floats, value), original = src;
        // Each image draws its own shape, so source and destination steps usually differ.
        const Image<float> spectrum(randomShape(size), forward.floats), back(randomShape(size), forward.floats);
        ASSERT_EQ(
            forward.apart(src.data(), src.step(), spectrum.data(), spectrum.step(), prepared.spec(), prepared.work()),
            rvxStsNoError);
        expectPixels("source", src, [&](int x, int y, int c) { return original(x, y, c); });
        // The work buffer still holds what the forward transform left there; the inverse must not
        // depend on its contents.
        ASSERT_EQ(
            inverse.apart(spectrum.data(), spectrum.step(), back.data(), back.step(), prepared.spec(), prepared.work()),
            rvxStsNoError);
        if (!hostile) {
            // The tolerance grows with the logarithm of the point count: 1 point gives 2e-5, and
            // 2^14 points give 1e-5 * (15 + 1) = 1.6e-4.
            const double tolerance = 1e-5 * (std::bit_width(unsigned(size.width * size.height)) + 1);
            for (int y = 0; y < size.height; ++y)
                for (int x = 0; x < size.width; ++x)
                    for (int c = 0; c < forward.colors; ++c)
                        ASSERT_NEAR(back(x, y, c), original(x, y, c), tolerance) << "at " << x << ", " << y;
        }

        // In place on the same memory gives the same bits.
        const Image<float> srcDst = src;
        ASSERT_EQ(forward.inPlace(srcDst.data(), srcDst.step(), prepared.spec(), prepared.work()), rvxStsNoError);
        // Colors must match the out-of-place spectrum, and the other channels must still hold what
        // the source had.
        expectPixels(forward.name, srcDst,
                     [&](int x, int y, int c) { return c < forward.colors ? spectrum(x, y, c) : src(x, y, c); },
                     {.anyNan = true});
    }
}

TEST(FourierRobustness, ThreadsShareASpecification) {
    for (const Kind& kind : kKinds) {
        const Transform& forward = kind.forward.back();
        // 131 is prime and 70 is 2 * 5 * 7, so the DFT case cannot be served by powers of two
        // alone.
        const RvxiSize size = kind.fft ? RvxiSize{64, 32} : RvxiSize{131, 70};
        const Prepared prepared(kind, size, rvxFftDivFwdByN);
        const Image<float> src({size.width, size.height}, forward.floats,
                               [](int, int, int) { return randomIn(-1.0f, 1.0f); });
        std::deque<Image<float>> results;
        std::deque<Buffer> work;
        // Every run index from 0 to kThreads gets its own destination and work buffer; only the
        // source and the specification are shared. The destinations start as copies of the source,
        // so channels left unwritten compare equal.
        for (int i = 0; i <= kThreads; ++i) results.emplace_back(src), work.emplace_back(prepared.workBytes());
        const auto run = [&](int i) {
            forward.apart(src.data(), src.step(), results[i].data(), results[i].step(), prepared.spec(),
                          work[i].data());
        };
        runAloneThenTogether(run);
        expectAsAlone(forward.name, results);
    }
}

}  // namespace
}  // namespace rvx::test
