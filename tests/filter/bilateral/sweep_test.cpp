// The bilateral filters in the guarded sweep: each type, channel count and form, over radii of every kernel and every
// border kind.
#include "../bordered_sweep.h"
#include "harness.h"

namespace rvx::test::bilateral {
namespace {

using sweep::Call;
using sweep::MayBeNull;
using sweep::Path;

// Both othersOf and the main path initialise with these two values, so a block of another kind
// differs from the tested one in its type, channels, form or ROI, but not in its variances.
constexpr float kRangeVariance = 900, kSpatialVariance = 4;

/// Radii 1, 2, 3 and 10 from the masks 1, 3, 5 and the wide one: the kernels of radius 1, 2, the shared pair weights
/// up to 7, and the general one beyond.
int radiusOf(const Call& call) { return (call.mask() + 1) / 2; }

/// Blocks of every other kind of radius r, each type, channel count and form, built into input blocks of a call that
/// checks bad input.
std::vector<sweep::OtherKind> othersOf(Call& call, int r, RvxDataType type, int channels, bool isLong) {
    std::vector<sweep::OtherKind> others;
    // A call that checks no bad input gets an empty list, and nothing is queried or built for it.
    if (!call.checksBadInput()) return others;
    for (const RvxDataType otherType : {rvxDataType8u, rvxDataType32f})
        for (const int otherChannels : {1, 3})
            for (const bool otherForm : {false, true}) {
                // The tested kind itself is left out, as its block would be a good argument. Of
                // the 2 x 2 x 2 combinations seven remain.
                if (otherType == type && otherChannels == channels && otherForm == isLong) continue;
                const Parameters p{{4, 4}, r, otherType, otherChannels, kRangeVariance, kSpatialVariance};
                Sizes sizes;
                EXPECT_EQ(query(p, otherForm, sizes), rvxStsNoError);
                // The query has to come first, since sizes.spec gives the length of this block.
                // The list then keeps bare pointers into blocks that the call hands out.
                Rvx8u* const block = call.input(sizes.spec).data();
                EXPECT_EQ(init(p, otherForm, block), rvxStsNoError);
                others.push_back(block);
            }
    return others;
}

template <class T, class Step, class RoiSize>
void addForm(std::vector<Path>& paths, const char* name, Apply<T, Step, RoiSize> apply, int channels) {
    // The ROI type alone tells the two interfaces apart. It also decides whether sizes are
    // reported as int or as int64_t.
    constexpr bool kLong = std::is_same_v<RoiSize, RvxiSizeL>;
    for (const sweep::BorderKind& kind : sweep::kEveryKind)
        paths.push_back({.name = name + std::string(", ") + kind.name,
                         .body =
                             [=, border = kind.type](Call& call) {
                                 const int r = radiusOf(call);
                                 // A window reaches r pixels to every side, so r stands both for
                                 // the reach before a pixel and for the reach after it. The call's
                                 // mask serves only to choose r.
                                 const auto src = sweep::sidedSource<T>(call, border, {r, r}, {r, r}, channels);
                                 auto& dst = call.destination<T>(call.width(), call.height(), channels);
                                 const RoiSize roi{call.width(), call.height()};
                                 using Bytes = std::conditional_t<kLong, int64_t, int>;
                                 const sweep::ReportedOf<Bytes> specBytes(call), bufferBytes(call);
                                 // The ROI is a parameter because the same query runs twice: for
                                 // the real ROI, whose sizes the blocks below are made from, and
                                 // again through queryTopSizes.
                                 const auto ask = [&](RoiSize size) {
                                     if constexpr (kLong)
                                         return call(rvxiFilterBilateralBorderGetBufferSize_L, rvxBilateralGaussian,
                                                     size, r, kDataType<T>, channels, rvxDistanceL1,
                                                     specBytes.pointer(), bufferBytes.pointer());
                                     else
                                         return call(rvxiFilterBilateralBorderGetBufferSize, rvxBilateralGaussian, size,
                                                     r, kDataType<T>, channels, rvxDistanceL1, specBytes.pointer(),
                                                     bufferBytes.pointer());
                                 };
                                 ask(roi);
                                 Buffer& spec = call.work(specBytes);
                                 if constexpr (kLong)
                                     call(rvxiFilterBilateralBorderInit_L, rvxBilateralGaussian, roi, r, kDataType<T>,
                                          channels, rvxDistanceL1, kRangeVariance, kSpatialVariance, spec.data());
                                 else
                                     call(rvxiFilterBilateralBorderInit, rvxBilateralGaussian, roi, r, kDataType<T>,
                                          channels, rvxDistanceL1, kRangeVariance, kSpatialVariance, spec.data());
                                 // Init has to write the block before this point; the filter call
                                 // below only gets it as const.
                                 call.freeze(spec);
                                 // The wrapper carries the reported size and the blocks of the
                                 // other kinds along with the pointer, so the sweep has them at
                                 // hand when it varies this argument.
                                 const sweep::SpecBlock<const Rvx8u> built{
                                     spec.data(), specBytes, othersOf(call, r, kDataType<T>, channels, kLong)};
                                 Buffer& buffer = call.work(bufferBytes);
                                 // A null value means 0.
                                 const T* value = call.input(channels * int64_t{sizeof(T)}).template data<T>();
                                 call(apply, src.roi, Step(src.image.step()), dst.data(), Step(dst.step()), roi, border,
                                      MayBeNull{value}, built, buffer.data());
                                 // This comes last because ask reports through specBytes and
                                 // bufferBytes again, and both blocks have been sized from them by
                                 // now.
                                 sweep::queryTopSizes(call, roi, ask);
                             },
                         .masked = true,
                         .modes = {.followed = sizeof(T) == 1}});  // 8u means round in the caller's mode
}

TEST(Sweep, Bilateral) {
    std::vector<Path> paths;
    // Only T is spelled out, while the step and ROI types follow from the function. Its type says
    // nothing of the channel count, so the last argument must agree with the name.
    addForm<Rvx8u>(paths, "rvxiFilterBilateralBorder_8u_C1R", rvxiFilterBilateralBorder_8u_C1R, 1);
    addForm<Rvx8u>(paths, "rvxiFilterBilateralBorder_8u_C3R", rvxiFilterBilateralBorder_8u_C3R, 3);
    addForm<Rvx32f>(paths, "rvxiFilterBilateralBorder_32f_C1R", rvxiFilterBilateralBorder_32f_C1R, 1);
    addForm<Rvx32f>(paths, "rvxiFilterBilateralBorder_32f_C3R", rvxiFilterBilateralBorder_32f_C3R, 3);
    addForm<Rvx8u>(paths, "rvxiFilterBilateralBorder_8u_C1R_L", rvxiFilterBilateralBorder_8u_C1R_L, 1);
    addForm<Rvx8u>(paths, "rvxiFilterBilateralBorder_8u_C3R_L", rvxiFilterBilateralBorder_8u_C3R_L, 3);
    sweep::run(paths);
}

}  // namespace
}  // namespace rvx::test::bilateral
