// The vector layer: the only code that knows the instruction set. Both back ends give the same bits.
#pragma once

#include "simd/arithmetic.h"
#include "simd/convert.h"
#include "simd/mask.h"
#include "simd/memory.h"
#include "simd/pairs.h"
#include "simd/permute.h"
#include "simd/pick.h"
#include "simd/scattered.h"
#include "simd/vec.h"
