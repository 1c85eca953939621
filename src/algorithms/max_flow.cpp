// Maximum flow and minimum cut from a source to a sink, by Edmonds and Karp: each round the library's
// breadth-first search finds a shortest augmenting path in the residual graph, and the flow grows by
// that path's smallest residual capacity. The rounds are ours, not boost::edmonds_karp_max_flow,
// because that function shows nothing between its augmentations and a step is one augmenting path.
//
// Capacities are the arcs' weights (1 in an unweighted graph). An oriented arc carries flow from From
// to To; an unoriented arc either way, up to its weight: its two directions are each other's reverse
// edge, so pushing one way frees room the other way. Loops carry no flow.
#include <boost/graph/breadth_first_search.hpp>
#include <boost/graph/filtered_graph.hpp>
#include <algorithm>
#include <limits>
#include <tuple>

#include "algorithms/algorithms.h"
#include "algorithms/boost_view.h"
#include "algorithms/sentence_lists.h"
#include "core/number.h"

namespace {

struct FlowEdge {
    int32_t Slot = 0;
    bool Forward = true;  // goes as the arc is written, From to To
    int64_t Capacity = 0;
    int64_t Residual = 0;
    size_t Reverse = 0;   // index of the edge going back, in FlowNetwork::Edges
};

using FlowGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property, size_t>;
using FlowEdgeRef = boost::graph_traits<FlowGraph>::edge_descriptor;

struct FlowNetwork {
    FlowGraph Graph;
    std::vector<FlowEdge> Edges;    // by the index each BGL edge carries
    std::vector<size_t> Forward_Of; // by arc slot: the index of its From->To edge (0 with no edge)
};

struct HalfEdge {
    size_t From, To;
    FlowEdge Edge;
};

// Every arc as two edges, each the other's reverse; out-edges in increasing order of the neighbour.
FlowNetwork build_network(const Graph& graph) {
    std::vector<HalfEdge> halves;
    for (int32_t a = 1; a <= used_arcs(graph); ++a) {
        const Arc& arc = graph.Arcs[a];
        if (!has_used_ends(graph, arc) || arc.From == arc.To) continue;
        const int64_t capacity = arc_cost(graph, arc);
        const size_t forward = halves.size();
        halves.push_back({bgl_vertex(arc.From), bgl_vertex(arc.To), {a, true, capacity, capacity, forward + 1}});
        const int64_t back = graph.Oriented == 1 ? 0 : capacity;
        halves.push_back({bgl_vertex(arc.To), bgl_vertex(arc.From), {a, false, back, back, forward}});
    }
    std::vector<size_t> order(halves.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t x, size_t y) {
        return std::tie(halves[x].From, halves[x].To) < std::tie(halves[y].From, halves[y].To);
    });
    std::vector<size_t> index_of(halves.size());
    for (size_t i = 0; i < order.size(); ++i) index_of[order[i]] = i;

    FlowNetwork network{FlowGraph(static_cast<size_t>(used_vertices(graph))), {},
                        std::vector<size_t>(static_cast<size_t>(used_arcs(graph)) + 1, 0)};
    for (const size_t h : order) {
        FlowEdge edge = halves[h].Edge;
        edge.Reverse = index_of[edge.Reverse];
        if (edge.Forward) network.Forward_Of[static_cast<size_t>(edge.Slot)] = network.Edges.size();
        boost::add_edge(halves[h].From, halves[h].To, network.Edges.size(), network.Graph);
        network.Edges.push_back(edge);
    }
    return network;
}

// The residual graph: the edges with room left.
struct HasRoom {
    const FlowNetwork* Network = nullptr;
    bool operator()(const FlowEdgeRef& e) const { return Network->Edges[Network->Graph[e]].Residual > 0; }
};

// The library's breadth-first search from the source over the residual graph: the edge that reached
// each vertex (by vertex), and whether each vertex was reached.
bool residual_search(const FlowNetwork& network, size_t source, size_t sink, std::vector<size_t>& reached_by,
                     std::vector<bool>& reached) {
    const size_t n = boost::num_vertices(network.Graph);
    std::vector<FlowEdgeRef> tree_edge(n);
    std::vector<boost::default_color_type> color(n, boost::white_color);
    const boost::filtered_graph<FlowGraph, HasRoom> residual(network.Graph, HasRoom{&network});
    const auto index = boost::get(boost::vertex_index, network.Graph);
    boost::breadth_first_search(
        residual, source,
        boost::visitor(boost::make_bfs_visitor(
                           boost::record_edge_predecessors(boost::make_iterator_property_map(tree_edge.begin(), index),
                                                           boost::on_tree_edge())))
            .color_map(boost::make_iterator_property_map(color.begin(), index)));
    reached.assign(n, false);
    reached_by.assign(n, 0);
    for (size_t v = 0; v < n; ++v) {
        reached[v] = color[v] != boost::white_color;
        if (reached[v] && v != source) reached_by[v] = network.Graph[tree_edge[v]];
    }
    return reached[sink];
}

// The flow an arc carries from From to To (negative: from To to From).
int64_t net_flow(const FlowNetwork& network, int32_t slot) {
    const size_t forward = network.Forward_Of[static_cast<size_t>(slot)];
    const FlowEdge& edge = network.Edges[forward];
    return edge.Capacity - edge.Residual;
}

bool carries_arc(const Graph& graph, const FlowNetwork& network, int32_t slot) {
    const Arc& arc = graph.Arcs[slot];
    return has_used_ends(graph, arc) && arc.From != arc.To && network.Edges.size() > network.Forward_Of[static_cast<size_t>(slot)] &&
           network.Edges[network.Forward_Of[static_cast<size_t>(slot)]].Slot == slot;
}

// Every arc's label, flow over capacity; the arcs with flow marked as examined.
void mark_flow(const Graph& graph, const FlowNetwork& network, Recorder& record) {
    for (int32_t a = 1; a <= used_arcs(graph); ++a) {
        if (!carries_arc(graph, network, a)) continue;
        const int64_t flow = net_flow(network, a);
        record.arc(a, flow != 0 ? ArcState::EXAMINED : ArcState::NONE);
        record.arc_label(a, decimal_text(flow < 0 ? -flow : flow) + "/" + decimal_text(arc_cost(graph, graph.Arcs[a])));
    }
}

std::string path_words(const std::vector<int32_t>& path) {
    constexpr size_t HEAD = 6, TAIL = 3;
    std::string text;
    for (size_t i = 0; i < path.size(); ++i) {
        if (path.size() > HEAD + TAIL + 2 && i >= HEAD && i + TAIL < path.size()) {
            if (i == HEAD) text += "->...";
            continue;
        }
        text += (i == 0 ? "" : "->") + decimal_text(path[i]);
    }
    return text;
}

// One augmentation along the path the search found: the step that shows it, then the flow it adds.
int64_t augment(const Graph& graph, FlowNetwork& network, size_t source, size_t sink, const std::vector<size_t>& reached_by,
                int64_t value, Recorder& record) {
    std::vector<size_t> path_edges;
    for (size_t v = sink; v != source;) {
        const size_t e = reached_by[v];
        path_edges.push_back(e);
        v = bgl_vertex(network.Edges[e].Forward ? graph.Arcs[network.Edges[e].Slot].From : graph.Arcs[network.Edges[e].Slot].To);
    }
    std::reverse(path_edges.begin(), path_edges.end());
    int64_t delta = std::numeric_limits<int64_t>::max();
    for (const size_t e : path_edges) delta = std::min(delta, network.Edges[e].Residual);

    std::vector<int32_t> path{slot_of(source)};
    std::vector<std::string> undone;
    mark_flow(graph, network, record);
    for (size_t v = 0; v < record.Now.Vertex.size() - 1; ++v) record.vertex(slot_of(v), VertexState::UNSEEN);
    record.vertex(slot_of(source), VertexState::CURRENT);
    for (const size_t e : path_edges) {
        const FlowEdge& edge = network.Edges[e];
        const Arc& arc = graph.Arcs[edge.Slot];
        const int32_t to = edge.Forward ? arc.To : arc.From;
        path.push_back(to);
        record.vertex(to, VertexState::CURRENT);
        record.arc(edge.Slot, ArcState::TREE);
        // Flow that went the other way along this arc is taken back first.
        const int64_t against = edge.Forward ? -net_flow(network, edge.Slot) : net_flow(network, edge.Slot);
        if (against > 0)
            undone.push_back(decimal_text(std::min(against, delta)) + " on " +
                             arc_text(graph, edge.Forward ? arc.To : arc.From, edge.Forward ? arc.From : arc.To));
    }
    for (const size_t e : path_edges) {
        network.Edges[e].Residual -= delta;
        network.Edges[network.Edges[e].Reverse].Residual += delta;
    }
    for (const size_t e : path_edges) {
        const int32_t slot = network.Edges[e].Slot;
        const int64_t flow = net_flow(network, slot);
        record.arc_label(slot, decimal_text(flow < 0 ? -flow : flow) + "/" + decimal_text(arc_cost(graph, graph.Arcs[slot])));
    }
    record.step("Augment by " + decimal_text(delta) + " along " + path_words(path) +
                (undone.empty() ? "" : ", taking back " + listed_cut(undone)) + ": the flow is now " +
                decimal_text(value + delta));
    return delta;
}

// The first arc (in the graph's list) whose capacity is negative, or 0.
int32_t negative_arc(const Graph& graph) {
    for (int32_t a = 1; a <= used_arcs(graph); ++a)
        if (has_used_ends(graph, graph.Arcs[a]) && arc_cost(graph, graph.Arcs[a]) < 0) return a;
    return 0;
}

}  // namespace

void RUN_MAX_FLOW(const Graph& graph, const RunParameters& parameters, AlgorithmRun& run) {
    if (parameters.From == parameters.To) {
        run.Error = "The source and the sink must be two different vertices";
        return;
    }
    if (const int32_t a = negative_arc(graph); a != 0) {
        run.Error = "A flow needs capacities of 0 or more (arc " + arc_text(graph, graph.Arcs[a]) + " weighs " +
                    decimal_text(graph.Arcs[a].Weight) + ")";
        return;
    }
    FlowNetwork network = build_network(graph);
    const size_t source = bgl_vertex(parameters.From), sink = bgl_vertex(parameters.To);
    const std::string ends = " from " + decimal_text(parameters.From) + " to " + decimal_text(parameters.To);
    Recorder record(graph, run.Steps);
    mark_flow(graph, network, record);
    record.vertex_label(parameters.From, "s");
    record.vertex_label(parameters.To, "t");
    record.vertex(parameters.From, VertexState::CURRENT);
    record.vertex(parameters.To, VertexState::CURRENT);
    record.step("Send as much flow as the arcs hold" + ends + ": every arc starts empty");

    int64_t value = 0;
    std::vector<size_t> reached_by;
    std::vector<bool> reached;
    while (residual_search(network, source, sink, reached_by, reached))
        value += augment(graph, network, source, sink, reached_by, value, record);

    // The vertices the last search reached are the source's side of a minimum cut.
    std::vector<std::pair<int64_t, int64_t>> cut;
    std::vector<std::string> cut_words;
    std::vector<int64_t> side;
    std::vector<int32_t> side_vertices;
    std::string flow = "[";
    mark_flow(graph, network, record);
    for (size_t v = 0; v < reached.size(); ++v) {
        record.vertex(slot_of(v), reached[v] ? VertexState::ANSWER : VertexState::DONE);
        record.vertex_label(slot_of(v), reached[v] ? "S" : "T");
        if (reached[v]) {
            side.push_back(slot_of(v));
            side_vertices.push_back(slot_of(v));
        }
    }
    for (int32_t a = 1; a <= used_arcs(graph); ++a) {
        if (!carries_arc(graph, network, a)) continue;
        const Arc& arc = graph.Arcs[a];
        const int64_t amount = net_flow(network, a);
        if (amount != 0) {
            record.arc(a, ArcState::TREE);
            flow += (flow.size() > 1 ? ", [" : "[") + decimal_text(amount > 0 ? arc.From : arc.To) + ", " +
                    decimal_text(amount > 0 ? arc.To : arc.From) + ", " + decimal_text(amount > 0 ? amount : -amount) + "]";
        }
        const bool from_side = reached[bgl_vertex(arc.From)], to_side = reached[bgl_vertex(arc.To)];
        if (from_side == to_side || (graph.Oriented == 1 && !from_side)) continue;
        const int32_t u = from_side ? arc.From : arc.To, w = from_side ? arc.To : arc.From;
        cut.push_back({u, w});
        cut_words.push_back(arc_text(graph, u, w));
        record.arc(a, ArcState::ANSWER);
    }
    flow += "]";
    run.Sentence = "The maximum flow" + ends + " is " + decimal_text(value) + "; " +
                   (cut.empty() ? "no arc leads on from the vertices the source reaches (" + vertices_cut(side_vertices) + ")"
                                : "the minimum cut " + listed_cut(cut_words) + " leaves " + vertices_cut(side_vertices) +
                                      " on the source's side");
    record.step(run.Sentence);
    run.Result = {{"value", decimal_text(value)}, {"flow", flow}, {"cut", json_pairs(cut)}, {"source_side", json_numbers(side)}};
}
