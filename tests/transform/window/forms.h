// The window functions of each element type, and their queries, for the tests that run over them all.
#pragma once

#include <rvxip/window.h>

#include <vector>

namespace rvx::test {

// One window in the two ways it can be called, with the two properties from which the tests choose
// their model.
template <class T>
struct WindowForm {
    const char* name;
    RvxStatus (*apart)(const T*, int, T*, int, RvxiSize, Rvx8u*);
    RvxStatus (*inPlace)(T*, int, RvxiSize, Rvx8u*);
    // The first tells the raised cosine from the triangle. The second tells a weight that is the
    // product of a column and a row coefficient from one that depends on the distance to the
    // centre.
    bool hamming, separable;
};

// The type suffix is pasted into the function names and also printed in the form's name, which
// then appears in failure messages.
#define RVX_WINDOW_FORMS(T, type)                                                                               \
    {                                                                                                           \
        {"BartlettSep " #type, rvxiWinBartlettSep_##type##_C1R, rvxiWinBartlettSep_##type##_C1IR, false, true}, \
            {"HammingSep " #type, rvxiWinHammingSep_##type##_C1R, rvxiWinHammingSep_##type##_C1IR, true, true}, \
            {"Bartlett " #type, rvxiWinBartlett_##type##_C1R, rvxiWinBartlett_##type##_C1IR, false, false}, {   \
            "Hamming " #type, rvxiWinHamming_##type##_C1R, rvxiWinHamming_##type##_C1IR, true, false            \
        }                                                                                                       \
    }

// The general list is empty, so a loop over the forms of a type without a specialization below
// does nothing and reports no failure.
template <class T>
inline const std::vector<WindowForm<T>> kForms;
template <>
inline const std::vector<WindowForm<Rvx8u>> kForms<Rvx8u> = RVX_WINDOW_FORMS(Rvx8u, 8u);
template <>
inline const std::vector<WindowForm<Rvx16u>> kForms<Rvx16u> = RVX_WINDOW_FORMS(Rvx16u, 16u);
template <>
inline const std::vector<WindowForm<Rvx32f>> kForms<Rvx32f> = RVX_WINDOW_FORMS(Rvx32f, 32f);
#undef RVX_WINDOW_FORMS

// The four share one signature, so a test can loop over them with the same arguments.
inline constexpr RvxStatus (*kQueries[])(RvxDataType, RvxiSize, int*) = {
    rvxiWinBartlettGetBufferSize, rvxiWinBartlettSepGetBufferSize, rvxiWinHammingGetBufferSize,
    rvxiWinHammingSepGetBufferSize};

}  // namespace rvx::test
