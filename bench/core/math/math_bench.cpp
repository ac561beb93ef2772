/*
 * Times the internal row functions for exponentials, logarithms and trigonometry without the image
 * functions around them. unary and threeRows allocate buffers and wrap a row function in a lambda,
 * and measureRows calls that lambda for each row of the image and combines the statuses.
 */
#include "core/math/rows.h"
#include "support/bench.h"

namespace rvx::bench {
namespace {

/// Row by row, as the image functions call them.
template <class T, class Row>
void measureRows(Timer& timer, const Image<T>& src, Row row) {
    timer.measure(src, [&] {
        const int64_t width = src.size().width;
        RvxStatus status = rvxStsNoError;
        // The row start is an offset in samples, not bytes, and treats the rows as packed: with a
        // width of 1920, row 2 starts at sample 3840.
        for (int64_t y = 0; y < src.size().height; ++y) status |= row(y * width, width);
        return status;
    });
}

template <class T, auto Function>
void unary(Timer& timer) {
    const Image<T> src, dst;
    for (int64_t i = 0; i < src.bytes() / int64_t{sizeof(T)}; ++i) src.data()[i] /= 4;  // keeps e^x finite
    measureRows(timer, src,
                [&](int64_t first, int64_t len) { return Function(src.data() + first, dst.data() + first, len); });
}

// Fits functions over three float rows, whichever of them are inputs: atan2 reads two and writes
// one, while a sine and cosine pair reads one and writes two.
template <auto Function>
void threeRows(Timer& timer) {
    const Image<float> a, b, c;
    measureRows(timer, a, [&](int64_t first, int64_t len) {
        return Function(a.data() + first, b.data() + first, c.data() + first, len);
    });
}

const Cases kCases = {
    {"Exp row 32f", 3, unary<float, ownsExp_32f>},    {"Ln row 32f", 3, unary<float, ownsLn_32f>},
    {"Sin row 32f", 4, unary<float, ownsSin_32f>},    {"Atan2 row 32f", 7, threeRows<ownsAtan2_32f>},
    {"SinCos row 32f", 0, threeRows<ownsSinCos_32f>}, {"Cos row 32f, slot B", 0, unary<float, ownsCosSlotB_32f>},
    {"Cos row 64f", 0, unary<double, ownsCos_64f>},
};

}  // namespace
}  // namespace rvx::bench
