// The resize functions of each interpolation and element type: one, three and four channels, then the same with
// 64-bit sizes.
#pragma once

#include <vector>

#include "model.h"

namespace rvx::test {

// Declared without a body: only the specializations below can be called. Asking for a type that
// has none, such as nearestForms with Rvx64f, compiles but fails at link time. The type appears in
// the result alone, so a caller has to name it, as in nearestForms<Rvx8u>().
template <class T>
std::vector<Export<T>> nearestForms();
// The one interpolation here that is also specialized for Rvx64f; the others stop at the two
// 16-bit types, Rvx8u and Rvx32f.
template <class T>
std::vector<Export<T>> linearForms();
template <class T>
std::vector<Export<T>> cubicForms();
// These are separate functions from rvxiResizeFilter_8u_C1R with its Lanczos filter, which is not
// part of any list here.
template <class T>
std::vector<Export<T>> lanczosForms();
template <class T>
std::vector<Export<T>> superForms();
// Has one list for each element type like the others, so a test can treat antialiasing as one more
// kind of resize.
template <class T>
std::vector<Export<T>> antialiasingForms();
// A full specialization is an ordinary function and no longer a template, so it needs inline to be
// defined in a header that several sources include. Which type it serves is deduced from the
// return type, so that type must match the list's contents.
template <>
inline std::vector<Export<Rvx8u>> nearestForms() {
    // The order is the same in every list of this header: entries 0 to 2 are one, three and four
    // channels, and entries 3 to 5 are their 64-bit counterparts. The counterpart of entry i is
    // thus i + 3, as C3R at 1 and C3R_L at 4. Keep the order when adding or replacing entries.
    return {RVX_NAMED(rvxiResizeNearest_8u_C1R),   RVX_NAMED(rvxiResizeNearest_8u_C3R),
            RVX_NAMED(rvxiResizeNearest_8u_C4R),   RVX_NAMED(rvxiResizeNearest_8u_C1R_L),
            RVX_NAMED(rvxiResizeNearest_8u_C3R_L), RVX_NAMED(rvxiResizeNearest_8u_C4R_L)};
}
template <>
inline std::vector<Export<Rvx16u>> nearestForms() {
    // The functions are named one by one because C++ cannot put together a function name from a
    // template argument; the type in each name has to agree with the specialization by hand.
    return {RVX_NAMED(rvxiResizeNearest_16u_C1R),   RVX_NAMED(rvxiResizeNearest_16u_C3R),
            RVX_NAMED(rvxiResizeNearest_16u_C4R),   RVX_NAMED(rvxiResizeNearest_16u_C1R_L),
            RVX_NAMED(rvxiResizeNearest_16u_C3R_L), RVX_NAMED(rvxiResizeNearest_16u_C4R_L)};
}
template <>
inline std::vector<Export<Rvx16s>> nearestForms() {
    // Signed and unsigned 16-bit elements are different types to the template, so each has its own
    // list although they are equally wide.
    return {RVX_NAMED(rvxiResizeNearest_16s_C1R),   RVX_NAMED(rvxiResizeNearest_16s_C3R),
            RVX_NAMED(rvxiResizeNearest_16s_C4R),   RVX_NAMED(rvxiResizeNearest_16s_C1R_L),
            RVX_NAMED(rvxiResizeNearest_16s_C3R_L), RVX_NAMED(rvxiResizeNearest_16s_C4R_L)};
}
template <>
inline std::vector<Export<Rvx32f>> nearestForms() {
    // The last nearest list. A further element type needs its own specialization, placed ahead of
    // the first use of that type.
    return {RVX_NAMED(rvxiResizeNearest_32f_C1R),   RVX_NAMED(rvxiResizeNearest_32f_C3R),
            RVX_NAMED(rvxiResizeNearest_32f_C4R),   RVX_NAMED(rvxiResizeNearest_32f_C1R_L),
            RVX_NAMED(rvxiResizeNearest_32f_C3R_L), RVX_NAMED(rvxiResizeNearest_32f_C4R_L)};
}
template <>
inline std::vector<Export<Rvx8u>> linearForms() {
    // Each call builds a new vector and returns it by value, so a caller may filter or reorder its
    // copy without touching anyone else's.
    return {RVX_NAMED(rvxiResizeLinear_8u_C1R),   RVX_NAMED(rvxiResizeLinear_8u_C3R),
            RVX_NAMED(rvxiResizeLinear_8u_C4R),   RVX_NAMED(rvxiResizeLinear_8u_C1R_L),
            RVX_NAMED(rvxiResizeLinear_8u_C3R_L), RVX_NAMED(rvxiResizeLinear_8u_C4R_L)};
}
template <>
inline std::vector<Export<Rvx16u>> linearForms() {
    return {RVX_NAMED(rvxiResizeLinear_16u_C1R),   RVX_NAMED(rvxiResizeLinear_16u_C3R),
            RVX_NAMED(rvxiResizeLinear_16u_C4R),   RVX_NAMED(rvxiResizeLinear_16u_C1R_L),
            RVX_NAMED(rvxiResizeLinear_16u_C3R_L), RVX_NAMED(rvxiResizeLinear_16u_C4R_L)};
}
template <>
inline std::vector<Export<Rvx16s>> linearForms() {
    // The braces make a vector with one element per export. They fill an initializer list first
    // and copy from it, so Export has to stay copyable.
    return {RVX_NAMED(rvxiResizeLinear_16s_C1R),   RVX_NAMED(rvxiResizeLinear_16s_C3R),
            RVX_NAMED(rvxiResizeLinear_16s_C4R),   RVX_NAMED(rvxiResizeLinear_16s_C1R_L),
            RVX_NAMED(rvxiResizeLinear_16s_C3R_L), RVX_NAMED(rvxiResizeLinear_16s_C4R_L)};
}
template <>
inline std::vector<Export<Rvx32f>> linearForms() {
    return {RVX_NAMED(rvxiResizeLinear_32f_C1R),   RVX_NAMED(rvxiResizeLinear_32f_C3R),
            RVX_NAMED(rvxiResizeLinear_32f_C4R),   RVX_NAMED(rvxiResizeLinear_32f_C1R_L),
            RVX_NAMED(rvxiResizeLinear_32f_C3R_L), RVX_NAMED(rvxiResizeLinear_32f_C4R_L)};
}
// Double precision exists for linear alone in this header. Code that goes through the element
// types for all interpolations has to leave Rvx64f out elsewhere, or the program will not link.
template <>
inline std::vector<Export<Rvx64f>> linearForms() {
    return {RVX_NAMED(rvxiResizeLinear_64f_C1R),   RVX_NAMED(rvxiResizeLinear_64f_C3R),
            RVX_NAMED(rvxiResizeLinear_64f_C4R),   RVX_NAMED(rvxiResizeLinear_64f_C1R_L),
            RVX_NAMED(rvxiResizeLinear_64f_C3R_L), RVX_NAMED(rvxiResizeLinear_64f_C4R_L)};
}
template <>
inline std::vector<Export<Rvx8u>> cubicForms() {
    // Both size widths share one vector, so Export<Rvx8u> has to accept a function with 32-bit
    // sizes as well as its 64-bit counterpart.
    return {RVX_NAMED(rvxiResizeCubic_8u_C1R),   RVX_NAMED(rvxiResizeCubic_8u_C3R),
            RVX_NAMED(rvxiResizeCubic_8u_C4R),   RVX_NAMED(rvxiResizeCubic_8u_C1R_L),
            RVX_NAMED(rvxiResizeCubic_8u_C3R_L), RVX_NAMED(rvxiResizeCubic_8u_C4R_L)};
}
template <>
inline std::vector<Export<Rvx16u>> cubicForms() {
    return {RVX_NAMED(rvxiResizeCubic_16u_C1R),   RVX_NAMED(rvxiResizeCubic_16u_C3R),
            RVX_NAMED(rvxiResizeCubic_16u_C4R),   RVX_NAMED(rvxiResizeCubic_16u_C1R_L),
            RVX_NAMED(rvxiResizeCubic_16u_C3R_L), RVX_NAMED(rvxiResizeCubic_16u_C4R_L)};
}
template <>
inline std::vector<Export<Rvx16s>> cubicForms() {
    return {RVX_NAMED(rvxiResizeCubic_16s_C1R),   RVX_NAMED(rvxiResizeCubic_16s_C3R),
            RVX_NAMED(rvxiResizeCubic_16s_C4R),   RVX_NAMED(rvxiResizeCubic_16s_C1R_L),
            RVX_NAMED(rvxiResizeCubic_16s_C3R_L), RVX_NAMED(rvxiResizeCubic_16s_C4R_L)};
}
template <>
inline std::vector<Export<Rvx32f>> cubicForms() {
    // Cubic ends here with Rvx32f; unlike linear it has no list for Rvx64f.
    return {RVX_NAMED(rvxiResizeCubic_32f_C1R),   RVX_NAMED(rvxiResizeCubic_32f_C3R),
            RVX_NAMED(rvxiResizeCubic_32f_C4R),   RVX_NAMED(rvxiResizeCubic_32f_C1R_L),
            RVX_NAMED(rvxiResizeCubic_32f_C3R_L), RVX_NAMED(rvxiResizeCubic_32f_C4R_L)};
}
template <>
inline std::vector<Export<Rvx8u>> lanczosForms() {
    // RVX_NAMED takes the bare function name, so a misspelled or undeclared export stops the build
    // instead of dropping out of the tests.
    return {RVX_NAMED(rvxiResizeLanczos_8u_C1R),   RVX_NAMED(rvxiResizeLanczos_8u_C3R),
            RVX_NAMED(rvxiResizeLanczos_8u_C4R),   RVX_NAMED(rvxiResizeLanczos_8u_C1R_L),
            RVX_NAMED(rvxiResizeLanczos_8u_C3R_L), RVX_NAMED(rvxiResizeLanczos_8u_C4R_L)};
}
template <>
inline std::vector<Export<Rvx16u>> lanczosForms() {
    return {RVX_NAMED(rvxiResizeLanczos_16u_C1R),   RVX_NAMED(rvxiResizeLanczos_16u_C3R),
            RVX_NAMED(rvxiResizeLanczos_16u_C4R),   RVX_NAMED(rvxiResizeLanczos_16u_C1R_L),
            RVX_NAMED(rvxiResizeLanczos_16u_C3R_L), RVX_NAMED(rvxiResizeLanczos_16u_C4R_L)};
}
template <>
inline std::vector<Export<Rvx16s>> lanczosForms() {
    return {RVX_NAMED(rvxiResizeLanczos_16s_C1R),   RVX_NAMED(rvxiResizeLanczos_16s_C3R),
            RVX_NAMED(rvxiResizeLanczos_16s_C4R),   RVX_NAMED(rvxiResizeLanczos_16s_C1R_L),
            RVX_NAMED(rvxiResizeLanczos_16s_C3R_L), RVX_NAMED(rvxiResizeLanczos_16s_C4R_L)};
}
template <>
inline std::vector<Export<Rvx32f>> lanczosForms() {
    return {RVX_NAMED(rvxiResizeLanczos_32f_C1R),   RVX_NAMED(rvxiResizeLanczos_32f_C3R),
            RVX_NAMED(rvxiResizeLanczos_32f_C4R),   RVX_NAMED(rvxiResizeLanczos_32f_C1R_L),
            RVX_NAMED(rvxiResizeLanczos_32f_C3R_L), RVX_NAMED(rvxiResizeLanczos_32f_C4R_L)};
}
template <>
inline std::vector<Export<Rvx8u>> superForms() {
    // Six entries like the rest: a resize that lacked one of the channel counts would break the i
    // + 3 pairing and would need its own handling by whoever reads the lists.
    return {RVX_NAMED(rvxiResizeSuper_8u_C1R),   RVX_NAMED(rvxiResizeSuper_8u_C3R),
            RVX_NAMED(rvxiResizeSuper_8u_C4R),   RVX_NAMED(rvxiResizeSuper_8u_C1R_L),
            RVX_NAMED(rvxiResizeSuper_8u_C3R_L), RVX_NAMED(rvxiResizeSuper_8u_C4R_L)};
}
template <>
inline std::vector<Export<Rvx16u>> superForms() {
    return {RVX_NAMED(rvxiResizeSuper_16u_C1R),   RVX_NAMED(rvxiResizeSuper_16u_C3R),
            RVX_NAMED(rvxiResizeSuper_16u_C4R),   RVX_NAMED(rvxiResizeSuper_16u_C1R_L),
            RVX_NAMED(rvxiResizeSuper_16u_C3R_L), RVX_NAMED(rvxiResizeSuper_16u_C4R_L)};
}
template <>
inline std::vector<Export<Rvx16s>> superForms() {
    return {RVX_NAMED(rvxiResizeSuper_16s_C1R),   RVX_NAMED(rvxiResizeSuper_16s_C3R),
            RVX_NAMED(rvxiResizeSuper_16s_C4R),   RVX_NAMED(rvxiResizeSuper_16s_C1R_L),
            RVX_NAMED(rvxiResizeSuper_16s_C3R_L), RVX_NAMED(rvxiResizeSuper_16s_C4R_L)};
}
template <>
inline std::vector<Export<Rvx32f>> superForms() {
    return {RVX_NAMED(rvxiResizeSuper_32f_C1R),   RVX_NAMED(rvxiResizeSuper_32f_C3R),
            RVX_NAMED(rvxiResizeSuper_32f_C4R),   RVX_NAMED(rvxiResizeSuper_32f_C1R_L),
            RVX_NAMED(rvxiResizeSuper_32f_C3R_L), RVX_NAMED(rvxiResizeSuper_32f_C4R_L)};
}
template <>
inline std::vector<Export<Rvx8u>> antialiasingForms() {
    // The names carry no interpolation, only the element type and channels, so one list per type
    // covers antialiasing.
    return {RVX_NAMED(rvxiResizeAntialiasing_8u_C1R),   RVX_NAMED(rvxiResizeAntialiasing_8u_C3R),
            RVX_NAMED(rvxiResizeAntialiasing_8u_C4R),   RVX_NAMED(rvxiResizeAntialiasing_8u_C1R_L),
            RVX_NAMED(rvxiResizeAntialiasing_8u_C3R_L), RVX_NAMED(rvxiResizeAntialiasing_8u_C4R_L)};
}
template <>
inline std::vector<Export<Rvx16u>> antialiasingForms() {
    return {RVX_NAMED(rvxiResizeAntialiasing_16u_C1R),   RVX_NAMED(rvxiResizeAntialiasing_16u_C3R),
            RVX_NAMED(rvxiResizeAntialiasing_16u_C4R),   RVX_NAMED(rvxiResizeAntialiasing_16u_C1R_L),
            RVX_NAMED(rvxiResizeAntialiasing_16u_C3R_L), RVX_NAMED(rvxiResizeAntialiasing_16u_C4R_L)};
}
template <>
inline std::vector<Export<Rvx16s>> antialiasingForms() {
    return {RVX_NAMED(rvxiResizeAntialiasing_16s_C1R),   RVX_NAMED(rvxiResizeAntialiasing_16s_C3R),
            RVX_NAMED(rvxiResizeAntialiasing_16s_C4R),   RVX_NAMED(rvxiResizeAntialiasing_16s_C1R_L),
            RVX_NAMED(rvxiResizeAntialiasing_16s_C3R_L), RVX_NAMED(rvxiResizeAntialiasing_16s_C4R_L)};
}
template <>
inline std::vector<Export<Rvx32f>> antialiasingForms() {
    // Closes the set. A new export is tested through these lists only once it is entered in the
    // one for its interpolation and element type.
    return {RVX_NAMED(rvxiResizeAntialiasing_32f_C1R),   RVX_NAMED(rvxiResizeAntialiasing_32f_C3R),
            RVX_NAMED(rvxiResizeAntialiasing_32f_C4R),   RVX_NAMED(rvxiResizeAntialiasing_32f_C1R_L),
            RVX_NAMED(rvxiResizeAntialiasing_32f_C3R_L), RVX_NAMED(rvxiResizeAntialiasing_32f_C4R_L)};
}

}  // namespace rvx::test
