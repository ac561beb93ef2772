// Composition, premultiplication and colour keys in the guarded sweep: each element type, layout and operation, apart
// and in place.
#include <rvxip/alpha.h>

#include <string_view>
#include <tuple>

#include "support/support.h"
#include "support/sweep.h"

namespace rvx::test {
namespace {

using sweep::Call;
using sweep::Path;
using sweep::PositiveStep;

/// How the sweep gives one form its arguments, from its parameters in order: each image pointer an image of the
/// case's size (a plane array four planes of one step), each int that follows one its step, the size the case's, a
/// pointer after the size the colour key, a last int the operation, and every other value an opacity.
struct Form {
    std::string name;
    int channels, colors;  ///< Elements a pixel of an interleaved image, and those of a key.
    // These flags are derived from the exported name alone, so a new function must follow the
    // naming of the existing ones to be called correctly.
    bool planar, checksSteps, composes, plainOnly;

    explicit Form(const char* exportName) : name(exportName) {
        // The layout is what follows the last underscore, such as AP4R. The view refers to the
        // member name, which is already initialized, and is used only within the constructor.
        const std::string_view layout = std::string_view(name).substr(name.rfind('_') + 1);
        planar = layout.starts_with("AP4");
        // Each plane and each row of opacities has one element a pixel. Otherwise the second
        // character tells C3 from the rest: for C4 it is 4, and for AC4 it is C, which both give 4
        // channels.
        channels = layout.starts_with("C1") || layout.starts_with("AC1") || planar ? 1 : layout[1] == '3' ? 3 : 4;
        colors = planar ? 4 : channels;
        checksSteps = name.starts_with("rvxiCompColorKey");
        // This covers the plain, the constant and the AlphaCompColorKey functions. The
        // premultiplying names lack Comp, and the CompColorKey ones are ruled out by checksSteps.
        composes = name.find("Comp") != std::string::npos && !checksSteps;
        plainOnly = name.starts_with("rvxiAlphaCompColorKey");  // which refuses premultiplied sources
    }
};

// Dividing before multiplying keeps the 32-bit types from overflowing. For 8u this is 255 / 5 * 3
// = 153, well inside the range, so neither source vanishes from the result.
template <class T>
constexpr T kOpacity = std::is_floating_point_v<T> ? T(0.625) : T(std::numeric_limits<T>::max() / 5 * 3);

/// Builds the arguments of a form with parameters P... one after the other, so that a step follows its image. The
/// colour keys refuse steps below 1, which `Checked` marks.
template <bool Checked, class... P>
class Arguments {
public:
    // Only references to the call and the form are kept, so both must outlive this object.
    Arguments(Call& call, const Form& form, RvxAlphaType operation) : call_(call), form_(form), operation_(operation) {}

    template <size_t I>
    auto make() {
        using Parameter = At<I>;
        if constexpr (std::is_same_v<Parameter, RvxiSize>) {
            return call_.size();
        } else if constexpr (std::is_pointer_v<Parameter>) {
            using Pointee = std::remove_pointer_t<Parameter>;
            // A pointer to pointers is an array of planes. The constness of the elements, not of
            // the array, tells a source from a destination. Each of the four calls overwrites
            // step_, and the last one supplies the step passed next.
            if constexpr (std::is_pointer_v<Pointee>) {
                using Plane = std::remove_const_t<Pointee>;
                using T = std::remove_cv_t<std::remove_pointer_t<Plane>>;
                std::vector<Plane> planes;
                for (int c = 0; c < 4; ++c) planes.push_back(image<T>(std::is_const_v<std::remove_pointer_t<Plane>>));
                return call_.planes(planes);
            } else if constexpr (follows<I, RvxiSize>()) {
                using T = std::remove_const_t<Pointee>;
                // The key is sized in bytes: three 16u elements make 6. It does not touch step_,
                // as no step belongs to it.
                return static_cast<Parameter>(call_.input(form_.colors * int64_t(sizeof(T))).template data<T>());
            } else {
                // A const pointer gets a source and any other a destination. The image of an
                // in-place function is thus requested as a destination, although the function
                // reads it too.
                return static_cast<Parameter>(image<std::remove_const_t<Pointee>>(std::is_const_v<Pointee>));
            }
        } else if constexpr (followsPointer<I>()) {
            // Whether the step is wrapped has to be known at compile time, because the two results
            // differ in type.
            if constexpr (Checked) return PositiveStep{step_};
            else return step_;
        } else {
            // The operation is recognized by its position at the end, and only for forms that
            // compose. The constant of an in-place premultiplying function is the first parameter,
            // so it arrives here as an opacity.
            return I + 1 == sizeof...(P) && form_.composes ? Parameter(operation_) : kOpacity<Parameter>;
        }
    }

private:
    template <size_t I>
    using At = std::tuple_element_t<I, std::tuple<P...>>;
    template <size_t I, class Before>
    static constexpr bool follows() {
        // The first parameter has none before it, and I - 1 would wrap to a huge index. The branch
        // must be constexpr so that At<I - 1> is not instantiated then; followsPointer needs the
        // same guard.
        if constexpr (I == 0) return false;
        else return std::is_same_v<At<I - 1>, Before>;
    }
    /// Whether parameter I follows an image, and so is its step: the key after the size is none.
    template <size_t I>
    static constexpr bool followsPointer() {
        if constexpr (I == 0) return false;
        else return std::is_pointer_v<At<I - 1>> && !follows<I - 1, RvxiSize>();
    }

    template <class T>
    T* image(bool source) {
        // Every image has the size of the case. The channel count is 1 for a plane, so planar and
        // single-channel forms get the same kind of image.
        auto& made = source ? call_.source<T>(call_.width(), call_.height(), form_.channels)
                            : call_.destination<T>(call_.width(), call_.height(), form_.channels);
        // Remembered for the next parameter, which is the step of this image.
        step_ = made.step();
        return made.data();
    }

    Call& call_;
    const Form& form_;
    RvxAlphaType operation_;
    int step_ = 0;
};

/// A form, once for each operation that it composes by: over plain sources on even cases, premultiplied on odd.
template <class... P>
void addForm(std::vector<Path>& paths, Named<RvxStatus(P...)> f) {
    // The path body runs after this function has returned, so it captures the form, the function
    // and the operation by value.
    const Form form(f.name);
    const bool signedElements =
        form.name.find("_16s_") != std::string::npos || form.name.find("_32s_") != std::string::npos;
    // A composing form gives six paths, from Over to Plus, each with the operation in its name.
    // Any other gives one, whose operation value goes unused.
    for (int operation = rvxAlphaOver; operation <= (form.composes ? rvxAlphaPlus : rvxAlphaOver); ++operation)
        paths.push_back({.name = form.name + (form.composes ? ", operation " + std::to_string(operation) : ""),
                         .body =
                             [f, form, operation](Call& call) {
                                 // A case of 7 by 4 has an odd sum, so In, 1, becomes 1 + 6 = 7,
                                 // its premultiplied counterpart. This way one path covers both
                                 // variants without doubling the number of paths.
                                 const RvxAlphaType type =
                                     operation +
                                     (!form.plainOnly && (call.width() + call.height()) % 2) * rvxAlphaOverPremul;
                                 // The flag is known only at run time but selects types, so both
                                 // variants are compiled and one is picked below.
                                 const auto with = [&]<bool Checked>() {
                                     Arguments<Checked, P...> arguments(call, form, type);
                                     // The braces matter: a braced list evaluates its elements
                                     // from left to right, so each image is made before its step
                                     // is read. The arguments of an ordinary function call could
                                     // be evaluated in another order and would pair steps with the
                                     // wrong images.
                                     auto built = [&]<size_t... I>(std::index_sequence<I...>) {
                                         return std::tuple{arguments.template make<I>()...};
                                     }
                                     (std::index_sequence_for<P...>{});
                                     // The tuple is spread into single arguments, so one body
                                     // serves functions of any signature.
                                     std::apply([&](auto... each) { call(f, each...); }, built);
                                 };
                                 if (form.checksSteps) with.template operator()<true>();
                                 else with.template operator()<false>();
                             },
                         .drawn = 2,
                         // Formulas evaluated in floating point follow the caller's rounding mode. A negative
                         // opacity can carry a signed result out of its range, where it wraps.
                         .modes = {.followed = true,
                                   .unit = signedElements ? sweep::Modes::Unit::wrapping : sweep::Modes::Unit::type}});
}

// Collects the paths of all functions first and hands them to the sweep in one run. A function is
// covered only if it has a line here; its signature and name supply everything else.
TEST(Sweep, Alpha) {
    std::vector<Path> paths;
    addForm(paths, RVX_NAMED(rvxiAlphaComp_8u_AC1R));
    addForm(paths, RVX_NAMED(rvxiAlphaComp_8u_AC4R));
    addForm(paths, RVX_NAMED(rvxiAlphaComp_8u_AP4R));
    addForm(paths, RVX_NAMED(rvxiAlphaComp_16u_AC1R));
    addForm(paths, RVX_NAMED(rvxiAlphaComp_16u_AC4R));
    addForm(paths, RVX_NAMED(rvxiAlphaComp_16u_AP4R));
    addForm(paths, RVX_NAMED(rvxiAlphaComp_16s_AC1R));
    addForm(paths, RVX_NAMED(rvxiAlphaComp_16s_AC4R));
    addForm(paths, RVX_NAMED(rvxiAlphaComp_32s_AC1R));
    addForm(paths, RVX_NAMED(rvxiAlphaComp_32s_AC4R));
    addForm(paths, RVX_NAMED(rvxiAlphaComp_32u_AC1R));
    addForm(paths, RVX_NAMED(rvxiAlphaComp_32u_AC4R));
    addForm(paths, RVX_NAMED(rvxiAlphaComp_32f_AC1R));
    addForm(paths, RVX_NAMED(rvxiAlphaComp_32f_AC4R));
    // In-place functions need no special treatment: they have one image pointer fewer, and the
    // destination takes the place of the second source.
    addForm(paths, RVX_NAMED(rvxiAlphaComp_8u_AC4IR));
    addForm(paths, RVX_NAMED(rvxiAlphaComp_8u_AP4IR));
    addForm(paths, RVX_NAMED(rvxiAlphaComp_16u_AC4IR));
    addForm(paths, RVX_NAMED(rvxiAlphaComp_16u_AP4IR));
    addForm(paths, RVX_NAMED(rvxiAlphaComp_16s_AC4IR));
    addForm(paths, RVX_NAMED(rvxiAlphaComp_32s_AC4IR));
    addForm(paths, RVX_NAMED(rvxiAlphaComp_32u_AC4IR));
    addForm(paths, RVX_NAMED(rvxiAlphaComp_32f_AC4IR));
    addForm(paths, RVX_NAMED(rvxiAlphaCompC_8u_C1R));
    addForm(paths, RVX_NAMED(rvxiAlphaCompC_8u_C3R));
    addForm(paths, RVX_NAMED(rvxiAlphaCompC_8u_C4R));
    addForm(paths, RVX_NAMED(rvxiAlphaCompC_8u_AC4R));
    addForm(paths, RVX_NAMED(rvxiAlphaCompC_8u_AP4R));
    addForm(paths, RVX_NAMED(rvxiAlphaCompC_16u_C1R));
    addForm(paths, RVX_NAMED(rvxiAlphaCompC_16u_C3R));
    addForm(paths, RVX_NAMED(rvxiAlphaCompC_16u_C4R));
    addForm(paths, RVX_NAMED(rvxiAlphaCompC_16u_AC4R));
    addForm(paths, RVX_NAMED(rvxiAlphaCompC_16u_AP4R));
    addForm(paths, RVX_NAMED(rvxiAlphaCompC_16s_C1R));
    addForm(paths, RVX_NAMED(rvxiAlphaCompC_32s_C1R));
    addForm(paths, RVX_NAMED(rvxiAlphaCompC_32u_C1R));
    addForm(paths, RVX_NAMED(rvxiAlphaCompC_32f_C1R));
    addForm(paths, RVX_NAMED(rvxiAlphaCompC_8u_C1IR));
    addForm(paths, RVX_NAMED(rvxiAlphaCompC_8u_C3IR));
    addForm(paths, RVX_NAMED(rvxiAlphaCompC_8u_C4IR));
    addForm(paths, RVX_NAMED(rvxiAlphaCompC_8u_AC4IR));
    addForm(paths, RVX_NAMED(rvxiAlphaCompC_8u_AP4IR));
    addForm(paths, RVX_NAMED(rvxiAlphaCompC_16u_C1IR));
    addForm(paths, RVX_NAMED(rvxiAlphaCompC_16u_C3IR));
    addForm(paths, RVX_NAMED(rvxiAlphaCompC_16u_C4IR));
    addForm(paths, RVX_NAMED(rvxiAlphaCompC_16u_AC4IR));
    addForm(paths, RVX_NAMED(rvxiAlphaCompC_16u_AP4IR));
    addForm(paths, RVX_NAMED(rvxiAlphaCompC_16s_C1IR));
    addForm(paths, RVX_NAMED(rvxiAlphaCompC_32s_C1IR));
    addForm(paths, RVX_NAMED(rvxiAlphaCompC_32u_C1IR));
    addForm(paths, RVX_NAMED(rvxiAlphaCompC_32f_C1IR));
    // From here on the functions have no operation, so each adds a single path.
    addForm(paths, RVX_NAMED(rvxiAlphaPremul_8u_AC4R));
    addForm(paths, RVX_NAMED(rvxiAlphaPremul_8u_AP4R));
    addForm(paths, RVX_NAMED(rvxiAlphaPremul_16u_AC4R));
    addForm(paths, RVX_NAMED(rvxiAlphaPremul_16u_AP4R));
    addForm(paths, RVX_NAMED(rvxiAlphaPremul_8u_AC4IR));
    addForm(paths, RVX_NAMED(rvxiAlphaPremul_8u_AP4IR));
    addForm(paths, RVX_NAMED(rvxiAlphaPremul_16u_AC4IR));
    addForm(paths, RVX_NAMED(rvxiAlphaPremul_16u_AP4IR));
    // The opacity is the third parameter of these and the first of the in-place ones further down;
    // both get the same kOpacity value.
    addForm(paths, RVX_NAMED(rvxiAlphaPremulC_8u_C1R));
    addForm(paths, RVX_NAMED(rvxiAlphaPremulC_8u_C3R));
    addForm(paths, RVX_NAMED(rvxiAlphaPremulC_8u_C4R));
    addForm(paths, RVX_NAMED(rvxiAlphaPremulC_8u_AC4R));
    addForm(paths, RVX_NAMED(rvxiAlphaPremulC_8u_AP4R));
    addForm(paths, RVX_NAMED(rvxiAlphaPremulC_16u_C1R));
    addForm(paths, RVX_NAMED(rvxiAlphaPremulC_16u_C3R));
    addForm(paths, RVX_NAMED(rvxiAlphaPremulC_16u_C4R));
    addForm(paths, RVX_NAMED(rvxiAlphaPremulC_16u_AC4R));
    addForm(paths, RVX_NAMED(rvxiAlphaPremulC_16u_AP4R));
    addForm(paths, RVX_NAMED(rvxiAlphaPremulC_8u_C1IR));
    addForm(paths, RVX_NAMED(rvxiAlphaPremulC_8u_C3IR));
    addForm(paths, RVX_NAMED(rvxiAlphaPremulC_8u_C4IR));
    addForm(paths, RVX_NAMED(rvxiAlphaPremulC_8u_AC4IR));
    addForm(paths, RVX_NAMED(rvxiAlphaPremulC_8u_AP4IR));
    addForm(paths, RVX_NAMED(rvxiAlphaPremulC_16u_C1IR));
    addForm(paths, RVX_NAMED(rvxiAlphaPremulC_16u_C3IR));
    addForm(paths, RVX_NAMED(rvxiAlphaPremulC_16u_C4IR));
    addForm(paths, RVX_NAMED(rvxiAlphaPremulC_16u_AC4IR));
    addForm(paths, RVX_NAMED(rvxiAlphaPremulC_16u_AP4IR));
    // These have their steps wrapped in PositiveStep and take a key of one element for each
    // channel.
    addForm(paths, RVX_NAMED(rvxiCompColorKey_8u_C1R));
    addForm(paths, RVX_NAMED(rvxiCompColorKey_8u_C3R));
    addForm(paths, RVX_NAMED(rvxiCompColorKey_8u_C4R));
    addForm(paths, RVX_NAMED(rvxiCompColorKey_16u_C1R));
    addForm(paths, RVX_NAMED(rvxiCompColorKey_16u_C3R));
    addForm(paths, RVX_NAMED(rvxiCompColorKey_16u_C4R));
    addForm(paths, RVX_NAMED(rvxiCompColorKey_16s_C1R));
    addForm(paths, RVX_NAMED(rvxiCompColorKey_16s_C3R));
    addForm(paths, RVX_NAMED(rvxiCompColorKey_16s_C4R));
    // This one has both a key and an operation, so it adds six paths, all of them straight.
    addForm(paths, RVX_NAMED(rvxiAlphaCompColorKey_8u_AC4R));
    sweep::run(paths);
}

}  // namespace
}  // namespace rvx::test
