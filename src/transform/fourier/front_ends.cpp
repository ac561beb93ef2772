// The checked entries of the one-dimensional transforms.
#include <rvxcore.h>

#include "transform/fourier/rows.h"

namespace rvx {
using namespace fourier;

namespace {

// Null is tested first because the tag is read through the pointer. A specification of another
// kind or domain gives rvxStsBadSpec.
RvxStatus checkSpec(const Spec1D* spec, int32_t tag) {
    return spec ? require(spec->tag == tag, rvxStsBadSpec) : rvxStsNullPointer;
}

// The element type alone decides the domain, and with it which of the two tags must match: a
// complex specification handed to a float call fails before any row is read. The tag table
// separates FFT from DFT in the same way.
template <class T>
RvxStatus transform(const Spec1D* spec, const int32_t (&tags)[2], Direction direction, const T* src, T* dst,
                    void* buffer, SpectrumOrder order = SpectrumOrder::pack) {
    constexpr Domain kDomain = std::is_same_v<T, float> ? Domain::real : Domain::complex;
    RVX_CHECK(checkSpec(spec, tags[int(kDomain)]));
    RVX_CHECK(notNull(src, dst));
    // A null buffer is accepted where the specification needs no work area, as for the short FFTs.
    RVX_CHECK(require(buffer || spec->workSize == 0, rvxStsNullPointer));
    Complex* const work = static_cast<Complex*>(alignedUp(buffer));
    // There is a single row, so the steps are 0.
    if constexpr (kDomain == Domain::real) transformReal(*spec, direction, order, {src, 0}, {dst, 0}, 1, work);
    else transformComplex(*spec, direction, src, dst, work);
    return rvxStsNoError;
}

/// The block of a failed Init must not pass for a specification.
RvxStatus checkInit(RvxStatus query, const Sizes& sizes, void* block, const void* initBuffer) {
    // Stored ahead of the checks, so that each early return below leaves the zero in place. The
    // caller must have made sure that the block is not null.
    storeValue(static_cast<int32_t*>(alignedUp(block)), 0);
    RVX_CHECK(query);
    RVX_CHECK(require(sizes.fit(), rvxStsSizeOverflow));
    return require(initBuffer || sizes.init == 0, rvxStsNullPointer);
}

}  // namespace

// A negative or otherwise refused order is reported before a null pointer, and a bad flag or an
// order above the domain's limit after it. On failure none of the three sizes is written.
template <Domain D>
RvxStatus ownFftGetSize(int order, RvxFftFlag flag, RvxHint, int* pSpecSize, int* pInitSize, int* pWorkSize) {
    RVX_CHECK(checkFftOrder(order));
    RVX_CHECK(notNull(pSpecSize, pInitSize, pWorkSize));
    Sizes sizes;
    RVX_CHECK(fftSizes(D, order, flag, sizes));
    sizes.report(pSpecSize, pInitSize, pWorkSize);
    return rvxStsNoError;
}

// On success the caller gets a pointer into the block, already aligned, so the FFT entries use it
// as it is and the block must outlive it. On failure *ppSpec is left alone.
template <Domain D>
RvxStatus ownFftInit(RvxFftSpec1D** ppSpec, int order, RvxFftFlag flag, RvxHint hint, void* pBlock, void* pInitBuffer) {
    Sizes sizes;
    RVX_CHECK(notNull(ppSpec));
    // Queried with a fixed flag, so that just the order can fail here, before the block is
    // touched. The sizes do not depend on the flag; the caller's own is checked in checkInit, once
    // the block's old tag has been cleared.
    RVX_CHECK(fftSizes(D, order, rvxFftNoDiv, sizes));
    RVX_CHECK(notNull(pBlock));
    RVX_CHECK(checkInit(checkFftFlag(flag), sizes, pBlock, pInitBuffer));
    *ppSpec = buildFftSpec(D, order, flag, hint, pBlock, pInitBuffer);
    return rvxStsNoError;
}

// Reads the size from the finished specification and adds the room for alignment, which workSize
// leaves out.
template <Domain D>
RvxStatus ownFftGetWorkSize(const RvxFftSpec1D* pSpec, int* pSize) {
    RVX_CHECK(notNull(pSize));
    RVX_CHECK(checkSpec(pSpec, kFftTags[int(D)]));
    *pSize = int(Sizes{0, 0, pSpec->workSize}.withSlack().work);
    return rvxStsNoError;
}

// Unlike the FFT query, this one still writes the sizes after a failed dftSizes.
template <Domain D>
RvxStatus ownDftGetSize(int length, RvxFftFlag flag, RvxHint, int* pSpecSize, int* pInitSize, int* pWorkSize) {
    RVX_CHECK(notNull(pSpecSize, pInitSize, pWorkSize));
    RVX_CHECK(require(length >= 1, rvxStsBadSize));
    Sizes sizes;
    RvxStatus status = dftSizes(D, length, flag, sizes);
    // Sizes that do not fit an int cannot be reported, so those of length 1 take their place while
    // the status tells of the overflow.
    if (!sizes.fit()) status = rvxStsSizeOverflow, dftSizes(D, 1, flag, sizes);
    sizes.report(pSpecSize, pInitSize, pWorkSize);
    return status;
}

template <Domain D>
RvxStatus ownDftInit(int length, RvxFftFlag flag, RvxHint hint, RvxDftSpec1D* pSpec, void* pInitBuffer) {
    void* const block = pSpec;
    RVX_CHECK(notNull(block));
    RVX_CHECK(require(length >= 1, rvxStsBadSize));
    Sizes sizes;
    // checkInit takes the sizes by reference, so it sees what the query in the same call has
    // written. A length below 1 has returned by now with the block untouched.
    RVX_CHECK(checkInit(dftSizes(D, length, flag, sizes), sizes, block, pInitBuffer));
    buildDftSpec(D, length, flag, hint, block, pInitBuffer);
    return rvxStsNoError;
}

// A length up to 16 still has its specification and rows checked, then returns success with the
// destination unwritten.
template <Direction Dir>
RvxStatus ownDftMix16_32fc(const Rvx32fc* pSrc, Rvx32fc* pDst, const RvxDftSpec1D* pSpec, void* pBuffer) {
    const Spec1D* const spec = alignedUp(pSpec);
    RVX_CHECK(checkSpec(spec, kDftTags[int(Domain::complex)]));
    RVX_CHECK(notNull(pSrc, pDst));
    if (spec->length <= 16) return rvxStsNoError;
    // Kept in a variable because pBuffer is overwritten next, and the release below must know
    // whose memory it is: a caller's buffer is not freed.
    const bool allocates = !pBuffer && spec->workSize > 0;
    if (allocates) RVX_CHECK(require((pBuffer = rvxMalloc(spec->workSize)), rvxStsNoMemory));
    // The status is held back so that the allocation is released whether or not the transform
    // succeeds.
    const RvxStatus status = transform(spec, kDftTags, Dir, pSrc, pDst, pBuffer);
    if (allocates) rvxFree(pBuffer);
    return status;
}

// The header only declares these templates, so other sources link against the instantiations
// listed here. Writing the type with decltype saves repeating each signature; a further domain or
// direction needs its own line.
template decltype(ownFftGetSize<Domain::complex>) ownFftGetSize<Domain::complex>;
template decltype(ownFftGetSize<Domain::real>) ownFftGetSize<Domain::real>;
template decltype(ownFftInit<Domain::complex>) ownFftInit<Domain::complex>;
template decltype(ownFftInit<Domain::real>) ownFftInit<Domain::real>;
template decltype(ownFftGetWorkSize<Domain::complex>) ownFftGetWorkSize<Domain::complex>;
template decltype(ownFftGetWorkSize<Domain::real>) ownFftGetWorkSize<Domain::real>;
template decltype(ownDftGetSize<Domain::complex>) ownDftGetSize<Domain::complex>;
template decltype(ownDftGetSize<Domain::real>) ownDftGetSize<Domain::real>;
template decltype(ownDftInit<Domain::complex>) ownDftInit<Domain::complex>;
template decltype(ownDftInit<Domain::real>) ownDftInit<Domain::real>;
template decltype(ownDftMix16_32fc<Direction::forward>) ownDftMix16_32fc<Direction::forward>;
template decltype(ownDftMix16_32fc<Direction::inverse>) ownDftMix16_32fc<Direction::inverse>;

// The eight plain FFT and DFT entries add just a tag table, a direction and perhaps an order to
// the shared function, which does all the checking.
RvxStatus ownFftFwd_CToC_32fc(const Rvx32fc* pSrc, Rvx32fc* pDst, const RvxFftSpec1D* pSpec, void* pBuffer) {
    return transform(pSpec, kFftTags, Direction::forward, pSrc, pDst, pBuffer);
}

RvxStatus ownFftInv_CToC_32fc(const Rvx32fc* pSrc, Rvx32fc* pDst, const RvxFftSpec1D* pSpec, void* pBuffer) {
    return transform(pSpec, kFftTags, Direction::inverse, pSrc, pDst, pBuffer);
}

RvxStatus ownFftFwd_RToPack_32f(const float* pSrc, float* pDst, const RvxFftSpec1D* pSpec, void* pBuffer) {
    return transform(pSpec, kFftTags, Direction::forward, pSrc, pDst, pBuffer);
}

RvxStatus ownFftInv_PackToR_32f(const float* pSrc, float* pDst, const RvxFftSpec1D* pSpec, void* pBuffer) {
    return transform(pSpec, kFftTags, Direction::inverse, pSrc, pDst, pBuffer);
}

// Perm order matters for even lengths alone, where it moves the real last bin next to bin 0.
RvxStatus ownFftFwdRealCore_32f(const float* pSrc, float* pDst, const RvxFftSpec1D* pSpec, void* pBuffer) {
    return transform(pSpec, kFftTags, Direction::forward, pSrc, pDst, pBuffer, SpectrumOrder::perm);
}

RvxStatus ownFftInvRealCore_32f(const float* pSrc, float* pDst, const RvxFftSpec1D* pSpec, void* pBuffer) {
    return transform(pSpec, kFftTags, Direction::inverse, pSrc, pDst, pBuffer, SpectrumOrder::perm);
}

// pFactors may be null, which means no factors, so it is left out of the null check. The spectrum
// must have as many values as the transform, and pSrcDst room for all of them even if fewer are
// used.
RvxStatus ownFftConvolve_32fc(Rvx32fc* pSrcDst, int64_t used, const Rvx32fc* pFactors, const Rvx32fc* pSpectrum,
                              const RvxFftSpec1D* pSpec, void* pBuffer) {
    RVX_CHECK(checkSpec(pSpec, kFftTags[int(Domain::complex)]));
    RVX_CHECK(notNull(pSrcDst, pSpectrum));
    RVX_CHECK(require(pBuffer || pSpec->workSize == 0, rvxStsNullPointer));
    // used = 0 is allowed, and so is the full length; anything beyond would read past the
    // transform.
    RVX_CHECK(require(used >= 0 && used <= pSpec->length, rvxStsBadSize));
    convolveCyclic(*pSpec, pSrcDst, used, pFactors, pSpectrum, static_cast<Complex*>(alignedUp(pBuffer)));
    return rvxStsNoError;
}

// Callers hold the address of their block, which may have any alignment, so each DFT entry finds
// the specification again by the same rounding up that Init used.
RvxStatus ownDftFwd_CToC_32fc(const Rvx32fc* pSrc, Rvx32fc* pDst, const RvxDftSpec1D* pSpec, void* pBuffer) {
    return transform(alignedUp(pSpec), kDftTags, Direction::forward, pSrc, pDst, pBuffer);
}

RvxStatus ownDftInv_CToC_32fc(const Rvx32fc* pSrc, Rvx32fc* pDst, const RvxDftSpec1D* pSpec, void* pBuffer) {
    return transform(alignedUp(pSpec), kDftTags, Direction::inverse, pSrc, pDst, pBuffer);
}

RvxStatus ownDftFwd_RToPack_32f(const float* pSrc, float* pDst, const RvxDftSpec1D* pSpec, void* pBuffer) {
    return transform(alignedUp(pSpec), kDftTags, Direction::forward, pSrc, pDst, pBuffer);
}

RvxStatus ownDftInv_PackToR_32f(const float* pSrc, float* pDst, const RvxDftSpec1D* pSpec, void* pBuffer) {
    return transform(alignedUp(pSpec), kDftTags, Direction::inverse, pSrc, pDst, pBuffer);
}

}  // namespace rvx
