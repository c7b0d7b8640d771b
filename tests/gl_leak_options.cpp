// Linked into the GL test binary only: Mesa's driver is unloaded at exit with allocations
// LeakSanitizer cannot name, so leak checking is off for this binary (address and undefined
// behaviour checks stay on).
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
