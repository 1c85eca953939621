/*
 * Maps each layout engine to its Graphviz name and its menu title through one table, which is
 * searched in a straight line in both directions.
 */
#include "layout/layout.h"

namespace {

struct EngineNames {
    LayoutEngine engine;
    const char* name;
    const char* title;
};

constexpr EngineNames ENGINE_NAMES[] = {
    {LayoutEngine::SPRING, "neato", "Spring"}, {LayoutEngine::LAYERED, "dot", "Layered"},
    {LayoutEngine::CIRCLE, "circo", "Circle"}, {LayoutEngine::FORCE, "fdp", "Force"},
    {LayoutEngine::RADIAL, "twopi", "Radial"}, {LayoutEngine::PLANAR, "planar", "Planar"},
};

// A linear scan of the six rows; the first row with the engine wins, and each engine appears in
// only one row.
const EngineNames& names_of(LayoutEngine engine) {
    for (const EngineNames& names : ENGINE_NAMES)
        if (names.engine == engine) return names;
    return ENGINE_NAMES[0];  // only a value cast from outside the enumeration gets here
}

}  // namespace

const char* layout_engine_name(LayoutEngine engine) { return names_of(engine).name; }

const char* layout_engine_title(LayoutEngine engine) { return names_of(engine).title; }

bool layout_engine_from_text(std::string_view text, LayoutEngine& engine) {
    for (const EngineNames& names : ENGINE_NAMES) {
        // The match is exact and case-sensitive, so "planar" and "Planar" both match while
        // "PLANAR" does not; no text appears twice across the two columns.
        if (text == names.name || text == names.title) {
            engine = names.engine;
            return true;
        }
    }
    return false;
}
