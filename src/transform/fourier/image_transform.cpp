// Two-dimensional transforms: a pass along the rows and a pass down the columns, each scaled by itself.
#include "frame/export.h"
#include "transform/fourier/channels.h"
#include "transform/fourier/columns.h"
#include "transform/fourier/image_spec.h"
#include "transform/fourier/pixel_pairs.h"
#include "transform/fourier/rows.h"

namespace rvx::fourier {
namespace {

/// The block's tag comes first among its bytes: nothing else of it is read until it matches.
template <class T>
RvxStatus checkCall(const void* block, SpecTag tag, Rows<const T> src, Rows<T> dst, const void* buffer) {
    // The first failure decides the status: block, tag, rows, steps, buffer. Unlike the
    // one-dimensional entries, a buffer is demanded even if little of it would be used.
    RVX_CHECK(notNull(block));
    RVX_CHECK(checkTag(block, tag));
    RVX_CHECK(notNull(src.origin, dst.origin));
    RVX_CHECK(positiveSteps(src.step, dst.step));
    return notNull(buffer);
}

/// Rows outside the band are left as they are.
struct Band {
    // Row numbers, with end exclusive.
    int64_t first, end;
};

// Transforms the rows of the band between real values and Pack order. A single channel goes
// straight from source to destination. Several channels are split into one plane per colour,
// transformed in place as that many separate rows, and joined again. Each batch is read completely
// before it is written, so source and destination may be the same image.
template <class Layout>
void realRowPass(const ImageSpec& spec, Direction direction, Rows<const float> src, Rows<float> dst, void* buffer,
                 Band band) {
    // Not the image's height but the row at which the band ends.
    const int64_t width = spec.rows->length, height = band.end;
    if constexpr (Layout::kChannels == 1) {
        transformReal(*spec.rows, direction, SpectrumOrder::pack, src.from(0, band.first), dst.from(0, band.first),
                      band.end - band.first, static_cast<Complex*>(buffer));
    } else {
        // The buffer has room for four planes at least. Short rows need more of them to fill the lanes.
        constexpr int kColors = Layout::kColors;
        const int64_t planeBytes = width * int64_t{sizeof(float)};
        // Whatever the work area of the row transform leaves free is given to planes. Three
        // colours of 256 floats take 3072 bytes per image row, so 18000 free bytes would hold 5
        // rows.
        const int64_t room = (spec.workSize - Sizes::aligned(spec.rows->workSize) - 64) / (kColors * planeBytes);
        // The lower limit of 1 relies on the room for four planes. Long rows go one at a time.
        const int64_t batch = spec.rows->complexLength <= kLongestShortRow ? std::clamp<int64_t>(room, 1, kWidth) : 1;
        Carver carver(buffer);
        const Rows<float> planes = {carver.take<float>(batch * kColors * width), planeBytes};
        // Taking no elements yields the aligned address just behind the planes, where the row
        // transform finds its work area.
        Complex* const work = carver.take<Complex>(0);
        for (int64_t top = band.first; top < height; top += batch) {
            // The last batch may be shorter: 10 rows in batches of 4 run as 4, 4 and 2.
            const int64_t rows = std::min(batch, height - top);
            for (int64_t y = 0; y < rows; ++y) splitChannels<Layout>(src[top + y], planes.from(0, y * kColors), width);
            transformReal(*spec.rows, direction, SpectrumOrder::pack, planes, planes, rows * kColors, work);
            for (int64_t y = 0; y < rows; ++y) joinChannels<Layout>(planes.from(0, y * kColors), dst[top + y], width);
        }
    }
}

// In Pack order a row's spectrum has one or two columns that are purely real, and the others are
// pairs of real and imaginary parts. The real columns get a real transform and the pairs a complex
// one. Width 8 has 2 real columns and 3 pairs, width 7 has 1 and 3, and width 1 has just the real
// column.
template <class Layout>
void realColumnPass(const ImageSpec& spec, Direction direction, Rows<const float> src, Rows<float> dst, void* buffer) {
    const int64_t width = spec.rows->length, first = pairStart<Layout>(0);
    // Float offsets within a row, at most two for each colour. A channel beyond the colours is
    // never listed.
    int64_t columns[2 * Layout::kColors];
    size_t count = 0;
    forEachRealColumn(width, [&](int64_t x, int64_t) {
        for (int c = 0; c < Layout::kColors; ++c) columns[count++] = x * Layout::kChannels + c;
    });
    // Four columns at a time is what the 16 bytes per element reserved for real columns allow.
    // Three colours of even width make 6 columns, taken as 4 and then 2.
    for (size_t i = 0; i < count; i += 4)
        transformRealColumns(*spec.realColumns, direction, src, dst, {columns + i, std::min<size_t>(count - i, 4)},
                             buffer);
    transformComplexColumns<Layout>(*spec.complexColumns, direction, src.from(first, 0), dst.from(first, 0),
                                    (width - 1) / 2, buffer, true);
}

}  // namespace

// The rows go from source to destination and the columns then work in place there, so the source
// is kept unless it is the same image. Each pass applies the scale of its own length, which
// together gives the scale of the whole image.
RvxStatus transformComplexImage(Kind kind, Direction direction, Rows<const Complex> src, Rows<Complex> dst,
                                const void* pSpec, void* pBuffer) {
    RVX_CHECK(checkCall(pSpec, imageTag(kind, Domain::complex), src, dst, pBuffer));
    const auto* const spec = static_cast<const ImageSpec*>(alignedUp(pSpec));
    void* const buffer = alignedUp(pBuffer);
    const int64_t height = spec->complexColumns->length;
    transformComplex(*spec->rows, direction, src, dst, height, static_cast<Complex*>(buffer));
    const auto floats = rowsOf<float>(dst.origin, dst.step);
    // With a single row, the row pass has already given the whole result.
    if (height > 1)
        transformComplexColumns<C1>(*spec->complexColumns, direction, floats, floats, spec->rows->length, buffer);
    return rvxStsNoError;
}

// Forward, the rows must come first, since it is their Pack spectra that the column pass combines.
// The inverse undoes this in the opposite order: columns first, which restores each row's
// spectrum, then rows. Either way the second pass reads what the first left in the destination.
template <class Layout>
RvxStatus transformRealImage(Kind kind, Direction direction, Rows<const float> src, Rows<float> dst, const void* pSpec,
                             void* pBuffer) {
    RVX_CHECK(checkCall(pSpec, imageTag(kind, Domain::real), src, dst, pBuffer));
    const auto* const spec = static_cast<const ImageSpec*>(alignedUp(pSpec));
    void* const buffer = alignedUp(pBuffer);
    const Band all = {0, spec->complexColumns->length};
    // An image of one row or one column needs one pass. This test comes first, so a single pixel
    // takes the row pass.
    if (spec->complexColumns->length == 1) {
        realRowPass<Layout>(*spec, direction, src, dst, buffer, all);
    } else if (spec->rows->length == 1) {
        realColumnPass<Layout>(*spec, direction, src, dst, buffer);
    } else if (direction == Direction::forward) {
        realRowPass<Layout>(*spec, direction, src, dst, buffer, all);
        realColumnPass<Layout>(*spec, direction, dst, dst, buffer);
    } else {
        realColumnPass<Layout>(*spec, direction, src, dst, buffer);
        realRowPass<Layout>(*spec, direction, dst, dst, buffer, all);
    }
    return rvxStsNoError;
}

// Saves row transforms where the caller knows that rows are zero or not wanted. The columns are
// always transformed in full, since each output of a column depends on its entire input.
RvxStatus transformRealBand(Direction direction, Rows<float> image, const void* pSpec, void* pBuffer, int64_t firstRow,
                            int64_t endRow) {
    // The type is spelled out because it cannot be deduced from Rows<float> where Rows<const T> is
    // expected.
    RVX_CHECK(checkCall<float>(pSpec, imageTag(Kind::fft, Domain::real), image, image, pBuffer));
    const auto* const spec = static_cast<const ImageSpec*>(alignedUp(pSpec));
    void* const buffer = alignedUp(pBuffer);
    const int64_t height = spec->complexColumns->length;
    // With one pass there is nothing to save, so the band is ignored and the whole image
    // transformed.
    if (height == 1 || spec->rows->length == 1)
        return transformRealImage<C1>(Kind::fft, direction, image, image, pSpec, pBuffer);
    // Limited at the upper side only, so firstRow must not be negative. For height 64, rows [60,
    // 80) become [60, 64).
    const Band band = {std::min(firstRow, height), std::min(endRow, height)};
    if (direction == Direction::inverse) realColumnPass<C1>(*spec, direction, image, image, buffer);
    // A band wholly beyond the image, such as [70, 80) for height 64, becomes [64, 64) and skips
    // the rows, but the columns still run.
    if (band.first < band.end) realRowPass<C1>(*spec, direction, image, image, buffer, band);
    if (direction == Direction::forward) realColumnPass<C1>(*spec, direction, image, image, buffer);
    return rvxStsNoError;
}

// The template is defined in this source, so each layout that others use has to be instantiated
// here.
template decltype(transformRealImage<C1>) transformRealImage<C1>;
template decltype(transformRealImage<C3>) transformRealImage<C3>;
template decltype(transformRealImage<C4>) transformRealImage<C4>;
template decltype(transformRealImage<AC4>) transformRealImage<AC4>;

namespace {

// Finds the kind from the specification's type and the domain from the element type, so a call
// carries both into the tag check. Any specification type other than RvxiFftSpec2D counts as a
// DFT. The layout has no effect on complex images.
template <Direction Dir, class Layout, class T, class Spec>
RvxStatus transform(const T* pSrc, int srcStep, T* pDst, int dstStep, const Spec* pSpec, Rvx8u* pBuffer) {
    constexpr Kind kKind = std::is_same_v<Spec, RvxiFftSpec2D> ? Kind::fft : Kind::dft;
    if constexpr (std::is_same_v<T, float>)
        return transformRealImage<Layout>(kKind, Dir, {pSrc, srcStep}, {pDst, dstStep}, pSpec, pBuffer);
    else return transformComplexImage(kKind, Dir, {pSrc, srcStep}, {pDst, dstStep}, pSpec, pBuffer);
}

// The same origin and step serve as source and destination, which the passes above allow.
template <Direction Dir, class Layout, class T, class Spec>
RvxStatus transformInPlace(T* pSrcDst, int srcDstStep, const Spec* pSpec, Rvx8u* pBuffer) {
    return transform<Dir, Layout, T>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, pSpec, pBuffer);
}

}  // namespace

// An entry names just direction and layout; element and specification types follow from the
// exported function's parameters. Keep the direction here in step with Fwd or Inv in the name,
// since one specification serves both and no check would notice a mix-up.
RVX_EXPORT(rvxiFFTFwd_CToC_32fc_C1R, transform<Direction::forward, C1>);
RVX_EXPORT(rvxiFFTFwd_CToC_32fc_C1IR, transformInPlace<Direction::forward, C1>);
RVX_EXPORT(rvxiFFTInv_CToC_32fc_C1R, transform<Direction::inverse, C1>);
RVX_EXPORT(rvxiFFTInv_CToC_32fc_C1IR, transformInPlace<Direction::inverse, C1>);
RVX_EXPORT(rvxiFFTFwd_RToPack_32f_C1R, transform<Direction::forward, C1>);
RVX_EXPORT(rvxiFFTFwd_RToPack_32f_C1IR, transformInPlace<Direction::forward, C1>);
RVX_EXPORT(rvxiFFTFwd_RToPack_32f_C3R, transform<Direction::forward, C3>);
RVX_EXPORT(rvxiFFTFwd_RToPack_32f_C3IR, transformInPlace<Direction::forward, C3>);
RVX_EXPORT(rvxiFFTFwd_RToPack_32f_C4R, transform<Direction::forward, C4>);
RVX_EXPORT(rvxiFFTFwd_RToPack_32f_C4IR, transformInPlace<Direction::forward, C4>);
RVX_EXPORT(rvxiFFTFwd_RToPack_32f_AC4R, transform<Direction::forward, AC4>);
RVX_EXPORT(rvxiFFTFwd_RToPack_32f_AC4IR, transformInPlace<Direction::forward, AC4>);
RVX_EXPORT(rvxiFFTInv_PackToR_32f_C1R, transform<Direction::inverse, C1>);
RVX_EXPORT(rvxiFFTInv_PackToR_32f_C1IR, transformInPlace<Direction::inverse, C1>);
RVX_EXPORT(rvxiFFTInv_PackToR_32f_C3R, transform<Direction::inverse, C3>);
RVX_EXPORT(rvxiFFTInv_PackToR_32f_C3IR, transformInPlace<Direction::inverse, C3>);
RVX_EXPORT(rvxiFFTInv_PackToR_32f_C4R, transform<Direction::inverse, C4>);
RVX_EXPORT(rvxiFFTInv_PackToR_32f_C4IR, transformInPlace<Direction::inverse, C4>);
RVX_EXPORT(rvxiFFTInv_PackToR_32f_AC4R, transform<Direction::inverse, AC4>);
RVX_EXPORT(rvxiFFTInv_PackToR_32f_AC4IR, transformInPlace<Direction::inverse, AC4>);

// The DFT entries use the same two templates as the FFT ones, told apart by their specification
// type alone.
RVX_EXPORT(rvxiDFTFwd_CToC_32fc_C1R, transform<Direction::forward, C1>);
RVX_EXPORT(rvxiDFTFwd_CToC_32fc_C1IR, transformInPlace<Direction::forward, C1>);
RVX_EXPORT(rvxiDFTInv_CToC_32fc_C1R, transform<Direction::inverse, C1>);
RVX_EXPORT(rvxiDFTInv_CToC_32fc_C1IR, transformInPlace<Direction::inverse, C1>);
RVX_EXPORT(rvxiDFTFwd_RToPack_32f_C1R, transform<Direction::forward, C1>);
RVX_EXPORT(rvxiDFTFwd_RToPack_32f_C1IR, transformInPlace<Direction::forward, C1>);
RVX_EXPORT(rvxiDFTFwd_RToPack_32f_C3R, transform<Direction::forward, C3>);
RVX_EXPORT(rvxiDFTFwd_RToPack_32f_C3IR, transformInPlace<Direction::forward, C3>);
RVX_EXPORT(rvxiDFTFwd_RToPack_32f_C4R, transform<Direction::forward, C4>);
RVX_EXPORT(rvxiDFTFwd_RToPack_32f_C4IR, transformInPlace<Direction::forward, C4>);
RVX_EXPORT(rvxiDFTFwd_RToPack_32f_AC4R, transform<Direction::forward, AC4>);
RVX_EXPORT(rvxiDFTFwd_RToPack_32f_AC4IR, transformInPlace<Direction::forward, AC4>);
RVX_EXPORT(rvxiDFTInv_PackToR_32f_C1R, transform<Direction::inverse, C1>);
RVX_EXPORT(rvxiDFTInv_PackToR_32f_C1IR, transformInPlace<Direction::inverse, C1>);
RVX_EXPORT(rvxiDFTInv_PackToR_32f_C3R, transform<Direction::inverse, C3>);
RVX_EXPORT(rvxiDFTInv_PackToR_32f_C3IR, transformInPlace<Direction::inverse, C3>);
RVX_EXPORT(rvxiDFTInv_PackToR_32f_C4R, transform<Direction::inverse, C4>);
RVX_EXPORT(rvxiDFTInv_PackToR_32f_C4IR, transformInPlace<Direction::inverse, C4>);
RVX_EXPORT(rvxiDFTInv_PackToR_32f_AC4R, transform<Direction::inverse, AC4>);
RVX_EXPORT(rvxiDFTInv_PackToR_32f_AC4IR, transformInPlace<Direction::inverse, AC4>);

}  // namespace rvx::fourier
