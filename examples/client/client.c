/*
 * Adds two 2 x 2 float images with one library call and prints one sum, 4 + 40.
 */
#include <rvxip.h>
#include <stdio.h>

int main(void) {
    /* The steps passed below are the byte size of one row: two floats, so 8. */
    const Rvx32f a[2][2] = {{1, 2}, {3, 4}}, b[2][2] = {{10, 20}, {30, 40}};
    Rvx32f sum[2][2];
    const RvxiSize size = {2, 2};
    if (rvxiAdd_32f_C1R(*a, sizeof a[0], *b, sizeof b[0], *sum, sizeof sum[0], size) < 0) return 1;
    printf("%g\n", sum[1][1]); /* 44 */
}
