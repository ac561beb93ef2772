// Windows calls this on every load and unload of the library and of a thread. There is nothing to set up.
extern "C" int DllMain(void* /*module*/, unsigned long /*reason*/, void* /*reserved*/) { return 1; }
