// Every arithmetic export in the guarded sweep.
#include <algorithm>
#include <variant>

#include "exports.h"
#include "support/support.h"
#include "support/sweep.h"

namespace rvx::test::arith {
namespace {

using sweep::Call;
using sweep::MayBeNull;
using sweep::Path;
using sweep::PositiveStep;

/// A choice made when the path runs that selects the types of the arguments that the sweep sees.
using Flag = std::variant<std::false_type, std::true_type>;
Flag flag(bool value) { return value ? Flag(std::true_type{}) : Flag(std::false_type{}); }

/// What the export takes as its right operand: nothing, an image, or an array of constants.
enum class Right { unused, image, array };
using RightKind =
    std::variant<std::integral_constant<Right, Right::unused>, std::integral_constant<Right, Right::image>,
                 std::integral_constant<Right, Right::array>>;

RightKind rightOf(const Form& form) {
    if (form.right == Form::image) return std::integral_constant<Right, Right::image>{};
    // One channel takes the constant itself, and MulC64f its factors instead.
    if (form.right == Form::constant && form.channels > 1 && form.op != Op::mulC64f)
        return std::integral_constant<Right, Right::array>{};
    return std::integral_constant<Right, Right::unused>{};
}

template <class T>
Path pathOf(const Export<T>& e) {
    return {e.name, [&e](Call& call) {
                const int w = call.width(), h = call.height();
                auto& dst = call.destination<T>(w, h, e.channels);
                const T *left = nullptr, *right = nullptr;
                int64_t leftStep = 0, rightStep = 0;
                if (!e.inPlace) {
                    auto& image = call.source<T>(w, h, e.channels);
                    left = image.data(), leftStep = image.step();
                }
                if (e.right == Form::image) {
                    auto& image = call.source<T>(w, h, e.channels);
                    right = image.data(), rightStep = image.step();
                } else if (e.right == Form::constant) {
                    // Divisors of 0 are refused, and the others are the business of the family's own tests.
                    T* constants = call.input(4 * sizeof(T)).data<T>();
                    std::fill_n(constants, 4, T(3));
                    right = constants;
                }
                double* factors = nullptr;
                if (e.op == Op::mulC64f) {
                    factors = call.input(4 * sizeof(double)).data<double>();
                    std::fill_n(factors, 4, 0.75);
                }
                const int scaleFactor = e.scaled ? 1 : 0;
                const auto function = [&e, scaleFactor](const T* l, const T* r, T* d, int64_t ls, int64_t rs,
                                                        int64_t ds, AnySize size, const double* f) {
                    return e({l, r, d, ls, rs, ds, size, f, scaleFactor});
                };
                std::visit(
                    [&](auto checksSteps, auto usesLeft, auto rightKind, auto usesFactors) {
                        const auto pointer = []<class P>(auto used, P* p) {
                            if constexpr (decltype(used)::value) return p;
                            else return MayBeNull<P>{p};
                        };
                        constexpr bool kChecksSteps = decltype(checksSteps)::value;
                        const auto step = [](auto used, int64_t s) {
                            if constexpr (kChecksSteps && decltype(used)::value) return PositiveStep{s};
                            else return s;
                        };
                        constexpr Right kRight = decltype(rightKind)::value;
                        const std::bool_constant<kRight != Right::unused> usesRight;
                        const std::bool_constant<kRight == Right::image> rightImage;
                        call(function, pointer(usesLeft, left), pointer(usesRight, right), dst.data(),
                             step(usesLeft, leftStep), step(rightImage, rightStep), step(std::true_type{}, dst.step()),
                             AnySize{w, h}, pointer(usesFactors, static_cast<const double*>(factors)));
                    },
                    flag(checksSteps<T>(e)), flag(!e.inPlace), rightOf(e), flag(e.op == Op::mulC64f));
            }};
}

/// Div and DivC round their quotients in the caller's direction; squares, square roots, exponentials and logarithms
/// are functions of one element.
sweep::Modes modesOf(const Form& form) {
    const bool oneElement = form.op == Op::sqr || form.op == Op::sqrt || form.op == Op::exp || form.op == Op::ln;
    return {.followed = form.op == Op::div, .oneElement = oneElement};
}

TEST(Sweep, Arithmetic) {
    std::vector<Path> paths;
    const auto add = [&]<class T>(T) {
        for (const Export<T>& e : exportsOf<T>()) {
            paths.push_back(pathOf(e));
            paths.back().modes = modesOf(e);
        }
    };
    add(Rvx8u{}), add(Rvx16u{}), add(Rvx16s{}), add(Rvx32f{});
    sweep::run(paths);
}

}  // namespace
}  // namespace rvx::test::arith
