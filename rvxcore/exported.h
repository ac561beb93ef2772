// RVX_EXPORTED marks the definition of a function that rvxcore.h declares. The library is compiled with hidden
// visibility, so nothing else leaves it: not the inline helpers of identify.h, nor what the C++ runtime's headers
// define. On Windows the mark is dllexport, which keeps the linker from exporting every global.
#pragma once

#ifdef _WIN32
#define RVX_EXPORTED __declspec(dllexport)
#else
#define RVX_EXPORTED [[gnu::visibility("default")]]
#endif
