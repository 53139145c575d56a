// The address sanitizer's settings for every test binary of a sanitized build.
//
// The leak check at exit walks each thread's dynamic TLS blocks as recorded by the runtime's
// __tls_get_addr interceptor. In GCC 12's runtime that interceptor takes a block whose address
// lands at one particular offset in its page for a pre-2.25 glibc block and records a bogus
// range, and the leak check then dies reading it ("Tracer caught signal 11") after every test
// passed. Where a block lands moves with the binary and its environment, so the on-screen tests
// (Mesa keeps dynamic TLS) hit it in one run and not the next. Without the interceptor the leak
// check scans the static TLS and the stacks as before.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif
