#include "layout/ordered_memory.h"

#include <graphviz/cgraph.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Reserved, not committed: only the pages a graph touches cost memory. A layout of the largest
// graph uses well under a megabyte per graph; past the end, allocations fall back on the heap.
constexpr size_t REGION_SIZE = size_t{16} << 20;
constexpr size_t ALIGNMENT = 16;

// The head of a region, at its start. The first block handed out is the graph's closure record,
// which cgraph frees last when it closes the graph: then the whole region goes.
struct Region {
    char* end;
    char* next;
};

constexpr size_t HEAD = (sizeof(Region) + ALIGNMENT - 1) / ALIGNMENT * ALIGNMENT;

char* first_block(Region* region) { return reinterpret_cast<char*>(region) + HEAD; }

bool Ordered = false;

bool in_region(const void* state, const void* pointer) {
    const auto* region = static_cast<const Region*>(state);
    const auto* p = static_cast<const char*>(pointer);
    return region && p >= reinterpret_cast<const char*>(region) && p < region->end;
}

void* open_memory(Agdisc_t*) {
    if (!Ordered) return nullptr;
    void* base = mmap(nullptr, REGION_SIZE, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (base == MAP_FAILED) return nullptr;
    auto* region = static_cast<Region*>(base);
    region->end = static_cast<char*>(base) + REGION_SIZE;
    region->next = first_block(region);
    return region;
}

// Fresh pages are zero and nothing is handed out twice, so region memory needs no clearing.
void* allocate(void* state, size_t size) {
    auto* region = static_cast<Region*>(state);
    const size_t rounded = (std::max<size_t>(size, 1) + ALIGNMENT - 1) / ALIGNMENT * ALIGNMENT;
    if (region && rounded <= static_cast<size_t>(region->end - region->next)) {
        char* block = region->next;
        region->next += rounded;
        return block;
    }
    return std::calloc(1, std::max<size_t>(size, 1));
}

void* resize(void* state, void* block, size_t old_size, size_t size) {
    if (in_region(state, block)) {
        void* moved = allocate(state, size);
        if (moved) std::memcpy(moved, block, std::min(old_size, size));
        return moved;
    }
    auto* grown = static_cast<char*>(std::realloc(block, std::max<size_t>(size, 1)));
    if (grown && size > old_size) std::memset(grown + old_size, 0, size - old_size);
    return grown;
}

void release(void* state, void* block) {
    if (!in_region(state, block))
        std::free(block);
    else if (block == first_block(static_cast<Region*>(state)))
        munmap(state, REGION_SIZE);
}

}  // namespace

// No close: with one, cgraph would close a graph by closing its memory alone, and leave the
// dictionaries it keeps on the heap behind.
void install_ordered_memory() { AgMemDisc = {open_memory, allocate, resize, release, nullptr}; }

void set_ordered_memory(bool on) { Ordered = on; }
