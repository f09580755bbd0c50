// Read by the sanitizers' runtime before the environment's options, which still override these.
//
// intercept_tls_get_addr=0: g++ 12's runtime notes the bounds of each dynamic thread-local block when a thread first
// reaches it, for the leak check to scan. This C library gives it no way to learn them, so it guesses: where the block
// starts 16 bytes into a page, it reads the allocator's bookkeeping before the block as the header of an older C
// library, and the leak check at exit then reads from a wild address and dies after every test has passed. Whether a
// block lands there depends only on what was allocated before it. Where the guess fails, as it does everywhere else,
// the runtime notes an empty block, so not following these blocks takes nothing from the leak check.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
