// All that a test needs.
#pragma once

#include <gtest/gtest.h>

#include "support/buffer.h"
#include "support/call.h"
#include "support/image.h"
#include "support/random.h"
#include "support/saturation.h"
#include "support/top_sides.h"
