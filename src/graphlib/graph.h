// The graph records every part of the program works on, and the elementary operations on them.
//
// A Graph is one fixed-size value of about half a megabyte: keep it in static storage or on the heap
// (make_graph), never on the stack. Copies are made by assignment into an existing graph. Vertex and
// arc slots are 1-based; slot 0 of each array exists only so that slots index the arrays directly.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

constexpr int32_t MAX_VERTEX = 150;
constexpr int32_t MAX_ARC = 200;

struct Vertex {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t ID = 0;  // equal to the slot for every vertex in use
    std::string Value;
    // Entry u: the slot just before this vertex on a shortest path from vertex u; 0 when none.
    int32_t Floyd_Pred[MAX_VERTEX + 1] = {};
};

struct Arc {
    int32_t From = 0;
    int32_t To = 0;
    int32_t Weight = 0;
};

// Cell [e][s] of Adjacent and Weights describes the arc from vertex s to vertex e
// (row = end vertex, column = start vertex); a non-oriented arc sets both cells.
using VertexMatrix = int32_t[MAX_VERTEX + 1][MAX_VERTEX + 1];

struct Graph {
    Vertex Vertices[MAX_VERTEX + 1];
    Arc Arcs[MAX_ARC + 1];
    VertexMatrix Adjacent = {};
    int32_t Incident[MAX_ARC + 1][MAX_VERTEX + 1] = {};
    VertexMatrix Product = {};
    VertexMatrix Weights = {};
    int32_t Oriented = 0;
    int32_t Weighted = 0;
    int32_t Nb_Arcs = 0;
    int32_t Nb_Vertices = 0;

    Graph() = default;
    // No copy construction: it would invite half-megabyte copies on the stack. Assign instead.
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = default;
};

// A fresh, empty graph on the heap.
std::unique_ptr<Graph> make_graph();

// The counts as loops may use them: a count outside its capacity (a damaged record) never makes a
// loop run past the arrays.
inline int32_t used_vertices(const Graph& graph) {
    return graph.Nb_Vertices < 0 ? 0 : graph.Nb_Vertices > MAX_VERTEX ? MAX_VERTEX : graph.Nb_Vertices;
}
inline int32_t used_arcs(const Graph& graph) {
    return graph.Nb_Arcs < 0 ? 0 : graph.Nb_Arcs > MAX_ARC ? MAX_ARC : graph.Nb_Arcs;
}

// True when slot names a vertex slot of the arrays (1..MAX_VERTEX), whether in use or not.
inline bool is_vertex_slot(int32_t slot) { return slot >= 1 && slot <= MAX_VERTEX; }

// True when slot names one of the graph's vertices (1..its vertex count): slots kept elsewhere (the
// selection, the path's ends) may outlive the vertices they named.
inline bool is_used_vertex(const Graph& graph, int32_t slot) { return slot >= 1 && slot <= used_vertices(graph); }

// True when both ends of arc are vertices of the graph.
inline bool has_used_ends(const Graph& graph, const Arc& arc) {
    return is_used_vertex(graph, arc.From) && is_used_vertex(graph, arc.To);
}

// Resets graph to count randomly placed vertices (count 1..150; otherwise nothing changes at all).
// Sets only the vertex count, the two flags and the vertices' X, Y and ID.
void CREATEGRAPH(Graph& graph, int32_t count, int32_t oriented, int32_t weighted);

// Appends the arc from -> to unless the two vertices are already joined (either direction), the graph
// holds MAX_ARC arcs, or an end lies outside 1..Nb_Vertices. Adjacent is rebuilt first and is left
// describing the arcs as they were before the call. A weight other than 1 sets Weighted.
void ADDARCTOGRAPH(Graph& graph, int32_t from, int32_t to, int32_t weight);

// Oriented graph: the number of arcs leaving the vertex; otherwise the arcs touching it (a loop once).
// Slots outside 1..150 have degree 0.
int32_t VERTEXDEGREE(const Graph& graph, int32_t slot);
