// Linked into every program of the sanitizer build (the tests and the program
// the tests start), so each finds the repository's leak suppressions however
// it is started. Options given in the environment still come on top.
extern "C" {

const char* __lsan_default_options()
{
    return "suppressions=" QV_LSAN_SUPPRESSIONS;
}

// The runtime's __tls_get_addr interceptor (GCC 12's) takes a dynamic TLS
// block whose address is 16 past a 4096 boundary for one of glibc 2.19-2.24,
// which kept a header of the block's start and size in front of it, and reads
// those two words. This glibc (2.36) keeps no header there: a block that
// malloc happens to place at that offset (1 in 256 of the 16-byte blocks,
// libjpeg's for the month pictures in the Mini tab test) gets the bytes of a
// neighbouring block as its range, and LeakSanitizer's tracer dies reading it
// at exit ("Tracer caught signal 11"). On this glibc the interceptor records
// every other dynamic TLS block with size 0, so turning it off scans exactly
// what was scanned before, without the false range. Newer runtimes (GCC 14)
// ask the allocator instead of guessing.
const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

} // extern "C"
