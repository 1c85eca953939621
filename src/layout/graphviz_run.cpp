#include "layout/graphviz_run.h"

#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>

#include <charconv>
#include <iterator>
#include <memory>
#include <vector>

#include "graphlib/graph.h"
#include "layout/arc_lengths.h"
#include "layout/ordered_memory.h"

namespace {

struct Setting {
    const char* name;
    const char* value;
};

// Every engine: no edge routes (only the vertices' places are used).
constexpr Setting COMMON_SETTINGS[] = {{"splines", ""}};

// Components laid out apart and packed side by side so isolated vertices get places of their own.
// dot places components side by side itself; packed, it keeps some of the records it makes for
// them after its cleanup. Overlaps removed by Graphviz's proximity graph method, which keeps the
// layout's shape; neato and fdp start from a fixed seed so a graph always comes out the same.
constexpr Setting SPRING_SETTINGS[] = {{"pack", "8"}, {"overlap", "prism"}, {"start", "random1"}};
constexpr Setting FORCE_SETTINGS[] = {{"pack", "8"}, {"overlap", "prism"}, {"start", "random1"}};
constexpr Setting RADIAL_SETTINGS[] = {{"pack", "8"}, {"overlap", "prism"}};
constexpr Setting CIRCLE_SETTINGS[] = {{"pack", "8"}};

// An arc's length for the spring engines (the median weight's, in a weighted graph), in vertex
// squares: twice a square, so that arcs down to half the median weight still show their length
// rather than the size of the squares they join.
constexpr double ARC_LENGTH = 2.0;

struct EngineSettings {
    const Setting* first;
    const Setting* last;
    bool lengths;  // whether the engine reads arc lengths (len)
    bool acyclic;  // whether the engine is handed the arcs without cycles (dot)
};

EngineSettings settings_of(LayoutEngine engine) {
    switch (engine) {
    case LayoutEngine::SPRING: return {std::begin(SPRING_SETTINGS), std::end(SPRING_SETTINGS), true, false};
    case LayoutEngine::FORCE: return {std::begin(FORCE_SETTINGS), std::end(FORCE_SETTINGS), true, false};
    case LayoutEngine::RADIAL: return {std::begin(RADIAL_SETTINGS), std::end(RADIAL_SETTINGS), false, false};
    case LayoutEngine::CIRCLE: return {std::begin(CIRCLE_SETTINGS), std::end(CIRCLE_SETTINGS), false, false};
    default: return {nullptr, nullptr, false, true};
    }
}

// One context for the whole process: it loads Graphviz's plugins once, from its configuration file.
GVC_t* layout_context() {
    static GVC_t* const context = [] {
        install_ordered_memory();
        return gvContext();
    }();
    return context;
}

// Graphviz's messages during one layout, instead of its standard error.
std::string* Captured_Messages = nullptr;

int capture_message(char* text) {
    if (Captured_Messages && text) *Captured_Messages += text;
    return 0;
}

// cgraph's interface takes plain char pointers but does not write through them.
char* text(const char* literal) { return const_cast<char*>(literal); }

std::string decimal(double value) {
    char buffer[32];
    const auto [end, ignored] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 4);
    return std::string(buffer, end);
}

void set_defaults(Agraph_t* gv, const Setting* first, const Setting* last) {
    for (const Setting* s = first; s != last; ++s) agattr(gv, AGRAPH, text(s->name), text(s->value));
}

// The vertices as fixed-size unlabelled squares (our labels are drawn by us, inside the margin).
bool add_vertices(Agraph_t* gv, const Graph& graph, double node_side, std::vector<Agnode_t*>& nodes) {
    const std::string inches = decimal(node_side / 72.0);
    agattr(gv, AGNODE, text("shape"), text("box"));
    agattr(gv, AGNODE, text("fixedsize"), text("true"));
    agattr(gv, AGNODE, text("label"), text(""));
    agattr(gv, AGNODE, text("width"), text(inches.c_str()));
    agattr(gv, AGNODE, text("height"), text(inches.c_str()));
    for (int32_t i = 1; i <= used_vertices(graph); ++i) {
        std::string name = std::to_string(i);
        nodes[i] = agnode(gv, name.data(), 1);
        if (!nodes[i]) return false;
    }
    return true;
}

// An arc that joins two different vertices in use: the arcs a layout sees (a loop never moves a vertex).
bool laid_out_arc(const Graph& graph, const Arc& arc) { return has_used_ends(graph, arc) && arc.From != arc.To; }

// Marks in reversed the arcs that close a cycle, found as dot finds them, by a depth-first search
// (ours from each vertex in slot order, along the arcs in slot order): an arc back to a vertex still
// on the search's path closes a cycle. With those arcs turned round no cycle is left.
void mark_back_arcs(const Graph& graph, bool* reversed) {
    const int32_t vertices = used_vertices(graph);
    const int32_t arcs = used_arcs(graph);
    enum Mark { UNSEEN, ON_PATH, DONE };
    std::vector<Mark> mark(MAX_VERTEX + 1, UNSEEN);
    struct Step {
        int32_t vertex;
        int32_t next_arc;  // the arc slot to look at next
    };
    std::vector<Step> path;
    for (int32_t start = 1; start <= vertices; ++start) {
        if (mark[start] != UNSEEN) continue;
        mark[start] = ON_PATH;
        path.push_back({start, 1});
        while (!path.empty()) {
            Step& step = path.back();
            if (step.next_arc > arcs) {
                mark[step.vertex] = DONE;
                path.pop_back();
                continue;
            }
            const int32_t slot = step.next_arc++;
            const Arc& arc = graph.Arcs[slot];
            if (arc.From != step.vertex || !laid_out_arc(graph, arc)) continue;
            if (mark[arc.To] == ON_PATH) {
                reversed[slot] = true;
            } else if (mark[arc.To] == UNSEEN) {
                mark[arc.To] = ON_PATH;
                path.push_back({arc.To, 1});
            }
        }
    }
}

// The arcs between vertices in use; loops are left out. base_length (in inches, 0 for an engine that
// reads no lengths) is every arc's length, or the median weight's. For dot (acyclic), the arcs that
// close a cycle go in turned round, as dot would turn them for its layers: the records dot makes when
// it turns an arc round itself are never freed, a leak with every layout of a graph with a cycle.
void add_arcs(Agraph_t* gv, const Graph& graph, double base_length, bool acyclic, const std::vector<Agnode_t*>& nodes) {
    double length[MAX_ARC + 1] = {};
    Agsym_t* len = nullptr;
    if (base_length > 0) {
        len = agattr(gv, AGEDGE, text("len"), text(decimal(base_length).c_str()));
        if (graph.Weighted != 1 || !ARC_LENGTHS(graph, base_length, length)) len = nullptr;
    }
    bool reversed[MAX_ARC + 1] = {};
    if (acyclic) mark_back_arcs(graph, reversed);
    const int32_t arcs = used_arcs(graph);
    for (int32_t i = 1; i <= arcs; ++i) {
        const Arc& arc = graph.Arcs[i];
        if (!laid_out_arc(graph, arc)) continue;
        Agedge_t* edge = reversed[i] ? agedge(gv, nodes[arc.To], nodes[arc.From], nullptr, 1)
                                     : agedge(gv, nodes[arc.From], nodes[arc.To], nullptr, 1);
        if (len && edge) agxset(edge, len, text(decimal(length[i]).c_str()));
    }
}

// Lays out gv and copies the centres out; false when Graphviz refuses.
bool lay_out(Agraph_t* gv, LayoutEngine engine, const std::vector<Agnode_t*>& nodes, int32_t count,
             LayoutPoint* points) {
    GVC_t* context = layout_context();
    const bool laid_out = gvLayout(context, gv, layout_engine_name(engine)) == 0;
    if (laid_out)
        for (int32_t i = 1; i <= count; ++i) points[i] = {ND_coord(nodes[i]).x, ND_coord(nodes[i]).y};
    gvFreeLayout(context, gv);
    return laid_out;
}

bool build_and_lay_out(const Graph& graph, LayoutEngine engine, double node_side, LayoutPoint* points) {
    const std::unique_ptr<Agraph_t, int (*)(Agraph_t*)> gv(
        agopen(text("orvane"), graph.Oriented == 1 ? Agdirected : Agundirected, nullptr), agclose);
    if (!gv) return false;
    const EngineSettings settings = settings_of(engine);
    set_defaults(gv.get(), std::begin(COMMON_SETTINGS), std::end(COMMON_SETTINGS));
    set_defaults(gv.get(), settings.first, settings.last);
    std::vector<Agnode_t*> nodes(MAX_VERTEX + 1, nullptr);
    if (!add_vertices(gv.get(), graph, node_side, nodes)) return false;
    add_arcs(gv.get(), graph, settings.lengths ? ARC_LENGTH * node_side / 72.0 : 0, settings.acyclic, nodes);
    return lay_out(gv.get(), engine, nodes, used_vertices(graph), points);
}

}  // namespace

bool RUN_GRAPHVIZ(const Graph& graph, LayoutEngine engine, double node_side, LayoutPoint* points,
                  std::string& error) {
    if (!layout_context()) {  // before the first graph opens
        error = "Graphviz could not start";
        return false;
    }
    std::string messages;
    Captured_Messages = &messages;
    const agusererrf previous = agseterrf(capture_message);
    set_ordered_memory(true);
    const bool laid_out = build_and_lay_out(graph, engine, node_side, points);
    set_ordered_memory(false);
    agseterrf(previous);
    Captured_Messages = nullptr;
    if (laid_out) return true;
    error = std::string("Graphviz ") + layout_engine_name(engine) + " failed";
    while (!messages.empty() && (messages.back() == '\n' || messages.back() == ' ')) messages.pop_back();
    if (!messages.empty()) error += ": " + messages;
    return false;
}
