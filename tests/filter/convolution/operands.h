// Which operand a convolution takes as the image, and the size of its output.
#pragma once

#include <rvxip/convolution.h>

#include <cmath>
#include <string>

#include "support/support.h"

namespace rvx::test {

struct Roles {
    bool valid, swapped;
    int width, height;  ///< Of the output.

    /// Only the widths order the operands of the full output; widths or heights those of the valid output.
    Roles(int w1, int h1, int w2, int h2, RvxAlgType alg) : valid((alg & rvxConvValid) != 0) {
        swapped = valid ? w1 < w2 || h1 < h2 : w1 < w2;
        const int w = swapped ? w2 : w1, h = swapped ? h2 : h1, kw = swapped ? w1 : w2, kh = swapped ? h1 : h2;
        width = valid ? w - kw + 1 : w + kw - 1;
        height = valid ? h - kh + 1 : h + kh - 1;
    }
    template <class T>
    Roles(const Image<T>& a, const Image<T>& b, RvxAlgType alg)
        : Roles(a.width(), a.height(), b.width(), b.height(), alg) {}

    template <class T>
    const Image<T>& image(const Image<T>& a, const Image<T>& b) const {
        return swapped ? b : a;
    }
    template <class T>
    const Image<T>& kernel(const Image<T>& a, const Image<T>& b) const {
        return swapped ? a : b;
    }
};

/// The full convolution at (x, y) in channel c, in double precision.
inline double fullSum(const Image<float>& a, const Image<float>& k, int x, int y, int c = 0) {
    double sum = 0;
    for (int j = 0; j < k.height(); ++j)
        for (int i = 0; i < k.width(); ++i)
            if (x - i >= 0 && x - i < a.width() && y - j >= 0 && y - j < a.height())
                sum += double(k(i, j, c)) * a(x - i, y - j, c);
    return sum;
}

/// Evaluates an expression of P(i) or Pi (term i rounded), F(a, i) or Fi(a) (term i fused onto a), D or b (the value
/// before) and rounded sums.
class Expression {
public:
    Expression(const std::string& text, const float* s, const float* t, float d) : text_(text), s_(s), t_(t), d_(d) {}
    float value() {
        const float v = sum();
        EXPECT_EQ(at_, text_.size()) << text_;
        return v;
    }

private:
    void skip() {
        while (at_ < text_.size() && text_[at_] == ' ') ++at_;
    }
    bool take(char c) {
        skip();
        if (at_ < text_.size() && text_[at_] == c) return ++at_, true;
        return false;
    }
    int index() {
        skip();
        return text_[at_++] - '0';
    }
    float sum() {
        float v = atom();
        while (take('+')) v = v + atom();
        return v;
    }
    float atom() {
        if (take('(')) {
            const float v = sum();
            EXPECT_TRUE(take(')')) << text_;
            return v;
        }
        if (take('D') || take('b')) return d_;
        if (take('P')) {
            const bool call = take('(');
            const int i = index();
            if (call) take(')');
            return s_[i] * t_[i];
        }
        EXPECT_TRUE(take('F')) << text_ << " at " << at_;
        skip();
        if (text_[at_] != '(') {
            const int i = index();
            take('(');
            const float a = sum();
            take(')');
            return std::fma(s_[i], t_[i], a);
        }
        take('(');
        const float a = sum();
        take(',');
        const int i = index();
        take(')');
        return std::fma(s_[i], t_[i], a);
    }

    const std::string& text_;
    const float* s_;
    const float* t_;
    float d_;
    size_t at_ = 0;
};

}  // namespace rvx::test
