// Fuzzes the DOT reader (Graphviz's parser beneath it) and writer: see exchange_fuzz.h.
#include "exchange_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz_support::fuzz_exchange_reader(data, size, ".dot");
}
