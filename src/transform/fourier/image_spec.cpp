/*
 * Works out the memory a two-dimensional FFT or DFT needs and builds its specification inside one
 * block from the caller. Query and initialisation both go through the same list of axes, so the
 * bytes carved while building match those reported before. The block starts with a header,
 * followed by one specification per distinct axis, to which the header points. Its tag is cleared
 * first and set last, so an initialisation that stops in between leaves nothing the transforms
 * would accept. The exports at the end merely choose kind and domain.
 */
#include "transform/fourier/image_spec.h"

#include "frame/export.h"

namespace rvx::fourier {
namespace {

/// The distinct one-dimensional specifications of an image transform, and their sizes.
struct Axes {
    struct Axis {
        Domain domain;
        // The order for an FFT, the length for a DFT.
        int extent;
        Sizes sizes;
    };
    /// The rows, then the columns of the rows' domain if they differ, then a real image's complex columns.
    Axis list[3];
    int count = 0;  ///< those before the first whose query failed
    RvxStatus status = rvxStsNoError;  ///< of that query
    Sizes total;  ///< without the room for alignment

    // Once a query fails, the remaining ones are skipped and the totals keep what was counted so
    // far. A complex 256 x 256 image ends with one entry, a real one with two and a real 256 x 128
    // image with three.
    Axes(Kind kind, Domain domain, int x, int y, int flag) : total{headerBytes(kind)} {
        const bool real = domain == Domain::real;
        const auto add = [&](Domain axisDomain, int extent, int64_t bytesPerElement) {
            if (status != rvxStsNoError) return;
            Sizes sizes;
            status = (kind == Kind::fft ? fftSizes : dftSizes)(axisDomain, extent, flag, sizes);
            // Also guards the shift below, which needs an order that the query has accepted.
            if (status != rvxStsNoError) return;
            // The buffer holds the rows or columns under way in front of the one-dimensional work area.
            total.work = std::max(total.work,
                                  sizes.work + bytesPerElement * (kind == Kind::fft ? int64_t{1} << extent : extent));
            // Comes after the work size is raised: columns that share the rows' specification can
            // still need more buffer per element than the rows do.
            if (count == 1 && axisDomain == domain && extent == x) return;
            list[count++] = {axisDomain, extent, sizes};
            total.add({sizes.spec, sizes.init, 0});
        };
        // For a real image 16 bytes per element are four floats, enough for four colour planes of
        // a row. Complex rows go straight from source to destination and need none.
        add(domain, x, real ? 16 : 0);
        if (real) add(Domain::real, y, 16);
        add(Domain::complex, y, 64);
    }

    static int64_t headerBytes(Kind kind) { return kind == Kind::fft ? 128 : 64; }
    Sizes reported() const { return Sizes{total.spec, total.init, Sizes::aligned(total.work)}.withSlack(); }
};

}  // namespace

RvxStatus getImageSizes(Kind kind, Domain domain, int x, int y, RvxFftFlag flag, int* pSpecSize, int* pInitSize,
                        int* pBufferSize) {
    RVX_CHECK(notNull(pSpecSize, pInitSize, pBufferSize));
    if (kind == Kind::dft) RVX_CHECK(notEmpty({x, y}));
    const Axes axes(kind, domain, x, y, flag);
    const RvxStatus status =
        axes.status != rvxStsNoError ? axes.status : require(axes.reported().fit(), rvxStsSizeOverflow);
    if (status == rvxStsNoError) {
        // A failed FFT query writes nothing. A failed DFT query still writes the first two sizes:
        // the header plus the axes counted before the failure, or the header alone after an
        // overflow.
        axes.reported().report(pSpecSize, pInitSize, pBufferSize);
    } else if (kind == Kind::dft) {
        const Sizes counted =
            status != rvxStsSizeOverflow && axes.total.fit() ? axes.total : Sizes{Axes::headerBytes(kind)};
        *pSpecSize = int(counted.spec), *pInitSize = int(counted.init);
    }
    return status;
}

RvxStatus initImageSpec(Kind kind, Domain domain, int x, int y, RvxFftFlag flag, RvxHint hint, void* pSpec,
                        void* pInitBuffer) {
    static_assert(sizeof(ImageSpec) <= 64);
    // The orders come before the null check, and x before y; for a DFT the null check comes first.
    if (kind == Kind::fft) RVX_CHECK(checkFftOrder(x) ?: checkFftOrder(y));
    RVX_CHECK(notNull(pSpec));
    if (kind == Kind::dft) RVX_CHECK(notEmpty({x, y}));
    Carver blocks(pSpec);
    ImageSpec& spec = *reinterpret_cast<ImageSpec*>(blocks.take<char>(Axes::headerBytes(kind)));
    spec = {{}, x, y, hint, 0, nullptr, nullptr, nullptr};
    // Must follow the header's assignment, since the tag may share bytes with its reserved field.
    writeTag(pSpec, {});

    // A caller whose size query failed has no block of a known size, so nothing is built before all checks have passed.
    const Axes axes(kind, domain, x, y, flag);
    // An overflow is reported first, then a missing init buffer, and last the failure of an axis
    // query.
    RVX_CHECK(require(axes.status != rvxStsNoError || axes.reported().fit(), rvxStsSizeOverflow));
    RVX_CHECK(require(pInitBuffer || axes.total.init == 0, rvxStsNullPointer));
    RVX_CHECK(axes.status);

    const Spec1D* built[3] = {};
    for (int i = 0; i < axes.count; ++i) {
        const auto [axisDomain, extent, sizes] = axes.list[i];
        // Each specification gets just the bytes its own query asked for, in list order. The init
        // buffer is reused from one axis to the next.
        void* const block = blocks.take<char>(sizes.spec);
        if (kind == Kind::fft) built[i] = buildFftSpec(axisDomain, extent, flag, hint, block, pInitBuffer);
        else built[i] = buildDftSpec(axisDomain, extent, flag, hint, block, pInitBuffer);
    }
    spec.workSize = int32_t(axes.total.work);
    // The complex columns are the last entry and the real columns the one before. With equal
    // extents the real columns fall on entry 0, and for a complex image with equal extents rows
    // and columns do, so pointers may be shared.
    spec.rows = built[0], spec.complexColumns = built[axes.count - 1];
    if (domain == Domain::real) spec.realColumns = built[axes.count - 2];
    writeTag(pSpec, imageTag(kind, domain));
    return rvxStsNoError;
}

namespace {

// The hint is unnamed because the sizes do not depend on it; Init passes it on.
template <Domain D>
RvxStatus fftGetSize(int orderX, int orderY, RvxFftFlag flag, RvxHint, int* pSpecSize, int* pInitSize,
                     int* pBufferSize) {
    return getImageSizes(Kind::fft, D, orderX, orderY, flag, pSpecSize, pInitSize, pBufferSize);
}

template <Domain D>
RvxStatus dftGetSize(RvxiSize roiSize, RvxFftFlag flag, RvxHint, int* pSpecSize, int* pInitSize, int* pBufferSize) {
    return getImageSizes(Kind::dft, D, roiSize.width, roiSize.height, flag, pSpecSize, pInitSize, pBufferSize);
}

template <Domain D>
RvxStatus fftInit(int orderX, int orderY, RvxFftFlag flag, RvxHint hint, RvxiFftSpec2D* pSpec, Rvx8u* pInitBuffer) {
    return initImageSpec(Kind::fft, D, orderX, orderY, flag, hint, pSpec, pInitBuffer);
}

template <Domain D>
RvxStatus dftInit(RvxiSize roiSize, RvxFftFlag flag, RvxHint hint, RvxiDftSpec2D* pSpec, Rvx8u* pInitBuffer) {
    return initImageSpec(Kind::dft, D, roiSize.width, roiSize.height, flag, hint, pSpec, pInitBuffer);
}

}  // namespace

RVX_EXPORT(rvxiFFTGetSize_C_32fc, fftGetSize<Domain::complex>);
RVX_EXPORT(rvxiFFTGetSize_R_32f, fftGetSize<Domain::real>);
RVX_EXPORT(rvxiFFTInit_C_32fc, fftInit<Domain::complex>);
RVX_EXPORT(rvxiFFTInit_R_32f, fftInit<Domain::real>);
RVX_EXPORT(rvxiDFTGetSize_C_32fc, dftGetSize<Domain::complex>);
RVX_EXPORT(rvxiDFTGetSize_R_32f, dftGetSize<Domain::real>);
RVX_EXPORT(rvxiDFTInit_C_32fc, dftInit<Domain::complex>);
RVX_EXPORT(rvxiDFTInit_R_32f, dftInit<Domain::real>);

}  // namespace rvx::fourier
