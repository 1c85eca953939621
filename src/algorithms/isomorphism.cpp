// Isomorphism with a second graph: a one-to-one mapping of the vertices that carries arcs onto arcs
// (and their directions, in oriented graphs), or none. Weights do not count. The Boost Graph
// Library's VF2 search finds the mapping; before it, the vertices of both graphs are sorted into
// classes by colour refinement (degrees, then the classes of the neighbours, until nothing splits),
// written here: a vertex can only map to one of its class, which prunes the search hard and often
// shows at once that there is no mapping (the classes' sizes differ). Loops are a mark of their
// vertex. The search polls the control through the vertex test, so a time limit ends it.
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/vf2_sub_graph_iso.hpp>
#include <algorithm>
#include <map>

#include "algorithms/algorithms.h"
#include "algorithms/boost_view.h"
#include "algorithms/search_control.h"
#include "algorithms/sentence_lists.h"
#include "core/number.h"
#include "platform/system.h"

namespace {

// Directions ignored or not, loops apart, one entry per pair of vertices joined (BGL numbers).
struct Shape {
    size_t Vertices = 0;
    bool Oriented = false;
    std::vector<std::pair<size_t, size_t>> Links;
    std::vector<bool> Loop;
    size_t Arcs = 0;
};

Shape shape_of(const Graph& graph) {
    Shape shape;
    shape.Vertices = static_cast<size_t>(used_vertices(graph));
    shape.Oriented = graph.Oriented == 1;
    shape.Loop.assign(shape.Vertices, false);
    for (int32_t a = 1; a <= used_arcs(graph); ++a) {
        const Arc& arc = graph.Arcs[a];
        if (!has_used_ends(graph, arc)) continue;
        ++shape.Arcs;
        if (arc.From == arc.To)
            shape.Loop[bgl_vertex(arc.From)] = true;
        else
            shape.Links.push_back({bgl_vertex(arc.From), bgl_vertex(arc.To)});
    }
    return shape;
}

// Colour refinement over both graphs at once, so that equal colours mean the same in both: start from
// (loop, in-degree, out-degree), then split by the multiset of the neighbours' colours until the
// number of colours stops growing. Colours are numbered from 0 in order of first appearance in the
// sorted signatures, so the same graphs always get the same numbers.
std::vector<std::vector<int32_t>> refine(const Shape& first, const Shape& second) {
    const Shape* shapes[2] = {&first, &second};
    std::vector<std::vector<int32_t>> colour(2);
    std::vector<std::vector<std::vector<size_t>>> out(2), in(2);
    for (size_t g = 0; g < 2; ++g) {
        out[g].assign(shapes[g]->Vertices, {});
        in[g].assign(shapes[g]->Vertices, {});
        for (const auto& [u, v] : shapes[g]->Links) {
            out[g][u].push_back(v);
            in[g][v].push_back(u);
            if (!shapes[g]->Oriented) {
                out[g][v].push_back(u);
                in[g][u].push_back(v);
            }
        }
        colour[g].assign(shapes[g]->Vertices, 0);
    }
    size_t classes = 0;
    for (size_t round = 0;; ++round) {
        std::map<std::vector<int64_t>, int32_t> names;
        std::vector<std::vector<std::vector<int64_t>>> signature(2);
        for (size_t g = 0; g < 2; ++g) {
            for (size_t v = 0; v < shapes[g]->Vertices; ++v) {
                std::vector<int64_t> sign;
                if (round == 0) {
                    sign = {shapes[g]->Loop[v] ? 1 : 0, static_cast<int64_t>(in[g][v].size()), static_cast<int64_t>(out[g][v].size())};
                } else {
                    std::vector<int64_t> outs, ins;
                    for (const size_t w : out[g][v]) outs.push_back(colour[g][w]);
                    for (const size_t w : in[g][v]) ins.push_back(colour[g][w]);
                    std::sort(outs.begin(), outs.end());
                    std::sort(ins.begin(), ins.end());
                    sign.push_back(colour[g][v]);
                    sign.insert(sign.end(), outs.begin(), outs.end());
                    sign.push_back(-1);
                    sign.insert(sign.end(), ins.begin(), ins.end());
                }
                names.emplace(sign, 0);
                signature[g].push_back(std::move(sign));
            }
        }
        int32_t next = 0;
        for (auto& entry : names) entry.second = next++;
        for (size_t g = 0; g < 2; ++g)
            for (size_t v = 0; v < shapes[g]->Vertices; ++v) colour[g][v] = names[signature[g][v]];
        if (round > 0 && names.size() == classes) break;
        classes = names.size();
    }
    return colour;
}

std::vector<int64_t> class_sizes(const std::vector<int32_t>& colour, size_t classes) {
    std::vector<int64_t> sizes(classes, 0);
    for (const int32_t c : colour) ++sizes[static_cast<size_t>(c)];
    return sizes;
}

// A vertex may map to one of its own class, and only while the search may go on.
struct SameClass {
    const std::vector<int32_t>* First;
    const std::vector<int32_t>* Second;
    SearchControl* Control;
    template <typename V1, typename V2>
    bool operator()(V1 u, V2 v) const {
        if (search_should_stop(*Control)) return false;
        return (*First)[u] == (*Second)[v];
    }
};

struct KeepFirst {
    std::vector<int32_t>* Mapping;
    template <typename Map1To2, typename Map2To1>
    bool operator()(Map1To2 f, Map2To1) const {
        for (size_t v = 0; v < Mapping->size(); ++v) (*Mapping)[v] = static_cast<int32_t>(boost::get(f, v));
        return false;  // one mapping is enough
    }
};

template <typename View>
View view_of(const Shape& shape) {
    View view(shape.Vertices);
    for (const auto& [u, v] : shape.Links) boost::add_edge(u, v, view);
    return view;
}

// The VF2 search; true with mapping filled when one exists.
template <typename View>
bool vf2_search(const Shape& first, const Shape& second, const std::vector<std::vector<int32_t>>& colour, SearchControl& control,
                std::vector<int32_t>& mapping) {
    const View one = view_of<View>(first), two = view_of<View>(second);
    return boost::vf2_graph_iso(one, two, KeepFirst{&mapping}, boost::get(boost::vertex_index, one), boost::get(boost::vertex_index, two),
                                boost::vertex_order_by_mult(one), boost::always_equivalent(),
                                SameClass{&colour[0], &colour[1], &control});
}

std::string counted(size_t count, const char* one, const char* many) {
    return decimal_text(static_cast<int64_t>(count)) + " " + (count == 1 ? one : many);
}

// Why the graphs cannot be isomorphic, from what can be counted; empty when nothing tells.
std::string counted_difference(const Shape& first, const Shape& second) {
    if (first.Vertices != second.Vertices)
        return "this graph has " + counted(first.Vertices, "vertex", "vertices") + ", the second " + counted(second.Vertices, "vertex", "vertices");
    if (first.Arcs != second.Arcs)
        return "this graph has " + counted(first.Arcs, "arc", "arcs") + ", the second " + counted(second.Arcs, "arc", "arcs");
    if (first.Oriented != second.Oriented && first.Arcs > 0)
        return std::string("this graph is ") + (first.Oriented ? "oriented" : "not oriented") + ", the second " +
               (second.Oriented ? "is" : "is not");
    return "";
}

}  // namespace

void RUN_ISOMORPHISM(const Graph& graph, const RunParameters& parameters, AlgorithmRun& run) {
    const Graph& other = *parameters.Second;
    SearchControl own;
    SearchControl& control = parameters.Control ? *parameters.Control : own;
    if (!parameters.Control) own.Deadline = clock_seconds() + parameters.Time_Limit;

    const Shape first = shape_of(graph), second = shape_of(other);
    Recorder record(graph, run.Steps);
    record.step("Compare this graph's " + counted(first.Vertices, "vertex", "vertices") + " and " + counted(first.Arcs, "arc", "arcs") +
                " with the second graph's " + decimal_text(static_cast<int64_t>(second.Vertices)) + " and " +
                decimal_text(static_cast<int64_t>(second.Arcs)) +
                (graph.Weighted == 1 || other.Weighted == 1 ? " (weights do not count)" : ""));

    auto refuse = [&](const std::string& why) {
        run.Sentence = "The graphs are not isomorphic: " + why;
        record.step(run.Sentence);
        run.Result = {{"isomorphic", "false"}};
    };
    if (const std::string why = counted_difference(first, second); !why.empty()) return refuse(why);

    const Shape second_as = [&] {
        Shape shape = second;
        shape.Oriented = first.Oriented;  // both without arcs: directions say nothing
        return shape;
    }();
    const std::vector<std::vector<int32_t>> colour = refine(first, second_as);
    size_t classes = 0;
    for (const auto& colours : colour)
        for (const int32_t c : colours) classes = std::max(classes, static_cast<size_t>(c) + 1);
    for (size_t v = 0; v < first.Vertices; ++v) {
        record.vertex(slot_of(v), VertexState::WAITING);
        record.vertex_label(slot_of(v), "c" + decimal_text(colour[0][v] + 1));
    }
    const std::vector<int64_t> sizes = class_sizes(colour[0], classes), other_sizes = class_sizes(colour[1], classes);
    if (sizes != other_sizes) {
        size_t c = 0;
        while (sizes[c] == other_sizes[c]) ++c;
        return refuse("sorted by their degrees and their neighbours' classes, " + counted(static_cast<size_t>(sizes[c]), "vertex", "vertices") +
                      (sizes[c] == 1 ? " of this graph falls in class c" : " of this graph fall in class c") + decimal_text(static_cast<int64_t>(c) + 1) + ", " +
                      decimal_text(other_sizes[c]) + " of the second");
    }
    record.step("Sort the vertices by their degrees and their neighbours' classes: " + counted(classes, "class", "classes") +
                ", of the same sizes in both graphs; a vertex can only map to one of its class");

    std::vector<int32_t> mapping(first.Vertices, 0);
    const bool found = first.Oriented ? vf2_search<DirectedView>(first, second_as, colour, control, mapping)
                                      : vf2_search<UndirectedView>(first, second_as, colour, control, mapping);
    if (!found && search_stopped(control)) {
        run.Exact = false;
        run.Sentence = "No answer: the search for a mapping was stopped before it could decide";
        record.step(run.Sentence);
        run.Result = {{"isomorphic", "null"}, {"exact", "false"}};
        return;
    }
    if (!found) return refuse("no mapping of the classes carries the arcs onto the arcs");

    std::vector<int64_t> images;
    std::vector<std::string> words;
    for (size_t v = 0; v < first.Vertices; ++v) {
        const int32_t image = slot_of(static_cast<size_t>(mapping[v]));
        images.push_back(image);
        words.push_back(decimal_text(slot_of(v)) + " to " + decimal_text(image));
        record.vertex(slot_of(v), VertexState::ANSWER);
        record.vertex_label(slot_of(v), decimal_text(image));
    }
    for (int32_t a = 1; a <= used_arcs(graph); ++a)
        if (has_used_ends(graph, graph.Arcs[a])) record.arc(a, ArcState::ANSWER);
    run.Sentence = "The graphs are isomorphic" + (words.empty() ? std::string() : ": " + listed_cut(words));
    record.step(run.Sentence);
    run.Result = {{"isomorphic", "true"}, {"mapping", json_numbers(images)}};
}
