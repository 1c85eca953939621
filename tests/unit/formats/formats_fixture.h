// A scratch folder per test (the graph-file tests' own) and the helpers the exchange-format tests
// share: graphs built from a short description, and files written and loaded by extension.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "formats/graph_file.h"
#include "unit/tgf/tgf_fixture.h"

namespace formats_test {

struct VertexSpec {
    std::string value;
    int32_t x;
    int32_t y;
};

struct ArcSpec {
    int32_t from;
    int32_t to;
    int32_t weight;
};

struct GraphSpec {
    int32_t oriented = 0;
    int32_t weighted = 0;
    std::vector<VertexSpec> vertices;
    std::vector<ArcSpec> arcs;
};

// The arcs go in as they are, without ADDARCTOGRAPH, so that the flags stay as given.
inline std::unique_ptr<Graph> build(const GraphSpec& spec) {
    auto graph = make_graph();
    graph->Oriented = spec.oriented;
    graph->Weighted = spec.weighted;
    for (const VertexSpec& v : spec.vertices) {
        Vertex& vertex = graph->Vertices[++graph->Nb_Vertices];
        vertex.ID = graph->Nb_Vertices;
        vertex.Value = v.value;
        vertex.X = v.x;
        vertex.Y = v.y;
    }
    for (const ArcSpec& a : spec.arcs) graph->Arcs[++graph->Nb_Arcs] = Arc{a.from, a.to, a.weight};
    return graph;
}

class FormatFiles : public tgf_test::TgfFiles {
protected:
    // Writes bytes to a file of that name in the folder and loads it by its extension.
    int32_t load_bytes(Graph& graph, const std::string& name, const std::string& bytes, ImportReport& report) {
        tgf_test::write_bytes(path(name), bytes);
        return LOADGRAPHFILE(graph, path(name), report);
    }
};

}  // namespace formats_test
