// What the version record says of the instructions that this build is compiled for.
#pragma once

#include "simd/vec.h"

// Each back end names the extensions that its code uses, beyond those of every x86-64 processor, and a code of two
// letters. The emulated back end runs the 512-bit lanes in AVX2 instructions, so it names those, under a code of its
// own.
#if RVX_EMULATED_AVX512
#define RVX_TARGET_EXTENSIONS "AVX/AVX2/BMI1/BMI2/F16C/FMA/LZCNT/MOVBE"
#define RVX_TARGET_CODE "e3"
#elif RVX_AVX512
#define RVX_TARGET_EXTENSIONS "AVX-512F/CD/BW/DQ/VL/VBMI/VNNI"
#define RVX_TARGET_CODE "q7"
#else
#define RVX_TARGET_EXTENSIONS "AVX/AVX2/BMI1/BMI2/F16C/FMA/LZCNT/MOVBE"
#define RVX_TARGET_CODE "v3"
#endif
