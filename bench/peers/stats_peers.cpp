/*
 * Races a histogram, HOG descriptors and template matching against OpenCV. Each function first
 * makes the buffers, and where needed the specification, that our call takes, so that this set-up
 * stays out of the timing. It then hands `Race::run` two closures over the same source and a
 * check. The checks differ in strictness: bin counts must be equal, coefficients may differ by
 * 1e-4, and descriptors are compared only by their overall norm.
 */
#include <rvxip/features.h>
#include <rvxip/histogram.h>
#include <rvxip/proximity.h>

#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#include <vector>

#include "peers/peers.h"

namespace rvx::bench {
namespace {

/// 256 levels of one each.
void histogram(Race& race) {
    // 257 bounds enclose 256 bins. With the range 0 to 256 each bin is 256 / 256 = 1 wide, so
    // level 255 has a bin of its own.
    const int levels[] = {257};
    const float lower[] = {0}, upper[] = {256};
    int specBytes = 0, bufferBytes = 0;
    // The sizes have to be known before the blocks are allocated, and the specification filled
    // before the first call that reads it.
    rvxiHistogramGetBufferSize(rvxDataType8u, kFullHd, levels, 1, 0, &specBytes, &bufferBytes);
    const Buffer block(specBytes), buffer(bufferBytes);
    auto* const spec = block.data<RvxiHistogramSpec>();
    rvxiHistogramUniformInit(rvxDataType8u, lower, upper, levels, 1, spec);
    const Image<Rvx8u> src;
    const cv::Mat in = mat(src);
    Rvx32u counts[256];
    cv::Mat out;
    const int channel = 0, bins = 256;
    // The peer excludes the upper end of its range, so 256 is needed for it to count level 255.
    const float range[] = {0, 256};
    const float* ranges[] = {range};
    race.run([&] { return rvxiHistogram_8u_C1R(src.data(), src.step(), src.size(), counts, spec, buffer.data()); },
             [&] { cv::calcHist(&in, 1, &channel, cv::noArray(), out, 1, &bins, ranges); },
             [&] {
                 // Our counts are integers and the peer's are floats. A bin holds at most 1920 *
                 // 1080 = 2073600 pixels, below 2^24, so the conversion is exact and tolerance 0
                 // is fair. For the same reason it does no harm to read the unsigned counts as
                 // signed.
                 cv::Mat ours;
                 cv::Mat(bins, 1, CV_32S, counts).convertTo(ours, CV_32F);
                 return alike(ours, out, 0);
             });
}

/// Windows of 64 x 128 tiling the image, blocks of 2 x 2 cells of 8 x 8 pixels 8 apart, 9 bins, sigma 4, clipped at
/// 0.2. The two lay out a descriptor differently; each normalises every block to about unit length.
void hog(Race& race) {
    const RvxiHOGParams params = {0, 8, 16, 8, 9, 4.0f, 0.2f, {64, 128}};
    int specBytes = 0, bufferBytes = 0, descriptorBytes = 0;
    rvxiHOGGetSize(&params, &specBytes);
    const Buffer block(specBytes);
    auto* const spec = block.data<RvxiHOGSpec>();
    rvxiHOGInit(&params, spec);
    // Reads the specification, so it has to follow `rvxiHOGInit`.
    rvxiHOGGetBufferSize(spec, kFullHd, &bufferBytes);
    rvxiHOGGetDescriptorSize(spec, &descriptorBytes);
    const Buffer buffer(bufferBytes);
    std::vector<RvxiPoint> at;
    std::vector<cv::Point> places;
    // Fills both lists with the same corners in the same order: 1920 / 64 = 30 across and 8 down
    // make 240. The 1080 - 8 * 128 = 56 rows at the bottom hold no whole window and are left out.
    for (int y = 0; y + 128 <= kFullHd.height; y += 128)
        for (int x = 0; x + 64 <= kFullHd.width; x += 64) at.push_back({x, y}), places.emplace_back(x, y);
    // Floats in one window's descriptor: 7 x 15 block positions of 4 cells with 9 bins each, 3780.
    const int length = descriptorBytes / int(sizeof(Rvx32f));
    const Image<Rvx32f> dst(1, {length, int(at.size())});
    const Image<Rvx8u> src;
    const cv::Mat in = mat(src);
    // Has to mirror `params`. After the 9 bins come the derivative aperture 1, sigma 4, the
    // normalisation and the clipping threshold.
    const cv::HOGDescriptor peer({64, 128}, {16, 16}, {8, 8}, {8, 8}, 9, 1, 4, cv::HOGDescriptor::L2Hys, 0.2);
    std::vector<float> out;
    race.run(
        [&] {
            return rvxiHOG_8u32f_C1R(src.data(), src.step(), src.size(), at.data(), int(at.size()), dst.data(), spec,
                                     rvxBorderReplicate, 0, buffer.data());
        },
        [&] { peer.compute(in, out, {}, {}, places); },
        [&] {
            // The norm over all windows does not depend on the order of the elements. With 240 *
            // 105 = 25200 blocks of about unit length it is near 159, so 1% allows a difference of
            // about 1.6.
            const double ours = cv::norm(mat(dst)), theirs = cv::norm(out);
            return out.size() == size_t(length) * at.size() && std::abs(ours - theirs) < 0.01 * theirs;
        });
}

/// The correlation coefficient of a 32 x 32 template with every window inside the image.
void matchTemplate(Race& race) {
    constexpr RvxiSize kTemplate = {32, 32};
    constexpr RvxAlgType kWord = rvxAlgShapeValid | rvxAlgNormMean;
    const Image<Rvx32f> tpl(1, kTemplate);
    // One result for each position of the template: 1920 - 32 + 1 = 1889 by 1080 - 32 + 1 = 1049.
    // The source keeps its default size. As `io.out` already has the peer's result size and type,
    // the peer writes into it without reallocating.
    Images<Rvx32f> io(1, {kFullHd.width - kTemplate.width + 1, kFullHd.height - kTemplate.height + 1});
    int bytes = 0;
    rvxiCrossCorrNormGetBufferSize(kFullHd, kTemplate, kWord, &bytes);
    const Buffer buffer(bytes);
    const cv::Mat pattern = mat(tpl);
    race.run(
        [&] {
            return rvxiCrossCorrNorm_32f_C1R(io.src.data(), io.src.step(), kFullHd, tpl.data(), tpl.step(), kTemplate,
                                             io.dst.data(), io.dst.step(), kWord, buffer.data());
        },
        [&] { cv::matchTemplate(io.in, pattern, io.out, cv::TM_CCOEFF_NORMED); }, [&] { return io.alike(1e-4); });
}

const Contests kContests = {
    {"Histogram 8u C1, 256 levels", histogram},
    {"HOG 8u, 240 windows of 64 x 128", hog},
    {"Match template 32f 32x32, correlation coefficient", matchTemplate},
};

}  // namespace
}  // namespace rvx::bench
