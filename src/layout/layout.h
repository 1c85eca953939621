// Automatic layout: moves a graph's vertices to where one of Graphviz's layout engines puts them,
// scaled into the canvas. Only the positions of the vertices in use change.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct Graph;

enum class LayoutEngine : int32_t {
    SPRING,   // neato: springs between the ends of every arc, weights as lengths
    LAYERED,  // dot: layers that follow the arcs' direction
    CIRCLE,   // circo: the vertices on circles
    FORCE,    // fdp: forces, weights as lengths
    RADIAL,   // twopi: rings around a centre vertex
    PLANAR,   // ours: a straight-line drawing without crossings, for planar graphs only
};

// Room kept for a vertex's labels beyond its radius: the slot number above the square reaches 26
// pixels up and, with three digits, 28 pixels right of the centre at the default radius of 8; a value
// below reaches 26 pixels down and, up to four characters, 24 pixels to either side. Longer values
// may reach past it. The margin to pass is the vertex radius plus this.
constexpr int32_t LAYOUT_LABEL_ALLOWANCE = 20;

// Graphviz's engines, in menu order.
constexpr LayoutEngine LAYOUT_ENGINES[] = {LayoutEngine::SPRING, LayoutEngine::LAYERED, LayoutEngine::CIRCLE,
                                           LayoutEngine::FORCE, LayoutEngine::RADIAL};
// Every engine: Graphviz's, then the planar drawing (which takes planar graphs only: IS_PLANAR).
constexpr LayoutEngine EVERY_LAYOUT_ENGINE[] = {LayoutEngine::SPRING, LayoutEngine::LAYERED, LayoutEngine::CIRCLE,
                                                LayoutEngine::FORCE,  LayoutEngine::RADIAL,  LayoutEngine::PLANAR};

// True when graph can be drawn with no two arcs crossing (directions and loops do not matter).
bool IS_PLANAR(const Graph& graph);

// Graphviz's name of the engine ("neato") and its menu title ("Spring"); "planar" and "Planar" for
// the planar drawing.
const char* layout_engine_name(LayoutEngine engine);
const char* layout_engine_title(LayoutEngine engine);

// The engine with that name or title (exact spelling); false when none has it.
bool layout_engine_from_text(std::string_view text, LayoutEngine& engine);

// Lays graph out with engine and places the vertices of slots 1..Nb_Vertices inside a canvas of
// width x height pixels (y down), at least margin pixels from every edge, keeping the layout's aspect
// ratio. The margin is the room a vertex needs around its centre: its radius plus its labels. Nothing
// but those vertices' X and Y changes. The same graph always gets the same positions.
// An empty graph or a single vertex is left as it is (true). False, with the graph unchanged and a
// reason in *error (when given), when the canvas has no room inside the margin or Graphviz fails,
// or, for the planar drawing, with "the graph is not planar".
bool LAYOUT_GRAPH(Graph& graph, LayoutEngine engine, int32_t width, int32_t height, int32_t margin,
                  std::string* error);
