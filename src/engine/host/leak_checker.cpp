// What the leak checker must overlook in any program that has the engine: fontconfig links its tables by offsets,
// which the checker cannot follow, and D-Bus keeps its connection's buffers to the end.
#ifdef __SANITIZE_ADDRESS__

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// The graphics driver holds some memory through its own globals, which would look lost once it had been unloaded.
extern "C" int dlclose(void*) {
    return 0;
}

#endif

// Pango matches fonts on threads of its own, behind locks of GLib that the thread checker cannot see.
#ifdef __SANITIZE_THREAD__

extern "C" const char* __tsan_default_suppressions() {
    return "race:libpango\nrace:libglib-2.0.so\nrace:libfontconfig.so\n";
}

#endif
