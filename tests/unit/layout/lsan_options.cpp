// Graphviz is built without frame pointers, so LeakSanitizer's fast unwinder stops at Graphviz's
// allocator and the suppressions .ci/run passes could not tell Graphviz's own leaks from ours. This
// program takes the slow unwinder, which follows the stacks through Graphviz's code.
extern "C" const char* __lsan_default_options() { return "fast_unwind_on_malloc=0"; }
