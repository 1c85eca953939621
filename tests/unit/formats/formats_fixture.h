// A scratch folder per test (the graph-file tests' own) and the helpers the exchange-format tests
// share: graphs built from a short description, and files written and loaded by extension.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "formats/graph_file.h"
#include "unit/tgf/tgf_fixture.h"

namespace formats_test {

struct VertexPlan {
    std::string value;
    int32_t x;
    int32_t y;
};

struct ArcPlan {
    int32_t from;
    int32_t to;
    int32_t weight;
};

struct GraphPlan {
    int32_t oriented = 0;
    int32_t weighted = 0;
    std::vector<VertexPlan> vertices;
    std::vector<ArcPlan> arcs;
};

// The arcs go in as they are, without ADDARCTOGRAPH, so that the flags stay as given.
inline std::unique_ptr<Graph> build(const GraphPlan& plan) {
    auto graph = make_graph();
    graph->Oriented = plan.oriented;
    graph->Weighted = plan.weighted;
    for (const VertexPlan& v : plan.vertices) {
        Vertex& vertex = graph->Vertices[++graph->Nb_Vertices];
        vertex.ID = graph->Nb_Vertices;
        vertex.Value = v.value;
        vertex.X = v.x;
        vertex.Y = v.y;
    }
    for (const ArcPlan& a : plan.arcs) graph->Arcs[++graph->Nb_Arcs] = Arc{a.from, a.to, a.weight};
    return graph;
}

// A file as another program writes it and the graph it must give.
struct ReadCase {
    const char* name;
    std::string text;
    GraphPlan expected;  // positions 0 where the file gives none
    int32_t refused_arcs = 0;
    std::string notes = "";  // what Import says of the changes, but for the random positions
};

// What Import says of the changes, without the sentence on random positions.
inline std::string notes_but_random(const ImportReport& report) {
    ImportReport without = report;
    without.Random_Positions = false;
    return IMPORT_NOTES(without);
}

class FormatFiles : public tgf_test::TgfFiles {
protected:
    // Writes bytes to a file of that name in the folder and loads it by its extension.
    int32_t load_bytes(Graph& graph, const std::string& name, const std::string& bytes, ImportReport& report) {
        tgf_test::write_bytes(path(name), bytes);
        return LOADGRAPHFILE(graph, path(name), report);
    }

    void expect_read_as(const ReadCase& c, const std::string& file_name) {
        SCOPED_TRACE(c.name);
        auto graph = make_graph();
        ImportReport report;
        const int32_t code = load_bytes(*graph, file_name, c.text, report);
        ASSERT_NE(code, IMPORT_REFUSED) << report.Message;
        EXPECT_EQ(report.Refused_Arcs, c.refused_arcs);
        EXPECT_EQ(notes_but_random(report), c.notes);
        // Vertices placed at random are compared for the rest only.
        if (report.Random_Positions) {
            EXPECT_EQ(code, IMPORT_RANDOM_POSITIONS);
            for (int32_t i = 1; i <= graph->Nb_Vertices; ++i) graph->Vertices[i].X = graph->Vertices[i].Y = 0;
        }
        tgf_test::expect_same_graph(*build(c.expected), *graph);
    }
};

}  // namespace formats_test
