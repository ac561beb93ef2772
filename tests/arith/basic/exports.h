// Every arithmetic export behind one signature. What an export should do is read from its name.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/call.h"

namespace rvx::test::arith {

enum class Op { add, sub, mul, mulScale, mulC64f, div, divRound, abs, sqr, sqrt, exp, ln };

struct Form {
    explicit Form(std::string exportName);

    std::string name;
    Op op;
    enum { noOperand, image, constant } right;
    int channels, colors;
    bool inPlace, scaled, large;
};

/// In place, `dst` is the left operand too.
template <class T>
struct Arguments {
    const T *left, *right;
    T* dst;
    int64_t leftStep, rightStep, dstStep;
    AnySize size;
    const double* factors = nullptr;
    int scaleFactor = 0;
    RvxHint hint = rvxHintFast;
    RvxRoundMode roundMode = rvxRndNear;
};

template <class T>
struct Export : Form {
    template <class Function>
    Export(Named<Function> function);

    std::function<RvxStatus(const Form&, const Arguments<T>&)> call;
    RvxStatus operator()(const Arguments<T>& arguments) const { return call(*this, arguments); }
};

template <class T>
const std::vector<Export<T>>& exportsOf();

/// The element that the form gives for x and the right operands of its pixel, in the default rounding mode.
template <class T>
T expected(const Form& form, const Arguments<T>& arguments, T x, const T* right, int channel);

/// Whether the form refuses steps below 1.
template <class T>
bool checksSteps(const Form& form) {
    if (form.op == Op::div) return !std::is_same_v<T, Rvx16u>;
    return form.op != Op::add && form.op != Op::sub && form.op != Op::mul && form.op != Op::mulC64f;
}

template <class T>
bool isSingleLogarithm(int scaleFactor) {
    return sizeof(T) == 2 && scaleFactor >= -14 + std::is_signed_v<T> && scaleFactor <= -2 + std::is_signed_v<T>;
}

/// The logarithm in single precision, as it is for an element paired with `partner`, or unpaired if that is null.
double singleLogarithm(int x, const int* partner, int scaleFactor);

}  // namespace rvx::test::arith
