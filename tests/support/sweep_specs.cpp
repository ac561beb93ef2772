// The blocks of other kinds that replace a specification or state in the sweep's bad-input calls.
#include <rvxip/bilateral.h>
#include <rvxip/histogram.h>
#include <rvxip/threshold.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "base/spec_tag.h"
#include "support/random.h"
#include "support/sweep.h"

namespace rvx::test::sweep::detail {
namespace {

/// The smallest specifications of the library and one a little larger, which a reader that looks too far, or takes
/// fields before it knows the kind, reads past.
struct Foreign {
    const char* name;
    RvxStatus (*size)(int* bytes);
    RvxStatus (*init)(void* block);
};

constexpr Foreign kForeign[] = {
    {"a 32f bilateral specification",
     [](int* bytes) {
         int buffer = 0;
         return rvxiFilterBilateralBorderGetBufferSize(rvxBilateralGaussian, {10, 8}, 1, rvxDataType32f, 1,
                                                       rvxDistanceL1, bytes, &buffer);
     },
     [](void* block) {
         return rvxiFilterBilateralBorderInit(rvxBilateralGaussian, {10, 8}, 1, rvxDataType32f, 1, rvxDistanceL1, 400,
                                              2, static_cast<Rvx8u*>(block));
     }},
    {"an adaptive Gaussian threshold specification",
     [](int* bytes) {
         int buffer = 0;
         return rvxiThresholdAdaptiveGaussGetBufferSize({10, 8}, {5, 5}, rvxDataType8u, 1, bytes, &buffer);
     },
     [](void* block) {
         return rvxiThresholdAdaptiveGaussInit({10, 8}, {5, 5}, rvxDataType8u, 1, 1.2f,
                                               static_cast<RvxiThresholdAdaptiveSpec*>(block));
     }},
    {"an 8u histogram specification of 17 levels",
     [](int* bytes) {
         const int levels[] = {17};
         int buffer = 0;
         return rvxiHistogramGetBufferSize(rvxDataType8u, {10, 8}, levels, 1, 0, bytes, &buffer);
     },
     [](void* block) {
         const Rvx32f lower[] = {0}, upper[] = {256};
         const int levels[] = {17};
         return rvxiHistogramUniformInit(rvxDataType8u, lower, upper, levels, 1,
                                         static_cast<RvxiHistogramSpec*>(block));
     }},
};
constexpr int kForeignCount = int(std::size(kForeign));
constexpr int kOwnSubstitutes = 3;  // null, zeros and 0xA5

int bytesOf(const Foreign& foreign) {
    int bytes = 0;
    EXPECT_EQ(foreign.size(&bytes), rvxStsNoError) << foreign.name;
    return bytes;
}

/// Builds a foreign specification into a new block against an inaccessible page on the `guard` side.
const void* build(const Foreign& foreign, Guard guard, std::unique_ptr<Buffer>& spare) {
    spare = std::make_unique<Buffer>(bytesOf(foreign), guard);
    EXPECT_EQ(foreign.init(spare->data()), rvxStsNoError) << foreign.name;
    return spare->data();
}

/// The foreign specifications of a family other than that of `own`, which holds its own family's tag where any block
/// holds it: those of its own family are among its other kinds, where a path gives them.
std::vector<int> foreignTo(const void* own) {
    static const std::vector<uint32_t> families = [] {
        const uint64_t randomBefore = randomState;  // the sources of a case stay those of every tiling
        std::vector<uint32_t> tags;
        for (const Foreign& foreign : kForeign) {
            std::unique_ptr<Buffer> block;
            tags.push_back(tagOf(build(foreign, Guard::behind, block)).family);
        }
        randomState = randomBefore;
        return tags;
    }();
    std::vector<int> foreign;
    for (int i = 0; i < kForeignCount; ++i)
        if (families[i] != tagOf(own).family) foreign.push_back(i);
    return foreign;
}

}  // namespace

int specSubstitutes(const void* own, size_t others) {
    return kOwnSubstitutes + 2 * int(foreignTo(own).size()) + int(others);
}

const void* specSubstitute(const void* own, int64_t bytes, const std::vector<OtherKind>& others, int k,
                           std::unique_ptr<Buffer>& spare) {
    if (k == 0) return nullptr;
    if (k < kOwnSubstitutes) {
        EXPECT_GT(bytes, 0) << "a specification's reported size";
        spare = std::make_unique<Buffer>(std::max<int64_t>(bytes, 1));
        std::memset(spare->data(), k == 1 ? 0 : 0xA5, size_t(spare->size()));
        return spare->data();
    }
    const std::vector<int> foreign = foreignTo(own);
    const int f = k - kOwnSubstitutes;
    if (f < 2 * int(foreign.size()))
        return build(kForeign[foreign[f / 2]], f % 2 ? Guard::inFront : Guard::behind, spare);
    return others[size_t(f) - 2 * foreign.size()].block;
}

RvxStatus specSubstituteStatus(const void* own, const std::vector<OtherKind>& others, int k) {
    const int other = k - kOwnSubstitutes - 2 * int(foreignTo(own).size());
    return other >= 0 ? others[size_t(other)].status : rvxStsNoError;
}

std::string specSubstituteName(const void* own, int k) {
    if (k == 0) return "null";
    if (k < kOwnSubstitutes) return k == 1 ? "a block of zeros" : "a block of 0xA5";
    const std::vector<int> foreign = foreignTo(own);
    const int f = k - kOwnSubstitutes;
    if (f < 2 * int(foreign.size()))
        return std::string(kForeign[foreign[f / 2]].name) + (f % 2 ? " guarded in front" : " guarded behind");
    return "its family's other kind " + std::to_string(f - 2 * int(foreign.size()) + 1);
}

}  // namespace rvx::test::sweep::detail
