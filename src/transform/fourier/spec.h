// The one-dimensional specifications: what they hold, and how they are sized and built.
#pragma once

#include "base/carver.h"
#include "base/checks.h"
#include "transform/fourier/plan.h"

namespace rvx::fourier {

/// How a specification computes its complex transform.
enum class Method : uint8_t {
    plan,  ///< `plan`
    recursive,  ///< `plan` for each leaf, then `levels`
    bluestein  ///< a convolution with a chirp
};

/// How a real transform becomes a complex one.
enum class RealMethod : uint8_t {
    widened,  ///< zero imaginary parts
    paired,  ///< each two samples are one value
    realMix  ///< zero imaginary parts, and only half of each stage
};

/// What FFT and DFT specifications share, which is all that a transform reads.
struct Spec1D {
    int32_t tag;
    int32_t length;
    int32_t complexLength;
    int32_t hint;
    int32_t workSize;
    float scale[2];  ///< by Direction; 1 where the direction does not scale
    Method method;
    RealMethod realMethod;
    bool scalesHalfTransform;  ///< RealMethod::paired: the complex transform scales, not a later pass
    Plan plan;
    Plan levels;
    const Complex* realTw[2];  ///< by Direction: the twiddles of the split and the merge, from bin 1 on
    const Complex* chirp;
    const Complex* chirpSpec;
    const RvxDftSpec1D* innerSpec;
};

struct RvxFftSpec1D : Spec1D {
    int32_t order;
};

struct RvxDftSpec1D : Spec1D {
    Stage factors[kMaxStages];
};

/// By Domain.
inline constexpr int32_t kFftTags[] = {4, 6}, kDftTags[] = {13, 15};

/// From this length on an FFT's split twiddle is the product of a fine entry and a coarse one. The fine ones come
/// first.
inline constexpr int64_t kCoarseSplitLength = 1 << 19, kFineSplitEntries = 1024;
inline bool hasCoarseSplit(const Spec1D& spec) { return spec.scalesHalfTransform && spec.length >= kCoarseSplitLength; }

struct Sizes {
    int64_t spec = 0, init = 0, work = 0;

    /// Adds another block's sizes, each rounded up to the alignment.
    void add(const Sizes& other) {
        spec += aligned(other.spec), init += aligned(other.init), work += aligned(other.work);
    }
    /// With the room to align each block that is needed.
    Sizes withSlack() const { return {spec ? spec + 64 : 0, init ? init + 64 : 0, work ? work + 64 : 0}; }
    bool fit() const { return std::max({spec, init, work}) <= INT32_MAX; }
    void report(int* pSpec, int* pInit, int* pWork) const {
        *pSpec = int(spec), *pInit = int(init), *pWork = int(work);
    }

    static constexpr int64_t aligned(int64_t bytes) { return roundUp(bytes, 64); }
};

/// The first test of an order. Each domain has a lower limit besides, which is tested after the flag.
inline RvxStatus checkFftOrder(int order) { return require(order >= 0 && order <= 30, rvxStsBadFftOrder); }

inline RvxStatus checkFftFlag(int flag) {
    return require(
        flag == rvxFftDivFwdByN || flag == rvxFftDivInvByN || flag == rvxFftDivBySqrtN || flag == rvxFftNoDiv,
        rvxStsBadFftFlag);
}

/// Clears the shared part and sets its tag, lengths, hint and scales.
void startSpec(Spec1D& spec, int32_t tag, int64_t length, int flag, int hint);

/// Builds both real split tables, of `entries` values each, from root(k) = exp(-2 pi i k / length).
template <class Root>
void fillSplitTables(Spec1D& spec, Carver& tables, int64_t entries, Root&& root) {
    Complex* const forward = tables.take<Complex>(entries);
    Complex* const inverse = tables.take<Complex>(entries);
    for (int64_t k = 0; k < entries; ++k) {
        const Complex w = inverse[k] = root(k + 1);
        forward[k] = {0.5f * w.re, float(0.5 * w.im + 0.5)};
    }
    spec.realTw[int(Direction::forward)] = forward, spec.realTw[int(Direction::inverse)] = inverse;
}

// The queries check the order or length and the flag. The builders take arguments that their query has accepted, and
// blocks of the sizes that it gave, at any alignment.
RvxStatus fftSizes(Domain domain, int order, int flag, Sizes& sizes);
RvxFftSpec1D* buildFftSpec(Domain domain, int order, int flag, int hint, void* block, void* initBuffer);

/// For a positive length. The sizes may exceed 32 bits. After a bad flag or too great a length they hold what had been
/// counted.
RvxStatus dftSizes(Domain domain, int length, int flag, Sizes& sizes);
RvxDftSpec1D* buildDftSpec(Domain domain, int length, int flag, int hint, void* block, void* initBuffer);

}  // namespace rvx::fourier
