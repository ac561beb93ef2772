// Which blocks each warp and the work-buffer query take: those of their own kind, and no other, nor one that no set-up
// filled. A refusal writes nothing, and a specification works at any alignment of its block.
#include <cstring>

#include "geometry/warp/perspective_forms.h"
#include "geometry/warp/warp_support.h"

namespace rvx::test {
namespace {

enum class Family { affine, affineL, perspective };

struct Kind {
    Family family;
    RvxiInterpolationType interpolation;
    RvxDataType type;
    int channels;
};

constexpr RvxiSize kSrc{6, 5}, kDst{8, 7};
// Destination to source: a turn with a fraction, which no set-up takes for a shift or a scale.
constexpr double kTurn[3][3] = {{0, 1, 0.5}, {1, 0, 0.25}, {0.001, 0, 1}};

/// A block of exactly the reported size, which the set-up of this kind has filled.
std::unique_ptr<Buffer> setUp(const Kind& k) {
    const double(&affine)[2][3] = reinterpret_cast<const double(&)[2][3]>(kTurn);
    const RvxiSizeL srcL{kSrc.width, kSrc.height}, dstL{kDst.width, kDst.height};
    int bytes = 0, initBytes = 0;
    const RvxStatus sized =
        k.family == Family::perspective
            ? rvxiWarpPerspectiveGetSize(kSrc, rvxiWarpGetRectInfinite(), kDst, k.type, kTurn, k.interpolation,
                                         rvxWarpBackward, rvxBorderConst, &bytes, &initBytes)
            : rvxiWarpAffineGetSize(kSrc, kDst, k.type, affine, k.interpolation, rvxWarpBackward, rvxBorderConst,
                                    &bytes, &initBytes);
    EXPECT_EQ(sized, rvxStsNoError);
    auto block = std::make_unique<Buffer>(bytes);
    const Buffer init(initBytes);
    RvxiWarpSpec* const spec = block->data<RvxiWarpSpec>();
    const bool cubic = k.interpolation == rvxInterpCubic3, linear = k.interpolation == rvxInterpLinear;
    const auto dir = rvxWarpBackward;
    const auto border = rvxBorderConst;
    const double* value = kBorderValue;
    RvxStatus status = rvxStsNoError;
    switch (k.family) {
    case Family::affine:
        status = cubic ? rvxiWarpAffineCubicInit(kSrc, kDst, k.type, affine, dir, k.channels, 0, 0.5, border, value, 0,
                                                 spec, init.data())
                 : linear
                     ? rvxiWarpAffineLinearInit(kSrc, kDst, k.type, affine, dir, k.channels, border, value, 0, spec)
                     : rvxiWarpAffineNearestInit(kSrc, kDst, k.type, affine, dir, k.channels, border, value, 0, spec);
        break;
    case Family::affineL:
        status = cubic ? rvxiWarpAffineCubicInit_L(srcL, dstL, k.type, affine, dir, k.channels, 0, 0.5, border, value,
                                                   0, spec, init.data())
                 : linear
                     ? rvxiWarpAffineLinearInit_L(srcL, dstL, k.type, affine, dir, k.channels, border, value, 0, spec)
                     : rvxiWarpAffineNearestInit_L(srcL, dstL, k.type, affine, dir, k.channels, border, value, 0, spec);
        break;
    case Family::perspective: {
        const RvxiRect whole = rvxiWarpGetRectInfinite();
        status = cubic ? rvxiWarpPerspectiveCubicInit(kSrc, whole, kDst, k.type, kTurn, dir, k.channels, 0, 0.5, border,
                                                      value, 0, spec, init.data())
                 : linear ? rvxiWarpPerspectiveLinearInit(kSrc, whole, kDst, k.type, kTurn, dir, k.channels, border,
                                                          value, 0, spec)
                          : rvxiWarpPerspectiveNearestInit(kSrc, whole, kDst, k.type, kTurn, dir, k.channels, border,
                                                           value, 0, spec);
        break;
    }
    }
    EXPECT_EQ(status, rvxStsNoError);
    return block;
}

/// A specification of every kind that the set-ups build.
struct Specs {
    std::vector<Kind> kinds;
    std::vector<std::unique_ptr<Buffer>> blocks;

    Specs() {
        for (const Family family : {Family::affine, Family::affineL, Family::perspective})
            for (const RvxiInterpolationType interpolation : {rvxInterpNearest, rvxInterpLinear, rvxInterpCubic3})
                for (const RvxDataType type :
                     {rvxDataType8u, rvxDataType16u, rvxDataType16s, rvxDataType32f, rvxDataType64f})
                    for (const int channels : {1, 3, 4}) {
                        if (family == Family::perspective && type == rvxDataType64f) continue;
                        kinds.push_back({family, interpolation, type, channels});
                        blocks.push_back(setUp(kinds.back()));
                    }
    }
};

const Specs& specs() {
    static const Specs all;
    return all;
}

/// Blocks that no set-up filled: zeros and 0xA5, as small as the smallest specification of the library and as large as
/// a warp's, each against an inaccessible page in front and behind.
template <class F>
void forEachUnfilledBlock(F each) {
    for (const int bytes : {48, 400})
        for (const uint8_t fill : {0x00, 0xA5})
            for (const Guard guard : {Guard::behind, Guard::inFront}) {
                const Buffer block(bytes, guard);
                std::memset(block.data(), fill, bytes);
                each(block.data<RvxiWarpSpec>());
                EXPECT_TRUE(std::all_of(block.data(), block.data() + bytes, [&](uint8_t b) { return b == fill; }));
            }
}

/// Calls an export with a tile of 2 x 2 and expects it to take the block or refuse it, writing nothing then.
template <class T, class Call>
void expectTakes(const char* name, int channels, Call call, const RvxiWarpSpec* spec, bool takes) {
    const Image<T> src({kSrc.width, kSrc.height}, channels, randomValue<T>);
    Image<T> dst({2, 2}, channels);
    static const Buffer buffer(1 << 14);
    const RvxStatus status = call(src.data(), src.step(), dst.data(), dst.step(), spec, buffer.data());
    if (takes) {
        EXPECT_GE(status, 0) << name;
    } else {
        EXPECT_EQ(status, rvxStsBadSpec) << name;
        EXPECT_TRUE(dst.isUntouched()) << name;
    }
}

TEST(WarpKinds, AnAffineWarpTakesItsOwnKindAlone) {
    const auto check = [&]<class T>(const Form<T>& form) {
        const auto call = [&](const T* src, int64_t srcStep, T* dst, int64_t dstStep, const RvxiWarpSpec* spec,
                              Rvx8u* buffer) {
            return form.call(src, srcStep, dst, dstStep, {3, 3, 2, 2}, spec, buffer);
        };
        for (size_t i = 0; i < specs().kinds.size(); ++i) {
            const Kind& k = specs().kinds[i];
            const bool takes = k.family == (form.isL ? Family::affineL : Family::affine) &&
                               k.interpolation == form.interpolation && k.type == kDataType<T> &&
                               k.channels == form.channels;
            expectTakes<T>(form.name, form.channels, call, specs().blocks[i]->data<RvxiWarpSpec>(), takes);
        }
        forEachUnfilledBlock(
            [&](const RvxiWarpSpec* block) { expectTakes<T>(form.name, form.channels, call, block, false); });
    };
    forEachForm(check);
    forEachCubicForm(check);
}

TEST(WarpKinds, APerspectiveWarpTakesItsOwnKindAndTheAffineOneOfItsForm) {
    forEachPerspectiveForm([&]<class T>(const PerspectiveForm<T>& form) {
        const auto call = [&](const T* src, int64_t srcStep, T* dst, int64_t dstStep, const RvxiWarpSpec* spec,
                              Rvx8u* buffer) {
            return form.call(src, int(srcStep), dst, int(dstStep), {3, 3}, {2, 2}, spec, buffer);
        };
        for (size_t i = 0; i < specs().kinds.size(); ++i) {
            const Kind& k = specs().kinds[i];
            const bool takes = k.family != Family::affineL && k.interpolation == form.interpolation &&
                               k.type == kDataType<T> && k.channels == form.channels;
            expectTakes<T>(form.name, form.channels, call, specs().blocks[i]->data<RvxiWarpSpec>(), takes);
        }
        forEachUnfilledBlock(
            [&](const RvxiWarpSpec* block) { expectTakes<T>(form.name, form.channels, call, block, false); });
    });
}

TEST(WarpKinds, TheBufferQueryTakesEveryKindOfItsForm) {
    const auto sizes = [](const RvxiWarpSpec* spec) {
        int bytes = -1;
        int64_t bytesL = -1;
        return std::array<int64_t, 4>{rvxiWarpGetBufferSize(spec, {2, 2}, &bytes), bytes,
                                      rvxiWarpGetBufferSize_L(spec, {2, 2}, &bytesL), bytesL};
    };
    for (size_t i = 0; i < specs().kinds.size(); ++i) {
        const std::array<int64_t, 4> got = sizes(specs().blocks[i]->data<RvxiWarpSpec>());
        const bool isL = specs().kinds[i].family == Family::affineL;
        EXPECT_EQ(got[0] >= 0 && got[1] > 0, !isL) << i;
        EXPECT_EQ(got[2] >= 0 && got[3] > 0, isL) << i;
        if (isL) EXPECT_EQ((std::array{got[0], got[1]}), (std::array<int64_t, 2>{rvxStsBadSpec, -1})) << i;
        else EXPECT_EQ((std::array{got[2], got[3]}), (std::array<int64_t, 2>{rvxStsBadSpec, -1})) << i;
    }
    forEachUnfilledBlock([&](const RvxiWarpSpec* block) {
        EXPECT_EQ(sizes(block), (std::array<int64_t, 4>{rvxStsBadSpec, -1, rvxStsBadSpec, -1}));
        // Before the tile is found empty.
        int bytes = -1;
        EXPECT_EQ(rvxiWarpGetBufferSize(block, {0, 0}, &bytes), rvxStsBadSpec);
        EXPECT_EQ(bytes, -1);
    });
}

TEST(WarpKinds, ASpecificationWorksAtEveryAlignmentOfItsBlock) {
    // Affine maps that take the general kernels with their regions, the scaled tables of linear and cubic warps, and a
    // perspective one.
    const Map turned{{{0.8, 0.3, 0.5}, {-0.3, 0.8, 2.25}}}, scaled{{{0.7, 0, 0.25}, {0, 0.6, -0.5}}};
    const std::vector<std::function<RvxStatus(RvxiWarpSpec*, int*, Rvx8u*)>> setUps = {
        [&](RvxiWarpSpec* spec, int* bytes, Rvx8u*) {
            int init = 0;
            if (!spec)
                return rvxiWarpAffineGetSize({20, 15}, {24, 17}, rvxDataType32f, turned.c, rvxInterpLinear,
                                             rvxWarpBackward, rvxBorderConst, bytes, &init);
            return rvxiWarpAffineLinearInit({20, 15}, {24, 17}, rvxDataType32f, turned.c, rvxWarpBackward, 1,
                                            rvxBorderConst, kBorderValue, 0, spec);
        },
        [&](RvxiWarpSpec* spec, int* bytes, Rvx8u*) {
            int init = 0;
            if (!spec)
                return rvxiWarpAffineGetSize({20, 15}, {24, 17}, rvxDataType32f, scaled.c, rvxInterpLinear,
                                             rvxWarpBackward, rvxBorderReplicate, bytes, &init);
            return rvxiWarpAffineLinearInit({20, 15}, {24, 17}, rvxDataType32f, scaled.c, rvxWarpBackward, 1,
                                            rvxBorderReplicate, kBorderValue, 0, spec);
        },
        [&](RvxiWarpSpec* spec, int* bytes, Rvx8u* init) {
            int initBytes = 0;
            if (!spec)
                return rvxiWarpAffineGetSize({20, 15}, {24, 17}, rvxDataType32f, scaled.c, rvxInterpCubic3,
                                             rvxWarpBackward, rvxBorderReplicate, bytes, &initBytes);
            return rvxiWarpAffineCubicInit({20, 15}, {24, 17}, rvxDataType32f, scaled.c, rvxWarpBackward, 1, 0, 0.5,
                                           rvxBorderReplicate, kBorderValue, 0, spec, init);
        },
        [&](RvxiWarpSpec* spec, int* bytes, Rvx8u*) {
            int init = 0;
            if (!spec)
                return rvxiWarpPerspectiveGetSize({20, 15}, rvxiWarpGetRectInfinite(), {24, 17}, rvxDataType32f, kTurn,
                                                  rvxInterpLinear, rvxWarpBackward, rvxBorderConst, bytes, &init);
            return rvxiWarpPerspectiveLinearInit({20, 15}, rvxiWarpGetRectInfinite(), {24, 17}, rvxDataType32f, kTurn,
                                                 rvxWarpBackward, 1, rvxBorderConst, kBorderValue, 0, spec);
        },
    };
    const Image<Rvx32f> src({20, 15}, 1, randomValue<Rvx32f>);
    const Buffer init(1 << 16), buffer(1 << 16);
    for (size_t s = 0; s < setUps.size(); ++s) {
        int bytes = 0;
        ASSERT_EQ(setUps[s](nullptr, &bytes, nullptr), rvxStsNoError);
        std::optional<Image<Rvx32f>> first;
        for (int offset = 0; offset < 64; ++offset) {
            const Buffer block(bytes + 63);
            RvxiWarpSpec* const spec = reinterpret_cast<RvxiWarpSpec*>(block.data() + offset);
            ASSERT_EQ(setUps[s](spec, &bytes, init.data()), rvxStsNoError);
            EXPECT_TRUE(block.isUntouched(0, offset) && block.isUntouched(offset + bytes, 63 - offset))
                << s << " at " << offset;
            Image<Rvx32f> dst({24, 17}, 1);
            const auto warp = s == 3 ? rvxiWarpPerspectiveLinear_32f_C1R : rvxiWarpAffineLinear_32f_C1R;
            const auto cubic = rvxiWarpAffineCubic_32f_C1R;
            EXPECT_EQ((s == 2 ? cubic : warp)(src.data(), src.step(), dst.data(), dst.step(), {0, 0}, {24, 17}, spec,
                                              buffer.data()),
                      rvxStsNoError);
            if (!first) first.emplace(dst);
            else expectPixels("aligned", dst, [&](int x, int y, int c) { return (*first)(x, y, c); });
        }
    }
}

}  // namespace
}  // namespace rvx::test
