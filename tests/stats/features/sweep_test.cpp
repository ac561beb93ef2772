// HOG descriptors and local binary patterns in the guarded sweep, for each type, channel count and border kind.
#include <rvxip/features.h>

#include <algorithm>
#include <cstring>

#include "../../filter/bordered_sweep.h"
#include "support/support.h"

namespace rvx::test {
namespace {

using sweep::BorderKind;
using sweep::Call;
using sweep::Path;
using sweep::PositiveStep;
using sweep::SpecBlock;

// Each side kept in memory, and none; kinds that read no value, and the constant one.
constexpr BorderKind kHogKinds[] = {sweep::kReplicated,         sweep::kMirrored,
                                    sweep::kConstant,           sweep::kMirroredTopAndLeftKept,
                                    sweep::kBottomAndRightKept, sweep::kInMemory};

// Value is deduced as the type of the border value argument, a plain element in some forms and a
// pointer in others, and addHog picks its way of calling by it.
template <class T, class Value>
using Hog = Named<RvxStatus(const T*, int, RvxiSize, const RvxiPoint*, int, Rvx32f*, const RvxiHOGSpec*, RvxiBorderType,
                            Value, Rvx8u*)>;

/// The parameters of a case: cells of 2 (of 4 on some larger ROIs), and a window of at most 12 cells a side that fits
/// the ROI where it can.
RvxiHOGParams paramsOf(const Call& call) {
    // Both sides must reach 8 because a block of two cells of 4 takes 8 pixels. The parity of the
    // sum splits the larger ROIs between the two cell sizes: 9 by 8 gives 17, which is odd, so
    // cells of 4, while 8 by 8 keeps cells of 2.
    const bool large = call.width() >= 8 && call.height() >= 8 && (call.width() + call.height()) % 2;
    const int cell = large ? 4 : 2, block = 2 * cell;
    // The window is one block plus up to ten further cells. With cells of 2, a side of 11 gives 4
    // + 3 * 2 = 10, and a side of 31 is held at 4 + 10 * 2 = 24. A side of 3 still gives 4, larger
    // than the ROI, which is the case that addHog allows to fail.
    const auto side = [&](int roi) { return block + std::clamp((roi - block) / cell, 0, 10) * cell; };
    return {call.width() % 2, cell, block, cell, 9, 1.5f, 0.2f, {side(call.width()), side(call.height())}};
}

/// The descriptors of three windows: at the top left, at the bottom right of the area that the blocks cover, and one
/// past it, which is skipped.
template <class T, class Value>
void addHog(std::vector<Path>& paths, Hog<T, Value> f, int channels) {
    for (const BorderKind& kind : kHogKinds)
        paths.push_back(
            {.name = std::string(f.name) + ", " + kind.name,
             .body =
                 [f, channels, border = kind.type](Call& call) {
                     const RvxiHOGParams params = paramsOf(call);
                     const RvxiSize window = params.windowSize;
                     // A ROI smaller than one block cannot hold the window: 3 by 3 still gets a
                     // window of 4 by 4. Such cases are run too, so rvxStsBadSize must be allowed
                     // before the calls.
                     const bool fits = call.width() >= window.width && call.height() >= window.height;
                     if (!fits) call.allow(rvxStsBadSize);

                     Buffer& paramBlock = call.input(sizeof params);
                     std::memcpy(paramBlock.data(), &params, sizeof params);
                     const auto* p = paramBlock.data<RvxiHOGParams>();
                     // Each query fills its own size, and a block is made only after the query
                     // that reports its size has run, so the order of the calls below matters.
                     const sweep::Reported specBytes(call), descriptorBytes(call), bufferBytes(call);
                     call(rvxiHOGGetSize, p, specBytes.pointer());
                     Buffer& spec = call.work(specBytes);
                     call(rvxiHOGInit, p, spec.data<RvxiHOGSpec>());
                     call.freeze(spec);
                     const SpecBlock<const RvxiHOGSpec> built{spec.data<const RvxiHOGSpec>(), specBytes};
                     call(rvxiHOGGetDescriptorSize, built, descriptorBytes.pointer());
                     const int descriptorFloats = descriptorBytes / 4;
                     call(rvxiHOGGetBufferSize, built, call.size(), bufferBytes.pointer());
                     // Without a fit the reported size is not relied on, as its query may have
                     // been refused; one byte gives the call a buffer that is not null.
                     Buffer& buffer = call.work(fits ? int(bufferBytes) : 1);

                     // The blocks start at 0 and advance by the stride, so pixels left over at the
                     // far side are not covered. For a ROI of 31 with blocks of 4 and a stride of
                     // 2 the area is 4 + 13 * 2 = 30.
                     const auto areaSide = [&](int roi) {
                         return params.blockSize + (roi - params.blockSize) / params.blockStride * params.blockStride;
                     };
                     // With a window of 24 in that area of 30, the last position is 6. A ROI below
                     // the block size can make the difference negative, as 2 - 4 for a side of 1,
                     // and max brings it back to 0.
                     const RvxiPoint last = {std::max(areaSide(call.width()) - window.width, 0),
                                             std::max(areaSide(call.height()) - window.height, 0)};
                     const std::vector<RvxiPoint> at = {{0, 0}, last, {last.x + 1, last.y}};
                     Buffer& locations = call.input(int64_t(at.size() * sizeof(RvxiPoint)));
                     std::memcpy(locations.data(), at.data(), at.size() * sizeof(RvxiPoint));

                     const auto src = sweep::sidedSource<T>(call, border, {1, 1}, {1, 1}, channels);
                     // Room for two descriptors although three locations are passed: the third
                     // window lies past the area and must not be written.
                     auto& dst = call.destination<float>(descriptorFloats * (fits ? 2 : 1), 1);
                     Buffer& values = call.input(3 * sizeof(T));
                     call.elementsOf(values, sweep::elementOf<T>());
                     const T* const value = values.data<const T>();
                     // Null locations are tested after the size, which a ROI smaller than the window
                     // fails.
                     const auto hog = [&](auto where) {
                         // The parameter types differ between the forms, so the branch is settled
                         // at compile time. The location argument is generic because both a plain
                         // pointer and a MayBeNull are passed to it.
                         if constexpr (std::is_pointer_v<Value>) {
                             call(f, static_cast<const T*>(src.roi), PositiveStep{src.image.step()}, call.size(), where,
                                  int(at.size()), dst.data(), built, border, value, buffer.data());
                         } else {
                             // The value is read at each call, so that the mode pass's values reach it as they
                             // reach those of three channels.
                             const auto byValue = [f](const T* from, int step, RvxiSize roi, const RvxiPoint* points,
                                                      int count, Rvx32f* to, const RvxiHOGSpec* hogSpec,
                                                      RvxiBorderType b, const T* v, Rvx8u* work) {
                                 T read;
                                 std::memcpy(&read, v, sizeof read);
                                 return f(from, step, roi, points, count, to, hogSpec, b, read, work);
                             };
                             call(byValue, static_cast<const T*>(src.roi), PositiveStep{src.image.step()}, call.size(),
                                  where, int(at.size()), dst.data(), built, border, sweep::MayBeNull<const T>{value},
                                  buffer.data());
                         }
                     };
                     const auto* first = locations.data<const RvxiPoint>();
                     if (fits) hog(first);
                     else hog(sweep::MayBeNull<const RvxiPoint>{first});
                 },
             .drawn = 3,
             .wholeElementSteps = sizeof(T) > 1});
}

/// The size queries at the top of their types: descriptors and buffers of more bytes than an int holds.
void addHogQueryLimits(std::vector<Path>& paths) {
    paths.push_back({"HOG size queries at their limits", [](Call& call) {
                         const RvxiHOGParams small = {0, 2, 4, 2, 9, 1.5f, 0.2f, {4, 4}};
                         Buffer& paramBlock = call.input(sizeof small);
                         std::memcpy(paramBlock.data(), &small, sizeof small);
                         // One Reported takes the result of every query here, so the specification
                         // block and the SpecBlock must be made from it before the next query
                         // writes to it.
                         const sweep::Reported reported(call);
                         call(rvxiHOGGetSize, paramBlock.data<const RvxiHOGParams>(), reported.pointer());
                         Buffer& spec = call.work(reported);
                         call(rvxiHOGInit, paramBlock.data<const RvxiHOGParams>(), spec.data<RvxiHOGSpec>());
                         call.freeze(spec);
                         const SpecBlock<const RvxiHOGSpec> built{spec.data<const RvxiHOGSpec>(), reported};
                         sweep::queryTopSizes(call, RvxiSize{4, 4}, [&](RvxiSize top) {
                             EXPECT_EQ(call(rvxiHOGGetBufferSize, built, top, reported.pointer()), rvxStsSizeOverflow)
                                 << call.context();
                         });
                         // The largest windows that the blocks tile: too many floats for an int.
                         const RvxiHOGParams huge = {0, 2, 4, 2, 9, 1.5f, 0.2f, {INT_MAX - 1, INT_MAX - 1}};
                         // INT_MAX - 1 is 2147483646, which is even; less the block of 4 it is a
                         // whole number of steps of 2. The blocks thus tile the window, and the
                         // overflow is left as the reason for refusal.
                         Buffer& hugeBlock = call.input(sizeof huge);
                         std::memcpy(hugeBlock.data(), &huge, sizeof huge);
                         call.allow(rvxStsSizeOverflow);
                         EXPECT_EQ(call(rvxiHOGGetSize, hugeBlock.data<const RvxiHOGParams>(), reported.pointer()),
                                   rvxStsSizeOverflow)
                             << call.context();
                     }});
}

// Of the LBP forms only the in-memory flags matter.
constexpr BorderKind kLbpKinds[] = {sweep::kReplicated, sweep::kTopAndLeftKept, sweep::kBottomAndRightKept,
                                    sweep::kInMemory};

template <class T, class Code>
using Lbp = Named<RvxStatus(const T*, int, Code*, int, RvxiSize, int, RvxiBorderType)>;

// The reach is how far the pattern extends from its centre, 1 for a 3 by 3 neighbourhood and 2 for
// 5 by 5. The codes are 8 or 16 bits wide, and the destination takes its element type from the
// function's signature.
template <class T, class Code>
void addLbp(std::vector<Path>& paths, Lbp<T, Code> f, int reach) {
    for (const BorderKind& kind : kLbpKinds)
        paths.push_back({std::string(f.name) + ", " + kind.name, [f, reach, border = kind.type](Call& call) {
                             const auto src = sweep::sidedSource<T>(call, border, {reach, reach}, {reach, reach});
                             auto& dst = call.destination<Code>(call.width(), call.height());
                             // The integer before the border type runs through 0 to 3 with the
                             // ROI's size: 5 by 6 gives 11 % 4 = 3.
                             call(f, static_cast<const T*>(src.roi), src.image.step(), dst.data(), dst.step(),
                                  call.size(), (call.width() + call.height()) % 4, border);
                         }});
}

template <class T>
using HorizCorr = Named<RvxStatus(const T*, int, const T*, int, T*, int, RvxiSize, int, RvxiBorderType)>;

/// The second source is read further on the side toward which the shift points, by at most the ROI's width.
template <class T>
void addHorizCorr(std::vector<Path>& paths, HorizCorr<T> f) {
    for (const BorderKind& kind : kLbpKinds)
        paths.push_back({std::string(f.name) + ", " + kind.name, [f, border = kind.type](Call& call) {
                             // The remainder lies in 0 to 8, so the shift lies in -4 to 4. A ROI
                             // of 5 by 3 gives 38 % 9 - 4 = -2, and one of 1 by 1 gives 8 - 4 = 4.
                             const int shift = (call.width() * 7 + call.height()) % 9 - 4;
                             const int reach = std::min(std::abs(shift), call.width());
                             const auto first = sweep::sidedSource<T>(call, border, {2, 2}, {2, 2});
                             // A comparison counts as 0 or 1, so the extra reach goes to one side:
                             // a shift of -2 gives 2 + 2 = 4 in the first pair and 2 in the
                             // second, and a shift of 0 adds nothing to either.
                             const auto second = sweep::sidedSource<T>(call, border, {2 + (shift < 0) * reach, 2},
                                                                       {2 + (shift > 0) * reach, 2});
                             auto& dst = call.destination<T>(call.width(), call.height());
                             call(f, static_cast<const T*>(first.roi), first.image.step(),
                                  static_cast<const T*>(second.roi), second.image.step(), dst.data(), dst.step(),
                                  call.size(), shift, border);
                         }});
}

// The add functions only collect paths, and run then carries them out. Channel count and reach are
// not checked against a function's type, so the number at the end of a line must be matched by
// hand to the function beside it.
TEST(Sweep, Features) {
    std::vector<Path> paths;
    addHog(paths, RVX_NAMED(rvxiHOG_8u32f_C1R), 1);
    addHog(paths, RVX_NAMED(rvxiHOG_8u32f_C3R), 3);
    addHog(paths, RVX_NAMED(rvxiHOG_16u32f_C1R), 1);
    addHog(paths, RVX_NAMED(rvxiHOG_16u32f_C3R), 3);
    addHog(paths, RVX_NAMED(rvxiHOG_16s32f_C1R), 1);
    addHog(paths, RVX_NAMED(rvxiHOG_16s32f_C3R), 3);
    addHog(paths, RVX_NAMED(rvxiHOG_32f_C1R), 1);
    addHog(paths, RVX_NAMED(rvxiHOG_32f_C3R), 3);
    addHogQueryLimits(paths);
    addLbp(paths, RVX_NAMED(rvxiLBPImageMode3x3_8u_C1R), 1);
    addLbp(paths, RVX_NAMED(rvxiLBPImageMode3x3_32f8u_C1R), 1);
    addLbp(paths, RVX_NAMED(rvxiLBPImageMode5x5_8u_C1R), 2);
    addLbp(paths, RVX_NAMED(rvxiLBPImageMode5x5_32f8u_C1R), 2);
    addLbp(paths, RVX_NAMED(rvxiLBPImageMode5x5_8u16u_C1R), 2);
    addLbp(paths, RVX_NAMED(rvxiLBPImageMode5x5_32f16u_C1R), 2);
    addHorizCorr(paths, RVX_NAMED(rvxiLBPImageHorizCorr_8u_C1R));
    addHorizCorr(paths, RVX_NAMED(rvxiLBPImageHorizCorr_16u_C1R));
    sweep::run(paths);
}

}  // namespace
}  // namespace rvx::test
