// The bordered box filters of floats against plain models of their orders of addition, part by part of the ROI.
#include <rvxip/box.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <sstream>
#include <vector>

#include "axis.h"
#include "support/support.h"

namespace rvx::test {
namespace {

using Filter32f =
    Named<RvxStatus(const Rvx32f*, int, Rvx32f*, int, RvxiSize, RvxiSize, RvxiBorderType, const Rvx32f*, Rvx8u*)>;

// Recomputes bordered box means and window sums in scalar code that follows the filters' orders of
// addition, and compares the results. check fills a random source, makes one call, splits the ROI
// with partsOf and runs a model on the parts: runningPart where a channel is left out, ringPart
// otherwise. The models read through a Pixel, which resolves borders on a copy taken before the
// call, and store through a Put. Sums start afresh in a new part, so the split affects the
// rounding as much as the formulas do.
struct Form {
    Filter32f filter;
    int channels, colors;
    bool sums = false;  ///< The window sums, not their means.
};

const Form kForms[] = {{RVX_NAMED(rvxiFilterBoxBorder_32f_C1R), 1, 1},
                       {RVX_NAMED(rvxiFilterBoxBorder_32f_C3R), 3, 3},
                       {RVX_NAMED(rvxiFilterBoxBorder_32f_C4R), 4, 4},
                       {RVX_NAMED(rvxiFilterBoxBorder_32f_AC4R), 4, 3}};
const Form kSumForms[] = {{RVX_NAMED(rvxiSumWindow_32f_C1R), 1, 1, true},
                          {RVX_NAMED(rvxiSumWindow_32f_C3R), 3, 3, true},
                          {RVX_NAMED(rvxiSumWindow_32f_C4R), 4, 4, true},
                          {RVX_NAMED(rvxiSumWindow_32f_AC4R), 4, 3, true}};

/// The pairwise sum of t[first] to t[first + n - 1].
float pairwise(const std::vector<float>& t, int first, int n) {
    if (n == 1) return t[first];
    // half becomes the largest power of two below n: 13 values split into 8 and 5, and the 5 into
    // 4 and 1.
    int half = 1;
    while (2 * half < n) half *= 2;
    return pairwise(t, first, half) + pairwise(t, first + half, n - half);
}

// A rectangle in ROI coordinates that a model computes from fresh sums. It may be empty, and check
// then skips it.
struct Part {
    int x, y, width, height;
};

/// The bordered source of a call, by ROI coordinates.
using Pixel = std::function<float(int u, int v, int c)>;
using Put = std::function<void(int x, int y, int c, float value)>;

/// The ring of scaled row sums over one part: afresh on rows 0, 35, 70 and so on, else the row above updated.
void ringPart(const Pixel& at, Part part, RvxiSize mask, int ch, bool sums, const Put& put) {
    // An even mask reaches further right and down than left and up: a width of 4 reaches 1 left
    // and 2 right. n counts floats, not pixels, since the channels are interleaved.
    const int mw = mask.width, mh = mask.height, ax = (mw - 1) / 2, ay = (mh - 1) / 2, n = part.width * ch;
    const float scale = sums ? 1.0f : 1.0f / float(mw * mh);
    const auto scaled = [&](float sum) { return sums ? sum : sum * scale; };
    const auto taps = [&](int k, int i) {
        std::vector<float> t(mw);
        for (int j = 0; j < mw; ++j) t[j] = at(part.x + i / ch - ax + j, part.y - ay + k, i % ch);
        return t;
    };
    const auto increasing = [&](const std::vector<float>& t) {
        float sum = 0.0f;
        for (float v : t) sum += v;
        return sum;
    };
    std::vector<std::vector<float>> ring(mh, std::vector<float>(n));
    // The window sums of one channel under a mask 3 wide add its taps in order below whole vectors of 32.
    const auto rowSums = [&](int k) {
        for (int i = 0; i < n; ++i) {
            const std::vector<float> t = taps(k, i);
            const bool inOrder = sums && ch == 1 && mw == 3 && i < n / 32 * 32;
            ring[k % mh][i] = inOrder ? (t[0] + t[1]) + t[2] : scaled(increasing(t));
        }
    };
    // Loads the first mh - 1 source rows; row y of the part then brings in source row y + mh - 1.
    for (int k = 0; k + 1 < mh; ++k) rowSums(k);
    std::vector<float> row(n), above(n);
    int fast = 0;
    const bool odd = mw % 2 == 1 && mw >= 3 && mw <= 15;
    // Columns below fast add their taps in another order when a row is updated. For n = 118 and a
    // width of 3 these are 86 / 16 * 16 = 80 columns; the other 38 add from left to right.
    if (ch == 1 && odd) fast = n >= 48 ? (n - 32) / 16 * 16 : 0;
    if (ch == 1 && mw >= 16) fast = n >= 96 ? (n - 64) / 32 * 32 : 0;
    for (int y = 0; y < part.height; ++y) {
        const int k = y + mh - 1;
        // Source row k takes the place of row k - mh, so until it is overwritten the slot holds
        // the line that leaves the window.
        std::vector<float>& slot = ring[k % mh];
        // An updated row carries the rounding errors of the rows above it, and a restart drops
        // them. y counts from the top of the part, not of the ROI.
        if (y % 35 == 0 || mh == 1) {
            rowSums(k);
            for (int i = 0; i < n; ++i) {
                std::vector<float> lines(mh);
                // The lines are added in slot order, not from top to bottom: at y = 35 with mh = 3
                // the slots hold source rows 36, 37 and 35.
                for (int s = 0; s < mh; ++s) lines[s] = ring[s][i];
                if (mh == 3 && i < n / 32 * 32) row[i] = (lines[0] + lines[1]) + lines[2];
                else if (mh == 13 && i < n / 16 * 16) row[i] = pairwise(lines, 0, 13);
                else row[i] = increasing(lines);
            }
        } else {
            for (int i = 0; i < n; ++i) {
                const std::vector<float> t = taps(k, i);
                const float old = slot[i];
                float sum = increasing(t);
                if (i < fast && mw == 3 && !sums) {
                    // The ring and the output add the same three taps in two orders, so the stored
                    // line can differ in its last bits from the one added to the row. The stored
                    // one is subtracted when the line leaves.
                    slot[i] = ((t[1] + t[2]) + t[0]) * scale;
                    // fma rounds once, after the addition; a separate product would be rounded
                    // first and could change the result.
                    row[i] = std::fma(scale, (t[0] + t[2]) + t[1], above[i] - old);
                    continue;
                }
                // The leftmost tap comes last: a width of 5 gives ((t1 + t2) + (t3 + t4)) + t0.
                if (i < fast && mw < 16) sum = pairwise(t, 1, mw - 1) + t[0];
                if (i < fast && mw >= 16) {
                    const int r = mw % 16, whole = mw - r;
                    sum = 0.0f;
                    for (int g = 0; g < whole; g += 16) sum = sum + pairwise(t, g, 16);
                    if ((r == 7 || r == 9 || r == 11 || r == 13 || r == 15) && sums) {
                        // For a width of 23 the leaves are sum + t16, t17 + t18, t19 + t20 and t21
                        // + t22; pairwise joins the first two, the last two, then both halves.
                        std::vector<float> rest{sum + t[whole]};
                        for (int j = whole + 1; j < mw; j += 2) rest.push_back(t[j] + t[j + 1]);
                        sum = pairwise(rest, 0, int(rest.size()));
                    } else if (r == 7 || r == 9 || r == 11 || r == 13 || r == 15) {
                        std::vector<float> rest{sum};
                        // The block sum is itself the first leaf, which makes r + 1 leaves in all:
                        // eight for a width of 23.
                        rest.insert(rest.end(), t.begin() + whole, t.end());
                        sum = pairwise(rest, 0, r + 1);
                    } else {
                        for (int j = whole; j < mw; ++j) sum = sum + t[j];
                    }
                }
                // Window sums take the old line from the row above first; means subtract it from
                // the unrounded product and add the row above last. Regrouping either one would
                // change the rounding.
                row[i] = sums ? (above[i] - old) + sum : std::fma(sum, scale, -old) + above[i];
                slot[i] = scaled(sum);
            }
        }
        for (int i = 0; i < n; ++i) put(part.x + i / ch, part.y + y, i % ch, row[i]);
        above = row;
    }
}

/// Column sums down one part and a sum along each row, or a 3x3 window's rows and then its columns added directly.
void runningPart(const Pixel& at, Part part, RvxiSize mask, int colors, bool sums, const Put& put) {
    // n is the number of source columns under the part's windows: 10 pixels with a width of 5 need
    // 14 column sums.
    const int mw = mask.width, mh = mask.height, ax = (mw - 1) / 2, ay = (mh - 1) / 2, n = part.width + mw - 1;
    const float scale = 1.0f / float(mw * mh);
    const auto scaled = [&](float sum) { return sums ? sum : sum * scale; };
    const auto src = [&](int j, int row, int c) { return at(part.x - ax + j, part.y - ay + row, c); };
    for (int c = 0; c < colors; ++c) {
        std::vector<float> e(n, 0.0f);
        for (int j = 0; j < n; ++j)
            for (int row = 0; row < mh; ++row) e[j] += src(j, row, c);
        for (int y = 0; y < part.height; ++y) {
            // This form adds its columns afresh for every pixel, so no rounding carries over from
            // one window to the next.
            if (mw == 3 && mh == 3 && !sums) {
                const auto column = [&](int j) { return (src(j, y, c) + src(j, y + 1, c)) + src(j, y + 2, c); };
                for (int x = 0; x < part.width; ++x) {
                    float sum = (column(x + 2) + column(x + 1)) + column(x);
                    if (part.width % 2 && x == part.width - 1) sum = (column(x) + column(x + 2)) + column(x + 1);
                    put(part.x + x, part.y + y, c, sum * scale);
                }
                continue;
            }
            float sum = 0.0f;
            for (int j = 0; j < mw && !sums; ++j) sum += e[j];
            if (sums) {
                // Sixteen partial sums, of pairs 16 apart in blocks of 32 and then of the rest, folded as a tree.
                float partial[16] = {};
                // A width of 40 has one block of 32: partial[k] takes e[k] + e[k + 16], and the
                // last eight columns then go to partials 0 to 7.
                for (int b = 0; b < mw / 32; ++b)
                    for (int k = 0; k < 16; ++k) partial[k] += e[32 * b + k] + e[32 * b + 16 + k];
                for (int j = mw / 32 * 32; j < mw; ++j) partial[j % 16] += e[j];
                float f[8];
                for (int k = 0; k < 8; ++k) f[k] = partial[k] + partial[k + 8];
                // With a width of 3 the other partials are zero, and this comes down to (e[0] +
                // e[2]) + e[1].
                sum = ((f[0] + f[6]) + (f[2] + f[4])) + ((f[1] + f[7]) + (f[3] + f[5]));
            }
            for (int x = 0; x < part.width; ++x) {
                put(part.x + x, part.y + y, c, scaled(sum));
                // The difference is rounded before it reaches the sum. The last pixel takes no
                // step, because e[x + mw] would lie just past the end of e.
                if (x + 1 < part.width) sum = sum + (e[x + mw] - e[x]);
            }
            // The window of row y + 1 gains source row y + mh and loses row y. After the last row
            // there is no update, as no window of the part reaches that far down.
            for (int j = 0; j < n && y + 1 < part.height; ++j) e[j] = e[j] + (src(j, y + mh, c) - src(j, y, c));
        }
    }
}

struct Call {
    RvxiSize roi, mask;
    // The low four bits hold the border type; the bits of 0xF0 mark sides whose outer pixels are
    // read from memory.
    RvxiBorderType border;
    bool inPlace = false;
};

/// The parts of the ROI that the filters run on their own, in the order in which they are written.
std::vector<Part> partsOf(const Call& call, bool alpha) {
    const int w = call.roi.width, h = call.roi.height, mw = call.mask.width, mh = call.mask.height;
    const int ax = (mw - 1) / 2, ay = (mh - 1) / 2, ex = mw - 1 - ax, ey = mh - 1 - ay;
    int flags = call.border & 0xF0;
    const bool mirror = (call.border & 15) == rvxBorderMirror;
    if (!alpha) {
        // A side that the mask does not reach is in memory; one part when all are, or when the mask is not smaller.
        flags |= (ax == 0 ? rvxBorderInMemLeft : 0) | (ay == 0 ? rvxBorderInMemTop : 0) |
                 (mw == 1 ? rvxBorderInMemRight : 0) | (mh == 1 ? rvxBorderInMemBottom : 0);
        if (flags == 0xF0 || mw >= w || mh >= h) return {{0, 0, w, h}};
    } else if (flags == 0xF0 || w <= mw || h <= mh) {
        return {{0, 0, w, h}};
    }
    const bool top = !(flags & rvxBorderInMemTop), bottom = !(flags & rvxBorderInMemBottom);
    const bool left = !(flags & rvxBorderInMemLeft), right = !(flags & rvxBorderInMemRight);
    // A mirrored mask of size 2 reaches one pixel beyond the far side, yet the strip there is two
    // pixels deep.
    const int bo = mirror && mh == 2 ? 2 : ey, ro = mirror && mw == 2 ? 2 : ex;
    const int t = top ? ay : 0, b = bottom ? bo : 0, l = left ? ax : 0, r = right ? ro : 0, rows = h - t - b;
    // A 5 x 5 ROI with a mirrored 2 x 2 mask and no side in memory has t = l = 0, b = r = 2 and
    // rows = 3. Its parts are {0, 3, 5, 2}, {3, 0, 2, 3} and {0, 0, 3, 3}, besides two empty ones.
    if (!alpha) return {{0, 0, w, t}, {0, h - b, w, b}, {0, t, l, rows}, {w - r, t, r, rows}, {l, t, w - l - r, rows}};
    const int iw = w - mw + 1, ih = h - mh + 1;
    // Here the inner part comes first and starts at (ax, ay) even when the left and top are in
    // memory. A 100 x 75 ROI under a mirrored 5 x 13 mask, with no side in memory, gives {2, 6,
    // 96, 63}.
    std::vector<Part> parts{{ax, ay, iw - (right ? ro - ex : 0), ih - (bottom ? bo - ey : 0)}};
    if (ay >= 1) parts.push_back(top ? Part{0, 0, w, ay} : Part{ax, 0, iw, ay});
    if (ey >= 1) parts.push_back(bottom ? Part{0, h - bo, w, bo} : Part{ax, h - ey, iw, ey});
    if (ax >= 1) parts.push_back({0, t, ax, rows});
    // The order matters where parts overlap. With the top in memory and a mirrored mask 2 wide,
    // column w - 2 of the top strip is written again here, and the later value stands.
    if (ex >= 1) parts.push_back(right ? Part{w - ro, t, ro, rows} : Part{w - ex, t, ex, rows});
    return parts;
}

float randomFloat() {
    // Magnitudes from 1/64 to 4096 make the sums round, so that a different order of addition
    // tends to show in the result.
    const float magnitude = std::ldexp(1.0f, randomIn(-6, 12));
    return float(int(randomBits() % 20001) - 10000) / 10000.0f * magnitude;
}

bool check(const Form& form, const Call& call) {
    const int border = call.border, channels = form.channels;
    const auto [across, down] = Axes(call.roi, call.mask, border);
    const Guard guard = randomIn(0, 1) ? Guard::behind : Guard::inFront;
    const Shape shape{across.stored(), down.stored(), randomIn(0, 2), guard, 4 * randomIn(0, 1)};
    Image<Rvx32f> src(shape, channels, randomFloat);
    const Image<Rvx32f> original(src);
    Image<Rvx32f> dst(shape.resized(call.roi.width, call.roi.height), channels);
    std::vector<Rvx32f> constant(channels);
    for (Rvx32f& v : constant) v = randomFloat();
    int bytes = -1;
    // The size function of the window sums serves the means too; buffer_test.cpp expects equal
    // sizes from both.
    EXPECT_EQ(rvxiSumWindowGetBufferSize(call.roi, call.mask, rvxDataType32f, channels, &bytes), 0);
    const Buffer buffer(bytes, guard);
    Rvx32f* const in = src.data(across.first(), down.first());
    Rvx32f* const out = call.inPlace ? in : dst.data();
    // In place, the source step is passed as 1, so the rows can be found only by the destination's
    // step.
    const int srcStep = call.inPlace ? 1 : src.step(), outStep = call.inPlace ? src.step() : dst.step();
    std::ostringstream what;
    what << form.filter.name << ", roi " << call.roi.width << " x " << call.roi.height << ", mask " << call.mask.width
         << " x " << call.mask.height << ", border " << border << (call.inPlace ? ", in place" : "");
    EXPECT_EQ(form.filter(in, srcStep, out, outStep, call.roi, call.mask, border, constant.data(), buffer.data()),
              rvxStsNoError)
        << what.str();

    // The model reads the copy made before the call, so an in-place filter must give what it would
    // give if it had not overwritten its own source.
    const Pixel at = [&](int u, int v, int c) {
        const int x = across.source(u), y = down.source(v);
        return x < 0 || y < 0 ? constant[c] : original(x, y, c);
    };
    Image<Rvx32f> expected(shape.resized(call.roi.width, call.roi.height), channels);
    // Values that no part writes, such as the fourth channel of AC4, keep what is put here. In
    // place that is the source's value, which the call must preserve; out of place it is the
    // call's own output, which then matches itself.
    for (int y = 0; y < call.roi.height; ++y)
        for (int x = 0; x < call.roi.width; ++x)
            for (int c = 0; c < channels; ++c)
                expected.set(x, y, c, call.inPlace ? original(x + across.first(), y + down.first(), c) : dst(x, y, c));
    const Put put = [&](int x, int y, int c, float value) { expected.set(x, y, c, value); };
    const bool alpha = form.colors < channels;
    for (const Part& part : partsOf(call, alpha)) {
        if (part.width < 1 || part.height < 1) continue;
        if (call.mask.width == 1 && call.mask.height == 1 && !alpha) {
            // x and y need no part offset: a 1 x 1 mask reaches no side, so partsOf returns the
            // whole ROI as one part.
            for (int y = 0; y < part.height; ++y)
                for (int x = 0; x < part.width; ++x)
                    for (int c = 0; c < channels; ++c) put(x, y, c, at(x, y, c));
        } else if (alpha) {
            runningPart(at, part, call.mask, form.colors, form.sums, put);
        } else {
            ringPart(at, part, call.mask, channels, form.sums, put);
        }
    }
    if (!call.inPlace) return expectPixels(what.str(), dst, [&](int x, int y, int c) { return expected(x, y, c); });
    // In place, the whole stored image is compared, so a write outside the ROI fails as well.
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            const int u = x - across.first(), v = y - down.first();
            const bool inside = u >= 0 && u < call.roi.width && v >= 0 && v < call.roi.height;
            for (int c = 0; c < channels; ++c) {
                const float want = inside ? expected(u, v, c) : original(x, y, c), got = src(x, y, c);
                // Comparing bytes tells -0.0f from 0.0f, which == would not.
                if (std::memcmp(&want, &got, 4) == 0) continue;
                ADD_FAILURE() << what.str() << ": (" << x << ", " << y << ", " << c << ") is " << src(x, y, c)
                              << ", not " << want;
                return false;
            }
        }
    return true;
}

const RvxiSize kMasks[] = {{1, 1}, {3, 3},  {5, 5}, {2, 2},  {1, 2},  {2, 1},  {4, 6},  {3, 5},  {1, 9},
                           {9, 1}, {3, 13}, {7, 4}, {15, 3}, {16, 2}, {23, 5}, {17, 1}, {32, 3}, {3, 40}};

void checkRandomCalls(const Form (&forms)[4], int calls) {
    for (int i = 0; i < calls; ++i) {
        const Form& form = forms[randomBits() % 4];
        const RvxiSize mask = kMasks[randomBits() % std::size(kMasks)];
        RvxiSize roi =
            randomIn(0, 3) ? RvxiSize{randomIn(1, 40), randomIn(1, 12)} : RvxiSize{randomIn(40, 130), randomIn(30, 80)};
        // Sizes up to twice the mask plus one fall on both sides of the limit at which partsOf
        // stops splitting the ROI.
        if (randomIn(0, 3) == 0) roi = {randomIn(1, 2 * mask.width + 1), randomIn(1, 2 * mask.height + 1)};
        // Zero means that no border is chosen yet. The first draw gives 0xF0, 0xF3 or 0xF6, with
        // all sides in memory; the next line gives type 1, 3 or 6 with any mix of sides.
        RvxiBorderType border = randomIn(0, 9) == 0 ? 0xF0 + 3 * randomIn(0, 2) : 0;
        if (!border) border = (randomIn(0, 2) == 0 ? 1 : randomIn(0, 1) ? 3 : 6) + 16 * randomIn(0, 15);
        // Mirroring is kept only for larger ROIs: with a mask 5 wide, a ROI up to 3 wide switches
        // to replication and keeps its side flags.
        if ((border & 15) == rvxBorderMirror && (roi.width <= mask.width / 2 + 1 || roi.height <= mask.height / 2 + 1))
            border = rvxBorderReplicate | (border & 0xF0);
        // The window sums of AC4 are not taken in place.
        const bool inPlace = randomIn(0, 1) == 1 && !(form.sums && form.colors < form.channels);
        if (!check(form, {roi, mask, border, inPlace})) break;
    }
}

TEST(BoxBorder32f, MatchesTheOrdersOfAddition) { checkRandomCalls(kForms, 400); }
TEST(SumWindow32f, MatchesTheOrdersOfAddition) { checkRandomCalls(kSumForms, 400); }

void checkLayouts(const Form (&forms)[4]) {
    // Restarts at rows 35 and 70, the one-channel fast columns, and the parts of the frames in and out of place.
    const Call calls[] = {{{120, 80}, {3, 3}, rvxBorderReplicate},     {{120, 80}, {3, 3}, rvxBorderInMem, true},
                          {{100, 75}, {5, 13}, rvxBorderMirror},       {{97, 40}, {17, 3}, rvxBorderConst, true},
                          {{131, 37}, {23, 2}, rvxBorderMirror, true}, {{40, 20}, {2, 2}, rvxBorderMirror | 0x50},
                          {{5, 5}, {2, 2}, rvxBorderMirror},           {{3, 10}, {5, 3}, rvxBorderConst | 0x30},
                          {{67, 9}, {1, 1}, rvxBorderConst, true},     {{50, 40}, {1, 5}, rvxBorderReplicate, true}};
    // The result of check is not used to stop, so one failing layout does not hide the others.
    for (const Form& form : forms)
        for (const Call& call : calls)
            if (!call.inPlace || !form.sums || form.colors == form.channels) check(form, call);
}

TEST(BoxBorder32f, Layouts) { checkLayouts(kForms); }
TEST(SumWindow32f, Layouts) { checkLayouts(kSumForms); }

TEST(BoxBorder32f, ChecksInOrder) {
    Rvx32f pixels[64] = {}, value[4] = {};
    Rvx8u buffer[4096];
    // The border type is checked first for AC4, after the mask for the others.
    const auto status = [&](const Form& form, const Rvx32f* src, int step, RvxiSize roi, RvxiSize mask, int border,
                            const Rvx32f* v) {
        Rvx32f dst[64] = {};
        // The offset of 20 floats is one row of 64 bytes plus one four-channel pixel. A 3 x 3
        // window over the 2 x 2 ROI then stays within the 64 floats, even with all sides in
        // memory.
        const RvxStatus s = form.filter(src ? src + 20 : src, step, dst + 20, step, roi, mask, border, v, buffer);
        if (s != rvxStsNoError) {
            EXPECT_TRUE(std::all_of(dst, dst + 64, [](Rvx32f x) { return x == 0; }));
        }
        return s;
    };
    for (const Form& form : kForms) {
        const bool first = form.colors < form.channels;
        // These three calls pair a bad border with a null source, a zero step or an empty mask, so
        // the status shows which is checked first.
        EXPECT_EQ(status(form, nullptr, 8, {2, 2}, {1, 1}, 2, value), first ? rvxStsBadBorder : rvxStsNullPointer);
        EXPECT_EQ(status(form, pixels, 0, {2, 2}, {1, 1}, 256, value), first ? rvxStsBadBorder : rvxStsBadStep);
        EXPECT_EQ(status(form, pixels, 64, {2, 2}, {0, 1}, 0x12, value), first ? rvxStsBadBorder : rvxStsBadMaskSize);
        EXPECT_EQ(status(form, pixels, 64, {2, 2}, {1, 1}, 0x12, nullptr), rvxStsBadBorder);
        EXPECT_EQ(status(form, pixels, 64, {2, 2}, {1, 1}, 0x10, value), rvxStsBadBorder);
        EXPECT_EQ(status(form, pixels, 64, {2, 2}, {3, 3}, 2, nullptr), rvxStsBadBorder);
        // Type 6 needs the constant even when all four sides are in memory, while a plain 0xF0
        // accepts a null one.
        EXPECT_EQ(status(form, pixels, 64, {2, 2}, {3, 3}, 0xF6, nullptr), rvxStsNullPointer);
        EXPECT_EQ(status(form, pixels, 64, {2, 2}, {3, 3}, 0xF0, nullptr), rvxStsNoError);
    }
}

}  // namespace
}  // namespace rvx::test
