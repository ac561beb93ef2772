/* Usage: demo [IMAGE.ppm]
 *
 * Resizes, rotates and sharpens an image and takes its spectrum. Each result is written to the current folder.
 * Every step shows the same cycle: ask for sizes, allocate, set up a specification, apply it. */
#define _POSIX_C_SOURCE 200112L

#include <rvxip.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

#include "picture.h"

/* A status below 0 is an error. One above 0 is a warning, and the work was done. */
#define CHECK(call) check(call, #call)
/* The macro passes the source text of the call along, so a message shows the failing expression. A
   negative status does not return from here, because fail ends the program; a positive one is only
   reported, and the caller carries on with its result. */
static void check(RvxStatus status, const char* call) {
    if (status < 0) fail("status %d from %s", status, call);
    if (status > 0) fprintf(stderr, "demo: warning %d from %s\n", status, call);
}

/* Specifications and work buffers are plain memory. */
static void* allocate(size_t bytes) {
    /* malloc(0) may return null, which the next line would take for a lack of memory. A size of 0
       therefore asks for 1 byte, so null means failure here. */
    void* block = malloc(bytes ? bytes : 1);
    if (!block) fail("no memory for %.0f bytes", (double)bytes);
    return block;
}

/* Passed as the destination offset together with the full destination size, so one call computes
   the whole image. */
static const RvxiPoint kWholeImage = {0, 0};

/* Red and blue grow to the right and downward, green is a pattern of ever finer rings, and a grid lies on top. */
static Picture generate(void) {
    const RvxiSize size = {1280, 720};
    const Picture picture = newPicture(size, 3);
    const Picture red = newPicture(size, 1), green = newPicture(size, 1), blue = newPicture(size, 1);
    /* The order of the planes is the order of the channels in a pixel: red, green, blue. */
    const Rvx8u* const planes[3] = {red.pixels, green.pixels, blue.pixels};

    /* The slope is 255 / 1280, about 0.2 a column, so the last column, 1279, comes to about 254.8
       and the ramp stays within a byte. */
    CHECK(rvxiImageRamp_8u_C1R(red.pixels, red.step, size, 0, 255.0f / size.width, rvxAxisHorizontal));
    CHECK(rvxiImageJaehne_8u_C1R(green.pixels, green.step, size));
    CHECK(rvxiImageRamp_8u_C1R(blue.pixels, blue.step, size, 0, 255.0f / size.height, rvxAxisVertical));
    /* One step stands for all three planes. That works because they are allocated alike, with the
       same size and one channel. */
    CHECK(rvxiCopy_8u_P3C3R(planes, red.step, picture.pixels, picture.step, size));

    const Rvx8u white[3] = {255, 255, 255};
    const RvxiSize across = {size.width, 3}, down = {3, size.height};
    /* Bands start at rows 40, 200, 360, 520 and 680. Each is three rows high, so the last one ends
       at row 682 of 720; another image size or spacing must leave the same room. */
    for (int y = 40; y < size.height; y += 160)
        CHECK(rvxiSet_8u_C3R(white, picture.pixels + y * picture.step, picture.step, across));
    /* A pixel has three bytes, so column x begins at byte 3 * x. The last line covers columns 1200
       to 1202. */
    for (int x = 80; x < size.width; x += 160) CHECK(rvxiSet_8u_C3R(white, picture.pixels + 3 * x, picture.step, down));

    rvxiFree(red.pixels);
    rvxiFree(green.pixels);
    rvxiFree(blue.pixels);
    return picture;
}

/* To three quarters of the size. */
static Picture resize(Picture src) {
    const int lobes = 3;
    if (src.size.width < 2 * lobes || src.size.height < 2 * lobes) fail("the image must have at least 6 x 6 pixels");
    /* Multiplying before dividing keeps the precision: 1280 x 720 becomes 960 x 540. The division
       rounds down, so 6 pixels become 4. */
    const RvxiSize size = {src.size.width * 3 / 4, src.size.height * 3 / 4};
    const Picture dst = newPicture(size, 3);

    int specBytes, initBytes, bufferBytes;
    CHECK(rvxiResizeGetSize_8u(src.size, dst.size, rvxInterpLanczos, 0, &specBytes, &initBytes));
    RvxiResizeSpec* spec = allocate(specBytes);
    Rvx8u* initBuffer = allocate(initBytes);
    /* The specification must be filled in before the next call, which reads it to tell the size of
       the work buffer. */
    CHECK(rvxiResizeLanczosInit_8u(src.size, dst.size, lobes, spec, initBuffer));
    CHECK(rvxiResizeGetBufferSize_8u(spec, dst.size, 3, &bufferBytes));
    Rvx8u* buffer = allocate(bufferBytes);

    /* No border value is given, since a replicated border takes its pixels from the edge of the
       image. */
    CHECK(rvxiResizeLanczos_8u_C3R(src.pixels, src.step, dst.pixels, dst.step, kWholeImage, dst.size,
                                   rvxBorderReplicate, NULL, spec, buffer));

    free(buffer);
    free(initBuffer);
    free(spec);
    return dst;
}

/* Counter-clockwise about the centre, onto a grey ground. */
static Picture rotate(Picture src) {
    const double degrees = 15, ground[3] = {64, 64, 64};
    const Picture dst = newPicture(src.size, 3);

    double xShift, yShift, turn[2][3];
    /* The centre lies halfway between the first and last pixel, hence the - 1: for 960 columns it
       is 479.5, between columns 479 and 480. */
    CHECK(rvxiGetRotateShift((src.size.width - 1) / 2.0, (src.size.height - 1) / 2.0, degrees, &xShift, &yShift));
    CHECK(rvxiGetRotateTransform(degrees, xShift, yShift, turn));
    /* C before C23 does not convert a pointer to double rows into a pointer to const double rows
       by itself, so the cast is spelled out. */
    const double(*coeffs)[3] = (const double(*)[3])turn;

    int specBytes, initBytes, bufferBytes;
    CHECK(rvxiWarpAffineGetSize(src.size, dst.size, rvxDataType8u, coeffs, rvxInterpLinear, rvxWarpForward,
                                rvxBorderConst, &specBytes, &initBytes));
    RvxiWarpSpec* spec = allocate(specBytes);
    CHECK(rvxiWarpAffineLinearInit(src.size, dst.size, rvxDataType8u, coeffs, rvxWarpForward, 3, rvxBorderConst, ground,
                                   0, spec));
    CHECK(rvxiWarpGetBufferSize(spec, dst.size, &bufferBytes));
    Rvx8u* buffer = allocate(bufferBytes);

    CHECK(rvxiWarpAffineLinear_8u_C3R(src.pixels, src.step, dst.pixels, dst.step, kWholeImage, dst.size, spec, buffer));

    free(buffer);
    free(spec);
    return dst;
}

static Picture sharpen(Picture src) {
    /* The weights add up to 3 - 4 * 0.5 = 1, so even areas keep their value: 3 * 100 - 200 = 100.
       A pixel of 110 among neighbours of 100 becomes 330 - 200 = 130, which triples its distance
       from them. */
    const Rvx32f kernel[3][3] = {{0, -0.5f, 0}, {-0.5f, 3, -0.5f}, {0, -0.5f, 0}};
    const RvxiSize kernelSize = {3, 3};
    const Picture dst = newPicture(src.size, 3);

    int specBytes, bufferBytes;
    CHECK(rvxiFilterBorderGetSize(kernelSize, dst.size, rvxDataType8u, rvxDataType32f, 3, &specBytes, &bufferBytes));
    RvxiFilterBorderSpec* spec = allocate(specBytes);
    Rvx8u* buffer = allocate(bufferBytes);
    CHECK(rvxiFilterBorderInit_32f(*kernel, kernelSize, rvxDataType8u, 3, rvxRndNear, spec));

    CHECK(rvxiFilterBorder_8u_C3R(src.pixels, src.step, dst.pixels, dst.step, dst.size, rvxBorderReplicate, NULL, spec,
                                  buffer));

    free(buffer);
    free(spec);
    return dst;
}

/* The logarithm of the magnitude of the green channel's spectrum, with frequency zero in the middle. */
static Picture spectrum(Picture src) {
    const RvxiSize size = src.size;
    const Picture dst = newPicture(size, 1);
    const int step = size.width * (int)sizeof(Rvx32f);
    Rvx32f* values = allocate((size_t)step * size.height);
    Rvx32f* levels = allocate((size_t)step * size.height);

    int specBytes, initBytes, bufferBytes, magnitudeBytes;
    CHECK(rvxiDFTGetSize_R_32f(size, rvxFftDivBySqrtN, rvxHintFast, &specBytes, &initBytes, &bufferBytes));
    CHECK(rvxiMagnitudePackGetBufferSize_32f(1, size, &magnitudeBytes));
    RvxiDftSpec2D* spec = allocate(specBytes);
    Rvx8u* initBuffer = allocate(initBytes);
    /* The transform and the magnitude run one after the other, so one buffer of the larger size
       serves both. */
    Rvx8u* buffer = allocate(bufferBytes > magnitudeBytes ? bufferBytes : magnitudeBytes);
    CHECK(rvxiDFTInit_R_32f(size, rvxFftDivBySqrtN, rvxHintFast, spec, initBuffer));

    /* The offset of one byte selects the second channel of each pixel. The destination holds this
       plane only for the moment; the last scaling step overwrites it. */
    CHECK(rvxiCopy_8u_C3C1R(src.pixels + 1, src.step, dst.pixels, dst.step, size));
    CHECK(rvxiConvert_8u32f_C1R(dst.pixels, dst.step, values, step, size));
    CHECK(rvxiDFTFwd_RToPack_32f_C1IR(values, step, spec, buffer));
    CHECK(rvxiMagnitudePack_32f_C1R(values, step, levels, step, size, buffer));
    /* Adding 1 first keeps the logarithm at 0 or above: a magnitude of 0 gives ln 1 = 0 instead of
       minus infinity. */
    CHECK(rvxiAddC_32f_C1IR(1, levels, step, size));
    CHECK(rvxiLn_32f_C1IR(levels, step, size));

    /* The spectrum is periodic, so a wrapped border of half its size brings frequency zero to the middle. */
    const RvxiSize tiledSize = {size.width + size.width / 2, size.height + size.height / 2};
    const int tiledStep = tiledSize.width * (int)sizeof(Rvx32f);
    Rvx32f* tiled = allocate((size_t)tiledStep * tiledSize.height);
    /* For 960 x 540 the tiled image is 1440 x 810, and the original's first pixel lands at column
       480, row 270. */
    CHECK(rvxiCopyWrapBorder_32f_C1R(levels, step, size, tiled, tiledStep, tiledSize, size.height / 2, size.width / 2));
    /* Only the first width x height pixels of the tiled image are read, which puts frequency zero
       in the middle of them. The range 0 to 7 is spread over the byte; a level of 7 belongs to a
       magnitude of about 1096. */
    CHECK(rvxiScale_32f8u_C1R(tiled, tiledStep, dst.pixels, dst.step, size, 0, 7));

    free(tiled);
    free(buffer);
    free(initBuffer);
    free(spec);
    free(levels);
    free(values);
    return dst;
}

/* The monotonic clock does not jump when the system time is set, so differences between two calls
   are usable as durations. */
static double milliseconds(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

/* The clock is read before the picture is written, so the time printed leaves out the file output. */
static void report(const char* name, double start, Picture picture, const char* path) {
    const double time = milliseconds() - start;
    writePicture(picture, path);
    printf("%-9s %5d x %-5d %7.2f ms  %s\n", name, picture.size.width, picture.size.height, time, path);
}

int main(int argc, char** argv) {
    /* The steps form a chain in which each works on the result of the one before. The spectrum has
       to stay last: it returns one channel, while the others read three. */
    static const struct {
        const char* name;
        Picture (*run)(Picture);
        const char* path;
    } steps[] = {
        {"resize", resize, "demo-resized.ppm"},
        {"rotate", rotate, "demo-rotated.ppm"},
        {"sharpen", sharpen, "demo-sharpened.ppm"},
        {"spectrum", spectrum, "demo-spectrum.pgm"},
    };
    if (argc > 2) fail("usage: demo [IMAGE.ppm]");

    double start = milliseconds();
    Picture picture = argc > 1 ? readPicture(argv[1]) : generate();
    printf("rvxIP %s. Times include allocation and set-up.\n", rvxiGetLibVersion()->versionText);
    report(argc > 1 ? "read" : "generate", start, picture, "demo-source.ppm");

    for (size_t i = 0; i < sizeof steps / sizeof steps[0]; ++i) {
        start = milliseconds();
        const Picture result = steps[i].run(picture);
        report(steps[i].name, start, result, steps[i].path);
        rvxiFree(picture.pixels);
        /* The old pixels are released only after the step has read them. The result then takes
           their place, so one picture is owned between rounds and the last is released after the
           loop. */
        picture = result;
    }
    rvxiFree(picture.pixels);
    return EXIT_SUCCESS;
}
