// Leak checking in the window's tests, and in the window itself under the sanitizers (the look
// scripts). The GL driver (Mesa's llvmpipe) is loaded at run time and keeps per-thread state in
// dynamic TLS, which this toolchain's LeakSanitizer misreads: its stop-the-world tracer crashes
// on a bogus DTLS range at exit, failing tests that passed. So the thread-local areas are not
// scanned here, and the few blocks that the system loader, GLib, SDL and the sound server's
// client keep only through them are named below, by module: function names appear only where
// the system's debug symbols are installed, module names always. The game's own code keeps
// nothing in thread-local storage and is linked statically (never through the loader), so its
// leaks are still found: LeakCheckTest shows it.
extern "C" const char* __lsan_default_options() { return "use_tls=0"; }

extern "C" const char* __lsan_default_suppressions() {
  return "leak:ld-linux-\n"
         "leak:libglib-2.0\n"
         "leak:libSDL2\n"
         "leak:libpulse\n";
}
