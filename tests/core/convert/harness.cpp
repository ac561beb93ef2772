/*
 * Implements the helpers that call an export through one signature and judge its result.
 * expectModel fills an image, converts it and compares each element with a model, while
 * expectChecks feeds bad arguments and looks at the status and the untouched destination. Both
 * work on raw bytes and let the export's element types read and write the values.
 */
#include "harness.h"

#include <algorithm>
#include <iomanip>

namespace rvx::test {

bool Export::is(std::initializer_list<const char*> parts) const {
    return std::ranges::any_of(parts, [this](const char* part) { return name.find(part) != name.npos; });
}

Real Export::resultOf(Real value, const Arguments& arguments) const {
    // 32 bytes leave room for four channels of 8 bytes; only the first is written and read.
    uint64_t in[4] = {}, out[4] = {};
    src.write(in, value);
    EXPECT_EQ(call(in, 1, out, 1, {1, 1}, arguments), rvxStsNoError) << name;
    return dst.read(out);
}

void expectModel(const Export& e, const Shape& shape, const Arguments& arguments,
                 const std::function<Real(Real)>& model, const std::function<Real()>& source) {
    // Each element is a pixel of bytes.
    const auto bytesOf = [&](const ElementType& type) {
        Shape bytes = shape.resized(shape.width * e.channels(), shape.height);
        bytes.padding *= type.bytes;
        return Image<uint8_t>(bytes, type.bytes);
    };
    // before is copied ahead of the call, as it is the only record of the alpha bytes that AC4
    // forms must keep.
    const Image<uint8_t> src = bytesOf(e.src), dst = bytesOf(e.dst), before = dst;
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            e.src.write(src.data(x, y), randomBits() % 2 ? e.src.hostile() : e.src.clamp(source()));

    ASSERT_EQ(e.call(src.data(), src.step(), dst.data(), dst.step(), {shape.width, shape.height}, arguments),
              rvxStsNoError)
        << e.name;

    const bool keepsAlpha = e.is({"AC4"});
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            // The model gets the value read back from memory, not the one asked for, since storing
            // it may have rounded it.
            const Real value = e.src.read(src.data(x, y)), actual = e.dst.read(dst.data(x, y));
            uint8_t expected[8];
            if (keepsAlpha && x % 4 == 3) std::memcpy(expected, before.data(x, y), e.dst.bytes);
            else e.dst.write(expected, model(value));
            // Equal bytes settle most cases and also tell -0 from 0; NaNs may differ in their
            // payload.
            if (std::memcmp(expected, dst.data(x, y), e.dst.bytes) == 0 ||
                (std::isnan(actual) && std::isnan(e.dst.read(expected))))
                continue;
            FAIL() << std::setprecision(17) << e.name << ", " << shape << ", element " << x << " of row " << y << ": "
                   << double(value) << " gives " << double(actual) << ", not " << double(e.dst.read(expected))
                   << "; mode or hint " << arguments.modeOrHint << ", scale factor " << arguments.scaleFactor
                   << ", mVal " << arguments.mVal << ", vMin " << arguments.vMin;
        }
}

void expectChecks(const Export& e, Checks checks, const Arguments& arguments) {
    SCOPED_TRACE(e.name);
    const Buffer src(32), dst(32);
    // Two faults at once show which check runs first.
    EXPECT_EQ(e.call(nullptr, 0, dst.data(), 0, {0, 1}, arguments),
              checks.widthFirst ? rvxStsBadSize : rvxStsNullPointer);
    EXPECT_EQ(e.call(src.data(), 0, nullptr, 0, {1, 0}, arguments), rvxStsNullPointer);
    EXPECT_EQ(e.call(src.data(), 0, dst.data(), 0, {-1, 1}, arguments), rvxStsBadSize);
    EXPECT_EQ(e.call(src.data(), 0, dst.data(), 0, {1, 0}, arguments), rvxStsBadSize);
    // With one row a bad step does no harm, so forms that ignore steps must succeed. They then
    // write to dst, which is why the last check is skipped for them.
    const RvxStatus ofBadStep = checks.steps ? rvxStsBadStep : rvxStsNoError;
    EXPECT_TRUE(dst.isUntouched());
    EXPECT_EQ(e.call(src.data(), 0, dst.data(), 32, {1, 1}, arguments), ofBadStep);
    EXPECT_EQ(e.call(src.data(), 32, dst.data(), -32, {1, 1}, arguments), ofBadStep);
    EXPECT_TRUE(!checks.steps || dst.isUntouched());
}

}  // namespace rvx::test
