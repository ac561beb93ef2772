/*
 * Turns library exports with many different signatures into uniform lists that a test can walk and
 * call with one Arguments record. RVX_NAMED pairs a function with its name; Export has Form parse
 * that name for the operation, operand kind and layout, and keeps a callable. When the callable
 * runs, Binder queues pointers and integers in the order the form calls for, and invoke draws them
 * out as the parameter types ask for them. The name and the signature of an export must therefore
 * agree, or arguments land in the wrong places. Each exportsOf builds its list on first use.
 */
#include "exports.h"

#include <rvxip/add_sub.h>
#include <rvxip/mul_div.h>
#include <rvxip/unary.h>

#include <map>
#include <tuple>

namespace rvx::test::arith {

// Derives every property of an export from its name alone, so a function needs no table entry
// beyond its operation stem. For example, rvxiDiv_Round_16u_AC4IRSfs has the stem Div, which gives
// an image operand; the later steps make it divRound with 4 channels, 3 colors, in place and
// scaled, but not large. An unknown stem makes at() throw std::out_of_range, which surfaces while
// the list holding that export is being built.
Form::Form(std::string exportName) : name(std::move(exportName)) {
    // Maps the text between the prefix and the first underscore to an operation and the kind of
    // its right operand. Whole stems are compared, so Mul, MulC and MulC64f cannot be mistaken for
    // one another. Form is not a template, so one map, built at the first construction, serves all
    // element types.
    static const std::map<std::string, std::pair<Op, decltype(right)>> kStems = {
        {"Add", {Op::add, image}},
        {"AddC", {Op::add, constant}},
        {"Sub", {Op::sub, image}},
        {"SubC", {Op::sub, constant}},
        {"Mul", {Op::mul, image}},
        {"MulC", {Op::mul, constant}},
        {"MulScale", {Op::mulScale, image}},
        {"MulCScale", {Op::mulScale, constant}},
        {"MulC64f", {Op::mulC64f, constant}},
        {"Div", {Op::div, image}},
        {"DivC", {Op::div, constant}},
        {"Abs", {Op::abs, noOperand}},
        {"Sqr", {Op::sqr, noOperand}},
        {"Sqrt", {Op::sqrt, noOperand}},
        {"Exp", {Op::exp, noOperand}},
        {"Ln", {Op::ln, noOperand}}};
    // Searches the member name, not the parameter, because exportName has already been moved from.
    // The search is case-sensitive and covers the whole name, so a marker must not also occur
    // inside a stem.
    const auto has = [&](const char* part) { return name.find(part) != name.npos; };
    // The count runs from index 4 to the first underscore: in rvxiMulCScale_8u_C1R that underscore
    // is at 13, so nine characters, MulCScale, are looked up. The pair then fills op and right
    // together.
    std::tie(op, right) = kStems.at(name.substr(4, name.find('_') - 4));
    // The stem of a rvxiDiv_Round name stops at the first underscore and reads Div, so the lookup
    // has just set Op::div. This correction has to follow the lookup, or it would be overwritten.
    if (has("_Round")) op = Op::divRound;
    // The underscore in the pattern keeps the C of a stem such as AddC from matching. Both _C4 and
    // _AC4 fall through to 4, and so would any layout that is neither C1 nor C3.
    channels = has("_C1") ? 1 : has("_C3") ? 3 : 4;
    // An AC4 export works on four-channel pixels but computes only the first three. The tests use
    // the gap between colors and channels to demand that the fourth keeps its old value.
    colors = has("_AC4") ? 3 : channels;
    inPlace = has("IR");
    // MulScale and MulCScale are not scaled in this sense, since their names lack Sfs. The flag
    // decides whether the scale factor directly follows the destination step in the integer queue.
    scaled = has("Sfs");
    // Only the end of the name counts, since the suffix comes after Sfs: rvxiAdd_8u_C1RSfs_L is
    // both scaled and large.
    large = name.ends_with("_L");
}

namespace {

/// Hands out the arguments of a call as its parameters ask for them, from left to right.
template <class T>
class Binder {
public:
    // Fills two queues up front, one for source pointers and one for integers, in the order a
    // signature of this form asks for them. An apart 8u Sub with a scale factor gets the sources
    // right, left, right and the integers rightStep, leftStep, dstStep, scaleFactor. Entries that
    // the signature never asks for stay unread at the end, so a surplus is harmless there, but a
    // surplus entry in front of a needed one would shift everything after it.
    Binder(const Form& form, const Arguments<T>& a) : arguments_(a) {
        // The right image comes before the left one in these signatures. Pointer and step are
        // queued together, so the two queues stay in step; reversing the operands would go
        // unnoticed by Add but change the results of Sub and Div.
        if (form.right == Form::image) sources_.push_back(a.right), integers_.push_back(a.rightStep);
        // An in-place export receives its left operand through the destination pointer, which
        // take() supplies separately. Queuing left here would hand it over as the right operand of
        // an in-place image form.
        if (!form.inPlace) sources_.push_back(a.left), integers_.push_back(a.leftStep);
        // For multi-channel constants this is the pointer to the constant array, which follows the
        // left source, or stands first when the export works in place. Image forms have already
        // queued right, and for them this entry is a leftover.
        sources_.push_back(a.right);
        // The destination step follows the source steps for every form. In place, an image form
        // has only rightStep before it, and a constant or unary form has nothing.
        integers_.push_back(a.dstStep);
        // The hint has to precede the rounding mode: for an apart MulC64f the integers are
        // leftStep, dstStep, hint, roundMode, scaleFactor.
        if (form.op == Op::mulC64f) integers_.push_back(a.hint);
        // A scaled export other than divRound must not get a rounding mode here, because its next
        // integer is the scale factor and it would take the mode instead. The divRound exports are
        // scaled too but want the mode first, hence the second condition.
        if (!form.scaled || form.op == Op::divRound) integers_.push_back(a.roundMode);
        // Queued for every form without a test, since nothing comes after it. An unscaled export
        // simply never takes it.
        integers_.push_back(a.scaleFactor);
    }

    // Returns the argument for one parameter, chosen by the parameter's type alone. Source
    // pointers and integers advance their queue, so the calls must be made once for each parameter
    // and from left to right. The destination, the factors, the constant and the size are read
    // straight from the arguments and may be taken in any position.
    template <class Parameter>
    Parameter take() {
        // The test for T has to come before the test for integral types. With T = Rvx8u a by-value
        // constant is itself integral, and the other order would feed it a step from the integer
        // queue. Reading a constant by value dereferences right, so right must not be null for
        // single-channel constant forms. Whatever matches no test is taken to be the size,
        // converted to the parameter's own size type. Indexing is unchecked, so the constructor
        // must queue at least as many entries as a signature takes.
        if constexpr (std::is_same_v<Parameter, const T*>) return sources_[nextSource_++];
        else if constexpr (std::is_same_v<Parameter, const double*>) return arguments_.factors;
        else if constexpr (std::is_same_v<Parameter, T*>) return arguments_.dst;
        else if constexpr (std::is_same_v<Parameter, T>) return *arguments_.right;
        else if constexpr (std::is_integral_v<Parameter>) return Parameter(integers_[nextInteger_++]);
        else return arguments_.size;
    }

private:
    // Held by reference, so the Arguments must outlive the binder. They do, because a binder
    // exists only for the duration of one call.
    const Arguments<T>& arguments_;
    // Only sources are queued, since several parameters can share the type const T*. The one T*
    // parameter is recognizable by its type.
    std::vector<const T*> sources_;
    // Kept in 64 bits so that steps such as INT64_MIN reach the _L exports intact; take() converts
    // each entry to the type the signature declares, which may be narrower.
    std::vector<int64_t> integers_;
    // Positions of the next unread entries. They never go back, so a binder is good for a single
    // call.
    size_t nextSource_ = 0, nextInteger_ = 0;
};

// Deduces the parameter types from the function's signature and asks the binder for one argument
// for each, which is how one function template serves every export. The binder is taken by value,
// so the positions that take() advances belong to this call alone.
template <class T, class... Parameters>
RvxStatus invoke(Named<RvxStatus(Parameters...)> function, Binder<T> binder) {
    // The braces matter: elements of a braced list are evaluated from left to right, whereas the
    // order of ordinary function arguments is unspecified. Calling the function directly with the
    // expanded take() calls could therefore swap two steps or two sources. std::apply then passes
    // the finished tuple on.
    return std::apply(function, std::tuple<Parameters...>{binder.template take<Parameters>()...});
}

}  // namespace

// Wraps a named function of any signature into an Export of element type T. The base class parses
// the name first, then the callable captures a copy of the function. The template depends on the
// signature only, so exports with equal signatures share one instantiation, and noinline keeps it
// from being expanded at each of the many places that build the lists.
template <class T>
template <class Function>
[[gnu::noinline]] Export<T>::Export(Named<Function> function)
    : Form(function.name), call([function](const Form& form, const Arguments<T>& arguments) {
          // The form comes in as a parameter instead of through a captured this. Exports move when
          // their vector grows, and a captured pointer would then refer to the old place. Each
          // call builds a new binder, so an export can be called repeatedly.
          return invoke(function, Binder<T>(form, arguments));
      }) {}

namespace {

// T must be given explicitly, because Named carries only the function's signature. The functions
// have different types, so they arrive as a parameter pack instead of an initializer list.
template <class T, class... Functions>
std::vector<Export<T>> listOf(Functions... functions) {
    // The comma fold below appends from left to right, so the list keeps the order in which the
    // functions are written.
    std::vector<Export<T>> list;
    (list.emplace_back(functions), ...);
    return list;
}

}  // namespace

// The return type tells which element type is specialized, so the name needs no template argument.
// The test suites loop over this list, which means that an export left out of it is not tested by
// them.
template <>
const std::vector<Export<Rvx8u>>& exportsOf() {
    // Built once, on the first call, and reused by later ones. The arithmetic operations come in
    // all four layouts, with _L variants except for MulScale, MulCScale, MulC64f, Div_Round and
    // the unary ones. MulC64f has no AC4 form, Sqrt no C4 form, and Exp and Ln have only C1 and
    // C3. There is no Abs for this type.
    static const auto kList = listOf<Rvx8u>(
        RVX_NAMED(rvxiAdd_8u_C1RSfs), RVX_NAMED(rvxiAdd_8u_C1IRSfs), RVX_NAMED(rvxiAdd_8u_C3RSfs),
        RVX_NAMED(rvxiAdd_8u_C3IRSfs), RVX_NAMED(rvxiAdd_8u_C4RSfs), RVX_NAMED(rvxiAdd_8u_C4IRSfs),
        RVX_NAMED(rvxiAdd_8u_AC4RSfs), RVX_NAMED(rvxiAdd_8u_AC4IRSfs), RVX_NAMED(rvxiAdd_8u_C1RSfs_L),
        RVX_NAMED(rvxiAdd_8u_C1IRSfs_L), RVX_NAMED(rvxiAdd_8u_C3RSfs_L), RVX_NAMED(rvxiAdd_8u_C3IRSfs_L),
        RVX_NAMED(rvxiAdd_8u_C4RSfs_L), RVX_NAMED(rvxiAdd_8u_C4IRSfs_L), RVX_NAMED(rvxiAdd_8u_AC4RSfs_L),
        RVX_NAMED(rvxiAdd_8u_AC4IRSfs_L), RVX_NAMED(rvxiSub_8u_C1RSfs), RVX_NAMED(rvxiSub_8u_C1IRSfs),
        RVX_NAMED(rvxiSub_8u_C3RSfs), RVX_NAMED(rvxiSub_8u_C3IRSfs), RVX_NAMED(rvxiSub_8u_C4RSfs),
        RVX_NAMED(rvxiSub_8u_C4IRSfs), RVX_NAMED(rvxiSub_8u_AC4RSfs), RVX_NAMED(rvxiSub_8u_AC4IRSfs),
        RVX_NAMED(rvxiSub_8u_C1RSfs_L), RVX_NAMED(rvxiSub_8u_C1IRSfs_L), RVX_NAMED(rvxiSub_8u_C3RSfs_L),
        RVX_NAMED(rvxiSub_8u_C3IRSfs_L), RVX_NAMED(rvxiSub_8u_C4RSfs_L), RVX_NAMED(rvxiSub_8u_C4IRSfs_L),
        RVX_NAMED(rvxiSub_8u_AC4RSfs_L), RVX_NAMED(rvxiSub_8u_AC4IRSfs_L), RVX_NAMED(rvxiAddC_8u_C1RSfs),
        RVX_NAMED(rvxiAddC_8u_C1IRSfs), RVX_NAMED(rvxiAddC_8u_C3RSfs), RVX_NAMED(rvxiAddC_8u_C3IRSfs),
        RVX_NAMED(rvxiAddC_8u_C4RSfs), RVX_NAMED(rvxiAddC_8u_C4IRSfs), RVX_NAMED(rvxiAddC_8u_AC4RSfs),
        RVX_NAMED(rvxiAddC_8u_AC4IRSfs), RVX_NAMED(rvxiAddC_8u_C1RSfs_L), RVX_NAMED(rvxiAddC_8u_C1IRSfs_L),
        RVX_NAMED(rvxiAddC_8u_C3RSfs_L), RVX_NAMED(rvxiAddC_8u_C3IRSfs_L), RVX_NAMED(rvxiAddC_8u_C4RSfs_L),
        RVX_NAMED(rvxiAddC_8u_C4IRSfs_L), RVX_NAMED(rvxiAddC_8u_AC4RSfs_L), RVX_NAMED(rvxiAddC_8u_AC4IRSfs_L),
        RVX_NAMED(rvxiSubC_8u_C1RSfs), RVX_NAMED(rvxiSubC_8u_C1IRSfs), RVX_NAMED(rvxiSubC_8u_C3RSfs),
        RVX_NAMED(rvxiSubC_8u_C3IRSfs), RVX_NAMED(rvxiSubC_8u_C4RSfs), RVX_NAMED(rvxiSubC_8u_C4IRSfs),
        RVX_NAMED(rvxiSubC_8u_AC4RSfs), RVX_NAMED(rvxiSubC_8u_AC4IRSfs), RVX_NAMED(rvxiSubC_8u_C1RSfs_L),
        RVX_NAMED(rvxiSubC_8u_C1IRSfs_L), RVX_NAMED(rvxiSubC_8u_C3RSfs_L), RVX_NAMED(rvxiSubC_8u_C3IRSfs_L),
        RVX_NAMED(rvxiSubC_8u_C4RSfs_L), RVX_NAMED(rvxiSubC_8u_C4IRSfs_L), RVX_NAMED(rvxiSubC_8u_AC4RSfs_L),
        RVX_NAMED(rvxiSubC_8u_AC4IRSfs_L), RVX_NAMED(rvxiMul_8u_C1RSfs), RVX_NAMED(rvxiMul_8u_C1IRSfs),
        RVX_NAMED(rvxiMul_8u_C3RSfs), RVX_NAMED(rvxiMul_8u_C3IRSfs), RVX_NAMED(rvxiMul_8u_C4RSfs),
        RVX_NAMED(rvxiMul_8u_C4IRSfs), RVX_NAMED(rvxiMul_8u_AC4RSfs), RVX_NAMED(rvxiMul_8u_AC4IRSfs),
        RVX_NAMED(rvxiMul_8u_C1RSfs_L), RVX_NAMED(rvxiMul_8u_C1IRSfs_L), RVX_NAMED(rvxiMul_8u_C3RSfs_L),
        RVX_NAMED(rvxiMul_8u_C3IRSfs_L), RVX_NAMED(rvxiMul_8u_C4RSfs_L), RVX_NAMED(rvxiMul_8u_C4IRSfs_L),
        RVX_NAMED(rvxiMul_8u_AC4RSfs_L), RVX_NAMED(rvxiMul_8u_AC4IRSfs_L), RVX_NAMED(rvxiMulC_8u_C1RSfs),
        RVX_NAMED(rvxiMulC_8u_C1IRSfs), RVX_NAMED(rvxiMulC_8u_C3RSfs), RVX_NAMED(rvxiMulC_8u_C3IRSfs),
        RVX_NAMED(rvxiMulC_8u_C4RSfs), RVX_NAMED(rvxiMulC_8u_C4IRSfs), RVX_NAMED(rvxiMulC_8u_AC4RSfs),
        RVX_NAMED(rvxiMulC_8u_AC4IRSfs), RVX_NAMED(rvxiMulC_8u_C1RSfs_L), RVX_NAMED(rvxiMulC_8u_C1IRSfs_L),
        RVX_NAMED(rvxiMulC_8u_C3RSfs_L), RVX_NAMED(rvxiMulC_8u_C3IRSfs_L), RVX_NAMED(rvxiMulC_8u_C4RSfs_L),
        RVX_NAMED(rvxiMulC_8u_C4IRSfs_L), RVX_NAMED(rvxiMulC_8u_AC4RSfs_L), RVX_NAMED(rvxiMulC_8u_AC4IRSfs_L),
        RVX_NAMED(rvxiMulScale_8u_C1R), RVX_NAMED(rvxiMulScale_8u_C1IR), RVX_NAMED(rvxiMulScale_8u_C3R),
        RVX_NAMED(rvxiMulScale_8u_C3IR), RVX_NAMED(rvxiMulScale_8u_C4R), RVX_NAMED(rvxiMulScale_8u_C4IR),
        RVX_NAMED(rvxiMulScale_8u_AC4R), RVX_NAMED(rvxiMulScale_8u_AC4IR), RVX_NAMED(rvxiMulCScale_8u_C1R),
        RVX_NAMED(rvxiMulCScale_8u_C1IR), RVX_NAMED(rvxiMulCScale_8u_C3R), RVX_NAMED(rvxiMulCScale_8u_C3IR),
        RVX_NAMED(rvxiMulCScale_8u_C4R), RVX_NAMED(rvxiMulCScale_8u_C4IR), RVX_NAMED(rvxiMulCScale_8u_AC4R),
        RVX_NAMED(rvxiMulCScale_8u_AC4IR), RVX_NAMED(rvxiMulC64f_8u_C1R), RVX_NAMED(rvxiMulC64f_8u_C1IR),
        RVX_NAMED(rvxiMulC64f_8u_C3R), RVX_NAMED(rvxiMulC64f_8u_C3IR), RVX_NAMED(rvxiMulC64f_8u_C4R),
        RVX_NAMED(rvxiMulC64f_8u_C4IR), RVX_NAMED(rvxiDiv_8u_C1RSfs), RVX_NAMED(rvxiDiv_8u_C1IRSfs),
        RVX_NAMED(rvxiDiv_8u_C3RSfs), RVX_NAMED(rvxiDiv_8u_C3IRSfs), RVX_NAMED(rvxiDiv_8u_C4RSfs),
        RVX_NAMED(rvxiDiv_8u_C4IRSfs), RVX_NAMED(rvxiDiv_8u_AC4RSfs), RVX_NAMED(rvxiDiv_8u_AC4IRSfs),
        RVX_NAMED(rvxiDiv_8u_C1RSfs_L), RVX_NAMED(rvxiDiv_8u_C1IRSfs_L), RVX_NAMED(rvxiDiv_8u_C3RSfs_L),
        RVX_NAMED(rvxiDiv_8u_C3IRSfs_L), RVX_NAMED(rvxiDiv_8u_C4RSfs_L), RVX_NAMED(rvxiDiv_8u_C4IRSfs_L),
        RVX_NAMED(rvxiDiv_8u_AC4RSfs_L), RVX_NAMED(rvxiDiv_8u_AC4IRSfs_L), RVX_NAMED(rvxiDiv_Round_8u_C1RSfs),
        RVX_NAMED(rvxiDiv_Round_8u_C1IRSfs), RVX_NAMED(rvxiDiv_Round_8u_C3RSfs), RVX_NAMED(rvxiDiv_Round_8u_C3IRSfs),
        RVX_NAMED(rvxiDiv_Round_8u_C4RSfs), RVX_NAMED(rvxiDiv_Round_8u_C4IRSfs), RVX_NAMED(rvxiDiv_Round_8u_AC4RSfs),
        RVX_NAMED(rvxiDiv_Round_8u_AC4IRSfs), RVX_NAMED(rvxiDivC_8u_C1RSfs), RVX_NAMED(rvxiDivC_8u_C1IRSfs),
        RVX_NAMED(rvxiDivC_8u_C3RSfs), RVX_NAMED(rvxiDivC_8u_C3IRSfs), RVX_NAMED(rvxiDivC_8u_C4RSfs),
        RVX_NAMED(rvxiDivC_8u_C4IRSfs), RVX_NAMED(rvxiDivC_8u_AC4RSfs), RVX_NAMED(rvxiDivC_8u_AC4IRSfs),
        RVX_NAMED(rvxiDivC_8u_C1RSfs_L), RVX_NAMED(rvxiDivC_8u_C1IRSfs_L), RVX_NAMED(rvxiDivC_8u_C3RSfs_L),
        RVX_NAMED(rvxiDivC_8u_C3IRSfs_L), RVX_NAMED(rvxiDivC_8u_C4RSfs_L), RVX_NAMED(rvxiDivC_8u_C4IRSfs_L),
        RVX_NAMED(rvxiDivC_8u_AC4RSfs_L), RVX_NAMED(rvxiDivC_8u_AC4IRSfs_L), RVX_NAMED(rvxiSqr_8u_C1RSfs),
        RVX_NAMED(rvxiSqr_8u_C1IRSfs), RVX_NAMED(rvxiSqr_8u_C3RSfs), RVX_NAMED(rvxiSqr_8u_C3IRSfs),
        RVX_NAMED(rvxiSqr_8u_C4RSfs), RVX_NAMED(rvxiSqr_8u_C4IRSfs), RVX_NAMED(rvxiSqr_8u_AC4RSfs),
        RVX_NAMED(rvxiSqr_8u_AC4IRSfs), RVX_NAMED(rvxiSqrt_8u_C1RSfs), RVX_NAMED(rvxiSqrt_8u_C1IRSfs),
        RVX_NAMED(rvxiSqrt_8u_C3RSfs), RVX_NAMED(rvxiSqrt_8u_C3IRSfs), RVX_NAMED(rvxiSqrt_8u_AC4RSfs),
        RVX_NAMED(rvxiSqrt_8u_AC4IRSfs), RVX_NAMED(rvxiExp_8u_C1RSfs), RVX_NAMED(rvxiExp_8u_C1IRSfs),
        RVX_NAMED(rvxiExp_8u_C3RSfs), RVX_NAMED(rvxiExp_8u_C3IRSfs), RVX_NAMED(rvxiLn_8u_C1RSfs),
        RVX_NAMED(rvxiLn_8u_C1IRSfs), RVX_NAMED(rvxiLn_8u_C3RSfs), RVX_NAMED(rvxiLn_8u_C3IRSfs));
    // The reference stays valid for later callers, since a static local lives until the program
    // ends.
    return kList;
}

// An entry added here must have an element type of 16u in its signature: take() compares pointer
// types with T exactly, and a const pointer to another type would fall through to the size.
template <>
const std::vector<Export<Rvx16u>>& exportsOf() {
    // Offers the same operations and layouts as the 8u list. The two are still not interchangeable
    // in the tests, because the 16u image forms of Add, Sub and Div with C3 or C4 are expected to
    // check the whole size before the pointers.
    static const auto kList = listOf<Rvx16u>(
        RVX_NAMED(rvxiAdd_16u_C1RSfs), RVX_NAMED(rvxiAdd_16u_C1IRSfs), RVX_NAMED(rvxiAdd_16u_C3RSfs),
        RVX_NAMED(rvxiAdd_16u_C3IRSfs), RVX_NAMED(rvxiAdd_16u_C4RSfs), RVX_NAMED(rvxiAdd_16u_C4IRSfs),
        RVX_NAMED(rvxiAdd_16u_AC4RSfs), RVX_NAMED(rvxiAdd_16u_AC4IRSfs), RVX_NAMED(rvxiAdd_16u_C1RSfs_L),
        RVX_NAMED(rvxiAdd_16u_C1IRSfs_L), RVX_NAMED(rvxiAdd_16u_C3RSfs_L), RVX_NAMED(rvxiAdd_16u_C3IRSfs_L),
        RVX_NAMED(rvxiAdd_16u_C4RSfs_L), RVX_NAMED(rvxiAdd_16u_C4IRSfs_L), RVX_NAMED(rvxiAdd_16u_AC4RSfs_L),
        RVX_NAMED(rvxiAdd_16u_AC4IRSfs_L), RVX_NAMED(rvxiSub_16u_C1RSfs), RVX_NAMED(rvxiSub_16u_C1IRSfs),
        RVX_NAMED(rvxiSub_16u_C3RSfs), RVX_NAMED(rvxiSub_16u_C3IRSfs), RVX_NAMED(rvxiSub_16u_C4RSfs),
        RVX_NAMED(rvxiSub_16u_C4IRSfs), RVX_NAMED(rvxiSub_16u_AC4RSfs), RVX_NAMED(rvxiSub_16u_AC4IRSfs),
        RVX_NAMED(rvxiSub_16u_C1RSfs_L), RVX_NAMED(rvxiSub_16u_C1IRSfs_L), RVX_NAMED(rvxiSub_16u_C3RSfs_L),
        RVX_NAMED(rvxiSub_16u_C3IRSfs_L), RVX_NAMED(rvxiSub_16u_C4RSfs_L), RVX_NAMED(rvxiSub_16u_C4IRSfs_L),
        RVX_NAMED(rvxiSub_16u_AC4RSfs_L), RVX_NAMED(rvxiSub_16u_AC4IRSfs_L), RVX_NAMED(rvxiAddC_16u_C1RSfs),
        RVX_NAMED(rvxiAddC_16u_C1IRSfs), RVX_NAMED(rvxiAddC_16u_C3RSfs), RVX_NAMED(rvxiAddC_16u_C3IRSfs),
        RVX_NAMED(rvxiAddC_16u_C4RSfs), RVX_NAMED(rvxiAddC_16u_C4IRSfs), RVX_NAMED(rvxiAddC_16u_AC4RSfs),
        RVX_NAMED(rvxiAddC_16u_AC4IRSfs), RVX_NAMED(rvxiAddC_16u_C1RSfs_L), RVX_NAMED(rvxiAddC_16u_C1IRSfs_L),
        RVX_NAMED(rvxiAddC_16u_C3RSfs_L), RVX_NAMED(rvxiAddC_16u_C3IRSfs_L), RVX_NAMED(rvxiAddC_16u_C4RSfs_L),
        RVX_NAMED(rvxiAddC_16u_C4IRSfs_L), RVX_NAMED(rvxiAddC_16u_AC4RSfs_L), RVX_NAMED(rvxiAddC_16u_AC4IRSfs_L),
        RVX_NAMED(rvxiSubC_16u_C1RSfs), RVX_NAMED(rvxiSubC_16u_C1IRSfs), RVX_NAMED(rvxiSubC_16u_C3RSfs),
        RVX_NAMED(rvxiSubC_16u_C3IRSfs), RVX_NAMED(rvxiSubC_16u_C4RSfs), RVX_NAMED(rvxiSubC_16u_C4IRSfs),
        RVX_NAMED(rvxiSubC_16u_AC4RSfs), RVX_NAMED(rvxiSubC_16u_AC4IRSfs), RVX_NAMED(rvxiSubC_16u_C1RSfs_L),
        RVX_NAMED(rvxiSubC_16u_C1IRSfs_L), RVX_NAMED(rvxiSubC_16u_C3RSfs_L), RVX_NAMED(rvxiSubC_16u_C3IRSfs_L),
        RVX_NAMED(rvxiSubC_16u_C4RSfs_L), RVX_NAMED(rvxiSubC_16u_C4IRSfs_L), RVX_NAMED(rvxiSubC_16u_AC4RSfs_L),
        RVX_NAMED(rvxiSubC_16u_AC4IRSfs_L), RVX_NAMED(rvxiMul_16u_C1RSfs), RVX_NAMED(rvxiMul_16u_C1IRSfs),
        RVX_NAMED(rvxiMul_16u_C3RSfs), RVX_NAMED(rvxiMul_16u_C3IRSfs), RVX_NAMED(rvxiMul_16u_C4RSfs),
        RVX_NAMED(rvxiMul_16u_C4IRSfs), RVX_NAMED(rvxiMul_16u_AC4RSfs), RVX_NAMED(rvxiMul_16u_AC4IRSfs),
        RVX_NAMED(rvxiMul_16u_C1RSfs_L), RVX_NAMED(rvxiMul_16u_C1IRSfs_L), RVX_NAMED(rvxiMul_16u_C3RSfs_L),
        RVX_NAMED(rvxiMul_16u_C3IRSfs_L), RVX_NAMED(rvxiMul_16u_C4RSfs_L), RVX_NAMED(rvxiMul_16u_C4IRSfs_L),
        RVX_NAMED(rvxiMul_16u_AC4RSfs_L), RVX_NAMED(rvxiMul_16u_AC4IRSfs_L), RVX_NAMED(rvxiMulC_16u_C1RSfs),
        RVX_NAMED(rvxiMulC_16u_C1IRSfs), RVX_NAMED(rvxiMulC_16u_C3RSfs), RVX_NAMED(rvxiMulC_16u_C3IRSfs),
        RVX_NAMED(rvxiMulC_16u_C4RSfs), RVX_NAMED(rvxiMulC_16u_C4IRSfs), RVX_NAMED(rvxiMulC_16u_AC4RSfs),
        RVX_NAMED(rvxiMulC_16u_AC4IRSfs), RVX_NAMED(rvxiMulC_16u_C1RSfs_L), RVX_NAMED(rvxiMulC_16u_C1IRSfs_L),
        RVX_NAMED(rvxiMulC_16u_C3RSfs_L), RVX_NAMED(rvxiMulC_16u_C3IRSfs_L), RVX_NAMED(rvxiMulC_16u_C4RSfs_L),
        RVX_NAMED(rvxiMulC_16u_C4IRSfs_L), RVX_NAMED(rvxiMulC_16u_AC4RSfs_L), RVX_NAMED(rvxiMulC_16u_AC4IRSfs_L),
        RVX_NAMED(rvxiMulScale_16u_C1R), RVX_NAMED(rvxiMulScale_16u_C1IR), RVX_NAMED(rvxiMulScale_16u_C3R),
        RVX_NAMED(rvxiMulScale_16u_C3IR), RVX_NAMED(rvxiMulScale_16u_C4R), RVX_NAMED(rvxiMulScale_16u_C4IR),
        RVX_NAMED(rvxiMulScale_16u_AC4R), RVX_NAMED(rvxiMulScale_16u_AC4IR), RVX_NAMED(rvxiMulCScale_16u_C1R),
        RVX_NAMED(rvxiMulCScale_16u_C1IR), RVX_NAMED(rvxiMulCScale_16u_C3R), RVX_NAMED(rvxiMulCScale_16u_C3IR),
        RVX_NAMED(rvxiMulCScale_16u_C4R), RVX_NAMED(rvxiMulCScale_16u_C4IR), RVX_NAMED(rvxiMulCScale_16u_AC4R),
        RVX_NAMED(rvxiMulCScale_16u_AC4IR), RVX_NAMED(rvxiMulC64f_16u_C1R), RVX_NAMED(rvxiMulC64f_16u_C1IR),
        RVX_NAMED(rvxiMulC64f_16u_C3R), RVX_NAMED(rvxiMulC64f_16u_C3IR), RVX_NAMED(rvxiMulC64f_16u_C4R),
        RVX_NAMED(rvxiMulC64f_16u_C4IR), RVX_NAMED(rvxiDiv_16u_C1RSfs), RVX_NAMED(rvxiDiv_16u_C1IRSfs),
        RVX_NAMED(rvxiDiv_16u_C3RSfs), RVX_NAMED(rvxiDiv_16u_C3IRSfs), RVX_NAMED(rvxiDiv_16u_C4RSfs),
        RVX_NAMED(rvxiDiv_16u_C4IRSfs), RVX_NAMED(rvxiDiv_16u_AC4RSfs), RVX_NAMED(rvxiDiv_16u_AC4IRSfs),
        RVX_NAMED(rvxiDiv_16u_C1RSfs_L), RVX_NAMED(rvxiDiv_16u_C1IRSfs_L), RVX_NAMED(rvxiDiv_16u_C3RSfs_L),
        RVX_NAMED(rvxiDiv_16u_C3IRSfs_L), RVX_NAMED(rvxiDiv_16u_C4RSfs_L), RVX_NAMED(rvxiDiv_16u_C4IRSfs_L),
        RVX_NAMED(rvxiDiv_16u_AC4RSfs_L), RVX_NAMED(rvxiDiv_16u_AC4IRSfs_L), RVX_NAMED(rvxiDiv_Round_16u_C1RSfs),
        RVX_NAMED(rvxiDiv_Round_16u_C1IRSfs), RVX_NAMED(rvxiDiv_Round_16u_C3RSfs), RVX_NAMED(rvxiDiv_Round_16u_C3IRSfs),
        RVX_NAMED(rvxiDiv_Round_16u_C4RSfs), RVX_NAMED(rvxiDiv_Round_16u_C4IRSfs), RVX_NAMED(rvxiDiv_Round_16u_AC4RSfs),
        RVX_NAMED(rvxiDiv_Round_16u_AC4IRSfs), RVX_NAMED(rvxiDivC_16u_C1RSfs), RVX_NAMED(rvxiDivC_16u_C1IRSfs),
        RVX_NAMED(rvxiDivC_16u_C3RSfs), RVX_NAMED(rvxiDivC_16u_C3IRSfs), RVX_NAMED(rvxiDivC_16u_C4RSfs),
        RVX_NAMED(rvxiDivC_16u_C4IRSfs), RVX_NAMED(rvxiDivC_16u_AC4RSfs), RVX_NAMED(rvxiDivC_16u_AC4IRSfs),
        RVX_NAMED(rvxiDivC_16u_C1RSfs_L), RVX_NAMED(rvxiDivC_16u_C1IRSfs_L), RVX_NAMED(rvxiDivC_16u_C3RSfs_L),
        RVX_NAMED(rvxiDivC_16u_C3IRSfs_L), RVX_NAMED(rvxiDivC_16u_C4RSfs_L), RVX_NAMED(rvxiDivC_16u_C4IRSfs_L),
        RVX_NAMED(rvxiDivC_16u_AC4RSfs_L), RVX_NAMED(rvxiDivC_16u_AC4IRSfs_L), RVX_NAMED(rvxiSqr_16u_C1RSfs),
        RVX_NAMED(rvxiSqr_16u_C1IRSfs), RVX_NAMED(rvxiSqr_16u_C3RSfs), RVX_NAMED(rvxiSqr_16u_C3IRSfs),
        RVX_NAMED(rvxiSqr_16u_C4RSfs), RVX_NAMED(rvxiSqr_16u_C4IRSfs), RVX_NAMED(rvxiSqr_16u_AC4RSfs),
        RVX_NAMED(rvxiSqr_16u_AC4IRSfs), RVX_NAMED(rvxiSqrt_16u_C1RSfs), RVX_NAMED(rvxiSqrt_16u_C1IRSfs),
        RVX_NAMED(rvxiSqrt_16u_C3RSfs), RVX_NAMED(rvxiSqrt_16u_C3IRSfs), RVX_NAMED(rvxiSqrt_16u_AC4RSfs),
        RVX_NAMED(rvxiSqrt_16u_AC4IRSfs), RVX_NAMED(rvxiExp_16u_C1RSfs), RVX_NAMED(rvxiExp_16u_C1IRSfs),
        RVX_NAMED(rvxiExp_16u_C3RSfs), RVX_NAMED(rvxiExp_16u_C3IRSfs), RVX_NAMED(rvxiLn_16u_C1RSfs),
        RVX_NAMED(rvxiLn_16u_C1IRSfs), RVX_NAMED(rvxiLn_16u_C3RSfs), RVX_NAMED(rvxiLn_16u_C3IRSfs));
    return kList;
}

// Signed elements bring in negative operands, so this list also exercises the warnings for roots
// and logarithms of negative values, which unsigned elements cannot raise.
template <>
const std::vector<Export<Rvx16s>>& exportsOf() {
    // Differs from the unsigned lists in two ways: it has no MulScale or MulCScale, and it adds
    // Abs, which carries no Sfs and is therefore treated as unscaled.
    static const auto kList = listOf<Rvx16s>(
        RVX_NAMED(rvxiAdd_16s_C1RSfs), RVX_NAMED(rvxiAdd_16s_C1IRSfs), RVX_NAMED(rvxiAdd_16s_C3RSfs),
        RVX_NAMED(rvxiAdd_16s_C3IRSfs), RVX_NAMED(rvxiAdd_16s_C4RSfs), RVX_NAMED(rvxiAdd_16s_C4IRSfs),
        RVX_NAMED(rvxiAdd_16s_AC4RSfs), RVX_NAMED(rvxiAdd_16s_AC4IRSfs), RVX_NAMED(rvxiAdd_16s_C1RSfs_L),
        RVX_NAMED(rvxiAdd_16s_C1IRSfs_L), RVX_NAMED(rvxiAdd_16s_C3RSfs_L), RVX_NAMED(rvxiAdd_16s_C3IRSfs_L),
        RVX_NAMED(rvxiAdd_16s_C4RSfs_L), RVX_NAMED(rvxiAdd_16s_C4IRSfs_L), RVX_NAMED(rvxiAdd_16s_AC4RSfs_L),
        RVX_NAMED(rvxiAdd_16s_AC4IRSfs_L), RVX_NAMED(rvxiSub_16s_C1RSfs), RVX_NAMED(rvxiSub_16s_C1IRSfs),
        RVX_NAMED(rvxiSub_16s_C3RSfs), RVX_NAMED(rvxiSub_16s_C3IRSfs), RVX_NAMED(rvxiSub_16s_C4RSfs),
        RVX_NAMED(rvxiSub_16s_C4IRSfs), RVX_NAMED(rvxiSub_16s_AC4RSfs), RVX_NAMED(rvxiSub_16s_AC4IRSfs),
        RVX_NAMED(rvxiSub_16s_C1RSfs_L), RVX_NAMED(rvxiSub_16s_C1IRSfs_L), RVX_NAMED(rvxiSub_16s_C3RSfs_L),
        RVX_NAMED(rvxiSub_16s_C3IRSfs_L), RVX_NAMED(rvxiSub_16s_C4RSfs_L), RVX_NAMED(rvxiSub_16s_C4IRSfs_L),
        RVX_NAMED(rvxiSub_16s_AC4RSfs_L), RVX_NAMED(rvxiSub_16s_AC4IRSfs_L), RVX_NAMED(rvxiAddC_16s_C1RSfs),
        RVX_NAMED(rvxiAddC_16s_C1IRSfs), RVX_NAMED(rvxiAddC_16s_C3RSfs), RVX_NAMED(rvxiAddC_16s_C3IRSfs),
        RVX_NAMED(rvxiAddC_16s_C4RSfs), RVX_NAMED(rvxiAddC_16s_C4IRSfs), RVX_NAMED(rvxiAddC_16s_AC4RSfs),
        RVX_NAMED(rvxiAddC_16s_AC4IRSfs), RVX_NAMED(rvxiAddC_16s_C1RSfs_L), RVX_NAMED(rvxiAddC_16s_C1IRSfs_L),
        RVX_NAMED(rvxiAddC_16s_C3RSfs_L), RVX_NAMED(rvxiAddC_16s_C3IRSfs_L), RVX_NAMED(rvxiAddC_16s_C4RSfs_L),
        RVX_NAMED(rvxiAddC_16s_C4IRSfs_L), RVX_NAMED(rvxiAddC_16s_AC4RSfs_L), RVX_NAMED(rvxiAddC_16s_AC4IRSfs_L),
        RVX_NAMED(rvxiSubC_16s_C1RSfs), RVX_NAMED(rvxiSubC_16s_C1IRSfs), RVX_NAMED(rvxiSubC_16s_C3RSfs),
        RVX_NAMED(rvxiSubC_16s_C3IRSfs), RVX_NAMED(rvxiSubC_16s_C4RSfs), RVX_NAMED(rvxiSubC_16s_C4IRSfs),
        RVX_NAMED(rvxiSubC_16s_AC4RSfs), RVX_NAMED(rvxiSubC_16s_AC4IRSfs), RVX_NAMED(rvxiSubC_16s_C1RSfs_L),
        RVX_NAMED(rvxiSubC_16s_C1IRSfs_L), RVX_NAMED(rvxiSubC_16s_C3RSfs_L), RVX_NAMED(rvxiSubC_16s_C3IRSfs_L),
        RVX_NAMED(rvxiSubC_16s_C4RSfs_L), RVX_NAMED(rvxiSubC_16s_C4IRSfs_L), RVX_NAMED(rvxiSubC_16s_AC4RSfs_L),
        RVX_NAMED(rvxiSubC_16s_AC4IRSfs_L), RVX_NAMED(rvxiMul_16s_C1RSfs), RVX_NAMED(rvxiMul_16s_C1IRSfs),
        RVX_NAMED(rvxiMul_16s_C3RSfs), RVX_NAMED(rvxiMul_16s_C3IRSfs), RVX_NAMED(rvxiMul_16s_C4RSfs),
        RVX_NAMED(rvxiMul_16s_C4IRSfs), RVX_NAMED(rvxiMul_16s_AC4RSfs), RVX_NAMED(rvxiMul_16s_AC4IRSfs),
        RVX_NAMED(rvxiMul_16s_C1RSfs_L), RVX_NAMED(rvxiMul_16s_C1IRSfs_L), RVX_NAMED(rvxiMul_16s_C3RSfs_L),
        RVX_NAMED(rvxiMul_16s_C3IRSfs_L), RVX_NAMED(rvxiMul_16s_C4RSfs_L), RVX_NAMED(rvxiMul_16s_C4IRSfs_L),
        RVX_NAMED(rvxiMul_16s_AC4RSfs_L), RVX_NAMED(rvxiMul_16s_AC4IRSfs_L), RVX_NAMED(rvxiMulC_16s_C1RSfs),
        RVX_NAMED(rvxiMulC_16s_C1IRSfs), RVX_NAMED(rvxiMulC_16s_C3RSfs), RVX_NAMED(rvxiMulC_16s_C3IRSfs),
        RVX_NAMED(rvxiMulC_16s_C4RSfs), RVX_NAMED(rvxiMulC_16s_C4IRSfs), RVX_NAMED(rvxiMulC_16s_AC4RSfs),
        RVX_NAMED(rvxiMulC_16s_AC4IRSfs), RVX_NAMED(rvxiMulC_16s_C1RSfs_L), RVX_NAMED(rvxiMulC_16s_C1IRSfs_L),
        RVX_NAMED(rvxiMulC_16s_C3RSfs_L), RVX_NAMED(rvxiMulC_16s_C3IRSfs_L), RVX_NAMED(rvxiMulC_16s_C4RSfs_L),
        RVX_NAMED(rvxiMulC_16s_C4IRSfs_L), RVX_NAMED(rvxiMulC_16s_AC4RSfs_L), RVX_NAMED(rvxiMulC_16s_AC4IRSfs_L),
        RVX_NAMED(rvxiMulC64f_16s_C1R), RVX_NAMED(rvxiMulC64f_16s_C1IR), RVX_NAMED(rvxiMulC64f_16s_C3R),
        RVX_NAMED(rvxiMulC64f_16s_C3IR), RVX_NAMED(rvxiMulC64f_16s_C4R), RVX_NAMED(rvxiMulC64f_16s_C4IR),
        RVX_NAMED(rvxiDiv_16s_C1RSfs), RVX_NAMED(rvxiDiv_16s_C1IRSfs), RVX_NAMED(rvxiDiv_16s_C3RSfs),
        RVX_NAMED(rvxiDiv_16s_C3IRSfs), RVX_NAMED(rvxiDiv_16s_C4RSfs), RVX_NAMED(rvxiDiv_16s_C4IRSfs),
        RVX_NAMED(rvxiDiv_16s_AC4RSfs), RVX_NAMED(rvxiDiv_16s_AC4IRSfs), RVX_NAMED(rvxiDiv_16s_C1RSfs_L),
        RVX_NAMED(rvxiDiv_16s_C1IRSfs_L), RVX_NAMED(rvxiDiv_16s_C3RSfs_L), RVX_NAMED(rvxiDiv_16s_C3IRSfs_L),
        RVX_NAMED(rvxiDiv_16s_C4RSfs_L), RVX_NAMED(rvxiDiv_16s_C4IRSfs_L), RVX_NAMED(rvxiDiv_16s_AC4RSfs_L),
        RVX_NAMED(rvxiDiv_16s_AC4IRSfs_L), RVX_NAMED(rvxiDiv_Round_16s_C1RSfs), RVX_NAMED(rvxiDiv_Round_16s_C1IRSfs),
        RVX_NAMED(rvxiDiv_Round_16s_C3RSfs), RVX_NAMED(rvxiDiv_Round_16s_C3IRSfs), RVX_NAMED(rvxiDiv_Round_16s_C4RSfs),
        RVX_NAMED(rvxiDiv_Round_16s_C4IRSfs), RVX_NAMED(rvxiDiv_Round_16s_AC4RSfs),
        RVX_NAMED(rvxiDiv_Round_16s_AC4IRSfs), RVX_NAMED(rvxiDivC_16s_C1RSfs), RVX_NAMED(rvxiDivC_16s_C1IRSfs),
        RVX_NAMED(rvxiDivC_16s_C3RSfs), RVX_NAMED(rvxiDivC_16s_C3IRSfs), RVX_NAMED(rvxiDivC_16s_C4RSfs),
        RVX_NAMED(rvxiDivC_16s_C4IRSfs), RVX_NAMED(rvxiDivC_16s_AC4RSfs), RVX_NAMED(rvxiDivC_16s_AC4IRSfs),
        RVX_NAMED(rvxiDivC_16s_C1RSfs_L), RVX_NAMED(rvxiDivC_16s_C1IRSfs_L), RVX_NAMED(rvxiDivC_16s_C3RSfs_L),
        RVX_NAMED(rvxiDivC_16s_C3IRSfs_L), RVX_NAMED(rvxiDivC_16s_C4RSfs_L), RVX_NAMED(rvxiDivC_16s_C4IRSfs_L),
        RVX_NAMED(rvxiDivC_16s_AC4RSfs_L), RVX_NAMED(rvxiDivC_16s_AC4IRSfs_L), RVX_NAMED(rvxiAbs_16s_C1R),
        RVX_NAMED(rvxiAbs_16s_C1IR), RVX_NAMED(rvxiAbs_16s_C3R), RVX_NAMED(rvxiAbs_16s_C3IR),
        RVX_NAMED(rvxiAbs_16s_C4R), RVX_NAMED(rvxiAbs_16s_C4IR), RVX_NAMED(rvxiAbs_16s_AC4R),
        RVX_NAMED(rvxiAbs_16s_AC4IR), RVX_NAMED(rvxiSqr_16s_C1RSfs), RVX_NAMED(rvxiSqr_16s_C1IRSfs),
        RVX_NAMED(rvxiSqr_16s_C3RSfs), RVX_NAMED(rvxiSqr_16s_C3IRSfs), RVX_NAMED(rvxiSqr_16s_C4RSfs),
        RVX_NAMED(rvxiSqr_16s_C4IRSfs), RVX_NAMED(rvxiSqr_16s_AC4RSfs), RVX_NAMED(rvxiSqr_16s_AC4IRSfs),
        RVX_NAMED(rvxiSqrt_16s_C1RSfs), RVX_NAMED(rvxiSqrt_16s_C1IRSfs), RVX_NAMED(rvxiSqrt_16s_C3RSfs),
        RVX_NAMED(rvxiSqrt_16s_C3IRSfs), RVX_NAMED(rvxiSqrt_16s_AC4RSfs), RVX_NAMED(rvxiSqrt_16s_AC4IRSfs),
        RVX_NAMED(rvxiExp_16s_C1RSfs), RVX_NAMED(rvxiExp_16s_C1IRSfs), RVX_NAMED(rvxiExp_16s_C3RSfs),
        RVX_NAMED(rvxiExp_16s_C3IRSfs), RVX_NAMED(rvxiLn_16s_C1RSfs), RVX_NAMED(rvxiLn_16s_C1IRSfs),
        RVX_NAMED(rvxiLn_16s_C3RSfs), RVX_NAMED(rvxiLn_16s_C3IRSfs));
    return kList;
}

// For this type T is float, so the double factors of MulC64f remain distinct from a const T* and
// take() can tell the two apart.
template <>
const std::vector<Export<Rvx32f>>& exportsOf() {
    // None of these names contains Sfs, so every form is unscaled and the tests that select scaled
    // exports pass over the whole list. There is no Div_Round, MulScale or MulCScale. Sqrt is
    // listed for C4 in place only, besides both forms of C1, C3 and AC4.
    static const auto kList =
        listOf<Rvx32f>(RVX_NAMED(rvxiAdd_32f_C1R), RVX_NAMED(rvxiAdd_32f_C1IR), RVX_NAMED(rvxiAdd_32f_C3R),
                       RVX_NAMED(rvxiAdd_32f_C3IR), RVX_NAMED(rvxiAdd_32f_C4R), RVX_NAMED(rvxiAdd_32f_C4IR),
                       RVX_NAMED(rvxiAdd_32f_AC4R), RVX_NAMED(rvxiAdd_32f_AC4IR), RVX_NAMED(rvxiAdd_32f_C1R_L),
                       RVX_NAMED(rvxiAdd_32f_C1IR_L), RVX_NAMED(rvxiAdd_32f_C3R_L), RVX_NAMED(rvxiAdd_32f_C3IR_L),
                       RVX_NAMED(rvxiAdd_32f_C4R_L), RVX_NAMED(rvxiAdd_32f_C4IR_L), RVX_NAMED(rvxiAdd_32f_AC4R_L),
                       RVX_NAMED(rvxiAdd_32f_AC4IR_L), RVX_NAMED(rvxiSub_32f_C1R), RVX_NAMED(rvxiSub_32f_C1IR),
                       RVX_NAMED(rvxiSub_32f_C3R), RVX_NAMED(rvxiSub_32f_C3IR), RVX_NAMED(rvxiSub_32f_C4R),
                       RVX_NAMED(rvxiSub_32f_C4IR), RVX_NAMED(rvxiSub_32f_AC4R), RVX_NAMED(rvxiSub_32f_AC4IR),
                       RVX_NAMED(rvxiSub_32f_C1R_L), RVX_NAMED(rvxiSub_32f_C1IR_L), RVX_NAMED(rvxiSub_32f_C3R_L),
                       RVX_NAMED(rvxiSub_32f_C3IR_L), RVX_NAMED(rvxiSub_32f_C4R_L), RVX_NAMED(rvxiSub_32f_C4IR_L),
                       RVX_NAMED(rvxiSub_32f_AC4R_L), RVX_NAMED(rvxiSub_32f_AC4IR_L), RVX_NAMED(rvxiAddC_32f_C1R),
                       RVX_NAMED(rvxiAddC_32f_C1IR), RVX_NAMED(rvxiAddC_32f_C3R), RVX_NAMED(rvxiAddC_32f_C3IR),
                       RVX_NAMED(rvxiAddC_32f_C4R), RVX_NAMED(rvxiAddC_32f_C4IR), RVX_NAMED(rvxiAddC_32f_AC4R),
                       RVX_NAMED(rvxiAddC_32f_AC4IR), RVX_NAMED(rvxiAddC_32f_C1R_L), RVX_NAMED(rvxiAddC_32f_C1IR_L),
                       RVX_NAMED(rvxiAddC_32f_C3R_L), RVX_NAMED(rvxiAddC_32f_C3IR_L), RVX_NAMED(rvxiAddC_32f_C4R_L),
                       RVX_NAMED(rvxiAddC_32f_C4IR_L), RVX_NAMED(rvxiAddC_32f_AC4R_L), RVX_NAMED(rvxiAddC_32f_AC4IR_L),
                       RVX_NAMED(rvxiSubC_32f_C1R), RVX_NAMED(rvxiSubC_32f_C1IR), RVX_NAMED(rvxiSubC_32f_C3R),
                       RVX_NAMED(rvxiSubC_32f_C3IR), RVX_NAMED(rvxiSubC_32f_C4R), RVX_NAMED(rvxiSubC_32f_C4IR),
                       RVX_NAMED(rvxiSubC_32f_AC4R), RVX_NAMED(rvxiSubC_32f_AC4IR), RVX_NAMED(rvxiSubC_32f_C1R_L),
                       RVX_NAMED(rvxiSubC_32f_C1IR_L), RVX_NAMED(rvxiSubC_32f_C3R_L), RVX_NAMED(rvxiSubC_32f_C3IR_L),
                       RVX_NAMED(rvxiSubC_32f_C4R_L), RVX_NAMED(rvxiSubC_32f_C4IR_L), RVX_NAMED(rvxiSubC_32f_AC4R_L),
                       RVX_NAMED(rvxiSubC_32f_AC4IR_L), RVX_NAMED(rvxiMul_32f_C1R), RVX_NAMED(rvxiMul_32f_C1IR),
                       RVX_NAMED(rvxiMul_32f_C3R), RVX_NAMED(rvxiMul_32f_C3IR), RVX_NAMED(rvxiMul_32f_C4R),
                       RVX_NAMED(rvxiMul_32f_C4IR), RVX_NAMED(rvxiMul_32f_AC4R), RVX_NAMED(rvxiMul_32f_AC4IR),
                       RVX_NAMED(rvxiMul_32f_C1R_L), RVX_NAMED(rvxiMul_32f_C1IR_L), RVX_NAMED(rvxiMul_32f_C3R_L),
                       RVX_NAMED(rvxiMul_32f_C3IR_L), RVX_NAMED(rvxiMul_32f_C4R_L), RVX_NAMED(rvxiMul_32f_C4IR_L),
                       RVX_NAMED(rvxiMul_32f_AC4R_L), RVX_NAMED(rvxiMul_32f_AC4IR_L), RVX_NAMED(rvxiMulC_32f_C1R),
                       RVX_NAMED(rvxiMulC_32f_C1IR), RVX_NAMED(rvxiMulC_32f_C3R), RVX_NAMED(rvxiMulC_32f_C3IR),
                       RVX_NAMED(rvxiMulC_32f_C4R), RVX_NAMED(rvxiMulC_32f_C4IR), RVX_NAMED(rvxiMulC_32f_AC4R),
                       RVX_NAMED(rvxiMulC_32f_AC4IR), RVX_NAMED(rvxiMulC_32f_C1R_L), RVX_NAMED(rvxiMulC_32f_C1IR_L),
                       RVX_NAMED(rvxiMulC_32f_C3R_L), RVX_NAMED(rvxiMulC_32f_C3IR_L), RVX_NAMED(rvxiMulC_32f_C4R_L),
                       RVX_NAMED(rvxiMulC_32f_C4IR_L), RVX_NAMED(rvxiMulC_32f_AC4R_L), RVX_NAMED(rvxiMulC_32f_AC4IR_L),
                       RVX_NAMED(rvxiMulC64f_32f_C1R), RVX_NAMED(rvxiMulC64f_32f_C1IR), RVX_NAMED(rvxiMulC64f_32f_C3R),
                       RVX_NAMED(rvxiMulC64f_32f_C3IR), RVX_NAMED(rvxiMulC64f_32f_C4R), RVX_NAMED(rvxiMulC64f_32f_C4IR),
                       RVX_NAMED(rvxiDiv_32f_C1R), RVX_NAMED(rvxiDiv_32f_C1IR), RVX_NAMED(rvxiDiv_32f_C3R),
                       RVX_NAMED(rvxiDiv_32f_C3IR), RVX_NAMED(rvxiDiv_32f_C4R), RVX_NAMED(rvxiDiv_32f_C4IR),
                       RVX_NAMED(rvxiDiv_32f_AC4R), RVX_NAMED(rvxiDiv_32f_AC4IR), RVX_NAMED(rvxiDiv_32f_C1R_L),
                       RVX_NAMED(rvxiDiv_32f_C1IR_L), RVX_NAMED(rvxiDiv_32f_C3R_L), RVX_NAMED(rvxiDiv_32f_C3IR_L),
                       RVX_NAMED(rvxiDiv_32f_C4R_L), RVX_NAMED(rvxiDiv_32f_C4IR_L), RVX_NAMED(rvxiDiv_32f_AC4R_L),
                       RVX_NAMED(rvxiDiv_32f_AC4IR_L), RVX_NAMED(rvxiDivC_32f_C1R), RVX_NAMED(rvxiDivC_32f_C1IR),
                       RVX_NAMED(rvxiDivC_32f_C3R), RVX_NAMED(rvxiDivC_32f_C3IR), RVX_NAMED(rvxiDivC_32f_C4R),
                       RVX_NAMED(rvxiDivC_32f_C4IR), RVX_NAMED(rvxiDivC_32f_AC4R), RVX_NAMED(rvxiDivC_32f_AC4IR),
                       RVX_NAMED(rvxiDivC_32f_C1R_L), RVX_NAMED(rvxiDivC_32f_C1IR_L), RVX_NAMED(rvxiDivC_32f_C3R_L),
                       RVX_NAMED(rvxiDivC_32f_C3IR_L), RVX_NAMED(rvxiDivC_32f_C4R_L), RVX_NAMED(rvxiDivC_32f_C4IR_L),
                       RVX_NAMED(rvxiDivC_32f_AC4R_L), RVX_NAMED(rvxiDivC_32f_AC4IR_L), RVX_NAMED(rvxiAbs_32f_C1R),
                       RVX_NAMED(rvxiAbs_32f_C1IR), RVX_NAMED(rvxiAbs_32f_C3R), RVX_NAMED(rvxiAbs_32f_C3IR),
                       RVX_NAMED(rvxiAbs_32f_C4R), RVX_NAMED(rvxiAbs_32f_C4IR), RVX_NAMED(rvxiAbs_32f_AC4R),
                       RVX_NAMED(rvxiAbs_32f_AC4IR), RVX_NAMED(rvxiSqr_32f_C1R), RVX_NAMED(rvxiSqr_32f_C1IR),
                       RVX_NAMED(rvxiSqr_32f_C3R), RVX_NAMED(rvxiSqr_32f_C3IR), RVX_NAMED(rvxiSqr_32f_C4R),
                       RVX_NAMED(rvxiSqr_32f_C4IR), RVX_NAMED(rvxiSqr_32f_AC4R), RVX_NAMED(rvxiSqr_32f_AC4IR),
                       RVX_NAMED(rvxiSqrt_32f_C1R), RVX_NAMED(rvxiSqrt_32f_C1IR), RVX_NAMED(rvxiSqrt_32f_C3R),
                       RVX_NAMED(rvxiSqrt_32f_C3IR), RVX_NAMED(rvxiSqrt_32f_C4IR), RVX_NAMED(rvxiSqrt_32f_AC4R),
                       RVX_NAMED(rvxiSqrt_32f_AC4IR), RVX_NAMED(rvxiExp_32f_C1R), RVX_NAMED(rvxiExp_32f_C1IR),
                       RVX_NAMED(rvxiExp_32f_C3R), RVX_NAMED(rvxiExp_32f_C3IR), RVX_NAMED(rvxiLn_32f_C1R),
                       RVX_NAMED(rvxiLn_32f_C1IR), RVX_NAMED(rvxiLn_32f_C3R), RVX_NAMED(rvxiLn_32f_C3IR));
    return kList;
}

}  // namespace rvx::test::arith
