// The sweep finds the faults that it is for: in a copy of rows that is sound, and in copies that have one fault each.
// The copy also writes each pixel as 2 x 2 into a second destination, as a resize writes luma beside its chroma.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <rvxip/threshold.h>

#include <algorithm>
#include <cfenv>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "base/spec_tag.h"
#include "support/image.h"
#include "support/sweep.h"

namespace rvx::test {
namespace {

enum class Fault {
    none,
    readsPastSource,
    writesPadding,
    changesSource,
    misreportsNull,
    writesNextTile,
    writesLastTile,
    rewritesLastTile,  ///< with the value that it holds, as overlapping tail stores do
    writesNextTileTwice,
    writesLastTileTwice
};

template <Fault kFault>
RvxStatus copyRows(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, uint8_t* twice, int twiceStep,
                   RvxiSize size) {
    if (!src || !dst || !twice) return kFault == Fault::misreportsNull ? rvxStsBadSize : rvxStsNullPointer;
    if (size.width <= 0 || size.height <= 0) return rvxStsBadSize;
    if (srcStep < size.width || dstStep < size.width || twiceStep < 2 * size.width) return rvxStsBadStep;
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
            const uint8_t value = src[int64_t{y} * srcStep + x];
            dst[int64_t{y} * dstStep + x] = value;
            for (int i = 0; i < 4; ++i) twice[int64_t{2 * y + i / 2} * twiceStep + 2 * x + i % 2] = value;
        }
    const int64_t last = int64_t{size.height - 1} * srcStep + size.width - 1;
    if constexpr (kFault == Fault::readsPastSource) dst[0] = static_cast<const volatile uint8_t*>(src)[last + 1];
    if constexpr (kFault == Fault::changesSource) const_cast<uint8_t*>(src)[last] ^= 1;
    if (kFault == Fault::writesPadding && dstStep > size.width && size.height > 1) dst[dstStep - 1] ^= 1;
    if constexpr (kFault == Fault::writesNextTile) dst[size.width] = src[size.width];  // the right value, too soon
    if constexpr (kFault == Fault::writesLastTile) dst[-1] ^= 1;
    if constexpr (kFault == Fault::rewritesLastTile) dst[-1] = src[-1];
    if constexpr (kFault == Fault::writesNextTileTwice) twice[2 * size.width] = src[size.width];
    if constexpr (kFault == Fault::writesLastTileTwice) twice[-1] ^= 1;
    return rvxStsNoError;
}

template <Fault kFault>
sweep::Path copyPath(const char* name) {
    return {.name = name,
            .body =
                [](sweep::Call& call) {
                    auto& src = call.source<uint8_t>(call.width(), call.height());
                    auto& dst = call.destination<uint8_t>(call.width(), call.height());
                    auto& twice = call.destination<uint8_t>(2 * call.width(), 2 * call.height());
                    call.eachTile(dst, {{twice, 2}}, [&](RvxiRect tile) {
                        // The faults of tiles reach only the pixels of their neighbours in the row.
                        const bool next = kFault == Fault::writesNextTile || kFault == Fault::writesNextTileTwice;
                        const bool last = kFault == Fault::writesLastTile || kFault == Fault::rewritesLastTile ||
                                          kFault == Fault::writesLastTileTwice;
                        const bool faulty = next ? tile.x + tile.width < dst.width() : !last || tile.x > 0;
                        call(faulty ? copyRows<kFault> : copyRows<Fault::none>, src.data(tile.x, tile.y),
                             sweep::Step{src.step()}, dst.data(tile.x, tile.y), sweep::Step{dst.step()},
                             twice.data(2 * tile.x, 2 * tile.y), sweep::Step{twice.step()},
                             RvxiSize{tile.width, tile.height});
                    });
                },
            .tiled = true,
            .tilesMatch = true,
            .drawn = 0};  // the corners show each fault
}

// A reader of a specification of a family of its own, of two kinds, with one fault each.
enum class SpecFault {
    none,
    refusesTheOtherKindAsUnsupported,  ///< as a header may document for a kind that it names
    readsAtItsBoundary,
    takesAnyKind,
    writesBeforeRefusing,
    writesIntoAnotherKind,
    overflowsAsItsQuery  ///< at the top of the sizes
};
constexpr int64_t kSpecBytes = 64;
constexpr SpecTag kSpecKinds[] = {{0x54534554, 1}, {0x54534554, 2}};

RvxStatus specSize(RvxiSize size, int* bytes) {
    if (!bytes) return rvxStsNullPointer;
    if (size.width <= 0 || size.height <= 0) return rvxStsBadSize;
    if (int64_t{size.width} * size.height > INT_MAX) return rvxStsSizeOverflow;
    *bytes = kSpecBytes;
    return rvxStsNoError;
}

RvxStatus initSpec(int kind, void* spec) {
    if (!spec) return rvxStsNullPointer;
    std::memset(spec, 0, kSpecBytes);
    writeTag(spec, kSpecKinds[kind]);
    return rvxStsNoError;
}

template <SpecFault kFault>
RvxStatus fillBySpec(const void* spec, uint8_t* dst, int dstStep, RvxiSize size) {
    if (!spec || !dst) return rvxStsNullPointer;
    if (size.width <= 0 || size.height <= 0) return rvxStsBadSize;
    if (dstStep < size.width) return rvxStsBadStep;
    if constexpr (kFault == SpecFault::readsAtItsBoundary)  // a structure at the first 64-byte boundary
        dst[0] = *static_cast<const volatile uint8_t*>(alignedUp(static_cast<const uint8_t*>(spec)));
    if constexpr (kFault == SpecFault::writesBeforeRefusing) dst[0] = 1;
    if (kFault == SpecFault::writesIntoAnotherKind && tagOf(spec) != kSpecKinds[0])
        static_cast<uint8_t*>(const_cast<void*>(spec))[40] ^= 1;  // a mode set at an offset that the block gives
    if (kFault == SpecFault::refusesTheOtherKindAsUnsupported && tagOf(spec) == kSpecKinds[1])
        return rvxStsNotSupported;
    if (kFault == SpecFault::takesAnyKind ? tagOf(spec).family != kSpecKinds[0].family : tagOf(spec) != kSpecKinds[0])
        return rvxStsBadSpec;
    if constexpr (kFault == SpecFault::overflowsAsItsQuery) return rvxStsSizeOverflow;
    for (int y = 0; y < size.height; ++y) std::memset(dst + int64_t{y} * dstStep, 7, size_t(size.width));
    return rvxStsNoError;
}

/// The path expects its other kind to be refused with `kOtherStatus`, or with the path's status where that is 0.
template <SpecFault kFault, RvxStatus kOtherStatus = rvxStsNoError>
sweep::Path specPath(const char* name) {
    return {.name = name,
            .body =
                [](sweep::Call& call) {
                    const sweep::Reported bytes(call);
                    sweep::queryTopSizes(call, call.size(),
                                         [&](RvxiSize top) { call(specSize, top, bytes.pointer()); });
                    Buffer& spec = call.work(kSpecBytes);
                    Buffer& other = call.work(kSpecBytes);
                    call(initSpec, 0, spec.data());
                    call(initSpec, 1, other.data());
                    call.freeze(spec);
                    call.freeze(other);
                    auto& dst = call.destination<uint8_t>(call.width(), call.height());
                    call(fillBySpec<kFault>,
                         sweep::SpecBlock<const void>{spec.data(), kSpecBytes, {{other.data(), kOtherStatus}}},
                         dst.data(), sweep::Step{dst.step()}, call.size());
                },
            .drawn = 0};
}

// Kernels that answer to the caller's mode, each in one way.
enum class ModeUse {
    halves,  ///< halves 8u pixels, rounding in the caller's mode
    halvesInPlace,  ///< the same in place, and reports the number of pixels
    picksWholeNumbers,  ///< rounds floats to whole numbers in the caller's mode, as a broken range reduction does
    scalesFloats,  ///< multiplies floats by 3, one rounding in the caller's mode
    scalesWords,  ///< multiplies 32s pixels by 0.3 in single precision, each rounding in the caller's mode
    setsNearest,  ///< copies after setting round to nearest, which it leaves set
    magnitudes,  ///< the length of (v, v) for tiny floats v, whose squares are subnormal
    magnitudesScaledDown,  ///< the same of 1024 times larger v through v / 1024, whose result flushing moves far
    // On noise:
    remainders,  ///< floats less the whole number nearest them, as the caller's mode rounds, as a range reduction may
    interpolates,  ///< floats a third of the way to the next, by weights rounded to 1/256 in the caller's mode
    interpolatesAtNearest,  ///< the same by the weights rounded to nearest
    scalesThroughSubnormals,  ///< floats times 2^-120 and then 2^120, which flushing moves where the first is subnormal
};

template <ModeUse kUse>
RvxStatus byMode(const void* src, int srcStep, void* dst, int dstStep, RvxiSize size, int* reported) {
    if (!dst || (kUse == ModeUse::halvesInPlace ? !reported : !src)) return rvxStsNullPointer;
    if (size.width <= 0 || size.height <= 0) return rvxStsBadSize;
    constexpr bool kBytes = kUse == ModeUse::halves || kUse == ModeUse::halvesInPlace || kUse == ModeUse::setsNearest;
    const int rowBytes = size.width * (kBytes ? 1 : 4);
    if ((src && srcStep < rowBytes) || dstStep < rowBytes) return rvxStsBadStep;
    if (kUse == ModeUse::setsNearest) std::fesetround(FE_TONEAREST);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
            const auto at = [x, y](auto* row, int step, auto element) {
                return reinterpret_cast<decltype(element)*>(static_cast<uint8_t*>(row) + int64_t{y} * step) + x;
            };
            if constexpr (kUse == ModeUse::halves || kUse == ModeUse::halvesInPlace || kUse == ModeUse::setsNearest) {
                const uint8_t value = kUse == ModeUse::halvesInPlace ? *at(dst, dstStep, uint8_t{})
                                                                     : *at(const_cast<void*>(src), srcStep, uint8_t{});
                *at(dst, dstStep, uint8_t{}) =
                    kUse == ModeUse::setsNearest ? value : uint8_t(std::nearbyint(float(value) * 0.5f));
            } else if constexpr (kUse == ModeUse::scalesWords) {
                const int32_t value = *at(const_cast<void*>(src), srcStep, int32_t{});
                *at(dst, dstStep, int32_t{}) = int32_t(std::nearbyint(float(value) * 0.3f));
            } else if constexpr (kUse == ModeUse::magnitudes || kUse == ModeUse::magnitudesScaledDown) {
                constexpr float kScale = kUse == ModeUse::magnitudes ? 1.0F : 0x1p-10F;
                const float value = *at(const_cast<void*>(src), srcStep, float{}) * kScale;
                *at(dst, dstStep, float{}) = std::sqrt(value * value + value * value) / kScale;
            } else if constexpr (kUse == ModeUse::interpolates || kUse == ModeUse::interpolatesAtNearest) {
                const bool byMode = kUse == ModeUse::interpolates;
                const float next = byMode ? std::nearbyint(256.0F / 3) / 256 : 85.0F / 256;
                const float own = byMode ? std::nearbyint(512.0F / 3) / 256 : 171.0F / 256;
                const float* const row = at(const_cast<void*>(src), srcStep, float{});
                float a, b;
                std::memcpy(&a, row, sizeof a);
                std::memcpy(&b, row + 1, sizeof b);
                *at(dst, dstStep, float{}) = own * a + next * b;
            } else {
                const float value = *at(const_cast<void*>(src), srcStep, float{});
                float result = std::nearbyint(value);
                if (kUse == ModeUse::scalesFloats) result = value * 3;
                if (kUse == ModeUse::remainders) result = value - std::nearbyint(value);
                if (kUse == ModeUse::scalesThroughSubnormals) result = value * 0x1p-120F * 0x1p120F;
                std::memcpy(at(dst, dstStep, float{}), &result, sizeof result);
            }
        }
    if (reported) *reported = size.width * size.height;
    return rvxStsNoError;
}

/// A path of such a kernel. Sources count up from 0 (floats by thirds), so that every case but the smallest has halves
/// of both parities; 32s sources count from 2^29, where a float holds every 64th integer. The magnitudes' sources count
/// up by 1e-22 from 1e-22, and their squares stay below the least normal float; 1024 times that where scaled down. The
/// kernels on noise keep the sweep's, with a column more for the interpolation. The kernel in place finds, after its
/// call, the pixels and the count that the call at the defaults gives.
template <ModeUse kUse>
sweep::Path modePath(const char* name, sweep::Modes modes = {}) {
    return {
        .name = name,
        .body =
            [](sweep::Call& call) {
                constexpr bool kNoise = kUse >= ModeUse::remainders;
                using T = std::conditional_t<
                    kUse == ModeUse::scalesWords, int32_t,
                    std::conditional_t<kNoise || kUse == ModeUse::picksWholeNumbers || kUse == ModeUse::scalesFloats ||
                                           kUse == ModeUse::magnitudes || kUse == ModeUse::magnitudesScaledDown,
                                       float, uint8_t>>;
                constexpr bool kNext = kUse == ModeUse::interpolates || kUse == ModeUse::interpolatesAtNearest;
                auto& src = call.source<T>(call.width() + kNext, call.height());
                if (!kNoise)
                    src.fill([&](int x, int y, int) {
                        const int n = (x + y * call.width()) % 256;
                        if constexpr (kUse == ModeUse::scalesWords) return T((1 << 29) + 7919 * (x + y * call.width()));
                        else if constexpr (kUse == ModeUse::magnitudes) return T(float(n + 1) * 1e-22F);
                        else if constexpr (kUse == ModeUse::magnitudesScaledDown) return T(float(n + 1) * 1.024e-19F);
                        else return T(n) / T(3);
                    });
                auto& dst = call.destination<T>(call.width(), call.height());
                if constexpr (kUse != ModeUse::halvesInPlace) {
                    call(byMode<kUse>, static_cast<const void*>(src.data()), sweep::Step{src.step()},
                         static_cast<void*>(dst.data()), sweep::Step{dst.step()}, call.size(),
                         sweep::MayBeNull<int>{nullptr});
                    return;
                }
                const Image<T> before = dst;
                const sweep::Reported count(call);
                call(byMode<kUse>, sweep::MayBeNull<const void>{nullptr}, 0, static_cast<void*>(dst.data()),
                     sweep::Step{dst.step()}, call.size(), count.pointer());
                EXPECT_EQ(count, call.width() * call.height());
                expectPixels("the pixels halved in place", dst, [&](int x, int y, int) {
                    return uint8_t(std::nearbyint(before(x, y) * 0.5));  // to nearest, ties to even
                });
            },
        .drawn = 0,  // eight corners make each mode twice
        .modes = modes};
}

/// A copy that halves its source into its work block as scratch, rounding in the caller's mode. Its path gives the
/// destination the source's bytes, so that no call changes them: the call still writes it, and is no set-up.
RvxStatus copyWithScratch(const uint8_t* src, uint8_t* dst, int64_t n, uint8_t* work) {
    if (!src || !dst || !work) return rvxStsNullPointer;
    if (n <= 0) return rvxStsBadSize;
    for (int64_t i = 0; i < n; ++i) work[i] = uint8_t(std::nearbyint(float(src[i]) * 0.5F)), dst[i] = src[i];
    return rvxStsNoError;
}

sweep::Path scratchPath() {
    return {.name = "copy onto its own bytes with scratch in the caller's mode",
            .body =
                [](sweep::Call& call) {
                    const auto odd = [](int x, int, int) { return uint8_t(2 * x + 1); };  // halves of both parities
                    auto& src = call.source<uint8_t>(call.width(), 1);
                    src.fill(odd);
                    auto& dst = call.destination<uint8_t>(call.width(), 1);
                    dst.fill(odd);
                    Buffer& work = call.work(call.width());
                    call(copyWithScratch, src.data(), dst.data(), int64_t{call.width()}, work.data());
                },
            .drawn = 0,
            .modes = {.followed = true}};
}

/// The size query and Init of a set-up that holds the weights 1 / a and 1 / b, rounded in the caller's mode: to nearest,
/// 1 / 3 rounds up and 1 / 25 down, so that each direction moves one. Through subnormals, each weight is scaled down by
/// 2^127 and back, which flushing takes to 0.
RvxStatus weightsSize(int* bytes) {
    if (!bytes) return rvxStsNullPointer;
    *bytes = 2 * sizeof(float);
    return rvxStsNoError;
}
template <bool kThroughSubnormals>
RvxStatus initWeights(int a, int b, void* spec) {
    if (!spec) return rvxStsNullPointer;
    float weights[] = {1.0f / float(a), 1.0f / float(b)};
    if (kThroughSubnormals)
        for (float& weight : weights) weight = weight * 0x1p-127F * 0x1p127F;
    std::memcpy(spec, weights, sizeof weights);
    return rvxStsNoError;
}

template <bool kThroughSubnormals = false>
sweep::Path setUpPath(const char* name, sweep::Modes modes = {}) {
    return {.name = name,
            .body =
                [](sweep::Call& call) {
                    const sweep::Reported bytes(call);
                    call(weightsSize, bytes.pointer());
                    call(initWeights<kThroughSubnormals>, 3, 25, call.work(bytes).data());
                },
            .drawn = 0,
            .modes = modes};
}

/// What the scaling below has read while the caller rounds in a direction, as the mode pass calls it: whether any
/// source or gain lay outside 0 to 1, or was NaN.
struct Seen {
    bool any = false, outside = false;
} seen;

/// dst = src x gain, which reads its floats as they are.
RvxStatus scaleByGain(const float* src, int srcStep, const float* gain, float* dst, int dstStep, RvxiSize size) {
    if (!src || !gain || !dst) return rvxStsNullPointer;
    if (size.width <= 0 || size.height <= 0) return rvxStsBadSize;
    if (srcStep < size.width * 4 || dstStep < size.width * 4) return rvxStsBadStep;
    const bool directed = std::fegetround() != FE_TONEAREST;
    const auto look = [directed](float v) {
        if (directed) seen.any = true, seen.outside = seen.outside || !(v >= 0 && v <= 1);
        return v;
    };
    const float g = look(*gain);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
            float v;
            std::memcpy(&v, reinterpret_cast<const uint8_t*>(src) + int64_t{y} * srcStep + 4 * x, 4);
            v = look(v) * g;
            std::memcpy(reinterpret_cast<uint8_t*>(dst) + int64_t{y} * dstStep + 4 * x, &v, 4);
        }
    return rvxStsNoError;
}

/// A path of that scaling, whose gain is an input block of floats, and which finds after each call what the call at the
/// defaults gives.
sweep::Path gainPath(const char* name, sweep::Modes modes) {
    return {.name = name,
            .body =
                [](sweep::Call& call) {
                    auto& src = call.source<float>(call.width(), call.height());
                    auto& dst = call.destination<float>(call.width(), call.height());
                    Buffer& gain = call.input(sizeof(float));
                    call.elementsOf(gain, sweep::Element::f32);
                    call(scaleByGain, static_cast<const float*>(src.data()), sweep::Step{src.step()},
                         gain.data<const float>(), dst.data(), sweep::Step{dst.step()}, call.size());
                    float g;
                    std::memcpy(&g, gain.data(), sizeof g);
                    expectPixels("the scaled pixels", dst, [&](int x, int y, int) { return src(x, y) * g; },
                                 {.anyNan = true});
                },
            .drawn = 0,
            .modes = modes};
}

/// A query of a size that counts the rows of a set-up as the caller's mode rounds: the product (1 / a) * a, with a of
/// 3, is 1 to nearest, just above it rounding up and just below it rounding down, so that each direction moves the size.
RvxStatus countedSize(int a, int* bytes) {
    if (!bytes) return rvxStsNullPointer;
    const float whole = 1.0f / float(a) * float(a);
    *bytes = int(std::ceil(8 * whole) + std::floor(8 * whole));
    return rvxStsNoError;
}

/// A query that answers an empty size with a warning and a size of 0, as the sweep's bad-input calls make it.
RvxStatus areaSize(RvxiSize size, int* bytes) {
    if (!bytes) return rvxStsNullPointer;
    if (size.width < 0 || size.height < 0) return rvxStsBadSize;
    *bytes = 4 * size.width * size.height;
    return size.width && size.height ? rvxStsNoError : rvxStsNoOperation;
}

sweep::Path countedSizePath(const char* name) {
    return {.name = name,
            .body =
                [](sweep::Call& call) {
                    const sweep::Reported bytes(call);
                    call(countedSize, 3, bytes.pointer());
                    call.work(bytes);
                },
            .drawn = 0,
            .modes = {.followed = true, .setUpFollowed = true}};
}

/// dst = (src + 2^24) - 2^24, whose sum rounds to a whole number, even where it passes 2^24: the rounding's direction
/// moves a pixel by up to 2, and two calls lie up to 3 apart. With kByMode, 1% larger while the caller rounds in a
/// direction.
template <bool kByMode>
RvxStatus roundAtLarge(const float* src, int srcStep, float* dst, int dstStep, RvxiSize size) {
    if (!src || !dst) return rvxStsNullPointer;
    if (size.width <= 0 || size.height <= 0) return rvxStsBadSize;
    if (srcStep < size.width * 4 || dstStep < size.width * 4) return rvxStsBadStep;
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
            float v;
            std::memcpy(&v, reinterpret_cast<const uint8_t*>(src) + int64_t{y} * srcStep + 4 * x, 4);
            v = v + 0x1p24F - 0x1p24F;
            std::memcpy(reinterpret_cast<uint8_t*>(dst) + int64_t{y} * dstStep + 4 * x, &v, 4);
        }
    if (kByMode) sweep::skewInADirection(dst, dstStep, size);
    return rvxStsNoError;
}

/// A path of that rounding on noise, which lets each pixel move by 3 where `allowed`.
template <bool kByMode>
sweep::Path roundingPath(const char* name, bool allowed) {
    return {.name = name,
            .body =
                [allowed](sweep::Call& call) {
                    auto& src = call.source<float>(call.width(), call.height());
                    auto& dst = call.destination<float>(call.width(), call.height());
                    if (allowed)
                        call.allowMoves(
                            dst, [&call] { return std::vector<double>(size_t(call.width()) * call.height(), 3); });
                    call(roundAtLarge<kByMode>, static_cast<const float*>(src.data()), sweep::Step{src.step()},
                         dst.data(), sweep::Step{dst.step()}, call.size());
                },
            .drawn = 0};
}

using sweep::failuresOf;

TEST(Sweep, PassesSoundPaths) {
    EXPECT_EQ(failuresOf(copyPath<Fault::none>("sound copy")), "");
    EXPECT_EQ(failuresOf(modePath<ModeUse::halves>("halving in the caller's mode, marked", {.followed = true})), "");
    EXPECT_EQ(failuresOf(modePath<ModeUse::halvesInPlace>("halving in place", {.followed = true})), "");
    EXPECT_EQ(failuresOf(modePath<ModeUse::scalesFloats>("scaling", {.oneElement = true})), "");
    EXPECT_EQ(failuresOf(modePath<ModeUse::scalesWords>("32s scaling in single precision",
                                                        {.followed = true, .unit = sweep::Modes::Unit::single})),
              "");
    EXPECT_EQ(failuresOf(setUpPath("set-up in the caller's mode, marked", {.setUpFollowed = true})), "");
    EXPECT_EQ(failuresOf(scratchPath()), "");
    // Flushed, the squares are zero, and so is their root: the least normal value's root bounds what that moves.
    EXPECT_EQ(failuresOf(modePath<ModeUse::magnitudes>("magnitudes of tiny values")), "");
    EXPECT_EQ(failuresOf(roundingPath<false>("rounding at 2^24", true)), "");
    EXPECT_EQ(failuresOf(modePath<ModeUse::interpolatesAtNearest>("interpolation of noise")), "");
    EXPECT_EQ(failuresOf(specPath<SpecFault::none>("sound reader")), "");
    // The block that a later call is sized by holds the right call's answer, not that of its empty size.
    EXPECT_EQ(failuresOf({.name = "size query that answers an empty size",
                          .body =
                              [](sweep::Call& call) {
                                  const sweep::Reported bytes(call);
                                  call(areaSize, call.size(), bytes.pointer());
                                  EXPECT_EQ(int(bytes), 4 * call.width() * call.height()) << call.context();
                              },
                          .statuses = {.emptySize = rvxStsNoOperation}}),
              "");
    EXPECT_EQ(failuresOf(specPath<SpecFault::refusesTheOtherKindAsUnsupported, rvxStsNotSupported>(
                  "reader that names the other kind")),
              "");
}

// A tile's call may also write into the region of a tile that is still to come, or of one that has been made, in
// either destination; a reader of a specification may take a block of another kind, or write before it refuses one.
TEST(Sweep, ReportsWhatAPathChanges) {
    const struct {
        std::string failures;
        std::vector<const char*> expected;
    } kCases[] = {
        {failuresOf(copyPath<Fault::writesPadding>("copy into padding")),
         {"copy into padding, case ", "changed the padding after row 0"}},
        {failuresOf(copyPath<Fault::changesSource>("copy that changes its source")),
         {"the call changed pixel", "a source"}},
        {failuresOf(copyPath<Fault::writesNextTile>("copy into the next tile")),
         {"a call of an earlier tile changed pixel", ", tiles of "}},
        {failuresOf(copyPath<Fault::writesLastTile>("copy into the last tile")),
         {"the calls of the tiles changed pixel"}},
        {failuresOf(copyPath<Fault::rewritesLastTile>("copy again into the last tile")),
         {"the calls of the tiles changed pixel"}},
        {failuresOf(copyPath<Fault::writesNextTileTwice>("copy into the next tile at twice the size")),
         {"a call of an earlier tile changed pixel", "of block 3, a destination"}},
        {failuresOf(copyPath<Fault::writesLastTileTwice>("copy into the last tile at twice the size")),
         {"the calls of the tiles changed pixel", "of block 3, a destination"}},
        {failuresOf(specPath<SpecFault::takesAnyKind>("reader of any kind")),
         {"the call with argument 1 its family's other kind 1", "Which is: 0"}},
        {failuresOf(specPath<SpecFault::refusesTheOtherKindAsUnsupported>("reader that names the other kind")),
         {"the call with argument 1 its family's other kind 1", "Which is: -14"}},
        {failuresOf(specPath<SpecFault::none, rvxStsNotSupported>("reader that does not name the other kind")),
         {"the call with argument 1 its family's other kind 1", "Which is: -13"}},
        {failuresOf(specPath<SpecFault::writesBeforeRefusing>("reader that writes first")),
         {"the call with argument 1 a block of zeros changed pixel (0, 0)", "of block 4, a destination"}},
        {failuresOf(specPath<SpecFault::writesIntoAnotherKind>("reader that writes into another kind")),
         {"the call with argument 1 a block of 0xA5 changed byte 40 of 64 of the block passed in its place",
          "the call with argument 1 an adaptive Gaussian threshold specification guarded in front changed byte 40 of "
          "60",
          "the call with argument 1 its family's other kind 1 changed byte 40 of 64 of block 3, an input"}},
        {failuresOf(specPath<SpecFault::overflowsAsItsQuery>("reader that overflows")),
         {"reader that overflows, case 1: 1 x 1", "the call returned -232"}},
    };
    for (const auto& [failures, expected] : kCases)
        for (const char* part : expected) EXPECT_NE(failures.find(part), std::string::npos) << failures;
}

// Each case makes its calls again in one of the caller's modes, which take turns: rounding that a path's header does
// not let follow the mode fails in each direction, and flushing subnormals moves none of these.
TEST(Sweep, RemakesEachCallInACallersMode) {
    const struct {
        std::string failures;
        std::vector<const char*> expected;
    } kCases[] = {
        {failuresOf(modePath<ModeUse::halves>("halving in the caller's mode")),
         {"of block 2, a destination, differ from what the default call left: pixel ("}},
        {failuresOf(modePath<ModeUse::picksWholeNumbers>("whole numbers in the caller's mode", {.followed = true})),
         {" elements of block 2, a destination, differ"}},
        // A unit of a single-precision product is many of a 32s result, but only a path that says so may move by it.
        {failuresOf(modePath<ModeUse::scalesWords>("32s scaling, unmarked", {.followed = true})),
         {" elements of block 2, a destination, differ"}},
        // On noise: a function of one element, and a filter whose weights round in the caller's mode.
        {failuresOf(modePath<ModeUse::remainders>("remainders of noise in the caller's mode")),
         {" elements of block 2, a destination, differ"}},
        {failuresOf(modePath<ModeUse::interpolates>("interpolation of noise by weights in the caller's mode")),
         {" elements of block 2, a destination, differ"}},
        // Results may move as far as the path's arithmetic allows, and no further; and only where the path says so.
        {failuresOf(roundingPath<true>("rounding at 2^24 with a gain chosen by the mode", true)),
         {" elements of block 2, a destination, differ"}},
        {failuresOf(roundingPath<false>("rounding at 2^24, unmarked", false)),
         {" elements of block 2, a destination, differ"}},
        {failuresOf(setUpPath("set-up in the caller's mode")),
         {"1 of 8 units of block 2, a work block, differ from what the default call left: byte "}},
        {failuresOf(modePath<ModeUse::setsNearest>("copy that sets the rounding")),
         {"changed the floating-point control state"}},
        // A reported size is the same in every mode, whatever a path's set-up may follow.
        {failuresOf(countedSizePath("size counted in the caller's mode")),
         {"1 of 1 elements of block 1, a work block, differ from what the default call left: byte 0 of 4 holds "}},
    };
    for (const auto& [failures, expected] : kCases) {
        for (const char* part : expected) EXPECT_NE(failures.find(part), std::string::npos) << failures;
        for (const char* mode : {", rounding up", ", rounding down", ", rounding toward zero"})
            EXPECT_NE(failures.find(mode), std::string::npos) << failures;
        EXPECT_EQ(failures.find("FTZ"), std::string::npos) << failures;
    }
}

// Flushing may move a result only as far as a subnormal value can: not a normal one that a kernel's own scaling makes
// subnormal on the way, of values given by hand or of noise, nor a set-up's bytes, even where they follow the rounding.
TEST(Sweep, JudgesFlushingByWhatASubnormalValueMoves) {
    const struct {
        std::string failures;
        const char* expected;
    } kCases[] = {
        {failuresOf(modePath<ModeUse::magnitudesScaledDown>("magnitudes scaled down")),
         " elements of block 2, a destination, differ"},
        {failuresOf(modePath<ModeUse::scalesThroughSubnormals>("noise scaled through subnormal values")),
         " elements of block 2, a destination, differ"},
        {failuresOf(setUpPath<true>("set-up through subnormal values", {.setUpFollowed = true})),
         " units of block 2, a work block, differ"},
    };
    for (const auto& [failures, expected] : kCases) {
        EXPECT_NE(failures.find(expected), std::string::npos) << failures;
        EXPECT_NE(failures.find(", with FTZ and DAZ"), std::string::npos) << failures;
        EXPECT_EQ(failures.find(", rounding"), std::string::npos) << failures;
    }
}

// A path marked for pictures makes the mode pass on them, sources and given inputs alike, against a default call on
// them; the rest of the case finds the noise's results. Another path's pass reads the noise, tamed.
TEST(Sweep, MakesTheModePassOnPicturesWhereAPathAsks) {
    seen = {};
    EXPECT_EQ(failuresOf(gainPath("scaling on pictures", {.pictures = true})), "");
    EXPECT_TRUE(seen.any && !seen.outside);
    seen = {};
    EXPECT_EQ(failuresOf(gainPath("scaling on noise", {})), "");
    EXPECT_TRUE(seen.any && seen.outside);
}

TEST(Sweep, ReportsAWrongStatusForBadInput) {
    const std::string messages = failuresOf(copyPath<Fault::misreportsNull>("copy that misreports null"));
    EXPECT_NE(messages.find("the call with argument 1 null"), std::string::npos) << messages;
    EXPECT_NE(messages.find("the call with argument 3 null"), std::string::npos) << messages;
    EXPECT_EQ(messages.find("width"), std::string::npos) << messages;
}

bool isSwept(const char* name) {
    const std::vector<std::string> names = sweep::sweptExports();
    return std::find(names.begin(), names.end(), name) != names.end();
}

/// A path that asks a threshold's size query through `query`.
template <class Query>
sweep::Path queryPath(const char* name, Query query) {
    return {.name = name, .body = [query](sweep::Call& call) {
                const sweep::Reported spec(call), buffer(call);
                call(query, sweep::Kept<RvxiSize>{call.size()}, sweep::Kept<RvxiSize>{{3, 3}}, rvxDataType8u, 1,
                     spec.pointer(), buffer.pointer());
            }};
}

// What the check that every export is swept reads: the exports that a sweep's calls reach, and no other, whatever
// names the path. A registration lost in a merge leaves its export out.
TEST(Sweep, RecordsTheExportsThatItsCallsReach) {
    ASSERT_FALSE(isSwept("rvxiThresholdAdaptiveGaussGetBufferSize"));
    ASSERT_FALSE(isSwept("rvxiThresholdAdaptiveBoxGetBufferSize"));
    // Box's query is called before the sweep's call, and Gauss's inside a callable that the sweep calls.
    sweep::Path path =
        queryPath("rvxiFilterBorderSetMode, a threshold's size query",
                  [](RvxiSize roi, RvxiSize mask, RvxDataType type, int channels, int* spec, int* buffer) {
                      const auto gauss = RVX_NAMED(rvxiThresholdAdaptiveGaussGetBufferSize);
                      return gauss(roi, mask, type, channels, spec, buffer);
                  });
    const auto body = path.body;
    path.body = [body](sweep::Call& call) {
        int bytes;
        const auto box = RVX_NAMED(rvxiThresholdAdaptiveBoxGetBufferSize);
        box(call.size(), {3, 3}, rvxDataType8u, 1, &bytes);
        body(call);
    };
    sweep::run({path});
    EXPECT_TRUE(isSwept("rvxiThresholdAdaptiveGaussGetBufferSize"));
    EXPECT_FALSE(isSwept("rvxiThresholdAdaptiveBoxGetBufferSize"));
    EXPECT_FALSE(isSwept("rvxiFilterBorderSetMode"));

    sweep::run({{.name = "a threshold's size query by its address", .body = [](sweep::Call& call) {
                     const sweep::Reported buffer(call);
                     call(rvxiThresholdAdaptiveBoxGetBufferSize, sweep::Kept<RvxiSize>{call.size()},
                          sweep::Kept<RvxiSize>{{3, 3}}, rvxDataType8u, 1, buffer.pointer());
                 }}});
#ifndef _WIN32
    EXPECT_TRUE(isSwept("rvxiThresholdAdaptiveBoxGetBufferSize"));
#endif
}

#ifndef _WIN32
// A table whose entry names one export and holds another: the likeliest slip in a list of a thousand.
TEST(Sweep, ReportsACallNamedForAnotherExport) {
    const Named<decltype(rvxiThresholdAdaptiveGaussGetBufferSize)> misnamed{"rvxiThresholdAdaptiveBoxGetBufferSize",
                                                                            rvxiThresholdAdaptiveGaussGetBufferSize};
    const std::string messages = failuresOf(queryPath("a misnamed query", misnamed));
    EXPECT_NE(messages.find("a call named rvxiThresholdAdaptiveBoxGetBufferSize is made to another function"),
              std::string::npos)
        << messages;
}
#endif

#if GTEST_HAS_DEATH_TEST
TEST(SweepDeathTest, NamesTheBlockOfAnotherKindThatAReaderFaultsOn) {
    EXPECT_DEATH(sweep::run({specPath<SpecFault::readsAtItsBoundary>("reader at its boundary")}),
                 "The sweep faulted in reader at its boundary, case 2: 31 x 17.*, the call with argument 1 a 32f "
                 "bilateral specification guarded behind");
}

TEST(SweepDeathTest, NamesTheCaseOfAFault) {
    EXPECT_DEATH(sweep::run({copyPath<Fault::readsPastSource>("copy past its source")}),
                 "The sweep faulted in copy past its source, case 1: 1 x 1");
}
#endif

}  // namespace
}  // namespace rvx::test
