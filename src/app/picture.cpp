#include "app/picture.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "app/state.h"
#include "graphlib/floyd.h"

namespace {

// FNV-1a over 64 bits: plenty for telling one picture from the next, and cheap at 150/200.
struct Digest {
    uint64_t Value = 14695981039346656037ull;
    void add_bytes(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            Value ^= bytes[i];
            Value *= 1099511628211ull;
        }
    }
    void add(int32_t value) { add_bytes(&value, sizeof value); }
    void add(float value) { add_bytes(&value, sizeof value); }
    void add(uint32_t value) { add_bytes(&value, sizeof value); }
    void add(const std::string& text) {
        add(static_cast<int32_t>(text.size()));
        add_bytes(text.data(), text.size());
    }
};

void add_position(Digest& digest, int32_t slot) {
    if (!is_vertex_slot(slot)) return;
    digest.add(Work_Graph.Vertices[slot].X);
    digest.add(Work_Graph.Vertices[slot].Y);
}

// The working graph as drawn; the covering tree and the closure are made from it alone.
void add_graph(Digest& digest) {
    const Graph& graph = Work_Graph;
    digest.add(graph.Nb_Vertices);
    digest.add(graph.Nb_Arcs);
    digest.add(graph.Oriented);
    digest.add(graph.Weighted);
    for (int32_t i = 1; i <= used_vertices(graph); ++i) {
        const Vertex& vertex = graph.Vertices[i];
        digest.add(vertex.X);
        digest.add(vertex.Y);
        digest.add(vertex.ID);
        digest.add(vertex.Value);
    }
    for (int32_t i = 1; i <= used_arcs(graph); ++i) {
        const Arc& arc = graph.Arcs[i];
        digest.add(arc.From);
        digest.add(arc.To);
        digest.add(arc.Weight);
        // Ends are drawn wherever their slots are, even slots past the vertex count.
        add_position(digest, arc.From);
        add_position(digest, arc.To);
    }
}

void add_overlays(Digest& digest) {
    digest.add(Kruskal_Shown);
    digest.add(Closure_Shown);
    digest.add(Floyd_Shown);
    if (Floyd_Shown != 1) return;
    digest.add(Floyd_From);
    digest.add(Floyd_To);
    if (!is_vertex_slot(Floyd_From) || !is_vertex_slot(Floyd_To)) return;
    int32_t steps[MAX_VERTEX];
    const int32_t count = FLOYD_WALK(Work_Graph, Work_Graph.Vertices[Floyd_From], Work_Graph.Vertices[Floyd_To], 0, steps);
    digest.add(count);
    digest.add_bytes(steps, sizeof steps[0] * static_cast<size_t>(std::max(count, 0)));
}

void add_editing_marks(Digest& digest) {
    digest.add(Selected_Vertex);
    digest.add(Selection_Count);
    const int32_t count = std::clamp(Selection_Count, 0, SELECTION_CAPACITY);
    digest.add_bytes(Selection + 1, sizeof Selection[0] * static_cast<size_t>(count));
    digest.add(Band_Active);
    digest.add(Band_X);
    digest.add(Band_Y);
    digest.add(Mouse_Button);
    digest.add(Mouse_Pressed);
    digest.add(Dragging);
    // The pointer shows only through the guide line and the band: moving it over an idle canvas
    // changes nothing on screen.
    if (Selected_Vertex != 0 || Band_Active == 1 || Mouse_Pressed == 1) {
        digest.add(Mouse_X);
        digest.add(Mouse_Y);
    }
}

}  // namespace

uint64_t picture_digest() {
    Digest digest;
    digest.add(Canvas_Width);
    digest.add(Canvas_Height);
    digest.add(Show_Vertex_ID);
    digest.add(Degree_Relative_Radius);
    digest.add(Show_Vertices_Value);
    digest.add(Vertex_Radius);
    digest.add(Font_Texture);
    digest.add(Font_Base);
    add_graph(digest);
    add_overlays(digest);
    add_editing_marks(digest);
    return digest.Value | 1;
}
