// Linked into every program of the sanitizer build (the tests and the program
// the tests start), so each finds the repository's leak suppressions however
// it is started. Options given in the environment still come on top.
extern "C" {

const char* __lsan_default_options()
{
    return "suppressions=" QV_LSAN_SUPPRESSIONS;
}

const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

} // extern "C"
