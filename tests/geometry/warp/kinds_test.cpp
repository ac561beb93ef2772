// Which blocks each warp and the work-buffer query take: those of their own kind, and no other, nor one that no set-up
// filled. A refusal writes nothing, and a specification works at any alignment of its block.
#include <cstring>

#include "geometry/warp/perspective_forms.h"
#include "geometry/warp/warp_kinds.h"
#include "geometry/warp/warp_support.h"

namespace rvx::test {
namespace {

using namespace kinds;

/// A block of exactly the reported size, which the set-up of this kind has filled.
std::unique_ptr<Buffer> filledBlock(const Kind& k) {
    // The first call, without a block, only asks for the size; the second fills a block of that
    // size, so a write past it leaves the buffer. The checks are EXPECT because ASSERT needs a
    // function that returns void.
    int bytes = 0;
    EXPECT_EQ(setUp(k, kTurn, nullptr, &bytes), rvxStsNoError);
    auto block = std::make_unique<Buffer>(bytes);
    EXPECT_EQ(setUp(k, kTurn, block->data<RvxiWarpSpec>()), rvxStsNoError);
    return block;
}

/// A specification of every kind that the set-ups build.
struct Specs {
    // Parallel lists: blocks[i] was set up for kinds[i], and the tests rely on the shared index.
    std::vector<Kind> kinds;
    std::vector<std::unique_ptr<Buffer>> blocks;

    Specs() {
        for (const Family family : {Family::affine, Family::affineL, Family::perspective})
            for (const RvxiInterpolationType interpolation : {rvxInterpNearest, rvxInterpLinear, rvxInterpCubic3})
                for (const RvxDataType type :
                     {rvxDataType8u, rvxDataType16u, rvxDataType16s, rvxDataType32f, rvxDataType64f})
                    for (const int channels : {1, 3, 4}) {
                        // Perspective set-ups are not asked for 64f, which leaves 45 + 45 + 36 =
                        // 126 kinds.
                        if (family == Family::perspective && type == rvxDataType64f) continue;
                        kinds.push_back({family, interpolation, type, channels});
                        blocks.push_back(filledBlock(kinds.back()));
                    }
    }
};

const Specs& specs() {
    // Built at the first call, so within a running test, and then shared: the set-ups run once for
    // the whole file. The tests read the blocks and must not alter them.
    static const Specs all;
    return all;
}

/// Blocks that no set-up filled: zeros and 0xA5, as small as the tag's eight bytes and as large as a warp's, each
/// against an inaccessible page in front and behind.
template <class F>
void forEachUnfilledBlock(F each) {
    // Eight blocks in all. With 8 bytes and the guard behind, a function that reads beyond the tag
    // before it has judged it faults instead of passing by luck.
    for (const int bytes : {8, 400})
        for (const uint8_t fill : {0x00, 0xA5})
            for (const Guard guard : {Guard::behind, Guard::inFront}) {
                const Buffer block(bytes, guard);
                std::memset(block.data(), fill, bytes);
                each(block.data<RvxiWarpSpec>());
                // The callee gets a pointer to const, and this confirms that the block still holds
                // nothing but its fill after the call.
                EXPECT_TRUE(std::all_of(block.data(), block.data() + bytes, [&](uint8_t b) { return b == fill; }));
            }
}

/// Calls an export with a tile of 2 x 2 and expects it to take the block or refuse it, writing nothing then.
template <class T, class Call>
void expectTakes(const char* name, int channels, Call call, const RvxiWarpSpec* spec, bool takes) {
    // The steps and the 2 x 2 destination suit the tile that the callers' lambdas fix, so the
    // specification is the one argument in question.
    const Image<T> src({kSrc.width, kSrc.height}, channels, randomValue<T>);
    Image<T> dst({2, 2}, channels);
    // Static, so one work buffer serves the many calls of each instantiation.
    static const Buffer buffer(1 << 14);
    const RvxStatus status = call(src.data(), src.step(), dst.data(), dst.step(), spec, buffer.data());
    if (takes) {
        // Only the kind is in question here, so a status above zero counts as taken just as
        // rvxStsNoError does.
        EXPECT_GE(status, 0) << name;
    } else {
        EXPECT_EQ(status, rvxStsBadSpec) << name;
        EXPECT_TRUE(dst.isUntouched()) << name;
    }
}

TEST(WarpKinds, AnAffineWarpTakesItsOwnKindAlone) {
    const auto check = [&]<class T>(const Form<T>& form) {
        // Wraps the form in the signature that expectTakes uses, with the tile of 2 x 2 at (3, 3)
        // bound.
        const auto call = [&](const T* src, int64_t srcStep, T* dst, int64_t dstStep, const RvxiWarpSpec* spec,
                              Rvx8u* buffer) {
            return form.call(src, srcStep, dst, dstStep, {3, 3, 2, 2}, spec, buffer);
        };
        for (size_t i = 0; i < specs().kinds.size(); ++i) {
            const Kind& k = specs().kinds[i];
            // Four things must agree: family, interpolation, element type and channels. A block
            // that differs in just one, such as an _L specification for the 32-bit warp of the
            // same form, must be refused.
            const bool takes = k.family == (form.isL ? Family::affineL : Family::affine) &&
                               k.interpolation == form.interpolation && k.type == kDataType<T> &&
                               k.channels == form.channels;
            expectTakes<T>(form.name, form.channels, call, specs().blocks[i]->data<RvxiWarpSpec>(), takes);
        }
        forEachUnfilledBlock(
            [&](const RvxiWarpSpec* block) { expectTakes<T>(form.name, form.channels, call, block, false); });
    };
    // Both lists are needed, so that the cubic blocks among the specifications also meet warps
    // that take them.
    forEachForm(check);
    forEachCubicForm(check);
}

TEST(WarpKinds, APerspectiveWarpTakesItsOwnKindAndTheAffineOneOfItsForm) {
    forEachPerspectiveForm([&]<class T>(const PerspectiveForm<T>& form) {
        const auto call = [&](const T* src, int64_t srcStep, T* dst, int64_t dstStep, const RvxiWarpSpec* spec,
                              Rvx8u* buffer) {
            // The steps are narrowed to int here, as this form's call is passed 32-bit steps; the
            // images are small enough for that.
            return form.call(src, int(srcStep), dst, int(dstStep), {3, 3}, {2, 2}, spec, buffer);
        };
        for (size_t i = 0; i < specs().kinds.size(); ++i) {
            const Kind& k = specs().kinds[i];
            // An affine block passes if interpolation, type and channels match, while an _L block
            // never does. So the linear 32f warp of one channel takes two of the blocks, one
            // affine and one perspective.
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
        // -1 is no size that a query would report, so it shows whether the query wrote its output.
        int bytes = -1;
        int64_t bytesL = -1;
        // The elements of a braced list are evaluated from left to right, so each size is read
        // after the call that sets it. As arguments of a function they would have no such order.
        return std::array<int64_t, 4>{rvxiWarpGetBufferSize(spec, {2, 2}, &bytes), bytes,
                                      rvxiWarpGetBufferSize_L(spec, {2, 2}, &bytesL), bytesL};
    };
    for (size_t i = 0; i < specs().kinds.size(); ++i) {
        const std::array<int64_t, 4> got = sizes(specs().blocks[i]->data<RvxiWarpSpec>());
        const bool isL = specs().kinds[i].family == Family::affineL;
        // Each block belongs to exactly one of the two queries. The other must answer
        // rvxStsBadSpec and leave its -1 in place, as the next pair of checks demands.
        EXPECT_EQ(got[0] >= 0 && got[1] > 0, !isL) << i;
        EXPECT_EQ(got[2] >= 0 && got[3] > 0, isL) << i;
        if (isL) EXPECT_EQ((std::array{got[0], got[1]}), (std::array<int64_t, 2>{rvxStsBadSpec, -1})) << i;
        else EXPECT_EQ((std::array{got[2], got[3]}), (std::array<int64_t, 2>{rvxStsBadSpec, -1})) << i;
    }
    // Unfilled blocks belong to neither query, so both refuse and both sizes stay -1.
    forEachUnfilledBlock([&](const RvxiWarpSpec* block) {
        EXPECT_EQ(sizes(block), (std::array<int64_t, 4>{rvxStsBadSpec, -1, rvxStsBadSpec, -1}));
        // Before the tile is found empty.
        int bytes = -1;
        EXPECT_EQ(rvxiWarpGetBufferSize(block, {0, 0}, &bytes), rvxStsBadSpec);
        EXPECT_EQ(bytes, -1);
    });
}

TEST(WarpKinds, ASpecificationWorksAtEveryAlignmentOfItsBlock) {
    // Maps that take the general kernels with their regions, the scaled tables of linear and cubic warps, and the
    // perspective kernels.
    const RvxiSize src{20, 15}, dst{24, 17};
    // The maps are 3 x 3. A last row of {0, 0, 1} keeps a map affine; the 0.001 and 0.002 of
    // `tilted` make the divisor vary from pixel to pixel.
    const Geometry turned{src, dst, {{0.8, 0.3, 0.5}, {-0.3, 0.8, 2.25}, {0, 0, 1}}, rvxBorderConst},
        scaled{src, dst, {{0.7, 0, 0.25}, {0, 0.6, -0.5}, {0, 0, 1}}, rvxBorderReplicate},
        tilted{src, dst, {{0.8, 0.3, 0.5}, {-0.3, 0.8, 2.25}, {0.001, 0.002, 1}}, rvxBorderConst};
    const std::pair<Kind, Geometry> cases[] = {
        {{Family::affine, rvxInterpLinear, rvxDataType32f, 1}, turned},
        {{Family::affine, rvxInterpLinear, rvxDataType32f, 1}, scaled},
        {{Family::affine, rvxInterpCubic3, rvxDataType32f, 1}, scaled},
        {{Family::perspective, rvxInterpLinear, rvxDataType32f, 1}, tilted},
    };
    const Image<Rvx32f> image({src.width, src.height}, 1, randomValue<Rvx32f>);
    const Buffer buffer(1 << 16);
    for (size_t at = 0; at < std::size(cases); ++at) {
        const auto& [kind, geometry] = cases[at];
        int bytes = 0;
        ASSERT_EQ(setUp(kind, geometry, nullptr, &bytes), rvxStsNoError);
        // Holds the result for offset 0, against which the other 63 offsets are compared.
        std::optional<Image<Rvx32f>> first;
        for (int offset = 0; offset < 64; ++offset) {
            // 63 spare bytes let the block start at offsets 0 to 63 and still end inside the
            // buffer.
            const Buffer block(bytes + 63);
            RvxiWarpSpec* const spec = reinterpret_cast<RvxiWarpSpec*>(block.data() + offset);
            ASSERT_EQ(setUp(kind, geometry, spec), rvxStsNoError);
            // Makes sure that the cases take the paths they were picked for: the two `scaled`
            // ones, at 1 and 2, have tables and the others have none. Reordering the cases means
            // changing these indices.
            ASSERT_EQ(warp::Spec::of(spec).scaleTables != nullptr, at == 1 || at == 2) << at;
            // The two ranges are the spare bytes before and after the block, offset and 63 -
            // offset of them, so the set-up may write only the bytes it reported.
            EXPECT_TRUE(block.isUntouched(0, offset) && block.isUntouched(offset + bytes, 63 - offset))
                << at << " at " << offset;
            Image<Rvx32f> warped({dst.width, dst.height}, 1);
            // The choice covers just the kinds listed in the cases; a new kind would fall through
            // to the linear affine warp.
            const auto warp = kind.family == Family::perspective      ? rvxiWarpPerspectiveLinear_32f_C1R
                              : kind.interpolation == rvxInterpCubic3 ? rvxiWarpAffineCubic_32f_C1R
                                                                      : rvxiWarpAffineLinear_32f_C1R;
            EXPECT_EQ(warp(image.data(), image.step(), warped.data(), warped.step(), {0, 0}, {dst.width, dst.height},
                           spec, buffer.data()),
                      rvxStsNoError);
            // The pixels must not depend on the offset, so later results are held against the
            // first one rather than against a calculation.
            if (!first) first.emplace(warped);
            else expectPixels("aligned", warped, [&](int x, int y, int c) { return (*first)(x, y, c); });
        }
    }
}

}  // namespace
}  // namespace rvx::test
