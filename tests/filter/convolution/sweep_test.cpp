// The convolutions in the guarded sweep: each type and channel count, by each algorithm, for the full and the valid
// output, with kernels of every mask.
#include <rvxip/convolution.h>

#include "base/layout.h"
#include "support/support.h"
#include "support/sweep.h"

namespace rvx::test {
namespace {

using sweep::Call;
using sweep::Path;
using sweep::PositiveStep;

// The float and integer functions differ in one int before the algorithm word; the body built by
// add tells them apart by these two types.
template <class T>
using Floats = RvxStatus (*)(const T*, int, RvxiSize, const T*, int, RvxiSize, T*, int, RvxAlgType, Rvx8u*);
template <class T>
using Integers = RvxStatus (*)(const T*, int, RvxiSize, const T*, int, RvxiSize, T*, int, int, RvxAlgType, Rvx8u*);

constexpr std::pair<RvxAlgType, const char*> kAlgorithms[] = {
    {rvxAlgAuto, "chosen by size"}, {rvxAlgDirect, "direct"}, {rvxAlgFFT, "by transforms"}};

// Appends six paths for f, three algorithms by two outputs, so the nine calls in the test build
// 54.
template <class T, class F>
void add(std::vector<Path>& paths, const char* name, F f, int channels) {
    for (const auto& [algorithm, how] : kAlgorithms)
        for (const bool valid : {false, true})
            paths.push_back(
                {.name = name + std::string(", ") + how + (valid ? ", valid output" : ", full output"),
                 .body =
                     [=, algType = RvxAlgType(algorithm | (valid ? rvxConvValid : rvxConvFull))](Call& call) {
                         // The body runs after add has returned, hence the capture by value.
                         const RvxiSize image = call.size(), kernel = sweep::maskOf(call);
                         // Extents with the kernel taken as the smaller operand: image 5 and
                         // kernel 3 give 3 valid and 7 full. The full extent is the same with the
                         // operands swapped; a valid output whose kernel exceeds the image in
                         // either direction is left out below.
                         const RvxiSize out =
                             valid ? RvxiSize{image.width - kernel.width + 1, image.height - kernel.height + 1}
                                   : RvxiSize{image.width + kernel.width - 1, image.height + kernel.height - 1};
                         if (out.width < 1 || out.height < 1) return;  // an empty valid output is refused
                         auto& a = call.source<T>(image.width, image.height, channels);
                         auto& k = call.source<T>(kernel.width, kernel.height, channels);
                         auto& dst = call.destination<T>(out.width, out.height, channels);
                         const sweep::Reported bytes(call);
                         // Kept as a function of the size so that queryTopSizes can repeat the
                         // query with sizes of its own.
                         const auto ask = [&](RvxiSize size) {
                             return call(rvxiConvGetBufferSize, size, kernel, kDataType<T>, channels, algType,
                                         bytes.pointer());
                         };
                         // The query must precede call.work, which takes the buffer's size from
                         // what was reported.
                         ask(image);
                         Rvx8u* const buffer = call.work(bytes).data();
                         // Settled at compile time, because the call with the other signature's
                         // argument list would not compile for this f.
                         if constexpr (std::is_same_v<F, Floats<T>>)
                             call(f, a.data(), PositiveStep{a.step()}, image, k.data(), PositiveStep{k.step()}, kernel,
                                  dst.data(), PositiveStep{dst.step()}, algType, buffer);
                         else
                             call(f, a.data(), PositiveStep{a.step()}, image, k.data(), PositiveStep{k.step()}, kernel,
                                  dst.data(), PositiveStep{dst.step()}, 3, algType, buffer);
                         // Comes last, since further queries write to the same bytes that sized
                         // the buffer.
                         sweep::queryTopSizes(call, image, ask);
                     },
                 .masked = true,
                 .wholeElementSteps = true,
                 .modes = {.followed = true}});  // direct sums round as the thread's control says
}

TEST(Sweep, Convolution) {
    std::vector<Path> paths;
    // The casts make F exactly one of the two pointer types, which the choice inside the body
    // relies on.
    add<Rvx32f>(paths, "rvxiConv_32f_C1R", Floats<Rvx32f>(rvxiConv_32f_C1R), 1);
    add<Rvx32f>(paths, "rvxiConv_32f_C3R", Floats<Rvx32f>(rvxiConv_32f_C3R), 3);
    add<Rvx32f>(paths, "rvxiConv_32f_C4R", Floats<Rvx32f>(rvxiConv_32f_C4R), 4);
    add<Rvx8u>(paths, "rvxiConv_8u_C1R", Integers<Rvx8u>(rvxiConv_8u_C1R), 1);
    add<Rvx8u>(paths, "rvxiConv_8u_C3R", Integers<Rvx8u>(rvxiConv_8u_C3R), 3);
    add<Rvx8u>(paths, "rvxiConv_8u_C4R", Integers<Rvx8u>(rvxiConv_8u_C4R), 4);
    add<Rvx16s>(paths, "rvxiConv_16s_C1R", Integers<Rvx16s>(rvxiConv_16s_C1R), 1);
    add<Rvx16s>(paths, "rvxiConv_16s_C3R", Integers<Rvx16s>(rvxiConv_16s_C3R), 3);
    add<Rvx16s>(paths, "rvxiConv_16s_C4R", Integers<Rvx16s>(rvxiConv_16s_C4R), 4);
    sweep::run(paths);
}

}  // namespace
}  // namespace rvx::test
