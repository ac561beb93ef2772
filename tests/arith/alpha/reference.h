// The results of alpha composition for one element, in scalar arithmetic, type by type.
#pragma once

#include <rvxip/types.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "support/saturation.h"

namespace rvx::test::reference {

using std::fma;

// The form selects the order of the operations, and with it the rounding, rather than the
// mathematical result: an interleaved pixel, a colour plane, a row of opacities, or colours under
// constant opacities without or with an alpha channel to skip.
enum class Form { pixel, planar, opacity, constant, constantAC4 };

/// Where an element lies.
struct Place {
    Form form;
    // The defaults describe a plane, where an element is a whole pixel.
    int x, width, channel = 0, channels = 1;
    // Only the float version looks at this.
    bool overlapped = false;

    // Under constant opacities even channel 3 counts as a colour.
    bool isAlpha() const { return form == Form::opacity || (form == Form::pixel && channel == 3); }
    // Elements after the last whole group of four follow other formulas in 8u and 16u. A row of 5
    // pixels with 3 channels has 15 elements, so those from 12 on, the last pixel, are its end.
    bool isRowEnd() const {
        return (form == Form::planar || form == Form::constant) && x * channels + channel >= width * channels / 4 * 4;
    }
};

// Computes floor(x / divisor + 1/2), so x must not be negative. The full scales used here are odd,
// so an exact half does not occur.
inline int64_t nearest(int64_t x, int64_t divisor) { return (2 * x + divisor) / (2 * divisor); }

/// Plus, and the premultiplied operations, of 8u and 16u.
template <class T>
T exact(int type, int64_t A, int64_t a, int64_t B, int64_t b) {
    constexpr int64_t M = std::numeric_limits<T>::max();
    // The table is in the order of the types from Plus on, so the type must not be below Plus. The
    // last sum is scaled by M only to pass through the same division. Sums can exceed the range:
    // in 8u, 200 over 100 with an opacity of 0 gives 300 and saturates to 255.
    const int64_t products[] = {A * a + B * b,       A * M + B * (M - a),       A * b,      A * (M - b),
                                A * b + B * (M - a), A * (M - b) + B * (M - a), (A + B) * M};
    return saturated<T>(nearest(products[type - rvxAlphaPlus], M));
}

/// In, Out, ATop and Xor before their division by the square of the full scale.
inline int64_t triple(int type, int64_t M, int64_t A, int64_t a, int64_t B, int64_t b) {
    // ATop and Xor, the later two, add the share of the second source. For 8u the result is at
    // most 255³ = 16581375 and fits an int.
    return A * a * (type == rvxAlphaIn || type == rvxAlphaATop ? b : M - b) +
           (type >= rvxAlphaATop ? B * b * (M - a) : 0);
}

inline Rvx8u compose(int type, Place place, Rvx8u A, Rvx8u a, Rvx8u B, Rvx8u b) {
    // The opacity composes like a colour at full scale: In gives 255 * a * b / 255², which is a *
    // b / 255. Premultiplied types need no such change, as their alpha is already its own colour.
    if (place.isAlpha() && type <= rvxAlphaPlus) A = B = 255;
    if (type >= rvxAlphaPlus) return exact<Rvx8u>(type, A, a, B, b);
    const int X = int(triple(type, 255, A, a, B, b));
    if (place.isRowEnd()) {
        // Divides by 255 with rounding, using divisions by 256: 12800 gives (12928 + 50) / 256 =
        // 50.
        const auto S = [](int t) { return (t + 128 + (t + 128) / 256) / 256; };
        const int u = X + 32768;
        // Over rounds the share of the second source before adding the first, so it rounds twice.
        // The others add half of 65536, and the two small terms stand in for the factor 65536 /
        // 65025.
        return Rvx8u(type == rvxAlphaOver ? S(S(B * b * (255 - a)) + A * a) : (u - u / 65536 + u / 128) / 65536);
    }
    if (type == rvxAlphaOver) return Rvx8u(nearest(A * a + nearest(B * b * (255 - a), 255), 255));
    // P is X / 65536 rounded, slightly low because the true divisor is 65025. U is the correction,
    // and the result goes up by one when adding it carries the signed low half past 32767. For 150
    // * 162 * 95, P is 35, L is 14740 and U is 18000; their sum 32740 stays below, so 35 remains.
    const int L = X % 65536, P = X / 65536 + (L >= 32768), Q = P + (P >= 128),
              U = std::max(Q % 128 * 512 + L / 128 - Q, 0);
    return Rvx8u(Q + (int16_t(L) > int16_t(L + U)));
}

inline float straight16u(int type, Place place, float A, float a, float B, float b) {
    constexpr float M = 65535, c1 = 1.0 / M, c2 = 1.0 / M / M;
    const float P = B * b, notA = M - a, notB = M - b;
    if (place.form == Form::constant || place.form == Form::constantAC4) {
        // Rows follow the types from Over to Xor, with the factor of A and then that of B. Both
        // tables hold the same products multiplied in different orders, which can change the last
        // bit of a float.
        const float flat[][2] = {{a * c1, notA * b * c2},
                                 {a * c2 * b, 0},
                                 {a * notB * c2, 0},
                                 {a * b * c2, b * notA * c2},
                                 {a * notB * c2, notA * b * c2}};
        const float ac4[][2] = {{a * c1, notA * b * c2},
                                {a * c2 * b, 0},
                                {a * c2 * notB, 0},
                                {b * c2 * a, b * c2 * notA},
                                {a * c2 * notB, notA * c2 * b}};
        const float* const k = (place.form == Form::constant ? flat : ac4)[type];
        return fma(A, k[0], B * k[1]);
    }
    const bool pixel = place.form == Form::pixel;
    switch (type) {
    case rvxAlphaOver:
        // Pixels 2 and 3 of each whole group of four expand the same sum differently. In a row of
        // 7 only pixels 2 and 3 do so.
        if (pixel && place.x % 4 >= 2 && place.x < place.width / 4 * 4) return fma(M, fma(a, A, P), -(P * a)) * c2;
        return fma(a, fma(M, A, -P), M * P) * c2;
    case rvxAlphaIn: return (pixel ? A * b * a : A * a * b) * c2;
    case rvxAlphaOut: return (pixel ? A * notB * a : A * a * notB) * c2;
    case rvxAlphaATop: return -(fma(B, a - M, -(A * a)) * (b * c2));
    default: return fma(a, fma(notB, A, -P), M * P) * c2;
    }
}

inline Rvx16u compose(int type, Place place, Rvx16u A, Rvx16u a, Rvx16u B, Rvx16u b) {
    if (place.isAlpha() && type <= rvxAlphaPlus) A = B = 65535;
    if (type >= rvxAlphaPlus) return exact<Rvx16u>(type, A, a, B, b);
    // llrint follows the current rounding mode, and saturation catches a float that ends up above
    // the full scale.
    if (!place.isRowEnd()) return saturated<Rvx16u>(std::llrint(straight16u(type, place, A, a, B, b)));
    const auto R = [](int64_t x) { return (x + ((x + 32768) >> 16) + 32768) >> 16; };
    // The counterpart of the 8u row end, with half of 2^32 added and the factor 2^32 / 65535²
    // approximated by shifts.
    const int64_t y = triple(type, 65535, A, a, B, b) + (int64_t{1} << 31);
    return Rvx16u(type == rvxAlphaOver ? R(int64_t{A} * a + R(int64_t{B} * b * (65535 - a)))
                                       : (y + (y >> 15) - (y >> 32)) >> 32);
}

/// 16s, 32s and 32u.
template <class T>
struct Wide {
    static constexpr bool k16s = sizeof(T) == 2, k32u = std::is_unsigned_v<T>, k32s = !k16s && !k32u;
    using Real = std::conditional_t<k16s, float, double>;
    using Integer = std::conditional_t<k16s, int32_t, std::conditional_t<k32s, int64_t, uint64_t>>;
    static constexpr int kBits = std::numeric_limits<T>::digits;
    static constexpr __int128 kFull = std::numeric_limits<T>::max();
    static constexpr Real M = kFull, half = (M + 1) / 2;
    // Close to 1 / M, and c2 to 1 / M². The exact bits matter, since they decide results near a
    // half.
    static constexpr Real c1 = k16s ? 0x1.0002p-15 : k32s ? 0x1.00000002p-31 : 0x1.00000001p-32;
    static constexpr Real c2 = k16s ? 0x1.0004p-30 : k32s ? 0x1.00000004p-62 : 0x1.00000002p-64;

    int type;
    Place place;
    // notA and notB are initialized from a and b, so they must be declared after them.
    Real A, a, B, b, notA = M - a, notB = M - b;

    // Rounds by the current mode. NaN and values too large for Integer give its minimum, which is
    // 0 for 32u.
    static Integer rounded(Real v) {
        return std::abs(v = std::rint(v)) < (k16s ? 0x1p31 : 0x1p63) ? Integer(v) : std::numeric_limits<Integer>::min();
    }
    static T wrapped(Real v) { return T(rounded(v)); }
    // A 32s value out of range becomes INT32_MIN; the other types keep the low bits, as wrapped
    // does.
    static T converted(Real v) { return k32s && T(rounded(v)) != __int128{rounded(v)} ? T(INT32_MIN) : wrapped(v); }
    static T limited(Real v) { return saturated<T>(rounded(v)); }
    // Divides by M a product that already includes the half. In 16s, 20000 * 16384 + 16384 shifts
    // to 10000; adding that and shifting again gives 10000. Negative values round down.
    static __int128 E(Integer t) { return Integer(__int128{t} + (t >> kBits) + k32u) >> kBits; }
    // The product is exact here, unlike one formed by fma in Real, so the caller's rounding mode
    // does not affect it.
    static __int128 D(Real x, Real y) { return E(Integer(__int128(x) * __int128(y) + __int128(half))); }

    T opacity() const {
        const bool fused = type <= rvxAlphaPlus && !k32u;
        const auto product = [&](Real x, Real y) { return fused ? E(rounded(fma(x, y, half))) : D(x, y); };
        switch (type % 6) {
        case rvxAlphaOver: return T(__int128(a) + product(notA, b));
        case rvxAlphaIn: return T(product(a, b));
        case rvxAlphaOut: return T(product(a, notB));
        case rvxAlphaATop: return T(b);
        case rvxAlphaPlus: return saturated<T>(__int128(a + b));
        }
        // Xor has no exact path: a row of opacities adds the half and shifts, while interleaved
        // pixels and 32u multiply by c1.
        if (place.form == Form::opacity && k16s) return T(E(rounded(fma(b, notA, fma(a, notB, half)))));
        if (place.form == Form::opacity && k32s) return T(E(rounded(notA * b + (a * notB + half))));
        return converted(c1 * (type == rvxAlphaXor && !k16s ? a * notB + notA * b : fma(notB, a, notA * b)));
    }

    T constantColor() const {
        switch (type) {
        case rvxAlphaOver: return converted(fma(A, a, notA * c1 * b * B) * c1);
        case rvxAlphaIn: return converted(a * c2 * b * A);
        case rvxAlphaOut: return converted(a * c2 * notB * A);
        // ATop wraps where its neighbours convert, which shows only in 32s.
        case rvxAlphaATop: return wrapped(fma(A, a * b, b * notA * B) * c2);
        case rvxAlphaXor: return converted(fma(A, a * notB, notA * b * B) * c2);
        case rvxAlphaPlus: return limited(fma(A, a, b * B) * c1);
        // Only ATop and Xor premultiplied arrive here, since result handles the other
        // premultiplied types before.
        default: return limited(fma(A, type == rvxAlphaATopPremul ? b : notB, notA * B) * c1);
        }
    }

    T pixelColor() const {
        // In 16s the first whole groups of 16 pixels have their own formulas: in a row of 31,
        // pixels 0 to 15.
        const bool inGroup = k16s && place.x < place.width / 16 * 16;
        switch (type) {
        case rvxAlphaOver:
            if (inGroup) return wrapped(c1 * fma(a, A, c1 * B * notA * b));
            // Channel 0 pairs the factors differently from channels 1 and 2.
            return converted(c1 * (place.channel == 0 ? fma(notA * b, c1 * B, a * A) : fma(b * B, c1 * notA, a * A)));
        case rvxAlphaIn: return converted(c2 * A * a * b);
        case rvxAlphaOut: return converted(c2 * A * a * notB);
        case rvxAlphaATop:
            if (inGroup) return wrapped(c2 * (fma(a, A, B * notA) * b));
            return wrapped((k32u ? fma(B, notA, a * A) : fma(A, a, notA * B)) * (b * c2));
        case rvxAlphaXor:
            if (inGroup) return wrapped(c2 * fma(b, fma(B, notA, -(a * A)), M * (a * A)));
            return converted(c2 *
                             (k16s ? fma(a, fma(A, notB, -(b * B)), M * (b * B)) : fma(A, a * notB, notA * b * B)));
        case rvxAlphaPlus: return limited(c1 * (k32s ? fma(b, B, a * A) : fma(a, A, b * B)));
        default:
            return k16s ? limited(c1 * fma(B, notA, A * (type == rvxAlphaATopPremul ? b : notB))) : constantColor();
        }
    }

    T result() const {
        // Opacity comes first, because the cases below are for colours only.
        if (place.isAlpha()) return opacity();
        switch (type) {
        case rvxAlphaOverPremul: return saturated<T>(__int128(A) + D(B, notA));
        case rvxAlphaInPremul: return T(D(A, b));
        case rvxAlphaOutPremul: return T(D(A, notB));
        case rvxAlphaPlusPremul: return saturated<T>(__int128(A + B));
        default: return place.form == Form::pixel ? pixelColor() : constantColor();
        }
    }
};

template <class T>
T compose(int type, Place place, T A, T a, T B, T b) {
    using Real = typename Wide<T>::Real;
    // The conversion is exact: float holds each 16-bit value and double each 32-bit one.
    return Wide<T>{type, place, Real(A), Real(a), Real(B), Real(b)}.result();
}

inline float compose(int type, Place place, float A, float a, float B, float b) {
    const auto fmaD = [](double x, double y, double z) { return fma(x, y, z); };
    const double notA = 1.0 - a, notB = 1.0 - b;
    // An opacity acts as a premultiplied colour, so it is not multiplied by itself.
    const bool premultiplied = type > rvxAlphaPlus || place.isAlpha(), pixel = place.form == Form::pixel;
    const float pA = premultiplied ? A : a * A, pB = premultiplied ? B : b * B,
                inside = premultiplied ? b * A : a * b * A;
    switch (type % 6) {
    case rvxAlphaOver: return float(fmaD(pB, notA, pA));
    case rvxAlphaIn: return inside;
    // A - A * b and (1 - b) * A are equal but round differently, and overlapping opacity rows take
    // the form used for pixels.
    case rvxAlphaOut: return float(pixel || (place.isAlpha() && place.overlapped) ? fmaD(-pA, b, pA) : notB * pA);
    case rvxAlphaATop: return place.isAlpha() ? b : float(fmaD(pB, notA, inside));
    case rvxAlphaPlus: return premultiplied ? A + B : fma(a, A, pB);
    }
    // Both opacity formulas here and below amount to a + b - 2ab.
    if (pixel) return float(place.isAlpha() ? fmaD(-a, b - notB, b) : fmaD(-pB, a, fmaD(pA, notB, pB)));
    return float(place.isAlpha() && place.overlapped ? fmaD(-2.0 * a, b, double{a} + b) : fmaD(pA, notB, notA * pB));
}

}  // namespace rvx::test::reference
