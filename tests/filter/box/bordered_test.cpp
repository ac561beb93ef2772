// The bordered box filters against direct sums over the bordered source, on guarded memory of the reported sizes.
#include <rvxip/box.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <sstream>
#include <vector>

#include "support/support.h"

namespace rvx::test {
namespace {

using Filter8u =
    Named<RvxStatus(const Rvx8u*, int, Rvx8u*, int, RvxiSize, RvxiSize, RvxiBorderType, const Rvx8u*, Rvx8u*)>;

struct Form {
    Filter8u filter;
    int channels, colors;
    bool typeFirst;  ///< The border type is checked before the pointers.
};

const Form kForms8u[] = {{RVX_NAMED(rvxiFilterBoxBorder_8u_C1R), 1, 1, false},
                         {RVX_NAMED(rvxiFilterBoxBorder_8u_C3R), 3, 3, true},
                         {RVX_NAMED(rvxiFilterBoxBorder_8u_C4R), 4, 4, true},
                         {RVX_NAMED(rvxiFilterBoxBorder_8u_AC4R), 4, 3, false}};

/// One direction of a bordered ROI: the stored pixels are the ROI and the sides in memory.
struct Axis {
    int length, mask, kind;
    bool startInMemory, endInMemory;

    int before() const { return (mask - 1) / 2; }
    int after() const { return mask - 1 - before(); }
    int first() const { return startInMemory ? before() : 0; }
    int stored() const { return first() + length + (endInMemory ? after() : 0); }
    /// Where a position of the ROI, or beyond it, is found among the stored pixels; -1 for the constant.
    int source(int i) const {
        i += first();
        const int n = stored();
        if (i >= 0 && i < n) return i;
        if (kind == rvxBorderConst) return -1;
        if (kind == rvxBorderMirror && n > 1) return i < 0 ? -i : 2 * (n - 1) - i;
        return std::clamp(i, 0, n - 1);
    }
};

/// The mean of a window sum as the filters round it in the default mode.
int meanOf(int64_t sum, RvxiSize mask, int channels) {
    if (channels == 1 && mask.width == mask.height && (mask.width == 3 || mask.width == 5 || mask.width == 7)) {
        const uint64_t n = uint64_t(mask.width) * mask.height;
        return int((2 * sum + int64_t(n)) / (2 * int64_t(n)));
    }
    const float q = float(sum) * (1.0f / float(mask.width * mask.height));
    return std::clamp(int(std::nearbyint(q)), 0, 255);
}

struct Call {
    RvxiSize roi, mask;
    RvxiBorderType border;
    bool inPlace = false;
};

bool check(const Form& form, const Call& call) {
    const int border = call.border, channels = form.channels;
    const bool all = (border & rvxBorderInMem) == rvxBorderInMem;
    const auto axis = [&](int length, int mask, int start, int end) {
        return Axis{length, mask, border & 15, all || (border & start) != 0, all || (border & end) != 0};
    };
    const Axis across = axis(call.roi.width, call.mask.width, rvxBorderInMemLeft, rvxBorderInMemRight);
    const Axis down = axis(call.roi.height, call.mask.height, rvxBorderInMemTop, rvxBorderInMemBottom);
    const Guard guard = randomIn(0, 1) ? Guard::behind : Guard::inFront;
    const Shape shape{across.stored(), down.stored(), randomIn(0, 2), guard, randomIn(0, 1), randomIn(0, 3) == 0};
    Image<Rvx8u> src(shape, channels, [] { return randomBits() % 4 ? Rvx8u(randomBits()) : Rvx8u(255); });
    const Image<Rvx8u> original(src);
    Image<Rvx8u> dst(shape.resized(call.roi.width, call.roi.height), channels);
    const Image<Rvx8u> dstBefore(dst);
    std::vector<Rvx8u> constant(channels);
    for (Rvx8u& v : constant) v = Rvx8u(randomBits());

    int bytes = -1;
    EXPECT_EQ(rvxiFilterBoxBorderGetBufferSize(call.roi, call.mask, rvxDataType8u, channels, &bytes), 0);
    const Buffer buffer(bytes, guard);
    Rvx8u* const in = src.data(across.first(), down.first());
    Rvx8u* const out = call.inPlace ? in : dst.data();
    // In place, the destination step serves both; the source step is then anything valid.
    const int srcStep = call.inPlace ? 1 : src.step(), outStep = call.inPlace ? src.step() : dst.step();
    std::ostringstream what;
    what << form.filter.name << ", roi " << call.roi.width << " x " << call.roi.height << ", mask " << call.mask.width
         << " x " << call.mask.height << ", border " << border << (call.inPlace ? ", in place" : "");
    if (src.step() < 0) return true;  // the filters take positive steps only
    EXPECT_EQ(form.filter(in, srcStep, out, outStep, call.roi, call.mask, border, constant.data(), buffer.data()),
              rvxStsNoError)
        << what.str();

    const auto expected = [&](int x, int y, int c) -> Rvx8u {
        if (c >= form.colors)
            return call.inPlace ? original(x + across.first(), y + down.first(), c) : dstBefore(x, y, c);
        int64_t sum = 0;
        for (int row = 0; row < call.mask.height; ++row)
            for (int column = 0; column < call.mask.width; ++column) {
                const int u = across.source(x + column - across.before()), v = down.source(y + row - down.before());
                sum += u < 0 || v < 0 ? constant[c] : original(u, v, c);
            }
        return Rvx8u(meanOf(sum, call.mask, channels));
    };
    if (!call.inPlace) return expectPixels(what.str(), dst, expected);
    Image<Rvx8u> result(shape.resized(call.roi.width, call.roi.height), channels);
    for (int y = 0; y < call.roi.height; ++y)
        for (int x = 0; x < call.roi.width; ++x)
            for (int c = 0; c < channels; ++c) result.set(x, y, c, src(x + across.first(), y + down.first(), c));
    // The pixels around the ROI are never written.
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            const bool inside = x >= across.first() && x < across.first() + call.roi.width && y >= down.first() &&
                                y < down.first() + call.roi.height;
            for (int c = 0; c < channels && !inside; ++c)
                if (src(x, y, c) != original(x, y, c)) {
                    ADD_FAILURE() << what.str() << ": wrote (" << x << ", " << y << ")";
                    return false;
                }
        }
    return expectPixels(what.str(), result, expected);
}

template <class T>
T oneOf(std::initializer_list<T> values) {
    return values.begin()[randomBits() % values.size()];
}

RvxiBorderType randomBorder() {
    if (randomIn(0, 9) == 0) return oneOf<RvxiBorderType>({rvxBorderInMem, 0xF1, 0xF3, 0xF6});
    return oneOf<RvxiBorderType>({rvxBorderReplicate, rvxBorderMirror, rvxBorderConst}) + 16 * randomIn(0, 15);
}

const RvxiSize kMasks[] = {{1, 1}, {3, 3},   {5, 5},   {7, 7}, {2, 2},  {1, 2}, {2, 1},  {4, 6},  {3, 5}, {1, 9},
                           {9, 1}, {11, 11}, {31, 31}, {2, 9}, {31, 1}, {6, 4}, {16, 3}, {9, 31}, {31, 9}};

TEST(BoxBorder8u, MatchesDirectSums) {
    for (int i = 0; i < 700; ++i) {
        const Form& form = kForms8u[randomBits() % 4];
        const RvxiSize mask = kMasks[randomBits() % std::size(kMasks)];
        RvxiSize roi =
            randomIn(0, 5) ? RvxiSize{randomIn(1, 48), randomIn(1, 14)} : RvxiSize{randomIn(60, 200), randomIn(1, 40)};
        if (randomIn(0, 3) == 0) roi = {randomIn(1, 2 * mask.width + 1), randomIn(1, 2 * mask.height + 1)};
        RvxiBorderType border = randomBorder();
        // The mirror of a region no longer than the mask's reach is left to the bordered copies.
        if ((border & 15) == rvxBorderMirror && (roi.width <= mask.width / 2 + 1 || roi.height <= mask.height / 2 + 1))
            border = rvxBorderReplicate | (border & 0xF0);
        if (!check(form, {roi, mask, border, randomIn(0, 1) == 1})) break;
    }
}

TEST(BoxBorder8u, Layouts) {
    // The cases of the frame: bands from strips, a top in memory, a mirrored mask of two, small inner blocks in place.
    const Call calls[] = {{{100, 50}, {5, 5}, rvxBorderReplicate},
                          {{100, 50}, {3, 3}, rvxBorderReplicate | rvxBorderInMemTop},
                          {{40, 20}, {2, 2}, rvxBorderMirror},
                          {{40, 20}, {2, 2}, rvxBorderMirror | rvxBorderInMemTop | rvxBorderInMemLeft},
                          {{9, 12}, {5, 5}, rvxBorderConst, true},
                          {{10, 10}, {5, 5}, rvxBorderMirror, true},
                          {{30, 2}, {3, 3}, rvxBorderInMem, true},
                          {{67, 9}, {1, 1}, rvxBorderConst, true},
                          {{33, 17}, {4, 4}, rvxBorderConst | 0x90, true}};
    for (const Form& form : kForms8u)
        for (const Call& call : calls) check(form, call);
}

TEST(BoxBorder8u, RoundsInTheCallersMode) {
    // With all sides in memory, the 3 x 1 ROI's 2x2 windows cover columns x and x + 1 of both rows: sums 2, 6 and 10.
    const Rvx8u image[2][4] = {{1, 0, 5, 0}, {1, 0, 1, 4}};
    // A 3x3 window of sum 4 is fixed point, to nearest in any mode.
    const Rvx8u square[3][3] = {{1, 1, 0}, {0, 1, 0}, {0, 0, 1}};
    Rvx8u buffer[4096];
    for (const auto& [direction, expected] :
         {std::pair{FE_TONEAREST, std::array<Rvx8u, 3>{0, 2, 2}}, std::pair{FE_UPWARD, std::array<Rvx8u, 3>{1, 2, 3}},
          std::pair{FE_DOWNWARD, std::array<Rvx8u, 3>{0, 1, 2}}}) {
        Rvx8u dst[3] = {9, 9, 9}, mean = 9;
        const CallerRounding rounding(direction);
        ASSERT_EQ(rvxiFilterBoxBorder_8u_C1R(&image[0][0], 4, dst, 3, {3, 1}, {2, 2}, rvxBorderInMem, nullptr, buffer),
                  rvxStsNoError);
        EXPECT_EQ(dst[0], expected[0]);
        EXPECT_EQ(dst[1], expected[1]);
        EXPECT_EQ(dst[2], expected[2]);
        ASSERT_EQ(
            rvxiFilterBoxBorder_8u_C1R(&square[1][1], 3, &mean, 1, {1, 1}, {3, 3}, rvxBorderInMem, nullptr, buffer),
            rvxStsNoError);
        EXPECT_EQ(mean, 0);
    }
}

/// Means of one block whose windows are all in `bordered`, as single-precision running sums make them: column sums
/// from zero down the mask, window sums along each row from the first mask.width entries (three-channel masks of 3 and
/// 5 add each window afresh), and columns updated by the entering less the leaving pixel.
std::vector<Rvx8u> roundedMeans(const std::vector<Rvx8u>& bordered, int width, int height, RvxiSize mask, int channels,
                                int colors) {
    const int entries = (width + mask.width - 1) * channels;
    const auto pixel = [&](int row, int i) { return bordered[size_t(row) * entries + i]; };
    std::vector<float> column(entries, 0.0f);
    for (int i = 0; i < entries; ++i)
        for (int row = 0; row < mask.height; ++row) column[i] += float(pixel(row, i));
    const float r = 1.0f / float(mask.width * mask.height);
    const bool direct = channels == 3 && (mask.width == 3 || mask.width == 5);
    std::vector<Rvx8u> means(size_t(width) * height * channels, 0);
    for (int y = 0; y < height; ++y) {
        for (int c = 0; c < colors; ++c) {
            float sum = 0.0f;
            for (int k = 0; k < mask.width && !direct; ++k) sum += column[c + k * channels];
            for (int x = 0; x < width; ++x) {
                if (direct) {
                    sum = column[x * channels + c];
                    for (int k = 1; k < mask.width; ++k) sum += column[(x + k) * channels + c];
                }
                means[(size_t(y) * width + x) * channels + c] = Rvx8u(std::clamp(int(std::nearbyint(sum * r)), 0, 255));
                if (!direct && x + 1 < width)
                    sum = sum + (column[(x + mask.width) * channels + c] - column[x * channels + c]);
            }
        }
        if (y + 1 < height)
            for (int i = 0; i < entries; ++i) column[i] += float(int(pixel(y + mask.height, i)) - int(pixel(y, i)));
    }
    return means;
}

TEST(BoxBorder8u, LargeMasksFollowTheSingleSums) {
    // Above 65793 pixels the sums of bright windows lose bits; all four sides in memory make one block.
    for (const Form& form : kForms8u)
        for (const RvxiSize mask : {RvxiSize{3, 30000}, RvxiSize{300, 300}, RvxiSize{5, 20000}}) {
            const int width = 7, height = 3, bw = width + mask.width - 1, bh = height + mask.height - 1;
            const int channels = form.channels;
            std::vector<Rvx8u> bordered(size_t(bw) * bh * channels);
            for (Rvx8u& v : bordered) v = randomBits() % 8 ? Rvx8u(255 - randomBits() % 3) : Rvx8u(randomBits());
            std::vector<Rvx8u> dst(size_t(width) * height * channels, 7);
            int bytes = 0;
            ASSERT_EQ(rvxiFilterBoxBorderGetBufferSize({width, height}, mask, rvxDataType8u, channels, &bytes), 0);
            const Buffer buffer(bytes);
            const int step = bw * channels, ax = (mask.width - 1) / 2, ay = (mask.height - 1) / 2;
            ASSERT_EQ(form.filter(bordered.data() + size_t(ay) * step + ax * channels, step, dst.data(),
                                  width * channels, {width, height}, mask, rvxBorderInMem, nullptr, buffer.data()),
                      rvxStsNoError);
            std::vector<Rvx8u> expected = roundedMeans(bordered, width, height, mask, channels, form.colors);
            for (size_t i = 0; i < dst.size(); ++i)
                if (int(i % channels) >= form.colors) expected[i] = 7;
            EXPECT_EQ(dst, expected) << form.filter.name << ", mask " << mask.width << " x " << mask.height;
        }
}

TEST(BoxBorder8u, ChecksInOrder) {
    Rvx8u pixels[64] = {}, buffer[4096];
    const Rvx8u value[4] = {};
    struct Bad {
        bool nullSrc;
        int srcStep, dstStep;
        RvxiSize roi, mask;
        RvxiBorderType border;
        bool nullValue;
        RvxStatus typeLast, typeFirst;
    };
    const Bad cases[] = {{true, 0, 0, {0, 0}, {0, 0}, 0x70, false, rvxStsNullPointer, rvxStsBadBorder},
                         {false, 0, 0, {0, 0}, {0, 0}, 256, false, rvxStsBadStep, rvxStsBadBorder},
                         {false, 8, 0, {0, 0}, {0, 0}, -1, false, rvxStsBadStep, rvxStsBadBorder},
                         {false, 8, 8, {0, 0}, {0, 0}, 0xF2, false, rvxStsBadSize, rvxStsBadBorder},
                         {false, 8, 8, {2, 0}, {0, 0}, 0, false, rvxStsBadSize, rvxStsBadBorder},
                         {false, 8, 8, {2, 2}, {0, 1}, 0x12, false, rvxStsBadMaskSize, rvxStsBadBorder},
                         {false, 8, 8, {2, 2}, {1, 1}, 0x10, false, rvxStsBadBorder, rvxStsBadBorder},
                         {false, 8, 8, {0, 2}, {1, 1}, rvxBorderConst, true, rvxStsBadSize, rvxStsBadSize},
                         {false, 8, 8, {2, 2}, {1, 1}, rvxBorderConst, true, rvxStsNullPointer, rvxStsNullPointer},
                         {false, 8, 8, {2, 2}, {1, 1}, 0xF6, true, rvxStsNullPointer, rvxStsNullPointer},
                         {false, 8, 8, {2, 2}, {1, 1}, 0xF0, true, rvxStsNoError, rvxStsNoError}};
    for (const Form& form : kForms8u)
        for (const Bad& bad : cases) {
            Rvx8u dst[64] = {};
            const RvxStatus status =
                form.filter(bad.nullSrc ? nullptr : pixels + 20, bad.srcStep, dst + 20, bad.dstStep, bad.roi, bad.mask,
                            bad.border, bad.nullValue ? nullptr : value, buffer);
            EXPECT_EQ(status, form.typeFirst ? bad.typeFirst : bad.typeLast) << form.filter.name << " " << bad.border;
            if (status != rvxStsNoError) {
                EXPECT_TRUE(std::all_of(dst, dst + 64, [](Rvx8u v) { return v == 0; })) << form.filter.name;
            }
        }
}

}  // namespace
}  // namespace rvx::test
