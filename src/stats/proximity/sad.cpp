#include <rvxip/proximity.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "base/checks.h"
#include "frame/export.h"
#include "stats/reduce/ordered_sum.h"

namespace rvx::stats {
namespace {

constexpr RvxAlgType kValidShape = 0x10000;

/// The bytes of an element of a data-type code, as the overlap test takes them: 0 for a code it does not know.
constexpr int64_t elementBytes(RvxDataType type) {
    switch (type) {
    case rvxDataType8u: return 1;
    case rvxDataType16u:
    case rvxDataType16s: return 2;
    case rvxDataType32s:
    case rvxDataType32f: return 4;
    default: return 0;
    }
}

struct Region {
    const void* origin;
    int64_t step;
    Size size;
    RvxDataType type;
};

/// Whether a corner of b lies in a row of a, from its first byte to the first byte of its last element, as unsigned
/// addresses. Overlaps that place no corner inside a row go unseen. An empty region, such as the destination of a
/// template larger than the source, holds no byte and meets nothing.
bool cornerInRow(const Region& a, const Region& b) {
    if (isEmpty(a.size) || isEmpty(b.size)) return false;
    const auto at = [](const Region& r, int64_t x, int64_t y) {
        return uintptr_t(r.origin) + uintptr_t(y * r.step) + uintptr_t(x * elementBytes(r.type));
    };
    const int64_t lastX = b.size.width - 1, lastY = b.size.height - 1;
    const uintptr_t corners[] = {at(b, 0, 0), at(b, lastX, 0), at(b, 0, lastY), at(b, lastX, lastY)};
    for (int64_t y = 0; y < a.size.height; ++y) {
        const uintptr_t first = at(a, 0, y), last = at(a, a.size.width - 1, y);
        for (const uintptr_t corner : corners)
            if (corner >= first && corner <= last) return true;
    }
    return false;
}

template <class T>
constexpr RvxDataType kCode = sizeof(T) == 1                ? rvxDataType8u
                              : std::is_same_v<T, Rvx16u>   ? rvxDataType16u
                              : std::is_same_v<T, Rvx16s>   ? rvxDataType16s
                              : std::is_floating_point_v<T> ? rvxDataType32f
                                                            : rvxDataType32s;

/// The integer sums of up to kLanes<T> positions from x, over the template rows [top, bottom), each exact in 32 bits.
template <class T, class Count>
RVX_INLINE simd::Vec<uint32_t, simd::kLanes<T>> integerSums(Rows<const T> src, Rows<const T> tpl, int64_t width,
                                                            int64_t top, int64_t bottom, int64_t x, Count count) {
    constexpr int N = simd::kLanes<T>;
    // 8-bit differences are added in 16-bit lanes as long as 257 of them fit, then widened.
    constexpr int64_t kNarrowRun = sizeof(T) == 1 ? 257 : 1;
    simd::Vec<uint32_t, N> sums(0);
    simd::Vec<uint16_t, N> narrow(0);
    int64_t run = 0;
    for (int64_t j = top; j < bottom; ++j) {
        const T *s = src[j] + x, *t = tpl[j];
        for (int64_t i = 0; i < width; ++i) {
            const auto d = absDifference(simd::load(s + i, count), loadValue(t + i));
            if constexpr (sizeof(T) == 1) {
                narrow += simd::convert<uint16_t>(d);
                if (++run == kNarrowRun) {
                    sums += simd::convert<uint32_t>(narrow);
                    narrow = 0;
                    run = 0;
                }
            } else {
                sums += simd::convert<uint32_t>(d);
            }
        }
    }
    if constexpr (sizeof(T) == 1) sums += simd::convert<uint32_t>(narrow);
    return sums;
}

/// (S + 2^(sf - 1) - 1 + ((S >> sf) & 1)) >> sf, formed without overflow, and at most 0x7FFFFFFF.
RVX_INLINE uint64_t scaled(uint64_t sum, int sf) {
    if (sf == 0) return std::min<uint64_t>(sum, 0x7FFFFFFF);
    const uint64_t quotient = sum >> sf, rest = sum & ((uint64_t{1} << sf) - 1), half = uint64_t{1} << (sf - 1);
    return std::min<uint64_t>(quotient + (rest > half || (rest == half && (quotient & 1))), 0x7FFFFFFF);
}

template <int N>
RVX_INLINE simd::Vec<uint32_t, N> scaled(simd::Vec<uint32_t, N> sum, int sf) {
    if (sf == 0) return min(sum, 0x7FFFFFFFu);
    const simd::Vec<uint32_t, N> quotient = sum >> sf, rest = sum & ((1u << sf) - 1);
    const uint32_t half = 1u << (sf - 1);
    const auto up = (rest > half) | ((rest == half) & ((quotient & 1) != 0));
    return min(select(up, quotient + 1, quotient), 0x7FFFFFFFu);
}

/// Sixteen bytes of a template row in each 16-byte block; fewer at its end, then zeros.
RVX_INLINE simd::Vec<uint8_t> templateBlock(const uint8_t* t, int64_t bytes) {
    if (bytes >= 16) return simd::loadBlocks(t, t, t, t);
    uint8_t piece[16] = {};
    std::memcpy(piece, t, size_t(bytes));
    return simd::loadBlocks(piece, piece, piece, piece);
}

/// The 8u sums of 32 V places from x over the template rows [top, bottom): four template columns at a time against
/// eight places in each 16-byte block, then the last width mod 4 columns one by one. Block k of vector v holds the
/// places 16 k + 8 v + i for V = 2, whose vectors are loads 8 bytes apart, and 16 (k mod 2) + 8 (k / 2) + i for V = 1,
/// whose vector is pieced from four blocks.
template <int V>
RVX_INLINE simd::Vec<uint32_t, 32 * V> byteSums(Rows<const uint8_t> src, Rows<const uint8_t> tpl, int64_t width,
                                                int64_t top, int64_t bottom, int64_t x) {
    constexpr int kQuadsInBlock = 4, kNarrowRun = 64;  // 64 sums of four differences fit 16 bits
    using Bytes = std::array<simd::Vec<uint8_t>, V>;
    const auto read = [](const uint8_t* p) RVX_INLINE_LAMBDA {
        if constexpr (V == 2) return Bytes{simd::load(p), simd::load(p + 8)};
        else return Bytes{simd::loadBlocks(p, p + 16, p + 8, p + 24)};
    };
    const int64_t quads = width / 4;
    std::array<simd::Vec<uint32_t, 32>, V> sums;
    std::array<simd::Vec<uint16_t, 32>, V> narrow;
    sums.fill(0), narrow.fill(0);
    int run = 0;
    const auto room = [&](int terms) RVX_INLINE_LAMBDA {
        if (run + terms > kNarrowRun) {
            simd::unroll<V>([&](auto v)
                                RVX_INLINE_LAMBDA { sums[v] += simd::convert<uint32_t>(narrow[v]), narrow[v] = 0; });
            run = 0;
        }
        run += terms;
    };
    for (int64_t j = top; j < bottom; ++j) {
        const uint8_t *s = src[j] + x, *t = tpl[j];
        for (int64_t q = 0; q < quads; q += kQuadsInBlock) {
            const auto b = templateBlock(t + 4 * q, width - 4 * q);
            const int64_t n = std::min<int64_t>(kQuadsInBlock, quads - q);
            room(kQuadsInBlock);
            const Bytes first = read(s + 4 * q);
            simd::unroll<V>([&](auto v)
                                RVX_INLINE_LAMBDA { narrow[v] += simd::sumAbsDifferencesOfQuads<0, 0>(first[v], b); });
            if (n > 1)
                simd::unroll<V>(
                    [&](auto v) RVX_INLINE_LAMBDA { narrow[v] += simd::sumAbsDifferencesOfQuads<4, 1>(first[v], b); });
            if (n > 2) {
                const Bytes second = read(s + 4 * q + 8);
                simd::unroll<V>(
                    [&](auto v) RVX_INLINE_LAMBDA { narrow[v] += simd::sumAbsDifferencesOfQuads<0, 2>(second[v], b); });
                if (n > 3)
                    simd::unroll<V>([&](auto v) RVX_INLINE_LAMBDA {
                        narrow[v] += simd::sumAbsDifferencesOfQuads<4, 3>(second[v], b);
                    });
            }
        }
        for (int64_t i = 4 * quads; i < width; ++i) {
            room(1);
            const Bytes column = read(s + i);
            simd::unroll<V>([&](auto v) RVX_INLINE_LAMBDA {
                narrow[v] += simd::bitCast<uint16_t>(simd::zipLow(absDifference(column[v], t[i]), 0));
            });
        }
    }
    simd::unroll<V>([&](auto v) RVX_INLINE_LAMBDA { sums[v] += simd::convert<uint32_t>(narrow[v]); });
    if constexpr (V == 2) {
        return simd::shuffle(join(sums[0], sums[1]), [](int i) { return i % 16 / 8 * 32 + i / 16 * 8 + i % 8; });
    } else {
        return simd::shuffle(sums[0], [](int i) { return i / 8 == 1 || i / 8 == 2 ? i ^ 24 : i; });
    }
}

/// Whether byteSums<V> at x reads only bytes of the source rows.
template <int V>
constexpr bool readsInside(int64_t x, int64_t srcWidth, int64_t tplWidth) {
    const int64_t reach = std::max(tplWidth / 4 * 4 + 36 + 40 * (V - 1), tplWidth + 39 + 32 * (V - 1));
    return x + reach <= srcWidth;
}

/// Stores G places from x. sumsOf(top, bottom) gives their sums over those template rows, each below 2^32.
template <int G, class SumsOf>
RVX_INLINE void storePlaces(int32_t* out, int64_t x, int64_t count, Size t, int64_t bandRows, int sf, SumsOf sumsOf) {
    if (bandRows == t.height) {
        const auto sums = scaled(sumsOf(0, t.height), sf);
        if (count == G) simd::store(out + x, simd::bitCast<int32_t>(sums));
        else simd::store(out + x, simd::bitCast<int32_t>(sums), count);
        return;
    }
    uint64_t totals[G] = {};
    uint32_t band[G];
    for (int64_t top = 0; top < t.height; top += bandRows) {
        simd::store(band, sumsOf(top, std::min(top + bandRows, t.height)));
        for (int k = 0; k < G; ++k) totals[k] += band[k];
    }
    for (int64_t k = 0; k < count; ++k) storeValue(out + x + k, int32_t(scaled(totals[k], sf)));
}

template <class T>
void integerSad(Rows<const T> src, Rows<const T> tpl, Size s, Size t, Rows<int32_t> dst, Size d, int sf) {
    constexpr int N = simd::kLanes<T>;
    constexpr uint64_t kLargest = std::numeric_limits<simd::Unsigned<T>>::max();
    // Template rows whose sums are sure to fit 32 bits; beyond them, the bands of rows are added in 64 bits.
    const int64_t bandRows = int64_t(std::min<uint64_t>(0xFFFFFFFFu / (kLargest * uint64_t(t.width)), t.height));
    for (int64_t y = 0; y < d.height; ++y) {
        const Rows<const T> window = src.from(0, y);
        int32_t* out = dst[y];
        if (bandRows == 0) {  // no single row fits 32 bits
            for (int64_t x = 0; x < d.width; ++x) {
                uint64_t total = 0;
                for (int64_t j = 0; j < t.height; ++j)
                    for (int64_t i = 0; i < t.width; ++i)
                        total += uint64_t(std::abs(int64_t{loadValue(window[j] + x + i)} - loadValue(tpl[j] + i)));
                storeValue(out + x, int32_t(scaled(total, sf)));
            }
            continue;
        }
        int64_t x = 0;
        if constexpr (sizeof(T) == 1) {
            const auto places = [&](auto vectors) RVX_INLINE_LAMBDA {
                constexpr int V = decltype(vectors)::value;
                for (; x + 32 * V <= d.width && readsInside<V>(x, s.width, t.width); x += 32 * V)
                    storePlaces<32 * V>(out, x, 32 * V, t, bandRows, sf,
                                        [&](int64_t top, int64_t bottom) RVX_INLINE_LAMBDA {
                                            return byteSums<V>(window, tpl, t.width, top, bottom, x);
                                        });
            };
            places(std::integral_constant<int, 2>{});
            places(std::integral_constant<int, 1>{});
        }
        for (; x < d.width; x += N) {
            const int64_t count = std::min<int64_t>(N, d.width - x);
            const auto group = [&](auto n) RVX_INLINE_LAMBDA {
                storePlaces<N>(out, x, count, t, bandRows, sf, [&](int64_t top, int64_t bottom) RVX_INLINE_LAMBDA {
                    return integerSums(window, tpl, t.width, top, bottom, x, n);
                });
            };
            if (count == N) group(simd::whole);
            else group(count);
        }
    }
}

/// Each sum is one chain over the template, row by row; several vectors of positions are in flight.
template <int Vectors, class Count>
RVX_INLINE void floatGroups(Rows<const float> src, Rows<const float> tpl, Size t, float* out, int64_t x, Count count) {
    constexpr int N = simd::kLanes<float>;
    simd::Vec<float> sums[Vectors] = {};
    for (int64_t j = 0; j < t.height; ++j) {
        const float *s = src[j] + x, *row = tpl[j];
        for (int64_t i = 0; i < t.width; ++i) {
            const simd::Vec<float> value = loadValue(row + i);
            simd::unroll<Vectors>([&](auto k) RVX_INLINE_LAMBDA {
                sums[k] += abs(simd::load(s + i + k * N, simd::countFrom<N>(count, k * N)) - value);
            });
        }
    }
    simd::unroll<Vectors>(
        [&](auto k) RVX_INLINE_LAMBDA { simd::store(out + x + k * N, sums[k], simd::countFrom<N>(count, k * N)); });
}

void floatSad(Rows<const float> src, Rows<const float> tpl, Size t, Rows<float> dst, Size d) {
    constexpr int kBlock = 4 * simd::kLanes<float>;
    const int64_t grouped = d.width - d.width % 4;
    for (int64_t y = 0; y < d.height; ++y) {
        const Rows<const float> window = src.from(0, y);
        float* out = dst[y];
        int64_t x = 0;
        for (; x + kBlock <= grouped; x += kBlock) floatGroups<4>(window, tpl, t, out, x, simd::whole);
        for (; x < grouped; x += simd::kLanes<float>)
            floatGroups<1>(window, tpl, t, out, x, std::min<int64_t>(simd::kLanes<float>, grouped - x));
        for (x = grouped; x < d.width; ++x) {
            float total = 0;
            for (int64_t j = 0; j < t.height; ++j) {
                const Sources<float> rows{window.from(x, j), tpl.from(0, j)};
                total = float(orderedSums<order::kTemplateRow, 1, Term::distance>(rows, {t.width, 1})[0][0]) + total;
            }
            storeValue(out + x, total);
        }
    }
}

template <class T, class D>
RvxStatus sadBody(const T* pSrc, int srcStep, RvxiSize srcRoiSize, const T* pTpl, int tplStep, RvxiSize tplRoiSize,
                  D* pDst, int dstStep, RvxAlgType algType, int scaleFactor) {
    RVX_CHECK(notNull(pSrc, pTpl, pDst));
    RVX_CHECK(positiveSteps(srcStep, tplStep, dstStep));
    RVX_CHECK(require(wholeElements<T>(srcStep, tplStep) && dstStep % 4 == 0, rvxStsBadStep));
    const Size s = srcRoiSize, t = tplRoiSize, d{s.width - t.width + 1, s.height - t.height + 1};
    RVX_CHECK(notEmpty(s));
    RVX_CHECK(notEmpty(t));
    RVX_CHECK(require(algType == kValidShape, rvxStsNotSupported));
    const Region src{pSrc, srcStep, s, kCode<T>}, tpl{pTpl, tplStep, t, kCode<T>};
    const Region dst{pDst, dstStep, d, kCode<D>};
    RVX_CHECK(require(!cornerInRow(src, dst) && !cornerInRow(tpl, dst) && !cornerInRow(dst, tpl), rvxStsNotSupported));
    RVX_CHECK(require(scaleFactor >= 0, rvxStsBadArgument));
    if (isEmpty(d)) return rvxStsNoError;
    if constexpr (std::is_floating_point_v<T>) floatSad({pSrc, srcStep}, {pTpl, tplStep}, t, {pDst, dstStep}, d);
    else integerSad<T>({pSrc, srcStep}, {pTpl, tplStep}, s, t, {pDst, dstStep}, d, scaleFactor % 32);
    return rvxStsNoError;
}

template <class T>
RvxStatus sadScaled(const T* pSrc, int srcStep, RvxiSize srcRoiSize, const T* pTpl, int tplStep, RvxiSize tplRoiSize,
                    Rvx32s* pDst, int dstStep, RvxAlgType algType, int scaleFactor, Rvx8u*) {
    return sadBody(pSrc, srcStep, srcRoiSize, pTpl, tplStep, tplRoiSize, pDst, dstStep, algType, scaleFactor);
}

RvxStatus sadFloat(const Rvx32f* pSrc, int srcStep, RvxiSize srcRoiSize, const Rvx32f* pTpl, int tplStep,
                   RvxiSize tplRoiSize, Rvx32f* pDst, int dstStep, RvxAlgType algType, Rvx8u*) {
    return sadBody(pSrc, srcStep, srcRoiSize, pTpl, tplStep, tplRoiSize, pDst, dstStep, algType, 0);
}

RvxStatus sadBufferSize(RvxiSize srcRoiSize, RvxiSize tplRoiSize, RvxDataType dataType, int numChannels,
                        RvxAlgType algType, int* pBufferSize) {
    RVX_CHECK(notNull(pBufferSize));
    RVX_CHECK(notEmpty(srcRoiSize));
    RVX_CHECK(notEmpty(tplRoiSize));
    RVX_CHECK(require(dataType == rvxDataType8u || dataType == rvxDataType16u || dataType == rvxDataType16s ||
                          dataType == rvxDataType32f,
                      rvxStsBadDataType));
    RVX_CHECK(require(numChannels == 1, rvxStsNotSupported));
    RVX_CHECK(require(algType == kValidShape, rvxStsNotSupported));
    storeValue(pBufferSize, 0);
    return rvxStsNoError;
}

}  // namespace

RVX_EXPORT(rvxiSADGetBufferSize, sadBufferSize);
RVX_EXPORT(rvxiSAD_8u32s_C1RSfs, sadScaled<Rvx8u>);
RVX_EXPORT(rvxiSAD_16u32s_C1RSfs, sadScaled<Rvx16u>);
RVX_EXPORT(rvxiSAD_16s32s_C1RSfs, sadScaled<Rvx16s>);
RVX_EXPORT(rvxiSAD_32f_C1R, sadFloat);

}  // namespace rvx::stats
