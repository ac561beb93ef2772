/*
 * Sorts a row of floats in place by two routes and finds its least value. One route compares the
 * floats themselves and needs no extra memory. The other turns them into unsigned keys in the
 * caller's buffer, sorts those as integers and turns them back, so the caller first asks
 * radixSortBytes for the buffer's size. Both minimum functions share one scan, and nothing is kept
 * between calls.
 */
#include "filter/median/sorting.h"

#include <algorithm>
#include <utility>

#include "base/byte_count.h"
#include "base/checks.h"
#include "base/rows.h"
#include "filter/median/keys.h"

namespace rvx::filter::median {

RvxStatus sortAscending(float* values, int length) {
    RVX_CHECK(notNull(values));
    RVX_CHECK(require(length >= 1, rvxStsBadSize));
    // Each largest value to the end, the first place that holds it taken.
    for (int end = length - 1; end > 0; --end) {
        int largest = 0;
        // A NaN at index 0 is beaten by nothing and goes to the end; one further along is never
        // chosen.
        for (int i = 1; i <= end; ++i)
            if (loadValue(values + i) > loadValue(values + largest)) largest = i;
        const float last = loadValue(values + end);
        storeValue(values + end, loadValue(values + largest));
        storeValue(values + largest, last);
    }
    return rvxStsNoError;
}

RvxStatus radixSortBytes(int length, RvxDataType dataType, int* pSize) {
    RVX_CHECK(notNull(pSize));
    RVX_CHECK(require(length >= 1, rvxStsBadSize));
    // Widened first, so that 8 * n cannot overflow an int.
    const int64_t n = length;
    int64_t bytes = 0;
    switch (dataType) {
    case rvxDataType8u: bytes = n + 1024; break;
    case rvxDataType16u:
    case rvxDataType16s: bytes = 2 * n + 2112; break;
    case rvxDataType32u:
    case rvxDataType32s:
    case rvxDataType32f: bytes = 4 * n + 20576; break;
    case rvxDataType64f: bytes = 8 * n + 41152; break;
    default: storeValue(pSize, 0); return rvxStsBadDataType;
    }
    return report(bytes, pSize);
}

RvxStatus sortByKeys(float* values, int length, uint8_t* buffer) {
    RVX_CHECK(notNull(values, buffer));
    RVX_CHECK(require(length >= 1, rvxStsBadSize));
    auto* const keys = reinterpret_cast<uint32_t*>(buffer);
    for (int i = 0; i < length; ++i) storeValue(keys + i, orderKey(loadValue(values + i)));
    std::sort(keys, keys + length);
    // The mapping is reversible, so every value returns bit for bit: 1.0f is 0x3F800000, its key
    // 0xBF800000.
    for (int i = 0; i < length; ++i) storeValue(values + i, valueOfKey<float>(loadValue(keys + i)));
    return rvxStsNoError;
}

RvxStatus minimumAndIndexOf(const float* values, int length, float* pMinimum, int* pIndex) {
    RVX_CHECK(notNull(values, pMinimum));
    RVX_CHECK(require(length >= 1, rvxStsBadSize));
    int first = 0;
    for (int i = 1; i < length; ++i)
        if (loadValue(values + i) < loadValue(values + first)) first = i;
    storeValue(pMinimum, loadValue(values + first));
    // The index is optional and skipped when null; for 2, 1, 1 it is 1.
    if (pIndex) storeValue(pIndex, first);
    return rvxStsNoError;
}

RvxStatus minimumOf(const float* values, int length, float* pMinimum) {
    return minimumAndIndexOf(values, length, pMinimum, nullptr);
}

}  // namespace rvx::filter::median
