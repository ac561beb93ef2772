/* Prints the library's version and adds two images. */
#include <rvxip.h>
#include <stdio.h>

int main(void) {
    const RvxLibraryVersion* version = rvxiGetLibVersion();
    const Rvx32f a[2][3] = {{1, 2, 3}, {4, 5, 6}}, b[2][3] = {{10, 20, 30}, {40, 50, 60}};
    Rvx32f sum[2][3];
    const RvxiSize size = {3, 2};

    const RvxStatus status = rvxiAdd_32f_C1R(*a, sizeof a[0], *b, sizeof b[0], *sum, sizeof sum[0], size);
    if (status < 0) {
        fprintf(stderr, "rvxiAdd_32f_C1R failed with status %d\n", status);
        return 1;
    }
    printf("%s, version %s of %s\n", version->libraryName, version->versionText, version->buildDateText);
    for (int y = 0; y < size.height; ++y) printf("%g %g %g\n", sum[y][0], sum[y][1], sum[y][2]);
    return 0;
}
