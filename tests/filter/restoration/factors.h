// The decimation factors in the order of their fractions: their taps and how far they reach.
#pragma once

#include <vector>

namespace rvx::test {

struct Phase {
    int first;
    std::vector<int> weights;
};
struct Factor {
    int out, in;
    std::vector<Phase> phases;
    int before, after;  ///< Pixels read around the ROI: before it, and from the first unused one on.
};
inline const Factor kFactors[] = {
    {1, 2, {{-4, {2, -6, -15, 33, 114, 114, 33, -15, -6, 2}}}, 4, 4},
    {3,
     5,
     {{-4, {1, -2, -18, 49, 151, 92, -10, -9, 2}},
      {-2, {2, -9, -10, 92, 151, 49, -18, -2, 1}},
      {0, {1, -16, 13, 130, 130, 13, -16, 1}}},
     4,
     3},
    {2, 3, {{-3, {2, -18, 27, 163, 102, -16, -5, 1}}, {-2, {1, -5, -16, 102, 163, 27, -18, 2}}}, 3, 3},
    {7,
     10,
     {{-3, {3, -17, 25, 171, 94, -20, -1, 1}},
      {-2, {1, -5, -15, 119, 160, 7, -13, 2}},
      {0, {2, -21, 46, 180, 70, -22, 1}},
      {1, {2, -9, -6, 141, 141, -6, -9, 2}},
      {3, {1, -22, 70, 180, 46, -21, 2}},
      {4, {2, -13, 7, 160, 119, -15, -5, 1}},
      {5, {1, -1, -20, 94, 171, 25, -17, 3}}},
     3,
     3},
    {3,
     4,
     {{-3, {2, -15, 22, 187, 81, -23, 2}},
      {-2, {1, -4, -14, 145, 145, -14, -4, 1}},
      {0, {2, -23, 81, 187, 22, -15, 2}}},
     3,
     3},
};

}  // namespace rvx::test
