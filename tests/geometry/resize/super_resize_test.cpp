// Super-sampling: statuses, the reference arithmetic against a scalar model, the ratio bodies against exact means and
// worked values, tilings, threads and guarded memory.
#include <rvxip/resize.h>

#include <cfenv>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include "geometry/resize/spec.h"
#include "support/support.h"
#include "support/threads.h"

namespace rvx::test {
namespace {

/// One export, behind the arguments of the `_L` form.
template <class T>
struct SuperExport {
    const char* name;
    int channels;
    bool wide;
    std::function<RvxStatus(const T*, int64_t, T*, int64_t, RvxiPointL, AnySize, const RvxiResizeSpec*, Rvx8u*)> call;

    template <class Step, class At, class Size>
    SuperExport(Named<RvxStatus(const T*, Step, T*, Step, At, Size, const RvxiResizeSpec*, Rvx8u*)> function)
        : name(function.name), channels(std::strstr(name, "_C")[2] - '0'), wide(sizeof(Step) == 8) {
        call = [function](const T* pSrc, int64_t srcStep, T* pDst, int64_t dstStep, RvxiPointL at, AnySize size,
                          const RvxiResizeSpec* pSpec, Rvx8u* pBuffer) {
            return function(pSrc, Step(srcStep), pDst, Step(dstStep), {decltype(At::x)(at.x), decltype(At::y)(at.y)},
                            size, pSpec, pBuffer);
        };
    }
};

const SuperExport<Rvx8u> kExports8u[] = {RVX_NAMED(rvxiResizeSuper_8u_C1R), RVX_NAMED(rvxiResizeSuper_8u_C1R_L)};

/// A specification and a work buffer, each of exactly the reported size.
class Super {
public:
    Super(AnySize src, AnySize dst, bool wide, Guard guard = Guard::inFront) : wide_(wide) {
        int64_t bytes[2] = {};
        EXPECT_EQ(rvxiResizeGetSize_L(src, dst, rvxDataType8u, rvxInterpSuper, 0, bytes, bytes + 1), rvxStsNoError);
        block_.emplace(1 + bytes[0], guard);
        EXPECT_EQ(wide ? rvxiResizeSuperInit_L(src, dst, rvxDataType8u, spec())
                       : rvxiResizeSuperInit_8u(src, dst, spec()),
                  rvxStsNoError);
    }

    RvxiResizeSpec* spec() const { return reinterpret_cast<RvxiResizeSpec*>(block_->data() + 1); }
    const RvxiResizeSpec& fields() const { return resize::specIn(spec()); }

    Buffer work(AnySize tile, int channels, Guard guard = Guard::behind) const {
        int narrow = 0;
        int64_t bytes = 0;
        EXPECT_GE(wide_ ? rvxiResizeGetBufferSize_L(spec(), tile, channels, &bytes)
                        : rvxiResizeGetBufferSize_8u(spec(), tile, channels, &narrow),
                  0);
        return Buffer(bytes + narrow, guard);
    }

    RvxiPointL srcOffset(int64_t x, int64_t y) const {
        RvxiPoint narrow = {};
        RvxiPointL offset = {};
        EXPECT_EQ(wide_ ? rvxiResizeGetSrcOffset_L(spec(), {x, y}, &offset)
                        : rvxiResizeGetSrcOffset_8u(spec(), {int(x), int(y)}, &narrow),
                  rvxStsNoError);
        return {offset.x + narrow.x, offset.y + narrow.y};
    }

private:
    bool wide_;
    std::optional<Buffer> block_;
};

/// The arithmetic that the reference bodies state, one value at a time, in the current rounding mode.
class Model {
public:
    Model(const RvxiResizeSpec& spec, int channels, bool laneSumsOnly)
        : x_(spec.axisX), y_(spec.axisY), channels_(channels), laneSumsOnly_(laneSumsOnly) {}

    /// Destination pixel (i, j), channel ch, of source(column, row, channel).
    template <class Source>
    float value(int64_t i, int64_t j, int ch, Source source) const {
        const auto sums = [&](int64_t column) {
            float acc = 0;
            const int64_t base = j / y_.d * y_.s, entry = j % y_.d * y_.taps;
            for (int64_t t = 0; t < y_.taps; ++t)
                if (const float w = y_.weight[entry + t]; w != 0)
                    acc = std::fma(w, float(source(column, base + y_.index[entry + t], ch)), acc);
            return acc;
        };
        const int64_t base = i / x_.d * x_.s, entry = i % x_.d * x_.taps, taps = x_.taps;
        std::vector<float> a(taps), w(taps);
        for (int64_t t = 0; t < taps; ++t) a[t] = sums(base + x_.index[entry + t]), w[t] = x_.weight[entry + t];
        const float norm = x_.quotient * y_.quotient;
        if (!laneSumsOnly_ && channels_ == 1 && taps <= 4) {
            if (taps == 2) return norm * std::fma(w[0], a[0], a[1] * w[1]);
            if (taps == 3) return std::fma(norm, std::fma(w[1], a[1], a[2] * w[2]), (norm * w[0]) * a[0]);
            return norm * std::fma(w[3], a[3], std::fma(w[2], a[2], std::fma(w[0], a[0], a[1] * w[1])));
        }
        // Sixteen lanes; whole blocks of 32 in two sets for one channel; from many taps, blocks from the first
        // 64-byte boundary of the weights.
        const bool aligns = channels_ == 1 ? taps > 2000 : taps >= 2400;
        const int64_t lead = aligns ? (-reinterpret_cast<uintptr_t>(x_.weight + entry) & 63) / 4 : 0;
        float first[16] = {}, second[16] = {};
        int64_t t = 0;
        for (; t < lead; ++t) first[t] = std::fma(w[t], a[t], first[t]);
        const int64_t blocks = channels_ == 1 ? taps - (taps - lead) % 32 : lead;
        for (; t < blocks; ++t) {
            const int64_t u = t - lead;
            float& lane = u % 32 < 16 ? first[u % 16] : second[u % 16];
            lane = std::fma(w[t], a[t], lane);
        }
        if (blocks > lead)
            for (int l = 0; l < 16; ++l) first[l] = first[l] + second[l];
        for (; t < taps; ++t) first[(t - blocks) % 16] = std::fma(w[t], a[t], first[(t - blocks) % 16]);
        float m[8];
        for (int l = 0; l < 8; ++l) m[l] = first[l] + first[l + 8];
        const float sum = ((m[7] + m[1]) + (m[5] + m[3])) + ((m[6] + m[0]) + (m[4] + m[2]));
        return norm * sum;
    }

private:
    struct Axis {
        int64_t s, d, taps;
        const int32_t* index;
        const float* weight;
        float quotient;
        explicit Axis(const RvxiResizeAxis& axis)
            : s(axis.srcReduced),
              d(axis.dstReduced),
              taps(resize::superTaps(s, d)),
              index(axis.pIndex),
              weight(axis.pWeight),
              quotient(float(d) / float(s)) {}
    };
    Axis x_, y_;
    int channels_;
    bool laneSumsOnly_;
};

uint8_t toByte(float v) { return uint8_t(std::clamp(std::nearbyint(v), 0.0f, 255.0f)); }

/// Resizes the whole image in tiles of `tile` pixels, each source pointer where the query puts it.
void resizeInTiles(const SuperExport<Rvx8u>& f, const Super& super, const Image<Rvx8u>& src, const Image<Rvx8u>& dst,
                   AnySize wanted) {
    const AnySize tile = {std::min<int64_t>(wanted.width, dst.width()), std::min<int64_t>(wanted.height, dst.height())};
    const Buffer work = super.work(tile, f.channels);
    for (int64_t y = 0; y < dst.height(); y += tile.height)
        for (int64_t x = 0; x < dst.width(); x += tile.width) {
            const RvxiPointL from = super.srcOffset(x, y);
            ASSERT_EQ(f.call(src.data(int(from.x), int(from.y)), src.step(), dst.data(int(x), int(y)), dst.step(),
                             {x, y}, tile, super.spec(), work.data()),
                      rvxStsNoError)
                << f.name;
        }
}

/// Ratios that no body of their own serves, or whose body gives the reference bits.
struct Case {
    Shape src, dst;
    AnySize tile = {1 << 20, 1 << 20};
    bool roundsToNearest = false;  ///< Whatever the caller's mode.
};
const Case kReferenceCases[] = {
    {{70, 9}, {60, 3}},  // 7:6 two taps, vertical 3:1
    {{35, 8, 0, Guard::inFront}, {20, 4}, {7, 3}},  // 7:4, three taps with a filler
    {{50, 12, 1}, {15, 5}, {4, 2}},  // 10:3, four taps
    {{47, 5, 2, Guard::inFront, 0, true}, {13, 2}},  // 47:13, five taps
    {{400, 4}, {20, 3}, {3, 2}},  // 20:1, lanes l and l + 16
    {{160, 3}, {4, 2}},  // 40:1, two sets of lanes
    {{4005, 3}, {2, 1}},  // 4005:2, the lanes start at a boundary of the weights
    {{192, 108}, {137, 77}, {33, 40}},  // as 1920 to 1366 x 768
    {{90, 30, 0, Guard::behind, 1}, {90, 13}, {31, 6}},  // vertical only
    {{91, 7}, {26, 7}, {9, 4}},  // horizontal only, 7:2 without its body
    {{24, 20}, {12, 10}, {5, 3}, true},  // 2:1 on both axes, in integers
    {{24, 21}, {12, 7}, {5, 3}},  // 2:1 on the float path
    {{33, 9}, {22, 6}, {5, 4}},  // 3:2
    {{9, 4}, {9, 4}, {4, 3}},  // copied
};

TEST(ResizeSuper, GenericVerticalAndHorizontalBodiesMatchTheModel) {
    for (const SuperExport<Rvx8u>& f : kExports8u)
        for (const Case& c : kReferenceCases)
            for (const int rounding : {FE_TONEAREST, FE_UPWARD}) {
                SCOPED_TRACE(testing::Message() << f.name << " " << c.src << " " << c.dst << " " << rounding);
                const Super super({c.src.width, c.src.height}, {c.dst.width, c.dst.height}, f.wide);
                const Image<Rvx8u> src(c.src, f.channels, [] { return randomIn(0, 255); }), dst(c.dst, f.channels);
                const CallerRounding mode(rounding);
                resizeInTiles(f, super, src, dst, c.tile);
                const bool rowsKept = c.src.height == c.dst.height;
                const Model model(super.fields(), f.channels, rowsKept);
                const bool copies = rowsKept && c.src.width == c.dst.width;
                expectPixels(f.name, dst, [&](int x, int y, int ch) {
                    if (copies) return src(x, y, ch);
                    const CallerRounding nearest(c.roundsToNearest ? FE_TONEAREST : rounding);
                    return toByte(model.value(x, y, ch, [&](int64_t i, int64_t j, int k) { return src(i, j, k); }));
                });
            }
}

}  // namespace
}  // namespace rvx::test
