// The general linear filters in the guarded sweep: each image type with each kind of kernel and rounding that picks
// its sums, over every kernel size and border kind; and the 64f filter of a border in memory.
#include "../bordered_sweep.h"
#include "harness.h"

namespace rvx::test {
namespace {

using sweep::Call;
using sweep::Kept;
using sweep::MayBeNull;
using sweep::Path;
using sweep::PositiveStep;
using sweep::SpecBlock;
using sweep::Step;

/// How a specification is built: which kernel type, and which rounding, which choose among the sums.
enum class Sums { integers, exactIntegers, singles, doubles };
constexpr const char* kSumNames[] = {"integer kernel", "integer kernel, exact division", "float kernel",
                                     "double kernel"};

/// A kind of specification: the kernel type, and the image type and channels that it is built for.
struct OtherKind {
    RvxDataType kernel, data;
    int channels;
};
/// One of each kind that an export may refuse: integer and float sums of each type, an integer one of 16s for three
/// channels, which builds a float one, aside.
constexpr OtherKind kKinds[] = {{rvxDataType16s, rvxDataType8u, 3},  {rvxDataType32f, rvxDataType8u, 1},
                                {rvxDataType16s, rvxDataType16s, 1}, {rvxDataType32f, rvxDataType16s, 3},
                                {rvxDataType32f, rvxDataType16u, 4}, {rvxDataType32f, rvxDataType32f, 1},
                                {rvxDataType64f, rvxDataType64f, 1}};

/// Whether an export of type T and `channels` takes a specification of a kind, as the header says.
template <class T>
bool takes(const OtherKind& kind, int channels) {
    if (kind.data != kDataType<T>) return false;
    return kind.kernel != rvxDataType16s || kind.data != rvxDataType16s || channels == 1;
}

/// Blocks of the kinds that an export refuses, built with a kernel of 3 x 2 into input blocks of a call that checks bad
/// input.
template <class T>
std::vector<sweep::OtherKind> othersOf(Call& call, int channels) {
    static constexpr Rvx16s kIntegers[6] = {1, 2, 3, 4, 5, 6};
    static constexpr Rvx32f kSingles[6] = {1, 2, 3, 4, 5, 6};
    static constexpr Rvx64f kDoubles[6] = {1, 2, 3, 4, 5, 6};
    std::vector<sweep::OtherKind> others;
    if (!call.checksBadInput()) return others;
    for (const OtherKind& kind : kKinds) {
        if (takes<T>(kind, channels)) continue;
        int specBytes = 0, bufferBytes = 0;
        EXPECT_EQ(
            rvxiFilterBorderGetSize({3, 2}, {4, 4}, kind.data, kind.kernel, kind.channels, &specBytes, &bufferBytes),
            rvxStsNoError);
        auto* const block = call.input(specBytes).data<RvxiFilterBorderSpec>();
        const RvxStatus built =
            kind.kernel == rvxDataType16s
                ? rvxiFilterBorderInit_16s(kIntegers, {3, 2}, 7, kind.data, kind.channels, rvxRndNear, block)
            : kind.kernel == rvxDataType32f
                ? rvxiFilterBorderInit_32f(kSingles, {3, 2}, kind.data, kind.channels, rvxRndNear, block)
                : rvxiFilterBorderInit_64f(kDoubles, {3, 2}, kind.data, kind.channels, rvxRndNear, block);
        EXPECT_EQ(built, rvxStsNoError);
        others.push_back(block);
    }
    return others;
}

/// Builds the specification of a kernel of `mask` in a block that is frozen once built, and sets its mode.
template <class T>
SpecBlock<const RvxiFilterBorderSpec> specOf(Call& call, Sums sums, RvxiSize mask, int channels, int* bufferBytes) {
    const RvxDataType kernelType = sums == Sums::singles   ? rvxDataType32f
                                   : sums == Sums::doubles ? rvxDataType64f
                                                           : rvxDataType16s;
    const sweep::Reported specBytes(call);
    const auto ask = [&](RvxiSize roi) {
        return call(rvxiFilterBorderGetSize, Kept{mask}, roi, kDataType<T>, kernelType, channels, specBytes.pointer(),
                    bufferBytes);
    };
    ask(call.size());
    Buffer& spec = call.work(specBytes);
    auto* const pSpec = spec.data<RvxiFilterBorderSpec>();
    const int64_t taps = int64_t{mask.width} * mask.height;
    switch (sums) {
    case Sums::integers:
    case Sums::exactIntegers: {
        auto* const kernel = call.input(taps * 2).data<Rvx16s>();
        for (int64_t i = 0; i < taps; ++i) kernel[i] = Rvx16s(randomIn(-300, 300));
        const RvxRoundMode mode = sums == Sums::integers ? rvxRndNear : rvxRndFinancial | rvxRndAccurateFlag;
        call.allow(rvxStsRoundFlagIgnored);
        call(rvxiFilterBorderInit_16s, kernel, mask, int(taps) + 1, kDataType<T>, channels, mode, pSpec);
        break;
    }
    // Float kernels of small values, whose sums stay finite: those of noise overflow, and then follow any rounding.
    case Sums::singles: {
        auto* const kernel = call.input(taps * 4).data<Rvx32f>();
        for (int64_t i = 0; i < taps; ++i) kernel[i] = randomIn<Rvx32f>(-2, 2);
        call(rvxiFilterBorderInit_32f, kernel, mask, kDataType<T>, channels, rvxRndNear, pSpec);
        break;
    }
    case Sums::doubles: {
        auto* const kernel = call.input(taps * 8).data<Rvx64f>();
        for (int64_t i = 0; i < taps; ++i) kernel[i] = randomIn<Rvx64f>(-2, 2);
        call(rvxiFilterBorderInit_64f, kernel, mask, kDataType<T>, channels, rvxRndNear, pSpec);
        break;
    }
    }
    std::vector<sweep::OtherKind> others = othersOf<T>(call, channels);
    // The mode that Init set: the offset stays 0, and the flag as it was.
    call(rvxiFilterBorderSetMode, sums == Sums::exactIntegers ? rvxHintAccurate : rvxHintFast, 0,
         SpecBlock<RvxiFilterBorderSpec>{pSpec, specBytes});
    call.freeze(spec);
    const int reported = specBytes;
    const sweep::Reported bytes(call);
    sweep::queryTopSizes(call, call.size(), [&](RvxiSize roi) {
        return call(rvxiFilterBorderGetSize, Kept{mask}, roi, kDataType<T>, kernelType, channels, specBytes.pointer(),
                    bytes.pointer());
    });
    return {pSpec, reported, std::move(others)};
}

template <class T>
void addBordered(std::vector<Path>& paths, const Export<T>& f, Sums sums) {
    for (const sweep::BorderKind& kind : sweep::kEveryKind)
        paths.push_back({.name = f.call.name + std::string(", ") + kSumNames[int(sums)] + ", " + kind.name,
                         .body =
                             [f, sums, border = kind.type](Call& call) {
                                 const RvxiSize mask = sweep::maskOf(call);
                                 const RvxiPoint before{(mask.width - 1) / 2, (mask.height - 1) / 2};
                                 const RvxiPoint after{mask.width - 1 - before.x, mask.height - 1 - before.y};
                                 const auto src = sweep::sidedSource<T>(call, border, before, after, f.channels);
                                 auto& dst = call.destination<T>(call.width(), call.height(), f.channels);
                                 const sweep::Reported bytes(call);
                                 const SpecBlock<const RvxiFilterBorderSpec> spec =
                                     specOf<T>(call, sums, mask, f.channels, bytes.pointer());
                                 Buffer& buffer = call.work(bytes);
                                 const T* value = call.input(f.channels * int64_t{sizeof(T)}).template data<T>();
                                 const auto filter = [&](auto values) {
                                     call(f.call, src.roi, PositiveStep{src.image.step()}, dst.data(), Step{dst.step()},
                                          call.size(), border, values, spec, buffer.data());
                                 };
                                 if ((border & 15) == rvxBorderConst) filter(value);
                                 else filter(MayBeNull{value});
                             },
                         .masked = true,
                         // Integer results round as the thread's floating-point control says in most regions.
                         .modes = {.followed = true}});
}

template <class T, size_t N>
void addBordered(std::vector<Path>& paths, const Export<T> (&forms)[N], std::initializer_list<Sums> sums) {
    for (const Export<T>& f : forms)
        for (const Sums s : sums) addBordered(paths, f, s);
}

TEST(Sweep, LinearFilter) {
    std::vector<Path> paths;
    const auto integers = {Sums::integers, Sums::exactIntegers, Sums::singles};
    addBordered(paths, k8u, integers);
    addBordered(paths, k16s, integers);
    addBordered(paths, k16u, integers);
    addBordered(paths, k32f, {Sums::singles});
    addBordered(paths, k64f, Sums::doubles);
    // Mirrored: the window of (x, y) reaches kernel - 1 - anchor pixels left and up, and anchor right and down.
    paths.push_back(
        {.name = "rvxiFilter_64f_C1R",
         .body =
             [](Call& call) {
                 const RvxiSize mask = sweep::maskOf(call);
                 const RvxiPoint anchor = sweep::anchorOf(call);
                 auto& src = call.source<Rvx64f>(call.width() + mask.width - 1, call.height() + mask.height - 1);
                 auto& dst = call.destination<Rvx64f>(call.width(), call.height());
                 const sweep::Reported bytes(call);
                 const auto ask = [&](RvxiSize kernel) {
                     return call(rvxiFilterGetBufSize_64f_C1R, kernel, call.width(), bytes.pointer());
                 };
                 ask(mask);
                 Rvx8u* const buffer = call.work(bytes).data();
                 const Rvx64f* const kernel = call.input(int64_t{mask.width} * mask.height * 8).data<Rvx64f>();
                 call(rvxiFilter_64f_C1R, src.data(mask.width - 1 - anchor.x, mask.height - 1 - anchor.y),
                      Step{src.step()}, dst.data(), Step{dst.step()}, call.size(), kernel, Kept{mask}, anchor, buffer);
                 sweep::queryTopSizes(call, mask, ask);
             },
         .masked = true});
    sweep::run(paths);
}

}  // namespace
}  // namespace rvx::test
