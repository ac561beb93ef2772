/* Images that own their pixels, and binary PPM and PGM files. A failure prints a message and ends the program. */
#ifndef PICTURE_H
#define PICTURE_H

#include <rvxip.h>

/* Eight bits a channel; one channel or three. Release the pixels with rvxiFree. */
typedef struct Picture {
    Rvx8u* pixels;
    int step;
    RvxiSize size;
    int channels;
} Picture;

void fail(const char* format, ...);

Picture newPicture(RvxiSize size, int channels);
Picture readPicture(const char* path);
void writePicture(Picture picture, const char* path);

#endif
