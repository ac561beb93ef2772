/*
 * Resizes by linear interpolation in two steps. The inner rectangle goes through resample with the
 * Linear row filter, which blends across and down; the frame around it is then blended in one
 * direction only, from the outermost source row or column. Both steps read the same position and
 * weight tables of the block.
 */
#include "geometry/resize/linear.h"
#include "geometry/resize/ring_body.h"

namespace rvx::resize {
namespace {

/// The frame is blended along its edge alone, so all rows of a band are the same, and so are all columns of a side.
template <class T>
void writeFrame(const Block<T, LinearWeight<T>>& block, const Frame& frame) {
    const int channels = block.channels;
    const auto [width, height] = block.size;
    const auto blendPixel = [channels](const T* pFirst, const T* pSecond, LinearWeight<T> t, T* pDst, int64_t copies) {
        for (int c = 0; c < channels; ++c) {
            const T value = Linear<T>::alongEdge(loadValue(pFirst + c), loadValue(pSecond + c), t);
            for (int64_t i = 0; i < copies; ++i) storeValue(pDst + i * channels + c, value);
        }
    };

    // A band spans the full width, corners included, where a tap may fall outside the row. Index
    // -1, for example, makes both taps the first pixel, and the blend returns that pixel.
    const Limits limits(frame.left, frame.right, frame.source.width);
    const auto band = [&](int64_t firstRow, int64_t count, int64_t srcRow) {
        if (count == 0) return;
        const T* pRow = block.src[srcRow];
        T* pDst = block.dst[firstRow];
        for (int64_t x = 0; x < width; ++x) {
            const int64_t index = block.columns.index[x];
            blendPixel(pRow + limits.clamp(index) * channels, pRow + limits.clamp(index + 1) * channels,
                       *block.columns.weightsOf(x), pDst + x * channels, 1);
        }
        // Only the first row is computed; a band of 3 rows copies it twice. The length covers
        // pixels alone and leaves any padding behind the row untouched.
        for (int64_t y = 1; y < count; ++y) std::memmove(block.dst[firstRow + y], pDst, width * channels * sizeof(T));
    };
    band(0, frame.top, 0);
    band(height - frame.bottom, frame.bottom, frame.source.height - 1);

    const auto side = [&](int64_t firstColumn, int64_t count, int64_t srcColumn) {
        if (count == 0) return;
        const Rows<const T> src = block.src.from(srcColumn * channels, 0);
        // The bands have already written the corners, so the sides keep to the rows between them.
        // There both source rows exist, and the index needs no clamping.
        for (int64_t y = frame.top; y < height - frame.bottom; ++y) {
            const int64_t index = block.rows.index[y];
            // One blend for each row and channel, stored into all `count` columns of the side.
            blendPixel(src[index], src[index + 1], *block.rows.weightsOf(y), block.dst[y] + firstColumn * channels,
                       count);
        }
    };
    side(0, frame.left, 0);
    side(width - frame.right, frame.right, frame.source.width - 1);
}

}  // namespace

template <class T>
void ownResizeLinear(const Block<T, LinearWeight<T>>& block, const Frame& frame) {
    // With 100 columns, 2 on the left and 1 on the right, 97 remain, starting at column 2.
    const Size inner = {block.size.width - frame.left - frame.right, block.size.height - frame.top - frame.bottom};
    resample(block.part({frame.left, frame.top}, inner), Linear<T>{});
    writeFrame(block, frame);
}

// The template is defined in this source file, so a further pixel type needs its own line here.
template void ownResizeLinear(const Block<uint8_t, uint16_t>&, const Frame&);
template void ownResizeLinear(const Block<uint16_t>&, const Frame&);
template void ownResizeLinear(const Block<int16_t>&, const Frame&);
template void ownResizeLinear(const Block<float>&, const Frame&);
template void ownResizeLinear(const Block<double, double>&, const Frame&);

}  // namespace rvx::resize
