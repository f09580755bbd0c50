// Fontconfig keeps its process-wide tables behind offsets rather than pointers, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
