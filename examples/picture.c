/*
 * Allocates images and moves them between memory and binary PPM or PGM files. Reading checks the
 * header number by number, allocates the picture and fills it row by row; writing goes the other
 * way and picks the file type from the channel count. Errors all end in fail, which does not
 * return, so callers get a usable picture or none at all.
 */
#include "picture.h"

#include <ctype.h>
#include <errno.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { kLongestSide = 16384 };

void fail(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    fputs("demo: ", stderr);
    vfprintf(stderr, format, arguments);
    fputc('\n', stderr);
    va_end(arguments);
    exit(EXIT_FAILURE);
}

Picture newPicture(RvxiSize size, int channels) {
    Picture picture = {NULL, 0, size, channels};
    picture.pixels = (channels == 1 ? rvxiMalloc_8u_C1 : rvxiMalloc_8u_C3)(size.width, size.height, &picture.step);
    if (!picture.pixels) fail("no memory for an image of %d x %d pixels", size.width, size.height);
    return picture;
}

/* Rows lie step bytes apart, which may be more than their pixels take, whereas a file has no gaps.
   That is why files are handled a row at a time. */
static Rvx8u* row(Picture picture, int y) { return picture.pixels + (size_t)y * picture.step; }

/* A character of the header, where a comment counts as the end of its line. */
static int headerCharacter(FILE* file) {
    int c = fgetc(file);
    if (c == '#') {
        while (c != '\n' && c != EOF) c = fgetc(file);
    }
    return c;
}

/* Reads a number and the blank that ends it. Gives 0 for anything else, and for a number that is too large. */
static int headerNumber(FILE* file) {
    int c, number = 0;
    do c = headerCharacter(file);
    while (isspace(c));
    /* Stopping once the limit is passed keeps the number at 163849 or less, so it cannot overflow
       however many digits follow. */
    for (; isdigit(c) && number <= kLongestSide; c = headerCharacter(file)) number = 10 * number + (c - '0');
    return isspace(c) && number <= kLongestSide ? number : 0;
}

Picture readPicture(const char* path) {
    FILE* file = fopen(path, "rb");
    if (!file) fail("cannot open %s: %s", path, strerror(errno));
    if (fgetc(file) != 'P' || fgetc(file) != '6') fail("%s is not a binary PPM file: it does not start with P6", path);

    RvxiSize size;
    size.width = headerNumber(file);
    size.height = headerNumber(file);
    if (!size.width || !size.height) fail("%s has no width and height between 1 and %d", path, kLongestSide);
    /* This consumes exactly one blank after the 255, so the next byte read is the first pixel. */
    if (headerNumber(file) != 255) fail("%s does not have 255 as its largest value", path);

    const Picture picture = newPicture(size, 3);
    for (int y = 0; y < size.height; ++y) {
        if (fread(row(picture, y), 3, size.width, file) != (size_t)size.width)
            fail("%s ends in row %d of %d", path, y + 1, size.height);
    }
    fclose(file);
    return picture;
}

void writePicture(Picture picture, const char* path) {
    FILE* file = fopen(path, "wb");
    if (!file) fail("cannot create %s: %s", path, strerror(errno));
    fprintf(file, "P%d\n%d %d\n255\n", picture.channels == 1 ? 5 : 6, picture.size.width, picture.size.height);
    for (int y = 0; y < picture.size.height; ++y) fwrite(row(picture, y), picture.channels, picture.size.width, file);
    /* Closing flushes what is still buffered, so a full disk may show up only there. */
    if (ferror(file) || fclose(file)) fail("cannot write %s: %s", path, strerror(errno));
}
